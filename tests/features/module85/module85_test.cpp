// Module85's rules: the cell and detail status texts, the pages of six, the
// initial selection of a list, the progress maximum and the track lookups.
#include "features/module85/Module85.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "../../support/JsonOnlyGlb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module85/Module85Data.h"
#include "features/module85/Module85ModelWindow.h"
#include "features/module85/Module85Names.h"
#include "features/module85/Module85Window.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0838.h"
#include "net/messages/Msg1133.h"
#include "ui/widgets/SpriteButton.h"

using namespace features;
namespace n = features::names;

namespace {

// Checks the module's rules without a server: status texts, first selection, progress lookup, the
// track, and how the panel dresses, places and animates a model. The simple rules are called
// directly with small message objects, while the later tests build a bare panel, set its fields by
// hand and call one step of it. SetUp starts the test engine and fills the text table and the
// shared config table, whose cache has to be cleared whenever the table is replaced. TearDown
// clears the same statics and stops the engine last.
class Module85Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        Module85Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110766=未拥有\n101006=永久\n110752={0}天{1}时{2}分\n110767=永久拥有\n");
        // The collection's progress and special ids are in the shared table.
        ConfigCache::ResetForTests();
        // Progress has entries for levels 0 to 2 only, and the special list mixes a number with a
        // string, so lookups also meet an entry that is no id.
        framework::ConfigTables::Instance().SetTableForTests(
            ConfigCache::kNames[0], framework::Json::Deserialize(R"({"progress":[10,20,30],"special":[7,"x"]})"));
    }
    void TearDown() override {
        Module85Data::ResetForTests();
        ConfigCache::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Returns a unique_ptr because a list message owns its models; a test can push the result
    // straight into one.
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
    // Not owned wins over every state. For state 1 the remaining seconds are split into days,
    // hours and minutes: 90061 is 86400 + 3600 + 60 + 1, so 1, 1, 1 with the odd second dropped,
    // and 59 shows three zeros. With no time left in state 1 the cell stays empty and the detail
    // text says permanently owned, while state 0 does the reverse; state 2 shows nothing in either
    // place.
    for (const Case& c : {Case{false, 1, 0, "未拥有", "未拥有"}, Case{true, 0, 0, b + "永久" + end, ""},
                          Case{true, 1, 90061, a + "1天1时1分" + end, ""}, Case{true, 1, 59, a + "0天0时0分" + end, ""},
                          Case{true, 1, 0, "", "永久拥有"}, Case{true, 2, 0, "", ""}}) {
        auto e = Entry(1, c.owned, c.state, c.remaining);
        EXPECT_EQ(Module85CellStatus(*e), c.cell) << c.owned << c.state << " " << c.remaining;
        EXPECT_EQ(Module85DetailStatus(*e), c.detail) << c.owned << c.state << " " << c.remaining;
    }
}

