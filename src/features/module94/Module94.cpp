/*
 * Carries quest traffic between the game connection, the quest registry and the views. A request
 * notification reaches Module94Command, which picks a proxy method by the name's place in
 * CommandNames(), and the proxy sends a message or a bare command. Replies come back through the
 * handlers bound in the proxy's constructor; the full quest list and quest changes go into
 * Module94Registry first and are announced after that, so listeners find the registry up to date.
 * The state and task replies share the flag PendingLinks::Module26TravelPending: while it is set,
 * they serve the pending journey before their usual work.
 */
#include "features/module94/Module94.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/LinkPreparation.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/messages/SharedBlock.h"
#include "features/module78/Module78Data.h"
#include "features/module94/Module94GuidePrompt.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94Windows.h"
#include "features/module94/TargetListPanel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0042.h"
#include "net/messages/Msg0043.h"
#include "net/messages/Msg0044.h"
#include "net/messages/Msg0045.h"
#include "net/messages/Msg0046.h"
#include "net/messages/Msg0047.h"
#include "net/messages/Msg0048.h"
#include "net/messages/Msg0049.h"
#include "net/messages/Msg0358.h"
#include "net/messages/Msg0375.h"
#include "net/messages/Msg0425.h"
#include "net/messages/Msg0426.h"
#include "net/messages/Msg0438.h"
#include "net/messages/Msg0484.h"
#include "net/messages/Msg0486.h"
#include "net/messages/Msg0487.h"
#include "net/messages/Msg0498.h"
#include "net/messages/Msg0656.h"
#include "net/messages/Msg0657.h"
#include "net/messages/Msg0698.h"
#include "net/messages/Msg0700.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1018.h"
#include "net/messages/Msg1019.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/notice/NoticeManager.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/WindowManager.h"

