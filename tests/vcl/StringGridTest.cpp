// The string grid on a form of its own: rows given before it first shows, typed cells, and the
// keys that move its current cell.
#include "vcl/StringGrid.h"

#include "tests/support/DrawnText.h"
#include "tests/support/EventLoop.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/vcl/GridOnAForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testcases::PrintTo;

// Short gives a single text for a three-column row, so that row's other columns read as empty
// strings.
const std::vector<Text> Titles = {"Verbe", "infinitif", "niveau"};
const std::vector<Text> Aller = {"aller", "go", "1"};
const std::vector<Text> Short = {"oser"};

// Row(2)[1] is never set, and it must read "" both before and after the form shows.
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

// The cell setter takes the column first: column 2 of row 1 becomes "2". Row 3 is set, but a row
// count of 3 leaves rows 0 to 2. Row 2 was never set, so it reads empty.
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

// Typing non-ASCII text ("gö") must come back unchanged from both the single-cell and the
// whole-row readers.
TEST_F(EditingGridTest, WhatIsTypedIsTheCellsTextAndWhatIsSetShowsInTheEditor) {
    grid.SetCells(1, std::vector<Text>{"aller", "", "x"});
    TypeIntoCell(grid, 1, 1, "gö");
    EXPECT_EQ(grid.Cell(1, 1), "gö");
    EXPECT_EQ(grid.Cells(1), (std::vector<std::string>{"aller", "gö", "x"}));

    // The third argument is the first column to fill, so "went" lands in column 2 and columns 0
    // and 1 keep their texts.
    grid.SetCells(1, std::vector<Text>{"went"}, 2);
    const std::optional<EditorContent> went = CellEditor(grid, 2, 1);
    ASSERT_TRUE(went.has_value());
    EXPECT_EQ(went->Shown, "went");
    EXPECT_EQ(went->Cursor, 0) << "a set text shows from its start";
    EXPECT_EQ(grid.Cells(1), (std::vector<std::string>{"aller", "gö", "went"}))
        << "the columns before the first one set keep their texts";

    // Raising the row count to 3 must create editors for the new row 2, so typing into it works.
    grid.SetRowCount(3);
    ASSERT_TRUE(CellEditor(grid, 1, 2).has_value()) << "a new row gets its editors";
    TypeIntoCell(grid, 1, 2, "y");
    EXPECT_EQ(grid.Cell(1, 2), "y");
}

// The starting cell, the key pressed and the cell expected as current afterwards, each given as
// column then row.
struct GridKeyCase {
    std::string name;
    int fromCol;
    int fromRow;
    Key key;
    int col;
    int row;
};

/// Column 1 of eleven rows, in order.
const std::vector<Text> Infinitives = {"be",    "beat",  "become", "begin", "Bite", "blow",
                                       "break", "bring", "build",  "burn",  "buy"};

/// The titled grid of three columns with eleven rows below its titles, of which four show whole.
template <typename Case>
class FilledGridTest : public testing::TestWithParam<Case> {
protected:
    // Row 0 is left to the titles. Each row N from 1 to 11 gets "verbe N", Infinitives[N-1] and N,
    // so row 5 holds "Bite". The grid is the only control in the tab order, and each test checks
    // that it has the focus before pressing keys.
    void SetUp() override {
        grid.SetRowCount(12);
        for (int row = 1; row < grid.RowCount(); ++row) {
            const Text number = std::to_string(row);
            grid.SetCells(
                row, std::vector<Text>{"verbe " + number,
                                       Infinitives[static_cast<std::size_t>(row - 1)], number});
        }
        form.SetTabOrder({&grid});
        form.Show();
        ProcessEvents();
    }

    // The form comes first because the grid's constructor takes it and members are built in
    // declaration order.
    TForm form{320, 160, "Grille"};
    TStringGrid grid{form, 8, 8, 300, 100, TitledGrid()};
};

class GridKeyTest : public FilledGridTest<GridKeyCase> {};

// Four whole visible rows is the page size that the paging cases assume. PageDown from row 1 goes
// to 5. From row 9 it would reach 13, so it stops at 11. PageUp from row 3 would reach -1, so it
// stops at row 1, because row 0 holds the titles.
TEST_P(GridKeyTest, MovesTheCurrentCellWithinTheGrid) {
    const GridKeyCase& c = GetParam();
    ASSERT_EQ(grid.VisibleRowCount(), 4);
    grid.SetRow(c.fromRow);
    grid.SetCol(c.fromCol);
    ProcessEvents();
    ASSERT_EQ(FocusedWindow(form), grid.Widget());
    Press(form, c.key);
    ProcessEvents();
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(c.col, c.row));
}

