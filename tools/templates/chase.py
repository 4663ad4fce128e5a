#!/usr/bin/env python3
"""Writes the car chase: the three chase roads (Prefab/RunGame/RunGame1-3) with the fleeing car's
waypoints, the barriers, the side limits and the destination trigger; the police car the level
brings in (Prefab/Car/car1); and the flashing body part every kit car carries (`flashing`, used
by checkpoint_content.car_tree). Run from anywhere; files go under assets/. `--check` compares.

The road runs along world z from the game's origin. The fleeing car starts at its first waypoint
(z 0) in the right lane, the police car 50 behind it in the middle; without crashes the police
car closes the gap in about 5 s. The barriers stand in the middle of the road, where the police
car runs unless the player steers it aside; the fleeing car keeps to the side lanes and crosses
the middle only between barriers. A barrier slows the car that hits it to 20 for its `time`, so
the destination lies beyond 30 * (5 + the barriers' times) + 50: dodging wins, and on the longer
roads a police car that hits every barrier arrives too late."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
from blocks import component, empty, mesh, node  # noqa: E402
import models  # noqa: E402
from templategen import run  # noqa: E402

GAME_POS = [0, 0, 700]      # a free area of the world, beyond the home and far from the checkpoint
POLICE_START_Z = -50
LANE = 2.6                  # the side lanes' centres (x); the barriers stand at x 0
LIMIT = 4.0                 # the police car's centre never goes further out than this
ROAD_HALF = 5.5
FLEE_SPEED, BARRIER_TIME = 30, 1.0
PALETTE = {"asphalt": "#4B4F57", "grass": "#79AD57", "kerb": "#C9C4B8", "white": "#FFFFFF", "red": "#E04040",
           "yellow": "#FFCC33", "ink": "#1D1A1A", "navy": "#1F3A68", "blue": "#2F6FD0"}

# Chase id -> the barriers' z (police car's line, x 0) and the fleeing car's waypoints after the
# start (x, z). Every waypoint lies ahead of the one before; lane changes fall between barriers.
CHASES = {
    1: {"barriers": [20, 80],
        "path": [(LANE, 30), (-LANE, 60), (-LANE, 160)]},
    2: {"barriers": [0, 35, 70, 105],
        "path": [(LANE, 6), (-LANE, 30), (-LANE, 40), (LANE, 65), (LANE, 75), (-LANE, 100), (-LANE, 160)]},
    3: {"barriers": [-15, 10, 35, 60, 85, 110],
        "path": [(LANE, 14), (-LANE, 31), (-LANE, 64), (LANE, 81), (LANE, 114), (-LANE, 131), (-LANE, 200)]},
}
FLASHING = ("body",)        # the kit car's parts that flash red after a crash


def destination_z(chase):
    """Where the finish line stands: beyond what the fleeing car covers while a police car that
    dodges every barrier catches it, with the barriers' time added."""
    return FLEE_SPEED * (5 + BARRIER_TIME * len(chase["barriers"])) + 50 + 10


def flashing(tree):
    """Gives the parts of a kit car's body that flash after a crash their `CarColor`."""
    for n in tree.get("children", []):
        if n["name"] in FLASHING:
            n.setdefault("components", []).append({"type": "CarColor"})
    return tree


# ---- the police car -----------------------------------------------------------------------------

POLICE_BOX = (1.8, 1.45, 4.5)
# The police car's box stops short of its front, so it meets the runner's only after the catch:
# touching boxes would shove the two cars apart before front and tail can meet.
POLICE_BOX_SHORT = 0.3


def police_car():
    """The officer's car: the kit's police car, driven by its `RunCar`, with a body heavy enough
    that a barrier moves and the car hardly does."""
    tree = flashing(models.car("police", "white", plate="PD001", name="car1"))
    w, h, l = POLICE_BOX
    tree["// what"] = "The police car of the chase: the kit's police model with RunCar (IsRole) and its body."
    tree["components"] = tree["components"] + [
        component("RunCar", IsRole=True),
        component("Rigidbody", mass=1500, useGravity=False, isKinematic=True, constraints=96),
        component("BoxCollider", center=[0, h / 2, -POLICE_BOX_SHORT / 2], size=[w, h, l - POLICE_BOX_SHORT])]
    return tree


# ---- the road -----------------------------------------------------------------------------------

