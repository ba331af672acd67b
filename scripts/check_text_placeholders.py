#!/usr/bin/env python3
"""Lists the calls of the text formatters whose text and arguments disagree.

    scripts/check_text_placeholders.py [--build DIR] [--jobs N] [--list] [ROOT]

ROOT is the project folder (default: this one). DIR is a configured build
tree whose compile_commands.json names the translation units (default:
ROOT/build-check, as for the other checks that read the code as the
compiler does: scripts/clang_units.py). N is the number of parsing
processes (default: 8). --list prints every formatter call the check could
follow, with its text and arguments, instead of the disagreements.

The formatters and the numbering they give their arguments:
- framework::TextTable::Format({template, a, b, ...}): a fills {1}, b {2} ...
- framework::FormatIndexed and FormatIndexedSafe(template, {a, b, ...}), as
  the runtime's composite formatting: a fills {0}, b {1} ...
- scene::TextHelpers::FormatTwo(template, a, b): a fills {0}, b {1}.
A function that hands its own parameter to a formatter as the template
(directly, or through a text lookup such as a T(id) that returns
TextTable::GetTextById(id)) is itself a formatter: each of its calls is
followed through it with the caller's arguments (a wrapper's vector of
arguments with the template put in front of it, a list built from a
parameter's elements, a lambda called by its name).

The template of a call is followed through text lookups
(TextTable::GetTextById of a constant id, TextTable::GetText of a constant
key, a function returning one of them for its parameter), local variables
and the names files' constants, both sides of a conditional, and a constant
in the code that is the template itself. Its text is the development text
table's (data/dev/src/res/config/texts.txt, then the texts of features.txt
by the names files' constants, the first occurrence of a key winning, as
the client loads them) or the constant's own.

A call is listed, as "FILE:LINE: text ID "TEXT" shows {..}, the call fills
{..} (N arguments)", when
- the text has a placeholder that none of the call's arguments fills (one
  below the formatter's first number or past its last argument): the
  player would see it as it stands;
- the call gives arguments and the text shows none of them, unless the
  text is on scripts/text_placeholders_allowed.txt ("TEXT-KEY   reason");
and as "FILE:LINE: text ID is not in the development text table" when the
text the call fills is missing there (the player would see its key).
A call whose template or number of arguments the check cannot follow (a
text kept in a member, a list grown in a loop) is checked as far as it is
known. Status 1 when anything is listed, 2 for bad arguments.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_service_defaults as defaults  # noqa: E402  (comment and string stripping)
import clang_units as units  # noqa: E402  (the compiler's view of src/, its cache)

units.program = 'check_text_placeholders'
ci = None

# The formatters: qualified name -> (first number, template argument,
# argument list argument or None for "the arguments after the template").
BASE = {
    'framework::TextTable::Format': (1, None, 0),
    'framework::FormatIndexed': (0, 0, 1),
    'framework::FormatIndexedSafe': (0, 0, 1),
    'scene::TextHelpers::FormatTwo': (0, 0, None),
}
# The text lookups: qualified name -> what their one argument names.
LOOKUP = {
    'framework::TextTable::GetTextById': 'id',
    'framework::TextTable::GetText': 'key',
    'framework::BuiltinText::Get': 'builtin',
}
# Calls a text or number goes through unchanged.
THROUGH = ('std::basic_string', 'std::optional', 'std::basic_string_view', 'std::__cxx11::basic_string')
TO_TEXT = ('std::to_string', 'std::__cxx11::to_string')
FUNCTION_KINDS = ('FUNCTION_DECL', 'CXX_METHOD', 'FUNCTION_TEMPLATE', 'CONSTRUCTOR', 'LAMBDA_EXPR')
UNKNOWN = ('?',)
PARSING_SIDE_END = '# ' + '-' * 64 + ' the merging side'


def load_clang():
    global ci
    ci = units.load_clang()


def candidate_names(root):
    """The names of the functions of src/ that call a formatter or a text
    lookup, or a function that does (a cheap pass over the sources, so that
    the parser records only the calls that may matter); 'operator()' for
    the lambdas."""
    bodies = []
    head = re.compile(r'\b(\w+)\s*\((?:[^()]|\([^()]*\))*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?\{'
                      r'|\[[^\[\]]*\]\s*\((?:[^()]|\([^()]*\))*\)\s*(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{')
    for folder, _, files in os.walk(os.path.join(root, 'src')):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                text = defaults.strip_comments_and_strings(f.read())
            for m in head.finditer(text):
                depth, i = 0, m.end() - 1
                while i < len(text):
                    if text[i] == '{':
                        depth += 1
                    elif text[i] == '}':
                        depth -= 1
                        if depth == 0:
                            break
                    i += 1
                fname = m.group(1) or 'operator()'
                if fname in ('if', 'for', 'while', 'switch', 'catch'):
                    continue
                bodies.append((fname, text[m.end():i]))
    wanted = {'Format', 'FormatIndexed', 'FormatIndexedSafe', 'FormatTwo', 'GetTextById', 'GetText'}
    for _ in range(4):
        pattern = re.compile(r'\b(?:%s)\s*\(' % '|'.join(sorted(wanted)))
        grown = {fname for fname, body in bodies if pattern.search(body)} - wanted
        if not grown:
            break
        wanted |= grown
    return wanted


# ---------------------------------------------------------------- the parsing side


def unescape(spelling):
    """The text of a C++ string literal token (an ordinary or u8 one)."""
    m = re.match(r'^(?:u8|L|u|U)?"(.*)"$', spelling, re.S)
    if not m:
        m = re.match(r'^(?:u8|L|u|U)?R"([^(]*)\((.*)\)\1"$', spelling, re.S)
        return m.group(2) if m else None
    body = m.group(1)
    out = bytearray()
    i = 0
    simple = {'n': 10, 't': 9, 'r': 13, '0': 0, '\\': 92, '"': 34, "'": 39, 'a': 7, 'b': 8, 'f': 12, 'v': 11, '?': 63}
    while i < len(body):
        c = body[i]
        if c != '\\':
            out += c.encode('utf-8')
            i += 1
            continue
        e = body[i + 1] if i + 1 < len(body) else ''
        if e == 'x':
            j = i + 2
            while j < len(body) and body[j] in '0123456789abcdefABCDEF':
                j += 1
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        elif e in '01234567' and i + 2 < len(body) and body[i + 2] in '01234567':
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in '01234567':
                j += 1
            out.append(int(body[i + 1:j], 8) & 0xFF)
            i = j
        elif e in simple:
            out.append(simple[e])
            i += 2
        else:
            out += e.encode('utf-8')
            i += 2
    return out.decode('utf-8', 'replace')


class Worker(units.UnitWorker):
    """Records, for every call of a formatter, a text lookup or a function
    of a candidate name, the callee and a description of each argument:
    ('int', v), ('str', s), ('param', i) for a parameter of the enclosing
    function, ('call', usr, name, [args]), ('list', [items], spreads,
    more) for a braced list (spreads: parameters whose elements are added,
    more: elements added that the check cannot count), ('cond', [a, b]),
    and UNKNOWN; and the same of every candidate function's own calls and
    returns, by its symbol, so that a call through it can be followed."""

    def __init__(self, root, scenes):
        load_clang()
        super().__init__(root, scenes)
        self.candidates = candidate_names(root)
        self.fkinds = {getattr(self.K, k) for k in FUNCTION_KINDS}
        self.done = set()

    def new_facts(self):
        return {'calls': [], 'functions': {}}

    # -- names
    def usr(self, decl):
        if decl is None:
            return None
        tmpl = ci.conf.lib.clang_getSpecializedCursorTemplate(decl)
        if tmpl is not None and not tmpl.kind.is_invalid():
            decl = tmpl
        return decl.get_usr() or None

    def qname(self, decl):
        parts = []
        c = decl
        while c is not None and c.kind != self.K.TRANSLATION_UNIT:
            if c.spelling and c.kind != self.K.NAMESPACE or (c.kind == self.K.NAMESPACE and c.spelling):
                parts.append(c.spelling)
            c = c.semantic_parent
        return '::'.join(reversed(parts))

    # -- the walk
    def visit(self, cursor, stack, client):
        self.walk(cursor, None)

    def walk(self, cursor, function):
        K = self.K
        if cursor.kind in self.fkinds and (cursor.kind == K.LAMBDA_EXPR or cursor.is_definition()):
            function = cursor
            self.summarise(cursor)
        if cursor.kind == K.CALL_EXPR:
            self.record(cursor, function)
        for ch in cursor.get_children():
            self.walk(ch, function)

    def params(self, function):
        if function is None:
            return []
        if function.kind == self.K.LAMBDA_EXPR:
            return [c for c in function.get_children() if c.kind == self.K.PARM_DECL]
        return [c for c in function.get_children() if c.kind == self.K.PARM_DECL]

    def lambda_key(self, lam):
        return 'lambda:%s:%d:%d' % (self.rel(lam), lam.extent.start.line, lam.extent.start.column)

    def function_key(self, function):
        if function.kind == self.K.LAMBDA_EXPR:
            return self.lambda_key(function)
        return self.usr(function)

    def callee(self, call):
        """The called function's key and qualified name; a lambda called
        through a variable is its own expression's key."""
        ref = call.referenced
        if ref is None:
            return None, None
        if ref.spelling == 'operator()':
            lam = self.lambda_of(call)
            if lam is not None:
                return self.lambda_key(lam), 'operator()'
        return self.usr(ref), self.qname(ref)

    def lambda_of(self, call):
        """The lambda expression a call of operator() calls, when the
        object is a local variable initialised with one."""
        for ch in call.get_children():
            d = self.strip(ch)
            if d is not None and d.kind == self.K.DECL_REF_EXPR and d.referenced is not None \
                    and d.referenced.kind == self.K.VAR_DECL:
                for init in d.referenced.get_children():
                    lam = self.find_kind(init, self.K.LAMBDA_EXPR, 4)
                    if lam is not None:
                        return lam
            break
        return None

    def find_kind(self, cursor, kind, depth):
        if cursor.kind == kind:
            return cursor
        if depth == 0:
            return None
        for ch in cursor.get_children():
            hit = self.find_kind(ch, kind, depth - 1)
            if hit is not None:
                return hit
        return None

    def strip(self, c):
        """The expression under the casts, parentheses and conversions."""
        K = self.K
        while c is not None and c.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR, K.CSTYLE_CAST_EXPR, K.CXX_STATIC_CAST_EXPR,
                                           K.CXX_FUNCTIONAL_CAST_EXPR):
            kids = [k for k in c.get_children() if k.kind != K.TYPE_REF and k.kind != K.TEMPLATE_REF
                    and k.kind != K.NAMESPACE_REF]
            if len(kids) != 1:
                break
            c = kids[0]
        return c

    def call_args(self, call):
        args = list(call.get_arguments())
        ref = call.referenced
        if ref is not None and ref.spelling == 'operator()' and args:
            n = len([p for p in ref.get_children() if p.kind == self.K.PARM_DECL])
            if len(args) == n + 1:
                args = args[1:]
        return [a for a in args if a.extent.start.line != 0]

    def record(self, call, function):
        ref = call.referenced
        if ref is None:
            return
        name = ref.spelling
        key, qual = self.callee(call)
        if key is None:
            return
        if qual not in BASE and name not in self.candidates:
            return
        rel = self.rel(call)
        if not self.in_src(rel):
            return
        mark = (rel, call.extent.start.offset)
        if mark in self.done:
            return
        self.done.add(mark)
        args = [self.describe(a, function, 0) for a in self.call_args(call)]
        where = self.function_key(function) if function is not None else None
        self.facts['calls'].append((rel, call.extent.start.line, key, qual, args, where))
        if name == 'operator()':
            lam = self.lambda_of(call)
            if lam is not None:
                self.summarise(lam)
        else:
            d = ref.get_definition()
            if d is not None and self.in_src(self.rel(d)):
                self.summarise(d)

    def summarise(self, function):
        """A candidate function's returns (its calls are recorded where they
        stand, with their enclosing function)."""
        key = self.function_key(function)
        if key is None or key in self.facts['functions']:
            return
        name = 'operator()' if function.kind == self.K.LAMBDA_EXPR else function.spelling
        if name not in self.candidates:
            return
        if not self.in_src(self.rel(function)):
            return
        self.facts['functions'][key] = {'name': self.qname(function) if function.kind != self.K.LAMBDA_EXPR
                                        else 'lambda', 'params': len(self.params(function)), 'returns': []}
        returns = []
        self.find_returns(function, returns, True)
        self.facts['functions'][key]['returns'] = [self.describe(r, function, 0) for r in returns]
        # The calls of a function are recorded by the walk of its own body;
        # one reached through a call from another unit's body is walked here.
        if function.kind != self.K.LAMBDA_EXPR:
            for ch in function.get_children():
                if ch.kind == self.K.COMPOUND_STMT:
                    self.walk_body(ch, function)

    def walk_body(self, cursor, function):
        if cursor.kind == self.K.CALL_EXPR:
            self.record(cursor, function)
        for ch in cursor.get_children():
            if ch.kind == self.K.LAMBDA_EXPR:
                continue
            self.walk_body(ch, function)

    def find_returns(self, cursor, out, top):
        for ch in cursor.get_children():
            if ch.kind == self.K.LAMBDA_EXPR and not top:
                continue
            if ch.kind == self.K.RETURN_STMT:
                kids = list(ch.get_children())
                if kids:
                    out.append(kids[0])
                continue
            if ch.kind == self.K.LAMBDA_EXPR:
                continue
            self.find_returns(ch, out, False)

    # -- descriptions
    def describe(self, c, function, depth):
        K = self.K
        if depth > 12:
            return UNKNOWN
        c = self.strip(c)
        if c is None:
            return UNKNOWN
        k = c.kind
        if k == K.INTEGER_LITERAL:
            toks = [t.spelling for t in c.get_tokens()]
            if toks:
                try:
                    return ('int', int(re.sub(r'[uUlL]+$', '', toks[0]), 0))
                except ValueError:
                    return UNKNOWN
            return UNKNOWN
        if k == K.STRING_LITERAL:
            text = ''
            for t in c.get_tokens():
                part = unescape(t.spelling)
                if part is None:
                    return UNKNOWN
                text += part
            return ('str', text)
        if k == K.UNARY_OPERATOR:
            toks = [t.spelling for t in c.get_tokens()]
            kids = list(c.get_children())
            if toks and toks[0] == '-' and len(kids) == 1:
                inner = self.describe(kids[0], function, depth + 1)
                if inner[0] == 'int':
                    return ('int', -inner[1])
            return UNKNOWN
        if k == K.BINARY_OPERATOR:
            kids = list(c.get_children())
            if len(kids) != 2:
                return UNKNOWN
            a, b = (self.describe(x, function, depth + 1) for x in kids)
            op = self.operator(c, kids[0])
            if a[0] == 'int' and b[0] == 'int':
                if op == '+':
                    return ('int', a[1] + b[1])
                if op == '-':
                    return ('int', a[1] - b[1])
                if op == '*':
                    return ('int', a[1] * b[1])
            return UNKNOWN
        if k == K.CONDITIONAL_OPERATOR:
            kids = list(c.get_children())
            if len(kids) == 3:
                return ('cond', [self.describe(kids[1], function, depth + 1),
                                 self.describe(kids[2], function, depth + 1)])
            return UNKNOWN
        if k == K.INIT_LIST_EXPR:
            return ('list', [self.describe(x, function, depth + 1) for x in c.get_children()], [], False)
        if k in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR):
            return self.describe_ref(c, function, depth)
        if k == K.ARRAY_SUBSCRIPT_EXPR:
            kids = list(c.get_children())
            if len(kids) == 2:
                arr = self.strip(kids[0])
                index = self.describe(kids[1], function, depth + 1)
                if arr is not None and arr.kind == K.DECL_REF_EXPR and arr.referenced is not None and \
                        arr.referenced.kind == K.VAR_DECL and arr.referenced.type.is_const_qualified():
                    for init in arr.referenced.get_children():
                        init = self.strip(init)
                        if init is not None and init.kind == K.INIT_LIST_EXPR:
                            items = list(init.get_children())
                            if index[0] == 'int':
                                if 0 <= index[1] < len(items):
                                    return self.describe(items[index[1]], function, depth + 1)
                            elif items:
                                # An element picked at run time: the one its
                                # index names where a caller gives it, else any.
                                return ('pick', [self.describe(x, function, depth + 1) for x in items], index)
            return UNKNOWN
        if k == K.CALL_EXPR:
            ref = c.referenced
            args = self.call_args(c)
            if ref is not None and ref.kind == K.CONVERSION_FUNCTION:
                # A text handed on as a view (or the like): the object converted.
                kids = list(c.get_children())
                if len(kids) == 1 and kids[0].kind == K.MEMBER_REF_EXPR:
                    inner = list(kids[0].get_children())
                    if len(inner) == 1:
                        return self.describe(inner[0], function, depth + 1)
                return UNKNOWN
            if ref is not None and ref.kind == K.CONSTRUCTOR:
                q = self.qname(ref.semantic_parent) if ref.semantic_parent is not None else ''
                if q.startswith(THROUGH) and len(args) == 1:
                    return self.describe(args[0], function, depth + 1)
                if q.startswith('std::vector') or q.startswith('std::initializer_list'):
                    lists = [self.describe(a, function, depth + 1) for a in args]
                    lists = [x for x in lists if x[0] in ('list', 'param')]
                    if len(lists) == 1:
                        return lists[0]
                return UNKNOWN
            if ref is None:
                return UNKNOWN
            key, qual = self.callee(c)
            if ref.spelling == 'operator+' and qual.startswith('std::') and len(args) == 2:
                parts = []
                for a in args:
                    d = self.describe(a, function, depth + 1)
                    parts.extend(d[1] if d[0] == 'concat' else [d])
                return ('concat', parts)
            if qual in LOOKUP or qual in TO_TEXT or ref.spelling in self.candidates:
                return ('call', key, qual, [self.describe(a, function, depth + 1) for a in args])
            return UNKNOWN
        return UNKNOWN

    def operator(self, c, lhs):
        end = lhs.extent.end.offset
        for t in c.get_tokens():
            if t.extent.start.offset >= end:
                return t.spelling
        return None

    def describe_ref(self, c, function, depth):
        K = self.K
        d = c.referenced
        if d is None:
            return UNKNOWN
        if d.kind == K.ENUM_CONSTANT_DECL:
            return ('int', d.enum_value)
        if d.kind == K.PARM_DECL:
            ps = self.params(function)
            for i, p in enumerate(ps):
                if p == d:
                    # A list parameter the function adds to (the template
                    # put in front) is that list with the additions.
                    base = ('list', [], [i], False)
                    grown = self.grown(d, base, function, depth)
                    return grown if grown != base else ('param', i)
            return UNKNOWN
        if d.kind not in (K.VAR_DECL, K.FIELD_DECL):
            return UNKNOWN
        init = None
        for ch in d.get_children():
            if ch.kind in (K.TYPE_REF, K.NAMESPACE_REF, K.TEMPLATE_REF):
                continue
            init = ch
        if init is None:
            return UNKNOWN
        local = function is not None and d.semantic_parent is not None and d.semantic_parent.kind in self.fkinds
        if d.kind == K.FIELD_DECL:
            if not d.type.is_const_qualified() and 'const' not in d.type.spelling.split():
                return UNKNOWN
        elif not local and not (d.type.is_const_qualified() or 'constexpr' in [t.spelling for t in d.get_tokens()][:4]
                                or 'const' in d.type.spelling.split()):
            return UNKNOWN
        base = self.describe(init, function, depth + 1)
        if local and base[0] == 'list':
            base = self.grown(d, base, function, depth)
        return base

    def grown(self, var, base, function, depth):
        """A local list with what the function's body adds to it: an insert
        in front, an insert of a parameter's elements at the end, an
        emplace_back or push_back (of each element of a parameter when in a
        range loop over it)."""
        K = self.K
        items, spreads, more = list(base[1]), list(base[2]), base[3]
        body = None
        for ch in (function.get_children() if function is not None else ()):
            if ch.kind == K.COMPOUND_STMT:
                body = ch
        if body is None:
            return base

        def names_var(e):
            e = self.strip(e)
            while e is not None and e.kind == K.MEMBER_REF_EXPR:
                kids = list(e.get_children())
                if not kids:
                    return False
                e = self.strip(kids[0])
            return e is not None and e.kind == K.DECL_REF_EXPR and e.referenced == var

        def visit(cur, loop_over):
            for ch in cur.get_children():
                if ch.kind == K.LAMBDA_EXPR:
                    continue
                if ch.kind == K.CXX_FOR_RANGE_STMT:
                    kids = list(ch.get_children())
                    over = None
                    for kid in kids:
                        s = self.strip(kid)
                        if s is not None and s.kind == K.DECL_REF_EXPR and s.referenced is not None \
                                and s.referenced.kind == K.PARM_DECL:
                            over = self.describe(s, function, depth + 1)
                    visit(ch, over if over is not None else 'loop')
                    continue
                if ch.kind in (K.FOR_STMT, K.WHILE_STMT, K.DO_STMT):
                    visit(ch, 'loop')
                    continue
                if ch.kind == K.CALL_EXPR and ch.referenced is not None and \
                        ch.referenced.spelling in ('insert', 'push_back', 'emplace_back'):
                    kids = list(ch.get_children())
                    if kids and names_var(kids[0]):
                        self.added(ch, loop_over, items, spreads, function, depth)
                        if loop_over == 'loop':
                            self.more_flag[0] = True
                visit(ch, loop_over)

        self.more_flag = [more]
        visit(body, None)
        return ('list', items, spreads, self.more_flag[0])

    def added(self, call, loop_over, items, spreads, function, depth):
        K = self.K
        args = self.call_args(call)
        name = call.referenced.spelling
        if name == 'insert' and len(args) == 2:
            at = self.strip(args[0])
            spelled = ''.join(t.spelling for t in at.get_tokens()) if at is not None else ''
            if spelled.endswith('begin()'):
                items.insert(0, self.describe(args[1], function, depth + 1))
            else:
                items.append(self.describe(args[1], function, depth + 1))
        elif name == 'insert' and len(args) == 3:
            src = self.strip(args[1])
            while src is not None and src.kind in (K.CALL_EXPR, K.MEMBER_REF_EXPR):
                kids = list(src.get_children())
                if not kids:
                    break
                src = self.strip(kids[0])
            d = self.describe(src, function, depth + 1) if src is not None else UNKNOWN
            if d[0] == 'param':
                spreads.append(d[1])
            else:
                self.more_flag[0] = True
        elif name in ('push_back', 'emplace_back'):
            if isinstance(loop_over, tuple) and loop_over[0] == 'param':
                spreads.append(loop_over[1])
            elif loop_over is None and len(args) == 1:
                items.append(self.describe(args[0], function, depth + 1))
            else:
                self.more_flag[0] = True


