"""The interface kit ("UIKit/<name>"): nine-sliced panels and bubbles, the bold outlined
icons of buttons and marks, the ID cards in their looks and the forged one, the plate and
photo boxes, stamps, the wanted poster, the punch clock and its time card.

Panels, bubbles, the stage dot, waves and the glow are drawn white (greys for their shading)
so that the interface tints them; everything else carries its own colours. A sliced picture
keeps a quarter of its short side unstretched at each edge, so its corners and its darker
bottom edge stay inside that quarter."""
import math
from raster import (Canvas, hexc, shade, mix, circle, ellipse, rect, line, polygon, arc, ring,
                    union, subtract, intersect, rotate, translate)
from icons import Pen, INK

WHITE = (1.0, 1.0, 1.0)
NAVY, BLUE, YELLOW = hexc("1f3a68"), hexc("2f6fd0"), hexc("ffcc33")
GREEN, RED, CREAM = hexc("38b24a"), hexc("e04040"), hexc("f3ead6")
STEEL, DARK = hexc("9aa4b0"), hexc("3a3f47")


def grey(v):
    return (v, v, v)


# ---- sliced pieces (96x96: 24 px corners) -----------------------------------------------------

def panel(c):
    """A button or panel: rounded, with a darker bottom edge of 9 px and a faint top light."""
    c.fill(rect(0, 0, 96, 96, 22), grey(0.66))
    c.fill(rect(0, 0, 96, 87, 22), WHITE)
    c.fill(rect(10, 5, 86, 16, 6), grey(1.0))


def panel_flat(c):
    c.fill(rect(0, 0, 96, 96, 22), WHITE)


def bubble(c):
    """A speech bubble; its tail sits in the bottom-left corner, which is never stretched."""
    body = rect(3, 3, 93, 78, 20)
    tail = polygon([(6, 64), (23, 74), (4, 93)])
    c.fill(union(body, tail), WHITE, outline=INK, ow=3)


# ---- icons (256x256) ----------------------------------------------------------------------------

def icon_cross(p):
    bar = rect(34, 104, 222, 152, 22)
    p(union(rotate(bar, 128, 128, 45), rotate(bar, 128, 128, -45)), RED, ow=7)


def icon_tick(p):
    p(union(line(50, 134, 104, 190, 46), line(104, 190, 208, 68, 46)), GREEN, ow=7)


def icon_coin(p):
    p(circle(128, 128, 100), hexc("e0a81e"), ow=6)
    p.flat(circle(128, 120, 92), YELLOW)
    p.flat(ring(128, 120, 70, 8), hexc("e0a81e"))
    p.flat(polygon(star(128, 120, 46, 20, 5)), hexc("fff2b8"))
    p.flat(arc(128, 120, 80, 200, 250, 10), WHITE, alpha=0.7)


def star(cx, cy, r_out, r_in, n, turn=-90.0):
    pts = []
    for k in range(2 * n):
        a = math.radians(turn + 180.0 * k / n)
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def icon_plate(p):
    p(rect(22, 70, 234, 186, 18), hexc("f7f4e8"), ow=6)
    p.flat(rect(34, 82, 70, 174, 8), BLUE)
    p.flat(circle(52, 108, 8), YELLOW)
    for x in (92, 128, 164, 200):
        p.flat(rect(x - 12, 104, x + 12, 156, 5), INK)


def car_body(p, color):
    """A car from the side, its nose to the right."""
    p(rect(24, 120, 232, 188, 22), color)
    p(polygon([(70, 124), (94, 72), (170, 72), (196, 124)]), color)
    p.flat(polygon([(84, 118), (102, 82), (128, 82), (128, 118)]), hexc("bfe3ff"))
    p.flat(polygon([(138, 118), (138, 82), (162, 82), (180, 118)]), hexc("bfe3ff"))
    for x in (72, 186):
        p(circle(x, 190, 30), hexc("2a2d33"))
        p.flat(circle(x, 190, 12), STEEL)


def icon_hood(p):
    car_body(p, BLUE)
    # The hood stands open over the engine, highlighted.
    p(rotate(rect(176, 104, 246, 120, 6), 184, 118, -38), YELLOW)
    p.flat(rect(200, 124, 222, 140, 4), DARK)


def icon_trunk(p):
    car_body(p, BLUE)
    p(rotate(rect(10, 104, 80, 120, 6), 72, 118, 38), YELLOW)
    p.flat(rect(34, 124, 58, 140, 4), DARK)


def icon_face(p):
    """A neutral head and shoulders (tinted on the forged card)."""
    p(union(rect(46, 180, 210, 250, 40), circle(128, 98, 66)), hexc("eceff3"), ow=6)
    p.flat(circle(104, 96, 9), INK)
    p.flat(circle(152, 96, 9), INK)
    p.flat(arc(128, 116, 28, 30, 150, 8), INK)


def icon_shirt(p):
    body = polygon([(92, 44), (164, 44), (226, 82), (200, 132), (176, 118), (176, 222), (80, 222),
                    (80, 118), (56, 132), (30, 82)])
    p(body, BLUE, ow=6)
    p.flat(polygon([(102, 44), (128, 84), (154, 44)]), hexc("dfe9f7"))
    for y in (110, 146, 182):
        p.flat(circle(128, y, 6), hexc("1f3a68"))
    p.flat(rect(146, 112, 166, 132, 3), YELLOW)


