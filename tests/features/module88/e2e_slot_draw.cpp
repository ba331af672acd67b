// The twelve-slot draw against the development game server: the server's
// list (Msg0429) fills the window's twelve slots and its target, a run lands
// on the target and claims the prize (Msg0431, byte for byte), the server's
// next target (Msg0430) lets the next run go; a refused claim ends the wait
// as well. The window's golden image is compared on both render backends.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module88/Module88.h"
#include "features/module88/Module88Names.h"
#include "features/module88/SlotDrawWindow.h"
#include "net/messages/Msg0428.h"
#include "net/messages/Msg0431.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr int32_t kTicketKey = 7;

std::string Items(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::string("{\"1\":") + std::to_string(i) + ",\"2\":10030" +
               std::to_string(1 + i % 4) + ",\"3\":" + std::to_string(i + 1) + "}";
    return out + "]";
}

// The list comes on the list request; the claim is answered by the answer.
std::string Script(const std::string& claimAnswer) {
    return "on message 428\n  reply Msg0429 0 itemId=" + std::to_string(kTicketKey) +
           " targetSlot=6 items=" + Items(12) +
           "\non message 431\n  expect Msg0431 itemId=" + std::to_string(kTicketKey) + "\n  " + claimAnswer + "\n";
}

class SlotDrawOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        ItemCatalog::ResetForTests();
        ItemGroupList bag{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, kTicketKey, "100301", 3, 0)};
        ItemCatalog::Instance().Init(40, bag);
        ItemCatalog::Instance().ProcessQueue();
        RegisterModule88();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        AppFacade::Instance().RemoveMediator(SlotDrawMediator::NAME);
        ItemCatalog::ResetForTests();
    }
    // Opens the window and asks the server for the draw's list.
    SlotDrawWindow* OpenWithList(support::ModuleServer& server) {
        auto* w = OpenWindow<SlotDrawWindow>(n::kSlotDrawWindowName);
        if (!w) return nullptr;
        // The window hears the replies once it has started.
        Pump(2);
        framework::Send(AppFacade::Instance(), item_names::RequestMsg0428, 1);
        auto asked = server.WaitForFrame(428, [&] { Pump(); });
        EXPECT_TRUE(asked) << "no list request";
        net::Msg0428 request;
        request.value = 1;
        if (asked) EXPECT_EQ(asked->payloadHex, features::test::HexOf(request));
        EXPECT_TRUE(RunUntil([&] { return w->hasTarget; })) << "no list";
        Pump(4);
        return w;
    }
    void RunOut(SlotDrawWindow& w) {
        for (int i = 0; i < 400 && w.running; ++i) Pump();
    }
    // Runs one draw and checks its claim as the server received it.
    void DrawAndClaim(support::ModuleServer& server, SlotDrawWindow& w) {
        w.fastToggle->SetState(true);
        w.OnDrawClick(nullptr);
        ASSERT_TRUE(w.running);
        RunOut(w);
        EXPECT_EQ(w.run.landingSlot, 5) << "the server's slot 6, counted from 1";
        EXPECT_TRUE(w.awaitingClaim);
        auto claim = server.WaitForFrame(431, [&] { Pump(); });
        ASSERT_TRUE(claim) << "no claim";
        net::Msg0431 expected;
        expected.itemId = kTicketKey;
        EXPECT_EQ(claim->payloadHex, features::test::HexOf(expected));
    }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module88SlotDrawOnTheServer = SlotDrawOnTheServer;

TEST_P(Module88SlotDrawOnTheServer, TheListFillsTheWheelAndALandingClaimsItsPrize) {
    support::ModuleServer server(DEVSERVER_PATH, Script("reply Msg0430 0 valueA=1 index2=2 targetSlot=10"));
    Connect(server);
    SlotDrawWindow* w = OpenWithList(server);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->prizes.size(), 12u);
    EXPECT_EQ(w->prizeId, kTicketKey);
    EXPECT_EQ(w->run.targetStep, 5);
    EXPECT_TRUE(w->drawButton->isEnabled);
    support::CompareWithGolden(GoldenDir(), "slot_draw_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    DrawAndClaim(server, *w);
    ASSERT_TRUE(RunUntil([&] { return !w->awaitingClaim; })) << "no next target";
    EXPECT_EQ(w->run.targetStep, 9);
    EXPECT_TRUE(w->drawButton->isEnabled);
    w->Close();
}

TEST_P(Module88SlotDrawOnTheServer, ARefusedClaimEndsTheWait) {
    support::ModuleServer server(DEVSERVER_PATH, Script("reply Msg0430 3"));
    Connect(server);
    SlotDrawWindow* w = OpenWithList(server);
    ASSERT_NE(w, nullptr);
    support::NotificationRecorder refusals({item_names::SlotDrawRefused.Name()});
    DrawAndClaim(server, *w);
    ASSERT_TRUE(RunUntil([&] { return !w->awaitingClaim; })) << "the refusal did not end the wait";
    ASSERT_NE(refusals.Last<int32_t>(item_names::SlotDrawRefused.Name()), nullptr);
    EXPECT_EQ(*refusals.Last<int32_t>(item_names::SlotDrawRefused.Name()), 3);
    EXPECT_EQ(w->run.targetStep, 5 + 24) << "a refusal brings no new target";
    EXPECT_TRUE(w->drawButton->isEnabled);
    w->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module88SlotDrawOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