# ---------------------------------------------------------------- the merging side


class Program:
    """The facts of every unit, the functions by their keys, and the
    evaluation of a call's template and arguments through them."""

    def __init__(self, results):
        self.functions = {}
        self.calls = []
        seen = set()
        for r in results:
            self.functions.update(r.get('functions', {}))
            for call in r.get('calls', ()):
                mark = (call[0], call[1], call[2], repr(call[4]))
                if mark not in seen:
                    seen.add(mark)
                    self.calls.append(call)
        self.by_function = {}
        for index, call in enumerate(self.calls):
            self.by_function.setdefault(call[5], []).append(index)
        self.memo = {}

    def bind(self, d, env):
        """D with the parameters replaced by the caller's descriptions (ENV:
        a list, or None where the parameters stay unknown)."""
        if d[0] == 'param':
            if env is None or d[1] >= len(env):
                return UNKNOWN
            return env[d[1]]
        if d[0] == 'call':
            return ('call', d[1], d[2], [self.bind(a, env) for a in d[3]])
        if d[0] in ('cond', 'concat'):
            return (d[0], [self.bind(a, env) for a in d[1]])
        if d[0] == 'pick':
            return ('pick', [self.bind(a, env) for a in d[1]], self.bind(d[2], env))
        if d[0] == 'list':
            items = [self.bind(a, env) for a in d[1]]
            more = d[3]
            for j in d[2]:
                spread = self.bind(('param', j), env)
                if spread[0] == 'list':
                    items.extend(spread[1])
                    more = more or spread[3] or bool(spread[2])
                else:
                    more = True
            return ('list', items, [], more)
        return d

    def texts(self, d, depth=0):
        """The texts a description can stand for: ('id', n), ('key', s) or
        ('const', s) for a template in the code; [] when unknown."""
        if depth > 20:
            return []
        kind = d[0]
        if kind == 'str':
            return [('const', d[1])]
        if kind == 'cond':
            return [t for a in d[1] for t in self.texts(a, depth + 1)]
        if kind == 'pick':
            at = d[2]
            if at[0] == 'int' and 0 <= at[1] < len(d[1]):
                return self.texts(d[1][at[1]], depth + 1)
            if at[0] == 'param':
                return []  # a caller names it
            return [t for a in d[1] for t in self.texts(a, depth + 1)]
        if kind == 'concat':
            # Texts joined: the pieces the check follows, in order, each of
            # one of its texts (the first), the others left out.
            pieces = [self.texts(a, depth + 1) for a in d[1]]
            if not any(p and p[0][0] != 'const' for p in pieces):
                return []
            return [('joined', tuple(p[0] for p in pieces if p))]
        if kind != 'call':
            return []
        _, key, qual, args = d
        if qual in LOOKUP:
            if len(args) != 1:
                return []
            return [(LOOKUP[qual], v) for v in self.values(args[0], depth + 1)]
        f = self.functions.get(key)
        if f is None or len(args) != f['params']:
            return []
        # A lookup's own fallbacks (the key handed back, a constant for
        # "none") are no templates.
        out = []
        for r in f['returns']:
            if r[0] == 'param':
                continue
            out.extend(t for t in self.texts(self.bind(r, args), depth + 1) if t[0] != 'const')
        return out

    def values(self, d, depth):
        if d[0] == 'int':
            return [str(d[1])]
        if d[0] == 'str':
            return [d[1]]
        if d[0] == 'cond':
            return [v for a in d[1] for v in self.values(a, depth + 1)]
        if d[0] == 'pick':
            at = d[2]
            if at[0] == 'int' and 0 <= at[1] < len(d[1]):
                return self.values(d[1][at[1]], depth + 1)
            if at[0] == 'param':
                return []
            return [v for a in d[1] for v in self.values(a, depth + 1)]
        if d[0] == 'call' and depth < 20 and d[2] in TO_TEXT and len(d[3]) == 1:
            return [str(v) for v in self.values(d[3][0], depth + 1)]
        return []

    def uses(self, index, depth=0):
        """Every formatter use call INDEX makes, in the terms of its own
        function's parameters: (template, argument list, first number,
        formatter), through the functions it calls with its arguments."""
        hit = self.memo.get(index)
        if hit is not None:
            return hit
        rel, line, key, qual, args, _ = self.calls[index]
        out = []
        self.memo[index] = out  # a call that reaches itself adds nothing more
        if qual in BASE:
            first, tpos, lpos = BASE[qual]
            if tpos is None:
                lst = args[lpos] if lpos < len(args) else UNKNOWN
                if lst[0] == 'list':
                    out.append((lst[1][0] if lst[1] else UNKNOWN, ('list', lst[1][1:], lst[2], lst[3]), first, qual))
                else:
                    out.append((UNKNOWN, UNKNOWN, first, qual))
            elif lpos is None:
                out.append((args[tpos] if tpos < len(args) else UNKNOWN, ('list', args[tpos + 1:], [], False), first,
                            qual))
            else:
                out.append((args[tpos] if tpos < len(args) else UNKNOWN, args[lpos] if lpos < len(args) else UNKNOWN,
                            first, qual))
            return out
        if depth > 8 or key not in self.functions:
            return out
        for inner in self.by_function.get(key, ()):
            for template, lst, first, fq in self.uses(inner, depth + 1):
                if self.given_by_caller(template, lst):
                    out.append((self.bind(template, args), self.bind(lst, args), first, fq))
        return out

    def given_by_caller(self, template, lst):
        """Whether a use's template or its number of arguments comes from
        its function's parameters (the values of the arguments do not
        matter here)."""
        return self.depends_on_params(template) or lst[0] == 'param' or (lst[0] == 'list' and bool(lst[2]))

    def depends_on_params(self, d):
        if d[0] == 'param':
            return True
        if d[0] in ('call',):
            return any(self.depends_on_params(a) for a in d[3])
        if d[0] in ('cond', 'concat'):
            return any(self.depends_on_params(a) for a in d[1])
        if d[0] == 'pick':
            return any(self.depends_on_params(a) for a in d[1]) or self.depends_on_params(d[2])
        if d[0] == 'list':
            return bool(d[2]) or any(self.depends_on_params(a) for a in d[1])
        return False

    def sites(self):
        """Every formatter use with its call site: a use whose template or
        arguments its function's parameters give is followed from the
        function's callers instead."""
        out = []
        for index, call in enumerate(self.calls):
            rel, line, key, qual, args, where = call
            for template, lst, first, fq in self.uses(index):
                if where is not None and where in self.functions and self.given_by_caller(template, lst):
                    continue
                out.append(((rel, line), template, lst, first, fq))
        return out


