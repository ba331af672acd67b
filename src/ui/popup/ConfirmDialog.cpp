/*
 * Builds and runs one message box that lives in static state. Show stores the texts, callbacks and
 * size; BuildParts later turns them and the class-wide options into labels and buttons, so options
 * set after the build do not reach the widgets. The buttons and the countdown end in Dismiss,
 * which settles the pending second callback, resets the options and clears the callbacks. Since
 * that state is static and outlives the object, whatever Dismiss left uncleared would show up in
 * the next dialog.
 */
#include "ui/popup/ConfirmDialog.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

ConfirmDialog* ConfirmDialog::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kDialogObjectName);
        instance = go->AddComponent<ConfirmDialog>();
    }
    return instance.get();
}

// Covers the options only: the message, the title and both callbacks are not touched here, and
// Dismiss clears them itself. The captions become the actual default texts, not empty strings,
// which is what the caption test in Dismiss compares with.
void ConfirmDialog::ResetOptions() {
    messageSpacingY = 0;
    isShowing = false;
    showCornerButton = true;
    messageAlignment = 2;
    firstCaption = framework::TextTable::GetTextById(kFirstCaptionId);
    secondCaption = framework::TextTable::GetTextById(kSecondCaptionId);
    showSecondButton = false;
    firstButtonLeft = true;
    messageHeight = 106;
    messageOffsetY = 0;
}

void ConfirmDialog::Show(const std::string& text, DialogCallback first, const std::string& heading,
                         DialogCallback second, int32_t queue, bool light, int32_t fontSize, int32_t w, int32_t h) {
    WindowBase::Show();
    queueOverride = queue;
    isShowing = true;
    firstCallback = std::move(first);
    secondCallback = std::move(second);
    message = text;
    lightText = light;
    title = heading;
    messageFontSize = fontSize;
    // The labels exist only once BuildParts has run. Before that the texts wait in message and
    // title, and BuildParts copies them in.
    if (messageLabel) messageLabel->SetText(message);
    if (titleLabel) titleLabel->SetText(title);
    // Without a first callback the first button stays hidden, so the box closes itself. A timer
    // that is already scheduled is kept, not doubled, as two would count down twice as fast.
    if (!firstCallback && countdown >= 1 && !IsInvoking(popup::kTickMethod))
        InvokeRepeating(popup::kTickMethod, 1.0f, 1.0f);
    width = w;
    height = h;
    sizeChanged = true;
}

void ConfirmDialog::OnBuilt() {
    // The static captions start out empty, before any ResetOptions has filled them. A caption that
    // a caller has set is kept.
    if (firstCaption.empty()) firstCaption = framework::TextTable::GetTextById(kFirstCaptionId);
    if (secondCaption.empty()) secondCaption = framework::TextTable::GetTextById(kSecondCaptionId);
    BuildParts();
    SetBackgroundSprite(popup::kDialogFrameSprite);
}

void ConfirmDialog::BuildParts() {
    const int32_t w = width, h = height;
    if (closeButton) closeButton->gameObject()->SetActive(showCornerButton);
    gameObject()->SetName(popup::kDialogObjectName);
    Init(w, h);
    engine::GameObject* content = contentRoot.get();

    if (lightText) {
        messageLabel = UIFactory::CreateLabel(content, popup::kInitialLabelText, 0, 0, 100, 30, 20);
        messageLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    } else {
        messageLabel = UIFactory::CreateLabelC(content, popup::kInitialLabelText, 0, 0, 100, 30, 20);
    }
    messageLabel->gameObject()->AddComponent(popup::kWordLinkComponent);
    messageLabel->SetText(message);
    messageLabel->gameObject()->SetName(popup::kMessageLabelName);
    messageLabel->SetPivot(uikit::UIElementPivot::Center);
    messageLabel->SetAlignment(messageAlignment);
    if (messageFontSize > 0) messageLabel->SetFontSize(messageFontSize);
    messageLabel->SetMultiLine(true);
    messageLabel->SetSpacingY(messageSpacingY);
    messageLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    messageLabel->SetDimensions(w - 65, messageHeight);
    // The base line is 55 below the origin for a box 200 high and 70 for other heights; a positive
    // messageOffsetY moves the text up. With h = 200 and an offset of 10, y is 10 - 55 = -45.
    const float messageY = float(messageOffsetY - (h == 200 ? 55 : 70));
    messageLabel->transform()->SetLocalPosition(Vector3(float(w / 2), messageY, 0));

    titleLabel = UIFactory::CreateLabelC(content, "", 150, 23, 100, 30, 20);
    titleLabel->gameObject()->SetName(popup::kTitleLabelName);
    titleLabel->SetFontSize(26);
    titleLabel->SetText(title);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->SetAlignment(2);
    titleLabel->transform()->SetLocalPosition(Vector3(float(w / 2), 15, 0));

    auto makeButton = [&](const std::string& caption, void (ConfirmDialog::*handler)(engine::GameObject*)) {
        // Both buttons start at the middle, which suits a single button. The two-button case below
        // moves them apart.
        engine::Handle<SpriteButton> b = UIFactory::CreateWidget(content, popup::kInitialCaption, 0, 0, 125, 60, 24);
        b->SetText(caption);
        b->SetPosition(w / 2, -155, -10);
        b->SetSize(125, 60);
        b->clickSound = true;
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        return b;
    };
    firstButton = makeButton(firstCaption, &ConfirmDialog::OnFirstButton);
    firstButton->gameObject()->SetActive(static_cast<bool>(firstCallback));
    secondButton = makeButton(secondCaption, &ConfirmDialog::OnSecondButton);
    secondButton->gameObject()->SetActive(showSecondButton);
    if (showSecondButton) {
        // With w = 400 the buttons sit at x = 100 and x = 300; firstButtonLeft decides which of
        // them gets 100.
        const int32_t left = w / 4, right = (3 * w) / 4;
        firstButton->SetPosition(firstButtonLeft ? left : right, -155, -10);
        secondButton->SetPosition(firstButtonLeft ? right : left, -155, -10);
    }

    // Has to follow the creation of the buttons, because the guide is given the first button's
    // object.
    if (popup::GuideIsCurrent(popup::kGuideKey)) {
        popup::GuideStart(firstButton->gameObject(), 1, 0.01f);
        popup::GuideEnd();
    }
}

