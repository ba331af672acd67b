#!/usr/bin/env python3
"""tools/newmodule against a scratch tree: it writes the files of a module,
which compile against the project's headers, its line of the feature
folders' table (last, with its calls), its menu entry (in the main
screen's second list) and icon in the development data, the entry's tap
row and its row of the window tour; it refuses to overwrite
(writing nothing), a bad name and a class that is not a top-level message,
each with exit status 2; and what it writes is formatted.

    newmodule_test.py NEWMODULE SOURCE_ROOT CXX NET_GENERATED_INCLUDE
"""
import json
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
    what = [] if "--what" in args else ["--what", "the bonus calendar"]
    return subprocess.run([sys.executable, tool, *args, *what, "--root", root], capture_output=True, text=True)


def write(root, path, text):
    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
    with open(os.path.join(root, path), "w") as f:
        f.write(text)


def read(root, path):
    with open(os.path.join(root, path)) as f:
        return f.read()


TABLE = "src/features/modules.txt"
MENU = "data/dev/src/res/config/features.txt"
SKIN = "data/dev/src/res/ui/devskin/devskin.skin.json"
TOUR = "scripts/tour/windows.txt"
TAPS = "src/features/module82/Module82FeatureMenu.cpp"
VIEWS = "src/ui/window/ComponentRegistryTable.cpp"


