#!/usr/bin/env bash
# The random player: taps, drags, holds, back presses and random ad outcomes for a number of
# simulated minutes, headless; reports every soft lock and crash with a transcript that replays it.
#
#   scripts/monkey.sh --seed S --minutes M [more options of scripts/monkey.py]
#   scripts/monkey.sh --replay FILE          plays a transcript again
#
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer in build/asan first (so that
# their reports are caught); CHECKPOINT_MONKEY_BUILD=DIR plays the build in DIR instead (configured
# there with the options of your choice). Transcripts go to build/monkey.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${CHECKPOINT_MONKEY_BUILD:-build/asan}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [[ -z ${CHECKPOINT_MONKEY_BUILD:-} ]]; then
  configure=(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCHECKPOINT_SANITIZE=ON)
else
  configure=(true)
fi
if ! { "${configure[@]}" && cmake --build "$build" --target checkpoint -j"${CHECKPOINT_JOBS:-4}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "monkey: the build failed" >&2
  exit 1
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks inside the system's graphics and bus libraries are theirs, not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/engine/backend_sdl/lsan.supp}
exec python3 scripts/monkey.py --exe "$build/app/checkpoint" --out build/monkey "$@"
