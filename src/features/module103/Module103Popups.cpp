// Module103's popups, the named popups and the hub scene's signal, the
// target choice when the own side is attacked, the kill's slow motion, and
// the paired values, action bar and mark of an entity.
#include <memory>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "features/items/ItemNoticeWindow.h"
#include "features/module100/Module100Data.h"
#include "features/module103/Module103.h"
#include "features/module43/Module43Tracker.h"
#include "features/module78/Module78.h"
#include "features/module82/Module82FloatingMarker.h"
#include "features/requesthub/EntityTextBubble.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg0541.h"
#include "net/messages/Msg0583.h"
#include "net/messages/Msg0594.h"
#include "net/messages/Msg0621.h"
#include "net/messages/Msg0622.h"
#include "net/messages/Msg0649.h"
#include "net/messages/Msg0736.h"
#include "net/messages/Msg0747.h"
#include "net/messages/Msg0832.h"
#include "net/messages/Msg0834.h"
#include "net/messages/Msg0855.h"
#include "net/messages/Msg0864.h"
#include "net/messages/Msg0928.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1021.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRules.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainSceneHost.h"
#include "scene/player/PlayerEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "ui/UIFactory.h"
#include "ui/notice/NamedPopup.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/EntityPromptView.h"
#include "ui/widgets/ModelAnimator.h"

namespace features {

namespace n = module103_names;
using framework::NetPacket;
using ui::EntityRegistry;

namespace {

// Gives 0 while no local player record exists, so 0 stands for nobody. Callers that compare an id
// with this one must rule out 0 themselves, or a message with an empty id would count as the own
// character's.
int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

std::string TextById(int32_t id) { return framework::TextTable::GetTextById(id); }

// Casts what the registry holds under the id. The result is null both for an id that isn't
// registered and for an entry that is no scene entity, so callers need just one null test.
std::shared_ptr<scene::SceneEntity> SceneEntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(EntityRegistry::Get(id));
}

// Refreshes a player whose model is in the scene.
void Refresh(scene::PlayerEntity& player) {
    // A player without a game object is left alone: the values are already in its record by then,
    // and only a model that exists has to be rebuilt.
    if (player.GetGameObject()) player.RebuildModel();
}

}  // namespace

// Returns a reference into the record's own module storage, so what a caller assigns through it
// changes the record itself. The reference must not be kept longer than the record.
Module103PlayerValues& ValuesOf(framework::PlayerData& record) { return record.Modules.Get<Module103PlayerValues>(); }

// Binds each handler to its message. OnReply takes the message type from the handler's parameter,
// so changing that parameter also changes which message is listened to. The handlers bound with
// ReplyCodes::Any also take the packet and run whatever result code it carries; they must not read
// a call as proof of success.
void Module103Proxy::RegisterPopupReplies() {
    using framework::OnPacketReply;
    using framework::OnReply;
    using framework::ReplyCodes;
    OnReply(this, &Module103Proxy::OnMsg0736);
    OnReply(this, &Module103Proxy::OnMsg0622, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0649, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0855, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0621, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0747, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnNumberedPopup);
    OnReply(this, &Module103Proxy::OnHubSceneSignal);
    OnReply(this, &Module103Proxy::OnActionStart, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnKillSlowMotion, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActionFinish, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnPlayerValuePair);
    OnReply(this, &Module103Proxy::OnActionProgress);
    OnReply(this, &Module103Proxy::OnEntityMark);
    // This popup has no message struct to deduce an id from, so it is bound by its packet id and
    // its handler gets the bare packet.
    OnPacketReply(this, kFixedPopupId, &Module103Proxy::OnFixedPopup, ReplyCodes::Any);
}

// ---------------------------------------------------------------- popups

void Module103Proxy::OnMsg0736(const net::Msg0736& m) {
    // Only the fixed map tells the player about the item.
    if (framework::SceneMath::MapIdText != n::kTimedTextMapKey) return;
    // Without a window instance the notice is dropped; nothing is stored to be shown later.
    if (ItemNoticeWindow* window = ItemNoticeWindow::Instance())
        window->Show(std::to_string(m.value), TextById(n::kTimedTextNoticeText));
}

