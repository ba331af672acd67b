/*
 * Formats counts, clock times and one-value texts for display, works out a gauge's percentage and
 * starts the tween that slides a part to a new place. The functions keep no state between calls,
 * so they can be used in any order. A zero maximum, a negative time and a null object are caught
 * at the top of their function, before the division, the formatting or the tween.
 */
#include "features/module82/Module82Hud.h"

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

// Builds the text back to front, since groups of three are counted from the last digit, and turns
// it round at the end. For 1234567 the loop yields "765,432,1", which reverses to "1,234,567".
std::string FormatThousands(int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -(value + 1) + 1 : value);
    std::string out;
    int32_t count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // The comma is written only when another digit follows a full group, so 100 stays "100"
        // and 1000 becomes "1,000".
        if (count > 0 && count % 3 == 0) out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    // The sign goes in last because the text is still reversed here: -1234 stands as "432,1-"
    // until the turn makes it "-1,234".
    if (negative) out.push_back('-');
    std::reverse(out.begin(), out.end());
    return out;
}

// The result stays within 1 to 100, so a gauge fed with it never gets 0. 1 of 3 gives 33, as the
// fraction is cut off; 1 of 1000 gives 0 and is raised to 1; 150 of 100 is lowered to 100.
int32_t GaugePercent(int64_t value, int64_t maximum) {
    // Without a maximum there is no ratio to take: a positive value counts as full, zero or less
    // as the lowest step.
    if (maximum == 0) return value > 0 ? 100 : 1;
    const float ratio = float(value) / float(maximum) * 100.0f;
    return std::clamp(int32_t(std::trunc(ratio)), 1, 100);
}

// A null object starts no tween. The arguments are a flat list of names and values, so a new one
// must be added as a pair.
void SlideTo(engine::GameObject* object, Vector3 target, float seconds) {
    if (!object) return;
    tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(object),
                                  tween::TweenEngine::BuildArgs({"position", target, "duration", seconds, "local", true,
                                                                 "easing", tween::EasingKind::QuadOut}));
}

// ---------------------------------------------------------------- own status row

std::string FormatOnce(const std::string& text, int32_t value) {
    // Copies the text from left to right and puts the value in for each "{0}", however often it
    // occurs. A doubled brace gives one plain brace, so "{{0}}" comes out as "{0}" and not as the
    // number. Other placeholders such as "{1}" are copied unchanged.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += std::to_string(value);
            // Skips two characters and leaves the third to the loop's own step; the doubled braces
            // below need one extra step for the same reason.
            i += 2;
        } else if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            out.push_back(text[i]);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string ClockText(int32_t seconds) {
    // Without this, -65 would print as "-1:-5", because both the quotient and the remainder are
    // negative.
    if (seconds < 0) seconds = 0;
    char buffer[16];
    // Minutes are not carried into hours, so 3725 seconds read "62:05". The largest int32 gives
    // "35791394:07", eleven characters, which fits the buffer with its terminator.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

}  // namespace features
