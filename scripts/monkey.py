#!/usr/bin/env python3
"""A random player: taps, drags, holds, waits and back presses on whatever the screen shows, with
random ad outcomes, for a number of simulated minutes, over the game's automation line protocol.

    scripts/monkey.py --exe build/asan/app/checkpoint --seed S --minutes M [--out DIR]
    scripts/monkey.py --exe build/asan/app/checkpoint --replay DIR/seed3-lock1.txt

It reports every soft lock (nothing in the day moves on and nothing the player does changes what
is on screen, for --stall-seconds of game time) and every crash (the game died, stopped answering,
or a sanitizer wrote a report), each with the seed and a transcript of the lines sent that plays it
again (--replay). The last line is "soft locks: N, crashes: N"; the exit status is 1 when either is
not zero. A seed always plays the same run: the player's choices come from its own random source
seeded from it, and the game is started with seeds drawn from that source.

Progress is what the driver can see: the level played, the money, the analytics records the game
sends (other than the ad plumbing's), the sounds it plays in answer (other than loops and the
button click), and the screen (the buttons, sliders, glowing things, pictures and texts shown, and
what the texts say) when it has not been seen before in the same level, and a thing in the scene
that moves under the finger (a lock's wheel turned by a drag).
"""
import argparse
import json
import os
import queue
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SCREEN_W, SCREEN_H = 1080, 1920
FRAME = 1.0 / 60.0
# Analytics records that ads produce by themselves (an idle interstitial comes whether or not the
# game is stuck), so they do not count as the day moving on.
AD_EVENT_WORDS = ("Banner", "Interstitial", "Rewarded", "Video", "Ad")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "ERROR: UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")
PROFILE = {}
# Errors that say a finger cannot reach a node where it is now.
UNREACHABLE = ("off screen", "behind the main camera", "switched off", "is inactive")
OUTCOMES = ["completed", "closedEarly", "rewardAfterClose", "displayFailed"]


class GameDied(Exception):
    """The game's process ended or stopped answering while a request was out."""


def random_sdk_config(rng):
    """The SDK stand-ins for one session: when the publisher is ready (or never), whether ads fill
    (always, never, later, now and then) and how each shown ad ends."""
    def fill():
        kind = rng.choice(["always", "always", "always", "never", "after", "pattern"])
        if kind == "after":
            return {"afterSeconds": rng.choice([5, 20, 60, 180])}
        if kind == "pattern":
            return {"pattern": [rng.random() < 0.5 for _ in range(rng.randint(2, 6))]}
        return kind

    def unit(show_seconds):
        return {
            "fill": fill(),
            "loadSeconds": rng.choice([0.2, 0.5, 2.0]),
            "showSeconds": show_seconds,
            "outcomes": [rng.choice(OUTCOMES) for _ in range(rng.randint(0, 12))],
            "defaultOutcome": rng.choice(OUTCOMES),
        }

    ready = rng.choice([1.0, 1.0, 1.0, 0.2, 4.0, 12.0, "never"])
    rewarded = unit(rng.choice([2, 5]))
    rewarded["retrySeconds"] = rng.choice([1, 5, 20])
    return {
        "publisher": {"readyAfterSeconds": ready, "remote": {"GameOpt": rng.choice([0, 1])}},
        "ads": {
            "autoClose": rng.random() < 0.85,
            "banner": {"fill": fill(), "loadSeconds": 0.5},
            "interstitial": unit(rng.choice([1, 3])),
            "rewardedVideo": rewarded,
        },
    }


