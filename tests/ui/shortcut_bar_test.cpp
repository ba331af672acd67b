// The window shortcut bar: the table's groups and their switched entries,
// the buttons' sizes and positions before and after the layout, presses on
// page hosts and plain groups, the double-press guard, badges and tints.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::WindowShortcutBar;
using namespace ui::shortcut;

namespace {

// The guide's input switch of the feature code.
class FeatureSide : public ui::IShortcutBarServices {
public:
    // Left true, so presses go through; the double-press test clears it to show that the guide
    // alone can hold a press back.
    bool input = true;
    bool GuideInputEnabled() const override { return input; }
    // No answer for any set, so nothing in these tests depends on a catalog set.
    std::optional<bool> CatalogSetHoldsOne(int32_t) const override { return std::nullopt; }
};

// The game globals' switches of the switch message's fields.
void SetSwitches(const std::set<int32_t>& fields) {
    // Each of the six fields is written, not just the named ones: a field absent from the set is
    // turned off. SetSwitches({}) therefore clears them all, and SetSwitches({11}) leaves 11 on
    // and the other five off.
    for (int32_t field : {11, 21, 26, 28, 30, 35}) *ui::GameGlobals::SwitchOfField(field) = fields.count(field) > 0;
}

// The open features: every window the tests press but the closed ones.
void OpenFeaturesBut(const std::set<std::string>& closed) {
    // Starting from none open matters because a test may call this twice: a window opened by the
    // first call has to drop out when the second call names it as closed.
    ui::GameGlobals::ResetOpenFeatures();
    for (const char* w : {"Module61Window", "Module62Window", "Module63Window", "Module64Window"})
        if (!closed.count(w)) ui::GameGlobals::SetFeatureOpen(w, true);
    // The kM18 and kHV windows belong to groups 0 and 4. The page group's kP47 windows are not
    // listed here.
    for (const char* w : kM18)
        if (!closed.count(w)) ui::GameGlobals::SetFeatureOpen(w, true);
    for (const char* w : kHV)
        if (!closed.count(w)) ui::GameGlobals::SetFeatureOpen(w, true);
}

// Stands in for the receivers of the bar's messages: it notes what the bar asks for, and no window
// is really opened.
class Watcher : public framework::Mediator {
public:
    Watcher() : Mediator(std::string("test.shortcut.watcher")) {}
    std::vector<std::string> ListNotificationInterests() override {
        // The badge goes to the main screen's command, under its name.
        return {framework::kWindowOpen.Name(), ui::globals_names::kSendFeatureIdNote};
    }
    // The two messages are told apart by the type of their body, not by name: an open request goes
    // to opened, a bare int32_t is taken as a badge id. Another message with an int32_t body would
    // need a check of the name first.
    void HandleNotification(framework::INotification& n) override {
        if (const auto* r = n.Body().TryAs<framework::WindowOpenRequest>()) opened.push_back(*r);
        if (const auto* id = n.Body().TryAs<int32_t>()) badges.push_back(*id);
    }
    std::vector<framework::WindowOpenRequest> opened;
    std::vector<int32_t> badges;
};

// A page host registered under the group-3 host's name.
class PageHost : public ui::RegisteredView, public ui::IPagedWindow {
public:
    // Static because the registry creates the host and the test holds no handle to it. The list
    // outlives a test, so SetUp clears it.
    static inline std::vector<std::string> pages;
    void ShowPage(const std::string& w) override { pages.push_back(w); }
};

// Every test starts with an empty shortcut table, all six switches off, the listed features open
// and no badges, then changes just what it is about.
class ShortcutBar : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // Registered after RegisterTypes, since its base RegisteredView has to be a known type.
        // The page host test refers to the class by this string.
        engine::Class<PageHost>("TestPageHost").Base<ui::RegisteredView>();
        ui::UIAssets::Clear();
        ui::ToggleGroup::ResetAll();
        framework::EventChannels::ClearAll();
        WindowShortcutBar::ResetStatics();
        ui::ComponentRegistry::ResetInstance();
        PageHost::pages.clear();
        framework::TextTable::ResetForTests();
        // The titles of the five hub entries: the first two are looked up by number, the other
        // three by key. The table test expects exactly these words, so the two have to change
        // together.
        framework::TextTable::Load("110203=中心\n110204=商店\nshortcut_hub_3=三\nshortcut_hub_4=四\nshortcut_hub_5=五");
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas);
        root = uikit::UITools::CreateUI(false);
        watcher = std::make_shared<Watcher>();
        framework::Facade::InstanceBase().RegisterMediator(watcher);
        // The test's own switches and open features are written after StaticInit, so they are the
        // values in force when a bar starts.
        ui::GameGlobals::StaticInit();
        SetSwitches({});
        OpenFeaturesBut({});
        // No badge configured unless a test sets some.
        ui::FeatureBadgeState::WindowNames.emplace();
        // Both optionals now hold an empty container, which counts as already read. A bar then
        // finds no badges and does not turn to the config table, unlike after ResetForTests, which
        // leaves them to be loaded.
        ui::FeatureBadgeState::States.emplace();
    }
    void TearDown() override {
        ui::FeatureBadgeState::ResetForTests();
        ui::GameGlobals::StaticInit();
        // The facade is shared by all tests, so a watcher left registered would go on receiving
        // later tests' messages.
        framework::Facade::InstanceBase().RemoveMediator(watcher->MediatorName());
        WindowShortcutBar::ResetStatics();
        ui::ComponentRegistry::ResetInstance();
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ToggleGroup::ResetAll();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    static void Frame(int n = 1) { ui::test::Frame(n); }
    // The bar is only described here; it starts in the next Frame. A test can thus still change it
    // after this call, for example by setting onBuilt.
    engine::Handle<WindowShortcutBar> Make(int32_t group, const std::string& window) {
        auto bar = ui::UIFactory::AddChildComponent<WindowShortcutBar>(root->gameObject(), 0, 0, 0);
        bar->SetPosition(-133, -51, 0);
        bar->SetTarget(group, window);
        return bar;
    }
    // Past the double-press guard.
    void Press(const engine::Handle<WindowShortcutBar>& bar, const std::string& window) {
        // The clock counts up from zero, so a last click at -100 is at least 100 seconds old and
        // the half-second guard cannot be what stops this press.
        ui::GameGlobals::LastClickTime = -100;
        ui::SpriteButton* b = bar->FindChildComponent(window);
        // A window outside the bar's group has no button and fails here. The assertion leaves
        // Press but not the calling test, which runs on to its own checks.
        ASSERT_NE(b, nullptr) << window;
        bar->OnEntryClick(b->gameObject());
    }
    FeatureSide features;
    // Holds the address of features and so is declared after it: members are destroyed in reverse
    // order, which ends the registration while features still exists.
    engine::ScopedService<ui::IShortcutBarServices> installed{&features};
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
    std::shared_ptr<Watcher> watcher;
};