def placeholders(text, first):
    """The numbers of the placeholders of TEXT (for the composite
    formatters, "{{" and "}}" are braces)."""
    if first == 0:
        text = text.replace('{{', '').replace('}}', '')
    return sorted({int(m) for m in re.findall(r'\{(\d+)\}', text)})


def read_dev_texts(root):
    """The development text table as the client loads it: texts.txt, then
    the texts of features.txt by the names files' constants; the first
    occurrence of a key wins."""
    cfg = os.path.join(root, 'data', 'dev', 'src', 'res', 'config')
    texts = {}

    def add(key, value):
        if key not in texts:
            texts[key] = value

    path = os.path.join(cfg, 'texts.txt')
    if os.path.exists(path):
        with open(path, encoding='utf-8-sig') as f:
            for line in f.read().split('\n'):
                line = line.rstrip('\r').replace('\\n', '\n')
                if not line.strip():
                    continue
                parts = line.split('=')
                if len(parts) == 2:
                    add(parts[0], parts[1])
                elif len(parts) == 3:
                    add(parts[0], parts[1] + '=' + parts[2])
    names = {}
    for folder, _, files in os.walk(os.path.join(root, 'src', 'features')):
        for name in files:
            if not name.endswith('Names.h'):
                continue
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                text = f.read()
            for block in re.findall(r'^namespace features::names \{\n(.*?)^\}  // namespace features::names', text,
                                    re.M | re.S):
                names.update(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]*)";', block))
                names.update((k, v) for k, v in re.findall(r'inline constexpr int32_t (k\w+) = (\d+);', block))
    path = os.path.join(cfg, 'features.txt')
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            entries = []
            for line in f.read().splitlines():
                if not line.strip() or line.startswith('#'):
                    continue
                head, _, value = line.partition('=')
                words = head.split()
                if len(words) == 1 and words[0] in names:
                    entries.append((str(names[words[0]]), value))
            for key, value in sorted(entries):
                add(key, value.replace('\\n', '\n'))
    return texts


