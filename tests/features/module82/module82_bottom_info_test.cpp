// The main screen's own status row.
#include "Module82HudFixture.h"
#include "features/module82/Module82BottomInfo.h"

// Drives the main screen's status row through the own-status notification and checks the cells,
// countdown labels and descriptions that result. Each notification carries the whole list: a cell
// is kept under its status id and reused, and its position in the list sets its x, 45 units apart.
// Statuses whose table row asks for a countdown lose a second per TickCountdowns call, so the
// tests set the table, map id and server time before they notify.
TEST_F(Module82Hud, TheStatusRowReusesItsCellsAndCountsDownOnTheCountdownMap) {
    framework::ConfigTables::Instance().SetTableForTests(
        Module82BottomInfo::kStatusTable,
        framework::Json::Deserialize(R"({"9": {"countdown": "1", "text": "+{0}/{{0}}"}, "5011": {"text": "x"}})"));
    Module82BottomInfo* row = hud_->bottomInfo.get();
    ASSERT_NE(row, nullptr);
    Notify(hudnote::kOwnStatusChanged, engine::Value(std::vector<OwnStatus>{{1, {}, -1}, {2, {}, -1}, {3, {}, -1}}));
    ASSERT_EQ(row->cells.size(), 3u);
    EXPECT_EQ(row->cells[3]->transform()->localPosition().x, 90);
    Notify(hudnote::kOwnStatusChanged, engine::Value(std::vector<OwnStatus>{{2, {}, -1}}));
    EXPECT_EQ(row->cells[2]->transform()->localPosition().x, 0);
    EXPECT_FALSE(row->cells[1]->gameObject()->activeSelf());
    EXPECT_TRUE(row->HasStatus(2));
    EXPECT_FALSE(row->HasStatus(1));

    // Status 9 ends at 1075 with the server time at 1000, so 75 seconds remain and the first tick
    // shows 74 as "01:14".
    framework::DataManager::Instance().LocalPlayer->MapId = 40007;
    framework::SceneContext::ServerTime = 1000;
    Notify(hudnote::kOwnStatusChanged, engine::Value(std::vector<OwnStatus>{{9, {5, 6}, 1075}, {5011, {}, 2000}}));
    EXPECT_TRUE(row->ticking);
    row->TickCountdowns();
    EXPECT_EQ(row->countdownLabels[9]->GetText(), "01:14");
    // With the tick above this makes 75, which brings the label to zero while the row still ticks;
    // only the next call finds nothing left. Status 5011 ends at 2000 but has no countdown in its
    // table row, so it does not keep the row ticking.
    for (int i = 0; i < 74; ++i) row->TickCountdowns();
    EXPECT_EQ(row->countdownLabels[9]->GetText(), "00:00");
    EXPECT_TRUE(row->ticking);
    row->TickCountdowns();
    EXPECT_FALSE(row->ticking) << "stops once every countdown has ended";
    EXPECT_EQ(row->Description(*row->FindStatus(9)), "+5/6" + framework::TextTable::GetTextById(100754));
    EXPECT_EQ(row->Description(*row->FindStatus(5011)), "x" + framework::TextTable::GetTextById(110965));
}

// A list that names an id again shows that id once, at its last place, with
// its own icon, and each of its entries counts down from its own end.
TEST_F(Module82Hud, TheStatusRowShowsARepeatedIdOnceAtItsLastPlace) {
    framework::ConfigTables::Instance().SetTableForTests(
        Module82BottomInfo::kStatusTable,
        framework::Json::Deserialize(R"({"9": {"countdown": "1", "icon": "nine"}, "4": {"icon": "four"}})"));
    Module82BottomInfo* row = hud_->bottomInfo.get();
    ASSERT_NE(row, nullptr);
    framework::DataManager::Instance().LocalPlayer->MapId = 40007;
    framework::SceneContext::ServerTime = 1000;
    Notify(hudnote::kOwnStatusChanged,
           engine::Value(std::vector<OwnStatus>{{9, {}, 1010}, {4, {}, -1}, {9, {}, 1075}, {4, {}, -1}}));
    // Positions 0 and 1 stay empty: the last 9 is at index 2 (2 * 45 = 90), the last 4 at index 3
    // (135).
    ASSERT_EQ(row->cells.size(), 2u);
    EXPECT_EQ(row->cells[9]->transform()->localPosition().x, 90);
    EXPECT_EQ(row->cells[4]->transform()->localPosition().x, 135);
    EXPECT_NE(row->cells[9]->GetName().find("icon/status/nine_face"), std::string::npos) << row->cells[9]->GetName();
    EXPECT_NE(row->cells[4]->GetName().find("icon/status/four_face"), std::string::npos) << row->cells[4]->GetName();
    ASSERT_EQ(row->statuses.size(), 4u);
    EXPECT_TRUE(row->statuses[0].counting);
    EXPECT_EQ(row->statuses[0].remainingSeconds, 10);
    EXPECT_EQ(row->statuses[2].remainingSeconds, 75);
    EXPECT_FALSE(row->statuses[1].counting);
    EXPECT_FALSE(row->statuses[3].counting);
}
