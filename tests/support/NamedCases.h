// Named test cases: a table's rows go by their `name` in test names, listings and failures.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace testcases {

/// A case type whose rows each carry a `name`.
template <typename Case>
concept Named = requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string>;
};

struct CaseNameGenerator {
    template <Named Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

/// The name generator of INSTANTIATE_TEST_SUITE_P: each test is named after its case.
inline constexpr CaseNameGenerator CaseName;

/// A case prints as its name, not its bytes. GoogleTest looks for PrintTo beside the case type,
/// so a test file brings it in with `using testcases::PrintTo;` where its cases are declared.
template <Named Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace testcases
