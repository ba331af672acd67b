// Module94's state, task-list and close replies: the journey Module26's
// entry asked for (its notices, its places, the flag it keeps or clears),
// the state actions that follow when none is pending, and what an error
// reply leaves; the guide prompt's answers by level.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/AutoPlaySceneStub.h"
#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkPreparation.h"
#include "features/module78/Module78Data.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94GuidePrompt.h"
#include "features/module94/Module94Names.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0656.h"
#include "net/messages/Msg0700.h"
#include "net/messages/Msg1117.h"
#include "ui/RegisterTypes.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/notice/NoticeManager.h"
#include "ui/travel/AutoTravel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// The scene as the journey sees it: a local player, held or not.
using Scene = support::AutoPlaySceneStub;

using features::test::Deliver;

using features::test::DeliverEmpty;

// Every notice on screen or waiting, oldest first.
std::vector<std::string> Notices() {
    // The active list is walked from its back, which puts the oldest notice first, and the queued
    // texts follow in their own order. Null handles are skipped. A notice with several labels adds
    // one entry per label, so the size of the result is not a count of notices.
    std::vector<std::string> out;
    auto& m = ui::NoticeManager::Instance();
    for (auto it = m.active.rbegin(); it != m.active.rend(); ++it)
        if (*it)
            for (const auto& label : (*it)->gameObject()->GetComponentsInChildren<uikit::UILabel>(true))
                out.push_back(label->GetText());
    out.insert(out.end(), m.queue.begin(), m.queue.end());
    return out;
}

// Which of the three notices were shown, in order: "held", "three", "short".
std::string NoticeKinds() {
    // Matches by substring against the words SetUp loads for the three notice texts. A notice with
    // none of them adds nothing, so an empty result means that none of the three was shown, not
    // that the screen is empty. Repeats are kept: two held notices give "held held".
    std::string out;
    for (const auto& text : Notices())
        for (const char* kind : {"held", "three", "short"})
            if (text.find(kind) != std::string::npos) out += std::string(out.empty() ? "" : " ") + kind;
    return out;
}

// Reads the static travel request as text, map id first. A request for map 10400 at 2170, 4890
// gives "10400 2170,4890". The coordinates are cut to whole numbers, so a difference in the
// fraction would not show up here.
std::string Journey() {
    const auto& r = ui::AutoTravel::pendingRequest;
    if (!r) return "none";
    return std::to_string(r->First) + " " + std::to_string(int(r->X)) + "," + std::to_string(int(r->Y));
}

// The tests drive the proxy from outside: a reply goes through the message hub, and the effects
// are read from static state, the notices and recorded notes. That state outlives a single test,
// so SetUp and TearDown both clear it.
class Module94RepliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::MessageHub::Clear();
        framework::AppFacade::Reset();
        PendingLinks::ResetForTests();
        // The request is static. One left by an earlier test would read as a journey that this
        // test's reply had started.
        ui::AutoTravel::pendingRequest.reset();
        framework::TextTable::ResetForTests();
        // The first three keys get the marker words NoticeKinds searches for, which keeps them
        // apart in a joined result. None of the markers is part of another.
        framework::TextTable::Load("110409=held\n100135=three\n100136=short\n110376=问\n110377=是\n110378=否\n");
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 20;
        own->MapId = 10100;  // another map: the journey stays pending
        framework::DataManager::Instance().LocalPlayer = own;
        Module94GuidePrompt::RegisterType();
        // The window requests are what these tests read; no window opens.
        framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
        // The proxy comes after the hub and the facade were reset, since clearing either one
        // afterwards would undo its registration. From here on, a delivered reply reaches it.
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module94Proxy>());
    }
    // The proxy leaves while the facade that holds it still stands, and the engine shuts down
    // last, after the statics that may refer to its objects are emptied.
    void TearDown() override {
        framework::AppFacade::Instance().RemoveProxy(Module94Proxy::NAME);
        framework::MessageHub::Clear();
        ui::NoticeManager::Clear();
        ui::AutoTravel::pendingRequest.reset();
        PendingLinks::ResetForTests();
        GuideWindowArgs::Clear();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Sends a state reply. Code 0 is the normal reply; the error tests pass -1 to take the error
    // path with the same state value.
    static void State(int32_t value, int32_t code = 0) {
        net::Msg0656 m;
        m.state = value;
        Deliver(m, code);
    }
    // Sends a task-list reply with its two numbers set. Their comparison decides a pending
    // journey: remaining equal to or above the limit travels, below it does not.
    static void Tasks(int32_t remaining, int32_t limit, int32_t code = 0) {
        net::Msg0700 m;
        m.remaining = remaining;
        m.limit = limit;
        Deliver(m, code);
    }
    Scene scene_;
    // Declared after scene_, so it is built later and destroyed earlier. The service slot
    // therefore never points at a scene that is already gone.
    engine::ScopedService<ui::IAutoPlayScene> sceneSlot_{&scene_};
};

}  // namespace

