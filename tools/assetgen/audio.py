"""Sound clips of the game, synthesised: mono 16-bit PCM at 22050 Hz.

Each clip is a small recipe built from oscillators, filtered noise and
envelopes. Loops are rendered circularly (events and filter states wrap round
the end of the buffer), so they repeat without a click.
"""
import io
import math
import random
import struct
import wave
import zlib

SR = 22050
TAU = 2 * math.pi


def ns(sec):
    return int(round(sec * SR))


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()) ^ 0x5EED)


# ---- building blocks -------------------------------------------------------

def silence(sec):
    return [0.0] * ns(sec)


def tone(freq, sec, wave_="sine", amp=1.0, vib=0.0, vib_rate=5.0, phase=0.0):
    """An oscillator; freq may be a number or a function of time in seconds."""
    n = ns(sec)
    out = [0.0] * n
    ph = phase
    fconst = not callable(freq)
    for i in range(n):
        t = i / SR
        f = freq if fconst else freq(t)
        if vib:
            f *= 1 + vib * math.sin(TAU * vib_rate * t)
        ph += f / SR
        p = ph - math.floor(ph)
        if wave_ == "sine":
            v = math.sin(TAU * p)
        elif wave_ == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif wave_ == "saw":
            v = 2 * p - 1
        else:  # triangle
            v = 4 * abs(p - 0.5) - 1
        out[i] = v * amp
    return out


def noise(sec, rng, amp=1.0):
    return [rng.uniform(-amp, amp) for _ in range(ns(sec))]


def lowpass(x, cutoff, passes=1):
    for _ in range(passes):
        a = 1 - math.exp(-TAU * cutoff / SR)
        y, s = [0.0] * len(x), 0.0
        for i, v in enumerate(x):
            s += a * (v - s)
            y[i] = s
        x = y
    return x


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, lo, hi):
    return lowpass(highpass(x, lo), hi)


def resonator(x, freq, q=30.0):
    """A two-pole resonant filter: rings at freq, good for metal and wood."""
    r = math.exp(-math.pi * freq / (q * SR))
    c1, c2 = 2 * r * math.cos(TAU * freq / SR), -r * r
    g = (1 - r)
    y, y1, y2 = [0.0] * len(x), 0.0, 0.0
    for i, v in enumerate(x):
        y0 = g * v + c1 * y1 + c2 * y2
        y[i] = y0
        y2, y1 = y1, y0
    return y


def env(x, attack=0.005, decay=None, release=0.01, hold=None):
    """Linear attack; then exponential decay with time constant `decay`, or a
    flat hold; a short linear release at the end so nothing clicks."""
    n = len(x)
    na, nr = max(ns(attack), 1), max(ns(release), 1)
    out = [0.0] * n
    for i in range(n):
        g = min(i / na, 1.0)
        if decay is not None and i > na:
            g *= math.exp(-(i - na) / SR / decay)
        if i > n - nr:
            g *= (n - i) / nr
        out[i] = x[i] * g
    return out


def gain(x, k):
    return [v * k for v in x]


def mix_into(dst, src, at_sec=0.0, k=1.0, wrap=False):
    off = ns(at_sec)
    n = len(dst)
    for i, v in enumerate(src):
        j = off + i
        if wrap:
            j %= n
        elif j >= n:
            break
        dst[j] += v * k
    return dst


def concat(*parts):
    out = []
    for p in parts:
        out += p
    return out


def circular(fn, x):
    """Run a filter over the loop twice and keep the second pass, so the filter
    state at the loop start equals its state at the end."""
    n = len(x)
    return fn(x + x)[n:]


def periodic_freq(f_of_phase, sec):
    """A frequency curve given over the loop phase 0..1, scaled so a whole
    number of cycles fits the loop (a seamless tonal loop)."""
    n = ns(sec)
    total = sum(f_of_phase(i / n) for i in range(n)) / SR
    k = max(round(total), 1) / total
    return lambda t: f_of_phase((t / sec) % 1.0) * k


