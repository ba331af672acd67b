// Module91 end to end against the development game server: the window asks
// for page 0's offer when it opens, the offer fills the panel (counts,
// page text, prices against the owned amounts, the reward); the first
// price's button buys at once when amount 2 pays, a second press before the
// result sends nothing, and the result asks for the page's offer again;
// clicking another page's icon asks for that page. Also the first button's
// choice between buying, covering a shortfall and the top-up dialog.
#include <algorithm>
#include <filesystem>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "features/items/LinkPreparation.h"
#include "features/module91/Module91.h"
#include "features/module91/Module91Names.h"
#include "features/module91/Module91Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0553.h"
#include "net/messages/Msg0555.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

const char* kScript =
    "on message 553\n"
    "  reply Msg0554 0 cost=100 secondPrice=20 firstCount=2 secondCount=0 rewardAmount=0 "
    "item={\"2\":200001,\"3\":5,\"4\":1}\n"
    "on message 555\n"
    "  expect Msg0555 pageIndex=0 purchaseMode=0\n"
    "  reply Msg0556 0 resultKind=1\n";

class Module91OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module91State::ResetForTests();
        ui::KeyedTipPopup::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule91();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module91Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module91Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module91Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module91State::ResetForTests();
        ui::KeyedTipPopup::ResetForTests();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module91OnTheServer, TheOfferFillsThePanelAndEveryPressSendsAPurchase) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    features::test::ServerSendsBalances(7, 100, 0, 0);
    Module91Window* window = OpenWindow<Module91Window>(n::kModule91WindowName);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(553, [&] { Pump(); });
    ASSERT_TRUE(request);
    net::Msg0553 page0;
    page0.pageIndex = 0;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(page0));
    ASSERT_TRUE(RunUntil([&] { return Module91State::rewardItem != nullptr; })) << "no offer";
    Pump(10);
    ASSERT_TRUE(window->offerPanel);
    Module91OfferPanel& panel = *window->offerPanel;
    EXPECT_EQ(panel.firstCountLabel->GetText(), "剩余次数：2");
    EXPECT_EQ(panel.secondCountLabel->GetText(), "剩余次数：0");
    EXPECT_EQ(panel.pageLabel->GetText(), "当前：默认");
    // The prices with what is owned of their wallet amounts, coloured by the cost check.
    EXPECT_TRUE(panel.firstPriceView->GetObject().starts_with("100/")) << panel.firstPriceView->GetObject();
    EXPECT_NE(panel.firstPriceView->GetObject().find("100", 4), std::string::npos);
    EXPECT_TRUE(panel.secondPriceView->GetObject().starts_with("20/")) << panel.secondPriceView->GetObject();
    EXPECT_NE(panel.secondPriceView->GetObject().find('7'), std::string::npos);
    EXPECT_EQ(Module91State::rewardItem->count, 5);
    EXPECT_EQ(Module91State::rewardItem->number4, 1);
    EXPECT_TRUE(panel.secondButton->greyed) << "no purchases left at the second price";
    support::CompareWithGolden(GoldenDir(), "module91_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The page selector's effect, once its bundle is in, stands beside its icons.
    ASSERT_TRUE(window->pageSelector);
    framework::LoadParam loaded;
    std::string error;
    loaded.bundle =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" / n::kModule91EffectKind /
                                              (std::string(n::kModule91SelectorEffect) + ".iphone.assetbundle"),
                                          &error);
    ASSERT_TRUE(loaded.bundle) << error;
    window->pageSelector->OnEffectLoaded(loaded);
    ASSERT_TRUE(window->pageSelector->effect);
    EXPECT_EQ(window->pageSelector->effect->name(), n::kModule91SelectorEffectName);
    EXPECT_EQ(window->pageSelector->effect->transform()->localPosition(), engine::Vector3(502, -188, 0));
    EXPECT_EQ(window->pageSelector->effect->transform()->parent(), window->pageSelector->transform());

    const size_t offersBefore = server.FramesOf(553).size();
    panel.OnBuyClick(nullptr);
    panel.OnBuyClick(nullptr);
    auto bought = server.WaitForFrame(555, [&] { Pump(); });
    ASSERT_TRUE(bought);
    net::Msg0555 purchase;
    purchase.pageIndex = 0;
    purchase.purchaseMode = 0;
    EXPECT_EQ(bought->payloadHex, features::test::HexOf(purchase));
    ASSERT_TRUE(server.WaitForFrame(
        553, [&] { Pump(); }, offersBefore + 1))
        << "the result asks for the page's offer again";
    ASSERT_TRUE(server.WaitForFrame(
        555, [&] { Pump(); }, 2))
        << "a second press before the result sends a second purchase";
    ASSERT_TRUE(RunUntil([&] { return Module91State::pendingPurchaseMode == -1; })) << "the results clear the mode";

    // A click on page 3's icon asks for page 3.
    Pump(10);
    const size_t offersAfter = server.FramesOf(553).size();
    ASSERT_GE(window->pageSelector->icons.size(), 4u);
    window->pageSelector->OnIconClick(window->pageSelector->icons[3]->gameObject());
    auto page3 = server.WaitForFrame(
        553, [&] { Pump(); }, offersAfter + 1);
    ASSERT_TRUE(page3);
    net::Msg0553 asked;
    asked.pageIndex = 3;
    EXPECT_EQ(page3->payloadHex, features::test::HexOf(asked));
    EXPECT_EQ(window->CurrentPage(), 3);
    window->Close();
    EXPECT_EQ(Module91State::PageIndex(), 0);
}

