// The scripted guide sequences and the guide configuration's quest hooks.
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuidanceNames.h"
#include "features/guidance/GuidanceServices.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideActionPopup.h"
#include "features/guide/GuideNames.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/module59/Module59Names.h"
#include "features/module59/Module59Window.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module94/Module94Data.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NamedPopup.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

// The main screen's part of the guide: its marks and calls are recorded.
struct Host final : IGuideHost {
    engine::GameObject* MainEntryPart() override { return main.get(); }
    engine::GameObject* FindEntry(const std::string& id) override {
        // The same entry object comes back whatever id is asked for, so tests tell the entries
        // apart by the ids collected in `found`, in the order of the lookups.
        found.push_back(id);
        return entry.get();
    }
    void SchedulePanelStep() override { ++panelSteps; }
    void UpdatePanelGuide() override { ++panelUpdates; }
    void RefreshEntryBar() override { ++refreshes; }
    engine::Handle<engine::GameObject> main, entry;
    std::vector<std::string> found;
    int panelSteps = 0, panelUpdates = 0, refreshes = 0;
};

// Whether the guide's tip (the introduction overlay) came up since the last call.
bool TipShown() { return std::exchange(FeatureIntroOverlay::shown, false); }

// The route table's entries by class: the basic attack of each.
struct Routes final : framework::IRouteLookup {
    // Four distinct values let a test read the index used from the result: class 3 yields 44, so
    // this table is indexed by the class number itself, unlike the configuration's lists, where
    // class 3 reads index 2.
    std::array<int32_t, 4> ClassTable() const override { return {11, 22, 33, 44}; }
};

// The kind of the guide's blocking popup, 0 for none; the popup goes.
int32_t TakeBlocker() {
    if (!GuideActionPopup::Instance) return 0;
    // The kind is copied out before the object is destroyed, because the popup component goes with
    // it. Clearing Instance afterwards makes a second call return 0, so each call reports just the
    // popup raised since the last one.
    const int32_t kind = GuideActionPopup::Instance->kind;
    engine::Object::DestroyImmediate(GuideActionPopup::Instance->gameObject());
    GuideActionPopup::Instance = {};
    return kind;
}

class GuideScripts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::GameObjectUtil::ResetCache();
        // The UI root is built after the engine reset and registered before any test body runs, so
        // the popups a test raises have a root to go under.
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        FeatureIntroOverlay::ResetForTests();
        ResetGuidePromptPopupsForTests();
        Module94Registry::ResetForTests();
        ui::AutoTravel::Reset();
        host.main = engine::GameObject::Create("MainPart");
        host.entry = engine::GameObject::Create("EntryButton");
        GuideSession::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
        own = std::make_shared<framework::LocalPlayerData>();
        // The entity kind is the own character's; its class is 3.
        own->Kind = framework::EntityKind::Kind262;
        own->Field6 = 3;
        // The starting map lies outside the band the notice guide waits for; that test moves the
        // character to 10001 to let the popup through.
        own->MapId = 20001;
        framework::DataManager::Instance().LocalPlayer = own;
        // Quest 301 stands in the table twice, as travelQuestA and as noticeQuest, which lets a
        // test check which role wins. The row "400" is a quest hint: event type 3 with the values
        // 1, 2 and 3 as x, y and map.
        framework::ConfigTables::Instance().SetTableForTests(names::kGuideConfigTable, framework::Json::Deserialize(R"({
            "firstEquip1": 101, "firstEquip2": 102, "classTarget2": 7002,
            "travelQuestB": 300, "travelQuestA": 301, "noticeQuest": 301, "blockerQuest": 302, "introQuest": 303,
            "stepItem": 22001, "guideItem": 100301, "usableItems": [24001, 23001],
            "questSteps": [{"quest": 5, "event": 2}],
            "400": {"event": 3, "a": 1, "b": 2, "c": 3}})"));
        // Loading comes last because the ids picked by class need both the table and the own
        // character's class: with class 3, firstEquipId is taken from firstEquip2.
        GuideSession::LoadConfig();
    }
    void TearDown() override {
        // The returned kind is dropped; the call is made to destroy a blocker that a test left up,
        // while the engine is still running.
        TakeBlocker();
        ui::GameGlobals::TipTable = nullptr;
        FeatureIntroOverlay::ResetForTests();
        ResetGuidePromptPopupsForTests();
        Module94Registry::ResetForTests();
        ui::AutoTravel::Reset();
        // The scene's character, the session and the popups live in statics that outlast the
        // fixture, so each is put back here or the next test would start with this one's state.
        scene::LocalPlayer::ResetInstance();
        ui::GameObjectUtil::ResetCache();
        ui::UIRoots::Reset();
        GuideSession::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<framework::LocalPlayerData> own;
    engine::Handle<uikit::UIRenderPanel> root_;
    Host host;
    // The service holds the address of `host`, so `host` has to be declared first: members are
    // destroyed in reverse order, and the registration ends before the object it points to. It
    // also lasts through TearDown, which runs before the members go.
    engine::ScopedService<IGuideHost> slot{&host};
    Routes routes;
    engine::ScopedService<framework::IRouteLookup> routeSlot{&routes};
};