# ---- finishing -------------------------------------------------------------

def normalize(x, peak=0.85):
    m = max((abs(v) for v in x), default=0.0)
    return [v * peak / m for v in x] if m > 0 else x


def to_wav(x):
    buf = io.BytesIO()
    w = wave.open(buf, "wb")
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(SR)
    frames = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    w.writeframes(bytes(frames))
    w.close()
    return buf.getvalue()


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(len(x), 1))


def level(x, target=0.2, max_drive=4.0):
    """Evens out loudness between clips: a loud clip is turned down to the
    target RMS (peak 1 full scale); a quiet, spiky one (coins, bells) is
    pushed up through a soft saturator, at most by max_drive."""
    x = normalize(x, 1.0)
    r = rms(x)
    if r > target:
        return gain(x, target / r)
    lo, hi = 1.0, max_drive
    for _ in range(20):
        k = (lo + hi) / 2
        if rms([math.tanh(k * v) for v in x]) / math.tanh(k) < target:
            lo = k
        else:
            hi = k
    return [math.tanh(lo * v) / math.tanh(lo) for v in x]


def oneshot(x, peak=0.85):
    """Short fades at both ends, evened loudness, then scaled to the peak."""
    return gain(level(env(x, attack=0.002, release=0.02)), peak)


# ---- recipes ---------------------------------------------------------------

def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def pluck(freq, sec, bright=0.4, decay=0.25):
    x = tone(freq, sec)
    h = tone(freq * 2, sec, amp=bright)
    h3 = tone(freq * 3, sec, amp=bright * 0.4)
    return env([a + b + c for a, b, c in zip(x, h, h3)], attack=0.003, decay=decay, release=0.02)


def blip(freq, sec=0.07, wave_="square"):
    return env(lowpass(tone(freq, sec, wave_), 6000), attack=0.002, decay=sec / 2, release=0.01)


def click(rng, sec=0.03, freq=2500, q=8):
    return env(resonator(noise(sec, rng), freq, q), attack=0.0005, decay=sec / 4, release=0.005)


def metal_hit(rng, base, sec, partials=(1.0, 2.32, 3.71, 5.13), decay=0.15):
    out = [0.0] * ns(sec)
    exc = env(noise(0.01, rng), attack=0.0005, release=0.002)
    for k, p in enumerate(partials):
        mix_into(out, resonator(exc + [0.0] * (ns(sec) - len(exc)), base * p, 200 + 80 * k), 0, 1.0 / (k + 1))
    return env(out, attack=0.0005, decay=decay, release=0.02)


def thump(f0, f1, sec, decay=0.08):
    return env(tone(lambda t: f1 + (f0 - f1) * math.exp(-t / 0.04), sec), attack=0.002, decay=decay, release=0.01)


def voice(rng, base, formants, sec, syllables):
    """Gibberish speech: a buzzing glottal pulse through formant resonators,
    chopped into syllables with their own pitch and vowel."""
    out = [0.0] * ns(sec)
    t = 0.02
    vowels = formants
    for _ in range(syllables):
        dur = rng.uniform(0.09, 0.16)
        f = base * rng.uniform(0.85, 1.25)
        src = tone(lambda u, f=f: f * (1 - 0.15 * u / dur), dur, "saw")
        f1, f2 = vowels[rng.randrange(len(vowels))]
        s = [a * 1.0 + b * 0.6 for a, b in zip(resonator(src, f1, 6), resonator(src, f2, 9))]
        mix_into(out, env(s, attack=0.015, release=0.03), t)
        t += dur + rng.uniform(0.01, 0.05)
        if t > sec - 0.18:
            break
    return lowpass(out, 4000)


def engine_hum(rng, sec, f_curve, growl=0.5):
    """A car engine: a low pulse wave at the firing rate plus rumble noise."""
    a = tone(f_curve, sec, "saw")
    b = tone(lambda t: f_curve(t) * 2, sec, "square", amp=0.3)
    rum = lowpass(noise(sec, rng), 300, 2)
    x = [p + q + growl * 4 * r for p, q, r in zip(a, b, rum)]
    return lowpass(x, 900, 2)


