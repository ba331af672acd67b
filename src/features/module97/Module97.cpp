/*
 * Keeps the player's party state in step with the server and turns notes from the interface into
 * server messages. Notes reach Module97Command, which calls the matching send method of
 * Module97Proxy; replies arrive at the proxy's handlers, which change the Module97State belonging
 * to the own character's data or just pass the news on as notes. The own data also holds a second
 * copy of the party flag and the members' ids and names, so code that changes those has to call
 * SyncTeamRecord, and does so before it sends a note about them. Without own data there is no
 * state to change.
 */
#include "features/module97/Module97.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "features/messages/MainConnection.h"
#include "features/module97/Module97Names.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0192.h"
#include "net/messages/Msg0193.h"
#include "net/messages/Msg0194.h"
#include "net/messages/Msg0195.h"
#include "net/messages/Msg0196.h"
#include "net/messages/Msg0197.h"
#include "net/messages/Msg0198.h"
#include "net/messages/Msg0199.h"
#include "net/messages/Msg0251.h"
#include "net/messages/Msg0252.h"
#include "net/messages/Msg0267.h"
#include "net/messages/Msg0297.h"
#include "net/messages/Msg0300.h"
#include "net/messages/Msg0309.h"
#include "net/messages/Msg0418.h"
#include "net/messages/Msg0738.h"
#include "net/messages/Msg0739.h"
#include "net/messages/Msg0740.h"
#include "net/messages/Msg1045.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace n = names;
using framework::AppFacade;

namespace {

// The own character's data; none before login.
framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

// Copies the party flag and the members into the own character's team fields. Both lists are
// rebuilt together, so the same index means the same member in each.
void SyncTeamRecord(framework::LocalPlayerData& own) {
    const Module97State& party = Module97StateOf(own);
    own.TeamActive = party.InParty;
    own.TeamMembers.clear();
    own.TeamMemberNames.clear();
    for (const Module97Member& member : party.Members) {
        own.TeamMembers.push_back(member.Id);
        own.TeamMemberNames.push_back(member.Name);
    }
}

// Out of the party: the flags cleared and the member list emptied.
void ResetParty() {
    // Applications and the party mode are left as they are; only the flags and the members go.
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    Module97State& party = Module97StateOf(*own);
    party.InParty = false;
    party.IsLeader = false;
    party.Members.clear();
    SyncTeamRecord(*own);
}

void NoticeOf(const char* key) { ShowNotice(framework::TextTable::GetText(key)); }

void OpenPartyWindow(int32_t argument) {
    framework::WindowOpenRequest request;
    // The party window is the scene-instance lobby, which shows the party
    // members and opens the applicant list.
    request.windowName = SceneInstanceWindow::kWindowName;
    // The argument is passed on unchanged: OnRemoved gives -1 and OnRequestAnswer gives 0.
    request.openArgument = argument;
    request.mode = 0;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, request);
}

// State and IsLeader keep their defaults here. OnPartyList fills them in afterwards, while an
// applicant's entry keeps the defaults.
Module97Member MemberOf(const net::Msg1045& e) {
    Module97Member member;
    member.Id = e.entryId;
    member.Name = e.name;
    member.Level = e.level;
    member.Extra1 = e.shownValue;
    member.PortraitKey = e.portraitKey;
    member.Extra2 = e.extraValue;
    return member;
}

// Accepts a text only when the whole of it is a number that fits T. "12a" fails because parsing
// stops before the end, " 5" because from_chars skips no spaces, and "2147483648" is out of range
// for an int32_t. A leading minus is accepted, a leading plus is not.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The kind (as text, a decimal int32) and the boxed int64 id of a request
// table; none when either is missing or of another form.
std::optional<std::pair<int32_t, int64_t>> KindAndId(const Module97Request& request) {
    auto kind = request.find(n::kModule97RequestKindKey);
    auto id = request.find(n::kModule97RequestIdKey);
    if (kind == request.end() || id == request.end()) return std::nullopt;
    const int64_t* idValue = id->second.TryAs<int64_t>();
    if (!idValue) return std::nullopt;
    std::optional<int32_t> kindValue;
    // A kind boxed as an int32 is taken as it is. One given as text has to parse completely: "1"
    // gives 1, while "1x" makes the whole request count as missing.
    if (const int32_t* i = kind->second.TryAs<int32_t>())
        kindValue = *i;
    else if (const std::string* s = kind->second.TryAs<std::string>())
        kindValue = ParseDecimal<int32_t>(*s);
    if (!kindValue) return std::nullopt;
    return std::make_pair(*kindValue, *idValue);
}

}  // namespace

