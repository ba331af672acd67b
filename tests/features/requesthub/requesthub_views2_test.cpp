// The request hub's map rank panel (tabs, footer, countdown, rows and their
// walks, the view Module14 reaches), the instance entry cell (its row
// states, selection, raise, action checks, blink and effect band) and the
// intro scene (which models go where, the animator values, the timed steps
// and what its end restores).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/JsonOnlyGlb.h"
#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceNames.h"
#include "features/module14/Module14Data.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/MapRankPanel.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/settings/GameSettings.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;
using framework::Json;
using framework::JsonValue;

namespace {

// Whether a load of the address is queued or under way.
bool Requested(const std::string& path) {
    // Looks in both places an unfinished load can be, the queue of paths and the list of requests
    // under way, and skips null entries in that list. A path found in neither gives false.
    const auto& loader = framework::ResourceLoader::Instance();
    if (loader.queued().count(path)) return true;
    for (const auto& r : loader.loading())
        if (r && r->path() == path) return true;
    return false;
}

// Base fixture for the panel tests and for the two fixtures below. It sets up the process-wide
// state the views read (texts, module data, local player, UI root, loader) and empties it after
// each test, so no test sees another's rows or requests.
class HubViews2Test : public ::testing::Test {
protected:
    void SetUp() override {
        features::test::ResetHubViews();
        // The table holds just the texts whose wording the tests compare. The {0} of the title
        // takes the formatted countdown, which gives strings such as T 00:00:01.
        framework::TextTable::Load(
            "hub.rank.title=T {0}\ninstance_entry.title=副本：\ninstance_entry.variant=难度：\n"
            "instance_entry.raised=加成：\ninstance_entry.remaining=剩余：\ninstance_entry.fixed_kind=限定\n"
            "instance_entry.progress_notice=主线未完成\n");
        Module14Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The row walk test expects this map id as First of its move, and the footer test expects
        // the text below in the footer label.
        own_->MapId = 20210;
        own_->ExtraText = "云天行";
        framework::DataManager::Instance().LocalPlayer = own_;
        // A leftover travel request would outlive its test because it is static, so it is dropped
        // here and again in TearDown.
        ui::AutoTravel::pendingRequest.reset();
        framework::ResourceLoader::Instance().Reset();
    }
    // The statics are emptied first and the engine is shut down last, so that nothing global still
    // refers to engine objects when they go.
    void TearDown() override {
        framework::ResourceLoader::Instance().Reset();
        AnimatedModelView::ResetForTests();
        ui::AutoTravel::pendingRequest.reset();
        Module14Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Tests call Fire on this channel themselves, so one call is one countdown tick and no real
    // time has to pass.
    std::shared_ptr<framework::TimerChannel> Timer() {
        return framework::EventChannels::GetTimer(framework::kMainChannelName);
    }
    // Adds the panel and runs one frame so that its start code has run. Module data meant for the
    // first display must be set before this call; data set later needs a tab click or a Refresh to
    // show.
    MapRankPanel* Panel() {
        MapRankPanel* panel = AddMapRankPanel(root_->gameObject());
        engine::test::Step(1);
        return panel;
    }
    // Copies the entries out of the list's values. Items of another type are left out, so a size
    // check counts rows of HubViewEntry and not raw list items.
    static std::vector<HubViewEntry> Shown(const MapRankPanel& panel) {
        std::vector<HubViewEntry> out;
        for (const engine::Value& v : panel.list->GetList()->items)
            if (const auto* e = v.TryAs<HubViewEntry>()) out.push_back(*e);
        return out;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
};

// ---------------------------------------------------------------- map rank panel

TEST_F(HubViews2Test, EachTabShowsItsListFooterAndListHeight) {
    // The key of Lists is the panel's tabState and not the tab's place on screen: tab A shows list
    // 1, tab B list 0 and tab C list 2. Each list has a different name in it, so a mix-up shows in
    // the row check.
    Module14Data::Lists[0] = {{1, "甲", "3", 1, 1}};
    Module14Data::Lists[1] = {{2, "乙", "4", 1, 1}};
    Module14Data::Lists[2] = {{3, "丙", "5", 0, 0}};
    // ValueA belongs to state 1 and ValueB to state 0, so the footer reads 11 on tab A and 22 on
    // tab B.
    Module14Data::ValueA = 11;
    Module14Data::ValueB = 22;
    MapRankPanel* panel = Panel();
    ASSERT_TRUE(panel->list);
    EXPECT_EQ(panel->tabState, 1) << "the first tab at start";
    EXPECT_EQ(panel->footerTextLabel->GetText(), "云天行");

    struct Case {
        const char* tab;
        int32_t state;
        const char* row;
        bool footer;
        const char* footerValue;
        float clipHeight;
        bool dragging;
    };
    // Tab C comes first because the panel starts in state 1. The first click then has to hide the
    // footer, and the next one has to bring it back along with the shorter list.
    const Case cases[] = {{n::kMapRankTabC, 2, "丙", false, nullptr, 206, true},
                          {n::kMapRankTabB, 0, "甲", true, "22", 148, false},
                          {n::kMapRankTabA, 1, "乙", true, "11", 148, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        auto tab = engine::GameObject::Find(c.tab);
        ASSERT_TRUE(tab);
        panel->OnTabClicked(tab.get());
        EXPECT_EQ(panel->tabState, c.state);
        ASSERT_EQ(Shown(*panel).size(), 1u);
        EXPECT_EQ(Shown(*panel)[0].Name, c.row);
        EXPECT_EQ(panel->footerValueLabel->gameObject()->activeSelf(), c.footer);
        EXPECT_EQ(panel->footerDivider->gameObject()->activeSelf(), c.footer);
        // Tab C has no expected value because its footer label is hidden, and whatever text
        // remains in it does not matter.
        if (c.footerValue) EXPECT_EQ(panel->footerValueLabel->GetText(), c.footerValue);
        // Without the footer the list gains its room: 206 high instead of 148, which is 58 more.
        // Dragging is enabled just in that taller state.
        EXPECT_EQ(panel->list->ClipRect().w, c.clipHeight);
        EXPECT_EQ(panel->list->DragPanel()->enabled(), c.dragging);
        // The chosen tab's icon is opaque and the other two are at half alpha. Checking all three
        // after each click also proves that the tab chosen before was dimmed again.
        const engine::Handle<ui::IconCell> tabs[3] = {panel->firstTab, panel->secondTab, panel->thirdTab};
        for (const auto& t : tabs) EXPECT_FLOAT_EQ(t->iconAlpha, t->gameObject()->name() == c.tab ? 1.0f : 0.5f);
    }
}

TEST_F(HubViews2Test, ATabWithoutAStoredListKeepsTheRowsAndAnUnknownObjectOnlyRefreshes) {
    Module14Data::Lists[1] = {{2, "乙", "4", 1, 1}};
    MapRankPanel* panel = Panel();
    // The key is erased rather than given an empty list, because a missing list is the case under
    // test: the rows of the tab shown before stay.
    Module14Data::Lists.erase(2);
    panel->OnTabClicked(engine::GameObject::Find(n::kMapRankTabC).get());
    ASSERT_EQ(Shown(*panel).size(), 1u);
    EXPECT_EQ(Shown(*panel)[0].Name, "乙");
    Module14Data::Lists[2] = {{3, "丙", "5", 0, 0}, {4, "丁", "6", 0, 0}};
    // The root is not a tab, so this click picks no new state. tabState is 2 from the earlier
    // click on tab C, which took effect although there was no list, and the refresh now finds the
    // two rows stored since.
    panel->OnTabClicked(root_->gameObject());
    EXPECT_EQ(panel->tabState, 2);
    EXPECT_EQ(Shown(*panel).size(), 2u);
}

TEST_F(HubViews2Test, TheCountdownStopsAtZeroAndLeavesTheTitle) {
    struct Case {
        int64_t start;
        std::vector<std::string> titles;  // after each tick
    };
    // From 2 the first tick shows 1 and the second shows 0, and the two further ticks change
    // nothing. From 0 the title is never written and stays empty, so the panel does not show a
    // zero time it has not counted down to.
    const Case cases[] = {{2, {"T 00:00:01", "T 00:00:00", "T 00:00:00", "T 00:00:00"}}, {0, {"", "", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Module14Data::Countdown = c.start;
        MapRankPanel* panel = Panel();
        for (size_t i = 0; i < c.titles.size(); ++i) {
            Timer()->Fire();
            EXPECT_EQ(panel->titleLabel->GetText(), c.titles[i]) << "tick " << i + 1;
        }
        EXPECT_EQ(panel->countdownSeconds, 0);
        // An index of -1 means the panel's tick is no longer registered on the timer channel. The
        // countdown ends by removing its listener and not just by ignoring further ticks.
        EXPECT_EQ(Timer()->IndexOf(framework::ChannelListener(panel, &MapRankPanel::TickCountdown)), -1);
        // Each case makes its own panel, so the old one is destroyed before the next case starts
        // another countdown.
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

// Stands in for the travel service and records the MoveTo requests. The two other ways of moving
// report success but leave no trace in moves.
struct Mover : ui::ITravelMover {
    std::vector<framework::IndexPair> moves;
    bool MoveTo(const framework::IndexPair& request, int32_t) override {
        moves.push_back(request);
        return true;
    }
    bool MoveToPoint(engine::Vector2, int32_t) override { return true; }
    bool MovePlayerTo(float, float) override { return true; }
};

TEST_F(HubViews2Test, ARowWalksToItsPositionUnlessItHasNone) {
    Mover mover;
    engine::ScopedService<ui::ITravelMover> moverSlot(&mover);
    // The cell is used without any built objects, since taking data and answering a click need
    // none here.
    MapRankCell cell;
    // The last two fields of the entry are x and y. An x of -1 means the row has no position, even
    // though y is a normal 40.
    cell.SetData(engine::Value(HubViewEntry{1, "甲", "3", -1, 40}));
    cell.OnClicked(nullptr);
    EXPECT_TRUE(mover.moves.empty()) << "x -1 stays";
    cell.SetData(engine::Value(HubViewEntry{1, "甲", "3", 30, 40}));
    cell.OnClicked(nullptr);
    ASSERT_EQ(mover.moves.size(), 1u);
    // The map comes from the local player's MapId set in SetUp, because the entry itself carries
    // just x and y.
    EXPECT_EQ(mover.moves[0].First, 20210);
    EXPECT_EQ(mover.moves[0].X, 30);
    EXPECT_EQ(mover.moves[0].Y, 40);
    // A value of another type must clear the entry. If the old one stayed, this click would walk
    // to 30, 40 again and the count would become 2.
    cell.SetData(engine::Value(std::string("no entry")));
    cell.OnClicked(nullptr);
    EXPECT_FALSE(cell.entry);
    EXPECT_EQ(mover.moves.size(), 1u);
}

TEST_F(HubViews2Test, TheBannerLiesUnderTheScreenRootOfTheCountdown) {
    MapRankPanel* panel = Panel();
    panel->ShowBanner();  // no screen root yet: nothing
    // The anchor is made by hand as the parent the banner needs. After this the same call adds
    // exactly one label, 200 below the anchor's origin.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(root_->gameObject(), 568, 320, 0);
    panel->ShowBanner();
    auto labels = ui::HudScreenAnchors::TopRightAnchor->GetComponentsInChildren<uikit::UILabel>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->GetText(), framework::TextTable::GetText(n::kMapRankBannerText));
    EXPECT_EQ(labels[0]->transform()->localPosition().y, -200);
    // The anchor is static, so it is emptied here, before the object it refers to is destroyed.
    ui::HudScreenAnchors::TopRightAnchor = {};
}

TEST_F(HubViews2Test, Module14ReachesThePanelOnlyWhileItLives) {
    // The view is registered before any panel exists. It has to look up the living panel at each
    // call, which is why Exists changes as the panel is made and destroyed while the view object
    // stays the same.
    engine::ScopedService<IModule14HubView> slot(&MapRankPanelHubView());
    IModule14HubView* view = engine::Service<IModule14HubView>::Find();
    EXPECT_FALSE(view->Exists());
    view->Refresh();  // nothing to refresh
    MapRankPanel* panel = Panel();
    EXPECT_TRUE(view->Exists());
    EXPECT_EQ(view->CurrentTab(), 1);
    // The panel is in state 1, so this is the list that Refresh has to read. Storing the list
    // alone does not update the rows.
    Module14Data::Lists[1] = {{5, "戊", "9", 0, 0}};
    view->Refresh();
    EXPECT_EQ(Shown(*panel).size(), 1u);
    // One tick after setting 5 the title reads 4 seconds, so the number is lowered before it is
    // written.
    view->SetCountdown(5, true);
    Timer()->Fire();
    EXPECT_EQ(panel->titleLabel->GetText(), "T 00:00:04");
    engine::Object::DestroyImmediate(panel->gameObject());
    EXPECT_FALSE(view->Exists());
}

// ---------------------------------------------------------------- instance entry cell

struct EntryHost : IInstanceEntryHost {
    // Each Raise moves this many attempts. With 5, two raises turn 10 raised and 20 remaining into
    // 20 and 10.
    int32_t step = 5;
    int32_t progress = 0;
    InstanceEntryRow selected;
    int32_t cleared = 0;
    int32_t ListDepth() override { return 7; }
    int32_t RaiseStep() override { return step; }
    void SetSelectedRow(const InstanceEntryRow& r) override { selected = r; }
    int32_t OwnProgressValue() override { return progress; }
    void ClearPendingValue() override { ++cleared; }
};

// Adds a recording host to the base fixture. The host is declared before its service slot because
// the slot takes its address, and members are destroyed in reverse order, so the slot goes before
// the host.
class InstanceEntryCellTest : public HubViews2Test {
protected:
    // Sizes the cell and builds its objects directly instead of waiting for a frame, so a test can
    // give it a row at once. The size is set before BuildObjects runs.
    InstanceEntryCell* Cell() {
        auto cell = ui::UIFactory::AddChildComponent<InstanceEntryCell>(root_->gameObject(), 0, 0, 0);
        cell->width = InstanceEntryCell::kWidth;
        cell->height = InstanceEntryCell::kHeight;
        cell->BuildObjects();
        return cell.get();
    }
    // Parses the text and wraps it in a shared JsonValue, the form in which the cell takes its
    // row. The tests can thus show the difference between a missing key, a number and a string.
    static engine::Value Row(const char* json) {
        return engine::Value(std::make_shared<JsonValue>(Json::Deserialize(json)));
    }
    // Reads whether the button answers input, which is separate from whether it is shown: the
    // table below has a hidden button that is enabled and shown ones that are not.
    static bool ActionEnabled(InstanceEntryCell* cell) {
        return cell->actionButton->GetComponent<uikit::UIEventRelay>()->enabled();
    }
    EntryHost host_;
    engine::ScopedService<IInstanceEntryHost> hostSlot_{&host_};
};

TEST_F(InstanceEntryCellTest, TheRowDecidesTheButtonLinesAndPicture) {
    struct Case {
        const char* row;
        bool buttonShown;
        bool buttonEnabled;
        const char* raised;
        const char* remaining;
        const char* picture;
    };
    // A missing raised value hides the button and leaves its line empty, while "0" counts as
    // present. Id 20101 hides the button in spite of a raised value, and id 20102 shows it
    // disabled. The kind in the fourth row equals the instance_entry.fixed_kind text from SetUp,
    // which disables the button and empties the remaining line. Id 20103 takes the fixed picture
    // instead of one named after its id.
    const Case cases[] = {
        {R"({"id":"7","title":"幽谷","remaining":3})", false, true, "", "剩余：3", "instance_entry_7"},
        {R"({"id":"7","title":"幽谷","raised":"2","remaining":3})", true, true, "加成：2", "剩余：3",
         "instance_entry_7"},
        {R"({"id":"20101","raised":"2","remaining":3})", false, true, "加成：2", "剩余：3", "instance_entry_20101"},
        {R"({"id":"8","raised":"2","remaining":3,"kind":"限定"})", true, false, "加成：2", "", "instance_entry_8"},
        {R"({"id":"20102","raised":"2","remaining":3})", true, false, "加成：2", "剩余：3", "instance_entry_20102"},
        {R"({"id":"20103","raised":"0","remaining":0})", true, true, "加成：0", "剩余：0", "instance_entry_fixed"},
    };
    // One cell takes all the rows in turn, so each row must also undo the one before. The fifth
    // row, for example, has to bring back the remaining line that the fourth emptied.
    InstanceEntryCell* cell = Cell();
    EXPECT_TRUE(cell->itemStrip->RootObject()->activeSelf()) << "the strip shows";
    EXPECT_FALSE(cell->itemStrip->ScrollBarObject()->activeSelf()) << "without its scroll bar";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        cell->SetRow(Row(c.row));
        ASSERT_TRUE(cell->row);
        EXPECT_EQ(cell->actionButton->gameObject()->activeSelf(), c.buttonShown);
        EXPECT_EQ(ActionEnabled(cell), c.buttonEnabled);
        EXPECT_EQ(cell->raisedLabel->GetText(), c.raised);
        EXPECT_EQ(cell->remainingLabel->GetText(), c.remaining);
        EXPECT_EQ(cell->picture->GetTextureName(), framework::AssetPaths::SimplePath(c.picture));
        EXPECT_FALSE(cell->selectFrame->gameObject()->activeSelf());
    }
    cell->SetRow(Row(R"({"id":"7","remaining":3})"));
    EXPECT_EQ(cell->GetActionValue(), 1) << "a hidden button counts 1";
    // An array is valid JSON and arrives in the same wrapper, but it has no keys to read, so the
    // cell must drop the row it had.
    cell->SetRow(engine::Value(std::make_shared<JsonValue>(Json::Deserialize("[1,2]"))));
    EXPECT_FALSE(cell->row) << "a row that is no object clears the row";
}

TEST_F(InstanceEntryCellTest, OnlyAnUnraisedEntryWithAttemptsLeftAsksForTheEffect) {
    struct Case {
        const char* row;
        bool requested;
    };
    // The first row meets both conditions, raised 0 and attempts left. Each of the others breaks
    // just one of them, so a check that forgot either condition would fail.
    const Case cases[] = {{R"({"id":"1","raised":"0","remaining":1})", true},
                          {R"({"id":"1","raised":"2","remaining":1})", false},
                          {R"({"id":"1","raised":"0","remaining":0})", false}};
    const std::string effectPath = framework::AssetPaths::SimplePath(n::kInstanceEntryEffectAsset);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Drops the request made by the case before. Without this the effect of the first case
        // would still count as requested in the other two.
        framework::ResourceLoader::Instance().Reset();
        InstanceEntryCell* cell = Cell();
        // Starts from a faded button, as a blink would leave it, so that the return to full alpha
        // can be seen when no effect is wanted.
        cell->actionButton->SetColor(engine::Color(1, 1, 1, 0.3f));
        cell->SetRow(Row(c.row));
        EXPECT_EQ(Requested(effectPath), c.requested);
        if (!c.requested) EXPECT_FLOAT_EQ(cell->actionButton->GetColor().a, 1.0f) << "white again";
    }
}

TEST_F(InstanceEntryCellTest, ARowGivenBeforeTheObjectsIsShownOnceTheyAreBuilt) {
    // Made without the Cell helper, because that builds the objects at once and here the row has
    // to come first.
    auto cell = ui::UIFactory::AddChildComponent<InstanceEntryCell>(root_->gameObject(), 0, 0, 0);
    cell->SetRow(Row(R"({"id":"3","title":"幽谷","raised":"4","remaining":1})"));
    // The row is held back until there are labels to write to: row stays empty now, and
    // BuildObjects applies the waiting row, raised text included.
    EXPECT_FALSE(cell->row);
    cell->BuildObjects();
    ASSERT_TRUE(cell->row);
    EXPECT_EQ(cell->rowId, "3");
    EXPECT_EQ(cell->raisedLabel->GetText(), "加成：4");
}

TEST_F(InstanceEntryCellTest, SelectionShowsTheVariantTitleAndListOnlyWhenSelectedOrVariantZero) {
    InstanceEntryCell* cell = Cell();
    // The keys of a variant end in its number, so variant 3 uses title_3 and rewards_3. The plain
    // title is what shows until a variant is applied.
    cell->SetRow(Row(R"({"id":"1","title":"幽谷","title_0":"普通","title_3":"噩梦","rewards_3":[200001]})"));
    EXPECT_EQ(cell->titleLabel->GetText(), "副本：幽谷");
    cell->SetSelected(false, 3);
    EXPECT_FALSE(cell->selectFrame->gameObject()->activeSelf());
    EXPECT_EQ(cell->titleLabel->GetText(), "副本：幽谷") << "(false, 3) only hides the frame";
    // Variant 0 is applied even to a cell that is not selected, so the title changes from the
    // plain one to title_0 here, whereas (false, 3) left it alone.
    cell->SetSelected(false, 0);
    EXPECT_EQ(cell->titleLabel->GetText(), "难度：普通");
    cell->SetSelected(true, 3);
    EXPECT_TRUE(cell->selectFrame->gameObject()->activeSelf());
    EXPECT_EQ(cell->titleLabel->GetText(), "难度：噩梦");
    // The one id in rewards_3 gives one item in the strip.
    EXPECT_EQ(cell->itemStrip->GetList()->items.size(), 1u);
}

TEST_F(InstanceEntryCellTest, RaisingAddsTheStepAndWritesBothValuesBack) {
    InstanceEntryCell* cell = Cell();
    // With a step of 5 the values go 10, 15, 20 and 20, 15, 10, so their sum stays 30.
    cell->SetRow(Row(R"({"id":"1","raised":"10","remaining":20})"));
    cell->Raise();
    cell->Raise();
    EXPECT_EQ(cell->raisedValue, 20);
    EXPECT_EQ(cell->remainingValue, 10);
    EXPECT_EQ(cell->raisedLabel->GetText(), "加成：20");
    EXPECT_EQ(cell->remainingLabel->GetText(), "剩余：10");
    // The new values must be in the row itself as well as in the cell's fields and labels, because
    // the host is handed that row.
    EXPECT_EQ(cell->row->Find(n::kInstanceEntryKeyRaised)->AsInt(), 20);
    EXPECT_EQ(cell->row->Find(n::kInstanceEntryKeyRemaining)->AsInt(), 10);
    EXPECT_EQ(host_.selected, cell->row);
}

TEST_F(InstanceEntryCellTest, TheActionChecksAttemptsAndProgressBeforeOpeningTheActionWindow) {
    struct Case {
        const char* row;
        int32_t progress;
        const char* notice;  // none: the window opens
    };
    // Progress matters just when no attempts remain: 108 gives the low progress notice, 109 the
    // text from the table and 110 opens the window. With 2 attempts left the window opens even at
    // progress 5.
    const Case cases[] = {{R"({"id":"1","raised":"0","remaining":0})", 108, n::kInstanceEntryLowProgressNotice},
                          {R"({"id":"1","raised":"0","remaining":0})", 109, "主线未完成"},
                          {R"({"id":"1","raised":"0","remaining":0})", 110, nullptr},
                          {R"({"id":"1","raised":"0","remaining":2})", 5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + c.row);
        support::NoticeLog notices;
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        // Assigning in place clears what the last case recorded while the object keeps its
        // address, so the service slot still points to it.
        host_ = EntryHost{};
        host_.progress = c.progress;
        InstanceEntryCell* cell = Cell();
        cell->SetRow(Row(c.row));
        cell->OnAction(nullptr);
        if (c.notice) {
            EXPECT_EQ(notices.shown, std::vector<std::string>{c.notice});
            EXPECT_TRUE(opened.entries.empty());
            // A refused action must leave the host untouched. The row is selected and the pending
            // value cleared just when the window really opens.
            EXPECT_FALSE(host_.selected);
            continue;
        }
        EXPECT_TRUE(notices.shown.empty());
        const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        ASSERT_TRUE(request);
        EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kInstanceActionWindowName, 0, 0, {}}));
        EXPECT_EQ(host_.selected, cell->row);
        EXPECT_EQ(host_.cleared, 1);
    }
}

TEST_F(InstanceEntryCellTest, ARemainingValueThatIsNoNumberLeavesTheActionAlone) {
    support::NoticeLog notices;
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    InstanceEntryCell* cell = Cell();
    // The remaining value is the string "0" and not the number 0. The cell must not read it as no
    // attempts left, so neither a notice nor a window may follow.
    cell->SetRow(Row(R"({"id":"1","raised":"0","remaining":"0"})"));
    cell->OnAction(nullptr);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_TRUE(opened.entries.empty());
}

TEST_F(InstanceEntryCellTest, AClickReportsTheRowAndTheClickedName) {
    support::NotificationRecorder selected({n::kInstanceEntryCellSelectedNote});
    InstanceEntryCell* cell = Cell();
    cell->SetRow(Row(R"({"id":"1","remaining":0})"));
    cell->OnClick(cell->gameObject());
    // The name is kept in a static of the class, so it tells which cell was clicked last and not
    // something about this one cell.
    EXPECT_EQ(InstanceEntryCell::lastClickedName, cell->gameObject()->name());
    const auto* body = selected.Last<InstanceEntryRow>(n::kInstanceEntryCellSelectedNote);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, cell->row);
}

TEST_F(InstanceEntryCellTest, TheBlinkFadesToATenthInEighteenStepsAndBack) {
    InstanceEntryCell* cell = Cell();
    std::vector<float> seen;
    // Each step changes alpha by 0.05. Eighteen steps take it from 1.0 to 0.10 and eighteen more
    // take it back, so index 17 is the lowest point and index 35 is full again. The tolerance
    // allows for the rounding that adds up over the steps.
    for (int i = 0; i < 36; ++i) {
        cell->BlinkStep();
        seen.push_back(cell->blinkAlpha);
    }
    EXPECT_NEAR(seen[0], 0.95f, 1e-5);
    EXPECT_NEAR(seen[17], 0.10f, 1e-5);
    EXPECT_NEAR(seen[18], 0.15f, 1e-5);
    EXPECT_NEAR(seen[35], 1.0f, 1e-5);
    cell->BlinkStep();
    EXPECT_NEAR(cell->blinkAlpha, 0.95f, 1e-5) << "down again from full";
    // The button's own colour has to follow the counter, since that is what is seen.
    EXPECT_NEAR(cell->actionButton->GetColor().a, 0.95f, 1e-5);
}

TEST_F(InstanceEntryCellTest, TheListsCullingShowsTheEffectOnlyWhileTheButtonIsInsideTheList) {
    InstanceEntryCell* cell = Cell();
    // A plain object takes the place of the loaded effect, since the test looks just at whether
    // the object is active.
    cell->effect = engine::GameObject::Create("effect");
    engine::Transform* list = cell->transform()->parent();
    ASSERT_NE(list, nullptr);
    engine::Transform* buttonParent = cell->actionButton->transform()->parent();
    // The button's height within the list: its own y plus the size of its parent's y, cut to a
    // whole number. The cases place the list relative to this value, so they hold wherever the
    // layout puts the button.
    const int32_t b = int32_t(cell->actionButton->transform()->localPosition().y +
                              (buttonParent ? std::fabs(buttonParent->localPosition().y) : 0.0f));
    // The list is placed 1, 0, 449 and 450 below the button's value. The effect shows for a
    // distance of 1 and of 449 and is hidden at both limits.
    const struct {
        float listY;
        bool shown;
    } cases[] = {{float(b - 1), true}, {float(b), false}, {float(b - 449), true}, {float(b - 450), false}};
    for (const auto& c : cases) {
        list->SetLocalPosition(engine::Vector3(0, c.listY, 0));
        // The cell is told that it is visible in all four cases, so a hidden effect can come just
        // from the position check made during this call.
        cell->SetCellVisible(true);
        EXPECT_EQ(cell->effect->activeSelf(), c.shown) << c.listY;
    }
}

// Checks the bare rule without a fixture, as it is a static function of two numbers. The distance
// from the first to the second must be above 0 and below 450.
TEST(InstanceEntryCellRules, TheEffectShowsStrictlyInsideTheListBand) {
    const struct {
        int32_t b;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {449, true}, {450, false}};
    for (const auto& c : cases) EXPECT_EQ(InstanceEntryCell::EffectShown(0, c.b), c.shown) << c.b;
    // Both numbers are negative but the distance is still 1, so the rule depends on the difference
    // and not on the sign of either value.
    EXPECT_TRUE(InstanceEntryCell::EffectShown(-300, -299));
}

// ---------------------------------------------------------------- intro scene

// A model bundle: a glTF scene of named (nested) nodes as the asset of the name.
framework::LoadParam ModelBundle(const std::string& name, const std::string& nodes, const std::string& roots) {
    // The nodes have names and children but no meshes, which is enough for finding objects and
    // parenting them. The roots are given as indices into the node list.
    std::string text =
        R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[)" + roots + R"(]}],"nodes":[)" + nodes + "]}";
    const std::vector<uint8_t> glb = support::JsonOnlyGlb(text);
    engine::BundleWriter w(name);
    w.Add(name, engine::AssetType::Model, glb);
    framework::LoadParam p;
    p.path = "bundles/" + name;
    // The bundle is written and read back in memory, so a load handler can be called directly with
    // the result and no file or loader is involved.
    p.bundle = engine::AssetBundle::LoadFromMemory(w.Write());
    return p;
}

