#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing. A script that
# needs more asks for them, by named sets (below) and by package names, in any order; the test
# command asks at its start for every set its scripts ask for, so that it needs root only then.
# Root installs them itself, anyone else through sudo; with neither, it says what to run as root
# and fails. While another install holds the package manager, it waits, saying so, for up to
# VERBES_LOCK_WAIT_SECONDS (600), then fails saying why.
# Usage: scripts/install-dependencies.sh [--set | package]...
set -euo pipefail

# What every build needs; dpkg-dev and file are CPack's, to find the Debian package's dependencies.
packages=(
    git cmake ninja-build g++ clang-format shellcheck
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev googletest libbenchmark-dev
    fonts-liberation
    desktop-file-utils appstream dpkg-dev file
)

# Prints the packages of the set `name`; fails on a name it does not know.
set_packages() {
    case $1 in
        # The cross-compiler with its binutils (windres, objdump), wine with the fonts it only
        # recommends and an X server for it, NSIS for the installer, and wrestool and xmllint to
        # read the executable's resources back (GoogleTest's sources are in every build's list).
        --windows)
            echo g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xvfb nsis icoutils libxml2-utils
            ;;
        # The program driven in an X server of its own (scripts/lib/x-session.sh): xdotool, the X
        # utilities, screenshots and OCR, and what a screen reader gets through AT-SPI.
        --real-window)
            echo xvfb xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-fra python3 \
                fonts-liberation dbus at-spi2-core python3-pyatspi
            ;;
        # The real-window run heard through Orca: the reader, its speech and a window manager.
        --real-window-orca)
            set_packages --real-window
            echo orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox
            ;;
        # clang with the run-times of its sanitizers and of libFuzzer.
        --sanitizers)
            echo clang libclang-rt-14-dev
            ;;
        # The Debian package's check (its test also asks for --real-window).
        --package)
            echo lintian
            ;;
        # The browser build: emscripten, fonttools with brotli to cut the page's font to WOFF2,
        # and Chromium with Node.js and npm to drive it (playwright-core comes from npm:
        # scripts/lib/web-tools.sh). A Node.js that is not Debian's brings its own npm, which
        # Debian's npm package would conflict with.
        --web)
            echo emscripten python3-fonttools python3-brotli fonts-liberation chromium nodejs
            command -v npm >/dev/null || echo npm
            ;;
        *)
            return 1
            ;;
    esac
}

for argument in "$@"; do
    if [[ $argument != --* ]]; then
        packages+=("$argument")
    elif named=$(set_packages "$argument"); then
        read -r -a named <<<"${named//$'\n'/ }"
        packages+=("${named[@]}")
    else
        echo "No package set is named $argument: the sets are --windows, --real-window," \
            "--real-window-orca, --sanitizers, --package and --web." >&2
        exit 2
    fi
done

# Each missing package once, though several sets name it.
declare -A listed=()
missing=()
for package in "${packages[@]}"; do
    [[ -z ${listed[$package]:-} ]] || continue
    listed[$package]=1
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
Installing them needs root, and there is no sudo here. As root, run:
    apt-get update && apt-get install --no-install-recommends ${missing[*]}
(or install sudo), then run this command again.
EOF
    exit 1
fi

# The package manager's locks: that of apt and the other front ends, dpkg's own, and that of the
# package lists, which `apt-get update` cannot be told to wait for.
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
if [[ -n ${VERBES_PACKAGE_LOCKS:-} ]]; then
    read -r -a locks <<<"$VERBES_PACKAGE_LOCKS"
fi
lockWait=${VERBES_LOCK_WAIT_SECONDS:-600}

# Prints the processes that hold one of the locks, as "pid (name), ...", from the kernel's table
# of file locks, which any user may read (a software centre holds them as root).
lock_holders() {
    local file device keys=()
    for file in "${locks[@]}"; do
        [[ -e $file ]] || continue
        # The table names a file by its device's major and minor numbers, in hex, and its inode.
        device=$((16#$(stat -L -c %D "$file")))
        keys+=("$(printf '%02x:%02x:%s' $(((device >> 8) & 0xfff)) \
            $(((device & 0xff) | ((device >> 12) & 0xfff00))) "$(stat -L -c %i "$file")")")
    done
    ((${#keys[@]} > 0)) || return 0
    local pid holders=""
    while read -r pid; do
        holders+="${holders:+, }$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo ended))"
    done < <(awk -v keys="${keys[*]}" '
        BEGIN { split(keys, list, " "); for (i in list) wanted[list[i]] = 1 }
        { for (i = 2; i <= NF; i++) if (($i in wanted) && !seen[$(i - 1)]++) print $(i - 1) }' \
        /proc/locks)
    [[ -z $holders ]] || echo "$holders"
}

# Returns once no other process holds the package manager; fails after lockWait seconds.
wait_for_package_manager() {
    local holders deadline=$((SECONDS + lockWait)) told=""
    while holders=$(lock_holders) && [[ -n $holders ]]; do
        if ((SECONDS >= deadline)); then
            echo "The package manager is still busy after $lockWait s, held by process" \
                "$holders: let that install end, then run this command again." >&2
            exit 1
        fi
        if [[ -z $told ]]; then
            echo "Another install holds the package manager (process $holders): waiting for" \
                "it to end, for up to $lockWait s."
            told=1
        fi
        sleep 1
    done
}

echo "Installing: ${missing[*]}"
wait_for_package_manager
"${as_root[@]}" apt-get update -q
# Another install may have begun during the update: apt-get itself waits on dpkg's lock.
wait_for_package_manager
# Through env, since sudo drops the caller's environment.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout="$lockWait" "${missing[@]}"
