// The string grid on a form of its own: rows given before it first shows, typed cells, how it
// draws cells, and what assistive technology reads of them.
#include "vcl/StringGrid.h"

#include "tests/support/UserActions.h"
#include "vcl/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TGridOptions TitledGrid(bool editing = false) {
    return {.ColCount = 3,
            .RowCount = 4,
            .FixedRows = 1,
            .FixedCols = editing ? 1 : 0,
            .DefaultRowHeight = 16,
            .Editing = editing};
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
        << "the view shows the rows";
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

class EditingGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid.SetHint("Entrer le verbe", false);
        grid.SetColAccessibleName(1, "infinitif");
        form.Show();
        QApplication::processEvents();
    }

    QTableView* View() const { return static_cast<QTableView*>(grid.Widget()); }
    QLineEdit* Editor(int tableRow, int col) const {
        return qobject_cast<QLineEdit*>(View()->indexWidget(View()->model()->index(tableRow, col)));
    }

    /// The name and the description of cell (col, tableRow), found by exploring the table.
    std::pair<std::string, std::string> Explored(int tableRow, int col) const {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid.Widget())
                                         ->tableInterface()
                                         ->cellAt(tableRow, col);
        return {cell->text(QAccessible::Name).toStdString(),
                cell->text(QAccessible::Description).toStdString()};
    }

    std::string EditorReading(int tableRow, int col) const {
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(Editor(tableRow, col));
        return editor->text(QAccessible::Name).toStdString() + " / " +
               editor->text(QAccessible::Description).toStdString();
    }

    TForm form{320, 160, "Grille"};
    TStringGrid grid{form, 8, 8, 300, 100, TitledGrid(true)};
};

TEST_F(EditingGridTest, EditorsLeaveTheGridLinesShowing) {
    QTableView* view = View();
    for (int col = 1; col < grid.ColCount(); ++col) {
        const QWidget* editor = Editor(0, col);
        ASSERT_NE(editor, nullptr);
        const QRect cell = view->visualRect(view->model()->index(0, col));
        EXPECT_LT(editor->geometry().right(), cell.right()) << col;
        EXPECT_LT(editor->geometry().bottom(), cell.bottom()) << col;
    }
}

TEST_F(EditingGridTest, WhatIsTypedIsTheCellsTextAndWhatIsSetShowsInTheEditor) {
    grid.SetCells(1, std::vector<Text>{"aller", "", "x"});
    TypeText(Editor(0, 1), QStringLiteral("gö"));
    EXPECT_EQ(grid.Cell(1, 1), "gö");
    EXPECT_EQ(grid.Cells(1), (std::vector<std::string>{"aller", "gö", "x"}));

    grid.SetCells(1, std::vector<Text>{"went"}, 2);
    EXPECT_EQ(Editor(0, 2)->text(), QStringLiteral("went"));
    EXPECT_EQ(Editor(0, 2)->cursorPosition(), 0) << "a set text shows from its start";
    EXPECT_EQ(grid.Cells(1), (std::vector<std::string>{"aller", "gö", "went"}))
        << "the columns before the first one set keep their texts";

    grid.SetRowCount(3);
    ASSERT_NE(Editor(1, 1), nullptr) << "a new row gets its editors";
    TypeText(Editor(1, 1), QStringLiteral("y"));
    EXPECT_EQ(grid.Cell(1, 2), "y");
}

TEST_F(EditingGridTest, ACellReadsWhatWasTypedOrSetInItsEditor) {
    QTest::keyClicks(Editor(0, 1), "went");
    grid.SetCell(2, 2, "gone");
    EXPECT_EQ(Explored(0, 1), (std::pair<std::string, std::string>{"went", "Entrer le verbe"}));
    EXPECT_EQ(Explored(1, 2), (std::pair<std::string, std::string>{"gone", "Entrer le verbe"}));

    grid.SetRowCount(5);
    QTest::keyClicks(Editor(3, 1), "go");
    EXPECT_EQ(Explored(3, 1), (std::pair<std::string, std::string>{"go", "Entrer le verbe"}));
    EXPECT_EQ(EditorReading(3, 1), "infinitif / Entrer le verbe") << "a row added later";
}

TEST_F(EditingGridTest, ARowDescriptionStandsInForTheHintUntilCleared) {
    grid.SetRowAccessibleDescription(1, "Verbe à traduire : aller");
    EXPECT_EQ(EditorReading(0, 1), "infinitif / Verbe à traduire : aller");
    EXPECT_EQ(Explored(0, 2).second, "Verbe à traduire : aller");
    EXPECT_EQ(EditorReading(1, 1), "infinitif / Entrer le verbe") << "the other rows keep the hint";

    grid.SetRowAccessibleDescription(1, "");
    EXPECT_EQ(EditorReading(0, 1), "infinitif / Entrer le verbe");
    EXPECT_EQ(Explored(0, 2).second, "Entrer le verbe");
}

}  // namespace