// The stage: the actor anchor, the two character anchors and the four
// figure slots slots/row<k+1>/slot<k>.
framework::LoadParam StageBundle() {
    // The numbers are positions in the node list: 3 is slots, whose children 4, 6, 8 and 10 are
    // the rows, each followed by its slot. A node inserted in the middle shifts the later numbers,
    // so the children lists and the roots must be changed with it.
    return ModelBundle(n::kIntroStageBundle,
                       R"({"name":"actors"},{"name":"heroA"},{"name":"heroB"},{"name":"slots","children":[4,6,8,10]},)"
                       R"({"name":"row2","children":[5]},{"name":"slot1"},{"name":"row3","children":[7]},)"
                       R"({"name":"slot2"},{"name":"row4","children":[9]},{"name":"slot3"},)"
                       R"({"name":"row5","children":[11]},{"name":"slot4"})",
                       "0,1,2,3");
}

// The guide window the captions open, as a registered view that only opens.
struct GuideWindowStub : framework::IRegisteredView, framework::IViewRegistry {
    bool open = false;
    bool IsOpen() const override { return open; }
    engine::Vector3 OpenPosition() const override { return {}; }
    void SetOpenPosition(float, float, float) override {}
    void Open(int32_t) override { open = true; }
    void Close() override { open = false; }
    void SetObjectName(const std::string&) override {}
    // The stub is its own registry and returns itself for whatever name is asked, so a caption
    // always finds a window to open.
    framework::IRegisteredView* Get(const std::string&, bool) override { return this; }
};

