// Module53's offer window end to end against the development game server:
// opened for a member, it asks for the member's values byte for byte and
// shows the answer in its bar; its three configured offers sit on one row,
// an offer asks before it is used unless its slot's answer is remembered,
// and a use goes out byte for byte and its answer refills the bar.
#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/config/ConfigCache.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0840.h"
#include "net/messages/Msg0843.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

class Module53OfferOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        ItemCatalog::ResetForTests();
        ui::KeyedTipPopup::ResetForTests();
        ConfigCache::ResetForTests();
        Module53OfferWindow::targetId = 0;
        // The three offers of the configuration ("module53.offer" + slot);
        // the third names no item and no values.
        auto offer = [](int i) {
            return std::string("\"offer") + std::to_string(i) + "\": {\"" + n::kModule53OfferItemKey + "\": \"" +
                   std::to_string(300001 + i) + "\", \"" + n::kModule53OfferCountKey + "\": \"" +
                   std::to_string(i + 1) + "\", \"" + n::kModule53OfferTextKey + "\": \"" +
                   std::to_string(10 * (i + 1)) + "\", \"" + n::kModule53OfferPriceKey + "\": \"" +
                   std::to_string(5 * (i + 1)) + "\"}";
        };
        const std::string offers = "{\"module53\": {" + offer(0) + ", " + offer(1) + ", \"offer2\": {\"" +
                                   n::kModule53OfferTextKey + "\": \"30\"}}}";
        framework::ConfigTables::Instance().SetTableForTests(ConfigCache::kNames[4],
                                                             framework::Json::Deserialize(offers));
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule53();
        InstallModule53PanelSetViews();
        features::test::ServerSendsBalances(1234, 0, 0, 0);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module53Proxy>()); }
    void Unregister() override {
        engine::Service<IModule53PanelSet>::Uninstall(engine::Service<IModule53PanelSet>::Find());
        AppFacade::Instance().RemoveProxy(Module53Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module53Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::KeyedTipPopup::ResetForTests();
        ConfigCache::ResetForTests();
        ItemCatalog::ResetForTests();
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53OfferWindow::targetId = 0;
    }
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module53OfferOnTheServer, TheOfferWindowAsksShowsAndUsesItsOffers) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 843\n"
                                 "  reply Msg0841 0 value1=3 value2=10 rowValue=6 rowId=12 score=95\n"
                                 "on message 840\n"
                                 "  reply Msg0841 0 value1=4 value2=10 rowValue=7 rowId=12 score=96\n");
    Connect(server);
    // The card sets the member right after asking for the window.
    Module53OfferWindow::targetId = 5000000012;
    auto* w = OpenWindow<Module53OfferWindow>(n::kModule53OfferWindowName);
    ASSERT_NE(w, nullptr);
    Pump(3);
    // The cells, frames and bar stand in the window's body, under its
    // header, not from the window's top.
    ASSERT_TRUE(w->contentRoot);
    ASSERT_TRUE(w->ui::WindowBase::contentRoot);
    EXPECT_EQ(w->contentRoot->transform()->parent(), w->ui::WindowBase::contentRoot->transform());
    EXPECT_EQ(w->frameOuter->transform()->parent(), w->contentRoot->transform());
    net::Msg0843 ask;
    ask.value1 = 5000000012;
    auto asked = server.WaitForFrame(843, [&] { Pump(); });
    ASSERT_TRUE(asked) << "the window did not ask for the member's values";
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(ask));
    ASSERT_TRUE(RunUntil([&] { return w->barMax == 10; })) << "the answer did not reach the window";
    EXPECT_EQ(w->barValue, 3);
    ASSERT_TRUE(w->progressBar);
    const auto* barText = w->progressBar->properties[ui::ValueBar::kTextKey].TryAs<std::string>();
    ASSERT_TRUE(barText);
    EXPECT_NE(barText->find('3'), std::string::npos) << *barText;
    EXPECT_NE(barText->find("10"), std::string::npos) << *barText;
    EXPECT_EQ(w->currencyLabel->GetText(), "1234");

    // Three offers on one row, each with its configured values; the offer
    // without an item shows an empty one with no count and no price.
    ASSERT_EQ(w->cells.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Module53OfferCell& cell = *w->cells[size_t(i)];
        EXPECT_EQ(cell.transform()->localPosition(), engine::Vector3(float(-150 + 150 * i), 115, 0)) << i;
        EXPECT_EQ(cell.entry.index, i);
        EXPECT_EQ(cell.entry.itemKey, i < 2 ? std::to_string(300001 + i) : "");
        EXPECT_EQ(cell.entry.count, i < 2 ? i + 1 : 0);
        EXPECT_EQ(cell.entry.price, i < 2 ? 5 * (i + 1) : 0);
        EXPECT_EQ(cell.entry.targetId, 5000000012);
    }

    // An offer the catalogue does not let through asks first: nothing goes
    // out until the player confirms.
    w->cells[1]->OnUseClicked();
    EXPECT_EQ(ui::KeyedTipPopup::key, "1");
    Pump(4);
    EXPECT_TRUE(server.FramesOf(840).empty()) << "used before the answer";
    ui::KeyedTipPopup::confirmCallback();
    net::Msg0840 use;
    use.value1 = 1;
    use.value2 = 5000000012;
    use.value3 = 1;
    auto used = server.WaitForFrame(840, [&] { Pump(); });
    ASSERT_TRUE(used);
    EXPECT_EQ(used->payloadHex, features::test::HexOf(use));
    ASSERT_TRUE(RunUntil([&] { return w->barValue == 4; })) << "the use's answer did not refill the bar";

    // A remembered answer of the slot uses the offer at once.
    ui::KeyedTipPopup::answers["2"] = true;
    w->cells[2]->OnUseClicked();
    use.value1 = 2;
    auto second = server.WaitForFrame(
        840, [&] { Pump(); }, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->payloadHex, features::test::HexOf(use));

    w->Close();
    EXPECT_FALSE(Module53OfferWindow::Instance);
    EXPECT_EQ(Module53OfferWindow::targetId, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module53OfferOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
