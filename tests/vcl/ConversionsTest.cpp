// The integer conversion and the upper-casing of a to z.
#include "vcl/Conversions.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testcases::PrintTo;

// A case's value is compared only when converts is true; each failing case carries 0 there, and
// that 0 is never read.
struct IntegerCase {
    std::string name;
    Text text;
    bool converts;
    int value;
};

class StrToIntTest : public testing::TestWithParam<IntegerCase> {};

// A case that converts checks the value and returns. Any other case must throw EConvertError, and
// its message must be the text in single quotes followed by the fixed French sentence. Any other
// exception type escapes the catch and fails the test.
TEST_P(StrToIntTest, ConvertsDecimalTextOrSaysWhy) {
    const IntegerCase& c = GetParam();
    if (c.converts) {
        EXPECT_EQ(StrToInt(c.text), c.value);
        return;
    }
    try {
        StrToInt(c.text);
        FAIL() << "converted " << c.text;
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + c.text + "' n'est pas une valeur entière correcte");
    }
}

// Smallest is written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so
// its negation would not be an int. TooLarge is one past the largest int.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    testing::Values(
        IntegerCase{"Twenty", "20", true, 20}, IntegerCase{"Zero", "0", true, 0},
        IntegerCase{"Plus", "+20", true, 20}, IntegerCase{"Minus", "-5", true, -5},
        IntegerCase{"Largest", "2147483647", true, 2147483647},
        IntegerCase{"Smallest", "-2147483648", true, -2147483647 - 1},
        IntegerCase{"TooLarge", "2147483648", false, 0},
        IntegerCase{"Huge", "99999999999999999999", false, 0}, IntegerCase{"Empty", "", false, 0},
        IntegerCase{"Letters", "vingt", false, 0}, IntegerCase{"LeadingSpace", " 20", false, 0},
        IntegerCase{"TrailingSpace", "20 ", false, 0}, IntegerCase{"Hexadecimal", "0x14", false, 0},
        IntegerCase{"TrailingLetters", "20abc", false, 0}, IntegerCase{"SignOnly", "+", false, 0},
        IntegerCase{"TwoSigns", "+-2", false, 0}, IntegerCase{"ArabicDigit", "\xd9\xa3", false, 0}),
    testcases::CaseName);

// The split literals stop a hex escape from taking the letter after it: B and A are hex digits, T
// is not.
TEST(UpperCaseTest, RaisesOnlyTheLettersAToZ) {
    EXPECT_EQ(UpperCase("être"), "\xc3\xaaTRE");
    EXPECT_EQ(UpperCase("âbimer"),
              "\xc3\xa2"
              "BIMER");
    EXPECT_EQ(UpperCase("s'assoir, (coq) 2"), "S'ASSOIR, (COQ) 2");
    EXPECT_EQ(UpperCase("Déjà ÇA"),
              "D\xc3\xa9J\xc3\xa0 \xc3\x87"
              "A");
    EXPECT_EQ(UpperCase(""), "");
}

}  // namespace
