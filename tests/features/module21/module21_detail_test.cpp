// Module21's detail bodies in the item windows: a fill asked for before the
// build runs once after it; a short column stays unclipped and a tall one is
// clipped to the 352-unit window with both arrows and the drag box; the main
// screen's level text from 1001; the bonus lines' column count; the linked
// items of the second list alone; the bodies are found for their items.
#include <algorithm>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/DetailPanels.h"
#include "features/items/ItemDetailBodies.h"
#include "features/module21/Module21DetailPanels.h"
#include "features/module21/Module21Names.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Remembers the last height a body reported and how often it reported. The count tells one fill
// from a repeated one, and -1 means no height has arrived yet.
struct Owner final : DetailPanelHost {
    int32_t reported = -1;
    int32_t calls = 0;
    void SetContentHeight(int32_t h) override {
        reported = h;
        ++calls;
    }
};

class Module21Detail : public ::testing::Test {
protected:
    // The engine reset and the type registration come before the first object is created. The
    // texts and the item table must also be in place before a panel fills, because the expected
    // strings and numbers are read from them.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // The two rows differ in their stats: 1000013 has a 12 and a 3, while 1000020 has just a
        // 5. Finding or missing "12" in a panel's text therefore shows which row was read.
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable,
            framework::Json::Deserialize(R"({"1000013": {"name": "玄铁戒", "quality": 2, "statA": 12,
                                                                   "statC": 3},
                                                      "1000020": {"name": "青玉佩", "quality": 3, "statB": 5}})"));
        framework::TextTable::Load("107538={0}转{1}\nstat.statA=攻击\n");
        root = uikit::UITools::CreateUI(false);
        owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
        owner->transform()->SetParent(root->transform(), false);
        // The clip region expected for a tall column, 350 wide with its centre at 175, spans
        // exactly this width.
        owner->width = 350;
    }
    // The text table is reached through static calls and outlives the fixture, so the loaded lines
    // have to be dropped here.
    void TearDown() override {
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }

    // Hangs a new body under the owner, hands it the item and runs one frame. The body is returned
    // built and filled, so callers can check its layout at once.
    template <class Panel>
    engine::Handle<Panel> Make(const std::shared_ptr<framework::ItemData>& item) {
        auto go = engine::GameObject::Create("Body");
        go->transform()->SetParent(owner->transform(), false);
        auto panel = go->AddComponent<Panel>();
        // The call comes before any frame has run, so the panel is not built yet and must keep the
        // request until it is. Stepping first would leave that path untested.
        panel->SetData(item, owner.get());
        engine::test::Step(1);
        return engine::Handle<Panel>(panel.get());
    }
    // The name is the same for any id passed in, so text that differs between items comes from the
    // id or the table row. Container 7 is the one the tip lookup at the end of the file accepts.
    static std::shared_ptr<framework::GeneralItemData> Item(const char* id) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->IdText = id;
        item->itemName = "玄铁戒";
        item->Container = 7;
        return item;
    }
    engine::Handle<uikit::UIRenderPanel> root;
    engine::Handle<Owner> owner;
};

TEST_F(Module21Detail, AFillBeforeTheBuildRunsOnceAfterItAndAShortColumnStaysUnclipped) {
    auto item = Item("1000013");
    item->price = 40;
    auto panel = Make<Module21ItemDetailPanel>(item);
    ASSERT_TRUE(panel->built);
    EXPECT_FALSE(panel->pending);
    EXPECT_EQ(owner->calls, 1);
    // The layout cursor starts at the top and moves down into negative y, so the height is its
    // negation: a cursor at -300 reports 300.
    EXPECT_EQ(owner->reported, -panel->cursorY);
    // Once the delayed fill has run, both kept arguments are cleared, so the panel does not
    // prolong the item's life.
    EXPECT_EQ(panel->storedItem, nullptr) << "the panel keeps no argument";
    EXPECT_FALSE(panel->storedOwner);
    EXPECT_NE(panel->section2->GetText().find("12"), std::string::npos);
    EXPECT_NE(panel->section2->GetText().find("3"), std::string::npos);
    EXPECT_FALSE(panel->arrowEnd->gameObject()->activeSelf());
    EXPECT_FALSE(panel->arrowTop->gameObject()->activeSelf());
    EXPECT_FALSE(panel->dragCollider);
    EXPECT_FALSE(panel->contentPanel->gameObject()->GetComponent<uikit::UILegacyDragPanel>());
    EXPECT_EQ(panel->contentPanel->clipping, 0);
    EXPECT_TRUE(panel->footerIcon->gameObject()->activeSelf());
    EXPECT_EQ(panel->frame->GetWidth(), 320);
    // The frame covers the reported height less 50 units, so a column reported as 300 gets a frame
    // 250 high.
    EXPECT_EQ(panel->frame->GetHeight(), owner->reported - 50);
    EXPECT_TRUE(panel->badge);
    // The grade follows the id's last digit; 0 takes the first grade text.
    EXPECT_EQ(panel->line3->GetText(),
              framework::TextTable::GetTextById(100557) + framework::TextTable::GetTextById(110911));
    // The last digit 3 of 1000013 gave text 110911; the 0 here gives 110908, three ids lower.
    auto zero = Make<Module21MainScreenDetailPanel>(Item("1000020"));
    EXPECT_EQ(zero->line3->GetText(),
              framework::TextTable::GetTextById(100557) + framework::TextTable::GetTextById(110908));
    EXPECT_EQ(zero->section2->GetText().find("12"), std::string::npos);
}

