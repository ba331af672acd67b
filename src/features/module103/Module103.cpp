/*
 * Turns the server's messages about the scene into entities, effects, notices and changes of the
 * own character's data. The proxy's constructor ties each message to a handler; most handlers look
 * an entity up in EntityRegistry by id, change its record, and touch the visible object only if it
 * exists. A player's values are kept twice, in its PlayerData and in the look that the model
 * assembly reads, so PlayerRecordOf and OnPlayerAttributeChange write both. A few values outlive a
 * message: the action block, the pending effect on the own character, the actor waiting for its
 * pose and the entry board. The service objects at the end let the registry, the players and the
 * revive popup ask for feature state without knowing the features.
 */
#include "features/module103/Module103.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "boot/start/SDKInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/Guide.h"
#include "features/guide/GuideController.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module01/Module01Data.h"
#include "features/module100/Module100.h"
#include "features/module100/Module100Data.h"
#include "features/module65/Module65Data.h"
#include "features/module73/Module73.h"
#include "features/module75/Module75Data.h"
#include "features/module78/Module78.h"
#include "features/module84/Module84Data.h"
#include "features/module93/Module93Data.h"
#include "features/module94/TargetListPanel.h"
#include "features/module98/Module98Data.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/EntityAttachmentRegistry.h"
#include "features/requesthub/HubSignal.h"
#include "features/world/EffectToggleFlags.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0059.h"
#include "net/messages/Msg0060.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0150.h"
#include "net/messages/Msg0151.h"
#include "net/messages/Msg0190.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0264.h"
#include "net/messages/Msg0265.h"
#include "net/messages/Msg0337.h"
#include "net/messages/Msg0348.h"
#include "net/messages/Msg0351.h"
#include "net/messages/Msg0373.h"
#include "net/messages/Msg0376.h"
#include "net/messages/Msg0378.h"
#include "net/messages/Msg0397.h"
#include "net/messages/Msg0412.h"
#include "net/messages/Msg0419.h"
#include "net/messages/Msg0447.h"
#include "net/messages/Msg0492.h"
#include "net/messages/Msg0563.h"
#include "net/messages/Msg0650.h"
#include "net/messages/Msg0655.h"
#include "net/messages/Msg0731.h"
#include "net/messages/Msg0741.h"
#include "net/messages/Msg0762.h"
#include "net/messages/Msg0792.h"
#include "net/messages/Msg0945.h"
#include "net/messages/Msg0946.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1023.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1080.h"
#include "net/messages/Msg1128.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/EntityFactory.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entity/TargetHealthBar.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/FeatureEntryList.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/WindowShortcutBar.h"

namespace features {

namespace n = module103_names;
using framework::NetPacket;
using ui::EntityRegistry;

namespace {

// Gives 0 until the own record exists. Up to then the handlers' comparisons with it match only an
// entity id of 0, so every other entity counts as a foreign one.
int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

// A new entity of the registry goes into the scene: its root at its map
// point, its model loading.
void BringIntoScene(const framework::EntityPtr& entity) {
    // The root has to exist before it can be placed, and the placement needs the record, hence the
    // early return. The load starts only when there is neither a model nor a load under way, so an
    // entity that is brought in again does not load twice.
    auto* e = dynamic_cast<scene::SceneEntity*>(entity.get());
    if (!e || !e->data) return;
    e->EnsureRoot();
    e->PlaceAt(e->data->MapX, e->data->MapY);
    if (!e->modelObject && !e->loadPending) e->Load();
}

// An appearance item of a player record: made from its id and filled
// from the item configuration (its model text, part node and texture).
std::shared_ptr<framework::GeneralItemData> AppearanceItem(const std::string& idText) {
    auto item = std::make_shared<framework::GeneralItemData>();
    // The id goes in first, because the configuration step receives nothing but the item itself
    // and has to find its row through it.
    item->Fill(idText);
    framework::services::ConfigureItem(*item);
    return item;
}

// The walk speed of a new actor (the records carry it in hundredths).
void SetSpeed(const framework::EntityPtr& entity, double speed) {
    auto* actor = dynamic_cast<scene::ActorEntity*>(entity.get());
    if (!actor) return;
    // The speed is kept in the actor's values and handed to its movement as well, so the two have
    // to change together. An entity that is no actor is left alone.
    actor->Values().speed = speed;
    actor->SetMoveSpeed(speed);
}

// A player's extra entry (the record of its title): a Module73 record of the
// id, held and listed, in its records' slot 22 (added or replaced).
void SetExtraEntry(framework::PlayerData& player, int32_t id) {
    // The slot gets a new record instead of an edited one, so code that still holds the old
    // pointer keeps seeing the old id.
    auto entry = std::make_shared<Module73Data>();
    entry->Id = id;
    entry->Owned = 1;
    entry->FromIdList = 1;
    Module73ItemsOf(player).Items[kModule73OwnItemKey] = std::move(entry);
}

// The registry's entity classes: the scene's, the game's hostility rule, picking on.
class DefaultRegistryHooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        return scene::EntityFactory::Create(kind);
    }
    bool IsHostile(const framework::EntityData& data) override { return ui::GameGlobals::IsHostile(data); }
    void StopPeriodicActions() override { ui::PeriodicActionService::Instance().Stop(); }
    // The tapped entity becomes the own character's target.
    void SetLocalTarget(const framework::EntityPtr& entity) override {
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        auto target = std::dynamic_pointer_cast<scene::SceneEntity>(entity);
        // Both have to be there: without an own character, or for a registry entity that is no
        // scene entity, the present target stays.
        if (player && target) player->SetTarget(target);
    }
    bool PickSuspended() override { return false; }
    // The server's guided animation of an entity (its id as the body).
    void PlayEntityAnimation(const engine::Value& message) override {
        // The body has to hold an int64_t, as the id that OnEntityGuideAnimation wraps in a Value;
        // a value of another type starts nothing.
        if (const auto* id = message.TryAs<int64_t>()) StartGuideAnimation(*id);
    }
};

}  // namespace

Module103Proxy::Module103Proxy() : framework::Proxy(std::string(NAME)) {
    using framework::OnReply;
    using framework::ReplyCodes;
    // With ReplyCodes::Any the result code does not keep a message from its handler, so a handler
    // that cares about the code has to test it itself, as OnOwnStatsUpdate does.
    OnReply(this, &Module103Proxy::OnPlayerAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityRemove, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityPath, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorAction, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnDropItemAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnLinkedActorAppear, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorMoveTo, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityReposition, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorValuePair, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityGuideAnimation, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityEffectList, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityEffectAdd, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityEffectRemove, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnPointEffect, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnPointEffectAt, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnPointEffectStop, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnPointEffectB, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0563);
    OnReply(this, &Module103Proxy::OnMsg0650, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0447);
    OnReply(this, &Module103Proxy::OnMsg0492, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnMsg0419, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnOwnStatsUpdate, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnGainNotices, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnActorNotice);
    OnReply(this, &Module103Proxy::OnPlayerEntryList, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnSoundCue, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnGuideSignal, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnBoardEntryAdd);
    OnReply(this, &Module103Proxy::OnBoardEntryRemove);
    OnReply(this, &Module103Proxy::OnPlayerAttributeChange, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityNameText, ReplyCodes::Any);
    OnReply(this, &Module103Proxy::OnEntityPose, ReplyCodes::Any);
    RegisterPopupReplies();
    using framework::OnPacketReply;
    // These four are registered by packet id, with no message type, so their handlers get the bare
    // packet.
    OnPacketReply(this, kIgnoredId, &Module103Proxy::OnIgnored, ReplyCodes::Any);
    OnPacketReply(this, kGuideSignalEmptyId, &Module103Proxy::OnGuideSignalEmpty, ReplyCodes::Any);
    OnPacketReply(this, kResultOnlyId, &Module103Proxy::OnResultOnly, ReplyCodes::Any);
    OnPacketReply(this, kIgnoredReplyId, &Module103Proxy::OnIgnoredReply, ReplyCodes::Any);
}

