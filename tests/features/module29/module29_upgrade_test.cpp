// The upgrade family of Module30 and Module31: the level texts of both
// tracks, the score, the cells' one selection (held by a handle that a
// released cell gives up), the panel's stats with an arrow for every stat,
// its last level, its upgrade request and the remembered stages, and the
// replay of an animated prefab.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Animator.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29Upgrade.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PrefabReplay.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Entry 1: track A with one stat per test case below; entry 2: six stats on
// track B over three levels (the last is 2); entry 3: an unknown key.
constexpr const char* kTable = R"({
  "1": {"icon": {"0": "i0", "1": "i1", "3": "i3"}, "group": 501,
        "trackA": {"stats": {"statA": [100, 0]}, "maxProgress": 10}},
  "2": {"group": 502, "trackB": {"stats": {"statA": [1, 2, 3], "statB": [1, 3, 5], "statC": [0, 1, 2],
                                           "statD": [0, 0, 1], "statE": [4, 5, 6], "statF": [9, 9, 9]},
                                 "maxProgress": 50,
                                 "material": {"1": {"item": 200004, "count": 0}}, "money": {"1": 0}}},
  "3": {"trackA": {"stats": {"unknown": [500], "statA": [100]}}}
})";
constexpr const char* kGroups = R"({"502": {"format": "<{0}|{1}>", "1": {"a": -4, "b": 6}, "2": {"a": 8, "b": -9}}})";

class Module29UpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        RegisterModule29UpgradeTypes();
        framework::TextTable::ResetForTests();
        std::string texts =
            "module29.level_a=A{0}|{1}\nmodule29.tier_a=S{0}\nmodule29.level_b=B{0}|{1}\n"
            "module29.line_separator=\\n\nmodule29.value_separator=:\nmodule29.next_level=N\n"
            "module29.progress_separator=/\n";
        for (int32_t id = 108420; id <= 108446; ++id) texts += std::to_string(id) + "=T" + std::to_string(id) + "\n";
        framework::TextTable::Load(texts);
        framework::ConfigTables::Instance().SetTableForTests(n::kModule29UpgradeTable,
                                                             framework::Json::Deserialize(kTable));
        framework::ConfigTables::Instance().SetTableForTests(n::kModule29GroupTable,
                                                             framework::Json::Deserialize(kGroups));
        Module29UpgradeConfig::ResetForTests();
        framework::AppFacade::Reset();
        root_ = uikit::UITools::CreateUI(false);
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module29UpgradeConfig::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    static Module29EntryPtr Entry(int32_t id, int32_t state, int32_t levelA, int32_t levelB, bool trackA) {
        auto e = std::make_shared<Module29UpgradeEntry>();
        e->Id = id;
        e->State = state;
        e->LevelA = levelA;
        e->TierA = Module29UpgradeEntry::TierOf(levelA);
        e->StageA = levelA % 10;
        e->LevelB = levelB;
        e->StageB = levelB % 10;
        e->UsesTrackA = trackA;
        return e;
    }
    Module29UpgradeCell* Cell() {
        auto cell = ui::UIFactory::AddChildComponent<Module29UpgradeCell>(root_->gameObject(), 0, 0, 0);
        cell->width = 250;
        cell->height = 85;
        return cell.get();
    }
    Module29UpgradePanel* Panel(bool trackA) {
        auto panel = ui::UIFactory::AddChildComponent<Module29UpgradePanel>(root_->gameObject(), 1275, 0, -100);
        panel->TrackA = trackA;
        engine::test::Step(1);
        return panel.get();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

TEST_F(Module29UpgradeTest, LevelTextsFollowTheTracksCapsAndStages) {
    const struct {
        int32_t level;
        bool trackA;
        const char* text;
    } cases[] = {
        {0, true, "ST108431"},          {15, true, "AT108432|T108435"},  {69, true, "AT108437|T108439"},
        {70, true, "AT108437|T108440"}, {95, true, "AT108437|T108440"},  {10, false, "T108422"},
        {7, false, "BT108421|T108437"}, {20, false, "BT108422|T108440"}, {33, false, "BT108422|T108440"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module29UpgradeConfig::LevelText(c.level, c.trackA), c.text) << c.level << " " << c.trackA;
}

TEST_F(Module29UpgradeTest, TheScoreWeighsTheScoredStatsOfTheEntrysTrack) {
    EXPECT_EQ(Module29UpgradeConfig::Score(nullptr), 0);
    // (key, value) alone on track A at level 0 -> the score.
    const struct {
        const char* key;
        int32_t value;
        int32_t score;
    } cases[] = {{"statA", 100, 200}, {"statC", 50, 2}, {"statH", 49, 0}, {"statH", 50, 1},
                 {"statF", 3, 12},    {"statD", 3, 6},  {"statA", 0, 0},  {"statI", 100, 0}};
    for (const auto& c : cases) {
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule29UpgradeTable,
            framework::Json::Deserialize(std::string(R"({"1": {"trackA": {"stats": {")") + c.key + "\": [" +
                                         std::to_string(c.value) + "]}}}}"));
        Module29UpgradeConfig::ResetForTests();
        EXPECT_EQ(Module29UpgradeConfig::Score(Entry(1, 1, 0, 0, true).get()), c.score) << c.key << " " << c.value;
    }
    // A key that is not a stat key adds nothing.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule29UpgradeTable,
                                                         framework::Json::Deserialize(kTable));
    Module29UpgradeConfig::ResetForTests();
    EXPECT_EQ(Module29UpgradeConfig::Score(Entry(3, 1, 0, 0, true).get()), 200);
}