# Background music: a bright four-chord loop with bass, pad and arpeggio.
def music_bg(rng):
    bpm = 120.0
    beat = 60 / bpm
    bars = 8
    sec = bars * 4 * beat  # 16 s
    n = ns(sec)
    out = [0.0] * n
    # C, Am, F, G in semitones from A4
    chords = [[-9, -5, -2], [-12, -9, -5], [-16, -12, -9], [-14, -10, -7]]
    for bar in range(bars):
        ch = chords[bar % 4]
        t0 = bar * 4 * beat
        # pad: soft triangles with slow swell
        for s in ch:
            pad = env(tone(note_hz(s), 4 * beat + 0.3, "tri", amp=0.12), attack=0.3, release=0.4)
            mix_into(out, lowpass(pad, 1500), t0, wrap=True)
        # bass: root an octave and a half down, on beats 1 and 3 plus an offbeat push
        root = note_hz(ch[0] - 12)
        for b, ln in ((0, 1.4), (2, 0.9), (3.5, 0.45)):
            bass = env(tone(root, ln * beat, "sine", amp=0.5), attack=0.01, decay=0.5, release=0.05)
            mix_into(out, bass, t0 + b * beat, wrap=True)
        # arpeggio: eighth notes up and down the chord, an octave up
        pattern = [0, 1, 2, 1, 0, 1, 2, 3] if bar % 2 == 0 else [2, 1, 0, 1, 2, 3, 2, 1]
        for k, idx in enumerate(pattern):
            semi = ch[idx % 3] + 12 + (12 if idx == 3 else 0)
            mix_into(out, gain(pluck(note_hz(semi), 0.45, 0.3, 0.12), 0.18), t0 + k * beat / 2, wrap=True)
        # light hat on the offbeats
        for k in range(4):
            hat = env(highpass(noise(0.05, rng), 6000), attack=0.001, decay=0.012, release=0.005)
            mix_into(out, gain(hat, 0.12), t0 + (k + 0.5) * beat, wrap=True)
        # soft kick on every beat
        for k in range(4):
            mix_into(out, gain(thump(120, 50, 0.2, 0.06), 0.35), t0 + k * beat, wrap=True)
    return normalize(out, 0.7)


def sfx_button(rng):
    x = tone(lambda t: 1700 - 3000 * t, 0.1, "sine")
    c = click(rng, 0.02, 4000, 5)
    y = env(x, attack=0.001, decay=0.012, release=0.01)
    return oneshot(mix_into(y, c, 0, 0.6), 0.7)


def sfx_handcuffs(rng):
    out = silence(0.7)
    for k in range(6):  # ratchet teeth
        mix_into(out, metal_hit(rng, 2600 + 90 * k, 0.08, decay=0.02), 0.03 + k * 0.055, 0.6)
    mix_into(out, metal_hit(rng, 1500, 0.35, decay=0.09), 0.4, 1.0)
    mix_into(out, click(rng, 0.04, 900, 4), 0.4, 0.8)
    return oneshot(out)


def sfx_victory(rng):
    out = silence(1.5)
    seq = [(-9, 0.0), (-5, 0.12), (-2, 0.24), (3, 0.36)]
    for s, t in seq:
        mix_into(out, gain(env(lowpass(tone(note_hz(s + 12), 0.3, "square"), 3500), attack=0.005, decay=0.12), 0.4), t)
    for s in (-9, -5, -2, 3):  # the held chord
        x = env(lowpass(tone(note_hz(s + 12), 1.0, "square", vib=0.004), 3000), attack=0.01, decay=0.5, release=0.2)
        mix_into(out, gain(x, 0.25), 0.48)
    return oneshot(out)


