// The guide's helpers: the item detail panel (its action by item kind,
// countdown, counts, place and open list), the three prompt popups and the
// feature introduction overlay (its key flags and the flight's switches).
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/guidance/GuideSession.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/itempanel/ItemPanelServices.h"
#include "features/items/ItemNames.h"
#include "features/module12/Module12Data.h"
#include "features/module12/Module12Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/main/LocalPlayerEntry.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Exercises the detail panel, the prompts and the introduction overlay in-process, with a
// notification recorder standing where a server or window command would react. Tests fill the bag
// through this helper, open a panel or popup, step the engine so that its widgets get built, then
// call the click handlers directly and look at the recorded notes and static state. Closing takes
// effect in two stages: the open lists and flags change at once, while the object goes on the next
// step. Much of the state is static, so the fixture resets it before and after each test.
std::shared_ptr<ItemGroupEntry> Entry(int32_t index, const std::string& id, int32_t amount) {
    return std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, index, id, amount, 0);
}

// Gives each test a fresh UI root, a bag with three known items and a local player whose level it
// can change.
class GuidePanels : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        features::RegisterTypes();
        ui::GameObjectUtil::ResetCache();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        GuideSession::ResetForTests();
        EntryDetailPanel::ResetForTests();
        ResetGuidePromptPopupsForTests();
        FeatureIntroOverlay::ResetForTests();
        Module12Config::ResetForTests();
        framework::TextTable::ResetForTests();
        // Only these texts exist during a test. Captions such as 使用 are mostly passed in by the
        // tests themselves, so they do not depend on this table.
        framework::TextTable::Load("100217=使用\n101210=确定\n102602=评分\nguide.travel.title=前往\n13=打开");
        // 21039 stands in one of the id lists and 22001 in none, which is what sends the two
        // pieces of equipment down different action paths.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule12Table, framework::Json::Deserialize(R"({"groups": [[21039], [21088, 5]]})"));
        own = std::make_shared<framework::LocalPlayerData>();
        // Well above the level 5 that 100301 needs, so the item is usable unless a test lowers the
        // level.
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
        // General 100301 x3 at 1; equipment 21039 at 2 (a Module12 id) and 22001 x2 at 3.
        ItemCatalog::Instance().Init(5,
                                     ItemGroupList{Entry(1, "100301", 3), Entry(2, "21039", 1), Entry(3, "22001", 2)});
    }
    // Panels, popups and the overlay are dropped while the engine is still up; the engine shutdown
    // comes last because the earlier resets still deal with its objects.
    void TearDown() override {
        EntryDetailPanel::ResetForTests();
        ResetGuidePromptPopupsForTests();
        FeatureIntroOverlay::ResetForTests();
        GuideSession::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        Module12Config::ResetForTests();
        ui::GameObjectUtil::ResetCache();
        framework::TextTable::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
        engine::test::Shutdown();
    }
    // Shows a panel without a close button and steps once, since the buttons and labels exist only
    // after a frame. The returned pointer is borrowed: it stays usable after a close only until
    // the next step destroys the object.
    static EntryDetailPanel* Open(const std::string& id, bool autoAction, bool countIsOne,
                                  EntryDetailPanel::Callback done = nullptr) {
        EntryDetailPanel* panel = EntryDetailPanel::CreateInstance();
        panel->Show("title", id, "使用", std::move(done), false, autoAction, countIsOne);
        engine::test::Step();
        return panel;
    }
    // The same object as DataManager's LocalPlayer, so setting own->Level changes what the code
    // under test reads.
    std::shared_ptr<framework::LocalPlayerData> own;
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// ---------------------------------------------------------------- item detail panel

