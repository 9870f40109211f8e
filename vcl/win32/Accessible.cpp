// What assistive technology is told of a window beyond what the window says itself (Microsoft
// Active Accessibility's dynamic annotation); used inside this library only.
#include "vcl/win32/Accessible.h"

#include "vcl/win32/WideText.h"

#include <initguid.h>  // the annotation's GUIDs, defined here
#include <objbase.h>
#include <oleacc.h>

#include <unordered_map>

namespace {

/// The names and descriptions told, by window, which the system's service cannot be asked back.
struct Told {
    Text name;
    Text description;
};

std::unordered_map<HWND, Told>& ToldOf() {
    static std::unordered_map<HWND, Told> told;
    return told;
}

/// The system's annotation service, made once; none where the system lacks it (as wine may), and
/// then the windows say only what they say themselves.
IAccPropServices* Services() {
    static IAccPropServices* const services = [] {
        // Harmless when the thread has COM already; kept until the program ends.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IAccPropServices* made = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return made;
    }();
    return services;
}

void Annotate(HWND window, const MSAAPROPID& property, const Text& text) {
    IAccPropServices* services = Services();
    if (services == nullptr) {
        return;
    }
    MSAAPROPID properties[] = {property};
    if (text.empty()) {
        services->ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, properties, 1);
    } else {
        services->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, property,
                                 ToWide(text).c_str());
    }
}

}  // namespace

void SetAccessibleName(HWND window, const Text& name) {
    ToldOf()[window].name = name;
    Annotate(window, PROPID_ACC_NAME, name);
}

void SetAccessibleDescription(HWND window, const Text& description) {
    ToldOf()[window].description = description;
    Annotate(window, PROPID_ACC_DESCRIPTION, description);
}

void SetAccessibleValue(HWND window, const Text& value) {
    Annotate(window, PROPID_ACC_VALUE, value);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void SetDialogRole(HWND window) {
    if (IAccPropServices* services = Services()) {
        VARIANT role;
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_DIALOG;
        services->SetHwndProp(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_ROLE, role);
    }
}

void MoveAnnotations(HWND window, HWND replacement) {
    const auto found = ToldOf().find(window);
    if (found == ToldOf().end()) {
        return;
    }
    const Told told = found->second;
    ToldOf().erase(found);
    if (!told.name.empty()) {
        SetAccessibleName(replacement, told.name);
    }
    if (!told.description.empty()) {
        SetAccessibleDescription(replacement, told.description);
    }
}

void ForgetAnnotations(HWND window) {
    ToldOf().erase(window);
}
