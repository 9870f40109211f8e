#!/usr/bin/env bash
# The test command's source checks: each fails on an empty list of files, as on a file that breaks
# its rule; the files to check are listed from git in a clone, from the tree in a copy without
# git, less the build folders either way. Usage: ChecksTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
# shellcheck source=scripts/lib/checks.sh
source "$1/scripts/lib/checks.sh"
cp "$1/.clang-format" "$SCRATCH"
cd "$SCRATCH" || exit 1

printf 'int Answer() {\n    return 42;\n}\n' >Formatted.cpp
printf 'int Answer(){return 42;}\n' >Unformatted.cpp
# shellcheck disable=SC2016 # the scripts' own expansions, written out unexpanded
printf '#!/usr/bin/env bash\necho "$1"\n' >quoted.sh
# shellcheck disable=SC2016
printf '#!/usr/bin/env bash\necho $1\n' >unquoted.sh

run check_format Formatted.cpp
check "a formatted file passes the format check" succeeded
run check_format
check "the format check fails on no file, instead of reading its input" failed
run check_format Unformatted.cpp
check "a file out of format fails the format check" failed

run check_scripts quoted.sh
check "a sound script passes the script check" succeeded
run check_scripts
check "the script check fails on no script" failed
run check_scripts unquoted.sh
check "a script with a shellcheck finding fails the script check" failed

# A tree as a release archive gives it, with build folders beside: their generated files are not
# the repository's.
mkdir -p tree/catalogue tree/.ci tree/build/catalogue tree/build-windows tree/out
touch tree/Top.cpp tree/catalogue/Fields.h tree/catalogue/Fields.cpp tree/.ci/run tree/.ci/lint.sh \
    tree/build/catalogue/Generated.cpp tree/build-windows/Stale.h tree/out/Other.cpp \
    tree/catalogue/notes.txt
cd tree || exit 1
lists() {
    [[ $(repository_files "$@" | paste -sd ' ') == "$EXPECTED" ]]
}
EXPECTED="Top.cpp catalogue/Fields.cpp catalogue/Fields.h"
check "without git, the C++ files are found in the tree, less the build folders'" \
    lists '*.cpp' '*.h'
EXPECTED=".ci/lint.sh .ci/run"
check "without git, a path from the top is found as a name is" lists '*.sh' .ci/run

git init -q .
git add Top.cpp catalogue/Fields.h
EXPECTED="Top.cpp catalogue/Fields.h"
check "in a clone, the files are git's, untracked ones left out" lists '*.cpp' '*.h'
finish
