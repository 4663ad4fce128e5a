"""Tests of the level table and its validator: the shipped table and maps pass, and each broken
day of a small table fails on the rule it breaks.

    python3 -m unittest discover -s tools/templates -p "test_*.py"
"""
import copy
import json
import os
import shutil
import tempfile
import unittest

import levels
import maps
import validate_levels as v
from levels import break_car, court, day, scan


def faults_of(row, map_id=3):
    return v.validate({map_id: row}, v.text_keys())


class ShippedLevels(unittest.TestCase):
    def test_the_table_and_the_generated_maps_pass(self):
        table = levels.all_maps()
        self.assertEqual(v.validate(table, v.text_keys()), [])
        self.assertEqual(v.validate_generated(table), [])

    def test_every_map_of_the_game_is_in_the_table(self):
        ids = set(levels.all_maps())
        self.assertEqual(ids, set(range(1, 53)) | set(range(1001, 1009)) | {2001, 2002, 2003, 2004, 2006, 2007, 2008})


class BrokenDays(unittest.TestCase):
    # (what is wrong, the day, the rule its fault names)
    CASES = [
        ("guilty car with no button source", day("W I m2", "M G m0"), "C1"),
        ("m above the passable checks", day("W I m4", "M G pl!"), "C1"),
        ("m above the checks of a boar rider", day("M I boar m3", "M G pl!"), "C1"),
        ("innocent with a red cue", day("W I m2 ph!", "M G pl!"), "C2"),
        ("wanted driver with a different photo", day("W I m2", "M G WNT ph! head=4", wanted=(141004, "M", 4)), "C3"),
        ("notice shows another face", day("W I m2", "M G WNT head=4", wanted=(141004, "M", 5)), "C3"),
        ("notice of the other sex", day("W I m2", "W G WNT head=4 name=121101", wanted=(141002, "W", 4)), "C3"),
        ("wanted driver and no notice", day("W I m2", "M G WNT head=4"), "C3"),
        ("name key of the other sex", day("W I m2 name=122001", "M G pl!"), "C5"),
        ("OnlySearch on an innocent", day("W I m2 S:6", "M G pl!"), "C6"),
        ("cut over more panels than the car has", day("W I m2", "M G ph! C:3/1"), "C6"),
        ("contraband in an innocent car", day("W I m2 T:h1+x2", "M G pl!"), "C7"),
        ("a trunk on a boar", day("M I boar m2 T:h2", "M G pl!"), "C7"),
        ("finger anchor outside day 2", day("W I m3 T:h2 newhelp", "M G pl!"), "C7"),
        ("hood work on a hatchback", day("W I hatch m3 H:r", "M G pl!"), "C8"),
        ("sick and on fire", day("W I m2", "M N fire sick=self"), "C9"),
        ("runner and sniper", day("W I m2", "M G pl! run1 snp"), "C9"),
        ("a chase that does not exist", day("W I m2", "M G pl! run7"), "C10"),
        ("tyre shot on a saucer", day("W I m2", "M G ufo pl! snp"), "C10"),
        ("burning boar", day("W I m2", "M N boar fire"), "C11"),
        ("two fake cards", day("W G fake", "M G fake"), "C13"),
        ("two bribes", day("W I m2 tip20", "M I m2 tip30", "M G pl!"), "C13"),
        ("a line that is no driver line", day("W I m2 say=151001", "M G pl!"), "C19"),
        ("a day-ending car before others", day("M G pl!", "W I m2"), "end"),
        ("the burning car before others", day("M N fire", "W I m2"), "end"),
        ("story on a guilty first car", day("M G pl! story", story=True), "C18"),
        ("payout the day cannot reach", day("W I m2", "M G pl!", pay=300), "pays"),
    ]
    STANDALONE = [
        ("two games on one map", dict(scan(1, 60, 3, [70, 80, 90]), **{"break": {"id": 1, "parts": 10}}), "C4"),
        ("no parked car", dict(break_car(1, 10), parked=0), "C4"),
        ("more cars to catch than fast cars", scan(1, 60, 3, [70, 50, 60, 80]), "C15"),
        ("a car standing still", scan(1, 60, 1, [70, 0]), "C15"),
        ("a car with nothing to break", break_car(1, 0), "C16"),
    ]

    def test_each_broken_day_names_its_rule(self):
        for what, row, rule in self.CASES + self.STANDALONE:
            with self.subTest(what):
                faults = faults_of(row)
                self.assertTrue(any(rule in f for f in faults), "%s: %s" % (what, faults))

    def test_a_broken_court_tree_fails(self):
        tree = copy.deepcopy(levels.COURTS["A"])
        tree["list"][0] = (151003, 151004, 151099, 0, 0, False)  # an answer leading nowhere
        row = court("A")
        row["court"] = tree
        self.assertTrue(any("C14" in f for f in faults_of(row, 1002)))

    def test_a_sound_day_passes(self):
        self.assertEqual(faults_of(day("W I m3 T:h2", "M I van m4 H:re T:cc", "W G WNT head=3 name=121101 T:hostM",
                                       wanted=(141003, "W", 3), pay=250)), [])

    def test_a_trunk_with_nothing_put_in_it_is_a_passable_check(self):
        # It opens empty, and an empty trunk passes: plate, photo and trunk make three.
        self.assertEqual(faults_of(day("W I m3", "M G pl!", pay=200)), [])

    def test_unknown_shorthand_is_refused(self):
        self.assertTrue(any("unknown token" in f for f in faults_of(day("W I m2 sunroof"))))


