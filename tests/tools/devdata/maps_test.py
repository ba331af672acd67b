"""The maps part: the map file's layout, and the files a map gets (its
main-scene copy, a staged map's grids, its tiles less the excluded ones)."""
import json
import os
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
                tiles = "out/res/%s%d/" % (prefix, map_id)
                for row in range(rows):
                    for col in range(columns):
                        tile = "%s%d_%d_%d%s" % (prefix, map_id, row, col, names["kTileExtension"])
                        self.assertEqual(os.path.exists(os.path.join(self.dir, tiles + tile)), tile != excluded)
                self.assertEqual(read_png(self.read(tiles + "%s%d%s" % (prefix, map_id, names["kWholeMapSuffix"])))[:2],
                                 (64, 64))


if __name__ == "__main__":
    unittest.main()