struct IntroHooks : IIntroSceneHooks {
    // Keeps the flags in the order they were set, so a test can tell the true of each built
    // character from the false sent at the end.
    std::vector<bool> guideFlags;
    int32_t hostRefreshes = 0;
    void SetGuideSceneFlag(bool on) override { guideFlags.push_back(on); }
    void RefreshGuideHost() override { ++hostRefreshes; }
};

class IntroSceneTest : public HubViews2Test {
protected:
    // The base resets come first. Channel 1 is turned on so that muting it can be seen, the
    // pending view name is set so that clearing it can be seen, and the overlay is off so that the
    // stage may load straight away.
    void SetUp() override {
        HubViews2Test::SetUp();
        GameSettings::Reset();
        GameSettings::Instance().Data().SetChannel1On(true);
        scene::SceneState::PendingViewName = scene::names::kPendingAnimatedModelView;
        ui::LoadingOverlay::showing = false;
    }
    // Restores this fixture's own statics before the base TearDown shuts the engine down.
    void TearDown() override {
        ui::LoadingOverlay::showing = false;
        scene::SceneState::PendingViewName.clear();
        GameSettings::Reset();
        HubViews2Test::TearDown();
    }
    // Advances the main event channel by hand. The scene's timed steps count these ticks, so the
    // numbers in the tests are tick counts and not seconds.
    static void Ticks(int32_t count) {
        for (int32_t i = 0; i < count; ++i) framework::EventChannels::Get(framework::kMainChannelName)->Tick();
    }
    static int32_t State(engine::GameObject* model) {
        auto animator = model->GetComponentInChildren<engine::Animator>(true);
        return animator ? animator->GetInteger(n::kIntroStateParameter) : -1;
    }
    IntroHooks hooks_;
    engine::ScopedService<IIntroSceneHooks> hookSlot_{&hooks_};
    GuideWindowStub guideWindow_;
    engine::ScopedService<framework::IViewRegistry> registrySlot_{&guideWindow_};
};

