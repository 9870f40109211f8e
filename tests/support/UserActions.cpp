// What a user does to a window, and where Tab takes them, for the graphical tests.
#include "tests/support/UserActions.h"

#include "vcl/StringGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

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

}  // namespace

void ClickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ClickAt(QWidget* window, const QPoint& at) {
    QWidget* target = window->childAt(at);
    if (target == nullptr) {
        target = window;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void DoubleClick(QWidget* widget, const QPoint& pos) {
    DoubleClickOnScreen(widget->mapToGlobal(pos), widget, widget);
}

void DoubleClickOnScreen(const QPoint& global, QWidget* first, QWidget* second) {
    // Clear of every click before, as QTest keeps its own clicks apart.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    ClickThroughWindowSystem(first, global, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += 1;
    ClickThroughWindowSystem(second, global, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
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

void Wheel(const TStringGrid& grid, int notches) {
    QWidget* viewport = static_cast<QAbstractScrollArea*>(grid.Widget())->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

void Paste(QWidget* widget, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

QWidget* NextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    while (next != widget &&
           !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden())) {
        next = next->nextInFocusChain();
    }
    return next;
}
