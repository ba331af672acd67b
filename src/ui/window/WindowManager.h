// Gives every code-built window its own drawing panel and its place in the
// depth order, keeps a dimming backdrop behind the windows that ask for one,
// and hands out depths to other UI that needs a panel above what is shown.
//
// Depths: NextDepth returns the current depth and adds 5; Open gives the
// window's panel the current depth and adds 5 (the values between belong
// to the window's own parts: its frame ends 4 above its panel). The
// backdrop lies at (window panel depth - 1). When the last window closes,
// the depth starts again at 15. The windows of GameGlobals::UnstackedWindows
// never take the backdrop; its size is the game globals' cover size (the
// HUD span + 100 each way, 1 x 1 until the main scene measures it). Main
// thread only; all state is static.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
}  // namespace uikit

namespace ui {

class WindowManager {
public:
    static constexpr const char* kBackdropSprite = "dev_backdrop";
    static constexpr const char* kBackdropName = "Backdrop";
    static constexpr const char* kPanelName = "WindowPanel";
    static constexpr int32_t kDepthStep = 5;
    static constexpr int32_t kDepthAfterLastClose = 15;
    // The design screen size the touch blocker covers.
    static constexpr float kBlockerWidth = 1136;
    static constexpr float kBlockerHeight = 640;

    static int32_t NextDepth();
    static float WindowZ() { return 0; }
    static void Open(engine::GameObject* window);
    static void OnClosed(engine::GameObject* window, bool destroy);
    static uikit::UIRenderPanel* GetFreePanel();
    static void UpdateBackdrop(engine::GameObject* window, bool opening, float depth);
    static void ShowBackdrop(float depth, bool show);
    static void HideBackdrop();
    static void SetBackdropAlpha(float alpha);
    static void SetBackdropZ(int32_t z);
    static void SetBackdropDepth(int32_t depth);
    static void Close();
    static void Reset();

    // --- the state other code reads and sets
    static int32_t depth;
    static int32_t openCount;
    static bool backdropShown;
    static const std::vector<engine::Handle<engine::GameObject>>& BackdropStack();
    // The shown windows in the order they were shown, the most recent last.
    static const std::vector<engine::Handle<engine::GameObject>>& ShownWindows();
    static const std::vector<engine::Handle<uikit::UIRenderPanel>>& Panels();
    static uikit::UIAtlasSprite* Backdrop();
    static uikit::UIRenderPanel* BackdropPanel();

    // Everything back to the start of a run (tests).
    static void ResetForTests();
};

}  // namespace ui
