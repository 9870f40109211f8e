// The few range algorithms of C++20 that the sources use and that the libc++ of Debian's
// emscripten (13) lacks, over the classic algorithms; included first in every file of the
// browser build (cmake/Emscripten.cmake), and nowhere else.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

template <typename Range, typename Value>
auto count(Range&& range, const Value& value) {
    return std::count(std::begin(range), std::end(range), value);
}

template <typename Range, typename Output>
void move(Range&& range, Output output) {
    std::move(std::begin(range), std::end(range), output);
}

template <typename Range, typename Value>
void replace(Range&& range, const Value& old, const Value& replacement) {
    std::replace(std::begin(range), std::end(range), old, replacement);
}

}  // namespace std::ranges
#endif
