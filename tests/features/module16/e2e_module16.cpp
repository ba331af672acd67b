// Module16 end to end against the development game server: the first
// status that reports something to claim arms the automatic opening, whose
// reward request (ten ticks later) brings the list that opens the window;
// the rows show their state for the reached day, claimed days and bonus
// days; a claim goes out byte for byte and its confirmation marks the row;
// closing after a claim asks for the state again; failed replies change
// nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module16/Module16.h"
#include "features/module16/Module16Names.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0435.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

std::string Rewards() {
    std::string list = "[";
    for (int day = 1; day <= 4; ++day)
        for (int i = 0; i < 5; ++i) {
            const int id = i == 0 ? 2 : 200001 + i;
            list += std::string(list.size() > 1 ? "," : "") + "{\"2\":" + std::to_string(id) +
                    ",\"3\":" + std::to_string(day * 10 + i) + (i == 4 ? ",\"5\":103" : "") +
                    (i == 1 ? ",\"6\":1" : "") + "}";
        }
    return list + "]";
}

class Module16OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module16Data::Reset();
        RegisterModule16();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module16Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module16Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module16Mediator::NAME);
        Module16Data::Reset();
    }
    Module16Window* Window() {
        return dynamic_cast<Module16Window*>(ui::ComponentRegistry::Instance().Get(n::kModule16WindowName, false));
    }
    std::vector<std::string> Rows(Module16Window* window) {
        std::vector<std::string> out;
        for (const auto& cell : window->grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module16Cell*>(cell.get()); c && c->row.day)
                out.push_back(c->dayLabel->GetText() + ":" + c->claimButton->GetText() + ":" +
                              (c->IsClaimable() ? "on" : "off") + ":" + (c->markers[1] ? "m" : "-"));
        return out;
    }
};

}  // namespace

TEST_P(Module16OnTheServer, TheFirstStatusOpensTheWindowWithTheRewards) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400119\n"
                                 "  reply Msg0437 0 featureOpen=1 claimable=1\n"
                                 "on message 11400117\n"
                                 "  reply Msg0434 0 openCount=3 confirmedEntries=[1,2] rewards=" +
                                     Rewards() +
                                     " finishedEntries=[1]\n"
                                     "on message 435\n"
                                     "  expect Msg0435 entryNumber=3\n"
                                     "  reply Msg0436 0 entryNumber=3\n");
    // The item configuration gives the currency of the first entries a value.
    framework::JsonValue items = *framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    items.AsObject().Set("2", framework::Json::Deserialize(R"({"valueA": 7})"));
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, std::move(items));
    Connect(server);
    support::NotificationRecorder recorder({Module16Notes::State.Name()});
    framework::Send(AppFacade::Instance(), Module16Notes::RequestState);
    auto state = server.WaitForFrame(n::kModule16StateCommand, [&] { Pump(); });
    ASSERT_TRUE(state);
    EXPECT_EQ(state->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    const auto* s = recorder.Last<Module16State>(Module16Notes::State.Name());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->closed, 0);
    EXPECT_TRUE(s->badge);
    EXPECT_TRUE(Module16Data::open);
    auto rewards = server.WaitForFrame(n::kModule16RewardsCommand, [&] { Pump(); });
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return Window() && Window()->IsOpen() && Window()->grid; }));
    Module16Window* window = Window();
    // The list's clip panel lies just above the window's own panel.
    ASSERT_TRUE(window->grid->ClipPanel());
    EXPECT_EQ(window->grid->ClipPanel()->GetDepth(), window->GetPanelDepth() + 1);
    // The rows, one a frame, then the scroll to the claimable day three
    // ticks after the last one and its spring (a second).
    Pump(features::test::ListBuildFrames(7) + 30);
    // Day 1 done (the player's VIP value is under the bonus's 103), day 2
    // claimed without its bonus, day 3 claimable, day 4 not reached.
    const std::string claim = framework::TextTable::GetTextById(101187),
                      bonus = framework::TextTable::GetTextById(101188);
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"第1天:" + bonus + ":off:m", "第2天:" + bonus + ":off:m",
                                                      "第3天:" + claim + ":on:m", "第4天:" + claim + ":off:m"}));
    support::CompareWithGolden(GoldenDir(), "module16_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    auto* third = dynamic_cast<Module16Cell*>(window->grid->GetList()->cells[2].get());
    ASSERT_TRUE(third && third->itemCells[0]->GetData());
    EXPECT_EQ(third->itemCells[0]->GetData()->valueA, 7) << "the currency's configured value";
    EXPECT_EQ(third->itemCells[0]->GetData()->count, 30) << "the entry's first value";
    third->OnClaimClick(nullptr);
    net::Msg0435 m;
    m.entryNumber = 3;
    auto sent = server.WaitForFrame(435, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(m));
    ASSERT_TRUE(RunUntil([&] { return window->claimedWhileOpen; }));
    EXPECT_FALSE(third->IsClaimable());
    EXPECT_EQ(Module16Data::claimedDays, (std::vector<int32_t>{1, 2, 3}));
    window->Close();
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule16StateCommand, [&] { Pump(); }, 2));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0435 ok"}));
}

TEST_P(Module16OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400119\n"
                                 "  reply Msg0437 -1 featureOpen=1 claimable=1\n"
                                 "  reply Msg0434 -1 openCount=3\n"
                                 "  reply Msg0436 -1 entryNumber=3\n");
    Connect(server);
    support::NotificationRecorder recorder({Module16Notes::State.Name(), Module16Notes::Claimed.Name()});
    Module16Data::day = 1;
    framework::Send(AppFacade::Instance(), Module16Notes::RequestState);
    ASSERT_TRUE(server.WaitForFrame(n::kModule16StateCommand, [&] { Pump(); }));
    Pump(30);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Module16Data::day, 1);
    EXPECT_FALSE(Module16Data::open);
    EXPECT_TRUE(server.FramesOf(n::kModule16RewardsCommand).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module16OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
