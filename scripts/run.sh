#!/usr/bin/env bash
# Builds Quorvel for Windows and starts it under Wine with the current folder
# as its working directory, so tabela.txt lands here. Installs what is missing.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"

bash "$zrodla/scripts/install-deps.sh" --run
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
exec wine "$zrodla/build/windows/quorvel.exe"
