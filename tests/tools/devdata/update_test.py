"""The resource update's part on a small output tree: the list names every
other file with its digest, size, group and version, and the version file."""
import gzip
import hashlib
import os
import unittest

from devdata_fixture import Scratch
from devdata import update


class UpdateListBuild(Scratch):
    def test_lists_every_file_but_the_updates_own(self):
        names = update.update_names()
        files = {"res/config/list.gz": b"a,b", "res/ui/common.iphone.assetbundle": b"\x00\x01bundle",
                 "res/file/pic": b"", "res/map/1/1.bytes": b"map"}
        for rel, data in files.items():
            self.put("out/" + rel, data)
        # A stale list of an earlier build is not listed in the new one.
        self.put("out/res/" + names["kRemoteList"], b"stale")
        listed = update.build_update(os.path.join(self.dir, "out"))
        self.assertEqual(listed, len(files))
        lines = gzip.decompress(self.read("out/res/" + names["kRemoteList"])).decode("utf-8").splitlines()
        group = names["kDefaultGroup"]
        self.assertEqual(lines[0], group)
        want = sorted("%s,%s,%d,%s,%d" % (rel[len("res/"):], hashlib.md5(data).hexdigest(), len(data), group,
                                          update.LIST_VERSION) for rel, data in files.items())
        self.assertEqual(sorted(lines[1:]), want)
        # Both platforms' lists are the same bytes.
        self.assertEqual(self.read("out/res/" + names["kRemoteList"]),
                         self.read("out/res/" + names["kRemoteListOther"]))
        self.assertEqual(self.read("out/res/" + names["kVersionFile"]).decode("utf-8"),
                         "%s=%d\n%s=%d\n" % (names["kListVersionKey"], update.LIST_VERSION,
                                             names["kClientVersionKey"], update.CLIENT_VERSION))

    def test_same_tree_same_bytes(self):
        self.put("out/res/b/x", b"1")
        self.put("out/res/a/y", b"22")
        update.build_update(os.path.join(self.dir, "out"))
        first = self.read("out/res/" + update.update_names()["kRemoteList"])
        update.build_update(os.path.join(self.dir, "out"))
        self.assertEqual(first, self.read("out/res/" + update.update_names()["kRemoteList"]))
        body = gzip.decompress(first).decode("utf-8").splitlines()[1:]
        self.assertEqual([line.split(",")[0] for line in body], ["a/y", "b/x"])


if __name__ == "__main__":
    unittest.main()
