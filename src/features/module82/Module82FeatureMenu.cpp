/*
 * Builds and runs the main screen's feature menu: two lists of icon buttons with a fold toggle,
 * two icon groups, an auto-play button and a counter. Build turns the table rows that the player's
 * level allows into buttons, then makes the groups on their anchor buttons. Later calls find
 * entries by object name to add, remove, hide or mark them, and RequestLayout has Layout close the
 * gaps some ticks later. Visibility combines the map flag with feature switches and rules by name.
 * A tap is matched against a fixed table, then Module24's keys, then numeric activity ids.
 */
#include "features/module82/Module82FeatureMenu.h"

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
#include "features/module82/Module82IconGroup.h"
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
#include "ui/util/ModelOverWidgets.h"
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

// ---- the feature menu
constexpr float kMenuSlideDx = 570, kMenuSlideDy = 360;
// The main-channel ticks between a layout request and the run of Layout.
constexpr int32_t kMenuLayoutTicks = 10;
// The button swap: ticks until the effect loads, and while it shows.
constexpr int32_t kSwapDueTicks = 20;
constexpr int32_t kSwapShownTicks = 15;
// The guide anchor hangs on the menu's root and the toggle on the second list's holder. That
// holder stands at 0, 0, so the same pair of coordinates fits both.
constexpr float kToggleX = -13, kToggleY = -42;
constexpr int32_t kToggleSize = 60;
constexpr float kAutoX = 23, kAutoY = -340;
// The menu counter stands this far left of the scaled button.
constexpr int32_t kCounterDx = 45;

}  // namespace

// ---------------------------------------------------------------- feature menu

std::vector<Module82MenuRow> ReadMenuRows(const framework::JsonValue* table, std::size_t* brokenRow) {
    // The rows are looked up by the decimal keys "1", "2" and so on, so they come back in numeric
    // order however the object stores them. A null table or one that is no object gives an empty
    // list.
    std::vector<Module82MenuRow> rows;
    // This argument also chooses how a malformed row is treated. With a pointer, reading stops at
    // the row and its key is reported, 0 standing for none; with null, the row is passed over and
    // reading goes on.
    if (brokenRow) *brokenRow = 0;
    if (!table || !table->IsObject()) return rows;
    const auto& members = table->AsObject();
    // The member count is the upper bound, so the keys have to run without gaps. With the keys 1,
    // 2 and 4 there are three members, and 4 lies beyond the last key tried.
    for (std::size_t key = 1; key <= members.size(); ++key) {
        const framework::JsonValue* row = members.Find(std::to_string(key));
        if (!row) continue;
        if (!row->IsObject()) {
            if (!brokenRow) continue;
            *brokenRow = key;
            break;
        }
        const auto& cells = row->AsObject();
        Module82MenuRow r;
        auto text = [&](const char* path) {
            const framework::JsonValue* f = cells.Find(path);
            return f && f->IsString() ? f->AsString() : std::string();
        };
        // Takes a JSON integer or text with a leading number, so 30 and "30" read alike. A missing
        // field, another type or text that std::stoi rejects gives 0; as a level, 0 keeps no
        // player of level 0 or more from the row.
        auto number = [&](const char* path) {
            const framework::JsonValue* f = cells.Find(path);
            if (f && f->IsInt()) return int32_t(f->AsInt());
            if (f && f->IsString()) {
                try {
                    return int32_t(std::stoi(f->AsString()));
                } catch (const std::exception&) {}
            }
            return int32_t(0);
        };
        r.name = text(n::kModule82MenuNamePath);
        r.level = number(n::kModule82MenuLevelPath);
        r.kind = number(n::kModule82MenuKindPath);
        r.icon = text(n::kModule82MenuIconPath);
        // The name becomes the button's object name and the key for its taps, so a row without one
        // is dropped. It isn't reported as broken.
        if (!r.name.empty()) rows.push_back(std::move(r));
    }
    return rows;
}

void Module82FeatureMenu::Build() {
    // The order of the steps counts. The holders must exist before BuildEntries fills them, and
    // BuildGroups comes after it because it looks for the anchors among the built entries. The
    // ready flag goes up last, so RefreshIfReady does nothing until the lists are there.
    instance = this;
    engine::GameObject* root = gameObject();
    // The point 155, -175, moved left and down by half of kSize. The counter, the quick button and
    // the auto group all take their places from it.
    home = Vector3(float(155 - kSize / 2), float(-175 - kSize / 2), 0);
    listOneHolder = UIFactory::AddChildAt(root, 0, 0, 0);
    listOneHolder->SetName(n::kModule82ListOneHolder);
    listTwoHolder = UIFactory::AddChildAt(root, 0, 0, 0);
    listTwoHolder->SetName(n::kModule82ListTwoHolder);
    // The guide overlay's anchor, at the menu's expand toggle.
    UIFactory::AddChildAt(root, kToggleX, kToggleY, 0)->SetName(n::kGuideOverlayAnchor);
    // The toggle shows its normal look while the rows are out, the folded
    // one while they are folded.
    toggleCell =
        UIFactory::CreateIconCell(listTwoHolder.get(), n::kModule82ToggleCell, n::kModule82ToggleSprite,
                                  n::kModule82ToggleFoldedSprite, "", int32_t(kToggleX), int32_t(kToggleY),
                                  uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnExpandToggle),
                                  GameGlobals::kScaledButtonAtlas, true);
    if (toggleCell) toggleCell->SetSize(kToggleSize, kToggleSize);
    // A counter that is already set is kept with its name and place.
    if (!counter) {
        counter = UIFactory::AddChildComponent<MenuCounterWidget>(root, 0, 0, 0);
        counter->gameObject()->SetName(n::kModule82CounterName);
    }
    scaledButton = GameGlobals::CreateScaledButton(root, n::kModule82ScaledButton, n::kModule82QuickButtonSprite,
                                                   n::kModule82QuickButtonSprite, "", 50, 40, 0, 0, true);
    if (scaledButton)
        scaledButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnScaledButton);
    autoGroup = UIFactory::AddChildAt(root, home.x, home.y, 0);
    autoGroup->SetName(n::kModule82AutoGroupName);
    autoButton =
        UIFactory::CreateButton(root, n::kModule82AutoOffSprite, kAutoX, kAutoY,
                                uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnAutoButton));
    if (autoButton) {
        // CreateButton is given x and y alone, so the z of -10, which the menu's entries use as
        // well, is set here.
        autoButton->transform()->SetLocalPosition(Vector3(kAutoX, kAutoY, -10));
        autoButton->SetDepth(2);
    }
    if (scaledButton) scaledButton->SetPosition(home.x, home.y, -10);
    suppressed = false;
    // Setters called before the widgets existed could do no more than store their flags, so the
    // kept values of counting, markedShown and autoShown are now applied to the new widgets.
    SetCounterLayout(counting);
    ShowMarkedCell(markedShown, false);
    PlaceAutoButton(autoShown);
    auto table = framework::ConfigTables::Instance().Get(n::kModule82MenuTable);
    // When the lookup fails, menuTable keeps what it held, and BuildEntries works from that.
    if (table && table->IsObject()) menuTable = table;
    // On map 60100 the level is written to the player's record before BuildEntries compares it, so
    // table rows that ask for more than level 1 get no button there.
    if (auto own = framework::DataManager::Instance().LocalPlayer; own && own->MapId == 60100) own->Level = 1;
    BuildEntries();
    BuildGroups();
    ready = true;
    RefreshIfReady();
    // Module16's state and rewards, then the menu's own state.
    framework::Send(framework::AppFacade::Instance(), Module16Notes::RequestState);
    framework::Send(framework::AppFacade::Instance(), Module16Notes::RequestRewards);
    framework::Send(framework::AppFacade::Instance(), Module82Note::RequestMenuState);
}

// Takes the same path as the entries: the quick button has a row of its own in the tap table,
// found by its object name.
void Module82FeatureMenu::OnScaledButton(engine::GameObject* clicked) { OnEntryClick(clicked); }

// The kept map flag (true until the first map's refresh) and a layout.
void Module82FeatureMenu::RefreshIfReady() {
    if (!ready) return;
    Refresh(mapFlag);
    RequestLayout();
}

void Module82FeatureMenu::SetSuppressed(bool flag) {
    suppressed = flag;
    SetCounterLayout(counting);
    ShowMarkedCell(markedShown, false);
}

