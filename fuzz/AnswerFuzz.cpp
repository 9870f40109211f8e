// Arbitrary typed bytes judged against the shipped catalogue's verbs: the verdict is right exactly
// when every column holds " N/A" or the form of a verb of the same French meaning, the verb's own
// forms always pass, and the counters stay consistent over a whole quiz.
#include "catalogue/Catalogue.h"
#include "catalogue/Loader.h"
#include "fuzz/FuzzCheck.h"
#include "quiz/QuizEngine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>

namespace {

const LoadedCatalogue& ShippedVerbs() {
    static const LoadedCatalogue loaded = LoadCatalogue(
        ShippedCatalogue(), [](int) { FuzzCheck(false, "the shipped catalogue loads whole"); });
    return loaded;
}

/// The verb's own answer: each form, or " N/A" where it has none.
QuizRow OwnForms(const VerbRecord& verb) {
    QuizRow row;
    for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
        row[c] = verb[c].empty() ? QuizEngine::NoForm : verb[c];
    }
    return row;
}

bool AnsweredBy(const VerbRecord& verb, const QuizRow& typed) {
    for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
        if (typed[c] != QuizEngine::NoForm && typed[c] != verb[c]) {
            return false;
        }
    }
    return true;
}

bool RightFor(const QuizEngine& engine, const QuizRow& typed) {
    const Text& meaning = engine.VerbTable[engine.CurrentVerb][verb::Meaning];
    for (int slot = 1; slot <= engine.VerbCount; ++slot) {
        if (engine.VerbTable[slot][verb::Meaning] == meaning &&
            AnsweredBy(engine.VerbTable[slot], typed)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::minstd_rand generator(input.ConsumeIntegral<std::uint32_t>());
    QuizEngine engine([&input] { return input.ConsumeIntegralInRange(-3, 62); },
                      [&generator] { return static_cast<int>(generator()); });
    engine.LoadVerbs(ShippedVerbs());
    engine.Level = input.ConsumeIntegralInRange(0, 4);
    engine.Remaining = input.ConsumeIntegralInRange(0, 40);
    engine.ResetQuiz();
    const int count = engine.Remaining;

    std::set<int> asked;
    while (input.remaining_bytes() > 0 && engine.DrawNextVerb()) {
        FuzzCheck(asked.insert(engine.CurrentVerb).second, "no verb is asked twice");
        const VerbRecord& verb = engine.VerbTable[engine.CurrentVerb];
        const QuizRow prompt = engine.PromptRow();
        FuzzCheck(prompt[verb::Meaning] == verb[verb::Meaning], "the prompt shows the meaning");
        for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
            FuzzCheck(prompt[c] == (verb[c].empty() ? QuizEngine::NoForm : Text()),
                      "the prompt marks only the missing forms");
        }
        // Mostly the verb's own forms, so that right answers come up as often as wrong ones.
        QuizRow typed = OwnForms(verb);
        const bool own = input.ConsumeBool();
        if (!own) {
            for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
                if (input.ConsumeBool()) {
                    typed[c] = input.ConsumeRandomLengthString(40);
                }
            }
        }
        const int correctBefore = engine.Correct;
        const bool right = engine.CheckAnswer(typed);
        FuzzCheck(right == RightFor(engine, typed), "right exactly for a verb of that meaning");
        FuzzCheck(!own || right, "the verb's own forms are right");
        FuzzCheck(engine.Correct == correctBefore + (right ? 1 : 0), "a right answer scores one");
        FuzzCheck(engine.Correct <= engine.Asked && engine.Remaining >= 0 &&
                      engine.Asked + engine.Remaining == count,
                  "the counters add up");
    }
    FuzzCheck(engine.Asked <= count && engine.Asked <= engine.PoolSize(), "a quiz asks its count");
    return 0;
}
