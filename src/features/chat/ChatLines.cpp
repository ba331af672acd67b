/*
 * Holds arriving chat lines in a queue, files them one at a time into bounded lists per tab, and
 * ties both to the facade's notifications. A line enters through Queue, waits until the pump
 * channel calls Dispatch, and DispatchOne then moves it to its tab's list and to the list of all
 * lines. The mediator serves two set-ups: with a window it passes the work on to the window,
 * without one it works on its own lines. A ChatLine is a shared pointer, so a change made to a
 * line on the way shows wherever that line is held.
 */
#include "features/chat/ChatLines.h"

#include "engine/core/Service.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatWindow.h"
#include "features/module75/Module75Data.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg1016.h"
#include "scene/state/SceneState.h"

namespace features {

namespace cn = chat_names;

// A null line is dropped here, so DispatchOne may dereference what it takes from the queue.
void ChatLines::Queue(const ChatLine& line) {
    if (!line) return;
    // The server name goes into the shared line itself: server "S2" and sender "Ann" become
    // "S2-Ann". A missing local player counts as being on another server. An empty sender stays
    // empty, since the lists draw such a line as a system line.
    if (scene::SceneState::SeventyBandFlag && !line->senderName.empty()) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        if (!own || line->serverValue != own->Field44)
            line->senderName = line->serverName + kServerNameSeparator + line->senderName;
    }
    queue_.push_back(line);
}

// Trims after the push, so the 71st line pushes out the oldest, and calls onFiled last so that a
// listener sees the list in its final state. The callback may be empty.
void ChatLines::Add(List list, const ChatLine& line) {
    auto& l = lists_[list];
    l.push_back(line);
    while (l.size() > kListLimit) l.pop_front();
    if (onFiled) onFiled(list, line);
}

bool ChatLines::DispatchOne() {
    if (queue_.empty()) return false;
    // Takes its own pointer before the pop, since the reference from front() ends there.
    ChatLine line = queue_.front();
    queue_.pop_front();
    switch (line->channel) {
        case 1:
        case cn::kPrivateChannel:
            // The flag is read when the line is shown, so a line queued before the flag changed
            // follows the new value. The channel is rewritten before the line reaches the
            // all-lines list, which therefore gets it as channel 10 too.
            if (scene::SceneState::SeventyBandFlag) {
                line->channel = 10;
                Add(Special, line);
            } else {
                Add(Channel1, line);
            }
            break;
        case 2:
            Add(Channel2, line);
            ++countSecond;
            break;
        case 3:
            Add(Channel3, line);
            ++countFirst;
            break;
        case cn::kSystemChannel:
            Add(System, line);
            break;
        // Other channels have no list of their own and reach the all-lines list alone.
        default:
            break;
    }
    Add(All, line);
    lastLine_ = line;
    return true;
}

// A missing key or a value of another type leaves the message's default in place, and the line is
// queued all the same.
void ChatLines::QueueSystemText(const BodyTable& text) {
    auto line = std::make_shared<net::Msg1016>();
    auto channel = text.find(cn::kKeyChannel);
    if (channel != text.end())
        if (const int32_t* c = channel->second.TryAs<int32_t>()) line->channel = *c;
    auto body = text.find(cn::kKeyText);
    if (body != text.end())
        if (const std::string* t = body->second.TryAs<std::string>()) line->text = *t;
    line->sendTime = 0;
    Queue(line);
}

// Leaves the tab lists, the queue and the two counters as they are, so lines still waiting are
// shown after the reset.
void ChatLines::ResetLines() {
    lists_[All].clear();
    lastLine_.reset();
}

// ---------------------------------------------------------------- mediator

ChatMediator::ChatMediator(ChatWindow* window) : framework::Mediator(std::string(NAME)), window_(window) {}

void ChatMediator::OnRegister() {
    framework::EventChannels::Get(cn::kPumpChannel)
        ->AddListener(kDispatchFrames, 0, framework::ChannelListener(this, &ChatMediator::Dispatch));
}

