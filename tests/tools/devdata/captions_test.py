"""The captions part with the real captiontool (CAPTIONTOOL): a caption
shrinks until it fits its plate, lines stand one under the other, and a
caption without the tool stops the build."""
import unittest

from devdata_fixture import tool
from devdata import captions


class Captions(unittest.TestCase):
    def setUp(self):
        self.tool = tool("CAPTIONTOOL")
        self.assertIsNotNone(self.tool, "CAPTIONTOOL names no captiontool")
        captions.CAPTION_TOOL, captions.CAPTIONS = self.tool, {}
        self.addCleanup(setattr, captions, "CAPTION_TOOL", None)

    def test_a_long_caption_shrinks_into_its_plate(self):
        wide = captions.with_caption({"width": 400, "height": 40, "caption": "全部领取"})
        narrow = captions.with_caption({"width": 60, "height": 40, "caption": "全部领取"})
        for spec in (wide, narrow):
            rows = spec["label"]
            self.assertTrue(all(len(r) == len(rows[0]) for r in rows))
            self.assertLessEqual(len(rows[0]), spec["width"] - 2 * 2 - 4)
            self.assertTrue(any(c != "0" for r in rows for c in r), "an empty caption")
        self.assertLess(len(narrow["label"][0]), len(wide["label"][0]))

    def test_lines_stand_under_each_other(self):
        one = captions.caption_lines("战士", 20)
        two = captions.caption_lines("战士\n法师", 20)
        self.assertEqual(len(two), 2 * len(one) + 2)
        self.assertEqual(two[len(one):len(one) + 2], ["0" * len(two[0])] * 2)

    def test_a_given_label_is_kept(self):
        spec = {"width": 20, "height": 10, "caption": "x", "label": ["f0"]}
        self.assertIs(captions.with_caption(spec), spec)

    def test_no_tool_no_caption(self):
        captions.CAPTION_TOOL = None
        with self.assertRaises(SystemExit):
            captions.caption_rows("字", 20)


if __name__ == "__main__":
    unittest.main()
