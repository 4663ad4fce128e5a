"""The kit's own templates: one per card photo's person, one officer per skin, one car per style
and the showcase scenes. Maps and mini-games include these or ask the API for variants."""
from . import cars, characters, environments, furniture, riders
from .registry import data


def register():
    register_showcase()
    furniture.register()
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
    data("Models/Cars/boar/boar", riders.boar)
    data("Models/Cars/ufo/ufo", riders.ufo)


def seated(car_tree, person_tree):
    """The car with `person_tree` sitting below its "driverParent"."""
    for node in car_tree["children"]:
        if node["name"] == "driverParent":
            node.setdefault("children", []).append(person_tree)
            return car_tree
    raise ValueError("car has no driverParent")


def _pose_controller(path, rig, pose_keys, loop=True):
    """A controller holding one clip: the showcase's frozen moments of a bigger clip."""
    from . import clips
    return data(path, lambda: {"defaultState": "pose", "states": [
        {"name": "pose", "clip": clips.Clip("pose", pose_keys, loop=loop).to_json(rig)}]})


def showcase(n):
    """A car at the barrier with its driver handing the licence out of the window to the officer,
    the next car queued behind, a police car parked across the road, seen from the check camera."""
    from . import clips, people
    x, _, z = environments.CAR_STOP
    reach = _pose_controller("Models/Showcase/Anim/driverReach", people.WOMAN,
                             [(0, clips.REACH, people.SIT_HIP), (2.0, clips.REACH, people.SIT_HIP)])
    take = clips.pose(upperArm_R=(-62, 0, 30), lowerArm_R=(-30, 0, 0), head=(4, 22, 0), spine=(0, 12, 0),
                      upperArm_L=(0, 0, -6), lowerArm_L=(-10, 0, 0))
    officer_take = _pose_controller("Models/Showcase/Anim/officerTake", people.WOMAN, [(0, take), (2.0, take)])
    styles = {1: ("sedan", "blue", "KT407", True, 12), 2: ("hatchback", "yellow", "MB385", False, 7),
              3: ("van", "teal", "RX921", False, 22)}
    style, color, plate, girl, head = styles[n]
    driver = characters.person(girl, head, name="driver")
    if girl:
        driver["components"][0]["controller"] = reach
    else:
        driver["components"][0]["controller"] = _pose_controller(
            "Models/Showcase/Anim/driverReachMan", people.MAN,
            [(0, clips.REACH, people.SIT_HIP), (2.0, clips.REACH, people.SIT_HIP)])
    car = seated(cars.car(style, color, plate=plate, name="car"), driver)
    car["position"], car["rotation"] = [x, 0, z], [0, -90, 0]
    for node in car["children"]:
        if node["name"] == "window":
            node["position"] = [0, -0.5, 0]  # wound down for the hand-over
        if node["name"] == "driverParent":
            node["children"][0]["children"][0]["children"][0]["children"][0]["children"][1]["children"][0][
                "children"][0]["children"][0]["active"] = True  # the licence in the hand
    queued = seated(cars.car("sedan" if n != 1 else "hatchback", "red" if n != 2 else "green", plate="JD114",
                             name="nextCar"), characters.person(not girl, head + 5, name="driver"))
    queued["position"], queued["rotation"] = [x + 6.2, 0, z], [0, -90, 0]
    police = cars.car("police", "white", plate="PD001", name="policeCar")
    police["position"], police["rotation"] = [-9.0, 0, 2.0], [0, 90, 0]
    off = characters.officer(n * 4 - 3, name="officer")
    off["components"][0]["controller"] = officer_take
    off["position"], off["rotation"] = [x - 0.1, 0.0, z - 1.7], [0, 20, 0]
    return {"children": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [x + 1.6, 1.85, z - 5.6], "rotation": [10, -16, 0],
         "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 400,
                         "backgroundColor": "#1B2440" if n == 3 else "#8FC7F2"}]},
        {"include": "Scene/scene%d_1" % n, "name": "scene"},
        car, queued, police, off]}


def register_showcase():
    for n in environments.LOOKS:
        data("Models/Showcase/checkpoint%d" % n, lambda n=n: showcase(n))
