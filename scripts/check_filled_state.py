#!/usr/bin/env python3
"""Lists what the running client reads and nothing in it fills.

    scripts/check_filled_state.py [--build DIR] [--jobs N] [--only KINDS] [--explain NAME] [ROOT]

ROOT is the project folder (default: this one). DIR is a configured build
tree whose compile_commands.json names the translation units (default:
ROOT/build-check, configured here, without building, when it is missing;
the generated message headers are made in it). KINDS is a comma list of
field, note and hook (default: all three). N is the number of parsing
processes (default: 8). --explain NAME prints, instead of the list, every
read and write the check saw of the fields named NAME (Field or
Class::Field) and the writes of the records that hold them.

The facts of a run are kept in DIR/filled-state under the digest of the
sources: a run on an unchanged tree takes seconds.

The check reads the code as the compiler does (clang's own library, from
the Debian package python3-clang-14) and parses every translation unit of
src/. Code of the test scenes (the files that register a scene for
`client --scene NAME`, the program's own scene builders of src/app and the
scene fixtures of src/features/scenes) neither reads nor writes here;
tests/ and tools/ are not parsed at all.

It lists, one line each:
- field: a field of a state record (a class of src/ above the engine whose
  name ends in Data, State, Session, Record, Entry, Row, Info, Values,
  Balances or Wallet, or starts with Own, the classes inside one, and their
  static members) that the client reads and nothing writes. A write is the
  left side of an assignment, a compound assignment, ++ or --, taking its
  address, binding it to a reference to non-const (a parameter, a variable,
  a returned reference, a loop over it with a non-const element of a type
  from outside src/), a non-const member function called on it (push_back,
  insert, clear, a map's operator[], ...; the element accessors begin, end,
  front, back, at, find and a vector's operator[] only when what they give
  is written in turn), a constructor's member initialiser with a value, an
  aggregate or designated initialiser with a value, a move or swap, and a
  write of a record that holds it: the record assigned from something other
  than its empty value, or given by non-const reference to a function from
  outside src/ (std::swap, a std::function). A default member initialiser is
  not a writer. Where the compiler cannot tell (a template's dependent
  member), the use counts as a write by its name.
- note: a notification something listens for (Matches, BodyOf or TryBodyOf
  on its declaration, its name in ListNotificationInterests, given to
  RegisterCommand or compared with a notification's name) that nothing
  sends (framework::Send, or its name given to SendNotification or to any
  other function, which may send it).
- hook: a method of a service interface whose slot the client reads, with a
  default body that does nothing (see scripts/check_service_defaults.py),
  that no installed provider overrides: the classes given to
  engine::Service<I>::Install in the client, with their bases.

Each line gives the kind, the name, the declaration's file:line and, for a
field, where the client first reads it. Fields and notifications listed in
scripts/filled_state_allowed.txt ("Name   reason"), and hooks listed in
scripts/service_defaults_allowed.txt, are left out; an entry that matches
nothing fails. Status 1 when anything is listed, 2 for bad arguments or an
unreadable allow-list.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_service_defaults as defaults  # noqa: E402  (the do-nothing rule)
import clang_units as units  # noqa: E402  (the compiler's view of src/, its cache)
from clang_units import literal_text, source_text, read_allowed  # noqa: E402

units.program = 'check_filled_state'

# The areas whose classes hold the client's state (the engine, the kit, the
# tweens, the phone stand-in and the protocol runtime keep their own).
RECORD_AREAS = ('framework', 'ui', 'boot', 'scene', 'features', 'native', 'app')
RECORD_NAME = re.compile(r'(?:Data|State|States|Session|Record|Records|Entry|Row|Info|Values|Balances|Wallet)$|^Own[A-Z]')
INTERFACE_NAME = re.compile(r'^I[A-Z]')
# A module's state file: the statics at its namespace level are state too.
STATE_FILE = re.compile(r'Module\w*(?:Data|State)\.(?:h|cpp)$')
# Element accessors: a write through what they give writes the container.
ACCESSORS = {'begin', 'end', 'rbegin', 'rend', 'front', 'back', 'at', 'data', 'value', 'find', 'lower_bound',
             'upper_bound', 'equal_range', 'get', 'operator*', 'operator->', 'operator[]', 'c_str'}
INSERTING_INDEX = {'map', 'unordered_map', 'multimap', 'unordered_multimap'}
LISTEN_CALLS = {'RegisterCommand', 'RemoveCommand', 'HasCommand', 'RegisterObserver', 'RemoveObserver'}
LISTEN_BODY_CALLS = {'BodyOf', 'TryBodyOf'}

# A helper of the tests kept beside the code (ResetForTests): its writes
# are the tests'.
TEST_HELPER = re.compile(r'For(?:Tests?|Testing)$')

ci = None


def load_clang():
    global ci
    ci = units.load_clang()


def fail(message):
    units.fail(message)


# ---------------------------------------------------------------- the parsing side

class Worker(units.UnitWorker):
    def __init__(self, root, scenes):
        load_clang()
        super().__init__(root, scenes)
        self.record_cache = {}

    # -- what counts as a state record
    def is_record(self, decl):
        if decl is None or decl.kind not in (self.K.STRUCT_DECL, self.K.CLASS_DECL):
            return False
        usr = decl.get_usr()
        hit = self.record_cache.get(usr)
        if hit is not None:
            return hit
        result = False
        rel = self.rel(decl)
        if self.in_src(rel) and rel.split('/')[1] in RECORD_AREAS:
            name = decl.spelling
            if RECORD_NAME.search(name) and not INTERFACE_NAME.match(name):
                result = True
            else:
                parent = decl.semantic_parent
                result = parent is not None and self.is_record(parent)
        self.record_cache[usr] = result
        return result

    def tracked(self, decl):
        """A field or static member of a state record, or a module state
        file's namespace static."""
        if decl is None:
            return False
        if decl.kind == self.K.FIELD_DECL:
            return self.is_record(decl.semantic_parent)
        if decl.kind == self.K.VAR_DECL:
            parent = decl.semantic_parent
            if parent is None or self.constant(decl):
                return False
            if parent.kind in (self.K.STRUCT_DECL, self.K.CLASS_DECL):
                return self.is_record(parent) and not decl.type.is_const_qualified()
            if parent.kind in (self.K.NAMESPACE, self.K.TRANSLATION_UNIT):
                rel = self.rel(decl)
                return bool(rel) and bool(STATE_FILE.search(rel)) and not decl.type.is_const_qualified() \
                    and decl.storage_class != ci.StorageClass.EXTERN
        return False

    def constant(self, decl):
        """A constexpr variable, or a reference (which names other state)."""
        usr = decl.get_usr()
        hit = self.record_cache.get(('const', usr))
        if hit is None:
            t = decl.type.get_canonical()
            hit = t.kind in (self.T.LVALUEREFERENCE, self.T.RVALUEREFERENCE) or \
                any(tok.spelling == 'constexpr' for tok in decl.get_tokens())
            self.record_cache[('const', usr)] = hit
        return hit

    def note_field(self, decl):
        usr = decl.get_usr()
        if usr not in self.facts['fields']:
            self.facts['fields'][usr] = (self.qualified(decl), self.rel(decl), decl.location.line)
        return usr

    def note_class(self, decl):
        """A record's fields in order, its bases and its fields' record types."""
        decl = decl.get_definition() or decl
        usr = decl.get_usr()
        if usr in self.facts['classes']:
            return usr
        self.facts['classes'][usr] = None
        fields, bases = [], []
        for ch in decl.get_children():
            if ch.kind == self.K.CXX_BASE_SPECIFIER:
                b = ch.referenced
                if b is not None:
                    b = b.get_definition() or b
                    bases.append(self.note_class(b) if self.is_record(b) else b.get_usr())
            elif ch.kind == self.K.FIELD_DECL:
                t = ch.type.get_canonical().get_declaration()
                sub = self.note_class(t) if self.is_record(t) else None
                fields.append((self.note_field(ch), ch.spelling, sub))
                # A default that is made when the record is (this, a call
                # such as make_shared or a clock) is a value, not a constant.
                rel = self.rel(ch)
                if self.client(rel) and any(
                        c.kind == self.K.CXX_THIS_EXPR or (c.kind == self.K.CALL_EXPR and c.referenced is not None
                                                           and c.referenced.kind in (self.K.FUNCTION_DECL,
                                                                                     self.K.CXX_METHOD))
                        for c in ch.walk_preorder()):
                    self.facts['uses'].append((self.note_field(ch), 'W', rel, ch.location.line))
        self.facts['classes'][usr] = (fields, bases)
        return usr

    # -- types
    def nonconst_ref(self, t):
        t = t.get_canonical()
        if t.kind in (self.T.LVALUEREFERENCE, self.T.RVALUEREFERENCE):
            return not t.get_pointee().is_const_qualified()
        return False

    def nonconst_ptr(self, t):
        t = t.get_canonical()
        return t.kind == self.T.POINTER and not t.get_pointee().is_const_qualified()

    def src_class(self, t):
        t = t.get_canonical()
        if t.kind in (self.T.LVALUEREFERENCE, self.T.RVALUEREFERENCE, self.T.POINTER):
            t = t.get_pointee().get_canonical()
        d = t.get_declaration()
        return d is not None and d.kind in (self.K.STRUCT_DECL, self.K.CLASS_DECL) and self.in_src(self.rel(d))

    # -- tokens
    def op_after(self, parent, lhs):
        end = lhs.extent.end.offset
        for tok in parent.get_tokens():
            if tok.extent.start.offset >= end:
                return tok.spelling
        return ''

    def unary_op(self, node):
        toks = [t.spelling for t in node.get_tokens()]
        if not toks:
            return ''
        if toks[0] in ('++', '--', '&', '*', '!', '-', '+', '~'):
            return toks[0]
        if toks[-1] in ('++', '--'):
            return toks[-1]
        return ''

    # -- the context of a use
    def written(self, stack, i, through_element=False):
        """Whether the expression stack[i] is written by its context."""
        K = self.K
        while i > 0:
            node, p = stack[i], stack[i - 1]
            k = p.kind
            if k in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
                i -= 1
                continue
            if k == K.MEMBER_REF_EXPR:
                r = p.referenced
                if r is None:
                    return True
                if r.kind == K.FIELD_DECL:
                    if through_element and self.src_class(node.type):
                        return False
                    i -= 1
                    continue
                if r.kind in (K.CXX_METHOD, K.CONVERSION_FUNCTION, K.FUNCTION_TEMPLATE):
                    if through_element and self.src_class(node.type):
                        return False
                    return self.method_writes(r, stack, i - 2)
                return False
            if k == K.CALL_EXPR:
                return self.argument_writes(p, node, stack, i - 1, through_element)
            if k == K.BINARY_OPERATOR:
                first = next(p.get_children(), None)
                return first == node and self.op_after(p, node) == '='
            if k == K.COMPOUND_ASSIGNMENT_OPERATOR:
                return next(p.get_children(), None) == node
            if k == K.UNARY_OPERATOR:
                op = self.unary_op(p)
                if op in ('++', '--', '&'):
                    return True
                if op == '*':
                    i -= 1
                    continue
                return False
            if k == K.ARRAY_SUBSCRIPT_EXPR:
                if next(p.get_children(), None) == node:
                    i -= 1
                    continue
                return False
            if k == K.CONDITIONAL_OPERATOR:
                if next(p.get_children(), None) != node:
                    i -= 1
                    continue
                return False
            if k in (K.CSTYLE_CAST_EXPR, K.CXX_CONST_CAST_EXPR, K.CXX_STATIC_CAST_EXPR, K.CXX_REINTERPRET_CAST_EXPR,
                     K.CXX_FUNCTIONAL_CAST_EXPR):
                if self.nonconst_ref(p.type) or self.nonconst_ptr(p.type):
                    i -= 1
                    continue
                return False
            if k == K.VAR_DECL:
                return self.nonconst_ref(p.type)
            if k == K.RETURN_STMT:
                for fn in reversed(stack[:i - 1]):
                    if fn.kind == K.LAMBDA_EXPR:
                        return True
                    if fn.kind in (K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION):
                        rt = fn.result_type
                        return self.nonconst_ref(rt) or self.nonconst_ptr(rt)
                return True
            if k == K.CXX_FOR_RANGE_STMT:
                var = next(p.get_children(), None)
                if var is None or var == node:
                    return False
                return self.nonconst_ref(var.type) and not self.src_class(var.type)
            if k == K.LAMBDA_EXPR:
                return True
            return False
        return False

    def method_writes(self, method, stack, call_index):
        if method.kind in (self.K.CXX_METHOD, self.K.CONVERSION_FUNCTION) and method.is_const_method():
            return False
        name = method.spelling
        owner = method.semantic_parent.spelling if method.semantic_parent else ''
        if name in ACCESSORS and not (name == 'operator[]' and owner in INSERTING_INDEX):
            if call_index < 0 or stack[call_index].kind != self.K.CALL_EXPR:
                return False
            return self.written(stack, call_index, through_element=True)
        return True

    def argument_writes(self, call, node, stack, call_index, through_element):
        callee = call.referenced
        if callee is None:
            return True
        args = list(call.get_arguments())
        if not args and callee.kind == self.K.CONSTRUCTOR:
            # The binding gives no arguments of a construction: its children are.
            args = [c for c in call.get_children()
                    if c.kind not in (self.K.TYPE_REF, self.K.NAMESPACE_REF, self.K.TEMPLATE_REF)]
        # The binding's argument cursors of a construction carry another
        # parent, so they are matched by place.
        where = (node.extent.start.offset, node.extent.end.offset)
        j = next((n for n, a in enumerate(args) if a == node or
                  (a.extent.start.offset, a.extent.end.offset) == where), None)
        if j is None:
            return False
        params = list(callee.type.argument_types()) if callee.type.kind == self.T.FUNCTIONPROTO else None
        if callee.kind == self.K.CXX_METHOD and callee.spelling.startswith('operator') and params is not None \
                and len(args) == len(params) + 1:
            if j == 0:
                return self.method_writes(callee, stack, call_index)
            j -= 1
        if callee.spelling in ('move', 'forward') and self.qualified(callee).startswith('std::'):
            return self.written(stack, call_index, through_element)
        if params is None:
            return True
        if not self.in_src(self.rel(callee)) and j in self.forwarding_parameters(callee):
            return False  # forwarded to a constructor that copies it (make_shared, emplace_back)
        if j >= len(params):
            return callee.type.is_function_variadic() is False and False
        return self.nonconst_ref(params[j])

    def whole_record(self, expr):
        """The state record an expression names as a whole, or None."""
        t = expr.type.get_canonical()
        if t.kind in (self.T.LVALUEREFERENCE, self.T.RVALUEREFERENCE):
            t = t.get_pointee().get_canonical()
        d = t.get_declaration()
        return self.note_class(d) if self.is_record(d) else None

    def empty_value(self, expr):
        """{}, T{} or T(): the record's own defaults."""
        K = self.K
        e = expr
        while e.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR, K.CALL_EXPR):
            kids = [c for c in e.get_children() if c.kind not in (K.TYPE_REF, K.NAMESPACE_REF, K.TEMPLATE_REF)]
            if e.kind == K.CALL_EXPR:
                if e.referenced is None or e.referenced.kind != K.CONSTRUCTOR:
                    return False
                if not kids:
                    return True
            if len(kids) != 1:
                return not kids and e.kind != K.CALL_EXPR
            e = kids[0]
        return e.kind == K.INIT_LIST_EXPR and next(e.get_children(), None) is None

    # -- notifications
    def notification_def(self, decl):
        if decl is None or decl.kind != self.K.VAR_DECL:
            return False
        return 'NotificationDef<' in decl.type.get_canonical().spelling

    def string_const(self, decl):
        """The text of a string constant (a constexpr const char*, a
        string_view or a std::string with a literal), or None."""
        if decl is None or decl.kind != self.K.VAR_DECL or not self.in_src(self.rel(decl)):
            return None
        key = decl.get_usr()
        cache = self.facts.setdefault('_strings', {})
        if key in cache:
            return cache[key]
        value = None
        spelling = decl.type.get_canonical().spelling
        if 'char' in spelling or 'string' in spelling:
            lits = [c for c in decl.walk_preorder() if c.kind == self.K.STRING_LITERAL]
            if len(lits) == 1:
                value = literal_text(lits[0].spelling)
        cache[key] = value
        return value

    def note_context(self, stack, i, declared=False):
        """listen, send, alias, compare or other for a notification's name
        used at stack[i]. A comparison is a listen for a declaration's name
        (DECLARED) or when the other side is a notification's name; it never
        sends."""
        K = self.K
        for fn in reversed(stack[:i]):
            if fn.kind in (K.CXX_METHOD, K.FUNCTION_DECL) and fn.spelling == 'ListNotificationInterests':
                return 'listen'
        while i > 0:
            node, p = stack[i], stack[i - 1]
            if p.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
                i -= 1
                continue
            if p.kind == K.MEMBER_REF_EXPR:
                name = p.spelling
                if name == 'Matches':
                    return 'listen'
                if name == 'Name' and i >= 2 and stack[i - 2].kind == K.CALL_EXPR:
                    i -= 2
                    continue
                return 'other'
            if p.kind == K.CALL_EXPR:
                callee = p.referenced
                name = callee.spelling if callee is not None else p.spelling
                if name in LISTEN_BODY_CALLS or name in LISTEN_CALLS:
                    return 'listen'
                if name in ('operator==', 'operator!='):
                    return 'listen' if declared or self.compares_notification(p, node) else 'compare'
                if name in ('basic_string', 'basic_string_view', 'operator basic_string_view') or \
                        (callee is not None and callee.kind == K.CONSTRUCTOR):
                    i -= 1
                    continue
                return 'send'
            if p.kind == K.BINARY_OPERATOR:
                if self.op_after(p, next(p.get_children())) in ('==', '!='):
                    return 'listen' if declared or self.compares_notification(p, node) else 'compare'
                return 'other'
            if p.kind == K.VAR_DECL:
                return 'alias' if self.notification_def(p) or self.string_const(p) is not None else 'send'
            return 'send'
        return 'send'

    def compares_notification(self, comparison, operand):
        """Whether the other side of a comparison is a notification's name."""
        for side in comparison.get_children():
            if side == operand:
                continue
            for c in side.walk_preorder():
                if c.kind == self.K.MEMBER_REF_EXPR and c.spelling == 'Name':
                    r = c.referenced
                    owner = r.semantic_parent.spelling if r is not None and r.semantic_parent else ''
                    if 'Notification' in owner and 'NotificationDef' not in owner:
                        return True
        return False

    # -- the walk
    def new_facts(self):
        return {'fields': {}, 'classes': {}, 'uses': [], 'whole': [], 'byname': set(), 'defs': {},
                'names': [], 'services': {}, 'reads': set(), 'installs': [], 'methods': {}}

    def finish(self, facts):
        facts.pop('_strings', None)
        facts['byname'] = sorted(facts.get('byname', ()))
        facts['reads'] = sorted(facts.get('reads', ()))
        return facts

    def visit(self, cursor, stack, client):
        K = self.K
        k = cursor.kind
        if client and k in (K.FUNCTION_DECL, K.CXX_METHOD) and TEST_HELPER.search(cursor.spelling):
            client = False
        if k in (K.STRUCT_DECL, K.CLASS_DECL, K.CLASS_TEMPLATE) and cursor.is_definition():
            self.class_facts(cursor)
        elif k == K.VAR_DECL and self.notification_def(cursor):
            self.def_facts(cursor)
        elif k == K.MEMBER_REF and stack[-2].kind == K.CONSTRUCTOR and client:
            r = cursor.referenced
            if self.tracked(r):
                nxt = self.next_sibling(stack[-2], cursor)
                if nxt is not None and not self.empty_value(nxt):
                    self.facts['uses'].append((self.note_field(r), 'W', self.rel(cursor), cursor.location.line))
        elif k in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
            r = cursor.referenced
            if r is None:
                if k == K.MEMBER_REF_EXPR and client and cursor.spelling:
                    self.facts['byname'].add(cursor.spelling)
            elif self.tracked(r):
                if client:
                    usr = self.note_field(r)
                    w = self.written(stack, len(stack) - 1)
                    if w:
                        pure = self.pure_assignment(stack)
                        self.facts['uses'].append((usr, 'W' if pure else 'RW', self.rel(cursor), cursor.location.line))
                    else:
                        self.facts['uses'].append((usr, 'R', self.rel(cursor), cursor.location.line))
            elif k == K.DECL_REF_EXPR and self.notification_def(r) and client:
                ctx = self.note_context(stack, len(stack) - 1, declared=True)
                if ctx not in ('alias', 'compare'):
                    self.facts['names'].append(('def', r.get_usr(), ctx, self.rel(cursor), cursor.location.line))
            elif k == K.DECL_REF_EXPR and r.kind == K.VAR_DECL and client:
                text = self.string_const(r)
                if text is not None:
                    ctx = self.note_context(stack, len(stack) - 1)
                    if ctx in ('listen', 'send'):
                        self.facts['names'].append(('text', text, ctx, self.rel(cursor), cursor.location.line))
        elif k == K.STRING_LITERAL and client:
            ctx = self.note_context(stack, len(stack) - 1)
            if ctx in ('listen', 'send'):
                self.facts['names'].append(('text', literal_text(cursor.spelling), ctx, self.rel(cursor),
                                            cursor.location.line))
        elif k == K.CALL_EXPR and client:
            self.call_facts(cursor)
        elif k == K.INIT_LIST_EXPR and client:
            self.init_facts(cursor)
        for ch in cursor.get_children():
            stack.append(ch)
            self.visit(ch, stack, client)
            stack.pop()

    def next_sibling(self, parent, child):
        found = False
        for ch in parent.get_children():
            if found:
                return ch
            if ch == child:
                found = True
        return None

    def pure_assignment(self, stack):
        i = len(stack) - 1
        while i > 0 and stack[i - 1].kind in (self.K.UNEXPOSED_EXPR, self.K.PAREN_EXPR):
            i -= 1
        p = stack[i - 1] if i > 0 else None
        return p is not None and p.kind == self.K.BINARY_OPERATOR and next(p.get_children(), None) == stack[i] \
            and self.op_after(p, stack[i]) == '='

    def call_facts(self, call):
        K = self.K
        callee = call.referenced
        if callee is None:
            return
        args = list(call.get_arguments())
        name = callee.spelling
        owner = callee.semantic_parent
        # Whole-record writes: assignment, and a non-const reference given
        # to a function from outside src/.
        if callee.kind == K.CXX_METHOD and name == 'operator=' and len(args) == 2:
            rec = self.whole_record(args[0])
            if rec is not None and not self.empty_value(args[1]):
                self.facts['whole'].append((rec, self.rel(call), call.location.line))
        elif callee.type.kind == self.T.FUNCTIONPROTO and not self.in_src(self.rel(callee)) and \
                name not in ('move', 'forward', 'as_const', 'addressof', 'operator()'):
            # What a function takes by rvalue reference it moves from
            # (push_back(std::move(row))), and what it forwards it copies
            # (make_shared<Row>(row)): the values were written before. A
            # function object's call runs code of src/ (a lambda, a
            # function), which is read where it is written.
            params = list(callee.type.argument_types())
            forwarded = self.forwarding_parameters(callee)
            offset = 1 if callee.kind == K.CXX_METHOD and name.startswith('operator') and \
                len(args) == len(params) + 1 else 0
            for j, a in enumerate(args[offset:]):
                if j < len(params) and self.nonconst_ref(params[j]) and j not in forwarded and \
                        params[j].get_canonical().kind == self.T.LVALUEREFERENCE:
                    rec = self.whole_record(a)
                    if rec is not None:
                        self.facts['whole'].append((rec, self.rel(call), call.location.line))
        # Service slots: reads and installs.
        if owner is not None and owner.type.spelling.startswith('engine::Service<') and name in ('Get', 'Find', 'Installed',
                                                                                    'Install'):
            t = owner.type.get_template_argument_type(0) if owner.type.get_num_template_arguments() > 0 else None
            iface = t.get_canonical().get_declaration() if t is not None else None
            if iface is None or iface.kind not in (K.CLASS_DECL, K.STRUCT_DECL):
                return
            iface = iface.get_definition() or iface
            iusr = iface.get_usr()
            self.service_facts(iface)
            if name == 'Install':
                provider = self.installed_class(args[0]) if args else None
                self.facts['installs'].append((iusr, provider, self.rel(call), call.location.line))
            else:
                self.facts['reads'].add(iusr)
        elif callee.kind == K.FUNCTION_DECL and call.type.kind != self.T.INVALID:
            # A function template of the interface (Hook<I>()) reads its slot.
            n = callee.get_num_template_arguments()
            if n > 0:
                t = callee.get_template_argument_type(0)
                d = t.get_canonical().get_declaration() if t is not None else None
                if d is not None and d.kind in (K.CLASS_DECL, K.STRUCT_DECL):
                    d = d.get_definition() or d
                    if self.service_facts(d):
                        self.facts['reads'].add(d.get_usr())

    def forwarding_parameters(self, callee):
        """The parameters a function template takes as T&& of its own T
        (a pack counts for every argument after it)."""
        pattern = ci.conf.lib.clang_getSpecializedCursorTemplate(callee)
        if pattern is None or pattern.kind is None or pattern == ci.conf.lib.clang_getNullCursor():
            return set()
        out = set()
        kids = list(pattern.get_children())
        own = {c.spelling for c in kids if c.kind == self.K.TEMPLATE_TYPE_PARAMETER}
        for n, p in enumerate(c for c in kids if c.kind == self.K.PARM_DECL):
            m = re.fullmatch(r'(\w+) &&(\.\.\.)?', p.type.spelling)
            if m and m.group(1) in own:
                out.update(range(n, n + 64) if m.group(2) else (n,))
        return out

    def installed_class(self, expr):
        K = self.K
        e = expr
        while e.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
            kids = list(e.get_children())
            if len(kids) != 1:
                break
            e = kids[0]
        t = e.type.get_canonical()
        if t.kind == self.T.POINTER:
            d = t.get_pointee().get_canonical().get_declaration()
            if d is not None and d.kind in (K.CLASS_DECL, K.STRUCT_DECL):
                d = d.get_definition() or d
                self.hierarchy_facts(d)
                return d.get_usr()
        return None

    def hierarchy_facts(self, decl):
        usr = decl.get_usr()
        if usr in self.facts['methods']:
            return
        self.facts['methods'][usr] = None
        names, bases, empty = set(), [], []
        for ch in decl.get_children():
            if ch.kind == self.K.CXX_BASE_SPECIFIER and ch.referenced is not None:
                b = ch.referenced.get_definition() or ch.referenced
                bases.append(b.get_usr())
                self.hierarchy_facts(b)
            elif ch.kind in (self.K.CXX_METHOD, self.K.FUNCTION_TEMPLATE, self.K.USING_DECLARATION):
                names.add(ch.spelling)
                # An override of nothing: a void method with an empty body.
                if ch.kind == self.K.CXX_METHOD and ch.is_virtual_method() and \
                        ch.result_type.kind == self.T.VOID:
                    body = next((c for c in ch.get_children() if c.kind == self.K.COMPOUND_STMT), None)
                    if body is not None and next(body.get_children(), None) is None and \
                            (defaults.strip_comments_and_strings(source_text(body) or '{x}').strip()[1:-1].strip() == ''):
                        empty.append((ch.spelling, self.rel(ch), ch.location.line))
        self.facts['methods'][usr] = (decl.spelling, sorted(names), bases, empty)

    def service_facts(self, iface):
        """An interface's do-nothing defaults; False when it has no kServiceName."""
        usr = iface.get_usr()
        if usr in self.facts['services']:
            return self.facts['services'][usr] is not None
        has_name = any(ch.kind == self.K.VAR_DECL and ch.spelling == 'kServiceName' for ch in iface.get_children())
        if not has_name:
            self.facts['services'][usr] = None
            return False
        self.hierarchy_facts(iface)
        nothing = []
        for ch in iface.get_children():
            if ch.kind != self.K.CXX_METHOD or not ch.is_virtual_method() or ch.is_pure_virtual_method():
                continue
            body = next((c for c in ch.get_children() if c.kind == self.K.COMPOUND_STMT), None)
            if body is None:
                continue
            text = source_text(body)
            if text is None:
                continue
            text = defaults.strip_comments_and_strings(text).strip()[1:-1]
            params = ', '.join('p ' + p.spelling for p in ch.get_arguments() if p.spelling)
            if defaults.does_nothing(text, params):
                nothing.append((ch.spelling, self.rel(ch), ch.location.line))
        self.facts['services'][usr] = (iface.spelling, nothing)
        return True

    def class_facts(self, cursor):
        if self.is_record(cursor):
            self.note_class(cursor)

    def def_facts(self, cursor):
        usr = cursor.get_usr()
        if usr in self.facts['defs']:
            return
        text, alias = None, None
        for c in cursor.walk_preorder():
            if c.kind == self.K.STRING_LITERAL:
                text = literal_text(c.spelling)
                break
            if c.kind == self.K.DECL_REF_EXPR and self.notification_def(c.referenced):
                alias = c.referenced.get_usr()
                break
            if c.kind == self.K.DECL_REF_EXPR and self.string_const(c.referenced) is not None:
                text = self.string_const(c.referenced)  # a name of the names file
                break
        self.facts['defs'][usr] = (self.qualified(cursor), self.rel(cursor), cursor.location.line, text, alias)

    def init_facts(self, init):
        rec = self.whole_record(init)
        if rec is None:
            return
        kids = list(init.get_children())
        if not kids:
            return
        decl = init.type.get_canonical().get_declaration()
        decl = decl.get_definition() or decl
        fields = [c for c in decl.get_children() if c.kind == self.K.FIELD_DECL]
        nbases = sum(1 for c in decl.get_children() if c.kind == self.K.CXX_BASE_SPECIFIER)
        rel, line = self.rel(init), init.location.line
        designated = [c for k in kids for c in k.get_children() if c.kind == self.K.MEMBER_REF]
        if designated:
            for d in designated:
                if self.tracked(d.referenced):
                    self.facts['uses'].append((self.note_field(d.referenced), 'W', rel, line))
            return
        for n, k in enumerate(kids):
            if n < nbases:
                continue
            if n - nbases < len(fields) and not self.empty_value(k):
                self.facts['uses'].append((self.note_field(fields[n - nbases]), 'W', rel, line))