namespace features {

namespace n = names;
using framework::AppFacade;

// The place in this list is a contract with Execute, whose switch cases are these indexes: kAccept
// stands at 3 and so runs case 3. Inserting or moving a name sends requests to other proxy methods
// unless the switch changes with it.
const std::vector<std::string>& Module94Note::CommandNames() {
    static const std::vector<std::string> names{Changed.Name(), kListRequest, kNpcQuests,  kAccept,     kRequest43,
                                                kComplete,      kRequest46,   kTalkDone,   kRequest341, kRequest344,
                                                kRequest347,    kRequest343,  kRequest698, kRequest346, kRequest349};
    return names;
}

namespace {

// Looked up again for each reply, since the views may come and go; the result can be null and
// callers test it.
IQuestViews* Views() { return engine::Service<IQuestViews>::Find(); }

// The notices of the pending journey.
constexpr int32_t kHeldNotice = 110409;
constexpr int32_t kStateThreeNotice = 100135;
constexpr int32_t kTasksShortNotice = 100136;

void ShowNoticeText(int32_t textId) { ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(textId)); }

void OpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// The local player is held (its actor's state flag B): no journey starts.
bool LocalPlayerHeld() {
    // Without a scene or a local player the answer is false, so the player then counts as free to
    // travel.
    const ui::IAutoPlayScene* scene = engine::Service<ui::IAutoPlayScene>::Find();
    return scene && scene->HasLocalPlayer() && scene->LocalStateFlagB();
}

// The objectives of a quest message, in order.
std::vector<QuestObjective> ObjectivesOf(const net::Msg1019& quest, bool withRequired) {
    // Null entries are dropped, so the result may be shorter than the message's list. With
    // withRequired false the count is left at 0, which the registry reads as "not given" and fills
    // from the quest's table row when it creates a record.
    std::vector<QuestObjective> out;
    for (const auto& o : quest.objectives)
        if (o) out.emplace_back(o->index, o->progress, withRequired ? o->required : 0);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module94Proxy::Module94Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may be empty here; SendCommand asks for one again when it has none.
    connection_ = MainConnectionAtStart(NAME);
    using framework::ReplyCodes;
    // Handlers that test the result code themselves, such as OnRewardResult, need ReplyCodes::Any:
    // a failed reply must reach them too, because they act on it.
    framework::OnReply(this, &Module94Proxy::OnQuestList, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule94SignalAReplyId, &Module94Proxy::OnSignalA, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule94SignalBReplyId, &Module94Proxy::OnSignalB, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule94RewardResultReplyId, &Module94Proxy::OnRewardResult, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnNpcQuestList, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnGuideStep, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnCountdown, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnItemResult, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnQuestChangeFull, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnMsg0438, ReplyCodes::Any);
    framework::OnReply(this, &Module94Proxy::OnQuestChange, ReplyCodes::Any);
    // The handlers from here on do not look at a result code, so they keep the default filter.
    framework::OnReply(this, &Module94Proxy::OnStateChange);
    framework::OnReply(this, &Module94Proxy::OnPanelData);
    framework::OnReply(this, &Module94Proxy::OnTaskData);
    framework::OnPacketReply(this, n::kModule94PanelClosedReplyId, &Module94Proxy::OnPanelClosed);
    framework::OnPacketReply(this, n::kModule94FollowUpAReplyId, &Module94Proxy::OnFollowUpA);
    framework::OnPacketReply(this, n::kModule94FollowUpBReplyId, &Module94Proxy::OnFollowUpB);
    framework::OnPacketReply(this, n::kModule94ReportReplyId, &Module94Proxy::OnReport);
}

void Module94Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module94Proxy::SendCommand(int32_t id) {
    // A connection that came up after construction is picked up by the first command that needs it
    // and is then kept. If there is still none, the command is logged and dropped; nothing is
    // queued for a later try.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; command " + std::to_string(id) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(id));
}

void Module94Proxy::RequestQuestList() { SendCommand(n::kModule94ListCommand); }

void Module94Proxy::SendMsg0045(int32_t npcId) {
    net::Msg0045 m;
    m.npcId = npcId;
    SendOn(m);
}

void Module94Proxy::SendMsg0042(int32_t questId) {
    net::Msg0042 m;
    m.questId = questId;
    SendOn(m);
}

void Module94Proxy::SendMsg0043(int32_t questId) {
    net::Msg0043 m;
    m.questId = questId;
    SendOn(m);
}

void Module94Proxy::SendMsg0044(int32_t questId, int32_t choice) {
    net::Msg0044 m;
    m.questId = questId;
    // A caller that has no choice to report passes 0, as Execute does for a body with only a quest
    // id.
    m.choice = choice;
    SendOn(m);
}

void Module94Proxy::SendMsg0046(int32_t questId) {
    net::Msg0046 m;
    m.questId = questId;
    SendOn(m);
}

void Module94Proxy::SendMsg0358(int32_t questId) {
    net::Msg0358 m;
    m.questId = questId;
    SendOn(m);
}

// These requests are bare command ids without fields, so they go through SendCommand and not
// through a message object.
void Module94Proxy::Request11400341() { SendCommand(n::kModule94Command341); }
void Module94Proxy::Request11400344() { SendCommand(n::kModule94Command344); }
void Module94Proxy::Request11400347() { SendCommand(n::kModule94Command347); }
void Module94Proxy::Request11400343() { SendCommand(n::kModule94Command343); }
void Module94Proxy::Request11400346() { SendCommand(n::kModule94Command346); }
void Module94Proxy::Request11400349() { SendCommand(n::kModule94Command349); }

void Module94Proxy::SendText(const std::string& text) {
    net::Msg0375 m;
    m.text = text;
    SendOn(m);
}

void Module94Proxy::SendValueA(int32_t value) {
    net::Msg0426 m;
    m.value = value;
    SendOn(m);
}

void Module94Proxy::SendValueB(int32_t value) {
    net::Msg0486 m;
    m.value = value;
    SendOn(m);
}

void Module94Proxy::Request11400333() { SendCommand(n::kModule94Command333); }
void Module94Proxy::Request11400338() { SendCommand(n::kModule94Command338); }
void Module94Proxy::Request11400340() { SendCommand(n::kModule94Command340); }
void Module94Proxy::Request11400342() { SendCommand(n::kModule94Command342); }

void Module94Proxy::SendMsg0698(int32_t questId) {
    net::Msg0698 m;
    m.questId = questId;
    SendOn(m);
}

void Module94Proxy::OnQuestList(const net::Msg0047& m) {
    // The records are made in one block that they share (SharedElements).
    std::vector<QuestRecord> records;
    // Room for the upper bound; null quests are skipped below, so fewer records may result.
    records.reserve(m.quests.size());
    for (const auto& q : m.quests)
        if (q) records.emplace_back(q->questId, q->state, ObjectivesOf(*q, true));
    std::vector<QuestRecordPtr> list = SharedElements(std::move(records));
    // Load has to come first: it fills the table values into these same records, which the note
    // then hands to its listeners. The list may be moved away only after that. An empty list
    // leaves the registry as it was, yet the note is still sent.
    Module94Registry::Instance().Load(list);
    framework::Send(AppFacade::Instance(), Module94Note::QuestList, std::move(list));
}

void Module94Proxy::OnQuestChangeFull(const net::Msg0049& m) {
    // A change without its quest record has nothing to apply.
    if (!m.quest) return;
    // The node carries id, operation and state; the registry's ApplyChange decides by the
    // operation whether to add (1), remove (2) or update (3).
    Module96Node node(m.quest->questId, m.operation, m.quest->state);
    // Required counts are left out on purpose of the node: a new quest takes them from its table
    // row, and an update of a known objective changes only its progress.
    node.Children = ObjectivesOf(*m.quest, false);
    std::string line = "quest list: quest " + std::to_string(m.quest->questId) + " change " +
                       std::to_string(m.operation) + ", state " + std::to_string(m.quest->state);
    // Only the first objective is logged; an empty list or a null first entry leaves this part
    // out.
    if (!m.quest->objectives.empty() && m.quest->objectives[0])
        line += ", " + std::to_string(m.quest->objectives[0]->progress) + " of " +
                std::to_string(m.quest->objectives[0]->required);
    engine::Debug::Log(line);
    // Applied before the note goes out, so whoever hears Changed and asks the registry gets the
    // new state.
    Module94Registry::Instance().ApplyChange(node);
    framework::Send(AppFacade::Instance(), Module94Note::Changed, node);
    // Operation 2 takes the quest out of the registry, and only that change plays the rewards; an
    // added or updated quest does not.
    if (m.operation == 2)
        if (auto* views = Views()) views->FlyRewards(true);
}

void Module94Proxy::OnQuestChange(const net::Msg0498& m) {
    Module96Node node(m.entryId, m.changeKind, m.entryState);
    // This form of the change carries exactly one objective, and its required count comes along.
    // For a new quest that count wins over the table's unless it is 0.
    node.AddChild(m.objectiveIndex, m.progress, m.required);
    Module94Registry::Instance().ApplyChange(node);
    framework::Send(AppFacade::Instance(), Module94Note::Changed, node);
}

void Module94Proxy::OnNpcQuestList(const net::Msg0048& m) {
    // One block for the records, as for the quest list.
    std::vector<QuestRecord> records;
    records.reserve(m.quests.size());
    for (const auto& q : m.quests) {
        if (!q) continue;
        // Offered quests do not enter the registry and are not loaded from the tables here: the
        // records hold the id, the state and the kind from the message, and the rest stays at its
        // defaults.
        records.emplace_back(q->questId, q->state).Kind = q->kind;
    }
    framework::Send(AppFacade::Instance(), Module94Note::Offered, SharedElements(std::move(records)));
}

void Module94Proxy::OnMsg0438(const net::Msg0438& m) {
    framework::Send(AppFacade::Instance(), Module94Note::Value438, m.value);
}

void Module94Proxy::OnGuideStep(const net::Msg0425& m) {
    // With no guide registered the step is logged and lost; it is not kept for later.
    if (auto* guide = engine::Service<IGuideEntries>::Find())
        guide->StartStory(m.guideStep);
    else
        engine::Debug::Log("quest guide step " + std::to_string(m.guideStep) + ": no guide");
}

void Module94Proxy::OnCountdown(const net::Msg0484& m, const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) return;
    if (auto* views = Views()) views->StartCountdown(m.count);
}

