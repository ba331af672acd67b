// The bag window against the development game server (devserver game on
// 127.0.0.1): the bag list fills the grid's first page, the second page
// shows the slots from the capacity on as lock cells, a tap on the first
// lock cell asks for the slot, an answer without remaining time opens it at
// once, and the new capacity refills the grid and asks about the next slot
// without the confirmation. The server's guide queue runs its names in turn.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/ModuleServer.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module52/Module52.h"
#include "features/module52/Module52Names.h"
#include "features/module88/Module88.h"
#include "features/module88/Module88Window.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0028.h"
#include "net/messages/Msg0029.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0036.h"
#include "net/messages/Msg0037.h"
#include "net/messages/Msg0618.h"
#include "net/messages/Msg0727.h"
#include "net/messages/Msg1014.h"
#include "scene/services/CooldownTracker.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace features;
using framework::AppFacade;
using framework::ConnectionRegistry;
using framework::NetworkSession;

namespace {

using support::ScriptHex;
std::string HexOf(net::MessageBase& m) { return ScriptHex(framework::MessageEncoder::Serialize(m)); }
using Frame = std::pair<uint32_t, std::string>;

// What the scene's progress tracker tells its listeners.
struct ProgressLog final : scene::CooldownListener {
    void OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) override {
        heard.push_back(key + " " + std::to_string(percent) + "% " + std::to_string(remaining) + "/" +
                        std::to_string(total));
    }
    std::vector<std::string> heard;
};

// `devserver game` with a script, for the life of the object.
struct GameServer : support::ScriptedGameServer {
    explicit GameServer(const std::string& script) : ScriptedGameServer(DEVSERVER_PATH, script) {}
};

template <class M>
Frame FrameOf(int32_t container, int32_t slot) {
    M m;
    m.container = container;
    m.slotIndex = slot;
    return {uint32_t(M::kMessageId), HexOf(m)};
}

class BagOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        GuideSession::ResetForTests();
        RegisterModule88();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // The scene's progress tracker, which the bag's slot answers update.
        tracker_ = std::make_unique<scene::SceneStartupListA>();
        tracker_->MakeCurrent();
    }
    void TearDown() override {
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        test::ClearItemModuleConnection();
        GuideSession::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        tracker_.reset();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    void Connect(GameServer& server) {
        ASSERT_TRUE(support::LogIn(session_, server.port(), [&](auto done) { return RunUntil(done); }));
        ConnectionRegistry::SetFactory(session_);
        proxy_ = std::make_shared<Module88Proxy>();
        AppFacade::Instance().RegisterProxy(proxy_);
    }
    // Pumps the connection and runs engine frames (with the channels) until done.
    template <class P>
    bool RunUntil(P done) {
        return support::RunUntil(done, [&] {
            engine::NetQueue::Pump();
            if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
            engine::test::Step(1);
            framework::EventChannels::TickAll();
        });
    }
    Module88Window* OpenBag() {
        auto* w =
            dynamic_cast<Module88Window*>(ui::ComponentRegistry::Instance().Get(Module88Window::kRegistryName, true));
        if (w == nullptr) return nullptr;
        w->Open(0);
        for (int i = 0; i < 4; ++i) {
            engine::test::Step(1);
            framework::EventChannels::TickAll();
        }
        return w;
    }

    std::shared_ptr<NetworkSession> session_;
    std::shared_ptr<Module88Proxy> proxy_;
    std::unique_ptr<scene::SceneStartupListA> tracker_;
};

// The hex of a bag list of the capacity with three entries.
std::string BagList(int32_t count) {
    net::Msg0035 list;
    list.container = 2;
    list.count = count;
    for (auto [index, id, amount] : {std::tuple{0, 22001, 3}, {4, 100301, 1}, {21, 22001, 2}}) {
        auto e = std::make_unique<net::Msg1014>();
        e->index = index;
        e->itemId = id;
        e->amount = amount;
        list.entries.push_back(std::move(e));
    }
    return HexOf(list);
}

}  // namespace

// The module's name on the shared fixture's tests.
using Module88BagOnTheServer = BagOnTheServer;

