// The quiz engine on small tables with a scripted clock and generator: the pool for a
// level, the draw, the prompt, the check, the question count and the end text.
#include "quiz/QuizEngine.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Loader.h"
#include "tests/quiz/WrongColumnCases.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using testcases::PrintTo;

/// An engine over the given verbs (slots 1, 2, ...), its clock showing `Clock` in order, then
/// `Seconds` for ever, and its generator giving `Script` in order, then 0 for ever; `ClockReads`
/// and `Calls` count what the clock and the generator were asked.
struct Rig {
    // Slot 0 stays untouched and the verbs fill slots 1 to verbs.size(), matching the 1-based
    // slots the draw produces.
    explicit Rig(const std::vector<VerbRecord>& verbs) {
        for (std::size_t i = 0; i < verbs.size(); ++i) {
            engine.VerbTable[i + 1] = verbs[i];
        }
        engine.VerbCount = static_cast<int>(verbs.size());
    }
    // The engine's lambdas capture `this`, so a copied Rig would read and count the original's
    // clock and script.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    std::vector<int> Clock;
    int Seconds = 0;
    int ClockReads = 0;
    std::vector<int> Script;
    int Calls = 0;
    // The engine is declared after the fields its lambdas read, so those fields are constructed
    // before it.
    QuizEngine engine{[this] {
                          // Post-increment makes the first read take Clock[0]. For example, Clock
                          // {3, 2} with Seconds 2 gives 3, 2, 2, ... while ClockReads counts every
                          // read.
                          const std::size_t next = static_cast<std::size_t>(ClockReads++);
                          return next < Clock.size() ? Clock[next] : Seconds;
                      },
                      [this] {
                          const std::size_t next = static_cast<std::size_t>(Calls++);
                          // A script that runs out yields 0, so an empty Script draws slot 1 every
                          // time on a table of any size.
                          return next < Script.size() ? Script[next] : 0;
                      }};
};

/// `count` verbs "sens n:infn:pretn::partn::L" whose level text is levels[n % levels.size()].
std::vector<VerbRecord> NumberedVerbs(int count, const std::vector<Text>& levels) {
    // Columns are meaning, infinitive, preterite, second preterite, participle, second participle,
    // level; the two second forms are left empty. With levels {"3", "1", "2"}, verb 1 gets "1",
    // verb 2 gets "2" and verb 3 gets "3".
    std::vector<VerbRecord> verbs;
    for (int n = 1; n <= count; ++n) {
        const std::string k = std::to_string(n);
        verbs.push_back({"sens " + k, "inf" + k, "pret" + k, "", "part" + k, "",
                         levels[static_cast<std::size_t>(n) % levels.size()]});
    }
    return verbs;
}

/// The catalogue's telling verbs; the three "faire" slots share or nearly share a meaning.
const std::vector<VerbRecord>& TellingVerbs() {
    // Static, so each test shares one table and the Go to Bid constants below stay valid as slots.
    static const std::vector<VerbRecord> verbs = {
        {"aller", "go", "went", "", "gone", "", "1"},
        {"âbimer", "spoil", "spoilt", "spoiled", "spoilt", "spoiled", "1"},
        {"oser", "dare", "dared", "dare", "", "", "3"},
        {"faire", "do", "did", "", "done", "", "1"},
        {"faire", "make", "made", "", "made", "", "1"},
        {"faire une offre", "bid", "bid", "", "bid", "", "3"}};
    return verbs;
}
// Slot numbers follow TellingVerbs' order plus one, because the Rig fills from slot 1.
constexpr int Go = 1;
constexpr int Spoil = 2;
constexpr int Dare = 3;
constexpr int Do = 4;
constexpr int Make = 5;
constexpr int Bid = 6;

// --- The pool for a level ---

struct ShippedPoolCase {
    std::string name;
    int level;
    int poolSize;
};

class ShippedPoolTest : public testing::TestWithParam<ShippedPoolCase> {};

