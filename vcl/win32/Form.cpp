// A window described by its form: caption, stated size, centred position, shown or modal, and its
// role for assistive technology.
#include "vcl/Form.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Control.h"
#include "vcl/FormRules.h"
#include "vcl/win32/Accessible.h"
#include "vcl/win32/ChildEvents.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/ModalWindows.h"
#include "vcl/win32/WideText.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr const wchar_t* FormClass = L"VerbesForm";
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = 0;

/// The forms in a modal loop, the innermost last.
std::vector<HWND> modalForms;

/// Gives `form`'s title bar its minimise box, or takes it away.
void SetMinimiseBox(HWND form, bool shown) {
    const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    SetWindowLongPtrW(form, GWL_STYLE, shown ? style | WS_MINIMIZEBOX : style & ~WS_MINIMIZEBOX);
    SetWindowPos(form, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// What a control answers WM_GETDLGCODE for the key of `message`, or for no key.
LRESULT DialogCode(HWND control, const MSG* message = nullptr) {
    return SendMessageW(control, WM_GETDLGCODE, message != nullptr ? message->wParam : 0,
                        reinterpret_cast<LPARAM>(message));
}

/// Where a window of `outer` size stands centred in what the task bars leave of the primary
/// screen.
POINT CentredOrigin(SIZE outer) {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const formrules::ScreenPoint origin = formrules::CentredOrigin(
        {area.left, area.top, area.right - area.left, area.bottom - area.top}, outer.cx, outer.cy);
    return {origin.x, origin.y};
}

bool IsPushButton(HWND control) {
    return control != nullptr &&
           (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool Usable(HWND control) {
    return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control);
}

bool IsRadioButton(HWND control) {
    return (DialogCode(control) & DLGC_RADIOBUTTON) != 0;
}

formrules::ButtonLook LookOf(HWND control) {
    const LRESULT code = DialogCode(control);
    return {.pushButton = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0,
            .usable = Usable(control),
            .isDefault = (code & DLGC_DEFPUSHBUTTON) != 0};
}

/// Presses a push button as a click would, without moving the focus.
void Press(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

/// A one-line text box, whose text Tab selects as it arrives.
bool IsLineEdit(HWND control) {
    return (DialogCode(control) & DLGC_HASSETSEL) != 0 &&
           (GetWindowLongPtrW(control, GWL_STYLE) & ES_MULTILINE) == 0;
}

}  // namespace

namespace win32backend {

class FormWidget {
public:
    FormWidget(TForm& form, int width, int height, const Text& caption);

    /// The form behind `window`, when it is a form's window.
    static FormWidget* Of(HWND window);

    bool TakeKey(const MSG& message);
    /// Focuses the next (or previous) tab stop after `from`, which may be none of the order.
    void MoveFocus(HWND from, bool forward);
    HWND FirstTabStop() const;
    void ReplaceInTabOrder(HWND window, const std::vector<HWND>& replacements);
    /// The window's client area is the stated size less the frame the original platform drew.
    void SetStatedSize(int width, int height);
    /// The window's outer size for a stated size.
    static SIZE OuterSize(int width, int height);
    /// Hides the window; a modal form first gives the other windows back, so that the one it
    /// came from is activated at once.
    void Hide();

    HWND window = nullptr;
    int statedWidth;
    int statedHeight;
    /// The control the focus goes to when the window is next activated.
    HWND focusOnActivation = nullptr;
    std::unique_ptr<OtherWindowsDisabled> othersDisabled;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool IsTabStop(HWND control) const;
    /// The place in the tab order of the control that `window` is or stands in, if any.
    std::optional<std::size_t> TabIndex(HWND window) const;
    HWND EnterButton(HWND focus) const;
    /// The arrow keys move among the form's radio buttons, checking the one they reach.
    bool MoveAmongRadioButtons(HWND focus, bool forward);

    TForm& form;
};

}  // namespace win32backend

using win32backend::FormWidget;

namespace {

void RegisterFormClass(WNDPROC procedure) {
    static const ATOM registered = [procedure] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        // The program's icon (resource 1), in the title bar's size and the task bar's.
        windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                          0, 0, LR_DEFAULTSIZE | LR_SHARED));
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                       GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The colour's number, not its brush of the moment: a change of system colours may make
        // a new brush (wine's does) and leave a class's old one drawing nothing.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FormClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
}

}  // namespace

FormWidget::FormWidget(TForm& form, int width, int height, const Text& caption)
    : statedWidth(width), statedHeight(height), form(form) {
    RegisterFormClass(Procedure);
    // Made in its size and where it first shows, centred, at once: a top-level window moved after
    // it is made costs a start-up its move on the display too.
    const SIZE outer = OuterSize(width, height);
    const POINT origin = CentredOrigin(outer);
    CreateWindowExW(FormExStyle, FormClass, ToWide(caption).c_str(), FormStyle, origin.x, origin.y,
                    outer.cx, outer.cy, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

FormWidget* FormWidget::Of(HWND window) {
    wchar_t className[16];
    if (window == nullptr || GetClassNameW(window, className, 16) == 0 ||
        lstrcmpW(className, FormClass) != 0) {
        return nullptr;
    }
    return reinterpret_cast<FormWidget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK FormWidget::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* widget = static_cast<FormWidget*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        widget->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(widget));
    }
    auto* widget = reinterpret_cast<FormWidget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return widget != nullptr ? widget->Handle(message, wParam, lParam)
                             : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWidget::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Hide();
            NotifyFormClosed(form);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (IsChild(window, focus)) {
                    focusOnActivation = focus;
                }
            } else if (HIWORD(wParam) == 0) {  // not minimised
                const HWND focus = IsWindow(focusOnActivation) && IsChild(window, focusOnActivation)
                                       ? focusOnActivation
                                       : FirstTabStop();
                SetFocus(focus != nullptr ? focus : window);
            }
            return 0;
        case WM_SYSCOMMAND:
            // A modal form minimised would leave the program's other windows disabled with
            // nothing on the screen to say why: it has no minimise box, and the system menu's
            // or the task bar's minimise is refused.
            if ((wParam & 0xFFF0) == SC_MINIMIZE && othersDisabled != nullptr) {
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_GETOBJECT: {
            LRESULT answer = 0;
            if (AnswerAccessibleObject(window, wParam, lParam, answer)) {
                return answer;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        }
        case WM_SYSCOLORCHANGE:
            // Only top-level windows hear of new system colours: the controls that keep colours
            // of their own (the rich edit's) must hear of them too.
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
            }
            return 0;
        default: {
            LRESULT result = 0;
            if (ForwardChildEvent(message, wParam, lParam, result)) {
                return result;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }
}

SIZE FormWidget::OuterSize(int width, int height) {
    RECT outer{0, 0, Scaled(width - TForm::FrameWidth), Scaled(height - TForm::FrameHeight)};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void FormWidget::SetStatedSize(int width, int height) {
    statedWidth = width;
    statedHeight = height;
    const SIZE outer = OuterSize(width, height);
    SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWidget::Hide() {
    if (othersDisabled) {
        othersDisabled->Restore();
    }
    ShowWindow(window, SW_HIDE);
}

bool FormWidget::IsTabStop(HWND control) const {
    if (control == nullptr) {
        return false;
    }
    // Shown within the form, whether the form itself shows yet or not.
    HWND shown = control;
    while (shown != nullptr && shown != window &&
           (GetWindowLongPtrW(shown, GWL_STYLE) & WS_VISIBLE) != 0) {
        shown = GetParent(shown);
    }
    return formrules::IsTabStop(
        {.marked = (GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) != 0,
         .radioButton = IsRadioButton(control),
         .usable = IsWindowEnabled(control) != FALSE && shown == window});
}

HWND FormWidget::FirstTabStop() const {
    const auto& order = form.tabOrder;
    const auto first =
        formrules::FirstTabStop(order.size(), [&](std::size_t i) { return IsTabStop(order[i]); });
    return first ? order[*first] : nullptr;
}

void FormWidget::ReplaceInTabOrder(HWND standIn, const std::vector<HWND>& replacements) {
    auto& order = form.tabOrder;
    const auto found = std::find(order.begin(), order.end(), standIn);
    if (found != order.end()) {
        order.insert(order.erase(found), replacements.begin(), replacements.end());
    }
}

std::optional<std::size_t> FormWidget::TabIndex(HWND inside) const {
    const auto& order = form.tabOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == inside || IsChild(order[i], inside)) {
            return i;
        }
    }
    return std::nullopt;
}

void FormWidget::MoveFocus(HWND from, bool forward) {
    const auto& order = form.tabOrder;
    const auto next = formrules::NextTabStop(order.size(), TabIndex(from), forward,
                                             [&](std::size_t i) { return IsTabStop(order[i]); });
    if (!next) {
        return;
    }
    SetFocus(order[*next]);
    if (IsLineEdit(order[*next])) {
        SendMessageW(order[*next], EM_SETSEL, 0, -1);
    }
}

HWND FormWidget::EnterButton(HWND focus) const {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return formrules::EnterButton(focus, children, form.enterButton, LookOf);
}

bool FormWidget::MoveAmongRadioButtons(HWND focus, bool forward) {
    if (!IsRadioButton(focus)) {
        return false;
    }
    const auto& order = form.tabOrder;
    const auto start = TabIndex(focus);
    const auto next = formrules::NextTabStop(order.size(), start, forward, [&](std::size_t i) {
        return start != i && IsRadioButton(order[i]) && Usable(order[i]);
    });
    if (next) {
        SetFocus(order[*next]);
        SendMessageW(order[*next], BM_CLICK, 0, 0);
    }
    return true;
}

bool FormWidget::TakeKey(const MSG& message) {
    const HWND focus = GetFocus();
    switch (message.wParam) {
        case VK_TAB:
            // The keyboard is in use: the focus frame shows from now on, as in a dialog.
            SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            MoveFocus(focus, GetKeyState(VK_SHIFT) >= 0);
            return true;
        case VK_RETURN: {
            if (focus != nullptr && (DialogCode(focus, &message) & DLGC_WANTALLKEYS) != 0) {
                return false;
            }
            if (const HWND button = EnterButton(focus)) {
                Press(button);
            }
            return true;
        }
        case VK_ESCAPE:
            if (Usable(form.cancelButton)) {
                Press(form.cancelButton);
                return true;
            }
            return false;
        case 'A':
            // Ctrl+A selects a text box's whole text, as on the desktops; wine's boxes lack it.
            if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && IsLineEdit(focus)) {
                SendMessageW(focus, EM_SETSEL, 0, -1);
                return true;
            }
            return false;
        case VK_UP:
        case VK_LEFT:
            return MoveAmongRadioButtons(focus, false);
        case VK_DOWN:
        case VK_RIGHT:
            return MoveAmongRadioButtons(focus, true);
        default:
            return false;
    }
}

bool FormTakesKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.hwnd == nullptr) {
        return false;
    }
    FormWidget* widget = FormWidget::Of(GetAncestor(message.hwnd, GA_ROOT));
    return widget != nullptr && widget->TakeKey(message);
}

