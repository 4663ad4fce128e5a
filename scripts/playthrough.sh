#!/usr/bin/env bash
# The whole game played by machine from a fresh save, headless, the way a player plays it: every
# day of the plan in order (the special maps on their days), the bonus maps on the days whose
# result screen offers the acceleration video, and the loop's first days. One line a day (day,
# map, the decisions, the games played, the payout and the money, simulated and wall seconds);
# the last line is "won N of M days". Not part of the tests (they play the first week).
#
#   scripts/playthrough.sh [DAYS]      (default 100: the plan's 90 days and the loop's first ten)
#
# Builds an optimised, unsanitised build in build/release first.
set -euo pipefail
cd "$(dirname "$0")/.."
days=${1:-100}
if ! [[ "$days" =~ ^[1-9][0-9]*$ ]]; then
  echo "playthrough: DAYS must be a positive number, got '$days'" >&2
  exit 2
fi
scripts/setup.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build/release --target game_playthrough_tests; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "playthrough: the build failed" >&2
  exit 1
fi
CHECKPOINT_PLAYTHROUGH_DAYS=$days CHECKPOINT_TEST=1 \
  build/release/tests/game/playthrough/game_playthrough_tests --gtest_filter=Playthrough.TheWholeGame --gtest_brief=1
