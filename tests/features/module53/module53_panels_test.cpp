// Module53's panel set without a server: the combine selection model (tiers,
// open slots, choosing, giving back, auto-fill), the choice window's level
// and draw checks, the equipment page's strip and slots, the row layout of
// the catalogue and target windows, the model names of record cells, the
// slot cell's mark toggle and the grid row cell.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/config/ConfigCache.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"
#include "features/module53/PanelSetManager.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0846.h"
#include "net/messages/Msg0847.h"
#include "net/messages/Msg0848.h"
#include "net/messages/Msg1031.h"
#include "ui/RegisterTypes.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "uikit/interact/UILegacyDragPanel.h"

using namespace features;
namespace n = features::names;
using N = Module53Notes;

namespace {

// Groups: tier 2 (walked first) holds 200103 and the target 200101, tier 1
// the target and 200102, tier 3 200104; the last group holding the target
// gives its tier. Tier 1 opens six slots, tier 2 four, tier 9 has no
// capacity.
constexpr const char* kPanels = R"({
  "combine": {
    "groups": {"2": [200103, 200101], "1": [200101, 200102], "3": ["200104"], "9": [200109]},
    "capacity": {"1": 6, "2": 4},
    "require": {"3": {"pair": [10, 5], "text": "r3"}, "4": {"pair": [0, 0], "text": "r4"},
                "5": {"pair": [50, 0], "text": "r5"}, "6": {"pair": [0, 50]}}
  },
  "choice": {"thresholds": [10, 20, 30, 40, 50, 60, 70, 80, 90]}
})";

// Much of what the tests touch is static or a singleton and outlives a test, so the same stores
// are emptied before and after each one. A new store with such state needs its reset in both
// places, or a test's result starts to depend on which test ran before it.
class Module53Panels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53RecordStore::ResetForTests();
        Module53CombineModel::SetInstance(nullptr);
        ItemCatalog::ResetForTests();
        ConfigCache::ResetForTests();
        // The panel table goes in here so that a test can swap it for its own and the next test
        // still starts from this one.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule53PanelTable,
                                                             framework::Json::Deserialize(kPanels));
        // The qualities matter beyond the names: 200103 with 4 and 200104 with 3 stand on either
        // side of the limit at which a level 5 choice asks first. 200001019 is the ticket that the
        // draws count.
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
            "200101": {"name": "a", "quality": 1}, "200102": {"name": "b", "quality": 2},
            "200103": {"name": "c", "quality": 4}, "200104": {"name": "d", "quality": 3},
            "200001019": {"name": "ticket"}})"));
    }
    // The text table is reset here and not in SetUp: the cost text that one test loads would
    // otherwise stay for the tests after it. The engine shuts down last, when the stores have been
    // emptied.
    void TearDown() override {
        Module53CombineModel::SetInstance(nullptr);
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53RecordStore::ResetForTests();
        ItemCatalog::ResetForTests();
        ConfigCache::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Fills the bag with the given ids and counts, in slots numbered from 0. A count of 0 still
    // puts an item in, which is how a test gets an item that is listed but not owned.
    static void Hold(std::initializer_list<std::pair<const char*, int32_t>> items) {
        // Starting the catalogue over is what lets a test call Hold again: Hold({}) puts nothing
        // in, and the draw after it has to find no ticket left from the call before.
        ItemCatalog::Instance().Init(25, ItemGroupList{});
        int32_t slot = 0;
        for (auto [id, count] : items) {
            auto item = std::make_shared<framework::ItemData>();
            item->IdText = id;
            item->Container = ItemCatalog::kBagContainer;
            item->Index = slot++;
            item->count = count;
            ItemCatalog::Instance().PutItem(item);
        }
    }
    // Writes items as id, x and count, so 200102 held three times reads 200102x3 and one
    // comparison checks order, ids and counts. A null entry becomes the word null and shows up in
    // the failure text instead of crashing the test.
    static std::vector<std::string> Ids(const std::vector<Module53Item>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i ? i->IdText + "x" + std::to_string(i->count) : "null");
        return out;
    }
    support::NoticeLog notices;
};

using Strings = std::vector<std::string>;

}  // namespace

