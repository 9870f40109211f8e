// Google Benchmark's results as rows of the suite's table: each benchmark's median wall time,
// against a limit when it has one.
#include "bench/BenchTable.h"

#include "bench/TableRow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Duration(double seconds) {
    char text[32];
    if (seconds >= 1e-3) {
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    } else if (seconds >= 1e-6) {
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    }
    return text;
}

class TableReporter : public benchmark::BenchmarkReporter {
public:
    explicit TableReporter(double limitMs) : limitMs(limitMs) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred) {
                PrintTableRow(run.run_name.str(), "failed", {}, {}, run.error_message);
                failed = true;
            } else if (median || single) {
                const double seconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                const auto own = run.counters.find(LimitCounter);
                const double runLimitMs = own != run.counters.end() ? own->second.value : limitMs;
                char limit[32];
                std::snprintf(limit, sizeof limit, "under %g ms", runLimitMs);
                const std::string target =
                    runLimitMs > 0 ? Verdict(limit, seconds * 1e3, runLimitMs) : std::string();
                PrintTableRow(run.run_name.str(), Duration(seconds), {}, {}, target);
            }
        }
    }

    bool Failed() const { return failed; }

private:
    double limitMs;
    bool failed = false;
};

}  // namespace

int RunBenchmarksAsTableRows(int argc, char** argv, double limitMs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    TableReporter reporter(limitMs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
