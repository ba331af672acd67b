/*
 * Saves and restores a choice under one preference key. OnEnable looks for a popup list first,
 * then a toggle, then a group of child toggles, and handles only the first it finds. The first two
 * save through their onChange events, while a group is saved only on disable. The slider class
 * passes its meter's value to the kit's sound volume.
 */
#include "uikit/interaction/UISavedSetting.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/interaction/UIToggleSwitch.h"

namespace uikit {

// Without a keyName the object's name forms the key, as in "UI State: Music", so objects with
// equal names share one entry.
std::string UISavedSetting::GetKey() const { return keyName.empty() ? kKeyPrefix + gameObject()->name() : keyName; }

void UISavedSetting::SaveSelection() {
    UIPopupList* p = UIPopupList::current();
    // A missing value is saved as an empty string, which OnEnable treats as nothing saved.
    if (p != nullptr) engine::PlayerPrefs::SetString(GetKey(), p->GetValue().value_or(std::string()));
}

void UISavedSetting::SaveState() {
    UIToggleSwitch* t = UIToggleSwitch::current();
    if (t != nullptr) engine::PlayerPrefs::SetInt(GetKey(), t->GetValue() ? 1 : 0);
}

void UISavedSetting::Awake() {
    popupList_ = gameObject()->GetComponent<UIPopupList>();
    toggle_ = gameObject()->GetComponent<UIToggleSwitch>();
}

void UISavedSetting::OnEnable() {
    // Subscribed before the value is restored, so restoring a popup's value also writes it back
    // under the same key.
    if (popupList_) EventDelegate::Add(&popupList_->onChange, EventCallback(this, "SaveSelection"));
    if (toggle_) EventDelegate::Add(&toggle_->onChange, EventCallback(this, "SaveState"));
    if (popupList_) {
        std::string s = engine::PlayerPrefs::GetString(GetKey());
        if (!s.empty()) popupList_->SetValue(s);
        return;
    }
    if (toggle_) {
        // With nothing saved the default of 1 turns the toggle on.
        toggle_->SetValue(engine::PlayerPrefs::GetInt(GetKey(), 1) != 0);
        return;
    }
    std::string s = engine::PlayerPrefs::GetString(GetKey());
    // A group is stored as the name of its active toggle, so the children need distinct names.
    for (const engine::Handle<UIToggleSwitch>& t : gameObject()->GetComponentsInChildren<UIToggleSwitch>(true))
        if (t) t->SetValue(t->gameObject()->name() == s);
}

void UISavedSetting::OnDisable() {
    if (toggle_) EventDelegate::Remove(&toggle_->onChange, EventCallback(this, "SaveState"));
    if (popupList_) EventDelegate::Remove(&popupList_->onChange, EventCallback(this, "SaveSelection"));
    if (toggle_ || popupList_) return;
    // The first child that is on is saved. If none is on, the earlier entry stays.
    for (const engine::Handle<UIToggleSwitch>& t : gameObject()->GetComponentsInChildren<UIToggleSwitch>(true))
        if (t && t->GetValue()) {
            engine::PlayerPrefs::SetString(GetKey(), t->gameObject()->name());
            return;
        }
}

void UISoundVolumeSlider::Awake() {
    slider_ = gameObject()->GetComponent<UISliderMeter>();
    if (!slider_) {
        engine::Debug::LogWarning("UISoundVolumeSlider on '" + gameObject()->name() +
                                  "' needs a UISliderMeter on the same object; it does nothing");
        return;
    }
    // The volume is set before subscribing, so this first change does not come back through
    // OnChange.
    slider_->SetValue(UITools::GetSoundVolume());
    EventDelegate::Add(&slider_->onChange, EventCallback(this, "OnChange"));
}

void UISoundVolumeSlider::OnChange() {
    if (UIProgressMeter* meter = UIProgressMeter::current()) OnChange(meter->GetValue());
}

void UISoundVolumeSlider::OnChange(float value) { UITools::SetSoundVolume(value); }

}  // namespace uikit
