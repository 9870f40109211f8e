// What a screen reader says of a checked answer.
#include "quiz/SpokenVerdict.h"

#include "vcl/Conversions.h"

#include <algorithm>
#include <string>

namespace {

Text WithoutSpaces(const Text& text) {
    Text kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != ' '; });
    return kept;
}

/// What a listener cannot hear between `typed` and the text that would have been right.
Text InaudibleDifference(const Text& typed, const Text& expected) {
    if (WithoutSpaces(typed) == WithoutSpaces(expected)) {
        return " : les espaces comptent";
    }
    if (UpperCase(typed) == UpperCase(expected)) {
        return " : les majuscules comptent";
    }
    return "";
}

/// "prétérit 1 : bet (et non xyz)."
Text WrongColumn(const Text& title, const Text& typed, const Text& form) {
    // Appended piece by piece: GCC 12 takes a chain of + for an overlapping copy (-Wrestrict).
    Text said = title;
    said.append(" : ").append(form.empty() ? Text("pas de forme") : form);
    if (!typed.empty()) {
        const Text& expected = form.empty() ? QuizEngine::NoForm : form;
        if (WithoutSpaces(typed).empty()) {
            said += " (et non des espaces)";
        } else {
            // " N/A" is said without its leading space, as the cell shows it.
            const Text shown = typed == QuizEngine::NoForm ? typed.substr(1) : typed;
            said.append(" (et non ").append(shown).append(InaudibleDifference(typed, expected));
            said.append(")");
        }
    }
    said.append(".");
    return said;
}

}  // namespace

Text SpokenVerdict(const QuizRow& titles, const QuizRow& typed, const QuizRow& answer,
                   const QuizColumns& wrong, int correct, int asked) {
    Text said = wrong.none() ? "CORRECT, " : "ERREUR, ";
    said.append(std::to_string(correct)).append(" sur ").append(std::to_string(asked));
    if (wrong.none()) {
        return said;
    }
    said.append(".");
    for (std::size_t column = 1; column < wrong.size(); ++column) {
        if (wrong[column]) {
            said.append(" ").append(WrongColumn(titles[column], typed[column], answer[column]));
        }
    }
    return said;
}
