// The backend's own handle of a form or a control: a widget on Qt, a window handle on Win32.
#pragma once

#ifdef _WIN32
struct HWND__;
using NativeWindow = HWND__*;
#else
class QWidget;
using NativeWindow = QWidget*;
#endif
