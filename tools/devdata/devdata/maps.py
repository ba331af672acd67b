"""The development maps (names from src/scene/SceneNames.h and the feature
names files): for each map id, OUT/res/map/ID.bytes (header, walk cells,
triangles), the same file at OUT/res/map/ID/ID.bytes where the main scene
reads it, a staged map's grids ID/ID_vN.bytes (stages 1 to 5), the ground
tiles under the sub-folder root (AssetPaths::SubFolderRoot, where the tile
streamer asks for them) OUT/res/sub/mID/mID_ROW_COL.png (272 x 423.81 map
units each, less the excluded ones) and the whole-map picture mID_all.png;
and the story's swapped tiles under the same root."""
import json
import os
import re
import struct

from .common import fail, read_text, write
from .names import ASSET_PATHS, feature_names, scene_names
from .pictures import png


TILE_WIDTH, TILE_HEIGHT = 272.0, 423.81
# The ground the main camera shows at once (map units): every map is at
# least this big, so that the view never reaches past the ground's edge.
# Five columns and three rows are the least that cover it; the maps whose
# arrival point would fall in the pond of five columns take seven.
VIEW_WIDTH, VIEW_HEIGHT = 1207, 1059
# Map id key -> (tile columns, tile rows); the map covers them exactly.
DEV_MAPS = (("kDevMapId", 5, 3), ("kBackdropMapId", 5, 3), ("kStoryMapId", 17, 3))
# The maps the development world moves the own character to (their ids
# from the feature names files): the bracket event's map, the two-sided
# event's, the map of Module42's travel (large enough for its place) and
# the request hub's stage map, the map of the guide's story (large
# enough for the story's points), Module03's side-panel map, Module69's
# match map and Module71's two rank maps.
FEATURE_MAPS = (("kModule70EventMapId", 5, 3), ("kModule08EventMapId", 5, 3), ("kModule42SpecialTravelMap", 25, 17),
                ("kHubStageMapId", 5, 3), ("kHubStagedMapId", 5, 3), ("kGuideStoryMapId", 13, 10),
                ("kModule03SideMapId", 5, 3), ("kModule69MapId", 5, 3), ("kModule71BoardMapA", 5, 3),
                ("kModule71BoardMapB", 5, 3), ("kHubSpotMapId", 7, 3), ("kHubSlotMapId", 7, 3),
                ("kHubTargetMapId", 7, 3),
                # the hub's goal map (wide enough for its target, far right;
                # three rows, so that the ground fills the view the camera
                # holds over the arrival point)
                ("kHubGoalMapId", 22, 3),
                # the hub's staged scene event (its scene controller)
                ("kHubSceneMapId", 5, 3),
                # Module22's two side maps (its sides view and count panels)
                ("kModule22SidesMapA", 5, 3), ("kModule22SidesMapB", 5, 3),
                # Module96's phrase map (its phrase panel)
                ("kPhraseMapId", 5, 3),
                # Module32's arena (its status panel; the item notice shows there)
                ("kModule32InfoEntry", 5, 3))
# The maps whose stages each walk on a grid of their own (the stage card
# counts five): ID/ID_vSTAGE.bytes beside the main scene's map file.
STAGED_MAPS = ("kHubStagedMapId", "kHubSceneMapId")
STAGES = 5


