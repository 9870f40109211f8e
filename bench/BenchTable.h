// Google Benchmark's results as rows of the suite's table: each benchmark's median wall time,
// against a limit when it has one.
#pragma once

/// A benchmark that sets this counter is held to its own limit, in milliseconds.
inline constexpr char LimitCounter[] = "limit_ms";

/// Runs the benchmarks that the command line selects (Google Benchmark's own flags) and prints a
/// table row for each: the median wall time of its repetitions, or of its one run; with a
/// `limitMs` above 0, whether that stays under so many milliseconds.
int RunBenchmarksAsTableRows(int argc, char** argv, double limitMs = 0);
