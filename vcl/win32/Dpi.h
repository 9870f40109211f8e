// The forms' logical pixels on the screen's physical ones; used inside this library only.
#pragma once

/// The screen's dots per inch, 96 at 100 %; read once, since the program follows the system
/// scale it starts with.
int SystemDpi();

/// `logical` pixels of a form at the system's scale.
int Scaled(int logical);
/// Physical pixels back in a form's logical pixels.
int Unscaled(int physical);
