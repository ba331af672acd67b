// Module18 end to end against the development game server: the window asks
// for its kind's data and shows the ring, the counts and the countdown; a
// reply for the other kind is dropped; an action goes out byte for byte and
// its result lights the winning cells (at once with the skip toggle); the
// log shows the newest entry first; a failed result lets the next action go.
#include <array>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module18/Module18.h"
#include "features/module18/Module18Names.h"
#include "net/messages/Msg0899.h"
#include "net/messages/Msg0902.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

std::string Ring(int kind, int count) {
    std::string list = "[";
    for (int i = 0; i < 8; ++i)
        list += std::string(i ? "," : "") + "{\"2\":" + std::to_string(200001 + i % 3) +
                ",\"3\":" + std::to_string(i + 1) + "}";
    return "Msg0900 0 actionCount=" + std::to_string(count) + " rewards=" + list +
           "] startTime=1700000000 endTime=1700604800 remainingSeconds=3725 windowKind=" + std::to_string(kind) +
           " buttonValues=[0,5,0] infoNumber=66";
}

class Module18OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The panels' pictures and the module's atlas come from the development
    // resources.
    support::DevResources resources_;
    features::test::SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    Module18OnTheServer() { tickLoader_ = true; }
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module18Data::Reset();
        RegisterModule18();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module18Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module18Proxy::NAME);
        Module18Data::Reset();
    }
    static std::string Lit(Module18MainPanel* p) {
        std::string out;
        for (const auto& c : p->cells) out += c->IsHighlighted() ? "1" : "0";
        return out;
    }
};

}  // namespace

TEST_P(Module18OnTheServer, TheRingFillsAndAnActionLightsTheResult) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 902\n"
                                 "  reply " +
                                     Ring(1, 99) +
                                     "\n"
                                     "  reply " +
                                     Ring(0, 12) +
                                     "\n"
                                     "  reply Msg0898 0 log=[{\"1\":\"云天行\",\"2\":200001,\"3\":1,\"4\":71,\"5\":1},"
                                     "{\"1\":\"雪见\",\"2\":200002,\"3\":2,\"4\":72,\"5\":3}] windowKind=0\n"
                                     "on message 899\n"
                                     "  expect Msg0899 windowKind=0 buttonIndex=1\n"
                                     "  reply Msg0901 0 windowKind=0 winningCells=[3,5] actionCount=13\n");
    Connect(server);
    auto* window = OpenWindow<Module18WindowA>(n::kModule18WindowAName);
    ASSERT_NE(window, nullptr);
    auto query = server.WaitForFrame(902, [&] { Pump(); });
    ASSERT_TRUE(query);
    net::Msg0902 q;
    q.windowKind = 0;
    EXPECT_EQ(query->payloadHex, features::test::HexOf(q));
    ASSERT_TRUE(RunUntil([&] { return window->recordPanel && window->recordPanel->logLabel->GetText() != ""; }));
    Pump(4);
    // The kind-1 reply was dropped; kind 0's filled the window.
    EXPECT_EQ(window->recordPanel->countLabel->GetText(), "已转动12次");
    EXPECT_EQ(window->mainPanel->infoLabel->GetText(), "今日幸运值：66");
    EXPECT_EQ(window->mainPanel->buttons[0]->GetText(), "转一次");
    EXPECT_EQ(window->mainPanel->buttons[1]->GetText(), "转十次 5");
    // Newest first, each entry a linked name and its item in the second
    // record line's form (item x count).
    const std::string log = window->recordPanel->logLabel->GetText();
    EXPECT_EQ(log.rfind("[url=72:雪见]", 0), 0u) << log;
    EXPECT_NE(log.find("x3[-]"), std::string::npos) << log;
    EXPECT_LT(log.find("雪见"), log.find("云天行")) << log;
    EXPECT_EQ(window->timePanel->remaining, 3725);
    EXPECT_EQ(Lit(window->mainPanel.get()), "00000000");
    // No availability flags yet: the bar shows the second kind's entry, off;
    // once its flag is 1 the entry is on.
    ASSERT_TRUE(window->shortcutBar);
    ASSERT_EQ(window->shortcutBar->entries.size(), 1u);
    ui::SpriteButton* entry = window->shortcutBar->entries[0].get();
    EXPECT_EQ(entry->gameObject()->name(), n::kModule18WindowBName);
    EXPECT_FALSE(entry->IsEnabled());
    Module18Data::Flags = {0, 1};
    window->RefreshShortcuts();
    EXPECT_TRUE(entry->IsEnabled());
    Module18Data::Flags.clear();
    window->RefreshShortcuts();
    const engine::Vector3 at = window->transform()->localPosition();
    EXPECT_EQ((std::array<float, 3>{at.x, at.y, at.z}), (std::array<float, 3>{-444, 336, -10}))
        << "the window stands where its layout puts it";
    // The ring's and the time panel's pictures and the module's sprites have come.
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& view : window->gameObject()->GetComponentsInChildren<ui::TextureView>())
            if (!view->shownTexture) return false;
        for (const auto& sprite : window->gameObject()->GetComponentsInChildren<ui::GameSprite>())
            if (sprite->GetSpriteName().empty()) return false;
        return true;
    }));
    // The two backends filter the window's worded pictures (title, header,
    // heading, caption), drawn at half size here, a little differently.
    support::CompareWithGolden(GoldenDir(), "module18_window", {8, 0.03}, support::GoldenWriter::SoftwareOnly);

    window->mainPanel->OnSkipToggled(true);
    window->mainPanel->OnActionClick(window->mainPanel->buttons[1]->gameObject());
    // A second press while the first is in flight is ignored.
    window->mainPanel->OnActionClick(window->mainPanel->buttons[2]->gameObject());
    auto action = server.WaitForFrame(899, [&] { Pump(); });
    ASSERT_TRUE(action);
    net::Msg0899 a;
    a.windowKind = 0;
    a.buttonIndex = 1;
    EXPECT_EQ(action->payloadHex, features::test::HexOf(a));
    ASSERT_TRUE(RunUntil([&] { return Module18Data::Ready; }));
    EXPECT_EQ(Lit(window->mainPanel.get()), "00010100");
    EXPECT_EQ(window->recordPanel->countLabel->GetText(), "已转动13次");
    Pump(10);
    EXPECT_EQ(server.FramesOf(899).size(), 1u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0899 ok"}));
}

TEST_P(Module18OnTheServer, AFailedResultLetsTheNextActionGo) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 899\n  reply Msg0901 -1 windowKind=0 winningCells=[3]\n"
                                 "  reply Msg0903 0 flags=[1,0]\n");
    Connect(server);
    support::NotificationRecorder recorder({Module18Notes::FlagsUpdated.Name()});
    auto* window = OpenWindow<Module18WindowA>(n::kModule18WindowAName);
    Pump(3);
    window->mainPanel->OnActionClick(nullptr);
    EXPECT_FALSE(Module18Data::Ready);
    ASSERT_TRUE(server.WaitForFrame(899, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    EXPECT_TRUE(Module18Data::Ready);
    EXPECT_EQ(Lit(window->mainPanel.get()), "00000000");
    EXPECT_EQ(Module18Data::Flags, (std::vector<int32_t>{1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module18OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
