/*
 * Shows frame rate, frame time and memory use in a small label with a toggle button. Instance
 * makes the object inactive, Show turns it on, and Start builds the label and the button. Update
 * counts frames and, once per interval, works out new figures, rewrites the label and publishes
 * the rate to SceneContext. Text chooses the line's form by platform and by the expanded state
 * that OnToggle flips, so all label updates go through it.
 */
#include "features/module82/PerformanceMonitor.h"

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

// A static inside the function is made on first use, so it does not depend on the order in which
// global objects are set up. It is returned by reference because Instance assigns to it.
engine::Handle<PerformanceMonitor>& MonitorSlot() {
    static engine::Handle<PerformanceMonitor> monitor;
    return monitor;
}
}  // namespace

// ---------------------------------------------------------------- performance monitor

PerformanceMonitor* PerformanceMonitor::Instance() {
    if (!MonitorSlot()) {
        MonitorSlot() =
            UnderParent<PerformanceMonitor>(ui::GameObjectUtil::FindCached5(), kObjectName, Vector3(-345, 322, 0));
        // The monitor starts switched off: an inactive object gets no updates, so nothing is
        // counted or drawn until Show.
        MonitorSlot()->gameObject()->SetActive(false);
    }
    return MonitorSlot().get();
}

void PerformanceMonitor::Show() {
    gameObject()->SetActive(true);
    // An existing panel is reused, so calling Show again adds no second one and only sets the
    // depth anew. Having its own panel lets the monitor be ordered against the other panels as a
    // whole.
    auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);
    shown = true;
}

// Both figures are rounded to one decimal, so 59.94 and 16.68 give "FPS 59.9  16.7ms". snprintf
// cuts an overlong result at the buffer's end instead of writing past it.
std::string PerformanceMonitor::Line(float rate, float time) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "FPS %.1f  %.1fms", double(rate), double(time));
    return buffer;
}

// Only the memory part is formatted here and then added to the common line, so 85.5 and 4096 add "
// 85.5MB / 4096MB".
std::string PerformanceMonitor::ExpandedLine(float rate, float time, double usedMiB, int32_t deviceMB) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "  %.1fMB / %dMB", usedMiB, int(deviceMB));
    return Line(rate, time) + buffer;
}

// The first memory figure is the used amount, total less free: a total of 4096 with 1500 free
// shows "2596MB / 4096MB".
std::string PerformanceMonitor::DeviceLine(float rate, float time, int32_t totalMB, int32_t freeMB) {
    return Line(rate, time) + "  " + std::to_string(totalMB - freeMB) + "MB / " + std::to_string(totalMB) + "MB";
}

// On Android the device's memory is shown whatever the expanded state. Elsewhere the short line is
// the default, and the expanded one adds the used heap and the device's memory.
std::string PerformanceMonitor::Text() const {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        return DeviceLine(frameRate, frameTime, framework::DeviceInfo::SystemMemoryMB(),
                          framework::DeviceInfo::FreeMemoryMB());
    if (!expanded) return Line(frameRate, frameTime);
    // The heap size is in bytes, and dividing as double keeps the fraction: 89128960 bytes give
    // 85.0.
    const double usedMiB = double(engine::Profiler::usedHeapSize()) / (1024.0 * 1024.0);
    return ExpandedLine(frameRate, frameTime, usedMiB, engine::SystemInfo::systemMemorySize());
}

void PerformanceMonitor::Start() {
    // The first interval has to begin here. Counting from time 0 would spread the first frames
    // over the whole startup and show a rate far too low.
    lastTime = engine::Time::realtimeSinceStartup();
    frames = 0;
    label = UIFactory::CreateLabel(gameObject(), "FPS", 113, -150, 100, 30, 20);
    if (label) {
        label->SetPivot(0);
        label->SetEffectStyle(2);
        label->SetEffectDistance(ui::TextStyle::EffectDistance);
        label->SetEffectColor(engine::Color(21 / 255.0f, 21 / 255.0f, 21 / 255.0f, 1));
        label->SetDimensions(320, 100);
        // Replaces the "FPS" given at creation with a full line, so the label is complete before
        // the first interval ends. The figures in it are still the initial ones.
        label->SetText(Text());
    }
    toggle = UIFactory::CreateWidget(gameObject(), "", 0, 0, 125, 60, 24);
    SetToggleSprite(n::kModule82PerfToggleSpriteA);
    toggle->transform()->SetLocalScale(Vector3(1, 1, 1));
    toggle->transform()->SetLocalPosition(Vector3(214, -93, 0));
    // Overrides the 125 by 60 size passed at creation.
    toggle->SetSize(75, 40);
    toggle->onClick = uikit::UIObjectEventHandler::Callback(this, &PerformanceMonitor::OnToggle);
    toggle->SetDepth(1);
}

// Enters the sprite under its own name for all five button states, so pressing, hovering or
// disabling the toggle keeps the same picture.
void PerformanceMonitor::SetToggleSprite(const char* sprite) {
    if (!toggle) return;
    for (const char* part : {ui::LiteralTable::kNormal, ui::LiteralTable::kPressed, ui::LiteralTable::kHover,
                             ui::LiteralTable::kSingle, ui::LiteralTable::kDisabled})
        ui::LiteralTable::Add(sprite, part, sprite);
    // If no shared atlas has the sprite, the toggle keeps the atlas it had.
    if (uikit::UISpriteAtlas* atlas = UIFactory::SharedAtlasOf(sprite)) toggle->atlas = atlas;
    toggle->spriteName = sprite;
    // Atlas and sprite name are set first because the background takes its atlas from the toggle
    // and the state sprites are applied after that. Without a background yet, only the toggle's
    // own fields change.
    if (toggle->background) {
        toggle->background->SetAtlas(toggle->atlas.get());
        toggle->ApplyStateSprites();
    }
}

void PerformanceMonitor::Update() {
    ++frames;
    const float now = engine::Time::realtimeSinceStartup();
    // The frame that passes the interval closes it, and the sum is divided by the time really
    // elapsed rather than by the interval. With 30 frames in 0.5 seconds the rate is 60 and the
    // frame time 1000 / 60, about 16.7 ms, so a late frame does not distort the result.
    if (now > lastTime + interval) {
        frameRate = float(frames) / (now - lastTime);
        // The frame time is derived from the average rate and not measured per frame, so one slow
        // frame is blended into the rest. The lower bound keeps the divisor above zero.
        frameTime = 1000.0f / std::max(frameRate, 0.00001f);
        // The count and the start time must be reset together, as the next rate divides one by the
        // span since the other.
        frames = 0;
        lastTime = now;
        // The text changes only with the figures.
        if (label) label->SetText(Text());
        // The conversion cuts off the fraction, so 59.9 is published as 59 while the label shows
        // 59.9.
        framework::SceneContext::FrameRate = int32_t(frameRate);
    }
}

void PerformanceMonitor::OnToggle(engine::GameObject*) {
    expanded = !expanded;
    // Written at once, since Update would change the text only when the current interval ends.
    if (label) label->SetText(Text());
    SetToggleSprite(expanded ? n::kModule82PerfToggleSpriteB : n::kModule82PerfToggleSpriteA);
    // The request goes out on each press, whether the line is being expanded or shortened.
    framework::WindowOpenRequest request;
    request.windowName = kDetailWindow;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace features
