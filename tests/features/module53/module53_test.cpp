// Modules 52 and 53 without a server: Module53's choice of the current row
// and the guide's score indexes, the record store, the level pips, the
// total amounts, the linked actor of a row and the action lock on error
// codes (Module52's name checks are in module52/).
#include "features/module53/Module53.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/SceneEntityFixtures.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/config/ConfigCache.h"
#include "features/module52/Module52.h"
#include "features/module52/Module52Names.h"
#include "features/module53/Module53Data.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/CompanionActors.h"
#include "ui/util/EntityRegistry.h"

using namespace features;
namespace n = features::names;

namespace {

Module53Row Row(int64_t id, int32_t preferred, int32_t score, int32_t templateId = 1) {
    auto r = std::make_shared<net::Msg1030>();
    r->rowId = id;
    r->preferred = preferred;
    r->score = score;
    r->templateId = templateId;
    r->name = "row" + std::to_string(id);
    return r;
}

Module53Record SlotRecord(int32_t slot, int32_t value) {
    auto r = std::make_shared<net::Msg1031>();
    r->slot = slot;
    r->value = value;
    return r;
}

class Module53Rows : public ::testing::Test {
protected:
    void SetUp() override {
        Module53Data::ResetForTests();
        Module53RecordStore::ResetForTests();
        ConfigCache::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(
            ConfigCache::kNames[4], framework::Json::Deserialize(R"({"501": {"display": 70000501}})"));
        framework::ConfigTables::Instance().SetTableForTests(ConfigCache::kNames[3],
                                                             framework::Json::Deserialize(R"({"9_1": 10, "9_2": 25})"));
    }
    void TearDown() override {
        Module53Data::ResetForTests();
        Module53RecordStore::ResetForTests();
        ConfigCache::ResetForTests();
    }
};

}  // namespace

TEST_F(Module53Rows, TheCurrentRowIsTheLastPreferredOrTheFirst) {
    Module53Data::TakeRows({Row(1, 0, 5), Row(2, 0, 5), Row(3, 0, 5)});
    EXPECT_EQ(Module53Data::currentId, 1);
    Module53Data::currentId = 0;
    Module53Data::TakeRows({Row(1, 0, 5), Row(2, 0, 5), Row(3, 1, 5, 501), Row(4, 0, 5), Row(5, 1, 5, 501)});
    EXPECT_EQ(Module53Data::currentId, 5);
    EXPECT_EQ(Module53Data::displayId, 70000501);
    // A later list keeps the current row and its display value.
    Module53Data::TakeRows({Row(8, 1, 5)});
    EXPECT_EQ(Module53Data::currentId, 5);
    EXPECT_EQ(Module53Data::displayId, 70000501);
    EXPECT_EQ(Module53Data::rows.size(), 1u);
    EXPECT_FALSE(Module53Data::GetRow(1));
    ASSERT_TRUE(Module53Data::GetRow(8));
    // An empty list leaves no current row and display 0, not the default.
    Module53Data::TakeRows({});
    EXPECT_EQ(Module53Data::currentId, 0);
    EXPECT_EQ(Module53Data::displayId, 0);
}

TEST_F(Module53Rows, ScoreIndexesBreakTiesAsTheGuideReadsThem) {
    struct Case {
        std::vector<int32_t> scores;
        int32_t high, low;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{0, 0, 0}, 0, 2},  // nothing above 0 wins the high test; the last equal low wins
        {{5, 5, 1}, 0, 2},  // the first of equal highs wins
        {{3, 9, 9, 1, 1}, 1, 4},
    };
    for (const Case& c : cases) {
        std::vector<Module53Row> rows;
        for (size_t i = 0; i < c.scores.size(); ++i) rows.push_back(Row(int64_t(i + 1), 0, c.scores[i]));
        auto [high, low] = Module53Data::ScoreIndexes(rows);
        EXPECT_EQ(high, c.high) << ::testing::PrintToString(c.scores);
        EXPECT_EQ(low, c.low) << ::testing::PrintToString(c.scores);
    }
}

TEST_F(Module53Rows, TheRecordStoreReplacesInPlaceAndRemovesFromBoth) {
    Module53RecordStore::Put(SlotRecord(1, 10));
    Module53RecordStore::Put(SlotRecord(2, 20));
    Module53RecordStore::Put(SlotRecord(1, 11));
    ASSERT_EQ(Module53RecordStore::records.size(), 2u);
    EXPECT_EQ(Module53RecordStore::records[0]->value, 11);
    EXPECT_EQ(Module53RecordStore::bySlot.at(1)->value, 11);
    Module53RecordStore::Put(nullptr);
    Module53RecordStore::Remove(1);
    ASSERT_EQ(Module53RecordStore::records.size(), 1u);
    EXPECT_EQ(Module53RecordStore::records[0]->slot, 2);
    EXPECT_EQ(Module53RecordStore::bySlot.count(1), 0u);
}

