"""Building blocks of the template generators: one way to write a node, an interface widget, a
mesh or an animation curve, shared by every generator (screens, scenes, home, skins, maps).

Every helper returns plain JSON data (dicts and lists) in the engine's template format
(engine/resources/TEMPLATES.md). Optional keys are written only when they differ from the
engine's default, so the generated files stay short:

    button("close", "#C0392B", rect((1, 1), size=(120, 120)), children=[label("x", "X")])
    mesh("booth", "Cube", "#2E6FB7", pos=(-5.5, 1.25, 2), scale=(2, 2.5, 2))
    include("Prefab/Map/Parts/MapBase", name="map7", overrides={"": {...}})

The 3D model kit (tools/models/) builds the cars, people and props on top of `mesh` and `empty`.
"""


# ---- generic nodes and components ---------------------------------------------------------------

def node(name, node_rect=None, components=None, children=None, active=True, **props):
    """Any node. `node_rect` makes it an interface node; `props` are other node keys written as
    they stand (position, rotation, scale, layer, tag)."""
    n = {"name": name}
    if not active:
        n["active"] = False
    for key in ("position", "rotation", "scale"):
        if key in props:
            n[key] = list(props.pop(key))
    n.update(props)
    if node_rect is not None:
        n["rect"] = node_rect
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def empty(name, pos=(0, 0, 0), rotation=(0, 0, 0), children=None, components=None, active=True):
    """A placed 3D node with no looks of its own: an anchor, a group, a rig."""
    return node(name, components=components, children=children, active=active, position=pos, rotation=rotation)


def include(path, name=None, overrides=None, **props):
    """A copy of another template, with `overrides` ({"node/path": {"active": false},
    "node/path:Type": {"field": value}}) applied to it."""
    n = {"include": path}
    if name is not None:
        n["name"] = name
    n.update({k: v for k, v in props.items() if v is not None})
    if overrides:
        n["overrides"] = overrides
    return n


def component(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


# ---- interface ----------------------------------------------------------------------------------

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
            "anchoredPosition": [0, 0]}


def image(color, touch=True, **extra):
    """An Image component; with touch False it lets taps through to what lies below."""
    c = {"type": "Image", "color": color}
    if not touch:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=48, color="#FFFFFF", align="MiddleCenter", touch=True, font=None):
    """A Text component; `font` is a font file (the interface font when absent)."""
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if font:
        c["font"] = font
    if not touch:
        c["raycastTarget"] = False
    return c


def outline_of(style=True):
    """An Outline component: True for the default edge, or a dict of its fields."""
    return component("Outline", **(style if isinstance(style, dict) else {}))