TEST_F(Module29UpgradeTest, OneCellIsSelectedAndAReleasedCellKeepsTheSelection) {
    support::NotificationRecorder selected({Module29UpgradeNote::Select.Name()});
    Module29UpgradeCell* cells[3] = {Cell(), Cell(), Cell()};
    engine::test::Step(1);
    auto e0 = Entry(1, 1, 3, 0, true), e1 = Entry(2, 2, 0, 20, false), e2 = Entry(1, 0, 0, 0, true);
    cells[0]->SetData(engine::Value(e0));
    cells[1]->SetData(engine::Value(e1));
    cells[2]->SetData(engine::Value(e2));
    ASSERT_EQ(selected.entries.size(), 1u);
    EXPECT_EQ(*selected.entries[0].body.TryAs<Module29EntryPtr>(), e0);
    EXPECT_EQ(Module29UpgradeConfig::Selected(), cells[0]);
    EXPECT_TRUE(cells[0]->sideTag->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->sideTag->gameObject()->activeSelf());
    EXPECT_EQ(e0->IconName, "i1");  // tier of level 3 is 1
    EXPECT_EQ(e1->GroupId, 502);
    // The locked entry shows its overlay; its track-B text is the cap's
    // while its icon follows track A.
    EXPECT_TRUE(cells[1]->lockOverlay->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->sideLabel->GetText(), "BT108422|T108440");
    // Clicking the selected cell again changes nothing; another one moves the
    // selection and forgets the remembered stages.
    Module29UpgradeConfig::LastStageA = 4;
    cells[0]->OnClick(nullptr);
    EXPECT_EQ(selected.entries.size(), 1u);
    EXPECT_EQ(Module29UpgradeConfig::LastStageA, 4);
    cells[1]->OnClick(nullptr);
    ASSERT_EQ(selected.entries.size(), 2u);
    EXPECT_EQ(*selected.entries[1].body.TryAs<Module29EntryPtr>(), e1);
    EXPECT_FALSE(cells[0]->sideTag->gameObject()->activeSelf());
    EXPECT_EQ(Module29UpgradeConfig::LastStageA, -1);
    EXPECT_EQ(Module29UpgradeConfig::LastStageB, -1);
    // Released, the cell keeps the selection (the view clears it when it
    // closes): a later cell given data does not select itself.
    cells[1]->Release();
    EXPECT_EQ(Module29UpgradeConfig::Selected(), cells[1]);
    Module29UpgradeCell* next = Cell();
    engine::test::Step(1);
    next->SetData(engine::Value(e2));
    EXPECT_EQ(Module29UpgradeConfig::Selected(), cells[1]);
    EXPECT_EQ(selected.entries.size(), 2u);
    // A destroyed cell reads as none.
    engine::Object::Destroy(cells[1]->gameObject());
    engine::test::Step(1);
    EXPECT_EQ(Module29UpgradeConfig::Selected(), nullptr);
    // Data that is no entry clears the cell's entry.
    cells[2]->SetData(engine::Value(7));
    EXPECT_EQ(cells[2]->entry, nullptr);
}

