#!/usr/bin/env bash
# Installs, with apt-get, whatever building, running and testing Quorvel needs
# and this Debian or Ubuntu machine lacks. Needs root (or sudo) when anything
# is missing. Package names that carry a version are worked out on the machine,
# so the same list serves Debian 12 and 13 and Ubuntu 22.04 and 24.04.
#   install-deps.sh          everything the tests need
#   install-deps.sh --run    only what building and running the program needs
#   install-deps.sh --web    only what building and serving the page needs
set -euo pipefail

do_uruchomienia=(
    cmake make python3                # the build (python3 lists the end-to-end tests)
    gettext python3-polib             # the texts' catalogue: checked by msgfmt, made into tables
    g++-mingw-w64-x86-64-posix        # the Windows program
    wine wine64                       # runs it on Linux
    locales                           # the Polish locale, so Wine uses code page 1250
    libc-l10n                         # the system's reasons for a failed write (strerror) in Polish
)
do_testow=(
    g++ libgtest-dev libbenchmark-dev # native build, unit tests and benchmarks
    googletest                        # its source, built with -m32 for the 32-bit unit tests
    clang                             # libFuzzer (its runtime: see below)
    libssl-dev                        # SHA-256 of the largest table in the unit tests
    libboost-dev                      # Boost.Multiprecision's headers: the unit tests' reference integers
    binutils-mingw-w64-x86-64         # objdump, for the programs' imports
    strace                            # shows the save's flush and rename on the real program
    time                              # /usr/bin/time -v: peak memory in bench/pomiary.py
    g++-multilib                      # a 32-bit build of the table code
    gcc-multilib                      # the Pawn compiler of the native tests, a 32-bit C program
    dpkg-dev                          # dpkg-shlibdeps, for the .deb's dependencies
    unzip                             # lists the Windows ZIP package
    lintian                           # the .deb as Debian expects it
    man-db                            # renders the manual page, warnings and all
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

testy=1
strona=1
case "${1:-}" in
--run) testy=0; strona=0; pakiety=("${do_uruchomienia[@]}") ;;
--web)
    testy=0
    pakiety=(cmake make python3 gettext python3-polib)
    for p in "${do_strony[@]}"; do
        [ "$p" = chromium ] || pakiety+=("$p") # the browser is only for the tests
    done
    ;;
*) pakiety=("${do_uruchomienia[@]}" "${do_testow[@]}" "${do_strony[@]}") ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