def label(name, value, size=48, color="#FFFFFF", node_rect=None, outline=None, align="MiddleCenter",
          fitter=False, children=None, active=True, font=None):
    """A text node that never takes touches, so a tap on a label reaches its button. Nodes named
    after a text key ("@1082") get their text from the text table when the screen opens."""
    comps = [{"type": "CanvasRenderer"}, text(value, size, color, align, touch=False, font=font)]
    if outline:
        comps.append(outline_of(outline))
    if fitter:
        comps.append({"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})
    return node(name, node_rect or stretch(), comps, children, active)


def picture(name, color, node_rect, animated=None, children=None, active=True, extra=None, **image_extra):
    """A coloured rectangle that lets taps through; `animated` names the animator controller that
    moves it."""
    comps = [{"type": "CanvasRenderer"}, image(color, touch=False, **image_extra)]
    if animated:
        comps.append({"type": "Animator", "controller": animated})
    comps += extra or []
    return node(name, node_rect, comps, children, active)


def button(name, color, node_rect, sound=True, video=False, children=None, active=True, extra=None):
    """A tappable rectangle; `sound` adds the click, `video` makes it a rewarded-video button."""
    comps = [{"type": "CanvasRenderer"}, image(color), {"type": "Button"}]
    if sound:
        comps.append({"type": "ButtonSoundEffect"})
    if video:
        comps.append({"type": "VideoButton"})
    comps += extra or []
    return node(name, node_rect, comps, children, active)


# ---- the interface kit ---------------------------------------------------------------------------
# The casual look every screen shares: pictures from "UIKit/" (tools/assetgen/uikit.py) tinted by
# the palette, bold outlined titles and numbers, buttons that carry a picture and a word.

NAVY, BLUE, YELLOW, GREEN, RED = "#1F3A68", "#2F6FD0", "#FFCC33", "#38B24A", "#E04040"
CREAM, INK, WHITE, ORANGE, GOLD = "#F3EAD6", "#1D1A1A", "#FFFFFF", "#F08A24", "#FFCC33"
# Titles, buttons and numbers; body text stays in the interface font.
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# The dark edge under bright words that sit on a picture.
EDGE = {"effectColor": "#1D1A1ACC", "effectDistance": [3, -3]}
SOFT_EDGE = {"effectColor": "#00000066", "effectDistance": [2, -2]}


def kit(name):
    """The path of an interface-kit picture."""
    return "UIKit/" + name


def title(name, value, size=64, color=WHITE, node_rect=None, align="MiddleCenter", edge=True, active=True,
          children=None, fitter=False):
    """A bold word for titles, buttons and numbers, with a dark edge when `edge` (True, False or
    an Outline's fields)."""
    return label(name, value, size, color, node_rect, outline=(EDGE if edge is True else edge) or None,
                 align=align, fitter=fitter, children=children, active=active, font=BOLD)


def icon(name, sprite, node_rect, color=WHITE, children=None, active=True, animated=None, extra=None):
    """A kit picture (or any picture path with a "/") drawn whole, at its own proportions."""
    path = sprite if "/" in sprite else kit(sprite)
    return picture(name, color, node_rect, animated=animated, children=children, active=active, extra=extra,
                   sprite=path, preserveAspect=True)


def _dress(n, sprite, sliced):
    """Puts a kit picture on a node's Image."""
    for c in n["components"]:
        if c["type"] == "Image":
            c["sprite"] = kit(sprite)
            if sliced:
                c["imageType"] = "Sliced"
    return n


def kit_button(name, color, node_rect, children=None, shape="button", sound=True, video=False, active=True,
               extra=None):
    """A pressable button in `color`: the sliced "button" picture with its darker bottom edge, or
    the "round" one drawn whole. Its picture and its word are its children."""
    n = button(name, color, node_rect, sound=sound, video=video, children=children, active=active, extra=extra)
    return _dress(n, shape, sliced=(shape != "round"))


def kit_panel(name, color, node_rect, children=None, shape="dialog", active=True, animated=None, extra=None,
              touch=False):
    """A rounded sheet in `color` (sliced): "dialog" has an ink rim and a deep edge, "panel" a
    light one, "panel_flat" none. A touchable panel takes the taps that fall on it."""
    if touch:
        n = node(name, node_rect, [{"type": "CanvasRenderer"}, image(color)] + list(extra or []), children, active)
    else:
        n = picture(name, color, node_rect, animated=animated, children=children, active=active, extra=extra)
    return _dress(n, shape, sliced=True)


def ribbon(name, color, node_rect, children=None, active=True, animated=None):
    """A title ribbon: a band in `color` with a folded tail at each end; its words are its children."""
    w, h = node_rect["sizeDelta"]
    tails = [icon(name + "TailL", "ribbon_left", rect((0, 0.5), pivot=(1, 0.5), size=(h * 0.75, h), pos=(h * 0.3, -h * 0.14)),
                  color=color),
             icon(name + "TailR", "ribbon_right", rect((1, 0.5), pivot=(0, 0.5), size=(h * 0.75, h), pos=(-h * 0.3, -h * 0.14)),
                  color=color)]
    return kit_panel(name, color, node_rect, tails + list(children or []), shape="button", active=active,
                     animated=animated)


def counter(name, icon_name, value_name, node_rect, value="0", size=56, active=True):
    """The money counter of the screens: a dark rounded pill, the coin at its left, the amount."""
    h = node_rect["sizeDelta"][1]
    return kit_panel(name, "#0F1F3AB8", node_rect, shape="panel_flat", active=active, children=[
        icon(icon_name, "icon_coin", rect((0, 0.5), size=(h * 1.05, h * 1.05), pos=(h * 0.35, 0))),
        title(value_name, value, size, node_rect=rect((0.5, 0.5), size=(node_rect["sizeDelta"][0] - h, h),
                                                     pos=(h * 0.4, 0)))])


def round_button(name, color, node_rect, picture_name, word_name, word, active=True):
    """A round button with its picture over a small bold word (home, back, skin)."""
    d = node_rect["sizeDelta"][0]
    return kit_button(name, color, node_rect, shape="round", active=active, children=[
        icon(name + "Icon", picture_name, rect((0.5, 0.5), size=(d * 0.6, d * 0.6), pos=(0, d * 0.12))),
        title(word_name, word, size=round(d * 0.2), node_rect=rect((0.5, 0), size=(d, d * 0.3), pos=(0, d * 0.2)))])


def close_button(name="close", node_rect=None, children_name="x", active=True):
    """The round red close button with its white cross."""
    return kit_button(name, RED, node_rect or rect((1, 1), size=(120, 120), pos=(-20, -20)), shape="round",
                      active=active, children=[icon(children_name, "icon_close", rect((0.5, 0.5), size=(84, 84), pos=(0, 4)))])


# ---- 3D -----------------------------------------------------------------------------------------

def mesh(name, primitive, color, pos=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), kind="lit", active=True,
         components=None, children=None):
    """A shape drawn in one flat material: a primitive ("Cube", "Cylinder", ...) or a mesh asset."""
    comps = [{"type": "MeshFilter", "mesh": primitive},
             {"type": "MeshRenderer", "materials": [{"kind": kind, "color": color}]}] + list(components or [])
    return node(name, components=comps, children=children, active=active, position=pos, rotation=rotation,
                scale=scale)


# ---- animation ----------------------------------------------------------------------------------

def curve(path, kind, prop, keys, interpolation="linear"):
    """One animated property: `keys` are (time, value) pairs."""
    return {"path": path, "type": kind, "property": prop, "interpolation": interpolation,
            "keys": [{"t": t, "v": v} for t, v in keys]}
