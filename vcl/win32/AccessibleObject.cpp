// What every accessible object the backend serves shares: COM's reference count, the window it
// belongs to, and the answers of the members an object has nothing to say to.
#include "vcl/win32/AccessibleObject.h"

#include "vcl/win32/WideText.h"

#include <objbase.h>

namespace win32backend {

namespace {

/// A function of a system library, through a function type of no parameters, which GCC takes as
/// any function's.
template <typename Function>
Function Find(HMODULE library, const char* name) {
    // A name that the library does not export gives a null pointer, which stays null through both
    // casts, so each caller tests its pointer before calling it.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

/// Active Accessibility's functions and OLE Automation's strings, loaded when a reader first asks
/// a window for its object: a start-up that no reader asks loads neither library. Kept loaded
/// until the program ends, as the objects handed out may be.
struct Library {
    // Each pointer stays null unless both libraries loaded and the export was found; every
    // function below that calls one checks it first.
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow = nullptr;
    decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;
};

const Library& Loaded() {
    // A function-local static, so the lambda runs once, on the first call, and C++11 makes that
    // first initialization thread-safe. Later calls return the same set. If either library fails
    // to load, all four pointers stay null, including those of the library that did load.
    static const Library library = [] {
        const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        const HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
        Library found;
        if (oleacc != nullptr && oleaut != nullptr) {
            found.createStdAccessibleObject = Find<decltype(found.createStdAccessibleObject)>(
                oleacc, "CreateStdAccessibleObject");
            found.lresultFromObject =
                Find<decltype(found.lresultFromObject)>(oleacc, "LresultFromObject");
            found.accessibleObjectFromWindow = Find<decltype(found.accessibleObjectFromWindow)>(
                oleacc, "AccessibleObjectFromWindow");
            found.sysAllocStringLen =
                Find<decltype(found.sysAllocStringLen)>(oleaut, "SysAllocStringLen");
        }
        return found;
    }();
    return library;
}

}  // namespace

// The interfaces' ids are taken with __uuidof, from the headers: the import library of oleacc
// gives IID_IAccessible as a thunk, not the id, wherever it comes before uuid's on a link line.
HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
    // A null out-pointer is refused before the id is even looked at, so nothing is written and no
    // reference is taken.
    if (object == nullptr) {
        return E_POINTER;
    }
    // IUnknown, IDispatch and IAccessible all come back through the IAccessible base, since
    // IAccessible derives from IDispatch, which derives from IUnknown. Asking for IUnknown
    // therefore always yields the same pointer, as COM's identity rule needs. IOleWindow is the
    // second base and sits at a different address in the object.
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
        *object = static_cast<IAccessible*>(this);
    } else if (IsEqualIID(id, __uuidof(IOleWindow))) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        *object = nullptr;
        // An unknown id clears the out-pointer and takes no reference.
        return E_NOINTERFACE;
    }
    // The reference handed out is counted here, and the caller releases it: an object made with
    // count 1 goes to 2.
    AddRef();
    return S_OK;
}

