// Module05's rules: the task states' display order, the claimable look-ups
// and the first page, the task icons, and the list widgets that other
// modules build their lists with (items, selection, drag forwarding, the
// drag area's switch and the scroll bar's size).
#include "features/module05/Module05.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module05/Module05Config.h"
#include "features/module05/Module05ListWidgets.h"
#include "features/module05/Module05Names.h"
#include "features/module05/Module05Window.h"
#include "features/module42/Module42Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
namespace n = features::names;

namespace {

// c claimable, p in progress, d done, b both flags (counts as claimable).
Module05TaskState State(int32_t id, char kind) {
    Module05TaskState s;
    s.id = id;
    // The letter 'b' passes both tests, so it gives the mixed state that shows which flag wins. A
    // letter outside c, d and b leaves both flags false, the same as 'p'.
    s.claimable = kind == 'c' || kind == 'b';
    s.finished = kind == 'd' || kind == 'b';
    return s;
}

// Keeps the list's order, so comparing the result checks positions as well as which states are
// present.
std::vector<int32_t> Ids(const std::vector<Module05TaskState>& list) {
    std::vector<int32_t> ids;
    for (const auto& s : list) ids.push_back(s.id);
    return ids;
}

class Module05Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset before the UI types are registered and the root panel is made. The
        // task table is also in place before a test asks for Module05Config::Instance(), whose
        // tasks are read from it.
        engine::test::Reset();
        ui::RegisterTypes();
        // Row 4 has no "rewards" key at all, while the other rows have an empty object. That
        // difference is what the reading stops on, so giving row 4 rewards would change the task
        // count expected below.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule05FeatureName,
                                                             framework::Json::Deserialize(R"({"tasks": [
                {"id": 1, "page": 1, "name": "a", "description": "x", "rewards": {}},
                {"id": 2, "page": 3, "name": "b", "description": "y", "rewards": {}},
                {"id": 3, "page": 3, "name": "c", "description": "z", "rewards": {}},
                {"id": 4, "page": 2, "name": "d", "description": "w"},
                {"id": 5, "page": 4, "name": "e", "description": "v", "rewards": {}}]})"));
        Module05Config::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        // The config is reached through a shared Instance(), so states set by one test would still
        // be there for the next user without this reset.
        Module05Config::ResetForTests();
        engine::test::Shutdown();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

// An item that records what the list tells it.
class RecordingItem : public Module05ListItem {
public:
    engine::Value data;
    int32_t selectionCalls = 0;
    // Keeps the last value handed over, which lets a test read back which entry the item was built
    // for.
    void SetData(const engine::Value& value) override { data = value; }
    // Counts each call without looking at whether this item's own selection changed. The item list
    // test depends on that.
    void OnSelectionChanged(engine::GameObject*) override { ++selectionCalls; }
};

}  // namespace

// States with the same display state keep their incoming order. In "cpdcd" the claimable ones are
// 1 and 4, then comes 2 in progress, then the done ones 3 and 5, giving 1, 4, 2, 3, 5.
TEST_F(Module05Test, StatesSortClaimableFirstThenInProgressThenDone) {
    struct Case {
        const char* kinds;
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {"cpdcd", {1, 4, 2, 3, 5}},  // (claimable, in progress, done, claimable, done)
        {"ddpp", {3, 4, 1, 2}},
        {"pbd", {2, 1, 3}},  // both flags: claimable, to the front
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<Module05TaskState> list;
        // The id is the letter's position plus one, and the loop stops at the string's closing
        // zero. The "" case therefore passes an empty list to SortStates, which has to accept it.
        for (int32_t i = 0; c.kinds[i]; ++i) list.push_back(State(i + 1, c.kinds[i]));
        Module05Config::SortStates(list);
        EXPECT_EQ(Ids(list), c.order) << c.kinds;
    }
    // With both flags set, claimable takes precedence over finished. This is the same rule that
    // moves id 2 to the front in the "pbd" case.
    EXPECT_EQ(State(1, 'b').DisplayState(), Module05TaskState::kClaimable);
    EXPECT_EQ(State(1, 'd').DisplayState(), Module05TaskState::kDone);
    EXPECT_EQ(State(1, 'p').DisplayState(), Module05TaskState::kInProgress);
}