TEST_F(GuideScripts, TheConfigurationIsReadForTheOwnClass) {
    EXPECT_EQ(GuideSession::firstEquipId, 102) << "class 3 reads index 2";
    EXPECT_EQ(GuideSession::GetClassTargetId(), 7002);
    // The table holds these ids as numbers, while the session keeps them as text: 22001 becomes
    // "22001". The usable items keep the table's order, 24001 before 23001, and are not sorted.
    EXPECT_EQ(GuideSession::stepItemId, "22001");
    EXPECT_EQ(GuideSession::guideItemId, "100301");
    EXPECT_EQ(GuideSession::usableItemIds, (std::vector<std::string>{"24001", "23001"}));
    // Quest 5 with event 2 is the one pair listed under questSteps, and the matching event puts
    // the session on the quest action entry.
    GuideSession::OnQuestEvent(5, 2);
    EXPECT_EQ(GuideSession::entryId, std::optional<std::string>(names::kGuideActionText));
}

// Module59's guide ends on the window's close button; the tap there hands
// the guide on to the upgrade window's: the main entry part, then the
// upgrade entry under the upgrade window's name.
TEST_F(GuideScripts, Module59sLastStepHandsTheGuideOnToTheUpgradeWindow) {
    auto windowObject = engine::GameObject::Create("Module59Window");
    auto window = windowObject->AddComponent<Module59Window>();
    auto closeObject = engine::GameObject::Create("Close");
    window->closeButton = closeObject->AddComponent<ui::SpriteButton>();
    auto cellObject = engine::GameObject::Create("Cell");
    Module59Window::GuideItemCell = cellObject->AddComponent<ItemListCell>();
    // Name and step are set by hand to enter the script at its last step, so the earlier steps
    // need not be played. The cell and the close button must already exist at this point.
    GuideSession::guideName = std::string(names::kModule59WindowName);
    GuideSession::step = 2;
    window->GuideStep();
    ASSERT_EQ(GuideSession::lastTarget.get(), closeObject.get());
    ASSERT_TRUE(GuideSession::lastRegion && GuideSession::lastRegion->Callback);
    // Calling the region's callback stands in for the player's tap. It moves the guide on and
    // leaves a new region behind, which is why target and callback are checked again before the
    // next tap.
    GuideSession::lastRegion->Callback();
    EXPECT_EQ(GuideSession::lastTarget.get(), host.main.get()) << "the main entry part first";
    ASSERT_TRUE(GuideSession::lastRegion && GuideSession::lastRegion->Callback);
    GuideSession::lastRegion->Callback();
    EXPECT_EQ(GuideSession::lastTarget.get(), host.entry.get());
    EXPECT_EQ(host.found, (std::vector<std::string>{names::kGuideEntryModule63}));
    EXPECT_EQ(GuideSession::guideName, std::optional<std::string>(names::kGuideModule63Window));
    // The cell pointer is static, so it is cleared before its object is destroyed and does not
    // carry over into another test.
    Module59Window::GuideItemCell = {};
    engine::Object::DestroyImmediate(windowObject.get());
    engine::Object::DestroyImmediate(closeObject.get());
    engine::Object::DestroyImmediate(cellObject.get());
}

