// The windows under the desktop's theme: a dark palette switched on while the program runs, a
// platform theme's own font.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

/// A dark theme whose roles all differ, so that a colour taken from the wrong role shows.
QPalette DarkPalette() {
    QPalette dark(QColor(45, 45, 48));
    dark.setColor(QPalette::Button, QColor(60, 63, 65));
    dark.setColor(QPalette::ButtonText, QColor(230, 231, 232));
    dark.setColor(QPalette::WindowText, QColor(238, 239, 240));
    dark.setColor(QPalette::Base, QColor(30, 31, 32));
    dark.setColor(QPalette::Text, QColor(241, 242, 243));
    dark.setColor(QPalette::ToolTipBase, QColor(70, 68, 40));
    dark.setColor(QPalette::ToolTipText, QColor(250, 249, 220));
    return dark;
}

/// A high-contrast theme: white on black, the selection black on cyan.
QPalette HighContrastPalette() {
    QPalette contrast(Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::white, Qt::white,
                      Qt::black, Qt::black);
    contrast.setColor(QPalette::Highlight, QColor(26, 235, 255));
    contrast.setColor(QPalette::HighlightedText, Qt::black);
    contrast.setColor(QPalette::Button, Qt::black);
    contrast.setColor(QPalette::ButtonText, Qt::white);
    return contrast;
}

/// The colour drawn at `at` in `widget`.
QColor DrawnAt(QWidget* widget, const QPoint& at) {
    return widget->grab().toImage().pixelColor(at);
}

class DesktopThemeTest : public ProgramFixture {
protected:
    void TearDown() override {
        QApplication::setPalette(lightPalette);
        QApplication::setFont(programFont);
        ProgramFixture::TearDown();
    }

    const QPalette lightPalette = QApplication::palette();
    const QFont programFont = QApplication::font();
};

TEST_F(DesktopThemeTest, ADarkPaletteSwitchedOnWhileRunningRepaintsEveryWindow) {
    TStringList note;
    note.Add("Informations sur le verbe ALLER");
    Information->ShowInformation(note, true);
    Interrogation->Show();
    Tableau->Show();
    Board->Show();
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    // Windows hear of the new palette from the event loop.
    QApplication::processEvents();

    for (const TForm* form : std::initializer_list<const TForm*>{Board, Interrogation, Tableau,
                                                                 Information, ParametresQuizz}) {
        EXPECT_EQ(DrawnAt(form->Widget(), QPoint(2, 2)), dark.color(QPalette::Button))
            << "the button face behind " << form->Caption();
    }
    for (const TControl* label : {static_cast<const TControl*>(&Interrogation->ScoreDisplay),
                                  static_cast<const TControl*>(&Interrogation->Status),
                                  static_cast<const TControl*>(&ParametresQuizz->Questions)}) {
        const QWidget* widget = label->Widget();
        EXPECT_EQ(widget->palette().color(widget->foregroundRole()),
                  dark.color(QPalette::WindowText));
    }

    auto* box = static_cast<QTextEdit*>(Information->Affichage.Widget());
    EXPECT_EQ(DrawnAt(box->viewport(), QPoint(box->viewport()->width() - 2, 2)),
              dark.color(QPalette::ToolTipBase));
    EXPECT_EQ(box->palette().color(QPalette::Text), dark.color(QPalette::ToolTipText));

    // The French meaning's cell is a fixed one, in the button face colour.
    auto* question = static_cast<QTableView*>(Interrogation->QuizzStringGrid.Widget());
    const QRect meaning = question->visualRect(question->model()->index(0, 0));
    EXPECT_EQ(DrawnAt(question->viewport(), meaning.center()), dark.color(QPalette::Button));
}

/// A platform theme sets the application's font once the program has started.
TEST_F(DesktopThemeTest, UnderAThemesOwnFontMessageBoxesKeepTheWindowsFont) {
    QFont themeFont(QStringLiteral("DejaVu Serif"));
    themeFont.setPixelSize(17);
    QApplication::setFont(themeFont);
    ModalDriver driver;
    driver.Then([] {
        ParametresQuizz->NombreQuestions.SetText("vingt");
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
    driver.Then([] {
        ParametresQuizz->NombreQuestions.SetText("0");
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
    ClickOn(Interrogation->Suivant);

    ASSERT_EQ(driver.Messages.size(), 2u) << "the refused count, then the end of the quiz";
    for (const SeenMessage& message : driver.Messages) {
        EXPECT_EQ(message.Font, DrawnFont(*Board)) << message.Text;
    }
}

struct MarkThemeCase {
    std::string name;
    std::function<QPalette()> palette;
    bool switchedWhileMarked = false;  ///< the theme comes once the marks show
};

using testcases::PrintTo;

/// A luminance from 0 to 1 that leaves the hue out, as a learner who tells no colours sees it.
double Grey(const QColor& colour) {
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}

/// The mean grey of a cell's area inside its grid lines.
double MeanGrey(const QImage& image, const QRect& cell) {
    double sum = 0;
    int count = 0;
    for (int y = cell.top(); y < cell.bottom(); ++y) {
        for (int x = cell.left(); x < cell.right(); ++x) {
            sum += Grey(image.pixelColor(x, y));
            ++count;
        }
    }
    return sum / count;
}

class MarkThemeTest : public DesktopThemeTest, public testing::WithParamInterface<MarkThemeCase> {};

TEST_P(MarkThemeTest, AWrongColumnAndItsRightFormStandOutInGrey) {
    if (!GetParam().switchedWhileMarked) {
        QApplication::setPalette(GetParam().palette());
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
        QApplication::setPalette(GetParam().palette());
    }
    QApplication::processEvents();

    for (const TStringGrid* grid : {&quiz.QuizzStringGrid, &quiz.StringGridAnswer}) {
        auto* view = static_cast<QTableView*>(grid->Widget());
        const QImage drawn = view->viewport()->grab().toImage();
        const auto cellRect = [view](int col) {
            // Less the grid lines at the right and bottom edges.
            return view->visualRect(view->model()->index(0, col)).adjusted(0, 0, -1, -1);
        };
        const QRect right = cellRect(1);  // "go", typed right
        const QRect wrong = cellRect(2);  // "Went", where "went" is right
        SCOPED_TRACE(grid == &quiz.QuizzStringGrid ? "question row" : "answer row");
        // A whole cell reads darker or lighter than its neighbour.
        EXPECT_GT(std::abs(MeanGrey(drawn, wrong) - MeanGrey(drawn, right)), 0.2);
        // And its bars show, colours aside: against the cell beside it and against its inside.
        const int middle = wrong.center().x();
        const double bar = Grey(drawn.pixelColor(middle, wrong.top()));
        EXPECT_GT(std::abs(bar - Grey(drawn.pixelColor(right.center().x(), right.top()))), 0.3);
        EXPECT_GT(std::abs(bar - Grey(drawn.pixelColor(wrong.right() - 2, wrong.center().y()))),
                  0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Themes, MarkThemeTest,
    testing::Values(MarkThemeCase{"Light", [] { return QApplication::palette(); }},
                    MarkThemeCase{"Dark", DarkPalette},
                    MarkThemeCase{"HighContrast", HighContrastPalette},
                    MarkThemeCase{"DarkSwitchedOnWhileMarked", DarkPalette, true}),
    testcases::CaseName);

}  // namespace
