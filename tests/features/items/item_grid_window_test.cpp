// The item grid window: its opening sets the dispatcher's row count, builds
// the side panel and the group panel and asks for the group list; the
// mediator forwards the side panel's notes; the marker check, the close
// notifications and the sample catalog.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemGridWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/names/FeatureNames.h"
#include "features/windows/SubView.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "scene/services/CooldownTracker.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

using namespace features;

namespace {

// The catalog, the dispatcher, the facade and the window registry are shared instances, so a test
// would see what an earlier one left unless the fixture clears it. SetUp resets state and
// registers the two component types, Open brings the window to the point where its panel exists,
// and TearDown clears again and then stops the engine.
class ItemGrid : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        GuideSession::ResetForTests();
        BagGridPanel::RegisterType();
        ItemGridWindow::RegisterType();
        // A new player object for each test, so nothing written to it can reach the next one.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // Feature 1009's badge is on: the opening sizes the jump rows by the bag.
        ui::FeatureBadgeState::States = std::map<int32_t, int32_t>{{ItemGridWindow::kProgressKey, 1}};
    }
    void TearDown() override {
        // Empties the optional as a whole, so no map with this fixture's entry is left behind.
        ui::FeatureBadgeState::States.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        GuideSession::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        // The controller is reached through its own instance, so the command under the window-open
        // name is taken out by that name, apart from the facade's reset.
        framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
        ItemCatalog::ResetForTests();
        // Comes last, so that the registries and roots above are cleared while the engine is still
        // up.
        engine::test::Shutdown();
    }
    // Fetches the window by its registry name, opens it and lets time pass. The result is null
    // when the registry gives nothing or an object of another type, so the tests assert on it
    // before use. The pointer owns nothing: it must not be used once the window is released or
    // destroyed.
    ItemGridWindow* Open() {
        auto* w =
            dynamic_cast<ItemGridWindow*>(ui::ComponentRegistry::Instance().Get(ItemGridWindow::kRegistryName, true));
        if (!w) return nullptr;
        w->Open(0);
        // The frames let started components run, and the 0.2 seconds outlast the tenth of a second
        // after which the group panel is built. With a shorter wait the tests that read the panel
        // would find none.
        engine::test::Step(3);
        engine::test::StepFor(0.2);
        return w;
    }
};

// The side panel of the module that installs it: built with the window in
// its mode (8), at its place; the window's mediator hands it the
// notifications it follows (and the group panel keeps its own); it closes
// with the window.
struct SidePanelView : SubView {
    // Counts instead of setting a flag, so that a second close of the same panel would show up as
    // 2.
    void OnClose() override { ++closes; }
    int32_t closes = 0;
};
struct FakeSidePanel final : IItemGridSidePanel {
    // The component goes on the object the window passes in. The plain pointer kept here owns
    // nothing and is good only while that component lives.
    SubView* AddTo(engine::GameObject& object) override {
        view = object.AddComponent<SidePanelView>().get();
        return view;
    }
    std::vector<std::string> Interests() override { return {"Side.Note"}; }
    // Logs the name together with whether the panel handed over is the very one made in AddTo, so
    // one string comparison checks both the forwarding and its target.
    void Handle(SubView& panel, framework::INotification& notification) override {
        handled.push_back(notification.Name() + (&panel == view ? " to the panel" : " elsewhere"));
    }
    SidePanelView* view = nullptr;
    std::vector<std::string> handled;
};

// Follows the side panel through its whole life: placed by the opening, reached by a notification,
// closed by the window.
TEST_F(ItemGrid, TheSidePanelOpensInTheWindowsModeAndHearsItsNotes) {
    FakeSidePanel side;
    // Installed before Open, because the side panel is built during the opening. It is declared
    // after the fake and so goes out of scope first, which keeps the service from pointing at a
    // dead object.
    engine::ScopedService<IItemGridSidePanel> installed{&side};
    ItemGridWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(side.view, nullptr);
    EXPECT_EQ(side.view->index, ItemGridWindow::kSidePanelMode);
    EXPECT_EQ(ItemGridWindow::sidePanel.get(), side.view);
    EXPECT_EQ(side.view->transform()->localPosition(),
              engine::Vector3(ItemGridWindow::kSidePanelX, ItemGridWindow::kSidePanelY, 0));
    // Sent through the facade and not to the window, so the note can arrive only if the mediator
    // has taken up the names from Interests.
    framework::AppFacade::Instance().SendNotification("Side.Note");
    EXPECT_EQ(side.handled, std::vector<std::string>{"Side.Note to the panel"});
    SidePanelView* view = side.view;
    w->Close();
    // The counter is read straight after Close, before the steps and the release below.
    EXPECT_EQ(view->closes, 1);
    EXPECT_FALSE(ItemGridWindow::sidePanel);
    engine::test::Step(2);
    ui::ComponentRegistry::Instance().Release(ItemGridWindow::kRegistryName);
}

