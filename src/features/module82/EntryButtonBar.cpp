/*
 * Runs a bar of entry buttons that slides in at the bottom centre of the screen and opens a window
 * for the entry clicked. Instance creates the bar inactive and below its shown place, Init has to
 * build the cells before the refresh and layout methods have anything to work on, and Show and
 * Hide then slide it in and out. The flag hidingAllowed ties the parts together: FindEntry clears
 * it to hold the bar open for a guide, Hide does nothing while it is clear, and an entry click or
 * SetEntryGuide(true) sets it again. A touch on the background closes the bar and is passed to
 * whatever lies behind it.
 */
#include "features/module82/EntryButtonBar.h"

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

// A function-local static is built on first use, so the slot does not depend on the order in which
// source files initialise their globals. It is returned by reference because Instance assigns to
// it.
engine::Handle<EntryButtonBar>& BarSlot() {
    static engine::Handle<EntryButtonBar> bar;
    return bar;
}
// Vertical offsets from AnchorY. With the anchor at y 100 the bar rests at -150 when hidden and at
// 94 when shown, a slide of 244 units.
constexpr float kBarHiddenDy = -250, kBarShownDy = -6;
}  // namespace

// Creates the bar on the first call and returns the same one while the handle stays set. Without a
// UI root the object is still made, but without a parent or the root's layer. The cells are not
// built here; that is left to Init.
EntryButtonBar* EntryButtonBar::Instance() {
    if (BarSlot()) return BarSlot().get();
    engine::GameObject* uiRoot = ui::UIRoots::UIRoot();
    auto object = engine::GameObject::Create(kObjectName);
    if (uiRoot) {
        object->SetLayer(uiRoot->layer());
        object->transform()->SetParent(uiRoot->transform(), false);
    }
    BarSlot() = object->AddComponent<EntryButtonBar>();
    object->transform()->SetLocalPosition(Vector3(0, 0, 0));
    object->transform()->SetLocalScale(Vector3(1, 1, 1));
    object->SetActive(false);
    // AnchorY is a member function, so this can run just after the slot has been filled by
    // AddComponent.
    object->transform()->SetLocalPosition(Vector3(0, BarSlot()->AnchorY() + kBarHiddenDy, 0));
    return BarSlot().get();
}

// Slots stand 115 apart from -450 on, scaled and then cut towards zero. At scale 1, slot 0 gives
// -450 and slot 3 gives -105; at scale 0.5, slot 3 gives -52.5, which becomes -52.
int32_t EntryButtonBar::SlotX(int32_t slot, float scale) {
    return int32_t(std::trunc(float(115 * slot - 450) * scale));
}

float EntryButtonBar::AnchorY() const {
    engine::GameObject* anchor = ui::HudScreenAnchors::BottomCentreAnchor.get();
    return anchor ? anchor->transform()->localPosition().y : 0.0f;
}

// The row order is the order on screen, since Init creates the cells in it and LayoutEntries hands
// out slots in the order of the cells. The ids have to be distinct, because cells are found by the
// name built from them.
const std::vector<EntryButtonBar::EntryRow>& EntryButtonBar::Entries() {
    static const std::vector<EntryRow> rows = {
        {n::kModule82BarIdModule78, n::kModule82BarIconModule78, n::kModule78WindowName},
        {n::kModule82BarIdModule88, n::kModule82BarIconModule88, item_names::Module88Window},
        {n::kModule82BarIdModule62, n::kModule82BarIconModule62, jump_names::Module62Window},
        {n::kModule82BarIdModule53, n::kModule82BarIconModule53, n::kModule53WindowName},
        {n::kModule82BarIdModule65, n::kModule82BarIconModule65, n::kModule65WindowName},
        {n::kModule82BarIdModule75, n::kModule82BarIconModule75, n::kModule82BarModule75Window},
        {n::kModule82BarIdModule89, n::kModule82BarIconModule89, jump_names::Module89Window},
        {n::kModule82BarIdModule48, n::kModule82BarIconModule48, jump_names::Module48Window},
        {n::kModule82BarIdModule20, n::kModule82BarIconModule20, n::kModule20WindowName}};
    return rows;
}

