#!/usr/bin/env python3
"""Lists the client's reads of message fields that the client never reads.

    scripts/check_unread_fields.py [--build DIR] [--jobs N] [ROOT]

ROOT is the project folder (default: this one). DIR is a configured build
tree whose compile_commands.json names the translation units (default:
ROOT/build-check, as for scripts/check_filled_state.py, whose parsing and
cache it shares: scripts/clang_units.py). N is the number of parsing
processes (default: 8).

scripts/unread_fields.txt is the table of the fields that the server sends
and the client never reads: one line "MsgNNNN N [name]" per field, with the
member name that src/net/messages.schema gives the field, where it gives
one. The check reads src/ as the compiler does and finds every use of a
member of a message class (net::MsgNNNN, generated from the schema) in the
client's code: src/, less the test scenes and scene fixtures
(scripts/clang_units.scene_files); tests/ and tools/ are not parsed. A use
is a write when the member is the left side of an assignment or compound
assignment, ++ or --, the object of a non-const member function other than
the element accessors (push_back, clear, emplace_back, reserve, ...), given
to a function by non-const reference, its address taken as a non-const
pointer, or reached through element accessors and sub-message arrows on the
way to such a write (request.record->itemId = 3 writes record): that is the
client building a message. Every other use is a read: a comparison, a copy,
a const member function (size, empty), a loop over it, std::move out of it.
A member the compiler cannot name (a template's dependent member) is not
seen.

Each read of a field of the table is printed as "FILE:LINE: reads MsgNNNN
field N (name), which the client never reads", except the fields listed in
scripts/unread_fields_allowed.txt ("MsgNNNN N   reason"): an owning
module's window that reads what the message's own description leaves
unread. An allowed field that the client no longer reads fails, and so
does a table or allow-list line that names a class or field the schema
does not have, or a name other than the schema's. Status 1 when anything
is listed, 2 for bad arguments or an unreadable table.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import clang_units as units  # noqa: E402  (the compiler's view of src/, its cache)

units.program = 'check_unread_fields'
ci = None

MESSAGE_CLASS = re.compile(r'^Msg\d{4}$')
# Member functions that give an element (or the sub-message) without
# changing the container: what is done with their result decides.
ACCESSORS = {'operator[]', 'at', 'front', 'back', 'operator->', 'operator*', 'get', 'Made', 'Edit', 'data',
             'begin', 'end', 'value'}
# Calls that hand their argument on unchanged.
PASS_THROUGH = {'move', 'forward', 'as_const'}
ASSIGNMENTS = {'operator=', 'operator+=', 'operator-=', 'operator*=', 'operator/=', 'operator%=', 'operator&=',
               'operator|=', 'operator^=', 'operator<<=', 'operator>>=', 'operator++', 'operator--'}


def load_clang():
    global ci
    ci = units.load_clang()


# ---------------------------------------------------------------- the parsing side


class Worker(units.UnitWorker):
    def __init__(self, root, scenes):
        load_clang()
        super().__init__(root, scenes)
        self.message_cache = {}

    def new_facts(self):
        return {'uses': []}

    def message_of(self, field):
        """The message class (MsgNNNN of namespace net) that declares FIELD, or None."""
        if field is None or field.kind != self.K.FIELD_DECL:
            return None
        owner = field.semantic_parent
        if owner is None:
            return None
        usr = owner.get_usr()
        hit = self.message_cache.get(usr)
        if hit is None:
            ns = owner.semantic_parent
            hit = owner.spelling if MESSAGE_CLASS.match(owner.spelling or '') and ns is not None and \
                ns.kind == self.K.NAMESPACE and ns.spelling == 'net' and \
                (ns.semantic_parent is None or ns.semantic_parent.kind == self.K.TRANSLATION_UNIT) else ''
            self.message_cache[usr] = hit
        return hit or None

    def nonconst_target(self, t):
        t = t.get_canonical()
        if t.kind == self.T.LVALUEREFERENCE or t.kind == self.T.POINTER:
            return not t.get_pointee().is_const_qualified()
        return False

    def unary_op(self, node):
        toks = [t.spelling for t in node.get_tokens()]
        if not toks:
            return ''
        if toks[0] in ('++', '--', '&', '*', '!', '-', '+', '~'):
            return toks[0]
        if toks[-1] in ('++', '--'):
            return toks[-1]
        return ''

    def op_after(self, parent, lhs):
        end = lhs.extent.end.offset
        for tok in parent.get_tokens():
            if tok.extent.start.offset >= end:
                return tok.spelling
        return ''

    def same(self, a, b):
        return a == b or (a.extent.start.offset, a.extent.end.offset) == (b.extent.start.offset, b.extent.end.offset)

    def written(self, stack, i):
        """Whether the use at stack[i] is the client writing the member."""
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
                    return False
                if r.kind == K.FIELD_DECL:
                    i -= 1  # the base of an inner member: the outer use decides
                    continue
                if r.kind in (K.CXX_METHOD, K.FUNCTION_TEMPLATE):
                    if r.spelling in ACCESSORS:
                        i -= 2 if i >= 2 and stack[i - 2].kind == K.CALL_EXPR else 1
                        continue
                    return r.kind == K.CXX_METHOD and not r.is_const_method() and r.spelling != 'release'
                return False
            if k == K.CALL_EXPR:
                callee = p.referenced
                if callee is None:
                    return False
                args = list(p.get_arguments())
                j = next((n for n, a in enumerate(args) if self.same(a, node)), None)
                if j is None:
                    return False
                name = callee.spelling
                if callee.kind == K.CXX_METHOD and name.startswith('operator') and j == 0 and \
                        len(args) == len(list(callee.type.argument_types())) + 1:
                    # An operator of the member's own type: the member is its object.
                    if name in ASSIGNMENTS:
                        return True
                    if name in ACCESSORS:
                        i -= 1
                        continue
                    return False
                if name in PASS_THROUGH:
                    i -= 1
                    continue
                if callee.type.kind != self.T.FUNCTIONPROTO:
                    return False
                params = list(callee.type.argument_types())
                if callee.kind == K.CXX_METHOD and name.startswith('operator') and len(args) == len(params) + 1:
                    j -= 1
                return 0 <= j < len(params) and self.nonconst_target(params[j]) and \
                    params[j].get_canonical().kind == self.T.LVALUEREFERENCE
            if k == K.BINARY_OPERATOR:
                return self.same(next(p.get_children(), node), node) and self.op_after(p, node) == '='
            if k == K.COMPOUND_ASSIGNMENT_OPERATOR:
                return self.same(next(p.get_children(), node), node)
            if k == K.UNARY_OPERATOR:
                op = self.unary_op(p)
                if op in ('++', '--'):
                    return True
                if op == '&':
                    return self.nonconst_target(p.type)
                if op == '*':
                    i -= 1
                    continue
                return False
            if k == K.ARRAY_SUBSCRIPT_EXPR:
                if self.same(next(p.get_children(), node), node):
                    i -= 1
                    continue
                return False
            return False
        return False

    def visit(self, cursor, stack, client):
        K = self.K
        if client and cursor.kind == K.MEMBER_REF_EXPR:
            cls = self.message_of(cursor.referenced)
            if cls is not None:
                kind = 'W' if self.written(stack, len(stack) - 1) else 'R'
                self.facts['uses'].append((cls, cursor.referenced.spelling, kind, self.rel(cursor),
                                           cursor.location.line))
        if not client:
            return
        for ch in cursor.get_children():
            stack.append(ch)
            self.visit(ch, stack, client)
            stack.pop()


MERGING_SIDE = '# ' + '-' * 64 + ' the merging side'
# ---------------------------------------------------------------- the merging side


def fail(message):
    units.fail(message)


def read_schema(root):
    """{class: {field number: member name}} of src/net/messages.schema."""
    path = os.path.join(root, 'src', 'net', 'messages.schema')
    classes = {}
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except OSError:
        fail('%s is missing' % path)
    for raw in lines:
        words = raw.split('#', 1)[0].split()
        if len(words) < 2 or not MESSAGE_CLASS.match(words[0]):
            continue
        fields = {}
        for item in words[2:]:
            bits = item.split(':')
            if bits[0].isdigit():
                fields[int(bits[0])] = bits[2] if len(bits) == 3 else 'field' + bits[0]
        classes[words[0]] = fields
    return classes


def read_fields(path, schema, with_reason):
    """The table's (or the allow-list's) lines as {(class, number): (reason, line number)};
    a line that does not fit the schema fails."""
    rel = os.path.relpath(path, os.path.dirname(os.path.dirname(path)))
    out = {}
    if not os.path.exists(path):
        if with_reason:
            return out
        fail('%s is missing' % path)
    pattern = re.compile(r'\s*(Msg\d{4})\s+(\d+)\s+(\S.*)' if with_reason else r'\s*(Msg\d{4})\s+(\d+)(?:\s+(\w+))?\s*')
    with open(path, encoding='utf-8') as f:
        for ln, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].rstrip()
            if not line.strip():
                continue
            m = pattern.fullmatch(line)
            if not m:
                fail('%s:%d: expected "%s", got "%s"' % (rel, ln, 'MsgNNNN N   reason' if with_reason
                                                          else 'MsgNNNN N [name]', raw.rstrip()))
            cls, number = m.group(1), int(m.group(2))
            if cls not in schema or number not in schema[cls]:
                fail('%s:%d: %s has no field %d in src/net/messages.schema' % (rel, ln, cls, number))
            if not with_reason and m.group(3) and m.group(3) != schema[cls][number]:
                fail('%s:%d: %s field %d is named %s in src/net/messages.schema, not %s'
                     % (rel, ln, cls, number, schema[cls][number], m.group(3)))
            if (cls, number) in out:
                fail('%s:%d: %s field %d is listed twice' % (rel, ln, cls, number))
            out[(cls, number)] = (m.group(3) if with_reason else None, ln)
    return out


def unit_filter_for(root):
    """Keeps the units that include a message class, themselves or through
    the headers of src/."""
    src = os.path.join(root, 'src')
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    memo = {}

    def reaches(path, seen):
        if path in memo:
            return memo[path]
        if path in seen:
            return False
        seen.add(path)
        try:
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
        except OSError:
            memo[path] = False
            return False
        found = False
        for name in include.findall(text):
            if name.startswith('net/messages/'):
                found = True
                break
            header = os.path.join(src, name)
            if os.path.exists(header) and reaches(header, seen):
                found = True
                break
        memo[path] = found
        return found

    return lambda entry: reaches(os.path.normpath(os.path.join(entry['directory'], entry['file'])), set())


def compiler_view(root, build, unit_filter=None):
    """The units of BUILD this check reads, and where their facts are kept
    (clang_units.View); scripts/compiler_view.py parses them once with the
    other checks' own."""
    return units.check_view(__file__, Worker, 'unread-fields', MERGING_SIDE, root, build, unit_filter)


