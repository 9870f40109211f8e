#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing; a script that
# needs more names them as arguments, and `--windows` first adds what the Windows build needs.
# Root installs them itself, anyone else through sudo; with neither, it says what to install and
# fails.
set -euo pipefail

packages=(
    git cmake ninja-build g++ clang-format shellcheck
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev googletest libbenchmark-dev
    fonts-liberation
    desktop-file-utils appstream dpkg-dev
)
# The cross-compiler with its binutils (windres, objdump), GoogleTest's sources, wine with the
# fonts it only recommends and an X server for it, NSIS for the installer, and wrestool and
# xmllint to read the executable's resources back.
if [[ ${1:-} == --windows ]]; then
    shift
    packages+=(
        g++-mingw-w64-x86-64-posix googletest
        wine wine64 fonts-wine xvfb
        nsis icoutils libxml2-utils
    )
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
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
    apt-get install ${missing[*]}
(or install sudo), then run this command again.
EOF
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
# Through env, since sudo drops the caller's environment.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
