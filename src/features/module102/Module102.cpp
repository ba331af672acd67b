/*
 * Sends the local player's scene requests to the server and applies the replies to that player's
 * data and scene entity. Callers use the static Module102Requests functions, which forward to the
 * one stored proxy. The proxy fills a message and passes it to SendOn, or sends a bare command id
 * through SendCommand. Replies reach the handlers bound in the constructor. Two values outlive a
 * single call: LastJumpMode picks the notice for a jump reply, and RefusedNavigatorId keeps the
 * skill id of a refused action. A proxy must exist before a request is forwarded.
 */
#include "features/module102/Module102.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module93/Module93Data.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0055.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0224.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0247.h"
#include "net/messages/Msg0311.h"
#include "net/messages/Msg0357.h"
#include "net/messages/Msg0407.h"
#include "net/messages/Msg0477.h"
#include "net/messages/Msg0503.h"
#include "net/messages/Msg0504.h"
#include "net/messages/Msg0635.h"
#include "net/messages/Msg0653.h"
#include "net/messages/Msg0654.h"
#include "net/messages/Msg0863.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1021.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRecords.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/state/SceneState.h"

namespace features {

namespace {
// Not owned: the proxy enters and removes itself, so nothing here may delete it.
IModule102Requests* g_module102 = nullptr;
}

void Module102Requests::SetProxy(IModule102Requests* proxy) { g_module102 = proxy; }

void Module102Requests::ClearProxy(const IModule102Requests* proxy) {
    // The comparison matters when a second proxy is built before the first is destroyed: the first
    // one's destructor then leaves the newer pointer in place.
    if (g_module102 == proxy) g_module102 = nullptr;
}

bool Module102Requests::HasProxy() { return g_module102 != nullptr; }

// Throws instead of handing out null, so the forwarders below need no check of their own. Where a
// proxy may not exist yet, ask HasProxy first.
IModule102Requests& Module102Requests::Proxy() {
    if (!g_module102) throw std::logic_error("Module102 requests used before the Module102 proxy exists");
    return *g_module102;
}

bool Module102Requests::SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value) {
    return Proxy().SendMsg0008(points, value);
}
bool Module102Requests::SendMsg0054(const engine::Value& routeRecord) { return Proxy().SendMsg0054(routeRecord); }
void Module102Requests::SendMsg0863(int64_t id) { Proxy().SendMsg0863(id); }
void Module102Requests::SendMsg0311(int64_t id) { Proxy().SendMsg0311(id); }
bool Module102Requests::SendRequest10400010() { return Proxy().SendRequest10400010(); }
bool Module102Requests::SendRequest10400011() { return Proxy().SendRequest10400011(); }
void Module102Requests::SendRequest10400706() { Proxy().SendRequest10400706(); }
void Module102Requests::SendRequest10400703() { Proxy().SendRequest10400703(); }
void Module102Requests::SendMsg0504(int32_t value) { Proxy().SendMsg0504(value); }
bool Module102Requests::SendMsg0246(int64_t id) { return Proxy().SendMsg0246(id); }
void Module102Requests::SendMsg0407(int32_t kind, int32_t value) { Proxy().SendMsg0407(kind, value); }
bool Module102Requests::SendMsg0055(const engine::Value& table) { return Proxy().SendMsg0055(table); }
void Module102Requests::SendMsg0477(int32_t value) { Proxy().SendMsg0477(value); }
bool Module102Requests::SendMsg0653(int64_t id, float x, float y) { return Proxy().SendMsg0653(id, x, y); }

// ---------------------------------------------------------------- proxy

Module102Proxy::Module102Proxy() : framework::Proxy(std::string(NAME)) {
    Module102Requests::SetProxy(this);
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    // The chat server's endpoint (Msg0879) is the chat proxy's: it stores the
    // session texts and connects the chat connection itself.
    OnReply(this, &Module102Proxy::OnMsg0224, ReplyCodes::Any);
    // Replies without a body have no message type to go by, so they are bound by their numeric id;
    // the OnReply bindings take the type from the handler's parameter.
    OnPacketReply(this, kActionResultId, &Module102Proxy::OnActionResult, ReplyCodes::Any);
    OnReply(this, &Module102Proxy::OnPositionSet);
    OnReply(this, &Module102Proxy::OnPickUpResult, ReplyCodes::Any);
    OnReply(this, &Module102Proxy::OnMsg0357, ReplyCodes::Any);
    OnPacketReply(this, kFlagClearId, &Module102Proxy::OnFlagClear, ReplyCodes::Any);
    OnReply(this, &Module102Proxy::OnMsg0635, ReplyCodes::Any);
    OnReply(this, &Module102Proxy::OnMsg0503, ReplyCodes::Any);
    // Bound without ReplyCodes::Any, as OnPositionSet is, so the helper's default decides which
    // result codes get here.
    OnPacketReply(this, kJumpResultId, &Module102Proxy::OnJumpResult);
    OnReply(this, &Module102Proxy::OnTeleport, ReplyCodes::Any);
}

