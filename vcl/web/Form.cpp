// A window described by its form, in the page: an element at its stated size with a title bar
// (caption, close box), centred in the viewport, shown or modal, its role told to assistive
// technology through the page's own semantics.
#include "vcl/Form.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Control.h"
#include "vcl/FormRules.h"
#include "vcl/web/EventQueue.h"
#include "vcl/web/FormWidget.h"

#include <emscripten/val.h>

#include <algorithm>
#include <string>

using emscripten::val;

namespace webbackend {

namespace {

/// The title bar and the frame around the client area, which together make the stated size.
constexpr int Border = TForm::FrameWidth / 2;
// The stated height holds the title bar plus a Border above and below, and the stated width holds
// a Border on each side. For example, a frame width of 16 and frame height of 40 give a Border of
// 8 and a title bar of 24.
constexpr int TitleBarHeight = TForm::FrameHeight - TForm::FrameWidth;

// A stack of the modal forms, innermost last; a form may be removed from anywhere in it.
std::vector<FormWidget*> modalForms;
/// Every form, in the order it was made.
std::vector<FormWidget*> allForms;

/// Only the innermost modal form, if any, takes input; the rest of the page is inert.
void UpdateInert() {
    // Only forms already in the page are found here, so a form attached later gets its inert flag
    // when Attach calls this again.
    const val forms =
        val::global("document").call<val>("querySelectorAll", std::string(".vcl-form"));
    const FormWidget* innermost = modalForms.empty() ? nullptr : modalForms.back();
    const int count = forms["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        val form = forms[i];
        // With no modal form, every form's inert flag is cleared.
        form.set("inert", innermost != nullptr && Element::Around(form) != innermost);
    }
}

// Gives formrules::EnterButton what it judges a button by, so Enter can pick among the form's
// elements.
formrules::ButtonLook LookOf(Element* element) {
    return {.pushButton = element->kind == ElementKind::PushButton,
            .usable = element->ShownInForm(),
            .isDefault = element->isDefault};
}

bool Usable(const Element* element) {
    return element != nullptr && element->ShownInForm();
}

}  // namespace

// The form's own node has no parent, so it stays out of the page until Attach puts it there; its
// title bar, caption, close box and client are built as its children.
FormWidget::FormWidget(TForm& owner, int width, int height, const Text& caption)
    : Element("section", nullptr, "vcl-form"),
      form(owner),
      statedWidth(width),
      statedHeight(height),
      titleBar("div", this, "vcl-titlebar"),
      captionText("span", &titleBar, "vcl-caption"),
      closeBox("button", &titleBar, "vcl-close"),
      client("div", this, "vcl-client") {
    // Form() climbs to the root and returns its ownForm, so this is what lets every element of the
    // form find it.
    ownForm = this;
    // The form's id keeps the caption id unique in the page, so the aria-labelledby link names
    // this form only.
    const std::string captionId = "vcl-caption-" + std::to_string(Id());
    captionText.SetAttribute("id", captionId);
    SetAttribute("aria-labelledby", captionId);
    SetAttribute("data-vcl-form", std::to_string(Id()));
    // The close box is the mouse's: the keyboard and a screen reader have each window's own
    // button that closes it (FERMER, ANNULER, OK, QUITTER), and Escape, and are not told of a
    // second "Fermer".
    closeBox.SetAttribute("tabindex", "-1");
    closeBox.SetAttribute("aria-hidden", "true");
    closeBox.SetAttribute("title", "Fermer");
    closeBox.SetAttribute("type", "button");
    // Goes through TForm::Close, so a click on the box hides the form and notifies it, the same as
    // the form's own closing.
    closeBox.OnEvent = [this](const PageEvent& event) {
        if (event.type != "click") {
            return false;
        }
        form.Close();
        return true;
    };
    // A keydown that no control took climbs up to here, and the form then handles its keys.
    OnEvent = [this](const PageEvent& event) { return event.type == "keydown" && TakeKey(event); };
    SetCaption(caption);
    SetStatedSize(width, height);
    // The form is hidden until Show is called. Its place in allForms fixes where Attach puts it
    // among the others.
    SetShown(false);
    allForms.push_back(this);
}

FormWidget::~FormWidget() {
    // Both lists are cleared of this form so that Attach, UpdateInert and ModalForms never reach a
    // destroyed form.
    modalForms.erase(std::remove(modalForms.begin(), modalForms.end(), this), modalForms.end());
    allForms.erase(std::remove(allForms.begin(), allForms.end(), this), allForms.end());
}

// Safe to call more than once. The page's forms keep the order in which they were made: for forms
// A, B and C, if C is already attached, A goes before C, and B later goes between them. When no
// later form is attached, insertBefore with null appends.
void FormWidget::Attach() {
    if (attached) {
        return;
    }
    attached = true;
    val desktop = val::global("document").call<val>("getElementById", std::string("desktop"));
    // The forms made after it that are already in the page follow it.
    const auto next =
        std::find_if(std::find(allForms.begin(), allForms.end(), this) + 1, allForms.end(),
                     [](const FormWidget* form) { return form->attached; });
    desktop.call<void>("insertBefore", node, next != allForms.end() ? (*next)->node : val::null());
    // A form attached while a modal form is open must be made inert too.
    if (!modalForms.empty()) {
        UpdateInert();
    }
}

FormWidget* FormWidget::Of(const Element* element) {
    return element != nullptr ? element->Form() : nullptr;
}

void FormWidget::SetCaption(const Text& caption) {
    captionText.SetText(caption);
}

Text FormWidget::Caption() const {
    return captionText.GetText();
}

// The CSS variables pass the border and title bar sizes to the style sheet. The client area gets
// what the frame leaves: for example, 400×300 with a frame of 16×40 leaves 384×260.
void FormWidget::SetStatedSize(int width, int height) {
    statedWidth = width;
    statedHeight = height;
    SetStyle("width", std::to_string(width) + "px");
    SetStyle("height", std::to_string(height) + "px");
    SetStyle("--vcl-border", std::to_string(Border) + "px");
    SetStyle("--vcl-title-height", std::to_string(TitleBarHeight) + "px");
    client.SetStyle("width", std::to_string(width - TForm::FrameWidth) + "px");
    client.SetStyle("height", std::to_string(height - TForm::FrameHeight) + "px");
}

bool FormWidget::IsTabStop(const Element* element) const {
    return element != nullptr && element->tabStop && element->ShownInForm();
}

Element* FormWidget::FirstTabStop() const {
    const auto& order = form.tabOrder;
    const auto first =
        formrules::FirstTabStop(order.size(), [&](std::size_t i) { return IsTabStop(order[i]); });
    return first ? order[*first] : nullptr;
}

// Climbs through the parents, so a focus held inside a control, such as a node within a grid,
// finds that control's place in the tab order; gives nullopt when nothing in the chain is listed.
std::optional<std::size_t> FormWidget::TabIndex(const Element* inside) const {
    const auto& order = form.tabOrder;
    for (const Element* element = inside; element != nullptr; element = element->Parent()) {
        const auto found = std::find(order.begin(), order.end(), element);
        if (found != order.end()) {
            return static_cast<std::size_t>(found - order.begin());
        }
    }
    return std::nullopt;
}

// When no element can take the focus, it stays where it is. A line edit reached by Tab gets its
// whole text selected.
void FormWidget::MoveFocus(const Element* from, bool forward) {
    const auto& order = form.tabOrder;
    const auto next = formrules::NextTabStop(order.size(), TabIndex(from), forward,
                                             [&](std::size_t i) { return IsTabStop(order[i]); });
    if (!next) {
        return;
    }
    Element* target = order[*next];
    target->Focus();
    if (target->kind == ElementKind::LineEdit) {
        target->node.call<void>("select");
    }
}

// The active element comes first; the fallback lets a form that lost the page's focus still report
// its last focused control.
Element* FormWidget::Focused() const {
    Element* focused = Element::Around(val::global("document")["activeElement"]);
    if (focused != nullptr && focused->Form() == this) {
        return focused;
    }
    Element* last = Element::Around(node["vclLastFocus"]);
    return last != nullptr && last->Form() == this ? last : nullptr;
}

// Returns true whenever the focus is on a radio button, even with no other usable one to move to,
// so the arrow key is taken. It returns false only off radio buttons, which lets the key go on.
bool FormWidget::MoveAmongRadioButtons(const Element* focus, bool forward) {
    const auto& order = form.tabOrder;
    const auto start = TabIndex(focus);
    if (!start || order[*start]->kind != ElementKind::RadioButton) {
        return false;
    }
    const auto next = formrules::NextTabStop(order.size(), start, forward, [&](std::size_t i) {
        return start != i && order[i]->kind == ElementKind::RadioButton && Usable(order[i]);
    });
    if (next) {
        order[*next]->Focus();
        // What a click on it does: the page's focus is on its input.
        val::global("document")["activeElement"].set("checked", true);
    }
    return true;
}

// Tab, Enter and Escape are always taken, even when nothing follows; arrow keys are taken only
// among radio buttons, and every other key goes on.
bool FormWidget::TakeKey(const PageEvent& event) {
    Element* focus = Focused();
    if (event.key == "Tab") {
        MoveFocus(focus, !event.shift);
        return true;
    }
    if (event.key == "Enter") {
        // Every element the form owns is a candidate. EnterButton weighs the focused push button,
        // the form's Enter button and each one's look.
        std::vector<Element*> buttons;
        for (const auto& element : owned) {
            buttons.push_back(element.get());
        }
        // A typed null gives the conditional a single type, Element*.
        Element* const none = nullptr;
        if (Element* button = formrules::EnterButton(
                focus != nullptr && focus->kind == ElementKind::PushButton ? focus : none, buttons,
                form.enterButton, LookOf)) {
            Press(button);
        }
        return true;
    }
    if (event.key == "Escape") {
        // Escape does nothing while the cancel button is hidden or unset.
        if (Usable(form.cancelButton)) {
            Press(form.cancelButton);
        }
        return true;
    }
    if (event.key == "ArrowUp" || event.key == "ArrowLeft") {
        return MoveAmongRadioButtons(focus, false);
    }
    if (event.key == "ArrowDown" || event.key == "ArrowRight") {
        return MoveAmongRadioButtons(focus, true);
    }
    return false;
}

// Whether the form held the focus is read before hiding it, since hiding moves the page's focus
// away.
void FormWidget::Hide() {
    const bool hadFocus = node.call<bool>("contains", val::global("document")["activeElement"]);
    SetShown(false);
    // As a window system does, the window in front of the others that stay takes the focus.
    if (hadFocus) {
        if (FormWidget* next = FrontForm()) {
            next->Activate();
        }
    }
}

// Picks the shown, non-inert form with the highest inline z-index, an empty one counting as 0.
// Because the comparison is strict, a tie goes to the first form in the page; for z-indexes "",
// "3" and "3", the second form wins. Starting at -1 lets a form at 0 win.
FormWidget* FormWidget::FrontForm() {
    const val forms = val::global("document")
                          .call<val>("querySelectorAll", std::string(".vcl-form:not([hidden])"));
    FormWidget* front = nullptr;
    int frontOrder = -1;
    for (int i = 0; i < forms["length"].as<int>(); ++i) {
        const val form = forms[i];
        const Text zIndex = TextOf(form["style"]["zIndex"]);
        const int order = zIndex.empty() ? 0 : std::stoi(zIndex);
        if (!form["inert"].as<bool>() && order > frontOrder) {
            front = Of(Element::Around(form));
            frontOrder = order;
        }
    }
    return front;
}

// Brings the form forward, then gives back its last focus, or else its first tab stop, or else the
// form itself.
void FormWidget::Activate() {
    Raise();
    Element* focus = Focused();
    if (focus == nullptr) {
        focus = FirstTabStop();
    }
    if (focus != nullptr) {
        focus->Focus();
    } else {
        Focus();
    }
}

void FormWidget::PrepareElements() {
    for (const auto& element : owned) {
        element->Prepare();
    }
}

// Each form is attached before its elements make their parts, in the order the forms were made.
void FormWidget::PrepareAll() {
    for (std::size_t i = 0; i < allForms.size(); ++i) {
        allForms[i]->Attach();
        allForms[i]->PrepareElements();
    }
}

void FormWidget::Raise() {
    val::module_property("vclRaise")(node);
}

// A click made up in code, with every other field left at its default; whether the button took it
// is ignored.
void Press(Element* button) {
    if (button != nullptr && button->OnEvent) {
        PageEvent click;
        click.type = "click";
        button->OnEvent(click);
    }
}

const std::vector<FormWidget*>& ModalForms() {
    return modalForms;
}

// Once marked, only this form takes input, and every other attached form turns inert.
void EnterModal(FormWidget* form) {
    modalForms.push_back(form);
    form->SetAttribute("aria-modal", "true");
    UpdateInert();
}

void LeaveModal(FormWidget* form) {
    modalForms.erase(std::remove(modalForms.begin(), modalForms.end(), form), modalForms.end());
    form->RemoveAttribute("aria-modal");
    UpdateInert();
}

// The viewport's size, which the page knows without laying itself out.
int AvailableWidth() {
    return val::global("innerWidth").as<int>();
}

int AvailableHeight() {
    return val::global("innerHeight").as<int>();
}

}  // namespace webbackend

