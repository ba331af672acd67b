// Modules 38 and 39 end to end against the development game server:
// Module39's window asks for its two opening requests in order and the
// closing one, and shows the reply's entries last first; Module38's window
// shows the slot table beside the bag, and its one-value requests go out
// byte for byte.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38State.h"
#include "features/module38/Module38Window.h"
#include "features/module39/Module39.h"
#include "features/module39/Module39Names.h"
#include "features/module39/Module39Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "net/messages/Msg0677.h"
#include "net/messages/Msg0680.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kModule39Script =
    "on message kModule39OpenCommandB\n"
    "  reply Msg0559 0 entries=[{\"1\":1,\"2\":\"云天行\",\"3\":75,\"4\":3},{\"1\":2,\"2\":\"雪见\",\"3\":96,\"4\":2},"
    "{\"1\":3,\"2\":\"龙*葵\",\"3\":130,\"4\":1}] featured={\"2\":\"本周之星\",\"3\":\"云天行\",\"4\":{\"7\":1}}\n";

class Module39OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule39ConfigTable}; }
    void Register() override {
        Module39Data::ResetForTests();
        Module38State::ResetForTests();
        RegisterModule38();
        RegisterModule39();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module39Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module38Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module39Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module38Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module39Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module38Mediator::NAME);
        Module39Data::ResetForTests();
        Module38State::ResetForTests();
    }
};

}  // namespace

TEST_P(Module39OnTheServer, OpeningAsksTwiceClosingOnceAndTheListShowsLastFirst) {
    support::ModuleServer server(DEVSERVER_PATH, kModule39Script);
    Connect(server);
    support::NotificationRecorder recorder({Module39Note::ListChanged.Name()});
    Module39Window* window = OpenWindow<Module39Window>(n::kModule39WindowName);
    ASSERT_NE(window, nullptr);
    auto first = server.WaitForFrame(n::kModule39OpenCommandA, [&] { Pump(); });
    ASSERT_TRUE(first) << "no first opening request";
    auto second = server.WaitForFrame(n::kModule39OpenCommandB, [&] { Pump(); });
    ASSERT_TRUE(second) << "no second opening request";
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(10);
    ASSERT_EQ(window->entryLabels.size(), 3u);
    EXPECT_EQ(window->entries.front().name, "龙*葵");
    EXPECT_EQ(window->pageCount, 1);
    EXPECT_EQ(window->stripTarget, 310);
    EXPECT_EQ(window->featuredText1->GetText(), "本周之星");
    // The lines take the table's format: the name, then the entry's two numbers
    // (the stars before the time).
    const std::string gap(30, ' ');
    EXPECT_EQ(window->entryLabels.back()->GetText(), "云天行" + gap + "3星" + gap + "用时75秒");
    EXPECT_FALSE(window->introLabel->GetText().empty());
    // The introduction hangs from its top left corner at its place.
    EXPECT_EQ(window->introLabel->GetPivot(), uikit::UIElementPivot::TopLeft);
    EXPECT_EQ(window->introLabel->transform()->localPosition(), engine::Vector3(50, -75, 0));
    // A drag of exactly 15 changes nothing; to the right on page 0 stays there.
    window->OnPageDrag(15);
    window->OnPageDrag(40);
    EXPECT_EQ(window->currentPage, 0);
    support::CompareWithGolden(GoldenDir(), "module39_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    ASSERT_TRUE(window->background);
    EXPECT_EQ(window->background->GetSpriteName(), n::kModule39FrameSprite);
    // The window may be gone once it is closed; the frame's background is not.
    engine::Handle<uikit::UIAtlasSprite> background = window->background;
    window->Close();
    window = nullptr;
    EXPECT_TRUE(server.WaitForFrame(n::kModule39CloseCommand, [&] { Pump(); })) << "no closing request";
    // The frame's background stays for the next window opened here, which
    // takes it over: it is the shared frame again, not this window's own.
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetSpriteName(), ui::WindowBase::kBackgroundSprite);
}

TEST_P(Module39OnTheServer, AFailedListLeavesTheStoredList) {
    support::ModuleServer server(DEVSERVER_PATH, "on message kModule39OpenCommandB\n  reply Msg0559 -1\n");
    Connect(server);
    Module39Data::Entries = {{9, "旧", 1, 1}};
    support::NotificationRecorder recorder({Module39Note::ListChanged.Name()});
    framework::Send(AppFacade::Instance(), Module39Note::WindowOpened);
    ASSERT_TRUE(server.WaitForFrame(n::kModule39OpenCommandB, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_EQ(Module39Data::Entries.size(), 1u);
    EXPECT_EQ(Module39Data::Entries[0].name, "旧");
}

TEST_P(Module39OnTheServer, Module38ShowsTheSlotsAndSendsTheSlotNumber) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 680\n  expect Msg0680 slotNumber=7\n");
    Connect(server);
    for (int32_t k = 0; k < 25; ++k) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("200001");
        item->count = k + 1;
        Module38State::Slots[k] = item;
    }
    Module38Window* window = OpenWindow<Module38Window>(n::kModule38WindowName);
    ASSERT_NE(window, nullptr);
    // The four page cells, one a frame, then the second page's build 0.8 s
    // after the last of them started (a second is 30 frames).
    Pump(features::test::ListBuildFrames(4) + 30);
    ASSERT_TRUE(window->slotPanel);
    // Four page cells started: all registered, page 1 filled.
    EXPECT_EQ(window->slotPanel->cellStarts, 4);
    EXPECT_EQ(window->slotPanel->icons.size(), 40u) << "pages 1 and 2 built";
    window->slotPanel->Refresh(Module38Window::kSlotContext, 2);
    EXPECT_EQ(window->slotPanel->GetFrame("SlotFrame24")->state, 1);
    EXPECT_EQ(window->slotPanel->GetFrame("SlotFrame25")->state, 2);
    window->slotPanel->Refresh(Module38Window::kSlotContext, 1);
    support::CompareWithGolden(GoldenDir(), "module38_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    framework::Send(AppFacade::Instance(), ItemDetailRequests::Module38Send0680, 7);
    net::Msg0680 m;
    m.slotNumber = 7;
    auto frame = server.WaitForFrame(680, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(m));
}

TEST_P(Module39OnTheServer, Module38HandsTheDecodedReplyOn) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 676\n"
                                 "  reply Msg0677 0 value=2 items=[{\"index\":0,\"itemId\":200001,\"amount\":3}]\n");
    Connect(server);
    support::NotificationRecorder recorder({Module38Note::Msg0677Received.Name()});
    framework::Send(AppFacade::Instance(), ItemDetailRequests::Module38Send0676, 4);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no reply";
    const auto* body = recorder.entries[0].body.TryAs<std::shared_ptr<const net::Msg0677>>();
    ASSERT_TRUE(body && *body) << "the whole reply is the body";
    EXPECT_EQ((*body)->value, 2);
    ASSERT_EQ((*body)->items.size(), 1u);
    EXPECT_EQ((*body)->items[0]->amount, 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module39OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
