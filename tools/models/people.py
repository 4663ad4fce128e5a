"""People: a jointed figure (man or woman rig) whose head and hair wear the colours of an ID-card
photo, and the officer in the colours of each skin.

Every person faces +z with its feet at the origin. Joints are nodes, each carrying the rigid part
that hangs from it; limbs hang along -y from their joint, so a positive x turn swings a limb
backwards and a negative one forwards.
"""
import os
import sys

from . import geom
from .geom import Mesh, box_points, centred_box, cylinder_points, ellipsoid_points, hexc, shade, mix

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assetgen"))
import faces  # noqa: E402  (the portraits' own trait table: one source for photo and model)

WHITE = (1.0, 1.0, 1.0)
DARK = (0.16, 0.15, 0.15)


class Rig:
    """Proportions of one body: joint offsets in metres."""

    def __init__(self, name, hip, spine, torso, shoulder, upper_arm, lower_arm, hand, leg_x, upper_leg, scale,
                 waist, chest, hips_w):
        self.name = name
        self.hip, self.spine, self.torso, self.shoulder = hip, spine, torso, shoulder
        self.upper_arm, self.lower_arm, self.hand = upper_arm, lower_arm, hand
        self.leg_x, self.upper_leg = leg_x, upper_leg
        self.lower_leg = hip - upper_leg
        self.scale = scale  # of the head
        self.waist, self.chest, self.hips_w = waist, chest, hips_w


MAN = Rig("Man", hip=0.95, spine=0.08, torso=0.47, shoulder=0.2, upper_arm=0.29, lower_arm=0.26, hand=0.1,
          leg_x=0.1, upper_leg=0.45, scale=1.0, waist=0.15, chest=0.19, hips_w=0.16)
WOMAN = Rig("Woman", hip=0.9, spine=0.07, torso=0.43, shoulder=0.175, upper_arm=0.27, lower_arm=0.24, hand=0.09,
            leg_x=0.095, upper_leg=0.43, scale=0.95, waist=0.13, chest=0.165, hips_w=0.165)
RIGS = {"Man": MAN, "Woman": WOMAN}

# Height of the hips above the feet's origin while sitting (a car seat, a chair): the same for
# both rigs, so one seat anchor fits every driver.
SIT_HIP = 0.45

# Joint names, parent first. "model" is the figure's root below the person (the node a renderer
# swap such as the x-ray look starts from); "hips" is the skeleton's root.
JOINTS = ["hips", "spine", "head", "upperArm_L", "lowerArm_L", "hand_L", "upperArm_R", "lowerArm_R", "hand_R",
          "upperLeg_L", "lowerLeg_L", "upperLeg_R", "lowerLeg_R"]
JOINT_PATHS = {
    "hips": "model/hips",
    "spine": "model/hips/spine",
    "head": "model/hips/spine/head",
    "upperArm_L": "model/hips/spine/upperArm_L",
    "lowerArm_L": "model/hips/spine/upperArm_L/lowerArm_L",
    "hand_L": "model/hips/spine/upperArm_L/lowerArm_L/hand_L",
    "upperArm_R": "model/hips/spine/upperArm_R",
    "lowerArm_R": "model/hips/spine/upperArm_R/lowerArm_R",
    "hand_R": "model/hips/spine/upperArm_R/lowerArm_R/hand_R",
    "upperLeg_L": "model/hips/upperLeg_L",
    "lowerLeg_L": "model/hips/upperLeg_L/lowerLeg_L",
    "upperLeg_R": "model/hips/upperLeg_R",
    "lowerLeg_R": "model/hips/upperLeg_R/lowerLeg_R",
}

# Blend shapes of every head, in the order of the face's mouth and eye types.
FACE_SHAPES = ["zhayan", "weixiao", "shuohua", "ku"]

TROUSERS = ["#2b3a55", "#3a3f47", "#4a5a3a", "#5a4632", "#24303f", "#6b6f76"]