TEST_F(GuidePanels, TheActionGoesByItemKindAndTheCallbackRunsOnceBeforeTheClose) {
    struct Case {
        const char* id;
        const char* sent;  // the one notification the action sends, "" for none
    };
    const Case cases[] = {
        {"100301", item_names::GeneralItemUseNote.Name()},  // not equipment: the feature jump
        {"21039", Module12Notes::UseItem.Name()},           // equipment in a Module12 id list
        {"22001", item_names::RequestMsg0032.Name()},       // other equipment: a use request
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the list compared below holds only that case's
        // notifications.
        test::NotificationRecorder recorder(
            {item_names::GeneralItemUseNote.Name(), Module12Notes::UseItem.Name(), item_names::RequestMsg0032.Name()});
        int runs = 0;
        EntryDetailPanel* panel = Open(c.id, false, false, [&] { ++runs; });
        ASSERT_TRUE(panel->actionButton) << c.id;
        panel->OnAction(nullptr);
        // The panel is already closed but its object lives until the next step, so a second tap
        // can still arrive; it must neither send again nor run the callback again.
        panel->OnAction(nullptr);
        EXPECT_EQ(recorder.Names(), std::vector<std::string>{c.sent}) << c.id;
        EXPECT_EQ(runs, 1) << c.id;
        EXPECT_EQ(EntryDetailPanel::FindOpen(c.id), nullptr) << c.id << ": closed by the action";
        engine::test::Step();
    }
    // Module12's item use names the id text and the item's count; the use
    // request asks for the panel's count.
    test::NotificationRecorder recorder({Module12Notes::UseItem.Name(), item_names::RequestMsg0032.Name()});
    EntryDetailPanel* equipPanel = Open("21039", false, false);
    // Read before the action, because the action closes the panel.
    const int32_t held = equipPanel->item->count;
    equipPanel->OnAction(nullptr);
    const Module12ItemUse* equip = recorder.Last<Module12ItemUse>(Module12Notes::UseItem.Name());
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->id.As<std::string>(), "21039");
    EXPECT_EQ(equip->count, held);
    // The slot holds two, so an amount of 1 can only come from the count-one flag and not from the
    // bag.
    Open("22001", false, true)->OnAction(nullptr);
    const BodyTable* use = recorder.Last<BodyTable>(item_names::RequestMsg0032.Name());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->at("amount").As<int32_t>(), 1) << "count one asked for";
}

TEST_F(GuidePanels, TheCountdownShowsFiveToOneThenActsByItself) {
    test::NotificationRecorder recorder({item_names::GeneralItemUseNote.Name()});
    EntryDetailPanel* panel = Open("100301", true, true);
    std::vector<std::string> captions;
    int frames = 0;
    // A caption is stored only when it differs from the last one, so about 150 frames shrink to
    // five strings. The loop ends with the first notification; the limit of 300 keeps a countdown
    // that never fires from hanging the test.
    for (; frames < 300 && recorder.entries.empty(); ++frames) {
        if (captions.empty() || captions.back() != panel->actionButton->text)
            captions.push_back(panel->actionButton->text);
        engine::test::Step();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"使用(5)", "使用(4)", "使用(3)", "使用(2)", "使用(1)"}));
    EXPECT_EQ(recorder.entries.size(), 1u);
    // 5 seconds at 30 frames each make 150; the margin of 2 allows for the frame already stepped
    // in Open and for rounding at the end.
    EXPECT_NEAR(frames, 150, 2) << "five seconds of 30 frames after the build";
    EXPECT_EQ(EntryDetailPanel::FindOpen("100301"), nullptr);

    // Without the countdown the caption stays and nothing happens.
    EntryDetailPanel* still = Open("22001", false, true);
    // One second longer than the countdown would take, so a panel that wrongly counted down would
    // have acted by now.
    engine::test::StepFor(6.0);
    EXPECT_EQ(still->actionButton->text, "使用");
    EXPECT_EQ(EntryDetailPanel::FindOpen("22001"), still);
}

TEST_F(GuidePanels, EveryKindEndsAtTheSamePlaceWithAnEmptyTitleAndTheCountAsked) {
    struct Case {
        const char* id;
        bool countIsOne;
        int32_t count;
        // Whether the score label has text: it does for the general item and stays empty for the
        // equipment.
        bool scored;
    };
    // The bag holds three of 100301 and two of 22001. The panel's count is the held amount, or 1
    // when countIsOne is set, whatever the slot holds.
    for (const Case& c : {Case{"100301", true, 1, true}, Case{"100301", false, 3, true}, Case{"22001", false, 2, false},
                          Case{"22001", true, 1, false}}) {
        EntryDetailPanel* panel = Open(c.id, false, c.countIsOne);
        EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(0, -160, -200)) << c.id;
        // Open passes "title", yet the label must stay empty: the title given to Show is not
        // displayed.
        EXPECT_EQ(panel->titleLabel->GetText(), "") << c.id;
        EXPECT_EQ(panel->item->count, c.count) << c.id << " count one " << c.countIsOne;
        EXPECT_EQ(panel->scoreLabel->GetText().empty(), !c.scored) << c.id;
        EXPECT_FALSE(panel->closeButton->gameObject()->activeSelf()) << "no close asked for";
        panel->Close();
        engine::test::Step();
    }
}

