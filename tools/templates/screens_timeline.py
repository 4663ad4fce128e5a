#!/usr/bin/env python3
"""Writes the two scripted days: their screens (UI/MapUi1, UI/MapUi2), their map templates (which
maps.py writes as maps 8 and 23, from the level table), the timelines those maps play and the
small animations they use.
Run from anywhere; files go under assets/. `--check` compares instead of writing.

Both days share one stage: the road runs along world x and the car arrives from +x, stops at the
barrier with its nose (and plate) at -x and its trunk at +x, the driver's window facing the
officer at -z. The scrubbed stretch of the timeline (5 s to 10 s) walks the camera from the plate
(slider 0) past the driver's face (slider 0.5, where the timeline stops at 7.5 s) to the trunk
(slider 1)."""
import os
import sys

from blocks import (BOLD, GREEN, RED, YELLOW, button, curve, icon, image, kit, kit_button, kit_panel, label, mesh, picture,
                    rect, stretch, title)
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import models  # noqa: E402  (the model kit)
from models import clips, people  # noqa: E402

FPS = 60.0


def sec(frame):
    return frame / FPS


# --- the screens -------------------------------------------------------------------------------

CHECK_PULSE = "UI/Anim/MapUiCheck"


# The card: the cream ID card with the name lines and the plate box on the left, the photo on the
# right. Each check is a button over its field, lit yellow while its band is up; the field rests
# as a plain greyed copy of itself, and a check puts a throbbing tick on that copy for the day.
CARD_Y = -260
# The driver's photo: the man who sits in the stage's car (the model kit's person of that photo).
DRIVER_GIRL, DRIVER_HEAD = False, 4
DRIVER_PHOTO = "Head/Boy/%d" % DRIVER_HEAD
# The plate on the card and on the stage's car, per scripted day.
PLATES = {1: "SK409", 2: "MR217"}
RESTING = "#D8D2C4"
INK = "#1D1A1A"
OUT_X = -1400

PLATE_RECT = rect((0, 0), pivot=(0, 0), size=(380, 110), pos=(160, 50))
PHOTO_RECT = rect((1, 0.5), pivot=(1, 0.5), size=(260, 320), pos=(-40, -30))


def tick():
    # Shown by the check's throb (CHECK_PULSE), which keeps it once the throb stops.
    return icon("tick", "icon_tick", rect((1, 1), size=(100, 100), pos=(-14, -14)), active=False)


def plate_face(name, color, plate):
    return picture(name, color, rect((0.5, 0.5), size=(350, 92)), sprite=kit("plate_box"), children=[
        label(name + "Text", plate, 60, INK, rect((0.5, 0.5), size=(270, 88), pos=(18, 0)), font=BOLD)])


def photo_face(name, color):
    return picture(name, color, rect((0.5, 0.5), size=(236, 296)), sprite=kit("photo_frame"), children=[
        picture(name + "Photo", "#FFFFFF", rect((0.5, 0.5), size=(206, 250), pos=(0, 4)), sprite=DRIVER_PHOTO,
                preserveAspect=True)])


def resting(name, node_rect, face):
    """A field at rest: the greyed copy of the field, with the tick its check leaves."""
    return picture(name, "#FFFFFF00", node_rect, children=[face, tick()],
                   extra=[{"type": "Animator", "controller": CHECK_PULSE, "enabled": False}])


def card(n):
    plate = PLATES[n]
    return {"name": "bg", "rect": rect((0.5, 0.5), size=(900, 520), pos=(0, CARD_Y)),
            "components": [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False, sprite=kit("card_id"))],
            "children": [
                picture("name", "#FFFFFF00", rect((0, 1), pivot=(0, 1), size=(460, 110), pos=(50, -130)), children=[
                    picture("nameLine1", "#8A7F6A", rect((0, 1), pivot=(0, 1), size=(380, 26), pos=(0, 0))),
                    picture("nameLine2", "#B8AB8E", rect((0, 1), pivot=(0, 1), size=(300, 20), pos=(0, -50)))]),
                icon("idSign", "icon_plate", rect((0, 0), pivot=(0, 0), size=(100, 100), pos=(44, 56))),
                kit_button("id", YELLOW, PLATE_RECT, shape="panel",
                           children=[plate_face("idPlate", "#FFFFFF", plate)]),
                resting("id2", PLATE_RECT, plate_face("idRest", RESTING, plate)),
                icon("headSign", "icon_face", rect((1, 1), pivot=(1, 1), size=(100, 100), pos=(-300, -120))),
                kit_button("head", YELLOW, PHOTO_RECT, shape="panel", children=[photo_face("headFrame", "#FFFFFF")]),
                resting("head2", PHOTO_RECT, photo_face("headRest", RESTING))]}