// Safe to call repeatedly: once ready is set, a further call returns before it can add a second
// collider or a second set of cells.
void EntryButtonBar::Init() {
    if (ready) return;
    engine::GameObject* bar = gameObject();
    if (!child) {
        child = UIFactory::AddChildAt(bar, 0, 0, 0);
        if (child) child->SetName(kObjectName);
    }
    auto collider = bar->AddComponent<engine::BoxCollider>();
    const float w = float(framework::SceneMath::ScreenWidth), h = float(framework::SceneMath::ScreenHeight);
    // The collider is as large as the screen and raised by half its height, so it reaches from the
    // bar's own origin upwards. With a height of 640 it covers local y 0 to 640 and catches
    // touches that miss the buttons.
    collider->SetCenter(Vector3(0, h * 0.5f, 0));
    collider->SetSize(Vector3(w, h, 0));
    uikit::UIEventRelay::Get(bar)->onClick =
        uikit::UIObjectEventHandler::Callback(this, &EntryButtonBar::OnBackgroundClick);
    if (!bar->GetComponent<uikit::UIRenderPanel>()) bar->AddComponent<uikit::UIRenderPanel>();
    for (const EntryRow& row : Entries()) {
        // The prefix plus the id becomes the object's name, and that name is the key for FindCell,
        // WindowOf and OnEntryClick. A button that could not be created is skipped, so a position
        // in cells need not match a position in Entries.
        auto cell = GameGlobals::CreateScaledButton(bar, std::string(kEntryPrefix) + row.id, n::kModule82BarCellFrameA,
                                                    n::kModule82BarCellFrameB, "", kCellSize, kCellSize, 0, 0, true);
        if (!cell) continue;
        cell->SetDepth(1);
        auto icon = UIFactory::CreateButton(cell->gameObject(), row.icon, 0, 0);
        if (icon) {
            icon->SetDimensions(kIconSize, kIconSize);
            icon->SetDepth(3);
            icon->gameObject()->SetName(kIconName);
        }
        cells.push_back(cell);
    }
    // Has to be set before the next call, because RefreshOpenStates returns at once while ready is
    // false.
    ready = true;
    RefreshOpenStates();
}

ui::IconCell* EntryButtonBar::FindCell(const std::string& name) const {
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->name() == name) return cell.get();
    return nullptr;
}

// Five entries are shown or hidden by whether their feature is open, and the Module89 entry by a
// flag of its own. The remaining entries keep the active state they have. The layout comes last
// because the slots depend on which cells are active.
void EntryButtonBar::RefreshOpenStates() {
    if (!ready) return;
    for (const EntryRow& row : Entries()) {
        const std::string id = row.id;
        if (id != n::kModule82BarIdModule62 && id != n::kModule82BarIdModule53 && id != n::kModule82BarIdModule65 &&
            id != n::kModule82BarIdModule75 && id != n::kModule82BarIdModule48)
            continue;
        if (ui::IconCell* cell = FindCell(kEntryPrefix + id))
            cell->gameObject()->SetActive(GameGlobals::IsFeatureOpen(row.window, false));
    }
    // This entry does not follow its own feature: while Module89's window is closed to the player,
    // WindowOf sends the click to Module41's window instead.
    if (ui::IconCell* cell = FindCell(std::string(kEntryPrefix) + n::kModule82BarIdModule89))
        cell->gameObject()->SetActive(GameGlobals::Module41Enabled);
    LayoutEntries();
}

void EntryButtonBar::LayoutEntries() {
    const float scale = framework::CurrentUiScale();
    int32_t k = 0;
    for (const auto& cell : cells) {
        if (!cell) continue;
        // The slot number advances for active cells alone, so hidden ones leave no gap. If the
        // second cell is hidden, the third takes slot 1, which is x -335 at scale 1.
        if (cell->gameObject()->activeSelf()) cell->SetPosition(float(SlotX(k++, scale)), float(kCellY), -10);
        // Hidden cells get the handler as well, because FindEntry can make one visible later
        // without running the layout again.
        cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &EntryButtonBar::OnEntryClick);
        cell->SetDepth(3);
    }
}

