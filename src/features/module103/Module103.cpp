#include "features/module103/Module103.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0151.h"
#include "net/messages/Msg0190.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0348.h"
#include "net/messages/Msg1011.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/EntityFactory.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace n = module103_names;
using framework::NetPacket;
using ui::EntityRegistry;

namespace {

int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

// A new entity of the registry goes into the scene: its root at its map
// point, its model loading.
void BringIntoScene(const framework::EntityPtr& entity) {
    auto* e = dynamic_cast<scene::SceneEntity*>(entity.get());
    if (!e || !e->data) return;
    e->EnsureRoot();
    e->PlaceAt(e->data->MapX, e->data->MapY);
    if (!e->modelObject && !e->loadPending) e->Load();
}

// The walk speed of a new actor (the records carry it in hundredths).
void SetSpeed(const framework::EntityPtr& entity, double speed) {
    auto* actor = dynamic_cast<scene::ActorEntity*>(entity.get());
    if (!actor) return;
    actor->Values().speed = speed;
    actor->SetMoveSpeed(speed);
}

// The registry's entity classes: the scene's, the game's hostility rule, picking on.
class DefaultRegistryHooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        return scene::EntityFactory::Create(kind);
    }
    bool IsHostile(const framework::EntityData& data) override { return ui::GameGlobals::IsHostile(data); }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

}  // namespace

Module103Proxy::Module103Proxy() : framework::Proxy(std::string(NAME)) {
    using framework::OnReply;
    using framework::ReplyCodes;
    OnReply(this, &Module103Proxy::OnPlayerAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityRemove, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityPath, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorAction, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnDropItemAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnLinkedActorAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorMoveTo, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnPlayerAttributeChange, ReplyCodes::Any);
}

std::shared_ptr<framework::PlayerData> Module103Proxy::PlayerRecordOf(const net::Msg0006& m) {
    auto d = std::make_shared<framework::PlayerData>();
    d->EntityId = m.entityId;
    d->ExtraText = m.name;
    d->Level = m.level;
    d->Field5 = m.characterVariant;
    d->Field6 = m.modelNumber;
    d->MapId = m.mapId;
    d->MapX = m.mapX;
    d->MapY = m.mapY;
    d->Field12 = m.stateValue;
    d->Field13 = m.displayMode;
    // The walk speed, in hundredths as the own character's record has it.
    d->Field19Fraction = m.speed / 100.0;
    d->KindText = n::kPlayerKindText;
    d->Kind = framework::EntityKind::Kind259;

    // The appearance items, by slot of the two tables.
    const struct {
        int32_t value;
        std::map<int32_t, std::shared_ptr<framework::ItemData>>* table;
        int32_t slot;
        bool extra;
    } items[] = {{m.appearanceB2, &d->ItemsB, scene::PlayerLook::kOutfitSlot, false},
                 {m.appearanceB11, &d->ItemsB, scene::PlayerLook::kHeldSlot, false},
                 {m.appearanceA2, &d->ItemsA, scene::PlayerLook::kOutfitSlot, false},
                 {m.appearanceA11, &d->ItemsA, scene::PlayerLook::kHeldSlot, true}};
    for (const auto& item : items) {
        if (item.value == 0) continue;
        auto general = std::make_shared<framework::GeneralItemData>();
        general->Fill(std::to_string(item.value));
        if (item.extra) general->general4 = m.appearanceA11Extra;
        (*item.table)[item.slot] = general;
    }

    d->ModelName = std::string(n::kPlayerModelPrefix) + std::to_string(d->Field6);
    if (m.entryValue >= 1) {
        auto entry = std::make_shared<framework::PlayerEntryData>();
        entry->ModelName = std::to_string(m.entryValue);
        entry->Kind = framework::EntityKind::Kind260;
        entry->Value = m.entryExtra;
        d->LinkedEntry = entry;
    }
    d->Field34 = m.groupId;
    // The group (guild) record and the extra entry, which the hostility
    // rule reads: the entry's id under its slot in the stat table.
    d->GroupId = m.affiliationId;
    if (m.extraEntryId != 0) d->Stats[ui::GameGlobals::kGroupStatKey] = m.extraEntryId;
    d->Field40 = m.lookValue3;
    d->Field41Step = m.lookStep / 10 + 1;
    d->Field42 = m.lookValue4;

    // What the model assembly reads: the body class is the model number.
    scene::PlayerLook& look = scene::LookOf(*d);
    look.bodyClass = m.modelNumber;
    look.groupId = m.affiliationId;
    look.groupName = m.affiliationName;

    if (d->EntityId == OwnId()) return nullptr;
    return d;
}

void Module103Proxy::OnPlayerAppear(const net::Msg0006& m, const NetPacket&) {
    auto record = PlayerRecordOf(m);
    if (!record) return;  // the own character comes from its own record
    framework::EntityPtr entity = EntityRegistry::CreatePlayer(record);
    SetSpeed(entity, record->Field19Fraction);
    BringIntoScene(entity);
}

