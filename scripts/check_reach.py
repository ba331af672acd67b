#!/usr/bin/env python3
"""Lists the functions of src/ that the running client cannot reach.

    scripts/check_reach.py [--build DIR] [--jobs N] [--why NAME] [--all] [ROOT]

ROOT is the project folder (default: this one). DIR is a configured build
tree whose compile_commands.json names the translation units (default:
ROOT/build-check, as for scripts/check_filled_state.py, whose parsing and
cache it shares: scripts/clang_units.py). N is the number of parsing
processes (default: 8). --why NAME prints, instead of the list, a chain of
callers from the client's start to each function named NAME (Name,
Class::Name or a qualified name), or says that none reaches it. --all lists
every unreached function, the allowed ones too, with the allow-list's
reason.

The check builds a static call graph of every translation unit of src/ as
the compiler sees it and walks it from the client's `main` (src/app/main.cpp)
and from the initialisers of every namespace-level variable outside the
test scenes (which run before main). A function reaches
- every function it names: a call, an address taken, a function or method
  given as a callback or registration (engine::Class::Method("Name", &F)),
  a lambda's body (counted as its enclosing function's), a function object;
- the constructors, destructor, operators and conversions of every class it
  names (the standard library's templates call them where the parser sees
  no call: make_shared, a std::set's order, a std::hash);
- in a template, where the callee depends on a template argument, every
  function of that name (t.Name), or every static method of it (T::Name);
- through a virtual method, every method that overrides it (a class
  template's override of a base that depends on its arguments, which the
  compiler cannot name, is reached from every virtual method of its name).
A class reaches its bases and what its members' initialisers name.

Code of the test scenes (the files of scripts/clang_units.scene_files: the
scenes registered for `client --scene NAME`, the program's own scene
builders and the scene fixtures) neither reaches nor is checked; tests/,
tools/ and bench/ are not parsed at all, so a function only they call is
unreached. Constructors and destructors are not listed (they run with their
class), nor functions the compiler writes (= default, = delete).

Each unreached function not on scripts/reach_allowed.txt is printed as
"unreached Qualified::Name file:line". The allow-list's lines are
"PATTERN   reason": PATTERN is a qualified name (namespaces included, an
anonymous one left out) or an fnmatch pattern of one (UIWidget::*), or a
path pattern of the defining file starting with src/. A group's reason is
written once, on a "# group: reason" line; the entries under it without a
reason of their own take it. An entry that matches nothing fails. Status 1
when anything is listed, 2 for bad arguments or an unreadable allow-list.
"""
import ctypes
import fnmatch
import os
import re
import sys
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import clang_units as units  # noqa: E402  (the compiler's view of src/, its cache)

units.program = 'check_reach'
ci = None

FUNCTION_KINDS = ('FUNCTION_DECL', 'CXX_METHOD', 'FUNCTION_TEMPLATE', 'CONVERSION_FUNCTION', 'CONSTRUCTOR',
                  'DESTRUCTOR')
CLASS_KINDS = ('STRUCT_DECL', 'CLASS_DECL', 'CLASS_TEMPLATE', 'CLASS_TEMPLATE_PARTIAL_SPECIALIZATION', 'UNION_DECL')
# A class's members that run where its name is used (by the standard
# library's templates, or implicitly): they go with the class.
WITH_CLASS = ('CONSTRUCTOR', 'DESTRUCTOR', 'CONVERSION_FUNCTION')
# The names of static methods, for a call qualified by a template parameter.
STATIC = 'static:'


def load_clang():
    global ci
    ci = units.load_clang()