zainstalowany() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
# Whether apt knows a version of the package it could install.
do_zdobycia() {
    local kandydat
    kandydat=$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
    [ -n "$kandydat" ] && [ "$kandydat" != "(none)" ]
}
nie_do_zdobycia=()
listy_odswiezone=0
# Installs those of the packages that are missing and can be had; the others
# are noted in nie_do_zdobycia.
zainstaluj() {
    local brakujace=() p
    for p in "$@"; do
        zainstalowany "$p" || brakujace+=("$p")
    done
    [ ${#brakujace[@]} -gt 0 ] || return 0
    if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
        echo "error: missing ${brakujace[*]}; run this script as root to install them" >&2
        exit 1
    fi
    if [ $listy_odswiezone -eq 0 ]; then
        $sudo apt-get update -q
        listy_odswiezone=1
    fi
    local do_instalacji=()
    for p in "${brakujace[@]}"; do
        if do_zdobycia "$p"; then
            do_instalacji+=("$p")
        else
            nie_do_zdobycia+=("$p")
        fi
    done
    if [ ${#do_instalacji[@]} -gt 0 ]; then
        echo "Installing: ${do_instalacji[*]}"
        $sudo apt-get install -y -q "${do_instalacji[@]}"
    fi
}

zainstaluj "${pakiety[@]}"

# libFuzzer and the sanitizer runtimes belong to the installed clang's version:
# libclang-rt-N-dev where compiler-rt has a package of its own (Debian 12 and
# 13, Ubuntu 24.04), then the unversioned one, then libclang-common-N-dev,
# which holds them on Ubuntu 22.04. Whichever brings the fuzzer's library will do.
if [ $testy -eq 1 ] && command -v clang >/dev/null; then
    # lib/linux/libclang_rt.fuzzer-x86_64.a, or lib/x86_64-*/libclang_rt.fuzzer.a in newer layouts.
    biblioteka_fuzzera() {
        [ -n "$(find "$(clang -print-resource-dir)/lib" -name 'libclang_rt.fuzzer*.a' 2>/dev/null | head -1)" ]
    }
    wersja_clang=$(clang -dumpversion | cut -d. -f1)
    for p in "libclang-rt-$wersja_clang-dev" libclang-rt-dev "libclang-common-$wersja_clang-dev"; do
        biblioteka_fuzzera && break
        zainstaluj "$p"
    done
    if ! biblioteka_fuzzera; then
        nie_do_zdobycia+=("the libFuzzer runtime of clang $wersja_clang (libclang-rt-$wersja_clang-dev or the like)")
    fi
fi

# Some kernels run no 32-bit program (booted with ia32_emulation=0, built
# without IA32 emulation): there the tests start their 32-bit programs
# through qemu-user's qemu-i386, as they do everywhere with
# QUORVEL_EMULATOR_32=ON (tests/programy32.cmake).
if [ $testy -eq 1 ]; then
    proba=$(mktemp -d)
    echo 'int main() { return 0; }' >"$proba/proba.cpp"
    emulator=${QUORVEL_EMULATOR_32:-AUTO}
    if [ "${emulator^^}" = ON ]; then
        zainstaluj qemu-user
    elif g++ -m32 "$proba/proba.cpp" -o "$proba/proba" 2>/dev/null && ! "$proba/proba" 2>/dev/null; then
        echo "This kernel runs no 32-bit program: the tests start theirs through qemu-i386"
        zainstaluj qemu-user
    fi
    rm -rf "$proba"
fi

# The page alone needs no locale: Wine needs the Polish one, and quorvel-cli's
# tests run it in Polish and in English.
if [ $strona -eq 0 ] || [ $testy -eq 1 ]; then
    # Made the Debian way: locale-gen rebuilds the locale archive from
    # /etc/locale.gen whenever a package asks it to, and drops every locale
    # not named there, so one made by hand does not last.
    lokalizacje=(pl_PL.UTF-8)
    [ $testy -eq 1 ] && lokalizacje+=(en_US.UTF-8)
    do_wygenerowania=0
    for l in "${lokalizacje[@]}"; do
        wzor=${l//./\\.}
        if ! grep -q "^$wzor UTF-8" /etc/locale.gen 2>/dev/null; then
            echo "Enabling $l in /etc/locale.gen"
            if grep -q "^# *$wzor UTF-8" /etc/locale.gen 2>/dev/null; then
                $sudo sed -i "s/^# *$wzor UTF-8/$l UTF-8/" /etc/locale.gen
            else
                echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
            fi
        fi
        # Listed is not enough: the locale must load.
        [ "$(LC_ALL=$l locale charmap 2>/dev/null)" = "UTF-8" ] || do_wygenerowania=1
    done
    if [ $do_wygenerowania -eq 1 ]; then
        echo "Generating the locales ${lokalizacje[*]}"
        $sudo locale-gen
    fi
    for l in "${lokalizacje[@]}"; do
        if [ "$(LC_ALL=$l locale charmap 2>/dev/null)" != "UTF-8" ]; then
            echo "error: the $l locale does not load even after locale-gen" >&2
            exit 1
        fi
    done
fi

# The page's npm packages, exactly as package-lock.json pins them (package.json
# names exact versions), whenever node_modules lacks them. Playwright drives Debian's chromium and
# never downloads a browser of its own.
if [ $strona -eq 1 ] && command -v npm >/dev/null; then
    cd "$(dirname "$0")/.."
    if ! npm ls --silent >/dev/null 2>&1; then
        echo "Installing the page's npm packages (npm ci)"
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
    fi
fi

if [ ${#nie_do_zdobycia[@]} -gt 0 ]; then
    wydanie=$(. /etc/os-release 2>/dev/null && echo "$PRETTY_NAME" || echo "this system")
    echo "error: $wydanie has no package for:" >&2
    printf '  %s\n' "${nie_do_zdobycia[@]}" >&2
    echo "Everything else is installed; what needs these cannot be built or run here." >&2
    exit 1
fi
