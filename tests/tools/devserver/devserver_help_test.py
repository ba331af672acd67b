#!/usr/bin/env python3
"""`devserver --help` from the outside: the usage goes to standard output
with status 0, and every option that it lists for a mode is one the mode
takes, with the argument the usage names."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOL = None
MODES = ["resources", "game", "account"]


def run(*args):
    return subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)


def sections(text):
    """Mode -> (usage line, option lines) as the help prints them."""
    out = {}
    lines = text.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"^(\w+): ", line)
        if m and m.group(1) in MODES:
            usage = lines[i + 1].strip()
            options = []
            for l in lines[i + 2:]:
                if not l.startswith("  --"):
                    break
                options.append(l.split()[0])
            out[m.group(1)] = (usage, options)
    return out


class Help(unittest.TestCase):
    def test_help_prints_every_mode_and_exits_0(self):
        outputs = []
        for flag in ("--help", "-h"):
            with self.subTest(flag=flag):
                r = run(flag)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stderr, "")
                self.assertTrue(r.stdout.startswith("usage: devserver MODE"), r.stdout)
                self.assertEqual(sorted(sections(r.stdout)), sorted(MODES))
                outputs.append(r.stdout)
        self.assertEqual(outputs[0], outputs[1])

    def test_listed_options_are_taken_by_their_mode(self):
        help_text = run("--help").stdout
        with tempfile.TemporaryDirectory() as tmp:
            empty = os.path.join(tmp, "empty.txt")
            open(empty, "w").close()
            values = {"N": "1", "MS": "1", "S": "1", "FILE": empty, "DIR": tmp, "ADDR": "127.0.0.1", "FAULT": "367:1",
                      "R": "2"}
            for mode, (usage, listed) in sections(help_text).items():
                self.assertTrue(usage.startswith("devserver %s " % mode), usage)
                options = re.findall(r"(--[a-z0-9-]+)(?: ([A-Z]+))?", usage)
                self.assertEqual(sorted(o for o, _ in options), sorted(listed), mode)
                for option, arg in options:
                    with self.subTest(mode=mode, option=option):
                        # A taken option moves on to the next one, which is
                        # refused: the one error line names that one.
                        args = [mode, option] + ([values[arg]] if arg else []) + ["--no-such-option"]
                        r = run(*args)
                        self.assertEqual(r.returncode, 2, (r.stdout, r.stderr))
                        self.assertEqual(r.stdout, "")
                        self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)
                        self.assertIn("--no-such-option", r.stderr)
                        self.assertNotIn("unknown option " + option, r.stderr)
                        self.assertNotIn("unknown option '%s'" % option, r.stderr)

    def test_bad_modes_still_fail_with_one_line(self):
        for args in [(), ("nosuch",), ("--helpx",), ("help",), ("game", "--help")]:
            with self.subTest(args=args):
                r = run(*args)
                self.assertEqual(r.returncode, 2, (r.stdout, r.stderr))
                self.assertEqual(r.stdout, "")
                self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=1)
