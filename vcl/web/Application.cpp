// The application object in the page: its title, and the one event loop, which waits for the
// page's next event (vcl/web/EventQueue.h).
#include "vcl/Application.h"

#include "vcl/Form.h"
#include "vcl/web/EventQueue.h"
#include "vcl/web/FormWidget.h"
#include "vcl/web/MessageBox.h"

#include <emscripten/val.h>

/// The page keeps what the program has (its elements, its event queue); the backend notes only
/// whether the program runs inside another application, as a test's.
struct TApplication::Backend {
    bool insideAnother = false;
};

TApplication::Backend* TApplication::StartBackend(int& /*argc*/, char** /*argv*/) {
    return new Backend{Application != nullptr};
}

// A program run inside a test leaves the page to the test's own windows, which its end would
// otherwise cover with the page's word that the program ended.
void TApplication::BackendDeleter::operator()(Backend* backend) const {
    if (backend->insideAnother) {
        emscripten::val::global("document")["body"]["classList"].call<void>(
            "remove", std::string("vcl-ended"));
    }
    delete backend;
}

// The page, its style sheet and its font are loaded before the program starts; a program started
// again in the same page (as the window tests do) shows its windows again.
void TApplication::Initialize() {
    emscripten::val::global("document")["body"]["classList"].call<void>("remove",
                                                                        std::string("vcl-ended"));
}

void TApplication::SetTitle(const Text& newTitle) {
    title = newTitle;
    emscripten::val::global("document").set("title", newTitle);
}

// A page has no desktop entry.
void TApplication::SetDesktopId(const Text& /*desktopId*/) {}

// A page is drawn only once the program waits: the main menu is shown and drawn at once, while the
// program goes on to make its other windows, so that a learner sees it as soon as a bare page would
// show. What is done on it meanwhile waits in the event queue, handled in order once the loop runs.
void TApplication::MainFormNamed() {
    mainForm->Show();
    webbackend::BeginStartUp();
    webbackend::AwaitDrawnFrame();
}

void webbackend::HideMainFormShownEarly() {
    if (webbackend::StartingUp() && Application != nullptr && Application->MainForm() != nullptr) {
        webbackend::FormWidget::Of(Application->MainForm()->Widget())->Hide();
        // What was done on it, before the windows it would open were made, goes nowhere.
        webbackend::DiscardWaitingInput();
    }
}

int TApplication::Run() {
    if (mainForm != nullptr) {
        mainForm->Show();
    }
    // The other windows are made ready once the main menu is drawn, off the page's start, so
    // that they open at once.
    webbackend::RunWhenIdle(webbackend::FormWidget::PrepareAll);
    webbackend::RunEventsUntil([] { return false; });
    webbackend::ClearProgramEnd();
    // The page stays; it says that the program ended, and how to start it again.
    emscripten::val::global("document")["body"]["classList"].call<void>("add",
                                                                        std::string("vcl-ended"));
    return 0;
}

void TApplication::Terminate() {
    webbackend::RequestProgramEnd();
}