void Module82FeatureMenu::SetCellsEnabled(bool enabled) {
    // Covers the cells of both lists, hidden ones included. The toggle, the quick button and the
    // groups' own entries aren't touched.
    for (const auto* list : {&listOne, &listTwo})
        for (const engine::Handle<ui::IconCell>& cell : *list)
            if (cell) cell->SetEnabled(enabled);
}

void Module82FeatureMenu::RefreshGroupOne() {
    if (groupOne) groupOne->RebuildEntries();
}

void Module82FeatureMenu::RefreshGroupBadge() {
    if (!groupOne) return;
    ui::IconCell* entry = groupOne->FindEntry(n::kModule82GroupOneSpecialEntry);
    if (!entry || !entry->gameObject()->activeSelf()) return;
    // This can switch the badge on but not off. It takes a started list pass while StartFlag is
    // still unset, and a hidden entry is left alone.
    if (boot::StartupState::ListPassStarted && !boot::StartupState::StartFlag) entry->ShowBadge(true);
}

// An empty result means that no rule covers the name, which is different from false.
// RefreshSpecialButtons then leaves the button as it is, while EntryVisible falls back to its own
// default.
std::optional<bool> Module82FeatureMenu::SpecialButtonRule(const std::string& name, bool allowed, bool active) const {
    auto open = [](const char* feature) { return GameGlobals::IsFeatureOpen(feature, false); };
    // The rows that only ever switch their button off.
    const std::pair<const char*, bool> offOnly[] = {{n::kModule82HubEntry, GameGlobals::ShowSwitchEntryA},
                                                    {"SwitchEntryB", GameGlobals::ShowSwitchEntryB},
                                                    {"Module14Window", GameGlobals::ShowSwitchEntryC}};
    // The present state is one of the factors, so a button that is hidden stays hidden however its
    // switch stands. EntryVisible passes the map flag in that place and can therefore bring such a
    // button back.
    for (const auto& [button, on] : offOnly)
        if (name == button) return allowed && on && active;
    const std::pair<const char*, const char*> byFeature[] = {
        {n::kModule06WindowName, n::kModule06WindowName},
        {"Module16Panel", n::kModule82Module16PanelFeature},
        {"Module17Window", "Module17Window"},
        {"Module62Window", "Module62Window"},
        {n::kModule82Module24LinkEntry, "Module24Window"},
        {Module82IconGroupOne::kAnchorEntry, Module82IconGroupOne::kFeature},
        {Module82IconGroupTwo::kAnchorEntry, Module82IconGroupTwo::kFeature}};
    // These buttons follow their feature both ways: a hidden one returns once the feature is open
    // and the map allows it.
    for (const auto& [button, feature] : byFeature)
        if (name == button) return allowed && open(feature);
    // The preview button gives way as soon as Module62Window's feature is open. The map flag has
    // no part in this rule; on maps without the menu the list's holder hides the button.
    if (name == "Module77Window") return GameGlobals::ShowPreviewEntry && !open("Module62Window");
    return std::nullopt;
}

void Module82FeatureMenu::RefreshSpecialButtons() {
    // Module17's feature follows the group-B flag and its switch first.
    if (FindEntry("Module17Window"))
        GameGlobals::SetFeatureOpen("Module17Window", featureFAllowed && GameGlobals::AllowFeatureF);
    // An effect that already shows is left running. Otherwise it follows the marker flag, which a
    // tap on the entry clears.
    if (ui::IconCell* cell = FindEntry("Module62Window"); cell && !cell->effectShown)
        cell->SetEffect(Module62MarkerFlag);
    for (const auto* list : {&listOne, &listTwo})
        for (const auto& cell : *list) {
            if (!cell) continue;
            engine::GameObject* object = cell->gameObject();
            // The button's present state is passed in so that the off-only rules can keep it
            // hidden. UpdateMapFlag also stores its result in mapFlag as it goes.
            if (auto shown = SpecialButtonRule(object->name(), UpdateMapFlag(), object->activeSelf()))
                object->SetActive(*shown);
        }
    // Switching the holders hides or shows a whole list at once and leaves the active state of the
    // single entries as it was. The toggle hangs on the second holder and goes with it.
    const bool allowed = UpdateMapFlag();
    if (listOneHolder) listOneHolder->SetActive(allowed);
    if (listTwoHolder) listTwoHolder->SetActive(allowed);
    RequestLayout();
}

void Module82FeatureMenu::RemoveFixedButton() {
    if (ui::IconCell* cell = FindEntry("Module40SecondWindow")) RemoveEntry(cell);
    RequestLayout();
}

void Module82FeatureMenu::ShowSwitchButton() {
    // The button follows the switch, so this call can hide it as well as show it.
    if (ui::IconCell* cell = FindEntry("Module77Window")) cell->gameObject()->SetActive(GameGlobals::ShowPreviewEntry);
    RequestLayout();
    // The method takes itself off the main channel after its run, so as a timed listener it acts
    // once. HideSwitchButton does the same.
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::ShowSwitchButton));
}

void Module82FeatureMenu::HideSwitchButton() {
    if (ui::IconCell* cell = FindEntry("Module77Window")) cell->gameObject()->SetActive(false);
    RequestLayout();
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::HideSwitchButton));
}

void Module82FeatureMenu::ScheduleButtonSwap(const std::string& name) {
    // The name is kept for the steps that follow: OnSwapDue runs after 20 ticks, the loaded effect
    // then looks for the button under this name, and EndSwapEffect comes 15 ticks after the effect
    // appears. A second call in between replaces the name.
    swapName = name;
    MainChannel()->AddListener(kSwapDueTicks, 1, framework::ChannelListener(this, &Module82FeatureMenu::OnSwapDue));
}

void Module82FeatureMenu::OnSwapDue() {
    // The window's opening doesn't wait for the effect, whose load reports back to
    // OnSwapEffectLoaded.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{"Module62Window", -1, 2, {}});
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82SwapEffect, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82FeatureMenu::OnSwapEffectLoaded), {}, {}, {}, 2);
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::OnSwapDue));
}

void Module82FeatureMenu::OnSwapEffectLoaded(framework::LoadParam& loaded) {
    // Looked up now rather than when the swap was scheduled, because the button may have gone in
    // the meantime. Without the button or the bundle there is no effect, and the button isn't
    // hidden.
    ui::IconCell* button = FindEntry(swapName);
    if (button && loaded.bundle) {
        if (auto copy = loaded.bundle->InstantiateGameObject(n::kModule82SwapEffect)) {
            swapEffect = copy;
            engine::Transform* t = copy->transform();
            t->SetParent(transform(), false);
            // A bundle's copy comes on the default layer, which the UI's camera does
            // not draw: it takes the layer of the UI object it stands on.
            uikit::UITools::SetLayer(copy.get(), gameObject()->layer());
            t->SetLocalScale(Vector3(1, 1, 1));
            copy->SetName(n::kModule82SwapEffectObject);
            // The entries' holders stand at the menu's origin, so a button's local position also
            // fits the copy, which hangs on the menu itself.
            t->SetLocalPosition(button->transform()->localPosition());
            ui::GameObjectUtil::RefreshShaders(t, false);
            // Over the menu's widgets, under the windows opened over the main screen.
            ui::ModelOverWidget::AttachOverWindow(copy.get(), gameObject());
            // The effect stands in for the button. Once inactive, the button also gives up its
            // slot at the layout that EndSwapEffect asks for.
            button->gameObject()->SetActive(false);
            MainChannel()->AddListener(kSwapShownTicks, 1,
                                       framework::ChannelListener(this, &Module82FeatureMenu::EndSwapEffect));
        }
    }
    // Released with or without an effect, so that the load begun in OnSwapDue has its counterpart
    // on both paths.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule82SwapEffect, n::kModule82EffectFolder));
}

void Module82FeatureMenu::EndSwapEffect() {
    if (swapEffect) engine::Object::Destroy(swapEffect.get());
    swapEffect = {};
    RequestLayout();
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module82FeatureMenu::EndSwapEffect));
}

