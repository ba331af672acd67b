/*
 * Turns the server's replies into window requests, scene calls, notices and shared state, and
 * turns four notes from the interface into requests to the server. Replies reach Module96Proxy
 * through the handlers hooked up in OnRegister; requests go the other way, from Module96Command
 * through the proxy's send methods to the connection taken in the constructor. What later steps
 * need, such as the inviter, the running flag and the record, is left in Module96State. Character
 * and effect work goes through Scene().
 */
#include "features/module96/Module96.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module96/Module96InvitePopup.h"
#include "features/module96/Module96Names.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/EntryBar.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0701.h"
#include "net/messages/Msg0703.h"
#include "net/messages/Msg0704.h"
#include "net/messages/Msg0705.h"
#include "net/messages/Msg0707.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0709.h"
#include "net/messages/Msg0710.h"
#include "net/messages/Msg0711.h"
#include "net/messages/Msg0712.h"
#include "net/messages/Msg0713.h"
#include "net/messages/Msg0771.h"
#include "net/messages/Msg0775.h"
#include "net/messages/Msg0776.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;

constexpr int32_t kInviteAcceptedNotice = 110399;
constexpr int32_t kInviteRefusedNotice = 110400;
constexpr int32_t kItemUsedNotice = 110398;
constexpr int32_t kLargeGift = 200001006;
constexpr int32_t kPairListClears = 5;

// Looks the service up on each call, so a scene installed later replaces the fallback at the next
// use. A reference comes back in either case, so callers need no null check.
IModule96Scene& Scene() {
    static IModule96Scene fallback;
    IModule96Scene* installed = engine::Service<IModule96Scene>::Find();
    return installed ? *installed : fallback;
}

void OpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

void RemovePopup() {
    if (Module96InvitePopup::Instance) engine::Object::Destroy(Module96InvitePopup::Instance->gameObject());
    Module96InvitePopup::Instance = nullptr;
}

// An id outside these three gives null, which OnItemUsed takes as no effect to play; the
// receiver's notice is still shown.
const char* ItemEffect(int32_t itemId) {
    switch (itemId) {
        case 200001004:
            return n::kModule96ItemEffect4;
        case 200001005:
            return n::kModule96ItemEffect5;
        case kLargeGift:
            return n::kModule96ItemEffect6;
        default:
            return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module96Proxy::Module96Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module96Proxy::OnRegister() {
    if (listening_) return;
    listening_ = true;
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    // OnInvite must see failed replies as well: a nonzero result code is its cue to close the
    // guide window.
    OnReply(this, &Module96Proxy::OnInvite, ReplyCodes::Any);
    OnPacketReply(this, n::kModule96NoticeReplyId, &Module96Proxy::OnNotice, ReplyCodes::Any);
    OnPacketReply(this, n::kModule96InviteClosedReplyId, &Module96Proxy::OnInviteClosed, ReplyCodes::Any);
    // The others are read whatever the result code.
    OnReply(this, &Module96Proxy::OnInviteResult, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnSceneStart, ReplyCodes::Any);
    OnPacketReply(this, n::kModule96SceneEndReplyId, &Module96Proxy::OnSceneEnd, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnEntityHidden, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnEntityMoved, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnEntityShown, ReplyCodes::Any);
    OnPacketReply(this, net::Msg0708::kMessageId, &Module96Proxy::OnPairList, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnEffect, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnActiveFlag, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnItemUsed, ReplyCodes::Any);
    OnReply(this, &Module96Proxy::OnRecord, ReplyCodes::Any);
}

void Module96Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module96Proxy::SendItemRequest(int64_t targetId, int32_t itemId, int32_t count) {
    net::Msg0703 m;
    m.itemId = itemId;
    m.targetId = targetId;
    m.count = count;
    SendOn(m);
}

void Module96Proxy::SendOpenRequest() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule96OpenCommand));
}

void Module96Proxy::SendAnswer(int32_t answer) {
    net::Msg0704 m;
    m.answer = answer;
    SendOn(m);
}

void Module96Proxy::SendChoice(int32_t value) {
    net::Msg0701 m;
    m.choice = value;
    SendOn(m);
}

void Module96Proxy::CloseGuideWindow() { OpenWindow(n::kGuideWindowName, -1, 2); }

