/*
 * Turns key releases into window openings, service calls and guide starts, and draws a text field
 * that starts a guide by its typed key. Attach adds the component only while the developer setting
 * is on; Update and OnGUI test the setting again, so switching it off later stops both. F1 in
 * Update flips commandFieldShown, which OnGUI reads. Actions of the main screen go through
 * IDevShortcutHost and are skipped when there is none.
 */
#include "scene/services/DevShortcuts.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/main/SceneComponentBootstrap.h"
#include "scene/services/InfoPopup.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"

namespace scene {

namespace {

// The main screen's module installs it; the shortcuts need it only once a
// key is used.
IDevShortcutHost* Host() { return engine::Service<IDevShortcutHost>::Get(); }

void OpenWindow(const char* name) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

bool Up(int key) { return engine::Input::GetKeyUp(key); }

}  // namespace

DevShortcuts* DevShortcuts::Attach(engine::GameObject* object) {
    if (!DeveloperSettings::Enabled || !object) return nullptr;
    return object->AddComponent<DevShortcuts>().get();
}

void DevShortcuts::Update() {
    // onPhone is set further down, so on a phone the first Update runs through and later ones stop
    // here.
    if (onPhone || !DeveloperSettings::Enabled) return;
    const engine::RuntimePlatform platform = engine::Application::platform();
    onPhone = platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::Android;
    const bool shift = engine::Input::GetKey(kLeftShift);
    // The letter must be released while left shift is still held; letting go of shift first opens
    // nothing.
    if (shift && Up(kT)) OpenWindow(kFirstWindow);
    if (shift && Up(kB)) OpenWindow(kSecondWindow);
    if (Up(kF1)) commandFieldShown = !commandFieldShown;
    if (Up(kF2)) {
        ui::GameGlobals::OpenAll();
        if (ui::GameGlobals::OpenAllFlagB) {
            // Cleared before the host is looked up, so the flag is used up even when there is no
            // host to refresh.
            ui::GameGlobals::OpenAllFlagB = false;
            if (IDevShortcutHost* host = Host()) host->RefreshOpenStates();
        }
    }
    if (Up(kF3))
        if (IDevShortcutHost* host = Host())
            host->ShowEntryDetail(framework::TextTable::GetTextById(kDetailTitleId),
                                  framework::TextTable::GetTextById(kDetailTextId), kDetailKey);
    if (Up(kF9)) ui::PeriodicActionService::Instance().Toggle();
    if (Up(kF10)) OpenWindow(kThirdWindow);
    if (IDevShortcutHost* host = Host(); host && Up(kF11)) host->StartGuide(kGuideKey);
    if (Up(kF12)) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // Without a local player the map is 0, and the popup opens only if an entry exists for
        // that number.
        const int32_t map = own ? own->MapId : 0;
        if (InfoPopup::GetEntry(map)) InfoPopup::Open(map);
    }
}

void DevShortcuts::OnGUI() {
    if (!commandFieldShown || !DeveloperSettings::Enabled) return;
    // The field returns the edited text on each call; without storing it back, typing would be
    // lost.
    commandText = engine::GUILayout::TextField(commandText);
    // The button call stands before the host test so that the button is drawn even without a host.
    if (IDevShortcutHost* host = Host(); engine::GUILayout::Button(kButtonCaption) && host)
        host->StartGuide(commandText);
}

void RegisterSceneTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the registration, so a nested call would return at once as well.
    registered = true;
    engine::Class<DevShortcuts>("DevShortcuts").Base<engine::MonoBehaviour>().Method("OnGUI", &DevShortcuts::OnGUI);
    RegisterBootstrapTypes();
}

}  // namespace scene