void Module94Proxy::OnItemResult(const net::Msg0487& m, const framework::NetPacket& packet) {
    IQuestViews* views = Views();
    // Kind 3 plays the reply's item whenever it carries one (whatever its id
    // and the result code); the choice closes only on success of another kind.
    if (m.kind == 3 && m.item && views) views->PlayItem(*m.item);
    // Kind 3 never closes the choice. Kind 1 with result code 0 and flag 1 calls
    // CloseChoice(true), with flag 0 CloseChoice(false), and with any other result code nothing
    // closes.
    if (packet.ResultCode() == 0 && m.kind != 3 && views) views->CloseChoice(m.flag == 1);
}

void Module94Proxy::OnRewardResult(const framework::NetPacket& packet) {
    // A failed result reaches the views as false. The RewardDone note follows in both cases, so it
    // tells that the answer came, not that it was a success.
    if (auto* views = Views()) views->FlyRewards(packet.ResultCode() == 0);
    framework::Send(AppFacade::Instance(), Module94Note::RewardDone);
}

void Module94Proxy::OnSignalA(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module94Note::SignalA);
}

void Module94Proxy::OnSignalB(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module94Note::SignalB);
}

// The result tells the callers whether they may clear the pending flag. A held player gets the
// notice and false, the flag stays set, and the next state or task reply tries again.
bool Module94Proxy::TravelUnlessHeld(int32_t x, int32_t y) {
    if (LocalPlayerHeld()) {
        ShowNoticeText(kHeldNotice);
        return false;
    }
    // Periodic actions end only once the journey is certain to start; a held player has already
    // left above and keeps them.
    ui::PeriodicActionService::Instance().Stop();
    framework::IndexPair target;
    target.First = kTravelMap;
    target.X = float(x);
    target.Y = float(y);
    // Stored before GoTo is called, so the pending request already names this target while GoTo
    // runs.
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
    return true;
}

