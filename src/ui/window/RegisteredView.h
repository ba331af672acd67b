// The component at the root of every code-built window and popup that the
// component registry creates by name. It keeps the view's design size, its
// behaviour flags and the position it was opened from, and follows the
// window protocol: Show hands the view's object to the window manager
// (which puts it under a holder with the window's panel and touch blocker),
// Layout scales the holder to the screen, Close hides or destroys it
// through the window manager. The view's window name is the name of its
// game object. The base draws nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/mvc/WindowCommands.h"

namespace engine {
class Transform;
}

namespace ui {

class RegisteredView : public engine::MonoBehaviour, public framework::IRegisteredView {
public:
    // Sent on every opening, with the boxed false as body.
    static constexpr const char* kViewShownNotification = "RegisteredViewShown";
    // The design size of a full-screen view.
    static constexpr int32_t kFullScreenWidth = 1136;
    static constexpr int32_t kFullScreenHeight = 640;
    // Seconds the fly-back of a closing window takes.
    static constexpr float kCloseDuration = 0.3f;

    RegisteredView() = default;

    // --- the window protocol (derived windows override and call these)
    virtual void Layout();
    virtual void Show();
    void Open(int32_t openArgument) override;
    void Close() override;

    // --- framework::IRegisteredView
    bool IsOpen() const override { return isOpen; }
    engine::Vector3 OpenPosition() const override { return openPosition; }
    void SetOpenPosition(float x, float y, float z) override { openPosition = engine::Vector3(x, y, z); }
    void SetObjectName(const std::string& name) override;

    const std::string& WindowName() const;
    // The name the view was shown under: the game-wide lists of open windows
    // hold it, and its close takes it out of them even when the window has
    // renamed its object since.
    const std::string& ShownName() const { return shownName_.empty() ? WindowName() : shownName_; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    void SetWidth(int32_t value);
    void SetHeight(int32_t value);

    // The holder (the parent of the view's transform), or none.
    engine::Transform* GetParentTransform() const;
    void SetParentPosition(float x, float y, float z);
    void SetRenderQueue(int32_t queue);
    void ClearRenderQueue();
    // The holder panel's depth; 0 without a holder panel.
    int32_t GetPanelDepth() const;
    void ApplyPanelDepth(int32_t depth);
    // Lifts the holder panel one step above every other shown window's
    // holder when one of them lies at or above it (a window may keep a fixed
    // panel depth above the depth order, and a window it opens would
    // otherwise open under it); true when it lifted.
    bool RaiseAboveShown();
    void ResetHolder();
    void PlayCloseTween();
    void OnCloseTweenFinished();
    void FinishClose();
    // Listener of the main channel: the holder's z offset.
    void ApplyZOffset();
    // Closes the switchable window that was current before this one.
    void ClosePrevious();
    static constexpr const char* kClosePreviousMethod = "ClosePrevious";
    static constexpr float kClosePreviousDelay = 0.02f;

    // The last scale Layout computed, else the window scale (not stored).
    // Layout takes the scene context's two scales (1 until the main scene
    // measures its screen): SceneContext::ContentScale, the standard window
    // box fitted into the screen, and SceneContext::DesignScale, 1136 x 640
    // fitted, for full-screen windows.
    static float ScreenScale();
    // Forgets the last computed scale.
    static void ResetStatics();

    bool isOpen = false;
    bool destroyOnClose = true;
    bool blocksTouches = true;
    bool subclassFlag = false;
    int32_t zOffset = 0;
    bool sizeChanged = false;
    bool fitToScreen = true;
    engine::Vector3 openPosition{};
    std::string tipText;
    int32_t width = 1;
    int32_t height = 1;

protected:
    std::string previousWindow_;
    std::string shownName_;
    // The title the window's class gave before its first show (none for most).
    std::optional<std::string> classTipText_;

    RegisteredView(const RegisteredView&) = default;
    void OnDestroy() override;
};

}  // namespace ui