def icon_search(p):
    p(line(158, 158, 220, 220, 36), hexc("6b4d3a"), ow=6)
    p(circle(108, 108, 76), DARK, ow=6)
    p.flat(circle(108, 108, 56), hexc("bfe3ff"))
    p.flat(arc(108, 108, 38, 200, 260, 12), WHITE, alpha=0.9)


def icon_saw(p):
    teeth = polygon(star(128, 128, 110, 84, 14))
    p(teeth, hexc("c9d0d8"), ow=5)
    p.flat(circle(128, 128, 70), hexc("e6eaee"))
    p(circle(128, 128, 26), hexc("e08a20"), ow=5)
    p.flat(circle(128, 128, 9), DARK)


def icon_rank(p):
    shield = polygon([(128, 22), (218, 54), (208, 150), (128, 236), (48, 150), (38, 54)])
    p(shield, NAVY, ow=6)
    p.flat(polygon([(128, 40), (202, 66), (194, 146), (128, 216), (62, 146), (54, 66)]), BLUE)
    p(polygon(star(128, 122, 62, 26, 5)), YELLOW, ow=4)


def icon_radar(p):
    p(rect(96, 178, 160, 232, 10), DARK, ow=5)
    p(circle(128, 112, 92), hexc("1f3a2f"), ow=6)
    p.flat(circle(128, 112, 78), hexc("2c6b3c"))
    p.flat(ring(128, 112, 50, 5), hexc("8be09a"))
    p.flat(polygon([(128, 112), (206, 92), (192, 52)]), hexc("8be09a"), alpha=0.7)
    p.flat(circle(164, 84, 9), YELLOW)


def icon_press(p):
    p(rect(30, 26, 226, 66, 10), STEEL, ow=5)
    p(rect(110, 4, 146, 30, 4), DARK, ow=4)
    p(rect(30, 190, 226, 230, 10), STEEL, ow=5)
    squashed = polygon([(44, 186), (52, 110), (96, 96), (164, 94), (206, 112), (212, 186)])
    p(squashed, RED, ow=5)
    p.flat(polygon([(84, 110), (110, 104), (108, 132), (80, 134)]), hexc("bfe3ff"))
    p.flat(polygon([(126, 102), (160, 102), (176, 130), (124, 132)]), hexc("bfe3ff"))
    for x in (22, 234):
        p(rect(x - 8, 60, x + 8, 196, 4), DARK, ow=3)


def icon_home(p):
    p(rect(166, 40, 194, 104, 4), hexc("8a4b32"), ow=5)
    p(polygon([(128, 26), (236, 118), (20, 118)]), RED, ow=6)
    p(rect(50, 112, 206, 226, 8), hexc("f3ead6"), ow=6)
    p(rect(106, 150, 150, 226, 6), hexc("8a5a3a"), ow=4)
    p(rect(64, 134, 96, 166, 4), hexc("bfe3ff"), ow=4)
    p(rect(160, 134, 192, 166, 4), hexc("bfe3ff"), ow=4)


def icon_hand(p):
    skin = hexc("f2c9a0")
    fingers = [line(x, y, x, 150, 30) for x, y in ((82, 64), (114, 40), (146, 44), (178, 70))]
    thumb = line(58, 168, 30, 122, 32)
    palm = rect(66, 124, 194, 232, 40)
    p(union(palm, thumb, *fingers), skin, ow=6)
    p.flat(line(100, 200, 160, 200, 5), shade(skin, 0.82))


def icon_gear(p):
    teeth = [rotate(rect(112, 14, 144, 242, 8), 128, 128, a) for a in (0, 45, 90, 135)]
    body = subtract(union(circle(128, 128, 86), *teeth), circle(128, 128, 34))
    p(body, hexc("dfe6ee"), ow=6)
    p.flat(ring(128, 128, 58, 6), STEEL)


def icon_gavel(p):
    p(rect(36, 206, 176, 232, 8), hexc("8a5a3a"), ow=5)
    p(line(112, 124, 214, 220, 24), hexc("b07a4a"), ow=5)
    head = rotate(rect(44, 66, 184, 122, 14), 114, 94, -45)
    p(head, hexc("8a5a3a"), ow=6)
    p.flat(rotate(rect(60, 88, 168, 100, 4), 114, 94, -45), hexc("c99a6a"))


def icon_cuffs(p):
    steel = hexc("c9d0d8")
    p(line(106, 128, 150, 128, 14), DARK, ow=3)
    for cx in (74, 182):
        p(ring(cx, 140, 44, 22), steel, ow=5)
        p(rect(cx - 14, 82, cx + 14, 112, 6), steel, ow=4)


def icon_radio(p):
    p(rect(150, 10, 170, 90, 8), DARK, ow=5)
    p(rect(56, 64, 200, 246, 24), NAVY, ow=6)
    p.flat(rect(76, 84, 180, 132, 10), hexc("8be09a"))
    for k in range(4):
        p.flat(rect(80, 150 + 20 * k, 176, 160 + 20 * k, 5), hexc("0f2240"))
    p(circle(180, 48, 14), RED, ow=4)


def icon_picture(draw, size=256, shadow=True):
    c = Canvas(size, size)
    if shadow:
        c.fill(ellipse(128, 238, 84, 10), (0, 0, 0), alpha=0.16)
    draw(Pen(c))
    return c


