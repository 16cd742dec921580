#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and this
# machine lacks. Needs root (or sudo) on Debian 12.
set -euo pipefail

pakiety=(
    cmake make g++ libgtest-dev       # native build and unit tests
    g++-mingw-w64-x86-64-posix        # the Windows program
    binutils-mingw-w64-x86-64         # objdump for its imports
)

brakujace=()
for p in "${pakiety[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || brakujace+=("$p")
done
[ ${#brakujace[@]} -eq 0 ] && exit 0

echo "Installing: ${brakujace[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${brakujace[@]}"