TEST_F(GuidePanels, ClosingTheOlderOfTwoPanelsKeepsTheNewerOneTrackedAndCloseAllClosesThemAll) {
    EntryDetailPanel* older = Open("100301", false, true);
    EntryDetailPanel* newer = Open("22001", false, true);
    // Current points at the panel opened last, while OpenPanels keeps every open one in order.
    EXPECT_EQ(EntryDetailPanel::Current.get(), newer);
    older->Close();
    ASSERT_EQ(EntryDetailPanel::OpenPanels.size(), 1u);
    // Closing a panel must remove that panel's own entry; dropping the last entry instead would
    // lose the newer panel and leave the closed one listed.
    EXPECT_EQ(EntryDetailPanel::OpenPanels[0].get(), newer);

    Open("100301", false, true);
    Open("21039", false, true);
    // Three panels are open here: the surviving 22001 and the two just added. The list is empty at
    // once, but Current holds its object until the step below destroys it.
    EntryDetailPanel::CloseAll();
    EXPECT_TRUE(EntryDetailPanel::OpenPanels.empty());
    engine::test::Step();
    EXPECT_FALSE(EntryDetailPanel::Current) << "every panel's object is gone";
}

TEST_F(GuidePanels, AShowOfAnItemWithoutDataClosesThePanel) {
    EntryDetailPanel* panel = EntryDetailPanel::CreateInstance();
    // 999999 is not in the bag. Show closes the panel itself before any frame runs, even with the
    // close button, countdown and count-one flags all set, so no countdown can start for it.
    panel->Show("", "999999", "使用", nullptr, true, true, true);
    EXPECT_TRUE(EntryDetailPanel::OpenPanels.empty());
    engine::test::Step();
    EXPECT_FALSE(EntryDetailPanel::Current);
}

TEST_F(GuidePanels, Module12sOfferShowsInAPanelThatCallsBackOnceByHowItCloses) {
    ItemOfferPanel offers;
    // Running totals over the whole test: each offer must raise exactly one of the two by exactly
    // one, so the expected numbers below build on each other.
    int acted = 0, closed = 0;
    // Returns null when the offer could not open a panel, as for an item that is not held.
    auto offer = [&](const char* id) {
        offers.ShowOffer(id, "领取", engine::Callback<void()>([&] { ++acted; }),
                         engine::Callback<void()>([&] { ++closed; }));
        engine::test::Step();
        return EntryDetailPanel::FindOpen(id);
    };
    EntryDetailPanel* panel = offer("100301");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->actionButton->GetText(), "领取") << "no countdown";
    EXPECT_TRUE(panel->titleText.empty());
    panel->OnAction(nullptr);
    EXPECT_EQ(acted, 1);
    // The action closes the panel too, but that close must not also count as the offer being
    // turned down.
    EXPECT_EQ(closed, 0);
    engine::test::Step();

    // Closed without the action, by its button or with every panel, or not
    // shown at all for an item not held: the offer is released once.
    offer("100301")->OnCloseClick(nullptr);
    EXPECT_EQ(closed, 1);
    offer("22001");
    // A mass close has to release the offer just as the close button does; otherwise whoever made
    // the offer would wait for an answer that never comes.
    EntryDetailPanel::CloseAll();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(offer("999999"), nullptr);
    // No panel remains open, yet the closed callback has run, so the caller hears back in this
    // case as well.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(acted, 1);
}

TEST_F(GuidePanels, CanUseGatesGeneralItemsByTheOwnLevelModuloAThousand) {
    // 100301 needs level 5.
    struct Case {
        const char* id;
        int32_t level;
        bool usable;
    };
    // Only the level's last three digits count: 1004 gives 4, below the required 5, and 1005 gives
    // 5, which is enough. Equipment passes at level 1, and an id without data is refused at any
    // level.
    for (const Case& c : {Case{"100301", 5, true}, Case{"100301", 4, false}, Case{"100301", 1004, false},
                          Case{"100301", 1005, true}, Case{"22001", 1, true}, Case{"999999", 99, false}}) {
        own->Level = c.level;
        EXPECT_EQ(EntryDetailPanel::CanUse(c.id), c.usable) << c.id << " at level " << c.level;
    }
}

