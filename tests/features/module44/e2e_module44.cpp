// Module44 end to end against the development game server: Module42's
// request notification sends the event request, the replies place the event
// object, fill the board beside the map (its rows, the own row, its titles),
// stack the picture popups and show the banner; the end of the event takes
// the object away; the cleared message closes Module42's window; failed
// replies change nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/instance/InfoPanel.h"
#include "features/module42/Module42Data.h"
#include "features/module44/Module44.h"
#include "features/module44/Module44Data.h"
#include "features/module44/Module44Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0350.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/state/SceneState.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kEventScript =
    "on message kModule44EventCommand\n"
    "  reply Msg0349 0 remainingSeconds=90\n"
    "  reply Msg0346 0 entries=[{\"1\":1,\"2\":\"云天行\",\"3\":1,\"4\":9000},{\"1\":2,\"2\":\"[ff0000]红\",\"3\":2,"
    "\"4\":800}] ownEntry={\"1\":1,\"2\":\"云天行\",\"3\":1,\"4\":9000} layoutNumber=7\n"
    "  reply Msg0439 0 pictureNumber=1\n"
    "  reply Msg0439 0 pictureNumber=2\n"
    "  reply Msg0439 0 pictureNumber=3\n"
    "  reply Msg0439 0 pictureNumber=4\n"
    "  reply Msg0350 0 bannerKind=1\n"
    "  reply Msg0341 0 clearCode=1\n";

constexpr const char* kEndScript =
    "on message kModule44EventCommand\n"
    "  reply Msg0349 0 remainingSeconds=0\n"
    "  reply Msg0341 0 clearCode=0\n";

// The board's background bundle is an atlas of the UI kit's description, as
// the game's UI services read it.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class Module44OnTheServer : public features::test::ModuleWindowTest {
protected:
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    void Register() override {
        Module44Data::ResetForTests();
        // The board's background and the popups' pictures are files of the
        // development data.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::ResourceLoader::Instance().Reset();
        // The main scene's top-left screen anchor, which the board is placed by.
        anchor_ = engine::GameObject::Create("top left");
        ui::HudScreenAnchors::Place(anchor_.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
        ui::NamedPopupEntry::ResetForTests();
        ui::EntityRegistry::ResetForTests();
        scene::SceneState::EventCleared = false;
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->ExtraText = "云天行";
        own_->MapId = n::kModule44MapId;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule44();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module44Proxy>()); }
    void Unregister() override {
        if (InfoPanel* board = Module44Board::Existing()) engine::Object::Destroy(board->gameObject());
        ui::HudScreenAnchors::Reset();
        if (anchor_) engine::Object::Destroy(anchor_.get());
        AppFacade::Instance().RemoveProxy(Module44Proxy::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::EntityRegistry::ResetForTests();
        ui::NamedPopupEntry::ResetForTests();
        Module44Data::ResetForTests();
        scene::SceneState::EventCleared = false;
        engine::Application::SetPersistentDataPath("");
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<engine::GameObject> anchor_;
};

}  // namespace

