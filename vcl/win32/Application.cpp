// The application object on Win32: its title, task-bar id and message loop.
#include "vcl/Application.h"

#include "vcl/Form.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/WideText.h"

#include <windows.h>

#include <shobjidl.h>

/// Nothing: the window system keeps what the program has (its windows, its message queue).
struct TApplication::Backend {};

TApplication::Backend* TApplication::StartBackend(int& /*argc*/, char** /*argv*/) {
    return new Backend;
}

void TApplication::BackendDeleter::operator()(Backend* backend) const {
    delete backend;
}

// Nothing: the common controls' library is loaded with the first tooltip, and the rich edit's
// with the first box.
void TApplication::Initialize() {}

void TApplication::SetTitle(const Text& newTitle) {
    title = newTitle;
}

// The task bar groups the program's windows under this id, as the desktops do under theirs.
void TApplication::SetDesktopId(const Text& desktopId) {
    SetCurrentProcessExplicitAppUserModelID(ToWide(desktopId).c_str());
}

// The main form shows as the loop starts (Run).
void TApplication::MainFormNamed() {}

int TApplication::Run() {
    if (mainForm != nullptr) {
        mainForm->Show();
    }
    return RunMessages([] { return false; }).value_or(0);
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}
