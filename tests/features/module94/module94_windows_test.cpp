// Module94's task and main windows: the task list's count, the looks of the
// action and accept buttons and the remaining count the paid action asks
// about; a cell that polls until its task changes; the main window's close
// on an empty reply, its stars, their effects, its reward rows built once,
// its accept and its plate link by the own tier.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94Windows.h"
#include "features/module94/QuestViews.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0657.h"
#include "net/messages/Msg0700.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1019.h"
#include "net/messages/Msg1117.h"
#include "scene/dev/DeveloperTools.h"
#include "ui/RegisterTypes.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Builds a task reply with one entry per state. Ids run upward from 100400001 in the order given,
// so {3, 2, 4} makes 100400001 in state 3, 100400002 in state 2 and 100400003 in state 4; the
// tests rely on entry i landing in cell i + 1.
std::shared_ptr<net::Msg0700> TaskList(int32_t remaining, std::vector<int32_t> states) {
    auto m = std::make_shared<net::Msg0700>();
    m->remaining = remaining;
    for (size_t i = 0; i < states.size(); ++i) {
        auto task = std::make_unique<net::Msg1117>();
        task->taskId = 100400001 + int32_t(i);
        task->state = states[i];
        task->sum = std::make_unique<net::Msg1013>();
        m->tasks.push_back(std::move(task));
    }
    return m;
}

// Builds a main panel reply. The two row arguments set only the lengths of the reward lists; with
// the defaults the item ids are 200001 and 200002, then 200003 to 200005. A count of 0 makes the
// reply that the window treats as empty.
std::shared_ptr<net::Msg0657> Panel(int32_t count, int32_t state, int32_t stars, int32_t rowA = 2, int32_t rowB = 3) {
    auto m = std::make_shared<net::Msg0657>();
    m->count = count;
    m->countB = 10;
    m->amounts = std::make_unique<net::Msg1013>();
    m->amounts->amountB = 30;
    m->quest = std::make_unique<net::Msg1019>();
    m->quest->questId = 100300009;
    m->quest->state = state;
    m->quest->stars = stars;
    m->row = std::make_unique<net::Msg1013>();
    for (int32_t i = 0; i < rowA; ++i) {
        auto item = std::make_unique<net::Msg1014>();
        item->itemId = 200001 + i;
        m->rewardsA.push_back(std::move(item));
    }
    for (int32_t i = 0; i < rowB; ++i) {
        auto item = std::make_unique<net::Msg1014>();
        item->itemId = 200003 + i;
        m->rewardsB.push_back(std::move(item));
    }
    return m;
}

