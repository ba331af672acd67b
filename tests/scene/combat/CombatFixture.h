// The fight tests' world: a registry of combatants in insertion order, the
// own character, a MoveTo that acts at once (the caster's target set and
// one cast step), a recording sender, the skill table, the class table and
// a fixed clock.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/CombatWorld.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillTargetState.h"

namespace scene::test {

// Other combatants need a different id, because Find searches the added entities before it falls
// back to the own character.
inline constexpr int64_t kOwnId = 9000;
// One of the ids FixedClassTable returns, so the fight code takes it for a basic attack;
// SkillTable gives it its row.
inline constexpr int32_t kBasic = combat_names::kBasicAttacks[1];

// Answers the fight code from plain fields that a test sets directly. Nothing is cached, so a
// changed field counts from the next query on; requests to act are recorded in moves and log.
class FakeWorld : public ICombatWorld {
public:
    std::vector<Combatant> entities;
    OwnCharacter own;
    std::array<int64_t, 3> featureIds{};
    // Below 0 the panel follows own.pkMode. Any value from 0 up replaces it, so 0 is a real mode
    // and not "unset".
    int32_t panelMode = -1;
    bool autoPlay = false;
    bool wall = false;
    std::vector<std::pair<CastTarget, int32_t>> moves;
    std::vector<std::string> log;
    // MoveTo acts on arrival through this caster (none: only recorded).
    SkillCaster* caster = nullptr;

    std::vector<Combatant> All() const override { return entities; }
    // The own character is not part of entities, so All does not list it, yet Find can still
    // return it. An added entity with the same id would win.
    std::optional<Combatant> Find(int64_t id) const override {
        for (const auto& e : entities)
            if (e.id == id) return e;
        if (id == own.id) {
            // Built anew from own at each call. Only the id and position are copied; the guild and
            // camp in own are not carried over.
            Combatant self;
            self.id = own.id;
            self.kind = framework::EntityKind::Kind262;
            self.isLocalPlayer = self.isPlayer = self.isActor = true;
            self.position = own.position;
            return self;
        }
        return std::nullopt;
    }
    OwnCharacter Own() const override { return own; }
    int32_t PanelPkMode() const override { return panelMode >= 0 ? panelMode : own.pkMode; }
    // The index must be 0 to 2; it is not checked here.
    int64_t FeatureId(int32_t i) const override { return featureIds[std::size_t(i)]; }
    void MoveTo(const CastTarget& target, int32_t mode) override {
        moves.emplace_back(target, mode);
        if (!caster) return;
        // The old target is dropped before the new one is set, and the Tick runs inside this call,
        // so the cast step has been made by the time MoveTo returns.
        caster->ClearTarget();
        caster->SetTarget(target);
        caster->Tick();
    }
    bool AutoPlayRunning() const override { return autoPlay; }
    void SetAutoPlayTarget(int64_t id) override { log.push_back("autoplay:" + std::to_string(id)); }
    bool LineClear(const engine::Vector2&, const engine::Vector2&) const override { return !wall; }
    // Just the state is logged; the other two arguments are dropped, so a test cannot check them
    // here.
    void PlayOwnAnimation(int32_t state, int32_t, bool) override { log.push_back("anim:" + std::to_string(state)); }
    // The object every progress bar stands over (none: no bar starts).
    engine::GameObject* barRoot = nullptr;
    ActionBarTarget BarTarget(int64_t) const override {
        ActionBarTarget t;
        t.root = barRoot;
        return t;
    }

