// Module53's upgrade page without a server: a member's detail fills the bar,
// the stat panels, the price and the stage strip; the upgrade click sends,
// asks or refuses; a level-up result comes back to a page that can send
// again, also when the stage show's assets are missing.
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0604.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1030.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;
namespace n = features::names;
using N = Module53Notes;
using framework::TextTable;

namespace {

struct UpgradeDialogs final : framework::IConfirmDialog {
    void Show(const framework::ConfirmDialogRequest& r) override { shown.push_back(r); }
    std::vector<framework::ConfirmDialogRequest> shown;
};

// Stages begin at levels 1, 10, 20 and 30; level 30 is the last.
constexpr const char* kLevelTable = R"({
  "module53": {"grade0": 10, "grade1": 100, "grade2": 200, "grade3": 300, "grade4": 400, "grade5": 500,
               "stage0": 1, "stage1": 10, "stage2": 20, "stage3": 30,
               "stage_value0": 5, "stage_value1": 8, "stage_value2": 12, "stage_value3": 20,
               "max_level": 30},
  "9":  {"exp": 90,  "item": "-", "count": 0, "price": 0, "stats": [9, 18, 27]},
  "10": {"exp": 100, "item": "200001", "count": 3, "price": 50, "stats": [10, 20, 30]},
  "11": {"exp": 110, "item": "200001", "count": 3, "price": 55, "stats": [11, 22, 33]},
  "19": {"exp": 190, "item": "200001", "count": 4, "price": 60, "stats": [19, 38, 57]},
  "30": {"exp": 300, "item": "200001", "count": 9, "price": 90, "stats": [30, 60, 90]}
})";

size_t UpgradeCount(const support::NotificationRecorder& r, const std::string& name) {
    size_t c = 0;
    for (const auto& e : r.entries) c += e.name == name ? 1 : 0;
    return c;
}

Module53ReplyA Detail(int32_t level, int32_t exp) {
    Module53ReplyA d;
    d.value1 = level;
    d.value2 = exp;
    d.rowId = 12;
    d.rowField2 = 3;
    d.name = "白露[ff0000]";
    return d;
}

class Module53Upgrade : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        framework::AppFacade::Reset();
        Module53Data::ResetForTests();
        ConfigCache::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(ConfigCache::kNames[1],
                                                             framework::Json::Deserialize(kLevelTable));
        framework::ConfigTables::Instance().SetTableForTests(
            ConfigCache::kNames[4], framework::Json::Deserialize(R"({"3": {"model": "module53_member3"}})"));
        auto row = std::make_shared<net::Msg1030>();
        row->rowId = 12;
        row->templateId = 3;
        row->value3 = 250;  // tier 2
        row->name = "白露[ff0000]";
        Module53Data::TakeRows({row});
        Module53Data::currentId = 12;
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        root = uikit::UITools::CreateUI(false);
        auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
        page = go->AddComponent<Module53View>();
        engine::test::Step(1);
        page->OnShow();
        engine::test::Step(2);
    }
    void TearDown() override {
        if (page) page->OnHide();
        framework::DataManager::Instance().LocalPlayer.reset();
        ConfigCache::ResetForTests();
        Module53Data::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    static void Tick(int32_t ticks) {
        for (int32_t i = 0; i < ticks; ++i) framework::EventChannels::Get(n::kModule53TickChannel)->Tick();
    }
    engine::Handle<uikit::UIRenderPanel> root;
    engine::Handle<Module53View> page;
    support::NoticeLog notices;
    UpgradeDialogs dialogs;
    engine::ScopedService<framework::IConfirmDialog> dialogSlot{&dialogs};
};

}  // namespace

TEST_F(Module53Upgrade, ShowAsksForTheSelectedMembersDetailOnly) {
    support::NotificationRecorder recorder({N::RequestMsg0107.Name()});
    page->OnShow();
    Module53Data::currentId = 0;
    page->OnShow();
    EXPECT_EQ(UpgradeCount(recorder, N::RequestMsg0107.Name()), 1u);
    EXPECT_TRUE(page->built);
    ASSERT_TRUE(page->currentSlot && page->nextSlot && page->expBar && page->upgradeButton);
}

