// The equipment detail panels: the tip window's panel and its twin in the
// detail window. The first line names the piece's class, the star row
// shows the tier by sprite, the content area
// holds the extra attributes, gems, linked items and set when the item has
// them, and the twin keeps its own rules (levels above 1000, gems without a
// value, sets outside container 1, bonuses of every configuration row).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/items/DetailPanels.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1090.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {
namespace {

namespace pn = panel_names;

// Two star rows for part 1 (bonuses 5 and 3 on stat B at star level 1) and
// the set tiers of grade 4, level 20 for stat B.
constexpr const char* kTable = R"({
  "bonus": {"rows": [
    {"part": 1, "statB": [{"low": 10, "high": 5}]},
    {"part": 2, "statB": [{"low": 7, "high": 1}]},
    {"part": 1, "statB": [{"low": 4, "high": 1}]}
  ]},
  "set": {"4": {"20": {"statB": [{"a": "statB", "b": 2}, {"a": "statB", "b": 5}]}}}
})";

// Gives each test a UI root, a text table with short recognisable texts, the bonus and set table,
// and a local player. All but the root are process-wide, so TearDown has to undo them before the
// next test.
class EquipDetailPanels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        root_ = uikit::UITools::CreateUI(false);
        // The arguments are kept apart by visible marks, such as the k in 107538, so an expected
        // string shows which number went where.
        framework::TextTable::Load(
            "100562=tier {0}\n107029=base\n107030=extra\n107031=gems\n107032=linked\n107033=set\n"
            "100559={0}|{1}|{2}|{3}|{4}\n107538={0}k{1}\nitem.level=Lv\nitem.setLowerReplaced=(replaced)\n"
            "100585=类型：\n107022=绑定\n107023=充值\n107024=活动\n107025=传承\n"
            "107026=战士\n107027=法师\n107028=道士\n");
        // The table is put straight into Module62Data, so no lookup in the configuration tables is
        // needed; ResetForTests in TearDown drops it again.
        Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(kTable));
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    // The data and the UI singletons are released while the engine still runs; the engine is shut
    // down last.
    void TearDown() override {
        Module62Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The defaults fit kTable: part 1 matches its first and third bonus rows and skips the second.
    // A test changes just the fields it is about.
    static std::shared_ptr<framework::GeneralItemData> Item(int32_t starLevel = 0) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->IdText = "100301";
        item->part = 1;
        item->general3 = starLevel;
        item->generalValues[6] = 40;  // stat B, low
        item->generalValues[7] = 50;  // stat B, high
        item->level = 30;
        item->quality = 4;
        return item;
    }
    // The panel type must be named by the caller, since it appears only in the result. The panel
    // is put under the root before Show, and one frame runs so that the labels can be read in
    // their settled state.
    template <class Panel>
    engine::Handle<Panel> Shown(const std::shared_ptr<framework::GeneralItemData>& item) {
        auto panel = engine::GameObject::Create("Panel")->AddComponent<Panel>();
        panel->transform()->SetParent(root_->transform(), false);
        panel->Show(item, nullptr);
        engine::test::Step(1);
        return panel;
    }
    // A label that was not created counts as hidden, so a false result does not tell the two
    // apart. Only the label's own flag is read; a hidden parent would go unnoticed.
    static bool Active(const engine::Handle<uikit::UILabel>& label) {
        return label && label->gameObject()->activeSelf();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

TEST_F(EquipDetailPanels, TheStarRowShowsTheTierOfEachSlotBySprite) {
    // tiers holds the sprite number expected in each of the ten slots, from slot 0 on.
    struct Case {
        int32_t level;
        std::vector<int32_t> tiers;
    };
    // Each slot gets level / 10, and the first level % 10 slots get one more: 23 gives 2
    // everywhere plus 1 in slots 0 to 2. At 10 the remainder is 0, so all slots stand at 1.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {23, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        auto tip = Shown<EquipDetailPanel>(Item(c.level));
        auto twin = Shown<EquipCompareDetailPanel>(Item(c.level));
        for (int32_t i = 0; i < 10; ++i) {
            const std::string sprite = pn::kStarSpritePrefix + std::to_string(c.tiers[std::size_t(i)]);
            EXPECT_EQ(tip->stars[std::size_t(i)]->GetSpriteName(), sprite) << c.level << " slot " << i;
            EXPECT_EQ(twin->stars[std::size_t(i)]->GetSpriteName(), sprite) << c.level << " slot " << i;
            // The object names carry the slot number and not the tier, so they stay the same at
            // every level.
            EXPECT_EQ(tip->stars[std::size_t(i)]->gameObject()->name(), pn::kStarObjectPrefix + std::to_string(i));
        }
        EXPECT_TRUE(tip->stamp) << "the tip has the stamp";
        EXPECT_FALSE(twin->stamp) << "the twin has none";
    }
}

