/*
 * Builds a tabbed side panel and decides which tabs, page and extra widgets are visible at a given
 * moment. A map record's kind gives a list of tab ids; SetTabs switches the buttons and map
 * panels, ArrangeTabs lays the tabs out, and OnTabTap, also used for taps, selects the first one.
 * Build has to run first, since it fills the handles the other methods test before use. The slide
 * toggle is separate: its state lies in the slide button's local x and a sprite flag. The quest
 * tracker's visibility is derived from the map panels, the party page and the slide together.
 */
#include "features/module82/Module82Ui.h"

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
#include "features/module82/Module82FeatureMenu.h"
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

// ---- the tab panel
constexpr int32_t kTabStep = 72, kTabFirstX = 42;
constexpr int32_t kQuestListDepth = 50;  // below the tab row's middle
constexpr int32_t kTabPanelDepth = 4;
// Where SetShown puts the panel: up in view (higher on map 40006) or far below.
constexpr float kShownY = 100, kShownYMap40006 = 175, kHiddenY = -1000;
}  // namespace

// ---------------------------------------------------------------- tab panel

void Module82Ui::Build() {
    Instance = this;
    engine::GameObject* root = gameObject();
    if (!panel) {
        panel = root->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(kTabPanelDepth);
    }
    // Page B: Module97's party panel on the root.
    module97Page = engine::Service<IModule97PanelHost>::Find();
    // The page belongs to the service and is held as a plain pointer. It may be null, so later
    // uses test it.
    if (module97Page) {
        module97Page->CreatePanel(root);
        module97Page->SetPosition(80, -60, 0);
    } else {
        engine::Debug::Log("Module82Ui: no Module97, no party page");
    }
    // The panel draws over the main screen's lower parts.
    if (!root->GetComponent<uikit::UIRenderPanel>()) root->AddComponent<uikit::UIRenderPanel>()->SetDepth(4);
    // The tab buttons share this handler, and OnTabTap tells them apart by comparing the sender
    // object with TabButton's result.
    const auto tap = uikit::UIObjectEventHandler::Callback(this, &Module82Ui::OnTabTap);
    auto button = [&](const char* look, float atX, const char* objectName) {
        auto b = UIFactory::CreateButton(root, look, atX, 0, tap);
        if (b) b->gameObject()->SetName(objectName);
        return b;
    };
    // Tab ids 0-3 are the tabs one, four, two and three: the tab sets of
    // the maps name them so. Their sprites carry their words.
    tab[0] = button(n::kModule82TabSpriteA, 38, "Module82Tab0");
    tab[2] = button(n::kModule82TabSpriteB, 113, "Module82Tab2");
    tab[3] = button(n::kModule82TabSpriteC, 190, "Module82Tab3");
    tab[1] = button(n::kModule82TabSpriteD, 38, "Module82Tab1");
    // Has no id of its own, so ArrangeTabs never moves it and it stays at x 113.
    tab2b = button(n::kModule82TabSpriteB, 113, "Module82Tab2b");
    for (int32_t i : {0, 2, 3, 1})
        if (tab[i]) tab[i]->SetDepth(2);
    if (tab2b) tab2b->SetDepth(2);
    // Tab four and tab five are 75 x 34; tab five then has no sprite to
    // see, only its caption label.
    for (auto* wide : {&tab[1], &tab2b})
        if (*wide) (*wide)->SetDimensions(75, 34);
    // Has to follow the loop, which has just given this button 75 x 34.
    if (tab2b) tab2b->SetDimensions(0, 0);
    // SetTabs switches ids 0 to 3 only, so this button stays inactive. Its object still serves as
    // the sender that selects the map page for tab set {4}.
    tab[4] = button(n::kModule82TabSpriteB, 113, "Module82Tab4");
    if (tab[4]) tab[4]->gameObject()->SetActive(false);
    for (auto* captioned : {&tab[1], &tab2b})
        if (*captioned) UIFactory::CreateLabel((*captioned)->gameObject(), "", -18, 0, 100, 30, 20);
    slideButton = UIFactory::CreateButton(root, n::kModule82EndSprite, kSlideOutX, 0,
                                          uikit::UIObjectEventHandler::Callback(this, &Module82Ui::OnSlideTap));
    // The content holder at the root's origin: the map panels and the quest
    // list below the tab row.
    pageA = UIFactory::AddChildAt(root, 0, 0, 0);
    mapPanels = std::make_shared<Module82MapPanels>(pageA.get());
    mapPanels->SetPosition(105, -50, 0);
    pageA->SetName("Module82MapPage");
    // The quest list on the first page, 50 below the tab row's middle.
    if (IMainScreenQuests* quests = engine::Service<IMainScreenQuests>::Find())
        questList = quests->AddQuestList(pageA.get(), Vector3(0, float(-kQuestListDepth), 0));
    else
        engine::Debug::Log("Module82Ui: no quest views, no quest list");
    pageB = UIFactory::AddChildAt(root, 0, 0, 0);
    pageB->SetName("Module82SecondPage");
    recordPage = UIFactory::AddChildAt(root, 0, 0, 0);
    recordPage->SetName("Module82RecordPage");
    // Page C: the record list on the root, 50 below the tab row.
    recordList = UIFactory::AddChildComponent<TargetListPanel>(root, 0, -50, 0);
    // Selecting a tab switches the pages, the party panel and the record list, so it comes after
    // they have all been created.
    OnTabTap(TabButton(0));
}