def sfx_failed(rng):
    out = silence(1.5)
    for k, s in enumerate((-2, -3, -4)):
        x = env(lowpass(tone(note_hz(s - 12), 0.3, "saw"), 1200), attack=0.02, release=0.06)
        mix_into(out, x, k * 0.3)
    last = env(lowpass(tone(note_hz(-5 - 12), 0.6, "saw", vib=0.025, vib_rate=6), 1000), attack=0.02, decay=0.4, release=0.1)
    mix_into(out, last, 0.9)
    return oneshot(out)


def sfx_cut(rng):
    out = silence(0.25)
    for t in (0.0, 0.07):
        snip = env(bandpass(noise(0.06, rng), 2500, 8000), attack=0.001, decay=0.015)
        mix_into(out, snip, t)
    mix_into(out, metal_hit(rng, 3200, 0.15, decay=0.03), 0.07, 0.5)
    return oneshot(out)


def sfx_boom(rng):
    sec = 1.5
    rumble = env(lowpass(noise(sec, rng), 400, 2), attack=0.003, decay=0.45, release=0.1)
    crack = env(lowpass(noise(0.15, rng), 3000), attack=0.001, decay=0.04)
    drop = env(tone(lambda t: 30 + 60 * math.exp(-t / 0.2), sec), attack=0.002, decay=0.35, release=0.1)
    out = [a * 3 + b * 0.6 for a, b in zip(rumble, drop)]
    return oneshot(mix_into(out, crack, 0, 0.8), 0.95)


def sfx_drive(rng):
    sec = 1.5
    x = engine_hum(rng, sec, lambda t: 38 + 40 * min(t / 0.8, 1.0) - 25 * max(t - 0.9, 0))
    return oneshot(env(x, attack=0.15, release=0.4))


def sfx_cargoaway(rng):
    sec = 1.5
    x = engine_hum(rng, sec, lambda t: 45 + 70 * t)
    fade = [v * max(0.0, 1 - t / len(x)) ** 1.5 for t, v in enumerate(x)]
    return oneshot(env(fade, attack=0.05, release=0.1))


def sfx_brake(rng):
    sec = 0.8
    sq = tone(lambda t: 2300 + 200 * math.sin(TAU * 13 * t) - 400 * t, sec, "tri")
    hiss = bandpass(noise(sec, rng), 1500, 5000)
    x = [a * 0.6 + b * 0.8 for a, b in zip(sq, hiss)]
    return oneshot(env(x, attack=0.03, decay=0.35, release=0.1), 0.7)


def loop_heart(rng):
    sec = 1.0
    out = silence(sec)
    for t, k in ((0.0, 1.0), (0.24, 0.7)):
        mix_into(out, gain(thump(160, 60, 0.25, 0.06), k), t, wrap=True)
    # saturation lends the low beat overtones a small speaker can still play
    out = [math.tanh(3 * v) for v in normalize(out, 1.0)]
    return normalize(circular(lambda v: lowpass(v, 900), out), 0.9)


def sfx_open(rng):
    sec = 0.7
    latch = click(rng, 0.05, 700, 5)
    creak = tone(lambda t: 280 + 120 * t + 40 * math.sin(TAU * 23 * t), sec - 0.1, "saw")
    creak = env(bandpass(creak, 400, 2500), attack=0.08, release=0.15)
    out = silence(sec)
    mix_into(out, latch, 0)
    mix_into(out, gain(creak, 0.35), 0.08)
    mix_into(out, lowpass(click(rng, 0.06, 300, 3), 800), 0.6, 0.5)
    return oneshot(out)


def gunshot(rng, sec, body_hz, tail, crack_hz=5000):
    crack = env(lowpass(noise(sec, rng), crack_hz), attack=0.0005, decay=0.03, release=0.02)
    body = env(lowpass(noise(sec, rng), 700, 2), attack=0.001, decay=tail, release=0.02)
    kick = thump(body_hz * 2, body_hz, sec, 0.05)
    return [a + 2.5 * b + 0.8 * c for a, b, c in zip(crack, body, kick)]


def loop_subgun(rng):
    sec = 1.08
    out = silence(sec)
    for k in range(12):
        mix_into(out, gain(gunshot(rng, 0.2, 90, 0.04), 0.8 + 0.2 * rng.random()), k * 0.09, wrap=True)
    return normalize(out, 0.85)


