// A catalogue whose verb record 5 is broken, for what loading does with a bad record.
#include "tests/support/program/BrokenCatalogue.h"

#include <string>

const Catalogue& CatalogueWithBrokenRecord5() {
    static const Catalogue catalogue = [] {
        std::string source;
        for (const auto& [number, text] : ShippedCatalogue().Entries()) {
            source +=
                std::to_string(number) + "\t" + (number == 5 ? "allumer:light:lit" : text) + "\n";
        }
        return Catalogue::FromSource(source);
    }();
    return catalogue;
}