# ---- body parts (white, tinted by their material) -------------------------------------------------


def limb(top, bottom, r_top, r_bottom, segments=6, ball=None):
    m = Mesh()
    pts = geom.ring((0, top, 0), r_top, segments, phase=0.5) + geom.ring((0, bottom, 0), r_bottom, segments, phase=0.5)
    m.solid(pts, WHITE)
    if ball:
        m.solid(ellipsoid_points((0, 0, 0), (ball, ball, ball), 3, 6), WHITE)
    return m


def torso_mesh(rig, gear=False):
    m = Mesh()
    t = rig.torso
    w, c = rig.waist, rig.chest
    bust = 0.015 if rig is WOMAN else 0.0
    pts = []
    for y, hw, zf, zb in ((0.0, w, 0.1, -0.095), (t * 0.62, c, 0.12 + bust, -0.11), (t * 0.92, rig.shoulder + 0.01, 0.09, -0.09),
                          (t, 0.11, 0.07, -0.07)):
        pts += [(hw, y, zf * 0.8), (-hw, y, zf * 0.8), (hw * 0.8, y, zf), (-hw * 0.8, y, zf),
                (hw, y, zb * 0.8), (-hw, y, zb * 0.8), (hw * 0.8, y, zb), (-hw * 0.8, y, zb)]
    m.solid(pts, WHITE)
    # Collar and a row of buttons.
    m.solid(box_points((-0.075, t - 0.035, 0.035), (0.075, t + 0.01, 0.085), 0.01), (0.86, 0.86, 0.86))
    for k in range(3):
        y = t * (0.3 + 0.2 * k)
        z = 0.1 + bust * (k / 2.0) + 0.02 * (k / 2.0)
        m.solid(centred_box((0, y, z + 0.004), (0.018, 0.018, 0.012)), (0.35, 0.35, 0.35))
    return m


def pelvis_mesh(rig):
    m = Mesh()
    h = rig.hips_w
    m.solid(box_points((-h, -0.13, -0.1), (h, 0.06, 0.1), 0.03), WHITE)
    m.solid(box_points((-h - 0.006, 0.035, -0.106), (h + 0.006, 0.085, 0.106), 0.01), (0.22, 0.2, 0.2))
    m.solid(centred_box((0, 0.06, 0.108), (0.05, 0.04, 0.012)), (0.8, 0.75, 0.55))
    return m


def upper_arm_mesh(rig):
    return limb(0.02, -rig.upper_arm, 0.058, 0.048, ball=0.062)


def lower_arm_mesh(rig):
    m = limb(0.0, -rig.lower_arm, 0.047, 0.038)
    m.solid(cylinder_points((0, -rig.lower_arm + 0.02, 0), 0.043, 0.04, 6), (0.88, 0.88, 0.88))
    return m


def hand_mesh(rig, side):
    """Palm, fingers and thumb; side -1 is the left hand (the thumb towards +x, the body's middle)."""
    m = Mesh()
    h = rig.hand
    m.solid(box_points((-0.034, -h * 0.62, -0.016), (0.034, 0.0, 0.018), 0.008), WHITE)
    m.solid(box_points((-0.032, -h, -0.012), (0.03, -h * 0.6, 0.014), 0.009), WHITE)
    tx = -side * 0.04
    m.solid(geom.place(centred_box((0, -0.025, 0), (0.02, 0.05, 0.02), 0.005), pos=(tx, -0.02, 0.012),
                       rot=(0, 0, side * 25)), WHITE)
    return m


def upper_leg_mesh(rig):
    return limb(0.03, -rig.upper_leg, 0.078, 0.06, segments=7)


def lower_leg_mesh(rig):
    m = limb(0.0, -rig.lower_leg + 0.06, 0.058, 0.046, segments=7)
    bottom = -rig.lower_leg
    m.solid(box_points((-0.052, bottom, -0.06), (0.052, bottom + 0.075, 0.16), 0.02), (0.2, 0.19, 0.19))
    return m


