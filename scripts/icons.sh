#!/usr/bin/env bash
# Draws the program's icon from resources/icons/verbes-irreguliers.svg in every size the desktops
# and the window use, and as the Windows .ico; run it after a change to the drawing, then commit.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh librsvg2-bin imagemagick

icons=resources/icons
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" "$icons/verbes-irreguliers.svg" \
        --output "$icons/verbes-irreguliers-$size.png"
done
# The .ico keeps the sizes Windows shows (title bar, task bar, explorer); no date, so the file only
# changes when the drawing does.
/usr/bin/convert "$icons"/verbes-irreguliers-{16,32,48,256}.png -define png:exclude-chunks=date,time \
    "$icons/verbes-irreguliers.ico"
