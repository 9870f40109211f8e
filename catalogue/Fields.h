// Splitting colon-separated catalogue records into their fields.
#pragma once

#include "text/Text.h"

#include <vector>

/// The characters before the first colon; the whole text when it holds none.
/// FirstField("aller:go:went::gone::1") gives "aller".
Text FirstField(const Text& text);

/// What follows `field` and the colon after it; empty when `field` was the last field.
/// Remainder("aller:go:went::gone::1", "aller") gives "go:went::gone::1".
Text Remainder(const Text& text, const Text& field);

/// True exactly when the text holds six colons: the shape of a verb record.
bool CheckRecord(const Text& text);

/// The first `count` fields, taken one after the other with FirstField and Remainder; fields past
/// the end of the text come out empty. "oser:dare:dared:dare:::3" in 7 fields gives
/// "oser", "dare", "dared", "dare", "", "", "3".
std::vector<Text> SplitFields(const Text& text, int count);
