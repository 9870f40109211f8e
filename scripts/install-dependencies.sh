#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing; given package
# names, installs those instead (the real-window test and the packaging ask for their own).
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format
    qt6-base-dev libgl-dev
    libgtest-dev googletest libbenchmark-dev
    fonts-liberation
    desktop-file-utils appstream dpkg-dev
)
if (($# > 0)); then
    packages=("$@")
fi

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
