/*
 * Gives the popups default answers where the local player or a service is absent, so that callers
 * need few checks of their own. The GameState readers fall back to 0, and the popup calls do
 * nothing or answer false or none. The functions that return a service pointer pass a null on, and
 * their callers must test it. Nothing is cached here; each call looks up the player data or
 * service anew.
 */
#include "ui/popup/PopupSupport.h"

#include <unordered_map>

#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"

namespace ui {

namespace {
const framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }
}  // namespace

int32_t GameState::CurrentMapId() { return Own() ? Own()->MapId : 0; }
int32_t GameState::OwnTypeIndex() { return Own() ? Own()->Field6 : 0; }
int32_t GameState::OwnLevel() { return Own() ? Own()->Level : 0; }
// The status is the own level, so the action menu's test for a status above 1 is a level test.
// Without a local player it is 0, which fails that test and hides the buttons that depend on it.
int32_t GameState::OwnStatus() { return OwnLevel(); }

// The single map is tested first, so map 50101 gives 4 whatever the band test would say; a map
// that matches neither gives 1.
int32_t GameState::ReviveMode() {
    if (IsMap(50101)) return 4;
    if (IsMapBand202()) return 2;
    return 1;
}

KeyValueTable TableMessageBuilder::Make(int32_t mode, int32_t value) {
    return {{popup::kTableModeKey, engine::Value(mode)}, {popup::kTableValueKey, engine::Value(value)}};
}

void TableMessageBuilder::Build(const KeyValueTable& table) {
    // The scene's table request reads the hashed table.
    std::unordered_map<std::string, engine::Value> hashed(table.begin(), table.end());
    framework::SceneRequests::SendTable(engine::Value(std::move(hashed)));
}

namespace popup {

bool GuideIsCurrent(const std::string& key) {
    auto* g = engine::Service<IGuideSession>::Find();
    return g != nullptr && g->IsCurrent(key);
}
void GuideStart(engine::GameObject* target, int32_t mode, float delay) {
    if (auto* g = engine::Service<IGuideSession>::Find()) g->Start(target, mode, delay);
}
void GuideEnd() {
    if (auto* g = engine::Service<IGuideSession>::Find()) g->End();
}
void GuideStartEntry(const std::string& item, const std::string& entry, const std::optional<std::string>& name,
                     bool fromFirstStep) {
    if (auto* g = engine::Service<IGuideSession>::Find()) g->StartEntryGuide(item, entry, name, fromFirstStep);
}
// None can mean that no catalogue is installed or that it has no row for the key; callers cannot
// tell the two apart.
std::optional<std::array<int32_t, 4>> ItemRow(const std::string& itemKey) {
    auto* rows = engine::Service<IItemRows>::Get();
    return rows ? rows->GetRow(itemKey) : std::nullopt;
}
IReviveState* ReviveState() { return engine::Service<IReviveState>::Get(); }
IPartyRequests* PartyRequests() { return engine::Service<IPartyRequests>::Get(); }
IPlayerLists* PlayerLists() { return engine::Service<IPlayerLists>::Get(); }
IPlayerNamePreset* NamePreset() { return engine::Service<IPlayerNamePreset>::Get(); }
IEntityNavigation* EntityNavigation() { return engine::Service<IEntityNavigation>::Get(); }
IPrivateChatOpener* PrivateChat() { return engine::Service<IPrivateChatOpener>::Get(); }

}  // namespace popup

// Without a receiver the target is dropped silently, and the caller gets no sign of it.
void SharedPlayerTarget::Set(int64_t playerId, int32_t playerKind) {
    if (auto* target = engine::Service<IModule79Target>::Get()) target->SetModule79Target(playerId, playerKind);
}

}  // namespace ui
