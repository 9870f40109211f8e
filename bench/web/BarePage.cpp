// The browser's start-up reference: the smallest page of our own showing a 413 x 166 window with
// five buttons, made from C++ as the program's page makes its windows, and nothing else.
#include <emscripten/val.h>

namespace {

using emscripten::val;

val Element(const char* tag, val parent, const char* style) {
    val element = val::global("document").call<val>("createElement", val(tag));
    element["style"].set("cssText", val(style));
    parent.call<void>("appendChild", element);
    return element;
}

}  // namespace

int main() {
    val body = val::global("document")["body"];
    val window = Element("div", body,
                         "position:absolute;left:calc(50% - 206px);top:calc(50% - 83px);"
                         "width:413px;height:166px;border:1px solid;");
    const struct {
        const char* caption;
        int left, top, width, height;
    } buttons[] = {{"COURS", 16, 12, 89, 73},
                   {"MANUEL", 112, 12, 185, 33},
                   {"INFO", 112, 52, 185, 33},
                   {"QUIZZ", 304, 12, 89, 73},
                   {"QUITTER", 16, 92, 377, 33}};
    for (const auto& b : buttons) {
        val button = Element("button", window, "position:absolute;");
        val style = button["style"];
        style.set("left", val(std::to_string(b.left) + "px"));
        style.set("top", val(std::to_string(b.top) + "px"));
        style.set("width", val(std::to_string(b.width) + "px"));
        style.set("height", val(std::to_string(b.height) + "px"));
        button.set("textContent", val(b.caption));
    }
    return 0;
}
