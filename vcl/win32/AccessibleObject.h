// What every accessible object the backend serves shares: COM's reference count, the window it
// belongs to, the answers of the members an object has nothing to say to, and the system's
// functions they are served through; used inside this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

#include <oleacc.h>

namespace win32backend {

/// An object assistive technology reads through Active Accessibility. Derived objects answer the
/// members they know of; the others say that there is nothing there. Made with one reference.
class AccessibleObject : public IAccessible, public IOleWindow {
public:
    explicit AccessibleObject(HWND window) : window(window) {}
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;
    virtual ~AccessibleObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // Assistive technology calls IAccessible's members directly, never through Invoke.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    /// The window the object belongs to, by which a reader finds where an object stands.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* found) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

protected:
    const HWND window;

private:
    LONG references = 1;
};

/// Whether `child` names the object itself rather than one of its simple children.
bool IsSelf(const VARIANT& child);
/// A text handed out as COM hands texts: a string the caller frees; none for an empty text.
HRESULT GiveText(const Text& text, BSTR* out);
/// A number handed out in a VARIANT (a role, a state, a child's id).
HRESULT GiveLong(long number, VARIANT* out);
/// An object handed out in a VARIANT, taking over the caller's reference; none when null.
HRESULT GiveObject(IDispatch* object, VARIANT* out);
/// Gives a rectangle of the window's client area in screen coordinates, as accLocation does.
HRESULT GiveClientRect(HWND window, const RECT& rect, long* left, long* top, long* width,
                       long* height);

/// Answers WM_GETOBJECT with `object`, whose reference the answer takes over.
LRESULT AnswerWith(AccessibleObject* object, WPARAM wParam);

/// The system's own object for `window`'s client area, with a reference the caller releases;
/// null when there is none.
IAccessible* SystemObject(HWND window);
/// The object `window` serves, as a reader gets it, with a reference the caller releases; null
/// when there is none.
IDispatch* ServedObject(HWND window);

}  // namespace win32backend
