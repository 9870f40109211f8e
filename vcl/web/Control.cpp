// What every control of a form shares, over its page element: its place in CSS pixels, its
// visibility, its font, its tab stop and what assistive technology says of it.
#include "vcl/Control.h"

#include "vcl/web/Element.h"
#include "vcl/web/FormWidget.h"

#include <string>

TControl::TControl(NativeWindow element, int left, int top, int width, int height)
    : widget(element) {
    widget->Place(left, top, width, height);
}

int TControl::Left() const {
    return widget->Placed().left;
}
int TControl::Top() const {
    return widget->Placed().top;
}
int TControl::Width() const {
    return widget->Placed().width;
}
int TControl::Height() const {
    return widget->Placed().height;
}
void TControl::SetWidth(int width) {
    widget->SetWidth(width);
}

void TControl::SetVisible(bool newVisible) {
    visible = newVisible;
    // Only a control that hides can lose the focus: the page's focus is read only then.
    webbackend::FormWidget* form = widget->Form();
    bool hadFocus = false;
    if (!newVisible && form != nullptr) {
        for (const webbackend::Element* element = form->Focused(); element != nullptr;
             element = element->Parent()) {
            hadFocus = hadFocus || element == widget;
        }
    }
    widget->SetShown(newVisible);
    // The browser leaves the focus nowhere when its element hides; the form's next control takes
    // it.
    if (hadFocus) {
        form->MoveFocus(widget, true);
    }
}

void TControl::SetFont(bool bold, int pixelHeight) {
    widget->boldFont = bold;
    widget->fontPixels = pixelHeight;
    widget->SetStyle("font-weight", bold ? "bold" : "normal");
    widget->SetStyle("font-size", std::to_string(pixelHeight) + "px");
}

void TControl::SetTabStop(bool tabStop) {
    widget->tabStop = tabStop;
}

void TControl::SetFocus() {
    widget->Focus();
}

void TControl::SetHint(const Text& hint, bool showHint) {
    const Text shown = showHint ? hint : Text();
    if (shown.empty()) {
        widget->RemoveAttribute("title");
    } else {
        widget->SetAttribute("title", shown);
    }
    SetAccessibleDescription(shown);
}

void TControl::SetAccessibleName(const Text& name) {
    widget->SetAttribute("aria-label", name);
}

void TControl::SetAccessibleDescription(const Text& description) {
    if (description.empty()) {
        widget->RemoveAttribute("aria-description");
    } else {
        widget->SetAttribute("aria-description", description);
    }
}
