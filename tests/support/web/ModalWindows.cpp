// What the modal driver asks of the page: the backend's innermost modal form, and a message box
// read from its elements and dismissed with the pointer or the keyboard.
#include "tests/support/ModalWindows.h"

#include "tests/support/web/Input.h"
#include "vcl/DriverSeam.h"

using emscripten::val;

namespace {

val NodeOf(NativeWindow window) {
    return driverseam::PageNode(window);
}

// Gives the first match in document order, or a null val when nothing matches.
val Find(const val& node, const char* selector) {
    return node.call<val>("querySelector", std::string(selector));
}

void ClickMiddle(const val& node) {
    const webinput::PagePoint at = webinput::MiddleOf(node);
    // The move, press and release go in one batch, and the events they queued are handled before
    // this returns.
    webinput::Give(webinput::Steps({webinput::MoveTo(at), webinput::Down(), webinput::Up()}));
}

}  // namespace

NativeWindow FrontModalWindow() {
    const NativeWindow modal = driverseam::InnermostModalForm();
    // A modal form that exists but is not shown counts as none.
    return modal != nullptr && WindowShown(modal) ? modal : nullptr;
}

bool WindowShown(NativeWindow window) {
    return webinput::IsShown(NodeOf(window));
}

std::optional<SeenMessage> ReadMessageBox(NativeWindow window) {
    const std::optional<driverseam::MessageBoxParts> parts = driverseam::MessageBoxOf(window);
    // Gives nullopt when the driver seam does not see the window as a message box.
    if (!parts) {
        return std::nullopt;
    }
    const val box = NodeOf(window);
    const val text = NodeOf(parts->text);
    SeenMessage seen;
    seen.Caption = Find(box, ".vcl-caption")["textContent"].as<std::string>();
    seen.Text = text["textContent"].as<std::string>();
    // Warning is checked before error, and error before the plain icon class. With no icon
    // element, Icon is left as it is.
    if (!Find(box, ".vcl-box-icon.vcl-warning").isNull()) {
        seen.Icon = MessageIcon::Warning;
    } else if (!Find(box, ".vcl-box-icon.vcl-error").isNull()) {
        seen.Icon = MessageIcon::Error;
    } else if (!Find(box, ".vcl-box-icon").isNull()) {
        seen.Icon = MessageIcon::Information;
    }
    // Markup in the text would have made elements of it.
    seen.PlainText = text["childElementCount"].as<int>() == 0;
    seen.Font = driverseam::DrawnFontName(parts->text);
    const val buttons =
        Find(box, ".vcl-client").call<val>("querySelectorAll", std::string("button"));
    // Button captions follow the document order of the buttons inside the client area.
    for (int i = 0; i < buttons["length"].as<int>(); ++i) {
        seen.Buttons.push_back(buttons[i]["textContent"].as<std::string>());
    }
    return seen;
}

void DismissMessageBox(NativeWindow box, bool withEscape) {
    const std::optional<driverseam::MessageBoxParts> parts = driverseam::MessageBoxOf(box);
    if (!parts) {
        return;
    }
    if (withEscape) {
        // The OK button gets focus first so the Escape key reaches the box; FocusOn does nothing
        // if it already has focus.
        webinput::FocusOn(NodeOf(parts->okButton));
        webinput::Give(webinput::Steps({webinput::KeyStep("Escape")}));
        return;
    }
    ClickMiddle(NodeOf(parts->okButton));
}

void CloseModalWindow(NativeWindow window) {
    // Clicks the middle of the form's close box, as a user would.
    ClickMiddle(Find(NodeOf(window), ".vcl-close"));
}