// Leaves alpha out, so two colours that differ only in transparency count as the same. The floats
// are compared exactly, which works for the plain constants used here, such as 0.5.
bool Same(const engine::Color& a, const engine::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The upgrade mark's colour is the outward sign of whether an upgrade can be asked for; the star
// test checks that the colour and the click agree.
bool IsWhiteLook(const Module94MainWindow* w) { return Same(w->upgradeMark->GetColor(), engine::Color::white); }

class Module94WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window manager, the registries, the text table and the facade are process-wide and
        // outlive a test, so they are reset here as well as in TearDown; a test then starts the
        // same whichever one ran before it.
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::TextTable::ResetForTests();
        // Two entries are bare or nearly bare {0} patterns, which lets the tests compare a whole
        // label or dialog text with the number put into it.
        framework::TextTable::Load(
            "110375=剩余{0}\nmodule94.main.accept=接取\nmodule94.main.taken=已接取\nmodule94.action.question={0}\n");
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        // Registration follows the clearing of the facade's table and the reset of the facade; the
        // other way round, whatever it had entered there would be wiped before the test began.
        RegisterModule94();
        Module94Registry::ResetForTests();
        // The fixture and the data manager share this one record, so a test that writes
        // own_->Field21 changes what the windows read through the data manager.
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 40;
        framework::DataManager::Instance().LocalPlayer = own_;
        ui::ConfirmDialog::isShowing = false;
    }
    void TearDown() override {
        // A failed ASSERT leaves the test body early and may leave a dialog up, so it is dismissed
        // here while the UI roots and the engine still exist.
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Dismiss();
        Module94Registry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Opens a registered window by name and runs three frames before handing it over. The cast
    // gives null when the view under that name is of another type. The pointer is borrowed: after
    // Close and a further frame the tests open the window again instead of using the old one.
    template <class W>
    W* Open(const char* name) {
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(name, true);
        view->Open(0);
        for (int i = 0; i < 3; ++i) engine::test::Step();
        return dynamic_cast<W*>(view);
    }
    // Cells are numbered from 1 and found by name under the content root, prefix plus number.
    // Gives null when there is no such child, and a borrowed pointer otherwise.
    static Module94TaskCell* Cell(Module94TaskWindow* w, int i) {
        engine::Transform* t = w->contentRoot->transform()->Find(n::kModule94TaskCellPrefix + std::to_string(i));
        return t ? t->gameObject()->GetComponent<Module94TaskCell>().get() : nullptr;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_F(Module94WindowsTest, TheTaskListSetsTheCountTheLooksAndWhatThePaidActionCounts) {
    // The field counted is what the window should keep after taking entries off the reply's count.
    // For 5 and {3, 2, 4}: the first is not in state 2, so 4; the second is, so still 4; the third
    // is in state 4, so 3. For 4 and {4, 3, 3} the first two each take one off, while the third,
    // in state 3, does not, which leaves 2.
    struct Case {
        const char* what;
        int32_t remaining;
        std::vector<int32_t> states;
        int32_t counted;
    } cases[] = {
        {"a first entry not to take and a third done count off", 5, {3, 2, 4}, 3},
        {"every entry to take keeps the count", 4, {2, 2, 2}, 4},
        {"the first two count when not to take, the third only when done", 4, {4, 3, 3}, 2},
        {"nothing left: the looks go off", 0, {2, 2, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder exists before the window opens, since the request goes out during opening.
        // A new one for each case starts the count at zero again.
        support::NotificationRecorder requests({Module94Note::kRequest347});
        auto* w = Open<Module94TaskWindow>(n::kModule94TaskWindowName);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(requests.entries.size(), 1u) << "opening asks for the task list";
        framework::Send(framework::AppFacade::Instance(), Module94Note::TaskList, TaskList(c.remaining, c.states));
        engine::test::Step(2);
        EXPECT_EQ(w->remaining, c.counted);
        // The label shows the count as the server sent it, not the lowered one: in the first case
        // it reads 5 while the window keeps 3.
        EXPECT_EQ(w->countLabel->GetText(), "剩余" + std::to_string(c.remaining));
        EXPECT_EQ(w->actionButton->IsEnabled(), c.remaining > 0);
        for (int i = 1; i <= 3; ++i) {
            Module94TaskCell* cell = Cell(w, i);
            ASSERT_NE(cell, nullptr);
            // Enabled and shown are separate. The remaining count decides whether the button is
            // enabled, and the task's state decides whether it is there at all: in the last case
            // the three accept buttons are visible but disabled.
            EXPECT_EQ(cell->acceptButton->IsEnabled(), c.remaining > 0);
            EXPECT_EQ(cell->acceptButton->gameObject()->activeSelf(), c.states[size_t(i - 1)] == 2);
            EXPECT_EQ(cell->submitButton->gameObject()->activeSelf(), c.states[size_t(i - 1)] == 4);
            EXPECT_EQ(cell->tipPanelA->activeSelf(), c.states[size_t(i - 1)] == 3);
        }
        // The handler is called directly, so the disabled button of the last case does not stop
        // it; the dialog still comes up and asks with 0. In the first case the kept count of 3
        // gives 30.
        w->OnAction(nullptr);
        EXPECT_TRUE(ui::ConfirmDialog::isShowing);
        EXPECT_EQ(ui::ConfirmDialog::message, std::to_string(c.counted * 10)) << "asks with ten times the count";
        // The dialog must be gone before the next case, or its isShowing check would pass on this
        // case's dialog.
        ui::ConfirmDialog::instance->Dismiss();
        w->Close();
        engine::test::Step();
    }
}

// No task list is sent here, so the picture can come only from the cell's place, 1 to 3.
TEST_F(Module94WindowsTest, EachCellShowsTheGradePictureOfItsPlaceBeforeItsTask) {
    auto* w = Open<Module94TaskWindow>(n::kModule94TaskWindowName);
    engine::test::Step();
    for (int i = 1; i <= 3; ++i) {
        Module94TaskCell* cell = Cell(w, i);
        ASSERT_TRUE(cell && cell->picture);
        const std::string path = cell->picture->GetSpritePath();
        const std::string expected = n::kModule94GradeSpritePrefix + std::to_string(i);
        // Only the end of the path is compared, which leaves the folder in front of it open.
        EXPECT_EQ(path.substr(path.size() - expected.size()), expected) << path;
    }
}

TEST_F(Module94WindowsTest, ATaskListOfTwoLeavesTheThirdCellAsItWas) {
    auto* w = Open<Module94TaskWindow>(n::kModule94TaskWindowName);
    framework::Send(framework::AppFacade::Instance(), Module94Note::TaskList, TaskList(3, {2, 3, 4}));
    engine::test::Step(2);
    // The second reply has two entries and nothing remaining. Cells 1 and 2 are redrawn and lose
    // their enabled look, while cell 3 keeps state 4 and the enabled look from the first reply,
    // although the count is now 0.
    framework::Send(framework::AppFacade::Instance(), Module94Note::TaskList, TaskList(0, {3, 3}));
    engine::test::Step(2);
    Module94TaskCell* third = Cell(w, 3);
    EXPECT_EQ(third->taskState, 4);
    EXPECT_TRUE(third->submitButton->gameObject()->activeSelf());
    EXPECT_TRUE(third->acceptButton->IsEnabled()) << "its accept look is not changed either";
    EXPECT_FALSE(Cell(w, 1)->acceptButton->IsEnabled());
}

TEST_F(Module94WindowsTest, AClickedCellPollsUntilItsTaskChangesThenAsksForTheListOnce) {
    auto* w = Open<Module94TaskWindow>(n::kModule94TaskWindowName);
    framework::Send(framework::AppFacade::Instance(), Module94Note::TaskList, TaskList(3, {2}));
    engine::test::Step(2);
    // The registry holds the task in the same state, 2, that the cell was drawn with. The poll has
    // a change to find only once the registry's entry differs.
    Module94Registry::Instance().AddRecord(std::make_shared<QuestRecord>(100400001, 2));
    // Created after the window has opened, so the list request sent by opening is not among the
    // recorded notes.
    support::NotificationRecorder notes({Module94Note::kRequest347, Module94Note::kAccept});
    Module94TaskCell* cell = Cell(w, 1);
    cell->OnClick(cell->acceptButton->gameObject());
    ASSERT_EQ(notes.Names(), std::vector<std::string>{Module94Note::kAccept});
    EXPECT_EQ(*notes.entries[0].body.TryAs<int32_t>(), 100400001);
    engine::test::StepFor(1.0);
    EXPECT_EQ(notes.entries.size(), 1u) << "the same state: it keeps polling";
    // The state is changed straight in the registry, with no note sent, so only the cell's own
    // polling can notice it. The second full second then yields exactly one list request, which
    // shows that the polling ends with it.
    Module94Registry::Instance().FindEntry(100400001)->State = 3;
    engine::test::StepFor(1.0);
    EXPECT_EQ(notes.Names(), (std::vector<std::string>{Module94Note::kAccept, Module94Note::kRequest347}));
}

TEST_F(Module94WindowsTest, AnEmptyMainPanelClosesTheWindowWithoutDrawing) {
    auto* w = Open<Module94MainWindow>(n::kModule94MainWindowName);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isOpen);
    // State 2 and 3 stars are ordinary values, so the count of 0 is what closes the window. No
    // frame runs before the checks: the window closes within the Send call, and no reward rows or
    // total are written first.
    framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(0, 2, 3));
    EXPECT_FALSE(w->isOpen);
    EXPECT_EQ(w->itemGroup->transform()->childCount(), 0);
    EXPECT_EQ(w->totalLabel->GetText(), "");
}

TEST_F(Module94WindowsTest, TheStarsColourTheValueAndTheUpgradeAndReplayTheirEffects) {
    const engine::Color white = engine::Color::white, magenta(1, 0, 1, 1), orange(1, 0.5f, 0, 1), cyan(0, 1, 1, 1);
    // A rise from a known count replays the effects of all the stars now lit: 2 to 3 switches on
    // three, not just the new one. From 0 nothing is replayed, nor on the drop from 4 to 2. Four
    // stars colour the value magenta and five orange; the upgrade loses its white at five stars
    // and in state 3.
    struct Case {
        int32_t from, to, state;
        engine::Color value;
        bool upgradeWhite;
        int32_t replayed;  // the effects switched on, of stars 0 .. to - 1
    } cases[] = {
        {2, 3, 2, white, true, 3},   {0, 3, 2, white, true, 0},  {3, 4, 2, magenta, true, 4},
        {4, 5, 2, orange, false, 5}, {4, 2, 3, white, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        auto* w = Open<Module94MainWindow>(n::kModule94MainWindowName);
        // The reply is compared with lastStars, so setting it by hand stands for an earlier reply.
        // The effects are then switched off, so one found active afterwards was switched on by
        // this reply.
        w->lastStars = c.from;
        for (const auto& effect : w->starEffects)
            if (effect) effect->gameObject()->SetActive(false);
        framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(3, c.state, c.to));
        EXPECT_TRUE(Same(w->valueLabel->GetColor(), c.value));
        EXPECT_EQ(IsWhiteLook(w), c.upgradeWhite);
        int32_t on = 0;
        for (int32_t i = 0; i < Module94MainWindow::kStars; ++i) {
            // With 3 stars, indexes 0 to 2 are white and the rest cyan.
            EXPECT_TRUE(Same(w->stars[size_t(i)]->GetColor(), i < c.to ? white : cyan)) << i;
            if (w->starEffects[size_t(i)] && w->starEffects[size_t(i)]->gameObject()->activeSelf()) ++on;
        }
        EXPECT_EQ(on, c.replayed);
        EXPECT_EQ(w->upgradeMark->transform()->GetChild(0)->gameObject()->activeSelf(), c.to != 5);
        // The new count is kept for the next comparison, even when no effect was replayed.
        EXPECT_EQ(w->lastStars, c.to);
        support::NotificationRecorder upgrades({Module94Note::kRequest698});
        w->OnUpgrade(nullptr);
        EXPECT_EQ(upgrades.entries.size(), c.upgradeWhite ? 1u : 0u) << "the upgrade works only while white";
        w->Close();
        engine::test::Step();
    }
}

TEST_F(Module94WindowsTest, TheRewardRowsAreBuiltOnceAroundTheirCentre) {
    auto* w = Open<Module94MainWindow>(n::kModule94MainWindowName);
    framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(3, 2, 1, 2, 3));
    // The second reply carries 4 and 4 items; were the rows built again or added to, the child
    // count would no longer be 2 + 3 = 5.
    framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(2, 2, 1, 4, 4));
    ASSERT_EQ(w->itemGroup->transform()->childCount(), 5) << "the second reply builds no rows";
    std::vector<std::pair<int, int>> at;
    for (int i = 0; i < 5; ++i) {
        const auto p = w->itemGroup->transform()->GetChild(i)->localPosition();
        at.emplace_back(int(p.x), int(p.y));
    }
    // The upper row comes first among the children, then the lower. Columns are 83 apart. Three
    // around x = 242 stand at 159, 242 and 325; two around the same centre would stand at 200.5
    // and 283.5, which the int casts cut to 200 and 283.
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{200, -197}, {283, -197}, {159, -310}, {242, -310}, {325, -310}}));
}

