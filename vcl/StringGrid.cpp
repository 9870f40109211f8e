// A grid of text cells: fixed title row and column, column widths, current cell, top row, and the
// double-click and wheel events.
#include "vcl/StringGrid.h"

#include "vcl/Application.h"
#include "vcl/QtText.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

namespace {

// The original grid's sizes leave out the one-pixel grid line that Qt counts inside a section.
constexpr int GridLine = 1;
constexpr int WheelNotchDelta = 120;

}  // namespace

/// The title row, when there is one, is the table's header, so it stays put while rows scroll;
/// grid row r is table row r - FixedRows. Editable cells hold line edits, so a typed text stays
/// exactly as typed and Tab walks from cell to cell.
class GridView : public QTableWidget {
public:
    GridView(TStringGrid& grid, QWidget* parent) : QTableWidget(parent), grid(grid) {}

    int TableRow(int row) const { return row - grid.options.FixedRows; }

    QLineEdit* Editor(int col, int row) const {
        return qobject_cast<QLineEdit*>(cellWidget(TableRow(row), col));
    }

    QTableWidgetItem* Item(int col, int row) {
        QTableWidgetItem* cell = item(TableRow(row), col);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            const bool fixed = col < grid.options.FixedCols;
            cell->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (fixed) {
                cell->setBackground(palette().button());
                cell->setForeground(palette().buttonText());
            }
            setItem(TableRow(row), col, cell);
        }
        return cell;
    }

    void AddEditors(int fromTableRow) {
        for (int tableRow = fromTableRow; tableRow < rowCount(); ++tableRow) {
            for (int col = grid.options.FixedCols; col < columnCount(); ++col) {
                auto* editor = new QLineEdit;
                editor->setFrame(false);
                editor->installEventFilter(this);
                setCellWidget(tableRow, col, editor);
            }
        }
        QWidget* previous = nullptr;
        for (int tableRow = 0; tableRow < rowCount(); ++tableRow) {
            for (int col = grid.options.FixedCols; col < columnCount(); ++col) {
                QWidget* editor = cellWidget(tableRow, col);
                if (previous != nullptr) {
                    setTabOrder(previous, editor);
                }
                previous = editor;
            }
        }
    }

    int wheelRemainder = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) != nullptr) {
            for (int tableRow = 0; tableRow < rowCount(); ++tableRow) {
                for (int col = 0; col < columnCount(); ++col) {
                    if (cellWidget(tableRow, col) == watched) {
                        setCurrentCell(tableRow, col);
                    }
                }
            }
        }
        if (event->type() == QEvent::Wheel &&
            (watched == viewport() || watched == verticalScrollBar())) {
            wheelRemainder += static_cast<QWheelEvent*>(event)->angleDelta().y();
            while (wheelRemainder >= WheelNotchDelta) {
                wheelRemainder -= WheelNotchDelta;
                grid.WheelNotch(false);
            }
            while (wheelRemainder <= -WheelNotchDelta) {
                wheelRemainder += WheelNotchDelta;
                grid.WheelNotch(true);
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick && watched == viewport() &&
            grid.OnDblClick) {
            RunHandler(grid.OnDblClick);
        }
        return QTableWidget::eventFilter(watched, event);
    }

private:
    TStringGrid& grid;
};

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(new GridView(*this, ParentOf(owner)), left, top, width, height),
      view(static_cast<GridView*>(Widget())),
      options(gridOptions) {
    view->setColumnCount(options.ColCount);
    view->setRowCount(options.RowCount - options.FixedRows);
    view->setShowGrid(true);
    view->setWordWrap(false);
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
    for (int col = 0; col < options.ColCount; ++col) {
        view->setHorizontalHeaderItem(col, new QTableWidgetItem);
    }
    view->viewport()->installEventFilter(view);
    view->verticalScrollBar()->installEventFilter(view);
    if (options.Editing) {
        view->setFocusPolicy(Qt::NoFocus);
        view->AddEditors(0);
    }
}

Text TStringGrid::Cell(int col, int row) const {
    if (row < options.FixedRows) {
        return FromQString(view->horizontalHeaderItem(col)->text());
    }
    if (const QLineEdit* editor = view->Editor(col, row)) {
        return FromQString(editor->text());
    }
    const QTableWidgetItem* cell = view->item(view->TableRow(row), col);
    return cell != nullptr ? FromQString(cell->text()) : Text();
}

void TStringGrid::SetCell(int col, int row, const Text& text) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) {
        return;
    }
    if (row < options.FixedRows) {
        view->horizontalHeaderItem(col)->setText(ToQString(text));
    } else if (QLineEdit* editor = view->Editor(col, row)) {
        editor->setText(ToQString(text));
        editor->setCursorPosition(0);
    } else {
        view->Item(col, row)->setText(ToQString(text));
    }
}

int TStringGrid::ColCount() const {
    return view->columnCount();
}
int TStringGrid::RowCount() const {
    return view->rowCount() + options.FixedRows;
}

void TStringGrid::SetRowCount(int rowCount) {
    const int oldRows = view->rowCount();
    view->setRowCount(std::max(rowCount, options.FixedRows + 1) - options.FixedRows);
    if (options.Editing && view->rowCount() > oldRows) {
        view->AddEditors(oldRows);
    }
}

int TStringGrid::ColWidth(int col) const {
    return view->columnWidth(col) - GridLine;
}
void TStringGrid::SetColWidth(int col, int width) {
    view->setColumnWidth(col, width + GridLine);
}

int TStringGrid::Row() const {
    return std::max(view->currentRow(), 0) + options.FixedRows;
}
int TStringGrid::Col() const {
    return std::max(view->currentColumn(), options.FixedCols);
}

void TStringGrid::SetRow(int row) {
    if (row < options.FixedRows || row >= RowCount()) {
        return;
    }
    view->setCurrentCell(view->TableRow(row), Col());
    view->scrollTo(view->currentIndex());
}

void TStringGrid::SetCol(int col) {
    if (col < options.FixedCols || col >= ColCount()) {
        return;
    }
    view->setCurrentCell(view->TableRow(Row()), col);
    if (QLineEdit* editor = view->Editor(col, Row())) {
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

bool TStringGrid::Editing() const {
    return options.Editing;
}

void TStringGrid::WheelNotch(bool down) {
    const auto& handler = down ? OnMouseWheelDown : OnMouseWheelUp;
    if (handler) {
        RunHandler(handler);
    }
    // The grid's own answer to a notch: the current row moves one row, staying in view.
    SetRow(Row() + (down ? 1 : -1));
}

QWidget* TStringGrid::FirstTabWidget() const {
    if (options.Editing) {
        return view->cellWidget(0, options.FixedCols);
    }
    return view;
}

QWidget* TStringGrid::LastTabWidget() const {
    if (options.Editing) {
        return view->cellWidget(view->rowCount() - 1, ColCount() - 1);
    }
    return view;
}
