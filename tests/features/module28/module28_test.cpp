// Module28's rules: the level texts, the object pools the player model
// builders use (and the scene reaching them through its service slot), the
// tiles' state texts and automatic selection, the page count, the stats
// window's reads of the configured values (a level outside them is skipped),
// the upgrade score and shortfall, the model panel's unlocking and stage,
// and the second window's automatic choice at a tenth level.
#include "features/module28/Module28.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/models/ModelPreview.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28Second.h"
#include "features/module28/Module28State.h"
#include "features/module28/Module28Windows.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg1149.h"
#include "scene/player/ModelObjectPools.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// The numerals sit in one block, where 108430 + n is the numeral for n up to ten, and the code
// computes ids from it. The expected texts below depend on this spacing.
constexpr const char* kTexts =
    "110956=零级\n108430=〇\n108431=一\n108432=二\n108433=三\n108434=四\n108435=五\n108436=六\n108437=七\n"
    "108438=八\n108439=九\n108440=十\nmodule28.level_format={0}阶{1}\n110752={0}天{1}时{2}分\n"
    "110766=未拥有\n101006=永久\n110714=甲\n110715=乙\n110716=丙\n110717=丁\n110718=戊\n110719=己\n110720=庚\n"
    "110768=预览：{0}{1}{2}\n110960=已解锁·第\n110961=未解锁·第\n";

// Two configured levels of stats (0 and 1), seven entries of the first set.
constexpr const char* kConfig = R"({
  "module28set": {"2001": 1, "2002": 1, "2003": 1, "2004": 1, "2005": 1, "2006": 1, "2007": 1},
  "levelStats": {"statB": [1, 2], "statC": [3, 4], "statD": [5, 6], "statE": [7, 8],
                 "statG": [9, 10], "statH": [11, 12], "statF": [13, 14]},
  "maxLevel": 30
})";

// Runs the module without a server: texts and tables come from the constants above, replies are
// built by hand, and everything static is reset around each test.
class Module28Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(kTexts);
        framework::ConfigTables::Instance().SetTableForTests(n::kModule28Table, framework::Json::Deserialize(kConfig));
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"200001": {"name": "光环石", "price": 20}})"));
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Module28State::ResetForTests();
        Module28EntryView::SelectionFrame = {};
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // Comes after the facade has been cleared, so that what it registers stays in place for
        // the test.
        RegisterModule28();
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        // The pools in Module28State hold game objects, so they are let go before the engine
        // itself is shut down.
        Module28State::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Builds a list reply that owns the given ids. Only the id of an entry is filled in, which is
    // all that the ownership check needs.
    static std::shared_ptr<net::Msg0960> List(std::vector<int32_t> owned) {
        auto m = std::make_shared<net::Msg0960>();
        for (int32_t id : owned) m->entries.emplace_back(std::make_unique<net::Msg1149>())->entryId = id;
        return m;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

TEST_F(Module28Test, LevelTextsByTierAndStage) {
    // Makes 30 the top level. Level 15 gives 108431 + 1 and 108430 + 5, second tier and fifth
    // stage. By the same rule 30 would become the fourth tier with stage zero; the case for the
    // top level keeps it at the third tier, stage ten.
    Module28State::MaxLevel = 30;
    struct Case {
        int32_t level;
        const char* text;
    };
    // Tier 108431 + level / 10, stage 108430 + level % 10 (110956 for 0);
    // at the top level tier 108430 + max / 10 and stage 108440.
    for (const Case& c : {Case{0, "一阶零级"}, Case{15, "二阶五"}, Case{29, "三阶九"}, Case{30, "三阶十"}})
        EXPECT_EQ(Module28State::LevelText(c.level), c.text) << c.level;
}

TEST_F(Module28Test, PoolsHandOutSparesThenCopiesOfThePrototype) {
    auto prototype = engine::GameObject::Create("proto");
    auto a = engine::GameObject::Create("a");
    auto b = engine::GameObject::Create("b");
    // The first object put under an id becomes its prototype, and those put later are spares. The
    // order of these three calls therefore matters.
    Module28State::Put(7, prototype);
    Module28State::Put(7, a);
    Module28State::Put(7, b);
    // Spares leave in the order they came in. The second argument picks the pool: true for these
    // objects, false for the templates.
    EXPECT_EQ(Module28State::Take(7, true), a);
    EXPECT_EQ(Module28State::Take(7, true), b);
    // The spares are used up, so this one is a copy of the prototype. The pool's size of 1 below
    // is the prototype, which stays behind.
    auto copy = Module28State::Take(7, true);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, prototype) << "the prototype itself is never handed out";
    EXPECT_EQ(Module28State::PoolSize(7), 1u);
    EXPECT_FALSE(Module28State::Take(8, true)) << "no list";
    EXPECT_FALSE(Module28State::Take(7, false)) << "no template";

    // A known id changes nothing; an unknown one empties both pools.
    auto shape = engine::GameObject::Create("template");
    // Templates are kept apart from the pool above: adding one makes the id known and leaves the
    // pool's size at 1.
    Module28State::AddTemplate(7, shape);
    EXPECT_FALSE(Module28State::IsMissing(7));
    EXPECT_EQ(Module28State::PoolSize(7), 1u);
    EXPECT_TRUE(Module28State::Take(7, false));
    // The question has a side effect: asking for an unknown id drops everything in both pools.
    // That is why 7, known two lines earlier, is missing afterwards, and why these checks cannot
    // be reordered.
    EXPECT_TRUE(Module28State::IsMissing(9));
    EXPECT_EQ(Module28State::PoolSize(7), 0u);
    EXPECT_TRUE(Module28State::IsMissing(7));
}

