// What the tests of the game UI share: a fixture with a fresh engine on the
// fixed frame time, the development skin as the first shared atlas, a UI
// root, an own character on a chosen map and the popups' texts, and fakes
// of the services the popups call upwards.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Value.h"
#include "engine/io/AssetBundle.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/CountdownActionPopup.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/EntityPromptView.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace ui::test {

// Frames of the game: the engine's frame and the shared channel's tick.
inline void Frame(int n = 1) {
    // The engine steps before the channels tick, so a tick comes after the updates of its own
    // frame.
    for (int i = 0; i < n; ++i) {
        engine::test::Step();
        framework::EventChannels::TickAll();
    }
}

// The texts the popups show in the tests (and in the golden image).
inline constexpr const char* kTexts =
    "101210=确定\n101211=取消\n107421={0}秒后自动复活\n107422=（副本）\n107423=复活\n107424=原地复活\n"
    "107425=是否花费元宝原地复活？\n107426=不再提示\n107427=提示\n106130=借你{0}，{1}\n106131=送你{0}，{1}\n"
    "106133=同意\n106134=拒绝\n110215={0}千{1}\n110216={0}\n";

// Fakes of the services above the window framework.
struct FakeGameServices : IItemRows, IReviveState, IGuideSession, IEntityNavigation {
    // IItemRows
    std::map<std::string, std::array<int32_t, 4>> rows;
    // An unknown key gives an empty optional, which differs from a row of four zeros. A known row
    // is returned as a copy.
    std::optional<std::array<int32_t, 4>> GetRow(const std::string& key) const override {
        auto it = rows.find(key);
        return it == rows.end() ? std::nullopt : std::optional(it->second);
    }
    // IReviveState
    std::optional<int32_t> freeRevives;
    bool listed = false;
    bool flag = false;
    bool revived = false;
    std::optional<int32_t> FreeReviveCount() const override { return freeRevives; }
    void SetFreeReviveCount(int32_t n) override { freeRevives = n; }
    bool SharedIdListed() const override { return listed; }
    // Reading the flag also clears it: after a test sets it, the first call returns true and the
    // second false.
    bool TakeReviveFlag() override { return std::exchange(flag, false); }
    bool LocalPlayerRevived() const override { return revived; }
    // Puts the id into the text, so 5 gives "[item 5]" and a test can tell from a label which item
    // was asked for.
    std::string ColoredItemName(int64_t id) const override { return "[item " + std::to_string(id) + "]"; }
    int linkedWindowModeSets = 0;
    void SetLinkedWindowMode() override { ++linkedWindowModeSets; }
    // IGuideSession
    std::string guideKey;
    // The guide calls that change something share this one list, so a test can check their order
    // across different methods.
    std::vector<std::string> guideCalls;
    bool IsCurrent(const std::string& key) const override { return key == guideKey; }
    // Writes the target's name, or a dash for null, and then the mode: an object "ok" with mode 2
    // gives "start ok 2". The float is not recorded.
    void Start(engine::GameObject* target, int32_t mode, float) override {
        guideCalls.push_back("start " + (target ? target->name() : std::string("-")) + " " + std::to_string(mode));
    }
    // With the key emptied, IsCurrent no longer accepts the key that was current before.
    void End() override {
        guideCalls.push_back("end");
        guideKey.clear();
    }
    bool travelStep = false;
    // Two separate answers that a test may set independently; only CloseTouchMask changes both
    // together.
    bool maskClosed = true;
    bool maskShown = false;
    bool AtTravelStep() const override { return travelStep; }
    // Besides recording the call it turns the travel step off, so AtTravelStep answers false from
    // then on.
    void ClearStepKey() override {
        guideCalls.push_back("clear step");
        travelStep = false;
    }
    bool TouchMaskClosed() const override { return maskClosed; }
    bool TouchMaskShown() const override { return maskShown; }
    void CloseTouchMask() override {
        guideCalls.push_back("close mask");
        maskClosed = true;
        maskShown = false;
    }
    void MarkContinuing(engine::GameObject* target, int32_t kind, float) override {
        guideCalls.push_back("mark " + (target ? target->name() : std::string("-")) + " " + std::to_string(kind));
    }
    // A missing name is written as a dash and the last word tells where the guide starts: item
    // "a", entry "b", no name and a true flag give "entry guide a b - first".
    void StartEntryGuide(const std::string& item, const std::string& entry, const std::optional<std::string>& name,
                         bool fromFirstStep) override {
        guideCalls.push_back("entry guide " + item + " " + entry + " " + name.value_or("-") +
                             (fromFirstStep ? " first" : " entry"));
    }
    // IEntityNavigation
    std::vector<int64_t> entities;
    std::vector<int64_t> wentTo;
    bool HasEntity(int64_t id) const override {
        for (int64_t e : entities)
            if (e == id) return true;
        return false;
    }
    // Records the id without asking HasEntity, so a list with an id outside entities shows that
    // the caller did not hold back.
    void GoToEntity(int64_t id) override { wentTo.push_back(id); }

