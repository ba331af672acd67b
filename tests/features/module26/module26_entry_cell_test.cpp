// The settings category entry row (its stars, where its go button jumps)
// and Module26's category page that lists the rows.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/LinkPreparation.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module20/Module20Windows.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26EntryCell.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Panel.h"
#include "features/module42/Module42Window.h"
#include "features/names/FeatureNames.h"
#include "features/settings/GameSettings.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"

using namespace features;
namespace n = features::names;

namespace {

// Row under test on its own game object, with the local player and the open features held in
// globals that the fixture sets. A click is judged by the window requests it sends and by the
// statics it leaves for the target window, so no window has to be built.
class Module26EntryCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        // The requests are recorded, not carried out.
        framework::AppFacade::Instance();
        // Without its command the notification still goes out, so a NotificationRecorder sees the
        // request while no window opens.
        framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
        // With AllOpen false, a target counts as open when a test puts it into OpenFeatures; the
        // set starts empty so that nothing carries over from another test.
        ui::GameGlobals::AllOpen = false;
        ui::GameGlobals::OpenFeatures.clear();
        auto own = std::make_shared<framework::LocalPlayerData>();
        // Level 30 is also the default level in Click, so a plain click sits exactly on the limit
        // and passes, while 31 is refused.
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
        go = engine::GameObject::Create("Row");
        cell = go->AddComponent<Module26EntryCell>();
        cell->Build();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(go.get());
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::GameGlobals::OpenFeatures.clear();
        // JumpBlocked and the pending links are static and outlive the row, so they are put back
        // here even when a test stops early.
        scene::SceneState::JumpBlocked = false;
        PendingLinks::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Reset();
    }
    // The window-open requests a click on the entry sends.
    std::vector<framework::WindowOpenRequest> Click(const std::string& target, int32_t level = 30) {
        // The entry's values are stars, target, required level and name; here just the target and
        // the level vary.
        cell->SetData(engine::Value(Module26Entry{3, target, level, "甲"}));
        // The recorder has to exist before the click, and being local it starts empty on each
        // call, so a test can click several times and compare each result alone.
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        cell->OnGoClick(nullptr);
        std::vector<framework::WindowOpenRequest> out;
        // Bodies that are not a WindowOpenRequest are skipped; the order of sending is kept, which
        // lets the callers check that opening comes before closing.
        for (const auto& e : recorder.entries)
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>()) out.push_back(*r);
        return out;
    }
    engine::Handle<engine::GameObject> go;
    engine::Handle<Module26EntryCell> cell;
};

