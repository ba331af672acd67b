/*
 * Runs the chat window's input bar: typed lines, faces, shared items, broadcasts and voice
 * messages. Init() finds the widgets by name and connects the buttons, and SetMode() then picks
 * channel, badge and visible buttons for the chosen tab. Sending ends in a notification through
 * the facade, so the bar itself does not talk to the server. Voice mode keeps two flags, isPressed
 * for the held button and isRecording for the microphone; the sounds stay muted while the button
 * is held, so each way out of a press has to give them back.
 */
#include "features/chat/ChatInputBar.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/Broadcast.h"
#include "features/chat/BroadcastWindow.h"
#include "features/chat/ChatInput.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatPanels.h"
#include "features/chat/ChatState.h"
#include "features/chat/ChatViews.h"
#include "features/chat/VoiceClipConverter.h"
#include "features/chat/WordFilter.h"
#include "features/items/ItemCatalog.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Picker.h"
#include "features/notes/ChatLinkRequest.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/ItemJumpWindow.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace cn = chat_names;
using CV = ui::ChatViewUtil;
using engine::Vector3;

namespace {
// Gives null for a null parent as well as for a missing child, so a lookup can go on without a
// check at each step.
engine::GameObject* Child(engine::Transform* t, const char* name) {
    if (t == nullptr) return nullptr;
    engine::Transform* c = t->Find(name);
    return c != nullptr ? c->gameObject() : nullptr;
}
void Notice(const std::string& text) { framework::services::ShowNotice(text); }
std::string Text(const char* key) { return framework::TextTable::GetText(key); }
std::string Placeholder() { return framework::TextTable::GetTextById(ChatInput::kPlaceholderText); }
// May be null when no microphone service is installed; the callers test for it.
IChatMicrophone* Microphone() { return engine::Service<IChatMicrophone>::Find(); }
void Click(engine::GameObject* go, void (VoiceRecorderView::*f)(engine::GameObject*), VoiceRecorderView* self) {
    if (go) uikit::UIEventRelay::Get(go)->onClick = uikit::UIObjectEventHandler::Callback(self, f);
}
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// The record picked in Module75's list, when the input bar's panel button
// opened it, goes to the chat window as the partner of a private chat.
class PickRelay final : public framework::Mediator {
public:
    static constexpr const char* NAME = "ChatModule75PickRelay";
    PickRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Module75PickerNote::RecordPicked.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const Module75Record* record = framework::BodyOf(Module75PickerNote::RecordPicked, notification);
        // Module75's list can be opened by others too. The owner is the name given to Open() in
        // TogglePanelView(), so a pick made for another opener is ignored here.
        if (!record || !*record || Module75View::GetOwner() != cn::kModule75Panel) return;
        framework::Facade::InstanceBase().SendNotification(cn::kPrivateChatWithPlayer, engine::Value(*record));
    }
};
// Adding and removing go through this one helper, so both name the same object and method and the
// removal matches the listener that was added.
framework::ChannelListener Cooldown(VoiceRecorderView* self) {
    return framework::ChannelListener(self, &VoiceRecorderView::TickCooldown);
}
}  // namespace

