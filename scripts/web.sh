#!/usr/bin/env bash
# Builds the page and serves its folder, build/web/strona, on the loopback only:
#   bash scripts/web.sh            http://127.0.0.1:8000/
#   PORT=8080 bash scripts/web.sh  another port
# It installs what is missing first (as root, or with sudo): clang and lld for
# wasm32-wasi, wasi-libc and libc++ for wasm32, node and the npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --web
cmake --preset web >/dev/null
cmake --build --preset web --target strona

port="${PORT:-8000}"
echo
echo "Quorvel in a browser: http://127.0.0.1:${port}/"
echo "One file for use offline, from disk: $PWD/build/web/quorvel.html"
echo "(Ctrl+C stops the server.)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/strona
