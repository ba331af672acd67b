// A code-built labelled sprite button: one game sprite with a centred label
// over it, a collider and a click relay. The sprite shows the normal name,
// the pressed name while the finger is down and the disabled name while
// greyed; an empty pressed or disabled name falls back to the normal one.
// With decorate text on, the label is yellow and its text wrapped in the
// same opening and closing texts as the icon cell's label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Physics.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace ui {

class TextSlot : public UIBehaviourBase {
public:
    static constexpr const char* kSpriteName = "SlotSprite";
    static constexpr const char* kLabelName = "SlotText";
    static constexpr const char* kLabelPlaceholder = "slot";
    static const engine::Color kYellow;
    static const engine::Color kGreyText;

    engine::Handle<GameSprite> sprite;
    engine::Handle<uikit::UILabel> label;
    int32_t width = 1, height = 1;
    int32_t depth = 2;
    std::string normalSprite;
    uikit::UIObjectEventHandler clickHandler;
    std::string text;
    engine::Handle<engine::BoxCollider> collider;
    std::string pressedSprite;
    std::string disabledSprite;
    int32_t labelEffectStyle = 2;
    bool greyed = false;
    bool decorateText = true;

    void Build();
    void OnClick(engine::GameObject*);
    void OnPress(bool pressed);
    void SetSize(int32_t w, int32_t h);
    int32_t GetWidth() const override { return width; }
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }
    const std::string& GetNormalSprite() const { return normalSprite; }
    void SetNormalSprite(const std::string& name) { normalSprite = name; }
    const std::string& GetPressedSprite() const { return pressedSprite; }
    void SetPressedSprite(const std::string& name);
    void SetDisabledSprite(const std::string& name);
    void SetInt(int32_t value) { depth = value; }
    void SetPosition(float x, float y, float z);
    void SetLabelPosition(float x, float y, float z);
    void SetLabelText(const std::string& value);
    void SetLabelEffect(int32_t style);
    void SetGreyed(bool value);
    void RebuildLabel();
    void Clear();

protected:
    void Start() override { Build(); }

private:
    void MakeLabel();
    std::string Shown() const;
};

}  // namespace ui
