// A grid of text cells: fixed title row and column, column widths, current cell, top row, the
// double-click and wheel events, and what assistive technology reads of its cells.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Form.h"
#include "vcl/QtText.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The original grid's sizes leave out the one-pixel grid line that Qt counts inside a section.
constexpr int GridLine = 1;
constexpr int WheelNotchDelta = 120;
/// Qt's own gap between a cell's edge and its text, and inside a line edit without a frame.
constexpr int TextMargin = 3;
constexpr int EditorTextMargin = 2;

/// Draws a cell as a grid cell: its background (the button face in a fixed column), its text
/// left-aligned and clipped at the cell's edge, the selection's colours, the focus frame, and its
/// grid lines, all in the colours of the palette of the moment. Qt's own drawing lays each text
/// out twice and works out how to elide it, and draws grid lines pixel by pixel: for the course
/// table's screenful, that took most of a millisecond. Here the texts are kept laid out, so a
/// redraw only paints, and the lines are filled rectangles.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* parent, int fixedCols)
        : QStyledItemDelegate(parent), fixedCols(fixedCols) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& full,
               const QModelIndex& index) const override {
        QStyleOptionViewItem option = full;
        option.rect = Inside(full.rect);
        const bool selected = option.state & QStyle::State_Selected;
        const bool fixed = index.column() < fixedCols;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (selected) {
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        } else if (fixed) {
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Button));
        }
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText
                                                    : fixed  ? QPalette::ButtonText
                                                             : QPalette::Text));
        const QStaticText& text = LaidOut(index.data(Qt::DisplayRole).toString(), option.font);
        // Where Qt's own drawing puts the text, its rounding included.
        const int textTop =
            option.rect.top() + (option.rect.height() - qRound(text.size().height()) + 1) / 2;
        painter->save();
        painter->setClipRect(option.rect);
        painter->drawStaticText(option.rect.left() + TextMargin, textTop, text);
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            // The frame Qt's own drawing asks of the style for the current cell.
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor =
                option.palette.color(selected ? QPalette::Highlight : QPalette::Window);
            StyleOf(option)->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                           option.widget);
        }
        // The lines Qt draws for a grid, along the right and bottom edges of each cell.
        const QColor line = QColor::fromRgba(static_cast<QRgb>(
            StyleOf(full)->styleHint(QStyle::SH_Table_GridLineColor, &full, full.widget)));
        const QRect& cell = full.rect;
        painter->fillRect(QRect(cell.right(), cell.top(), GridLine, cell.height()), line);
        painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), GridLine), line);
    }

    /// Editors stand inside the grid lines, where Qt would put them.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& full,
                              const QModelIndex& index) const override {
        QStyleOptionViewItem option = full;
        option.rect = Inside(full.rect);
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }

