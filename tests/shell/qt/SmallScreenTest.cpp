// The windows on a small screen, 1366 × 768 at scale 2 (683 × 384 logical pixels), where the
// course table is taller and the quiz window wider than the screen: each opens on it, centred
// where it fits, its title bar on the screen.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// The test needs no fixture of its own; it uses ProgramFixture's program as it stands.
class SmallScreenTest : public ProgramFixture {};

TEST_F(SmallScreenTest, EveryWindowOpensCentredWhereItFitsAndWithItsTitleBarOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // This is a precondition: if the screen were tall enough, the "taller than the screen" branch
    // below would go untested.
    ASSERT_LT(area.height(), Tableau->Height()) << "the screen is smaller than the course table";

    std::map<std::string, QPoint> openedAt;
    // Positions are keyed by caption. A repeated caption would overwrite the earlier one, so the
    // check for a count of one below only proves that each caption was recorded.
    const auto opened = [&](const TForm& form) { openedAt[form.Caption()] = form.Widget()->pos(); };
    Board->Show();
    opened(*Board);
    ClickOn(Board->Cours);
    opened(*Tableau);
    ClickOn(Board->Manuel);
    opened(*Information);
    ModalDriver driver;
    // The driver's step must be queued before Quizz is clicked. It runs while the modal parameters
    // dialog is open, records where it opened and confirms it, and then the quiz window opens.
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
        const QPoint at = openedAt[form->Caption()];
        EXPECT_GE(at.x(), area.left());
        EXPECT_GE(at.y(), area.top()) << "the title bar is above the screen";
        // A window that fits must be centred to within a pixel, because of integer halving. For
        // example, on a 683-wide area starting at 0, the centre x is 341, and a 400-wide window at
        // x 141 gives 141 + 200 = 341.
        if (form->Width() <= area.width()) {
            EXPECT_LE(std::abs(at.x() + form->Width() / 2 - area.center().x()), 1);
        } else {
            EXPECT_EQ(at.x(), area.left());
        }
        if (form->Height() <= area.height()) {
            EXPECT_LE(std::abs(at.y() + form->Height() / 2 - area.center().y()), 1);
        } else {
            // A window taller than the screen sits at the top, so its title bar stays reachable.
            EXPECT_EQ(at.y(), area.top());
        }
    }
}

}  // namespace
