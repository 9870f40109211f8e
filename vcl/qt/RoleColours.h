// Colours a widget takes from other roles of the desktop's palette, kept when the palette changes.
#pragma once

#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

/// A role of the widget's palette and the role whose colour it takes.
using RoleColour = std::pair<QPalette::ColorRole, QPalette::ColorRole>;

/// Gives each role of `widget`'s palette the colour of its paired role ({Window, Button} paints a
/// form in the button face colour), now and whenever the palette changes, as when the desktop
/// switches to a dark theme while the program runs.
void KeepRoleColours(QWidget* widget, std::initializer_list<RoleColour> roles);
