// A rich-text box: its lines, a selection, and the bold attribute of the selection and defaults.
#include "vcl/RichEdit.h"

#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/WideText.h"

#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

namespace {

/// Texts of the box cross as UTF-16, the code page that counts positions as the box does.
constexpr UINT Utf16 = 1200;
/// The gap, in logical pixels, between the box's edges and its text.
constexpr int TextMargin = 4;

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

/// Keeps the box's colours when the system's change, and its text inside its margins.
LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                              DWORD_PTR /*data*/) {
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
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

HWND CreateRichEdit(const TForm& owner) {
    const HWND box = CreateChildWindow(owner, MSFTEDIT_CLASS,
                                       WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                                       WS_EX_CLIENTEDGE);
    TakeToolTipColours(box);
    SetWindowSubclass(box, BoxProcedure, 0, 0);
    return box;
}

/// The box's text as it keeps it, each paragraph but the last ended by a carriage return.
std::wstring BoxText(HWND box) {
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

void Select(HWND box, int start, int length) {
    CHARRANGE range{start, start + length};
    SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

}  // namespace

TRichEdit::TRichEdit(TForm& owner, int left, int top, int width, int height)
    : TControl(CreateRichEdit(owner), left, top, width, height) {}

void TRichEdit::SetLines(const TStringList& lines) {
    std::wstring text;
    for (const Text& line : lines.Lines()) {
        if (&line != &lines.Lines().front()) {
            text += L'\r';
        }
        text += ToWide(line);
    }
    // Replaced in one message, which also drops the previous text's formatting and history.
    SETTEXTEX set{ST_DEFAULT, Utf16};
    SendMessageW(Widget(), EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                 reinterpret_cast<LPARAM>(text.c_str()));
    // A new text shows from its top.
    Select(Widget(), 0, 0);
    const POINT origin{0, 0};
    SendMessageW(Widget(), EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&origin));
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
    const ViewKept kept(Widget());
    Select(Widget(), selStart, selLength);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    SendMessageW(Widget(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void TRichEdit::SetDefaultBold(bool bold) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    SendMessageW(Widget(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

bool TRichEdit::LineIsBold(int index) const {
    if (LineLength(index) == 0) {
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
    SendMessageW(Widget(), EM_SETREADONLY, readOnly, 0);
}
bool TRichEdit::ReadOnly() const {
    return (GetWindowLongPtrW(Widget(), GWL_STYLE) & ES_READONLY) != 0;
}
