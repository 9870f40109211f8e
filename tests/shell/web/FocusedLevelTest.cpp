// What Chromium's accessibility tree says has the page's focus as a level of the quiz's dialog
// takes it, however the focus came: a radio button named by its level, which a screen reader
// reads out, and the level's own control for the program.
#include "quiz/Emploi.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using emscripten::val;
using testcases::PrintTo;

// name labels the instance through CaseName, and reach moves the focus to a level while the dialog
// is open.
struct FocusedLevelCase {
    std::string name;
    std::function<void()> reach;
    int level;  ///< the level reached, 1 to 3
};

class FocusedLevelTest : public ProgramFixture,
                         public testing::WithParamInterface<FocusedLevelCase> {};

TEST_P(FocusedLevelTest, IsARadioButtonNamedByItsLevel) {
    const FocusedLevelCase& c = GetParam();
    std::string role;
    std::string name;
    bool onTheLevel = false;
    ModalDriver driver;
    // Everything is read inside the driver's step, because the parameters dialog is modal and
    // exists only while ClickOn(Board->Quizz) below has not returned.
    driver.Then([&] {
        c.reach();
        // activeElement is the page's focused element; computedRole and computedName are what the
        // browser's accessibility tree gives it.
        const val focused = val::global("document")["activeElement"];
        role = focused["computedRole"].as<std::string>();
        name = focused["computedName"].as<std::string>();
        const TRadioButton* levels[] = {&ParametresQuizz->PremierNiveau,
                                        &ParametresQuizz->DeuxiemeNiveau,
                                        &ParametresQuizz->TroisiemeNiveau};
        // level is 1-based: level 2 picks DeuxiemeNiveau. The program's own focused control must
        // also be that level's widget.
        onTheLevel = FocusedWindow(*ParametresQuizz) == levels[c.level - 1]->Widget();
        // Closing by the close box ends the modal dialog, so that the click on Quizz returns.
        ClickCloseBox(*ParametresQuizz);
    });
    ClickOn(Board->Quizz);
    EXPECT_EQ(role, "radio");
    EXPECT_EQ(name, "Niveau " + std::to_string(c.level));
    EXPECT_TRUE(onTheLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FocusedLevelTest,
    testing::Values(FocusedLevelCase{"AClick", [] { ClickOn(ParametresQuizz->TroisiemeNiveau); },
                                     3},
                    FocusedLevelCase{"AnArrow",
                                     [] {
                                         ClickOn(ParametresQuizz->PremierNiveau);
                                         // Down from the first level moves the focus, and the
                                         // checked level, to the second.
                                         Press(*ParametresQuizz, Key::Down);
                                     },
                                     2},
                    FocusedLevelCase{"TabFromAnnuler",
                                     [] {
                                         ParametresQuizz->Annuler.SetFocus();
                                         // Tab from Annuler is expected to land on the first
                                         // level.
                                         Press(*ParametresQuizz, Key::Tab);
                                     },
                                     1}),
    testcases::CaseName);

}  // namespace
