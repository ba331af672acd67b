// Module24's and Module25's rules: the safe format of server and
// configuration texts, the detail's type codes and listed ids, the period
// text (including a label whose window has gone), the page of a type code,
// the progress bar's value, the overlay's buttons, the category entries,
// and Module25's replies that need no server (the kind-6 feature switch,
// the claim and item bodies that send nothing).
#include "features/module24/Module24.h"

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24Windows.h"
#include "features/module25/Module25.h"
#include "features/module42/Module42Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0643.h"
#include "net/messages/Msg0728.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg0973.h"
#include "net/messages/Msg0976.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/MessageBox.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// The table is kept small but mixed on purpose: one listed id is a number and the other text, 1007
// is the only jump type, and two limit texts make 1 and 2 the valid indexes. A test that sets its
// own table replaces this one whole, so it has to repeat whatever it needs from here.
constexpr const char* kTable = R"({"listed":[200003,"200004"],"jumptypes":[1007],"limittexts":["甲","乙"],)"
                               R"("keys":{"a":1}})";

// Module24 keeps its current record, kind, configuration and running period in statics, so the
// fixture clears them on both sides of each test. Tests that touch further statics, such as a
// window's selection or the cooldown, put those back themselves.
class Module24Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset before types are registered and UI roots rebuilt, as both belong to
        // the engine's world. Module24's own state comes last, once texts and table are in place.
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // These are the units RemainingText puts behind its numbers: day, hour, minute and second.
        // Without them the period checks would have no fixed text to compare with.
        framework::TextTable::Load("110365=天\n110366=时\n110367=分\n110368=秒\n104702=时间\n");
        framework::ConfigTables::Instance().SetTableForTests(n::kModule24ConfigTable,
                                                             framework::Json::Deserialize(kTable));
        // The configuration is reset after the table is set, an order kept by the tests that bring
        // their own table, so that nothing read from an earlier table is used.
        Module24Config::ResetForTests();
        Module24Detail::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
    }
    void TearDown() override {
        // Module24's state goes first, while labels and engine still exist, and the engine is shut
        // down last.
        Module24Detail::ResetForTests();
        Module24Config::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The record is shared because the test goes on changing it, for example its times or tasks,
    // after or before handing it to the current record or to a page. A sub type of 0 means that
    // there is none, and the type code then counts alone.
    static std::shared_ptr<net::Msg1108> Record(int32_t type, int32_t sub = 0) {
        auto r = std::make_shared<net::Msg1108>();
        r->typeCode = type;
        r->subTypeCode = sub;
        return r;
    }
    // The period tick registers itself on the default channel, so the tests ask this channel
    // whether a countdown is still running.
    static std::shared_ptr<framework::EventChannel> Main() {
        return framework::EventChannels::Get(n::kDefaultChannelName);
    }
};

}  // namespace

// Server and configuration texts are filled through this function, so its contract is that any
// format gives some text back. What cannot be filled is copied through unchanged.
TEST(Module24Format, ServerFormatTextsNeverThrowNorReadPastTheirArguments) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* out;
    };
    // In the second case {0} is filled and {1} stays, so one missing argument does not spoil the
    // rest of the text. The long row of nines does not fit an integer and must count as out of
    // range, not wrap round to a valid index. In the last but one, doubled braces are escapes:
    // "{{0}}" becomes a literal "{0}" and only the single pair takes the 7.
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
    // The two codes of a combined type have different uses. The sub code 2001 is the type id, but
    // the jump list holds 1007, so a jump test by type id would fail here.
    Module24Detail::CurrentRecord = Record(1007, 2001);
    EXPECT_EQ(Module24Detail::GetTypeId(), 2001);
    EXPECT_TRUE(Module24Detail::IsJumpType());  // the raw code 1007 is tested
    // 2 stands in for a kind chosen earlier. UpdateKind must not overwrite it for a type other
    // than the carrier.
    Module24Detail::CurrentKind = 2;
    Module24Detail::UpdateKind();
    EXPECT_EQ(Module24Detail::CurrentKind, 2);
    auto carrier = Record(10004);
    // The carrier type brings its window kind with it: UpdateKind returns 10004 as the type and
    // stores 4 as the kind. 10004 is not in the jump list, hence the last check.
    carrier->windowKind = 4;
    Module24Detail::CurrentRecord = carrier;
    EXPECT_EQ(Module24Detail::UpdateKind(), 10004);
    EXPECT_EQ(Module24Detail::CurrentKind, 4);
    EXPECT_FALSE(Module24Detail::IsJumpType());
}

