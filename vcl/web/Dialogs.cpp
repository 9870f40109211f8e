// The class library's message boxes in the page: each a modal form, role alertdialog, that
// blocks as on the desktop while the rest of the page is inert, named by its caption and
// described by its text, which a screen reader says as the box takes the focus.
#include "vcl/Dialogs.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/web/FormWidget.h"
#include "vcl/web/MessageBox.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using emscripten::val;

namespace webbackend {

namespace {

// The icon sets both the room left of the text and the CSS class of the picture.
enum class BoxIcon { None, Warning, Error };

// All sizes below are in CSS pixels.
constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 26;
constexpr int MinTextWidth = 180;
constexpr int MaxTextWidth = 420;

// There is one entry for each box that is inside ShowModal; a box opened from another box is added
// after it.
std::vector<ShownMessageBox> shownBoxes;

/// The size a text takes in the forms' font, wrapped at `maxWidth`.
std::pair<int, int> TextSize(const Text& message, int maxWidth) {
    // A hidden div with the box text's classes takes the same font; it must be in the page to be
    // laid out, and it is removed once it has been measured.
    val probe = val::global("document").call<val>("createElement", std::string("div"));
    probe.set("className", std::string("vcl-box-text vcl-probe"));
    probe["style"].set("maxWidth", std::to_string(maxWidth) + "px");
    probe.set("textContent", message);
    val::global("document")["body"].call<void>("appendChild", probe);
    const val box = probe.call<val>("getBoundingClientRect");
    // Rounding up keeps a measured 180.3 from becoming 180, which would wrap the text's last word.
    const int width = static_cast<int>(std::ceil(box["width"].as<double>()));
    const int height = static_cast<int>(std::ceil(box["height"].as<double>()));
    probe.call<void>("remove");
    return {width, height};
}

class MessageBoxForm : public TForm {
public:
    // The text starts at 12, or at 56 when there is an icon; the OK button is centred inside the
    // frame and sits one margin above its bottom.
    MessageBoxForm(const Text& caption, const Text& message, BoxIcon icon, int width, int height,
                   int textWidth, int textHeight)
        : TForm(width, height, caption),
          text(*this, Margin + (icon != BoxIcon::None ? IconSize + Margin : 0), Margin, textWidth,
               textHeight, message),
          ok(*this, (width - FrameWidth - ButtonWidth) / 2,
             height - FrameHeight - Margin - ButtonHeight, ButtonWidth, ButtonHeight, "OK") {
        FormWidget* form = Widget()->Form();
        form->SetAttribute("role", "alertdialog");
        // Wrapped at the width measured, not grown to one line as a label is.
        text.Widget()->node["classList"].call<void>("add", std::string("vcl-box-text"));
        text.SetWidth(textWidth);
        // The form points to the label's element, so a screen reader says the message as the box's
        // description.
        const std::string textId = "vcl-label-" + std::to_string(text.Widget()->Id());
        form->SetAttribute("aria-describedby", textId);
        if (icon != BoxIcon::None) {
            Element* iconElement =
                form->MakeControl("div", icon == BoxIcon::Warning ? "vcl-box-icon vcl-warning"
                                                                  : "vcl-box-icon vcl-error");
            iconElement->Place(Margin, Margin, IconSize, IconSize);
            iconElement->SetAttribute("aria-hidden", "true");
        }
        // Closing the form ends ShowModal, which returns to ShowBox.
        ok.OnClick = [this] { Close(); };
        // OK is the only tab stop, and both Enter and Escape press it.
        SetTabOrder({&ok});
        SetEnterButton(ok);
        SetCancelButton(ok);
    }

    TLabel text;
    TButton ok;
};

void ShowBox(const Text& caption, const Text& message, BoxIcon icon) {
    // A warning whose text measures 250x40 gives width FrameWidth + 24 + 44 + 250 and height
    // FrameHeight + 36 + max(40, 44) + 26; a text 100 wide still gets 180.
    const auto [textWidth, textHeight] = TextSize(message, MaxTextWidth);
    const int shownWidth = std::max(textWidth, MinTextWidth);
    const int iconRoom = icon != BoxIcon::None ? IconSize + Margin : 0;
    const int width = TForm::FrameWidth + 2 * Margin + iconRoom + shownWidth;
    const int height =
        TForm::FrameHeight + 3 * Margin + std::max(textHeight, iconRoom) + ButtonHeight;
    // During start-up, the main form that was shown early is hidden and the input waiting for it
    // is discarded before the box opens.
    HideMainFormShownEarly();
    MessageBoxForm box(caption, message, icon, width, height, shownWidth, textHeight);
    // The box is registered before ShowModal, so MessageBoxOf finds it while the box waits for its
    // events.
    shownBoxes.push_back({box.Widget(), box.text.Widget(), box.ok.Widget()});
    box.ShowModal();
    // The entry is removed by its form rather than taken from the back, so the right one goes even
    // if a later box's entry is still present.
    shownBoxes.erase(
        std::remove_if(shownBoxes.begin(), shownBoxes.end(),
                       [&](const ShownMessageBox& shown) { return shown.form == box.Widget(); }),
        shownBoxes.end());
}

}  // namespace

// Returns nullptr when `form` is not a box that is currently shown.
const ShownMessageBox* MessageBoxOf(const Element* form) {
    for (const ShownMessageBox& shown : shownBoxes) {
        if (shown.form == form) {
            return &shown;
        }
    }
    return nullptr;
}

}  // namespace webbackend

// Every warning carries the same fixed caption.
void ShowWarningBox(const Text& message) {
    webbackend::ShowBox("Avertissement", message, webbackend::BoxIcon::Warning);
}

void ShowErrorBox(const Text& caption, const Text& message) {
    webbackend::ShowBox(caption, message, webbackend::BoxIcon::Error);
}

void ShowCustomBox(const Text& message) {
    // A custom box is captioned with the application's title and shows no icon.
    webbackend::ShowBox(ApplicationTitle(), message, webbackend::BoxIcon::None);
}