// Changes the flag alone and leaves members and leadership as they were; the team fields are
// synced at once so that both copies agree.
void SetInParty(framework::LocalPlayerData& own, bool inParty) {
    Module97StateOf(own).InParty = inParty;
    SyncTeamRecord(own);
}

// ---------------------------------------------------------------- proxy

Module97Proxy::Module97Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module97Proxy::OnRegister() {
    // A second registration must not add the handlers again, or one reply could be handled twice.
    if (listening_) return;
    listening_ = true;
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    // OnReply is given no id, as the handler's parameter names the message type. Handlers that
    // take only the packet have no such type and are registered by reply id with OnPacketReply.
    OnReply(this, &Module97Proxy::OnPartyList);
    OnReply(this, &Module97Proxy::OnRemoved);
    OnReply(this, &Module97Proxy::OnRequest);
    OnReply(this, &Module97Proxy::OnRequestAnswer);
    // The new application, the renamed member and the members' info,
    // position and departure are applied whatever the result code; the
    // failure reset acts on a failed code only; the others on success only.
    OnReply(this, &Module97Proxy::OnApplicationAdded, ReplyCodes::Any);
    OnReply(this, &Module97Proxy::OnApplicationRemoved);
    OnReply(this, &Module97Proxy::OnMemberIdChanged, ReplyCodes::Any);
    // The handler sorts out the codes itself, so it has to be called for failed ones too; the
    // default filter would keep those from it.
    OnPacketReply(this, n::kModule97FailureResetReplyId, &Module97Proxy::OnFailureReset, ReplyCodes::Any);
    OnPacketReply(this, n::kModule97FormedReplyId, &Module97Proxy::OnFormed);
    OnPacketReply(this, n::kModule97NoticeAReplyId, &Module97Proxy::OnNoticeA);
    OnPacketReply(this, n::kModule97NoticeBReplyId, &Module97Proxy::OnNoticeB);
    OnPacketReply(this, n::kModule97LeftReplyId, &Module97Proxy::OnLeft);
    OnReply(this, &Module97Proxy::OnMemberProgress);
    OnReply(this, &Module97Proxy::OnMemberInfo, ReplyCodes::Any);
    OnReply(this, &Module97Proxy::OnMemberPosition, ReplyCodes::Any);
    OnReply(this, &Module97Proxy::OnMemberGone, ReplyCodes::Any);
    OnPacketReply(this, n::kModule97NoticeCReplyId, &Module97Proxy::OnNoticeC);
    OnReply(this, &Module97Proxy::OnApplicationsRemoved);
}

void Module97Proxy::Send(net::MessageBase& message) { SendOnMainConnection(connection_, message); }
void Module97Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module97Proxy::SendFlagged(int32_t flag) {
    // Every non-zero flag counts as on, so 2 and -1 send the same command as 1.
    SendCommand(flag != 0 ? n::kModule97FlagOnCommand : n::kModule97FlagOffCommand);
}
void Module97Proxy::SendCreate() { SendCommand(n::kModule97CreateCommand); }
void Module97Proxy::SendMsg0192(int64_t id) {
    net::Msg0192 m;
    m.targetId = id;
    Send(m);
}
void Module97Proxy::SendMsg0193(int64_t id) {
    net::Msg0193 m;
    m.targetId = id;
    Send(m);
}
void Module97Proxy::SendLeave() { SendCommand(n::kModule97LeaveCommand); }
void Module97Proxy::SendMsg0195(const Module97Request& request) {
    auto parts = KindAndId(request);
    // A request without a usable kind and id is dropped without a message or a notice.
    if (!parts) return;
    net::Msg0195 m;
    m.choice = parts->first;
    // The message takes a list of ids, but a request table names one, so the list has exactly one
    // entry.
    m.ids.push_back(parts->second);
    Send(m);
}
void Module97Proxy::SendMsg0196(const Module97Request& request) {
    auto parts = KindAndId(request);
    if (!parts) return;
    // Same conversion as in SendMsg0195, with the same silent drop; only the message type differs.
    net::Msg0196 m;
    m.choice = parts->first;
    m.ids.push_back(parts->second);
    Send(m);
}
void Module97Proxy::SendMsg0194(int64_t id) {
    net::Msg0194 m;
    m.targetId = id;
    Send(m);
}
void Module97Proxy::SendMsg0297(const std::string& idText) {
    std::optional<int64_t> id = ParseDecimal<int64_t>(idText);
    // The id arrives as text, so anything but a complete decimal int64 ends here and nothing is
    // sent.
    if (!id) return;
    framework::LocalPlayerData* own = Own();
    // The player's own id is not sent. Without own data there is nothing to compare with, and the
    // message goes out.
    if (own && own->EntityId == *id) return;
    net::Msg0297 m;
    m.playerId = *id;
    Send(m);
}
void Module97Proxy::SendCommand10400009() { SendCommand(n::kModule97Command10400009); }
void Module97Proxy::SendCommand10400008() { SendCommand(n::kModule97Command10400008); }