TEST_F(Module24Test, ListedIdsAndTheConfigurationLists) {
    // 200003 is a number in the table and 200004 is text, while the argument is text both times,
    // so the comparison must work on the ids and not on the JSON types. 200005 is a valid number
    // that is simply absent.
    const std::string listed = "200003", asText = "200004", other = "200005", word = "abc";
    EXPECT_TRUE(Module24Detail::IsListedId(&listed));
    EXPECT_TRUE(Module24Detail::IsListedId(&asText));
    EXPECT_FALSE(Module24Detail::IsListedId(&other));
    EXPECT_FALSE(Module24Detail::IsListedId(&word));
    EXPECT_FALSE(Module24Detail::IsListedId(nullptr));  // id 0
    // The texts come back in the table's order, which matters because rewards refer to them by
    // position.
    EXPECT_EQ(Module24Config::GetTextList(), (std::vector<std::string>{"甲", "乙"}));
    // HasKey looks in the table's "keys" object.
    EXPECT_TRUE(Module24Config::HasKey("a"));
    EXPECT_FALSE(Module24Config::HasKey("b"));
}

TEST_F(Module24Test, TheRemainingTimeShowsOnlyPartsAboveTheirUnit) {
    // Once the hours appear the smaller parts follow even at zero: 3601 is 1 hour, 0 minutes, 1
    // second. 59 is below a minute and shows seconds alone.
    EXPECT_EQ(Module24Detail::RemainingText(3601), "1时0分1秒");
    EXPECT_EQ(Module24Detail::RemainingText(59), "59秒");
    // Exactly one day is the edge case. The day part needs more than 86400 seconds, so it is
    // missing, and the hours are 24 modulo 24, which is 0. With 86401 the day part appears and the
    // rest starts again from 0.
    EXPECT_EQ(Module24Detail::RemainingText(86400), "0时0分0秒");
    EXPECT_EQ(Module24Detail::RemainingText(86401), "1天0时0分1秒");
}

TEST_F(Module24Test, APeriodAtItsEndShowsTheEndedTextAndTheTail) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    // ShowPeriod works from the difference between end and server time, both taken from the record
    // and not from the local clock, so equal values mean that the period is over whatever the
    // machine's time is.
    r->endTime = 1000;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    // The ended text takes the place of the prefix and the time; separator and tail follow as they
    // do during the countdown.
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    Module24Detail::TickPeriod();
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    // No listener may stay behind, or the channel would go on calling the tick for a finished
    // period.
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST_F(Module24Test, APeriodWithOneSecondLeftShowsItsEndASecondLater) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    // One second is the shortest running period: it has to register the tick, yet the very next
    // tick must end it.
    r->endTime = 1001;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_NE(label->GetText().find("剩1秒"), std::string::npos) << label->GetText();
    ASSERT_TRUE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
    // The tick is called by hand, without waiting for the channel, so the test takes no real
    // second. It goes from 1 to 0, writes the ended text and takes itself off the channel.
    Module24Detail::TickPeriod();
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST_F(Module24Test, APeriodTextCountsDownAndStopsOnceItsLabelIsGone) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    // 62 seconds are split into 1 minute and 2 seconds. The search covers only prefix and time, so
    // the rest of the label is left open.
    r->endTime = 1062;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_NE(label->GetText().find("剩1分2秒"), std::string::npos) << label->GetText();
    EXPECT_TRUE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
    Module24Detail::TickPeriod();
    EXPECT_NE(label->GetText().find("剩1分1秒"), std::string::npos) << label->GetText();
    // DestroyImmediate removes the object at once, so the next tick already meets a label that is
    // gone. Were the tick to write to it or stay registered, closing a window in mid countdown
    // would leave a call on a dead object every second.
    engine::Object::DestroyImmediate(label->gameObject());
    Module24Detail::TickPeriod();  // the window has closed: nothing is written, the text stops
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST(Module24Pages, TheTypeCodeChoosesThePageAndTheBarCountsSteps) {
    // Codes share pages: 1043 and 1017 the first, 1014 and 1015 the second, 1032 alone the third.
    // 1041 and the unset code 0 both give 3.
    const std::pair<int32_t, int32_t> pages[] = {{1043, 0}, {1017, 0}, {1014, 1}, {1015, 1},
                                                 {1032, 2}, {1041, 3}, {0, 3}};
    for (auto [code, page] : pages) EXPECT_EQ(Module24EntryWindow::PageOf(code), page) << code;
    // With a step of 100, ten steps and 3 as the third argument, the whole steps give 100 * (10 -
    // 3) = 700 and the progress adds what is left over after division by the step: 350 % 100 = 50,
    // together 750.
    EXPECT_EQ(Module24DetailPage::BarValue(100, 10, 3, 350), 750);
    EXPECT_EQ(Module24DetailPage::BarValue(0, 10, 3, 350), 350);  // no step: the progress itself
    // A negative progress keeps its sign in the remainder: -150 % 100 is -50, so 700 - 50 = 650.
    EXPECT_EQ(Module24DetailPage::BarValue(100, 10, 3, -150), 650);
}

