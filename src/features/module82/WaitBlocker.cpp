/*
 * Builds a waiting overlay on demand and keeps one at a time for the whole program. Instance hands
 * out the live overlay or creates it under a fixed layer parent, and Start then fills it with a
 * text, a dim square and a touch collider. The shared state is a single handle in BlockerSlot,
 * which reads as empty once the overlay's object is gone. A caller gets the overlay from Instance,
 * calls Show, and removes the object when the wait ends.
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

namespace {

// ---------------------------------------------------------------- wait blocker

engine::Handle<WaitBlocker>& BlockerSlot() {
    // A function-local static, so the handle is built on first use and lives until the program
    // ends. It is returned by reference because Instance both tests it and stores the new overlay
    // in it.
    static engine::Handle<WaitBlocker> blocker;
    return blocker;
}
}  // namespace

// Returns the overlay that still exists, or builds one when the slot is empty, either on the first
// call or after the last object was removed. Two calls during one wait therefore give the same
// object, with no second collider stacked on the first. The raw pointer does not keep the overlay
// alive, so fetch it again for each wait instead of storing it.
WaitBlocker* WaitBlocker::Instance() {
    if (!BlockerSlot()) {
        // The layer parent, found by its fixed name as the loading overlay
        // finds it.
        engine::Handle<engine::GameObject> parent = engine::GameObject::Find(ui::GameObjectUtil::kFixedNames[6]);
        // The new component goes into the slot before anything is returned, so the next call finds
        // it. Its local position is the parent's origin, which the offsets set in Start are
        // measured from.
        BlockerSlot() = UnderParent<WaitBlocker>(parent.get(), kObjectName, Vector3(0, 0, 0));
    }
    // Instance does not activate the object itself: an overlay that was switched off comes back
    // still off, and Show has to be called on it.
    return BlockerSlot().get();
}

// Builds the children once for each overlay object. The label and square handles stay empty until
// this has run, so code that takes a fresh overlay from Instance must test them before use.
void WaitBlocker::Start() {
    auto panel = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    panel->SetName("WaitBlockerPanel");
    panel->AddComponent<uikit::UIRenderPanel>();
    // The text sits at the panel's origin, which is the overlay's own origin too, because the
    // panel was added at 0, 0.
    label = UIFactory::CreateLabel(panel.get(), framework::TextTable::GetTextById(kTextId), 0, 0, 100, 30, 20);
    if (label) {
        // The styling is skipped when no label was made; the square and the collider below are
        // still built.
        label->SetPivot(4);
        label->SetEffectStyle(2);
        label->SetEffectDistance(ui::TextStyle::EffectDistance);
        label->SetEffectColor(engine::Color(21 / 255.0f, 21 / 255.0f, 21 / 255.0f, 1));
    }
    // The loading overlay's plain backdrop sprite.
    square = Sprite(gameObject(), ui::LoadingOverlay::kBlankSprite, 480, -320, 50, 50, -1);
    // The handle is tested first because the sprite may not have been made. Without it the overlay
    // still blocks touches through the collider.
    if (square) {
        square->gameObject()->SetName("WaitBlockerSquare");
        // Black at 40 percent opacity, so what lies behind the square stays visible through it.
        square->SetColor(0, 0, 0, 0.4f);
        // This replaces the 480, -320 given at creation. The square ends up 40 units above the
        // text, horizontally centred on it.
        square->transform()->SetLocalPosition(Vector3(0, 40, 0));
    }
    // The collider is on the overlay's own object, not on the panel, so switching that object on
    // or off switches the blocking along with the visuals. Centred at the origin with size 1500 by
    // 1000, it reaches 750 units to each side and 500 up and down.
    auto collider = gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(1500, 1000, 0));
}

}  // namespace features
