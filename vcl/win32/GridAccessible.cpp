// What assistive technology reads of a string grid: a table of rows, each of cells. The objects
// read the grid each time they are asked, so that they stay true while a reader keeps them, and
// say nothing once the grid is gone.
#include "vcl/win32/GridAccessible.h"

#include "vcl/win32/Accessible.h"
#include "vcl/win32/AccessibleObject.h"
#include "vcl/win32/GridView.h"

#include <oleacc.h>

#include <optional>

namespace win32backend {

namespace {

/// The grid's view while its window lives.
const GridView* GridOf(HWND window) {
    // The window is checked first because a reader may keep these objects after the grid is
    // destroyed; once it is gone every method finds no grid and answers with an error or with no
    // object.
    return IsWindow(window) ? GridView::Of(window) : nullptr;
}

/// The cell a child id names, if it is one of the grid's.
std::optional<gridrules::CellPlace> CellOfChildId(const CellTable& cells, long id) {
    // Ids of zero or above belong to the table itself (CHILDID_SELF) or to its rows, so only
    // negative ids can name cells.
    if (id >= 0) {
        return std::nullopt;
    }
    const long index = -(id + 1);  // never overflows, whatever id a client asks for
    // The id is undone by the inverse of CellChildId: with 3 columns, id -8 gives index 7, so
    // column 7 % 3 = 1 and row 7 / 3 = 2.
    const int col = static_cast<int>(index % cells.ColCount());
    const int row = static_cast<int>(index / cells.ColCount());
    // The column always comes out below the column count because of the modulo, so only the row is
    // checked, against the current count, since rows can be removed while a reader still holds an
    // id.
    if (row >= cells.RowCount()) {
        return std::nullopt;
    }
    return gridrules::CellPlace{col, row};
}

/// Whether a row shows: the title row always, the others when not scrolled out of view.
bool RowShows(const GridView& grid, int row) {
    // A body row shows when it lies from TopRow up to, but not including, TopRow plus the number
    // of rows that fit.
    return row < grid.Cells().FixedRows() ||
           (row >= grid.TopRow() && row < grid.TopRow() + grid.VisibleRowCount());
}

// A row's box takes its top and bottom and left edge from column 0 and its right edge from the
// last column, so it spans every column in the grid's client coordinates.
RECT RowRect(const GridView& grid, int row) {
    RECT rect = grid.CellRect(0, row);
    rect.right = grid.CellRect(grid.Cells().ColCount() - 1, row).right;
    return rect;
}

// These are declared ahead because the cell, row and table objects hand out one another; each call
// makes a new object.
IDispatch* TableObject(HWND window);
IDispatch* RowObject(HWND window, int row);
IDispatch* CellObject(HWND window, int col, int row);

/// One cell: named by its column's title, its text its value.
class GridCellObject final : public AccessibleObject {
public:
    // A cell object holds only the window and its place, and it reads the grid afresh on every
    // call.
    GridCellObject(HWND window, int col, int row) : AccessibleObject(window), col(col), row(row) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const GridView* grid = Grid(child);
        return grid != nullptr ? GiveText(grid->Cells().ColumnTitle(col), name) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        const GridView* grid = Grid(child);
        return grid != nullptr ? GiveText(grid->Cells().Cell(col, row), value) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const GridView* grid = Grid(child);
        return grid != nullptr ? GiveText(grid->Cells().Description(col, row), description)
                               : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const GridView* grid = Grid(child);
        if (grid == nullptr) {
            return E_INVALIDARG;
        }
        return GiveLong(
            row < grid->Cells().FixedRows() ? ROLE_SYSTEM_COLUMNHEADER : ROLE_SYSTEM_CELL, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const GridView* grid = Grid(child);
        if (grid == nullptr) {
            return E_INVALIDARG;
        }
        long flags = 0;
        // A row scrolled out of view makes the cell both invisible and offscreen, and a cell with
        // no edit box is read-only.
        if (!RowShows(*grid, row)) {
            flags |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
        }
        const HWND editor = grid->Editor(col, row);
        if (editor == nullptr) {
            flags |= STATE_SYSTEM_READONLY;
        }
        // Only body cells, outside the fixed rows and columns, can take the focus or be selected.
        // Such a cell counts as focused when it is the current cell and the grid has the focus, or
        // when its own edit box has the focus.
        if (row >= grid->Cells().FixedRows() && col >= grid->Cells().FixedCols()) {
            flags |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
            if (grid->Selected(col, row)) {
                flags |= STATE_SYSTEM_SELECTED;
            }
            const bool current = col == grid->Col() && row == grid->Row();
            if ((current && GetFocus() == window) || (editor != nullptr && GetFocus() == editor)) {
                flags |= STATE_SYSTEM_FOCUSED;
            }
        }
        return GiveLong(flags, state);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        const GridView* grid = Grid(child);
        // CellRect is in the grid's client coordinates, and it is converted against `window`.
        return grid != nullptr
                   ? GiveClientRect(window, grid->CellRect(col, row), left, top, width, height)
                   : E_INVALIDARG;
    }
    // The parent is a new row object, made even when the grid is gone; that row object then
    // answers its own calls with errors.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) {
            return E_POINTER;
        }
        *parent = RowObject(window, row);
        return S_OK;
    }
    // Next and Right step along the row, Previous and Left step back, and Up and Down move within
    // the column. Any other direction, or a step past the table's edge, gives no object; it never
    // wraps round, and fixed cells can be reached this way.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        const GridView* grid = Grid(start);
        if (grid == nullptr) {
            return E_INVALIDARG;
        }
        int toCol = col;
        int toRow = row;
        switch (direction) {
            case NAVDIR_NEXT:
            case NAVDIR_RIGHT:
                ++toCol;
                break;
            case NAVDIR_PREVIOUS:
            case NAVDIR_LEFT:
                --toCol;
                break;
            case NAVDIR_UP:
                --toRow;
                break;
            case NAVDIR_DOWN:
                ++toRow;
                break;
            default:
                return GiveObject(nullptr, end);
        }
        const CellTable& cells = grid->Cells();
        if (toCol < 0 || toCol >= cells.ColCount() || toRow < 0 || toRow >= cells.RowCount()) {
            return GiveObject(nullptr, end);
        }
        return GiveObject(CellObject(window, toCol, toRow), end);
    }

