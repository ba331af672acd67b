// The world's chat: the chat login (a link chats as a role signed in on a
// game link, with what that link's chat endpoint gave it), channel lines
// to every chat link, private lines to the sender and the receiver, and a
// broadcast (18, on the game link) that takes one broadcast item from the
// sender's bag and goes to every game link with a role, and the item
// prompt's broadcast items (750) put in the role's bag; each line signed
// with the sender's role name, its text no longer than the chat input takes.
#include <algorithm>
#include <chrono>

#include "features/chat/ChatNames.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0018.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0021.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0750.h"
#include "net/messages/Msg1016.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace chat = features::chat_names;

}  // namespace

void World::ChatRoutes(Routes& routes) {
    Add(routes, chat::kChannelMessageId, {&World::ChannelLine, true});
    Add(routes, chat::kPrivateMessageId, {&World::PrivateLine, true});
    // A role's broadcast uses its own broadcast item, so the world answers
    // it in place of the scripts' canned answer.
    Add(routes, chat::kBroadcastRequestId, {&World::BroadcastLine, false, false, Turn::kInPlaceOfScripts});
    // The item prompt's broadcast items arrive in the role's own bag.
    Add(routes, net::Msg0750::kMessageId, {&World::BroadcastItems, false, false, Turn::kInPlaceOfScripts});
}

bool World::ChatLogin(Link& link, int64_t characterId, const std::string& text13, const std::string& text20) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    link.chat = true;
    // Only the role signed in on a game link, with the account and the chat
    // ticket that link's chat endpoint gave it, chats as itself.
    const bool signedIn = std::any_of(links_.begin(), links_.end(), [&](const std::shared_ptr<Link>& l) {
        return !l->chat && l->roleId != 0 && l->roleId == characterId && l->account == text13 &&
               session::Same(l->chatTicket, text20);
    });
    link.roleId = signedIn ? characterId : 0;
    return signedIn;
}

namespace {

// A line's text as it is passed on: at most the chat input's length (UTF-16
// units), cut at a whole character.
std::string Bounded(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        units += n == 4 ? 2 : 1;
        if (units > size_t(chat::kLineCharacterLimit)) return text.substr(0, i);
        i += n;
    }
    return text;
}

// A chat line of the role (its name and head), sent now.
std::unique_ptr<net::Msg1016> LineOf(int64_t roleId, const std::optional<WorldRole>& role) {
    auto line = std::make_unique<net::Msg1016>();
    line->senderId = roleId;
    line->senderName = role ? role->name : std::string();
    line->sendTime = static_cast<int32_t>(wall_clock::NowSeconds());
    line->showHead = 1;
    line->headNumber = role ? role->job : 0;
    return line;
}

}  // namespace

void World::ChannelLine(Link& link, const Bytes& payload) {
    if (link.roleId == 0) return;
    auto role = RoleOf(link);
    auto m = Read<net::Msg0014>(payload);
    if (!m) return;
    auto line = LineOf(link.roleId, role);
    line->channel = m->channel;
    line->lineKind = m->kind;
    line->voiceValue = m->seconds;
    line->text = Bounded(m->text);
    net::Msg0020 out;
    out.lines.push_back(std::move(line));
    const Bytes frame = MakeFrame(chat::kChannelLineId, 0, net::MessageRegistry::Instance().Serialize(out));
    for (const auto& l : links_)
        if (l->chat) Send(*l, frame);
    Log("chat: '" + (role ? role->name : std::string()) + "' on channel " + std::to_string(m->channel));
}

void World::PrivateLine(Link& link, const Bytes& payload) {
    if (link.roleId == 0) return;
    auto role = RoleOf(link);
    auto m = Read<net::Msg0015>(payload);
    if (!m) return;
    auto line = LineOf(link.roleId, role);
    line->channel = chat::kPrivateChannel;
    line->receiverId = m->targetId;
    line->lineKind = m->kind;
    line->voiceValue = m->seconds;
    line->text = Bounded(m->text);
    net::Msg0022 out;
    out.lines.push_back(std::move(line));
    const Bytes frame = MakeFrame(chat::kPrivateLineId, 0, net::MessageRegistry::Instance().Serialize(out));
    for (const auto& l : links_)
        if (l->chat && (l.get() == &link || l->roleId == m->targetId)) Send(*l, frame);
    Log("chat: '" + (role ? role->name : std::string()) + "' to " + std::to_string(m->targetId));
}

void World::BroadcastLine(Link& link, const Bytes& payload) {
    auto role = RoleOf(link);
    auto m = Read<net::Msg0018>(payload);
    if (!role || !m) return;
    // One broadcast item a line, from the sender's bag; without one nothing
    // is sent and the item prompt's refusal comes back.
    if (HeldAmount(role->id, chat::kBroadcastItem) < 1) {
        Log("chat: '" + role->name + "' broadcasts without a broadcast item");
        Send(link, MakeFrame(chat::kBroadcastRequestId, chat::kCodeNoBroadcastItem, {}));
        return;
    }
    TakeItem(link, role->id, chat::kBroadcastItem, 1);
    Send(link, MakeFrame(chat::kBroadcastRequestId, 0, {}));
    auto line = LineOf(link.roleId, role);
    line->channel = chat::kBroadcastChannel;
    line->text = Bounded(m->text);
    net::Msg0021 out;
    out.lines.push_back(std::move(line));
    const Bytes frame = MakeFrame(chat::kBroadcastLineId, 0, net::MessageRegistry::Instance().Serialize(out));
    for (const auto& l : links_)
        if (!l->chat && l->roleId != 0) Send(*l, frame);
    Log("chat: '" + role->name + "' broadcasts (" + std::to_string(HeldAmount(role->id, chat::kBroadcastItem)) +
        " broadcast items left)");
}

void World::BroadcastItems(Link& link, const Bytes& payload) {
    auto role = RoleOf(link);
    auto m = Read<net::Msg0750>(payload);
    if (!role || !m) return;
    // The count window picks from one to a stack's worth.
    const ItemRow* row = data_.Item(chat::kBroadcastItem);
    if (m->value < 1 || !row || m->value > row->stack) {
        Log("chat: '" + role->name + "' asks for " + std::to_string(m->value) + " broadcast items, refused");
        Send(link, MakeFrame(net::Msg0750::kMessageId, kCodeBadRequest, {}));
        return;
    }
    if (!GiveItems(link, role->id, {{chat::kBroadcastItem, m->value}})) {
        Send(link, MakeFrame(net::Msg0750::kMessageId, features::names::kCodeBagFull, {}));
        return;
    }
    Log("chat: '" + role->name + "' gets " + std::to_string(m->value) + " broadcast items");
}

}  // namespace devserver