    // These four take the address of this object, so the fake must stay where it was built. They
    // stand after the data they serve and are therefore constructed last and destroyed first.
    engine::ScopedService<IItemRows> rows_{this};
    engine::ScopedService<IReviveState> revive_{this};
    engine::ScopedService<IGuideSession> guide_{this};
    engine::ScopedService<IEntityNavigation> navigation_{this};
};

// Records the notifications of the names given.
class NotificationLog : public framework::Mediator {
public:
    // Every log passes the same mediator name, so two logs on one facade cannot be told apart by
    // name.
    explicit NotificationLog(std::vector<std::string> names)
        : framework::Mediator("PopupNotificationLog"), names_(std::move(names)) {}
    std::vector<std::string> ListNotificationInterests() override { return names_; }
    // Keeps name and body in order of arrival, repeats included.
    void HandleNotification(framework::INotification& n) override { received.emplace_back(n.Name(), n.Body()); }
    // Registers a log on the facade for the names; removed when it goes.
    static std::shared_ptr<NotificationLog> Watch(std::vector<std::string> names) {
        auto log = std::make_shared<NotificationLog>(std::move(names));
        framework::Facade::InstanceBase().RegisterMediator(log);
        return log;
    }
    std::vector<std::pair<std::string, engine::Value>> received;

private:
    std::vector<std::string> names_;
};

// A fresh engine with the UI types, the development skin and a UI root;
// the shared channels cleared before and after.
class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset before anything is registered or loaded into it.
        engine::test::Reset();
        ui::RegisterTypes();
        UIAssets::Clear();
        framework::EventChannels::ClearAll();
        atlas = SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        // A failed assertion leaves SetUp at once, so no root is made. The test body is then
        // skipped, but TearDown still runs and has to cope with the half-finished setup.
        ASSERT_TRUE(atlas) << "no development skin under " << DEVDATA_DIR;
        root = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        // Channels and shared assets are cleared while the engine is still up, before its
        // shutdown.
        framework::EventChannels::ClearAll();
        UIAssets::Clear();
        engine::test::Shutdown();
    }

    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
};

