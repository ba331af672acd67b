// The game's one text popup: a block of text in a small framed box over a
// dimmed screen, shown by any feature with one call, optionally with a
// live time-left countdown after the text. A tap anywhere closes it. While
// it shows, the Module65 on-screen panel is hidden (IModule65Hud).
//
//   TextPopup::Show(text, -1)->Show();        // plain text
//   TextPopup::Show(text, endServerSecond)->Show();
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Physics.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollBox;
}

namespace features {

// Module65's on-screen panel, hidden while the popup shows (none installed:
// nothing to hide).
class IModule65Hud {
public:
    static constexpr const char* kServiceName = "features::IModule65Hud";
    virtual ~IModule65Hud() = default;
    virtual void SetVisible(bool visible) = 0;
};

class TextPopup : public ui::WindowBase {
public:
    static constexpr int32_t kDefaultLabelWidth = 378;
    static constexpr int32_t kWidth = 410;
    // A text at least this tall is shown in the scroll view.
    static constexpr float kScrollHeight = 560.0f;

    // The popup (made on first use) with the text and the countdown end in
    // server seconds (-1: none); the caller then shows it.
    static TextPopup* Show(const std::string& text, int64_t endTime);
    static engine::Handle<TextPopup> instance;

    engine::Handle<ui::ScrollBox> scrollView;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UILabel> longLabel;
    std::string text;
    int64_t endTime = -1;
    engine::Handle<uikit::UIAtlasSprite> backdrop;
    engine::Handle<engine::BoxCollider> blocker;
    engine::Handle<uikit::UIAtlasSprite> panelSprite;
    int32_t labelWidth = kDefaultLabelWidth;
    int32_t remaining = 0;
    // The last mouse test's ray hit, and whether a press has been tested
    // since the popup last closed.
    engine::RaycastHit hit;
    bool pressHandled = false;

    using ui::WindowBase::Show;
    // The window's own layout: the holder stands far in front, and the
    // popup's full-screen blocker takes the taps instead of the holder's.
    void Layout() override;
    void Layout(const std::string& value, int64_t end);
    void Close() override;
    void OnPress(engine::GameObject*, bool pressed);
    void Tick();
    // The scroll view has built itself: a text too tall for the box goes in it.
    void OnScrollViewReady(engine::GameObject*);

protected:
    void OnBuilt() override;
    // A press of the mouse closes the popup when it lands on anything.
    void OnUpdate() override;

private:
    void BuildLayout();
    void ShowLongText();
};

}  // namespace features
