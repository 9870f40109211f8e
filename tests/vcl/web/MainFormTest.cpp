// The page draws only while the program waits: the main form is drawn as soon as it is named, so
// that a learner sees the main menu while the program makes its other windows.
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Form.h"

#include <emscripten.h>
#include <gtest/gtest.h>

namespace {

// clang-format off
/// From now on, whether the page has drawn a frame with a button captioned `caption` laid out.
EM_JS(void, WatchFramesFor, (const char* caption), {
    var wanted = UTF8ToString(caption);
    Module.drawnWithButton = false;
    var look = function() {
        Module.drawnWithButton = Array.from(document.querySelectorAll("button")).some(function(b) {
            return b.textContent.trim() === wanted && b.getClientRects().length > 0;
        });
        if (!Module.drawnWithButton) {
            requestAnimationFrame(look);
        }
    };
    requestAnimationFrame(look);
});

EM_JS(bool, DrawnWithButton, (), {
    return Module.drawnWithButton;
});
// clang-format on

TEST(MainFormTest, IsDrawnAsItIsNamedBeforeTheProgramGoesOn) {
    TForm menu(240, 120, "Menu");
    TButton first(menu, 16, 16, 89, 33, "PREMIER");
    WatchFramesFor("PREMIER");
    Application->SetMainForm(&menu);
    const bool shown = menu.Visible();
    const bool drawn = DrawnWithButton();
    Application->SetMainForm(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(drawn) << "the page drew the menu before naming it returned";
}

}  // namespace
