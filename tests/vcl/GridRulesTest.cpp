// The rules of a string grid: the wheel's notches, the double-click on a row, the tooltip of a cut
// text, where its rows and columns stand at every scale, its cursor and keys, and type-ahead.
#include "vcl/GridRules.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cwctype>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using gridrules::CellPlace;
using gridrules::GridKey;
using testcases::PrintTo;

}  // namespace

namespace gridrules {

// This sits in gridrules, CellPlace's own namespace, so googletest finds it by argument-dependent
// lookup and prints a failing cell as, say, (2, 4).
void PrintTo(const CellPlace& cell, std::ostream* os) {
    *os << "(" << cell.col << ", " << cell.row << ")";
}

}  // namespace gridrules

namespace {

struct WheelCase {
    std::string name;
    std::vector<int> turns;
    // Turns are positive away from the user, and notches are counted towards the user, so -120
    // comes out as 1.
    std::vector<int> notchesDown;  ///< what each turn completes
};

class WheelNotchesTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelNotchesTest, CountsWholeNotchesAndKeepsTheRest) {
    const WheelCase& c = GetParam();
    // One WheelNotches serves every turn of a case, so the part of a notch left over carries into
    // the next turn.
    gridrules::WheelNotches wheel;
    std::vector<int> notches;
    for (const int turn : c.turns) {
        notches.push_back(wheel.Turn(turn));
    }
    EXPECT_EQ(notches, c.notchesDown);
}

// Tracing the fine turns: -40, -80 and -120 complete one notch at the third turn, and the fourth
// leaves -40. -200 completes a notch and keeps -80, so a later -40 completes another. In
// AHalfTurnBackCancelsWhatWasLeft, -180 gives 1 and keeps -60; +60 brings the rest to 0, and the
// last -60 is only a rest.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelNotchesTest,
    testing::Values(WheelCase{"OneNotchTowardsTheUser", {-120}, {1}},
                    WheelCase{"OneNotchAway", {120}, {-1}},
                    WheelCase{"SeveralNotchesInOneTurn", {-360, 240}, {3, -2}},
                    WheelCase{"FineTurnsAddUpToANotch", {-40, -40, -40, -40}, {0, 0, 1, 0}},
                    WheelCase{"WhatIsLeftCountsNextTime", {-200, -40}, {1, 1}},
                    WheelCase{"HalfTurnsBackAndForthMakeNone", {60, -60, 60, -60}, {0, 0, 0, 0}},
                    WheelCase{"AHalfTurnBackCancelsWhatWasLeft", {-180, 60, -60}, {1, 0, 0}},
                    WheelCase{"NoTurn", {0}, {0}}),
    testcases::CaseName);

struct PageWheelCase {
    std::string name;
    double deltaY;
    // 0 is pixels, 1 lines and 2 pages, by the cases' names.
    int deltaMode;
    int windowDelta;  ///< positive away from the user, 120 a notch
};

class PageWheelTest : public testing::TestWithParam<PageWheelCase> {};

TEST_P(PageWheelTest, GivesTheWindowSystemsUnits) {
    const PageWheelCase& c = GetParam();
    EXPECT_EQ(gridrules::WheelDeltaOfPage(c.deltaY, c.deltaMode), c.windowDelta);
}

// A page's deltaY is positive towards the user, so the sign flips. 100 pixels make a notch of 120,
// so 25 pixels give -30, and 33.4 pixels give -40.08, which rounds to -40. Three lines make a
// notch, so one line is 40, and one page is a whole notch.
INSTANTIATE_TEST_SUITE_P(
    Units, PageWheelTest,
    testing::Values(PageWheelCase{"ANotchOfPixelsTowardsTheUser", 100, 0, -120},
                    PageWheelCase{"ANotchOfPixelsAway", -100, 0, 120},
                    PageWheelCase{"ATouchPadsFewPixels", 25, 0, -30},
                    PageWheelCase{"AThirdOfANotchRounded", 33.4, 0, -40},
                    PageWheelCase{"ANotchOfLines", 3, 1, -120},
                    PageWheelCase{"OneLineAway", -1, 1, 40},
                    PageWheelCase{"APageIsANotch", 1, 2, -120}, PageWheelCase{"NoTurn", 0, 0, 0}),
    testcases::CaseName);

