// Keeps a user's choice between runs in the player preferences:
// UISavedSetting remembers a popup list's value, a toggle's state or which
// toggle of a group of child toggles is on, and restores it when enabled;
// UISoundVolumeSlider turns a slider's value into the kit's sound volume.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/interact/UIProgressMeter.h"

namespace uikit {

class UIPopupList;
class UIToggleSwitch;

class UISavedSetting : public engine::MonoBehaviour {
public:
    static constexpr const char* kKeyPrefix = "UI State: ";

    std::string keyName;

    std::string GetKey() const;
    void SaveSelection();
    void SaveState();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<UIPopupList> popupList_;
    engine::Handle<UIToggleSwitch> toggle_;
};

// Needs the slider meter of the kit's meters on its object; without one it
// logs a warning and does nothing.
class UISoundVolumeSlider : public engine::MonoBehaviour {
public:
    void Awake() override;
    // The slider's onChange: the changing meter's value becomes the kit's
    // sound volume.
    void OnChange();
    static void OnChange(float value);
    bool HasSlider() const { return bool(slider_); }

private:
    engine::Handle<UISliderMeter> slider_;
};

}  // namespace uikit