TEST_F(IntroSceneTest, TheFiguresGoToTheirSlotsInOrderAndPlayTogether) {
    // The argument runs against the slot number: slot k belongs to argument 5 - k and lies in row
    // k + 1. So 4 gives slot1 in row2 and 1 gives slot4 in row5.
    EXPECT_EQ(AnimatedModelView::FigureSlotPath(4), "slots/row2/slot1");
    EXPECT_EQ(AnimatedModelView::FigureSlotPath(1), "slots/row5/slot4");
    auto owner = std::make_shared<AnimatedModelView>();
    AnimatedModelView& view = *owner;
    framework::LoadParam stage = StageBundle();
    view.OnStageLoaded(stage);
    ASSERT_TRUE(view.stage);
    EXPECT_EQ(view.stage->name(), n::kIntroStageObjectName);
    for (int32_t i = 0; i < 4; ++i) {
        framework::LoadParam figure = ModelBundle(n::kIntroFigure, R"({"name":"f"})", "0");
        view.OnFigureLoaded(figure);
    }
    EXPECT_EQ(view.pendingFigures.size(), 1u) << "one name is left";
    ASSERT_EQ(view.figures.size(), 4u);
    const char* slots[4] = {"slots/row2/slot1", "slots/row3/slot2", "slots/row4/slot3", "slots/row5/slot4"};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(view.figures[size_t(i)]->transform()->parent(), view.stage->transform()->Find(slots[i])) << i;
    // AnimateFigures empties the view's list, so the handles are copied first. A handle that still
    // tests true afterwards shows that its object was not destroyed with the list.
    std::vector<engine::Handle<engine::GameObject>> placed = view.figures;
    view.AnimateFigures();
    EXPECT_TRUE(view.figures.empty());
    for (const auto& f : placed) EXPECT_TRUE(f) << "the figures stay in the scene";
}

