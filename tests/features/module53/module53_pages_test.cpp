// Module53's member pages and panels without a server: the pips, grades,
// stages and strip pages; the pair page's cards; the member slot list's
// placeholders and selection; the link label's level gate; the record slot
// panel's action, which asks, sends or refuses, and its result show that
// always ends.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/config/ConfigCache.h"
#include "features/instance/InstanceWindow.h"
#include "features/module42/Module42Window.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/module85/Module85Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UITriggers.h"

using namespace features;
namespace n = features::names;
using N = Module53Notes;

namespace {

struct Dialogs final : framework::IConfirmDialog {
    void Show(const framework::ConfirmDialogRequest& r) override { shown.push_back(r); }
    std::vector<framework::ConfirmDialogRequest> shown;
};

// Slot and row cells that only keep what they are given.
struct FakeCell final : engine::MonoBehaviour, IModule53RecordCellView {
    int32_t index = -1;
    Module53Record record;
    void SetIndex(int32_t i) override { index = i; }
    void SetRecord(const Module53Record& r) override { record = r; }
    void Clear() override { record.reset(); }
    bool HasRecord() const override { return record != nullptr; }
};
struct FakeCells final : IModule53Cells {
    void AddModelCell(engine::GameObject*, bool) override {}
    IModule53ModelCellView* ModelCellOf(engine::GameObject*) override { return nullptr; }
    void AddSlotCell(engine::GameObject* go) override { go->AddComponent<FakeCell>(); }
    void AddRowCell(engine::GameObject* go) override { go->AddComponent<FakeCell>(); }
    IModule53RecordCellView* RecordCellOf(engine::GameObject* go) override {
        return go->GetComponent<FakeCell>().get();
    }
};

size_t Count(const support::NotificationRecorder& r, const std::string& name) {
    size_t c = 0;
    for (const auto& e : r.entries) c += e.name == name ? 1 : 0;
    return c;
}

Module53Record Record(int32_t id, int32_t slot) {
    auto r = std::make_shared<net::Msg1031>();
    r->recordId = id;
    r->slot = slot;
    return r;
}

std::shared_ptr<Module53Detail> Member(int64_t id, int32_t score) {
    auto d = std::make_shared<Module53Detail>();
    d->id = id;
    d->name = "m" + std::to_string(id);
    d->value7 = score;
    d->value22 = 75;
    d->value23 = 100;
    return d;
}

class Module53Pages : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        framework::AppFacade::Reset();
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53RecordStore::ResetForTests();
        Module53PairPage::listMode = false;
        ConfigCache::ResetForTests();
        auto& tables = framework::ConfigTables::Instance();
        tables.SetTableForTests(ConfigCache::kNames[1], framework::Json::Deserialize(
                                                            R"({"module53": {"grade0": 10, "grade1": 100, "grade2": 200,
                                              "grade3": 300, "grade4": 400, "grade5": 500}})"));
        tables.SetTableForTests(ConfigCache::kNames[4],
                                framework::Json::Deserialize(R"({"module53": {"slots": {"max": 5, "level0": 1,
                                    "count0": 1, "level1": 20, "count1": 3, "level2": 60, "count2": 5},
                                    "slot_steps": [0, 1, 2]}})"));
        root = uikit::UITools::CreateUI(false);
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        ConfigCache::ResetForTests();
        Module53Data::ResetForTests();
        Module53RecordStore::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    template <class T>
    engine::Handle<T> Add() {
        auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
        auto c = go->AddComponent<T>();
        engine::test::Step(1);
        return c;
    }
    engine::Handle<uikit::UIRenderPanel> root;
    support::NoticeLog notices;
    Dialogs dialogs;
    engine::ScopedService<framework::IConfirmDialog> dialogSlot{&dialogs};
};

}  // namespace

