#!/usr/bin/env python3
"""Message class generator.

Reads the message schema (src/net/messages.schema) and writes, into an
output directory:

  include/net/messages/MsgNNNN.h   one light header per class
  messages_K.cpp                   the class code, in a few translation units
  messages_table.cpp               the registry table of every class
  messages_field_names.cpp         the member name of every field, for the tools
  vrtk_messages.proto              the same layouts as a proto2 file

Schema lines: `CLASS KIND FIELD...`, CLASS `MsgNNNN`, KIND `top` or `nested`,
FIELD `N:TYPE` or `N:TYPE:name`, TYPE a scalar type or a class name, a
leading `*` marking a repeated field. `#` starts a comment line.

Files whose content did not change are left untouched, so a build only
recompiles what a schema edit really changed. A schema that fails a check
is rejected with one error line per problem and exit status 1.
"""

import argparse
import os
import re
import sys

SCALARS = {
    # type: (code, C++ member type, default, slot setter, slot getter, proto type)
    "int32": (1, "int32_t", "0", "SetInt32", "GetInt32", "int32"),
    "int64": (2, "int64_t", "0", "SetInt64", "GetInt64", "int64"),
    "uint32": (3, "uint32_t", "0", "SetUInt32", "GetUInt32", "uint32"),
    "uint64": (4, "uint64_t", "0", "SetUInt64", "GetUInt64", "uint64"),
    "float": (5, "float", "0.0f", "SetFloat", "GetFloat", "float"),
    "double": (6, "double", "0.0", "SetDouble", "GetDouble", "double"),
    "string": (7, "std::string", None, None, None, "string"),
    "bytes": (9, "std::optional<std::vector<uint8_t>>", None, None, None, "bytes"),
    "bool": (10, "bool", "false", None, None, "bool"),
}
MESSAGE_CODE = 8

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq final override
""".split())
# Members every generated class has already.
RESERVED_MEMBERS = {
    "kName", "kClassNumber", "kMessageId", "kFieldCount", "Reset", "Write", "Read", "Release",
    "Type", "StoreSlots", "LoadSlots", "OnRelease", "Clear", "WriteSlots", "ReadSlots",
    "IsValidField", "FieldCount", "Slots", "Slot", "GetFlag", "SetFlag", "slots_",
    "ReadFresh", "FieldView", "HasSlots", "DropSlots", "SlotsAsDeclared", "WriteBySlots", "viewIndex",
    "EncodeBody", "EncodeIn",
}

CLASS_RE = re.compile(r"^Msg(\d{4})$")
NAME_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class SchemaError(Exception):
    pass


class Field:
    def __init__(self, number, type_name, repeated, name):
        self.number = number
        self.type = type_name  # scalar type or class name
        self.repeated = repeated
        self.name = name or "field%d" % number

    @property
    def is_message(self):
        return self.type not in SCALARS

    @property
    def code(self):
        base = MESSAGE_CODE if self.is_message else SCALARS[self.type][0]
        return base + (100 if self.repeated else 0)


class MessageClass:
    def __init__(self, name, kind, fields, line):
        self.name = name
        self.number = int(CLASS_RE.match(name).group(1))
        self.kind = kind
        self.fields = fields
        self.line = line

    @property
    def message_id(self):
        return self.number if self.kind == "top" else -1


def parse_schema(path):
    """Returns (classes in class-number order, errors)."""
    errors = []
    classes = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for lineno, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        where = "%s:%d" % (os.path.basename(path), lineno)
        parts = line.split()
        if len(parts) < 2:
            errors.append("%s: expected 'MsgNNNN top|nested FIELD...'" % where)
            continue
        name, kind = parts[0], parts[1]
        if not CLASS_RE.match(name):
            errors.append("%s: bad class name '%s' (expected MsgNNNN)" % (where, name))
            continue
        if kind not in ("top", "nested"):
            errors.append("%s: %s: kind must be 'top' or 'nested', not '%s'" % (where, name, kind))
            continue
        if name in classes:
            errors.append("%s: %s is listed twice (first at line %d)" % (where, name, classes[name].line))
            continue
        fields = []
        names = {}
        for expected, item in enumerate(parts[2:], 1):
            bits = item.split(":")
            if len(bits) not in (2, 3) or not bits[0].isdigit():
                errors.append("%s: %s: bad field '%s' (expected N:TYPE or N:TYPE:name)" % (where, name, item))
                break
            number = int(bits[0])
            if number != expected:
                errors.append("%s: %s: field %d where field %d was expected (fields run from 1 without gaps)"
                              % (where, name, number, expected))
                break
            type_name = bits[1]
            repeated = type_name.startswith("*")
            type_name = type_name.lstrip("*")
            if type_name not in SCALARS and not CLASS_RE.match(type_name):
                errors.append("%s: %s: field %d has unknown type '%s'" % (where, name, number, bits[1]))
                break
            member = bits[2] if len(bits) == 3 else None
            if member is not None:
                if not NAME_RE.match(member):
                    errors.append("%s: %s: field %d: '%s' is not a valid member name" % (where, name, number, member))
                    break
                if member in CPP_KEYWORDS or member in RESERVED_MEMBERS:
                    errors.append("%s: %s: field %d: '%s' is a reserved word" % (where, name, number, member))
                    break
            field = Field(number, type_name, repeated, member)
            if field.name in names:
                errors.append("%s: %s: fields %d and %d are both named '%s'"
                              % (where, name, names[field.name], number, field.name))
                break
            names[field.name] = number
            fields.append(field)
        else:
            classes[name] = MessageClass(name, kind, fields, lineno)
    ordered = sorted(classes.values(), key=lambda c: c.number)
    return ordered, errors


def check_schema(classes, expect_classes=None, expect_top=None):
    errors = []
    by_name = {c.name: c for c in classes}
    numbers = [c.number for c in classes]
    for i, n in enumerate(numbers):
        if n != i:
            errors.append("class numbers must run from Msg0000 without gaps: Msg%04d is missing" % i)
            break
    top = [c for c in classes if c.kind == "top"]
    nested = [c for c in classes if c.kind == "nested"]
    if expect_classes is not None and len(classes) != expect_classes:
        errors.append("%d classes where %d were expected" % (len(classes), expect_classes))
    if expect_top is not None and len(top) != expect_top:
        errors.append("%d top-level and %d nested classes where %d top-level were expected"
                      % (len(top), len(nested), expect_top))
    for c in classes:
        for f in c.fields:
            if not f.is_message:
                continue
            target = by_name.get(f.type)
            if target is None:
                errors.append("%s: field %d refers to %s, which is not in the schema" % (c.name, f.number, f.type))
            elif target.kind != "nested":
                errors.append("%s: field %d refers to %s, which is a top-level message, not a nested one"
                              % (c.name, f.number, f.type))
    if errors:
        return errors, []
    # A cycle through single sub-message fields would make the generic
    # walks recurse without end (a field's view makes its sub-message, so
    # a walk of the views never meets an unset one). A cycle that passes
    # through a repeated field is harmless.
    errors += ["construction of %s would never end: %s" % (cycle[0], " -> ".join(cycle))
               for cycle in find_cycles(classes, by_name, single_only=True)]
    notes = ["%s contains itself through %s (reading is bounded by the nesting limit)"
             % (cycle[0], " -> ".join(cycle))
             for cycle in find_cycles(classes, by_name, single_only=False)] if not errors else []
    return errors, notes


def find_cycles(classes, by_name, single_only):
    state = {}
    cycles = []

    def visit(c, path):
        state[c.name] = 1
        for f in c.fields:
            if not f.is_message or (single_only and f.repeated):
                continue
            t = by_name[f.type]
            if state.get(t.name) == 1:
                cycles.append(path[path.index(t.name):] + [t.name])
            elif t.name not in state:
                visit(t, path + [t.name])
        state[c.name] = 2

    for c in classes:
        if c.name not in state:
            visit(c, [c.name])
    return cycles


# ------------------------------------------------------------------ output

HEADER_NOTE = "// Generated from src/net/messages.schema by tools/msggen/msggen.py. Do not edit.\n"


def member_decl(f):
    if f.is_message:
        if f.repeated:
            return "MessageList<%s> %s;" % (f.type, f.name)
        return "SubMessage<%s> %s;" % (f.type, f.name)
    ctype = SCALARS[f.type][1]
    if f.repeated:
        if f.type == "bytes":
            return "std::vector<std::optional<std::vector<uint8_t>>> %s;" % f.name
        return "std::vector<%s> %s;" % (ctype, f.name)
    default = SCALARS[f.type][2]
    if default is None:
        return "%s %s;" % (ctype, f.name)
    return "%s %s = %s;" % (ctype, f.name, default)


def render_header(c):
    refs = sorted({f.type for f in c.fields if f.is_message})
    needs_bytes = any(f.type == "bytes" for f in c.fields)
    out = [HEADER_NOTE, "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n#include <memory>\n"]
    if needs_bytes:
        out.append("#include <optional>\n")
    out.append("#include <string>\n#include <vector>\n\n#include \"net/Message.h\"\n\nnamespace net {\n\n")
    for r in refs:
        out.append("class %s;\n" % r)
    out.append("namespace types {\nextern const MessageType %s;\n}\n\n" % c.name)
    n = len(c.fields)
    kind = "top-level message, sent and received under message id %d" % c.number if c.kind == "top" \
        else "nested message, used only as a field of other messages"
    out.append("// %s: %s; %d field%s.\n" % (c.name, kind, n, "" if n == 1 else "s"))
    out.append("class %s final : public MessageBase {\npublic:\n" % c.name)
    out.append("    static constexpr const char* kName = \"%s\";\n" % c.name)
    out.append("    static constexpr int32_t kClassNumber = %d;\n" % c.number)
    out.append("    static constexpr int32_t kMessageId = %d;\n" % c.message_id)
    out.append("    static constexpr uint32_t kFieldCount = %d;\n\n" % n)
    out.append("    %s();\n    ~%s() override;\n" % (c.name, c.name))
    out.append("    void Reset() override;\n")
    out.append("    void Write(WireWriter& writer) override;\n")
    out.append("    void Read(WireReader& reader) override;\n")
    out.append("    void ReadFresh(WireReader& reader) override;\n")
    out.append("    static int32_t Release(%s* message);\n" % c.name)
    out.append("    const MessageType& Type() const override { return types::%s; }\n" % c.name)
    out.append("    FieldSlot FieldView(size_t index) const override;\n    void LoadSlots() override;\n")
    out.append("    // The members' bytes at the writer's cursor, for the runtime.\n")
    out.append("    static void EncodeBody(fieldcodec::Out& out, const %s& m);\n" % c.name)
    if c.kind == "nested":
        # For the coders of the top-level classes, which live in other
        # files: the field written here, where this class's coders and
        # those of the classes it holds are in sight and inline.
        out.append("    static void EncodeIn(fieldcodec::Out& out, uint32_t field, const SubMessage<%s>& v);\n" % c.name)
        out.append("    static void EncodeIn(fieldcodec::Out& out, uint32_t field, const MessageList<%s>& list);\n"
                   % c.name)
    if c.fields:
        out.append("\n")
        for f in c.fields:
            out.append("    %s\n" % member_decl(f))
    out.append("};\n\n}  // namespace net\n")
    if refs:
        out.append("\n")
        for r in refs:
            out.append("#include \"net/messages/%s.h\"\n" % r)
    return "".join(out)


def render_reset(c):
    lines = ["    DropSlots();"]
    for f in c.fields:
        m = f.name
        if f.is_message:
            if f.repeated:
                lines.append("    detail::ReleaseAll(%s);" % m)
            else:
                lines.append("    %s.Unclear();\n    if (%s* made = %s.Made()) made->Reset();" % (m, f.type, m))
        elif f.repeated or f.type == "string":
            lines.append("    %s.clear();" % m)
        elif f.type == "bytes":
            lines.append("    %s.reset();" % m)
        else:
            lines.append("    %s = %s;" % (m, SCALARS[f.type][2]))
    return lines


def number_bits(f):
    """The slot bits of a single number member."""
    m = f.name
    if f.type == "bool":
        return "%s ? 1u : 0u" % m
    if f.type in ("int32", "uint32"):
        return "static_cast<uint32_t>(%s)" % m
    if f.type == "float":
        return "fieldcodec::Bits32(%s)" % m
    if f.type == "double":
        return "fieldcodec::Bits64(%s)" % m
    return "static_cast<uint64_t>(%s)" % m


def render_view(c):
    lines = []
    for i, f in enumerate(c.fields):
        lines.append("        case %d:" % i)
        if is_single_number(f):
            lines.append("            return FieldSlot::Number(%d, %s);" % (f.code, number_bits(f)))
        else:
            obj = "%s.Edit()" % f.name if f.is_message and not f.repeated else "&%s" % f.name
            typ = "&types::%s" % f.type if f.is_message else "nullptr"
            lines.append("            return FieldSlot::Object(%d, %s, %s);" % (f.code, typ, obj))
    return lines


def render_load(c):
    lines = []
    for i, f in enumerate(c.fields):
        if not is_single_number(f):
            continue  # read straight into the member
        s = "s[%d]" % i
        if f.type == "bool":
            lines.append("    %s = %s.GetInt32() != 0;" % (f.name, s))
        else:
            lines.append("    %s = %s.%s();" % (f.name, s, SCALARS[f.type][4]))
    return lines


def is_single_number(f):
    return not f.repeated and not f.is_message and f.type not in ("string", "bytes")


def sub_class(f):
    return f.type if f.is_message else "MessageBase"


# The most fields of a class of numbers alone whose coder is written
# inside its holder's.
SMALL_BODY = 8


def render_encode(c):
    out = ["// Writes the typed members, one field after the other.\n"]
    if c.fields and len(c.fields) <= SMALL_BODY and all(is_single_number(f) for f in c.fields):
        # A few numbers: written inside the coder of the message that holds
        # it (in this file), without a call for each element of a list.
        out.append("[[gnu::always_inline]] ")
    out.append("void %s::EncodeBody([[maybe_unused]] fieldcodec::Out& out, [[maybe_unused]] const %s& m) {\n"
               % (c.name, c.name))
    # A run of single number fields makes room for all of them at once.
    fields = c.fields
    i = 0
    while i < len(fields):
        j = i
        while j < len(fields) and is_single_number(fields[j]):
            j += 1
        if j > i:
            # On a local cursor, which the bytes written cannot alias.
            out.append("    out.Room(%d * fieldcodec::kFieldRoom);\n" % (j - i))
            out.append("    {\n        uint8_t* p = out.p;\n")
            for k in range(i, j):
                out.append("        p = fieldcodec::PutNumberAt(p, %d, m.%s);\n" % (fields[k].number, fields[k].name))
            out.append("        out.p = p;\n    }\n")
            i = j
        else:
            f = fields[i]
            if f.is_message and c.kind == "top":
                out.append("    %s::EncodeIn(out, %d, m.%s);\n" % (f.type, f.number, f.name))
            else:
                out.append("    fieldcodec::PutValue(out, %d, m.%s);\n" % (f.number, f.name))
            i += 1
    out.append("}\n\n")
    if c.kind == "nested":
        for arg in ("const SubMessage<%s>& v" % c.name, "const MessageList<%s>& v" % c.name):
            out.append("void %s::EncodeIn(fieldcodec::Out& out, uint32_t field, %s) {\n"
                       "    fieldcodec::PutValue(out, field, v);\n}\n\n" % (c.name, arg))
    return "".join(out)


def render_read(f):
    """One field's value into its member, its wire type checked."""
    if is_single_number(f):
        return "fieldcodec::Take(m.%s, buf, pos, limit);" % f.name
    if f.is_message and not f.repeated:
        return "fieldcodec::ReadSub(m.%s, r, buf, pos, limit);" % f.name
    obj = "&m.%s" % f.name
    typ = "&types::%s" % f.type if f.is_message else "nullptr"
    tag = (f.number << 3) | wire_type(f)
    if f.is_message and f.repeated and tag < (1 << 14):
        # A list of sub-messages is given its own tag, so that it can see
        # how many elements follow this one.
        return "fieldcodec::ReadObject<%d, %s, %d>(%s, %s, r, buf, pos, limit);" % (
            f.code, sub_class(f), tag, obj, typ)
    return "fieldcodec::ReadObject<%d, %s>(%s, %s, r, buf, pos, limit);" % (f.code, sub_class(f), obj, typ)