void Module82FeatureMenu::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    // Kept as well as applied, because Slide works out its shown and hidden places from these
    // values.
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82FeatureMenu::BuildEntries() {
    // May run repeatedly: names that have a button are skipped, so a second run after a level gain
    // adds just the rows newly reached. Without a local player the level counts as 0.
    auto own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0;
    for (const Module82MenuRow& row : ReadMenuRows(menuTable.get())) {
        // Stands before the level check so that Module05's feature is closed as well as opened by
        // its row.
        if (row.name == kModule05Entry) GameGlobals::SetFeatureOpen(kModule05Entry, level >= row.level);
        if (level < row.level) continue;
        // Kind 1 goes to the first list and kind 4 to the second. Rows of other kinds get no
        // button here.
        if (row.kind != 1 && row.kind != 4) continue;
        if (FindEntry(row.name)) continue;
        if (ui::IconCell* cell = CreateEntry(row.name, row.kind == 1 ? 1 : 2)) {
            cell->SetDepth(2);
            // The built entry keeps its table row.
            uikit::UIEventRelay::Get(cell->gameObject())->userData = engine::Value(row);
        }
    }
    RefreshGroupBadge();
    RefreshSpecialButtons();
}

ui::IconCell* Module82FeatureMenu::FindEntry(const std::string& name) const {
    // The first list is searched before the second, and hidden cells are found too, so null means
    // that no button exists, not that it is out of sight. Entries inside the icon groups aren't
    // covered; callers ask the groups for those.
    for (const auto* list : {&listOne, &listTwo})
        for (const auto& cell : *list)
            if (cell && cell->gameObject()->name() == name) return cell.get();
    return nullptr;
}

ui::IconCell* Module82FeatureMenu::LocateButton(const std::string& name) {
    // A name that lives inside an icon group resolves to the group's anchor, since that is what
    // stands in the menu; group two is asked first.
    locatedName = name;
    ui::IconCell* found = FindEntry(name);
    if (!found) {
        if (groupTwo && groupTwo->FindEntry(name))
            found = groupTwo->anchor.get();
        else if (groupOne && groupOne->FindEntry(name))
            found = groupOne->anchor.get();
    }
    // A miss empties the handle, so that GuideToLocated can't point at the target of an earlier
    // search. A hidden button that was found is switched on before it is returned.
    locatedButton = found ? engine::Handle<ui::IconCell>(found) : engine::Handle<ui::IconCell>();
    if (found && !found->gameObject()->activeSelf()) RevealLocated();
    return locatedButton.get();
}

int32_t Module82FeatureMenu::VisibleIndexOf(const std::string& name) const {
    // Counts the active cells ahead of the name, so a hidden entry gets the slot it would take
    // when shown. With A shown, B hidden and C shown, both B and C give 1. A name outside the
    // first list gives -1.
    int32_t shown = 0;
    for (const auto& cell : listOne) {
        if (!cell) continue;
        if (cell->gameObject()->name() == name) return shown;
        if (cell->gameObject()->activeSelf()) ++shown;
    }
    return -1;
}

void Module82FeatureMenu::RevealLocated() {
    if (!locatedButton) return;
    // The entries after it make room by tween; it stands in its slot at once.
    const int32_t at = VisibleIndexOf(locatedButton->gameObject()->name());
    int32_t moved = 0;
    for (std::size_t k = 0; at >= 0 && k < listOne.size(); ++k) {
        const auto& cell = listOne[k];
        if (!cell || int32_t(k) <= at || !cell->gameObject()->activeSelf()) continue;
        // The counter rises before it is used, so the cells that make room take the slots from at
        // + 1 on: with at 2 the first goes to slot 3 and the next to slot 4.
        const Vector3 slot = GridPosition(gridAnchor, at + ++moved, 1);
        tween::TweenEngine::StartMove(
            engine::Handle<engine::GameObject>(cell->gameObject()),
            tween::TweenEngine::BuildArgs(
                {"position", Vector3(slot.x, slot.y, -10), "duration", GameGlobals::BarSlideTime, "local", true}));
    }
    // Switched on after the loop, so that the loop doesn't take the revealed button for one of the
    // cells that must move.
    locatedButton->gameObject()->SetActive(true);
    RequestLayout();
    if (at >= 0) {
        const Vector3 slot = GridPosition(gridAnchor, at, 1);
        // The requested layout is ten ticks away, so the button is put in its slot now, where a
        // guide started in the meantime finds it. An entry of the second list has at -1 and waits
        // for the layout.
        locatedButton->SetPosition(slot.x, slot.y, -10);
    }
}

void Module82FeatureMenu::GuideToLocated(bool stop) {
    // Stopping needs no located button. Starting without one does nothing.
    if (stop)
        GuideSession::End();
    else if (locatedButton)
        GuideSession::Start(locatedButton->gameObject(), {}, 0, 0.01f);
}

ui::IconCell* Module82FeatureMenu::CreateEntry(const std::string& name, int32_t list) {
    const bool first = list == 1;
    auto& cells = first ? listOne : listTwo;
    // The size before the insertion is the new cell's index. Hidden cells are counted in it, so
    // this is a provisional place until Layout closes the gaps.
    const Vector3 at = GridPosition(gridAnchor, int32_t(cells.size()), first ? 1 : 2);
    auto cell = GameGlobals::CreateScaledButton(
        first ? listOneHolder.get() : listTwoHolder.get(), name, std::string(n::kModule82ButtonSpritePrefix) + name,
        n::kModule82ButtonSecondSprite, "", kCellSize, kCellSize, int32_t(at.x), int32_t(at.y), true);
    // On failure the list is unchanged and no layout is asked for. Callers have to check for null.
    if (!cell) return nullptr;
    // One handler serves the entries of both lists and tells them apart by object name, so
    // renaming a button's object would change what its tap does.
    cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82FeatureMenu::OnEntryClick);
    cells.push_back(cell);
    RequestLayout();
    return cell.get();
}

void Module82FeatureMenu::RemoveEntry(ui::IconCell* entry) {
    // Null or a cell from neither list is accepted: nothing is destroyed then, and just a layout
    // is requested. ApplyActivityStates relies on this when it passes on a lookup that may have
    // found nothing.
    bool held = false;
    for (auto* list : {&listOne, &listTwo}) {
        const auto at = std::find_if(list->begin(), list->end(), [&](const auto& c) { return c.get() == entry; });
        if (entry && at != list->end()) {
            // The handle leaves the list before its object is destroyed, so later passes over the
            // lists don't meet a dead cell. The caller's own pointer is no longer usable after
            // this call.
            list->erase(at);
            held = true;
        }
    }
    // The whole object goes: the cell's sprite would stay on screen without it.
    if (held) {
        entry->DestroyCell();
        engine::Object::Destroy(entry->gameObject());
    }
    RequestLayout();
}

void Module82FeatureMenu::PlaceAutoButton(bool show) {
    // The choice is stored so that ShowAutoButton can apply it again with the map current at that
    // time.
    autoShown = show;
    int32_t mapId = 0;
    const bool known = scene::SceneState::TryCurrentMapId(mapId);
    const bool twin = known && (mapId == 30001 || mapId == 30101);
    if (show) {
        // On maps 30001 and 30101 the group is shifted from home along x, elsewhere along y, by
        // the same offset.
        if (autoGroup)
            autoGroup->transform()->SetLocalPosition(twin ? Vector3(home.x - kAutoGroupOffset, home.y, 0)
                                                          : Vector3(home.x, home.y + kAutoGroupOffset, 0));
        if (scaledButton) scaledButton->SetPosition(home.x, home.y - 15, -10);
        // This step can switch the button on but not off; SetAutoButtonHidden does the hiding. On
        // map 60100 the button is left as it is.
        if (autoButton && !(known && mapId == 60100)) autoButton->gameObject()->SetActive(true);
    } else if (scaledButton) {
        scaledButton->SetPosition(home.x, home.y, -10);
    }
    if (autoGroup) autoGroup->SetActive(show);
    // Comes last, so that on these three maps the quick button ends up hidden whichever branch
    // placed it above.
    if (scaledButton &&
        (scene::SceneState::IsMap50001() || scene::SceneState::IsMap30102() || scene::SceneState::IsMap60200()))
        scaledButton->gameObject()->SetActive(false);
}

void Module82FeatureMenu::ShowAutoButton() {
    autoPlaced = true;
    PlaceAutoButton(autoShown);
    ShowMarkedCell(markedShown, false);
}

void Module82FeatureMenu::SetButtonEffects(bool on) {
    // While the menu isn't active in the scene, the effects keep the state they have.
    if (!gameObject()->activeInHierarchy()) return;
    for (const auto* list : {&listOne, &listTwo})
        for (const auto& cell : *list)
            if (cell) cell->SetEffectActive(on);
}