private:
    /// The grid, when `child` asks for this cell and the cell is still in it.
    const GridView* Grid(const VARIANT& child) const {
        // Only the row is compared with the current count. `child` must be CHILDID_SELF, because a
        // cell has no children of its own.
        const GridView* grid = GridOf(window);
        return IsSelf(child) && grid != nullptr && row < grid->Cells().RowCount() ? grid : nullptr;
    }

    const int col;
    const int row;
};

/// One row: its cells as children.
class GridRowObject final : public AccessibleObject {
public:
    GridRowObject(HWND window, int row) : AccessibleObject(window), row(row) {}

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return Grid(child) != nullptr ? GiveLong(ROLE_SYSTEM_ROW, role) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const GridView* grid = Grid(child);
        if (grid == nullptr) {
            return E_INVALIDARG;
        }
        return GiveLong(RowShows(*grid, row) ? 0 : STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN,
                        state);
    }
    // A row has one child per column, and the children's ids run from 1 up to the column count.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        const GridView* grid = Grid(CHILDID_SELF);
        if (count == nullptr || grid == nullptr) {
            return count == nullptr ? E_POINTER : E_FAIL;
        }
        *count = grid->Cells().ColCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        const GridView* grid = Grid(CHILDID_SELF);
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        // Child id n gives the cell in column n - 1 of this row; any id outside 1 to ColCount, or
        // any id that is not a VT_I4, is refused.
        if (grid == nullptr || child.vt != VT_I4 || child.lVal < 1 ||
            child.lVal > grid->Cells().ColCount()) {
            return E_INVALIDARG;
        }
        *object = CellObject(window, static_cast<int>(child.lVal) - 1, row);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        const GridView* grid = Grid(child);
        return grid != nullptr
                   ? GiveClientRect(window, RowRect(*grid, row), left, top, width, height)
                   : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) {
            return E_POINTER;
        }
        *parent = TableObject(window);
        // TableObject gives null when the system has no object for the window, and then the call
        // fails.
        return *parent != nullptr ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        const GridView* grid = Grid(start);
        if (grid == nullptr) {
            return E_INVALIDARG;
        }
        const int rowCount = grid->Cells().RowCount();
        switch (direction) {
            case NAVDIR_FIRSTCHILD:
                return GiveObject(CellObject(window, 0, row), end);
            case NAVDIR_LASTCHILD:
                return GiveObject(CellObject(window, grid->Cells().ColCount() - 1, row), end);
            // Next and Down give the following row, and Previous and Up the one before it; past
            // the first or the last row they give no object.
            case NAVDIR_NEXT:
            case NAVDIR_DOWN:
                return GiveObject(row + 1 < rowCount ? RowObject(window, row + 1) : nullptr, end);
            case NAVDIR_PREVIOUS:
            case NAVDIR_UP:
                return GiveObject(row > 0 ? RowObject(window, row - 1) : nullptr, end);
            default:
                return GiveObject(nullptr, end);
        }
    }

private:
    // The VARIANT form serves methods that are handed a child. The long form serves
    // get_accChildCount and get_accChild, which ask on the row's own behalf.
    const GridView* Grid(const VARIANT& child) const {
        return IsSelf(child) ? Grid(CHILDID_SELF) : nullptr;
    }
    const GridView* Grid(long child) const {
        const GridView* grid = GridOf(window);
        return child == CHILDID_SELF && grid != nullptr && row < grid->Cells().RowCount() ? grid
                                                                                          : nullptr;
    }

    const int row;
};