TEST_F(Module53Upgrade, ADetailFillsBarPanelsPriceAndStrip) {
    support::NotificationRecorder recorder({PriceQueryNote::PriceQueryRequest.Name()});
    page->OnMemberDetail(Detail(10, 40));
    test::Frames(test::ListBuildFrames(4));
    EXPECT_EQ(page->barText, "40/100");
    EXPECT_EQ(page->costItemId, "200001");
    EXPECT_EQ(page->costItemCount, 3);
    // Level 10 reaches stages 0 and 1: the strip shows stage 1.
    EXPECT_EQ(page->reachedStages, 2);
    EXPECT_EQ(page->stripClipX, Module53View::kStageClipX[1]);
    EXPECT_EQ(page->stripFills, 1);
    ASSERT_TRUE(page->stagePanel && page->stagePanel->GetList());
    EXPECT_EQ(page->stagePanel->GetList()->cells.size(), 4u) << "the strip shows the four stages";
    ASSERT_EQ(page->stageEntries.size(), 4u);
    EXPECT_EQ(page->stageEntries[3].index, 3);
    EXPECT_EQ(page->stageEntries[3].value1, 10);
    // The panels: the tier colour around the name with its own colour
    // codes, the level captions and the stats of each level.
    const std::string name = std::string(n::kModule53GradePrefix2) + "白露[ff0000]" + n::kModule53ColourEnd;
    EXPECT_EQ(page->currentSlot->nameLabel->GetText(), name);
    EXPECT_EQ(page->currentSlot->levelLabel->GetText(), TextTable::GetText(n::kModule53TextLevelNow) + "10");
    EXPECT_EQ(page->nextSlot->levelLabel->GetText(), TextTable::GetText(n::kModule53TextLevelNext) + "11");
    EXPECT_EQ(page->currentSlot->statLabelC->GetText(), TextTable::GetText(n::kModule53TextStatC) + "30");
    EXPECT_EQ(page->nextSlot->statLabelA->GetText(), TextTable::GetText(n::kModule53TextStatA) + "11");
    // The price of the next level is asked about.
    const auto* info = recorder.Last<std::shared_ptr<net::Msg0604>>(PriceQueryNote::PriceQueryRequest.Name());
    ASSERT_TRUE(info && *info);
    ASSERT_EQ((*info)->items.size(), 1u);
    EXPECT_EQ((*info)->items[0]->index, 200001);
    EXPECT_EQ((*info)->items[0]->itemId, 3);
    EXPECT_EQ((*info)->price->amount, 50);

    // The same level again updates the bar only: no new strip, no new stage
    // check.
    page->OnMemberDetail(Detail(10, 70));
    EXPECT_EQ(page->barText, "70/100");
    EXPECT_EQ(page->stripFills, 1);

    // Only the four stages have a place; another leaves the strip alone.
    page->ScrollToStage(3);
    for (int32_t stage : {-1, 4}) EXPECT_THROW(page->ScrollToStage(stage), std::out_of_range) << stage;
    EXPECT_EQ(page->stripClipX, Module53View::kStageClipX[3]);

    // A level below every stage leaves the strip where it was.
    page->OnMemberDetail(Detail(0, 0));
    EXPECT_EQ(page->reachedStages, 0);
    EXPECT_EQ(page->stripClipX, Module53View::kStageClipX[3]);

    // At the last level: the bar full, the button off, the next panel the
    // maximum caption with the last level's stats.
    page->OnMemberDetail(Detail(30, 10));
    EXPECT_EQ(page->barText, "300/300");
    EXPECT_FALSE(page->upgradeButton->IsEnabled());
    EXPECT_EQ(page->nextSlot->levelLabel->GetText(), TextTable::GetText(n::kModule53TextLevelMax));
    EXPECT_EQ(page->nextSlot->statLabelA->GetText(), TextTable::GetText(n::kModule53TextStatA) + "30");
    // The request for a level without a numeric item asks about item 0.
    page->OnMemberDetail(Detail(9, 1));
    EXPECT_EQ(page->costItemId, n::kModule53UpgradeNoCost);
    info = recorder.Last<std::shared_ptr<net::Msg0604>>(PriceQueryNote::PriceQueryRequest.Name());
    EXPECT_EQ((*info)->items[0]->index, 0);
}

