// Module03's rules: the entry list's states and the tabs' badges, the
// tracked entity look-up, the fixed entries, and the level text.
#include "features/module03/Module03.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/common/FeatureNames.h"
#include "features/common/Module03Data.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

class Module03Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule03EntryTable, framework::Json::Deserialize(R"({"10": {"kind": "2", "level": "40", "name": "试炼"},
                                             "11": {"kind": "1"}, "12": {"kind": "2", "level": "5"}})"));
        Module03Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110516={1}转{2}\n");
    }
    void TearDown() override {
        Module03Data::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    static Module03Entry Entry(int32_t id, int32_t tab, int64_t endFlag, int32_t count = 1) {
        Module03Entry e;
        e.Id = id;
        e.Tab = tab;
        e.EndFlag = endFlag;
        e.Count = count;
        return e;
    }
};

}  // namespace

TEST_F(Module03Test, StoredEntriesTakeTheirStateAndTheBadgesFollowTheOpenOnes) {
    Module03Data::PlayerLevel = 30;
    Module03Data& d = Module03Data::Instance();
    d.StoreEntryList({Entry(11, 1, 0), Entry(11, 2, 0)});
    for (auto& e : d.EntriesByKind()[1]) EXPECT_EQ(e.State, 0);
    EXPECT_EQ(Module03Data::Badges, (std::array<bool, 6>{}));

    // Kind 2, open, no count, above the player's level: closed, then locked.
    d.ClearEntryLists();
    d.StoreEntryList({Entry(10, 0, 1, 0), Entry(12, 3, 1), Entry(11, 4, 1)});
    EXPECT_EQ(d.EntriesByKind()[0][0].State, 2);
    EXPECT_EQ(d.EntriesByKind()[0][0].Name, "试炼");
    EXPECT_EQ(d.EntriesByKind()[3][0].State, 1);
    EXPECT_EQ(Module03Data::Badges, (std::array<bool, 6>{false, false, false, true, false, false}));
    Module03Data::PanelBadges[4] = true;
    d.StoreEntryList({Entry(11, 4, 2)});
    EXPECT_FALSE(Module03Data::Badges[4]) << "an open entry on tab 4 clears its badge";

    // An entry outside the six tabs ends the list there.
    d.ClearEntryLists();
    EXPECT_FALSE(d.StoreEntryList({Entry(11, 1, 0), Entry(11, 6, 0), Entry(11, 2, 0)}));
    EXPECT_EQ(d.EntriesByKind()[1].size(), 1u);
    EXPECT_TRUE(d.EntriesByKind()[2].empty());
}

TEST_F(Module03Test, TheTrackedEntityIsTheFirstMatchFromTabZeroOn) {
    Module03Data& d = Module03Data::Instance();
    Module03Entry onTwo = Entry(11, 2, 77), onOne = Entry(11, 1, 77), untracked = Entry(11, 0, 77);
    onTwo.TrackInfo = 2002;
    onOne.TrackInfo = 1001;
    d.StoreTrackList({onTwo, onOne, untracked});
    EXPECT_EQ(d.FindTrackedEntity(77), 1001);
    EXPECT_EQ(d.FindTrackedEntity(5), 0);
}

TEST_F(Module03Test, LevelTextsAbove999UseTheFormat) {
    const std::pair<const char*, const char*> cases[] = {
        {"2050", "2转50"}, {"1000", "1转0"}, {"999", "999"}, {"-5", "-5"}, {"", n::kModule03NoLevel}};
    for (auto [value, text] : cases) EXPECT_EQ(Module03PanelBase::LevelText(value, 110516), text) << value;
}

TEST(Module03Placement, ModelsStandByTheirIdsTable) {
    struct Case {
        int64_t id;
        float scale;
        engine::Vector3 rotation, position;
    };
    const Case cases[] = {
        {503001001, 0.6f, {3, -140, 7}, {444, -312, -213}},  {506004001, 0.6f, {3, -140, 7}, {444, -312, -213}},
        {503001004, 1.3f, {15, -180, 0}, {444, -330, -213}}, {506003008, 0.8f, {15, -137, 10}, {444, -300, -284}},
        {506004005, 1.0f, {8, 130, -8}, {444, -347, -213}},  {999, 1.0f, {15, 180, 0}, {444, -364, -213}},
    };
    for (const Case& c : cases) {
        const Module03Placement p = Module03PanelBase::PlacementOf(c.id);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.id;
        EXPECT_EQ(p.rotation, c.rotation) << c.id;
        EXPECT_EQ(p.position, c.position) << c.id;
    }
}

TEST_F(Module03Test, APlaceShowsItsTimeLeftOrTheTimeOutText) {
    framework::TextTable::Load(std::string(n::kModule03TextTimeOut) + "=已刷新\n" + n::kModule03TextPlaceValue +
                               "=[{1}]\n" + n::kModule03TextPlaceName + "={1}\n");
    EXPECT_EQ(Module03PlaceCell::TimeText(3725), "01:02:05");
    EXPECT_EQ(Module03PlaceCell::TimeText(0), "已刷新");
    EXPECT_EQ(Module03PlaceCell::TimeText(-3), "已刷新");
    auto go = engine::GameObject::Create("place");
    auto cell = go->AddComponent<Module03PlaceCell>();
    cell->SetSeconds(9);  // before its labels exist: kept only
    EXPECT_EQ(cell->seconds, 9);
    cell->Build();
    cell->SetData(engine::Value(Module03Place{"雪狼", 0, 120, 340, 10400, 35}));
    EXPECT_EQ(cell->nameLabel->GetText(), "[35]雪狼");
    EXPECT_EQ(cell->timeLabel->GetText(), "已刷新");
    EXPECT_EQ(cell->targetMapId, 10400);
    cell->SetSeconds(61);
    EXPECT_EQ(cell->timeLabel->GetText(), "00:01:01");
}