TEST_F(Module29UpgradeTest, ThePanelShowsEveryStatWithItsArrowAndTheGroupText) {
    Module29UpgradePanel* panel = Panel(false);
    ASSERT_TRUE(panel->container);
    auto entry = Entry(2, 1, 0, 1, false);
    entry->GroupId = 502;
    entry->GroupRank = 1;
    panel->Show(engine::Value(entry), nullptr);
    EXPECT_EQ(panel->maxLevel, 2);
    // Six stats: six arrows, all shown with their increases (not only four).
    ASSERT_EQ(panel->arrows.size(), 6u);
    for (const auto& a : panel->arrows) EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_NE(panel->incrementsLabel->GetText().find(":0"), std::string::npos);  // statF stays 9
    EXPECT_EQ(panel->groupLabel->GetText(), "N<[00ff00]4[-]|[00ff00]6[-]>");
    EXPECT_TRUE(panel->upgradeButton->gameObject()->activeSelf());
    // A greyed entry shows no arrows and no increases.
    entry->State = 0;
    panel->Show(engine::Value(entry), nullptr);
    for (const auto& a : panel->arrows) EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(panel->incrementsLabel->GetText(), "");
    // At the last level: full bar and pips, the max label, no costs; the
    // group rank below the entry's and no next-level prefix.
    entry->State = 1;
    entry->LevelB = 2;
    entry->GroupRank = 2;
    panel->Show(engine::Value(entry), nullptr);
    EXPECT_EQ(panel->progress, 50);
    EXPECT_TRUE(panel->maxLabel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->upgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->autoBuy->gameObject()->activeSelf());
    for (const auto& p : panel->pips) EXPECT_TRUE(p->GetSpritePath().ends_with(n::kModule29FullPipSprite));
    EXPECT_EQ(panel->groupLabel->GetText(), "<[00ff00]4[-]|[00ff00]6[-]>");
}

TEST_F(Module29UpgradeTest, AnUpgradeGoesToTheTracksModuleAndItsStageIsRemembered) {
    ui::KeyedTipPopup::ResetForTests();
    support::NotificationRecorder sent(
        {Module29UpgradeNote::Module30Upgrade.Name(), Module29UpgradeNote::Module31Upgrade.Name()});
    Module29UpgradePanel* panel = Panel(false);
    auto entry = Entry(2, 1, 0, 1, false);
    panel->Show(engine::Value(entry), nullptr);
    EXPECT_EQ(panel->autoBuyCost_, 0);  // nothing is missing at level 1
    engine::GameObject* button = panel->upgradeButton->gameObject();
    auto repeating = [&] {
        return framework::EventChannels::Get(framework::kMainChannelName)
            ->HasListener(framework::ChannelListener(panel->upgradeButton.get(), &ui::SpriteButton::OnRepeatDelayTick));
    };
    uikit::UIEventRelay::Get(button)->onClick(button);
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_FALSE(repeating()) << "a request sent at once starts no hold repeat";
    EXPECT_EQ(sent.entries[0].name, Module29UpgradeNote::Module30Upgrade.Name());
    const auto* table = sent.entries[0].body.TryAs<Module29KeyTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->at(n::kModule29KeyId).As<int32_t>(), 2);
    EXPECT_FALSE(table->at(n::kModule29KeyAutoBuy).As<bool>());
    EXPECT_EQ(Module29UpgradeConfig::LastStageB, 1);
    // A missing cost with the checkbox clear waits for the tip popup.
    panel->autoBuyCost_ = 10;
    panel->OnUpgradeClick(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u);
    EXPECT_TRUE(repeating()) << "asking for the tip starts the button's hold repeat";
    // Sliding out forgets the remembered stages.
    panel->Slide(true);
    EXPECT_TRUE(panel->outsideCollider->enabled());
    panel->Slide(false);
    EXPECT_FALSE(panel->outsideCollider->enabled());
    EXPECT_EQ(Module29UpgradeConfig::LastStageB, -1);
    // Track A's panel sends Module31's request.
    Module29UpgradePanel* a = Panel(true);
    a->entry = Entry(1, 1, 4, 0, true);
    a->SendUpgrade();
    ASSERT_EQ(sent.entries.size(), 2u);
    EXPECT_EQ(sent.entries[1].name, Module29UpgradeNote::Module31Upgrade.Name());
    EXPECT_EQ(Module29UpgradeConfig::LastStageA, 4);
}

TEST_F(Module29UpgradeTest, APrefabIsReplayedEveryIntervalFromItsHost) {
    engine::Handle<engine::GameObject> host = engine::GameObject::Create("Host");
    engine::Handle<engine::GameObject> prefab = engine::GameObject::Create("Prefab");
    prefab->transform()->SetParent(host->transform(), false);
    PrefabReplay* replay = PrefabReplay::Attach(host.get(), prefab.get());
    ASSERT_NE(replay, nullptr);
    engine::test::Step(40);  // 1.33 s at 30 frames a second
    EXPECT_EQ(replay->replays, 0);
    engine::test::Step(10);
    EXPECT_EQ(replay->replays, 1);
    EXPECT_TRUE(prefab->activeSelf());
    // A new prefab on the same host starts the wait again.
    EXPECT_EQ(PrefabReplay::Attach(host.get(), prefab.get()), replay);
    EXPECT_EQ(replay->waited, 0);
}
