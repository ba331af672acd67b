#!/usr/bin/env python3
"""scripts/check_reach.py on a small tree: functions reached from main by a
call, an address given as a callback, a lambda, an override of a virtual
called on its base (a class template's over a base of its arguments too),
a name called in a template (t.Name or T::Name), a class's operator used by
the standard library, and the initialiser of a namespace-level variable;
and functions only a test scene, a test or nothing calls, which it lists
unless the allow-list gives their reason.

    check_reach_test.py CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import small_tree  # noqa: E402  (the tree and the check's run)

FILES = {
    'src/engine/core/Scenes.h': '''#pragma once
namespace engine {
struct SceneManager {
    static void RegisterScene(const char* name, void (*build)());
};
}  // namespace engine
''',
    'src/features/demo/Demo.h': '''#pragma once
#include <functional>
#include <set>
namespace demo {
void Called();
void GivenAsCallback();
void FromLambda();
void OnlyTests();
void Nothing();
void SceneOnly();
void ResetForTests();
int FromInitialiser();
struct Base {
    virtual ~Base() = default;
    virtual void Run() {}
};
struct Derived final : Base {
    void Run() override;
};
template <class T>
struct Over : T {
    void Run() override { T::Run(); }
};
struct Visitor {
    void Visit() {}
};
struct Key {
    int v = 0;
    bool operator<(const Key& other) const { return v < other.v; }
};
template <class T>
void VisitAll(T& t) { t.Visit(); }
struct Droppable {
    static void Drop(Droppable*) {}
};
struct Other {
    void Drop() {}
};
template <class T>
void DropAll(T& t) { [&] { T::Drop(&t); }(); }
void Keep(void (*f)());
void Later(const std::function<void()>& f);
}  // namespace demo
''',
    'src/features/demo/Demo.cpp': '''#include "features/demo/Demo.h"
namespace demo {
void Called() {}
void GivenAsCallback() {}
void FromLambda() {}
void OnlyTests() {}
void Nothing() {}
void SceneOnly() {}
void ResetForTests() {}
int FromInitialiser() { return 3; }
void Derived::Run() {}
void Keep(void (*f)()) { f(); }
void Later(const std::function<void()>& f) { f(); }
}  // namespace demo
''',
    'src/features/demo/DemoScene.cpp': '''#include "engine/core/Scenes.h"
#include "features/demo/Demo.h"
namespace {
void Build() { demo::SceneOnly(); }
}  // namespace
void RegisterDemoScenes() { engine::SceneManager::RegisterScene("demo", Build); }
''',
    'src/app/main.cpp': '''#include <set>
#include "features/demo/Demo.h"
namespace {
const int kStart = demo::FromInitialiser();
}  // namespace
int main() {
    demo::Called();
    demo::Keep(&demo::GivenAsCallback);
    demo::Later([] { demo::FromLambda(); });
    demo::Derived d;
    demo::Base& b = d;
    b.Run();
    demo::Over<demo::Base> o;
    demo::Base& ob = o;
    ob.Run();
    demo::Visitor v;
    demo::VisitAll(v);
    demo::Droppable d2;
    demo::DropAll(d2);
    std::set<demo::Key> keys;
    keys.insert(demo::Key{});
    return kStart;
}
''',
}

UNREACHED = [
    'unreached demo::OnlyTests src/features/demo/Demo.cpp:6',
    'unreached demo::Nothing src/features/demo/Demo.cpp:7',
    'unreached demo::SceneOnly src/features/demo/Demo.cpp:8',
    'unreached demo::ResetForTests src/features/demo/Demo.cpp:9',
    'unreached demo::Other::Drop src/features/demo/Demo.h:37',
]



def main():
    script = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as tree:
        build = small_tree.write(tree, FILES)

        def check(name, want_status, want_lines, *extra):
            nonlocal failures
            status, lines, err = small_tree.run(script, tree, build, *extra)
            if status != want_status or lines != want_lines:
                print('FAIL %s: status %d (want %d)\n--- output\n%s\n%s--- wanted\n%s' %
                      (name, status, want_status, '\n'.join(lines), err, '\n'.join(want_lines)))
                failures += 1

        check('listed', 1, UNREACHED)
        # A group's reason covers its entries; a pattern counts as one; an
        # entry that matches nothing fails.
        with open(os.path.join(tree, 'scripts', 'reach_allowed.txt'), 'w', encoding='utf-8') as f:
            f.write('# group: a test hook\n*ForTests\ndemo::OnlyTests\n\ndemo::Gone   stale\n')
        check('allowed', 1, [UNREACHED[1], UNREACHED[2], UNREACHED[4],
                             'scripts/reach_allowed.txt:5: demo::Gone matches no unreached function now; take it out'])
        with open(os.path.join(tree, 'scripts', 'reach_allowed.txt'), 'w', encoding='utf-8') as f:
            f.write('demo::OnlyTests\n')
        status, _, err = small_tree.run(script, tree, build)
        if status != 2 or 'gives no reason' not in err:
            print('FAIL no_reason: status %d (want 2): %s' % (status, err))
            failures += 1
        os.remove(os.path.join(tree, 'scripts', 'reach_allowed.txt'))
        # The chain of callers to an override reached through its base, and
        # to a class template's override of a base that depends on its
        # arguments (the compiler names no overridden method there).
        status, lines, _ = small_tree.run(script, tree, build, '--why', 'Derived::Run')
        if status != 0 or len(lines) < 2 or 'is reached from the start' not in lines[0] or 'main src/app/main.cpp' not in lines[1]:
            print('FAIL why: %s' % '\n'.join(lines))
            failures += 1
        status, lines, _ = small_tree.run(script, tree, build, '--why', 'Over::Run')
        if status != 0 or len(lines) < 2 or 'is reached from the start' not in lines[0]:
            print('FAIL why_template_override: %s' % '\n'.join(lines))
            failures += 1
        p = subprocess.run([sys.executable, script, '--jobs', 'x', tree], capture_output=True, text=True)
        if p.returncode != 2:
            print('FAIL bad_arguments: status %d (want 2)' % p.returncode)
            failures += 1
    if failures == 0:
        print('check_reach: every case as expected')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