TEST_F(Module94WindowsTest, AcceptClosesTheWindowAndSendsOnlyUnderTheAcceptCaption) {
    for (int32_t state : {2, 3}) {
        SCOPED_TRACE(state);
        auto* w = Open<Module94MainWindow>(n::kModule94MainWindowName);
        framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(3, state, 1));
        support::NotificationRecorder accepts({Module94Note::kAccept});
        w->OnAccept(nullptr);
        EXPECT_FALSE(w->isOpen);
        // An ASSERT, because the next line reads the first entry. In state 3 the window closes
        // just the same but sends nothing.
        ASSERT_EQ(accepts.entries.size(), state == 2 ? 1u : 0u);
        if (state == 2) EXPECT_EQ(*accepts.entries[0].body.TryAs<int32_t>(), 100300009);
        engine::test::Step();
    }
}

TEST_F(Module94WindowsTest, ThePlateLinkAsksOnlyWhenTheTierTintsThePlate) {
    for (int32_t tier : {103, 102, 50, -4}) {
        SCOPED_TRACE(tier);
        // Set before the window opens and the reply arrives, since the plate's tint is chosen from
        // it.
        own_->Field21 = tier;  // the own character record's VIP value
        auto* w = Open<Module94MainWindow>(n::kModule94MainWindowName);
        framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(3, 2, 1));
        const bool tinted = tier <= Module94MainWindow::kPlateTierLimit;
        EXPECT_EQ(!Same(w->qualityPlate->GetColor(), engine::Color::white), tinted);
        engine::GameObject* link = w->qualityPlate->transform()->GetChild(0)->gameObject();
        // The link is pressed whether or not the plate is tinted; on an untinted plate the handler
        // itself has to hold the dialog back.
        w->OnPlateLink(link);
        EXPECT_EQ(ui::ConfirmDialog::isShowing, tinted);
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Dismiss();
        w->Close();
        engine::test::Step();
    }
}

