// Module41 without a server: its notice numbers, its condition values,
// levels and gauge, and its notices' stacking and life.
#include "features/module41/Module41.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module41/Module41Names.h"
#include "features/module41/Module41Window.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/window/UIRoots.h"

using namespace features;
namespace n = features::names;

// Checks the module's number and text rules as plain function calls, then runs live notices
// through their whole life. The notices share one static list, one tick flag and one channel
// listener, so that test builds its own root, table and channels and takes them down again. It
// moves time by calling the tick itself, which makes every age in it exact.
TEST(Module41Rules, NoticeNumbersAndTheGroupATapOpens) {
    struct Case {
        int32_t g, e;
        std::optional<int32_t> index;
        int32_t group;
    };
    // With a group given, the index is the entry less the group less 1: 305 - 300 - 1 = 4. With
    // group 0 the last two digits count instead, so 1207 gives 7 - 1 = 6 and group 1200. Integer
    // division cuts toward zero, so -105 leaves -5, which gives index -6 and group -100.
    for (const Case& c : std::vector<Case>{
             {300, 305, 4, 300}, {0, 1207, 6, 1200}, {0, 57, 56, 0}, {0, 0, std::nullopt, 0}, {0, -105, -6, -100}}) {
        EXPECT_EQ(Module41Notice::EntryIndexOf(c.g, c.e), c.index) << c.g << "/" << c.e;
        EXPECT_EQ(Module41Notice::GroupOf(c.g, c.e), c.group) << c.g << "/" << c.e;
    }
}

TEST(Module41Rules, ConditionValuesLevelsAndGauge) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("module41.level_a={0}转{1}级\nmodule41.level_b=级\n");
    const auto values = framework::Json::Deserialize("[7, 8]");
    auto mark = [](const std::string& x) { return std::string(n::kModule41MarkOpen) + x + n::kModule41MarkClose; };
    struct Case {
        int32_t p;
        std::string t1, t2;
    };
    // Progress runs in steps of nine, counted from 1: 10 gives (10 - 1) / 9 + 1 = 2 and (10 - 1) %
    // 9 + 1 = 1, while 18 still belongs to step 2 as its ninth. 0 is a case of its own, shown as 1
    // and 0. For -1 the configured values come back without marks.
    for (const Case& c : std::vector<Case>{{0, mark("1"), mark("0")},
                                           {8, mark("1"), mark("8")},
                                           {9, mark("1"), mark("9")},
                                           {10, mark("2"), mark("1")},
                                           {18, mark("2"), mark("9")},
                                           {-1, "7", "8"}}) {
        const auto [t1, t2] = Module41EntryCell::ConditionValues(101001, c.p, &values);
        EXPECT_EQ(t1, c.t1) << c.p;
        EXPECT_EQ(t2, c.t2) << c.p;
    }
    // From 1000 on, the level splits into thousands and rest, and a rest of 0 is still written.
    // Below 1000 the other text is used.
    EXPECT_EQ(Module41EntryCell::FormatLevel(1500), "1转500级");
    EXPECT_EQ(Module41EntryCell::FormatLevel(2000), "2转0级");
    EXPECT_EQ(Module41EntryCell::FormatLevel(999), "999级");
    // An id of fewer than three digits is of the other kind, not an error.
    EXPECT_EQ(Module41EntryCell::ConditionValues(7, 3, &values).first, mark("3"));
    // A maximum of 0 gives an empty gauge, not a non-finite fill.
    EXPECT_EQ(Module41Window::FillOf(50, 0), 0.0f);
    EXPECT_EQ(Module41Window::FillOf(25, 100), 0.25f);
    framework::TextTable::ResetForTests();
}

// Three notices at once settle at -170, -40 and 90, newest lowest, each
// going 70 ticks after its own creation; one without a configured name
// shows nothing.
TEST(Module41Rules, NoticesStackNewestLowestAndEachLeavesAfterItsLife) {
    engine::test::Reset();
    framework::EventChannels::ClearAll();
    // Three names make the indexes 0 to 2 valid for group 300.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule41WindowName,
        framework::Json::Deserialize(R"({"300_notices": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})"));
    Module41Data::ResetForTests();
    auto root = engine::GameObject::Create("ui root");
    ui::UIRoots::SetUIRoot(root.get());
    root->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    // The notices' own ticks (the channel runs one every two frames).
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) Module41Notice::Tick();
    };
    auto y = [](size_t i) { return Module41State::Notices[i]->NoticeObject->transform()->localPosition().y; };

    // Against group 300, entry 309 gives 8 and 250 gives -51, both outside the three names.
    for (int32_t e : {309, 250}) Module41Notice::Create()->Setup({300, e});
    EXPECT_TRUE(Module41State::Notices.empty()) << "entries 8 and -51 are not in the list";
    EXPECT_FALSE(Module41State::TickActive);
    auto channel = framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName);
    // Ten ticks follow each creation, so after the loop the notices are 30, 20 and 10 ticks old.
    for (int32_t e : {301, 302, 303}) {
        Module41Notice::Create()->Setup({300, e});
        ticks(10);
    }
    ASSERT_EQ(Module41State::Notices.size(), 3u);
    EXPECT_TRUE(Module41State::TickActive);
    EXPECT_EQ(channel->Entries().size(), 1u) << "one listener for all notices";
    EXPECT_EQ(Module41State::Notices[0]->EntryName, "c");
    // Neighbours stand 130 apart, and index 0 is the newest notice.
    EXPECT_FLOAT_EQ(y(0), -170);
    EXPECT_FLOAT_EQ(y(1), -40);
    EXPECT_FLOAT_EQ(y(2), 90);
    // The ages are now 69, 59 and 49. One more tick takes the first to 70, and twenty after that
    // bring the others to 80 and 70.
    ticks(39);
    EXPECT_EQ(Module41State::Notices.size(), 3u);
    ticks(1);
    ASSERT_EQ(Module41State::Notices.size(), 2u) << "the first goes at its 70th tick";
    EXPECT_FLOAT_EQ(y(1), -40) << "and the others never move down";
    ticks(20);
    EXPECT_TRUE(Module41State::Notices.empty());
    EXPECT_FALSE(Module41State::TickActive);
    Module41State::ResetForTests();
    // The registered root is a raw pointer, so it is let go before the object is destroyed.
    ui::UIRoots::Reset();
    engine::Object::DestroyImmediate(root.get());
    framework::ConfigTables::Instance().SetTableForTests(n::kModule41WindowName, nullptr);
    Module41Data::ResetForTests();
    framework::EventChannels::ClearAll();
    engine::test::Shutdown();
}
