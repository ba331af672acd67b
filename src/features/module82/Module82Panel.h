// The skill ring at the bottom right of the main screen: the attack button
// and the four skill slots, their cooldowns and the guide's hint.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module93/Module93SlotView.h"
#include "features/names/MainScreenNames.h"

namespace framework {
class LoadParam;
}  // namespace framework
namespace ui {
class GameSprite;
class ScalableView;
}  // namespace ui

namespace features {

// The side panel at the bottom right: the attack button and four skill
// buttons on an arc of radius 140 around it (195 degrees, then 38 less per
// button). It slides with the HUD and tells the chat of its slide state.
class Module82Panel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSlots = 5;
    static constexpr float kRadius = 140;
    static constexpr float kFirstAngle = 195, kAngleStep = 38;
    static constexpr const char* kSlideStateNote = names::kSidePanelSlideNote;
    static inline Module82Panel* current = nullptr;

    // The local position of slot i (0 the centre).
    static engine::Vector3 SlotPosition(int32_t index);

    void Build();
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void Slide(bool shown);
    // Slots 1-4 ready or not.
    void SetReadyAll(bool ready);
    // Slots 1-4 from entries 1-4 of the list, each showing its skill's
    // icon; a shorter list leaves the missing slots empty (0).
    void FillSlots(const std::vector<int32_t>& skillIds);
    // Every slot's object on or off (the own character's effect 5006 holds
    // the slots off).
    void SetSlotsEnabled(bool enabled);
    // The slot's own cooldown (the seconds the skill table gives at the
    // skill's id + kCooldownSuffix) and the shared cooldown of the others.
    void OnSkillUsed(int32_t skillId);
    void SetSharedCooldown(int32_t skipId, bool on);
    // Greys the slots whose skill costs more than the value (all usable:
    // none); a skill without a record keeps its slot as it is.
    void RefreshUsable(bool allUsable, int32_t value);
    int32_t FindSlot(int32_t skillId) const;
    // The extra icon of the value beside the ring, made once; the side
    // panel's atlas is loaded with it.
    void ShowValueIcon(int32_t value);
    void ApplyValue(int32_t value);
    void OnAtlasLoaded(framework::LoadParam& request);
    // The timed effect beside the ring, while no effect icon shows: its
    // seconds computed, its icon (named by the effect id) made and its
    // prefab's bundle loaded.
    void ShowTimedEffect(int32_t effectId);
    // The effect's seconds from Module100's table: the thresholds of the
    // effect's last digit pick the row of the own effect level.
    int32_t ComputeEffectDuration(int32_t effectId);
    int32_t GetEffectDuration() const { return effectSeconds; }
    // The prefab's copy beside the icon (a former one goes first), removed
    // with the icon after the effect's seconds of main-channel ticks.
    void OnEffectPrefabLoaded(framework::LoadParam& loaded);
    void RemoveEffect();
    engine::Handle<ui::GameSprite> effectIcon;
    engine::Handle<engine::GameObject> effectObject;
    int32_t effectSeconds = 0;
    // Taps: a skill button uses its skill unless the player cannot act, it
    // is not ready (cooling), greyed (a notice), dimmed by the shared
    // cooldown or tapped faster than the navigator allows; the attack button
    // only needs ready.
    void OnSkillClick(engine::GameObject* clicked);
    void OnAttackClick(engine::GameObject* clicked);
    // The skill of slot `index` (0 for none).
    int32_t SkillAt(int32_t index) const;
    static Module93SlotView* SlotViewOf(engine::GameObject* clicked);

    // ---- the guide's hint on a slot
    // Points the guide at slot `index`: keeps `done` (none for no callback)
    // and puts the hint (made on that slot on first use, shown again after)
    // at kHintAt. An index without a slot only logs and keeps nothing.
    void ShowGuideHint(int32_t index, std::function<void()> done);
    // While the guide session still names a guided skill the hint only
    // hides (the attack button's guide starts again two seconds later);
    // otherwise it goes and the kept callback runs once.
    void EndGuideHint();
    // Points the guide at the slot of the skill the session names
    // (targetItem): the hint on it and the guide's marker, whose tap ends
    // the hint. No named skill ends the hint; a skill on no slot does
    // nothing. While the panel is slid away it waits until it is back.
    void StartGuide();
    // The wait for the panel's return, every 15 ticks of the main channel.
    void WaitForHome();
    // A tap on a slot ends a shown hint.
    void HideHintIfShown();
    static constexpr engine::Vector3 kHintAt{-260, 0, 0};
    engine::Handle<ui::ScalableView> hint;
    std::function<void()> guideDone;

    static constexpr const char* kCooldownSuffix = ".cooldown";
    // Slot 0 the attack button, 1-4 the skill buttons: each shows its skill,
    // its cooldown and whether it can be paid for (greyed) or waits for the
    // shared cooldown (dimmed).
    std::vector<engine::Handle<Module93SlotView>> slots;
    engine::Handle<ui::GameSprite> valueIcon;
    // The value the icon shows (0: none yet) and whether the atlas arrived.
    int32_t shownValue = 0;
    bool atlasLoaded = false;
    int32_t x = 0, y = 0, z = 0;

protected:
    void OnDestroy() override;

private:
    // The hint on the slot, of the asset: made on first use, shown again
    // after.
    void CreateHint(int32_t index, const char* asset);
};

}  // namespace features
