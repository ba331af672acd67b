#!/usr/bin/env python3
"""scripts/check_text_placeholders.py on a small tree: the text table's
formatter (numbered from {1}) and the composite one (from {0}) called with
texts of the development table (by id, by key, by a names file's constant
through features.txt) and with a template in the code; through a lookup
helper, a wrapper that puts the template in front of its arguments, a
wrapper lambda, both sides of a conditional and an array element a caller
names; and a built-in text. It lists a placeholder no argument fills, a
text that shows none of its call's arguments (unless the allow-list gives
its reason, and a stale entry there), and a text missing from the table;
a call that agrees with its text is not listed.

    check_text_placeholders_test.py CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import small_tree  # noqa: E402  (the tree and the check's run)

FILES = {
    'src/framework/text/Texts.h': '''#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
namespace framework {
struct TextTable {
    static std::string GetText(std::string_view key);
    static std::string GetTextById(int32_t id);
    static std::string Format(const std::vector<std::optional<std::string>>& args);
};
struct BuiltinText {
    static std::string Get(std::string_view key);
};
std::string FormatIndexedSafe(const std::string& format, const std::vector<std::string>& args);
}  // namespace framework
''',
    'src/features/demo/DemoNames.h': '''#pragma once
#include <cstdint>
namespace features::names {
inline constexpr const char* kDemoTextTitle = "demo.title";
inline constexpr int32_t kDemoTextCount = 900;
inline constexpr const char* kDemoClockFormat = "{0}:{1}";
inline constexpr const char* kDemoOldFormat = "{1}:{2}";
}  // namespace features::names
''',
    'src/features/demo/Demo.cpp': '''#include <string>
#include <vector>
#include "features/demo/DemoNames.h"
#include "framework/text/Texts.h"
namespace features {
namespace n = names;
using framework::FormatIndexedSafe;
using framework::TextTable;
namespace {
std::string T(int32_t id) { return TextTable::GetTextById(id); }
std::string Fmt(int32_t id, const std::vector<std::string>& args) { return FormatIndexedSafe(T(id), args); }
constexpr const char* kLines[2] = {"demo.first", "demo.second"};
std::string Line(int32_t at, const std::string& value) { return FormatIndexedSafe(TextTable::GetText(kLines[at]), {value}); }
}  // namespace
std::string Agrees(int v) {
    return FormatIndexedSafe(T(100), {std::to_string(v)}) + TextTable::Format({T(101), "a", "b"}) +
           FormatIndexedSafe(n::kDemoClockFormat, {"1", "2"}) + Fmt(102, {"x", "y"}) + Line(0, "z");
}
std::string Composite(int v) {
    return FormatIndexedSafe(T(110), {std::to_string(v)});
}
std::string TextTableNumbering(int v) {
    return TextTable::Format({TextTable::GetTextById(111), std::to_string(v)});
}
std::string ThroughWrapper() {
    return Fmt(112, {"x", "y"});
}
std::string ThroughLambda() {
    auto format = [](const char* key, const std::vector<std::string>& args) {
        return FormatIndexedSafe(TextTable::GetText(key), args);
    };
    return format(n::kDemoTextTitle, {"x"});
}
std::string EitherText(bool first) {
    return FormatIndexedSafe(T(first ? 113 : 114), {"x"});
}
std::string CodeFormat() {
    return FormatIndexedSafe(n::kDemoOldFormat, {"1", "2"});
}
std::string ShowsNothing() {
    return FormatIndexedSafe(T(115), {"x"}) + FormatIndexedSafe(T(116), {"x"});
}
std::string Missing() {
    return FormatIndexedSafe(T(117), {"x"});
}
std::string ByFeaturesText(int v) {
    return FormatIndexedSafe(T(n::kDemoTextCount), {std::to_string(v)});
}
std::string PickedByTheCaller() {
    return Line(1, "z");
}
std::string BuiltIn() {
    return TextTable::Format({framework::BuiltinText::Get("demo.builtin"), "x"});
}
}  // namespace features
''',
    'src/framework/text/Texts.cpp': '''#include "framework/text/Texts.h"
namespace framework {
const char* const kEntries[] = {
    "demo.builtin=剩余{0}",
};
}  // namespace framework
''',
    'data/dev/src/res/config/texts.txt': '''100=等级{0}
101={1}与{2}
102={0}和{1}
110=剩余{1}次
111=剩余{0}次
112={1}转{2}级
113=甲{0}
114=乙{1}
115=说明
116=标题
demo.first=第一{0}
demo.second=第二{1}
''',
    'data/dev/src/res/config/features.txt': '''# texts by the names files' constants
kDemoTextTitle=标题{1}
kDemoTextCount=次数{0}/{1}
''',
}

LISTED = [
    'src/features/demo/Demo.cpp:20: text 110 "剩余{1}次" shows {1}, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:23: text 111 "剩余{0}次" shows {0}, the call fills {1} (1 argument)',
    'src/features/demo/Demo.cpp:26: text 112 "{1}转{2}级" shows {1},{2}, the call fills {0}..{1} (2 arguments)',
    'src/features/demo/Demo.cpp:32: text demo.title "标题{1}" shows {1}, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:35: text 114 "乙{1}" shows {1}, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:38: format in the code "{1}:{2}" shows {1},{2}, the call fills {0}..{1} (2 arguments)',
    'src/features/demo/Demo.cpp:41: text 115 "说明" shows no placeholder, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:41: text 116 "标题" shows no placeholder, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:44: text 117 is not in the development text table: the call shows its key',
    'src/features/demo/Demo.cpp:47: text 900 "次数{0}/{1}" shows {0},{1}, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:50: text demo.second "第二{1}" shows {1}, the call fills {0} (1 argument)',
    'src/features/demo/Demo.cpp:53: text demo.builtin (built in) "剩余{0}" shows {0}, the call fills {1} (1 argument)',
]


def main():
    script = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as tree:
        build = small_tree.write(tree, FILES)
        allowed = os.path.join(tree, 'scripts', 'text_placeholders_allowed.txt')

        def check(name, want_status, want_lines, *extra):
            nonlocal failures
            status, lines, err = small_tree.run(script, tree, build, *extra)
            if status != want_status or lines != want_lines:
                print('FAIL %s: status %d (want %d)\n--- output\n%s\n%s--- wanted\n%s' %
                      (name, status, want_status, '\n'.join(lines), err, '\n'.join(want_lines)))
                failures += 1

        check('listed', 1, LISTED)
        # A text on the allow-list with its reason may leave its arguments
        # out; an entry that no call needs fails.
        with open(allowed, 'w', encoding='utf-8') as f:
            f.write('# reasons\n115   the caption is also the format\n999   stale\n')
        check('allowed', 1, [x for x in LISTED if ' 115 ' not in x] + [
            'scripts/text_placeholders_allowed.txt:3: 999 is shown by no call that gives arguments it does not show; '
            'take it out'])
        with open(allowed, 'w', encoding='utf-8') as f:
            f.write('115\n')
        status, _, err = small_tree.run(script, tree, build)
        if status != 2 or 'TEXT-KEY reason' not in err:
            print('FAIL no_reason: status %d (want 2): %s' % (status, err))
            failures += 1
        os.remove(allowed)
        # --list names every call it follows, those that agree too.
        status, lines, _ = small_tree.run(script, tree, build, '--list')
        if status != 0 or not any(':16: text 100 "等级{0}" shows {0}' in x for x in lines) or \
                not any(':17: format in the code "{0}:{1}"' in x for x in lines):
            print('FAIL list: %s' % '\n'.join(lines))
            failures += 1
        p = subprocess.run([sys.executable, script, '--jobs', 'x', tree], capture_output=True, text=True)
        if p.returncode != 2:
            print('FAIL bad_arguments: status %d (want 2)' % p.returncode)
            failures += 1
    if failures == 0:
        print('check_text_placeholders: every case as expected')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
