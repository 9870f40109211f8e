# shellcheck shell=bash
# Sourced by the scripts that drive the browser build in Chromium.

webToolsDir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/web" && pwd)"

# Installs playwright-core from npm into tests/web/node_modules, at the version package.json
# pins, unless that version is there already. It drives the Chromium found on PATH: it
# downloads no browser.
ensure_playwright() {
    local wanted installed
    wanted=$(cd "$webToolsDir" && node -p 'require("./package.json").dependencies["playwright-core"]')
    installed=$(cd "$webToolsDir" &&
        node -p 'require("./node_modules/playwright-core/package.json").version' 2>/dev/null) ||
        installed=""
    if [[ $installed != "$wanted" ]]; then
        (cd "$webToolsDir" && npm ci --no-audit --no-fund --loglevel=error)
    fi
}