// The grids build their cells when the cells start: the strip's stage cells
// and the member list's cells draw in their grid's clipped panel, the ones
// outside its clip region are culled.
TEST_F(Module53Upgrade, GridCellsBuildThemselvesAndDrawInTheirClippedPanel) {
    page->OnMemberDetail(Detail(10, 40));
    test::Frames(test::ListBuildFrames(4));
    ASSERT_TRUE(page->stagePanel && page->stagePanel->GetList());
    const auto& stages = page->stagePanel->GetList()->cells;
    ASSERT_EQ(stages.size(), 4u);
    for (size_t i = 0; i < stages.size(); ++i) {
        auto* cell = dynamic_cast<Module53StageCell*>(stages[i].get());
        ASSERT_TRUE(cell && cell->background && cell->caption) << "stage cell " << i << " was not built";
        EXPECT_EQ(cell->background->panel.get(), page->stagePanel->clipPanel.get()) << "stage cell " << i;
        // The strip shows two stages at a time: 0 and 1 at level 10.
        EXPECT_EQ(cell->background->IsVisible(), i < 2) << "stage cell " << i;
    }
    EXPECT_EQ(dynamic_cast<Module53StageCell*>(stages[1].get())->caption->GetText(),
              TextTable::GetText(n::kModule53TextStageA) + "10" + TextTable::GetText(n::kModule53TextStageB) + "8");

    auto listObject = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto list = listObject->AddComponent<Module53SlotListView>();
    engine::test::Step(1);
    ASSERT_TRUE(list->grid);
    std::vector<Module53Row> rows = Module53Data::rows;
    list->SetList(rows);
    test::Frames(test::ListBuildFrames(int(rows.size())));
    const auto& members = list->grid->GetList()->cells;
    ASSERT_FALSE(members.empty());
    auto* member = dynamic_cast<Module53MemberCell*>(members[0].get());
    ASSERT_TRUE(member && member->background && member->nameLabel) << "the member cell was not built";
    EXPECT_EQ(member->background->panel.get(), list->grid->ClipPanel());
    EXPECT_TRUE(member->background->IsVisible());
    // The list's names keep the server's colour codes for the label to render.
    EXPECT_NE(member->nameLabel->GetText().find("白露[ff0000]"), std::string::npos) << member->nameLabel->GetText();
    list->OnClose();
}

// The first detail after the page is shown fills the strip, whose scroll
// reset comes a tick or two later; the strip still ends on the member's
// stage.
TEST_F(Module53Upgrade, TheFirstDetailLeavesTheStripOnTheMembersStage) {
    const std::pair<int32_t, int32_t> cases[] = {{9, 0}, {20, 2}, {30, 3}};
    for (const auto& [level, stage] : cases) {
        page->OnShow();
        engine::test::Step(1);
        page->OnMemberDetail(Detail(level, 0));
        // Both the grid's channel and the page's tick once a frame.
        for (int i = 0; i < 8; ++i) framework::EventChannels::TickAll();
        engine::test::Step(2);
        auto* clip = page->stagePanel->clipPanel.get();
        auto* content = page->stagePanel->contentObject.get();
        ASSERT_TRUE(clip && content);
        EXPECT_EQ(clip->GetBaseClipRegion().x, Module53View::kStageClipX[stage]) << "level " << level;
        EXPECT_EQ(content->transform()->localPosition(),
                  engine::Vector3(Module53View::kStripX + Module53View::kStageContentX[stage], Module53View::kStripY,
                                  Module53View::kStripZ))
            << "level " << level;
        EXPECT_EQ(page->stripClipX, Module53View::kStageClipX[stage]) << "level " << level;
        page->OnHide();
        page->detail.reset();
    }
}

// Paging the strip moves its cells sideways inside the strip's frame; the
// strip itself stays where the page put it.
TEST_F(Module53Upgrade, PagingTheStageStripKeepsItInItsFrame) {
    page->OnMemberDetail(Detail(10, 40));
    // The grid's four cells and its delayed scroll reset after its first fill.
    test::Frames(test::ListBuildFrames(4));
    const auto& stages = page->stagePanel->GetList()->cells;
    ASSERT_EQ(stages.size(), 4u);
    auto at = [&](size_t i) { return stages[i]->transform()->position(); };
    const engine::Vector3 first = at(0), second = at(1);
    page->OnNextClick(nullptr);
    EXPECT_NEAR(at(1).y, first.y, 1e-4f) << "the strip left its row";
    EXPECT_NEAR(at(1).x, first.x, 1e-4f) << "stage 1 takes the first place";
    EXPECT_NEAR(at(2).x, second.x, 1e-4f);
    page->OnPrevClick(nullptr);
    EXPECT_NEAR(at(0).y, first.y, 1e-4f);
    EXPECT_NEAR(at(0).x, first.x, 1e-4f);
}

