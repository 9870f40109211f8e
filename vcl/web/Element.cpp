// A page element made by the backend: its node, and the registry that finds it from an event.
#include "vcl/web/Element.h"

#include "vcl/web/FormWidget.h"

#include <emscripten.h>

#include <cmath>
#include <unordered_map>
#include <utility>

using emscripten::val;

namespace webbackend {

namespace {

std::unordered_map<int, Element*>& Registry() {
    static std::unordered_map<int, Element*> elements;
    return elements;
}

int nextId = 1;

val Document() {
    return val::global("document");
}

// The page's calls that every element makes, each in one step: the program's start-up makes and
// places a hundred elements, and a call through embind costs several steps.
// clang-format off
EM_JS(emscripten::EM_VAL, MakeNode,
      (const char* tag, const char* cssClass, int id, emscripten::EM_VAL parent), {
    var node = document.createElement(UTF8ToString(tag));
    node.className = UTF8ToString(cssClass);
    node.setAttribute("data-vcl-id", id);
    if (parent) {
        Emval.toValue(parent).appendChild(node);
    }
    return Emval.toHandle(node);
});

/// The id of the element that is `node` or holds it, or 0.
EM_JS(int, MarkedAround, (emscripten::EM_VAL node), {
    var around = Emval.toValue(node);
    var marked = around && around.closest ? around.closest("[data-vcl-id]") : null;
    return marked ? Number(marked.getAttribute("data-vcl-id")) : 0;
});

EM_JS(void, PlaceNode, (emscripten::EM_VAL node, int left, int top, int width, int height), {
    var style = Emval.toValue(node).style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
});

EM_JS(void, SetNodeAttribute, (emscripten::EM_VAL node, const char* name, const char* value), {
    Emval.toValue(node).setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, RemoveNodeAttribute, (emscripten::EM_VAL node, const char* name), {
    Emval.toValue(node).removeAttribute(UTF8ToString(name));
});

EM_JS(void, SetNodeText, (emscripten::EM_VAL node, const char* text), {
    Emval.toValue(node).textContent = UTF8ToString(text);
});

EM_JS(void, SetNodeHidden, (emscripten::EM_VAL node, bool hidden), {
    Emval.toValue(node).hidden = hidden;
});

EM_JS(bool, NodeHidden, (emscripten::EM_VAL node), {
    return Emval.toValue(node).hidden;
});

// The page scrolls to the control that takes the focus, as a zoomed or small screen needs, but as
// the next frame is laid out, once the handler has made all its changes: scrolling as it takes the
// focus would lay the page out there and then, and again after the changes that follow. The page
// scrolls as Chromium's focus does: the control to the middle, along each way where less than 32
// pixels of it (or less than all of a smaller one) show.
EM_JS(void, FocusNode, (emscripten::EM_VAL node), {
    Emval.toValue(node).focus({preventScroll: true});
    if (Module.vclFocusScrollQueued) {
        return;
    }
    Module.vclFocusScrollQueued = true;
    requestAnimationFrame(function() {
        Module.vclFocusScrollQueued = false;
        var focused = document.activeElement;
        if (!focused || focused === document.body) {
            return;
        }
        var box = focused.getBoundingClientRect();
        var offset = function(start, end, shown) {
            var showing = Math.min(end, shown) - Math.max(start, 0);
            return showing < Math.min(32, end - start) ? (start + end - shown) / 2 : 0;
        };
        window.scrollBy(offset(box.left, box.right, innerWidth),
                        offset(box.top, box.bottom, innerHeight));
    });
});

EM_JS(void, SetNodeStyle, (emscripten::EM_VAL node, const char* property, const char* value), {
    Emval.toValue(node).style.setProperty(UTF8ToString(property), UTF8ToString(value));
});
// clang-format on

}  // namespace

// The node is made first (the members' order), marked with the id the element then takes.
Element::Element(const char* tag, Element* parentElement, const char* cssClass)
    : node(val::take_ownership(
          MakeNode(tag, cssClass, nextId,
                   parentElement != nullptr ? parentElement->node.as_handle() : nullptr))),
      id(nextId++),
      parent(parentElement) {
    Registry()[id] = this;
}

Element::~Element() {
    Registry().erase(id);
    node.call<void>("remove");
}

Element* Element::Of(int elementId) {
    const auto found = Registry().find(elementId);
    return found != Registry().end() ? found->second : nullptr;
}

Element* Element::Around(const val& domNode) {
    return Of(MarkedAround(domNode.as_handle()));
}

FormWidget* Element::Form() const {
    const Element* element = this;
    while (element->parent != nullptr) {
        element = element->parent;
    }
    return element->ownForm;
}

void Element::Place(int left, int top, int width, int height) {
    placed = {left, top, width, height};
    PlaceNode(node.as_handle(), left, top, width, height);
}

void Element::SetWidth(int width) {
    placed.width = width;
    SetStyle("width", std::to_string(width) + "px");
}

void Element::SetText(const Text& text) {
    SetNodeText(node.as_handle(), text.c_str());
}

Text Element::GetText() const {
    return TextOf(node["textContent"]);
}

void Element::SetAttribute(const char* name, const Text& value) {
    SetNodeAttribute(node.as_handle(), name, value.c_str());
}

void Element::RemoveAttribute(const char* name) {
    RemoveNodeAttribute(node.as_handle(), name);
}

void Element::SetStyle(const char* property, const std::string& value) {
    SetNodeStyle(node.as_handle(), property, value.c_str());
}

void Element::SetShown(bool shown) {
    SetNodeHidden(node.as_handle(), !shown);
}

bool Element::Shown() const {
    return !NodeHidden(node.as_handle());
}

bool Element::ShownInForm() const {
    for (const Element* element = this; element->parent != nullptr; element = element->parent) {
        if (!element->Shown()) {
            return false;
        }
    }
    return true;
}

void Element::Focus() {
    FocusNode(node.as_handle());
}

const emscripten::val& Element::InPage() {
    if (FormWidget* form = Form()) {
        form->Attach();
    }
    return node;
}

int TextWidth(const Element& element, const Text& text) {
    static val context = [] {
        val canvas = Document().call<val>("createElement", std::string("canvas"));
        return canvas.call<val>("getContext", std::string("2d"));
    }();
    // The forms' font, from the page's style sheet, read once.
    static const std::pair<std::string, std::string> formFont = [] {
        const val style = val::global("getComputedStyle")(Document()["body"]);
        return std::pair(style["fontSize"].as<std::string>(),
                         style["fontFamily"].as<std::string>());
    }();
    const std::string size =
        element.fontPixels > 0 ? std::to_string(element.fontPixels) + "px" : formFont.first;
    context.set("font", (element.boldFont ? "bold " : "") + size + " " + formFont.second);
    const double width = context.call<val>("measureText", text)["width"].as<double>();
    return static_cast<int>(std::ceil(width));
}

Text TextOf(const val& string) {
    return string.isString() ? string.as<std::string>() : Text();
}

}  // namespace webbackend
