// Turning the catalogue into the course table's rows and the quiz's verbs, once at start-up.
#include "catalogue/Loader.h"

#include "catalogue/Fields.h"
#include "resources/Settings.h"

#include <algorithm>
#include <string>

namespace {

VerbRecord SevenFields(const Text& text) {
    VerbRecord record;
    std::ranges::move(SplitFields(text, verb::FieldCount), record.begin());
    return record;
}

}  // namespace

LoadedCatalogue LoadCatalogue(const Catalogue& catalogue,
                              const std::function<void(int number)>& onMalformed) {
    LoadedCatalogue loaded;
    loaded.Titles = SevenFields(catalogue.EntryText(catalogue::HeaderEntry));
    for (int number = catalogue::FirstVerbEntry; number <= catalogue::LastVerbEntry; ++number) {
        const Text text = catalogue.EntryText(number);
        if (!CheckRecord(text)) {
            onMalformed(number);
            continue;
        }
        loaded.Rows.push_back({number, SevenFields(text)});
    }
    return loaded;
}

Text LoadWarningText(int number) {
    return "Erreur lors du chargement du verbe n° " + std::to_string(number) +
           "\nLe chargement va continuer sans ce verbe" +
           "\n\nMerci de signaler se problème par courriel à :\n\n\t" + settings::ContactEmail;
}