// The fixture for popup and window tests. Popups, window manager, registries and texts keep static
// state that outlives a single test, so it is reset at both ends: before, against leftovers of
// other tests, and after, so that nothing reaches the next one.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        UIRoots::Reset();
        UIAssets::Clear();
        WindowManager::ResetForTests();
        ComponentRegistry::ResetInstance();
        ToggleGroup::ResetAll();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // Loaded onto the table just reset, so the popups find these texts and none from an
        // earlier test.
        framework::TextTable::Load(kTexts);
        atlas = SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas) << "no development skin under " << DEVDATA_DIR;
        UIAssets::SetAtlasA(atlas.get());
        root = uikit::UITools::CreateUI(false);
        // The scaling is settled before the root is handed to UIRoots, so windows opened through
        // it are laid out against a height of 640.
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        root->GetScreenRoot()->manualHeight = 640;
        UIRoots::SetUIRoot(root->gameObject());
        // Taken before SetMap, which creates a character when there is none. TearDown puts this
        // pointer back, so a character created here does not stay in the data manager.
        savedPlayer_ = framework::DataManager::Instance().LocalPlayer;
        SetMap(20010);
        ResetPopups();
    }
    void TearDown() override {
        // The popups let go of their instances and callbacks before the managers and assets they
        // may use are reset.
        ResetPopups();
        framework::DataManager::Instance().LocalPlayer = savedPlayer_;
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ToggleGroup::ResetAll();
        ComponentRegistry::ResetInstance();
        WindowManager::ResetForTests();
        UIRoots::Reset();
        UIAssets::Clear();
        // The skin's bundle goes with the test: the bundles' memory budget
        // is the whole program's, so a binary of many tests would run out.
        for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
            if (bundle) bundle->Unload(true);
        // Comes last, because the steps above still work with engine objects.
        engine::test::Shutdown();
    }
    // Callbacks set by a test may capture its local variables, so they must be cleared before the
    // next test. It touches static members only and can be called with no popup open.
    static void ResetPopups() {
        ConfirmDialog::ResetOptions();
        ConfirmDialog::firstCallback.Clear();
        ConfirmDialog::secondCallback.Clear();
        ConfirmDialog::instance = {};
        KeyedTipPopup::ResetForTests();
        CountdownActionPopup::instance = {};
        CountdownActionPopup::mapSuffixText.clear();
        ConfigDetailPopup::instance = {};
        ConfigDetailPopup::killer.reset();
        ConfigDetailPopup::droppedItems.reset();
        EntityPromptView::instance = {};
    }
    // The own character, on the map.
    static void SetMap(int32_t mapId) {
        // A reference to the manager's own pointer, so a character made here is stored there. A
        // later call in the same test keeps the character, changes its map and sets level and
        // Field6 to the same values again.
        auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = mapId;
        own->Level = 30;
        own->Field6 = 1;
    }
    // This member hides the free function of the same name; without the qualifier it would call
    // itself forever.
    static void Frame(int n = 1) { test::Frame(n); }
    // Frames for the seconds of game time (30 frames a second).
    static void Seconds(double s) { Frame(static_cast<int>(s * 30 + 0.5)); }
    // A press of a button (its object's relay, pressed down).
    static void Press(engine::GameObject* go) {
        // A failure here returns from Press only: the null is not used, but the calling test goes
        // on.
        ASSERT_NE(go, nullptr);
        // Calls the relay's handler directly, so its effects have happened when Press returns. No
        // release follows.
        uikit::UIEventRelay::Get(go)->onPress(go, true);
    }

    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;

private:
    std::shared_ptr<framework::LocalPlayerData> savedPlayer_;
};

// The notification and notice recorders of the game-wide services' tests.
using support::NoticeLog;
using support::NotificationRecorder;

// Scene entities that record what the entity registry does to them, and
// registry hooks that make them.
// A player-and-actor entity that counts its placements and keeps its calls.
class FakeEntity : public IRegistryEntity, public IActorEntity, public IPlayerEntity {
public:
    // The flag decides only what IsPlayer answers. Every fake implements the player interface, so
    // a cast to IPlayerEntity also succeeds for one that is not a player.
    explicit FakeEntity(bool player) : player_(player) {}

    // --- framework::ISceneEntity
    framework::EntityData* GetData() const override { return data.get(); }
    void Destroy() override { ++destroyed; }
    void SetObjectName(const std::string& name) override { objectName = name; }
    bool IsPlayer() const override { return player_; }

    // --- IRegistryEntity
    void Init(const std::shared_ptr<framework::EntityData>& record) override {
        data = record;
        // Both pointers share one record. A record of another type leaves playerData as it was, so
        // GetPlayerData returns null for an entity that has only met such records.
        if (auto p = std::dynamic_pointer_cast<framework::PlayerData>(record)) playerData = p;
        ++inits;
    }
    void ScreenDepthPosition() override { ++placements; }
    void PlaceAt(int32_t x, int32_t y) override { placedAt.push_back(engine::Vector2(float(x), float(y))); }
    void SetMapPosition(float x, float y) override { mapPosition = engine::Vector2(x, y); }
    std::string GetModelFolder() const override { return modelFolder; }