// Translates the message into a fresh record with its look, extra entry and mount, without making
// an entity. The result is null for the own character, so a caller has to test it before use.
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
    // The four values after it are those the own character's record keeps
    // in its fields 14 to 17.
    d->Field14 = m.playerValue11;
    d->Field15 = m.playerValue12;
    d->Field16 = m.playerValue13;
    d->Field17 = m.playerValue14;
    // The walk speed, in hundredths as the own character's record has it.
    d->Field19Fraction = m.speed / 100.0;
    d->KindText = n::kPlayerKindText;
    d->Kind = framework::EntityKind::Kind259;

    // The appearance items, by slot of the two tables.
    const struct {
        // One row for each appearance item: its id, the table and slot it goes to, and whether the
        // message's extra value belongs to it. Both tables use the same two slot numbers, so only
        // the table pointer tells, for example, the two held items apart.
        int32_t value;
        framework::ItemSlotTable* table;
        int32_t slot;
        bool extra;
    } items[] = {{m.appearanceB2, &d->ItemsB, scene::PlayerLook::kOutfitSlot, false},
                 {m.appearanceB11, &d->ItemsB, scene::PlayerLook::kHeldSlot, false},
                 {m.appearanceA2, &d->ItemsA, scene::PlayerLook::kOutfitSlot, false},
                 {m.appearanceA11, &d->ItemsA, scene::PlayerLook::kHeldSlot, true}};
    // An item gets the character's own variant only if its id is exactly prefix, variant and
    // suffix. For variant 2 that is the prefix, then 2, then the suffix; an id built with another
    // variant keeps the texts of its configuration.
    const std::string variant = std::to_string(m.characterVariant);
    for (const auto& item : items) {
        // An id of 0 means that nothing is worn there. The slot stays absent, so no item of id 0
        // reaches the tables.
        if (item.value == 0) continue;
        const std::string idText = std::to_string(item.value);
        std::shared_ptr<framework::GeneralItemData> general = AppearanceItem(idText);
        // Field 33: the second table's held item's value, which is its level too.
        if (item.extra) general->general4 = general->level = m.appearanceA11Extra;
        // The character's own variant of the outfit and the held item.
        if (item.value == m.appearanceB2 && item.table == &d->ItemsB && item.slot == scene::PlayerLook::kOutfitSlot &&
            idText == n::kOutfitVariantIdPrefix + variant + n::kVariantIdSuffix) {
            general->SetVariantText(variant + n::kOutfitVariantSuffix);
            d->ConfigText2 = variant + n::kOutfitConfigSuffix;
        }
        // The value alone would not do: if both tables hold the same item, the row of ItemsA has
        // this value too, and only the table test keeps its texts unchanged.
        if (item.value == m.appearanceB11 && item.table == &d->ItemsB && item.slot == scene::PlayerLook::kHeldSlot &&
            idText == n::kHeldVariantIdPrefix + variant + n::kVariantIdSuffix) {
            general->SetVariantText(n::kHeldVariantPrefix + variant + n::kHeldVariantSuffix);
            general->secondVariantText = variant + n::kHeldSecondSuffix;
        }
        (*item.table)[item.slot] = general;
    }
    // The extra entry: the record's title entry, as the model assembly reads it.
    if (m.extraEntryId != 0) {
        // The extra entry is stored in three places: the Module73 record, the look's titles and,
        // further down, the stat table. Kind 4 of OnPlayerAttributeChange sets and erases the same
        // three, so a new reader or writer has to keep them in step.
        SetExtraEntry(*d, m.extraEntryId);
        scene::LookOf(*d).titles[n::kExtraEntryKey] = m.extraEntryId;
    }

    d->ModelName = std::string(n::kPlayerModelPrefix) + std::to_string(d->Field6);
    // A value below 1 means that the player is not riding; the record then has neither a linked
    // entry nor a mount.
    if (m.entryValue >= 1) {
        auto entry = std::make_shared<framework::PlayerEntryData>();
        entry->ModelName = std::to_string(m.entryValue);
        entry->Kind = framework::EntityKind::Kind260;
        entry->Value = m.entryExtra;
        d->LinkedEntry = entry;
        // The player rides it: its model number and level.
        auto mount = std::make_shared<scene::MountData>();
        mount->ModelName = entry->ModelName;
        mount->level = m.entryExtra;
        // Nothing has set the new entry's Scale here, so the mount starts with the default of its
        // type.
        mount->speedFactor = entry->Scale;
        scene::LookOf(*d).mount = mount;
    }
    d->Field34 = m.groupId;
    // The group (guild) record and the extra entry, which the hostility
    // rule reads: the entry's id under its slot in the stat table.
    d->GroupId = m.affiliationId;
    if (m.extraEntryId != 0) d->Stats[ui::GameGlobals::kGroupStatKey] = m.extraEntryId;
    d->Field40 = m.lookValue3;
    // Ten steps make one stage, and stages count from 1: with whole-number division 0 to 9 give 1,
    // 10 to 19 give 2, and 25 gives 3. The look below and kind 13 of OnPlayerAttributeChange use
    // the same formula and have to stay equal to it.
    d->Field41Step = m.lookStep / 10 + 1;
    d->Field42 = m.lookValue4;
    d->Field22 = m.badgeA;
    // The home server and the name suffix that the name over the player shows.
    d->ServerId = m.serverId;
    d->ServerName = m.serverName;
    d->SuffixFlag = m.suffixFlag;
    Module103PlayerValues& values = ValuesOf(*d);
    values.F16 = m.playerValue16;
    values.F25 = m.playerValue25;
    values.F28 = m.playerValue28;
    values.ConfigFlag2 = false;
    values.F30 = m.attachmentValue;
    values.F31 = m.attachmentLevel;
    values.F35 = m.headLabelValue;
    values.F45 = m.trailId;
    if (m.piece) {
        // The record gets its own copy of the piece, so it does not depend on the message. Kind 16
        // later compares a new piece with this one to see whether anything changed.
        values.F44 = std::make_shared<net::Msg1029>();
        values.F44->first = m.piece->first;
        values.F44->second = m.piece->second;
    }

    // What the model assembly reads: the body class is the model number,
    // the two badges, the ornaments, the back part, the piece, the trail
    // and the companion.
    scene::PlayerLook& look = scene::LookOf(*d);
    // Several of these repeat fields set above: groupId is GroupId, badgeA is Field22, ornamentA
    // and ornamentB are Field40 and Field41Step, and backPartId is Field42. Changing one copy
    // alone would let the record and the model disagree.
    look.bodyClass = m.modelNumber;
    look.groupId = m.affiliationId;
    look.groupName = m.affiliationName;
    look.badgeA = m.badgeA;
    look.badgeB = m.badgeB;
    look.ornamentA = m.lookValue3;
    look.ornamentB = m.lookStep / 10 + 1;
    look.backPartId = m.lookValue4;
    if (m.piece) look.piece = m.piece->second;
    look.trailId = m.trailId;
    look.companionId = m.companionId;
    look.attachmentValue = m.attachmentValue;
    look.attachmentLevel = m.attachmentLevel;

    // The test comes after the whole record is built, so for the own character the work is simply
    // dropped and the null result tells OnPlayerAppear to make no entity.
    if (d->EntityId == OwnId()) return nullptr;
    return d;
}

void Module103Proxy::OnPlayerAppear(const net::Msg0006& m, const NetPacket&) {
    auto record = PlayerRecordOf(m);
    if (!record) return;  // the own character comes from its own record
    // The entity has to exist before its health maximum and speed can be set, and both are set
    // before BringIntoScene, which may already start the model load.
    framework::EntityPtr entity = EntityRegistry::CreatePlayer(record);
    // Field 11, the player's health maximum as the own record's field 14,
    // is what its health bar divides by.
    if (auto* actor = dynamic_cast<scene::ActorEntity*>(entity.get())) actor->Values().maxHp = record->Field14;
    SetSpeed(entity, record->Field19Fraction);
    BringIntoScene(entity);
}

