// Reading the catalogue source into numbered entries.
#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueSource.h"

#include <charconv>
#include <string>

namespace {

CatalogueSourceError LineError(int lineNumber, const char* what) {
    return CatalogueSourceError("catalogue line " + std::to_string(lineNumber) + ": " + what);
}

}  // namespace

Catalogue Catalogue::FromSource(std::string_view source) {
    Catalogue catalogue;
    int lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const auto end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        // A checkout with Windows line ends must read the same.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            throw LineError(lineNumber, "no tab after the number");
        }
        const std::string_view digits = line.substr(0, tab);
        int number = 0;
        const auto [rest, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || error != std::errc() || rest != digits.data() + digits.size() ||
            number < 0 || digits.front() == '-') {
            throw LineError(lineNumber, "the number is not a non-negative decimal integer");
        }
        if (!catalogue.entries.emplace(number, Text(line.substr(tab + 1))).second) {
            throw LineError(lineNumber, "the number is given twice");
        }
    }
    return catalogue;
}

Text Catalogue::EntryText(int number) const {
    const auto entry = entries.find(number);
    return entry == entries.end() ? Text() : entry->second;
}

const Catalogue& ShippedCatalogue() {
    static const Catalogue shipped = Catalogue::FromSource(ShippedCatalogueSource());
    return shipped;
}

Text CatalogueText(int number) {
    return ShippedCatalogue().EntryText(number);
}