void Module94Proxy::OnStateChange(const net::Msg0656& m) {
    // A pending journey takes the reply over. State 1, for instance, then leads to (2170, 4890)
    // and opens no main window, and the return is taken even when a held player could not start.
    // State 3 shows its notice, reaches the switch, where no case handles it, and leaves the flag
    // set for a later reply.
    if (PendingLinks::Module26TravelPending) {
        if (m.state != 3) {
            if (TravelUnlessHeld(kStateTravelX, kStateTravelY)) PendingLinks::Module26TravelPending = false;
            return;
        }
        ShowNoticeText(kStateThreeNotice);
    }
    switch (m.state) {
        case 0:
            // The prompt needs a parent object in the scene; without a UI root it is logged and
            // not tried again.
            if (engine::GameObject* root = ui::GameObjectUtil::FindCached1())
                ui::UIFactory::AddChildComponent<Module94GuidePrompt>(root, 0, 0, 0);
            else
                engine::Debug::LogWarning("Module94: no UI root for the guide prompt");
            break;
        case 1:
            ui::WindowManager::Close();
            OpenWindow(n::kModule94MainWindowName, 0, 0);
            break;
        case 2:
            GuideActions::OpenGuideWindow(n::kModule94StateGuideArgument);
            break;
        default:
            break;
    }
}

void Module94Proxy::OnPanelData(const net::Msg0657& m) {
    // The message is only borrowed for the length of this call, so the note carries a shared copy
    // that a receiver may keep.
    framework::Send(AppFacade::Instance(), Module94Note::MainPanel, CopyMessage(m));
}

void Module94Proxy::OnTaskData(const net::Msg0700& m) {
    if (PendingLinks::Module26TravelPending) {
        // Too few remaining ends the pending journey for good: with remaining 2 and limit 3 the
        // notice shows and the flag is cleared. With 3 and 3 the test fails and the travel below
        // is tried.
        if (m.remaining < m.limit) {
            ShowNoticeText(kTasksShortNotice);
            PendingLinks::Module26TravelPending = false;
            return;
        }
        if (TravelUnlessHeld(kTaskTravelX, kTaskTravelY)) PendingLinks::Module26TravelPending = false;
        // The task list is not announced while a journey is pending, whether or not it could
        // start.
        return;
    }
    framework::Send(AppFacade::Instance(), Module94Note::TaskList, CopyMessage(m));
}

void Module94Proxy::OnPanelClosed(const framework::NetPacket&) { OpenWindow(n::kModule94MainWindowName, -1, 0); }

// This reply and the next need no view: each one only sets off a further command.
void Module94Proxy::OnFollowUpA(const framework::NetPacket&) { Request11400347(); }

void Module94Proxy::OnFollowUpB(const framework::NetPacket&) { Request11400344(); }

