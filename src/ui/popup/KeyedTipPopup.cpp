/*
 * Puts one tip or question on screen and hands the answer back to the caller. The request lives in
 * class-wide fields, not in the window: the static Show fills them, OnBuilt reads them when it
 * makes the widgets, and widgets that exist already are updated directly, so either order works. A
 * button takes its callback out, runs it and closes. Dismiss then sets the options back for the
 * next request, while the remembered answers stay.
 */
#include "ui/popup/KeyedTipPopup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

std::string KeyedTipPopup::ToggleCaption() {
    return toggleText ? *toggleText : framework::TextTable::GetText(popup::kTipToggleTextKey);
}

// A key confirmed with the box clear is stored as false, so it counts the same as a key never seen
// and the popup appears again.
bool KeyedTipPopup::Answered(const std::string& k) {
    auto it = answers.find(k);
    return it != answers.end() && it->second;
}

void KeyedTipPopup::ResetForTests() {
    answers.clear();
    toggleVisible = false;
    showCancelButton = false;
    confirmCallback.Clear();
    cancelCallback.Clear();
    toggleText.reset();
    key.clear();
    message.clear();
    title.clear();
    instance = {};
}

void KeyedTipPopup::Show(const std::string& k, const std::string& text, TipCallback confirm, TipCallbackB cancel,
                         const std::optional<std::string>& caption, const std::string& heading) {
    // Runs the confirm action inside this call and drops the cancel action; a popup already on
    // screen is left untouched.
    if (Answered(k)) {
        if (confirm) confirm.Invoke();
        return;
    }
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kTipObjectName);
        instance = go->AddComponent<KeyedTipPopup>();
    }
    instance->Show();
    message = text;
    title = heading;
    if (messageLabel) messageLabel->SetText(message);
    if (caption) toggleText = caption;
    if (dontShowToggle) dontShowToggle->SetText(ToggleCaption());
    // A request made while the popup is up takes it over: the callbacks of the earlier one are
    // dropped without being run.
    confirmCallback = std::move(confirm);
    cancelCallback = std::move(cancel);
    key = k;
    if (titleLabel) titleLabel->SetText(title);
}

// The key stays set after a close, so the instance check is needed to tell an open question from
// an old one.
void KeyedTipPopup::Withdraw(const std::string& k) {
    if (instance && key == k) instance->Close();
}

// Affects the check box, not the window. The flag is stored as well, so a call made before the
// widgets exist takes effect in OnBuilt.
void KeyedTipPopup::SetVisible(bool visible) {
    toggleVisible = visible;
    if (dontShowToggle) dontShowToggle->gameObject()->SetActive(visible);
}

// Nothing is stored: without a check box the text is lost, and the next Show that opens the popup
// writes ToggleCaption over it.
void KeyedTipPopup::SetToggleText(const std::string& text) {
    if (dontShowToggle) dontShowToggle->SetText(text);
}

void KeyedTipPopup::OnBuilt() {
    zOffset = -100;
    gameObject()->SetName(popup::kTipObjectName);
    Init(350, 220);
    SetBackgroundSprite(popup::kDialogFrameSprite);
    engine::GameObject* content = contentRoot.get();

    messageLabel = UIFactory::CreateLabelC(content, popup::kInitialLabelText, 0, 0, 100, 30, 20);
    messageLabel->SetText(message);
    messageLabel->gameObject()->SetName(popup::kTipMessageName);
    messageLabel->SetPivot(uikit::UIElementPivot::Center);
    messageLabel->SetAlignment(2);
    messageLabel->SetFontSize(22);
    messageLabel->SetMultiLine(true);
    messageLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    messageLabel->SetSpacingY(15);
    messageLabel->SetDimensions(310, 100);
    messageLabel->transform()->SetLocalPosition(Vector3(175, -40, 0));

    dontShowToggle = UIFactory::CreateGroupedToggle(content, popup::kToggleInitialText, 0, 0);
    dontShowToggle->SetPosition(52, -85, 0);
    dontShowToggle->transform()->SetLocalScale(Vector3(120, 22, 0));
    dontShowToggle->SetText(ToggleCaption());
    dontShowToggle->gameObject()->SetActive(toggleVisible);

    auto makeButton = [&](const std::string& caption, int x, void (KeyedTipPopup::*handler)(engine::GameObject*)) {
        engine::Handle<SpriteButton> b = UIFactory::CreateWidget(content, popup::kInitialCaption, 0, 0, 125, 60, 24);
        b->SetText(caption);
        b->SetPosition(x, -133, -10);
        b->SetSize(104, 52);
        b->clickSound = true;
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        return b;
    };
    cancelButton = makeButton(framework::TextTable::GetText(popup::kTipCancelTextKey), 240, &KeyedTipPopup::OnCancel);
    cancelButton->gameObject()->SetActive(showCancelButton);
    confirmButton =
        makeButton(framework::TextTable::GetText(popup::kTipConfirmTextKey), 175, &KeyedTipPopup::OnConfirm);

    titleLabel = UIFactory::CreateLabelC(content, "", 175, 23, 100, 30, 20);
    titleLabel->SetFontSize(24);
    titleLabel->gameObject()->SetName(popup::kTitleLabelName);
    titleLabel->SetText(title);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->SetAlignment(2);
    titleLabel->transform()->SetLocalPosition(Vector3(175, 23, 0));
    destroyOnClose = false;
}

void KeyedTipPopup::Layout() {
    WindowBase::Build();
    SetRenderQueue(3460);
    // Width 350 and height 220 give (-175, 110): the content is laid out from its upper left
    // corner, so this centres the window.
    SetPosition(float(-(width / 2)), float(height / 2), -400);
}

void KeyedTipPopup::Open(int32_t) { Show(); }

void KeyedTipPopup::Show() {
    WindowBase::Show();
    SetPosition(float(-(width / 2)), float(height / 2), -400);
}

void KeyedTipPopup::OnConfirm(engine::GameObject*) {
    // The answer is recorded only when there is a confirm action, and before that action runs.
    // Taking the callback out first keeps it alive if it closes the popup, since Dismiss clears
    // the field.
    if (confirmCallback) {
        answers[key] = dontShowToggle ? dontShowToggle->GetState() : false;
        TipCallback confirm = std::move(confirmCallback);
        confirmCallback.Clear();
        confirm.Invoke();
    }
    Close();
}

void KeyedTipPopup::OnCancel(engine::GameObject*) {
    if (cancelCallback) {
        TipCallbackB cancel = std::move(cancelCallback);
        cancelCallback.Clear();
        cancel.Invoke();
    }
    Close();
}

void KeyedTipPopup::Dismiss() {
    // The check box starts hidden in a run, but from the first close on it is visible unless a
    // caller hides it.
    SetVisible(true);
    showCancelButton = false;
    if (dontShowToggle) dontShowToggle->SetState(false);
    confirmCallback.Clear();
    cancelCallback.Clear();
    toggleText.reset();
    if (instance.get() == this) instance = {};
    engine::Object::Destroy(gameObject());
    // A second close (a callback that closes it too) must not count the
    // window out twice.
    if (isOpen) WindowBase::Close();
}

}  // namespace ui
