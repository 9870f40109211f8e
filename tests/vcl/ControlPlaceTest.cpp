// A control stands where its form tells it to, read back from the window system in the form's
// logical pixels, whatever the screen's scale: ctest runs these at each scale the backend allows.
#include "tests/support/DrawnText.h"
#include "tests/support/EventLoop.h"
#include "tests/support/NamedCases.h"
#include "tests/support/WhatIsShown.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Frame.h"
#include "vcl/RadioButton.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using testcases::PrintTo;

struct PlaceCase {
    const char* name;
    std::function<std::unique_ptr<TControl>(TForm&, const ScreenRect&)> make;
    ScreenRect told;
};

template <typename Control, typename... Rest>
auto Maker(Rest... rest) {
    return [=](TForm& form, const ScreenRect& at) -> std::unique_ptr<TControl> {
        return std::make_unique<Control>(form, at.Left, at.Top, at.Width, at.Height, rest...);
    };
}

class ControlPlaceTest : public testing::TestWithParam<PlaceCase> {
protected:
    ScreenRect Told(const TControl& control) const {
        return {control.Left(), control.Top(), control.Width(), control.Height()};
    }

    TForm form{420, 300, "Places"};
};

TEST_P(ControlPlaceTest, StandsWhereTheFormPutsIt) {
    const PlaceCase& c = GetParam();
    const std::unique_ptr<TControl> control = c.make(form, c.told);
    EXPECT_EQ(Told(*control), c.told);
    EXPECT_EQ(ControlRect(*control), c.told) << "before the form shows";

    form.Show();
    ProcessEvents();
    EXPECT_EQ(ControlRect(*control), c.told) << "once the form shows";

    // A width set afterwards moves neither edge but the right one.
    ScreenRect wider = c.told;
    wider.Width += 37;
    control->SetWidth(wider.Width);
    ProcessEvents();
    EXPECT_EQ(Told(*control), wider);
    EXPECT_EQ(ControlRect(*control), wider);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlPlaceTest,
    testing::Values(PlaceCase{"Button", Maker<TButton>(Text("OK")), {16, 12, 89, 73}},
                    PlaceCase{"ButtonAtOddPixels", Maker<TButton>(Text("OK")), {17, 93, 377, 33}},
                    PlaceCase{"Edit", Maker<TEdit>(Text("20")), {201, 15, 25, 21}},
                    PlaceCase{
                        "RadioButton", Maker<TRadioButton>(Text("Niveau 1")), {25, 97, 73, 17}},
                    PlaceCase{"Panel", Maker<TPanel>(), {16, 5, 97, 116}},
                    PlaceCase{"Bevel", Maker<TBevel>(), {293, 81, 73, 26}},
                    PlaceCase{"RichEdit", Maker<TRichEdit>(), {9, 17, 377, 177}},
                    PlaceCase{"Grid",
                              Maker<TStringGrid>(TGridOptions{.ColCount = 3,
                                                              .RowCount = 4,
                                                              .FixedRows = 1,
                                                              .FixedCols = 0,
                                                              .DefaultRowHeight = 16}),
                              {9, 7, 301, 101}}),
    testcases::CaseName);

TEST(FormPlaceTest, TheClientAreaIsTheStatedSizeLessTheFrame) {
    TForm form{413, 167, "Places"};
    form.Show();
    ProcessEvents();
    const ScreenRect client = ClientRect(form);
    EXPECT_EQ(client.Width, 413 - TForm::FrameWidth);
    EXPECT_EQ(client.Height, 167 - TForm::FrameHeight);
}

/// The run names the scale it gives the screen, in percent, in VERBES_SCREEN_SCALE: the places
/// above hold at any scale, so they would pass as well at one the window system never took.
TEST(ScreenScaleTest, IsTheOneTheRunGivesTheScreen) {
    const char* given = std::getenv("VERBES_SCREEN_SCALE");
    if (given == nullptr) {
        GTEST_SKIP() << "the run names no scale";
    }
    TForm form{200, 100, "Places"};
    TButton button{form, 8, 8, 80, 24, "OK"};
    form.Show();
    ProcessEvents();
    EXPECT_EQ(std::lround(PictureOf(button).Scale * 100), std::atol(given));
}

}  // namespace
