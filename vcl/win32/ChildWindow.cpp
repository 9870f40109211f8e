// The child windows that a form's controls are, and the frames drawn behind them; used inside
// this library only.
#include "vcl/win32/ChildWindow.h"

#include "vcl/Form.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/WideText.h"

namespace {

/// The frames of a window, in a chain of window properties: the window's names its last frame,
/// and each frame's the one made before it, so that no new child walks its siblings for them.
constexpr const wchar_t* LastFrameProperty = L"verbes.lastFrame";
constexpr const wchar_t* FrameBeforeProperty = L"verbes.frameBefore";

}  // namespace

HWND CreateChildWindow(const TForm& owner, const ChildPlace& place, const wchar_t* className,
                       DWORD style, DWORD exStyle, const Text& text) {
    return CreateWindowExW(exStyle, className, ToWide(text).c_str(),
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, Scaled(place.left),
                           Scaled(place.top), Scaled(place.width), Scaled(place.height),
                           owner.Widget(), nullptr, GetModuleHandleW(nullptr), nullptr);
}

void KeepAtBack(HWND frame) {
    const HWND parent = GetParent(frame);
    SetPropW(frame, FrameBeforeProperty, GetPropW(parent, LastFrameProperty));
    SetPropW(parent, LastFrameProperty, frame);
    SendFramesToBack(parent);
}

void SendFramesToBack(HWND parent) {
    for (auto frame = static_cast<HWND>(GetPropW(parent, LastFrameProperty)); frame != nullptr;
         frame = static_cast<HWND>(GetPropW(frame, FrameBeforeProperty))) {
        SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}