TEST_F(Module24Test, TheOverlayBuildsTwoButtonsOnceAndGoesWithEither) {
    // Instance hands out a raw pointer to the one current overlay. It is good until one of the
    // buttons is clicked, after which Instance has to be asked again.
    Module24Overlay* overlay = Module24Overlay::Instance();
    overlay->Build();
    auto first = overlay->FirstButton;
    overlay->Build();
    // Comparing the objects shows that the second Build kept the button and did not make a new one
    // in its place; the count then excludes extra buttons beside it.
    EXPECT_EQ(overlay->FirstButton.get(), first.get());
    EXPECT_EQ(overlay->gameObject()->GetComponentsInChildren<ui::SpriteButton>().size(), 2u);
    // The window command is taken away so that the request reaches the recorder without opening
    // the guide window.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    overlay->OnSecondButton(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kGuideWindowName, 2, 0, {}}));
    EXPECT_FALSE(Module24Overlay::Current);
    // The new overlay starts empty: its buttons appear only with its own Build, so a caller has to
    // call Build after Instance.
    Module24Overlay* next = Module24Overlay::Instance();
    EXPECT_FALSE(next->FirstButton);
}

TEST(Module24Category, EntriesUpToTheOwnLevelInTableOrder) {
    // Level 30 equals the own level and must stay, 31 is one above and must go, and the text at
    // the end is no entry at all. Category 4 has an object where the list should be.
    auto table = framework::Json::Deserialize(
        R"({"3":{"entries":[{"name":"乙","target":"B","stars":2,"level":30},{"name":"甲","target":"A","stars":5,)"
        R"("level":31},{"name":"丙","target":"C","stars":1,"level":1},"bad"]},"4":{"entries":{}}})");
    std::vector<std::string> names;
    for (const auto& e : Module24CategoryWindow::EntriesOf(&table, 3, 30)) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"乙", "丙"}));
    // Level 99 would let any entry through, so these empty results come from the table's shape and
    // not from the level.
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(&table, 4, 99).empty());
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(&table, 1, 99).empty());
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(nullptr, 1, 99).empty());
}

TEST_F(Module24Test, TheKindSixFeatureSwitchesHaveOppositeSenses) {
    framework::AppFacade::Reset();
    Module25Proxy proxy;
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    net::Msg0976 flag;
    // The flag says "closed", so 0 opens the feature. The state reply says "open", so there 1
    // opens it and 0 closes it.
    flag.closedFlag = 0;
    proxy.OnFeatureFlagReply(flag);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    net::Msg0973 state;
    state.openState = 1;
    proxy.OnFeatureStateReply(state);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    // Both replies so far have opened the feature, and neither may ask for a window.
    EXPECT_TRUE(recorder.entries.empty());
    state.openState = 0;
    proxy.OnFeatureStateReply(state);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    // Closing the feature also sends a request for its window with 2 as the third member, so a
    // window that is on screen is dealt with together with the switch.
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kModule24Kind6WindowName, 0, 2, {}}));
}