// Each Shift variant must move the current cell exactly as the plain key does. What Shift adds to
// the selection is checked in GridSelectionTest.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyTest,
    testing::Values(GridKeyCase{"Down", 1, 3, Key::Down, 1, 4},
                    GridKeyCase{"Up", 1, 3, Key::Up, 1, 2},
                    GridKeyCase{"UpStopsBelowTheTitles", 1, 1, Key::Up, 1, 1},
                    GridKeyCase{"DownStopsAtTheLastRow", 1, 11, Key::Down, 1, 11},
                    GridKeyCase{"Right", 0, 3, Key::Right, 1, 3},
                    GridKeyCase{"Left", 2, 3, Key::Left, 1, 3},
                    GridKeyCase{"RightStopsAtTheLastColumn", 2, 3, Key::Right, 2, 3},
                    GridKeyCase{"LeftStopsAtTheFirstColumn", 0, 3, Key::Left, 0, 3},
                    GridKeyCase{"PageDown", 1, 1, Key::PageDown, 1, 5},
                    GridKeyCase{"PageDownStopsAtTheLastRow", 1, 9, Key::PageDown, 1, 11},
                    GridKeyCase{"PageUp", 1, 9, Key::PageUp, 1, 5},
                    GridKeyCase{"PageUpStopsAtTheFirstRow", 1, 3, Key::PageUp, 1, 1},
                    GridKeyCase{"HomeGoesToTheFirstColumn", 1, 6, Key::Home, 0, 6},
                    GridKeyCase{"EndGoesToTheLastColumn", 1, 6, Key::End, 2, 6},
                    GridKeyCase{"ShiftDown", 1, 3, Key::ShiftDown, 1, 4},
                    GridKeyCase{"ShiftUp", 1, 3, Key::ShiftUp, 1, 2},
                    GridKeyCase{"ShiftRight", 0, 3, Key::ShiftRight, 1, 3},
                    GridKeyCase{"ShiftPageDown", 1, 1, Key::ShiftPageDown, 1, 5},
                    GridKeyCase{"ShiftEndGoesToTheLastColumn", 1, 6, Key::ShiftEnd, 2, 6}),
    testcases::CaseName);

struct TypeAheadCase {
    std::string name;
    int fromRow;
    Text typed;
    int row;
};

class GridTypeAheadTest : public FilledGridTest<TypeAheadCase> {};

// The search reads column 1, the infinitives.
TEST_P(GridTypeAheadTest, GoesToTheNextRowBeginningWithWhatIsTyped) {
    const TypeAheadCase& c = GetParam();
    grid.SetRow(c.fromRow);
    grid.SetCol(1);
    ProcessEvents();
    ASSERT_EQ(FocusedWindow(form), grid.Widget());
    Type(form, c.typed);
    ProcessEvents();
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(1, c.row));
}

// From row 2, "bu" skips become, begin, Bite, blow, break and bring to reach build in row 9. "BI"
// from row 1 reaches "Bite" in row 5 whatever the letter case. No infinitive begins with "bb", so
// "bbb" ends on row 2, where the first "b" went. From row 11, "b" wraps round to row 1.
INSTANTIATE_TEST_SUITE_P(Typing, GridTypeAheadTest,
                         testing::Values(TypeAheadCase{"ALetterLooksFromTheNextRow", 1, "b", 2},
                                         TypeAheadCase{"AWordLooksFromTheCurrentRow", 2, "bu", 9},
                                         TypeAheadCase{"TheSameLetterAgainLooksForBoth", 1, "bbb",
                                                       2},
                                         TypeAheadCase{"CaseAside", 1, "BI", 5},
                                         TypeAheadCase{"WrapsRoundPastTheLastRow", 11, "b", 1},
                                         TypeAheadCase{"NothingBeginsSo", 3, "z", 3}),
                         testcases::CaseName);

struct DragCase {
    std::string name;
    int fromRow;
    int toRow;
    int row;  ///< the current row afterwards
};

class GridDragTest : public FilledGridTest<DragCase> {};

// The drag stays in column 1 from fromRow to toRow. A drag from row 2 up onto title row 0 must
// leave row 2 current.
TEST_P(GridDragTest, MakesTheRowWhereTheDragEndsCurrent) {
    const DragCase& c = GetParam();
    DragAcrossCells(grid, 1, c.fromRow, 1, c.toRow);
    ProcessEvents();
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(1, c.row));
}

INSTANTIATE_TEST_SUITE_P(Drags, GridDragTest,
                         testing::Values(DragCase{"Down", 1, 3, 3}, DragCase{"Up", 4, 2, 2},
                                         DragCase{"OntoTheTitlesStaysOnTheLastRowReached", 2, 0, 2},
                                         DragCase{"WithinOneRow", 3, 3, 3}),
                         testcases::CaseName);

