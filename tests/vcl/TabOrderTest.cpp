// Tab and Shift+Tab on a form of their own walk its tab order as it is stated, through each of its
// radio buttons, whichever is checked or was last focused.
#include "tests/support/EventLoop.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/RadioButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testcases::PrintTo;

/// A count, three levels and OK, in that tab order.
class TabOrderForm {
public:
    // The tab order is stated before the form shows, and events are processed so each test begins
    // with a settled form.
    TabOrderForm() {
        form.SetTabOrder({&count, &first, &second, &third, &ok});
        form.Show();
        ProcessEvents();
    }

    // The form is declared first because every control's constructor takes it and members are
    // built in declaration order.
    TForm form{260, 180, "Niveaux"};
    TEdit count{form, 8, 8, 40, 21, "20"};
    TRadioButton first{form, 8, 40, 90, 17, "Niveau 1"};
    TRadioButton second{form, 8, 64, 90, 17, "Niveau 2"};
    TRadioButton third{form, 8, 88, 90, 17, "Niveau 3"};
    TButton ok{form, 8, 120, 75, 25, "OK"};
};

// The expected control is a function of the form, so it is picked out of the test's own instance.
struct TabCase {
    std::string name;
    /// What the user does first, which leaves the focus somewhere.
    std::function<void(TabOrderForm&)> before;
    Key key;
    std::function<const TControl&(const TabOrderForm&)> focused;
};

class TabOrderTest : public testing::TestWithParam<TabCase> {
protected:
    // Google Test builds a fresh fixture for each test, so no focus or checked level carries over
    // between cases.
    TabOrderForm shown;
};

TEST_P(TabOrderTest, GoesToTheNextControlOfTheStatedOrder) {
    const TabCase& c = GetParam();
    c.before(shown);
    ProcessEvents();
    Press(shown.form, c.key);
    ProcessEvents();
    EXPECT_EQ(FocusedWindow(shown.form), c.focused(shown).Widget());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TabOrderTest,
    testing::Values(
        TabCase{"FromTheCheckedLevelToTheNextOne", [](TabOrderForm& f) { ClickOn(f.first); },
                Key::Tab, [](const TabOrderForm& f) -> const TControl& { return f.second; }},
        TabCase{"FromAnUncheckedLevelToTheNextOne",
                [](TabOrderForm& f) {
                    // This checks the third level, then moves the focus to the count. Two Tabs
                    // then go to the first level and the unchecked second, so the Tab under test
                    // starts from the second level.
                    ClickOn(f.third);
                    ClickOn(f.count);
                    Press(f.form, Key::Tab);
                    Press(f.form, Key::Tab);
                },
                Key::Tab, [](const TabOrderForm& f) -> const TControl& { return f.third; }},
        TabCase{"FromBeforeTheLevelsToTheFirstWhicheverIsChecked",
                [](TabOrderForm& f) {
                    // The second level is checked but the focus is on the count, so Tab must still
                    // reach the first level.
                    ClickOn(f.second);
                    ClickOn(f.count);
                },
                Key::Tab, [](const TabOrderForm& f) -> const TControl& { return f.first; }},
        TabCase{"BackFromAfterTheLevelsToTheLastWhicheverIsChecked",
                [](TabOrderForm& f) {
                    // The first level is checked and the focus is on OK, so Shift+Tab must reach
                    // the third level, which is not checked.
                    ClickOn(f.first);
                    ClickOn(f.ok);
                },
                Key::ShiftTab, [](const TabOrderForm& f) -> const TControl& { return f.third; }},
        TabCase{"BackFromTheCheckedLevelToThePreviousOne",
                [](TabOrderForm& f) { ClickOn(f.third); }, Key::ShiftTab,
                [](const TabOrderForm& f) -> const TControl& { return f.second; }},
        TabCase{"FromTheLastLevelOutOfTheLevels", [](TabOrderForm& f) { ClickOn(f.third); },
                Key::Tab, [](const TabOrderForm& f) -> const TControl& { return f.ok; }}),
    testcases::CaseName);

}  // namespace
