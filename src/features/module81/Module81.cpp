/*
 * Keeps the mailbox's mails in step with the server. Notifications reach the command, which calls
 * the proxy; the proxy sends a message on the main connection, and the reply handlers update the
 * static store and announce the change. The store's three lists share the same mail objects, so a
 * flag set through one shows in the others, but membership and order need a rebuild, which Resort
 * does. Several replies carry no mail data and lead to a new list request, whose reply replaces
 * the whole store through SetMails.
 */
#include "features/module81/Module81.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81Windows.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "net/messages/Msg0082.h"
#include "net/messages/Msg0083.h"
#include "net/messages/Msg0084.h"
#include "net/messages/Msg0085.h"
#include "net/messages/Msg0086.h"
#include "net/messages/Msg0087.h"
#include "net/messages/Msg0088.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1026.h"
#include "net/messages/Msg1027.h"

namespace features {

namespace {
namespace n = names;
using framework::AppFacade;

// A null mail counts as not read, and so does any flag value other than 1.
bool IsRead(const Module81Mail& mail) { return mail && mail->readFlag == 1; }
}  // namespace

// ---------------------------------------------------------------- letter

Module81Letter Module81Letter::FromReply(const net::Msg0085& m) {
    Module81Letter letter;
    letter.id = m.mailId;
    letter.kind = m.kind;
    // The name field has two roles: here it is the sender of an opened letter, while RequestSend
    // reads it as the recipient.
    letter.name = m.sender;
    letter.extra = m.extra;
    letter.title = m.title;
    letter.body = m.body;
    letter.valueA = m.valueA;
    letter.valueB = m.valueB;
    letter.valueC = m.valueC;
    letter.valueD = m.valueD;
    // The items live as long as the reply: the letter keeps copies.
    letter.items.reserve(m.items.size());
    // Null entries are skipped, so the letter can hold fewer items than the reply listed.
    for (const auto& item : m.items)
        if (item) letter.items.emplace_back(*item);
    letter.keepValue = m.keepValue;
    return letter;
}

// ---------------------------------------------------------------- data

bool Module81Data::MailOrder(const Module81Mail& a, const Module81Mail& b) {
    // Dereferences both mails, so null entries must be gone before any sort. The id settles equal
    // times: at time 50, mail 8 comes before mail 7.
    if (a->time != b->time) return a->time > b->time;
    return a->mailId > b->mailId;
}

bool Module81Data::ReadMailOrder(const Module81Mail& a, const Module81Mail& b) {
    // The larger unclaimed value goes first, so a read mail with 1 precedes one with 0 even when
    // it is older.
    if (a->unclaimed != b->unclaimed) return a->unclaimed > b->unclaimed;
    return MailOrder(a, b);
}

// Replaces the store with a freshly received list. Example: unread mails of times 10 and 30, and
// read mails of times 20 (unclaimed 0) and 5 (unclaimed 1), give all the order 30, 10, 5, 20.
void Module81Data::SetMails(std::vector<Module81Mail> received) {
    // Set even when the received list is empty, which tells an empty mailbox from one whose list
    // has not come yet.
    created = true;
    read.clear();
    unread.clear();
    all.clear();
    // Must run before the sort, because the order functions dereference every entry.
    std::erase(received, nullptr);
    std::stable_sort(received.begin(), received.end(), MailOrder);
    // The mails are already in order here, and pushing them one by one keeps that order within
    // each half.
    for (auto& mail : received) (IsRead(mail) ? read : unread).push_back(mail);
    all = unread;
    std::stable_sort(read.begin(), read.end(), ReadMailOrder);
    all.insert(all.end(), read.begin(), read.end());
}

// Rebuilds the read and unread lists from all, so a caller edits only all and then calls this.
// Within each half the mails follow MailOrder.
void Module81Data::Resort() {
    read.clear();
    unread.clear();
    std::stable_sort(all.begin(), all.end(), MailOrder);
    for (auto& mail : all) (IsRead(mail) ? read : unread).push_back(mail);
    // The joined list is built apart and then moved in, leaving all as unread mails followed by
    // read ones.
    std::vector<Module81Mail> next = unread;
    next.insert(next.end(), read.begin(), read.end());
    all = std::move(next);
}

// Looks at the lists as they stand and gives false when the chosen one is empty.
bool Module81Data::HasUnclaimed(int32_t scope) {
    const auto& list = scope == 1 ? read : all;
    return std::any_of(list.begin(), list.end(), [](const Module81Mail& m) { return m->unclaimed == 1; });
}

// An id that is not in the store gives false, the same answer as a mail whose unclaimed value is
// not 1.
bool Module81Data::IsUnclaimed(int64_t id) {
    for (const auto& mail : all)
        if (mail->mailId == id) return mail->unclaimed == 1;
    return false;
}

// Marks the mail as read and stores its new remaining time; a keepValue of 0 drops it from the
// store instead. With keepValue 90 the mail stays and moves to the read half; an unknown id leads
// only to a re-sort.
void Module81Data::ApplyOpened(int64_t id, int32_t keepValue) {
    // Walking from the end keeps the index valid after an erase, since only entries already
    // visited shift. There is no break, so every entry with this id is updated.
    for (size_t i = all.size(); i-- > 0;) {
        if (all[i]->mailId != id) continue;
        all[i]->readFlag = 1;
        all[i]->minutesLeft = keepValue;
        if (keepValue == 0) all.erase(all.begin() + std::ptrdiff_t(i));
    }
    Resort();
}

// Takes out one entry at most, the last one with this id, and rebuilds the lists even when none
// matched.
void Module81Data::Remove(int64_t id) {
    for (size_t i = all.size(); i-- > 0;) {
        if (all[i]->mailId == id) {
            all.erase(all.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    Resort();
}

// Filters all by the same test that splits the lists, so the rebuilt read list comes out empty.
void Module81Data::RemoveRead() {
    std::erase_if(all, IsRead);
    Resort();
}

// Leaves created and viewKey as they are: a cleared mailbox still counts as loaded and keeps its
// tab.
void Module81Data::Clear() {
    read.clear();
    unread.clear();
    all.clear();
}

void Module81Data::ResetForTests() {
    Clear();
    created = false;
    viewKey.reset();
}

// ---------------------------------------------------------------- proxy

Module81Proxy::Module81Proxy() : framework::Proxy(std::string(NAME)) {
    // Every request of this proxy goes out on the connection taken here.
    connection_ = MainConnectionAtStart(NAME);
    using framework::ReplyCodes;
    // The list and the letter are read whatever the reply's code.
    framework::OnReply(this, &Module81Proxy::OnMailList, ReplyCodes::Any);
    framework::OnReply(this, &Module81Proxy::OnLetter, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule81ReplyMailChangedId, &Module81Proxy::OnMailChangedReply);
    framework::OnPacketReply(this, n::kModule81ReplyRefreshAId, &Module81Proxy::OnRefreshReplyA);
    // Refusals are let through as well, so OnDeleteReply has to check the result code itself.
    framework::OnPacketReply(this, n::kModule81ReplyDeleteId, &Module81Proxy::OnDeleteReply, ReplyCodes::Any);
    // A failed send must reach its handler too, because the handler reports failure as well as
    // success.
    framework::OnPacketReply(this, n::kModule81ReplySendId, &Module81Proxy::OnSendReply, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule81ReplyUpdatedId, &Module81Proxy::OnUpdatedReply);
    framework::OnPacketReply(this, n::kModule81ReplyRefreshBId, &Module81Proxy::OnRefreshReply);
}

void Module81Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module81Proxy::RequestMailList() {
    net::Msg0082 m;
    SendOn(m);
}

void Module81Proxy::RequestLetter(int64_t id) {
    net::Msg0084 m;
    m.mailId = id;
    SendOn(m);
}

void Module81Proxy::SendCommandRequest() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule81Command));
}

void Module81Proxy::RequestClaim(int64_t id) {
    net::Msg0086 m;
    m.mailId = id;
    SendOn(m);
}

// Sent at once; the request kept is the last one sent, which the next
// successful reply applies.
void Module81Proxy::RequestDelete(const Module81DeleteRequest& request) {
    net::Msg0087 m;
    for (int64_t id : request.ids) m.ids.push_back(id);
    m.kind = request.kind;
    pendingDelete_ = request;
    SendOn(m);
}

void Module81Proxy::RequestSend(const Module81Letter& letter) {
    net::Msg0088 m;
    for (const auto& attachment : letter.outgoing) {
        // Null attachments are left out; each of the others is copied into a new entry that the
        // message owns.
        if (!attachment) continue;
        auto entry = std::make_unique<net::Msg1027>();
        entry->first = attachment->first;
        entry->second = attachment->second;
        entry->third = attachment->third;
        m.attachments.push_back(std::move(entry));
    }
    m.body = letter.body;
    m.valueC = letter.valueC;
    m.title = letter.title;
    m.valueA = letter.valueA;
    m.recipient = letter.name;
    SendOn(m);
}

// Stores the received mails before announcing them, so a listener of ListChanged finds the new
// lists in place.
void Module81Proxy::OnMailList(const net::Msg0083& m) {
    std::vector<Module81Mail> received;
    received.reserve(m.mails.size());
    for (const auto& mail : m.mails)
        if (mail) received.push_back(CopyMessage(*mail));
    Module81Data::SetMails(std::move(received));
    // The body is the count the reply states, not the number of mails stored; the two can differ
    // when null entries were skipped.
    framework::Send(AppFacade::Instance(), Module81Note::ListChanged, m.count);
}

// Updates the stored mail from the opened letter, hands the letter on, then asks for a fresh list.
void Module81Proxy::OnLetter(const net::Msg0085& m) {
    Module81Letter letter = Module81Letter::FromReply(m);
    // Has to come before the note below, which moves the letter away.
    Module81Data::ApplyOpened(letter.id, letter.keepValue);
    framework::Send(AppFacade::Instance(), Module81Note::LetterArrived, std::move(letter));
    RequestMailList();
}

void Module81Proxy::OnMailChangedReply(const framework::NetPacket&) {
    RequestMailList();
    framework::Send(AppFacade::Instance(), Module81Note::MailChanged);
}

void Module81Proxy::OnRefreshReplyA(const framework::NetPacket&) { RequestMailList(); }

// A refused delete keeps the request pending for the next reply.
void Module81Proxy::OnDeleteReply(const framework::NetPacket& packet) {
    // Does nothing on a non-zero code, nor when no delete is pending.
    if (packet.ResultCode() != 0 || !pendingDelete_) return;
    const Module81DeleteRequest answered = *pendingDelete_;
    switch (answered.kind) {
        case Module81DeleteRequest::kListed:
            // Calling front on an empty list would be undefined, hence the check.
            if (!answered.ids.empty()) Module81Data::Remove(answered.ids.front());
            break;
        case Module81DeleteRequest::kRead:
            Module81Data::RemoveRead();
            break;
        case Module81DeleteRequest::kAll:
            Module81Data::Clear();
            break;
        // An unknown kind changes no list, yet the request is still cleared and announced.
        default:
            break;
    }
    // Cleared before the note goes out, so a listener that looks at PendingDelete finds it empty.
    pendingDelete_.reset();
    framework::Send(AppFacade::Instance(), Module81Note::MailsDeleted);
}

void Module81Proxy::OnSendReply(const framework::NetPacket& packet) {
    // The body is 1 for result code 0 and 0 for any other code.
    framework::Send(AppFacade::Instance(), Module81Note::SendResult, packet.ResultCode() == 0 ? 1 : 0);
}

void Module81Proxy::OnUpdatedReply(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module81Note::MailsRefreshed);
    RequestMailList();
}

