"""The pictures, skins and models parts: what a recipe draws, where a skin
packs its sprites, and the models' named points and scale."""
import json
import os
import shutil
import struct
import tempfile
import unittest

from devdata_fixture import read_png
from devdata import captions, models, pictures, skins


def glb_json(data):
    magic, version, length = struct.unpack("<4sII", data[:12])
    assert (magic, version, length) == (b"glTF", 2, len(data)), "not a whole glTF 2 binary"
    size, kind = struct.unpack("<I4s", data[12:20])
    assert kind == b"JSON"
    return json.loads(data[20:20 + size])


class PictureRecipes(unittest.TestCase):
    def test_fills_and_shapes_land_on_their_pixels(self):
        red, blue, green = [255, 0, 0, 255], [0, 0, 255, 255], [0, 255, 0, 255]
        cases = [
            ({"width": 32, "height": 16, "fill": "checker", "cell": 8, "color": red, "color2": blue},
             {(0, 0): red, (8, 0): blue, (8, 8): red, (31, 15): red}),
            ({"width": 8, "height": 20, "fill": "gradient", "color": red, "color2": blue},
             {(0, 0): red, (7, 19): blue}),
            ({"width": 20, "height": 20, "color": red,
              "shapes": [{"kind": "rect", "x": 5, "y": 5, "w": 4, "h": 4, "color": green}]},
             {(0, 0): red, (5, 5): green, (8, 8): green, (9, 9): red}),
            # A glow: the colour at the centre, clear at the edge.
            ({"width": 20, "height": 10, "fill": "glow", "color": red, "color2": [255, 0, 0, 0]},
             {(0, 0): [255, 0, 0, 0], (19, 9): [255, 0, 0, 0], (10, 5): [255, 0, 0, 250]}),
        ]
        for recipe, pixels in cases:
            with self.subTest(recipe.get("fill", "shapes")):
                w, h, rows = read_png(pictures.png(recipe))
                self.assertEqual((w, h), (recipe["width"], recipe["height"]))
                for (x, y), colour in pixels.items():
                    self.assertEqual(list(rows[y][x]), colour, (x, y))

    def test_the_words_of_a_loose_picture_are_noted_under_its_path(self):
        # The caption centred, a further text at its place, each box round
        # its glyphs where png() draws them; the rows left clear at the foot
        # cut a text that reaches into them; a picture without words notes
        # none, and what is noted is the file written.
        label = ["0f0", "ff0"]
        recipe = {"width": 20, "height": 12, "color": [90, 90, 90, 255], "label": label,
                  "texts": [{"text": "x", "x": 1, "y": 8}], "clear_bottom": 2}
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        saved = captions.CAPTIONS.copy()
        captions.CAPTIONS[("x", captions.CAPTION_SIZE)] = ["00", "0f", "0f"]
        self.addCleanup(lambda: (captions.CAPTIONS.clear(), captions.CAPTIONS.update(saved)))
        skins.take_words()
        pictures.write_picture(out, "file/icon/tag", recipe)
        pictures.write_picture(out, "file/plain", {"width": 8, "height": 8, "color": [9, 9, 9, 255]})
        self.assertEqual(skins.take_words(), ["file/icon/tag\t20\t12\t0\t0\t20\t12\t0\t0\t0\t0\t2\t9\t3\t10",
                                              "file/icon/tag\t20\t12\t0\t0\t20\t12\t0\t0\t0\t0\t8\t5\t10\t7"])
        with open(os.path.join(out, "res", "file", "icon", "tag"), "rb") as f:
            w, h, rows = read_png(f.read())
        self.assertEqual((w, h), (20, 12))
        self.assertEqual(list(rows[5][9]), [255, 255, 255, 255])
        self.assertTrue(os.path.exists(os.path.join(out, "res", "file", "plain")))

    def test_a_tone_is_mono_pcm_of_its_length(self):
        data = pictures.wav({"seconds": 0.25, "tones": [440, 660], "rate": 8000})
        self.assertEqual(data[:4] + data[8:16], b"RIFFWAVEfmt ")
        channels, rate = struct.unpack("<HI", data[22:28])
        self.assertEqual((channels, rate), (1, 8000))
        self.assertEqual(struct.unpack("<I", data[40:44])[0], 2 * 2000)
        samples = struct.unpack("<2000h", data[44:])
        # Silent at its ends (attack and decay), sounding between.
        self.assertEqual(samples[0], 0)
        self.assertGreater(max(abs(s) for s in samples[900:1100]), 1000)