// A good invitation is stored, then shown in a popup under the cached UI root. A failed one only
// closes the guide window and leaves the stored inviter as it was.
void Module96Proxy::OnInvite(const net::Msg0705& m, const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        CloseGuideWindow();
        return;
    }
    // Must be set before the popup is made, because its Build reads the name from here.
    // EntityShown later compares the id.
    Module96State::InviterId = m.inviterId;
    Module96State::InviterName = m.inviterName;
    if (Module96InvitePopup::Instance) return;
    engine::GameObject* host = ui::GameObjectUtil::FindCached1();
    if (!host) {
        engine::Debug::LogWarning("Module96: no UI root for the invitation");
        return;
    }
    // Closing comes before the guide window's request; in the other order the window just asked
    // for would be among those closed.
    Scene().CloseAllWindows();
    GuideActions::OpenGuideWindow(n::kModule96GuideArgument);
    ui::UIFactory::AddChildComponent<Module96InvitePopup>(host, 0, 0, 0);
}

void Module96Proxy::OnNotice(const framework::NetPacket& packet) {
    if (packet.ResultCode() == 0) ShowNotice(framework::TextTable::GetTextById(kInviteAcceptedNotice));
}

void Module96Proxy::OnInviteClosed(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) return;
    RemovePopup();
    CloseGuideWindow();
}

// Outcome 0 is a refusal: the notice is shown, and popup and guide window go. Other values open
// the choice window and leave both alone.
void Module96Proxy::OnInviteResult(const net::Msg0709& m) {
    if (m.outcome != 0) {
        OpenWindow(n::kModule95ChoiceWindowName, 0, 1);
        return;
    }
    ShowNotice(framework::TextTable::GetTextById(kInviteRefusedNotice));
    RemovePopup();
    CloseGuideWindow();
}

// Mode 2 closes both windows before the scene begins. Active is set even when no two-model service
// is installed.
void Module96Proxy::OnSceneStart(const net::Msg0707& m) {
    OpenWindow(n::kModule95ChoiceWindowName, 0, 2);
    OpenWindow(n::kModule95WindowName, 0, 2);
    Module96State::Active = true;
    if (auto* twoModels = engine::Service<IModule95TwoModelScene>::Find()) twoModels->StartScene(CopyMessage(m));
}

void Module96Proxy::OnSceneEnd(const framework::NetPacket&) {
    if (auto* twoModels = engine::Service<IModule95TwoModelScene>::Find()) twoModels->EndScene();
}

// Shared by the hide and show replies. The guide flag for the own character is written first, so
// it changes even when SetEntityShown returns false and the rest is skipped.
void Module96Proxy::EntityShown(int64_t id, bool shown) {
    const int64_t own = Scene().OwnId();
    if (id == own) GuideFlags::Instance().GuideReady = shown;
    int64_t recordId = 0;
    if (!Scene().SetEntityShown(id, shown, recordId)) return;
    // SetEntityShown has filled recordId by now; only the inviter and the own character are
    // announced, with 1 for shown and 2 for hidden.
    if (recordId == Module96State::InviterId || recordId == own)
        framework::Send(*this, Module96Note::Visibility, shown ? 1 : 2);
}

void Module96Proxy::OnEntityHidden(const net::Msg0711& m) { EntityShown(m.entityId, false); }

void Module96Proxy::OnEntityShown(const net::Msg0713& m) { EntityShown(m.entityId, true); }

void Module96Proxy::OnEntityMoved(const net::Msg0712& m) {
    std::vector<std::pair<float, float>> points;
    for (size_t i = 0; i < m.path.size(); ++i)
        if (const net::Msg1011* cell = m.path[i].get())
            points.emplace_back(static_cast<float>(cell->x), static_cast<float>(cell->y));
    int64_t recordId = 0;
    // When MoveEntity returns true the character is hidden directly, not through EntityShown, so
    // neither the guide flag nor the Visibility note follows.
    if (Scene().MoveEntity(m.entityId, points)) Scene().SetEntityShown(m.entityId, false, recordId);
}