# ---- heads and hair (baked in a photo's colours) --------------------------------------------------


def _face_rings():
    # (y, half width, front z, back z): chin, cheeks, eyes, temples, crown.
    return [(0.085, 0.05, 0.088, -0.02), (0.14, 0.1, 0.116, -0.095), (0.26, 0.112, 0.116, -0.115),
            (0.31, 0.1, 0.1, -0.11), (0.34, 0.075, 0.06, -0.08)]


def head_mesh(skin, eyes, lips, freckles=False, scale=1.0):
    """The head and neck with eyes, nose, mouth and ears; tags name the parts the blend shapes
    move."""
    m = Mesh()
    m.solid(cylinder_points((0, 0.05, -0.01), 0.05, 0.1, 7), shade(skin, 0.92))
    pts = []
    for y, hw, zf, zb in _face_rings():
        pts += [(hw, y, zf - 0.02), (-hw, y, zf - 0.02), (hw * 0.7, y, zf), (-hw * 0.7, y, zf),
                (hw, y, zb + 0.02), (-hw, y, zb + 0.02), (hw * 0.7, y, zb), (-hw * 0.7, y, zb)]
    m.solid(pts, skin)
    # Ears.
    for sx in (-1, 1):
        m.solid(box_points((sx * 0.108 if sx > 0 else -0.126, 0.165, -0.02), (0.126 if sx > 0 else -0.108, 0.23, 0.025),
                           0.006), shade(skin, 0.93))
    # Nose.
    m.solid([(0.016, 0.15, 0.114), (-0.016, 0.15, 0.114), (0.0, 0.2, 0.114), (0.0, 0.152, 0.14),
             (0.008, 0.185, 0.12), (-0.008, 0.185, 0.12)], shade(skin, 0.97))
    # Eyes: the white and the iris, squashed shut by the blink.
    for sx in (-1, 1):
        m.solid(box_points((sx * 0.042 - 0.019, 0.193, 0.112), (sx * 0.042 + 0.019, 0.217, 0.121), 0.003),
                (0.97, 0.97, 0.95), tag="eye")
        m.solid(box_points((sx * 0.042 - 0.009, 0.194, 0.12), (sx * 0.042 + 0.009, 0.215, 0.1245)), eyes, tag="eye")
    # Mouth in three pieces so the corners can lift or drop.
    lip = lips
    for tag, x0, x1 in (("mouthL", -0.032, -0.011), ("mouthC", -0.011, 0.011), ("mouthR", 0.011, 0.032)):
        m.solid(box_points((x0, 0.111, 0.099), (x1, 0.124, 0.109)), lip, tag=tag)
    if freckles:
        for sx in (-1, 1):
            for dx, dy in ((0.0, 0.0), (0.016, 0.008), (0.012, -0.01), (-0.012, -0.004)):
                m.solid(centred_box((sx * (0.062 + dx), 0.17 + dy, 0.1175), (0.008, 0.008, 0.004)), shade(skin, 0.72))
    if scale != 1.0:
        m = _scaled(m, scale)
    return m


def _scaled(m, s):
    out = Mesh()
    out.v = [geom.mul(p, s) for p in m.v]
    out.n, out.c, out.t, out.tags, out.closed = m.n, m.c, m.t, m.tags, m.closed
    return out