class GeneratedMaps(unittest.TestCase):
    """The validator reads the map files too: a hand edit that drops a car is seen."""

    def test_a_map_file_that_lost_a_car_fails(self):
        root = tempfile.mkdtemp()
        try:
            with open(os.path.join(v.ASSETS, "Prefab/Map/map4.json")) as f:
                seated = [c["include"] for c in v.children_of(v.find(json.load(f), "carListGo"))]
            for path in ["Prefab/Map/Parts/MapBase", "Prefab/Map/map4"] + seated:
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                shutil.copy(os.path.join(v.ASSETS, path + ".json"), os.path.join(root, path + ".json"))
            table = {4: levels.MAPS[4]}
            self.assertEqual(v.validate_generated(table, root), [])
            with open(os.path.join(root, "Prefab/Map/map4.json")) as f:
                m = json.load(f)
            maps_queue = [c for c in m["children"] if c["name"] == "carListGo"][0]
            maps_queue["children"].pop()
            with open(os.path.join(root, "Prefab/Map/map4.json"), "w") as f:
                json.dump(m, f)
            self.assertTrue(any("queue" in f for f in v.validate_generated(table, root)))
        finally:
            shutil.rmtree(root)

    def test_a_stand_alone_map_that_lost_its_game_fails(self):
        """A break-car or court day whose map no longer names its game would start the empty queue."""
        cases = [
            ("break car without its id", 1001, lambda m: m["overrides"][":Map"].pop("BreakCarId"), "C16"),
            ("court without its defendant", 1002, lambda m: m.pop("children"), "defendant"),
            ("court with another tree", 1004, lambda m: m["overrides"][":Map"]["CourtGameList"].pop(), "answers"),
        ]
        for what, map_id, damage, fault in cases:
            with self.subTest(what):
                root = tempfile.mkdtemp()
                try:
                    path = "Prefab/Map/map%d" % map_id
                    for p in ["Prefab/Map/Parts/MapBase", path]:
                        os.makedirs(os.path.join(root, os.path.dirname(p)), exist_ok=True)
                        shutil.copy(os.path.join(v.ASSETS, p + ".json"), os.path.join(root, p + ".json"))
                    table = {map_id: levels.SPECIAL[map_id]}
                    self.assertEqual(v.validate_generated(table, root), [])
                    with open(os.path.join(root, path + ".json")) as f:
                        m = json.load(f)
                    damage(m)
                    with open(os.path.join(root, path + ".json"), "w") as f:
                        json.dump(m, f)
                    self.assertTrue(any(fault in f for f in v.validate_generated(table, root)))
                finally:
                    shutil.rmtree(root)

    def test_each_wanted_day_writes_its_notice_into_its_map(self):
        """Without it the day shows no notice and its wanted driver, with no red cue, stalls the day."""
        rows = {i: r for i, r in levels.all_maps().items() if r.get("wanted")}
        self.assertIn(22, rows)
        for map_id, row in rows.items():
            with self.subTest(map_id):
                tip, sex, head = row["wanted"]
                fields = maps.map_template(map_id, row)["overrides"][":Map"]
                self.assertEqual((fields.get("wantedTipsKey"), fields.get("wantedIsGirl"), fields.get("wantedHeadId")),
                                 (tip, sex == "W", head))
        self.assertNotIn("wantedHeadId", maps.map_template(2, levels.MAPS[2])["overrides"][":Map"])

    def test_each_car_becomes_one_node_in_queue_order(self):
        m = maps.map_template(2, levels.MAPS[2])
        queue = [c for c in m["children"] if c["name"] == "carListGo"][0]["children"]
        self.assertEqual([c["name"] for c in queue], ["car1", "car2", "car3"])
        self.assertEqual([c["//car"] for c in queue], levels.MAPS[2]["cars"])
        trunk = [c for c in queue[0]["children"] if c["name"] == "trunkContent"][0]
        self.assertEqual([t["include"] for t in trunk["children"] if "include" in t],
                         ["Prefab/Trunk/Items/suitcase", "Prefab/Trunk/Items/bag"])
        self.assertEqual(queue[0]["overrides"]["trunk:Trunk"],
                         {"TrunkGroup": "carListGo/car1/trunkContent", "newhelp": "carListGo/car1/trunkContent/newhelp"})


if __name__ == "__main__":
    unittest.main()
