// Module62 against the development game server: a chosen item is queried
// byte for byte and the state reply fills the window (progress, costs,
// buttons; golden image), the upgrade requests leave as the buttons say, a
// button waits for its reply, the cover question confirms one request once,
// and a failed reply changes nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/StatKeys.h"
#include "features/module62/Module62.h"
#include "features/module62/Module62Names.h"
#include "features/module62/Module62Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Retrieve.h"
#include "net/messages/Msg0110.h"
#include "net/messages/Msg0125.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

using Bag = features::test::MaterialBag;

// The ten entries of maxLevels are what lowers MaxLevel from 32 to 10. The bonus lists are read by
// upgrade level: the item of these tests is at level 1, and its next level shows the second statB
// entry, 20 to 24. The extra material is keyed by the same level, "1".
constexpr const char* kTable = R"({"maxLevels": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    "bonus": {"valueMode": 3, "rows": [{"part": 3,
        "statB": [{"low": 10, "high": 12}, {"low": 20, "high": 24}, {"low": 30, "high": 36}],
        "statC": [{"low": 5, "high": 6}, {"low": 8, "high": 9}, {"low": 11, "high": 12}]}],
        "extra": {"1": {"item": 200008, "count": 2}}}})";

// The state reply: costs (c1 4, c2 300, c4 50), two materials, shortfall cost 40.
constexpr const char* kStateReply =
    "  reply Msg0234 0 stateValue=1 progress=35 costs={\"1\":4,\"2\":300,\"4\":50} "
    "materials=[{\"1\":200004,\"2\":3},{\"1\":200012,\"2\":1}] shortfall={\"2\":40}\n";

// Runs the real proxy, mediator and window against a server that each test scripts for itself. A
// tap on an item leads to query 125, whose reply 234 fills the window's store; the buttons send
// 110, whose reply 111 ends the wait and leads to a new query. Module62Data, the popup answers and
// the local player are shared statics, so Register and Unregister both put them back.
class Module62OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module62Data::ResetForTests();
        // Differs on purpose from the ten levels of kTable, so that the first test can tell a
        // limit taken from the table from one left over. Unregister restores it for later suites.
        Module62Data::MaxLevel = 32;
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, framework::Json::Deserialize(kTable));
        ui::KeyedTipPopup::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        // Held by pointer so that the service is installed and removed with Register and
        // Unregister rather than with the fixture object.
        bagSlot_ = std::make_unique<engine::ScopedService<ui::IItemCatalog>>(&bag_);
        RegisterModule62();
        features::test::ServerSendsBalances(120, 0, 5000, 800);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module62Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module62Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module62Mediator::NAME);
        ui::KeyedTipPopup::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        bagSlot_.reset();
        Module62Data::ResetForTests();
        Module62Data::MaxLevel = 32;
    }
    Bag bag_;
    std::unique_ptr<engine::ScopedService<ui::IItemCatalog>> bagSlot_;
    // The item behind every expected message: Container 1 goes out as rowValue3 and Index 3 as
    // itemB. Part 3 matches the one bonus row of kTable. Fill runs first, so the values set after
    // it stand. Each call gives a new object, so a test that changed its item would not affect
    // another.
    static ItemDataPtr Item() {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("200003");
        item->part = 3;
        item->general3 = 1;  // upgrade level
        item->Container = 1;
        item->Index = 3;
        return item;
    }
    // May return null; callers check before they use the window. The pumped frames let it settle
    // before the first tap.
    Module62Window* Open() {
        Module62Window* w = OpenWindow<Module62Window>(n::kModule62WindowName);
        Pump(3);
        return w;
    }
    std::shared_ptr<Module62Proxy> Proxy() { return framework::RetrieveProxy<Module62Proxy>(); }
};

}  // namespace

