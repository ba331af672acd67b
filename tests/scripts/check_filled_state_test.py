#!/usr/bin/env python3
"""scripts/check_filled_state.py on a small tree: a record whose fields are
written in each way or only by a test or a test scene, a notification heard
and never sent, and a hook whose installed provider keeps the default while
a provider nobody installs overrides it.

    check_filled_state_test.py CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import small_tree  # noqa: E402  (the tree and the check's run)

FILES = {
    'src/engine/core/Service.h': '''#pragma once
namespace engine {
template <class I>
class Service {
public:
    static void Install(I* implementation) { slot_ = implementation; }
    static I* Get() { return slot_; }

private:
    static inline I* slot_ = nullptr;
};
struct SceneManager {
    static void RegisterScene(const char* name, void (*build)());
};
}  // namespace engine
''',
    'src/framework/mvc/Notifications.h': '''#pragma once
#include <string>
namespace framework {
struct INotification {
    virtual ~INotification() = default;
    virtual const std::string& Name() const = 0;
};
template <class Body = void>
class NotificationDef {
public:
    constexpr explicit NotificationDef(const char* name) : name_(name) {}
    constexpr const char* Name() const { return name_; }
    bool Matches(const INotification& n) const { return n.Name() == name_; }

private:
    const char* name_;
};
inline void Send(const NotificationDef<void>&) {}
}  // namespace framework
''',
    'src/features/demo/DemoData.h': '''#pragma once
#include <map>
#include <vector>
#include "engine/core/Service.h"
#include "framework/mvc/Notifications.h"
struct DemoData {
    int OnlyTestWrites = 0;
    int SceneWrites = 0;
    int Assigned = 0;
    std::vector<int> Pushed;
    std::map<int, int> Indexed;
    int ByReference = 0;
    int Unread = 0;
};
DemoData& Demo();
inline constexpr const char* kHeardName = "Demo.Heard";
inline constexpr framework::NotificationDef<> kHeard{kHeardName};
inline constexpr framework::NotificationDef<> kBoth{"Demo.Both"};
class IDemoHooks {
public:
    static constexpr const char* kServiceName = "IDemoHooks";
    virtual ~IDemoHooks() = default;
    virtual int Amount() const { return 0; }
    virtual void Ping() {}
};
''',
    'src/features/demo/Demo.cpp': '''#include "features/demo/DemoData.h"
DemoData& Demo() {
    static DemoData data;
    return data;
}
static void Fill(int& value) { value = 3; }
void Receive(int amount) {
    Demo().Assigned = amount;
    Demo().Pushed.push_back(amount);
    Demo().Indexed[amount] = 1;
    Fill(Demo().ByReference);
    framework::Send(kBoth);
}
int Show(const framework::INotification& n) {
    const DemoData& d = Demo();
    if (kHeard.Matches(n) || kBoth.Matches(n)) return 0;
    return d.OnlyTestWrites + d.SceneWrites + d.Assigned + int(d.Pushed.size()) + int(d.Indexed.size()) +
           d.ByReference;
}
namespace {
class InstalledHooks final : public IDemoHooks {
public:
    void Ping() override { Receive(1); }
};
class OtherHooks final : public IDemoHooks {
public:
    int Amount() const override { return 5; }
};
}  // namespace
void InstallDemo() {
    static InstalledHooks hooks;
    engine::Service<IDemoHooks>::Install(&hooks);
    OtherHooks other;
    other.Ping();
}
int UseHooks() { return engine::Service<IDemoHooks>::Get()->Amount(); }
''',
    'src/features/demo/DemoScene.cpp': '''#include "features/demo/DemoData.h"
static void Build() { Demo().SceneWrites = 7; }
void RegisterDemoScenes() { engine::SceneManager::RegisterScene("demo", Build); }
''',
    'tests/demo_test.cpp': '''#include "features/demo/DemoData.h"
void Test() { Demo().OnlyTestWrites = 4; }
''',
}

EXPECTED = [
    'field DemoData::OnlyTestWrites src/features/demo/DemoData.h:7 read at src/features/demo/Demo.cpp:17',
    'field DemoData::SceneWrites src/features/demo/DemoData.h:8 read at src/features/demo/Demo.cpp:17',
    'hook IDemoHooks::Amount src/features/demo/DemoData.h:23',
    'note Demo.Heard src/features/demo/DemoData.h:17 listened for at src/features/demo/Demo.cpp:16',
]



def main():
    script = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as tree:
        build = small_tree.write(tree, FILES)

        def check(name, want_status, want_lines):
            nonlocal failures
            status, lines, err = small_tree.run(script, tree, build)
            if status != want_status or lines != want_lines:
                print('FAIL %s: status %d (want %d)\n--- output\n%s\n%s--- wanted\n%s' %
                      (name, status, want_status, '\n'.join(lines), err, '\n'.join(want_lines)))
                failures += 1

        check('listed', 1, EXPECTED)
        # The allow-list excuses its entries; one that excuses nothing fails.
        with open(os.path.join(tree, 'scripts', 'filled_state_allowed.txt'), 'w', encoding='utf-8') as f:
            f.write('# reasons\nDemoData::OnlyTestWrites   nothing fills it yet\nDemoData::Gone   stale\n'
                    'Demo.Heard   nothing sends it yet\n')
        with open(os.path.join(tree, 'scripts', 'service_defaults_allowed.txt'), 'w', encoding='utf-8') as f:
            f.write('IDemoHooks::Amount   the same\n')
        check('allowed', 1, [EXPECTED[1],
                             'scripts/filled_state_allowed.txt:3: DemoData::Gone is read and filled now, or gone; '
                             'take it out'])
        p = subprocess.run([sys.executable, script, '--jobs', 'x', tree], capture_output=True, text=True)
        if p.returncode != 2:
            print('FAIL bad_arguments: status %d (want 2)' % p.returncode)
            failures += 1
    if failures == 0:
        print('check_filled_state: every case as expected')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
