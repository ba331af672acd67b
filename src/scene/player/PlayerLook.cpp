/*
 * Fills a player's look from the own character's message and answers the scene's questions about
 * settings, maps, items and entities. The look lives among the modules of the player's record, so
 * LookOf and FindLook reach it through that record. ReadOwnLook takes effect only once
 * RegisterOwnLookReader has handed it to the data manager. The host and feature lookups go through
 * service slots, and just the host has a fallback.
 */
#include "scene/player/PlayerLook.h"

#include "engine/core/Service.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg1029.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"

namespace scene {

// The hidden flag wins over a set model name; without either the result is empty.
std::string MountData::GetModelName() const {
    if (hidden) return player_names::kMountDefault;
    return ModelName ? *ModelName : std::string();
}

PlayerLook& LookOf(framework::PlayerData& record) { return record.Modules.Get<PlayerLook>(); }

const PlayerLook* FindLook(const framework::PlayerData& record) { return record.Modules.Find<PlayerLook>(); }

void ReadOwnLook(const net::Msg0005& m, framework::LocalPlayerData& own) {
    PlayerLook& look = LookOf(own);
    look.bodyClass = m.modelNumber;
    // The own group record, as the other players' records give theirs.
    look.groupId = m.module65StateId;
    look.groupName = m.module65StateText;
    look.badgeA = m.badgeA;
    look.ornamentA = m.lookValue3;
    // Steps of ten, counted from 1: a lookStep of 7 gives 1, 10 gives 2 and 25 gives 3.
    look.ornamentB = m.lookStep / 10 + 1;
    look.backPartId = m.lookValue4;
    if (m.piece)
        look.piece = m.piece->second;
    else
        look.piece.reset();
    // Cleared first, so a model number below 1 leaves no mount from an earlier message. A new
    // MountData is built rather than the old one changed, so other holders of the old one see no
    // change.
    look.mount = nullptr;
    if (m.linkedEntryModel >= 1) {
        auto mount = std::make_shared<MountData>();
        mount->ModelName = std::to_string(m.linkedEntryModel);
        mount->level = m.linkedEntryValue;
        look.mount = mount;
    }
}

void RegisterOwnLookReader() { framework::DataManager::AddOwnCharacterReader("PlayerLook", ReadOwnLook); }

bool HasSlot(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& table, int32_t slot) {
    return table.count(slot) > 0;
}

// Null for a missing slot, an empty entry or an item of another type, so HasSlot can be true where
// this gives null. The table keeps ownership of the item.
framework::GeneralItemData* SlotItem(const std::map<int32_t, std::shared_ptr<framework::ItemData>>& table,
                                     int32_t slot) {
    auto it = table.find(slot);
    return it == table.end() ? nullptr : dynamic_cast<framework::GeneralItemData*>(it->second.get());
}

bool ScenePlayerHost::IsOwnMap30401() const {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->MapId == 30401;
}

// Maps 50001, 30102 and 40005 keep every player in the plain display mode.
bool ScenePlayerHost::AllowsDisplayModes() const {
    if (!framework::DataManager::Instance().LocalPlayer) return true;
    return SceneState::AllowsAutoAction();
}

bool ScenePlayerHost::ItemHasConfigFlag(const std::string& itemKey) const {
    return ui::ItemUtil::HasConfigFlag(itemKey);
}

std::shared_ptr<SceneEntity> ScenePlayerHost::FindEntity(int64_t id) const {
    return std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id));
}

void ScenePlayerHost::RemoveEntity(int64_t id) { ui::EntityRegistry::Remove(id); }

// The slot is looked up on every call, so a host installed later replaces the fallback at once;
// don't keep the reference across such a change.
IPlayerHost& MutablePlayerHost() {
    static IPlayerHost fallback;
    IPlayerHost* host = engine::Service<IPlayerHost>::Find();
    return host ? *host : fallback;
}

const IPlayerHost& PlayerHost() { return MutablePlayerHost(); }

IPlayerFeatures* PlayerFeatures() { return engine::Service<IPlayerFeatures>::Find(); }

}  // namespace scene