void Module103Proxy::OnMsg0622(const net::Msg0622& m, const NetPacket&) {
    framework::services::ShowNotice(framework::FormatIndexedSafe(TextById(n::kOverlayNoticeText), {m.name}));
    // A marker component is added for each message, next to the notice; it does not depend on the
    // tracker panel below.
    ui::UIFactory::AddChildComponent<Module82FloatingMarker>(ui::GameObjectUtil::FindCached5(), 0, 0, 0);
    // The tracker panel (shown on map 40004) flies the player's portrait
    // into its list button; elsewhere there is no panel.
    if (Module43TrackerPanel* panel = Module43TrackerPanel::Instance) panel->FlyIcon(m.entityId);
}

void Module103Proxy::OnMsg0649(const net::Msg0649& m, const NetPacket&) {
    framework::services::ShowNotice(framework::FormatIndexedSafe(TextById(n::kAttackNoticeText), {m.name}));
    // The loader places the warning itself; it keeps no counter to reset here.
    scene::QueuedPrefabLoader::Enqueue(n::kAttackWarningPrefab);
    // The same memory that OnActionStart writes: the latest of the two messages decides who counts
    // as the last attacker.
    TargetMemory::LastAttackerId = m.attackerId;
}

void Module103Proxy::OnMsg0855(const net::Msg0855& m, const NetPacket&) {
    ui::EntityPromptView::Present(ui::GameObjectUtil::FindCached1(), m);
}

// Hands the killer's name to the revive popup by one of two ways: straight to the popup when it is
// open, else through the static field, since the message can come before the popup exists. A later
// message replaces a record still waiting there.
void Module103Proxy::OnMsg0621(const net::Msg0621& m, const NetPacket&) {
    auto record = std::make_shared<ui::ConfigDetailPopup::Killer>();
    record->name = m.name;
    if (auto popup = ui::ConfigDetailPopup::instance)
        popup->SetKiller(record);
    else
        ui::ConfigDetailPopup::killer = record;
}

// Works like OnMsg0621, with the lost items in place of the killer: an open popup gets the record
// at once, otherwise it waits in the static field.
void Module103Proxy::OnMsg0747(const net::Msg0747& m, const NetPacket&) {
    auto record = std::make_shared<ui::ConfigDetailPopup::DroppedItems>();
    // List entries can be null pointers and are skipped, so the record may hold fewer items than
    // the message.
    for (const auto& entry : m.items)
        if (entry) record->entries.emplace_back(entry->itemId, entry->amount);
    // An empty list, or one of null entries only, stops here. The popup is not touched and a
    // record stored earlier stays as it was.
    if (record->entries.empty()) return;
    if (auto popup = ui::ConfigDetailPopup::instance)
        popup->SetDroppedItem(record);
    else
        ui::ConfigDetailPopup::droppedItems = record;
}

void Module103Proxy::OnFixedPopup(const NetPacket&) {
    ui::NamedPopupEntry::Show(n::kFixedPopupName, n::kNamedPopupHeight);
}

void Module103Proxy::OnNumberedPopup(const net::Msg0928& m) {
    // The number itself is the popup's name: popupNumber 12 opens the popup named "12", with the
    // same height as the fixed popup.
    ui::NamedPopupEntry::Show(std::to_string(m.popupNumber), n::kNamedPopupHeight);
}

void Module103Proxy::OnHubSceneSignal(const net::Msg0832& m) {
    // The hub's scene signal is one speech bubble: its name is the line, its
    // value the character (or scene effect) it stands over, its mode the
    // seconds it stays (4); shown at once, it closes itself on the main
    // timer channel.
    auto bubble = std::make_shared<EntityTextBubble>();
    bubble->text = m.name;
    bubble->targetId = m.value;
    bubble->seconds = n::kHubSignalSeconds;
    EntityTextBubble::Show(bubble);
}

// ---------------------------------------------------------------- target choice, slow motion

