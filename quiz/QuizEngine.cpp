// The quiz engine: the pool for a level, the draw of the next verb, the prompt, the check of an
// answer and the end text.
#include "quiz/QuizEngine.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <string>
#include <utility>

namespace {

constexpr int LastSlot = static_cast<int>(verb::TableSlots) - 1;
constexpr int LastSecond = 59;

}  // namespace

QuizEngine::QuizEngine(SecondsSource seconds, RandomSource random)
    : seconds(std::move(seconds)), random(std::move(random)) {}

int QuizEngine::LocalClockSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // A leap second reads 60.
    return std::min(local.tm_sec, LastSecond);
}

QuizEngine::RandomSource QuizEngine::UnseededRandom() {
    // minstd_rand gives 1 to 2^31 - 2, so every value is a non-negative int.
    return [generator = std::minstd_rand()]() mutable { return static_cast<int>(generator()); };
}

void QuizEngine::LoadVerbs(const LoadedCatalogue& loaded) {
    VerbTable = {};
    VerbCount = std::min(loaded.Count(), LastSlot);
    for (int slot = 1; slot <= VerbCount; ++slot) {
        VerbTable[slot] = loaded.Rows[slot - 1].Fields;
    }
}

void QuizEngine::ResetQuiz() {
    Asked = 0;
    Correct = 0;
    // Slots past the loaded verbs hold empty texts, which would count as level 1: they stay out.
    Available.fill(0);
    for (int slot = 1; slot <= LoadedSlots(); ++slot) {
        Available[slot] = InPool(slot) ? 1 : 0;
    }
    Remaining = std::clamp(Remaining, 0, PoolSize());
}

int QuizEngine::PoolSize() const {
    int size = 0;
    for (int slot = 1; slot <= LoadedSlots(); ++slot) {
        size += InPool(slot) ? 1 : 0;
    }
    return size;
}

int QuizEngine::VerbsLeft() const {
    return static_cast<int>(
        std::count(Available.begin() + 1, Available.begin() + 1 + LoadedSlots(), 1));
}

bool QuizEngine::DrawNextVerb() {
    if (Remaining <= 0) {
        return false;
    }
    if (VerbsLeft() == 0) {
        Remaining = 0;
        return false;
    }
    int round = 0;
    do {
        DrawRound();
    } while (Available[CurrentVerb] != 1 && ++round < DrawRoundLimit);
    // Only a generator that keeps missing the verbs still to ask gets here (see DrawRoundLimit):
    // the first slot after the last drawn that is still to be asked, from the last loaded slot
    // on to slot 1, ends the draw.
    while (Available[CurrentVerb] != 1) {
        CurrentVerb = CurrentVerb % LoadedSlots() + 1;
    }
    Available[CurrentVerb] = 0;
    ++Asked;
    return true;
}

void QuizEngine::DrawRound() {
    // As many throw-away draws as the clock shows seconds, read afresh each round; only the last
    // one counts.
    const int throwAway = std::clamp(seconds(), 0, LastSecond);
    for (int draw = 0; draw < throwAway; ++draw) {
        CurrentVerb = SlotFor(random());
    }
    if (CurrentVerb < 1 || CurrentVerb > LoadedSlots()) {
        CurrentVerb = 1;
    }
    // At second 0 the verb of the last question is kept; when it was asked already, waiting for
    // the clock to move on would spin for up to a second, so one draw takes the wait's place.
    if (throwAway == 0 && Available[CurrentVerb] != 1) {
        CurrentVerb = SlotFor(random());
    }
}

QuizRow QuizEngine::PromptRow() const {
    const VerbRecord& verb = CurrentRecord();
    QuizRow row;
    row[verb::Meaning] = verb[verb::Meaning];
    for (std::size_t column = verb::FirstForm; column <= verb::LastForm; ++column) {
        row[column] = verb[column].empty() ? NoForm : Text();
    }
    return row;
}

bool QuizEngine::CheckAnswer(const QuizRow& typed) {
    const bool right = WrongColumns(typed).none();
    if (right) {
        ++Correct;
    }
    Remaining = std::max(Remaining - 1, 0);
    return right;
}

QuizColumns QuizEngine::WrongColumns(const QuizRow& typed) const {
    const QuizColumns wrong = ColumnsNotMatching(CurrentRecord(), typed);
    // Verbs sharing a French meaning ("faire": do and make) cannot be told apart from the prompt,
    // so the forms of any of them are right.
    const int slots = LoadedSlots();
    if (wrong.any() && CurrentVerb >= 1 && CurrentVerb <= slots) {
        const Text& meaning = VerbTable[CurrentVerb][verb::Meaning];
        for (int slot = 1; slot <= slots; ++slot) {
            if (VerbTable[slot][verb::Meaning] == meaning &&
                ColumnsNotMatching(VerbTable[slot], typed).none()) {
                return {};
            }
        }
    }
    return wrong;
}

QuizRow QuizEngine::AnswerRow() const {
    const VerbRecord& verb = CurrentRecord();
    QuizRow row;
    std::copy_n(verb.begin(), row.size(), row.begin());
    return row;
}

Text QuizEngine::EndText() const {
    return "          Fin du QUIZZ : " + std::to_string(Correct) + " sur " + std::to_string(Asked) +
           "          ";
}

int QuizEngine::LoadedSlots() const {
    return std::clamp(VerbCount, 0, LastSlot);
}

bool QuizEngine::InPool(int slot) const {
    const Text& level = VerbTable[slot][verb::Level];
    if (Level == 1) {
        return level != "3" && level != "2";
    }
    if (Level == 2) {
        return level != "3";
    }
    return true;
}

int QuizEngine::SlotFor(int randomValue) const {
    const int slots = LoadedSlots();
    // The generator promises non-negative values; a negative one still lands on a loaded slot.
    const int offset = randomValue % slots;
    return (offset < 0 ? offset + slots : offset) + 1;
}

const VerbRecord& QuizEngine::CurrentRecord() const {
    static const VerbRecord none{};
    return CurrentVerb >= 0 && CurrentVerb <= LastSlot ? VerbTable[CurrentVerb] : none;
}

QuizColumns QuizEngine::ColumnsNotMatching(const VerbRecord& verb, const QuizRow& typed) {
    QuizColumns wrong;
    for (std::size_t column = verb::FirstForm; column <= verb::LastForm; ++column) {
        const Text& form = verb[column];
        // " N/A" stands for a missing form only: where the verb has one, it is a wrong answer.
        const bool right = typed[column] == form || (form.empty() && typed[column] == NoForm);
        wrong[column] = !right;
    }
    return wrong;
}
