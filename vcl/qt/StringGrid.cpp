// A grid of text cells: fixed title row and column, column widths, current cell, top row, the
// double-click and wheel events, and what assistive technology reads of its cells.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Form.h"
#include "vcl/qt/CellPainter.h"
#include "vcl/qt/GridCells.h"
#include "vcl/qt/GridView.h"
#include "vcl/qt/QtText.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

using qtbackend::GridCells;
using qtbackend::GridView;

namespace {

constexpr int GridLine = CellPainter::GridLine;

/// The view's model, through which the texts change.
GridCells& Model(const GridView* view) {
    return *static_cast<GridCells*>(view->model());
}

}  // namespace

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(new GridView(owner.Widget(), gridOptions), left, top, width, height),
      view(static_cast<GridView*>(Widget())),
      options(gridOptions) {
    auto* model = new GridCells(options.ColCount, options.RowCount, options.FixedRows,
                                options.FixedCols, view);
    view->setModel(model);
    cells = &model->Table();
    // The cells draw the grid lines themselves.
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setItemDelegate(new CellPainter(options.FixedCols, view));
    view->setCornerButtonEnabled(false);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(options.VerticalScrollBar ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    view->verticalHeader()->hide();
    for (QHeaderView* header : {view->verticalHeader(), view->horizontalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(options.DefaultRowHeight + GridLine);
    }
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setFixedHeight(options.DefaultRowHeight + GridLine);
    view->horizontalHeader()->setVisible(options.FixedRows > 0);
    view->OnWheel = [this](int delta) { Wheel(delta); };
    view->OnDoubleClick = [this] {
        if (OnDblClick) {
            RunHandler(OnDblClick);
        }
    };
    view->OnEnterKey = [this] {
        if (!OnEnterKey) {
            return false;
        }
        RunHandler(OnEnterKey);
        return true;
    };
    if (options.Editing) {
        view->setFocusPolicy(Qt::NoFocus);
        AddEditors(options.FixedRows);
    }
}

void TStringGrid::SetCells(int row, std::span<const Text> texts, int firstCol) {
    const int count = Model(view).SetCells(row, firstCol, texts);
    if (!options.Editing) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (QLineEdit* editor = view->Editor(firstCol + i, row)) {
            editor->setText(ToQString(texts[static_cast<std::size_t>(i)]));
            editor->setCursorPosition(0);
        }
    }
}

void TStringGrid::SetHint(const Text& hint, bool showHint) {
    TControl::SetHint(hint, showHint);
    Model(view).SetHint(hint);
    view->DescribeEditors();
}

void TStringGrid::SetColAccessibleName(int col, const Text& name) {
    Model(view).SetColumnName(col, name);
    view->DescribeEditors();
}

void TStringGrid::SetRowAccessibleDescription(int row, const Text& description) {
    Model(view).SetRowDescription(row, description);
    view->DescribeEditors();
}

void TStringGrid::ResizeRows(int rowCount) {
    Model(view).SetRowCount(rowCount);
}

void TStringGrid::AddEditors(int fromRow) {
    // What is typed is the cell's text at once, so the grid reads every cell from one place.
    view->AddEditors(fromRow, [this](int col, int row, const QString& text) {
        const Text typed = FromQString(text);
        Model(view).SetCells(row, col, std::span(&typed, 1));
    });
}

int TStringGrid::ColWidth(int col) const {
    return view->columnWidth(col) - GridLine;
}
void TStringGrid::SetColWidth(int col, int width) {
    view->setColumnWidth(col, width + GridLine);
}

int TStringGrid::Row() const {
    return view->Row();
}
int TStringGrid::Col() const {
    return view->Col();
}

void TStringGrid::MoveCurrentCell(int col, int row) {
    view->SetCurrentCell(col, row);
    view->scrollTo(view->currentIndex());
}

void TStringGrid::FocusCurrentEditor() {
    if (QLineEdit* editor = view->Editor(Col(), Row())) {
        editor->setFocus();
    }
}

int TStringGrid::TopRow() const {
    return view->verticalScrollBar()->value() + options.FixedRows;
}

void TStringGrid::SetTopRow(int row) {
    view->verticalScrollBar()->setValue(row - options.FixedRows);
}

int TStringGrid::VisibleRowCount() const {
    return view->viewport()->height() / (options.DefaultRowHeight + GridLine);
}

std::vector<NativeWindow> TStringGrid::TabWidgets() const {
    if (!options.Editing) {
        return {view};
    }
    std::vector<NativeWindow> editors;
    for (int row = options.FixedRows; row < RowCount(); ++row) {
        for (int col = options.FixedCols; col < ColCount(); ++col) {
            editors.push_back(view->Editor(col, row));
        }
    }
    return editors;
}