TEST_P(Module91OnTheServer, TheFirstPriceBuysCoversOrOffersTheTopUp) {
    // No purchase result: a purchase sent stays pending while the case is read.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 553\n"
                                 "  reply Msg0554 0 cost=100 firstCount=2 rewardAmount=50 item={\"2\":200001}\n");
    Connect(server);
    Module91Window* window = OpenWindow<Module91Window>(n::kModule91WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Module91State::rewardItem != nullptr; }));
    Pump(5);
    Module91OfferPanel& panel = *window->offerPanel;
    struct Case {
        int32_t second, first;
        bool remembered, forgotten;
        int32_t pending;
        bool tip, dialog;
    };
    for (const Case& c : {Case{100, 0, false, false, 0, false, false}, Case{60, 40, false, false, -1, true, false},
                          Case{60, 39, false, false, -1, false, true}, Case{60, 40, true, false, 0, false, false},
                          Case{60, 40, false, true, -1, false, false}}) {
        Module91State::pendingPurchaseMode = -1;
        ui::KeyedTipPopup::ResetForTests();
        if (c.remembered) ui::KeyedTipPopup::answers[n::kModule91TipKey] = true;
        if (c.forgotten) ui::KeyedTipPopup::answers[n::kModule91TipKey] = false;
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Dismiss();
        features::test::ServerSendsBalances(c.first, c.second, 0, 0);
        panel.OnBuyClick(nullptr);
        Pump(2);
        EXPECT_EQ(Module91State::pendingPurchaseMode, c.pending) << c.second << "+" << c.first;
        EXPECT_EQ(bool(ui::KeyedTipPopup::instance), c.tip) << c.second << "+" << c.first;
        if (c.tip) EXPECT_EQ(ui::KeyedTipPopup::message, "还差40，是否用绑定货币补足？");
        EXPECT_EQ(ui::ConfirmDialog::isShowing, c.dialog) << c.second << "+" << c.first;
        if (c.dialog) EXPECT_EQ(ui::ConfirmDialog::message, "货币不足，是否前往充值？");
        if (ui::KeyedTipPopup::instance) ui::KeyedTipPopup::instance->Dismiss();
        Pump(2);
    }
    window->Close();
}

// The top-up dialog's confirm opens the top-up window only while the game
// globals' top-up switch (the switch message's field 6) is on; with it off
// the player is told the feature is closed and nothing opens.
TEST_P(Module91OnTheServer, TheTopUpConfirmFollowsTheServersSwitch) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 553\n"
                                 "  reply Msg0554 0 cost=100 firstCount=2 rewardAmount=50 item={\"2\":200001}\n");
    Connect(server);
    Module91Window* window = OpenWindow<Module91Window>(n::kModule91WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Module91State::rewardItem != nullptr; }));
    Pump(5);
    engine::Handle<Module91Window> alive(window);
    support::NoticeLog notices;
    // Only the request is looked at: the top-up window is Module21's.
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    const bool saved = ui::GameGlobals::Switch06;
    for (const bool on : {false, true}) {
        *ui::GameGlobals::SwitchOfField(6) = on;
        features::test::ServerSendsBalances(39, 60, 0, 0);
        window->offerPanel->OnBuyClick(nullptr);
        Pump(2);
        ASSERT_TRUE(ui::ConfirmDialog::isShowing) << on;
        ui::ConfirmDialog::instance->OnFirstButton(nullptr);
        Pump(2);
        const bool asked = std::ranges::any_of(opened.entries, [](const auto& e) {
            const auto* request = e.body.template TryAs<framework::WindowOpenRequest>();
            return request && request->windowName == n::kModule91TopUpWindow;
        });
        EXPECT_EQ(asked, on);
        EXPECT_EQ(notices.shown, on ? std::vector<std::string>{} : std::vector<std::string>{"功能未开放"});
        notices.shown.clear();
        opened.entries.clear();
    }
    ui::GameGlobals::Switch06 = saved;
    // The window may be gone by now; close it only while it is there.
    if (alive) alive->Close();
}

// A feature link that names a page opens the window on it, once.
TEST_P(Module91OnTheServer, ALinksPageKeyOpensTheWindowOnThatPage) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    PendingLinks::Module91Text = n::kModule91PageKey2;
    Module91Window* window = OpenWindow<Module91Window>(n::kModule91WindowName);
    ASSERT_NE(window, nullptr);
    // The page selector's start asks for page 0 first; the window then asks
    // for the page the link named.
    auto request = server.WaitForFrame(
        553, [&] { Pump(); }, 2);
    ASSERT_TRUE(request);
    net::Msg0553 page2;
    page2.pageIndex = 2;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(page2));
    EXPECT_TRUE(PendingLinks::Module91Text.empty()) << "the link's page is taken once";
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module91OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