void Module103Proxy::OnActionStart(const net::Msg0057& m, const NetPacket&) {
    // The order itself goes to the cast presentation (its own handler).
    if (m.targets.size() != 1 || !m.targets[0]) return;
    // Only an action with exactly one target gets this far, so an area attack that hits the own
    // side among others never changes the target.
    const int64_t target = m.targets[0]->entityId;
    const int64_t own = OwnId();
    // The target has to be the own character or one of the two remembered own-side ids. Each
    // comparison also asks for a nonzero id, because unset ids are 0: without that, a target id of
    // 0 would match an empty slot and pass as an attack on the own side.
    if (!((target == own && own != 0) || (target == TargetMemory::OwnSideIdA && target != 0) ||
          (target == TargetMemory::OwnSideIdB && target != 0)))
        return;
    // Remembered before the caster is looked up, so the attacker is known even when it isn't in
    // the scene and no target gets chosen below.
    TargetMemory::LastAttackerId = m.casterId;
    auto actor = SceneEntityOf(m.casterId);
    std::shared_ptr<scene::SceneEntity> candidate = actor;
    // A linked actor acts for an owner, so the owner takes its place as attacker and candidate.
    // With caster 501 owned by 77, LastAttackerId becomes 77 and candidate is entity 77. A caster
    // missing from the scene makes both casts null, skips this block and ends at the candidate
    // test.
    if (auto* linked = dynamic_cast<ui::IActorEntity*>(actor.get()); linked && linked->IsLinkedActorEntity()) {
        auto* data = dynamic_cast<scene::LinkedActorData*>(actor->GetData());
        if (!data) {
            engine::Debug::LogError("Module103Proxy: a linked actor without its linked record attacked");
            return;
        }
        TargetMemory::LastAttackerId = data->ownerId;
        candidate = SceneEntityOf(data->ownerId);
    }
    if (!candidate) return;
    if (auto current = std::dynamic_pointer_cast<scene::ActorEntity>(SceneEntityOf(TargetMemory::CurrentTargetId()))) {
        // The local player keeps a target it can still reach.
        auto* host = engine::Service<scene::ITargetingHost>::Find();
        // A current target that is gone or is no actor never gets here, and without a targeting
        // host the question can't be asked; in these cases the attacker becomes the new target.
        if (host && host->Navigate(*current)) return;
    }
    candidate->SetSelected(true);
    // The current target id is the caster's own, while the selection mark and the notification go
    // to candidate, which for a linked actor is its owner.
    TargetMemory::SetCurrentTargetId(m.casterId);
    SendNotification(scene::entity_names::kTargetSelected, candidate->data);
}

void Module103Proxy::OnKillSlowMotion(const net::Msg0541& m, const NetPacket&) {
    // Only kills by the own character slow the scene down. OwnId gives 0 before login, hence the
    // separate test for 0.
    if (m.entityId != OwnId() || m.entityId == 0) return;
    // The own character must also be registered as an actor; the cast is only a test, and its
    // pointer is not kept.
    if (!dynamic_cast<scene::ActorEntity*>(EntityRegistry::Get(m.entityId).get())) return;
    scene::ActorEntity::StartSlowMotionOn(m.targetId);
}

void Module103Proxy::OnActionFinish(const net::Msg0594& m, const NetPacket&) {
    // The order itself goes to the cast presentation (its own handler).
    if (m.castEffectMode == 1 || m.entityId != OwnId() || m.entityId == 0) return;
    SendNotification(n::kOwnActionFinished, m.skillId);
    // Both ends of the range belong to it, and the texts follow the skills one to one: skill
    // kNoticeActionFirst + 2 shows text kNoticeActionText + 2. Widening the range therefore needs
    // as many further consecutive texts.
    if (m.skillId >= n::kNoticeActionFirst && m.skillId <= n::kNoticeActionLast)
        framework::services::ShowNotice(TextById(n::kNoticeActionText + (m.skillId - n::kNoticeActionFirst)));
}

// ---------------------------------------------------------------- paired values, action bar, mark