Module102Proxy::~Module102Proxy() { Module102Requests::ClearProxy(this); }

bool Module102Proxy::SendOn(net::MessageBase& message) {
    // Before the session has made its connections nothing is sent.
    const auto connection = MainConnectionIfAny();
    // The message is dropped, not kept for later, so a caller that needs it sent must look at the
    // result and try again.
    if (!connection) {
        engine::Debug::Log(std::string("Module102Proxy: no game connection; ") + message.Type().name + " dropped");
        return false;
    }
    connection->Send(message);
    // True means the message was handed to the connection; whether the server accepts it shows in
    // a reply, if there is one.
    return true;
}

bool Module102Proxy::SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value) {
    net::Msg0008 m;
    // The points keep their order, and each becomes a message of its own that m.points owns. An
    // empty list still sends a message, with no points in it.
    for (const engine::Vector2& p : points) {
        auto cell = std::make_unique<net::Msg1011>();
        // The scene works in floats and the message carries whole numbers; the two names tell
        // CheckedInt which message and field the number belongs to.
        cell->x = engine::CheckedInt<int32_t>(p.x, "Msg0008", "x");
        cell->y = engine::CheckedInt<int32_t>(p.y, "Msg0008", "y");
        m.points.push_back(std::move(cell));
    }
    m.direction = value;
    m.moveRate = kWalkRate;
    return SendOn(m);
}

bool Module102Proxy::SendMsg0054(const engine::Value& routeRecord) {
    // TryAs gives null when the value holds another type, which ends the call before the caster's
    // timing is touched.
    const auto* request = routeRecord.TryAs<scene::SkillRequest>();
    if (!request) {
        engine::Debug::LogError("Module102Proxy: an action order that is no skill request is not sent");
        return false;
    }
    // The time and gap are set before the send, so they change even when SendOn then finds no
    // connection and returns false.
    scene::SkillCaster::lastRequestTime = scene::SkillCaster::Now();
    scene::SkillCaster::requestGap = 0.5;
    net::Msg0054 m;
    m.skillId = request->skillId;
    // The selected target is read from the shared target state at the moment of sending, while the
    // skill, point, target list and combo step come from the request itself.
    m.selectedTargetId = scene::SkillTargetState::selectedTargetId;
    m.x = engine::CheckedInt<int32_t>(request->point.x, "Msg0054", "x");
    m.y = engine::CheckedInt<int32_t>(request->point.y, "Msg0054", "y");
    for (int64_t id : request->targetIds) {
        auto target = std::make_unique<net::Msg1021>();
        target->entityId = id;
        m.targets.push_back(std::move(target));
    }
    m.comboStep = request->comboStep;
    return SendOn(m);
}

void Module102Proxy::SendMsg0863(int64_t id) {
    net::Msg0863 m;
    m.entityId = id;
    SendOn(m);
}

void Module102Proxy::SendMsg0311(int64_t id) {
    net::Msg0311 m;
    m.entityId = id;
    SendOn(m);
}

namespace {
// The counterpart of SendOn for requests that are a bare id. With no message type to name, the log
// gives the id.
bool SendCommand(int32_t id) {
    const auto connection = MainConnectionIfAny();
    if (!connection) {
        engine::Debug::Log("Module102Proxy: no game connection; command " + std::to_string(id) + " dropped");
        return false;
    }
    framework::CommandRequest request(id);
    connection->Send(request);
    return true;
}
}  // namespace

bool Module102Proxy::SendRequest10400010() { return SendCommand(10400010); }
bool Module102Proxy::SendRequest10400011() { return SendCommand(10400011); }
// The result is discarded here and in the next sender, so their callers do not learn of a drop;
// the log line is the one trace of it.
void Module102Proxy::SendRequest10400706() { SendCommand(10400706); }
void Module102Proxy::SendRequest10400703() { SendCommand(10400703); }

void Module102Proxy::SendMsg0504(int32_t value) {
    net::Msg0504 m;
    m.value = value;
    SendOn(m);
}

bool Module102Proxy::SendMsg0246(int64_t id) {
    net::Msg0246 m;
    m.entityId = id;
    return SendOn(m);
}

