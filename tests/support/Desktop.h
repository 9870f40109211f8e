// The desktop the windows run on, as a user changes it while the program runs: its colours and
// the room its task bars leave. Each backend's side changes its own window system's settings
// (tests/support/qt/, tests/support/win32/) and puts them back.
#pragma once

#include "tests/support/DrawnText.h"
#include "tests/support/WhatIsShown.h"

/// The colours a desktop theme gives, by what each paints.
struct DesktopColours {
    Colour Face;           ///< behind the forms' controls, and the grids' fixed cells
    Colour FaceText;       ///< the labels' text
    Colour Box;            ///< inside text boxes and grids
    Colour BoxText;        ///< the text typed there
    Colour Selection;      ///< the selected cells
    Colour SelectionText;  ///< their text
    Colour Info;           ///< behind tooltips and the information box's text
    Colour InfoText;       ///< their text
};

/// The desktop's colours of the moment.
DesktopColours DesktopColoursNow();

/// Gives the desktop `colours`, as a user who switches themes; the windows hear of it from the
/// event loop.
void SetDesktopColours(const DesktopColours& colours);

/// Gives the desktop back the colours it had before the first `SetDesktopColours`.
void RestoreDesktopColours();

/// While it lives, the primary screen's work area is `width` × `height` logical pixels at its top
/// left corner; `WorkArea()` tells whether the window system took it.
class SmallWorkArea {
public:
    SmallWorkArea(int width, int height);
    ~SmallWorkArea();
    SmallWorkArea(const SmallWorkArea&) = delete;
    SmallWorkArea& operator=(const SmallWorkArea&) = delete;

private:
    ScreenRect before;
};
