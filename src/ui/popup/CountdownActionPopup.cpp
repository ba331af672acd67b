/*
 * Shows a text with a number that falls once a second and sends a table message when the time is
 * up. Show prepares the format, starts the repeating Tick and writes the first count; each Tick
 * lowers the count and, past zero, calls OnAction and closes. The second button takes its own
 * route: a message naming the revive item, or a tip whose confirmation sends a notification. Text
 * and label position are kept in fields until BuildParts has created the label.
 */
#include "ui/popup/CountdownActionPopup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

CountdownActionPopup* CountdownActionPopup::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kCountdownObjectName);
        instance = go->AddComponent<CountdownActionPopup>();
    }
    return instance.get();
}

void CountdownActionPopup::Show(int32_t seconds) {
    if (countdownFormat.empty()) countdownFormat = framework::TextTable::GetTextById(kFormatTextId);
    // A size of 1 by 1 counts as not set and is replaced by 300 by 200; other sizes are kept.
    if (width == 1 && height == 1) {
        width = 300;
        height = 200;
    }
    // Once per popup: a second Show on the same map keeps one suffix.
    if (GameState::IsMap(40004) && !suffixAppended_) {
        if (mapSuffixText.empty()) mapSuffixText = framework::TextTable::GetTextById(kMapSuffixTextId);
        countdownFormat += mapSuffixText;
        suffixAppended_ = true;
    }
    WindowBase::Show();
    Refresh();
    framework::SoundFacade::Play(popup::kCountdownSoundPrefix + std::to_string(GameState::OwnTypeIndex()), false);
    countdown = seconds;
    // With zero or fewer seconds, no count is written and no timer starts, so the popup does not
    // act by itself.
    if (seconds >= 1) {
        ShowCount();
        // When Show is called again during a countdown, only the number changes and the running
        // timer carries on. Otherwise other scheduled calls are dropped before the timer starts.
        if (!IsInvoking(popup::kTickMethod)) {
            CancelInvoke();
            InvokeRepeating(popup::kTickMethod, 1.0f, 1.0f);
        }
    }
    SetPosition(float(-(width / 2)), float(height / 2), -10);
    // Set again on each Show so that the buttons stay one above the panel's current depth, not the
    // one they were built with. Both are null until the parts exist.
    if (actionButton) actionButton->SetDepth(GetPanelDepth() + 1);
    if (secondButton) secondButton->SetDepth(GetPanelDepth() + 1);
}

void CountdownActionPopup::ShowCount() {
    SetText(framework::FormatIndexedSafe(countdownFormat, {std::to_string(countdown)}));
}

// Text that arrives before the label exists waits in pendingText, which BuildParts reads once.
void CountdownActionPopup::SetText(const std::string& text) {
    if (label)
        label->SetText(text);
    else
        pendingText = text;
}

void CountdownActionPopup::SetLabelPosition(float x, float y) {
    labelX = x;
    labelY = y;
    if (label) label->transform()->SetLocalPosition(Vector3(x, y, 0));
}

void CountdownActionPopup::OnBuilt() {
    BuildParts();
    SetBackgroundSprite(popup::kDialogFrameSprite);
}

