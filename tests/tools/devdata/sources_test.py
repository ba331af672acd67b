"""The sources part with the real bundletool (BUNDLETOOL): a source folder
becomes a bundle of its turned recipes with the right main asset, and the
loose pictures keep their names without an extension."""
import contextlib
import io
import json
import os
import subprocess
import unittest

from devdata_fixture import Scratch, read_png, tool
from devdata import common, sources

RED = [255, 0, 0, 255]


class SourceBundles(Scratch):
    def setUp(self):
        super().setUp()
        self.bundletool = tool("BUNDLETOOL")
        self.assertIsNotNone(self.bundletool, "BUNDLETOOL names no bundletool")
        self.addCleanup(common.remove_stages)

    def listing(self, path):
        out = subprocess.run([self.bundletool, "list", path], capture_output=True, text=True, check=True).stdout
        rows = [line.split("\t") for line in out.splitlines()]
        head = {r[0]: r[1] for r in rows if r[0] in ("name", "main")}
        assets = {r[0]: r[2] for r in rows if r[0] not in ("name", "main")}
        return head, assets

    def test_recipes_are_turned_and_the_main_asset_named(self):
        self.put("b/_bundle.json", json.dumps({"main": "tone"}))
        self.put("b/tone.wav.json", json.dumps({"seconds": 0.1, "tones": [440]}))
        self.put("b/pic.png.json", json.dumps({"width": 4, "height": 4, "color": RED}))
        self.put("b/tree.glb.json", json.dumps({"model": "tree"}))
        self.put("b/notes.txt", "as it is")
        target = os.path.join(self.dir, "out", "x.iphone.assetbundle")
        sources.build_bundle(os.path.join(self.dir, "b"), target, "sound/x", self.bundletool)
        common.finish_tools()
        head, assets = self.listing(target)
        self.assertEqual(head, {"name": "sound/x", "main": "tone"})
        self.assertEqual(sorted(os.path.basename(p) for p in assets.values()),
                         ["notes.txt", "pic.png", "tone.wav", "tree.glb"])

    def test_a_bundle_of_one_asset_has_it_as_main(self):
        self.put("one/only.png.json", json.dumps({"width": 2, "height": 2, "color": RED}))
        target = os.path.join(self.dir, "out", "one.iphone.assetbundle")
        sources.build_bundle(os.path.join(self.dir, "one"), target, "ui/one", self.bundletool)
        common.finish_tools()
        self.assertEqual(self.listing(target)[0]["main"], "only")

    def test_loose_pictures_and_file_bundles_lose_their_extension(self):
        self.put("src/res/file/title.png.json", json.dumps({"width": 3, "height": 2, "color": RED}))
        self.put("src/res/file/sub/deep.png.json", json.dumps({"width": 2, "height": 5, "color": RED}))
        self.put("src/res/file/effect/popup_a/_bundle.json", json.dumps({"main": "glow"}))
        self.put("src/res/file/effect/popup_a/glow.glb.json", json.dumps({"model": "sparkle"}))
        files, bundles = sources.build_files(os.path.join(self.dir, "src"), os.path.join(self.dir, "out"),
                                             self.bundletool)
        common.finish_tools()
        self.assertEqual((files, bundles), (2, 1))
        self.assertEqual(read_png(self.read("out/res/file/title"))[:2], (3, 2))
        self.assertEqual(read_png(self.read("out/res/file/sub/deep"))[:2], (2, 5))
        head, _ = self.listing(os.path.join(self.dir, "out", "res", "file", "effect", "popup_a"))
        self.assertEqual(head, {"name": "file/effect/popup_a", "main": "glow"})

    def test_a_failed_pack_fails_with_the_tools_message_and_leaves_no_stage(self):
        self.put("b/pic.png.json", json.dumps({"width": 2, "height": 2, "color": RED}))
        failing = self.put("failing.sh", "#!/bin/sh\necho 'cannot read the stage' >&2\nexit 3\n")
        os.chmod(failing, 0o755)
        target = os.path.join(self.dir, "out", "b.iphone.assetbundle")
        sources.build_bundle(os.path.join(self.dir, "b"), target, "ui/b", failing)
        stage = common._stage_root
        err = io.StringIO()
        with contextlib.redirect_stderr(err), self.assertRaises(SystemExit) as failed:
            common.finish_tools()
        self.assertEqual(failed.exception.code, 2)
        self.assertIn("bundletool failed for ui/b: cannot read the stage", err.getvalue())
        self.assertFalse(os.path.exists(target))
        self.assertEqual(os.listdir(stage), [])

    def test_a_second_pack_of_one_bundle_lands_after_the_first(self):
        self.put("a/first.png.json", json.dumps({"width": 2, "height": 2, "color": RED}))
        self.put("b/second.png.json", json.dumps({"width": 2, "height": 2, "color": RED}))
        target = os.path.join(self.dir, "out", "x.iphone.assetbundle")
        sources.build_bundle(os.path.join(self.dir, "a"), target, "ui/x", self.bundletool)
        sources.build_bundle(os.path.join(self.dir, "b"), target, "ui/x", self.bundletool)
        common.finish_tools()
        self.assertEqual(self.listing(target)[0]["main"], "second")


if __name__ == "__main__":
    unittest.main()
