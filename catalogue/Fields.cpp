// Splitting colon-separated catalogue records into their fields.
#include "catalogue/Fields.h"

#include <algorithm>

Text FirstField(const Text& text) {
    return text.substr(0, text.find(':'));
}

Text Remainder(const Text& text, const Text& field) {
    const auto start = field.size() + 1;
    return start < text.size() ? text.substr(start) : Text();
}

bool CheckRecord(const Text& text) {
    return std::ranges::count(text, ':') == 6;
}

std::vector<Text> SplitFields(const Text& text, int count) {
    std::vector<Text> fields;
    fields.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    Text rest = text;
    for (int i = 0; i < count; ++i) {
        fields.push_back(FirstField(rest));
        rest = Remainder(rest, fields.back());
    }
    return fields;
}