// Only ever turns the badge on. When a condition fails, the badge is left as it is.
void Module82Ui::RefreshUpdateMark(Module82FeatureMenu* primary) {
    if (!primary || !primary->groupOne) return;
    ui::IconCell* cell = primary->groupOne->FindEntry(n::kModule82GroupOneSpecialEntry);
    if (!cell || !cell->gameObject()->activeSelf()) return;
    const boot::UpdateFlow& flow = boot::UpdateFlow::Instance();
    if (flow.Finished() && flow.Complete() && !boot::StartupState::UpdateMarkHidden) cell->ShowBadge(true);
}

// The order inside a set matters: it is the left-to-right order of the tabs, and the first id
// becomes the selected one. Kind 4, for instance, opens on tab 1 with tabs 2 and 3 to its right.
std::optional<std::vector<int32_t>> Module82Ui::TabSetForKind(int32_t kind) {
    switch (kind) {
        case 0:
            return std::vector<int32_t>{0, 2, 3};
        case 1:
            return std::vector<int32_t>{1, 2};
        case 3:
            return std::vector<int32_t>{2, 3};
        case 4:
            return std::vector<int32_t>{1, 2, 3};
        case 5:
            return std::vector<int32_t>{1, 3};
        case 6:
            return std::vector<int32_t>{4};
        // No value, unlike an empty list, tells ApplyTabSet to leave the current tabs alone.
        default:
            return std::nullopt;
    }
}

void Module82Ui::ApplyTabSet(const scene::TextItem& record) {
    if (auto ids = TabSetForKind(record.kind)) SetTabs(record.id, *ids);
}

// The depth comes first: SetPosition(0, 10, 20) puts the panel at x 10, y 20, z 0. The result is
// kept in home, which the slide tweens start from when they compute their targets.
void Module82Ui::SetPosition(int32_t pz, int32_t px, int32_t py) {
    x = px;
    y = py;
    z = pz;
    home = Vector3(float(x), float(y), float(z));
    transform()->SetLocalPosition(home);
}

void Module82Ui::SetActive(bool active) { gameObject()->SetActive(active); }

// Moves the panel vertically instead of deactivating it, and keeps the current x so that a slid-in
// panel stays slid in. home is not changed, so RestPosition still returns what SetPosition was
// given.
void Module82Ui::SetShown(bool shown) {
    hidden = !shown;
    const float px = transform()->localPosition().x;
    const float py = !shown ? kHiddenY : scene::SceneState::IsMap40006() ? kShownYMap40006 : kShownY;
    transform()->SetLocalPosition(Vector3(px, py, 0));
}

void Module82Ui::SetQuestTracker(engine::Handle<engine::GameObject> tracker) {
    questTracker = std::move(tracker);
    ShowQuestTracker();
}

// Whatever changes one of the three conditions has to lead back here. OnTabTap, OnSlideTap and
// ResetEndButton call it directly, and SetTabs reaches it through OnTabTap when its list is not
// empty.
void Module82Ui::ShowQuestTracker() {
    // The card stands right of the list, where the slide's 300 units would
    // leave it on the screen: it goes out of view with the slide instead.
    if (questTracker) questTracker->SetActive(!mapPanelsShown && !partyPageShown && !SlidIn());
}

