// What a user does to the windows, on Qt: QTest's clicks and keys, and clicks given to the window
// as the window system gives them where Qt itself must tell a double-click.
#include "tests/support/UserActions.h"

#include "vcl/Control.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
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

QString ToQString(const Text& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A press and a release of the left button at `global`, given to `target`'s window as the
/// window system gives them, so that Qt itself decides whether they end a double-click.
void ClickThroughWindowSystem(QWidget* target, const QPoint& global, int timestamp) {
    QWindow* window = target->window()->windowHandle();
    const QPointF local = window->mapFromGlobal(QPointF(global));
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
    QCoreApplication::processEvents();
}

/// Two clicks at `global` in quick succession, the first to `first`'s window, the second to
/// `second`'s.
void DoubleClickOnScreen(const QPoint& global, QWidget* first, QWidget* second) {
    // Clear of every click before, as QTest keeps its own clicks apart.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    ClickThroughWindowSystem(first, global, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += 1;
    ClickThroughWindowSystem(second, global, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void DoubleClick(QWidget* widget, const QPoint& at) {
    DoubleClickOnScreen(widget->mapToGlobal(at), widget, widget);
}

QWidget* Focused(const TForm& form) {
    QWidget* focused = form.Widget()->focusWidget();
    if (focused == nullptr) {
        ADD_FAILURE() << "nothing has the focus in " << form.Caption();
    }
    return focused;
}

void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
            continue;
        }
        // QTest's keys stop at Latin-1; a surrogate pair is one character, sent as one key.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

QTableView* ViewOf(const TStringGrid& grid) {
    return static_cast<QTableView*>(grid.Widget());
}

/// The title row, when the grid has one, is the view's header; the view's rows follow it.
int ViewRow(const QTableView* view, int row) {
    return row - (view->horizontalHeader()->isVisible() ? 1 : 0);
}

}  // namespace

void ClickOn(const TControl& control) {
    QWidget* widget = control.Widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ClickAt(const TForm& form, int x, int y) {
    QWidget* window = form.Widget();
    const QPoint at(x, y);
    QWidget* target = window->childAt(at);
    if (target == nullptr) {
        target = window;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void ClickCloseBox(const TForm& form) {
    form.Widget()->close();
}

void Minimise(const TForm& form) {
    form.Widget()->setWindowState(form.Widget()->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
}

void DoubleClickAt(const TControl& control, int x, int y) {
    DoubleClick(control.Widget(), QPoint(x, y));
}

void DoubleClickCell(const TStringGrid& grid, int col, int row) {
    QTableView* view = ViewOf(grid);
    const int viewRow = ViewRow(view, row);
    if (viewRow < 0) {
        QHeaderView* header = view->horizontalHeader();
        const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
        DoubleClick(header->viewport(), QPoint(x, header->height() / 2));
        return;
    }
    const QRect cell = view->visualRect(view->model()->index(viewRow, col));
    DoubleClick(view->viewport(), cell.center());
}

void DoubleClickScrollBar(const TStringGrid& grid) {
    QScrollBar* bar = ViewOf(grid)->verticalScrollBar();
    DoubleClick(bar, bar->rect().center());
}

void DoubleClickThrough(const TControl& first, const TForm& second) {
    QWidget* widget = first.Widget();
    DoubleClickOnScreen(widget->mapToGlobal(widget->rect().center()), widget, second.Widget());
}

void Press(const TForm& form, Key key) {
    QWidget* focused = Focused(form);
    if (focused == nullptr) {
        return;
    }
    switch (key) {
        case Key::Tab:
            QTest::keyClick(focused, Qt::Key_Tab);
            break;
        case Key::ShiftTab:
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Key::Enter:
            QTest::keyClick(focused, Qt::Key_Return);
            break;
        case Key::KeypadEnter:
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Key::Escape:
            QTest::keyClick(focused, Qt::Key_Escape);
            break;
        case Key::Space:
            QTest::keyClick(focused, Qt::Key_Space);
            break;
        case Key::Backspace:
            QTest::keyClick(focused, Qt::Key_Backspace);
            break;
        case Key::F2:
            QTest::keyClick(focused, Qt::Key_F2);
            break;
        case Key::SelectAll:
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
            break;
    }
}

void Type(const TForm& form, const Text& text) {
    if (QWidget* focused = Focused(form)) {
        TypeText(focused, ToQString(text));
    }
}

void TypeIntoCell(const TStringGrid& grid, int col, int row, const Text& text) {
    QTableView* view = ViewOf(grid);
    QWidget* editor = view->indexWidget(view->model()->index(ViewRow(view, row), col));
    ASSERT_NE(editor, nullptr) << "cell (" << col << ", " << row << ") takes no typing";
    TypeText(editor, ToQString(text));
}

void Paste(const TForm& form, const Text& text) {
    if (QWidget* focused = Focused(form)) {
        QGuiApplication::clipboard()->setText(ToQString(text));
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    }
}

void Wheel(const TStringGrid& grid, int notches) {
    QWidget* viewport = ViewOf(grid)->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

void ScrollToEnd(const TRichEdit& box) {
    QScrollBar* bar = static_cast<QTextEdit*>(box.Widget())->verticalScrollBar();
    bar->setValue(bar->maximum());
}