TEST_F(Module26EntryCellTest, StarsFillUpToTheRatingAndNoFurther) {
    // The rating is clamped to the five stars: 7 fills 5 and -1 fills none. All cases run on one
    // row, so 0 after 3 also shows that stars filled earlier are emptied again.
    const struct { int32_t stars, filled; } cases[] = {{3, 3}, {0, 0}, {7, 5}, {-1, 0}};
    for (const auto& c : cases) {
        cell->SetData(engine::Value(Module26Entry{c.stars, "X", 1, "甲"}));
        int32_t filled = 0;
        ASSERT_EQ(cell->stars.size(), 5u);
        for (const auto& s : cell->stars) filled += s->GetSpritePath() == Module26EntryCell::FilledStar() ? 1 : 0;
        EXPECT_EQ(filled, c.filled) << c.stars;
    }
    // Anything but an entry forgets the entry and leaves the row.
    cell->SetData(engine::Value(5));
    // The body 5 is an integer, not an entry, so the row drops what it held from the last case and
    // a click then has no target to send.
    EXPECT_FALSE(cell->entry);
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    cell->OnGoClick(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(Module26EntryCellTest, GoOpensTheTargetThenClosesThePanel) {
    ui::GameGlobals::OpenFeatures = {"Module30Window", n::kModule26ValueKeyA};
    // Closing travels as the same request type as opening, with the panel's name and the values -1
    // and 2 where an open request carries 0 and 0.
    const framework::WindowOpenRequest close{n::kModule26PanelName, -1, 2, {}};
    // Comparing whole vectors fixes both the count and the order: the target's request first, the
    // panel's close second.
    EXPECT_EQ(Click("Module30Window"),
              (std::vector<framework::WindowOpenRequest>{{"Module30Window", 0, 0, {}}, close}));
    // Two underscores: the key and the first value only, which Module42's
    // window starts on.
    InstallItemDetailTargets();
    // The target splits at the underscores: the part before the first is the feature to open, 12
    // is the value handed on, and 9 is dropped.
    EXPECT_EQ(Click(std::string(n::kModule26ValueKeyA) + "_12_9"),
              (std::vector<framework::WindowOpenRequest>{{n::kModule26ValueKeyA, 0, 0, {}}, close}));
    // The open request's body stays empty, so the value reaches the window through this static
    // instead.
    EXPECT_EQ(Module42Window::SelectedId, 12);
    // The instance window selects the map, Module20's shop opens on the page.
    ASSERT_STREQ(n::kModule26ValueKeyB, ui::shortcut::kHostP52);
    // The clicks below reach these windows by name, so the keys must spell the same names; the
    // assertions stop the test here if they drift apart.
    ASSERT_STREQ(n::kModule26ValueKeyC, n::kModule20WindowName);
    // This replaces the earlier set, so the targets used above no longer count as open.
    ui::GameGlobals::OpenFeatures = {n::kModule26ValueKeyB, n::kModule26ValueKeyC};
    EXPECT_EQ(Click(std::string(n::kModule26ValueKeyB) + "_20500"),
              (std::vector<framework::WindowOpenRequest>{{n::kModule26ValueKeyB, 0, 0, {}}, close}));
    EXPECT_EQ(InstanceWindow::pendingId, 20500);
    // Here the value after the underscore is text, a kind of Module20's window, and not a number
    // as in the two targets before.
    EXPECT_EQ(Click(std::string(n::kModule26ValueKeyC) + "_" + n::kModule20Kind2),
              (std::vector<framework::WindowOpenRequest>{{n::kModule26ValueKeyC, 0, 0, {}}, close}));
    EXPECT_EQ(Module20Window::currentKind, n::kModule20Kind2);
    // TearDown does not touch the installed service or these three window statics, so the test
    // puts them back itself; otherwise a later test would start on the selections made here.
    engine::Service<IItemDetailTargets>::Uninstall(engine::Service<IItemDetailTargets>::Find());
    Module42Window::SelectedId = Module42Window::kNoSelection;
    InstanceWindow::pendingId = InstanceRules::kNoPending;
    Module20Window::currentKind = n::kModule20Kind1;
}

// A refused click sends neither the open nor the close request, so the player keeps the panel.
// Each check has one reason for refusal, with the other conditions met.
TEST_F(Module26EntryCellTest, NothingOpensWhenRefused) {
    ui::GameGlobals::OpenFeatures = {"Module30Window"};
    EXPECT_TRUE(Click("Module30Window", 31).empty());  // one level above the own
    EXPECT_TRUE(Click("Module31Window").empty());      // closed feature: the panel stays
    scene::SceneState::JumpBlocked = true;
    EXPECT_TRUE(Click("Module30Window").empty());
    // Lifted before the next click, so that its empty result comes from the special target and not
    // from the block.
    scene::SceneState::JumpBlocked = false;
    // This target opens no window: it leaves a pending travel flag instead, although OpenFeatures
    // lists just Module30Window. TearDown clears the flag.
    EXPECT_TRUE(Click(n::kModule26SpecialTargetA).empty());
    EXPECT_TRUE(PendingLinks::Module26TravelPending);
}

}  // namespace

// ---------------------------------------------------------------- category page

namespace {

// Runs the category page on a generated table, with the own level at 30 so that each category has
// one entry that is listed and one that is not.
class Module26CategoryPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        GameSettings::Reset();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        // The tests create the page themselves, so the handle can still be empty if one ends
        // before that.
        if (go) engine::Object::DestroyImmediate(go.get());
        // The preset, the config table and the settings are shared by all pages, so a value left
        // here would change what the next test's page opens on.
        Module26CategoryPage::PresetIndex = -1;
        framework::ConfigTables::Instance().Reset();
        GameSettings::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Reset();
    }
    // A selected icon's frame is told apart by its width of 90.
    static bool Selected(const engine::Handle<uikit::UIAtlasSprite>& frame) { return frame->GetWidth() == 90; }
    // A table of the categories; category c lists entries named "c-level".
    Module26CategoryPage* Page(int32_t categories) {
        std::string text = "{";
        for (int32_t c = 1; c <= categories; ++c) {
            const std::string d = std::to_string(c);
            // Category 1 becomes "1":{"icon":"i1","entries":[...]} with the entries "1-30" at
            // level 30 and "1-31" at level 31. The inner parentheses make the right side a
            // std::string first; without them two character pointers would be added, which does
            // not compile.
            text += (c > 1 ? "," : "") + ("\"" + d + "\":{\"icon\":\"i" + d + "\",\"entries\":[") + "{\"name\":\"" + d +
                    "-30\",\"target\":\"W\",\"stars\":1,\"level\":30}," + "{\"name\":\"" + d +
                    "-31\",\"target\":\"W\",\"stars\":1,\"level\":31}]}";
        }
        text += "}";
        // The table must be in place before OnInit, which fills the page from it.
        framework::ConfigTables::Instance().SetTableForTests(n::kGameSettingsTable, framework::Json::Deserialize(text));
        go = engine::GameObject::Create("Page");
        auto page = go->AddComponent<Module26CategoryPage>();
        page->OnInit();
        // The raw pointer is borrowed: the component belongs to go and lives until TearDown
        // destroys that object.
        return page.get();
    }
    static std::vector<std::string> Names(const Module26CategoryPage* p) {
        std::vector<std::string> out;
        for (const auto& e : p->listed) out.push_back(e.name);
        return out;
    }
    static std::vector<std::string> Icons(const Module26CategoryPage* p) {
        std::vector<std::string> out;
        // Each icon's object is named after its category number, so the names show which
        // categories the current page holds.
        for (const auto& i : p->icons) out.push_back(i->gameObject()->name());
        return out;
    }
    engine::Handle<engine::GameObject> go;
};