TEST_F(EquipDetailPanels, SectionsShowOnlyWhatTheItemHas) {
    // Nothing beyond the base attributes.
    auto plain = Shown<EquipDetailPanel>(Item());
    // An item with no lists leaves all four optional sections hidden, which is the baseline for
    // the cases below.
    EXPECT_FALSE(Active(plain->extraLabel));
    EXPECT_FALSE(Active(plain->gemLabel));
    EXPECT_FALSE(Active(plain->linkedLabel));
    EXPECT_FALSE(Active(plain->setLabel));

    // An extra-attribute list whose first value is 0 hides the section.
    auto item = Item();
    // The first entry alone decides: the second has the value 9, yet the section stays hidden.
    item->attributeList = {framework::Module64Entry{1, 0, 0, 0, 0, 0, 0}, framework::Module64Entry{2, 0, 0, 0, 9}};
    EXPECT_FALSE(Active(Shown<EquipDetailPanel>(item)->extraLabel));
    // The fifth to seventh fields are value, upper bound and lower bound, so 12, 20, 8 is shown as
    // "12 (8-20)".
    item->attributeList = {framework::Module64Entry{1, 0, 0, 0, 12, 20, 8}};
    // Gems: a first value above 0 shows the section; the twin leaves out a gem of 0.
    item->attributeLists.first = {framework::Module64Entry{1, 0, 0, 1, 30}, framework::Module64Entry{2, 0, 0, 1, 0},
                                  framework::Module64Entry{3, 0, 0, 1, 44}};
    // The pair holds nothing but zeros, so the heading depends on the list having an entry and not
    // on what the entry says.
    item->extraListB = {{0, 0}};
    auto tip = Shown<EquipDetailPanel>(item);
    auto twin = Shown<EquipCompareDetailPanel>(item);
    // Both panels are looked at as EquipDetailPanel, so one set of expectations covers what they
    // have in common.
    for (auto* panel : {static_cast<EquipDetailPanel*>(tip.get()), static_cast<EquipDetailPanel*>(twin.get())}) {
        ASSERT_TRUE(Active(panel->extraLabel));
        EXPECT_NE(panel->extraLabel->GetText().find("12 (8-20)"), std::string::npos) << panel->extraLabel->GetText();
        ASSERT_TRUE(Active(panel->gemLabel));
        EXPECT_NE(panel->gemLabel->GetText().find("30"), std::string::npos);
        EXPECT_NE(panel->gemLabel->GetText().find("44"), std::string::npos);
        // A secondary linked list alone shows the heading.
        ASSERT_TRUE(Active(panel->linkedLabel));
        EXPECT_EQ(panel->linkedLabel->GetText(), "linked");
    }
    // Line breaks show how the gems 30, 0 and 44 are laid out. In the tip the heading ends with
    // one and the gem in the second place adds another, which makes 2. The twin skips that second
    // gem together with its break and keeps 1, so 44 follows 30 on the same line.
    const auto gemLines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    EXPECT_EQ(gemLines(tip->gemLabel->GetText()), 2) << "heading, then the second gem ends the first line";
    EXPECT_EQ(gemLines(twin->gemLabel->GetText()), 1) << "the twin's gem of 0 adds no line break";
}

// The first line names the class the piece is made for (its class
// requirement), from the class names; 0 names none.
TEST_F(EquipDetailPanels, TheFirstLineNamesTheClassThePieceIsMadeFor) {
    // The class text is found at 107025 + requirement, so 1 gives 107026 and 3 gives 107028. For 0
    // that sum would hit 107025, which is loaded with an unrelated text; the bare prefix shows
    // that 0 is not looked up.
    const std::pair<int32_t, const char*> cases[] = {{0, "类型："}, {1, "类型：战士"}, {3, "类型：道士"}};
    for (const auto& [requirement, text] : cases) {
        auto item = Item();
        item->partExtra = requirement;
        EXPECT_EQ(Shown<EquipDetailPanel>(item)->line1Label->GetText(), text) << requirement;
        EXPECT_EQ(Shown<EquipCompareDetailPanel>(item)->line1Label->GetText(), text) << requirement;
    }
}

TEST_F(EquipDetailPanels, TheTwinShowsLevelsAbove1000InTwoNumbers) {
    // 1000 itself stays whole; the split begins at 1001. The rest is not padded: 1001 gives 1 and
    // 1, 2345 gives 2 and 345.
    const std::pair<int32_t, const char*> cases[] = {{1000, "Lv1000"}, {1001, "Lv1k1"}, {2345, "Lv2k345"}};
    for (const auto& [level, text] : cases) {
        auto item = Item();
        item->level = level;
        EXPECT_EQ(Shown<EquipCompareDetailPanel>(item)->levelLabel->GetText(), text) << level;
        // The tip keeps the level in one number whatever its size.
        EXPECT_EQ(Shown<EquipDetailPanel>(item)->levelLabel->GetText(), "Lv" + std::to_string(level)) << level;
    }
}