TEST_F(Module05Test, ClaimablesDecideTheFirstPageAndTheBadges) {
    Module05Config& config = Module05Config::Instance();
    // An ASSERT, because the following line dereferences tasks and must not run on null.
    ASSERT_TRUE(config.tasks);
    // The row without rewards ends the reading: tasks 4 and 5 stay out.
    EXPECT_EQ(config.tasks->size(), 3u);
    // No state has been stored yet, so nothing is claimable and the first page falls back to 101.
    // Once task 3 on page 3 becomes claimable the result is 103, so the value here is 100 plus the
    // page.
    EXPECT_EQ(Module05Window::FirstPage(), 101);
    // Passing -1 asks about all pages together, while a positive number limits the question to
    // that page.
    EXPECT_FALSE(config.HasClaimable(-1));
    // Task 1 is on page 1 and in progress, task 3 is on page 3 and claimable. The overall question
    // and page 3 must therefore say yes, and page 1 must say no.
    config.states = {State(1, 'p'), State(3, 'c')};
    EXPECT_TRUE(config.HasClaimable(-1));
    EXPECT_FALSE(config.HasClaimable(1));
    EXPECT_TRUE(config.HasClaimable(3));
    EXPECT_EQ(Module05Window::FirstPage(), 103);
    // Task 2 is on page 3 as well, but no state was stored for it. The page's list is made from
    // the stored states, so it holds task 3 alone.
    EXPECT_EQ(Ids(config.GetStatesOfPage(3)), (std::vector<int32_t>{3}));
}

TEST_F(Module05Test, TaskIconsComeFromTheTableWithTaskOneOutsideIt) {
    const std::pair<int32_t, const char*> cases[] = {
        {1, n::kModule05IconA},  {2, n::kModule05IconA}, {17, n::kModule05IconC}, {34, n::kModule05IconT},
        {35, n::kModule05IconU}, {0, n::kModule05IconA}, {36, n::kModule05IconA}, {-4, n::kModule05IconA}};
    // STREQ compares the characters and not the pointers. Ids 2 and 35 sit at the edges of the
    // range, and 0, 36 and -4 show that ids outside it fall back to the first icon.
    for (auto [id, icon] : cases) EXPECT_STREQ(Module05Config::IconName(id), icon) << id;
}

