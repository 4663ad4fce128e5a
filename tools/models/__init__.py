"""The model kit: low-poly meshes written under assets/Models and template trees that use them.

    sys.path.insert(0, "<repo>/tools")
    import models
    car = models.car("sedan", "blue", plate="KT407")
    driver = models.person(girl=True, head_id=12)
    officer = models.officer(3)

See README.md for the nodes, joints and anchors each tree carries.
"""
from . import clips as _clips
from .cars import PAINTS, STYLES, car
from .characters import OFFICER_SKINS, officer, person
from .people import JOINT_PATHS, JOINTS, SIT_HIP
from .registry import all_files, mesh_paths
from .catalogue import seated as seat
from . import props
from .riders import boar, ufo
from . import furniture
from .environments import environment, CAR_STOP, BARRIER, BOOTH, NEAR_LANE_Z, ROAD_WIDTH

CONTROLLERS = _clips.register()
PEOPLE_STATES = _clips.PEOPLE_STATES
OFFICER_STATES = _clips.OFFICER_STATES

__all__ = ["car", "boar", "ufo", "furniture", "person", "officer", "PAINTS", "STYLES", "OFFICER_SKINS", "JOINTS", "JOINT_PATHS", "SIT_HIP",
           "seat", "props", "environment", "CAR_STOP", "BARRIER", "BOOTH", "NEAR_LANE_Z", "ROAD_WIDTH", "CONTROLLERS", "PEOPLE_STATES", "OFFICER_STATES", "all_files", "mesh_paths"]