// The record is filled in two layers, first from the message and then from the configuration row
// of the type id. Only after that is the entity made, because the model name from the row decides
// which kind of actor the registry creates.
void Module103Proxy::OnActorAppear(const net::Msg0142& m, const NetPacket&) {
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = m.entityId;
    d->ConfigKey = std::to_string(m.typeId);
    // Dividing by 100.0 and not by 100 keeps the fraction: 250 becomes 2.5, where whole numbers
    // would give 2.
    d->speed = m.speed / 100.0;
    d->Field12 = m.stateValue;
    d->PlayerF10 = m.displayMode;
    d->PlayerF16 = m.playerValue16;
    d->MapX = m.mapX;
    d->MapY = m.mapY;
    d->PlayerF11 = m.playerValue11;
    // Field 10 is the member the player record's field 11 fills: the health
    // maximum, which the health bars and the target frame divide by.
    d->maxHp = m.playerValue11;
    d->ActorF11 = m.actorValue11;
    d->ActorF12 = m.actorValue12;
    d->OwnerName = m.ownerName;
    d->Field34 = m.groupId;
    d->ActorF15 = m.actorValue15;
    // Both ends belong to the range, so the first and the last special type id get Kind100 as
    // well.
    const bool special = m.typeId >= n::kSpecialActorFirst && m.typeId <= n::kSpecialActorLast;
    d->Kind = special ? framework::EntityKind::Kind100 : framework::EntityKind::Kind261;
    d->ActorF07 = m.actorValue7;

    // The actor's row; a missing row leaves the texts empty and the values 0.
    using ui::ConfigPath;
    auto table = framework::ConfigTables::Instance().Get(n::kActorTable);
    // The row points into the table, so the local that holds the table has to stay in scope until
    // the last value has been read.
    const framework::JsonValue* row = ConfigPath::GetNode(table.get(), *d->ConfigKey);
    // Tells a missing key from one whose value is 0 or empty, which the plain getters cannot do.
    // It is false for each key when the row itself is missing.
    auto has = [&](const char* key) { return row && ConfigPath::GetNode(row, key) != nullptr; };
    if (auto name = ConfigPath::GetString(row, n::kActorNameKey)) d->ExtraText = *name;
    d->level = ConfigPath::GetInt(row, n::kActorLevelKey);
    if (auto model = ConfigPath::GetString(row, n::kActorModelKey)) {
        d->ModelName = *model;
        d->ConfigText1 = *model;
    } else {
        // Without a model in the row, the text is looked up under another key: the record's model
        // name if it has one, else the type id. Type 1200 is then read under 1200 followed by the
        // suffix.
        const std::string modelName = d->ModelName.value_or(*d->ConfigKey);
        d->ConfigText1 = ConfigPath::GetString(table.get(), modelName + n::kActorModelTextSuffix);
    }
    if (has(n::kActorScaleKey)) {
        const float scale = ConfigPath::GetFloat(row, n::kActorScaleKey);
        // One configured number scales all three axes. It is set only if the key is there, so that
        // other rows keep the record's default scale and do not shrink to a missing value.
        d->Scale = engine::Vector3(scale, scale, scale);
    }
    if (auto portrait = ConfigPath::GetString(row, n::kActorPortraitKey)) d->PortraitKey = *portrait;
    if (has(n::kActorText2Key)) d->ConfigText2 = ConfigPath::GetString(row, n::kActorText2Key);
    if (has(n::kActorText3Key)) d->ConfigText3 = ConfigPath::GetString(row, n::kActorText3Key);
    // Unlike texts 2 and 3, which stay as they are without their key, this one always gets a
    // value: the model name, or the type id's text if there is no model name.
    d->ConfigText4 = has(n::kActorText4Key) ? ConfigPath::GetString(row, n::kActorText4Key)
                                            : std::optional<std::string>(d->ModelName.value_or(*d->ConfigKey));
    if (has(n::kActorValueKey)) d->configValue = ConfigPath::GetInt(row, n::kActorValueKey);
    // This switch and the three for knock-back, marker and hit pose go by the presence of the key
    // alone. A row that has the key with the value 0 still switches the behaviour.
    if (has(n::kActorDisabledKey)) d->enabledFlag = false;
    if (has(n::kActorNoKnockBackKey)) d->canBeKnockedBack = false;
    if (has(n::kActorNoMarkerKey)) d->noMarker = true;
    if (has(n::kActorNoHitPoseKey)) d->playsHitPose = false;
    if (has(n::kActorDeathReactionKey)) d->deathReaction = ConfigPath::GetInt(row, n::kActorDeathReactionKey);
    if (has(n::kActorDeathSoundKey)) d->deathSound = ConfigPath::GetInt(row, n::kActorDeathSoundKey);

    // An actor owned by the own character counts as its own side.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The message names the owner by text and not by id, so the names are compared. An empty owner
    // name is ruled out first, otherwise an actor without an owner would match an own character
    // whose name is empty. There is one such id, so the actor that appeared last holds it.
    if (own && own->ExtraText && !m.ownerName.empty() && m.ownerName == *own->ExtraText)
        TargetMemory::OwnSideIdB = d->EntityId;

    // The model name doubles as a selector here: one special text asks the registry for its
    // alternative actor, and any other name, or none, for the usual one.
    framework::EntityPtr entity = d->ModelName && *d->ModelName == EntityRegistry::kAltActorKindText
                                      ? EntityRegistry::CreateActorAlt(d)
                                      : EntityRegistry::CreateActor(d);
    BringIntoScene(entity);
}

void Module103Proxy::OnLinkedActorAppear(const net::Msg0151& m, const NetPacket&) {
    // The linked record keeps its owner (the target choice reads it).
    auto d = std::make_shared<scene::LinkedActorData>();
    d->ownerId = m.ownerId;
    // OwnId gives 0 while there is no own record, and an owner of 0 would then match it. The
    // second test keeps such a record from being marked as the own companion.
    d->ownCompanion = m.ownerId == OwnId() && m.ownerId != 0;
    d->grade = m.grade;
    d->band = m.band;
    d->EntityId = m.entityId;
    d->ConfigKey = std::to_string(m.modelKey);
    // The model name stands in the linked-actor table under the key's text.
    d->ModelName =
        ui::ConfigPath::GetString(ConfigCache::Table5(), *d->ConfigKey + scene::entity_names::kCompanionModelSuffix);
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
    // A path for the own character counts only while the action block is on, which OnMsg0563
    // switches. At other times it is dropped before anything moves.
    if (m.entityId == OwnId() && !EntityRegistry::actionBlock) return;
    // A walk's path is a few cells (the walker's own reports carry at most
    // three); a longer list is cut to its first cells, so that a hostile one
    // costs no frame.
    const std::size_t cells = std::min(m.points.size(), kMaxPathCells);
    if (cells < m.points.size())
        engine::Debug::LogWarning("entity path: " + std::to_string(m.points.size()) + " cells for entity " +
                                  std::to_string(m.entityId) + "; the first " + std::to_string(cells) + " walked");
    // Empty cells are left out, so this can end up shorter than the cut list: four cells with one
    // of them null give three points. The code below therefore tests points and not the message.
    std::vector<engine::Vector2> points;
    points.reserve(cells);
    for (std::size_t i = 0; i < cells; ++i)
        if (const net::Msg1011* cell = m.points[i].get())
            points.emplace_back(static_cast<float>(cell->x), static_cast<float>(cell->y));
    // This also runs with no points at all, since the message still brings a direction.
    EntityRegistry::ApplyPath(m.entityId, points, m.direction);
    // Another character walking is what a player sees of the others most.
    if (!points.empty())
        engine::Debug::Log("entity path: " + std::to_string(m.entityId) + " walks " + std::to_string(points.size()) +
                           " cells to (" + std::to_string(static_cast<int64_t>(points.back().x)) + ", " +
                           std::to_string(static_cast<int64_t>(points.back().y)) + ")");
    // A listed player's place follows its walk (kept for a path without cells).
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // Only the own record keeps the list of players, and the position is taken from the last
    // point, so both have to exist.
    if (!own || points.empty()) return;
    for (auto& entry : own->PlayerEntries) {
        if (entry.Id != m.entityId) continue;
        // The entry jumps to the end of the path at once, while the character itself may still be
        // walking there.
        entry.PosX = static_cast<int32_t>(points.back().x);
        entry.PosY = static_cast<int32_t>(points.back().y);
    }
}