TEST_F(Module21Detail, ATallColumnIsClippedToTheWindowWithBothArrowsAndTheDragBox) {
    for (bool mainScreen : {false, true}) {
        auto item = Item("1000013");
        // Thirty lines push the column past the window. The first field runs through 0 to 7
        // repeatedly, and the values 10 to 39 keep the lines distinct.
        for (int i = 0; i < 30; ++i) item->attributeList.push_back({i % 8, 0, 0, 0, 10 + i, 20, 5});
        engine::Handle<Module21DetailPanelBase> panel;
        if (mainScreen)
            panel = Make<Module21MainScreenDetailPanel>(item);
        else
            panel = Make<Module21ItemDetailPanel>(item);
        ASSERT_GT(panel->contentHeight, 491) << mainScreen;
        EXPECT_TRUE(panel->arrowEnd->gameObject()->activeSelf());
        EXPECT_TRUE(panel->arrowTop->gameObject()->activeSelf());
        EXPECT_EQ(panel->contentPanel->clipping, 3);
        const engine::Vector4 region = panel->contentPanel->GetBaseClipRegion();
        // The region is centre x, centre y, width, height. Vertically it runs from -314 + 176 =
        // -138 down to -314 - 176 = -490, so content above y -138 is not part of the scrolled
        // window.
        EXPECT_EQ(region, engine::Vector4(175, -314, 350, 352));
        ASSERT_TRUE(panel->dragCollider);
        EXPECT_FLOAT_EQ(panel->dragCollider->size().x, mainScreen ? 330 : 350);
        // The box covers the scrolled part alone: the 138 units above the window are taken off,
        // and 3 more. A content height of 600 gives a box 459 high.
        EXPECT_FLOAT_EQ(panel->dragCollider->size().y, float(panel->contentHeight - 3 - 138));
        EXPECT_TRUE(panel->contentPanel->gameObject()->GetComponent<uikit::UILegacyDragPanel>());
        // The price line follows the window: 490 + 10, the panel ends 35 lower.
        EXPECT_FLOAT_EQ(panel->footerLabel->transform()->localPosition().y, -500);
        EXPECT_EQ(owner->reported, 535);
    }
}

TEST_F(Module21Detail, TheMainScreenWritesLevelsFrom1001AsTwoNumbers) {
    // From 1001 the main screen splits the level into thousands and remainder: 2005 gives 2 and 5,
    // put into the "{0}转{1}" text. Level 1000 is still written plainly, and the tip window never
    // splits in these cases.
    for (auto [level, main, tip] : {std::tuple{1000, "1000", "1000"}, {1001, "1转1", "1001"}, {2005, "2转5", "2005"}}) {
        auto item = Item("1000013");
        item->level = level;
        auto m = Make<Module21MainScreenDetailPanel>(item);
        auto t = Make<Module21ItemDetailPanel>(item);
        const std::string caption = framework::TextTable::GetText("item.level");
        EXPECT_EQ(m->line2->GetText(), caption + main) << level;
        EXPECT_EQ(t->line2->GetText(), caption + tip) << level;
    }
}

