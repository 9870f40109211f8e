// The main of a plain benchmark of the suite: its results as rows of the suite's table.
#include "bench/BenchTable.h"

int main(int argc, char** argv) {
    return RunBenchmarksAsTableRows(argc, argv);
}
