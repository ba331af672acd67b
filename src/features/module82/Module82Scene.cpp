#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/module68/Module68Data.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82CompactBar.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82NameInput.h"
#include "features/module82/Module82PlayerInfo.h"
#include "features/module82/PerformanceMonitor.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg1050.h"
#include "scene/main/MainScene.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Prepare;
using scenes::UseDevBundles;

// The game server's side of a hub map run as the HubMap scene plays it: the
// player's ready request (sent when the start overlay ends) is answered with
// the run's state, which reaches the hub's reply handler like a packet from
// the connection.
class HubMapRunServer : public framework::Mediator {
public:
    HubMapRunServer() : Mediator(std::string("HubMapRunServer")) {}
    std::vector<std::string> ListNotificationInterests() override {
        return {features::HubNote::Command10400915.Name()};
    }
    void HandleNotification(framework::INotification&) override {
        engine::Debug::Log("hub map scene: the player is ready, the run's state arrives");
        net::Msg0228 state;
        state.remainingSeconds = 125;
        state.totalSeconds = 150;
        state.stage = 2;
        state.wave = 3;
        state.waves = 10;
        state.elapsed = 12;
        for (auto [target, done, required] : std::vector<std::array<int32_t, 3>>{{4001, 2, 5}, {4002, 0, 1}}) {
            auto goal = std::make_unique<net::Msg1050>();
            goal->itemId = target;
            goal->count = done;
            goal->total = required;
            state.entries.push_back(std::move(goal));
        }
        auto packet = std::make_shared<framework::NetPacket>();
        framework::NetPacket::HeaderBytes header{};
        for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(net::Msg0228::kMessageId) >> (8 * i));
        packet->SetHeader(header);
        packet->SetPayload(framework::MessageEncoder::Serialize(state));
        framework::MessageHub::Broadcast(net::Msg0228::kMessageId, engine::Value(framework::PacketPtr(packet)));
    }
};

// Notes the moments of the HubMap scene's run in the log, once each.
class HubMapSceneLog : public engine::MonoBehaviour {
protected:
    void Update() override {
        features::StartCountdownOverlay* overlay = features::StartCountdownOverlay::Instance();
        if (!counting_ && overlay && overlay->digit) {
            counting_ = true;
            engine::Debug::Log("hub map scene: the start overlay counts down over the stage card");
        }
        if (counting_ && !ringShown_ && !overlay && features::CountdownWidget::Instance()) {
            ringShown_ = true;
            engine::Debug::Log("hub map scene: the overlay has ended, the countdown ring stands");
        }
        if (!cardFilled_ && features::HubStagePanel::Instance && features::HubStagePanel::Instance->lastRecord) {
            cardFilled_ = true;
            engine::Debug::Log("hub map scene: the stage card counts down from the run's state");
        }
    }

private:
    bool counting_ = false, ringShown_ = false, cardFilled_ = false;
};

// The map's own walk grid, read from the file the main scene reads on
// entering the map; a stage's alternative grid takes its place later.
void OnHubMapFileLoaded(framework::LoadParam& loaded) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t mapId = own ? own->MapId : 0;
    if (!loaded.bytes || !scene::SceneState::PutWalkGrid(*loaded.bytes, mapId)) return;
    engine::Debug::Log("hub map scene: the walk grid of map " + std::to_string(mapId) + " is in place");
}

void LoadHubMapGrid(int32_t mapId) {
    framework::ResourceLoader::Instance().LoadData(
        framework::AssetPaths::LocatePath(scene::MainScene::MapFilePath(mapId)),
        framework::LoadCallback(&OnHubMapFileLoaded), {}, {}, {}, 2);
}

// A hub map run from its start, in the order of the game: entering map
// 20210 Module82's map tab attaches the map's stage card and the action bar;
// the start overlay waits out the loading (2 s) and counts 3-2-1 over them;
// at its end it adds the countdown ring and tells the hub the player is
// ready, and the run's state answers: the card's countdown, stage bar, wave
// and goals, and the ring's stage. The overlay shows on frame 90, the run on
// frame 240 (at 30 frames a second).
void BuildHubMapScene() {
    UseDevBundles();
    Prepare({n::kHubCountdownTable, n::kHubMapTable, n::kHubTargetTable});
    FeatureSceneTicker::tickSeconds = true;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = n::kHubStagedMapId;
    framework::DataManager::Instance().LocalPlayer = own;
    // Entering the map reads its walk grid first, as the main scene does.
    LoadHubMapGrid(own->MapId);
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return;
    // The ring stands below the screen's top-right corner.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(root, 568, 320, 0);
    // The hub's proxy is made with the session; here the scene's server stands in.
    scenes::UseProxy<features::RequestHubProxy>();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<HubMapRunServer>());
    static std::unique_ptr<features::Module82MapPanels> panels;
    panels = std::make_unique<features::Module82MapPanels>(root);
    panels->SetPosition(-330, 100, 0);
    panels->ShowForMap(own->MapId);
    panels->SetVisible(true);
    features::AddStartCountdownOverlay();
    engine::GameObject::Create("HubMapSceneLog")->AddComponent<HubMapSceneLog>();
}

// The name window shown over the darker backdrop with a suggested name.
void BuildNameInputScene() {
    scenes::Prepare({});
    NameInputWindow* window = NameInputWindow::Instance();
    window->Build();
    window->SetRandomName("云天行");
    window->Show();
}

// The battle bar of a match on the arena across the top, its art from
// Module68's atlas, both sides' bars part down; the level bar along the
// bottom two fifths into level 30; the performance monitor at the upper
// left.
void BuildBattleBarScene() {
    UseDevBundles();
    Prepare({n::kModule82LevelTable});
    FeatureSceneTicker::tickSeconds = true;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 30;
    own->Field18 = 12000;
    framework::DataManager::Instance().LocalPlayer = own;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return;
    auto battle = std::make_shared<features::Module68Result>();
    battle->Head1 = 45;
    battle->Head2 = features::Module82CompactBar::kCountdownPhase;
    battle->Head3 = 30;
    battle->First = {10001, "云天行", 30, 2, 720, 1000, 40, 100};
    battle->Second = {20002, "风无痕", 2035, 1, 300, 1000, 90, 100};
    features::Module68Data::CurrentResult = battle;
    scene::SceneState::Map30101Flag = true;
    auto bar = ui::UIFactory::AddChildComponent<features::Module82CompactBar>(root, 0, 0, 0);
    bar->SetPosition(0, 320, 0);
    bar->SetVisible(true);
    ui::HudScreenAnchors::BottomCentreAnchor = ui::UIFactory::AddChildAt(root, 0, -320, 0);
    features::Module82PlayerInfo::Instance();
    features::PerformanceMonitor::Instance()->Show();
}

}  // namespace

void RegisterModule82Scenes() {
    engine::SceneManager::RegisterScene("Module82BattleBar", BuildBattleBarScene,
                                        "the battle bar of an arena match, the level bar two fifths into level 30 "
                                        "and the performance monitor");
    engine::SceneManager::RegisterScene("Module82NameInput", BuildNameInputScene,
                                        "the name window over the darker backdrop with a suggested name");
    engine::SceneManager::RegisterScene(
        "HubMap", BuildHubMapScene,
        "a hub map run from its start: the stage card, the start overlay counting down, the ring and the run's state");
}

}  // namespace features
