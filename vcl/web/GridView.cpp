// A string grid on the page. Its rows and cells are ARIA rows and cells that it places itself, by
// the shared layout, in CSS pixels; the title row stays above the rows, which scroll a row at a
// time; the current cell, its keys, type-ahead and the double-click follow the grid rules.
#include "vcl/web/GridView.h"

#include "vcl/web/FormWidget.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>

using emscripten::val;

namespace webbackend {

namespace {

/// What closes each row and each column.
constexpr int GridLine = 1;
/// The sunken frame around the cells.
constexpr int FrameWidth = 2;
/// The time within which the second press of a double-click comes, as the page counts it.
constexpr std::uint32_t DoubleClickTime = 500;

int Same(int pixels) {
    return pixels;
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

void PlaceNode(val& node, int left, int top, int width, int height) {
    val style = node["style"];
    style.set("left", Pixels(left));
    style.set("top", Pixels(top));
    style.set("width", Pixels(width));
    style.set("height", Pixels(height));
}

val Document() {
    return val::global("document");
}

}  // namespace

GridView::GridView(Element* parent, const TGridOptions& gridOptions)
    : Element("div", parent, "vcl-grid"),
      options(gridOptions),
      cells(gridOptions.ColCount, gridOptions.RowCount, gridOptions.FixedRows,
            gridOptions.FixedCols),
      layout(gridOptions, GridLine, Same, Same),
      cursor(gridOptions.FixedCols, gridOptions.FixedRows),
      titleRows("div", this, "vcl-grid-title"),
      bodyRows("div", this, "vcl-grid-body") {
    kind = ElementKind::Grid;
    tabStop = true;
    SetAttribute("role", "grid");
    SetAttribute("aria-colcount", std::to_string(options.ColCount));
    titleRows.SetAttribute("role", "rowgroup");
    bodyRows.SetAttribute("role", "rowgroup");
    if (options.VerticalScrollBar) {
        bodyRows.node["classList"].call<void>("add", std::string("vcl-scrolled"));
    }
    // Without editors, the grid itself takes the focus and tells its current cell.
    if (!options.Editing) {
        SetAttribute("tabindex", "0");
    }
    OnEvent = [this](const PageEvent& event) { return Handle(event); };
    MakeRows(0);
    LayOut();
}

int GridView::ClientHeight() const {
    const Text height = TextOf(node["style"]["height"]);
    return (height.empty() ? 0 : std::stoi(height)) - 2 * FrameWidth;
}

val GridView::CellNode(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(cellNodes.size()) || col < 0 ||
        col >= options.ColCount) {
        return val::null();
    }
    return cellNodes[row][col];
}

Element* GridView::Editor(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(editors.size()) || col < 0 || col >= options.ColCount) {
        return nullptr;
    }
    return editors[row][col];
}

void GridView::MakeRows(int fromRow) {
    const int rowCount = cells.RowCount();
    for (int row = fromRow; row < rowCount; ++row) {
        const bool title = row < options.FixedRows;
        val rowNode = Document().call<val>("createElement", std::string("div"));
        rowNode.set("className", std::string("vcl-grid-row"));
        rowNode.call<void>("setAttribute", std::string("role"), std::string("row"));
        rowNode.call<void>("setAttribute", std::string("aria-rowindex"), std::to_string(row + 1));
        std::vector<val> rowCells;
        for (int col = 0; col < options.ColCount; ++col) {
            val cell = Document().call<val>("createElement", std::string("div"));
            const bool fixed = title || col < options.FixedCols;
            cell.set("className", std::string(fixed ? "vcl-cell vcl-fixed" : "vcl-cell"));
            cell.call<void>("setAttribute", std::string("role"),
                            std::string(title                     ? "columnheader"
                                        : col < options.FixedCols ? "rowheader"
                                                                  : "gridcell"));
            cell.call<void>("setAttribute", std::string("data-col"), std::to_string(col));
            cell.call<void>("setAttribute", std::string("data-row"), std::to_string(row));
            cell.call<void>("setAttribute", std::string("id"),
                            "vcl-cell-" + std::to_string(Id()) + "-" + std::to_string(col) + "-" +
                                std::to_string(row));
            cell.set("textContent", cells.Cell(col, row));
            rowNode.call<void>("appendChild", cell);
            rowCells.push_back(cell);
        }
        (title ? titleRows : bodyRows).node.call<void>("appendChild", rowNode);
        rowNodes.push_back(rowNode);
        cellNodes.push_back(std::move(rowCells));
        editors.emplace_back(options.ColCount, nullptr);
    }
    SetAttribute("aria-rowcount", std::to_string(rowCount));
}

