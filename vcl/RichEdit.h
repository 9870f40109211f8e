// A rich-text box: its lines, a selection, and the bold attribute of the selection and defaults.
#pragma once

#include "vcl/Control.h"
#include "vcl/StringList.h"

class TRichEdit : public TControl {
public:
    TRichEdit(TForm& owner, int left, int top, int width, int height);

    /// Replaces the content: one paragraph per line, in order.
    void SetLines(const TStringList& lines);
    int LineCount() const;
    Text Line(int index) const;
    /// The number of characters of line `index`.
    int LineLength(int index) const;
    /// The character index where line `index` begins.
    int LineIndex(int index) const;

    void SetSelStart(int start);
    void SetSelLength(int length);
    /// Adds bold to, or removes it from, the selected characters.
    void SetSelectionBold(bool bold);
    /// Bold in the attributes of text that has none of its own.
    void SetDefaultBold(bool bold);
    /// Whether every character of line `index` is bold (false for an empty line).
    bool LineIsBold(int index) const;

    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

private:
    /// The backend's part: the box shows `lines`, from its top.
    void ShowLines(const TStringList& lines);
    /// The backend's part: adds bold to, or removes it from, `length` characters from `start`.
    void FormatBold(int start, int length, bool bold);

    int selStart = 0;
    int selLength = 0;
};
