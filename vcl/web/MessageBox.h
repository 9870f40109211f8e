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

/// The box that `form` is, if it is one that shows.
const ShownMessageBox* MessageBoxOf(const Element* form);

}  // namespace webbackend