class SkinPacking(unittest.TestCase):
    def test_sprites_are_packed_apart_inside_the_texture_with_their_borders(self):
        rows = [{"name": "s%d" % i, "kind": "frame", "width": 12 + 3 * i, "height": 10 + i, "color": [200, 0, 0, 255],
                 "color2": [0, 0, 200, 255], "edge": [0, 0, 0, 255], "border": [1, 2, 3, 4]} for i in range(8)]
        image, placed = skins.skin({"width": 96, "height": 64, "sprites": rows})
        w, h, pixels = read_png(image)
        self.assertEqual((w, h), (96, 64))
        # Each sprite once (tallest first, whatever the rows' order).
        self.assertEqual(sorted(s["name"] for s in placed), sorted(r["name"] for r in rows))
        by_name = {r["name"]: r for r in rows}
        boxes = []
        for s in placed:
            r = by_name[s["name"]]
            x, y, sw, sh = s["x"], s["y"], s["width"], s["height"]
            self.assertEqual((sw, sh), (r["width"], r["height"]))
            self.assertTrue(0 <= x and x + sw <= w and 0 <= y and y + sh <= h, s)
            self.assertEqual(s["border"], [1, 2, 3, 4])
            self.assertNotEqual(pixels[y + sh // 2][x + sw // 2][3], 0, "nothing drawn for " + s["name"])
            for other in boxes:
                ox, oy, ow, oh = other
                self.assertFalse(x < ox + ow and ox < x + sw and y < oy + oh and oy < y + sh, s)
            boxes.append((x, y, sw, sh))

    def test_the_words_drawn_into_pictures_are_noted_with_their_box(self):
        # A tag's label in its middle, a name plate's (a part) at the
        # picture's foot; a picture without words notes none.
        label = ["0f0", "fff"]
        rows = [{"name": "tag", "kind": "frame", "width": 20, "height": 10, "color": [90, 90, 90, 255],
                 "border": [4, 0, 4, 0], "label": label},
                {"name": "entry", "kind": "icon", "width": 24, "height": 24, "color": [200, 80, 80, 255],
                 "parts": [{"kind": "frame", "x": 2, "y": 16, "width": 20, "height": 8, "color": [9, 9, 9, 255],
                            "label": label}]},
                {"name": "plain", "kind": "icon", "width": 24, "height": 24, "color": [200, 80, 80, 255]}]
        skins.take_words()
        _, placed = skins.skin({"width": 64, "height": 64, "sprites": rows})
        at = {p["name"]: "64\t64\t%d\t%d" % (p["x"], p["y"]) for p in placed}
        words = skins.take_words()
        # Under the place each is packed at (a name may stand in several
        # atlases); centred: the glyphs and their shadow a pixel down and
        # right.
        self.assertEqual(words, ["entry\t%s\t24\t24\t0\t0\t0\t0\t10\t19\t14\t22" % at["entry"],
                                 "tag\t%s\t20\t10\t4\t0\t4\t0\t8\t4\t12\t7" % at["tag"]])
        self.assertEqual(skins.take_words(), [])

    def test_an_icons_disc_keeps_its_margin_and_moves_by_its_offset(self):
        # A 32-pixel icon with margin 6 has a disc of radius 9; moved 3 right
        # and 4 down, it covers (19, 20) and reaches 4 rows lower than the
        # centred one, which leaves its top rows clear.
        a, edge = [200, 80, 80, 255], [20, 20, 20, 255]
        base = {"kind": "icon", "width": 32, "height": 32, "margin": 6, "thickness": 2, "color": a, "edge": edge,
                "dot": False}
        rows = [dict(base, name="centred"), dict(base, name="moved", offset=[3, 4])]
        image, placed = skins.skin({"width": 80, "height": 40, "sprites": rows})
        _, _, pixels = read_png(image)
        at = {p["name"]: (p["x"], p["y"]) for p in placed}

        def drawn_rows(name):
            x0, y0 = at[name]
            return [y for y in range(32) if any(pixels[y0 + y][x0 + x][3] for x in range(32))]

        def drawn_cols(name):
            x0, y0 = at[name]
            return [x for x in range(32) if any(pixels[y0 + y][x0 + x][3] for y in range(32))]

        centred, moved = drawn_rows("centred"), drawn_rows("moved")
        self.assertEqual((centred[0], centred[-1]), (7, 24))
        self.assertEqual((moved[0], moved[-1]), (11, 28))
        self.assertEqual(drawn_cols("moved")[0] - drawn_cols("centred")[0], 3)
        x0, y0 = at["moved"]
        self.assertEqual(list(pixels[y0 + 20][x0 + 19]), a)

    def test_a_skin_too_small_for_its_sprites_fails(self):
        with self.assertRaises(SystemExit):
            skins.skin({"width": 16, "height": 16, "sprites": [
                {"name": "big", "kind": "frame", "width": 40, "height": 40, "color": [1, 1, 1, 255]}]})


class ModelRecipes(unittest.TestCase):
    def test_points_parts_and_scale(self):
        sword = glb_json(models.glb({"model": "sword"}))
        self.assertEqual([n["name"] for n in sword["nodes"]][:2], ["Grip", "Tip"])
        big = glb_json(models.glb({"model": "sword", "scale": 3}))
        self.assertAlmostEqual(big["nodes"][1]["translation"][1], 3 * sword["nodes"][1]["translation"][1])
        tree = glb_json(models.glb({"model": "tree", "points": {"top": [0, 5, 0]}, "hiddenParts": {"fx": [0, 1, 0]}}))
        by_name = {n.get("name"): n for n in tree["nodes"]}
        self.assertEqual(by_name["top"]["translation"], [0, 5, 0])
        self.assertIn("fx", by_name)
        self.assertIn("mesh", by_name["fx"])

    def test_a_turn_turns_the_top_places_and_clips(self):
        # A quarter turn about z takes a point from up to the side; the
        # mount's moving legs keep their own turns under it.
        turned = glb_json(models.glb({"model": "tree", "points": {"top": [0, 5, 0]},
                                      "turn": [0, 0, 0.7071068, 0.7071068]}))
        top = {n.get("name"): n for n in turned["nodes"]}["top"]
        for got, want in zip(top["translation"], [-5, 0, 0]):
            self.assertAlmostEqual(got, want, places=4)
        nodes, clips, _ = models.turned_model(models.mount_model(), (0, 0, 0.7071068, 0.7071068))
        plain, plain_clips, _ = models.mount_model()
        self.assertEqual([c["channels"] for c in clips if c["name"] == "run"][0][0][1:],
                         [c["channels"] for c in plain_clips if c["name"] == "run"][0][0][1:])

    def test_a_treasure_takes_its_scale(self):
        # The accessor bounds of the drawn boxes: a treasure half its size
        # stands half as tall.
        def height(recipe):
            data = glb_json(models.glb(recipe))
            return max(a["max"][1] for a in data["accessors"] if "max" in a and len(a["max"]) == 3)
        for shape in ("sword", "mirror", "orb"):
            with self.subTest(shape):
                whole = height({"model": "treasure", "shape": shape, "colour": [1, 0, 0]})
                half = height({"model": "treasure", "shape": shape, "colour": [1, 0, 0], "scale": 0.5})
                self.assertGreater(whole, 100)
                self.assertAlmostEqual(half, whole / 2, places=3)

    def test_the_character_has_its_clips_and_their_events(self):
        data = glb_json(models.glb({"model": "character"}))
        self.assertTrue(data["skins"])
        clips = [a["name"] for a in data["animations"]]
        for clip in ("idle", "run", "attack"):
            self.assertIn(clip, clips)

    def test_an_unknown_model_fails(self):
        with self.assertRaises(SystemExit):
            models.glb({"model": "no-such-model"})


class SegmentDigits(unittest.TestCase):
    # Digit sprites stand cell against cell in a number: the one's lone
    # stroke stands in the middle of its cell, so that "10" does not read as
    # one block made of the one's stroke and the nought's left side.
    def test_the_ones_stroke_stands_in_the_middle_of_its_cell(self):
        for w, h in ((16, 22), (24, 30)):
            with self.subTest(size=(w, h)):
                row = {"name": "d1", "kind": "digit", "glyph": "1", "width": w, "height": h,
                       "color": [255, 214, 70, 255]}
                image, placed = skins.skin({"width": 64, "height": 64, "sprites": [row]})
                _, _, pix = read_png(image)
                x, y = placed[0]["x"], placed[0]["y"]
                lit = [px for px in range(w) if any(pix[y + py][x + px][3] for py in range(h))]
                self.assertTrue(lit)
                self.assertLessEqual(abs((lit[0] + lit[-1]) / 2 - (w - 1) / 2), 1)
                self.assertGreaterEqual(lit[0], w // 4)


if __name__ == "__main__":
    unittest.main()