// Each unit's notch goes through a fresh WheelNotches, so no rest from another unit is added in.
TEST(PageWheelNotchesTest, ANotchOfThePageIsOneRowDown) {
    // What the grid counts: a notch of the page moves it one row, whatever the unit.
    for (const auto& [deltaY, deltaMode] : {std::pair{100.0, 0}, {3.0, 1}, {1.0, 2}}) {
        gridrules::WheelNotches wheel;
        EXPECT_EQ(wheel.Turn(gridrules::WheelDeltaOfPage(deltaY, deltaMode)), 1)
            << deltaY << " in mode " << deltaMode;
    }
}

struct Click {
    bool onARow;
    std::uint32_t time;
};

struct DoubleClickCase {
    std::string name;
    // With no first press, the object has seen no press before the second click, as when the first
    // click fell in another window.
    std::optional<Click> firstPress;
    Click second;
    bool counts;
};

// The longest gap between the clicks that still counts, in the times' units; JustInTime shows that
// a gap equal to it counts.
constexpr std::uint32_t Interval = 500;

class RowDoubleClickTest : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(RowDoubleClickTest, CountsOnlyWhenBothClicksLandOnARowInTime) {
    const DoubleClickCase& c = GetParam();
    gridrules::RowDoubleClick clicks;
    if (c.firstPress) {
        clicks.Press(c.firstPress->onARow, c.firstPress->time);
    }
    EXPECT_EQ(clicks.Counts(c.second.onARow, c.second.time, Interval), c.counts);
}

// For ClockWrapsBetweenTheClicks, the unsigned difference 0x10 - 0xFFFFFF00 wraps to 0x110, which
// is 272. That is within 500, so the pair counts although the second time is smaller.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RowDoubleClickTest,
    testing::Values(DoubleClickCase{"BothOnARow", Click{true, 1000}, {true, 1200}, true},
                    DoubleClickCase{"JustInTime", Click{true, 1000}, {true, 1000 + Interval}, true},
                    DoubleClickCase{"TooSlow", Click{true, 1000}, {true, 1001 + Interval}, false},
                    DoubleClickCase{"FirstOnTheTitles", Click{false, 1000}, {true, 1200}, false},
                    DoubleClickCase{"SecondBelowTheRows", Click{true, 1000}, {false, 1200}, false},
                    DoubleClickCase{"FirstClickInAnotherWindow", std::nullopt, {true, 1200}, false},
                    DoubleClickCase{"ClockWrapsBetweenTheClicks",
                                    Click{true, 0xFFFFFF00U},
                                    {true, 0x10},
                                    true}),
    testcases::CaseName);

// Only the last press counts as the first click: the press off a row at 1100 replaces the row
// press at 1000.
TEST(RowDoubleClickTest, APressElsewhereForgetsTheRowPressBeforeIt) {
    gridrules::RowDoubleClick clicks;
    clicks.Press(true, 1000);
    clicks.Press(false, 1100);
    EXPECT_FALSE(clicks.Counts(true, 1200, Interval));
}

struct ToolTipCase {
    std::string name;
    int textWidth;
    int room;
    std::string hint;
    std::string shown;
};

class CellToolTipTest : public testing::TestWithParam<ToolTipCase> {};

// A text wider than its room is shown whole. Otherwise the hint is shown, even when that hint is
// empty.
TEST_P(CellToolTipTest, ShowsACutTextWholeElseTheHint) {
    const ToolTipCase& c = GetParam();
    EXPECT_EQ(
        gridrules::CellToolTip<std::string>("se fourvoyer, s'égarer", c.textWidth, c.room, c.hint),
        c.shown);
}