TEST_F(Module28Test, TheSceneReachesThePoolsThroughItsSlot) {
    // Puts Module28's pools into the slot for this test only. Both ways lead to the same storage:
    // a template added through the slot is found by Module28State, and clearing through the slot
    // empties it there too.
    engine::ScopedService<scene::IModelObjectPools> slot(&Module28Pools());
    auto shape = engine::GameObject::Create("template");
    scene::ModelObjectPools().AddTemplate(3, shape);
    EXPECT_FALSE(Module28State::IsMissing(3));
    scene::ModelObjectPools().ClearPools();
    EXPECT_TRUE(Module28State::IsMissing(3));
}

TEST_F(Module28Test, OwnershipFollowsTheLastList) {
    // With no list received yet nothing counts as owned, and the question must not fail on the
    // empty pointer.
    EXPECT_FALSE(Module28State::Owns(2001)) << "before any list";
    Module28State::LastList = List({2001, 2003});
    EXPECT_TRUE(Module28State::Owns(2003));
    EXPECT_FALSE(Module28State::Owns(2002));
}

TEST_F(Module28Test, TileStateTextsAndTheFirstAutomaticSelection) {
    Module28State::LastList = List({2001, 2002, 2003});
    support::NotificationRecorder selected({Module28Note::SelectEntry.Name()});
    // No engine step follows SetData, so the state text and the selection have to be settled by
    // the time it returns.
    auto tile = [&](const Module28Entry& e) {
        auto view = ui::UIFactory::AddChildComponent<Module28EntryView>(root_->gameObject(), 0, 0, 0);
        view->SetData(e);
        return view;
    };
    // Nothing in use and no frame yet: the first tile takes the frame, silently.
    auto first = tile({2001, 0, false});
    EXPECT_TRUE(Module28EntryView::SelectionFrame);
    // The first tile only takes the frame. Had it sent a request as well, the entry would be
    // chosen without a tap.
    EXPECT_TRUE(selected.entries.empty());
    EXPECT_EQ(first->stateText, "");
    EXPECT_TRUE(first->MarkerShown());
    // Has both the flag and a whole day left, so that the two rules compete.
    auto flagged = tile({2002, 86400, true});
    EXPECT_EQ(flagged->stateText, "[60ff60]永久[-]") << "the flag wins over the time left";
    auto timed = tile({2003, 90061, false});
    EXPECT_EQ(timed->stateText, "[ffd040]1天1时1分[-]");
    EXPECT_FALSE(timed->MarkerShown());
    // 2005 is not in the list set above, so it counts as not owned.
    auto missing = tile({2005, 0, false});
    EXPECT_EQ(missing->stateText, "未拥有");
    EXPECT_TRUE(selected.entries.empty()) << "later tiles do not select themselves";
    // A tile whose entry is the shown one takes the frame when its data arrives.
    Module28State::ShownEntry = 2006;
    auto shown = tile({2006, 0, false});
    EXPECT_EQ(Module28EntryView::SelectionFrame->transform()->parent(), shown->transform());
    timed->OnClick(nullptr);
    // The count covers both steps since the last check: 2006 taking the frame when its data
    // arrived, and the tap on 2003.
    ASSERT_EQ(selected.entries.size(), 2u) << "a tap with the frame there asks for the entry";
    EXPECT_EQ(Module28EntryView::SelectionFrame->transform()->parent(), timed->transform());
}

