// The item module's proxy against the development game server (devserver
// game on 127.0.0.1): the requests the command turns into frames, byte for
// byte as the server received them, and the replies the server's script
// sends back: slot information with the remembered ask flag, the bag list
// that fills the catalog, the balances kept 64-bit, an offer answered at
// once from a remembered yes and asked otherwise, and a use that takes its
// amount from its slot and gains an item for the guide.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/io/Socket.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module88/Module88.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0028.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0036.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0506.h"
#include "net/messages/Msg0509.h"
#include "net/messages/Msg1014.h"
#include "ui/popup/KeyedTipPopup.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace features;
using framework::AppFacade;
using framework::ConnectionRegistry;
using framework::NetworkSession;

namespace {

using support::ScriptHex;
std::string Module88HexOf(net::MessageBase& m) { return ScriptHex(framework::MessageEncoder::Serialize(m)); }

// `devserver game` with a script, for the life of the object.
struct Module88GameServer : support::ScriptedGameServer {
    explicit Module88GameServer(const std::string& script) : ScriptedGameServer(DEVSERVER_PATH, script) {}
};

class ItemModuleOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetItemConfig();
        test::ClearItemModuleConnection();
        ui::KeyedTipPopup::ResetForTests();
        RegisterModule88();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void TearDown() override {
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        test::ClearItemModuleConnection();
        ui::KeyedTipPopup::ResetForTests();
        ItemUseRequester::Pending = false;
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // Logs in, makes the session the main connection and registers the proxy.
    void Connect(Module88GameServer& server) {
        ASSERT_TRUE(support::LogIn(session_, server.port(), [&](auto done) { return RunUntil(done); }));
        ConnectionRegistry::SetFactory(session_);
        proxy_ = std::make_shared<Module88Proxy>();
        AppFacade::Instance().RegisterProxy(proxy_);
    }
    template <class P>
    bool RunUntil(P done) {
        return support::RunUntil(done, [&] {
            engine::NetQueue::Pump();
            if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        });
    }

    std::shared_ptr<NetworkSession> session_;
    std::shared_ptr<Module88Proxy> proxy_;
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module88OnTheServer = ItemModuleOnTheServer;

TEST_F(Module88OnTheServer, ASlotQuestionComesBackWithItsAskFlagAndTheBagListFillsTheCatalog) {
    net::Msg0036 info;
    info.slotIndex = 25;
    info.value2 = 7;
    info.remaining = 0;
    info.total = 60;
    info.value5 = 3;
    net::Msg0035 list;
    list.container = 2;
    list.count = 25;
    for (auto [index, id, amount] : {std::tuple{0, 22001, 3}, {4, 100301, 1}}) {
        auto e = std::make_unique<net::Msg1014>();
        e->index = index;
        e->itemId = id;
        e->amount = amount;
        list.entries.push_back(std::move(e));
    }
    Module88GameServer server("on message 28\n  dump\n  send 36 0 " + Module88HexOf(info) + "\n  send 35 0 " +
                              Module88HexOf(list) + "\n");
    Connect(server);
    test::NotificationRecorder recorder(
        {features::item_names::SlotInfoReply.Name(), features::item_names::ItemListKind2Done.Name()});

    AppFacade::Instance().SendNotification(
        features::item_names::RequestMsg0028.Name(),
        engine::Value(BodyTable{{keys::Kind, int32_t{2}}, {keys::Index, int32_t{25}}, {keys::Ask, true}}));
    net::Msg0028 sent;
    sent.container = 2;
    sent.slotIndex = 25;
    EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{28, Module88HexOf(sent)}));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 2; }));
    const BodyTable* reply = recorder.Last<BodyTable>(features::item_names::SlotInfoReply.Name());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(BodyInt(*reply, keys::Index), 25);
    EXPECT_TRUE(BodyValue<bool>(*reply, keys::Ask)) << "the ask flag of the request";
    EXPECT_EQ(BodyInt(*reply, keys::Remaining), 0);
    EXPECT_EQ(BodyInt(*reply, keys::Total), 60);
    EXPECT_EQ(recorder.Names().back(), features::item_names::ItemListKind2Done.Name());

    ItemCatalog& bag = ItemCatalog::Instance();
    EXPECT_EQ(bag.GetCount(), 25);
    ASSERT_TRUE(bag.GetById(0));
    EXPECT_EQ(bag.GetById(0)->IdText, "22001");
    EXPECT_EQ(bag.GetById(4)->IdText, "100301");
    EXPECT_EQ(bag.CountEntries(), 2);
}

