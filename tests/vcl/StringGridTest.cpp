// The string grid on a form of its own: rows given before it first shows, and how it draws cells.
#include "vcl/StringGrid.h"

#include "vcl/Form.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TGridOptions TitledGrid(bool editing = false) {
    TGridOptions options;
    options.ColCount = 3;
    options.RowCount = 4;
    options.FixedRows = 1;
    options.FixedCols = 0;
    options.DefaultRowHeight = 16;
    options.Editing = editing;
    return options;
}

class StringGridTest : public testing::Test {
protected:
    QTableView* View() const { return static_cast<QTableView*>(grid.Widget()); }

    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.ColCount(); ++col) {
            cells.push_back(grid.Cell(col, row));
        }
        return cells;
    }

    void ShowForm() {
        form.Show();
        QApplication::processEvents();
    }

    TForm form{320, 160, "Grille"};
    TStringGrid grid{form, 8, 8, 300, 100, TitledGrid()};
};

const std::vector<Text> Titles = {"Verbe", "infinitif", "niveau"};
const std::vector<Text> Aller = {"aller", "go", "1"};
const std::vector<Text> Short = {"oser"};

TEST_F(StringGridTest, RowsGivenBeforeTheGridShowsReadTheSameAfterwards) {
    grid.SetCells(0, Titles);
    grid.SetCells(1, Aller);
    grid.SetCells(2, Short);
    const std::vector<std::string> before = {Row(0)[1], Row(1)[1], Row(2)[0], Row(2)[1]};
    EXPECT_EQ(before, (std::vector<std::string>{"infinitif", "go", "oser", ""}));

    ShowForm();
    EXPECT_EQ(Row(1), (std::vector<std::string>{"aller", "go", "1"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"oser", "", ""}));
    EXPECT_EQ(View()->model()->index(0, 1).data().toString().toStdString(), "go")
        << "the shown table holds the rows as Qt items";
}

TEST_F(StringGridTest, ACellOrARowCountChangedBeforeTheGridShowsKeepsTheOtherRows) {
    grid.SetCells(1, Aller);
    grid.SetCells(3, Aller);
    grid.SetCell(2, 1, "2");
    grid.SetRowCount(3);
    ShowForm();
    EXPECT_EQ(Row(1), (std::vector<std::string>{"aller", "go", "2"}));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(Row(2), (std::vector<std::string>{"", "", ""}));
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
    QTableView* view = View();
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

TEST(EditingGridTest, EditorsLeaveTheGridLinesShowing) {
    TForm form(320, 160, "Grille");
    TStringGrid grid(form, 8, 8, 300, 100, TitledGrid(true));
    form.Show();
    QApplication::processEvents();
    auto* view = static_cast<QTableView*>(grid.Widget());
    for (int col = 0; col < grid.ColCount(); ++col) {
        const QWidget* editor = view->indexWidget(view->model()->index(0, col));
        ASSERT_NE(editor, nullptr);
        const QRect cell = view->visualRect(view->model()->index(0, col));
        EXPECT_LT(editor->geometry().right(), cell.right()) << col;
        EXPECT_LT(editor->geometry().bottom(), cell.bottom()) << col;
    }
}

}  // namespace
