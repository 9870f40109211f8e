// A rich-text box: its lines, a selection, and the bold attribute of the selection and defaults.
#include "vcl/RichEdit.h"

#include "vcl/Form.h"
#include "vcl/win32/Accessible.h"
#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/ToolTip.h"
#include "vcl/win32/WideText.h"

#include <commctrl.h>
#include <oleacc.h>
#include <richedit.h>

#include <string>
#include <vector>

namespace {

/// Texts of the box cross as UTF-16, the code page that counts positions as the box does.
constexpr UINT Utf16 = 1200;
/// The gap, in logical pixels, between the box's edges and its text.
constexpr int TextMargin = 4;
/// The window that holds the box's place, font and text until the box is made: the rich edit's
/// library and its first box cost a start-up more than all its other windows, and the box's form
/// may never show.
constexpr const wchar_t* StandInClass = L"VerbesRichEditStandIn";

/// The tooltip colours of the system, so that the box reads as a note under every theme.
void TakeToolTipColours(HWND box) {
    SendMessageW(box, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_INFOBK)));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = GetSysColor(COLOR_INFOTEXT);
    SendMessageW(box, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SendMessageW(box, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

/// The rich edit's own window procedure, the same for every box.
WNDPROC boxClassProcedure = nullptr;

/// Keeps the box's colours when the system's change, and its text inside its margins.
LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcW(boxClassProcedure, box, message, wParam, lParam);
    if (message == WM_SYSCOLORCHANGE) {
        TakeToolTipColours(box);
    } else if (message == WM_SIZE) {
        RECT inside;
        GetClientRect(box, &inside);
        InflateRect(&inside, -Scaled(TextMargin), -Scaled(TextMargin));
        SendMessageW(box, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&inside));
    }
    return result;
}

bool IsBox(HWND window) {
    wchar_t className[32];
    return GetClassNameW(window, className, 32) > 0 && lstrcmpiW(className, MSFTEDIT_CLASS) == 0;
}

void Select(HWND box, int start, int length) {
    CHARRANGE range{start, start + length};
    SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

/// Replaced in one message, which also drops the previous text's formatting and history; a new
/// text shows from its top.
void SetBoxText(HWND box, const std::wstring& text) {
    SETTEXTEX set{ST_DEFAULT, Utf16};
    SendMessageW(box, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                 reinterpret_cast<LPARAM>(text.c_str()));
    Select(box, 0, 0);
    const POINT origin{0, 0};
    SendMessageW(box, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&origin));
}

