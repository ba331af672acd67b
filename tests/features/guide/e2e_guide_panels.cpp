// The guide's item detail panel end to end against the development game
// server: the panel of a held equipment item is drawn (golden image)
// and its action sends the use request byte for byte with the slot's count;
// the travel prompt is drawn counting down (golden image); a panel whose
// item leaves the bag another way closes with the server's removal.
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/guidance/GuideSession.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/itempanel/ItemPanelServices.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/module88/Module88.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0039.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;

namespace {

// Drives real panels and the travel prompt over a connection to a scripted server process, once
// per rendering backend. Register and Unregister clear the same static state on both sides of a
// test, because the catalog, dispatcher, session, panels and popups live in singletons that
// outlast the fixture. The item tests script the server, connect, fill the bag, show a panel and
// pump frames; a use request then goes out, and either the panel's action or the server's answer
// closes it. The prompt test needs no server.
class GuidePanelsOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        features::RegisterTypes();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        GuideSession::ResetForTests();
        EntryDetailPanel::ResetForTests();
        ResetGuidePromptPopupsForTests();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        RegisterModule88();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>()); }
    // The facade is shared by all tests, so the proxy and mediator are taken out by name; the next
    // test registers its own proxy.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module88Mediator::NAME);
        EntryDetailPanel::ResetForTests();
        ResetGuidePromptPopupsForTests();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        GuideSession::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::GameObjectUtil::ResetCache();
    }
};

}  // namespace

TEST_P(GuidePanelsOnTheServer, TheEquipmentPanelSendsTheUseRequestWithTheSlotCount) {
    // The script's literals restate the bag row set up below: container 2 is kBagContainer, index
    // 4 the slot, amount 3 its count.
    support::ModuleServer server(DEVSERVER_PATH, "on message 32\n  expect Msg0032 container=2 index=4 amount=3\n");
    Connect(server);
    // The panel root the panel opens under.
    ui::GameObjectUtil::ResetCache();
    ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[5]);
    ItemCatalog::Instance().Init(
        25, ItemGroupList{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 4, "200001", 3, 0)});
    EntryDetailPanel* panel = EntryDetailPanel::CreateInstance();
    // The flags ask for a close button, no countdown and the slot's whole count. Without a
    // countdown the caption stays the same for the golden image, and the action asks for 3, not 1.
    panel->Show("", "200001", "使用", nullptr, true, false, false);
    Pump(4);
    ASSERT_TRUE(panel->actionButton);
    EXPECT_TRUE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->nameLabel->GetText().empty());
    support::CompareWithGolden(GoldenDir(), "entry_detail_panel", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    panel->OnAction(nullptr);
    auto frame = server.WaitForFrame(32, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no use request";
    net::Msg0032 use;
    use.container = ItemCatalog::kBagContainer;
    use.index = 4;
    use.amount = 3;
    // The script checks the decoded fields; comparing the whole payload also pins field order and
    // encoding.
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(use));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0032 ok"}));
    EXPECT_TRUE(EntryDetailPanel::OpenPanels.empty()) << "closed by its action";
}

TEST_P(GuidePanelsOnTheServer, APanelWhoseItemLeavesTheBagAnotherWayClosesAndTheOthersStay) {
    // The piece of slot 4 is used from the bag itself (not by its panel);
    // the server takes it out of the bag, and one of the three potions of
    // slot 6 with it.
    net::Msg0039 removal;
    removal.container = ItemCatalog::kBagContainer;
    // Each amount is what is taken away, not what remains: slot 4 goes from 1 to 0 and slot 6 from
    // 3 to 2.
    for (auto [index, amount] : {std::pair{4, 1}, std::pair{6, 1}}) {
        auto entry = std::make_unique<net::Msg1017>();
        entry->index = index;
        entry->amount = amount;
        removal.entries.push_back(std::move(entry));
    }
    support::ModuleServer server(DEVSERVER_PATH, "on message 32\n  send 39 0 " + test::HexOf(removal) + "\n");
    Connect(server);
    // The service is process-wide and Unregister leaves it alone, so the test uninstalls it itself
    // at the end.
    InstallItemPanelServices();
    ui::GameObjectUtil::ResetCache();
    ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[5]);
    ItemCatalog::Instance().Init(
        25, ItemGroupList{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 4, "200001", 1, 0),
                          std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 6, "100301", 3, 0)});
    for (const char* id : {"200001", "100301"})
        EntryDetailPanel::CreateInstance()->Show("", id, "使用", nullptr, true, false, false);
    Pump(4);
    ASSERT_EQ(EntryDetailPanel::OpenPanels.size(), 2u);

    // Sent through the dispatcher, not through OnAction, so the panel does not close by its own
    // action and only the server's answer can close it.
    FeatureJumpDispatcher::Instance().SendUseRequest(ItemCatalog::Instance().CreateItem("200001"), 1);
    ASSERT_TRUE(server.WaitForFrame(32, [&] { Pump(); })) << "no use request";
    // The answer arrives after an unknown number of frames; the loop stops once the panel is gone,
    // and after 60 pumps the expectation below reports the failure.
    for (int i = 0; i < 60 && EntryDetailPanel::FindOpen("200001"); ++i) Pump();
    EXPECT_EQ(EntryDetailPanel::FindOpen("200001"), nullptr) << "the piece is no longer in the bag";
    ASSERT_NE(EntryDetailPanel::FindOpen("100301"), nullptr) << "two potions are still held";
    Pump(2);
    // The used-up item keeps its row with amount 0, so GetRow can still be dereferenced here.
    EXPECT_EQ(ItemCatalog::Instance().GetRow("200001")->amount, 0) << "the removal reached the bag";
    EXPECT_EQ(ItemCatalog::Instance().GetRow("100301")->amount, 2);
    engine::Service<IGuideItemPanels>::Uninstall(engine::Service<IGuideItemPanels>::Find());
}

TEST_P(GuidePanelsOnTheServer, TheTravelPromptShowsItsDestinationAndCountdown) {
    TravelPromptPopup* popup = TravelPromptPopup::Instance();
    popup->Show(TravelDestination{120, 80, 10010, "主城"});
    Pump(4);
    ASSERT_TRUE(popup->goButton);
    // Four pumps are well short of a second, so the caption still shows the first number of the
    // countdown.
    EXPECT_EQ(popup->goButton->text, "前往(5)");
    support::CompareWithGolden(GoldenDir(), "travel_prompt_popup", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Closing stops the countdown, which would otherwise send the walk by itself.
    popup->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, GuidePanelsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