TEST_P(ShippedPoolTest, TheShippedCatalogueGivesTheLevelsPool) {
    QuizEngine engine;
    // The callback passed to LoadCatalogue ignores its int argument.
    engine.LoadVerbs(LoadCatalogue(ShippedCatalogue(), [](int) {}));
    engine.Level = GetParam().level;
    engine.ResetQuiz();
    EXPECT_EQ(engine.PoolSize(), GetParam().poolSize);
    // Right after a reset, nothing has been drawn, so every verb in the pool is still left.
    EXPECT_EQ(engine.VerbsLeft(), GetParam().poolSize);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedPoolTest,
                         testing::Values(ShippedPoolCase{"Level1", 1, 108},
                                         ShippedPoolCase{"Level2", 2, 152},
                                         ShippedPoolCase{"Level3", 3, 209}),
                         testcases::CaseName);

struct LevelCase {
    std::string name;
    int level;
    std::vector<int> available;  ///< slots 1 to 6
};

class LevelRuleTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelRuleTest, ResetQuizOpensExactlyTheLevelsVerbs) {
    // Level texts "1", "2", "3", "7", "", " 2": only exact "2" and "3" are above level 1.
    std::vector<VerbRecord> verbs = NumberedVerbs(6, {""});
    const std::vector<Text> levels = {"1", "2", "3", "7", "", " 2"};
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        verbs[i][verb::Level] = levels[i];
    }
    Rig rig(verbs);
    QuizEngine& engine = rig.engine;
    engine.Level = GetParam().level;
    // Slot 0 and the slots past 6 are set to 1 as well, so the test checks that ResetQuiz writes
    // every slot, not only those of real verbs.
    engine.Available.fill(1);  // what a finished quiz or a stray write leaves
    engine.Available[3] = 0;
    // Nonzero counters show that ResetQuiz zeroes them.
    engine.Asked = 9;
    engine.Correct = 4;

    engine.ResetQuiz();

    std::vector<int> available;
    for (int slot = 1; slot <= 6; ++slot) {
        available.push_back(engine.Available[slot]);
    }
    EXPECT_EQ(available, GetParam().available);
    // Slots 7 and above hold no verb, so they must end at 0 despite the fill above.
    for (std::size_t slot = 7; slot < verb::TableSlots; ++slot) {
        EXPECT_EQ(engine.Available[slot], 0) << "empty slot " << slot << " is in the pool";
    }
    int poolSize = 0;
    for (const int open : GetParam().available) {
        poolSize += open;
    }
    EXPECT_EQ(engine.PoolSize(), poolSize);
    EXPECT_EQ(engine.Asked, 0);
    EXPECT_EQ(engine.Correct, 0);
}

// At level 1, slots 4, 5 and 6 ("7", "" and " 2") open alongside "1", so any text that is not
// exactly "2" or "3" counts as level 1.
INSTANTIATE_TEST_SUITE_P(Levels, LevelRuleTest,
                         testing::Values(LevelCase{"Level1", 1, {1, 0, 0, 1, 1, 1}},
                                         LevelCase{"Level2", 2, {1, 1, 0, 1, 1, 1}},
                                         LevelCase{"Level3", 3, {1, 1, 1, 1, 1, 1}}),
                         testcases::CaseName);

// --- The draw ---

std::vector<int> Repeated(int count, int value, std::vector<int> then = {}) {
    // For example, Repeated(58, 0, {7}) gives 58 zeros followed by a 7: 59 numbers in all.
    std::vector<int> values(static_cast<std::size_t>(count), value);
    values.insert(values.end(), then.begin(), then.end());
    return values;
}

struct DrawCase {
    std::string name;
    int level;
    std::vector<int> used;   ///< slots already asked in this quiz
    int before;              ///< CurrentVerb before the draw
    std::vector<int> clock;  ///< the seconds read, in order; the last one stays
    std::vector<int> script;
    int drawn;
    int calls;       ///< numbers taken from the generator
    int clockReads;  ///< rounds of the draw
};

class DrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawTest, DrawsTheExpectedVerbWithTheExpectedNumbers) {
    // Ten verbs; slots 9 and 10 are level 3.
    std::vector<VerbRecord> verbs = NumberedVerbs(10, {"1"});
    // verbs[8] and verbs[9] are slots 9 and 10, because the Rig fills from slot 1.
    verbs[8][verb::Level] = "3";
    verbs[9][verb::Level] = "3";
    Rig rig(verbs);
    const DrawCase& c = GetParam();
    QuizEngine& engine = rig.engine;
    engine.Level = c.level;
    // A count of 10 is set so the pool, not the count, limits the quiz.
    engine.Remaining = 10;
    engine.ResetQuiz();
    // Marking slots as asked after the reset simulates a quiz already under way.
    for (const int slot : c.used) {
        engine.Available[slot] = 0;
    }
    engine.CurrentVerb = c.before;
    rig.Clock = c.clock;
    // The last clock value repeats, so the final round's seconds hold for any further reads.
    rig.Seconds = c.clock.back();
    rig.Script = c.script;

    // Worked example from the retry case: round 1 reads 3 seconds and draws 0, 0, 4, reaching slot
    // 5, which is used. Round 2 reads 2 and draws 1, 7, reaching slot 8. That is 5 generator calls
    // and 2 clock reads.
    ASSERT_TRUE(engine.DrawNextVerb());

    // At second 0 no number is drawn and the kept CurrentVerb stands if it is still open. A kept
    // slot past the table restarts at slot 1, and a used kept slot costs one draw in that round.
    EXPECT_EQ(engine.CurrentVerb, c.drawn);
    EXPECT_EQ(rig.Calls, c.calls);
    // After Rounds failed rounds, the walk goes forward from the last slot drawn, wrapping past
    // the table's end and skipping slots that are used or above the level. From slot 5 with 6 and
    // 7 used it reaches 8; from slot 8 at level 1 it passes 9 and 10 and wraps to 1.
    EXPECT_EQ(rig.ClockReads, c.clockReads);
    EXPECT_EQ(engine.Available[c.drawn], 0);
    EXPECT_EQ(engine.Asked, 1);
}

// The same draws follow one rule: n gives slot n % 10 + 1. A script of -3 is still expected to
// land on slot 8.
constexpr int Rounds = QuizEngine::DrawRoundLimit;

// A number n draws slot n % 10 + 1.
INSTANTIATE_TEST_SUITE_P(
    ClockAndGenerator, DrawTest,
    testing::Values(
        DrawCase{"OnlyTheLastOfTheSecondsDrawsCounts", 3, {}, 0, {3}, {4, 15, 22}, 3, 3, 1},
        DrawCase{"Second59Draws59Times", 3, {}, 0, {59}, Repeated(58, 0, {7}), 8, 59, 1},
        DrawCase{"SecondsPast59CountAs59", 3, {}, 0, {60}, Repeated(58, 0, {7}), 8, 59, 1},
        DrawCase{"AKeptVerbStillToAskIsDrawnOverToo", 3, {}, 4, {2}, {0, 1}, 2, 2, 1},
        DrawCase{"ARetryReadsTheClockAfreshAndDrawsItsSeconds",
                 3,
                 {5},
                 0,
                 {3, 2},
                 {0, 0, 4, 1, 7},
                 8,
                 5,
                 2},
        DrawCase{"AVerbAboveTheLevelIsDrawnAgain", 1, {}, 0, {2, 1}, {0, 8, 3}, 4, 3, 2},
        DrawCase{"Second0KeepsTheLastVerb", 3, {}, 4, {0}, {}, 4, 0, 1},
        DrawCase{"Second0BeforeAnyDrawGivesSlot1", 3, {}, 0, {0}, {}, 1, 0, 1},
        DrawCase{"Second0WithTheKeptVerbUsedDrawsOnce", 3, {4}, 4, {0}, {6}, 7, 1, 1},
        DrawCase{
            "Second0DrawsOnceThenReadsTheClockAgain", 3, {4, 7}, 4, {0, 2}, {6, 1, 2}, 3, 3, 2},
        DrawCase{"AfterTheRoundLimitTheNextVerbLeftIsTaken",
                 3,
                 {5, 6, 7},
                 0,
                 {1},
                 Repeated(Rounds, 4),
                 8,
                 Rounds,
                 Rounds},
        DrawCase{"TheRoundLimitHoldsAtSecond0", 3, {1, 2}, 1, {0}, {}, 3, Rounds, Rounds},
        DrawCase{"TheWalkWrapsRound",
                 3,
                 {1, 4, 5, 6, 7, 8, 9, 10},
                 0,
                 {1},
                 Repeated(Rounds, 9),
                 2,
                 Rounds,
                 Rounds},
        DrawCase{"TheWalkSkipsVerbsAboveTheLevel",
                 1,
                 {8},
                 0,
                 {1},
                 Repeated(Rounds, 7),
                 1,
                 Rounds,
                 Rounds},
        DrawCase{"AKeptVerbBeyondTheTableRestartsAtSlot1", 3, {}, 15, {0}, {}, 1, 0, 1},
        DrawCase{"ANegativeNumberStillLandsInTheTable", 3, {}, 0, {1}, {-3}, 8, 1, 1}),
    testcases::CaseName);

