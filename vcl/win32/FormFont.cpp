// The font the program's windows are drawn with; used inside this library only.
#include "vcl/win32/FormFont.h"

#include "vcl/win32/Dpi.h"

#include <map>
#include <utility>

HFONT FormFont(bool bold, int pixelHeight) {
    static std::map<std::pair<bool, int>, HFONT> fonts;
    HFONT& font = fonts[{bold, pixelHeight}];
    if (font == nullptr) {
        // A negative height asks for the character height, not the cell's, as the forms give it.
        font = CreateFontW(-Scaled(pixelHeight), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                           FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    }
    return font;
}
