// Acting on modal windows from a timer, as a user would, while the code under test waits in them.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

/// What a message box said when it was dismissed.
struct SeenMessage {
    std::string Caption;
    std::string Text;
    bool HasIcon = false;
    bool WarningIcon = false;
    /// Shown as the plain text it is, never read as markup.
    bool PlainText = false;
    /// Announced by assistive technology as an alert.
    bool Alert = false;
    std::vector<std::string> Buttons;
    /// The font its text is drawn in, as "family size px".
    std::string Font;
};

/// The font `widget` is drawn in, as "family size px" ("Liberation Sans 11px").
std::string DrawnFont(const QWidget* widget);

/// While it lives, every modal window that opens gets the next queued action; a message box with
/// no action queued is read and dismissed with its "OK", so a test never hangs on one.
class ModalDriver {
public:
    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    /// Queues an action for the next modal window.
    void Then(std::function<void(QWidget* modal)> action);

    std::vector<SeenMessage> Messages;
    /// Modal windows other than message boxes that opened with no action queued (then closed).
    int UnexpectedWindows = 0;

private:
    void Poll();

    QTimer* timer;
    std::deque<std::function<void(QWidget*)>> actions;
    QWidget* handled = nullptr;
};
