// The cooldown tracker's records, reports, finishing and ticking.
#include <tuple>

#include <gtest/gtest.h>

#include "framework/channels/EventChannel.h"
#include "scene/services/CooldownTracker.h"

using scene::SceneStartupListA;

namespace {

using Report = std::tuple<std::string, int32_t, int32_t, int32_t>;

// Feeds the tracker by hand with Set, Tick and Remove and compares the exact list of reports its
// listener gets, each a key, a percentage, the remaining time and the total. Ticks are called
// directly, so no time passes; the shared second ticker is only asked how many are active. As that
// ticker is static, the fixture resets it before and after each test.
struct Recorder : scene::CooldownListener {
    void OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) override {
        reports.emplace_back(key, percent, remaining, total);
    }
    // Hands over the reports and leaves the list empty, so each comparison covers only what came
    // since the last Take.
    std::vector<Report> Take() { return std::exchange(reports, {}); }
    std::vector<Report> reports;
};

class Cooldowns : public ::testing::Test {
protected:
    void SetUp() override {
        framework::SecondTicker::Reset();
        tracker.AddListener(&recorder);
    }
    void TearDown() override { framework::SecondTicker::Reset(); }
    SceneStartupListA tracker;
    Recorder recorder;
};

TEST_F(Cooldowns, SetReportsTheElapsedShareAndTheFirstTickCountsOn) {
    tracker.Set("100012001", 250, 1, 250);
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"100012001", 0, 250, 250}}));
    EXPECT_TRUE(tracker.Ticking());
    // The first record starts the ticking, with a single entry in the shared ticker.
    EXPECT_EQ(framework::SecondTicker::ActiveCount(), 1u);
    tracker.Tick();
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"100012001", 0, 249, 250}})) << "1/250 is below one percent";
}

TEST_F(Cooldowns, TheLengthDefaultsTo15AndAShortLengthStoresNothing) {
    // A total of 0 is stored as 15, so 5 remaining means 10 elapsed, and 10 * 100 / 15 = 66.6 is
    // cut to 66. The report still carries the 0.
    tracker.Set("a", 5, 1, 0);
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"a", 66, 5, 0}})) << "the total as given";
    EXPECT_EQ(tracker.Find("a")->total, 15);
    EXPECT_EQ(tracker.Find("a")->elapsed, 10);
    // 20 remaining does not fit into a length of 10: no record and no report.
    tracker.Set("b", 20, 1, 10);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(tracker.Find("b"), nullptr);
}

TEST_F(Cooldowns, ARecordRunsOutOverItsTicksAndTheLastStopsTheTicking) {
    tracker.Set("k", 3, 1, 3);
    recorder.Take();
    tracker.Tick();
    tracker.Tick();
    tracker.Tick();
    // The last tick still reports, at 100 with 0 remaining, before the record is dropped.
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"k", 33, 2, 3}, {"k", 66, 1, 3}, {"k", 100, 0, 3}}));
    EXPECT_EQ(tracker.Count(), 0u);
    EXPECT_FALSE(tracker.Ticking());
}

TEST_F(Cooldowns, TwoFinishingTogetherLeaveOneTickApart) {
    // Each has 1 of 2 elapsed, so the first tick fills both.
    tracker.Set("a", 1, 1, 2);
    tracker.Set("b", 1, 1, 2);
    recorder.Take();
    tracker.Tick();
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"a", 100, 0, 2}, {"b", 100, 0, 2}}));
    // One tick drops only one finished record. The other stays at 100 for another tick and is
    // reported again, so a listener must accept a repeated full report, with the remaining time
    // still 0.
    EXPECT_EQ(tracker.Count(), 1u);
    tracker.Tick();
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"a", 100, 0, 2}}));
    EXPECT_EQ(tracker.Count(), 0u);
    EXPECT_FALSE(tracker.Ticking());
}

TEST_F(Cooldowns, RemovalsReportFullEvenWithoutARecord) {
    tracker.Remove("none");
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"none", 100, 0, 0}}));
    tracker.Set("a", 5, 1, 10);
    tracker.Set("b", 5, 1, 10);
    recorder.Take();
    const std::vector<std::string> keys = {"b", "c"};
    // "c" has no record and stays silent here, whereas Remove reports even an unknown key.
    tracker.RemoveKeys(&keys);
    EXPECT_EQ(recorder.Take(), (std::vector<Report>{{"b", 100, 0, 0}}));
    // A null list is accepted and removes nothing.
    tracker.RemoveKeys(nullptr);
    EXPECT_NE(tracker.Find("a"), nullptr);
    // Taken off before the removal, which would otherwise report "a" as full.
    tracker.RemoveListener(&recorder);
    tracker.Remove("a");
    EXPECT_TRUE(recorder.Take().empty());
}

}  // namespace
