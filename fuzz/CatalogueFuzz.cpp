// Arbitrary catalogue texts through the reader, the loader and a whole quiz at each level: a text
// is read or refused with CatalogueSourceError, every verb number is either loaded or reported,
// and the quiz asks each verb of its pool once.
#include "catalogue/Catalogue.h"
#include "catalogue/Fields.h"
#include "catalogue/Loader.h"
#include "fuzz/FuzzCheck.h"
#include "quiz/QuizEngine.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace {

void CheckLoaded(const Catalogue& catalogue, const LoadedCatalogue& loaded,
                 const std::vector<int>& malformed) {
    std::set<int> numbers(malformed.begin(), malformed.end());
    FuzzCheck(numbers.size() == malformed.size(), "a record is reported once");
    int previous = 0;
    for (const LoadedVerb& verb : loaded.Rows) {
        FuzzCheck(verb.Number > previous, "rows keep the catalogue's order");
        previous = verb.Number;
        FuzzCheck(numbers.insert(verb.Number).second, "a record is loaded or reported");
        const Text text = catalogue.EntryText(verb.Number);
        FuzzCheck(CheckRecord(text), "only records load");
        Text joined = verb.Fields[0];
        for (std::size_t f = 1; f < verb.Fields.size(); ++f) {
            joined += ":" + verb.Fields[f];
        }
        FuzzCheck(joined == text, "a row holds its record's seven fields");
    }
    FuzzCheck(numbers.size() == catalogue::LastVerbEntry, "every verb number is accounted for");
    FuzzCheck(*numbers.begin() == catalogue::FirstVerbEntry &&
                  *numbers.rbegin() == catalogue::LastVerbEntry,
              "only the verb numbers are read");
}

void PlayEachLevel(const LoadedCatalogue& loaded) {
    QuizEngine engine([] { return 37; });
    engine.LoadVerbs(loaded);
    for (int level = 1; level <= 3; ++level) {
        engine.Level = level;
        engine.Remaining = catalogue::LastVerbEntry;
        engine.ResetQuiz();
        const int count = engine.Remaining;
        FuzzCheck(count == engine.PoolSize(), "a count past the pool asks the pool");
        std::set<int> asked;
        while (engine.DrawNextVerb()) {
            FuzzCheck(asked.insert(engine.CurrentVerb).second, "no verb is asked twice");
            FuzzCheck(engine.CurrentVerb >= 1 && engine.CurrentVerb <= engine.VerbCount,
                      "the verb drawn is a loaded one");
            const Text& verbLevel = engine.VerbTable[engine.CurrentVerb][verb::Level];
            FuzzCheck(level == 3 || (verbLevel != "3" && (level == 2 || verbLevel != "2")),
                      "only verbs of the level are asked");
            engine.CheckAnswer(engine.PromptRow());
            FuzzCheck(engine.Correct <= engine.Asked && engine.Remaining >= 0 &&
                          engine.Asked + engine.Remaining == count,
                      "the counters add up");
        }
        FuzzCheck(engine.Asked == count, "the quiz asks its count");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    Catalogue catalogue;
    try {
        catalogue = Catalogue::FromSource(source);
    } catch (const CatalogueSourceError&) {
        return 0;
    }
    for (const auto& [number, text] : catalogue.Entries()) {
        FuzzCheck(number >= 0, "entry numbers are not negative");
        FuzzCheck(text.find('\n') == Text::npos, "an entry is one line");
        FuzzCheck(source.find(text) != std::string_view::npos, "an entry's text is the source's");
    }
    std::vector<int> malformed;
    const LoadedCatalogue loaded =
        LoadCatalogue(catalogue, [&malformed](int number) { malformed.push_back(number); });
    CheckLoaded(catalogue, loaded, malformed);
    PlayEachLevel(loaded);
    return 0;
}