TEST_F(GuidePanels, TheActionButtonIsTheGuideTargetOnlyForTheGuidedItem) {
    for (const char* guided : {"22001", "100301"}) {
        GuideSession::guideItemId = guided;
        // Cleared on each pass, so that a target left by the previous panel cannot be taken for a
        // new mark.
        GuideSession::lastTarget = {};
        EntryDetailPanel* panel = Open("22001", false, true);
        const bool marked = GuideSession::lastTarget.get() == panel->actionButton->gameObject();
        // The panel always shows 22001. With 100301 as the guided id its button must stay
        // unmarked, although that item is in the bag too.
        EXPECT_EQ(marked, std::string(guided) == "22001") << guided;
        panel->Close();
        engine::test::Step();
    }
}

TEST_F(GuidePanels, TheGuideSessionsItemPanelsOpenRefreshAndGateThroughTheDetailPanel) {
    InstallItemPanelServices();
    IGuideItemPanels* panels = engine::Service<IGuideItemPanels>::Find();
    ASSERT_NE(panels, nullptr);
    EXPECT_FALSE(panels->RefreshOpen("100301")) << "none open yet";
    // The flags run close button, countdown, count one: the button shows, nothing counts down and
    // the panel takes the full 3.
    panels->Show("100301", "使用", true, false, false);
    EntryDetailPanel* panel = EntryDetailPanel::FindOpen("100301");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(EntryDetailPanel::DetailItemIds.contains("100301"));
    engine::test::Step();
    EXPECT_TRUE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->item->count, 3);
    EXPECT_TRUE(panels->RefreshOpen("100301"));
    // Level 1 is below the required 5, so the item stops being usable while it is still held; the
    // two questions are answered separately.
    own->Level = 1;
    EXPECT_FALSE(panels->IsUsable("100301"));
    EXPECT_TRUE(panels->IsHeld("100301")) << "three in the bag";
    EXPECT_FALSE(panels->IsHeld("999999")) << "no row";
    // The guide's pending ids: the panel's leaves with it, the others stay.
    GuideSession::pendingItems = {"22001", "100301"};
    panel->OnCloseClick(nullptr);
    EXPECT_FALSE(EntryDetailPanel::DetailItemIds.contains("100301")) << "the close forgets the id";
    EXPECT_EQ(GuideSession::pendingItems, std::vector<std::string>{"22001"});
    EXPECT_FALSE(panels->RefreshOpen("100301"));
    GuideSession::pendingItems.clear();
    // Nothing in TearDown removes the service, so it would stay installed for the next test.
    engine::Service<IGuideItemPanels>::Uninstall(panels);
}

// ---------------------------------------------------------------- prompt popups

TEST_F(GuidePanels, TheTravelPromptCountsDownAndSendsTheWalkByItself) {
    test::NotificationRecorder recorder({n::kGuideTravelNote});
    TravelPromptPopup* popup = TravelPromptPopup::Instance();
    popup->Show(TravelDestination{120, 80, 10010, "主城"});
    engine::test::Step();
    ASSERT_TRUE(popup->goButton);
    EXPECT_EQ(popup->destinationLabel->GetText(), "主城");
    std::vector<std::string> captions;
    int frames = 0;
    // Same sampling as for the item panel: only changes of caption are stored, and the loop ends
    // when the walk is sent, or at 300 frames.
    for (; frames < 300 && recorder.entries.empty(); ++frames) {
        if (captions.empty() || captions.back() != popup->goButton->text) captions.push_back(popup->goButton->text);
        engine::test::Step();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"前往(5)", "前往(4)", "前往(3)", "前往(2)", "前往(1)"}));
    EXPECT_NEAR(frames, 150, 2);
    const auto* walk = recorder.Last<scene::TravelTarget>(n::kGuideTravelNote);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(std::make_tuple(walk->x, walk->y, walk->mapId), std::make_tuple(120, 80, 10010));
    EXPECT_FALSE(popup->isOpen);
    // Two more seconds after the close: a countdown that kept running could send the walk a second
    // time.
    engine::test::StepFor(2.0);
    EXPECT_EQ(recorder.entries.size(), 1u) << "the countdown stopped with the close";

    // Without a destination: no walk, still closed.
    TravelPromptPopup::instance = {};
    TravelPromptPopup* bare = TravelPromptPopup::Instance();
    bare->Show();
    // Called directly, without waiting for the countdown. With no destination the number of notes
    // stays at 1, but the popup still closes.
    bare->Travel();
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_FALSE(bare->isOpen);
}

