// Module85's rules: the cell and detail status texts, the pages of six, the
// initial selection of a list, the progress maximum and the track lookups.
#include "features/module85/Module85.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/common/ConfigCache.h"
#include "features/common/FeatureNames.h"
#include "features/common/Module85Data.h"
#include "features/module85/Module85ModelWindow.h"
#include "features/module85/Module85Window.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0838.h"
#include "net/messages/Msg1133.h"

using namespace features;
namespace n = features::names;

namespace {

// Checks the module's rules directly, without a window or a server. The data, the texts and the
// config tables are process-wide, so each test begins by resetting the first two and installing
// its own small table, and teardown clears the data and texts again. Expected values in the tests
// below therefore depend on the four texts and the two table rows set here. Tests that need a
// panel build it from bare game objects and fill its fields by hand.
class Module85Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        Module85Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110766=未拥有\n101006=永久\n110752={1}天{2}时{3}分\n110767=永久拥有\n");
        // The progress row has three values, so only levels 0 to 2 have a maximum. The special row
        // mixes a number with a string, so reading it has to cope with an entry that is not a
        // number; 7 is the special model of the selection test.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule85TableName, framework::Json::Deserialize(R"({"progress":[10,20,30],"special":[7,"x"]})"));
    }
    void TearDown() override {
        Module85Data::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Returns an entry that the caller owns; the selection test moves it straight into the list's
    // models.
    static std::unique_ptr<net::Msg1133> Entry(int32_t id, bool owned, int32_t state, int32_t remaining) {
        auto e = std::make_unique<net::Msg1133>();
        e->modelId = id;
        e->owned = owned;
        e->state = state;
        e->remaining = remaining;
        return e;
    }
};

}  // namespace

TEST_F(Module85Rules, StatusTexts) {
    const std::string a = n::kModule85ColourA, b = n::kModule85ColourB, end = n::kModule85ColourEnd;
    struct Case {
        bool owned;
        int32_t state, remaining;
        std::string cell, detail;
    };
    // Not owned wins over the state and gives the same uncoloured text in both places. 90061
    // seconds is 86400 + 3600 + 60 + 1, so one day, one hour and one minute with the odd second
    // dropped; 59 seconds likewise rounds down to all zeros. State 1 with nothing remaining leaves
    // the cell empty and moves the permanent text to the detail.
    for (const Case& c : {Case{false, 1, 0, "未拥有", "未拥有"}, Case{true, 0, 0, b + "永久" + end, ""},
                          Case{true, 1, 90061, a + "1天1时1分" + end, ""}, Case{true, 1, 59, a + "0天0时0分" + end, ""},
                          Case{true, 1, 0, "", "永久拥有"}, Case{true, 2, 0, "", ""}}) {
        auto e = Entry(1, c.owned, c.state, c.remaining);
        EXPECT_EQ(Module85CellStatus(*e), c.cell) << c.owned << c.state << " " << c.remaining;
        EXPECT_EQ(Module85DetailStatus(*e), c.detail) << c.owned << c.state << " " << c.remaining;
    }
}

TEST_F(Module85Rules, ModelsArePagedBySix) {
    auto ids = [](int32_t count) {
        std::vector<int32_t> v;
        for (int32_t i = 1; i <= count; ++i) v.push_back(i);
        return v;
    };
    struct Case {
        int32_t models;
        std::vector<size_t> sizes;
    };
    // A full last page is not followed by an empty one: 12 models give two pages, 13 give a third
    // with one model. No models give no page at all.
    for (const Case& c : {Case{0, {}}, Case{6, {6}}, Case{7, {6, 1}}, Case{12, {6, 6}}, Case{13, {6, 6, 1}}}) {
        std::vector<size_t> sizes;
        for (const auto& page : Module85Pages(ids(c.models))) sizes.push_back(page.size());
        EXPECT_EQ(sizes, c.sizes) << c.models;
    }
}