TEST(Module53PageValues, PipsGradesStagesAndStripPages) {
    struct Pips {
        int32_t total;
        std::vector<int32_t> counts;
    };
    for (const Pips& c : {Pips{19, {3, 3, 3, 2, 2, 2, 2, 2}}, Pips{0, {0, 0, 0, 0, 0, 0, 0, 0}},
                          Pips{8, {1, 1, 1, 1, 1, 1, 1, 1}}, Pips{-3, {0, 0, 0, 0, 0, 0, 0, 0}}}) {
        std::vector<std::string> want;
        for (int32_t k : c.counts) want.push_back(n::kModule53PipPrefix + std::to_string(k));
        EXPECT_EQ(Module53PipSprites(c.total), want) << "total " << c.total;
    }
    // Progress 75 of 100 is stage 7; above the maximum 9; negative 0; no
    // maximum 0.
    EXPECT_EQ(Module53PairPage::StageOf(75, 100), 7);
    EXPECT_EQ(Module53PairPage::StageOf(150, 100), 9);
    EXPECT_EQ(Module53PairPage::StageOf(-5, 100), 0);
    EXPECT_EQ(Module53PairPage::StageOf(5, 0), 0);
    EXPECT_EQ(Module53PageCount(11), 3);
    EXPECT_EQ(Module53PageCount(10), 2);
    EXPECT_EQ(Module53PageCount(0), 0);
    EXPECT_EQ(Module53ModelPlacement::For(n::kModule53SpecialModel5).scale, 1.5f);
    EXPECT_EQ(Module53ModelPlacement::For("other").position, engine::Vector3(145, -215, -40));
}

TEST_F(Module53Pages, GradesFollowTheThresholdsAndBelowGradeZeroNoPrefixShows) {
    EXPECT_EQ(Module53GradeOf(500), 5);
    EXPECT_EQ(Module53GradeOf(250), 2);
    EXPECT_EQ(Module53GradeOf(10), 0);
    EXPECT_EQ(Module53GradeOf(9), -1);
    EXPECT_EQ(Module53GradePrefix(-1), "");
    EXPECT_EQ(Module53GradePrefix(5), n::kModule53GradePrefix5);
}

TEST_F(Module53Pages, ThePairPageFillsItsCardsAndGuardsThem) {
    auto page = Add<Module53PairPage>();
    page->Show();
    engine::test::Step(2);
    ASSERT_TRUE(page->card1 && page->card2);
    // The left card's member again empties the card and the bar.
    page->AddRecord(Member(1, 300));
    ASSERT_TRUE(page->card1->filled);
    EXPECT_EQ(page->barValue, 75);
    page->AddRecord(Member(1, 300));
    EXPECT_FALSE(page->card1->filled);
    EXPECT_EQ(page->barMax, 0);
    // Deployed and refused members are turned away in list mode.
    page->AddRecord(Member(1, 300));
    Module53PairPage::listMode = true;
    auto deployed = Member(2, 100);
    deployed->value4 = 1;
    page->AddRecord(deployed);
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetTextById(110802));
    auto refused = Member(3, 100);
    refused->value27 = 1;
    page->AddRecord(refused);
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetTextById(110803));
    EXPECT_FALSE(page->card2->filled);
    // Both full: the full notice, none while the result plays.
    page->AddRecord(Member(4, 900));
    ASSERT_TRUE(page->card2->filled);
    const size_t before = notices.shown.size();
    page->AddRecord(Member(5, 100));
    EXPECT_EQ(notices.shown.size(), before + 1);
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetText(n::kModule53NoticeCardsFull));
    page->busy = true;
    page->AddRecord(Member(5, 100));
    EXPECT_EQ(notices.shown.size(), before + 1);
    // A lower left score asks before it pairs.
    support::NotificationRecorder recorder({N::RequestMsg0123.Name()});
    page->OnStartClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(recorder.entries.empty());
    dialogs.shown[0].first();
    ASSERT_EQ(recorder.entries.size(), 1u);
    // The marker rides on a 600-wide bar from 3 to 596.
    EXPECT_FLOAT_EQ(page->MarkerX(0, 100), 3);
    EXPECT_FLOAT_EQ(page->MarkerX(100, 100), 596);
}

