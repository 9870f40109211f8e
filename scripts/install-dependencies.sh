#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing; a script that
# needs more names them as arguments.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format
    qt6-base-dev libgl-dev
    libgtest-dev googletest libbenchmark-dev
    fonts-liberation
    desktop-file-utils appstream dpkg-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
