// The page shows the main menu before the program has made its other windows: a click on it then,
// followed by a start-up warning, must not reach a window that is not there yet.
#include "shell/Cours.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/BrokenCatalogue.h"
#include "tests/support/program/ProgramRun.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// clang-format off
/// In the first frame that shows a button captioned `caption`, clicks it as the page's own
/// script would, before the program has gone on.
EM_JS(void, ClickInTheFirstFrameShowing, (const char* caption), {
    var wanted = UTF8ToString(caption);
    var look = function() {
        var button = Array.from(document.querySelectorAll("button")).find(function(b) {
            return b.textContent.trim() === wanted && b.getClientRects().length > 0;
        });
        if (button) {
            button.click();
        } else {
            requestAnimationFrame(look);
        }
    };
    requestAnimationFrame(look);
});
// clang-format on

TEST(EarlyInputTest, AClickOnTheMenuBeforeAStartUpWarningGoesNowhere) {
    ModalDriver driver;
    ClickInTheFirstFrameShowing("COURS");
    bool tableShown = true;
    const int result = RunProgramWith(CatalogueWithBrokenRecord5, [&] {
        tableShown = Tableau->Visible();
        ClickOn(Board->Quitter);
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(driver.Messages.size(), 1u) << "the warning, and nothing else";
    EXPECT_EQ(driver.Messages.front().Caption, "Avertissement");
    EXPECT_FALSE(tableShown) << "the click came before the course table was made";
}

}  // namespace
