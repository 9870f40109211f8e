// The windows under a platform theme's own font, which Qt hands the application once it has
// started.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

namespace {

class DesktopThemeTest : public ProgramFixture {
protected:
    void TearDown() override {
        QApplication::setFont(programFont);
        ProgramFixture::TearDown();
    }

    const QFont programFont = QApplication::font();
};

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