TEST_F(Module88OnTheServer, BalancesAreKept64BitAndAFailedReplyStoresNothing) {
    net::Msg0041 failed;
    failed.value1 = 99;
    net::Msg0041 balances;
    balances.value1 = 1;
    balances.value3 = 30;
    balances.value4 = 20;
    balances.value5 = int64_t{1} << 33;
    balances.value8 = (int64_t{1} << 40) + 5;
    balances.value9 = -(int64_t{1} << 36);
    Module88GameServer server("on message 32\n  dump\n  send 41 7 " + Module88HexOf(failed) + "\n  send 41 0 " +
                              Module88HexOf(balances) + "\n");
    Connect(server);
    test::NotificationRecorder recorder({OwnCharacterNote::OwnBalancesChanged.Name()});

    // A body without its index is refused before anything goes out.
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0032.Name(),
                                           engine::Value(BodyTable{{keys::Kind, int32_t{2}}}));
    AppFacade::Instance().SendNotification(
        features::item_names::RequestMsg0032.Name(),
        engine::Value(BodyTable{{keys::Kind, int32_t{2}}, {keys::Index, int32_t{4}}}));
    net::Msg0032 use;
    use.container = 2;
    use.index = 4;
    use.amount = 1;
    EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{32, Module88HexOf(use)}))
        << "amount 1 when missing";
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    EXPECT_EQ(recorder.entries.size(), 1u) << "the reply with code 7 posts nothing";
    const framework::OwnBalances& b = framework::DataManager::Instance().LocalPlayer->OwnBalances;
    EXPECT_EQ(b.value1, 1);
    EXPECT_EQ(b.value5, int64_t{1} << 33);
    EXPECT_EQ(b.value8, (int64_t{1} << 40) + 5);
    EXPECT_EQ(b.value9, -(int64_t{1} << 36));
    EXPECT_EQ(ItemCatalog::Instance().CheckAmount(50), 0);
}

TEST_F(Module88OnTheServer, AnOfferIsAnsweredAtOnceFromARememberedYesAndAskedOtherwise) {
    net::Msg0506 offer;
    offer.flag = 1;
    offer.offerValue = 8;
    offer.amount = 12;
    // The same offer after a list request and after a sort; the answers are
    // logged.
    Module88GameServer server("on message 27\n  send 506 0 " + Module88HexOf(offer) + "\non message 30\n  send 506 0 " +
                              Module88HexOf(offer) + "\non message 509\n  dump\n");
    Connect(server);

    // A remembered yes: the answer goes out at once; the item use that led
    // here still counts as under way.
    ui::KeyedTipPopup::answers[Module88Proxy::OfferKey] = true;
    ItemUseRequester::Pending = true;
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return !ui::KeyedTipPopup::answers.contains(Module88Proxy::OfferKey); }))
        << "the answer is used once";
    net::Msg0509 answer;
    answer.amount = 12;
    answer.flag = 1;
    answer.offerValue = 8;
    answer.remembered = 1;
    EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{509, Module88HexOf(answer)}));
    EXPECT_TRUE(ItemUseRequester::Pending) << "only the question's path ends the wait";

    // No remembered choice: the question is asked and the use is answered.
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0030.Name(), engine::Value(int32_t{1}));
    ASSERT_TRUE(RunUntil([] { return !ItemUseRequester::Pending; }));
    ASSERT_TRUE(FeatureJumpDispatcher::lastOffer);
    ui::KeyedTipPopup::ResetForTests();
}

