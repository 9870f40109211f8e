// What the tests' drivers may ask a backend of the windows it made, which the program itself
// never needs: each backend defines it, so that the drivers include none of its private headers.
#pragma once

#include "text/Text.h"
#include "vcl/NativeWindow.h"

#include <optional>
#include <string>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>

#include <functional>
#endif

class TForm;
class TStringGrid;

namespace driverseam {

/// A rectangle of a window, in the window's own pixels: right and bottom outside it.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The window that has the focus in `form`: the focused one while the form is active, else the one
/// the focus goes to when it is next activated; none when nothing has it.
NativeWindow FormFocus(const TForm& form);

/// The editor of cell (`col`, `row`), row 0 being the title row when the grid has one; none for a
/// cell that takes no typing, or before the backend has made it.
NativeWindow CellEditor(const TStringGrid& grid, int col, int row);

/// Where cell (`col`, `row`) stands in the grid's own window, shown or scrolled out of view, so
/// that a driver clicks it where a user would.
WindowRect CellRect(const TStringGrid& grid, int col, int row);

/// Where cell (`col`, `row`) stands in the client area of the grid's form, in the form's logical
/// pixels, as a user sees it from outside the program.
WindowRect CellInForm(const TStringGrid& grid, int col, int row);

/// The form whose modal loop runs innermost, or none.
NativeWindow InnermostModalForm();

/// Handles the waiting events as the program's own loop does (on Win32, each key first to the
/// form that has the focus); a request to end the program stays waiting for the loop that ends.
void HandleWaitingEvents();

/// A form's `logical` pixels in the window system's pixels, and back.
int WindowPixels(int logical);
int LogicalPixels(int physical);

/// The program's UTF-8 `text` in the UTF-16 units the window system takes, and back.
std::u16string WindowSystemText(const Text& text);
Text ProgramText(std::u16string_view units);

/// The font `window` draws its text in, as "family Npx" in the forms' logical pixels; a window
/// given no font of its own draws in the forms' font.
std::string DrawnFontName(NativeWindow window);

/// The parts of a message box the class library shows, which a driver reads and presses.
struct MessageBoxParts {
    /// The control that shows the message.
    NativeWindow text = nullptr;
    /// The button that closes the box as "OK" does.
    NativeWindow okButton = nullptr;
};

/// `window`'s parts if it is one of the class library's message boxes, else nothing.
std::optional<MessageBoxParts> MessageBoxOf(NativeWindow window);

#ifdef __EMSCRIPTEN__
/// The page's element of `window`, which a driver gives the browser's input to and reads.
emscripten::val PageNode(NativeWindow window);

/// Runs `task` from whichever of the page's event loops runs, `milliseconds` from now, as an event
/// of its own.
void RunLater(int milliseconds, std::function<void()> task);
#endif

}  // namespace driverseam
