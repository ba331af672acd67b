#!/usr/bin/env python3
"""scripts/compiler_view.py on a small tree: after its one parse, each
check that reads the compiler's view finds its facts kept (it parses
nothing), and they are the facts the check's own parse gives on a copy of
the tree: the texts looked up, the functions and what they call, the
message fields read, the calls a formatter gets. A second run with every
check's facts up to date leaves them as they are.

    compiler_view_test.py SCRIPTS_DIR
"""
import json
import os
import pickle
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import small_tree  # noqa: E402

SCRIPTS = os.path.abspath(sys.argv[1])
sys.path.insert(0, SCRIPTS)
import clang_units as units  # noqa: E402
import check_filled_state  # noqa: E402
import check_reach  # noqa: E402
import check_text_placeholders  # noqa: E402
import check_unread_fields  # noqa: E402

FILES = {
    'src/net/messages/Msg0101.h': '''#pragma once
namespace net {
struct Msg0101 {
    int level = 0;
    int gold = 0;
};
}  // namespace net
''',
    'src/framework/text/Texts.h': '''#pragma once
#include <string>
namespace text {
std::string Format(const std::string& key, int a);
}  // namespace text
''',
    'src/framework/text/Texts.cpp': '''#include "framework/text/Texts.h"
namespace text {
std::string Format(const std::string& key, int a) { return key + std::to_string(a); }
}  // namespace text
''',
    'src/features/demo/Demo.h': '''#pragma once
#include <string>
#include "net/messages/Msg0101.h"
namespace demo {
struct Panel {
    int shown = 0;
    std::string Title(const net::Msg0101& m);
};
void Show(Panel& p);
}  // namespace demo
''',
    'src/features/demo/Demo.cpp': '''#include "features/demo/Demo.h"
#include "framework/text/Texts.h"
namespace demo {
std::string Panel::Title(const net::Msg0101& m) { return text::Format("Demo.Level", m.level); }
void Show(Panel& p) { p.shown = 1; }
}  // namespace demo
''',
    'src/app/main.cpp': '''#include "features/demo/Demo.h"
int main() {
    demo::Panel p;
    demo::Show(p);
    net::Msg0101 m;
    return int(p.Title(m).size());
}
''',
}

# What each check's facts of the tree name.
EXPECTED = {'filled-state': '"Demo.Level"', 'reach': '"demo::Show"', 'unread-fields': '"level"',
            'placeholders': '["str", "Demo.Level"]'}


def views(root, build):
    return [check_filled_state.compiler_view(root, build),
            check_reach.compiler_view(root, build),
            check_unread_fields.compiler_view(root, build, check_unread_fields.unit_filter_for(root)),
            check_text_placeholders.compiler_view(root, build)]


def canonical(results):
    return sorted(json.dumps(r, sort_keys=True, default=repr) for r in results)


def fallback_keeps_the_unit():
    """A unit the wider header does not suit (it defines a class the header
    many units include defines too) is parsed with its target's own: its
    calls are all in the facts, in the shared parse and in a check's own,
    nothing of the failed parse left behind."""
    files = dict(FILES)
    files['src/framework/common/Common.h'] = '#pragma once\nstruct Common {\n    int a = 0;\n};\n'
    for i in range(24):
        files['src/features/many/Unit%02d.cpp' % i] = ('#include "framework/common/Common.h"\n'
                                                        'int Unit%02d() { return Common{}.a; }\n' % i)
    files['src/features/odd/Odd.cpp'] = ('#include "framework/text/Texts.h"\n'
                                         'struct Common {\n    double b = 0;\n};\n'
                                         'double OddValue() { return Common{}.b; }\n'
                                         'std::string OddTitle() { return text::Format("Odd.Title", 2); }\n')
    out = []
    with tempfile.TemporaryDirectory() as tmp:
        build = small_tree.write(tmp, files)
        p = subprocess.run([sys.executable, os.path.join(SCRIPTS, 'compiler_view.py'), '--build', build, '--jobs', '1',
                            tmp], capture_output=True, text=True)
        if p.returncode != 0:
            return ['compiler_view.py failed on the tree with a unit the wider header does not suit: ' + p.stderr]
        shared = check_text_placeholders.compiler_view(tmp, build)
        if '["str", "Odd.Title"]' not in json.dumps(shared.kept(), default=repr):
            out.append('placeholders: the call of the unit parsed again with its own header is lost')
        os.remove(shared.stored)
        alone, _ = units.collect(check_text_placeholders.compiler_view(tmp, build), 1)
        if '["str", "Odd.Title"]' not in json.dumps(alone, default=repr):
            out.append('placeholders alone: the call of the unit parsed again with its own header is lost')
    return out


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        together, alone = os.path.join(tmp, 'together'), os.path.join(tmp, 'alone')
        build = small_tree.write(together, FILES)
        shutil.copytree(together, alone)
        alone_build = os.path.join(alone, 'build')
        with open(os.path.join(alone_build, 'compile_commands.json'), encoding='utf-8') as f:
            text = f.read()
        with open(os.path.join(alone_build, 'compile_commands.json'), 'w', encoding='utf-8') as f:
            f.write(text.replace(together, alone))
        p = subprocess.run([sys.executable, os.path.join(SCRIPTS, 'compiler_view.py'), '--build', build, '--jobs', '1',
                            together], capture_output=True, text=True)
        if p.returncode != 0:
            print('compiler_view.py failed:', p.stderr)
            return 1
        units.load_clang()
        for shared, own in zip(views(together, build), views(alone, alone_build)):
            name = os.path.basename(shared.cache)
            kept = shared.kept()
            if kept is None:
                failures.append('%s: no facts kept after the shared parse' % name)
                continue
            before = os.path.getmtime(shared.stored)
            again, _ = units.collect(shared, 1)
            if os.path.getmtime(shared.stored) != before or canonical(again) != canonical(kept):
                failures.append('%s: the check parsed again instead of reading the kept facts' % name)
            mine, _ = units.collect(own, 1)
            if canonical(mine) != canonical(kept):
                failures.append('%s: the shared parse gave other facts than the check alone' % name)
            if EXPECTED[name] not in json.dumps(kept, default=repr):
                failures.append('%s: the facts do not name %s (the small tree is not read)' % (name, EXPECTED[name]))
        # Nothing parsed at all when every check's facts are kept.
        with open(shared.stored, 'rb') as f:
            stamp = pickle.load(f)['digest']
        p = subprocess.run([sys.executable, os.path.join(SCRIPTS, 'compiler_view.py'), '--build', build, '--jobs', '1',
                            together], capture_output=True, text=True)
        with open(shared.stored, 'rb') as f:
            if p.returncode != 0 or pickle.load(f)['digest'] != stamp:
                failures.append('a second run changed the kept facts')
    failures += fallback_keeps_the_unit()
    for f in failures:
        print('FAIL', f)
    print('compiler_view: %s' % ('ok' if not failures else '%d failures' % len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
