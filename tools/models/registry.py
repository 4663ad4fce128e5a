"""The files the kit writes: meshes registered while templates are built, and plain JSON assets
(clips, animator controllers, templates). Paths are resource paths under assets/ without ".json"."""
import json
import os

from . import geom

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

_meshes = {}   # path -> zero-argument function making the mesh JSON
_files = {}    # path -> zero-argument function making any other JSON


def mesh(path, make, shapes=None):
    """Registers the mesh at `path` (made by `make()` -> geom.Mesh, with optional blend shapes)
    and returns the path for a MeshFilter."""
    if path not in _meshes:
        _meshes[path] = lambda: make().to_json(shapes() if shapes else None)
    return path


def data(path, make):
    if path not in _files:
        _files[path] = make
    return path


def all_files():
    """Resource path -> text of every file the kit writes."""
    out = {}
    # Templates first: building them registers the meshes they use.
    while len(out) < len(_files):  # a template may register further files while it is built
        for path, make in sorted(_files.items()):
            if path not in out:
                out[path] = json.dumps(make(), indent=1) + "\n"
    for path, make in sorted(_meshes.items()):
        out[path] = geom.dumps(make())
    return dict(sorted(out.items()))


def mesh_paths():
    return sorted(_meshes)


def data_paths():
    return sorted(_files)


def renderer(name, mesh_path, color="#FFFFFF", pos=None, rot=None, children=None, active=True, kind="lit",
             skinned=False, extra=None):
    """A node drawing one kit mesh; `color` tints its vertex colours (white shows them as they are)."""
    node = {"name": name}
    if pos is not None:
        node["position"] = [round(x, 4) for x in pos]
    if rot is not None:
        node["rotation"] = [round(x, 4) for x in rot]
    if not active:
        node["active"] = False
    mat = {"kind": kind, "color": color}
    if skinned:
        comps = [{"type": "SkinnedMeshRenderer", "mesh": mesh_path, "materials": [mat]}]
    else:
        comps = [{"type": "MeshFilter", "mesh": mesh_path}, {"type": "MeshRenderer", "materials": [mat]}]
    node["components"] = comps + (extra or [])
    if children:
        node["children"] = children
    return node


def empty(name, pos=None, rot=None, children=None, active=True, components=None):
    node = {"name": name}
    if pos is not None:
        node["position"] = [round(x, 4) for x in pos]
    if rot is not None:
        node["rotation"] = [round(x, 4) for x in rot]
    if not active:
        node["active"] = False
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node