// The comparison is strict: 121 in 120 is cut, while 120 in 120 fits and gives the hint.
INSTANTIATE_TEST_SUITE_P(
    Widths, CellToolTipTest,
    testing::Values(ToolTipCase{"Cut", 121, 120, "Double-clic : la note", "se fourvoyer, s'égarer"},
                    ToolTipCase{"FitsExactly", 120, 120, "Double-clic : la note",
                                "Double-clic : la note"},
                    ToolTipCase{"WholeWithoutAHint", 80, 120, "", ""},
                    ToolTipCase{"CutWithoutAHint", 200, 120, "", "se fourvoyer, s'égarer"}),
    testcases::CaseName);

// 124 less a grid line of 1 and a margin of 3 leaves 120. The box's 120 holds only if
// EditorTextMargin is 2, taken off each side.
TEST(TextRoomTest, IsTheCellLessItsGridLineAndMarginOrTheBoxLessBothMargins) {
    EXPECT_EQ(gridrules::CellTextRoom(124, 1, 3), 120);
    EXPECT_EQ(gridrules::EditorTextRoom(124, gridrules::EditorTextMargin), 120);
}

/// Scales as the window systems do, rounding to the nearest pixel, at `percent` %.
template <int percent>
int ScaledBy(int logical) {
    // At 125 %, 25 logical pixels become 31.25, which rounds to 31; UnscaledBy<125> takes 31 back
    // to 24.8, which rounds to 25.
    return static_cast<int>(std::lround(logical * percent / 100.0));
}
template <int percent>
int UnscaledBy(int physical) {
    return static_cast<int>(std::lround(physical * 100.0 / percent));
}

// The other options keep whatever TGridOptions sets by default.
TGridOptions CourseLikeGrid(int fixedRows = 1) {
    TGridOptions options;
    options.ColCount = 3;
    options.RowCount = 10;
    options.FixedRows = fixedRows;
    options.FixedCols = 1;
    options.DefaultRowHeight = 24;
    return options;
}

/// Columns of 50, 80 and 30 pixels, each closed by a grid line of 1.
gridrules::GridLayout CourseLikeLayout(gridrules::GridLayout::Scale scaled = ScaledBy<100>,
                                       gridrules::GridLayout::Scale unscaled = UnscaledBy<100>,
                                       int fixedRows = 1) {
    // The 1 is the grid line that closes each column and row.
    gridrules::GridLayout layout(CourseLikeGrid(fixedRows), 1, scaled, unscaled);
    layout.SetColWidth(0, 50);
    layout.SetColWidth(1, 80);
    layout.SetColWidth(2, 30);
    return layout;
}

// The title row is a row of 24 plus its line, so 25, and each row below it starts 25 further down.
// ColumnLeft(3) is 51 + 81 + 31 = 163. A cell's right and bottom edges lie past its closing line,
// as in 51 to 132. With 5 rows scrolled off, row 7 is the second shown below the titles, so its
// top is 25 + 25 = 50.
TEST(GridLayoutTest, RowsAndColumnsStandOneGridLineApart) {
    const gridrules::GridLayout layout = CourseLikeLayout();
    EXPECT_EQ(layout.TitleHeight(), 25);
    EXPECT_EQ(layout.RowTop(0), 25);
    EXPECT_EQ(layout.RowTop(2), 75);
    EXPECT_EQ(layout.ColumnLeft(1), 51);
    EXPECT_EQ(layout.ColumnLeft(3), 163);
    EXPECT_EQ(layout.ColumnLeft(4), 163) << "nothing stands past the last column";
    const gridrules::CellBounds title = layout.CellRect(1, 0, 5);
    EXPECT_EQ((std::vector{title.left, title.top, title.right, title.bottom}),
              (std::vector{51, 0, 132, 25}))
        << "the title row stays in place while the rows scroll";
    const gridrules::CellBounds cell = layout.CellRect(2, 7, 5);
    EXPECT_EQ((std::vector{cell.left, cell.top, cell.right, cell.bottom}),
              (std::vector{132, 50, 163, 75}));
}

