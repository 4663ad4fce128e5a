"""Checks of the model kit's promises: sound meshes (closed ones really closed, wound outwards,
unit normals, colours in range), every joint and anchor where the level looks for it, clips that
move only existing joints, and files on disk that match the generator.

    python3 -m unittest discover -s tools/models -t tools
"""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import models  # noqa: E402
from models import catalogue, geom, meshcheck  # noqa: E402
from models.registry import ASSETS  # noqa: E402

catalogue.register()
FILES = models.all_files()
MESHES = {p: json.loads(FILES[p]) for p in models.mesh_paths()}


def find(node, path):
    for part in path.split("/"):
        node = next((c for c in node.get("children", []) if c.get("name") == part), None)
        if node is None:
            return None
    return node


def names(node, out=None):
    out = set() if out is None else out
    out.add(node.get("name"))
    for c in node.get("children", []):
        names(c, out)
    return out


def mesh_refs(node, out=None):
    out = [] if out is None else out
    for c in node.get("components", []):
        if c.get("type") in ("MeshFilter", "SkinnedMeshRenderer"):
            out.append(c["mesh"])
    for c in node.get("children", []):
        mesh_refs(c, out)
    return out


class GeometryTest(unittest.TestCase):
    def test_hull_is_closed_and_faces_out(self):
        for pts in (geom.box_points((0, 0, 0), (1, 2, 3)), geom.box_points((0, 0, 0), (1, 1, 1), 0.2),
                    geom.cylinder_points((0, 0, 0), 0.5, 1, 7, "x"), geom.ellipsoid_points((1, 2, 3), (0.5, 1, 0.3))):
            j = geom.Mesh().solid(pts, (1, 0, 0)).to_json()
            self.assertEqual(meshcheck.problems(j), [])
            self.assertGreater(meshcheck.volume(j), 0)

    def test_unit_box_volume_and_engine_winding(self):
        j = geom.Mesh().solid(geom.box_points((0, 0, 0), (1, 1, 1)), (1, 1, 1)).to_json()
        self.assertAlmostEqual(meshcheck.volume(j), 1.0, places=6)
        # The face towards -z, seen from in front of it (looking +z, x right, y up), runs clockwise.
        v, t = j["vertices"], j["triangles"]
        for k in range(0, len(t), 3):
            a, b, c = (v[t[k]], v[t[k + 1]], v[t[k + 2]])
            if a[2] == b[2] == c[2] == 0:
                area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])
                self.assertLess(area, 0)

    def test_flat_points_are_refused(self):
        with self.assertRaises(ValueError):
            geom.hull([(0, 0, 0), (1, 0, 0), (0, 1, 0), (1, 1, 0)])

    def test_checker_catches_broken_meshes(self):
        good = geom.Mesh().solid(geom.box_points((0, 0, 0), (1, 1, 1)), (1, 1, 1)).to_json()
        cases = {
            "open": dict(good, triangles=good["triangles"][:-3]),
            "flipped": dict(good, triangles=good["triangles"][:3][::-1] + good["triangles"][3:]),
            "normal": dict(good, normals=[[0, 2, 0]] + good["normals"][1:]),
            "colour": dict(good, colors=[[1.5, 0, 0]] + good["colors"][1:]),
        }
        for what, j in cases.items():
            self.assertTrue(meshcheck.problems(j), what)


