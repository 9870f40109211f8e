// The user's input in the page, given by the runner (tests/web/run-tests.mjs) through Chromium's
// own input events: the tests' code waits for it, then handles the events it queued as the
// program's loop does.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace webinput {

/// A point of the page's viewport, in CSS pixels.
struct PagePoint {
    double x = 0;
    double y = 0;
};

/// Whether `node` shows on the page: in the document, laid out and not hidden to the eye (a hidden
/// window stays laid out, out of sight).
bool IsShown(const emscripten::val& node);

/// The point (`x`, `y`) of `node`'s box, from its top left corner.
PagePoint PointOf(const emscripten::val& node, double x, double y);
/// The middle of `node`'s box, the page scrolled first to bring the box into sight if need be.
PagePoint MiddleOf(const emscripten::val& node);

/// Brings the form `node` stands on in front of the others, as a user does before clicking it.
void BringToFront(const emscripten::val& node);

/// Gives the page the steps of `steps` (an array of {do: "move" | "down" | "up" | "wheel" |
/// "press" | "type" | "clipboard", ...}, as run-tests.mjs reads them), one after the other, then
/// handles the events they queued.
void Give(const emscripten::val& steps);

/// A step of moving the pointer to `at`.
emscripten::val MoveTo(PagePoint at);
/// A step of pressing, or releasing, the left button where the pointer is; `count` is the
/// click's place in a double-click.
emscripten::val Down(int count = 1);
emscripten::val Up(int count = 1);
/// A step of pressing a key, as playwright names it ("Shift+Tab", "NumpadEnter").
emscripten::val KeyStep(const std::string& key);

/// The steps in one array.
emscripten::val Steps(std::initializer_list<emscripten::val> steps);

/// Puts the keyboard's focus on `node` unless it or an element inside it has it, as activating
/// its window does.
void FocusOn(const emscripten::val& node);

}  // namespace webinput
