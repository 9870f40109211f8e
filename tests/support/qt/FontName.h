// How the Qt test support names the font a widget is drawn in.
#pragma once

#include <string>

class QWidget;

/// The font `widget` is drawn in, as "family size px" ("Liberation Sans 11px").
std::string FontName(const QWidget* widget);
