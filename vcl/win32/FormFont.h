// The font the program's windows are drawn with; used inside this library only.
#pragma once

#include <windows.h>

namespace win32backend {

/// "MS Sans Serif" at `pixelHeight` logical pixels (its character height, as the forms state
/// it), scaled to the screen; where that face has no such size, at a scale above 100 %, a
/// scalable face of its kind ("Microsoft Sans Serif", else "MS Shell Dlg 2"), so that text grows
/// with its boxes. Made once per weight and height and kept while the program runs.
HFONT FormFont(bool bold = false, int pixelHeight = 11);

}  // namespace win32backend
