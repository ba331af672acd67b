#!/usr/bin/env python3
"""scripts/build_timeline.py on a small manifest and log of its own: the
longest chain follows the input each step waited for, through phony
targets and order-only inputs, with each step's wait; the longest steps
and how many ran at once; a tree without a log is refused.

    build_timeline_test.py BUILD_TIMELINE_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'build_timeline.py')

# prog waits for its objects, the library and (order-only, through a phony
# target) the generated data, which ends last.
MANIFEST = '''rule make
  command = touch $out
build a.o: make a.c
build b.o: make b.c
build data.txt: make data.in
build lib.so: make a.o
build data: phony data.txt
build prog: make b.o lib.so || data
'''
# start, end (ms), mtime, output, hash
LOG = '''# ninja log v5
1000\t6000\t0\ta.o\t1
1000\t2000\t0\tb.o\t2
1000\t10000\t0\tdata.txt\t3
6000\t7000\t0\tlib.so\t4
13000\t14000\t0\tprog\t5
'''


def run(build, *args):
    done = subprocess.run([sys.executable, SCRIPT, build, *args], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class BuildTimeline(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.build = self.tmp.name
        with open(os.path.join(self.build, 'build.ninja'), 'w') as f:
            f.write(MANIFEST)

    def tearDown(self):
        self.tmp.cleanup()

    def test_the_chain_follows_the_input_that_ended_last(self):
        with open(os.path.join(self.build, '.ninja_log'), 'w') as f:
            f.write(LOG)
        rc, out = run(self.build, '--top', '2', '--slice', '5')
        self.assertEqual(rc, 0, out)
        lines = out.splitlines()
        chain = lines[1:lines.index('the longest steps (duration, start .. end, in s):')]
        self.assertEqual([line.split() for line in chain],
                         [['0.0', '9.0', '9.0', 'data.txt'], ['12.0', '13.0', '1.0', '3.0', 'prog']])
        self.assertIn('     9.0      0.0 ..     9.0  data.txt', out)
        self.assertIn('     5.0      0.0 ..     5.0  a.o', out)
        self.assertNotIn('lib.so', '\n'.join(chain))
        # 11 s of steps in the first 5 s, 5 in the next, then prog's one
        slices = lines[lines.index('steps running at once, a slice of 5 s each:') + 1:-1]
        self.assertEqual([line.split()[:2] for line in slices], [['0.0', '2.2'], ['5.0', '1.0'], ['10.0', '0.2']])
        self.assertTrue(lines[-1].startswith('5 steps: 17 s of steps in 13 s of wall time'), lines[-1])

    def test_a_tree_without_a_log_is_refused(self):
        rc, out = run(self.build)
        self.assertNotEqual(rc, 0)
        self.assertIn('no Ninja log at', out)


if __name__ == '__main__':
    unittest.main()
