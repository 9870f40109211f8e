// The keyboard, as the desktop has it: Enter presses the focused button, else the window's
// default one; Escape does what FERMER does; a window opens with the focus on the first control of
// its tab order, and Tab keeps that order.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testcases::PrintTo;

/// The windows shown, by their globals' names.
std::vector<std::string> ShownWindows() {
    // The names come back in this order, the order every KeyCase lists its expected windows in,
    // and only visibility counts, not focus.
    const std::pair<const char*, const TForm*> forms[] = {{"Board", Board},
                                                          {"Interrogation", Interrogation},
                                                          {"Tableau", Tableau},
                                                          {"Information", Information},
                                                          {"ParametresQuizz", ParametresQuizz}};
    std::vector<std::string> shown;
    for (const auto& [name, form] : forms) {
        if (form->Visible()) {
            shown.push_back(name);
        }
    }
    return shown;
}

class KeyboardTest : public ProgramFixture {
public:
    // The base SetUp runs first; Board is then shown, since most key cases press keys on it or
    // click its buttons.
    void SetUp() override {
        ProgramFixture::SetUp();
        Board->Show();
    }

    /// QUIZZ, then `inDialog` on the parameters dialog; a dialog that is still open afterwards is
    /// closed by its close box, which cancels.
    void InTheDialog(const std::function<void()>& inDialog) {
        // Queued before the click that opens the dialog; if inDialog leaves the dialog open, its
        // close box cancels it so the dialog ends and the test carries on.
        driver.Then([inDialog] {
            inDialog();
            if (ParametresQuizz->Visible()) {
                ClickCloseBox(*ParametresQuizz);
            }
        });
        ClickOn(Board->Quizz);
    }

    /// A quiz of 3 questions, the first one asked.
    void AskAVerb() {
        // Confirming the dialog as it opens, with its default settings.
        InTheDialog([] { ClickOn(ParametresQuizz->Confirmer); });
        // SUIVANT asks the first verb, so the quiz window is in its asking state.
        ClickOn(Interrogation->Suivant);
    }

    // Shared by every case; KeyTest checks its UnexpectedWindows count after the keys.
    ModalDriver driver;
};

struct KeyCase {
    std::string name;
    // Takes the fixture so that a case can call InTheDialog or AskAVerb.
    std::function<void(KeyboardTest&)> keys;
    std::vector<std::string> shown;
};

class KeyTest : public KeyboardTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, ActsOnTheWindowsAsTheirButtonsDo) {
    // The case's keys run first, then the windows left visible are compared, names in
    // ShownWindows' order.
    GetParam().keys(*this);
    EXPECT_EQ(ShownWindows(), GetParam().shown);
    // No window other than the one the driver was told of opened modally during the keys.
    EXPECT_EQ(driver.UnexpectedWindows, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    testing::Values(KeyCase{"EnterOnCours",
                            [](KeyboardTest&) {
                                Board->Cours.SetFocus();
                                // Enter presses the focused COURS, which opens the course table
                                // above the menu.
                                Press(*Board, Key::Enter);
                            },
                            {"Board", "Tableau"}},
                    KeyCase{"EnterOnManuel",
                            [](KeyboardTest&) {
                                Board->Manuel.SetFocus();
                                // Enter on MANUEL opens the information window.
                                Press(*Board, Key::Enter);
                            },
                            {"Board", "Information"}},
                    KeyCase{"EnterOnInformationsFermer",
                            [](KeyboardTest&) {
                                ClickOn(Board->Info);
                                Information->Fermer.SetFocus();
                                // Enter on the focused FERMER hides the information window,
                                // leaving only the menu.
                                Press(*Information, Key::Enter);
                            },
                            {"Board"}},
                    KeyCase{"EnterOnTheCourseTablesFermer",
                            [](KeyboardTest&) {
                                ClickOn(Board->Cours);
                                Tableau->Fermer.SetFocus();
                                Press(*Tableau, Key::Enter);
                            },
                            {"Board"}},
                    // VALIDER is the default button then, but FERMER has the focus.
                    KeyCase{"EnterOnTheQuizsFermerWhileAVerbIsAsked",
                            [](KeyboardTest& t) {
                                // After AskAVerb the quiz window is shown, so Enter on its FERMER
                                // must hide it rather than validate.
                                t.AskAVerb();
                                Interrogation->Fermer.SetFocus();
                                Press(*Interrogation, Key::Enter);
                            },
                            {"Board"}},
                    KeyCase{"EnterInTheCountBox",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    ParametresQuizz->NombreQuestions.SetFocus();
                                    // The focus is in the edit box, so Enter goes to the dialog's
                                    // default button and the quiz window opens.
                                    Press(*ParametresQuizz, Key::Enter);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"KeypadEnterInTheCountBox",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    ParametresQuizz->NombreQuestions.SetFocus();
                                    // Keypad Enter must act as the main Enter key.
                                    Press(*ParametresQuizz, Key::KeypadEnter);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"EnterOnOk",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    ParametresQuizz->Confirmer.SetFocus();
                                    Press(*ParametresQuizz, Key::Enter);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"EnterOnALevel",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    // Clicking a level moves the focus onto that radio button;
                                    // Enter then still presses the default button.
                                    ClickOn(ParametresQuizz->DeuxiemeNiveau);
                                    Press(*ParametresQuizz, Key::Enter);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"EnterOnAnnuler",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    // Enter on the focused ANNULER cancels, so no quiz window
                                    // opens.
                                    ParametresQuizz->Annuler.SetFocus();
                                    Press(*ParametresQuizz, Key::Enter);
                                });
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheDialog",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    // Escape is ANNULER: the close box would leave this flag
                                    // as it was, and the quiz would start.
                                    ParametresQuizz->Confirmer.SetDefault(true);
                                    // Only the menu may remain, although Confirmer is the default
                                    // here.
                                    Press(*ParametresQuizz, Key::Escape);
                                });
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheInformationWindow",
                            [](KeyboardTest&) {
                                ClickOn(Board->Manuel);
                                // Escape hides the information window as FERMER does.
                                Press(*Information, Key::Escape);
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheCourseTable",
                            [](KeyboardTest&) {
                                ClickOn(Board->Cours);
                                Press(*Tableau, Key::Escape);
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheQuizWindow",
                            [](KeyboardTest& t) {
                                t.AskAVerb();
                                // Escape closes the quiz window even while a verb is asked.
                                Press(*Interrogation, Key::Escape);
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheMainMenu",
                            [](KeyboardTest&) { Press(*Board, Key::Escape); },
                            {"Board"}}),
    testcases::CaseName);

