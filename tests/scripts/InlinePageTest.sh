#!/usr/bin/env bash
# The single-file page made from a served one (cmake/InlinePage.py), on a small page of its own:
# everything it names ends up inside it, a script cannot end its element early, the script given
# in place of the folder's is the one taken, and a page that names a file the folder lacks, or an
# address elsewhere, fails saying which. Usage: InlinePageTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
inline=("$1/cmake/InlinePage.py")
site=$SCRATCH/site
mkdir "$site"

# A page as the build writes one: its script, style sheet with the font, icon and preloads.
write_page() {
    local extra=${1:-}
    cat >"$site/index.html" <<HTML
<!DOCTYPE html>
<html><head>
<link rel="icon" type="image/png" href="icon.png">
<link rel="preload" href="face.woff2" as="font" type="font/woff2" crossorigin>
<link rel="stylesheet" href="page.css">
$extra
</head><body>
<script src="program.js"></script>
</body></html>
HTML
}
write_page
printf '@font-face { src: url("face.woff2") format("woff2"); }\n' >"$site/page.css"
printf 'wOF2 not quite a font \x01\x02' >"$site/face.woff2"
printf '\x89PNG icon' >"$site/icon.png"
printf 'var shown = "</script><p>after</p>";\n' >"$site/program.js"
printf 'var inside = "the build with its WebAssembly inside";\n' >"$SCRATCH/single.js"

out=$SCRATCH/page.html
run python3 "${inline[@]}" "$site" "$out" "program.js=$SCRATCH/single.js"
check "a page of the build is made into one file" succeeded

names_no_file() {
    ! grep -qE '(src|href)="[^d"][^"]*"|url\("[^d]' "$out"
}
check "the page names no file left beside it" names_no_file

holds() {
    local file=$1
    python3 - "$out" "$file" <<'PY'
import base64, re, sys
page, wanted = open(sys.argv[1]).read(), open(sys.argv[2], "rb").read()
found = [base64.b64decode(data) for data in re.findall(r"data:[^;]+;base64,([A-Za-z0-9+/=]+)", page)]
sys.exit(0 if wanted in found else 1)
PY
}
check "the font is inside the style sheet, whole" holds "$site/face.woff2"
check "the icon is inside the page, whole" holds "$site/icon.png"
takes_given_script() {
    grep -qF 'the build with its WebAssembly inside' "$out" && ! grep -qF 'var shown' "$out"
}
check "the script given for the page's takes its place" takes_given_script
drops_preloads() {
    ! grep -q 'rel="preload"' "$out"
}
check "nothing is fetched ahead" drops_preloads

# The folder's own script, with a text that would end its element.
run python3 "${inline[@]}" "$site" "$out"
one_script_end() {
    (($(grep -o '</script>' "$out" | wc -l) == 1)) && grep -qF '<\/script><p>after</p>' "$out"
}
check "a script's text cannot end its element early" one_script_end

# Pages that cannot be made whole: what each names, and the name the failure must give.
declare -A refused=(
    ['<script src="missing.js"></script>']="missing.js"
    ['<link rel="stylesheet" href="https://elsewhere.example/page.css">']="https://elsewhere.example/page.css"
    ['<link rel="icon" href="//elsewhere.example/icon.png">']="//elsewhere.example/icon.png"
)
for tag in "${!refused[@]}"; do
    write_page "$tag"
    run python3 "${inline[@]}" "$site" "$out"
    check "a page naming ${refused[$tag]} fails" failed
    check "the failure names ${refused[$tag]}" said "${refused[$tag]}"
done
finish
