#!/usr/bin/env python3
"""msgtool from the outside: list, encode then decode by number and by name,
and bad input."""
import json
import subprocess
import sys
import unittest

TOOL = None


def run(*args):
    return subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60)


class MsgTool(unittest.TestCase):
    def test_list_names_every_class(self):
        r = run("list")
        self.assertEqual(r.returncode, 0, r.stderr)
        lines = r.stdout.splitlines()
        self.assertEqual(len(lines), 1158)
        self.assertEqual(lines[0], "Msg0000 0 3")
        self.assertEqual(lines[3], "Msg0003 3 6")
        self.assertEqual(lines[1009].split()[:2], ["Msg1009", "1009"])
        self.assertEqual(lines[1010].split()[:2], ["Msg1010", "-"])
        self.assertEqual(sum(1 for l in lines if l.split()[1] == "-"), 148)

    def test_encode_then_decode_reads_back_the_same(self):
        # Decode keys every field by its member name (fieldN for an unnamed one).
        cases = [
            ("Msg0003", {"serverListState": 5,
                         "servers": [{"serverId": 1, "address": "host", "port": 0, "hostName": ""},
                                     {"serverId": 0, "address": "", "port": 0, "hostName": ""}],
                         "value3": 0, "value4": -1, "waitSeconds": 2147483647,
                         "roles": [{"roleId": -9223372036854775808, "roleName": "中文", "job": 0, "level": 0,
                                    "field5": 0}]},
             "0805120808011204686f7374"),
            ("Msg0014", {"channel": 1, "kind": 0, "seconds": 0, "text": "hi", "voice": "00ff"}, "0801220268692a0200ff"),
            ("Msg0301", {"ready": True}, "0801"),
            ("Msg0054", {"field8": 1.5}, None),
            ("Msg1014", {"details": {"itemRecord": {"itemState": 3, "field3": 4}}}, None),
        ]
        for name, values, prefix in cases:
            with self.subTest(name=name):
                enc = run("encode", name, json.dumps(values))
                self.assertEqual(enc.returncode, 0, enc.stderr)
                payload = enc.stdout.strip()
                self.assertRegex(payload, r"^([0-9a-f]{2})*$")
                if prefix:
                    self.assertTrue(payload.startswith(prefix), payload)
                dec = run("decode", name, payload)
                self.assertEqual(dec.returncode, 0, dec.stderr)
                decoded = json.loads(dec.stdout)
                for key, value in values.items():
                    if isinstance(value, dict):
                        self.assertTrue(contains(decoded[key], value), (decoded[key], value))
                    else:
                        self.assertEqual(decoded[key], value, key)
                # The decoded JSON encodes to the same payload again.
                again = run("encode", name, dec.stdout)
                self.assertEqual(again.stdout.strip(), payload)

    def test_numbers_and_names_encode_alike(self):
        # Top level and nested, named and unnamed fields, and both mixed.
        cases = [
            ("Msg0003", {"1": 5, "2": [{"2": "host", "4": "h"}], "3": -1, "6": [{"1": 7, "5": 2}]},
             {"serverListState": 5, "servers": [{"address": "host", "hostName": "h"}], "value3": -1,
              "roles": [{"roleId": 7, "field5": 2}]}),
            ("Msg0054", {"6": 4, "8": 2.5}, {"field6": 4, "field8": 2.5}),
            ("Msg1014", {"2": 9, "5": {"2": {"1": 3, "3": 4}}}, {"itemId": 9, "details": {"2": {"itemState": 3, "field3": 4}}}),
        ]
        for name, numbers, names in cases:
            with self.subTest(name=name):
                a, b = run("encode", name, json.dumps(numbers)), run("encode", name, json.dumps(names))
                self.assertEqual(a.returncode, 0, a.stderr)
                self.assertEqual(b.returncode, 0, b.stderr)
                self.assertEqual(a.stdout, b.stdout)
                self.assertNotEqual(a.stdout.strip(), "")

    def test_bytes_and_64_bit_numbers(self):
        dec = run("decode", "Msg0015", "08ffffffffffffffff7f2a03010203")
        self.assertEqual(dec.returncode, 0, dec.stderr)
        values = json.loads(dec.stdout)
        self.assertEqual(list(values), ["targetId", "kind", "seconds", "text", "voice"])
        self.assertEqual(values["targetId"], 9223372036854775807)
        self.assertEqual(values["voice"], "010203")

    def test_bad_input_is_one_line_and_exit_2(self):
        cases = [
            (),
            ("frobnicate",),
            ("list", "extra"),
            ("encode", "Msg0003"),
            ("encode", "Msg9999", "{}"),
            ("encode", "Msg0003", "{not json"),
            ("encode", "Msg0003", "[]"),
            ("encode", "Msg0003", '{"7": 1}'),
            ("encode", "Msg0003", '{"0": 1}'),
            ("encode", "Msg0003", '{"x": 1}'),
            ("encode", "Msg0003", '{"Servers": []}'),
            ("encode", "Msg0003", '{"field1": 1}'),
            ("encode", "Msg0003", '{"1": 1, "serverListState": 2}'),
            ("encode", "Msg0003", '{"servers": [{"nosuch": 1}]}'),
            ("encode", "Msg0003", '{"servers": [{"2": "a", "address": "b"}]}'),
            ("encode", "Msg0003", '{"serverListState": "text"}'),
            ("encode", "Msg0003", '{"3": "text"}'),
            ("encode", "Msg0003", '{"3": 2147483648}'),
            ("encode", "Msg0003", '{"3": 1.5}'),
            ("encode", "Msg0003", '{"2": {}}'),
            ("encode", "Msg0003", '{"2": [1]}'),
            ("encode", "Msg0014", '{"5": "abc"}'),
            ("encode", "Msg0014", '{"5": "zz"}'),
            ("encode", "Msg0301", '{"1": 1}'),
            ("decode", "Msg0003", "abc"),
            ("decode", "Msg0003", "zz"),
            ("decode", "Nope", "00"),
        ]
        for args in cases:
            with self.subTest(args=args):
                r = run(*args)
                self.assertEqual(r.returncode, 2, (r.stdout, r.stderr))
                self.assertEqual(r.stdout, "")
                self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)

    def test_malformed_payload_still_decodes(self):
        for payload in ["", "ff", "0a", "12ffffffff0f", "0880808080808080808080808001"]:
            with self.subTest(payload=payload):
                r = run("decode", "Msg0003", payload)
                self.assertEqual(r.returncode, 0, r.stderr)
                json.loads(r.stdout)


def contains(big, small):
    if isinstance(small, dict):
        return all(k in big and contains(big[k], v) for k, v in small.items())
    return big == small


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=1)