MERGING_SIDE = '# ' + '-' * 64 + ' the merging side'
# ---------------------------------------------------------------- the merging side


def analyse(results):
    fields, classes, uses, whole, byname = {}, {}, [], [], set()
    defs, names, services, reads, installs, methods = {}, [], {}, set(), [], {}
    for r in results:
        fields.update(r['fields'])
        for k, v in r['classes'].items():
            if v is not None:
                classes[k] = v
        uses.extend(r['uses'])
        whole.extend(r['whole'])
        byname.update(r['byname'])
        defs.update(r['defs'])
        names.extend(r['names'])
        for k, v in r['services'].items():
            if v is not None or k not in services:
                services[k] = v
        reads.update(r['reads'])
        installs.extend(r['installs'])
        for k, v in r['methods'].items():
            if v is not None:
                methods[k] = v
    return fields, classes, uses, whole, byname, defs, names, services, reads, installs, methods


def field_entries(fields, classes, uses, whole, byname):
    written, first_read = set(), {}
    for usr, kind, rel, line in uses:
        if kind in ('W', 'RW'):
            written.add(usr)
        if kind in ('R', 'RW'):
            where = (rel, line)
            if usr not in first_read or where < first_read[usr]:
                first_read[usr] = where

    def write_all(cls, seen):
        if cls in seen or cls not in classes:
            return
        seen.add(cls)
        fs, bases = classes[cls]
        for usr, _, sub in fs:
            written.add(usr)
            if sub:
                write_all(sub, seen)
        for b in bases:
            write_all(b, seen)

    done = set()
    for cls, _, _ in whole:
        write_all(cls, done)
    found = []
    for usr, where in first_read.items():
        if usr in written:
            continue
        name, rel, line = fields[usr]
        if name.rsplit('::', 1)[-1] in byname:
            continue
        found.append(('field', name, rel, line, where))
    return found