Vector3 Module82FeatureMenu::GridPosition(engine::Vector2 anchor, int32_t index, int32_t list) {
    // The first list is a single line running left from the anchor. The second starts one step
    // below it and wraps after five cells: index 7 is column 2 of its second line, so it stands
    // two steps left of the anchor and two below.
    if (list == 1) return Vector3(anchor.x - float(kStep * index), anchor.y, 0);
    return Vector3(anchor.x - float(kStep * (index % 5)), anchor.y - float(kStep * (index / 5 + 1)), 0);
}

bool Module82FeatureMenu::UpdateMapFlagFor(int32_t mapId) {
    // Tells which maps carry the menu. The range is open below: 20000 passes and 20001 doesn't,
    // and the id 0 that stands in for an unknown map passes too.
    return mapId < 20001 || mapId == 30001 || mapId == 30101 || mapId == 40103 || mapId == 40104 || mapId == 40113;
}

bool Module82FeatureMenu::UpdateMapFlag() {
    // The scene's map id comes first. While the scene has none, the player's record supplies it,
    // and without a player it stays 0, which counts as allowed. The result is kept in mapFlag,
    // where StartTween and RefreshIfReady read it.
    int32_t mapId = 0;
    if (!scene::SceneState::TryCurrentMapId(mapId)) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        mapId = own ? own->MapId : 0;
    }
    mapFlag = UpdateMapFlagFor(mapId);
    return mapFlag;
}

bool Module82FeatureMenu::EntryVisible(const std::string& name, int32_t list, bool flag) {
    // The first rule that matches the name decides, so the order of the tests matters. A name
    // without a rule follows the map flag.
    auto open = [](const char* feature) { return GameGlobals::IsFeatureOpen(feature, false); };
    if (list == 1) {
        for (const auto& [entry, feature] : kListOneFeatureEntries)
            if (name == entry) return flag && open(feature);
        if (name == kPreviewEntry) return GameGlobals::ShowPreviewEntry && !open(kFeatureA);
        if (const auto rule = SpecialButtonRule(name, flag, flag)) return *rule;
        return flag;
    }
    // This entry follows its feature alone. On a map without the menu it is still out of sight,
    // because Refresh switches off the holder it hangs on.
    if (name == kFeatureDEntry) return open(kFeatureD);
    if (name == kModule36Entry) return flag && open("Module36Window") && GameGlobals::ShowModule36Entry;
    if (name == kFeatureEEntry) return flag && open(kFeatureE);
    if (name == kFeatureFEntry) {
        // Asking about this entry has a side effect: the feature's open state is written from
        // featureFAllowed and the switch before it is read back.
        GameGlobals::SetFeatureOpen(kFeatureF, featureFAllowed && GameGlobals::AllowFeatureF);
        return open(kFeatureF);
    }
    // These come before SpecialButtonRule, which knows two of the names as well. Here the outcome
    // depends on the map flag and the switch, so turning a switch on brings the button back.
    const std::pair<const char*, bool> switched[] = {{n::kModule82HubEntry, GameGlobals::ShowSwitchEntryA},
                                                     {"SwitchEntryB", GameGlobals::ShowSwitchEntryB},
                                                     {"SwitchEntryC", GameGlobals::ShowSwitchEntryC},
                                                     {"SwitchEntryD", GameGlobals::ShowSwitchEntryD}};
    for (const auto& [entry, on] : switched)
        if (name == entry) return flag && on;
    // The tap dispatcher's fixed buttons keep their own rules here too.
    if (const auto rule = SpecialButtonRule(name, flag, flag)) return *rule;
    return flag;
}

void Module82FeatureMenu::Refresh(bool flag) {
    // The given flag replaces the kept one and holds until UpdateMapFlag next reads the map.
    mapFlag = flag;
    for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
        if (group) group->Refresh();
    for (int32_t list = 1; list <= 2; ++list)
        for (const auto& cell : list == 1 ? listOne : listTwo)
            if (cell) {
                const std::string& name = cell->gameObject()->name();
                cell->gameObject()->SetActive(EntryVisible(name, list, flag));
                // The effect depends on the map flag and not on the feature, so it is also
                // switched on for an entry that the line above has just hidden.
                if (list == 2 && name == kFeatureEEntry && flag) cell->SetEffect(true);
            }
    if (listOneHolder) listOneHolder->SetActive(flag);
    if (listTwoHolder) listTwoHolder->SetActive(flag);
    if (flag && !activityTable.IsNull()) {
        // A copy is passed because ApplyActivityStates assigns activityTable itself, and its
        // argument must not be the very object it overwrites.
        const engine::Value kept = activityTable;
        ApplyActivityStates(kept);
    }
    RequestLayout();
}

void Module82FeatureMenu::RefreshAll() {
    // Comes first so that the steps below already find the buttons of a newly reached level.
    BuildEntries();
    SetFeatureDEntryShown(GameGlobals::IsFeatureOpen(kFeatureD, false), true);
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (own && own->Level >= 20) GameGlobals::SetFeatureOpen("LevelTwentyFeature", true);
    // Tests for exactly this level, so a player above it gets no level quests from here.
    if (own && own->Level == kLevelQuestsLevel) {
        if (IMainScreenQuests* quests = engine::Service<IMainScreenQuests>::Find())
            quests->AddLevelQuests();
        else
            engine::Debug::Log("Module82FeatureMenu: no quest views, no level quests");
    }
    if (groupOne) groupOne->RebuildEntries();
    {
        using boot::StartupState;
        // Stands after the rebuild so that it acts on the group's new entries.
        // HideGroupOneSpecialEntry has a condition of its own: it wants an update stamp or a
        // started list pass, so a front end that isn't ready doesn't by itself take the entry
        // away.
        if (!StartupState::FrontEndReady || (StartupState::DownloadConfirmed && StartupState::ListPassStarted) ||
            StartupState::UpdateStampExists)
            HideGroupOneSpecialEntry();
    }
    if (groupTwo) groupTwo->RebuildEntries();
    StartTween();
    // The entries just rebuilt follow the map again once laid out.
    Refresh(UpdateMapFlag());
}

void Module82FeatureMenu::SetVisible(bool visible) {
    // On these two maps the argument is ignored and the menu object keeps its state; the counter
    // and the marked cell are hidden instead. The force argument hides the cell without losing the
    // wish kept in markedShown.
    if (scene::SceneState::IsMap50001() || scene::SceneState::IsMap30102()) {
        SetCounterLayout(false);
        ShowMarkedCell(markedShown, true);
        return;
    }
    gameObject()->SetActive(visible);
}

void Module82FeatureMenu::SetAutoButtonHidden(bool hidden) {
    if (autoButton) autoButton->gameObject()->SetActive(!hidden);
}

void Module82FeatureMenu::SetAutoState(bool on) {
    autoOn = on;
    if (!autoButton) return;
    autoButton->SetSpriteName(on ? n::kModule82AutoOnSprite : n::kModule82AutoOffSprite);
    // Fits the widget to the new sprite's own size, so it has to follow the change of sprite.
    autoButton->MakePixelPerfect();
}

void Module82FeatureMenu::SetScaledButtonShown(bool shown) {
    if (scaledButton) scaledButton->gameObject()->SetActive(shown);
}

void Module82FeatureMenu::OnEntryMessage(const engine::Value& table) {
    const auto* entries = table.TryAs<std::map<std::string, engine::Value>>();
    // A message without the name key is ignored silently. The value is optional, but one that is
    // present has to be an int32, or the message is logged and dropped.
    if (!entries || !entries->contains(n::kModule82EntryNameKey)) return;
    if (auto value = entries->find(n::kModule82EntryValueKey);
        value != entries->end() && !value->second.TryAs<int32_t>()) {
        engine::Debug::LogError("Module82FeatureMenu: an entry message's value needs an int32, not " +
                                value->second.TypeName());
        return;
    }
    UpdateMapFlag();
}

void Module82FeatureMenu::RefreshGroupAnchors() {
    auto refresh = [this](const engine::Handle<Module82IconGroup>& group, const char* anchorName, const char* feature) {
        ui::IconCell* anchor = FindEntry(anchorName);
        // Without its anchor button a group isn't refreshed either. An anchor shows where the map
        // and its feature both allow it.
        if (!anchor) return;
        if (group) group->Refresh();
        anchor->gameObject()->SetActive(UpdateMapFlag() && ui::GameGlobals::IsFeatureOpen(feature, false));
    };
    refresh(groupOne, Module82IconGroupOne::kAnchorEntry, Module82IconGroupOne::kFeature);
    refresh(groupTwo, Module82IconGroupTwo::kAnchorEntry, Module82IconGroupTwo::kFeature);
}

