// The small window in which a player types a broadcast: how many broadcast
// items the player owns, the room left (Broadcast.h), the text and the send
// button. A code-built window, one for the run (Instance).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}
namespace ui {
class InputField;
class SpriteButton;
}  // namespace ui

namespace features {

class BroadcastWindow : public ui::WindowBase {
public:
    static constexpr const char* kObjectName = "BroadcastWindow";
    static constexpr const char* kFrameSprite = "dev_window_frame";
    static constexpr const char* kTitleBarSprite = "dev_title_bar";
    static constexpr const char* kInputName = "BroadcastInput";
    static constexpr int32_t kLevelNeeded = 20;
    // The character limit the input starts with, before the room takes over.
    static constexpr int32_t kInputLimit = 120;
    // The method that binds the input's validator, run this long after the build.
    static constexpr const char* kBindMethod = "BindValidator";
    static constexpr float kBindDelay = 0.5f;

    static BroadcastWindow* Instance();
    // The window when one was made and is still there; never makes one.
    static BroadcastWindow* Existing();
    static void ResetForTests();
    // Makes the validator's binding callable by name (once).
    static void RegisterType();
    void BindValidator();
    // Shows the window for the broadcast item and how many the player owns.
    void ShowFor(int32_t itemId, int64_t count);
    // Reads the item's count again (after a broadcast was sent).
    void RefreshItemCount();
    void OnTextChanged();
    void OnSend(engine::GameObject* button);
    char16_t ValidateChar(const std::u16string& text, int position, char16_t typed) const;
    void UpdateLabels();

    void OnBuilt() override;
    void Layout() override;
    void Open(int32_t) override { Show(); }

    int32_t room = 30;
    int32_t itemId = 0;
    int64_t itemCount = 0;
    engine::Handle<uikit::UILabel> titleLabel, countLabel, roomLabel;
    engine::Handle<ui::SpriteButton> sendButton;
    engine::Handle<ui::InputField> input;
};

}  // namespace features
