// What a user does to a window, and where Tab takes them, for the graphical tests.
#pragma once

class QPoint;
class QString;
class QWidget;
class TStringGrid;

/// Clicks a widget with the left mouse button, as a user would.
void ClickOn(QWidget* widget);

/// Clicks `window` at `at` (in its coordinates): whatever visible control stands there gets the
/// click, as when a user clicks again where a button has just been hidden.
void ClickAt(QWidget* window, const QPoint& at);

/// Double-clicks `widget` at `pos` (in its coordinates) through the window system, as a user's
/// mouse does: the widget gets the first click's press and release, then the double-click.
void DoubleClick(QWidget* widget, const QPoint& pos);

/// Double-clicks at `global` on the screen: the first click goes to `first`'s window, the second,
/// quickly after, to `second`'s (the window that the first click brought up under the pointer).
void DoubleClickOnScreen(const QPoint& global, QWidget* first, QWidget* second);

/// Types `text` key by key into `widget`, characters beyond Latin-1 (Arabic digits, emoji,
/// combining accents) as the key events a keyboard layout or an input method sends.
void TypeText(QWidget* widget, const QString& text);

/// Turns the mouse wheel `notches` notches in one event over the middle of `grid`'s rows;
/// positive turns go up, negative ones down.
void Wheel(const TStringGrid& grid, int notches);

/// Puts `text` on the clipboard and pastes it into `widget` with Ctrl+V.
void Paste(QWidget* widget, const QString& text);

/// The widget that Tab moves to from `widget`: the next one in the focus chain that takes focus
/// from Tab.
QWidget* NextTabStop(QWidget* widget);