// Safe to call again: the flag makes later calls return at once. A missing child leaves its handle
// empty, and the parts that depend on it are skipped.
void VoiceRecorderView::Init() {
    if (initialised) return;
    initialised = true;
    root = gameObject();
    engine::Transform* t = transform();
    modeButton = Child(t, CV::kSmallButtonName);
    if (modeButton)
        for (int i = 0; i < modeButton->transform()->childCount(); ++i) {
            // The icon is the child that is not the background. The loop does not stop at the
            // first match, so with several such children the last one counts.
            engine::GameObject* c = modeButton->transform()->GetChild(i)->gameObject();
            if (c->name() != CV::kBackgroundPart) modeButtonSprite = c->GetComponent<uikit::UIAtlasSprite>();
        }
    broadcastButton = Child(t, CV::kCornerButtonName);
    voicePanel = Child(t, CV::kLargeButtonPanelName);
    if (voicePanel) {
        talkButton = Child(voicePanel->transform(), CV::kLargeBarName);
        recordingIndicator = Child(voicePanel->transform(), kRecordingName);
        if (!recordingIndicator)
            if ((recordingIndicator = Child(voicePanel->transform(), CV::kButtonSprite)))
                recordingIndicator->SetName(kRecordingName);
    }
    textPanel = Child(t, CV::kInputRowName);
    if (textPanel) {
        engine::Transform* row = textPanel->transform();
        sendButton = Child(row, CV::kTextButtonName);
        faceButton = Child(row, CV::kRoundNames[1]);
        shareButton = Child(row, CV::kRoundNames[2]);
        panelButton = Child(row, CV::kRoundNames[0]);
        engine::GameObject* badge = Child(row, kChannelBadgeName);
        if (!badge && (badge = Child(row, CV::kBarSprite))) badge->SetName(kChannelBadgeName);
        if (badge) channelSprite = badge->GetComponent<uikit::UIAtlasSprite>();
        if (engine::GameObject* field = Child(row, CV::kInputFieldName)) {
            input = field->GetComponent<uikit::UIInput>();
            if (engine::GameObject* l = Child(field->transform(), CV::kTextPart))
                inputLabel = l->GetComponent<uikit::UILabel>();
        }
    }
    facePanel = Child(t, CV::kBackdropName);
    if (input) {
        input->SetDefaultText(Placeholder());
        input->SetValue("");
    }
    // The label now holds the placeholder as ordinary text. FieldText() can therefore return it,
    // and SendText() has to compare against it.
    if (inputLabel) inputLabel->SetText(Placeholder());
    if (facePanel && !facePanel->GetComponent<FacePickerView>()) facePanel->AddComponent<FacePickerView>();
    Click(sendButton.get(), &VoiceRecorderView::SendText, this);
    Click(modeButton.get(), &VoiceRecorderView::ToggleVoiceMode, this);
    // Talking needs both the press and the release, so this button listens to onPress and not to
    // onClick as the others do.
    if (talkButton)
        uikit::UIEventRelay::Get(talkButton.get())->onPress =
            uikit::UIBoolEventHandler::Callback(this, &VoiceRecorderView::OnTalkPress);
    Click(faceButton.get(), &VoiceRecorderView::ToggleFacePanel, this);
    Click(panelButton.get(), &VoiceRecorderView::TogglePanelView, this);
    Click(shareButton.get(), &VoiceRecorderView::ShareItem, this);
    Click(broadcastButton.get(), &VoiceRecorderView::OpenBroadcast, this);
    Reset();
}

// Brings the bar back to text mode. The channel and the tab stay as they are; SetMode() sets those
// itself.
void VoiceRecorderView::Reset() {
    Show(root, true);
    if (modeButtonSprite) modeButtonSprite->SetSpriteName(kVoiceIcon);
    Show(voicePanel, false);
    Show(textPanel, true);
    Show(recordingIndicator, false);
    // The microphone is stopped directly and not through StopRecording(), which would send what
    // was recorded.
    if (isRecording) {
        StopMicrophone();
        isRecording = false;
    }
    // A reset while the talk button is held sends nothing and gives the
    // sounds back.
    if (isPressed) {
        isPressed = false;
        framework::SoundSettings::Suppressed = false;
        framework::SoundFacade::UnmuteAll();
    }
    startTime = stopTime = 0;
    inputMode = 1;
}

