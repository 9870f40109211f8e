// What a user does to the windows, in the page: the pointer and the keyboard of Chromium itself,
// asked of the runner (Input.h), at the places the page's elements stand.
#include "tests/support/UserActions.h"

#include "tests/support/web/Input.h"
#include "vcl/Control.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <gtest/gtest.h>

using emscripten::val;
using webinput::PagePoint;

namespace {

val NodeOf(NativeWindow window) {
    return driverseam::PageNode(window);
}

/// A press and a release of the left button at `at`, as the `count`th click in a row.
void ClickAtPoint(PagePoint at, int count = 1) {
    webinput::Give(
        webinput::Steps({webinput::MoveTo(at), webinput::Down(count), webinput::Up(count)}));
}

/// Both clicks of a double-click at `at`, the events of the first handled before the second, so
/// that the second goes to whatever the first brought up there.
void DoubleClickAtPoint(PagePoint at) {
    ClickAtPoint(at, 1);
    ClickAtPoint(at, 2);
}

PagePoint MiddleOfCell(const TStringGrid& grid, int col, int row) {
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    return webinput::PointOf(NodeOf(grid.Widget()), (cell.left + cell.right) / 2.0,
                             (cell.top + cell.bottom) / 2.0);
}

/// The element that has `form`'s focus, given the page's focus; none fails the test.
val FocusedNode(const TForm& form) {
    const NativeWindow focused = driverseam::FormFocus(form);
    if (focused == nullptr) {
        ADD_FAILURE() << "nothing has the focus in " << form.Caption();
        return val::null();
    }
    const val node = NodeOf(focused);
    webinput::FocusOn(node);
    return node;
}

val TypeStep(const Text& text) {
    val step = val::object();
    step.set("do", std::string("type"));
    step.set("text", text);
    return step;
}

}  // namespace

void ClickOn(const TControl& control) {
    const val node = NodeOf(control.Widget());
    webinput::BringToFront(node);
    ClickAtPoint(webinput::MiddleOf(node));
}

void ClickAt(const TForm& form, int x, int y) {
    const val client = NodeOf(form.Widget()).call<val>("querySelector", std::string(".vcl-client"));
    webinput::BringToFront(client);
    ClickAtPoint(webinput::PointOf(client, x, y));
}

void ClickCloseBox(const TForm& form) {
    const val closeBox =
        NodeOf(form.Widget()).call<val>("querySelector", std::string(".vcl-close"));
    webinput::BringToFront(closeBox);
    ClickAtPoint(webinput::MiddleOf(closeBox));
}

// A page's windows have no minimise box, and nothing else minimises them.
void Minimise(const TForm&) {}

void DoubleClickAt(const TControl& control, int x, int y) {
    const val node = NodeOf(control.Widget());
    webinput::BringToFront(node);
    DoubleClickAtPoint(webinput::PointOf(node, x, y));
}

void DoubleClickCell(const TStringGrid& grid, int col, int row) {
    webinput::BringToFront(NodeOf(grid.Widget()));
    DoubleClickAtPoint(MiddleOfCell(grid, col, row));
}

void DoubleClickScrollBar(const TStringGrid& grid) {
    const val rows =
        NodeOf(grid.Widget()).call<val>("querySelector", std::string(".vcl-grid-body"));
    webinput::BringToFront(rows);
    const double bar = rows["offsetWidth"].as<double>() - rows["clientWidth"].as<double>();
    DoubleClickAtPoint(webinput::PointOf(rows, rows["offsetWidth"].as<double>() - bar / 2,
                                         rows["offsetHeight"].as<double>() / 2));
}

void DragAcrossCells(const TStringGrid& grid, int fromCol, int fromRow, int toCol, int toRow) {
    webinput::BringToFront(NodeOf(grid.Widget()));
    const PagePoint from = MiddleOfCell(grid, fromCol, fromRow);
    const PagePoint to = MiddleOfCell(grid, toCol, toRow);
    // One move with the button held, as the desktops' sides give it.
    webinput::Give(webinput::Steps(
        {webinput::MoveTo(from), webinput::Down(), webinput::MoveTo(to), webinput::Up()}));
}

void DoubleClickThrough(const TControl& first, const TForm& /*second*/) {
    const val node = NodeOf(first.Widget());
    webinput::BringToFront(node);
    DoubleClickAtPoint(webinput::MiddleOf(node));
}

namespace {

/// Each key as playwright names it for Chromium.
struct KeyStroke {
    Key key;
    const char* name;
};

const KeyStroke KeyStrokes[] = {
    {Key::Tab, "Tab"},
    {Key::ShiftTab, "Shift+Tab"},
    {Key::Enter, "Enter"},
    {Key::KeypadEnter, "NumpadEnter"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Backspace, "Backspace"},
    {Key::F2, "F2"},
    {Key::SelectAll, "Control+a"},
    {Key::Up, "ArrowUp"},
    {Key::Down, "ArrowDown"},
    {Key::Left, "ArrowLeft"},
    {Key::Right, "ArrowRight"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::ShiftUp, "Shift+ArrowUp"},
    {Key::ShiftDown, "Shift+ArrowDown"},
    {Key::ShiftLeft, "Shift+ArrowLeft"},
    {Key::ShiftRight, "Shift+ArrowRight"},
    {Key::ShiftPageUp, "Shift+PageUp"},
    {Key::ShiftPageDown, "Shift+PageDown"},
    {Key::ShiftHome, "Shift+Home"},
    {Key::ShiftEnd, "Shift+End"},
};

}  // namespace

void Press(const TForm& form, Key key) {
    if (FocusedNode(form).isNull()) {
        return;
    }
    for (const KeyStroke& stroke : KeyStrokes) {
        if (stroke.key == key) {
            webinput::Give(webinput::Steps({webinput::KeyStep(stroke.name)}));
            return;
        }
    }
    ADD_FAILURE() << "no key stroke for key " << static_cast<int>(key);
}

void Type(const TForm& form, const Text& text) {
    if (!FocusedNode(form).isNull()) {
        webinput::Give(webinput::Steps({TypeStep(text)}));
    }
}

void TypeIntoCell(const TStringGrid& grid, int col, int row, const Text& text) {
    const NativeWindow editor = driverseam::CellEditor(grid, col, row);
    ASSERT_NE(editor, nullptr) << "cell (" << col << ", " << row << ") takes no typing";
    webinput::FocusOn(NodeOf(editor));
    webinput::Give(webinput::Steps({TypeStep(text)}));
}

void Paste(const TForm& form, const Text& text) {
    if (FocusedNode(form).isNull()) {
        return;
    }
    val clipboard = val::object();
    clipboard.set("do", std::string("clipboard"));
    clipboard.set("text", text);
    webinput::Give(webinput::Steps({clipboard, webinput::KeyStep("Control+v")}));
}

// Chromium turns a notch into 100 pixels.
void Wheel(const TStringGrid& grid, int notches) {
    const val rows =
        NodeOf(grid.Widget()).call<val>("querySelector", std::string(".vcl-grid-body"));
    webinput::BringToFront(rows);
    val wheel = val::object();
    wheel.set("do", std::string("wheel"));
    wheel.set("deltaY", -100 * notches);
    webinput::Give(webinput::Steps({webinput::MoveTo(webinput::MiddleOf(rows)), wheel}));
}

void ScrollToEnd(const TRichEdit& box) {
    val node = NodeOf(box.Widget());
    node.set("scrollTop", node["scrollHeight"]);
    // The box's scroll event comes with the next frame.
    val frame = val::object();
    frame.set("do", std::string("frame"));
    webinput::Give(webinput::Steps({frame}));
}