def face_shapes(scale=1.0):
    """The four blend shapes as (name, offset function), in FACE_SHAPES order."""
    eye_bottom = 0.193 * scale

    def shut(p, tag):
        if tag != "eye":
            return (0, 0, 0)
        return (0, (eye_bottom + (p[1] - eye_bottom) * 0.12) - p[1], 0)

    def corner(p, tag, outer, inner):
        if tag in ("mouthL", "mouthR"):
            f = min(1.0, abs(p[0]) / (0.032 * scale))
            f = (f - 0.34) / 0.66
            return outer * f + inner * (1 - f)
        return inner

    def smile(p, tag):
        if tag in ("mouthL", "mouthR"):
            return (0, corner(p, tag, 0.011 * scale, 0.0), 0)
        if tag == "mouthC" and p[1] < 0.117 * scale:
            return (0, -0.003 * scale, 0)
        return (0, 0, 0)

    def talk(p, tag):
        if tag not in ("mouthL", "mouthC", "mouthR") or p[1] > 0.117 * scale:
            return (0, 0, 0)
        if tag == "mouthC":
            return (0, -0.024 * scale, 0)
        return (0, corner(p, tag, -0.004 * scale, -0.018 * scale), 0)

    def cry(p, tag):
        if tag in ("mouthL", "mouthR"):
            return (0, corner(p, tag, -0.012 * scale, 0.0), 0)
        if tag == "eye":
            return (0, (eye_bottom + (p[1] - eye_bottom) * 0.5) - p[1], 0)
        return (0, 0, 0)

    return [("zhayan", shut), ("weixiao", smile), ("shuohua", talk), ("ku", cry)]


def brows_mesh(color, kind=0, scale=1.0):
    m = Mesh()
    for sx in (-1, 1):
        cx = sx * 0.042
        if kind == 1:  # arched: two pieces meeting high
            for dx, rz in ((-0.011, 12), (0.011, -12)):
                m.solid(geom.place(centred_box((0, 0, 0), (0.026, 0.009, 0.007)), pos=(cx + dx, 0.236, 0.119),
                                   rot=(0, 0, rz)), color)
        else:
            tilt = 0 if kind == 0 else sx * -10
            m.solid(geom.place(centred_box((0, 0, 0), (0.044, 0.01, 0.007)), pos=(cx, 0.236, 0.119), rot=(0, 0, tilt)),
                    color)
    return _scaled(m, scale) if scale != 1.0 else m


def glasses_mesh(color):
    m = Mesh()
    for sx in (-1, 1):
        cx = sx * 0.042
        for (x0, y0, x1, y1) in ((-0.026, 0.187, 0.026, 0.193), (-0.026, 0.219, 0.026, 0.225),
                                 (-0.026, 0.187, -0.02, 0.225), (0.02, 0.187, 0.026, 0.225)):
            m.solid(box_points((cx + x0, y0, 0.126), (cx + x1, y1, 0.132)), color)
        m.solid(box_points((sx * 0.068 if sx > 0 else -0.119, 0.215, -0.02), (0.119 if sx > 0 else -0.068, 0.222, 0.13)),
                color)
    m.solid(box_points((-0.016, 0.209, 0.126), (0.016, 0.215, 0.132)), color)
    return m


def _crown(m, color, lift=0.0, grow=0.0, front=0.0):
    """The hair over the top and back of the skull, `grow` thicker all round."""
    pts = []
    g = 0.012 + grow
    for y, hw, zf, zb in _face_rings()[2:]:
        pts += [(hw + g, y + lift, zf - 0.03 + front), (-hw - g, y + lift, zf - 0.03 + front),
                (hw + g, y, zb - g), (-hw - g, y, zb - g)]
    pts += [(0.06, 0.35 + grow + lift, 0.0), (-0.06, 0.35 + grow + lift, 0.0), (0.0, 0.352 + grow + lift, -0.05)]
    pts += [(0.1 + g, 0.16, -0.07), (-0.1 - g, 0.16, -0.07), (0.08, 0.13, -0.1 - g), (-0.08, 0.13, -0.1 - g)]
    m.solid(pts, color)
    # The fringe line over the forehead.
    m.solid(box_points((-0.1, 0.255, 0.07), (0.1, 0.3, 0.1 + front + 0.012)), color)


