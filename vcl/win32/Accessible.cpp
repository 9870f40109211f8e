// What assistive technology reads of the forms and their controls: objects of the backend's own,
// over the system's object for each kind of window, with what the class library was told. The
// system's objects alone say too little: wine's give buttons and texts no role and no state, and
// none knows the names and descriptions the class library was given.
#include "vcl/win32/Accessible.h"

#include "vcl/win32/AccessibleObject.h"
#include "vcl/win32/WideText.h"

#include <oleacc.h>
#include <richedit.h>

#include <iterator>
#include <unordered_map>
#include <vector>

using win32backend::AccessibleObject;
using win32backend::GiveLong;
using win32backend::GiveText;
using win32backend::IsSelf;
using win32backend::ServedObject;

namespace {

/// What the class library told of a window.
struct Facts {
    Text name;
    Text description;
    long role = 0;
    HWND label = nullptr;
};

std::unordered_map<HWND, Facts>& FactsOf() {
    static std::unordered_map<HWND, Facts> facts;
    return facts;
}

const Facts* FindFacts(HWND window) {
    const auto found = FactsOf().find(window);
    return found != FactsOf().end() ? &found->second : nullptr;
}

/// Tells assistive technology that something of a shown window changed; nobody reads a hidden one.
void Tell(HWND window, DWORD event) {
    if (IsWindowVisible(window)) {
        NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
    }
}

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[32];
    return GetClassNameW(window, className, 32) > 0 && lstrcmpiW(className, name) == 0;
}

bool IsTextBox(HWND window) {
    return IsClass(window, L"Edit") || IsClass(window, MSFTEDIT_CLASS);
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

bool IsRadioButton(HWND window) {
    const LONG_PTR type = StyleOf(window) & BS_TYPEMASK;
    return IsClass(window, L"Button") && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

/// A button's caption as it is said: "&&" is an ampersand, a single one marks the access key.
Text WithoutAccessKey(const Text& caption) {
    Text said;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        said += caption[i];
    }
    return said;
}

/// A caption as it is said: a static text made to show its ampersands shows them all.
Text SaidCaption(HWND window) {
    const Text caption = WindowText(window);
    const bool showsAmpersands = IsClass(window, L"Static") && (StyleOf(window) & SS_NOPREFIX) != 0;
    return showsAmpersands ? caption : WithoutAccessKey(caption);
}

/// The window's child windows, in the order the system keeps them.
std::vector<HWND> ChildWindows(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

/// The role of a kind of window; 0 leaves the system's.
long RoleOfKind(HWND window) {
    if (IsClass(window, L"Button")) {
        switch (StyleOf(window) & BS_TYPEMASK) {
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                return ROLE_SYSTEM_RADIOBUTTON;
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
                return ROLE_SYSTEM_CHECKBUTTON;
            case BS_GROUPBOX:
                return ROLE_SYSTEM_GROUPING;
            default:
                return ROLE_SYSTEM_PUSHBUTTON;
        }
    }
    if (IsClass(window, L"Static")) {
        return ROLE_SYSTEM_STATICTEXT;
    }
    if (IsTextBox(window)) {
        return ROLE_SYSTEM_TEXT;
    }
    return 0;
}

/// What the window's state says of itself, beyond what the system's object says.
long StateOfWindow(HWND window) {
    long state = 0;
    const LONG_PTR style = StyleOf(window);
    if (!IsWindowVisible(window)) {
        state |= STATE_SYSTEM_INVISIBLE;
    }
    if (!IsWindowEnabled(window)) {
        state |= STATE_SYSTEM_UNAVAILABLE;
    }
    if ((style & WS_TABSTOP) != 0 || IsRadioButton(window)) {
        state |= STATE_SYSTEM_FOCUSABLE;
    }
    if (GetFocus() == window) {
        state |= STATE_SYSTEM_FOCUSED;
    }
    if (IsClass(window, L"Button")) {
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            state |= STATE_SYSTEM_DEFAULT;
        }
        if (SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            state |= STATE_SYSTEM_CHECKED;
        }
    }
    if (IsTextBox(window) && (style & ES_READONLY) != 0) {
        state |= STATE_SYSTEM_READONLY;
    }
    return state;
}

/// The object served for a form or a control: the system's for its kind of window, with the name,
/// description, role and state the class library knows.
class ControlObject final : public AccessibleObject {
public:
    ControlObject(HWND window, IAccessible* system) : AccessibleObject(window), system(system) {}
    ~ControlObject() override { system->Release(); }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) {
            return system->get_accName(child, name);
        }
        const Facts* facts = FindFacts(window);
        if (facts != nullptr && !facts->name.empty()) {
            return GiveText(facts->name, name);
        }
        if (facts != nullptr && facts->label != nullptr && IsWindow(facts->label)) {
            return GiveText(WindowText(facts->label), name);
        }
        if (!IsTextBox(window)) {
            // Its text is its caption; a text box's is what it holds.
            return GiveText(SaidCaption(window), name);
        }
        return system->get_accName(child, name);
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child)) {
            return system->get_accDescription(child, description);
        }
        const Facts* facts = FindFacts(window);
        return GiveText(facts != nullptr ? facts->description : Text(), description);
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (IsSelf(child) && IsClass(window, L"Edit") && (StyleOf(window) & ES_PASSWORD) == 0) {
            return GiveText(WindowText(window), value);
        }
        return system->get_accValue(child, value);
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (IsSelf(child)) {
            const Facts* facts = FindFacts(window);
            const long told = facts != nullptr ? facts->role : 0;
            const long kind = told != 0 ? told : RoleOfKind(window);
            if (kind != 0) {
                return GiveLong(kind, role);
            }
        }
        return system->get_accRole(child, role);
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT result = system->get_accState(child, state);
        if (!IsSelf(child) || state == nullptr) {
            return result;
        }
        const long told = SUCCEEDED(result) && state->vt == VT_I4 ? state->lVal : 0;
        return GiveLong(told | StateOfWindow(window), state);
    }

    // A window's children are its child windows, each the object it serves: the system's object
    // gives their number but, under wine, not the objects themselves, so that a reader walking a
    // form or a message box would find none of their texts.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        const std::vector<HWND> children = ChildWindows(window);
        if (children.empty()) {
            return system->get_accChildCount(count);
        }
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = static_cast<long>(children.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        const std::vector<HWND> children = ChildWindows(window);
        if (children.empty()) {
            return system->get_accChild(child, object);
        }
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        if (child.vt != VT_I4 || child.lVal < 1 ||
            static_cast<std::size_t>(child.lVal) > children.size()) {
            return E_INVALIDARG;
        }
        *object = ServedObject(children[static_cast<std::size_t>(child.lVal) - 1]);
        return *object != nullptr ? S_OK : S_FALSE;
    }

    // The rest is the system's: where the window stands, its parent, its focus.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return system->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return system->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return system->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return system->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return system->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return system->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return system->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system->accDoDefaultAction(child);
    }