void GridView::LayOut() {
    int width = 0;
    for (int col = 0; col < options.ColCount; ++col) {
        width += layout.ColWidth(col) + GridLine;
    }
    titleRows.Place(0, 0, width, layout.TitleHeight());
    const int bodyHeight = std::max(0, ClientHeight() - layout.TitleHeight());
    bodyRows.SetStyle("top", Pixels(layout.TitleHeight()));
    bodyRows.SetStyle("height", Pixels(bodyHeight));
    const int pitch = layout.RowPitch();
    for (int row = 0; row < static_cast<int>(rowNodes.size()); ++row) {
        const bool title = row < options.FixedRows;
        const int rowTop = title ? 0 : (row - options.FixedRows) * pitch;
        PlaceNode(rowNodes[row], 0, rowTop, width, (title ? layout.TitleHeight() : pitch));
        for (int col = 0; col < options.ColCount; ++col) {
            val cell = cellNodes[row][col];
            PlaceNode(cell, layout.ColumnLeft(col), 0, layout.ColWidth(col),
                      (title ? layout.TitleHeight() : pitch) - GridLine);
        }
    }
    bodyRows.SetStyle("--vcl-rows-height", Pixels((cells.RowCount() - options.FixedRows) * pitch));
    ScrollTo(top);
}

void GridView::SetCells(int row, int firstCol, std::span<const Text> texts) {
    const CellTable::Written written = cells.SetCells(row, firstCol, texts);
    for (int i = 0; i < written.count; ++i) {
        const int col = firstCol + i;
        if (Element* editor = Editor(col, row)) {
            if (TextOf(editor->node["value"]) != cells.Cell(col, row)) {
                editor->node.set("value", cells.Cell(col, row));
            }
        } else {
            CellNode(col, row).set("textContent", cells.Cell(col, row));
        }
    }
}

void GridView::SetRowCount(int rowCount) {
    const int oldCount = cells.RowCount();
    cells.SetRowCount(rowCount);
    for (int row = oldCount - 1; row >= rowCount; --row) {
        for (Element* editor : editors[row]) {
            if (editor != nullptr) {
                editor->SetShown(false);
                editor->tabStop = false;
            }
        }
        rowNodes[row].call<void>("remove");
        rowNodes.pop_back();
        cellNodes.pop_back();
        editors.pop_back();
    }
    MakeRows(oldCount);
    cursor.KeepWithin(rowCount);
    LayOut();
    ShowCurrent();
}

void GridView::AddEditors(int fromRow) {
    FormWidget* form = Form();
    for (int row = std::max(fromRow, options.FixedRows); row < cells.RowCount(); ++row) {
        for (int col = options.FixedCols; col < options.ColCount; ++col) {
            if (editors[row][col] != nullptr) {
                continue;
            }
            Element* editor = form->Own<Element>("input", this, "vcl-cell-editor");
            CellNode(col, row).set("textContent", std::string());
            CellNode(col, row).call<void>("appendChild", editor->node);
            editor->SetAttribute("type", "text");
            editor->SetAttribute("maxlength", "32767");
            editor->SetAttribute("autocomplete", "off");
            editor->SetAttribute("spellcheck", "false");
            editor->kind = ElementKind::LineEdit;
            editor->tabStop = true;
            editor->node.set("value", cells.Cell(col, row));
            editor->OnEvent = [this, col, row](const PageEvent& event) {
                if (event.type == "input") {
                    // What is typed is the cell's text at once, so the grid reads every cell from
                    // one place.
                    const Text typed = TextOf(editors[row][col]->node["value"]);
                    cells.SetCells(row, col, std::span(&typed, 1));
                    return true;
                }
                if (event.type == "focusin") {
                    // A click or Tab into a cell's editor makes that cell the current one.
                    SetCurrentCell(col, row);
                    return true;
                }
                return false;
            };
            editors[row][col] = editor;
            DescribeEditor(col, row);
        }
    }
}

std::vector<NativeWindow> GridView::Editors() const {
    std::vector<NativeWindow> all;
    for (const auto& row : editors) {
        for (Element* editor : row) {
            if (editor != nullptr) {
                all.push_back(editor);
            }
        }
    }
    return all;
}

void GridView::DescribeEditor(int col, int row) {
    Element* editor = Editor(col, row);
    if (editor == nullptr) {
        return;
    }
    const Text& name = cells.ColumnName(col);
    if (name.empty()) {
        editor->RemoveAttribute("aria-label");
    } else {
        editor->SetAttribute("aria-label", name);
    }
    const Text& description = cells.Description(col, row);
    if (description.empty()) {
        editor->RemoveAttribute("aria-description");
    } else {
        editor->SetAttribute("aria-description", description);
    }
}

