// The page scrolls to a control that takes the focus out of sight, as a window larger than a small
// or zoomed screen needs, once the frame is laid out; a control that shows enough stays put.
#include "tests/support/Desktop.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/web/Element.h"
#include "vcl/web/EventQueue.h"

#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using emscripten::val;

struct Shown {
    double top;
    double bottom;
};

/// Where `button` shows in the viewport once the page has drawn.
Shown ShownAfterTheFrame(const TButton& button) {
    webbackend::AwaitDrawnFrame();
    const val box = button.Widget()->node.call<val>("getBoundingClientRect");
    return {box["top"].as<double>(), box["bottom"].as<double>()};
}

double ViewportHeight() {
    return val::global("innerHeight").as<double>();
}

double ScrolledDown() {
    return val::global("scrollY").as<double>();
}

TEST(FocusScrollTest, BringsAControlOutOfSightIntoViewAndLeavesOneInSight) {
    SmallWorkArea small{320, 200};
    TForm form(300, 700, "Grande");
    TButton top(form, 16, 16, 89, 26, "HAUT");
    TButton bottom(form, 16, 620, 89, 26, "BAS");
    TButton edge(form, 16, 140, 89, 60, "BORD");
    form.Show();

    bottom.SetFocus();
    const Shown far = ShownAfterTheFrame(bottom);
    EXPECT_GE(far.top, 0);
    EXPECT_LE(far.bottom, ViewportHeight()) << "the page scrolled to the control";

    top.SetFocus();
    const Shown back = ShownAfterTheFrame(top);
    EXPECT_GE(back.top, 0);
    EXPECT_LE(back.bottom, ViewportHeight());

    // Scrolled to the top, more than 32 of its 60 pixels show at the viewport's bottom, the rest
    // below it.
    const double before = ScrolledDown();
    edge.SetFocus();
    ShownAfterTheFrame(edge);
    EXPECT_EQ(ScrolledDown(), before) << "a control that shows enough does not move the page";
    form.Close();
}

}  // namespace
