"""The special riders of the queue: a wild boar with a saddle, ridden by its driver, and a flying
saucer with a spinning rim and a two-part hatch. Both face +z like the cars, stand on y = 0 and
carry the anchors the level moves the officer, the camera and the rider to (README.md).

The boar walks on four legs hung from hip joints; its controller has the integer "type" with
idle 0, walk 1 and run 2. The saucer's `ring` spins about y; its hatch opens towards the
officer's side (-x): `window` swings up and out from its top hinge, `window2` drops out from
its bottom hinge.
"""
import math

from . import geom
from .geom import Mesh, box_points, centred_box, cylinder_points, ellipsoid_points, hexc, shade
from .registry import data, empty, mesh, renderer

# ---- the boar ------------------------------------------------------------------------------------

BRISTLE = hexc("#4a3321")
HIDE = hexc("#6b4a2b")
BELLY = hexc("#8a6a48")
SNOUT = hexc("#c98f86")
TUSK = hexc("#f3ead6")
HOOF = hexc("#262222")
SADDLE = hexc("#b5523b")
BLANKET = hexc("#ffcc33")
EYE = hexc("#1d1a1a")

BOAR_BACK = 0.92          # height of the saddle's top: the rider's seat
BOAR_HIP = 0.62           # where the legs hang from
BOAR_LEGS = {"legFL": (-0.22, 0.5), "legFR": (0.22, 0.5), "legBL": (-0.22, -0.5), "legBR": (0.22, -0.5)}
# The rider's feet-origin: the riding clips put the hips this far above it.
RIDE_HIP = 0.55


def boar_body_mesh():
    m = Mesh()
    # A barrel body, higher at the shoulders, with a pale belly and a dark bristle ridge.
    m.solid(ellipsoid_points((0, 0.66, 0.05), (0.36, 0.3, 0.78), rings=5, segments=10), HIDE,
            face_color=lambda n: BELLY if n[1] < -0.6 else None)
    m.solid(ellipsoid_points((0, 0.74, 0.38), (0.34, 0.3, 0.42), rings=4, segments=10), HIDE)
    m.solid(box_points((-0.07, 0.9, -0.45), (0.07, 1.02, 0.62), 0.03), BRISTLE)
    # The saddle: a yellow blanket with a red seat over it.
    m.solid(box_points((-0.4, 0.7, -0.2), (0.4, 0.92, 0.3), 0.04), BLANKET)
    m.solid(box_points((-0.24, 0.86, -0.14), (0.24, BOAR_BACK + 0.02, 0.24), 0.05), SADDLE)
    m.solid(box_points((-0.08, BOAR_BACK, 0.18), (0.08, BOAR_BACK + 0.14, 0.26), 0.02), shade(SADDLE, 0.7))
    # A short tail with a tuft.
    m.solid(cylinder_points((0, 0.72, -0.82), 0.035, 0.16, 5, axis="z"), BRISTLE)
    return m


def boar_head_mesh():
    """The head round its neck joint (the origin), looking +z."""
    m = Mesh()
    m.solid(geom.place(cylinder_points((0, 0, 0), 0.24, 0.42, 8, axis="z", radius_top=0.13),
                       pos=(0, -0.04, 0.2)), HIDE)
    m.solid(cylinder_points((0, -0.08, 0.44), 0.1, 0.08, 8, axis="z"), SNOUT)
    for sx in (-1, 1):
        m.solid(centred_box((sx * 0.04, -0.07, 0.485), (0.025, 0.03, 0.01)), EYE)   # nostrils
        m.solid(geom.place(cylinder_points((0, 0, 0), 0.022, 0.16, 5, radius_top=0.008),
                           pos=(sx * 0.11, -0.05, 0.36), rot=(0, 0, sx * -30)), TUSK)
        m.solid(centred_box((sx * 0.14, 0.06, 0.22), (0.04, 0.05, 0.05)), EYE)
        m.solid(geom.place([(0, 0, -0.06), (0, 0, 0.06), (0, 0.18, 0), (sx * 0.05, 0.02, 0)],
                           pos=(sx * 0.14, 0.14, 0.05)), BRISTLE)
    return m