void GridView::SetColumnName(int col, const Text& name) {
    if (!cells.SetColumnName(col, name)) {
        return;
    }
    for (int row = 0; row < cells.RowCount(); ++row) {
        DescribeEditor(col, row);
    }
}

void GridView::SetRowDescription(int row, const Text& description) {
    if (!cells.SetRowDescription(row, description)) {
        return;
    }
    for (int col = 0; col < options.ColCount; ++col) {
        DescribeEditor(col, row);
    }
}

void GridView::SetHint(const Text& newHint, bool showHint) {
    hint = newHint;
    hintShown = showHint;
    // A hint that does not show describes nothing.
    cells.SetHint(showHint ? newHint : Text());
    for (int row = 0; row < cells.RowCount(); ++row) {
        for (int col = 0; col < options.ColCount; ++col) {
            DescribeEditor(col, row);
        }
    }
}

void GridView::SetCellMarked(int col, int row, bool marked) {
    if (cells.SetMarked(col, row, marked)) {
        CellNode(col, row)["classList"].call<void>("toggle", std::string("vcl-marked"), marked);
    }
}

int GridView::ColWidth(int col) const {
    return layout.ColWidth(col);
}

void GridView::SetColWidth(int col, int width) {
    layout.SetColWidth(col, width);
    LayOut();
}

int GridView::Row() const {
    return cursor.Current().row;
}

int GridView::Col() const {
    return cursor.Current().col;
}

void GridView::SetCurrentCell(int col, int row) {
    cursor.SetCurrent({col, row});
    const int visible = std::max(VisibleRowCount(), 1);
    const int shown = row - options.FixedRows;
    if (row >= options.FixedRows) {
        if (shown < top) {
            ScrollTo(shown);
        } else if (shown >= top + visible) {
            ScrollTo(shown - visible + 1);
        }
    }
    ShowCurrent();
}

void GridView::ShowCurrent() {
    for (int row = 0; row < static_cast<int>(cellNodes.size()); ++row) {
        for (int col = 0; col < options.ColCount; ++col) {
            const bool selected = !options.Editing && cursor.Selected(col, row);
            val classes = cellNodes[row][col]["classList"];
            if (classes.call<bool>("contains", std::string("vcl-selected")) != selected) {
                classes.call<void>("toggle", std::string("vcl-selected"), selected);
                if (selected) {
                    cellNodes[row][col].call<void>("setAttribute", std::string("aria-selected"),
                                                   std::string("true"));
                } else {
                    cellNodes[row][col].call<void>("removeAttribute", std::string("aria-selected"));
                }
            }
        }
    }
    const val current = CellNode(Col(), Row());
    if (!options.Editing && !current.isNull()) {
        SetAttribute("aria-activedescendant", TextOf(current["id"]));
    }
}

void GridView::FocusCurrentEditor() {
    if (Element* editor = Editor(Col(), Row())) {
        editor->Focus();
    }
}

void GridView::Focus() {
    if (options.Editing) {
        FocusCurrentEditor();
    } else {
        Element::Focus();
    }
}

int GridView::TopRow() const {
    return options.FixedRows + top;
}

void GridView::SetTopRow(int row) {
    ScrollTo(row - options.FixedRows);
}

int GridView::VisibleRowCount() const {
    return layout.VisibleRowCount(ClientHeight());
}

void GridView::ScrollTo(int newTop) {
    top = std::clamp(newTop, 0, layout.LastTop(cells.RowCount(), VisibleRowCount()));
    bodyRows.node.set("scrollTop", top * layout.RowPitch());
}

gridrules::CellBounds GridView::CellRect(int col, int row) const {
    gridrules::CellBounds bounds = layout.CellRect(col, row, top);
    bounds.left += FrameWidth;
    bounds.right += FrameWidth;
    bounds.top += FrameWidth;
    bounds.bottom += FrameWidth;
    return bounds;
}

void GridView::MoveTo(gridrules::CellPlace cell, bool extend) {
    cursor.MoveTo(cell, extend, options.ColCount, cells.RowCount());
    SetCurrentCell(cursor.Current().col, cursor.Current().row);
    if (extend) {
        ShowCurrent();
    }
}

