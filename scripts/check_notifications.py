#!/usr/bin/env python3
"""Refuses a second definition of a notification name.

    check_notifications.py [--root DIR] [--known FILE]

A notification is defined once: one framework::NotificationDef (or, where
code passes the bare text, one named text constant) wraps its name, and
every sender and handler reads that definition. This check reads the C++
of src/ and finds every definition of a notification name:

  - a NotificationDef<...> X{VALUE} (or = VALUE), VALUE a string literal,
    a text constant, another definition or another definition's Name();
  - a reference to another definition (const NotificationDef<...>& X = Y;
    const auto& X = Y;);
  - a text constant whose value is another constant that names a
    notification (constexpr const char* kX = names::kY;).

The text constants of the names files that hold the name itself (the one
literal, "kYNote = \"Module03Note.Tracker\"") are where the text is
written, not a definition. Each name with two or more definitions is
reported with the file:line of each, and the exit status is 1.

The names in KNOWN (scripts/notification_aliases.txt by default, one a
line, '#' starts a comment) still have their aliases and are only listed;
a name in it that has one definition left is reported too (take it off
the list), so that the list only shrinks.
"""
import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_service_defaults as defaults  # noqa: E402  (comment stripping)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))

STRING = r'"(?:[^"\\\n]|\\.)*"'
IDENT = r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*"
# NotificationDef<...> X{VALUE} / X = VALUE; VALUE a literal, an identifier, or IDENT.Name().
DEF_RE = re.compile(r"NotificationDef\s*<[^;{}()]*?>\s+(\w+)\s*(?:\{\s*|=\s*)(" + STRING + "|" + IDENT +
                    r")(\s*\.\s*Name\s*\(\s*\))?\s*\}?\s*;")
# const NotificationDef<...>& X = Y;   const auto& X = Y;
REF_RE = re.compile(r"(?:NotificationDef\s*<[^;{}()]*?>|\bauto)\s*&\s*(\w+)\s*=\s*(" + IDENT + r")\s*;")
# constexpr const char* kX = VALUE;
CONST_RE = re.compile(r"constexpr\s+(?:const\s+)?char\s*(?:const\s*)?\*\s*(?:const\s+)?(\w+)\s*=\s*(" + STRING + "|" +
                      IDENT + r")\s*;")
SCOPE_RE = re.compile(r"\b(?:struct|class|namespace)\s+(" + IDENT + r")[^;{}()]*$")


def scopes_at(text):
    """For each offset of TEXT, the names of the structs, classes and
    namespaces around it: a function from offset to a tuple."""
    marks = []  # (offset, scope tuple from there on)
    stack = []
    last = 0
    for m in re.finditer(r"[{};]", text):
        if m.group() == "{":
            head = text[last:m.start()]
            s = SCOPE_RE.search(head)
            stack.append(tuple(s.group(1).split("::")) if s else ())
        elif m.group() == "}":
            if stack:
                stack.pop()
        last = m.end()
        marks.append((m.end(), tuple(p for part in stack for p in part)))
    offsets = [o for o, _ in marks]

    def at(offset):
        import bisect
        k = bisect.bisect_right(offsets, offset) - 1
        return marks[k][1] if k >= 0 else ()
    return at


