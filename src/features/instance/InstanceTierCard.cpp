/*
 * Builds one tier card in code: a collider, the name and level labels, on panel 1 also the stamp
 * and the cost line, and last the picture. PanelKind and tierIndex steer it, picking the table
 * node, the map id, the colour and the picture's name, so tierIndex must hold its final value
 * before Start runs Build. The picture arrives later through OnPictureLoaded, which compares the
 * own level with the tier's and darkens the card if it is too low.
 */
#include "features/instance/InstanceTierCard.h"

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
#include "ui/widgets/GameSprite.h"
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

// ---------------------------------------------------------------- tier cards

const JsonValue* InstanceTierCard::Node() const { return InstanceTable::Node(InstanceTabs::Panel(PanelKind())); }

// Joins the panel's prefix, the tier's number and the common suffix; tier 3 of panel 2 gives
// prefix B, "3" and the suffix. A kind other than 1 or 2 takes prefix C.
std::string InstanceTierCard::PictureName() const {
    const char* prefix = PanelKind() == 1   ? n::kInstanceTierPictureA
                         : PanelKind() == 2 ? n::kInstanceTierPictureB
                                            : n::kInstanceTierPictureC;
    return std::string(prefix) + std::to_string(tierIndex) + n::kInstanceTierPictureSuffix;
}

void InstanceTierCard::Build() {
    engine::GameObject* go = gameObject();
    const JsonValue* node = Node();
    // The record belongs to the tier's map: panel 1, tier 3 gives 21000 + 1000 + 20 = 22020. It
    // may be null, which below simply means no stamp.
    const JsonValue* record = InstanceTable::Record(node, TierMap());
    // A collider already on the object is reused, so the card does not end up with two.
    auto collider = go->GetComponent<engine::BoxCollider>();
    if (!collider) collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(225, 280, 0));
    const engine::Color colour = InstanceRules::TierColor(tierIndex);
    nameLabel = UIFactory::CreateLabel(go, InstanceRules::TierName(tierIndex), -37, 115, 100, 30, 20);
    nameLabel->SetFontSize(22);
    nameLabel->SetDepth(3);
    nameLabel->SetGradient(true);
    // The tier's colour goes into the gradient's bottom, the same value OnPictureLoaded turns
    // black for a tier out of reach.
    nameLabel->SetGradientBottom(colour);
    levelLabel = UIFactory::CreateLabelB(go, InstanceRules::LevelText(InstanceRules::TierLevel(node, tierIndex)), 0, 0,
                                         100, 30, 20);
    levelLabel->SetPivot(Pivot::Center);
    // Set after the pivot, so the label's centre ends at (0, -93) whatever the pivot change did to
    // the transform.
    levelLabel->transform()->SetLocalPosition(Vector3(0, -93, 0));
    levelLabel->SetDepth(3);
    levelLabel->SetColor(colour.r, colour.g, colour.b, colour.a);
    if (PanelKind() == 1) {
        // The cleared stamp: the tier's record with field 4 exactly 1.
        if (record && InstanceTable::RecordField(record, 4) == 1) {
            auto sprite = UIFactory::CreateSprite(
                go,
                framework::AssetPaths::BundlePathMapped(n::kInstanceTierStampBundle, n::kInstanceTierStampPicture,
                                                        n::kInstanceTierStampFolder),
                0, -30, 0, 1, 1);
            sprite->SetDepth(2);
            sprite->gameObject()->SetName(n::kInstanceTierStampName);
            // The handle stays empty on the other panels and for a tier not cleared.
            stamp = engine::Handle<engine::GameObject>(sprite->gameObject());
        }
        // The cost keys count from 0 while tierIndex counts from 1: tier 1 reads the key ending in
        // 0, tier 4 the one ending in 3. A missing entry leaves the caption alone on the line.
        const std::string cost =
            ConfigPath::GetString(node, std::string(n::kInstanceKeyCost) + std::to_string(tierIndex - 1)).value_or("");
        costLabel = UIFactory::CreateLabelB(go, Text(n::kInstanceTextCost) + cost, -76, -111, 180, 30, 20);
        costLabel->SetDepth(3);
    }
    picture = UIFactory::AddChildComponent<ui::TextureView>(go, 0, 0, 0);
    // Depth 1 keeps the picture under the stamp (2) and the labels (3).
    picture->SetDepth(1);
    // The callback is set before the name, so it is in place even if the load ends at once.
    picture->onLoaded = ui::TextureView::TextureViewCallback(this, &InstanceTierCard::OnPictureLoaded);
    picture->SetTextureName(framework::AssetPaths::SimplePath(PictureName()));
}

// An own level equal to the tier's is enough: with a tier at 40, level 40 returns here and 39
// darkens the card. The level is read when the picture arrives, not when the card is built.
void InstanceTierCard::OnPictureLoaded(const std::string&) {
    if (OwnLevel() >= InstanceRules::TierLevel(Node(), tierIndex)) return;
    // The handles are tested because the load may end after the widgets are gone.
    if (picture) picture->SetBlackTint(true);
    if (nameLabel) nameLabel->SetGradientBottom(engine::Color(0, 0, 0, 1));
}

}  // namespace features
