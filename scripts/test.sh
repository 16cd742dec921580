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