def decisions(with_icons):
    def picture_and_word(prefix, sprite, word):
        name = prefix + ("icon" if with_icons else "Picture")
        return [icon(name, sprite, rect((0, 0.5), size=(110, 110), pos=(80, 6))),
                title(prefix + "Word", word, size=44, node_rect=rect((0.5, 0.5), size=(260, 130), pos=(60, 6)))]
    # Hidden until a check has been made.
    return [kit_button("arrest", RED, rect((0.5, 0.5), size=(420, 160), pos=(225, -590)), active=False,
                       children=picture_and_word("arrest", "icon_cuffs", "ARREST")),
            kit_button("relese", GREEN, rect((0.5, 0.5), size=(420, 160), pos=(-225, -590)), active=False,
                       children=picture_and_word("relese", "icon_hand", "RELEASE"))]


def slider():
    # Starts in the middle: the driver's face, where the timeline stands when the screen opens. It
    # stands clear of the banner at the screen's foot.
    return {"name": "Slider", "rect": rect((0.5, 0), size=(900, 64), pos=(0, 230)),
            "components": [{"type": "Slider", "fillRect": "Slider/Fill", "handleRect": "Slider/Handle",
                            "minValue": 0, "maxValue": 1, "value": 0.5}],
            "children": [
                kit_panel("Background", "#0F1F3AB0", stretch(), shape="panel_flat"),
                kit_panel("Fill", YELLOW, rect((0, 0), (0.5, 1), pivot=(0, 0.5), size=(0, 0)), shape="button"),
                {"name": "Handle", "rect": rect((0.5, 0.5), size=(140, 140)),
                 "components": [{"type": "CanvasRenderer"}, image("#FFFFFF", sprite=kit("handle"))]}]}


def map_ui(n):
    children = [card(n),
                {"name": "outpos", "rect": rect((0.5, 0.5), size=(10, 10), pos=(OUT_X, CARD_Y))}]
    children += decisions(with_icons=(n == 2))
    children.append(slider())
    if n == 2:
        # The cash found in the trunk: offered once the trunk has been tapped.
        children.append(kit_button("take", YELLOW, rect((1, 0.5), pivot=(1, 0.5), size=(300, 170), pos=(-60, 200)),
                                   active=False, children=[
                                       icon("takeicon", "banknote", rect((0.5, 0.5), size=(210, 112), pos=(0, 24))),
                                       title("takeWord", "TAKE", size=44, node_rect=rect((0.5, 0), size=(280, 60),
                                                                                        pos=(0, 40)))]))
    return {"name": "MapUi%d" % n, "rect": stretch(), "children": children}


def check_pulse():
    # A checked line throbs until the card next slides in.
    return {"defaultState": "pulse", "states": [{"name": "pulse", "clip": {"length": 0.6, "loop": True, "curves": [
        curve("", "RectTransform", "localScale", [(0, [1, 1, 1]), (0.3, [1.08, 1.08, 1]), (0.6, [1, 1, 1])]),
        curve("tick", "GameObject", "active", [(0, 1), (0.6, 1)], interpolation="constant")]}}]}


# --- the stage ---------------------------------------------------------------------------------

def anchor(name, pos, rotation=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rotation)}


TRUNK_HINT = "Prefab/Map/Anim/TrunkHint"
SMOKE = "Prefab/Map/Anim/Smoke"
OFFENDER = "Prefab/Map/Anim/Offender"

ARRIVE_FROM = [40, 0, 3]
STOP_AT = [0, 0, 3]
# Camera poses (world; the anchors sit at the map's root).
INTRO_START = ([0, 7, -14], [12, 0, 0])
PLATE_VIEW = ([-5.5, 1.1, 2.0], [24, 73, 0])
FACE_VIEW = ([-0.2, 1.8, -1.0], [22, 3, 0])
TRUNK_VIEW = ([4.6, 2.3, 1.2], [24, 300, 0])
DEPARTURE_VIEW = ([-4, 3.5, -5], [18, 325, 0])


# Where the officer waits while the camera, her eyes, checks the car: at the camera's left and a
# step back, so she never stands between the camera and the car.
OFFICER_POST = ([-1.4, 0, 0.1], [0, 20, 0])
OFFICER_SKIN = 1
# The height of the marker that bobs over the trunk lid (above the trunk's node).
HINT_LOW = 0.55
# The driver's seat of the stopped car (the kit sedan's "driverParent", the car turned to head -x).
OFFENDER_SEAT = [STOP_AT[0] - 0.02, 0.05, STOP_AT[2] - 0.38]


