// The backend's own handle of a form or a control (a widget on Qt, a window handle on Win32, a
// page element in the browser), and the namespace of the backend's own classes behind forms.
#pragma once

namespace qtbackend {
class FormWidget;
}  // namespace qtbackend
namespace win32backend {
class FormWidget;
}  // namespace win32backend
namespace webbackend {
class Element;
class FormWidget;
}  // namespace webbackend

#ifdef _WIN32
struct HWND__;
using NativeWindow = HWND__*;
namespace vclbackend = win32backend;
#elif defined(__EMSCRIPTEN__)
using NativeWindow = webbackend::Element*;
namespace vclbackend = webbackend;
#else
class QWidget;
using NativeWindow = QWidget*;
namespace vclbackend = qtbackend;
#endif