TEST_F(IntroSceneTest, TheActorsChainOntoTheAnchorTheSecondScaledUp) {
    auto owner = std::make_shared<AnimatedModelView>();
    AnimatedModelView& view = *owner;
    framework::LoadParam stage = StageBundle();
    view.OnStageLoaded(stage);
    // actorName names the actor to load next. Placing the stage sets it to the first, and each
    // loaded actor moves the chain on, so the order of the two calls below matters.
    EXPECT_EQ(view.actorName, n::kIntroActorA);
    framework::LoadParam first = ModelBundle(n::kIntroActorA, R"({"name":"a"})", "0");
    view.OnActorLoaded(first);
    EXPECT_EQ(view.actorName, n::kIntroActorB) << "the second actor follows";
    framework::LoadParam second = ModelBundle(n::kIntroActorB, R"({"name":"b"})", "0");
    view.OnActorLoaded(second);
    engine::Transform* anchor = view.stage->transform()->Find(n::kIntroActorAnchor);
    // Both actors end up under the same anchor in load order, so child 0 is the first at normal
    // size and child 1 is the second at 100 times.
    ASSERT_EQ(anchor->childCount(), 2);
    EXPECT_EQ(anchor->GetChild(0)->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(anchor->GetChild(1)->localScale(), engine::Vector3(100, 100, 100));
}

TEST_F(IntroSceneTest, TheStageWaitsForTheOverlayAndTheStepsCountFromItsPlacement) {
    ui::LoadingOverlay::showing = true;
    auto view = AnimatedModelView::Launch();
    // However many ticks pass while the overlay shows, the stage is not asked for. Two ticks after
    // it goes, the request is there.
    Ticks(30);
    EXPECT_FALSE(Requested(AnimatedModelView::StagePath()));
    ui::LoadingOverlay::showing = false;
    Ticks(2);
    EXPECT_TRUE(Requested(AnimatedModelView::StagePath()));
    framework::LoadParam stage = StageBundle();
    // The stage is handed over by hand, and the step count starts here. The 32 ticks run before do
    // not bring any later step forward.
    view->OnStageLoaded(stage);
    EXPECT_FALSE(GameSettings::Instance().Data().IsChannel1On()) << "channel 1 muted while the scene plays";
    EXPECT_TRUE(view->savedChannel1On);
    ASSERT_TRUE(GuideWindowArgs::Instance) << "the first caption";
    EXPECT_EQ(GuideWindowArgs::Instance->Key, std::optional<std::string>(n::kIntroCaptionA));
    GuideWindowArgs::Instance->OnClose(nullptr);
    EXPECT_FALSE(view->finished) << "the first caption's confirm does nothing";

    // At 104 ticks nothing has been asked for, one tick short of the figure step. The next 20
    // reach 124 and pass it.
    Ticks(104);
    EXPECT_FALSE(Requested(AnimatedModelView::FigurePath()));
    Ticks(20);
    EXPECT_TRUE(Requested(AnimatedModelView::FigurePath())) << "the figure loads follow tick 105";
    // This brings the count to 304, by which both characters have been built and the second
    // caption has replaced the first.
    Ticks(180);
    ASSERT_TRUE(GuideWindowArgs::Instance);
    EXPECT_EQ(GuideWindowArgs::Instance->Key, std::optional<std::string>(n::kIntroCaptionB));
    EXPECT_EQ(hooks_.guideFlags, (std::vector<bool>{true, true})) << "both characters made";
    ASSERT_TRUE(view->preview && view->preview->data);
    EXPECT_EQ(view->preview->data->Field6, 3) << "the second character is of kind 3";
    EXPECT_EQ(scene::LookOf(*view->preview->data).bodyClass, 3);
    GuideWindowArgs::Instance->OnClose(nullptr);
    EXPECT_TRUE(view->finished) << "the second caption's confirm ends the scene";
}

TEST_F(IntroSceneTest, SkippingRestoresTheSceneOnceAndStopsTheLaterSteps) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    // Channel 1 is off before the scene starts, so the end must put back the saved value. Simply
    // turning the channel on would fail the check below.
    GameSettings::Instance().Data().SetChannel1On(false);
    auto view = AnimatedModelView::Launch();
    Ticks(2);
    framework::LoadParam stage = StageBundle();
    view->OnStageLoaded(stage);
    engine::Handle<engine::GameObject> placed = view->stage;
    // Stops between two steps: past tick 105, where the figure loads start, but before a character
    // is built. That is why the single flag recorded below is the false from the end.
    Ticks(150);
    view->Finish(nullptr);
    EXPECT_FALSE(view->stage);
    EXPECT_FALSE(GameSettings::Instance().Data().IsChannel1On()) << "channel 1 as it was before";
    EXPECT_TRUE(scene::SceneState::PendingViewName.empty()) << "the scene does not play again";
    EXPECT_TRUE(GuideFlags::Instance().GuideReady);
    EXPECT_EQ(hooks_.guideFlags, std::vector<bool>{false});
    EXPECT_EQ(hooks_.hostRefreshes, 1);
    EXPECT_EQ(sent.entries.size(), 1u);

    // A figure load still under way places nothing; the later steps never run.
    framework::LoadParam figure = ModelBundle(n::kIntroFigure, R"({"name":"f"})", "0");
    view->OnFigureLoaded(figure);
    EXPECT_TRUE(view->figures.empty());
    // Together with the 150 before, this goes well past the 304 ticks by which an unskipped scene
    // has built both characters.
    Ticks(300);
    EXPECT_EQ(hooks_.guideFlags, std::vector<bool>{false}) << "no character was built";
    // Finish may be called again, for example by a second press, and must not send the command
    // twice.
    view->Finish(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u) << "a second press does nothing";
}

