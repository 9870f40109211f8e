// What a user does to the windows, on Qt: QTest's clicks and keys, and clicks given to the window
// as the window system gives them where Qt itself must tell a double-click.
#include "tests/support/UserActions.h"

#include "vcl/Control.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

/// `text` as Qt holds it, in the units the backend hands the window system.
QString QtText(const Text& text) {
    // The backend's UTF-16 units become the QString as they are, surrogate pairs included.
    return QString::fromStdU16String(driverseam::WindowSystemText(text));
}

/// A press and a release of the left button at `global`, given to `target`'s window as the
/// window system gives them, so that Qt itself decides whether they end a double-click.
void ClickThroughWindowSystem(QWidget* target, const QPoint& global, int timestamp) {
    // The events go to the top-level QWindow, with the local point taken from the global one.
    QWindow* window = target->window()->windowHandle();
    const QPointF local = window->mapFromGlobal(QPointF(global));
    // The press and the release carry the same timestamp; Qt pairs a press with the previous one
    // by time and place to make the double-click.
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
    // The events are handled before returning, so the next click finds this one already delivered.
    QCoreApplication::processEvents();
}

/// Two clicks at `global` in quick succession, the first to `first`'s window, the second to
/// `second`'s.
void DoubleClickOnScreen(const QPoint& global, QWidget* first, QWidget* second) {
    // Clear of every click before, as QTest keeps its own clicks apart.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    ClickThroughWindowSystem(first, global, QTest::lastMouseTimestamp);
    // One millisecond later, well inside the interval, so Qt pairs the two presses. For example,
    // with the last stamp at 1000 and an interval of 400, the clicks go at 1400 and 1401 and the
    // stamp ends at 1801.
    QTest::lastMouseTimestamp += 1;
    ClickThroughWindowSystem(second, global, QTest::lastMouseTimestamp);
    // The stamp is pushed past the interval again, so that a later QTest click is not taken as a
    // third click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// Both clicks go to `widget`, at `at` in its own coordinates.
void DoubleClick(QWidget* widget, const QPoint& at) {
    DoubleClickOnScreen(widget->mapToGlobal(at), widget, widget);
}

QWidget* Focused(const TForm& form) {
    QWidget* focused = driverseam::FormFocus(form);
    // The test fails but goes on, so each caller checks for null.
    if (focused == nullptr) {
        ADD_FAILURE() << "nothing has the focus in " << form.Caption();
    }
    return focused;
}

void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Printable ASCII goes as QTest's own key; any other unit, control characters and Latin-1
        // letters such as "é" included, is sent as the text of a Key_unknown event.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
            continue;
        }
        // QTest's keys stop at Latin-1; a surrogate pair is one character, sent as one key.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // Skips the low surrogate of a pair; the loop's ++i adds the other one.
        i += length - 1;
    }
}

QTableView* ViewOf(const TStringGrid& grid) {
    return static_cast<QTableView*>(grid.Widget());
}

}  // namespace

// The click lands at the centre of the widget's rect, in its own coordinates.
void ClickOn(const TControl& control) {
    QWidget* widget = control.Widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ClickAt(const TForm& form, int x, int y) {
    QWidget* window = form.Widget();
    const QPoint at(x, y);
    // childAt finds only visible children, so the click goes to whatever shows at that point, or
    // else to the form itself.
    QWidget* target = window->childAt(at);
    if (target == nullptr) {
        target = window;
    }
    // The point is mapped from the form's coordinates into the target's.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void ClickCloseBox(const TForm& form) {
    form.Widget()->close();
}

void Minimise(const TForm& form) {
    // The minimised flag is added to the states the window already has, and the events are handled
    // so the new state holds before returning.
    form.Widget()->setWindowState(form.Widget()->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
}

void DoubleClickAt(const TControl& control, int x, int y) {
    DoubleClick(control.Widget(), QPoint(x, y));
}

void DoubleClickCell(const TStringGrid& grid, int col, int row) {
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    // CellRect's right and bottom lie just past the cell, hence the -1. For example, left 0 and
    // right 64 make a QRect from 0 to 63, whose centre is 31.
    DoubleClick(
        grid.Widget(),
        QRect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1)).center());
}

void DragAcrossCells(const TStringGrid& grid, int fromCol, int fromRow, int toCol, int toRow) {
    // The mouse events go to the viewport, where the view takes them; the cell centres are mapped
    // from the grid widget's coordinates into the viewport's.
    QWidget* viewport = ViewOf(grid)->viewport();
    const auto middle = [&](int col, int row) {
        const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
        return viewport->mapFrom(
            grid.Widget(),
            QRect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1)).center());
    };
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, middle(fromCol, fromRow));
    QTest::mouseMove(viewport, middle(toCol, toRow));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, middle(toCol, toRow));
}