void Module102Proxy::SendMsg0407(int32_t kind, int32_t value) {
    net::Msg0407 m;
    m.kind = kind;
    // The value is filled in for kind 3 alone, and -1 stands for no value. Kind 3 with 7 sends 7;
    // kind 3 with -1, or kind 2 with 7, leaves the field as the message was created.
    if (kind == 3 && value != -1) m.value = value;
    // The jump reply has no body, so the mode is kept here for OnJumpResult to choose its text.
    LastJumpMode = kind;
    SendOn(m);
}

bool Module102Proxy::SendMsg0055(const engine::Value& table) {
    using Table = std::unordered_map<std::string, engine::Value>;
    // Both pointers below stay null unless the value is such a map, the key is present and its
    // entry is an int32. A missing key and a wrongly typed entry thus end in the same refusal.
    const auto* t = table.TryAs<Table>();
    const int32_t* mode = nullptr;
    const int32_t* value = nullptr;
    if (t) {
        if (auto it = t->find(kTableModeKey); it != t->end()) mode = it->second.TryAs<int32_t>();
        if (auto it = t->find(kTableValueKey); it != t->end()) value = it->second.TryAs<int32_t>();
    }
    if (!mode || !value) {
        engine::Debug::LogError("Module102Proxy: a table without its two numbers is not sent");
        return false;
    }
    net::Msg0055 m;
    // The pointers look into the caller's table, so the numbers are copied into the message while
    // that table is still alive.
    m.mode = *mode;
    m.value = *value;
    return SendOn(m);
}

void Module102Proxy::SendMsg0477(int32_t value) {
    net::Msg0477 m;
    m.value = value;
    SendOn(m);
}

bool Module102Proxy::SendMsg0653(int64_t id, float x, float y) {
    net::Msg0653 m;
    m.entityId = id;
    m.x = engine::CheckedInt<int32_t>(x, "Msg0653", "x");
    m.y = engine::CheckedInt<int32_t>(y, "Msg0653", "y");
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without the own character's data the own id goes out as 0.
    m.ownId = own ? own->EntityId : 0;
    // The rules service is optional; when none is installed the skill id keeps the message's
    // initial value.
    if (auto* rules = engine::Service<scene::IActorRules>::Find()) m.skillId = rules->CurrentSkillId();
    // Must follow the setting of ownId, which it compares. Own id 12 with target 12 gives 1, with
    // target 15 gives 0.
    m.isOwn = m.entityId == m.ownId ? 1 : 0;
    return SendOn(m);
}

void Module102Proxy::OnPickUpResult(const net::Msg0247& m, const framework::NetPacket& packet) {
    // Bound for any result code, so the code is passed along with the message and the drop item
    // code can tell a refusal from a success.
    scene::DropItemEntity::OnPickupReply(m, packet.ResultCode());
}

void Module102Proxy::OnPositionSet(const net::Msg0056& m) {
    // Arriving ends a suspension of the sound, so that the arrival is heard.
    framework::SoundSettings::Suppressed = false;
    framework::SoundFacade::Play(kArrivalSound, false);
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // By now the sound is already on again and the arrival sound requested; the throw stops the
    // position part alone.
    if (!own) throw std::logic_error("a set position without the own character's data");
    // The data is updated even when no player entity is in the scene; the entity, if there is one,
    // is moved after it.
    own->MapX = m.mapX;
    own->MapY = m.mapY;
    // Put back where the server has it, the character's walk goes on from
    // there.
    if (auto* player = scene::LocalPlayer::Instance()) player->PutBack(float(m.mapX), float(m.mapY));
    own->Field34 = m.groupId;
    // Comes last, once the new position and group id are stored.
    scene::SceneState::RefreshMap40001Grid();
}

void Module102Proxy::OnTeleport(const net::Msg0654& m, const framework::NetPacket&) {
    // Other modes are ignored, and so is a teleport without a player entity; neither is treated as
    // an error, unlike a set position without the player's data.
    if (m.mode != 1) return;
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player) return;
    player->SetMapPosition(static_cast<float>(m.mapX), static_cast<float>(m.mapY));
    // The entity can be present without its data, so the position is copied to the data just when
    // it is there.
    if (player->data) {
        player->data->MapX = m.mapX;
        player->data->MapY = m.mapY;
    }
    // No walk goes on from the old place.
    player->Stop();
}

void Module102Proxy::OnMsg0635(const net::Msg0635& m, const framework::NetPacket&) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // The group id has nowhere to go without the data, so this throws rather than losing it
    // silently. OnPositionSet writes the same field.
    if (!own) throw std::logic_error("a group id without the own character's data");
    own->Field34 = m.groupId;
}

void Module102Proxy::OnMsg0224(const net::Msg0224& m, const framework::NetPacket&) {
    EffectToggleFlags::UpdateSlots(m.slotValues);
}