// One reply is delivered per row while the journey flag is set. The row then checks all that can
// follow: the notice, the travel request, what happens to the flag, and that no window or task
// list was asked for.
TEST_F(Module94RepliesTest, APendingJourneyGoesToItsPlaceOrWaitsWithANotice) {
    struct Case {
        const char* what;
        bool held;
        bool taskReply;  // the task list, else the state
        // For a state reply b is not read. For a task list, a 2 and b 3 mean two tasks remain
        // against a limit of three.
        int32_t a, b;    // the state (a), or remaining (a) and limit (b)
        const char* notices;
        const char* journey;
        bool pendingAfter;
    } cases[] = {
        {"state 0 travels to the main window's place", false, false, 0, 0, "", "10400 2170,4890", false},
        {"state 2 travels the same way", false, false, 2, 0, "", "10400 2170,4890", false},
        {"a held player is told and keeps the journey", true, false, 1, 0, "held", "none", true},
        {"state 3 only tells", false, false, 3, 0, "three", "none", true},
        {"tasks left travel to the task window's place", false, true, 3, 3, "", "10400 1880,5222", false},
        {"more tasks than the limit travel too", false, true, 5, 2, "", "10400 1880,5222", false},
        {"fewer tasks than the limit tell and drop the journey", false, true, 2, 3, "short", "none", false},
        {"a held player is told for the task list too", true, true, 3, 3, "held", "none", true},
    };
    // The rows share one fixture, so notices, request, held state and flag are set afresh in each
    // round. The flag needs it most, because a row that travels clears it and the next row would
    // then test the path without a journey.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::NoticeManager::Clear();
        ui::AutoTravel::pendingRequest.reset();
        scene_.held = c.held;
        PendingLinks::Module26TravelPending = true;
        // Created inside the loop, so its list starts empty for each row and a stray note is
        // blamed on the row that caused it.
        support::NotificationRecorder notes({framework::kWindowOpen.Name(), Module94Note::TaskList.Name()});
        if (c.taskReply)
            Tasks(c.a, c.b);
        else
            State(c.a);
        EXPECT_EQ(NoticeKinds(), c.notices);
        EXPECT_EQ(Journey(), c.journey);
        // The flag tells two refusals apart. A held player or state 3 keeps it, so a later reply
        // can still travel; too few tasks, such as 2 against 3, clears it although no travel
        // began.
        EXPECT_EQ(PendingLinks::Module26TravelPending, c.pendingAfter);
        EXPECT_TRUE(notes.entries.empty()) << "no window and no task list while the journey was asked for";
    }
}

TEST_F(Module94RepliesTest, StateThreeKeepsTheJourneyForTheNextReply) {
    PendingLinks::Module26TravelPending = true;
    State(3);
    EXPECT_TRUE(PendingLinks::Module26TravelPending);
    EXPECT_EQ(Journey(), "none");
    // The root is there so that the guide prompt would have a parent if state 0 added it. Without
    // this object, a check for no children could not tell travel from a prompt that found no place
    // to go.
    auto root = engine::GameObject::Create("UI Root");
    State(0);
    EXPECT_EQ(Journey(), "10400 2170,4890") << "the next state travels";
    EXPECT_FALSE(PendingLinks::Module26TravelPending);
    EXPECT_EQ(root->transform()->childCount(), 0) << "instead of adding the guide prompt";
}