TEST_F(Module53Rows, TotalAmountsAddTheLevelsBelow) {
    EXPECT_EQ(Module53Util::TotalAmount(9, 1, 4), "4");
    EXPECT_EQ(Module53Util::TotalAmount(9, 0, 4), "4");
    EXPECT_EQ(Module53Util::TotalAmount(9, 3, 4), "39");
}

TEST(Module53Slots, PipTiersFollowTheLevel) {
    EXPECT_EQ(Module53LevelSlotView::TiersOf(3), (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Module53LevelSlotView::TiersOf(10), (std::vector<int32_t>{2, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Module53LevelSlotView::TiersOf(16), std::vector<int32_t>(8, 2));
    EXPECT_EQ(Module53LevelSlotView::TiersOf(0), std::vector<int32_t>(8, 0));
}

// A row's linked actor comes into the scene owned by the own character;
// asked again it keeps one entity with the new values; an unknown id only
// becomes the current one.
TEST_F(Module53Rows, ALinkedActorTakesTheRowsValuesOrOnlyTheId) {
    engine::test::Reset();
    test::ModellessEntities<scene::LinkedActorEntity> entities;
    engine::ScopedService<ui::IEntityRegistryHooks> slot{&entities};
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 7;
    framework::DataManager::Instance().LocalPlayer = own;
    auto row = Row(12, 0, 1, 501);
    row->value3 = 6;
    Module53Data::TakeRows({row});
    Module53Data::SpawnLinkedActor(12);
    auto first = std::dynamic_pointer_cast<scene::LinkedActorEntity>(ui::EntityRegistry::Get(12));
    ASSERT_TRUE(first);
    auto* data = dynamic_cast<scene::LinkedActorData*>(first->GetData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ExtraText, "row12");
    EXPECT_EQ(data->ModelName, "70000501");
    // Its model comes from the linked actors' folder, not from one its
    // model name would choose.
    EXPECT_EQ(first->GetModelFolder(), scene::entity_names::kActorModelFolder);
    EXPECT_EQ(data->grade, 6);
    EXPECT_DOUBLE_EQ(data->speed, 1.0);
    EXPECT_EQ(data->ownerId, 7);
    EXPECT_TRUE(data->ownCompanion);
    row->value3 = 9;
    Module53Data::TakeRows({row});
    Module53Data::SpawnLinkedActor(12);
    EXPECT_EQ(ui::EntityRegistry::Get(12), first) << "the same entity";
    data = dynamic_cast<scene::LinkedActorData*>(first->GetData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->grade, 9);
    Module53Data::SpawnLinkedActor(77);
    EXPECT_FALSE(ui::EntityRegistry::Get(77));
    EXPECT_EQ(Module53Data::currentId, 77);
    ui::EntityRegistry::ResetForTests();
    framework::DataManager::Instance().LocalPlayer.reset();
    engine::test::Shutdown();
}

TEST(Module53Lock, AnErrorCodeClearsTheActionLock) {
    InstallActionLockServices();
    ActionLock::busy = true;
    framework::services::ClearRequestPending();
    EXPECT_FALSE(ActionLock::busy);
}

// Rows and records are kept as copies of their own: every field survives,
// and the copy outlives the message it came from.
TEST(Module53Copies, ARowAndARecordKeepEveryFieldAfterTheirMessageGoes) {
    Module53Row row;
    Module53Record record;
    {
        net::Msg1030 r;
        r.rowId = 11;
        r.templateId = 12;
        r.value3 = 13;
        r.name = "青云";
        r.preferred = 1;
        r.score = 16;
        r.value7 = 17;
        r.value8 = 18;
        row = ShareRow(r);
        net::Msg1031 e;
        e.recordId = 21;
        e.level = 22;
        e.amount = 23;
        e.value4 = 24;
        e.slot = 25;
        e.value = 26;
        e.quality = 27;
        e.bonus = 28;
        e.value9 = 29;
        record = ShareRecord(e);
    }
    EXPECT_EQ(std::tuple(row->rowId, row->templateId, row->value3, row->name, row->preferred, row->score, row->value7,
                         row->value8),
              std::tuple(11, 12, 13, std::string("青云"), 1, 16, 17, 18));
    EXPECT_EQ(std::tuple(record->recordId, record->level, record->amount, record->value4, record->slot, record->value,
                         record->quality, record->bonus, record->value9),
              std::tuple(21, 22, 23, 24, 25, 26, 27, 28, 29));
}
