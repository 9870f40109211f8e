// Conversions between the program's UTF-8 texts and the wide strings of the W API; used inside
// this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

#include <string>
#include <string_view>

inline std::wstring ToWide(const Text& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

inline Text FromWide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    Text text(static_cast<std::size_t>(
                  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
              '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
    return text;
}

/// The text of a window (a caption, an edit box's content).
inline Text WindowText(HWND window) {
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()))));
    return FromWide(wide);
}

inline void SetWindowTextUtf8(HWND window, const Text& text) {
    SetWindowTextW(window, ToWide(text).c_str());
}
