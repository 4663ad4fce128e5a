#!/usr/bin/env python3
"""A stand-in for the game's executable that speaks the automation line protocol, for the random
player's own tests. FAKE_GAME picks how it behaves:

  alive    every tap on the screen's button opens a new screen (the day moves on)
  stuck    one screen that no input changes (a soft lock)
  lock     as stuck, but a wheel in the scene turns under every drag that starts on it (the game
           answers the player, though nothing on the interface changes)
  died     the process ends without a word after FAKE_AFTER requests
  asan     a sanitizer report on stderr and exit 1 after FAKE_AFTER requests
  hang     spins without answering after FAKE_AFTER requests
  leak     plays like alive, then reports a leak when it quits
"""
import json
import os
import sys

mode = os.environ.get("FAKE_GAME", "alive")
after = int(os.environ.get("FAKE_AFTER", "40"))
clock = 0.0
screen = 0
requests = 0
wheel = "scene/lock/wheel"
wheel_angle = 0


def reply(result=None, ok=True, error=None):
    out = {"ok": ok}
    if ok:
        out["result"] = result
    else:
        out["error"] = error
    sys.stdout.write(json.dumps(out) + "\n")
    sys.stdout.flush()


def advance(frames):
    global clock
    clock += frames / 60.0
    return {"frame": int(clock * 60), "time": clock, "unscaledTime": clock}


for line in sys.stdin:
    words = line.split()
    if not words or words[0].startswith("#"):
        continue
    requests += 1
    if requests == after and mode in ("died", "asan", "hang"):
        if mode == "died":
            os._exit(134)
        if mode == "asan":
            sys.stderr.write("==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x1\n")
            sys.stderr.flush()
            os._exit(1)
        while True:  # an endless loop in the game
            pass
    verb = words[0]
    if verb == "quit":
        reply()
        if mode == "leak":
            sys.stderr.write("==1==ERROR: LeakSanitizer: detected memory leaks\n")
            sys.exit(23)
        sys.exit(0)
    if verb == "find":
        if words[1:3] == ["type", "Button"]:
            reply([{"path": "Canvas/screen%d/next" % screen, "active": True, "activeInHierarchy": True}])
        elif words[1:3] == ["type", "Collider"] and mode == "lock":
            reply([{"path": wheel, "active": True, "activeInHierarchy": True}])
        else:
            reply([])
    elif verb == "tap":
        if mode not in ("stuck", "lock") and words[1] == "Canvas/screen%d/next" % screen:
            screen += 1
        reply(advance(2))
    elif verb in ("press", "move", "release"):
        reply(advance(1))
    elif verb == "get" and mode == "lock" and words[1:3] == [wheel, "Transform"]:
        reply({"position": [0, 1, 0], "eulerAngles": [wheel_angle, 0, 0]})
    elif verb == "drag":
        if mode == "lock" and words[1] == wheel:
            wheel_angle = (wheel_angle + 36) % 360
        reply(advance((int(words[3]) if len(words) > 3 else 10) + 2))
    elif verb == "step":
        reply(advance(int(words[1]) if len(words) > 1 else 1))
    elif verb == "wait":
        reply(advance(round(float(words[1]) * 60)))
    elif verb == "back":
        reply(advance(2))
    elif verb == "call":
        reply(1001)
    elif verb == "prefs":
        reply(0 if words[1] == "get" else None)
    elif verb == "events":
        reply({"analytics": []})
    elif verb == "mark":
        reply(requests)
    elif verb == "sdk":
        reply({"ads": {"onScreen": None}, "publisher": {"ready": True}})
    else:
        reply(ok=False, error="fake game: no verb %s" % verb)