// Builds the table by hand, without a bar, once with all switches off and once with all on, and
// compares the sizes group by group.
TEST_F(ShortcutBar, TheTableHasEighteenGroupsWithSwitchedEntries) {
    EXPECT_FALSE(WindowShortcutBar::HasWindow(kHV[0])) << "no table before a bar starts";
    WindowShortcutBar::BuildTable();
    ASSERT_TRUE(WindowShortcutBar::groups);
    const std::vector<std::size_t> sizesOff = {2, 1, 1, 3, 2, 4, 4, 6, 5, 6, 5, 1, 6, 1, 1, 1, 3, 2};
    // Has to hold before the loops below, which index the groups by the positions of the expected
    // sizes.
    ASSERT_EQ(WindowShortcutBar::groups->size(), sizesOff.size());
    for (std::size_t g = 0; g < sizesOff.size(); ++g)
        EXPECT_EQ((*WindowShortcutBar::groups)[g].size(), sizesOff[g]) << "group " << g;
    EXPECT_TRUE(WindowShortcutBar::HasWindow(kHV[1]));
    // With the switches off the hub has two entries, kHV[0] and kHV[1]; the third window comes in
    // with its switch.
    EXPECT_FALSE(WindowShortcutBar::HasWindow(kHV[2]));
    EXPECT_FALSE(WindowShortcutBar::HasWindow("NoSuchWindow"));
    EXPECT_FALSE(WindowShortcutBar::HasWindow("Module58BWindow")) << "the forging group holds six windows";
    EXPECT_EQ((*WindowShortcutBar::groups)[11].front().second, "ModelViewerWindow") << "module 11's window";

    SetSwitches({11, 21, 26, 28, 30, 35});
    // The switches are read while the table is built, so changing them needs a new build. The
    // second build replaces the first: group 0 still has 2 entries, not 4.
    WindowShortcutBar::BuildTable();
    // Compared with the first list, group 4 grows from 2 to 5, and groups 8, 15 and 16 gain one
    // entry each: six more entries in all.
    const std::vector<std::size_t> sizesOn = {2, 1, 1, 3, 5, 4, 4, 6, 6, 6, 5, 1, 6, 1, 1, 2, 4, 2};
    for (std::size_t g = 0; g < sizesOn.size(); ++g)
        EXPECT_EQ((*WindowShortcutBar::groups)[g].size(), sizesOn[g]) << "group " << g;
    const WindowShortcutBar::Group& hub = (*WindowShortcutBar::groups)[4];
    // An entry is a pair of title and window name, in the order in which the buttons stand.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"中心", kHV[0]}, {"商店", kHV[1]}, {"三", kHV[2]}, {"四", kHV[3]}, {"五", kHV[4]}};
    EXPECT_EQ(hub, expected);
    // The names are shifted by one against the group: entry 0 is kM92[1], so kM92[0] is not the
    // first button.
    EXPECT_EQ((*WindowShortcutBar::groups)[5][0].second, std::string(kM92[1])) << "group 5 names M92-2 to M92-5";
}

