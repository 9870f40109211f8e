// What forms, controls and message boxes ask of the application object, which shows forms and
// boxes itself: they reach it through these hooks, so neither side includes the other.
#include "vcl/ApplicationHooks.h"

namespace {

ApplicationHooks* current = nullptr;

}  // namespace

void SetApplicationHooks(ApplicationHooks* hooks) {
    current = hooks;
}

Text ApplicationTitle() {
    return current != nullptr ? current->Title() : Text();
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& exception) {
        if (current != nullptr) {
            current->ShowException(exception);
        }
    }
}

void NotifyFormClosed(const TForm& form) {
    if (current != nullptr) {
        current->FormClosed(form);
    }
}
