#!/usr/bin/env python3
"""tools/moduletable against small trees: each fault of a table is one line
naming the table's line, with status 2; the code it writes calls each kind
in the table's order, "+folder" lines at their place; a folder's includes
beyond its line are refused one line each, with status 1, and no stamp.

    moduletable_test.py MODULETABLE
"""
import os
import subprocess
import sys
import tempfile

tool = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what)


def tree(root, table, files=()):
    """A source tree with the table and a folder for each folder line."""
    features = os.path.join(root, "src", "features")
    os.makedirs(features, exist_ok=True)
    with open(os.path.join(features, "modules.txt"), "w") as f:
        f.write(table)
    for line in table.split("\n"):
        head = line.split("#")[0].split("|")[0].strip()
        if head and not head.startswith("+"):
            os.makedirs(os.path.join(features, head), exist_ok=True)
    for path, text in files:
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    return os.path.join(features, "modules.txt")


def run(*args):
    return subprocess.run([sys.executable, tool, *args], capture_output=True, text=True)


GOOD = """# shared first
shared | what the modules share | | InstallShared
module01 | the first | shared | RegisterModule01 InstallModule01Services RegisterModule01Scenes
+module02 | before module02's own line | | RegisterModule02Early
module02 | the second | shared module01 | RegisterModule02 scenes::RegisterFixtureSceneTypes
"""

with tempfile.TemporaryDirectory() as work:
    # Faults of the table: one line each, naming the line, status 2.
    cases = [
        ("listed_twice", "a | one | |\na | two | |\n", "src/features/modules.txt:2: a is listed twice (first on line 1)"),
        ("unknown_folder", "a | one | b |\n", "src/features/modules.txt:1: a uses b, which the table does not list"),
        ("names_itself", "a | one | a |\n", "src/features/modules.txt:1: a names itself"),
        ("cycle", "# three\na | one | b |\nb | two | c |\nc | three | a |\n",
         "src/features/modules.txt:4: a cycle: a -> b -> c -> a"),
        ("no_columns", "a: b\n",
         'src/features/modules.txt:1: expected "folder | what it is | the folders it includes | its calls", got "a: b"'),
        ("no_words", "a | | |\n", "src/features/modules.txt:1: a: say in a few words what it is"),
        ("bad_call", "a | one | | Start\n",
         'src/features/modules.txt:1: a: "Start" is not a call (Register... or Install..., in namespace features)'),
        ("call_twice", "a | one | | RegisterA\nb | two | | RegisterA\n",
         "src/features/modules.txt:2: RegisterA is called twice (first on line 1)"),
        ("more_of_nothing", "+b | why | | RegisterB\na | one | |\n", "src/features/modules.txt:1: +b: b is not listed"),
        ("more_with_includes", "a | one | |\n+a | why | a | RegisterA\n",
         "src/features/modules.txt:2: +a names includes; they go on the folder's own line"),
    ]
    for name, table, want in cases:
        path = tree(os.path.join(work, name), table)
        r = run("generate", path, os.path.join(work, name, "out"))
        check(r.returncode == 2 and r.stderr.strip() == "moduletable: " + want,
              "%s: status %d, %r (want %r)" % (name, r.returncode, r.stderr.strip(), want))
        check(not os.path.exists(os.path.join(work, name, "out", "ModuleTable.cpp")), name + ": nothing is written")

    # A folder the table does not list, and a line without its folder.
    path = tree(os.path.join(work, "unlisted"), "a | one | |\n")
    os.makedirs(os.path.join(work, "unlisted", "src", "features", "b"))
    r = run("generate", path, os.path.join(work, "unlisted", "out"))
    check(r.returncode == 2 and "the folder b/ is not listed" in r.stderr, "an unlisted folder: " + r.stderr)
    path = tree(os.path.join(work, "missing"), "a | one | |\n")
    os.rmdir(os.path.join(work, "missing", "src", "features", "a"))
    r = run("generate", path, os.path.join(work, "missing", "out"))
    check(r.returncode == 2 and "modules.txt:1: a: no such folder" in r.stderr, "a folder not there: " + r.stderr)

    # The code: each kind in the table's order, the "+" line at its place,
    # the folders and their includes for the build.
    path = tree(os.path.join(work, "good"), GOOD)
    out = os.path.join(work, "good", "out")
    r = run("generate", path, out)
    check(r.returncode == 0, "a good table is written: " + r.stderr)
    code = open(os.path.join(out, "ModuleTable.cpp")).read()

    def order(array):
        block = code[code.index("constexpr ModuleCall %s[]" % array):]
        block = block[:block.index("};")]
        return [l.split('"')[3] for l in block.split("\n") if l.strip().startswith("{")]

    check(order("kStartCalls") == ["RegisterModule01", "RegisterModule02Early", "RegisterModule02"],
          "the registrations in order: %s" % order("kStartCalls"))
    check(order("kServiceCalls") == ["InstallShared", "InstallModule01Services"],
          "the services in order: %s" % order("kServiceCalls"))
    check(order("kSceneCalls") == ["RegisterModule01Scenes", "scenes::RegisterFixtureSceneTypes"],
          "the scenes in order: %s" % order("kSceneCalls"))
    check('{"module02", "RegisterModule02Early", &RegisterModule02Early}' in code, "a '+' call keeps its folder")
    check("namespace scenes {\nvoid RegisterFixtureSceneTypes();\n}" in code, "a nested namespace's call is declared in it")
    cmake = open(os.path.join(out, "folders.cmake")).read()
    check("set(FEATURE_FOLDERS shared module01 module02)" in cmake and
          "set(FEATURE_FOLDER_USES_module02 shared module01)" in cmake, "the folders for the build: " + cmake)
    # Written again unchanged: the file is left alone (nothing recompiles).
    before = os.stat(os.path.join(out, "ModuleTable.cpp")).st_mtime_ns
    os.utime(os.path.join(out, "ModuleTable.cpp"), ns=(before - 10**9, before - 10**9))
    run("generate", path, out)
    check(os.stat(os.path.join(out, "ModuleTable.cpp")).st_mtime_ns == before - 10**9, "an unchanged file stays")

    # A folder's includes: its own, its line's, the area's top level; others refused.
    root = os.path.join(work, "includes")
    path = tree(root, GOOD, [
        ("src/features/module01/A.cpp", '#include "features/module01/A.h"\n#include "features/shared/S.h"\n'
                                        '#include "features/Modules.h"\n#include "framework/mvc/Facade.h"\n'),
        ("src/features/module01/sub/B.h", '// a header\n  #  include "features/module02/M.h"\n'),
        ("src/features/module02/M.h", '#include "features/module01/A.h"\n'),
    ])
    stamp = os.path.join(work, "module01.stamp")
    r = run("check-folder", path, "module01", stamp)
    want = ('moduletable: src/features/module01/sub/B.h:2 includes "features/module02/M.h": features/module01 '
            'may use only its own headers and those of shared (src/features/modules.txt)')
    check(r.returncode == 1 and r.stderr.strip() == want, "an undeclared include: %r" % r.stderr)
    check(not os.path.exists(stamp), "no stamp for a refused folder")
    r = run("check-folder", path, "module02", stamp)
    check(r.returncode == 0 and os.path.exists(stamp), "a folder within its line is stamped: " + r.stderr)
    r = run("check-folder", path, "module03", stamp)
    check(r.returncode == 2 and "module03 is not listed" in r.stderr, "a folder the table does not list")

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
