// The debug window's command panel: the command line as a command message,
// the typed coordinates, the test objects' ids, and the window staying shut
// without the developer setting.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/debug/DebugWindow.h"
#include "net/messages/Msg0012.h"
#include "scene/dev/DeveloperTools.h"

using namespace features;

TEST(DebugCommandPanel, TheCommandLineBecomesACommandMessage) {
    struct Case {
        const char* line;
        bool sent;
        std::string word;
        int32_t a, b, c;
    };
    const Case cases[] = {
        {"", false, "", 0, 0, 0},
        {"level", true, "level", 0, 0, 0},
        {"level 5", true, "level", 5, 0, 0},
        {"give 1 2 3 4", true, "give", 1, 2, 3},  // the fourth number is dropped
        {"give 1 2 3 x", true, "give", 1, 2, 3},  // so is anything after the third
        {"give  1", false, "", 0, 0, 0},          // two spaces: an empty piece
        {"give x", false, "", 0, 0, 0},
        {"give -7 2", true, "give", -7, 2, 0},
        {"give 99999999999", false, "", 0, 0, 0},  // out of the int32 range
    };
    for (const Case& c : cases) {
        net::Msg0012 m;
        EXPECT_EQ(DebugCommandPanel::FillCommand(c.line, m), c.sent) << c.line;
        if (!c.sent) continue;
        EXPECT_EQ(m.commandWord, c.word) << c.line;
        EXPECT_EQ(std::vector<int32_t>({m.argument1, m.argument2, m.argument3}), std::vector<int32_t>({c.a, c.b, c.c}))
            << c.line;
    }
    for (auto [text, x, y] : {std::tuple{"120,45", 120, 45}, {"1,2,3", 1, 2}}) {
        auto at = DebugCommandPanel::Coordinates(text);
        ASSERT_TRUE(at) << text;
        EXPECT_EQ(*at, std::make_pair(x, y)) << text;
    }
    for (const char* text : {"", "120", "a,1", "1,", " 1,2", "12.5,30"})
        EXPECT_FALSE(DebugCommandPanel::Coordinates(text)) << text;
    // The action indicator takes fractions.
    for (auto [text, x, y] : {std::tuple{"12.5,30", 12.5f, 30.f}, {"-1,2.25,9", -1.f, 2.25f}}) {
        auto at = DebugCommandPanel::Point(text);
        ASSERT_TRUE(at) << text;
        EXPECT_EQ(*at, std::make_pair(x, y)) << text;
    }
    for (const char* text : {"", "1.5", "1.5,x", "1.5,"}) EXPECT_FALSE(DebugCommandPanel::Point(text)) << text;
}

namespace {
struct Targets : IDebugCommandTargets {
    std::vector<int64_t> spawned;
    bool placed = true;
    bool SpawnTestObject(int64_t id) override {
        if (placed) spawned.push_back(id);
        return placed;
    }
    void Collect() override {}
    void WalkTo(int32_t, int32_t) override {}
    void ShowIndicator(float, float) override {}
};
}  // namespace

TEST(DebugCommandPanel, TestObjectsAreNumberedAndTheWindowNeedsTheDeveloperSetting) {
    engine::test::Reset();
    Targets targets;
    engine::ScopedService<IDebugCommandTargets> slot{&targets};
    auto go = engine::GameObject::Create("DebugPanel");
    auto panel = go->AddComponent<DebugCommandPanel>();
    panel->OnSpawn(nullptr);
    targets.placed = false;  // no local player: nothing placed, nothing counted
    panel->OnSpawn(nullptr);
    targets.placed = true;
    panel->OnSpawn(nullptr);
    EXPECT_EQ(targets.spawned, (std::vector<int64_t>{1000, 1100}));

    scene::DeveloperSettings::Enabled = false;
    auto window = engine::GameObject::Create("DebugWindow")->AddComponent<DebugWindow>();
    window->Open(0);
    EXPECT_FALSE(window->IsOpen());
    // Touches pass through it and it keeps its design size.
    EXPECT_FALSE(window->blocksTouches);
    EXPECT_FALSE(window->fitToScreen);
    engine::test::Shutdown();
}
