#!/usr/bin/env python3
"""scripts/check_notifications.py on small trees: one definition a name
passes; a second definition (a NotificationDef of the same text, one
wrapping another's Name(), a reference to one, a text constant repeating
the name's constant) fails with the file:line of both; a name the list of
known aliases keeps is let through, and one of them left with a single
definition fails until it leaves the list.

    check_notifications_test.py CHECK
"""
import os
import subprocess
import sys
import tempfile

check = sys.argv[1]
failures = []

NAMES = 'inline constexpr const char* kDoneNote = "Module42Note.Done";\n'
OWNER = ('struct Module42Note {\n'
         '    static constexpr framework::NotificationDef<int32_t> Done{names::kDoneNote};\n'
         '};\n')


def run(files, known=""):
    with tempfile.TemporaryDirectory() as root:
        for path, text in list(files.items()) + [("scripts/notification_aliases.txt", known)]:
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        r = subprocess.run([sys.executable, check, "--root", root], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


cases = [
    ("one definition", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER}, "", 0, []),
    ("a comment naming it", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER,
                             "src/b/B.h": '// NotificationDef<> Done{names::kDoneNote};\n'}, "", 0, []),
    ("a second NotificationDef of the text", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER,
     "src/b/B.h": 'struct Other {\n    static constexpr framework::NotificationDef<int32_t> Finished{"Module42Note.Done"};\n};\n'},
     "", 1, ["src/a/A.h:2", "src/b/B.h:2"]),
    ("one wrapping the other's name", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER,
     "src/b/B.h": 'struct Other {\n\n    static constexpr NotificationDef<> Finished{Module42Note::Done.Name()};\n};\n'},
     "", 1, ["src/a/A.h:2", "src/b/B.h:3"]),
    ("a reference to it", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER,
     "src/b/B.h": 'inline constexpr const auto& Finished = Module42Note::Done;\n'}, "", 1, ["src/a/A.h:2", "src/b/B.h:1"]),
    ("a text constant repeating it", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER,
     "src/b/B.h": 'inline constexpr const char* kFinished = names::kDoneNote;\n'}, "", 1, ["src/a/A.h:2", "src/b/B.h:1"]),
    ("a known alias", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER,
     "src/b/B.h": 'inline constexpr const char* kFinished = names::kDoneNote;\n'}, "Module42Note.Done\n", 0, []),
    ("a known name with one definition left", {"src/a/Names.h": NAMES, "src/a/A.h": OWNER},
     "# folded\nModule42Note.Done\n", 1, ["take it off"]),
]
for what, files, known, status, says in cases:
    code, out = run(files, known)
    if code != status or any(s not in out for s in says):
        failures.append(what)
        print("FAIL: %s: status %d (wanted %d), output:\n%s" % (what, code, status, out))

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
