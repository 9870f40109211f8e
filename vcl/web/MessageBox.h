// The class library's message boxes in the page: a modal form of their own, role alertdialog,
// with their icon, their text and OK.
#pragma once

#include "vcl/web/Element.h"

namespace webbackend {

/// The parts of a box while it shows, for the tests' drivers.
struct ShownMessageBox {
    Element* form = nullptr;
    Element* text = nullptr;
    Element* okButton = nullptr;
};

/// A box shown as the program starts (a catalogue's warning) comes before the main menu, as on the
/// desktop: the main menu, shown before the other windows are made, hides until the program's loop
/// shows it, and what was done on it meanwhile is forgotten. (With the application's loop,
/// vcl/web/Application.cpp.)
void HideMainFormShownEarly();

/// The box that `form` is, if it is one that shows.
const ShownMessageBox* MessageBoxOf(const Element* form);

}  // namespace webbackend
