#!/usr/bin/env bash
# The Windows installer, as a learner's machine takes it: built in build-windows/ (its
# package-windows target), run silently (/S) under wine in a new prefix, then checked: the program
# in Program Files, the Start-menu entry, the "Apps & features" entry; then the uninstaller that
# entry names is run silently and all of it must be gone. Last, it installs through its pages,
# Enter taking each page's default button, as a learner who accepts every page does.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --windows xdotool
source scripts/lib/wine.sh

cmake --preset windows >/dev/null
cmake --build --preset windows --target package-windows

# The build settings the installer was made with.
setting() {
    sed -n "s/^$1:[A-Z]*=//p" build-windows/CMakeCache.txt
}
name=$(setting CMAKE_PROJECT_DESCRIPTION)
version=$(setting CMAKE_PROJECT_VERSION)
publisher=$(setting VERBES_PUBLISHER)
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$(setting VERBES_DESKTOP_ID)"
program=build-windows/shell/verbes-irreguliers.exe
installer=build-windows/package/verbes-irreguliers-$version-setup.exe

trap wine_stop EXIT
wine_start
programDir="$WINEPREFIX/drive_c/Program Files/$name"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"

passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}

# The uninstall entry's values, one "name=value" a line; reg writes its export in UTF-16.
REGISTERED=""
read_entry() {
    local file=$WINE_LOG_DIR/entry.reg
    rm -f "$file"
    REGISTERED=""
    wine reg export "$key" "$(winepath -w "$file")" /y >/dev/null 2>&1 || return 1
    REGISTERED=$(iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
        sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p' | sed 's/\\\\/\\/g')
}
registered() {
    grep -qxF -- "$1=$2" <<<"$REGISTERED"
}
estimated_size_given() {
    local size
    size=$(sed -n 's/^EstimatedSize=dword://p' <<<"$REGISTERED")
    [[ -n $size ]] && ((16#$size > 0))
}
# A shortcut keeps its target's path, in UTF-16 or in the local code page.
shortcut_names_program() {
    tr -d '\0' <"$shortcut" | grep -qaF 'verbes-irreguliers.exe'
}
entry_gone() {
    ! read_entry
}
gone() {
    [[ ! -e $programDir && ! -e $shortcut ]] && entry_gone
}

echo "- installing silently"
check "the installer ends well" wine "$installer" /S
check "the program is installed as built" cmp -s "$program" "$programDir/verbes-irreguliers.exe"
check "the uninstaller is beside it" test -f "$programDir/uninstall.exe"
check "the Start menu has the program's entry" test -f "$shortcut"
check "the Start-menu entry starts the program" shortcut_names_program

check "Apps & features lists the program" read_entry
windowsDir="C:\\Program Files\\$name"
check "its name" registered DisplayName "\"$name\""
check "its version" registered DisplayVersion "\"${version%.*.*}\""
check "its publisher" registered Publisher "\"$publisher\""
check "its icon" registered DisplayIcon "\"$windowsDir\\verbes-irreguliers.exe,0\""
check "its uninstaller" registered UninstallString "\"\\\"$windowsDir\\uninstall.exe\\\"\""
check "its silent uninstaller" registered QuietUninstallString \
    "\"\\\"$windowsDir\\uninstall.exe\\\" /S\""
check "no change offered" registered NoModify dword:00000001
check "no repair offered" registered NoRepair dword:00000001
check "its size" estimated_size_given

echo "- uninstalling silently, as Apps & features does"
# The uninstaller copies itself away and returns at once; the copy removes everything.
uninstaller=$(sed -n 's/^QuietUninstallString="\\"\([^"]*\)\\" \/S"$/\1/p' <<<"$REGISTERED")
check "the uninstaller starts" wine "$uninstaller" /S
wine_wait_until 30 gone || true
check "the program and its folder are gone" test ! -e "$programDir"
check "the Start-menu entry is gone" test ! -e "$shortcut"
check "the Apps & features entry is gone" entry_gone

echo "- installing through the pages: welcome, terms, folder, install, end"
wine "$installer" &
installerPid=$!
# A key pressed while a page is not yet shown, or while the files are copied, is lost; the
# installer ends once the last page's "Fermer" takes one.
for ((presses = 0; presses < 40; presses++)); do
    kill -0 "$installerPid" 2>/dev/null || break
    xdotool key Return 2>/dev/null || true
    sleep 0.5
done
pages_ended() {
    ! kill -0 "$installerPid" 2>/dev/null && wait "$installerPid"
}
check "Enter on each page installs and closes the installer" pages_ended
check "the program is installed as built" cmp -s "$program" "$programDir/verbes-irreguliers.exe"
check "Apps & features lists the program" read_entry
# Removed before wine ends, which would cut the uninstaller short.
wine "$programDir/uninstall.exe" /S
wine_wait_until 30 gone || true

echo "windows-installer: $passed passed, $failed failed"
((failed == 0))
