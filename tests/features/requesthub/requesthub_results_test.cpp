// The hub's spot timer, stats panel and info view: the spot panel's
// countdown text, its rows taking at most four spots, a later message
// leaving the countdown alone and a spot's time running down to the zero
// text; the reply handler feeding a live panel at once and a later one 30
// ticks after; the stats panel's lines, a first message kept until the
// lines are built, and its timer line; the info view's texts; the paged
// list's snapping, indicator row and early entries.
#include <gtest/gtest.h>

#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/RegisterTypes.h"
#include "features/requesthub/HubInfoView.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubSpotTimerPanel.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/PagedListView.h"
#include "features/requesthub/RequestHub.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0773.h"
#include "net/messages/Msg0958.h"
#include "net/messages/Msg1029.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// The spot captions are prefixes that a value is added to, so their trailing blank or colon
// matters. The stats captions take their values at {0} and {1}, and the numbered keys are those
// the info view reads.
constexpr const char* kTexts =
    "hub.spot.countdown=剩余 \nhub.spot.time=刷新 \nhub.spot.zero=已刷新\nhub.spot.negative=未开放\n"
    "hub.spot.value=等级：\nhub.stats.caption1=统计\nhub.stats.caption2=时长{0}\nhub.stats.caption3=击败{0}\n"
    "hub.stats.caption4=进度{0}/{1}\nhub.stats.caption5=积分{0}\nhub.stats.caption6=排名{0}\n"
    "hub.stats.timer=剩余{0}秒\n107504=被动\n107505=层数\n102325=第二\n107506=效果\n";

// Each pair is a spot's id and its remaining time, stored as first and second; seconds is the
// countdown of the whole panel. The message owns its entries.
std::shared_ptr<net::Msg0958> Spots(int32_t seconds, std::vector<std::pair<int32_t, int32_t>> spots) {
    auto m = std::make_shared<net::Msg0958>();
    m->seconds = seconds;
    for (const auto& [id, left] : spots) {
        auto s = std::make_unique<net::Msg1029>();
        s->first = id;
        s->second = left;
        m->spots.push_back(std::move(s));
    }
    return m;
}

// Resets the static state around each test, as the views keep an Instance and the channels keep
// their timers between calls. Level 42 is there to be found again in the spot panel's value line.
class HubResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        features::test::ResetHubViews();
        framework::TextTable::Load(kTexts);
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 42;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The step gives the panel a frame to build its labels and rows; before that there is nothing
    // for Row to find.
    HubSpotTimerPanel* SpotPanel() {
        auto panel = ui::UIFactory::AddChildComponent<HubSpotTimerPanel>(root_->gameObject(), 0, 0, 0);
        engine::test::Step(1);
        return panel.get();
    }
    // Rows are found by child name, counted from 0. A missing child gives null, which is how the
    // test shows that there is no fifth row.
    static HubSpotTimerRow* Row(HubSpotTimerPanel* panel, int32_t i) {
        engine::Transform* t = panel->transform()->Find("HubSpotRow" + std::to_string(i));
        return t ? t->gameObject()->GetComponent<HubSpotTimerRow>().get() : nullptr;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

// This suite name is also used by the window's rule tests. gtest accepts that because both use
// plain TEST; a TEST_F under the same name would fail, and the test names must differ.
TEST(HubResultRules, CountStepsTextsAndPlaces) {
    const struct {
        int32_t total;
        // Integer division cuts toward zero: 59 / 60 is 0, 125 / 60 is 2 and -125 / 60 is -2, not
        // -3.
        float step;
    } steps[] = {{0, 0}, {59, 0}, {60, 1}, {125, 2}, {-125, -2}};
    for (const auto& c : steps) EXPECT_EQ(float(c.total / MapResultWindow::kCountTicks), c.step) << c.total;
    EXPECT_EQ(MapResultWindow::RunningText(120), "120");
    EXPECT_EQ(MapResultWindow::RunningText(0), "0");
    // Five items to a row, 90 apart, with rows 82 apart: index 9 is row 1, column 4, so x is 360
    // and y is -82.
    EXPECT_EQ(MapResultWindow::ItemPosition(4), engine::Vector3(360, 0, 0));
    EXPECT_EQ(MapResultWindow::ItemPosition(5), engine::Vector3(0, -82, 0));
    EXPECT_EQ(MapResultWindow::ItemPosition(9), engine::Vector3(360, -82, 0));
}

TEST_F(HubResultsTest, SpotPanelCountsDownAndFillsAtMostFourRows) {
    // 604 seconds is 10 minutes and 4 seconds. The seconds are padded to two digits and the
    // minutes are not.
    EXPECT_EQ(HubSpotTimerPanel::CountdownText(604), "剩余 10:04");
    EXPECT_EQ(HubSpotTimerPanel::CountdownText(0), "剩余 0:00");
    HubSpotTimerPanel* panel = SpotPanel();
    EXPECT_EQ(HubSpotTimerPanel::Instance.get(), panel);
    panel->SetData(Spots(605, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}}));
    for (int32_t i = 0; i < 4; ++i) {
        HubSpotTimerRow* row = Row(panel, i);
        ASSERT_TRUE(row && row->record) << i;
        EXPECT_EQ(row->record->first, i + 1);
    }
    EXPECT_EQ(Row(panel, 4), nullptr);
    // The tick lowers the countdown first and then writes it, so 605 appears as 10:04.
    panel->Tick();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余 10:04");
    EXPECT_EQ(panel->valueLabel->GetText(), "等级：42");

    // A later message gives the rows their spots; the countdown goes on.
    panel->SetData(Spots(900, {{7, 70}}));
    EXPECT_EQ(panel->seconds, 604);
    EXPECT_EQ(Row(panel, 0)->record->first, 7);
    EXPECT_EQ(Row(panel, 1)->record->first, 2) << "a row without an entry keeps its spot";
    panel->SetData(nullptr);
    EXPECT_EQ(Row(panel, 0)->record->first, 7);

    engine::Object::Destroy(panel->gameObject());
    engine::test::Step(1);
    EXPECT_FALSE(HubSpotTimerPanel::Instance);
}

