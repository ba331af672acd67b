// The count picker: a small pop-up in which the player picks a count from 1
// with minus, plus and plus-ten buttons and confirms it; the confirm sends
// the chat's count notification. The chat opens it through the count picker
// service (features/module49/CountPicker.h); nothing in Module49 does.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UILabel;
}
namespace ui {
class IconCell;
class NumberLabelView;
}  // namespace ui

namespace features {

class Module49CountWindow : public ui::WindowBase {
public:
    static Module49CountWindow* Instance();

    engine::Handle<uikit::UILabel> promptLabel;
    engine::Handle<ui::IconCell> plusButton, minusButton, plusTenButton;
    engine::Handle<ui::NumberLabelView> countField;

    void OnButtonClick(engine::GameObject* clicked);
    void OnValueChanged() {}
    int32_t Count() const;

    // The count after a click on the named button (no upper limit; it stops
    // short of overflowing); the same count for any other name.
    static int32_t Step(const std::string& buttonName, int32_t count);

protected:
    void Start() override;
    void OnBuilt() override;
};

}  // namespace features
