// Splitting records into fields and the verb record check.
#include "catalogue/Fields.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

struct SplitCase {
    std::string name;
    Text text;
    int count;
    std::vector<Text> fields;
    bool isRecord;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesTheFieldsAndTheRecordVerdict) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(SplitFields(c.text, c.count), c.fields);
    EXPECT_EQ(CheckRecord(c.text), c.isRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SplitTest,
    testing::Values(
        SplitCase{"BothParticiplesEmpty",
                  "oser:dare:dared:dare:::3",
                  7,
                  {"oser", "dare", "dared", "dare", "", "", "3"},
                  true},
        SplitCase{"Header",
                  "Verbe:infinitif:prétérit 1:prétérit 2:part. passé 1:part. passé 2:niveau",
                  7,
                  {"Verbe", "infinitif", "prétérit 1", "prétérit 2", "part. passé 1",
                   "part. passé 2", "niveau"},
                  true},
        SplitCase{"ParticleInParentheses",
                  "défoncer, enfoncer:stave (in):staved:stove:staved:stove:3",
                  7,
                  {"défoncer, enfoncer", "stave (in)", "staved", "stove", "staved", "stove", "3"},
                  true},
        SplitCase{"NoColon", "abandonner", 2, {"abandonner", ""}, false},
        SplitCase{"Empty", "", 2, {"", ""}, false},
        SplitCase{"FiveColons",
                  "aller:go:went::gone:1",
                  7,
                  {"aller", "go", "went", "", "gone", "1", ""},
                  false},
        SplitCase{"SevenColons",
                  "aller:go:went::gone:::1",
                  7,
                  {"aller", "go", "went", "", "gone", "", ""},
                  false},
        SplitCase{"OnlyColons", "::::::", 7, {"", "", "", "", "", "", ""}, true},
        SplitCase{"TrailingColon", "abandonner:", 2, {"abandonner", ""}, false}),
    testcases::CaseName);

TEST(FieldsTest, TheLastFieldLeavesAnEmptyRemainder) {
    const Text header = "Verbe:infinitif:prétérit 1:prétérit 2:part. passé 1:part. passé 2:niveau";
    Text rest = header;
    for (int i = 0; i < 6; ++i) {
        rest = Remainder(rest, FirstField(rest));
    }
    EXPECT_EQ(rest, "niveau");
    EXPECT_EQ(FirstField(rest), "niveau");
    EXPECT_EQ(Remainder(rest, FirstField(rest)), "");
}

TEST(FieldsTest, RemainderStartsAfterTheFieldAndItsColon) {
    EXPECT_EQ(Remainder("aller:go:went::gone::1", "aller"), "go:went::gone::1");
    EXPECT_EQ(Remainder("défaire:unmake", "défaire"), "unmake");
    EXPECT_EQ(Remainder("abandonner", "abandonner"), "");
}

}  // namespace