TEST_F(IntroSceneTest, TheMapEntryHookStartsTheSceneWithTheObjectsHiddenUntilTheEnd) {
    // The object bears one of the fixed names that the hook hides, so it can show both the hiding
    // at the start and the return at the end.
    auto cachedA = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[4]);
    RequestHubSceneHooks hooks;
    hooks.ShowAnimatedModelView();
    // The hook returns nothing, so the scene it started is fetched as the current one.
    auto view = AnimatedModelView::Current();
    ASSERT_TRUE(view);
    EXPECT_FALSE(cachedA->activeSelf());
    view->Finish(nullptr);
    EXPECT_TRUE(cachedA->activeSelf());
}

TEST_F(IntroSceneTest, AFailedLoadEndsTheScene) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    auto view = AnimatedModelView::Launch();
    // The failed request is made by hand for the stage path, so no stage has been placed when the
    // scene ends. The end must work without one, send its command once and leave channel 1 on as
    // it was.
    framework::LoadRequest request(framework::LoadKind::Bundle, AnimatedModelView::StagePath(), 2);
    view->OnLoadFailed(request);
    EXPECT_TRUE(view->finished);
    EXPECT_EQ(sent.entries.size(), 1u);
    EXPECT_TRUE(GameSettings::Instance().Data().IsChannel1On());
}

}  // namespace