void CountdownActionPopup::BuildParts() {
    Init(300, 200);
    engine::GameObject* content = contentRoot.get();
    label = UIFactory::CreateLabelB(content, popup::kInitialLabelText, 0, 0, 100, 30, 20);
    label->SetText(pendingText);
    label->SetColor(engine::Color(27.0f / 255.0f, 36.0f / 255.0f, 27.0f / 255.0f, 1));
    label->gameObject()->SetName(popup::kMessageLabelName);
    label->SetDimensions(200, 100);
    label->SetPivot(uikit::UIElementPivot::Center);
    // The width is fixed at 250 below, so a longer text wraps and the label grows in height.
    label->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    label->SetWidth(250);
    label->transform()->SetLocalPosition(Vector3(labelX, labelY, 0));
    label->SetDepth(1);

    auto makeButton = [&](int32_t captionId, int x, void (CountdownActionPopup::*handler)(engine::GameObject*)) {
        engine::Handle<SpriteButton> b = UIFactory::CreateWidget(content, popup::kInitialCaption, 0, 0, 125, 60, 24);
        b->SetText(framework::TextTable::GetTextById(captionId));
        b->SetPosition(x, -90, -10);
        b->SetSize(125, 60);
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(GetPanelDepth() + 1);
        return b;
    };
    actionButton = makeButton(107423, 100, &CountdownActionPopup::OnAction);
    // Starts hidden, and SetSecondButton hides it again; Tick calls OnAction directly and does not
    // need the button.
    actionButton->gameObject()->SetActive(false);
    secondButton = makeButton(107424, 150, &CountdownActionPopup::OnSecond);

    blocker = uikit::UITools::AddBoxCollider(content);
    // The collider spans 1500 by 1000, far beyond the popup, and lies one unit behind it in z,
    // while the buttons sit in front at -10.
    blocker->SetCenter(Vector3(0, 0, transform()->localPosition().z + 1));
    blocker->SetSize(Vector3(1500, 1000, 0));
    // Comes last because it switches widgets created above. It applies a choice that may have been
    // made before the build.
    SetSecondButton(showSecondButton);
}

// Callable before the build: the choice is stored and missing widgets are skipped. The close
// button is hidden for either value.
void CountdownActionPopup::SetSecondButton(bool show) {
    showSecondButton = show;
    if (actionButton) actionButton->gameObject()->SetActive(false);
    if (secondButton) secondButton->gameObject()->SetActive(show);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (show && label) label->transform()->SetLocalPosition(Vector3(labelX, labelY, 0));
}

void CountdownActionPopup::Tick() {
    // Zero is shown for a full second before the action: from 3 the ticks show 2, 1 and 0, and the
    // fourth tick sends the message and closes. The timer is cancelled first so that it cannot
    // send again.
    if (countdown > 0) {
        --countdown;
    } else {
        CancelInvoke();
        OnAction(nullptr);
        Close();
    }
    ShowCount();
}

void CountdownActionPopup::OnAction(engine::GameObject*) {
    TableMessageBuilder::Build(TableMessageBuilder::Make(GameState::ReviveMode(), 0));
}

// Uses the item when its row exists and the first number is not 0. Otherwise the tip asks first,
// unless it has already been answered. No path closes the popup, so the countdown goes on
// meanwhile.
void CountdownActionPopup::OnSecond(engine::GameObject*) {
    std::optional<std::array<int32_t, 4>> row = popup::ItemRow(popup::kReviveItemKey);
    if (row && (*row)[0] != 0) {
        TableMessageBuilder::Build(TableMessageBuilder::Make(2, popup::kReviveItemId));
        return;
    }
    if (KeyedTipPopup::Answered(popup::kReviveTipKey)) {
        OnTipConfirmed();
        return;
    }
    KeyedTipPopup::SetVisible(true);
    TipCallback confirm;
    confirm += engine::Callback<void()>(this, &CountdownActionPopup::OnTipConfirmed);
    KeyedTipPopup::Show(popup::kReviveTipKey, framework::TextTable::GetTextById(107425), std::move(confirm), {},
                        framework::TextTable::GetTextById(107426), framework::TextTable::GetTextById(107427));
}

// Reached from the tip's confirm callback or directly from OnSecond, so both ways send the same
// notification.
void CountdownActionPopup::OnTipConfirmed() {
    framework::Facade::InstanceBase().SendNotification(ui::popup::kHubMsg0444Notification, engine::Value(int32_t(2)));
}

void CountdownActionPopup::Dismiss() {
    if (!isOpen) return;
    WindowBase::Close();
    // Lets go of the handle only if it still points to this popup, so a newer one is not lost. The
    // next Instance call then creates a fresh object.
    if (instance.get() == this) instance = {};
}

}  // namespace ui
