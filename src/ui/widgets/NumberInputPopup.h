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
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UIInput;
class UILabel;
}  // namespace uikit

namespace ui {

// The factory's text input: a background, a label and the kit's input.
class InputField : public engine::MonoBehaviour {
public:
    static constexpr const char* kBackgroundSprite = "dev_list_row";

    static engine::Handle<InputField> Create(engine::GameObject* parent, int32_t x, int32_t y, int32_t w, int32_t h);

    void SetPosition(float x, float y, float z);
    void SetSize(int32_t w, int32_t h);
    // The label's text; empty without a label.
    std::string GetText() const;
    // The input's value (empty clears it).
    void SetOption(const std::string& value);

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIInput> input;
    int32_t width = 100;
    int32_t height = 30;

protected:
    void Update() override;

private:
    bool rebuild_ = false;
};

class NumberInputPopup : public WindowBase {
public:
    using NumberInputCallback = engine::Callback<void(int32_t)>;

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
