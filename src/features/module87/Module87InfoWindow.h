// The ring draw's rules window: a frame, a title image from Module87's
// atlas, the rules text (one of two configured texts by the board) that
// scrolls vertically in its clip region, and a close button.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class Module87InfoWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 320, kHeight = 400, kRenderQueue = 4000, kClipSide = 260, kOrdering = -300;

    engine::Handle<ui::SpriteButton> closeButtonB;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<uikit::UILabel> text;
    engine::Handle<engine::BoxCollider> textCollider;

    // The configured rules text of the board.
    static std::string RulesText(int32_t boardId);
    void OnCloseClick(engine::GameObject* clicked);

protected:
    void OnBuilt() override;
};

}  // namespace features
