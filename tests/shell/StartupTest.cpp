// Start-up and the main menu, through the real program: what shows, what warns, what ends it.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ShownLines.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/BrokenCatalogue.h"
#include "tests/support/program/ProgramFixture.h"
#include "tests/support/program/ProgramRun.h"
#include "vcl/Form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stands in for a catalogue source that never returns a catalogue: the exception it throws takes
// the program down its start-up failure path, and its text is what the last start-up test expects
// to see shown.
const Catalogue& UnreadableCatalogue() {
    throw std::runtime_error("catalogue illisible");
}

// Shared by the first start-up test and WindowsAreCreatedOnceAndHidden, so both check the same
// main menu caption.
const std::string MainCaption = std::string("Verbes irréguliers - ") + settings::Publisher;

TEST(StartupTest, OnlyTheMainMenuShowsCentredAndQuitterEndsTheProgram) {
    std::vector<std::string> visible;
    ScreenRect board;
    // The lambda acts inside the running program, and its captures are checked only after
    // RunProgramWith returns the exit code.
    int result = RunProgramWith(ShippedCatalogue, [&] {
        // Read before the lambda shows anything else, so only what start-up itself showed is
        // counted.
        visible = ShownWindowCaptions();
        board = WindowRect(*Board);
        // Other windows open do not keep the program alive.
        Tableau->Show();
        // Left open on purpose: QUITTER must still end the program with these two windows visible.
        Information->Show();
        ClickOn(Board->Quitter);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(visible, std::vector<std::string>{MainCaption});
    const ScreenRect desktop = WorkArea();
    // Adds the horizontal and vertical distances between the two centres and allows 2 pixels for
    // integer halving. For example, Left 100 and Width 413 give a centre of 100 + 206 = 306.
    EXPECT_LE(std::abs(board.Left + board.Width / 2 - (desktop.Left + desktop.Width / 2)) +
                  std::abs(board.Top + board.Height / 2 - (desktop.Top + desktop.Height / 2)),
              2)
        << "the main menu is centred on the work area";
    // Once the program has ended, the global window pointers are null again.
    EXPECT_EQ(Board, nullptr) << "the windows live only as long as the program";
}

TEST(StartupTest, AMalformedRecordWarnsBeforeTheMainMenuAndLoadingGoesOn) {
    ModalDriver driver;
    // Starts true so that, if the warning's action never runs, the EXPECT_FALSE below fails.
    bool mainMenuShownDuringWarning = true;
    // Runs while the warning is modal and records whether the main menu already exists and is
    // visible.
    driver.Then([&] { mainMenuShownDuringWarning = Board != nullptr && Board->Visible(); });
    std::string tableauCaption;
    RunProgramWith(CatalogueWithBrokenRecord5, [&] {
        tableauCaption = Tableau->Caption();
        ClickOn(Board->Quitter);
    });
    EXPECT_FALSE(mainMenuShownDuringWarning);
    // rfind with position 0 is a starts-with test. The count is 208, one below the 209 loaded from
    // the shipped catalogue, because record 5 is skipped and loading goes on.
    EXPECT_EQ(tableauCaption.rfind("Tableau (208 verbes irréguliers)", 0), 0u);
}

TEST(StartupTest, TheWarningSaysWhichRecordAndWhereToReportIt) {
    ModalDriver driver;
    RunProgramWith(CatalogueWithBrokenRecord5, [&] { ClickOn(Board->Quitter); });
    // ASSERT stops the test here, so front() is never called on an empty list.
    ASSERT_EQ(driver.Messages.size(), 1u);
    const SeenMessage& warning = driver.Messages.front();
    EXPECT_EQ(warning.Caption, "Avertissement");
    EXPECT_EQ(warning.Icon, MessageIcon::Warning);
    EXPECT_EQ(warning.Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(warning.Text, std::string("Erreur lors du chargement du verbe n° 5\nLe chargement va "
                                        "continuer sans ce verbe\n\nMerci de signaler se problème "
                                        "par courriel à :\n\n\t") +
                                settings::ContactEmail);
}

TEST(StartupTest, AMessageBoxReadsLikeTheWindows) {
    ModalDriver driver;
    RunProgramWith(CatalogueWithBrokenRecord5, [&] { ClickOn(Board->Quitter); });
    ASSERT_EQ(driver.Messages.size(), 1u);
    // A bare form with no caption gives the font that any window draws with, and the message box
    // must use the same one.
    const TForm form(100, 100, "");
    EXPECT_EQ(driver.Messages.front().Font, DrawnFont(form));
}

TEST(StartupTest, AFailureAtStartUpIsShownAndEndsTheProgram) {
    ModalDriver driver;
    // Nothing runs after start-up. The thrown text becomes the message, and the program ends with
    // 1 instead of 0.
    const int result = RunProgramWith(UnreadableCatalogue, [] {});
    EXPECT_EQ(result, 1);
    ASSERT_EQ(driver.Messages.size(), 1u);
    // This caption differs from the main menu's caption, because no window exists yet.
    EXPECT_EQ(driver.Messages.front().Caption, "Verbes irréguliers anglais");
    EXPECT_EQ(driver.Messages.front().Text, "catalogue illisible");
    EXPECT_EQ(driver.Messages.front().Icon, MessageIcon::Error);
}

class MainMenuTest : public ProgramFixture {};

TEST_F(MainMenuTest, WindowsAreCreatedOnceAndHidden) {
    EXPECT_EQ(Board->Caption(), MainCaption);
    EXPECT_EQ(Board->Width(), 413);
    EXPECT_EQ(Board->Height(), 166);
    for (const TForm* form : std::initializer_list<const TForm*>{Interrogation, Tableau,
                                                                 Information, ParametresQuizz}) {
        EXPECT_FALSE(form->Visible()) << form->Caption();
    }
    // 209 here against 208 in the broken-catalogue test: this fixture loads the whole catalogue.
    EXPECT_EQ(Interrogation->VerbCount, 209) << "the course table loaded the quiz's verbs";
}

TEST_F(MainMenuTest, ButtonsShowTheirCaptions) {
    EXPECT_EQ(Board->Cours.Caption(), "COURS");
    EXPECT_EQ(Board->Manuel.Caption(), "MANUEL");
    EXPECT_EQ(Board->Info.Caption(), "INFO");
    EXPECT_EQ(Board->Quizz.Caption(), "QUIZZ");
    EXPECT_EQ(Board->Quitter.Caption(), "QUITTER");
}

TEST_F(MainMenuTest, TabVisitsQuitterCoursQuizzManuelInfo) {
    Board->Show();
    const TButton* buttons[] = {&Board->Cours, &Board->Manuel, &Board->Info, &Board->Quizz,
                                &Board->Quitter};
    std::vector<std::string> order;
    // Six readings with five Tab presses, since focus is read before each press. The sixth reading
    // proves the cycle wraps back to QUITTER, where the focus starts.
    for (int i = 0; i < 6; ++i) {
        const NativeWindow focused = FocusedWindow(*Board);
        for (const TButton* button : buttons) {
            // If the focus is on none of the buttons, the reading adds nothing, so order comes out
            // short and the comparison fails.
            if (button->Widget() == focused) {
                order.push_back(button->Caption());
            }
        }
        Press(*Board, Key::Tab);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"QUITTER", "COURS", "QUIZZ", "MANUEL", "INFO", "QUITTER"}));
}

TEST_F(MainMenuTest, ManuelAndInfoShowTheirTextsInTheOneInformationWindow) {
    ClickOn(Board->Manuel);
    EXPECT_TRUE(Information->Visible());
    EXPECT_EQ(ShownLines(Information->Affichage), TBoard::ManualText().Lines());
    EXPECT_FALSE(Information->Affichage.LineIsBold(0));

    ClickOn(Board->Info);
    const std::vector<std::string> about = ShownLines(Information->Affichage);
    // Texts sit at even indices and blank lines at odd ones; the loop below checks the blanks.
    ASSERT_EQ(about.size(), 11u);
    EXPECT_EQ(about[0], "Tamsel Version 1.4 est un utilitaire entièrement gratuit.");
    EXPECT_EQ(about[2],
              "Il est livré \"tel quel\" et l'auteur ne saurait en rien être tenu responsable "
              "d'une erreur ou d'un dysfonctionnement causé par lui ou lui étant lié.");
    EXPECT_EQ(about[4],
              "Cependant, les avis, les commentaires ou les rapports d'anomalie peuvent être "
              "envoyés par courriel à :");
    // The address lines are indented by six spaces.
    EXPECT_EQ(about[6], std::string("      ") + settings::ContactEmail);
    EXPECT_EQ(about[8], "La dernière version de cet utilitaire se trouve sur :");
    EXPECT_EQ(about[10], std::string("      ") + settings::WebAddress);
    for (const int empty : {1, 3, 5, 7, 9}) {
        EXPECT_EQ(about[static_cast<std::size_t>(empty)], "");
    }
    // INFO replaces the manual's text in the same window, and its first line is still not bold.
    EXPECT_FALSE(Information->Affichage.LineIsBold(0));
}

TEST_F(MainMenuTest, ADoubleClickOnCoursOpensTheCourseTableAndNoNote) {
    Board->Show();
    // The selection starts on row 1, so a higher row afterwards shows that the second click
    // reached the table.
    ASSERT_EQ(Tableau->DisplayStringGrid.Row(), 1);
    DoubleClickThrough(Board->Cours, *Tableau);
    EXPECT_TRUE(Tableau->Visible());
    ASSERT_GT(Tableau->DisplayStringGrid.Row(), 1)
        << "the second click lands on a row of the table, which it selects";
    // The click that lands in the table must not also open an information note.
    EXPECT_FALSE(Information->Visible());
}

TEST_F(MainMenuTest, CoursShowsTheCourseTable) {
    ClickOn(Board->Cours);
    EXPECT_TRUE(Tableau->Visible());
    // FERMER hides the course table; the Tableau object stays in place.
    ClickOn(Tableau->Fermer);
    EXPECT_FALSE(Tableau->Visible());
}

}  // namespace
