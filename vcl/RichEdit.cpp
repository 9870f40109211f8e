// What a rich-text box does alike on every backend: the selection that its formatting applies to.
#include "vcl/RichEdit.h"

void TRichEdit::SetLines(const TStringList& lines) {
    ShowLines(lines);
    selStart = 0;
    selLength = 0;
}

void TRichEdit::SetSelStart(int start) {
    selStart = start;
}

void TRichEdit::SetSelLength(int length) {
    selLength = length;
}

void TRichEdit::SetSelectionBold(bool bold) {
    // An empty selection has no characters to format.
    if (selLength <= 0) {
        return;
    }
    FormatBold(selStart, selLength, bold);
}