# ---- small pieces -------------------------------------------------------------------------------

def stage_dot(c):
    c.fill(circle(64, 64, 56), WHITE, outline=INK, ow=5)
    c.fill(circle(64, 70, 40), grey(0.86))
    c.fill(circle(64, 60, 40), WHITE)


def wave(c):
    c.fill(arc(-50, 96, 88, -50, 50, 16), WHITE, outline=INK, ow=4)


def light(c):
    """A burst of rays behind a found item."""
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        c.fill(polygon([(128, 128), (128 + 130 * math.cos(a0), 128 + 130 * math.sin(a0)),
                        (128 + 130 * math.cos(a1), 128 + 130 * math.sin(a1))]), WHITE, alpha=0.45)
    for r, a in ((70, 0.25), (50, 0.35), (30, 0.5)):
        c.fill(circle(128, 128, r), WHITE, alpha=a)


def handle(c):
    c.fill(ellipse(128, 140, 108, 100), (0, 0, 0), alpha=0.2)
    c.fill(circle(128, 124, 104), WHITE, outline=INK, ow=7)
    c.fill(circle(128, 124, 74), YELLOW, outline=shade(YELLOW, 0.7), ow=5)
    c.fill(polygon([(62, 124), (92, 98), (92, 150)]), NAVY)
    c.fill(polygon([(194, 124), (164, 98), (164, 150)]), NAVY)


def banknote(c):
    note = rect(8, 10, 248, 126, 10)
    c.fill(note, hexc("3f9a4f"), outline=INK, ow=5)
    c.fill(rect(20, 22, 236, 114, 6), hexc("5cb86a"))
    c.fill(ring(128, 68, 30, 8), hexc("d9f2c8"))
    c.fill(circle(128, 68, 14), hexc("d9f2c8"))
    for x in (42, 214):
        c.fill(circle(x, 68, 10), hexc("2f7a3c"))


# Block letters drawn as strokes in a 0..1 box (y down).
LETTERS = {
    "W": [((0, 0), (0.22, 1)), ((0.22, 1), (0.5, 0.35)), ((0.5, 0.35), (0.78, 1)), ((0.78, 1), (1, 0))],
    "A": [((0, 1), (0.5, 0)), ((0.5, 0), (1, 1)), ((0.22, 0.62), (0.78, 0.62))],
    "N": [((0, 1), (0, 0)), ((0, 0), (1, 1)), ((1, 1), (1, 0))],
    "T": [((0, 0), (1, 0)), ((0.5, 0), (0.5, 1))],
    "E": [((0, 0), (0, 1)), ((0, 0), (0.9, 0)), ((0, 0.5), (0.75, 0.5)), ((0, 1), (0.9, 1))],
    "D": [((0, 0), (0, 1)), ((0, 0), (0.55, 0)), ((0.55, 0), (1, 0.3)), ((1, 0.3), (1, 0.7)),
          ((1, 0.7), (0.55, 1)), ((0.55, 1), (0, 1))],
    "F": [((0, 0), (0, 1)), ((0, 0), (0.9, 0)), ((0, 0.5), (0.75, 0.5))],
    "K": [((0, 0), (0, 1)), ((0, 0.55), (0.95, 0)), ((0.3, 0.38), (1, 1))],
}


def word(text, x, y, h, w, gap, stroke):
    """The word's strokes as one shape: letters h high and w wide, gap apart."""
    parts = []
    for i, ch in enumerate(text):
        ox = x + i * (w + gap)
        for (ax, ay), (bx, by) in LETTERS[ch]:
            parts.append(line(ox + ax * w, y + ay * h, ox + bx * w, y + by * h, stroke))
    return union(*parts)


def stamp(c, text, w, h, color, turn, m=6):
    """A rubber stamp: a double frame round a word, a little askew, with worn ink; the frame
    stands m in from the picture's edge so that it stays whole once turned."""
    frame = subtract(rect(m, m, w - m, h - m, 12), rect(m + 8, m + 8, w - m - 8, h - m - 8, 8))
    inner = subtract(rect(m + 14, m + 14, w - m - 14, h - m - 14, 6), rect(m + 18, m + 18, w - m - 18, h - m - 18, 4))
    n = len(text)
    lh = h - 2 * m - 52
    lw = min(lh * 0.62, (w - 2 * m - 52) / (n * 1.25))
    lh = min(lh, lw / 0.62)
    gap = lw * 0.25
    total = n * lw + (n - 1) * gap
    letters = word(text, (w - total) / 2, (h - lh) / 2, lh, lw, gap, max(lh * 0.16, 5))
    for s in (frame, inner, letters):
        c.fill(rotate(s, w / 2, h / 2, turn), color, alpha=0.9)
    # Worn patches where the stamp took less ink.
    for k in range(7):
        x = w * (0.12 + 0.13 * k)
        y = h * (0.3 + 0.4 * ((k * 37) % 10) / 10)
        c.fill(circle(x, y, h * 0.05), CREAM, alpha=0.35)


def stamp_wanted(c):
    stamp(c, "WANTED", c.w, c.h, RED, -3)


def stamp_fake(c):
    stamp(c, "FAKE", c.w, c.h, hexc("c0392b"), -9, m=30)