def note_entries(defs, names):
    def name_of(usr, depth=0):
        d = defs.get(usr)
        if d is None or depth > 8:
            return None
        return d[3] if d[3] is not None else name_of(d[4], depth + 1)

    listened, sent = {}, set()
    for kind, key, ctx, rel, line in names:
        text = name_of(key) if kind == 'def' else key
        if text is None:
            continue
        if ctx == 'listen':
            where = (rel, line)
            if text not in listened or where < listened[text]:
                listened[text] = where
        else:
            sent.add(text)
    declared = {}
    for usr, d in defs.items():
        text = name_of(usr)
        if text is not None and (text not in declared or (d[1], d[2]) < declared[text][1:]):
            declared[text] = (d[0], d[1], d[2])
    found = []
    for text, where in listened.items():
        if text in sent:
            continue
        qual, rel, line = declared.get(text, ('', where[0], where[1]))
        found.append(('note', text, rel, line, where))
    return found


def hook_entries(services, reads, installs, methods):
    providers = {}
    unknown = set()
    for iface, provider, rel, line in installs:
        if provider is None or provider == iface:
            unknown.add(iface)
        else:
            providers.setdefault(iface, set()).add(provider)

    def names_through(cls, stop, seen):
        if cls in seen or cls == stop or cls not in methods:
            return set()
        seen.add(cls)
        _, ns, bases, _ = methods[cls]
        out = set(ns)
        for b in bases:
            out |= names_through(b, stop, seen)
        return out

    def definer(cls, stop, name, seen):
        """The nearest class from CLS up to STOP that declares NAME."""
        if cls in seen or cls == stop or cls not in methods:
            return None
        seen.add(cls)
        if name in methods[cls][1]:
            return cls
        for b in methods[cls][2]:
            found = definer(b, stop, name, seen)
            if found:
                return found
        return None

    found = []
    for iface in reads:
        s = services.get(iface)
        if not s or iface in unknown:
            continue
        name, nothing = s
        overridden = set()
        for p in providers.get(iface, ()):
            overridden |= names_through(p, iface, set())
        for mname, rel, line in nothing:
            if mname not in overridden:
                found.append(('hook', '%s::%s' % (name, mname), rel, line, None))
        # The installed provider's own override that does nothing.
        listed = set()
        for p in sorted(providers.get(iface, ())):
            for mname in methods.get(iface, (None, ()))[1]:
                d = definer(p, iface, mname, set())
                if d is None or mname in listed:
                    continue
                for ename, rel, line in methods[d][3]:
                    if ename == mname:
                        listed.add(mname)
                        found.append(('hook', '%s::%s' % (name, mname), rel, line, None))
    return found