void Module97Proxy::OnPartyList(const net::Msg0197& m) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    Module97State& party = Module97StateOf(*own);
    // A set reset flag means there is no party: the rest of the message is not read, and listeners
    // get ShowCreate instead of a member list.
    if (m.resetFlag != 0) {
        ResetParty();
        framework::Send(AppFacade::Instance(), Module97Note::ShowCreate, true);
        return;
    }
    // The message's characterId is the leader's id. It is compared with the own id here and with
    // each member's id below, so the party's flag and the members' flags come from the same value.
    party.IsLeader = own->EntityId == m.characterId;
    // The list is built aside and then replaces the old one as a whole, so members absent from the
    // message disappear.
    std::vector<Module97Member> members;
    for (size_t i = 0; i < m.entries.size(); ++i) {
        const auto& entry = m.entries[i];
        // Empty entries are skipped, so the list can be shorter than the message's.
        if (!entry) continue;
        Module97Member member = MemberOf(*entry);
        member.State = entry->state;
        member.IsLeader = member.Id == m.characterId;
        members.push_back(std::move(member));
    }
    party.InParty = true;
    party.PartyMode = m.partyMode;
    // Copied, not moved, because the log line and the note below still use the list.
    party.Members = members;
    engine::Debug::Log("party: " + std::to_string(members.size()) + " members, led by " +
                       std::to_string(m.characterId));
    // The sync precedes the note, so a listener that reads the team fields finds the new members.
    SyncTeamRecord(*own);
    framework::Send(AppFacade::Instance(), Module97Note::MembersChanged, members);
}

void Module97Proxy::OnRemoved(const net::Msg0251& m) {
    // The state is cleared before the window is asked for, so the lobby does not open on the old
    // party. The removed flag decides only about the notice; the reset, the note and the window
    // happen either way.
    ResetParty();
    framework::Send(AppFacade::Instance(), Module97Note::ShowCreate, true);
    OpenPartyWindow(-1);
    if (m.removedFlag == 0) NoticeOf(n::kModule97TextRemoved);
}

void Module97Proxy::OnRequest(const net::Msg0198& m) {
    engine::Debug::Log("party: a request of kind " + std::to_string(m.kind) + " from " + m.requesterName + " (" +
                       std::to_string(m.requesterId) + ")");
    // The request goes to the helper, not into the party state. OnApplicationRemoved later takes
    // it out there by id.
    Module97Helper::AddRequest(m.kind, m.requesterId, m.requesterName, m.first, m.second);
}

void Module97Proxy::OnRequestAnswer(const net::Msg0199& m) {
    // The answer's text comes from another player: it prints as typed and
    // never as markup of the notice.
    if (m.answerCode == 0 && (m.answerKind == 0 || m.answerKind == 1))
        ShowNotice(uikit::UITextLayout::EscapeSymbols(m.answerText) +
                   framework::TextTable::GetText(n::kModule97TextAnswer));
    // This does not depend on the answer code. Kinds 0 and 1 give a notice when the code is 0 and
    // nothing otherwise; kind 2 opens the window with any code and gives no notice.
    if (m.answerKind == 2) OpenPartyWindow(0);
}