def sfx_shoot(rng):
    return oneshot(gunshot(rng, 0.5, 80, 0.09), 0.9)


def sfx_shoot_hit(rng):
    out = silence(0.45)
    mix_into(out, env(highpass(noise(0.05, rng), 2000), attack=0.0005, decay=0.01), 0)
    mix_into(out, metal_hit(rng, 1100, 0.45, decay=0.12), 0.003, 1.2)
    mix_into(out, thump(200, 80, 0.15, 0.03), 0, 0.6)
    return oneshot(out)


def sfx_rifle(rng):
    x = gunshot(rng, 1.2, 60, 0.3, 7000)
    echo = silence(1.2)
    mix_into(echo, lowpass(x, 1200), 0.18, 0.3)
    return oneshot([a + b for a, b in zip(x, echo)], 0.95)


def sfx_bolt(rng, step):
    if step == 1:  # bolt lifted and drawn back
        out = silence(0.3)
        mix_into(out, metal_hit(rng, 1800, 0.08, decay=0.015), 0)
        mix_into(out, env(bandpass(noise(0.12, rng), 800, 3000), attack=0.01, release=0.03), 0.05, 0.3)
        mix_into(out, metal_hit(rng, 2400, 0.1, decay=0.02), 0.17)
    elif step == 2:  # bolt pushed forward, the round chambered
        out = silence(0.3)
        mix_into(out, env(bandpass(noise(0.14, rng), 600, 2500), attack=0.01, release=0.03), 0, 0.35)
        mix_into(out, metal_hit(rng, 1300, 0.12, decay=0.025), 0.14)
        mix_into(out, click(rng, 0.04, 500, 4), 0.14, 0.6)
    else:  # handle turned down: the heavy lock
        out = silence(0.35)
        mix_into(out, metal_hit(rng, 900, 0.2, decay=0.04), 0)
        mix_into(out, click(rng, 0.06, 300, 3), 0, 0.9)
    return oneshot(out)


def sfx_ricochet(rng):
    sec = 0.6
    hit = env(highpass(noise(0.04, rng), 1500), attack=0.0005, decay=0.008)
    whine = env(tone(lambda t: 800 + 2400 * math.exp(-t / 0.18), sec, "sine", vib=0.01, vib_rate=30), attack=0.01, decay=0.22, release=0.05)
    return oneshot(mix_into(gain(whine, 0.7), hit, 0))


def sfx_talk(rng, base, formants):
    return oneshot(voice(rng, base, formants, 1.0, 6), 0.8)


def sfx_money(rng):
    out = silence(0.8)
    mix_into(out, click(rng, 0.05, 1200, 4), 0)  # the drawer
    for k, (f, t) in enumerate(((1568, 0.05), (2093, 0.14))):  # ka-ching
        mix_into(out, metal_hit(rng, f, 0.65, partials=(1.0, 2.0, 3.01, 4.2), decay=0.2), t, 0.8)
    for k in range(5):  # coins falling in
        mix_into(out, metal_hit(rng, rng.uniform(3000, 4200), 0.1, decay=0.02), 0.25 + 0.06 * k + rng.uniform(0, 0.03), 0.3)
    return oneshot(out)


def sfx_coin(rng, k):
    # five variants so a stream of payments sparkles instead of repeating
    bases = [(0, 5, 12), (2, 7, 14), (4, 9, 16), (5, 12, 17), (7, 14, 19)]
    out = silence(0.3)
    for j, s in enumerate(bases[k]):
        mix_into(out, gain(blip(note_hz(s + 15), 0.09, "square"), 0.5), j * 0.045)
    return oneshot(out, 0.75)


