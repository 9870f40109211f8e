// The rules of a form's keys and place: Enter's button, the tab walk, the centred opening.
#include "vcl/FormRules.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using formrules::ButtonLook;
using testcases::PrintTo;

/// Windows go by name here; the empty name is none.
using Window = std::string;

// Names go in order: the focused window, the form's buttons in their order, the form's own Enter
// button, then the button the cases expect pressed. The empty name means none in each of these
// places.
struct EnterCase {
    std::string name;
    Window focused;
    std::vector<Window> buttons;
    Window enterButton;
    Window pressed;
};

/// What the windows of the cases are: the form's push buttons, a text box, and buttons that
/// cannot be pressed now.
const std::map<Window, ButtonLook> Looks = {
    {"OK", {.pushButton = true, .usable = true, .isDefault = true}},
    {"Annuler", {.pushButton = true, .usable = true}},
    {"Valider", {.pushButton = true, .usable = true}},
    {"Suivant", {.pushButton = true, .usable = true, .isDefault = true}},
    {"CachéParDéfaut", {.pushButton = true, .usable = false, .isDefault = true}},
    {"Grisé", {.pushButton = true, .usable = false}},
    {"Texte", {.pushButton = false, .usable = true}},
};

class EnterButtonTest : public testing::TestWithParam<EnterCase> {};

// Looks.at throws for a name the map lacks, so every name EnterButton asks about must be one of
// Looks' keys.
TEST_P(EnterButtonTest, PressesTheFocusedButtonElseTheShownDefaultElseTheFormsOwn) {
    const EnterCase& c = GetParam();
    const auto look = [](const Window& window) { return Looks.at(window); };
    EXPECT_EQ(formrules::EnterButton(c.focused, c.buttons, c.enterButton, look), c.pressed);
}

// The cases trace one order. First comes a focused usable push button. Next comes the first usable
// default in the buttons' order: CachéParDéfaut is passed over, so Suivant comes before OK. Next
// comes the Enter button if it is usable. Otherwise nothing is pressed.
INSTANTIATE_TEST_SUITE_P(
    Forms, EnterButtonTest,
    testing::Values(
        EnterCase{
            "FocusedButtonBeforeTheDefault", "Annuler", {"OK", "Annuler"}, "Valider", "Annuler"},
        EnterCase{"DefaultWhenTheFocusIsOnNoButton", "Texte", {"Annuler", "OK"}, "Valider", "OK"},
        EnterCase{"DefaultWhenNothingHasTheFocus", "", {"Annuler", "OK"}, "Valider", "OK"},
        EnterCase{"FirstUsableDefaultOfSeveral",
                  "Texte",
                  {"CachéParDéfaut", "Suivant", "OK"},
                  "",
                  "Suivant"},
        EnterCase{"DisabledFocusedButtonGivesTheDefault", "Grisé", {"Grisé", "OK"}, "", "OK"},
        EnterCase{"HiddenDefaultGivesTheEnterButton",
                  "Texte",
                  {"CachéParDéfaut", "Valider"},
                  "Valider",
                  "Valider"},
        EnterCase{
            "NoDefaultGivesTheEnterButton", "Texte", {"Annuler", "Valider"}, "Valider", "Valider"},
        EnterCase{"UnusableEnterButtonGivesNone", "Texte", {"Grisé"}, "Grisé", ""},
        EnterCase{"NoneAtAll", "Texte", {"Annuler"}, "", ""}),
    testcases::CaseName);

// A from of nullopt stands for a focus outside the order, and a next of nullopt for no place to
// go.
struct TabCase {
    std::string name;
    std::vector<bool> stops;  ///< which places of the order take the focus
    std::optional<std::size_t> from;
    bool forward;
    std::optional<std::size_t> next;
};

class NextTabStopTest : public testing::TestWithParam<TabCase> {};

// NextTabStop gets the order's length, the start, the direction and a predicate over the places.
// The lambda reads stops by reference, so each place it is asked about must lie below
// stops.size().
TEST_P(NextTabStopTest, WalksTheOrderRoundToTheNextStop) {
    const TabCase& c = GetParam();
    EXPECT_EQ(formrules::NextTabStop(c.stops.size(), c.from, c.forward,
                                     [&](std::size_t i) { return c.stops[i]; }),
              c.next);
}

// These name the bool in the cases below, so each case reads as a direction.
constexpr bool Forward = true;
constexpr bool Backward = false;

// With {true, false, false, true} from place 0, the walk gives 3 both ways. Forward it passes over
// places 1 and 2; backward it wraps past the start. A lone stop gives itself back, and an order
// with no stop gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Orders, NextTabStopTest,
    testing::Values(
        TabCase{"ForwardToTheNext", {true, true, true}, 0, Forward, 1},
        TabCase{"BackwardToThePrevious", {true, true, true}, 2, Backward, 1},
        TabCase{"ForwardFromTheLastWrapsToTheFirst", {true, true, true}, 2, Forward, 0},
        TabCase{"BackwardFromTheFirstWrapsToTheLast", {true, true, true}, 0, Backward, 2},
        TabCase{"PassesOverWhatTakesNoFocus", {true, false, false, true}, 0, Forward, 3},
        TabCase{"PassesOverWhatTakesNoFocusBackward", {true, false, false, true}, 0, Backward, 3},
        TabCase{"FromOutsideForwardStartsAtTheFirst", {true, true, true}, std::nullopt, Forward, 0},
        TabCase{
            "FromOutsideBackwardStartsAtTheLast", {true, true, true}, std::nullopt, Backward, 2},
        TabCase{"TheOnlyStopComesBackToItself", {false, true, false}, 1, Forward, 1},
        TabCase{"NoStop", {false, false}, 0, Forward, std::nullopt},
        TabCase{"EmptyOrder", {}, std::nullopt, Forward, std::nullopt}),
    testcases::CaseName);