void Module97Proxy::OnApplicationAdded(const net::Msg0309& m, const framework::NetPacket&) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    // A reply without an applicant still adds an entry, filled with defaults. Ids are not compared
    // with those already listed, so the list may hold the same id twice.
    Module97StateOf(*own).Applications.push_back(m.applicant ? MemberOf(*m.applicant) : Module97Member{});
    framework::Send(AppFacade::Instance(), Module97Note::ApplicationsChanged);
}

void Module97Proxy::OnApplicationRemoved(const net::Msg0252& m) {
    // Comes before the test for own data, so the helper's request is dropped even when there is no
    // party state to clean.
    Module97Helper::RemoveRequest(m.entryId);
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    auto& applications = Module97StateOf(*own).Applications;
    for (auto it = applications.begin(); it != applications.end(); ++it) {
        if (it->Id != m.entryId) continue;
        applications.erase(it);
        framework::Send(AppFacade::Instance(), Module97Note::ApplicationsChanged);
        // The erase invalidates the iterator, so the loop must not go on. Only the first entry
        // with the id goes, and no note is sent when none matches.
        return;
    }
}

void Module97Proxy::OnMemberIdChanged(const net::Msg0418& m, const framework::NetPacket&) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    // Only the id changes; the member's name, level and leader flag stay. The team fields hold ids
    // as well and are therefore rebuilt afterwards, but no note is sent from here.
    for (Module97Member& member : Module97StateOf(*own).Members)
        if (member.Id == m.oldId) member.Id = m.newId;
    SyncTeamRecord(*own);
}

void Module97Proxy::OnFailureReset(const framework::NetPacket& packet) {
    // Code 0 is success and leaves the party untouched; any other code puts the player out of it.
    if (packet.ResultCode() == 0) return;
    ResetParty();
    framework::Send(AppFacade::Instance(), Module97Note::ShowCreate, true);
}

void Module97Proxy::OnFormed(const framework::NetPacket&) {
    NoticeOf(n::kModule97TextFormed);
    framework::LocalPlayerData* own = Own();
    if (own) {
        Module97State& party = Module97StateOf(*own);
        // Whoever gets this reply leads the new party. The member list starts empty and is filled
        // by OnPartyList.
        party.InParty = true;
        party.IsLeader = true;
        party.Members.clear();
        SyncTeamRecord(*own);
    }
    // False is the counterpart of the true sent wherever the party ends. It goes out even without
    // own data, as does the notice above.
    framework::Send(AppFacade::Instance(), Module97Note::ShowCreate, false);
}

void Module97Proxy::OnNoticeA(const framework::NetPacket&) { NoticeOf(n::kModule97TextNoticeA); }
void Module97Proxy::OnNoticeB(const framework::NetPacket&) { NoticeOf(n::kModule97TextNoticeB); }
void Module97Proxy::OnNoticeC(const framework::NetPacket&) { NoticeOf(n::kModule97TextNoticeC); }

void Module97Proxy::OnLeft(const framework::NetPacket&) {
    NoticeOf(n::kModule97TextLeft);
    // Unlike OnRemoved, leaving opens no window; the notice, the reset and the note are all that
    // happens.
    ResetParty();
    framework::Send(AppFacade::Instance(), Module97Note::ShowCreate, true);
}

void Module97Proxy::OnMemberProgress(const net::Msg0267& m) {
    // The member is only a carrier for the note: the id and the two progress values are set and
    // the rest keeps its defaults. The stored member list is not changed.
    Module97Member member;
    member.Id = m.memberId;
    member.Current = m.current;
    member.Maximum = m.maximum;
    framework::Send(AppFacade::Instance(), Module97Note::MemberProgress, member);
}

void Module97Proxy::OnMemberInfo(const net::Msg0738& m, const framework::NetPacket&) {
    // A new shared object is made for each reply, so a listener may keep it after the handler has
    // returned. The party state is not touched.
    auto player = std::make_shared<framework::PlayerData>();
    player->EntityId = m.memberId;
    player->ExtraText = m.memberName;
    player->Kind = m.appearance;
    player->MapX = m.mapX;
    player->MapY = m.mapY;
    framework::Send(AppFacade::Instance(), Module97Note::MemberInfo, player);
}