TEST_F(KeyboardTest, EnterOnARowOfTheCourseTableOpensItsNote) {
    ClickOn(Board->Cours);
    // Row 3 of the course table holds ALLER; selecting it and pressing Enter must open that verb's
    // note.
    Tableau->DisplayStringGrid.SetRow(3);
    Press(*Tableau, Key::Enter);
    ASSERT_TRUE(Information->Visible());
    EXPECT_EQ(Information->Affichage.Line(0), "Informations sur le verbe ALLER");
    // The note opens with its title bold, as the course table asks for it.
    EXPECT_TRUE(Information->Affichage.LineIsBold(0));
}

TEST_F(KeyboardTest, EachWindowOpensWithTheFocusOnTheFirstControlOfItsTabOrder) {
    // The menu opens with the focus on QUITTER, the first control of its tab order.
    EXPECT_EQ(FocusedWindow(*Board), Board->Quitter.Widget());
    ClickOn(Board->Manuel);
    EXPECT_EQ(FocusedWindow(*Information), Information->Fermer.Widget());

    // Read inside the driver because the dialog is hidden once Confirmer is clicked; starting at
    // nullptr makes the check fail if the lambda never runs.
    NativeWindow dialogFocus = nullptr;
    InTheDialog([&] {
        dialogFocus = FocusedWindow(*ParametresQuizz);
        ClickOn(ParametresQuizz->Confirmer);
    });
    EXPECT_EQ(dialogFocus, ParametresQuizz->Confirmer.Widget()) << "the panel takes no focus";
    // A new quiz then moves the focus on to DEBUT.
    EXPECT_EQ(FocusedWindow(*Interrogation), Interrogation->Suivant.Widget());

    // Opened again, a window starts afresh, not on the FERMER that closed it.
    ClickOn(Board->Cours);
    ClickOn(Tableau->Fermer);
    ASSERT_FALSE(Tableau->Visible());
    // The click left the focus on FERMER, so the check after reopening shows that the focus moved
    // back to the grid.
    ASSERT_EQ(FocusedWindow(*Tableau), Tableau->Fermer.Widget()) << "the click focused it";
    ClickOn(Board->Cours);
    // Reopened, the course table starts on its grid, the first control of its tab order.
    EXPECT_EQ(FocusedWindow(*Tableau), Tableau->DisplayStringGrid.Widget());
}