// Builds the listener from the same object and method as OnRegister so that the channel can match
// it. It has to go before the mediator does, since it points at this object.
void ChatMediator::OnRemove() {
    framework::EventChannels::Get(cn::kPumpChannel)
        ->RemoveListener(framework::ChannelListener(this, &ChatMediator::Dispatch));
}

// Without a window the list holds just the names that HandleNotification can serve from lines. A
// name handled there needs an entry here too.
std::vector<std::string> ChatMediator::ListNotificationInterests() {
    if (window_ == nullptr) return {cn::kChannelLine, cn::kSystemText, cn::kEndpointReceived};
    return {cn::kChannelLine,
            cn::kBroadcastLine,
            cn::kLineList,
            cn::kPrivateChatWithPlayer,
            cn::kPrivateLines,
            cn::kVoiceReady,
            cn::kPrivateTargetChanged,
            cn::kOpenPrivateChat,
            cn::kStripAction,
            cn::kOpenChat,
            cn::kSystemText,
            cn::kPrivateLine,
            cn::kMoveMainBar,
            cn::kEndpointReceived};
}

// The first three names work with or without a window; the branch after them ends the windowless
// case, so the later ones use w unchecked. A body of an unexpected type is ignored.
void ChatMediator::HandleNotification(framework::INotification& notification) {
    const std::string& name = notification.Name();
    const engine::Value& body = notification.Body();
    ChatWindow* w = window_;
    if (name == cn::kChannelLine) {
        if (const ChatLine* line = body.TryAs<ChatLine>()) w ? w->QueueChannelLine(*line) : lines.Queue(*line);
    } else if (name == cn::kSystemText) {
        if (const BodyTable* text = body.TryAs<BodyTable>())
            w ? w->ShowSystemText(*text) : lines.QueueSystemText(*text);
    } else if (name == cn::kEndpointReceived) {
        w ? w->ResetLines() : lines.ResetLines();
    } else if (w == nullptr || name == cn::kLineList) {
        // Without the window nothing else is shown; the list of Msg0019 changes nothing.
    } else if (name == cn::kBroadcastLine) {
        if (const ChatLine* line = body.TryAs<ChatLine>()) w->ShowBroadcastLine(*line);
    } else if (name == cn::kPrivateChatWithPlayer) {
        // Only a player picked in the list the input bar's panel button
        // opened: the list closes and the conversation opens.
        auto* picker = engine::Service<IModule75Picker>::Find();
        const Module75Record* record = body.TryAs<Module75Record>();
        if (picker && picker->OpenedBy() == cn::kModule75Panel && record && *record) {
            picker->Close();
            ChatEntry entry;
            entry.name = (*record)->Name;
            entry.idText = std::to_string((*record)->Id);
            w->OpenPrivateChat(entry);
        }
    } else if (name == cn::kPrivateLines) {
        if (const ChatLineList* list = body.TryAs<ChatLineList>()) w->AddPrivateLines(*list);
    } else if (name == cn::kVoiceReady) {
        if (const auto* record = body.TryAs<std::shared_ptr<VoiceClipRecord>>()) w->PlayVoice(*record);
    } else if (name == cn::kPrivateTargetChanged) {
        w->OnPrivateTargetChanged();
    } else if (name == cn::kOpenPrivateChat) {
        if (const ChatEntry* entry = body.TryAs<ChatEntry>()) w->OpenPrivateChat(*entry);
    } else if (name == cn::kStripAction) {
        if (const int32_t* mode = body.TryAs<int32_t>()) w->SetOpen(*mode, true);
    } else if (name == cn::kOpenChat) {
        if (const int32_t* tab = body.TryAs<int32_t>()) w->OpenAtTab(*tab);
    } else if (name == cn::kPrivateLine) {
        if (const ChatLine* line = body.TryAs<ChatLine>()) w->AddPrivateLine(*line);
    } else if (name == cn::kMoveMainBar) {
        if (const int32_t* mode = body.TryAs<int32_t>()) w->MoveMainBar(*mode);
    }
}

// The cast gives both arms of the conditional the type void, as DispatchOne returns a bool. With
// an empty queue the windowless call does nothing.
void ChatMediator::Dispatch() { window_ ? window_->DispatchQueuedLine() : (void)lines.DispatchOne(); }

}  // namespace features
