"""The compiler's view of src/ for the checks that read the code as clang does.

scripts/check_filled_state.py and scripts/check_reach.py share this: the
compile database of a configured tree, the test scenes' files (whose code
counts for nothing), the precompiled headers made once per target, the
parsing processes and the facts of a run kept in the build tree under the
digest of the sources, so a run on an unchanged tree takes seconds.

A check gives a subclass of UnitWorker whose visit() gathers the facts of
one translation unit into self.facts (a dict of plain values), and calls
collect() for the facts of every unit of src/.
"""
import hashlib
import json
import multiprocessing
import os
import pickle
import re
import shlex
import subprocess
import sys

DIST_PACKAGES = '/usr/lib/python3/dist-packages'
LIBCLANG = '/usr/lib/llvm-14/lib/libclang.so.1'
HERE = os.path.dirname(os.path.abspath(__file__))
if HERE not in sys.path:
    sys.path.insert(0, HERE)

import check_service_defaults as defaults  # noqa: E402  (comment and string stripping)

ci = None
program = 'check'

# Code the build writes from a table of src/ into the build tree, read as if
# it stood in src/ under the same name (the feature folders' start-up calls,
# written from src/features/modules.txt).
GENERATED_UNITS = ('src/features/generated/ModuleTable.cpp',)


def fail(message):
    print(program + ': ' + message, file=sys.stderr)
    sys.exit(2)


def load_clang():
    """clang.cindex on the llvm-14 library; kinds the binding has no name
    for (newer statements) read as unexposed ones."""
    global ci
    if ci is not None:
        return ci
    if DIST_PACKAGES not in sys.path:
        sys.path.append(DIST_PACKAGES)
    try:
        import clang.cindex as cindex
    except ImportError:
        fail('clang.cindex is missing: install python3-clang-14 (scripts/setup.sh)')
    cindex.Config.set_library_file(LIBCLANG)
    known = cindex.CursorKind.from_id

    def from_id(kind_id):
        try:
            return known(kind_id)
        except ValueError:
            return cindex.CursorKind.UNEXPOSED_STMT
    cindex.CursorKind.from_id = staticmethod(from_id)
    ci = cindex
    return ci


# ---------------------------------------------------------------- files


def scene_files(root):
    """The test scenes' and scene fixtures' files, relative to ROOT."""
    found = set()
    src = os.path.join(root, 'src')
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith('.cpp'):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            if rel in ('src/app/main.cpp', 'src/app/MainJob.cpp') or rel.startswith('src/engine/'):
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                if re.search(r'\bRegisterScene\s*\(', defaults.strip_comments_and_strings(f.read())):
                    found.add(rel)
    # The program's own scenes: the builders main.cpp registers, each in
    # the file of its header.
    main = os.path.join(src, 'app', 'main.cpp')
    if os.path.exists(main):
        with open(main, encoding='utf-8') as f:
            text = f.read()
        for header in re.findall(r'#include "(\w+)\.h"', text):
            stem = os.path.join('src', 'app', header)
            if os.path.exists(os.path.join(root, stem + '.h')):
                with open(os.path.join(root, stem + '.h'), encoding='utf-8') as f:
                    declared = re.findall(r'\b(Build\w+)\s*\(', f.read())
                if any(re.search(r'\bapp::' + b + r'\b', text) for b in declared):
                    found.add(stem + '.cpp')
    fixtures = os.path.join(src, 'features', 'scenes')
    if os.path.isdir(fixtures):
        for name in os.listdir(fixtures):
            if name.startswith(('SceneFixtures', 'DesignScreen')):
                found.add(os.path.join('src', 'features', 'scenes', name))
    # A scene file's own header goes with it.
    for rel in list(found):
        if rel.endswith('.cpp') and os.path.exists(os.path.join(root, rel[:-4] + '.h')):
            found.add(rel[:-4] + '.h')
    return found


