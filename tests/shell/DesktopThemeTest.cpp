// The windows under the desktop's theme: a dark one switched on while the program runs, and the
// marks of a wrong answer under each theme.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/Desktop.h"
#include "tests/support/DrawnText.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

/// A dark theme whose colours all differ, so that a colour taken from the wrong one shows; its
/// texts' colours lie far enough apart to tell them under the smoothing of their strokes.
DesktopColours DarkColours() {
    return {.Face = {60, 63, 65},
            .FaceText = {238, 239, 240},
            .Box = {30, 31, 32},
            .BoxText = {200, 224, 248},
            .Selection = {48, 92, 140},
            .SelectionText = {255, 236, 200},
            .Info = {70, 68, 40},
            .InfoText = {250, 249, 170}};
}

/// A high-contrast theme: white on black, the selection black on cyan.
DesktopColours HighContrastColours() {
    const Colour black{0, 0, 0};
    const Colour white{255, 255, 255};
    return {.Face = black,
            .FaceText = white,
            .Box = black,
            .BoxText = white,
            .Selection = {26, 235, 255},
            .SelectionText = black,
            .Info = black,
            .InfoText = white};
}

/// Whether a text drawn in `expected` reads as drawn in it: a thin stroke's smoothed pixels may
/// fall a little short of its colour.
testing::AssertionResult InkReadsAs(const Colour& ink, const Colour& expected) {
    constexpr int Smoothing = 8;
    if (std::abs(ink.Red - expected.Red) <= Smoothing &&
        std::abs(ink.Green - expected.Green) <= Smoothing &&
        std::abs(ink.Blue - expected.Blue) <= Smoothing) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the text is drawn in " << ink << ", not " << expected;
}

class DesktopThemeTest : public ProgramFixture {
protected:
    void TearDown() override {
        RestoreDesktopColours();
        ProcessEvents();
        ProgramFixture::TearDown();
    }
};

TEST_F(DesktopThemeTest, ADarkPaletteSwitchedOnWhileRunningRepaintsEveryWindow) {
    const DesktopColours dark = DarkColours();
    // The quiz's settings show only while they are asked, under the theme already switched on.
    Colour settingsFace;
    ModalDriver driver;
    driver.Then([&] {
        settingsFace = ColourAt(PictureOf(*ParametresQuizz), 2, 2);
        ClickOn(ParametresQuizz->Confirmer);
    });
    TStringList note;
    note.Add("Informations sur le verbe ALLER");
    Information->ShowInformation(note, true);
    Interrogation->Show();
    Tableau->Show();
    Board->Show();
    SetDesktopColours(dark);
    // Windows hear of the new colours from the event loop.
    ProcessEvents();

    for (const TForm* form :
         std::initializer_list<const TForm*>{Board, Interrogation, Tableau, Information}) {
        EXPECT_EQ(ColourAt(PictureOf(*form), 2, 2), dark.Face)
            << "the button face behind " << form->Caption();
    }
    for (const TControl* label : {static_cast<const TControl*>(&Interrogation->ScoreDisplay),
                                  static_cast<const TControl*>(&Interrogation->Status),
                                  static_cast<const TControl*>(&ParametresQuizz->Questions)}) {
        EXPECT_TRUE(InkReadsAs(InkColour(PictureOf(*label), dark.Face), dark.FaceText));
    }

    const ControlPicture box = PictureOf(Information->Affichage);
    // At the right of the first line, where its text does not reach.
    EXPECT_EQ(ColourAt(box, box.Width - 6, 6), dark.Info);
    EXPECT_TRUE(InkReadsAs(InkColour(box, dark.Info), dark.InfoText));

    // The French meaning's cell is a fixed one, in the button face colour.
    const ControlPicture meaning = PictureOfCell(Interrogation->QuizzStringGrid, 0, 1);
    EXPECT_EQ(ColourAt(meaning, meaning.Width / 2, meaning.Height / 2), dark.Face);

    ClickOn(Board->Quizz);
    EXPECT_EQ(settingsFace, dark.Face) << "the button face behind " << ParametresQuizz->Caption();
}

struct MarkThemeCase {
    std::string name;
    std::function<DesktopColours()> colours;
    bool switchedWhileMarked = false;  ///< the theme comes once the marks show
};

using testcases::PrintTo;

/// A luminance from 0 to 1 that leaves the hue out, as a learner who tells no colours sees it.
double Grey(const Colour& colour) {
    return (0.2126 * colour.Red + 0.7152 * colour.Green + 0.0722 * colour.Blue) / 255;
}

double MeanGrey(const ControlPicture& picture) {
    double sum = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            sum += Grey(ColourAt(picture, x, y));
        }
    }
    return sum / (picture.Width * picture.Height);
}

class MarkThemeTest : public DesktopThemeTest, public testing::WithParamInterface<MarkThemeCase> {};

TEST_P(MarkThemeTest, AWrongColumnAndItsRightFormStandOutInGrey) {
    if (!GetParam().switchedWhileMarked) {
        SetDesktopColours(GetParam().colours());
    }
    ModalDriver driver;
    driver.Then([] {
        ClickOn(ParametresQuizz->TroisiemeNiveau);
        ParametresQuizz->NombreQuestions.SetText("1");
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
    TInterrogation& quiz = *Interrogation;
    quiz.Available.fill(0);
    quiz.Available[3] = 1;  // aller: go, went, gone
    ClickOn(quiz.Suivant);
    ASSERT_EQ(quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)][1], "go");
    TypeIntoCell(quiz.QuizzStringGrid, 1, 1, "go");
    TypeIntoCell(quiz.QuizzStringGrid, 2, 1, "Went");
    TypeIntoCell(quiz.QuizzStringGrid, 4, 1, "gone");
    ClickOn(quiz.Valider);
    if (GetParam().switchedWhileMarked) {
        SetDesktopColours(GetParam().colours());
    }
    ProcessEvents();

    // The answer row is under the question's title row; the right answer's row has no titles.
    for (const auto& [grid, row] :
         {std::pair<const TStringGrid*, int>{&quiz.QuizzStringGrid, 1},
          std::pair<const TStringGrid*, int>{&quiz.StringGridAnswer, 0}}) {
        const ControlPicture right = PictureOfCell(*grid, 1, row);  // "go", typed right
        const ControlPicture wrong = PictureOfCell(*grid, 2, row);  // "Went", where "went" is right
        SCOPED_TRACE(grid == &quiz.QuizzStringGrid ? "question row" : "answer row");
        // A whole cell reads darker or lighter than its neighbour.
        EXPECT_GT(std::abs(MeanGrey(wrong) - MeanGrey(right)), 0.2);
        // And its bars show, colours aside: against the cell beside it and against its inside.
        const double bar = Grey(ColourAt(wrong, wrong.Width / 2, 0));
        EXPECT_GT(std::abs(bar - Grey(ColourAt(right, right.Width / 2, 0))), 0.3);
        EXPECT_GT(std::abs(bar - Grey(ColourAt(wrong, wrong.Width - 3, wrong.Height / 2))), 0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Themes, MarkThemeTest,
    testing::Values(MarkThemeCase{"Light", DesktopColoursNow}, MarkThemeCase{"Dark", DarkColours},
                    MarkThemeCase{"HighContrast", HighContrastColours},
                    MarkThemeCase{"DarkSwitchedOnWhileMarked", DarkColours, true}),
    testcases::CaseName);

}  // namespace
