"""The props of the hood's two games, as low-poly solids in the model kit's style: the engine's
top with its coloured ports on two sides and the five pipe shapes that join them, and the fuel
filler with its cap, the jerrycan that pours into it and the fuel stream. `engine_prop` and
`refuel_prop` give the nodes a kit car's hood carries (checkpoint_content puts them there);
`mesh_files` the meshes they draw, under "Props/Hood/".

The engine prop is turned half round on the engine, so that in its own frame the camera looks
up +z from the bumper: the ports of side 0 stand in the far row, those of side 1 (the ones the
engine shuffles) in the near row, and place index 0 is on the screen's right, so that a pipe
whose far end lies one place to the right of its near end is the "right" pipe. References in
the nodes run from the car's root, as the car template resolves them."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
from models import geom  # noqa: E402
from models.geom import Mesh, box_points, cylinder_points, hexc  # noqa: E402

MESH_DIR = "Props/Hood/"
PORT_LAYER = "MaintenanceEngine_Port"
WHITE = (1, 1, 1)

# ---- the engine ----------------------------------------------------------------------------------

TOP_Y = 0.3              # the engine mesh's top plate, from the engine node
PORT_Y = TOP_Y + 0.07    # a port's mouth: where its node sits and a pipe starts
PLACE_GAP = 0.15         # between two places of a row
ROW_Z = 0.15             # the rows stand at -ROW_Z (side 1, near) and +ROW_Z (side 0, far)
PIPE_RISE = 0.07         # how high a pipe arches over the engine
# The pairs: colour type, name and colour. Each colour has one port on each side.
COLOURS = [(0, "red", "#E04040"), (1, "blue", "#2F6FD0"), (2, "yellow", "#FFCC33")]
# The pipe shapes by the place difference (near port's index minus far port's).
PIPES = {"zhixian": 0, "right": 1, "right_right": 2, "left": -1, "left_left": -2}


def _cyl(base, radius, height, segments=10):
    """An upright prism standing on `base` (the kit's cylinders are centred on their point)."""
    return cylinder_points((base[0], base[1] + height / 2, base[2]), radius, height, segments)


def place_x(index):
    """Place 0 is on the right of the screen (+x of the prop frame), the last on the left."""
    return PLACE_GAP * (1 - index)


def engine_top():
    """The manifold bolted on the engine: the plate the ports stand in."""
    m = Mesh()
    m.solid(box_points((-0.3, TOP_Y, -0.24), (0.3, TOP_Y + 0.03, 0.24), 0.01), hexc("#3b3f46"))
    for z in (-ROW_Z, ROW_Z):  # a rail along each row
        m.solid(box_points((-0.27, TOP_Y + 0.03, z - 0.05), (0.27, TOP_Y + 0.036, z + 0.05)), hexc("#6c717a"))
    for x in (-0.26, 0.26):    # bolts
        for z in (-0.21, 0.21):
            m.solid(_cyl((x, TOP_Y + 0.03, z), 0.012, 0.012, 6), hexc("#b8bcc4"))
    return m


def port_mesh():
    """A port stub, its mouth at the origin: tinted by its material (the colour of its pair)."""
    m = Mesh()
    m.solid(_cyl((0, -0.07, 0), 0.045, 0.02), geom.shade(WHITE, 0.55))  # collar
    m.solid(_cyl((0, -0.05, 0), 0.034, 0.05), WHITE)
    m.solid(_cyl((0, 0.0, 0), 0.022, 0.004), geom.shade(WHITE, 0.25))   # the opening
    return m


def _frame(t):
    """Two unit vectors across the direction t."""
    t = geom.normalize(t)
    up = (0, 1, 0) if abs(t[1]) < 0.9 else (1, 0, 0)
    a = geom.normalize(geom.cross(t, up))
    return a, geom.cross(a, t)


def pipe_mesh(d):
    """A hose from a near port (the origin) arching over to the far port `d` places to the right."""
    end = (PLACE_GAP * d, 0.0, 2 * ROW_Z)
    mid = (end[0] / 2, PIPE_RISE * 2, end[2] / 2)   # the control point of a quadratic curve
    steps, radius = 10, 0.02

    def at(s):
        return tuple((1 - s) ** 2 * 0 + 2 * (1 - s) * s * mid[i] + s * s * end[i] for i in range(3))

    m = Mesh()
    for k in range(steps):
        p0, p1 = at(k / steps), at((k + 1) / steps)
        a, b = _frame(geom.sub(p1, p0))
        ring = []
        for p in (p0, p1):
            for j in range(8):
                th = 2 * math.pi * j / 8
                ring.append(geom.add(p, geom.add(geom.mul(a, radius * math.cos(th)), geom.mul(b, radius * math.sin(th)))))
        m.solid(ring, WHITE)
    for p in ((0, 0, 0), end):  # the clamps on the ports
        m.solid(cylinder_points((p[0], -0.012, p[2]), 0.03, 0.024, 10), geom.shade(WHITE, 0.7))
    return m


def _port(name, side, colour_type, colour, index):
    z = -ROW_Z if side == 1 else ROW_Z
    return {"name": name, "layer": PORT_LAYER, "position": [round(place_x(index), 4), PORT_Y, z],
            "components": [{"type": "MeshFilter", "mesh": mesh_path("port", port_mesh)},
                           {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": colour}]},
                           {"type": "BoxCollider", "center": [0, -0.03, 0], "size": [0.1, 0.08, 0.1]},
                           {"type": "MaintenanceEngine_Port", "PosIndex": index, "PosType": side,
                            "ColorType": colour_type}]}


def look(frm, to):
    """Euler angles (pitch, yaw, 0) that turn a camera at `frm` to look at `to`, in one frame."""
    d = geom.sub(to, frm)
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    return [round(pitch, 3), round(yaw, 3), 0]


def engine_prop(base="engine/MaintenanceEngine"):
    """The `MaintenanceEngine` node below a kit car's "engine" (at `base` from the car's root):
    the far row (side 0) comes first under "ports", so the help arrow starts there and points at
    its partner in the near row."""
    far = [_port(name + "_far", 0, ct, colour, ct) for ct, name, colour in COLOURS]
    near = [_port(name + "_near", 1, ct, colour, ct) for ct, name, colour in COLOURS]
    pipes = [{"name": name, "active": False, "position": [0, PORT_Y, -ROW_Z],
              "components": [{"type": "MeshFilter", "mesh": mesh_path("pipe_" + name, lambda d=d: pipe_mesh(d))},
                             {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]},
                             {"type": "MaintenanceEngine_line", "meshRenderer": base + "/" + name + ":MeshRenderer"}]}
             for name, d in PIPES.items()]
    target = (0, PORT_Y, 0.02)
    cam = (0, TOP_Y + 0.98, -0.32)
    fields = {"type": "MaintenanceEngine", "port": [base + "/ports/" + p["name"] for p in near],
              "cameraPos": base + "/cameraPos"}
    fields.update({name: base + "/" + name for name in PIPES})
    return {"name": "MaintenanceEngine", "rotation": [0, 180, 0],
            "components": [fields, {"type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.66, 0.4, 0.56]},
                           {"type": "OutlineHighlight", "enabled": False}],
            "children": [{"name": "top", "components": [{"type": "MeshFilter", "mesh": mesh_path("engineTop", engine_top)},
                                                        {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]}]},
                         {"name": "ports", "children": far + near}] + pipes +
                        [{"name": "cameraPos", "position": list(cam), "rotation": look(cam, target)}]}


# ---- the fuel filler -------------------------------------------------------------------------------

NECK_H = 0.08           # the filler's mouth above its node
# The cap rides in a frame a quarter of the world's size, at local height 1 on the mouth: the
# game's raise to 1.178 lifts it a hand's width, clear of the closed hood.
CAP_SCALE = 0.25
CAP_REST = 1.0
CAN_PIVOT = (0, 0.43, -0.39)   # the jerrycan above the mouth, towards the officer (world axes)
SPOUT = (0, 0.39, 0.1)         # the spout's tip on the upright can
STREAM_TOP = 0.33              # where the tipped can's spout pours from, above the mouth
AMBER = "#E8A628"


def filler_neck():
    m = Mesh()
    m.solid(_cyl((0, 0, 0), 0.07, 0.02, 12), hexc("#2b2b30"))
    m.solid(_cyl((0, 0.02, 0), 0.045, NECK_H - 0.03, 12), hexc("#5a5e66"))
    m.solid(_cyl((0, NECK_H - 0.012, 0), 0.058, 0.012, 12), hexc("#b8bcc4"))  # the rim
    m.solid(_cyl((0, NECK_H - 0.001, 0), 0.03, 0.002, 12), hexc("#141416"))   # the opening
    return m


def cap():
    """The filler cap, drawn at four times its size for its quarter-size frame."""
    m = Mesh()
    yellow = hexc("#FFCC33")
    k = 1 / CAP_SCALE
    m.solid(_cyl((0, 0, 0), 0.056 * k, 0.03 * k, 12), yellow)
    m.solid(box_points((-0.045 * k, 0.03 * k, -0.012 * k), (0.045 * k, 0.045 * k, 0.012 * k), 0.004 * k),
            geom.shade(yellow, 0.7))  # the grip
    return m


def jerrycan():
    """A red jerrycan standing on its node, the spout at the top front (+z), the handle behind it."""
    m = Mesh()
    red = hexc("#d8262a")
    m.solid(box_points((-0.07, 0, -0.13), (0.07, 0.34, 0.13), 0.02), red)
    m.solid(box_points((-0.072, 0.1, -0.11), (0.072, 0.24, 0.11), 0.01), geom.shade(red, 0.8))  # the pressed panel
    m.solid(_cyl((0, 0.33, SPOUT[2]), 0.022, SPOUT[1] - 0.33, 8), hexc("#f2f2f2"))
    for z in (-0.1, -0.02):
        m.solid(box_points((-0.012, 0.34, z - 0.012), (0.012, 0.39, z + 0.012)), geom.shade(red, 0.7))
    m.solid(box_points((-0.012, 0.38, -0.112), (0.012, 0.4, -0.008)), geom.shade(red, 0.7))
    return m


def stream():
    """The fuel falling from the spout (at the origin) into the mouth; its blend shape "empty"
    draws the lower end up to the spout."""
    m = Mesh()
    m.solid(_cyl((0, -STREAM_TOP + 0.02, 0), 0.016, STREAM_TOP - 0.02, 8), hexc(AMBER))
    return m


def _stream_shapes():
    return [("empty", lambda p, tag: (0, STREAM_TOP - 0.02, 0) if p[1] < -0.01 else (0, 0, 0))]


def refuel_prop(pos, camera_from, base="Refuel"):
    """The `Refuel` node at `pos` (the floor of the engine bay, in the car's frame), with the
    camera at `camera_from` from the mouth. The jerrycan's group is turned so that its axes are
    the world's while the car stands at the barrier: the game tips the can to a world rotation."""
    mouth = (0, NECK_H, 0)
    target = (-0.2, NECK_H + 0.2, 0)
    cam = geom.add(target, camera_from)
    return {"name": "Refuel", "position": [round(x, 4) for x in pos],
            "components": [{"type": "Refuel", "cameraPos": base + "/cameraPos", "youtongGroup": base + "/youtongGroup",
                            "youtong": base + "/youtongGroup/youtong", "gaizi": base + "/gaiziRoot/gaizi",
                            "you": base + "/youtongGroup/you:SkinnedMeshRenderer"},
                           {"type": "BoxCollider", "center": [0, 0.07, 0], "size": [0.17, 0.17, 0.17]},
                           {"type": "OutlineHighlight", "enabled": False}],
            "children": [
                {"name": "neck", "components": [{"type": "MeshFilter", "mesh": mesh_path("fillerNeck", filler_neck)},
                                                {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]}]},
                {"name": "gaiziRoot", "position": [0, round(NECK_H - CAP_REST * CAP_SCALE, 4), 0],
                 "scale": [CAP_SCALE] * 3, "children": [
                    {"name": "gaizi", "active": False, "position": [0, CAP_REST, 0],
                     "components": [{"type": "MeshFilter", "mesh": mesh_path("fillerCap", cap)},
                                    {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]}]}]},
                {"name": "youtongGroup", "active": False, "position": list(mouth), "rotation": [0, 90, 0], "children": [
                    {"name": "youtong", "position": list(CAN_PIVOT), "components": [
                        {"type": "MeshFilter", "mesh": mesh_path("jerrycan", jerrycan)},
                        {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]}]},
                    {"name": "you", "active": False, "position": [0, STREAM_TOP, 0], "components": [
                        {"type": "SkinnedMeshRenderer", "mesh": mesh_path("stream", stream, _stream_shapes),
                         "materials": [{"kind": "lit", "color": "#FFFFFF"}]}]}]},
                {"name": "cameraPos", "position": [round(x, 4) for x in cam], "rotation": look(cam, target)}]}


# ---- meshes --------------------------------------------------------------------------------------

MESHES = {}


def mesh_path(name, make, shapes=None):
    """Registers a builder (and its blend shapes) and returns the mesh's resource path."""
    path = MESH_DIR + name
    MESHES.setdefault(path, (make, shapes))
    return path


def mesh_files():
    """Resource path -> function making the mesh JSON, for every mesh registered so far."""
    return {path: (lambda make=make, shapes=shapes: make().to_json(shapes() if shapes else None))
            for path, (make, shapes) in sorted(MESHES.items())}
