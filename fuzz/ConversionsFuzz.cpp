// The integer conversion over arbitrary bytes: it gives the value of an optional sign and decimal
// digits within 32 bits, and for anything else raises EConvertError quoting the whole text.
#include "fuzz/FuzzCheck.h"
#include "vcl/Conversions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

/// The same rule written the slow way: sign, digits, range.
std::optional<int> DecimalValue(const Text& text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        at = 1;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> expected = DecimalValue(text);
    try {
        const int value = StrToInt(text);
        FuzzCheck(expected.has_value(), "only decimal text converts");
        FuzzCheck(value == *expected, "the value is the text's");
    } catch (const EConvertError& error) {
        FuzzCheck(!expected.has_value(), "decimal text within 32 bits converts");
        Text shown = text;
        std::ranges::replace(shown, '\0', ' ');
        FuzzCheck(error.what() == "'" + shown + "' n'est pas une valeur entière correcte",
                  "the message quotes the whole text");
    }
    return 0;
}
