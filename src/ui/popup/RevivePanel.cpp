/*
 * Shows a countdown whose state does not depend on its labels. Open, SetMode and SetOffset write
 * to members and then call ShowSeconds or ApplyLayout, which skip parts not created yet; OnBuilt
 * calls both again once the labels exist, so values set before the build still take effect. A
 * repeating Tick started by Open does the counting and ends at zero or on Close.
 */
#include "ui/popup/RevivePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupSupport.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

namespace ui {

RevivePanel* RevivePanel::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        instance = go->AddComponent<RevivePanel>();
    }
    return instance.get();
}

void RevivePanel::Open(int32_t value) {
    WindowBase::Show();
    seconds = value;
    ShowSeconds();
    framework::SoundFacade::Play(popup::kCountdownSoundPrefix + std::to_string(GameState::OwnTypeIndex()), false);
    // Reopening while the count runs keeps the one repeat; a second would take two seconds off per
    // second.
    if (!IsInvoking(kTickMethod)) InvokeRepeating(kTickMethod, 1.0f, 1.0f);
}

void RevivePanel::SetMode(int32_t value) {
    // Any value hides the title and the line, 0 included.
    mode = value;
    partsHidden = true;
    ApplyLayout();
}

void RevivePanel::SetOffset(float x, float y) {
    offset = engine::Vector2(x, y);
    ApplyLayout();
}

void RevivePanel::Tick() {
    // From 2 the ticks show 1 and then 0, where the repeat is cancelled; an Open(0) ends on its
    // first tick.
    if (seconds > 0) --seconds;
    ShowSeconds();
    if (seconds == 0) CancelInvoke(kTickMethod);
}

void RevivePanel::OnBuilt() {
    Init(kWidth, kHeight);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* content = contentRoot.get();
    titleText =
        UIFactory::CreateLabel(content, framework::TextTable::GetText(popup::kReviveTitleKey), 110, -20, 100, 30, 24);
    lineText =
        UIFactory::CreateLabel(content, framework::TextTable::GetText(popup::kReviveDefaultKey), 30, -50, 240, 30, 20);
    secondsLabel = UIFactory::CreateLabel(content, "", 130, -85, 60, 30, 28);
    ShowSeconds();
    ApplyLayout();
}

void RevivePanel::Close() {
    if (!isOpen) return;
    CancelInvoke(kTickMethod);
    WindowBase::Close();
}

void RevivePanel::ShowSeconds() {
    if (secondsLabel) secondsLabel->SetText(std::to_string(seconds));
}

void RevivePanel::ApplyLayout() {
    if (contentRoot) contentRoot->transform()->SetLocalPosition(engine::Vector3(offset.x, offset.y, 0));
    // Once a mode is set, the title and the text line are hidden: the seconds alone stay.
    for (const auto& part : {titleText, lineText})
        if (part && partsHidden) part->gameObject()->SetActive(false);
}

}  // namespace ui