def trunk(extra_children=None, hint_on=True):
    # The lid of the kit car takes the tap; its animator makes the marker above it bob (and brings
    # it back). Without `hint_on` the marker waits, hidden, until the day's screen switches it on.
    children = [mesh("hint", "Cube", "#FFD23F", pos=(0, HINT_LOW, 0), rotation=(45, 0, 35.26), scale=(0.22, 0.22, 0.22),
                     active=hint_on)]
    children += extra_children or []
    return {"name": "trunk", "position": [1.65, 0.95, 0],
            "components": [{"type": "BoxCollider", "size": [1.0, 0.5, 1.7]},
                           {"type": "TrunkTap", "target": "", "method": "SetTrunkIsClick"},
                           dict({"type": "Animator", "controller": TRUNK_HINT}, **({} if hint_on else {"enabled": False}))],
            "children": children}


def car_model(n, driver):
    """The kit's sedan, turned to head -x, with the plate of the day's card and its driver seated."""
    model = models.car("sedan", "blue", plate=PLATES[n], name="model")
    if driver:
        models.seat(model, models.person(DRIVER_GIRL, DRIVER_HEAD, name="driver"))
    return dict(model, rotation=[0, -90, 0])


def car(n, trunk_children=None, smoke=False, driver=True, hint_on=True):
    children = [car_model(n, driver), trunk(trunk_children, hint_on)]
    if smoke:
        for i, z in ((1, -0.4), (2, 0.4)):
            children.append(mesh("smoke%d" % i, "Sphere", "#C8C8C8", pos=(2.5, 0.4, z), scale=(0.5, 0.5, 0.5),
                                 active=False, components=[{"type": "Animator", "controller": SMOKE}]))
    # The car's own collider is off until it drives away (the controller sees to it).
    return {"name": "carRig", "position": ARRIVE_FROM, "children": [
        {"name": "car", "components": [{"type": "BoxCollider", "center": [0, 0.8, 0], "size": [4.4, 1.6, 1.9]}],
         "children": children}]}


def officer():
    pos, rot = OFFICER_POST
    return dict(models.officer(OFFICER_SKIN, name="officer"), position=pos, rotation=rot)


def anchors():
    return [anchor("cameraPos", *INTRO_START), anchor("policeCamerPos", *FACE_VIEW),
            anchor("carMoveCamera", *DEPARTURE_VIEW)]


def controller_refs():
    return {"TrunkAnimator": "carRig/car/trunk", "Trunk": "carRig/car/trunk/hint",
            "cameraPos": "cameraPos", "policeCamerPos": "policeCamerPos", "carMoveCamera": "carMoveCamera",
            "car": "carRig/car", "map": "", "sliderMinFrame": 300, "sliderMaxFrame": 600,
            "carCollider": "carRig/car"}


def map1_template():
    refs = controller_refs()
    refs.update({"smoke1": "carRig/car/smoke1", "smoke2": "carRig/car/smoke2"})
    return {"name": "map8", "components": [
        dict({"type": "Map1"}, **refs),
        {"type": "PlayableDirector", "timeline": "Prefab/Map/Timeline/map8", "playOnAwake": True}],
        "children": anchors() + [officer(), car(1, smoke=True, hint_on=False)]}


def map2_template():
    refs = controller_refs()
    refs.update({"offenderAnimator": "offender/body", "money": "carRig/car/trunk/money",
                 "offenderShoukao": "offender/body/" + models.JOINT_PATHS["hand_R"] + "/shoukao",
                 "smoke1": None, "smoke2": None})
    # The driver (the card's man): seated at the wheel until he is pulled out at the arrest, then
    # standing with his hands behind his back, where the cuffs close.
    seated = models.person(DRIVER_GIRL, DRIVER_HEAD, name="seated")
    standing = dict(models.person(DRIVER_GIRL, DRIVER_HEAD, name="body"), active=False)
    standing["components"] = [dict(c, controller=OFFENDER) if c["type"] == "Animator" else c
                              for c in standing["components"]]
    offender = {"name": "offender", "position": OFFENDER_SEAT, "rotation": [0, -90, 0],
                "children": [seated, standing]}
    # A wad of notes lying on the lid.
    money = mesh("money", "Cube", "#3C8D3C", pos=(0, 0.33, 0), scale=(0.5, 0.16, 0.3))
    return {"name": "map23", "components": [
        dict({"type": "Map2"}, **refs),
        {"type": "PlayableDirector", "timeline": "Prefab/Map/Timeline/map23", "playOnAwake": True}],
        "children": anchors() + [officer(), car(2, trunk_children=[money], driver=False), offender]}


def track(target, length, curves):
    return {"type": "animation", "target": target,
            "clips": [{"start": 0, "end": length, "clip": {"length": length, "loop": False, "curves": curves}}]}


