#!/usr/bin/env bash
# Installs, with apt-get, whatever building, running and testing Quorvel needs
# and this Debian 12 machine lacks. Needs root (or sudo) when anything is missing.
#   install-deps.sh          everything the tests need
#   install-deps.sh --run    only what building and running the program needs
set -euo pipefail

do_uruchomienia=(
    cmake make python3                # the build (python3 lists the end-to-end tests)
    g++-mingw-w64-x86-64-posix        # the Windows program
    wine wine64                       # runs it on Linux
    locales                           # the Polish locale, so Wine uses code page 1250
)
do_testow=(
    g++ libgtest-dev libbenchmark-dev # native build, unit tests and benchmarks
    clang libclang-rt-14-dev          # libFuzzer and the sanitizer runtimes for it
    binutils-mingw-w64-x86-64         # objdump, for the programs' imports
    strace                            # shows the save's flush and rename on the real program
    g++-multilib                      # a 32-bit build of the table code
    dpkg-dev                          # dpkg-shlibdeps, for the .deb's dependencies
    unzip                             # lists the Windows ZIP package
    xvfb xdotool imagemagick          # end-to-end tests: X server, real input, screenshots
)
do_strony=(
    clang lld                         # the page: the table code as WebAssembly (wasm32-wasi)
    wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32
    chromium                          # the page's tests (Playwright drives Debian's chromium)
)
# Node.js puts the page together and npm brings uPlot and Playwright. A node
# from elsewhere (NodeSource) carries its own npm and conflicts with Debian's
# npm package, so Debian's are installed only where there is no node at all.
command -v node >/dev/null && command -v npm >/dev/null || do_strony+=(nodejs npm)

pakiety=("${do_uruchomienia[@]}")
[ "${1:-}" = "--run" ] || pakiety+=("${do_testow[@]}" "${do_strony[@]}")

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

brakujace=()
for p in "${pakiety[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || brakujace+=("$p")
done
if [ ${#brakujace[@]} -gt 0 ]; then
    echo "Installing: ${brakujace[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q "${brakujace[@]}"
fi

# The Polish locale, made the Debian way: locale-gen rebuilds the locale archive
# from /etc/locale.gen whenever a package asks it to, and drops every locale
# not named there, so one made by hand does not last.
if ! grep -q '^pl_PL\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "Enabling pl_PL.UTF-8 in /etc/locale.gen"
    if grep -q '^# *pl_PL\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        $sudo sed -i 's/^# *pl_PL\.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen
    else
        echo "pl_PL.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
fi
# Listed is not enough: the locale must load.
if [ "$(LC_ALL=pl_PL.UTF-8 locale charmap 2>/dev/null)" != "UTF-8" ]; then
    echo "Generating the pl_PL.UTF-8 locale"
    $sudo locale-gen
fi
if [ "$(LC_ALL=pl_PL.UTF-8 locale charmap 2>/dev/null)" != "UTF-8" ]; then
    echo "error: the pl_PL.UTF-8 locale does not load even after locale-gen" >&2
    exit 1
fi

# The page's npm packages, exactly as package-lock.json pins them (package.json
# names exact versions), whenever node_modules lacks them. Playwright drives Debian's chromium and
# never downloads a browser of its own.
if [ "${1:-}" != "--run" ]; then
    cd "$(dirname "$0")/.."
    if ! npm ls --silent >/dev/null 2>&1; then
        echo "Installing the page's npm packages (npm ci)"
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
    fi
fi