class Worker(units.UnitWorker):
    def __init__(self, root, scenes):
        load_clang()
        super().__init__(root, scenes)
        lib = ci.conf.lib
        self.overridden = lib.clang_getOverriddenCursors
        self.overridden.argtypes = [ci.Cursor, ctypes.POINTER(ctypes.POINTER(ci.Cursor)),
                                    ctypes.POINTER(ctypes.c_uint)]
        self.overridden.restype = None
        self.dispose = lib.clang_disposeOverriddenCursors
        self.dispose.argtypes = [ctypes.POINTER(ci.Cursor)]
        self.dispose.restype = None
        self.fkinds = {getattr(self.K, k) for k in FUNCTION_KINDS}
        self.ckinds = {getattr(self.K, k) for k in CLASS_KINDS}
        self.usr_cache = {}

    def new_facts(self):
        # The cursors kept here hold their translation unit: a unit's own.
        self.usr_cache = {}
        return {'defs': {}, 'classes': {}, 'edges': set(), 'names': set(), 'roots': set(), 'virtuals': set(),
                'late': set(), 'statics': set()}

    def finish(self, facts):
        facts['edges'] = sorted(facts['edges'])
        facts['names'] = sorted(facts['names'])
        facts['roots'] = sorted(facts['roots'])
        facts['virtuals'] = sorted(facts['virtuals'])
        facts['late'] = sorted(facts['late'])
        facts['statics'] = sorted(facts['statics'])
        return facts

    # -- names
    def key(self, decl):
        """The symbol of a declaration, a template's own for its
        instances."""
        if decl is None:
            return None
        h = decl.hash
        hit = self.usr_cache.get(h)
        if hit is not None and hit[0] == decl:
            return hit[1]
        pattern = ci.conf.lib.clang_getSpecializedCursorTemplate(decl)
        d = decl
        if pattern is not None and pattern.kind is not None and pattern != ci.conf.lib.clang_getNullCursor():
            d = pattern
        usr = d.get_usr() or None
        self.usr_cache[h] = (decl, usr)
        return usr

    def edge(self, owner, to):
        if owner is not None and to is not None and owner != to:
            self.facts['edges'].add((owner, to))

    def overrides(self, method):
        out = ctypes.POINTER(ci.Cursor)()
        n = ctypes.c_uint(0)
        self.overridden(method, ctypes.byref(out), ctypes.byref(n))
        found = [self.key(out[i]) for i in range(n.value)]
        if n.value:
            self.dispose(out)
        return found

    def member_name(self, cursor):
        """The member a dependent access names (t.Visit: Visit), which the
        binding does not spell."""
        words = [t for t in cursor.get_tokens() if t.kind == ci.TokenKind.IDENTIFIER]
        return words[-1].spelling if words else ''

    def by_parameter(self, cursor):
        """A name qualified by a template's type parameter (T::Name)."""
        first = next(iter(cursor.get_children()), None)
        if first is None or first.kind != self.K.TYPE_REF:
            return False
        r = first.referenced
        return r is not None and r.kind == self.K.TEMPLATE_TYPE_PARAMETER

    # -- the walk
    def visit(self, cursor, stack, client):
        K = self.K
        k = cursor.kind
        owner = None
        if k == K.VAR_DECL and client:
            owner = 'init:' + self.rel(cursor)
            self.facts['roots'].add(owner)
        self.walk(cursor, owner, client)

    def walk(self, cursor, owner, client):
        K = self.K
        k = cursor.kind
        if k in (K.USING_DECLARATION, K.USING_DIRECTIVE):
            return  # a name brought into scope calls nothing
        if k in self.fkinds:
            me = self.key(cursor)
            parent = cursor.semantic_parent
            cls = self.key(parent) if parent is not None and parent.kind in self.ckinds else None
            if k == K.CXX_METHOD and cursor.is_virtual_method():
                for base in self.overrides(cursor):
                    self.edge(base, me)
                self.facts['virtuals'].add((cursor.spelling, me))
            elif k == K.CXX_METHOD and parent is not None and parent.kind == K.CLASS_TEMPLATE and \
                    any(c.kind == K.CXX_OVERRIDE_ATTR or c.kind == K.CXX_FINAL_ATTR for c in cursor.get_children()):
                # A class template's override of a base that depends on its
                # arguments: the compiler names no overridden method, so every
                # virtual method of its name reaches it.
                self.facts['late'].add((cursor.spelling, me))
            if cursor.is_definition():
                # A body (a coroutine's is not a compound statement to the
                # binding): what = default and = delete define has none.
                body = any(c.kind.is_statement() for c in cursor.get_children())
                rel = self.rel(cursor)
                if body and me not in self.facts['defs'] and self.in_src(rel):
                    self.facts['defs'][me] = (self.qualified(cursor), rel, cursor.location.line, k.name,
                                              cursor.spelling, rel in self.scenes)
                    if k == K.CXX_METHOD and cursor.is_static_method():
                        self.facts['statics'].add(me)
                if cls is not None and (k.name in WITH_CLASS or cursor.spelling.startswith('operator')):
                    self.edge(cls, me)
                if cursor.spelling == 'main' and k == K.FUNCTION_DECL and rel == 'src/app/main.cpp':
                    self.facts['roots'].add(me)
                owner = me if client else None
            else:
                return
        elif k in self.ckinds:
            if cursor.is_definition() or k == K.CLASS_TEMPLATE:
                owner = self.key(cursor) if client else None
                if owner is not None and owner not in self.facts['classes']:
                    self.facts['classes'][owner] = self.qualified(cursor)
        elif owner is not None:
            if k in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR, K.CALL_EXPR, K.TYPE_REF, K.TEMPLATE_REF,
                     K.OVERLOADED_DECL_REF, K.MEMBER_REF):
                r = cursor.referenced
                if r is not None and r != cursor and (r.kind in self.fkinds or r.kind in self.ckinds):
                    self.edge(owner, self.key(r))
                elif k in (K.MEMBER_REF_EXPR, K.CALL_EXPR, K.OVERLOADED_DECL_REF, K.DECL_REF_EXPR) and \
                        (r is None or r == cursor or k == K.OVERLOADED_DECL_REF):
                    # A dependent access (t.Visit) or a name qualified by a
                    # template parameter (T::Release) has no spelling in the
                    # binding.
                    name = cursor.spelling
                    if not name and k == K.MEMBER_REF_EXPR:
                        name = self.member_name(cursor)
                    elif not name and k == K.DECL_REF_EXPR and self.by_parameter(cursor):
                        # Called qualified from outside its class: a static
                        # method of that name.
                        name = STATIC + self.member_name(cursor)
                    if name:
                        self.facts['names'].add((owner, name))
            elif k == K.CXX_BASE_SPECIFIER:
                r = cursor.referenced
                if r is not None:
                    self.edge(owner, self.key(r))
        for ch in cursor.get_children():
            self.walk(ch, owner, client)


