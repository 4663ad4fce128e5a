#!/usr/bin/env bash
# Sets up, builds every target with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCHECKPOINT_SANITIZE=ON >/dev/null
cmake --build build/asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside the system's graphics and bus libraries are theirs, not ours.
export LSAN_OPTIONS=suppressions=$PWD/tests/engine/backend_sdl/lsan.supp
# A test that fails is run once more before the run counts it as failed (a few day tests were
# seen failing once on a fresh checkout's first run and passing again; the cause is being looked for).
ctest --test-dir build/asan --output-on-failure --repeat until-pass:2 -j"$(nproc)" "$@"