// Each call of RunModule53Guide plays one step, so the four calls below walk through the main
// part, the entry, the tip and then nothing.
TEST_F(GuideScripts, TheModule53ScriptMarksTheMainPartThenTheEntryThenShowsTheTip) {
    GuideSession::End();
    GuideSession::RunModule53Guide();
    ASSERT_TRUE(host.main);
    EXPECT_EQ(GuideSession::lastTarget.get(), host.main.get());
    EXPECT_FLOAT_EQ(TouchMask::MaskColor.a, 150.0f / 255.0f);
    TouchMask::MaskColor.a = 0.2f;
    GuideSession::RunModule53Guide();
    EXPECT_EQ(GuideSession::lastTarget.get(), host.entry.get());
    // One id in the list shows that the first step marked the main part without looking up an
    // entry.
    EXPECT_EQ(host.found, (std::vector<std::string>{names::kGuideEntryModule53}));
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>("22001"));
    EXPECT_FALSE(TipShown());
    GuideSession::RunModule53Guide();
    EXPECT_TRUE(TipShown());
    GuideSession::RunModule53Guide();
    // TipShown clears the flag as it reads it, so false here means the fourth call raised no tip
    // of its own, not merely that the old one was gone.
    EXPECT_FALSE(TipShown()) << "past the last step nothing happens";
    EXPECT_EQ(GuideSession::step, 4);

    GuideSession::End();
    GuideSession::StartEntryGuide("item", "Module20", "Module20Window", false);
    EXPECT_EQ(GuideSession::lastTarget.get(), host.entry.get()) << "straight to the entry button";
    // The list still holds the lookup made by the Module53 script, so just its last element
    // belongs to this guide.
    EXPECT_EQ(host.found.back(), "Module20");
    EXPECT_EQ(GuideSession::guideName, std::optional<std::string>("Module20Window"));
}

TEST_F(GuideScripts, TheItemGuideWithoutAHeldItemLogsAndShowsTheTipTwice) {
    GuideSession::RunItemGuide();
    EXPECT_TRUE(TipShown());
    // The check above has already taken the flag down, so the second true proves that this call
    // showed the tip again.
    GuideSession::RunItemGuide();
    EXPECT_TRUE(TipShown());
}

TEST_F(GuideScripts, TheItemGuideOfAHeldItemShowsItsPanelGuidedThenTheTip) {
    // The panels that hold the guide's item and record the guided one.
    struct Panels final : IGuideItemPanels {
        std::string guided;
        void Show(const std::string&, const std::string&, bool, bool, bool) override {}
        bool RefreshOpen(const std::string&) override { return false; }
        bool IsUsable(const std::string&) override { return true; }
        // The answer matches the configuration's guideItem, 100301, so the guide finds its item
        // held and takes the panel's way instead of going straight to the tip.
        bool IsHeld(const std::string& id) override { return id == "100301"; }
        void ShowGuided(const std::string& id, const std::string&, std::function<void()>, bool, bool, bool) override {
            // The callback passed in is dropped, so nothing moves the guide on by itself; the
            // second RunItemGuide below plays the step that follows the panel's action.
            guided = id;
        }
    } panels;
    // This local hides the fixture's member of the same name, whose host stays registered beside
    // it. It is declared after `panels`, so the registration ends first.
    engine::ScopedService<IGuideItemPanels> slot(&panels);
    GuideSession::RunItemGuide();
    EXPECT_EQ(panels.guided, "100301");
    EXPECT_FALSE(TipShown());
    GuideSession::RunItemGuide();
    EXPECT_TRUE(TipShown()) << "the panel's action done: the tip";
}

