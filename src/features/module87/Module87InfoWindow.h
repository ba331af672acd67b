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
namespace framework {
class LoadParam;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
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
    uikit::UISpriteAtlas* titleAtlas = nullptr;
    engine::Handle<uikit::UIAtlasSprite> title;

    // The configured rules text of the board.
    static std::string RulesText(int32_t boardId);
    void OnCloseClick(engine::GameObject* clicked);
    // Module87's atlas is in: the title is built from it.
    void OnAtlasLoaded(framework::LoadParam& asset);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
