// Module60 and Module61 end to end against the development game server: the
// item list panel chooses the worn item by itself, the window shows both
// sides and the cost row of the item's level; the upgrade goes out byte for
// byte for byte; the reply shows the new item, a tap before the reset asks
// again for the old choice and the reset clears the choice after its delay;
// a failed reply changes nothing and the player may tap again. Also the
// item list window (ranked items, the hand-in request), drawn as a golden
// image.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/RegisterTypes.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module60/Module60.h"
#include "features/module60/Module60Names.h"
#include "features/module60/Module60Window.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0766.h"
#include "net/messages/Msg0767.h"
#include "net/messages/Msg0977.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The items of these tests: two upgradable pieces and their next tiers, a
// piece of another class, and the materials.
constexpr const char* kItems = R"({
    "1000501": {"name": "青锋剑", "quality": 5, "type": 1, "part": 1, "level": 40, "statA": 120, "statC": 30,
                "statA1": 100, "statA2": 140},
    "1000601": {"name": "青锋宝剑", "quality": 5, "type": 1, "part": 1, "level": 50, "statA": 160, "statC": 40,
                "statA1": 130, "statA2": 180},
    "1000502": {"name": "玄铁甲", "quality": 4, "type": 2, "part": 2, "level": 50, "statB": 80, "statB1": 60,
                "statB2": 90},
    "1000602": {"name": "玄铁宝甲", "quality": 4, "type": 2, "part": 2, "level": 60, "statB": 110, "statB1": 80,
                "statB2": 120},
    "1000503": {"name": "白玉冠", "quality": 5, "type": 3, "part": 3, "level": 40, "statD": 25},
    "200004": {"name": "强化石", "quality": 2},
    "200008": {"name": "精炼石", "quality": 3}
})";

// Counts the replies of one message id that reach the client (listening
// beside the module's proxy).
struct ReplyCounter : std::enable_shared_from_this<ReplyCounter> {
    int count = 0;
    void OnReply(const engine::Value&) { ++count; }
};

std::shared_ptr<framework::GeneralItemData> Worn(const std::string& id, int32_t index, int32_t state = 0) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(id));
    if (!item) return nullptr;
    item->Index = index;
    item->Container = 2;
    item->State = state;
    item->partExtra = 1;
    return item;
}

class UpgradeOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule62Table}; }
    void Register() override {
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        Module62Data::ResetForTests();
        ItemListPanel::ResetStatics();
        ItemCatalog::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Field6 = 1;  // the character's item group (Msg0005's model number)
        own_->Level = 1050;
        framework::DataManager::Instance().LocalPlayer = own_;
        features::RegisterTypes();
        RegisterModule60();
        RegisterModule61();
        framework::AppFacade::Instance().RegisterCommands<Module60Command>({Module60Note::Upgrade.Name()});
        framework::AppFacade::Instance().RegisterCommands<Module61Command>({Module61Note::Upgrade.Name()});
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module60Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module61Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module60Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module61Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module60Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module61Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemListPanel::ResetStatics();
        Module62Data::ResetForTests();
        ItemCatalog::ResetForTests();
    }
    int FramesOf(support::ModuleServer& server, int32_t id) {
        int count = 0;
        for (const auto& f : server.Frames())
            if (f.id == id) ++count;
        return count;
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
    support::NoticeLog notices_;
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

constexpr const char* kModule60Script =
    "on message 977\n"
    "  expect Msg0977 itemId=1000501 rowValue3=2 itemB=7 coverShortfall=0\n"
    "  reply Msg0978 0 newItemId=1000601\n";

}  // namespace

// The module's name on the shared fixture's tests.
using Module60UpgradeOnTheServer = UpgradeOnTheServer;