TEST_F(GuideScripts, TheNoticeGuideWaitsForAMapOfTheFirstBand) {
    // The notice guide's popup: the notices' popup with the picture, whose
    // close button comes after three seconds.
    auto noticeShown = [] {
        // The popup is looked up anew on each call. A missing object, a missing component and a
        // popup that was closed but still exists all count as not shown.
        auto popup = engine::GameObject::Find(ui::TimedClosePopup::kObjectName);
        return popup && popup->GetComponent<ui::TimedClosePopup>() &&
               popup->GetComponent<ui::TimedClosePopup>()->isOpen;
    };
    GuideSession::OnQuestEvent4(301);
    EXPECT_FALSE(noticeShown()) << "configured as notice and travel quest: only the notice guide, deferred";
    // Quest 301 is also a travel quest, and the travel branch of this event would update the panel
    // guide; zero updates shows that the notice branch was taken alone.
    EXPECT_EQ(host.panelUpdates, 0);
    EXPECT_TRUE(GuideSession::deferredAction);
    GuideSession::RunDeferred();
    // A run on the wrong map must keep the deferred action, since the next run on map 10001 still
    // has to show the popup.
    EXPECT_FALSE(noticeShown()) << "still on map 20001";
    own->MapId = 10001;
    GuideSession::RunDeferred();
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(GuideSession::guideName, std::optional<std::string>(names::kNoticeGuideName));

    // Closing the popup lets the guide go on from its first step: the main
    // entry part, then (on its tap) the bag's entry, with the gained item as
    // the target and no guide named.
    GuideSessionView session;
    // The popup reaches the guide through this service, so it has to be registered before Close is
    // called for the guide to go on.
    engine::ScopedService<ui::IGuideSession> sessionSlot(&session);
    ui::TimedClosePopup::Instance()->Close();
    EXPECT_EQ(GuideSession::lastTarget.get(), host.main.get());
    EXPECT_FALSE(GuideSession::guideName);
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>(ui::TimedClosePopup::kGuideItem));
    // No entry has been looked up yet: the bag's entry is searched for when the main part is
    // tapped, not when the popup closes.
    EXPECT_TRUE(host.found.empty());
    ASSERT_TRUE(GuideSession::lastRegion && GuideSession::lastRegion->Callback);
    GuideSession::lastRegion->Callback();
    EXPECT_EQ(GuideSession::lastTarget.get(), host.entry.get());
    EXPECT_EQ(host.found, (std::vector<std::string>{ui::TimedClosePopup::kGuideEntry}));
    const auto& entries = EntryButtonBar::Entries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const EntryButtonBar::EntryRow& row) {
        return std::string(row.id) == ui::TimedClosePopup::kGuideEntry;
    })) << "the entry bar has the entry the guide goes on to";

    // The map is still 10001 here, so the map condition holds and the popup can stay away just
    // because the deferred action was used up.
    engine::test::Step(1);
    GuideSession::RunDeferred();
    EXPECT_FALSE(noticeShown()) << "the action ran once";
}

