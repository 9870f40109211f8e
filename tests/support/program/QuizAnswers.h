// A quiz as a learner takes it: started from the main menu, and the verb it asks answered in the
// quiz window's cells.
#pragma once

#include <string>

class ModalDriver;

/// Clicks QUIZZ and, in the parameters dialog that `driver` answers, asks for `count` verbs.
void StartQuiz(ModalDriver& driver, const std::string& count);

/// The asked verb's French meaning, which its question row shows.
std::string AskedMeaning();

/// Types the asked verb's forms in its cells, Tab between them (after the last one, Tab would
/// lead to FERMER); a wrong answer has a wrong infinitive. A form the verb lacks keeps its " N/A".
void TypeAskedForms(bool right = true);