// The flag is left as ResetForTests set it, so the replies take their ordinary path. The same
// recorder runs through the whole test and its entries add up from step to step.
TEST_F(Module94RepliesTest, WithoutAJourneyTheRepliesOpenTheirWindowsAndViews) {
    support::NotificationRecorder notes({framework::kWindowOpen.Name(), Module94Note::TaskList.Name()});
    State(1);
    // Stops the test on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(notes.entries.size(), 1u);
    const auto* open = notes.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowName, n::kModule94MainWindowName);
    EXPECT_EQ(open->openArgument, 0);
    EXPECT_EQ(open->mode, 0);

    State(2);
    ASSERT_TRUE(GuideWindowArgs::Instance) << "state 2 opens the guide window";
    EXPECT_EQ(GuideWindowArgs::Instance->Key, std::optional<std::string>(n::kModule94StateGuideArgument));

    // With a journey pending, 1 against 3 would show the short notice. Here the numbers are not
    // compared, and the reply is passed on as the body of the note.
    Tasks(1, 3);
    // The newest entry is read instead of a fixed index, so the number of notes state 2 left
    // behind does not matter.
    ASSERT_EQ(notes.Names().back(), Module94Note::TaskList.Name());
    const auto* list = notes.Last<std::shared_ptr<net::Msg0700>>(Module94Note::TaskList.Name());
    ASSERT_TRUE(list && *list);
    EXPECT_EQ((*list)->remaining, 1) << "the list goes on whole, limit or not";
    EXPECT_EQ(NoticeKinds(), "");

    DeliverEmpty(n::kModule94PanelClosedReplyId);
    // The same request type opens and closes windows, and the open argument tells which: 0 opened
    // the main window above, -1 closes it here.
    open = notes.entries.back().body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowName, n::kModule94MainWindowName);
    EXPECT_EQ(open->openArgument, -1) << "closes the main window, never opens it";
}

TEST_F(Module94RepliesTest, AFeatureLinksJumpIsNoJourney) {
    FeatureJumpDispatcher::openedByJump = true;  // what a feature link with a parameter leaves for its window
    support::NotificationRecorder notes({framework::kWindowOpen.Name(), Module94Note::TaskList.Name()});
    State(1);
    Tasks(1, 3);
    EXPECT_EQ(Journey(), "none");
    // The exact list also proves that each reply caused one note, in the order the replies came.
    EXPECT_EQ(notes.Names(), (std::vector<std::string>{framework::kWindowOpen.Name(), Module94Note::TaskList.Name()}));
    EXPECT_TRUE(FeatureJumpDispatcher::openedByJump) << "the link's own flag is not Module94's to clear";
    // Neither SetUp nor TearDown names this static flag, so the test puts it back itself;
    // otherwise it would leak into later tests.
    FeatureJumpDispatcher::openedByJump = false;
}

TEST_F(Module94RepliesTest, TheReportClosesTheNameWindow) {
    struct Names final : IModule78NameSink {
        int closes = 0;
        void SetRandomName(const std::string&) override {}
        void CloseNameWindow() override { ++closes; }
    } names;
    // The sink is registered for this scope and is declared after the object it points to, so it
    // is unregistered first.
    engine::ScopedService<IModule78NameSink> slot{&names};
    // The error goes first while the count is still 0; the normal reply then has to raise it by
    // exactly one.
    DeliverEmpty(n::kModule94ReportReplyId, -1);
    EXPECT_EQ(names.closes, 0) << "an error reply closes nothing";
    DeliverEmpty(n::kModule94ReportReplyId);
    EXPECT_EQ(names.closes, 1);
}

