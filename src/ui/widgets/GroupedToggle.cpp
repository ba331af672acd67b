/*
 * Builds a check box with a label from stored settings and keeps it in step with its group. Start
 * runs Build, which makes box, mark and label, wires the clicks and then reapplies the stored grey
 * state and label size. Text, colour and effect changes set dirty flags that Update works off,
 * while depth, state and grey reach existing parts directly. A click goes through OnClick, which
 * settles the group before telling the owner.
 */
#include "ui/widgets/GroupedToggle.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/CheckBoxWiring.h"
#include "ui/widgets/ToggleGroup.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

GroupedToggle::GroupedToggle() : styleKey(LiteralTable::kCheckSkin) {}

void GroupedToggle::Start() {
    Build();
    // Moved out and cleared before the call, so it runs once and may itself set a new
    // builtCallback without that being wiped afterwards.
    if (builtCallback) {
        engine::Callback<void()> once = std::move(builtCallback);
        builtCallback = {};
        once();
    }
}

void GroupedToggle::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    boxSprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
    boxSprite->gameObject()->SetName(popup::kToggleBoxName);
    boxSprite->SetAtlas(UIAssets::GetAtlasA());
    // The three parts stack on successive depths, which SetDepth repeats: depth 5 puts the box at
    // 5, the mark at 6 and the label at 7.
    boxSprite->SetDepth(depth);
    boxSprite->SetSpriteName(LiteralTable::Get(styleKey, LiteralTable::kOff));
    boxSprite->SetSpriteType(uikit::UISpriteType::Sliced);
    boxSprite->SetDimensions(30, 30);

    checkSprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
    checkSprite->gameObject()->SetName(popup::kToggleMarkName);
    checkSprite->SetAtlas(UIAssets::GetAtlasA());
    checkSprite->SetDepth(depth + 1);
    checkSprite->SetSpriteName(LiteralTable::Get(styleKey, LiteralTable::kOn));
    checkSprite->MakePixelPerfect();

    // The label takes the shared UI font when it is loaded, else the
    // factory's default font (the development data has no bitmap font).
    {
        label = UIFactory::CreateLabel(gameObject(), popup::kToggleInitialText, 0, 0, 100, 30, 20);
        if (UIAssets::GetFontAlt() != nullptr) label->SetBitmapFont(UIAssets::GetFontAlt());
        // The label starts blank; text given through SetText is put in by ApplyStyle on a later
        // Update.
        label->SetText("");
        // A left label hangs by its right edge at x -20 and so grows away from the box; the usual
        // one starts at x 16 and grows to the right.
        if (leftLabel) {
            label->SetPivot(uikit::UIElementPivot::Right);
            label->transform()->SetLocalPosition(Vector3(-20, -2, 0));
        } else {
            label->SetPivot(uikit::UIElementPivot::Left);
            label->transform()->SetLocalPosition(Vector3(16, -2, 0));
        }
        label->SetColor(labelColor);
        label->SetDepth(depth + 2);
        label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
        label->SetEffectColor(engine::Color(0, 0, 0, 1));
        // Zero means no size was chosen, and the label keeps the one it was created with.
        if (labelFontSize != 0) label->SetFontSize(labelFontSize);
    }

    // The state and handlers stored before Start are passed in here; from now on the check box
    // holds the state that GetState reports.
    CheckBoxParts parts = WireCheckBox(gameObject(), *boxSprite, *checkSprite, state, stateHandler, clickHandler,
                                       uikit::UIObjectEventHandler::Callback(this, &GroupedToggle::OnClick));
    collider = parts.collider;
    checkBox = parts.checkBox;

    // Called again now that the parts exist, because earlier calls could do no more than store
    // their values.
    SetGreyed(greyed);
    SetLabelSize(labelWidth, labelHeight);
}

void GroupedToggle::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // In a group the toggle acts like a radio button: the group is cleared and this one set, so
    // clicking a checked member leaves it checked. The order matters, as clearing last would
    // uncheck this one too.
    if (!groupName.empty()) {
        ToggleGroup::GetOrCreate(groupName)->ClearAll();
        SetState(true);
    }
    RefreshLabelColour();
    // Comes last so that the owner receives the settled state.
    if (toggleCallback) toggleCallback.Invoke(this, GetState());
}

void GroupedToggle::LeaveGroup() { ToggleGroup::Leave(this, groupName); }

// Reads the check box and not the state field, so the answer is false until Build has wired one.
bool GroupedToggle::GetState() const { return checkBox ? checkBox->IsChecked() : false; }

void GroupedToggle::SetState(bool value) {
    state = value;
    if (checkBox) checkBox->SetChecked(value);
    RefreshLabelColour();
}

void GroupedToggle::SetGroupName(const std::string& name) { ToggleGroup::Move(this, groupName, name); }

// Stores the text and leaves the label to the next Update, so several changes in a frame are
// applied together.
void GroupedToggle::SetText(const std::string& text) {
    labelText = text;
    styleDirty = true;
}

void GroupedToggle::SetColor(float r, float g, float b, float a) {
    labelColor = engine::Color(r, g, b, a);
    styleDirty = true;
}

void GroupedToggle::SetOption(int32_t effectStyle) {
    if (effectStyle == labelEffect) return;
    labelEffect = effectStyle;
    effectDirty = true;
}

void GroupedToggle::SetDepth(int32_t value) {
    depth = value;
    if (boxSprite) boxSprite->SetDepth(value);
    if (checkSprite) checkSprite->SetDepth(value + 1);
    if (label) label->SetDepth(value + 2);
}

void GroupedToggle::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void GroupedToggle::SetGreyed(bool value) {
    greyed = value;
    if (!boxSprite) return;
    boxSprite->SetColor(value ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1));
    // With its collider off, a greyed toggle gets no clicks.
    if (collider) collider->SetEnabled(!value);
}

void GroupedToggle::SetLabelSize(int32_t w, int32_t h) {
    labelWidth = w;
    labelHeight = h;
    // Zero in either dimension keeps the layout from Build, so (120, 0) is stored without effect.
    // Two nonzero values replace that layout, including a left label's, with a top-left box whose
    // height follows the text.
    if (w == 0 || h == 0 || !label) return;
    label->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    label->SetDimensions(w, h);
    label->SetPivot(uikit::UIElementPivot::TopLeft);
    label->transform()->SetLocalPosition(Vector3(16, 14, 0));
}

void GroupedToggle::ApplyStyle() {
    if (label) {
        label->SetText(labelText);
        label->SetColor(labelColor);
    }
    // Runs after the plain colour is set, so that a checked left label ends up white.
    RefreshLabelColour();
    styleDirty = false;
}

// Applies to left labels alone: white with a shadow when checked, the stored colour without an
// effect when not.
void GroupedToggle::RefreshLabelColour() {
    if (!label || !leftLabel) return;
    if (GetState()) {
        label->SetColor(engine::Color(1, 1, 1, 1));
        label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    } else {
        label->SetColor(labelColor);
        label->SetEffectStyle(uikit::UILabel::Effect::None);
    }
}

void GroupedToggle::Update() {
    if (styleDirty) ApplyStyle();
    // Handled after the style, so an effect chosen through SetOption replaces the one
    // RefreshLabelColour has just set.
    if (effectDirty) {
        if (label) label->SetEffectStyle(labelEffect);
        effectDirty = false;
    }
}

}  // namespace ui
