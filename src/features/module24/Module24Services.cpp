// What Module24 installs: its category window lists the game settings'
// category table.
#include <memory>

#include "engine/core/Service.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24Windows.h"
#include "features/settings/GameSettings.h"

namespace features {

namespace {

struct SettingsCategorySource final : IModule24CategorySource {
    std::shared_ptr<const framework::JsonValue> SettingsTable() override {
        return GameSettings::GetSettingsTableShared();
    }
};

}  // namespace

void InstallModule24Services() {
    static SettingsCategorySource categorySource;
    engine::Service<IModule24CategorySource>::Install(&categorySource);
}

}  // namespace features
