// Module22's portrait and name window.
#pragma once

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace ui {
class GameSprite;
class InputField;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

// The portrait and name window: five portraits, a name entry limited to
// Latin letters, digits and CJK ideographs, and the submit that sends the
// checked name with the chosen portrait's number.
class Module22WindowA : public ui::WindowBase {
public:
    engine::Handle<ui::SpriteButton> submitButton;
    engine::Handle<ui::InputField> nameInput;
    engine::Handle<ui::GameSprite> preview;
    engine::Handle<uikit::UIAtlasSprite> selectFrame;
    bool validatorInstalled = false;

    static char16_t ValidateChar(char16_t c);
    void Layout() override;
    void OnPortraitClick(engine::GameObject* clicked);
    void OnSubmit(engine::GameObject*);

protected:
    void OnBuilt() override;
    void OnUpdate() override;
};

}  // namespace features