void Module82FeatureMenu::Slide(bool show) {
    if (show) {
        // The way back leads to the place SetCoordinates stored. The way out adds the slide
        // distances to it: from 100, -50 the menu goes to 670, 310.
        SlideTo(gameObject(), Vector3(float(x), float(y), float(z)), GameGlobals::SlideInTime);
        SetCellsEnabled(true);
    } else {
        // The entries take no tap while they slide out.
        SetCellsEnabled(false);
        SlideTo(gameObject(), Vector3(x + kMenuSlideDx, y + kMenuSlideDy, float(z)), GameGlobals::SlideOutTime);
        // Open groups are closed along with the menu. Sliding in doesn't open them again.
        for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
            if (group) group->SetShown(false);
    }
}

void Module82FeatureMenu::ClearEntryMark(const std::string& name) {
    if (ui::IconCell* cell = FindEntry(name)) cell->SetEffect(false);
}

void Module82FeatureMenu::SetBadge(const std::string& name, bool shown) {
    // The lists are searched first, then group one, then group two, and the first hit is used.
    ui::IconCell* entry = FindEntry(name);
    for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
        if (!entry && group) entry = group->FindEntry(name);
    // Reached when no cell bears this name. The badge then belongs on the button of a dynamic id.
    if (!entry && name == n::kModule82IdListFeature) {
        ShowIdListBadge(shown);
        return;
    }
    if (!entry) return;
    // For this name the argument is overruled: the badge shows when the state of 1010 or of 1026
    // is 1.
    if (name == "StateFeature")
        shown = ui::FeatureBadgeState::StateOf(1010) == 1 || ui::FeatureBadgeState::StateOf(1026) == 1;
    entry->ShowBadge(shown);
    // Follows the entry's own badge, so that the anchor of a group holding this name is updated
    // with the new state in place.
    for (Module82IconGroup* group : {groupOne.get(), groupTwo.get()})
        if (group && group->FindEntry(name)) group->UpdateAnchorBadge();
}

// The id-list feature's badge goes on the entry of the first dynamic id
// shown (the id 0 stands for none).
void Module82FeatureMenu::ShowIdListBadge(bool shown) {
    const auto found = std::find_if(dynamicIds.begin(), dynamicIds.end(), [](int32_t id) { return id != 0; });
    if (found == dynamicIds.end()) return;
    if (ui::IconCell* entry = FindEntry(DynamicEntryName(*found)))
        entry->ShowBadge(shown);
    else
        engine::Debug::Log(n::kModule82DynamicEntryMissingLog);
}

void Module82FeatureMenu::SetFeatureDEntryShown(bool shown, bool layout) {
    // Looks in the second list and doesn't create a missing entry. With layout false the other
    // cells keep their places until some other call asks for a layout.
    for (const auto& cell : listTwo)
        if (cell && cell->gameObject()->name() == kFeatureDEntry) {
            cell->gameObject()->SetActive(shown);
            break;
        }
    if (layout) RequestLayout();
}

void Module82FeatureMenu::ToggleEntry(const std::string& name, bool shown) {
    // Hiding removes the button outright, so a later show builds a new one at the end of the
    // second list with its effect on. A button that already exists is just made active, and its
    // effect stays as it was.
    ui::IconCell* cell = FindEntry(name);
    if (shown) {
        if (!cell) {
            cell = CreateEntry(name, 2);
            if (cell) cell->SetEffect(true);
        } else {
            cell->gameObject()->SetActive(true);
        }
    } else if (cell) {
        RemoveEntry(cell);
    }
}

void Module82FeatureMenu::SetFlagListEntry(const std::vector<int32_t>& values) {
    // A single 1 among the values is enough: 0, 0, 1 calls for the entry, while 0, 2 or an empty
    // list removes it. An entry that already fits isn't touched.
    const bool any = std::find(values.begin(), values.end(), 1) != values.end();
    ui::IconCell* cell = FindEntry("FlagListEntry");
    if (any && !cell) {
        if ((cell = CreateEntry("FlagListEntry", 2))) cell->SetEffect(true);
    } else if (!any && cell) {
        RemoveEntry(cell);
    }
}

void Module82FeatureMenu::ApplyActivityStates(const engine::Value& table) {
    const auto* values = table.TryAs<std::map<std::string, engine::Value>>();
    // A value that is no table clears the kept one, so Refresh has nothing left to apply again.
    if (!values) {
        activityTable = engine::Value();
        return;
    }
    // Kept so that a later Refresh on a map with the menu can apply the same states again to
    // buttons built or changed since.
    activityTable = table;
    auto listAt = values->find(names::kActivityListKey);
    const auto* list = listAt == values->end() ? nullptr : listAt->second.TryAs<std::vector<Module42ActivityRecord>>();
    if (!list) {
        engine::Debug::LogError("Module82FeatureMenu: the activity table holds no activity list");
        return;
    }
    // For these three ids the text can depend on the record's kind, where others show a countdown
    // or the general open text.
    const auto special = [](int32_t id) { return id == 100000044 || id == 100000045 || id == 100000048; };
    const auto kindText = [](int32_t kind) -> const char* {
        return kind == 5 ? n::kModule82ActivityKind5Text : kind == 6 ? n::kModule82ActivityKind6Text : nullptr;
    };
    for (const Module42ActivityRecord& record : *list) {
        // An activity's button is named by its id in decimal text, which is also how OnEntryClick
        // reads the id back from a tap.
        ui::IconCell* entry = FindEntry(std::to_string(record.id));
        if (!entry) {
            // With no button under its number, this activity works through a named entry. State 2
            // makes that entry if it is missing and opens the feature; state 3 removes it and
            // opens the feature's window. Without group one the record is passed over.
            if (record.id == 100000021) {
                if (!groupOne) continue;
                if (record.state == 2) {
                    if (!FindEntry(n::kModule82SpecialActivityEntry))
                        if (ui::IconCell* made = CreateEntry(n::kModule82SpecialActivityEntry, 2))
                            made->SetEffect(true);
                    GameGlobals::SetFeatureOpen(n::kModule82SpecialActivityFeature, true);
                } else if (record.state == 3) {
                    RemoveEntry(FindEntry(n::kModule82SpecialActivityEntry));
                    framework::WindowOpenRequest request;
                    request.windowName = n::kModule82SpecialActivityFeature;
                    request.openArgument = -1;
                    request.mode = 2;
                    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
                }
                continue;
            }
            // States 1, 2 and 6 may create a missing button. A record in another state needs a
            // button that exists already, so one with state 5 and no button starts no timer
            // either.
            if (record.state != 1 && record.state != 2 && record.state != 6) continue;
            entry = CreateEntry(std::to_string(record.id), 2);
            if (!entry) continue;
        }
        if (entry->gameObject()->name() == n::kModule82TrackedEntry) trackedEntry = engine::Handle<ui::IconCell>(entry);
        // Clears what an earlier state left, since some of the states below set no text of their
        // own.
        entry->SetText("", true);
        switch (record.state) {
            case 0:
                RemoveEntry(entry);
                // RemoveEntry has destroyed the cell, and the code after the switch would
                // otherwise set the mark through a dead pointer.
                entry = nullptr;
                break;
            case 1:
            case 6:
                if (!special(record.id)) {
                    entry->StartCountdown(record.seconds);
                } else {
                    if (const char* key = kindText(record.kind)) entry->SetText(Text(key), true);
                    // Of the three special ids this one also gets a countdown, in state 1 but not
                    // in state 6.
                    if (record.id == 100000048 && record.state == 1) entry->StartCountdown(record.seconds);
                }
                break;
            case 2: {
                const char* key = n::kModule82ActivityOpenText;
                // A special id's kind has priority, then the id itself, then the general text.
                // Activity 100000044 with kind 5 shows the text of kind 5 and with kind 1 the text
                // made for 44, while 100000048 with kind 1 keeps the general one.
                if (special(record.id)) {
                    if (const char* byKind = kindText(record.kind))
                        key = byKind;
                    else if (record.id == 100000044)
                        key = n::kModule82Activity44Text;
                    else if (record.id == 100000045)
                        key = n::kModule82Activity45Text;
                }
                entry->SetText(Text(key), true);
                break;
            }
            case 3:
                RemoveEntry(entry);
                trackedEntry = {};
                entry = nullptr;
                break;
            case 5:
                // Both activities share one timer view. If one exists, it goes on unchanged and
                // the new record's seconds aren't used. The first activity passes the fixed value
                // 10400, the second the record's two values.
                if ((record.id == 100000040 || record.id == 100000042) && !ActivityTimerView::Instance) {
                    auto timer =
                        UIFactory::AddChildComponent<ActivityTimerView>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
                    if (timer)
                        timer->Setup(record.seconds, record.id == 100000040
                                                         ? std::vector<int32_t>{10400}
                                                         : std::vector<int32_t>{record.valueOne, record.valueTwo});
                }
                break;
            default:
                break;
        }
        // A removed entry has no mark left; the holders follow the map all the same.
        if (entry) entry->SetEffect(record.mark);
        const bool shown = UpdateMapFlag();
        if (listOneHolder) listOneHolder->SetActive(shown);
        if (listTwoHolder) listTwoHolder->SetActive(shown);
    }
}

