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
#include "features/common/FeatureNames.h"
#include "features/common/IndexedFormat.h"
#include "features/common/Module24Data.h"
#include "features/module24/Module24Windows.h"
#include "features/module25/Module25.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0973.h"
#include "net/messages/Msg0976.h"
#include "net/messages/Msg1108.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

constexpr const char* kTable = R"({"listed":[200003,"200004"],"jumptypes":[1007],"limittexts":["甲","乙"],)"
                               R"("keys":{"a":1}})";

class Module24Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110365=天\n110366=时\n110367=分\n110368=秒\n104702=时间\n");
        framework::ConfigTables::Instance().SetTableForTests(n::kModule24ConfigTable,
                                                             framework::Json::Deserialize(kTable));
        Module24Config::ResetForTests();
        Module24Detail::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
    }
    void TearDown() override {
        Module24Detail::ResetForTests();
        Module24Config::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    static std::shared_ptr<net::Msg1108> Record(int32_t type, int32_t sub = 0) {
        auto r = std::make_shared<net::Msg1108>();
        r->typeCode = type;
        r->subTypeCode = sub;
        return r;
    }
    static std::shared_ptr<framework::EventChannel> Main() {
        return framework::EventChannels::Get(n::kDefaultChannelName);
    }
};

}  // namespace

TEST(Module24Format, ServerFormatTextsNeverThrowNorReadPastTheirArguments) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* out;
    };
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
    EXPECT_EQ(Module24Detail::GetTypeId(), 2001);
    EXPECT_TRUE(Module24Detail::IsJumpType());  // the raw code 1007 is tested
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

TEST_F(Module24Test, TheRemainingTimeShowsOnlyPartsAboveTheirUnit) {
    EXPECT_EQ(Module24Detail::RemainingText(3601), "1时0分1秒");
    EXPECT_EQ(Module24Detail::RemainingText(59), "59秒");
    EXPECT_EQ(Module24Detail::RemainingText(86400), "0时0分0秒");
    EXPECT_EQ(Module24Detail::RemainingText(86401), "1天0时0分1秒");
}

TEST_F(Module24Test, APeriodAtItsEndShowsTheEndedTextAndTheTail) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    r->endTime = 1000;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_EQ(label->GetText(), std::string("完") + n::kModule24PeriodSeparator + "尾");
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST_F(Module24Test, APeriodTextCountsDownAndStopsOnceItsLabelIsGone) {
    auto label = ui::UIFactory::CreateLabel(ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    auto r = Record(1050);
    r->endTime = 1062;
    r->serverTime = 1000;
    Module24Detail::ShowPeriod(label.get(), "剩", *r, "尾", "完");
    EXPECT_NE(label->GetText().find("剩1分2秒"), std::string::npos) << label->GetText();
    EXPECT_TRUE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
    Module24Detail::TickPeriod();
    EXPECT_NE(label->GetText().find("剩1分1秒"), std::string::npos) << label->GetText();
    engine::Object::DestroyImmediate(label->gameObject());
    Module24Detail::TickPeriod();  // the window has closed: nothing is written, the text stops
    EXPECT_FALSE(Main()->HasListener(framework::ChannelListener(&Module24Detail::TickPeriod)));
}

TEST(Module24Pages, TheTypeCodeChoosesThePageAndTheBarCountsSteps) {
    const std::pair<int32_t, int32_t> pages[] = {{1043, 0}, {1017, 0}, {1014, 1}, {1015, 1},
                                                 {1032, 2}, {1041, 3}, {0, 3}};
    for (auto [code, page] : pages) EXPECT_EQ(Module24EntryWindow::PageOf(code), page) << code;
    EXPECT_EQ(Module24DetailPage::BarValue(100, 10, 3, 350), 750);
    EXPECT_EQ(Module24DetailPage::BarValue(0, 10, 3, 350), 350);  // no step: the progress itself
    EXPECT_EQ(Module24DetailPage::BarValue(100, 10, 3, -150), 650);
}

TEST_F(Module24Test, TheOverlayBuildsTwoButtonsOnceAndGoesWithEither) {
    Module24Overlay* overlay = Module24Overlay::Instance();
    overlay->Build();
    auto first = overlay->FirstButton;
    overlay->Build();
    EXPECT_EQ(overlay->FirstButton.get(), first.get());
    EXPECT_EQ(overlay->gameObject()->GetComponentsInChildren<ui::SpriteButton>().size(), 2u);
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    overlay->OnSecondButton(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kGuideWindowName, 2, 0, {}}));
    EXPECT_FALSE(Module24Overlay::Current);
    Module24Overlay* next = Module24Overlay::Instance();
    EXPECT_FALSE(next->FirstButton);
}

TEST(Module24Category, EntriesUpToTheOwnLevelInTableOrder) {
    auto table = framework::Json::Deserialize(
        R"({"3":{"entries":[{"name":"乙","target":"B","stars":2,"level":30},{"name":"甲","target":"A","stars":5,)"
        R"("level":31},{"name":"丙","target":"C","stars":1,"level":1},"bad"]},"4":{"entries":{}}})");
    std::vector<std::string> names;
    for (const auto& e : Module24CategoryWindow::EntriesOf(&table, 3, 30)) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"乙", "丙"}));
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(&table, 4, 99).empty());
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(&table, 1, 99).empty());
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(nullptr, 1, 99).empty());
}

TEST_F(Module24Test, TheKindSixFeatureSwitchesHaveOppositeSenses) {
    framework::AppFacade::Reset();
    Module25Proxy proxy;
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    net::Msg0976 flag;
    flag.closedFlag = 0;
    proxy.OnFeatureFlagReply(flag);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    net::Msg0973 state;
    state.openState = 1;
    proxy.OnFeatureStateReply(state);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule24Kind6WindowName, false));
    EXPECT_TRUE(recorder.entries.empty());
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
    ui::KeyValueTable wrongType{{n::kModule24ClaimEntryKey, engine::Value(int32_t(3))},
                                {n::kModule24ClaimSubEntryKey, engine::Value(std::string("4"))}};
    EXPECT_FALSE(proxy.RequestClaim(wrongType));
    framework::ItemData item;
    item.IdText = "20x";
    EXPECT_FALSE(proxy.RequestUseItem(item));
    EXPECT_EQ(Module24KindWindows::Find(0), nullptr);
    EXPECT_EQ(Module24KindWindows::Find(6), nullptr);
}
