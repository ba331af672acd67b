#!/usr/bin/env python3
"""Lists the service interface methods whose default body does nothing and
that no provider overrides.

    scripts/check_service_defaults.py [ROOT]    ROOT: the project folder (default: this one)

A service interface is a class of src/ with a kServiceName whose slot the
code reads (engine::Service<I>::Get, Find or Installed, directly or through
a function template of the interface that does, like Hook<I>()). A method of it does
nothing by default when its body in the interface is empty or only returns
a constant ({}, false, 0, nullptr, std::nullopt, "", a value built from
constants) or one of its parameters unchanged. Such a method is a defect
unless a class of src/ that derives from the interface, directly or through
another class, declares it too: the installed provider is then what the
caller reaches. scripts/service_defaults_allowed.txt lists the methods that
are meant to do nothing, each with its reason, and, marked as such, those
whose providers are still being written.

Prints one line per method (the interface, the method, the header and line)
and fails with status 1; status 2 for a bad root or a bad allow-list line.
An allow-list entry that no longer matches such a method fails too, so the
list does not outlive what it excuses. scripts/check_filled_state.py holds
the same methods to the providers that are installed, on the compiler's
view of the code; the entries only it needs are in the sections headed
"# ---- Installed".
"""
import os
import re
import sys

SLOT_READ = re.compile(r'Service<\s*([A-Za-z_][\w:]*)\s*>\s*::\s*(?:Get|Find|Installed)\b')
# A function template that reads the slot of its parameter (Hook<I>(),
# Use<I>()): its calls read the slot of their argument.
SLOT_HELPER = re.compile(r'template\s*<\s*(?:class|typename)\s+(\w+)\s*>\s*[\w:<>*&\s]*?\b(\w+)\s*\([^;{]*\)\s*\{')
CLASS_HEAD = re.compile(r'\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::\s*([^{;()]*))?\{')
METHOD_NAME = re.compile(r'(~?\w+)\s*\($')
# A value made only of constants: literals, and types or namespaces that
# build one ("engine::Color(1, 1, 1, 1)", "std::string()").
CONSTANT_WORDS = {'true', 'false', 'nullptr', 'std', 'nullopt', 'string', 'f'}


def fail(message):
    print('check_service_defaults: ' + message, file=sys.stderr)
    sys.exit(2)