// Turns a cell name into the window to open, with three exceptions to the table. During a guide
// with a target, the Module78 entry opens that target; a closed Module89 falls back to Module41;
// and Module65 yields an empty string because OnEntryClick deals with it beforehand. An unknown
// name also yields an empty string, which the caller takes as nothing to open.
std::string EntryButtonBar::WindowOf(const std::string& entryName) {
    for (const EntryRow& row : Entries()) {
        if (entryName != std::string(kEntryPrefix) + row.id) continue;
        const std::string id = row.id;
        if (id == n::kModule82BarIdModule78 && GuideSession::IsActive() && GuideSession::targetItem &&
            !GuideSession::targetItem->empty())
            return *GuideSession::targetItem;
        if (id == n::kModule82BarIdModule89 && !GameGlobals::IsFeatureOpen(row.window, false))
            return jump_names::Module41Window;
        if (id == n::kModule82BarIdModule65) return "";
        return row.window;
    }
    return "";
}

void EntryButtonBar::OnEntryClick(engine::GameObject* clicked) {
    // Runs before the flag is set, so when FindEntry has blocked hiding, this click leaves the bar
    // up and later calls to Hide can close it.
    Hide();
    hidingAllowed = true;
    if (!clicked) return;
    const ui::PositionHolder at = GameGlobals::PositionUnderRoot(clicked);
    if (clicked->name() == std::string(kEntryPrefix) + n::kModule82BarIdModule65) {
        // The position is stored before the request goes out, so it is already in place for
        // whatever the request sets off. No window request is sent for this entry.
        Module65Data::OpenPosition = Vector3(at.x, at.y, at.z);
        Module65Data::RequestOutsideMap();
        framework::Send(framework::AppFacade::Instance(), Module82Note::SendFeatureId,
                        ui::FeatureBadgeState::IdForWindow(n::kModule65WindowName));
        return;
    }
    const std::string window = WindowOf(clicked->name());
    if (window.empty()) return;
    framework::WindowOpenRequest request;
    request.windowName = window;
    request.mode = 1;
    request.position = Vector3(at.x, at.y, at.z);
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

void EntryButtonBar::OnBackgroundClick(engine::GameObject*) {
    // Hide has to come first: through Slide it switches off the bar's collider, and the ray cast
    // by PassTouchThrough can then reach what lies behind. In the other order the ray would meet
    // the bar itself.
    Hide();
    PassTouchThrough(engine::Input::mousePosition());
}

void EntryButtonBar::Update() { HandleTouch(engine::Input::GetMouseButton(0), engine::Input::mousePosition()); }

// Called each frame with the state of the button, so touchBusy is set before the ray is cast to
// keep later frames of a held press from repeating the work. A Hide that gets past its guard
// clears it, and so does a hit on something other than the bar.
void EntryButtonBar::HandleTouch(bool held, Vector3 position) {
    if (!held || touchBusy) return;
    touchBusy = true;
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kTapRayLength)) return;
    if (!hit.collider) {
        touchBusy = false;
        return;
    }
    engine::Transform* hitTransform = hit.transform;
    const std::string name = hitTransform && hitTransform->parent() ? hitTransform->gameObject()->name()
                                                                    : hit.collider->gameObject()->name();
    // The bar and the empty child made in Init both carry this name. Entry buttons have prefixed
    // names of their own, so a touch on one goes to the else branch and is left to the button's
    // click handler.
    if (name == kObjectName) {
        Hide();
        PassTouchThrough(position);
    } else {
        touchBusy = false;
    }
}

