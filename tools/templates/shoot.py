#!/usr/bin/env python3
"""Writes the shoot-out: the cover the officer fights from behind the car at the barrier, with its
officer's and camera's spots and the sparks of the gunmen's bullets striking it
(Prefab/Shoot/Obstacle, included by every checkpoint map), the gunmen who kneel in a trunk with a
submachine gun in their hands (Prefab/Shoot/Gunman<face>, placed by the trunk content), the
crosshair screen with its aim ring and drag hint (UI/ShootUi) and the hint finger's motion
(UI/Anim/ShootUiFinger).
Run from anywhere; files go under assets/. `--check` compares instead of writing.

The cover stands on the near lane between the car at the barrier (its rear end about x 2.3) and
the next car of the queue; the gunmen rise from the open trunk facing it."""
import os
import sys

from blocks import BOLD, EDGE, RED, WHITE, YELLOW, empty, kit, label, mesh, node, picture, rect, stretch
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import models  # noqa: E402
from models import geom  # noqa: E402

COVER = "Prefab/Shoot/Obstacle"
SMG = "Prefab/Shoot/Mesh/smg"
FINGER = "UI/Anim/ShootUiFinger"

# World places (the maps stand at the origin): the officer squats behind the cover facing the car,
# the camera looks over her shoulder at the open trunk.
COVER_POS = (4.7, 0, -3.2)
ROLE_POS = ((5.55, 0.12, -3.3), (0, 270, 0))
CAMERA_POS = ((8.4, 1.95, -5.2), (8, 298, 0))
CONCRETE, CONCRETE_DARK, SAND = "#B9B4AA", "#8E8A82", "#C8A96B"
# Sparks flash on the cover's face, one every 0.2 s, round the list.
SPARKS = [(-0.5, 0.75, -0.55), (-0.5, 0.95, 0.35), (-0.5, 0.55, 0.05), (-0.5, 1.05, -0.2), (-0.5, 0.7, 0.6),
          (-0.5, 0.9, -0.75)]
SPARK_TIME = 0.12


def spark(i, pos):
    """A bullet striking the concrete: a white-hot flash and a spray of sparks, gone again at once."""
    return node("spark%d" % (i + 1), active=False, position=pos, components=[
        {"type": "DelayHide", "time": SPARK_TIME},
        {"type": "ParticleSystem", "playOnAwake": True, "looping": False, "duration": 0.08,
         "startLifetime": [0.12, 0.25], "startSpeed": [1.5, 3.0], "startSize": [0.03, 0.07],
         "startColor": [1.0, 0.82, 0.35, 1.0], "gravityModifier": 0.6, "rateOverTime": 160, "maxParticles": 16,
         "shapeRadius": 0.05}],
        children=[mesh("flash", "Sphere", "#FFE58A", scale=(0.16, 0.16, 0.05), kind="unlit"),
                  mesh("dust", "Sphere", "#D8D2C4", pos=(-0.06, 0, 0), scale=(0.24, 0.24, 0.08), kind="unlit")])


def cover():
    """A waist-high concrete road barrier with sandbags along its top, long across the lane."""
    blocks = [
        mesh("base", "Cube", CONCRETE_DARK, pos=(0, 0.12, 0), scale=(0.7, 0.24, 2.1)),
        mesh("wall", "Cube", CONCRETE, pos=(0, 0.55, 0), scale=(0.42, 0.66, 2.0)),
        mesh("cap", "Cube", CONCRETE_DARK, pos=(0, 0.9, 0), scale=(0.46, 0.06, 2.04)),
        mesh("stripe1", "Cube", RED, pos=(-0.215, 0.55, -0.6), scale=(0.01, 0.22, 0.5)),
        mesh("stripe2", "Cube", WHITE, pos=(-0.215, 0.55, 0), scale=(0.01, 0.22, 0.5)),
        mesh("stripe3", "Cube", RED, pos=(-0.215, 0.55, 0.6), scale=(0.01, 0.22, 0.5)),
    ] + [mesh("sandbag%d" % (i + 1), "Capsule", SAND, pos=(0, 1.0, -0.72 + i * 0.48), rotation=(90, 0, 0),
              scale=(0.3, 0.24, 0.16)) for i in range(4)]
    (rx, ry, rz), rrot = ROLE_POS
    (cx, cy, cz), crot = CAMERA_POS
    x0, y0, z0 = COVER_POS
    sparks = [spark(i, p) for i, p in enumerate(SPARKS)]
    return {
        "// what": "The shoot-out's cover: a concrete barrier with sandbags behind the car at the barrier, the "
                   "officer's squatting spot behind it, the camera over her shoulder and the sparks of the gunmen's "
                   "bullets that flash on its face in turn.",
        "name": "Obstacle", "active": False, "position": list(COVER_POS),
        "components": [{"type": "Obstacle", "rolePos": "rolePos", "cameraPos": "cameraPos",
                        "effectList": ["sparks/" + s["name"] for s in sparks]}],
        "children": [
            node("cover", children=blocks),
            node("sparks", children=sparks),
            empty("rolePos", pos=(rx - x0, ry - y0, rz - z0), rotation=rrot),
            empty("cameraPos", pos=(cx - x0, cy - y0, cz - z0), rotation=crot),
        ]}


# ---- the gunmen ---------------------------------------------------------------------------------

