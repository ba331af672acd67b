// What the chat answers for the layers below and the other features: its
// connection and view parts, the voice recorder's microphone (the device's),
// the word filter, also as the text entry's check, the private chat
// Module75's record popup opens, and the line Module24's share posts to a
// channel.
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatState.h"
#include "features/chat/ChatTextFilter.h"
#include "features/chat/ChatWindow.h"
#include "features/chat/WordFilter.h"
#include "features/module24/Module24Windows.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/windows/PageDots.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "platform/Microphone.h"
#include "ui/chat/ChatViewUtil.h"

namespace features {

namespace {

// The voice recorder's microphone: the device's.
class DeviceMicrophone : public IChatMicrophone {
public:
    bool Authorised() const override { return platform::TheMicrophone().Authorised(); }
    bool HasDevice() const override { return platform::TheMicrophone().HasDevice(); }
    void Start(int32_t seconds, int32_t frequency) override { platform::TheMicrophone().Start(seconds, frequency); }
    std::shared_ptr<engine::AudioClip> End() override { return platform::TheMicrophone().End(); }
    float Now() const override { return platform::TheMicrophone().Now(); }
};

// The text entry's check: the chat's word filter, spaces refused.
class TextEntryFilter : public ITextEntryFilter {
public:
    bool Refuses(const std::string& text) const override { return WordFilter::Instance().Filter(text, true, 0); }
};

// Module75's record popup opens the conversation with the player.
struct PrivateChatOpener final : IPrivateChatOpener {
    void ChatWith(const std::string& name, const std::string& idText) override {
        ChatEntry entry;
        entry.name = name;
        entry.idText = idText;
        framework::Facade::InstanceBase().SendNotification(chat_names::kOpenPrivateChat, engine::Value(entry));
    }
};

// A share goes out as any line typed into the channel: the chat's send
// notification with the channel, the second value (the line's kind) and the
// text.
class ChannelShare : public IModule24ChatShare {
public:
    void Share(int32_t channel, int32_t second, const std::string& text) override {
        ChatSendRequest request;
        request.channel = channel;
        request.kind = second;
        request.text = text;
        framework::Facade::InstanceBase().SendNotification(chat_names::kSendChannel, engine::Value(request));
    }
};

}  // namespace

void InstallChatServices() {
    static DeviceMicrophone microphone;
    engine::Service<IChatMicrophone>::Install(&microphone);
    engine::Service<framework::IChatConnection>::Install(&ChatConnectionService());
    engine::Service<ui::IChatViewParts>::Install(&ChatViewPartsService());
    InstallChatTextFilter();
    static TextEntryFilter textEntryFilter;
    engine::Service<ITextEntryFilter>::Install(&textEntryFilter);
    static PrivateChatOpener privateChat;
    if (!engine::Service<IPrivateChatOpener>::Installed()) engine::Service<IPrivateChatOpener>::Install(&privateChat);
    static ChannelShare share;
    engine::Service<IModule24ChatShare>::Install(&share);
}

}  // namespace features