TEST_F(ShortcutBar, ButtonsAreBuiltInAColumnAndTheLayoutRunsOnceOnTheSecondTick) {
    // The second of group 0's two windows is the target, so the tests of the highlight look at
    // entry 1.
    auto bar = Make(0, kM18[1]);
    int built = 0;
    // Runs once and is then dropped: after the first frame the count is 1 and the delegate is
    // empty. It has to be set before that frame.
    bar->onBuilt = WindowShortcutBar::GameDelegate([&] { ++built; });
    Frame();  // start: the buttons exist; this tick only stamps the layout
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(bar->onBuilt);
    EXPECT_EQ(bar->gameObject()->name(), WindowShortcutBar::kObjectName);
    EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(-133, -51, 0));
    ASSERT_EQ(bar->entries.size(), 2u);
    EXPECT_EQ(bar->entries[0]->gameObject()->name(), kM18[0]);
    // The provisional place: each button stands 80 below the one before, at x 107 and with width
    // 80. The highlight is not applied yet, even on the target's button.
    EXPECT_EQ(bar->entries[1]->transform()->localPosition(), engine::Vector3(107, -80, -10));
    EXPECT_EQ(bar->entries[1]->width, 80);
    EXPECT_FALSE(bar->entries[1]->GetSingleSprite());
    Frame();  // the second tick the listener sees
    struct Expect {
        int index;
        float x, y;
        int width, fontSize;
        bool selected;
    } expects[] = {{0, 88, 0, 117, 24, false}, {1, 84, -80, 135, 28, true}};
    // The layout keeps the 80 unit steps and sets the rest by highlight: the plain button gets x
    // 88, width 117 and font size 24, the highlighted one x 84, width 135 and size 28.
    for (const Expect& e : expects) {
        ui::SpriteButton* b = bar->entries[std::size_t(e.index)].get();
        EXPECT_EQ(b->transform()->localPosition(), engine::Vector3(e.x, e.y, -10)) << e.index;
        EXPECT_EQ(b->width, e.width) << e.index;
        EXPECT_EQ(b->height, 70);
        EXPECT_EQ(b->fontSize, e.fontSize);
        EXPECT_EQ(b->GetSingleSprite(), e.selected);
        EXPECT_EQ(b->label->transform()->localPosition(), engine::Vector3(5, -3, 0));
    }
    EXPECT_EQ(bar->entries[1]->label->GetColor(), engine::Color(0, 0, 0, 1)) << "M18 highlighted in black";
    EXPECT_EQ(bar->entries[0]->label->GetColor(), engine::Color(1, 1, 1, 1));
    // The lookup covers this bar's own buttons, so a window of another group gives null.
    EXPECT_EQ(bar->FindChildComponent(kHV[0]), nullptr);
    EXPECT_EQ(WindowShortcutBar::current.get(), bar.get());
}

