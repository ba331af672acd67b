// What the character module installs: its hooks into the scene and the
// feature jump dispatcher, the main screen's PK mode selector the mode
// reply refreshes, the equipment set state the stat tip reads, and the
// item window's side panel (its equipment view).
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemGridWindow.h"
#include "features/items/PlayerLevels.h"
#include "features/items/StatTipPopup.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Window.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/mvc/Notifications.h"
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

// The item window's side panel: the equipment view, kept current by the
// merge of the worn list, each changed slot (with its effect) and the own
// values (its score).
class ItemWindowEquipment final : public IItemGridSidePanel {
public:
    SubView* AddTo(engine::GameObject& object) override { return object.AddComponent<Module78EquipView>().get(); }
    std::vector<std::string> Interests() override {
        return {Module78Note::EquipMergedAll.Name(), Module78Note::EquipSlotChanged.Name(),
                OwnCharacterNote::PlayerValuesChanged.Name()};
    }
    void Handle(SubView& panel, framework::INotification& notification) override {
        auto* view = dynamic_cast<Module78EquipView*>(&panel);
        if (!view) return;
        if (Module78Note::EquipMergedAll.Matches(notification)) {
            view->Refresh();
        } else if (const int32_t* key = framework::TryBodyOf(Module78Note::EquipSlotChanged, notification)) {
            view->PlayEquipEffect(*key);
            view->OnSlotChanged(*key);
        } else if (OwnCharacterNote::PlayerValuesChanged.Matches(notification)) {
            view->UpdateScore();
        }
    }
};

}  // namespace

void InstallModule78Services() {
    static CharacterHooks character;
    static EquipSetMode setMode;
    static EffectiveLevels levels;
    static ItemWindowEquipment itemWindowEquipment;
    engine::Service<IItemGridSidePanel>::Install(&itemWindowEquipment);
    engine::Service<IStatTipHost>::Install(&setMode);
    if (!engine::Service<IPlayerLevels>::Installed()) engine::Service<IPlayerLevels>::Install(&levels);
    if (!engine::Service<IModule78Hooks>::Installed()) engine::Service<IModule78Hooks>::Install(&character);
}

}  // namespace features
