#!/usr/bin/env python3
"""scripts/main_job.py on small files: a client log against a list of steps
(in order, a step missing, a step before the one before it, a repeated
step, a step beside the sign-in on either side of the steps after it, "*"
standing for any text), and the README's and run.sh's blocks written from
the list and refused once either differs.

    main_job_test.py MAIN_JOB_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'main_job.py')

STEPS = '''# a comment
the client starts | client: started
beside the sign-in: the tables load | client: tables loaded: * of *
the player signs in | login: signed in
the talk opens | talk: opening 3001
the talk opens again | talk: opening 3001
a wolf dies | actor: monster 3000* died
'''


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def run(*args):
    done = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class MainJobLog(unittest.TestCase):
    CASES = [
        ('in order', ['client: started', 'client: tables loaded: 9 of 9', 'login: signed in',
                      'talk: opening 3001', 'talk: opening 3001', 'actor: monster 30001 died'], None),
        ('the tables after the sign-in', ['client: started', 'login: signed in', 'talk: opening 3001',
                                          '[Log] client: tables loaded: 9 of 9', 'talk: opening 3001',
                                          'actor: monster 30002 died'], None),
        ('the tables before the start', ['client: tables loaded: 9 of 9', 'client: started', 'login: signed in',
                                         'talk: opening 3001', 'talk: opening 3001', 'actor: monster 30001 died'],
         'step 2'),
        ('a step missing', ['client: started', 'client: tables loaded: 9 of 9', 'login: signed in',
                            'talk: opening 3001', 'talk: opening 3001'], 'step 6'),
        ('a step before the one before it', ['client: started', 'client: tables loaded: 9 of 9',
                                             'actor: monster 30001 died', 'login: signed in', 'talk: opening 3001',
                                             'talk: opening 3001'], 'before the step before it'),
        ('a repeated step shown once', ['client: started', 'client: tables loaded: 9 of 9', 'login: signed in',
                                        'talk: opening 3001', 'actor: monster 30001 died'], 'step 5'),
        ('"*" is no wildcard of the rest', ['client: started', 'client: tables loaded: 9 of 9', 'login: signed in',
                                            'talk: opening 3001', 'talk: opening 3001', 'actor: monster 4000 died'],
         'step 6'),
    ]

    def test_the_log_shows_each_step_in_order(self):
        with tempfile.TemporaryDirectory() as tmp:
            steps = os.path.join(tmp, 'steps.txt')
            with open(steps, 'w', encoding='utf-8') as f:
                f.write(STEPS)
            for name, lines, fault in self.CASES:
                with self.subTest(name):
                    log = os.path.join(tmp, 'err.log')
                    with open(log, 'w', encoding='utf-8') as f:
                        f.write('\n'.join(['noise'] + lines + ['more noise']) + '\n')
                    code, out = run('--log', log, '--steps', steps)
                    if fault is None:
                        self.assertEqual((code, out), (0, ''))
                    else:
                        self.assertEqual(code, 1, out)
                        self.assertIn(fault, out)

    def test_a_step_line_without_its_log_line_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            steps = os.path.join(tmp, 'steps.txt')
            with open(steps, 'w', encoding='utf-8') as f:
                f.write('the client starts\n')
            log = os.path.join(tmp, 'err.log')
            open(log, 'w').close()
            code, out = run('--log', log, '--steps', steps)
            self.assertEqual(code, 1)
            self.assertIn("steps.txt:1: expected 'WHAT HAPPENS | LOG LINE'", out)


class MainJobDocs(unittest.TestCase):
    def tree(self, tmp):
        os.makedirs(os.path.join(tmp, 'scripts', 'run'))
        with open(os.path.join(tmp, 'scripts', 'run', 'main_job.txt'), 'w', encoding='utf-8') as f:
            f.write(STEPS)
        with open(os.path.join(tmp, 'README.md'), 'w', encoding='utf-8') as f:
            f.write('# title\n\n<!-- the main job\'s steps: written from scripts/run/main_job.txt by '
                    'scripts/main_job.py --write -->\nold\n<!-- end of the main job\'s steps -->\n\nafter\n')
        with open(os.path.join(tmp, 'scripts', 'run.sh'), 'w', encoding='utf-8') as f:
            f.write('#!/usr/bin/env bash\n# header\n'
                    "# The main job's steps and the log line of each (scripts/run/main_job.txt):\n"
                    "# (end of the main job's steps)\n# more header\nset -e\n")

    def test_the_blocks_are_written_and_checked(self):
        with tempfile.TemporaryDirectory() as tmp:
            self.tree(tmp)
            code, out = run('--check', tmp)
            self.assertEqual(code, 1)
            self.assertIn('README.md does not show the steps', out)
            self.assertIn('run.sh does not show the steps', out)
            self.assertEqual(run('--write', tmp), (0, ''))
            self.assertEqual(run('--check', tmp), (0, ''))
            readme = read(os.path.join(tmp, 'README.md'))
            self.assertIn('\n1. the client starts: `client: started`\n', readme)
            self.assertIn('\n6. a wolf dies: `actor: monster 3000* died`\n', readme)
            self.assertTrue(readme.endswith('\n\nafter\n'))
            header = read(os.path.join(tmp, 'scripts', 'run.sh'))
            self.assertIn('#   4. the talk opens\n#      "talk: opening 3001"\n', header)
            self.assertTrue(header.endswith("# (end of the main job's steps)\n# more header\nset -e\n"))
            # A step changed in the list and not in the docs is refused.
            path = os.path.join(tmp, 'scripts', 'run', 'main_job.txt')
            with open(path, 'a', encoding='utf-8') as f:
                f.write('the run ends | client: done\n')
            code, out = run('--check', tmp)
            self.assertEqual(code, 1)
            self.assertIn('README.md does not show the steps', out)

    def test_a_missing_block_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            self.tree(tmp)
            with open(os.path.join(tmp, 'README.md'), 'w', encoding='utf-8') as f:
                f.write('# title\n')
            code, out = run('--check', tmp)
            self.assertEqual(code, 1)
            self.assertIn('README.md: no main job steps block', out)


if __name__ == '__main__':
    unittest.main()