void Module103Proxy::OnEntityRemove(const net::Msg0007& m, const NetPacket&) {
    // The own character stays registered even if the server names it here; its entity does not
    // live and die by these messages.
    if (m.entityId == OwnId()) return;
    // This pointer keeps the entity alive through its own teardown, during which the registry lets
    // go of it.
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
    // The position is an optional part of the message; without it there is no target and the actor
    // stays where it is.
    if (!m.position) return;
    EntityRegistry::MoveActorTo(m.entityId, static_cast<float>(m.position->x), static_cast<float>(m.position->y));
}

void Module103Proxy::OnActorValuePair(const net::Msg0351& m, const NetPacket&) {
    EntityRegistry::ApplyActorPair(m.entityId, m.actionId, m.mode);
}

void Module103Proxy::OnEntityGuideAnimation(const net::Msg0378& m, const NetPacket&) {
    EntityRegistry::PlayEntityAnimation(engine::Value(m.entityId));
}

void Module103Proxy::OnEntityReposition(const net::Msg0655& m, const NetPacket&) {
    // What the own character caused is skipped, whichever entity the message moves.
    if (m.sourceId == OwnId()) return;
    auto entity = std::dynamic_pointer_cast<scene::ActorEntity>(EntityRegistry::Get(m.entityId));
    // The tween needs a loaded model. For an entity that is still loading the message has no
    // effect, not even on its stored position.
    if (!entity || !entity->modelObject) return;
    const float x = static_cast<float>(m.x), y = static_cast<float>(m.y);
    const bool local = entity->IsLocalPlayer();
    if (local) {
        // For the own character the map position and the camera change at once and the tween
        // follows. Other entities get only the tween. The cast in the next step relies on
        // IsLocalPlayer having been true.
        entity->SetMapPosition(x, y);
        static_cast<scene::LocalPlayer&>(*entity).UpdateCamera();
    }
    // The short move: the pose of mode 1; others end it with the reposition's name.
    entity->TweenTo(x, y, m.mode == 1 ? 6 : -1, local ? std::string() : std::string(n::kRepositionEffect), 0.05f);
}

// ---------------------------------------------------------------- effects

namespace {

// Gives null both for an unknown id and for a registered entity that is not part of the scene, so
// one test in the handlers covers the two cases.
std::shared_ptr<scene::SceneEntity> SceneEntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(EntityRegistry::Get(id));
}

scene::StatusRecord StatusOf(int64_t entityId, int32_t effectId, int32_t value) {
    return scene::StatusRecord{entityId, effectId, value};
}

bool IsMarker(int32_t id) { return id == n::kMarkerEffectA || id == n::kMarkerEffectB; }

void SetSlotsEnabled(bool enabled) {
    // The views are optional: without an installed service the slots are simply not switched.
    if (auto* views = engine::Service<IEffectSlotViews>::Find()) views->SetSlotsEnabled(enabled);
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Keeps the two marker ids in a player's stateIds, which its status badge shows, apart from the
// usual status effects. The kind chooses between matching a whole list, adding one id and removing
// one id; ids counts only for the first, effectId only for the other two.
void Module103Proxy::UpdateMarkerEffects(int64_t entityId, const std::vector<int32_t>& ids, int32_t effectId,
                                         int32_t kind) {
    if (kind != n::kMarkerKindList && kind != n::kMarkerKindAdd && kind != n::kMarkerKindRemove) return;
    // A list that names neither marker changes nothing. If it names at least one, both are matched
    // to it: with only A in the list, A is added and B is removed.
    if (kind == n::kMarkerKindList && !Contains(ids, n::kMarkerEffectA) && !Contains(ids, n::kMarkerEffectB)) return;
    auto player = std::dynamic_pointer_cast<scene::PlayerEntity>(EntityRegistry::Get(entityId));
    if (!player || !player->GetPlayerData()) return;
    std::vector<int32_t>& states = scene::LookOf(*player->GetPlayerData()).stateIds;
    auto add = [&](int32_t id) {
        // An id is held at most once, which is why remove can stop at the first match.
        if (!Contains(states, id)) states.push_back(id);
    };
    auto remove = [&](int32_t id) {
        if (auto it = std::find(states.begin(), states.end(), id); it != states.end()) states.erase(it);
    };
    if (kind == n::kMarkerKindList) {
        for (int32_t id : {n::kMarkerEffectA, n::kMarkerEffectB})
            if (Contains(ids, id)) add(id);
        for (int32_t id : {n::kMarkerEffectA, n::kMarkerEffectB})
            if (!Contains(ids, id)) remove(id);
    } else if (kind == n::kMarkerKindAdd) {
        add(effectId);
    } else {
        remove(effectId);
    }
    // The states are stored even while the player has no visible object; only the badge needs one.
    if (player->GetGameObject()) player->RefreshStatusBadge();
}

void Module103Proxy::OnEntityEffectList(const net::Msg0059& m, const NetPacket&) {
    // A copy, because the marker ids are taken out of it on the map tested below and the message
    // is const.
    std::vector<int32_t> ids = m.effectIds;
    if (scene::SceneState::IsMap40008()) {
        UpdateMarkerEffects(m.entityId, ids, 0, n::kMarkerKindList);
        for (int32_t marker : {n::kMarkerEffectA, n::kMarkerEffectB})
            if (auto it = std::find(ids.begin(), ids.end(), marker); it != ids.end()) ids.erase(it);
    }
    // The markers have been dealt with by now, so they do not depend on this lookup, which the
    // remaining effects need.
    auto entity = SceneEntityOf(m.entityId);
    if (!entity) return;
    std::vector<scene::StatusRecord> list;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A detail list shorter than the ids ends the handler; what was
        // attached stays, the waiting list is not replaced.
        if (i >= m.details.size() || !m.details[i]) {
            engine::Debug::LogError("Module103Proxy: an effect list with fewer details than effects");
            return;
        }
        list.push_back(StatusOf(m.entityId, ids[i], m.details[i]->value));
        // An entity that is visible plays each status right away. One without its object only has
        // them stored in statusList.
        if (entity->GetGameObject()) scene::SceneEffectRegistry::Instance().PlayStatus(entity, list.back());
    }
    // The list is swapped in after the loop has gone through, so an early return cannot leave it
    // half filled. It replaces all earlier records, while OnEntityEffectAdd appends single ones.
    entity->statusList = std::move(list);
}

