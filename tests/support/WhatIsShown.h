// What a user sees of the windows, for the window tests: where the focus is, which windows show,
// where they stand, the fonts, what an editor or a rich-text box shows. Each backend reads its own
// window system (tests/support/qt/, tests/support/win32/).
#pragma once

#include "text/Text.h"
#include "vcl/NativeWindow.h"

#include <optional>
#include <string>
#include <vector>

class TControl;
class TForm;
class TRichEdit;
class TStringGrid;

/// The window that has the focus in `form` (the form's own focus, kept while it is hidden or
/// inactive), or none; compare it with a control's `Widget()` or a grid's `TabWidgets()`.
NativeWindow FocusedWindow(const TForm& form);

/// The captions of the program's windows that are shown, message boxes included.
std::vector<std::string> ShownWindowCaptions();

struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const ScreenRect&) const = default;
};

/// Whether `form` is minimised, shown only as its task-bar button.
bool Minimised(const TForm& form);

/// Whether `form`'s title bar offers a minimise box.
bool OffersMinimise(const TForm& form);

/// What the task bars leave of the primary screen.
ScreenRect WorkArea();

/// Where `form`'s window stands on the screen, frame included, at its stated size.
ScreenRect WindowRect(const TForm& form);

/// The size of `form`'s client area, where its controls stand.
ScreenRect ClientRect(const TForm& form);

/// Where `control`'s window stands in its form's client area, in the form's logical pixels.
ScreenRect ControlRect(const TControl& control);

/// The font `form`'s controls are drawn in unless they have their own, as "family size px"
/// ("MS Sans Serif 11px").
std::string DrawnFont(const TForm& form);

/// What the editor of a cell shows: its text and where its cursor stands (in characters).
struct EditorContent {
    Text Shown;
    int Cursor = 0;
};

/// The editor of cell (`col`, `row`) of an editing grid; none when the cell has no editor.
std::optional<EditorContent> CellEditor(const TStringGrid& grid, int col, int row);

/// Whether cell (`col`, `row`) is drawn marked, as its editor shows it when it has one: bold, on
/// another background than the other cells'.
bool ShownMarked(const TStringGrid& grid, int col, int row);

/// What the tooltip shows once the pointer rests on cell (`col`, `row`), scrolled into sight
/// first; "" when none shows.
std::string ToolTipOver(TStringGrid& grid, int col, int row);

/// The line (a paragraph, as TRichEdit counts them) at the top of what `box` shows.
int TopShownLine(const TRichEdit& box);