/// The draw as a stated loop, for a clock that never shows 0 and a generator that finds a verb
/// within the round limit: read the seconds, draw that many times, again until a verb is left.
int StatedDraw(QuizEngine& engine, const QuizEngine::SecondsSource& seconds,
               const QuizEngine::RandomSource& random) {
    // Starting from CurrentVerb means a round of 0 seconds keeps that verb, which is why the
    // caller must supply a clock that never shows 0.
    int verb = engine.CurrentVerb;
    do {
        for (int draw = seconds(); draw > 0; --draw) {
            // The generator values here are non-negative, so this expression always lies within 1
            // to VerbCount.
            verb = random() % engine.VerbCount + 1;
        }
    } while (engine.Available[verb] != 1);
    return verb;
}

TEST(DrawTest, AWholeLevel1QuizDrawsAsTheStatedLoopDoes) {
    // Half the catalogue lies above level 1, so many rounds hit a verb the level excludes, and
    // towards the end many hit a verb already asked.
    const auto ticking = [] { return [s = 0]() mutable { return s++ % 59 + 1; }; };
    // Two UnseededRandom generators give the same sequence, as the test below checks, so the
    // engine and the stated loop draw the same numbers.
    QuizEngine engine(ticking(), QuizEngine::UnseededRandom());
    engine.LoadVerbs(LoadCatalogue(ShippedCatalogue(), [](int) {}));
    engine.Level = 1;
    // 108 is the size of the level-1 pool, so the loop asks the whole pool.
    engine.Remaining = 108;
    engine.ResetQuiz();
    QuizEngine::SecondsSource statedClock = ticking();
    QuizEngine::RandomSource statedRandom = QuizEngine::UnseededRandom();

    for (int question = 1; question <= 108; ++question) {
        const int expected = StatedDraw(engine, statedClock, statedRandom);
        ASSERT_TRUE(engine.DrawNextVerb());
        ASSERT_EQ(engine.CurrentVerb, expected) << "question " << question;
        // The prompt row is sent only to advance the quiz; its verdict is not checked.
        engine.CheckAnswer(engine.PromptRow());
    }
}

TEST(DrawTest, ANewQuizStartsFromTheLastVerbOfThePreviousOne) {
    Rig rig(NumberedVerbs(10, {"1"}));
    QuizEngine& engine = rig.engine;
    // A quiz of 1: one draw, then a new quiz is started.
    engine.Remaining = 1;
    engine.ResetQuiz();
    // Seconds 1 with script {5} gives one draw: 5 % 10 + 1 = slot 6.
    rig.Seconds = 1;
    rig.Script = {5};
    ASSERT_TRUE(engine.DrawNextVerb());
    engine.Remaining = 1;
    engine.ResetQuiz();
    // ResetQuiz reopens the pool but keeps CurrentVerb at 6.
    EXPECT_EQ(engine.CurrentVerb, 6);
    // With second 0 no number is drawn, and slot 6 is open again, so it is kept.
    rig.Seconds = 0;
    ASSERT_TRUE(engine.DrawNextVerb());
    EXPECT_EQ(engine.CurrentVerb, 6);
}

