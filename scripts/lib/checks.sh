# The source checks the test command runs before it builds: the C++ files' format and the shell
# scripts' lint. Each fails on an empty list of files, which would check nothing (and make
# clang-format read its standard input instead). And the list of the repository's files to check.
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

# Prints the repository's files that match the patterns given (a pattern with a slash is a path
# from the top, one without matches a file's name in any folder), from git in a clone; from the
# tree itself in a copy without git (a release archive), less the build folders that .gitignore
# leaves out. Run from the repository's top.
repository_files() {
    if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
        git ls-files -- "$@"
        return
    fi
    local pattern tests=()
    for pattern in "$@"; do
        if [[ $pattern == */* ]]; then
            tests+=(-o -path "./$pattern")
        else
            tests+=(-o -name "$pattern")
        fi
    done
    find . \( -path './build*' -o -path ./out -o -path ./.git \) -prune \
        -o -type f \( -false "${tests[@]}" \) -print | sed 's|^\./||' | LC_ALL=C sort
}