void Module103Proxy::OnPlayerValuePair(const net::Msg0583& m) {
    auto player = std::dynamic_pointer_cast<scene::PlayerEntity>(EntityRegistry::Get(m.entityId));
    framework::PlayerData* d = player ? player->GetPlayerData() : nullptr;
    // A pair for an entity that isn't registered as a player, or that has no record, is dropped
    // whole, even when it is the own character's.
    if (!d) return;
    Module103PlayerValues& values = ValuesOf(*d);
    values.F30 = m.firstValue;
    values.F31 = m.secondValue;
    // The pair is the table attachment's value and level the model shows.
    scene::PlayerLook& look = scene::LookOf(*d);
    // The look is filled before Refresh at the end, as the rebuilt model has to find the new
    // values.
    look.attachmentValue = m.firstValue;
    look.attachmentLevel = m.secondValue;
    if (d->EntityId == OwnId()) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        // The registered player's record and the local player record may be separate objects, so
        // the pair is written to both. In the local one F31 is set before the notification and the
        // equipment refresh, F30 only after them; code run by those two calls can depend on this
        // order.
        if (own) ValuesOf(*own).F31 = m.secondValue;
        // The own stage, in the place of the one module 100's info reply gave.
        Module100Data::SelectedStage = m.firstValue;
        SendNotification(n::kPairChanged);
        RefreshOpenEquipViewModel();
        if (own) ValuesOf(*own).F30 = m.firstValue;
    }
    Refresh(*player);
}

void Module103Proxy::OnActionProgress(const net::Msg0864& m) {
    if (m.mode == 0) return;
    auto entity = SceneEntityOf(m.entityId);
    // The bar needs the entity's root object to stand at, so an entity without one gets neither
    // bar nor pose.
    if (!entity || !entity->GetRootObject()) return;
    scene::ActionBarTarget target;
    target.root = entity->GetRootObject().get();
    target.mapX = entity->GetPosition().x;
    target.mapY = entity->GetPosition().y;
    // The bar belongs to the entity of the message, not to the player, and starts even when the
    // local player has no model yet. When it ends, OnActionBarDone resumes the player's route.
    scene::ActionProgressBar::Instance().Start(target, n::kActionBarSeconds,
                                               scene::ActionBarCallback(this, &Module103Proxy::OnActionBarDone),
                                               std::string(), false);
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player || !player->GetModelHolder()) return;
    player->SetAnimState(n::kActionPose, 1, true);
    scene::SkillSenderInUse().SendStartGather();
    // Getting off the mount comes last, after the pose is set and the gather request is sent.
    if (player->GetModelHolder()->IsInState()) player->Dismount();
}

void Module103Proxy::OnActionBarDone() {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    // The monostate alternative means that no target was planned, so there is no route to resume.
    if (!player || std::holds_alternative<std::monostate>(player->target)) return;
    // A basic attack that is still pending picks its target again by itself.
    const scene::SkillCaster* caster = scene::SkillCaster::Current();
    if (caster && scene::BasicAttackSkills::Contains(caster->LastSkillId())) return;
    // The planned route goes on to the target it had, with its action.
    const scene::LocalPlayer::Target target = player->target;
    // Passes a copy of the target, so the argument keeps its value even if the move assigns
    // player->target anew.
    player->MoveTo(target, player->GetActionMode());
}

void Module103Proxy::OnEntityMark(const net::Msg0834& m) {
    auto mark = [this](scene::SceneEntity& entity) {
        entity.SetSelected(true);
        SendNotification(scene::entity_names::kTargetSelected, entity.data);
    };
    // Only player records carry the Marked flag; for other entities this does nothing.
    auto setMarked = [](scene::SceneEntity& entity, bool on) {
        if (auto* d = dynamic_cast<framework::PlayerData*>(entity.GetData())) ValuesOf(*d).Marked = on;
    };
    // Every mode but 1 reveals a single entity: its root is switched on, it is flagged and it
    // becomes the selected target. Mode 1 is a handover from the previous entity to another one.
    if (m.mode != 1) {
        auto entity = SceneEntityOf(m.entityId);
        if (!entity) return;
        if (auto root = entity->GetRootObject()) root->SetActive(true);
        setMarked(*entity, true);
        mark(*entity);
        return;
    }
    // Done before the new entity is looked up, so the previous one is hidden and loses its flag
    // even when its successor isn't in the scene.
    if (auto previous = SceneEntityOf(m.previousEntityId)) {
        if (auto root = previous->GetRootObject()) root->SetActive(false);
        setMarked(*previous, false);
    }
    auto entity = SceneEntityOf(m.entityId);
    if (!entity) return;
    // The record gets the name wrapped in the mark format, the name plate the plain name. The data
    // may be missing; the plate is set regardless.
    if (entity->data) entity->data->ExtraText = framework::FormatIndexedSafe(n::kMarkNameFormat, {m.name});
    entity->SetNameText(m.name);
    mark(*entity);
}

}  // namespace features
