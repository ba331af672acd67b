// An on-screen keypad for typing a whole number: ten digit keys, backspace,
// confirm and close, and a display that shows the number with a separator
// after every three digits typed. Confirm writes the number without
// separators into the owner's target label, runs the owner's callback and
// hides the keypad. The owner assigns the key objects, the root and the
// labels before the keypad starts; the keypad builds none of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UILabel;
}

namespace ui {

class NumberKeypad : public engine::MonoBehaviour {
public:
    // Several targets, called in the order added.
    using NumberKeypadCallback = engine::Multicast<void()>;

    static constexpr const char* kObjectName = "NumberKeypad";
    // The scene object the keypad's root is put under.
    static constexpr const char* kParentName = "UI Root";
    static constexpr const char* kSeparator = ",";
    static constexpr const char* kEmptyText = "0";
    static constexpr std::size_t kMaxLength = 12;

    static NumberKeypad* Instance();

    void Show(float x, float y);
    void SetValue(int32_t n);
    void OnDigit(engine::GameObject* key);
    void OnBackspace(engine::GameObject* key);
    void OnConfirm(engine::GameObject* key);
    void OnClose(engine::GameObject* key);

    std::array<engine::Handle<engine::GameObject>, 10> digitKeys;
    engine::Handle<engine::GameObject> backspaceKey;
    engine::Handle<engine::GameObject> confirmKey;
    engine::Handle<engine::GameObject> closeKey;
    engine::Handle<engine::GameObject> root;
    engine::Handle<uikit::UILabel> display;
    int32_t groupCount = 0;
    float posX = 0;
    float posY = 0;
    std::string text;
    engine::Handle<uikit::UILabel> target;
    NumberKeypadCallback callback;

protected:
    void Start() override;

private:
    void ShowText(const std::string& shown);
};

}  // namespace ui