TEST_F(GuideScripts, QuestEventsShowTheBlockerTravelAndOneHintPerQuest) {
    ui::GameGlobals::SetFeatureOpen(names::kGuideModelViewerWindow, true);
    // The stage value is the own character's attachment value.
    int32_t& stage = scene::LookOf(*own).attachmentValue;
    // For the intro quest 303, the stage values 1001 and 0 raise a blocker of kind 1, while 5
    // raises none. `stage` is a reference into the own character's look, so the assignment changes
    // what the guide reads, and TakeBlocker clears the popup before the next value.
    for (auto [value, expected] : {std::pair{1001, 1}, {5, 0}, {0, 1}}) {
        stage = value;
        GuideSession::OnQuestEvent2(303);
        EXPECT_EQ(TakeBlocker(), expected) << value;
    }
    stage = 7;
    GuideSession::OnQuestEvent4(302);
    EXPECT_EQ(TakeBlocker(), 0) << "only at stage 0";
    stage = 0;
    GuideSession::OnQuestEvent4(302);
    // The blocker quest 302 raises kind 1001, unlike the intro quest's kind 1, and also opens the
    // blocker feature, as the next check shows.
    EXPECT_EQ(TakeBlocker(), 1001);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kGuideBlockerFeature, false));

    // The travel quests: without the own character nothing; with it a walk
    // to the quest's current target and the skill panel's step.
    auto quest = std::make_shared<QuestRecord>(300, 2);
    // The reference writes into the record's first stage. First becomes the journey's map, and X
    // and Y its position: 10010, 120 and 80 come back as the travel target below.
    framework::IndexPair& target = quest->EditTexts().Stages[0].Target;
    target.First = 10010;
    target.X = 120;
    target.Y = 80;
    Module94Registry::Instance().AddRecord(quest);
    // The character's data record has been there since SetUp; what is lacking is the scene's
    // LocalPlayer, and without it the event neither travels nor schedules a panel step.
    GuideSession::OnQuestEvent3(300);
    EXPECT_EQ(host.panelSteps, 0);
    EXPECT_FALSE(ui::AutoTravel::pendingRequest);
    scene::LocalPlayer::Create();
    GuideSession::OnQuestEvent3(300);
    // Map 10010 differs from the character's 20001, so the journey is held as a pending request.
    ASSERT_TRUE(ui::AutoTravel::pendingRequest) << "the journey to another map";
    ASSERT_TRUE(ui::AutoTravel::currentTarget);
    EXPECT_EQ(std::make_tuple(ui::AutoTravel::currentTarget->x, ui::AutoTravel::currentTarget->y,
                              ui::AutoTravel::currentTarget->mapId),
              std::make_tuple(120, 80, 10010));
    // For travelQuestB the target is the configuration's class target: class 3 reads classTarget2,
    // giving "7002", and the guide is named after that same id.
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>("7002"));
    EXPECT_EQ(GuideSession::guideName, GuideSession::targetItem);
    EXPECT_EQ(host.panelSteps, 1);
    // The other travel quest aims at the route table's entry of the class.
    GuideSession::OnQuestEvent3(301);
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>("44"));
    GuideSession::OnQuestEvent4(300);
    EXPECT_EQ(host.panelUpdates, 1);
    EXPECT_FALSE(GuideSession::targetItem) << "the guide ended";

    framework::ConfigTables::Instance().SetTableForTests(ui::AutoTravel::kMapTable,
                                                         framework::Json::Deserialize(R"({"3": {"name": "主城"}})"));
    ui::AutoTravel::Reset();  // takes the map table in
    GuideSession::ShowQuestHint(400, 2);
    EXPECT_FALSE(TravelPromptPopup::instance) << "another event type";
    GuideSession::ShowQuestHint(400, 3);
    ASSERT_TRUE(TravelPromptPopup::instance);
    ASSERT_TRUE(TravelPromptPopup::instance->destination);
    const TravelDestination& where = *TravelPromptPopup::instance->destination;
    EXPECT_EQ(std::make_tuple(where.x, where.y, where.mapId, where.mapName), std::make_tuple(1, 2, 3, "主城"));
    TravelPromptPopup::instance->Close();
    // The earlier call with event type 2 did not use up the hint, since the call after it still
    // showed the popup. This one follows a real showing, so the existing instance stays closed.
    GuideSession::ShowQuestHint(400, 3);
    EXPECT_FALSE(TravelPromptPopup::instance->isOpen) << "once per quest";

    std::vector<std::string> none;
    // An empty list still refreshes the entry bar once and marks the entry list as ready, so a
    // start without opened features counts as loaded.
    GuideSession::OpenFeatures(&none);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(scene::FeatureEntryList::ready);
}

}  // namespace