def ensure_tree(root, build):
    """The compile database of BUILD, configured when missing, with its
    generated headers made."""
    db = os.path.join(build, 'compile_commands.json')
    if not os.path.exists(db):
        cmd = ['cmake', '-S', root, '-B', build, '-G', 'Ninja', '-DCMAKE_C_COMPILER=clang',
               '-DCMAKE_CXX_COMPILER=clang++', '-DCLIENT_TESTS=OFF', '-DCLIENT_BENCH=OFF', '-DCLIENT_FUZZ=OFF']
        if subprocess.run(cmd, stdout=subprocess.DEVNULL).returncode != 0 or not os.path.exists(db):
            fail('could not configure ' + build)
    table = os.path.join('src', 'net', 'generated', 'messages_table.cpp')
    ninja = os.path.join(build, 'build.ninja')
    if not os.path.exists(ninja):
        pass  # a database made by hand: nothing to generate
    elif subprocess.run(['cmake', '--build', build, '--target', table], stdout=subprocess.DEVNULL).returncode != 0:
        fail('could not generate the message headers in ' + build)
    with open(db, encoding='utf-8') as f:
        return json.load(f)


def compile_args(entry):
    """The command's options for the parser: no output, no precompiled
    header of the build (its own is made here), no optimisation, warnings
    or debug information."""
    words = shlex.split(entry['command']) if 'command' in entry else list(entry['arguments'])
    out = []
    i = 1
    while i < len(words):
        w = words[i]
        if w == '-o':
            i += 2
            continue
        if w == '-Xclang' and i + 1 < len(words) and words[i + 1] in ('-include-pch', '-include'):
            i += 4
            continue
        if w in ('-c', entry['file']) or w.startswith(('-g', '-O', '-W', '-fdebug-prefix-map', '-fsanitize')):
            i += 1
            continue
        out.append(w)
        i += 1
    return out


def pch_headers(entry):
    """The headers the build parses once for this unit's target, or the
    standard library's most used ones."""
    words = shlex.split(entry['command']) if 'command' in entry else list(entry['arguments'])
    for i, w in enumerate(words):
        if w == '-include' and words[i - 1] == '-Xclang' and i + 2 < len(words) and words[i + 2].endswith('.hxx'):
            with open(words[i + 2], encoding='utf-8') as f:
                return [line for line in f.read().splitlines() if line.startswith('#include')]
    return ['#include <%s>' % h for h in ('algorithm', 'array', 'cstdint', 'functional', 'map', 'memory', 'optional',
                                          'set', 'string', 'string_view', 'unordered_map', 'utility', 'vector')]


def source_files(root):
    out = []
    for folder, _, files in os.walk(os.path.join(root, 'src')):
        out.extend(os.path.join(folder, n) for n in files if n.endswith(('.h', '.cpp', '.schema')))
    return out


def shared_headers(root, members):
    """The headers of src/ that at least one in sixteen of the units (and
    at least four) include themselves, the most included first."""
    if len(members) < 20:
        return []
    counts = {}
    for e in members:
        with open(e['file'], encoding='utf-8', errors='replace') as f:
            for m in re.finditer(r'^#include "([\w/.]+)"', f.read(), re.M):
                if os.path.exists(os.path.join(root, 'src', m.group(1))):
                    counts[m.group(1)] = counts.get(m.group(1), 0) + 1
    least = max(4, len(members) // 16)
    return ['#include "%s"' % h for h, n in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])) if n >= least]


def literal_text(spelling):
    m = re.match(r'^(?:u8|u|U|L)?"(.*)"$', spelling, re.S)
    return m.group(1) if m else spelling


_source_cache = {}


def source_text(cursor):
    f = cursor.extent.start.file
    if f is None:
        return None
    name = f.name
    data = _source_cache.get(name)
    if data is None:
        with open(name, 'rb') as fh:
            data = fh.read()
        _source_cache[name] = data
    return data[cursor.extent.start.offset:cursor.extent.end.offset].decode('utf-8', 'replace')


def read_allowed(path, pattern, what):
    """An allow-list's "name   reason" lines ('#' starts a comment), as
    {name: (reason, line number)}."""
    allowed = {}
    if not os.path.exists(path):
        return allowed
    with open(path, encoding='utf-8') as f:
        for ln, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].rstrip()
            if not line.strip():
                continue
            m = re.fullmatch(pattern, line)
            if not m:
                fail('%s:%d: expected "%s reason", got "%s"' % (path, ln, what, raw.rstrip()))
            allowed[m.group(1)] = (m.group(2).strip(), ln)
    return allowed


def take_tree_option(a, args, options):
    """--build DIR and --jobs N, the options every check takes, into
    OPTIONS ('build', 'jobs'); False for any other word."""
    if a == '--build' and args:
        options['build'] = args.pop(0)
    elif a == '--jobs' and args and args[0].isdigit() and int(args[0]) > 0:
        options['jobs'] = int(args.pop(0))
    else:
        return False
    return True