TEST_F(Module94WindowsTest, TheStateDumpWritesTheOpenWindowBeforeTheQuestRegistryAndStopsWithoutOne) {
    InstallQuestStateDump();
    scene::DeveloperSettings::Enabled = true;
    std::vector<std::string> log;
    const int listener = engine::Debug::AddListener(
        [&log](std::string_view m, std::string_view, engine::LogType) { log.emplace_back(m); });
    // Gives the index of the first log line equal to the text, or log.size() when there is none.
    // Below the size therefore means written, and equal to it means absent.
    auto at = [&log](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    // The record is there before the first dump, so the missing registry header below is due to
    // the missing window and not to an empty registry.
    Module94Registry::Instance().AddRecord(Module94Registry::Instance().CreateRecord(7001, 2, {}));

    scene::DeveloperCommands::Run("dumpstate");
    EXPECT_LT(at(n::kViewDumpNone), std::ptrdiff_t(log.size())) << "no view: said so";
    EXPECT_EQ(at(n::kQuestDumpHeaderA), std::ptrdiff_t(log.size())) << "and nothing else: the registry is not written";

    auto* w = Open<Module94MainWindow>(n::kModule94MainWindowName);
    framework::Send(framework::AppFacade::Instance(), Module94Note::MainPanel, Panel(3, 2, 4));
    // Drops the first dump's lines; otherwise its no-view line would still be found by the last
    // check.
    log.clear();
    scene::DeveloperCommands::Run("dumpstate");
    const auto header = at(n::kViewDumpHeader);
    // A missing line counts as log.size(), so each comparison also proves that its left-hand line
    // was written. The 7001:2 line, id and state, then shows that the registry's part followed.
    EXPECT_LT(header, at("quest:100300009"));
    EXPECT_LT(at("quest:100300009"), at("stars:4"));
    EXPECT_LT(at("stars:4"), at(n::kQuestDumpHeaderA)) << "the view before the registry";
    EXPECT_LT(at("7001:2"), std::ptrdiff_t(log.size()));
    EXPECT_EQ(at(n::kViewDumpNone), std::ptrdiff_t(log.size()));
    w->Close();
    // The listener holds a reference to the local log, so it has to go before the test returns.
    // The developer switch is global and is put back for the tests that follow.
    engine::Debug::RemoveListener(listener);
    scene::DeveloperSettings::Enabled = false;
}