TEST_F(EquipDetailPanels, TheTwinAddsTheBonusOfEveryRowOfThePartTheTipTheFirst) {
    auto item = Item(1);
    const std::string five = ui::ItemUtil::Colored(pn::kBonusPrefix + std::string("5"), pn::kBonusColour);
    const std::string three = ui::ItemUtil::Colored(pn::kBonusPrefix + std::string("3"), pn::kBonusColour);
    EXPECT_EQ(EquipDetailPanel::StarBonus(*item, names::kStatB, false), five);
    // The last argument picks between the first matching row and all of them. With true the texts
    // are joined in table order, 5 before 3, and the row of part 2 adds nothing.
    EXPECT_EQ(EquipDetailPanel::StarBonus(*item, names::kStatB, true), five + three);
    EXPECT_EQ(EquipDetailPanel::StarBonus(*item, names::kStatC, true), "") << "a stat outside the part's keys";
    EXPECT_EQ(EquipDetailPanel::StarBonus(*Item(0), names::kStatB, true), "") << "star level 0 has no bonus";
    // The base line carries the bonus after the padded value.
    auto twin = Shown<EquipCompareDetailPanel>(item);
    // The value is padded before the coloured bonus is added, so colour codes do not count toward
    // the column's width.
    EXPECT_NE(twin->baseLabel->GetText().find(EquipDetailPanel::PadColumn("40-50") + five + three), std::string::npos)
        << twin->baseLabel->GetText();
}

TEST_F(EquipDetailPanels, TheSetSectionFollowsThePieceCountAndTheTwinNeedsNoContainer) {
    // lower and upper stand for the tiers of 3 and 6 pieces; lines is false where neither tier
    // line may appear.
    struct Case {
        const char* what;
        int32_t count, complete;
        bool lower, upper;  // shown active
        bool lines;
    };
    // The piece count lights the tiers: 3 to 5 the lower, 6 both. A set complete flag overrides
    // the count, so 3 pieces with the flag light the upper tier alone. Above 6 both lines vanish.
    const Case cases[] = {
        {"three to five pieces", 4, 0, true, false, true},
        {"two pieces or less", 2, 0, false, false, true},
        {"six pieces", 6, 0, true, true, true},
        {"complete", 3, 1, false, true, true},
        {"beyond six", 7, 0, false, false, false},
    };
    for (const Case& c : cases) {
        auto item = Item();
        item->Container = 1;
        item->StatRecord = std::make_shared<net::Msg1090>();
        // Grade 4 and level 20 are the keys kTable has under "set"; other values would find no
        // tier there.
        item->StatRecord->setGrade = 4;
        item->StatRecord->setLevel = 20;
        item->StatRecord->pieceCount = c.count;
        item->StatRecord->completeFlag = c.complete;
        auto tip = Shown<EquipDetailPanel>(item);
        // The label itself is shown even for 7 pieces; just the two tier lines are missing then.
        ASSERT_TRUE(Active(tip->setLabel)) << c.what;
        const std::string text = tip->setLabel->GetText();
        // The colour is searched for together with the text, so a tier drawn in the wrong state
        // fails as surely as a missing one.
        const std::string lower = std::string(c.lower ? pn::kActiveColour : pn::kInactiveColour) + "tier 3";
        const std::string upper = std::string(c.upper ? pn::kActiveColour : pn::kInactiveColour) + "tier 6";
        EXPECT_EQ(text.find(lower) != std::string::npos, c.lines) << c.what << ": " << text;
        EXPECT_EQ(text.find(upper) != std::string::npos, c.lines) << c.what << ": " << text;
        EXPECT_EQ(text.find("(replaced)") != std::string::npos, c.complete == 1) << c.what;
        // A complete set carries the extra "(replaced)" note and is drawn smaller, at 18 instead
        // of 20.
        EXPECT_EQ(tip->setLabel->GetFontSize(), c.complete == 1 ? 18 : 20) << c.what;
    }
    // Outside container 1 only the twin shows the set.
    auto item = Item();
    item->Container = 2;
    item->StatRecord = std::make_shared<net::Msg1090>();
    item->StatRecord->setGrade = 4;
    item->StatRecord->setLevel = 20;
    item->StatRecord->pieceCount = 4;
    EXPECT_FALSE(Active(Shown<EquipDetailPanel>(item)->setLabel));
    EXPECT_TRUE(Active(Shown<EquipCompareDetailPanel>(item)->setLabel));
    // A set below grade 4 or level 20 shows nothing in either.
    item->StatRecord->setLevel = 19;
    // The twin accepted this item one step earlier, so the lower level is what hides the section,
    // not the container.
    EXPECT_FALSE(Active(Shown<EquipCompareDetailPanel>(item)->setLabel));
}

}  // namespace
}  // namespace features
