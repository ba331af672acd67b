// The scripted guide sequences and the guide configuration's quest hooks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/items/ItemCatalog.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/globals/GameGlobals.h"

using namespace features;

namespace {

// Stands in for the game behind the guide session. Each request is counted or appended to a list
// and changes nothing else, so a test reads from these fields what the scripts asked for and in
// which order.
struct Host final : IGuideHost {
    engine::GameObject* MainEntryPart() override { return main.get(); }
    // Each id gets the same entry object. Which entry was asked for can therefore only be seen in
    // the list of ids.
    engine::GameObject* FindEntry(const std::string& id) override {
        found.push_back(id);
        return entry.get();
    }
    void ShowGuideTip() override { ++tips; }
    void ShowNoticeTip() override { ++noticeTips; }
    void ShowBlocker(int32_t mode) override { blockers.push_back(mode); }
    void ShowQuestHint(const QuestHint& h) override { hints.push_back(h); }
    void TravelToQuestTarget(int32_t quest) override { travels.push_back(quest); }
    void SchedulePanelStep() override { ++panelSteps; }
    int32_t StageValue() override { return stage; }
    bool LocalPlayerExists() override { return true; }
    void RefreshEntryBar() override { ++refreshes; }
    engine::Handle<engine::GameObject> main, entry;
    std::vector<std::string> found;
    std::vector<int32_t> blockers, travels;
    std::vector<QuestHint> hints;
    int tips = 0, noticeTips = 0, panelSteps = 0, refreshes = 0;
    int32_t stage = 0;
};

// Loads a small guide configuration for a player of class 3 and installs the recording host. The
// session and the open features are static, so they are reset both before and after each test.
class GuideScripts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        host.main = engine::GameObject::Create("MainPart");
        host.entry = engine::GameObject::Create("EntryButton");
        GuideSession::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
        own = std::make_shared<framework::LocalPlayerData>();
        own->Kind = 3;
        // Map 20001 lies outside the band the notice guide waits for, so that guide is deferred
        // until a test changes the map.
        own->MapId = 20001;
        framework::DataManager::Instance().LocalPlayer = own;
        // Quest 301 is listed on purpose both as a travel quest and as the notice quest. The quest
        // hint is stored under its own quest number, "400".
        framework::ConfigTables::Instance().SetTableForTests(names::kGuideConfigTable, framework::Json::Deserialize(R"({
            "firstEquip1": 101, "firstEquip2": 102, "classTarget2": 7002,
            "travelQuestB": 300, "travelQuestA": 301, "noticeQuest": 301, "blockerQuest": 302, "introQuest": 303,
            "stepItem": 22001, "guideItem": 100301, "usableItems": [24001, 23001],
            "questSteps": [{"quest": 5, "event": 2}],
            "400": {"event": 3, "a": 1, "b": 2, "c": 3}})"));
        // Must follow both the player and the table: the player's class picks the entries. Class 3
        // reads index 2, so firstEquip2 gives 102 and classTarget2 gives 7002.
        GuideSession::LoadConfig();
    }
    void TearDown() override {
        GuideSession::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<framework::LocalPlayerData> own;
    Host host;
    // Declared after host, so it is destroyed first and the service never outlives the object it
    // points to.
    engine::ScopedService<IGuideHost> slot{&host};
};

TEST_F(GuideScripts, TheConfigurationIsReadForTheOwnClass) {
    EXPECT_EQ(GuideSession::firstEquipId, 102) << "class 3 reads index 2";
    EXPECT_EQ(GuideSession::GetClassTargetId(), 7002);
    // The table holds item ids as numbers and the session keeps them as text: 22001 becomes
    // "22001".
    EXPECT_EQ(GuideSession::stepItemId, "22001");
    EXPECT_EQ(GuideSession::guideItemId, "100301");
    EXPECT_EQ(GuideSession::usableItemIds, (std::vector<std::string>{"24001", "23001"}));
    // Quest 5 with event 2 is the single pair listed in questSteps, so this call sets the entry
    // id.
    GuideSession::OnQuestEvent(5, 2);
    EXPECT_EQ(GuideSession::entryId, std::optional<std::string>(names::kGuideActionText));
}

