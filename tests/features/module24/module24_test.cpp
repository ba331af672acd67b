// Module24's and Module25's rules: the safe format of server and
// configuration texts, the detail's type codes and listed ids, the period
// text (including a label whose window has gone), the overlay's buttons,
// the random pick, the prompt, and Module25's replies that need no server
// (the kind-6 feature switch, the claim and item bodies that send nothing,
// the services' target).
#include "Module24TestFixture.h"

// A placeholder that cannot be filled is left in the text as it stands, so a bad format from
// outside shows up on screen instead of stopping the program.
TEST(Module24Format, ServerFormatTextsNeverThrowNorReadPastTheirArguments) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* out;
    };
    // The cases cover an index past the arguments, a number too large for an integer, a word and a
    // negative index, and a brace without its partner. Doubled braces become single ones and are
    // not filled: "{{0}}={0}" with 7 gives "{0}=7".
    const Case cases[] = {
        {"共{0}次", {"3"}, "共3次"},
        {"{0}/{1}", {"3"}, "3/{1}"},
        {"{1}", {}, "{1}"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"{x}{-1}", {"a"}, "{x}{-1}"},
        {"开{", {"a"}, "开{"},
        {"}闭", {"a"}, "}闭"},
        {"{{0}}={0}", {"7"}, "{0}=7"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatIndexedSafe(c.format, c.args), c.out) << c.format;
}

TEST_F(Module24Test, TheTypeCodeAndKindFollowTheCombinedAndCarrierTypes) {
    Module24Detail::CurrentRecord = Record(1007, 2001);
    // A record with a sub type reports that code, 2001, as its type id, while the jump test below
    // still goes by 1007.
    EXPECT_EQ(Module24Detail::GetTypeId(), 2001);
    EXPECT_TRUE(Module24Detail::IsJumpType());  // the raw code 1007 is tested
    // The kind is set by hand to show that UpdateKind leaves it alone for an ordinary type. For
    // 10004 it copies the record's window kind, here 4, and returns the type code.
    Module24Detail::CurrentKind = 2;
    Module24Detail::UpdateKind();
    EXPECT_EQ(Module24Detail::CurrentKind, 2);
    auto carrier = Record(10004);
    carrier->windowKind = 4;
    Module24Detail::CurrentRecord = carrier;
    EXPECT_EQ(Module24Detail::UpdateKind(), 10004);
    EXPECT_EQ(Module24Detail::CurrentKind, 4);
    EXPECT_FALSE(Module24Detail::IsJumpType());
}

