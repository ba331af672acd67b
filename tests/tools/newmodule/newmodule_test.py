#!/usr/bin/env python3
"""tools/newmodule against a scratch tree: it writes the files of a module,
which compile against the project's headers, and its line of the feature
folders' table; it refuses to overwrite (writing nothing), a bad name and a
class that is not a top-level message, each with exit status 2; and what it
writes is formatted.

    newmodule_test.py NEWMODULE SOURCE_ROOT CXX NET_GENERATED_INCLUDE
"""
import os
import shutil
import subprocess
import sys
import tempfile

tool, source, cxx, generated = sys.argv[1:5]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what)


def run(root, *args):
    return subprocess.run([sys.executable, tool, *args, "--root", root], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as root:
    os.makedirs(os.path.join(root, "src", "net"))
    shutil.copy(os.path.join(source, "src", "net", "messages.schema"), os.path.join(root, "src", "net"))
    shutil.copytree(os.path.join(source, "tests", "support"), os.path.join(root, "tests", "support"))
    os.makedirs(os.path.join(root, "src", "features"))
    table = os.path.join(root, "src", "features", "modules.txt")
    with open(table, "w") as f:
        f.write("# the folders and those they include\nnames:\nscenes:        names\nmodule41:      names\nmodule50:      names\n")
    made = ["src/features/module42/Module42.h", "src/features/module42/Module42.cpp",
            "src/features/module42/Module42Names.h", "src/features/module42/Module42Scene.cpp",
            "tests/features/module42/e2e_module42.cpp"]

    r = run(root, "Module42", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 0, "a new module is written (%s)" % r.stderr.strip())
    for f in made:
        check(os.path.isfile(os.path.join(root, f)), f + " exists")
    check("RegisterModule42()" in r.stdout and "RegisterModule42Scenes()" in r.stdout, "the calls are named")
    lines = [l for l in open(table).read().split("\n") if l.startswith("module42:")]
    check(lines == ["module42:      scenes"], "the folder's line is in the table: %s" % lines)
    check(open(table).read().index("module41:") < open(table).read().index("module42:") < open(table).read().index("module50:"),
          "in the modules' order")

    # Once more: every file exists, nothing is touched.
    with open(os.path.join(root, made[1]), "a") as f:
        f.write("// kept\n")
    r = run(root, "Module42", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2 and "refusing to overwrite" in r.stderr, "an existing module is refused")
    check(open(os.path.join(root, made[1])).read().endswith("// kept\n"), "the existing file is unchanged")

    # Only the test file exists: still nothing is written.
    before = open(table).read()
    r = run(root, "Module43", "--request", "Msg0567", "--reply", "Msg0566")
    shutil.rmtree(os.path.join(root, "src/features/module43"))
    with open(table, "w") as f:
        f.write(before)
    r = run(root, "Module43", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2, "a module whose test exists is refused")
    check(not os.path.exists(os.path.join(root, "src/features/module43/Module43.h")), "and nothing is written")
    check(open(table).read() == before, "nor its line")

    # A folder the table lists already: refused, nothing written.
    r = run(root, "Module44", "--request", "Msg0567", "--reply", "Msg0566")
    for f in os.listdir(os.path.join(root, "src/features/module44")):
        os.remove(os.path.join(root, "src/features/module44", f))
    os.remove(os.path.join(root, "tests/features/module44/e2e_module44.cpp"))
    r = run(root, "Module44", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2 and "modules.txt" in r.stderr, "a folder already in the table is refused")
    check(not os.listdir(os.path.join(root, "src/features/module44")), "and nothing is written")

    for args, why in ((["module44"], "a name that is not ModuleNN"), (["Module45", "--request", "Msg9999"], "an unknown class"),
                      (["Module46", "--request", "Msg1014"], "a nested class")):
        full = args + (["--request", "Msg0567"] if "--request" not in args else []) + ["--reply", "Msg0566"]
        r = run(root, *full)
        check(r.returncode == 2 and r.stderr.startswith("newmodule: "), why + " is refused with one line")

    # What it wrote compiles with the project's headers.
    for f in (made[1], made[3], made[4]):
        r = subprocess.run([cxx, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra", "-Wshadow", "-Werror",
                            "-I", os.path.join(root, "src"), "-I", os.path.join(source, "src"), "-I", generated,
                            "-DDEVSERVER_PATH=\"devserver\"", os.path.join(root, f)], capture_output=True, text=True)
        check(r.returncode == 0, f + " compiles: " + r.stderr[:2000])

    # ... and is laid out as scripts/format.sh lays the tree out.
    if shutil.which("clang-format"):
        shutil.copy(os.path.join(source, ".clang-format"), root)
        r = subprocess.run(["clang-format", "--dry-run", "-Werror"] + [os.path.join(root, f) for f in made],
                           capture_output=True, text=True, cwd=root)
        check(r.returncode == 0, "the files are formatted: " + r.stderr[:2000])

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