void Module103Proxy::OnEntityEffectAdd(const net::Msg0150& m, const NetPacket&) {
    // Markers go to the badge alone: they are neither entered in the status registry nor played as
    // effects.
    if (IsMarker(m.effectId)) {
        UpdateMarkerEffects(m.entityId, {}, m.effectId, n::kMarkerKindAdd);
        return;
    }
    if (!m.detail) return;
    // The status is registered before the entity is looked up, so it is known even for an entity
    // that is not in the scene.
    EntityStatusRegistry::Instance().Add(m.entityId, m.detail->statusId, m.detail->value, m.detail->extra);
    const scene::StatusRecord request = StatusOf(m.entityId, m.effectId, m.detail->value);
    // Only the lock on the own character counts; the same effect on another player must not
    // disable the own slots. This also comes before the lookup, so the lock holds without an
    // entity.
    if (m.effectId == n::kSlotLockEffect && m.entityId == OwnId()) {
        EffectToggleFlags::Effect5006Active = true;
        // The slot lock also keeps every skill from being used (the
        // automatic play's choice included).
        Module93Data::Blocked = true;
        // The flag has just been set, so this passes false and disables the slots.
        SetSlotsEnabled(!EffectToggleFlags::Effect5006Active);
    }
    auto entity = SceneEntityOf(m.entityId);
    if (!entity) return;
    if (!entity->GetGameObject()) {
        // There is nothing to attach the effect to yet, so it waits in the list.
        // OnEntityEffectRemove takes it out again if the effect ends before the object exists.
        entity->statusList.push_back(request);
        return;
    }
    auto* actor = dynamic_cast<scene::ActorEntity*>(entity.get());
    auto* rules = engine::Service<scene::IActorRules>::Find();
    // A player in the hidden display mode shows no effect, which would give it away, although its
    // status is already registered. Other actors in that mode still show theirs because of the
    // cast to PlayerEntity. Without installed rules -1 is taken as the hidden mode.
    const int32_t hidden = rules ? rules->HiddenDisplayMode() : -1;
    if (actor && actor->displayMode == hidden && dynamic_cast<scene::PlayerEntity*>(actor)) return;
    scene::SceneEffectRegistry::Instance().PlayStatus(entity, request);
}

void Module103Proxy::OnEntityEffectRemove(const net::Msg0060& m, const NetPacket&) {
    if (IsMarker(m.effectId)) {
        UpdateMarkerEffects(m.entityId, {}, m.effectId, n::kMarkerKindRemove);
        return;
    }
    EntityStatusRegistry::Instance().Remove(m.entityId, m.effectId);
    auto entity = SceneEntityOf(m.entityId);
    if (!entity) return;
    if (entity->GetGameObject()) {
        if (m.effectId == n::kSlotLockEffect && m.entityId == OwnId()) {
            EffectToggleFlags::Effect5006Active = false;
            Module93Data::Blocked = false;
            SetSlotsEnabled(true);
        }
        // A running status is found by entity and by the effect id as text, so the number has to
        // be written out the same way everywhere.
        scene::SceneEffectRegistry::Instance().StopStatus(m.entityId, std::to_string(m.effectId));
        return;
    }
    // Without a visible object nothing is playing, but the effect may be waiting. Every waiting
    // record of this id goes, since the same effect can have been appended more than once.
    auto& pending = entity->statusList;
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const scene::StatusRecord& r) { return r.kind == m.effectId; }),
                  pending.end());
}

void Module103Proxy::OnPointEffect(const net::Msg0264& m, const NetPacket&) {
    scene::SceneEffectRegistry::Instance().PlayFromRequest({m.instanceId, m.effectId, m.x, m.y});
}

void Module103Proxy::OnPointEffectAt(const net::Msg0337& m, const NetPacket&) {
    // Without a position there is no place to play the effect at, and the request is dropped.
    if (!m.position) return;
    scene::SceneEffectRegistry::Instance().PlayFromRequest({m.kind, m.effectId, m.position->x, m.position->y});
}

void Module103Proxy::OnPointEffectStop(const net::Msg0265& m, const NetPacket&) {
    // Instance id and effect id together name the effect, the same pair that OnPointEffect handed
    // over when it started; only the effect id is text here.
    scene::SceneEffectRegistry::Instance().StopGround(m.instanceId, std::to_string(m.effectId));
}

void Module103Proxy::OnPointEffectB(const net::Msg0397& m, const NetPacket&) {
    scene::SceneEffectRegistry::Instance().PlayPlacedFromRequest({m.kind, m.effectKey, m.x, m.y});
}

// ---------------------------------------------------------------- notices and registry updates

void Module103Proxy::OnMsg0563(const net::Msg0563& m) {
    const bool on = m.mode != 0;
    // Set before the notes go out, so that a listener which reads it sees the new state. While it
    // is on, OnEntityPath also accepts paths for the own character.
    EntityRegistry::actionBlock = on;
    auto item = std::make_shared<scene::TextItem>();
    item->id = 1;
    // Listeners tell the two states apart by these numbers. A mode other than 0 sends 4 here and 0
    // in the kind note below; mode 0 sends 5 here and 4 there. The text is the same for both.
    item->kind = on ? 4 : 5;
    item->text = framework::TextTable::GetTextById(n::kOwnPathTextId);
    SendNotification(scene::kMapInfoBNote.Name(), scene::MapInfoPtr(item));
    SendNotification(scene::kMapArenaNote.Name(), on);
    SendNotification(scene::kMapKindNote.Name(), static_cast<int32_t>(on ? 0 : 4));
    EntityRegistry::RefreshActionBlock();
}

void Module103Proxy::OnMsg0650(const net::Msg0650& m, const NetPacket&) {
    auto entity = SceneEntityOf(m.entityId);
    if (!entity) return;
    scene::SceneEffectRegistry::Instance().Play(entity, n::kEntityFlashEffect, 0, nullptr, 0);
    // The flag stays up until ReviveState::TakeReviveFlag reads and clears it. It is raised only
    // when the own entity was found above.
    if (m.entityId == OwnId()) OwnEffectPending = true;
}

void Module103Proxy::OnMsg0447(const net::Msg0447& m) {
    // A result other than 0 means that the change did not happen, so the linked actor keeps its
    // old id.
    if (m.result != 0) return;
    EntityRegistry::Table().RekeyLinked(m.oldId, m.newId, m.ownerId);
}

void Module103Proxy::OnMsg0492(const net::Msg0492& m, const NetPacket&) {
    EntityRegistry::ClearLinkedActor(m.playerId, m.linkedId);
}

void Module103Proxy::OnMsg0419(const net::Msg0419& m, const NetPacket&) {
    // The values go out with B in first place and A in second; a listener has to read the pair in
    // that order.
    SendNotification(n::kIntPair, scene::IntPairArgs{m.valueB, m.valueA});
}

void Module103Proxy::OnResultOnly(const NetPacket& packet) { (void)packet.ResultCode(); }

// The id has a handler that does nothing, so its packets arrive without any effect.
void Module103Proxy::OnIgnored(const NetPacket&) {}

// ---------------------------------------------------------------- own character, notices, board