with tempfile.TemporaryDirectory() as root:
    os.makedirs(os.path.join(root, "src", "net"))
    shutil.copy(os.path.join(source, "src", "net", "messages.schema"), os.path.join(root, "src", "net"))
    shutil.copytree(os.path.join(source, "tests", "support"), os.path.join(root, "tests", "support"))
    table = os.path.join(root, TABLE)
    write(root, TABLE, "# the folders\nnames | the names | |\nscenes | the fixtures | names |\n"
          "module50 | the fiftieth | names | RegisterModule50\nmodule41 | the forty-first | names | RegisterModule41\n")
    write(root, MENU, "# Module82\nkModule82MenuTable 7 kModule82MenuNamePath=Module41Window\n")
    write(root, SKIN, '{"sprites": [\n    {"name": "dev_entry_Module41Window", "kind": "icon",\n     "width": 48},\n'
          '    {"name": "other", "kind": "icon"}\n]}\n')
    write(root, TOUR, "# the tour\nModule41Window GroupOneEntry,Module41Window 123 -\n")
    write(root, TAPS, 'struct TapRow {\n};\nconstexpr TapRow kTapRows[] = {\n    {"Module41Window", Tap::Window, '
          '"Module41Window"},\n};\n\nconst TapRow* FindTapRow();\n')
    write(root, VIEWS, 'f() {\n    static const std::vector<std::string> rows = {\n        "Module41Window",\n    };\n}\n')
    made = ["src/features/module42/Module42.h", "src/features/module42/Module42.cpp",
            "src/features/module42/Module42Names.h", "src/features/module42/Module42Scene.cpp",
            "tests/features/module42/e2e_module42.cpp"]

    r = run(root, "Module42", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 0, "a new module is written (%s)" % r.stderr.strip())
    for f in made:
        check(os.path.isfile(os.path.join(root, f)), f + " exists")
    lines = read(root, TABLE).rstrip("\n").split("\n")
    check([f.strip() for f in lines[-1].split("|")] ==
          ["module42", "the bonus calendar", "scenes", "RegisterModule42 RegisterModule42Scenes"],
          "the folder's line ends the table, with its calls: %s" % lines[-1])
    menu = read(root, MENU)
    check("kModule82MenuTable 8 kModule82MenuNamePath=Module42Window\n" in menu and
          "kModule82MenuTable 8 kModule82MenuKindPath=4\n" in menu and
          "kModule82MenuTable 8 kModule82MenuIconPath=dev_entry_Module42Window\n" in menu,
          "its entry is the menu's next row, in the second list: " + menu)
    skin = read(root, SKIN)
    check(json.loads(skin)["sprites"][1]["name"] == "dev_entry_Module42Window", "its icon follows the entries' icons")
    check(read(root, TAPS).split("\n")[3:6] == ['    {"Module41Window", Tap::Window, "Module41Window"},',
                                               '    {"Module42Window", Tap::Window, "Module42Window"},', "};"],
          "a tap on its entry opens its window (the last tap row): " + read(root, TAPS))
    check(read(root, VIEWS).split("\n")[2:5] == ['        "Module41Window",', '        "Module42Window",', "    };"],
          "its window is the last registered view: " + read(root, VIEWS))
    check(read(root, TOUR).rstrip("\n").split("\n")[-1].split() == ["Module42Window", "Module42Window", "567", "-"],
          "the tour opens it from its entry")

    # Once more: every file exists, nothing is touched.
    with open(os.path.join(root, made[1]), "a") as f:
        f.write("// kept\n")
    r = run(root, "Module42", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2 and "refusing to overwrite" in r.stderr, "an existing module is refused")
    check(open(os.path.join(root, made[1])).read().endswith("// kept\n"), "the existing file is unchanged")

    # Only the test file exists: still nothing is written.
    before = {p: read(root, p) for p in (TABLE, MENU, SKIN, TAPS, VIEWS, TOUR)}
    r = run(root, "Module43", "--request", "Msg0567", "--reply", "Msg0566")
    shutil.rmtree(os.path.join(root, "src/features/module43"))
    for p, text in before.items():
        write(root, p, text)
    r = run(root, "Module43", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2, "a module whose test exists is refused")
    check(not os.path.exists(os.path.join(root, "src/features/module43/Module43.h")), "and nothing is written")
    check(all(read(root, p) == text for p, text in before.items()), "nor its lines")

    # A window the tour's table has a row for already: refused before anything is written.
    with open(os.path.join(root, TOUR), "a") as f:
        f.write("left-out Module45Window not yet\n")
    before = {p: read(root, p) for p in (TABLE, MENU, SKIN, TAPS, VIEWS, TOUR)}
    r = run(root, "Module45", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2 and "windows.txt" in r.stderr, "a window the tour lists is refused")
    check(not os.path.exists(os.path.join(root, "src/features/module45")), "and no file is written")
    check(all(read(root, p) == text for p, text in before.items()), "nor a line")

    # A window with a tap row already: refused, nothing written.
    write(root, TAPS, read(root, TAPS).replace("};\n\nconst", '    {"Module47Window", Tap::Window, "Module47Window"},\n};\n\nconst'))
    before = {p: read(root, p) for p in (TABLE, MENU, SKIN, TAPS, VIEWS, TOUR)}
    r = run(root, "Module47", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2 and "Module82FeatureMenu.cpp" in r.stderr, "a window with a tap row is refused")
    check(not os.path.exists(os.path.join(root, "src/features/module47")), "and no file is written")
    check(all(read(root, p) == text for p, text in before.items()), "nor a line")

    # A folder the table lists already: refused, nothing written.
    r = run(root, "Module44", "--request", "Msg0567", "--reply", "Msg0566")
    for f in os.listdir(os.path.join(root, "src/features/module44")):
        os.remove(os.path.join(root, "src/features/module44", f))
    os.remove(os.path.join(root, "tests/features/module44/e2e_module44.cpp"))
    r = run(root, "Module44", "--request", "Msg0567", "--reply", "Msg0566")
    check(r.returncode == 2 and "modules.txt" in r.stderr, "a folder already in the table is refused")
    check(not os.listdir(os.path.join(root, "src/features/module44")), "and nothing is written")

    for args, why in ((["module44"], "a name that is not ModuleNN"), (["Module46", "--request", "Msg9999"], "an unknown class"),
                      (["Module46", "--request", "Msg1014"], "a nested class"),
                      (["Module46", "--what", "a | b"], "a description that breaks the table's columns")):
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
