// The keyboard, as the desktop has it: a window opens with the focus on the first control of its
// tab order, and Tab keeps that order.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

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
