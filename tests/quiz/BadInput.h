// The quiz's windows fed bad input, as the tests on every backend and the Qt-only ones share
// them: the fixture that acts only as a user can, and the cases of odd counts and odd answers.
#pragma once

#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace badinput {

using testcases::PrintTo;

inline std::string NotAnInteger(const std::string& shown) {
    return "'" + shown + "' n'est pas une valeur entière correcte";
}

inline std::string NotACount(const std::string& shown) {
    return "'" + shown + "' n'est pas un nombre de questions correct";
}

/// What a one-line box holds at most; a longer paste is cut there.
constexpr int EditCapacity = 32767;

inline std::string EndMessage(int correct, int asked) {
    return "          Fin du QUIZZ : " + std::to_string(correct) + " sur " + std::to_string(asked) +
           "          ";
}

/// The main menu of a freshly started program, with helpers that act only through what a user
/// can reach: visible buttons, the focused control's keys, typing and pasting.
class BadInputTest : public ProgramFixture {
public:
    /// QUIZZ, then in the dialog: level 1, the preset count replaced by `count` (typed, or
    /// pasted), OK.
    void OpenQuiz(const std::string& count, bool pasted = false) {
        driver.Then([count, pasted] {
            ClickOn(ParametresQuizz->NombreQuestions);
            ::Press(*ParametresQuizz, Key::SelectAll);
            ::Press(*ParametresQuizz, Key::Backspace);
            if (pasted) {
                Paste(*ParametresQuizz, count);
            } else {
                Type(*ParametresQuizz, count);
            }
            ClickOn(ParametresQuizz->Confirmer);
        });
        ClickOn(Board->Quizz);
        if (Interrogation->Visible() && Interrogation->Asked == 0) {
            questions = Interrogation->Remaining;
        }
    }

    /// A key pressed where the quiz window has its focus.
    static void Press(Key key) { ::Press(*Interrogation, key); }

    /// Tab until FERMER has the focus.
    static void TabToFermer() {
        const NativeWindow fermer = Interrogation->Fermer.Widget();
        for (int i = 0; i < 12 && FocusedWindow(*Interrogation) != fermer; ++i) {
            Press(Key::Tab);
        }
        ASSERT_EQ(FocusedWindow(*Interrogation), fermer);
    }

    /// A click on the quiz window where `button` stands, whichever button is shown there now.
    static void ClickWhere(const TButton& button) {
        ClickAt(*Interrogation, button.Left() + button.Width() / 2,
                button.Top() + button.Height() / 2);
    }

    /// The caption of the one button the quiz window offers to go on, or "" when none.
    std::string ButtonShown() const {
        if (Interrogation->Valider.Visible()) {
            return Interrogation->Valider.Caption();
        }
        return Interrogation->Suivant.Visible() ? Interrogation->Suivant.Caption() : "";
    }

    /// What holds in every state: counters within bounds and adding up to the count once a quiz
    /// has started, one button to go on, and the score shown as the counters have it.
    void ExpectConsistent() const {
        const TInterrogation& quiz = *Interrogation;
        EXPECT_GE(quiz.Remaining, 0);
        EXPECT_LE(quiz.Correct, quiz.Asked);
        const int asking = quiz.Valider.Visible() ? 1 : 0;
        if (questions >= 0) {
            EXPECT_EQ(quiz.Asked + quiz.Remaining, questions + asking);
        }
        if (quiz.Visible()) {
            EXPECT_NE(quiz.Valider.Visible(), quiz.Suivant.Visible());
        }
        if (quiz.Visible() && quiz.Score.Visible()) {
            EXPECT_EQ(quiz.Score.GetText(), std::to_string(quiz.Correct));
            EXPECT_EQ(quiz.Total.GetText(), std::to_string(quiz.Asked - asking));
        }
        for (const SeenMessage& message : driver.Messages) {
            EXPECT_TRUE(message.PlainText) << message.Text;
        }
    }

    ModalDriver driver;
    /// The count of the quiz opened last; -1 before any.
    int questions = -1;
};

struct CountCase {
    std::string name;
    std::string typed;
    bool pasted;
    /// The message shown, or "" when the count is taken.
    std::string message;
    /// The questions asked when the count is taken.
    int questions;
};

class CountInputTest : public BadInputTest, public testing::WithParamInterface<CountCase> {};

struct AnswerCase {
    std::string name;
    /// Typed or pasted into the infinitive's cell after the right infinitive.
    std::string extra;
    bool pasted;
};

class AnswerInputTest : public BadInputTest, public testing::WithParamInterface<AnswerCase> {
public:
    /// The verb's five forms; an empty one stands for a cell showing " N/A", left as it is.
    std::vector<std::string> RightForms() const {
        const VerbRecord& verb = Interrogation->VerbTable[Interrogation->CurrentVerb];
        return std::vector<std::string>(verb.begin() + 1, verb.begin() + 6);
    }

    /// Types `forms` cell after cell with Tab between them (after the last one, Tab would lead
    /// to FERMER), leaving the cells that show " N/A" as they are.
    static void TypeForms(const std::vector<std::string>& forms, int pastedColumn = 0) {
        for (std::size_t c = 0; c < forms.size(); ++c) {
            if (!forms[c].empty() && static_cast<int>(c) + 1 == pastedColumn) {
                Paste(*Interrogation, forms[c]);
            } else if (!forms[c].empty()) {
                Type(*Interrogation, forms[c]);
            }
            if (c + 1 < forms.size()) {
                Press(Key::Tab);
            }
        }
    }
};

}  // namespace badinput
