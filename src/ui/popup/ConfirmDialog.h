// The game's one shared message box: a message, an optional title, up to
// two buttons with their own callbacks and, for a request without a confirm
// action, a close by itself after a countdown. Callers set the class-wide
// options (captions, two-button layout, message layout) and call Show on
// Instance(); every close puts the options back to their defaults and
// destroys the dialog, so the next request builds a fresh one. The dialog
// draws above the other windows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {

class SpriteButton;

// A callback without arguments; one value may hold several targets, called
// in the order they were added.
using DialogCallback = engine::Multicast<void()>;

class ConfirmDialog : public WindowBase {
public:
    static constexpr int32_t kFirstCaptionId = 101210;
    static constexpr int32_t kSecondCaptionId = 101211;
    static constexpr int32_t kCountdownStart = 8;
    static constexpr int32_t kDefaultQueue = 3460;

    // --- class-wide options, reset by every close
    static inline std::string firstCaption;  // empty: the text of kFirstCaptionId
    static inline std::string secondCaption;
    static inline int32_t messageSpacingY = 0;
    static inline bool showCornerButton = true;
    static inline int32_t messageHeight = 106;
    static inline int32_t messageOffsetY = 0;
    static inline int32_t messageAlignment = 2;
    static inline engine::Handle<uikit::UILabel> messageLabel;
    static inline DialogCallback firstCallback;
    static inline DialogCallback secondCallback;
    static inline engine::Handle<ConfirmDialog> instance;
    static inline std::string message;
    static inline std::string title;
    // Set by Show, cleared by every close; other features read it.
    static inline bool isShowing = false;
    static inline bool showSecondButton = false;
    static inline bool firstButtonLeft = true;

    // The dialog, created under its fixed object name when there is none.
    static ConfirmDialog* Instance();
    // The options back at their defaults (what every close does).
    static void ResetOptions();

    using WindowBase::Show;
    void Show(const std::string& message, DialogCallback firstCallback, const std::string& title,
              DialogCallback secondCallback, int32_t queueOverride, bool lightText, int32_t fontSize, int32_t width,
              int32_t height);

    void Layout() override;
    void Close() override { Dismiss(); }
    void Dismiss();
    void OnBuilt() override;
    // The countdown step (scheduled by name, once a second).
    void Tick();
    void OnFirstButton(engine::GameObject* sender);
    void OnSecondButton(engine::GameObject* sender);

    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<SpriteButton> firstButton;
    engine::Handle<SpriteButton> secondButton;
    bool lightText = false;
    int32_t messageFontSize = 0;
    int32_t queueOverride = 0;
    int32_t countdown = kCountdownStart;

private:
    void BuildParts();
    // Set while the first button closes the dialog: the confirm action runs
    // alone, the second callback does not run with it.
    bool confirming_ = false;
};

}  // namespace ui
