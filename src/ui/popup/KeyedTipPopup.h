// A 350 x 220 tip or question with a do-not-show-again check box. Each
// request carries a key: confirming with the box ticked remembers the key
// for the rest of the run, and later requests with it skip the popup and
// run the confirm action at once. One popup at a time, destroyed when it
// closes; everything callers touch is class-wide.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {

class GroupedToggle;
class SpriteButton;

using TipCallback = engine::Multicast<void()>;
using TipCallbackB = engine::Multicast<void()>;

class KeyedTipPopup : public WindowBase {
public:
    static inline engine::Handle<KeyedTipPopup> instance;
    static inline engine::Handle<SpriteButton> cancelButton;
    static inline engine::Handle<SpriteButton> confirmButton;
    static inline engine::Handle<uikit::UILabel> messageLabel;
    static inline engine::Handle<GroupedToggle> dontShowToggle;
    static inline bool toggleVisible = false;
    static inline bool showCancelButton = false;
    static inline TipCallback confirmCallback;
    static inline TipCallbackB cancelCallback;
    // Per key: the check box state recorded when the player confirmed.
    static inline std::map<std::string, bool> answers;
    static inline std::string key;
    static inline std::string message;
    static inline std::optional<std::string> toggleText;  // none: the default caption
    static inline engine::Handle<uikit::UILabel> titleLabel;
    static inline std::string title;

    // A toggle caption of none keeps the caption stored before.
    static void Show(const std::string& key, const std::string& message, TipCallback confirm, TipCallbackB cancel,
                     const std::optional<std::string>& toggleText, const std::string& title);
    static void SetVisible(bool visible);
    static bool IsToggleVisible() { return toggleVisible; }
    // Sets the caption on the existing check box.
    static void SetToggleText(const std::string& text);
    // Closes the popup when it asks the question of the key (an answer
    // no longer wanted), as a cancel without its action.
    static void Withdraw(const std::string& key);
    // The remembered answer of a key is true.
    static bool Answered(const std::string& key);
    // The caption the check box shows now.
    static std::string ToggleCaption();
    // Forgets the answers and options (tests).
    static void ResetForTests();

    void OnBuilt() override;
    void Layout() override;
    void Open(int32_t openArgument) override;
    void Show() override;
    void Close() override { Dismiss(); }
    void Dismiss();
    void OnCancel(engine::GameObject* sender);
    void OnConfirm(engine::GameObject* sender);
};

}  // namespace ui
