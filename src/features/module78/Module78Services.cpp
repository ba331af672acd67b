// What the character module installs: its hooks into the scene and the
// feature jump dispatcher, the main screen's PK mode selector the mode
// reply refreshes, and the equipment set state the stat tip reads.
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/PlayerLevels.h"
#include "features/items/StatTipPopup.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/LocalPlayer.h"

namespace features {

namespace {

// The PK mode selector, the feature jump's follow-up window after the
// first payload-less reply and the own entity's equipment effects.
class CharacterHooks final : public IModule78Hooks {
public:
    bool HasModeSelector() const override { return scene::PkModePanel::GetShared() != nullptr; }
    void ResetModeSelector() override {
        if (auto* panel = scene::PkModePanel::GetShared()) panel->Collapse();
    }
    void ApplyMode(int32_t mode) override {
        if (auto* panel = scene::PkModePanel::GetShared()) panel->Refresh(mode);
    }
    void ClearSelectedTarget() override { scene::SkillTargetState::selectedTargetId = 0; }
    void OpenAfterReply() override { FeatureJumpDispatcher::Instance().OpenPagedWindow(); }
    void RefreshEquipEffects() override {
        if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->LoadHeldItemEffects();
    }
};

// The stat tip's short form while the equipment set bonus holds.
class EquipSetMode final : public IStatTipHost {
public:
    int32_t EquipStoreMode() const override { return Module78Helper::SetState.setActive; }
};

// The effective level the bag's cells compare with: the shown level.
class EffectiveLevels final : public IPlayerLevels {
public:
    int32_t EffectiveLevel() const override { return Module78Helper::DisplayLevel(); }
};

}  // namespace

void InstallModule78Services() {
    static CharacterHooks character;
    static EquipSetMode setMode;
    static EffectiveLevels levels;
    engine::Service<IStatTipHost>::Install(&setMode);
    if (!engine::Service<IPlayerLevels>::Installed()) engine::Service<IPlayerLevels>::Install(&levels);
    if (!engine::Service<IModule78Hooks>::Installed()) engine::Service<IModule78Hooks>::Install(&character);
}

}  // namespace features
