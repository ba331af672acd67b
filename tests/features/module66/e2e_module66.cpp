// Modules 66 and 67 end to end against the development game server: the
// card window asks for its state (a command request), the count reply lands
// on the window and a failed one changes nothing, the chosen card goes out
// byte for byte; the located player walks the own character only for the
// pending name; the target id follows its replies (the clearing one whatever
// its code); Module67's list reply fills and opens its window.
#include <functional>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/module66/Module66.h"
#include "features/module66/Module66Data.h"
#include "features/module66/Module66Names.h"
#include "features/module66/Module66Window.h"
#include "features/module67/Module67.h"
#include "features/module67/Module67Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0573.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GroupedToggle.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Stands in for the real walker: it stores the coordinates it is given instead of moving anything,
// and a test can turn canWalk off to have the walk refused.
struct Walker : IModule66Walker {
    bool canWalk = true;
    std::vector<std::pair<float, float>> walks;
    bool CanWalk() const override { return canWalk; }
    void WalkTo(float x, float y) override { walks.emplace_back(x, y); }
};

class Module66OnTheServer : public features::test::ModuleWindowTest {
protected:
    // Module66Data and the target are static and outlive a test, so the reset comes before
    // registration; a pending walk left by an earlier test would otherwise change how the next
    // locate reply is treated.
    void Register() override {
        Module66Data::ResetForTests();
        RegisterModule66();
        RegisterModule67();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module66Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module67Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module66Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module67Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module66Mediator::NAME);
        Module66Data::ResetForTests();
    }
    // Declared before walkerSlot_, which takes its address. Members are destroyed in reverse
    // order, so the slot goes first and does not outlive the walker it points to.
    Walker walker_;
    engine::ScopedService<IModule66Walker> walkerSlot_{&walker_};
};

}  // namespace

TEST_P(Module66OnTheServer, TheWindowShowsTheCountAndSendsTheChosenCard) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule66StateCommand\n  reply Msg0574 0 count=4\n"
                                 "on message 573\n  expect Msg0573 kind=2\n");
    Connect(server);
    // The recorder exists before the window opens, because opening is what triggers the request;
    // created later, it could miss the count notification.
    support::NotificationRecorder recorder({Module66Note::CountArrived.Name()});
    Module66Window* window = OpenWindow<Module66Window>(n::kModule66WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule66StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    // Seeing the request at the server does not mean the client has handled the reply, so the
    // label is read only after the notification has arrived.
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no count";
    Pump(10);
    ASSERT_TRUE(window->Panel);
    Module66Panel& panel = *window->Panel;
    EXPECT_EQ(panel.CountLabel->GetText(), "剩余次数：4");
    ASSERT_EQ(panel.Cards.size(), 3u);
    // The cards stand 312 apart around the centre: index 0 gives -312, index 1 gives 0 and index 2
    // gives 312.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel.Cards[size_t(i)]->transform()->localPosition(),
                  engine::Vector3(312.0f * float(i) - 312, 25, 0));
    EXPECT_EQ(panel.Cards[1]->Toggle->transform()->localPosition(), engine::Vector3(-105, -138, 0));
    EXPECT_TRUE(panel.Cards[0]->Toggle->GetState()) << "the first card starts chosen";
    support::CompareWithGolden(GoldenDir(), "module66_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Turning one toggle on has to turn the others off and store the card's kind, here 2 for the
    // third card.
    panel.Cards[2]->Toggle->SetState(true);
    EXPECT_EQ(panel.SelectedKind, 2);
    EXPECT_FALSE(panel.Cards[0]->Toggle->GetState());
    EXPECT_FALSE(panel.Cards[1]->Toggle->GetState());
    panel.OnConfirm(nullptr);
    net::Msg0573 chosen;
    chosen.kind = 2;
    auto sent = server.WaitForFrame(573, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(chosen));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0573 ok"}));

    // A card turned off calls nothing back: with none on, nothing is sent.
    panel.Cards[2]->Toggle->SetState(false);
    // The kind stays 2 with no card on, so OnConfirm cannot decide from SelectedKind alone whether
    // there is something to send.
    EXPECT_EQ(panel.SelectedKind, 2);
    panel.OnConfirm(nullptr);
    Pump(10);
    // A second message 573 would run the scripted expect again and add a second result, so a size
    // still at 1 after ten frames shows that nothing went out.
    EXPECT_EQ(server.ExpectResults().size(), 1u);
    window->Close();
}

TEST_P(Module66OnTheServer, AFailedCountChangesNothing) {
    // The failed reply carries count=9 on purpose: if its code were ignored the label would read 9
    // instead of the starting 0.
    support::ModuleServer server(DEVSERVER_PATH, "on message kModule66StateCommand\n  reply Msg0574 -2 count=9\n");
    Connect(server);
    support::NotificationRecorder recorder({Module66Note::CountArrived.Name()});
    Module66Window* window = OpenWindow<Module66Window>(n::kModule66WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule66StateCommand, [&] { Pump(); }));
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // the reply time to arrive.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_TRUE(window->Panel);
    EXPECT_EQ(window->Panel->CountLabel->GetText(), "剩余次数：0");
}

