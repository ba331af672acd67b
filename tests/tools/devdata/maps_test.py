"""The maps part: the map file's layout, and the files a map gets (its
main-scene copy, a staged map's grids, its tiles less the excluded ones)."""
import glob
import json
import os
import re
import struct
import unittest

from devdata_fixture import Scratch, read_png
from devdata import maps
from devdata.names import feature_names, scene_names


class MapFileLayout(unittest.TestCase):
    def test_header_cells_and_triangles(self):
        data = maps.map_file(95, 61)
        cell, _, columns, rows, width, height, _ = struct.unpack(">7h", data[:14])
        self.assertEqual((cell, columns, rows, width, height), (30, 4, 3, 95, 61))
        cells = data[54:54 + columns * rows]
        # The border is blocked; every inner cell is walkable or a pond.
        for y in range(rows):
            for x in range(columns):
                value = cells[y * columns + x]
                border = x in (0, columns - 1) or y in (0, rows - 1)
                self.assertEqual(value == 0, border, (x, y))
        (count,) = struct.unpack(">i", data[54 + columns * rows:58 + columns * rows])
        self.assertEqual(count, 2)
        corners = struct.unpack(">12i", data[58 + columns * rows:106 + columns * rows])
        self.assertEqual(max(corners[0::2]), 95)
        self.assertEqual(max(corners[1::2]), 61)

    def test_a_stage_moves_the_pond(self):
        plain, staged = maps.map_file(600, 600), maps.map_file(600, 600, pond_shift=2)
        self.assertEqual(len(plain), len(staged))
        self.assertNotEqual(plain, staged)
        self.assertEqual(plain[:54], staged[:54])


class MapsBuild(Scratch):
    def test_every_map_gets_its_files_and_excluded_tiles_are_left_out(self):
        names, features = scene_names(), feature_names()
        prefix = names["kTilePrefix"]
        dev = int(names["kDevMapId"])
        excluded = "%s%d_0_1%s" % (prefix, dev, names["kTileExtension"])
        self.put("src/res/config/tables/%s.json" % names["kTileExclusionTable"],
                 json.dumps({"%s%d" % (prefix, dev): [excluded]}))
        count = maps.build_maps(os.path.join(self.dir, "src"), os.path.join(self.dir, "out"))
        self.assertEqual(count, len(maps.DEV_MAPS) + len(maps.FEATURE_MAPS))
        folder = "out/res/" + names["kMapFileFolder"].strip("/") + "/"
        ext = names["kMapFileExtension"]
        for key, columns, rows in maps.DEV_MAPS + maps.FEATURE_MAPS:
            map_id = int(names[key] if key in names else features[key])
            with self.subTest(key):
                data = self.read(folder + "%d%s" % (map_id, ext))
                self.assertEqual(self.read(folder + "%d/%d%s" % (map_id, map_id, ext)), data)
                width, height = struct.unpack(">7h", data[:14])[4:6]
                self.assertEqual((width, height), (int(columns * maps.TILE_WIDTH), int(rows * maps.TILE_HEIGHT)))
                grids = [folder + "%d/%d%s%d%s" % (map_id, map_id, names["kMapVariantSeparator"], s, ext)
                         for s in range(1, maps.STAGES + 1)]
                self.assertEqual([os.path.exists(os.path.join(self.dir, g)) for g in grids],
                                 [key in maps.STAGED_MAPS] * maps.STAGES)
                tiles = "out/res/%s/%s%d/" % (maps.sub_folder_root(), prefix, map_id)
                for row in range(rows):
                    for col in range(columns):
                        tile = "%s%d_%d_%d%s" % (prefix, map_id, row, col, names["kTileExtension"])
                        self.assertEqual(os.path.exists(os.path.join(self.dir, tiles + tile)), tile != excluded)
                self.assertEqual(read_png(self.read(tiles + "%s%d%s" % (prefix, map_id, names["kWholeMapSuffix"])))[:2],
                                 (64, 64))


REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def map_ids():
    """Map id -> (columns, rows) of every map the builder makes."""
    names, features = scene_names(), feature_names()
    return {int(names[key] if key in names else features[key]): (columns, rows)
            for key, columns, rows in maps.DEV_MAPS + maps.FEATURE_MAPS}


def walk_cell(data, x, y):
    cell, _, columns, rows = struct.unpack(">4h", data[:8])
    cx, cy = int(x) // cell, int(y) // cell
    if not (0 <= cx < columns and 0 <= cy < rows):
        return None
    return data[54 + cy * columns + cx]