// Widths set outside columns 0 to 2 are dropped, so the columns' lefts stay as they were.
TEST(GridLayoutTest, ColumnWidthsOutsideTheGridAreNone) {
    gridrules::GridLayout layout = CourseLikeLayout();
    layout.SetColWidth(-1, 99);
    layout.SetColWidth(3, 99);
    EXPECT_EQ(layout.ColWidth(-1), 0);
    EXPECT_EQ(layout.ColWidth(3), 0);
    EXPECT_EQ(layout.ColumnLeft(3), 163);
    EXPECT_EQ(
        gridrules::GridLayout(CourseLikeGrid(), 1, ScaledBy<100>, UnscaledBy<100>).ColWidth(2), 24)
        << "a column is as wide as a row is high until the grid says otherwise";
}

struct PointCase {
    std::string name;
    int x;
    int y;
    // top is the count of rows scrolled off above the first row shown below the titles.
    int top;
    std::optional<CellPlace> cell;
};

class CellAtTest : public testing::TestWithParam<PointCase> {};

TEST_P(CellAtTest, FindsTheCellUnderAPoint) {
    const PointCase& c = GetParam();
    EXPECT_EQ(CourseLikeLayout().CellAt(c.x, c.y, c.top, 10), c.cell);
}

// The grid line at x 50 belongs to the column before it. Rows 1 to 9 fill y 25 to 249, so y 240
// falls in row 9 and y 250 in none. Scrolled by 5, y 150 lands five rows below row 6, at row 11,
// past the last.
INSTANTIATE_TEST_SUITE_P(
    Points, CellAtTest,
    testing::Values(PointCase{"TitleOfTheFirstColumn", 0, 0, 0, CellPlace{0, 0}},
                    PointCase{"LastPixelOfTheTitleRow", 10, 24, 0, CellPlace{0, 0}},
                    PointCase{"FirstPixelOfTheFirstRow", 10, 25, 0, CellPlace{0, 1}},
                    PointCase{"GridLineBeforeTheSecondColumn", 50, 30, 0, CellPlace{0, 1}},
                    PointCase{"FirstPixelOfTheSecondColumn", 51, 30, 0, CellPlace{1, 1}},
                    PointCase{"LastPixelOfTheLastColumn", 162, 30, 0, CellPlace{2, 1}},
                    PointCase{"PastTheLastColumn", 163, 30, 0, std::nullopt},
                    PointCase{"ThirdRow", 10, 75, 0, CellPlace{0, 3}},
                    PointCase{"ScrolledRowsBelowTheTitles", 10, 25, 5, CellPlace{0, 6}},
                    PointCase{"LastRow", 10, 240, 0, CellPlace{0, 9}},
                    PointCase{"BelowTheLastRow", 10, 250, 0, std::nullopt},
                    PointCase{"BelowTheLastRowScrolled", 10, 150, 5, std::nullopt},
                    PointCase{"LeftOfTheGrid", -1, 30, 0, std::nullopt},
                    PointCase{"AboveTheGrid", 10, -1, 0, std::nullopt}),
    testcases::CaseName);

// With no title row, y 25 is the second row shown. Scrolled by 2, that is row 3.
TEST(GridLayoutTest, WithoutATitleRowTheRowsStartAtTheTop) {
    const gridrules::GridLayout layout =
        CourseLikeLayout(ScaledBy<100>, UnscaledBy<100>, /*fixedRows=*/0);
    EXPECT_EQ(layout.TitleHeight(), 0);
    EXPECT_EQ(layout.CellAt(10, 0, 0, 10), (CellPlace{0, 0}));
    EXPECT_EQ(layout.CellAt(10, 25, 2, 10), (CellPlace{0, 3}));
}

struct ScaleCase {
    std::string name;
    gridrules::GridLayout::Scale scaled;
    gridrules::GridLayout::Scale unscaled;
};

class GridScaleTest : public testing::TestWithParam<ScaleCase> {};