TEST_P(Module60UpgradeOnTheServer, Module60ChoosesTheWornItemAsksAgainUntilTheResetAfterTheReply) {
    support::ModuleServer server(DEVSERVER_PATH, kModule60Script);
    own_->ItemsA[1] = Worn("1000501", 7);
    own_->ItemsA[3] = Worn("1000503", 9);  // grade 5 but below no minimum: level 40 passes, kept
    own_->ItemsA[2] = Worn("1000502", 8);  // grade 4: below Module60's minimum grade
    Connect(server);
    support::NotificationRecorder done({Module60Note::UpgradeDone.Name()});
    Module60Window* window = OpenWindow<Module60Window>(n::kModule60WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->selected != nullptr; })) << "the panel chose nothing";
    Pump(4);

    EXPECT_EQ(window->selected->IdText, "1000501");
    ASSERT_TRUE(window->next);
    EXPECT_EQ(window->next->IdText, "1000601");
    EXPECT_EQ(window->leftText->GetText(), StatKeys::NameOf(n::kStatA) + "：120\n" + StatKeys::NameOf(n::kStatC) +
                                               "：30\n" + StatKeys::NameOf(n::kStatA) + "：100-140\n");
    EXPECT_EQ(window->rightText->GetText(), StatKeys::NameOf(n::kStatA) + "：[00ff00]160[-]\n" +
                                                StatKeys::NameOf(n::kStatC) + "：[00ff00]40[-]\n" +
                                                StatKeys::NameOf(n::kStatA) + "：[00ff00]130-180[-]\n");
    EXPECT_EQ(window->MaterialId, "200004");  // the level-40 row, grade step 0, part step 0
    EXPECT_EQ(window->UpgradeState, 0) << "row value 4 is 0 and no material is held";
    EXPECT_TRUE(window->upgradeButton->gameObject()->activeSelf());
    ASSERT_TRUE(window->listPanel);
    auto* equipped = window->listPanel->ShownPage(true);
    ASSERT_NE(equipped, nullptr);
    ASSERT_EQ(equipped->data.size(), 2u);  // 1000502 is grade 4
    support::CompareWithGolden(GoldenDir(), "module60_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->OnUpgradeClick(nullptr);
    net::Msg0977 request;
    request.itemId = 1000501;
    request.rowValue3 = 2;
    request.itemB = 7;
    request.coverShortfall = 0;
    auto sent = server.WaitForFrame(977, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(request));
    ASSERT_TRUE(RunUntil([&] { return !done.entries.empty(); })) << "no reply";
    EXPECT_EQ(*done.entries[0].body.TryAs<int32_t>(), 1000601);
    // Between the reply and the reset the button still shows the old choice,
    // and a tap asks again for it.
    EXPECT_TRUE(window->upgradeButton->gameObject()->activeSelf());
    window->OnUpgradeClick(nullptr);
    ASSERT_TRUE(RunUntil([&] { return FramesOf(server, 977) == 2; })) << "the tap after the reply sent nothing";
    EXPECT_EQ(notices_.shown.back(), std::string(n::kModule60DonePrefix) + "青锋宝剑");
    EXPECT_TRUE(window->effect);
    EXPECT_TRUE(window->selected) << "the reset waits for its delay";

    // The bag's update puts the new piece on; the reset clears the choice and
    // the refreshed list chooses its first cell again: the new piece.
    own_->ItemsA[1] = Worn("1000601", 7);
    Pump(n::kUpgradeResetTicks + 2);
    EXPECT_FALSE(window->effect);
    ASSERT_TRUE(window->selected);
    EXPECT_EQ(window->selected->IdText, "1000601");
    RunUntil([&] { return server.ExpectResults().size() == 2; });
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0977 ok", "expect Msg0977 ok"}));
}

TEST_P(Module60UpgradeOnTheServer, Module61FailedReplyKeepsTheChoiceAndAllowsAnotherTap) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 766\n"
                                 "  expect Msg0766 itemId=1000502 rowValue3=2 itemB=8 coverShortfall=1\n"
                                 "  reply Msg0767 -1 newItemId=0\n");
    own_->ItemsA[2] = Worn("1000502", 8);
    Connect(server);
    support::NotificationRecorder done({Module61Note::UpgradeDone.Name()});
    Module61Window* window = OpenWindow<Module61Window>(n::kModule61WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->selected != nullptr; }));
    Pump(2);
    EXPECT_EQ(window->MaterialId, "200004");  // the level-50 row of Module61
    window->coverToggle->SetState(true);
    window->OnCoverToggle(true);
    EXPECT_TRUE(window->exchangeCost->gameObject()->activeSelf());

    auto replies = std::make_shared<ReplyCounter>();
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0767())),
                                       framework::MessageHandler(replies.get(), &ReplyCounter::OnReply));
    window->OnUpgradeClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(766, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return replies->count == 1; })) << "no reply";
    Pump(4);
    EXPECT_TRUE(done.entries.empty());
    EXPECT_EQ(window->selected->IdText, "1000502");
    EXPECT_TRUE(window->upgradeButton->gameObject()->activeSelf());
    window->OnUpgradeClick(nullptr);
    ASSERT_TRUE(RunUntil([&] { return FramesOf(server, 766) == 2; })) << "the second tap sent nothing";
    RunUntil([&] { return server.ExpectResults().size() == 2; });
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0766 ok", "expect Msg0766 ok"}));
}

