// The rules of a form's keys and place, alike on every backend and needing no display: which
// button Enter presses, the walk along the tab order, and where a form opens.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace formrules {

/// What a backend sees of a window that Enter might press.
struct ButtonLook {
    bool pushButton = false;
    bool usable = false;  ///< shown and enabled
    bool isDefault = false;
};

/// The button Enter presses: the focused window when it is a usable push button, else the first
/// usable default button among `buttons`, else the form's Enter button when usable; else none
/// (a default-constructed window). `look` tells what each window is.
template <typename Window, typename Buttons, typename Look>
Window EnterButton(Window focused, const Buttons& buttons, Window enterButton, const Look& look) {
    const Window none{};
    if (focused != none) {
        const ButtonLook seen = look(focused);
        if (seen.pushButton && seen.usable) {
            return focused;
        }
    }
    for (const Window& button : buttons) {
        const ButtonLook seen = look(button);
        if (seen.pushButton && seen.isDefault && seen.usable) {
            return button;
        }
    }
    return enterButton != none && look(enterButton).usable ? enterButton : none;
}

/// The windows Tab visits, in order: each control's own (a grid's cells), control after control.
template <typename Window, typename Control>
std::vector<Window> FlattenTabOrder(std::initializer_list<const Control*> controls) {
    std::vector<Window> order;
    for (const Control* control : controls) {
        const auto windows = control->TabWidgets();
        order.insert(order.end(), windows.begin(), windows.end());
    }
    return order;
}

/// What a backend sees of a window of a tab order.
struct TabStopLook {
    bool marked = false;  ///< the window system counts it a tab stop
    bool radioButton = false;
    bool usable = false;  ///< enabled, and shown within its form
};

/// Whether Tab stops at a window: a usable one that is marked a tab stop, or any usable radio
/// button. The window systems leave the mark on one button of a group alone (Windows on the
/// checked one, Qt on the one last focused) and walk into the group only there; Tab here visits
/// each radio button, as the forms' tab orders list them.
bool IsTabStop(const TabStopLook& look);

/// The next place of a tab order of `count` places after `from`, going `forward` or back and
/// wrapping round, that `stops` takes; `from` itself is tried last. From none of the order,
/// forward starts at the first place, backward at the last.
std::optional<std::size_t> NextTabStop(std::size_t count, std::optional<std::size_t> from,
                                       bool forward, const std::function<bool(std::size_t)>& stops);

/// Where a form's focus starts when it opens: the first place that `stops` takes.
std::optional<std::size_t> FirstTabStop(std::size_t count,
                                        const std::function<bool(std::size_t)>& stops);

/// A rectangle of the screen, in whatever pixels the backend gives.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

/// Where a window of `width` by `height` stands centred in `available` (what the task bars leave
/// of the screen); one larger than that starts at its top left corner, so that its title bar
/// stays on the screen.
ScreenPoint CentredOrigin(const ScreenArea& available, int width, int height);

}  // namespace formrules