def road(length):
    start, end = POLICE_START_Z - 60, int(length) + 120
    mid, span = (start + end) / 2, end - start
    parts = [
        mesh("grass", "Cube", PALETTE["grass"], pos=(0, -0.16, mid), scale=(300, 0.2, span + 200)),
        mesh("asphalt", "Cube", PALETTE["asphalt"], pos=(0, -0.06, mid), scale=(ROAD_HALF * 2, 0.1, span),
             components=[component("BoxCollider")]),
        mesh("kerbL", "Cube", PALETTE["kerb"], pos=(-ROAD_HALF - 0.3, 0.0, mid), scale=(0.6, 0.2, span)),
        mesh("kerbR", "Cube", PALETTE["kerb"], pos=(ROAD_HALF + 0.3, 0.0, mid), scale=(0.6, 0.2, span)),
    ]
    for side, x in (("L", -LANE / 2 - 0.1), ("R", LANE / 2 + 0.1)):
        parts.append(empty("lane%s" % side, children=[
            mesh("dash%d" % i, "Cube", PALETTE["white"], pos=(x, 0.0, z), scale=(0.18, 0.02, 4))
            for i, z in enumerate(range(start, end, 12))]))
    scenery = []
    for i, z in enumerate(range(start, end + 60, 22)):
        for side, x in (("L", -16 - (i % 3) * 5), ("R", 14 + (i % 2) * 6)):
            scenery.append(mesh("tree%s%d" % (side, i), "Models/Env/tree%d" % ((i + (side == "R")) % 3), "#FFFFFF",
                                pos=(x, 0, z + (side == "R") * 9), rotation=(0, (i * 53) % 360, 0),
                                scale=(1.7, 1.7, 1.7)))
    for i, z in enumerate(range(start + 20, end, 45)):
        scenery.append(mesh("lamp%d" % i, "Models/Props/lamp", "#FFFFFF", pos=(ROAD_HALF + 1.4, 0, z),
                            rotation=(0, -90, 0), scale=(1.5, 1.5, 1.5)))
    parts.append(empty("scenery", children=scenery))
    return empty("road", children=parts)


def barrier(i, z):
    """A striped roadblock on the middle of the road, light enough to be shoved aside."""
    w, h, d = 2.2, 1.0, 0.6
    # The stripes sit on the face towards the police car, in the block's own (scaled) units.
    stripes = [mesh("stripe%d" % k, "Cube", PALETTE["white"] if k % 2 else PALETTE["red"],
                    pos=(-0.5 + (k + 0.5) / 5, 0, -0.52), scale=(1 / 5, 0.5, 0.04))
               for k in range(5)]
    return node("barrier%d" % (i + 1), position=(0, h / 2, z), components=[
        {"type": "MeshFilter", "mesh": "Cube"},
        {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": PALETTE["yellow"]}]},
        component("BoxCollider"),
        component("Rigidbody", mass=20),
        component("Barrier", time=BARRIER_TIME)], scale=(w, h, d),
        children=[empty("stripes", pos=(0, 0.15, 0), children=stripes)])


def destination(z):
    """The finish line the fleeing car is running for: a trigger across the road under a gate."""
    return node("destination", position=(0, 1.5, z), children=[
        mesh("line", "Cube", PALETTE["white"], pos=(0, -1.49, 0), scale=(ROAD_HALF * 2, 0.02, 1.2)),
        mesh("postL", "Cube", PALETTE["navy"], pos=(-ROAD_HALF - 0.6, 1.5, 0), scale=(0.5, 6, 0.5)),
        mesh("postR", "Cube", PALETTE["navy"], pos=(ROAD_HALF + 0.6, 1.5, 0), scale=(0.5, 6, 0.5)),
        mesh("banner", "Cube", PALETTE["blue"], pos=(0, 4.2, 0), scale=(ROAD_HALF * 2 + 1.7, 1.2, 0.3)),
    ], components=[component("BoxCollider", isTrigger=True, size=[ROAD_HALF * 2, 3, 2]), component("Destination")])


def game(chase_id):
    c = CHASES[chase_id]
    dest = destination_z(c)
    path = [(LANE, 0)] + c["path"]
    return {
        "// what": "Chase %d: %d barriers of %g s on the police car's line, the fleeing car's %d waypoints, the "
                   "finish %d ahead of its start." % (chase_id, len(c["barriers"]), BARRIER_TIME, len(path), dest),
        "name": "RunGame%d" % chase_id, "position": GAME_POS,
        "components": [component("RunGame", cameraPos="cameraPos", CarPos="CarPos", aiPath="aiPath")],
        "children": [
            road(dest),
            empty("cameraPos", pos=(0, 7.5, POLICE_START_Z - 13), rotation=(18, 0, 0)),
            empty("CarPos", pos=(0, 0, POLICE_START_Z)),
            node("aiPath", components=[component("AiPath")], children=[
                empty("pos%d" % (i + 1), pos=(x, 0, z), components=[component("AiPathPos")])
                for i, (x, z) in enumerate(path)]),
            node("posLimit", components=[component("PosLimit", leftPos="posLimit/left", rightPos="posLimit/right")],
                 children=[empty("left", pos=(-LIMIT, 0, 0)), empty("right", pos=(LIMIT, 0, 0))]),
            node("barriers", children=[barrier(i, z) for i, z in enumerate(c["barriers"])]),
            destination(dest),
        ]}


FILES = {"Prefab/Car/car1": police_car}
for _id in CHASES:
    FILES["Prefab/RunGame/RunGame%d" % _id] = (lambda i=_id: game(i))


if __name__ == "__main__":
    sys.exit(run(FILES))
