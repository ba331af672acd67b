/*
 * Server replies, interface notifications and the main screen's controller meet here. The proxy
 * turns replies into shared state (feature switches, badges, statuses, start flags) and then
 * announces the change, so receivers can read the new values. The command goes the other way and
 * turns notifications into requests that the proxy sends. The mediator looks up a notification's
 * name in one static route table and calls the matching controller method, after a body check
 * where the method needs a certain type. The registration function at the end ties these parts and
 * the timed widgets to the framework and has to run before any of them is looked up by name.
 */
#include "features/module82/Module82.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <unordered_map>
#include <utility>

#include "boot/LoadingModel.h"
#include "boot/StartupState.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module05/Module05Config.h"
#include "features/module06/Module06.h"
#include "features/module06/Module06Data.h"
#include "features/module16/Module16.h"
#include "features/module27/Module27.h"
#include "features/module40/Module40.h"
#include "features/module42/Module42Data.h"
#include "features/module48/Module48Names.h"
#include "features/module48/Module48Windows.h"
#include "features/module68/Module68Data.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Picker.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module82/MiniMapWidget.h"
#include "features/module82/Module82BottomInfo.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82FloatingMarker.h"
#include "features/module82/Module82IconGroup.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82Ui.h"
#include "features/module82/Module82Windows.h"
#include "features/module93/Module93Data.h"
#include "features/module97/Module97Panel.h"
#include "features/notes/SharedNotes.h"
#include "features/settings/GameSettings.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0373.h"
#include "net/messages/Msg0392.h"
#include "net/messages/Msg0393.h"
#include "net/messages/Msg0394.h"
#include "net/messages/Msg0400.h"
#include "net/messages/Msg0422.h"
#include "net/messages/Msg0471.h"
#include "net/messages/Msg0510.h"
#include "net/messages/Msg0525.h"
#include "net/messages/Msg0539.h"
#include "net/messages/Msg0549.h"
#include "net/messages/Msg0593.h"
#include "net/messages/Msg0603.h"
#include "net/messages/Msg0634.h"
#include "net/messages/Msg1003.h"
#include "net/messages/Msg1093.h"
#include "scene/entity/TargetHealthBar.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/state/TextItem.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/widgets/CodeBuiltPanel.h"

namespace features {

namespace {

using framework::AppFacade;
using ui::GameGlobals;

// A close travels over the same notification as an open: mode 2 with an open argument of -1 marks
// it. Both close helpers below end here when a window has no close of its own to run.
void CloseWindow(const std::string& name) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.openArgument = -1;
    request.mode = 2;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, request);
}

// The Module48 feature switched off: its second window goes through its own
// close (it gives back its icon and its mediator) when it is there; the
// third window has no instance of its own, so it and every other name go
// through the window-open notification.
void CloseModule48FeatureWindow(const std::string& name) {
    // Exists is asked first, so Instance is reached only for a window that is there. Without one
    // the name falls through to the notification.
    if (name == names::kModule48SecondWindowName && Module48SecondWindow::Exists()) {
        Module48SecondWindow::Instance()->Close();
        return;
    }
    CloseWindow(name);
}

// Writing switched off: the picker and the number panel close through their
// own close (the picker forgets its owner, the panel runs its close callback
// and resets its wheels) when their instance is there.
void CloseWritingWindow(const std::string& name) {
    if (name == names::kModule75PickerWindowName) {
        // With no picker open this branch does nothing more, and the name still goes through the
        // notification at the end.
        if (Module75View* picker = Module75View::GetOpenInstance()) {
            picker->Close();
            return;
        }
    } else if (name == ui::CodeBuiltPanel::kWindowName && ui::CodeBuiltPanel::Exists()) {
        ui::CodeBuiltPanel::Instance()->Close();
        return;
    }
    CloseWindow(name);
}

// The switch block's int fields by number (field 16 is a text and 1 the
// Module48 feature).
int32_t SwitchField(const net::Msg0549& m, int field) {
    // Pointers to members let OnSwitchReply walk the block by field number in a loop. A new switch
    // needs a row here as well as a higher loop bound there.
    static const std::unordered_map<int, int32_t net::Msg0549::*> fields = {
        {2, &net::Msg0549::switch2},   {3, &net::Msg0549::switch3},   {4, &net::Msg0549::switch4},
        {5, &net::Msg0549::switch5},   {6, &net::Msg0549::switch6},   {7, &net::Msg0549::switch7},
        {8, &net::Msg0549::switch8},   {9, &net::Msg0549::switch9},   {10, &net::Msg0549::switch10},
        {11, &net::Msg0549::switch11}, {12, &net::Msg0549::switch12}, {13, &net::Msg0549::switch13},
        {14, &net::Msg0549::switch14}, {15, &net::Msg0549::switch15}, {17, &net::Msg0549::switch17},
        {18, &net::Msg0549::switch18}, {19, &net::Msg0549::switch19}, {20, &net::Msg0549::switch20},
        {21, &net::Msg0549::switch21}, {22, &net::Msg0549::switch22}, {23, &net::Msg0549::switch23},
        {24, &net::Msg0549::switch24}, {25, &net::Msg0549::switch25}, {26, &net::Msg0549::switch26},
        {27, &net::Msg0549::switch27}, {28, &net::Msg0549::switch28}, {29, &net::Msg0549::switch29},
        {30, &net::Msg0549::switch30}, {31, &net::Msg0549::switch31}, {32, &net::Msg0549::switch32},
        {33, &net::Msg0549::switch33}, {34, &net::Msg0549::switch34}, {35, &net::Msg0549::switch35},
    };
    auto it = fields.find(field);
    // A number without a row reads as 0, which means off: 16 and 36 both give 0.
    return it == fields.end() ? 0 : m.*(it->second);
}