/// The grid: a table named as the class library was told, its rows as children; any of its cells
/// is also reached by the cell's child id, as events name them.
class GridTableObject final : public AccessibleObject {
public:
    // The table takes over the reference it is given to the system's own object for the window and
    // releases it when it is destroyed. It forwards to that object what it does not answer itself.
    GridTableObject(HWND window, IAccessible* system) : AccessibleObject(window), system(system) {}
    ~GridTableObject() override { system->Release(); }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return IsSelf(child) ? GiveText(AccessibleNameOf(window), name) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return IsSelf(child) ? GiveText(AccessibleDescriptionOf(window), description)
                             : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return IsSelf(child) ? GiveLong(ROLE_SYSTEM_TABLE, role) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!IsSelf(child)) {
            return E_INVALIDARG;
        }
        // The state comes from the window itself: invisible when hidden, focusable when it is a
        // tab stop (that is, a grid without edit boxes), and focused when it has the focus.
        long flags = IsWindowVisible(window) ? 0 : STATE_SYSTEM_INVISIBLE;
        if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0) {
            flags |= STATE_SYSTEM_FOCUSABLE;
        }
        if (GetFocus() == window) {
            flags |= STATE_SYSTEM_FOCUSED;
        }
        return GiveLong(flags, state);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        const GridView* grid = GridOf(window);
        if (count == nullptr || grid == nullptr) {
            return count == nullptr ? E_POINTER : E_FAIL;
        }
        *count = grid->Cells().RowCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        const GridView* grid = GridOf(window);
        if (grid == nullptr || child.vt != VT_I4) {
            return E_INVALIDARG;
        }
        // Positive ids from 1 to RowCount name rows, with id n giving row n - 1; negative ids name
        // cells, as the focus events send them.
        if (child.lVal >= 1 && child.lVal <= grid->Cells().RowCount()) {
            *object = RowObject(window, static_cast<int>(child.lVal) - 1);
            return S_OK;
        }
        if (const auto cell = CellOfChildId(grid->Cells(), child.lVal)) {
            *object = CellObject(window, cell->col, cell->row);
            return S_OK;
        }
        return E_INVALIDARG;
    }
    // When the grid has the focus, the focus is reported on its current cell. When an edit box has
    // it, the box's own served object is reported instead, since a reader hears the box rather
    // than the cell under it. Otherwise no object is given.
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        const GridView* grid = GridOf(window);
        if (grid == nullptr) {
            return GiveObject(nullptr, focus);
        }
        if (GetFocus() == window) {
            return GiveObject(CellObject(window, grid->Col(), grid->Row()), focus);
        }
        for (const HWND editor : grid->Editors()) {
            if (GetFocus() == editor) {
                return GiveObject(ServedObject(editor), focus);
            }
        }
        return GiveObject(nullptr, focus);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        const GridView* grid = GridOf(window);
        POINT point{x, y};
        // Hit points arrive in screen coordinates, so they are turned into client coordinates
        // before being checked against the client area and the cells.
        ScreenToClient(window, &point);
        RECT client;
        GetClientRect(window, &client);
        if (grid == nullptr || !PtInRect(&client, point)) {
            return GiveObject(nullptr, child);
        }
        if (const auto cell = grid->CellAt(point.x, point.y)) {
            return GiveObject(CellObject(window, cell->col, cell->row), child);
        }
        // A point inside the grid but over no cell, such as the space past the last column, counts
        // as the table itself.
        return GiveLong(CHILDID_SELF, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        const GridView* grid = GridOf(window);
        // Only the first and last child are answered here, as rows. Sibling moves, and any request
        // on an empty table, are left to the system, which knows the grid's neighbours on the
        // form.
        if (grid != nullptr && IsSelf(start) && grid->Cells().RowCount() > 0) {
            if (direction == NAVDIR_FIRSTCHILD) {
                return GiveObject(RowObject(window, 0), end);
            }
            if (direction == NAVDIR_LASTCHILD) {
                return GiveObject(RowObject(window, grid->Cells().RowCount() - 1), end);
            }
        }
        return system->accNavigate(direction, start, end);
    }
    // Where the grid stands and what holds it are the system's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return system->accLocation(left, top, width, height, child);
    }

private:
    IAccessible* const system;
};

IDispatch* TableObject(HWND window) {
    IAccessible* system = SystemObject(window);
    return system != nullptr ? new GridTableObject(window, system) : nullptr;
}

IDispatch* RowObject(HWND window, int row) {
    return new GridRowObject(window, row);
}

IDispatch* CellObject(HWND window, int col, int row) {
    return new GridCellObject(window, col, row);
}

}  // namespace

// With 3 columns, cell (1, 2) gives -(2 * 3 + 1 + 1) = -8; the + 1 keeps cell (0, 0) at -1, apart
// from CHILDID_SELF, which is 0.
long CellChildId(const CellTable& cells, int col, int row) {
    return -(static_cast<long>(row) * cells.ColCount() + col + 1);
}

bool AnswerGridObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& answer) {
    // Only the low 32 bits of lParam are compared, since a negative object id such as OBJID_CLIENT
    // can arrive widened differently from the constant.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
        return false;
    }
    IAccessible* system = SystemObject(window);
    if (system == nullptr) {
        return false;
    }
    // Each request gets a new table object holding the system's object, and AnswerWith turns it
    // into the message's answer.
    answer = AnswerWith(new GridTableObject(window, system), wParam);
    return true;
}

}  // namespace win32backend
