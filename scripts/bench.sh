#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release in their own build folder, runs them
# all and prints one table: start-up against a bare Qt window, and the Windows program's start-up
# under wine against a bare Win32 window; the browser build's page against a bare page in
# Chromium, its size and its actions; the learner's actions, the quiz engine's worst draws.
set -euo pipefail
cd "$(dirname "$0")/.."

# Xvfb gives the start-up figures on a real X server besides the offscreen platform.
scripts/install-dependencies.sh --windows --web xvfb xauth
source scripts/lib/wine.sh
source scripts/lib/web-tools.sh
ensure_playwright

build="build-bench"
cmake --preset bench --log-level=WARNING > /dev/null
if ! cmake --build --preset bench > "$build/bench-build.log" 2>&1; then
    cat "$build/bench-build.log"
    exit 1
fi
bench=$build/bench
# The Windows start-up pair, cross-built with the Windows program.
cmake --preset windows --log-level=WARNING > /dev/null
if ! cmake --build --preset windows --target bare_window startup_program \
    > "$build/bench-windows-build.log" 2>&1; then
    cat "$build/bench-windows-build.log"
    exit 1
fi
windowsBench="build-windows/bench"
# The browser pair: the shipped page and the bare page, built alike.
cmake --preset web-bench --log-level=WARNING > /dev/null
if ! cmake --build --preset web-bench > "$build/bench-web-build.log" 2>&1; then
    cat "$build/bench-web-build.log"
    exit 1
fi
webBench="build-web-bench"

# Start-ups of each program, taken in turns, per platform.
runs=${VERBES_BENCH_RUNS:-100}

runtime_dir=""
clean_up() {
    wine_stop
    if [[ -n $runtime_dir ]]; then
        rm -rf "$runtime_dir"
    fi
}
trap clean_up EXIT

# Qt wants a private runtime folder, and says so on every start when there is none.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime_dir
fi

row='| %-40s | %11s | %11s | %5s | %-16s |\n'
# shellcheck disable=SC2059
printf "$row" figure program "bare window" ratio target
# shellcheck disable=SC2059
printf "$row" "----------------------------------------" "----------:" "----------:" "----:" \
    "----------------"

"$bench/startup_bench" offscreen offscreen "$runs" "$bench/bare_window" "$bench/startup_program"

xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" \
    "$bench/startup_bench" xcb Xvfb "$runs" "$bench/bare_window" "$bench/startup_program"

# Wine draws into an Xvfb of its own; its set-up is done before the first start is timed.
wine_start
# Its wine programs start as those of scripts/lib/wine.sh do.
setarch -R "$bench/startup_bench" wine wine "$runs" "$windowsBench/bare_window.exe" \
    "$windowsBench/startup_program.exe"
wine_stop

# The page and the bare page opened in turns in Chromium, then the page's actions.
node bench/web/page-bench.mjs "$webBench/site" "$webBench/bench/bare-page" \
    "${VERBES_BENCH_WEB_RUNS:-20}"

"$bench/actions_bench" --benchmark_repetitions=9 --benchmark_min_time=0.1
"$bench/draw_bench" --benchmark_filter='DrawTheLastVerbLeft/second:59|DrawPastTheRoundLimit' \
    --benchmark_repetitions=9
