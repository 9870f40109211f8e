// The course table, through the real window: rows, sizes, wheel, notes on double-click, and what
// odd double-clicks and wheel flings leave it showing.
#include "shell/Cours.h"

#include "catalogue/Fields.h"
#include "quiz/Quizz.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/ShownLines.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/BrokenCatalogue.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testcases::PrintTo;

/// A double-click on the cell at (`col`, `row`) where it stands now, shown or not.
void DoubleClickCourseCell(int row, int col) {
    // The arguments are taken row first and passed to DoubleClickCell column first. The table is
    // not scrolled, so a row off screen is clicked where it would stand.
    DoubleClickCell(Tableau->DisplayStringGrid, col, row);
}

/// A double-click on row `row`, scrolled into sight first.
void DoubleClickRow(int row) {
    // Making the row current scrolls it into sight before the double-click on its infinitive,
    // column 1.
    Tableau->DisplayStringGrid.SetRow(row);
    DoubleClickCourseCell(row, 1);
}

class CoursTest : public ProgramFixture {
protected:
    void SetUp() override {
        // Starts the program, then shows the course table directly rather than through the COURS
        // button.
        ProgramFixture::SetUp();
        Tableau->Show();
    }
};

TEST_F(CoursTest, HoldsTheWholeCatalogueUnderItsTitles) {
    const TStringGrid& grid = Tableau->DisplayStringGrid;
    // 210 rows are the title row and 209 verbs: row 3 is aller and row 209 the last verb, steal.
    EXPECT_EQ(grid.RowCount(), 210);
    EXPECT_EQ(grid.ColCount(), 7);
    EXPECT_EQ(grid.Cell(0, 0), "Verbe");
    EXPECT_EQ(grid.Cell(6, 0), "niveau");
    const std::vector<std::string> aller = {"aller", "go", "went", "", "gone", "", "1"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.Cell(c, 3), aller[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(grid.Cell(1, 209), "steal");
    EXPECT_EQ(Tableau->Caption(),
              "Tableau (209 verbes irréguliers) - La leçon de Orvane - Version 1.4");
}

TEST_F(CoursTest, WidthsAreRecomputedFromTheColumns) {
    const TStringGrid& grid = Tableau->DisplayStringGrid;
    // The columns sum to 150 + 80 + 4 × 70 + 40 = 550. The grid is then 580 wide, FERMER matches
    // it, and the window is 605 wide.
    const int widths[] = {150, 80, 70, 70, 70, 70, 40};
    int columns = 0;
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.ColWidth(c), widths[c]);
        columns += grid.ColWidth(c);
    }
    // The grid leaves room for its scroll bar; the button and the window follow it.
    EXPECT_EQ(grid.Width(), columns + 30);
    EXPECT_EQ(Tableau->Fermer.Width(), grid.Width());
    EXPECT_EQ(Tableau->Width(), grid.Width() + 25);
    // At least 24 rows show whole. The wheel, key and fling tests take 24 rows as one screenful.
    EXPECT_GE(Tableau->DisplayStringGrid.VisibleRowCount(), 24);
}

// A positive count scrolls up, a negative one down, one row per notch, and the current row follows
// the top row. From top row 2, -3 gives 5, and +2 then gives 3.
TEST_F(CoursTest, TheWheelScrollsOneRowPerNotchAndStopsAtBothEnds) {
    TStringGrid& grid = Tableau->DisplayStringGrid;
    EXPECT_EQ(grid.TopRow(), 1);
    Wheel(grid, 1);  // up, already at the top
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.Row(), 1);
    Wheel(grid, -1);
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_EQ(grid.Row(), 2);
    Wheel(grid, -3);
    EXPECT_EQ(grid.TopRow(), 5);
    Wheel(grid, 2);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.Row(), 3);

    // 210 - 24 = 186 is the top row whose screenful ends on row 209, so one more notch down
    // changes nothing.
    grid.SetTopRow(210 - 24);
    grid.SetRow(209);
    Wheel(grid, -1);
    EXPECT_EQ(grid.TopRow(), 210 - 24);
    EXPECT_EQ(grid.Row(), 209);
}