void Module103Proxy::OnOwnStatsUpdate(const net::Msg0061& m, const NetPacket& packet) {
    // A failed reply is shown to the player as its bare code, and nothing of the record is
    // touched.
    if (packet.ResultCode() != 0) {
        framework::services::ShowNotice(std::to_string(packet.ResultCode()));
        return;
    }
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // The stats record can only be the own character's; one that names another entity is ignored.
    if (!own || m.entityId != own->EntityId) return;
    framework::LocalPlayerData::StatRecord& stats = own->OwnStats;
    stats.StatsF03 = m.statsValue3;
    stats.StatsF06 = m.statsValue6;
    stats.StatsF07 = m.statsValue7;
    stats.StatsF08 = m.statsValue8;
    stats.StatsF09 = m.statsValue9;
    stats.StatsF10 = m.statsValue10;
    stats.StatsF11 = m.statsValue11;
    stats.StatsF13 = m.statsValue13;
    stats.StatsF15 = m.statsValue15;
    stats.StatsF16 = m.statsValue16;
    stats.StatsF17 = m.statsValue17;
    stats.StatsF18 = m.statsValue18;
    stats.StatsF19 = m.statsValue19;
    stats.StatsF20 = m.statsValue20;
    stats.StatsF21 = m.statsValue21;
    stats.StatsF22 = m.statsValue22;
    // The values the own character's record keeps in its fields 18 (the
    // experience), 14 and 16.
    own->Field18 = m.statsValue3;
    own->Field14 = m.playerValue11;
    own->Field16 = m.playerValue13;
    // The record is updated whether or not the character stands in the scene. If it does, its
    // actor values need the new maximum too, as the health bar divides by it.
    if (scene::LocalPlayer* entity = scene::LocalPlayer::Instance()) entity->Values().maxHp = own->Field14;
    engine::Debug::Log("own character: stats record, level " + std::to_string(m.level) + ", experience " +
                       std::to_string(m.statsValue3));
    // The level only ever goes up here. From level 10 a message with 12 runs this block once and
    // stores 12; a repeat of 12, or an 11, leaves the level alone and shows nothing.
    if (m.level > own->Level) {
        engine::Debug::Log("own character: level " + std::to_string(m.level) + " reached");
        // Stored first, because the calls below pass on or compare own->Level and would otherwise
        // work with the old one.
        own->Level = m.level;
        // No level-up show on the map of the timed text.
        if (framework::SceneMath::MapIdText != n::kTimedTextMapKey) {
            framework::SoundFacade::Play(n::kLevelUpSound, false);
            scene::FeatureEntryList::Instance().OnLevelChanged(own->Level);
            boot::SDKInterface::ReportLevel();
            if (ui::WindowShortcutBar::current) ui::WindowShortcutBar::current->RefreshTints();
            scene::QueuedPrefabLoader::Enqueue(n::kLevelUpPrefab);
            SendNotification(n::kLevelUp);
        }
        // This stands outside the map test, so the feature opens even where the level-up show is
        // left out. It takes both a non-zero Field22 and the threshold level, and is worked out
        // only when the level has risen.
        framework::services::SetFeatureOpen(
            n::kLevelFeature, own->Field22 != 0 && own->Level >= framework::services::GuideLevelThreshold());
    }
    if (engine::GameObject::Find(n::kGuideObjectName)) SendNotification(n::kGuide, n::kGuideValue);
    // Sent last and for every accepted record, level-up or not, so that listeners find all values
    // in place.
    SendNotification(OwnCharacterNote::PlayerValuesChanged.Name());
}

// Each entry becomes at most one notice, worded by its kind, and the ready-made lines of the
// message follow after all entries.
void Module103Proxy::OnGainNotices(const net::Msg0412& m, const NetPacket&) {
    auto text = [](int32_t id) { return framework::TextTable::GetTextById(id); };
    std::vector<std::string> listTexts;
    {
        // One text holds all names for kind 1, separated by commas: "a,b,c" gives a, b and c under
        // the indexes 0, 1 and 2. The loop stops at the last comma, so the final piece is added
        // after it; a text without a comma gives one entry.
        const std::string list = text(n::kGainListText);
        std::size_t start = 0;
        for (std::size_t at; (at = list.find(',', start)) != std::string::npos; start = at + 1)
            listTexts.push_back(list.substr(start, at - start));
        listTexts.push_back(list.substr(start));
    }
    for (const auto& entry : m.noticeEntries) {
        if (!entry) continue;
        const std::string amount = std::to_string(entry->amount);
        // The prefix marks a gain, so only amounts from 1 up get it: 5 becomes the prefix and 5,
        // while 0 and -5 are written as they are, the latter with its own minus sign.
        const std::string amountText = entry->amount >= 1 ? n::kAmountPrefix + amount : amount;
        std::optional<std::string> notice;
        switch (entry->kind) {
            case 0: {
                auto item = std::make_shared<framework::GeneralItemData>();
                item->Fill(std::to_string(entry->value));
                // An id that does not lead to a named item leaves the notice empty, and the entry
                // is passed over in silence.
                if (item->Id != 0 && !item->itemName.empty())
                    notice = framework::TextTable::Format({text(n::kGainTexts[0]), item->itemName, amount});
                break;
            }
            case 1:
                // An index outside the list throws, which ends the whole handler: neither the
                // entries after this one nor the ready-made lines are shown.
                if (entry->value < 0 || static_cast<std::size_t>(entry->value) >= listTexts.size())
                    throw std::out_of_range("a gain notice of list entry " + std::to_string(entry->value));
                notice = framework::TextTable::Concat({listTexts[static_cast<std::size_t>(entry->value)], amountText});
                framework::services::ShowNotice(*notice);
                // Kind 1 shows its notice itself because these notes have to follow it, and then
                // continues so that the common call below does not show it twice. Only list entry
                // 3 also announces the changed level record.
                if (entry->value == 3) SendNotification(PayNotes::LevelRecordChanged.Name());
                SendNotification(n::kGainSecond);
                continue;
            case 2:
                notice = text(n::kGainTexts[1]) + amountText;
                break;
            case 3:
                notice = text(n::kGainTexts[2]) + amountText;
                break;
            case 4:
                notice = framework::TextTable::Concat(
                    {text(n::kGainTexts[3]),
                     ui::ConfigPath::GetString(ConfigCache::Table5(),
                                               std::to_string(entry->value) + n::kGainNameSuffix)});
                break;
            case 5:
                notice = text(n::kGainTexts[4]) + amountText;
                break;
            case 6:
                notice = framework::TextTable::Format({text(n::kGainTexts[5]), amount});
                break;
            case 9:
                // Kind 9 writes the plain amount, without the gain prefix that kinds 2, 3 and 5
                // use.
                notice = text(n::kGainTexts[6]) + amount;
                break;
            default:
                // An unknown kind is only logged. The notice stays empty, and the entries after it
                // are still handled.
                engine::Debug::Log(n::kGainLogText + std::to_string(entry->kind));
                break;
        }
        if (notice) framework::services::ShowNotice(*notice);
    }
    for (const std::string& line : m.noticeTexts) framework::services::ShowNotice(line);
}

void Module103Proxy::OnActorNotice(const net::Msg0731& m) {
    // Only the last announced actor is remembered, so only repeats in a row are held back: the
    // actors 7, 7, 8, 7 give notices for 7, 8 and 7. The own character is not announced and does
    // not replace the remembered id.
    if (m.actorId == LastNoticeActorId || m.actorId == OwnId()) return;
    framework::services::ShowNotice(
        framework::FormatIndexedSafe(framework::TextTable::GetTextById(n::kActorNoticeText), {m.name}));
    LastNoticeActorId = m.actorId;
}

void Module103Proxy::OnPlayerEntryList(const net::Msg0792& m, const NetPacket&) {
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    if (!own) return;
    // The message brings the whole list, so the old one is dropped first. Players that it no
    // longer names disappear with it.
    own->PlayerEntries.clear();
    for (const auto& entry : m.entries) {
        if (!entry || entry->entityId == own->EntityId) continue;
        framework::Module75Data d;
        d.Id = entry->entityId;
        d.Kind = n::kPlayerEntryKind;
        d.Active = true;
        d.Name = entry->name;
        // The point is optional; without one the entry keeps its default position until
        // OnEntityPath gives it a place.
        if (entry->point) {
            d.PosX = entry->point->x;
            d.PosY = entry->point->y;
        }
        d.SecondValue = entry->secondValue;
        d.Value = entry->value;
        // The message names no map for its entries, so they are taken to be on the own character's
        // map.
        d.MapId = own->MapId;
        own->PlayerEntries.push_back(std::move(d));
    }
    // Reloaded after the list is complete, and only if there is a panel.
    if (TargetListPanel* panel = TargetListPanel::Instance()) panel->Reload();
}

void Module103Proxy::OnSoundCue(const net::Msg0741& m, const NetPacket&) {
    // The own character's cue is left silent; only those of others play the sound.
    if (m.entityId != OwnId()) framework::SoundFacade::Play(n::kCueSound, false);
}

void Module103Proxy::OnGuideSignal(std::shared_ptr<const net::Msg0373> m) {
    // Signal 10 starts the guide overlay and the progress widget without a time.
    if (m->signal == 10) {
        // The overlay and the widget are looked up separately, so a missing one is logged and the
        // other still starts.
        if (auto* guide = engine::Service<IGuideEntries>::Find())
            guide->StartGuideOverlay();
        else
            engine::Debug::Log("module103: no guide; the guide overlay not shown");
        if (auto* widget = engine::Service<IHubSignalWidget>::Find())
            widget->Start(10, 0);
        else
            engine::Debug::Log("module103: no hub signal widget; the hub signal not shown");
        return;
    }
    // Any other signal: the message itself is the body, as it came.
    SendNotification(n::kGuideSignal, std::move(m));
}

