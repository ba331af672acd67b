#include "features/settings/GameSettingsServices.h"

#include <string_view>

#include "engine/core/Service.h"
#include "features/debug/DebugWindow.h"
#include "features/names/FeatureNames.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/settings/SceneDisplayTargets.h"
#include "framework/mvc/Services.h"
#include "scene/SceneServices.h"
#include "scene/entity/CompanionActors.h"
#include "scene/player/PlayerHost.h"
#include "ui/widgets/SettingCycleButton.h"

namespace features {

namespace {

// The sound reads the switches once the server's settings have arrived;
// before that it keeps its own fallback (both on).
class SoundSwitches final : public framework::IGameSettings {
public:
    bool HasGameSettings() const override { return GameSettings::Instance().Loaded(); }
    bool MusicOn() const override { return GameSettings::Instance().Data().Channel1On; }
    bool EffectsOn() const override { return GameSettings::Instance().Data().IsChannel2On(); }
};

class DisplayModeLevel final : public ui::IGameSettingsLevel {
public:
    int32_t GetModeLevel() const override { return GameSettings::Instance().Data().DisplayMode; }
    void SetModeLevel(int32_t level) override { GameSettings::Instance().Data().SetDisplayMode(level); }
    void ApplySoundSettings() override { GameSettings::ApplySoundSettings(); }
    engine::Value SettingsBody() override { return engine::Value(GameSettings::Instance().Shared()); }
};

// The scene's host with the settings' hide options.
class SettingsPlayerHost final : public scene::ScenePlayerHost {
public:
    bool HideOption(int32_t option) const override { return GameSettings::Instance().Data().Option(option); }
};

// The scene's display options, read from the current settings at each ask:
// the gathered actors' (4) and the drops' (5) options hide their labels with
// their extras; the own character's one hide option (11) hides its cast
// effects and its name too; the others' names follow their title option (2);
// option 1 is the entity code's (the others' cast effects) and option 12
// the map set-up's (the whole-map picture).
class SceneDisplayOptions final : public scene::ISceneDisplaySettings {
public:
    bool ActorLabelsHidden() const override { return Data().Option4; }
    bool DropLabelsHidden() const override { return Data().Option5; }
    bool HideOwnEffects() const override { return Data().Option11; }
    bool HideOthersEffects() const override { return Data().Option1; }
    bool HideOtherNames() const override { return Data().Option2; }
    bool HideOwnName() const override { return Data().Option11; }
    bool WholeMapPicture() const override { return Data().Option12; }

private:
    static const GameSettingsData& Data() { return GameSettings::Instance().Data(); }
};

// The companions follow option 3: filtered with their owners.
class CompanionOption final : public scene::ICompanionDisplayOption {
public:
    bool CompanionsFiltered() const override { return GameSettings::Instance().Data().Option3; }
};

// The debug window's filter buttons set the display filter's mode.
struct FilterMode final : IEntityFilterMode {
    void SetFilterMode(int32_t mode) override { EntityDisplayFilter::Instance().Mode = mode; }
};

static_assert(std::string_view(ui::SettingCycleButton::kChangedNotification) == GameSettingsNote::Save.Name(),
              "the display-mode button sends the settings save");

}  // namespace

void InstallGameSettingsServices() {
    static SoundSwitches sound;
    static DisplayModeLevel level;
    static SettingsPlayerHost player;
    engine::Service<framework::IGameSettings>::Install(&sound);
    engine::Service<ui::IGameSettingsLevel>::Install(&level);
    engine::Service<scene::IPlayerHost>::Install(&player);
    static SceneDisplayOptions display;
    engine::Service<scene::ISceneDisplaySettings>::Install(&display);
    static CompanionOption companions;
    engine::Service<scene::ICompanionDisplayOption>::Install(&companions);
    engine::Service<IDisplayScene>::Install(&SceneDisplayTargets());
    static FilterMode filterMode;
    if (!engine::Service<IEntityFilterMode>::Installed()) engine::Service<IEntityFilterMode>::Install(&filterMode);
}

}  // namespace features