namespace {

// The guide's item panels: every usable id gets one.
struct GainPanels final : IGuideItemPanels {
    void Show(const std::string& id, const std::string&, bool, bool, bool) override { shown.push_back(id); }
    bool RefreshOpen(const std::string&) override { return false; }
    bool IsUsable(const std::string&) override { return true; }
    std::vector<std::string> shown;
};

}  // namespace

// The development world's answer to a use takes the used amount from the
// used slot (the numbers of the request, inside the entry list) and gains
// an item, which the guide's item hooks hear.
TEST_F(Module88OnTheServer, AUseTakesItsAmountFromItsSlotAndTheGainReachesTheGuide) {
    net::Msg0035 list;
    list.container = 2;
    list.count = 25;
    for (auto [index, id, amount] : {std::tuple{0, 22001, 3}, {4, 100301, 3}}) {
        auto e = std::make_unique<net::Msg1014>();
        e->index = index;
        e->itemId = id;
        e->amount = amount;
        list.entries.push_back(std::move(e));
    }
    Module88GameServer server(
        "on message 27\n  send 35 0 " + Module88HexOf(list) +
        "\non message 32\n  reply Msg0039 0 container=@container entries=[{\"1\":@index,\"2\":@amount}]"
        "\n  reply Msg0040 0 container=2 entries=[{\"1\":7,\"2\":100302,\"3\":1}]\n");
    Connect(server);
    GainPanels panels;
    engine::ScopedService<IGuideItemPanels> panelSlot(&panels);
    GuideSession::ResetForTests();
    GuideSession::usableItemIds = {"100302"};
    framework::DataManager::Instance().LocalPlayer->MapId = 10001;
    AppFacade::Instance().SendNotification(features::item_names::RequestMsg0027.Name(), engine::Value(int32_t{1}));
    ItemCatalog& bag = ItemCatalog::Instance();
    ASSERT_TRUE(RunUntil([&] { return bag.GetById(4) != nullptr; }));

    AppFacade::Instance().SendNotification(
        features::item_names::RequestMsg0032.Name(),
        engine::Value(BodyTable{{keys::Kind, int32_t{2}}, {keys::Index, int32_t{4}}, {keys::Amount, int32_t{2}}}));
    ASSERT_TRUE(RunUntil([&] { return bag.GetById(7) != nullptr; }));
    ASSERT_TRUE(bag.GetById(4));
    EXPECT_EQ(bag.GetById(4)->count, 1) << "two of slot 4's three are used";
    EXPECT_EQ(bag.GetById(0)->count, 3);
    EXPECT_EQ(GuideSession::pendingItems, std::vector<std::string>{"100302"}) << "the gain waits for its panel";
    for (int i = 0; i < 21; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(panels.shown, std::vector<std::string>{"100302"});
    GuideSession::ResetForTests();
}

TEST(Module88Tables, AServerCountDrivesNoWorkBeyondTheEntries) {
    test::SetItemConfig();
    framework::MessageHub::Clear();
    Module88Proxy proxy;
    net::Msg0035 list;
    list.container = 5;
    list.count = 2000000000;
    for (auto [index, id] : {std::pair{3, 22001}, {3, 22002}, {-1, 22001}, {7, 300001}}) {
        auto e = std::make_unique<net::Msg1014>();
        e->index = index;
        e->itemId = id;
        e->amount = 1;
        list.entries.push_back(std::move(e));
    }
    // A walk over every index up to the count would not end in a test's time.
    proxy.OnItemList(list);
    ASSERT_EQ(ItemTableKind5::table.size(), 2u);
    EXPECT_EQ(ItemTableKind5::table.at(3)->IdText, "22001") << "the first entry of an index wins";
    EXPECT_EQ(ItemTableKind5::table.at(3)->Container, 5);
    EXPECT_EQ(ItemTableKind5::table.at(7), nullptr) << "a kind without item data";
    framework::MessageHub::Clear();
}