TEST_F(Module05Test, TheItemListMakesOneSelectableItemAnEntry) {
    auto list = ui::UIFactory::AddChildComponent<Module05ItemList>(root_->gameObject(), 0, 0, 0);
    // The template argument fixes the class of the items, which is what makes the static_casts to
    // RecordingItem below valid. With a height of 200 and rows of 50, 200 / 50 = 4 rows are
    // visible.
    list->Init<RecordingItem>(300, 200, 50);  // four rows fit
    list->SetItems({});
    EXPECT_TRUE(list->items.empty());
    // An empty list still reports index 0, so selectedIndex does not prove that an item exists.
    // After Clear() it is -1 instead.
    EXPECT_EQ(list->selectedIndex, 0);

    // Walks list->items afresh on each call, because SetItems replaces the items and an earlier
    // count would be out of date.
    auto forwarders = [&] {
        int32_t count = 0;
        for (auto& item : list->items)
            if (item->GetComponent<uikit::UIScrollDragForwarder>()) ++count;
        return count;
    };
    list->SetItems({engine::Value(int32_t(10)), engine::Value(int32_t(11)), engine::Value(int32_t(12)),
                    engine::Value(int32_t(13))});
    EXPECT_EQ(forwarders(), 0) << "four rows fit: nothing to drag";
    // Five rows need 250 of the 200 available, so the list can now scroll. Each item then gets a
    // forwarder, since a drag that begins on an item has to reach the scroll view.
    list->SetItems({engine::Value(int32_t(10)), engine::Value(int32_t(11)), engine::Value(int32_t(12)),
                    engine::Value(int32_t(13)), engine::Value(int32_t(14))});
    // The checks below index items 3 and 4, so a wrong size has to end the test here.
    ASSERT_EQ(list->items.size(), 5u);
    EXPECT_EQ(forwarders(), 5);
    // Object names use the zero-based index, so "Item3" is the fourth entry and holds the value
    // 13.
    EXPECT_EQ(list->items[3]->gameObject()->name(), "Item3");
    EXPECT_EQ(static_cast<RecordingItem*>(list->items[4].get())->data.As<int32_t>(), 14);
    // SetItems selects the first entry by itself; no click has happened yet.
    EXPECT_TRUE(list->items[0]->selected);

    // Calls the click handler directly with the item's own object, so no input or collider takes
    // part in this check.
    list->items[3]->OnClick(list->items[3]->gameObject());
    EXPECT_EQ(list->selectedIndex, 3);
    for (size_t i = 0; i < list->items.size(); ++i) {
        EXPECT_EQ(list->items[i]->selected, i == 3);
        // SetItems selecting entry 0 and the click on entry 3 each notify the whole list. Item 1
        // was not selected at all and still counts 2, so an OnSelectionChanged override must cope
        // with calls that change nothing for it.
        EXPECT_EQ(static_cast<RecordingItem*>(list->items[i].get())->selectionCalls, 2) << "first select, then 3";
    }
    list->Clear();
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(list->selectedIndex, -1);
}

TEST_F(Module05Test, TheDragAreaSwitchesItsColliderAndTheBarTakesItsSize) {
    auto area = ui::UIFactory::AddChildComponent<Module05DragArea>(root_->gameObject(), 0, 0, 0);
    area->Build(200, 100);
    ASSERT_TRUE(area->collider);
    // Switched on first, so that the later switch to off is a real change and not the state left
    // by Build.
    area->SetEnabled(true);
    EXPECT_TRUE(area->collider->enabled());
    area->SetEnabled(false);
    EXPECT_FALSE(area->IsEnabled());
    EXPECT_FALSE(area->collider->enabled());

    auto bar = ui::UIFactory::AddChildComponent<Module05ScrollBar>(root_->gameObject(), 0, 0, 0);
    bar->Build();
    // The foreground is 2 wider than the requested bar (5 + 2 = 7), while the background takes the
    // 5 as given. The collider follows the wider foreground, so the part that can be grabbed
    // matches what is drawn.
    bar->SetSize(5, 285);
    EXPECT_EQ(bar->background->width, 5);
    EXPECT_EQ(bar->background->height, 285);
    EXPECT_EQ(bar->foreground->width, 7);
    EXPECT_EQ(bar->foregroundCollider->size(), engine::Vector3(7, 285, 0));
}

