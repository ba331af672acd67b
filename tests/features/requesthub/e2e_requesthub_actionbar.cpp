// The hub's action bar and slot card end to end against the development
// game server: the bar's mode buttons and a confirmed leave go out as the
// hub's requests (an empty Msg0281, the body-less 10400904 and 10400902);
// a tapped slot goes out as Msg0356 with its number, and the server's
// Msg0355 opens the slots it lists on the card (the bar and the card drawn
// as a golden image).
#include <optional>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/RequestHub.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0281.h"
#include "net/messages/Msg0355.h"
#include "net/messages/Msg0356.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"

using namespace features;
using framework::AppFacade;

namespace {

constexpr const char* kRequesthubActionbarScript =
    "on message 356\n"
    "  expect Msg0356 entryId=2\n"
    "  reply Msg0355 0 slotFlags=[0,1,1]\n";

// The slot card as the hub's reply handlers reach it.
struct SlotViews : IHubSceneViews {
    bool SlotPanelAlive() override { return HubSlotPanel::Instance() != nullptr; }
    void SlotPanelApply(const net::Msg0355& m) override { HubSlotPanel::Instance()->ApplySlotMessage(m); }
};

class HubActionBarOnTheServer : public features::test::ModuleWindowTest {
protected:
    // The slot card's art comes from the development resources.
    support::DevResources resources_;
    features::test::SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    void Register() override {
        viewSlot_.emplace(&views_);
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 20210;
        framework::DataManager::Instance().LocalPlayer = own;
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        HubActionBar::Instance = {};
        framework::DataManager::Instance().LocalPlayer.reset();
        viewSlot_.reset();
    }
    SlotViews views_;
    std::optional<engine::ScopedService<IHubSceneViews>> viewSlot_;
};

}  // namespace

TEST_P(HubActionBarOnTheServer, ButtonsAndSlotsSendTheirRequestsAndTheSlotReplyOpensSlots) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubActionbarScript);
    Connect(server);
    engine::GameObject* root = ui::UIRoots::UIRoot();
    ASSERT_NE(root, nullptr);
    HubActionBar* bar = ui::UIFactory::AddChildComponent<HubActionBar>(root, 0, 0, 0).get();
    HubSlotPanel* card = ui::UIFactory::AddChildComponent<HubSlotPanel>(root, -300, 0, 0).get();
    // The card draws from the hub event cards' art bundle, asked for when
    // it starts.
    Pump(2);
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(card->atlas) << "the card's art did not arrive";

    // ---- the mode buttons and the leave
    bar->OnModeOneClicked(nullptr);
    auto modeOne = server.WaitForFrame(281, [&] { Pump(); });
    ASSERT_TRUE(modeOne) << "no mode-one request";
    net::Msg0281 empty;
    EXPECT_EQ(modeOne->payloadHex, features::test::HexOf(empty));
    bar->OnModeTwoClicked(nullptr);
    auto modeTwo = server.WaitForFrame(10400904, [&] { Pump(); });
    ASSERT_TRUE(modeTwo) << "no mode-two request";
    EXPECT_EQ(modeTwo->payloadHex, "");
    bar->ConfirmLeave();
    auto leave = server.WaitForFrame(10400902, [&] { Pump(); });
    ASSERT_TRUE(leave) << "no leave request";
    EXPECT_EQ(leave->payloadHex, "");

    // ---- a tapped slot and the server's slot list
    card->SetSlots({0, 1, 0}, 0);
    ASSERT_TRUE(card->SlotOpen(1));
    card->OnSlotClicked(card->slots[1]->gameObject());
    auto slot = server.WaitForFrame(356, [&] { Pump(); });
    ASSERT_TRUE(slot) << "no slot request";
    net::Msg0356 expected;
    expected.entryId = 2;
    EXPECT_EQ(slot->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] { return card->SlotOpen(2); })) << "the slot reply opened nothing";
    EXPECT_TRUE(card->SlotOpen(1));
    EXPECT_FALSE(card->SlotOpen(0));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0356 ok"}));
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "requesthub_actionbar", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, HubActionBarOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