// Every logical point of the shown area is checked: columns 0 to 2, and with top 2, rows 3 to 9.
// ASSERT stops at the first point that fails, so one bad scale reports a single point.
TEST_P(GridScaleTest, EachPointLiesInTheCellItFinds) {
    const gridrules::GridLayout layout = CourseLikeLayout(GetParam().scaled, GetParam().unscaled);
    constexpr int top = 2;
    // The first x past the last column.
    const int width = layout.ColumnLeft(3);
    // The first y past row 9, the last row shown when top is 2.
    const int height = layout.RowTop(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::optional<CellPlace> cell = layout.CellAt(x, y, top, 10);
            ASSERT_TRUE(cell.has_value()) << x << ", " << y;
            const gridrules::CellBounds bounds = layout.CellRect(cell->col, cell->row, top);
            ASSERT_TRUE(x >= bounds.left && x < bounds.right && y >= bounds.top &&
                        y < bounds.bottom)
                << x << ", " << y << " found in " << cell->col << ", " << cell->row;
        }
    }
    EXPECT_EQ(layout.CellAt(width, 0, top, 10), std::nullopt);
    EXPECT_EQ(layout.CellAt(0, height, top, 10), std::nullopt) << "row 10 is past the last";
}

// The heights are physical pixels. At 325 pixels twelve rows fit, at 2 pixels fewer the last row
// is cut, and at 10 pixels not even the title row fits.
TEST_P(GridScaleTest, AsManyRowsShowAtEveryScale) {
    const gridrules::GridLayout layout = CourseLikeLayout(GetParam().scaled, GetParam().unscaled);
    // The course table: a title row and 12 rows of 25 logical pixels.
    EXPECT_EQ(layout.VisibleRowCount(GetParam().scaled(25 + 12 * 25)), 12);
    EXPECT_EQ(layout.VisibleRowCount(GetParam().scaled(25 + 12 * 25 - 2)), 11)
        << "a row cut at the bottom is not shown whole";
    EXPECT_EQ(layout.VisibleRowCount(GetParam().scaled(10)), 0);
}

// Each template instance is a function of its own, so each scale comes with its own inverse.
INSTANTIATE_TEST_SUITE_P(Scales, GridScaleTest,
                         testing::Values(ScaleCase{"Percent100", ScaledBy<100>, UnscaledBy<100>},
                                         ScaleCase{"Percent125", ScaledBy<125>, UnscaledBy<125>},
                                         ScaleCase{"Percent150", ScaledBy<150>, UnscaledBy<150>},
                                         ScaleCase{"Percent175", ScaledBy<175>, UnscaledBy<175>},
                                         ScaleCase{"Percent200", ScaledBy<200>, UnscaledBy<200>}),
                         testcases::CaseName);

// With rows 1 to 9 and 5 shown, scrolling by 4 puts row 9 at the bottom, since 1 + 4 = 5 and 5 + 4
// = 9.
TEST(GridLayoutTest, TheLastTopLeavesTheLastRowAtTheBottom) {
    const gridrules::GridLayout layout = CourseLikeLayout();
    EXPECT_EQ(layout.LastTop(10, 5), 4) << "rows 5 to 9 of 1 to 9 show";
    EXPECT_EQ(layout.LastTop(10, 9), 0);
    EXPECT_EQ(layout.LastTop(3, 5), 0) << "a grid that shows whole scrolls not at all";
}

struct KeyCase {
    std::string name;
    CellPlace from;
    GridKey key;
    bool shift;
    CellPlace current;
    CellPlace anchor;
};

/// Four columns, the first fixed, and a title row over rows 1 to 9; a page is 5 rows.
constexpr int Cols = 4;
constexpr int Rows = 10;
constexpr int Page = 5;

class GridKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(GridKeyTest, MovesTheCurrentCellWithinTheGrid) {
    const KeyCase& c = GetParam();
    gridrules::GridCursor cursor(1, 1);
    // SetCurrent moves the anchor as well, as the cases without Shift show, both cells landing on
    // the same place.
    cursor.SetCurrent(c.from);
    // KeyTarget works out where the key would go from the page of 5 and rows 1 to 9. MoveTo keeps
    // that target within the grid, and with Shift it leaves the anchor where it was.
    cursor.MoveTo(gridrules::KeyTarget(c.key, cursor.Current(), Page, 1, Rows), c.shift, Cols,
                  Rows);
    EXPECT_EQ(cursor.Current(), c.current);
    EXPECT_EQ(cursor.Anchor(), c.anchor);
}

// PageDown from row 6 asks for row 11 and stops at 9, and PageUp from row 4 asks for row -1 and
// stops at 1. Home and End keep the column and go to rows 1 and 9.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyTest,
    testing::Values(
        KeyCase{"Down", {2, 3}, GridKey::Down, false, {2, 4}, {2, 4}},
        KeyCase{"Up", {2, 3}, GridKey::Up, false, {2, 2}, {2, 2}},
        KeyCase{"UpStopsBelowTheTitles", {2, 1}, GridKey::Up, false, {2, 1}, {2, 1}},
        KeyCase{"DownStopsAtTheLastRow", {2, 9}, GridKey::Down, false, {2, 9}, {2, 9}},
        KeyCase{"Right", {1, 3}, GridKey::Right, false, {2, 3}, {2, 3}},
        KeyCase{"RightStopsAtTheLastColumn", {3, 3}, GridKey::Right, false, {3, 3}, {3, 3}},
        KeyCase{"LeftStopsBeforeTheFixedColumn", {1, 3}, GridKey::Left, false, {1, 3}, {1, 3}},
        KeyCase{"PageDown", {2, 2}, GridKey::PageDown, false, {2, 7}, {2, 7}},
        KeyCase{"PageDownStopsAtTheLastRow", {2, 6}, GridKey::PageDown, false, {2, 9}, {2, 9}},
        KeyCase{"PageUp", {2, 8}, GridKey::PageUp, false, {2, 3}, {2, 3}},
        KeyCase{"PageUpStopsAtTheFirstRow", {2, 4}, GridKey::PageUp, false, {2, 1}, {2, 1}},
        KeyCase{"Home", {3, 6}, GridKey::Home, false, {3, 1}, {3, 1}},
        KeyCase{"End", {3, 6}, GridKey::End, false, {3, 9}, {3, 9}},
        KeyCase{"ShiftDownKeepsTheAnchor", {2, 3}, GridKey::Down, true, {2, 4}, {2, 3}},
        KeyCase{"ShiftEndSelectsToTheLastRow", {2, 3}, GridKey::End, true, {2, 9}, {2, 3}},
        KeyCase{"ShiftLeftKeepsTheAnchor", {3, 3}, GridKey::Left, true, {2, 3}, {3, 3}}),
    testcases::CaseName);

// The target column 0 is the fixed one, so the cursor stops at column 1. The selection then spans
// columns 1 to 3 and rows 2 to 5, twelve cells. Both loops run row by row, so the two lists
// compare in the same order.
TEST(GridCursorTest, SelectsFromTheAnchorToTheCurrentCellButNoFixedCell) {
    gridrules::GridCursor cursor(1, 1);
    EXPECT_FALSE(cursor.Selected(1, 1)) << "nothing is selected before the cursor first moves";
    cursor.SetCurrent({3, 5});
    cursor.MoveTo({0, 2}, true, Cols, Rows);
    EXPECT_EQ(cursor.Current(), (CellPlace{1, 2}));
    std::vector<CellPlace> selected;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (cursor.Selected(col, row)) {
                selected.push_back({col, row});
            }
        }
    }
    std::vector<CellPlace> expected;
    for (int row = 2; row <= 5; ++row) {
        for (int col = 1; col <= 3; ++col) {
            expected.push_back({col, row});
        }
    }
    EXPECT_EQ(selected, expected);
}

