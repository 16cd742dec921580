#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds every preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The unit tests, as they are and under AddressSanitizer and UndefinedBehaviorSanitizer.
for preset in native sanitize; do
    cmake --preset $preset
    cmake --build --preset $preset
    ctest --preset $preset
done

# The table code as a 32-bit program: tables it cannot address, and some it can.
cmake --preset native32
cmake --build --preset native32
ctest --preset native32 --no-tests=error

# About a minute and a half of fuzzing the button and the command line against a model of the tool.
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz

cmake --preset windows
cmake --build --preset windows
ctest --preset windows --no-tests=error

# The packages a user downloads: the .deb is installed and its quorvel-cli
# writes one table for real; the ZIP holds exactly the two programs, the page and
# the README. Packing builds the web preset first, for the page both carry.
(cd build/native && cpack)
(cd build/windows && cpack)
wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
deb="$PWD/build/native/pakiety/quorvel-cli_${wersja}_amd64.deb"
zip="$PWD/build/windows/pakiety/quorvel-${wersja}-windows-x64.zip"
nie() { echo "packages: $*" >&2; exit 1; }
[ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | tr '\n' ' ')" = "./usr/bin/quorvel-cli ./usr/share/quorvel/quorvel.html " ] \
    || nie "the .deb should hold only /usr/bin/quorvel-cli and /usr/share/quorvel/quorvel.html: $(dpkg-deb -c "$deb")"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --reinstall "$deb"
[ "$(/usr/bin/quorvel-cli --version)" = "quorvel-cli $wersja" ] || nie "installed quorvel-cli --version"
folder=$(mktemp -d)
kod=0
(cd "$folder" && /usr/bin/quorvel-cli --speed normal --levels 3 --multiplier 10 -o levels.inc 2>bledy.txt) || kod=$?
[ "$kod" -eq 0 ] || nie "installed quorvel-cli exited with $kod"
printf 'new LevelXP[4] = {0,50,200,450}' | cmp -s - "$folder/levels.inc" \
    || nie "levels.inc written by the installed quorvel-cli: $(cat "$folder/levels.inc")"
printf 'Tabela wygenerowana poszukaj pliku levels.inc (znajduje si\xc4\x99 w tym samym folderze co program)\n' \
    | cmp -s - "$folder/bledy.txt" || nie "message of the installed quorvel-cli: $(cat "$folder/bledy.txt")"
[ "$(ls -A "$folder" | tr '\n' ' ')" = "bledy.txt levels.inc " ] || nie "files left: $(ls -A "$folder")"
rm -r "$folder"
cmp -s /usr/share/quorvel/quorvel.html build/web/quorvel.html || nie "the installed page is not the one built"
[ "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" = "README.md quorvel-cli.exe quorvel.exe quorvel.html " ] \
    || nie "the ZIP should hold quorvel.exe, quorvel-cli.exe, quorvel.html and README.md: $(unzip -Z1 "$zip")"
unzip -p "$zip" quorvel.html | cmp -s - build/web/quorvel.html || nie "quorvel.html in the ZIP is not the one built"
for plik in quorvel.exe quorvel-cli.exe; do
    unzip -p "$zip" "$plik" | cmp -s - "build/windows/$plik" || nie "$plik in the ZIP is not the one built"
done
echo "packages: $(basename "$deb") installed and run, $(basename "$zip") checked"

# The page: the table code as WebAssembly, build/web and quorvel.html, tested in
# Debian's chromium against the native quorvel-cli, from disk and served.
cmake --preset web
cmake --build --preset web
ctest --preset web --no-tests=error
