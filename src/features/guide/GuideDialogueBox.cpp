/*
 * Shows one dialogue record in a framed box and reports the first tap on it. SetEntry may come
 * before Start: it then only stores the record, and the Build call in Start makes the widgets and
 * fills them.
 */
#include "features/guide/GuideDialogueBox.h"

#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

void GuideDialogueBox::SetEntry(const Module96Data& entry, bool) {
    entry_ = entry;
    finished_ = false;
    if (line_) line_->SetText("");
    if (built_) Build();
}

void GuideDialogueBox::Start() { Build(); }

void GuideDialogueBox::Build() {
    engine::GameObject* root = gameObject();
    // The style sets the line's height just once, when the widgets are made (y -190 for a plain
    // box, -210 for the default one), but decides on every call whether the speaker name shows.
    const bool plain = style_ != kDefaultStyle;
    if (!built_) {
        frame_ = ui::UIFactory::CreateButton(root, kFrameSprite, 0, kBoxY,
                                             uikit::UIObjectEventHandler::Callback(this, &GuideDialogueBox::OnTap));
        frame_->SetDimensions(kWidth, kHeight);
        frame_->SetDepth(1);
        line_ = ui::UIFactory::CreateLabelB(root, "", -kWidth / 2 + 40, int32_t(kBoxY) + (plain ? 30 : 10), kWidth - 80,
                                            kHeight - 40, kLineFontSize);
        line_->SetDepth(3);
        line_->SetColor(0.1f, 0.14f, 0.1f, 1);
        name_ = ui::UIFactory::CreateLabelB(root, "", -kWidth / 2 + 40, int32_t(kBoxY) + 55, 300, 30, kNameFontSize);
        name_->SetDepth(3);
        name_->SetColor(0.6f, 0.3f, 0.05f, 1);
        built_ = true;
    }
    line_->SetText(entry_.LineText.value_or(""));
    name_->SetText(plain ? std::string() : entry_.SpeakerName.value_or(""));
}

void GuideDialogueBox::OnTap(engine::GameObject*) {
    // A second tap reports nothing until SetEntry clears the flag.
    if (finished_) return;
    finished_ = true;
    if (onFinished) onFinished.Invoke(gameObject());
}

}  // namespace features
