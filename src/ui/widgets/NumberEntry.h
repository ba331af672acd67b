// A tappable number field and the ten-key pad window it opens. The field
// shows its number on a background; a tap opens the keypad, and the number
// confirmed there comes back into the field (clamped to its maximum) or to
// the field's change callback. Other features may open the keypad directly
// with a callback of their own.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "framework/mvc/GameDelegates.h"
#include "ui/popup/PopupNames.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
class UILegacySlicedSprite;
}  // namespace uikit

namespace ui {

class NumberLabelView : public WindowBase {
public:
    using NumberLabelCallback = engine::Multicast<void()>;
    using GameDelegate = engine::Callback<void()>;

    static constexpr const char* kBackgroundName = "NumberBackground";
    static constexpr const char* kLabelName = "NumberLabel";

    // The object name the windows give their number fields
    // (UIFactory::CreateNumberLabelView).
    static constexpr const char* kObjectName = "NumberField";

    void Build();
    void SetSize(int32_t w, int32_t h) {
        fieldWidth = w;
        fieldHeight = h;
    }
    using WindowBase::SetPosition;
    void SetPosition(int32_t px, int32_t py);
    void SetInt(int32_t max) { maxValue = max; }
    void SetValue(int32_t v);
    // The shown number; an empty text reads as 0.
    int32_t GetValue() const;
    void OnClick(engine::GameObject* clicked);
    void OnKeypadValue(int32_t number);

    engine::Handle<uikit::UILegacySlicedSprite> fieldBackground;
    engine::Handle<uikit::UILabel> label;
    GameDelegate onChange;
    int32_t value = 0;
    int32_t depth = 2;
    NumberLabelCallback onBuilt;
    int32_t fieldWidth = 0;
    int32_t fieldHeight = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t maxValue = -1;

protected:
    void Start() override { Build(); }
    void Update() override {}
};

class KeypadWindow : public WindowBase {
public:
    using GameCallbackA = framework::GameCallbackA;

    static constexpr const char* kRegistryName = "KeypadWindow";
    static constexpr const char* kDisplaySprite = "dev_bar_bg";
    // The delete key's mark, a backspace tag (not the close button's cross).
    static constexpr const char* kDeleteIconSprite = "keypad_delete";
    static constexpr const char* kDeleteName = "Delete";
    static constexpr const char* kConfirmName = "Confirm";
    static constexpr const char* kDisplayName = "Display";
    // Put between each three digits of the display, and removed again
    // before the number is read.
    static constexpr const char* kSeparator = popup::kReviveSeparator;
    static constexpr int32_t kConfirmTextId = 11;
    static constexpr std::size_t kMaxDisplayLength = 6;

    static GameCallbackA callback;

    // The display text of a number: digits grouped by three.
    static std::string Format(int32_t n);

    void Build();
    void OnDigit(engine::GameObject* key);
    void OnFunction(engine::GameObject* key);
    void Close() override;

    engine::Handle<uikit::UILabel> display;
    int32_t entry = 0;

protected:
    void Start() override;
    void OnBuilt() override { Build(); }
};

}  // namespace ui