def boar_leg_mesh(front):
    """One leg hanging from its hip (the origin) down to the ground, with a hoof."""
    m = Mesh()
    top = 0.11 if front else 0.13
    m.solid(cylinder_points((0, -0.22, 0), top, 0.44, 6, radius_top=top), HIDE)
    m.solid(cylinder_points((0, -0.47, 0), 0.06, 0.2, 6, radius_top=0.075), HIDE)
    m.solid(box_points((-0.06, -BOAR_HIP, -0.06), (0.06, -BOAR_HIP + 0.07, 0.07), 0.01), HOOF)
    return m


def boar_clip(name, swing, period, bob):
    """Diagonal pairs of legs swing together; the head nods and the body bobs with the stride."""
    n = 4
    curves = []
    for leg, (_, z) in BOAR_LEGS.items():
        phase = 0 if leg in ("legFL", "legBR") else 0.5
        keys = []
        for k in range(n + 1):
            t = period * k / n
            a = swing * math.sin(2 * math.pi * (k / n + phase))
            keys.append({"t": round(t, 4), "v": [round(a, 2), 0, 0]})
        curves.append({"path": "model/" + leg, "type": "Transform", "property": "localEulerAngles", "keys": keys})
    curves.append({"path": "model/head", "type": "Transform", "property": "localEulerAngles", "keys": [
        {"t": round(period * k / n, 4), "v": [round(bob * 8 * math.sin(4 * math.pi * k / n) + 4, 2), 0, 0]}
        for k in range(n + 1)]})
    curves.append({"path": "model", "type": "Transform", "property": "localPosition", "keys": [
        {"t": round(period * k / n, 4), "v": [0, round(bob * 0.04 * abs(math.sin(2 * math.pi * k / n)), 4), 0]}
        for k in range(n + 1)]})
    return {"name": name, "length": period, "loop": True, "curves": curves}


BOAR_STATES = {"idle": 0, "walk": 1, "run": 2}


def boar_controller():
    clips = {"idle": boar_clip("idle", 0, 2.0, 0.25), "walk": boar_clip("walk", 24, 0.8, 1.0),
             "run": boar_clip("run", 40, 0.45, 2.0)}
    return {"parameters": [{"name": "type", "type": "int", "default": 0}], "defaultState": "idle",
            "states": [{"name": n, "clip": c} for n, c in clips.items()],
            "anyStateTransitions": [{"to": n, "conditions": [{"param": "type", "mode": "equals", "value": v}]}
                                    for n, v in BOAR_STATES.items()]}


BOAR_ANIM = "Models/Cars/boar/Anim/boar"


def _rider_anchors(half_width, length, roof, seat_z):
    """The officer's, the camera's and the speech bubble's anchors beside a rider (driver side -x)."""
    return [
        empty("CarHead", pos=(0, 0.5, length / 2)), empty("CarTail", pos=(0, 0.5, -length / 2)),
        empty("bubblePos", pos=(-half_width - 0.2, roof + 0.35, seat_z)),
        empty("ARole", pos=(-half_width - 0.75, 0, seat_z + 0.35), rot=(0, 90, 0),
              children=[empty("ACamera", pos=(0.15, 1.65, -1.6), rot=(14, 0, 0))]),
        empty("BRole", pos=(-half_width - 0.75, 0, seat_z - 0.6), rot=(0, 90, 0),
              children=[empty("BCamera", pos=(-0.15, 1.65, -1.6), rot=(14, 0, 0))]),
        empty("carcutDriverPos", pos=(-half_width - 1.6, 0, -0.2), rot=(0, 90, 0)),
        empty("runGame_cameraPos", pos=(0, 3.2, -length / 2 - 6.0), rot=(14, 0, 0)),
        empty("runGame_rolePos", pos=(-half_width - 1.0, 0, 0)),
    ]


