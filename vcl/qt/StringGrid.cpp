// A grid of text cells on Qt: a table view (GridView) over a model of its cells (GridCells),
// drawn by CellPainter; its events, and its hint as the view's tooltip.
#include "vcl/StringGrid.h"

#include "vcl/Form.h"
#include "vcl/qt/CellPainter.h"
#include "vcl/qt/GridCells.h"
#include "vcl/qt/GridView.h"
#include "vcl/qt/QtText.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

using qtbackend::CellPainter;
using qtbackend::GridCells;
using qtbackend::GridView;

namespace {

constexpr int GridLine = CellPainter::GridLine;

}  // namespace

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(new GridView(owner.Widget(), gridOptions), left, top, width, height),
      view(static_cast<GridView*>(Widget())),
      options(gridOptions) {
    auto* grid = static_cast<GridView*>(Widget());
    // The model is a child of the view, which deletes it; `cells` points into the model's table,
    // so it is valid only while the view lives.
    auto* model = new GridCells(options.ColCount, options.RowCount, options.FixedRows,
                                options.FixedCols, grid);
    grid->setModel(model);
    cells = &model->Table();
    // The cells draw the grid lines themselves.
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    // The painter is also a child of the view and draws the grid lines that setShowGrid(false)
    // turns off.
    grid->setItemDelegate(new CellPainter(options.FixedCols, grid));
    grid->setCornerButtonEnabled(false);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Qt opens no cell editor on its own, whether by double-click or by typing.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the form's next control instead of moving from cell to cell.
    grid->setTabKeyNavigation(false);
    // The grid scrolls by whole rows.
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(options.VerticalScrollBar ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->hide();
    // Rows and columns both start at DefaultRowHeight + GridLine, the extra room holding the line
    // each cell draws; a DefaultRowHeight of 20 gives sections of 20 + GridLine. A minimum of 1
    // lets columns be set narrower than Qt's default minimum.
    for (QHeaderView* header : {grid->verticalHeader(), grid->horizontalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(options.DefaultRowHeight + GridLine);
    }
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    // The header row is as tall as any other row.
    grid->horizontalHeader()->setFixedHeight(options.DefaultRowHeight + GridLine);
    // The column header is shown only when the grid has fixed rows.
    grid->horizontalHeader()->setVisible(options.FixedRows > 0);
    // An editing grid's view never takes the keyboard focus itself.
    if (options.Editing) {
        grid->setFocusPolicy(Qt::NoFocus);
    }
    ConnectView();
}

// The control keeps the hint either way, while the view gets empty text when showHint is false, so
// no tooltip shows.
void TStringGrid::SetHint(const Text& hint, bool showHint) {
    TControl::SetHint(hint, showHint);
    // A hint that does not show describes nothing.
    static_cast<GridView*>(Widget())->SetHint(showHint ? hint : Text());
}
