/*
 * A minimap draws the current map's picture inside a clipped holder and keeps one small sprite per
 * visible scene entity on top of it. A timer runs Refresh, which reads the picture's size, reloads
 * name and picture when the map id text changes, scrolls the picture and then places the markers.
 * Picture and markers are siblings under the holder, so both have to be shifted by the same scroll
 * offset, and both derive it from the own character's position. The shared picture size and scale
 * must be current before a position is computed.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module100/Module100Data.h"
#include "features/module16/Module16.h"
#include "features/module18/Module18.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27Names.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module43/Module43.h"
#include "features/module53/Module53Names.h"
#include "features/module65/Module65Data.h"
#include "features/module68/Module68.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82HudKit.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/module94/Module94Data.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/module97/Module97Data.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/requesthub/HubSignal.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/windows/TextPopup.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0373.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SessionGlobals.h"
#include "scene/services/ValueChangePopup.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PlayerRef.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

// ---------------------------------------------------------------- minimap

Vector2 MiniMapWidget::ScrollOffset(Vector2 point, Vector2 picture) {
    // Half of what the picture has beyond the window on each axis. A 400 x 300 picture gives
    // limits of 129 and 97, so the point (150, -20) scrolls by (-129, 20). For a picture smaller
    // than the window the limit is 0, which keeps it centred and keeps the clamp's lower bound
    // from passing its upper one.
    const float maxX = std::max(0.0f, picture.x / 2 - kClipWidth / 2);
    const float maxY = std::max(0.0f, picture.y / 2 - kClipHeight / 2);
    return Vector2(std::clamp(-point.x, -maxX, maxX), std::clamp(-point.y, -maxY, maxY));
}

void MiniMapWidget::Start() {
    Instance = this;
    engine::GameObject* root = gameObject();
    // The frame carries the tap callback that opens the map window; the picture below has its
    // collider switched off.
    frame = Sprite(root, n::kModule82FrameSprite, 0, 13, 148, 139, 1,
                   uikit::UIObjectEventHandler::Callback(this, &MiniMapWidget::OnButtonClick));
    nameLabel = UIFactory::CreateLabelB(root, "", 0, 65, 150, 50, 20);
    if (nameLabel) {
        nameLabel->SetPivot(4);
        nameLabel->transform()->SetLocalPosition(Vector3(0, 65, 0));
        nameLabel->SetDepth(2);
    }
    mapHolder = UIFactory::AddChildAt(root, 0, 0, 0);
    mapHolder->SetName("MiniMapHolder");
    // The clip region is centred on the holder's origin, the same origin the scroll offset and
    // marker positions use. Frame and name label hang on the root instead, so the clip does not
    // cut them.
    auto clip = mapHolder->AddComponent<uikit::UIRenderPanel>();
    clip->SetDepth(2);
    clip->SetClipping(uikit::PanelClipping::SoftEdge);
    clip->SetBaseClipRegion(engine::Vector4(0, 0, kClipWidth, kClipHeight));
    mapImage = UIFactory::AddChildComponent<ui::CellGroupView>(mapHolder.get(), 0, 0, 0);
    mapImage->colliderEnabled = false;
    mapImage->SetHighlight(false);
    InvokeRepeating(kRefreshMethod, 0.1f, 0.1f);
    // Called once by hand so that the first picture does not wait for the timer.
    Refresh();
}

void MiniMapWidget::OnDestroy() {
    // A newer widget may have taken the pointer since, and it must stay registered.
    if (Instance == this) Instance = nullptr;
}

void MiniMapWidget::RefreshMap() {
    if (nameLabel) {
        // The name is looked up under the map id text plus a suffix; a map without that row gets
        // an empty label.
        auto table = framework::ConfigTables::Instance().Get(n::kModule82MapTable);
        nameLabel->SetText(
            ui::ConfigPath::GetString(table.get(), framework::SceneMath::MapIdText + n::kModule82MapNameSuffix)
                .value_or(""));
    }
    if (!mapImage) return;
    // Refresh reads the picture size back from this view, so the previous map's size is dropped
    // before the new texture is set.
    mapImage->SetSize(1, 1);
    int32_t mapId = 0;
    const std::string& key = framework::SceneMath::MapIdText;
    // Parsing stops at the first character that is not a digit and does not throw; a text without
    // a leading number leaves mapId at 0.
    std::from_chars(key.data(), key.data() + key.size(), mapId);
    // The map's picture where Module83's map panel finds it: its own
    // download sub-folder.
    const std::string picture =
        std::string(n::kModule83MapImagePrefix) + std::to_string(ui::ConfigLookup::IntById(mapId));
    mapImage->SetTextureName(framework::AssetPaths::SubFolderPath(picture, picture + n::kModule83MapImageSuffix));
}

Vector3 MiniMapWidget::MarkerPosition(Vector2 mapPoint) const {
    // Map points count from the top-left corner with y downwards, marker positions from the
    // picture's centre with y upwards, hence the swapped subtraction for y. With a 2000 x 1000 map
    // on a 400 x 200 picture the scale is 0.2, and the map point (500, 250) lands at (-100, 50).
    return Vector3(mapPoint.x * scale.x - pictureSize.x / 2, pictureSize.y / 2 - mapPoint.y * scale.y, 0);
}

void MiniMapWidget::Refresh() {
    // Without the own character there is nothing to scroll to. lastMapKey stays untouched here, so
    // a map change in the meantime is picked up by the first pass that has a character.
    auto own = scene::ExistingOwnEntity();
    if (!own || !mapHolder) return;
    // The picture's size is its widget's once loaded; a map size of 0 has
    // no scale (the markers stay at the centre).
    if (mapImage && mapImage->textureWidget) {
        pictureSize = Vector2(float(mapImage->GetWidth()), float(mapImage->GetHeight()));
        const float w = float(framework::SceneMath::MapWidth), h = float(framework::SceneMath::MapHeight);
        scale = Vector2(w > 0 ? pictureSize.x / w : 0, h > 0 ? pictureSize.y / h : 0);
    }
    // Refresh runs ten times a second, so the table lookup and the texture request are limited to
    // passes where the map id text differs from the last one seen. The key starts empty, which
    // makes the first real map count as a change.
    if (lastMapKey != framework::SceneMath::MapIdText) {
        lastMapKey = framework::SceneMath::MapIdText;
        RefreshMap();
    }
    const Vector3 p = MarkerPosition(own->GetPosition());
    const Vector2 offset = ScrollOffset(Vector2(p.x, p.y), pictureSize);
    // The picture follows every step, an upright walk too: scrolled only
    // when the x changes, it would leave the own marker off its picture.
    if (mapImage) mapImage->transform()->SetLocalPosition(Vector3(offset.x, offset.y, 0));
    UpdateMarkers();
}

void MiniMapWidget::UpdateMarkers() {
    auto own = scene::ExistingOwnEntity();
    const Vector3 ownAt = own ? MarkerPosition(own->GetPosition()) : Vector3(0, 0, 0);
    const Vector2 offset = ScrollOffset(Vector2(ownAt.x, ownAt.y), pictureSize);
    // Collects the markers still wanted in this pass. Whatever stays in the old table without
    // reaching this one belongs to an entity that has gone, lost its data or changed to a kind
    // without marker, and is destroyed at the end.
    std::map<std::string, engine::Handle<uikit::UIAtlasSprite>> kept;
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto* placed = dynamic_cast<scene::SceneEntity*>(entity.get());
        if (!placed || !placed->GetData()) continue;
        const int32_t kind = placed->GetData()->Kind;
        const char* sprite = MarkerSprite(kind);
        if (!sprite) continue;
        auto it = markers.find(key);
        engine::Handle<uikit::UIAtlasSprite> marker =
            it != markers.end() ? it->second : engine::Handle<uikit::UIAtlasSprite>();
        // Remembered before a sprite is made, as the rotation below is applied to markers from an
        // earlier pass. An entry whose handle has become empty counts as new and gets a fresh
        // sprite.
        const bool existed = bool(marker);
        if (!marker) {
            marker = Sprite(mapHolder.get(), sprite, 0, 0, 8, 8, 1);
            if (marker) {
                // Named after the registry key, the same key that finds the marker again in the
                // next pass.
                marker->gameObject()->SetName(key);
                if (kind == kSelfKind) marker->SetPivot(1);
            }
        }
        if (!marker) continue;
        const Vector3 at = MarkerPosition(placed->GetPosition());
        // The markers are not children of the picture, so the scroll offset is added by hand. A
        // marker at (150, -20) with an offset of (-129, 20) shows at (21, 0).
        marker->transform()->SetLocalPosition(Vector3(at.x + offset.x, at.y + offset.y, 0));
        // The own character's marker points where it faces (a new one from
        // the next pass on).
        if (kind == kSelfKind && existed)
            marker->transform()->SetLocalRotation(
                engine::Quaternion::Euler(0, 0, 90.0f - float(placed->GetDirection())));
        kept[key] = marker;
    }
    // Runs before the table is replaced, since the old table holds the last handles to the sprites
    // that are dropped. An empty handle has nothing left to destroy.
    for (auto& [key, marker] : markers)
        if (marker && kept.find(key) == kept.end()) engine::Object::Destroy(marker->gameObject());
    markers = std::move(kept);
}

// A null result is what keeps a kind off the minimap, because UpdateMarkers skips such an entity
// before it looks for a sprite. A new kind needs a case here and nothing else.
const char* MiniMapWidget::MarkerSprite(int32_t kind) {
    switch (kind) {
        case kSelfKind:
            return n::kModule82MarkerSelfSprite;
        case kNpcKind:
            return n::kModule82MarkerNpcSprite;
        case kMonsterKind:
            return n::kModule82MarkerMonsterSprite;
        case kPlayerKind:
            return n::kModule82MarkerPlayerSprite;
        default:
            return nullptr;
    }
}

// The tapped object is ignored; the map window is requested by name through the window-open
// notification, so the widget needs no link to that window.
void MiniMapWidget::OnButtonClick(engine::GameObject*) {
    framework::WindowOpenRequest request;
    request.windowName = kMapWindow;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace features
