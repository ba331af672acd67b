// Module83 end to end against the development game server: a teleport goes
// out once while one is pending and its arrival (placed on the same map,
// or a map change) reaches the own character and the notifications; a
// failed arrival only ends the pending teleport; the travel, move, fixed
// and body-less requests go out byte for byte; the travel window shows the
// map panel with its markers and the world map with its prompt.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module83/Module83Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Retrieve.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0011.h"
#include "net/messages/Msg0231.h"
#include "net/messages/Msg0527.h"
#include "net/messages/Msg0562.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// What the arrival did to the scene.
struct ArrivalFake : IModule83Arrival {
    int resets = 0;
    int screenEffectsReleased = 0;
    std::vector<std::pair<int32_t, int32_t>> placed;
    std::vector<int32_t> changedTo;
    int flagClears = 0;
    std::vector<std::pair<int32_t, int32_t>> entityAt;
    void ClearArrivalFlag() override { ++flagClears; }
    void SetEntityPosition(int32_t x, int32_t y) override { entityAt.emplace_back(x, y); }
    void ResetAction() override { ++resets; }
    void ReleaseHeldModel() override { ++screenEffectsReleased; }
    void PlaceOnMap(int32_t x, int32_t y) override { placed.emplace_back(x, y); }
    void ChangeMap(int32_t mapId, int32_t, int32_t) override {
        changedTo.push_back(mapId);
        steps.push_back("change");
    }
    // The map view follows the map change's notification: how many of them
    // had been recorded when it was set.
    void SetMapBounds(int32_t x, int32_t y) override {
        bounds.emplace_back(x, y);
        steps.push_back("bounds after " + std::to_string(mapChangesSeen ? mapChangesSeen() : 0) + " told");
    }
    int32_t CurrentMapValue() override { return 1001; }
    std::vector<std::pair<int32_t, int32_t>> bounds;
    std::vector<std::string> steps;
    std::function<int()> mapChangesSeen;
};

using support::DevResources;

using features::test::SkinAtlasDecoder;

class Module83OnTheServer : public features::test::ModuleWindowTest {
protected:
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    std::vector<std::string> Tables() const override { return {"map", "npc"}; }
    void Register() override {
        Module83State::Reset();
        ui::AutoTravel::Reset();
        ui::KeyedTipPopup::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 1001;
        own->MapX = 100;
        own->MapY = 200;
        framework::DataManager::Instance().LocalPlayer = own;
        framework::SceneMath::MapIdText = "1001";
        RegisterModule83();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module83Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module83Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module83Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::AutoTravel::Reset();
        ui::KeyedTipPopup::ResetForTests();
        Module83State::Reset();
    }
    static std::string ArrivalScript(const std::string& reply) {
        return "on message 11\n"
               "  expect Msg0011 destinationId=7\n"
               "  reply Msg0233 " +
               reply + "\n";
    }
    std::string TeleportHex() {
        net::Msg0011 m;
        m.destinationId = 7;
        return features::test::HexOf(m);
    }
    ArrivalFake arrival_;
    engine::ScopedService<IModule83Arrival> arrivalSlot_{&arrival_};
};

}  // namespace