class Source:
    def __init__(self, root):
        self.root = root
        self.constants = collections.defaultdict(list)  # last name -> [(scope+name, value, file, line)]
        self.defs = []  # (scope+name, value, file, line, kind)

    def read(self):
        for top in ("src",):
            for dirpath, dirnames, filenames in os.walk(os.path.join(self.root, top)):
                dirnames.sort()
                for f in sorted(filenames):
                    if f.endswith((".h", ".cpp", ".inc")):
                        self.read_file(os.path.join(dirpath, f))

    def read_file(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = defaults.strip_comments_and_strings(f.read(), keep_strings=True)
        rel = os.path.relpath(path, self.root)
        at = scopes_at(text)

        def line(m):
            return text.count("\n", 0, m.start()) + 1
        for m in CONST_RE.finditer(text):
            key = at(m.start()) + (m.group(1),)
            self.constants[m.group(1)].append((key, m.group(2), rel, line(m)))
        for m in DEF_RE.finditer(text):
            value = m.group(2) + (".Name()" if m.group(3) else "")
            self.defs.append((at(m.start()) + (m.group(1),), value, rel, line(m), "def"))
        for m in REF_RE.finditer(text):
            self.defs.append((at(m.start()) + (m.group(1),), m.group(2), rel, line(m), "ref"))

    @staticmethod
    def pick(candidates, reference):
        """The candidate (key first) that REFERENCE (a::b::c) names: the
        one whose key ends with most of its parts; None when that is not
        one alone."""
        parts = reference.split("::")
        best, best_score = [], -1
        for c in candidates:
            key = c[0]
            score = 0
            for a, b in zip(reversed(parts), reversed(key)):
                if a != b:
                    break
                score += 1
            if score > best_score:
                best, best_score = [c], score
            elif score == best_score:
                best.append(c)
        return best[0] if len(best) == 1 else None

    def text_of(self, value, depth=0):
        """The notification text VALUE stands for, or None."""
        if depth > 8:
            return None
        if value.startswith('"'):
            return value[1:-1]
        name_call = value.endswith(".Name()")
        ref = value[:-len(".Name()")] if name_call else value
        last = ref.split("::")[-1]
        defs = [d for d in self.defs if d[0][-1] == last]
        consts = self.constants.get(last, [])
        found = self.pick(defs + consts, ref)
        if found is None:
            texts = {self.text_of(c[1], depth + 1) for c in defs + consts}
            return texts.pop() if len(texts) == 1 else None
        return self.text_of(found[1], depth + 1)

    def names_a_definition(self, ref):
        """REF (a::b::c) names a NotificationDef."""
        last = ref.split("::")[-1]
        defs = [d for d in self.defs if d[0][-1] == last]
        consts = self.constants.get(last, [])
        found = self.pick(defs + consts, ref)
        return found in defs if found is not None else bool(defs) and not consts

    def definitions(self):
        """Notification text -> [(file, line, C++ name)]."""
        by_text = collections.defaultdict(list)
        for key, value, rel, line, kind in self.defs:
            # A reference (auto& x = y) is a definition only of a definition.
            if kind == "ref" and not self.names_a_definition(value):
                continue
            text = self.text_of(value)
            if text is not None:
                by_text[text].append((rel, line, "::".join(key)))
        names = set(by_text)
        # Text constants that repeat another constant naming a notification.
        for last, entries in self.constants.items():
            for key, value, rel, line in entries:
                if value.startswith('"'):
                    continue
                text = self.text_of(value)
                if text in names:
                    by_text[text].append((rel, line, "::".join(key)))
        return by_text


def read_known(path):
    known = set()
    if path and os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    known.add(line)
    return known


def main():
    p = argparse.ArgumentParser(description="Refuses a second definition of a notification name.")
    p.add_argument("--root", default=ROOT, help="the source tree (default: this one)")
    p.add_argument("--known", default=None,
                   help="names that still have aliases (default: scripts/notification_aliases.txt of the root)")
    a = p.parse_args()
    known_path = a.known or os.path.join(a.root, "scripts", "notification_aliases.txt")
    known = read_known(known_path)
    source = Source(a.root)
    source.read()
    failures = 0
    repeated = {t: d for t, d in source.definitions().items() if len(set(d)) > 1}
    for text in sorted(repeated):
        if text in known:
            continue
        places = sorted(set(repeated[text]))
        print("check_notifications: \"%s\" is defined %d times: %s" %
              (text, len(places), ", ".join("%s:%d (%s)" % p for p in places)))
        failures += 1
    for text in sorted(known - set(repeated)):
        print("check_notifications: \"%s\" has one definition now: take it off %s" %
              (text, os.path.relpath(known_path, a.root)))
        failures += 1
    if failures:
        return 1
    print("check_notifications: one definition per notification name (%d names still with aliases in %s)" %
          (len(known), os.path.relpath(known_path, a.root)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
