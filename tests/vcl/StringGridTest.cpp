// The string grid on a form of its own: rows given before it first shows, and typed cells.
#include "vcl/StringGrid.h"

#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/vcl/GridOnAForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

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

TEST_F(EditingGridTest, WhatIsTypedIsTheCellsTextAndWhatIsSetShowsInTheEditor) {
    grid.SetCells(1, std::vector<Text>{"aller", "", "x"});
    TypeIntoCell(grid, 1, 1, "gö");
    EXPECT_EQ(grid.Cell(1, 1), "gö");
    EXPECT_EQ(grid.Cells(1), (std::vector<std::string>{"aller", "gö", "x"}));

    grid.SetCells(1, std::vector<Text>{"went"}, 2);
    const std::optional<EditorContent> went = CellEditor(grid, 2, 1);
    ASSERT_TRUE(went.has_value());
    EXPECT_EQ(went->Shown, "went");
    EXPECT_EQ(went->Cursor, 0) << "a set text shows from its start";
    EXPECT_EQ(grid.Cells(1), (std::vector<std::string>{"aller", "gö", "went"}))
        << "the columns before the first one set keep their texts";

    grid.SetRowCount(3);
    ASSERT_TRUE(CellEditor(grid, 1, 2).has_value()) << "a new row gets its editors";
    TypeIntoCell(grid, 1, 2, "y");
    EXPECT_EQ(grid.Cell(1, 2), "y");
}

}  // namespace
