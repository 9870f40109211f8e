// Acting on modal windows from the event loop, as a user would, while the code under test waits
// in them: the program's own dialogs get the test's actions, message boxes are read and dismissed.
#pragma once

#include "tests/support/EventLoop.h"
#include "vcl/NativeWindow.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

enum class MessageIcon { None, Information, Warning, Error };

/// What a message box said when it was dismissed.
struct SeenMessage {
    std::string Caption;
    std::string Text;
    MessageIcon Icon = MessageIcon::None;
    /// Shown as the plain text it is, never read as markup.
    bool PlainText = false;
    std::vector<std::string> Buttons;
    /// The font its text is drawn in, as "family size px".
    std::string Font;
};

/// While it lives, each modal window that opens gets the next queued action; then a message box
/// is read and dismissed with its "OK", and a dialog of the program's that no action was queued
/// for is counted and closed, so that a test never hangs on a modal window.
class ModalDriver {
public:
    ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    /// Queues an action for the next modal window: on a dialog of the program's, it acts on the
    /// dialog's controls (the dialog is then left as the action leaves it); on a message box, it
    /// runs before the box is read and dismissed.
    void Then(std::function<void()> action);

    /// The next message box is dismissed with Escape instead of its "OK" (it is read all the same).
    void EscapeNextBox();

    std::vector<SeenMessage> Messages;
    /// Modal windows other than message boxes that opened with no action queued (then closed).
    int UnexpectedWindows = 0;

private:
    void Poll();

    std::deque<std::function<void()>> actions;
    bool escapeNextBox = false;
    /// The modal window acted on, until it hides.
    NativeWindow handled = nullptr;
    Ticker ticker;
};

/// Whether a modal window (a dialog, a message box) is open.
bool ModalWindowOpen();