using webbackend::FormWidget;

// The TForm owns its widget and deletes it in its destructor.
TForm::TForm(int width, int height, const Text& caption)
    : widget(new FormWidget(*this, width, height, caption)) {}

TForm::~TForm() {
    delete widget;
}

Text TForm::Caption() const {
    return widget->Caption();
}
void TForm::SetCaption(const Text& caption) {
    widget->SetCaption(caption);
}

int TForm::Width() const {
    return widget->statedWidth;
}
int TForm::Height() const {
    return widget->statedHeight;
}
void TForm::SetWidth(int width) {
    widget->SetStatedSize(width, widget->statedHeight);
}

// Only the first Show places the form; later ones keep its position, even after the viewport
// changes.
void TForm::PlaceCentred() {
    if (placed) {
        return;
    }
    placed = true;
    const formrules::ScreenPoint origin = formrules::CentredOrigin(
        {0, 0, webbackend::AvailableWidth(), webbackend::AvailableHeight()}, widget->statedWidth,
        widget->statedHeight);
    widget->SetStyle("left", std::to_string(origin.x) + "px");
    widget->SetStyle("top", std::to_string(origin.y) + "px");
}

void TForm::FocusFirstTabStop() {
    webbackend::Element* first = widget->FirstTabStop();
    if (first != nullptr) {
        first->Focus();
    } else {
        widget->Focus();
    }
}

