/*
 * Shows one reward row of the instance table as an item icon inside a list. OnBuild creates the
 * icon once, and each row handed to HookB then goes through ShowRow, which looks up the item,
 * gives it the row's count and passes it to the icon. Rows that can't be shown are dropped without
 * an error, so the cell has to be built before its data arrives.
 */
#include "features/instance/InstanceRewardCell.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

// ---------------------------------------------------------------- list cells

void InstanceRewardCell::OnBuild() {
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    icon->ShowStateMark(true);
    // The number is hidden on the icon itself, although ShowRow still stores the row's count in
    // the item data.
    icon->ShowCountLabel(false);
    icon->SetContextKind(12);
    // Lets a drag that begins on the icon move the surrounding drag panel, so the list can be
    // scrolled from its cells as well.
    icon->gameObject()->AddComponent<uikit::UILegacyDragContents>();
}

// The list passes an untyped value. Anything that doesn't hold a JSON row is ignored, and the cell
// isn't cleared.
void InstanceRewardCell::HookB(const engine::Value& data) {
    if (const JsonValue* row = data.TryAs<JsonValue>()) ShowRow(*row);
}

void InstanceRewardCell::ShowRow(const JsonValue& row) {
    // Before the icon is built, or for an unknown item, the cell keeps what it shows.
    if (!icon) return;
    // A row without an item id is looked up as an empty string and takes the same path as an id
    // that isn't found.
    auto item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&row, n::kInstanceKeyItem).value_or(""));
    if (!item) return;
    // The count must be set before SetData, so that the icon receives the item already complete.
    item->count = ConfigPath::GetInt(&row, n::kInstanceKeyCount);
    icon->SetData(item);
}

}  // namespace features