private:
    IAccessible* const system;
};

constexpr const wchar_t* ClassProcedureProperty = L"verbes.accessibleClassProcedure";

LRESULT CALLBACK ServingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto classProcedure = reinterpret_cast<WNDPROC>(GetPropW(window, ClassProcedureProperty));
    LRESULT answer = 0;
    if (message == WM_GETOBJECT && AnswerAccessibleObject(window, wParam, lParam, answer)) {
        return answer;
    }
    if (message == WM_NCDESTROY) {
        ForgetAccessibleFacts(window);
        RemovePropW(window, ClassProcedureProperty);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure));
    }
    return CallWindowProcW(classProcedure, window, message, wParam, lParam);
}

}  // namespace

void ServeAccessibleObject(HWND window) {
    // The backend's own classes, all named "Verbes...", answer in their procedures.
    wchar_t prefix[7];
    const bool ownClass = GetClassNameW(window, prefix, 7) > 0 && lstrcmpW(prefix, L"Verbes") == 0;
    if (ownClass || GetPropW(window, ClassProcedureProperty) != nullptr) {
        return;
    }
    // Subclassed by hand: the common controls' helper would load their library for it alone.
    SetPropW(window, ClassProcedureProperty,
             reinterpret_cast<HANDLE>(SetWindowLongPtrW(
                 window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ServingProcedure))));
}

bool AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& answer) {
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
        return false;
    }
    IAccessible* system = win32backend::SystemObject(window);
    if (system == nullptr) {
        return false;
    }
    answer = win32backend::AnswerWith(new ControlObject(window, system), wParam);
    return true;
}

void SetAccessibleName(HWND window, const Text& name) {
    Text& told = FactsOf()[window].name;
    if (told != name) {
        told = name;
        Tell(window, EVENT_OBJECT_NAMECHANGE);
    }
}

void SetAccessibleDescription(HWND window, const Text& description) {
    Text& told = FactsOf()[window].description;
    if (told != description) {
        told = description;
        Tell(window, EVENT_OBJECT_DESCRIPTIONCHANGE);
    }
}

bool SetAccessibleRole(HWND window, long role) {
    long& told = FactsOf()[window].role;
    if (told == role) {
        return false;
    }
    told = role;
    return true;
}

void SetAccessibleLabel(HWND control, HWND label) {
    FactsOf()[control].label = label;
    Tell(control, EVENT_OBJECT_NAMECHANGE);
}

Text AccessibleNameOf(HWND window) {
    const Facts* facts = FindFacts(window);
    return facts != nullptr ? facts->name : Text();
}

Text AccessibleDescriptionOf(HWND window) {
    const Facts* facts = FindFacts(window);
    return facts != nullptr ? facts->description : Text();
}

void MoveAccessibleFacts(HWND window, HWND replacement) {
    ServeAccessibleObject(replacement);
    const auto found = FactsOf().find(window);
    if (found == FactsOf().end()) {
        return;
    }
    const Facts facts = found->second;
    FactsOf().erase(found);
    FactsOf()[replacement] = facts;
}

void ForgetAccessibleFacts(HWND window) {
    FactsOf().erase(window);
}

void ForgetAccessibleFactsInside(HWND form) {
    auto& facts = FactsOf();
    for (auto entry = facts.begin(); entry != facts.end();) {
        if (entry->first == form || IsChild(form, entry->first)) {
            entry = facts.erase(entry);
        } else {
            entry = std::next(entry);
        }
    }
}
