// What every control of a form shares: its place, its visibility, its font, its tab stop and what
// assistive technology says of it.
#include "vcl/Control.h"

#include "vcl/qt/QtText.h"

#include <QWidget>

TControl::TControl(QWidget* widget, int left, int top, int width, int height) : widget(widget) {
    // Geometry is in the coordinates of the widget's parent, the owner form's widget that each
    // control's constructor gives it.
    widget->setGeometry(left, top, width, height);
}

int TControl::Left() const {
    return widget->x();
}
int TControl::Top() const {
    return widget->y();
}
int TControl::Width() const {
    return widget->width();
}
int TControl::Height() const {
    return widget->height();
}
void TControl::SetWidth(int width) {
    // Only the width changes; the height stays as it is.
    widget->resize(width, widget->height());
}

void TControl::SetVisible(bool newVisible) {
    visible = newVisible;
    // The requested visibility is kept on the control as well as applied to the widget.
    widget->setVisible(newVisible);
}

void TControl::SetFont(bool bold, int pixelHeight) {
    // Starting from the widget's font keeps its family; only the weight and pixel height change.
    QFont font = widget->font();
    font.setBold(bold);
    font.setPixelSize(pixelHeight);
    widget->setFont(font);
}

void TControl::SetTabStop(bool tabStop) {
    // Without a tab stop the control still takes focus on a click, but lacks TabFocus, so the
    // form's IsTabStop treats it as unmarked.
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::SetFocus() {
    widget->setFocus();
}

void TControl::SetHint(const Text& hint, bool showHint) {
    // A hidden hint clears both the tooltip and the accessible description, which share one text.
    const QString shown = showHint ? ToQString(hint) : QString();
    widget->setToolTip(shown);
    widget->setAccessibleDescription(shown);
}

void TControl::SetAccessibleName(const Text& name) {
    widget->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const Text& description) {
    // This and SetHint write the same description, so whichever runs last wins.
    widget->setAccessibleDescription(ToQString(description));
}
