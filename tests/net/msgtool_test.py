#!/usr/bin/env python3
"""msgtool from the outside: list, encode then decode, and bad input."""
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
        cases = [
            ("Msg0003", {"1": 5, "2": [{"1": 1, "2": "host", "3": 0, "4": ""}, {"1": 0, "2": "", "3": 0, "4": ""}],
                         "3": 0, "4": -1, "5": 2147483647, "6": [{"1": -9223372036854775808, "2": "中文", "3": 0, "4": 0, "5": 0}]},
             "0805120808011204686f7374"),
            ("Msg0014", {"1": 1, "2": 0, "3": 0, "4": "hi", "5": "00ff"}, "0801220268692a0200ff"),
            ("Msg0301", {"1": True}, "0801"),
            ("Msg0054", {"8": 1.5}, None),
            ("Msg1014", {"5": {"2": {"1": 3}}}, None),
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

    def test_bytes_and_64_bit_numbers(self):
        dec = run("decode", "Msg0015", "08ffffffffffffffff7f2a03010203")
        self.assertEqual(dec.returncode, 0, dec.stderr)
        values = json.loads(dec.stdout)
        self.assertEqual(values["1"], 9223372036854775807)
        self.assertEqual(values["5"], "010203")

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