// The one key under which the switch reply both stores and reads back the feature's open state.
constexpr const char* kModule48Feature = "Module48Window";

}  // namespace

// These values are static and would carry over from one test to the next. Flag1003 in particular
// is raised by OnFlagReply and not lowered there.
void Module82State::ResetForTests() {
    Module93Data::Blocked = false;
    Flag1003 = false;
    boot::StartupState::StartFlag = false;
    Statuses.clear();
}

// ---------------------------------------------------------------- proxy

Module82Proxy::Module82Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may still be empty at this point; SendCommand looks for it again when it has
    // something to send.
    connection_ = MainConnectionAtStart("Module82Proxy");
    using framework::KeyOf;
    using framework::MessageHandler;
    using framework::MessageHub;
    // Listeners added directly get the raw packet; the status list and the task list need that
    // because they check the result code and decode the payload themselves. Handlers given to
    // OnReply receive the decoded message, those given to OnPacketReply the packet without a
    // decoded body.
    MessageHub::AddListener(KeyOf(names::kModule82ResultOnlyReplyId),
                            MessageHandler(this, &Module82Proxy::OnResultOnly));
    framework::OnReply(this, &Module82Proxy::OnFlagsSet);
    framework::OnReply(this, &Module82Proxy::OnFlagSet);
    framework::OnReply(this, &Module82Proxy::OnFlagCleared);
    framework::OnReply(this, &Module82Proxy::OnStartState);
    framework::OnPacketReply(this, names::kModule82StartClearedReplyId, &Module82Proxy::OnStartCleared);
    MessageHub::AddListener(KeyOf(framework::MessageIdOf(net::Msg0510())),
                            MessageHandler(this, &Module82Proxy::OnStatusList));
    MessageHub::AddListener(KeyOf(names::kModule82EmptyReplyId), MessageHandler(this, &Module82Proxy::OnResultOnly));
    framework::OnReply(this, &Module82Proxy::OnSwitchReply);
    framework::OnPacketReply(this, names::kModule82ReadyReplyId, &Module82Proxy::OnReadyReply);
    framework::OnReply(this, &Module82Proxy::OnEntrySwitch);
    framework::OnReply(this, &Module82Proxy::OnFlagReply);
    framework::OnReply(this, &Module82Proxy::OnModule06State);
    framework::OnReply(this, &Module82Proxy::OnSettingReply);
    framework::OnReply(this, &Module82Proxy::OnTripleReply);
    MessageHub::AddListener(KeyOf(framework::MessageIdOf(net::Msg0539())),
                            MessageHandler(this, &Module82Proxy::OnModule05List));
    framework::OnReply(this, &Module82Proxy::OnGuideFeatures);
}

// The whole record is stored before either note goes out, so a receiver of the first does not see
// a half-updated state. The second note is the one this module's mediator routes, to the menu
// badge refresh.
void Module82Proxy::OnModule06State(const net::Msg0525& m) {
    Module06Data& data = Module06Data::Instance();
    data.count = m.currentValue;
    data.statuses = m.slotStates;
    data.active = m.activeFlag != 0;
    data.startTime = m.startTime;
    data.endTime = m.endTime;
    framework::Send(AppFacade::Instance(), Module06Note::Changed);
    framework::Send(AppFacade::Instance(), Module82Note::Module06Extra);
}

void Module82Proxy::OnModule05List(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A failed reply leaves the earlier task list as it was. From here on the old list is cleared,
    // so a payload that cannot be read ends with no tasks at all rather than with outdated ones.
    if (!p || p->ResultCode() != 0) return;
    Module05Config& config = Module05Config::Instance();
    config.states.clear();
    auto m = framework::MessageHub::Deserialize<net::Msg0539>(p->Payload());
    if (!m) {
        engine::Debug::LogWarning("Module82Proxy: the task list does not read; the tasks stay empty");
        return;
    }
    // Read through a const view: each entry is made for its turn only.
    const auto& entries = std::as_const(m->entries);
    // Empty slots in the message are passed over, and the list is sorted apart from the shared
    // one, which receives it already in order. The note comes last because its receivers refresh
    // the badge from the stored states.
    std::vector<Module05TaskState> list;
    list.reserve(entries.size());
    for (const auto& e : entries)
        if (e) list.push_back(Module05Config::MakeState(*e));
    Module05Config::SortStates(list);
    config.states.insert(config.states.end(), list.begin(), list.end());
    framework::Send(AppFacade::Instance(), Module82Note::Module05List);
}

