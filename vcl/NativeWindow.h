// The backend's own handle of a form or a control (a widget on Qt, a window handle on Win32), and
// the namespace of the backend's own classes behind forms.
#pragma once

namespace qtbackend {
class FormWidget;
}  // namespace qtbackend
namespace win32backend {
class FormWidget;
}  // namespace win32backend

#ifdef _WIN32
struct HWND__;
using NativeWindow = HWND__*;
namespace vclbackend = win32backend;
#else
class QWidget;
using NativeWindow = QWidget*;
namespace vclbackend = qtbackend;
#endif
