// What a user does to a window, and where Tab takes them, for the graphical tests.
#include "tests/support/UserActions.h"

#include <QTest>
#include <QWidget>

void ClickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QWidget* NextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    while (next != widget &&
           !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden())) {
        next = next->nextInFocusChain();
    }
    return next;
}