# ---- boxes on the card -------------------------------------------------------------------------

def plate_box(c):
    """A number plate: light plate, dark rim and inner border, a blue band, two bolts."""
    c.fill(rect(4, 4, 332, 84, 12), hexc("f7f4e8"), outline=INK, ow=3)
    c.fill(subtract(rect(12, 11, 324, 77, 8), rect(16, 15, 320, 73, 6)), DARK)
    c.fill(rect(18, 17, 50, 71, 5), BLUE)
    c.fill(ring(34, 36, 8, 3), YELLOW)
    c.fill(rect(24, 54, 44, 64, 2), WHITE)
    for x in (76, 296):
        c.fill(circle(x, 22, 4), STEEL, outline=DARK, ow=1.5)


def photo_frame(c):
    c.fill(rect(3, 3, 197, 237, 14), WHITE, outline=INK, ow=3)
    c.fill(rect(14, 14, 186, 226, 8), hexc("cfd8e6"))
    c.fill(rect(14, 160, 186, 226, 8), hexc("b9c5d6"))


# ---- the ID cards (512x288: the 820x460 card at 5/8) -------------------------------------------

def card(c, paper, band, stripe, emblem, skew=0.0, smudge=False):
    """Paper with a rounded edge and a soft drop, a header band with a stripe under it, fine
    guilloche lines at the bottom and the issuer's emblem at the header's right end."""
    c.fill(rect(6, 10, 510, 288, 24), (0, 0, 0), alpha=0.22)
    sheet = rect(4, 4, 508, 280, 22)
    c.fill(sheet, paper, outline=INK, ow=3)
    c.fill(intersect(sheet, rotate(rect(-20, -20, 540, 56), 256, 56, skew)), band)
    c.fill(intersect(sheet, rotate(rect(-20, 56, 540, 62), 256, 56, skew)), stripe)
    # Fine wavy lines behind the bottom edge, as on printed papers.
    for k in range(3):
        y = 252 + 8 * k
        pts = [(x, y + 3 * math.sin(x / 14.0 + k)) for x in range(20, 500, 12)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.fill(line(ax, ay, bx, by, 1.6), shade(paper, 0.82))
    # A signature line under the photo.
    c.fill(line(28, 262, 170, 262, 2), shade(paper, 0.6))
    emblem(c, 480, 30)
    if smudge:
        c.fill(ellipse(440, 206, 26, 12), hexc("8a6f9a"), alpha=0.18)


def emblem_star(c, x, y):
    c.fill(circle(x, y, 20), NAVY, outline=INK, ow=2)
    c.fill(polygon(star(x, y + 1, 15, 6.5, 5)), YELLOW)


def emblem_boar(c, x, y):
    brown = hexc("6b4d3a")
    c.fill(circle(x, y, 20), hexc("e8d7b0"), outline=INK, ow=2)
    c.fill(union(ellipse(x, y + 1, 13, 11), polygon([(x - 12, y - 6), (x - 8, y - 16), (x - 3, y - 8)]),
                 polygon([(x + 12, y - 6), (x + 8, y - 16), (x + 3, y - 8)])), brown)
    c.fill(ellipse(x, y + 7, 7, 5), hexc("d9a08a"))
    c.fill(line(x - 6, y + 9, x - 9, y + 2, 2), WHITE)
    c.fill(line(x + 6, y + 9, x + 9, y + 2, 2), WHITE)


def emblem_ufo(c, x, y):
    c.fill(circle(x, y, 20), hexc("2c2250"), outline=INK, ow=2)
    c.fill(ellipse(x, y - 3, 7, 7), hexc("8be0e0"))
    c.fill(ellipse(x, y + 3, 15, 5), hexc("c9d0d8"))
    for dx in (-8, 0, 8):
        c.fill(circle(x + dx, y + 3, 1.6), YELLOW)


def emblem_wrong(c, x, y):
    """The star of the real card, but six-pointed, off its centre, a shade too pale."""
    c.fill(circle(x, y, 20), hexc("3a4f88"), outline=INK, ow=2)
    c.fill(polygon(star(x + 2, y - 1, 14, 7, 6, turn=-75)), hexc("f2dc7a"))


def card_id(c):
    card(c, CREAM, hexc("d6e2f3"), NAVY, emblem_star)


def card_boar(c):
    card(c, hexc("e9e6cc"), hexc("d8c39a"), hexc("6b4d3a"), emblem_boar)


def card_ufo(c):
    card(c, hexc("dcefeb"), hexc("cdbfe9"), hexc("4b3a8a"), emblem_ufo)


def card_fake(c):
    # Nearly the real card: a touch of pink in the paper, a band a little askew, a smudge.
    card(c, hexc("f1e3e0"), hexc("dcd6f0"), hexc("3b3f78"), emblem_wrong, skew=1.6, smudge=True)


# ---- the start screen and the notice -----------------------------------------------------------

def time_clock(c):
    """The punch clock the day's card goes into."""
    c.fill(rect(40, 22, 280, 250, 26), hexc("2a2d33"), alpha=0.25)
    c.fill(rect(30, 12, 290, 240, 26), hexc("5a6b86"), outline=INK, ow=4)
    c.fill(rect(30, 200, 290, 240, 26), hexc("46546c"))
    c.fill(circle(160, 96, 66), WHITE, outline=INK, ow=4)
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 50 if k % 3 else 44
        c.fill(line(160 + r0 * math.cos(a), 96 + r0 * math.sin(a), 160 + 58 * math.cos(a), 96 + 58 * math.sin(a), 4), INK)
    c.fill(line(160, 96, 160, 52, 7), INK)
    c.fill(line(160, 96, 192, 110, 6), INK)
    c.fill(circle(160, 96, 7), RED)
    c.fill(rect(80, 188, 240, 206, 6), hexc("141619"))
    c.fill(circle(62, 40, 8), YELLOW)
    c.fill(circle(258, 40, 8), GREEN)


def time_card(c):
    c.fill(rect(4, 4, 212, 296, 12), CREAM, outline=INK, ow=3)
    c.fill(rect(6, 6, 210, 50, 10), hexc("d6e2f3"))
    for k in range(9):
        y = 70 + 24 * k
        c.fill(line(18, y, 198, y, 1.6), hexc("b8ab8e"))
    c.fill(line(80, 62, 80, 280, 1.6), hexc("b8ab8e"))
    c.fill(line(144, 62, 144, 280, 1.6), hexc("b8ab8e"))
    for k in range(3):
        y = 82 + 24 * k
        c.fill(rect(90, y - 6, 134, y + 6, 2), hexc("8a4b6a"), alpha=0.6)


def wanted_paper(c):
    """An old poster pinned to the board: yellowed paper, a dark rule, a frame for the photo."""
    c.fill(rect(10, 14, 356, 450, 8), (0, 0, 0), alpha=0.25)
    c.fill(rect(4, 4, 352, 444, 8), hexc("f1e2b8"), outline=INK, ow=3)
    c.fill(subtract(rect(16, 16, 340, 432, 4), rect(20, 20, 336, 428, 2)), hexc("6b4d3a"))
    c.fill(rect(68, 88, 292, 304, 4), hexc("d8c89a"), outline=hexc("6b4d3a"), ow=3)
    for x, y in ((30, 28), (330, 28)):
        c.fill(circle(x, y, 10), RED, outline=INK, ow=2)
        c.fill(circle(x - 3, y - 3, 3), WHITE, alpha=0.8)
    for k in range(4):
        c.fill(ellipse(60 + 80 * k, 420 - 6 * (k % 2), 22, 6), hexc("c8b37e"), alpha=0.5)


# ---- the screens' kit: buttons, dialogs, ribbons, bars -----------------------------------------

def button(c):
    """A pressable button: a glossy face over a darker bottom edge of 10 px (tinted in use)."""
    c.fill(rect(0, 2, 96, 96, 22), grey(0.55))
    c.fill(rect(0, 0, 96, 86, 22), grey(0.9))
    c.fill(rect(0, 0, 96, 44, 22), WHITE)
    c.fill(rect(0, 24, 96, 48), WHITE)
    c.fill(rect(12, 6, 84, 14, 4), WHITE, alpha=0.6)


def dialog(c):
    """A dialog's sheet: an ink rim, a pale face and a deeper bottom edge (128x128: 32 px
    corners), tinted to paper cream or a colour in use."""
    c.fill(rect(0, 4, 128, 128, 30), (0, 0, 0), alpha=0.25)
    c.fill(rect(2, 2, 126, 122, 28), grey(0.62), outline=INK, ow=2)
    c.fill(rect(7, 7, 121, 110, 23), WHITE)


def round_button(c):
    """A round button with its darker lower rim (128x128, tinted in use)."""
    c.fill(circle(64, 70, 58), grey(0.55))
    c.fill(circle(64, 62, 58), grey(0.9))
    c.fill(intersect(circle(64, 62, 58), rect(0, 0, 128, 62)), WHITE)
    c.fill(ellipse(64, 24, 30, 9), WHITE, alpha=0.6)


def ribbon_end(c, left):
    """One tail of a title ribbon: a folded-under end with a notch, darker than the band."""
    body = polygon([(0, 18), (96, 18), (96, 110), (0, 110), (30, 64)]) if left else \
        polygon([(0, 18), (96, 18), (66, 64), (96, 110), (0, 110)])
    c.fill(body, grey(0.62))
    fold = polygon([(64, 0), (96, 18), (64, 18)]) if left else polygon([(32, 0), (32, 18), (0, 18)])
    c.fill(fold, grey(0.38))


def ribbon_left(c):
    ribbon_end(c, True)


def ribbon_right(c):
    ribbon_end(c, False)


def dot(c):
    c.fill(circle(32, 32, 28), WHITE)


def knob(c):
    """A switch's knob: a white disc with a soft drop under it."""
    c.fill(circle(64, 70, 56), (0, 0, 0), alpha=0.22)
    c.fill(circle(64, 62, 56), WHITE, outline=grey(0.7), ow=2)
    c.fill(circle(64, 66, 40), grey(0.93))
    c.fill(circle(64, 58, 40), WHITE)


def needle(c):
    """The wheel's pointer: a tapered white needle with an ink edge (its hub is a picture of its own,
    so that stretching the needle keeps the hub round)."""
    c.fill(polygon([(16, 6), (28, 212), (4, 212)]), WHITE, outline=INK, ow=3)


def backdrop(c):
    """The full-screen backdrop of the loading screen: police navy deepening downwards, soft rays
    from above and the silhouette of a city on the horizon."""
    c.gradient(rect(0, 0, c.w, c.h), hexc("2f6fd0"), hexc("10234a"))
    for k in range(9):
        a0, a1 = math.radians(40 + k * 12), math.radians(45 + k * 12)
        c.fill(polygon([(c.w / 2, -40), (c.w / 2 + 900 * math.cos(a0), -40 + 900 * math.sin(a0)),
                        (c.w / 2 + 900 * math.cos(a1), -40 + 900 * math.sin(a1))]), WHITE, alpha=0.05)
    x = 0
    k = 0
    while x < c.w:
        w = 18 + (k * 7) % 20
        h = 40 + (k * 29) % 70
        c.fill(rect(x, c.h * 0.62 - h, x + w, c.h), hexc("0c1a38"), alpha=0.8)
        x += w + 2
        k += 1
    c.fill(rect(0, c.h * 0.62, c.w, c.h), hexc("0c1a38"))
    c.fill(rect(0, c.h * 0.62 + 2, c.w, c.h * 0.62 + 5), hexc("ffcc33"), alpha=0.35)


def person(c):
    """The no-internet overlay's puzzled player, chest up: a blue shirt, brown hair, raised brows
    and a small worried mouth."""
    skin, hair, shirt = hexc("f2c9a0"), hexc("6b4226"), BLUE
    c.fill(rect(20, 210, 236, 330, 70), shirt, outline=INK, ow=5)
    c.fill(polygon([(100, 206), (128, 250), (156, 206)]), hexc("dfe9f7"), outline=INK, ow=3)
    c.fill(rect(108, 170, 148, 214, 10), shade(skin, 0.88), outline=INK, ow=4)
    c.fill(ellipse(128, 118, 70, 80), skin, outline=INK, ow=5)
    c.fill(ellipse(58, 122, 12, 18), skin, outline=INK, ow=4)
    c.fill(ellipse(198, 122, 12, 18), skin, outline=INK, ow=4)
    c.fill(subtract(ellipse(128, 84, 76, 54), rect(40, 92, 216, 160)), hair, outline=INK, ow=4)
    for x in (102, 154):
        c.fill(circle(x, 122, 9), INK)
        c.fill(circle(x + 3, 119, 3), WHITE)
        c.fill(line(x - 14, 98 - (x - 128) * 0.12, x + 12, 94 + (x - 128) * 0.12, 5), hair)
    c.fill(arc(128, 170, 16, 200, 340, 5), INK)
    c.fill(ellipse(82, 148, 10, 6), hexc("f0a08a"), alpha=0.6)
    c.fill(ellipse(174, 148, 10, 6), hexc("f0a08a"), alpha=0.6)


def curtain(c):
    """The skin house's curtain: deep navy velvet hanging in soft rounded folds, darker towards its
    foot, with a gold hem."""
    light, deep = hexc("2f5a9c"), hexc("0d1c3c")

    def velvet(x, y):
        fold = 0.5 + 0.5 * math.cos(2 * math.pi * x / (c.w / 8.0))
        return mix(deep, light, (0.25 + 0.75 * fold ** 1.5) * (1.0 - 0.35 * y / c.h))
    c.fill(rect(0, 0, c.w, c.h), velvet)
    c.fill(rect(0, c.h - 10, c.w, c.h), YELLOW)
    c.fill(rect(0, c.h - 14, c.w, c.h - 11), shade(YELLOW, 0.7))


def car_side(c):
    """The loading screen's police car from the side without its wheels (they turn on their own)."""
    c.fill(ellipse(128, 118, 118, 8), (0, 0, 0), alpha=0.2)
    body = union(rect(8, 56, 248, 108, 20), polygon([(52, 60), (84, 16), (176, 16), (210, 60)]))
    c.fill(body, WHITE, outline=INK, ow=5)
    c.fill(rect(8, 74, 248, 90), NAVY)
    c.fill(polygon([(66, 56), (92, 24), (126, 24), (126, 56)]), hexc("bfe3ff"), outline=INK, ow=3)
    c.fill(polygon([(136, 56), (136, 24), (170, 24), (196, 56)]), hexc("bfe3ff"), outline=INK, ow=3)
    c.fill(rect(106, 4, 150, 18, 5), RED, outline=INK, ow=3)
    c.fill(rect(128, 4, 150, 18, 5), BLUE)
    c.fill(rect(236, 62, 250, 74, 4), YELLOW)
    c.fill(rect(6, 62, 18, 74, 4), RED)


def wheel(c):
    c.fill(circle(32, 32, 30), hexc("2a2d33"), outline=INK, ow=2)
    c.fill(circle(32, 32, 15), STEEL)
    for k in range(5):
        a = math.radians(k * 72)
        c.fill(circle(32 + 9 * math.cos(a), 32 + 9 * math.sin(a), 3), DARK)


def puff(c):
    for (x, y, r) in ((26, 36, 20), (44, 28, 22), (40, 44, 16)):
        c.fill(circle(x, y, r), WHITE, alpha=0.85)


def icon_play(p):
    """Play a video: a film screen with a bold play sign."""
    p(rect(20, 46, 236, 210, 30), WHITE, ow=7)
    p.flat(rect(34, 60, 222, 196, 20), hexc("38b24a"))
    p(polygon([(104, 84), (104, 172), (178, 128)]), WHITE, ow=5)


def icon_close(p):
    """The close cross, white on whatever round button carries it."""
    bar = rect(44, 108, 212, 148, 20)
    p(union(rotate(bar, 128, 128, 45), rotate(bar, 128, 128, -45)), WHITE, ow=9)


def arrow(p, right):
    pts = [(84, 36), (190, 128), (84, 220), (58, 190), (128, 128), (58, 66)]
    if not right:
        pts = [(256 - x, y) for x, y in pts]
    p(polygon(pts), WHITE, ow=8)


def icon_arrow_left(p):
    arrow(p, False)


def icon_arrow_right(p):
    arrow(p, True)


def icon_replay(p):
    """Play again: a bold circular arrow."""
    p(union(arc(128, 134, 76, -200, 80, 34), polygon([(150, 18), (150, 110), (88, 64)])), WHITE, ow=8)


def icon_lock(p):
    p(subtract(rect(70, 28, 186, 150, 58), rect(96, 54, 160, 150, 32)), STEEL, ow=6)
    p(rect(44, 112, 212, 232, 24), YELLOW, ow=6)
    p.flat(circle(128, 160, 16), DARK)
    p.flat(rect(120, 166, 136, 200, 6), DARK)


def icon_star(p):
    p(polygon(star(128, 134, 112, 50, 5)), YELLOW, ow=7)
    p.flat(polygon(star(128, 134, 70, 32, 5)), hexc("fff2b8"))


def icon_speaker(p):
    p(union(rect(28, 92, 92, 164, 10), polygon([(70, 96), (150, 34), (150, 222), (70, 160)])), WHITE, ow=7)
    for r in (40, 76):
        p(arc(150, 128, r, -50, 50, 16), WHITE, ow=5)


def icon_music(p):
    p(union(polygon([(96, 60), (214, 28), (214, 66), (96, 98)]), rect(96, 60, 114, 196), rect(196, 34, 214, 170)),
      WHITE, ow=6)
    p(ellipse(82, 196, 38, 28), WHITE, ow=6)
    p(ellipse(182, 170, 38, 28), WHITE, ow=6)


def icon_vibrate(p):
    p(rect(82, 30, 174, 226, 18), WHITE, ow=7)
    p.flat(rect(96, 52, 160, 194, 6), hexc("8fb3e8"))
    for side in (-1, 1):
        for k, r in enumerate((74, 104)):
            x = 128 + side * r
            pts = [(x, 84), (x + side * 14, 104), (x, 124), (x + side * 14, 144), (x, 164)]
            for a, b in zip(pts, pts[1:]):
                p(line(a[0], a[1], b[0], b[1], 8), WHITE, ow=3)


def icon_nosignal(p):
    """A phone whose signal bars are struck through: no internet."""
    p(rect(66, 20, 190, 236, 20), DARK, ow=6)
    p.flat(rect(80, 44, 176, 200, 6), hexc("bfe3ff"))
    for k in range(4):
        x = 92 + 20 * k
        p.flat(rect(x, 160 - 24 * k, x + 12, 176, 3), STEEL)
    p(line(86, 76, 172, 174, 16), RED, ow=4)


def icon_finger(p):
    """The tutorial's pointing hand: the index finger up, the others folded."""
    skin = hexc("f7d2b0")
    hand = union(line(112, 34, 112, 150, 40), rect(70, 120, 200, 226, 34), line(150, 130, 150, 150, 36),
                 line(182, 138, 182, 156, 32), line(80, 190, 50, 150, 30))
    p(hand, skin, ow=7)
    p.flat(rect(100, 38, 124, 60, 8), hexc("fff0e2"))
    p(rect(70, 214, 200, 246, 8), BLUE, ow=6)



# ---- the shoot-out's sight (256x256) --------------------------------------------------------------

def aim_ring(c):
    """The ring that fills round the crosshair while it rests on a gunman (tinted in use)."""
    c.fill(ring(128, 128, 108, 26), WHITE, outline=INK, ow=5)


def crosshair(c):
    """Four ticks round an open centre and a dot, red with a dark rim: it reads on sky and asphalt."""
    ticks = union(line(128, 20, 128, 84, 16), line(128, 172, 128, 236, 16),
                  line(20, 128, 84, 128, 16), line(172, 128, 236, 128, 16))
    c.fill(union(ticks, ring(128, 128, 56, 10)), RED, outline=INK, ow=5)
    c.fill(circle(128, 128, 9), RED, outline=INK, ow=4)


def _draw(fn, w, h):
    def make():
        c = Canvas(w, h)
        fn(c)
        return c
    return make


def _icon(fn, shadow=True):
    return lambda: icon_picture(fn, shadow=shadow)


def ad_banner(c):
    """The stand-in advert in the banner's strip (360x50 points): a light card with the small AD
    badge, a made-up game's icon, its name and rating as soft bars, and a green install button."""
    w, h = c.w, c.h
    c.fill(rect(0, 0, w, h), hexc("26303f"))
    c.gradient(rect(4, 4, w - 4, h - 4, 14), hexc("fbfdff"), hexc("dfe8f5"))
    # The badge every advert carries, in the top left corner.
    c.fill(rect(10, 10, 52, 34, 6), YELLOW, outline=INK, ow=2)
    c.fill(word("AD", 17, 14, 16, 11, 5, 3), INK)
    # The advertised game's icon: a rounded square with a star.
    c.fill(rect(64, 12, 140, 88, 18), BLUE, outline=INK, ow=3)
    c.fill(rect(70, 18, 134, 48, 14), hexc("5a8fe0"))
    c.fill(polygon(star(102, 52, 28, 12, 5)), YELLOW, outline=INK, ow=3)
    # Its name and a line of text, then five rating stars.
    c.fill(rect(160, 18, 430, 38, 10), hexc("3a4456"))
    c.fill(rect(160, 46, 380, 60, 7), hexc("9aa6b8"))
    for k in range(5):
        c.fill(polygon(star(172 + 26 * k, 78, 11, 5, 5)), YELLOW if k < 4 else hexc("c9d1dd"), outline=INK, ow=1.5)
    # The call to action: a pressable green button with a play sign.
    c.fill(rect(w - 220, 16, w - 20, 90, 18), shade(GREEN, 0.65))
    c.fill(rect(w - 220, 12, w - 20, 82, 18), GREEN, outline=INK, ow=3)
    c.fill(rect(w - 210, 18, w - 30, 44, 12), WHITE, alpha=0.25)
    c.fill(polygon([(w - 136, 28), (w - 136, 68), (w - 100, 48)]), WHITE, outline=INK, ow=2)


PICTURES = {
    "panel": _draw(panel, 96, 96),
    "panel_flat": _draw(panel_flat, 96, 96),
    "bubble": _draw(bubble, 96, 96),
    "stage_dot": _draw(stage_dot, 128, 128),
    "wave": _draw(wave, 64, 192),
    "light": _draw(light, 256, 256),
    "handle": _draw(handle, 256, 256),
    "banknote": _draw(banknote, 256, 136),
    "stamp_wanted": _draw(stamp_wanted, 344, 100),
    "stamp_fake": _draw(stamp_fake, 336, 208),
    "plate_box": _draw(plate_box, 336, 88),
    "photo_frame": _draw(photo_frame, 200, 240),
    "card_id": _draw(card_id, 512, 288),
    "card_boar": _draw(card_boar, 512, 288),
    "card_ufo": _draw(card_ufo, 512, 288),
    "card_fake": _draw(card_fake, 512, 288),
    "time_clock": _draw(time_clock, 320, 260),
    "time_card": _draw(time_card, 216, 300),
    "wanted_paper": _draw(wanted_paper, 360, 450),
    "icon_cross": _icon(icon_cross, shadow=False),
    "icon_tick": _icon(icon_tick, shadow=False),
    "icon_coin": _icon(icon_coin, shadow=False),
    "icon_plate": _icon(icon_plate),
    "icon_hood": _icon(icon_hood),
    "icon_trunk": _icon(icon_trunk),
    "icon_face": _icon(icon_face, shadow=False),
    "icon_shirt": _icon(icon_shirt),
    "icon_search": _icon(icon_search),
    "icon_saw": _icon(icon_saw),
    "icon_rank": _icon(icon_rank),
    "icon_radar": _icon(icon_radar),
    "icon_press": _icon(icon_press),
    "icon_home": _icon(icon_home),
    "icon_hand": _icon(icon_hand),
    "icon_gear": _icon(icon_gear, shadow=False),
    "icon_gavel": _icon(icon_gavel),
    "icon_cuffs": _icon(icon_cuffs),
    "icon_radio": _icon(icon_radio),
    "button": _draw(button, 96, 96),
    "dialog": _draw(dialog, 128, 128),
    "round": _draw(round_button, 128, 128),
    "ribbon_left": _draw(ribbon_left, 96, 128),
    "ribbon_right": _draw(ribbon_right, 96, 128),
    "dot": _draw(dot, 64, 64),
    "knob": _draw(knob, 128, 128),
    "needle": _draw(needle, 32, 216),
    "backdrop": _draw(backdrop, 270, 480),
    "curtain": _draw(curtain, 256, 256),
    "person": _draw(person, 256, 336),
    "car_side": _draw(car_side, 256, 128),
    "wheel": _draw(wheel, 64, 64),
    "puff": _draw(puff, 64, 64),
    "icon_play": _icon(icon_play, shadow=False),
    "icon_close": _icon(icon_close, shadow=False),
    "icon_arrow_left": _icon(icon_arrow_left, shadow=False),
    "icon_arrow_right": _icon(icon_arrow_right, shadow=False),
    "icon_lock": _icon(icon_lock),
    "icon_replay": _icon(icon_replay, shadow=False),
    "icon_star": _icon(icon_star, shadow=False),
    "icon_speaker": _icon(icon_speaker, shadow=False),
    "icon_music": _icon(icon_music, shadow=False),
    "icon_vibrate": _icon(icon_vibrate, shadow=False),
    "icon_nosignal": _icon(icon_nosignal),
    "icon_finger": _icon(icon_finger, shadow=False),
    "aim_ring": _draw(aim_ring, 256, 256),
    "crosshair": _draw(crosshair, 256, 256),
    "ad_banner": _draw(ad_banner, 720, 100),
}


def paths():
    return ["UIKit/%s.png" % name for name in PICTURES]


def make(path):
    return PICTURES[path.split("/")[1][:-4]]().png()