class MeshFileTest(unittest.TestCase):
    def test_every_mesh_is_sound(self):
        for path, j in MESHES.items():
            self.assertEqual(meshcheck.problems(j), [], path)
            if j.get("closed"):
                self.assertGreater(meshcheck.volume(j), 0, path)
            self.assertNotIn("name", j, path + ": a mesh file must not read as a template")

    def test_heads_carry_the_face_shapes_in_order(self):
        for path, j in MESHES.items():
            if "/Head/" in path or path.endswith("Officer/head"):
                self.assertEqual([s["name"] for s in j["blendShapes"]], models.people.FACE_SHAPES, path)
                # Each shape moves something: a blink that shuts nothing is a broken face.
                for s in j["blendShapes"]:
                    self.assertTrue(any(any(abs(x) > 1e-4 for x in d) for d in s["deltas"]), path + " " + s["name"])

    def test_polygon_budget(self):
        def tris(tree):
            return sum(len(MESHES[m]["triangles"]) // 3 for m in mesh_refs(tree))
        self.assertLess(tris(models.person(True, 7)), 2000)
        self.assertLess(tris(models.officer(5)), 2200)
        for style in models.STYLES:
            self.assertLess(tris(models.car(style)), 3000, style)
        self.assertLess(tris(models.boar()), 3000)
        self.assertLess(tris(models.ufo()), 3000)


class TemplateTest(unittest.TestCase):
    def test_people_have_every_joint_and_prop(self):
        trees = [models.person(g, i) for g in (True, False) for i in (1, 7, 40)] + [models.officer(k) for k in (1, 15)]
        for tree in trees:
            for joint, path in models.JOINT_PATHS.items():
                self.assertIsNotNone(find(tree, path), tree["name"] + " lacks " + joint)
            props = ("shoukao", "eyebrow") if tree["name"].startswith("womanRole") else (
                "jiazhao", "shoukao", "kouzhao", "shoujiaodai", "jiaojiaodai", "eyebrow")
            for prop in props:
                self.assertIn(prop, names(tree), tree["name"])
        off = models.officer(2)
        for prop in ("gun", "bullet", "cap"):
            self.assertIn(prop, names(off))

    def test_photo_traits_reach_the_model(self):
        # Boy/1 wears glasses, Girl/1 none; a bald man still gets his stubble as hair.
        self.assertIn("glasses", names(models.person(False, 1)))
        self.assertNotIn("glasses", names(models.person(True, 1)))
        self.assertIsNotNone(find(models.person(False, 3), models.JOINT_PATHS["head"] + "/hair"))
        with self.assertRaises(ValueError):
            models.person(True, 41)

    def test_cars_have_the_anchors_the_level_reads(self):
        anchors = ["body", "window", "windowDownPos", "driverParent", "trunk", "TrunkGroup", "hood", "IDF", "IDB",
                   "wheel1", "wheel2", "wheel3", "wheel4", "CarHead", "CarTail", "runGame_cameraPos", "runGame_rolePos",
                   "ARole", "BRole", "ARole/ACamera", "BRole/BCamera", "trunkgameRolePos", "trunkgameRoleCamerPos",
                   "FrontTrunkgameRolePos", "FrontTrunkgameRoleCamerPos", "bubblePos", "carcutDriverPos", "cutGroup"]
        for style in models.STYLES:
            tree = models.car(style, "blue", plate="KT407")
            for a in anchors:
                self.assertIsNotNone(find(tree, a), style + " lacks " + a)
            for p in ("IDF", "IDB"):
                self.assertEqual(find(tree, p)["components"][0]["text"], "KT407")
        self.assertIsNotNone(find(models.car("van"), "otherDoor"))
        self.assertIsNotNone(find(models.car("police"), "lightBlue"))
        for bad in (("tank", "red"), ("sedan", "plaid")):
            with self.assertRaises(ValueError):
                models.car(*bad)


    def test_riders_have_the_nodes_their_classes_move(self):
        """The boar's animator moves its legs and head; the saucer's ring spins and its two
        hatch panels turn; both seat a rider and carry the officer's and camera's anchors."""
        common = ["driverParent", "ARole/ACamera", "BRole/BCamera", "bubblePos", "CarHead", "CarTail"]
        boar, ufo = models.boar(), models.ufo()
        for a in common + ["model/head", "model/legFL", "model/legBR"]:
            self.assertIsNotNone(find(boar, a), "boar lacks " + a)
        for a in common + ["ring", "dome", "hatch/window", "hatch2/window2"]:
            self.assertIsNotNone(find(ufo, a), "ufo lacks " + a)
        controller = json.loads(FILES[boar["components"][0]["controller"]])
        states = {t["to"]: t["conditions"][0]["value"] for t in controller["anyStateTransitions"]}
        self.assertEqual(states, {"idle": 0, "walk": 1, "run": 2})
        for s in controller["states"]:
            for curve in s["clip"]["curves"]:
                self.assertIsNotNone(find(boar, curve["path"]), s["name"] + " " + curve["path"])
        walk = next(s["clip"] for s in controller["states"] if s["name"] == "walk")
        legs = [c for c in walk["curves"] if "leg" in c["path"]]
        self.assertTrue(all(max(k["v"][0] for k in c["keys"]) - min(k["v"][0] for k in c["keys"]) > 20 for c in legs))


class ClipTest(unittest.TestCase):
    def test_clips_name_only_existing_joints_and_states_cover_the_numbers(self):
        person = models.person(True, 3)
        for rig, path in models.CONTROLLERS.items():
            c = json.loads(FILES[path])
            numbers = set()
            for t in c["anyStateTransitions"]:
                numbers.add(t["conditions"][0]["value"])
            states = {s["name"]: s for s in c["states"]}
            wanted = models.OFFICER_STATES if rig == "Officer" else models.PEOPLE_STATES
            for name, v in wanted.items():
                self.assertTrue(name in states, rig + " lacks " + name)
                self.assertTrue(v in numbers, rig + " " + name)
            for v in (2000, 2001, 2002, 2003):
                self.assertIn(v, numbers, rig)
            for s in c["states"]:
                clip = s["clip"]
                for curve in clip["curves"]:
                    self.assertIsNotNone(find(person, curve["path"]), rig + " " + s["name"] + " " + curve["path"])
                    times = [k["t"] for k in curve["keys"]]
                    self.assertEqual(times, sorted(times))
                    self.assertLessEqual(times[-1], clip["length"] + 1e-9)
                for e in clip.get("events", []):
                    self.assertLessEqual(e["time"], clip["length"])

    def test_walking_moves_the_legs(self):
        c = json.loads(FILES[models.CONTROLLERS["Man"]])
        for name in ("walk", "run", "TerrifiedRun"):
            clip = next(s["clip"] for s in c["states"] if s["name"] == name)
            legs = [cv for cv in clip["curves"] if "upperLeg" in cv["path"]]
            for cv in legs:
                xs = [k["v"][0] for k in cv["keys"]]
                self.assertGreater(max(xs) - min(xs), 20, name)

    def test_hand_over_raises_its_events_in_order(self):
        for rig in ("Man", "Woman"):
            c = json.loads(FILES[models.CONTROLLERS[rig]])
            clip = next(s["clip"] for s in c["states"] if s["name"] == "exitCar")
            self.assertEqual([e["function"] for e in clip["events"]],
                             ["JiazhaoVisible", "JiazhaoVisible", "SendJiazhaoFinish"])
            lean = next(s["clip"] for s in c["states"] if s["name"] == "kaochuang")
            self.assertIn("SendJiazhaoFinish", [e["function"] for e in lean["events"]])

    def test_officer_clips_raise_the_events_the_officer_answers(self):
        c = json.loads(FILES[models.CONTROLLERS["Officer"]])
        events = {s["name"]: [e["function"] for e in s["clip"].get("events", [])] for s in c["states"]}
        for state, event in (("shoukao", "ShoukaoFinish"), ("jijiu", "Jijiu_Finish"),
                             ("shoot_handGun", "ShootFinish"), ("SkinShow", "SkinShowFinish")):
            self.assertEqual(events[state], [event], state)


class FilesOnDiskTest(unittest.TestCase):
    def test_committed_files_match_the_generator(self):
        stale = []
        for path, text in FILES.items():
            file = os.path.join(ASSETS, path + ".json")
            try:
                with open(file, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
        self.assertEqual(stale, [], "run python3 tools/models/generate.py")


if __name__ == "__main__":
    unittest.main()