TEST_F(Module53Upgrade, TheUpgradeClickSendsAsksOrRefuses) {
    struct Case {
        const char* what;
        int32_t level;
        bool autoOn;
        int32_t extraPrice;  // -1: no price received
        bool ready;
        int32_t sentFlag;  // -1: nothing sent
        bool dialog, notice;
    };
    const Case cases[] = {
        {"no cost item", 9, false, -1, true, -1, false, true},
        {"auto on", 10, true, 5, true, 1, false, false},
        {"no extra price", 10, false, -1, true, 0, false, false},
        {"extra price 0", 10, false, 0, true, 0, false, false},
        {"extra price asks", 10, false, 5, true, -1, true, false},
        {"show running", 10, false, -1, false, -1, false, false},
    };
    for (const Case& c : cases) {
        support::NotificationRecorder recorder({N::RequestMsg0105.Name()});
        dialogs.shown.clear();
        notices.shown.clear();
        page->OnMemberDetail(Detail(c.level, 0));
        page->autoToggle->SetState(c.autoOn);
        page->extraPrice.reset();
        if (c.extraPrice >= 0) {
            auto m = std::make_shared<net::Msg0605>();
            m->ownedAmount = c.extraPrice;
            page->SetExtraPrice(m);
        }
        page->ready = c.ready;
        page->OnUpgradeClick();
        const auto* flag = recorder.Last<int32_t>(N::RequestMsg0105.Name());
        if (c.sentFlag < 0) {
            EXPECT_EQ(flag, nullptr) << c.what;
        } else {
            ASSERT_NE(flag, nullptr) << c.what;
            EXPECT_EQ(*flag, c.sentFlag) << c.what;
        }
        EXPECT_EQ(dialogs.shown.size(), c.dialog ? 1u : 0u) << c.what;
        EXPECT_EQ(notices.shown.size(), c.notice ? 1u : 0u) << c.what;
        if (c.dialog) {
            dialogs.shown[0].first();
            flag = recorder.Last<int32_t>(N::RequestMsg0105.Name());
            ASSERT_NE(flag, nullptr) << c.what;
            EXPECT_EQ(*flag, 1) << c.what << ": the confirmed dialog pays the extra price";
        }
    }
    // The checkbox is remembered.
    page->autoToggle->SetState(true);
    page->OnAutoToggled(true);
    EXPECT_TRUE(Module53Data::optionToggleState);
}

TEST_F(Module53Upgrade, HoldingTheUpgradeButtonUpgradesAgainUntilReleased) {
    page->OnMemberDetail(Detail(10, 0));
    page->autoToggle->SetState(true);  // sends at once, without a question
    engine::test::Step(2);
    support::NotificationRecorder recorder({N::RequestMsg0105.Name()});
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(page->upgradeButton->gameObject());
    ASSERT_NE(relay, nullptr);
    auto frames = [](int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            engine::test::Step();
            framework::EventChannels::TickAll();
        }
    };
    relay->OnPress(true);
    frames(60);
    relay->OnPress(false);
    const size_t held = recorder.entries.size();
    EXPECT_GE(held, 3u) << "the press and its repeats";
    frames(60);
    EXPECT_EQ(recorder.entries.size(), held) << "released, it stops";
}

