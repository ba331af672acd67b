/*
 * Builds the frame for the selected entity and fills it from that entity's record. Build creates
 * the gauge, portrait, ring and labels, and the later methods test those handles before they use
 * them. SetEntity keeps the record in data, writes the portrait first and the gauge last, and
 * returns early for a record that lacks a part. SetGauge afterwards changes the health display
 * alone. Refresh decides visibility from two pieces of shared state, the id held by the gauge and
 * the record in data, and both come from SetEntity, so that call belongs before showing the frame.
 */
#include "features/module82/Module82Item.h"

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

namespace {

// ---- the target frame's layout
constexpr float kTargetGaugeX = 70, kTargetGaugeY = -58.5f, kTargetGaugeZ = 0.2f;
constexpr int32_t kTargetGaugeFirstW = 70, kTargetGaugeSecondW = 75;
constexpr float kTargetPortraitX = 32, kTargetPortraitY = -57;
// The ring is one unit larger than the portrait, and Build sets it two units further left, at x 30
// against 32, so that its edge shows around the picture.
constexpr int32_t kTargetPortraitSize = 67, kTargetRingSize = 68;
constexpr int32_t kTargetLevelX = 65, kTargetRowY = -40, kTargetPercentX = 82, kTargetPercentY = -59;
}  // namespace

// ---------------------------------------------------------------- target frame

void Module82Item::Build(uikit::UIObjectEventHandler::Callback onPortraitClick) {
    // Everything below becomes a child of this component's own object, which is why SetCoordinates
    // can move the frame, and Refresh hide it, by touching that one object.
    engine::GameObject* root = gameObject();
    gauge = UIFactory::AddChildComponent<scene::BarPairWidget>(root, 0, 0, 0);
    if (gauge) {
        gauge->gameObject()->SetName(n::kModule82TargetGaugeName);
        gauge->transform()->SetLocalPosition(Vector3(kTargetGaugeX, kTargetGaugeY, kTargetGaugeZ));
        gauge->SetFullWidths(kTargetGaugeFirstW, kTargetGaugeSecondW);
    }
    portrait = UIFactory::CreateCellGroupView(root, "", int32_t(kTargetPortraitX), int32_t(kTargetPortraitY),
                                              kTargetPortraitSize, kTargetPortraitSize);
    if (portrait) {
        portrait->SetPosition(kTargetPortraitX, kTargetPortraitY, 0);
        portrait->SetDepth(-1);
        // The callback is tested before it is moved from. The fallback lambda holds a plain this
        // pointer, so the portrait must not deliver taps after this component is gone; being a
        // child of the same object ties the two together.
        portrait->clickHandler = onPortraitClick ? std::move(onPortraitClick)
                                                 : [this](engine::GameObject* clicked) { OnPortraitClick(clicked); };
        portrait->SetFlag(true);
        portrait->SetClickable(true);
    }
    // The ring under the portrait.
    // The ring under the portrait; a tap on it is the frame's own.
    portraitFrame =
        Sprite(root, n::kModule82PortraitFrameSprite, kTargetPortraitX - 2, kTargetPortraitY, kTargetRingSize,
               kTargetRingSize, -2, uikit::UIObjectEventHandler::Callback(this, &Module82Item::OnClick));
    if (portraitFrame) portraitFrame->gameObject()->SetName(n::kModule82PortraitFrameSprite);
    levelLabel = Label(root, kTargetLevelX, kTargetRowY, 100, 30, 18, 3, -1);
    if (levelLabel) levelLabel->gameObject()->SetName(n::kModule82TargetLevelLabelName);
    // The name starts on the level's row at x 90 (65 + 25). This is only a starting place, because
    // SetEntity moves it once the width of the level text is known.
    nameLabel = Label(root, kTargetLevelX + 25, kTargetRowY, 100, 30, 18, 3, -1);
    if (nameLabel) nameLabel->gameObject()->SetName(n::kModule82TargetNameLabelName);
    percentLabel = Label(root, kTargetPercentX, kTargetPercentY, 100, 30, 16, 3, -1);
    if (percentLabel) percentLabel->gameObject()->SetName(n::kModule82TargetPercentLabelName);
    SetEntity(nullptr);
}