TEST_F(Module24Test, BodiesThatCannotBeReadSendNothing) {
    framework::AppFacade::Reset();
    Module25Proxy proxy;
    // The claim needs both entry and sub entry; here the second key is absent and the request is
    // refused.
    ui::KeyValueTable missing{{n::kModule24ClaimEntryKey, engine::Value(int32_t(3))}};
    EXPECT_FALSE(proxy.RequestClaim(missing));
    // Both keys are there, but the sub entry is text. It is refused although "4" would read as a
    // number, since the body takes integers only.
    ui::KeyValueTable wrongType{{n::kModule24ClaimEntryKey, engine::Value(int32_t(3))},
                                {n::kModule24ClaimSubEntryKey, engine::Value(std::string("4"))}};
    EXPECT_FALSE(proxy.RequestClaim(wrongType));
    framework::ItemData item;
    // Digits followed by a letter must not be cut down to 20, which would ask for a different
    // item.
    item.IdText = "20x";
    EXPECT_FALSE(proxy.RequestUseItem(item));
    // Neither 0 nor 6 has an entry in the kind table, so a caller must be ready for null.
    EXPECT_EQ(Module24KindWindows::Find(0), nullptr);
    EXPECT_EQ(Module24KindWindows::Find(6), nullptr);
}

namespace {

// A task owns its rewards, hence the unique pointer. The id has two readings in the tests below:
// an item for the requirement page and the number of a limit text for the limit columns.
std::unique_ptr<net::Msg1014> Reward(int32_t itemId) {
    auto r = std::make_unique<net::Msg1014>();
    r->itemId = itemId;
    return r;
}

// Cells are built by hand here, since SetData needs the button and labels that Build makes. Pages
// go through OnInit instead.
template <class T>
engine::Handle<T> Built(engine::GameObject* parent) {
    auto cell = ui::UIFactory::AddChildComponent<T>(parent, 0, 0, 0);
    cell->Build();
    return cell;
}

}  // namespace

TEST_F(Module24Test, ATaskButtonFollowsTheStateAndTheJumpTypes) {
    framework::TextTable::Load("110060=领取\n110061=未达成\n110062=已领取\n");
    // This replaces the fixture's table, so 1007 is no longer a jump type and 1050 is the only
    // one. 1027 has a caption without being listed.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable,
        framework::Json::Deserialize(R"({"jumptypes":[1050],"1050":{"caption":"前往"},"1027":{"caption":"去"}})"));
    Module24Config::ResetForTests();
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    struct Case {
        int32_t type, state;
        const char* caption;
        bool enabled, shown;
    };
    // For 1060 the state decides: 0 can be claimed, 1 is not reached and disabled. For 1050 the
    // configured caption wins in states 1 and 2 and the button stays enabled, because it leads
    // somewhere instead of claiming. 1027 in state 2 differs in one point, its button being
    // hidden.
    const Case cases[] = {
        {1060, 0, "领取", true, true}, {1060, 1, "未达成", false, true}, {1050, 1, "前往", true, true},
        {1050, 2, "前往", true, true}, {1027, 2, "去", true, false},
    };
    for (const Case& c : cases) {
        // The record comes before SetData, because the cell reads the type from it while drawing.
        // The same cell runs through all cases, so each redraw also has to undo what the one
        // before it set.
        Module24Detail::CurrentRecord = Record(c.type);
        auto task = std::make_shared<net::Msg1109>();
        task->state = c.state;
        cell->SetData(engine::Value(task));
        EXPECT_EQ(cell->actionButton->GetText(), c.caption) << c.type << "/" << c.state;
        EXPECT_EQ(cell->actionButton->isEnabled, c.enabled) << c.type << "/" << c.state;
        EXPECT_EQ(cell->actionButton->gameObject()->activeSelf(), c.shown) << c.type << "/" << c.state;
    }
    // State 1 of a type that is no jump type: the click does nothing.
    Module24Detail::CurrentRecord = Record(1060);
    auto task = std::make_shared<net::Msg1109>();
    task->state = 1;
    cell->SetData(engine::Value(task));
    support::NotificationRecorder recorder({Module25Note::Claim.Name(), framework::kWindowOpen.Name()});
    // The handler is called directly, which gets past the disabled button, so the handler itself
    // has to refuse the click. It does not need the sender.
    cell->OnAction(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(Module24Test, ATitleLinkIsTouchedWhereItsNameIsDrawn) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable, framework::Json::Deserialize(R"({"linkoffsets":{"巡山客":12}})"));
    Module24Config::ResetForTests();
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    // Type 6 with a second text: 10 x the name's offset + 450; without an
    // offset 450; any other type 400.
    const struct {
        int32_t type;
        const char *name, *second;
        // The first name has an offset of 12, giving 10 * 12 + 450 = 570. The second is not in the
        // table and counts as offset 0. The third repeats the first name under another type and
        // ignores the offset.
        float centre;
    } cases[] = {{6, "巡山客", "一区", 570}, {6, "路人", "一区", 450}, {1050, "巡山客", "一区", 400}};
    for (const auto& c : cases) {
        Module24Detail::CurrentRecord = Record(c.type);
        auto task = std::make_shared<net::Msg1109>();
        auto player = std::make_unique<net::Msg1125>();
        player->name = c.name;
        player->secondText = c.second;
        // The player is moved into the task, so its name and second text are set before this.
        task->players.push_back(std::move(player));
        cell->SetData(engine::Value(task));
        auto box = cell->titleLabel->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->center().x, c.centre) << c.type << " " << c.name;
    }
}

