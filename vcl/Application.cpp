// What the application object does alike on every backend: the main form, and the display of
// exceptions.
#include "vcl/Application.h"

#include "vcl/Dialogs.h"

TApplication* Application = nullptr;

void TApplication::SetMainForm(TForm* form) {
    mainForm = form;
}

void TApplication::ShowException(const std::exception& exception) {
    ShowErrorBox(title, exception.what());
}

void TApplication::FormClosed(const TForm& form) {
    if (&form == mainForm) {
        Terminate();
    }
}
