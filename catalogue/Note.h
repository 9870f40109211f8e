// A verb's note as the lines the course table shows: its title, then one paragraph per field.
#pragma once

#include "text/Text.h"

#include <vector>

/// `title`, then the note's paragraphs: the label (the first field) is dropped, and each next
/// field comes after an empty line, up to and with the first empty field, which ends the note.
/// "aller:He went to bed around 9 PM." gives `title`, "", "He went to bed around 9 PM.", "", "";
/// "défaire:unmake:unmade::unmade:" gives `title`, "", "unmake", "", "unmade", "", "".
std::vector<Text> LinesOfNote(const Text& title, const Text& note);
