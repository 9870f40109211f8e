// What a screen reader says after VALIDER: the verdict, the score, and each wrong column's right
// form, for every way a column can be wrong.
#include "quiz/SpokenVerdict.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using testcases::PrintTo;

// The column titles, in the same order as the quiz grid header. SpokenVerdict names a wrong column
// by its title here.
const QuizRow Titles = {"Verbe",      "infinitif",     "prétérit 1",
                        "prétérit 2", "part. passé 1", "part. passé 2"};

// Sets one bit for each listed column, so Columns({}) marks none.
QuizColumns Columns(std::initializer_list<std::size_t> wrong) {
    QuizColumns columns;
    for (const std::size_t column : wrong) {
        columns.set(column);
    }
    return columns;
}

// The set of wrong columns is given by each case rather than worked out, so these cases test only
// the wording.
struct SpokenCase {
    std::string name;
    QuizRow answer;  ///< the verb's fields, as the answer row shows them
    QuizRow typed;
    QuizColumns wrong;
    int correct;
    int asked;
    std::string said;
};

class SpokenVerdictTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenVerdictTest, SaysTheVerdictTheScoreAndEachWrongColumnsRightForm) {
    const SpokenCase& c = GetParam();
    // Arguments are titles, typed row, answer row, wrong columns, then the score as right answers
    // and questions asked.
    EXPECT_EQ(SpokenVerdict(Titles, c.typed, c.answer, c.wrong, c.correct, c.asked), c.said);
}

// Column 0 is the French verb, and an empty field is a form the verb lacks.
const QuizRow Bet = {"parier", "bet", "bet", "", "bet", ""};
const QuizRow Go = {"aller", "go", "went", "", "gone", ""};
const QuizRow Spoil = {"âbimer", "spoil", "spoilt", "spoiled", "spoilt", "spoiled"};

// In these cases, the verdict is spoken without the leading space the status caption has. Each
// wrong column gives its title and right form, in column order. A missing form is said as "pas de
// forme", and an empty typed cell adds no "(et non …)". " N/A" is said as "N/A", and a row of
// nothing but spaces as "des espaces". A difference the listener cannot hear, a capital or a
// space, is followed by a note that it counts.
INSTANTIATE_TEST_SUITE_P(
    Answers, SpokenVerdictTest,
    testing::Values(
        SpokenCase{"RightStaysAsItWas", Go, Go, Columns({}), 1, 1, "CORRECT, 1 sur 1"},
        SpokenCase{"WrongFormAndEmptyCell",
                   Bet,
                   {"parier", "bet", "xyz", "", "", ""},
                   Columns({2, 4}),
                   1,
                   2,
                   "ERREUR, 1 sur 2. prétérit 1 : bet (et non xyz). part. passé 1 : bet."},
        SpokenCase{"NATypedWhereAFormIs",
                   Go,
                   {"aller", "go", " N/A", "", "gone", ""},
                   Columns({2}),
                   0,
                   1,
                   "ERREUR, 0 sur 1. prétérit 1 : went (et non N/A)."},
        SpokenCase{"FormTypedWhereTheVerbHasNone",
                   Go,
                   {"aller", "go", "went", "goed", "gone", ""},
                   Columns({3}),
                   3,
                   4,
                   "ERREUR, 3 sur 4. prétérit 2 : pas de forme (et non goed)."},
        SpokenCase{"NAWithoutItsSpaceWhereTheVerbHasNone",
                   Go,
                   {"aller", "go", "went", "", "gone", "N/A"},
                   Columns({5}),
                   0,
                   1,
                   "ERREUR, 0 sur 1. part. passé 2 : pas de forme (et non N/A : les espaces "
                   "comptent)."},
        SpokenCase{"ACapitalThatCannotBeHeard",
                   Go,
                   {"aller", "go", "Went", "", "gone", ""},
                   Columns({2}),
                   0,
                   1,
                   "ERREUR, 0 sur 1. prétérit 1 : went (et non Went : les majuscules comptent)."},
        SpokenCase{"ASpaceThatCannotBeHeard",
                   Go,
                   {"aller", "go", "went ", "", "gone", ""},
                   Columns({2}),
                   0,
                   1,
                   "ERREUR, 0 sur 1. prétérit 1 : went (et non went  : les espaces comptent)."},
        SpokenCase{"OnlySpacesTyped",
                   Go,
                   {"aller", "go", "  ", "", "gone", ""},
                   Columns({2}),
                   0,
                   1,
                   "ERREUR, 0 sur 1. prétérit 1 : went (et non des espaces)."},
        SpokenCase{"EveryColumnInTheRecordsOrder",
                   Spoil,
                   {"âbimer", " N/A", "spoiled", "spoilt", "", "x"},
                   Columns({1, 2, 3, 4, 5}),
                   2,
                   5,
                   "ERREUR, 2 sur 5. infinitif : spoil (et non N/A). prétérit 1 : spoilt (et non "
                   "spoiled). prétérit 2 : spoiled (et non spoilt). part. passé 1 : spoilt. part. "
                   "passé 2 : spoiled (et non x)."}),
    testcases::CaseName);

}  // namespace
