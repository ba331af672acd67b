/*
 * Creates the level-progress bar on demand and sizes its fill from the own character's level and
 * progress. Instance() makes the object and keeps its component in one shared handle. Build(),
 * which Start() calls, adds the sprites and ends with a first Refresh(). Refresh() takes the
 * values from DataManager, lets FillWidth() turn them into a width and applies it to the fill.
 * Nothing here watches for changes, so after a level or progress change Refresh() has to be called
 * again.
 */
#include "features/module82/Module82PlayerInfo.h"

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

// The handle is a function-local static, so it is constructed on the first call and doesn't depend
// on the initialisation order of other globals.
engine::Handle<Module82PlayerInfo>& InfoSlot() {
    static engine::Handle<Module82PlayerInfo> info;
    return info;
}
}  // namespace

// Returns the bar in the handle, or makes a new one when the handle is empty. It doesn't call
// Build() itself, so a caller can't count on strip, fill and caption being set on return.
Module82PlayerInfo* Module82PlayerInfo::Instance() {
    if (InfoSlot()) return InfoSlot().get();
    // The parent is chosen once, at creation. An anchor set after that doesn't move the bar, so
    // the anchor has to be in place before the first call; without one the bar hangs on the UI
    // root.
    engine::GameObject* anchor = ui::HudScreenAnchors::BottomCentreAnchor.get();
    auto object = UIFactory::AddChildAt(anchor ? anchor : ui::UIRoots::UIRoot(), 0, 0, 0);
    object->SetName(kObjectName);
    InfoSlot() = object->AddComponent<Module82PlayerInfo>();
    // The UI scale is read only here, so an existing bar doesn't follow a later change of it.
    const float scale = framework::CurrentUiScale();
    object->transform()->SetLocalScale(Vector3(scale, scale, scale));
    object->transform()->SetLocalPosition(Vector3(0, -6, 0));
    return InfoSlot().get();
}

// Scales progress / need to kFullWidth: 500 of a needed 1000 gives 545 of 1090. Unusable table
// data gives 0, which Refresh() shows as no fill.
int32_t Module82PlayerInfo::FillWidth(const framework::JsonValue* table, int32_t level, int64_t progress) {
    // Done before both lookups, so they see the reduced level: 1001 becomes 1 and 2035 becomes 35,
    // while 1000 stays as it is.
    if (level >= 1001) level %= 1000;
    if (!table || !table->IsObject()) return 0;
    const framework::JsonValue* max = table->AsObject().Find(kLevelTableMaxKey);
    // Tested before the level's own entry is read, so the top level shows a full bar even when the
    // table has no entry for it.
    if (max && max->IsInt() && level >= max->AsInt()) return kFullWidth;
    // Entries are keyed by the level as decimal text, and the first array element is the progress
    // needed.
    const framework::JsonValue* entry = table->AsObject().Find(std::to_string(level));
    if (!entry || !entry->IsArray() || entry->AsArray().empty() || !entry->AsArray()[0].IsInt()) return 0;
    const int64_t needed = entry->AsArray()[0].AsInt();
    if (needed <= 0) return 0;
    // Dividing as doubles keeps the fraction, and the cap stops surplus progress from drawing past
    // the full width.
    const double ratio = std::min(double(progress) / double(needed), 1.0);
    // The cast drops the fraction: a third of the need gives 363. Progress below 1/1090 of the
    // need therefore still counts as 0.
    return int32_t(ratio * kFullWidth);
}

void Module82PlayerInfo::Build() {
    // A second call would otherwise add another set of sprites to the same object.
    if (built) return;
    built = true;
    engine::GameObject* root = gameObject();
    strip = Sprite(root, n::kModule82BarBackSprite, 0, 11, kStripWidth, 10, 0);
    if (strip) strip->transform()->SetLocalPosition(Vector3(0, 11, -10));
    // The fill is a plain sprite of the first shared atlas.
    fill = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(root);
    fill->gameObject()->SetName(n::kModule82LevelFillName);
    fill->SetPivot(3);
    fill->SetAtlas(ui::UIAssets::GetAtlasA());
    fill->SetSpriteName(n::kModule82BarFillSprite);
    // The x is -1136 / 2 + 40 = -528, which is 40 units to the right of the caption's -568.
    fill->transform()->SetLocalPosition(Vector3(float(-kStripWidth / 2 + 40), 11, 0));
    fill->SetDepth(1);
    // A starting width only; it remains 1 if the Refresh() at the end finds no local player.
    fill->SetDimensions(1, kFillHeight);
    caption = Sprite(root, n::kModule82MarkSprite, float(-kStripWidth / 2), 15, 50, 20, 3);
    if (caption) {
        caption->SetPivot(3);
        caption->transform()->SetLocalPosition(Vector3(float(-kStripWidth / 2), 15, 0));
    }
    // Starting at -450 with steps of 100, the ten ticks run to 450 and so lie evenly about the
    // centre.
    auto ticks = UIFactory::AddChildAt(root, -450, 11, 0);
    ticks->SetName("Module82LevelTicks");
    for (int32_t i = 0; i < 10; ++i) {
        auto tick = Sprite(ticks.get(), ui::LoadingOverlay::kBlankSprite, float(100 * i), 0, 3, 10, 3);
        if (tick) tick->SetColor(1, 1, 1, 0.5f);
    }
    // A panel already on the object is kept along with its own depth.
    if (!root->GetComponent<uikit::UIRenderPanel>()) root->AddComponent<uikit::UIRenderPanel>()->SetDepth(15);
    // Has to come after the fill is made, since Refresh() returns at once without it.
    Refresh();
}

void Module82PlayerInfo::Refresh() {
    if (!fill) return;
    auto own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the bar keeps whatever it showed last.
    if (!own) return;
    auto table = framework::ConfigTables::Instance().Get(kLevelTable);
    const int32_t w = FillWidth(table.get(), own->Level, own->Field18);
    // A width of 0 or less hides the fill instead of resizing it, and the next positive width
    // shows it again.
    fill->gameObject()->SetActive(w > 0);
    if (w > 0) fill->SetDimensions(w, kFillHeight);
}

}  // namespace features
