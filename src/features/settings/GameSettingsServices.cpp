#include "features/settings/GameSettingsServices.h"

#include <string_view>

#include "engine/core/Service.h"
#include "features/names/FeatureNames.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/settings/SceneDisplayTargets.h"
#include "framework/mvc/Services.h"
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
    bool EffectsOn() const override { return GameSettings::Instance().Data().Channel2On; }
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
    engine::Service<IDisplayScene>::Install(&SceneDisplayTargets());
}

}  // namespace features
