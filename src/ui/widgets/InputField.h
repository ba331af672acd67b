// The code-built text entry of the game's windows: a sliced background, a
// label for the text, the kit's text input bound to that label and a box
// collider that makes it touchable. Size, initial text, overflow and label
// pivot are applied by the next update (Rebuild); depth, position and the
// direct text setter at once. MultiLineInputField lets the label take
// several lines.
//
//   auto field = UIFactory::CreateInputField(window, 20, -40, 200, 30);
//   field->SetInitialText("输入名字");
//   ... field->GetText();
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIInput;
class UILabel;
class UILegacySlicedSprite;
}  // namespace uikit

namespace ui {

class InputField : public engine::MonoBehaviour {
public:
    static constexpr const char* kSkinName = "input";
    static constexpr const char* kBackgroundName = "InputBackground";
    static constexpr const char* kNormalPart = "normal";

    std::string skinName = kSkinName;
    uikit::UIObjectEventHandler changeHandler;
    engine::Handle<uikit::UILegacySlicedSprite> background;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<engine::BoxCollider> collider;
    float labelX = 6.0f;
    int32_t maxLength = 1000;
    int32_t inputMode = 0;
    bool dirty = false;
    int32_t width = 0;
    int32_t height = 0;
    std::string text;
    int32_t labelPivot = 0;
    int32_t overflow = 0;
    engine::Handle<uikit::UIInput> input;
    int32_t depth = 0;
    std::optional<uikit::EventCallback> changeCallback;
    int32_t maxLines = 0;
    int32_t fontSize = 18;

    virtual void Build();
    void Rebuild();

    void SetSize(int32_t w, int32_t h);
    void SetInitialText(const std::string& value);
    void SetOverflow(int32_t value);
    void SetLabelPivot(int32_t value);
    void SetDepth(int32_t value);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    // After the build: the label's text and the input's value.
    void SetText(const std::string& value);
    std::string GetText() const;
    uikit::UILabel* GetLabel() const;
    void OnChange();
    // The width-limited input check: characters below 255 count 1, others
    // 2; a character that would take the text past maxLength gives 0.
    char32_t LimitChar(const std::string& current, char32_t character) const;

protected:
    void Start() override { Build(); }
    void Update() override {
        if (dirty) Rebuild();
    }
};

class MultiLineInputField : public InputField {
public:
    void Build() override;
};

}  // namespace ui