def hair_mesh(t, sex):
    """Hair in the photo's style and colour, the beard, earrings. Empty for a bald man without
    stubble (never: the portraits give every bald man stubble)."""
    hc = hexc(t["hair"][1])
    skin = hexc(t["skin"][1])
    st = t["style"]
    m = Mesh()
    if st in ("long", "bob", "ponytail", "bun", "pigtails", "sideswept", "curly"):
        _crown(m, hc, grow=0.004)
    if st == "long":
        m.solid(box_points((-0.13, -0.06, -0.14), (0.13, 0.3, -0.04), 0.02), hc)
        for sx in (-1, 1):
            x0, x1 = (0.1, 0.135) if sx > 0 else (-0.135, -0.1)
            m.solid(box_points((x0, 0.02, -0.08), (x1, 0.28, 0.06), 0.01), hc)
    elif st == "bob":
        m.solid(box_points((-0.135, 0.09, -0.135), (0.135, 0.3, 0.05), 0.025), hc)
    elif st == "ponytail":
        m.solid(geom.place(cylinder_points((0, 0, 0), 0.035, 0.2, 6, radius_top=0.05), pos=(0, 0.2, -0.16),
                           rot=(-25, 0, 0)), hc)
        m.solid(centred_box((0, 0.28, -0.125), (0.05, 0.04, 0.03)), shade(hc, 0.7))
    elif st == "bun":
        m.solid(ellipsoid_points((0, 0.33, -0.09), (0.055, 0.05, 0.05), 3, 7), hc)
    elif st == "pigtails":
        for sx in (-1, 1):
            m.solid(geom.place(cylinder_points((0, 0, 0), 0.032, 0.18, 6, radius_top=0.045),
                               pos=(sx * 0.15, 0.15, -0.03), rot=(0, 0, sx * 18)), hc)
    elif st == "sideswept":
        m.solid(geom.place(centred_box((0, 0, 0), (0.16, 0.05, 0.03), 0.01), pos=(0.03, 0.28, 0.11),
                           rot=(0, 0, -14)), hc)
        m.solid(box_points((-0.13, 0.08, -0.13), (0.13, 0.28, -0.02), 0.02), hc)
    elif st == "curly":
        for x, y, z in ((-0.1, 0.3, 0.03), (0.1, 0.3, 0.03), (0, 0.34, 0.04), (-0.06, 0.34, -0.07), (0.06, 0.34, -0.07),
                        (-0.12, 0.2, -0.06), (0.12, 0.2, -0.06), (0, 0.22, -0.12), (-0.11, 0.12, -0.04),
                        (0.11, 0.12, -0.04)):
            m.solid(ellipsoid_points((x, y, z), (0.055, 0.05, 0.055), 3, 6), hc)
    elif st == "crop":
        _crown(m, hc)
    elif st == "sidepart":
        _crown(m, hc, grow=0.003)
        m.solid(geom.place(centred_box((0, 0, 0), (0.12, 0.035, 0.05), 0.01), pos=(0.035, 0.33, 0.06),
                           rot=(0, 0, -8)), hc)
    elif st == "spiky":
        _crown(m, hc)
        for x, z in ((-0.06, 0.05), (0.0, 0.06), (0.06, 0.05), (-0.04, -0.03), (0.04, -0.03), (0.0, -0.08)):
            m.solid([(x - 0.03, 0.32, z - 0.03), (x + 0.03, 0.32, z - 0.03), (x - 0.03, 0.32, z + 0.03),
                     (x + 0.03, 0.32, z + 0.03), (x, 0.4, z + 0.01)], hc)
    elif st == "afro":
        m.solid(ellipsoid_points((0, 0.29, -0.02), (0.17, 0.14, 0.16), 4, 10), hc)
    elif st == "buzz":
        _crown(m, mix(hc, skin, 0.35), grow=-0.008)
    elif st == "cap":
        cc = hexc(t["clothes"])
        cc = shade(cc, 1.15) if sum(cc) < 1.5 else shade(cc, 0.8)
        _crown(m, hc, grow=-0.004)
        m.solid(ellipsoid_points((0, 0.28, -0.005), (0.128, 0.09, 0.128), 3, 10), cc)
        m.solid(box_points((-0.1, 0.27, 0.06), (0.1, 0.285, 0.2), 0.008), shade(cc, 0.8))
    beard = t.get("beard")
    if beard == "full":
        m.solid([(0.112, 0.19, -0.02), (-0.112, 0.19, -0.02), (0.11, 0.12, 0.08), (-0.11, 0.12, 0.08),
                 (0.05, 0.06, 0.1), (-0.05, 0.06, 0.1), (0.0, 0.05, 0.06), (0.06, 0.09, -0.03), (-0.06, 0.09, -0.03),
                 (0.11, 0.16, 0.06), (-0.11, 0.16, 0.06)], hc)
        m.solid(box_points((-0.04, 0.126, 0.1), (0.04, 0.14, 0.12)), hc)
    elif beard == "moustache":
        m.solid([(-0.042, 0.124, 0.105), (0.042, 0.124, 0.105), (-0.03, 0.142, 0.112), (0.03, 0.142, 0.112),
                 (-0.042, 0.124, 0.118), (0.042, 0.124, 0.118), (0.0, 0.146, 0.12)], hc)
    elif beard == "goatee":
        m.solid(box_points((-0.025, 0.07, 0.075), (0.025, 0.108, 0.108), 0.008), hc)
        m.solid(box_points((-0.035, 0.126, 0.104), (0.035, 0.138, 0.116)), hc)
    elif beard == "stubble":
        m.solid([(0.105, 0.17, -0.03), (-0.105, 0.17, -0.03), (0.1, 0.13, 0.09), (-0.1, 0.13, 0.09),
                 (0.045, 0.08, 0.094), (-0.045, 0.08, 0.094), (0.0, 0.078, 0.07), (0.06, 0.1, -0.03),
                 (-0.06, 0.1, -0.03)], mix(skin, hc, 0.4))
    if t.get("earrings"):
        for sx in (-1, 1):
            m.solid(ellipsoid_points((sx * 0.12, 0.155, 0.0), (0.01, 0.014, 0.01), 2, 5), hexc("#e8c14a"))
    if not m.v:
        return None
    return _scaled(m, 0.95) if sex == "Girl" else m


