// The guide's test scene: the own character spawned with its root, a small
// guide window registered under the guide window's name (it records the
// passages it opens; Tap closes it and runs the continuation left in the
// window arguments), the main UI anchors of the skip button, and a fake of
// the neighbouring subsystems that records what the guide asked of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/Guide.h"
#include "features/guide/GuideController.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/guide/QuestGuide.h"
#include "features/guide/QuestGuideSteps.h"
#include "features/guide/StoryRunner.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "ui/RegisterTypes.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"

namespace features::test {

// The guide window as the tests need it.
class TestGuideWindow : public ui::RegisteredView, public IGuideWindowLines {
public:
    // Keys of the opened passages in order; an opening without arguments or without a key is
    // recorded as an empty string. The list is static, so it outlasts any one window and SetUp has
    // to empty it.
    static inline std::vector<std::string> opened;
    // The window opened last, not owned. Close leaves the pointer set, so a reader has to test
    // isOpen as well, as IsShowing and Tap do.
    static inline TestGuideWindow* current = nullptr;
    // Two lines a passage.
    std::vector<Module96Data> lines;
    std::vector<Module96Data>& Lines() override { return lines; }
    // The key is read from the shared arguments at this moment, so they must be filled in before
    // the window opens. Reopening replaces the lines with two default ones.
    void Open(int32_t) override {
        isOpen = true;
        current = this;
        lines.assign(2, Module96Data{});
        opened.push_back(GuideWindowArgs::Instance && GuideWindowArgs::Instance->Key ? *GuideWindowArgs::Instance->Key
                                                                                     : "");
    }
    // The window's closing code: the continuation left in the arguments
    // runs, the arguments go, the guide may go on.
    void Close() override {
        // A second Close does nothing, so a continuation runs at most once for each opening.
        if (!isOpen) return;
        isOpen = false;
        // Kept before Clear, because the continuation is called through it afterwards. Clearing
        // comes first since the continuation may open the next passage with new arguments, which a
        // later Clear would wipe.
        auto args = GuideWindowArgs::Instance;
        GuideWindowArgs::Clear();
        // Set before the continuation, which therefore already sees the guide as ready.
        GuideFlags::Instance().GuideReady = true;
        if (args && args->OnClose) args->OnClose(nullptr);
    }
    // Compares with the latest opening only: after passages A and B, asking for A gives false even
    // though A is still in the list.
    static bool IsShowing(const std::string& key) {
        return current && current->isOpen && !opened.empty() && opened.back() == key;
    }
    // ASSERT_TRUE needs a void function, and a failure here leaves Tap only; the calling test goes
    // on with its next statement.
    static void Tap() {
        ASSERT_TRUE(current && current->isOpen) << "no guide window is open";
        current->Close();
    }
};

// The window framework's view look-up, as the game installs it.
class Views : public framework::IViewRegistry {
public:
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

// Callbacks handed to this fake are stored and not run, so the story stands still until the test
// invokes one. The optional answers are empty unless a test fills them in.
class FakeGuideWorld : public IGuideWorld {
public:
    std::vector<int32_t> stages;
    std::vector<std::string> calls;
    std::vector<std::pair<int32_t, Callback>> highlights;
    std::vector<std::string> steps;
    // Runs inside the ReportGuideStage call, after the stage is recorded, so a test can react
    // before the guide gets control back.
    std::function<void(int32_t)> onStage;
    engine::Vector3 anchor{250.7f, 130.2f, 0};

