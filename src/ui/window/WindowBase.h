// The base of the code-built windows: the standard frame beside the window
// (a frame object with its own panel, a title bar with a title label and a
// close button), a sliced background under the window, a content root for
// the window's own parts and a prefab child. A window class calls Init with
// its design size (most use 974 x 535) and builds under contentRoot; the
// frame follows its size and keeps its depth above the window's panel.
//
// The frame and the background are siblings of the window under its holder;
// a later window under the same holder takes them over by name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UIAtlasSprite;
class UIElement;
class UILabel;
class UIRenderPanel;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

class SpriteButton;

class WindowBase : public RegisteredView {
public:
    static constexpr const char* kFrameName = "WindowFrame";
    static constexpr const char* kTitleBarName = "TitleBar";
    static constexpr const char* kCloseButtonName = "CloseButton";
    static constexpr const char* kTitleLabelName = "TitleLabel";
    static constexpr const char* kContentRootName = "Content";
    static constexpr const char* kPrefabChildName = "PrefabChild";
    static constexpr const char* kBackgroundName = "WindowBackground";
    static constexpr const char* kTitleBarSprite = "dev_title_bar";
    static constexpr const char* kBackgroundSprite = "dev_window_frame";
    static constexpr const char* kCloseButtonSprite = "dev_close";
    static constexpr const char* kInitialTitle = "";
    static constexpr int32_t kStandardWidth = 974;
    static constexpr int32_t kStandardHeight = 535;

    WindowBase() = default;

    void Init(int32_t width, int32_t height);
    void BuildFrame();
    // The frame parts in the holder panel: the panel's own when a window
    // before left them there, else new ones; the close button closes this
    // window.
    void AttachFrame();
    // A kept window shown again: its frame parts in its current panel,
    // shown, with its sprites and layout.
    void ReattachFrame();
    // The window's refresh: lays it out, then positions it and its frame.
    void Layout() override;
    // The window base's own layout (derived layouts call it first).
    void Build() { WindowBase::Layout(); }
    // The view's Show, then the window's depth above the holder panel.
    void Show() override;
    // Init with the current size, the layout again and the frame sprite shown.
    void Refresh();
    void LayoutFrame();
    void SetDepth(int32_t depth);
    // The open step again (Show), then the depth above the holder panel. A
    // window that must do more when it is shown again overrides it.
    virtual void RefreshDepth();
    void Reopen();
    void ToggleBackground();
    virtual void SetPosition(float x, float y, float z);
    void SetBackgroundPosition(float x, float y, float z);
    void SetBackgroundSprite(const std::string& spriteName);
    void SetCloseButtonSprite(const std::string& spriteName);
    engine::GameObject* GetBackgroundObject() const;
    virtual void OnCloseClicked(engine::GameObject* sender);
    void Close() override;

    virtual void OnBuilt() {}
    virtual void OnUpdate() {}
    virtual void OnClosed() {}
    // Moves a close button in from the screen's edge by what the edge would
    // cut of its picture, or until it stands margin pixels clear of the
    // edge (the frame's own each frame; a window's own close button from
    // its OnUpdate).
    static void KeepOnScreen(engine::Transform* button, uikit::UIElement* picture, float margin = 0);

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    // Stand-in for the sprite button until the kit's button exists: a
    // clickable sprite.
    engine::Handle<SpriteButton> closeButton;
    engine::Handle<engine::GameObject> contentRoot;
    engine::Handle<engine::GameObject> prefabChild;
    bool startFlag = true;
    engine::Handle<engine::GameObject> frameObject;
    engine::Handle<uikit::UIRenderPanel> framePanel;
    engine::Vector2 backgroundOffset{0, 0};
    // The picture this window gave its background (SetBackgroundSprite): the
    // background is shared by the windows of a panel, and the window gives
    // it this picture back each time it takes the frame; none set, the
    // frame's own.
    uikit::UISpriteAtlas* ownBackgroundAtlas = nullptr;
    std::string ownBackgroundSprite;
    engine::Handle<uikit::UILabel> titleLabel;
    int32_t headerHeight = 50;
    // Whether a newer window's backdrop lies over this one: a window the
    // manager shows, under the backdrop of a window opened above it.
    bool CoveredByNewerWindow() const;
    // While covered, the frame's close button is not shown (it would stand
    // dimmed beside or under the close button of the window above); it
    // comes back when the window is on top again. Only its scale changes:
    // whether it is active stays the window's own choice.
    void HideCloseWhileCovered();
    bool closeCovered = false;
    engine::Vector3 closeScale{1, 1, 1};

protected:
    WindowBase(const WindowBase&) = default;
    void Start() override;
    void Update() override;
};

}  // namespace ui