void GridView::Press(const PageEvent& event) {
    const bool doubleClick = event.detail >= 2;
    const bool onARow = event.row >= options.FixedRows;
    const auto time = static_cast<std::uint32_t>(event.time);
    const bool bothClicksOnARow = doubleClick && rowClicks.Counts(onARow, time, DoubleClickTime);
    if (!doubleClick) {
        rowClicks.Press(onARow, time);
    }
    if (onARow && event.col >= options.FixedCols && !options.Editing) {
        MoveTo({event.col, event.row}, event.shift);
    }
    if (bothClicksOnARow && OnDoubleClick) {
        OnDoubleClick();
    }
}

void GridView::Search(char16_t typed, double time) {
    const int col = Col();
    const auto row = typeAhead.Type(
        static_cast<wchar_t>(typed), static_cast<std::uint32_t>(time), Row(), options.FixedRows,
        cells.RowCount(), [&](int candidate, const std::wstring& prefix) {
            const val text = val(cells.Cell(col, candidate)).call<val>("toLocaleLowerCase");
            return text.call<bool>("startsWith", val(prefix).call<val>("toLocaleLowerCase"));
        });
    if (row) {
        MoveTo({col, *row}, false);
    }
}

bool GridView::KeyDown(const PageEvent& event) {
    if (event.key == "Enter") {
        if (TakesEnter && TakesEnter() && OnEnterKey) {
            OnEnterKey();
            return true;
        }
        return false;
    }
    static constexpr struct {
        const char* key;
        gridrules::GridKey move;
    } Moves[] = {
        {"ArrowUp", gridrules::GridKey::Up},     {"ArrowDown", gridrules::GridKey::Down},
        {"ArrowLeft", gridrules::GridKey::Left}, {"ArrowRight", gridrules::GridKey::Right},
        {"PageUp", gridrules::GridKey::PageUp},  {"PageDown", gridrules::GridKey::PageDown},
        {"Home", gridrules::GridKey::Home},      {"End", gridrules::GridKey::End}};
    for (const auto& move : Moves) {
        if (event.key == move.key) {
            MoveTo(gridrules::KeyTarget(move.move, cursor.Current(), std::max(VisibleRowCount(), 1),
                                        options.FixedRows, cells.RowCount()),
                   event.shift);
            return true;
        }
    }
    if (event.key == " ") {
        MoveTo(cursor.Current(), false);
        return true;
    }
    return false;
}

void GridView::ShowToolTip(int col, int row) {
    const val cell = CellNode(col, row);
    if (cell.isNull()) {
        return;
    }
    Text text = cells.Cell(col, row);
    int width = cell["scrollWidth"].as<int>();
    int room = cell["clientWidth"].as<int>();
    if (Element* editor = Editor(col, row)) {
        width = editor->node["scrollWidth"].as<int>();
        room = editor->node["clientWidth"].as<int>();
    }
    const Text tip = gridrules::CellToolTip(text, width, room, hintShown ? hint : Text());
    if (tip.empty()) {
        cell.call<void>("removeAttribute", std::string("title"));
    } else {
        cell.call<void>("setAttribute", std::string("title"), tip);
    }
}

bool GridView::Handle(const PageEvent& event) {
    if (event.type == "keydown") {
        // An editor's keys are its own; the form has Tab, Enter and Escape.
        return !options.Editing && KeyDown(event);
    }
    if (event.type == "keypress") {
        const std::u16string typed = val(event.key).as<std::u16string>();
        if (!options.Editing && typed.size() == 1 && typed[0] > u' ') {
            Search(typed[0], event.time);
        }
        return true;
    }
    if (event.type == "mousedown") {
        Press(event);
        return true;
    }
    if (event.type == "mouseover") {
        ShowToolTip(event.col, event.row);
        return true;
    }
    if (event.type == "wheel") {
        // A notch is 120 as the window systems count it; the page gives pixels (100 a notch in
        // Chromium), lines (3 a notch) or pages.
        const double perUnit = event.deltaMode == 1 ? 40.0 : event.deltaMode == 2 ? 120.0 : 1.2;
        if (OnWheel) {
            OnWheel(-static_cast<int>(std::lround(event.deltaY * perUnit)));
        }
        return true;
    }
    if (event.type == "scroll") {
        // Scrolled by its bar or by the page (a screen reader's move): rows stay whole.
        const int pitch = layout.RowPitch();
        const int scrolled = bodyRows.node["scrollTop"].as<int>();
        const int row = (scrolled + pitch / 2) / pitch;
        if (row != top || scrolled != row * pitch) {
            ScrollTo(row);
        }
        return true;
    }
    return false;
}

}  // namespace webbackend
