// Module32's rules: the status panel's lines by record and its state label
// (state 1 hides it a second later, once; others keep it), the live panel,
// the page mode set by the request, the list-page table of an empty reply,
// the list window's replace and append, and the row's two display modes.
#include "features/module32/Module32.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "features/module32/Module32Names.h"
#include "features/module32/Module32Views.h"
#include "features/module70/Module70Data.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0625.h"
#include "net/messages/Msg0627.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1106.h"
#include "scene/services/InfoPopup.h"
#include "scene/services/SharedFloatingWidget.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Each text is a short tag plus its arguments, so an expected string shows which texts were joined
// and in what order: "FEB:7/8" is 107264, then 107253, then 107254 filled with "7/8".
constexpr const char* kModule32Texts =
    "107251=H{0},{1},{2},{3}\n107252=A:{0}\n107253=E\n107254=B:{0}\n107255=V{0},{1}\n107261=over\n"
    "101001=left {0}\n107263=S{0}\n107264=F\n";

// Every test gets a fresh engine, text table, facade and UI root. The window's page mode and own
// value are statics that outlive a test's objects, so SetUp puts them back to 0 by hand; otherwise
// one test's page mode would leak into the next.
class Module32Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(kModule32Texts);
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        RegisterModule32();
        root_ = uikit::UITools::CreateUI(false);
        Module32Window::PageMode = 0;
        Module32Window::OwnValue = 0;
    }
    void TearDown() override {
        // The popup and the static state are cleared while the engine still runs; Shutdown comes
        // last because the steps before it may still touch engine objects.
        scene::InfoPopup::Close();
        Module70State::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    engine::Handle<Module32Panel> NewPanel() {
        auto panel = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0)->AddComponent<Module32Panel>();
        engine::test::Step();
        return panel;
    }
    // The fixed fields all hold different numbers (2 to 10), so a swapped field shows up in the
    // text: stateA and stateB must come out as "5/6", valueA and valueB as "9,10".
    static void Record(net::Msg0625& r, int32_t kind, int32_t seconds) {
        r.headerA = kind, r.headerB = 2, r.headerC = 3, r.headerD = 4;
        r.stateA = 5, r.stateB = 6, r.stateC = 7, r.stateD = 8, r.valueA = 9, r.valueB = 10;
        r.secondsLeft = seconds;
    }
    // Steps run at 30 a second, and the extra one makes the wait slightly longer than asked:
    // Wait(0.5f) is 16 steps, about 0.53 s.
    void Wait(float seconds) {
        for (int i = 0; i < int(seconds * 30) + 1; ++i) engine::test::Step();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

// One panel takes all the records in turn, so the order of the cases matters. Kind 0 comes first
// and finds an empty line; kind 6 follows kind 3 and must still show "A:5/6B:7/8". Zero and
// negative seconds both read "over".
TEST_F(Module32Test, TheStatusLinesFollowTheRecord) {
    auto panel = NewPanel();
    struct Case {
        int32_t kind;
        int32_t seconds;
        const char* state;
        const char* time;
    };
    // Kinds 0 and 6 keep the line as the record before left it.
    for (const Case& c :
         {Case{0, 0, "", "over"}, Case{1, -3, "● A:5/6", "over"}, Case{3, 3661, "A:5/6B:7/8", "left 01:01"},
          Case{6, 59, "A:5/6B:7/8", "left 00:59"}, Case{5, 1, "FEB:7/8", "left 00:01"}}) {
        net::Msg0625 r;
        Record(r, c.kind, c.seconds);
        panel->ShowInfo(r);
        EXPECT_EQ(panel->stateLine->GetText(), c.state) << c.kind;
        EXPECT_EQ(panel->timeLabel->GetText(), c.time) << c.seconds;
    }
    // These lines come from the last case, whose kind 5 is the first header number.
    EXPECT_EQ(panel->headerLine->GetText(), "H5,2,3,4");
    EXPECT_EQ(panel->valuesLine->GetText(), "V9,10");
}

TEST_F(Module32Test, StateOneHidesTheLabelOnceASecondLater) {
    auto panel = NewPanel();
    auto shown = [&] { return panel->stateLabel->gameObject()->activeSelf(); };
    EXPECT_FALSE(shown()) << "hidden at set-up";
    panel->ShowState(1);
    Wait(0.5f);
    // State 2 arrives about 0.53 s into state 1's one-second wait. The next wait brings the total
    // to about 1.17 s: past the original deadline, but short of the 1.53 s or so that a restarted
    // wait would need.
    panel->ShowState(2);
    EXPECT_EQ(panel->stateLabel->GetText(), "S2");
    EXPECT_TRUE(shown());
    Wait(0.6f);
    EXPECT_FALSE(shown()) << "the hide that state 1 scheduled, not postponed";
    panel->ShowState(3);
    // Three seconds is well beyond the delay, so a hide that repeated would be caught here.
    Wait(3);
    EXPECT_TRUE(shown()) << "another state stays";
}

// The first panel still exists when the second is destroyed, yet Live() becomes null: the earlier
// panel does not take the place back.
TEST_F(Module32Test, OnlyTheLatestPanelIsLive) {
    auto first = NewPanel();
    auto second = NewPanel();
    EXPECT_EQ(Module32Panel::Live(), second.get());
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Module32Panel::Live(), nullptr);
}

