# The source checks the test command runs before it builds: the C++ files' format and the shell
# scripts' lint. Each fails on an empty list of files, which would check nothing (and make
# clang-format read its standard input instead).
# shellcheck shell=bash

# Checks that the C++ files given are formatted as .clang-format says.
check_format() {
    if (($# == 0)); then
        echo "The format check was given no C++ file to check." >&2
        return 1
    fi
    clang-format --dry-run --Werror "$@"
}

# Runs shellcheck over the scripts given, and over the files they source.
check_scripts() {
    if (($# == 0)); then
        echo "The script check was given no script to check." >&2
        return 1
    fi
    shellcheck --external-sources "$@"
}