void TForm::Show() {
    // This is read before SetShown. Only an opening form is attached and prepared, before the
    // focus is chosen; a form already shown is only raised and given its focus back.
    const bool opening = !widget->Shown();
    if (opening) {
        widget->Attach();
        widget->PrepareElements();
    }
    PlaceCentred();
    widget->SetShown(true);
    widget->Raise();
    if (opening) {
        FocusFirstTabStop();
        // The focus scrolls the page to the control it lands on; a form larger than the viewport
        // opens at its top left corner, its title bar in sight, as on a small desktop screen.
        const bool wider = widget->statedWidth > webbackend::AvailableWidth();
        const bool taller = widget->statedHeight > webbackend::AvailableHeight();
        if (wider || taller) {
            // The box is measured against the viewport, so scrolling by its left and top brings
            // the form's corner to the viewport's top left.
            const val box = widget->node.call<val>("getBoundingClientRect");
            val::global("scrollBy")(wider ? box["left"] : val(0), taller ? box["top"] : val(0));
        }
    } else if (webbackend::Element* focus = widget->Focused()) {
        focus->Focus();
    }
}

// A second call while the loop runs returns at once.
void TForm::ShowModal() {
    if (inModalLoop) {
        return;
    }
    inModalLoop = true;
    // The focus is read before Show moves it.
    FormWidget* previous = FormWidget::Of(
        webbackend::Element::Around(emscripten::val::global("document")["activeElement"]));
    webbackend::EnterModal(widget);
    Show();
    // The loop ends when the form hides or the program's end is asked; in both cases LeaveModal
    // follows.
    webbackend::RunEventsUntil([this] { return !widget->Shown(); });
    webbackend::LeaveModal(widget);
    // The window it came from is active again.
    if (previous != nullptr && previous != widget && previous->Shown()) {
        previous->Activate();
    }
    inModalLoop = false;
}

void TForm::Close() {
    // The form is hidden before the notice, so whoever is notified sees it closed.
    widget->Hide();
    NotifyFormClosed(*this);
}

bool TForm::Visible() const {
    return widget->Shown();
}

void TForm::SetDialogRole() {
    widget->SetAttribute("role", "dialog");
}

void TForm::SetTabOrder(std::initializer_list<const TControl*> controls) {
    tabOrder = formrules::FlattenTabOrder<NativeWindow>(controls);
}

void TForm::SetCancelButton(const TControl& button) {
    // A control that is not a push button clears the cancel button, and Escape then presses
    // nothing.
    cancelButton =
        button.Widget()->kind == webbackend::ElementKind::PushButton ? button.Widget() : nullptr;
}

void TForm::SetEnterButton(const TControl& button) {
    enterButton =
        button.Widget()->kind == webbackend::ElementKind::PushButton ? button.Widget() : nullptr;
}

NativeWindow TForm::Widget() const {
    return widget;
}
