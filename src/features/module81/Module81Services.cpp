// What Module81 installs: the compose window's part of Module75's record
// popup (the player name it starts with; the server switch of the popup's
// Module81 button is not part of the client yet, so the button stays
// hidden), and the relay of Module75's pick to the compose window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Picker.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81Windows.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupServices.h"

namespace features {

namespace {

namespace n = names;

// The player menus' mail option starts the compose window with the player's
// name.
struct NamePreset final : ui::IPlayerNamePreset {
    void SetPresetName(const std::string& name) override { Module81ComposeWindow::presetRecipient = name; }
};

struct Compose final : IModule81Compose {
    void PresetModule81Name(const std::string& name) override { Module81ComposeWindow::presetRecipient = name; }
    // The server's writing switch: while it is off nothing offers to write.
    bool Module81Enabled() const override { return ui::GameGlobals::WritingEnabled; }
};

class PickRelay final : public framework::Mediator {
public:
    static constexpr const char* NAME = "Module81Module75PickRelay";
    PickRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Module75PickerNote::RecordPicked.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const Module75Record* record = framework::BodyOf(Module75PickerNote::RecordPicked, notification);
        if (!record || !*record || Module75View::GetOwner() != n::kModule81ComposeWindowName) return;
        framework::Send(Module81Note::PlayerChosen, (*record)->Name);
    }
};

}  // namespace

void RegisterModule81PickRelay() {
    auto& facade = framework::Facade::InstanceBase();
    if (!facade.HasMediator(PickRelay::NAME)) facade.RegisterMediator(std::make_shared<PickRelay>());
}

void InstallModule81Services() {
    static NamePreset namePreset;
    if (!engine::Service<ui::IPlayerNamePreset>::Installed())
        engine::Service<ui::IPlayerNamePreset>::Install(&namePreset);
    static Compose compose;
    if (!engine::Service<IModule81Compose>::Installed()) engine::Service<IModule81Compose>::Install(&compose);
}

}  // namespace features