def tree_args(argv, usage, script_dir):
    """The root, compile tree and jobs of a run that takes only the tree's
    options and a ROOT (argv as sys.argv); any other word ends it with
    USAGE."""
    args, root, tree = argv[1:], None, {'build': None, 'jobs': 8}
    while args:
        a = args.pop(0)
        if take_tree_option(a, args, tree):
            continue
        if a.startswith('-') or root is not None:
            fail(usage)
        root = a
    return tree_of(root, tree, script_dir)


def tree_of(root, options, script_dir):
    """The checked tree's root (ROOT, or the one above SCRIPT_DIR), its
    compile tree (--build, or build-check under the root) and the jobs of
    OPTIONS; a root without src/ ends the check."""
    root = os.path.abspath(root or os.path.join(script_dir, '..'))
    if not os.path.isdir(os.path.join(root, 'src')):
        fail('%s holds no src/' % root)
    return root, os.path.abspath(options['build'] or os.path.join(root, 'build-check')), options['jobs']


# ---------------------------------------------------------------- the parsing side


class UnitWorker:
    """Walks the declarations of src/ in one translation unit, each header's
    once per process. A subclass gives new_facts(), visit() and finish()."""

    def __init__(self, root, scenes):
        load_clang()
        self.root = root.rstrip('/') + '/'
        self.scenes = scenes
        self.index = ci.Index.create()
        self.seen = set()
        self.file_rel = {}
        self.aliases = {}  # a generated unit's path -> its name under src/
        self.K = ci.CursorKind
        self.T = ci.TypeKind
        self.facts = None

    def rel(self, cursor):
        f = cursor.location.file
        if f is None:
            return None
        name = f.name
        r = self.file_rel.get(name)
        if r is None:
            p = os.path.normpath(name)
            r = self.aliases.get(p) or (p[len(self.root):] if p.startswith(self.root) else '')
            self.file_rel[name] = r
        return r

    def in_src(self, rel):
        return bool(rel) and rel.startswith('src/')

    def qualified(self, decl):
        """The declaration's name with its namespaces and classes."""
        parts = []
        c = decl
        while c is not None and c.kind != self.K.TRANSLATION_UNIT:
            if c.spelling:
                parts.append(c.spelling)
            c = c.semantic_parent
        return '::'.join(reversed(parts))

    def client(self, rel):
        return self.in_src(rel) and rel not in self.scenes

    def new_facts(self):
        return {}

    def finish(self, facts):
        return facts

    def visit(self, cursor, stack, client):
        raise NotImplementedError

    def unit_facts(self, entry, tu, errors):
        """The facts of the parsed unit TU of ENTRY (ERRORS its errors)."""
        self.facts = self.new_facts()
        main = os.path.normpath(entry['file'])
        self.visit_top(tu.cursor, main, [tu.cursor])
        self.facts['errors'] = errors[:3]
        return self.facts

    def visit_top(self, cursor, main, stack):
        K = self.K
        for ch in cursor.get_children():
            f = ch.location.file
            if f is None:
                continue
            rel = self.rel(ch)
            if not self.in_src(rel):
                continue
            if os.path.normpath(f.name) != main:
                key = (rel, ch.extent.start.offset, ch.kind.value)
                if key in self.seen:
                    continue
                self.seen.add(key)
            stack.append(ch)
            if ch.kind in (K.NAMESPACE, K.LINKAGE_SPEC, K.UNEXPOSED_DECL):
                self.visit_top(ch, main, stack)
            else:
                self.visit(ch, stack, self.client(rel))
            stack.pop()


def parse_unit(index, entry, pch):
    """ENTRY's unit parsed with the header PCH (None: without one), and its
    errors; None when libclang cannot load it."""
    args = compile_args(entry)
    if pch:
        args = args + ['-include-pch', pch]
    try:
        tu = index.parse(entry['file'], args=args + ['-Wno-everything'], options=ci.TranslationUnit.PARSE_INCOMPLETE)
    except ci.TranslationUnitLoadError:
        return None
    return tu, [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]


W = None  # the worker of this process


def worker_init(root, scenes, worker_class, aliases):
    global W
    sys.setrecursionlimit(20000)
    W = worker_class(root, scenes)
    W.aliases = aliases


