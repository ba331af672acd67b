// Module93's shared data: its configuration tables, the skill bar's slots
// and the own character's known skills, read and changed by the module, the
// main screen's skill bar, the automatic play and the scene's cast events.
// Main thread only; everything lives for the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/resources/Json.h"

namespace engine {
class GameObject;
}

namespace features {

// One known skill.
struct Module93Skill {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t MaxLevel = 41;
    bool Ready = true;
    int32_t Cost = 0;
    int32_t Range = 180;
    bool IsMaxLevel() const { return Level == MaxLevel; }
};

// What the data needs of the parts around it; the default (none installed)
// knows no default skill, no held id, no resource and no skill bar.
class IModule93Hooks {
public:
    static constexpr const char* kServiceName = "features::IModule93Hooks";
    virtual ~IModule93Hooks() = default;
    // The default skill of the own character's kind (slot 0).
    virtual int32_t DefaultSkillId() { return 0; }
    // The own character's resource value (attribute kind 2).
    virtual int32_t OwnResource() { return 0; }
    // The id Module102's proxy holds (never usable).
    virtual int32_t Module102HeldId() { return 0; }
    // The main screen's skill bar: affordability, a cooldown on the slot of
    // the id, the end of a cooldown the guide waits for.
    virtual void RefreshAffordable(bool, int32_t) {}
    virtual void StartBarCooldown(int32_t) {}
    virtual bool GuideWaitsFor(const std::string&) { return false; }
    virtual void GuideCooldownDone(int32_t) {}
    // The main screen's skill bar shows the slots; the object of its slot
    // (the flight target of the new-skill popup), none without a bar.
    virtual void FillMainBar(const std::vector<int32_t>&) {}
    virtual engine::GameObject* MainBarSlot(int32_t) { return nullptr; }
    // The client's mode text (a quiet mode shows no new-skill popup).
    // The own character's two amounts of the upgrade requirement A.
    virtual std::pair<int32_t, int32_t> RequirementAmounts() { return {0, 0}; }
    // A level in the game's level wording (the character module's
    // thousands form with its tier and unit texts).
    virtual std::string FormatLevel(int32_t level) { return std::to_string(level); }
};

class Module93Table {
public:
    static inline int32_t DragDepth = 0;
    static const framework::JsonValue* Get();
    static const framework::JsonValue* GetSecondTable();
    static void ResetForTests();
};

class Module93Data {
public:
    static inline int32_t Points = 0;
    static inline int32_t MaxCost = 0;
    // The bar: slot 0 the kind's default skill, then the player's, 0 empty.
    // Shared with whoever handed the list in (SetSlots keeps the object).
    static inline std::shared_ptr<std::vector<int32_t>> Slots = std::make_shared<std::vector<int32_t>>();
    static inline std::map<int32_t, Module93Skill> Skills;
    static inline bool AllAffordable = true;
    static inline bool Blocked = false;

    static void ClearSkills();
    static bool HasSkills() { return !Skills.empty(); }
    // Keeps the list and writes the default skill into its slot 0 (an empty
    // list gets that one slot).
    static void SetSlots(std::shared_ptr<std::vector<int32_t>> slots);
    static bool CheckSlotIndex(int32_t index);
    static void SetSlot(int32_t index, int32_t id);
    static void SwapSlots(int32_t i, int32_t j);
    static void SetSkillTable(std::map<int32_t, Module93Skill> skills) { Skills = std::move(skills); }
    static void PutSkill(int32_t id, const Module93Skill& skill) { Skills[id] = skill; }
    static void RaiseMaxCost(int32_t cost) {
        if (cost > MaxCost) MaxCost = cost;
    }
    static void UpdateAffordable(int32_t value);
    static void SetSkillLevel(int32_t id, int32_t level);
    static void SetCoolingDown(int32_t id, bool cooling);
    static bool IsInSlots(int32_t id);
    // The known skill, a new default one (not stored) for an unknown id
    // of 1 or more, none below 1.
    static std::optional<Module93Skill> GetSkill(int32_t id);
    static int32_t GetSlot(int32_t index);
    static bool IsUsable(int32_t id);

    static void ResetForTests();
};

}  // namespace features
