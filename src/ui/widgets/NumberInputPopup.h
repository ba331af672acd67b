// A small window with one text input and a confirm button: the player types
// a number and confirms, and the popup hands it, as an int32, to the
// callback it was shown with. One popup, made on first use under the UI root
// and reused: closing only hides it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/InputField.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UIInput;
class UILabel;
}  // namespace uikit

namespace ui {

class NumberInputPopup : public WindowBase {
public:
    // Several targets, called in the order added.
    using NumberInputCallback = engine::Multicast<void(int32_t)>;

    static constexpr const char* kObjectName = "NumberInputPopup";
    static constexpr const char* kButtonCaption = "OK";
    // The same key as the keyed tip popup's confirm caption.
    static constexpr const char* kConfirmKey = "tip_confirm";

    static NumberInputCallback callback;

    static void Show(NumberInputCallback onNumber);
    static NumberInputPopup* Instance();

    void BuildParts();
    void OnConfirm(engine::GameObject* pressed);
    void Dismiss();
    void Close() override { Dismiss(); }
    void ShowFrame(bool shown);

    engine::Handle<InputField> inputField;

protected:
    void OnBuilt() override { BuildParts(); }
};

}  // namespace ui
