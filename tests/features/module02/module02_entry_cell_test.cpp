// Module02's list cell: its labels from an entry (a count in chapter 7, a
// time otherwise, an empty level name for -1), and one highlighted row
// across the list, kept in Module01Data.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module01/Module01Data.h"
#include "features/module01/Module01Names.h"
#include "features/module02/Module02EntryCell.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Builds Module02 cells under a fresh UI root and checks what they show and how a click moves the
// highlight. SetUp resets the engine, text table and both Module01 stores before creating the
// root, since these are shared and would carry texts or a selection between tests. Cell then
// parents, fills and steps each row, so a test reads finished labels at once.
class EntryCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(std::string(n::kModule01TextFill) + "=0\n" + n::kModule01TextTimeSeparator + "=:\n" +
                                   n::kModule01TextLevel1 + "=简单\n");
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        Module01Data::ResetForTests();
        Module01IdList::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    Module02EntryCell* Cell(Module02Entry e) {
        auto go = engine::GameObject::Create("cell");
        go->transform()->SetParent(root_->transform());
        auto cell = go->AddComponent<Module02EntryCell>();
        cell->SetData(engine::Value(e));
        // Callers read labels as soon as this returns, so the frames the cell needs must run here.
        engine::test::Step();
        engine::test::Step();
        return cell.get();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module02EntryCellTest = EntryCellTest;

TEST_F(Module02EntryCellTest, LabelsShowTheEntry) {
    // Level 0 picks the text loaded under kModule01TextLevel1. In chapter 3 the value 12 reads as
    // zero minutes and twelve seconds, padded with the loaded fill and joined by the loaded
    // separator: "00:12".
    Module02EntryCell* timed = Cell({5, "云天行", 0, 12, 3});
    EXPECT_EQ(timed->IdLabel->GetText(), "5");
    EXPECT_EQ(timed->NameLabel->GetText(), "云天行");
    EXPECT_EQ(timed->LevelLabel->GetText(), "简单");
    EXPECT_EQ(timed->ValueLabel->GetText(), "00:12");
    // The value is 12 again, so only chapter 7 explains the plain "12".
    Module02EntryCell* counted = Cell({6, "x", -1, 12, 7});
    EXPECT_EQ(counted->ValueLabel->GetText(), "12");
    EXPECT_EQ(counted->LevelLabel->GetText(), "");
    EXPECT_FLOAT_EQ(counted->Highlight->GetAlpha(), Module02EntryCell::kHighlightOff);
}

TEST_F(Module02EntryCellTest, OneRowIsHighlightedAcrossTheList) {
    Module02EntryCell* a = Cell({1, "a", 0, 1, 1});
    Module02EntryCell* b = Cell({2, "b", 0, 1, 1});
    a->OnClick(nullptr);
    b->OnClick(nullptr);
    EXPECT_FLOAT_EQ(a->Highlight->GetAlpha(), Module02EntryCell::kHighlightOff);
    EXPECT_FLOAT_EQ(b->Highlight->GetAlpha(), Module02EntryCell::kHighlightOn);
    // The selection is kept as the entry's id, not as a row index.
    EXPECT_EQ(Module01Data::Instance().SelectedEntryId, 2);
    b->OnClick(nullptr);
    EXPECT_FLOAT_EQ(b->Highlight->GetAlpha(), Module02EntryCell::kHighlightOn) << "a second click changes nothing";
}