// Opens the pair popup for the player in data. Records of another kind, an empty frame and the
// excluded maps are ignored, so the ring can stay tappable whatever the frame shows.
void Module82Item::OnClick(engine::GameObject*) {
    if (!data || data->Kind != kPlayerKind) return;
    if (scene::SceneState::IsMap40005() || scene::SceneState::IsMapBand600()) return;
    auto record = std::make_shared<ui::PlayerRef>();
    record->name = data->ExtraText.value_or("");
    record->id = data->EntityId;
    // The level is known only to a PlayerData record. If the kind says player but the cast fails,
    // the popup still opens and the level keeps its default.
    if (const auto* player = dynamic_cast<const framework::PlayerData*>(data.get())) record->level = player->Level;
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    // The scene's flag picks the option set and the height together: y 105 with OptionsA and
    // modeFlag 1, y 176 with OptionsB. The position is set after Show in both cases.
    if (scene::SceneState::UseAltPopup) {
        record->modeFlag = 1;
        popup->Show(&ui::ObjectPairPopup::OptionsA(), record);
        popup->transform()->SetLocalPosition(Vector3(-136, 105, 0));
    } else {
        popup->Show(&ui::ObjectPairPopup::OptionsB(), record);
        popup->transform()->SetLocalPosition(Vector3(-136, 176, 0));
    }
}

void Module82Item::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

// A request to show is granted only if the entity whose id the gauge holds is still in the
// registry and the record has actor values that do not hide the frame. An entity that has left the
// registry therefore turns Refresh(true) into a hide, while Refresh(false) hides without looking
// anything up.
void Module82Item::Refresh(bool shown) {
    bool visible = false;
    if (shown && gauge && ui::EntityRegistry::Get(gauge->EntityId))
        if (const scene::ActorData* actor = scene::ActorValuesOf(data.get())) visible = !actor->frameHidden;
    gameObject()->SetActive(visible);
}

// The two tests differ in reach. On the excluded map the frame is neither shown nor hidden,
// whereas blocked jumps hold back only showing, so a frame already on screen can still be hidden.
void Module82Item::RefreshChecked(bool shown) {
    if (framework::SceneMath::MapIdText == n::kModule82TargetFrameExcludedMap) return;
    if (scene::SceneState::JumpBlocked && shown) return;
    Refresh(shown);
}

void Module82Item::ShowPortrait(const std::string& name) {
    if (!portrait) return;
    // A portrait that could not be loaded (its file not downloaded yet) is
    // asked for again by the next target that shows it.
    if (portrait->loadFailed && portrait->GetName() == name) portrait->Release();
    portrait->SetTextureName(name);
}

