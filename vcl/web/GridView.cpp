// A string grid on the page. Its rows and cells are ARIA rows and cells that it places itself, by
// the shared layout, in CSS pixels; the title row stays above the rows, which scroll a row at a
// time; the current cell, its keys, type-ahead and the double-click follow the grid rules.
#include "vcl/web/GridView.h"

#include "vcl/web/FormWidget.h"

#include <emscripten/val.h>

#include <algorithm>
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

val Document() {
    return val::global("document");
}

/// Gives a cell's editor a text, shown from its start with the caret there, as a desktop's line
/// edit shows a text set in it (the page would leave the caret after it).
void SetEditorText(Element& editor, const Text& text) {
    editor.node.set("value", text);
    // An empty editor has its caret at its start and nothing to scroll, and moving either lays
    // the page out at once.
    if (!text.empty()) {
        editor.node.call<void>("setSelectionRange", 0, 0);
        editor.node.set("scrollLeft", 0);
    }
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
}

int GridView::ClientHeight() const {
    return Placed().height - 2 * FrameWidth;
}

std::string GridView::CellId(int col, int row) const {
    return "vcl-cell-" + std::to_string(Id()) + "-" + std::to_string(col) + "-" +
           std::to_string(row);
}

val GridView::CellNode(int col, int row) const {
    if (!made || row < 0 || row >= cells.RowCount() || col < 0 || col >= options.ColCount) {
        return val::null();
    }
    return Document().call<val>("getElementById", CellId(col, row));
}

Element* GridView::Editor(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(editors.size()) || col < 0 || col >= options.ColCount) {
        return nullptr;
    }
    return editors[row][col];
}

namespace {

/// `text` as the content or an attribute's value of an element written as HTML.
void AppendEscaped(std::string& html, const Text& text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
}

}  // namespace

void GridView::Prepare() {
    if (made) {
        return;
    }
    made = true;
    LayOut();
    MakeRows(0);
    PlaceEditors(0);
    ScrollTo(top);
    ShowCurrent();
}

void GridView::MakeRows(int fromRow) {
    SetAttribute("aria-rowcount", std::to_string(cells.RowCount()));
    if (!made) {
        return;
    }
    // Written as one text, which the page parses at once: a course table has a thousand cells.
    std::string title;
    std::string body;
    for (int row = fromRow; row < cells.RowCount(); ++row) {
        const bool isTitle = row < options.FixedRows;
        std::string& html = isTitle ? title : body;
        html += "<div class=\"vcl-grid-row\" role=\"row\" aria-rowindex=\"" +
                std::to_string(row + 1) + "\">";
        for (int col = 0; col < options.ColCount; ++col) {
            const bool fixed = isTitle || col < options.FixedCols;
            html += "<div class=\"vcl-cell";
            html += fixed ? " vcl-fixed" : "";
            html += cells.Marked(col, row) ? " vcl-marked" : "";
            html += "\" role=\"";
            html += isTitle ? "columnheader" : col < options.FixedCols ? "rowheader" : "gridcell";
            html += "\" id=\"" + CellId(col, row) + "\" data-col=\"" + std::to_string(col) +
                    "\" data-row=\"" + std::to_string(row) + "\" style=\"left:var(--vcl-left-" +
                    std::to_string(col) + ");width:var(--vcl-col-" + std::to_string(col) + ")\">";
            if (Editor(col, row) == nullptr) {
                AppendEscaped(html, cells.Cell(col, row));
            }
            html += "</div>";
        }
        html += "</div>";
    }
    titleRows.node.call<void>("insertAdjacentHTML", std::string("beforeend"), title);
    bodyRows.node.call<void>("insertAdjacentHTML", std::string("beforeend"), body);
}

void GridView::PlaceEditors(int fromRow) {
    if (!made) {
        return;
    }
    for (int row = fromRow; row < static_cast<int>(editors.size()); ++row) {
        for (int col = 0; col < options.ColCount; ++col) {
            if (Element* editor = editors[row][col]) {
                CellNode(col, row).call<void>("appendChild", editor->node);
            }
        }
    }
}

void GridView::LayOut() {
    if (!made) {
        return;
    }
    int width = 0;
    for (int col = 0; col < options.ColCount; ++col) {
        SetStyle(("--vcl-left-" + std::to_string(col)).c_str(), Pixels(layout.ColumnLeft(col)));
        SetStyle(("--vcl-col-" + std::to_string(col)).c_str(), Pixels(layout.ColWidth(col)));
        width += layout.ColWidth(col) + GridLine;
    }
    SetStyle("--vcl-row-height", Pixels(layout.RowPitch() - GridLine));
    titleRows.Place(0, 0, width, layout.TitleHeight());
    const int bodyHeight = std::max(0, ClientHeight() - layout.TitleHeight());
    bodyRows.SetStyle("top", Pixels(layout.TitleHeight()));
    bodyRows.SetStyle("height", Pixels(bodyHeight));
    // Room below the last row for what is left of a row, so that scrolled to the end the rows
    // shown still start whole at the top, as at every other place.
    bodyRows.SetStyle("box-sizing", "border-box");
    bodyRows.SetStyle("padding-bottom", Pixels(bodyHeight % layout.RowPitch()));
    bodyRows.SetStyle("--vcl-rows-width", Pixels(width));
}

void GridView::SetCells(int row, int firstCol, std::span<const Text> texts) {
    const CellTable::Written written = cells.SetCells(row, firstCol, texts);
    if (!written.changed) {
        return;
    }
    for (int i = 0; i < written.count; ++i) {
        const int col = firstCol + i;
        if (Element* editor = Editor(col, row)) {
            if (TextOf(editor->node["value"]) != cells.Cell(col, row)) {
                SetEditorText(*editor, cells.Cell(col, row));
            }
        } else if (made) {
            CellNode(col, row).set("textContent", cells.Cell(col, row));
        }
    }
}