// 200101 stands in groups 2 and 1. Group 2 is walked first and group 1 last, so the target ends in
// tier 1 with its capacity of 6; stopping at the first match would give tier 2 and four slots.
TEST_F(Module53Panels, TheTargetsTierOpensItsSlotsAndTheHigherTiersGiveCandidates) {
    Hold({{"200101", 1}, {"200102", 3}, {"200103", 2}, {"200104", 0}});
    Module53CombineModel& m = Module53CombineModel::Instance();
    m.SetTarget("200101");
    EXPECT_EQ(m.tier, 1);
    EXPECT_EQ(m.OpenSlots(), 6);
    // The target itself is never a candidate (tier 2 lists it again); an
    // unowned item is left out.
    EXPECT_EQ(Ids(m.candidates), (Strings{"200102x3", "200103x2"}));
    // Three units of 200102 and two of 200103. The one unit held of the target is not counted, or
    // this would be 6.
    EXPECT_EQ(m.CountOwned(), 5);
    // A target found in no group keeps the tier; a tier without capacity
    // closes every slot.
    m.SetTarget("999999");
    EXPECT_EQ(m.tier, 1);
    m.SetTarget("200109");
    EXPECT_EQ(m.tier, 9);
    // Ten locked slots are the whole set, so none is open, and the model already counts as full
    // with nothing chosen.
    EXPECT_EQ(m.lockedSlots, 10);
    EXPECT_TRUE(m.IsFull());
    m.Choose("200102");
    EXPECT_TRUE(m.chosen.empty());
    // Comparing the whole list also proves that the unknown target and the tier without capacity
    // showed no notice of their own: the refused choice gave the single one.
    EXPECT_EQ(notices.shown, (Strings{framework::TextTable::GetText(n::kModule53TextSlotsFull)}));
}

// A unit is either in a slot or counted in a candidate, never both. Four units are owned here, and
// the steps below move them back and forth without gaining or losing one.
TEST_F(Module53Panels, ChoosingMovesUnitsIntoTheSlotsAndTakingBackReturnsThem) {
    Hold({{"200102", 3}, {"200103", 1}});
    Module53CombineModel& m = Module53CombineModel::Instance();
    m.SetTarget("200101");
    for (int i = 0; i < 3; ++i) m.Choose("200102");
    EXPECT_EQ(m.chosen.size(), 3u);
    EXPECT_EQ(Ids(m.candidates), (Strings{"200103x1"})) << "the third unit takes the row away";
    // An unknown id changes nothing.
    m.Choose("123");
    EXPECT_EQ(m.chosen.size(), 3u);
    // This fills the fourth slot, index 3, and uses up the last candidate, so the next call has to
    // bring back a row that is gone rather than raise a count.
    m.Choose("200103");
    // Giving back an item no candidate holds returns its object to the end.
    m.TakeBack(3, "200103");
    EXPECT_EQ(Ids(m.candidates), (Strings{"200103x1"}));
    m.TakeBack(0, "200102");
    EXPECT_EQ(Ids(m.candidates), (Strings{"200103x1", "200102x1"}));
    // Slot 0 is named a second time and again gives a unit, so the units behind a returned one
    // move up and an index is valid only until the next return.
    m.TakeBack(0, "200102");
    EXPECT_EQ(Ids(m.candidates), (Strings{"200103x1", "200102x2"})) << "a held candidate counts one more";
    EXPECT_EQ(m.chosen.size(), 1u);
    // A closed slot (six open) is ignored.
    m.TakeBack(7, "200102");
    // Tier 1 opens slots 0 to 5. Index 7 lies past them, so the call is dropped even though its id
    // is one that was chosen before.
    EXPECT_EQ(m.chosen.size(), 1u);
}

TEST_F(Module53Panels, AutoFillTakesTheFirstCandidateUpToTheOwnedUnits) {
    Hold({{"200102", 3}, {"200103", 1}});
    Module53CombineModel& m = Module53CombineModel::Instance();
    m.AutoFill();
    EXPECT_TRUE(m.chosen.empty()) << "no target: nothing";
    m.SetTarget("200101");
    // Chosen by hand first, this unit sits in slot 0. After the auto-fill it is in slot 3 behind
    // three units of 200102, so auto-fill does not simply append to what was already chosen.
    m.Choose("200103");
    m.AutoFill();
    ASSERT_EQ(m.chosen.size(), 4u) << "four units for six open slots";
    EXPECT_EQ(m.chosen[0]->IdText, "200102");
    EXPECT_EQ(m.chosen[3]->IdText, "200103");
    EXPECT_TRUE(m.candidates.empty());
    // Running out of units is not the same as being full: four of six slots are taken and two stay
    // open.
    EXPECT_FALSE(m.IsFull());
}