TEST_F(Module88BagOnTheServer, TheFirstLockedSlotIsAskedForOpenedAtOnceAndTheNextOneAskedWithoutConfirmation) {
    const std::string list = BagList(25);
    net::Msg0036 info;
    info.slotIndex = 25;
    info.value2 = 7;
    info.remaining = 0;
    info.total = 60;
    net::Msg0037 count;
    count.capacity = 26;
    GameServer server("on message 27\n  send 35 0 " + list + "\non message 28\n  dump\n  send 36 0 " + HexOf(info) +
                      "\non message 29\n  dump\n  send 37 0 " + HexOf(count) + "\n");
    Connect(server);
    ProgressLog progress;
    tracker_->AddListener(&progress);
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return ItemCatalog::Instance().GetCount() == 25; })) << "no bag list";

    Module88Window* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(bag->jumpList);
    BagGridPanel& grid = *bag->jumpList;
    ASSERT_TRUE(RunUntil([&] { return grid.slotCells.size() >= 20; })) << "page 1 was not collected";

    // Page 1: slots 0-19, items where the bag has them.
    ASSERT_TRUE(grid.FindSlotCell("BagSlot0"));
    EXPECT_EQ(grid.FindSlotCell("BagSlot0")->GetData()->IdText, "22001");
    EXPECT_EQ(grid.FindSlotCell("BagSlot4")->GetData()->IdText, "100301");
    EXPECT_TRUE(grid.FindSlotCell("BagSlot7")->IsEmpty());
    EXPECT_TRUE(grid.lockCells.empty()) << "no slot of page 1 lies beyond the capacity";

    // Page 2: slots 20-24 shown, 25-39 hidden behind lock cells in state 2.
    grid.OnPageChanged(2, true);
    ASSERT_EQ(grid.lockCells.size(), 35u) << "pages 2 and 3 are built, 15 and 20 lock cells";
    for (int g = 20; g < 25; ++g)
        EXPECT_TRUE(grid.FindSlotCell("BagSlot" + std::to_string(g))->gameObject()->activeSelf()) << g;
    EXPECT_EQ(grid.FindSlotCell("BagSlot21")->GetData()->IdText, "22001");
    for (int g = 25; g < 40; ++g) {
        EXPECT_FALSE(grid.FindSlotCell("BagSlot" + std::to_string(g))->gameObject()->activeSelf()) << g;
        EXPECT_EQ(grid.lockCells.at("BagLock" + std::to_string(g))->GetState(), 2) << g;
    }
    BagLockCell* first = grid.lockCells.at("BagLock25").get();
    EXPECT_EQ(FeatureJumpDispatcher::Instance().lockCell.get(), first);

    // The tap: Msg0028(2, 25); no remaining time: Msg0029(2, 25); the new
    // capacity 26 refills and asks about slot 26 without confirmation.
    first->OnClick(nullptr);
    EXPECT_EQ(server.NextFrame(), FrameOf<net::Msg0028>(2, 25));
    EXPECT_EQ(FeatureJumpDispatcher::Instance().lockCell.get(), nullptr) << "the tap clears the tip";
    ASSERT_TRUE(RunUntil([] { return ItemCatalog::Instance().GetCount() == 26; }));
    EXPECT_EQ(server.NextFrame(), FrameOf<net::Msg0029>(2, 25));
    EXPECT_EQ(server.NextFrame(), FrameOf<net::Msg0028>(2, 26));
    EXPECT_FALSE(proxy_->askFlag) << "the follow-up question asks for no confirmation";
    EXPECT_EQ(bag->slotIndex, 25);
    // The answer about slot 25, the next to open, made its unlock time a
    // progress entry (no time left of 60 s); the opened slot ended it. The
    // answer about slot 25 again, no longer the next one, leaves the tracker.
    ASSERT_GE(progress.heard.size(), 2u);
    EXPECT_EQ(progress.heard.front(), "bag.unlock 100% 0/60");
    EXPECT_EQ(progress.heard.back(), "bag.unlock 100% 0/0");
    EXPECT_FALSE(tracker_->Find(ItemConfigRoot::unlockProgressKey));
    tracker_->RemoveListener(&progress);
}

TEST_F(Module88BagOnTheServer, AtFullCapacityTheGridRefillsAndAsksAboutNoFurtherSlot) {
    const std::string list = BagList(40);
    GameServer server("on message 27\n  send 35 0 " + list + "\n");
    Connect(server);
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return ItemCatalog::Instance().GetCount() == 40; }));
    Module88Window* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bag->jumpList->slotCells.size() >= 20; }));

    test::NotificationRecorder recorder({features::item_names::RequestMsg0028.Name()});
    ItemCatalog::Instance().SetCount(ItemConfigRoot::maxCapacity);
    bag->OnSlotCount();
    EXPECT_TRUE(recorder.entries.empty()) << "nothing is asked at capacity 120";
    ItemCatalog::Instance().SetCount(119);
    bag->OnSlotCount();
    EXPECT_EQ(recorder.entries.size(), 1u);
}

TEST_F(Module88BagOnTheServer, TheGuideQueueOpensTheFirstFeatureAndStartsTheSecondAtOnce) {
    framework::ConfigTables::Instance().SetTableForTests(
        "featuretip", framework::Json::Deserialize(R"({"GuideA": ["tipA", "pictureA"],
                                                        "GuideB": ["tipB", "pictureB", "guide"]})"));
    FeatureIntroOverlay::ResetForTests();
    net::Msg0727 queue;
    queue.guideNames = {"GuideA", "GuideB"};
    GameServer server("on message 27\n  send 727 0 " + HexOf(queue) + "\n");
    Connect(server);
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return FeatureIntroOverlay::shown; })) << "the queue did not arrive";
    EXPECT_TRUE(ui::GameGlobals::OpenFeatures.contains("GuideA")) << "A opens its feature";
    // B's tip is the one shown: it starts at once.
    EXPECT_TRUE(GuideSession::IsCurrent(std::string("GuideB")));
}

