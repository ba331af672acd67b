// Module13's rules: the indexed format, the configuration (reward
// descriptions, the cost of a range of steps, the table fetched once), the
// stage path's marker states and end marker, the main window's chapter and
// digits, and the info panel's stats, score and top-up cost.
#include "features/module13/Module13.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/items/ItemCatalog.h"
#include "features/module13/Module13Names.h"
#include "features/module13/Module13Window.h"
#include "features/names/FeatureNames.h"
#include "features/windows/TouchBlocker.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0923.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;
using Marker = Module13StagePath::Marker;

namespace {

// Rules for two rewards. The texts of a level are looked up by the names in "keys", and their
// order there decides the placeholder: "a" fills {0} and "b" fills {1}. 420000023 is left out on
// purpose, for the error case.
constexpr const char* kRules = R"({
  "420000021": {"keys": ["a", "b"], "template": "<{0}|{1}>",
                "2": {"a": "攻击+20", "b": "生命+30"}, "3": {"a": "攻击+40", "b": "生命+60"}},
  "420000022": {"keys": [], "template": "无"}
})";

// Steps 0-2 raise S2, S4 and S8; each step costs 2 items and 1500 currency.
// The reward list's ids and values (the second without values).
constexpr const char* kTable = R"({
  "lastLevel": 70, "ids": [200001, 200002], "200001": {"count": 3, "state": 1},
  "step": {"0": {"item": 2, "key": 1500}, "1": {"item": 2, "key": 1500}, "2": {"item": 2, "key": 1500}},
  "stat": {"0": {"key": "statA", "value": 100}, "1": {"key": "statC", "value": 20},
           "2": {"key": "statG", "value": 4}, "3": {"key": "unknown", "value": 1}}
})";

// Base fixture with a small rule table and main table in place of the real ones. A test may swap a
// table, but only the rule table's swap shows at once; for the main table Module13Config must be
// reset first.
class Module13Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::TextTable::ResetForTests();
        // The doubled backslash stores a backslash and an n as two characters, because a real line
        // break would end the entry in this line-based table. The formatted stats are still
        // expected to hold real line breaks.
        framework::TextTable::Load(
            "104902=S2:\n104903=S3:\n104904=S4:\n104905=S5:\n104906=S6:\n104907=S7:\n104908=S8:\n"
            "module13.linebreak=\\n\nmodule13.closing=.\nmodule13.level_prefix=Lv.\n");
        framework::ConfigTables::Instance().SetTableForTests(n::kModule12RuleTable,
                                                             framework::Json::Deserialize(kRules));
        framework::ConfigTables::Instance().SetTableForTests(n::kModule13Table, framework::Json::Deserialize(kTable));
        // Module13Config keeps the main table from its first fetch. A copy left by an earlier test
        // has to go, or kTable would not be read.
        Module13Config::ResetForTests();
    }
    void TearDown() override {
        Module13Config::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
};

// Builds a state with just the two fields the rules depend on. A state at the last step needs last
// = 1 as well, since the chapter and the digits follow that flag.
std::unique_ptr<net::Msg0922> State(int32_t steps, int32_t last = 0) {
    auto m = std::make_unique<net::Msg0922>();
    m->steps = steps;
    m->lastLevelReached = last;
    return m;
}

}  // namespace

