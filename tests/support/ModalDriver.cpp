// Acting on modal windows from the event loop, as a user would, while the code under test waits
// in them: the program's own dialogs get the test's actions, message boxes are read and dismissed.
#include "tests/support/ModalDriver.h"

#include "tests/support/ModalWindows.h"

#include <optional>
#include <utility>

ModalDriver::ModalDriver() : ticker([this] { Poll(); }) {}

void ModalDriver::Then(std::function<void()> action) {
    actions.push_back(std::move(action));
}

void ModalDriver::EscapeNextBox() {
    escapeNextBox = true;
}

void ModalDriver::Poll() {
    // A window hidden since it was acted on is a new one when it opens again.
    if (handled != nullptr && !WindowShown(handled)) {
        handled = nullptr;
    }
    const NativeWindow modal = FrontModalWindow();
    if (modal == nullptr || modal == handled) {
        return;
    }
    handled = modal;
    // Read while it shows, whatever the action does to it.
    const std::optional<SeenMessage> box = ReadMessageBox(modal);
    if (!actions.empty()) {
        const auto action = std::move(actions.front());
        actions.pop_front();
        action();
    } else if (!box) {
        ++UnexpectedWindows;
        CloseModalWindow(modal);
    }
    if (box) {
        Messages.push_back(*box);
        if (WindowShown(modal)) {
            DismissMessageBox(modal, std::exchange(escapeNextBox, false));
        }
    }
    if (!WindowShown(modal)) {
        handled = nullptr;
    }
}

bool ModalWindowOpen() {
    return FrontModalWindow() != nullptr;
}