TEST_F(Module28Test, StatsWindowSkipsALevelOutsideTheValues) {
    struct Case {
        int32_t level;
        std::string firstName, firstNext;
        bool top;
    };
    // Level 0: current and next; 1 (the last): current only and the
    // top-level label; 5: outside the values, so nothing is read.
    for (const Case& c :
         {Case{0, "甲1", "2", false}, Case{1, "甲2", "", true}, Case{5, "甲", "", true}, Case{-1, "甲", "1", false}}) {
        // Clears the static handle, so Instance() builds a new window for each case. Level -1 has
        // no current value, but its next level, 0, does: the name stands alone and the next value
        // is 1.
        Module28StatsWindow::instance = {};
        Module28StatsWindow* window = Module28StatsWindow::Instance();
        window->level = c.level;
        window->Show();
        // The labels are read only after a step has let the window build and fill itself.
        engine::test::Step();
        // One label for each of the seven stat lists in the configuration. The first belongs to
        // statB, whose values are 1 and 2.
        ASSERT_EQ(window->nameLabels.size(), 7u);
        EXPECT_EQ(window->nameLabels[0]->GetText(), c.firstName) << c.level;
        EXPECT_EQ(window->nextLabels[0]->GetText(), c.firstNext) << c.level;
        EXPECT_EQ(window->topLevelLabel->gameObject()->activeSelf(), c.top) << c.level;
        engine::Object::DestroyImmediate(window->gameObject());
    }
}

TEST_F(Module28Test, UpgradeScoreAndShortfall) {
    // A = 10, B = 20, C = 100: f = 10 + 20 + 100 / 50 = 32, score 2f = 64.
    Module28Stats stats{{n::kStatC, 10}, {n::kStatD, 20}, {n::kStatB, 100}};
    EXPECT_EQ(Module28UpgradePanel::Score(stats, 0, 0), 64);
    // D and E count twice; A and 2B weighted by the factors.
    Module28Stats weighted{{n::kStatC, 10}, {n::kStatD, 20}, {n::kStatG, 1}, {n::kStatH, 2}};
    // D and E add 2 * 1 and 2 * 2, A adds 10 * 0.5 and B adds 2 * 20 * 0.25, so the score is 2 *
    // (30 + 2 + 4 + 5 + 10) = 102.
    EXPECT_EQ(Module28UpgradePanel::Score(weighted, 0.5, 0.25), int32_t(2 * (30 + 2 + 4 + 5.0 + 10.0)));
    // Units cover 1000 each and are rounded up, so 1001 missing needs 2. Nothing missing, or a
    // surplus given as a negative number, needs none.
    for (auto [missing, units] :
         std::vector<std::pair<int64_t, int32_t>>{{-5, 0}, {0, 0}, {1, 1}, {1000, 1}, {1001, 2}})
        EXPECT_EQ(Module28UpgradePanel::ShortfallUnits(missing), units) << missing;
}