void VoiceRecorderView::SetMode(int32_t m) {
    const bool broadcast = ChatWindowState::BroadcastMode;
    // The label takes the channel badge's place while broadcast mode is on. This runs before the
    // early returns below, so a call with an unchanged tab still swaps the two.
    if (broadcastLabel) broadcastLabel->gameObject()->SetActive(broadcast);
    if (channelSprite) channelSprite->gameObject()->SetActive(!broadcast);
    if (broadcast) {
        // Made on first use and then kept; later calls show or hide it above.
        if (!broadcastLabel && textPanel) {
            broadcastLabel = ui::UIFactory::CreateLabel(
                textPanel.get(), framework::TextTable::GetTextById(cn::kBroadcastLabelText), -202, -293, 100, 30, 20);
            broadcastLabel->SetDepth(10);
            broadcastLabel->SetGradient(true);
            broadcastLabel->SetGradientBottom(engine::Color(1, 172 / 255.0f, 24 / 255.0f, 1));
            broadcastLabel->SetEffectStyle(2);
        }
        // The tab number is not stored here. When broadcast mode ends with a call for the old tab,
        // the test below finds no change and the bar keeps its channel and text.
        return;
    }
    if (m == mode) return;
    mode = m;
    // Hidden quietly: the tab's own click already sounded.
    FacePickerView::IsOpen = false;
    Show(facePanel, false);
    // Has to come before the switch: Reset() shows the whole bar again, which undoes the hiding
    // done for tab 4, and the switch may then hide it anew.
    Reset();
    isPrivate = false;
    const bool special = scene::SceneState::SeventyBandFlag;
    auto badge = [&](int i) {
        if (channelSprite) channelSprite->SetSpriteName(kBadges[i]);
    };
    // Tab and channel numbers differ: tab 2 sends on channel 3 and tab 3 on channel 2, while tabs
    // 0, 1 and 6 share channel 1. Tabs 5 and 6 show the voice button; the broadcast button appears
    // on 0 and 1. An unknown tab keeps the previous channel.
    switch (m) {
        case 0:
        case 1:
            channel = 1;
            badge(special ? 4 : 0);
            Show(modeButton, false);
            Show(broadcastButton, true);
            break;
        case 2:
            channel = 3;
            badge(1);
            Show(modeButton, false);
            Show(broadcastButton, false);
            break;
        case 3:
            channel = 2;
            badge(2);
            Show(modeButton, false);
            Show(broadcastButton, false);
            break;
        case 4:
            // The bar is hidden and the channel keeps its last value; the next change of tab shows
            // the bar again through Reset().
            Show(root, false);
            break;
        case 5:
            channel = cn::kPrivateChannel;
            isPrivate = true;
            badge(3);
            Show(modeButton, true);
            Show(broadcastButton, false);
            break;
        case 6:
            channel = 1;
            badge(4);
            Show(modeButton, true);
            Show(broadcastButton, false);
            break;
        default:
            break;
    }
    if (channelSprite) channelSprite->MakePixelPerfect();
}

// Without a panel this neither sounds nor changes the flag. With one, the sound plays even if the
// panel is already in the wanted state.
void VoiceRecorderView::SetFacePanel(bool show) {
    if (!facePanel) return;
    framework::SoundFacade::PlayFixed2();
    FacePickerView::IsOpen = show;
    facePanel->SetActive(show);
}

void VoiceRecorderView::ToggleFacePanel(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    FacePickerView::IsOpen = !FacePickerView::IsOpen;
    Show(facePanel, FacePickerView::IsOpen);
}

std::string VoiceRecorderView::FieldText() const {
    // The input's value wins. The label is the fallback, and on an untouched field it yields the
    // placeholder, so a non-empty result does not prove that something was typed.
    if (input && !input->value.empty()) return input->value;
    return inputLabel ? inputLabel->GetText() : std::string();
}

void VoiceRecorderView::ClearField() {
    if (input) input->SetValue("");
    if (inputLabel) inputLabel->SetText(Placeholder());
}