ULONG AccessibleObject::AddRef() {
    // The interlocked increment keeps the count right when several threads change it at once.
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG AccessibleObject::Release() {
    // The object tests the value that InterlockedDecrement returned and never reads the member
    // again, since after the delete the member is gone. Made with 1 and given one AddRef, the
    // count is 2; two Releases return 1 and then 0, and the second one deletes the object.
    const LONG left = InterlockedDecrement(&references);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

// Zero tells a dispatch client that there is no type information, which matches GetTypeInfo,
// GetIDsOfNames and Invoke answering E_NOTIMPL.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    // The out-pointer is cleared where one is given, so a caller that ignores the failure code
    // still finds null.
    if (info != nullptr) {
        *info = nullptr;
    }
    return E_NOTIMPL;
}
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::GetWindow(HWND* found) {
    if (found == nullptr) {
        return E_POINTER;
    }
    *found = window;
    return S_OK;
}
HRESULT AccessibleObject::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
    // A null parent with S_FALSE reports that there is no parent; a derived object that has one
    // answers it itself.
    if (parent == nullptr) {
        return E_POINTER;
    }
    *parent = nullptr;
    return S_FALSE;
}
HRESULT AccessibleObject::get_accChildCount(long* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}
// Every child id is refused with a null object, which agrees with the child count of 0 above.
HRESULT AccessibleObject::get_accChild(VARIANT, IDispatch** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    return E_INVALIDARG;
}
HRESULT AccessibleObject::get_accName(VARIANT, BSTR* name) {
    // An empty Text reaches GiveText, which writes a null string and returns S_FALSE. Each text
    // getter here answers "nothing there" in this way.
    return GiveText({}, name);
}
HRESULT AccessibleObject::get_accValue(VARIANT, BSTR* value) {
    return GiveText({}, value);
}
HRESULT AccessibleObject::get_accDescription(VARIANT, BSTR* description) {
    return GiveText({}, description);
}
HRESULT AccessibleObject::get_accRole(VARIANT, VARIANT* role) {
    // By default the object is a client area, and state 0 sets no state flags.
    return GiveLong(ROLE_SYSTEM_CLIENT, role);
}
HRESULT AccessibleObject::get_accState(VARIANT, VARIANT* state) {
    return GiveLong(0, state);
}
HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
    return GiveText({}, help);
}
HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    // Both outs are optional here; each one given is cleared, and S_FALSE reports that there is no
    // help topic.
    if (file != nullptr) {
        *file = nullptr;
    }
    if (topic != nullptr) {
        *topic = 0;
    }
    return S_FALSE;
}
HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    return GiveText({}, shortcut);
}
HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
    // GiveObject with null writes VT_EMPTY and returns S_FALSE: no focused, selected, reached or
    // hit object is reported.
    return GiveObject(nullptr, focus);
}
HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
    return GiveObject(nullptr, selection);
}
HRESULT AccessibleObject::get_accDefaultAction(VARIANT, BSTR* action) {
    return GiveText({}, action);
}
HRESULT AccessibleObject::accSelect(long, VARIANT) {
    // DISP_E_MEMBERNOTFOUND answers actions and locations the object does not support; its
    // out-parameters are left untouched.
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::accLocation(long*, long*, long*, long*, VARIANT) {
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::accNavigate(long, VARIANT, VARIANT* end) {
    return GiveObject(nullptr, end);
}
HRESULT AccessibleObject::accHitTest(long, long, VARIANT* child) {
    return GiveObject(nullptr, child);
}
HRESULT AccessibleObject::accDoDefaultAction(VARIANT) {
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}
HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

bool IsSelf(const VARIANT& child) {
    // Only a VT_I4 variant that holds CHILDID_SELF (0) counts. Any other type, VT_EMPTY for one,
    // does not, even though its lVal may read 0.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT GiveText(const Text& text, BSTR* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    // An empty text is answered without loading OLE Automation at all.
    if (text.empty()) {
        *out = nullptr;
        return S_FALSE;
    }
    // The string is converted to UTF-16 and allocated with its explicit length, so
    // SysAllocStringLen copies exactly wide.size() characters. The caller frees the result with
    // SysFreeString.
    const std::wstring wide = ToWide(text);
    const auto allocate = Loaded().sysAllocStringLen;
    *out = allocate != nullptr ? allocate(wide.data(), static_cast<UINT>(wide.size())) : nullptr;
    // A library that failed to load and a failed allocation both leave a null string, and both are
    // reported as E_OUTOFMEMORY.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveLong(long number, VARIANT* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    // GiveLong(ROLE_SYSTEM_CLIENT, role) leaves a VT_I4 variant that holds that role.
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

HRESULT GiveObject(IDispatch* object, VARIANT* out) {
    // When there is nowhere to put the object, it is still released, because the caller handed its
    // reference over; without this the reference would be lost.
    if (out == nullptr) {
        if (object != nullptr) {
            object->Release();
        }
        return E_POINTER;
    }
    if (object == nullptr) {
        out->vt = VT_EMPTY;
        return S_FALSE;
    }
    // The caller's reference passes into the VARIANT with no AddRef, and whoever receives the
    // VARIANT releases it.
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
    return S_OK;
}

HRESULT GiveClientRect(HWND window, const RECT& rect, long* left, long* top, long* width,
                       long* height) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_POINTER;
    }
    // The rectangle is in client coordinates. Only its top-left corner is mapped to the screen,
    // and the size is kept. For example, rect {10,20,110,45} with the client origin at screen
    // (300,200) gives left 310, top 220, width 100, height 25.
    POINT origin{rect.left, rect.top};
    ClientToScreen(window, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

LRESULT AnswerWith(AccessibleObject* object, WPARAM wParam) {
    // Marshalling the object needs COM on this thread; harmless when it has it already, and kept
    // until the program ends.
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    const auto lresultFromObject = Loaded().lresultFromObject;
    // LresultFromObject takes its own reference for the reader. When the function is missing, the
    // answer is 0.
    const LRESULT answer =
        lresultFromObject != nullptr
            ? lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object))
            : 0;
    // The reference passed in is released on both paths, so AnswerWith always consumes it, as its
    // declaration promises.
    object->Release();
    return answer;
}

IAccessible* SystemObject(HWND window) {
    const auto create = Loaded().createStdAccessibleObject;
    IAccessible* object = nullptr;
    // OBJID_CLIENT asks for the standard object of the window's client area. A missing function or
    // a failed call gives null.
    if (create == nullptr || FAILED(create(window, OBJID_CLIENT, __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

IDispatch* ServedObject(HWND window) {
    const auto fromWindow = Loaded().accessibleObjectFromWindow;
    IDispatch* object = nullptr;
    // AccessibleObjectFromWindow sends the window WM_GETOBJECT, so this follows the same path an
    // outside reader takes to the object the window serves.
    if (fromWindow == nullptr ||
        FAILED(fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IDispatch),
                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

}  // namespace win32backend