void Module82FeatureMenu::ApplyLimitedEntryState(const engine::Value& table) {
    const auto* values = table.TryAs<std::map<std::string, engine::Value>>();
    if (!values) {
        engine::Debug::LogError("Module82FeatureMenu: the limited entry state needs a table, not " + table.TypeName());
        return;
    }
    auto stateAt = values->find(n::kModule82LimitedStateKey);
    auto markAt = values->find(n::kModule82LimitedMarkKey);
    const int32_t* state = stateAt == values->end() ? nullptr : stateAt->second.TryAs<int32_t>();
    const bool* mark = markAt == values->end() ? nullptr : markAt->second.TryAs<bool>();
    // Both values are checked before anything changes, so a message with one of them missing or of
    // another type is logged and dropped whole.
    if (!state || !mark) {
        engine::Debug::LogError("Module82FeatureMenu: the limited entry state needs an int32 state and a bool mark");
        return;
    }
    ui::IconCell* entry = FindEntry(n::kModule82LimitedEntry);
    // State 1 ends the entry. The return is needed because the badge line at the end must not
    // reach the removed cell.
    if (*state == 1) {
        if (entry) {
            RemoveEntry(entry);
            GameGlobals::SetFeatureOpen(n::kModule82LimitedFeature, false);
        }
        return;
    }
    // State 0 makes a missing button or shows a hidden one, and opens the feature. States other
    // than 0 and 1 do no more than pass the mark to a button that exists.
    if (*state == 0) {
        if (!entry)
            entry = CreateEntry(n::kModule82LimitedEntry, 2);
        else if (!entry->gameObject()->activeSelf())
            entry->gameObject()->SetActive(true);
        GameGlobals::SetFeatureOpen(n::kModule82LimitedFeature, true);
    }
    if (entry) entry->ShowBadge(*mark);
}

void Module82FeatureMenu::RefreshPairedEntries() {
    // The paired entry is the first row of kListOneFeatureEntries. With FeatureA open it follows
    // its own switch. With FeatureA closed it changes just while the loading overlay shows: it is
    // hidden then, and the preview entry follows its switch instead.
    ui::IconCell* paired = FindEntry(kListOneFeatureEntries[0].first);
    if (GameGlobals::IsFeatureOpen(kFeatureA, false)) {
        if (paired) paired->gameObject()->SetActive(GameGlobals::ShowPairedEntry);
    } else if (ui::LoadingOverlay::showing) {
        if (paired) paired->gameObject()->SetActive(false);
        if (ui::IconCell* preview = FindEntry(kPreviewEntry))
            preview->gameObject()->SetActive(GameGlobals::ShowPreviewEntry);
    }
    RequestLayout();
}

void Module82FeatureMenu::SetCountEntry(int32_t count) {
    ui::IconCell* entry = FindEntry(n::kModule82CountEntry);
    if (!entry) return;
    // The number is set even when it is 0, but the badge shows from 1 on.
    entry->SetBadgeCount(count);
    entry->ShowBadge(count >= 1);
}

void Module82FeatureMenu::AcknowledgePairedEntry() {
    ui::IconCell* entry = FindEntry(kListOneFeatureEntries[0].first);
    // Without the entry nothing is acknowledged: PreviewPending keeps its value too.
    if (!entry) return;
    entry->ShowBadge(true);
    PreviewPending = false;
    entry->SetEffect(false);
}

void Module82FeatureMenu::SetPreviewBadge(bool shown) {
    ui::IconCell* entry = FindEntry(kPreviewEntry);
    if (!entry) return;
    entry->ShowBadge(shown);
    // The effect doesn't depend on the argument, and this method can switch it on but not off. It
    // takes a summary value of 0 and no hold.
    if (!previewHold && Module77Data::summaryValue == 0) entry->SetEffect(true);
}

void Module82FeatureMenu::SetFeatureFEntryShown(bool shown) {
    if (ui::IconCell* entry = FindEntry(kFeatureFEntry)) entry->gameObject()->SetActive(shown);
}

void Module82FeatureMenu::RefreshFeatureEEntry() {
    // Looks at the feature alone, whereas EntryVisible also asks for the map flag. On a map
    // without the menu the inactive holder still hides the entry.
    if (ui::IconCell* entry = FindEntry(kFeatureEEntry))
        entry->gameObject()->SetActive(GameGlobals::IsFeatureOpen(kFeatureE, false));
    RequestLayout();
}

void Module82FeatureMenu::SetFeatureEBadge(bool shown) {
    if (ui::IconCell* entry = FindEntry(kFeatureEEntry)) entry->ShowBadge(shown);
}

void Module82FeatureMenu::HideGroupOneSpecialEntry() {
    if (!groupOne) return;
    ui::IconCell* entry = groupOne->FindEntry(n::kModule82GroupOneSpecialEntry);
    // Without an update stamp or a started list pass the entry stays, whatever made the caller
    // ask.
    if (!entry || !(boot::StartupState::UpdateStampExists || boot::StartupState::ListPassStarted)) return;
    entry->gameObject()->SetActive(false);
    groupOne->RemoveEntry(entry);
}

void Module82FeatureMenu::ApplyDisplayMode() {
    const GameSettingsData& d = GameSettings::Instance().Data();
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    // The order gives both the priority and the mode number: Option9 stands for mode 1, then
    // Option6, Option7 and Option8 for 2, 3 and 4. With Option6 and Option8 both on, mode 2 wins.
    // With none on, the filter is applied with the mode it had.
    const bool options[] = {d.Option9, d.Option6, d.Option7, d.Option8};
    for (int32_t m = 0; m < 4; ++m)
        if (options[m]) {
            filter.Mode = m + 1;
            break;
        }
    // The run covers the own character too.
    filter.Apply();
}

void Module82FeatureMenu::SetCounterValue(const scene::TextItem* record) {
    // No record and a value of 0 mean the same: the counter goes, and its last number isn't
    // overwritten. The flag is updated before ShowMarkedCell runs, because a running count keeps
    // the marked cell hidden.
    const int32_t v = record ? record->value : 0;
    counting = v != 0;
    if (counting && counter) counter->SetValue(v, true);
    SetCounterLayout(counting);
    ShowMarkedCell(markedShown, false);
}

void Module82FeatureMenu::SetCounterLayout(bool shown) {
    if (!counter) return;
    counter->transform()->SetLocalPosition(Vector3(home.x - float(kCounterDx), home.y, -10));
    counter->gameObject()->SetActive(shown);
}

void Module82FeatureMenu::ShowMarkedCell(bool shown, bool force) {
    // Stores the wish apart from the outcome. A forced hide or a running count keeps the cell
    // hidden for now, and a later call with markedShown brings it back when neither holds.
    markedShown = shown;
    if (!markedCell) return;
    markedCell->gameObject()->SetActive(shown && !force && !counting);
    if (GameSettings::Instance().Data().EntryMarker) {
        // The marker is the cell's glow effect.
        markedCell->effectName = ui::widgets::kIconEffectPrefab;
        // The effect's name is set just before this, so that the cell switches on the glow and not
        // another effect.
        markedCell->SetEffect(true);
    }
}

std::string Module82FeatureMenu::DynamicEntryName(int32_t id) {
    // The table path is the id in decimal followed by a fixed tail. A missing name is logged and
    // returned as empty text, which SetDynamicEntryIds takes as a sign to skip the id.
    auto table = framework::ConfigTables::Instance().Get(n::kModule82DynamicEntryTable);
    std::optional<std::string> name =
        ui::ConfigPath::GetString(table.get(), std::to_string(id) + n::kModule82DynamicEntryPathFormat);
    if (!name) engine::Debug::LogError("Module82FeatureMenu: no entry name for dynamic id " + std::to_string(id));
    return name.value_or("");
}