/// The box's text as it keeps it, each paragraph but the last ended by a carriage return (its
/// stand-in keeps it so too).
std::wstring BoxText(HWND box) {
    if (!IsBox(box)) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, Utf16};
    const auto size = static_cast<std::size_t>(
        SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    std::wstring text(size + 1, L'\0');
    GETTEXTEX get{};
    get.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    get.flags = GT_DEFAULT;
    get.codepage = Utf16;
    text.resize(static_cast<std::size_t>(SendMessageW(
        box, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

/// Where a paragraph begins and how long it is, in UTF-16 units, as the box counts positions.
struct Paragraph {
    int start = 0;
    int length = 0;
};

/// The paragraphs, counted from the text: the box's own line messages count the lines it shows,
/// so a paragraph that wraps would count twice.
std::vector<Paragraph> Paragraphs(const std::wstring& text) {
    std::vector<Paragraph> paragraphs;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\r', start);
        const std::size_t stop = end == std::wstring::npos ? text.size() : end;
        paragraphs.push_back({static_cast<int>(start), static_cast<int>(stop - start)});
        if (end == std::wstring::npos) {
            return paragraphs;
        }
        start = end + 1;
    }
}

/// Keeps the box's own selection and scroll position while a range is selected to be formatted
/// or read, so that the view stays as it was.
class ViewKept {
public:
    explicit ViewKept(HWND box) : box(box) {
        SendMessageW(box, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
        SendMessageW(box, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
    }
    ~ViewKept() {
        SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
        SendMessageW(box, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
    }
    ViewKept(const ViewKept&) = delete;
    ViewKept& operator=(const ViewKept&) = delete;

private:
    HWND box;
    CHARRANGE selection{};
    POINT scroll{};
};

/// Makes the box in its stand-in's place, with its stand-in's style, font and text; the rich
/// edit's library is loaded then.
void MakeBox(TRichEdit& control) {
    const HWND standIn = control.Widget();
    if (IsBox(standIn)) {
        return;
    }
    // It stays loaded to the end of the process, since a box may outlive the application object
    // (in the tests).
    static const HMODULE library = LoadLibraryW(L"Msftedit.dll");
    (void)library;
    const HWND parent = GetParent(standIn);
    RECT place;
    GetWindowRect(standIn, &place);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    const auto kept = static_cast<DWORD>(GetWindowLongPtrW(standIn, GWL_STYLE)) &
                      (WS_VISIBLE | WS_DISABLED | WS_TABSTOP);
    const HWND box = CreateWindowExW(
        WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, nullptr,
        WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | kept, 0, 0, 0, 0,
        parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    TakeToolTipColours(box);
    // Subclassed by hand: the common controls' helper would load their library for it alone.
    boxClassProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxProcedure)));
    // Placed once subclassed, so that its text keeps its margins; among its siblings too, where
    // its stand-in stood (a label names the control just after it).
    SetWindowPos(box, standIn, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOACTIVATE);
    SendMessageW(box, WM_SETFONT, static_cast<WPARAM>(SendMessageW(standIn, WM_GETFONT, 0, 0)),
                 FALSE);
    SetBoxText(box, BoxText(standIn));
    ReplaceWidget(control, box);
}

/// The stand-in keeps its font as a control would, and makes the box as its form shows.
LRESULT CALLBACK StandInProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_FORMSHOWING:
            MakeBox(*reinterpret_cast<TRichEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
            return 0;
        case WM_SETFONT:
            SetWindowLongPtrW(window, 0, static_cast<LONG_PTR>(wParam));
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(window, 0);
        case WM_GETOBJECT: {
            // Read as the box it stands for.
            LRESULT answer = 0;
            if (AnswerAccessibleObject(window, wParam, lParam, answer)) {
                return answer;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateStandIn(const TForm& owner, const ChildPlace& place) {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = StandInProcedure;
        windowClass.cbWndExtra = sizeof(LONG_PTR);  // the font
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = StandInClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    const HWND standIn = CreateChildWindow(owner, place, StandInClass, WS_TABSTOP, 0);
    // What was told of a dead window whose handle it takes is none of its own.
    ForgetAccessibleFacts(standIn);
    SetAccessibleRole(standIn, ROLE_SYSTEM_TEXT);
    SetToolTip(standIn, {});
    return standIn;
}

}  // namespace

TRichEdit::TRichEdit(TForm& owner, int left, int top, int width, int height)
    : TControl(CreateStandIn(owner, {left, top, width, height}), left, top, width, height) {
    SetWindowLongPtrW(Widget(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // On a form already shown, the box is made at once.
    if (IsWindowVisible(owner.Widget())) {
        MakeBox(*this);
    }
}

void TRichEdit::SetLines(const TStringList& lines) {
    std::wstring text;
    for (const Text& line : lines.Lines()) {
        if (&line != &lines.Lines().front()) {
            text += L'\r';
        }
        text += ToWide(line);
    }
    if (IsBox(Widget())) {
        SetBoxText(Widget(), text);
    } else {
        SetWindowTextW(Widget(), text.c_str());
    }
    selStart = 0;
    selLength = 0;
}

int TRichEdit::LineCount() const {
    return static_cast<int>(Paragraphs(BoxText(Widget())).size());
}

Text TRichEdit::Line(int index) const {
    const std::wstring text = BoxText(Widget());
    const std::vector<Paragraph> paragraphs = Paragraphs(text);
    if (index < 0 || index >= static_cast<int>(paragraphs.size())) {
        return {};
    }
    const Paragraph& paragraph = paragraphs[static_cast<std::size_t>(index)];
    return FromWide(std::wstring_view(text).substr(static_cast<std::size_t>(paragraph.start),
                                                   static_cast<std::size_t>(paragraph.length)));
}

int TRichEdit::LineLength(int index) const {
    const std::vector<Paragraph> paragraphs = Paragraphs(BoxText(Widget()));
    return index >= 0 && index < static_cast<int>(paragraphs.size())
               ? paragraphs[static_cast<std::size_t>(index)].length
               : 0;
}

int TRichEdit::LineIndex(int index) const {
    const std::vector<Paragraph> paragraphs = Paragraphs(BoxText(Widget()));
    return index >= 0 && index < static_cast<int>(paragraphs.size())
               ? paragraphs[static_cast<std::size_t>(index)].start
               : -1;
}

void TRichEdit::SetSelStart(int start) {
    selStart = start;
}
void TRichEdit::SetSelLength(int length) {
    selLength = length;
}

void TRichEdit::SetSelectionBold(bool bold) {
    if (selLength <= 0) {
        return;
    }
    MakeBox(*this);
    const ViewKept kept(Widget());
    Select(Widget(), selStart, selLength);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    SendMessageW(Widget(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void TRichEdit::SetDefaultBold(bool bold) {
    MakeBox(*this);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    SendMessageW(Widget(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

bool TRichEdit::LineIsBold(int index) const {
    // Until its box is made, the text has no formatting.
    if (!IsBox(Widget()) || LineLength(index) == 0) {
        return false;
    }
    const ViewKept kept(Widget());
    Select(Widget(), LineIndex(index), LineLength(index));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(Widget(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    // The mask keeps bold only when the whole selection agrees on it.
    return (format.dwMask & CFM_BOLD) != 0 && (format.dwEffects & CFE_BOLD) != 0;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    MakeBox(*this);
    SendMessageW(Widget(), EM_SETREADONLY, readOnly, 0);
}
bool TRichEdit::ReadOnly() const {
    return IsBox(Widget()) && (GetWindowLongPtrW(Widget(), GWL_STYLE) & ES_READONLY) != 0;
}