def render_decode(c):
    out = ["// Reads into the typed members: one case per field and wire type; any\n",
           "// other tag is skipped by its wire type. Fields mostly come in number\n",
           "// order, so after each value the next field's tag (and for a list its\n",
           "// own) is tried first, without going through the switch.\n",
           "void Decode_%s([[maybe_unused]] %s& m, WireReader& r) {\n" % (c.name, c.name),
           "    const uint8_t* buf = r.Buffer();\n    size_t pos = r.Position();\n    const size_t limit = r.Limit();\n",
           "    while (pos < limit) {\n        uint64_t tag = codec::GetVarint(buf, pos, limit);\n"]
    tags = [(f.number << 3) | wire_type(f) for f in c.fields]
    peekable = [t < (1 << 14) for t in tags]
    targets = set()
    for i, f in enumerate(c.fields):
        if f.repeated and peekable[i]:
            targets.add(i)
        if i + 1 < len(c.fields) and peekable[i + 1]:
            targets.add(i + 1)
    if c.fields:
        out.append("        switch (tag) {\n")
        for i, f in enumerate(c.fields):
            out.append("            case %d:\n" % tags[i])
            if i in targets:
                out.append("            field%d:\n" % f.number)
            out.append("                %s\n" % render_read(f))
            if f.repeated and peekable[i]:
                out.append("                if (fieldcodec::NextTagIs<%d>(buf, pos, limit)) goto field%d;\n"
                           % (tags[i], f.number))
            if i + 1 < len(c.fields) and peekable[i + 1]:
                out.append("                if (fieldcodec::NextTagIs<%d>(buf, pos, limit)) goto field%d;\n"
                           % (tags[i + 1], c.fields[i + 1].number))
            out.append("                break;\n")
        out.append("            default: codec::Skip(buf, pos, limit, static_cast<uint32_t>(tag & 7)); break;\n"
                   "        }\n")
    else:
        out.append("        codec::Skip(buf, pos, limit, static_cast<uint32_t>(tag & 7));\n")
    out.append("    }\n    r.SetPosition(pos);\n}\n\n")
    return "".join(out)


