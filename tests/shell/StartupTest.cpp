// Start-up and the main menu, through the real program: what shows, what warns, what ends it.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/BrokenCatalogue.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ShownLines.h"
#include "tests/support/UserActions.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

/// Runs the program as main() does, calling `whileRunning` once the main menu is up.
int RunProgramWith(const Catalogue& (*readCatalogue)(), const std::function<void()>& whileRunning) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Board != nullptr && Board->Visible() && QApplication::activeModalWidget() == nullptr) {
            poll.stop();
            whileRunning();
        }
    });
    poll.start(5);
    int argc = 1;
    char name[] = "verbes-irreguliers";
    char* argv[] = {name, nullptr};
    return RunProgram(argc, argv, readCatalogue);
}

std::vector<std::string> VisibleWindowTitles() {
    std::vector<std::string> titles;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            titles.push_back(window->windowTitle().toStdString());
        }
    }
    return titles;
}

const Catalogue& UnreadableCatalogue() {
    throw std::runtime_error("catalogue illisible");
}

const std::string MainCaption = std::string("Verbes irréguliers - ") + settings::Publisher;

TEST(StartupTest, OnlyTheMainMenuShowsCentredAndQuitterEndsTheProgram) {
    std::vector<std::string> visible;
    QPoint centre;
    int result = RunProgramWith(ShippedCatalogue, [&] {
        visible = VisibleWindowTitles();
        centre = Board->Widget()->pos() + QPoint(Board->Width() / 2, Board->Height() / 2);
        // Other windows open do not keep the program alive.
        Tableau->Show();
        Information->Show();
        ClickOn(Board->Quitter.Widget());
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(visible, std::vector<std::string>{MainCaption});
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((centre - desktop.center()).manhattanLength(), 2);
    EXPECT_EQ(Board, nullptr) << "the windows live only as long as the program";
}

TEST(StartupTest, AMalformedRecordWarnsBeforeTheMainMenuAndLoadingGoesOn) {
    ModalDriver driver;
    bool mainMenuShownDuringWarning = true;
    driver.Then([&](QWidget* modal) {
        mainMenuShownDuringWarning = Board != nullptr && Board->Visible();
        modal->findChildren<QPushButton*>().front()->click();
    });
    std::string tableauCaption;
    RunProgramWith(CatalogueWithBrokenRecord5, [&] {
        tableauCaption = Tableau->Caption();
        ClickOn(Board->Quitter.Widget());
    });
    EXPECT_FALSE(mainMenuShownDuringWarning);
    EXPECT_EQ(tableauCaption.rfind("Tableau (208 verbes irréguliers)", 0), 0u);
}

TEST(StartupTest, TheWarningSaysWhichRecordAndWhereToReportIt) {
    ModalDriver driver;
    RunProgramWith(CatalogueWithBrokenRecord5, [&] { ClickOn(Board->Quitter.Widget()); });
    ASSERT_EQ(driver.Messages.size(), 1u);
    const SeenMessage& warning = driver.Messages.front();
    EXPECT_EQ(warning.Caption, "Avertissement");
    EXPECT_TRUE(warning.WarningIcon);
    EXPECT_EQ(warning.Buttons, std::vector<std::string>{"OK"});
    const TForm form(100, 100, "");
    EXPECT_EQ(warning.Font, DrawnFont(form.Widget())) << "a box reads like the windows";
    EXPECT_EQ(warning.Text, std::string("Erreur lors du chargement du verbe n° 5\nLe chargement va "
                                        "continuer sans ce verbe\n\nMerci de signaler se problème "
                                        "par courriel à :\n\n\t") +
                                settings::ContactEmail);
}

TEST(StartupTest, AFailureAtStartUpIsShownAndEndsTheProgram) {
    ModalDriver driver;
    const int result = RunProgramWith(UnreadableCatalogue, [] {});
    EXPECT_EQ(result, 1);
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(driver.Messages.front().Caption, "Verbes irréguliers anglais");
    EXPECT_EQ(driver.Messages.front().Text, "catalogue illisible");
}

/// The entries of `menu` as shown, without their shortcut keys' marks and key names.
std::vector<std::string> Entries(std::unique_ptr<QMenu> menu) {
    std::vector<std::string> entries;
    for (const QAction* action : menu->actions()) {
        entries.push_back(
            action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).toStdString());
    }
    return entries;
}

TEST(StartupTest, TheTextsQtMakesItselfAreFrench) {
    std::vector<std::string> countMenu;
    std::vector<std::string> manualMenu;
    RunProgramWith(ShippedCatalogue, [&] {
        countMenu = Entries(std::unique_ptr<QMenu>(
            static_cast<QLineEdit*>(ParametresQuizz->NombreQuestions.Widget())
                ->createStandardContextMenu()));
        ClickOn(Board->Manuel.Widget());
        manualMenu = Entries(std::unique_ptr<QMenu>(
            static_cast<QTextEdit*>(Information->Affichage.Widget())->createStandardContextMenu()));
        ClickOn(Board->Quitter.Widget());
    });
    EXPECT_EQ(countMenu,
              (std::vector<std::string>{"Annuler", "Rétablir", "", "Couper", "Copier", "Coller",
                                        "Supprimer", "", "Tout sélectionner"}));
    EXPECT_EQ(manualMenu, (std::vector<std::string>{"Copier", "", "Tout sélectionner"}))
        << "the read-only box of the manual";
}

TEST(StartupTest, EveryWindowCarriesTheProgramsIconInEachFrameSizeAndNamesItsDesktopEntry) {
    std::vector<int> sides;
    bool sameIconOnTheQuiz = false;
    QSize drawn;
    QSize between;
    RunProgramWith(ShippedCatalogue, [&] {
        const QIcon icon = Board->Widget()->windowIcon();
        for (const QSize& size : icon.availableSizes()) {
            sides.push_back(size.width() == size.height() ? size.width() : -1);
        }
        sameIconOnTheQuiz = Interrogation->Widget()->windowIcon().cacheKey() == icon.cacheKey();
        drawn = icon.pixmap(QSize(32, 32)).size();
        between = icon.pixmap(QSize(20, 20)).size();
        ClickOn(Board->Quitter.Widget());
    });
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 64})) << "the sizes for window frames";
    EXPECT_TRUE(sameIconOnTheQuiz);
    EXPECT_EQ(drawn, QSize(32, 32));
    EXPECT_EQ(between, QSize(20, 20)) << "a size between two is drawn from the larger picture";
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), settings::DesktopId);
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
    EXPECT_EQ(Interrogation->VerbCount, 209) << "the course table loaded the quiz's verbs";
}