TEST(DrawTest, TheDefaultGeneratorIsNeverSeeded) {
    QuizEngine::RandomSource first = QuizEngine::UnseededRandom();
    QuizEngine::RandomSource second = QuizEngine::UnseededRandom();
    for (int i = 0; i < 1000; ++i) {
        // Values are checked to be non-negative and equal across both generators, which is what
        // StatedDraw's modulo relies on.
        const int value = first();
        ASSERT_GE(value, 0);
        ASSERT_EQ(value, second());
    }
}

struct SweepCase {
    std::string name;
    QuizEngine::SecondsSource seconds;
    QuizEngine::RandomSource random;
};

class PoolSweepTest : public testing::TestWithParam<SweepCase> {};

TEST_P(PoolSweepTest, AWholePoolIsAskedOnceToItsLastVerb) {
    // 209 verbs of levels 1, 2, 3 in turn: 140 of them are asked at level 2.
    QuizEngine engine(GetParam().seconds, GetParam().random);
    // 69 of the 209 slots (every third one) are level 3, which leaves 140 at level 2.
    const std::vector<VerbRecord> verbs = NumberedVerbs(209, {"3", "1", "2"});
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        engine.VerbTable[i + 1] = verbs[i];
    }
    engine.VerbCount = 209;
    engine.Level = 2;
    // A count of 1000 is capped to the pool, 140.
    engine.Remaining = 1000;
    engine.ResetQuiz();
    ASSERT_EQ(engine.Remaining, 140);

    std::set<int> asked;
    while (engine.DrawNextVerb()) {
        ASSERT_GE(engine.CurrentVerb, 1);
        ASSERT_LE(engine.CurrentVerb, 209);
        ASSERT_NE(engine.VerbTable[engine.CurrentVerb][verb::Level], "3") << engine.CurrentVerb;
        // insert returns false for a slot already in the set, so any repeat fails the test.
        ASSERT_TRUE(asked.insert(engine.CurrentVerb).second) << engine.CurrentVerb << " twice";
        engine.CheckAnswer(engine.PromptRow());
    }
    EXPECT_EQ(asked.size(), 140u);
    EXPECT_EQ(engine.Asked, 140);
    EXPECT_EQ(engine.Remaining, 0);

    // Asking for more without a new quiz finds the pool used up and ends the quiz.
    engine.Remaining = 5;
    EXPECT_FALSE(engine.DrawNextVerb());
    EXPECT_EQ(engine.Remaining, 0);
    EXPECT_EQ(engine.Asked, 140);
}

// A generator stuck on 4 always draws slot 5, so after slot 5 is asked every round misses, and the
// walk after the round limit must find each of the other 139 verbs.
INSTANTIATE_TEST_SUITE_P(
    Sources, PoolSweepTest,
    testing::Values(
        SweepCase{"RealClockUnseeded", QuizEngine::LocalClockSeconds, QuizEngine::UnseededRandom()},
        SweepCase{"TickingClockUnseeded", [s = 0]() mutable { return s++ % 60; },
                  QuizEngine::UnseededRandom()},
        SweepCase{"Second0Unseeded", [] { return 0; }, QuizEngine::UnseededRandom()},
        SweepCase{"Second59Unseeded", [] { return 59; }, QuizEngine::UnseededRandom()},
        SweepCase{"Second0GeneratorStuckOnOneVerb", [] { return 0; }, [] { return 4; }},
        SweepCase{"Second59GeneratorStuckOnOneVerb", [] { return 59; }, [] { return 4; }}),
    testcases::CaseName);

// --- The question count ---

struct CountCase {
    std::string name;
    int level;
    int requested;
    int questions;
};

class QuestionCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(QuestionCountTest, TheQuizAsksTheCountWithinThePool) {
    // Pools: 3 verbs at level 1, 5 at level 2, 6 at level 3.
    std::vector<VerbRecord> verbs = NumberedVerbs(6, {""});
    // Level 1 opens slots 1, 2 and 5; level 2 adds slots 3 and 6; level 3 adds slot 4.
    const std::vector<Text> levels = {"1", "1", "2", "3", "1", "2"};
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        verbs[i][verb::Level] = levels[i];
    }
    Rig rig(verbs);
    QuizEngine& engine = rig.engine;
    rig.Seconds = 7;
    engine.Level = GetParam().level;
    engine.Remaining = GetParam().requested;
    engine.ResetQuiz();
    // ResetQuiz caps the count to the pool and lowers a negative count to 0.
    EXPECT_EQ(engine.Remaining, GetParam().questions);

    int draws = 0;
    while (engine.DrawNextVerb()) {
        // Never more draws than the capped count, so the loop cannot run on past the pool.
        ASSERT_LE(++draws, GetParam().questions);
        engine.CheckAnswer(engine.PromptRow());
    }
    EXPECT_EQ(engine.Asked, GetParam().questions);
    EXPECT_EQ(engine.Remaining, 0);
    if (GetParam().questions == 0) {
        // An empty quiz must return before touching the generator.
        EXPECT_EQ(rig.Calls, 0) << "no question, no draw";
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, QuestionCountTest,
                         testing::Values(CountCase{"WithinThePool", 3, 4, 4},
                                         CountCase{"ThePoolExactly", 2, 5, 5},
                                         CountCase{"LargerThanThePool", 1, 50, 3},
                                         CountCase{"TwentyFromTheWindow", 2, 20, 5},
                                         CountCase{"Zero", 3, 0, 0},
                                         CountCase{"Negative", 3, -7, 0}),
                         testcases::CaseName);

TEST(QuestionCountTest, OnlyNegativeCountsAreRefused) {
    EXPECT_FALSE(QuizEngine::IsValidQuestionCount(-1));
    EXPECT_TRUE(QuizEngine::IsValidQuestionCount(0));
    // 500 exceeds every pool but is still valid, because ResetQuiz caps it later.
    EXPECT_TRUE(QuizEngine::IsValidQuestionCount(500));
}

TEST(QuestionCountTest, ANegativeCountSetDuringAQuizAsksNothing) {
    Rig rig(NumberedVerbs(6, {"1"}));
    QuizEngine& engine = rig.engine;
    rig.Seconds = 5;
    engine.Remaining = 3;
    engine.ResetQuiz();
    // A count made negative after the reset must not draw, ask or consume a number.
    engine.Remaining = -2;
    EXPECT_FALSE(engine.DrawNextVerb());
    EXPECT_EQ(engine.Asked, 0);
    EXPECT_EQ(rig.Calls, 0);
}

TEST(QuestionCountTest, AnEmptyCatalogueGivesAnEmptyPoolAndNoDraw) {
    // With no verbs, VerbCount is 0.
    Rig rig({});
    QuizEngine& engine = rig.engine;
    rig.Seconds = 30;
    engine.Remaining = 20;
    engine.ResetQuiz();
    EXPECT_EQ(engine.PoolSize(), 0);
    EXPECT_EQ(engine.Remaining, 0);
    engine.Remaining = 3;  // past the cap: the draw still must not divide by the verb count
    EXPECT_FALSE(engine.DrawNextVerb());
    EXPECT_EQ(engine.Remaining, 0);
    EXPECT_EQ(rig.Calls, 0);
    // The end text keeps its ten spaces on each side even when nothing was asked.
    EXPECT_EQ(engine.EndText(), "          Fin du QUIZZ : 0 sur 0          ");
}

// --- The prompt and the check ---

TEST(PromptTest, MissingFormsShowNAAndTheOthersAreBlank) {
    Rig rig(TellingVerbs());
    rig.engine.CurrentVerb = Dare;
    // An empty form shows " N/A" with a leading space, a present form shows blank, and column 0
    // always shows the meaning.
    EXPECT_EQ(rig.engine.PromptRow(), (QuizRow{"oser", "", "", "", " N/A", " N/A"}));
    rig.engine.CurrentVerb = Go;
    EXPECT_EQ(rig.engine.PromptRow(), (QuizRow{"aller", "", "", " N/A", "", " N/A"}));
}