def parse_either(index, entry, pch, fallback):
    """ENTRY parsed with the wider header PCH, or with its target's own
    FALLBACK where the wider one does not suit it (errors, or no unit):
    parsed once before any check walks it, so that what a walk records in
    its process (the headers' declarations it has seen) comes from the
    parse it keeps."""
    parsed = parse_unit(index, entry, pch)
    if fallback != pch and (parsed is None or parsed[1]):
        parsed = parse_unit(index, entry, fallback)
    return parsed


def worker_parse(job):
    entry, pch, fallback = job
    parsed = parse_either(W.index, entry, pch, fallback)
    if parsed is None:
        return {'error': entry['file']}
    return W.finish(W.unit_facts(entry, *parsed))


def worker_pch(job):
    args, headers, out = job
    load_clang()
    if os.path.exists(out):
        return out
    source = out[:-4] + '.hxx'
    with open(source, 'w', encoding='utf-8') as f:
        f.write('\n'.join(headers) + '\n')
    index = ci.Index.create()
    tu = index.parse(source, args=['-x', 'c++-header'] + args + ['-Wno-everything'],
                     options=ci.TranslationUnit.PARSE_INCOMPLETE)
    if any(d.severity >= ci.Diagnostic.Error for d in tu.diagnostics):
        return None
    tmp = out + '.tmp%d' % os.getpid()
    tu.save(tmp)
    os.replace(tmp, out)
    return out


def make_pchs(pool, root, groups, cache):
    """Each group's two headers (the target's own, or the standard
    library's most used, and a wider one with the headers of src/ that many
    of its units include), parsed once instead of in each unit, in CACHE; a
    header's content goes into its key, so an edit makes a new one. The
    parsing jobs of the units, the longest files first (so that no process
    is left with a long one at the end): (entry, header, fallback)."""
    pch_jobs = []
    for key, (a, headers, members) in groups.items():
        pch_jobs.append((a, headers, os.path.join(cache, key + '.pch')))
        pch_jobs.append((a, headers + shared_headers(root, members), os.path.join(cache, key + '-wide.pch')))
    for old in os.listdir(cache):
        if old.endswith('.pch'):
            os.remove(os.path.join(cache, old))
    made = pool.map(worker_pch, pch_jobs)
    jobs_list = []
    for n, (key, (_, _, members)) in enumerate(groups.items()):
        base, wide = made[2 * n], made[2 * n + 1]
        jobs_list.extend((e, wide or base, base) for e in members)
    jobs_list.sort(key=lambda j: -os.path.getsize(j[0]['file']))
    return jobs_list


def parse_all(root, scenes, groups, cache, jobs, worker_class, aliases):
    with multiprocessing.Pool(jobs, initializer=worker_init, initargs=(root, scenes, worker_class, aliases)) as pool:
        return pool.map(worker_parse, make_pchs(pool, root, groups, cache), chunksize=4)


class View:
    """What one check reads of BUILD's units: the units UNIT_FILTER keeps,
    grouped by their compile options, and where their facts are kept
    (BUILD/CACHE_NAME) under the digest of every file of src/, the
    commands, PARSING_TEXT (the check's parsing side) and this module."""

    def __init__(self, root, build, worker_class, cache_name, parsing_text, unit_filter=None):
        entries = ensure_tree(root, build)
        src = os.path.join(root, 'src') + os.sep
        self.root = root
        self.worker_class = worker_class
        self.aliases = {os.path.normpath(os.path.join(os.path.abspath(build), g)): g for g in GENERATED_UNITS}
        units = [e for e in entries if (os.path.normpath(os.path.join(e['directory'], e['file'])).startswith(src)
                                        or os.path.normpath(os.path.join(e['directory'], e['file'])) in self.aliases)
                 and e['file'].endswith('.cpp')]
        if unit_filter is not None:
            units = [e for e in units if unit_filter(e)]
        self.units = units
        self.scenes = scene_files(root)
        self.cache = os.path.join(build, cache_name)
        os.makedirs(self.cache, exist_ok=True)
        groups = {}
        for e in units:
            a = compile_args(e)
            headers = pch_headers(e)
            key = hashlib.sha1(json.dumps([a, headers]).encode()).hexdigest()[:16]
            groups.setdefault(key, (a, headers, []))[2].append(e)
        self.groups = groups
        digest = hashlib.sha1()
        digest.update(parsing_text.encode())
        with open(os.path.abspath(__file__), encoding='utf-8') as f:
            digest.update(f.read().encode())
        for path in sorted(source_files(root)) + sorted(p for p in self.aliases if os.path.exists(p)):
            with open(path, 'rb') as f:
                digest.update(path.encode() + b'\0' + f.read())
        digest.update(json.dumps(sorted(groups)).encode() + json.dumps(sorted(self.scenes)).encode())
        digest.update(json.dumps(sorted(e['file'] for e in units)).encode())
        self.digest = digest.hexdigest()
        self.stored = os.path.join(self.cache, 'facts.pickle')

    def kept(self):
        """The facts kept of an unchanged tree, or None."""
        if os.path.exists(self.stored):
            with open(self.stored, 'rb') as f:
                kept = pickle.load(f)
            if kept.get('digest') == self.digest:
                return kept['results']
        return None

    def keep(self, results):
        with open(self.stored + '.tmp', 'wb') as f:
            pickle.dump({'digest': self.digest, 'results': results}, f)
        os.replace(self.stored + '.tmp', self.stored)


