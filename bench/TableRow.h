// One row of the benchmark suite's table, written in Markdown so that it pastes into the README.
#pragma once

#include <cstdio>
#include <string>

/// "| figure | program | bare window | ratio | target |"; empty cells stay blank.
inline void PrintTableRow(const std::string& figure, const std::string& program,
                          const std::string& bare = {}, const std::string& ratio = {},
                          const std::string& target = {}) {
    std::printf("| %-40s | %11s | %11s | %5s | %-16s |\n", figure.c_str(), program.c_str(),
                bare.c_str(), ratio.c_str(), target.c_str());
    std::fflush(stdout);
}

/// "at most 1.3: ok", or "at most 1.3: OVER" when `value` is past `limit`.
inline std::string Verdict(const std::string& limitText, double value, double limit) {
    return limitText + (value <= limit ? ": ok" : ": OVER");
}