    // The reference points into the vector and holds only until the next Add, which may move the
    // entries. Changes made through it reach the world; changes to the combatant passed in do not.
    Combatant& Add(Combatant c) {
        entities.push_back(std::move(c));
        return entities.back();
    }
};

// Alive, selectable and with actor data, so a test changes just the field it is about. Passing
// false for selectable gives the idle monster that the attack rules refuse.
inline Combatant Monster(int64_t id, float x, float y, bool selectable = true) {
    Combatant c;
    c.id = id;
    c.kind = framework::EntityKind::Kind261;
    c.isActor = true;
    c.selectable = selectable;
    c.hasActorData = true;
    c.health = 100;
    c.position = engine::Vector2(x, y);
    c.keyText = "201000001";
    return c;
}

// Starts from Monster, so health, selectability and actor data match, and a differing verdict
// comes from the kind, the player flag or the key.
inline Combatant Player(int64_t id, float x, float y) {
    Combatant c = Monster(id, x, y);
    c.kind = framework::EntityKind::Kind259;
    c.isPlayer = true;
    c.keyText = "player";
    return c;
}

class RecordingSender : public ISkillSender {
public:
    std::vector<SkillRequest> skills;
    // All four kinds of send are logged here, so their order among each other can be checked,
    // which skills alone cannot show.
    std::vector<std::string> log;
    // Besides recording a copy, it stamps the request time from the test clock and opens a gap of
    // 0.5, so the caster's timing state reads as if a request had just gone out.
    void SendSkill(const SkillRequest& r) override {
        SkillCaster::lastRequestTime = SkillCaster::Now();
        SkillCaster::requestGap = 0.5;
        skills.push_back(r);
        log.push_back("0054:" + std::to_string(r.skillId) + ":" + std::to_string(r.comboStep));
    }
    void SendInteract(int64_t id) override { log.push_back("0311:" + std::to_string(id)); }
    void SendOpen(int64_t id) override { log.push_back("0863:" + std::to_string(id)); }
    void SendStartGather() override { log.push_back("10400010"); }
};

class FixedClassTable : public framework::IRouteLookup {
public:
    std::array<int32_t, 4> ClassTable() const override { return combat_names::kBasicAttacks; }
};

// The skill table: the basic attack (range 2, second range 3, step
// intervals 0.5 / 0.5 / 0.75) and whatever a test adds.
inline framework::JsonValue SkillTable(const std::string& extra = "") {
    std::string text =
        R"({")" + std::to_string(kBasic) + R"(": {"range": 2, "range2": 3, "cd0": 0.5, "cd1": 0.5, "cd2": 0.75})";
    // The extra text must be complete "id": {...} members with commas between them but none at
    // either end, since the one leading comma is added here.
    if (!extra.empty()) text += "," + extra;
    text += "}";
    return framework::Json::Deserialize(text);
}

// A fresh fight: table, class table, own character (class 1) at (300, 300)
// on map 10001, the fixed clock at `clockNow`.
class CombatTest : public ::testing::Test {
protected:
    // A fixture that overrides this must call it. ExtraSkills is virtual and is read here, not in
    // the constructor, so the derived version is the one used.
    void SetUp() override {
        framework::ConfigTables::Instance().Reset();
        framework::ConfigTables::Instance().SetTableForTests(combat_names::kSkillTable, SkillTable(ExtraSkills()));
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = kOwnId;
        own->Field6 = 1;
        framework::DataManager::Instance().LocalPlayer = own;
        world.own.id = kOwnId;
        world.own.mapId = 10001;
        world.own.position = engine::Vector2(300, 300);
        SkillTargetState::Reset();
        // These are static members of SkillCaster and would otherwise carry the timing of one test
        // into the next.
        SkillCaster::lastRequestTime = 0;
        SkillCaster::requestGap = 0;
        // Reads clockNow through this, so a test moves time by changing that field. TearDown has
        // to remove the function, because it would outlive the fixture it points to.
        SkillCaster::clock = [this] { return clockNow; };
    }
    void TearDown() override {
        SkillCaster::clock = nullptr;
        SkillTargetState::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
    }
    virtual std::string ExtraSkills() const { return ""; }

    double clockNow = 100.0;
    FakeWorld world;
    RecordingSender sender;
    FixedClassTable classTable;
    // The slots come after the objects they point to, so they are released first when the fixture
    // is destroyed.
    engine::ScopedService<ICombatWorld> worldSlot_{&world};
    engine::ScopedService<ISkillSender> senderSlot_{&sender};
    engine::ScopedService<framework::IRouteLookup> classSlot_{&classTable};
};

}  // namespace scene::test