// The same note as for a signal with a message, but without a body, so its listeners have to cope
// with both forms.
void Module103Proxy::OnGuideSignalEmpty(const NetPacket&) { SendNotification(n::kGuideSignal); }

void Module103Proxy::OnIgnoredReply(const NetPacket&) {}

void Module103Proxy::OnBoardEntryAdd(const net::Msg0945& m) { EntryBoard::Instance().AddEntry(m.key, m.a, m.b, m.c); }

void Module103Proxy::OnBoardEntryRemove(const net::Msg0946& m) { EntryBoard::Instance().RemoveEntry(m.key, m.a); }

// ---------------------------------------------------------------- entity and player state

namespace {

// A slot of an appearance table: a new item for a changed id, none for 0;
// an item of the same id is kept.
void UpdateSlot(std::map<int32_t, std::shared_ptr<framework::ItemData>>& table, int32_t slot, int32_t id,
                std::optional<int32_t> extra = std::nullopt) {
    if (id == 0) {
        table.erase(slot);
        return;
    }
    const std::string text = std::to_string(id);
    // Keeping the item saves reading its configuration again. A slot that exists but holds null
    // does not count as the same and gets a new item.
    if (auto it = table.find(slot); it != table.end() && it->second && it->second->IdText == text) return;
    std::shared_ptr<framework::GeneralItemData> item = AppearanceItem(text);
    if (extra) item->general4 = item->level = *extra;
    table[slot] = item;
}

}  // namespace

// One message serves many kinds of change, and the kind decides which of its fields mean anything.
// Cases that end with break change the model and reach the rebuild at the bottom; cases that
// return have done a smaller refresh of their own or need none. Records change even without a
// visible object, so a new case should write its data first and test for the object only before
// refreshing.
void Module103Proxy::OnPlayerAttributeChange(const net::Msg0190& m, const NetPacket&) {
    if (m.kind < 1 || m.kind > 17 || m.kind == 10) return;
    framework::EntityPtr found = EntityRegistry::Get(m.entityId);
    // The lookup above used the new id, under which the entity is usually not registered yet, so
    // this kind has to be handled before anything depends on found.
    if (m.kind == 7) {
        EntityRegistry::Table().Rekey(m.oldEntityId, m.entityId);
        return;
    }
    // Kinds 6, 8 and 9 take any entity with a player record.
    if (m.kind == 6 || m.kind == 8 || m.kind == 9) {
        auto* d = found ? dynamic_cast<framework::PlayerData*>(found->GetData()) : nullptr;
        if (!d) return;
        if (m.kind == 6) ValuesOf(*d).F25 = m.playerValue25;
        if (m.kind == 8) d->Level = m.level;
        if (m.kind == 9) ValuesOf(*d).AttrF16 = m.flagValue == 1;
        return;
    }
    // The cast of a null pointer is null again, so an unknown id and an entity that is no player
    // both end at the test of d.
    auto* player = dynamic_cast<scene::PlayerEntity*>(found.get());
    framework::PlayerData* d = player ? player->GetPlayerData() : nullptr;
    if (!d) return;
    Module103PlayerValues& values = ValuesOf(*d);
    switch (m.kind) {
        case 1:
            // A model id below 1 gives the player its own appearance back.
            EntityRegistry::SetPlayerAttachment(m.entityId, m.modelId);
            return;
        case 2:
            d->Field22 = m.badgeA;
            // The badge is kept in the record and in the look. The rebuild reads the look, while
            // Field22 also decides on the feature opened in OnOwnStatsUpdate.
            scene::LookOf(*d).badgeA = m.badgeA;
            break;
        case 3:
            UpdateSlot(d->ItemsB, scene::PlayerLook::kHeldSlot, m.appearanceB11);
            // Only this item comes with an extra value, which becomes its level, just as in the
            // row marked extra in PlayerRecordOf.
            UpdateSlot(d->ItemsA, scene::PlayerLook::kHeldSlot, m.appearanceA11, m.appearanceA11Extra);
            UpdateSlot(d->ItemsB, scene::PlayerLook::kOutfitSlot, m.appearanceB2);
            UpdateSlot(d->ItemsA, scene::PlayerLook::kOutfitSlot, m.appearanceA2);
            break;
        case 4: {
            // The extra entry of slot 22 (the title the hostility rule and
            // the title sprite read): field 8, 0 removes it.
            std::map<int32_t, int32_t>& titles = scene::LookOf(*d).titles;
            // All three stores are cleared together. If the stat table kept its entry, the
            // hostility rule would go on reading a title that the player no longer has.
            if (m.extraEntryId == 0) {
                Module73ItemsOf(*d).Items.erase(kModule73OwnItemKey);
                d->Stats.erase(ui::GameGlobals::kGroupStatKey);
                titles.erase(n::kExtraEntryKey);
                player->DestroyTitle();
                return;
            }
            SetExtraEntry(*d, m.extraEntryId);
            d->Stats[ui::GameGlobals::kGroupStatKey] = m.extraEntryId;
            titles[n::kExtraEntryKey] = m.extraEntryId;
            if (player->GetGameObject()) player->RefreshHeadLabels();
            player->RefreshTitle();
            return;
        }
        case 5: {
            // The group record: its name, and its id when it changed.
            scene::PlayerLook& look = scene::LookOf(*d);
            look.groupName = m.affiliationName;
            // With the same group only its name can have changed, so redrawing the name is enough.
            // A new id is written to both copies and goes on to the rebuild.
            if (look.groupId == m.affiliationId) {
                player->SetNameText(d->ExtraText.value_or(""));
                return;
            }
            look.groupId = m.affiliationId;
            d->GroupId = m.affiliationId;
            break;
        }
        case 11: {
            values.F35 = m.headLabelValue;
            if (player->GetGameObject()) player->RefreshHeadLabels();
            auto own =
                std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
            if (own)
                for (auto& entry : own->PlayerEntries)
                    if (entry.Id == m.entityId) entry.Value = m.headLabelValue;
            // The panel row is refreshed after the list entry has its new value; the other way
            // round it could draw the old one.
            if (TargetListPanel* panel = TargetListPanel::Instance()) panel->RefreshEntry(m.entityId);
            return;
        }
        case 12:
            EntityRegistry::SetAttachmentState(m.entityId, m.modelValue);
            return;
        case 13:
            d->Field40 = m.ornamentA;
            // The same stages as in PlayerRecordOf: a step of 9 gives 1, and a step of 10 gives 2.
            d->Field41Step = m.ornamentStep / 10 + 1;
            scene::LookOf(*d).ornamentA = d->Field40;
            scene::LookOf(*d).ornamentB = d->Field41Step;
            break;
        case 14:
            d->Field42 = m.backPartId;
            scene::LookOf(*d).backPartId = m.backPartId;
            if (player->GetGameObject()) player->RebuildModel();
            // The open equipment view is refreshed after the rebuild, and also when the player has
            // no visible object. That is why this case rebuilds by itself and returns instead of
            // using the common end.
            RefreshOpenEquipViewItems();
            return;
        case 15:
            // The overhead icon: the second badge.
            scene::LookOf(*d).badgeB = m.badgeB;
            // The icon is separate from the model, so the costlier rebuild is not needed.
            if (player->GetGameObject()) player->RefreshBadgeB();
            return;
        case 16:
            if (!m.piece) {
                engine::Debug::LogError("Module103Proxy: attribute kind 16 without its record");
                return;
            }
            // Only the second value reaches the look, so an equal one would rebuild the same
            // model. A message that differs just in the first value is ignored as well.
            if (values.F44 && values.F44->second == m.piece->second) return;
            values.F44 = std::make_shared<net::Msg1029>();
            values.F44->first = m.piece->first;
            values.F44->second = m.piece->second;
            scene::LookOf(*d).piece = m.piece->second;
            break;
        case 17:
            values.F45 = m.trailId;
            scene::LookOf(*d).trailId = m.trailId;
            break;
        default:
            return;
    }
    // A player without a visible object needs nothing here, since its changed values are already
    // in the record and the look.
    if (player->GetGameObject()) player->RebuildModel();
}

