#!/usr/bin/env python3
"""scripts/check_unread_fields.py on a small tree: a reply whose listed
fields the client reads in each way (a const member function, a loop, an
element's member, std::move, a plain value) and a request whose listed
fields it only writes (assignments, push_back, through an element and a
sub-message, ++), beside reads that a test scene, a test or an allow-list
entry excuses, and a table or allow-list line that does not fit the schema.

    check_unread_fields_test.py CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import small_tree  # noqa: E402  (the tree and the check's run)

SCHEMA = '''# classes of the small tree
Msg0003 top 1:int64:serverListState 2:*Msg1010:servers 3:int32:value3 4:int32:value4 5:Msg1010:record 6:*Msg1111:roles
Msg0007 top 1:int32:kept 2:int32
Msg1010 nested 1:int32:value
Msg1111 nested 1:int64:roleId 2:string:roleName 3:int32:job 4:int32:level
'''

TABLE = '''# fields the server sends that the client never reads
Msg0003 3 value3
Msg0003 4 value4
Msg0003 5 record
Msg0003 6 roles
Msg0007 1 kept
Msg0007 2
Msg1111 2 roleName
Msg1111 4 level
'''

FILES = {
    'src/net/messages.schema': SCHEMA,
    'src/net/Lists.h': '''#pragma once
#include <cstddef>
#include <memory>
#include <vector>
namespace net {
template <class T>
class MessageList {
public:
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    void push_back(std::unique_ptr<T> e) { items_.push_back(std::move(e)); }
    std::unique_ptr<T>& operator[](size_t i) { return items_[i]; }
    const std::unique_ptr<T>& operator[](size_t i) const { return items_[i]; }
    typename std::vector<std::unique_ptr<T>>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<std::unique_ptr<T>>::const_iterator end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};
template <class T>
class SubMessage {
public:
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_;
};
}  // namespace net
''',
    'src/net/messages/Msg0003.h': '''#pragma once
#include <cstdint>
#include <string>
#include "net/Lists.h"
namespace net {
class Msg1010 {
public:
    int32_t value = 0;
};
class Msg1111 {
public:
    int64_t roleId = 0;
    std::string roleName;
    int32_t job = 0;
    int32_t level = 0;
};
class Msg0003 {
public:
    int64_t serverListState = 0;
    MessageList<Msg1010> servers;
    int32_t value3 = 0;
    int32_t value4 = 0;
    SubMessage<Msg1010> record;
    MessageList<Msg1111> roles;
};
class Msg0007 {
public:
    int32_t kept = 0;
    int32_t field2 = 0;
};
}  // namespace net
''',
    'src/features/demo/Demo.cpp': '''#include <string>
#include <utility>
#include "net/messages/Msg0003.h"
int Decide(const net::Msg0003& reply) {
    if (reply.serverListState == 0) return 0;
    if (reply.roles.empty()) return 1;
    return reply.value3;
}
void Build(net::Msg0003& request) {
    request.value3 = 4;
    request.roles.push_back(std::make_unique<net::Msg1111>());
    request.roles[0]->roleName = "name";
    request.record->value = 2;
    ++request.value4;
}
int Walk(const net::Msg0003& reply) {
    int levels = 0;
    for (const auto& role : reply.roles) levels += role->level + int(role->roleId);
    return levels;
}
std::string Take(net::Msg0003& reply) {
    std::string name = std::move(reply.roles[0]->roleName);
    return name;
}
int Kept(const net::Msg0007& m) { return m.kept + m.field2; }
''',
    'src/features/demo/DemoScene.cpp': '''#include "net/messages/Msg0003.h"
namespace engine {
struct SceneManager {
    static void RegisterScene(const char* name, void (*build)());
};
}  // namespace engine
static int shown = 0;
static void Build() {
    net::Msg0003 m;
    shown = m.value4;
}
void RegisterDemoScenes() { engine::SceneManager::RegisterScene("demo", Build); }
''',
    'tests/demo_test.cpp': '''#include "net/messages/Msg0003.h"
int Test(const net::Msg0003& m) { return m.value4; }
''',
}

DEMO = 'src/features/demo/Demo.cpp'


def read(line, cls, n, name, table_line):
    return '%s:%d: reads %s field %d (%s), which the client never reads (scripts/unread_fields.txt:%d)' % (
        DEMO, line, cls, n, name, table_line)


EXPECTED = [
    read(6, 'Msg0003', 6, 'roles', 5),
    read(7, 'Msg0003', 3, 'value3', 2),
    read(18, 'Msg0003', 6, 'roles', 5),
    read(18, 'Msg1111', 4, 'level', 9),
    read(22, 'Msg0003', 6, 'roles', 5),
    read(22, 'Msg1111', 2, 'roleName', 8),
    read(25, 'Msg0007', 1, 'kept', 6),
    read(25, 'Msg0007', 2, 'field2', 7),
]


def main():
    script = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as tree:
        build = small_tree.write(tree, FILES)

        def put(name, text):
            with open(os.path.join(tree, 'scripts', name), 'w', encoding='utf-8') as f:
                f.write(text)

        def check(name, want_status, want_lines, want_error=''):
            nonlocal failures
            status, lines, err = small_tree.run(script, tree, build)
            if status != want_status or lines != want_lines or want_error not in err:
                print('FAIL %s: status %d (want %d)\n--- output\n%s\n%s--- wanted\n%s\n%s' %
                      (name, status, want_status, '\n'.join(lines), err, '\n'.join(want_lines), want_error))
                failures += 1

        put('unread_fields.txt', TABLE)
        check('listed', 1, EXPECTED)
        # The allow-list excuses its fields; one the client no longer reads fails.
        put('unread_fields_allowed.txt', '# reasons\nMsg0007 1   the owning window shows it\n'
                                         'Msg1111 4   read once, no more\n')
        check('allowed', 1, [line for n, line in enumerate(EXPECTED) if n not in (3, 6)])
        put('unread_fields_allowed.txt', '# reasons\nMsg0007 1   the owning window shows it\n'
                                         'Msg1111 1   nothing reads it\n')
        check('allowed but not listed', 2, [], 'Msg1111 field 1 is not in scripts/unread_fields.txt')
        put('unread_fields_allowed.txt', 'Msg0007 1   the owning window shows it\nMsg0003 5   stale\n')
        check('allowed but not read', 1,
              [line for line in EXPECTED if 'Msg0007 field 1 ' not in line] +
              ['scripts/unread_fields_allowed.txt:2: the client no longer reads Msg0003 field 5; take it out'])
        # A table line the schema does not bear out.
        os.remove(os.path.join(tree, 'scripts', 'unread_fields_allowed.txt'))
        put('unread_fields.txt', TABLE.replace('Msg0003 4 value4', 'Msg0003 4 value5'))
        check('renamed field', 2, [], 'unread_fields.txt:3: Msg0003 field 4 is named value4')
        put('unread_fields.txt', TABLE + 'Msg0007 3\n')
        check('missing field', 2, [], 'unread_fields.txt:10: Msg0007 has no field 3')
        p = subprocess.run([sys.executable, script, '--jobs', 'x', tree], capture_output=True, text=True)
        if p.returncode != 2:
            print('FAIL bad_arguments: status %d (want 2)' % p.returncode)
            failures += 1
    if failures == 0:
        print('check_unread_fields: every case as expected')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