TEST_F(Module85Rules, TheInitialSelection) {
    struct Case {
        const char* name;
        int32_t active, newId;
        std::vector<bool> owned;
        int32_t selected;
    };
    // The cases follow the order of precedence. A new id wins outright; then an active id from the
    // special list, 7 here, even though the list does not contain it; then the first owned entry;
    // and last the first entry. In the third case the active model 3 is owned but not special, so
    // 2 is still chosen.
    for (const Case& c : {Case{"a new model", 3, 9, {true, true, true}, 9},
                          Case{"a special active model, not owned", 7, 0, {false, false, false}, 7},
                          Case{"the first owned", 3, 0, {false, true, true}, 2},
                          Case{"none owned: the first", 3, 0, {false, false, false}, 1}}) {
        net::Msg0838 list;
        list.activeId = c.active;
        list.newId = c.newId;
        // Ids are the position plus one, so an expected selection of 2 means the second entry.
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
    // The level indexes the array from 0, so level 2 reads 30. Level 3 is one past the end and,
    // like a negative level, gives 0 rather than a neighbouring value.
    for (const Case& c : {Case{0, 10}, Case{2, 30}, Case{3, 0}, Case{-1, 0}, Case{1000, 0}})
        EXPECT_EQ(Module85ModelWindow::ProgressMax(c.level), c.max) << c.level;
}

TEST_F(Module85Rules, TrackLookups) {
    // The panel stands alone with no window around it; the two track lists below are all these
    // lookups need.
    engine::Handle<Module85Panel> held = engine::GameObject::Create("panel")->AddComponent<Module85Panel>();
    Module85Panel& panel = *held;
    panel.modelIds = {600000001, 600000002, 600000003};
    panel.modelLevels = {1, 13, 22};
    struct Case {
        int32_t level, best;
    };
    // The best model is the last one whose first level has been reached: 12 still gives the first
    // model, 13 the second, and 108 stays on the last. Level 0 lies before the track and gives 0,
    // no model.
    for (const Case& c :
         {Case{0, 0}, Case{1, 600000001}, Case{12, 600000001}, Case{13, 600000002}, Case{108, 600000003}})
        EXPECT_EQ(panel.BestModelFor(c.level), c.best) << c.level;
    EXPECT_EQ(panel.IndexOf(600000002), 1);
    EXPECT_EQ(panel.IndexOf(5), -1);
    // An index outside the track names no model.
    panel.shownModelId = 600000002;
    // Covers one below the range, exactly one past the end of three models, and far outside.
    for (int32_t index : {-1, 3, 12}) {
        panel.ShowModelAt(index);
        EXPECT_EQ(panel.shownModelId, 600000002) << index;
    }
}

TEST_F(Module85Rules, TheModelsDressFollowsTheLevelAroundItsFirstEffect) {
    struct Level {
        int32_t id, first;
    };
    // The numbers follow 9 * (k - 1) + 4 with k as the id's offset from 600000000: 3 gives 22 and
    // 0 gives -5. Ids 600000021 and 600000025 count as k = 11 and k = 12, hence 94 and 103.
    for (const Level& c : {Level{600000021, 94}, Level{600000025, 103}, Level{600000003, 22}, Level{600000000, -5}})
        EXPECT_EQ(Module85Panel::FirstEffectLevel(c.id), c.first) << c.id;

    // SetUp's table may already be cached, so the cache is cleared before the new table takes its
    // place.
    ConfigCache::ResetForTests();
    // Parts and animators are pairs of group and child name, effects are pairs of effect and
    // anchor name. Each list that tests skipping has one pair with an empty first half.
    framework::ConfigTables::Instance().SetTableForTests(
        ConfigCache::kNames[0], framework::Json::Deserialize(R"({"600000001": {"parts": [["g", "wing"], ["", "horn"]],)"
                                                             R"( "animators": [["g", "tail"]], "firstEffect": 1,)"
                                                             R"( "effects": [["glow", "root"], ["", "wing"]]}})"));
    auto holder = engine::GameObject::Create("Module85Panel");
    auto panel = holder->AddComponent<Module85Panel>();
    panel->model = engine::GameObject::Create("600000001");
    // The children carry the names used in the table, since the panel finds its parts by name
    // under the model.
    auto child = [&](const char* name) {
        auto c = engine::GameObject::Create(name);
        c->transform()->SetParent(panel->model->transform(), false);
        return c;
    };
    auto wing = child("wing");
    auto horn = child("horn");
    auto tail = child("tail");
    auto animator = tail->AddComponent<engine::Animator>();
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
    // Level 7 is the first one past the range, so the parts come back and the loading of effects
    // begins.
    panel->progress.level = 7;
    panel->AttachEffects();
    EXPECT_TRUE(wing->activeSelf());
    EXPECT_TRUE(animator->enabled());
    ASSERT_EQ(panel->effectPaths.size(), 1u) << "the effect without a name is not loaded";
    EXPECT_NE(panel->effectPaths[0].find("glow"), std::string::npos);
    // The effect is placed on the model's root and its load lets the bundle go.
    engine::BundleWriter writer("glow");
    writer.Add("glow", engine::AssetType::Model,
               support::JsonOnlyGlb(
                   R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"glow"}]})"));
    framework::LoadParam loaded;
    loaded.path = panel->effectPaths[0];
    // The callback's data names the anchor first and the effect second, the other way round from
    // the table's pair.
    loaded.userData = engine::Value(std::vector<std::string>{"root", "glow"});
    loaded.bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
    panel->OnEffectLoaded(loaded);
    ASSERT_EQ(panel->effectObjects.size(), 1u);
    // No child is called root; the name stands for the model's own transform.
    EXPECT_EQ(panel->effectObjects[0]->transform()->parent(), panel->model->transform());
    EXPECT_TRUE(panel->effectPaths.empty()) << "released once placed";
    panel->progress.level = 7;
    // Starts a second load and leaves it unfinished, so that Teardown has a pending path to
    // release.
    panel->AttachEffects();
    panel->Teardown();
    EXPECT_TRUE(panel->effectPaths.empty()) << "a load still under way is released on teardown";
    ConfigCache::ResetForTests();
}