struct TabStopCase {
    std::string name;
    formrules::TabStopLook look;
    bool stops;
};

class TabStopTest : public testing::TestWithParam<TabStopCase> {};

// A usable window stops when it is marked, and a usable radio button stops even unmarked. A window
// that is not usable never stops, marked or not.
TEST_P(TabStopTest, TakesUsableMarkedWindowsAndEveryRadioButton) {
    EXPECT_EQ(formrules::IsTabStop(GetParam().look), GetParam().stops);
}

// A member left out of a designated initializer takes its default, and the case names read those
// defaults as false.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabStopTest,
    testing::Values(
        TabStopCase{"AMarkedWindow", {.marked = true, .usable = true}, true},
        TabStopCase{"AnUnmarkedWindow", {.usable = true}, false},
        TabStopCase{"AMarkedWindowDisabledOrHidden", {.marked = true}, false},
        TabStopCase{"ARadioButtonTheSystemUnmarked", {.radioButton = true, .usable = true}, true},
        TabStopCase{
            "AMarkedRadioButton", {.marked = true, .radioButton = true, .usable = true}, true},
        TabStopCase{"ARadioButtonDisabledOrHidden", {.marked = true, .radioButton = true}, false}),
    testcases::CaseName);

// In {false, false, true, true}, place 2 is the first true. With no true place at all, the answer
// is nullopt.
TEST(FirstTabStopTest, IsTheFirstPlaceThatTakesTheFocus) {
    const std::vector<bool> stops = {false, false, true, true};
    EXPECT_EQ(formrules::FirstTabStop(stops.size(), [&](std::size_t i) { return stops[i]; }), 2U);
    EXPECT_EQ(formrules::FirstTabStop(2, [](std::size_t) { return false; }), std::nullopt);
}

/// A control whose windows Tab visits: one of its own, or a grid's cells.
struct FakeControl {
    // The names TabWidgets hands back, in the order Tab visits them.
    std::vector<Window> windows;
    std::vector<Window> TabWidgets() const { return windows; }
};

// The grid's three cells stay together and in their own order, between the edit's window and the
// button's.
TEST(FlattenTabOrderTest, KeepsEachControlsWindowsTogetherInTheControlsOrder) {
    const FakeControl edit{{"Texte"}};
    const FakeControl grid{{"cellule 1,1", "cellule 2,1", "cellule 1,2"}};
    const FakeControl button{{"Valider"}};
    EXPECT_EQ(
        formrules::FlattenTabOrder<Window>({&edit, &grid, &button}),
        (std::vector<Window>{"Texte", "cellule 1,1", "cellule 2,1", "cellule 1,2", "Valider"}));
}

// The available area is read as left, top, width and height. width and height are the form's size,
// and x and y the origin expected.
struct CentringCase {
    std::string name;
    formrules::ScreenArea available;
    int width;
    int height;
    int x;
    int y;
};

class CentredOriginTest : public testing::TestWithParam<CentringCase> {};

TEST_P(CentredOriginTest, CentresInTheAvailableAreaOrStartsAtItsTopLeft) {
    const CentringCase& c = GetParam();
    const formrules::ScreenPoint origin = formrules::CentredOrigin(c.available, c.width, c.height);
    EXPECT_EQ(origin.x, c.x);
    EXPECT_EQ(origin.y, c.y);
}

// WholeScreen: (1280 - 400) / 2 = 440 and (1024 - 300) / 2 = 362. BelowATopTaskBar adds the area's
// top: 32 + (992 - 300) / 2 = 378. BesideALeftTaskBar gives 48 + (1232 - 400) / 2 = 464.
// OddRoomRoundsDown turns (101 - 50) / 2 = 25.5 into 25. A side larger than the area starts at the
// area's edge, as WiderThanTheArea's x of 0 shows, while the other side still centres: (600 - 300)
// / 2 = 150.
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredOriginTest,
    testing::Values(CentringCase{"WholeScreen", {0, 0, 1280, 1024}, 400, 300, 440, 362},
                    CentringCase{"BelowATopTaskBar", {0, 32, 1280, 992}, 400, 300, 440, 378},
                    CentringCase{"BesideALeftTaskBar", {48, 0, 1232, 1024}, 400, 300, 464, 362},
                    CentringCase{"OddRoomRoundsDown", {0, 0, 101, 101}, 50, 50, 25, 25},
                    CentringCase{"AsLargeAsTheArea", {10, 20, 800, 600}, 800, 600, 10, 20},
                    CentringCase{"WiderThanTheArea", {0, 0, 800, 600}, 1000, 300, 0, 150},
                    CentringCase{"TallerThanTheArea", {10, 20, 800, 600}, 400, 700, 210, 20},
                    CentringCase{"LargerBothWays", {10, 20, 640, 480}, 700, 500, 10, 20}),
    testcases::CaseName);

}  // namespace