TEST_F(Module21Detail, BonusLinesStandTwoToALineAndTheSecondLinkedListAloneShowsItsHeading) {
    auto odd = Item("1000013");
    auto even = Item("1000013");
    for (int i = 0; i < 3; ++i) odd->attributeLists.first.push_back({i, 0, 0, 1, 7, 0, 0});
    for (int i = 0; i < 4; ++i) even->attributeLists.first.push_back({i, 0, 0, 1, 7, 0, 0});
    auto p3 = Make<Module21ItemDetailPanel>(odd);
    auto p4 = Make<Module21ItemDetailPanel>(even);
    // With three bonuses the separator lies a full printed height below the text; with four it
    // lies 17 units closer. A printed height of 80 would give gaps of 80 and 63. The height is cut
    // to a whole number before the subtraction.
    for (auto [panel, cut] : {std::pair{p3, 0}, {p4, 17}}) {
        const float top = panel->section4->transform()->localPosition().y;
        const float below = panel->separator4->transform()->localPosition().y;
        EXPECT_FLOAT_EQ(top - below, float(int32_t(panel->section4->GetPrintedSize().y) - cut)) << cut;
        EXPECT_TRUE(panel->separator4->gameObject()->activeSelf());
    }
    // A non-positive bonus is left out on the main screen; its column still counts.
    auto skipped = Item("1000013");
    // The fifth field is the bonus value. The -2 stands between two positive entries, so the test
    // also shows that skipping it does not end the list.
    skipped->attributeLists.first = {{0, 0, 0, 1, 7, 0, 0}, {1, 0, 0, 1, -2, 0, 0}, {2, 0, 0, 1, 9, 0, 0}};
    auto m = Make<Module21MainScreenDetailPanel>(skipped);
    const std::string text = m->section4->GetText();
    EXPECT_EQ(text.find("-2"), std::string::npos);
    EXPECT_NE(text.find("9"), std::string::npos);

    auto linked = Item("1000013");
    // Only the second list is filled, and its middle entry has id 0, which must produce neither a
    // line nor any height.
    linked->extraListB = {{1000020, 0}, {0, 0}, {1000013, 0}};
    auto p = Make<Module21ItemDetailPanel>(linked);
    const std::string heading = framework::TextTable::GetTextById(107032);
    const std::string five = p->section5->GetText();
    ASSERT_EQ(five.rfind(heading + "\n", 0), 0u);
    // Two line breaks for a heading and two items also mean that no break follows the last line.
    EXPECT_EQ(std::count(five.begin(), five.end(), '\n'), 2) << "one line per non-zero entry";
    EXPECT_NE(five.find("青玉佩"), std::string::npos);
    const float sectionY = p->section5->transform()->localPosition().y;
    // Three lines of 24 make 72. Had the zero entry taken room, the distance would be 96.
    EXPECT_FLOAT_EQ(sectionY - p->separator5->transform()->localPosition().y, 72) << "24 for the heading and each";
}

TEST_F(Module21Detail, TheModuleRegistersOneBodyForEachItemWindow) {
    // Registering twice must leave the lookups below working as after a single call.
    RegisterModule21DetailBodies();
    RegisterModule21DetailBodies();
    auto listed = Item("1000013");
    const auto* tip = ItemDetailBodies::Find(ItemDetailBodies::Owner::Tip, *listed);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->name, names::kModule21ItemDetailPanelName);
    // The tip body depends on the container: the same item is matched in 7 and not in 2.
    listed->Container = 2;
    EXPECT_EQ(ItemDetailBodies::Find(ItemDetailBodies::Owner::Tip, *listed), nullptr);
    auto marked = Item("1000013");
    // For the detail window it is the marker in front of the id that matches.
    marked->IdText = std::string(ui::ItemUtil::kMarker) + "1000013";
    const auto* detail = ItemDetailBodies::Find(ItemDetailBodies::Owner::Detail, *marked);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->name, names::kModule21MainScreenDetailPanelName);
    // An equipment object with the same marked id finds no body, so the match depends on the
    // data's type as well as on its id text.
    framework::EquipmentData equipment;
    equipment.IdText = marked->IdText;
    EXPECT_EQ(ItemDetailBodies::Find(ItemDetailBodies::Owner::Detail, equipment), nullptr);
    // The registry is static and the fixture does not clear it, so the entries are removed by name
    // to keep them out of later tests.
    ItemDetailBodies::Remove(ItemDetailBodies::Owner::Tip, names::kModule21ItemDetailPanelName);
    ItemDetailBodies::Remove(ItemDetailBodies::Owner::Detail, names::kModule21MainScreenDetailPanelName);
}

}  // namespace
