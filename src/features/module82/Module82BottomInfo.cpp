/*
 * Shows the own character's statuses as a row of icons and, on one map, counts down their
 * remaining seconds. SetStatuses copies the list, looks up the icons in the status table, reuses
 * one cell per status id and decides whether the one-second tick must run. TickCountdowns lowers
 * the copied seconds, writes them to the labels and stops itself when nothing is left to count. A
 * tap goes from the clicked object to the status id, then to the status, whose description is
 * built from table text and its values.
 */
#include "features/module82/Module82BottomInfo.h"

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

// Returns nullopt when the table, the key or a string value is missing, which keeps a missing
// entry apart from an empty one. The countdown test relies on that difference; the icon and text
// lookups turn both into an empty string.
std::optional<std::string> StatusText(const std::string& key) {
    auto table = framework::ConfigTables::Instance().Get(Module82BottomInfo::kStatusTable);
    if (!table || !table->IsObject()) return std::nullopt;
    const framework::JsonValue* v = ui::ConfigPath::GetNode(table.get(), key);
    if (!v || !v->IsString()) return std::nullopt;
    return v->AsString();
}
}  // namespace

void Module82BottomInfo::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
}

// Replaces the whole row. Existing cells are hidden and then shown again if their id is in the new
// list, so an icon whose status ended disappears without being destroyed.
void Module82BottomInfo::SetStatuses(const std::vector<OwnStatus>& list) {
    instance = this;
    for (auto& [id, cell] : cells)
        if (cell) cell->gameObject()->SetActive(false);
    // A copy is needed because the loop below and TickCountdowns write the counting flag and the
    // remaining seconds into the entries.
    statuses = list;
    int32_t mapId = 0;
    // If the current map is not known, this is false and the row shows without starting a
    // countdown.
    const bool countdownMap = scene::SceneState::TryCurrentMapId(mapId) && mapId == kCountdownMap;
    // What a status shows depends on its id alone: the icon's path (which
    // looks for the file) and whether it counts down are found once per id
    // in the list, so a list that repeats ids costs a lookup per id.
    struct Look {
        std::string path;
        bool countdown = false;
    };
    // Lives for one call, so a change of map is taken into account the next time the list is set.
    std::unordered_map<int32_t, Look> looks;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        OwnStatus& status = statuses[i];
        // fresh is true for the first entry with an id. For ids 5, 5, 8 the table is read for the
        // first and the third entry.
        auto [found, fresh] = looks.try_emplace(status.id);
        Look& look = found->second;
        if (fresh) {
            const std::string key = std::to_string(status.id);
            look.path = framework::AssetPaths::SimplePath(std::string(n::kModule82StatusIconPathPrefix) +
                                                          StatusText(key + kIconKeySuffix).value_or("") +
                                                          n::kModule82IconPathSuffix);
            // The entry's presence is what counts, even if its text is empty. Off the countdown
            // map the lookup is skipped.
            look.countdown = countdownMap && StatusText(key + kCountdownKeySuffix);
        }
        const std::string& path = look.path;
        if (look.countdown) {
            status.counting = true;
            // With an end time of 1000 and a server time of 940 the status has 60 seconds left. An
            // end already passed gives 0 or less, which the tick passes over.
            status.remainingSeconds = int32_t(status.endTime - framework::SceneContext::ServerTime);
        }
        // Adds an empty handle for an id not seen before. If the cell cannot be made the handle
        // stays empty, and the next list tries again.
        engine::Handle<ui::CellGroupView>& cell = cells[status.id];
        if (!cell) {
            cell = UIFactory::AddChildComponent<ui::CellGroupView>(gameObject(), 0, 0, 0);
            if (!cell) continue;
            cell->SetSize(kCellSize, kCellSize);
            cell->SetTextureName(path);
            cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82BottomInfo::OnStatusClick);
            cell->SetFlag(true);
            if (status.counting) {
                // The label starts empty and gets its first text from the next tick, not from
                // here.
                auto label = UIFactory::CreateLabel(cell->gameObject(), "", 0, 34, 100, 30, 20);
                if (label) {
                    label->SetPivot(4);
                    label->transform()->SetLocalPosition(engine::Vector3(0, 34, 0));
                    label->SetColor(1, 0, 0, 1);
                    countdownLabels[status.id] = label;
                }
            }
        } else {
            cell->SetTextureName(path);
        }
        // The place follows the index in the list: x is 0, 45, 90 and so on. An id listed twice
        // has one cell, which ends at its later index.
        cell->SetPosition(float(kSlotStep * int32_t(i)), 0, 0);
        cell->gameObject()->SetActive(true);
    }
    // On other maps a tick that is still running is left alone here; it ends by itself once
    // TickCountdowns finds nothing to count.
    if (!countdownMap) return;
    const bool any = std::any_of(statuses.begin(), statuses.end(),
                                 [](const OwnStatus& s) { return s.counting && s.remainingSeconds > 0; });
    // ticking mirrors whether the repeating call is scheduled. Without that check, each new list
    // would add another call and the seconds would run too fast.
    if (any && !ticking) InvokeRepeating(kTickMethod, 1.0f, 1.0f);
    if (!any && ticking) CancelInvoke(kTickMethod);
    ticking = any;
}

