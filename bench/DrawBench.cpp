// What one draw costs with the pool full and with one verb left, at clock seconds 0 and 59, what
// the longest draw the round limit allows costs, and what one check costs.
#include "quiz/QuizEngine.h"

#include "bench/BenchTable.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Loader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int FullTable = 209;

/// The shipped catalogue's verbs once it holds all 209 of them, else 209 fixture verbs.
void FillTable(QuizEngine& engine) {
    engine.LoadVerbs(LoadCatalogue(ShippedCatalogue(), [](int) {}));
    if (engine.VerbCount == FullTable) {
        return;
    }
    for (int slot = 1; slot <= FullTable; ++slot) {
        const std::string k = std::to_string(slot);
        engine.VerbTable[slot] = {"sens " + k, "inf" + k, "pret" + k, "", "part" + k, "", "1"};
    }
    engine.VerbCount = FullTable;
}

QuizEngine StartedQuiz(int second) {
    QuizEngine engine([second] { return second; });
    FillTable(engine);
    engine.Level = 3;
    engine.Remaining = FullTable;
    engine.ResetQuiz();
    return engine;
}

void DrawFromAFullPool(benchmark::State& state) {
    QuizEngine engine = StartedQuiz(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.DrawNextVerb();
        benchmark::DoNotOptimize(engine.CurrentVerb);
        // The drawn verb goes back, so every draw sees the whole pool.
        engine.Available[engine.CurrentVerb] = 1;
    }
}
BENCHMARK(DrawFromAFullPool)->ArgName("second")->Arg(0)->Arg(59);

void DrawTheLastVerbLeft(benchmark::State& state) {
    QuizEngine engine = StartedQuiz(static_cast<int>(state.range(0)));
    constexpr int lastLeft = 105;
    engine.Available.fill(0);
    engine.Available[lastLeft] = 1;
    for (auto _ : state) {
        // The kept verb is an asked one, so even at second 0 the draw has to look further.
        engine.CurrentVerb = 1;
        engine.DrawNextVerb();
        benchmark::DoNotOptimize(engine.CurrentVerb);
        engine.Available[lastLeft] = 1;
    }
}
BENCHMARK(DrawTheLastVerbLeft)->ArgName("second")->Arg(0)->Arg(59);

void DrawPastTheRoundLimit(benchmark::State& state) {
    // The real clock is read every round, though the seconds are held at 59, the most draws.
    QuizEngine engine(
        [] {
            benchmark::DoNotOptimize(QuizEngine::LocalClockSeconds());
            return 59;
        },
        [] { return 0; });
    FillTable(engine);
    engine.Level = 3;
    engine.Remaining = FullTable;
    engine.ResetQuiz();
    // The generator only ever gives slot 1, asked already: every round misses.
    engine.Available[1] = 0;
    for (auto _ : state) {
        engine.CurrentVerb = 1;
        engine.DrawNextVerb();
        benchmark::DoNotOptimize(engine.CurrentVerb);
        engine.Available[engine.CurrentVerb] = 1;
    }
    state.counters[LimitCounter] = 1.0;
}
BENCHMARK(DrawPastTheRoundLimit);

void CheckAWrongAnswer(benchmark::State& state) {
    QuizEngine engine = StartedQuiz(0);
    engine.CurrentVerb = 1;
    // Wrong for the drawn verb: every verb is then looked at for a shared French meaning.
    const QuizRow typed = {"", "x", "x", "x", "x", "x"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.CheckAnswer(typed));
    }
}
BENCHMARK(CheckAWrongAnswer);

}  // namespace
