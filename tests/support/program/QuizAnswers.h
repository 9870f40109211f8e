// What a learner answers to the verb the quiz asks, typed in the quiz window's cells.
#pragma once

#include <string>

/// The asked verb's French meaning, which its question row shows.
std::string AskedMeaning();

/// Types the asked verb's forms in its cells, Tab between them (after the last one, Tab would
/// lead to FERMER); a wrong answer has a wrong infinitive. A form the verb lacks keeps its " N/A".
void TypeAskedForms(bool right = true);