def pose_track(target, length, poses):
    """The anchor's world pose at each time (it sits at the map's root), held after the last."""
    return track(target, length, [
        curve("", "Transform", "localPosition", [(t, p) for t, (p, _) in poses]),
        curve("", "Transform", "localEulerAngles", [(t, r) for t, (_, r) in poses])])


def intro_tracks(length):
    return [
        # The car rolls up to the barrier while the camera comes down to the officer at her post.
        track("carRig", length, [curve("", "Transform", "localPosition",
                                       [(0, ARRIVE_FROM), (4, STOP_AT), (length, STOP_AT)])]),
        pose_track("cameraPos", length, [(0, INTRO_START), (sec(450), FACE_VIEW), (length, FACE_VIEW)])]


def map1_timeline():
    length = 12.0
    return {"duration": length, "tracks": intro_tracks(length) + [
        pose_track("policeCamerPos", length, [(0, FACE_VIEW), (sec(300), PLATE_VIEW), (sec(450), FACE_VIEW),
                                              (sec(600), TRUNK_VIEW), (length, TRUNK_VIEW)]),
        {"type": "signal", "target": "", "signals": [{"time": sec(450), "method": "ShowSliderUI"}]}]}


# The arrest, played on from frame 650: the driver is pulled out and cuffed, the camera leaves the
# officer for the road and the car is driven off; the day is won three seconds after the last event.
CUFFS_FRAME = 760
CAMERA_FRAME = 800
RESULT_FRAME = 820


def map2_timeline():
    length = 18.0
    seat = OFFENDER_SEAT
    beside = [-0.3, 0, 1.5]
    led_off = [-3.5, 0, -0.8]
    arrest_view = ([-2.5, 2.2, -2.5], [18, 35, 0])
    return {"duration": length, "tracks": intro_tracks(length) + [
        pose_track("policeCamerPos", length, [(0, FACE_VIEW), (sec(300), PLATE_VIEW), (sec(450), FACE_VIEW),
                                              (sec(600), TRUNK_VIEW), (sec(650), arrest_view),
                                              (length, arrest_view)]),
        track("offender", length, [curve("", "Transform", "localPosition",
                                         [(0, seat), (sec(650), seat), (sec(740), beside), (sec(CUFFS_FRAME), beside),
                                          (sec(900), led_off), (length, led_off)]),
                                   # Out of the seat: the seated man gives way to the standing one.
                                   curve("seated", "GameObject", "active", [(0, 1), (sec(650), 0), (length, 0)],
                                         interpolation="constant"),
                                   curve("body", "GameObject", "active", [(0, 0), (sec(650), 1), (length, 1)],
                                         interpolation="constant")]),
        {"type": "signal", "target": "", "signals": [
            {"time": sec(450), "method": "ShowSliderUI"},
            {"time": sec(CUFFS_FRAME), "method": "CloseOffenderAnimator"},
            {"time": sec(CAMERA_FRAME), "method": "CameraMove"},
            {"time": sec(RESULT_FRAME), "method": "ShowGameResult"}]}]}


def trunk_hint():
    # The arrow over the lid bobs; the clip also keeps it shown, so switching the hint back on
    # brings back an arrow that switching it off had hidden.
    return {"defaultState": "bob", "states": [{"name": "bob", "clip": {"length": 0.8, "loop": True, "curves": [
        curve("hint", "GameObject", "active", [(0, 1), (0.8, 1)], interpolation="constant"),
        curve("hint", "Transform", "localPosition", [(0, [0, HINT_LOW, 0]), (0.4, [0, HINT_LOW + 0.3, 0]),
                                                     (0.8, [0, HINT_LOW, 0])])]}}]}


def smoke_puff():
    return {"defaultState": "puff", "states": [{"name": "puff", "clip": {"length": 0.7, "loop": True, "curves": [
        curve("", "Transform", "localScale", [(0, [0.4, 0.4, 0.4]), (0.7, [1.2, 1.2, 1.2])])]}}]}


def offender_idle():
    # Hands behind his back, for the cuffs, head bowed.
    return {"defaultState": "beibu", "states": [
        {"name": "beibu", "clip": clips.held("beibu", clips.BEHIND_BACK).to_json(people.MAN)}]}


FILES = {
    "UI/MapUi1": lambda: map_ui(1),
    "UI/MapUi2": lambda: map_ui(2),
    CHECK_PULSE: check_pulse,
    "Prefab/Map/Timeline/map8": map1_timeline,
    "Prefab/Map/Timeline/map23": map2_timeline,
    TRUNK_HINT: trunk_hint,
    SMOKE: smoke_puff,
    OFFENDER: offender_idle,
}

if __name__ == "__main__":
    sys.exit(run(FILES))