void Module94Proxy::OnReport(const framework::NetPacket&) {
    // The name input window (made on first use) closes before the player's
    // data goes to the platform.
    if (auto* names = engine::Service<IModule78NameSink>::Find()) names->CloseNameWindow();
    // The two services are independent, so the report goes out even when no name window is
    // registered.
    if (auto* sdk = engine::Service<framework::ISdkInterface>::Get()) sdk->ReportPlayerInfo();
}

// ---------------------------------------------------------------- command

std::optional<int32_t> Module94Command::IntOf(const engine::Value& body) {
    // The body may hold one of three types, tried in turn; whatever fits none of them gives no
    // value, and the caller then sends nothing.
    if (const int32_t* v = body.TryAs<int32_t>()) return *v;
    if (const int64_t* v = body.TryAs<int64_t>()) {
        // A wide int outside the int32 range is refused, since a plain cast would change it into
        // another id.
        if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return int32_t(*v);
    }
    if (const std::string* text = body.TryAs<std::string>()) {
        int32_t value = 0;
        const char* end = text->data() + text->size();
        auto [ptr, ec] = std::from_chars(text->data(), end, value);
        // The whole text must be the number. "42" and "-7" pass; "42x" fails because ptr stops
        // before the end; " 42" and "+42" fail because from_chars takes neither leading blanks nor
        // a plus sign; "99999999999" fails with an out-of-range error.
        if (ec != std::errc() || ptr != end || text->empty()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

void Module94Command::Execute(framework::INotification& notification) {
    const auto& names = Module94Note::CommandNames();
    size_t index = 0;
    while (index < names.size() && names[index] != notification.Name()) ++index;
    // Index 0 is the Changed note. It is registered with the others but is sent by the proxy
    // itself and asks for nothing, so it ends here together with unknown names.
    if (index == 0 || index >= names.size()) return;
    auto proxy = framework::RetrieveProxy<Module94Proxy>();
    if (!proxy) return;
    const engine::Value& body = notification.Body();
    // Shared by the requests that carry one int: a body that IntOf refuses is logged and sends
    // nothing, so no request goes out with a made-up 0.
    auto withInt = [&](void (Module94Proxy::*send)(int32_t)) {
        if (auto value = IntOf(body))
            (proxy.get()->*send)(*value);
        else
            engine::Debug::Log(notification.Name() + ": the body is no int; nothing sent");
    };
    switch (index) {
        case 1:
            proxy->RequestQuestList();
            break;
        case 2:
            withInt(&Module94Proxy::SendMsg0045);
            break;
        case 3:
            withInt(&Module94Proxy::SendMsg0042);
            break;
        case 4:
            withInt(&Module94Proxy::SendMsg0043);
            break;
        case 5:
            // The list {100100004, 2} sends choice 2; {100100004} or the plain int sends choice 0;
            // an empty list sends 0 for both. A body of another type sends nothing.
            if (const auto* list = body.TryAs<std::vector<int32_t>>()) {
                proxy->SendMsg0044(list->empty() ? 0 : (*list)[0], list->size() > 1 ? (*list)[1] : 0);
            } else if (auto value = IntOf(body)) {
                proxy->SendMsg0044(*value, 0);
            }
            break;
        case 6:
            withInt(&Module94Proxy::SendMsg0046);
            break;
        case 7:
            withInt(&Module94Proxy::SendMsg0358);
            break;
        case 8:
            proxy->Request11400341();
            break;
        case 9:
            proxy->Request11400344();
            break;
        case 10:
            proxy->Request11400347();
            break;
        case 11:
            proxy->Request11400343();
            break;
        case 12:
            withInt(&Module94Proxy::SendMsg0698);
            break;
        case 13:
            proxy->Request11400346();
            break;
        case 14:
            proxy->Request11400349();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule94Views();

void RegisterModule94() {
    // Registered with the same CommandNames() that Execute searches, so a name added there is also
    // routed here.
    framework::AppFacade::SetCommandEntry<Module94Command>(framework::CommandSlot::Module94Command,
                                                           Module94Note::CommandNames());
    framework::AppFacade::SetProxyEntry<Module94Proxy>(framework::ProxySlot::Module94Proxy);
    RegisterModule94Views();
    Module94GuidePrompt::RegisterType();
    TargetListPanel::RegisterType();
    RegisterModule94Windows();
}

}  // namespace features