void VoiceRecorderView::SendText(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    const std::string text = FieldText();
    if (text.empty() || text == Placeholder()) {
        Notice(framework::TextTable::GetTextById(ChatInput::kEmptyText));
        return;
    }
    if (ChatWindowState::BroadcastMode) {
        // A forbidden word refuses the broadcast and leaves the text in the field, unlike a chat
        // line, where ChatInput::Prepare() masks it.
        if (WordFilter::Instance().Filter(text, true, 0)) {
            Notice(Text(cn::kTextForbiddenWord));
            return;
        }
        std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(std::to_string(cn::kBroadcastItem));
        // A missing catalog row counts as owning none. The text stays in the field, so it can be
        // sent once the player has the item.
        if (!row || row->amount < 1) {
            BroadcastRoom::ShowItemPrompt();
            return;
        }
        framework::Facade::InstanceBase().SendNotification(cn::kSendBroadcast, engine::Value(text));
        ClearField();
        return;
    }
    const ChatInput::Result result = ChatInput::SendText(text, channel, isPrivate);
    // A too long text stays in the field, a command keeps it too.
    if (result == ChatInput::Result::Sent || result == ChatInput::Result::NoTarget) ClearField();
}

void VoiceRecorderView::TogglePanelView(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    auto* picker = engine::Service<IModule75Picker>::Find();
    if (!picker) {
        engine::Debug::Log("chat: no player list to open");
        return;
    }
    // An open list is closed whoever opened it, so a second click on the button works as a close.
    if (!picker->OpenedBy().empty()) {
        picker->Close();
        return;
    }
    auto& facade = framework::Facade::InstanceBase();
    // Registered on the first opening and then kept. The check avoids a second relay, and it is in
    // place before the list opens, so the first pick is not missed.
    if (!facade.HasMediator(PickRelay::NAME)) facade.RegisterMediator(std::make_shared<PickRelay>());
    picker->Open(cn::kModule75Panel);
}

void VoiceRecorderView::ShareItem(engine::GameObject* button) {
    framework::SoundFacade::PlayFixed2();
    auto own = framework::DataManager::Instance().LocalPlayer;
    // Channel 3 needs a team of at least two: a list with one member or none, or no local player,
    // ends in the notice.
    if (channel == 3 && (!own || own->TeamMembers.size() <= 1)) {
        Notice(framework::TextTable::GetTextById(cn::kTextGroupTooSmall));
        return;
    }
    if (channel == cn::kPrivateChannel && ChatState::PrivateTargetId == -1) {
        Notice(framework::TextTable::GetTextById(cn::kTextShareNoTarget));
        return;
    }
    ChatLinkRequest share;
    share.linkKind = 10006;
    share.channel = channel;
    // The target is filled in for the private channel alone; the check above has ruled out -1.
    if (channel == cn::kPrivateChannel) share.targetId = ChatState::PrivateTargetId;
    framework::Facade::InstanceBase().SendNotification(ChatSendLink.Name(), engine::Value(share));
    // Called without a button, the share is sent but there is nothing to draw the countdown on.
    if (button == nullptr) return;
    // The overlay and its label are built on the first share and used again later. The label
    // starts inactive, because its active state is the mark of a running countdown.
    if (!cooldownSprite) {
        cooldownSprite = ui::UIFactory::CreateButton(button, kOverlaySprite, 0, 0);
        // The 8-bit colour (1, 0, 0, 175): nearly black, partly see-through.
        cooldownSprite->SetColor(engine::Color(1 / 255.0f, 0, 0, 175 / 255.0f));
        cooldownSprite->SetDimensions(50, 50);
        cooldownSprite->SetSpriteType(uikit::UISpriteType::Filled);
        cooldownSprite->SetDepth(10);
        cooldownLabel = ui::UIFactory::CreateLabel(button, "", 0, 0, 100, 30, 20);
        cooldownLabel->SetDepth(11);
        cooldownLabel->SetColor(engine::Color(1, 0, 0, 1));
        cooldownLabel->SetPivot(uikit::UIElementPivot::Center);
        cooldownLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        cooldownLabel->gameObject()->SetActive(false);
        cooldownSprite->SetFillAmount(0);
    }
    // A countdown under way keeps its start time, and no second listener is added for it.
    if (cooldownLabel->gameObject()->activeSelf()) return;
    cooldownStart = engine::Time::realtimeSinceStartup();
    cooldownLabel->gameObject()->SetActive(true);
    framework::EventChannels::Get(cn::kPumpChannel)->AddListener(1, 0, Cooldown(this));
}

