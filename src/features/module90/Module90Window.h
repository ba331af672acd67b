// Module90's window: the event's picture, its dates, its text, one big
// number drawn in digit sprites beside a unit sprite, a count line, a close
// button and the action button that leads to the top-up window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg1108;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

class Module90Mediator;

class Module90Window : public ui::WindowBase {
public:
    static constexpr int32_t kSeparatorText = 24, kDroppedText = 25, kActionText = 110426, kDateText = 111600,
                             kCountText = 111601, kReachedText = 111602;
    static constexpr int32_t kDigitY = -203, kDigitStep = 30, kLeadingOneStep = 28;

    engine::Handle<uikit::UILabel> dateLabel;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<ui::TextureView> backgroundPicture;
    engine::Handle<ui::IconCell> closeCell;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UIAtlasSprite> lastDigit;
    int32_t digitAnchorX = 855;
    std::shared_ptr<net::Msg1108> record;
    // Every digit sprite drawn, in the order drawn.
    std::vector<engine::Handle<uikit::UIAtlasSprite>> digits;
    std::shared_ptr<Module90Mediator> mediator;

    // The x of each digit sprite of n (last digit first; the leading digit last).
    static std::vector<int32_t> DigitXs(int32_t n, int32_t anchor);

    void BuildLayout();
    void SetData(const std::shared_ptr<net::Msg1108>& value);
    void ShowNumber(int32_t n);
    void OnCloseButton(engine::GameObject*);
    void OnActionButton(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