TEST_F(Module28Test, ModelPanelUnlockingAndStage) {
    // Levels 0-9 unlock position 1 only, 60 and above all seven.
    EXPECT_TRUE(Module28ModelPanel::Unlocked(1001, 0));
    // Position p, the id less 1000, opens at level (p - 1) * 10. Checking the level just below
    // each border guards against an error of one.
    EXPECT_FALSE(Module28ModelPanel::Unlocked(1002, 9));
    EXPECT_TRUE(Module28ModelPanel::Unlocked(1002, 10));
    EXPECT_TRUE(Module28ModelPanel::Unlocked(1007, 60));
    EXPECT_FALSE(Module28ModelPanel::Unlocked(1007, 59));
    EXPECT_EQ(Module28ModelPanel::StageOf(19, 70), 1);
    EXPECT_EQ(Module28ModelPanel::StageOf(20, 70), 2);
    // Without the correction 70 / 10 would give stage 7, and stages count from 0 for seven
    // positions, so the last is 6.
    EXPECT_EQ(Module28ModelPanel::StageOf(70, 70), 6) << "one lower at the top level";
}

TEST_F(Module28Test, TheSecondWindowChoosesAtANewTenthLevelOnly) {
    support::NotificationRecorder chosen({Module28Note::ChooseSecond.Name()});
    auto go = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto window = go->AddComponent<Module28SecondWindow>();
    // Lets the window build its panels before the first state is handed to it.
    engine::test::Step();
    auto state = [](int32_t level) {
        auto m = std::make_shared<net::Msg0959>();
        m->level = level;
        return m;
    };
    struct Case {
        int32_t level;
        int32_t chosen;  // 0: nothing chosen
    };
    // First state 20 (no animation, no choice), then 20 again, 21, 30, 29, 40.
    std::vector<int32_t> sent;
    // All cases go through the same window, and each is judged against the level before it, so
    // their order matters. 20 repeated is no new level, 21 and 29 are no tenth levels, and 30
    // gives 1001 + 30 / 10 = 1004.
    for (const Case& c : {Case{20, 0}, Case{20, 0}, Case{21, 0}, Case{30, 1004}, Case{29, 0}, Case{40, 1005}}) {
        const size_t before = chosen.entries.size();
        window->OnSecondState(state(c.level));
        if (c.chosen == 0) {
            EXPECT_EQ(chosen.entries.size(), before) << c.level;
        } else {
            ASSERT_EQ(chosen.entries.size(), before + 1) << c.level;
            // The panel switches at once, since there is no server here that could confirm the
            // choice.
            EXPECT_EQ(window->modelPanel->shownEntry, c.chosen);
        }
    }
    window->Close();
}

TEST_F(Module28Test, ThePreviewDrawsWithItsOwnDepthOnlyCamera) {
    // The handle is static; clearing it makes Instance() build a new view instead of returning one
    // from an earlier test.
    Module28PreviewView::instance = {};
    Module28PreviewView* preview = Module28PreviewView::Instance();
    preview->entryId = 2003;
    preview->Show();
    engine::test::Step();
    ASSERT_TRUE(preview->camera);
    // Over the interface (depth 1), clearing depth only, layer 0 only.
    EXPECT_EQ(preview->camera->clearFlags(), engine::CameraClearFlags::Depth);
    // The mask has one bit per layer, so 1 is layer 0 alone. As only the depth is cleared, the
    // interface drawn before stays visible around the model.
    EXPECT_EQ(preview->camera->cullingMask(), 1);
    EXPECT_TRUE(preview->camera->orthographic());
    EXPECT_FLOAT_EQ(preview->camera->orthographicSize(), 1.0f);
    EXPECT_FLOAT_EQ(preview->camera->depth(), 1.0f);
    EXPECT_FLOAT_EQ(preview->camera->transform()->localPosition().z, -1000);
    EXPECT_FLOAT_EQ(preview->transform()->localPosition().x, -1912);
    EXPECT_EQ(preview->zOffset, -500);
    // The close button's area covers the screen.
    ASSERT_TRUE(preview->closeButton);
    preview->Close();
    // Closing clears the open state at once, without another step.
    EXPECT_FALSE(preview->isOpen);
}

