// A rich-text box: its lines, a selection, and the bold attribute of the selection and defaults.
#include "vcl/RichEdit.h"

#include "vcl/Form.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/RoleColours.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QTextEdit* TextEdit(const TRichEdit& box) {
    return static_cast<QTextEdit*>(box.Widget());
}

}  // namespace

TRichEdit::TRichEdit(TForm& owner, int left, int top, int width, int height)
    : TControl(new QTextEdit(owner.Widget()), left, top, width, height) {
    QTextEdit* edit = TextEdit(*this);
    edit->setAcceptRichText(false);
    // The tooltip colours of the desktop's palette, so the box stays readable on dark themes.
    KeepRoleColours(
        edit, {{QPalette::Base, QPalette::ToolTipBase}, {QPalette::Text, QPalette::ToolTipText}});
}

void TRichEdit::ShowLines(const TStringList& lines) {
    QTextEdit* edit = TextEdit(*this);
    QStringList paragraphs;
    for (const Text& line : lines.Lines()) {
        paragraphs.append(ToQString(line));
    }
    // Replaced in one edit, the text is laid out once. setPlainText empties the box first, which
    // hides its scroll bar and shows it again: the box then lays the whole text out once more,
    // when it next shows.
    QTextDocument* document = edit->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);  // the previous text's history goes, as with setPlainText
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(paragraphs.join(QLatin1Char('\n')), QTextCharFormat());
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    // A new text shows from its top, as with setPlainText.
    edit->moveCursor(QTextCursor::Start);
    edit->verticalScrollBar()->setValue(0);
    edit->horizontalScrollBar()->setValue(0);
}

int TRichEdit::LineCount() const {
    return TextEdit(*this)->document()->blockCount();
}

Text TRichEdit::Line(int index) const {
    return FromQString(TextEdit(*this)->document()->findBlockByNumber(index).text());
}

int TRichEdit::LineLength(int index) const {
    return static_cast<int>(TextEdit(*this)->document()->findBlockByNumber(index).text().size());
}

int TRichEdit::LineIndex(int index) const {
    const QTextBlock block = TextEdit(*this)->document()->findBlockByNumber(index);
    return block.isValid() ? block.position() : -1;
}

void TRichEdit::FormatBold(int start, int length, bool bold) {
    QTextCursor cursor(TextEdit(*this)->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.mergeCharFormat(format);
}

void TRichEdit::SetDefaultBold(bool bold) {
    QFont font = TextEdit(*this)->document()->defaultFont();
    // A new default font lays the whole text out again, even when it is the same font.
    if (font.bold() == bold) {
        return;
    }
    font.setBold(bold);
    TextEdit(*this)->document()->setDefaultFont(font);
}

bool TRichEdit::LineIsBold(int index) const {
    const QTextBlock block = TextEdit(*this)->document()->findBlockByNumber(index);
    if (!block.isValid() || block.text().isEmpty()) {
        return false;
    }
    const bool defaultBold = TextEdit(*this)->document()->defaultFont().bold();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        const bool bold = format.hasProperty(QTextFormat::FontWeight)
                              ? format.fontWeight() >= QFont::Bold
                              : defaultBold;
        if (!bold) {
            return false;
        }
    }
    return true;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    QTextEdit* edit = TextEdit(*this);
    edit->setReadOnly(readOnly);
    // Read-only, the box keeps a caret that the arrow keys move, so that a screen reader reads
    // it line by line; Qt's read-only box has none, and Down says nothing.
    if (readOnly) {
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}
bool TRichEdit::ReadOnly() const {
    return TextEdit(*this)->isReadOnly();
}
