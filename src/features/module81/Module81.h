// Module81, the mailbox: its notifications, the records that travel through
// them (a letter opened or to send, a delete request), the mail store with
// its three sorted views, the proxy (the list, letter, claim, delete and
// send requests, the first button's body-less request, and the eight
// replies) and the command. The windows are in Module81Windows.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/messages/MessageCopy.h"
#include "features/module81/Module81Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0083;
class Msg0085;
class Msg1014;
class Msg1026;
class Msg1027;
}  // namespace net

namespace features {

using Module81Mail = std::shared_ptr<net::Msg1026>;

// One opened letter (from the letter reply), or one letter to send.
struct Module81Letter {
    int64_t id = 0;
    int32_t kind = 0;
    std::string name;
    int32_t extra = 0;
    std::string title;
    std::string body;
    int32_t valueA = 0, valueB = 0, valueC = 0, valueD = 0;
    // The attached items, each made from its bytes when first read.
    std::vector<LazyMessageCopy<net::Msg1014>> items;
    std::vector<std::shared_ptr<net::Msg1027>> outgoing;
    int32_t keepValue = 0;

    static Module81Letter FromReply(const net::Msg0085& m);
};

// What to delete: kind 1 every mail, 2 the read mails, 3 the mails listed.
struct Module81DeleteRequest {
    static constexpr int32_t kAll = 1, kRead = 2, kListed = 3;
    int32_t kind = 0;
    std::vector<int64_t> ids;
};

struct Module81Note {
    static constexpr framework::NotificationDef<> RequestMailList{"Module81RequestMailList"};
    static constexpr framework::NotificationDef<int64_t> RequestLetter{"Module81RequestLetter"};
    static constexpr framework::NotificationDef<> RequestCommand{"Module81RequestCommand"};
    static constexpr framework::NotificationDef<int64_t> RequestClaim{"Module81RequestClaim"};
    static constexpr framework::NotificationDef<Module81DeleteRequest> RequestDelete{"Module81RequestDelete"};
    static constexpr framework::NotificationDef<Module81Letter> RequestSend{"Module81RequestSend"};

    static constexpr framework::NotificationDef<int32_t> ListChanged{"Module81ListChanged"};
    static constexpr framework::NotificationDef<Module81Letter> LetterArrived{"Module81LetterArrived"};
    static constexpr framework::NotificationDef<> MailChanged{"Module81MailChanged"};
    static constexpr framework::NotificationDef<> MailsDeleted{"Module81MailsDeleted"};
    static constexpr framework::NotificationDef<> MailsRefreshed{"Module81MailsRefreshed"};
    static constexpr framework::NotificationDef<int32_t> SendResult{"Module81SendResult"};

    // A player picked in Module75's player list (the player's name), and the
    // main screen's panel prompt (its panel number under one key).
    static constexpr framework::NotificationDef<std::string> PlayerChosen{"Module75PlayerChosen"};
    static constexpr framework::NotificationDef<std::vector<std::pair<std::string, int32_t>>> PanelPrompt{
        "PanelPromptNotice"};
};

// The mails: every mail (unread first, then read), the unread and the read
// ones. The three lists share the mail objects. Before the first list reply
// the lists are empty.
class Module81Data {
public:
    static inline std::vector<Module81Mail> all, unread, read;
    static inline bool created = false;
    // The tab shown: kModule81ViewAll, kModule81ViewRead or kModule81ViewUnread.
    static inline std::optional<std::string> viewKey;

    // Newest first; of two mails of the same time, the higher id first.
    static bool MailOrder(const Module81Mail& a, const Module81Mail& b);
    // Mails holding attachments first, then as MailOrder.
    static bool ReadMailOrder(const Module81Mail& a, const Module81Mail& b);

    static void SetMails(std::vector<Module81Mail> received);
    static void Resort();
    // Scope 1: the read mails; any other: every mail.
    static bool HasUnclaimed(int32_t scope);
    static bool IsUnclaimed(int64_t id);
    static void ApplyOpened(int64_t id, int32_t keepValue);
    static void Remove(int64_t id);
    static void RemoveRead();
    static void Clear();
    static void ResetForTests();
};

class Module81Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule81ProxyName;

    Module81Proxy();
    void RequestMailList();
    void RequestLetter(int64_t id);
    void SendCommandRequest();
    void RequestClaim(int64_t id);
    // A delete waits while an earlier one has no reply yet; it goes out when
    // that reply comes.
    void RequestDelete(const Module81DeleteRequest& request);
    void RequestSend(const Module81Letter& letter);

    void OnMailList(const net::Msg0083& m);
    void OnLetter(const net::Msg0085& m);
    void OnMailChangedReply(const framework::NetPacket& packet);
    void OnRefreshReplyA(const framework::NetPacket& packet);
    void OnDeleteReply(const framework::NetPacket& packet);
    void OnSendReply(const framework::NetPacket& packet);
    void OnUpdatedReply(const framework::NetPacket& packet);
    void OnRefreshReply(const framework::NetPacket& packet);

    const std::optional<Module81DeleteRequest>& PendingDelete() const { return pendingDelete_; }

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
    std::optional<Module81DeleteRequest> pendingDelete_;
};

class Module81Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module81Proxy> proxy;
};

void RegisterModule81();
// Registers its test scenes (client --scene list names them).
void RegisterModule81Scenes();
// The compose window's part of Module75's record popup.
void InstallModule81Services();
// Registers (once a facade) the relay that hands the record picked in
// Module75's list, when the compose window opened it, to the compose window
// as the player's name.
void RegisterModule81PickRelay();

}  // namespace features