TEST_F(Module28Test, ThePreviewTitleFillsItsSlotsWithTheLatestName) {
    Module28PreviewView::instance = {};
    Module28PreviewView* preview = Module28PreviewView::Instance();
    preview->entryId = 2003;
    preview->Show();
    engine::test::Step();
    ASSERT_TRUE(preview->titleLabel && preview->nameLabel);
    // Read from the label instead of written out, so the test checks how the title is put together
    // and not what the entry is called.
    const std::string first = preview->nameLabel->GetText();
    EXPECT_EQ(preview->titleLabel->GetText(), "预览：[60ff60]" + first + "[-]");
    preview->entryId = 2001;
    // The title has to be built from the format text again. Filling in the label's present text
    // would find no slots left and keep the old name.
    preview->Refresh();
    EXPECT_EQ(preview->titleLabel->GetText(), "预览：[60ff60]" + preview->nameLabel->GetText() + "[-]")
        << "the name of the latest entry only";
    preview->Close();
}

// The state texts, with or without a slot for the position.
TEST_F(Module28Test, TheStageLabelNamesThePosition) {
    // These texts have no slot, so the numeral of the position is put after them.
    EXPECT_EQ(Module28ModelPanel::StageText(true, 3), "已解锁·第三");
    EXPECT_EQ(Module28ModelPanel::StageText(false, 5), "未解锁·第五");
    // The second set replaces the first completely, so only the state text with a slot and the
    // numeral for 2 exist from here on.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110960=第{0}位已解锁\n108432=二\n");
    EXPECT_EQ(Module28ModelPanel::StageText(true, 2), "第二位已解锁");
}

TEST_F(Module28Test, AReplayRestartsTheShownPrefabUnlessItIsHidden) {
    auto panel = ui::UIFactory::AddChildComponent<Module28ModelPanel>(root_->gameObject(), 0, 0, 0);
    // Given to the panel directly, so the test needs no prefab loading.
    panel->model = engine::GameObject::Create("model");
    int32_t enables = 0;
    struct Counter : engine::MonoBehaviour {
        int32_t* count = nullptr;
        void OnEnable() override {
            // The counter is attached only after AddComponent returns, so an OnEnable that runs
            // while the component is being added finds no count yet.
            if (count) ++*count;
        }
    };
    panel->model->AddComponent<Counter>()->count = &enables;
    // Starts the count at zero just before the replay, whatever enabling happened during the
    // set-up.
    enables = 0;
    panel->Replay();
    EXPECT_EQ(enables, 1) << "off and on again";
    panel->HideModel();
    // A replay switches the object off and on, which would bring a hidden model back into view.
    // Calling it twice shows that a hidden model stays hidden however often the timer fires.
    panel->Replay();
    panel->Replay();
    EXPECT_FALSE(panel->model->activeSelf()) << "hidden behind another view";
    EXPECT_EQ(enables, 1);
    panel->ShowModel();
    EXPECT_TRUE(panel->model->activeSelf());
}

TEST_F(Module28Test, TheViewerSitsLowerForKindThreeAndClosesOnceFromOutside) {
    // Set before the viewer exists, because the viewer works out its height from this value while
    // it builds itself.
    framework::DataManager::Instance().LocalPlayer->Field6 = 3;
    support::NotificationRecorder closed({Module28Note::ViewClosed.Name()});
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto viewer = ui::UIFactory::AddChildComponent<Module28ModelViewer>(holder.get(), 0, 0, 0);
    viewer->entryId = 1002;
    engine::test::Step();
    ASSERT_TRUE(viewer->preview);
    EXPECT_FLOAT_EQ(viewer->previewY, -455);
    EXPECT_EQ(viewer->zOffset, -300);
    ASSERT_TRUE(viewer->closerTarget);
    // Kept as a plain pointer, since the click clears closerTarget and the second click still
    // needs the same object.
    engine::GameObject* parent = viewer->closerTarget.get();
    // Calls the relay's handler directly, which stands for a touch outside the viewer.
    uikit::UIEventRelay::Get(parent)->onClick(parent);
    EXPECT_EQ(closed.entries.size(), 1u);
    EXPECT_FALSE(viewer->preview) << "the preview goes before the notice";
    EXPECT_FALSE(viewer->closerTarget) << "the closer leaves the parent's relay";
    // The relay can still be called after the viewer has left it; the call reaches nothing of the
    // viewer's, and no second notice is sent.
    uikit::UIEventRelay::Get(parent)->onClick(parent);
    EXPECT_EQ(closed.entries.size(), 1u) << "a second touch closes nothing";
}

}  // namespace
