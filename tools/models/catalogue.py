"""The kit's own templates: one per card photo's person, one officer per skin, one car per style
and the showcase scenes. Maps and mini-games include these or ask the API for variants."""
from . import cars, characters, environments
from .registry import data


def register():
    register_showcase()
    for n in environments.LOOKS:
        environments.environment(n)  # registers the scenery meshes the scene templates use
    for girl, sex in ((True, "Girl"), (False, "Boy")):
        for hid in range(1, 41):
            data("Models/People/%s/%s%d" % (sex, sex, hid),
                 lambda girl=girl, hid=hid: characters.person(girl, hid))
    for skin in characters.OFFICER_SKINS:
        data("Models/People/Officer/womanRole%d" % skin, lambda skin=skin: characters.officer(skin))
    for style in cars.STYLES:
        data("Models/Cars/%s/%s" % (style, style), lambda style=style: cars.car(style, "red" if style != "police" else "white"))


def seated(car_tree, person_tree):
    """The car with `person_tree` sitting below its "driverParent"."""
    for node in car_tree["children"]:
        if node["name"] == "driverParent":
            node.setdefault("children", []).append(person_tree)
            return car_tree
    raise ValueError("car has no driverParent")


def showcase_simple():
    car = seated(cars.car("sedan", "blue", plate="KT407"), characters.person(True, 12, name="driver"))
    car["rotation"] = [0, 0, 0]
    off = characters.officer(1, name="officer")
    off["position"] = [-1.8, 0, 0.3]
    off["rotation"] = [0, 60, 0]
    return {"children": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [-4.2, 1.75, -1.2], "rotation": [10, 62, 0],
         "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.1, "farClipPlane": 300,
                         "backgroundColor": "#8FC7F2"}]},
        {"include": "Scene/scene1_1", "name": "scene"},
        car, off]}


def register_showcase():
    data("Models/Showcase/simple", showcase_simple)