TEST_F(ShortcutBar, PlainGroupsOpenTheWindowOnceTheFeatureIsOpen) {
    // Badge 7 is set and opens Module63Window; badge 8, clear, the closed one.
    ui::FeatureBadgeState::WindowNames =
        std::vector<std::pair<int32_t, std::optional<std::string>>>{{7, "Module63Window"}, {8, "Module61Window"}};
    // A badge shows if its state is not zero: 7 has state 1 and 8 has state 0, so Module63Window
    // gets one and Module61Window, though listed, does not.
    ui::FeatureBadgeState::States = std::map<int32_t, int32_t>{{7, 1}, {8, 0}};
    OpenFeaturesBut({"Module61Window"});
    auto bar = Make(7, "Module62Window");
    Frame(3);
    EXPECT_TRUE(bar->FindChildComponent("Module63Window")->badgeShown);
    EXPECT_FALSE(bar->FindChildComponent("Module61Window")->badgeShown);
    EXPECT_TRUE(bar->FindChildComponent("Module61Window")->greyed);
    EXPECT_FALSE(bar->FindChildComponent("Module62Window")->greyed);

    // Pressing the window already shown is ignored, even though its feature is open.
    Press(bar, "Module62Window");  // the highlighted one
    EXPECT_TRUE(watcher->opened.empty());
    Press(bar, "Module61Window");  // closed: the tip, nothing opens
    EXPECT_TRUE(watcher->opened.empty());
    // A refused press leaves the highlight where it was.
    EXPECT_EQ(bar->currentWindow, "Module62Window");
    Press(bar, "Module63Window");
    ASSERT_EQ(watcher->opened.size(), 1u);
    EXPECT_EQ(watcher->opened[0].windowName, "Module63Window");
    EXPECT_EQ(watcher->opened[0].mode, 0);
    EXPECT_EQ(bar->previousWindow, "Module62Window");
    EXPECT_EQ(bar->currentWindow, "Module63Window");
    // Module62Window, highlighted first, has no badge id and so reported nothing. The 7 comes from
    // Module63Window becoming the highlighted one.
    EXPECT_EQ(watcher->badges, std::vector<int32_t>{7});

    // The closed feature changes from Module61Window to Module62Window, so one RefreshTints has to
    // grey a button and also clear the grey of another.
    OpenFeaturesBut({"Module62Window"});
    bar->RefreshTints();
    EXPECT_TRUE(bar->FindChildComponent("Module62Window")->greyed);
    EXPECT_FALSE(bar->FindChildComponent("Module61Window")->greyed);
}

