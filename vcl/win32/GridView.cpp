// The window under a string grid: its cells drawn, its rows scrolled, the current cell moved by
// the mouse and the keys, the wheel by notches, the double-click on a row, Enter, and the edit
// boxes of its editable cells.
#include "vcl/win32/GridView.h"

#include "vcl/win32/Accessible.h"
#include "vcl/win32/CellPainter.h"
#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormFont.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/GridAccessible.h"
#include "vcl/win32/WideText.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>

namespace win32backend {

namespace {

// This is the window class that Create registers and then makes each grid window from.
constexpr const wchar_t* GridClass = L"VerbesStringGrid";
/// The characters a cell's edit box holds at most.
constexpr int EditorMaxLength = 32767;

void RegisterGridClass(WNDPROC procedure) {
    // The static local runs the registration once per process, so only the procedure passed on the
    // first call is ever registered.
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = GridClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

bool ShiftDown() {
    // GetKeyState sets the high bit while a key is down, which makes the result negative.
    return GetKeyState(VK_SHIFT) < 0;
}

/// Whether `text` begins with `prefix`, whatever their case.
bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    // The length is checked first, so that reading prefix.size() characters of `text` stays within
    // it. For example, "Maison" starts with "ma".
    return text.size() >= prefix.size() &&
           CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.data(),
                          static_cast<int>(prefix.size()), prefix.data(),
                          static_cast<int>(prefix.size())) == CSTR_EQUAL;
}

int TextWidth(HWND window, HFONT font, const std::wstring& text) {
    // The text is measured with `font` selected into the window's DC, and the old font is put back
    // before the DC is released.
    const HDC dc = GetDC(window);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, oldFont);
    ReleaseDC(window, dc);
    return size.cx;
}

}  // namespace

HWND GridView::Create(const TForm& owner, const TGridOptions& options) {
    RegisterGridClass(Procedure);
    const HWND window =
        // Made with no size: the view, attached after, lays itself out as TControl sizes it.
        CreateChildWindow(owner, {}, GridClass,
                          // With edit boxes, the grid itself takes no focus: they do.
                          (options.Editing ? 0 : WS_TABSTOP) | WS_CLIPCHILDREN |
                              (options.VerticalScrollBar ? WS_VSCROLL : 0),
                          WS_EX_CLIENTEDGE);
    // The view is owned by its window through GWLP_USERDATA: Procedure finds it there and deletes
    // it at WM_NCDESTROY. Messages sent during CreateChildWindow arrive before it is attached and
    // go to DefWindowProcW.
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(new GridView(window, options)));
    return window;
}