TEST_F(Module05Test, JumpsCloseTheWindowAndOpenOnlyWhatTheLevelAllows) {
    // The UI roots, the component registry and the facade are shared by the whole process. They
    // are emptied before RegisterModule05() so that the registration starts from a known state.
    ui::UIRoots::Reset();
    ui::ComponentRegistry::ResetInstance();
    framework::AppFacade::ClearTableForTests();
    framework::AppFacade::Reset();
    RegisterModule05();
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The test keeps the same object that it gives to DataManager, so setting own->Level later
    // changes the level GoToTask works with.
    framework::DataManager::Instance().LocalPlayer = own;
    ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(n::kModule05WindowName, true);
    view->Open(0);
    for (int i = 0; i < 3; ++i) engine::test::Step();
    auto* window = dynamic_cast<Module05Window*>(view);
    ASSERT_NE(window, nullptr);
    // Only the requests are looked at: the windows they name belong to other modules.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    // Made after the window has opened, so requests sent while opening are not in the record. The
    // note can still be recorded although its command was removed.
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    // Returns the names and empties the record, so each call reports just the requests made since
    // the previous call. Calling it twice for one jump would give an empty second result.
    auto opens = [&] {
        std::vector<std::string> names;
        for (const auto& e : opened.entries) names.push_back(e.body.As<framework::WindowOpenRequest>().windowName);
        opened.entries.clear();
        return names;
    };
    // Task 13 is tried on both sides of its limit: nothing at level 31, its window at 32. Tasks 1
    // and 36 open nothing even at level 50, so they have no window to jump to.
    const std::tuple<int32_t, int32_t, std::vector<std::string>> cases[] = {
        {13, 31, {}}, {13, 32, {n::kModule05Module91Window}}, {1, 50, {}},
        {36, 50, {}}, {2, 1, {n::kPrivilegesWindowName}},     {33, 1, {Module03Start::kWindowName}},
    };
    for (const auto& [id, level, windows] : cases) {
        own->Level = level;
        window->GoToTask(id);
        EXPECT_EQ(opens(), windows) << id << " at level " << level;
    }
    EXPECT_EQ(Module03Start::StartTab, 2) << "task 33 opens Module03 at its tab 2";
    // StartTab is static and outlives this test, so it is put back by hand.
    Module03Start::StartTab = 0;
    // The windows of other modules open on the start value the task sets
    // first: Module42's entry, Module53's page, the scene map's map.
    const bool allOpen = ui::GameGlobals::AllOpen;
    ui::GameGlobals::AllOpen = true;
    own->Level = 40;
    // The pointer leads to the static that the jump writes. It is read after GoToTask, so the
    // table can be built before the values exist.
    struct Start {
        int32_t task;
        std::string window;
        const int32_t* value;
        int32_t expected;
    };
    // Several tasks share a window and differ just in the start value, so the window name alone
    // could not tell tasks 25, 30 and 35 apart.
    const Start starts[] = {
        {25, n::kModule05Module42Window, &Module42Window::SelectedId, 100000002},
        {30, n::kModule05Module42Window, &Module42Window::SelectedId, 100000004},
        {35, n::kModule05Module42Window, &Module42Window::SelectedId, 100000005},
        {7, n::kModule05Module53Window, &FeatureJumpDispatcher::subPage, 2},
        {17, SceneMapStart::kWindowName, &SceneMapStart::MapId, 20400},
        {23, SceneMapStart::kWindowName, &SceneMapStart::MapId, 20200},
    };
    for (const Start& c : starts) {
        window->GoToTask(c.task);
        EXPECT_EQ(opens(), std::vector<std::string>{c.window}) << c.task;
        EXPECT_EQ(*c.value, c.expected) << c.task;
    }
    // Below the level the Module42 page needs, the entry stays as it was.
    own->Level = 20;
    window->GoToTask(29);
    EXPECT_TRUE(opens().empty());
    // This is the value task 35 left behind, the last Module42 row of the table above. Reordering
    // those rows means changing this number too.
    EXPECT_EQ(Module42Window::SelectedId, 100000005);
    // SetUp does not reset these start values, the switch or the player, so the test returns them
    // itself before it takes down the mediator, the registry and the roots.
    Module42Window::SelectedId = Module42Window::kNoSelection;
    FeatureJumpDispatcher::subPage = 0;
    SceneMapStart::MapId = 0;
    ui::GameGlobals::AllOpen = allOpen;
    framework::DataManager::Instance().LocalPlayer.reset();
    framework::AppFacade::Instance().RemoveMediator(Module05Mediator::NAME);
    ui::ComponentRegistry::ResetInstance();
    ui::UIRoots::Reset();
}