// The first number of a pair is checked against value7 and the second against value6, and an equal
// value is enough. With 10 and 5, level 3 (10, 5) is met; level 5 fails on 10 against 50 and level
// 6 on 5 against 50.
TEST_F(Module53Panels, RequirementTextsListTheUnmetLevelsInOrder) {
    Module53CombineModel& m = Module53CombineModel::Instance();
    auto member = std::make_shared<Module53Detail>();
    member->value7 = 10;
    member->value6 = 5;
    Module53Data::detail = member;
    m.BuildRequirementTexts();
    // Levels 3 and 4 are met, 5 is not, 6 has no text, 7-9 have no pair (0, 0: met).
    ASSERT_EQ(m.requirementTexts.size(), 2u);
    EXPECT_EQ(m.requirementTexts[0], "r5");
    // An unmet level without a text keeps its place as an empty optional; dropping it would move
    // the texts of later levels forward.
    EXPECT_EQ(m.requirementTexts[1], std::nullopt);
}

TEST_F(Module53Panels, ChoiceLevelsAndDrawChecks) {
    struct Case {
        int32_t value, level;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {49, 4}, {50, 5}, {90, 9}, {1000, 9}};
    // The level is the number of thresholds the value has reached: 49 passes 10, 20, 30 and 40 for
    // level 4, and 50 reaches the fifth. Nine thresholds make 9 the highest level, also for 1000.
    for (const Case& c : cases) EXPECT_EQ(Module53ChoiceWindow::LevelOf(c.value), c.level) << c.value;
    framework::ConfigTables::Instance().SetTableForTests(n::kModule53PanelTable, framework::Json::Deserialize("{}"));
    EXPECT_EQ(Module53ChoiceWindow::LevelOf(0), 9) << "no thresholds";
    // The thresholds must be back before the window is used: without them any value would be level
    // 9, and the check at level 4 further down would fail.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule53PanelTable, framework::Json::Deserialize(kPanels));

    // Keeps the requests instead of showing them, so the test can look at the message and then
    // confirm by calling first itself.
    struct Dialogs : framework::IConfirmDialog {
        void Show(const framework::ConfirmDialogRequest& r) override { shown.push_back(r); }
        std::vector<framework::ConfirmDialogRequest> shown;
    } dialogs;
    // Declared after dialogs and therefore destroyed before it, so the service slot does not
    // outlive the object it points to.
    engine::ScopedService<framework::IConfirmDialog> slot{&dialogs};
    support::NotificationRecorder sent({N::RequestMsg0846.Name(), N::RequestMsg0848.Name()});
    framework::TextTable::Load(std::string(n::kModule53TextCostAsk) + "=cost {0} for {1}\n");
    auto go = engine::GameObject::Create("choice");
    auto w = go->AddComponent<Module53ChoiceWindow>();
    // Ten tickets: the ten-draw goes out at once and waits for the offer.
    Hold({{"200001019", 10}});
    w->OnTenClicked(nullptr);
    ASSERT_EQ(sent.entries.size(), 1u);
    // The value tells the draws apart: 1 for ten draws, 0 for a single one.
    EXPECT_EQ((*sent.Last<std::shared_ptr<net::Msg0846>>(N::RequestMsg0846.Name()))->value1, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(w->ready);
    w->OnTenClicked(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u) << "not ready: nothing";
    // Three tickets without auto-buy: the cost of seven is asked first.
    Hold({{"200001019", 3}});
    // The offer that would make the window ready again comes from the server, so the test sets the
    // flag by hand.
    w->ready = true;
    w->OnTenClicked(nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // Ten draws less three tickets leaves seven to buy, and the message names both the price of
    // the seven and their number.
    EXPECT_EQ(dialogs.shown[0].message, "cost " + std::to_string(7 * w->unitPrice) + " for 7");
    EXPECT_EQ(sent.entries.size(), 1u);
    dialogs.shown[0].first();
    EXPECT_EQ(sent.entries.size(), 2u);
    // No ticket: the single draw asks too; one ticket sends kind 0.
    Hold({});
    w->ready = true;
    w->OnOneClicked(nullptr);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    Hold({{"200001019", 1}});
    // The question just before was left unanswered and this draw still goes out, so asking must
    // not clear ready; only a request that was sent may block the next click.
    w->OnOneClicked(nullptr);
    EXPECT_EQ((*sent.Last<std::shared_ptr<net::Msg0846>>(N::RequestMsg0846.Name()))->value1, 0);

    // A choice at level 4 never asks; at level 5 only for quality 3 or lower.
    w->value = 45;
    w->OnChoiceClicked(2, "200102");
    EXPECT_EQ((*sent.Last<std::shared_ptr<net::Msg0848>>(N::RequestMsg0848.Name()))->value1, 2);
    // Taken as a base because the draws above already raised dialogs; what counts from here on is
    // whether a choice adds one.
    const size_t asked = dialogs.shown.size();
    w->value = 50;
    w->OnChoiceClicked(1, "200103");
    EXPECT_EQ(dialogs.shown.size(), asked) << "quality 4 at level 5";
    EXPECT_EQ((*sent.Last<std::shared_ptr<net::Msg0848>>(N::RequestMsg0848.Name()))->value1, 1);
    w->OnChoiceClicked(3, "200104");
    ASSERT_EQ(dialogs.shown.size(), asked + 1);
    // Still the 1 of the choice before: while the question is open nothing is sent, and the 3 goes
    // out only after the confirmation.
    EXPECT_EQ((*sent.Last<std::shared_ptr<net::Msg0848>>(N::RequestMsg0848.Name()))->value1, 1);
    dialogs.shown.back().first();
    EXPECT_EQ((*sent.Last<std::shared_ptr<net::Msg0848>>(N::RequestMsg0848.Name()))->value1, 3);
    EXPECT_TRUE(w->chosen);
}

TEST_F(Module53Panels, TheChosenCellsButtonTakesNoMoreTaps) {
    auto go = engine::GameObject::Create("choiceCell");
    auto cell = go->AddComponent<Module53ChoiceCell>();
    cell->Build();
    ASSERT_TRUE(cell->button);
    EXPECT_EQ(cell->button->hitWidth, 75);
    EXPECT_EQ(cell->button->hitHeight, 35);
    // The button is kept from taking taps by an empty hit area, not by being removed, so its text
    // stays visible to say that the cell was chosen.
    cell->MarkChosen();
    EXPECT_TRUE(cell->chosen);
    EXPECT_EQ(cell->button->hitWidth, 0);
    EXPECT_EQ(cell->button->hitHeight, 0);
    EXPECT_EQ(cell->button->text, framework::TextTable::GetText(n::kModule53TextChosen));
    // Highlighted on purpose, so that MarkNormal has something to take away.
    cell->button->SetSelected(true);
    cell->MarkNormal();
    EXPECT_FALSE(cell->chosen);
    EXPECT_FALSE(cell->button->IsSelected()) << "the other cells lose their highlight";
    engine::Object::Destroy(go.get());
}

TEST_F(Module53Panels, EquipmentOfTheRangeIsShownBestFirst) {
    struct Case {
        const char* id;
        bool shown;
    } cases[] = {{"200001100", false}, {"200001101", true}, {"200001205", true}, {"200001206", false}, {"x", false}};
    // Both ends belong to the range, 200001101 and 200001205, and an id that is not a number is
    // simply outside it.
    for (const Case& c : cases) EXPECT_EQ(Module53EquipPage::InRange(c.id), c.shown) << c.id;
    ItemCatalog::Instance().Init(25, ItemGroupList{});
    // Held out of order, and the best quality belongs to 200001206, which is out of range: sorting
    // without the range check would put it first.
    const std::pair<const char*, int32_t> held[] = {
        {"200001101", 1}, {"200001150", 4}, {"200001206", 5}, {"200001120", 2}};
    int32_t slot = 0;
    for (auto [id, quality] : held) {
        auto item = std::make_shared<framework::EquipmentData>();
        item->IdText = id;
        item->quality = quality;
        item->count = 1;
        item->Container = ItemCatalog::kBagContainer;
        item->Index = slot++;
        ItemCatalog::Instance().PutItem(item);
    }
    // Its id lies in the range but it is a plain item, so the type has to be checked as well as
    // the id.
    auto general = std::make_shared<framework::ItemData>();
    general->IdText = "200001102";
    general->Container = ItemCatalog::kBagContainer;
    general->Index = slot++;
    ItemCatalog::Instance().PutItem(general);
    const auto shown = Module53EquipPage::CollectEquipment();
    ASSERT_EQ(shown.size(), 3u) << "equipment of the range only";
    EXPECT_EQ(shown[0]->IdText, "200001150");
    EXPECT_EQ(shown[2]->IdText, "200001101");

    auto go = engine::GameObject::Create("page");
    auto page = go->AddComponent<Module53EquipPage>();
    page->equipment = shown;
    page->FillStrip();
    // Three pieces are padded with empty markers to the seven places of the strip, the first
    // marker at index 3. With eight pieces there is no padding, and only then can the strip be
    // dragged.
    EXPECT_EQ(page->stripRecords.size(), 7u);
    EXPECT_EQ(page->stripRecords[3].id, n::kModule53EmptyMarker);
    EXPECT_FALSE(page->stripDraggable);
    page->equipment.assign(8, shown[0]);
    page->FillStrip();
    EXPECT_EQ(page->stripRecords.size(), 8u);
    EXPECT_TRUE(page->stripDraggable);
}

TEST_F(Module53Panels, TheEquipmentSlotsShowEntriesThenClearedSlotsThenRequirements) {
    struct Cell : engine::MonoBehaviour {};
    // A later call for a cell overwrites the earlier one, so the map holds what a slot shows in
    // the end: a requirement text replaces the cleared state that was set before it.
    struct Slots : IModule53MemberSlots {
        std::map<engine::Component*, std::string> shown;
        engine::Component* Add(engine::GameObject* go, bool) override { return go->AddComponent<Cell>().get(); }
        void SetModelActive(engine::Component*, bool) override {}
        void SetLabelOnly(engine::Component* c, const Module53Record& e, int32_t v, int32_t i) override {
            shown[c] = "entry" + std::to_string(e->recordId) + "/" + std::to_string(v) + "/" + std::to_string(i);
        }
        void ClearDisplay(engine::Component* c) override { shown[c] = "cleared"; }
        void SetName(engine::Component* c, const std::string& t) override { shown[c] = t; }
        void StartFill(engine::Component*, const Module53Record&) override {}
        engine::GameObject* GetModelObject(engine::Component*) override { return nullptr; }
    } slots;
    engine::ScopedService<IModule53MemberSlots> slot{&slots};
    framework::ConfigTables::Instance().SetTableForTests(n::kModule53PanelTable, framework::Json::Deserialize(R"({
        "combine": {"require": {"3": {"pair": [99, 0], "text": "r3"}, "4": {"pair": [99, 0], "text": "r4"}}}})"));
    auto go = engine::GameObject::Create("page");
    auto page = go->AddComponent<Module53EquipPage>();
    for (int i = 0; i < 10; ++i) {
        auto cellObject = engine::GameObject::Create("slot" + std::to_string(i));
        page->slotCells.push_back(engine::Handle<engine::Component>(slots.Add(cellObject.get(), true)));
    }
    auto member = std::make_shared<Module53Detail>();
    for (int32_t id : {7, 8, 9}) {
        auto e = std::make_shared<net::Msg1031>();
        e->recordId = id;
        member->entries.push_back(e);
    }
    member->value5 = 40;
    // The number of open slots. The three entries take 0 to 2, the open slots 3 and 4 stay
    // cleared, and the requirement texts start at 5.
    member->value24 = 5;
    page->member = member;
    // Set besides the page's own member because the requirement texts are built from this shared
    // detail, not from the page.
    Module53Data::detail = member;
    page->FillSlots();
    auto at = [&](int i) { return slots.shown[page->slotCells[size_t(i)].get()]; };
    EXPECT_EQ(at(0), "entry7/40/0");
    EXPECT_EQ(at(2), "entry9/40/2");
    EXPECT_EQ(at(3), "cleared");
    EXPECT_EQ(at(4), "cleared");
    EXPECT_EQ(at(5), "r3");
    EXPECT_EQ(at(6), "r4");
    EXPECT_EQ(at(7), "cleared") << "texts used up: the reset state stays";
}

TEST_F(Module53Panels, RowsOfFiveCellsALineAdvanceByTheirLines) {
    // A row takes 54 plus 100 for each started line of five. Seven cells need two lines, 254; no
    // cells still take 54, down to -308; five cells take 154, down to -462. The last row's height
    // is not part of the result.
    EXPECT_EQ(Module53RowLayout::RowTops({7, 0, 5, 1}), (std::vector<float>{0, -254, -308, -462}));
    EXPECT_EQ(Module53RowLayout::CellAt(4).x, 200);
    EXPECT_EQ(Module53RowLayout::CellAt(5).x, -200);
    EXPECT_EQ(Module53RowLayout::CellAt(6).y, -175);
    // A catalogue model shows only strictly inside the visible strip.
    EXPECT_FALSE(Module53CatalogItem::Visible(0, 0));
    // With the first argument at 0, the second must lie between 0 and 346, and neither limit
    // counts as visible.
    EXPECT_TRUE(Module53CatalogItem::Visible(0, 1));
    EXPECT_TRUE(Module53CatalogItem::Visible(0, 345));
    EXPECT_FALSE(Module53CatalogItem::Visible(0, 346));
    Module53CatalogWindow::UpdateVisibility();  // no window: nothing
}

TEST_F(Module53Panels, RecordCellsLoadTheModelOfTheIdAndToggleMarks) {
    // This id gets a name that differs from its own digits, while the next id up keeps them, so a
    // cell must ask for the name and not print the id.
    EXPECT_EQ(Module53ModelCell::ModelNameOf(418100050), "418000050");
    EXPECT_EQ(Module53ModelCell::ModelNameOf(418100051), "418100051");

    support::NotificationRecorder sent({Module53PanelNotes::SlotToggle.Name(), PanelSetNote::ShowPanelEntry.Name()});
    auto go = engine::GameObject::Create("slot");
    auto cell = go->AddComponent<Module53SlotCell>();
    cell->index = 2;
    auto r = std::make_shared<net::Msg1031>();
    r->recordId = 5;
    r->slot = 2;
    cell->SetRecord(engine::Value(7));
    EXPECT_FALSE(cell->record) << "only a record is taken";
    cell->SetRecord(engine::Value(Module53Record(r)));
    Module53Current::slotRecords = {r};
    // This flag decides what a tap does: when set, it flips the record's mark; when not, it opens
    // a panel for the slot and stores the selection for it.
    Module53RecordStore::ShowModels = true;
    cell->OnClick(nullptr);
    EXPECT_EQ(r->value, 1);
    cell->OnClick(nullptr);
    EXPECT_EQ(r->value, 0) << "a second tap flips the mark back";
    EXPECT_EQ(sent.Names(), (Strings(2, Module53PanelNotes::SlotToggle.Name())));
    Module53RecordStore::ShowModels = false;
    cell->OnClick(nullptr);
    ASSERT_TRUE(sent.Last<PanelSetEntryPtr>(PanelSetNote::ShowPanelEntry.Name()));
    EXPECT_EQ((*sent.Last<PanelSetEntryPtr>(PanelSetNote::ShowPanelEntry.Name()))->kind, 70001);
    ASSERT_TRUE(Module53Current::slotSelection);
    EXPECT_EQ(Module53Current::slotSelection->kind, 1);
    EXPECT_EQ(Module53Current::slotSelection->record, r);
    // Without a record a tap only plays the sound.
    cell->Clear();
    cell->OnClick(nullptr);
    // Two toggles and one panel entry from before; the tap on the cleared cell adds nothing.
    EXPECT_EQ(sent.entries.size(), 3u);
}

// The two colour tables look alike but are not interchangeable: five of the seven entries agree,
// and replacing one table by the other would change qualities 2 and 5.
TEST_F(Module53Panels, TheStripCellsColoursDifferFromTheCombineWindowsAtTwoAndFive) {
    const auto& combine = ui::ItemUtil::QualityColorCodes();
    for (size_t q = 0; q < 7; ++q) {
        if (q == 2 || q == 5)
            EXPECT_NE(combine[q], Module53EquipListCell::kColours[q]) << q;
        else
            EXPECT_EQ(combine[q], Module53EquipListCell::kColours[q]) << q;
    }
}

TEST_F(Module53Panels, TheGridRowCellLaysOutTenSubCellsAndKeepsOnlyItsRowList) {
    auto go = engine::GameObject::Create("row");
    auto cell = go->AddComponent<Module53GridRowCell>();
    cell->Build();
    ASSERT_EQ(cell->subCells.size(), 10u);
    EXPECT_EQ(cell->gridRoot->transform()->localPosition(), engine::Vector3(-199, 53, 0));
    // Sub-cells are placed from the grid root in lines of five, 100 apart: index 7 is column 2 of
    // the second line, so x is 200 and y is -100.
    EXPECT_EQ(cell->subCells[7]->transform()->localPosition(), engine::Vector3(200, -100, 0));
    EXPECT_EQ(cell->subCells[7]->gameObject()->name(), std::string(n::kModule53GridCellPrefix) + "7");
    if (cell->collider) EXPECT_FALSE(cell->collider->enabled()) << "the sub-cells take the taps";
    auto list = std::make_shared<std::vector<Module53Record>>(3);
    cell->HookB(engine::Value(list));
    // The cell holds the very list it was given, not a copy. A value of another type, like the
    // string below, empties it, so a reused cell does not keep the rows of its last use.
    EXPECT_EQ(cell->rowData, list);
    cell->HookB(engine::Value(std::string("page")));
    EXPECT_FALSE(cell->rowData);
}

TEST_F(Module53Panels, InstalledCellsAreFoundByTheirObjectsAndFillTheMemberSlots) {
    InstallModule53CellViews();
    IModule53Cells* cells = engine::Service<IModule53Cells>::Find();
    ASSERT_TRUE(cells);
    auto slotObject = engine::GameObject::Create("slot");
    auto rowObject = engine::GameObject::Create("row");
    auto plain = engine::GameObject::Create("plain");
    cells->AddSlotCell(slotObject.get());
    cells->AddRowCell(rowObject.get());
    EXPECT_FALSE(cells->RecordCellOf(plain.get()));
    EXPECT_FALSE(cells->ModelCellOf(slotObject.get()));
    IModule53RecordCellView* slot = cells->RecordCellOf(slotObject.get());
    ASSERT_TRUE(slot);
    slot->SetIndex(3);
    EXPECT_EQ(slotObject->GetComponent<Module53SlotCell>()->index, 3);
    EXPECT_FALSE(slot->HasRecord());
    auto r = std::make_shared<net::Msg1031>();
    r->recordId = 5;
    engine::test::Step(1);
    slot->SetRecord(r);
    EXPECT_TRUE(slot->HasRecord());
    slot->Clear();
    EXPECT_FALSE(slot->HasRecord());
    // A destroyed object's cell is no longer found, and a call on a view kept
    // from before does nothing.
    engine::Object::DestroyImmediate(slotObject.get());
    EXPECT_FALSE(cells->RecordCellOf(slotObject.get()));
    // The view is a plain pointer kept across the destruction, so it has to outlive the cell it
    // stands for and check that the cell still exists on each call.
    slot->SetRecord(r);
    EXPECT_FALSE(slot->HasRecord());

    // The member slot cell draws its picture through a model cell of its own
    // and takes an entry with the member's value and its index.
    IModule53MemberSlots& members = Module53MemberSlots();
    auto memberObject = engine::GameObject::Create("member");
    engine::Component* member = members.Add(memberObject.get(), false);
    auto* cell = dynamic_cast<Module53MemberSlotCell*>(member);
    ASSERT_TRUE(cell);
    // The model cell is not there right after Add; the steps give the member cell time to build it
    // before it is looked up.
    engine::test::Step(2);
    ASSERT_TRUE(cell->modelCellObject);
    EXPECT_TRUE(cells->ModelCellOf(cell->modelCellObject.get()));
    EXPECT_EQ(memberObject->GetComponents<uikit::UILegacyDragContents>().size(), 1u) << "built once";
    members.SetLabelOnly(member, r, 40, 2);
    engine::test::Step(2);
    EXPECT_EQ(cell->memberLevel, 40);
    EXPECT_EQ(cell->slotIndex, 2);
    EXPECT_EQ(cell->entry, r);
    // Both services were installed by this test and not by a scope, and TearDown does not remove
    // them, so without these calls later tests would still find them.
    engine::Service<IModule53MemberSlots>::Uninstall(&members);
    engine::Service<IModule53Cells>::Uninstall(cells);
}
