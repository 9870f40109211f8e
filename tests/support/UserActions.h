// What a user does to the windows, for the window tests: clicks, double-clicks, keys, typing,
// pasting, the wheel. Each backend acts through its own window system (tests/support/qt/,
// tests/support/win32/); the tests see only the class library's forms and controls.
#pragma once

#include "text/Text.h"

class TControl;
class TForm;
class TRichEdit;
class TStringGrid;

/// The keys the tests press, each as a user's keyboard sends it; Shift is held with those so named.
enum class Key {
    Tab,
    ShiftTab,
    Enter,
    KeypadEnter,
    Escape,
    Space,
    Backspace,
    F2,
    SelectAll,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight,
    ShiftPageUp,
    ShiftPageDown,
    ShiftHome,
    ShiftEnd,
};

/// Clicks the middle of `control` with the left mouse button, as a user would.
void ClickOn(const TControl& control);

/// Clicks `form` at (`x`, `y`) of its client area: whatever visible control stands there gets the
/// click, as when a user clicks again where a button has just been hidden.
void ClickAt(const TForm& form, int x, int y);

/// Clicks the close box in the title bar of `form`.
void ClickCloseBox(const TForm& form);

/// Asks the window system to minimise `form`, as its title bar's minimise box, its system menu
/// or the task bar does.
void Minimise(const TForm& form);

/// Double-clicks `control` at (`x`, `y`) of its own area through the window system, as a user's
/// mouse does: whatever stands there (a cell's editor, a title, a scroll bar) gets the first
/// click's press and release, then the double-click.
void DoubleClickAt(const TControl& control, int x, int y);

/// Double-clicks the middle of cell (`col`, `row`) where it stands now, shown or not; row 0 is the
/// title row when the grid has one.
void DoubleClickCell(const TStringGrid& grid, int col, int row);

/// Double-clicks the middle of the grid's vertical scroll bar.
void DoubleClickScrollBar(const TStringGrid& grid);

/// Presses the left button in the middle of cell (`fromCol`, `fromRow`), moves the pointer, the
/// button held, to the middle of cell (`toCol`, `toRow`), and releases it there.
void DragAcrossCells(const TStringGrid& grid, int fromCol, int fromRow, int toCol, int toRow);

/// Double-clicks the middle of `first`: the first click goes to it, the second, quickly after and
/// at the same place on the screen, to `second`, the window the first click brought up under the
/// pointer.
void DoubleClickThrough(const TControl& first, const TForm& second);

/// Presses `key` where `form` has its focus (the form's own focus, shown or not); a form with the
/// focus nowhere fails the test.
void Press(const TForm& form, Key key);

/// Types `text` character by character where `form` has its focus; characters beyond Latin-1
/// (Arabic digits, emoji, combining accents) as a keyboard layout or an input method sends them.
void Type(const TForm& form, const Text& text);

/// Types `text` into the editor of cell (`col`, `row`) of an editing grid.
void TypeIntoCell(const TStringGrid& grid, int col, int row, const Text& text);

/// Puts `text` on the clipboard and pastes it with Ctrl+V where `form` has its focus.
void Paste(const TForm& form, const Text& text);

/// Turns the mouse wheel `notches` notches at once over the middle of `grid`'s rows (in as few
/// events as the window system carries them); positive turns go up, negative ones down.
void Wheel(const TStringGrid& grid, int notches);

/// Scrolls `box` to the end of its text, as dragging its scroll bar down does.
void ScrollToEnd(const TRichEdit& box);
