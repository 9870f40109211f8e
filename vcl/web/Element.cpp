// A page element made by the backend: its node, and the registry that finds it from an event.
#include "vcl/web/Element.h"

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

}  // namespace

Element::Element(const char* tag, Element* parentElement, const char* cssClass)
    : node(Document().call<val>("createElement", std::string(tag))),
      id(nextId++),
      parent(parentElement) {
    node.set("className", std::string(cssClass));
    node.call<void>("setAttribute", std::string("data-vcl-id"), std::to_string(id));
    val container = parent != nullptr
                        ? parent->node
                        : Document().call<val>("getElementById", std::string("desktop"));
    container.call<void>("appendChild", node);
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
    if (domNode.isNull() || domNode.isUndefined() ||
        domNode["closest"].typeOf().as<std::string>() != "function") {
        return nullptr;
    }
    const val marked = domNode.call<val>("closest", std::string("[data-vcl-id]"));
    if (marked.isNull()) {
        return nullptr;
    }
    return Of(
        std::stoi(marked.call<val>("getAttribute", std::string("data-vcl-id")).as<std::string>()));
}

FormWidget* Element::Form() const {
    const Element* element = this;
    while (element->parent != nullptr) {
        element = element->parent;
    }
    return element->ownForm;
}

void Element::Place(int left, int top, int width, int height) {
    SetStyle("left", std::to_string(left) + "px");
    SetStyle("top", std::to_string(top) + "px");
    SetStyle("width", std::to_string(width) + "px");
    SetStyle("height", std::to_string(height) + "px");
}

void Element::SetText(const Text& text) {
    node.set("textContent", text);
}

Text Element::GetText() const {
    return TextOf(node["textContent"]);
}

void Element::SetAttribute(const char* name, const Text& value) {
    node.call<void>("setAttribute", std::string(name), value);
}

void Element::RemoveAttribute(const char* name) {
    node.call<void>("removeAttribute", std::string(name));
}

void Element::SetStyle(const char* property, const std::string& value) {
    node["style"].call<void>("setProperty", std::string(property), value);
}

void Element::SetShown(bool shown) {
    node.set("hidden", !shown);
}

bool Element::Shown() const {
    return !node["hidden"].as<bool>();
}

bool Element::ShownInForm() const {
    for (const Element* element = this; element->parent != nullptr; element = element->parent) {
        if (!element->Shown()) {
            return false;
        }
    }
    return true;
}

// The forms stand in view already: the page is not scrolled, nor laid out again, to show them.
void Element::Focus() {
    val options = val::object();
    options.set("preventScroll", true);
    node.call<void>("focus", options);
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
