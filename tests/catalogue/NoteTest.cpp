// A note walked into the lines the course table shows: the title, then a paragraph per field.
#include "catalogue/Note.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

const Text Title = "Informations sur le verbe ALLER";

struct NoteCase {
    std::string name;
    Text note;
    /// The lines after the title.
    std::vector<Text> paragraphLines;
};

class NoteLinesTest : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteLinesTest, GiveTheTitleThenABlankLineBeforeEachParagraphUpToTheFirstEmptyField) {
    std::vector<Text> expected = {Title};
    expected.insert(expected.end(), GetParam().paragraphLines.begin(),
                    GetParam().paragraphLines.end());
    EXPECT_EQ(LinesOfNote(Title, GetParam().note), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteLinesTest,
    testing::Values(
        NoteCase{"LabelOnly", "abandonner:", {"", ""}},
        NoteCase{"LabelWithoutColon", "abandonner", {"", ""}},
        NoteCase{"OneParagraph",
                 "aller:He went to bed around 9 PM.",
                 {"", "He went to bed around 9 PM.", "", ""}},
        NoteCase{"TwoParagraphs",
                 "casser:She broke my heart. (elle m'a brisé le coeur):The engine broke out "
                 "after a few miles.",
                 {"", "She broke my heart. (elle m'a brisé le coeur)", "",
                  "The engine broke out after a few miles.", "", ""}},
        // The label is never shown, even when it differs from the verb's meaning.
        NoteCase{"LabelDiffersFromTheMeaning",
                 "atterrir (viser)trop court:ou viser trop court:de même 'overshoot' signifie "
                 "'viser trop long'",
                 {"", "ou viser trop court", "", "de même 'overshoot' signifie 'viser trop long'",
                  "", ""}},
        NoteCase{"EmptyFieldInTheMiddle", "aller:went::gone", {"", "went", "", ""}},
        NoteCase{"Defaire451ShowsOnlyItsFirstTwoParagraphs",
                 "défaire:unmake:unmade::unmade:",
                 {"", "unmake", "", "unmade", "", ""}},
        NoteCase{"TrailingColonAfterAParagraph", "aller:go:", {"", "go", "", ""}},
        // An empty label ends the note before any paragraph.
        NoteCase{"EmptyLabel", ":He went to bed.", {}}, NoteCase{"AbsentNote", "", {}}),
    testcases::CaseName);

}  // namespace
