// Arbitrary typed bytes judged against the shipped catalogue's verbs: the verdict is right exactly
// when, for a verb of the same French meaning, each column holds its form, or, where it has none,
// " N/A" or nothing; the verb's own forms always pass, and the counters stay consistent over a
// whole quiz.
#include "catalogue/Catalogue.h"
#include "catalogue/Loader.h"
#include "fuzz/FuzzCheck.h"
#include "quiz/QuizEngine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

const LoadedCatalogue& ShippedVerbs() {
    static const LoadedCatalogue loaded = LoadCatalogue(
        ShippedCatalogue(), [](int) { FuzzCheck(false, "the shipped catalogue loads whole"); });
    return loaded;
}

/// The mark of a missing form, spelt here apart from the engine's, so that a change to either
/// shows.
const Text MissingMark = " N/A";

/// The verb's own answer: each form, or the mark where it has none.
QuizRow OwnForms(const VerbRecord& verb) {
    QuizRow row;
    for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
        row[c] = verb[c].empty() ? MissingMark : verb[c];
    }
    return row;
}

/// What a learner may leave in a column: its form, exactly; for a form the verb lacks, the mark
/// or an emptied cell.
std::vector<Text> AcceptedTexts(const Text& form) {
    if (form.empty()) {
        return {MissingMark, Text()};
    }
    return {form};
}

bool AnswersAllColumns(const VerbRecord& verb, const QuizRow& typed) {
    int refusedColumns = 0;
    for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
        const std::vector<Text> accepted = AcceptedTexts(verb[c]);
        refusedColumns += std::find(accepted.begin(), accepted.end(), typed[c]) == accepted.end();
    }
    return refusedColumns == 0;
}

bool RightFor(const QuizEngine& engine, const QuizRow& typed) {
    const Text& meaning = engine.VerbTable[engine.CurrentVerb][verb::Meaning];
    const auto loaded = engine.VerbTable.begin() + 1;
    return std::any_of(loaded, loaded + engine.VerbCount, [&](const VerbRecord& verb) {
        return verb[verb::Meaning] == meaning && AnswersAllColumns(verb, typed);
    });
}

/// What the learner leaves in a column: the verb's own answer, the mark, nothing, or any bytes.
Text TypedText(FuzzedDataProvider& input, const Text& own) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return own;
        case 1:
            return MissingMark;
        case 2:
            return Text();
        default:
            return input.ConsumeRandomLengthString(40);
    }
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
            FuzzCheck(prompt[c] == (verb[c].empty() ? MissingMark : Text()),
                      "the prompt marks only the missing forms");
        }
        // Mostly the verb's own forms, so that right answers come up as often as wrong ones.
        QuizRow typed = OwnForms(verb);
        const bool own = input.ConsumeBool();
        if (!own) {
            for (std::size_t c = verb::FirstForm; c <= verb::LastForm; ++c) {
                typed[c] = TypedText(input, typed[c]);
            }
        }
        const int correctBefore = engine.Correct;
        const QuizColumns wrong = engine.WrongColumns(typed);
        const bool right = engine.CheckAnswer(typed);
        FuzzCheck(right == RightFor(engine, typed), "right exactly for a verb of that meaning");
        FuzzCheck(right == wrong.none(), "wrong exactly when a column is");
        FuzzCheck(!wrong[verb::Meaning], "the meaning is never judged");
        for (std::size_t c = verb::FirstForm; c <= verb::LastForm && !right; ++c) {
            FuzzCheck(
                wrong[c] == (typed[c] != verb[c] && !(verb[c].empty() && typed[c] == MissingMark)),
                "after a mistake, a column is wrong exactly when it is not the verb's form");
        }
        FuzzCheck(!own || right, "the verb's own forms are right");
        FuzzCheck(engine.Correct == correctBefore + (right ? 1 : 0), "a right answer scores one");
        FuzzCheck(engine.Correct <= engine.Asked && engine.Remaining >= 0 &&
                      engine.Asked + engine.Remaining == count,
                  "the counters add up");
    }
    FuzzCheck(engine.Asked <= count && engine.Asked <= engine.PoolSize(), "a quiz asks its count");
    return 0;
}