def strip_comments_and_strings(text, keep_strings=False):
    """Comments become spaces and string or character literals empty quotes
    (kept as they are with KEEP_STRINGS), keeping every line where it was."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(')' + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append(text[i:end] if keep_strings else '""' + re.sub(r'[^\n]', '', text[i:end]))
            i = end
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1] if keep_strings else c + c + re.sub(r'[^\n]', '', text[i:j + 1]))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def matching_brace(text, start):
    depth = 0
    for k in range(start, len(text)):
        if text[k] == '{':
            depth += 1
        elif text[k] == '}':
            depth -= 1
            if depth == 0:
                return k
    return len(text) - 1


def base_names(clause):
    names = []
    depth = 0
    part = ''
    for ch in clause or '':
        if ch == '<':
            depth += 1
        elif ch == '>':
            depth -= 1
        elif ch == ',' and depth == 0:
            names.append(part)
            part = ''
            continue
        if depth == 0 and ch not in '<>':
            part += ch
    names.append(part)
    result = []
    for p in names:
        p = re.sub(r'\b(public|protected|private|virtual)\b', '', p).strip()
        if p:
            result.append(p.split('::')[-1])
    return result


def members(body, body_offset, text):
    """The member declarations at the class body's own level: (name, params,
    inline body or None, line)."""
    found = []
    i, n = 0, len(body)
    start = 0
    while i < n:
        c = body[i]
        if c == '{':
            end = matching_brace(body, i)
            head = body[start:i]
            m = re.search(r'(~?\w+)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)[^()]*$', head)
            if m and not re.search(r'\b(class|struct|enum|union|namespace)\b', head):
                line = text.count('\n', 0, body_offset + start + len(head) - len(head.lstrip())) + 1
                found.append((m.group(1), m.group(2), body[i + 1:end], head, line))
            i = end + 1
            if i < n and body[i] == ';':
                i += 1
            start = i
            continue
        if c == ';' or c == ':' and re.search(r'\b(public|protected|private)\s*$', body[start:i]):
            head = body[start:i]
            m = re.search(r'(~?\w+)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)[^()]*$', head)
            if m:
                line = text.count('\n', 0, body_offset + start + len(head) - len(head.lstrip())) + 1
                found.append((m.group(1), m.group(2), None, head, line))
            start = i + 1
        i += 1
    return found


def parameter_names(params):
    names = set()
    depth = 0
    part = ''
    for ch in params + ',':
        if ch in '<({':
            depth += 1
        elif ch in '>)}':
            depth -= 1
        if ch == ',' and depth == 0:
            p = part.split('=')[0].strip()
            m = re.search(r'(\w+)\s*(\[[^\]]*\])?$', p)
            if m and len(p.split()) > 1:
                names.add(m.group(1))
            part = ''
        else:
            part += ch
    return names


def does_nothing(body, params):
    body = body.strip()
    if body == '':
        return True
    m = re.fullmatch(r'return\s*(.*?)\s*;', body, re.S)
    if not m:
        return False
    value = m.group(1).strip()
    if value in parameter_names(params):
        return True
    # Operators make a rule of the default, not a constant (a leading minus
    # is a sign).
    if re.search(r'[+*/%<>=!&|?]|[\w)\]]\s*-|\bthis\b', value):
        return False
    for word in re.finditer(r'[A-Za-z_]\w*', value):
        w = word.group(0)
        after = value[word.end():].lstrip()
        if w in CONSTANT_WORDS or after.startswith(('(', '{', '::', '<')):
            continue
        if re.fullmatch(r'\d', value[word.start() - 1:word.start()] or ' '):  # a number's suffix (1.0f)
            continue
        return False
    return True


def read_allowed(path):
    """The entries, and those of the sections about installed providers
    (headed "# ---- Installed ..."), which scripts/check_filled_state.py
    checks: there a class that overrides the method exists but is not the
    one installed, so this check sees nothing to excuse."""
    allowed = {}
    installed_only = set()
    if not os.path.exists(path):
        return allowed, installed_only
    section = ''
    with open(path, encoding='utf-8') as f:
        for ln, raw in enumerate(f, 1):
            if raw.startswith('# ----'):
                section = raw
            line = raw.split('#', 1)[0].rstrip()
            if not line.strip():
                continue
            m = re.fullmatch(r'\s*(\w+)::(\w+)\s+(\S.*)', line)
            if not m:
                fail('%s:%d: expected "Interface::Method reason", got "%s"' % (path, ln, raw.rstrip()))
            allowed[(m.group(1), m.group(2))] = (m.group(3).strip(), ln)
            if section.startswith('# ---- Installed'):
                installed_only.add((m.group(1), m.group(2)))
    return allowed, installed_only


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    if len(sys.argv) > 2 or not os.path.isdir(os.path.join(root, 'src')):
        fail('usage: check_service_defaults.py [ROOT] (ROOT holds src/)')
    sources = []
    for folder, _, files in os.walk(os.path.join(root, 'src')):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    sources.append((os.path.relpath(path, root), strip_comments_and_strings(f.read())))

    read = set()
    helpers = set()
    for _, text in sources:
        for m in SLOT_HELPER.finditer(text):
            body = text[m.end() - 1:matching_brace(text, m.end() - 1) + 1]
            if re.search(r'Service<\s*' + m.group(1) + r'\s*>\s*::\s*(?:Get|Find|Installed)\b', body):
                helpers.add(m.group(2))
    helper_call = re.compile(r'\b(?:' + '|'.join(sorted(helpers)) + r')\s*<\s*([A-Za-z_][\w:]*)\s*>\s*\(') \
        if helpers else None
    classes = {}  # name -> list of (file, bases, members)
    for path, text in sources:
        for m in SLOT_READ.finditer(text):
            read.add(m.group(1).split('::')[-1])
        if helper_call:
            for m in helper_call.finditer(text):
                read.add(m.group(1).split('::')[-1])
        for m in CLASS_HEAD.finditer(text):
            open_brace = m.end() - 1
            close = matching_brace(text, open_brace)
            body = text[open_brace + 1:close]
            classes.setdefault(m.group(1), []).append(
                (path, base_names(m.group(2)), members(body, open_brace + 1, text), body))

    derived = {}
    for name, defs in classes.items():
        for _, bases, _, _ in defs:
            for b in bases:
                derived.setdefault(b, set()).add(name)

    def providers(interface):
        seen, todo = set(), [interface]
        while todo:
            for d in derived.get(todo.pop(), ()):
                if d not in seen:
                    seen.add(d)
                    todo.append(d)
        return seen

    found = []
    for name in sorted(read):
        for path, _, mems, body in classes.get(name, []):
            if 'kServiceName' not in body:
                continue
            overridden = set()
            for p in providers(name):
                for _, _, pm, _ in classes.get(p, []):
                    overridden.update(mname for mname, _, _, _, _ in pm)
            for mname, params, mbody, head, line in mems:
                if mbody is None or not re.search(r'\bvirtual\b', head) or mname.startswith('~'):
                    continue
                if does_nothing(mbody, params) and mname not in overridden:
                    found.append((name, mname, path, line))

    allowed, installed_only = read_allowed(os.path.join(root, 'scripts', 'service_defaults_allowed.txt'))
    status = 0
    for name, mname, path, line in found:
        if (name, mname) in allowed:
            continue
        print('%s:%d: %s::%s does nothing by default and no provider overrides it' % (path, line, name, mname))
        status = 1
    listed = {(n, m) for n, m, _, _ in found}
    for (name, mname), (_, ln) in sorted(allowed.items(), key=lambda kv: kv[1][1]):
        if (name, mname) not in listed and (name, mname) not in installed_only:
            print('scripts/service_defaults_allowed.txt:%d: %s::%s is no longer a default that does nothing '
                  'unoverridden; take it out' % (ln, name, mname))
            status = 1
    return status


if __name__ == '__main__':
    sys.exit(main())
