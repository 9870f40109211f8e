// A rich-text box over a page element: one block per paragraph, its bold runs in <b>. Read-only,
// it keeps a caret that the arrow keys move (the page refuses its typing), so that a screen
// reader reads it line by line. Characters are counted in UTF-16 units, as the page counts them.
#include "vcl/RichEdit.h"

#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"

#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

using emscripten::val;

namespace {

/// Each paragraph's text and each of its characters' bold, kept here and shown on the page.
struct RichText {
    std::vector<std::u16string> lines;
    /// Per line, per character: -1 for no attribute of its own (the default), 0 or 1.
    std::vector<std::vector<signed char>> bold;
    bool defaultBold = false;
};

std::u16string Utf16(const Text& text) {
    return val(text).as<std::u16string>();
}

Text Utf8(const std::u16string& units) {
    return val(units).as<std::string>();
}

class RichElement : public webbackend::Element {
public:
    explicit RichElement(webbackend::Element* parent) : Element("div", parent, "vcl-richedit") {
        SetAttribute("contenteditable", "true");
        SetAttribute("role", "textbox");
        SetAttribute("aria-multiline", "true");
        SetAttribute("spellcheck", "false");
        tabStop = true;
    }

    bool Bold(int line, int at) const {
        const signed char own = text.bold[line][at];
        return own < 0 ? text.defaultBold : own == 1;
    }

    /// Shows the paragraphs, each bold run in its own element. The text is written as HTML in
    /// one go; when it cannot have changed on the page since (read-only), only the paragraphs
    /// whose HTML differs are written again, so that a note's bold title is one paragraph's change.
    void Render() {
        std::vector<std::u16string> html;
        html.reserve(text.lines.size());
        for (std::size_t line = 0; line < text.lines.size(); ++line) {
            html.push_back(LineHtml(static_cast<int>(line)));
        }
        if (readOnly && html.size() == shown.size()) {
            const val paragraphs = node["children"];
            for (std::size_t line = 0; line < html.size(); ++line) {
                if (html[line] != shown[line]) {
                    paragraphs[line].set("innerHTML", val(html[line]));
                }
            }
        } else {
            std::u16string all;
            for (const std::u16string& paragraph : html) {
                all += u"<div>" + paragraph + u"</div>";
            }
            node.set("innerHTML", val(all));
        }
        shown = std::move(html);
    }

    RichText text;
    /// The page refuses typing, so what it shows is what was last written.
    bool readOnly = false;

private:
    std::u16string LineHtml(int line) const {
        const std::u16string& units = text.lines[line];
        if (units.empty()) {
            return u"<br>";
        }
        std::u16string html;
        std::size_t start = 0;
        while (start < units.size()) {
            const bool bold = Bold(line, static_cast<int>(start));
            std::size_t end = start + 1;
            while (end < units.size() && Bold(line, static_cast<int>(end)) == bold) {
                ++end;
            }
            html += bold ? u"<b>" : u"";
            for (std::size_t at = start; at < end; ++at) {
                switch (units[at]) {
                    case u'&':
                        html += u"&amp;";
                        break;
                    case u'<':
                        html += u"&lt;";
                        break;
                    case u'>':
                        html += u"&gt;";
                        break;
                    default:
                        html += units[at];
                }
            }
            html += bold ? u"</b>" : u"";
            start = end;
        }
        return html;
    }

    /// Each paragraph's HTML as last written to the page.
    std::vector<std::u16string> shown;
};

RichElement* RichOf(NativeWindow element) {
    return static_cast<RichElement*>(element);
}

}  // namespace

TRichEdit::TRichEdit(TForm& owner, int left, int top, int width, int height)
    : TControl(owner.Widget()->Form()->Own<RichElement>(&owner.Widget()->Form()->client), left, top,
               width, height) {}

void TRichEdit::ShowLines(const TStringList& lines) {
    RichText& text = RichOf(Widget())->text;
    text.lines.clear();
    text.bold.clear();
    for (const Text& line : lines.Lines()) {
        text.lines.push_back(Utf16(line));
        text.bold.emplace_back(text.lines.back().size(), static_cast<signed char>(-1));
    }
    RichOf(Widget())->Render();
    // A new text shows from its top; the page would keep the old text's scroll.
    Widget()->node.set("scrollTop", 0);
}

int TRichEdit::LineCount() const {
    return static_cast<int>(RichOf(Widget())->text.lines.size());
}

Text TRichEdit::Line(int index) const {
    const RichText& text = RichOf(Widget())->text;
    return index >= 0 && index < LineCount() ? Utf8(text.lines[index]) : Text();
}

int TRichEdit::LineLength(int index) const {
    const RichText& text = RichOf(Widget())->text;
    return index >= 0 && index < LineCount() ? static_cast<int>(text.lines[index].size()) : 0;
}

// Each paragraph ends with one character, its break.
int TRichEdit::LineIndex(int index) const {
    int start = 0;
    for (int line = 0; line < std::min(index, LineCount()); ++line) {
        start += LineLength(line) + 1;
    }
    return start;
}

void TRichEdit::FormatBold(int start, int length, bool bold) {
    RichText& text = RichOf(Widget())->text;
    for (int line = 0; line < LineCount(); ++line) {
        const int begin = std::max(start - LineIndex(line), 0);
        const int end = std::min(start + length - LineIndex(line), LineLength(line));
        for (int at = begin; at < end; ++at) {
            text.bold[line][at] = bold ? 1 : 0;
        }
    }
    RichOf(Widget())->Render();
}

void TRichEdit::SetDefaultBold(bool bold) {
    RichOf(Widget())->text.defaultBold = bold;
    RichOf(Widget())->Render();
}

bool TRichEdit::LineIsBold(int index) const {
    if (LineLength(index) == 0) {
        return false;
    }
    for (int at = 0; at < LineLength(index); ++at) {
        if (!RichOf(Widget())->Bold(index, at)) {
            return false;
        }
    }
    return true;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    RichOf(Widget())->readOnly = readOnly;
    Widget()->SetAttribute("aria-readonly", readOnly ? "true" : "false");
}

bool TRichEdit::ReadOnly() const {
    return webbackend::TextOf(
               Widget()->node.call<val>("getAttribute", std::string("aria-readonly"))) == "true";
}