TEST(Module13Format, FillsIndexedPlaceholdersAndRefusesMissingOnes) {
    EXPECT_EQ(FormatIndexed("{0}.{1}.x", {"7", "3"}), "7.3.x");
    EXPECT_EQ(FormatIndexed("{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces stand for literal ones, so the 0 between them is plain text and the empty
    // argument list is no error.
    EXPECT_EQ(FormatIndexed("{{0}}", {}), "{0}");
    EXPECT_EQ(FormatIndexed("plain", {}), "plain");
    // A placeholder that can't be filled throws and is never left in the text: an index past the
    // arguments, a name in place of a number, and a brace that is not closed.
    EXPECT_THROW(FormatIndexed("{2}", {"a"}), std::runtime_error);
    EXPECT_THROW(FormatIndexed("{x}", {"a"}), std::runtime_error);
    EXPECT_THROW(FormatIndexed("{0", {"a"}), std::runtime_error);
}

TEST_F(Module13Test, DescribesARewardWithTheLineFormatOfItsKind) {
    // The last argument chooses the line format: true leaves the lines plain, false puts each one
    // in colour codes. The codes go around the single values before the template is filled, so the
    // template's own characters stay uncoloured.
    EXPECT_EQ(Module13Config::DescribeReward(420000021, 2, true), "<攻击+20|生命+30>");
    EXPECT_EQ(Module13Config::DescribeReward(420000021, 3, false), "<[00ff00]攻击+40[-]|[00ff00]生命+60[-]>");
    // An empty key list gives the template with no arguments.
    EXPECT_EQ(Module13Config::DescribeReward(420000022, 0, true), "无");
    // A level without lines formats empty texts; a reward without a key list is an error.
    EXPECT_EQ(Module13Config::DescribeReward(420000021, 9, true), "<|>");
    EXPECT_THROW(Module13Config::DescribeReward(420000023, 0, true), std::runtime_error);
}

TEST_F(Module13Test, TheMainTableIsFetchedOnceAndTheRuleTableEveryTime) {
    EXPECT_EQ(Module13Config::LastLevel(), 70);
    // Swapped in after the first fetch, so a second read from ConfigTables would give 5.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule13Table,
                                                         framework::Json::Deserialize(R"({"lastLevel": 5})"));
    EXPECT_EQ(Module13Config::LastLevel(), 70) << "kept from the first fetch";
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule12RuleTable, framework::Json::Deserialize(R"({"420000021": {"keys": [], "template": "新"}})"));
    EXPECT_EQ(Module13Config::DescribeReward(420000021, 0, true), "新");
}