TEST_F(Module24Test, TheLimitColumnsTakeThreeRewardsLeftAndSkipTextsOutsideTheList) {
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(1028);
    auto task = std::make_shared<net::Msg1109>();
    // Five rewards fill three rows on the left and two on the right. Indexes start at 1, so 0 is
    // outside the list just as 9 is.
    for (int32_t text : {1, 2, 1, 9, 0}) task->rewards.push_back(Reward(text));  // 9 and 0: no such text
    cell->SetData(engine::Value(task));
    const std::string sep = n::kModule24PeriodSeparator;
    // Rows 4 and 5 have no text but keep their numbers, so the numbering still matches the
    // rewards. Row 3 ends with a separator because more rows follow in the other column; row 5 is
    // the last and has none.
    EXPECT_EQ(cell->limitLeft->GetText(), "1/甲" + sep + "2/乙" + sep + "3/甲" + sep);
    EXPECT_EQ(cell->limitRight->GetText(), "4/" + sep + "5/");
}

TEST_F(Module24Test, TheCooldownOfTheCarrierTypeShowsTheWholeSecondsLeft) {
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(10004);
    auto task = std::make_shared<net::Msg1109>();
    task->state = 0;
    cell->SetData(engine::Value(task));
    // The caption is kept before the cooldown starts, since the tick appends the seconds to it and
    // later has to bring it back unchanged.
    const std::string caption = cell->actionButton->GetText();
    Module24TaskCell::Cooldown = 0;
    // Refresh draws the button and the tick then adds the count, so 30 is the full wait at its
    // start; the button is disabled for as long as a count is shown.
    cell->Refresh();
    cell->CooldownTick();
    EXPECT_EQ(cell->actionButton->GetText(), caption + "(30)");
    EXPECT_FALSE(cell->actionButton->isEnabled);
    // The static cooldown is cleared again because the tick before this may have set it; remaining
    // belongs to this cell and is shortened to skip the wait.
    Module24TaskCell::Cooldown = 0;
    cell->remaining = 0.01f;
    cell->CooldownTick();
    EXPECT_EQ(cell->actionButton->GetText(), caption);
    EXPECT_TRUE(cell->actionButton->isEnabled);
    Module24TaskCell::Cooldown = 0;
}