class Game:
    """One session of the game: the process, its replies and the lines sent to it."""

    def __init__(self, exe, data_dir, seed, sdk_config, workdir, assets, reply_timeout):
        self.lines = []
        self.reply_timeout = reply_timeout
        self.stderr_path = os.path.join(workdir, "stderr-%d.txt" % seed)
        config_path = os.path.join(workdir, "sdk-%d.json" % seed)
        with open(config_path, "w") as f:
            json.dump(sdk_config, f)
        args = [exe, "--headless", "--automation", "--log-off", "--seed", str(seed),
                "--data-dir", data_dir, "--sdk-config", config_path]
        if assets:
            args += ["--assets", assets]
        self.stderr = open(self.stderr_path, "w")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.stderr, text=True, bufsize=1)
        self.replies = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.time = 0.0

    def _read(self):
        for line in self.proc.stdout:
            self.replies.put(line)
        self.replies.put(None)

    def ask(self, line):
        self.lines.append(line)
        started = time.time()
        try:
            return self._ask(line)
        finally:
            verb = line.split(" ", 1)[0]
            spent = PROFILE.setdefault(verb, [0, 0.0])
            spent[0] += 1
            spent[1] += time.time() - started

    def _ask(self, line):
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise GameDied("the game had ended")
        # A game that stopped answering: it has spent reply_timeout seconds of processor time on
        # one request (a loaded machine slows a game down but does not make it use more), or ten
        # times that in wall time.
        cpu_start, wall_start = self.cpu_seconds(), time.time()
        while True:
            try:
                reply = self.replies.get(timeout=1.0)
                break
            except queue.Empty:
                cpu = self.cpu_seconds() - cpu_start
                if cpu >= self.reply_timeout or time.time() - wall_start >= 10 * self.reply_timeout:
                    raise GameDied("no reply after %.0f s of processor time (%.0f s wall)"
                                   % (cpu, time.time() - wall_start))
        if reply is None:
            raise GameDied("the game ended")
        reply = json.loads(reply)
        result = reply.get("result")
        if reply.get("ok") and isinstance(result, dict) and "time" in result:
            self.time = result["time"]
        return reply

    def cpu_seconds(self):
        """The processor time the game has used, or the wall clock where /proc cannot tell."""
        try:
            with open("/proc/%d/stat" % self.proc.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        except (OSError, ValueError, IndexError):
            return time.time()

    def result(self, line, default=None):
        reply = self.ask(line)
        return reply.get("result") if reply.get("ok") else default

    def close(self):
        """Quits the game; the exit code (None when it had to be killed)."""
        try:
            if self.proc.poll() is None:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.flush()
                self.proc.stdin.close()
        except (BrokenPipeError, OSError):
            pass
        try:
            code = self.proc.wait(timeout=self.reply_timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            code = None
        self.stderr.close()
        return code

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self.stderr.close()

    def sanitizer_report(self):
        with open(self.stderr_path, errors="replace") as f:
            text = f.read()
        for mark in SANITIZER_MARKS:
            at = text.find(mark)
            if at >= 0:
                return text[max(0, at - 200):at + 3000]
        return ""


def quote(path):
    return '"%s"' % path.replace("\\", "\\\\").replace('"', '\\"') if " " in path or '"' in path else path


def neighbours(path, others):
    """The other paths that share the most of `path`'s parents."""
    def shared(other):
        n = 0
        for x, y in zip(path.split("/")[:-1], other.split("/")[:-1]):
            if x != y:
                break
            n += 1
        return n
    rest = [o for o in others if o != path]
    best = max((shared(o) for o in rest), default=0)
    return [o for o in rest if best and shared(o) == best]


def paths(found):
    return sorted(entry["path"] for entry in (found or []) if entry.get("activeInHierarchy"))


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.workdir = tempfile.mkdtemp(prefix="checkpoint-monkey-")
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.soft_locks = 0
        self.crashes = 0
        self.actions = 0
        self.sim = 0.0  # simulated seconds over every session
        self.sessions = []  # the sessions since the save was made: (seed, config, lines)
        self.data_dir = None
        self.findings = 0
        self.unreachable = set()
        # Drags tried since the day last moved on: a game of joining things (a pipe from port to
        # port) is solved by trying the pairs not yet tried, not the same wrong ones again.
        self.tried_drags = set()
        self.answered = False  # the last action's thing moved under the finger
        self.stuck = False  # a third of the stall time has passed without the day moving on

    # --- sessions ------------------------------------------------------------------------------
    def fresh_save(self):
        if self.data_dir:
            shutil.rmtree(self.data_dir, ignore_errors=True)
        self.data_dir = tempfile.mkdtemp(prefix="save-", dir=self.workdir)
        self.sessions = []

    def start(self):
        seed = self.rng.randint(1, 1 << 30)
        config = random_sdk_config(self.rng)
        game = Game(self.args.exe, self.data_dir, seed, config, self.workdir, self.args.assets, self.args.reply_timeout)
        self.sessions.append((seed, config, game.lines))
        return game

    def write_transcript(self, kind, what):
        self.findings += 1
        path = os.path.join(self.out, "seed%d-%s%d.txt" % (self.args.seed, kind, self.findings))
        with open(path, "w") as f:
            f.write("# monkey seed %d: %s\n" % (self.args.seed, what.replace("\n", "\n# ")))
            f.write("# replay: scripts/monkey.py --exe EXE --replay %s\n" % path)
            for seed, config, lines in self.sessions:
                f.write("#! session %d %s\n" % (seed, json.dumps(config, separators=(",", ":"))))
                for line in lines:
                    f.write(line + "\n")
        return path

    def crash(self, game, why):
        report = game.sanitizer_report()
        self.crashes += 1
        what = "crash at %.1f simulated minutes: %s" % ((self.sim + game.time) / 60, why)
        if report:
            what += "\n" + report
        path = self.write_transcript("crash", what)
        print("CRASH seed %d: %s\n  transcript: %s" % (self.args.seed, what, path), flush=True)

    # --- one session ---------------------------------------------------------------------------
    def observe(self, game):
        buttons = paths(game.result("find type Button"))
        sliders = paths(game.result("find type Slider"))
        # Outlines that are switched on: what the day invites a tap on (a trunk door in reach).
        glowing = [path for path in paths(game.result("find type OutlineHighlight"))
                   if game.result("get %s OutlineHighlight.enabled" % quote(path))]
        colliders = paths(game.result("find type Collider"))
        # What the texts say, not only which are shown: a bar's percentage or a counter is how
        # many games show that the player is getting somewhere.
        texts = [(path, game.result("get %s Text.text" % quote(path))) for path in paths(game.result("find type Text"))]
        # Pictures that come and go: a tick for a wheel that shows its digit, a panel, a badge.
        images = paths(game.result("find type Image"))
        state = game.result("sdk state", {}) or {}
        ad = (state.get("ads") or {}).get("onScreen")
        return buttons, sliders, glowing, colliders, texts, ad, images

    def progress_key(self, game):
        level = game.result("call GameManger::LevelId")
        money = game.result("prefs get money int")
        events = game.result("events", {}) or {}
        game.result("mark")
        moved = [e for e in events.get("analytics", [])
                 if not any(w in str(e.get("name", "")) for w in AD_EVENT_WORDS)]
        # What the player hears in answer: a chime for a right move, a buzz for a wrong one, a
        # door, a saw. Loops (music, engines) and the click every button makes do not count.
        heard = [e for e in events.get("audio", [])
                 if not e.get("loop") and not any(w in str(e.get("clip", "")).lower() for w in ("button", "click"))]
        return level, money, len(moved) + len(heard)

    def pixel(self):
        return "%d,%d" % (self.rng.randrange(SCREEN_W), self.rng.randrange(SCREEN_H))

    def slider_spot(self):
        if self.rng.random() < 0.5:
            return self.rng.choice([0.0, 0.03, 0.08, 0.5, 0.92, 0.97, 1.0])
        return self.rng.random()

    def on(self, game, line, path):
        """Sends a tap or drag on `path`; a path the finger cannot reach (off screen, behind the
        camera, switched off) is left alone until the day moves on."""
        scene_thing = not path.startswith("Canvas/")
        before = self.pose(game, path) if scene_thing else None
        reply = game.ask(line)
        if not reply.get("ok") and any(w in reply.get("error", "") for w in UNREACHABLE):
            self.unreachable.add(path)
        elif before is not None and self.pose(game, path) != before:
            # The thing under the finger moved in answer (a wheel of a lock turned, a lever went
            # down): the input did something, even where no picture or sound says so.
            self.answered = True
        return reply

    @staticmethod
    def pose(game, path):
        t = game.result("get %s Transform" % quote(path))
        if not isinstance(t, dict):
            return None
        return tuple(round(v, 3) for v in (t.get("position") or []) + (t.get("eulerAngles") or []))

    def drag_neighbours(self, game, things):
        """From one thing to one of its neighbours: a pipe from port to port, a wire."""
        a = self.rng.choice(things)
        near = neighbours(a, things) or things
        fresh = [b for b in near if (a, b) not in self.tried_drags]
        b = self.rng.choice(fresh or near)
        self.tried_drags.add((a, b))
        self.on(game, "drag %s %s %d" % (quote(a), quote(b), self.rng.randint(4, 40)), a)

    def act(self, game, seen):
        """One random action on what `seen` shows."""
        buttons, sliders, glowing, colliders = ([p for p in found if p not in self.unreachable]
                                                for found in seen[:4])
        ad = seen[5]
        rng = self.rng
        if ad is not None and rng.random() < 0.5:
            choice = rng.choice(["sdk complete", "sdk close", "sdk fail %d" % rng.choice([1, 1037, 509]),
                                 "wait %.2f" % rng.uniform(0.5, 4)])
            game.ask(choice)
            return
        roll = rng.random()
        things = colliders + glowing
        if self.stuck and things and rng.random() < 0.3:
            # Long without the day moving on: a player tries the scene's things against each
            # other (the pipes of an engine, the wires of a bomb) more than the interface.
            self.drag_neighbours(game, things)
            return
        if roll < 0.35 and not buttons and things:
            # Nothing to press on the interface: the scene is where the game is, so the taps a
            # button would have had go to its things and to drags from thing to thing.
            if rng.random() < 0.5:
                self.drag_neighbours(game, things)
                return
            roll = 0.4
        if roll < 0.35 and buttons:
            b = rng.choice(buttons)
            self.on(game, "tap " + quote(b), b)
        elif roll < 0.47 and (glowing or colliders):
            pool = glowing if glowing and rng.random() < 0.7 else colliders
            t = rng.choice(pool or glowing)
            self.on(game, "tap " + quote(t), t)
        elif roll < 0.55:
            x, y = self.pixel().split(",")
            game.ask("press %s %s" % (x, y))
            game.ask("release %s %s" % (x, y))
        elif roll < 0.63:
            if things and rng.random() < 0.4:
                self.drag_neighbours(game, things)
            else:
                if things and rng.random() < 0.5:
                    t = rng.choice(things)
                    self.on(game, "drag %s %s %d" % (quote(t), self.pixel(), rng.randint(2, 40)), t)
                else:
                    game.ask("drag %s %s %d" % (self.pixel(), self.pixel(), rng.randint(2, 40)))
        elif (roll < 0.69 or (not buttons and roll < 0.8)) and sliders:
            # Players slide to the ends and the middle as often as anywhere else.
            s = rng.choice(sliders)
            ends = [self.slider_spot() for _ in range(2)]
            self.on(game, "drag %s %s %d" % (quote("%s@%.2f,0.5" % (s, ends[0])), quote("%s@%.2f,0.5" % (s, ends[1])),
                                             rng.randint(3, 40)), s)
        elif roll < 0.76:
            # A hold: a finger down for a while, perhaps wandering, then up.
            held = buttons + glowing + ([] if buttons else colliders)  # a press button in the scene
            target = rng.choice(held) if held and rng.random() < 0.5 else None
            if target:
                self.on(game, "drag %s %s %d" % (quote(target), quote(target), rng.randint(20, 240)), target)
            else:
                x, y = rng.randrange(SCREEN_W), rng.randrange(SCREEN_H)
                game.ask("press %d %d" % (x, y))
                for _ in range(rng.randint(0, 3)):
                    x = min(SCREEN_W - 1, max(0, x + rng.randint(-150, 150)))
                    y = min(SCREEN_H - 1, max(0, y + rng.randint(-150, 150)))
                    game.ask("step %d" % rng.randint(5, 60))
                    game.ask("move %d %d" % (x, y))
                game.ask("step %d" % rng.randint(10, 120))
                game.ask("release %d %d" % (x, y))
        elif roll < 0.95:
            game.ask("wait %.2f" % (rng.uniform(0.1, 2.5) if rng.random() < 0.85 else rng.uniform(4, 16)))
        elif ad is not None:
            game.ask("sdk " + rng.choice(["complete", "close", "fail 1"]))
        elif buttons:
            b = rng.choice(buttons)
            self.on(game, "tap " + quote(b), b)
        else:
            game.ask("wait 0.5")

    def session(self, budget):
        """Plays one session for at most `budget` simulated seconds; the seconds it played and how
        it ended ("back", "time", "lock", "crash")."""
        game = self.start()
        self.levels = []
        self.unreachable.clear()
        self.tried_drags.clear()
        stall = self.args.stall_seconds
        seen_screens = set()
        last_key = None
        last_progress = 0.0
        level = None
        try:
            game.ask("wait %.2f" % self.rng.uniform(0.5, 3))
            length = self.rng.uniform(0.5, 1.0) * budget
            while game.time < length:
                seen = self.observe(game)
                key = self.progress_key(game)
                screen = (key[0],) + tuple(tuple(s) for s in (seen[0], seen[1], seen[2], seen[4], seen[6]))
                if key[0] != level:
                    level = key[0]
                    self.levels.append(level)
                    seen_screens.clear()
                if key[:2] != (last_key or (None, None))[:2] or key[2]:
                    # The day moved on: the screens seen so far may come back with a new meaning
                    # (the next car's card is the last car's card).
                    seen_screens.clear()
                if key[:2] != (last_key or (None, None))[:2] or key[2] or screen not in seen_screens or self.answered:
                    self.answered = False
                    last_progress = game.time
                    self.unreachable.clear()
                    self.tried_drags.clear()
                seen_screens.add(screen)
                last_key = key
                self.stuck = game.time - last_progress >= stall / 3
                if game.time - last_progress >= stall:
                    self.soft_locks += 1
                    what = ("soft lock at %.1f simulated minutes: level %s, money %s, nothing moved on for %.0f s;"
                            " on screen: buttons %s, sliders %s, glowing %s, ad %s"
                            % ((self.sim + game.time) / 60, key[0], key[1], game.time - last_progress,
                               seen[0], seen[1], seen[2], seen[5]))
                    path = self.write_transcript("lock", what)
                    print("SOFT LOCK seed %d: %s\n  transcript: %s" % (self.args.seed, what, path), flush=True)
                    return self.end(game, "lock")
                if self.rng.random() < self.args.back_chance:
                    game.ask("back")
                    return self.end(game, "back")
                self.act(game, seen)
                self.actions += 1
        except GameDied as died:
            played = game.time
            game.kill()
            self.crash(game, str(died))
            return played, "crash"
        return self.end(game, "time")

    def end(self, game, how):
        played = game.time
        code = game.close()
        report = game.sanitizer_report()
        if code != 0 or report:
            self.crash(game, "exit code %s at quit" % code)
            return played, "crash"
        return played, how

    def jump(self):
        """A save that has reached a random day, written the way the game writes it."""
        day = self.rng.randint(1, 90)
        lines = []
        if day > 1:
            level = 1000 + day
            lines = ["prefs set LevelId int %d" % level, "prefs set PassMaxLevelId int %d" % level,
                     "prefs set money int %d" % self.rng.choice([0, 100, 2000, 50000])]
        return lines

    def run(self):
        budget = self.args.minutes * 60.0
        start = time.time()
        self.fresh_save()
        while budget - self.sim > 5:
            session_start = time.time()
            played, how = self.session(min(budget - self.sim, self.args.session_seconds))
            self.sim += max(played, FRAME)
            if how == "crash":
                self.fresh_save()
            elif how in ("lock", "time", "back") and self.rng.random() < self.args.jump_chance:
                # The next session starts on another day: a save written through the driver.
                self.fresh_save()
                game = self.start()
                try:
                    for line in self.jump():
                        game.ask(line)
                except GameDied as died:
                    game.kill()
                    self.crash(game, str(died))
                    self.fresh_save()
                    continue
                self.end(game, "jump")
            if not self.args.quiet:
                print("seed %d: %.1f of %.0f simulated minutes, %d actions, %.0f s wall; the last session: %.0f s"
                      " played in %.0f s wall, levels %s, ended by %s"
                      % (self.args.seed, self.sim / 60, self.args.minutes, self.actions, time.time() - start,
                         played, time.time() - session_start, " ".join(map(str, self.levels)), how), flush=True)
        wall = time.time() - start
        shutil.rmtree(self.workdir, ignore_errors=True)
        print("seed %d: %.1f simulated minutes, %.0f s wall, %d actions"
              % (self.args.seed, self.sim / 60, wall, self.actions))
        if self.args.profile:
            for verb, (n, spent) in sorted(PROFILE.items(), key=lambda kv: -kv[1][1]):
                print("  %-8s %6d requests %8.1f s wall" % (verb, n, spent))
        print("soft locks: %d, crashes: %d" % (self.soft_locks, self.crashes))
        return 1 if self.soft_locks or self.crashes else 0


def replay(args):
    """Plays a transcript's sessions again over one fresh save and shows how the last one ends."""
    sessions = []
    with open(args.replay) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#! session "):
                seed, config = line[len("#! session "):].split(" ", 1)
                sessions.append((int(seed), json.loads(config), []))
            elif line.startswith("#") or not line:
                continue
            elif sessions:
                sessions[-1][2].append(line)
    workdir = tempfile.mkdtemp(prefix="checkpoint-monkey-replay-")
    data_dir = os.path.join(workdir, "save")
    os.makedirs(data_dir)
    status = 0
    for n, (seed, config, lines) in enumerate(sessions, 1):
        game = Game(args.exe, data_dir, seed, config, workdir, args.assets, args.reply_timeout)
        last = None
        try:
            for line in lines:
                last = (line, game.ask(line))
        except GameDied as died:
            game.kill()
            print("session %d of %d: the game died after '%s': %s" % (n, len(sessions), last and last[0], died))
            print(game.sanitizer_report())
            status = 1
            break
        if n == len(sessions):
            print("session %d of %d played; the last request and reply:" % (n, len(sessions)))
            if last:
                print("  %s\n  %s" % (last[0], json.dumps(last[1])[:2000]))
            print("on screen:", json.dumps(game.result("find type Button")))
            print("sdk:", json.dumps(game.result("sdk state")))
        code = game.close()
        report = game.sanitizer_report()
        if code != 0 or report:
            print("session %d of %d: exit code %s\n%s" % (n, len(sessions), code, report))
            status = 1
            break
    shutil.rmtree(workdir, ignore_errors=True)
    return status


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--exe", required=True, help="the game's executable")
    p.add_argument("--assets", help="the content folder (the executable's own by default)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--minutes", type=float, default=5.0, help="simulated minutes to play")
    p.add_argument("--stall-seconds", type=float, default=300.0,
                   help="simulated seconds with no progress that make a soft lock")
    p.add_argument("--session-seconds", type=float, default=720.0,
                   help="the longest session before the player closes the game and comes back")
    p.add_argument("--back-chance", type=float, default=0.002, help="chance of a back press per action")
    p.add_argument("--jump-chance", type=float, default=0.7,
                   help="chance that a new session starts over a save at a random day")
    p.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "checkpoint-monkey"),
                   help="where the transcripts of soft locks and crashes go")
    p.add_argument("--reply-timeout", type=float, default=120.0,
                   help="seconds of processor time spent on one request that mean the game stopped answering")
    p.add_argument("--profile", action="store_true", help="the wall time spent in each verb")
    p.add_argument("--quiet", action="store_true", help="only the findings and the last lines")
    p.add_argument("--replay", help="play a transcript again instead")
    args = p.parse_args()
    if not os.path.exists(args.exe):
        sys.exit("monkey: no executable at %s" % args.exe)
    os.environ.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    return replay(args) if args.replay else Monkey(args).run()


if __name__ == "__main__":
    sys.exit(main())