TEST_P(Module44OnTheServer, TheEventPlacesItsObjectAndFillsTheBoard) {
    support::ModuleServer server(DEVSERVER_PATH, kEventScript);
    Connect(server);
    support::NotificationRecorder windows({framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module42Note::Module44Request);
    auto frame = server.WaitForFrame(n::kModule44EventCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no event request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !windows.entries.empty(); })) << "no cleared message";
    Pump(10);
    auto placed = std::dynamic_pointer_cast<scene::PlacedModelEntityB>(ui::EntityRegistry::Get(n::kModule44EntityId));
    ASSERT_TRUE(placed) << "the event's object is placed";
    InfoPanel* board = Module44Board::Existing();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->rows.size(), 2u);
    EXPECT_EQ(board->rows[0].name, "[00ff00]云天行[-]") << "the own row is marked";
    EXPECT_NE(board->rows[1].name, "[ff0000]红") << "colour codes of a name are escaped";
    EXPECT_EQ(board->rows[1].scoreText, "800");
    ASSERT_TRUE(board->list);
    EXPECT_EQ(board->list->GetList()->cells.size(), 2u) << "the rows show in the board's list";
    EXPECT_EQ(board->ownTexts, (std::array<std::string, 3>{"1", "云天行", "9000"}));
    EXPECT_EQ(board->titleTexts, (std::array<std::string, 3>{"排名", "名字", "伤害"}));
    EXPECT_EQ(InfoPanel::MapNumberValue, 7) << "the board's number widget shows field 3";
    // Popups stack at 150, 115, then 90 while they are alive.
    ASSERT_TRUE(Module44Data::popups);
    std::vector<int32_t> heights;
    for (const auto& p : *Module44Data::popups) heights.push_back(p->y);
    EXPECT_EQ(heights, (std::vector<int32_t>{150, 115, 90, 90}));
    EXPECT_TRUE(server.ExpectResults().empty());
    // A cleared code other than 0 closes Module42's window only.
    const auto* request = windows.entries.back().body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kModule42WindowName, -1, 2, {}}));
    EXPECT_FALSE(scene::SceneState::EventCleared);
    Module44Proxy* proxy = framework::RetrieveProxy<Module44Proxy>().get();
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(proxy->banner);
    // The own character's event step runs every 30 ticks while the banner
    // is up; the placed object knows the own character's map.
    auto channel = framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName);
    const framework::ChannelListener step(&Module44Data::StepLocalPlayer);
    ASSERT_TRUE(channel->HasListener(step));
    for (const auto& e : channel->Entries())
        if (e.Callback == step) EXPECT_EQ(e.Interval, Module44Proxy::kStepTicks);
    const auto* placedData = dynamic_cast<const scene::PlacedSceneryData*>(placed->GetData());
    ASSERT_NE(placedData, nullptr);
    EXPECT_EQ(placedData->mapId, framework::DataManager::Instance().LocalPlayer->MapId);
    // The board's background comes from its own bundle.
    ASSERT_TRUE(support::RunUntil([&] { return board->background && board->background->GetAtlas(); },
                                  [&] {
                                      framework::ResourceLoader::Instance().Tick();
                                      Pump();
                                  }))
        << "the background picture loads";
    support::CompareWithGolden(GoldenDir(), "module44_board", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The banner goes 300 ticks after it came, and the event step with it.
    Pump(Module44Proxy::kBannerTicks + 2);
    EXPECT_FALSE(proxy->banner);
    EXPECT_FALSE(channel->HasListener(step));

    // A new banner replaces the one shown; the one expiry, still timed from
    // the first, takes the newest and leaves nothing behind.
    net::Msg0350 next;
    next.bannerKind = 1;
    proxy->HandleMsg0350(next);
    engine::Handle<ui::TextureView> first = proxy->banner;
    Pump(100);
    next.bannerKind = 2;
    proxy->HandleMsg0350(next);
    Pump(1);
    EXPECT_FALSE(first) << "the earlier banner goes";
    engine::Handle<ui::TextureView> second = proxy->banner;
    ASSERT_TRUE(second);
    Pump(Module44Proxy::kBannerTicks - 100 + 2);
    EXPECT_FALSE(proxy->banner);
    EXPECT_FALSE(second);
}

TEST_P(Module44OnTheServer, TheEndOfTheEventTakesTheObjectAway) {
    support::ModuleServer server(DEVSERVER_PATH, kEndScript);
    Connect(server);
    support::NotificationRecorder windows({framework::kWindowOpen.Name()});
    auto record = std::make_shared<scene::PlacedSceneryData>();
    record->EntityId = n::kModule44EntityId;
    auto placed = std::make_shared<scene::PlacedModelEntityB>();
    placed->Init(record);
    ui::EntityRegistry::Add(placed);
    ASSERT_TRUE(ui::EntityRegistry::Get(n::kModule44EntityId));
    framework::Send(AppFacade::Instance(), Module42Note::Module44Request);
    ASSERT_TRUE(server.WaitForFrame(n::kModule44EventCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return !windows.entries.empty(); }));
    Pump(4);
    EXPECT_FALSE(ui::EntityRegistry::Get(n::kModule44EntityId));
    EXPECT_TRUE(scene::SceneState::EventCleared);
}

TEST_P(Module44OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule44EventCommand\n"
                                 "  reply Msg0349 -3\n  reply Msg0439 -3\n  reply Msg0341 -3\n");
    Connect(server);
    support::NotificationRecorder windows({framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module42Note::Module44Request);
    ASSERT_TRUE(server.WaitForFrame(n::kModule44EventCommand, [&] { Pump(); }));
    Pump(30);
    EXPECT_TRUE(windows.entries.empty());
    EXPECT_FALSE(ui::EntityRegistry::Get(n::kModule44EntityId));
    EXPECT_EQ(Module44Board::Existing(), nullptr);
    EXPECT_FALSE(Module44Data::popups);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module44OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
