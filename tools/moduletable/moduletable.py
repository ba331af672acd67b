#!/usr/bin/env python3
"""The feature folders' table (src/features/modules.txt): its reader, the
code CMake builds from it, and the include check of one folder.

    moduletable.py generate TABLE OUT_DIR
        checks the table against the folders of TABLE's directory and writes
        OUT_DIR/ModuleTable.cpp (features::RegisterModules(),
        InstallServices() and RegisterScenes(), each calling the table's
        calls of its kind in the table's order) and OUT_DIR/folders.cmake
        (the folders and the folders each one includes, for the library
        targets); a file whose text is unchanged is left alone.
    moduletable.py check-folder TABLE FOLDER [STAMP]
        the includes of the files of one folder against its line, as
        scripts/check_layers.sh checks them all; writes STAMP when they hold.

A line of the table (# starts a comment):

    folder | what it is | the folders whose headers it includes | its calls

The calls are functions of namespace features (a nested namespace may be
named, scenes::RegisterSceneTypes) that take nothing: Install... goes to
InstallServices(), Register...Scenes and Register...SceneTypes to
RegisterScenes(), any other Register... to RegisterModules(). A line
"+folder | why | | calls" puts more calls of a folder listed elsewhere at
its own place in the order. Exit status 1 for includes the table refuses,
2 for a table in error (one line each, naming the table's line).
"""
import os
import re
import sys

CALL = re.compile(r"(?:[a-z]+::)?(?:Register|Install)[A-Za-z0-9]+")
FOLDER = re.compile(r"[a-z][a-z0-9]*")
INCLUDE = re.compile(r'^\s*#\s*include\s*"features/([^/"]+)/')

KINDS = ("start", "services", "scenes")


class TableError(Exception):
    pass


def call_kind(name):
    base = name.rsplit("::", 1)[-1]
    if base.startswith("Install"):
        return "services"
    if base.endswith(("Scenes", "SceneTypes")):
        return "scenes"
    return "start"


class Line:
    def __init__(self, number, folder, what, includes, calls, more):
        self.number = number
        self.folder = folder
        self.what = what
        self.includes = includes
        self.calls = calls
        self.more = more  # a "+folder" line: more calls of a folder listed elsewhere


class Table:
    def __init__(self, path, lines):
        self.path = path
        self.lines = lines
        self.folders = [l for l in lines if not l.more]
        self.by_folder = {l.folder: l for l in self.folders}

    def calls(self, kind):
        """(folder, call) of one kind, in the table's order."""
        return [(l.folder, c) for l in self.lines for c in l.calls if call_kind(c) == kind]

    def closure(self, folder):
        """The folder's includes and everything they include in turn."""
        seen = []
        stack = list(self.by_folder[folder].includes)
        while stack:
            f = stack.pop()
            if f not in seen:
                seen.append(f)
                stack.extend(self.by_folder[f].includes)
        return sorted(seen)


def display_name(path):
    """The table's path from the project's folder (the table is src/features/modules.txt)."""
    folder = os.path.dirname(os.path.abspath(path))
    return os.path.relpath(os.path.abspath(path), os.path.dirname(os.path.dirname(folder)))


def fail(table, number, message):
    raise TableError("%s:%d: %s" % (table, number, message))