def read_allowed(path):
    """The allow-list's "TEXT-KEY reason" lines, as {key: line number}."""
    listed = units.read_allowed(path, r'(\S+)\s+(\S.*)', 'TEXT-KEY')
    return {key: ln for key, (_, ln) in listed.items()}


def numbers(first, count, more):
    if count == 0 and not more:
        return 'no placeholder'
    if more:
        return '{%d} on' % first
    return '{%d}' % first if count == 1 else '{%d}..{%d}' % (first, first + count - 1)


def read_builtin_texts(root):
    """The texts compiled into the client (BuiltinText's "key=text"
    entries in src/framework/text/Texts.cpp)."""
    path = os.path.join(root, 'src', 'framework', 'text', 'Texts.cpp')
    if not os.path.exists(path):
        return {}
    with open(path, encoding='utf-8') as f:
        text = f.read()
    out = {}
    for key, value in re.findall(r'^\s*"([\w.]+)=([^"\n]*)",?$', text, re.M):
        out.setdefault(key, value)
    return out


def judge(sites, texts, allowed, listing, builtin=None):
    builtin = builtin or {}
    problems, used = [], set()
    for (rel, line), template, lst, first, qual in sites:
        count, more = None, True
        if lst[0] == 'list':
            count, more = len(lst[1]), lst[3]
        found = sorted(set(program_texts(template)))
        if listing and not found:
            print('%s:%d: a template the check does not follow; %s fills %s' % (
                rel, line, qual, numbers(first, count or 0, more) if count is not None else 'unknown'))
        for kind, value in found:
            if kind == 'const':
                text, name = value, 'in the code'
            elif kind == 'builtin':
                if value not in builtin:
                    continue
                text, name = builtin[value], value + ' (built in)'
            elif kind == 'joined':
                pieces = [v if k == 'const' else texts.get(v) for k, v in value]
                if any(p is None for p in pieces):
                    continue
                text, name = ''.join(pieces), ' + '.join('"%s"' % v if k == 'const' else v for k, v in value)
            else:
                if value not in texts:
                    if not listing:
                        problems.append('%s:%d: text %s is not in the development text table: the call shows its key'
                                        % (rel, line, value))
                    continue
                text, name = texts[value], value
            shown = placeholders(text, first)
            if listing:
                print('%s:%d: %s %s "%s" shows %s; %s fills %s%s' % (
                    rel, line, 'text' if kind != 'const' else 'format', name, text,
                    ','.join('{%d}' % p for p in shown) or 'none', qual,
                    numbers(first, count or 0, more) if count is not None else 'unknown', ''))
                continue
            unfilled = [p for p in shown if p < first or (count is not None and not more and p >= first + count)]
            none_shown = count is not None and count > 0 and not shown and not more
            keys = [name] if kind not in ('const', 'joined') else \
                [v for k, v in value if k != 'const'] if kind == 'joined' else []
            hit = next((k for k in keys if k in allowed), None)
            if none_shown and hit is not None:
                used.add(hit)
                none_shown = False
            if unfilled or none_shown:
                args = '%d argument%s' % (count, '' if count == 1 else 's') if count is not None else 'arguments'
                if more:
                    args = 'at least ' + args
                problems.append('%s:%d: %s %s "%s" shows %s, the call fills %s (%s)' % (
                    rel, line, 'text' if kind != 'const' else 'format', name, text.replace('\n', '\\n'),
                    ','.join('{%d}' % p for p in shown) or 'no placeholder',
                    numbers(first, count or 0, more) if count is not None else 'from {%d}' % first, args))
    return problems, used