TEST_F(GuidePanels, TheFeaturePromptShowsItsCloseOnlyWhenAskedAndOpensItsWindow) {
    // Shown with the button first and without it second, so a button left visible by the first
    // round would be caught.
    for (bool withClose : {true, false}) {
        FeaturePromptPopup* popup = FeaturePromptPopup::Instance();
        popup->Show("新功能", "3", withClose);
        engine::test::Step();
        EXPECT_TRUE(FeaturePromptPopup::shown);
        ASSERT_TRUE(popup->closeButton);
        EXPECT_EQ(popup->closeButton->gameObject()->activeSelf(), withClose);
        EXPECT_EQ(popup->textLabel->GetText(), "新功能");
        popup->Close();
        // Cleared by Close itself, without a step in between; other code can read the static flag
        // right away.
        EXPECT_FALSE(FeaturePromptPopup::shown);
    }
    // Only the request is looked at: no window command opens anything.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    test::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    FeaturePromptPopup* popup = FeaturePromptPopup::Instance();
    popup->Show("新功能", "", false);
    popup->OnOpenClick(nullptr);
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kFeaturePromptOpenedWindow);
    EXPECT_EQ(request->mode, 1) << "only opens";
    EXPECT_FALSE(FeaturePromptPopup::shown);
}

TEST_F(GuidePanels, ClosingAPromptNeverShownCreatesItAndLeavesTheWindowCountAlone) {
    // Current only looks and may return null, whereas Instance creates the popup when there is
    // none.
    EXPECT_EQ(WindowHintPopup::Current(), nullptr) << "none before the first Instance";
    // A value other than zero, so that a close which wrongly counted down would show as 1.
    ui::WindowManager::openCount = 2;
    FeaturePromptPopup::Instance()->Close();
    EXPECT_NE(FeaturePromptPopup::instance.get(), nullptr);
    EXPECT_FALSE(FeaturePromptPopup::shown);
    EXPECT_EQ(ui::WindowManager::openCount, 2);
}

TEST_F(GuidePanels, TheWindowHintTogglesItsWindowAndCloses) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    test::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    WindowHintPopup* popup = WindowHintPopup::Instance();
    EXPECT_EQ(WindowHintPopup::Current(), popup);
    popup->Show("背包满了", false);
    engine::test::Step();
    EXPECT_EQ(popup->textLabel->GetText(), "背包满了");
    EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3(230, -50, -200));
    popup->OnOpenClick(nullptr);
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kWindowHintOpenedWindow);
    // The feature prompt sends mode 1 for its window; this hint sends 0, so tapping it while the
    // window is open closes that window.
    EXPECT_EQ(request->mode, 0) << "toggles";
    EXPECT_FALSE(popup->isOpen);
}

// ---------------------------------------------------------------- introduction overlay

TEST(FeatureIntroKeys, TheFlagsFollowTheSeparatorAndTheKeyLosesThem) {
    struct Case {
        const char* text;
        const char* key;
        // In order: inModule82, endGuide and noName, read from the first, second and third
        // character after the separator.
        bool a, b, c;
    };
    // A flag is set only by the character 1 at its place. "Bag#011" gives false, true, true; in
    // "Bag#10x" the x counts as not set, and for "Bag#" the missing characters do too, though the
    // separator is still cut off the key.
    const Case cases[] = {
        {"Module85Window", "Module85Window", false, false, false},
        {"#111", "#111", false, false, false},  // the separator first: no flags, whole key
        {"Bag#1", "Bag", true, false, false},
        {"Bag#011", "Bag", false, true, true},
        {"Bag#10x", "Bag", true, false, false},
        {"Bag#", "Bag", false, false, false},
    };
    for (const Case& c : cases) {
        const FeatureIntroKey k = FeatureIntroKey::Parse(c.text);
        EXPECT_EQ(k.key, c.key) << c.text;
        EXPECT_EQ(std::make_tuple(k.inModule82, k.endGuide, k.noName), std::make_tuple(c.a, c.b, c.c)) << c.text;
    }
}

