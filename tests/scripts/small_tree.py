"""A small source tree for the tests of the checks that read the code as
the compiler does: its files, a compile database naming its .cpp files and
an empty scripts/ folder for the allow-lists."""
import json
import os
import subprocess
import sys


def write(tree, files):
    """Writes FILES ({path: text}) under TREE; returns the build folder."""
    for rel, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(tree, rel)), exist_ok=True)
        with open(os.path.join(tree, rel), 'w', encoding='utf-8') as f:
            f.write(text)
    build = os.path.join(tree, 'build')
    os.makedirs(build)
    units = [rel for rel in files if rel.endswith('.cpp')]
    with open(os.path.join(build, 'compile_commands.json'), 'w', encoding='utf-8') as f:
        json.dump([{'directory': build, 'file': os.path.join(tree, rel),
                    'command': 'clang++ -std=c++20 -I%s/src -c %s' % (tree, os.path.join(tree, rel))}
                   for rel in units], f)
    os.makedirs(os.path.join(tree, 'scripts'))
    return build


def run(script, tree, build, *extra):
    """The check's status, output lines and error text on TREE."""
    p = subprocess.run([sys.executable, script, '--build', build, '--jobs', '2', *extra, tree], capture_output=True,
                       text=True)
    return p.returncode, p.stdout.splitlines(), p.stderr