WS = None  # the workers of this process, one a view


def check_view(script, worker_class, cache_name, side_end, root, build, unit_filter=None):
    """The View of the check in SCRIPT (its __file__): the units of BUILD it
    reads, with the text of its parsing side (all of SCRIPT before the line
    SIDE_END) in the digest of its kept facts, so that an edit of how it
    parses, and of nothing else, parses anew."""
    with open(os.path.abspath(script), encoding='utf-8') as f:
        parsing = f.read().split(side_end)[0]
    return View(root, build, worker_class, cache_name, parsing, unit_filter)


def views_init(root, scenes, worker_classes, aliases):
    global WS
    sys.setrecursionlimit(20000)
    WS = []
    for worker_class in worker_classes:
        w = worker_class(root, scenes)
        w.aliases = aliases
        WS.append(w)


def views_parse(job):
    """One unit parsed once, its facts for each view that reads it (the
    views' indexes WANTED): what worker_parse gives each view alone."""
    (entry, pch, fallback), wanted = job
    parsed = parse_either(WS[wanted[0]].index, entry, pch, fallback)
    if parsed is None:
        return [{'error': entry['file']} for _ in wanted]
    return [WS[i].finish(WS[i].unit_facts(entry, *parsed)) for i in wanted]


def collect_views(root, build, jobs, views):
    """Parses each unit of BUILD once for every view of VIEWS whose kept
    facts are out of date, and keeps each view's facts where its check's
    collect() finds them: several checks then parse src/ once between them.
    The views must share BUILD's scenes and generated units."""
    stale = [v for v in views if v.kept() is None]
    if not stale:
        return
    units = {}
    for i, v in enumerate(stale):
        for e in v.units:
            units.setdefault(os.path.normpath(os.path.join(e['directory'], e['file'])), []).append(i)
    groups = {}
    for v in stale:
        for key, (a, headers, members) in v.groups.items():
            group = groups.setdefault(key, (a, headers, []))
            known = {os.path.normpath(os.path.join(e['directory'], e['file'])) for e in group[2]}
            group[2].extend(e for e in members if os.path.normpath(os.path.join(e['directory'], e['file'])) not in known)
    cache = os.path.join(build, 'compiler-view')
    os.makedirs(cache, exist_ok=True)
    classes = [v.worker_class for v in stale]
    results = [[] for _ in stale]
    with multiprocessing.Pool(jobs, initializer=views_init, initargs=(root, stale[0].scenes, classes,
                                                                         stale[0].aliases)) as pool:
        jobs_list = make_pchs(pool, root, groups, cache)
        wanted = [units[os.path.normpath(os.path.join(j[0]['directory'], j[0]['file']))] for j in jobs_list]
        for w, facts in zip(wanted, pool.map(views_parse, list(zip(jobs_list, wanted)), chunksize=4)):
            for i, f in zip(w, facts):
                results[i].append(f)
    for v, r in zip(stale, results):
        v.keep(r)


def collect(view, jobs):
    """The facts of every translation unit of VIEW (a View), and the test
    scenes' files: an unchanged tree is not parsed again."""
    results = view.kept()
    if results is None:
        results = parse_all(view.root, view.scenes, view.groups, view.cache, jobs, view.worker_class, view.aliases)
        view.keep(results)
    failed = [r['error'] for r in results if 'error' in r]
    if failed:
        fail('could not parse ' + ', '.join(failed[:5]))
    broken = [e for r in results for e in r.get('errors', ())]
    if broken:
        fail('the code does not compile for the parser: ' + broken[0])
    return results, view.scenes
