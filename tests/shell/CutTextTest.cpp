// Texts wider than their cell, in the course table and both quiz grids: pointed at, a cut text
// shows whole as a tooltip, and only a cut one.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testcases::PrintTo;

/// The longest French meaning, 224 pixels wide in a column of 150.
constexpr int LongMeaningRow = 156;
const std::string LongMeaning = "refuser quelque chose, taire, cacher (la vérité)";

/// The shipped catalogue with the verb of the longest meaning alone at level 1, so that a quiz at
/// that level asks it.
const Catalogue& LongMeaningAloneAtLevel1() {
    static const Catalogue catalogue = [] {
        std::string source;
        for (auto [number, text] : ShippedCatalogue().Entries()) {
            if (number >= 1 && number <= 209) {
                text = text.substr(0, text.rfind(':') + 1) + (number == LongMeaningRow ? "1" : "3");
            }
            source += std::to_string(number) + "\t" + text + "\n";
        }
        return Catalogue::FromSource(source);
    }();
    return catalogue;
}

struct CutCase {
    std::string name;
    /// What the learner does before pointing, once the quiz asks the long meaning.
    std::function<void()> before;
    std::function<TStringGrid&()> grid;
    int col;
    int row;
    std::string toolTip;
};

class CutTextTest : public ProgramFixture, public testing::WithParamInterface<CutCase> {
protected:
    void SetUp() override {
        StartProgram(LongMeaningAloneAtLevel1());
        ClickOn(Board->Cours);
        driver.Then([] { ClickOn(ParametresQuizz->Confirmer); });
        ClickOn(Board->Quizz);
        ClickOn(Interrogation->Suivant);
    }

    ModalDriver driver;
};

TEST_P(CutTextTest, ShowsWholeAsATooltipOnlyWhenCut) {
    ASSERT_EQ(Interrogation->QuizzStringGrid.Cell(0, 1), LongMeaning);
    GetParam().before();
    EXPECT_EQ(ToolTipOver(GetParam().grid(), GetParam().col, GetParam().row), GetParam().toolTip);
}

TStringGrid& CourseTable() {
    return Tableau->DisplayStringGrid;
}
TStringGrid& Question() {
    return Interrogation->QuizzStringGrid;
}
TStringGrid& Answer() {
    return Interrogation->StringGridAnswer;
}

void Nothing() {}
void TypeInTheQuestion(const char* text) {
    Type(*Interrogation, text);
}
void ValidateAnEmptyAnswer() {
    ClickOn(Interrogation->Valider);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CutTextTest,
    testing::Values(
        CutCase{"CourseTableCutMeaning", Nothing, CourseTable, 0, LongMeaningRow, LongMeaning},
        CutCase{"CourseTableWholeMeaning", Nothing, CourseTable, 0, 3, ""},
        CutCase{"CourseTableWholeForm", Nothing, CourseTable, 1, LongMeaningRow, ""},
        CutCase{"QuestionCutMeaning", Nothing, Question, 0, 1, LongMeaning},
        // Over a whole text the question grid keeps its hint.
        CutCase{"QuestionWholeTypedForm", [] { TypeInTheQuestion("withhold"); }, Question, 1, 1,
                "Entrer le verbe"},
        CutCase{"QuestionCutTypedForm", [] { TypeInTheQuestion("withholdwithholdwithhold"); },
                Question, 1, 1, "withholdwithholdwithhold"},
        CutCase{"AnswerCutMeaning", ValidateAnEmptyAnswer, Answer, 0, 0, LongMeaning},
        CutCase{"AnswerWholeForm", ValidateAnEmptyAnswer, Answer, 1, 0, ""}),
    testcases::CaseName);

}  // namespace