TEST_F(KeyboardTest, TabKeepsTheQuizWindowsStatedOrderOnceTheAnswerShows) {
    AskAVerb();
    ClickOn(Interrogation->Valider);
    // The answer grid shows only after a wrong answer, and an empty one is wrong.
    ASSERT_TRUE(Interrogation->StringGridAnswer.Visible()) << "an empty answer is wrong";
    // QuizzStringGrid, Fermer, Suivant, StringGridAnswer, round again: Valider is hidden, and the
    // score and the status take no Tab.
    std::vector<NativeWindow> expected = {Interrogation->Suivant.Widget()};
    for (const TStringGrid* grid :
         {&Interrogation->StringGridAnswer, &Interrogation->QuizzStringGrid}) {
        // Each grid's tab stops come in their own order, answer grid first, since it follows
        // SUIVANT.
        for (const NativeWindow cell : grid->TabWidgets()) {
            expected.push_back(cell);
        }
    }
    expected.push_back(Interrogation->Fermer.Widget());
    // SUIVANT closes the list again, so the Tab cycle must wrap round to where it began.
    expected.push_back(Interrogation->Suivant.Widget());

    ASSERT_EQ(FocusedWindow(*Interrogation), Interrogation->Suivant.Widget())
        << "SUIVANT takes the focus with the verdict";
    std::vector<NativeWindow> visited = {FocusedWindow(*Interrogation)};
    // Tab is pressed one time fewer than the expected list is long, since the first entry is the
    // focus before any key.
    while (visited.size() < expected.size()) {
        Press(*Interrogation, Key::Tab);
        visited.push_back(FocusedWindow(*Interrogation));
    }
    EXPECT_EQ(visited, expected);

    // Shift+Tab goes back the same way.
    std::vector<NativeWindow> back = {FocusedWindow(*Interrogation)};
    // The expected list starts and ends on SUIVANT, so its reverse is the Shift+Tab path from
    // SUIVANT all the way round.
    while (back.size() < expected.size()) {
        Press(*Interrogation, Key::ShiftTab);
        back.push_back(FocusedWindow(*Interrogation));
    }
    EXPECT_EQ(back, std::vector<NativeWindow>(expected.rbegin(), expected.rend()));
}

struct RadioCase {
    std::string name;
    int from;  ///< the level whose button has the focus, checked, 1 to 3
    // Pressed in order, on the dialog, after the starting level has the focus.
    std::vector<Key> keys;
    int level;  ///< the level checked and focused afterwards
};

class RadioArrowTest : public KeyboardTest, public testing::WithParamInterface<RadioCase> {};

TEST_P(RadioArrowTest, MoveAmongTheLevelsCheckingTheOneReached) {
    const RadioCase& c = GetParam();
    std::vector<bool> checked;
    bool focusedOnLevel = false;
    InTheDialog([&] {
        TRadioButton* levels[] = {&ParametresQuizz->PremierNiveau, &ParametresQuizz->DeuxiemeNiveau,
                                  &ParametresQuizz->TroisiemeNiveau};
        // The levels count from 1, the array from 0: level 2 is levels[1].
        TRadioButton& from = *levels[c.from - 1];
        from.SetChecked(true);
        // Checked and clicked, so the starting level both holds the check and has the focus before
        // any arrow key.
        ClickOn(from);
        ProcessEvents();
        for (const Key key : c.keys) {
            Press(*ParametresQuizz, key);
        }
        // Read inside the driver, before the close box cancels the dialog and hides it.
        for (const TRadioButton* level : levels) {
            checked.push_back(level->Checked());
        }
        // Compared while the dialog is still open, since the focus is asked of ParametresQuizz.
        focusedOnLevel = FocusedWindow(*ParametresQuizz) == levels[c.level - 1]->Widget();
    });
    std::vector<bool> expected(3, false);
    // Exactly one level is checked: for DownTwice, from 1, the vector is {false, false, true}.
    expected[static_cast<std::size_t>(c.level - 1)] = true;
    EXPECT_EQ(checked, expected);
    EXPECT_TRUE(focusedOnLevel);
}

INSTANTIATE_TEST_SUITE_P(Arrows, RadioArrowTest,
                         testing::Values(RadioCase{"DownToTheNext", 1, {Key::Down}, 2},
                                         RadioCase{"UpToThePrevious", 2, {Key::Up}, 1},
                                         RadioCase{"DownTwice", 1, {Key::Down, Key::Down}, 3},
                                         RadioCase{"RightInAColumnStays", 1, {Key::Right}, 1},
                                         RadioCase{"LeftInAColumnStays", 3, {Key::Left}, 3},
                                         RadioCase{"DownFromTheLastStays", 3, {Key::Down}, 3},
                                         RadioCase{"UpFromTheFirstStays", 1, {Key::Up}, 1}),
                         testcases::CaseName);

}  // namespace