def loop_siren(rng):
    sec = 2.0
    # two tones with a quick glide between them: high half, low half
    def f(p):
        a, b = 960.0, 720.0
        if p < 0.45:
            return a
        if p < 0.5:
            return a + (b - a) * (p - 0.45) / 0.05
        if p < 0.95:
            return b
        return b + (a - b) * (p - 0.95) / 0.05
    fc = periodic_freq(f, sec)
    x = tone(fc, sec, "square")
    x2 = tone(lambda t: fc(t) * 2, sec, "tri", amp=0.3)
    y = circular(lambda v: lowpass(v, 2500, 2), [a + b for a, b in zip(x, x2)])
    return normalize(y, 0.5)  # a square wave is loud for its peak


def sfx_right(rng):
    out = silence(0.45)
    for s, t in ((7, 0.0), (14, 0.11)):
        x = tone(note_hz(s + 12), 0.3)
        h = tone(note_hz(s + 24), 0.3, amp=0.3)
        mix_into(out, env([a + b for a, b in zip(x, h)], attack=0.004, decay=0.12, release=0.03), t)
    return oneshot(out, 0.8)


def sfx_wrong(rng):
    out = silence(0.5)
    for t in (0.0, 0.22):
        x = lowpass(tone(110, 0.2, "square", vib=0.02, vib_rate=30), 900)
        mix_into(out, env(x, attack=0.005, release=0.03), t)
    return oneshot(out, 0.8)


def sfx_clockin(rng):
    out = silence(0.8)
    mix_into(out, lowpass(click(rng, 0.08, 400, 3), 1500), 0, 1.0)  # the stamp coming down
    mix_into(out, metal_hit(rng, 1320, 0.6, partials=(1.0, 2.76, 5.4), decay=0.18), 0.06, 0.7)
    return oneshot(out)


def sfx_bar(rng):
    sec = 1.0
    sweep = tone(lambda t: 400 * 2 ** (2 * t), sec, "tri")
    sh = tone(lambda t: 1200 * 2 ** (2 * t), sec, "sine", amp=0.3, vib=0.02, vib_rate=18)
    x = env([a + b for a, b in zip(sweep, sh)], attack=0.1, release=0.15)
    mix_into(x, blip(note_hz(27), 0.15, "sine"), 0.82, 0.6)
    return oneshot(x, 0.7)


def sfx_carcut(rng):
    sec = 0.5
    n = noise(sec, rng)
    # a whoosh whose colour rises through the swipe, plus a steel scrape
    w1 = bandpass(n, 800, 2500)
    w2 = bandpass(n, 2500, 7000)
    x = [a * (1 - i / len(n)) + b * (i / len(n)) for i, (a, b) in enumerate(zip(w1, w2))]
    x = env(x, attack=0.08, release=0.2)
    scrape = env(resonator(noise(0.3, rng), 3600, 40), attack=0.02, decay=0.08)
    return oneshot(mix_into(x, scrape, 0.12, 0.5))


def loop_water(rng):
    sec = 2.0
    x = noise(sec, rng)
    x = circular(lambda v: bandpass(v, 900, 6000), x)
    n = len(x)
    flutter = [1 + 0.25 * math.sin(TAU * 7 * i / n) + 0.15 * math.sin(TAU * 19 * i / n) for i in range(n)]
    return normalize([a * b for a, b in zip(x, flutter)], 0.6)


def sfx_cheer(rng):
    sec = 1.5
    crowd = silence(sec)
    for k in range(14):
        base = rng.uniform(160, 380)
        v = voice(rng, base, [(700, 1200), (800, 1600), (500, 1800)], rng.uniform(0.6, 1.2), 3)
        mix_into(crowd, v, rng.uniform(0, 0.25), 0.5)
    roar = env(bandpass(noise(sec, rng), 500, 3000), attack=0.1, decay=0.6)
    out = [a + b * 0.8 for a, b in zip(crowd, roar)]
    for k in range(10):  # claps
        mix_into(out, env(bandpass(noise(0.03, rng), 1000, 5000), attack=0.0005, decay=0.006), 0.1 + k * 0.12 + rng.uniform(0, 0.05), 0.6)
    return oneshot(env(out, attack=0.05, release=0.3))