def brow_color(t):
    hc = hexc(t["hair"][1])
    return shade(hc, 0.85) if t["hair"][0] != "grey" else hexc("#8a8580")


def photo_traits(sex, hid):
    """The portrait's traits of photo `sex`/`hid` ("Girl" or "Boy", 1..40)."""
    if sex not in ("Girl", "Boy") or hid not in faces.HEAD_IDS:
        raise ValueError("no card photo %s/%s" % (sex, hid))
    return faces.traits(sex, hid)


def lip_color(t):
    skin = hexc(t["skin"][1])
    return hexc(t["lips"]) if t["lips"] else shade(skin, 0.6)


# ---- the officer -----------------------------------------------------------------------------------

OFFICER_SKIN = "#F2C9A0"


def officer_cap_mesh(cap, band="#1d1a1a"):
    m = Mesh()
    c = hexc(cap)
    m.solid(cylinder_points((0, 0.33, -0.005), 0.128, 0.06, 10, radius_top=0.14), c)
    m.solid(cylinder_points((0, 0.37, -0.005), 0.14, 0.022, 10, radius_top=0.135), shade(c, 0.92))
    m.solid(cylinder_points((0, 0.318, -0.005), 0.131, 0.024, 10), hexc(band))
    m.solid([(-0.1, 0.31, 0.09), (0.1, 0.31, 0.09), (-0.09, 0.3, 0.2), (0.09, 0.3, 0.2),
             (-0.1, 0.318, 0.09), (0.1, 0.318, 0.09), (-0.09, 0.306, 0.2), (0.09, 0.306, 0.2)], hexc("#1d1a1a"))
    m.solid(geom.place(centred_box((0, 0, 0), (0.04, 0.04, 0.01)), pos=(0, 0.345, 0.133), rot=(-10, 0, 45)),
            hexc("#d4af37"))
    return _scaled(m, WOMAN.scale)