def compiler_view(root, build, unit_filter=None):
    """The units of BUILD this check reads, and where their facts are kept
    (clang_units.View); scripts/compiler_view.py parses them once with the
    other checks' own."""
    return units.check_view(__file__, Worker, 'filled-state', MERGING_SIDE, root, build, unit_filter)


def main(argv):
    args = argv[1:]
    root, only, explain = None, {'field', 'note', 'hook'}, None
    tree = {'build': None, 'jobs': 8}
    while args:
        a = args.pop(0)
        if units.take_tree_option(a, args, tree):
            pass
        elif a == '--only' and args:
            only = set(args.pop(0).split(','))
            if not only or only - {'field', 'note', 'hook'}:
                fail('--only takes field, note and hook')
        elif a == '--explain' and args:
            explain = args.pop(0)
        elif a.startswith('-') or root is not None:
            fail('usage: check_filled_state.py [--build DIR] [--jobs N] [--only field,note,hook] [--explain NAME] '
                 '[ROOT]')
        else:
            root = a
    root, build, jobs = units.tree_of(root, tree, HERE)
    load_clang()
    allowed_fields = read_allowed(os.path.join(root, 'scripts', 'filled_state_allowed.txt'), r'\s*(\S+)\s+(\S.*)',
                                  'Name')
    allowed_hooks = read_allowed(os.path.join(root, 'scripts', 'service_defaults_allowed.txt'),
                                 r'\s*(\w+::\w+)\s+(\S.*)', 'Interface::Method')
    unit_filter = None
    if only == {'hook'}:
        # The hooks need only the units that install or read a slot.
        def unit_filter(e):
            with open(e['file'], encoding='utf-8', errors='replace') as f:
                return 'Service<' in f.read()
    results, _ = units.collect(compiler_view(root, build, unit_filter), jobs)
    return report(root, results, only, allowed_fields, allowed_hooks, explain)