TEST_P(Module83OnTheServer, ASecondTeleportWaitsForTheArrivalWhichPlacesTheCharacterOnItsMap) {
    support::ModuleServer server(DEVSERVER_PATH, ArrivalScript("0 mapId=1001 x=500 y=600 flag=0 value=7"));
    Connect(server);
    using N = Module83Note;
    support::NotificationRecorder log(
        {N::PositionUpdated.Name(), N::MapChanged.Name(), Module03Shared::Tracker.Name(), N::ArrivalDone.Name()});
    framework::Send(AppFacade::Instance(), N::TeleportRequest, 7);
    framework::Send(AppFacade::Instance(), N::TeleportRequest, 7);
    auto frame = server.WaitForFrame(11, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, TeleportHex());
    ASSERT_TRUE(RunUntil([&] { return !log.entries.empty(); })) << "no arrival";
    Pump(3);
    EXPECT_EQ(server.FramesOf(11).size(), 1u) << "the second request went out while the first was pending";
    EXPECT_EQ(arrival_.resets, 1);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{N::PositionUpdated.Name(), Module03Shared::Tracker.Name(),
                                                     N::ArrivalDone.Name()}));
    EXPECT_EQ(*log.Last<int32_t>(N::PositionUpdated.Name()), 1001);
    EXPECT_EQ(arrival_.placed, (std::vector<std::pair<int32_t, int32_t>>{{500, 600}}));
    EXPECT_TRUE(arrival_.changedTo.empty());
    EXPECT_EQ(arrival_.screenEffectsReleased, 1) << "the screen effect of where it stood goes";
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    EXPECT_EQ(own->MapX, 500);
    EXPECT_EQ(own->MapY, 600);
    EXPECT_EQ(own->ArrivalValue, 7);
    EXPECT_EQ(arrival_.entityAt, (std::vector<std::pair<int32_t, int32_t>>{{500, 600}}));
    EXPECT_EQ(arrival_.flagClears, 1);
    EXPECT_FALSE(Module83State::ArrivalFlag);
    // The arrival ended the pending teleport: the next one goes out.
    framework::Send(AppFacade::Instance(), N::TeleportRequest, 7);
    EXPECT_TRUE(server.WaitForFrame(
        11, [&] { Pump(); }, 2));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0011 ok", "expect Msg0011 ok"}));
}

TEST_P(Module83OnTheServer, AFailedArrivalOnlyEndsThePendingTeleportAndAnotherMapIsEntered) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11\n"
                                 "  reply Msg0233 -5 mapId=1002 x=1 y=2 flag=1 value=3\n"
                                 "  reply Msg0233 0 mapId=1002 x=40 y=50 flag=1 value=3\n");
    Connect(server);
    using N = Module83Note;
    support::NotificationRecorder log(
        {N::PositionUpdated.Name(), N::MapChanged.Name(), Module03Shared::Tracker.Name(), N::ArrivalDone.Name()});
    arrival_.mapChangesSeen = [&log] {
        int told = 0;
        for (const auto& e : log.entries) told += e.name == Module83Note::MapChanged.Name() ? 1 : 0;
        return told;
    };
    framework::Send(AppFacade::Instance(), N::TeleportRequest, 7);
    ASSERT_TRUE(RunUntil([&] { return log.entries.size() >= 5; }));
    // The map changes, the change is told, then the map view is set.
    EXPECT_EQ(arrival_.steps, (std::vector<std::string>{"change", "bounds after 1 told"}));
    EXPECT_EQ(arrival_.bounds, (std::vector<std::pair<int32_t, int32_t>>{{40, 50}}));
    arrival_.mapChangesSeen = nullptr;
    // The failure: no placement, only the end of the arrival.
    EXPECT_EQ(log.Names(),
              (std::vector<std::string>{N::ArrivalDone.Name(), N::PositionUpdated.Name(), N::MapChanged.Name(),
                                        Module03Shared::Tracker.Name(), N::ArrivalDone.Name()}));
    EXPECT_TRUE(Module83State::ArrivalFlag);
    EXPECT_EQ(*log.Last<int32_t>(N::MapChanged.Name()), 1002);
    EXPECT_EQ(arrival_.changedTo, std::vector<int32_t>{1002});
    EXPECT_TRUE(arrival_.placed.empty());
    EXPECT_EQ(arrival_.screenEffectsReleased, 1) << "only the arrival that succeeded";
    EXPECT_EQ(arrival_.flagClears, 2) << "every reply clears the local player's flag";
    EXPECT_EQ(arrival_.entityAt, (std::vector<std::pair<int32_t, int32_t>>{{40, 50}}));
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    EXPECT_EQ(own->MapId, 1002);
    EXPECT_EQ(own->MapX, 40);
    auto proxy = framework::RetrieveProxy<Module83Proxy>();
    ASSERT_TRUE(proxy);
    EXPECT_FALSE(proxy->Pending());
}