struct NoteCase {
    std::string name;
    int row;
    std::vector<std::string> lines;
};

class NoteTest : public CoursTest, public testing::WithParamInterface<NoteCase> {};

TEST_P(NoteTest, ADoubleClickShowsTheRowsNoteUnderABoldTitle) {
    // DoubleClickRow makes the row current, and a double-click must leave it so. The note's first
    // line, the title, is bold, and every following line is not.
    DoubleClickRow(GetParam().row);
    EXPECT_EQ(Tableau->DisplayStringGrid.Row(), GetParam().row);
    EXPECT_TRUE(Information->Visible());
    EXPECT_EQ(ShownLines(Information->Affichage), GetParam().lines);
    EXPECT_TRUE(Information->Affichage.LineIsBold(0));
    for (int i = 1; i < Information->Affichage.LineCount(); ++i) {
        EXPECT_FALSE(Information->Affichage.LineIsBold(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NoteTest,
    testing::Values(
        NoteCase{"LabelOnly", 1, {"Informations sur le verbe ABANDONNER", "", ""}},
        NoteCase{"OneParagraph",
                 3,
                 {"Informations sur le verbe ALLER", "", "He went to bed around 9 PM.", "", ""}},
        NoteCase{"LabelDiffersFromTheMeaning",
                 12,
                 {"Informations sur le verbe ATTERRIR, VISER TROP COURT", "", "ou viser trop court",
                  "", "de même 'overshoot' signifie 'viser trop long'", "", ""}},
        NoteCase{"AnEmptyFieldEndsTheNote",
                 51,
                 {"Informations sur le verbe D\xc3\xa9"
                  "FAIRE",
                  "", "unmake", "", "unmade", "", ""}}),
    testcases::CaseName);

TEST_F(CoursTest, TheTitleRaisesOnlyTheLettersAToZ) {
    // The title raises the rest of the label, but its first character, outside A to Z, is kept as
    // it stands.
    DoubleClickRow(2);
    EXPECT_EQ(ShownLines(Information->Affichage).front(),
              "Informations sur le verbe \xc3\xa2"
              "BIMER");
    DoubleClickRow(81);
    EXPECT_EQ(ShownLines(Information->Affichage).front(), "Informations sur le verbe \xc3\xaaTRE");
}

TEST_F(CoursTest, TheTableTakesNoTyping) {
    TStringGrid& grid = Tableau->DisplayStringGrid;
    // The double-click opens the note but must not open an editor. The focus stays on the grid,
    // and typing before and after F2 leaves go's cell as it was.
    DoubleClickRow(3);
    // An editor that opened would have taken the focus.
    EXPECT_EQ(FocusedWindow(*Tableau), grid.Widget()) << "an editor opened";
    grid.SetFocus();
    Type(*Tableau, "xyz");
    Press(*Tableau, Key::F2);
    Type(*Tableau, "xyz");
    EXPECT_EQ(grid.Cell(1, 3), "go");
    EXPECT_EQ(FocusedWindow(*Tableau), grid.Widget()) << "an editor opened";
}

/// A cell of the course table: (column, row), row 0 being the titles.
using CourseCell = std::pair<int, int>;

// Reads the current cell as (column, row), the order of CourseCell.
CourseCell CurrentCourseCell() {
    const TStringGrid& grid = Tableau->DisplayStringGrid;
    return {grid.Col(), grid.Row()};
}

/// The table with its current cell at (`col`, `row`) and the focus.
void StartCourseTableAt(int col, int row) {
    TStringGrid& grid = Tableau->DisplayStringGrid;
    // The current cell is set, the focus given, and the events processed, so a key press in the
    // test starts from that cell with the focus settled.
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetFocus();
    ProcessEvents();
}

struct CourseKeyCase {
    std::string name;
    CourseCell from;
    Key key;
    CourseCell to;
};

class CourseKeyTest : public CoursTest, public testing::WithParamInterface<CourseKeyCase> {};

// Each key starts from a known cell with the grid focused. The ASSERT stops the test when the
// focus did not reach the grid, since the key would then go elsewhere.
TEST_P(CourseKeyTest, MovesTheCurrentCellWithinTheTable) {
    const CourseKeyCase& c = GetParam();
    StartCourseTableAt(c.from.first, c.from.second);
    ASSERT_EQ(FocusedWindow(*Tableau), Tableau->DisplayStringGrid.Widget());
    Press(*Tableau, c.key);
    ProcessEvents();
    EXPECT_EQ(CurrentCourseCell(), c.to);
}

// 24 rows show whole below the titles; the last of 209 is row 209.
INSTANTIATE_TEST_SUITE_P(
    Keys, CourseKeyTest,
    testing::Values(CourseKeyCase{"Down", {1, 3}, Key::Down, {1, 4}},
                    CourseKeyCase{"UpStopsBelowTheTitles", {1, 1}, Key::Up, {1, 1}},
                    CourseKeyCase{"DownStopsAtTheLastVerb", {1, 209}, Key::Down, {1, 209}},
                    CourseKeyCase{"RightToTheLevel", {5, 3}, Key::Right, {6, 3}},
                    CourseKeyCase{"RightStopsAtTheLevel", {6, 3}, Key::Right, {6, 3}},
                    CourseKeyCase{"LeftStopsAtTheMeaning", {0, 3}, Key::Left, {0, 3}},
                    CourseKeyCase{"PageDownByAScreenful", {1, 1}, Key::PageDown, {1, 25}},
                    CourseKeyCase{"PageDownStopsAtTheLastVerb", {1, 200}, Key::PageDown, {1, 209}},
                    CourseKeyCase{"PageUpByAScreenful", {1, 209}, Key::PageUp, {1, 185}},
                    CourseKeyCase{"PageUpStopsAtTheFirstVerb", {1, 10}, Key::PageUp, {1, 1}},
                    CourseKeyCase{"HomeGoesToTheMeaning", {4, 50}, Key::Home, {0, 50}},
                    CourseKeyCase{"EndGoesToTheLevel", {1, 50}, Key::End, {6, 50}},
                    CourseKeyCase{"ShiftDown", {1, 3}, Key::ShiftDown, {1, 4}},
                    CourseKeyCase{"ShiftPageDown", {1, 1}, Key::ShiftPageDown, {1, 25}}),
    testcases::CaseName);

struct CourseTypeAheadCase {
    std::string name;
    CourseCell from;
    Text typed;
    int row;
};

class CourseTypeAheadTest : public CoursTest,
                            public testing::WithParamInterface<CourseTypeAheadCase> {};

// Typing looks for the next row whose text in the current column begins with what was typed, and
// wraps past row 209 to row 1. With no match, the row stays. From row 1 in the meaning column, "c"
// reaches row 22.
TEST_P(CourseTypeAheadTest, GoesToTheNextVerbBeginningWithWhatIsTyped) {
    const CourseTypeAheadCase& c = GetParam();
    StartCourseTableAt(c.from.first, c.from.second);
    ASSERT_EQ(FocusedWindow(*Tableau), Tableau->DisplayStringGrid.Widget());
    Type(*Tableau, c.typed);
    ProcessEvents();
    EXPECT_EQ(CurrentCourseCell(), CourseCell(c.from.first, c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, CourseTypeAheadTest,
    testing::Values(CourseTypeAheadCase{"AMeaningByItsFirstLetter", {0, 1}, "c", 22},
                    CourseTypeAheadCase{"AMeaningByTwoLetters", {0, 1}, "vo", 207},
                    CourseTypeAheadCase{"AnInfinitiveInItsOwnColumn", {1, 1}, "st", 52},
                    CourseTypeAheadCase{"WrapsRoundPastTheLastVerb", {0, 209}, "a", 1},
                    CourseTypeAheadCase{"NothingBeginsSo", {0, 30}, "zz", 30}),
    testcases::CaseName);

struct CourseDragCase {
    std::string name;
    int fromRow;
    int toRow;
    int row;  ///< the current row afterwards
};

class CourseDragTest : public CoursTest, public testing::WithParamInterface<CourseDragCase> {};

// The current row follows the drag to where it ends. A drag carried up onto the title row leaves
// the last data row reached, row 5 in the third case.
TEST_P(CourseDragTest, MakesTheRowWhereTheDragEndsCurrent) {
    const CourseDragCase& c = GetParam();
    TStringGrid& grid = Tableau->DisplayStringGrid;
    DragAcrossCells(grid, 1, c.fromRow, 1, c.toRow);
    ProcessEvents();
    EXPECT_EQ(CurrentCourseCell(), CourseCell(1, c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CourseDragTest,
    testing::Values(CourseDragCase{"Down", 2, 9, 9}, CourseDragCase{"Up", 20, 4, 4},
                    CourseDragCase{"OntoTheTitlesStaysOnTheLastRowReached", 5, 0, 5}),
    testcases::CaseName);

// The catalogue has a broken record 5. SetUp starts the program on it through StartProgram instead
// of ProgramFixture::SetUp.
class SkippedRecordTest : public ProgramFixture {
protected:
    void SetUp() override {
        // Built before the start, so the warning that loading raises is dismissed and counted.
        // Being local, it stops at the end of SetUp, which is why the count is kept in warnings.
        ModalDriver driver;  // dismisses the loading warning
        StartProgram(CatalogueWithBrokenRecord5());
        warnings = driver.Messages.size();
        Tableau->Show();
    }
    std::size_t warnings = 0;
};

TEST_F(SkippedRecordTest, EachRowShowsItsOwnVerbsNote) {
    EXPECT_EQ(warnings, 1u);
    // With record 5 skipped, 208 verbs are left under the title row, so the grid has 209 rows and
    // VerbCount is 208.
    EXPECT_EQ(Tableau->DisplayStringGrid.RowCount(), 209);
    EXPECT_EQ(Interrogation->VerbCount, 208);
    // Row 5 now holds record 6; its note is entry 406, not 405.
    EXPECT_EQ(Tableau->DisplayStringGrid.Cell(0, 5), SplitFields(CatalogueText(6), 1)[0]);
    // A note's entry is 400 plus its record's number. Row 5 shows record 6 and takes entry 406,
    // row 4 keeps 404, and row 208, record 209, takes 609. The note's third line, after the title
    // and a blank line, is the second field of that entry.
    const TStringList lines = Tableau->NoteLines(5);
    ASSERT_GE(lines.Count(), 3);
    EXPECT_EQ(lines[2], SplitFields(CatalogueText(406), 2)[1]);
    EXPECT_EQ(Tableau->NoteLines(4)[2], SplitFields(CatalogueText(404), 2)[1]);
    DoubleClickRow(208);
    EXPECT_EQ(ShownLines(Information->Affichage)[2], SplitFields(CatalogueText(609), 2)[1]);
}

// Odd double-clicks and wheel flings ----------------------------------------------------------

/// The course table opened with COURS; any message box is read and dismissed.
class CourseTableInputTest : public ProgramFixture {
public:
    // Opens the table through COURS, as a user does, rather than by showing it directly.
    void SetUp() override {
        ProgramFixture::SetUp();
        ClickOn(Board->Cours);
    }

    TStringGrid& Grid() const { return Tableau->DisplayStringGrid; }
    /// The highest top row: the last screenful shows the last verb.
    int LastTopRow() const { return Grid().RowCount() - 24; }

    // Records any message box; every spot case expects none.
    ModalDriver driver;
};

struct SpotCase {
    std::string name;
    /// Where the user double-clicks, the table having been scrolled there first.
    std::function<void()> doubleClick;
    /// The title of the note shown, or "" when none shows.
    std::string title;
};

class CourseSpotTest : public CourseTableInputTest, public testing::WithParamInterface<SpotCase> {};

TEST_P(CourseSpotTest, ADoubleClickShowsTheNoteOfTheRowUnderItOrNothing) {
    GetParam().doubleClick();
    // An empty title means no note may open. Either way, no message is raised and go's cell is
    // unchanged.
    if (GetParam().title.empty()) {
        EXPECT_FALSE(Information->Visible());
    } else {
        ASSERT_TRUE(Information->Visible());
        EXPECT_EQ(Information->Affichage.Line(0), GetParam().title);
    }
    EXPECT_TRUE(driver.Messages.empty());
    EXPECT_EQ(Grid().Cell(1, 3), "go") << "the table is unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    Spots, CourseSpotTest,
    testing::Values(SpotCase{"TitleRow",
                             [] {
                                 // Every title cell is double-clicked, and none opens a note.
                                 for (int col = 0; col < 7; ++col) {
                                     DoubleClickCourseCell(0, col);
                                 }
                             },
                             ""},
                    SpotCase{"FirstRow", [] { DoubleClickCourseCell(1, 0); },
                             "Informations sur le verbe ABANDONNER"},
                    SpotCase{"LastRowAfterAWheelFling",
                             [] {
                                 // A fling of 1000 notches stops at the end. Row 209 is then on
                                 // screen where DoubleClickCourseCell clicks it, in the level
                                 // column.
                                 Wheel(Tableau->DisplayStringGrid, -1000);
                                 DoubleClickCourseCell(209, 6);
                             },
                             "Informations sur le verbe VOLER (DéROBER)"},
                    // The last screenful ends with the last row: the table's bottom edge is on it.
                    SpotCase{"BottomEdgeAfterAWheelFling",
                             [] {
                                 TStringGrid& grid = Tableau->DisplayStringGrid;
                                 Wheel(grid, -1000);
                                 // Inside the table's frame.
                                 DoubleClickAt(grid, 20, grid.Height() - 4);
                             },
                             "Informations sur le verbe VOLER (DéROBER)"},
                    SpotCase{"ScrollBar", [] { DoubleClickScrollBar(Tableau->DisplayStringGrid); },
                             ""}),
    testcases::CaseName);

TEST_F(CourseTableInputTest, AWheelFlungPastEitherEndStopsThere) {
    // Flung down, the top row stops at 186 and the current row at 209. Further notches change
    // neither. Flung up, both go back to row 1, and a single notch down still moves one row, so
    // the clamp does not stick.
    Wheel(Grid(), -1000);
    EXPECT_EQ(Grid().TopRow(), LastTopRow());
    EXPECT_EQ(Grid().Row(), 209);
    Wheel(Grid(), -5);
    EXPECT_EQ(Grid().TopRow(), LastTopRow());
    EXPECT_EQ(Grid().Row(), 209);
    Wheel(Grid(), 1000);
    EXPECT_EQ(Grid().TopRow(), 1);
    EXPECT_EQ(Grid().Row(), 1);
    Wheel(Grid(), 5);
    EXPECT_EQ(Grid().TopRow(), 1);
    EXPECT_EQ(Grid().Row(), 1);
    Wheel(Grid(), -1);
    EXPECT_EQ(Grid().TopRow(), 2);
}

TEST_F(CourseTableInputTest, NotesReopenAfterTheirWindowIsClosedInAnyWay) {
    // The note window is closed by its close box, then by FERMER, and the course table itself is
    // closed and reopened through COURS. Each time, a double-click on row 3 opens ALLER's note
    // again.
    DoubleClickCourseCell(3, 1);
    ClickCloseBox(*Information);
    DoubleClickCourseCell(3, 1);
    ASSERT_TRUE(Information->Visible());
    ClickOn(Information->Fermer);
    ClickCloseBox(*Tableau);
    ClickOn(Board->Cours);
    DoubleClickCourseCell(3, 1);
    EXPECT_TRUE(Information->Visible());
    EXPECT_EQ(Information->Affichage.Line(0), "Informations sur le verbe ALLER");
}

}  // namespace