TEST_F(Module26CategoryPageTest, SevenCategoriesPageWithArrowsAndKeepTheEntries) {
    Module26CategoryPage* page = Page(7);
    // Five icons fit on a page, so 7 categories round up to 2 pages: 1 to 5, then 6 and 7.
    EXPECT_EQ(page->pageCount, 2);
    EXPECT_EQ(Icons(page), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(page->previousArrow->gameObject()->activeSelf());
    EXPECT_TRUE(page->nextArrow->gameObject()->activeSelf());
    // Category 1 is listed up to the own level, its frame selected.
    EXPECT_EQ(Names(page), (std::vector<std::string>{"1-30"}));
    EXPECT_TRUE(Selected(page->frames[0]));
    // Icon 2 counts from zero and is category 3.
    page->OnIconClick(page->icons[2]->gameObject());
    EXPECT_EQ(Names(page), (std::vector<std::string>{"3-30"}));
    EXPECT_FALSE(Selected(page->frames[0]));
    EXPECT_TRUE(Selected(page->frames[2]));
    page->NextPage();
    EXPECT_EQ(Icons(page), (std::vector<std::string>{"6", "7"}));
    EXPECT_TRUE(page->previousArrow->gameObject()->activeSelf());
    EXPECT_FALSE(page->nextArrow->gameObject()->activeSelf());
    // Turning the page does not change the chosen category: 3 stays listed, and as its icon is not
    // among 6 and 7, no frame is selected.
    EXPECT_EQ(Names(page), (std::vector<std::string>{"3-30"}));
    for (const auto& f : page->frames) EXPECT_FALSE(Selected(f));
    page->NextPage();  // no page 3
    EXPECT_EQ(page->currentPage, 2);
    page->PreviousPage();
    EXPECT_EQ(Icons(page).size(), 5u);
}

TEST_F(Module26CategoryPageTest, FewCategoriesShowNoArrowsAndThePresetIsResetOnClose) {
    // A value other than -1 is needed here, so that the -1 after OnClose proves a reset.
    Module26CategoryPage::PresetIndex = 0;
    Module26CategoryPage* page = Page(5);
    // Five categories fill exactly one page, the largest count that needs no arrows.
    EXPECT_FALSE(page->previousArrow->gameObject()->activeSelf());
    EXPECT_FALSE(page->nextArrow->gameObject()->activeSelf());
    EXPECT_EQ(Names(page), (std::vector<std::string>{"1-30"}));
    EXPECT_TRUE(Selected(page->frames[0]));
    // Closing lets go of the icons and the grid but not of the page's own object, which TearDown
    // still destroys.
    page->OnClose();
    EXPECT_EQ(Module26CategoryPage::PresetIndex, -1);
    EXPECT_TRUE(page->icons.empty());
    EXPECT_FALSE(page->entryGrid);
}

TEST_F(Module26CategoryPageTest, AMissingTableGivesAnEmptyPage) {
    // The page is built by hand because Page() would install a table. With none there, OnInit must
    // come through with zero pages, no icons and no entries.
    go = engine::GameObject::Create("Page");
    auto page = go->AddComponent<Module26CategoryPage>();
    page->OnInit();
    EXPECT_EQ(page->pageCount, 0);
    EXPECT_TRUE(page->icons.empty());
    EXPECT_TRUE(page->listed.empty());
}

// ---------------------------------------------------------------- announcement page

class Module26AnnouncementPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        go = engine::GameObject::Create("Announcement");
        page = go->AddComponent<Module26AnnouncementPage>();
        // Build runs before any data is shown, since SetData fills widgets such as the claim
        // button that must exist by then.
        page->Build();
    }
    void TearDown() override {
        if (go) engine::Object::DestroyImmediate(go.get());
        framework::AppFacade::Reset();
        engine::test::Reset();
    }
    // Plays the part of an arriving announcement: the page gets it as a shared pointer inside a
    // Value. It can be called repeatedly on one page, each call replacing what was shown.
    void Show(std::vector<Module26Reward> rewards, std::string state) {
        auto a = std::make_shared<Module26Announcement>();
        a->title = "公告";
        a->lines = {"第一行", "第二行"};
        a->claimState = std::move(state);
        a->rewards = std::move(rewards);
        page->SetData(engine::Value(a));
        engine::test::Step(2);  // the cells build when they start
    }
    engine::Handle<engine::GameObject> go;
    engine::Handle<Module26AnnouncementPage> page;
};