TEST_F(Module53Pages, TheSlotListPadsWithOpenAndLockedSlotsAndClampsTheSelection) {
    auto view = Add<Module53SlotListView>();
    // Level 30 reaches step 1: three slots open, of five.
    EXPECT_EQ(view->UnlockedSlots(), 3);
    auto row = [](int64_t id) {
        auto r = std::make_shared<net::Msg1030>();
        r->rowId = id;
        return r;
    };
    std::vector<Module53Row> list{row(11), row(12)};
    view->SetList(list);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2]->rowId, 3);
    EXPECT_EQ(list[2]->templateId, 2);
    EXPECT_EQ(list[3]->templateId, 1);
    EXPECT_EQ(list[4]->templateId, 1);
    framework::DataManager::Instance().LocalPlayer->Level = 0;
    EXPECT_EQ(view->UnlockedSlots(), 1) << "below every step one slot is open";
    std::vector<Module53Row> three{row(21), row(22), row(23)};
    view->shown = three;
    view->SelectEntry(7);
    EXPECT_EQ(Module53Data::currentId, 21);
    view->SelectEntry(-1);
    EXPECT_EQ(Module53Data::currentId, 21);
    view->SelectEntry(2);
    EXPECT_EQ(Module53Data::currentId, 23);
}

TEST_F(Module53Pages, TheLinkLabelOpensTheModule42WindowOnlyFromLevel30) {
    auto label = Add<Module53LinkLabel>();
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    framework::DataManager::Instance().LocalPlayer->Level = 29;
    label->OnClick();
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetText(n::kModule53TextLinkLevel));
    EXPECT_EQ(Module42Window::SelectedId, Module42Window::kNoSelection);
    // From level 30: Module42's window opens on its entry and Module85's
    // model window closes.
    framework::DataManager::Instance().LocalPlayer->Level = 30;
    // Only the requests are looked at: no window opens here.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    label->OnClick();
    EXPECT_EQ(Module42Window::SelectedId, 100000002);
    ASSERT_EQ(recorder.entries.size(), 2u);
    const auto& open = recorder.entries[0].body.As<framework::WindowOpenRequest>();
    EXPECT_EQ(open.windowName, n::kModule42WindowName);
    EXPECT_EQ(open.mode, 0);
    const auto& close = recorder.entries[1].body.As<framework::WindowOpenRequest>();
    EXPECT_EQ(close.windowName, n::kModule85ModelWindowName);
    EXPECT_EQ(close.mode, 2);
    Module42Window::SelectedId = Module42Window::kNoSelection;
}

TEST_F(Module53Pages, TheSecondKindOfLinkLabelOpensTheInstanceWindowOnItsMap) {
    auto label = Add<Module53LinkLabel>();
    label->SetKind(2);
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    // The instance feature closed: its tip only.
    ui::GameGlobals::SetFeatureOpen(ui::shortcut::kHostP52, false);
    label->OnClick();
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(InstanceWindow::pendingId, InstanceRules::kNoPending);
    ui::GameGlobals::SetFeatureOpen(ui::shortcut::kHostP52, true);
    label->OnClick();
    EXPECT_EQ(InstanceWindow::pendingId, 20400);
    ASSERT_EQ(recorder.entries.size(), 2u);
    const auto& open = recorder.entries[0].body.As<framework::WindowOpenRequest>();
    EXPECT_EQ(open.windowName, ui::shortcut::kHostP52);
    EXPECT_EQ(open.mode, 0);
    const auto& close = recorder.entries[1].body.As<framework::WindowOpenRequest>();
    EXPECT_EQ(close.windowName, n::kModule53WindowName);
    EXPECT_EQ(close.openArgument, -1);
    EXPECT_EQ(close.mode, 2);
    InstanceWindow::pendingId = InstanceRules::kNoPending;
    ui::GameGlobals::ResetOpenFeatures();
}

// A tap reaches the label's click target and its relay: it is followed once.
TEST_F(Module53Pages, ATapOnTheLinkLabelIsFollowedOnce) {
    auto label = Add<Module53LinkLabel>();
    label->SetKind(2);
    engine::test::Step(1);
    ASSERT_TRUE(label->label);
    EXPECT_TRUE(label->label->gameObject()->GetComponent<uikit::UIEventTriggerList>());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    ui::GameGlobals::SetFeatureOpen(ui::shortcut::kHostP52, true);
    label->label->gameObject()->SendMessage("OnClick");
    EXPECT_EQ(recorder.entries.size(), 2u) << "the instance window opens and the Module53 window closes, once";
    engine::test::Step(1);
    label->label->gameObject()->SendMessage("OnClick");
    EXPECT_EQ(recorder.entries.size(), 4u) << "a later tap is followed again";
    InstanceWindow::pendingId = InstanceRules::kNoPending;
    ui::GameGlobals::ResetOpenFeatures();
}