def wire_type(f):
    if f.is_message or f.type in ("string", "bytes"):
        return 2
    if f.type == "float":
        return 5
    if f.type == "double":
        return 1
    return 0


def render_class_code(c):
    n = len(c.fields)
    name = c.name
    out = []
    out.append("// ---- %s\n\n" % name)
    out.append("namespace {\n\n")
    out.append(render_decode(c))
    out.append("}  // namespace\n\n")
    out.append("namespace types {\n")
    ops = "detail::TypeOps<::net::%s>" % name
    if c.kind == "nested":
        # Only nested classes are list elements.
        lists = "&%s::Append, &%s::Count, &%s::At" % (ops, ops, ops)
    else:
        lists = "nullptr, nullptr, nullptr"
    out.append("const MessageType %s{\"%s\", %d, %d, %d, &%s::Create,\n    %s};\n"
               % (name, name, c.number, c.message_id, n, ops, lists))
    out.append("}  // namespace types\n\n")
    # The members start at their defaults; the single sub-messages are
    # made when they are first read into or written to.
    out.append("%s::%s() : MessageBase(%d) {}\n\n" % (name, name, n))
    out.append("%s::~%s() = default;\n\n" % (name, name))
    out.append("[[gnu::noinline]] void %s::Reset() {\n%s\n}\n\n" % (name, "\n".join(render_reset(c))))
    # While slots are made they are kept up to date as the generic coders
    # would keep them; slots whose codes have been changed since Reset go
    # through the generic coders.
    out.append("void %s::Write(WireWriter& writer) {\n"
               "    if (HasSlots() && WriteBySlots(writer)) [[unlikely]] return;\n"
               "    fieldcodec::Out out(writer);\n    EncodeBody(out, *this);\n    out.Finish();\n}\n\n"
               % name)
    out.append(render_encode(c))
    out.append("void %s::Read(WireReader& reader) {\n    %s::Reset();\n    Decode_%s(*this, reader);\n}\n\n"
               % (name, name, name))
    out.append("void %s::ReadFresh(WireReader& reader) {\n"
               "    if (HasSlots()) [[unlikely]] {\n        MessageBase::ReadFresh(reader);\n        return;\n    }\n"
               "    Decode_%s(*this, reader);\n}\n\n" % (name, name))
    out.append("int32_t %s::Release(%s* message) {\n"
               "    return MessageRegistry::Instance().Release(kName, message);\n}\n\n" % (name, name))
    body = render_view(c)
    out.append("FieldSlot %s::FieldView([[maybe_unused]] size_t viewIndex) const {\n" % name)
    if body:
        out.append("    switch (viewIndex) {\n" + "\n".join(body) + "\n        default:\n            return {};\n    }\n")
    else:
        out.append("    return {};\n")
    out.append("}\n\n")
    body = render_load(c)
    out.append("void %s::LoadSlots() {\n" % name)
    if body:
        out.append("    if (!HasSlots()) return;\n    const FieldSlot* s = Slots();\n" + "\n".join(body) + "\n")
    out.append("}\n\n")
    return "".join(out)


