// Modules 95 and 96 against the development game server: Module95's status
// request brings its record, its end reply closes the window and ends the
// activity; Module96's gift goes out byte for byte, an invitation shows the
// popup with the inviter's name as plain text, the answer goes out and the
// popup and guide window go; a refused invitation removes the popup.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Reflection.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95Names.h"
#include "features/module96/Module96.h"
#include "features/module96/Module96InvitePopup.h"
#include "features/module96/Module96Names.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0703.h"
#include "net/messages/Msg0704.h"
#include "net/messages/Msg0706.h"
#include "ui/UIFactory.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The guide window the invitation opens, as a registered view without content.
class GuideWindowStandIn : public ui::RegisteredView {};

// Here the notes go through real proxies to a scripted server and its replies come back as notes,
// so both directions of the messages are covered. The module state and the popup's Instance are
// statics and are cleared after each test.
class Module96OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module96State::ResetForTests();
        RegisterModule95();
        RegisterModule96();
        engine::Class<GuideWindowStandIn>(n::kGuideWindowName).Base<ui::RegisteredView>();
    }
    void RegisterProxies() override {
        // The proxies turn notes into frames and replies into notes; without them nothing sent
        // below would reach the server.
        AppFacade::Instance().RegisterProxy(std::make_shared<Module95Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module96Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module95Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module96Proxy::NAME);
        Module96InvitePopup::Instance = nullptr;
        Module96State::ResetForTests();
    }
};

}  // namespace

TEST_P(Module96OnTheServer, TheStatusRecordArrivesAndTheEndReplyEndsTheActivity) {
    // The two replies to one request differ in status and level: the failed one (-3) carries level
    // 9, the good one level 4. The level seen later therefore tells which of them was passed on.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule95StatusCommand\n"
                                 "  reply Msg0706 -3 level=9\n"
                                 "  reply Msg0706 0 level=4 partnerId=88 itemId=200001005\n"
                                 "on message kModule95ActionOneCommand\n"
                                 "  send kModule95EndReplyId 0\n");
    Connect(server);
    support::NotificationRecorder recorder({Module95StatusNote::Record.Name(), framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module95StatusNote::Status);
    // The frames have to go on while waiting, so the wait is given a pump of its own.
    auto status = server.WaitForFrame(n::kModule95StatusCommand, [&] { Pump(); });
    ASSERT_TRUE(status);
    EXPECT_EQ(status->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    // Leaves time for a second record note to arrive, so that the exact list below would show it.
    Pump(5);
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{Module95StatusNote::Record.Name()}))
        << "the failed record is not passed on";
    const auto* record = recorder.Last<std::shared_ptr<net::Msg0706>>(Module95StatusNote::Record.Name());
    // Two things can be null: the recorded body and the shared record inside it.
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->level, 4);
    EXPECT_EQ((*record)->partnerId, 88);

    // Set by hand, so that the end reply has an active state and an item to clear.
    Module96State::Active = true;
    Module96State::ItemId = 200001005;
    framework::Send(AppFacade::Instance(), Module95StatusNote::ActionOne);
    ASSERT_TRUE(RunUntil([&] { return !Module96State::Active; })) << "no end reply";
    EXPECT_EQ(Module96State::ItemId, 0);
    const auto* close = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(close);
    // A close travels as the same note as an open; the numbers after the name tell them apart.
    EXPECT_EQ(*close, (framework::WindowOpenRequest{n::kModule95WindowName, -1, 2, {}}));
}

