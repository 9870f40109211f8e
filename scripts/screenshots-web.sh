#!/usr/bin/env bash
# Takes the README's pictures of the browser build again (docs/screenshots/web/*.png) from the
# real-page walk in headless Chromium: each main window alone, light, and the main menu and the
# wrong answer under a dark colour scheme. The page's clock stands still at a set second (the
# walk's own), so the quiz asks the same verbs each time and a picture changes only when its
# window does. Usage: scripts/screenshots-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

rm -f docs/screenshots/web/*.png
mkdir -p docs/screenshots/web
WINDOW_SHOTS_DIR=docs/screenshots/web scripts/test-real-page.sh
ls -l docs/screenshots/web