// Gives the first match, or null. The pointer goes into statuses, so it must not be kept across a
// call of SetStatuses.
const OwnStatus* Module82BottomInfo::FindStatus(int32_t id) const {
    for (const OwnStatus& s : statuses)
        if (s.id == id) return &s;
    return nullptr;
}

bool Module82BottomInfo::HasStatus(int32_t id) const { return FindStatus(id) != nullptr; }

std::string Module82BottomInfo::Description(const OwnStatus& status) const {
    std::string text = StatusText(std::to_string(status.id) + kTextKeySuffix).value_or("");
    // Each pass fills every "{0}" and strips one layer of doubled braces, so later values reach
    // escaped places. With values 5 and 7, "{0} and {{0}}" becomes "5 and {0}" and then "5 and 7".
    for (int32_t v : status.values) text = FormatOnce(text, v);
    // This id gets its own closing text whatever its end time is, so it must be tested before the
    // check for -1.
    if (status.id == 5011) return text + framework::TextTable::GetTextById(110965);
    if (status.endTime == -1) return text;
    return text + framework::TextTable::GetTextById(100754);
}

void Module82BottomInfo::OnStatusClick(engine::GameObject* clicked) {
    for (const auto& [id, cell] : cells) {
        // The cell is found by comparing objects, not names, so the icons can change places
        // without affecting taps.
        if (!cell || cell->gameObject() != clicked) continue;
        const OwnStatus* status = FindStatus(id);
        if (!status) return;
        // Status 5011 is passed on as having no end time, in line with Description, which does not
        // give it the closing text of timed statuses.
        const int64_t end = status->id == 5011 ? -1 : status->endTime;
        if (TextPopup* popup = TextPopup::Show(Description(*status), end)) popup->Show();
        return;
    }
}

// Counts locally between lists; SetStatuses works the seconds out from the server time again.
void Module82BottomInfo::TickCountdowns() {
    bool counted = false;
    for (OwnStatus& s : statuses) {
        if (!s.counting || s.remainingSeconds <= 0) continue;
        --s.remainingSeconds;
        // Also set on the tick that reaches 0. A status with 1 second left shows 00:00 on this
        // tick, and the following one finds nothing and cancels the calls.
        counted = true;
        auto it = countdownLabels.find(s.id);
        if (it != countdownLabels.end() && it->second) it->second->SetText(ClockText(s.remainingSeconds));
    }
    if (!counted && ticking) {
        CancelInvoke(kTickMethod);
        // Must be cleared with the cancel, or SetStatuses would believe the tick is still running
        // and never start it again.
        ticking = false;
    }
}

// Makes one pass from left to right and does not scan the inserted number again. A single brace
// that is not part of "{0}" is copied as it is.
std::string FormatOnce(const std::string& text, int32_t value) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += std::to_string(value);
            // Together with the loop's own step this skips the three characters of the
            // placeholder.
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

// 3725 seconds give "62:05", and negative input gives "00:00". The largest int32_t gives
// "35791394:07", 11 characters, which fits the buffer with its terminator.
std::string ClockText(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

}  // namespace features
