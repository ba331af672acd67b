// Two small stand-alone components. SettingCycleButton is an icon button
// that steps the game settings' three-level value (1-3) on every click,
// stores it, re-applies the sound settings, shows the new state's icon and
// announces the change; it starts from the stored value. CounterLabel
// writes a running count (in decimal) into the label found by name, one
// step per call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

// The player's game settings as the cycle button uses them. Fallback: the
// default level 3, nothing stored or applied.
class IGameSettingsLevel {
public:
    static constexpr const char* kServiceName = "ui::IGameSettingsLevel";
    virtual ~IGameSettingsLevel() = default;
    virtual int32_t GetModeLevel() const = 0;
    virtual void SetModeLevel(int32_t level) = 0;
    virtual void ApplySoundSettings() = 0;
    // The body of the change notification (the settings data).
    virtual engine::Value SettingsBody() = 0;
};

class SettingCycleButton : public engine::MonoBehaviour {
public:
    static constexpr int32_t kDefaultLevel = 3;
    static constexpr const char* kSpriteObjectName = "SettingIcon";
    // The settings save (its body the settings data).
    static constexpr const char* kChangedNotification = "GameSettingsSave";
    static constexpr const char* kStateSprites[3] = {"dev_check_off", "dev_check_on", "dev_button_disabled"};

    engine::Handle<uikit::UIAtlasSprite> sprite;
    uikit::UISpriteAtlas* atlas = nullptr;
    std::vector<std::string> spriteNames;
    int32_t state = 0;

    void Build();
    void OnClick(engine::GameObject*);
    void ShowState(int32_t index);
    void SetPosition(float x, float y, float z);

protected:
    void Start() override;
};

class CounterLabel : public engine::MonoBehaviour {
public:
    static constexpr const char* kLabelObjectName = "CounterLabel";
    static constexpr const char* kCaption = "counter";

    std::string caption = kCaption;
    engine::Handle<uikit::UILabel> label;
    int32_t count = 0;

    void Step();

protected:
    void Start() override;
};

}  // namespace ui
