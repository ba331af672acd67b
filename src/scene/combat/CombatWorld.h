// What the fight code reads of the scene and asks of the own character:
// the registered entities as the rules see them, the own character's
// values, its walk to a target, and the feature-held values. The entity
// registry and the local player offer it (engine::Service<ICombatWorld>);
// without them the world is empty and nothing happens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/SceneMath.h"
#include "scene/services/ActionProgressBar.h"

namespace scene {

// One registered entity, as the attack rules, the target selection and
// the object interaction read it.
struct Combatant {
    int64_t id = 0;
    int32_t kind = 0;
    // The configuration key text (a decimal id for map objects).
    std::string keyText;
    // The owning entity's id, or a guild id; 0 when none.
    int64_t ownerId = 0;
    // The name text (empty when the record has none).
    std::string name;
    bool selectable = false;
    bool isLocalPlayer = false;
    bool isPlayer = false;
    bool isActor = false;
    bool isCompanion = false;
    // The model is shown.
    bool ready = true;
    // Its root object is gone.
    bool rootDestroyed = false;
    bool dead = false;
    bool hasActorData = false;
    int32_t health = 0;
    engine::Vector2 position;
    // Players.
    int64_t guildId = 0;
    std::string guildName;
    int32_t camp = 0;
    int32_t status = 0;
    int32_t actionLock = 0;
    // The actor's current cast: whether it has one and its target ids.
    bool casting = false;
    std::vector<int64_t> castTargets;
};

// The own character's values.
struct OwnCharacter {
    int64_t id = 0;
    int32_t mapId = 0;
    int32_t pkMode = 0;
    int64_t guildId = 0;
    std::string guildName;
    bool hasTeam = false;
    std::vector<int64_t> teamMembers;
    int32_t camp = 0;
    // The id of the item under the item key that protects map entities (0 none).
    int32_t keyItemId = 0;
    int32_t level = 0;
    // The character class (index of the basic attack).
    int32_t bodyClass = 0;
    engine::Vector2 position;
    int32_t direction = 0;
    // The model holder's state (0 idle).
    int32_t modelState = 0;
    // A cast that waits for its turn.
    bool hasWaitingCast = false;
};

// What the next cast aims at: an entity, a map point or a configured
// object's index pair.
struct CastTarget {
    enum class Kind { None, Entity, Point, Pair };
    Kind kind = Kind::None;
    int64_t entityId = 0;
    engine::Vector2 point;
    framework::IndexPair pair;

    static CastTarget Entity(int64_t id) {
        CastTarget t;
        t.kind = Kind::Entity;
        t.entityId = id;
        return t;
    }
    static CastTarget Point(float x, float y) {
        CastTarget t;
        t.kind = Kind::Point;
        t.point = engine::Vector2(x, y);
        return t;
    }
    static CastTarget Pair(const framework::IndexPair& p) {
        CastTarget t;
        t.kind = Kind::Pair;
        t.pair = p;
        return t;
    }
    bool IsNone() const { return kind == Kind::None; }
};

// The own character's action modes the caster uses.
struct ActionModes {
    static constexpr int32_t kAttack = 1;
    static constexpr int32_t kInteract = 3;
};

// The first feature-held id of the attack rules: the bracket's own side
// (Module70 keeps its state's own entrant here); on map 70301 a player of
// that guild, or an entity that side owns, is not attackable. 0: none.
struct FeatureHeldIds {
    static inline int64_t bracketSide = 0;
};

class ICombatWorld {
public:
    static constexpr const char* kServiceName = "scene::ICombatWorld";
    virtual ~ICombatWorld() = default;

    // Every registered entity, in the registry's order.
    virtual std::vector<Combatant> All() const { return {}; }
    virtual std::optional<Combatant> Find(int64_t) const { return std::nullopt; }
    virtual OwnCharacter Own() const { return {}; }
    // The mode of the shared PK mode panel.
    virtual int32_t PanelPkMode() const { return Own().pkMode; }
    // The three feature-held ids of the attack rules (index 0-2).
    virtual int64_t FeatureId(int32_t) const { return 0; }
    // LocalPlayer.MoveTo: walks to the target and acts there (back on the caster).
    virtual void MoveTo(const CastTarget&, int32_t) {}
    // Drops the own character's waiting cast (and its data's current cast).
    virtual void DropWaitingCast() {}
    // The automatic play's running flag, and its current target.
    virtual bool AutoPlayRunning() const { return false; }
    virtual void SetAutoPlayTarget(int64_t) {}
    // The walk grid's straight-line test (every cell on the line walkable).
    virtual bool LineClear(const engine::Vector2& from, const engine::Vector2& to) const;
    // The own model plays an animation state; whether it is in the state
    // that makes it dismount (riding), and the dismount.
    virtual void PlayOwnAnimation(int32_t, int32_t, bool) {}
    virtual bool OwnModelInRideState() const { return false; }
    virtual void Dismount() {}
    // EntityAttachmentRegistry.Remove.
    virtual void RemoveAttachment(int64_t) {}
    // What the action progress bar stands over for that entity.
    virtual ActionBarTarget BarTarget(int64_t) const { return {}; }
};

// The installed world, or the empty one.
ICombatWorld& CombatWorld();

}  // namespace scene