TEST_P(Module60UpgradeOnTheServer, Module61SwitchNeedsTheOwnLevel) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module61Window* window = OpenWindow<Module61Window>(n::kModule61WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    support::NotificationRecorder opens({framework::kWindowOpen.Name()});
    own_->Level = 1049;
    window->OnSwitchClick(nullptr);
    EXPECT_TRUE(opens.entries.empty());
    EXPECT_EQ(notices_.shown.back(), n::kModule61SwitchLocked);
    own_->Level = 1050;
    window->OnSwitchClick(nullptr);
    ASSERT_EQ(opens.entries.size(), 2u);
    EXPECT_EQ(opens.entries[0].body.TryAs<framework::WindowOpenRequest>()->windowName, n::kModule60WindowName);
    EXPECT_EQ(opens.entries[1].body.TryAs<framework::WindowOpenRequest>()->openArgument, -1);
}

TEST_P(Module60UpgradeOnTheServer, ItemListWindowRanksFreeItemsAndHandsInTheChoice) {
    // No worn item is free (row value 4 not 0): the window opens on the carried tab.
    own_->ItemsA[1] = Worn("1000501", 7, 2);
    ItemCatalog& bag = ItemCatalog::Instance();
    bag.tabs.assign(ItemCatalog::kTabCount, ItemTable{});
    bag.tabs[0][0] = Worn("1000502", 10);
    bag.tabs[0][1] = Worn("1000601", 11);
    bag.tabs[0][1]->count = 1;
    auto upgraded = Worn("1000503", 12);
    upgraded->general3 = 3;
    bag.tabs[0][2] = upgraded;
    EXPECT_EQ(ItemListWindow::InitialTab(), 1);
    support::NotificationRecorder sent({n::kModule59ItemRequest});
    ItemListWindow* window = OpenWindow<ItemListWindow>(n::kItemListWindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->itemCell && window->itemCell->GetData(); }));
    Pump(4);
    auto* carried = window->panel->ShownPage(false);
    ASSERT_NE(carried, nullptr);
    ASSERT_EQ(carried->data.size(), 3u);
    EXPECT_EQ(carried->data[0].Item->IdText, "1000601") << "the best score first";
    EXPECT_EQ(window->itemCell->GetData()->IdText, "1000601");
    support::CompareWithGolden(GoldenDir(), "item_list_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The upgraded item's name carries its level.
    window->ShowItem(upgraded);
    EXPECT_NE(window->nameLabel->GetText().find("白玉冠 +3"), std::string::npos) << window->nameLabel->GetText();
    // Without the material: the notice, no dialog, no request.
    window->OnButton(nullptr);
    EXPECT_EQ(notices_.shown.back(), n::kItemListWindowNotHeld);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    window->SendRequest();
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(*sent.entries[0].body.TryAs<Module59ItemBody>(), (Module59ItemBody{"1000503", 2, 12}));
    framework::Send(AppFacade::Instance(), ItemListNote::Module59ItemDone);
    Pump(2);
    EXPECT_FALSE(window->itemCell->GetData());
    EXPECT_EQ(window->nameLabel->GetText(), "");
}

// An item id that is no decimal number sends nothing; the next sound one
// goes out as its number.
TEST_P(Module60UpgradeOnTheServer, AnItemIdThatIsNoNumberSendsNoRequest) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 977\n  expect Msg0977 itemId=1001 rowValue3=7\n");
    Connect(server);
    for (const char* id : {"10x1", "", "99999999999", "1001"}) {
        UpgradeRequestBody body;
        body.itemId = id;
        body.rowValue3 = 7;
        framework::Send(AppFacade::Instance(), Module60Note::Upgrade, body);
    }
    ASSERT_TRUE(server.WaitForFrame(977, [&] { Pump(); }));
    Pump(10);
    EXPECT_EQ(FramesOf(server, 977), 1);
    RunUntil([&] { return server.ExpectResults().size() == 1; });
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0977 ok"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module60UpgradeOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