void GridView::SetRowCount(int rowCount) {
    const int oldCount = cells.RowCount();
    for (int row = oldCount - 1; made && row >= rowCount; --row) {
        CellNode(0, row)["parentNode"].call<void>("remove");
    }
    cells.SetRowCount(rowCount);
    for (int row = static_cast<int>(editors.size()) - 1; row >= rowCount; --row) {
        for (Element* editor : editors[row]) {
            if (editor != nullptr) {
                editor->SetShown(false);
                editor->tabStop = false;
            }
        }
        editors.pop_back();
    }
    editors.resize(static_cast<std::size_t>(rowCount), std::vector<Element*>(options.ColCount));
    MakeRows(std::min(oldCount, rowCount));
    cursor.KeepWithin(rowCount);
    ScrollTo(top);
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
            editor->SetAttribute("type", "text");
            editor->SetAttribute("maxlength", "32767");
            editor->SetAttribute("autocomplete", "off");
            editor->SetAttribute("spellcheck", "false");
            editor->kind = ElementKind::LineEdit;
            editor->tabStop = true;
            SetEditorText(*editor, cells.Cell(col, row));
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
            if (made) {
                val cell = CellNode(col, row);
                cell.set("textContent", std::string());
                cell.call<void>("appendChild", editor->node);
            }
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
    // Told the page only when it changes: the hint, each column's name and each row's
    // description come one after the other as a quiz window is made.
    const auto tell = [editor](const char* attribute, Text& told, const Text& text) {
        if (told == text) {
            return;
        }
        told = text;
        if (text.empty()) {
            editor->RemoveAttribute(attribute);
        } else {
            editor->SetAttribute(attribute, text);
        }
    };
    Described& described = descriptions[editor];
    tell("aria-label", described.name, cells.ColumnName(col));
    tell("aria-description", described.description, cells.Description(col, row));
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
    if (cells.SetMarked(col, row, marked) && made) {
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
    ScrollIntoView(row);
    ShowCurrent();
}

void GridView::ScrollIntoView(int row) {
    const int visible = std::max(VisibleRowCount(), 1);
    const int shown = row - options.FixedRows;
    if (row < options.FixedRows) {
        return;
    }
    if (shown < top) {
        ScrollTo(shown);
    } else if (shown >= top + visible) {
        ScrollTo(shown - visible + 1);
    }
}

void GridView::ShowCurrent() {
    if (!made || options.Editing) {
        return;
    }
    // The selection runs from the anchor to the current cell: only the cells between them, and
    // those shown selected until now, may change.
    const gridrules::CellPlace current = cursor.Current();
    const gridrules::CellPlace anchor = cursor.Anchor();
    std::vector<gridrules::CellPlace> selection;
    for (int row = std::min(current.row, anchor.row); row <= std::max(current.row, anchor.row);
         ++row) {
        for (int col = std::min(current.col, anchor.col); col <= std::max(current.col, anchor.col);
             ++col) {
            if (cursor.Selected(col, row)) {
                selection.push_back({col, row});
            }
        }
    }
    const auto contains = [](const std::vector<gridrules::CellPlace>& cellsIn,
                             gridrules::CellPlace cell) {
        return std::find(cellsIn.begin(), cellsIn.end(), cell) != cellsIn.end();
    };
    for (const gridrules::CellPlace cell : shownSelection) {
        if (!contains(selection, cell)) {
            val node = CellNode(cell.col, cell.row);
            if (!node.isNull()) {
                node["classList"].call<void>("remove", std::string("vcl-selected"));
                node.call<void>("removeAttribute", std::string("aria-selected"));
            }
        }
    }
    for (const gridrules::CellPlace cell : selection) {
        if (!contains(shownSelection, cell)) {
            val node = CellNode(cell.col, cell.row);
            node["classList"].call<void>("add", std::string("vcl-selected"));
            node.call<void>("setAttribute", std::string("aria-selected"), std::string("true"));
        }
    }
    shownSelection = std::move(selection);
    SetAttribute("aria-activedescendant", CellId(current.col, current.row));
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
    if (made) {
        bodyRows.node.set("scrollTop", top * layout.RowPitch());
    }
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
    ScrollIntoView(cursor.Current().row);
    ShowCurrent();
}

void GridView::Press(const PageEvent& event) {
    const bool doubleClick = event.detail >= 2;
    const bool onARow = event.row >= options.FixedRows;
    const auto time = static_cast<std::uint32_t>(event.time);
    const bool bothClicksOnARow = doubleClick && rowClicks.Counts(onARow, time, DoubleClickTime);
    if (!doubleClick) {
        rowClicks.Press(onARow, time);
    }
    dragging = false;
    if (!options.Editing) {
        // The page leaves the focus where it was on a cell's press (PageEvents.js).
        Element::Focus();
        if (onARow && event.col >= options.FixedCols) {
            MoveTo({event.col, event.row}, event.shift);
            dragging = !doubleClick;
        }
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
    if (event.type == "mousemove") {
        // Held down, the button drags the current cell along, the press's cell anchoring the
        // selection; the titles and the fixed columns stop it where it was.
        if (dragging && event.row >= options.FixedRows && event.col >= options.FixedCols) {
            MoveTo({event.col, event.row}, true);
        }
        return true;
    }
    if (event.type == "mouseover") {
        ShowToolTip(event.col, event.row);
        return true;
    }
    if (event.type == "wheel") {
        if (OnWheel) {
            OnWheel(gridrules::WheelDeltaOfPage(event.deltaY, event.deltaMode));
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
