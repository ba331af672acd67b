#include "features/chat/ChatLines.h"

#include "features/chat/ChatNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg1016.h"
#include "scene/state/SceneState.h"

namespace features {

namespace cn = chat_names;

void ChatLines::Queue(const ChatLine& line) {
    if (!line) return;
    if (scene::SceneState::SeventyBandFlag && !line->senderName.empty()) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        if (!own || line->field17 != own->Field44)
            line->senderName = line->field16 + kServerNameSeparator + line->senderName;
    }
    queue_.push_back(line);
}

void ChatLines::Add(List list, const ChatLine& line) {
    auto& l = lists_[list];
    l.push_back(line);
    while (l.size() > kListLimit) l.pop_front();
}

bool ChatLines::DispatchOne() {
    if (queue_.empty()) return false;
    ChatLine line = queue_.front();
    queue_.pop_front();
    switch (line->channel) {
        case 1:
        case cn::kPrivateChannel:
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
        default:
            break;
    }
    Add(All, line);
    lastLine_ = line;
    return true;
}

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

void ChatLines::ResetLines() {
    lists_[All].clear();
    lastLine_.reset();
}

// ---------------------------------------------------------------- mediator

ChatMediator::ChatMediator() : framework::Mediator(std::string(NAME)) {}

void ChatMediator::OnRegister() {
    framework::EventChannels::Get(cn::kPumpChannel)
        ->AddListener(kDispatchFrames, 0, framework::ChannelListener(this, &ChatMediator::Dispatch));
}

void ChatMediator::OnRemove() {
    framework::EventChannels::Get(cn::kPumpChannel)
        ->RemoveListener(framework::ChannelListener(this, &ChatMediator::Dispatch));
}

std::vector<std::string> ChatMediator::ListNotificationInterests() {
    return {cn::kChannelLine, cn::kSystemText, cn::kEndpointReceived};
}

void ChatMediator::HandleNotification(framework::INotification& notification) {
    const std::string& name = notification.Name();
    if (name == cn::kChannelLine) {
        if (const ChatLine* line = notification.Body().TryAs<ChatLine>()) lines.Queue(*line);
    } else if (name == cn::kSystemText) {
        if (const BodyTable* text = notification.Body().TryAs<BodyTable>()) lines.QueueSystemText(*text);
    } else if (name == cn::kEndpointReceived) {
        lines.ResetLines();
    }
}

void ChatMediator::Dispatch() { lines.DispatchOne(); }

}  // namespace features
