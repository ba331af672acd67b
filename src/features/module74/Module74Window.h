// Module74's window: the progression's current step on the left card (its
// seven values) and the next step on the right (the same values with the
// increments the step adds), seven step markers, a count line, a cost line
// shown while the step is pending, a seal, the action button and two
// links. A state whose step has grown flips both cards (26 timer steps)
// before it is drawn; the end of a pending state loads an effect model into
// the scene with the group's texture. The widgets come with the window's
// bundle; its state is asked for once they exist.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Texture2D;
}
namespace framework {
class LoadParam;
}
namespace net {
class Msg0686;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class Module74Mediator;

// The texts one state draws.
struct Module74Texts {
    std::string titleA, titleB, valuesA, valuesB, cost, count;
    bool pending = false;
    int32_t litMarkers = 0;
};

class Module74Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kMarkerCount = 7;
    static constexpr int32_t kGroupCount = 10;
    static constexpr int32_t kLastStep = 10;
    static constexpr float kFlipStep = 0.08f;

    std::shared_ptr<Module74Mediator> mediator;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIAtlasSprite> backdrop, cardA, cardB, seal;
    engine::Handle<uikit::UILabel> titleA, titleB, valuesA, valuesB, countLabel, costLabel, linkA, linkB;
    engine::Handle<ui::SpriteButton> actionButton;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> markers;
    std::shared_ptr<const net::Msg0686> info;
    int32_t lastStep = 0;
    engine::Handle<engine::Texture2D> texture;
    engine::Handle<engine::GameObject> model;

    // The texts of a state; none for a group outside 1-10 or a group list
    // without the group's name.
    static std::optional<Module74Texts> TextsOf(const net::Msg0686& m);
    // The cost as shown: its decimal, or above 1000 the thousands format.
    static std::string CostText(int32_t cost);
    static std::string UiBundlePath();

    void Open(int32_t openArgument) override;
    void Close() override;
    void ShowInfo(const std::shared_ptr<const net::Msg0686>& state);
    void FlipStep();
    void OnActionClick(engine::GameObject*);
    void OnLinkClick(engine::GameObject* clicked);
    void BuildWidgets(framework::LoadParam& loaded);
    void OnTextureLoaded(framework::LoadParam& loaded);
    void OnModelLoaded(framework::LoadParam& loaded);

protected:
    void OnBuilt() override;

private:
    void Draw(const net::Msg0686& m);
    void DestroyWidgets();
    void SetFlipLabelsActive(bool active);
};

}  // namespace features