TEST_F(GuideScripts, TheModule53ScriptMarksTheMainPartThenTheEntryThenShowsTheTip) {
    // Ends any earlier run so that the script starts at its first step. Each call below then
    // performs one step.
    GuideSession::End();
    GuideSession::RunModule53Guide();
    ASSERT_TRUE(host.main);
    EXPECT_EQ(GuideSession::lastTarget.get(), host.main.get());
    EXPECT_FLOAT_EQ(TouchMask::MaskColor.a, 150.0f / 255.0f);
    TouchMask::MaskColor.a = 0.2f;
    GuideSession::RunModule53Guide();
    EXPECT_EQ(GuideSession::lastTarget.get(), host.entry.get());
    EXPECT_EQ(host.found, (std::vector<std::string>{names::kGuideEntryModule53}));
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>("22001"));
    GuideSession::RunModule53Guide();
    EXPECT_EQ(host.tips, 1);
    GuideSession::RunModule53Guide();
    EXPECT_EQ(host.tips, 1) << "past the last step nothing happens";
    // The counter still moves on the call that does nothing: four calls since End, step 4.
    EXPECT_EQ(GuideSession::step, 4);

    GuideSession::End();
    GuideSession::StartEntryGuide("item", "Module20", "Module20Window", false);
    EXPECT_EQ(GuideSession::lastTarget.get(), host.entry.get()) << "straight to the entry button";
    // The list still holds the id from the script above, so only the last one belongs to this
    // guide.
    EXPECT_EQ(host.found.back(), "Module20");
    EXPECT_EQ(GuideSession::guideName, std::optional<std::string>("Module20Window"));
}

TEST_F(GuideScripts, TheItemGuideWithoutAHeldItemLogsAndShowsTheTipTwice) {
    GuideSession::RunItemGuide();
    EXPECT_EQ(host.tips, 1);
    // The script does not move on while no item is held, so a repeated call shows the tip again.
    GuideSession::RunItemGuide();
    EXPECT_EQ(host.tips, 2);
}

TEST_F(GuideScripts, TheNoticeGuideWaitsForAMapOfTheFirstBand) {
    GuideSession::OnQuestEvent4(301);
    EXPECT_EQ(host.noticeTips, 0) << "configured as notice and travel quest: only the notice guide, deferred";
    EXPECT_TRUE(GuideSession::deferredAction);
    // On the wrong map the run shows nothing and the action stays pending. That is why the later
    // run on map 10001 can still succeed.
    GuideSession::RunDeferred();
    EXPECT_EQ(host.noticeTips, 0) << "still on map 20001";
    own->MapId = 10001;
    GuideSession::RunDeferred();
    // The second run finds nothing left to do: the action is used up once it has succeeded, so the
    // count stays at 1.
    GuideSession::RunDeferred();
    EXPECT_EQ(host.noticeTips, 1);
    EXPECT_EQ(GuideSession::guideName, std::optional<std::string>(names::kNoticeGuideName));
}

TEST_F(GuideScripts, QuestEventsShowTheBlockerTravelAndOneHintPerQuest) {
    ui::GameGlobals::SetFeatureOpen(names::kGuideModelViewerWindow, true);
    // The expected sizes add up over the loop. Stage 1001 shows a blocker (1), stage 5 shows none
    // (still 1), and stage 0 shows another (2).
    for (auto [stage, expected] : {std::pair{1001, 1u}, {5, 1u}, {0, 2u}}) {
        host.stage = stage;
        GuideSession::OnQuestEvent2(303);
        EXPECT_EQ(host.blockers.size(), expected) << stage;
    }
    host.stage = 0;
    GuideSession::OnQuestEvent4(302);
    EXPECT_EQ(host.blockers.back(), 1001);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kGuideBlockerFeature, false));

    GuideSession::OnQuestEvent3(300);
    EXPECT_EQ(host.travels, (std::vector<int32_t>{300}));
    // The target is the class target read from the configuration, 7002 for class 3, and the guide
    // takes the same text as its name.
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>("7002"));
    EXPECT_EQ(GuideSession::guideName, GuideSession::targetItem);
    EXPECT_EQ(host.panelSteps, 1);

    // Quest 400 is configured for event 3, so event 2 is refused. The refusal does not use up the
    // quest's one hint, which the next call still shows.
    GuideSession::ShowQuestHint(400, 2);
    EXPECT_TRUE(host.hints.empty()) << "another event type";
    GuideSession::ShowQuestHint(400, 3);
    GuideSession::ShowQuestHint(400, 3);
    ASSERT_EQ(host.hints.size(), 1u);
    EXPECT_EQ(host.hints[0].c, 3);

    // An empty list still refreshes the entry bar and marks the entry list as ready. The count of
    // 1 also shows that none of the steps above asked for a refresh.
    std::vector<std::string> none;
    GuideSession::OpenFeatures(&none);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(scene::FeatureEntryList::ready);
}

}  // namespace