TEST_F(Module24Test, ListedIdsAndTheConfigurationLists) {
    // The two listed ids are matched whether the configuration holds them as a number or as text.
    // A word that is no number is simply not listed.
    const std::string listed = "200003", asText = "200004", other = "200005", word = "abc";
    EXPECT_TRUE(Module24Detail::IsListedId(&listed));
    EXPECT_TRUE(Module24Detail::IsListedId(&asText));
    EXPECT_FALSE(Module24Detail::IsListedId(&other));
    EXPECT_FALSE(Module24Detail::IsListedId(&word));
    EXPECT_FALSE(Module24Detail::IsListedId(nullptr));  // id 0
    EXPECT_EQ(Module24Config::GetTextList(), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_TRUE(Module24Config::HasKey("a"));
    EXPECT_FALSE(Module24Config::HasKey("b"));
}

// The comparison is strict. 86400 seconds are not more than a day, so the day part is left out and
// the hours, taken within the day, read 0; one second more brings the day part in.
TEST_F(Module24Test, TheRemainingTimeShowsOnlyPartsAboveTheirUnit) {
    EXPECT_EQ(Module24Detail::RemainingText(3601), "1时0分1秒");
    EXPECT_EQ(Module24Detail::RemainingText(59), "59秒");
    EXPECT_EQ(Module24Detail::RemainingText(86400), "0时0分0秒");
    EXPECT_EQ(Module24Detail::RemainingText(86401), "1天0时0分1秒");
}

TEST_F(Module24Test, APeriodAtItsEndShowsTheEndedTextAndTheTail) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    // End and server time are equal, so nothing remains: the ended text appears at once and no
    // tick is registered.
    r->endTime = 1000;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    // A tick called by hand after the end must leave the text as it is.
    Module24Detail::TickPeriod();
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST_F(Module24Test, APeriodWithOneSecondLeftShowsItsEndASecondLater) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    r->endTime = 1001;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_NE(label->GetText().find("剩1秒"), std::string::npos) << label->GetText();
    ASSERT_TRUE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
    // The tick is called directly and counts as one second, so 1 becomes 0: the ended text is
    // written and the listener removes itself in the same call.
    Module24Detail::TickPeriod();
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST_F(Module24Test, APeriodTextCountsDownAndStopsOnceItsLabelIsGone) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    // 1062 - 1000 leaves 62 seconds, shown as 1 minute 2 seconds; after one tick 61 remain.
    r->endTime = 1062;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_NE(label->GetText().find("剩1分2秒"), std::string::npos) << label->GetText();
    EXPECT_TRUE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
    Module24Detail::TickPeriod();
    EXPECT_NE(label->GetText().find("剩1分1秒"), std::string::npos) << label->GetText();
    // The label is destroyed while the countdown still runs, so the next tick has to notice that
    // before it writes.
    engine::Object::DestroyImmediate(label->gameObject());
    Module24Detail::TickPeriod();  // the window has closed: nothing is written, the text stops
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST_F(Module24Test, TheOverlayBuildsTwoButtonsOnceAndGoesWithEither) {
    Module24Overlay* overlay = Module24Overlay::Instance();
    overlay->Build();
    auto first = overlay->FirstButton;
    // A second Build keeps the first button's object and adds none, so the count below stays at
    // two.
    overlay->Build();
    EXPECT_EQ(overlay->FirstButton.get(), first.get());
    EXPECT_EQ(overlay->gameObject()->GetComponentsInChildren<ui::SpriteButton>().size(), 2u);
    // With the command removed, the request is recorded but opens no window.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    // The click clears Current, so the raw overlay pointer must not be used after it. The next
    // Instance call gives an overlay whose buttons are not built yet.
    overlay->OnSecondButton(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kGuideWindowName, 2, 0, {}}));
    EXPECT_FALSE(Module24Overlay::Current);
    Module24Overlay* next = Module24Overlay::Instance();
    EXPECT_FALSE(next->FirstButton);
}

TEST_F(Module24Test, TheKindSixFeatureSwitchesHaveOppositeSenses) {
    framework::AppFacade::Reset();
    Module25Proxy proxy;
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    // 0 means open in this reply but closed in the state reply below; mixing up the two would
    // invert the switch.
    net::Msg0976 flag;
    flag.closedFlag = 0;
    proxy.OnFeatureFlagReply(flag);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    net::Msg0973 state;
    state.openState = 1;
    proxy.OnFeatureStateReply(state);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    EXPECT_TRUE(recorder.entries.empty());
    // Opening the feature asks for no window; the request comes with the closing, openState 0.
    state.openState = 0;
    proxy.OnFeatureStateReply(state);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kModule24Kind6WindowName, 0, 2, {}}));
}

TEST_F(Module24Test, BodiesThatCannotBeReadSendNothing) {
    framework::AppFacade::Reset();
    Module25Proxy proxy;
    ui::KeyValueTable missing{{n::kModule24ClaimEntryKey, engine::Value(int32_t(3))}};
    EXPECT_FALSE(proxy.RequestClaim(missing));
    // The text "4" is not converted to a number: a value of the wrong type is refused just like an
    // absent one.
    ui::KeyValueTable wrongType{{n::kModule24ClaimEntryKey, engine::Value(int32_t(3))},
                                {n::kModule24ClaimSubEntryKey, engine::Value(std::string("4"))}};
    EXPECT_FALSE(proxy.RequestClaim(wrongType));
    framework::ItemData item;
    item.IdText = "20x";
    // The id must be a number to its end; "20x" is not read as 20.
    EXPECT_FALSE(proxy.RequestUseItem(item));
    EXPECT_EQ(Module24KindWindows::Find(0), nullptr);
    EXPECT_EQ(Module24KindWindows::Find(6), nullptr);
}