// The first bar of a session reads the badges' windows from the badge
// table itself: nothing has asked for a window's badge id before it.
TEST_F(ShortcutBar, TheFirstBarReadsTheBadgeWindowsFromTheTable) {
    // Undoes the empty lists that SetUp put in place, so that the window names are not yet read
    // when the bar starts.
    ui::FeatureBadgeState::ResetForTests();
    // Badge 1099 has no window: an entry like that has to be passed over without upsetting the
    // others.
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1063": {"window": "Module63Window"},)"
                                     R"( "1064": {"window": "Module64Window"}, "1099": {}}})"));
    ui::FeatureBadgeState::SetState(1063, 1);
    auto bar = Make(7, "Module64Window");
    Frame(3);
    // Three cases: 1063 has a window and a set state, 1064 has a window but no state, and
    // Module62Window has no badge entry at all. The 1064 checked below is reported although its
    // badge is not shown.
    EXPECT_TRUE(bar->FindChildComponent("Module63Window")->badgeShown);
    EXPECT_FALSE(bar->FindChildComponent("Module64Window")->badgeShown);
    EXPECT_FALSE(bar->FindChildComponent("Module62Window")->badgeShown);
    // The highlighted window's badge id is reported on every layout.
    EXPECT_EQ(watcher->badges, std::vector<int32_t>{1064});
    // The config tables are one shared instance, so the test's table is replaced by an empty value
    // for the tests that follow.
    framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kFeatureBadgeTableName,
                                                         framework::JsonValue());
}

TEST_F(ShortcutBar, ASecondPressWithinHalfASecondIsIgnored) {
    auto bar = Make(7, "Module62Window");
    Frame(3);
    const float now = engine::Time::realtimeSinceStartup();
    ui::GameGlobals::LastClickTime = now - 0.1f;  // another user pressed just now
    // Calls the handler directly, since Press would wipe out the click time being tested. 0.1
    // seconds is inside the half second, so the press is dropped.
    bar->OnEntryClick(bar->FindChildComponent("Module63Window")->gameObject());
    EXPECT_TRUE(watcher->opened.empty());
    EXPECT_EQ(bar->currentWindow, "Module62Window");
    ui::GameGlobals::LastClickTime = now - 1;
    bar->OnEntryClick(bar->FindChildComponent("Module63Window")->gameObject());
    EXPECT_EQ(watcher->opened.size(), 1u);
    // An accepted press stamps the shared click time, which is what stops the press that follows
    // it.
    EXPECT_GT(ui::GameGlobals::LastClickTime, now - 1);
    bar->OnEntryClick(bar->FindChildComponent("Module64Window")->gameObject());
    EXPECT_EQ(watcher->opened.size(), 1u) << "at once after: guarded";
    features.input = false;
    // Press has put the click time far back, so the guide's switch is the one thing left to refuse
    // this press.
    Press(bar, "Module64Window");
    EXPECT_EQ(watcher->opened.size(), 1u) << "the guide holds the input";
}

TEST_F(ShortcutBar, PageHostsShowThePageAndTheHighlightMoves) {
    // Puts the test's class behind the host's name, so the bar finds a window that can show pages.
    ui::ComponentRegistry::Instance().ReplaceEntry(kHostP47, "TestPageHost");
    auto bar = Make(3, kP47[0]);
    Frame(3);
    Press(bar, kP47[2]);
    // For a page group the bar hands the window name to the host's ShowPage and sends no open
    // request. The highlight moves on the same bar.
    EXPECT_EQ(PageHost::pages, std::vector<std::string>{kP47[2]});
    EXPECT_EQ(bar->currentWindow, kP47[2]);
    EXPECT_TRUE(bar->FindChildComponent(kP47[2])->GetSingleSprite());
    EXPECT_TRUE(watcher->opened.empty());
    // Group 4 without its host: nothing moves.
    auto hub = Make(4, kHV[0]);
    Frame(3);
    // kHV[1] has a button with the switches off and its feature is open, so the missing host is
    // what keeps the highlight on kHV[0].
    Press(hub, kHV[1]);
    EXPECT_EQ(hub->currentWindow, kHV[0]);
}

TEST_F(ShortcutBar, ABarWithoutATargetBuildsNothing) {
    auto bar = ui::UIFactory::AddChildComponent<WindowShortcutBar>(root->gameObject(), 0, 0, 0);
    // Three frames are more than the start and the layout need, so an empty bar here is not just a
    // late one.
    Frame(3);
    EXPECT_TRUE(bar->entries.empty());
    EXPECT_FALSE(bar->root);
}

}  // namespace