private:
    /// The cell less its grid lines, at its right and bottom edges.
    static QRect Inside(const QRect& cell) { return cell.adjusted(0, 0, -GridLine, -GridLine); }

    static QStyle* StyleOf(const QStyleOptionViewItem& option) {
        return option.widget != nullptr ? option.widget->style() : QApplication::style();
    }

    /// More distinct texts than a grid shows mean they are being typed: start afresh.
    static constexpr qsizetype MaxLaidOut = 4096;

    const QStaticText& LaidOut(const QString& text, const QFont& font) const {
        if (font != laidOutFont || laidOut.size() >= MaxLaidOut) {
            laidOut.clear();
            laidOutFont = font;
        }
        auto found = laidOut.find(text);
        if (found == laidOut.end()) {
            QStaticText staticText(text);
            staticText.setTextFormat(Qt::PlainText);
            staticText.prepare(QTransform(), font);
            found = laidOut.insert(text, staticText);
        }
        return *found;
    }

    int fixedCols;
    mutable QHash<QString, QStaticText> laidOut;
    mutable QFont laidOutFont;
};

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

    void SetText(int col, int row, const QString& text) {
        if (QTableWidgetItem* cell = item(TableRow(row), col)) {
            cell->setText(text);
        } else {
            NewItem(col, row, text);
        }
    }

    /// Given its text before it joins the table, a new cell is announced to the view once.
    void NewItem(int col, int row, const QString& text) {
        auto* cell = new QTableWidgetItem(text);
        const bool fixed = col < grid.options.FixedCols;
        cell->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (!fixed) {
            if (const QString description = Description(TableRow(row)); !description.isEmpty()) {
                cell->setData(Qt::AccessibleDescriptionRole, description);
            }
        }
        setItem(TableRow(row), col, cell);
    }

    /// Assistive technology explores a table through its cells, not through the editors standing
    /// in them: an editable cell has an item of its own, which reads its editor's text. Every cell
    /// outside the fixed column is described by its row's description, or else by the hint.
    QString hint;
    std::map<int, QString> rowDescriptions;
    std::vector<QString> colNames;

    QString Description(int tableRow) const {
        const auto found = rowDescriptions.find(tableRow);
        return found != rowDescriptions.end() ? found->second : hint;
    }

    void Describe(int tableRow) {
        const QString description = Description(tableRow);
        for (int col = grid.options.FixedCols; col < columnCount(); ++col) {
            if (QTableWidgetItem* cell = item(tableRow, col)) {
                cell->setData(Qt::AccessibleDescriptionRole, description);
            }
            if (QWidget* editor = cellWidget(tableRow, col)) {
                editor->setAccessibleDescription(description);
            }
        }
    }

    /// Rows given whole before the grid first shows wait here as texts, and become items just
    /// before it shows: the course table's 1463 items were a fifth of the program's start-up, for
    /// a window the learner may never open. A waiting cell has no item yet: setting a single cell
    /// makes the waiting items first.
    bool Shown() const { return shown; }
    void KeepUntilShown(int tableRow, std::vector<Text> texts) {
        waitingRows[tableRow] = std::move(texts);
    }
    /// The text waiting for cell (col, tableRow), or null when the cell's own item holds it.
    const Text* WaitingText(int col, int tableRow) const {
        const auto row = waitingRows.find(tableRow);
        if (row == waitingRows.end()) {
            return nullptr;
        }
        static const Text none;
        const auto c = static_cast<std::size_t>(col);
        return c < row->second.size() ? &row->second[c] : &none;
    }
    void MakeWaitingItems() {
        if (waitingRows.empty()) {
            return;
        }
        const std::map<int, std::vector<Text>> rows = std::move(waitingRows);
        waitingRows.clear();
        // One change signal for them all: each new cell would tell the view that it changed, and
        // the view would work out where to redraw it each time.
        const bool wasBlocked = model()->blockSignals(true);
        for (const auto& [tableRow, texts] : rows) {
            for (int col = 0; col < static_cast<int>(texts.size()) && col < columnCount(); ++col) {
                NewItem(col, tableRow + grid.options.FixedRows,
                        ToQString(texts[static_cast<std::size_t>(col)]));
            }
        }
        model()->blockSignals(wasBlocked);
        emit model()->dataChanged(model()->index(0, 0),
                                  model()->index(rowCount() - 1, columnCount() - 1));
    }

    void AddEditors(int fromTableRow) {
        for (int tableRow = fromTableRow; tableRow < rowCount(); ++tableRow) {
            for (int col = grid.options.FixedCols; col < columnCount(); ++col) {
                NewItem(col, tableRow + grid.options.FixedRows, QString());
                auto* editor = new QLineEdit;
                editor->setFrame(false);
                editor->installEventFilter(this);
                editor->setAccessibleName(colNames[static_cast<std::size_t>(col)]);
                QObject::connect(editor, &QLineEdit::textChanged, this,
                                 [this, tableRow, col](const QString& text) {
                                     if (QTableWidgetItem* cell = item(tableRow, col)) {
                                         cell->setData(Qt::AccessibleTextRole, text);
                                     }
                                 });
                setCellWidget(tableRow, col, editor);
            }
            Describe(tableRow);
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
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && grid.OnEnterKey) {
            RunHandler(grid.OnEnterKey);
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown = true;
            MakeWaitingItems();
        }
        return QTableWidget::event(event);
    }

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
        if (event->type() == QEvent::ToolTip && watched == viewport() &&
            ShowCutText(static_cast<QHelpEvent*>(event))) {
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress && watched == viewport()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            rowPressTime = OnARow(press) ? std::optional(press->timestamp()) : std::nullopt;
        }
        if (event->type() == QEvent::MouseButtonDblClick && watched == viewport() &&
            grid.OnDblClick && BothClicksOnARow(static_cast<QMouseEvent*>(event))) {
            RunHandler(grid.OnDblClick);
        }
        return QTableWidget::eventFilter(watched, event);
    }