HWND FormFocus(HWND window) {
    const FormWidget* widget = FormWidget::Of(window);
    if (widget == nullptr) {
        return nullptr;
    }
    const HWND focus = GetFocus();
    if (focus != nullptr && (focus == window || IsChild(window, focus))) {
        return focus;
    }
    return IsWindow(widget->focusOnActivation) ? widget->focusOnActivation : nullptr;
}

HWND InnermostModalForm() {
    return modalForms.empty() ? nullptr : modalForms.back();
}

void ReplaceInTabOrder(HWND window, const std::vector<HWND>& replacements) {
    if (FormWidget* widget = FormWidget::Of(GetAncestor(window, GA_ROOT))) {
        widget->ReplaceInTabOrder(window, replacements);
    }
}

void FocusNextAfter(HWND control) {
    if (FormWidget* widget = FormWidget::Of(GetAncestor(control, GA_ROOT))) {
        widget->MoveFocus(control, true);
    }
}

TForm::TForm(int width, int height, const Text& caption)
    : widget(new FormWidget(*this, width, height, caption)) {}

TForm::~TForm() {
    // The controls are gone already: their windows must not reach them while they are destroyed.
    ForgetChildEvents(widget->window);
    ForgetAccessibleFactsInside(widget->window);
    DestroyWindow(widget->window);
    delete widget;
}

