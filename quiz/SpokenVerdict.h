// What a screen reader says of a checked answer: the verdict, the score and, after a mistake,
// each wrong column with its right form.
#pragma once

#include "quiz/QuizEngine.h"
#include "text/Text.h"

/// "CORRECT, 1 sur 1" after a right answer. After a wrong one, "ERREUR, 1 sur 2." then each wrong
/// column in the record's order, named by its title, with its right form and what was typed:
/// "ERREUR, 1 sur 2. prétérit 1 : bet (et non xyz). part. passé 1 : bet." A cell left empty adds
/// nothing to the form, a form the verb lacks is "pas de forme", and a text that differs only by
/// its spaces or its capitals, which a listener cannot hear, says so: "prétérit 1 : went (et non
/// Went : les majuscules comptent)."
Text SpokenVerdict(const QuizRow& titles, const QuizRow& typed, const QuizRow& answer,
                   const QuizColumns& wrong, int correct, int asked);