void VoiceRecorderView::TickCooldown() {
    if (!cooldownLabel || !cooldownSprite) return;
    const float elapsed = engine::Time::realtimeSinceStartup() - cooldownStart;
    // Rounded up, so the last part of a second still reads 1. If cooldownSeconds were 10, then
    // after 2.5 seconds the label would show 8 and the overlay would be filled to 0.75.
    cooldownLabel->SetText(std::to_string(int32_t(std::ceil(float(cooldownSeconds) - elapsed))));
    const float ratio = elapsed / float(cooldownSeconds);
    cooldownSprite->SetFillAmount(std::clamp(1 - ratio, 0.0f, 1.0f));
    // The listener takes itself off once the time is past. Hiding the label also clears the
    // running mark, so the next share can start a new countdown.
    if (ratio > 1) {
        framework::EventChannels::Get(cn::kPumpChannel)->RemoveListener(Cooldown(this));
        cooldownLabel->gameObject()->SetActive(false);
    }
}

void VoiceRecorderView::OpenBroadcast(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(std::to_string(cn::kBroadcastItem));
    // No catalog row means a count of 0; the window still opens, and its send step then offers the
    // item. The level check is the window's own, in OnBuilt().
    BroadcastWindow::Instance()->ShowFor(cn::kBroadcastItem, row ? row->amount : 0);
}

void VoiceRecorderView::RegisterType() {
    // Makes OpenJumpWindow() callable by its registered name, so the string and the method have to
    // stay paired.
    engine::Class<VoiceRecorderView>("VoiceRecorderView")
        .Base<engine::MonoBehaviour>()
        .Method(cn::kOpenJumpWindowMethod, &VoiceRecorderView::OpenJumpWindow);
}

void VoiceRecorderView::OpenJumpWindow() {
    // Cleared first, so a failed opening does not leave the handle on an earlier window.
    jumpWindow = nullptr;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{kItemJumpWindowName, 0, 1, {}});
    ui::ComponentRegistry& registry = ui::ComponentRegistry::Instance();
    // Looked up right after the request, so this works when the window is registered by the time
    // Send() returns. If it is not there, or has another type, the cast or the empty handle ends
    // the method below.
    if (registry.Contains(kItemJumpWindowName))
        jumpWindow =
            engine::Handle<ItemJumpWindow>(dynamic_cast<ItemJumpWindow*>(registry.Get(kItemJumpWindowName, true)));
    if (!jumpWindow) return;
    jumpWindow->SetPage(cn::kJumpWindowPage);
    engine::Transform* parent = jumpWindow->transform()->parent();
    if (auto collider = parent ? parent->gameObject()->GetComponent<engine::Collider>() : nullptr)
        collider->SetEnabled(false);
}

// ---------------------------------------------------------------- voice

