// The class library's text conversions: decimal text to integer, and upper-casing of a to z.
#include "vcl/Conversions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

int StrToInt(const Text& text) {
    std::string_view digits = text;
    // from_chars takes a minus sign but not a plus sign; a sign stands alone before the digits.
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) {
        digits.remove_prefix(1);
    }
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || (plus && (digits.front() < '0' || digits.front() > '9')) ||
        error != std::errc() || stop != end) {
        // The message is read back as a C string, which a NUL would end; a box shows it as a gap.
        Text shown = text;
        std::ranges::replace(shown, '\0', ' ');
        throw EConvertError("'" + shown + "' n'est pas une valeur entière correcte");
    }
    return value;
}

Text UpperCase(const Text& text) {
    Text upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}