TEST_F(Module53Upgrade, ALevelUpComesBackToAPageThatCanSendAgain) {
    page->OnMemberDetail(Detail(11, 20));
    Tick(6);
    EXPECT_TRUE(page->ready);
    // A negative result shows the amount negated and changes nothing else.
    page->OnUpgradeResult([] {
        Module53ReplyA r;
        r.value3 = 2;
        r.value4 = 30;
        return r;
    }());
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0],
              TextTable::GetText(n::kModule53TextGainC) + "-30" + TextTable::GetText(n::kModule53TextGainB));
    EXPECT_TRUE(page->ready);

    // A level-up that lands on no stage: the bar full until the result
    // tick, then the new detail's values and a page ready again.
    Module53ReplyA up;
    up.value3 = 1;
    up.value4 = 110;
    up.value5 = 1;
    page->OnUpgradeResult(up);
    EXPECT_FALSE(page->ready);
    EXPECT_EQ(page->barText, "110/110");
    Tick(61);
    EXPECT_TRUE(page->ready);
    EXPECT_EQ(page->barText, "20/110");

    // Onto stage 3 (level 30): the stage objects at x 495 and the member's
    // model asked for; while it loads, the same stage starts no second show.
    page->OnMemberDetail(Detail(30, 0));
    page->OnUpgradeResult(up);
    EXPECT_FALSE(page->ready);
    Tick(61);
    EXPECT_EQ(page->stageIndex, 3);
    EXPECT_EQ(page->stageX, 495);
    EXPECT_EQ(page->stageModelName, n::kModule53StageModel3);
    EXPECT_EQ(page->loadedModelNames, std::vector<std::string>{"module53_member3"});
    // The banner is the stage's picture, hidden until the swap.
    ASSERT_TRUE(page->stageBanner);
    EXPECT_EQ(page->stageBanner->GetName(),
              framework::AssetPaths::SimplePath(std::string(n::kModule53StageBannerPrefix) + "4" +
                                                n::kModule53StageBannerSuffix));
    EXPECT_EQ(page->stageBanner->GetWidth(), 500);
    EXPECT_FALSE(page->stageBanner->gameObject()->activeSelf());
    page->RefreshStage(true);
    EXPECT_EQ(page->loadedModelNames.size(), 1u);
    EXPECT_FALSE(page->ready);
    // The model cannot be loaded: the page does not wait for a show that
    // cannot run.
    framework::LoadParam failed;
    page->OnModelLoaded(failed);
    EXPECT_TRUE(page->ready);
    EXPECT_FALSE(page->memberModel);
}