void EntryButtonBar::PassTouchThrough(Vector3 position) {
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kPassRayLength) || !hit.collider) return;
    engine::GameObject* target = hit.collider->gameObject();
    // While hiding is not allowed the background keeps its collider: the
    // touch would come back to the bar itself, again and again.
    if (target == gameObject()) return;
    auto* relay = target->GetComponent<uikit::UIEventRelay>().get();
    if (!relay) return;
    // A click handler on the relay is called directly and ends the matter. The messages below are
    // for a relay without one, and with DontRequireReceiver it is no error if nothing on the
    // target answers them.
    if (relay->onClick) {
        relay->onClick(target);
        return;
    }
    target->SendMessage("OnClick", engine::Value(target), engine::SendMessageOptions::DontRequireReceiver);
    target->SendMessage("OnPress", engine::Value(true), engine::SendMessageOptions::DontRequireReceiver);
}

// With false it starts the guide on the entry that the last FindEntry stored, so FindEntry has to
// come first; without such an entry nothing happens. With true it ends the guide and allows hiding
// again, but does not close the bar itself.
void EntryButtonBar::SetEntryGuide(bool done) {
    if (!done) {
        if (pendingEntry) GuideSession::Start(pendingEntry->gameObject(), {}, 0, 0.01f);
        return;
    }
    hidingAllowed = true;
    GuideSession::End();
}

// Expects the full cell name, prefix included. The configuration lists badge ids for the entry,
// and each id leads to a window; the badge lights at the first id whose state is 1 and whose
// window's feature is open.
void EntryButtonBar::RefreshEntryBadge(const std::string& entryName) {
    ui::IconCell* cell = FindCell(entryName);
    if (!cell) return;
    const framework::JsonValue* table = ui::FeatureBadgeConfig::Table();
    const framework::JsonValue* list = ui::ConfigPath::GetNode(table, kBadgeListPrefix + entryName);
    const framework::JsonValue* badges = ui::ConfigPath::GetNode(table, ui::globals_names::kFeatureBadgeListPath);
    bool badge = false;
    if (list && list->IsArray())
        for (const framework::JsonValue& e : list->AsArray()) {
            // The list may hold ids as numbers or as strings. Other kinds become an empty string
            // and are skipped.
            const std::string id = e.IsInt() ? std::to_string(e.AsInt()) : e.IsString() ? e.AsString() : "";
            if (id.empty()) continue;
            const std::string window =
                ui::ConfigPath::GetString(badges, id + ui::globals_names::kBadgeWindowKeySuffix).value_or("");
            if (window.empty()) continue;
            int32_t value = 0;
            const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
            // The whole text has to be a number that fits in 32 bits. An id such as "12a" stops
            // the parser early and is skipped, as is one that overflows.
            if (error != std::errc() || end != id.data() + id.size()) continue;
            // States may be null and may lack this id, so both are checked before the state is
            // read.
            if (ui::FeatureBadgeState::States && ui::FeatureBadgeState::States->count(value) &&
                ui::FeatureBadgeState::StateOf(value) == 1 && GameGlobals::IsFeatureOpen(window, false)) {
                badge = true;
                break;
            }
        }
    // Also runs when no id matched or the list is absent, so a badge that no longer applies is
    // taken away.
    cell->ShowBadge(badge);
}

// Counts badges on visible cells alone, so one left on a hidden entry does not report activity the
// player cannot find.
bool EntryButtonBar::HasActiveBadge() const {
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->activeSelf() && cell->badgeShown) return true;
    return false;
}

// Invoke finds its target by the method's name, so the constant has to stay in step with the name
// under which ResetEntryHighlights can be invoked.
void EntryButtonBar::ScheduleHighlightReset() { Invoke(kResetHighlightsMethod, 1.0f); }

void EntryButtonBar::ResetEntryHighlights() {
    for (const char* id : {n::kModule82BarIdModule53, n::kModule82BarIdModule65, n::kModule82BarIdModule75,
                           n::kModule82BarIdModule78, n::kModule82BarIdModule88})
        if (ui::IconCell* cell = FindCell(std::string(kEntryPrefix) + id)) {
            cell->ShowStateB();
            cell->SetIconScale(1, 1, 1);
        }
}

