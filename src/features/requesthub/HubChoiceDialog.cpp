/*
 * Asks a question with two buttons and a time limit. OnBuilt lays out the parts, Show registers
 * Tick with the main timer channel, and both buttons and the timeout end in Choose, which records
 * the answer, sends it and closes. A program-wide slot holds the live dialog: the constructor
 * fills it, and Close, OnDestroy or the destructor empties it if it still points at the same
 * dialog.
 */
#include "features/requesthub/HubChoiceDialog.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

// Layout, in the content root's coordinates.
constexpr int32_t kMessageX = 46, kMessageY = -30, kMessageW = 300, kMessageH = 30;
constexpr int32_t kButtonY = -105;
constexpr int32_t kFirstX = 80, kFirstW = 100;
constexpr int32_t kSecondX = 215, kSecondW = 130;
constexpr int32_t kButtonH = 50, kCaptionFont = 18;
constexpr float kCatcherW = 1500, kCatcherH = 1000;

engine::Handle<HubChoiceDialog>& Slot() {
    static engine::Handle<HubChoiceDialog> slot;
    return slot;
}

std::shared_ptr<framework::TimerChannel> HubChoiceDialogTimer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

}  // namespace

HubChoiceDialog* HubChoiceDialog::Live() { return Slot().get(); }

HubChoiceDialog* HubChoiceDialog::Instance() {
    if (HubChoiceDialog* live = Live()) return live;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return nullptr;
    auto dialog = ui::UIFactory::AddChildComponent<HubChoiceDialog>(root, 0, 0, 0);
    if (!dialog) return nullptr;
    dialog->gameObject()->SetName(n::kHubChoiceDialogName);
    // The constructor has already filled the slot while the component was being added; this stores
    // the factory's handle to the same dialog.
    Slot() = dialog;
    return dialog.get();
}

HubChoiceDialog::HubChoiceDialog() : messageText(TextTable::GetText(n::kHubChoiceMessageKey)) {
    Slot() = engine::Handle<HubChoiceDialog>(this);
}

HubChoiceDialog::~HubChoiceDialog() {
    if (Slot().get() == this) Slot() = {};
}

std::string HubChoiceDialog::CountdownCaption() const {
    return framework::FormatIndexedSafe(TextTable::GetText(n::kHubChoiceSecondKey), {std::to_string(countdown)});
}

void HubChoiceDialog::OnBuilt() {
    Init(kWidth, kHeight);
    engine::GameObject* content = contentRoot.get();
    messageLabel = ui::UIFactory::CreateLabel(content, messageText, kMessageX, kMessageY, 100, 30, 20);
    messageLabel->gameObject()->SetName(n::kHubChoiceLabelName);
    messageLabel->SetPivot(3);
    messageLabel->SetDimensions(kMessageW, kMessageH);
    // Both buttons start at 125 by 60 and then get their final size, 100 or 130 wide and 50 high.
    auto button = [&](const std::string& caption, int32_t x, int32_t w,
                      void (HubChoiceDialog::*onPress)(engine::GameObject*)) {
        auto b = ui::UIFactory::CreateWidget(content, caption, x, kButtonY, 125, 60, kCaptionFont);
        b->SetText(caption);
        b->SetPosition(x, kButtonY, -10);
        b->SetSize(w, kButtonH);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, onPress);
        b->SetGroupName("");
        b->SetDepth(2);
        return b;
    };
    firstButton = button(TextTable::GetText(n::kHubChoiceFirstKey), kFirstX, kFirstW, &HubChoiceDialog::Choose1);
    // The caption reads countdown, which still has its initial 30 here, so the button shows the
    // full time before the first tick.
    secondButton = button(CountdownCaption(), kSecondX, kSecondW, &HubChoiceDialog::Choose0);
    // It catches the touches around the dialog.
    if (auto catcher = uikit::UITools::AddBoxCollider(gameObject())) {
        const engine::Vector3 at = transform()->localPosition();
        catcher->SetCenter(engine::Vector3(at.x, at.y, at.z + 1));
        // At 1500 by 1000 the catcher is five times the window's 300 by 200 in each direction.
        catcher->SetSize(engine::Vector3(kCatcherW, kCatcherH, 0));
    }
    blocksTouches = true;
    SetBackgroundSprite(ui::WindowBase::kBackgroundSprite);
    // With the window's own close button hidden, the player is left with the two answers or the
    // timeout.
    if (closeButton) closeButton->gameObject()->SetActive(false);
}

void HubChoiceDialog::Show() {
    // The window's depth refresh (it shows through the virtual Show, so
    // its steps are taken here).
    ui::WindowBase::Show();
    SetDepth(GetPanelDepth() + 2);
    countdown = kSeconds;
    HubChoiceDialogTimer()->Add(1, kSeconds, framework::ChannelListener(this, &HubChoiceDialog::Tick));
}

// Counts down before it writes the caption: the first tick shows 29, and the thirtieth reaches 0
// and answers 0 for the player.
void HubChoiceDialog::Tick() {
    countdown -= 1;
    if (secondButton) secondButton->SetText(CountdownCaption());
    if (countdown <= 0) Choose0();
}

void HubChoiceDialog::Choose(int32_t choice) {
    // One answer per dialog: a press while it closes sends nothing more.
    if (answered_) return;
    // Set before the send, so a receiver that leads back into Choose finds the dialog answered
    // already.
    answered_ = true;
    // Stored ahead of the notification, so its receivers can already read the new answer here.
    LastChoice = choice;
    framework::Send(framework::AppFacade::Instance(), HubNote::Msg0324, choice);
    HubChoiceDialogTimer()->Remove(framework::ChannelListener(this, &HubChoiceDialog::Tick));
    Close();
}

// Also serves a close without an answer. The timer has to go with the window, or later ticks could
// still answer 0 for a closed dialog.
void HubChoiceDialog::Close() {
    HubChoiceDialogTimer()->Remove(framework::ChannelListener(this, &HubChoiceDialog::Tick));
    ui::WindowBase::Close();
    if (Slot().get() == this) Slot() = {};
}

// Covers a dialog destroyed without Close: the channel does not belong to the dialog, so the
// listener must be taken off before the object goes.
void HubChoiceDialog::OnDestroy() {
    HubChoiceDialogTimer()->Remove(framework::ChannelListener(this, &HubChoiceDialog::Tick));
    if (Slot().get() == this) Slot() = {};
    ui::WindowBase::OnDestroy();
}

}  // namespace features