GUNMAN_FACES = [31, 33, 35]
GUN_DOWN = 22         # ducked in the closed trunk (Peaple::State); the shoot-out raises them
SPINE = "model/hips/spine"
HAND_R = "model/hips/spine/upperArm_R/lowerArm_R/hand_R"
GUNMETAL, GRIP = "#2B2D33", "#3B3A38"


def gunman_path(face):
    return "Prefab/Shoot/Gunman%d" % face


def gunman_place(pos):
    """Where a gunman kneels in the bay, from his place in the trunk's row: a little towards the
    cabin, so that ducked over his gun he stays inside the closed trunk."""
    x, y, z = pos
    return [x, y, round(z + 0.2, 4)]


def smg_mesh():
    """A compact submachine gun: receiver, barrel, magazine, grip and folded stock. The grip is at
    the origin and the barrel points along +z."""
    parts = [
        (geom.centred_box((0, 0.045, 0.07), (0.05, 0.07, 0.28), bevel=0.008), GUNMETAL),
        (geom.cylinder_points((0, 0.05, 0.21), 0.014, 0.14, segments=8, axis="z"), "#17181C"),
        (geom.centred_box((0, -0.05, 0.12), (0.034, 0.13, 0.04), bevel=0.004), "#17181C"),
        (geom.centred_box((0, -0.03, 0.0), (0.036, 0.09, 0.045), bevel=0.006), GRIP),
        (geom.centred_box((0, 0.04, -0.12), (0.03, 0.05, 0.14), bevel=0.006), GRIP),
    ]
    m = geom.Mesh()
    for points, color in parts:
        m.solid(points, geom.hexc(color))
    return m.to_json()


def gunman(face):
    """A gunman of the trunk: the man of photo `face` with a submachine gun in his right hand and a
    box on the "scoundrel" layer round his upper body, which the crosshair's ray meets. The gun
    drops from sight when he is shot."""
    def make():
        import checkpoint_content  # noqa: E402  (it places the gunmen; imported late, it imports this)
        tree = models.person(False, face, name="Gunman%d" % face)
        hand = tree
        for part in HAND_R.split("/"):
            hand = next(c for c in hand["children"] if c["name"] == part)
        hand.setdefault("children", []).append(
            models.registry.renderer("smg", SMG, "#FFFFFF", pos=(0, -0.07, 0.02), rot=(90, 0, 0)))
        fields = checkpoint_content.peaple_fields(False, face)
        fields.update({"IsScoundrel": True, "StartState": GUN_DOWN, "deadHideList": [HAND_R + "/smg"]})
        tree["components"].insert(0, fields)
        # The box rides on the spine round his torso and head: below the lid while he ducks, up in
        # the crosshair's way once he kneels to aim.
        spine = tree
        for part in SPINE.split("/"):
            spine = next(c for c in spine["children"] if c["name"] == part)
        spine["components"].append({"type": "BoxCollider", "center": [0, 0.36, 0.03], "size": [0.46, 0.76, 0.34]})
        spine["layer"] = "scoundrel"
        tree["layer"] = "scoundrel"
        tree["// what"] = "A gunman with the face of photo Head/Boy/%d, kneeling with a submachine gun." % face
        return tree
    return make


# ---- the screen ---------------------------------------------------------------------------------

RING = 300      # the aim ring's size in canvas units; the crosshair sits inside it
SIGHT = 220


def screen():
    return {
        "// what": "The shoot-out's screen: the crosshair in its aim ring, which fills while the sight rests on a "
                   "gunman, and the hint with the finger that shows the drag, gone at the first touch.",
        "name": "ShootUi", "rect": stretch(),
        "children": [
            # Anchored at the canvas's lower left corner, so its anchored position is a canvas point.
            picture("zhunxinProgress", YELLOW, rect((0, 0), size=(RING, RING), pos=(540, 960)), sprite=kit("aim_ring"),
                    imageType="Filled", fillMethod="Radial360", fillOrigin=2, fillAmount=0, children=[
                        picture("ringBack", "#FFFFFF59", rect((0.5, 0.5), size=(RING, RING)), sprite=kit("aim_ring")),
                        picture("zhunxin", WHITE, rect((0.5, 0.5), size=(SIGHT, SIGHT)), sprite=kit("crosshair"))]),
            picture("help", "#1F3A68D8", rect((0.5, 0), size=(820, 300), pos=(0, 330)), sprite=kit("panel"),
                    imageType="Sliced", children=[
                        label("hintText", "DRAG THE SIGHT ONTO A GUNMAN AND HOLD IT", size=44, outline=EDGE,
                              font=BOLD, node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(780, 110), pos=(0, -16))),
                        picture("finger", WHITE, rect((0.5, 0.5), size=(130, 130), pos=(-160, -50)),
                                animated=FINGER, sprite=kit("icon_hand"), preserveAspect=True)]),
        ]}


def finger_controller():
    """The hint's finger slides right and back, again and again."""
    return {"defaultState": "drag", "states": [{"name": "drag", "clip": {"length": 1.6, "loop": True, "curves": [
        {"path": "", "type": "RectTransform", "property": "anchoredPosition", "interpolation": "linear",
         "keys": [{"t": 0, "v": [-160, -50]}, {"t": 0.8, "v": [160, -50]}, {"t": 1.6, "v": [-160, -50]}]}]}}]}


FILES = {COVER: cover, "UI/ShootUi": screen, FINGER: finger_controller, SMG: smg_mesh}
FILES.update({gunman_path(f): gunman(f) for f in GUNMAN_FACES})


if __name__ == "__main__":
    sys.exit(run(FILES))
