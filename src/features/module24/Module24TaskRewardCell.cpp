/*
 * Shows one reward item as an icon and lays a special effect over it if the item is listed. Build
 * creates the icon and marker once, and HookB fills them for each new item. The effect is created
 * for the first listed item and from then on only switched on or off. It shows when the item is
 * listed, the owning row allows it and the latest Select call asked for it or new data has arrived
 * since.
 */
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24WindowKit.h"
#include "features/module24/Module24Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "net/messages/Msg1153.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

void Module24TaskRewardCell::Build() {
    // A repeated call keeps the existing icon and marker and runs only the base class's part.
    if (!icon) {
        icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 40, 3, -1);
        icon->gameObject()->SetName("Module24TaskRewardIcon");
        icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        // The tap area spans the cell's width.
        icon->SetColliderBox(0, 0, 0, 100, float(ui::ItemIconCell::kFrameSize), 1);
        icon->SetContextKind(12);
        icon->SetDepth(2);
        marker = UIFactory::CreateSpriteScaled(icon->gameObject(), 0, 0);
        if (marker) marker->SetDepth(1);
    }
    ListCell::Build();
}

// Data of another type, or a null item, clears the icon and makes the cell unlisted, which also
// hides an effect left from the item before.
void Module24TaskRewardCell::HookB(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<framework::ItemData>>();
    item = p ? *p : nullptr;
    if (icon) icon->SetOrClearData(item);
    const std::string id = item ? item->IdText : std::string();
    // The test for an item comes first, so the empty id of a missing item is never looked up.
    Listed = item && Module24Detail::IsListedId(&id);
    if (Listed && !effect && icon) effect = SpecialEffect(icon->gameObject());
    if (effect) effect->SetActive(Listed && EffectAllowed);
    // The cell's own collider is switched off; the icon has its own tap area from Build.
    if (collider) collider->SetEnabled(false);
}

// Asking to show is not enough: Select(true) on an unlisted item leaves the effect hidden, and a
// cell that has had no listed item yet has no effect to switch.
void Module24TaskRewardCell::Select(bool show) {
    if (effect) effect->SetActive(show && EffectAllowed && Listed);
}

}  // namespace features