struct CheckCase {
    std::string name;
    int slot;
    QuizRow typed;  ///< column 0 is what the grid shows, never judged
    bool right;
};

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, JudgesTheTypedFormsByteForByte) {
    Rig rig(TellingVerbs());
    QuizEngine& engine = rig.engine;
    engine.CurrentVerb = GetParam().slot;
    // Each check uses up one question, right or wrong: 3 becomes 2.
    engine.Remaining = 3;
    // WrongColumns and CheckAnswer must agree: no wrong column means the answer is right.
    EXPECT_EQ(engine.WrongColumns(GetParam().typed).none(), GetParam().right);
    EXPECT_EQ(engine.CheckAnswer(GetParam().typed), GetParam().right);
    EXPECT_EQ(engine.Correct, GetParam().right ? 1 : 0);
    EXPECT_EQ(engine.Remaining, 2);
}

// In a column with no form, " N/A" or an empty cell is accepted, but "N/A" without its space is
// not. Case and trailing spaces count. Slots sharing a meaning accept each other's full set of
// forms, never a mix, and never the forms of a longer meaning that starts the same way.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckTest,
    testing::Values(
        CheckCase{"DareWithNALeft", Dare, {"oser", "dare", "dared", "dare", " N/A", " N/A"}, true},
        CheckCase{"DareWithNAEmptied", Dare, {"oser", "dare", "dared", "dare", "", ""}, true},
        CheckCase{
            "DareWithAFormWhereNoneIs", Dare, {"", "dare", "dared", "dare", "dared", ""}, false},
        CheckCase{"Go", Go, {"aller", "go", "went", " N/A", "gone", " N/A"}, true},
        CheckCase{"GoCapitalised", Go, {"aller", "go", "Went", "", "gone", ""}, false},
        CheckCase{"GoTrailingSpace", Go, {"aller", "go", "went ", "", "gone", ""}, false},
        CheckCase{"GoNAWithoutItsSpace", Go, {"aller", "go", "went", "N/A", "gone", ""}, false},
        CheckCase{"GoFormLeftEmpty", Go, {"aller", "go", "", "", "gone", ""}, false},
        CheckCase{
            "TheMeaningColumnIsNotJudged", Go, {"n'importe", "go", "went", "", "gone", ""}, true},
        CheckCase{
            "SpoilInOrder", Spoil, {"", "spoil", "spoilt", "spoiled", "spoilt", "spoiled"}, true},
        CheckCase{"SpoilPreteritesSwapped",
                  Spoil,
                  {"", "spoil", "spoiled", "spoilt", "spoilt", "spoiled"},
                  false},
        CheckCase{"SpoilParticiplesSwapped",
                  Spoil,
                  {"", "spoil", "spoilt", "spoiled", "spoiled", "spoilt"},
                  false},
        CheckCase{"NAInEveryColumn", Spoil, {"", " N/A", " N/A", " N/A", " N/A", " N/A"}, false},
        CheckCase{
            "NAInEveryColumnOfDare", Dare, {"", " N/A", " N/A", " N/A", " N/A", " N/A"}, false},
        CheckCase{"NAForTheInfinitiveOnly", Go, {"", " N/A", "went", "", "gone", ""}, false},
        CheckCase{"NAForTheLastPresentForm", Dare, {"", "dare", "dared", " N/A", "", ""}, false},
        CheckCase{"NALeftAndEmptiedMixed", Go, {"", "go", "went", "", "gone", " N/A"}, true},
        CheckCase{
            "NAForAFormOfTheOtherFaire", Make, {"faire", "do", " N/A", "", "done", ""}, false},
        CheckCase{"FaireDoForDo", Do, {"faire", "do", "did", "", "done", ""}, true},
        CheckCase{"FaireMakeForDo", Do, {"faire", "make", "made", " N/A", "made", " N/A"}, true},
        CheckCase{"FaireDoForMake", Make, {"faire", "do", "did", "", "done", ""}, true},
        CheckCase{"FaireDoAndMakeMixed", Do, {"faire", "do", "made", "", "done", ""}, false},
        CheckCase{
            "AnotherMeaningStartingLikeIt", Do, {"faire", "bid", "bid", "", "bid", ""}, false},
        CheckCase{"FaireForFaireUneOffre", Bid, {"", "do", "did", "", "done", ""}, false}),
    testcases::CaseName);

