#!/usr/bin/env bash
# Sets up a fresh Debian or Ubuntu machine, builds every preset, runs every
# test and tries the packages, in steps (scripts/kroki.sh): every step runs,
# whatever the ones before it came to; each prints a header with its name and
# ends with the time it took or its failure, the end lists them all, and the
# run's exit status is 1 if any failed. The machine is left as it was found
# where it can be: the .deb is purged again, and what a step leaves behind
# when it fails (its mounts, its temporary files, the .deb) is undone. What
# stays is the test account of the end-to-end cases (see the README).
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

# shellcheck source=scripts/kroki.sh
. scripts/kroki.sh

g_poczatek_calosci=$SECONDS
g_tymczasowe=()        # a step's folders of its own, removed as it ends
g_deb_zainstalowany="" # the package a step installed, purged as it ends
g_montowania_przed=$(awk '$3 == "tmpfs" {print $2}' /proc/self/mounts | sort)

# What a step leaves behind, undone as it ends (in the step's own subshell,
# where it was noted), however it ends.
sprzataj_kroku() {
    local kod=$?
    set +e
    if [ -n "$g_deb_zainstalowany" ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q "$g_deb_zainstalowany" >/dev/null
    fi
    local folder
    for folder in "${g_tymczasowe[@]}"; do
        rm -rf "$folder"
    done
    exit $kod
}

# A case killed in the middle (a timeout) cannot unmount its tmpfs; only
# mounts made in this run's own mount table are undone, on the way out.
sprzataj() {
    local kod=$?
    set +e
    if [ -n "${QUORVEL_WLASNE_MONTOWANIA:-}" ]; then
        awk '$3 == "tmpfs" {print $2}' /proc/self/mounts | sort | comm -13 <(echo "$g_montowania_przed") - |
            while read -r punkt; do
                umount "$punkt" && rmdir "$punkt"
            done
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
# open.mp's standard includes as source, the same way: the Pawn cases then
# compile the include in open.mp gamemodes too.
if [ -n "${QUORVEL_OMP_SOURCE:-}" ]; then
    [ -f "$QUORVEL_OMP_SOURCE" ] || { echo "QUORVEL_OMP_SOURCE=$QUORVEL_OMP_SOURCE is not a file" >&2; exit 1; }
    pawn+=(-DQUORVEL_OMP_SOURCE="$QUORVEL_OMP_SOURCE")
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

# The .deb as Debian expects it: lintian finds no error and no warning; the
# manual page renders without a warning and describes every option that the
# packaged quorvel-cli's --help lists; the changelog is this version's; the
# copyright file names the project's licence and uPlot's notice.
deb_jak_debian() {
    local deb=$1 wersja=$2 folder lintian
    folder=$(mktemp -d)
    g_tymczasowe+=("$folder")
    lintian=$(lintian --tag-display-limit 0 "$deb" 2>&1) || nie "lintian failed on $(basename "$deb"): $lintian"
    ! grep -E '^[EW]: ' <<<"$lintian" || nie "lintian finds errors or warnings in $(basename "$deb")"
    [ -z "$lintian" ] || printf 'lintian, beside errors and warnings:\n%s\n' "$lintian"
    dpkg-deb -x "$deb" "$folder"
    sh tests/cli/podrecznik.sh "$folder/usr/bin/quorvel-cli" "$folder/usr/share/man/man1/quorvel-cli.1.gz" \
        || nie "the .deb's manual page"
    gzip -dc "$folder/usr/share/doc/quorvel-cli/changelog.gz" >"$folder/changelog"
    [ "$(dpkg-parsechangelog -l "$folder/changelog" -S Version)" = "$wersja" ] \
        || nie "the .deb's changelog does not begin with $wersja: $(head -3 "$folder/changelog")"
    local copyright="$folder/usr/share/doc/quorvel-cli/copyright"
    # (No grep -q at a pipe's end: with pipefail its early exit would fail the writer.)
    [ "$(head -1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] \
        || nie "the .deb's copyright file is not in Debian's machine-readable form: $(head -1 "$copyright")"
    grep -A2 -x 'Files: \*' "$copyright" >"$folder/wszystkie_pliki"
    grep -qx 'Copyright: 2026 the Quorvel developers' "$folder/wszystkie_pliki" \
        || nie "the .deb's copyright file does not give the Quorvel developers' copyright for all files"
    grep -qx 'License: Expat' "$folder/wszystkie_pliki" \
        || nie "the .deb's copyright file does not give the MIT (Expat) licence for all files"
    grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' node_modules/uplot/LICENSE)" "$copyright" \
        || nie "the .deb's copyright file lacks uPlot's copyright"
}

# The ZIP's texts as a Windows user opens them: CR LF at every line's end and
# nowhere else; LICENSE.txt and THIRD-PARTY-NOTICES.txt the repository's
# texts, the notices with uPlot's; README.txt names every file of the ZIP and
# nothing of another system.
teksty_zip() {
    local zip=$1 wersja=$2 folder tekst plik
    folder=$(mktemp -d)
    g_tymczasowe+=("$folder")
    unzip -q "$zip" README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt -d "$folder"
    for tekst in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
        [ "$(tail -c 2 "$folder/$tekst" | od -An -tx1 | tr -d ' \n')" = 0d0a ] \
            || nie "$tekst in the ZIP does not end with CR LF"
        [ "$(tr -cd '\r' <"$folder/$tekst" | wc -c)" -eq "$(wc -l <"$folder/$tekst")" ] \
            && [ "$(grep -c $'\r$' "$folder/$tekst")" -eq "$(wc -l <"$folder/$tekst")" ] \
            || nie "$tekst in the ZIP has a line that does not end with CR LF, or a CR elsewhere"
    done
    sed 's/$/\r/' LICENSE | cmp -s - "$folder/LICENSE.txt" || nie "LICENSE.txt in the ZIP is not LICENSE"
    sed 's/$/\r/' THIRD-PARTY-NOTICES | cmp -s - "$folder/THIRD-PARTY-NOTICES.txt" \
        || nie "THIRD-PARTY-NOTICES.txt in the ZIP is not THIRD-PARTY-NOTICES"
    local linia
    tr -d '\r' <"$folder/THIRD-PARTY-NOTICES.txt" >"$folder/uwagi.txt"
    while IFS= read -r linia; do
        [ -z "$linia" ] || grep -qxF -- "$linia" "$folder/uwagi.txt" \
            || nie "THIRD-PARTY-NOTICES.txt in the ZIP lacks this line of uPlot's notice: $linia"
    done < <(cat node_modules/uplot/LICENSE; echo)
    [[ "$(head -1 "$folder/README.txt")" == "Quorvel $wersja for Windows"* ]] \
        || nie "README.txt in the ZIP does not begin with Quorvel $wersja: $(head -1 "$folder/README.txt")"
    for plik in $(unzip -Z1 "$zip"); do
        grep -qF "$plik" "$folder/README.txt" || nie "README.txt in the ZIP does not say what $plik is"
    done
    ! grep -inE 'linux|debian|ubuntu|\.deb|README\.md|/usr/' "$folder/README.txt" \
        || nie "README.txt in the ZIP speaks of what is not in the ZIP"
}

# The packages a user downloads. The .deb, made with a test maintainer, holds
# quorvel-cli, the page, the manual page, the copyright file and the changelog,
# lintian finds no error and no warning in it, its manual page renders without
# a warning and describes every option of --help; it is installed, its
# quorvel-cli writes one table for real, and it is purged again. The ZIP holds
# exactly the two programs, the page, README.txt, LICENSE.txt and
# THIRD-PARTY-NOTICES.txt, the three texts in CR LF. Both take the page the
# web step built (build/web/quorvel.html); packing does not build it.
pakiety() {
    nie() { echo "packages: $*" >&2; return 1; }
    [ -f build/web/quorvel.html ] || nie "build/web/quorvel.html is not built: the web step comes first"
    # A .deb needs its maintainer, which only a packager can give: a test build's.
    cmake -S . -B build/native -DQUORVEL_OPIEKUN="Quorvel test build <quorvel-test@example.org>" >/dev/null
    (cd build/native && cpack)
    (cd build/windows && cpack)
    local wersja deb zip folder kod=0
    wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
    deb="$PWD/build/native/pakiety/quorvel-cli_${wersja}_amd64.deb"
    zip="$PWD/build/windows/pakiety/quorvel-${wersja}-windows-x64.zip"
    [ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort | tr '\n' ' ')" = \
      "./usr/bin/quorvel-cli ./usr/share/doc/quorvel-cli/changelog.gz ./usr/share/doc/quorvel-cli/copyright ./usr/share/man/man1/quorvel-cli.1.gz ./usr/share/quorvel/quorvel.html " ] \
        || nie "the .deb should hold only quorvel-cli, its changelog, copyright and manual page, and the page: $(dpkg-deb -c "$deb")"
    deb_jak_debian "$deb" "$wersja"
    # The README's commands for the packages, as written, name these very files.
    grep -qxF "    sudo apt-get install ./build/native/pakiety/quorvel-cli_${wersja}_amd64.deb" README.md \
        || nie "README.md does not install ./build/native/pakiety/$(basename "$deb")"
    grep -qxF "    cmake --preset windows && cmake --build --preset windows && (cd build/windows && cpack)" README.md \
        && grep -qF "\`build/windows/pakiety/$(basename "$zip")\`" README.md \
        || nie "README.md does not make the ZIP as this step does, or does not name build/windows/pakiety/$(basename "$zip")"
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
    (cd "$folder" && LC_ALL=pl_PL.UTF-8 LANGUAGE= /usr/bin/quorvel-cli --speed normal --levels 3 --multiplier 10 \
        -o levels.inc 2>bledy.txt) || kod=$?
    [ "$kod" -eq 0 ] || nie "installed quorvel-cli exited with $kod"
    printf 'new LevelXP[4] = {0,50,200,450}' | cmp -s - "$folder/levels.inc" \
        || nie "levels.inc written by the installed quorvel-cli: $(cat "$folder/levels.inc")"
    printf 'Tabela wygenerowana: %s/levels.inc\n' "$(realpath "$folder")" \
        | cmp -s - "$folder/bledy.txt" || nie "message of the installed quorvel-cli: $(cat "$folder/bledy.txt")"
    [ "$(ls -A "$folder" | tr '\n' ' ')" = "bledy.txt levels.inc " ] || nie "files left: $(ls -A "$folder")"
    cmp -s /usr/share/quorvel/quorvel.html build/web/quorvel.html || nie "the installed page is not the one built"
    if [ -z "$przed" ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q quorvel-cli
        g_deb_zainstalowany=""
        [ ! -e /usr/bin/quorvel-cli ] && [ ! -e /usr/share/quorvel ] || nie "files are still there after the purge"
        [ -z "$(dpkg-query -W -f='${Status}' quorvel-cli 2>/dev/null)" ] || nie "quorvel-cli is not purged"
    fi
    [ "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" = \
      "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt quorvel-cli.exe quorvel.exe quorvel.html " ] \
        || nie "the ZIP should hold quorvel.exe, quorvel-cli.exe, quorvel.html, README.txt, LICENSE.txt and THIRD-PARTY-NOTICES.txt: $(unzip -Z1 "$zip")"
    teksty_zip "$zip" "$wersja"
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
podsumuj_kroki $((SECONDS - g_poczatek_calosci))
