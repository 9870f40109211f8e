// The font the program's windows are drawn with; used inside this library only.
#include "vcl/win32/FormFont.h"

#include "vcl/win32/Dpi.h"

#include <map>
#include <utility>

namespace win32backend {

namespace {

// The stated face, then scalable faces of its kind: "MS Sans Serif" is a bitmap face of a few
// fixed sizes (its 11 px stops at 16 px, whatever larger height is asked), so at a larger scale
// its text would not grow with its boxes. The dialog face is there on every Windows and wine.
constexpr const wchar_t* StatedFace = L"MS Sans Serif";
constexpr const wchar_t* ScalableFaces[] = {L"Microsoft Sans Serif", L"MS Shell Dlg 2"};

HFONT Created(const wchar_t* face, bool bold, int height) {
    // A negative height asks for the character height, not the cell's, as the forms give it.
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, face);
}

// Whether `font` is `face` itself, not a face put in its place, with characters `height` tall.
bool IsHadAt(HFONT font, const wchar_t* face, int height) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    wchar_t given[LF_FACESIZE]{};
    GetTextFaceW(screen, LF_FACESIZE, given);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight - metrics.tmInternalLeading == height && lstrcmpiW(given, face) == 0;
}

// At 100 % the stated face, its fixed sizes as the forms were drawn with; at another scale the
// first face had at the scaled height, the last one else.
HFONT Matching(bool bold, int pixelHeight) {
    const int height = Scaled(pixelHeight);
    HFONT font = Created(StatedFace, bold, height);
    if (height == pixelHeight || IsHadAt(font, StatedFace, height)) {
        return font;
    }
    for (const wchar_t* face : ScalableFaces) {
        DeleteObject(font);
        font = Created(face, bold, height);
        if (IsHadAt(font, face, height)) {
            break;
        }
    }
    return font;
}

}  // namespace

HFONT FormFont(bool bold, int pixelHeight) {
    static std::map<std::pair<bool, int>, HFONT> fonts;
    HFONT& font = fonts[{bold, pixelHeight}];
    if (font == nullptr) {
        font = Matching(bold, pixelHeight);
    }
    return font;
}

}  // namespace win32backend