TEST(GridCursorTest, StaysWithinTheRowsLeft) {
    gridrules::GridCursor cursor(1, 1);
    cursor.SetCurrent({2, 7});
    cursor.MoveTo({2, 9}, true, Cols, Rows);
    // With only 5 rows left, rows 0 to 4, both the current cell at row 9 and the anchor at row 7
    // come back to row 4.
    cursor.KeepWithin(5);
    EXPECT_EQ(cursor.Current(), (CellPlace{2, 4}));
    EXPECT_EQ(cursor.Anchor(), (CellPlace{2, 4}));
}

struct Typed {
    wchar_t key;
    std::uint32_t time;
    // A row of nullopt means the key finds no row and the current row stays.
    std::optional<int> row;  ///< where the current row goes, if anywhere
};

struct TypeAheadCase {
    std::string name;
    int from;
    std::vector<Typed> keys;
};

/// The current column of a course table, under its title.
const std::vector<std::wstring> Column = {L"Verbe", L"be",   L"beat", L"become",
                                          L"begin", L"Bite", L"blow"};

// towlower follows the program's current C locale.
bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(text[i])) !=
            std::towlower(static_cast<wint_t>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

class TypeAheadTest : public testing::TestWithParam<TypeAheadCase> {};

TEST_P(TypeAheadTest, MovesToTheNextRowBeginningWithWhatIsTyped) {
    const TypeAheadCase& c = GetParam();
    // One TypeAhead serves every key of a case, so what has been typed and when carries from key
    // to key.
    gridrules::TypeAhead typeAhead;
    int current = c.from;
    for (const Typed& typed : c.keys) {
        // Rows 1 to 6 of Column are searched, row 0 being its title; the lambda tells whether a
        // row begins with the prefix.
        const std::optional<int> row = typeAhead.Type(
            typed.key, typed.time, current, 1, static_cast<int>(Column.size()),
            [](int candidate, const std::wstring& prefix) {
                return StartsWithIgnoringCase(Column[static_cast<std::size_t>(candidate)], prefix);
            });
        EXPECT_EQ(row, typed.row) << "after " << static_cast<char>(typed.key) << " at "
                                  << typed.time;
        // The next key searches from the row just found, or from the same row if nothing was
        // found.
        current = row.value_or(current);
    }
}

// In Column, row 2 is beat, 3 become, 4 begin, 5 Bite and 6 blow. A quick be still matches beat at
// the current row 2, and beg then goes on to begin. bi typed in time passes beat, become and begin
// to reach Bite. From row 6, b wraps round to be at row 1 and never looks at the title. v would
// match only Verbe, the title, so it finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Typing, TypeAheadTest,
    testing::Values(
        TypeAheadCase{"ALetterLooksFromTheNextRow", 1, {{L'b', 1000, 2}}},
        TypeAheadCase{"TheSameLetterStepsThroughTheRows",
                      1,
                      {{L'b', 1000, 2}, {L'b', 1100, 3}, {L'b', 1200, 4}}},
        TypeAheadCase{"AWordTypedQuicklyLooksFromTheCurrentRow",
                      1,
                      {{L'b', 1000, 2}, {L'e', 1100, 2}, {L'g', 1200, 4}}},
        TypeAheadCase{
            "ALetterTypedLateStartsAgain",
            1,
            {{L'b', 1000, 2}, {L'i', 1000 + gridrules::TypeAhead::Interval + 1, std::nullopt}}},
        TypeAheadCase{"WithinTheIntervalItGoesOn",
                      1,
                      {{L'b', 1000, 2}, {L'i', 1000 + gridrules::TypeAhead::Interval, 5}}},
        TypeAheadCase{"CaseAside", 1, {{L'B', 1000, 2}, {L'L', 1100, 6}}},
        TypeAheadCase{"WrapsRoundPastTheLastRow", 6, {{L'b', 1000, 1}}},
        TypeAheadCase{"TheTitleIsNoRow", 4, {{L'v', 1000, std::nullopt}}},
        TypeAheadCase{"NothingBeginsSo", 1, {{L'z', 1000, std::nullopt}}}),
    testcases::CaseName);

}  // namespace
