// The windows on a small screen, 683 × 384 logical pixels (on Qt, 1366 × 768 at scale 2), where the
// course table is taller and the quiz window wider than the screen: each opens on it, centred
// where it fits, its title bar on the screen.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/Desktop.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

class SmallScreenTest : public ProgramFixture {
protected:
    SmallWorkArea smallScreen{683, 384};
};

TEST_F(SmallScreenTest, EveryWindowOpensCentredWhereItFitsAndWithItsTitleBarOnTheScreen) {
    const ScreenRect area = WorkArea();
    ASSERT_EQ(area, (ScreenRect{0, 0, 683, 384})) << "the screen is small";
    ASSERT_LT(area.Height, Tableau->Height()) << "the screen is smaller than the course table";
    // The middle pixel, the one before it when they are even.
    const int centreX = area.Left + (area.Width - 1) / 2;
    const int centreY = area.Top + (area.Height - 1) / 2;

    std::map<std::string, ScreenRect> openedAt;
    const auto opened = [&](const TForm& form) { openedAt[form.Caption()] = WindowRect(form); };
    Board->Show();
    opened(*Board);
    ClickOn(Board->Cours);
    opened(*Tableau);
    ClickOn(Board->Manuel);
    opened(*Information);
    ModalDriver driver;
    driver.Then([&] {
        opened(*ParametresQuizz);
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
    opened(*Interrogation);

    for (const TForm* form : std::initializer_list<const TForm*>{Board, Tableau, Information,
                                                                 ParametresQuizz, Interrogation}) {
        SCOPED_TRACE(form->Caption());
        ASSERT_EQ(openedAt.count(form->Caption()), 1u);
        const ScreenRect at = openedAt[form->Caption()];
        EXPECT_GE(at.Left, area.Left);
        EXPECT_GE(at.Top, area.Top) << "the title bar is above the screen";
        if (at.Width <= area.Width) {
            EXPECT_LE(std::abs(at.Left + at.Width / 2 - centreX), 1);
        } else {
            EXPECT_EQ(at.Left, area.Left);
        }
        if (at.Height <= area.Height) {
            EXPECT_LE(std::abs(at.Top + at.Height / 2 - centreY), 1);
        } else {
            EXPECT_EQ(at.Top, area.Top);
        }
    }
}

}  // namespace
