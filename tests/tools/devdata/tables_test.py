"""The configuration part on a small source tree: the texts, the tables in
their list's order, the feature modules' rows, and the sources it refuses."""
import gzip
import json
import os
import unittest

from devdata_fixture import Scratch
from devdata import tables
from devdata.names import feature_names


class ConfigTablesBuild(Scratch):
    def source(self, features="", level=None, order=("alpha", "LEVEL", "beta")):
        names = feature_names()
        self.level = names["kLevelTable"]
        self.max_key = names["kLevelTableMaxKey"]
        cfg = "src/res/config/"
        self.put(cfg + "texts.txt", "hello=你好\nbye=再见\n")
        self.put(cfg + "bundles.txt", "ui/common\n")
        self.put(cfg + "errors.txt", "-1=错误\n")
        self.put(cfg + "tables.txt", "# the tables\n" + "\n".join(n.replace("LEVEL", self.level) for n in order) + "\n")
        self.put(cfg + "tables/alpha.json", json.dumps({"2": {"z": 1, "a": 2}}))
        self.put(cfg + "tables/beta.json", json.dumps([3, 4]))
        table = level if level is not None else {"1": [10], "2": [20], self.max_key: 3}
        self.put(cfg + "tables/%s.json" % self.level, json.dumps(table))
        self.put(cfg + "features.txt", features)
        return os.path.join(self.dir, "src")

    def unzip(self, name):
        data = self.read("out/res/config/" + name)
        self.assertEqual(data[4:8], b"\0\0\0\0", name + " carries a time stamp")
        return gzip.decompress(data).decode("utf-8")

    def test_texts_tables_and_feature_rows_in_the_list_order(self):
        names = feature_names()
        # Two feature texts (written after texts.txt, sorted by their text
        # key) and two feature tables (after tables.txt's, sorted by name).
        k1, k2, t1, t2 = sorted(names)[:4]
        features = ("%s=第二\n%s=第一\n# a comment\n%s 7 \"kind\"=3\n%s 7 %s=4\n%s 1=one\n"
                    % (k2, k1, t2, t2, k1, t1))
        count = tables.build_config(self.source(features), os.path.join(self.dir, "out"))
        texts = self.unzip("texts.gz").splitlines()
        self.assertEqual(texts[:2], ["hello=你好", "bye=再见"])
        self.assertEqual(texts[2:], sorted(["%s=第一" % names[k1], "%s=第二" % names[k2]]))
        order = self.unzip("list.gz").split(",")
        self.assertEqual(order, ["alpha", self.level, "beta"] + sorted([names[t1], names[t2]]))
        self.assertEqual(count, len(order))
        # Tables as they stand (key order kept), feature tables with sorted keys.
        self.assertEqual(self.unzip("alpha.json.gz"), '{"2":{"z":1,"a":2}}')
        self.assertEqual(json.loads(self.unzip(names[t2] + ".json.gz")), {"7": {"kind": "3", names[k1]: "4"}})
        self.assertEqual(json.loads(self.unzip(names[t1] + ".json.gz")), {"1": "one"})
        self.assertEqual(self.unzip("errors.gz"), "-1=错误\n")

    def test_refuses_what_would_build_a_wrong_sample(self):
        names = feature_names()
        cases = {
            "a name the names files do not give": dict(features="kNoSuchName=x\n"),
            "a table both listed and a feature table": dict(features="%s 1=x\n" % "kLevelTable"),
            "a level without its need": dict(level={"1": [10], "2": [], names["kLevelTableMaxKey"]: 3}),
            "no highest level": dict(level={"1": [10]}),
            "the level table left out of the list": dict(order=("alpha", "beta")),
            "a listed table with no source": dict(order=("alpha", "LEVEL", "gamma")),
        }
        for what, kwargs in cases.items():
            with self.subTest(what):
                src = self.source(**kwargs)
                with self.assertRaises(SystemExit):
                    tables.build_config(src, os.path.join(self.dir, "out"))


if __name__ == "__main__":
    unittest.main()