// The tap is sent as the notification an icon cell would send, so no cell needs to be on screen.
// The script's expect line checks the named fields on the server, and the hex comparison checks
// the whole payload, including the fields left at their defaults.
TEST_P(Module62OnTheServer, AChosenItemIsQueriedAndTheReplyFillsTheWindow) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        std::string("on message 125\n  expect Msg0125 itemId=200003 rowValue3=1 itemB=3\n") + kStateReply);
    Connect(server);
    support::NotificationRecorder recorder({Module62Note::ItemState.Name()});
    Module62Window* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->upgradeButton->gameObject()->activeSelf()) << "hidden until an item is shown";
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    auto frame = server.WaitForFrame(125, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0125 query;
    query.itemId = 200003, query.rowValue3 = 1, query.itemB = 3;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(query));
    // The notification shows that the reply was taken in; the frames pumped after it give the
    // window time to draw the new state before its labels and the image are checked.
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(20);
    EXPECT_EQ(Module62Data::MaxLevel, 10) << "the entry count of the level list";
    EXPECT_EQ(window->store.progress, 35);
    EXPECT_EQ(window->store.costA, 300);
    // Costs 1 and 4 are added together, 4 + 50 = 54, while cost 2 stays apart as costA with 300.
    EXPECT_EQ(window->store.costB, 54);
    EXPECT_EQ(window->store.extraValue, 1) << "ceil(0.4 + 0.5)";
    EXPECT_EQ(window->store.shortfallCost, 40);
    ASSERT_TRUE(window->store.materials);
    ASSERT_EQ(window->store.materials->size(), 2u);
    EXPECT_EQ((*window->store.materials)[1].itemId, "200012");
    EXPECT_TRUE(window->upgradeButton->gameObject()->activeSelf());
    EXPECT_TRUE(window->extraToggle->gameObject()->activeSelf()) << "level 1 has an extra material";
    EXPECT_EQ(window->tipItemId, "200012") << "the last material listed";
    EXPECT_NE(window->nextStats->GetText().find("20-24%"), std::string::npos) << window->nextStats->GetText();
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0125 ok"}));
    support::CompareWithGolden(GoldenDir(), "module62_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

// Each button must give its own pair of variants: 0 and 0 for the plain upgrade, 1 and 0 for the
// alternative, 0 and 1 for the extra one. The server's 111 names the same place as the item,
// rowValue3 1 and itemB 3.
TEST_P(Module62OnTheServer, UpgradeRequestsLeaveAsTheButtonsSayAndWaitForTheReply) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 125\n") + kStateReply +
                                                     "on message 110\n  reply Msg0111 0 progressGained=5 "
                                                     "rowValue3=1 itemB=3\n");
    Connect(server);
    Module62Window* window = Open();
    ASSERT_NE(window, nullptr);
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    ASSERT_TRUE(RunUntil([&] { return window->store.progress == 35; }));
    Pump(5);
    auto expected = [](int32_t useCurrency, int32_t variantA, int32_t variantB) {
        net::Msg0110 m;
        m.itemId = 200003, m.rowValue3 = 1, m.itemB = 3;
        m.useCurrency = useCurrency, m.variantA = variantA, m.variantB = variantB;
        return features::test::HexOf(m);
    };
    struct Case {
        std::function<void()> press;
        std::string hex;
    };
    // Turned on once for all three buttons, which is why every expected message has useCurrency 1.
    window->currencyToggle->SetState(true);
    // Puts the last click far enough back that the next press is not taken as following too
    // closely on it. The loop does the same after each reply.
    ui::GameGlobals::LastClickTime = -10;
    const Case cases[] = {
        {[&] { window->OnUpgradeClick(nullptr); }, expected(1, 0, 0)},
        {[&] { window->OnAltClick(nullptr); }, expected(1, 1, 0)},
        {[&] { window->OnExtraClick(nullptr); }, expected(1, 0, 1)},
    };
    int sent = 0;
    for (const Case& c : cases) {
        // No frame is pumped between the two presses, so the client cannot have handled a reply
        // when the second one comes.
        c.press();
        c.press();  // a second tap before the reply sends nothing
        ++sent;
        // The last argument is the number of 110 frames to wait for, so round two waits for the
        // second and does not match the first again.
        auto frame = server.WaitForFrame(
            110, [&] { Pump(); }, sent);
        ASSERT_TRUE(frame) << sent;
        EXPECT_EQ(frame->payloadHex, c.hex) << sent;
        // The next button would be ignored while the window still waits, so the round ends only
        // when the reply has released it.
        ASSERT_TRUE(RunUntil([&] { return !window->WaitingForReply(); })) << sent;
        ui::GameGlobals::LastClickTime = -10;
    }
    Pump(10);
    int frames110 = 0, frames125 = 0;
    for (const auto& f : server.Frames()) {
        frames110 += f.id == 110;
        frames125 += f.id == 125;
    }
    // Six presses give three requests, because the second press of each pair is dropped.
    EXPECT_EQ(frames110, 3);
    // One query for the tap on the item and one after each of the three results: 1 + 3 = 4.
    EXPECT_EQ(frames125, 4) << "every result queries the item again";
}