class MapsCoverTheView(unittest.TestCase):
    """The camera never looks past a map's ground, and growing a map keeps
    every point the world puts the own character or a target at walkable."""

    def test_every_map_is_at_least_the_view(self):
        tables = json.load(open(os.path.join(REPO, "data/dev/src/res/config/tables/map.json"), encoding="utf-8"))
        for map_id, (columns, rows) in map_ids().items():
            with self.subTest(map_id):
                self.assertGreaterEqual(int(columns * maps.TILE_WIDTH), maps.VIEW_WIDTH)
                self.assertGreaterEqual(int(rows * maps.TILE_HEIGHT), maps.VIEW_HEIGHT)
                # The world's row of the map (its size for the world map) agrees.
                row = tables.get(str(map_id))
                if row:
                    self.assertGreaterEqual(row["width"], maps.VIEW_WIDTH)
                    self.assertGreaterEqual(row["height"], maps.VIEW_HEIGHT)

    def test_arrivals_spots_and_targets_lie_on_walkable_cells(self):
        ids = map_ids()
        tables = json.load(open(os.path.join(REPO, "data/dev/src/res/config/tables/map.json"), encoding="utf-8"))
        points = []
        for key, row in tables.items():
            if int(key) not in ids:
                continue
            # The client walks on the built file whatever size the row gives
            # the world map (the development map and the backdrop's rows keep
            # sizes of their own): a walk to a place off its ground ends at
            # the ground's edge, short of an exit the world would take.
            for exit_row in row.get("exits", []):
                points.append((int(key), exit_row["x"], exit_row["y"], "exit to %d" % exit_row["to"]))
            # The points the map window's list walks to.
            for category in ("points", "labelled"):
                for name, point in row.get(category, {}).items():
                    points.append((int(key), point["x"], point["y"], category + " " + name))
            if row.get("born"):
                points.append((int(key), row["born"][0], row["born"][1], "born"))
            for name, spot in row.items():
                if name.startswith("spot") and isinstance(spot, dict):
                    points.append((int(key), spot["x"], spot["y"], name))
        for path in glob.glob(os.path.join(REPO, "scripts/run/world/*.script")):
            text = open(path, encoding="utf-8").read()
            for pattern in (r"Msg0233 0 mapId=(\d+) x=(\d+) y=(\d+)",
                            r'"targetMapId":(\d+),"position":\{"x":(\d+),"y":(\d+)\}'):
                # The client stands on the built ground whatever size the
                # map's row gives.
                for m in re.finditer(pattern, text):
                    if int(m.group(1)) in ids:
                        points.append((int(m.group(1)), int(m.group(2)), int(m.group(3)), os.path.basename(path)))
        self.assertTrue(points)
        names, features = scene_names(), feature_names()
        staged = {int(names[k] if k in names else features[k]) for k in maps.STAGED_MAPS}
        for map_id, x, y, where in points:
            columns, rows = ids[map_id]
            # A staged map's stages each walk on a grid of their own.
            grids = [maps.map_file(int(columns * maps.TILE_WIDTH), int(rows * maps.TILE_HEIGHT), pond_shift=s)
                     for s in range(maps.STAGES + 1 if map_id in staged else 1)]
            with self.subTest(map=map_id, at=(x, y), where=where):
                for grid in grids:
                    value = walk_cell(grid, x, y)
                    self.assertIsNotNone(value)
                    self.assertGreaterEqual(value, 5)


class WorldMapPlates(unittest.TestCase):
    """The world map's region plates name their maps, in both looks."""

    def test_each_region_plate_carries_its_maps_name(self):
        from unittest import mock
        from devdata import windows
        features = feature_names()
        tables = json.load(open(os.path.join(REPO, "data/dev/src/res/config/tables/map.json"), encoding="utf-8"))
        packed = []
        with mock.patch.object(windows, "pack_atlas", lambda rows, *rest, **more: packed.extend(rows)), \
                mock.patch.object(windows, "write", lambda *rest, **more: None), \
                mock.patch.object(windows, "write_picture", lambda *rest, **more: None), \
                mock.patch.object(windows, "map_file", lambda *rest, **more: b""):
            windows.build_module83_assets(os.path.join(REPO, "data/dev/src"), "out", "bundletool", features)
        sprites = {row["name"]: row for row in packed}
        for k in range(1, 6):
            region = str(features["kModule83RegionMap%d" % k])
            for name in (region, region + features["kModule83WorldMapSpriteSuffix"]):
                with self.subTest(name):
                    self.assertEqual(sprites[name].get("caption"), tables[region]["name"])


if __name__ == "__main__":
    unittest.main()