TEST_F(Module94RepliesTest, AnErrorReplyChangesNothingNotEvenTheJourney) {
    support::NotificationRecorder notes({framework::kWindowOpen.Name(), Module94Note::TaskList.Name()});
    // Both values are needed because each would lead to different effects: with the flag set a
    // reply could travel, show a notice or clear it, and without it a reply could open windows.
    // Nothing is cleared between the passes, so the checks after the loop cover both.
    for (bool pending : {true, false}) {
        PendingLinks::Module26TravelPending = pending;
        for (int32_t state : {0, 1, 2, 3}) State(state, -1);
        // The two task lists stand on either side of the limit, 2 against 3 and 3 against 3, so
        // neither branch escapes the error check.
        Tasks(2, 3, -1);
        Tasks(3, 3, -1);
        DeliverEmpty(n::kModule94PanelClosedReplyId, -1);
        EXPECT_EQ(PendingLinks::Module26TravelPending, pending);
    }
    EXPECT_EQ(NoticeKinds(), "");
    EXPECT_EQ(Journey(), "none");
    EXPECT_TRUE(notes.entries.empty());
    EXPECT_FALSE(GuideWindowArgs::Instance);
}

TEST_F(Module94RepliesTest, TheGuidePromptsFirstAnswerOpensTheMainWindowAboveLevel31) {
    // Levels 31 and 32 pin the border: yes at 31 opens no main window, yes at 32 does. The last
    // row shows that a high level alone is not enough, since the answer must be yes.
    struct Case {
        int32_t level;
        const char* answer;
        bool mainWindow;
    } cases[] = {
        {31, n::kModule94PromptYesName, false},
        {32, n::kModule94PromptYesName, true},
        {60, n::kModule94PromptNoName, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.answer);
        framework::DataManager::Instance().LocalPlayer->Level = c.level;
        // The HUD height is static, so the old value is kept and put back at the end of the round.
        // The fixed 700 makes the expected position below a known number.
        const float hudHeight = framework::SceneContext::HudHeight;
        framework::SceneContext::HudHeight = 700;
        auto root = engine::GameObject::Create("UI Root");
        State(0);
        engine::test::Step();
        ASSERT_TRUE(Module94GuidePrompt::Instance) << "state 0 adds the prompt under the UI root";
        auto prompt = Module94GuidePrompt::Instance;
        ASSERT_TRUE(GuideWindowArgs::Instance);
        EXPECT_EQ(GuideWindowArgs::Instance->Key, std::optional<std::string>(n::kModule94PromptGuideArgument));
        EXPECT_FALSE(prompt->yesLabel) << "nothing of its own before 0.2 s";
        // Together with the step before it, this passes the 0.2 second delay after which the
        // prompt builds its labels.
        engine::test::StepFor(0.25);
        ASSERT_TRUE(prompt->yesLabel && prompt->noLabel);
        // With a height of 700 this is (140 - 700) * 0.5 + 35 = -245.
        EXPECT_FLOAT_EQ(prompt->transform()->localPosition().y, (140 - 700) * 0.5f + 35) << "against the HUD's height";
        // Recording starts once the prompt is up, so the request that opened the guide window is
        // not mixed with what the answer asks for.
        support::NotificationRecorder notes({framework::kWindowOpen.Name()});
        auto* clicked = std::string(c.answer) == n::kModule94PromptYesName ? prompt->yesLabel->gameObject()
                                                                           : prompt->noLabel->gameObject();
        // The handler tells yes from no by the object it is given, so the label's own object is
        // passed in place of a real click.
        prompt->OnAnswer(clicked);
        std::vector<std::string> opened;
        for (const auto& e : notes.entries)
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>())
                opened.push_back(r->windowName + " " + std::to_string(r->openArgument) + " " + std::to_string(r->mode));
        // The guide window is closed with argument -1 and mode 2 whatever the answer. When the
        // main window opens too, its request comes second, so the order is part of the check.
        std::vector<std::string> expected{std::string(n::kGuideWindowName) + " -1 2"};
        if (c.mainWindow) expected.push_back(std::string(n::kModule94MainWindowName) + " 0 0");
        EXPECT_EQ(opened, expected);
        engine::test::Step();
        EXPECT_FALSE(Module94GuidePrompt::Instance) << "the answer removes the prompt";
        // Destroyed at once rather than at the next step, so the next round's prompt cannot land
        // under an old root of the same name.
        engine::Object::DestroyImmediate(root.get());
        framework::SceneContext::HudHeight = hudHeight;
    }
}