void Module103Proxy::OnPlayerAttributeChange(const net::Msg0190& m, const NetPacket&) {
    auto* player = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(m.entityId).get());
    framework::PlayerData* d = player ? player->GetPlayerData() : nullptr;
    if (!d) return;
    switch (m.kind) {
        case 4:
            // The extra entry of slot 22: field 8, 0 removes it.
            if (m.extraEntryId == 0)
                d->Stats.erase(ui::GameGlobals::kGroupStatKey);
            else
                d->Stats[ui::GameGlobals::kGroupStatKey] = m.extraEntryId;
            break;
        case 5: {
            // The group record: its name, and its id when it changed.
            scene::PlayerLook& look = scene::LookOf(*d);
            look.groupName = m.affiliationName;
            d->GroupId = m.affiliationId;
            look.groupId = m.affiliationId;
            break;
        }
        default:
            return;  // the other kinds are not handled here yet
    }
    if (player->GetGameObject()) player->RefreshHeadLabels();
}

void Module103Proxy::OnActorAppear(const net::Msg0142& m, const NetPacket&) {
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = m.entityId;
    d->ConfigKey = std::to_string(m.typeId);
    d->speed = m.speed / 100.0;
    d->MapX = m.mapX;
    d->MapY = m.mapY;
    d->Field34 = m.groupId;
    const bool special = static_cast<uint32_t>(m.typeId - n::kSpecialActorFirst) <=
                         static_cast<uint32_t>(n::kSpecialActorLast - n::kSpecialActorFirst);
    d->Kind = special ? framework::EntityKind::Kind100 : framework::EntityKind::Kind261;

    // The actor's row; a missing row leaves the texts empty and the values 0.
    auto table = framework::ConfigTables::Instance().Get(n::kActorTable);
    const framework::JsonValue* row = ui::ConfigPath::GetNode(table.get(), *d->ConfigKey);
    if (auto name = ui::ConfigPath::GetString(row, n::kActorNameKey)) d->ExtraText = *name;
    d->level = ui::ConfigPath::GetInt(row, n::kActorLevelKey);
    if (auto model = ui::ConfigPath::GetString(row, n::kActorModelKey)) d->ModelName = *model;
    if (ui::ConfigPath::GetNode(row, n::kActorScaleKey)) {
        const float s = ui::ConfigPath::GetFloat(row, n::kActorScaleKey);
        d->Scale = engine::Vector3(s, s, s);
    }

    framework::EntityPtr entity = d->ModelName && *d->ModelName == n::kAltActorModel ? EntityRegistry::CreateActorAlt(d)
                                                                                     : EntityRegistry::CreateActor(d);
    BringIntoScene(entity);
}

void Module103Proxy::OnLinkedActorAppear(const net::Msg0151& m, const NetPacket&) {
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = m.entityId;
    d->ConfigKey = std::to_string(m.modelKey);
    d->ExtraText = m.name;
    d->Kind = framework::EntityKind::Kind263;
    d->KindText = n::kLinkedActorKindText;
    d->MapX = m.x;
    d->MapY = m.y;
    d->level = m.grade;
    d->speed = m.speed / 100.0;
    d->Field34 = m.groupValue;
    // The owner's companion is the own one when the owner is the own character.
    framework::EntityPtr entity = EntityRegistry::CreateLinkedActor(d, m.ownerId, m.ownerId == OwnId());
    BringIntoScene(entity);
}

void Module103Proxy::OnEntityPath(const net::Msg0009& m, const NetPacket&) {
    if (m.entityId == OwnId() && !EntityRegistry::FollowOwnPaths) return;
    std::vector<engine::Vector2> points;
    points.reserve(m.points.size());
    for (const auto& cell : m.points)
        if (cell) points.emplace_back(static_cast<float>(cell->x), static_cast<float>(cell->y));
    EntityRegistry::ApplyPath(m.entityId, points, m.direction);
}

void Module103Proxy::OnEntityRemove(const net::Msg0007& m, const NetPacket&) {
    if (m.entityId == OwnId()) return;
    framework::EntityPtr entity = EntityRegistry::Get(m.entityId);
    // A drop goes through its own teardown, which takes it out of the registry.
    if (auto* drop = dynamic_cast<scene::DropItemEntity*>(entity.get())) {
        drop->Destroy();
        return;
    }
    EntityRegistry::Remove(m.entityId);
}

void Module103Proxy::OnDropItemAppear(const net::Msg0250& m, const NetPacket&) {
    scene::DropItemEntity::OnDropRecord(m);
}

void Module103Proxy::OnActorAction(const net::Msg0058& m, const NetPacket&) {
    scene::ActorEntity::OnAttributeMessage(m);
}

void Module103Proxy::OnActorMoveTo(const net::Msg0348& m, const NetPacket&) {
    if (!m.position) return;
    EntityRegistry::MoveActorTo(m.entityId, static_cast<float>(m.position->x), static_cast<float>(m.position->y));
}

void RegisterModule103() { framework::AppFacade::SetProxyEntry<Module103Proxy>(framework::ProxySlot::Module103Proxy); }

void InstallModule103Services() {
    static DefaultRegistryHooks hooks;
    if (!engine::Service<ui::IEntityRegistryHooks>::Find()) engine::Service<ui::IEntityRegistryHooks>::Install(&hooks);
}

}  // namespace features