GridView* GridView::Of(HWND window) {
    return reinterpret_cast<GridView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

GridView::GridView(HWND window, const TGridOptions& options)
    : window(window),
      options(options),
      cells(options.ColCount, options.RowCount, options.FixedRows, options.FixedCols),
      layout(options, CellPainter::GridLine, Scaled, Unscaled),
      font(FormFont()),
      cursor(options.FixedCols, options.FixedRows),
      // A grid put on a form already shown is ready for it at once.
      prepared(IsWindowVisible(GetParent(window)) != FALSE) {
    // A grid that is not yet ready gets its tooltip, and its edit boxes if it has any, in
    // PrepareForShowing.
    if (prepared) {
        toolTip = std::make_unique<GridToolTip>(window);
        toolTip->TextOf = [this](HWND editor, int part) { return ToolTipText(editor, part); };
    }
}

LRESULT CALLBACK GridView::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    GridView* view = Of(window);
    // The view is null before Create attaches it and after WM_NCDESTROY has deleted it.
    if (view == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets. The pointer is cleared before the view
        // is deleted so that any later lookup finds null rather than a deleted view.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete view;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return view->Handle(message, wParam, lParam);
}

LRESULT GridView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL) {
        // Every mouse message except the wheel reaches the tooltip before the switch, including
        // moves the grid itself ignores, so that the tooltip can follow the pointer from cell to
        // cell.
        RelayToToolTip(message, wParam, lParam);
    }
    switch (message) {
        case WM_FORMSHOWING:
            PrepareForShowing();
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            RECT client;
            GetClientRect(window, &client);
            // Drawn off screen and copied in one go, so that no half-drawn grid ever shows.
            const HDC buffer = CreateCompatibleDC(dc);
            const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
            const HGDIOBJ oldBitmap = SelectObject(buffer, bitmap);
            Paint(buffer, client);
            BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
            SelectObject(buffer, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(buffer);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            // Returning 1 tells Windows the background has been erased. Paint fills the whole
            // client area itself, so erasing here would only add flicker.
            return 1;
        case WM_SIZE:
            Layout();
            return 0;
        case WM_SETFONT:
            // A null font is taken to mean the form's font. The bold font is made from the
            // previous font and the cached text height was measured with it, so both are cleared
            // to be made again from the new one.
            font = wParam != 0 ? reinterpret_cast<HFONT>(wParam) : FormFont();
            boldFont.reset();
            editorTextHeight = 0;
            for (HWND editor : editors) {
                const auto cell = EditorCell(editor);
                SendMessageW(editor, WM_SETFONT,
                             reinterpret_cast<WPARAM>(CellFont(cell->col, cell->row)), FALSE);
            }
            PlaceEditors();
            // The low word of lParam is WM_SETFONT's redraw flag.
            if (LOWORD(lParam) != 0) {
                Redraw();
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font);
        case WM_SETFOCUS:
            // A grid with edit boxes takes the focus into its current cell's.
            if (options.Editing) {
                FocusCurrentEditor();
                return 0;
            }
            focused = true;
            TellFocusedCell();
            Redraw();
            return 0;
        case WM_KILLFOCUS:
            focused = false;
            // Forgetting the announced cell makes the next focus gain announce the current cell
            // again, even when it has not changed.
            toldFocus.reset();
            Redraw();
            return 0;
        case WM_GETOBJECT: {
            LRESULT answer = 0;
            if (AnswerGridObject(window, wParam, lParam, answer)) {
                return answer;
            }
            break;
        }
        case WM_GETDLGCODE: {
            // Arrows and characters always reach the grid. All keys are claimed only for Enter,
            // and only while TakesEnter says yes, so that otherwise Enter still presses the form's
            // Enter button. A null message means the grid is being asked in general.
            LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (TakesEnter && TakesEnter() &&
                (key == nullptr || (key->message == WM_KEYDOWN && key->wParam == VK_RETURN))) {
                code |= DLGC_WANTALLKEYS;
            }
            return code;
        }
        case WM_KEYDOWN:
            KeyDown(wParam);
            return 0;
        case WM_CHAR:
            // Space selects the current cell again without extending, which drops any extended
            // selection. Printable characters search the column, and control characters below
            // space are ignored.
            if (wParam == L' ') {
                MoveTo(cursor.Current(), false);
            } else if (wParam > L' ') {
                Search(static_cast<wchar_t>(wParam));
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            Press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_LBUTTONDBLCLK,
                  (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if (dragging && (wParam & MK_LBUTTON) != 0) {
                const auto cell = CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                // Dragging extends the selection only over body cells; moves over titles, fixed
                // columns or empty space are ignored.
                if (cell && cell->row >= options.FixedRows && cell->col >= options.FixedCols) {
                    MoveTo(*cell, true);
                }
            }
            return 0;
        case WM_LBUTTONUP:
            if (dragging) {
                // Releasing capture sends WM_CAPTURECHANGED, which clears `dragging`. So does
                // losing capture in any other way.
                ReleaseCapture();
            }
            return 0;
        case WM_CAPTURECHANGED:
            dragging = false;
            return 0;
        case WM_MOUSEWHEEL:
            if (OnWheel) {
                // The wheel delta is passed on as it comes, in units of WHEEL_DELTA per notch,
                // negative toward the user.
                OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            }
            return 0;
        case WM_VSCROLL:
            VerticalScroll(LOWORD(wParam));
            return 0;
        case WM_CTLCOLOREDIT:
            return EditorColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
        case WM_NOTIFY:
            if (toolTip && toolTip->Answer(lParam)) {
                return 0;
            }
            break;
        case WM_COMMAND:
            // Only notifications from this grid's own edit boxes are handled here; every other
            // WM_COMMAND goes to DefWindowProcW.
            if (const auto cell = EditorCell(reinterpret_cast<HWND>(lParam))) {
                const HWND editor = reinterpret_cast<HWND>(lParam);
                if (HIWORD(wParam) == EN_CHANGE) {
                    // What is typed is the cell's text at once, so the grid reads every cell from
                    // one place.
                    const Text typed = WindowText(editor);
                    cells.SetCells(cell->row, cell->col, std::span(&typed, 1));
                } else if (HIWORD(wParam) == EN_SETFOCUS) {
                    // A click or Tab into a cell's edit box makes that cell the current one.
                    SetCurrentCell(cell->col, cell->row);
                }
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void GridView::Paint(HDC dc, const RECT& client) const {
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    const gridrules::CellPlace current = cursor.Current();
    // Columns are drawn left to right and stop at the first one that starts past the client's
    // right edge.
    const auto paintRow = [&](int row, bool title) {
        for (int col = 0; col < options.ColCount; ++col) {
            const RECT cell = CellRect(col, row);
            if (cell.left >= client.right) {
                break;
            }
            const CellLook look{.title = title,
                                .fixed = col < options.FixedCols,
                                .selected = cursor.Selected(col, row),
                                .focusFrame = focused && col == current.col && row == current.row,
                                .hasEditor = Editor(col, row) != nullptr,
                                .marked = cells.Marked(col, row)};
            SelectObject(dc, CellFont(col, row));
            CellPainter::Paint(dc, cell, ToWide(cells.Cell(col, row)), look);
        }
    };
    if (options.FixedRows > 0) {
        // Only row 0 is drawn as the title row. The body starts after all the fixed rows.
        paintRow(0, true);
        // The title row runs on as an empty button past the last column.
        RECT rest = {layout.ColumnLeft(options.ColCount), 0, client.right,
                     Scaled(layout.TitleHeight())};
        if (rest.left < rest.right) {
            FillRect(dc, &rest, GetSysColorBrush(COLOR_BTNFACE));
            DrawEdge(dc, &rest, BDR_RAISEDINNER, BF_RECT);
        }
    }
    // `top` counts the body rows scrolled out of view, not the fixed ones. With 1 fixed row and
    // top 3, the first body row drawn is row 4, and drawing stops at the first row that begins
    // below the client area.
    for (int row = options.FixedRows + top;
         row < cells.RowCount() && CellRect(0, row).top < client.bottom; ++row) {
        paintRow(row, false);
    }
    SelectObject(dc, oldFont);
}

RECT GridView::CellRect(int col, int row) const {
    // The layout places body rows after `top`; the result is in client coordinates.
    const gridrules::CellBounds cell = layout.CellRect(col, row, top);
    return {cell.left, cell.top, cell.right, cell.bottom};
}

int GridView::EditorTextHeight() const {
    // Zero means not yet measured. WM_SETFONT sets it back to zero, so the height always follows
    // the current font.
    if (editorTextHeight == 0) {
        const HDC dc = GetDC(window);
        const HGDIOBJ oldFont = SelectObject(dc, font);
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, oldFont);
        ReleaseDC(window, dc);
        editorTextHeight = metrics.tmHeight;
    }
    return editorTextHeight;
}

RECT GridView::EditorRect(int col, int row) const {
    // A marked cell's edit box stands inside its frame.
    RECT inside = cells.Marked(col, row) ? CellPainter::InsideMark(CellRect(col, row))
                                         : CellPainter::Inside(CellRect(col, row));
    // A one-line edit box writes at its top: as high as its text and centred in the cell, it
    // shows the text where the cell would.
    const int height = std::min<int>(EditorTextHeight(), inside.bottom - inside.top);
    // For example, a space 20 high and a text 14 high give a box moved down by 3 and made 14 high.
    // A space shorter than the text gives a box as high as the space.
    inside.top += (inside.bottom - inside.top - height) / 2;
    inside.bottom = inside.top + height;
    return inside;
}

std::optional<gridrules::CellPlace> GridView::CellAt(int x, int y) const {
    return layout.CellAt(x, y, top, cells.RowCount());
}

int GridView::VisibleRowCount() const {
    RECT client;
    GetClientRect(window, &client);
    return layout.VisibleRowCount(client.bottom);
}

int GridView::LastTop() const {
    // This is the largest `top` that still fills the view.
    return layout.LastTop(cells.RowCount(), VisibleRowCount());
}

void GridView::SetTopRow(int row) {
    // It takes a grid row index; for example, with 1 fixed row, row 5 becomes top 4.
    ScrollTo(row - options.FixedRows);
}

void GridView::ScrollTo(int newTop) {
    // `top` is kept between 0 and LastTop. When nothing changes, the scroll bar, the edit boxes
    // and the drawing are left alone.
    newTop = std::clamp(newTop, 0, LastTop());
    if (newTop == top) {
        return;
    }
    top = newTop;
    UpdateScrollBar();
    PlaceEditors();
    Redraw();
}

void GridView::ScrollIntoView(int row) {
    // For example, with 1 fixed row, top 0 and 5 rows in view, row 8 gives shown = 7. Since 7 is
    // at or past 5, the grid scrolls to 7 - 5 + 1 = 3, which puts the row last in view. A grid
    // that shows no rows scrolls to the row itself.
    const int shown = row - options.FixedRows;
    if (shown < top) {
        ScrollTo(shown);
    } else if (shown >= top + VisibleRowCount()) {
        ScrollTo(shown - std::max(VisibleRowCount(), 1) + 1);
    }
}

void GridView::SetCurrentCell(int col, int row) {
    // Unlike MoveTo, this sets the cell directly and extends no selection. It is what an edit box
    // gaining the focus uses.
    cursor.SetCurrent({col, row});
    ScrollIntoView(row);
    TellFocusedCell();
    Redraw();
}

void GridView::MoveTo(gridrules::CellPlace cell, bool extend) {
    // The cursor keeps the move, and with `extend` the Shift selection, inside the grid's columns
    // and rows.
    cursor.MoveTo(cell, extend, options.ColCount, cells.RowCount());
    ScrollIntoView(cursor.Current().row);
    TellFocusedCell();
    Redraw();
}

void GridView::TellFocusedCell() {
    // The cells of a grid with edit boxes are heard through the box that has the focus.
    if (options.Editing || !focused) {
        return;
    }
    const gridrules::CellPlace current = cursor.Current();
    // The focus event goes out only when the current cell differs from the last one announced, so
    // repeated moves onto the same cell stay silent.
    if (toldFocus && toldFocus->col == current.col && toldFocus->row == current.row) {
        return;
    }
    toldFocus = current;
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT,
                   CellChildId(cells, current.col, current.row));
}

void GridView::TellCell(DWORD event, int col, int row) const {
    // The child id comes from CellChildId, which the grid's accessible table turns back into the
    // cell.
    NotifyWinEvent(event, window, OBJID_CLIENT, CellChildId(cells, col, row));
}

void GridView::TellDescriptions(int onlyRow) const {
    // A hidden grid tells nothing.
    if (!IsWindowVisible(window)) {
        return;
    }
    // A row's description is its first cell's outside the fixed columns; the hint, every cell's.
    for (int row = options.FixedRows; row < cells.RowCount(); ++row) {
        if (onlyRow >= 0 && row != onlyRow) {
            continue;
        }
        // With onlyRow at -1, every body row and every non-fixed column is told, as for a new
        // hint. With a given row, only its first non-fixed column is told.
        const int lastCol = onlyRow >= 0 ? options.FixedCols : options.ColCount - 1;
        for (int col = options.FixedCols; col <= lastCol; ++col) {
            TellCell(EVENT_OBJECT_DESCRIPTIONCHANGE, col, row);
        }
    }
}

void GridView::FocusCurrentEditor() {
    const HWND editor = Editor(Col(), Row());
    // Edit boxes of rows scrolled above the view are hidden, and those do not take the focus.
    if (editor != nullptr && IsWindowVisible(editor)) {
        SetFocus(editor);
    }
}

void GridView::Layout() {
    // A resize or a shorter table can lower LastTop, so `top` is clamped again before anything is
    // placed.
    top = std::clamp(top, 0, LastTop());
    UpdateScrollBar();
    PlaceEditors();
    Redraw();
}

void GridView::Redraw() {
    // A hidden grid is not invalidated; it is painted whole when it shows. FALSE leaves the
    // background unerased, since Paint covers all of it.
    if (IsWindowVisible(window)) {
        InvalidateRect(window, nullptr, FALSE);
    }
}

void GridView::PrepareForShowing() {
    // This runs at most once for each grid. Edit boxes are made from the first body row, and the
    // grid's own place in the tab order goes to them in row-major order.
    if (prepared) {
        return;
    }
    prepared = true;
    toolTip = std::make_unique<GridToolTip>(window);
    toolTip->TextOf = [this](HWND editor, int part) { return ToolTipText(editor, part); };
    if (options.Editing) {
        AddEditors(options.FixedRows);
        ReplaceInTabOrder(window, editors);
    }
}

void GridView::UpdateScrollBar() {
    if (!options.VerticalScrollBar) {
        return;
    }
    // The bar shows only while some rows are out of view.
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    bar.nMin = 0;
    // For example, 10 body rows with 4 in view give a range of 0 to 9 and a page of 4, so
    // positions run up to 6.
    bar.nMax = cells.RowCount() - options.FixedRows - 1;
    bar.nPage = static_cast<UINT>(VisibleRowCount());
    bar.nPos = top;
    SetScrollInfo(window, SB_VERT, &bar, TRUE);
}

void GridView::VerticalScroll(WORD request) {
    // A page is at least one row, so Page Up and Page Down always move when they can.
    const int page = std::max(VisibleRowCount(), 1);
    switch (request) {
        case SB_LINEUP:
            ScrollTo(top - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(top + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(top - page);
            break;
        case SB_PAGEDOWN:
            ScrollTo(top + page);
            break;
        case SB_TOP:
            ScrollTo(0);
            break;
        case SB_BOTTOM:
            ScrollTo(LastTop());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO bar{};
            bar.cbSize = sizeof bar;
            // The 32-bit track position is read from the bar rather than taken from the message's
            // 16-bit position.
            bar.fMask = SIF_TRACKPOS;
            GetScrollInfo(window, SB_VERT, &bar);
            ScrollTo(bar.nTrackPos);
            break;
        }
        default:
            break;
    }
}

void GridView::Press(int x, int y, bool doubleClick, bool extend) {
    const auto cell = CellAt(x, y);
    const bool onARow = cell && cell->row >= options.FixedRows;
    const LONG time = GetMessageTime();
    // A double-click counts only when both it and the press before it fell on a body row within
    // the double-click time. `rowClicks` records each single press so that the next double-click
    // can be checked against it.
    const bool bothClicksOnARow =
        doubleClick &&
        rowClicks.Counts(onARow, static_cast<std::uint32_t>(time), GetDoubleClickTime());
    if (!doubleClick) {
        rowClicks.Press(onARow, static_cast<std::uint32_t>(time));
    }
    if (onARow && cell->col >= options.FixedCols) {
        // With edit boxes, clicking a cell only focuses its box; EN_SETFOCUS then makes the cell
        // current. Without them, the click selects the cell and a single press starts a drag under
        // capture.
        if (options.Editing) {
            SetFocus(Editor(cell->col, cell->row));
        } else {
            SetFocus(window);
            MoveTo(*cell, extend);
            if (!doubleClick) {
                dragging = true;
                SetCapture(window);
            }
        }
    } else if (!options.Editing) {
        SetFocus(window);
    }
    if (bothClicksOnARow && OnDoubleClick) {
        OnDoubleClick();
    }
}

void GridView::RelayToToolTip(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!toolTip) {
        return;
    }
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    MSG mouse{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {x, y}};
    if (const auto cell = CellAt(x, y)) {
        // A part is row × ColCount + col. For example, with 3 columns, cell (2, 4) is part 14,
        // which ToolTipText splits back into column 14 % 3 = 2 and row 14 / 3 = 4. Over no cell
        // the part is -1 and the tool covers the whole client area.
        toolTip->Relay(mouse, cell->row * options.ColCount + cell->col,
                       CellRect(cell->col, cell->row));
    } else {
        RECT client;
        GetClientRect(window, &client);
        toolTip->Relay(mouse, -1, client);
    }
}

std::wstring GridView::ToolTipText(HWND editor, int part) const {
    // A cell too narrow for its text shows the whole text (a French meaning longer than its
    // column).
    std::wstring text;
    int room = 0;
    int width = 0;
    if (editor != nullptr) {
        text = ToWide(WindowText(editor));
        RECT client;
        GetClientRect(editor, &client);
        room = gridrules::EditorTextRoom(client.right, Scaled(gridrules::EditorTextMargin));
        width = TextWidth(editor, reinterpret_cast<HFONT>(SendMessageW(editor, WM_GETFONT, 0, 0)),
                          text);
    } else if (part >= 0 && part / options.ColCount >= options.FixedRows) {
        const int col = part % options.ColCount;
        const int row = part / options.ColCount;
        text = ToWide(cells.Cell(col, row));
        const RECT cell = CellRect(col, row);
        room = gridrules::CellTextRoom(cell.right - cell.left, CellPainter::GridLine,
                                       Scaled(CellPainter::TextMargin));
        width = TextWidth(window, font, text);
    }
    return gridrules::CellToolTip(text, width, room, ToWide(shownHint));
}

void GridView::KeyDown(WPARAM key) {
    if (key == VK_RETURN) {
        // Enter is passed on only while TakesEnter says yes; otherwise the grid does nothing with
        // it.
        if (TakesEnter && TakesEnter() && OnEnterKey) {
            OnEnterKey();
        }
        return;
    }
    static constexpr struct {
        WPARAM key;
        gridrules::GridKey move;
    } Moves[] = {{VK_UP, gridrules::GridKey::Up},        {VK_DOWN, gridrules::GridKey::Down},
                 {VK_LEFT, gridrules::GridKey::Left},    {VK_RIGHT, gridrules::GridKey::Right},
                 {VK_PRIOR, gridrules::GridKey::PageUp}, {VK_NEXT, gridrules::GridKey::PageDown},
                 {VK_HOME, gridrules::GridKey::Home},    {VK_END, gridrules::GridKey::End}};
    for (const auto& move : Moves) {
        if (move.key == key) {
            // KeyTarget works out the target cell from the key, using at least one row as the page
            // size, and holding Shift extends the selection.
            MoveTo(gridrules::KeyTarget(move.move, cursor.Current(), std::max(VisibleRowCount(), 1),
                                        options.FixedRows, cells.RowCount()),
                   ShiftDown());
            return;
        }
    }
}

void GridView::Search(wchar_t typed) {
    const int col = Col();
    // The search runs down the current column over the body rows, starting from the current row.
    // `typeAhead` joins characters typed in quick succession, judged by the message time, into one
    // prefix.
    const auto row = typeAhead.Type(
        typed, static_cast<std::uint32_t>(GetMessageTime()), Row(), options.FixedRows,
        cells.RowCount(), [&](int candidate, const std::wstring& prefix) {
            return StartsWith(ToWide(cells.Cell(col, candidate)), prefix);
        });
    if (row) {
        MoveTo({col, *row}, false);
    }
}

void GridView::SetCells(int row, int firstCol, std::span<const Text> texts) {
    // A shown grid tells of each text that changes; a hidden one, which nobody reads (the course
    // table filled at start-up), compares none.
    std::vector<int> changedCols;
    // Changes are found before the cells are written, because the old texts are gone once they
    // are. Columns past the last one are never compared.
    if (IsWindowVisible(window)) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int col = firstCol + static_cast<int>(i);
            if (col < options.ColCount && cells.Cell(col, row) != texts[i]) {
                changedCols.push_back(col);
            }
        }
    }
    const int count = cells.SetCells(row, firstCol, texts).count;
    for (const int col : changedCols) {
        TellCell(EVENT_OBJECT_VALUECHANGE, col, row);
    }
    for (int i = 0; i < count; ++i) {
        const Text& text = texts[static_cast<std::size_t>(i)];
        if (const HWND editor = Editor(firstCol + i, row)) {
            // The box's text is set only when it differs. Setting it sends EN_CHANGE, which writes
            // the box's text back into the cell.
            if (WindowText(editor) != text) {
                SetWindowTextUtf8(editor, text);
            }
            // A set text shows from its start.
            SendMessageW(editor, EM_SETSEL, 0, 0);
        }
    }
    if (count > 0) {
        Redraw();
    }
}

void GridView::SetRowCount(int rowCount) {
    cells.SetRowCount(rowCount);
    if (options.Editing) {
        const int editableCols = options.ColCount - options.FixedCols;
        // Edit boxes are kept in row-major order, so those for the rows that stay come first. For
        // example, with 3 editable columns, 1 fixed row and a new count of 5 rows, the first 12
        // are kept and the rest are unhooked from the tooltip and destroyed. A longer table gets
        // no new boxes here.
        const auto kept =
            static_cast<std::size_t>((cells.RowCount() - options.FixedRows) * editableCols);
        for (std::size_t i = kept; i < editors.size(); ++i) {
            if (toolTip) {
                toolTip->RemoveEditor(editors[i]);
            }
            DestroyWindow(editors[i]);
        }
        editors.resize(std::min(kept, editors.size()));
    }
    // The current cell and the selection are pulled back inside the rows that remain before the
    // grid is laid out again.
    cursor.KeepWithin(cells.RowCount());
    Layout();
}

void GridView::AddEditors(int fromRow) {
    // Until the grid is prepared there is neither a tooltip nor any edit box.
    if (!prepared) {
        return;
    }
    // Boxes are appended in row-major order, the order EditorIndex counts in, so `fromRow` must be
    // the first row that has none yet.
    for (int row = std::max(fromRow, options.FixedRows); row < cells.RowCount(); ++row) {
        for (int col = options.FixedCols; col < options.ColCount; ++col) {
            // Made in its place at once, as PlaceEditors would put it.
            const RECT place = EditorRect(col, row);
            // Rows scrolled out of view above start hidden, as PlaceEditors would leave them.
            const DWORD shown = row >= options.FixedRows + top ? WS_VISIBLE : 0;
            const HWND editor =
                CreateWindowExW(0, L"EDIT", ToWide(cells.Cell(col, row)).c_str(),
                                WS_CHILD | shown | WS_TABSTOP | ES_AUTOHSCROLL, place.left,
                                place.top, place.right - place.left, place.bottom - place.top,
                                window, nullptr, GetModuleHandleW(nullptr), nullptr);
            SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(CellFont(col, row)), FALSE);
            // What a cell holds at most, as with Qt, whatever the system's default (wine's is
            // less).
            SendMessageW(editor, EM_LIMITTEXT, EditorMaxLength, 0);
            SendMessageW(editor, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                         MAKELPARAM(Scaled(gridrules::EditorTextMargin),
                                    Scaled(gridrules::EditorTextMargin)));
            toolTip->AddEditor(editor);
            ServeAccessibleObject(editor);
            editors.push_back(editor);
            DescribeEditor(editor, col, row);
        }
    }
}

