// Module86 end to end against the development game server: the window asks
// for the state (a command request), the state reply draws the current
// tier (its cells in rows, the arrows, the claim button, the countdown),
// paging moves between tiers and keeps the countdown, a time reply only
// changes the seconds, and a claim sends its command and, on its reply,
// one more state request. A failed reply changes nothing; an index off the
// tier list draws no tier.
#include <algorithm>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module86/Module86.h"
#include "features/module86/Module86Names.h"
#include "features/module86/Module86Window.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Tier 11: three items; tier 12: four items and two pictures; tier 13: one item.
constexpr const char* kTiers = R"({
  "11": {"items": [{"id": 100301, "count": 2, "extra": 0}, {"id": 100302, "count": 1, "extra": 0},
                   {"id": 100303, "count": 5, "extra": 1}], "pictures": []},
  "12": {"items": [{"id": 100301, "count": 1, "extra": 0}, {"id": 100302, "count": 1, "extra": 0},
                   {"id": 100303, "count": 1, "extra": 0}, {"id": 100304, "count": 1, "extra": 0}],
         "pictures": [{"id": 9001, "count": 3}, {"id": 9002, "count": 4}]},
  "13": {"items": [{"id": 100301, "count": 9, "extra": 0}], "pictures": []}
})";

class Module86OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module86Table::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(n::kModule86TableName,
                                                             framework::Json::Deserialize(kTiers));
        RegisterModule86();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module86Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module86Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module86Mediator::NAME);
        Module86Table::ResetForTests();
    }
    static std::vector<std::pair<float, float>> CellPlaces(const Module86Window& w) {
        std::vector<std::pair<float, float>> out;
        for (const auto& c : w.cells)
            out.emplace_back(c->transform()->localPosition().x, c->transform()->localPosition().y);
        return out;
    }
    void ExpectNoTier(const char* reply, bool arrives);
    // Opens the window and waits until the scripted state reply has landed.
    Module86Window* OpenAndWait(support::ModuleServer& server, support::NotificationRecorder& states) {
        Module86Window* window = OpenWindow<Module86Window>(n::kModule86WindowName);
        if (!window) return nullptr;
        auto frame = server.WaitForFrame(n::kModule86StateCommand, [&] { Pump(); });
        EXPECT_TRUE(frame) << "no state request";
        if (frame) EXPECT_EQ(frame->payloadHex, "");
        EXPECT_TRUE(RunUntil([&] { return !states.entries.empty(); })) << "no state";
        Pump(4);
        return window;
    }
};

constexpr const char* kLadderScript =
    "on message kModule86StateCommand\n"
    "  reply Msg0248 0 tierIds=[11,12,13] secondsLeft=2 tierIndex=1 tierState=1\n"
    "on message kModule86ClaimCommand\n"
    "  send kModule86ClaimReplyId 0\n";

}  // namespace

TEST_P(Module86OnTheServer, TheStateDrawsTheCurrentTierAndTheCountdownEnablesTheClaim) {
    support::ModuleServer server(DEVSERVER_PATH, kLadderScript);
    Connect(server);
    support::NotificationRecorder states({Module86Note::State.Name(), Module86Note::Claimed.Name()});
    Module86Window* window = OpenAndWait(server, states);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->state);
    EXPECT_EQ(window->state->ids, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(window->shownIndex, 1);
    // Six rewards: four in the first row, two centred in the second.
    EXPECT_EQ(CellPlaces(*window), (std::vector<std::pair<float, float>>{
                                       {71, -62}, {159, -62}, {247, -62}, {335, -62}, {159, -132}, {247, -132}}));
    // The two pictures carry their scaled sprite over the picture and no count.
    for (size_t i = 4; i < 6; ++i) {
        const ui::ItemIconCell& cell = *window->cells[i];
        EXPECT_EQ(cell.count, 0) << i;
        engine::Transform* scaled = cell.transform()->Find(ui::UIFactory::kDefaultChildName);
        ASSERT_NE(scaled, nullptr) << i;
        auto sprite = scaled->gameObject()->GetComponent<uikit::UILegacySlicedSprite>();
        ASSERT_TRUE(sprite) << i;
        EXPECT_EQ(sprite->GetDepth(), 1);
    }
    EXPECT_EQ(window->cells[0]->count, 1) << "an item keeps its count";
    EXPECT_TRUE(window->prevArrow->gameObject()->activeSelf());
    EXPECT_TRUE(window->nextArrow->gameObject()->activeSelf());
    EXPECT_FALSE(window->claimButton->IsEnabled());
    EXPECT_TRUE(window->IsInvoking(n::kModule86CountdownMethod));
    // The count goes on by hand from here: the same state again, its
    // repeating call stopped.
    window->CancelInvoke();
    window->OnState(Module86State{{11, 12, 13}, 2, 1, 1});
    window->CancelInvoke();
    EXPECT_EQ(window->StateText(), "领取倒计时：00:00:02");
    support::CompareWithGolden(GoldenDir(), "module86_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Paging keeps the countdown running on the stored seconds.
    window->OnNextClick(nullptr);
    EXPECT_EQ(window->shownIndex, 2);
    EXPECT_FALSE(window->nextArrow->gameObject()->activeSelf());
    EXPECT_EQ(CellPlaces(*window), (std::vector<std::pair<float, float>>{{203, -96}}));
    EXPECT_EQ(window->StateText(), "未开启");
    window->CountdownTick();
    EXPECT_EQ(window->state->seconds, 1);
    EXPECT_EQ(window->StateText(), "未开启") << "the line of another tier does not count";
    window->OnPrevClick(nullptr);
    window->OnPrevClick(nullptr);
    EXPECT_EQ(window->shownIndex, 0);
    EXPECT_FALSE(window->prevArrow->gameObject()->activeSelf());
    EXPECT_EQ(CellPlaces(*window), (std::vector<std::pair<float, float>>{{115, -96}, {203, -96}, {291, -96}}));
    EXPECT_EQ(window->StateText(), "已领取");
    window->OnPrevClick(nullptr);
    EXPECT_EQ(window->shownIndex, 0);
    window->OnNextClick(nullptr);
    EXPECT_EQ(window->StateText(), "领取倒计时：00:00:01");
    window->CountdownTick();
    EXPECT_EQ(window->StateText(), "领取倒计时：00:00:00");
    window->CountdownTick();
    EXPECT_TRUE(window->claimButton->IsEnabled()) << "the count is over on the current tier";

    // The claim goes out; its reply asks for the state once more.
    window->OnClaimClick(nullptr);
    auto claim = server.WaitForFrame(n::kModule86ClaimCommand, [&] { Pump(); });
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->payloadHex, "");
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule86StateCommand, [&] { Pump(); }, 2))
        << "no second state request";
    const auto names = states.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), Module86Note::Claimed.Name()), 1);
    Pump(10);
    EXPECT_EQ(server.FramesOf(n::kModule86StateCommand).size(), 2u) << "one state request per claim";
    window->Close();
    EXPECT_TRUE(window->cells.empty());
}