// The script answers every 110 with the same shortfall. The first request leaves unconfirmed, the
// remembered yes answers the question, and the repeat leaves with coverConfirmed 1. Its reply
// reports the shortfall again, and without a limit of one confirmation the two sides would go on
// forever.
TEST_P(Module62OnTheServer, TheCoverQuestionConfirmsTheRequestOnce) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 125\n") + kStateReply +
                                                     "on message 110\n  reply Msg0111 0 shortfallHundredths=150\n");
    Connect(server);
    Module62Window* window = Open();
    ASSERT_NE(window, nullptr);
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    ASSERT_TRUE(RunUntil([&] { return window->store.progress == 35; }));
    // Set before the click, so the question is answered from memory and the test needs no tap on a
    // popup.
    ui::KeyedTipPopup::answers[n::kTipCoverShortfall] = true;  // the remembered yes
    window->currencyToggle->SetState(true);
    window->OnUpgradeClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(
        110, [&] { Pump(); }, 2))
        << "the confirmed repeat";
    // Leaves time for a third request to show up; counting right after the second would miss it.
    Pump(40);
    std::vector<std::string> upgrades;
    for (const auto& f : server.Frames())
        if (f.id == 110) upgrades.push_back(f.payloadHex);
    ASSERT_EQ(upgrades.size(), 2u) << "the repeat met the shortfall again and was not confirmed again";
    net::Msg0110 repeat;
    repeat.itemId = 200003, repeat.rowValue3 = 1, repeat.itemB = 3, repeat.useCurrency = 1, repeat.coverConfirmed = 1;
    // The repeat keeps the item, its place and the currency choice of the first request;
    // coverConfirmed is the one field added.
    EXPECT_EQ(upgrades[1], features::test::HexOf(repeat));
    EXPECT_FALSE(Proxy()->offer.HasPending());
    EXPECT_EQ(Proxy()->coverConfirmed, 1) << "the remembered yes stays for the next request";
    EXPECT_FALSE(window->WaitingForReply()) << "the question answered the tap";
}

// Both replies carry a negative result together with values that would be visible if applied:
// progress 99, a gain of 7 and a level up. Progress 0, no materials and level 1 afterwards show
// that the result is checked before anything is stored or announced.
TEST_P(Module62OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 125\n  reply Msg0234 -4 progress=99\n"
                                 "on message 110\n  reply Msg0111 -4 progressGained=7 levelUp=1 "
                                 "rowValue3=1 itemB=3\n");
    Connect(server);
    support::NotificationRecorder recorder({Module62Note::ItemState.Name(), Module62Note::UpgradeResult.Name()});
    Module62Window* window = Open();
    ASSERT_NE(window, nullptr);
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    ASSERT_TRUE(server.WaitForFrame(125, [&] { Pump(); }));
    ui::GameGlobals::LastClickTime = -10;
    // The button is still hidden, as no state has arrived, so the handler is called directly. The
    // request leaves all the same, which gives the server a 110 to refuse.
    window->OnAltClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(110, [&] { Pump(); }));
    // A failed reply sends no notification to wait for, so a fixed number of frames gives both
    // replies time to arrive.
    Pump(40);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(window->store.progress, 0);
    EXPECT_FALSE(window->store.materials);
    EXPECT_EQ(window->item->general3, 1);
    EXPECT_FALSE(window->upgradeButton->gameObject()->activeSelf());
}

// Every test above runs once for each backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module62OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
