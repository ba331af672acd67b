/*
 * Builds a text input from code: a background sprite, a label, the kit's input component and a
 * collider for clicks. Build creates the parts from the stored fields. Setters for size, initial
 * text, overflow and pivot store their value and set the dirty mark, and Rebuild carries them over
 * to the parts and clears it. Depth and position take effect directly, while SetText needs the
 * built parts and throws without them.
 */
#include "ui/widgets/InputField.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "ui/UIAssets.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/skin/LiteralTable.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// The scale of the game's labels.
const engine::Vector3 kLabelScale{1, 1, 1};

}  // namespace

// The order matters: the input component is given the finished label, and SetDepth at the end
// layers parts that must exist by then. The background gets its size in Rebuild, not here.
void InputField::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    background = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(gameObject());
    background->gameObject()->SetName(kBackgroundName);
    background->SetAtlas(UIAssets::GetAtlasA());
    background->SetSpriteName(LiteralTable::Get(skinName, kNormalPart));
    background->SetRawPivot(uikit::UIElementPivot::TopLeft);
    background->transform()->SetLocalPosition(engine::Vector3(0, -2, 0));

    label = uikit::UITools::CreateWidget<uikit::UILabel>(gameObject());
    // The shared font, or the engine's default font before one is loaded
    // (a label without a font prints nothing).
    if (uikit::UIFont* font = UIAssets::GetFont())
        label->SetBitmapFont(font);
    else
        label->SetTrueTypeFont(engine::Font::GetDefault().get());
    label->SetRawPivot(uikit::UIElementPivot::TopLeft);
    label->SetOverflowMethod(overflow);
    label->transform()->SetLocalPosition(engine::Vector3(labelX, -7.6f, -0.1f));
    label->SetEncoding(false);
    label->SetText(text);
    label->transform()->SetLocalScale(kLabelScale);
    // The label fills what its offset leaves of the field. The y of -7.6 is cut to -7, so a 200 by
    // 40 field with labelX 10 gives a label of 190 by 33.
    label->SetDimensions(int32_t(float(width) - labelX), height + int32_t(label->transform()->localPosition().y));
    label->SetMaxLineCount(maxLines);
    label->SetEffectStyle(uikit::UILabel::Effect::None);
    label->SetEffectColor(engine::Color(0, 0, 0, 255));
    label->SetFontSize(fontSize);

    input = gameObject()->AddComponent<uikit::UIInput>();
    input->label = label;
    input->keyboardType = inputMode;
    // maxLength serves twice: as the input's character limit here and as the width limit in
    // LimitChar.
    input->characterLimit = maxLength;
    // The optional callback is registered ahead of the field's own handler.
    if (changeCallback) uikit::EventDelegate::Add(&input->onChange, *changeCallback);
    // Every change of the input's value reaches the field's own handler.
    uikit::EventDelegate::Add(&input->onChange,
                              uikit::EventCallback(engine::Callback<void()>(this, &InputField::OnChange), "OnChange"));

    collider = uikit::UITools::AddBoxCollider(gameObject());
    // The field extends right and down from its origin, so the centre has a negative y: 200 by 40
    // gives (100, -20).
    collider->SetCenter(engine::Vector3(float(width / 2), float(-(height / 2)), 1));
    collider->SetSize(engine::Vector3(float(width), float(height), 1));
    SetDepth(depth);
}

void InputField::Rebuild() {
    if (!label) return;  // waits for the build
    label->SetPivot(labelPivot);
    label->SetOverflowMethod(overflow);
    // A Top pivot needs the label's origin at the middle of the field's upper edge. For other
    // pivots no new position is set here.
    if (labelPivot == uikit::UIElementPivot::Top)
        label->transform()->SetLocalPosition(engine::Vector3(float(width) * 0.5f, -9, -0.1f));
    const engine::Vector3 at = label->transform()->localPosition();
    // Read after the pivot and position are settled, because the remaining size depends on them:
    // at y = -9 a field 40 high leaves the label 31.
    label->SetDimensions(width - int32_t(at.x), int32_t(at.y) + height);
    if (background) background->SetDimensions(width, height);
    label->SetText(text);
    label->MakePixelPerfect();
    dirty = false;
}

// The base build must run first, since it creates the background and label adjusted here. The
// label keeps the size computed there; its position and line mode change.
void MultiLineInputField::Build() {
    InputField::Build();
    background->SetRawPivot(uikit::UIElementPivot::TopLeft);
    label->SetRawPivot(uikit::UIElementPivot::TopLeft);
    label->transform()->SetLocalPosition(engine::Vector3(labelX, -8, 0));
    label->SetMultiLine(true);
    label->SetEncoding(false);
}

// Nothing visible changes until Rebuild runs; before the build the values are simply picked up by
// Build.
void InputField::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    dirty = true;
}

void InputField::SetInitialText(const std::string& value) {
    text = value;
    dirty = true;
}

void InputField::SetOverflow(int32_t value) {
    overflow = value;
    dirty = true;
}

void InputField::SetLabelPivot(int32_t value) {
    labelPivot = value;
    dirty = true;
}

void InputField::SetDepth(int32_t value) {
    depth = value;
    // Can be called before the build, because Build ends with SetDepth(depth). The label lies one
    // layer above the background so that the text is not covered.
    if (background) background->SetDepth(depth);
    if (label) label->SetDepth(depth + 1);
}

void InputField::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), float(z)));
}

void InputField::SetText(const std::string& value) {
    // Before the build there is no label or input to write to; SetInitialText is the call for that
    // time.
    if (!label || !input) throw std::logic_error("an input field's text is set after its build");
    label->SetText(value);
    input->SetValue(value);
}

// Returns what the label holds, and an empty string before the build.
std::string InputField::GetText() const { return label ? label->GetText() : std::string(); }

uikit::UILabel* InputField::GetLabel() const { return label.get(); }

void InputField::OnChange() {
    if (changeHandler) changeHandler.Invoke(gameObject());
}

// Returns the character to accept it and 0 to reject it.
char32_t InputField::LimitChar(const std::string& current, char32_t character) const {
    // The shared width check of the chat views, with this field's own width.
    if (character <= 0xFFFF)
        return ChatViewUtil::LimitInputWidth(maxLength, current, char16_t(character)) != 0 ? character : 0;
    // Beyond the basic plane a character is two code units of two columns.
    return ChatViewUtil::LimitInputWidth(maxLength - 2, current, u'\uFFFF') != 0 ? character : 0;
}

}  // namespace ui