def sfx_car_crash(rng):
    sec = 1.5
    out = env(lowpass(noise(sec, rng), 1200), attack=0.001, decay=0.25, release=0.1)
    out = gain(out, 1.5)
    mix_into(out, thump(120, 40, 0.5, 0.1), 0, 1.5)
    for k in range(6):
        mix_into(out, metal_hit(rng, rng.uniform(300, 900), 0.8, decay=0.2), rng.uniform(0, 0.3), 0.5)
    mix_into(out, sfx_glass(rng), 0.1, 0.4)
    return oneshot(out, 0.95)


def sfx_bell(rng):
    return oneshot(metal_hit(rng, 880, 1.3, partials=(1.0, 2.0, 2.76, 5.4, 8.9), decay=0.45), 0.8)


def loop_metal(rng):
    sec = 1.5
    x = noise(sec, rng)
    n = len(x)
    parts = [circular(lambda v, f=f: resonator(v, f, 60), x) for f in (640, 1490, 2380, 3170)]
    grind = [sum(p[i] for p in parts) for i in range(n)]
    rough = circular(lambda v: bandpass(v, 300, 2000), x)
    wob = [1 + 0.4 * math.sin(TAU * 9 * i / n) * math.sin(TAU * 2 * i / n) for i in range(n)]
    return normalize([(a + 0.4 * b) * w for a, b, w in zip(grind, rough, wob)], 0.7)


def sfx_hydraulic(rng):
    sec = 0.9
    hiss = bandpass(noise(sec, rng), 2000, 8000)
    hiss = [v * math.sin(math.pi * i / len(hiss)) ** 0.7 for i, v in enumerate(hiss)]
    whine = tone(lambda t: 180 + 120 * t, sec, "saw", amp=0.4)
    out = [a + b for a, b in zip(hiss, lowpass(whine, 800))]
    return oneshot(env(out, attack=0.05, release=0.15))


def sfx_glass(rng):
    sec = 0.8
    out = env(highpass(noise(sec, rng), 3000), attack=0.0005, decay=0.05)
    for k in range(18):
        f = rng.uniform(2500, 7500)
        ping = env(tone(f, 0.2, amp=0.4), attack=0.001, decay=rng.uniform(0.02, 0.06))
        mix_into(out, ping, rng.uniform(0, 0.45) ** 1.5)
    return oneshot(out)


def saw_motor(rng, sec, f_curve):
    a = tone(f_curve, sec, "saw")
    b = tone(lambda t: f_curve(t) * 3.02, sec, "square", amp=0.25)
    grit = bandpass(noise(sec, rng), 2000, 6000)
    return [p + q + 0.3 * g for p, q, g in zip(a, b, grit)]


def sfx_saw1(rng):
    sec = 0.8
    x = saw_motor(rng, sec, lambda t: 120 + 300 * min(t / 0.7, 1.0))
    return oneshot(env(lowpass(x, 4000), attack=0.05, release=0.05), 0.8)


def loop_saw2(rng):
    sec = 1.5
    fc = periodic_freq(lambda p: 420 + 12 * math.sin(TAU * 3 * p), sec)
    a = tone(fc, sec, "saw")
    b = tone(lambda t: fc(t) * 3, sec, "square", amp=0.25)
    grit = circular(lambda v: bandpass(v, 2000, 6000), noise(sec, rng))
    x = [p + q + 0.3 * g for p, q, g in zip(a, b, grit)]
    return normalize(circular(lambda v: lowpass(v, 4000), x), 0.8)


def sfx_saw3(rng):
    sec = 0.8
    x = saw_motor(rng, sec, lambda t: 80 + 340 * math.exp(-t / 0.25))
    return oneshot(env(lowpass(x, 4000), attack=0.005, decay=0.35, release=0.1), 0.8)


def sfx_body_fall(rng):
    sec = 0.45
    out = gain(thump(110, 40, sec, 0.09), 1.2)
    mix_into(out, env(lowpass(noise(0.2, rng), 500, 2), attack=0.002, decay=0.05), 0, 2.0)
    mix_into(out, env(bandpass(noise(0.1, rng), 300, 2000), attack=0.01, decay=0.03), 0.06, 0.4)  # cloth
    return oneshot(out, 0.9)


