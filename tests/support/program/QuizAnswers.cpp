// A quiz as a learner takes it.
#include "tests/support/program/QuizAnswers.h"

#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UserActions.h"

#include <cstddef>

namespace {

// Picks the record of the verb the quiz window asks now, using Interrogation's CurrentVerb as an
// index into its VerbTable; element 0 is the meaning and elements 1 to 5 are the forms.
const VerbRecord& AskedVerb() {
    return Interrogation->VerbTable[static_cast<std::size_t>(Interrogation->CurrentVerb)];
}

}  // namespace

void StartQuiz(ModalDriver& driver, const std::string& count) {
    // The dialog's answer goes to `driver` first, because the click on QUIZZ below is what brings
    // the dialog up.
    driver.Then([count] {
        ParametresQuizz->NombreQuestions.SetText(count);
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
}

std::string AskedMeaning() {
    return AskedVerb()[0];
}

void TypeAskedForms(bool right) {
    const VerbRecord& verb = AskedVerb();
    for (std::size_t c = 1; c <= 5; ++c) {
        // Only the first form turns "wrong" for a wrong answer; the other four are always the
        // verb's own.
        const std::string form = right || c > 1 ? verb[c] : "wrong";
        // An empty form is not typed, so that cell keeps what it already shows.
        if (!form.empty()) {
            Type(*Interrogation, form);
        }
        if (c < 5) {
            Press(*Interrogation, Key::Tab);
        }
    }
}
