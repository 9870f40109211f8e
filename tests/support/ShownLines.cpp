// What a rich-text box shows, line by line, for the graphical tests.
#include "tests/support/ShownLines.h"

#include "vcl/RichEdit.h"

std::vector<std::string> ShownLines(const TRichEdit& box) {
    std::vector<std::string> lines;
    for (int i = 0; i < box.LineCount(); ++i) {
        lines.push_back(box.Line(i));
    }
    return lines;
}