TEST_P(Module86OnTheServer, ATimeReplyOnlyChangesTheStoredSeconds) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule86StateCommand\n"
                                 "  reply Msg0248 0 tierIds=[13] secondsLeft=0 tierIndex=0 tierState=0\n"
                                 "  reply Msg0249 0 timeValue=4 secondsLeft=30\n");
    Connect(server);
    support::NotificationRecorder states({Module86Note::State.Name(), Module86Note::Time.Name()});
    Module86Window* window = OpenAndWait(server, states);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return states.entries.size() >= 2; }));
    ASSERT_TRUE(window->state);
    EXPECT_EQ(window->state->seconds, 30);
    EXPECT_FALSE(window->IsInvoking(n::kModule86CountdownMethod)) << "a time update starts no countdown";
    EXPECT_EQ(window->StateText(), "已领取");
    // A single tier hides both arrows.
    EXPECT_FALSE(window->prevArrow->gameObject()->activeSelf());
    EXPECT_FALSE(window->nextArrow->gameObject()->activeSelf());
    window->Close();
}

// The state reply of the script leaves no tier on screen.
void Module86OnTheServer::ExpectNoTier(const char* reply, bool arrives) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule86StateCommand\n") + reply);
    Connect(server);
    support::NotificationRecorder states({Module86Note::State.Name()});
    Module86Window* window = OpenWindow<Module86Window>(n::kModule86WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule86StateCommand, [&] { Pump(); }));
    if (arrives)
        ASSERT_TRUE(RunUntil([&] { return !states.entries.empty(); }));
    else
        Pump(20);
    EXPECT_EQ(states.entries.size(), arrives ? 1u : 0u);
    EXPECT_TRUE(window->cells.empty());
    // Only a state enables or disables the claim; without one it stays as
    // built.
    EXPECT_EQ(window->claimButton->IsEnabled(), !arrives);
    window->Close();
}

TEST_P(Module86OnTheServer, AFailedStateIsDropped) {
    ExpectNoTier("  reply Msg0248 -1 tierIds=[11] secondsLeft=0 tierIndex=0 tierState=1\n", false);
}

TEST_P(Module86OnTheServer, AnIndexPastTheListDrawsNoTier) {
    ExpectNoTier("  reply Msg0248 0 tierIds=[11,12] secondsLeft=0 tierIndex=5 tierState=1\n", true);
}

TEST_P(Module86OnTheServer, AnEmptyListStillArrives) {
    ExpectNoTier("  reply Msg0248 0 tierIds=[] secondsLeft=0 tierIndex=0 tierState=0\n", true);
}

TEST_P(Module86OnTheServer, TheTierTableIsFetchedOnce) {
    const framework::JsonValue* first = Module86Table::Get();
    ASSERT_NE(first, nullptr);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule86TableName, framework::Json::Deserialize("{}"));
    EXPECT_EQ(Module86Table::Get(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module86OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
