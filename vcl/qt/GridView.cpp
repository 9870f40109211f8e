// The Qt view under a string grid: line edits in its editable cells, the wheel by notches, the
// double-click on a row, Enter, and the tooltip that shows a cut text.
#include "vcl/qt/GridView.h"

#include "vcl/qt/CellPainter.h"
#include "vcl/qt/GridCells.h"
#include "vcl/qt/LineEditAccessible.h"
#include "vcl/qt/QtText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace qtbackend {

GridView::GridView(QWidget* parent, const TGridOptions& options)
    : QTableView(parent),
      fixedRows(options.FixedRows),
      fixedCols(options.FixedCols),
      defaultRowHeight(options.DefaultRowHeight) {
    viewport()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

GridCells& GridView::Model() const {
    return *static_cast<GridCells*>(model());
}

QModelIndex GridView::IndexOf(int col, int row) const {
    return model()->index(row - fixedRows, col);
}

void GridView::SetCells(int row, int firstCol, std::span<const Text> texts) {
    const int count = Model().SetCells(row, firstCol, texts);
    for (int i = 0; i < count; ++i) {
        if (QLineEdit* editor = Editor(firstCol + i, row)) {
            editor->setText(ToQString(texts[static_cast<std::size_t>(i)]));
            editor->setCursorPosition(0);
        }
    }
}

void GridView::SetRowCount(int rowCount) {
    Model().SetRowCount(rowCount);
}

void GridView::AddEditors(int fromRow) {
    const int rowCount = model()->rowCount() + fixedRows;
    for (int row = std::max(fromRow, fixedRows); row < rowCount; ++row) {
        for (int col = fixedCols; col < model()->columnCount(); ++col) {
            auto* editor = new QLineEdit;
            editor->setFrame(false);
            editor->installEventFilter(this);
            MakeLineEditAccessible(*editor);
            // What is typed is the cell's text at once, so the grid reads every cell from one
            // place.
            connect(editor, &QLineEdit::textChanged, [this, col, row](const QString& text) {
                const Text typed = FromQString(text);
                Model().SetCells(row, col, std::span(&typed, 1));
            });
            setIndexWidget(IndexOf(col, row), editor);
        }
    }
    QWidget* previous = nullptr;
    for (int row = fixedRows; row < rowCount; ++row) {
        for (int col = fixedCols; col < model()->columnCount(); ++col) {
            QWidget* editor = Editor(col, row);
            if (previous != nullptr) {
                setTabOrder(previous, editor);
            }
            previous = editor;
        }
    }
    DescribeEditors();
}

QLineEdit* GridView::Editor(int col, int row) const {
    return qobject_cast<QLineEdit*>(indexWidget(IndexOf(col, row)));
}

QRect GridView::CellRect(int col, int row) const {
    if (row < fixedRows) {
        const QHeaderView* header = horizontalHeader();
        const QRect title(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                          header->height());
        return title.translated(header->viewport()->mapTo(this, QPoint(0, 0)));
    }
    return visualRect(IndexOf(col, row)).translated(viewport()->mapTo(this, QPoint(0, 0)));
}

std::vector<NativeWindow> GridView::Editors() const {
    std::vector<NativeWindow> editors;
    for (int row = fixedRows; row < model()->rowCount() + fixedRows; ++row) {
        for (int col = fixedCols; col < model()->columnCount(); ++col) {
            if (QLineEdit* editor = Editor(col, row)) {
                editors.push_back(editor);
            }
        }
    }
    return editors;
}

void GridView::SetColumnName(int col, const Text& name) {
    Model().SetColumnName(col, name);
    DescribeEditors();
}

void GridView::SetRowDescription(int row, const Text& description) {
    Model().SetRowDescription(row, description);
    DescribeEditors();
}

void GridView::SetHint(const Text& hint) {
    Model().SetHint(hint);
    DescribeEditors();
}

int GridView::ColWidth(int col) const {
    return columnWidth(col) - CellPainter::GridLine;
}

void GridView::SetColWidth(int col, int width) {
    setColumnWidth(col, width + CellPainter::GridLine);
}

void GridView::DescribeEditors() {
    for (int row = fixedRows; row < model()->rowCount() + fixedRows; ++row) {
        for (int col = 0; col < model()->columnCount(); ++col) {
            if (QLineEdit* editor = Editor(col, row)) {
                editor->setAccessibleName(
                    model()->headerData(col, Qt::Horizontal, Qt::AccessibleTextRole).toString());
                editor->setAccessibleDescription(
                    IndexOf(col, row).data(Qt::AccessibleDescriptionRole).toString());
            }
        }
    }
}

void GridView::SetCellMarked(int col, int row, bool marked) {
    if (Model().SetMarked(col, row, marked)) {
        ShowMark(col, row);
    }
}

void GridView::ShowMarks() {
    for (int row = fixedRows; row < fixedRows + model()->rowCount(); ++row) {
        for (int col = 0; col < model()->columnCount(); ++col) {
            ShowMark(col, row);
        }
    }
}

void GridView::ShowMark(int col, int row) {
    const QModelIndex index = IndexOf(col, row);
    QLineEdit* editor = Editor(col, row);
    if (editor == nullptr) {
        viewport()->update(visualRect(index));
        return;
    }
    if (index.data(GridCells::MarkedRole).toBool()) {
        const QPalette& shown = palette();
        QPalette marked = shown;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            marked.setColor(group, QPalette::Base, CellPainter::MarkTint(shown, group));
        }
        editor->setPalette(marked);
        QFont bold;
        bold.setBold(true);
        editor->setFont(bold);
    } else {
        // Back to what the view gives every editor.
        editor->setPalette(QPalette());
        editor->setFont(QFont());
    }
    // A marked editor stands between its cell's bars.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    itemDelegateForIndex(index)->updateEditorGeometry(editor, option, index);
    viewport()->update(visualRect(index));
}

void GridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The marked editors' colours are set, not inherited: they follow a new desktop palette here.
    if (event->type() == QEvent::PaletteChange) {
        ShowMarks();
    }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // A cell with an editor is heard through the editor, which takes the focus as the cell becomes
    // the current one: the table's own focus event for the cell, just before, had a screen reader
    // say its text twice, the second time cut short by the editor's.
    if (indexWidget(current) != nullptr) {
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QTableView::currentChanged(current, previous);
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // Nor is the selection of a cell under an editor, which shows none, told to a screen reader.
    if (indexWidget(selected.indexes().value(0)) != nullptr ||
        indexWidget(deselected.indexes().value(0)) != nullptr) {
        QAbstractItemView::selectionChanged(selected, deselected);
        return;
    }
    QTableView::selectionChanged(selected, deselected);
}

int GridView::Row() const {
    return std::max(currentIndex().row(), 0) + fixedRows;
}

int GridView::Col() const {
    return std::max(currentIndex().column(), fixedCols);
}

void GridView::SetCurrentCell(int col, int row) {
    setCurrentIndex(IndexOf(col, row));
    scrollTo(currentIndex());
}

void GridView::FocusCurrentEditor() {
    if (QLineEdit* editor = Editor(Col(), Row())) {
        editor->setFocus();
    }
}

int GridView::TopRow() const {
    return verticalScrollBar()->value() + fixedRows;
}

void GridView::SetTopRow(int row) {
    verticalScrollBar()->setValue(row - fixedRows);
}

int GridView::VisibleRowCount() const {
    return viewport()->height() / (defaultRowHeight + CellPainter::GridLine);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && TakesEnter &&
        TakesEnter() && OnEnterKey) {
        OnEnterKey();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // A click or Tab into a cell's editor makes that cell the current one.
    if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) != nullptr) {
        for (int row = fixedRows; row < model()->rowCount() + fixedRows; ++row) {
            for (int col = 0; col < model()->columnCount(); ++col) {
                if (indexWidget(IndexOf(col, row)) == watched) {
                    setCurrentIndex(IndexOf(col, row));
                }
            }
        }
    }
    if (event->type() == QEvent::Wheel &&
        (watched == viewport() || watched == verticalScrollBar())) {
        if (OnWheel) {
            OnWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        }
        return true;
    }
    if (event->type() == QEvent::ToolTip && watched == viewport() &&
        ShowCutText(static_cast<QHelpEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        rowClicks.Press(OnARow(press), static_cast<std::uint32_t>(press->timestamp()));
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == viewport() && OnDoubleClick &&
        BothClicksOnARow(static_cast<QMouseEvent*>(event))) {
        OnDoubleClick();
    }
    return QTableView::eventFilter(watched, event);
}

/// A cell too narrow for its text shows the whole text as a tooltip (a French meaning longer than
/// its column); over any other cell the grid's own hint, if it has one, shows.
bool GridView::ShowCutText(const QHelpEvent* help) {
    const QModelIndex index = indexAt(help->pos());
    if (!index.isValid()) {
        return false;
    }
    const QRect cell = visualRect(index);
    const auto* editor = qobject_cast<const QLineEdit*>(indexWidget(index));
    const QString text = editor != nullptr ? editor->text() : index.data().toString();
    // Qt's own gap inside a line edit without a frame is the grid's.
    const int room =
        editor != nullptr
            ? gridrules::EditorTextRoom(editor->contentsRect().width(), gridrules::EditorTextMargin)
            : gridrules::CellTextRoom(cell.width(), CellPainter::GridLine, CellPainter::TextMargin);
    const QFontMetrics metrics(editor != nullptr ? editor->font() : font());
    if (!gridrules::TextIsCut(metrics.horizontalAdvance(text), room)) {
        return false;
    }
    QToolTip::showText(help->globalPos(), text, viewport(), cell);
    return true;
}

bool GridView::OnARow(const QMouseEvent* click) const {
    return indexAt(click->position().toPoint()).isValid();
}

bool GridView::BothClicksOnARow(const QMouseEvent* secondClick) const {
    return rowClicks.Counts(
        OnARow(secondClick), static_cast<std::uint32_t>(secondClick->timestamp()),
        static_cast<std::uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}

}  // namespace qtbackend