void ConfirmDialog::Layout() {
    WindowBase::Build();
    if (queueOverride == 0) SetRenderQueue(kDefaultQueue);
    SetParentPosition(0, 0, -150);
    // Half the size to the left and up centres the box: 400 by 200 gives (-200, 100). Integer
    // division drops the half of an odd size.
    SetPosition(float(-(width / 2)), float(height / 2), -400);
    zOffset = -500;
    if (firstButton) firstButton->SetLabelZ(0);
    // The panel takes its new depth first, because the next line reads that depth back and adds 5.
    ApplyPanelDepth(WindowManager::NextDepth());
    SetDepth(GetPanelDepth() + 5);
}

// Tests the value before the decrement, so a start of 8 lets eight ticks pass (8 down to 1) and
// the ninth, which takes 0, closes the box. That is about nine seconds at one tick a second.
void ConfirmDialog::Tick() {
    const int32_t taken = countdown--;
    if (taken > 0) return;
    CancelInvoke(popup::kTickMethod);
    Close();
}

void ConfirmDialog::OnFirstButton(engine::GameObject*) {
    // Runs before Close, since Dismiss clears firstCallback. The flag around Close is what makes
    // Dismiss skip the second callback.
    if (firstCallback) firstCallback.Invoke();
    confirming_ = true;
    Close();
    confirming_ = false;
}

void ConfirmDialog::OnSecondButton(engine::GameObject*) {
    if (secondCallback) {
        // Moved out and cleared before it runs, so that the Dismiss behind Close finds nothing
        // pending and does not run it a second time.
        DialogCallback second = std::move(secondCallback);
        secondCallback.Clear();
        second.Invoke();
    }
    Close();
}

void ConfirmDialog::Dismiss() {
    if (!isOpen) return;
    // A close other than the confirm button's (the countdown, another
    // caller) answers a pending second callback when its caption is the
    // default one; confirming runs the confirm action only.
    if (!confirming_ && secondCallback && secondCaption == framework::TextTable::GetTextById(kSecondCaptionId)) {
        // Emptied before the call for the same reason: the window still counts as open here, so a
        // callback that closes the dialog enters Dismiss again and must not find itself pending.
        DialogCallback second = std::move(secondCallback);
        secondCallback.Clear();
        second.Invoke();
    }
    countdown = kCountdownStart;
    CancelInvoke();
    // Must come after the caption test above. It sets secondCaption to the default text, which
    // would make that test true for custom captions too.
    ResetOptions();
    if (messageLabel) messageLabel->SetText("");
    message.clear();
    if (titleLabel) titleLabel->SetText("");
    title.clear();
    firstCallback.Clear();
    secondCallback.Clear();
    if (popup::GuideIsCurrent(popup::kGuideKey)) popup::GuideEnd();
    // The object goes at the end of the frame; a request in between gets a
    // fresh dialog.
    if (destroyOnClose && instance.get() == this) instance = engine::Handle<ConfirmDialog>();
    WindowBase::Close();
}

}  // namespace ui