TEST_F(Module32Test, TeardownDropsTheStateLabelAndHidesTheSharedWidget) {
    auto panel = NewPanel();
    panel->ShowState(2);
    // The handle is taken before the panel goes, since the label can't be reached through the
    // panel afterwards. A handle to a destroyed object tests false.
    engine::Handle<engine::GameObject> label(panel->stateLabel->gameObject());
    ASSERT_TRUE(label);
    engine::Object::DestroyImmediate(panel->gameObject());
    engine::test::Step();
    EXPECT_FALSE(label) << "the state label lives outside the panel's object";
    ASSERT_TRUE(scene::SharedFloatingWidget::instance) << "made on the teardown";
    EXPECT_FALSE(scene::SharedFloatingWidget::instance->gameObject()->activeSelf());
}

// The request's argument and the page mode run opposite ways: 1 asks for the first page and gives
// mode 0 (replace), 0 asks for the next page and gives mode 1 (append). The mode changes with the
// request, before any reply.
TEST_F(Module32Test, TheRequestSetsThePageModeAndAnEmptyReplyStillSendsAPage) {
    auto proxy = std::make_shared<Module32Proxy>();
    proxy->RequestListPage(1);
    EXPECT_EQ(Module32Window::PageMode, 0);
    proxy->RequestListPage(0);
    EXPECT_EQ(Module32Window::PageMode, 1) << "the latest request counts";
    support::NotificationRecorder pages({Module32Note::ListPage.Name()});
    net::Msg0627 empty;
    empty.ownValue = 7;
    proxy->OnListPage(empty);
    ASSERT_EQ(pages.entries.size(), 1u);
    const auto* table = pages.entries[0].body.TryAs<Module32KeyTable>();
    ASSERT_TRUE(table);
    // Both keys are present even without rows, so a receiver can read the entries as an empty
    // list.
    EXPECT_EQ(table->size(), 2u);
    EXPECT_EQ(table->at(n::kModule32OwnValueKey).As<int32_t>(), 7);
    EXPECT_TRUE(table->at(n::kModule32EntriesKey).As<Module32Entries>().empty());
}

// One cell is given an entry, a record and the entry again, to show what carries over between the
// two display modes. The highlight follows the data, while the column positions set by the record
// remain.
TEST_F(Module32Test, RowsShowEntriesAndRecords) {
    auto cell = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0)->AddComponent<Module32Cell>();
    cell->Build();
    Module32Window::OwnValue = 4;
    auto entry = std::make_shared<net::Msg1106>();
    entry->value = 4, entry->name = "雪见", entry->columnC = 9, entry->columnD = 8, entry->columnE = 7;
    cell->SetData(engine::Value(entry));
    EXPECT_EQ(cell->columns[0]->GetText(), std::string(n::kModule32HighlightPrefix) + "4");
    EXPECT_EQ(cell->columns[4]->GetText(), std::string(n::kModule32HighlightPrefix) + "7");
    auto record = std::make_shared<net::Msg1057>();
    record->columnA = 1, record->columnB = "b", record->columnF = 6;
    cell->SetData(engine::Value(record));
    EXPECT_EQ(cell->columns[5]->GetText(), "6");
    EXPECT_FLOAT_EQ(cell->columns[0]->transform()->localPosition().x, -136);
    // 5 no longer equals the own value 4, so the prefix must disappear when the cell is filled
    // again.
    entry->value = 5;
    cell->SetData(engine::Value(entry));
    EXPECT_EQ(cell->columns[0]->GetText(), "5");
    EXPECT_FLOAT_EQ(cell->columns[0]->transform()->localPosition().x, -136) << "the record's places stay";
}

TEST_F(Module32Test, TheFirstButtonOpensTheInformationPanelOfItsEntry) {
    auto panel = NewPanel();
    // The button is recognised by its object's name, so a bare object created with that name is
    // enough. The cases that must open nothing run first, because an open popup would hide their
    // result.
    panel->OnButton(engine::GameObject::Create("Elsewhere").get());
    panel->OnButton(nullptr);
    EXPECT_EQ(scene::InfoPopup::Current(), nullptr) << "no other object opens it";
    panel->OnButton(engine::GameObject::Create(n::kModule32FirstButtonName).get());
    ASSERT_NE(scene::InfoPopup::Current(), nullptr);
    EXPECT_EQ(scene::InfoPopup::Current()->id, n::kModule32InfoEntry);
}

TEST_F(Module32Test, RecordsOfTheOwnServerShowGreen) {
    auto cell = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0)->AddComponent<Module32Cell>();
    cell->Build();
    Module70State::stateValue = 3021;
    struct Case {
        int64_t owner;
        bool green;
    };
    // The last owner is 4294970317, whose low 32 bits are 3021. It must not match, so the
    // comparison has to keep all 64 bits. The green case comes first, which also checks that the
    // reused cell loses its green.
    for (const Case& c : {Case{3021, true}, Case{3022, false}, Case{int64_t(1) << 32 | 3021, false}}) {
        auto record = std::make_shared<net::Msg1057>();
        record->ownerId = c.owner;
        cell->SetData(engine::Value(record));
        for (const auto& column : cell->columns) {
            // Green is full in both colours, so only the red part tells them apart: 0 for the own
            // server, 1 for others.
            EXPECT_FLOAT_EQ(column->GetColor().r, c.green ? 0 : 1) << c.owner;
            EXPECT_FLOAT_EQ(column->GetColor().g, 1) << c.owner;
        }
    }
}

}  // namespace
