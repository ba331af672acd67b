// The main screen's button that makes the next hostile entity around the
// own character its target: nearby players first, then the first of up to
// twenty candidates within reach; the chosen one is marked, announced, and
// the button rests for fifteen frames while a dark overlay drains.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {
class EntityData;
}
namespace uikit {
class UIAtlasSprite;
}

namespace features {

// One candidate of the scene's target list, in the list's order.
struct TargetCycleCandidate {
    std::string EntityKey;
    int32_t Distance = 0;
    int32_t Kind = 0;
    bool IsPlayer = false;
    int32_t Status = 0;  // players only
};

// What the button needs of the scene. The default knows no candidates, so
// the button does nothing.
class ITargetCycleScene {
public:
    static constexpr const char* kServiceName = "features::ITargetCycleScene";
    virtual ~ITargetCycleScene() = default;
    // Rebuilds the scene's candidate list.
    virtual void Scan() {}
    // The scene's candidate list as it stands (other code rebuilds it too).
    virtual std::vector<TargetCycleCandidate> Candidates() { return {}; }
    virtual int32_t CurrentMapId() { return 0; }
    // The entity kinds of the rules: near kind, the kind skipped on the
    // 20000-29999 maps, the marked kind.
    virtual int32_t KindA() { return -1; }
    virtual int32_t KindD() { return -1; }
    virtual int32_t KindF() { return -1; }
    virtual bool Exists(const std::string&) { return false; }
    virtual bool IsHostile(const std::string&) { return false; }
    // The entity's data record (none: not in the scene).
    virtual std::shared_ptr<framework::EntityData> DataOf(const std::string&) { return nullptr; }
    // The id of the current target (empty: none), shared with the scene.
    virtual std::string SelectedId() { return {}; }
    virtual void SetSelectedId(const std::string&) {}
    virtual void SetTargeted(const std::string&, bool) {}
    // The own character's route planner reaches the entity.
    virtual bool RouteTo(const std::string&) { return false; }
};

class TargetCycleButton : public engine::MonoBehaviour {
public:
    static constexpr float kCooldownTicks = 15;
    static constexpr int32_t kCooldownListenerId = 15;
    static constexpr float kRescanSeconds = 5;
    static constexpr int32_t kMaxExamined = 20;
    static constexpr int32_t kNearKindReach = 100;
    static constexpr int32_t kReach = 500;
    static constexpr int32_t kPlayerReach = 499;

    engine::Handle<uikit::UIAtlasSprite> CooldownOverlay;
    int32_t Cursor = 0;
    std::string LastTarget;  // the key of the entity targeted last; empty: none
    float LastScan = 0;
    bool Scanned = false;
    float Cooldown = 0;
    // The scene's candidate list as the current use read it.
    std::vector<TargetCycleCandidate> Candidates;

    void Cycle(engine::GameObject* ignored);
    void OnTap() { Cycle(nullptr); }
    void OnCooldownTick();
    std::optional<size_t> FindPlayerTarget();
    bool HasNearbyMarkedKind() const;

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Passes(const TargetCycleCandidate& c, int32_t mapId) const;
    void Select(const std::string& key);
};

}  // namespace features