TEST_P(Module83OnTheServer, TheRequestsGoOutByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    using N = Module83Note;
    struct Case {
        int32_t map, x, y, sentMap, sentX, sentY;
    };
    // The two joined maps travel to one fixed point; any other map as asked.
    const Case travels[] = {
        {40113, 10, 20, 40103, 2588, 7420}, {40104, 10, 20, 40104, 10, 20}, {40103, 1, 2, 40103, 2588, 7420}};
    for (size_t i = 0; i < std::size(travels); ++i) {
        const Case& c = travels[i];
        ui::TravelTarget t;
        t.mapId = c.map;
        t.x = c.x;
        t.y = c.y;
        framework::Send(AppFacade::Instance(), ui::kModule83TravelRequest, t);
        net::Msg0562 m;
        m.mapId = c.sentMap;
        m.x = c.sentX;
        m.y = c.sentY;
        auto frame = server.WaitForFrame(
            562, [&] { Pump(); }, i + 1);
        ASSERT_TRUE(frame) << i;
        EXPECT_EQ(frame->payloadHex, features::test::HexOf(m)) << i;
    }
    ui::TravelTarget move;
    move.mapId = 1002;
    move.x = 30;
    move.y = 40;
    framework::Send(AppFacade::Instance(), N::MoveRequest, move);
    net::Msg0231 moved;
    moved.mapId = 1002;
    moved.x = 30;
    moved.y = 40;
    auto frame = server.WaitForFrame(231, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(moved));
    framework::Send(AppFacade::Instance(), N::FixedRequest);
    net::Msg0527 fixed;
    fixed.value = 10400;
    frame = server.WaitForFrame(527, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(fixed));
    framework::Send(AppFacade::Instance(), N::PlainRequestA);
    framework::Send(AppFacade::Instance(), N::PlainRequestB);
    for (int32_t id : {n::kModule83PlainRequestAId, n::kModule83PlainRequestBId}) {
        auto plain = server.WaitForFrame(id, [&] { Pump(); });
        ASSERT_TRUE(plain) << id;
        EXPECT_EQ(plain->payloadHex, "") << id;
    }
}

