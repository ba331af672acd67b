// Module63 against the development game server: the upgrade request leaves
// byte for byte, the reply makes the upgraded item the chosen one (window
// state; golden image of the window), the cover question repeats a request
// once with the cover flag, and a failed reply changes nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/StatKeys.h"
#include "features/module63/Module63.h"
#include "features/module63/Module63Names.h"
#include "features/module63/Module63Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0112.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

using Bag = features::test::MaterialBag;

// The two rows differ in level and in their material lists, so the window's MaterialIds tell which
// row it used: level 30 lists 200004 and 200008, level 31 just 200004. Entry 0 of each material
// and money list is empty; the costs stand in entry 1.
constexpr const char* kModule63Table = R"({"module63": {"minLevel": 20, "minGrade": 5, "rows": [
    {"level": 30, "material": [[], [[{"item": 200004, "count": 2}, {"item": 200008, "count": 1}]]],
     "money": [[], [1200]]},
    {"level": 31, "material": [[], [[{"item": 200004, "count": 3}]]], "money": [[], [1500]]}]}})";

// Three tiers with consecutive ids: the test starts at 100101, upgrades to 100102 and then needs
// 100103 as the next tier. Stat B is 0 on purpose, to show that such a stat gets no row, and
// statA1 and statA2 supply the range row 100-140.
constexpr const char* kModule63Items = R"({
    "100101": {"name": "青锋剑", "quality": 5, "level": 30, "type": 1, "statA": 120, "statB": 0, "statC": 15,
               "statA1": 100, "statA2": 140},
    "100102": {"name": "青锋剑+", "quality": 5, "level": 31, "type": 1, "statA": 150, "statB": 0, "statC": 18,
               "statA1": 130, "statA2": 170},
    "100103": {"name": "青锋剑++", "quality": 5, "level": 32, "type": 1, "statA": 180},
    "200004": {"name": "玄铁", "quality": 2}, "200008": {"name": "金砂", "quality": 3}})";

// Runs the window, mediator and proxy against a scripted server. Much of what it sets up is
// process-wide (tables, local player, popup answers, window config), so whatever Register adds
// must have its counterpart in Unregister, or it leaks into the next test.
class Module63OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module62Data::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                             framework::Json::Deserialize(kModule63Table));
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kModule63Items));
        ui::KeyedTipPopup::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        // The bag stands in as the item catalog for as long as this scope object lives; resetting
        // it in Unregister ends that.
        bagSlot_ = std::make_unique<engine::ScopedService<ui::IItemCatalog>>(&bag_);
        RegisterModule63();
        features::test::ServerSendsBalances(120, 0, 5000, 800);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module63Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module63Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module63Mediator::NAME);
        ui::KeyedTipPopup::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        bagSlot_.reset();
        Module63Window::Config = nullptr;
        Module62Data::ResetForTests();
    }
    Bag bag_;
    // Holds a pointer to bag_ and is declared after it, so it is destroyed first even when
    // Unregister has not reset it.
    std::unique_ptr<engine::ScopedService<ui::IItemCatalog>> bagSlot_;
    // The fields are assigned after Fill, so they hold whatever Fill has set. Level 30 selects the
    // first row of the module table; Container and Index are 1 so that the test can see them
    // carried over to the upgraded item.
    static ItemDataPtr Item() {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("100101");
        item->itemName = "青锋剑";
        item->quality = 5;
        item->level = 30;
        item->part = 1;
        item->Container = 1;
        item->Index = 1;
        item->State = 2;
        return item;
    }
    Module63Window* Open() {
        Module63Window* w = OpenWindow<Module63Window>(n::kModule63WindowName);
        Pump(3);
        return w;
    }
    // Builds the expected payload by serialising the message itself, in the hex form in which the
    // server reports frames. The requests for the tapped item differ just in the cover flag: 0 for
    // the first one, 1 for the confirmed repeat.
    static std::string Request(int32_t cover) {
        net::Msg0112 m;
        m.itemId = 100101, m.rowValue3 = 1, m.itemB = 1, m.coverShortfall = cover;
        return features::test::HexOf(m);
    }
};

}  // namespace

