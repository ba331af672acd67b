// Module100 end to end against the development game server: every stage
// page asks for the module's data; the first answer selects the own stage's
// tab and fills its page; the advance button's request goes out byte for
// byte and its answer refreshes the page; the wear button sends the choice;
// an entry of an unknown stage changes nothing; closing removes the
// mediator.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module100/Module100.h"
#include "features/module100/Module100Data.h"
#include "features/module100/Module100Names.h"
#include "features/module100/Module100Window.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0580.h"
#include "net/messages/Msg0582.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Fixture for the stage window. The module keeps its entries, its table and the tip's answers in
// static state, so both ends of a test clear them.
class Module100OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule100Table, ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module100Data::ResetForTests();
        Module100Table::ResetForTests();
        // The first test leaves the tip marked as answered. The second needs it unanswered,
        // because it checks that the question comes before the request.
        ui::KeyedTipPopup::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 500;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule100();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module100Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module100Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module100Mediator::NAME);
        Module100Data::ResetForTests();
        Module100Table::ResetForTests();
        ui::KeyedTipPopup::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
};

}  // namespace

TEST_P(Module100OnTheServer, TheFirstAnswerSelectsTheOwnStageAndTheAdvanceRequestRefreshesItsPage) {
    // In the entries, key "1" is the stage and key "2" the level: stage 1 stands at level 0, stage
    // 2 at level 9. The answer to message 580 raises stage 2 to level 10, and that change is what
    // the test later waits for. Message 582 is only checked, not answered.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule100InfoCommand\n"
        "  reply Msg0579 0 selectedStage=2 entries=[{\"1\":1,\"2\":0},{\"1\":2,\"2\":9,\"3\":40}]"
        " wornKey=0\n"
        "on message 580\n"
        "  expect Msg0580 stage=2 purchaseFlag=1\n"
        "  reply Msg0581 0 stage=2 level=10 progress=0\n"
        "on message 582\n"
        "  expect Msg0582 choice=0\n");
    Connect(server);
    auto* window = OpenWindow<Module100Window>(n::kModule100WindowName);
    ASSERT_NE(window, nullptr);
    // Each of the six pages asks once when it starts.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule100InfoCommand, [&] { Pump(); }, 6));
    // Pages count from 0 and stages from 1, so PageAt(1) is stage 2. The page and its entry are
    // tested for null because the wait begins before the answer has filled them.
    ASSERT_TRUE(RunUntil([&] {
        Module100TabPage* page = window->PageAt(1);
        return page && page->entry && page->entry->Level == 9;
    })) << "the own stage's page is not filled";
    Pump(20);
    EXPECT_EQ(window->tabView->GetSelectedIndex(), 1);
    // The only tab without a mark is index 1, stage 2 at level 9. Stage 1 also has an entry, but
    // at level 0 it keeps its mark like the four stages without one.
    EXPECT_EQ(window->tabMarks, (std::vector<bool>{true, false, true, true, true, true}));
    EXPECT_FALSE(Module100Window::FirstDataPending);
    Module100TabPage& page = *window->PageAt(1);
    EXPECT_EQ(page.gameObject()->name(), n::kModule100Page1Name);
    EXPECT_EQ(page.GetTitle(), "二阶");
    EXPECT_TRUE(page.progressView->activeSelf());
    EXPECT_FALSE(page.startView->activeSelf());
    EXPECT_EQ(page.titleLabel->GetText(), "第2阶 9级");
    EXPECT_EQ(page.levelTextLabel->GetText(), "第9级");
    EXPECT_EQ(page.missingCount, 3) << "none of the three pieces is held";
    EXPECT_FALSE(page.hasEnoughItems);
    // The wear button takes the remove button's name when its stage is the worn one, here
    // selectedStage=2. That is why the click further down sends choice 0 and not a stage number.
    EXPECT_EQ(page.wearButton->gameObject()->name(), n::kModule100RemoveButton) << "stage 2 is worn";
    support::CompareWithGolden(GoldenDir(), "module100_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Auto-buy on: the request goes out at once with the purchase flag.
    page.autoBuy->SetState(true);
    // Stores the tip as answered. All three pieces are missing, and with the tip unanswered a
    // request in that state is held back for confirmation, as the other test shows.
    page.OnSkipTipToggled(true);
    EXPECT_TRUE(ui::KeyedTipPopup::Answered(n::kModule100TipKey));
    // The advance button repeats while held: the press sends at once.
    uikit::UIEventRelay* advance = uikit::UIEventRelay::Get(page.advanceButton->gameObject());
    advance->OnPress(true);
    // Released straight after the press, so the button's repeat does not go on sending requests.
    advance->OnPress(false);
    net::Msg0580 action;
    action.stage = 2;
    action.purchaseFlag = 1;
    auto sent = server.WaitForFrame(580, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(action));
    // The page reference stays the same object; only its entry moves from level 9 to 10.
    ASSERT_TRUE(RunUntil([&] { return page.entry && page.entry->Level == 10; })) << "the answer does not refresh";
    EXPECT_EQ(Module100Data::LevelBeforeLastAction, 10) << "the cell milestone of level 10 played once";
    // Index 1 is the entry's place in the first answer. The advance changes that entry and adds
    // none, which the size check of 2 below confirms.
    EXPECT_EQ(Module100Data::Entries[1]->Level, 10);

    // The page has one click handler for its buttons and is given the object that was clicked; the
    // begin button goes through it in the other test.
    page.OnActionClicked(page.wearButton->gameObject());
    net::Msg0582 choice;
    choice.choice = 0;
    auto chosen = server.WaitForFrame(582, [&] { Pump(); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->payloadHex, features::test::HexOf(choice));

    // An entry of a stage the module does not know is refused.
    auto unknown = std::make_shared<Module100Entry>();
    unknown->Stage = 9;
    unknown->Level = 3;
    // Sent straight through the facade, so the refusal is tested without a server message. Stage 9
    // lies beyond the six pages, so there is no page it could fill.
    framework::Send(AppFacade::Instance(), Module100Note::EntryUpdated, Module100EntryPtr(unknown));
    EXPECT_EQ(Module100Data::Entries.size(), 2u);
    EXPECT_EQ(page.entry->Level, 10);
    Pump(4);
    // Only messages with an expect line give a result, so the info requests do not appear. One
    // line each also shows that the press and the click sent a single request apiece.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0580 ok", "expect Msg0582 ok"}));

    window->Close();
    framework::Send(AppFacade::Instance(), Module100Note::InfoUpdated);
    EXPECT_EQ(page.entry->Level, 10) << "a closed window hears nothing";
}

TEST_P(Module100OnTheServer, ABeginWithoutTheItemsAsksFirstAndTheConfirmationSendsThePurchase) {
    // The only entry is stage 1 at level 0 and no stage is worn, so the page offers its begin
    // button. The request has no reply: the test ends once its bytes are checked.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule100InfoCommand\n"
                                 "  reply Msg0579 0 selectedStage=0 entries=[{\"1\":1,\"2\":0}]\n"
                                 "on message 580\n"
                                 "  expect Msg0580 stage=1 purchaseFlag=1\n");
    Connect(server);
    auto* window = OpenWindow<Module100Window>(n::kModule100WindowName);
    ASSERT_NE(window, nullptr);
    // Waits for the entry's stage and not its level, since the level in this answer is 0.
    ASSERT_TRUE(RunUntil([&] {
        Module100TabPage* page = window->PageAt(0);
        return page && page->entry && page->entry->Stage == 1;
    }));
    Pump(10);
    Module100TabPage& page = *window->PageAt(0);
    EXPECT_TRUE(page.startView->activeSelf()) << "a stage of level 0 shows its start view";
    EXPECT_EQ(window->tabView->GetSelectedIndex(), 0);
    page.OnActionClicked(page.beginButton->gameObject());
    Pump(5);
    // Already true while the tip is still open: the click raises this flag, so by itself it does
    // not mean that the player has agreed.
    EXPECT_TRUE(page.purchaseConfirmed);
    EXPECT_EQ(ui::KeyedTipPopup::key, n::kModule100TipKey);
    EXPECT_EQ(server.ExpectResults().size(), 0u) << "nothing is sent before the tip is confirmed";
    // Runs the tip's stored callback in place of a press on its confirm button; the request goes
    // out from there.
    ui::KeyedTipPopup::confirmCallback.Invoke();
    auto sent = server.WaitForFrame(580, [&] { Pump(); });
    ASSERT_TRUE(sent);
    net::Msg0580 action;
    action.stage = 1;
    // This test never switches auto-buy on, so the purchase flag of 1 comes with the confirmed
    // tip.
    action.purchaseFlag = 1;
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(action));
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module100OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