def boar(name="boar"):
    """The boar: `model` (the animated animal: `head`, `legFL`..`legBR`), `driverParent` on the
    saddle (a person placed there at (0, 0, 0) in a riding clip sits on it) and the anchors.
    Its controller is BOAR_ANIM ("type": idle 0, walk 1, run 2)."""
    data(BOAR_ANIM, boar_controller)
    legs = [renderer(leg, mesh("Models/Cars/boar/leg%s" % ("Front" if z > 0 else "Back"),
                               lambda front=z > 0: boar_leg_mesh(front)), pos=(x, BOAR_HIP, z))
            for leg, (x, z) in BOAR_LEGS.items()]
    model = empty("model", children=[
        renderer("body", mesh("Models/Cars/boar/body", boar_body_mesh)),
        renderer("head", mesh("Models/Cars/boar/head", boar_head_mesh), pos=(0, 0.72, 0.78)),
    ] + legs)
    seat_z = 0.02
    children = [model, empty("driverParent", pos=(0, BOAR_BACK + 0.06 - RIDE_HIP, seat_z))]
    children += _rider_anchors(0.4, 1.9, BOAR_BACK + 0.9, seat_z)
    return {"name": name, "// what": "A wild boar with a saddle, ridden to the barrier by its driver.",
            "components": [{"type": "Animator", "controller": BOAR_ANIM}, {"type": "BlobShadow"}],
            "children": children}


# ---- the saucer ----------------------------------------------------------------------------------

HULL = hexc("#a9b8c9")
HULL_DARK = hexc("#6f7e90")
RIM = hexc("#3a4452")
LIGHTS = [hexc("#5de2e7"), hexc("#ffcc33"), hexc("#e04040"), hexc("#38b24a")]
GLASS = "#9CE8F099"

UFO_HOVER = 0.55          # the hull's underside above the road
UFO_RADIUS = 1.6
UFO_DECK = 1.25           # the cockpit floor, where the pilot's seat stands
DOME_R, DOME_H = 0.95, 1.15
DOME_FLAT = 0.72          # the dome is cut flat at this share of its radius on the hatch's side
SEAT_X = -0.35            # the pilot sits towards the hatch, on the officer's side
SEAT_Y = UFO_DECK + 0.32
# The hatch fills the flat side of the dome: the upper panel hangs from the top hinge, the lower
# stands on the deck; they meet at the pilot's shoulders.
HATCH_TOP = UFO_DECK + 0.66
HATCH_MEET = UFO_DECK + 0.3


def ufo_hull_mesh():
    m = Mesh()
    y0 = UFO_HOVER
    m.solid(cylinder_points((0, y0 + 0.2, 0), 0.95, 0.4, 14, radius_top=UFO_RADIUS), HULL,
            face_color=lambda n: shade(HULL, 0.75) if n[1] < -0.5 else None)
    m.solid(cylinder_points((0, y0 + 0.5, 0), UFO_RADIUS, 0.2, 14, radius_top=1.25), HULL)
    m.solid(cylinder_points((0, UFO_DECK - 0.05, 0), 1.25, 0.1, 14, radius_top=DOME_R + 0.08), HULL_DARK)
    # Three landing legs with round pads.
    for k in range(3):
        a = 2 * math.pi * k / 3 + math.pi / 6
        x, z = math.cos(a) * 0.85, math.sin(a) * 0.85
        m.solid(geom.place(cylinder_points((0, 0, 0), 0.05, y0 + 0.25, 6), pos=(x, (y0 + 0.25) / 2, z)), RIM)
        m.solid(cylinder_points((x, 0.03, z), 0.16, 0.06, 8), RIM)
    # A glowing beam port underneath.
    m.solid(cylinder_points((0, y0 + 0.01, 0), 0.45, 0.04, 12), hexc("#5de2e7"))
    # The pilot's seat.
    m.solid(box_points((SEAT_X - 0.2, UFO_DECK, -0.32), (SEAT_X + 0.2, SEAT_Y, 0.05), 0.04), hexc("#4a4a52"))
    m.solid(box_points((SEAT_X - 0.18, SEAT_Y, -0.32), (SEAT_X + 0.18, SEAT_Y + 0.5, -0.22), 0.03), hexc("#4a4a52"))
    m.solid(box_points((SEAT_X - 0.22, UFO_DECK, 0.45), (SEAT_X + 0.22, UFO_DECK + 0.45, 0.62), 0.04), RIM)
    return m