TEST_F(GuidePanels, TheOverlayHidesTheNameOnFlagThreeAndRestoresTheSlideTimeAfterTheFlight) {
    ui::GameGlobals::CoverWidth = 1236;
    ui::GameGlobals::CoverHeight = 740;
    // The row's third entry carries the feature key and flags: "Bag#001" gives the key Bag with
    // only the third flag, noName, set.
    framework::ConfigTables::Instance().SetTableForTests(
        GuideSession::kPictureTable, framework::Json::Deserialize(R"({"G1": ["a", "b", "Bag#001"]})"));
    GuideSession::guideName = "G1";
    // The overlay switches off the UI camera on the object of this name during the flight, so the
    // test has to provide one.
    auto anchors = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[7]);
    auto camera = anchors->AddComponent<uikit::UICamera>();
    // Left open on purpose, so that the overlay has a prompt to close when it shows.
    FeaturePromptPopup::Instance()->Show("新功能", "", false);
    FeatureIntroOverlay* overlay = FeatureIntroOverlay::Instance();
    overlay->Show();
    EXPECT_FALSE(FeaturePromptPopup::shown) << "the overlay closes the shown prompt";
    engine::test::Step();
    ASSERT_TRUE(overlay->built);
    EXPECT_EQ(overlay->featureKey, "Bag");
    EXPECT_TRUE(overlay->noName);
    EXPECT_FALSE(overlay->nameLabel->gameObject()->activeSelf());
    EXPECT_TRUE(FeatureIntroOverlay::shown);

    // Tapping the background starts the icon's flight. From here until it ends the global slide
    // time is shortened and the UI camera is off, and both have to be put back, or every later
    // window would slide too fast and input would stay dead.
    overlay->OnBackgroundClick(nullptr);
    EXPECT_FLOAT_EQ(ui::GameGlobals::SlideInTime, 0.1f) << "while the icon flies";
    EXPECT_FALSE(camera->enabled()) << "no UI input while the icon flies";
    EXPECT_FALSE(overlay->background->gameObject()->activeSelf());
    // One second is longer than the flight. Afterwards the overlay has released itself, so the raw
    // overlay pointer must not be used again; the camera belongs to the anchors object and is
    // still there.
    engine::test::StepFor(1.0);
    EXPECT_FLOAT_EQ(ui::GameGlobals::SlideInTime, 0.5f) << "back after the flight";
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(FeatureIntroOverlay::shown);
    EXPECT_FALSE(FeatureIntroOverlay::instance);
}

TEST_F(GuidePanels, AnEffectThatArrivesAfterTheOverlayWentAwayIsDestroyed) {
    FeatureIntroOverlay* overlay = FeatureIntroOverlay::Instance();
    overlay->Show();
    engine::test::Step();
    // Builds the parameter the loader would pass on, with a bundle read from the development data,
    // so the test decides when the effect "arrives".
    auto loaded = [] {
        framework::LoadParam asset;
        asset.path = "effect/item_glow";
        std::string error;
        asset.bundle = engine::AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res/effect/item_glow.iphone.assetbundle", &error);
        EXPECT_TRUE(asset.bundle) << error;
        return asset;
    };
    framework::LoadParam shownAsset = loaded();
    // While the overlay is shown, the loaded effect becomes its child and is scaled up by 333.
    overlay->OnEffectLoaded(shownAsset);
    ASSERT_TRUE(overlay->effect) << "the bundle holds the effect";
    EXPECT_EQ(overlay->effect->transform()->parent(), overlay->transform());
    EXPECT_EQ(overlay->effect->transform()->localScale(), engine::Vector3(333, 333, 333));

    // Stands for an overlay that went away during loading. The object itself is kept, so that the
    // callback can still be called on it.
    FeatureIntroOverlay::shown = false;
    framework::LoadParam lateAsset = loaded();
    overlay->OnEffectLoaded(lateAsset);
    // Destruction takes effect with the step; only after it does the handle read as empty.
    engine::test::Step();
    EXPECT_FALSE(overlay->effect) << "destroyed at once";
}