TEST_F(Module24Test, TheRandomPickGoesByTheMillisecondsParity) {
    ui::GameGlobals::SetFeatureOpen(n::kModule24RandomFirst, true);
    ui::GameGlobals::SetFeatureOpen(n::kModule24RandomSecond, true);
    // 2.002 seconds are 2002 milliseconds, even, which picks the first target; 2.0031 seconds give
    // 2003, odd, which picks the second.
    EXPECT_EQ(Module24PickTarget(n::kModule24RandomPick, 2.002f), n::kModule24RandomFirst);
    EXPECT_EQ(Module24PickTarget(n::kModule24RandomPick, 2.0031f), n::kModule24RandomSecond);
    // With the first target closed, the even millisecond falls through to the second.
    ui::GameGlobals::SetFeatureOpen(n::kModule24RandomFirst, false);
    EXPECT_EQ(Module24PickTarget(n::kModule24RandomPick, 2.002f), n::kModule24RandomSecond);
    EXPECT_EQ(Module24PickTarget("", 1), "");
    EXPECT_EQ(Module24PickTarget(n::kModule24TopUpWindow, 1), n::kModule24TopUpWindow);  // exempt from its switch
}

TEST_F(Module24Test, APromptAsksOnlyForAPositiveFlag) {
    framework::AppFacade::Reset();
    Module24Proxy proxy;
    net::Msg0728 m;
    m.promptFlag = 0;
    proxy.OnPrompt(m);
    EXPECT_FALSE(ui::MessageBox::IsShowing());
    m.promptFlag = 1;
    proxy.OnPrompt(m);
    EXPECT_TRUE(ui::MessageBox::IsShowing());
    // The box is closed here because its showing state is static and would outlast the test.
    ui::MessageBox::Close();
}

// The entity the periodic action service works on is nobody's opponent
// while the service has it; a stop, acknowledged or forced, gives it back.
TEST_F(Module24Test, TheServicesTargetIsNoOpponentUntilTheServiceStops) {
    framework::AppFacade::Reset();
    Module24Proxy proxy;
    framework::LocalPlayerData own;
    own.MapId = 40002;  // a map where every other entity is an opponent
    auto entity = [](int64_t id, int32_t kind) {
        framework::EntityData e;
        e.EntityId = id;
        e.Kind = kind;
        return e;
    };
    const int32_t guardedKind = ui::GameGlobals::kProtectedKind;
    net::Msg0643 target;
    target.targetEntityId = 77;
    proxy.OnTarget(target);
    struct Case {
        int64_t id;
        int32_t kind;
        bool hostile;
    };
    // Both id and kind must match to spare the entity: 78 has the right kind and 77 with kind 1
    // the right id, and both remain hostile.
    for (const Case& c : {Case{77, guardedKind, false}, Case{78, guardedKind, true}, Case{77, 1, true}})
        EXPECT_EQ(ui::GameGlobals::IsHostile(entity(c.id, c.kind), own), c.hostile) << c.id << "/" << c.kind;
    for (int stop = 0; stop < 2; ++stop) {
        // The target is given again in each round, since the previous stop has cleared it; the
        // assertion makes sure the stop is what changes the answer.
        proxy.OnTarget(target);
        ASSERT_FALSE(ui::GameGlobals::IsHostile(entity(77, guardedKind), own));
        if (stop == 0)
            proxy.OnForcedStop({});
        else
            proxy.OnStopAck(engine::Value(framework::SharePacket(framework::NetPacket())));
        EXPECT_TRUE(ui::GameGlobals::IsHostile(entity(77, guardedKind), own)) << "after stop " << stop;
    }
    // These three are static and the stops above have used them, so they are put back by hand.
    ui::PeriodicActionService::ResetForTests();
    framework::SceneContext::PeriodicActionRunning = false;
    Module24State::TargetEntityId = 0;
}