TEST_F(Module85Rules, TheInitialSelection) {
    struct Case {
        const char* name;
        int32_t active, newId;
        std::vector<bool> owned;
        int32_t selected;
    };
    // The cases follow the order of precedence: the new id, then the active id if it is special,
    // then the first owned model, then the first in the list. Neither 9 nor 7 is among the listed
    // models 1 to 3, and both are still selected. In the third case the active model 3 is owned
    // but not special, so the earlier owned model 2 wins.
    for (const Case& c : {Case{"a new model", 3, 9, {true, true, true}, 9},
                          Case{"a special active model, not owned", 7, 0, {false, false, false}, 7},
                          Case{"the first owned", 3, 0, {false, true, true}, 2},
                          Case{"none owned: the first", 3, 0, {false, false, false}, 1}}) {
        net::Msg0838 list;
        list.activeId = c.active;
        list.newId = c.newId;
        for (size_t i = 0; i < c.owned.size(); ++i) list.models.push_back(Entry(int32_t(i + 1), c.owned[i], 1, 0));
        EXPECT_EQ(Module85ModelWindow::InitialSelection(list), c.selected) << c.name;
    }
    net::Msg0838 empty;
    EXPECT_EQ(Module85ModelWindow::InitialSelection(empty), 0) << "an empty list selects nothing";
}

TEST_F(Module85Rules, TheProgressMaximumIsReadWithinTheTable) {
    struct Case {
        int32_t level;
        int64_t max;
    };
    // The level is a zero-based index into the progress row: 0 reads 10 and 2 reads 30. Level 3 is
    // one past the end and gives 0, as does a negative level.
    for (const Case& c : {Case{0, 10}, Case{2, 30}, Case{3, 0}, Case{-1, 0}, Case{1000, 0}})
        EXPECT_EQ(Module85ModelWindow::ProgressMax(c.level), c.max) << c.level;
}

TEST_F(Module85Rules, TrackLookups) {
    engine::Handle<Module85Panel> held = engine::GameObject::Create("panel")->AddComponent<Module85Panel>();
    Module85Panel& panel = *held;
    panel.modelIds = {600000001, 600000002, 600000003};
    // Runs parallel to modelIds: the model at an index is reached at the level of the same index.
    panel.modelLevels = {1, 13, 22};
    struct Case {
        int32_t level, best;
    };
    // The best model is the last one whose level has been reached, the bound included: 12 still
    // gives the first model and 13 the second. Level 0 is below the first bound and gives 0, no
    // model.
    for (const Case& c :
         {Case{0, 0}, Case{1, 600000001}, Case{12, 600000001}, Case{13, 600000002}, Case{108, 600000003}})
        EXPECT_EQ(panel.BestModelFor(c.level), c.best) << c.level;
    EXPECT_EQ(panel.IndexOf(600000002), 1);
    EXPECT_EQ(panel.IndexOf(5), -1);
    // An index outside the track names no model.
    panel.shownModelId = 600000002;
    // Covers one before the track, its size and a value well past it. The shown id was set
    // beforehand, so a call that changed or cleared it would be noticed.
    for (int32_t index : {-1, 3, 12}) {
        panel.ShowModelAt(index);
        EXPECT_EQ(panel.shownModelId, 600000002) << index;
    }
}

