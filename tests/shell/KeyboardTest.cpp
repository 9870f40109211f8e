// The keyboard, as the desktop has it: Enter presses the focused button, else the window's
// default one; Escape does what FERMER does; a window opens with the focus on the first control of
// its tab order, and Tab keeps that order.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/UserActions.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testcases::PrintTo;

/// Presses `key` where `form` has its focus, as a user's keyboard does.
void Press(const TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = form.Widget()->focusWidget();
    ASSERT_NE(focused, nullptr) << form.Caption();
    QTest::keyClick(focused, key, modifiers);
}

/// The windows shown, by their globals' names.
std::vector<std::string> ShownWindows() {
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
    void SetUp() override {
        ProgramFixture::SetUp();
        Board->Show();
    }

    /// QUIZZ, then `inDialog` on the parameters dialog; a dialog that is still open afterwards is
    /// closed by its close box, which cancels.
    void InTheDialog(const std::function<void()>& inDialog) {
        driver.Then([inDialog](QWidget* dialog) {
            inDialog();
            if (dialog->isVisible()) {
                dialog->close();
            }
        });
        ClickOn(Board->Quizz.Widget());
    }

    /// A quiz of 3 questions, the first one asked.
    void AskAVerb() {
        InTheDialog([] { ClickOn(ParametresQuizz->Confirmer.Widget()); });
        ClickOn(Interrogation->Suivant.Widget());
    }

    ModalDriver driver;
};

struct KeyCase {
    std::string name;
    std::function<void(KeyboardTest&)> keys;
    std::vector<std::string> shown;
};

class KeyTest : public KeyboardTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, ActsOnTheWindowsAsTheirButtonsDo) {
    GetParam().keys(*this);
    EXPECT_EQ(ShownWindows(), GetParam().shown);
    EXPECT_EQ(driver.UnexpectedWindows, 0);
}

void FocusOn(const TControl& control) {
    control.Widget()->setFocus();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    testing::Values(KeyCase{"EnterOnCours",
                            [](KeyboardTest&) {
                                FocusOn(Board->Cours);
                                Press(*Board, Qt::Key_Return);
                            },
                            {"Board", "Tableau"}},
                    KeyCase{"EnterOnManuel",
                            [](KeyboardTest&) {
                                FocusOn(Board->Manuel);
                                Press(*Board, Qt::Key_Return);
                            },
                            {"Board", "Information"}},
                    KeyCase{"EnterOnInformationsFermer",
                            [](KeyboardTest&) {
                                ClickOn(Board->Info.Widget());
                                FocusOn(Information->Fermer);
                                Press(*Information, Qt::Key_Return);
                            },
                            {"Board"}},
                    KeyCase{"EnterOnTheCourseTablesFermer",
                            [](KeyboardTest&) {
                                ClickOn(Board->Cours.Widget());
                                FocusOn(Tableau->Fermer);
                                Press(*Tableau, Qt::Key_Return);
                            },
                            {"Board"}},
                    // VALIDER is the default button then, but FERMER has the focus.
                    KeyCase{"EnterOnTheQuizsFermerWhileAVerbIsAsked",
                            [](KeyboardTest& t) {
                                t.AskAVerb();
                                FocusOn(Interrogation->Fermer);
                                Press(*Interrogation, Qt::Key_Return);
                            },
                            {"Board"}},
                    KeyCase{"EnterInTheCountBox",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    FocusOn(ParametresQuizz->NombreQuestions);
                                    Press(*ParametresQuizz, Qt::Key_Return);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"KeypadEnterInTheCountBox",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    FocusOn(ParametresQuizz->NombreQuestions);
                                    Press(*ParametresQuizz, Qt::Key_Enter, Qt::KeypadModifier);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"EnterOnOk",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    FocusOn(ParametresQuizz->Confirmer);
                                    Press(*ParametresQuizz, Qt::Key_Return);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"EnterOnALevel",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    ClickOn(ParametresQuizz->DeuxiemeNiveau.Widget());
                                    Press(*ParametresQuizz, Qt::Key_Return);
                                });
                            },
                            {"Board", "Interrogation"}},
                    KeyCase{"EnterOnAnnuler",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    FocusOn(ParametresQuizz->Annuler);
                                    Press(*ParametresQuizz, Qt::Key_Return);
                                });
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheDialog",
                            [](KeyboardTest& t) {
                                t.InTheDialog([] {
                                    // Escape is ANNULER: the close box would leave this flag
                                    // as it was, and the quiz would start.
                                    ParametresQuizz->Confirmer.SetDefault(true);
                                    Press(*ParametresQuizz, Qt::Key_Escape);
                                });
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheInformationWindow",
                            [](KeyboardTest&) {
                                ClickOn(Board->Manuel.Widget());
                                Press(*Information, Qt::Key_Escape);
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheCourseTable",
                            [](KeyboardTest&) {
                                ClickOn(Board->Cours.Widget());
                                Press(*Tableau, Qt::Key_Escape);
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheQuizWindow",
                            [](KeyboardTest& t) {
                                t.AskAVerb();
                                Press(*Interrogation, Qt::Key_Escape);
                            },
                            {"Board"}},
                    KeyCase{"EscapeInTheMainMenu",
                            [](KeyboardTest&) { Press(*Board, Qt::Key_Escape); },
                            {"Board"}}),
    testcases::CaseName);

