"""Checks of the generator's own promises: valid PNGs, click-free clips and
loops, clip lengths, and portraits that differ from their neighbours.

    python3 -m unittest discover -s tools/assetgen
"""
import os
import struct
import sys
import unittest
import wave
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audio  # noqa: E402
import faces  # noqa: E402
from raster import Canvas, circle, encode_png, decode_png_pixels  # noqa: E402
from generate import ASSETS  # noqa: E402


def samples(path):
    w = wave.open(path)
    params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
    raw = w.readframes(w.getnframes())
    return params, struct.unpack("<%dh" % (len(raw) // 2), raw)


class PngTest(unittest.TestCase):
    def test_round_trip_keeps_pixels_and_alpha(self):
        c = Canvas(4, 3)
        c.fill(circle(1.5, 1.5, 1.2), (1.0, 0.0, 0.0))
        rgba = c.rgba_bytes()
        data = encode_png(4, 3, rgba)
        ihdr, raw = decode_png_pixels(data)  # also verifies every chunk CRC
        self.assertEqual(struct.unpack(">IIBBBBB", ihdr), (4, 3, 8, 6, 0, 0, 0))
        rows = [raw[y * 17 + 1:(y + 1) * 17] for y in range(3)]
        self.assertEqual(b"".join(rows), bytes(rgba))
        self.assertEqual(rgba[(1 * 4 + 1) * 4 + 3], 255)  # the disc centre: opaque
        self.assertEqual(rgba[(2 * 4 + 3) * 4 + 3], 0)  # far corner: transparent

    def test_corrupt_chunk_is_refused(self):
        data = bytearray(encode_png(2, 2, bytes(16)))
        data[40] ^= 0xFF
        with self.assertRaises(Exception):
            decode_png_pixels(bytes(data))


class AudioTest(unittest.TestCase):
    def test_clips_are_mono_16bit_22050_and_within_length(self):
        for name, (_, is_loop) in audio.CLIPS.items():
            params, s = samples(os.path.join(ASSETS, "Audio", name + ".wav"))
            self.assertEqual(params, (1, 2, 22050), name)
            sec = len(s) / 22050
            limit = 16.0 if name == "bg" else (4.0 if is_loop else 1.5)
            self.assertTrue(0.09 <= sec <= limit + 1e-6, "%s lasts %.2f s" % (name, sec))
            rms = (sum(v * v for v in s) / len(s)) ** 0.5
            self.assertGreater(rms, 2000, name + " is nearly silent")

    def test_one_shots_start_and_end_silent(self):
        for name, (_, is_loop) in audio.CLIPS.items():
            if is_loop:
                continue
            _, s = samples(os.path.join(ASSETS, "Audio", name + ".wav"))
            self.assertLess(abs(s[0]), 200, name + " clicks at the start")
            self.assertLess(abs(s[-1]), 200, name + " clicks at the end")

    def test_loops_wrap_without_a_jump(self):
        # the step from the last sample back to the first must look like any
        # other step of the clip, or the loop ticks once per turn
        for name, (_, is_loop) in audio.CLIPS.items():
            if not is_loop:
                continue
            _, s = samples(os.path.join(ASSETS, "Audio", name + ".wav"))
            steps = sorted(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
            typical = steps[int(len(steps) * 0.999)]
            self.assertLessEqual(abs(s[0] - s[-1]), max(typical, 300), name)


class FaceTest(unittest.TestCase):
    def test_neighbouring_photos_differ_in_every_main_trait(self):
        for sex in ("Girl", "Boy"):
            for hid in list(faces.HEAD_IDS)[:-1]:
                a, b = faces.traits(sex, hid), faces.traits(sex, hid + 1)
                for key in ("skin", "hair", "style", "backdrop"):
                    self.assertNotEqual(a[key], b[key], "%s %d/%d share %s" % (sex, hid, hid + 1, key))

    def test_no_two_photos_of_a_sex_look_the_same(self):
        for sex in ("Girl", "Boy"):
            seen = {}
            for hid in faces.HEAD_IDS:
                t = faces.traits(sex, hid)
                key = (t["skin"], t["hair"], t["style"])
                self.assertNotIn(key, seen, "%s %d looks like %s" % (sex, hid, seen.get(key)))
                seen[key] = hid


if __name__ == "__main__":
    unittest.main()
