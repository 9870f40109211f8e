// The element behind a form: its title bar with the caption and the close box, its client area
// where the controls stand, and the keys it takes before its controls' own defaults.
#pragma once

#include "vcl/web/Element.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TForm;

namespace webbackend {

class FormWidget : public Element {
public:
    FormWidget(TForm& form, int width, int height, const Text& caption);
    ~FormWidget() override;

    /// The form that `element` stands on, if any.
    static FormWidget* Of(const Element* element);

    /// Makes an element that the form owns until it goes (a control's, a cell's editor...).
    template <typename ElementType, typename... Arguments>
    ElementType* Own(Arguments&&... arguments) {
        auto element = std::make_unique<ElementType>(std::forward<Arguments>(arguments)...);
        ElementType* made = element.get();
        owned.push_back(std::move(element));
        return made;
    }
    /// A control's element, in the client area.
    Element* MakeControl(const char* tag, const char* cssClass) {
        return Own<Element>(tag, &client, cssClass);
    }

    void SetCaption(const Text& caption);
    Text Caption() const;
    /// The stated outer size, title bar and frame included, in CSS pixels.
    void SetStatedSize(int width, int height);

    /// What Tab, Enter, Escape and the arrows do on the form.
    bool TakeKey(const PageEvent& event);
    /// Focuses the next (or previous) tab stop after `from`, which may be none of the order.
    void MoveFocus(const Element* from, bool forward);
    Element* FirstTabStop() const;
    /// The element that has the focus in the form, or the one it goes back to.
    Element* Focused() const;
    /// Hides the form; when it had the focus, the form in front of the others takes it.
    void Hide();
    /// Puts the form in front of the others.
    void Raise();
    /// Raises the form and gives the focus back to where it was in it, else to its first stop.
    void Activate();
    /// The shown form in front of the others that is not inert, if any.
    static FormWidget* FrontForm();
    /// Has each of its elements make what a shown form needs.
    void PrepareElements();
    /// Puts the form's elements in the page, hidden until it shows, in the order the forms were
    /// made; until then they are made apart, so that the page's start lays out only the forms
    /// it shows.
    void Attach();
    /// Has every form's elements make it, for the forms not shown yet to open at once.
    static void PrepareAll();

    TForm& form;
    int statedWidth;
    int statedHeight;

private:
    Element titleBar;
    Element captionText;
    Element closeBox;

public:
    Element client;

private:
    bool IsTabStop(const Element* element) const;
    std::optional<std::size_t> TabIndex(const Element* element) const;
    bool MoveAmongRadioButtons(const Element* focus, bool forward);

    std::vector<std::unique_ptr<Element>> owned;
    bool attached = false;
};

/// Presses a push button as a click would.
void Press(Element* button);

/// The forms whose modal loop runs, the innermost last; every other form is inert meanwhile.
const std::vector<FormWidget*>& ModalForms();
void EnterModal(FormWidget* form);
void LeaveModal(FormWidget* form);

/// The area forms are centred in: the page's viewport, in CSS pixels.
int AvailableWidth();
int AvailableHeight();

}  // namespace webbackend
