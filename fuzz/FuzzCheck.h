// What the fuzz targets do when a property fails: say which one, and stop as a crash would.
#pragma once

#include <cstdio>
#include <cstdlib>

/// libFuzzer keeps the input that made `holds` false, as it does for a crash.
inline void FuzzCheck(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "Property broken: %s\n", property);
        std::abort();
    }
}