// Makes the entity the frame's subject. A null entity, one without ExtraText, and a placed object
// are turned away before anything changes, so the previous subject and its contents stay; passing
// null does not clear the frame.
void Module82Item::SetEntity(const std::shared_ptr<framework::EntityData>& entity) {
    if (!entity || !entity->ExtraText || dynamic_cast<const scene::PlacedObjectData*>(entity.get())) return;
    // Stored ahead of the early returns below, so the tap handlers and Refresh work on the new
    // record even when the remaining contents are not rewritten.
    data = entity;
    const auto* player = dynamic_cast<const framework::PlayerData*>(entity.get());
    // A player's picture is named by Field6 and needs no PortraitKey; other entities are named by
    // their key. The cast result also decides below whose level is written.
    if (player) {
        ShowPortrait(framework::AssetPaths::SimplePath(std::string(n::kModule82PortraitPrefix) +
                                                       std::to_string(player->Field6) + n::kModule82PortraitSuffix));
        if (levelLabel) levelLabel->SetText(FormatThousands(player->Level));
    } else {
        // An entity without a portrait keeps the frame's other contents.
        if (!entity->PortraitKey) return;
        ShowPortrait(framework::AssetPaths::SimplePath(std::string(n::kModule82PortraitPathPrefix) +
                                                       *entity->PortraitKey + n::kModule82IconPathSuffix));
    }
    if (nameLabel)
        nameLabel->SetText(
            framework::TextTable::Concat({n::kModule82NameTextPrefix, *entity->ExtraText, n::kModule82NameTextSuffix}));
    // A player is an actor too (its level is its record's, shown above).
    const scene::ActorData* actor = scene::ActorValuesOf(entity.get());
    // Without actor values there is no health to show: portrait and name are already updated by
    // now, while percentage, gauge and the gauge's entity id keep what they had.
    if (!actor) return;
    if (levelLabel && !player) levelLabel->SetText(FormatThousands(actor->level));
    // Has to follow the level text, since the name is placed by the width of that label: a width
    // of 20 puts it at 20 + 65 + 2 = 87.
    if (nameLabel && levelLabel)
        nameLabel->transform()->SetLocalPosition(
            Vector3(float(levelLabel->GetWidth() + kTargetLevelX + 2), float(kTargetRowY), 0));
    // Zero health needs its own text because GaugePercent does not go below 1: for 0 of 500 it
    // would return 1, the same as for 1 of 500.
    const std::string percent =
        actor->hp != 0 ? std::to_string(GaugePercent(actor->hp, actor->maxHp)) : Text(n::kModule82TextZeroHealth);
    if (percentLabel) percentLabel->SetText(percent + Text(n::kModule82TextPercentSuffix));
    if (!gauge) return;
    gauge->SetFirst(actor->hp, actor->maxHp);
    gauge->SetSecond(100, 100);
    // Setting the same entity again only updates the bar values. A different id is recorded for
    // Refresh to look up, the bars are synchronised, and the change is counted once.
    if (gauge->EntityId != entity->EntityId) {
        gauge->EntityId = entity->EntityId;
        gauge->SyncBars(false);
        ++syncs;
    }
}

// Updates the health of the entity already shown; portrait, level, name and the gauge's id are
// left alone. The percentage is worked out from the full 64-bit values, and only the numbers given
// to the bar are clamped.
void Module82Item::SetGauge(int64_t value, int64_t maximum) {
    if (percentLabel)
        percentLabel->SetText(std::to_string(GaugePercent(value, maximum)) + Text(n::kModule82TextPercentSuffix));
    // The values are an actor's health (32-bit).
    if (gauge) gauge->SetFirst(ClampToInt32(value), ClampToInt32(maximum));
}

// The cast yields null both for an empty frame and for an entity that is not a player, so either
// kind of tap ends at the first test. The popup is a child of the frame and moves and hides with
// it.
void Module82Item::OnPortraitClick(engine::GameObject*) {
    const auto* player = dynamic_cast<const framework::PlayerData*>(data.get());
    if (!player) return;
    engine::Handle<engine::GameObject> popup = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    popup->SetName(n::kModule82TargetPopupName);
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = player->ExtraText.value_or("");
    target->id = player->EntityId;
    target->level = player->Level;
    engine::Handle<ui::PlayerActionMenu> menu = popup->AddComponent<ui::PlayerActionMenu>();
    menu->SetTarget(target, nullptr, 0);
    // Places the menu 60 units below the portrait's own position, at (32, -117).
    menu->SetPosition(kTargetPortraitX, kTargetPortraitY - 60, 0);
}

// A maximum of 0 is answered first, which keeps it out of the division below: 5 of 0 gives 100,
// and 0 of 0 gives 1.
int32_t GaugePercent(int64_t value, int64_t maximum) {
    if (maximum == 0) return value > 0 ? 100 : 1;
    const float ratio = float(value) / float(maximum) * 100.0f;
    // The fraction is cut off, not rounded, before the limits apply: 2 of 3 is 66.67 and gives 66,
    // 1 of 1000 is 0.1 and is raised from 0 to 1, and 150 of 100 is lowered to 100.
    return std::clamp(int32_t(std::trunc(ratio)), 1, 100);
}

}  // namespace features