def map_file(width, height, cell=30, pond_shift=0):
    """Header, 40 bytes, walk cells (a blocked border and a pond, moved
    pond_shift cells right for a stage's grid), two triangles."""
    columns, rows = -(-width // cell), -(-height // cell)
    out = struct.pack(">7h", cell, cell, columns, rows, width, height, 0) + bytes(40)
    for y in range(rows):
        for x in range(columns):
            border = x == 0 or y == 0 or x == columns - 1 or y == rows - 1
            pond = columns // 3 <= x - pond_shift < columns // 2 and rows // 3 <= y < rows // 2
            out += bytes([0 if border else 3 if pond else 7 if (x + y) % 11 == 0 else 5])
    corners = (((0, 0), (width, 0), (width, height)), ((0, 0), (width, height), (0, height)))
    out += struct.pack(">i", len(corners))
    for tri in corners:
        for px, py in tri:
            out += struct.pack(">ii", px, py)
    out += bytes(4)
    out += struct.pack(">3i", 1, -1, -1) + struct.pack(">3i", 0, -1, -1)
    return out


def sub_folder_root():
    """AssetPaths::SubFolderRoot without its leading separator."""
    m = re.search(r'SubFolderRoot = "/?([^"]+)";', read_text(ASSET_PATHS).decode("utf-8"))
    if not m:
        fail("%s names no SubFolderRoot" % ASSET_PATHS)
    return m.group(1)


def build_maps(src, out):
    names = scene_names()
    res = os.path.join(out, "res")
    prefix = names["kTilePrefix"]
    features = feature_names()
    exclusions = json.loads(read_text(os.path.join(src, "res", "config", "tables",
                                                   names["kTileExclusionTable"] + ".json")))
    for key, columns, rows in DEV_MAPS + FEATURE_MAPS:
        map_id = int(names[key] if key in names else features[key])
        width, height = int(columns * TILE_WIDTH), int(rows * TILE_HEIGHT)
        folder = names["kMapFileFolder"].strip("/")
        write(os.path.join(res, folder, "%d%s" % (map_id, names["kMapFileExtension"])), map_file(width, height))
        # The main scene's path of the same file: the map's resource number twice.
        write(os.path.join(res, folder, "%d" % map_id, "%d%s" % (map_id, names["kMapFileExtension"])),
              map_file(width, height))
        if key in STAGED_MAPS:
            for stage in range(1, STAGES + 1):
                write(os.path.join(res, folder, "%d" % map_id,
                                   "%d%s%d%s" % (map_id, names["kMapVariantSeparator"], stage, names["kMapFileExtension"])),
                      map_file(width, height, pond_shift=stage))
        tiles = os.path.join(res, sub_folder_root(), "%s%d" % (prefix, map_id))
        # The tiles the exclusion table names are never requested, and not served.
        excluded = set(exclusions.get("%s%d" % (prefix, map_id), []))
        for row in range(rows):
            for col in range(columns):
                if "%s%d_%d_%d%s" % (prefix, map_id, row, col, names["kTileExtension"]) in excluded:
                    continue
                shade = 60 + 40 * ((row + col) % 2)
                a = [40 + 30 * (col % 6), shade + 20 * (row % 6), 70 + 10 * (map_id % 7), 255]
                b = [min(255, c + 25) for c in a[:3]] + [255]
                write(os.path.join(tiles, "%s%d_%d_%d%s" % (prefix, map_id, row, col, names["kTileExtension"])),
                      png({"width": 64, "height": 96, "fill": "checker", "cell": 16, "color": a, "color2": b}))
        write(os.path.join(tiles, "%s%d%s" % (prefix, map_id, names["kWholeMapSuffix"])),
              png({"width": 64, "height": 64, "fill": "gradient", "color": [50, 90, 60, 255],
                   "color2": [120, 150, 90, 255]}))
    return len(DEV_MAPS) + len(FEATURE_MAPS)


def build_guide_tiles(out):
    """The story's swapped map tiles (AssetPaths::SubFolderPath: OUT/res/sub/
    FOLDER/NAME, the names of src/features/guide/GuideNames.h): columns 3 to
    5, rows 0 to 3, each in its first state (a: green) and its second (b:
    scorched), so the swap can be seen. The client decodes them by content."""
    names = feature_names()
    folder = os.path.join(out, "res", sub_folder_root(), names["kGuideTileFolder"])
    count = 0
    for col in (3, 4, 5):
        for row in range(4):
            for suffix, a, b in ((names["kGuideTileSuffixA"], [60, 120, 70, 255], [80, 150, 90, 255]),
                                 (names["kGuideTileSuffixB"], [110, 60, 40, 255], [60, 40, 30, 255])):
                name = "%s%d%s%d%s" % (names["kGuideTilePrefix"], col, names["kGuideTileSeparator"], row, suffix)
                write(os.path.join(folder, name), png({"width": 64, "height": 96, "fill": "checker", "cell": 16,
                                                       "color": a, "color2": b}))
                count += 1
    return count
