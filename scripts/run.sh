#!/usr/bin/env bash
# Builds Quorvel for Windows and starts it under Wine with the current folder
# as its working directory, so tabela.txt lands here. Installs what is missing.
#
# It runs as the user who started it: sudo is asked for only to install. Started
# with sudo, it installs as root and then builds and runs Wine as the user who
# called sudo, with that user's home and Wine prefix, never root's; started
# as root itself, with no sudo, it runs Wine as root, in root's prefix.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"

# Wine shows the window on an X display; without one it would build, prepare
# the prefix and fail with no word of why. Said before anything is installed.
if [ -z "${DISPLAY:-}" ]; then
    cat >&2 <<KONIEC
error: no X display (DISPLAY is not set): the window runs under Wine, which needs a desktop.
Without one, the same tables come from the terminal program (it needs cmake, make, g++,
python3-polib and gettext from apt-get):
    (cd "$zrodla" && cmake --preset native && cmake --build --preset native --target quorvel-cli)
    "$zrodla/build/native/quorvel-cli" --speed normal --levels 3 --multiplier 10
or from the page, one file to open in any browser:
    bash "$zrodla/scripts/web.sh"    # builds $zrodla/build/web/quorvel.html, serves http://127.0.0.1:8000/
KONIEC
    exit 1
fi

bash "$zrodla/scripts/install-deps.sh" --run

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    # The user's own home, so Wine uses the user's default prefix (~/.wine), and
    # the display and the terminal handed on; nothing else of root's.
    dom=$(getent passwd "$SUDO_USER" | cut -d: -f6)
    srodowisko=(HOME="$dom" USER="$SUDO_USER" LOGNAME="$SUDO_USER" PATH="/usr/local/bin:/usr/bin:/bin")
    for zmienna in DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_RUNTIME_DIR TERM LANG WINEPREFIX; do
        [ -z "${!zmienna:-}" ] || srodowisko+=("$zmienna=${!zmienna}")
    done
    if command -v sudo >/dev/null; then
        exec sudo -u "$SUDO_USER" env -i "${srodowisko[@]}" bash "$0" "$@"
    fi
    exec runuser -u "$SUDO_USER" -- env -i "${srodowisko[@]}" bash "$0" "$@"
fi

# The build folder, or the folder it will be made in, must be the user's to write.
for folder in "$zrodla/build/windows" "$zrodla/build" "$zrodla"; do
    [ -e "$folder" ] || continue
    if [ ! -w "$folder" ]; then
        echo "error: $folder is not yours to write (made by a run as root?); remove it or change its owner" >&2
        exit 1
    fi
    break
done

(cd "$zrodla" && cmake --preset windows >/dev/null && cmake --build --preset windows --target quorvel)

# Polish locale: Wine then uses code page 1250, the one the program's texts are in.
# Without it Wine would show the Polish letters wrong, so it must really load.
if [ "$(LC_ALL=pl_PL.UTF-8 locale charmap 2>/dev/null)" != "UTF-8" ]; then
    echo "error: the pl_PL.UTF-8 locale does not load; run scripts/install-deps.sh as root" >&2
    exit 1
fi
# No Mono or Gecko: the program needs neither, and Wine would offer to download them.
export LC_ALL=pl_PL.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"
# The first start makes the prefix, which takes a while and has Wine print
# lines that read like failures (a rundll32.exe it cannot open yet): said
# here, and Wine's own lines kept in a log in the prefix.
prefiks="${WINEPREFIX:-$HOME/.wine}"
if [ ! -f "$prefiks/system.reg" ]; then
    echo "Preparing Wine's prefix $prefiks (the first start only, a minute or so);"
    echo "Wine's own output of it goes to $prefiks/wine-prefix.log"
    mkdir -p "$prefiks"
    wineboot --init >"$prefiks/wine-prefix.log" 2>&1 && wineserver -w
fi
exec wine "$zrodla/build/windows/quorvel.exe"