TEST_F(Module85Rules, TheModelsDressFollowsTheLevelAroundItsFirstEffect) {
    struct Level {
        int32_t id, first;
    };
    // The low ids lie nine levels apart per id: 600000000 gives -5 and 600000003 gives -5 + 27 =
    // 22. That line does not go on to the high ones, where 600000021 and 600000025 are four ids
    // but also just nine levels apart.
    for (const Level& c : {Level{600000021, 94}, Level{600000025, 103}, Level{600000003, 22}, Level{600000000, -5}})
        EXPECT_EQ(Module85Panel::FirstEffectLevel(c.id), c.first) << c.id;

    // The fixture does not reset this cache, so the test does it at both ends: here before
    // installing its own table, and at the end so that no later test sees these rows.
    ConfigCache::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        ConfigCache::kNames[0], framework::Json::Deserialize(R"({"600000001": {"parts": [["g", "wing"], ["", "horn"]],)"
                                                             R"( "animators": [["g", "tail"]], "firstEffect": 1,)"
                                                             R"( "effects": [["glow", "root"], ["", "wing"]]}})"));
    auto holder = engine::GameObject::Create("Module85Panel");
    auto panel = holder->AddComponent<Module85Panel>();
    panel->model = engine::GameObject::Create("600000001");
    auto child = [&](const char* name) {
        auto c = engine::GameObject::Create(name);
        c->transform()->SetParent(panel->model->transform(), false);
        return c;
    };
    auto wing = child("wing");
    auto horn = child("horn");
    auto tail = child("tail");
    auto animator = tail->AddComponent<engine::Animator>();
    // Selects the config row to apply; the names in its pairs are those of the model's children
    // created above.
    panel->shownModelId = 600000001;
    // Levels 4 to 6 show the first effect: parts and animators off, nothing
    // loaded; a pair without a group is left alone.
    for (int32_t level : {4, 6}) {
        panel->progress.level = level;
        panel->AttachEffects();
        EXPECT_FALSE(wing->activeSelf()) << level;
        EXPECT_TRUE(horn->activeSelf()) << level;
        EXPECT_FALSE(animator->enabled()) << level;
        EXPECT_TRUE(panel->effectPaths.empty()) << level;
    }
    // The first level past that range. The same call has to switch the wing and the animator back
    // on, not just leave them alone, since the loop has turned them off.
    panel->progress.level = 7;
    panel->AttachEffects();
    EXPECT_TRUE(wing->activeSelf());
    EXPECT_TRUE(animator->enabled());
    ASSERT_EQ(panel->effectPaths.size(), 1u) << "the effect without a name is not loaded";
    EXPECT_NE(panel->effectPaths[0].find("glow"), std::string::npos);
    panel->Teardown();
    EXPECT_TRUE(panel->effectPaths.empty()) << "released on teardown";
    ConfigCache::ResetForTests();
}

TEST_F(Module85Rules, TheStepEffectRunsFromTheMarkerToTheLevelNameAndAnAdvanceStopsIt) {
    RegisterModule85();
    auto holder = engine::GameObject::Create("Module85Panel");
    auto panel = holder->AddComponent<Module85Panel>();
    auto effect = [&](const char* name) {
        auto e = engine::GameObject::Create(name);
        e->transform()->SetParent(holder->transform(), false);
        // Starts inactive, so an effect found active later was switched on by the panel.
        e->SetActive(false);
        return e;
    };
    panel->markerEffect = effect("marker");
    panel->stageEffect = effect("stage");
    panel->levelEffect = effect("level");
    struct Start {
        int32_t lit;
        bool newStage;
        int32_t x;
    };
    // With three markers lit the effect starts at 385, or at 300 when a new stage begins; nine lit
    // with a new stage starts at 85, just as none lit does. Only x varies. The starts follow one
    // another without a stop, and the timed checks below go on from the last one.
    for (const Start& c : {Start{0, false, 85}, Start{9, true, 85}, Start{3, true, 300}, Start{3, false, 385}}) {
        panel->litMarkers = c.lit;
        panel->StartLevelEffect(c.newStage);
        EXPECT_EQ(panel->effectX, c.x) << c.lit << " " << c.newStage;
        EXPECT_EQ(panel->markerEffect->transform()->localPosition(), engine::Vector3(float(c.x), -455, -1));
    }
    EXPECT_TRUE(panel->effectRunning);
    EXPECT_TRUE(panel->markerEffect->activeSelf());
    EXPECT_FALSE(panel->stageEffect->activeSelf());
    // The marker effect has to give way within 1.1 seconds, and the level effect within the 1.0
    // after that, so each wait ends between two changes. The stage effect comes last even though
    // the last start was not for a new stage.
    engine::test::StepFor(1.1);
    EXPECT_FALSE(panel->markerEffect->activeSelf()) << "the level effect takes over";
    EXPECT_TRUE(panel->levelEffect->activeSelf());
    engine::test::StepFor(1.0);
    EXPECT_FALSE(panel->levelEffect->activeSelf());
    EXPECT_TRUE(panel->stageEffect->activeSelf());

    // An advance stops a running effect before its second step.
    panel->StartLevelEffect(false);
    // The stage effect was still on from the previous run, so it too must be off afterwards. The
    // wait of 1.5 seconds is longer than the 1.1 in which the level effect took over before, so a
    // step left pending would show up as an active level effect.
    panel->StopEffects();
    engine::test::StepFor(1.5);
    EXPECT_FALSE(panel->markerEffect->activeSelf());
    EXPECT_FALSE(panel->levelEffect->activeSelf());
    EXPECT_FALSE(panel->stageEffect->activeSelf());
}
