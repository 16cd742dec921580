#!/usr/bin/env bash
# Sets up a fresh Debian or Ubuntu machine, builds every preset, runs every
# test and tries the packages, in steps: each prints a header with its name and
# ends with the time it took, and a failure names its step. The machine is left
# as it was found where it can be: the .deb is purged again, and what a step
# leaves behind when it fails (its mounts, its temporary files, the .deb) is
# undone on the way out. What stays is the test account of the end-to-end
# cases (see the README).
#
# A step is a command or a function of this file: krok "NAME" COMMAND [ARGS...].
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# As root, the whole run gets a mount table of its own: the tmpfs folders the
# full-disk cases mount go with it however the run ends, and no other
# process's mounts are touched on the way out.
if [ "$(id -u)" -eq 0 ] && [ -z "${QUORVEL_WLASNE_MONTOWANIA:-}" ] &&
    unshare --mount --propagation private true 2>/dev/null; then
    QUORVEL_WLASNE_MONTOWANIA=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

# ---------------------------------------------------------------------------
# Steps, and what is undone on the way out.

g_krok=""
g_poczatek_kroku=$SECONDS
g_poczatek_calosci=$SECONDS
g_tymczasowe=()        # folders of this script's own, removed on the way out
g_deb_zainstalowany="" # the package this run installed, purged on the way out
g_montowania_przed=$(awk '$3 == "tmpfs" {print $2}' /proc/self/mounts | sort)