void Module103Proxy::OnEntityNameText(const net::Msg0376& m, const NetPacket&) {
    auto entity = SceneEntityOf(m.entityId);
    if (!entity) return;
    entity->SetNameText(m.extraText);
    // Any scene entity shows the new text, but only a player's record keeps it.
    // OnPlayerAttributeChange reads that record when it redraws the name, so the old name would
    // come back without this.
    if (auto* d = dynamic_cast<framework::PlayerData*>(entity->GetData())) d->ExtraText = m.extraText;
}

void Module103Proxy::OnEntityPose(const net::Msg0762& m, const NetPacket&) {
    if (m.entityId == OwnId()) return;
    auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(EntityRegistry::Get(m.entityId));
    if (!actor || !actor->modelObject) return;
    if (m.state == 1) {
        // There is one waiting actor: a later request replaces an earlier one. The reference is
        // weak, as PoseTick locks it before use, so waiting does not keep a removed actor alive.
        PoseEntity = actor;
        // Every tick of the default channel (the guide's) until the pose is set.
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(1, -1, framework::ChannelListener(this, &Module103Proxy::PoseTick));
        return;
    }
    // Only an actor that is really in the pose goes back to state 0; any other animation is left
    // running.
    if (actor->animState == 7) actor->SetAnimState(0, 1, true);
}

void Module103Proxy::PoseTick() {
    auto actor = PoseEntity.lock();
    // The pose waits for animation state 0, so that it does not cut off a running animation. Each
    // tick tests again until then.
    if (!actor || !actor->modelObject || actor->animState != 0) return;
    actor->SetAnimState(7, 1, true);
    // Once the pose is set the ticks are no longer needed. The listener is named by a new object
    // built from the same target and method as the one added in OnEntityPose.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module103Proxy::PoseTick));
}

EntryBoard& EntryBoard::Instance() {
    static EntryBoard board;
    return board;
}

void EntryBoard::AddEntry(int64_t key, int32_t a, int32_t b, int64_t c) {
    auto& list = entries_[key];
    // An entry whose a is already listed under the key is not added again, and the first one keeps
    // its b and c. The callback runs in either case.
    if (std::none_of(list.begin(), list.end(), [&](const Entry& e) { return e.a == a; })) list.push_back({a, b, c});
    if (onChanged) onChanged(key);
}

void EntryBoard::RemoveEntry(int64_t key, int32_t a) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        auto& list = it->second;
        // The key stays with an empty list once its last entry is gone, so Entries then returns an
        // empty vector and not null.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.a == a; }), list.end());
    }
    if (onChanged) onChanged(key);
}

// Null means that nothing was ever added under the key, so a caller has to allow for both null and
// an empty list. The result points at the board's own list, whose elements can move when AddEntry
// or RemoveEntry changes it.
const std::vector<EntryBoard::Entry>* EntryBoard::Entries(int64_t key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void RegisterModule103() { framework::AppFacade::SetProxyEntry<Module103Proxy>(framework::ProxySlot::Module103Proxy); }

namespace {

// What the revive popup reads of the features around the own character:
// Module98's record and its free revives, whether the shared id (the
// current map's) is one of Module01's stage maps, the flag the effect on
// the own character left, the local player's state and an item's name.
class ReviveState final : public ui::IReviveState {
public:
    // The free revives are the status reply's eleventh field; the popup
    // counts them down locally until the next status reply.
    std::optional<int32_t> FreeReviveCount() const override {
        // No value means that no status record has come yet, which is different from a record with
        // 0 free revives.
        if (!Module98State::current) return std::nullopt;
        return Module98State::current->value11;
    }
    void SetFreeReviveCount(int32_t count) override {
        if (!Module98State::current) return;
        // The count is changed on a copy that then becomes the current record, so code that holds
        // the old record does not see it change underneath.
        auto record = std::make_shared<Module98Record>(*Module98State::current);
        record->value11 = count;
        Module98State::current = std::move(record);
    }
    bool SharedIdListed() const override {
        int32_t id = 0;
        const std::string& text = framework::SceneMath::MapIdText;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text has to be one number: 120 is looked up, while 120a stops before the end
        // and an empty text reports an error, and both give false.
        return error == std::errc() && end == text.data() + text.size() && Module01IdList::Contains(id);
    }
    // Reads and clears in one step, so one effect is answered with true once; further calls give
    // false until OnMsg0650 raises the flag again.
    bool TakeReviveFlag() override { return std::exchange(Module103Proxy::OwnEffectPending, false); }
    bool LocalPlayerRevived() const override {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        // Both signs have to agree: a player no longer marked dead but still at 0 health does not
        // count as revived.
        return player != nullptr && !player->dead && player->Values().hp >= 1;
    }
    std::string ColoredItemName(int64_t itemId) const override {
        return ui::ItemUtil::ColoredNameById(std::to_string(itemId));
    }
    // The popup's link opens Module92's shop window on its special shop.
    void SetLinkedWindowMode() override { Module92Start::SpecialOpen = true; }
};

// What the players and the own character ask of the features.
class PlayerFeatures final : public scene::IPlayerFeatures {
public:
    void RemoveAttachments(int64_t entityId) override { EntityAttachmentRegistry::Instance().Remove(entityId); }
    void ClearPickedTarget() override { Module75Helper::targetEntityId = 0; }
    bool GuideControllerExists() const override { return GuideController::Instance != nullptr; }
    bool Module01ListsMap(int32_t serverTag) const override { return Module01IdList::Contains(serverTag); }
    int32_t Module01State() const override { return Module01Data::Instance().Chapter; }
    // Only looks at the flag and leaves it up, unlike TakeReviveFlag, so asking here does not use
    // it up for the popup.
    bool ReviveDelayFlag() const override { return Module103Proxy::OwnEffectPending; }
    bool Module65DeathFlag() const override { return Module65Data::DetailMode != 0; }
    bool GuideActive() const override { return GuideSession::IsActive(); }
    bool HasListedModel(const std::string& modelName) const override {
        int32_t number = 0;
        const auto [end, error] = std::from_chars(modelName.data(), modelName.data() + modelName.size(), number);
        // Model names that are not plain numbers are never listed: 35 is looked up as a number,
        // while 35_a fails the test of the end pointer.
        return error == std::errc() && end == modelName.data() + modelName.size() &&
               ConfigCache::ContainsNumber(engine::Value(number));
    }
    const framework::JsonValue* AttachmentTable() const override { return Module100Table::Get(); }
    const framework::JsonValue* PieceTable() const override { return NumberTextHelper::GetTable(); }
    const framework::JsonValue* MountDecorationTable() const override { return ConfigCache::Table1(); }
    engine::Vector3 PieceOffset(bool shifted, int32_t bodyClass) const override {
        return NumberTextHelper::GetOffset(shifted, bodyClass);
    }
    bool TrySendAutoRevive() override { return FeatureJumpDispatcher::TryUseFixedItem(); }
};

}  // namespace

void InstallModule103Services() {
    // The services receive plain addresses, so the three objects are static and outlive every
    // lookup.
    static ReviveState revive;
    engine::Service<ui::IReviveState>::Install(&revive);
    static DefaultRegistryHooks hooks;
    // Registry hooks that are already installed stay in place, while the revive state and the
    // player features are installed on each call.
    if (!engine::Service<ui::IEntityRegistryHooks>::Find()) engine::Service<ui::IEntityRegistryHooks>::Install(&hooks);
    static PlayerFeatures players;
    engine::Service<scene::IPlayerFeatures>::Install(&players);
}

}  // namespace features