def describe_ranges(group):
    ranges = []
    for c in group:
        if ranges and ranges[-1][1].number + 1 == c.number:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    return ["%s-%s" % (a.name, b.name) if a is not b else a.name for a, b in ranges]


def render_group(group):
    out = [HEADER_NOTE, "// Classes %s.\n\n" % ", ".join(describe_ranges(group))]
    for c in group:
        out.append("#include \"net/messages/%s.h\"\n" % c.name)
    out.append("\n#include \"net/FieldCodec.h\"\n#include \"net/Registry.h\"\n#include \"net/Wire.h\"\n\n"
               "namespace net {\n\n")
    for c in group:
        out.append(render_class_code(c))
    out.append("}  // namespace net\n")
    return "".join(out)


def render_table(classes):
    out = [HEADER_NOTE, "// Every message class, by class number, for the registry.\n\n"
           "#include <cstddef>\n\n#include \"net/Message.h\"\n\nnamespace net {\nnamespace types {\n"]
    for c in classes:
        out.append("extern const MessageType %s;\n" % c.name)
    out.append("}  // namespace types\n\nnamespace detail {\n\n")
    out.append(render_detail_table("const MessageType* const kMessageTable[]", "kMessageTableSize",
                                   ["&types::%s" % c.name for c in classes]))
    return "".join(out)


