/*
 * Checks how EntityTable keeps scene entities by id: adding, removing, slicing the update work
 * into 13 phases and moving an entity to a new id. A fake entity records the calls the table makes
 * on it, so the tests can tell destruction, renaming and linking apart. Lookups take the id as
 * decimal text, and players can be found through a second lookup that must stay in step with the
 * first.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/DataManager.h"
#include "framework/data/EntityTable.h"

using framework::EntityKind;
using framework::EntityPtr;
using framework::EntityTable;
using framework::ISceneEntity;

namespace {

// A scene entity with a data record; counts how often it was destroyed.
class FakeEntity : public ISceneEntity {
public:
    // The kind and the two flags are set independently, and the record is PlayerData even for an
    // entity that isn't a player, so a test can mix them freely.
    FakeEntity(int64_t id, int32_t kind, bool player = false, bool linked = false)
        : data_(std::make_unique<framework::PlayerData>()), player_(player), linked_(linked) {
        data_->EntityId = id;
        data_->Kind = kind;
    }
    // The entity keeps ownership; the pointer is good for as long as the entity lives.
    framework::EntityData* GetData() const override { return data_.get(); }
    // Counts and frees nothing, so a test can still inspect the entity after the table has
    // destroyed it.
    void Destroy() override { ++destroyed; }
    void SetObjectName(const std::string& name) override { objectName = name; }
    bool IsPlayer() const override { return player_; }
    bool IsLinked() const override { return linked_; }
    void SetOwner(const EntityPtr& o) override { owner = o; }  // weak: the owner lists this entity
    void AddLinked(const EntityPtr& e) override {
        // Linking the same entity twice leaves one entry.
        for (auto& l : linkedList)
            if (l == e) return;
        linkedList.push_back(e);
    }

    int destroyed = 0;
    std::string objectName;
    std::weak_ptr<ISceneEntity> owner;
    std::vector<EntityPtr> linkedList;

private:
    std::unique_ptr<framework::PlayerData> data_;
    bool player_, linked_;
};

std::shared_ptr<FakeEntity> Entity(int64_t id, int32_t kind = 257, bool player = false, bool linked = false) {
    return std::make_shared<FakeEntity>(id, kind, player, linked);
}

TEST(EntityTable, AddingUnderATakenIdDestroysTheOldEntity) {
    EntityTable t;
    auto a = Entity(5, 257, true), b = Entity(5);
    t.Add(a);
    t.Add(a);  // the very same entity: nothing happens
    EXPECT_EQ(a->destroyed, 0);
    t.Add(b);
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(t.Get("5"), b);
    // The newcomer isn't a player, so the player lookup must lose id 5 and not keep the old
    // entity.
    EXPECT_EQ(t.GetPlayer("5"), nullptr);  // the destroyed player is not found as a player
    EXPECT_EQ(t.Get("-5"), nullptr);
}

TEST(EntityTable, RemoveReportsWhetherTheEntityWasThere) {
    EntityTable t;
    auto p = Entity(-7, 262, true), stranger = Entity(8);
    t.Add(p);
    EXPECT_EQ(t.Get("-7"), p);
    EXPECT_EQ(t.GetPlayer("-7"), p);
    // An entity that was never added is refused, and the table stays as it was.
    EXPECT_FALSE(t.Remove(stranger));
    EXPECT_EQ(t.Entities().size(), 1u);
    EXPECT_TRUE(t.Remove(p));
    EXPECT_TRUE(t.Entities().empty());
    EXPECT_TRUE(t.Players().empty());
    // Removal takes the entity out of both lookups without destroying it, unlike replacement by
    // Add.
    EXPECT_EQ(p->destroyed, 0);
}

// Each other entity once per 13 phases, by its signed id remainder; the own
// character on every phase, whatever its id.
TEST(EntityTable, SlicesVisitEveryEntityOnceAndTheOwnCharacterEveryTime) {
    EntityTable t;
    // Ids 0 to 25 put exactly two entities in each phase: phase 5 gets 5 and 18, phase 12 gets 12
    // and 25.
    for (int64_t id = 0; id < 26; ++id) t.Add(Entity(id));
    t.Add(Entity(1000, EntityKind::Kind262, true));  // 1000 mod 13 = 12
    t.Add(Entity(-14));                              // remainder -1: no phase
    std::multiset<int64_t> seen;
    int ownVisits = 0;
    for (int32_t phase = 0; phase < 13; ++phase) {
        std::set<int64_t> inPhase;
        t.ForEachInSlice(
            [&](ISceneEntity& e) {
                if (e.GetData()->Kind == EntityKind::Kind262)
                    ++ownVisits;
                else
                    seen.insert(e.GetData()->EntityId), inPhase.insert(e.GetData()->EntityId);
            },
            phase);
        if (phase == 5) EXPECT_EQ(inPhase, (std::set<int64_t>{5, 18}));
        if (phase == 12) EXPECT_EQ(inPhase, (std::set<int64_t>{12, 25}));
    }
    // 13 and not 14: the own character isn't visited a second time in phase 12, the one its id
    // would fall in.
    EXPECT_EQ(ownVisits, 13);
    // A multiset keeps repeats, so a total of 26 together with one visit per id rules out both
    // doubles and strays such as -14.
    EXPECT_EQ(seen.size(), 26u);
    for (int64_t id = 0; id < 26; ++id) EXPECT_EQ(seen.count(id), 1u) << id;
    EXPECT_EQ(seen.count(-14), 0u);
}

TEST(EntityTable, RekeyMovesTheEntityAndRenamesItsObject) {
    EntityTable t;
    auto p = Entity(10, 257, true);
    t.Add(p);
    t.Rekey(99, 100);  // unknown: nothing
    EXPECT_EQ(t.Entities().size(), 1u);
    int64_t tracked = 0;
    // The hook is static and captures a local by reference, so it is cleared at the end of the
    // test.
    EntityTable::SetTrackedId = [&](int64_t id) { tracked = id; };
    auto local = std::make_shared<framework::LocalPlayerData>();
    // The local player is placed on the tracking map before the test expects the hook to be told
    // the new id.
    local->MapId = EntityTable::kTrackingMapId;
    framework::DataManager::Instance().LocalPlayer = local;
    t.Rekey(10, 11);
    EXPECT_EQ(t.Get("10"), nullptr);
    EXPECT_EQ(t.Get("11"), p);
    EXPECT_EQ(p->GetData()->EntityId, 11);
    // The new id reaches the record, the object's name and both lookups; one left behind would
    // make the entity findable under two ids.
    EXPECT_EQ(p->objectName, "11");
    EXPECT_EQ(t.GetPlayer("11"), p);
    EXPECT_EQ(t.GetPlayer("10"), nullptr);
    EXPECT_EQ(tracked, 11);
    framework::DataManager::Instance().LocalPlayer = nullptr;
    EntityTable::SetTrackedId = nullptr;
}

TEST(EntityTable, RekeyLinkedSetsTheOwnerOnlyWhenItIsAPlayer) {
    EntityTable t;
    auto owner = Entity(1, 257, true), notPlayer = Entity(2), pet = Entity(3, 259, false, true),
         pet2 = Entity(4, 259, false, true);
    for (auto& e : {owner, notPlayer, pet, pet2}) t.Add(e);
    // The arguments are the old id, the new id and the owner's id. The link is made on both sides:
    // the pet knows its owner and the owner lists the pet.
    t.RekeyLinked(3, 30, 1);
    EXPECT_EQ(t.Get("30"), pet);
    EXPECT_EQ(pet->owner.lock(), owner);
    EXPECT_EQ(owner->linkedList.size(), 1u);
    // Entity 2 exists but isn't a player, so the pet still moves to 40 and is renamed, yet gets no
    // owner.
    t.RekeyLinked(4, 40, 2);
    EXPECT_EQ(t.Get("40"), pet2);
    EXPECT_EQ(pet2->owner.lock(), nullptr);
    EXPECT_EQ(pet2->objectName, "40");
    t.RekeyLinked(1, 10, 2);  // not a linked entity: nothing
    EXPECT_EQ(t.Get("1"), owner);
}

}  // namespace