void DoubleClickScrollBar(const TStringGrid& grid) {
    QScrollBar* bar = ViewOf(grid)->verticalScrollBar();
    // The bar's centre, in the bar's own coordinates.
    DoubleClick(bar, bar->rect().center());
}

void DoubleClickThrough(const TControl& first, const TForm& second) {
    QWidget* widget = first.Widget();
    // Both clicks use the same screen point; `second` gets the second one only because it now
    // stands under the pointer.
    DoubleClickOnScreen(widget->mapToGlobal(widget->rect().center()), widget, second.Widget());
}

namespace {

/// Each key as QTest sends it: Qt's key and the modifiers held.
struct KeyStroke {
    Key key;
    Qt::Key qtKey;
    Qt::KeyboardModifiers modifiers;
};

// One row per Key, searched in order by Press. Shift+Tab goes as Key_Backtab with Shift, and
// KeypadEnter as Key_Enter with the keypad modifier, whereas Enter is Key_Return.
const KeyStroke KeyStrokes[] = {
    {Key::Tab, Qt::Key_Tab, Qt::NoModifier},
    {Key::ShiftTab, Qt::Key_Backtab, Qt::ShiftModifier},
    {Key::Enter, Qt::Key_Return, Qt::NoModifier},
    {Key::KeypadEnter, Qt::Key_Enter, Qt::KeypadModifier},
    {Key::Escape, Qt::Key_Escape, Qt::NoModifier},
    {Key::Space, Qt::Key_Space, Qt::NoModifier},
    {Key::Backspace, Qt::Key_Backspace, Qt::NoModifier},
    {Key::F2, Qt::Key_F2, Qt::NoModifier},
    {Key::SelectAll, Qt::Key_A, Qt::ControlModifier},
    {Key::Up, Qt::Key_Up, Qt::NoModifier},
    {Key::Down, Qt::Key_Down, Qt::NoModifier},
    {Key::Left, Qt::Key_Left, Qt::NoModifier},
    {Key::Right, Qt::Key_Right, Qt::NoModifier},
    {Key::PageUp, Qt::Key_PageUp, Qt::NoModifier},
    {Key::PageDown, Qt::Key_PageDown, Qt::NoModifier},
    {Key::Home, Qt::Key_Home, Qt::NoModifier},
    {Key::End, Qt::Key_End, Qt::NoModifier},
    {Key::ShiftUp, Qt::Key_Up, Qt::ShiftModifier},
    {Key::ShiftDown, Qt::Key_Down, Qt::ShiftModifier},
    {Key::ShiftLeft, Qt::Key_Left, Qt::ShiftModifier},
    {Key::ShiftRight, Qt::Key_Right, Qt::ShiftModifier},
    {Key::ShiftPageUp, Qt::Key_PageUp, Qt::ShiftModifier},
    {Key::ShiftPageDown, Qt::Key_PageDown, Qt::ShiftModifier},
    {Key::ShiftHome, Qt::Key_Home, Qt::ShiftModifier},
    {Key::ShiftEnd, Qt::Key_End, Qt::ShiftModifier},
};

}  // namespace

void Press(const TForm& form, Key key) {
    QWidget* focused = Focused(form);
    if (focused == nullptr) {
        return;
    }
    for (const KeyStroke& stroke : KeyStrokes) {
        if (stroke.key == key) {
            QTest::keyClick(focused, stroke.qtKey, stroke.modifiers);
            return;
        }
    }
    // A Key with no row in KeyStrokes fails the test, and nothing is pressed.
    ADD_FAILURE() << "no key stroke for key " << static_cast<int>(key);
}

void Type(const TForm& form, const Text& text) {
    if (QWidget* focused = Focused(form)) {
        TypeText(focused, QtText(text));
    }
}

void TypeIntoCell(const TStringGrid& grid, int col, int row, const Text& text) {
    QWidget* editor = driverseam::CellEditor(grid, col, row);
    // ASSERT_NE returns from this function on failure, so nothing is typed.
    ASSERT_NE(editor, nullptr) << "cell (" << col << ", " << row << ") takes no typing";
    TypeText(editor, QtText(text));
}

void Paste(const TForm& form, const Text& text) {
    if (QWidget* focused = Focused(form)) {
        // The clipboard is set before Ctrl+V, and the text stays there after the paste.
        QGuiApplication::clipboard()->setText(QtText(text));
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    }
}

void Wheel(const TStringGrid& grid, int notches) {
    QWidget* viewport = ViewOf(grid)->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // A single event carries 120 units per notch, Qt's measure of one notch; 3 notches give an
    // angle delta of 360 upward, and -2 give -240 downward.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent hands the event to the viewport at once, without the event queue.
    QApplication::sendEvent(viewport, &event);
}

void ScrollToEnd(const TRichEdit& box) {
    QScrollBar* bar = static_cast<QTextEdit*>(box.Widget())->verticalScrollBar();
    // The scroll bar is set to its maximum directly, as a drag to its bottom leaves it.
    bar->setValue(bar->maximum());
}