    // --- IActorEntity
    bool FollowReadyA() const override { return following; }
    bool FollowReadyB() const override { return following; }
    void SetPath(const std::vector<engine::Vector2>& p) override {
        path = p;
        // The address lets a test check that the very same list was passed on. It belongs to the
        // caller and may be gone later, so read the points from the copy in path.
        pathList = &p;
        ++pathsSet;
    }
    // Only counts; path and pathList still show the last path set.
    void ClearPath() override { ++pathClears; }
    // The speed takes the place of z: a move to (3, 4) at speed 2 is kept as (3, 4, 2). The last
    // argument is dropped.
    void MoveToPoint(float x, float y, float speed, double) override { moves.push_back(engine::Vector3(x, y, speed)); }
    void ApplyStatePair(int32_t a, int32_t b) override { pair = {a, b}; }
    void OnActionBlockChanged() override { ++blockChanges; }

    // --- IPlayerEntity
    framework::PlayerData* GetPlayerData() override { return playerData.get(); }
    void ApplyAppearance() override { ++appearances; }
    void SetAttachment(const std::shared_ptr<framework::PlayerEntryData>& record) override { attachment = record; }
    void SetAttachmentState(int32_t state) override { attachmentState = state; }
    // Keeps every actor in order, null ones included, whereas the attachment setters above keep
    // just the latest value.
    void AttachLinkedActor(const framework::EntityPtr& actor) override { linked.push_back(actor); }
    void SetLinkedActorId(int64_t id) override { linkedId = id; }

    std::shared_ptr<framework::EntityData> data;
    std::shared_ptr<framework::PlayerData> playerData;
    std::string objectName;
    std::string modelFolder = "role";
    bool following = false;
    int destroyed = 0, inits = 0, placements = 0, pathClears = 0, pathsSet = 0, blockChanges = 0, appearances = 0;
    std::vector<engine::Vector2> placedAt;
    engine::Vector2 mapPosition{0, 0};
    std::vector<engine::Vector2> path;
    const std::vector<engine::Vector2>* pathList = nullptr;
    std::vector<engine::Vector3> moves;
    std::pair<int32_t, int32_t> pair{0, 0};
    std::shared_ptr<framework::PlayerEntryData> attachment;
    int32_t attachmentState = 0;
    std::vector<framework::EntityPtr> linked;
    // Starts at -1, so a test can tell an id of 0 that was set from no call at all.
    int64_t linkedId = -1;

private:
    bool player_;
};

// Makes FakeEntity objects (players for the player class) and keeps them.
class FakeRegistryHooks : public IEntityRegistryHooks {
public:
    // The hooks keep a shared pointer of their own, so a test can still read the counters of an
    // entity after the registry has let go of it. Any class other than Player gives a fake that is
    // not a player.
    std::shared_ptr<IRegistryEntity> Create(EntityClass kind) override {
        auto e = std::make_shared<FakeEntity>(kind == EntityClass::Player);
        made.push_back(e);
        return e;
    }
    // Gives the same answer for every entity; the test chooses it through the flag.
    bool IsHostile(const framework::EntityData&) override { return hostile; }
    void StopPeriodicActions() override { ++stops; }
    // Holds the latest target only; a null passed in clears it.
    void SetLocalTarget(const framework::EntityPtr& e) override { target = e; }
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override { ++animations; }

    std::vector<std::shared_ptr<FakeEntity>> made;
    bool hostile = false;
    int stops = 0, animations = 0;
    framework::EntityPtr target;
};

// Fills in id and kind and leaves the other fields at their defaults. The record is not entered
// anywhere; the caller passes it on.
inline std::shared_ptr<framework::PlayerData> PlayerRecord(int64_t id, int32_t kind = framework::EntityKind::Kind261) {
    auto r = std::make_shared<framework::PlayerData>();
    r->EntityId = id;
    r->Kind = kind;
    return r;
}

// Gives null for an empty pointer or an entity of another type. The result does not own the
// entity, so use it only while something else keeps that alive.
inline FakeEntity* Fake(const framework::EntityPtr& e) { return dynamic_cast<FakeEntity*>(e.get()); }

}  // namespace ui::test