TEST_P(Module66OnTheServer, TheLocatedPlayerIsWalkedToOnlyForThePendingName) {
    // In the player record, key 2 is the entity id (77), keys 3 and 4 are the position (120, 340)
    // that the walk goes to, and key 5 is the name compared with WalkName.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule66LocateCommand\n"
                                 "  reply Msg0592 0 player={\"1\":257,\"2\":77,\"3\":120,\"4\":340,\"5\":\"云天行\"}\n"
                                 "on message kModule66ExtraCommand\n"
                                 "  send kModule66TargetClearedReplyId -3\n");
    Connect(server);
    support::NotificationRecorder found({Module66Note::PlayerFound.Name()});
    // Waits for the request at the server, then for what the reply is
    // expected to change (a reply that changes nothing gets a few frames).
    auto locate = [&](size_t count, const std::function<bool()>& replied) {
        framework::Send(AppFacade::Instance(), Module66Note::LocateTarget);
        // The count is the total of locate requests since the server started, not the number of
        // new ones, so each call has to pass one more than the call before. That is why asked
        // starts at 1 below and is incremented first.
        ASSERT_TRUE(server.WaitForFrame(
            n::kModule66LocateCommand, [&] { Pump(); }, count));
        if (replied)
            ASSERT_TRUE(RunUntil(replied));
        else
            Pump(10);
    };
    // No walk pending: the record names the target.
    locate(1, [&] { return !found.entries.empty(); });
    ASSERT_EQ(found.entries.size(), 1u);
    const auto* player = found.entries[0].body.TryAs<std::shared_ptr<framework::PlayerData>>();
    ASSERT_TRUE(player && *player);
    EXPECT_EQ((*player)->EntityId, 77);
    EXPECT_EQ((*player)->ExtraText, "云天行");
    EXPECT_EQ(Module66Target::TargetId, 77);
    EXPECT_EQ(ui::GameGlobals::ProtectedEntityB, 77) << "the target is never taken for an opponent";

    struct Case {
        const char* name;
        bool canWalk;
        bool walks;
    };
    size_t asked = 1;
    // Both conditions are tried separately: a wrong name with walking allowed, the right name with
    // walking refused, then the right name with walking allowed, which is the one case that walks.
    for (const Case& c : {Case{"别人", true, false}, Case{"云天行", false, false}, Case{"云天行", true, true}}) {
        walker_.walks.clear();
        walker_.canWalk = c.canWalk;
        // Armed again in each round and before the request, since the reply is judged against
        // these two fields and a walk that happens clears them both.
        Module66Data::WalkPending = true;
        Module66Data::WalkName = c.name;
        // The cases that must not walk pass nullptr, so locate pumps ten frames instead of waiting
        // for a walk that will not come.
        locate(++asked, c.walks ? std::function<bool()>([&] { return !walker_.walks.empty(); }) : nullptr);
        EXPECT_EQ(walker_.walks.size(), c.walks ? 1u : 0u) << c.name << " " << c.canWalk;
        EXPECT_EQ(Module66Data::WalkPending, !c.walks) << "a walk that did not happen stays pending";
        if (c.walks) {
            EXPECT_EQ(walker_.walks[0], (std::pair<float, float>{120, 340}));
            EXPECT_EQ(Module66Data::WalkName, "");
        }
    }
    // The one entry is from the first locate. The three later replies found a walk pending, and
    // even the two that did not walk announced no player.
    EXPECT_EQ(found.entries.size(), 1u) << "a pending walk names no target";

    framework::Send(AppFacade::Instance(), Module66Note::RequestExtra);
    ASSERT_TRUE(server.WaitForFrame(n::kModule66ExtraCommand, [&] { Pump(); }));
    // The first locate set the target to 77, so this wait is not already satisfied when it starts;
    // the clearing reply carries code -3 and still has to take effect.
    ASSERT_TRUE(RunUntil([&] { return Module66Target::TargetId == 0; })) << "cleared even with a failed code";
}

TEST_P(Module66OnTheServer, Module67sListFillsAndOpensItsWindow) {
    // One request gets a failed reply and then a good one. In a row, key 2 is the name, key 5
    // becomes groupValue and key 6 becomes thirdNumber.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule66ExtraCommand\n"
                                 "  reply Msg0598 -1 rows=[{\"1\":9}]\n"
                                 "  reply Msg0598 0 rows=[{\"1\":1,\"2\":\"云天行\",\"5\":30,\"6\":4},"
                                 "{\"1\":2,\"2\":\"风无痕\",\"5\":12,\"6\":1}]\n");
    Connect(server);
    // One entry is already in the list, so reaching a size of 2 means the reply replaced the list;
    // appending its two rows would give 3.
    Module66Data::InfoEntries = {InfoEntry{}};
    framework::Send(AppFacade::Instance(), Module66Note::RequestExtra);
    ASSERT_TRUE(RunUntil([&] { return Module66Data::InfoEntries.size() == 2; })) << "no rows";
    EXPECT_EQ(Module66Data::InfoEntries[0].name, "云天行");
    EXPECT_EQ(Module66Data::InfoEntries[1].groupValue, 12);
    EXPECT_EQ(Module66Data::InfoEntries[1].thirdNumber, 1);
    Pump(10);
    // The test does not open this window itself, so finding it in the registry shows that the
    // reply did. The cast also yields null if another type is registered under the name.
    auto* window = dynamic_cast<Module67Window*>(ui::ComponentRegistry::Instance().Get(n::kModule67WindowName, false));
    ASSERT_NE(window, nullptr) << "the reply opens the window";
    EXPECT_TRUE(window->IsOpen());
    ASSERT_TRUE(window->Board);
    support::CompareWithGolden(GoldenDir(), "module67_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->Close();
}

// The TEST_P bodies run only through this instantiation, once for each value BothBackends yields.
INSTANTIATE_TEST_SUITE_P(Backends, Module66OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