// Four bag sizes run through the same opening. The expected rows fit four cells to a row, rounded
// up: 12 gives 3, 10 gives 2.5 and so 3, 4 gives 1.
TEST_F(ItemGrid, OpeningSetsTheRowCountFromTheBagBuildsThePanelAndAsksForTheGroups) {
    for (auto [capacity, rows] : {std::pair{12, 3}, {10, 3}, {4, 1}, {-1, -1}}) {
        ItemCatalog::ResetForTests();
        ItemCatalog& catalog = ItemCatalog::Instance();
        // The pair with -1 leaves the catalog as its reset made it, with no tabs or capacity set,
        // and the row count is then expected to be -1.
        if (capacity >= 0) {
            catalog.tabs.assign(ItemCatalog::kTabCount, {});
            catalog.capacity = capacity;
        }
        // A value that none of the four cases expects, so a row count the opening failed to write
        // cannot pass for a right one.
        FeatureJumpDispatcher::Instance().rowCount = 99;
        // Created anew in each round and before Open, so it hears the request sent during the
        // opening and the count of one below belongs to this round alone.
        test::NotificationRecorder recorder{{names::kItemGridGroupListRequest}};
        ItemGridWindow* w = Open();
        ASSERT_NE(w, nullptr);
        // The opening steps are over by now, and the counter is back at -1.
        EXPECT_EQ(w->openingStep, -1);
        EXPECT_EQ(FeatureJumpDispatcher::Instance().rowCount, rows) << capacity;
        ASSERT_TRUE(w->panel) << "built a tenth of a second after the opening";
        EXPECT_EQ(FeatureJumpDispatcher::Instance().registeredPanel.get(), w->panel.get());
        ASSERT_EQ(recorder.entries.size(), 1u) << "the empty panel asks for the groups";
        const auto& body = recorder.entries[0].body.As<BodyTable>();
        EXPECT_EQ(BodyInt(body, keys::Kind), 2);
        EXPECT_EQ(BodyInt(body, keys::Index), catalog.GetCount());
        // Closing, stepping and releasing finish this window before the next round asks the
        // registry for one under the same name.
        w->Close();
        engine::test::Step(2);
        ui::ComponentRegistry::Instance().Release(ItemGridWindow::kRegistryName);
    }
    // Without the badge (or with another state) the row count stays.
    for (int32_t state : {0, 2}) {
        ui::FeatureBadgeState::States = std::map<int32_t, int32_t>{{ItemGridWindow::kProgressKey, state}};
        // Put back each time: the rounds above left their own row counts, the last one -1.
        FeatureJumpDispatcher::Instance().rowCount = 99;
        ItemGridWindow* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(FeatureJumpDispatcher::Instance().rowCount, 99) << state;
        w->Close();
        engine::test::Step(2);
        ui::ComponentRegistry::Instance().Release(ItemGridWindow::kRegistryName);
    }
}