void VoiceRecorderView::ToggleVoiceMode(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    Show(facePanel, false);
    // inputMode is 1 for text and 2 for voice. The checks guard the way into voice mode; going
    // back to text needs none of them.
    if (inputMode == 1) {
        IChatMicrophone* mic = Microphone();
        // Permission can be asked only of an existing microphone service. A missing service falls
        // through to the next test and is reported as a missing device.
        if (mic != nullptr && !mic->Authorised()) {
            Notice(Text(cn::kTextNoPermission));
            return;
        }
        if (mic == nullptr || !mic->HasDevice()) {
            Notice(Text(cn::kTextNoDevice));
            return;
        }
        // Voice messages go to the private partner, so voice mode is refused while none is chosen.
        if (ChatState::PrivateTargetId == -1) {
            Notice(Text(ChatInput::kNoPrivateTarget));
            return;
        }
        inputMode = 2;
        isPressed = false;
        Show(voicePanel, true);
        Show(textPanel, false);
        if (modeButtonSprite) modeButtonSprite->SetSpriteName(kKeyboardIcon);
        return;
    }
    // As in Reset(), the microphone ends without StopRecording(), so the unfinished clip is
    // dropped.
    if (isRecording) {
        StopMicrophone();
        isRecording = false;
    }
    // Leaving voice mode while the talk button is held sends nothing and
    // gives the sounds back.
    if (isPressed) {
        framework::SoundSettings::Suppressed = false;
        framework::SoundFacade::UnmuteAll();
        Show(recordingIndicator, false);
    }
    inputMode = 1;
    isPressed = false;
    Show(voicePanel, false);
    Show(textPanel, true);
    if (modeButtonSprite) modeButtonSprite->SetSpriteName(kVoiceIcon);
}

void VoiceRecorderView::OnTalkPress(engine::GameObject*, bool pressed) {
    framework::SoundFacade::PlayFixed2();
    // Repeated events of the same state stop here, so one mute is matched by one unmute. It also
    // swallows the release that follows when Reset() or ToggleVoiceMode() has already cleared the
    // flag.
    if (isPressed == pressed) return;
    isPressed = pressed;
    // Nothing sounds while the microphone records: the channels are muted
    // and no new sound starts.
    if (pressed) {
        // Muted before the recording starts and, in the other branch, given back after it has
        // stopped, so the game's own sounds stay out of the clip.
        framework::SoundFacade::MuteAll();
        framework::SoundSettings::Suppressed = true;
        Show(recordingIndicator, true);
        StartRecording();
    } else {
        Show(recordingIndicator, false);
        StopRecording();
        framework::SoundSettings::Suppressed = false;
        framework::SoundFacade::UnmuteAll();
    }
}

void VoiceRecorderView::StopMicrophone() {
    if (IChatMicrophone* mic = Microphone()) mic->End();
}

void VoiceRecorderView::StartRecording() {
    IChatMicrophone* mic = Microphone();
    // Without a microphone isRecording stays false, and the release then returns early in
    // StopRecording() with nothing sent.
    if (mic == nullptr) return;
    // Ends a recording that may still be running before a new one starts; its clip is dropped.
    StopMicrophone();
    isRecording = true;
    // Read once recording runs: the device's clock counts from its Start.
    mic->Start(maxRecordSeconds, 8000);
    startTime = mic->Now();
}

void VoiceRecorderView::StopRecording() {
    IChatMicrophone* mic = Microphone();
    if (mic == nullptr || !isRecording) return;
    // The clock is read before End(), while the recording it belongs to is still running.
    stopTime = mic->Now();
    const float duration = stopTime - startTime;
    std::shared_ptr<engine::AudioClip> clip = mic->End();
    isRecording = false;
    // Exactly one second is still too short. A missing clip gets the same notice, and in both
    // cases isRecording is already cleared, so the next press starts afresh.
    if (duration <= 1.0f || !clip) {
        Notice(Text(cn::kTextTooShort));
        return;
    }
    ChatState::RecordedChannels = clip->channels();
    ChatSendRequest request;
    request.kind = cn::kVoiceKind;
    // Adding a half before the cut rounds to the nearest second: 2.4 becomes 2 and 2.5 becomes 3.
    // Since the duration is above 1, the result is at least 1.
    request.seconds = int32_t(duration + 0.5f);
    request.voice = VoiceClipConverter::EncodeClip(*clip, 1.0f);
    // The partner is read at the moment of sending, so a change made during the recording decides
    // who gets the message.
    request.targetId = ChatState::PrivateTargetId;
    framework::Facade::InstanceBase().SendNotification(cn::kSendPrivate, engine::Value(request));
}

}  // namespace features