def officer_hair_mesh(hair):
    m = Mesh()
    hc = hexc(hair)
    _crown(m, hc, grow=0.002)
    m.solid(ellipsoid_points((0, 0.2, -0.13), (0.05, 0.045, 0.04), 3, 7), hc)
    return _scaled(m, WOMAN.scale)


def officer_gear_mesh(uniform):
    """On the torso: badge, shoulder boards, radio and tie over the uniform."""
    m = Mesh()
    t = WOMAN.torso
    u = hexc(uniform)
    m.solid(geom.place(centred_box((0, 0, 0), (0.045, 0.05, 0.012), 0.006), pos=(-0.08, t * 0.7, 0.128)),
            hexc("#d4af37"))
    for sx in (-1, 1):
        m.solid(box_points((sx * 0.1 if sx > 0 else -0.19, t - 0.02, -0.05), (0.19 if sx > 0 else -0.1, t + 0.005, 0.05)),
                shade(u, 0.6))
    m.solid(box_points((0.07, t * 0.66, 0.1), (0.12, t * 0.8, 0.13), 0.005), hexc("#2b2b2b"))
    m.solid([(-0.014, t - 0.04, 0.09), (0.014, t - 0.04, 0.09), (0.0, t * 0.45, 0.125), (-0.02, t * 0.5, 0.118),
             (0.02, t * 0.5, 0.118), (0.0, t - 0.04, 0.1)], hexc("#1d1a1a"))
    return m


def officer_belt_mesh():
    """Duty belt with holster and cuff pouch, worn on the hips."""
    m = Mesh()
    h = WOMAN.hips_w
    m.solid(box_points((-h - 0.012, 0.03, -0.112), (h + 0.012, 0.09, 0.112), 0.012), hexc("#1d1a1a"))
    m.solid(centred_box((0, 0.06, 0.116), (0.05, 0.04, 0.012)), hexc("#d4af37"))
    m.solid(box_points((h, -0.08, -0.04), (h + 0.045, 0.07, 0.05), 0.01), hexc("#2a2626"))
    m.solid(box_points((-h - 0.04, 0.0, -0.03), (-h, 0.07, 0.04), 0.008), hexc("#2a2626"))
    return m


def gun_mesh():
    m = Mesh()
    m.solid(box_points((-0.012, -0.02, -0.02), (0.012, 0.01, 0.12), 0.004), hexc("#2b2b30"))
    m.solid(geom.place(centred_box((0, 0, 0), (0.022, 0.07, 0.03), 0.004), pos=(0, -0.05, -0.005), rot=(-15, 0, 0)),
            hexc("#3a3030"))
    return m


def cuffs_mesh():
    m = Mesh()
    for sx in (-1, 1):
        m.solid(cylinder_points((sx * 0.04, 0, 0), 0.028, 0.014, 8, axis="y"), hexc("#b8bec6"))
    m.solid(centred_box((0, 0, 0), (0.06, 0.008, 0.008)), hexc("#8a9098"))
    return m


def card_mesh():
    """The driving licence in a hand: a cream card with a photo square and a blue band."""
    m = Mesh()
    m.solid(box_points((-0.043, -0.027, -0.002), (0.043, 0.027, 0.002)), hexc("#f3ead6"))
    m.solid(box_points((-0.037, -0.018, 0.002), (-0.012, 0.014, 0.003)), hexc("#9a6440"))
    m.solid(box_points((-0.043, 0.018, 0.002), (0.043, 0.027, 0.003)), hexc("#2f6fd0"))
    return m


def gag_mesh():
    m = Mesh()
    m.solid(box_points((-0.118, 0.1, -0.03), (0.118, 0.145, 0.112), 0.01), hexc("#d8d2c4"))
    return m


def tape_mesh(radius):
    m = Mesh()
    m.solid(cylinder_points((0, 0, 0), radius, 0.05, 8), hexc("#b8a88a"))
    return m