def sfx_judge(rng):
    out = silence(0.7)
    for t in (0.0, 0.28):
        knock = resonator(env(noise(0.01, rng), attack=0.0003, release=0.002) + [0.0] * ns(0.2), 420, 12)
        mix_into(out, env(knock, attack=0.0005, decay=0.05), t)
        mix_into(out, thump(180, 110, 0.15, 0.03), t, 0.4)
    return oneshot(out, 0.9)


def loop_engine(rng):
    sec = 2.0
    fc = periodic_freq(lambda p: 34 + 1.5 * math.sin(TAU * 2 * p), sec)
    a = tone(fc, sec, "saw")
    b = tone(lambda t: fc(t) * 2, sec, "square", amp=0.3)
    rum = circular(lambda v: lowpass(v, 300, 2), noise(sec, rng))
    x = [p + q + 2 * r for p, q, r in zip(a, b, rum)]
    return normalize(circular(lambda v: lowpass(v, 700, 2), x), 0.8)


MALE_VOWELS = [(730, 1090), (530, 1840), (270, 2290), (570, 840), (300, 870)]
FEMALE_VOWELS = [(850, 1220), (610, 2330), (310, 2790), (590, 920), (370, 950)]

# Every clip the sound table names, with its recipe; `True` marks a loop.
CLIPS = {
    "bg": (music_bg, True),
    "button": (sfx_button, False),
    "handcuffs": (sfx_handcuffs, False),
    "Victory": (sfx_victory, False),
    "Failed": (sfx_failed, False),
    "cut": (sfx_cut, False),
    "boom": (sfx_boom, False),
    "Drive": (sfx_drive, False),
    "Brake": (sfx_brake, False),
    "Heart": (loop_heart, True),
    "open": (sfx_open, False),
    "SubGun": (loop_subgun, True),
    "Shoot": (sfx_shoot, False),
    "ManTalk": (lambda r: sfx_talk(r, 120, MALE_VOWELS), False),
    "WomenTalk": (lambda r: sfx_talk(r, 230, FEMALE_VOWELS), False),
    "Money": (sfx_money, False),
    "policeCar": (loop_siren, True),
    "Right": (sfx_right, False),
    "Wrong": (sfx_wrong, False),
    "ClockIn": (sfx_clockin, False),
    "cargoaway": (sfx_cargoaway, False),
    "BAR": (sfx_bar, False),
    "carcut": (sfx_carcut, False),
    "water": (loop_water, True),
    "cheer": (sfx_cheer, False),
    "98k_change_1": (lambda r: sfx_bolt(r, 1), False),
    "98k_change_2": (lambda r: sfx_bolt(r, 2), False),
    "98k_change_3": (lambda r: sfx_bolt(r, 3), False),
    "98k_Shot": (sfx_rifle, False),
    "ricochet": (sfx_ricochet, False),
    "CarCrash": (sfx_car_crash, False),
    "ShootHit": (sfx_shoot_hit, False),
    "Bell": (sfx_bell, False),
    "Metal": (loop_metal, True),
    "Hydraulic": (sfx_hydraulic, False),
    "Glass": (sfx_glass, False),
    "Saw1": (sfx_saw1, False),
    "Saw2": (loop_saw2, True),
    "Saw3": (sfx_saw3, False),
    "Body_Fall": (sfx_body_fall, False),
    "Judge": (sfx_judge, False),
    "Engine_Loop": (loop_engine, True),
}
for _k in range(5):
    CLIPS["money%d" % (_k + 1)] = ((lambda k: lambda r: sfx_coin(r, k))(_k), False)


def render(name):
    fn, _ = CLIPS[name]
    return fn(rng_for(name))


def paths():
    return ["Audio/%s.wav" % name for name in CLIPS]


def make(path):
    return to_wav(render(path[len("Audio/"):-len(".wav")]))
