// Module93's skill data: slot 0 kept for the kind's default skill, the
// notifications of a set and a swap, the affordability the skill bar is
// told of, skill levels and costs from the table, cooldowns, and the
// strict test of a usable skill.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "features/items/ItemRecords.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/combat/CombatNames.h"

using namespace features;
namespace n = features::names;

namespace {

// Fixed answers for what the data asks of the game: default skill 100, a resource of 50 and held
// id 99. Calls to the skill bar are written as text into one list, so a test can check their
// number, order and values together.
struct Hooks : IModule93Hooks {
    int32_t resource = 50;
    std::vector<std::string> bar;
    int32_t DefaultSkillId() override { return 100; }
    int32_t OwnResource() override { return resource; }
    int32_t Module102HeldId() override { return 99; }
    void RefreshAffordable(bool all, int32_t v) override {
        bar.push_back(std::string(all ? "all " : "some ") + std::to_string(v));
    }
    void StartBarCooldown(int32_t id) override { bar.push_back("cooldown " + std::to_string(id)); }
};

class Module93DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Module93Data::ResetForTests();
        Module93Table::ResetForTests();
        // Four entries make 1 to 3 the slots that can be set. The fixture keeps a second pointer
        // to the same list, which lets a test see writes made through the data class.
        auto slots = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 7, 0, 8});
        held_ = slots;
        Module93Data::SetSlots(slots);
    }
    void TearDown() override {
        Module93Data::ResetForTests();
        Module93Table::ResetForTests();
    }
    static Module93Skill Skill(int32_t id, int32_t cost) {
        Module93Skill s;
        s.Id = id;
        s.Cost = cost;
        return s;
    }
    Hooks hooks_;
    // Declared after the hooks it points to, so it is set up after them and released before they
    // are destroyed.
    engine::ScopedService<IModule93Hooks> slot_{&hooks_};
    std::shared_ptr<std::vector<int32_t>> held_;
};

}  // namespace

TEST_F(Module93DataTest, SlotsAreSetAndSwappedWithTheirNotifications) {
    // The list itself holds 0 at index 0; the 100 comes from the default-skill hook.
    EXPECT_EQ(Module93Data::GetSlot(0), 100) << "slot 0 holds the kind's default skill";
    test::NotificationRecorder recorder(
        {n::kModule93SetSlotNote, n::kModule93SwapSlotsNote, n::kModule93SkillChangedNote});
    // Index 0 is reserved for the default skill and 4 is one past the end of the list. Neither may
    // change anything or notify.
    Module93Data::SetSlot(0, 5);
    Module93Data::SetSlot(4, 5);
    EXPECT_TRUE(recorder.entries.empty()) << "bad indexes only log";
    // Setting id 0 empties the slot, which held skill 7. That sends the set note with slot and id,
    // then one changed note for 7. No changed note follows for id 0, since it is no skill.
    Module93Data::SetSlot(1, 0);
    ASSERT_EQ(recorder.entries.size(), 2u);
    const BodyTable* set = recorder.entries[0].body.TryAs<BodyTable>();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(BodyInt(*set, n::kModule93SlotKey), 1);
    EXPECT_EQ(BodyInt(*set, n::kModule93IdKey), 0);
    EXPECT_EQ(*recorder.entries[1].body.TryAs<int32_t>(), 7) << "the old skill changed; no new one";
    EXPECT_EQ((*held_)[1], 0) << "the caller's list is the bar";
    recorder.entries.clear();
    // Swapping a slot with itself still sends its note. The second swap moves the 8 from slot 3
    // into slot 1, and neither swap sends a changed note.
    Module93Data::SwapSlots(1, 1);
    Module93Data::SwapSlots(1, 3);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{n::kModule93SwapSlotsNote, n::kModule93SwapSlotsNote}));
    EXPECT_EQ((*held_)[1], 8);
    // The default skill counts as being on the bar although the list never contains it. Reading an
    // index past the end gives 0.
    EXPECT_TRUE(Module93Data::IsInSlots(100));
    EXPECT_EQ(Module93Data::GetSlot(9), 0);
}

TEST_F(Module93DataTest, TheBarIsToldOnceWhenAllAreAffordableAndEveryTimeWhenNot) {
    Module93Data::PutSkill(7, Skill(7, 40));
    // The highest cost, 40, is the threshold. At 60 the bar is not told, because everything counts
    // as affordable from the start. Each update at 10 reports "some", even when repeated, and the
    // return to 60 reports "all" once.
    Module93Data::RaiseMaxCost(40);
    Module93Data::UpdateAffordable(60);
    Module93Data::UpdateAffordable(60);
    Module93Data::UpdateAffordable(10);
    Module93Data::UpdateAffordable(10);
    Module93Data::UpdateAffordable(60);
    EXPECT_EQ(hooks_.bar, (std::vector<std::string>{"some 10", "some 10", "all 60"}));
}

TEST_F(Module93DataTest, LevelsCostsCooldownsAndUsableSkills) {
    framework::ConfigTables::Instance().SetTableForTests(scene::combat_names::kSkillTable,
                                                         framework::Json::Deserialize(R"({"7": {"cost": {"2": 45}}})"));
    Module93Data::PutSkill(7, Skill(7, 10));
    // The new level looks its cost up in the table, so the 10 given above becomes 45 and the
    // highest cost rises with it.
    Module93Data::SetSkillLevel(7, 2);
    Module93Data::SetSkillLevel(5, 2);  // unknown: nothing
    EXPECT_EQ(Module93Data::GetSkill(7)->Cost, 45);
    EXPECT_EQ(Module93Data::MaxCost, 45);
    EXPECT_TRUE(Module93Data::IsUsable(7));
    hooks_.resource = 45;
    // The resource must be greater than the cost: 50 against 45 passes, 45 against 45 does not.
    EXPECT_FALSE(Module93Data::IsUsable(7)) << "a cost equal to the resource is not usable";
    hooks_.resource = 50;
    // Starting a cooldown makes the skill unusable and also passes its id to the bar.
    Module93Data::SetCoolingDown(7, true);
    EXPECT_FALSE(Module93Data::IsUsable(7));
    EXPECT_EQ(hooks_.bar, (std::vector<std::string>{"cooldown 7"}));
    Module93Data::SetCoolingDown(7, false);
    EXPECT_TRUE(Module93Data::IsUsable(7));
    Module93Data::Blocked = true;
    EXPECT_FALSE(Module93Data::IsUsable(7));
    Module93Data::Blocked = false;
    // A cost of 0 rules out the resource as the reason, so the refusal can only come from the held
    // id.
    Module93Data::PutSkill(99, Skill(99, 0));
    EXPECT_FALSE(Module93Data::IsUsable(99)) << "the id Module102 holds";
    EXPECT_FALSE(Module93Data::GetSkill(0));
    EXPECT_FALSE(Module93Data::GetSkill(-3));
    // An unknown positive id gives a filled-in default instead of nothing, while 0 and negative
    // ids give nothing. The default is not added to the stored skills, which remain 7 and 99.
    auto fresh = Module93Data::GetSkill(12);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->MaxLevel, 41);
    EXPECT_TRUE(fresh->Ready);
    EXPECT_EQ(fresh->Range, 180);
    EXPECT_EQ(Module93Data::Skills.size(), 2u) << "not stored";
}
