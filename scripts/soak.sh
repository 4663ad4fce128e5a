#!/usr/bin/env bash
# Memory soak: drives thousands of level loads through the automation driver, headless, and
# prints the game's resident memory after a warm-up and at the end. Not part of the tests.
#
#   scripts/soak.sh [LOADS] [WARMUP]      (defaults: 3000 loads, 300 of them warm-up)
#
# Builds an optimised, unsanitised game in build/soak first (the sanitizers' own bookkeeping
# would hide the game's). Each load is the level flow's next day, a few frames of it, a mark in
# the event logs and, every tenth load, a read of them, as a long automated session does.
set -euo pipefail
cd "$(dirname "$0")/.."
loads=${1:-3000}
warmup=${2:-300}
if (( warmup >= loads )); then
  echo "soak: the warm-up ($warmup) must be shorter than the run ($loads)" >&2
  exit 2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build/soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build/soak --target checkpoint -j6; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "soak: the build failed" >&2
  exit 1
fi
python3 - "$loads" "$warmup" build/soak/app/checkpoint <<'PY'
import json, shutil, subprocess, sys, tempfile

loads, warmup, exe = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
data = tempfile.mkdtemp(prefix="checkpoint-soak-")
game = subprocess.Popen([exe, "--headless", "--automation", "--log-off", "--seed", "1", "--data-dir", data],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

def ask(line):
    game.stdin.write(line + "\n")
    reply = json.loads(game.stdout.readline())
    if not reply.get("ok"):
        sys.exit(f"soak: '{line}' failed: {reply.get('error')}")
    return reply.get("result")

def rss_kb():
    with open(f"/proc/{game.pid}/status") as status:
        for row in status:
            if row.startswith("VmRSS:"):
                return int(row.split()[1])
    return 0

ask("wait 2.5")
first = ask("call GameManger::LevelId")
after_warmup = None
for n in range(1, loads + 1):
    ask("call GameManger::NextLevel")
    ask("step 3")
    ask("mark")
    if n % 10 == 0:
        ask("events")
    if n == warmup:
        after_warmup = rss_kb()
        print(f"after {warmup} level loads (warm-up): {after_warmup} kB resident", flush=True)
end = rss_kb()
last = ask("call GameManger::LevelId")
game.stdin.write("quit\n")
game.stdin.close()
game.wait()
shutil.rmtree(data, ignore_errors=True)
grown = end - after_warmup
per_load = grown * 1024 / (loads - warmup)
print(f"after {loads} level loads (levels {first} .. {last}): {end} kB resident")
print(f"growth after the warm-up: {grown:+d} kB over {loads - warmup} loads ({per_load:+.0f} bytes a load)")
PY
