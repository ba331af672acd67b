/*
 * Builds and updates a frame for one target entity: portrait, health bar and a row of status
 * icons. Build creates the fixed parts and hooks the frame to the status registry; SetTarget
 * stores the entity whose id the later calls use, and SetHp shows or hides the frame as hit points
 * arrive. RefreshStatuses lays out icons from the registry's list and writes the slot number into
 * the icon's object name. OnStatusClick reads that number back, so naming and parsing must change
 * together. ShowPopup stands apart: it answers a request hub signal and touches none of the
 * frame's state.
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

// ---------------------------------------------------------------- alternative target frame

void Module82AltTargetFrame::Build() {
    current = this;
    gameObject()->SetName(kRootName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    modelHolder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    if (modelHolder) {
        modelHolder->SetName(kModelHolderName);
        modelHolder->transform()->SetLocalScale(Vector3(1, 1, 1));
        // If the holder could not be created the health bar handle stays empty, which is why
        // SetTarget and SetHp test it before use.
        healthBar = modelHolder->AddComponent<scene::TargetHealthBar>();
    }
    portrait = UIFactory::AddChildComponent<ui::CellGroupView>(gameObject(), -150, 2, 0);
    if (portrait) {
        portrait->SetSize(68, 68);
        portrait->SetFlag(true);
        portrait->SetDepth(10);
    }
    // The hook captures nothing and looks up current when it runs, so a registry change reaches
    // the frame built last and does nothing once current is null.
    EntityStatusRegistry::frameRefresh = [] {
        if (current) current->RefreshStatuses();
    };
}

// Both services are looked up on each call. The closing path works with either of them absent,
// while the starting path needs the countdown widget and logs when there is none.
void Module82AltTargetFrame::ShowPopup(const net::Msg0373* record) {
    auto* widget = engine::Service<IHubSignalWidget>::Find();
    if (!record) {
        ui::NamedPopupEntry::Show(names::kModule82TargetNoticeName, kNoticeY);
        if (auto* guide = engine::Service<IGuideEntries>::Find()) guide->CloseGuideOverlay();
        if (widget) widget->Close();
        return;
    }
    if (!widget) {
        engine::Debug::Log("main screen: no hub countdown for the guide signal");
        return;
    }
    widget->Start(kSignalKind, scene::SceneState::IsMap28100to28740() ? record->signal : 0);
}

void Module82AltTargetFrame::OnDestroy() {
    // The pointer and the hook are shared by all frames. If a second frame was built before the
    // first is destroyed, they belong to the second and must be left alone.
    if (current != this) return;
    current = nullptr;
    EntityStatusRegistry::frameRefresh = nullptr;
}

// Gives a borrowed pointer, null when the table is missing or is not an object. Callers pass it
// straight into a lookup and do not keep it.
const framework::JsonValue* Module82AltTargetFrame::StatusTable() const {
    auto table = framework::ConfigTables::Instance().Get(kStatusTable);
    return table && table->IsObject() ? table.get() : nullptr;
}

void Module82AltTargetFrame::SetTarget(const std::shared_ptr<framework::EntityData>& data) {
    // Null, players and placed objects are ignored and the previous target stays, so passing null
    // does not clear the frame.
    if (!data || dynamic_cast<const framework::PlayerData*>(data.get()) ||
        dynamic_cast<const scene::PlacedObjectData*>(data.get()))
        return;
    target = data;
    // An entity without a model name still gets a path, made of just the prefix and the suffix.
    if (portrait)
        portrait->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(n::kModule82PortraitPathPrefix) + data->ModelName.value_or("") + n::kModule82IconPathSuffix));
    // Entities that are not ActorData still get a portrait and statuses; the health bar is not
    // touched for them.
    if (auto actor = std::dynamic_pointer_cast<scene::ActorData>(data); actor && healthBar) {
        // The bar builds its widgets when it starts; a target given before shows them at once.
        healthBar->Build();
        healthBar->SetTarget(actor);
    }
    // Must follow the assignment of target, because the refresh takes the entity id from it. It
    // also hides the icons left from the previous target.
    RefreshStatuses();
    // On this map choosing a target does not show the frame; it stays hidden until SetHp brings a
    // value above 0.
    if (scene::SceneState::IsMap70301()) SetVisible(false);
}

void Module82AltTargetFrame::SetHp(int32_t value) {
    // Module43's tracker is told just on the change from hidden to shown, while Module03's tracker
    // below is told on every call that has a target.
    if (!gameObject()->activeSelf()) {
        SetVisible(true);
        // Module43's tracker follows the target on its map.
        // (a panel not there yet takes it when it starts).
        if (scene::SceneState::IsMap40004() && target)
            if (IModule43Tracker* tracker = engine::Service<IModule43Tracker>::Find())
                tracker->SetTarget(target->EntityId);
    }
    // Module03's tracker follows the target, and lets it go with its life.
    if (target && Module03Tracker::Instance) Module03Tracker::Instance->Show(target->EntityId);
    // The value reaches the bar before the test below, so the bar also receives the final 0. For a
    // hidden frame given 0, the frame is activated, Module03's tracker gets the id and then 0, and
    // the frame is hidden again within the same call.
    hp = value;
    if (healthBar) healthBar->SetHealth(hp);
    if (hp <= 0) {
        if (Module03Tracker::Instance) Module03Tracker::Instance->Show(0);
        SetVisible(false);
    }
}

void Module82AltTargetFrame::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void Module82AltTargetFrame::SetCoordinates(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

// Cells are kept per status id and reused. With statuses 7 and 9, cell 9 sits in slot 1 at x =
// -47; when the list shrinks to 9 alone, the same cell moves to slot 0 at x = -97 and cell 7 stays
// hidden.
void Module82AltTargetFrame::RefreshStatuses() {
    // The container is made on the first refresh, whether that comes from SetTarget or from the
    // registry hook.
    if (!container) {
        container = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        if (container) container->SetName(kContainerName);
    }
    // Everything is hidden first and the loop below shows again what is still listed. The early
    // returns therefore leave an empty row when there is no target or no list for it.
    for (auto& [id, cell] : cells)
        if (cell) cell->gameObject()->SetActive(false);
    if (!target) return;
    const std::vector<EntityStatus>* list = EntityStatusRegistry::Instance().Find(target->EntityId);
    if (!list) return;
    for (int32_t i = 0; i < int32_t(list->size()); ++i) {
        const int32_t id = (*list)[std::size_t(i)].id;
        auto it = cells.find(id);
        if (it != cells.end() && it->second) {
            it->second->gameObject()->SetActive(true);
            const Vector3 at = SlotPosition(i);
            it->second->SetPosition(at.x, at.y, at.z);
            // The name must follow the move to a new slot, or a tap would open the text of
            // whichever status now has the old index.
            it->second->gameObject()->SetName(kCellPrefix + std::to_string(i));
            continue;
        }
        // A failed creation stores an empty handle; the test of it->second above then makes the
        // next refresh try again.
        cells[id] = engine::Handle<ui::CellGroupView>(CreateStatusCell(id, i));
    }
}

// Needs the container that RefreshStatuses creates. The new cell's slot goes into both its
// position and its name, as for a reused cell.
ui::CellGroupView* Module82AltTargetFrame::CreateStatusCell(int32_t statusId, int32_t slot) {
    if (!container) return nullptr;
    // The key is the status id followed by the icon suffix; a missing entry gives an empty icon
    // name rather than stopping the cell from being made.
    const std::string icon =
        ui::ConfigPath::GetString(StatusTable(), std::to_string(statusId) + kIconKeySuffix).value_or("");
    const Vector3 at = SlotPosition(slot);
    auto cell = UIFactory::AddChildComponent<ui::CellGroupView>(container.get(), at.x, at.y, at.z);
    if (!cell) return nullptr;
    cell->SetSize(40, 40);
    cell->SetTextureName(framework::AssetPaths::SimplePath(kIconPathPrefix + icon + n::kModule82IconPathSuffix));
    cell->SetObjectName(kCellPrefix + std::to_string(slot));
    cell->gameObject()->SetName(kCellPrefix + std::to_string(slot));
    cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82AltTargetFrame::OnStatusClick);
    cell->SetFlag(true);
    return cell.get();
}

void Module82AltTargetFrame::OnStatusClick(engine::GameObject* clicked) {
    // The list is fetched again at the time of the tap, since the registry's entry may differ from
    // the one the icons were laid out from.
    const std::vector<EntityStatus>* list = target ? EntityStatusRegistry::Instance().Find(target->EntityId) : nullptr;
    if (!list || !clicked) {
        engine::Debug::LogWarning("Module82AltTargetFrame: a status tap without the target's statuses");
        return;
    }
    const std::string& name = clicked->name();
    // The slot is the number after the last underscore, so "Module82AltStatus_12" gives 12 and the
    // prefix may hold other underscores before it.
    const std::size_t at = name.rfind('_');
    int32_t index = -1;
    // When no digits follow, from_chars leaves index at -1, and the range test below rejects it
    // together with a slot past the end of the list.
    if (at != std::string::npos) std::from_chars(name.data() + at + 1, name.data() + name.size(), index);
    if (index < 0 || index >= int32_t(list->size())) {
        engine::Debug::LogWarning("Module82AltTargetFrame: no status at " + name);
        return;
    }
    const EntityStatus& status = (*list)[std::size_t(index)];
    const std::string text =
        ui::ConfigPath::GetString(StatusTable(), std::to_string(status.id) + kTextKeySuffix).value_or("");
    // The static Show may return null, so the popup is tested before its own Show is called.
    if (TextPopup* popup = TextPopup::Show(text, status.extra)) popup->Show();
}

}  // namespace features
