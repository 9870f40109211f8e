// What the application object does alike on every backend: the main form, and the display of
// exceptions.
#include "vcl/Application.h"

#include "vcl/Dialogs.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : backend(StartBackend(argc, argv)), previous(Application) {
    Application = this;
    SetApplicationHooks(this);
}

TApplication::~TApplication() {
    // A program run inside a test hands the application object back to the test's own.
    if (Application == this) {
        Application = previous;
        SetApplicationHooks(previous);
    }
}

void TApplication::SetMainForm(TForm* form) {
    mainForm = form;
    if (mainForm != nullptr) {
        MainFormNamed();
    }
}

void TApplication::ShowException(const std::exception& exception) {
    ShowErrorBox(title, exception.what());
}

void TApplication::FormClosed(const TForm& form) {
    if (&form == mainForm) {
        Terminate();
    }
}