void Module82Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// Sends a request made of an id alone. The connection is looked up late, as the proxy can be built
// before one exists, and is kept once found. Without one the command is logged and dropped; it is
// not queued, so a caller that still needs it has to ask again.
void Module82Proxy::SendCommand(int32_t id) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("Module82Proxy: no game connection; command " + std::to_string(id) + " dropped");
        return;
    }
    framework::CommandRequest request(id);
    connection_->Send(request);
}

// These six wrappers are what Module82Command calls; they differ in the request id alone.
void Module82Proxy::RequestFollowUp() { SendCommand(names::kModule82FollowUpRequestId); }
void Module82Proxy::RequestMenuRelease() { SendCommand(names::kModule82MenuReleaseRequestId); }
void Module82Proxy::RequestMenuState() { SendCommand(names::kModule82MenuStateRequestId); }
void Module82Proxy::RequestLoadStep() { SendCommand(names::kModule82LoadStepRequestId); }
void Module82Proxy::RequestSceneStartA() { SendCommand(names::kModule82SceneStartARequestId); }
void Module82Proxy::RequestSceneStartB() { SendCommand(names::kModule82SceneStartBRequestId); }

void Module82Proxy::SendFeatureId(int32_t id) {
    // Some feature ids are not reported to the server, and they end here without a log line.
    if (IsUnsentFeatureId(id)) return;
    net::Msg0394 m;
    m.featureId = id;
    SendOn(m);
}

// Receives the two replies that change no state in this module; the result code is not looked at
// either.
void Module82Proxy::OnResultOnly(const engine::Value&) {}

// The server marks and clears the features' badges; each change is told
// with the feature id (FeatureBadgeChanged), which the HUD shows.
void Module82Proxy::OnFlagSet(const net::Msg0392& m) { ui::FeatureBadgeState::SetState(m.markedId, 1); }

void Module82Proxy::OnFlagsSet(const net::Msg0393& m) {
    // Ids missing from the list keep their badge: a reply with 3 and 7 sets those two to 1 and
    // leaves 5 as it was. Clearing comes through OnFlagCleared, one id at a time.
    for (int32_t id : m.markedIds) ui::FeatureBadgeState::SetState(id, 1);
}

void Module82Proxy::OnFlagCleared(const net::Msg0400& m) { ui::FeatureBadgeState::SetState(m.clearedId, 0); }

void Module82Proxy::OnStartState(const net::Msg0471& m) {
    framework::Send(AppFacade::Instance(), boot::kLoadingEnterEnabled, m.startState);
    // Exactly 1 raises the flag. A state of 2, for example, lowers it like 0 does but sends no
    // start notification.
    boot::StartupState::StartFlag = m.startState == 1;
    // The start notification follows a start state of 0 only, whatever flags
    // the start-up state holds besides.
    if (m.startState == 0) framework::Send(AppFacade::Instance(), Module82Note::StartState);
}

// Ends in the same place as a start state of 0, flag down and start notification sent, but does
// not touch the loading screen's enter setting.
void Module82Proxy::OnStartCleared(const framework::NetPacket&) {
    boot::StartupState::StartFlag = false;
    framework::Send(AppFacade::Instance(), Module82Note::StartState);
}

void Module82Proxy::OnStatusList(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A failed reply changes nothing: the stored statuses and the skill block both stay as they
    // are.
    if (!p || p->ResultCode() != 0) return;
    std::vector<StatusEntry> statuses;
    // Lifted before decoding, so a list that cannot be read leaves the skills unblocked. The loop
    // below sets it again if the blocking status is still in the list, which is how the block ends
    // once the server stops sending that status.
    Module93Data::Blocked = false;
    auto m = framework::MessageHub::Deserialize<net::Msg0510>(p->Payload());
    if (!m) {
        engine::Debug::LogWarning("Module82Proxy: the status list does not read; the skills stay unlocked");
        return;
    }
    statuses.reserve(m->entries.size());
    for (const auto& e : std::as_const(m->entries)) {
        // Empty slots are skipped, so the result can be shorter than the message's list.
        if (!e) continue;
        StatusEntry& s = statuses.emplace_back();
        s.Id = e->statusId;
        s.Value = e->value;
        s.Params = e->params;
        // Status 5020 blocks every skill of the bar.
        if (s.Id == 5020) Module93Data::Blocked = true;
    }
    // The own character's statuses for the status row.
    std::vector<OwnStatus> own;
    own.reserve(statuses.size());
    // OwnStatus takes the parameters before the value, the other way round from the fields filled
    // above. The last two members start at false and 0 for each new list.
    for (const StatusEntry& s : statuses) own.push_back(OwnStatus{s.Id, s.Params, s.Value, false, 0});
    // Copied rather than moved, because the local list is still needed for the notification at the
    // end, which takes it over.
    Module82State::Statuses = statuses;
    AppFacade::Instance().SendNotification(hudnote::kOwnStatusChanged, engine::Value(std::move(own)));
    // The stored list and the status row are up to date by now even without a panel. The remaining
    // steps concern the panel: its ready state is set first, then the list is announced.
    if (!Module82Panel::current) return;
    Module82Panel::current->SetReadyAll(!Module93Data::Blocked);
    framework::Send(AppFacade::Instance(), Module82Note::StatusList, std::move(statuses));
}

