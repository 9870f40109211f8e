// The backend's own handle of a form or a control (a widget on Qt, a window handle on Win32), and
// the namespace of the backend's own classes behind forms and grids.
#pragma once

#ifdef _WIN32
struct HWND__;
using NativeWindow = HWND__*;
namespace win32backend {
class FormWidget;
}  // namespace win32backend
namespace vclbackend = win32backend;
#else
class QWidget;
using NativeWindow = QWidget*;
namespace qtbackend {
class FormWidget;
}  // namespace qtbackend
namespace vclbackend = qtbackend;
#endif