/// The cells from (`fromCol`, `fromRow`) to (`toCol`, `toRow`), row by row.
std::vector<std::pair<int, int>> Span(int fromCol, int fromRow, int toCol, int toRow) {
    // Pairs are (column, row), with the column varying fastest. Span(0, 2, 1, 3) gives (0,2),
    // (1,2), (0,3), (1,3). If from exceeds to, the result is empty. The comparison with drawn
    // cells is order-sensitive.
    std::vector<std::pair<int, int>> cells;
    for (int row = fromRow; row <= toRow; ++row) {
        for (int col = fromCol; col <= toCol; ++col) {
            cells.emplace_back(col, row);
        }
    }
    return cells;
}

// The action is a callable, so key presses and mouse drags can share one parameterised test.
struct SelectionCase {
    std::string name;
    int fromCol;
    int fromRow;
    std::function<void(TForm&, TStringGrid&)> act;
    std::vector<std::pair<int, int>> selected;
};

// Events are processed after every key, so each press is handled before the next one is sent.
void Keys(TForm& form, std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        Press(form, key);
        ProcessEvents();
    }
}

class GridSelectionTest : public FilledGridTest<SelectionCase> {};

// The starting cell is set, and the focus checked, before the action runs. The anchor is the cell
// that is current at that point.
TEST_P(GridSelectionTest, DrawsTheCellsFromTheAnchorToTheCurrentOneSelected) {
    const SelectionCase& c = GetParam();
    grid.SetRow(c.fromRow);
    grid.SetCol(c.fromCol);
    ProcessEvents();
    ASSERT_EQ(FocusedWindow(form), grid.Widget());
    c.act(form, grid);
    ProcessEvents();
    EXPECT_EQ(CellsDrawnSelected(grid), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, GridSelectionTest,
    testing::Values(
        SelectionCase{"AnArrowSelectsTheCellItGoesTo", 1, 2,
                      [](TForm& form, TStringGrid&) { Keys(form, {Key::Down}); }, Span(1, 3, 1, 3)},
        SelectionCase{"ShiftDownTwiceSelectsThreeRows", 1, 2,
                      [](TForm& form, TStringGrid&) {
                          // Starting at row 2, two Shift+Down presses reach row 4, so rows 2 to 4
                          // show as selected.
                          Keys(form, {Key::ShiftDown, Key::ShiftDown});
                      },
                      Span(1, 2, 1, 4)},
        SelectionCase{"ShiftUpSelectsAbove", 1, 3,
                      [](TForm& form, TStringGrid&) { Keys(form, {Key::ShiftUp}); },
                      Span(1, 2, 1, 3)},
        SelectionCase{"ShiftRightThenShiftDownSelectsABlock", 0, 2,
                      [](TForm& form, TStringGrid&) {
                          Keys(form, {Key::ShiftRight, Key::ShiftDown});
                      },
                      Span(0, 2, 1, 3)},
        SelectionCase{"ShiftBackOverTheAnchorSelectsTheOtherSide", 1, 3,
                      [](TForm& form, TStringGrid&) {
                          // The anchor is row 3. Shift+Down goes to 4, and two Shift+Up presses go
                          // to 2, passing back over the anchor. Rows 2 and 3 stay selected.
                          Keys(form, {Key::ShiftDown, Key::ShiftUp, Key::ShiftUp});
                      },
                      Span(1, 2, 1, 3)},
        SelectionCase{"AnArrowWithoutShiftEndsTheSelection", 1, 1,
                      [](TForm& form, TStringGrid&) {
                          // After Shift+Down twice selects rows 1 to 3, a plain Down goes to row 4
                          // and leaves only that cell selected.
                          Keys(form, {Key::ShiftDown, Key::ShiftDown, Key::Down});
                      },
                      Span(1, 4, 1, 4)},
        SelectionCase{"ADragDownSelectsTheRowsCrossed", 1, 1,
                      [](TForm&, TStringGrid& grid) { DragAcrossCells(grid, 1, 1, 1, 3); },
                      Span(1, 1, 1, 3)},
        SelectionCase{"ADragUpSelectsTheRowsCrossed", 1, 1,
                      [](TForm&, TStringGrid& grid) { DragAcrossCells(grid, 1, 4, 1, 2); },
                      Span(1, 2, 1, 4)},
        SelectionCase{"ADragAcrossColumnsSelectsABlock", 1, 1,
                      [](TForm&, TStringGrid& grid) { DragAcrossCells(grid, 0, 2, 2, 3); },
                      Span(0, 2, 2, 3)}),
    testcases::CaseName);

}  // namespace
