// The child windows that a form's controls are, and the frames drawn behind them; used inside
// this library only.
#include "vcl/win32/ChildWindow.h"

#include "vcl/Form.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/WideText.h"

#include <vector>

namespace {

/// The window property that marks a frame, and the one that marks a window with frames.
constexpr const wchar_t* FrameProperty = L"verbes.frame";
constexpr const wchar_t* FramesProperty = L"verbes.frames";

}  // namespace

HWND CreateChildWindow(const TForm& owner, const ChildPlace& place, const wchar_t* className,
                       DWORD style, DWORD exStyle, const Text& text) {
    return CreateWindowExW(exStyle, className, ToWide(text).c_str(),
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, Scaled(place.left),
                           Scaled(place.top), Scaled(place.width), Scaled(place.height),
                           owner.Widget(), nullptr, GetModuleHandleW(nullptr), nullptr);
}

void KeepAtBack(HWND frame) {
    SetPropW(frame, FrameProperty, frame);
    SetPropW(GetParent(frame), FramesProperty, frame);
    SendFramesToBack(GetParent(frame));
}

void SendFramesToBack(HWND parent) {
    // Most forms have none: their children are not walked for each new one.
    if (GetPropW(parent, FramesProperty) == nullptr) {
        return;
    }
    // Collected first: moving a window changes the sibling order being walked.
    std::vector<HWND> frames;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetPropW(child, FrameProperty) != nullptr) {
            frames.push_back(child);
        }
    }
    for (HWND frame : frames) {
        SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}
