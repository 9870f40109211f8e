// The application object: title, event loop, and the display of exceptions.
#pragma once

#include "text/Text.h"
#include "vcl/ApplicationHooks.h"

#include <exception>
#include <memory>

class TForm;

class TApplication : public ApplicationHooks {
public:
    /// Uses the running toolkit application when there is one (the tests start their own), else
    /// makes one.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    /// Also gives every window the program's icon, embedded in the program in all its sizes, and
    /// makes the toolkit's own texts French.
    void Initialize();
    void SetTitle(const Text& title);
    /// The desktop entry that starts the program ("org.example.verbes_irreguliers"), so that
    /// desktops show its windows under that entry's name and icon.
    void SetDesktopId(const Text& desktopId);
    const Text& Title() const override { return title; }

    /// The first form created is the main form: closing it ends the event loop.
    void SetMainForm(TForm* form);
    TForm* MainForm() const { return mainForm; }

    /// Shows the main form and runs the event loop until the main form closes.
    int Run();
    /// Ends the event loop.
    void Terminate();

    /// A message box with the exception's message, captioned with the title.
    void ShowException(const std::exception& exception) override;

private:
    void FormClosed(const TForm& form) override;
    /// What the backend does as the main form is named, before the program makes its other
    /// windows.
    void MainFormNamed();

    /// What the backend keeps for the program: its toolkit's application object, its texts.
    /// Made and deleted by the backend, so that the shared code need not know it.
    struct Backend;
    struct BackendDeleter {
        void operator()(Backend* backend) const;
    };
    static Backend* StartBackend(int& argc, char** argv);
    std::unique_ptr<Backend, BackendDeleter> backend;
    TApplication* previous;
    Text title;
    TForm* mainForm = nullptr;
};

/// The one application object, set while a TApplication exists.
extern TApplication* Application;
