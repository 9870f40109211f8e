// The Qt view under a string grid: line edits in its editable cells, the wheel by notches, the
// double-click on a row, Enter, and the tooltip that shows a cut text.
#include "vcl/qt/GridView.h"

#include "vcl/qt/CellPainter.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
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
    : QTableView(parent), fixedRows(options.FixedRows), fixedCols(options.FixedCols) {
    viewport()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

QModelIndex GridView::IndexOf(int col, int row) const {
    return model()->index(row - fixedRows, col);
}

void GridView::AddEditors(
    int fromRow, const std::function<void(int col, int row, const QString& text)>& onTyped) {
    const int rowCount = model()->rowCount() + fixedRows;
    for (int row = std::max(fromRow, fixedRows); row < rowCount; ++row) {
        for (int col = fixedCols; col < model()->columnCount(); ++col) {
            auto* editor = new QLineEdit;
            editor->setFrame(false);
            editor->installEventFilter(this);
            connect(editor, &QLineEdit::textChanged,
                    [onTyped, col, row](const QString& text) { onTyped(col, row, text); });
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

int GridView::Row() const {
    return std::max(currentIndex().row(), 0) + fixedRows;
}

int GridView::Col() const {
    return std::max(currentIndex().column(), fixedCols);
}

void GridView::SetCurrentCell(int col, int row) {
    setCurrentIndex(IndexOf(col, row));
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnEnterKey &&
        OnEnterKey()) {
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
                    SetCurrentCell(col, row);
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
