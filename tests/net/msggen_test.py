#!/usr/bin/env python3
"""The generator's schema checks: the real schema passes; broken ones are
rejected with an error that names the problem."""
import os
import subprocess
import sys
import tempfile
import unittest

GEN = None
SCHEMA = None


def run(text, *extra, read=None):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "test.schema")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        r = subprocess.run([sys.executable, GEN, path, "--out", os.path.join(tmp, "out"), *extra],
                           capture_output=True, text=True, timeout=120)
        made = sorted(os.listdir(os.path.join(tmp, "out"))) if os.path.isdir(os.path.join(tmp, "out")) else []
        if read:
            with open(os.path.join(tmp, "out", read), encoding="utf-8") as f:
                return r, made, f.read()
        return r, made


GOOD = "Msg0000 top 1:int32 2:*Msg0001\nMsg0001 nested 1:string:name 2:*int64\n"


class Schema(unittest.TestCase):
    def test_real_schema_passes_with_its_totals(self):
        r = subprocess.run([sys.executable, GEN, SCHEMA, "--check", "--expect-classes", "1158", "--expect-top", "1010"],
                           capture_output=True, text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("1158 classes (1010 top-level, 148 nested)", r.stdout)

    def test_small_schema_generates(self):
        r, made, names = run(GOOD, "--groups", "2", read="messages_field_names.cpp")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(made, ["include", "messages_0.cpp", "messages_1.cpp", "messages_field_names.cpp",
                                "messages_table.cpp", "vrtk_messages.proto"])
        # Each class's name, then its members' names in field order (fieldN
        # where the schema names none), by class number.
        self.assertIn('kFields0000[] = {"Msg0000", "field1", "field2", nullptr};', names)
        self.assertIn('kFields0001[] = {"Msg0001", "name", "field2", nullptr};', names)
        self.assertIn("kFieldNameTable[] = {\n    kFields0000,\n    kFields0001,\n};", names)
        self.assertIn("kFieldNameTableSize = 2;", names)

    def test_broken_schemas_are_rejected(self):
        cases = [
            ("gap in fields", "Msg0000 top 1:int32 3:int32\n", "field 3 where field 2 was expected"),
            ("fields not from 1", "Msg0000 top 2:int32\n", "field 2 where field 1 was expected"),
            ("unknown type", "Msg0000 top 1:int33\n", "unknown type 'int33'"),
            ("missing class", "Msg0000 top 1:Msg0001\n", "Msg0001, which is not in the schema"),
            ("sub-message is top-level", "Msg0000 top 1:int32\nMsg0001 top 1:Msg0000\n",
             "Msg0000, which is a top-level message"),
            ("class twice", "Msg0000 top 1:int32\nMsg0000 top 1:int64\n", "listed twice"),
            ("class numbers with a gap", "Msg0000 top 1:int32\nMsg0002 top 1:int32\n", "Msg0001 is missing"),
            ("bad class name", "Message7 top 1:int32\n", "bad class name"),
            ("bad kind", "Msg0000 toplevel 1:int32\n", "kind must be"),
            ("bad field syntax", "Msg0000 top int32\n", "bad field 'int32'"),
            ("keyword as name", "Msg0000 top 1:int32:class\n", "reserved word"),
            ("member of the base as name", "Msg0000 top 1:int32:Reset\n", "reserved word"),
            ("invalid name", "Msg0000 top 1:int32:2fast\n", "not a valid member name"),
            ("duplicate member names", "Msg0000 top 1:int32:field2 2:int32\n", "both named 'field2'"),
            ("construction never ends", "Msg0000 top 1:Msg0001\nMsg0001 nested 1:Msg0002\nMsg0002 nested 1:Msg0001\n",
             "construction of Msg0001 would never end: Msg0001 -> Msg0002 -> Msg0001"),
            ("wrong totals", GOOD, "2 classes where 3 were expected"),
        ]
        for what, text, message in cases:
            with self.subTest(what=what):
                extra = ("--expect-classes", "3") if what == "wrong totals" else ()
                r, made = run(text, *extra)
                self.assertEqual(r.returncode, 1, what)
                self.assertIn(message, r.stderr)
                self.assertIn("rejected", r.stderr)
                self.assertEqual(made, [], "nothing is generated from a rejected schema")

    def test_cycle_through_a_list_is_only_noted(self):
        r, _ = run("Msg0000 top 1:Msg0001\nMsg0001 nested 1:int32 2:*Msg0001\n")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("note: Msg0001 contains itself", r.stderr)


if __name__ == "__main__":
    GEN = sys.argv.pop(1)
    SCHEMA = sys.argv.pop(1)
    unittest.main(verbosity=1)