// Applies the server's whole switch block, and the order matters. The Module48 flag is stored
// before its windows are closed and the entry bar is refreshed; the other switches are stored
// before their windows close and the menu and bar are refreshed. The note goes out last, when the
// switches, the menu and the bar agree.
void Module82Proxy::OnSwitchReply(const net::Msg0549& m) {
    GameGlobals::SetFeatureOpen(kModule48Feature, m.featureOpen != 0);
    if (!GameGlobals::IsFeatureOpen(kModule48Feature, false)) {
        for (const std::string& name : GameGlobals::Module48FeatureWindows) CloseModule48FeatureWindow(name);
    }
    EntryButtonBar::Instance()->RefreshOpenStates();
    // Fields for which SwitchOfField has no target are skipped. Any value other than 0 stores
    // true, so a 3 in the message switches on just like a 1.
    for (int field = 2; field <= 35; ++field) {
        if (bool* target = GameGlobals::SwitchOfField(field)) *target = SwitchField(m, field) != 0;
    }
    // Closing depends on the value in this reply, not on a change from the last one, so a repeated
    // 0 runs through the closing again.
    if (m.switch2 == 0) {
        for (const std::string& name : GameGlobals::WritingWindows) CloseWritingWindow(name);
    }
    if (m.switch4 == 0) CloseWindow(names::kModule82Switch4Window);
    // RefreshMenu takes the map flag of the primary part, or true while there is no primary.
    // Without a controller there is no menu to bring up to date.
    if (Module82Controller* controller = Module82Controller::Current())
        controller->RefreshMenu(controller->GetPrimary() ? controller->GetPrimary()->UpdateMapFlag() : true);
    // The bar was refreshed above for the Module48 flag alone; this second pass takes in the
    // switches stored since.
    EntryButtonBar::Instance()->RefreshOpenStates();
    framework::Send(AppFacade::Instance(), Module82Note::SwitchesChanged);
}

void Module82Proxy::OnGuideFeatures(const net::Msg0422&) {
    // Lets the first guide reply through once per proxy. The flag falls before the note is sent,
    // so another reply arriving during the sending cannot send it a second time.
    if (!firstGuideReply_) return;
    firstGuideReply_ = false;
    framework::Send(AppFacade::Instance(), Module82Note::FirstGuideReply);
}

void Module82Proxy::OnReadyReply(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module82Note::Ready, true);
}

// The entry switch opens or closes its own feature (not Module48's, which
// the switch block sets) and shows the menu's entry only for a 1.
void Module82Proxy::OnEntrySwitch(const net::Msg0593& m) {
    // The two tests differ on purpose of the value range: 2 opens the feature but keeps its menu
    // entry hidden, 0 closes the feature and hides the entry.
    GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureD, m.featureOpen != 0);
    if (Module82Controller* controller = Module82Controller::Current())
        controller->SetFeatureDEntryShown(m.featureOpen == 1);
}

void Module82Proxy::OnFlagReply(const net::Msg1003& m) {
    // A 1 raises both flags before the note is sent. Any other value sends the note with false and
    // leaves the flags as they are, so a receiver that needs the current reply has to read the
    // note's body.
    if (m.flag == 1) {
        Module82State::Flag1003 = true;
        GameGlobals::ShowSwitchEntryD = true;
        framework::Send(AppFacade::Instance(), Module82Note::Flag1003, true);
    } else {
        framework::Send(AppFacade::Instance(), Module82Note::Flag1003, false);
    }
}

void Module82Proxy::OnSettingReply(const net::Msg0603& m) {
    // Of the possible values 2 alone turns the marker on. It is stored first, because the
    // notification that follows tells listeners of the change.
    GameSettings::Instance().Data().EntryMarker = m.setting == 2;
    GameSettings::NotifyEntryMarker(true);
}

void Module82Proxy::OnTripleReply(const net::Msg0634& m) {
    ui::KeyValueTable body{{names::kModule82TripleValueAKey, m.valueA}, {names::kModule82TripleValueBKey, m.valueB}};
    // A second value of 0 means there is no entry, whatever id came with it: valueB 0 with entryId
    // 12 stores -1. The id is stored before the note, whose body carries just the two values.
    Module40State::EntryId = m.valueB != 0 ? m.entryId : -1;
    framework::Send(AppFacade::Instance(), Module82Note::Triple, std::move(body));
}

// ---------------------------------------------------------------- command

