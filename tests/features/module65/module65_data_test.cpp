// Module65's shared store: the own state's id tests, the configured whole
// numbers, the outside request and the window it opens, the toggle's three
// requests, and the ranking list that goes to the list view or out as a
// notification by the own state's flag.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

using namespace features;
namespace n = features::names;

namespace {

// Stands in for the popup list. The result of ShowRankList tells DeliverRankList whether the page
// was taken; on false the page goes out as a notification instead.
struct Views : IModule65Views {
    int shown = 0;
    bool there = true;  // a popup list is there to take the page
    bool ShowRankList(const engine::Value&) override {
        // Adds 1 only when the page is taken, so a refused page leaves the count as it was.
        shown += there;
        return there;
    }
};

// Every window opens (and the opener's command is satisfied).
struct Views2 : framework::IViewRegistry, framework::IRegisteredView {
    // Nothing here sets this, not even Open, so each window reads as closed. Get returns the same
    // object for every name, so a test that sets it would open all windows at once.
    bool open = false;
    framework::IRegisteredView* Get(const std::string&, bool) override { return this; }
    bool IsOpen() const override { return open; }
    engine::Vector3 OpenPosition() const override { return {}; }
    void SetOpenPosition(float, float, float) override {}
    void SetObjectName(const std::string&) override {}
    void Open(int32_t) override {}
    void Close() override {}
};

class Module65DataTest : public ::testing::Test {
protected:
    // Module65Data keeps its state between tests, so it is reset here before the player is
    // installed and again in TearDown.
    void SetUp() override {
        Module65Data::ResetForTests();
        for (const char* w : {n::kModule65WindowName, n::kModule65EntryWindowName, n::kModule65TextInputWindowName})
            framework::WindowNames::Provide(w, "Module65");
        // The fixture and the DataManager share one object: what a test writes through own_ or
        // Own() is what Module65Data reads.
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module65Data::ResetForTests();
    }
    Module65State& Own() { return Module65StateOf(*own_); }
    std::shared_ptr<framework::LocalPlayerData> own_;
    Views2 views_;
    // Declared after views_, so it is destroyed first and the registry slot is released while
    // views_ still exists.
    engine::ScopedService<framework::IViewRegistry> viewSlot_{&views_};
};

// Renders each open request as name/openArgument/mode in recorded order. Entries with another body
// type are skipped, so a recorder may listen for other notifications too.
std::vector<std::string> Windows(const test::NotificationRecorder& r) {
    std::vector<std::string> out;
    for (const auto& e : r.entries)
        if (const auto* w = e.body.TryAs<framework::WindowOpenRequest>())
            out.push_back(w->windowName + "/" + std::to_string(w->openArgument) + "/" + std::to_string(w->mode));
    return out;
}

}  // namespace

TEST_F(Module65DataTest, TheOwnStateIdIsTestedAgainstBothIds) {
    // The first row must name std::tuple: the list's element type is deduced from it, which lets
    // the other rows be bare braces.
    for (auto [id, a, b] : {std::tuple{40, true, false}, {30, false, true}, {0, false, false}}) {
        Own().StateId = id;
        EXPECT_EQ(Module65Data::MatchesStateId(), a) << id;
        EXPECT_EQ(Module65Data::MatchesSecondStateId(), b) << id;
        EXPECT_EQ(Module65Data::MatchesEitherStateId(), a || b) << id;
    }
    // Only the DataManager's pointer becomes null; own_ still holds the player.
    framework::DataManager::Instance().LocalPlayer.reset();
    EXPECT_FALSE(Module65Data::MatchesEitherStateId()) << "no own character";
}

TEST_F(Module65DataTest, ConfiguredNumbersAreReadAtTheirIndexAndAMissingTableIsAskedAgain) {
    // Asked before the table is set, on purpose: the 10 read below from the same index shows that
    // the miss was not remembered.
    EXPECT_EQ(Module65Data::GetConfigInt(1), 0);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65WindowName,
                                                         framework::Json::Deserialize(R"({"levels": [10, 20, 30]})"));
    // Indexes count from one: 1 gives 10 and 3 gives 30, while 0 and 4 fall outside the three
    // levels and give 0.
    EXPECT_EQ(Module65Data::GetConfigInt(1), 10);
    EXPECT_EQ(Module65Data::GetConfigInt(3), 30);
    EXPECT_EQ(Module65Data::GetConfigInt(4), 0) << "past the list";
    EXPECT_EQ(Module65Data::GetConfigInt(0), 0);
}

TEST_F(Module65DataTest, TheOutsideRequestOpensTheWindowThatTheFlagChooses) {
    test::NotificationRecorder recorder({Module65Notes::QueryState, framework::kWindowOpen.Name()});
    // On this map the request is dropped whole: no notification and no pending mark.
    own_->MapId = n::kModule65NoRequestMapId;
    Module65Data::RequestOutsideMap();
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_FALSE(Module65Data::OpenPending);
    own_->MapId = 20010;
    Module65Data::RequestOutsideMap();
    EXPECT_TRUE(Module65Data::OpenPending);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module65Notes::QueryState}));
    // The flag is read when the window opens, not when the request is made: clear it gives the
    // entry window, set it gives the main one.
    Module65Data::OpenPendingWindow();
    Own().SetFlag(true);
    Module65Data::OpenPendingWindow();
    EXPECT_FALSE(Module65Data::OpenPending);
    EXPECT_EQ(Windows(recorder), (std::vector<std::string>{std::string(n::kModule65EntryWindowName) + "/0/1",
                                                           std::string(n::kModule65WindowName) + "/0/1"}));
}

TEST_F(Module65DataTest, TheToggleClosesTheOtherWindowsFirst) {
    test::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    Module65Data::ToggleWindow();
    // The comparison covers order as well: the two other windows get mode 2 before the main
    // window's request with mode 0.
    EXPECT_EQ(Windows(recorder), (std::vector<std::string>{std::string(n::kModule65TextInputWindowName) + "/-1/2",
                                                           std::string(n::kModule65EntryWindowName) + "/0/2",
                                                           std::string(n::kModule65WindowName) + "/0/0"}));
}

TEST_F(Module65DataTest, ARankListGoesToTheListViewWhileTheFlagIsSet) {
    Views views;
    engine::ScopedService<IModule65Views> slot(&views);
    test::NotificationRecorder recorder({Module65Notes::RankListArrived});
    // The flag is still clear, so neither delivery reaches the view. The empty value is dropped,
    // which leaves one notification from two calls.
    Module65Data::DeliverRankList(engine::Value());
    Module65Data::DeliverRankList(engine::Value(int32_t{1}));
    EXPECT_EQ(recorder.entries.size(), 1u);
    Own().SetFlag(true);
    Module65Data::DeliverRankList(engine::Value(int32_t{1}));
    EXPECT_EQ(views.shown, 1);
    EXPECT_EQ(recorder.entries.size(), 1u);
    // With no popup list there the page is the filtered list's.
    views.there = false;
    // The flag is still set, but the view returns false: shown stays at 1 and the notifications go
    // from 1 to 2.
    Module65Data::DeliverRankList(engine::Value(int32_t{1}));
    EXPECT_EQ(views.shown, 1);
    EXPECT_EQ(recorder.entries.size(), 2u);
}