void Module97Proxy::OnMemberPosition(const net::Msg0740& m, const framework::NetPacket&) {
    // Uses the same note as OnMemberInfo but fills in only the id and the map position. A listener
    // has to expect the name text and the kind at their defaults and not take them for new values.
    auto player = std::make_shared<framework::PlayerData>();
    player->EntityId = m.memberId;
    player->MapX = m.mapX;
    player->MapY = m.mapY;
    framework::Send(AppFacade::Instance(), Module97Note::MemberInfo, player);
}

void Module97Proxy::OnMemberGone(const net::Msg0739& m, const framework::NetPacket&) {
    // Only passes the id on; the member stays in the stored list until a later reply changes that
    // list.
    framework::Send(AppFacade::Instance(), Module97Note::MemberGone, m.memberId);
}

void Module97Proxy::OnApplicationsRemoved(const net::Msg0300& m) {
    framework::LocalPlayerData* own = Own();
    if (own) {
        auto& applications = Module97StateOf(*own).Applications;
        // Each id is searched from the front again, and ids that are not listed are passed over.
        for (int64_t id : m.ids)
            for (auto it = applications.begin(); it != applications.end(); ++it)
                if (it->Id == id) {
                    applications.erase(it);
                    // The iterator is invalid after the erase, so the inner loop ends and the next
                    // id starts a new search.
                    break;
                }
    }
    // Sent once for the whole batch, also when nothing was removed, whereas OnApplicationRemoved
    // reports only an actual removal.
    framework::Send(AppFacade::Instance(), Module97Note::ApplicationsChanged);
}

// ---------------------------------------------------------------- command

void Module97Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module97Proxy>();
    // Without a registered proxy there is nothing to send through, and the note is dropped.
    if (!proxy) return;
    using N = Module97Note;
    // Gives a pointer to the note's body when the notification is the given one, and null
    // otherwise, so each condition below both selects the note and unpacks it. Notes sent without
    // a body are tested with Matches alone.
    const auto body = [&](const auto& def) {
        return def.Matches(notification) ? framework::BodyOf(def, notification) : nullptr;
    };
    // The pointer is tested, not the value: a flag of 0 still enters this branch and sends the off
    // command.
    if (const int32_t* flag = body(N::Flagged)) {
        proxy->SendFlagged(*flag);
    } else if (N::Create.Matches(notification)) {
        proxy->SendCreate();
    } else if (const int64_t* id = body(N::SendMsg0192)) {
        proxy->SendMsg0192(*id);
    } else if (const int64_t* id3 = body(N::SendMsg0193)) {
        proxy->SendMsg0193(*id3);
    } else if (N::Leave.Matches(notification)) {
        proxy->SendLeave();
    } else if (const Module97Request* request = body(N::SendMsg0195)) {
        proxy->SendMsg0195(*request);
    } else if (const Module97Request* request6 = body(N::SendMsg0196)) {
        proxy->SendMsg0196(*request6);
    } else if (const int64_t* id4 = body(N::SendMsg0194)) {
        proxy->SendMsg0194(*id4);
    } else if (const std::string* text = body(N::SendMsg0297)) {
        proxy->SendMsg0297(*text);
    } else if (N::Command10400009.Matches(notification)) {
        proxy->SendCommand10400009();
    } else if (N::Command10400008.Matches(notification)) {
        proxy->SendCommand10400008();
    }
}

void RegisterModule97() {
    // The own character's message also says whether the player is in a party: a value above 0
    // means yes. It brings no members, so just the flag is set.
    framework::DataManager::AddOwnCharacterReader(
        "Module97", [](const net::Msg0005& m, framework::LocalPlayerData& d) { SetInParty(d, m.module97Value > 0); });
    using N = Module97Note;
    // This list has to name every note that Execute tests for, since the command is run only for
    // the names given here. A new branch there needs its entry here.
    framework::AppFacade::SetCommandEntry<Module97Command>(
        framework::CommandSlot::Module97Command,
        {N::Flagged.Name(), N::Create.Name(), N::SendMsg0192.Name(), N::SendMsg0193.Name(), N::Leave.Name(),
         N::SendMsg0195.Name(), N::SendMsg0196.Name(), N::SendMsg0194.Name(), N::SendMsg0297.Name(),
         N::Command10400009.Name(), N::Command10400008.Name()});
    // Execute retrieves the proxy by its type and does nothing without it, so the command depends
    // on this entry.
    framework::AppFacade::SetProxyEntry<Module97Proxy>(framework::ProxySlot::Module97Proxy);
}

}  // namespace features