def read(path, folder_root=None):
    """The table at PATH, checked; with FOLDER_ROOT, also against the
    folders under it (every folder listed, every listed folder there)."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise TableError("%s: cannot be read (%s)" % (path, e.strerror))
    name = display_name(path)
    lines = []
    listed = {}
    calls = {}
    for number, raw in enumerate(text.split("\n"), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) not in (3, 4):
            fail(name, number, "expected \"folder | what it is | the folders it includes | its calls\", got \"%s\""
                 % line)
        if len(fields) == 3:
            fields.append("")
        head, what, includes, named = fields
        more = head.startswith("+")
        folder = head[1:] if more else head
        if not FOLDER.fullmatch(folder):
            fail(name, number, "\"%s\" is not a folder's name (lower case letters and digits)" % head)
        if not what:
            fail(name, number, "%s: say in a few words %s" % (folder, "why its calls stand here" if more
                                                                else "what it is"))
        includes = includes.split()
        named = named.split()
        if more:
            if includes:
                fail(name, number, "+%s names includes; they go on the folder's own line" % folder)
            if not named:
                fail(name, number, "+%s names no calls" % folder)
        elif folder in listed:
            fail(name, number, "%s is listed twice (first on line %d)" % (folder, listed[folder]))
        else:
            listed[folder] = number
        for c in named:
            if not CALL.fullmatch(c):
                fail(name, number, "%s: \"%s\" is not a call (Register... or Install..., in namespace features)"
                     % (folder, c))
            if c in calls:
                fail(name, number, "%s is called twice (first on line %d)" % (c, calls[c]))
            calls[c] = number
        seen = set()
        for d in includes:
            if d == folder:
                fail(name, number, "%s names itself" % folder)
            if d in seen:
                fail(name, number, "%s names %s twice" % (folder, d))
            seen.add(d)
        lines.append(Line(number, folder, what, includes, named, more))
    table = Table(name, lines)
    for l in lines:
        if l.more and l.folder not in table.by_folder:
            fail(name, l.number, "+%s: %s is not listed" % (l.folder, l.folder))
        for d in l.includes:
            if d not in table.by_folder:
                fail(name, l.number, "%s uses %s, which the table does not list" % (l.folder, d))
    # Depth-first over the includes; a folder met again on the way down closes a cycle.
    state = {}

    def visit(folder, path):
        state[folder] = 1
        for d in table.by_folder[folder].includes:
            if state.get(d) == 1:
                fail(name, table.by_folder[folder].number, "a cycle: " + " -> ".join(path + [folder, d]))
            if d not in state:
                visit(d, path + [folder])
        state[folder] = 2

    for l in table.folders:
        if l.folder not in state:
            visit(l.folder, [])
    if folder_root is not None:
        there = sorted(d for d in os.listdir(folder_root) if os.path.isdir(os.path.join(folder_root, d)))
        for d in there:
            if d not in table.by_folder:
                raise TableError("%s: the folder %s/ is not listed" % (name, d))
        for l in table.folders:
            if l.folder not in there:
                fail(name, l.number, "%s: no such folder beside the table" % l.folder)
    return table


def format_line(folder, what, includes, calls):
    """A line of the table in its columns (tools/newmodule writes them so)."""
    line = "%-12s | %-60s | %s" % (folder, what, " ".join(includes))
    if calls:
        line = line.rstrip() + " | " + " ".join(calls)
    return line.rstrip() + (" |" if not includes and not calls else "")


# ---------------------------------------------------------------- the code

HEADER = """\
// Generated from src/features/modules.txt by tools/moduletable/moduletable.py
// when the build is configured: change the table, not this file. Each list
// holds the table's calls of one kind in the table's order.
"""


def declarations(names):
    by_space = {}
    for n in names:
        space, _, base = n.rpartition("::")
        by_space.setdefault(space, []).append(base)
    out = []
    for space in sorted(by_space):
        if space:
            out.append("namespace %s {" % space)
        out.extend("void %s();" % b for b in by_space[space])
        if space:
            out.append("}  // namespace %s" % space)
    return out


def module_table_cpp(table):
    names = [c for l in table.lines for c in l.calls]
    out = [HEADER, '#include "features/ModuleScenes.h"', '#include "features/ModuleTable.h"',
           '#include "features/Modules.h"', '#include "features/Services.h"', "", "namespace features {", ""]
    out.extend(declarations(names))
    out.extend(["", "namespace {", ""])
    arrays = {"start": "kStartCalls", "services": "kServiceCalls", "scenes": "kSceneCalls"}
    for kind in KINDS:
        out.append("constexpr ModuleCall %s[] = {" % arrays[kind])
        out.extend('    {"%s", "%s", &%s},' % (folder, c, c) for folder, c in table.calls(kind))
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    functions = {"start": ("StartCalls", "RegisterModules"), "services": ("ServiceCalls", "InstallServices"),
                 "scenes": ("SceneCalls", "RegisterScenes")}
    for kind in KINDS:
        listing, runner = functions[kind]
        out.append("std::span<const ModuleCall> %s() { return %s; }" % (listing, arrays[kind]))
        out.append("")
        out.append("void %s() {" % runner)
        out.append("    for (const ModuleCall& call : %s()) call.run();" % listing)
        out.append("}")
        out.append("")
    out.append("}  // namespace features")
    return "\n".join(out) + "\n"


def folders_cmake(table):
    out = ["# Generated from src/features/modules.txt by tools/moduletable/moduletable.py.",
           "set(FEATURE_FOLDERS %s)" % " ".join(l.folder for l in table.folders)]
    for l in table.folders:
        out.append("set(FEATURE_FOLDER_USES_%s %s)" % (l.folder, " ".join(l.includes)))
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


# ---------------------------------------------------------------- the include check

def folder_faults(table, folder, folder_root):
    """One line for each include of a folder's files that its line does not allow."""
    line = table.by_folder[folder]
    allowed = set(line.includes) | {folder}
    others = ", ".join(line.includes)
    faults = []
    top = os.path.join(folder_root, folder)
    for base, dirs, files in os.walk(top):
        dirs.sort()
        for n in sorted(files):
            if not n.endswith((".h", ".hpp", ".cpp", ".inc")):
                continue
            path = os.path.join(base, n)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if m and m.group(1) not in allowed:
                        rel = os.path.relpath(path, os.path.dirname(os.path.dirname(folder_root)))
                        faults.append('%s:%d includes "%s": features/%s may use only its own headers%s (%s)'
                                      % (rel, number, text.split('"')[1], folder,
                                         " and those of " + others if others else "", table.path))
    return faults


def main(argv):
    try:
        if len(argv) == 3 and argv[0] == "generate":
            table = read(argv[1], os.path.dirname(os.path.abspath(argv[1])))
            os.makedirs(argv[2], exist_ok=True)
            write_if_changed(os.path.join(argv[2], "ModuleTable.cpp"), module_table_cpp(table))
            write_if_changed(os.path.join(argv[2], "folders.cmake"), folders_cmake(table))
            return 0
        if len(argv) in (3, 4) and argv[0] == "check-folder":
            root = os.path.dirname(os.path.abspath(argv[1]))
            table = read(argv[1])
            if argv[2] not in table.by_folder:
                raise TableError("%s: %s is not listed" % (table.path, argv[2]))
            faults = folder_faults(table, argv[2], root)
            for f in faults:
                print("moduletable: " + f, file=sys.stderr)
            if faults:
                return 1
            if len(argv) == 4:
                with open(argv[3], "w", encoding="utf-8") as f:
                    f.write("")
            return 0
    except TableError as e:
        print("moduletable: %s" % e, file=sys.stderr)
        return 2
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
