// The windows under the desktop's theme: a dark palette switched on while the program runs, a
// platform theme's own font.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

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

}  // namespace