void Module82FeatureMenu::SetDynamicEntryIds(const std::vector<int32_t>& ids) {
    const auto nameOf = &DynamicEntryName;
    // The first pass drops the ids that are no longer sent, together with their buttons. Holding 3
    // and 5 and receiving 5 and 8 removes the button of 3, keeps that of 5 and builds one for 8.
    for (auto it = dynamicIds.begin(); it != dynamicIds.end();) {
        if (std::find(ids.begin(), ids.end(), *it) == ids.end()) {
            if (ui::IconCell* cell = FindEntry(nameOf(*it))) RemoveEntry(cell);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns and steps forward itself just when the id stays.
            it = dynamicIds.erase(it);
        } else {
            ++it;
        }
    }
    for (int32_t id : ids) {
        const std::string name = nameOf(id);
        if (name.empty()) continue;
        if (ui::IconCell* cell = FindEntry(name)) {
            cell->gameObject()->SetActive(true);
        } else if ((cell = CreateEntry(name, 2))) {
            cell->SetEffect(true);
            // An id is recorded along with a button made here. A button of the same name from
            // another source is shown above but not recorded, so a later id list doesn't remove
            // it.
            dynamicIds.push_back(id);
        }
    }
    RequestLayout();
}

void Module82FeatureMenu::RequestLayout() {
    // Layout runs once, ten ticks from now, and works with the cells as they are then. Code that
    // needs a cell in place sooner has to set the position itself, as RevealLocated does.
    MainChannel()->AddListener(kMenuLayoutTicks, 1, framework::ChannelListener(this, &Module82FeatureMenu::Layout));
}

void Module82FeatureMenu::Layout() {
    ++layouts;
    // Every layout unfolds the rows again, unless the loading overlay shows.
    if (toggleCell && !ui::LoadingOverlay::showing) {
        toggleCell->ShowStateB();
        expanded = true;
        toggleCell->SetSelected(false);
    }
    // The slot numbers advance for active cells alone, which closes the gaps: with the second of
    // four cells hidden, the others take the slots 0, 1 and 2.
    int32_t one = 0, two = 0;
    bool any = false;
    for (const auto& cell : listOne)
        if (cell && cell->gameObject()->activeSelf()) {
            const Vector3 p = GridPosition(gridAnchor, one++, 1);
            cell->SetPosition(p.x, p.y, -10);
            any = true;
        }
    for (const auto& cell : listTwo)
        if (cell && cell->gameObject()->activeSelf()) {
            const Vector3 p = GridPosition(gridAnchor, two++, 2);
            cell->SetPosition(p.x, p.y, -10);
            any = true;
        }
    // With no active entry in either list there is nothing to fold, so the toggle is hidden too.
    if (toggleCell) toggleCell->gameObject()->SetActive(any);
    // The cells stand in their slots by now. If the rows are still folded, which can be while the
    // loading overlay shows, this sends them back to the gathering point.
    StartTween();
}

void Module82FeatureMenu::StartTween() {
    // Reads the kept flag and not the map, so callers that need the current map call UpdateMapFlag
    // first. On maps without the menu nothing moves.
    if (!mapFlag) return;
    if (toggleCell) {
        if (expanded)
            toggleCell->ShowStateB();
        else
            toggleCell->ShowStateA();
    }
    for (int32_t list : {2, 1}) {
        int32_t k = 0;
        for (const auto& cell : list == 1 ? listOne : listTwo) {
            if (!cell || !cell->gameObject()->activeSelf()) continue;
            // Counts the active cells in the same way as Layout, so both agree on the slot of a
            // cell.
            const Vector3 slot = GridPosition(gridAnchor, k++, list);
            // A folded entry already at the gathering point stays.
            if (!expanded && cell->transform()->localPosition().x == kFoldedX) continue;
            const Vector3 target = expanded ? Vector3(slot.x, slot.y, -10) : Vector3(kFoldedX, kFoldedY, kFoldedZ);
            tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(cell->gameObject()),
                                          tween::TweenEngine::BuildArgs({"position", target, "duration",
                                                                         GameGlobals::BarSlideTime, "local", true}));
        }
    }
}

void Module82FeatureMenu::BuildGroups() {
    // A new group starts at the same fixed offset as the other and closed, until a tap on its
    // anchor toggles it.
    auto place = [](Module82IconGroup* group) {
        group->SetCoordinates(-190, -170, 0);
        group->SetShown(false);
    };
    // A group is made once and needs its anchor among the built entries. If the player's level
    // hasn't brought the anchor, the handle stays empty, which is why the other methods test it
    // before use.
    if (ui::IconCell* anchorCell = FindEntry(Module82IconGroupOne::kAnchorEntry); anchorCell && !groupOne) {
        groupOne = engine::Handle<Module82IconGroup>(Module82IconGroupOne::Create(gameObject(), anchorCell).get());
        place(groupOne.get());
    }
    if (ui::IconCell* anchorCell = FindEntry(Module82IconGroupTwo::kAnchorEntry); anchorCell && !groupTwo) {
        groupTwo = engine::Handle<Module82IconGroup>(Module82IconGroupTwo::Create(gameObject(), anchorCell).get());
        place(groupTwo.get());
    }
}

namespace {

// The dispatcher's rows: a button name, what it does, and for a window row
// the window, whether it only opens (mode 1), whether the window takes the
// tap position, and whether the tapped cell's badge and marker go off.
enum class Tap {
    Window,
    QuickButton,
    GroupOne,
    GroupTwo,
    TownWalk,
    Module16Panel,
    Module68Panel,
    RequestHubPanel,
    Module19,
    Module18,
    SettingsPanel,
    Module62,
    Module42Escort,
    Module03Tab,
    Module77
};
// The window stays empty for kinds that don't open one by name. The flags are positional, so a row
// that sets markerOff has to spell out the three before it.
struct TapRow {
    const char* name;
    Tap kind;
    const char* window;
    bool openOnly = false;
    bool atTap = false;
    bool badgeOff = false;
    bool markerOff = false;
};
// A button's name and its window can differ: the mailbox button opens Module81SecondWindow, and
// two entries lead to Module22Window. Names should be unique, because the lookup keeps the first
// row of a name and ignores later ones.
constexpr TapRow kTapRows[] = {
    {"Module83Window", Tap::Window, "Module83Window", true, true},
    {"Module26Window", Tap::SettingsPanel, "Module26Window"},
    {n::kModule82ScaledButton, Tap::QuickButton, "Module26Window", true, true},
    {Module82IconGroupOne::kAnchorEntry, Tap::GroupOne, ""},
    {Module82IconGroupTwo::kAnchorEntry, Tap::GroupTwo, ""},
    {"Module62Window", Tap::Module62, "Module62Window", false, false, true, true},
    {"Module40SecondWindow", Tap::Window, "Module40SecondWindow", false, false, true},
    {"Module03Window", Tap::Window, "Module03Window"},
    {"Module06Window", Tap::Window, "Module06Window", true, true},
    {"Module05Window", Tap::Window, "Module05Window"},
    // A window only the registry refers to, under its registry name.
    {n::kModule82RegistryOnlyEntry, Tap::Window, n::kModule82RegistryOnlyEntry, false, false, true},
    {"Module39Window", Tap::Window, "Module39Window", false, false, true},
    {"Module66Window", Tap::Window, "Module66Window"},
    {"Module68Panel", Tap::Module68Panel, ""},
    {"Module40Window", Tap::Window, "Module40Window"},
    {"Module42Window", Tap::Module42Escort, "Module42Window"},
    {n::kModule82Module03TabEntry, Tap::Module03Tab, "Module03Window"},
    {"Module71Window", Tap::Window, "Module71Window", true},
    {"TownWalk", Tap::TownWalk, ""},
    // The entry windows of Module24's kinds 1 to 5 (kind 3 is Module25's),
    // each under its button's own name.
    {"Module24Window", Tap::Window, "Module24Window", false, false, false, true},
    {"Module24SecondWindow", Tap::Window, "Module24SecondWindow", false, false, false, true},
    {"Module25Window", Tap::Window, "Module25Window", false, false, false, true},
    {"Module24ThirdWindow", Tap::Window, "Module24ThirdWindow", false, false, false, true},
    {n::kModule82Module24EntryWindow, Tap::Window, n::kModule82Module24EntryWindow, false, false, false, true},
    {n::kModule82Module91Entry, Tap::Window, n::kModule82Module91Entry, false, false, false, true},
    {"Module77Window", Tap::Module77, "Module77Window", false, false, false, true},
    {"Module36Window", Tap::Window, "Module36Window"},
    {"Module37Window", Tap::Window, "Module37Window"},
    {"Module16Panel", Tap::Module16Panel, ""},
    // The limited entry is Module16's, shown and removed by its state.
    {n::kModule82LimitedEntry, Tap::Module16Panel, ""},
    {"Module19Window", Tap::Module19, "Module19Window"},
    {n::kModule82HubEntry, Tap::RequestHubPanel, ""},
    {"Module22Window", Tap::Window, "Module22Window"},
    {n::kModule82Module22SecondEntry, Tap::Window, "Module22Window"},
    {"Module70Window", Tap::Window, "Module70Window"},
    // Module18's entry opens the one of its two windows that its flags choose.
    {n::kModule82Module18Entry, Tap::Module18, ""},
    {"Module14Window", Tap::Window, "Module14Window"},
    {"Module17Window", Tap::Window, "Module17Window"},
    {"Module27Window", Tap::Window, "Module27Window"},
    {n::kModule82Module24CategoryEntry, Tap::Window, n::kModule82Module24CategoryEntry, false, false, false, true},
    {"Module90Window", Tap::Window, "Module90Window"},
    {n::kModule82OwnNameEntry, Tap::Window, n::kModule82OwnNameEntry},
    // The mailbox's, Module78's, Module84's and Module85's buttons of the
    // development menu.
    {"Module81MailboxWindow", Tap::Window, "Module81SecondWindow"},
    {"Module78Window", Tap::Window, "Module78Window"},
    {"Module84Window", Tap::Window, "Module84Window"},
    {"Module85Window", Tap::Window, "Module85Window"},
};

const TapRow* FindTapRow(const std::string& name) {
    // Built on the first tap, kept for the run.
    static const std::unordered_map<std::string, const TapRow*> rows = [] {
        std::unordered_map<std::string, const TapRow*> m;
        m.reserve(std::size(kTapRows));
        // The map points into the constant table, which lives as long as the program, so the
        // pointers it hands out stay valid.
        for (const TapRow& row : kTapRows) m.emplace(row.name, &row);
        return m;
    }();
    auto found = rows.find(name);
    // Null isn't an error here: it tells OnEntryClick to try the name as a Module24 key and then
    // as an activity id.
    return found == rows.end() ? nullptr : found->second;
}

}  // namespace