TEST_P(Module83OnTheServer, TheWindowShowsTheMapAndTheWorldMapsPromptTravelsToTheArrivalPoint) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    DevResources resources;
    auto* window = OpenWindow<Module83Window>(n::kModule83WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->listPanel && window->listPanel->built; }));
    Module83ListPanel* panel = window->listPanel.get();
    // The map, its frame and the prompt draw over the window's panel depth.
    ASSERT_TRUE(panel->clipPanel);
    EXPECT_EQ(panel->clipPanel->GetDepth(), window->GetPanelDepth() + 1);
    ASSERT_TRUE(panel->prompt);
    EXPECT_EQ(uikit::UIRenderPanel::Find(panel->prompt->transform())->GetDepth(), window->GetPanelDepth() + 3);
    ASSERT_TRUE(panel->ownMarker) << "made at the build";
    EXPECT_FALSE(panel->ownMarker->gameObject()->activeSelf()) << "hidden until the picture is in";
    // The map's picture, from the download folder, at its own size (the
    // development pictures are the viewport's).
    ASSERT_TRUE(RunUntil(DevResources::Loading([&] { return panel->imageLoaded; })));
    EXPECT_EQ(panel->PictureSize().x, 490);
    EXPECT_EQ(panel->PictureSize().y, 426);
    EXPECT_TRUE(panel->ownMarker->gameObject()->activeSelf());
    EXPECT_EQ(panel->ownMarker->normalSprite,
              n::kModule83PlayerSpritePrefix + std::to_string(framework::DataManager::Instance().LocalPlayer->Kind));
    {
        // The own character where the server put it at the int32 ends (2^31
        // once a float, past the range): its marker's cell is the range's ends.
        constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
        const engine::Rect bounds = scene::MapBounds::mapRect;
        scene::MapBounds::mapRect = engine::Rect(float(kMin), float(kMin), 4294967296.0f, 4294967296.0f);
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        scene::LocalPlayer::Spawn(own).PlaceAt(float(kMax), float(kMin));
        panel->RefreshOwnMarker();
        EXPECT_EQ(std::make_pair(own->MapX, own->MapY), std::make_pair(kMax, kMin));
        scene::LocalPlayer::ResetInstance();
        scene::MapBounds::mapRect = bounds;
        own->MapX = 100;
        own->MapY = 200;
    }
    auto other = std::make_shared<framework::PlayerData>();
    other->EntityId = 88;
    other->MapX = 1024;
    other->MapY = 1024;
    other->ExtraText = "雪见";
    framework::Send(AppFacade::Instance(), Module83Note::PlayerAdded, other);
    Pump(4);
    EXPECT_EQ(panel->titleLabel->GetText(), "新手村");
    // Map 1001: two points, one labelled point and two exits, each an icon of
    // the module's atlas drawn with its category; the first tab shows the points.
    ASSERT_EQ(panel->markers.size(), 5u);
    int shown = 0;
    for (const Module83Marker& m : panel->markers) {
        EXPECT_EQ(m.icon->atlasName, n::kModule83ListBundle);
        EXPECT_EQ(m.icon->normalSprite, m.icon->gameObject()->name());
        if (m.icon->gameObject()->activeSelf()) {
            ++shown;
            EXPECT_EQ(m.icon->gameObject()->name(), n::kModule83PointTab);
        }
    }
    EXPECT_EQ(shown, 2);
    const Module83Marker& labelled = panel->markers[2];
    EXPECT_EQ(labelled.label->GetText(), "守卫(城门" + framework::TextTable::GetTextById(105469) + ")");
    // The second exit, at (1300, 1024) of 2048 x 2048 on the 490 x 426 picture, without a label.
    EXPECT_EQ(panel->markers[3].target.mapId, 40007);
    const Module83Marker& exit = panel->markers[4];
    EXPECT_EQ(exit.target.mapId, 1002);
    EXPECT_TRUE(exit.target.useArrival);
    EXPECT_EQ(exit.target.name, "主城");
    EXPECT_FALSE(exit.label);
    const engine::Vector3 at = exit.icon->transform()->localPosition();
    EXPECT_EQ(at.x, float(int32_t(-245 + 490.0f / 2048 * 1300)));
    EXPECT_EQ(at.y, float(-int32_t(426.0f / 2048 * 1024 - 213)));
    EXPECT_TRUE(panel->playerMarkers.count("88"));
    // The exit tab lists the exit.
    panel->ShowCategory(n::kModule83ExitTab);
    EXPECT_TRUE(exit.icon->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil(DevResources::Loading([&] { return exit.icon->GetIcon() != nullptr; })))
        << "the module's atlas";
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module83_window", {8, 0.02}, support::GoldenWriter::SoftwareOnly);
    {
        // A press on the exit marker reaches the marker, one on the bare
        // picture reaches the picture: the viewport's frame, drawn over both,
        // takes neither.
        engine::Camera* camera = uikit::UITools::FindCameraForLayer(exit.icon->gameObject()->layer());
        ASSERT_NE(camera, nullptr);
        if (!camera->gameObject()->GetComponent<uikit::UICamera>())
            camera->gameObject()->AddComponent<uikit::UICamera>();
        const auto pressed = [&](const engine::Vector3& world) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(world);
            engine::RaycastHit hit;
            if (!uikit::UICamera::Raycast(engine::Vector3(screen.x, screen.y, 0), hit) || !hit.collider)
                return static_cast<engine::GameObject*>(nullptr);
            return hit.collider->gameObject();
        };
        EXPECT_EQ(pressed(exit.icon->transform()->position()), exit.icon->gameObject());
        EXPECT_EQ(pressed(panel->mapRoot->transform()->TransformPoint(at + engine::Vector3(-30, 30, 0))),
                  panel->mapImage->gameObject());
    }
    // Removing an unknown player changes nothing; the known one goes, also
    // when the removal's id was boxed as a 32-bit number.
    const size_t players = panel->playerMarkers.size();
    framework::Send(AppFacade::Instance(), Module83Note::PlayerRemoved, int64_t(12345));
    EXPECT_EQ(panel->playerMarkers.size(), players);
    AppFacade::Instance().SendNotification(Module83Note::PlayerRemoved.Name(), engine::Value(int32_t(88)));
    EXPECT_FALSE(panel->playerMarkers.count("88"));

    // The world map (its tab tapped: the switch and its press): a region
    // shows one prompt, moved on the second choice.
    window->tabTwo->OnClick(window->tabTwo->gameObject());
    window->OnTabClick(window->tabTwo->gameObject());
    EXPECT_FALSE(window->tabOne->IsOn());
    Pump(3);
    Module83SecondPanel* world = window->secondPanel.get();
    ASSERT_TRUE(world->gameObject()->activeSelf());
    EXPECT_EQ(world->buttons[0]->normalSprite, "10100");
    EXPECT_EQ(world->buttons[0]->selectedSprite, "10100" + std::string(n::kModule83WorldMapSpriteSuffix));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ASSERT_EQ(world->buttons.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const engine::Vector3 p = world->buttons[i]->transform()->localPosition();
        EXPECT_EQ(p.x, Module83SecondPanel::kRegions[i].x) << i;
        EXPECT_EQ(p.y, Module83SecondPanel::kRegions[i].y) << i;
    }
    world->OnMapButtonClick(world->buttons[3]->gameObject());
    Module83TravelPrompt* prompt = world->prompt.get();
    ASSERT_TRUE(prompt->second) << "the world map's prompt has three buttons";
    world->OnMapButtonClick(world->buttons[0]->gameObject());
    EXPECT_EQ(world->prompt.get(), prompt);
    EXPECT_EQ(prompt->gameObject()->name(), "10100" + std::string(n::kModule83PromptSuffix));
    EXPECT_EQ(prompt->transform()->localPosition().x, 597);
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module83_travel", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    // The view-map button brings the first tab back with that map, the
    // only tab selected.
    prompt->OnViewMapClick(nullptr);
    Pump(2);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(window->tabOne->IsOn());
    EXPECT_FALSE(window->tabTwo->IsOn()) << "both tabs selected";
    EXPECT_EQ(panel->shownMapId, 10100);
    // Unanswered, the travel asks first: the tip's check box carries the
    // do-not-ask-again caption, and the tip has no title.
    world->OnMapButtonClick(world->buttons[0]->gameObject());
    prompt->OnTravelClick(nullptr);
    EXPECT_EQ(ui::KeyedTipPopup::key, n::kTravelPromptKey);
    EXPECT_EQ(ui::KeyedTipPopup::toggleText, framework::TextTable::GetTextById(100205));
    EXPECT_EQ(ui::KeyedTipPopup::title, "");
    ui::KeyedTipPopup::confirmCallback.Clear();
    // With the question answered before, the travel goes out at once, to
    // the region map's arrival point (its birth point in the map table).
    ui::KeyedTipPopup::answers[n::kTravelPromptKey] = true;
    world->OnMapButtonClick(world->buttons[0]->gameObject());
    prompt->OnTravelClick(nullptr);
    net::Msg0562 travel;
    travel.mapId = 10100;
    travel.x = 1560;
    travel.y = 930;
    auto frame = server.WaitForFrame(562, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(travel));
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    // Closing lets go of the module's atlas: the next opening loads it again.
    window->Close();
    Pump(2);
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(
        framework::AssetPaths::BundlePath(n::kModule83ListBundle, n::kModule83ListFolder)));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module83OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
