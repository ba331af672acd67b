/*
 * Builds a check box from a box, a mark and a caption, and restyles it on demand. Start runs
 * Build, which hands the sprites to WireCheckBox; text and colour changes only mark the style
 * dirty, and the next Update applies them and refits the hit area. A tap reaches OnClick through
 * the relay, where a grouped box clears its group and checks itself.
 */
#include "ui/widgets/CaptionCheckbox.h"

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
#include "uikit/interaction/UIToggleSwitch.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

CaptionCheckbox::CaptionCheckbox() : styleKey(LiteralTable::kCheckSkin) {}

void CaptionCheckbox::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    boxSprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
    boxSprite->gameObject()->SetName(popup::kToggleBoxName);
    boxSprite->SetAtlas(UIAssets::GetAtlasA());
    boxSprite->SetDepth(3);
    boxSprite->SetSpriteName(LiteralTable::Get(styleKey, LiteralTable::kOff));
    // The sprite takes its own size here, before WireCheckBox derives the first hit area from it.
    boxSprite->MakePixelPerfect();

    auto mark = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
    mark->gameObject()->SetName(popup::kToggleMarkName);
    mark->SetAtlas(UIAssets::GetAtlasA());
    mark->SetDepth(4);
    mark->SetSpriteName(LiteralTable::Get(styleKey, LiteralTable::kOn));
    mark->MakePixelPerfect();

    caption = UIFactory::CreateLabel(gameObject(), captionText, 16, 0, 0, 30, 20);
    caption->SetEffectStyle(uikit::UILabel::Effect::Outline);
    caption->SetEffectColor(engine::Color(136.0f / 255.0f, 52.0f / 255.0f, 38.0f / 255.0f, 1));
    caption->SetDimensions(50, 18);
    caption->SetDepth(5);
    caption->gameObject()->SetName(popup::kCaptionName);

    CheckBoxParts parts = WireCheckBox(gameObject(), *boxSprite, *mark, state, stateHandler, clickHandler,
                                       uikit::UIObjectEventHandler::Callback(this, &CaptionCheckbox::OnClick));
    collider = parts.collider;
    checkBox = parts.checkBox;
}

// ClearAll must come first: it switches this box off too when it is a member, and SetState then
// checks it. Tapping the chosen box of a group therefore leaves it chosen.
void CaptionCheckbox::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    if (groupName.empty()) return;
    ToggleGroup::GetOrCreate(groupName)->ClearAll();
    SetState(true);
}

void CaptionCheckbox::LeaveGroup() { ToggleGroup::Leave(this, groupName); }

// Asks the check box, because a tap changes it while the state field holds just the last value set
// by code; false before Build.
bool CaptionCheckbox::GetState() const { return checkBox ? checkBox->IsChecked() : false; }

void CaptionCheckbox::SetState(bool value) {
    state = value;
    if (checkBox) checkBox->SetChecked(value);
}

void CaptionCheckbox::SetGroupName(const std::string& name) { ToggleGroup::Move(this, groupName, name); }

void CaptionCheckbox::SetText(const std::string& text) {
    captionText = text;
    styleDirty = true;
}

void CaptionCheckbox::SetColor(float r, float g, float b, float a) {
    captionColor = engine::Color(r, g, b, a);
    styleDirty = true;
}

void CaptionCheckbox::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void CaptionCheckbox::ApplyStyle() {
    if (caption) {
        caption->SetText(captionText);
        caption->autoResizeBoxCollider = true;
        caption->SetColor(captionColor);
    }
    if (collider && caption && boxSprite) {
        const int32_t lw = caption->GetWidth(), lh = caption->GetHeight(), bw = boxSprite->GetWidth();
        // With a caption of 60 x 18 and a box 30 wide, the area is 105 x 23 and its centre x is 52
        // - 15 - 3 = 34. It runs from -18.5 to 86.5, so it starts 3.5 left of a box centred on the
        // object.
        const int32_t total = lw + bw + 15;
        collider->SetSize(Vector3(float(total), float(lh + 5), 0));
        collider->SetCenter(Vector3(float(total / 2 - bw / 2 - 3), 0, 0));
    }
    styleDirty = false;
}

}  // namespace ui