void Module102Proxy::OnMsg0503(const net::Msg0503& m, const framework::NetPacket&) {
    // The skill bar's list (slot 0 becomes the own kind's default skill),
    // then the main panel's row from that same list.
    auto slots = std::make_shared<std::vector<int32_t>>(m.slotValues);
    Module93Data::SetSlots(slots);
    // The views are optional; without them the list is still stored.
    if (auto* views = engine::Service<IEffectSlotViews>::Find()) views->FillSlots(*slots);
}

// ---------------------------------------------------------------- own character

// The route planner is the own skill caster: its pending id is the skill it
// last sent, its stage the combo step. The refusal's own steps (the request
// gap ended, the combo one step back, the pending skill forgotten) are the
// caster's, taken by its handler of this same reply (SkillCaster::
// OnSkillFailed), which the scene registers after this proxy; taking them
// here as well would step the combo back twice.
void Module102Proxy::OnActionResult(const framework::NetPacket& packet) {
    // Looked up for each reply and may be null. A refusal is then logged as a warning, a success
    // passes silently.
    const scene::SkillCaster* caster = scene::SkillCaster::Current();
    if (!caster) {
        if (packet.ResultCode() != 0)
            engine::Debug::LogWarning("Module102Proxy: an action refusal without the own skill caster");
        return;
    }
    if (packet.ResultCode() == 0) {
        // A success clears the refused id at combo step 3 and at no other. With id 501 refused, a
        // success at step 1 leaves 501 in place, and one at step 3 sets it to 0.
        if (RefusedNavigatorId != 0 && caster->ComboStep() == 3) RefusedNavigatorId = 0;
        return;
    }
    // A later refusal overwrites the earlier one, so a single id is remembered.
    RefusedNavigatorId = caster->LastSkillId();
}

namespace {
scene::LocalPlayer& HeldPlayer(const char* what) {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    // Both the entity and its data are required, so the hold handlers can use the returned
    // reference and its data without further checks.
    if (!player || !player->GetLocalPlayerData())
        throw std::logic_error(std::string(what) + " without the own character");
    return *player;
}
}  // namespace

void Module102Proxy::OnMsg0357(const net::Msg0357& m, const framework::NetPacket&) {
    scene::LocalPlayer& player = HeldPlayer("a hold");
    framework::LocalPlayerData& own = *player.GetLocalPlayerData();
    // Stays set until OnFlagClear resets it, and is set before the early returns below, so each
    // hold that reaches this point marks the character.
    own.HoldFlag = true;
    // The walk and the action stop where they are; the animator keeps its state.
    player.ClearPath();
    // Clearing the path does not replace these resets: the moving and busy flags and the current
    // action are separate state and are ended one by one.
    player.moving = false;
    player.busy = false;
    player.Values().currentAction.reset();
    if (m.holdValue != 0) return;
    if (player.animState > 1) return;
    // Indexed by model number minus 1: model 1 takes entry 0 (A), model 2 entry 1 (B), model 3
    // entry 2 (A again).
    const char* effects[3] = {kHoldEffectA, kHoldEffectB, kHoldEffectA};
    const int32_t model = own.Field6;
    // Guards the array index. It stands after the two returns, so an unexpected model number
    // throws just when an effect is to be played; by then the walk has been stopped and the flag
    // set.
    if (model < 1 || model > 3)
        throw std::out_of_range("a hold's end effect for model number " + std::to_string(model));
    player.SetAnimState(3, 1, false);
    // shared_from_this needs the player to be held by a shared_ptr already. The effect name is
    // picked by the checked model number.
    scene::SceneEffectRegistry::Instance().Play(player.shared_from_this(), effects[model - 1], 0, nullptr, 0);
}

void Module102Proxy::OnFlagClear(const framework::NetPacket&) {
    // Takes back the flag alone; the walk and action that the hold ended are not resumed.
    HeldPlayer("a hold's end").GetLocalPlayerData()->HoldFlag = false;
}

void Module102Proxy::OnJumpResult(const framework::NetPacket&) {
    // The text follows the last Msg0407 request: after kind 2 it is 100224, after another kind, or
    // before any request, 100225.
    framework::services::ShowNotice(
        framework::TextTable::GetTextById(LastJumpMode == 2 ? kJumpMode2Text : kJumpOtherText));
}

// Enters the proxy's type in its start-up slot; the senders above become usable when an instance
// is constructed.
void RegisterModule102() { framework::AppFacade::SetProxyEntry<Module102Proxy>(framework::ProxySlot::Module102Proxy); }

}  // namespace features
