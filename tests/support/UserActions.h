// What a user does to a window, and where Tab takes them, for the graphical tests.
#pragma once

class QWidget;

/// Clicks a widget with the left mouse button, as a user would.
void ClickOn(QWidget* widget);

/// The widget that Tab moves to from `widget`: the next one in the focus chain that takes focus
/// from Tab.
QWidget* NextTabStop(QWidget* widget);