void GridView::PlaceEditors() {
    for (int row = options.FixedRows; row < cells.RowCount(); ++row) {
        for (int col = options.FixedCols; col < options.ColCount; ++col) {
            const HWND editor = Editor(col, row);
            if (editor == nullptr) {
                continue;
            }
            const RECT place = EditorRect(col, row);
            // The rows scrolled out above the first one shown would stand over the titles.
            const bool shown = row >= options.FixedRows + top;
            SetWindowPos(editor, nullptr, place.left, place.top, place.right - place.left,
                         place.bottom - place.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        }
    }
}

void GridView::DescribeEditors(int onlyRow, int onlyCol) {
    // Assistive technology reads a focused edit box, not the cell under it.
    for (int row = options.FixedRows; row < cells.RowCount(); ++row) {
        for (int col = options.FixedCols; col < options.ColCount; ++col) {
            // A -1 for onlyRow or onlyCol means no limit on that dimension.
            if ((onlyRow >= 0 && row != onlyRow) || (onlyCol >= 0 && col != onlyCol)) {
                continue;
            }
            if (const HWND editor = Editor(col, row)) {
                DescribeEditor(editor, col, row);
            }
        }
    }
}

void GridView::DescribeEditor(HWND editor, int col, int row) {
    // The name comes from the column's title, and the description from the row's own description
    // or else the hint.
    SetAccessibleName(editor, cells.ColumnName(col));
    SetAccessibleDescription(editor, cells.Description(col, row));
}

void GridView::SetHint(const Text& hint, bool showHint) {
    // A hint that is not to be shown is stored as empty, so it becomes neither any cell's
    // description nor part of any tooltip.
    shownHint = showHint ? hint : Text();
    cells.SetHint(shownHint);
    DescribeEditors();
    TellDescriptions();
}

void GridView::SetColumnName(int col, const Text& name) {
    cells.SetColumnName(col, name);
    DescribeEditors(-1, col);
    if (IsWindowVisible(window)) {
        // Title cells take their names from the column too, so every row, titles included, is told
        // of the change.
        for (int row = 0; row < cells.RowCount(); ++row) {
            TellCell(EVENT_OBJECT_NAMECHANGE, col, row);
        }
    }
}

void GridView::SetRowDescription(int row, const Text& description) {
    cells.SetRowDescription(row, description);
    DescribeEditors(row);
    TellDescriptions(row);
}

void GridView::SetCellMarked(int col, int row, bool marked) {
    // Nothing is done when the mark is unchanged.
    if (!cells.SetMarked(col, row, marked)) {
        return;
    }
    if (const HWND editor = Editor(col, row)) {
        // A marked cell is drawn in bold, and its box stands inside the mark's frame, so the box
        // takes the new font and is placed again.
        SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(CellFont(col, row)), FALSE);
        PlaceEditors();
        InvalidateRect(editor, nullptr, TRUE);
    }
    Redraw();
}