TEST_P(Module63OnTheServer, AnUpgradeMakesTheNextTierTheChosenItem) {
    // The expect line makes the server check the decoded fields, while the test compares the raw
    // bytes further down. The reply names the new item by id alone; its level and stats have to
    // come from the item table.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 112\n  expect Msg0112 itemId=100101 rowValue3=1 itemB=1 coverShortfall=0\n"
                                 "  reply Msg0113 0 upgradedItemId=100102 itemId=100101 rowValue3=1 itemB=1\n");
    Connect(server);
    Module63Window* window = Open();
    ASSERT_NE(window, nullptr);
    // The tap is simulated by sending the notification that carries the item, so no item cell
    // needs to exist on screen.
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    Pump(5);
    ASSERT_TRUE(window->selected);
    ASSERT_TRUE(window->next) << "the next tier is id + 1";
    EXPECT_EQ(window->next->IdText, "100102");
    EXPECT_EQ(window->MaterialIds, (std::vector<std::string>{"200004", "200008"}));
    EXPECT_EQ(window->UpgradeState, 0) << "the first material held: 0 AND 2 AND 2";
    const std::string left = window->leftText->GetText();
    // Name, full-width colon and value are searched as one piece, because a bare 120 could also
    // match a number in another row.
    EXPECT_NE(left.find(StatKeys::NameOf(n::kStatA) + "：120"), std::string::npos) << left;
    EXPECT_NE(left.find(StatKeys::NameOf(n::kStatA) + "：100-140"), std::string::npos) << "the range row: " << left;
    // Searches for the name without a value, so a row reading 0 would fail here too.
    EXPECT_EQ(left.find(StatKeys::NameOf(n::kStatB)), std::string::npos) << "stat B is 0: no row";
    EXPECT_NE(window->rightText->GetText().find("150"), std::string::npos) << window->rightText->GetText();
    // The image is compared before the request goes out, since the reply replaces the chosen item
    // and with it the content of the window.
    support::CompareWithGolden(GoldenDir(), "module63_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->SendUpgrade();
    auto frame = server.WaitForFrame(112, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Request(0));
    // The captured frame proves just that the request left. The reply arrives later, so the test
    // keeps running until the chosen item has changed.
    ASSERT_TRUE(RunUntil([&] { return window->selected && window->selected->IdText == "100102"; }));
    EXPECT_EQ(window->selected->level, 31);
    EXPECT_EQ(window->selected->Container, 1) << "takes over the chosen item's keys";
    EXPECT_EQ(window->selected->Index, 1);
    ASSERT_TRUE(window->next);
    EXPECT_EQ(window->next->IdText, "100103");
    // The new level 31 must also switch the table row: 200008 disappears from the list, and only
    // 200004 is left.
    EXPECT_EQ(window->MaterialIds, (std::vector<std::string>{"200004"})) << "the level-31 row";
    EXPECT_EQ(window->UpgradeState, 0) << "its one material held";
    // Exactly one entry: the server's own check ran once and passed.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0112 ok"}));
}

TEST_P(Module63OnTheServer, TheCoverQuestionRepeatsTheRequestOnceAndAFailedReplyChangesNothing) {
    // The second reply has result -2 and still names upgradedItemId=100102. If the result were not
    // looked at, the chosen item would change and the Upgraded note would be recorded.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 112\n  reply Msg0113 0 itemId=100101 rowValue3=1 itemB=1 "
                                 "shortfallTenths=3\n  reply Msg0113 -2 upgradedItemId=100102\n");
    Connect(server);
    // Listens from before the request, so that a note sent by either reply could not be missed.
    support::NotificationRecorder recorder({Module63Note::Upgraded.Name()});
    Module63Window* window = Open();
    ASSERT_NE(window, nullptr);
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    Pump(5);
    // The answer is stored in advance: the question counts as confirmed as soon as it comes up,
    // without a tap. It has to be set before the request, because the reply can be handled in the
    // first Pump.
    ui::KeyedTipPopup::answers[n::kTipCoverShortfall] = true;
    window->SendUpgrade();
    // Waits for the second 112 frame; the first is the original request.
    ASSERT_TRUE(server.WaitForFrame(
        112, [&] { Pump(); }, 2))
        << "the confirmed repeat";
    // Gives a third request time to appear. Without this wait the list below could be compared too
    // early and miss an endless repeat.
    Pump(40);
    std::vector<std::string> sent;
    for (const auto& f : server.Frames())
        if (f.id == 112) sent.push_back(f.payloadHex);
    EXPECT_EQ(sent, (std::vector<std::string>{Request(0), Request(1)}));
    EXPECT_TRUE(recorder.entries.empty()) << "the failed replies carried the upgraded item";
    ASSERT_TRUE(window->selected);
    EXPECT_EQ(window->selected->IdText, "100101");
}

// The shortfall comes in shortfallHundredths here and in shortfallTenths in the test above, so
// both fields are shown to raise the question.
TEST_P(Module63OnTheServer, TheCoverQuestionSendsAgainWhatTheReplyNames) {
    // The server names the item and the two row values to send again
    // (fields 2-4), here not those of the request.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 112\n  reply Msg0113 0 itemId=100109 rowValue3=4 itemB=2 "
                                 "shortfallHundredths=250\n");
    Connect(server);
    Module63Window* window = Open();
    ASSERT_NE(window, nullptr);
    framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, Item());
    Pump(5);
    ui::KeyedTipPopup::answers[n::kTipCoverShortfall] = true;
    window->SendUpgrade();
    auto repeat = server.WaitForFrame(
        112, [&] { Pump(); }, 2);
    ASSERT_TRUE(repeat) << "the confirmed repeat";
    // The tapped item would give 100101, 1 and 1. The values of the reply all differ from these,
    // so a repeat built from the first request cannot match.
    net::Msg0112 expected;
    expected.itemId = 100109, expected.rowValue3 = 4, expected.itemB = 2, expected.coverShortfall = 1;
    EXPECT_EQ(repeat->payloadHex, features::test::HexOf(expected));
}

// Runs each test of the fixture once for every backend in the list.
INSTANTIATE_TEST_SUITE_P(Backends, Module63OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
