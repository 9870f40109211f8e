// What a rich-text box shows, line by line, for the graphical tests.
#pragma once

#include <string>
#include <vector>

class TRichEdit;

/// The lines `box` shows, in order.
std::vector<std::string> ShownLines(const TRichEdit& box);
