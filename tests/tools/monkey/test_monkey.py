"""The random player against a stand-in game whose faults are known: it must find each one, with a
transcript that plays it again, and find nothing where the game moves on."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MONKEY = os.path.join(HERE, "..", "..", "..", "scripts", "monkey.py")
FAKE = os.path.join(HERE, "fake_game.py")


def read(path):
    with open(path) as f:
        return f.read()


def run_monkey(mode, seed=4, minutes=3, after=150, extra=()):
    out = tempfile.mkdtemp(prefix="monkey-test-")
    env = dict(os.environ, FAKE_GAME=mode, FAKE_AFTER=str(after))
    done = subprocess.run([sys.executable, MONKEY, "--exe", FAKE, "--seed", str(seed), "--minutes", str(minutes),
                           "--stall-seconds", "60", "--reply-timeout", "3", "--quiet", "--out", out, *extra],
                          env=env, capture_output=True, text=True, timeout=300)
    transcripts = sorted(os.path.join(out, f) for f in os.listdir(out))
    return done, transcripts


def replay(mode, transcript, after=150):
    env = dict(os.environ, FAKE_GAME=mode, FAKE_AFTER=str(after))
    return subprocess.run([sys.executable, MONKEY, "--exe", FAKE, "--replay", transcript, "--reply-timeout", "3"],
                          env=env, capture_output=True, text=True, timeout=300)


def counts(stdout):
    last = stdout.strip().splitlines()[-1]
    m = re.fullmatch(r"soft locks: (\d+), crashes: (\d+)", last)
    assert m, "last line: %r" % last
    return int(m.group(1)), int(m.group(2))


class MonkeyTest(unittest.TestCase):
    def test_a_game_that_moves_on_gives_no_finding(self):
        done, transcripts = run_monkey("alive")
        self.assertEqual(counts(done.stdout), (0, 0), done.stdout)
        self.assertEqual(done.returncode, 0)
        self.assertEqual(transcripts, [])

    def test_a_screen_that_nothing_changes_is_a_soft_lock_with_a_transcript(self):
        done, transcripts = run_monkey("stuck")
        locks, crashes = counts(done.stdout)
        self.assertGreaterEqual(locks, 1, done.stdout)
        self.assertEqual(crashes, 0)
        self.assertEqual(done.returncode, 1)
        self.assertIn("SOFT LOCK seed 4", done.stdout)
        self.assertIn("Canvas/screen0/next", done.stdout)  # what was on screen
        text = read(transcripts[0])
        self.assertIn("#! session ", text)
        self.assertIn("tap Canvas/screen0/next", text)
        self.assertEqual(replay("stuck", transcripts[0]).returncode, 0)

    def test_a_game_answering_in_the_scene_alone_is_no_soft_lock(self):
        # Only a lock's wheel turns under the finger, nothing on the interface changes: the game
        # is answering, so the player keeps trying; the same screen without the wheel is a lock.
        done, transcripts = run_monkey("lock")
        self.assertEqual(counts(done.stdout), (0, 0), done.stdout)
        self.assertEqual(transcripts, [])

    def test_each_kind_of_crash_is_found_and_replays(self):
        for mode, why in (("died", "the game ended"), ("asan", "heap-use-after-free"),
                          ("hang", "no reply after"), ("leak", "LeakSanitizer")):
            with self.subTest(mode=mode):
                done, transcripts = run_monkey(mode, minutes=0.5)
                locks, crashes = counts(done.stdout)
                self.assertGreaterEqual(crashes, 1, done.stdout)
                self.assertEqual(done.returncode, 1)
                self.assertIn("CRASH seed 4", done.stdout)
                self.assertIn(why, done.stdout)
                self.assertTrue(transcripts)
                again = replay(mode, transcripts[0])
                self.assertEqual(again.returncode, 1, again.stdout)

    def test_a_seed_plays_the_same_run_and_another_seed_another(self):
        first = [read(t) for t in run_monkey("stuck", seed=9)[1]]
        second = [read(t) for t in run_monkey("stuck", seed=9)[1]]
        other = [read(t) for t in run_monkey("stuck", seed=10)[1]]
        self.assertTrue(first)
        strip = lambda texts: [re.sub(r"#.*replay.*\n", "", t) for t in texts]
        self.assertEqual(strip(first), strip(second))
        self.assertNotEqual(strip(first), [t.replace("seed 10", "seed 9") for t in strip(other)])


if __name__ == "__main__":
    unittest.main()
