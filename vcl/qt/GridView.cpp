// The Qt view under a string grid: line edits in its editable cells, the wheel by notches, the
// double-click on a row, Enter, and the tooltip that shows a cut text.
#include "vcl/qt/GridView.h"

#include "vcl/qt/CellPainter.h"
#include "vcl/qt/GridCells.h"
#include "vcl/qt/LineEditAccessible.h"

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

namespace {

constexpr int WheelNotchDelta = 120;
/// Qt's own gap inside a line edit without a frame.
constexpr int EditorTextMargin = 2;

}  // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
    viewport()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

void GridView::AddEditors(
    int fromRow, int fromCol,
    const std::function<void(int col, int row, const QString& text)>& onTyped) {
    for (int row = fromRow; row < model()->rowCount(); ++row) {
        for (int col = fromCol; col < model()->columnCount(); ++col) {
            auto* editor = new QLineEdit;
            editor->setFrame(false);
            editor->installEventFilter(this);
            MakeLineEditAccessible(*editor);
            connect(editor, &QLineEdit::textChanged,
                    [onTyped, col, row](const QString& text) { onTyped(col, row, text); });
            setIndexWidget(model()->index(row, col), editor);
        }
    }
    QWidget* previous = nullptr;
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int col = fromCol; col < model()->columnCount(); ++col) {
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
    return qobject_cast<QLineEdit*>(indexWidget(model()->index(row, col)));
}

void GridView::DescribeEditors() {
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int col = 0; col < model()->columnCount(); ++col) {
            if (QLineEdit* editor = Editor(col, row)) {
                editor->setAccessibleName(
                    model()->headerData(col, Qt::Horizontal, Qt::AccessibleTextRole).toString());
                editor->setAccessibleDescription(
                    model()->index(row, col).data(Qt::AccessibleDescriptionRole).toString());
            }
        }
    }
}

void GridView::ShowMarks() {
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int col = 0; col < model()->columnCount(); ++col) {
            ShowMark(col, row);
        }
    }
}

void GridView::ShowMark(int col, int row) {
    const QModelIndex index = model()->index(row, col);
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

void GridView::SetCurrentCell(int row, int col) {
    setCurrentIndex(model()->index(row, col));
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
        for (int row = 0; row < model()->rowCount(); ++row) {
            for (int col = 0; col < model()->columnCount(); ++col) {
                if (indexWidget(model()->index(row, col)) == watched) {
                    SetCurrentCell(row, col);
                }
            }
        }
    }
    if (event->type() == QEvent::Wheel &&
        (watched == viewport() || watched == verticalScrollBar())) {
        wheelRemainder += static_cast<QWheelEvent*>(event)->angleDelta().y();
        while (wheelRemainder >= WheelNotchDelta) {
            wheelRemainder -= WheelNotchDelta;
            if (OnWheelNotch) {
                OnWheelNotch(false);
            }
        }
        while (wheelRemainder <= -WheelNotchDelta) {
            wheelRemainder += WheelNotchDelta;
            if (OnWheelNotch) {
                OnWheelNotch(true);
            }
        }
        return true;
    }
    if (event->type() == QEvent::ToolTip && watched == viewport() &&
        ShowCutText(static_cast<QHelpEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        rowPressTime = OnARow(press) ? std::optional(press->timestamp()) : std::nullopt;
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
    const int room = editor != nullptr
                         ? editor->contentsRect().width() - 2 * EditorTextMargin
                         : cell.width() - CellPainter::GridLine - CellPainter::TextMargin;
    const QFontMetrics metrics(editor != nullptr ? editor->font() : font());
    if (metrics.horizontalAdvance(text) <= room) {
        return false;
    }
    QToolTip::showText(help->globalPos(), text, viewport(), cell);
    return true;
}

bool GridView::OnARow(const QMouseEvent* click) const {
    return indexAt(click->position().toPoint()).isValid();
}

/// Qt makes the second press of a double-click the double-click event itself, so the press before
/// it is its first click, when that came in time: a double-click begun elsewhere (on COURS, whose
/// first click opened this window under the pointer) is none of the grid's.
bool GridView::BothClicksOnARow(const QMouseEvent* secondClick) const {
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return rowPressTime.has_value() && OnARow(secondClick) &&
           secondClick->timestamp() - *rowPressTime <= interval;
}
