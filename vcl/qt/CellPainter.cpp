// How a string grid draws its cells: background, text, selection, focus frame and grid lines.
#include "vcl/qt/CellPainter.h"

#include "vcl/MarkedCell.h"
#include "vcl/qt/GridCells.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace qtbackend {

namespace {

/// More distinct texts than a grid shows mean they are being typed: start afresh.
constexpr qsizetype MaxLaidOut = 4096;

/// The cell less its grid lines, at its right and bottom edges.
QRect Inside(const QRect& cell) {
    // Takes one GridLine off the right and bottom: a 60×20 cell at (0,0) leaves 59×19 inside, and
    // the lines then fill column 59 and row 19.
    return cell.adjusted(0, 0, -CellPainter::GridLine, -CellPainter::GridLine);
}

QStyle* StyleOf(const QStyleOptionViewItem& option) {
    // An option without a widget falls back to the application's style.
    return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

bool IsMarked(const QModelIndex& index) {
    // The mark comes from the model's MarkedRole, so a cell the model never marked reads false.
    return index.data(qtbackend::GridCells::MarkedRole).toBool();
}

/// A cell holding an editor shows the editor, not a text of its own.
bool HasEditor(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A widget that is not an item view gives a null cast and counts as no editor.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view != nullptr && view->indexWidget(index) != nullptr;
}

}  // namespace

CellPainter::CellPainter(int fixedCols, QObject* parent)
    : QStyledItemDelegate(parent), fixedCols(fixedCols) {}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& full,
                        const QModelIndex& index) const {
    QStyleOptionViewItem option = full;
    // Background, text and focus frame are drawn within the lines; `full` keeps the whole cell for
    // the lines drawn last.
    option.rect = Inside(full.rect);
    // Colours follow whether the window is active, through the palette's Active or Inactive group.
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    // A marked cell is drawn the same whether selected or not; only its focus frame depends on
    // selection.
    if (IsMarked(index)) {
        PaintMarked(painter, option, index, group);
    } else {
        PaintPlain(painter, option, index, group);
    }
    if (option.state & QStyle::State_HasFocus) {
        // The frame Qt's own drawing asks of the style for the current cell.
        QStyleOptionFocusRect focus;
        // Copies only the QStyleOption part of the item option (rect, state, palette) into the
        // focus option.
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(selected ? QPalette::Highlight : QPalette::Window);
        StyleOf(option)->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
    // The lines Qt draws for a grid, along the right and bottom edges of each cell.
    const QColor line = QColor::fromRgba(static_cast<QRgb>(
        StyleOf(full)->styleHint(QStyle::SH_Table_GridLineColor, &full, full.widget)));
    const QRect& cell = full.rect;
    // Drawn last and on the full rect, so the lines cover anything that reached the cell's edge.
    painter->fillRect(QRect(cell.right(), cell.top(), GridLine, cell.height()), line);
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), GridLine), line);
}

void CellPainter::PaintPlain(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index, QPalette::ColorGroup group) const {
    const bool selected = option.state & QStyle::State_Selected;
    const bool fixed = index.column() < fixedCols;
    // Selection outranks the fixed column; a plain unselected cell outside it gets no fill of its
    // own here.
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else if (fixed) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Button));
    }
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText
                                                : fixed  ? QPalette::ButtonText
                                                         : QPalette::Text));
    // The background and pen still apply under an editor; only the text is left out.
    if (!HasEditor(option, index)) {
        const QStaticText& text = LaidOut(index.data(Qt::DisplayRole).toString(), option.font);
        // Where Qt's own drawing puts the text, its rounding included.
        const int textTop =
            option.rect.top() + (option.rect.height() - qRound(text.size().height()) + 1) / 2;
        painter->save();
        // Clipping cuts a long text at the cell's edge instead of eliding it; save and restore
        // keep the clip from reaching the focus frame and lines.
        painter->setClipRect(option.rect);
        painter->drawStaticText(option.rect.left() + TextMargin, textTop, text);
        painter->restore();
    }
}

void CellPainter::PaintMarked(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index, QPalette::ColorGroup group) const {
    const QPalette& palette = option.palette;
    // The whole inside takes the text colour first; the tint then covers its middle, leaving a
    // BarHeight-tall strip of that colour above and below as the two bars.
    painter->fillRect(option.rect, palette.color(group, QPalette::Text));
    const QRect inside = MarkedInside(option.rect);
    painter->fillRect(inside, MarkTint(palette, group));
    if (!HasEditor(option, index)) {
        QFont bold = option.font;
        bold.setBold(true);
        painter->save();
        painter->setFont(bold);
        painter->setPen(palette.color(group, QPalette::Text));
        painter->setClipRect(inside);
        // Bold, single-line and centred vertically between the bars, starting TextMargin from the
        // left.
        painter->drawText(inside.adjusted(TextMargin, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
}

QRect CellPainter::MarkedInside(const QRect& inside) {
    // Takes markedcell::BarHeight off the top and off the bottom, the strips PaintMarked leaves as
    // bars.
    return inside.adjusted(0, markedcell::BarHeight, 0, -markedcell::BarHeight);
}

QColor CellPainter::MarkTint(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor base = palette.color(group, QPalette::Base);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    // Worked out at each paint from the palette's base and highlight, so a change of theme shows
    // at the next redraw.
    const markedcell::Rgb tint =
        markedcell::Tint({base.red(), base.green(), base.blue()},
                         {highlight.red(), highlight.green(), highlight.blue()});
    return QColor(tint.Red, tint.Green, tint.Blue);
}

void CellPainter::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& full,
                                       const QModelIndex& index) const {
    QStyleOptionViewItem option = full;
    option.rect = Inside(full.rect);
    if (IsMarked(index)) {
        // A marked cell's editor is kept between the bars, so the bars stay visible around it.
        option.rect = MarkedInside(option.rect);
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

const QStaticText& CellPainter::LaidOut(const QString& text, const QFont& font) const {
    // Every layout depends on the font, so a new font empties the whole cache; so does reaching
    // MaxLaidOut entries.
    if (font != laidOutFont || laidOut.size() >= MaxLaidOut) {
        laidOut.clear();
        laidOutFont = font;
    }
    auto found = laidOut.find(text);
    if (found == laidOut.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        // Laid out once with this font and no transform; later draws of the same text only paint.
        staticText.prepare(QTransform(), font);
        found = laidOut.insert(text, staticText);
    }
    // The reference points into the hash, which the next insert or clear can move, so callers use
    // it before asking for another text.
    return *found;
}

}  // namespace qtbackend