TEST_F(Module24Test, TheRandomPickGoesByTheMillisecondsParity) {
    ui::GameGlobals::SetFeatureOpen(n::kModule24RandomFirst, true);
    ui::GameGlobals::SetFeatureOpen(n::kModule24RandomSecond, true);
    // The pick depends on the time passed in, in seconds: 2.002 is 2002 milliseconds and even,
    // 2.0031 is 2003 and odd. Passing the time makes the choice repeatable.
    EXPECT_EQ(Module24PickTarget(n::kModule24RandomPick, 2.002f), n::kModule24RandomFirst);
    EXPECT_EQ(Module24PickTarget(n::kModule24RandomPick, 2.0031f), n::kModule24RandomSecond);
    // A closed target is not picked: the time is the even one again, but the other target is
    // returned.
    ui::GameGlobals::SetFeatureOpen(n::kModule24RandomFirst, false);
    EXPECT_EQ(Module24PickTarget(n::kModule24RandomPick, 2.002f), n::kModule24RandomSecond);
    // An empty target is handed back as it is, without a lookup or a pick.
    EXPECT_EQ(Module24PickTarget("", 1), "");
    EXPECT_EQ(Module24PickTarget(n::kModule24TopUpWindow, 1), n::kModule24TopUpWindow);  // exempt from its switch
}

TEST_F(Module24Test, TheRequirementPageLaysItsRowsOutByTheirCounts) {
    framework::TextTable::Load("110060=领取\n");
    auto page = ui::UIFactory::AddChildComponent<Module24RequirementPage>(ui::UIRoots::UIRoot(), 0, 0, 0);
    page->OnInit();
    auto r = Record(1032);
    auto task = std::make_unique<net::Msg1109>();
    // Two groups of three values: 200001 with amount 3, and 200002 with amount 0. None is owned,
    // so 0 against 3 is short, while 0 against 0 is enough.
    task->values = {200001, 1, 3, 200002, 1, 0};
    for (int32_t id : {200001, 200002, 200003}) task->rewards.push_back(Reward(id));
    // The limit is set before the task is moved into the record; after the move the local pointer
    // is null.
    task->rewards[0]->limit = 5;
    r->tasks.push_back(std::move(task));
    page->SetData(engine::Value(r));
    std::vector<std::pair<float, float>> places;
    for (const auto& icon : page->icons)
        places.emplace_back(icon->transform()->localPosition().x, icon->transform()->localPosition().y);
    // Icons are kept with the requirements first, at y -244, and the rewards after them, at y
    // -384. Within a row they stand 100 apart, and the start depends on the count: 518 for two,
    // 476 for three.
    EXPECT_EQ(places,
              (std::vector<std::pair<float, float>>{{518, -244}, {618, -244}, {476, -384}, {576, -384}, {676, -384}}));
    EXPECT_EQ(page->backdrop->GetWidth(), 226);
    ASSERT_FALSE(page->labels.empty());
    EXPECT_EQ(page->labels.back()->GetText(), "5");
    // The limit belongs to the first reward, and its label is a child of the last icon, so it
    // moves with that icon.
    EXPECT_EQ(page->labels.back()->transform()->parent(), page->icons.back()->transform());
    // The required amounts 3 and 0 against none owned: short, then enough.
    EXPECT_NE(page->labels[0]->GetText().find(n::kModule24ShortColour), std::string::npos);
    EXPECT_NE(page->labels[1]->GetText().find(n::kModule24EnoughColour), std::string::npos);
}

TEST_F(Module24Test, APromptAsksOnlyForAPositiveFlag) {
    framework::AppFacade::Reset();
    Module24Proxy proxy;
    net::Msg0728 m;
    m.promptFlag = 0;
    // A flag of 0 is a valid reply that asks nothing, so no box may appear.
    proxy.OnPrompt(m);
    EXPECT_FALSE(ui::MessageBox::IsShowing());
    m.promptFlag = 1;
    proxy.OnPrompt(m);
    EXPECT_TRUE(ui::MessageBox::IsShowing());
    // Closing the box keeps it from still showing when the next test asks.
    ui::MessageBox::Close();
}