TEST_F(Module53Pages, TheSlotPanelAsksSendsOrRefusesItsAction) {
    FakeCells cells;
    engine::ScopedService<IModule53Cells> cellSlot{&cells};
    support::NotificationRecorder recorder({N::PageSlotAction.Name(), N::RequestMsg0604.Name()});
    auto panel = Add<Module53SlotPanel>();
    panel->Show();
    panel->Show();
    EXPECT_EQ(panel->slots.size(), 6u) << "a second show builds nothing more";
    EXPECT_EQ(panel->slots[4]->transform()->localPosition(), engine::Vector3(93, -88, 0));
    // A record of slot 7 changes no slot.
    panel->SetSlotRecords({Record(501, 0), Record(502, 7)});
    EXPECT_EQ(panel->slotRecords.size(), 1u);
    EXPECT_EQ(Module53SlotPanel::seenIds, (std::vector<int32_t>{501}));

    // Auto off, no cost: sent at once with 0.
    panel->OnActionClicked();
    ASSERT_TRUE(recorder.Last<int32_t>(N::PageSlotAction.Name()));
    EXPECT_EQ(*recorder.Last<int32_t>(N::PageSlotAction.Name()), 0);
    EXPECT_TRUE(panel->busy);
    EXPECT_FALSE(panel->ready);
    panel->ResetBusy();
    // A cost of 1 or more asks; confirming sends 1.
    panel->SetCostRecord(std::make_shared<int32_t>(3));
    recorder.entries.clear();
    panel->OnActionClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(Count(recorder, N::PageSlotAction.Name()), 0u);
    dialogs.shown[0].first();
    ASSERT_TRUE(recorder.Last<int32_t>(N::PageSlotAction.Name()));
    EXPECT_EQ(*recorder.Last<int32_t>(N::PageSlotAction.Name()), 1);
    panel->ResetBusy();
    // Auto on: sent with 1 without asking.
    panel->autoToggle->SetState(true);
    engine::test::Step(1);
    ASSERT_TRUE(panel->autoToggle->GetState());
    panel->OnActionClicked();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    ASSERT_TRUE(recorder.Last<int32_t>(N::PageSlotAction.Name()));
    EXPECT_EQ(*recorder.Last<int32_t>(N::PageSlotAction.Name()), 1);

    // Six filled slots: the notice, nothing sent, busy as it was.
    panel->ResetBusy();
    for (int32_t i = 0; i < 6; ++i) panel->SetSlotRecords({Record(600 + i, i)});
    recorder.entries.clear();
    panel->OnActionClicked();
    EXPECT_EQ(Count(recorder, N::PageSlotAction.Name()), 0u);
    EXPECT_FALSE(panel->busy);
    EXPECT_EQ(notices.shown.back(), framework::TextTable::GetText(n::kModule53TextSlotsFull));
}

TEST_F(Module53Pages, TheResultShowEndsWhenTheEffectCannotBeShown) {
    FakeCells cells;
    engine::ScopedService<IModule53Cells> cellSlot{&cells};
    auto panel = Add<Module53SlotPanel>();
    panel->Show();
    panel->busy = true;
    panel->ready = false;
    // The record has no configured effect: the show ends and the record
    // lands in its slot.
    panel->currentRecord = Record(700, 2);
    panel->LoadEffect();
    EXPECT_FALSE(panel->busy);
    EXPECT_TRUE(panel->ready);
    EXPECT_FALSE(panel->currentRecord);
    ASSERT_TRUE(panel->slotRecords.count(2));
    EXPECT_EQ(panel->slotRecords[2]->recordId, 700);
    // A result model id of 0 asks for model 70000001 and keeps it.
    Module53Data::displayId = 0;
    panel->PlayResult();
    EXPECT_EQ(Module53Data::displayId, n::kModule53DefaultDisplayId);
    EXPECT_EQ(panel->resultModelId, 0);
}
