// The quiz engine: the pool for a level, the draw of the next verb, the prompt, the check of an
// answer and the end text. Plain C++; the quiz window inherits it and uses its members directly.
#pragma once

#include "catalogue/Loader.h"
#include "catalogue/VerbRecord.h"
#include "text/Text.h"

#include <array>
#include <bitset>
#include <functional>
#include <tuple>

/// A row of the quiz grid: column 0 the French meaning, columns 1 to 5 the infinitive, the two
/// preterites and the two past participles.
using QuizRow = std::array<Text, 6>;

/// One flag per column of a quiz row; column 0, the meaning, is never judged.
using QuizColumns = std::bitset<std::tuple_size_v<QuizRow>>;

class QuizEngine {
public:
    /// The seconds field (0 to 59) of the local time of day.
    using SecondsSource = std::function<int()>;
    /// Non-negative pseudo-random integers.
    using RandomSource = std::function<int()>;

    /// What the prompt shows in a column whose form the verb does not have; left or typed there,
    /// like an emptied cell, it is right, and in any other column it is wrong.
    static inline const Text NoForm = " N/A";

    /// How many rounds of draws (a clock reading, then its seconds' draws) may look for a verb
    /// still to be asked before the draw takes the next one in table order. Only a generator that
    /// keeps missing needs it, so that the draw always ends. With one verb left both give that
    /// verb; with two or more, a working generator hits one in a round with a chance of at least
    /// 2 in 209, so 1000 rounds change the verb asked in fewer than 1 draw in 10 000, at a cost of
    /// at most 59 000 numbers and 1000 clock readings, about half a millisecond.
    static constexpr int DrawRoundLimit = 1000;

    explicit QuizEngine(SecondsSource seconds = LocalClockSeconds,
                        RandomSource random = UnseededRandom());

    /// The real clock: the seconds of the local time now.
    static int LocalClockSeconds();
    /// A default-constructed, never seeded standard generator: every run draws the same numbers.
    static RandomSource UnseededRandom();

    /// A question count the quiz can run: zero or more. A count larger than the pool is fine, it
    /// asks the whole pool once.
    static bool IsValidQuestionCount(int count) { return count >= 0; }

    /// Fills slots 1 to Count() of the table with the loaded verbs (at most 209) and empties the
    /// others.
    void LoadVerbs(const LoadedCatalogue& loaded);

    /// Starts a quiz at the current Level: no verb asked yet, the pool available again, Remaining
    /// kept within 0 and the pool size.
    void ResetQuiz();

    /// How many loaded verbs the current Level asks from: at level 1 those of level text "1"
    /// (any text other than "2" and "3" counts as "1"), at level 2 those not of "3", at level 3
    /// (or any other Level) all of them.
    int PoolSize() const;

    /// How many verbs of the pool this quiz has not asked yet.
    int VerbsLeft() const;

    /// Draws the next verb into CurrentVerb, marks it asked and counts it; false, drawing nothing,
    /// when Remaining is 0 or less or when the pool has no verb left (Remaining then becomes 0).
    /// Round after round, the clock is read and as many numbers as its seconds are drawn, the
    /// last one giving the verb, until that verb is still to be asked; a round at second 0 keeps
    /// the verb of the last question, or draws once when it was asked. After DrawRoundLimit
    /// rounds the next verb still to be asked after the last drawn is taken.
    bool DrawNextVerb();

    /// The row shown for the current verb: "oser:dare:dared:dare:::3" gives
    /// "oser", "", "", "", " N/A", " N/A".
    QuizRow PromptRow() const;

    /// Judges the typed columns 1 to 5 (column 0 is not read), counts a right answer and counts
    /// the question done (Remaining goes down by one, never below 0). A column is right when it
    /// holds, byte for byte, the form, or " N/A" where the verb has no form; the answer is right
    /// when all five are right for the current verb or for another loaded verb of exactly the same
    /// French meaning ("faire": do, make).
    /// The answer is right exactly when WrongColumns finds none.
    bool CheckAnswer(const QuizRow& typed);

    /// The typed columns 1 to 5 that are wrong for the current verb, by the check's rule: for
    /// "aller:go:went::gone::1", "go", "Went", " N/A", "", "" gives columns 2 and 4. None when the
    /// forms are all right, for the current verb or for another one of the same meaning.
    QuizColumns WrongColumns(const QuizRow& typed) const;

    /// The current verb's fields 0 to 5, as shown after a wrong answer; missing forms stay empty.
    QuizRow AnswerRow() const;

    /// "          Fin du QUIZZ : 7 sur 10          ".
    Text EndText() const;

    VerbTableArray VerbTable{};
    int VerbCount = 0;
    /// Index 0 unused; 1 when the verb in that slot may still be asked in this quiz.
    std::array<unsigned char, verb::TableSlots> Available{};
    int Level = 1;
    int Remaining = 0;
    /// The slot of the verb being asked; 0 before the first draw, kept from one quiz to the next.
    int CurrentVerb = 0;
    int Correct = 0;
    int Asked = 0;

private:
    /// VerbCount kept within the table's slots.
    int LoadedSlots() const;
    bool InPool(int slot) const;
    /// One round of the draw: the clock's seconds, that many draws, the kept verb at second 0.
    void DrawRound();
    int SlotFor(int randomValue) const;
    /// The current verb's record; an empty one when CurrentVerb is outside the table.
    const VerbRecord& CurrentRecord() const;
    static QuizColumns ColumnsNotMatching(const VerbRecord& verb, const QuizRow& typed);

    SecondsSource seconds;
    RandomSource random;
};