void Module82Ui::OnPartyPanelChanged() {
    const Module97State* party = Module97Helper::Own();
    const bool inParty = party && party->InParty;
    // Only the step from no party to a party turns the page; a second change while still in the
    // party does nothing. The flag is updated even when tab 2 is not offered, so that join is not
    // caught up on later.
    if (inParty && !partyShown && tab[2] && tab[2]->gameObject()->activeSelf()) OnTabTap(TabButton(2));
    partyShown = inParty;
}

engine::GameObject* Module82Ui::TabButton(int32_t id) const {
    // Ids outside 0 to 4 fall back to tab 2, so TabButton(7) gives the party tab. The result is
    // null when that button could not be created.
    const int32_t index = id >= 0 && id <= 4 ? id : 2;
    return tab[index] ? tab[index]->gameObject() : nullptr;
}

// Unlike TabButton, an id out of range does not fall back to tab 2 but reads as 0, as does a
// missing button.
float Module82Ui::TabAlpha(int32_t id) const { return id >= 0 && id < kTabs && tab[id] ? tab[id]->GetAlpha() : 0.0f; }

void Module82Ui::SetTabs(int32_t value, const std::vector<int32_t>& ids) {
    // Everything goes off before the offered ids go on, because the checks below read the buttons'
    // active state and must not see the previous map's tabs.
    for (int32_t i = 0; i < 4; ++i)
        if (tab[i]) tab[i]->gameObject()->SetActive(false);
    for (int32_t id : ids)
        if (id >= 0 && id < 4 && tab[id]) tab[id]->gameObject()->SetActive(true);
    // The quest list is there with the first tab only; shown, its clipped
    // container draws again.
    if (questList) {
        // Reads the button, not the id list, so without a first tab button the quest list stays
        // hidden.
        const bool shown = tab[0] && tab[0]->gameObject()->activeSelf();
        questList->SetActive(shown);
        if (shown)
            if (auto list = questList->GetComponent<QuestListPanel>()) list->RefreshContainer();
    }
    if (mapPanels) {
        const bool mapTab = tab[1] && tab[1]->gameObject()->activeSelf();
        // Id 4 has to be searched for in the list, since its button is not switched on above.
        const bool fourth = std::find(ids.begin(), ids.end(), 4) != ids.end();
        mapPanelsShown = mapTab || fourth;
        if (mapPanelsShown) {
            mapPanels->ShowForMap(value);
            mapPanels->SetVisible(true);
        } else {
            mapPanels->HideAll();
        }
    }
    // Comes last because it ends in OnTabTap, which refreshes the quest tracker from the
    // mapPanelsShown value set just above.
    ArrangeTabs(ids);
}

void Module82Ui::ArrangeTabs(const std::vector<int32_t>& ids) {
    // The place follows the index in the list: {1, 2, 3} puts tab 1 at 42, tab 2 at 114 and tab 3
    // at 186. A tab without a button still uses up its place and leaves a gap.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (engine::GameObject* t = TabButton(ids[i]))
            t->transform()->SetLocalPosition(Vector3(float(kTabFirstX + kTabStep * int32_t(i)), 0, 0));
    // An empty list leaves the selected page unchanged.
    if (!ids.empty()) OnTabTap(TabButton(ids[0]));
}

void Module82Ui::OnTabTap(engine::GameObject* sender) {
    auto alpha = [&](int32_t id, float a) {
        if (tab[id]) tab[id]->SetAlpha(a);
    };
    // Tab 2 and its twin are always dimmed and lit together.
    auto second = [&](float a) {
        alpha(2, a);
        if (tab2b) tab2b->SetAlpha(a);
    };
    auto pages = [&](bool a, bool b, bool records) {
        // Set before ShowQuestTracker, which reads it to hide the tracker on the party page.
        partyPageShown = b;
        ShowQuestTracker();
        if (module97Page) module97Page->SetVisible(b);
        if (pageA) pageA->SetActive(a);
        if (pageB) pageB->SetActive(b);
        if (recordPage) recordPage->SetActive(records);
        if (recordList) recordList->Show(records);
    };
    // The null test is needed because TabButton returns null for a missing button, and a null
    // sender would otherwise match it.
    if (sender && sender == TabButton(3)) {
        alpha(3, 1);
        for (int32_t id : {1, 0}) alpha(id, 0.5f);
        second(0.5f);
        pages(false, false, true);
        // Sent on every selection of tab 3, also when it is already selected, and only after the
        // record page has been switched on.
        framework::AppFacade::Instance().SendNotification(kRecordPageNote);
    } else if (sender && (sender == TabButton(0) || sender == TabButton(1))) {
        // Tabs 0 and 1 both stand for the map page, so they light together; no set from
        // TabSetForKind offers both.
        for (int32_t id : {1, 0}) alpha(id, 1);
        alpha(3, 0.5f);
        second(0.5f);
        pages(true, false, false);
    } else if (sender && sender == TabButton(4)) {
        // The alphas of the other tabs are left as they were.
        pages(true, false, false);
    } else {
        // Reached by tab 2 and by any sender not matched above, including its twin and null. If
        // the first tab's button is missing, selecting it therefore opens the party page.
        for (int32_t id : {3, 1, 0}) alpha(id, 0.5f);
        second(1);
        pages(false, true, false);
    }
}