PROGRAM = None


def program_texts(template):
    return PROGRAM.texts(template)


def compiler_view(root, build, unit_filter=None):
    """The units of BUILD this check reads, and where their facts are kept
    (clang_units.View); scripts/compiler_view.py parses them once with the
    other checks' own."""
    return units.check_view(__file__, Worker, 'placeholders', PARSING_SIDE_END, root, build, unit_filter)


def main(argv):
    global PROGRAM
    args = argv[1:]
    root, listing = None, False
    tree = {'build': None, 'jobs': 8}
    while args:
        a = args.pop(0)
        if units.take_tree_option(a, args, tree):
            pass
        elif a == '--list':
            listing = True
        elif a.startswith('-') or root is not None:
            units.fail('usage: check_text_placeholders.py [--build DIR] [--jobs N] [--list] [ROOT]')
        else:
            root = a
    root, build, jobs = units.tree_of(root, tree, HERE)
    allowed_path = os.path.join(root, 'scripts', 'text_placeholders_allowed.txt')
    allowed = read_allowed(allowed_path)
    load_clang()
    results, _ = units.collect(compiler_view(root, build), jobs)
    PROGRAM = Program(results)
    texts = read_dev_texts(root)
    problems, used = judge(sorted(PROGRAM.sites(), key=lambda s: s[0]), texts, allowed, listing,
                           read_builtin_texts(root))
    if listing:
        return 0
    status = 0
    for p in sorted(set(problems)):
        print(p)
        status = 1
    for key, ln in sorted(allowed.items(), key=lambda kv: kv[1]):
        if key not in used:
            print('scripts/text_placeholders_allowed.txt:%d: %s is shown by no call that gives arguments it does not '
                  'show; take it out' % (ln, key))
            status = 1
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv))