TEST_F(Module85Rules, TheStepEffectRunsFromTheMarkerToTheLevelNameAndAnAdvanceStopsIt) {
    RegisterModule85();
    auto holder = engine::GameObject::Create("Module85Panel");
    auto panel = holder->AddComponent<Module85Panel>();
    // The effects start inactive, so any that is active later was switched on by the panel.
    auto effect = [&](const char* name) {
        auto e = engine::GameObject::Create(name);
        e->transform()->SetParent(holder->transform(), false);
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
    // The start position depends on both values: with three markers lit it is 385 within a stage
    // but 300 for a new stage, while none lit and all nine lit both begin at 85. Each start
    // replaces the one before, so the timed checks below follow the last case.
    for (const Start& c : {Start{0, false, 85}, Start{9, true, 85}, Start{3, true, 300}, Start{3, false, 385}}) {
        panel->litMarkers = c.lit;
        panel->StartLevelEffect(c.newStage);
        EXPECT_EQ(panel->effectX, c.x) << c.lit << " " << c.newStage;
        EXPECT_EQ(panel->markerEffect->transform()->localPosition(), engine::Vector3(float(c.x), -455, -1));
    }
    EXPECT_TRUE(panel->effectRunning);
    EXPECT_TRUE(panel->markerEffect->activeSelf());
    EXPECT_FALSE(panel->stageEffect->activeSelf());
    // The first step ends within 1.1 seconds and hands over from the marker to the level effect;
    // another second ends that one and leaves the stage object showing.
    engine::test::StepFor(1.1);
    EXPECT_FALSE(panel->markerEffect->activeSelf()) << "the level effect takes over";
    EXPECT_TRUE(panel->levelEffect->activeSelf());
    engine::test::StepFor(1.0);
    EXPECT_FALSE(panel->levelEffect->activeSelf());
    EXPECT_TRUE(panel->stageEffect->activeSelf());

    // An advance stops a running effect before its second step.
    panel->StartLevelEffect(false);
    // The stage effect is still on from the first run, so stopping has to hide that one as well as
    // the marker just started.
    panel->StopEffects();
    // Longer than the 1.1 seconds that sufficed for the first step above, so a step that was still
    // pending would have switched the level effect on by now.
    engine::test::StepFor(1.5);
    EXPECT_FALSE(panel->markerEffect->activeSelf());
    EXPECT_FALSE(panel->levelEffect->activeSelf());
    EXPECT_FALSE(panel->stageEffect->activeSelf());
}

TEST_F(Module85Rules, ALockedModelIsGreyedAndFourModelsTakeTheirFixedPlaces) {
    // Model 600000010 has an entry here that must lose against its fixed place, while 600000009
    // has none and falls back to the origin.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule85TableName,
        framework::Json::Deserialize(R"({"model": {"600000001": {"px": 10, "py": -20, "pz": -30, "ry": 90},)"
                                     R"( "600000010": {"px": 1, "py": 2, "pz": 3}}})"));
    struct Case {
        int32_t shown, best;
        bool greyed;
        engine::Vector3 position, euler, scale;
    };
    const engine::Vector3 one(1, 1, 1);
    // A model is locked when it lies beyond the best one reached: 10 against 3 is greyed, 11
    // against 12 is not. The fixed places belong to 10, 11 and 12, whereas 9 is only drawn
    // smaller, at 0.85.
    const Case cases[] = {
        {600000001, 600000001, false, {10, -20, -30}, {0, 90, 0}, one},
        {600000001, 0, false, {10, -20, -30}, {0, 90, 0}, one},  // no best model yet: nothing is locked
        {600000010, 600000003, true, {310, -285, -263}, {16, 125, -10}, one},
        {600000011, 600000012, false, {406, -423, -150}, {16, 130, -20}, one},
        {600000012, 600000012, false, {349, -395.9f, -415}, {16, 130, -20}, one},
        {600000009, 600000001, true, {0, 0, 0}, {0, 0, 0}, {0.85f, 0.85f, 0.85f}},
    };
    for (const Case& c : cases) {
        auto holder = engine::GameObject::Create("Module85Panel");
        auto panel = holder->AddComponent<Module85Panel>();
        panel->activateButton = engine::GameObject::Create("use")->AddComponent<ui::SpriteButton>();
        panel->shownModelId = c.shown;
        panel->bestModelId = c.best;
        panel->model = engine::GameObject::Create("model");
        auto part = engine::GameObject::Create("part");
        // The renderer sits on a child, so greying has to reach below the model's root to pass.
        part->transform()->SetParent(panel->model->transform(), false);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Create("part"));
        auto renderer = part->AddComponent<engine::MeshRenderer>();
        // The test keeps its own handle to this material, to see afterwards whether greying
        // changed it or gave the renderer another.
        auto shared = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
        renderer->SetSharedMaterial(shared);
        panel->PlaceModel();
        engine::Transform* t = panel->model->transform();
        EXPECT_EQ(t->parent(), holder->transform()) << c.shown;
        EXPECT_EQ(t->localPosition(), c.position) << c.shown;
        EXPECT_EQ(t->localScale(), c.scale) << c.shown;
        const engine::Vector3 euler = t->localEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // Angles are compared around the circle, since -10 may read back as 350: 350 + 10 +
            // 720 = 1080, which leaves 0. The 720 keeps the dividend positive, as fmod takes its
            // sign, and the smaller of turn and 360 - turn accepts a value just below a full turn.
            const float turn = std::fmod(euler[axis] - c.euler[axis] + 720.0f, 360.0f);
            EXPECT_NEAR(std::min(turn, 360.0f - turn), 0.0f, 0.01f) << c.shown << " " << axis;
        }
        EXPECT_EQ(panel->activateButton->IsEnabled(), !c.greyed) << c.shown;
        const std::string shader = renderer->sharedMaterial()->shader()->name();
        EXPECT_EQ(shader, c.greyed ? n::kModule85GreyShader : "Unlit/Texture") << c.shown;
        EXPECT_EQ(shared->shader()->name(), "Unlit/Texture") << "the shared material is left as it was";
        // Removes the panel and its model at once, so the next case starts without objects from
        // this one.
        engine::Object::DestroyImmediate(holder.get());
    }
}
