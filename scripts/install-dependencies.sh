#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing; packages
# named as arguments are needed as well.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format
    qt6-base-dev libgl-dev
    libgtest-dev googletest libbenchmark-dev
    fonts-liberation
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
