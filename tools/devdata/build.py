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
    OUT/res/map/, OUT/res/sub/mID/  the development maps and their tiles
    OUT/res/update/              the resource update's version and list
    OUT/words.tsv                the words drawn into the sprites' pictures and
                                 the loose pictures (not served: the window
                                 tour's checks read it)

and the bundles and pictures made in code (the player sample, the
scenes', the client's own, the login's, the feature modules' and
windows'). The parts live in the devdata package beside this file, one
module per kind of thing built (devdata/__init__.py lists them); this
entry runs them in order, the resource list last, over all the others
wrote. Everything is deterministic: the same sources give the same bytes.

The parts are independent of each other, so they run in a pool of worker
processes (--jobs, or JOBS from the build, or the machine's cores; at most
MAX_JOBS), each into a staging tree of its own; when all have succeeded the
staging trees are moved into OUT/res in the parts' order, so that a file
two parts write is the later part's, as in a run of one process. A failed
part fails the build with its message and leaves no OUT/res behind.
"""
import argparse
import concurrent.futures
import contextlib
import io
import os
import shutil
import sys
import traceback

from devdata import captions, common, skins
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


MAX_JOBS = 8

# The parts in their order: (name, what it counts, run(src, out, bundletool)
# -> the count[, shards]). The resource list is made last, over what they all
# wrote. A part of many costly units runs as shards (common.mine): each
# shard draws its share and writes the part's cheap rest as the others do.
PARTS = (
    ("config", "tables", lambda src, out, tool: build_config(src, out)),
    ("sources", "bundles", build_bundles, 4),
    ("players", "bundles", lambda src, out, tool: build_player_bundles(out, tool)),
    ("player looks", "bundles", lambda src, out, tool: build_player_look_bundles(out, tool)),
    ("guide", "bundles", lambda src, out, tool: build_guide_bundles(out, tool)),
    ("shows", "bundles", lambda src, out, tool: build_show_bundles(out, tool)),
    ("intro", "bundles", lambda src, out, tool: build_intro_bundles(out, tool)),
    ("module95 scene", "bundles", lambda src, out, tool: build_module95_scene_bundles(out, tool)),
    ("module94", "bundles", build_module94_bundles),
    ("startup", "bundles", build_startup_assets),
    ("client", "bundles", lambda src, out, tool: build_client_bundles(out, tool)),
    ("login", "bundles", build_login_art),
    ("feature assets", "bundles", lambda src, out, tool: build_feature_assets(out, tool, src), 6),
    ("files", "bundles", lambda src, out, tool: build_files(src, out, tool)[1], 2),
    ("feature bundles", "bundles", build_feature_bundles),
    ("windows", "bundles", build_window_assets),
    ("pk mode atlas", "bundles", lambda src, out, tool: build_pk_mode_atlas(out, tool)),
    ("maps", None, lambda src, out, tool: build_maps(src, out)),
    ("guide tiles", None, lambda src, out, tool: build_guide_tiles(out)),
)

# Where each part's run writes the words its pictures carry (write_words).
WORDS_STAGE = ".words"

# The parts that take the longest: started first.
COSTLY = {"sources", "feature assets", "files", "windows"}


def shards(part):
    return part[3] if len(part) > 3 else 1


def run_part(index, shard, src, out, bundletool, captiontool, jobs=1):
    """Runs one part (or one shard of it) into out; its bundletool runs have
    ended when it returns. In one process (jobs 1) a part runs whole."""
    captions.CAPTION_TOOL = captiontool
    common.set_shard(shard, shards(PARTS[index]) if jobs > 1 else 1)
    skins.take_words()
    try:
        count = PARTS[index][2](src, out, bundletool)
        common.finish_tools()
        # The words its pictures carry, for the words list (write_words).
        lines = skins.take_words()
        if lines:
            common.write(os.path.join(out, WORDS_STAGE, "%02d-%d.tsv" % (index, shard)),
                         "".join(l + "\n" for l in lines).encode("utf-8"))
        return count
    except BaseException:
        common.finish_tools(failed=True)
        raise
    finally:
        common.remove_stages()
        common.set_shard(0, 1)


def run_worker(index, shard, src, out, bundletool, captiontool, jobs):
    """A part in a worker process: its failure comes back as the message it
    printed (fail) or its traceback, for the entry to report."""
    said = io.StringIO()
    try:
        with contextlib.redirect_stderr(said):
            count = run_part(index, shard, src, out, bundletool, captiontool, jobs)
        sys.stderr.write(said.getvalue())
        return count, None
    except SystemExit as e:
        return None, "%s(exit %s)" % (said.getvalue(), e.code)
    except BaseException:
        return None, said.getvalue() + traceback.format_exc()


def write_words(out):
    """OUT/words.tsv: the words the sample's sprites carry in their
    pictures, one box a line (sprite name; where it is packed: its atlas
    texture's width and height, its x and y in it; its width and height, its
    border left, bottom, right, top, and the box round the glyphs: left,
    top, right, bottom, in the picture's pixels from its top-left corner;
    a loose picture by its path below res/, packed at 0 0 of a texture of
    its own size, without borders),
    from what the parts noted. Beside the served tree, not in it: the window tour reads it
    to tell words drawn over words (scripts/tour/looks.py)."""
    stage = os.path.join(out, WORDS_STAGE)
    lines = set()
    if os.path.isdir(stage):
        for name in sorted(os.listdir(stage)):
            with open(os.path.join(stage, name), encoding="utf-8") as f:
                lines.update(l for l in f.read().splitlines() if l)
        shutil.rmtree(stage)
    head = ("# sprite\ttexture width, height\tx, y in it\twidth\theight\tborder left, bottom, right, top\t"
            "words left, top, right, bottom\n")
    common.write(os.path.join(out, "words.tsv"), (head + "".join(l + "\n" for l in sorted(lines))).encode("utf-8"))
    return len(lines)


def move_tree(staged, res_out):
    """Moves the files of a part's staging tree into res_out, over a file
    an earlier part wrote."""
    for folder, dirs, files in os.walk(staged):
        target = os.path.join(res_out, os.path.relpath(folder, staged))
        os.makedirs(target, exist_ok=True)
        for name in files:
            os.replace(os.path.join(folder, name), os.path.join(target, name))


def default_jobs():
    jobs = os.environ.get("JOBS", "")
    return int(jobs) if jobs.isdigit() and int(jobs) > 0 else (os.cpu_count() or 1)


def run_parts(src, out, bundletool, captiontool, jobs):
    """Runs every part, the counts in the parts' order."""
    if jobs <= 1:
        return [run_part(i, 0, src, out, bundletool, captiontool) for i in range(len(PARTS))]
    stage = os.path.join(out, ".parts")
    if os.path.isdir(stage):
        shutil.rmtree(stage)
    # The runs in the order their trees are moved into OUT/res; the costly
    # parts are handed out first.
    runs = [(i, k) for i in range(len(PARTS)) for k in range(shards(PARTS[i]))]
    first = sorted(runs, key=lambda run: (PARTS[run[0]][0] not in COSTLY, run))
    try:
        outs = {run: os.path.join(stage, "%02d-%d" % run) for run in runs}
        counts = [None] * len(PARTS)
        with concurrent.futures.ProcessPoolExecutor(max_workers=min(jobs, MAX_JOBS, len(runs))) as pool:
            futures = {pool.submit(run_worker, i, k, src, outs[(i, k)], bundletool, captiontool, jobs): (i, k)
                       for i, k in first}
            for future in concurrent.futures.as_completed(futures):
                i, k = futures[future]
                count, error = future.result()
                if error is not None:
                    pool.shutdown(cancel_futures=True)
                    print("%s\ndevdata: the %s part failed" % (error.rstrip(), PARTS[i][0]), file=sys.stderr)
                    sys.exit(2)
                if k == 0:
                    counts[i] = count
        res_out = os.path.join(out, "res")
        for run in runs:
            staged = os.path.join(outs[run], "res")
            if os.path.isdir(staged):
                move_tree(staged, res_out)
            words = os.path.join(outs[run], WORDS_STAGE)
            if os.path.isdir(words):
                move_tree(words, os.path.join(out, WORDS_STAGE))
        return counts
    finally:
        shutil.rmtree(stage, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description="Builds the development resource sample.")
    p.add_argument("--src", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--bundletool", required=True)
    p.add_argument("--captiontool", required=True)
    p.add_argument("--jobs", type=int, default=default_jobs(),
                   help="worker processes (default: JOBS, or the number of cores)")
    a = p.parse_args()
    if not os.path.isdir(os.path.join(a.src, "res", "config")):
        fail("no res/config folder under " + a.src)
    if not os.path.isfile(a.bundletool):
        fail("no bundletool at " + a.bundletool)
    res_out = os.path.join(a.out, "res")
    words = os.path.join(a.out, "words.tsv")

    def remove_sample():
        shutil.rmtree(res_out, ignore_errors=True)
        shutil.rmtree(os.path.join(a.out, WORDS_STAGE), ignore_errors=True)
        if os.path.exists(words):
            os.remove(words)

    remove_sample()
    try:
        counts = run_parts(a.src, a.out, a.bundletool, a.captiontool, a.jobs)
        listed = build_update(a.out)
        write_words(a.out)
    except BaseException:
        # No half-written sample: a failed build leaves none, nor the words
        # list of an earlier one.
        remove_sample()
        raise
    tables = sum(c for part, c in zip(PARTS, counts) if part[1] == "tables")
    bundles = sum(c for part, c in zip(PARTS, counts) if part[1] == "bundles")
    print("devdata: %d tables and %d bundles in %s, %d files in the resource list" % (tables, bundles, res_out, listed))


if __name__ == "__main__":
    main()