// The reply replaces the whole list: the removals go out first, even if the payload then fails to
// decode or holds no usable pair.
void Module96Proxy::OnPairList(const framework::NetPacket& packet) {
    for (int i = 0; i < kPairListClears; ++i)
        framework::Send(*this, EntryBarNote::Remove, std::string(n::kModule96PairKind));
    // Each entry carries its pair as a part of the decoded list, which they
    // share (no copy of every pair); the entries go to the bar together.
    std::shared_ptr<net::Msg0708> m = framework::MessageHub::Deserialize<net::Msg0708>(packet.Payload());
    if (!m) return;
    const int64_t own = Scene().OwnId();
    std::vector<Module82Entry> entries;
    entries.reserve(m->pairs.size());
    for (size_t i = 0; i < m->pairs.size(); ++i) {
        net::Msg1118* pair = m->pairs[i].get();
        // Pairs with the own character in either place are left out. With own id 7, the pairs (7,
        // 9) and (3, 4) give one entry, for (3, 4).
        if (!pair || pair->firstId == own || pair->secondId == own) continue;
        Module82Entry entry;
        entry.name = n::kModule96PairKind;
        entry.removeOnTap = false;
        // The pointer addresses one pair but owns the whole message, so the list stays in memory
        // until the last such payload is gone.
        entry.payload = engine::Value(std::shared_ptr<net::Msg1118>(m, pair));
        entries.push_back(std::move(entry));
    }
    if (!entries.empty()) framework::Send(*this, EntryBarNote::AddAll, std::move(entries));
}

void Module96Proxy::OnEffect(const net::Msg0710& m) {
    static constexpr const char* kEffects[] = {n::kModule96EffectA, n::kModule96EffectB, n::kModule96EffectC};
    // Effects count from 1, the table from 0: effect 3 plays kModule96EffectC at index 2. Values
    // outside 1 to 3 would index past the table and are ignored.
    if (m.effect >= 1 && m.effect <= 3) Scene().PlayEffect(kEffects[m.effect - 1]);
}

void Module96Proxy::OnActiveFlag(const net::Msg0771& m) { Module96State::Active = m.running == 1; }

void Module96Proxy::OnItemUsed(const net::Msg0775& m) {
    const int64_t own = Scene().OwnId();
    // The own character's smaller gifts end here. If it uses 200001004 nothing happens; with
    // 200001006 the effect plays, and the notice follows only if it is also the receiver.
    if (m.userId == own && m.itemId != kLargeGift) return;
    if (const char* effect = ItemEffect(m.itemId)) Scene().PlayEffect(effect);
    if (m.receiverId != own) return;
    const std::string format = framework::TextTable::GetText(framework::TextTable::GetTextById(kItemUsedNotice));
    ShowNotice(FormatIndexedSafe(format, {uikit::UITextLayout::EscapeSymbols(m.userName),
                                          uikit::UITextLayout::EscapeSymbols(Scene().ItemName(m.itemId))}));
}

void Module96Proxy::OnRecord(const net::Msg0776& m) { Module96State::Record = CopyMessage(m); }

// ---------------------------------------------------------------- command

void Module96Command::Execute(framework::INotification& notification) {
    // Looked up at the first note and kept; while the proxy cannot be found, notes are dropped and
    // the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module96Proxy>();
    if (!proxy) return;
    using N = Module96Note;
    try {
        if (N::Item.Matches(notification)) {
            const auto* texts = framework::BodyOf(N::Item, notification);
            if (!texts || texts->size() < 3) return;
            // The order is target, item, count: "42", "200001004", "3" asks for three of that item
            // for target 42. All three are converted before the call, so a number too large for
            // its type throws and nothing is sent.
            proxy->SendItemRequest(std::stoll((*texts)[0]), std::stoi((*texts)[1]), std::stoi((*texts)[2]));
        } else if (N::Open.Matches(notification)) {
            proxy->SendOpenRequest();
        } else if (N::Answer.Matches(notification)) {
            // The pointer is tested, not the number, because 0 is a real answer: the popup's
            // refusal.
            if (const int32_t* answer = framework::BodyOf(N::Answer, notification)) proxy->SendAnswer(*answer);
        } else if (N::Choice.Matches(notification)) {
            if (const int32_t* value = framework::BodyOf(N::Choice, notification)) proxy->SendChoice(*value);
        }
    } catch (const std::exception& e) {
        // A text that is no number: nothing goes out.
        engine::Debug::LogWarning(std::string("Module96Command: ") + e.what());
    }
}

void RegisterModule96() {
    using N = Module96Note;
    // The names listed here must match the branches in Execute: a note without a branch there
    // would do nothing.
    framework::AppFacade::SetCommandEntry<Module96Command>(
        framework::CommandSlot::Module96Command, {N::Item.Name(), N::Open.Name(), N::Answer.Name(), N::Choice.Name()});
    framework::AppFacade::SetProxyEntry<Module96Proxy>(framework::ProxySlot::Module96Proxy);
    Module96InvitePopup::RegisterType();
    PhraseCollectPanel::RegisterType();
}

}  // namespace features