def render_detail_table(declaration, size_name, entries):
    """An extern table and its size, closing the net::detail namespace."""
    return ("extern %s = {\n%s};\nextern const size_t %s = %d;\n\n}  // namespace detail\n}  // namespace net\n"
            % (declaration, "".join("    %s,\n" % e for e in entries), size_name, len(entries)))


def render_field_names(classes):
    # One list per class: its registered name, then its members' names in
    # field order, then a null.
    out = [HEADER_NOTE, "// The member name of every field, by class number, for the tools, which read\n"
           "// and write fields by these names. The client does not link it.\n\n"
           "#include <cstddef>\n\nnamespace net {\nnamespace detail {\n\nnamespace {\n"]
    for c in classes:
        out.append("const char* const kFields%04d[] = {%s};\n"
                   % (c.number, ", ".join(['"%s"' % c.name] + ['"%s"' % f.name for f in c.fields] + ["nullptr"])))
    out.append("}  // namespace\n\n")
    out.append(render_detail_table("const char* const* const kFieldNameTable[]", "kFieldNameTableSize",
                                   ["kFields%04d" % c.number for c in classes]))
    return "".join(out)


def proto_type(f):
    return f.type if f.is_message else SCALARS[f.type][5]


def render_proto(classes, package):
    # Repeated scalars are not packed: every element is its own tagged field,
    # as the runtime writes them.
    out = ["// Generated from src/net/messages.schema by tools/msggen/msggen.py. Do not edit.\n",
           "// The message layouts for the reference protocol-buffer library.\n\n",
           "syntax = \"proto2\";\n\npackage %s;\n" % package]
    for c in classes:
        out.append("\nmessage %s {\n" % c.name)
        for f in c.fields:
            label = "repeated" if f.repeated else "optional"
            out.append("  %s %s %s = %d;\n" % (label, proto_type(f), f.name, f.number))
        out.append("}\n")
    return "".join(out)


