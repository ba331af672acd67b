// A timed effect sequence around the local player: the area around the
// player is dimmed, an opening effect is shown, a second effect appears at
// seven points one after another, a closing effect is shown on the player
// and at the end a stored jump entry goes to the feature dispatcher. While
// it runs only the local player is shown, the guide waits, the worn item of
// one part is taken off the player and the main panel is closed.
//
// Nothing in the game adds the component yet: it comes with the object it
// is placed on, whose owner sets its jump entry. Everything it touches of
// the scene goes through IPlayerEffectScene (none installed: the sequence
// has no player and ends at once, changing nothing).
//
// Whatever it changed is put back when it ends: the entity filter, the guide
// flag and the main panel as they were, and the worn item on its part. When
// the opening effect's bundle has not arrived kLoadWaitSeconds after the
// start, or the component goes away before the end, the sequence ends the
// same way (without the jump). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "features/items/ItemWindowShared.h"

namespace engine {
class AssetBundle;
}
namespace framework {
class LoadParam;
}

namespace features {

class IPlayerEffectScene {
public:
    static constexpr const char* kServiceName = "features::IPlayerEffectScene";
    virtual ~IPlayerEffectScene() = default;
    // The parent of the overlay and the effects; none without a scene.
    virtual engine::GameObject* SceneRoot() { return nullptr; }
    // The local player's object (none without a player).
    virtual engine::GameObject* PlayerObject() { return nullptr; }
    virtual int64_t PlayerEntityId() { return 0; }
    virtual int32_t PlayerVariant() { return 0; }
    // The entity filter: while set and not empty only these entities show.
    virtual std::optional<std::vector<int64_t>> ShowOnly() { return std::nullopt; }
    virtual void SetShowOnly(const std::optional<std::vector<int64_t>>&) {}
    // The local player's worn items by part; a null item removes the part's.
    virtual ItemDataPtr WornItem(int32_t) { return nullptr; }
    virtual void SetWornItem(int32_t, const ItemDataPtr&) {}
    virtual void RefreshAppearance() {}
    // The part whose worn item the sequence takes off.
    virtual int32_t SwapPart() { return 0; }
    virtual int32_t PartOf(const std::string&) { return -1; }
    virtual void SetReplacedItemId(const std::string&) {}
    // The game's mode switch (2 at the start, 1 at the end).
    virtual void ModeSwitch(int32_t) {}
    virtual bool MainPanelOpen() { return false; }
    virtual void SetMainPanelOpen(bool) {}
    virtual void Jump(const ItemDataPtr&) {}
};

class PlayerEffectSequence : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSpawnCount = 7;
    static constexpr float kFirstTick = 6.0f, kTickInterval = 0.5f, kFinalDelay = 3.0f, kFinishDelay = 1.5f;
    static constexpr float kLoadWaitSeconds = 10.0f;
    // The spawn points: position x, y, z and rotation x, y, z, relative to a
    // player standing at kSpawnOrigin.
    static const std::vector<std::string>& SpawnTexts();
    static inline const engine::Vector3 kSpawnOrigin{2104, 1703, 200};

    ItemDataPtr jumpEntry;
    engine::Handle<engine::GameObject> overlay, root;
    // The loaded bundles of the closing, spawned and opening effects.
    engine::Handle<engine::AssetBundle> prefabA, prefabB, prefabC;
    std::string prefabCName;
    engine::Handle<engine::GameObject> current;
    std::vector<engine::Handle<engine::GameObject>> spawned;
    int32_t tickCount = 0;
    ItemDataPtr savedWornItem;
    bool swapped = false;
    bool running = false;
    bool finished = false;

    void OnAssetLoaded(framework::LoadParam& result);
    void SpawnTick();
    void SpawnFinal();
    void FinishSequence();
    void SwapWornItem();
    // Ends the sequence without the jump when the opening effect never came.
    void LoadTimedOut();
    // Puts back what the sequence changed (once).
    void Restore();

    // The position of a spawn text for a player at the given position; none
    // for a text without six whole numbers.
    static std::optional<std::pair<engine::Vector3, engine::Vector3>> SpawnPlace(const std::string& text,
                                                                                 const engine::Vector3& player);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 PlayerPosition() const;
    engine::Handle<engine::GameObject> Spawn(const engine::Handle<engine::AssetBundle>& bundle,
                                             const std::string& name);
    void End(bool jump);

    std::optional<std::vector<int64_t>> savedShowOnly_;
    bool savedGuideReady_ = true;
    bool panelWasOpen_ = false;
    bool restored_ = false;
};

}  // namespace features
