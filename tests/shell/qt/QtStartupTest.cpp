// Start-up as Qt sees it: the texts Qt makes itself in French, and the program's icon and desktop
// entry as Qt hands them to the desktop.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramRun.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The entries of `menu` as shown, without their shortcut keys' marks and key names.
std::vector<std::string> Entries(std::unique_ptr<QMenu> menu) {
    // Each action's text drops its '&' mnemonic marks and keeps only what comes before the first
    // tab, where Qt puts the shortcut's key names: "&Copier\tCtrl+C" becomes "Copier". A separator
    // has no text, so it comes out as "".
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
        // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr
        // deletes it once Entries has read it. The static_cast relies on the count box's widget
        // being a QLineEdit.
        countMenu = Entries(std::unique_ptr<QMenu>(
            static_cast<QLineEdit*>(ParametresQuizz->NombreQuestions.Widget())
                ->createStandardContextMenu()));
        // The manual's box is read only after Manuel has been clicked; Quitter then ends the run
        // so that the checks below see the collected menus.
        ClickOn(Board->Manuel);
        manualMenu = Entries(std::unique_ptr<QMenu>(
            static_cast<QTextEdit*>(Information->Affichage.Widget())->createStandardContextMenu()));
        ClickOn(Board->Quitter);
    });
    // Each empty string is a separator between groups of entries.
    EXPECT_EQ(countMenu,
              (std::vector<std::string>{"Annuler", "Rétablir", "", "Couper", "Copier", "Coller",
                                        "Supprimer", "", "Tout sélectionner"}));
    EXPECT_EQ(manualMenu, (std::vector<std::string>{"Copier", "", "Tout sélectionner"}))
        << "the read-only box of the manual";
}

// The icon is read from the board's window; the quiz window must share the same icon, which shows
// as an equal cacheKey.
TEST(StartupTest, EveryWindowCarriesTheProgramsIconInEachFrameSizeAndNamesItsDesktopEntry) {
    std::vector<int> sides;
    bool sameIconOnTheQuiz = false;
    QSize drawn;
    QSize between;
    RunProgramWith(ShippedCatalogue, [&] {
        const QIcon icon = Board->Widget()->windowIcon();
        for (const QSize& size : icon.availableSizes()) {
            // A square size is recorded by its side, and any other size as -1, so a non-square
            // frame size makes the comparison below fail.
            sides.push_back(size.width() == size.height() ? size.width() : -1);
        }
        sameIconOnTheQuiz = Interrogation->Widget()->windowIcon().cacheKey() == icon.cacheKey();
        drawn = icon.pixmap(QSize(32, 32)).size();
        // 20×20 is not one of the four sizes, so the icon has to draw it at the requested size,
        // from the larger 32 picture, rather than hand back the 16 one.
        between = icon.pixmap(QSize(20, 20)).size();
        ClickOn(Board->Quitter);
    });
    // availableSizes gives no order that the test relies on, so the sides are sorted before they
    // are compared.
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 64})) << "the sizes for window frames";
    EXPECT_TRUE(sameIconOnTheQuiz);
    EXPECT_EQ(drawn, QSize(32, 32));
    EXPECT_EQ(between, QSize(20, 20)) << "a size between two is drawn from the larger picture";
    // The desktop entry name is still set on the application after the run has ended.
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), settings::DesktopId);
}

}  // namespace
