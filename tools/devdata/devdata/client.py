"""The client's own bundles, by the names of its headers: the click sound
(src/boot/login/LoginNames.h), the screen blocker's spinner
(src/boot/start/ScreenBlocker.h), the destination marker
(src/scene/services/ActionIndicator.h), the loading illustrations
(src/ui/overlays/LoadingOverlay.h) and the role stage's backdrop and
models, each a model or a tone."""
import math
import os

from .common import pack_bundle
from .models import rigid_glb
from .names import LOGIN_NAMES, SRC, header_names, sound_folder
from .pictures import wav
from .players import CLASS_COLOURS


BLOCKER_NAMES = os.path.join(SRC, "boot", "start", "ScreenBlocker.h")
INDICATOR_NAMES = os.path.join(SRC, "scene", "services", "ActionIndicator.h")
OVERLAY_NAMES = os.path.join(SRC, "ui", "overlays", "LoadingOverlay.h")
ART_KEYS = ("kArtDefault", "kArt2", "kArt3", "kArt4")
ART_COLOURS = ((0.35, 0.3, 0.55, 1), (0.3, 0.5, 0.4, 1), (0.55, 0.4, 0.25, 1), (0.3, 0.4, 0.6, 1))


def spinner_model():
    """The screen blocker's spinner: eight blocks in a ring, fading round it."""
    boxes = []
    for i in range(8):
        a = math.radians(45 * i)
        x, y = 24 * math.cos(a), 24 * math.sin(a)
        shade = 0.3 + 0.7 * i / 7
        boxes.append(((x - 4, y - 4, -1), (x + 4, y + 4, 1), (shade, shade, shade, 1), 0))
    return rigid_glb([{"name": "spinner", "parent": None, "boxes": boxes}])


def marker_model():
    """The destination marker: a flat square frame on the ground and a pin
    (the client turns the marker over, so the pin points down in the file)."""
    colour = (0.3, 0.9, 0.4, 0.9)
    boxes = [((-16, 0, -16), (16, 1, -13), colour, 0), ((-16, 0, 13), (16, 1, 16), colour, 0),
             ((-16, 0, -13), (-13, 1, 13), colour, 0), ((13, 0, -13), (16, 1, 13), colour, 0),
             ((-2, -40, -2), (2, 0, 2), colour, 0)]
    return rigid_glb([{"name": "marker", "parent": None, "boxes": boxes}])


def art_model(colour):
    """A loading illustration: a framed picture board facing the screen."""
    frame = (0.9, 0.85, 0.7, 1)
    boxes = [((-160, -100, 0), (160, 100, 2), colour, 0), ((-166, -106, 2), (166, -100, 4), frame, 0),
             ((-166, 100, 2), (166, 106, 4), frame, 0), ((-166, -100, 2), (-160, 100, 4), frame, 0),
             ((160, -100, 2), (166, 100, 4), frame, 0)]
    return rigid_glb([{"name": "art", "parent": None, "boxes": boxes}])


def role_backdrop_model():
    """The role stage's backdrop: a plinth of blocks under the model's feet
    (the stage places the backdrop 270 units below the models) and a back
    wall."""
    floor, wall = (0.35, 0.3, 0.4, 1), (0.2, 0.22, 0.35, 1)
    return rigid_glb([{"name": "floor", "parent": None, "boxes": [((-90, 250, -60), (90, 270, 60), floor, 0),
                                                                   ((-110, 235, -75), (110, 250, 75), wall, 0)]},
                      {"name": "wall", "parent": None, "boxes": [((-400, 0, 150), (400, 500, 170), wall, 0)]}])


def role_models_model(login):
    """The role stage's models: the panel child and one model per job
    (job1..job3), each with its body, weapon and effect parts by the names
    of LoginNames.h, and the second job's wing."""
    nodes = [{"name": login["kStagePanelChild"], "parent": None}]
    for job in (1, 2, 3):
        colour = CLASS_COLOURS[job - 1]
        at = len(nodes)
        nodes.append({"name": login["kModelPrefix"] + str(job), "parent": None})
        nodes.append({"name": login["kMainPartPrefix"] + str(job), "parent": at,
                      "boxes": [((-20, 0, -10), (20, 60, 10), (0.25, 0.2, 0.2, 1), 0),
                                ((-25, 60, -13), (25, 120, 13), colour, 0),
                                ((-15, 120, -15), (15, 150, 15), (0.95, 0.8, 0.65, 1), 0)]})
        nodes.append({"name": login["kSecondPartPrefix"] + str(job), "parent": at, "translation": (32, 75, 10),
                      "boxes": [((-2.5, 0, -1), (2.5, 70, 1), (0.85, 0.88, 0.92, 1), 0)]})
        nodes.append({"name": login["kEffectPrefix"] + str(job), "parent": at, "translation": (0, 75, 0),
                      "boxes": [((-30, -75, -30), (30, 80, 30), (1, 0.8, 0.3, 0.25), 1)]})
        if job == 2:
            nodes.append({"name": login["kThirdPartPrefix"] + "2", "parent": at, "translation": (0, 95, -14),
                          "boxes": [((-40, -20, -4), (40, 20, 0), (0.9, 0.9, 1.0, 1), 0)]})
    return rigid_glb(nodes)


def build_client_bundles(out, bundletool):
    """The bundles the client asks for by names of its own headers: the
    click sound, the screen blocker's spinner, the destination marker, the
    loading overlay's illustrations and the role stage's backdrop and
    models. Each holds one asset, named as the
    client loads it (a model the client makes into game objects)."""
    click = header_names(LOGIN_NAMES, ("kClickSound",))["kClickSound"]
    pack_bundle({click + ".wav": wav({"tones": [1320, 1980], "seconds": 0.06, "volume": 0.4})}, sound_folder(),
                click, out, bundletool)
    blocker = header_names(BLOCKER_NAMES, ("kSpinnerFolder", "kSpinnerBundle", "kSpinnerPrefab"), True)
    indicator = header_names(INDICATOR_NAMES, ("kPrefabFolder", "kMarkerFile", "kMarkerAsset"), True)
    overlay = header_names(OVERLAY_NAMES, ("kArtFolder",) + ART_KEYS, True)
    bundles = [(blocker["kSpinnerFolder"], blocker["kSpinnerBundle"], blocker["kSpinnerPrefab"], spinner_model()),
               (indicator["kPrefabFolder"], indicator["kMarkerFile"], indicator["kMarkerAsset"], marker_model())]
    for key, colour in zip(ART_KEYS, ART_COLOURS):
        bundles.append((overlay["kArtFolder"], overlay[key], overlay[key], art_model(colour)))
    login = header_names(LOGIN_NAMES, ("kStageFolder", "kBackdropBundle", "kModelsBundle", "kStagePanelChild",
                                       "kModelPrefix", "kMainPartPrefix", "kSecondPartPrefix", "kThirdPartPrefix",
                                       "kEffectPrefix"))
    bundles += [(login["kStageFolder"], login["kBackdropBundle"], login["kBackdropBundle"], role_backdrop_model()),
                (login["kStageFolder"], login["kModelsBundle"], login["kModelsBundle"], role_models_model(login))]
    for folder, bundle, asset, data in bundles:
        pack_bundle({asset + ".glb": data}, folder, bundle, out, bundletool)
    return 1 + len(bundles)