// The exact float comparison works because the button is placed directly at this constant and
// never tweened. The answer thus changes at the tap, before the panel has finished moving. Without
// a button the panel counts as not slid in.
bool Module82Ui::SlidIn() const { return slideButton && slideButton->transform()->localPosition().x == kSlideInX; }

// The button jumps to its new place at once while the whole panel glides. Both targets are
// computed from home, not from the current position, so repeated or interrupted slides do not add
// up: with home x at 10, the panel goes to -290 and back to 10.
void Module82Ui::OnSlideTap(engine::GameObject*) {
    if (!slideButton) return;
    uikit::UIPositionTween* tween = nullptr;
    // The button's sprite tells the state: the out sprite while the panel
    // shows.
    if (slideSpriteOut) {
        slideSpriteOut = false;
        slideButton->SetSpriteName(n::kModule82SlideInSprite);
        slideButton->transform()->SetLocalPosition(Vector3(kSlideInX, 0, 0));
        tween = uikit::UIPositionTween::Begin(gameObject(), kSlideSeconds, home - Vector3(kSlideDistance, 0, 0));
    } else {
        slideSpriteOut = true;
        slideButton->SetSpriteName(n::kModule82SlideOutSprite);
        // With the third tab hidden the tab row is shorter, so the button sits further left, at
        // 188 instead of 252.
        slideButton->transform()->SetLocalPosition(Vector3(ThirdTabHidden ? kSlideOutNarrowX : kSlideOutX, 0, 0));
        tween = uikit::UIPositionTween::Begin(gameObject(), kSlideSeconds, home);
    }
    if (tween) tween->method = uikit::UITweenEasing(1);
    // Has to follow the button's move, since SlidIn reads the new position.
    ShowQuestTracker();
}

// Resets the button and its flag without moving the panel itself. The tracker is refreshed because
// SlidIn now returns false.
void Module82Ui::ResetEndButton() {
    if (!slideButton) return;
    slideSpriteOut = true;
    slideButton->SetSpriteName(n::kModule82SlideOutSprite);
    slideButton->transform()->SetLocalPosition(Vector3(kSlideOutX, 0, 0));
    ShowQuestTracker();
}

void Module82Ui::SetSlidOut(bool out) {
    // Here out means in view. SetSlidOut(true) on a slid-in panel makes both sides true and
    // toggles it back; on a panel already in view they differ and nothing happens. Without a
    // button, OnSlideTap returns at once.
    if (out == SlidIn()) OnSlideTap(slideButton ? slideButton->gameObject() : nullptr);
}

void Module82Ui::SetThirdTabShown(bool shown) {
    // On map 40007 the tab button is left alone, but the flag and the slide button below are still
    // updated.
    if (!scene::SceneState::IsMap40007() && tab[3]) tab[3]->gameObject()->SetActive(shown);
    ThirdTabHidden = !shown;
    if (!slideButton) return;
    const Vector3 p = slideButton->transform()->localPosition();
    // The button moves only if it stands exactly at one of the two out places. While the panel is
    // slid in it stays at 325, and OnSlideTap picks the right place from ThirdTabHidden on the way
    // back.
    if (shown && p == Vector3(kSlideOutNarrowX, 0, 0))
        slideButton->transform()->SetLocalPosition(Vector3(kSlideOutX, 0, 0));
    if (!shown && p == Vector3(kSlideOutX, 0, 0))
        slideButton->transform()->SetLocalPosition(Vector3(kSlideOutNarrowX, 0, 0));
}

void Module82Ui::ReloadRecordList() {
    if (recordList) recordList->Reload();
}

void Module82Ui::RefreshRecord(const framework::Module75Data& record) {
    // Only the Id is passed on; the other contents of the record are not read here.
    if (recordList) recordList->RefreshEntry(record.Id);
}

}  // namespace features
