// The rich-text box on a form of its own: the selection that its bold applies to.
#include "vcl/RichEdit.h"

#include "tests/support/EventLoop.h"
#include "tests/support/NamedCases.h"
#include "tests/support/ShownLines.h"
#include "vcl/Form.h"
#include "vcl/StringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

// A selection by character offset and length, with the bold state expected of each line
// afterwards. Offsets run on across lines, one place past each line's end. With the three lines
// below, "aller" is 0 to 4, "go" is 6 to 7 and "went" is 9 to 12.
struct BoldCase {
    std::string name;
    int start;
    int length;
    std::vector<bool> bold;  ///< each line's, after the selection is made bold
};

/// Three lines: "aller" from 0, "go" from 6, "went" from 9.
class RichEditBoldTest : public testing::TestWithParam<BoldCase> {
protected:
    // The lines go into the box before the form shows. Pending events are then processed, so each
    // test starts from a box that already holds its three lines.
    void SetUp() override {
        TStringList lines;
        lines.Add("aller");
        lines.Add("go");
        lines.Add("went");
        box.SetLines(lines);
        form.Show();
        ProcessEvents();
    }

    // Asks LineIsBold once for each line up to LineCount, so the result has one entry per line and
    // compares directly with a case's expected vector.
    std::vector<bool> BoldLines() const {
        std::vector<bool> bold;
        for (int line = 0; line < box.LineCount(); ++line) {
            bold.push_back(box.LineIsBold(line));
        }
        return bold;
    }

    // The form is declared before the box because members are built in declaration order and the
    // box's constructor takes the form.
    TForm form{320, 160, "Texte"};
    TRichEdit box{form, 8, 8, 300, 100};
};

// After the selection is made bold, the text must still read the same, so only formatting may
// change.
TEST_P(RichEditBoldTest, MakesTheSelectedCharactersBold) {
    const BoldCase& c = GetParam();
    box.SetSelStart(c.start);
    box.SetSelLength(c.length);
    box.SetSelectionBold(true);
    ProcessEvents();
    EXPECT_EQ(BoldLines(), c.bold);
    EXPECT_EQ(ShownLines(box), (std::vector<std::string>{"aller", "go", "went"}));
}

// Across two lines, start 6 and length 7 cover offsets 6 to 12: all of "go" and all of "went".
// Start 0 with length 3 covers only "all", and the expected values show that a partly bold line
// does not count as bold.
INSTANTIATE_TEST_SUITE_P(
    Selections, RichEditBoldTest,
    testing::Values(BoldCase{"TheFirstLine", 0, 5, {true, false, false}},
                    BoldCase{"TheSecondLineFromItsStart", 6, 2, {false, true, false}},
                    BoldCase{"AcrossTwoLines", 6, 7, {false, true, true}},
                    BoldCase{"PartOfALineLeavesItNotAllBold", 0, 3, {false, false, false}},
                    BoldCase{"AnEmptySelectionFormatsNothing", 6, 0, {false, false, false}},
                    BoldCase{"ANegativeLengthFormatsNothing", 9, -3, {false, false, false}}),
    testcases::CaseName);

// The old first line is selected whole before new lines replace the text. Neither new line may
// then turn bold.
TEST_F(RichEditBoldTest, NewLinesLeaveNoSelectionOfTheOldText) {
    box.SetSelStart(0);
    box.SetSelLength(5);
    TStringList lines;
    lines.Add("be");
    lines.Add("was");
    box.SetLines(lines);
    box.SetSelectionBold(true);
    ProcessEvents();
    EXPECT_EQ(BoldLines(), (std::vector<bool>{false, false}));
}

}  // namespace