void Module82Command::Execute(framework::INotification& notification) {
    // Maps notification names to the case numbers of the switch below, as a switch cannot work on
    // texts. A new request needs a row here, a case below and its name in the list given to
    // SetCommandEntry in RegisterModule82.
    static const std::unordered_map<std::string, int32_t> cases = {
        {Module82Note::FollowUpRequest.Name(), 0},    {Module82Note::SendFeatureId.Name(), 1},
        {Module82Note::MenuReleased.Name(), 2},       {Module82Note::RequestMenuState.Name(), 3},
        {Module82Note::LoadStepRequest.Name(), 4},    {Module82Note::SceneStartRequestA.Name(), 5},
        {Module82Note::SceneStartRequestB.Name(), 6},
    };
    auto found = cases.find(notification.Name());
    // A name without a row is ignored without a log line; the tab selection is registered for this
    // command and ends here.
    if (found == cases.end()) return;
    // Looked up for each notification rather than kept, so the command holds no pointer to a proxy
    // that may be replaced.
    auto proxy = framework::RetrieveProxy<Module82Proxy>();
    if (!proxy) {
        engine::Debug::LogError("Module82Command: no Module82 proxy for " + notification.Name());
        return;
    }
    switch (found->second) {
        case 0:
            proxy->RequestFollowUp();
            break;
        case 1:
            // A notification without a usable id sends nothing, since there is no default feature
            // to report.
            if (const int32_t* id = framework::BodyOf(Module82Note::SendFeatureId, notification))
                proxy->SendFeatureId(*id);
            break;
        case 2:
            proxy->RequestMenuRelease();
            break;
        case 3:
            proxy->RequestMenuState();
            break;
        case 4:
            proxy->RequestLoadStep();
            break;
        case 5:
            proxy->RequestSceneStartA();
            break;
        case 6:
            proxy->RequestSceneStartB();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- mediator

namespace {

using Action = std::function<void(Module82Controller&, const engine::Value&)>;

// An int or bool body as exactly its type; a missing or other body is a
// logged failure and the action does not run.
template <class T>
bool Exact(const engine::Value& body, const char* name, T& out) {
    if (const T* v = body.TryAs<T>()) {
        out = *v;
        return true;
    }
    engine::Debug::LogError(std::string("Module82Mediator: ") + name + " needs a " +
                            (std::is_same_v<T, bool> ? "bool" : "int") + " body, not " + body.TypeName());
    return false;
}

// Fits methods that take an int and methods that take a bool but are notified with an int. For the
// latter any number other than 0 becomes true, so 2 reaches ApplyPlayerRating as true. A bool body
// is refused by the exact type check.
template <class T>
Action WithInt(void (Module82Controller::*op)(T), const char* name) {
    return [op, name](Module82Controller& c, const engine::Value& body) {
        int32_t v = 0;
        if (Exact(body, name, v)) (c.*op)(T(v));
    };
}
// The counterpart for notes that carry a real bool: an int body of 1 is logged and refused, not
// converted.
Action WithBool(void (Module82Controller::*op)(bool), const char* name) {
    return [op, name](Module82Controller& c, const engine::Value& body) {
        bool v = false;
        if (Exact(body, name, v)) (c.*op)(v);
    };
}
// For notes whose sender may write the flag as text. TextBool decides what counts, and a real bool
// passes too; anything else is logged and the method is not called.
Action WithTextBool(void (Module82Controller::*op)(bool), const char* name) {
    return [op, name](Module82Controller& c, const engine::Value& body) {
        if (auto v = Module82Mediator::TextBool(body))
            (c.*op)(*v);
        else
            engine::Debug::LogError(std::string("Module82Mediator: ") + name + " needs a true or false text");
    };
}
// For methods that need no argument; whatever body the note carries is ignored.
Action Plain(void (Module82Controller::*op)()) {
    return [op](Module82Controller& c, const engine::Value&) { (c.*op)(); };
}
// Hands the body on unchecked, so the controller method has to test its type itself.
Action Passed(void (Module82Controller::*op)(const engine::Value&)) {
    return [op](Module82Controller& c, const engine::Value& body) { (c.*op)(body); };
}
// A map-info record; another body is refused.
Action MapInfo(void (Module82Controller::*op)(const scene::TextItem&)) {
    // Two things have to hold before the method runs: the body has the record type and the pointer
    // in it is not null. The method takes a reference and could not tell a missing record.
    return [op](Module82Controller& c, const engine::Value& body) {
        if (const auto* info = body.TryAs<std::shared_ptr<scene::TextItem>>(); info && *info)
            (c.*op)(**info);
        else
            engine::Debug::LogError("Module82Mediator: the tab set needs a map-info record");
    };
}
// Another body type gives null instead of an error, so the target methods that use this have to
// accept a null entity.
std::shared_ptr<framework::EntityData> EntityOf(const engine::Value& body) {
    if (const auto* e = body.TryAs<std::shared_ptr<framework::EntityData>>()) return *e;
    return nullptr;
}

// The name is a borrowed pointer, not a copy. It has to outlive the table, which stays for the
// whole run.
struct Route {
    const char* name;
    Action action;
};

// The single list of what the main screen listens to. The mediator's interests and its dispatch
// are both built from it, so a new row is enough to subscribe and route a note. It is built on the
// first call and not changed afterwards, which the pointers in RouteTable rely on.
const std::vector<Route>& Routes() {
    namespace h = hudnote;
    using C = Module82Controller;
    static const std::vector<Route> routes = {
        {h::kRefreshPlayerInfo, Plain(&C::RefreshPlayerInfo)},
        {h::kPlayerRating, WithInt<bool>(&C::ApplyPlayerRating, h::kPlayerRating)},
        {h::kTargetSelected, [](C& c, const engine::Value& b) { c.OnTargetSelected(EntityOf(b)); }},
        {scene::kTargetLostNote.Name(),
         [](C& c, const engine::Value&) {
             // The frame is taken off the screen before the target behind it is cleared; the map
             // change further down uses the same pair in the same order.
             c.HideTargetFrame();
             c.ClearTarget();
         }},
        {h::kClearTarget, Plain(&C::ClearTarget)},
        {Module27Note::Opened.Name(), [](C&, const engine::Value&) { Module82IconGroupTwo::ApplyModule27Entry(true); }},
        {Module27Note::Closed.Name(), [](C&, const engine::Value&) { Module82IconGroupTwo::ApplyModule27Entry(false); }},
        {h::kHideEntryBar, Plain(&C::HideEntryBar)},
        {h::kRefreshMenu,
         [](C& c, const engine::Value& b) {
             // The text is checked before the menu is, so a wrong body is reported even while
             // there is no menu to refresh.
             auto v = Module82Mediator::TextBool(b);
             if (!v) {
                 engine::Debug::LogError("Module82Mediator: HudRefreshMenu needs a true or false text");
                 return;
             }
             if (c.featureMenu) c.featureMenu->Refresh(*v);
         }},
        {h::kShowPlayerRating, WithTextBool(&C::ShowPlayerRating, h::kShowPlayerRating)},
        {h::kTargetHealth, [](C& c, const engine::Value& b) { c.UpdateTargetHealth(EntityOf(b)); }},
        {h::kShowEntryBar, WithInt<int32_t>(&C::ShowEntryBar, h::kShowEntryBar)},
        {Module42Note::ActivityStates.Name(), Passed(&C::ApplyActivityStates)},
        {h::kModule86Entry, Passed(&C::ApplyModule86Entry)},
        {EntryBarNote::Add.Name(),
         [](C& c, const engine::Value& b) {
             // While there is no entry row the note is dropped here. A body of another type
             // reaches the controller as a null pointer, which applies to the add, add-all and
             // remove notes alike.
             if (c.entryRow) c.AddPendingEntry(b.TryAs<Module82Entry>());
         }},
        {EntryBarNote::AddAll.Name(),
         [](C& c, const engine::Value& b) {
             if (c.entryRow) c.AddPendingEntries(b.TryAs<std::vector<Module82Entry>>());
         }},
        {EntryBarNote::Remove.Name(),
         [](C& c, const engine::Value& b) {
             if (c.entryRow) c.RemovePendingEntry(b.TryAs<std::string>());
         }},
        {h::kModule99Entry, Passed(&C::ApplyModule99Entry)},
        {h::kModule99Badge, Plain(&C::RefreshModule99Badge)},
        {Module68Note::HideMainParts.Name(), Plain(&C::HideHud)},
        {Module68Note::ShowMainParts.Name(), Plain(&C::ShowHud)},
        {h::kPlayerHealth, Plain(&C::UpdatePlayerHealth)},
        {h::kPlayerSecondBar, WithInt<int32_t>(&C::UpdatePlayerSecondBar, h::kPlayerSecondBar)},
        {scene::names::kMapInfoBNote, MapInfo(&C::SetUiTabs)},
        {scene::names::kMapInfoANote, MapInfo(&C::SetUiTabs)},
        {Module68Note::ResultNumbersSet.Name(), Plain(&C::RefreshCompactBar)},
        {ui::kHudExpandedNote.Name(), WithInt<int32_t>(&C::SetExpanded, ui::kHudExpandedNote.Name())},
        {h::kUiActive, WithTextBool(&C::SetUiActive, h::kUiActive)},
        {h::kAutoButton, WithInt<bool>(&C::SetAutoButtonShown, h::kAutoButton)},
        {h::kMenuEntryMessage, Passed(&C::OnMenuEntryMessage)},
        {h::kAutoState, Passed(&C::SetAutoState)},
        {h::kClearEntryMark, [](C& c, const engine::Value& b) { c.ClearEntryMark(b.TryAs<std::string>()); }},
        {h::kFeatureBadgeChanged, WithInt<int32_t>(&C::RefreshNotice, h::kFeatureBadgeChanged)},
        {h::kReleaseMenu, Plain(&C::ReleaseMenuSuppression)},
        {h::kMenuCounter, Passed(&C::SetMenuCounter)},
        {Module68Note::MainScreenSwitch.Name(), WithBool(&C::OnMainHudToggle, Module68Note::MainScreenSwitch.Name())},
        {h::kDisplayMode, [](C&, const engine::Value&) { Module82FeatureMenu::ApplyDisplayMode(); }},
        {kModule97PanelChanged.Name(),
         [](C& c, const engine::Value&) {
             if (c.ui) c.ui->OnPartyPanelChanged();
         }},
        {h::kLocalPlayerPair,
         [](C& c, const engine::Value& b) {
             if (const auto* pair = b.TryAs<scene::IntPairArgs>()) c.SetLocalPlayerPair(pair->first, pair->second);
         }},
        {h::kAltTargetPopup,
         [](C& c, const engine::Value& b) {
             // The record may arrive behind a pointer to a mutable or to a const message, and
             // these are two different body types. If neither matches, the popup method is still
             // called, with null. The raw pointer is borrowed from the body and is good for the
             // length of this call.
             const net::Msg0373* record = nullptr;
             if (const auto* m = b.TryAs<std::shared_ptr<net::Msg0373>>()) record = m->get();
             if (const auto* m = b.TryAs<std::shared_ptr<const net::Msg0373>>()) record = m->get();
             c.ShowAltTargetPopup(record);
         }},
        {h::kLimitedEntryState, Passed(&C::ApplyLimitedEntryState)},
        // Module16's state is the limited entry's: closed 0 shows the entry
        // (its feature open) with the badge, 1 removes it.
        {Module16Notes::State.Name(),
         [](C& c, const engine::Value& b) {
             const auto* state = b.TryAs<Module16State>();
             if (!state) {
                 engine::Debug::LogError("Module82Mediator: Module16's state needs its state record");
                 return;
             }
             // The state record is rewritten as the key table that the limited-entry note carries,
             // so both notes run through one controller method and cannot drift apart.
             c.ApplyLimitedEntryState(engine::Value(std::map<std::string, engine::Value>{
                 {names::kModule82LimitedStateKey, engine::Value(state->closed)},
                 {names::kModule82LimitedMarkKey, engine::Value(state->badge)}}));
         }},
        {h::kMenuRefreshAll, Plain(&C::RefreshMenuAll)},
        {h::kHideSpecialEntry, Plain(&C::HideGroupOneSpecialEntry)},
        {Module68Note::ResultSidesSet.Name(), Plain(&C::RefreshCompactBarFull)},
        {Module68Note::ArenaEntered.Name(), Plain(&C::StartCompactBarTimer)},
        {h::kDynamicEntries, Passed(&C::SetDynamicEntries)},
        {h::kPairedEntries, WithInt<int32_t>(&C::RefreshPairedEntries, h::kPairedEntries)},
        {h::kAcknowledgePaired, Plain(&C::AcknowledgePairedEntry)},
        {h::kOwnStatusChanged,
         [](C& c, const engine::Value& b) { c.SetBottomInfo(b.TryAs<std::vector<OwnStatus>>()); }},
        {h::kMenuFeatureCBadge, Plain(&C::RefreshMenuFeatureCBadge)},
        {h::kSelectNextTarget, Plain(&C::SelectNextTarget)},
        {h::kModule15Entry, WithInt<int32_t>(&C::ApplyModule15Entry, h::kModule15Entry)},
        {h::kCountEntry, WithInt<int32_t>(&C::SetCountEntry, h::kCountEntry)},
        {h::kModule05Badge, Plain(&C::RefreshModule05Badge)},
        // The task list and the daily rewards' state, once stored, badge
        // their main-screen entries.
        {Module82Note::Module05List.Name(), Plain(&C::RefreshModule05Badge)},
        {Module82Note::Module06Extra.Name(), Plain(&C::RefreshMenuFeatureCBadge)},
        {h::kStateFeatureBadge, WithBool(&C::RefreshStateFeatureBadge, h::kStateFeatureBadge)},
        {h::kControlsLocked, WithBool(&C::SetControlsLocked, h::kControlsLocked)},
        {h::kScaledButton, WithBool(&C::SetScaledButtonShown, h::kScaledButton)},
        {h::kTopRightWidget, WithBool(&C::SetTopRightWidgetActive, h::kTopRightWidget)},
        {h::kMarkedCell, WithBool(&C::ShowMarkedCell, h::kMarkedCell)},
        {h::kMatchCountdown, Plain(&C::ShowMatchCountdown)},
        {h::kClearMatchLabels, Plain(&C::ClearMatchLabels)},
        {h::kShortNotice, Plain(&C::ShowShortNotice)},
        {h::kSidePanelValue,
         [](C& c, const engine::Value& b) {
             // The body is checked before the panel, so a wrong type is logged even when no side
             // panel is there to show the value.
             int32_t v = 0;
             if (Exact(b, h::kSidePanelValue, v) && c.sidePanel) c.sidePanel->ShowValueIcon(v);
         }},
        {h::kPreviewBadge, WithBool(&C::SetPreviewBadge, h::kPreviewBadge)},
        {h::kEffectB, Plain(&C::LoadEffectB)},
        {h::kMenuVisible, WithBool(&C::SetUiRootActive, h::kMenuVisible)},
        {h::kPlayerEffect, Plain(&C::ShowPlayerEffect)},
        {h::kMapChanged,
         [](C& c, const engine::Value&) {
             c.HideTargetFrame();
             c.ClearTarget();
         }},
        {h::kMap40005Panel, WithBool(&C::ShowFixedWidget, h::kMap40005Panel)},
        {h::kFlagListEntry, Passed(&C::SetFlagListEntry)},
        {h::kFeatureFEntry, WithBool(&C::SetFeatureFEntryShown, h::kFeatureFEntry)},
        {h::kEntryAOn, [](C& c, const engine::Value&) { c.ToggleEntry("ToggledEntryA", true); }},
        {h::kEntryAOff, [](C& c, const engine::Value&) { c.ToggleEntry("ToggledEntryA", false); }},
        {h::kFeatureEEntry, Plain(&C::RefreshFeatureEEntry)},
        {h::kFeatureEBadge, WithBool(&C::SetFeatureEBadge, h::kFeatureEBadge)},
        {h::kGroupAnchors, Plain(&C::RefreshGroupAnchors)},
        {h::kEntryB,
         [](C& c, const engine::Value& b) {
             // Here one note carries on or off in its body, while the first toggled entry has a
             // separate note for each. All of them end in ToggleEntry with the entry's name.
             bool v = false;
             if (Exact(b, h::kEntryB, v)) c.ToggleEntry("ToggledEntryB", v);
         }},
        {h::kEntryC,
         [](C& c, const engine::Value& b) {
             bool v = false;
             if (Exact(b, h::kEntryC, v)) c.ToggleEntry("ToggledEntryC", v);
         }},
    };
    return routes;
}

// Index over Routes for lookup by name. It stores pointers to the actions, which stay valid
// because the route list is static and constant. If two rows shared a name, emplace would keep the
// first and the second would never run.
const std::unordered_map<std::string, const Action*>& RouteTable() {
    static const std::unordered_map<std::string, const Action*> table = [] {
        std::unordered_map<std::string, const Action*> t;
        for (const Route& r : Routes()) t.emplace(r.name, &r.action);
        return t;
    }();
    return table;
}

// Cuts white space at both ends and lowers the letters, so " True" followed by a line break
// becomes "true". The helper takes unsigned char because isspace and tolower are undefined for
// negative char values.
std::string Trimmed(std::string s) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // The reverse search stops at the last character that is not blank, and base() points just
    // behind it. A text of blanks alone is already empty here, and erasing an empty range is
    // harmless.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

Module82Mediator::Module82Mediator(Module82Controller* controller)
    : framework::Mediator(std::string(NAME)), controller_(controller) {}

// Reads a flag sent as a bool or as text. An empty result means the body is neither, which callers
// need to tell from a proper false: "FALSE " gives false, while "1", "yes" and an int body give no
// value.
std::optional<bool> Module82Mediator::TextBool(const engine::Value& body) {
    if (const bool* b = body.TryAs<bool>()) return *b;
    const std::string* text = body.TryAs<std::string>();
    if (!text) return std::nullopt;
    const std::string t = Trimmed(*text);
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

// Taken from the route list itself, so the mediator cannot subscribe to a name that it has no
// action for.
std::vector<std::string> Module82Mediator::ListNotificationInterests() {
    std::vector<std::string> names;
    for (const Route& r : Routes()) names.emplace_back(r.name);
    return names;
}

// The last step of the path from notification to controller. A name without a route is passed over
// quietly, but a routed one that finds no controller is logged and lost; it is not kept for a
// controller that appears later.
void Module82Mediator::HandleNotification(framework::INotification& notification) {
    const auto& table = RouteTable();
    auto found = table.find(notification.Name());
    if (found == table.end()) return;
    Module82Controller* controller = GetController();
    if (!controller) {
        engine::Debug::LogError("Module82Mediator: no controller for " + notification.Name());
        return;
    }
    (*found->second)(*controller, notification.Body());
}

// ---------------------------------------------------------------- registration

void RegisterModule82() {
    // The names listed here decide which notifications start the command at all; the table in
    // Execute then decides what is sent. A name that is missing here never reaches that table.
    framework::AppFacade::SetCommandEntry<Module82Command>(
        framework::CommandSlot::Module82Command,
        {Module82Note::FollowUpRequest.Name(), Module82Note::SendFeatureId.Name(), Module82Note::MenuReleased.Name(),
         Module82Note::RequestMenuState.Name(), Module82Note::LoadStepRequest.Name(),
         Module82Note::SceneStartRequestA.Name(), Module82Note::SceneStartRequestB.Name(),
         Module82Note::TabSelected.Name()});
    framework::AppFacade::SetProxyEntry<Module82Proxy>(framework::ProxySlot::Module82Proxy);
    // Fills a function pointer through which callers reach the panel code; it has to be set before
    // the first of them uses it.
    Module82UiCalls::SetPendingTable = &Module82Ui::SetPendingTable;
    RegisterModule82CompactBar();
    RegisterModule82Windows();
    RegisterModule82FloatingMarker();
    // Timers call these methods by their text name, so the constants given here must be the same
    // ones that the widgets pass when they start a timer, as MiniMapWidget does with
    // kRefreshMethod.
    engine::Class<Module82BottomInfo>("Module82BottomInfo")
        .Method(Module82BottomInfo::kTickMethod, &Module82BottomInfo::TickCountdowns);
    engine::Class<MiniMapWidget>(MiniMapWidget::kClassName)
        .Method(MiniMapWidget::kRefreshMethod, &MiniMapWidget::Refresh);
    // The class is registered under the same text that the bar uses as its object name. Both
    // methods are listed because they are run by name, the hide and the highlight reset.
    engine::Class<EntryButtonBar>(EntryButtonBar::kObjectName)
        .Method(EntryButtonBar::kHideMethod, &EntryButtonBar::Hide)
        .Method(EntryButtonBar::kResetHighlightsMethod, &EntryButtonBar::ResetEntryHighlights);
}

}  // namespace features
