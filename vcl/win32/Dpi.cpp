// The forms' logical pixels on the screen's physical ones; used inside this library only.
#include "vcl/win32/Dpi.h"

#include <windows.h>

int SystemDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return dotsPerInch > 0 ? dotsPerInch : USER_DEFAULT_SCREEN_DPI;
    }();
    return dpi;
}

// Rounded both ways, so that a length scaled up comes back as it was at any scale of 100 % or more.
int Scaled(int logical) {
    return MulDiv(logical, SystemDpi(), USER_DEFAULT_SCREEN_DPI);
}

int Unscaled(int physical) {
    return MulDiv(physical, USER_DEFAULT_SCREEN_DPI, SystemDpi());
}
