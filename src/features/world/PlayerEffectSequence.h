// A timed effect sequence around the local player: the area around the
// player is dimmed, an opening effect is shown, a second effect appears at
// seven points one after another, a closing effect is shown on the player
// and at the end the stored jump entry goes to the feature dispatcher.
// While it runs the guide waits (GuideFlags), the game hears kModeSwitchNote
// with 2 (1 at the end), Module82's notice window is closed, the entity
// registry's filter holds only the local player's id, so only the player
// keeps being placed, and from the first spawn on the own character wears
// nothing in ItemUtil::SwapPart (the sequence does not put it back; a later
// swap does).
//
// Nothing in the game adds the component: it comes with the object it is
// placed on, whose owner sets its jump entry. Without a scene root or a
// local player it ends at once, changing nothing.
//
// Whatever it changed is put back when it ends: the entity filter and the
// guide flag as they were. When the opening effect's bundle has not arrived
// kLoadWaitSeconds after the start, or the component goes away before the
// end, the sequence ends the same way (without the jump). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

class PlayerEffectSequence : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSpawnCount = 7;
    static constexpr float kFirstTick = 6.0f, kTickInterval = 0.5f, kFinalDelay = 3.0f, kFinishDelay = 1.5f;
    static constexpr float kLoadWaitSeconds = 10.0f;
    // The notification (int body) sent with 2 at the start and 1 at the end.
    static constexpr const char* kModeSwitchNote = "ModeSwitch";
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
    bool running = false;
    bool finished = false;

    // The worn item of the swap part, taken off by the first swap.
    std::shared_ptr<framework::ItemData> savedWornItem;
    bool swapped = false;

    void OnAssetLoaded(framework::LoadParam& result);
    // First run: notes the worn item the jump entry replaces in the guide
    // session, takes off the swap part's worn item and refreshes the own
    // look. A later run puts that item back (or leaves the part empty).
    void SwapWornItem();
    // The opening effect's asset: the first for a variant-1 character.
    static const char* OpeningEffectName(int32_t variant);
    void SpawnTick();
    void SpawnFinal();
    void FinishSequence();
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
    bool restored_ = false;
};

}  // namespace features