void Module81Proxy::OnRefreshReply(const framework::NetPacket&) { RequestMailList(); }

// ---------------------------------------------------------------- command

void Module81Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept; while none is found, the notification is dropped and
    // the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module81Proxy>();
    if (!proxy) return;
    using N = Module81Note;
    if (N::RequestMailList.Matches(notification)) {
        proxy->RequestMailList();
    } else if (N::RequestLetter.Matches(notification)) {
        // Without a readable body there is no id to ask for, so nothing is sent; the claim, delete
        // and send branches do the same.
        if (const int64_t* id = framework::BodyOf(N::RequestLetter, notification)) proxy->RequestLetter(*id);
    } else if (N::RequestCommand.Matches(notification)) {
        proxy->SendCommandRequest();
    } else if (N::RequestClaim.Matches(notification)) {
        if (const int64_t* id = framework::BodyOf(N::RequestClaim, notification)) proxy->RequestClaim(*id);
    } else if (N::RequestDelete.Matches(notification)) {
        if (const auto* request = framework::BodyOf(N::RequestDelete, notification)) proxy->RequestDelete(*request);
    } else if (N::RequestSend.Matches(notification)) {
        if (const auto* letter = framework::BodyOf(N::RequestSend, notification)) proxy->RequestSend(*letter);
    }
}

void RegisterModule81() {
    using N = Module81Note;
    // These names and the branches of Execute must match: a new request needs an entry in both
    // places.
    framework::AppFacade::SetCommandEntry<Module81Command>(
        framework::CommandSlot::Module81Command,
        {N::RequestMailList.Name(), N::RequestLetter.Name(), N::RequestCommand.Name(), N::RequestClaim.Name(),
         N::RequestDelete.Name(), N::RequestSend.Name()});
    framework::AppFacade::SetProxyEntry<Module81Proxy>(framework::ProxySlot::Module81Proxy);
    RegisterModule81Windows();
}

}  // namespace features
