// A page element made by the backend, the web backend's NativeWindow: its DOM node, its place in
// the backend's tree of forms and controls, and what it does with the page's events.
#pragma once

#include "text/Text.h"

#include <emscripten/val.h>

#include <functional>
#include <string>

namespace webbackend {

class FormWidget;

/// What a DOM listener put on the queue (PageEvents.js), read back on the C++ side.
struct PageEvent {
    std::string type;  ///< the DOM event's: "click", "keydown", "wheel"...
    std::string key;   ///< KeyboardEvent.key
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    double x = 0;  ///< the pointer, in the target control's own CSS pixels
    double y = 0;
    double deltaY = 0;  ///< a wheel's turn, in its deltaMode's units
    int deltaMode = 0;
    double time = 0;  ///< the event's time stamp, in milliseconds
    int col = -1;     ///< the grid's cell under the event, if any
    int row = -1;
    int detail = 0;  ///< a press's count: 2 for a double-click's second press
};

/// What the forms' keys need to know of an element.
enum class ElementKind { Other, PushButton, RadioButton, LineEdit, Grid };

class Element {
public:
    /// Makes a `tag` element inside `parent`'s node; with none, the node stays out of the page
    /// until its form puts it there.
    Element(const char* tag, Element* parent, const char* cssClass);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    /// The element whose data-vcl-id is `id`, while it exists.
    static Element* Of(int id);
    /// The element behind a DOM node, or the nearest one above it; none outside the forms.
    static Element* Around(const emscripten::val& node);

    int Id() const { return id; }
    Element* Parent() const { return parent; }
    /// The form the element stands on (the form itself for a form's element).
    FormWidget* Form() const;

    /// Places the element in its parent's CSS pixels.
    void Place(int left, int top, int width, int height);
    void SetWidth(int width);
    /// Where Place put it, kept here so that reading it asks nothing of the page.
    struct Bounds {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    const Bounds& Placed() const { return placed; }
    void SetText(const Text& text);
    Text GetText() const;
    void SetAttribute(const char* name, const Text& value);
    void RemoveAttribute(const char* name);
    void SetStyle(const char* property, const std::string& value);
    void SetShown(bool shown);
    bool Shown() const;
    /// Shown, and every element above it up to its form shown too, whether the form shows or not.
    bool ShownInForm() const;
    /// Puts the keyboard focus on the element, or on what stands for it inside.
    virtual void Focus();
    /// Makes what only a shown form needs (a grid's cells), which an element may leave unmade
    /// until then: told as its form opens, before the focus is chosen, or earlier, once the page
    /// has drawn the main form and waits.
    virtual void Prepare() {}

    /// The node, its form put in the page first, for what reads the page's layout or style.
    const emscripten::val& InPage();

    emscripten::val node;
    /// What the element does with one of its own events; false hands it on to the element above.
    std::function<bool(const PageEvent&)> OnEvent;
    ElementKind kind = ElementKind::Other;
    /// Whether Tab stops on it (a click may still focus it).
    bool tabStop = false;
    /// A push button's Default flag.
    bool isDefault = false;
    /// The font the element was given, its face the forms': bold, and its height (0: the forms').
    bool boldFont = false;
    int fontPixels = 0;

protected:
    /// For a form's element, which stands for its form.
    FormWidget* ownForm = nullptr;

private:
    int id;
    Element* parent;
    Bounds placed;
};

/// How wide `text` is, in CSS pixels, on one line in `element`'s font; measured apart from the
/// page's layout and style, so that an element of a form not shown yet is measured as it will
/// show, and the page is not laid out again for it.
int TextWidth(const Element& element, const Text& text);

/// The UTF-8 text of a JavaScript string.
Text TextOf(const emscripten::val& string);

}  // namespace webbackend