TEST_F(Module24Test, TheJumpListPositionComesFromTheServerAndIsChecked) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable, framework::Json::Deserialize(R"({"1050":{"action":"Module42Window"}})"));
    Module24Config::ResetForTests();
    ui::GameGlobals::SetFeatureOpen(n::kModule24Module42Window, true);
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(1050);
    // The cases build on each other: 2 makes a selection, 9 and 0 are out of range and must not
    // disturb it, and 5, the last valid position, changes it. In another order the expected ids
    // would differ.
    for (auto [value, expected] :
         {std::pair<int64_t, int32_t>{2, 100000034}, {9, 100000034}, {0, 100000034}, {5, 100000030}}) {
        auto task = std::make_shared<net::Msg1109>();
        task->state = 2;
        task->values = {value};
        cell->SetData(engine::Value(task));
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        cell->OnAction(nullptr);
        // The window's selection; outside 1-5: left as it was.
        EXPECT_EQ(Module42Window::SelectedId, expected) << value;
        // An invalid position spoils only the selection, not the jump: the window is requested in
        // all four cases.
        EXPECT_EQ(recorder.entries.size(), 1u) << value;
    }
    Module42Window::SelectedId = Module42Window::kNoSelection;
}

// Types 1022, 1023, 1029 and 1030 go to the paged window's page only when
// that page's own feature is open; type 1040 needs Module04's window and
// opens it on its fourth tab.
TEST_F(Module24Test, PagedAndTabTypesAreGatedByTheirOwnFeatures) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable,
        framework::Json::Deserialize(R"({"1022":{"action":"Module73Window"},"1030":{"action":"Module73Window"},)"
                                     R"("1040":{"action":"Module04Window"}})"));
    Module24Config::ResetForTests();
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    struct Case {
        int32_t type;
        std::vector<const char*> open;
        bool opens;
        int32_t page, tab;
    };
    // 1022 needs the feature of page 1 and 1030 that of page 5, each on top of the window's own.
    // The third case opens the wrong one and is refused. Its page is still expected to be 5,
    // because the page is noted before the gate decides.
    const Case cases[] = {
        {1022, {"Module73Window"}, false, 1, 0},
        {1022, {"Module73Window", n::kModule24PageFeature1}, true, 1, 0},
        {1030, {"Module73Window", n::kModule24PageFeature1}, false, 5, 0},
        {1030, {"Module73Window", n::kModule24PageFeature5}, true, 5, 0},
        {1040, {"Module04Window"}, true, 0, 3},
    };
    for (const Case& c : cases) {
        // Each case starts with all features closed and both statics at 0, so the outcome comes
        // from its own list alone.
        ui::GameGlobals::ResetOpenFeatures();
        for (const char* f : c.open) ui::GameGlobals::SetFeatureOpen(f, true);
        FeatureJumpDispatcher::pagedWindowPage = 0;
        Module04Start::InitialTabIndex = 0;
        Module24Detail::CurrentRecord = Record(c.type);
        auto task = std::make_shared<net::Msg1109>();
        task->state = 2;
        cell->SetData(engine::Value(task));
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        cell->OnAction(nullptr);
        // Before it opens, the guide closes what it holds open (more requests).
        const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        EXPECT_EQ(request != nullptr, c.opens) << c.type;
        // The name is compared only when a request exists, since the pointer is null in the
        // refused cases. It points into the recorder, which lives until the end of this round.
        if (request && c.opens) EXPECT_EQ(request->windowName, c.type == 1040 ? "Module04Window" : "Module73Window");
        EXPECT_EQ(FeatureJumpDispatcher::pagedWindowPage, c.page) << c.type;
        EXPECT_EQ(Module04Start::InitialTabIndex, c.tab) << c.type;
    }
    Module04Start::InitialTabIndex = 0;
    FeatureJumpDispatcher::pagedWindowRequested = false;
}