czas() {
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

krok() {
    g_krok=$1
    shift
    g_poczatek_kroku=$SECONDS
    printf '\n==== %s\n' "$g_krok"
    "$@"
    printf '==== %s: done in %s\n' "$g_krok" "$(czas $((SECONDS - g_poczatek_kroku)))"
    g_krok=""
}

sprzataj() {
    local kod=$?
    set +e
    if [ -n "$g_deb_zainstalowany" ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q "$g_deb_zainstalowany" >/dev/null
    fi
    # A case killed in the middle (a timeout) cannot unmount its tmpfs; only
    # mounts made in this run's own mount table are undone.
    if [ -n "${QUORVEL_WLASNE_MONTOWANIA:-}" ]; then
        awk '$3 == "tmpfs" {print $2}' /proc/self/mounts | sort | comm -13 <(echo "$g_montowania_przed") - |
            while read -r punkt; do
                umount "$punkt" && rmdir "$punkt"
            done
    fi
    local folder
    for folder in "${g_tymczasowe[@]}"; do
        rm -rf "$folder"
    done
    if [ $kod -ne 0 ] && [ -n "$g_krok" ]; then
        printf '==== %s: FAILED (exit status %d) after %s\n' "$g_krok" $kod "$(czas $((SECONDS - g_poczatek_kroku)))" >&2
    fi
    exit $kod
}
trap sprzataj EXIT

# ---------------------------------------------------------------------------
# The steps themselves.

# A preset: configure (with any further cache settings given), build, and
# every test of it; no test at all is a failure. The tests run side by side, on
# every core, but for those marked to run alone.
preset() {
    local nazwa=$1
    shift
    cmake --preset "$nazwa" "$@"
    cmake --build --preset "$nazwa"
    ctest --preset "$nazwa" --no-tests=error --parallel "$(nproc)"
}

# The Pawn compiler's source, when the environment names it (.ci/run does):
# the native build makes the compiler and its tests compile the tables with it.
# Without it those tests report skipped.
pawn=()
if [ -n "${QUORVEL_PAWN_SOURCE:-}" ]; then
    [ -f "$QUORVEL_PAWN_SOURCE" ] || { echo "QUORVEL_PAWN_SOURCE=$QUORVEL_PAWN_SOURCE is not a file" >&2; exit 1; }
    pawn=(-DQUORVEL_PAWN_SOURCE="$QUORVEL_PAWN_SOURCE")
fi

# What a user gets without the test packages: GoogleTest, Google Benchmark and
# Python hidden from the configure, and with testing off, the programs still
# build, and neither CMake nor the compiler warns. Warnings are not errors in
# a plain configure, so one would show here.
bez_pakietow_testow() {
    # The Windows build looks for Python alone (CMake would warn of the others as unused).
    local ukryte=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
                  -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON)
    local ukryte_windows=(-DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON)
    local wyjscie
    wyjscie=$(mktemp)
    g_tymczasowe+=("$wyjscie")
    local budowa folder program
    for budowa in "bez-pakietow -S . ${ukryte[*]} -DBUILD_TESTING=ON" "bez-testow -S . -DBUILD_TESTING=OFF" \
                  "windows-bez-pakietow --preset windows -DQUORVEL_WERROR=OFF ${ukryte_windows[*]}" \
                  "windows-bez-testow --preset windows -DQUORVEL_WERROR=OFF -DBUILD_TESTING=OFF"; do
        read -r folder budowa <<<"$budowa"
        rm -rf "build/$folder"
        # shellcheck disable=SC2086
        cmake $budowa -B "build/$folder" >"$wyjscie" 2>&1 || { cat "$wyjscie"; return 1; }
        cmake --build "build/$folder" --target quorvel-cli $([[ $folder == windows* ]] && echo quorvel) \
            -j 4 >>"$wyjscie" 2>&1 || { cat "$wyjscie"; return 1; }
        if grep -qi 'warning' "$wyjscie"; then
            cat "$wyjscie"
            echo "build/$folder: the build warns" >&2
            return 1
        fi
        for program in quorvel-cli $([[ $folder == windows* ]] && echo quorvel); do
            [[ $folder == windows* ]] && program+=.exe
            [ -x "build/$folder/$program" ] || { echo "build/$folder/$program was not built" >&2; return 1; }
        done
        grep -E '^-- .* (not found|left out)' "$wyjscie" | sed "s|^|build/$folder: |" || true
        echo "build/$folder: built without a warning"
    done
}

# The packages a user downloads: the .deb is installed, its quorvel-cli writes
# one table for real, and it is purged again; the ZIP holds exactly the two
# programs, the page and the README. Both take the page the web step built
# (build/web/quorvel.html); packing does not build it.
pakiety() {
    nie() { echo "packages: $*" >&2; return 1; }
    [ -f build/web/quorvel.html ] || nie "build/web/quorvel.html is not built: the web step comes first"
    (cd build/native && cpack)
    (cd build/windows && cpack)
    local wersja deb zip folder kod=0
    wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
    deb="$PWD/build/native/pakiety/quorvel-cli_${wersja}_amd64.deb"
    zip="$PWD/build/windows/pakiety/quorvel-${wersja}-windows-x64.zip"
    [ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | tr '\n' ' ')" = "./usr/bin/quorvel-cli ./usr/share/quorvel/quorvel.html " ] \
        || nie "the .deb should hold only /usr/bin/quorvel-cli and /usr/share/quorvel/quorvel.html: $(dpkg-deb -c "$deb")"
    # Installed already, as this version, it is tried reinstalled and kept; another
    # version is the machine's own, which the run must not take away.
    local przed
    przed=$(dpkg-query -W -f='${Status} ${Version}' quorvel-cli 2>/dev/null | sed -n 's/^install ok installed //p') ||
        true # not installed at all
    if [ -n "$przed" ] && [ "$przed" != "$wersja" ]; then
        nie "quorvel-cli $przed is installed on this machine; remove it to try this version's package"
    fi
    [ -n "$przed" ] || g_deb_zainstalowany=quorvel-cli
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --reinstall "$deb"
    [ "$(/usr/bin/quorvel-cli --version)" = "quorvel-cli $wersja" ] || nie "installed quorvel-cli --version"
    folder=$(mktemp -d)
    g_tymczasowe+=("$folder")
    (cd "$folder" && /usr/bin/quorvel-cli --speed normal --levels 3 --multiplier 10 -o levels.inc 2>bledy.txt) || kod=$?
    [ "$kod" -eq 0 ] || nie "installed quorvel-cli exited with $kod"
    printf 'new LevelXP[4] = {0,50,200,450}' | cmp -s - "$folder/levels.inc" \
        || nie "levels.inc written by the installed quorvel-cli: $(cat "$folder/levels.inc")"
    printf 'Tabela wygenerowana poszukaj pliku levels.inc\n' \
        | cmp -s - "$folder/bledy.txt" || nie "message of the installed quorvel-cli: $(cat "$folder/bledy.txt")"
    [ "$(ls -A "$folder" | tr '\n' ' ')" = "bledy.txt levels.inc " ] || nie "files left: $(ls -A "$folder")"
    cmp -s /usr/share/quorvel/quorvel.html build/web/quorvel.html || nie "the installed page is not the one built"
    if [ -z "$przed" ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quorvel-cli
        g_deb_zainstalowany=""
        [ ! -e /usr/bin/quorvel-cli ] && [ ! -e /usr/share/quorvel ] || nie "files are still there after the purge"
        [ -z "$(dpkg-query -W -f='${Status}' quorvel-cli 2>/dev/null)" ] || nie "quorvel-cli is not purged"
    fi
    [ "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" = "README.md quorvel-cli.exe quorvel.exe quorvel.html " ] \
        || nie "the ZIP should hold quorvel.exe, quorvel-cli.exe, quorvel.html and README.md: $(unzip -Z1 "$zip")"
    unzip -p "$zip" quorvel.html | cmp -s - build/web/quorvel.html || nie "quorvel.html in the ZIP is not the one built"
    for plik in quorvel.exe quorvel-cli.exe; do
        unzip -p "$zip" "$plik" | cmp -s - "build/windows/$plik" || nie "$plik in the ZIP is not the one built"
    done
    local koniec="purged"
    [ -z "$przed" ] || koniec="kept, as it was installed before the run"
    echo "packages: $(basename "$deb") installed, run and $koniec; $(basename "$zip") checked"
}

krok "install what is missing" bash scripts/install-deps.sh
krok "build without the test packages" bez_pakietow_testow
# The unit tests, as they are and under AddressSanitizer and UndefinedBehaviorSanitizer.
krok "native: unit tests, quorvel-cli's cases, the tables through the Pawn compiler" preset native ${pawn[@]+"${pawn[@]}"}
krok "sanitize: unit tests under ASan and UBSan" preset sanitize
# The table code as a 32-bit program: tables it cannot address, and some it can.
krok "native32: the table code as a 32-bit program" preset native32
# About a minute and a half of fuzzing the button and the command line against a model of the tool.
krok "fuzz: the button and the command line" preset fuzz
krok "windows: end to end under Wine" preset windows
# The page: the table code as WebAssembly, build/web and quorvel.html, tested in
# Debian's chromium against the native quorvel-cli, from disk and served.
krok "web: the page in chromium" preset web
krok "packages" pakiety
printf '\n==== all steps passed in %s\n' "$(czas $((SECONDS - g_poczatek_calosci)))"