LRESULT GridView::EditorColours(HWND editor, HDC dc) const {
    const auto cell = EditorCell(editor);
    if (!cell || !cells.Marked(cell->col, cell->row)) {
        return DefWindowProcW(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(editor));
    }
    const COLORREF tint = CellPainter::MarkTint();
    // The brush is returned to the edit box, so it must outlive this call. It is kept, and it is
    // made again only when the tint changes.
    if (!markBrush || markBrushColour != tint) {
        markBrush.reset(CreateSolidBrush(tint));
        markBrushColour = tint;
    }
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, tint);
    return reinterpret_cast<LRESULT>(markBrush.get());
}

HFONT GridView::CellFont(int col, int row) const {
    if (!cells.Marked(col, row)) {
        return font;
    }
    // The bold font is made once from the current font and kept until WM_SETFONT clears it.
    if (!boldFont) {
        LOGFONTW bold{};
        GetObjectW(font, sizeof bold, &bold);
        bold.lfWeight = FW_BOLD;
        boldFont.reset(CreateFontIndirectW(&bold));
    }
    return boldFont.get();
}

int GridView::ColWidth(int col) const {
    return layout.ColWidth(col);
}

void GridView::SetColWidth(int col, int width) {
    // Edit boxes follow the new column edges.
    layout.SetColWidth(col, width);
    PlaceEditors();
    Redraw();
}

