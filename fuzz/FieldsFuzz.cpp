// Splitting arbitrary texts into fields: no crash, no colon inside a field, and the fields put
// back together with their colons give the text again.
#include "catalogue/Fields.h"
#include "fuzz/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int count = input.ConsumeIntegralInRange(-2, 12);
    const Text other = input.ConsumeRandomLengthString(16);
    const Text text = input.ConsumeRemainingBytesAsString();

    const std::vector<Text> fields = SplitFields(text, count);
    FuzzCheck(fields.size() == static_cast<std::size_t>(std::max(count, 0)), "one field a count");
    const auto colons = static_cast<std::size_t>(std::ranges::count(text, ':'));
    Text joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        FuzzCheck(fields[i].find(':') == Text::npos, "a field holds no colon");
        if (i > colons) {
            FuzzCheck(fields[i].empty(), "fields past the last colon are empty");
        } else {
            joined += (i == 0 ? "" : ":") + fields[i];
        }
    }
    if (fields.size() > colons) {
        FuzzCheck(joined == text, "every field rejoined gives the text");
    } else {
        FuzzCheck(text.starts_with(joined), "the fields rejoined begin the text");
    }
    FuzzCheck(CheckRecord(text) == (colons == 6), "a record holds six colons");

    // Whatever the field, what remains is the end of the text.
    FuzzCheck(text.ends_with(Remainder(text, other)), "a remainder ends the text");
    FuzzCheck(text.starts_with(FirstField(text)), "the first field begins the text");
    return 0;
}
