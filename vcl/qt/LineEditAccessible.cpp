// A one-line text box as assistive technology reads it: Qt's widget reading for its name, state
// and actions, and a text of our own over the box.
#include "vcl/qt/LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return Shown();
        }
        QString text = QAccessibleWidget::text(type);
        if (text.isEmpty() && type == QAccessible::Description) {
            text = Edit()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value && !Edit()->isReadOnly()) {
            Edit()->setText(text);
        } else {
            QAccessibleWidget::setText(type, text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }

    /// A box's text has one font and colour throughout: one run, whatever the offset.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The text around a place, by unit: characters as Qt reads them; words, sentences and lines
    // here, since Qt's own reading of a word or a sentence never returns at the text's end or on
    // a text that opens with a space (" N/A"), and a screen reader asks there.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                         int* endOffset) const override {
        if (unit == QAccessible::CharBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, unit, startOffset, endOffset);
        }
        const TextPiece piece = PieceAt(offset, unit);
        return Told(piece, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                             int* endOffset) const override {
        if (unit == QAccessible::CharBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, unit, startOffset, endOffset);
        }
        const TextPiece at = PieceAt(offset, unit);
        return Told(at.start > 0 ? PieceAt(at.start - 1, unit) : TextPiece{0, 0}, startOffset,
                    endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                            int* endOffset) const override {
        if (unit == QAccessible::CharBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, unit, startOffset, endOffset);
        }
        const TextPiece at = PieceAt(offset, unit);
        const int count = characterCount();
        return Told(at.end < count ? PieceAt(at.end, unit) : TextPiece{count, count}, startOffset,
                    endOffset);
    }

    // The caret and the selection.
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            Edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Edit()->deselect();
        }
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    // Where the characters stand, on screen.
    QRect characterRect(int offset) const override {
        const QString shown = Edit()->displayText();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect area = TextArea();
        const int left = area.left() + Indent(area) + metrics.horizontalAdvance(shown.left(offset));
        const QRect character(left, area.top(), metrics.horizontalAdvance(shown.at(offset)),
                              area.height());
        return QRect(Edit()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

    // Editing.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!Edit()->isReadOnly()) {
            Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
        }
    }

private:
    struct TextPiece {
        int start = 0;
        int end = 0;
    };

    /// The word (from its first letter to the next word's) or the line holding `offset`; a
    /// one-line box's sentence is its line.
    TextPiece PieceAt(int offset, QAccessible::TextBoundaryType unit) const {
        const QString shown = Shown();
        const int count = static_cast<int>(shown.size());
        if (unit != QAccessible::WordBoundary) {
            return {0, count};
        }
        const auto wordStarts = [&shown](int at) {
            return !shown[at].isSpace() && (at == 0 || shown[at - 1].isSpace());
        };
        int start = std::clamp(offset, 0, count);
        while (start > 0 && (start == count || !wordStarts(start))) {
            --start;
        }
        int end = start + 1;
        while (end < count && !wordStarts(end)) {
            ++end;
        }
        return {start, std::min(end, count)};
    }

    QString Told(const TextPiece& piece, int* startOffset, int* endOffset) const {
        *startOffset = piece.start;
        *endOffset = piece.end;
        return text(piece.start, piece.end);
    }

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    /// The text as the box shows it; a hidden password's characters stay hidden.
    QString Shown() const {
        return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText();
    }

    /// The rectangle the text is drawn in, within the box. The program's boxes are wide enough for
    /// their texts, which never scroll sideways.
    QRect TextArea() const {
        QStyleOptionFrame option;
        option.initFrom(Edit());
        option.lineWidth = Edit()->hasFrame() ? Edit()->style()->pixelMetric(
                                                    QStyle::PM_DefaultFrameWidth, &option, Edit())
                                              : 0;
        const QRect contents =
            Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
        return contents.marginsRemoved(Edit()->textMargins());
    }

    /// How far the text's start stands from the area's left edge, by the box's alignment.
    int Indent(const QRect& area) const {
        const int width = Edit()->fontMetrics().horizontalAdvance(Edit()->displayText());
        const Qt::Alignment alignment =
            QStyle::visualAlignment(Edit()->layoutDirection(), Edit()->alignment());
        if (alignment & Qt::AlignRight) {
            return std::max(0, area.width() - width);
        }
        if (alignment & Qt::AlignHCenter) {
            return std::max(0, (area.width() - width) / 2);
        }
        return 0;
    }
};

/// Has its box select its text, as Tab into it does, once Qt has told assistive technology of the
/// focus, which Qt tells after the box has handled its focus: on the next turn of the event loop,
/// or as a key comes first, so that typing still replaces the text.
class SelectedAfterTheFocus : public QObject {
public:
    explicit SelectedAfterTheFocus(QLineEdit& edit) : QObject(&edit), edit(edit) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
                    return false;
                }
                QFocusEvent focusWithoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(&edit, &focusWithoutSelecting);
                pending = !edit.hasSelectedText();
                QTimer::singleShot(0, this, [this] { SelectPending(); });
                return true;
            }
            case QEvent::KeyPress:
                SelectPending();
                return false;
            case QEvent::FocusOut:
            case QEvent::MouseButtonPress:
                pending = false;
                return false;
            default:
                return false;
        }
    }

private:
    void SelectPending() {
        if (pending) {
            pending = false;
            edit.selectAll();
        }
    }

    QLineEdit& edit;
    bool pending = false;
};

QAccessibleInterface* LineEditAccessibleFactory(const QString& /*className*/, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit != nullptr ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace

void MakeLineEditAccessible(QLineEdit& edit) {
    // Installing it again is nothing.
    QAccessible::installFactory(LineEditAccessibleFactory);
    edit.installEventFilter(new SelectedAfterTheFocus(edit));
}