TEST_P(Module96OnTheServer, AGiftAndAnAnswerToAnInvitationGoOutByteForByte) {
    // The server checks the fields of 703 and 704 by itself and keeps the results, which are read
    // at the end. The invitation is its reply to the open command, with a colour code placed in
    // the name.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 703\n  expect Msg0703 itemId=200001004 targetId=77 count=3\n"
                                 "on message kModule96OpenCommand\n"
                                 "  reply Msg0705 0 inviterId=5 inviterName=[ff0000]阿月\n"
                                 "on message 704\n  expect Msg0704 answer=1\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module96Note::Item, std::vector<std::string>{"77", "200001004", "3"});
    // The expected bytes come from the same message filled in here: the three strings of the note
    // have to become numbers, in the note's order of target, item and count.
    net::Msg0703 gift;
    gift.itemId = 200001004;
    gift.targetId = 77;
    gift.count = 3;
    auto giftFrame = server.WaitForFrame(703, [&] { Pump(); });
    ASSERT_TRUE(giftFrame);
    EXPECT_EQ(giftFrame->payloadHex, features::test::HexOf(gift));

    // A count that is no number sends nothing.
    framework::Send(AppFacade::Instance(), Module96Note::Item, std::vector<std::string>{"77", "200001004", "x"});

    // Started after the gifts, so that it holds just the window notes of the invitation and its
    // answer.
    support::NotificationRecorder windows({framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module96Note::Open);
    // The popup depends on a reply from the server, so the test waits for it and does not count
    // frames.
    ASSERT_TRUE(RunUntil([&] { return bool(Module96InvitePopup::Instance); })) << "no popup";
    Pump(2);
    EXPECT_EQ(Module96State::InviterId, 5);
    Module96InvitePopup& popup = *Module96InvitePopup::Instance;
    ASSERT_TRUE(popup.questionLabel && popup.acceptLabel);
    // The name is searched for inside the label, since the question has other text around it.
    EXPECT_NE(popup.questionLabel->GetText().find(uikit::UITextLayout::EscapeSymbols("[ff0000]阿月")),
              std::string::npos)
        << "the name is shown as text, not as a colour";
    support::CompareWithGolden(GoldenDir(), "module96_invite", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The popup has one click handler and tells the buttons apart by the object passed in;
    // accepting is sent as answer 1.
    popup.OnClick(popup.acceptLabel->gameObject());
    net::Msg0704 answer;
    answer.answer = 1;
    auto answerFrame = server.WaitForFrame(704, [&] { Pump(); });
    ASSERT_TRUE(answerFrame);
    EXPECT_EQ(answerFrame->payloadHex, features::test::HexOf(answer));
    Pump(2);
    EXPECT_FALSE(Module96InvitePopup::Instance);
    const auto* close = windows.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(close);
    EXPECT_EQ(*close, (framework::WindowOpenRequest{n::kGuideWindowName, -1, 2, {}}));
    // Exactly one result per message: a second 703 frame, sent for the count "x", would add a line
    // here.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0703 ok", "expect Msg0704 ok"}));
}

TEST_P(Module96OnTheServer, ThePhrasePanelShowsTheCollectedLettersAndLeavesWithTheMap) {
    // The map can be changed while the panel lives, which is how the test leaves the map further
    // down. Both services are locals declared before their slots, so the slots are released first.
    struct OnTheMap : IPhraseScene {
        int32_t map = PhraseCollectPanel::kPhraseMap;
        int32_t CurrentMapId() override { return map; }
    } scene;
    engine::ScopedService<IPhraseScene> slot(&scene);
    struct HudRoot : IHudRootPosition {
        float HudRootY() override { return 320; }
    } hud;
    engine::ScopedService<IHudRootPosition> hudSlot(&hud);
    auto panel = ui::UIFactory::AddChildComponent<PhraseCollectPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
    // The numbers name the collected letters, and the bar divides the phrase into two lines.
    panel->SetPhrase({1, 3, 6}, "春眠不觉晓|处处闻啼鸟");
    Pump(3);
    ASSERT_TRUE(panel->phraseLabel);
    EXPECT_EQ(panel->phraseLabel->GetText(), panel->DisplayText());
    // The height follows the HUD root: 320 - 135 = 185.
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(180, 320 - 135, 0));
    support::CompareWithGolden(GoldenDir(), "module96_phrase", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    scene.map = 10001;
    // The panel's handle turns empty once it is destroyed, which ends the loop early; 60 frames
    // are the limit.
    for (int i = 0; i < 60 && panel; ++i) Pump();
    EXPECT_FALSE(panel) << "gone within about a second of leaving the map";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module96OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
