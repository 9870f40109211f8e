// What a user sees of the windows, in the page: the elements' boxes, their computed style, the
// cells' editors, the title a cell shows as its tooltip, a picture the runner takes of the page.
#include "tests/support/WhatIsShown.h"

#include "tests/support/DrawnText.h"
#include "tests/support/web/Input.h"
#include "vcl/Control.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <emscripten.h>

#include <cmath>

using emscripten::val;

namespace {

val NodeOf(NativeWindow window) {
    return driverseam::PageNode(window);
}

val Style(const val& node) {
    return val::global("getComputedStyle")(node);
}

int Rounded(const val& number) {
    return static_cast<int>(std::lround(number.as<double>()));
}

/// A length of the computed style, in CSS pixels ("12px").
int Pixels(const val& style, const char* property) {
    return static_cast<int>(std::lround(val::global("parseFloat")(style[property]).as<double>()));
}

/// Where `node`'s box stands: in the viewport once it shows; before, where its style puts it in
/// its container, as a window system keeps a hidden window's place.
ScreenRect BoxOf(const val& node) {
    if (!webinput::IsShown(node)) {
        const val style = Style(node);
        return {Pixels(style, "left"), Pixels(style, "top"), Pixels(style, "width"),
                Pixels(style, "height")};
    }
    const val box = node.call<val>("getBoundingClientRect");
    return {Rounded(box["left"]), Rounded(box["top"]), Rounded(box["width"]),
            Rounded(box["height"])};
}

val ClientOf(const TForm& form) {
    return NodeOf(form.Widget()).call<val>("querySelector", std::string(".vcl-client"));
}

}  // namespace

NativeWindow FocusedWindow(const TForm& form) {
    return driverseam::FormFocus(form);
}

std::vector<std::string> ShownWindowCaptions() {
    std::vector<std::string> captions;
    const val forms =
        val::global("document").call<val>("querySelectorAll", std::string(".vcl-form"));
    for (int i = 0; i < forms["length"].as<int>(); ++i) {
        const val form = forms[i];
        if (webinput::IsShown(form)) {
            captions.push_back(
                form.call<val>("querySelector", std::string(".vcl-caption"))["textContent"]
                    .as<std::string>());
        }
    }
    return captions;
}

bool Minimised(const TForm&) {
    return false;
}

bool OffersMinimise(const TForm& form) {
    return !NodeOf(form.Widget()).call<val>("querySelector", std::string(".vcl-minimise")).isNull();
}

// The forms stand in the page's viewport.
ScreenRect WorkArea() {
    const val page = val::global("document")["documentElement"];
    return {0, 0, page["clientWidth"].as<int>(), page["clientHeight"].as<int>()};
}

ScreenRect WindowRect(const TForm& form) {
    return BoxOf(NodeOf(form.Widget()));
}

ScreenRect ClientRect(const TForm& form) {
    return BoxOf(ClientOf(form));
}

ScreenRect ControlRect(const TControl& control) {
    const val node = NodeOf(control.Widget());
    const ScreenRect box = BoxOf(node);
    if (!webinput::IsShown(node)) {
        return box;
    }
    const ScreenRect area = BoxOf(node.call<val>("closest", std::string(".vcl-client")));
    return {box.Left - area.Left, box.Top - area.Top, box.Width, box.Height};
}

std::string DrawnFont(const TForm& form) {
    return driverseam::DrawnFontName(form.Widget());
}

std::optional<EditorContent> CellEditor(const TStringGrid& grid, int col, int row) {
    const NativeWindow editor = driverseam::CellEditor(grid, col, row);
    if (editor == nullptr) {
        return std::nullopt;
    }
    const val node = NodeOf(editor);
    // The page counts the cursor in UTF-16 units, the tests in characters as the program does.
    const std::u16string before =
        node["value"].call<val>("slice", 0, node["selectionStart"]).as<std::u16string>();
    return EditorContent{node["value"].as<std::string>(),
                         static_cast<int>(driverseam::ProgramText(before).size())};
}

bool ShownMarked(const TStringGrid& grid, int col, int row) {
    // The cell's editor when it has one, else the cell itself, as the page draws it.
    const NativeWindow editor = driverseam::CellEditor(grid, col, row);
    const val cell =
        editor != nullptr
            ? NodeOf(editor)
            : NodeOf(grid.Widget())
                  .call<val>("querySelector", "[data-col=\"" + std::to_string(col) +
                                                  "\"][data-row=\"" + std::to_string(row) + "\"]");
    if (cell.isNull()) {
        return false;
    }
    const val shown = Style(cell);
    const val field = Style(NodeOf(grid.Widget()));
    return std::stoi(shown["fontWeight"].as<std::string>()) >= 700 &&
           shown["backgroundColor"].as<std::string>() != field["backgroundColor"].as<std::string>();
}

std::string ToolTipOver(TStringGrid& grid, int col, int row) {
    if (row >= grid.TopRow() + grid.VisibleRowCount()) {
        grid.SetTopRow(row);
    }
    const val node = NodeOf(grid.Widget());
    webinput::BringToFront(node);
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    const webinput::PagePoint at =
        webinput::PointOf(node, (cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0);
    // Away first, so that the pointer comes onto the cell as a user's does.
    webinput::Give(webinput::Steps({webinput::MoveTo({0, 0}), webinput::MoveTo(at)}));
    // The browser shows the title of the element under the pointer, or of the nearest above it.
    const val under = val::global("document").call<val>("elementFromPoint", at.x, at.y);
    const val titled = under.isNull() ? under : under.call<val>("closest", std::string("[title]"));
    return titled.isNull()
               ? ""
               : titled.call<val>("getAttribute", std::string("title")).as<std::string>();
}

int TopShownLine(const TRichEdit& box) {
    const val node = NodeOf(box.Widget());
    const double scrolled = node["scrollTop"].as<double>();
    const val paragraphs = node["children"];
    const int count = paragraphs["length"].as<int>();
    for (int line = 0; line < count; ++line) {
        const val paragraph = paragraphs[line];
        if (paragraph["offsetTop"].as<double>() + paragraph["offsetHeight"].as<double>() >
            scrolled + 0.5) {
            return line;
        }
    }
    return 0;
}

namespace {

// clang-format off
/// The runner's picture of a rectangle of the viewport: its size in device pixels and its pixels
/// as 0xRRGGBB, row by row.
EM_ASYNC_JS(emscripten::EM_VAL, AwaitPicture, (double left, double top, double width, double height), {
    const picture = await verbesPicture({x: left, y: top, width: width, height: height});
    return Emval.toHandle(picture);
});
// clang-format on

}  // namespace

ControlPicture PictureOf(const TControl& control) {
    const val node = NodeOf(control.Widget());
    webinput::BringToFront(node);
    const val box = node.call<val>("getBoundingClientRect");
    const val picture =
        val::take_ownership(AwaitPicture(box["left"].as<double>(), box["top"].as<double>(),
                                         box["width"].as<double>(), box["height"].as<double>()));
    ControlPicture shown;
    shown.Width = picture["width"].as<int>();
    shown.Height = picture["height"].as<int>();
    shown.Scale = val::global("devicePixelRatio").as<double>();
    shown.Pixels = emscripten::convertJSArrayToNumberVector<std::uint32_t>(picture["pixels"]);
    return shown;
}

// The picture is taken of the page as shown, the form brought in front first.
ControlPicture ShownPictureOf(const TControl& control) {
    return PictureOf(control);
}
