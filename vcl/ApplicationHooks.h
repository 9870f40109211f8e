// What forms, controls and message boxes ask of the application object, which shows forms and
// boxes itself: they reach it through these hooks, so neither side includes the other.
#pragma once

#include "text/Text.h"

#include <exception>
#include <functional>

class TForm;

/// The application object's side of the hooks; it sets itself as the hooks while it exists.
class ApplicationHooks {
public:
    virtual const Text& Title() const = 0;
    virtual void ShowException(const std::exception& exception) = 0;
    /// Closing the main form ends the event loop.
    virtual void FormClosed(const TForm& form) = 0;

protected:
    ApplicationHooks() = default;
    ~ApplicationHooks() = default;
};

/// The hooks in use from now on, or none.
void SetApplicationHooks(ApplicationHooks* hooks);

/// The application's title; empty while there is no application object.
Text ApplicationTitle();

/// Runs an event handler; an exception it raises is shown and the program carries on.
void RunHandler(const std::function<void()>& handler);

/// Tells the application object that `form` has closed.
void NotifyFormClosed(const TForm& form);
