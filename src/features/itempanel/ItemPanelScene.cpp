/*
 * Registers a single test scene and builds it on demand: a panel root where none is cached, a
 * catalog with one bag entry, then the entry detail panel over that entry's id.
 */
#include "features/itempanel/ItemPanelScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/scenes/SceneFixtures.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

using scenes::Prepare;

// The guide's item detail panel over a held piece of equipment, with its
// close button, under the panel root.
void BuildEntryDetailPanelScene() {
    Prepare({ui::ItemUtil::kItemTable});
    // The detail panel needs a panel root as parent; where none is cached, an empty object of that
    // fixed name takes its place.
    if (!ui::GameObjectUtil::FindCached5())
        if (engine::GameObject* root = ui::UIRoots::UIRoot())
            ui::UIFactory::AddChildAt(root, 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[5]);
    // The catalog is filled before Show, because a panel opened for an item that is not held
    // closes again.
    features::ItemCatalog::Instance().Init(25, features::ItemGroupList{std::make_shared<features::ItemGroupEntry>(
                                                   features::ItemCatalog::kBagContainer, 4, "200001", 3, 0)});
    features::EntryDetailPanel::CreateInstance()->Show("", "200001", "使用", nullptr, true, false, false);
}

}  // namespace

void RegisterItemPanelScenes() {
    engine::SceneManager::RegisterScene(
        "EntryDetailPanel", BuildEntryDetailPanelScene,
        "the guide's item detail panel over a held piece of equipment, with its close button");
}

}  // namespace features