TEST_F(HubResultsTest, SpotRowRunsDownToTheZeroText) {
    HubSpotTimerPanel* panel = SpotPanel();
    // The first spot has one second left and the second starts negative, which is a state of its
    // own and not a time that has run out.
    panel->SetData(Spots(60, {{1, 1}, {2, -3}}));
    HubSpotTimerRow* row = Row(panel, 0);
    ASSERT_TRUE(row && row->timeLabel);
    // A row writes the time it has and then lowers it, the reverse of the panel's own tick: it
    // shows 1 and is left with 0.
    row->Refresh();
    EXPECT_EQ(row->timeLabel->GetText(), HubSpotTimerRow::TimeText(1));
    EXPECT_EQ(row->timeLabel->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(row->record->second, 0);
    // At 0 the text and colour change and the time stays where it is. Counting on to -1 would turn
    // a finished spot into one with the negative text.
    row->Refresh();
    EXPECT_EQ(row->timeLabel->GetText(), "已刷新");
    EXPECT_EQ(row->timeLabel->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(row->record->second, 0);
    HubSpotTimerRow* negative = Row(panel, 1);
    negative->Refresh();
    EXPECT_EQ(negative->timeLabel->GetText(), "未开放");
    EXPECT_EQ(negative->record->second, -3);
}

TEST_F(HubResultsTest, TheReplyHandlerFeedsTheSpotPanelNowOrThirtyTicksLater) {
    InstallRequestHubServices();
    auto proxy = std::make_shared<RequestHubProxy>();
    // Builds a packet as it comes from the connection, so that the handler decodes it too. The
    // first four header bytes hold the message id, lowest byte first; the rest stay zero.
    auto packet = [](net::Msg0958& m) {
        framework::NetPacket p;
        framework::NetPacket::HeaderBytes header{};
        for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(net::Msg0958::kMessageId) >> (8 * i));
        p.SetHeader(header);
        p.SetPayload(framework::MessageEncoder::Serialize(m));
        return p;
    };
    // No panel yet: kept for 30 ticks, then given to the panel made meanwhile.
    proxy->HandleMsg0958(packet(*Spots(300, {{3, 9}})));
    HubSpotTimerPanel* panel = SpotPanel();
    // -1 means that no countdown has been taken yet, so the panel made after the message does not
    // have it at once.
    EXPECT_EQ(panel->seconds, -1);
    // One tick more than the thirty of the delay is allowed, so the test does not depend on which
    // tick the wait starts from.
    for (int i = 0; i < 31 && panel->seconds == -1; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(panel->seconds, 300);
    // A live panel takes the message at once.
    proxy->HandleMsg0958(packet(*Spots(10, {{8, 1}})));
    // The row is checked and not the countdown, because a panel that already has one keeps it:
    // seconds would still be 300 here.
    EXPECT_EQ(Row(panel, 0)->record->first, 8);
}

TEST_F(HubResultsTest, StatsPanelKeepsAnEarlyMessageAndShowsItsLines) {
    net::Msg0773 m;
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, which gives each part of the time text a
    // different value.
    m.seconds = 3725;
    m.valueA = 12;
    m.valueB = 3;
    m.valueC = 8;
    m.valueD = 450;
    m.valueE = 2;
    const auto texts = HubStatsPanel::LineTexts(m);
    EXPECT_EQ(texts[0], "统计");
    EXPECT_EQ(texts[1], "时长01:02:05");
    EXPECT_EQ(texts[3], "进度3/8");
    EXPECT_EQ(texts[5], "排名2");

    // Made and fed in one frame: nothing built yet, the message waits.
    SetHubStatsPanelShown(true);
    HubStatsPanel* panel = HubStatsPanel::Instance.get();
    ASSERT_NE(panel, nullptr);
    // Instance is set as soon as the panel is made, but its lines come with a later frame. The
    // message is held in pending until then, and pending must be empty once the lines are filled.
    panel->SetData(m);
    EXPECT_EQ(panel->transform()->parent(), ui::UIRoots::UIRoot()->transform());
    engine::test::Step(3);
    ASSERT_TRUE(panel->lines[0]);
    EXPECT_EQ(panel->lines[2]->GetText(), "击败12");
    EXPECT_EQ(panel->lines[1]->GetText(), "时长01:02:05");
    EXPECT_FALSE(panel->pending);

    // The timer's first firing writes 0 into the second line and stops.
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    // The timer shares the second line with the duration and overwrites it. After two firings
    // remaining is 0 and not -1.
    EXPECT_EQ(panel->lines[1]->GetText(), "剩余0秒");
    EXPECT_EQ(panel->remaining, 0);

    SetHubStatsPanelShown(false);
    engine::test::Step(1);
    EXPECT_FALSE(HubStatsPanel::Instance);
}

TEST_F(HubResultsTest, InfoViewTextsAndButtonsThatDoNothing) {
    auto view = ui::UIFactory::AddChildComponent<HubInfoView>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    ASSERT_TRUE(view->textLabel && view->firstButton && view->secondButton);
    EXPECT_EQ(view->textLabel->GetText(), "被动");
    EXPECT_EQ(view->GetTitle(), "效果");
    // The handlers are called with null, so they must not use the sender.
    view->OnFirstButton(nullptr);
    view->OnSecondButton(nullptr);
    EXPECT_EQ(view->textLabel->GetText(), "被动");
}

TEST(PagedListRules, DragsSnapToAWholePage) {
    // 600 / 280 is a little over 2, so a drag to the left goes on to page 3 and one to the right
    // falls back to 2. The page is then held to the indicators: three of them make 2 the last, and
    // none gives 0, as does a negative position.
    const struct {
        float x;
        int32_t width;
        bool left;
        int32_t indicators;
        int32_t page;
    } cases[] = {{0, 280, true, 5, 0},   {-50, 280, true, 5, 0}, {600, 280, false, 5, 2},
                 {600, 280, true, 5, 3}, {600, 280, true, 3, 2}, {600, 280, true, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PagedListView::SnapPage(c.x, c.width, c.left, c.indicators), c.page) << c.x << " " << c.indicators;
    // The row is centred by moving it left 15 for each indicator: 4 give -60 and 5 give -75.
    EXPECT_EQ(PagedListView::IndicatorX(4), -60);
    EXPECT_EQ(PagedListView::IndicatorX(5), -75);
}

TEST_F(HubResultsTest, PagedListShowsEarlyEntriesAndChangesPageOnce) {
    auto view = ui::UIFactory::AddChildComponent<PagedListView>(root_->gameObject(), 0, 0, 0);
    view->SetPageSize(280, 200);
    int32_t changes = 0;
    view->pageChanged = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++changes; });
    // The entries arrive before the view is built and must be kept for it. Three pages of 280 make
    // the drag area 840 wide, and three indicators put their row at -45.
    view->SetEntries({engine::Value(int32_t(10)), engine::Value(int32_t(11)), engine::Value(int32_t(12))});
    engine::test::Step(1);
    ASSERT_TRUE(view->list && view->dragCollider);
    EXPECT_EQ(view->dragCollider->size(), engine::Vector3(840, 200, 1)) << "full page height from the build";
    EXPECT_EQ(view->indicatorRow->transform()->localPosition(), engine::Vector3(-45, 80, 0));
    // The view is already on page 0, so setting it again must not report a change.
    view->SetPage(0);
    EXPECT_EQ(changes, 0);
    view->SetPage(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(*view->GetCurrentEntry().TryAs<int32_t>(), 12);
    // The page is not pulled back to the last entry, which would give 12 again; callers have to be
    // ready for a null entry.
    view->SetPage(7);
    EXPECT_TRUE(view->GetCurrentEntry().IsNull()) << "a page past the entries has none";
}
