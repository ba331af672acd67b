/*
 * Runs a notice that confirms itself when nobody presses its button. Instance makes the window on
 * first use, and Show starts the count by registering Tick on the main event channel. The button
 * and the last tick both end in Confirm, which notifies, unregisters Tick and closes. Close
 * empties the shared handle, so the next Instance call makes a new window.
 */
#include "ui/widgets/CountdownNoticeWindow.h"

#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {
engine::Handle<CountdownNoticeWindow>& NoticeInstance() {
    static engine::Handle<CountdownNoticeWindow> instance;
    return instance;
}
// Show and Confirm both get their listener here, so the one removed names the same object and
// method as the one added.
framework::ChannelListener TickOf(CountdownNoticeWindow* w) {
    return framework::ChannelListener(w, &CountdownNoticeWindow::Tick);
}
}  // namespace

// The prefix is read at construction because Build already puts it into the label.
CountdownNoticeWindow::CountdownNoticeWindow() : messagePrefix(framework::TextTable::GetTextById(kPrefixTextId)) {}

CountdownNoticeWindow* CountdownNoticeWindow::Instance() {
    if (!NoticeInstance()) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        NoticeInstance() = go->AddComponent<CountdownNoticeWindow>();
    }
    return NoticeInstance().get();
}

bool CountdownNoticeWindow::Exists() { return bool(NoticeInstance()); }

void CountdownNoticeWindow::OnBuilt() {
    Build();
    SetBackgroundSprite(kFrameSprite);
    // With the corner button hidden, the confirm button and the countdown are left to run Confirm.
    if (closeButton) closeButton->gameObject()->SetActive(false);
}

void CountdownNoticeWindow::Build() {
    zOffset = -500;
    Init(400, 250);
    engine::GameObject* content = contentRoot.get();
    messageLabel = UIFactory::CreateLabelC(content, messagePrefix + std::to_string(countdown), 0, 0, 100, 30, 20);
    messageLabel->SetFontSize(24);
    messageLabel->gameObject()->SetName(kLabelName);
    messageLabel->SetAlignment(2);
    messageLabel->SetOverflowMethod(1);
    messageLabel->SetDimensions(415, 200);
    messageLabel->transform()->SetLocalPosition(engine::Vector3(5, -35, 0));

    confirmButton = UIFactory::CreateWidget(content, kButtonCaption, 0, 0, 125, 60, 24);
    confirmButton->text = framework::TextTable::GetTextById(kButtonTextId);
    confirmButton->dirty = true;
    confirmButton->SetPosition(200, -145, -10);
    confirmButton->width = 100;
    confirmButton->height = 55;
    confirmButton->onPress = uikit::UIObjectEventHandler::Callback(this, &CountdownNoticeWindow::Confirm);
    confirmButton->SetDepth(2);

    engine::Handle<engine::BoxCollider> blocker = uikit::UITools::AddBoxCollider(content);
    if (blocker) {
        // The centre lies one unit from the window's own local z: a window at -500 gives -499.
        blocker->SetCenter(engine::Vector3(0, 0, transform()->localPosition().z + 1));
        blocker->SetSize(engine::Vector3(1500, 1000, 0));
    }
}

void CountdownNoticeWindow::Show() {
    WindowBase::Show();
    Refresh();
    SetBackgroundSprite(kFrameSprite);
    if (auto* scene = engine::Service<ISceneNoticeState>::Find()) scene->SetNoticeShown(true);
    // The count must be 5 before the next line, which passes it on to the channel.
    countdown = kStart;
    framework::EventChannels::Get(framework::kMainChannelName)->AddListener(kTicksPerStep, countdown, TickOf(this));
}

// From 5 the ticks show 4, 3, 2, 1 and 0, and the fifth one runs Confirm.
void CountdownNoticeWindow::Tick() {
    countdown -= 1;
    if (messageLabel) messageLabel->SetText(messagePrefix + std::to_string(countdown));
    if (countdown <= 0) Confirm(nullptr);
}

// The argument is unused, which lets Tick pass null. The notification is sent while this window is
// still the registered instance.
void CountdownNoticeWindow::Confirm(engine::GameObject*) {
    framework::Facade::InstanceBase().SendNotification(kConfirmNotification);
    framework::EventChannels::Get(framework::kMainChannelName)->RemoveListener(TickOf(this));
    Close();
}

void CountdownNoticeWindow::Close() {
    WindowBase::Close();
    NoticeInstance() = {};
}

}  // namespace ui
