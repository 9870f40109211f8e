// The course table, through the real window: rows, sizes, wheel, notes on double-click.
#include "shell/Cours.h"

#include "catalogue/Fields.h"
#include "quiz/Quizz.h"
#include "shell/Info.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

QTableWidget* GridView() {
    return static_cast<QTableWidget*>(Tableau->DisplayStringGrid.Widget());
}

void Wheel(int notches) {
    QWidget* viewport = GridView()->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

void DoubleClickRow(int row) {
    Tableau->DisplayStringGrid.SetRow(row);
    QTableWidget* view = GridView();
    const QRect cell = view->visualRect(view->model()->index(row - 1, 1));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

std::vector<std::string> ShownLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Information->Affichage.LineCount(); ++i) {
        lines.push_back(Information->Affichage.Line(i));
    }
    return lines;
}

class CoursTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Tableau->Show();
    }
};

TEST_F(CoursTest, HoldsTheWholeCatalogueUnderItsTitles) {
    const TStringGrid& grid = Tableau->DisplayStringGrid;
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
    const int widths[] = {150, 80, 70, 70, 70, 70, 40};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(Tableau->DisplayStringGrid.ColWidth(c), widths[c]);
    }
    EXPECT_EQ(Tableau->DisplayStringGrid.Width(), 580);
    EXPECT_EQ(Tableau->Fermer.Width(), 580);
    EXPECT_EQ(Tableau->Width(), 605);
    EXPECT_EQ(Tableau->Height(), 525);
    EXPECT_GE(Tableau->DisplayStringGrid.VisibleRowCount(), 24);
}

TEST_F(CoursTest, TheWheelScrollsOneRowPerNotchAndStopsAtBothEnds) {
    TStringGrid& grid = Tableau->DisplayStringGrid;
    EXPECT_EQ(grid.TopRow(), 1);
    Wheel(1);  // up, already at the top
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.Row(), 1);
    Wheel(-1);
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_EQ(grid.Row(), 2);
    Wheel(-3);
    EXPECT_EQ(grid.TopRow(), 5);
    Wheel(2);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.Row(), 3);

    grid.SetTopRow(210 - 24);
    grid.SetRow(209);
    Wheel(-1);
    EXPECT_EQ(grid.TopRow(), 210 - 24);
    EXPECT_EQ(grid.Row(), 209);
}

struct NoteCase {
    std::string name;
    int row;
    std::vector<std::string> lines;
};

/// Test listings name a case by its name, not its bytes.
void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name;
}

class NoteTest : public CoursTest, public testing::WithParamInterface<NoteCase> {};

TEST_P(NoteTest, ADoubleClickShowsTheRowsNoteUnderABoldTitle) {
    DoubleClickRow(GetParam().row);
    EXPECT_EQ(Tableau->DisplayStringGrid.Row(), GetParam().row);
    EXPECT_TRUE(Information->Visible());
    EXPECT_EQ(ShownLines(), GetParam().lines);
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
    [](const testing::TestParamInfo<NoteCase>& info) { return info.param.name; });

TEST_F(CoursTest, TheTitleRaisesOnlyTheLettersAToZ) {
    DoubleClickRow(2);
    EXPECT_EQ(ShownLines().front(),
              "Informations sur le verbe \xc3\xa2"
              "BIMER");
    DoubleClickRow(81);
    EXPECT_EQ(ShownLines().front(), "Informations sur le verbe \xc3\xaaTRE");
}

TEST_F(CoursTest, TheTableTakesNoTyping) {
    QTableWidget* view = GridView();
    DoubleClickRow(3);
    EXPECT_EQ(view->viewport()->findChild<QWidget*>(), nullptr) << "an editor opened";
    view->setFocus();
    QTest::keyClicks(view, "xyz");
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClicks(view, "xyz");
    EXPECT_EQ(Tableau->DisplayStringGrid.Cell(1, 3), "go");
    EXPECT_EQ(view->viewport()->findChild<QWidget*>(), nullptr) << "an editor opened";
}

/// The shipped catalogue with record 5 left out at load time.
const Catalogue& CatalogueWithoutRecord5() {
    static const Catalogue catalogue = [] {
        std::string source;
        for (const auto& [number, text] : ShippedCatalogue().Entries()) {
            source += std::to_string(number) + "\t" + (number == 5 ? "broken" : text) + "\n";
        }
        return Catalogue::FromSource(source);
    }();
    return catalogue;
}

class SkippedRecordTest : public ProgramFixture {
protected:
    void SetUp() override {
        ModalDriver driver;  // dismisses the loading warning
        StartProgram(CatalogueWithoutRecord5());
        warnings = driver.Messages.size();
        Tableau->Show();
    }
    std::size_t warnings = 0;
};

TEST_F(SkippedRecordTest, EachRowShowsItsOwnVerbsNote) {
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(Tableau->DisplayStringGrid.RowCount(), 209);
    EXPECT_EQ(Interrogation->VerbCount, 208);
    // Row 5 now holds record 6; its note is entry 406, not 405.
    EXPECT_EQ(Tableau->DisplayStringGrid.Cell(0, 5), SplitFields(CatalogueText(6), 1)[0]);
    const TStringList lines = Tableau->NoteLines(5);
    ASSERT_GE(lines.Count(), 3);
    EXPECT_EQ(lines[2], SplitFields(CatalogueText(406), 2)[1]);
    EXPECT_EQ(Tableau->NoteLines(4)[2], SplitFields(CatalogueText(404), 2)[1]);
    DoubleClickRow(208);
    EXPECT_EQ(ShownLines()[2], SplitFields(CatalogueText(609), 2)[1]);
}

}  // namespace