// Both ends of the range count. From 0 to 2 there are three steps, so 3 * 2 = 6 items and 3 * 1500
// = 4500 currency; from 2 to 2 there is still one step to pay. Owning exactly the sum is enough,
// and one less of either kind fails.
TEST_F(Module13Test, CanAffordSumsEveryStepFromTheLevelToTheTarget) {
    struct Case {
        int32_t level, target;
        int64_t currency, items;
        bool expected;
    } cases[] = {
        {0, 2, 4500, 6, true}, {0, 2, 4499, 6, false}, {0, 2, 4500, 5, false},
        {1, 2, 3000, 4, true}, {2, 2, 1500, 2, true},  {3, 1, 0, 0, true},  // a target below the level costs nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module13Config::CanAffordUpTo(*State(c.level), c.target, c.currency, c.items), c.expected)
            << c.level << " to " << c.target;
}

// Marker i of a chapter stands for step (chapter - 1) * 10 + i and is compared with the completed
// steps: in chapter 3 marker 4 is step 24, equal to the 24 completed, and so current. With 70
// steps the last marker is step 69, so no marker is current.
TEST(Module13StagePathRules, MarkerStatesFollowTheCompletedSteps) {
    // Chapter 3 with 24 steps: 0-3 done, 4 current, 5-9 ahead.
    for (int32_t i = 0; i < 10; ++i) {
        const Marker expected = i < 4 ? Marker::Done : i == 4 ? Marker::Current : Marker::Ahead;
        EXPECT_EQ(Module13StagePath::StateOf(24, 3, i), expected) << i;
    }
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(Module13StagePath::StateOf(70, 7, i), Marker::Done) << i;
    // Chapters 1 and 2 share the end marker's number; it is reached once step 9 is done.
    EXPECT_EQ(Module13StagePath::EndMarkerName(0, 1), "num_1_end_off");
    // With 19 steps the last marker of chapter 2, step 19, is current but not yet done, so the end
    // marker is still off; the 20th completed step turns it on.
    EXPECT_EQ(Module13StagePath::EndMarkerName(19, 2), "num_1_end_off");
    EXPECT_EQ(Module13StagePath::EndMarkerName(20, 2), "num_1_end");
    // The number in the name is the chapter less one, so chapter 7 gives 6; chapter 1 is the
    // exception and uses 1 instead of 0.
    EXPECT_EQ(Module13StagePath::EndMarkerName(70, 7), "num_6_end");
}

// Below the last level the chapter is steps / 10 + 1 and the second digit is steps % 10, so 24
// gives 3 and 4. For 70 that would give chapter 8 and digit 0; the last-level flag is what turns
// it into 7 and "10".
TEST(Module13WindowRules, ChapterAndDigitsOfAState) {
    struct Case {
        int32_t steps, last, chapter;
        const char *chapterDigit, *stepDigit;
    } cases[] = {
        {0, 0, 1, "1", "0"},  {9, 0, 1, "1", "9"},  {10, 0, 2, "2", "0"},
        {24, 0, 3, "3", "4"}, {69, 0, 7, "7", "9"}, {70, 1, 7, "7", "10"},  // the last level stays on chapter 7
    };
    for (const Case& c : cases) {
        const auto state = State(c.steps, c.last);
        const net::Msg0922& m = *state;
        EXPECT_EQ(Module13Window::ChapterOf(m), c.chapter) << c.steps;
        EXPECT_EQ(Module13Window::LevelDigits(m), std::make_pair(std::string(c.chapterDigit), std::string(c.stepDigit)))
            << c.steps;
    }
}

TEST_F(Module13Test, StatsSumTheStepsBelowTheLevelAndAreAllListed) {
    // The argument is a count, not a step: 3 adds steps 0, 1 and 2 and does not touch step 3,
    // whose unknown key would throw.
    const Module13Stats three = Module13InfoPanel::SumStats(3);
    EXPECT_EQ(three.at(n::kStatA), 100);
    EXPECT_EQ(three.at(n::kStatC), 20);
    EXPECT_EQ(three.at(n::kStatG), 4);
    // No step raises this stat, yet at() finds it: the sum starts with all seven stats at zero.
    // FormatStats therefore has a line for each, and the closing text follows the last one instead
    // of a line break.
    EXPECT_EQ(three.at(n::kStatB), 0);
    EXPECT_EQ(Module13InfoPanel::FormatStats(Module13InfoPanel::SumStats(1)),
              "S2:100\nS3:0\nS4:0\nS5:0\nS6:0\nS7:0\nS8:0.");
    // Step 3 raises a stat outside the seven.
    EXPECT_THROW(Module13InfoPanel::SumStats(4), std::out_of_range);
}

// The helper's parameters follow the labels of the text table, so s2 is kStatA and s8 is kStatG.
// The first coefficient weighs S3 and the second S4. In the last case 25 / 50 must stay 0.5 until
// it is doubled to 1; whole-number division would give 0.
TEST(Module13Score, PowerScoreFromTheSevenStatsAndTheTwoCoefficients) {
    const auto stats = [](int32_t s2, int32_t s3, int32_t s4, int32_t s5, int32_t s6, int32_t s7, int32_t s8) {
        return Module13Stats{{n::kStatA, s2}, {n::kStatB, s3}, {n::kStatC, s4}, {n::kStatD, s5},
                             {n::kStatE, s6}, {n::kStatF, s7}, {n::kStatG, s8}};
    };
    // F = 100/50 + (10+20) + 2*3 + 2*4 + 5 + 5 = 56; 2 * (2*20*2.0 + (10*1.5 + 56)) = 302.
    EXPECT_EQ(Module13InfoPanel::Score(stats(100, 10, 20, 5, 5, 3, 4), 1.5, 2.0), 302);
    EXPECT_EQ(Module13InfoPanel::Score(stats(0, 0, 0, 0, 0, 0, 0), 1.5, 2.0), 0);
    // A fraction of S2 / 50 truncates toward zero at the end.
    EXPECT_EQ(Module13InfoPanel::Score(stats(25, 0, 0, 0, 0, 0, 0), 0, 0), 1);
}

// The arguments are the missing currency, the price of one item and the missing items; a negative
// amount means a surplus. Each part is held at zero separately: 2500 missing gives 3, and the
// spare item does not take 7 off it.
TEST(Module13TopUp, MissingCurrencyCountsPerThousandRoundedUpAndItemsAtTheirPrice) {
    struct Case {
        int32_t currency, price, items, expected;
    } cases[] = {
        {0, 5, 0, 0},    {1, 5, 0, 1},     {1000, 5, 0, 1},
        {1001, 5, 0, 2}, {-300, 5, 2, 10}, {2500, 7, -1, 3},  // nothing missing counts nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module13InfoPanel::TopUpCost(c.currency, c.price, c.items), c.expected)
            << c.currency << " " << c.items;
}

// "ids" decides the order and which entries exist. 200002 has no object of its own in kTable and
// is still listed, with zeros, so an id without values is not dropped.
TEST_F(Module13Test, TheRewardListReadsItsIdsInOrderWithTheirValues) {
    const std::vector<Module13RewardEntry> list = Module13RewardListWindow::ReadEntries();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id, "200001");
    EXPECT_EQ(list[0].RowValue1, 3);
    EXPECT_EQ(list[0].RowValue4, 1);
    EXPECT_EQ(list[1].Id, "200002");
    EXPECT_EQ(list[1].RowValue1, 0);
    EXPECT_EQ(list[1].RowValue4, 0);
}

namespace {

// The node window on a UI root, with the item helpers and a facade that
// records the requests.
class Module13NodeWindowTest : public Module13Test {
protected:
    // The base set-up runs first because it resets the engine; the types registered here and the
    // UI root have to come after that reset.
    void SetUp() override {
        Module13Test::SetUp();
        ui::RegisterTypes();
        RegisterModule13Windows();
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"200005": {"name": "石", "quality": 1}})"));
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        // The instance is static and would outlast the test. It is destroyed while the engine
        // still runs, and the handle is cleared so that the next test gets a new window.
        if (Module13NodeWindow::instance) engine::Object::Destroy(Module13NodeWindow::instance->gameObject());
        Module13NodeWindow::instance = {};
        Module13Test::TearDown();
    }
    // Opens the window as a click on node index would, then runs two frames so that a test reads
    // it after its first updates.
    Module13NodeWindow* Open(int32_t index, bool claimed) {
        Module13NodeWindow* w = Module13NodeWindow::Instance();
        w->Open(index, claimed);
        engine::test::Step(2);
        return w;
    }
    // Builds a node answer with a fixed cost of 5, so the tests differ only in the level and the
    // maxed flag.
    std::unique_ptr<net::Msg0923> Node(int32_t level, int32_t maxed) {
        auto m = std::make_unique<net::Msg0923>();
        m->nodeLevel = level;
        m->costCount = 5;
        m->nodeMaxed = maxed;
        return m;
    }
    // As a member, the catalog service is in place before SetUp and stays until after TearDown, so
    // it covers the window's whole life.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

TEST_F(Module13NodeWindowTest, AnUnclaimedNodeAsksForItselfAndKeepsOneLockedPicture) {
    // The recorder has to exist before Open, since the request goes out while the window opens.
    // Its body is the node's reward id, not the index: index 0 gives 420000021.
    support::NotificationRecorder requests({Module13Note::RequestNode.Name()});
    Module13NodeWindow* w = Open(0, false);
    ASSERT_EQ(requests.entries.size(), 1u);
    EXPECT_EQ(requests.entries[0].body.As<int32_t>(), 420000021);
    // No answer is given here, so these labels come from the window's own default, a node at level
    // 1.
    engine::test::Step(10);  // the default node after 0.1 s
    EXPECT_EQ(w->currentLevelLabel->GetText(), "Lv.1");
    EXPECT_EQ(w->nextLevelLabel->GetText(), "Lv.2");
    w->Show(*Node(2, 0));
    w->Show(*Node(3, 0));
    size_t locked = 0;
    // An entry of the list can be empty, so the handle is tested before its path is read.
    for (auto& s : w->sprites) locked += s && s->GetSpritePath().find(n::kModule13LockedPrefix) != std::string::npos;
    EXPECT_EQ(locked, 1u) << "repeated shows replace the locked picture";
    EXPECT_FALSE(w->costLabel->gameObject()->activeSelf());
    EXPECT_FALSE(w->claimButton->gameObject()->activeSelf());
}

TEST_F(Module13NodeWindowTest, OpeningTheNodeWindowTakesAwayARaisedTouchBlocker) {
    features::TouchBlocker::Instance()->Show();
    engine::test::Step();
    ASSERT_TRUE(features::TouchBlocker::instance);
    Open(0, false);
    EXPECT_FALSE(features::TouchBlocker::instance);
    EXPECT_FALSE(features::TouchBlocker::shown);
    // Opening has to look at the static handle; going through Instance() would make a blocker just
    // to take it away.
    Open(1, false);  // with no blocker up, none is made
    EXPECT_FALSE(features::TouchBlocker::instance);
}

TEST_F(Module13NodeWindowTest, AClaimedNodeShowsBothLevelsAndAMaxedOneOnlyItsOwn) {
    Module13NodeWindow* w = Open(0, true);
    w->Show(*Node(3, 0));
    EXPECT_EQ(w->currentLevelLabel->GetText(), "Lv.3");
    EXPECT_EQ(w->nextLevelLabel->GetText(), "Lv.4");
    // The rule table's levels lie one below the shown level: at Lv.3 the current text comes from
    // entry "2" and the next one from entry "3", in colour.
    EXPECT_EQ(w->currentTextLabel->GetText(), "<攻击+20|生命+30>");
    EXPECT_EQ(w->nextTextLabel->GetText(), "<[00ff00]攻击+40[-]|[00ff00]生命+60[-]>");
    EXPECT_TRUE(w->costLabel->gameObject()->activeSelf());
    EXPECT_TRUE(w->claimButton->gameObject()->activeSelf());
    // The same window is shown again, so Show must also undo what the call before it set: the next
    // side goes back to the node's own level and plain text, and the claim button is hidden again.
    w->Show(*Node(3, 1));
    EXPECT_EQ(w->nextLevelLabel->GetText(), "Lv.3");
    EXPECT_EQ(w->nextTextLabel->GetText(), "<攻击+20|生命+30>");
    EXPECT_FALSE(w->claimButton->gameObject()->activeSelf());
    EXPECT_EQ(w->costLabel->transform()->localPosition().x, 233);
    // A disabled collider takes no clicks, so the moved cost label can't be clicked on a maxed
    // node.
    EXPECT_FALSE(w->costCollider->enabled());
}

// Walks the three ways through OnUpgrade: nothing to top up sends at once, a needed top-up with
// auto-buy off opens the tip and sends nothing, and auto-buy on sends without the tip. The
// recorder counts the upgrades that went out, and the body of each is the toggle's state.
TEST_F(Module13NodeWindowTest, TheUpgradeWaitsForTheTipWhileATopUpIsNeeded) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    ui::KeyedTipPopup::ResetForTests();
    support::NotificationRecorder upgrades({Module13Note::Upgrade.Name()});
    auto panel = ui::UIFactory::AddChildComponent<Module13InfoPanel>(root_->gameObject(), 0, 0, 0);
    // The panel builds its children in the frame after it is added; the toggle read by OnUpgrade
    // is one of them, so the test stops here if the panel is not built.
    engine::test::Step(1);
    ASSERT_TRUE(panel->built);
    // The last level needs no top-up: the upgrade goes at once with the toggle's state.
    auto last = std::make_shared<net::Msg0922>();
    last->steps = 3;
    last->lastLevelReached = 1;
    // The state is set directly, without a notification, so the calls below exercise just the
    // upgrade path.
    panel->state = last;
    panel->OnUpgrade(nullptr);
    ASSERT_EQ(upgrades.entries.size(), 1u);
    EXPECT_FALSE(upgrades.entries[0].body.As<bool>());
    // Step 0 lacks 1500 currency (a top-up of 2): the tip opens and nothing goes.
    auto first = std::make_shared<net::Msg0922>();
    first->steps = 0;
    panel->state = first;
    // 1500 missing currency is two started thousands, so 2; the item part adds nothing here.
    EXPECT_EQ(panel->TopUpCost(), 2);
    panel->OnUpgrade(nullptr);
    EXPECT_EQ(upgrades.entries.size(), 1u);
    EXPECT_TRUE(ui::KeyedTipPopup::instance);
    // The confirmation switches auto-buy on and sends with it.
    panel->OnTipConfirmed();
    ASSERT_EQ(upgrades.entries.size(), 2u);
    EXPECT_TRUE(upgrades.entries[1].body.As<bool>());
    // The toggle stays on after the confirmation. That is why the next upgrade skips the tip
    // although the state and its top-up of 2 are unchanged.
    EXPECT_TRUE(panel->autoBuy->GetState());
    // With auto-buy on, the next upgrade goes without the tip.
    panel->OnUpgrade(nullptr);
    EXPECT_EQ(upgrades.entries.size(), 3u);
    // The tip may already be gone after the confirmation, hence the check. Both the popup's static
    // state and the local player are cleared here because the fixture's TearDown does not touch
    // them.
    if (ui::KeyedTipPopup::instance) engine::Object::Destroy(ui::KeyedTipPopup::instance->gameObject());
    ui::KeyedTipPopup::ResetForTests();
    framework::DataManager::Instance().LocalPlayer.reset();
}
