#!/usr/bin/env bash
# Builds the Debian package from the build folder, has lintian check it, installs it with apt as a
# learner would, and starts the program as a desktop does, from the Exec line of its desktop
# entry, under Xvfb: its main menu must show with its icon, and QUITTER must end it. The package is
# removed afterwards unless it was installed before.
# Usage: scripts/test-package.sh (after scripts/test.sh's build)
set -euo pipefail
cd "$(dirname "$0")/.."

SHOTS_DIR=build/package-window
STEPS_LABEL=package
source scripts/lib/x-session.sh
x_install_dependencies
scripts/install-dependencies.sh --package

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

desktopId=$(sed -n 's/^VERBES_DESKTOP_ID:STRING=//p' build/CMakeCache.txt)
[[ -n $desktopId ]] || {
    echo "No configured build in build/: run scripts/test.sh first." >&2
    exit 1
}

step "CPack builds the package, its dependencies found from the Qt libraries it links"
rm -rf build/package
cpack --config build/CPackConfig.cmake >"$WORK_DIR/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK_DIR/cpack.log")"
deb=$(echo build/package/*.deb)
[[ -f $deb ]] || fail "no package in build/package"
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libqt6gui6* ]] ||
    fail "the package depends on \"$depends\", not on the Qt libraries"
[[ $depends == *fonts-liberation* ]] ||
    fail "the package depends on \"$depends\", not on the font the windows are laid out for"
[[ $depends == *qt6-translations-l10n* ]] ||
    fail "the package depends on \"$depends\", not on Qt's French texts"

step "lintian reports no error and no warning"
lintian --fail-on error,warning "$deb" >"$WORK_DIR/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package: $(cat "$WORK_DIR/lintian.log")"

step "apt installs it"
package=$(dpkg-deb --field "$deb" Package)
remove_package() {
    DEBIAN_FRONTEND=noninteractive as_root apt-get remove -y -q "$package" >/dev/null 2>&1
}
if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true) != "install ok installed" ]]; then
    X_CLEANUP_FIRST=remove_package
fi
DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --reinstall "$PWD/$deb" \
    >"$WORK_DIR/apt.log" 2>&1 || fail "apt-get install failed: $(cat "$WORK_DIR/apt.log")"

step "the desktop finds its entry, its icon and its metainfo"
entry=/usr/share/applications/$desktopId.desktop
for file in "$entry" "/usr/share/icons/hicolor/48x48/apps/$desktopId.png" \
    "/usr/share/icons/hicolor/scalable/apps/$desktopId.svg" \
    "/usr/share/metainfo/$desktopId.metainfo.xml"; do
    [[ -f $file ]] || fail "the package did not install $file"
done

step "the entry's Exec line starts the program: its main menu shows, with its icon"
# The command a desktop runs, less the field codes (%f, %U...) that stand for files to open.
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
[[ -n $command ]] || fail "the entry has no Exec line"
x_start
app_start sh -c "cd / && exec $command"
wait_window 'Verbes irréguliers - .+' 30
menu=$WINDOW
expect_icon "$menu"
shot installed-main-menu

step "QUITTER ends it"
click "$menu" 204 108
app_wait_exit 10
finish