// A claim runs the cell's own redraw a tenth of a second later by name.
TEST_F(Module24Test, AClaimRedrawsTheButtonByNameAfterATenthOfASecond) {
    RegisterModule24Windows();
    framework::TextTable::Load("110060=领取\n110061=未达成\n");
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(1060);
    auto task = std::make_shared<net::Msg1109>();
    task->state = 0;
    cell->SetData(engine::Value(task));
    support::NotificationRecorder recorder({Module25Note::Claim.Name()});
    cell->OnAction(nullptr);
    // One claim is sent at the click, before the redraw has run.
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_TRUE(cell->IsInvoking(Module24TaskCell::kAfterClaimMethod));
    // The test and the cell hold the same task, so this stands in for a reply that arrives during
    // the delay. A redraw from a stored copy of the state would still show the claim text.
    task->state = 1;  // the step has changed meanwhile
    // The steps carry the engine past the delay; the pending call has then run and is gone, and
    // the button shows state 1, disabled.
    engine::test::Step(6);
    EXPECT_FALSE(cell->IsInvoking(Module24TaskCell::kAfterClaimMethod));
    EXPECT_EQ(cell->actionButton->GetText(), "未达成");
    EXPECT_FALSE(cell->actionButton->isEnabled);
}

// The list page shows a record's steps; anything else empties it.
TEST_F(Module24Test, TheListPageEmptiesForAnObjectThatIsNoDetail) {
    auto page = ui::UIFactory::AddChildComponent<Module24ListPage>(ui::UIRoots::UIRoot(), 0, 0, 0);
    page->OnInit();
    auto r = Record(1020);
    // The tasks are left at their defaults, as only their number matters here: two tasks give two
    // shown steps.
    for (int i = 0; i < 2; ++i) r->tasks.push_back(std::make_unique<net::Msg1109>());
    page->SetData(engine::Value(r));
    EXPECT_EQ(page->shown, 2u);
    // A number is no record. The page must drop the old one as well as its rows, or it would go on
    // showing steps of a record it was no longer given.
    page->SetData(engine::Value(int32_t(3)));
    EXPECT_EQ(page->shown, 0u);
    EXPECT_EQ(page->record, nullptr);
}

// The entity the periodic action service works on is nobody's opponent
// while the service has it; a stop, acknowledged or forced, gives it back.
TEST_F(Module24Test, TheServicesTargetIsNoOpponentUntilTheServiceStops) {
    framework::AppFacade::Reset();
    Module24Proxy proxy;
    framework::LocalPlayerData own;
    own.MapId = 40002;  // a map where every other entity is an opponent
    // Only id and kind are filled in, the two values the exemption depends on.
    auto entity = [](int64_t id, int32_t kind) {
        framework::EntityData e;
        e.EntityId = id;
        e.Kind = kind;
        return e;
    };
    const int32_t guardedKind = ui::GameGlobals::kProtectedKind;
    net::Msg0643 target;
    target.targetEntityId = 77;
    // This stores 77 as the target, which is what the hostility test looks at from here on.
    proxy.OnTarget(target);
    struct Case {
        int64_t id;
        int32_t kind;
        bool hostile;
    };
    // The exemption needs both: the same kind with another id, 78, and the same id with kind 1 are
    // still hostile on this map.
    for (const Case& c : {Case{77, guardedKind, false}, Case{78, guardedKind, true}, Case{77, 1, true}})
        EXPECT_EQ(ui::GameGlobals::IsHostile(entity(c.id, c.kind), own), c.hostile) << c.id << "/" << c.kind;
    // The first round ends by a forced stop, the second by an acknowledgement with an empty
    // packet. Each round sets the target again and asserts that it is spared, so the later check
    // cannot pass on a target cleared by the round before.
    for (int stop = 0; stop < 2; ++stop) {
        proxy.OnTarget(target);
        ASSERT_FALSE(ui::GameGlobals::IsHostile(entity(77, guardedKind), own));
        if (stop == 0)
            proxy.OnForcedStop({});
        else
            proxy.OnStopAck(engine::Value(framework::SharePacket(framework::NetPacket())));
        EXPECT_TRUE(ui::GameGlobals::IsHostile(entity(77, guardedKind), own)) << "after stop " << stop;
    }
    // The service, the scene's running flag and the target id outlive the test, and the fixture
    // does not clear them, so they are put back here.
    ui::PeriodicActionService::ResetForTests();
    framework::SceneContext::PeriodicActionRunning = false;
    Module24State::TargetEntityId = 0;
}
