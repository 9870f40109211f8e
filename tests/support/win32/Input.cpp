// The input the Win32 side of the test support gives the windows: keys and characters posted
// where the focus is, clicks sent to a control or made by the pointer, and the messages they
// cause handled as the program's message loop handles them.
#include "tests/support/win32/Input.h"

#include "vcl/DriverSeam.h"

#include <array>

void HandleWaitingMessages() {
    driverseam::HandleWaitingEvents();
}

std::wstring WideText(const Text& text) {
    const std::u16string units = driverseam::WindowSystemText(text);
    return {units.begin(), units.end()};
}

Text TextOf(HWND window) {
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()))));
    return driverseam::ProgramText(std::u16string(wide.begin(), wide.end()));
}

void PressKey(HWND window, WORD key, std::initializer_list<BYTE> held, bool extended) {
    // Posted keys leave the keyboard's state as it is: the keys held are set in it, as the form
    // and the controls read them.
    std::array<BYTE, 256> before{};
    GetKeyboardState(before.data());
    std::array<BYTE, 256> during = before;
    for (const BYTE heldKey : held) {
        during[heldKey] |= 0x80;
    }
    SetKeyboardState(during.data());
    const auto scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    const LPARAM down = 1 | (scanCode << 16) | (extended ? LPARAM{1} << 24 : 0);
    PostMessageW(window, WM_KEYDOWN, key, down);
    PostMessageW(window, WM_KEYUP, key, down | (LPARAM{1} << 30) | (LPARAM{1} << 31));
    HandleWaitingMessages();
    SetKeyboardState(before.data());
}

void TypeCharacters(HWND window, std::wstring_view text) {
    for (const wchar_t unit : text) {
        PostMessageW(window, WM_CHAR, unit, 1);
        HandleWaitingMessages();
    }
}

void ClickWindow(HWND window, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageW(window, WM_LBUTTONUP, 0, where);
    HandleWaitingMessages();
}

namespace {

void PointerButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

}  // namespace

void DoubleClickOnScreen(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    HandleWaitingMessages();
    for (int click = 0; click < 2; ++click) {
        PointerButton(MOUSEEVENTF_LEFTDOWN);
        PointerButton(MOUSEEVENTF_LEFTUP);
        HandleWaitingMessages();
    }
}
