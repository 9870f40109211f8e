# The sanitizers' run-time options, for the sanitized tests and the fuzz targets: stop at the first
# report, and look for leaks, for stack use after return and for initialisation order faults.
# Neither Qt nor the system libraries report anything with these options, so nothing is
# suppressed; should a suppression ever be needed, it goes in a file beside this one, saying why.
# shellcheck shell=bash
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