TEST_F(KeyboardTest, EnterOnARowOfTheCourseTableOpensItsNote) {
    ClickOn(Board->Cours.Widget());
    Tableau->DisplayStringGrid.SetRow(3);
    Press(*Tableau, Qt::Key_Return);
    ASSERT_TRUE(Information->Visible());
    EXPECT_EQ(Information->Affichage.Line(0), "Informations sur le verbe ALLER");
    EXPECT_TRUE(Information->Affichage.LineIsBold(0));
}

TEST_F(KeyboardTest, EachWindowOpensWithTheFocusOnTheFirstControlOfItsTabOrder) {
    EXPECT_EQ(Board->Widget()->focusWidget(), Board->Quitter.Widget());
    ClickOn(Board->Manuel.Widget());
    EXPECT_EQ(Information->Widget()->focusWidget(), Information->Fermer.Widget());

    QWidget* dialogFocus = nullptr;
    InTheDialog([&] {
        dialogFocus = ParametresQuizz->Widget()->focusWidget();
        ClickOn(ParametresQuizz->Confirmer.Widget());
    });
    EXPECT_EQ(dialogFocus, ParametresQuizz->Confirmer.Widget()) << "the panel takes no focus";
    // A new quiz then moves the focus on to DEBUT.
    EXPECT_EQ(Interrogation->Widget()->focusWidget(), Interrogation->Suivant.Widget());

    // Opened again, a window starts afresh, not on the FERMER that closed it.
    ClickOn(Board->Cours.Widget());
    ClickOn(Tableau->Fermer.Widget());
    ASSERT_FALSE(Tableau->Visible());
    ASSERT_EQ(Tableau->Widget()->focusWidget(), Tableau->Fermer.Widget()) << "the click focused it";
    ClickOn(Board->Cours.Widget());
    EXPECT_EQ(Tableau->Widget()->focusWidget(), Tableau->DisplayStringGrid.Widget());
}

TEST_F(KeyboardTest, TabKeepsTheQuizWindowsStatedOrderOnceTheAnswerShows) {
    AskAVerb();
    ClickOn(Interrogation->Valider.Widget());
    ASSERT_TRUE(Interrogation->StringGridAnswer.Visible()) << "an empty answer is wrong";
    // QuizzStringGrid, Fermer, Suivant, StringGridAnswer, round again: Valider is hidden, and the
    // score and the status take no Tab.
    std::vector<QWidget*> expected = {Interrogation->Suivant.Widget()};
    for (const TStringGrid* grid :
         {&Interrogation->StringGridAnswer, &Interrogation->QuizzStringGrid}) {
        for (QWidget* cell : grid->TabWidgets()) {
            expected.push_back(cell);
        }
    }
    expected.push_back(Interrogation->Fermer.Widget());
    expected.push_back(Interrogation->Suivant.Widget());

    std::vector<QWidget*> visited = {Interrogation->Suivant.Widget()};
    while (visited.size() < expected.size()) {
        visited.push_back(NextTabStop(visited.back()));
    }
    EXPECT_EQ(visited, expected);
}

}  // namespace