def ufo_ring_mesh():
    """The rim round the hull's widest part, studded with coloured lights: its spin shows."""
    m = Mesh()
    y = UFO_HOVER + 0.4
    n = 16
    for k in range(n):
        a0, a1 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
        pts = []
        for a in (a0, a1):
            for r in (UFO_RADIUS - 0.02, UFO_RADIUS + 0.14):
                for dy in (-0.06, 0.06):
                    pts.append((math.cos(a) * r, y + dy, math.sin(a) * r))
        m.solid(pts, RIM)
        c = (math.cos((a0 + a1) / 2) * (UFO_RADIUS + 0.15), y, math.sin((a0 + a1) / 2) * (UFO_RADIUS + 0.15))
        m.solid(centred_box(c, (0.1, 0.08, 0.1), 0.02), LIGHTS[k % len(LIGHTS)])
    return m


def ufo_dome_mesh():
    """The glass dome over the cockpit, without the hatch's opening on the -x side."""
    m = Mesh()
    pts = [p for p in ellipsoid_points((0, UFO_DECK, 0), (DOME_R, DOME_H, DOME_R), rings=6, segments=14)
           if p[1] >= UFO_DECK - 1e-6]
    pts += geom.ring((0, UFO_DECK, 0), DOME_R, 14)
    # Flattened on the hatch's side, where the two hatch panels close it.
    pts = [(max(x, -DOME_R * DOME_FLAT), y, z) for x, y, z in pts]
    m.solid(pts, (1, 1, 1))
    return m


def ufo_hatch_mesh(height):
    """One hatch panel hanging from (or standing on) its hinge along x: glass in a metal frame,
    in the hinge frame's x-y plane; `height` negative hangs down."""
    m = Mesh()
    w = 0.9
    y0, y1 = min(0, height), max(0, height)
    m.solid(box_points((-w / 2, y0, 0), (w / 2, y1, 0.04), 0.01), hexc("#c8ccd2"))
    m.solid(box_points((-w / 2 + 0.06, y0 + 0.05, 0.03), (w / 2 - 0.06, y1 - 0.05, 0.05)), hexc("#9ce8f0"))
    return m


def ufo(name="ufo"):
    """The saucer: `hull`, `ring` (spins about y), `dome` (glass), the hatch (`hatch/window`, the
    upper panel, and `hatch2/window2`, the lower), `driverParent` in the pilot's seat (a person
    placed there at (0, 0, 0) in a sitting clip sits on it) and the anchors.

    The hinge frames turn the panels' own x into the hinge line: "hatch" looks out of the dome
    (-x), so turning "window" by -x swings it up and out; "hatch2" looks in, so turning
    "window2" by -x tips it out."""
    hx = -DOME_R * DOME_FLAT - 0.03
    hatch = empty("hatch", pos=(hx, HATCH_TOP, -0.05), rot=(0, -90, 0), children=[
        renderer("window", mesh("Models/Cars/ufo/hatchUpper", lambda: ufo_hatch_mesh(HATCH_MEET - HATCH_TOP)))])
    hatch2 = empty("hatch2", pos=(hx, UFO_DECK + 0.02, -0.05), rot=(0, 90, 0), children=[
        renderer("window2", mesh("Models/Cars/ufo/hatchLower", lambda: ufo_hatch_mesh(HATCH_MEET - UFO_DECK - 0.02)))])
    children = [
        renderer("hull", mesh("Models/Cars/ufo/hull", ufo_hull_mesh)),
        renderer("ring", mesh("Models/Cars/ufo/ring", ufo_ring_mesh)),
        renderer("dome", mesh("Models/Cars/ufo/dome", ufo_dome_mesh), GLASS, kind="transparent"),
        hatch, hatch2,
        empty("driverParent", pos=(SEAT_X, SEAT_Y - 0.45, -0.05)),
    ]
    children += _rider_anchors(UFO_RADIUS - 0.35, 2 * UFO_RADIUS, UFO_DECK + DOME_H, -0.05)
    return {"name": name, "// what": "A flying saucer with a spinning rim and a two-part hatch.",
            "components": [{"type": "BlobShadow"}], "children": children}
