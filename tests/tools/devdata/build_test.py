"""The builder's entry runs its parts in worker processes: the tree it
writes is the one a single process writes (a file two parts write is the
later part's, a sharded part's units are each drawn once), and a failed
part fails the run with its message and leaves no staging behind."""
import contextlib
import io
import os
import sys
import unittest

from devdata_fixture import Scratch
import build
from devdata import common, skins


def pictures(src, out, tool):
    """A sharded part: each unit a file, the cheap rest written by every shard."""
    for n in range(7):
        if common.mine():
            common.write(os.path.join(out, "res", "pic", "%d" % n), b"picture %d" % n)
            skins.note_words("pic%d" % n, (64, 64, 2, 2), 20, 10, (0, 0, 0, 0), (2, 2, 18, 8))
    common.write(os.path.join(out, "res", "shared"), b"pictures' own")
    return 7


def later(src, out, tool):
    common.write(os.path.join(out, "res", "shared"), b"the later part's")
    common.write(os.path.join(out, "res", "pic", "3"), b"redrawn")
    return 1


def broken(src, out, tool):
    common.fail("the broken part's own message")


PARTS = (("pictures", "bundles", pictures, 3), ("later", "bundles", later))


def tree(root):
    found = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, root)] = f.read()
    return found


class ParallelParts(Scratch):
    def run_with(self, parts, out, jobs):
        saved = build.PARTS
        build.PARTS = parts
        try:
            return build.run_parts("src", os.path.join(self.dir, out), "bundletool", "captiontool", jobs)
        finally:
            build.PARTS = saved

    def test_workers_write_the_tree_one_process_writes(self):
        one = self.run_with(PARTS, "one", 1)
        many = self.run_with(PARTS, "many", 4)
        self.assertEqual(one, many)
        self.assertEqual(many, [7, 1])
        # The words its pictures carry, each unit's once, in one list beside
        # the served tree.
        for out in ("one", "many"):
            self.assertEqual(build.write_words(os.path.join(self.dir, out)), 7)
        self.assertEqual(tree(os.path.join(self.dir, "one")), tree(os.path.join(self.dir, "many")))
        written = tree(os.path.join(self.dir, "many"))
        self.assertEqual(written[os.path.join("res", "shared")], b"the later part's")
        self.assertEqual(written[os.path.join("res", "pic", "3")], b"redrawn")
        self.assertEqual(written[os.path.join("res", "pic", "6")], b"picture 6")
        self.assertIn(b"pic6\t64\t64\t2\t2\t20\t10\t0\t0\t0\t0\t2\t2\t18\t8\n", written["words.tsv"])
        self.assertEqual(sorted(os.listdir(os.path.join(self.dir, "many"))), ["res", "words.tsv"])

    def test_a_failed_part_fails_the_run_with_its_message(self):
        err = io.StringIO()
        with contextlib.redirect_stderr(err), self.assertRaises(SystemExit) as failed:
            self.run_with(PARTS + (("broken", "bundles", broken),), "failed", 4)
        self.assertEqual(failed.exception.code, 2)
        self.assertIn("devdata: the broken part's own message", err.getvalue())
        self.assertIn("the broken part failed", err.getvalue())
        self.assertFalse(os.path.exists(os.path.join(self.dir, "failed", ".parts")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "failed", "res")))


if __name__ == "__main__":
    unittest.main()