TEST_F(MainMenuTest, ButtonsStandWhereTheFormPutsThem) {
    struct Expected {
        const TButton* button;
        const char* caption;
        int left, top, width, height;
    };
    const Expected buttons[] = {{&Board->Cours, "COURS", 16, 12, 89, 73},
                                {&Board->Manuel, "MANUEL", 112, 12, 185, 33},
                                {&Board->Info, "INFO", 112, 52, 185, 33},
                                {&Board->Quizz, "QUIZZ", 304, 12, 89, 73},
                                {&Board->Quitter, "QUITTER", 16, 92, 377, 33}};
    for (const Expected& e : buttons) {
        EXPECT_EQ(e.button->Caption(), e.caption);
        EXPECT_EQ(QRect(e.button->Left(), e.button->Top(), e.button->Width(), e.button->Height()),
                  QRect(e.left, e.top, e.width, e.height))
            << e.caption;
    }
}

TEST_F(MainMenuTest, TabVisitsQuitterCoursQuizzManuelInfo) {
    std::vector<std::string> order;
    QWidget* widget = Board->Quitter.Widget();
    for (int i = 0; i < 6; ++i) {
        order.push_back(static_cast<QPushButton*>(widget)->text().toStdString());
        widget = NextTabStop(widget);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"QUITTER", "COURS", "QUIZZ", "MANUEL", "INFO", "QUITTER"}));
}

TEST_F(MainMenuTest, ManuelAndInfoShowTheirTextsInTheOneInformationWindow) {
    ClickOn(Board->Manuel.Widget());
    EXPECT_TRUE(Information->Visible());
    EXPECT_EQ(ShownLines(Information->Affichage),
              (std::vector<std::string>{
                  "COURS permet d'apprendre les verbes irréguliers anglais",
                  "         un DOUBLE CLICK permet d'obtenir des informations sur certains verbes",
                  "", "QUIZZ permet de tester ses connaissances", "",
                  "        VALIDER permet de prendre en compte une réponse",
                  "        SUIVANT permet d'obtenir un nouveau verbe"}));
    EXPECT_FALSE(Information->Affichage.LineIsBold(0));

    ClickOn(Board->Info.Widget());
    const std::vector<std::string> about = ShownLines(Information->Affichage);
    ASSERT_EQ(about.size(), 11u);
    EXPECT_EQ(about[0], "Tamsel Version 1.4 est un utilitaire entièrement gratuit.");
    EXPECT_EQ(about[2],
              "Il est livré \"tel quel\" et l'auteur ne saurait en rien être tenu responsable "
              "d'une erreur ou d'un dysfonctionnement causé par lui ou lui étant lié.");
    EXPECT_EQ(about[4],
              "Cependant, les avis, les commentaires ou les rapports d'anomalie peuvent être "
              "envoyés par courriel à :");
    EXPECT_EQ(about[6], std::string("      ") + settings::ContactEmail);
    EXPECT_EQ(about[8], "La dernière version de cet utilitaire se trouve sur :");
    EXPECT_EQ(about[10], std::string("      ") + settings::WebAddress);
    for (const int empty : {1, 3, 5, 7, 9}) {
        EXPECT_EQ(about[static_cast<std::size_t>(empty)], "");
    }
    EXPECT_FALSE(Information->Affichage.LineIsBold(0));
}

TEST_F(MainMenuTest, ADoubleClickOnCoursOpensTheCourseTableAndNoNote) {
    Board->Show();
    QWidget* cours = Board->Cours.Widget();
    const QPoint onCours = cours->mapToGlobal(cours->rect().center());
    DoubleClickOnScreen(onCours, cours, Tableau->Widget());
    EXPECT_TRUE(Tableau->Visible());
    auto* view = static_cast<QTableView*>(Tableau->DisplayStringGrid.Widget());
    ASSERT_TRUE(view->indexAt(view->viewport()->mapFromGlobal(onCours)).isValid())
        << "the second click lands on a row of the table";
    EXPECT_FALSE(Information->Visible());
}

TEST_F(MainMenuTest, CoursShowsTheCourseTable) {
    ClickOn(Board->Cours.Widget());
    EXPECT_TRUE(Tableau->Visible());
    ClickOn(Tableau->Fermer.Widget());
    EXPECT_FALSE(Tableau->Visible());
}

}  // namespace