Text TForm::Caption() const {
    return WindowText(widget->window);
}
void TForm::SetCaption(const Text& caption) {
    SetWindowTextUtf8(widget->window, caption);
}

int TForm::Width() const {
    return widget->statedWidth;
}
int TForm::Height() const {
    return widget->statedHeight;
}

void TForm::SetWidth(int width) {
    widget->SetStatedSize(width, widget->statedHeight);
}

void TForm::PlaceCentred() {
    if (placed) {
        return;
    }
    placed = true;
    RECT outer;
    GetWindowRect(widget->window, &outer);
    const POINT origin = CentredOrigin({outer.right - outer.left, outer.bottom - outer.top});
    // Made there already unless its size changed since.
    if (origin.x != outer.left || origin.y != outer.top) {
        SetWindowPos(widget->window, nullptr, origin.x, origin.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm::FocusFirstTabStop() {
    if (!IsWindowVisible(widget->window)) {
        widget->focusOnActivation = widget->FirstTabStop();
    }
}

void TForm::Show() {
    if (!IsWindowVisible(widget->window)) {
        // Collected first: a control may replace its window while it hears of it.
        std::vector<HWND> children;
        for (HWND child = GetWindow(widget->window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            children.push_back(child);
        }
        for (HWND child : children) {
            SendMessageW(child, WM_FORMSHOWING, 0, 0);
        }
        for (HWND child = GetWindow(widget->window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            ServeAccessibleObject(child);
        }
    }
    PlaceCentred();
    FocusFirstTabStop();
    ShowWindow(widget->window, IsIconic(widget->window) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(widget->window);
}

void TForm::ShowModal() {
    if (inModalLoop) {
        return;
    }
    inModalLoop = true;
    const HWND previous = GetActiveWindow();
    widget->othersDisabled = std::make_unique<OtherWindowsDisabled>(widget->window);
    const HWND window = widget->window;
    SetMinimiseBox(window, false);
    Show();
    modalForms.push_back(window);
    const std::optional<int> programEnd =
        RunMessages([window] { return !IsWindowVisible(window); });
    modalForms.pop_back();
    widget->othersDisabled.reset();
    SetMinimiseBox(window, true);
    if (programEnd) {
        // The program ends: so does the loop that runs this one.
        PostQuitMessage(*programEnd);
    } else if (previous != nullptr && IsWindowVisible(previous)) {
        SetActiveWindow(previous);
    }
    inModalLoop = false;
}

void TForm::Close() {
    SendMessageW(widget->window, WM_CLOSE, 0, 0);
}

bool TForm::Visible() const {
    return IsWindowVisible(widget->window);
}

// Windows tells a dialog by its window class, which the forms share; the role is told to
// assistive technology alone, and the frame stays a window's.
void TForm::SetDialogRole() {
    SetAccessibleRole(widget->window, ROLE_SYSTEM_DIALOG);
}

void TForm::SetTabOrder(std::initializer_list<const TControl*> controls) {
    tabOrder = formrules::FlattenTabOrder<HWND>(controls);
}

void TForm::SetCancelButton(const TControl& button) {
    cancelButton = IsPushButton(button.Widget()) ? button.Widget() : nullptr;
}

void TForm::SetEnterButton(const TControl& button) {
    enterButton = IsPushButton(button.Widget()) ? button.Widget() : nullptr;
}

NativeWindow TForm::Widget() const {
    return widget->window;
}
