/*
 * Creates and destroys the side panels that belong to particular maps. ShowForMap has RuleFor turn
 * the map ids into a rule and carries it out through Toggle, which builds a panel from its row in
 * kRows and keeps it in panels until it is hidden. Some panels also displace the feature menu, so
 * showing and hiding have to come in pairs for the menu to return. HideAll ends by deactivating
 * the shared root, and ShowForMap does not activate it again; that takes a call of SetVisible.
 * SwapHubPanel works apart from this table and trades the quest list for the hub's stats panel.
 */
#include "features/module82/Module82MapPanels.h"

#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/instance/InfoPanel.h"
#include "features/module01/Module01Names.h"
#include "features/module03/Module03Names.h"
#include "features/module24/Module24Names.h"
#include "features/module43/Module43Names.h"
#include "features/module65/Module65Names.h"
#include "features/module69/Module69Data.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Ui.h"
#include "features/module94/QuestViews.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/GameObjectUtil.h"

namespace features {

namespace {
namespace p = names;

// Arriving on Module69's map asks for its ranking's page through Module69's
// own request.
static_assert(std::string_view(p::kModule82MapPanelsModule69Count) == Module69Notes::RequestRankPage);
using engine::Vector3;
using P = Module82MapPanels;

constexpr Vector3 kStandard{0, -70, 0};
// Far enough out to clear the menu from view while the Module03 panel takes its room; the menu
// object itself stays active.
constexpr Vector3 kAway{-1000, -1000, 0};
// The hub's stats panel in the quest list's place, under the quest list's
// parent.
constexpr Vector3 kHubStatsAt{99, -115, 0};
// The height of the feature menu while the Module32 panel is shown, and after it has been hidden.
constexpr int32_t kUiYShown = 175, kUiYHidden = 99;
// While the own player is on one of these two maps, a request to hide the Module03 panel is
// ignored.
constexpr int32_t kKeepModule03MapA = 40103, kKeepModule03MapB = 40113;

// Returns the installed hooks, else a shared default object, so callers need no null test. The
// service is looked up on each call, so hooks installed later take effect at once. HubViews, in
// contrast, can return null and its callers test for it.
IModule82MapPanelHooks& Hooks() {
    static IModule82MapPanelHooks fallback;
    if (auto* installed = engine::Service<IModule82MapPanelHooks>::Find()) return *installed;
    return fallback;
}

IModule82HubViews* HubViews() { return engine::Service<IModule82HubViews>::Find(); }

// Without a local player the id is 0, which lies outside the numbered map ranges in RuleFor.
int32_t OwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// Both ends belong to the range.
bool In(int32_t v, int32_t from, int32_t to) { return v >= from && v <= to; }

void Tell(const char* name, engine::Value body) {
    framework::AppFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace

// The request hub's rows are its event cards, scene views and the two
// scene-instance panels, by the map bands they serve.
const std::array<P::Row, P::kPanelCount> P::kRows = {{
    {"HubSlotPanel", kStandard, nullptr},
    {p::kModule71RankBoardName, kStandard, nullptr},
    {"HubSpotTimerPanel", kStandard, nullptr},
    {"HubStagePanel", kStandard, nullptr},
    {"InstanceTimerPanel", kStandard, nullptr},
    {"HubScorePanel", kStandard, nullptr},
    {"HubGoalPanel", kStandard, nullptr},
    {"HubWaypointPanel", kStandard, nullptr},
    {"Module22CountPanel", kStandard, nullptr},
    {"Module22CountPanelB", kStandard, nullptr},
    {p::kModule70EventPanelName, kStandard, nullptr},
    {features::names::kModule65EventPanelClass, {-101, 33, 0}, nullptr},
    {"MapRankPanel", {-101, 33, 0}, nullptr},
    {"InstanceProgressView", {12, -68, 0}, nullptr},
    {"HubZonePanel", {-110, 0, 0}, nullptr},
    {"HubSceneController", kStandard, nullptr},
    {"InfoPanel", {-142, 112, 0}, "MapInfoPanel"},
    {names::kModule03SidePanelClass, {567, 329, 0}, "MapModule03Panel"},
    {"HubTimerPanel", kStandard, nullptr},
    {p::kModule43TrackerName, {-93, 32, 0}, "MapModule43Panel"},
    {names::kModule01PanelClass, kStandard, nullptr},
    {"HubTargetListPanel", kStandard, nullptr},
    {"HubItemPanel", kStandard, nullptr},
    {"Module32Panel", {-115, 43, 300}, "MapModule32Panel"},
    {names::kModule24CountdownPanelClass, {550, 255, 0}, "MapModule24Panel"},
}};

// The first match wins, so the order of the tests is part of the rule. m is the map asked for and
// c the one the own player is on; the early tests look mostly at m, so m 20250 with c 40004 gives
// HubPanelB, not Module43Panel.
P::Rule P::RuleFor(int32_t m, int32_t c, bool module01Listed) {
    Rule r;
    // Captures the rule by reference and returns a copy, so whatever was set before the call, such
    // as hide or module69Counter, travels along with the panel.
    auto show = [&](Panel panel) {
        r.show = panel;
        return r;
    };
    if (In(m, 20100, 20199)) return show(HubViewA);
    if (m == 40003 || m == 40001) return show(InfoPanel);
    if (m == 30201) {
        r.module69Counter = true;
        return show(InfoPanel);
    }
    if (In(m, 20200, 20299)) return show(HubPanelB);
    if (In(m, 20300, 20399) || In(m, 20700, 20899) || In(c, 28100, 28740)) return show(HubPanelC);
    if (In(m, 20500, 20699)) return show(HubPanelD);
    if (c == 40004) return show(Module43Panel);
    // Must stay ahead of the next test, whose range 20900 to 21999 includes 21201 and would give
    // HubViewD.
    if (c == 21201) return show(HubViewC);
    if (In(c, 20900, 21999)) return show(HubViewD);
    if (c == 40101 || c == 40104 || In(c, 21101, 21107)) return show(Module03Panel);
    if (c == names::kHubTargetMapId) return show(HubPanelI);
    if (In(c, 20400, 20499)) return show(HubPanelH);
    if (c == 40005) {
        r.map40005 = true;
        return r;
    }
    // A listed map gets this panel only if no test above claimed it, and it takes precedence over
    // the tests below.
    if (module01Listed) return show(Module01Panel);
    if (c == 40006) return show(Module32Panel);
    if (c == 50201) return show(Module24Panel);
    if (c == 30502 || c == 30501) return show(Module71Panel);
    if (In(c, 22000, 22099)) return show(HubViewB);
    if (c == 30001) return show(SceneModelPanel);
    if (c == 40007) return show(HubPanelE);
    if (In(c, 70100, 70199)) {
        // The two Module22 panels replace each other: on 70150 B is hidden and A shown, on 70250
        // the reverse.
        r.hide = Module22PanelB;
        return show(Module22PanelA);
    }
    if (In(c, 70200, 70299)) {
        r.hide = Module22PanelA;
        return show(Module22PanelB);
    }
    if (c == 40008) return show(Module14Panel);
    if (In(c, 23000, 23041)) return show(HubPanelF);
    if (In(c, 24000, 24041)) return show(HubPanelG);
    if (c == 70301) return show(Module70Panel);
    if (c == names::kHubSpotMapId) return show(HubPanelA);
    // No test matched: the rule names no panel, and ShowForMap then changes nothing.
    return r;
}

// Tells Toggle which panels bring up the hub's action bar. A new hub panel needs its own case
// here, or it falls to the default and appears without the bar.
bool P::IsHubPanel(Panel panel) {
    switch (panel) {
        case HubViewA:
        case HubViewB:
        case HubViewC:
        case HubViewD:
        case HubPanelA:
        case HubPanelB:
        case HubPanelC:
        case HubPanelD:
        case HubPanelE:
        case HubPanelF:
        case HubPanelG:
        case HubPanelH:
        case HubPanelI:
            return true;
        default:
            return false;
    }
}

P::Module82MapPanels(engine::GameObject* parent) {
    root = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    root->SetName(p::kModule82MapPanelsRootName);
    root->transform()->SetLocalScale(Vector3(1, 1, 1));
    instance = this;
}

// Cleared only if it still points here, so destroying an older object after a newer one was
// constructed leaves the newer one registered.
P::~Module82MapPanels() {
    if (instance == this) instance = nullptr;
}

void P::SetPosition(int32_t x, int32_t y, int32_t z) {
    if (root) root->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void P::SetVisible(bool visible) {
    if (root) root->SetActive(visible);
}

bool P::Shown(Panel panel) const { return bool(panels[panel]); }

// This panel has no entry in panels; showing and hiding it is only a notification that carries the
// flag.
void P::SetMap40005Panel(bool show) { Tell(p::kModule82MapPanelsMap40005, engine::Value(show)); }

// Brings one panel into the wanted state. Repeating a request builds nothing twice and destroys
// nothing twice.
void P::Toggle(Panel panel, bool show) {
    auto& field = panels[panel];
    // The enum value is the index into kRows as well as into panels, so the rows must keep the
    // order of the enum.
    const Row& row = kRows[panel];
    if (show) {
        // Also keeps the menu from being moved again and the hub window from being requested again
        // for a panel that is already there.
        if (field) return;
        engine::GameObject* parent = root.get();
        Vector3 at = row.at;
        // If the bottom left anchor exists, this panel hangs from it instead of from root, with
        // the same local offset.
        if (panel == Module03Panel && ui::HudScreenAnchors::BottomLeftAnchor)
            parent = ui::HudScreenAnchors::BottomLeftAnchor.get();
        auto holder = ui::UIFactory::AddChildAt(parent, at.x, at.y, at.z);
        field = holder->AddComponent(row.className);
        // The component is created by class name. If that yields nothing, the holder just made is
        // destroyed so that no empty object stays behind, and the field remains empty for a later
        // attempt.
        if (!field) {
            engine::Debug::Log(std::string("map panels: no panel class ") + row.className);
            engine::Object::Destroy(holder.get());
            return;
        }
        if (row.objectName) holder->SetName(row.objectName);
        // The menu makes room for the panel's frame and comes back to its
        // home. Without a frame (a kind with no list) the panel holds
        // nothing, and the menu, with the quest list, stays.
        if (panel == Module03Panel && Hooks().Module03PanelHasFrame(OwnMapId())) {
            if (Module82Ui* tabPanel = Module82Ui::Instance) {
                // Saves the menu's home, not the place it happens to be at, and menuMoved notes
                // that hiding the panel has to bring it back.
                savedMenuPosition = tabPanel->home;
                tabPanel->SetPosition(0, int32_t(kAway.x), int32_t(kAway.y));
                menuMoved = true;
            }
            Tell(p::kModule82MapPanelsMenuVisible, engine::Value(false));
        }
        if (field && IsHubPanel(panel))
            if (IModule82HubViews* hub = HubViews()) hub->ShowActionBar();
        if (panel == HubViewD) {
            framework::WindowOpenRequest request;
            request.windowName = p::kModule82MapPanelsFeatureB;
            request.openArgument = -1;
            request.mode = 2;
            framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
        }
    } else {
        // Handled before the test for an empty field because the Module69 pickers are to be closed
        // even when no info panel exists.
        if (panel == InfoPanel) {
            if (field) {
                if (auto* info = dynamic_cast<features::InfoPanel*>(field.get())) info->Close();
                // The handle is tested again after Close, so Destroy runs only if it still holds a
                // panel.
                if (field) engine::Object::Destroy(field->gameObject());
            }
            field = {};
            if (auto* module69 = engine::Service<IModule69MapCounter>::Find()) module69->CloseModule69Pickers();
            return;
        }
        if (!field) return;
        if (panel == Module03Panel) {
            const int32_t own = OwnMapId();
            // Returns before menuMoved is touched, so the panel stays, the menu stays away, and a
            // later hide from another map can still restore it. HideAll is subject to this too.
            if (own == kKeepModule03MapA || own == kKeepModule03MapB) return;
            const bool moved = menuMoved;
            menuMoved = false;
            if (Module82Ui* tabPanel = Module82Ui::Instance; tabPanel && moved) {
                // The menu's SetPosition takes z first, then x and y. Fractions are cut off toward
                // zero, so a saved x of -12.7 returns as -12.
                tabPanel->SetPosition(int32_t(std::trunc(savedMenuPosition.z)),
                                      int32_t(std::trunc(savedMenuPosition.x)),
                                      int32_t(std::trunc(savedMenuPosition.y)));
                tabPanel->ResetEndButton();
            }
            // The hook needs the panel's object, so it runs before Destroy and before the field is
            // emptied.
            Hooks().CleanUpModule03Panel(field->gameObject());
            engine::Object::Destroy(field->gameObject());
            field = {};
            if (moved) Tell(p::kModule82MapPanelsMenuVisible, engine::Value(true));
            return;
        }
        engine::Object::Destroy(field->gameObject());
        field = {};
    }
    // The menu keeps the x of the fixed object it lines up with.
    if (panel == Module32Panel)
        if (Module82Ui* tabPanel = Module82Ui::Instance) {
            engine::GameObject* line = ui::GameObjectUtil::FindCached3();
            const float x = line ? line->transform()->localPosition().x : tabPanel->transform()->localPosition().x;
            // Reached after a real show or hide, not after a repeated one. The x comes from the
            // fixed object, or from the menu itself if that object is not found, and only the
            // height depends on the direction.
            tabPanel->SetPosition(0, int32_t(std::trunc(x)), show ? kUiYShown : kUiYHidden);
        }
}

// Shows the hub's stats panel in place of the quest list, or puts the list back.
void P::SwapHubPanel(bool show) {
    engine::GameObject* side = QuestListPanel::instance ? QuestListPanel::instance->gameObject() : nullptr;
    if (show) {
        if (!HubStatsPanel::Instance) {
            engine::Transform* parent = side ? side->transform()->parent() : nullptr;
            // The new panel needs the quest list's parent. Without one nothing is created, and the
            // list is left as it is.
            if (!parent) {
                engine::Debug::LogWarning("map panels: no quest list for the hub's stats panel to take the place of");
                return;
            }
            HubStatsPanel::Instance = ui::UIFactory::AddChildComponent<HubStatsPanel>(
                parent->gameObject(), kHubStatsAt.x, kHubStatsAt.y, kHubStatsAt.z);
        }
        if (side) side->SetActive(false);
        return;
    }
    // Without a stats panel there was no swap to undo, so a quest list that is inactive for
    // another reason is not switched on.
    if (!HubStatsPanel::Instance) return;
    engine::Object::Destroy(HubStatsPanel::Instance->gameObject());
    HubStatsPanel::Instance = {};
    if (side) side->SetActive(true);
}

// Hiding comes before showing so that the two Module22 panels do not overlap. The rule for map
// 40005 ends the call after its notification.
void P::ShowForMap(int32_t mapId) {
    const int32_t current = OwnMapId();
    const Rule rule = RuleFor(mapId, current, Hooks().Module01Listed(current));
    if (rule.map40005) {
        SetMap40005Panel(true);
        return;
    }
    if (rule.hide) Toggle(*rule.hide, false);
    if (rule.show) Toggle(*rule.show, true);
    // Runs on each call for map 30201, even when the info panel was already up; the ranking page
    // is requested only if the counter returns a value.
    if (rule.module69Counter)
        if (auto* module69 = engine::Service<IModule69MapCounter>::Find())
            if (std::optional<int32_t> value = module69->AdjustModule69Counter())
                Tell(p::kModule82MapPanelsModule69Count, engine::Value(*value));
}

// Clears the panels on leaving a map. The lists are written by hand, so a new panel must be added
// to one of them. The Module22 pair keeps its handles, so showing one again creates nothing, and
// it reappears once root is active.
void P::HideAll() {
    Toggle(InfoPanel, false);
    for (Panel panel : {HubViewA, HubPanelC, HubPanelB, HubPanelD, Module43Panel, Module03Panel}) Toggle(panel, false);
    SetMap40005Panel(false);
    for (Panel panel :
         {HubPanelI, HubViewD, HubPanelH, HubViewC, Module01Panel, Module32Panel, Module70Panel, Module24Panel,
          Module71Panel, SceneModelPanel, HubPanelE, HubViewB, Module14Panel, HubPanelF, HubPanelG, HubPanelA})
        Toggle(panel, false);
    if (IModule82HubViews* hub = HubViews()) hub->HideHubViews();
    // Module22's two panels stay under the inactive root.
    SetVisible(false);
}

}  // namespace features