def report(root, results, only, allowed_fields, allowed_hooks, explain):
    fields, classes, uses, whole, byname, defs, names, services, reads, installs, methods = analyse(results)
    if explain:
        for usr, (name, rel, line) in sorted(fields.items(), key=lambda kv: kv[1]):
            if not name.endswith('::' + explain) and name != explain:
                continue
            print('%s %s:%d' % (name, rel, line))
            for u, kind, urel, uline in sorted(uses, key=lambda x: (x[2], x[3])):
                if u == usr:
                    print('  %-2s %s:%d' % (kind, urel, uline))
            holders = {c for c, (fs, _) in classes.items() if any(f[0] == usr for f in fs)}
            grow = True
            while grow:
                grow = False
                for c, (fs, bases) in classes.items():
                    if c not in holders and (any(f[2] in holders for f in fs) or any(b in holders for b in bases)):
                        holders.add(c)
                        grow = True
            for c, wrel, wline in whole:
                if c in holders:
                    print('  whole record written at %s:%d' % (wrel, wline))
            if name.rsplit('::', 1)[-1] in byname:
                print('  a template writes a member of this name')
        return 0
    found = []
    if 'field' in only:
        found += field_entries(fields, classes, uses, whole, byname)
    if 'note' in only:
        found += note_entries(defs, names)
    if 'hook' in only:
        found += hook_entries(services, reads, installs, methods)
    status = 0
    listed = set()
    for kind, name, rel, line, where in sorted(found, key=lambda f: (f[0], f[2] or '', f[3], f[1])):
        listed.add((kind, name))
        if name in (allowed_hooks if kind == 'hook' else allowed_fields):
            continue
        text = '%s %s %s:%d' % (kind, name, rel, line)
        if where is not None:
            text += (' read at %s:%d' if kind == 'field' else ' listened for at %s:%d') % where
        print(text)
        status = 1
    names_listed = {n for _, n in listed}
    if 'field' in only and 'note' in only:
        for name, (_, ln) in sorted(allowed_fields.items(), key=lambda kv: kv[1][1]):
            if name not in names_listed:
                print('scripts/filled_state_allowed.txt:%d: %s is read and filled now, or gone; take it out'
                      % (ln, name))
                status = 1
    if 'hook' in only:
        for name, (_, ln) in sorted(allowed_hooks.items(), key=lambda kv: kv[1][1]):
            if name not in names_listed:
                print('scripts/service_defaults_allowed.txt:%d: %s is no longer a default that does nothing '
                      'where it is installed; take it out' % (ln, name))
                status = 1
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv))