TEST_F(Module53Upgrade, StageCellsTintBelowTheirThresholdAndApplyEarlyData) {
    auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto cell = go->AddComponent<Module53StageCell>();
    Module53ReplyA entry;
    entry.value1 = 10;
    entry.index = 1;
    cell->HookB(engine::Value(entry));
    EXPECT_TRUE(cell->pending) << "given before its build";
    cell->Build();
    EXPECT_FALSE(cell->pending);
    EXPECT_TRUE(cell->reached) << "a level equal to the threshold is white";
    EXPECT_EQ(cell->caption->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(cell->caption->GetText(),
              TextTable::GetText(n::kModule53TextStageA) + "10" + TextTable::GetText(n::kModule53TextStageB) + "8");
    entry.index = 2;
    cell->HookB(engine::Value(entry));
    EXPECT_FALSE(cell->reached);
    EXPECT_EQ(cell->caption->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(cell->stagePicture->GetColor().r, 0);
}

TEST_F(Module53Upgrade, ClearingTheSlotsEmptiesBothPanels) {
    page->OnMemberDetail(Detail(10, 40));
    page->ClearSlots();
    EXPECT_EQ(page->currentSlot->nameLabel->GetText(), TextTable::GetText(n::kModule53TextUpgradeNoName));
    EXPECT_EQ(page->nextSlot->levelLabel->GetText(), TextTable::GetText(n::kModule53TextLevelNext));
    EXPECT_EQ(page->currentSlot->statLabelA->GetText(), TextTable::GetText(n::kModule53TextStatA));
}

// The member list's cells: members show and select, placeholders do not.
TEST_F(Module53Upgrade, MemberCellsShowRowsAndOnlySelectableMembersTakeTaps) {
    framework::ConfigTables::Instance().SetTableForTests(
        ConfigCache::kNames[4],
        framework::Json::Deserialize(R"({"module53": {"slots": {"max": 5, "level0": 1, "count0": 1, "level1": 20,
            "count1": 3, "level2": 60, "count2": 5}, "slot_steps": [0, 1, 2]}, "502": {"kind": 7}})"));
    ConfigCache::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(ConfigCache::kNames[1],
                                                         framework::Json::Deserialize(kLevelTable));
    auto makeRow = [](int64_t id, int32_t kind, int32_t score, int32_t tierValue) {
        auto r = std::make_shared<net::Msg1030>();
        r->rowId = id;
        r->templateId = kind;
        r->name = "m" + std::to_string(id);
        r->score = score;
        r->value7 = tierValue;
        r->preferred = 1;
        return r;
    };
    auto cellFor = [&](const Module53Row& row) {
        auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
        auto cell = go->AddComponent<Module53MemberCell>();
        cell->HookB(engine::Value(row));
        cell->Build();
        return cell;
    };
    support::NotificationRecorder recorder({N::ViewRefreshA.Name()});
    Module53Data::currentId = 0;
    Module53Data::currentChosen = false;
    auto member = cellFor(makeRow(12, 502, 7, 250));
    EXPECT_FALSE(member->pending) << "the row given before the build is shown by it";
    EXPECT_EQ(member->nameLabel->GetText(), std::string(n::kModule53GradePrefix2) + "m12" + n::kModule53ColourEnd);
    EXPECT_EQ(member->levelLabel->GetText(), TextTable::GetText(n::kModule53TextUpgradeLevel) + "7");
    EXPECT_TRUE(member->markerA->gameObject()->activeSelf());
    EXPECT_FALSE(member->markerB->gameObject()->activeSelf());
    member->OnClick();
    EXPECT_EQ(Module53Data::currentId, 12);
    EXPECT_EQ(Module53Data::selectedKind, 7);
    EXPECT_TRUE(Module53PairPage::listMode);
    EXPECT_TRUE(member->frame->gameObject()->activeSelf());
    EXPECT_EQ(UpgradeCount(recorder, N::ViewRefreshA.Name()), 1u);

    // Rows below kind 10 and placeholders ignore taps.
    for (int32_t kind : {1, 2, 9}) {
        auto cell = cellFor(makeRow(3, kind, 0, 0));
        cell->OnClick();
        EXPECT_EQ(Module53Data::currentId, 12) << "kind " << kind;
    }
    EXPECT_EQ(UpgradeCount(recorder, N::ViewRefreshA.Name()), 1u);
    // A row list that chose the current row: the next member cell shown asks
    // the open page for one refresh (which sends the record request).
    Module53Data::currentChosen = true;
    cellFor(makeRow(13, 503, 5, 100));
    EXPECT_FALSE(Module53Data::currentChosen);
    cellFor(makeRow(14, 503, 5, 100));
    EXPECT_EQ(UpgradeCount(recorder, N::ViewRefreshA.Name()), 2u);
    // Locked places: the step whose slot count is the place's number, or
    // the next one up between two steps; none past the last step.
    struct Lock {
        int64_t place;
        std::string hint;
    };
    const std::string unlock = TextTable::GetText(n::kModule53TextUnlockHint);
    for (const Lock& c : {Lock{3, std::string(n::kModule53LockPrefix) + "20" + unlock},
                          Lock{4, std::string(n::kModule53LockPrefix) + "60" + unlock},
                          Lock{2, std::string(n::kModule53LockPrefix) + "20" + unlock}}) {
        auto cell = cellFor(makeRow(c.place, 1, 0, 0));
        EXPECT_EQ(cell->hintLabel->GetText(), c.hint) << "place " << c.place;
        EXPECT_EQ(cell->nameLabel->GetText(), "");
    }
    auto past = cellFor(makeRow(6, 1, 0, 0));
    EXPECT_EQ(past->hintLabel->GetText(), TextTable::GetText(n::kModule53TextMemberHint));
    auto empty = cellFor(makeRow(4, 2, 0, 0));
    EXPECT_EQ(empty->hintLabel->GetText(), "");
    EXPECT_FALSE(empty->icon->gameObject()->activeSelf());
}

// The upgrade button's effect stands on the button, its glow drawn
// additively.
TEST_F(Module53Upgrade, TheButtonEffectsGlowDrawsWithTheEffectShader) {
    framework::LoadParam loaded;
    std::string error;
    loaded.bundle =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" / n::kModule53EffectFolder /
                                              (std::string(n::kModule53ButtonEffect) + ".iphone.assetbundle"),
                                          &error);
    ASSERT_TRUE(loaded.bundle) << error;
    page->OnButtonEffectLoaded(loaded);
    ASSERT_TRUE(page->buttonEffect);
    EXPECT_EQ(page->buttonEffect->transform()->parent(), page->upgradeButton->transform());
    EXPECT_EQ(page->buttonEffect->transform()->localPosition(), engine::Vector3(0, 2, 0));
    engine::Transform* glow = page->buttonEffect->transform()->Find(n::kModule53ButtonEffectChild);
    ASSERT_NE(glow, nullptr);
    auto renderer = glow->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->shader(), engine::Shader::Find(n::kModule53ButtonEffectShader));
}