    void ReportGuideStage(int32_t stage) override {
        stages.push_back(stage);
        if (onStage) onStage(stage);
    }
    // The callback is stored even when it is empty; a test can tell from that whether the story
    // continues by itself after this slot.
    void HighlightSlot(int32_t slot, Callback callback) override { highlights.emplace_back(slot, callback); }
    void ClearPanelGuide() override { calls.push_back("clearPanel"); }
    void SetModule82Hidden(bool hidden) override { calls.push_back(hidden ? "hide82" : "show82"); }
    std::optional<engine::Vector3> SkipAnchor() override { return anchor; }
    void SetMainHudActive(bool on) override { calls.push_back(on ? "hudOn" : "hudOff"); }
    // Writes the same words as SetMainHudActive, so an entry in calls does not tell which of the
    // two was used.
    void SetHudOverlayActive(bool on) override { calls.push_back(on ? "hudOn" : "hudOff"); }
    void ShowHint() override { calls.push_back("hint"); }
    void HideHint() override { calls.push_back("hideHint"); }
    // Map 60100 with index 2 is recorded as "assets 60100 2".
    void LoadMapAssets(int32_t map, int32_t index) override {
        calls.push_back("assets " + std::to_string(map) + " " + std::to_string(index));
    }
    std::vector<float> menuMarks;
    std::optional<int32_t> questState;
    // The quest id is ignored: one answer serves for every quest.
    std::optional<int32_t> QuestState(int32_t) override { return questState; }
    std::vector<Callback> menuCallbacks;
    void MarkMenuButton(float value, Callback callback) override {
        menuMarks.push_back(value);
        menuCallbacks.push_back(callback);
    }
    std::vector<Callback> routeEnds;
    // With realRoute the game's own route advance runs as well.
    bool realRoute = false;
    // With realRoute the same callback is both stored and passed to the game's version, so a test
    // that also invokes the stored copy may run it twice.
    void AdvanceRoute(Callback onEnd) override {
        routeEnds.push_back(onEnd);
        if (realRoute) IGuideWorld::AdvanceRoute(onEnd);
    }
    void ContinueFromMenu() override { calls.push_back("continueFromMenu"); }
    void StopPeriodicActions() override { calls.push_back("stopPeriodic"); }
    void SetModule25Enabled(bool on) override { calls.push_back(on ? "module25On" : "module25Off"); }
    std::optional<engine::Vector2> restPosition;
    std::optional<engine::Vector2> Module82RestPosition() override { return restPosition; }
    std::vector<engine::Vector3> panelPlaces;
    // The depth comes first in the arguments but last in the record: a call with (1, 20, 30) is
    // stored as (20, 30, 1).
    void PlaceModule82Panel(int32_t z, int32_t x, int32_t y) override {
        panelPlaces.emplace_back(float(x), float(y), float(z));
    }
    std::vector<bool> periodicEnabled;
    void SetPeriodicEnabled(bool on) override { periodicEnabled.push_back(on); }
};

// A character in the registry with its root at (x, 0, y).
inline std::shared_ptr<scene::ActorEntity> AddActor(int64_t id, const char* extra, float x, float y) {
    auto actor = std::make_shared<scene::ActorEntity>();
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = id;
    // With a null extra the field keeps its default, which need not be the same as passing an
    // empty text.
    if (extra) data->ExtraText = extra;
    actor->SetEntityData(data);
    // The root has to exist before the next line reaches for its transform.
    actor->EnsureRoot();
    actor->GetRootObject()->transform()->SetLocalPosition(engine::Vector3(x, 0, y));
    ui::EntityRegistry::Add(actor);
    return actor;
}

class GuideScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // The registry entry below refers to the class by this string, so the two spellings must
        // stay the same.
        engine::Class<TestGuideWindow>("TestGuideWindow").Base<ui::RegisteredView>();
        ui::ComponentRegistry::ResetInstance();
        ui::ComponentRegistry::Instance().ReplaceEntry(names::kGuideWindowName, "TestGuideWindow");
        framework::EventChannels::ClearAll();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        TestGuideWindow::opened.clear();
        TestGuideWindow::current = nullptr;
        ResetGuide();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->MapId = 10100;
        own_->Field5 = 1;
        // The data manager, the spawned player and own_ are given the same record, so a test can
        // still change a field such as MapId through own_ after SetUp.
        framework::DataManager::Instance().LocalPlayer = own_;
        player_ = &scene::LocalPlayer::Spawn(own_);
        // The model with its animator (the action steps set its state).
        player_->modelObject = engine::GameObject::Create("PlayerModel");
        animator_ = player_->modelObject->AddComponent<engine::Animator>();
        // The int parameter gives a step that sets Action something to write to; idle is the only
        // state.
        animator_->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(
            R"({"parameters": [{"name": "Action", "type": "int"}], "states": [{"name": "idle", "clip": "idle"}]})",
            "guide"));
        uiRoot_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[1]);
        // The main UI's anchors: the skip button's host.
        anchors_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[7]);
        auto host = engine::GameObject::Create("SkipHost");
        host->transform()->SetParent(anchors_->transform(), false);
        auto anchor = engine::GameObject::Create("Anchor");
        anchor->transform()->SetParent(host->transform(), false);
        world_ = std::make_unique<engine::ScopedService<IGuideWorld>>(&fake_);
        views_ = std::make_unique<engine::ScopedService<framework::IViewRegistry>>(&viewRegistry_);
        // The listener captures this fixture, so it must be removed before the fixture goes. The
        // text is copied because a string_view does not own its characters.
        logId_ = engine::Debug::AddListener(
            [this](std::string_view m, std::string_view, engine::LogType) { log_.emplace_back(m); });
    }
    void TearDown() override {
        // Goes first, so messages logged by the rest of the teardown do not reach log_.
        engine::Debug::RemoveListener(logId_);
        GuideController::Instance.reset();
        scene::SceneLookups::GuidedMove = false;
        scene::SceneLookups::StoryLock = false;
        // A wait that never ended lets its owner go.
        if (auto wait = GuideCurrentSteps::controller) wait->Cancel();
        ResetGuide();
        StoryStageHandler::ResetForTests();
        framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
        ui::LoadingOverlay::showing = false;
        GuideCurrentSteps::runner.reset();
        GuideCurrentSteps::controller.reset();
        // Reset by hand so that both service registrations end before the engine shuts down; the
        // members' own destructors would run only after TearDown.
        world_.reset();
        views_.reset();
        framework::EventChannels::ClearAll();
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::ComponentRegistry::ResetInstance();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // n frames with the channels ticked.
    void Ticks(int n) {
        // Each pass runs the engine's frame, then the loader, then the channels, so channel
        // callbacks come after that pass's loading. Ticks(30 * 20 + 150 + 2) makes 752 passes.
        for (int i = 0; i < n; ++i) {
            engine::test::Step();
            framework::ResourceLoader::Instance().Tick();
            framework::EventChannels::TickAll();
        }
    }
    // Frames until done() holds, at most `limit`.
    bool TickUntil(const std::function<bool()>& done, int limit = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is evaluated once more for the result, so done() should have no side effects.
        for (int i = 0; i < limit && !done(); ++i) Ticks(1);
        return done();
    }
    // Sets the root's position at once, without walking; the map's y becomes the world's z, so
    // (1239, 3687) is placed at (1239, 0, 3687).
    void PutPlayerAt(float x, float y) {
        player_->GetRootObject()->transform()->SetLocalPosition(engine::Vector3(x, 0, y));
    }
    // Searches for a part of any message since SetUp, whatever its log type; the fixture does not
    // empty the list in between.
    bool Logged(const std::string& part) const {
        for (const auto& line : log_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before world_, which holds its address: members are destroyed in reverse order, so
    // the registration goes before the fake. The same holds for viewRegistry_ and views_.
    FakeGuideWorld fake_;
    std::unique_ptr<engine::ScopedService<IGuideWorld>> world_;
    Views viewRegistry_;
    std::unique_ptr<engine::ScopedService<framework::IViewRegistry>> views_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Not owned; TearDown's ResetInstance ends its use.
    scene::LocalPlayer* player_ = nullptr;
    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::GameObject> anchors_;
    engine::Handle<engine::GameObject> uiRoot_;
    std::vector<std::string> log_;
    int logId_ = 0;
};

}  // namespace features::test
