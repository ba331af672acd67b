// Module77's popup with its pictures, greeting and go button.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "features/module77/Module77Names.h"
#include "ui/widgets/GameSprite.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace ui {
class SpriteButton;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// Module77's popup: two pictures (the second by the entry index), a
// greeting with the own name, a text, a footnote and a go button.
class Module77Popup : public ui::WindowBase {
public:
    static Module77Popup* Instance();
    int32_t index = 0;
    std::array<std::string, 2> pictureNames{features::names::kModule77PopupPictureA,
                                            features::names::kModule77PopupPictureB};
    engine::Handle<ui::SpriteButton> goButton;
    engine::Handle<ui::GameSprite> picture1, picture2;
    engine::Handle<uikit::UILabel> greetingLabel, textLabel, noteLabel;
    int32_t releases = 0;

    void ShowIndex(int32_t i);
    static void OnGo(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

}  // namespace features
