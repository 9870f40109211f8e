// The user's input in the page, awaited from the runner, which gives it through Chromium.
#include "tests/support/web/Input.h"

#include "vcl/DriverSeam.h"

#include <emscripten.h>

using emscripten::val;

namespace webinput {

namespace {

// clang-format off
/// Waits, on the one stack of the page's loops, while the runner carries the steps out.
EM_ASYNC_JS(void, AwaitUserInput, (const char* steps), {
    await verbesUserInput(JSON.parse(UTF8ToString(steps)));
});
// clang-format on

val Step(const char* what) {
    val step = val::object();
    step.set("do", std::string(what));
    return step;
}

}  // namespace

bool IsShown(const val& node) {
    if (!node["isConnected"].as<bool>()) {
        return false;
    }
    val visibility = val::object();
    visibility.set("visibilityProperty", true);
    return node.call<bool>("checkVisibility", visibility);
}

PagePoint PointOf(const val& node, double x, double y) {
    const val box = node.call<val>("getBoundingClientRect");
    return {box["left"].as<double>() + x, box["top"].as<double>() + y};
}

PagePoint MiddleOf(const val& node) {
    // Scrolled into sight first, as a user scrolls the page to what stands below its end.
    val box = node.call<val>("getBoundingClientRect");
    const val page = val::global("document")["documentElement"];
    if (box["top"].as<double>() < 0 || box["left"].as<double>() < 0 ||
        box["bottom"].as<double>() > page["clientHeight"].as<double>() ||
        box["right"].as<double>() > page["clientWidth"].as<double>()) {
        val where = val::object();
        where.set("block", std::string("nearest"));
        where.set("inline", std::string("nearest"));
        node.call<void>("scrollIntoView", where);
        box = node.call<val>("getBoundingClientRect");
    }
    return PointOf(node, box["width"].as<double>() / 2, box["height"].as<double>() / 2);
}

void BringToFront(const val& node) {
    const val form = node.call<val>("closest", std::string(".vcl-form"));
    if (!form.isNull()) {
        val::module_property("vclRaise")(form);
    }
}

void Give(const val& steps) {
    AwaitUserInput(val::global("JSON").call<std::string>("stringify", steps).c_str());
    driverseam::HandleWaitingEvents();
}

val MoveTo(PagePoint at) {
    val step = Step("move");
    step.set("x", at.x);
    step.set("y", at.y);
    return step;
}

val Down(int count) {
    val step = Step("down");
    step.set("clickCount", count);
    return step;
}

val Up(int count) {
    val step = Step("up");
    step.set("clickCount", count);
    return step;
}

val KeyStep(const std::string& key) {
    val step = Step("press");
    step.set("key", key);
    return step;
}

val Steps(std::initializer_list<val> steps) {
    val all = val::array();
    for (const val& step : steps) {
        all.call<void>("push", step);
    }
    return all;
}

// A control may focus an element inside its own (a radio button its input).
void FocusOn(const val& node) {
    if (!node.call<bool>("contains", val::global("document")["activeElement"])) {
        node.call<void>("focus");
        driverseam::HandleWaitingEvents();
    }
}

}  // namespace webinput
