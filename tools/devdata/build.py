#!/usr/bin/env python3
"""Builds the development resource sample from its readable sources.

    build.py --src data/dev/src --out build/data/dev --bundletool build/bin/bundletool \
             --captiontool build/bin/captiontool

The output is what the development resource server serves and what the
client downloads (the platform is the iPhone player, so bundles carry the
iPhone bundle extension):

    OUT/res/config/texts.gz      text table        (from src/res/config/texts.txt and features.txt)
    OUT/res/config/list.gz       table names       (the tables below, in order)
    OUT/res/config/bundles.gz    bundle index      (from src/res/config/bundles.txt)
    OUT/res/config/errors.gz     error-code texts  (from src/res/config/errors.txt)
    OUT/res/config/NAME.json.gz  one per table     (src/res/config/tables/NAME.json; item is generated)
    OUT/res/FOLDER/BUNDLE.iphone.assetbundle
                                 one per folder src/res/FOLDER/BUNDLE/ (sound, ui, icon ...)
    OUT/res/file/X               the loose pictures the client loads by name
    OUT/res/map/, OUT/res/mID/   the development maps and their tiles
    OUT/res/update/              the resource update's version and list

and the bundles and pictures made in code (the player sample, the
scenes', the client's own, the login's, the feature modules' and
windows'). The parts live in the devdata package beside this file, one
module per kind of thing built (devdata/__init__.py lists them); this
entry runs them in order, the resource list last, over all the others
wrote. Everything is deterministic: the same sources give the same bytes.
"""
import argparse
import os
import shutil

from devdata import captions
from devdata.client import build_client_bundles
from devdata.common import fail
from devdata.feature_assets import build_feature_assets
from devdata.feature_bundles import build_feature_bundles, build_pk_mode_atlas
from devdata.login import build_login_art
from devdata.maps import build_guide_tiles, build_maps
from devdata.players import build_player_bundles, build_player_look_bundles
from devdata.scenes import (build_guide_bundles, build_intro_bundles, build_module94_bundles,
                            build_module95_scene_bundles, build_show_bundles)
from devdata.sources import build_bundles, build_files
from devdata.startup import build_startup_assets
from devdata.tables import build_config
from devdata.update import build_update
from devdata.windows import build_window_assets


def main():
    p = argparse.ArgumentParser(description="Builds the development resource sample.")
    p.add_argument("--src", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--bundletool", required=True)
    p.add_argument("--captiontool", required=True)
    a = p.parse_args()
    captions.CAPTION_TOOL = a.captiontool
    if not os.path.isdir(os.path.join(a.src, "res", "config")):
        fail("no res/config folder under " + a.src)
    if not os.path.isfile(a.bundletool):
        fail("no bundletool at " + a.bundletool)
    res_out = os.path.join(a.out, "res")
    if os.path.isdir(res_out):
        shutil.rmtree(res_out)
    tables = build_config(a.src, a.out)
    bundles = build_bundles(a.src, a.out, a.bundletool)
    bundles += build_player_bundles(a.out, a.bundletool)
    bundles += build_player_look_bundles(a.out, a.bundletool)
    bundles += build_guide_bundles(a.out, a.bundletool)
    bundles += build_show_bundles(a.out, a.bundletool)
    bundles += build_intro_bundles(a.out, a.bundletool)
    bundles += build_module95_scene_bundles(a.out, a.bundletool)
    bundles += build_module94_bundles(a.src, a.out, a.bundletool)
    bundles += build_startup_assets(a.src, a.out, a.bundletool)
    bundles += build_client_bundles(a.out, a.bundletool)
    bundles += build_login_art(a.src, a.out, a.bundletool)
    bundles += build_feature_assets(a.out, a.bundletool, a.src)
    bundles += build_files(a.src, a.out, a.bundletool)[1]
    bundles += build_feature_bundles(a.src, a.out, a.bundletool)
    bundles += build_window_assets(a.src, a.out, a.bundletool)
    bundles += build_pk_mode_atlas(a.out, a.bundletool)
    build_maps(a.src, a.out)
    build_guide_tiles(a.out)
    listed = build_update(a.out)
    print("devdata: %d tables and %d bundles in %s, %d files in the resource list" % (tables, bundles, res_out, listed))


if __name__ == "__main__":
    main()
