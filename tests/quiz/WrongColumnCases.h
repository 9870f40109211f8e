// Typed answers to verbs of the shipped catalogue of every shape (one form per column, two
// preterites and two participles, a missing participle, both missing, homonyms), each with the
// columns the check finds wrong: the engine's tests and the windows' both go through them.
#pragma once

#include "tests/support/NamedCases.h"

#include <array>
#include <string>
#include <vector>

namespace wrongcolumns {

struct WrongColumnCase {
    std::string name;
    std::string infinitive;            ///< the verb asked, by its infinitive
    std::array<std::string, 5> typed;  ///< columns 1 to 5
    std::vector<int> wrong;            ///< the columns judged wrong, in order
};

using testcases::PrintTo;

inline const std::vector<WrongColumnCase>& Cases() {
    static const std::vector<WrongColumnCase> cases = {
        {"GoRight", "go", {"go", "went", " N/A", "gone", " N/A"}, {}},
        {"GoPreteriteCapitalised", "go", {"go", "Went", "", "gone", ""}, {2}},
        {"GoPreteriteWithASpace", "go", {"go", "went ", "", "gone", ""}, {2}},
        {"GoParticipleLeftEmpty", "go", {"go", "went", "", "", ""}, {4}},
        {"GoNAWhereAFormIs", "go", {"go", " N/A", "", "gone", ""}, {2}},
        {"GoFormTypedWhereNoneIs", "go", {"go", "went", "goed", "gone", ""}, {3}},
        {"SpoilRight", "spoil", {"spoil", "spoilt", "spoiled", "spoilt", "spoiled"}, {}},
        {"SpoilPreteritesSwapped",
         "spoil",
         {"spoil", "spoiled", "spoilt", "spoilt", "spoiled"},
         {2, 3}},
        {"SpoilSecondParticipleLeftEmpty",
         "spoil",
         {"spoil", "spoilt", "spoiled", "spoilt", ""},
         {5}},
        {"SpoilNAInEveryColumn",
         "spoil",
         {" N/A", " N/A", " N/A", " N/A", " N/A"},
         {1, 2, 3, 4, 5}},
        {"RidMissingParticipleLeftNA", "rid", {"rid", "ridded", "rid", " N/A", "rid"}, {}},
        {"RidParticipleInTheMissingColumn", "rid", {"rid", "ridded", "rid", "rid", ""}, {4, 5}},
        {"DareBothParticiplesLeftNA", "dare", {"dare", "dared", "dare", " N/A", " N/A"}, {}},
        {"DareBothParticiplesEmptied", "dare", {"dare", "dared", "dare", "", ""}, {}},
        {"DareParticipleTypedWhereNoneIs", "dare", {"dare", "dared", "dare", "dared", ""}, {4}},
        {"BetEveryColumnWrong", "bet", {"bat", "xyz", "bet", "", "betted"}, {1, 2, 3, 4, 5}},
        {"MakeForDoIsRight", "do", {"make", "made", " N/A", "made", " N/A"}, {}},
        {"DoAndMakeMixed", "do", {"do", "made", "", "done", ""}, {2}},
    };
    return cases;
}

}  // namespace wrongcolumns