MERGING_SIDE = '# ' + '-' * 64 + ' the merging side'
# ---------------------------------------------------------------- the merging side


def read_allowed(path):
    """The allow-list's entries in order: (pattern, reason, line)."""
    out = []
    if not os.path.exists(path):
        return out
    group = None
    with open(path, encoding='utf-8') as f:
        for ln, raw in enumerate(f, 1):
            m = re.match(r'\s*#\s*group:\s*(\S.*)$', raw)
            if m:
                group = m.group(1).strip()
                continue
            line = raw.split('#', 1)[0].rstrip()
            if not line.strip():
                if not raw.strip():
                    group = None
                continue
            m = re.fullmatch(r'\s*(\S+)(?:\s+(\S.*))?', line)
            reason = (m.group(2) or '').strip() or group
            if not reason:
                units.fail('%s:%d: "%s" gives no reason (a "# group: reason" line above it, or its own)'
                           % (path, ln, m.group(1)))
            out.append((m.group(1), reason, ln))
    return out


CLASSES = {}  # class symbol -> qualified name, for --why


def graph(results):
    defs, edges, names, roots = {}, {}, {}, set()
    virtuals, late, statics = {}, [], set()
    for r in results:
        statics.update(r.get('statics', ()))
        for n, usr in r.get('virtuals', ()):
            virtuals.setdefault(n, set()).add(usr)
        late.extend(r.get('late', ()))
        CLASSES.update(r['classes'])
        for usr, d in r['defs'].items():
            defs.setdefault(usr, d)
        for a, b in r['edges']:
            edges.setdefault(a, set()).add(b)
        for a, n in r['names']:
            names.setdefault(a, set()).add(n)
        roots.update(r['roots'])
    # A late override is reached from every virtual method of its name.
    for n, usr in late:
        for base in virtuals.get(n, ()):
            if base != usr:
                edges.setdefault(base, set()).add(usr)
    by_name = {}
    for usr, d in defs.items():
        by_name.setdefault(d[4], []).append(usr)
        if usr in statics:
            by_name.setdefault(STATIC + d[4], []).append(usr)
    scenes = {usr for usr, d in defs.items() if d[5]}
    return defs, edges, names, roots, by_name, scenes