TEST_F(Module88BagOnTheServer, ASlotAnswerWithoutAKeyIsLoggedAndSendsNothing) {
    ItemCatalog::Instance().Init(25, ItemGroupList{});
    Module88Window* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    test::NotificationRecorder recorder({features::item_names::RequestMsg0029.Name()});
    engine::test::LogCapture log;
    bag->OnSlotInfo(nullptr);
    const BodyTable noIndex{{keys::Ask, true}};
    bag->OnSlotInfo(&noIndex);
    const BodyTable noValue{{keys::Index, int32_t{25}}, {keys::Ask, true}, {keys::Remaining, int32_t{0}}};
    bag->OnSlotInfo(&noValue);
    EXPECT_TRUE(recorder.entries.empty()) << "a body without its keys opens no slot";
    EXPECT_TRUE(log.Contains(keys::Value2)) << "the missing key is named in the log";
}

// In the development world the bag's close (the new marks seen, the list asked
// for again) is answered with the list alone: no notice comes with it. The
// list itself is the stateful world's answer; its stand-in here is a plain
// list of 50 slots.
TEST_F(Module88BagOnTheServer, TheWorldAnswersTheBagsCloseWithTheListAlone) {
    GameServer server(support::WorldScript(WORLD_DIR, "module88") + "\non message 27\n  send 35 0 " + BagList(50) +
                      "\n");
    Connect(server);
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return ItemCatalog::Instance().GetCount() == 50; })) << "no bag list";
    Module88Window* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ItemCatalog::Instance().SetCount(0);
    support::NoticeLog notices;
    bag->Close();
    ASSERT_TRUE(RunUntil([] { return ItemCatalog::Instance().GetCount() == 50; })) << "no list after the close";
    EXPECT_EQ(notices.shown, std::vector<std::string>{});
}

// The rename item in the bag: a tap opens Module52's name dialog for the
// item, and its confirm asks the server to rename with the item's slot and
// the typed name.
TEST_F(Module88BagOnTheServer, TheNameItemsTapOpensTheNameDialogWhoseConfirmSendsItsSlotAndName) {
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(
            std::string(R"({"209005": {"name": "题名帖", "quality": 2, "jump": 998, "textA": ")") +
            names::kModule52NameKindB + "\"}}"));
    InstallModule52Services();
    net::Msg0035 list;
    list.container = 2;
    list.count = 25;
    auto e = std::make_unique<net::Msg1014>();
    e->index = 3;
    e->itemId = 209005;
    e->amount = 1;
    list.entries.push_back(std::move(e));
    GameServer server("on message 27\n  send 35 0 " + HexOf(list) + "\non message 618\n  dump\n");
    Connect(server);
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return ItemCatalog::Instance().GetCount() == 25; })) << "no bag list";
    Module88Window* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_TRUE(bag->jumpList);
    BagGridPanel& grid = *bag->jumpList;
    ASSERT_TRUE(RunUntil([&] { return grid.FindSlotCell("BagSlot3") != nullptr; }));
    BagSlotCell* slot = grid.FindSlotCell("BagSlot3");
    ASSERT_TRUE(slot->GetData());
    EXPECT_EQ(slot->GetData()->jumpId, 998);

    slot->OnPress();
    slot->OnClick();
    ASSERT_TRUE(RunUntil([] { return Module52NameDialog::instance && Module52NameDialog::instance->builds > 0; }))
        << "the tap opened no name dialog";
    Module52NameDialog& dialog = *Module52NameDialog::instance;
    // Drawn: the UI camera shows the UI root's layer alone.
    EXPECT_EQ(dialog.gameObject()->layer(), ui::UIRoots::UIRoot()->layer());
    for (const auto& element : dialog.gameObject()->GetComponentsInChildren<uikit::UIElement>())
        EXPECT_EQ(element->gameObject()->layer(), ui::UIRoots::UIRoot()->layer()) << element->gameObject()->name();
    auto dialogPanel = dialog.gameObject()->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(dialogPanel);
    for (const auto& other : bag->gameObject()->GetComponentsInChildren<uikit::UIRenderPanel>())
        EXPECT_GT(dialogPanel->GetDepth(), other->GetDepth()) << "the dialog lies over the bag";
    EXPECT_EQ(dialog.item.kind, names::kModule52NameKindB);
    EXPECT_EQ(dialog.item.number, 3);
    SetInputText(dialog.input.get(), "新名字");
    dialog.OnConfirm(nullptr);
    net::Msg0618 sent;
    sent.value = 3;
    sent.text = "新名字";
    EXPECT_EQ(server.NextFrame(), (Frame{618, HexOf(sent)}));
    dialog.CloseDialog();
}
