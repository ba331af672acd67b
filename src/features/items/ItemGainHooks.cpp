// The guide session's item gain hooks: gained equipment better than what
// the own character wears and the configured usable items raise item
// panels; on the fixed map every gain uses the bag's equipment.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemValues.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

IGuideItemPanels* Panels() { return engine::Service<IGuideItemPanels>::Find(); }
std::shared_ptr<framework::EventChannel> GuideChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// The current map is in band 10000-19999 (false before the own character).
bool InMapBand100() {
    int32_t map = 0;
    return scene::SceneState::TryCurrentMapId(map) && map >= 10000 && map <= 19999;
}

// The own character's equipment by part.
const std::map<int32_t, std::shared_ptr<framework::ItemData>>& Equipment() { return EquipStore::Table; }

}  // namespace

void GuideSession::OnItemGained(const std::string& id) {
    if (id == jumpItem) return;
    if (id == Module36Shared::SelectedId) return;
    if (framework::SceneMath::MapIdText == kAutoUseMapId) {
        if (std::find(newItemIds.begin(), newItemIds.end(), id) != newItemIds.end()) return;
        newItemIds.push_back(id);
        GuideChannel()->AddListener(30, 1, framework::ChannelListener(&GuideSession::UseBagEquipment));
        return;
    }
    // The part of the first equipment: the first part number of the item statics.
    if (id == std::to_string(firstEquipId) && !Equipment().contains(ui::ItemUtil::TypeConstants()[0])) {
        guideName = kFirstEquipGuide;
        targetItem = id;
        if (IGuideItemPanels* panels = Panels())
            panels->Show(id, framework::TextTable::GetTextById(100217), false, false, true);
        return;
    }
    int32_t kindClass = 0;
    try {
        kindClass = ui::ItemUtil::KindClass(id);
    } catch (const std::exception&) {
        kindClass = 0;
    }
    if (kindClass == 1 && IsBetterEquipment(id)) {
        pendingItems.push_back(id);
        return;
    }
    for (const std::string& usable : usableItemIds) {
        if (usable != id || !InMapBand100()) continue;
        if (IGuideItemPanels* panels = Panels(); panels && panels->IsUsable(id)) pendingItems.push_back(id);
        return;
    }
}

bool GuideSession::IsBetterEquipment(const std::string& id) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemDataFor(id));
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!item || !own) return false;
    const auto& equipment = Equipment();
    auto it = equipment.find(item->part);
    const bool better =
        it == equipment.end() || !it->second || ItemValues::Score(*it->second) < ItemValues::Score(*item);
    IGuideItemPanels* panels = Panels();
    if (item->partExtra != own->Field6 || !panels || !panels->IsUsable(id)) return false;
    return better;
}

void GuideSession::AfterItemsGained() {
    // The first of each id stays, in its place; a linear pass with a set.
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& id : pendingItems)
        if (seen.insert(id).second) kept.push_back(id);
    pendingItems = std::move(kept);
    if (!pendingItems.empty())
        GuideChannel()->AddListener(20, 1, framework::ChannelListener(&GuideSession::ShowPendingItems));
}

void GuideSession::ShowPendingItems() {
    IGuideItemPanels* panels = Panels();
    for (std::size_t i = 0; i < pendingItems.size(); ++i) {
        currentItem = pendingItems[i];
        if (!panels) continue;
        if (!panels->RefreshOpen(*currentItem))
            panels->Show(*currentItem, framework::TextTable::GetText(kPendingTextKey), true, false, false);
    }
    GuideChannel()->RemoveListener(framework::ChannelListener(&GuideSession::ShowPendingItems));
}

void GuideSession::UseBagEquipment() {
    for (const auto& item : ItemCatalog::Instance().Rebuild())
        if (item) FeatureJumpDispatcher::Instance().Jump(item);
}

}  // namespace features
