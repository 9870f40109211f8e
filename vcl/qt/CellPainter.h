// How a string grid draws its cells: background, text, selection, focus frame and grid lines.
#pragma once

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

namespace qtbackend {

/// Draws a cell as a grid cell: its background (the button face in a fixed column), its text
/// left-aligned and clipped at the cell's edge, the selection's colours, the focus frame, and its
/// grid lines, all in the colours of the palette of the moment; a marked cell as
/// vcl/MarkedCell.h tells. Qt's own drawing lays
/// each text out twice and works out how to elide it, and draws grid lines pixel by pixel: for the
/// course table's screenful, that took most of a millisecond. Here the texts are kept laid out, so
/// a redraw only paints, and the lines are filled rectangles.
class CellPainter : public QStyledItemDelegate {
public:
    /// Columns before `fixedCols` are drawn in the colours of a button, like the title row.
    CellPainter(int fixedCols, QObject* parent);

    /// The original grid's sizes leave out the one-pixel grid line that Qt counts inside a
    /// section.
    static constexpr int GridLine = 1;
    /// Qt's own gap between a cell's edge and its text.
    static constexpr int TextMargin = 3;

    void paint(QPainter* painter, const QStyleOptionViewItem& full,
               const QModelIndex& index) const override;
    /// Editors stand inside the grid lines, where Qt would put them.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& full,
                              const QModelIndex& index) const override;

    /// A marked cell's area between its bars, and the background there.
    static QRect MarkedInside(const QRect& inside);
    static QColor MarkTint(const QPalette& palette, QPalette::ColorGroup group);

private:
    void PaintPlain(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    QPalette::ColorGroup group) const;
    void PaintMarked(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index, QPalette::ColorGroup group) const;
    const QStaticText& LaidOut(const QString& text, const QFont& font) const;

    const int fixedCols;
    mutable QHash<QString, QStaticText> laidOut;
    mutable QFont laidOutFont;
};

}  // namespace qtbackend