// Runs a cooldown from the window to the scene tracker and back to the panel, then checks that the
// link ends with the window.
TEST_F(ItemGrid, TheOpenWindowShowsTheSceneCooldownsOnItsCellsUntilItCloses) {
    scene::SceneStartupListA cooldowns;
    // Done before the window opens, so that there is a current tracker for it to listen to.
    cooldowns.MakeCurrent();
    ItemGridWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->panel);
    // The window writes to the tracker, not to its panel. The panel's last record below therefore
    // shows that the change came back as a notification.
    w->StartSampleCooldown();
    ASSERT_NE(cooldowns.Find("100012001"), nullptr) << "the tracker keeps the sample";
    ASSERT_TRUE(w->panel->lastRecord) << "the panel heard the change";
    EXPECT_EQ(w->panel->lastRecord->id, "100012001");
    EXPECT_EQ(w->panel->lastRecord->total, 250);

    // A window that goes listens no more: the next change reaches nobody.
    engine::Object::DestroyImmediate(w->gameObject());
    // The window and its panel are destroyed here, so w must not be touched again. The tracker
    // still stores the entry, while a listener left behind would be called on a destroyed object.
    cooldowns.Set("100012002", 5, 0, 10);
    EXPECT_NE(cooldowns.Find("100012002"), nullptr);
}

// Needs no window: the hooks ask the current tracker on each call, so the answer changes as soon
// as an entry is set or removed.
TEST_F(ItemGrid, TheCellsHearOfTheBagSlotUnlockCountdownFromTheSceneTracker) {
    ItemCellHooks hooks;
    {
        // Lives in an inner scope so that it is gone before the last check, which covers the case
        // of no current tracker.
        scene::SceneStartupListA cooldowns;
        cooldowns.MakeCurrent();
        EXPECT_FALSE(hooks.SlotUnlockCounting());
        cooldowns.Set("100012001", 5, 0, 10);
        EXPECT_FALSE(hooks.SlotUnlockCounting()) << "an item's waiting time";
        // Same numbers as the item's entry above; only the key differs, so it is the key that
        // decides.
        cooldowns.Set(ItemConfigRoot::unlockProgressKey, 5, 0, 10);
        EXPECT_TRUE(hooks.SlotUnlockCounting());
        cooldowns.Remove(ItemConfigRoot::unlockProgressKey);
        EXPECT_FALSE(hooks.SlotUnlockCounting());
    }
    EXPECT_FALSE(hooks.SlotUnlockCounting()) << "no main scene, no countdown";
}

// Three checks on one open window. The close comes last because it empties the panel and removes
// the mediator.
TEST_F(ItemGrid, TheMarkerCheckTheCloseNotificationsAndTheSampleCatalog) {
    ItemGridWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->selectionValue = 4;
    auto marker = engine::GameObject::Create(ItemGridWindow::kMarkerName);
    w->CheckMarker();
    // The second check runs with no object of that name left, so both the found and the missing
    // marker are gone through.
    engine::Object::DestroyImmediate(marker.get());
    w->CheckMarker();

    w->FillCatalogSample();
    const ItemCatalog& catalog = ItemCatalog::Instance();
    ASSERT_TRUE(catalog.items);
    EXPECT_EQ(catalog.items->size(), 24u);
    // The count is not the size of the table: with 24 items stored it reads 25.
    EXPECT_EQ(catalog.GetCount(), 25);
    // Relies on the table being walked in rising order: the first item has Index 0 and count 1,
    // the last Index 23 and count 24.
    int i = 0;
    for (const auto& [index, item] : *catalog.items) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Index, i);
        EXPECT_EQ(item->count, i + 1);
        ++i;
    }

    // Set up only now, so that it holds what the close sends and nothing from the opening.
    test::NotificationRecorder recorder{{names::kItemGridClosedA, names::kItemGridClosedB}};
    w->Close();
    EXPECT_FALSE(framework::AppFacade::Instance().HasMediator(ItemGridMediator::NAME));
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), -1);
    EXPECT_EQ(recorder.entries[1].body.As<int32_t>(), 2);
    EXPECT_FALSE(w->panel);
}

// The kind arrives as a string where a number is expected, next to a well-formed but empty list.
TEST_F(ItemGrid, AGroupReplyWithoutAnIntTypeIsIgnored) {
    ItemGridWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->ApplyGroupReply(
        BodyTable{{keys::Kind, engine::Value(std::string("x"))}, {keys::Entries, engine::Value(ItemGroupList{})}},
        ItemChangeTags::Added);
    // Tests that there is no table at all; an empty one would mean that the reply had been taken.
    EXPECT_FALSE(ItemCatalog::Instance().items) << "nothing stored";
}

}  // namespace