def main(argv):
    root, build, jobs = units.tree_args(argv, 'usage: check_unread_fields.py [--build DIR] [--jobs N] [ROOT]', HERE)
    schema = read_schema(root)
    table = read_fields(os.path.join(root, 'scripts', 'unread_fields.txt'), schema, False)
    allowed = read_fields(os.path.join(root, 'scripts', 'unread_fields_allowed.txt'), schema, True)
    for key, (_, ln) in sorted(allowed.items(), key=lambda kv: kv[1][1]):
        if key not in table:
            fail('scripts/unread_fields_allowed.txt:%d: %s field %d is not in scripts/unread_fields.txt'
                 % (ln, key[0], key[1]))
    load_clang()
    results, _ = units.collect(compiler_view(root, build, unit_filter_for(root)), jobs)
    return report(results, schema, table, allowed)


def report(results, schema, table, allowed):
    numbers = {cls: {name: n for n, name in fields.items()} for cls, fields in schema.items()}
    reads = set()
    for r in results:
        for cls, member, kind, rel, line in r['uses']:
            if kind != 'R':
                continue
            n = numbers.get(cls, {}).get(member)
            if n is not None and (cls, n) in table:
                reads.add((rel, line, cls, n, member))
    status = 0
    seen = set()
    for rel, line, cls, n, member in sorted(reads):
        seen.add((cls, n))
        if (cls, n) in allowed:
            continue
        print('%s:%d: reads %s field %d (%s), which the client never reads (scripts/unread_fields.txt:%d)'
              % (rel, line, cls, n, member, table[(cls, n)][1]))
        status = 1
    for (cls, n), (_, ln) in sorted(allowed.items(), key=lambda kv: kv[1][1]):
        if (cls, n) not in seen:
            print('scripts/unread_fields_allowed.txt:%d: the client no longer reads %s field %d; take it out'
                  % (ln, cls, n))
            status = 1
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv))
