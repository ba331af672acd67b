// What Module24 installs: its category window lists the game settings'
// category table, and its button overlay shows at Module83's first overlay
// point.
#include <memory>

#include "engine/core/Service.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24Windows.h"
#include "features/module83/Module83.h"
#include "features/settings/GameSettings.h"

namespace features {

namespace {

struct SettingsCategorySource final : IModule24CategorySource {
    std::shared_ptr<const framework::JsonValue> SettingsTable() override {
        return GameSettings::GetSettingsTableShared();
    }
};

// The arrival at Module83's first overlay point shows the button overlay.
struct ArrivalOverlay final : IModule24ArrivalOverlay {
    void ShowOverlay() override {
        if (Module24Overlay* overlay = Module24Overlay::Instance()) overlay->Build();
    }
};

}  // namespace

void InstallModule24Services() {
    static SettingsCategorySource categorySource;
    engine::Service<IModule24CategorySource>::Install(&categorySource);
    static ArrivalOverlay arrivalOverlay;
    if (!engine::Service<IModule24ArrivalOverlay>::Installed())
        engine::Service<IModule24ArrivalOverlay>::Install(&arrivalOverlay);
}

}  // namespace features