void EntryButtonBar::Show(int32_t depth) {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // Goes back to the hidden place first, so the slide covers its full way even if the bar was
    // stopped elsewhere.
    transform()->SetLocalPosition(Vector3(0, AnchorY() + kBarHiddenDy, 0));
    gameObject()->SetActive(true);
    IsShown = true;
    auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(depth + 1);
    Slide(true);
    // While FindEntry holds the bar open no timer is started, and the bar waits for the guide to
    // end or for an entry click.
    if (hidingAllowed) Invoke(kHideMethod, kAutoHideSeconds);
    engine::GameObject* hint = ui::GameObjectUtil::GetSlot19();
    // Remembers whether the hint was visible before it is switched off. Hide sends this value
    // back, so a hint that was not showing earlier is not turned on by closing the bar.
    hintHidden = hint && hint->activeInHierarchy();
    if (hintHidden)
        framework::AppFacade::Instance().SendNotification(scene::mainnames::kIdleHint, engine::Value(false));
}

void EntryButtonBar::Hide() {
    if (!hidingAllowed) return;
    // Drops a pending automatic hide. Without this, a bar closed early and opened again could be
    // shut by the timer of its earlier showing.
    CancelInvoke(kHideMethod);
    IsShown = false;
    touchBusy = false;
    framework::AppFacade::Instance().SendNotification(Module68Note::MainScreenSwitch.Name(), engine::Value(true));
    Slide(false);
    framework::AppFacade::Instance().SendNotification(scene::mainnames::kIdleHint, engine::Value(hintHidden));
}

void EntryButtonBar::Slide(bool show) {
    if (!hidingAllowed && !show) return;
    // The collider follows the direction at once and does not wait for the movement, so a bar that
    // is sliding out no longer catches touches.
    if (auto collider = gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(show);
    SlideTo(gameObject(), Vector3(0, AnchorY() + (show ? kBarShownDy : kBarHiddenDy), 0),
            show ? GameGlobals::SlideInTime : GameGlobals::SlideOutTime);
}

// Finds an entry for a guide and stores it for SetEntryGuide. It also blocks Hide, so the bar
// cannot slide away while the player is being pointed to a button.
ui::IconCell* EntryButtonBar::FindEntry(const std::string& id) {
    const std::string name = std::string(kEntryPrefix) + id;
    ui::IconCell* cell = FindCell(name);
    pendingEntryName = name;
    pendingEntry = engine::Handle<ui::IconCell>(cell);
    hidingAllowed = false;
    if (!cell) {
        engine::Debug::Log(n::kModule82BarEntryMissingText + name);
        return nullptr;
    }
    // A hidden entry is put back at its place in the row. Here k counts the active cells before
    // it, and those after it move one slot along. With two active cells before it, the entry takes
    // slot 2 (x -220 at scale 1), and the next active cell glides from there to slot 3 (x -105).
    if (!cell->gameObject()->activeSelf()) {
        const float scale = framework::CurrentUiScale();
        int32_t k = 0;
        bool after = false;
        int32_t j = 0;
        for (const auto& c : cells) {
            if (!c) continue;
            if (c.get() == cell) {
                after = true;
                continue;
            }
            // Other hidden cells hold no slot, so they are neither counted nor moved.
            if (!c->gameObject()->activeSelf()) continue;
            if (!after)
                ++k;
            else
                tween::TweenEngine::StartMove(
                    engine::Handle<engine::GameObject>(c->gameObject()),
                    tween::TweenEngine::BuildArgs({"position",
                                                   Vector3(float(SlotX(k + ++j, scale)), float(kCellY), -10),
                                                   "duration", GameGlobals::BarSlideTime, "local", true}));
        }
        cell->gameObject()->SetActive(true);
        cell->SetPosition(float(SlotX(k, scale)), float(kCellY + 3), -10);
    }
    return cell;
}

}  // namespace features