def closure(classes, roots):
    by_name = {c.name: c for c in classes}
    seen = set()
    todo = list(roots)
    while todo:
        n = todo.pop()
        if n in seen:
            continue
        if n not in by_name:
            raise SchemaError("unknown class '%s'" % n)
        seen.add(n)
        todo += [f.type for f in by_name[n].fields if f.is_message]
    return [c for c in classes if c.name in seen]


def slice_of(items, g, groups):
    size = (len(items) + groups - 1) // groups
    return items[g * size:(g + 1) * size]


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)
    return True


def main(argv):
    ap = argparse.ArgumentParser(description="Generates the message classes from the message schema.")
    ap.add_argument("schema")
    ap.add_argument("--out", help="output directory for the C++ classes, table and .proto")
    ap.add_argument("--groups", type=int, default=10, help="number of class translation units")
    ap.add_argument("--package", default="vrtk.ref", help="package of the .proto")
    ap.add_argument("--expect-classes", type=int)
    ap.add_argument("--expect-top", type=int)
    ap.add_argument("--proto-subset", help="comma-separated classes: write only the .proto of these "
                                           "and the classes they contain")
    ap.add_argument("--proto-out", help="path of the .proto (with --proto-subset)")
    ap.add_argument("--check", action="store_true", help="only check the schema")
    args = ap.parse_args(argv)

    try:
        classes, errors = parse_schema(args.schema)
    except OSError as e:
        print("msggen: cannot read %s: %s" % (args.schema, e.strerror), file=sys.stderr)
        return 1
    if not errors:
        more, notes = check_schema(classes, args.expect_classes, args.expect_top)
        errors += more
        for n in notes:
            print("msggen: note: %s" % n, file=sys.stderr)
    if errors:
        for e in errors:
            print("msggen: error: %s" % e, file=sys.stderr)
        print("msggen: %s rejected (%d error%s)" % (args.schema, len(errors), "" if len(errors) == 1 else "s"),
              file=sys.stderr)
        return 1
    if args.check:
        nfields = sum(len(c.fields) for c in classes)
        top = sum(1 for c in classes if c.kind == "top")
        print("%d classes (%d top-level, %d nested), %d fields" % (len(classes), top, len(classes) - top, nfields))
        return 0

    if args.proto_subset:
        if not args.proto_out:
            print("msggen: --proto-subset needs --proto-out", file=sys.stderr)
            return 2
        try:
            subset = closure(classes, [n for n in args.proto_subset.split(",") if n])
        except SchemaError as e:
            print("msggen: error: %s" % e, file=sys.stderr)
            return 1
        write_if_changed(args.proto_out, render_proto(subset, args.package))
        return 0

    if not args.out:
        print("msggen: --out is required", file=sys.stderr)
        return 2
    out = args.out
    for c in classes:
        write_if_changed(os.path.join(out, "include", "net", "messages", c.name + ".h"), render_header(c))
    groups = max(1, args.groups)
    # The nested classes share the last group, so that a class's coders can
    # be inlined into those of the classes that contain it; the top-level
    # classes are shared out among the others.
    top = [c for c in classes if c.kind == "top"]
    nested = [c for c in classes if c.kind == "nested"]
    for g in range(groups):
        if groups == 1:
            part = classes
        elif g == groups - 1:
            part = nested
        else:
            part = slice_of(top, g, groups - 1)
        path = os.path.join(out, "messages_%d.cpp" % g)
        if part:
            write_if_changed(path, render_group(part))
        else:
            write_if_changed(path, HEADER_NOTE + "// (no classes in this group)\n")
    write_if_changed(os.path.join(out, "messages_table.cpp"), render_table(classes))
    write_if_changed(os.path.join(out, "messages_field_names.cpp"), render_field_names(classes))
    write_if_changed(os.path.join(out, "vrtk_messages.proto"), render_proto(classes, args.package))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