int GridView::EditorIndex(int col, int row) const {
    if (col < options.FixedCols || col >= options.ColCount || row < options.FixedRows) {
        return -1;
    }
    // For example, with 4 columns, 1 fixed column and 1 fixed row, cell (2, 3) is box (3 - 1) × 3
    // + (2 - 1) = 7. No upper bound is checked here; Editor checks the index against the boxes
    // that exist.
    return (row - options.FixedRows) * (options.ColCount - options.FixedCols) +
           (col - options.FixedCols);
}

HWND GridView::Editor(int col, int row) const {
    const int index = EditorIndex(col, row);
    return index >= 0 && index < static_cast<int>(editors.size())
               ? editors[static_cast<std::size_t>(index)]
               : nullptr;
}

std::optional<gridrules::CellPlace> GridView::EditorCell(HWND editor) const {
    // Finding the cell means searching the list of boxes in order.
    const auto found = std::find(editors.begin(), editors.end(), editor);
    if (found == editors.end()) {
        return std::nullopt;
    }
    const int index = static_cast<int>(found - editors.begin());
    const int editableCols = options.ColCount - options.FixedCols;
    // This undoes EditorIndex: with 3 editable columns, box 7 is column 1 + 7 % 3 = 2 and row 1 +
    // 7 / 3 = 3.
    return gridrules::CellPlace{options.FixedCols + index % editableCols,
                                options.FixedRows + index / editableCols};
}

std::vector<HWND> GridView::Editors() const {
    // The caller gets a copy, which later changes to the boxes do not alter.
    return editors;
}

}  // namespace win32backend