scene::TravelTarget Module82FeatureMenu::RandomTownTarget() {
    // Picks a point on a circle around 5326, 5207. r is the radius, a the offset in x, and b the
    // matching offset in y by Pythagoras. With r 500 and a 300, b is 400; r is even, so the target
    // is 5626, 4807.
    const int32_t r = engine::Random::Range(500, 800);
    const int32_t a = engine::Random::Range(-r, r);
    // a lies between -r and r, so the difference under the root can't be negative.
    const float b = std::sqrt(float(int32_t(float(r) * float(r)) - int32_t(float(a) * float(a))));
    const int32_t rounded = int32_t(std::nearbyint(b));
    scene::TravelTarget t;
    t.mapId = 10400;
    t.x = a + 5326;
    // The parity of the radius picks the side of the centre, which saves another random draw: odd
    // goes up in y, even goes down.
    t.y = r % 2 == 1 ? 5207 + rounded : 5207 - rounded;
    return t;
}

void Module82FeatureMenu::OnEntryClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    // The clicked object may have no cell component, so the uses of this pointer below are
    // guarded.
    ui::IconCell* cell = clicked->GetComponent<ui::IconCell>().get();
    auto& facade = framework::AppFacade::Instance();
    const TapRow* found = FindTapRow(name);
    if (!found) {
        // A Module24 entry opens Module24's kind-5 window; any other name is
        // a Module42 activity id, which Module42's command acts on. A name
        // that is no number is ignored.
        if (Module24Config::HasKey(name)) {
            OpenWindow(n::kModule82Module24EntryWindow, false, nullptr);
            if (cell) cell->SetEffect(false);
            return;
        }
        int32_t id = 0;
        // The whole name has to be a number that fits an int32. "100000040" is sent on as an id,
        // while "12a" is logged and ignored.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
            engine::Debug::Log("Module82FeatureMenu: no action for " + name);
            return;
        }
        if (cell) cell->SetEffect(false);
        framework::Send(facade, Module42Note::Activate, id);
        return;
    }
    const TapRow& row = *found;
    if (cell && row.badgeOff) cell->ShowBadge(false);
    if (cell && row.markerOff) cell->SetEffect(false);
    // Rows that don't ask for the tap position hand null to OpenWindow.
    engine::GameObject* at = row.atTap ? clicked : nullptr;
    switch (row.kind) {
        case Tap::Window:
            engine::Debug::Log("main screen: opening " + std::string(row.window) + " from its entry button");
            OpenWindow(row.window, row.openOnly, at);
            // Goes by the window's name, not the button's, so the mailbox button reports
            // Module81SecondWindow.
            SendBadgeIdOf(row.window);
            break;
        case Tap::QuickButton:
            // The quick button doesn't react while a guide session is active. The plain Window
            // rows have no such test.
            if (!GuideSession::IsActive()) OpenWindow(row.window, row.openOnly, at);
            break;
        case Tap::GroupOne:
        case Tap::GroupTwo:
            // If the group was not built, the tap has no effect.
            if (Module82IconGroup* g = (row.kind == Tap::GroupOne ? groupOne : groupTwo).get()) g->Toggle();
            break;
        case Tap::TownWalk:
            facade.SendNotification("Module83TravelNotification", engine::Value(RandomTownTarget()));
            break;
        case Tap::Module16Panel:
            // The rewards' reply opens the window.
            Module16Data::openOnRewards = true;
            // The flag above goes up before the request, so that the reply finds it set. Build
            // sends the same request without setting it.
            framework::Send(facade, Module16Notes::RequestRewards);
            break;
        case Tap::Module68Panel:
            ShowModule68Panel();
            break;
        case Tap::RequestHubPanel:
            facade.SendNotification(n::kRequestHubPanelNote);
            break;
        case Tap::Module19:
            if (GameGlobals::Switch28) OpenWindow(row.window, row.openOnly, at);
            break;
        case Tap::Module18:
            OpenWindow(Module18Data::GetOpenWindowName(), false, nullptr);
            break;
        case Tap::SettingsPanel:
            // The settings hint goes off with the tap; the panel opened from
            // its entry starts on its announcement page.
            if (markedCell) {
                markedCell->SetEffect(false);
                // The setting has to go off along with the effect, or the next ShowMarkedCell
                // would light the marker again.
                GameSettings::Instance().Data().EntryMarker = false;
            }
            // Set before the window opens, so that the panel finds the request when it starts.
            GameSettings::Instance().Data().SetPanelRequested(true);
            OpenWindow(row.window, row.openOnly, at);
            break;
        case Tap::Module62:
            // Without this, RefreshSpecialButtons would put the effect back on the entry at its
            // next run.
            Module62MarkerFlag = false;
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
        case Tap::Module42Escort:
            // The activity list opens on the escort.
            Module42Window::SelectedId = kEscortActivityId;
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
        case Tap::Module03Tab:
            // Module03's window, then the tab notification with the entry's
            // feature id.
            OpenWindow(row.window, row.openOnly, at);
            // The id is looked up by the button's name because this entry shares its window with
            // the plain Module03Window row, and the window's name wouldn't tell the two apart.
            framework::Send(facade, Module82Note::TabSelected, ui::FeatureBadgeState::IdForWindow(row.name));
            break;
        case Tap::Module77:
            row25Tapped = true;
            OpenWindow(row.window, row.openOnly, at);
            SendBadgeIdOf(row.window);
            break;
    }
}

void Module82FeatureMenu::OnExpandToggle(engine::GameObject*) {
    // The tween is started directly and no layout is requested, because Layout unfolds the rows
    // and would undo a fold.
    expanded = !expanded;
    StartTween();
}

void Module82FeatureMenu::OnAutoButton(engine::GameObject*) {
    ui::PeriodicActionService::Instance().Toggle();
    // The button shows whether the service runs now.
    SetAutoState(framework::SceneContext::PeriodicActionRunning);
}

}  // namespace features
