// Starts the bare reference window and the real program as whole processes, alternately, many
// times, and prints the medians of their start-up time, CPU time and peak memory side by side.
// Under wine, the programs are Windows executables started by wine.
#include "bench/TableRow.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// A start-up that has not shown its window by then has hung.
constexpr int ReportTimeoutMs = 30'000;
constexpr int WarmUpRuns = 3;

struct Sample {
    double WallMs = 0;
    double CpuMs = 0;
    double PeakMiB = 0;
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// Whether the programs are Windows executables, run by wine.
bool underWine = false;

/// Runs `program` until it exits; its probe reports the moment its window was shown. A Windows
/// probe writes only its CPU time, to its standard output: the line's arrival is the moment.
std::optional<Sample> RunOnce(const char* program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    setenv("VERBES_BENCH_REPORT_FD", std::to_string(pipeEnds[1]).c_str(), 1);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The platforms' own chatter would bury the table.
    if (underWine) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char wine[] = "wine";
    char* nativeArgv[] = {const_cast<char*>(program), nullptr};
    char* wineArgv[] = {wine, const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const long long started = MonotonicNs();
    const int spawned = underWine
                            ? posix_spawnp(&pid, wine, &actions, nullptr, wineArgv, environ)
                            : posix_spawn(&pid, program, &actions, nullptr, nativeArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s\n", program);
        return std::nullopt;
    }

    char line[128] = {};
    pollfd readable{pipeEnds[0], POLLIN, 0};
    ssize_t length = 0;
    if (poll(&readable, 1, ReportTimeoutMs) == 1) {
        length = read(pipeEnds[0], line, sizeof line - 1);
    }
    const long long arrived = MonotonicNs();
    close(pipeEnds[0]);
    long long shownAt = 0;
    long long cpuNs = 0;
    const bool reported =
        length > 0 && (underWine ? std::sscanf(line, "%lld", &cpuNs) == 1
                                 : std::sscanf(line, "%lld %lld", &shownAt, &cpuNs) == 2);
    if (underWine) {
        shownAt = arrived;
    }
    if (!reported) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not show its window and end cleanly\n", program);
        return std::nullopt;
    }
    // ru_maxrss is in kibibytes on Linux.
    return Sample{(shownAt - started) / 1e6, cpuNs / 1e6, usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Fixed(double value, int decimals, const char* unit = "") {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f%s", decimals, value, unit);
    return text;
}

void PrintRatioRow(const std::string& figure, const std::vector<double>& real,
                   const std::vector<double>& bare, const char* unit, double limit) {
    const double realMedian = Median(real);
    const double bareMedian = Median(bare);
    const double ratio = realMedian / bareMedian;
    PrintTableRow(figure, Fixed(realMedian, 1, unit), Fixed(bareMedian, 1, unit), Fixed(ratio, 2),
                  Verdict("at most " + Fixed(limit, 1), ratio, limit));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s QT-PLATFORM|wine LABEL RUNS BARE-PROGRAM REAL-PROGRAM\n",
                     argv[0]);
        return 2;
    }
    underWine = std::string(argv[1]) == "wine";
    if (!underWine) {
        setenv("QT_QPA_PLATFORM", argv[1], 1);
    }
    const std::string label = argv[2];
    const int runs = std::max(1, std::atoi(argv[3]));
    const char* bareProgram = argv[4];
    const char* realProgram = argv[5];

    for (int warmUp = 0; warmUp < WarmUpRuns; ++warmUp) {
        if (!RunOnce(bareProgram) || !RunOnce(realProgram)) {
            return 1;
        }
    }
    std::vector<double> bareWall, bareCpu, bareMemory, realWall, realCpu, realMemory;
    for (int run = 0; run < runs; ++run) {
        // Each takes the first turn every other time, so neither profits from the other's traces.
        for (const bool real : run % 2 == 0 ? std::vector{false, true} : std::vector{true, false}) {
            const std::optional<Sample> sample = RunOnce(real ? realProgram : bareProgram);
            if (!sample) {
                return 1;
            }
            (real ? realWall : bareWall).push_back(sample->WallMs);
            (real ? realCpu : bareCpu).push_back(sample->CpuMs);
            (real ? realMemory : bareMemory).push_back(sample->PeakMiB);
        }
    }
    PrintRatioRow("start-up, " + label + ": wall time", realWall, bareWall, " ms", 1.3);
    PrintRatioRow("start-up, " + label + ": CPU time", realCpu, bareCpu, " ms", 1.3);
    PrintRatioRow("start-up, " + label + ": peak memory", realMemory, bareMemory, " MiB", 1.2);
    return 0;
}