def walk(defs, edges, names, roots, by_name, scenes):
    """Every symbol reached from the roots, with the one it was reached from."""
    came = {r: None for r in roots}
    todo = deque(roots)
    while todo:
        a = todo.popleft()
        if a in scenes:
            continue
        nxt = list(edges.get(a, ()))
        for n in names.get(a, ()):
            nxt.extend(by_name.get(n, ()))
        for b in nxt:
            if b not in came:
                came[b] = a
                todo.append(b)
    return came


def checked(d):
    if d[3] in ('CONSTRUCTOR', 'DESTRUCTOR') or d[5]:
        return False
    # A constructor template of a class template's specialisation.
    parts = d[0].split('::')
    return not (len(parts) >= 2 and parts[-1].split('<')[0] == parts[-2].split('<')[0])


def display(d):
    return re.sub(r'(^|::)(?=::)', '', d[0]).lstrip(':')


def matcher(pattern):
    if pattern.startswith('src/'):
        return lambda name, rel: fnmatch.fnmatchcase(rel, pattern)
    if any(c in pattern for c in '*?['):
        return lambda name, rel: fnmatch.fnmatchcase(name, pattern)
    return lambda name, rel: name == pattern


def compiler_view(root, build, unit_filter=None):
    """The units of BUILD this check reads, and where their facts are kept
    (clang_units.View); scripts/compiler_view.py parses them once with the
    other checks' own."""
    return units.check_view(__file__, Worker, 'reach', MERGING_SIDE, root, build, unit_filter)


def main(argv):
    args = argv[1:]
    root, why, everything = None, None, False
    tree = {'build': None, 'jobs': 8}
    while args:
        a = args.pop(0)
        if units.take_tree_option(a, args, tree):
            pass
        elif a == '--why' and args:
            why = args.pop(0)
        elif a == '--all':
            everything = True
        elif a.startswith('-') or root is not None:
            units.fail('usage: check_reach.py [--build DIR] [--jobs N] [--why NAME] [--all] [ROOT]')
        else:
            root = a
    root, build, jobs = units.tree_of(root, tree, HERE)
    allowed_path = os.path.join(root, 'scripts', 'reach_allowed.txt')
    allowed = read_allowed(allowed_path)
    load_clang()
    results, _ = units.collect(compiler_view(root, build), jobs)
    defs, edges, names, roots, by_name, scenes = graph(results)
    if not any(r in defs for r in roots):
        units.fail('no main in src/app/main.cpp')
    came = walk(defs, edges, names, roots, by_name, scenes)
    if why:
        return explain(why, defs, came)
    matchers = [(matcher(p), p, reason, ln) for p, reason, ln in allowed]
    used = set()
    status = 0
    for usr, d in sorted(defs.items(), key=lambda kv: (kv[1][1], kv[1][2], kv[1][0])):
        if usr in came or not checked(d):
            continue
        name = display(d)
        hit = next((m for m in matchers if m[0](name, d[1])), None)
        if hit is not None:
            used.add(hit[3])
            if everything:
                print('allowed %s %s:%d  (%s)' % (name, d[1], d[2], hit[2]))
            continue
        print('unreached %s %s:%d' % (name, d[1], d[2]))
        status = 1
    for _, p, _, ln in matchers:
        if ln not in used:
            print('scripts/reach_allowed.txt:%d: %s matches no unreached function now; take it out' % (ln, p))
            status = 1
    return status


def explain(name, defs, came):
    found = False
    for usr, d in sorted(defs.items(), key=lambda kv: kv[1][1:3]):
        full = display(d)
        if full != name and not full.endswith('::' + name):
            continue
        found = True
        if usr not in came:
            print('%s %s:%d: nothing the client runs reaches it' % (full, d[1], d[2]))
            continue
        chain = []
        at = usr
        while at is not None and len(chain) < 200:
            chain.append(at)
            at = came.get(at)
        print('%s %s:%d is reached from the start:' % (full, d[1], d[2]))
        for step in reversed(chain):
            dd = defs.get(step)
            if dd is not None:
                print('  %s %s:%d' % (display(dd), dd[1], dd[2]))
            elif step.startswith('init:'):
                print('  the initialisers of %s' % step[5:])
            else:
                print('  (the class %s)' % CLASSES.get(step, step))
    if not found:
        print('no function named %s is defined in src/' % name)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