private:
    /// A cell too narrow for its text shows the whole text as a tooltip (a French meaning longer
    /// than its column); over any other cell the grid's own hint, if it has one, shows.
    bool ShowCutText(const QHelpEvent* help) {
        const QModelIndex index = indexAt(help->pos());
        if (!index.isValid()) {
            return false;
        }
        const QRect cell = visualRect(index);
        const auto* editor = qobject_cast<const QLineEdit*>(indexWidget(index));
        const QString text = editor != nullptr ? editor->text() : index.data().toString();
        const int room = editor != nullptr ? editor->contentsRect().width() - 2 * EditorTextMargin
                                           : cell.width() - GridLine - TextMargin;
        const QFontMetrics metrics(editor != nullptr ? editor->font() : font());
        if (metrics.horizontalAdvance(text) <= room) {
            return false;
        }
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
        return true;
    }

    bool OnARow(const QMouseEvent* click) const {
        return indexAt(click->position().toPoint()).isValid();
    }

    /// Qt makes the second press of a double-click the double-click event itself, so the press
    /// before it is its first click, when that came in time: a double-click begun elsewhere (on
    /// COURS, whose first click opened this window under the pointer) is none of the grid's.
    bool BothClicksOnARow(const QMouseEvent* secondClick) const {
        const auto interval =
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return rowPressTime.has_value() && OnARow(secondClick) &&
               secondClick->timestamp() - *rowPressTime <= interval;
    }

    /// When the viewport's last press landed on a row.
    std::optional<quint64> rowPressTime;
    TStringGrid& grid;
    bool shown = false;
    std::map<int, std::vector<Text>> waitingRows;
};

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(new GridView(*this, owner.Widget()), left, top, width, height),
      view(static_cast<GridView*>(Widget())),
      options(gridOptions) {
    view->setColumnCount(options.ColCount);
    view->colNames.resize(static_cast<std::size_t>(options.ColCount));
    view->setRowCount(options.RowCount - options.FixedRows);
    // The cells draw the grid lines themselves.
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setItemDelegate(new CellPainter(view, options.FixedCols));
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
    if (const Text* waiting = view->WaitingText(col, view->TableRow(row))) {
        return *waiting;
    }
    const QTableWidgetItem* cell = view->item(view->TableRow(row), col);
    return cell != nullptr ? FromQString(cell->text()) : Text();
}

void TStringGrid::SetCell(int col, int row, const Text& text) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) {
        return;
    }
    view->MakeWaitingItems();
    if (row < options.FixedRows) {
        view->horizontalHeaderItem(col)->setText(ToQString(text));
    } else if (QLineEdit* editor = view->Editor(col, row)) {
        editor->setText(ToQString(text));
        editor->setCursorPosition(0);
    } else {
        view->SetText(col, row, ToQString(text));
    }
}

void TStringGrid::SetCells(int row, std::span<const Text> texts) {
    const int count = std::min(static_cast<int>(texts.size()), ColCount());
    if (!view->Shown() && !options.Editing && row >= options.FixedRows && row < RowCount()) {
        view->KeepUntilShown(view->TableRow(row),
                             std::vector<Text>(texts.begin(), texts.begin() + count));
        return;
    }
    for (int col = 0; col < count; ++col) {
        SetCell(col, row, texts[static_cast<std::size_t>(col)]);
    }
}

void TStringGrid::SetHint(const Text& hint, bool showHint) {
    TControl::SetHint(hint, showHint);
    view->hint = ToQString(hint);
    for (int tableRow = 0; tableRow < view->rowCount(); ++tableRow) {
        view->Describe(tableRow);
    }
}

void TStringGrid::SetColAccessibleName(int col, const Text& name) {
    if (col < 0 || col >= ColCount()) {
        return;
    }
    const QString qName = ToQString(name);
    view->colNames[static_cast<std::size_t>(col)] = qName;
    view->horizontalHeaderItem(col)->setData(Qt::AccessibleTextRole, qName);
    for (int tableRow = 0; tableRow < view->rowCount(); ++tableRow) {
        if (QWidget* editor = view->cellWidget(tableRow, col)) {
            editor->setAccessibleName(qName);
        }
    }
}

void TStringGrid::SetRowAccessibleDescription(int row, const Text& description) {
    if (row < options.FixedRows || row >= RowCount()) {
        return;
    }
    if (description.empty()) {
        view->rowDescriptions.erase(view->TableRow(row));
    } else {
        view->rowDescriptions[view->TableRow(row)] = ToQString(description);
    }
    view->Describe(view->TableRow(row));
}

int TStringGrid::ColCount() const {
    return view->columnCount();
}
int TStringGrid::RowCount() const {
    return view->rowCount() + options.FixedRows;
}

void TStringGrid::SetRowCount(int rowCount) {
    view->MakeWaitingItems();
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

void TStringGrid::WheelNotch(bool down) {
    const auto& handler = down ? OnMouseWheelDown : OnMouseWheelUp;
    if (handler) {
        RunHandler(handler);
    }
    // The grid's own answer to a notch: the current row moves one row, staying in view.
    SetRow(Row() + (down ? 1 : -1));
}

std::vector<QWidget*> TStringGrid::TabWidgets() const {
    if (!options.Editing) {
        return {view};
    }
    std::vector<QWidget*> editors;
    for (int tableRow = 0; tableRow < view->rowCount(); ++tableRow) {
        for (int col = options.FixedCols; col < ColCount(); ++col) {
            editors.push_back(view->cellWidget(tableRow, col));
        }
    }
    return editors;
}
