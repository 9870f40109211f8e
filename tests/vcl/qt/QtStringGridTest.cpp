// The string grid on Qt: its view shows the rows, its cells draw inside their grid lines, its
// editors leave the lines showing, and assistive technology reads its cells.
#include "vcl/StringGrid.h"

#include "tests/support/UserActions.h"
#include "tests/vcl/GridOnAForm.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

QTableView* ViewOf(const TStringGrid& grid) {
    return static_cast<QTableView*>(grid.Widget());
}

/// The line edit of cell (col, tableRow), the table's rows being those under the title row.
QLineEdit* Editor(const TStringGrid& grid, int tableRow, int col) {
    QTableView* view = ViewOf(grid);
    return qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(tableRow, col)));
}

/// The name and the description of cell (col, tableRow), found by exploring the table.
std::pair<std::string, std::string> Explored(const TStringGrid& grid, int tableRow, int col) {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid.Widget())
                                     ->tableInterface()
                                     ->cellAt(tableRow, col);
    return {cell->text(QAccessible::Name).toStdString(),
            cell->text(QAccessible::Description).toStdString()};
}

std::string EditorReading(const TStringGrid& grid, int tableRow, int col) {
    QAccessibleInterface* editor =
        QAccessible::queryAccessibleInterface(Editor(grid, tableRow, col));
    return editor->text(QAccessible::Name).toStdString() + " / " +
           editor->text(QAccessible::Description).toStdString();
}

const std::vector<Text> Aller = {"aller", "go", "1"};

TEST_F(StringGridTest, TheViewShowsTheRowsGivenBeforeItShows) {
    grid.SetCells(1, Aller);
    ShowForm();
    EXPECT_EQ(ViewOf(grid)->model()->index(0, 1).data().toString().toStdString(), "go");
}

/// The pixels of `rect` in `image` that differ from `colour`.
int PixelsOtherThan(const QImage& image, const QRect& rect, QRgb colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += image.pixel(x, y) != colour ? 1 : 0;
        }
    }
    return count;
}

TEST_F(StringGridTest, ACellShowsItsTextInsideItsGridLines) {
    grid.SetCells(1, Aller);
    ShowForm();
    QTableView* view = ViewOf(grid);
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb base = view->palette().color(QPalette::Base).rgb();
    QStyleOptionViewItem option;
    option.initFrom(view);
    const QRgb line = QColor::fromRgba(static_cast<QRgb>(view->style()->styleHint(
                                           QStyle::SH_Table_GridLineColor, &option, view)))
                          .rgb();

    const QRect aller = view->visualRect(view->model()->index(0, 0));
    const QRect inside = aller.adjusted(0, 0, -1, -1);
    EXPECT_GT(PixelsOtherThan(image, inside, base), 10) << "the text is drawn";
    EXPECT_EQ(PixelsOtherThan(image, QRect(aller.right(), aller.top(), 1, aller.height()), line), 0)
        << "a grid line closes the cell on the right";
    EXPECT_EQ(PixelsOtherThan(image, QRect(aller.left(), aller.bottom(), aller.width(), 1), line),
              0)
        << "and at the bottom";
    const QRect empty = view->visualRect(view->model()->index(1, 0)).adjusted(0, 0, -1, -1);
    EXPECT_EQ(PixelsOtherThan(image, empty, base), 0) << "an empty cell stays blank";
}

TEST_F(EditingGridTest, EditorsLeaveTheGridLinesShowing) {
    QTableView* view = ViewOf(grid);
    for (int col = 1; col < grid.ColCount(); ++col) {
        const QWidget* editor = Editor(grid, 0, col);
        ASSERT_NE(editor, nullptr);
        const QRect cell = view->visualRect(view->model()->index(0, col));
        EXPECT_LT(editor->geometry().right(), cell.right()) << col;
        EXPECT_LT(editor->geometry().bottom(), cell.bottom()) << col;
    }
}

TEST_F(EditingGridTest, ACellReadsWhatWasTypedOrSetInItsEditor) {
    TypeIntoCell(grid, 1, 1, "went");
    grid.SetCell(2, 2, "gone");
    EXPECT_EQ(Explored(grid, 0, 1),
              (std::pair<std::string, std::string>{"went", "Entrer le verbe"}));
    EXPECT_EQ(Explored(grid, 1, 2),
              (std::pair<std::string, std::string>{"gone", "Entrer le verbe"}));

    grid.SetRowCount(5);
    TypeIntoCell(grid, 1, 4, "go");
    EXPECT_EQ(Explored(grid, 3, 1), (std::pair<std::string, std::string>{"go", "Entrer le verbe"}));
    EXPECT_EQ(EditorReading(grid, 3, 1), "infinitif / Entrer le verbe") << "a row added later";
}

TEST_F(EditingGridTest, ARowDescriptionStandsInForTheHintUntilCleared) {
    grid.SetRowAccessibleDescription(1, "Verbe à traduire : aller");
    EXPECT_EQ(EditorReading(grid, 0, 1), "infinitif / Verbe à traduire : aller");
    EXPECT_EQ(Explored(grid, 0, 2).second, "Entrer le verbe")
        << "said once, on the row's first cell, not at each cell";
    EXPECT_EQ(EditorReading(grid, 1, 1), "infinitif / Entrer le verbe")
        << "the other rows keep the hint";

    grid.SetRowAccessibleDescription(1, "");
    EXPECT_EQ(EditorReading(grid, 0, 1), "infinitif / Entrer le verbe");
    EXPECT_EQ(Explored(grid, 0, 2).second, "Entrer le verbe");
}

}  // namespace
