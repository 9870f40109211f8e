// What assistive technology is told of a window beyond what the window says itself (Microsoft
// Active Accessibility's dynamic annotation); used inside this library only.
#include "vcl/win32/Accessible.h"

#include "vcl/win32/WideText.h"

#include <initguid.h>  // the annotation's GUIDs, defined here
#include <objbase.h>
#include <oleacc.h>

#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace {

/// What is said of a window, kept since the system's service cannot be asked it back.
struct Annotations {
    Text name;
    Text description;
    Text value;
    bool dialog = false;
};

std::unordered_map<HWND, Annotations>& AnnotationsOf() {
    static std::unordered_map<HWND, Annotations> annotations;
    return annotations;
}

/// The windows of hidden forms, whose annotations are told as their form shows: no screen reader
/// reads a hidden window, and the service, with COM under it, costs a start-up whose other forms
/// may never show.
std::unordered_set<HWND>& Untold() {
    static std::unordered_set<HWND> untold;
    return untold;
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

void Tell(HWND window, const MSAAPROPID& property, const Text& text) {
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

void TellDialogRole(HWND window) {
    if (IAccPropServices* services = Services()) {
        VARIANT role;
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_DIALOG;
        services->SetHwndProp(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_ROLE, role);
    }
}

bool Shown(HWND window) {
    return IsWindowVisible(GetAncestor(window, GA_ROOT)) != FALSE;
}

/// Tells `property` of `window` now when its form shows, else keeps it for the form's showing.
void Annotate(HWND window, const MSAAPROPID& property, const Text& text) {
    if (Shown(window)) {
        Tell(window, property, text);
    } else {
        Untold().insert(window);
    }
}

/// Tells all that is said of a window, an empty text clearing what it was told before.
void TellAll(HWND window, const Annotations& annotations) {
    Tell(window, PROPID_ACC_NAME, annotations.name);
    Tell(window, PROPID_ACC_DESCRIPTION, annotations.description);
    Tell(window, PROPID_ACC_VALUE, annotations.value);
    if (annotations.dialog) {
        TellDialogRole(window);
    }
}

}  // namespace

void SetAccessibleName(HWND window, const Text& name) {
    AnnotationsOf()[window].name = name;
    Annotate(window, PROPID_ACC_NAME, name);
}

void SetAccessibleDescription(HWND window, const Text& description) {
    AnnotationsOf()[window].description = description;
    Annotate(window, PROPID_ACC_DESCRIPTION, description);
}

void SetAccessibleValue(HWND window, const Text& value) {
    AnnotationsOf()[window].value = value;
    Annotate(window, PROPID_ACC_VALUE, value);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void SetDialogRole(HWND window) {
    AnnotationsOf()[window].dialog = true;
    if (Shown(window)) {
        TellDialogRole(window);
    } else {
        Untold().insert(window);
    }
}

void TellAnnotations(HWND form) {
    auto& untold = Untold();
    for (auto window = untold.begin(); window != untold.end();) {
        if (*window == form || IsChild(form, *window)) {
            TellAll(*window, AnnotationsOf()[*window]);
            window = untold.erase(window);
        } else {
            window = std::next(window);
        }
    }
}

void MoveAnnotations(HWND window, HWND replacement) {
    const auto found = AnnotationsOf().find(window);
    if (found == AnnotationsOf().end()) {
        return;
    }
    const Annotations annotations = found->second;
    ForgetAnnotations(window);
    AnnotationsOf()[replacement] = annotations;
    if (Shown(replacement)) {
        TellAll(replacement, annotations);
    } else {
        Untold().insert(replacement);
    }
}

void ForgetAnnotations(HWND window) {
    AnnotationsOf().erase(window);
    Untold().erase(window);
}

void ForgetAnnotationsInside(HWND form) {
    auto& annotations = AnnotationsOf();
    for (auto entry = annotations.begin(); entry != annotations.end();) {
        if (entry->first == form || IsChild(form, entry->first)) {
            Untold().erase(entry->first);
            entry = annotations.erase(entry);
        } else {
            entry = std::next(entry);
        }
    }
}
