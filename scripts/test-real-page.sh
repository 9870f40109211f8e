#!/usr/bin/env bash
# The browser build in headless Chromium, used as a learner would: real mouse clicks, wheel turns
# and key presses through the main menu, the course table and two notes, the manual, the about
# text and a two-question quiz to its end message, then QUITTER; walked light, dark and zoomed
# twice, then played with the keyboard alone along the stated tab orders (tests/web/walk.mjs). At each step it reads Chromium's accessibility tree, as a screen
# reader gets the page, and checks the windows' roles, names, descriptions, the focus, the grids'
# cells with their headers, the verdict and the alerts; and that the page stores nothing and asks
# nothing of the network once loaded. The pictures of each main window are saved in
# build-web/real-page/ (and in $WINDOW_SHOTS_DIR when set: scripts/screenshots-web.sh). Then the
# single-file page, where the build made one, is walked once from its file:// address.
# Usage: scripts/test-real-page.sh   (builds build-web/ from the `web` preset first)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --web
source scripts/lib/web-tools.sh
ensure_playwright

cmake --preset web --log-level=WARNING >/dev/null
cmake --build --preset web

site=build-web/site
[[ -f $site/index.html ]] || {
    echo "No page at $site/index.html: the web build made none." >&2
    exit 1
}
shots=build-web/real-page
rm -rf "$shots"
# Both pages are walked, whatever the first walk found.
status=0
node tests/web/walk.mjs --folder "$site" --shots "${WINDOW_SHOTS_DIR:-$shots}" || status=1

single=build-web/verbes-irreguliers.html
if [[ -f $single ]]; then
    echo "The single-file page, from the disk:"
    node tests/web/walk.mjs --url "file://$(pwd)/$single" --variants light || status=1
else
    echo "No single-file page at $single: the web build made none." >&2
    status=1
fi
exit "$status"
