// A registered view that draws its own frame: a background stretched to the
// frame size, a decorative strip along the top of frames at least 801 wide,
// a close button at the top right and a content object below the top edge
// for the derived window's parts. The frame can be dragged about. Its own
// frame size is re-laid out once a frame after it changes; its layout keeps
// scale 1 and places switchable and standard-size frames by fixed offsets.
//
// A derived window sets its size before the engine starts it and adds its
// parts under `content`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UIAtlasSprite;
class UILegacySlicedSprite;
}  // namespace uikit

namespace ui {

class SpriteButton;

class FramedWindowView : public RegisteredView {
public:
    static constexpr const char* kContentName = "FrameContent";
    static constexpr const char* kContentChildName = "FrameChild";
    static constexpr const char* kBackgroundName = "FrameBackground";
    static constexpr const char* kDecorationName = "FrameDecoration";
    // The close button's object name is also its style.
    static constexpr const char* kCloseName = "close";
    static constexpr const char* kBackgroundSprite = "dev_window_frame";
    static constexpr const char* kDecorationSprite = "dev_title_bar";
    static constexpr const char* kShowEntryBarNotification = globals_names::kShowEntryBar;
    static constexpr int32_t kDecorationWidth = 320;
    static constexpr int32_t kDecorationHeight = 41;
    static constexpr int32_t kDecorationMinWidth = 801;

    void Layout() override;
    void Close() override;
    virtual void OnPlaced() {}
    virtual void OnBuilt() {}
    virtual void OnFrame() {}
    virtual void OnCloseClicked(engine::GameObject* sender);

    void Build();
    void Relayout();
    int32_t GetWidth() const { return frameWidth; }
    int32_t GetHeight() const { return frameHeight; }
    void SetWidth(int32_t value);
    void SetHeight(int32_t value);
    void SetSize(int32_t w, int32_t h);
    void SetLocalPosition(float x, float y);
    void SetBackgroundSprite(const std::string& spriteName);

    engine::Handle<uikit::UILegacySlicedSprite> background;
    engine::Handle<uikit::UIAtlasSprite> decoration;
    engine::Handle<SpriteButton> closeButton;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> contentChild;
    int32_t frameWidth = 1;
    int32_t frameHeight = 1;
    int32_t contentOffsetY = 50;
    bool layoutDirty = false;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceDecoration();
};

}  // namespace ui