class WrongColumnsTest : public testing::TestWithParam<wrongcolumns::WrongColumnCase> {};

TEST_P(WrongColumnsTest, FindsTheColumnsThatMakeTheAnswerWrong) {
    QuizEngine engine;
    engine.LoadVerbs(LoadCatalogue(ShippedCatalogue(), [](int) {}));
    engine.Remaining = 1;
    // The loop has no break, so with a repeated infinitive the last matching slot is the one used.
    for (int slot = 1; slot <= engine.VerbCount; ++slot) {
        if (engine.VerbTable[static_cast<std::size_t>(slot)][verb::Infinitive] ==
            GetParam().infinitive) {
            engine.CurrentVerb = slot;
        }
    }
    // A CurrentVerb still at 0 is reported as no slot found.
    ASSERT_NE(engine.CurrentVerb, 0) << "no verb " << GetParam().infinitive;
    // Column 0 gets a filler sentence, since that column is never judged.
    QuizRow typed{"ce que la grille montre"};
    // The case lists the five judged forms, which fill columns 1 to 5.
    std::copy(GetParam().typed.begin(), GetParam().typed.end(), typed.begin() + 1);

    const QuizColumns wrong = engine.WrongColumns(typed);

    std::vector<int> wrongColumns;
    for (std::size_t column = 0; column < wrong.size(); ++column) {
        if (wrong[column]) {
            wrongColumns.push_back(static_cast<int>(column));
        }
    }
    EXPECT_EQ(wrongColumns, GetParam().wrong);
    // The verdict is the columns' sum: wrong exactly when one column is.
    EXPECT_EQ(engine.CheckAnswer(typed), GetParam().wrong.empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedVerbs, WrongColumnsTest, testing::ValuesIn(wrongcolumns::Cases()),
                         testcases::CaseName);

TEST(CheckTest, AfterAWrongAnswerTheRowShowsTheDrawnVerb) {
    Rig rig(TellingVerbs());
    QuizEngine& engine = rig.engine;
    engine.CurrentVerb = Go;
    EXPECT_FALSE(engine.CheckAnswer({"", "go", "goed", "", "gone", ""}));
    // The answer row shows the drawn slot's own record, even when the typed forms belong to
    // another slot with the same meaning.
    EXPECT_EQ(engine.AnswerRow(), (QuizRow{"aller", "go", "went", "", "gone", ""}));
    engine.CurrentVerb = Make;
    EXPECT_FALSE(engine.CheckAnswer({"", "do", "made", "", "made", ""}));
    EXPECT_EQ(engine.AnswerRow(), (QuizRow{"faire", "make", "made", "", "made", ""}));
}

// --- The end text ---

TEST(EndTextTest, CountsTheRightAnswersOverTheQuestionsAsked) {
    Rig rig(TellingVerbs());
    QuizEngine& engine = rig.engine;
    engine.Level = 3;
    // A reset before any draw gives the end text 0 of 0.
    engine.ResetQuiz();
    EXPECT_EQ(engine.EndText(), "          Fin du QUIZZ : 0 sur 0          ");
    // The count is set after the reset, so it is not capped against the pool here.
    engine.Remaining = 3;
    // One second means one draw per round, so script values 0, 1 and 2 map straight to slots 1, 2
    // and 3 of the six.
    rig.Seconds = 1;
    rig.Script = {0, 1, 2};  // go, spoil, dare
    for (const bool answerRight : {true, false, true}) {
        ASSERT_TRUE(engine.DrawNextVerb());
        // The answer row always counts as right and the prompt row as wrong, giving 2 right out of
        // 3.
        engine.CheckAnswer(answerRight ? engine.AnswerRow() : engine.PromptRow());
    }
    EXPECT_EQ(engine.EndText(), "          Fin du QUIZZ : 2 sur 3          ");
}

}  // namespace