TEST_F(Module26AnnouncementPageTest, RewardsStandInARowAndTakeNoTaps) {
    Show({}, "0");
    EXPECT_TRUE(page->rewardCells.empty());
    Show({{1, 100101, 2, 0}, {2, 100102, 1, 0}, {3, 100103, 5, 0}}, "0");
    ASSERT_EQ(page->rewardCells.size(), 3u) << "a second reply replaces the first one's icons";
    // The cells stand 82 apart from x 250: 250, 332, 414, all at the same height.
    const float xs[] = {250, 332, 414};
    for (size_t k = 0; k < 3; ++k) {
        engine::GameObject* cell = page->rewardCells[k].get();
        EXPECT_EQ(cell->transform()->localPosition().x, xs[k]);
        EXPECT_EQ(cell->transform()->localPosition().y, -485);
        auto box = cell->GetComponent<engine::BoxCollider>();
        // A cell passes with no collider at all or with a disabled one, as neither can be hit by a
        // tap.
        EXPECT_TRUE(!box || !box->enabled()) << "reward " << k << " reacts to taps";
    }
}

TEST_F(Module26AnnouncementPageTest, TheClaimButtonFollowsTheClaimState) {
    // Just the claimable state enables the button and just the claimed state changes its text; an
    // unknown state such as "7" keeps the claimable text on a disabled button.
    const struct {
        const char* state;
        bool enabled;
        int32_t text;
    } cases[] = {{Module26AnnouncementPage::kClaimableState, true, 101181},
                 {Module26AnnouncementPage::kClaimedState, false, 101182},
                 {"7", false, 101181}};
    // The same page goes through all states, so the last case also shows that the claimed text is
    // taken back.
    for (const auto& c : cases) {
        Show({}, c.state);
        EXPECT_EQ(page->claimButton->IsEnabled(), c.enabled) << c.state;
        EXPECT_EQ(page->claimButton->GetText(), framework::TextTable::GetTextById(c.text)) << c.state;
    }
    page->MarkClaimed();
    EXPECT_FALSE(page->claimButton->IsEnabled());
}

}  // namespace
