/*
 * Builds the main screen's HUD from its parts and then serves as the single point that outside
 * calls go through to reach them. Create replaces the one live instance; its constructor registers
 * a mediator, makes the root object and hangs the parts on it, on the UI root or on the screen
 * anchors. Later calls are mostly forwarded to a part, and dropped when that part was not made.
 * Showing, sliding and locking work across several parts at once and share the flags Expanded and
 * hidden. Countdown labels and effects live on tick or channel callbacks, which Destroy has to
 * withdraw before it lets go of the instance.
 */
#include "features/module82/Module82Controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "boot/start/VirtualJoystick.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/guide/GuideNames.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module05/Module05Config.h"
#include "features/module06/Module06Data.h"
#include "features/module29/Module29.h"
#include "features/module29/Module29Names.h"
#include "features/module33/Module33Names.h"
#include "features/module33/Module33State.h"
#include "features/module36/Module36Window.h"
#include "features/module43/Module43.h"
#include "features/module51/Module51Window.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module68/Module68Data.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module82/HeartbeatMonitor.h"
#include "features/module82/MiniMapWidget.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82AltTargetFrame.h"
#include "features/module82/Module82BottomInfo.h"
#include "features/module82/Module82EntryRow.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82IconGroup.h"
#include "features/module82/Module82Item.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82PlayerFrame.h"
#include "features/module82/Module82PlayerInfo.h"
#include "features/module82/Module82Tracker.h"
#include "features/module82/Module82Ui.h"
#include "features/module84/Module84Data.h"
#include "features/module84/Module84Names.h"
#include "features/module94/Module94Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/services/ScrollingNotice.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "ui/UIFactory.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using ui::GameGlobals;
using ui::UIFactory;

namespace {

// Holds the one controller behind a function-local static, so it exists from the first call on. It
// must be a shared pointer: the tick and timer callbacks are built from it or from
// shared_from_this().
std::shared_ptr<Module82Controller>& Slot() {
    static std::shared_ptr<Module82Controller> controller;
    return controller;
}

// A component T on a new object named `name` under the parent at (x, y, z).
template <class T>
engine::Handle<T> Part(engine::GameObject* parent, const char* name, float x, float y, float z) {
    // The object gets its name before the component is added, so code that runs while the
    // component is being added already finds the final name.
    auto object = UIFactory::AddChildAt(parent, x, y, z);
    object->SetName(name);
    return object->AddComponent<T>();
}

std::shared_ptr<framework::EventChannel> ControllerMainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// An announcement label above the bottom-centre anchor in its own panel.
engine::Handle<uikit::UILabel> AnnouncementLabel(const char* name, int32_t fontSize, const std::string& text,
                                                 Vector3 at) {
    // Without a bottom-centre anchor the label hangs on the UI root, and the position given by the
    // caller then counts from there instead of from the anchor.
    engine::GameObject* anchor = ui::HudScreenAnchors::BottomCentreAnchor.get();
    auto label = UIFactory::CreateLabel(anchor ? anchor : ui::UIRoots::UIRoot(), "", 0, 0, 100, 30, 20);
    if (!label) return label;
    label->gameObject()->SetName(name);
    label->SetPivot(4);
    label->SetEffectStyle(2);
    label->SetFontSize(fontSize);
    label->SetDepth(2);
    // The label carries its own panel at depth 200, so its drawing order does not depend on the
    // panel of the object it hangs under.
    label->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(200);
    label->SetEffectColor(engine::Color(1, 0.5f, 0, 1));
    label->SetText(text);
    label->transform()->SetLocalPosition(at);
    return label;
}

// Takes the handle by reference and empties it, because the callers test the handle to decide
// whether a label has to be made. A second call on the same handle does nothing.
void RemoveLabel(engine::Handle<uikit::UILabel>& label) {
    if (!label) return;
    label->SetText("");
    engine::Object::Destroy(label->gameObject());
    label = {};
}

constexpr int32_t kShortNoticeTextId = 106904, kLockedTextId = 110337;
constexpr int32_t kMatchStartTextId = 106900, kMatchEndTextId = 106901, kSecondPhaseTextId = 106902;
constexpr int32_t kSecondPhaseCellTextId = 106903;

// A text of the text table with the seconds in its one placeholder.
std::string WithSeconds(int32_t textId, int32_t seconds) {
    return framework::FormatIndexedSafe(framework::TextTable::GetTextById(textId), {std::to_string(seconds)});
}
// Local position of the movement pad while it is slid in; SlideBottomLeftControl uses it as a
// fixed goal, not as an offset.
constexpr Vector3 kBottomLeftShown{100, 100, 0};
// Channel ticks effect B stays.
constexpr int32_t kEffectTicks = 500;
// Distance the pad moves on both x and y when it slides out, counted from its recorded home.
constexpr float kBottomLeftAway = 200;
constexpr int32_t kEntryRowAboveBottom = 160;

}  // namespace

// The old controller goes first, so its mediator is removed before the new one registers under the
// same name. The slot is filled only after the constructor has returned, so Current() gives null
// for as long as the parts are being built.
Module82Controller& Module82Controller::Create() {
    Destroy();
    Slot() = std::make_shared<Module82Controller>();
    return *Slot();
}

// Null before the first Create, during construction and after Destroy, so callers have to test the
// result.
Module82Controller* Module82Controller::Current() { return Slot().get(); }

// Makes the object path that the guide looks up for its skip host, unless such an object can
// already be found; building it again would leave two objects with the same names.
void Module82Controller::BuildSkipHost() {
    if (ui::GameObjectUtil::FindCached7()) return;
    engine::Handle<engine::GameObject> parent = UIFactory::AddChildAt(root.get(), 0, 0, 0);
    parent->SetName(ui::GameObjectUtil::kFixedNames[7]);
    // One object per name of the host's path, each under the one before.
    const std::string path = n::kGuideSkipHostPath;
    // Walks the path piece by piece. For "a/b", of size 3, the first round has start 0 and end 1
    // and names "a"; the second has start 2 and end 3, because find returns npos and min cuts it
    // to the size, and names "b". Then start is 4 and the loop ends.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parent = UIFactory::AddChildAt(parent.get(), 0, 0, 0);
        parent->SetName(path.substr(start, end - start));
        start = end + 1;
    }
}

// Static, so it looks up the live controller itself. The result is null when there is no
// controller or no tab panel.
engine::GameObject* Module82Controller::HintParent() {
    Module82Controller* controller = Current();
    return controller && controller->ui ? controller->ui->ContentObject() : nullptr;
}

// Withdraws the callbacks while the slot still holds the controller, since an unsubscribe needs a
// callback built from the same object and method as the subscribe. Calling it without a controller
// is harmless, and Create relies on that.
void Module82Controller::Destroy() {
    if (Slot()) {
        framework::AppFacade::Instance().RemoveMediator(Module82Mediator::NAME);
        framework::SecondTicker::Unsubscribe(
            framework::SecondTickCallback(Slot(), &Module82Controller::OnShortNoticeTick));
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(Slot(), &Module82Controller::OnMatchTick));
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(Slot(), &Module82Controller::OnSecondTick));
        ControllerMainChannel()->RemoveListener(
            framework::ChannelListener(Slot(), &Module82Controller::OnEffectBTimer));
        // The load callback of effect B holds a plain pointer to the controller, so a load still
        // under way is withdrawn here with the same path and callback. Otherwise it could call
        // into a destroyed object. The flag keeps the path from being released when no load is
        // pending.
        if (Slot()->effectBLoading)
            framework::ResourceLoader::Instance().ReleasePath(
                framework::AssetPaths::BundlePath(n::kModule82EffectAssetB, n::kModule82EffectFolder),
                framework::LoadCallback(Slot().get(), &Module82Controller::OnEffectBLoaded));
    }
    // Gives up this reference only. The destructor, which destroys the screen objects, runs when
    // the last shared reference is gone.
    Slot().reset();
}

// Runs before a shared pointer owns the object, so nothing called from here may use
// shared_from_this(). That is why the ticks are registered by later calls and not while building.
Module82Controller::Module82Controller() {
    // The globals read the feature-tip table last; without it the features
    // stay as they are and the HUD is built all the same.
    try {
        // Made only for what its constructor does; the object itself is gone at the end of the try
        // block. Only a runtime_error is caught, other exceptions leave the constructor.
        GameGlobals globals;
    } catch (const std::runtime_error& e) {
        engine::Debug::LogError(std::string("Module82Controller: ") + e.what());
    }
    // The mediator keeps a plain pointer to this controller, so it must not outlive it; Destroy
    // removes it by name before the slot is emptied.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module82Mediator>(this));
    engine::GameObject* uiRoot = ui::UIRoots::UIRoot();
    root = UIFactory::AddChildAt(uiRoot, 0, 0, 0);
    root->SetName(n::kModule82RootName);
    // A new object does not take over its parent's layer by itself, and a camera that draws only
    // the UI layer would miss the root without this.
    if (uiRoot) root->SetLayer(uiRoot->layer());
    // The feature views of the main screen build their parts under it.
    ui::GameObjectUtil::SetSlot18(root.get());
    // The count starts again for each new main screen, and before the root's panel asks for its
    // depth, so depths do not keep growing over repeated builds.
    GameGlobals::PanelDepthCounter = 0;
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(GameGlobals::NextPanelDepth());
    BuildParts();
    BuildSkipHost();
    ui::NoticeManager::Clear();
    engine::Debug::Log("main screen: shown");
}

// Destroying the root takes its children with it. The minimap hangs on the UI root, and the target
// switch and the movement pad hang on screen anchors, so they need a call of their own or they
// would stay on the screen. The notice and locked labels are outside the root for the same reason.
Module82Controller::~Module82Controller() {
    if (module33Hud) engine::Object::Destroy(module33Hud.get());
    if (root) engine::Object::Destroy(root.get());
    if (topRightWidget) engine::Object::Destroy(topRightWidget->gameObject());
    if (targetSwitch) engine::Object::Destroy(targetSwitch->gameObject());
    if (bottomLeftControl) engine::Object::Destroy(bottomLeftControl.get());
    RemoveLabel(shortNoticeLabel);
    RemoveLabel(lockedLabel);
}

// Places the parts from the anchors' positions. Most coordinates are cut to whole numbers toward
// zero, so an edge at -480.5 counts as -480. Optional parts, which depend on a service or an
// anchor, may be left out, which is why the other methods test each handle before using it.
void Module82Controller::BuildParts() {
    engine::GameObject* r = root.get();
    const Vector3 tl = At(TopLeftAnchor.get(), {});
    const Vector3 tr = At(TopRightAnchor.get(), {});
    const Vector3 br = At(BottomRightAnchor.get(), {});

    playerFrame = Part<Module82PlayerFrame>(r, n::kModule82PlayerFrameRoot, 0, 0, 0);
    playerFrame->Build();
    playerFrame->SetCoordinates(int32_t(tl.x), int32_t(tl.y), -10);

    targetFrame = Part<Module82Item>(r, n::kModule82TargetFrameRoot, 0, 0, 0);
    targetFrame->Build();
    // Beside the player frame: with the left edge at -480.5 the frame lands at x = -480 + 340 =
    // -140.
    targetFrame->SetCoordinates(int32_t(tl.x) + 340, int32_t(tl.y), 0);
    altTargetFrame = Part<Module82AltTargetFrame>(r, Module82AltTargetFrame::kRootName, 0, 0, 0);
    altTargetFrame->Build();
    altTargetFrame->SetCoordinates(int32_t(tl.x) + 510, int32_t(tl.y) - 60, 0);
    altTargetFrame->SetVisible(false);
    // Both target frames start hidden; OnTargetSelected decides later which of them appears.
    targetFrame->Refresh(false);

    // The readout keeps the anchor's untruncated position.
    const Vector3 exactTopLeft = TopLeftAnchor ? TopLeftAnchor->transform()->localPosition() : Vector3{};
    auto latency =
        UIFactory::AddChildComponent<HeartbeatMonitor>(r, exactTopLeft.x + 10.0f, exactTopLeft.y - 133.0f, 0);
    // Kept as a handle to the base component type; SetLatencyShown casts it back when it needs the
    // readout's own method.
    latencyView = engine::Handle<engine::MonoBehaviour>(latency.get());

    sidePanel = Part<Module82Panel>(r, n::kModule82SidePanelName, 0, 0, 0);
    sidePanel->Build();
    sidePanel->SetCoordinates(int32_t(br.x) - 80, int32_t(br.y) + 85, 0);

    topRightWidget = UIFactory::AddChildComponent<MiniMapWidget>(ui::UIRoots::UIRoot(), tr.x - 74, tr.y - 85, 0);
    if (topRightWidget) topRightWidget->gameObject()->SetName(n::kModule82MinimapName);

    // The feature menu is the object the guide's feature panel steps raise
    // and anchor their effects and overlay to (its fixed name).
    featureMenu = Part<Module82FeatureMenu>(r, ui::GameObjectUtil::kFixedNames[11], 0, 0, 0);
    featureMenu->SetCoordinates(int32_t(tr.x) - 160, int32_t(tr.y), 0);
    featureMenu->Build();
    // The host of the guide overlay's image, at the screen's centre.
    UIFactory::AddChildAt(r, 0, 0, 0)->SetName(n::kGuideOverlayHost);

    ui = Part<Module82Ui>(r, n::kModule82TabPanelName, 0, 0, 0);
    ui->Build();
    ui->SetPosition(0, int32_t(tl.x) - 3, int32_t(tl.y) - 220);
    // The tracker of the followed quest under the tab panel, going and
    // coming with it, placed from the left and bottom edges.
    if (IMainScreenQuests* quests = engine::Service<IMainScreenQuests>::Find()) {
        const Vector3 bl = At(BottomLeftAnchor.get(), {});
        const Vector3 card(tl.x + kQuestTrackerFromLeft, bl.y + kQuestTrackerAboveBottom, 0);
        // The tracker is a child of the tab panel, so its screen place is turned into an offset
        // from the panel's rest position. A card meant for (-400, -100) with the panel at rest at
        // (-480, 100) gets the local position (80, -200). Using the rest position keeps the result
        // right even if the panel is slid away at that moment.
        questTracker = quests->AddTracker(ui->gameObject(), card - ui->RestPosition());
        ui->SetQuestTracker(questTracker);
    } else
        engine::Debug::Log("main screen: no quest views, no quest tracker");

    if (IModule33Hud* module33 = engine::Service<IModule33Hud>::Find())
        module33Hud = module33->AddHud(r, kModule33HudAt);
    else
        engine::Debug::Log("main screen: no Module33, no member panel");

    if (BottomRightAnchor)
        targetSwitch = UIFactory::AddChildComponent<TargetCycleButton>(BottomRightAnchor.get(), 0, 0, 0);

    const Vector3 bc = At(BottomCentreAnchor.get(), {});
    bottomInfo = Part<Module82BottomInfo>(r, "Module82BottomInfo", 0, 0, 0);
    Module82BottomInfo::instance = bottomInfo.get();
    bottomInfo->SetCoordinates(int32_t(bc.x) - 100, int32_t(bc.y) + 110, 0);

    if (BottomLeftAnchor) {
        // The movement pad: a press on its touch area also ends a running
        // action, so walking off breaks a gathering or a cast.
        auto pad = UIFactory::AddChildComponent<boot::VirtualJoystick>(BottomLeftAnchor.get(), 0, 0, 0);
        // The handler is a static method, so the pad holds no pointer to the controller and the
        // handler stays callable whatever becomes of it.
        pad->extraPressHandler = uikit::UIBoolEventHandler::Callback(&Module82Controller::OnBottomLeftPress);
        // Only the pad's object is kept, because sliding, locking and destroying work on the
        // object and not on the joystick component.
        bottomLeftControl = pad->gameObject();
    }

    entryRow = Part<Module82EntryRow>(r, n::kModule82EntryRowName, 0, 0, 0);
    const float scale = framework::CurrentUiScale();
    // The bottom edge in UI units, with the origin at the screen's centre: half the pixel height
    // divided by the scale, cut toward zero. A height of 720 at scale 1.5 gives -240, and the row
    // then stands at -240 + 160 = -80.
    const int32_t bottom = int32_t(std::trunc(-float(engine::Screen::height()) / (2.0f * scale)));
    entryRow->SetPosition(0, bottom + kEntryRowAboveBottom, 0);
}

// Null when the player frame is missing, so a caller that anchors something to the portrait has to
// test it.
engine::GameObject* Module82Controller::GetPlayerFrameWidget() const {
    return playerFrame ? playerFrame->PortraitObject() : nullptr;
}

// ---------------------------------------------------------------- visibility

void Module82Controller::HideHud() {
    // Swaps the full HUD for the compact bar. A repeated call makes no second bar, because
    // ShowCompactBar creates one only when none exists, but it does bind the existing one again.
    if (playerFrame) playerFrame->SetActive(false);
    if (targetFrame) targetFrame->Refresh(false);
    if (featureMenu) featureMenu->SetVisible(false);
    if (ui) ui->SetActive(false);
    if (entryRow) entryRow->SetVisible(false);
    ShowCompactBar(true);
    // The bar must exist before it can be bound, so this follows ShowCompactBar. On the map
    // kPauseMap the bar is shown without being bound. The comparison is made on text because the
    // map id is kept as text.
    if (compactBar && framework::SceneMath::MapIdText != std::to_string(Module82CompactBar::kPauseMap))
        compactBar->Bind();
    // While this is set, OnTargetSelected ignores ordinary targets, so a selection cannot bring
    // the target frame back onto the hidden HUD.
    hidden = true;
}

void Module82Controller::ShowHud() {
    // Undoes HideHud part by part; the compact bar is destroyed, not just hidden, so the next
    // HideHud starts with a fresh one.
    if (playerFrame) playerFrame->SetActive(true);
    if (targetFrame) {
        targetFrame->Refresh(true);
        targetFrame->RefreshChecked(true);
    }
    if (featureMenu) featureMenu->SetVisible(true);
    if (ui) ui->SetActive(true);
    if (entryRow) entryRow->SetVisible(true);
    ShowCompactBar(false);
    hidden = false;
}

// Creates or removes the bar, and does nothing when it is already in the wanted state. Without a
// root no bar is made, so callers still have to test compactBar after asking for it.
void Module82Controller::ShowCompactBar(bool shown) {
    if (shown && !compactBar) {
        if (!root) return;
        compactBar = root->AddComponent<Module82CompactBar>();
        compactBar->SetPosition(0, int32_t(std::trunc(At(TopLeftAnchor.get(), {}).y)), 0);
        compactBar->SetVisible(true);
    } else if (!shown && compactBar) {
        compactBar->SetVisible(false);
        // The bar is a component on the root object itself. Destroying it removes only the
        // component and leaves the root and whatever hangs under it, so the bar has to release its
        // own parts first.
        compactBar->Release();
        engine::Object::Destroy(compactBar.get());
        compactBar = {};
    }
}

void Module82Controller::StartCompactBarTimer() {
    // Needs a shown bar and a current battle result; Head1 of the result is passed on as the
    // number of seconds. If either is missing the call is dropped, not kept for later.
    if (compactBar && compactBar->visible && Module68Data::CurrentResult)
        compactBar->StartCountdown(Module68Data::CurrentResult->Head1);
}

void Module82Controller::RefreshCompactBar() {
    if (compactBar) compactBar->RefreshBars();
}

void Module82Controller::RefreshCompactBarFull() {
    if (compactBar) compactBar->Bind();
}

void Module82Controller::SetLatencyShown(bool shown) {
    // The cast gives null both when the readout is missing and when the component is of another
    // type, and the call then has no effect.
    if (auto* view = dynamic_cast<HeartbeatMonitor*>(latencyView.get())) view->SetShown(shown);
}

// Mode 1 slides the HUD in, any other value slides it out. The Expanded flag makes repeated calls
// return early, so a slide is not started again from the middle.
void Module82Controller::SetExpanded(int32_t mode) {
    if (mode == 1) {
        if (Expanded) return;
        Expanded = true;
        // The ticker under the top edge makes room for the slid-in frames.
        scene::ScrollingNotice::Reposition(true);
        if (playerFrame) playerFrame->Slide(true);
        if (featureMenu) featureMenu->Slide(true);
        // While the alternative target frame is on the screen the ordinary one stays as it is,
        // since the two are meant to show one at a time.
        if (targetFrame && !(altTargetFrame && altTargetFrame->gameObject()->activeSelf()))
            targetFrame->RefreshChecked(true);
        // On map 40005 the tab panel is not brought back by expanding; the collapse below still
        // slides it out there.
        if (ui && !scene::SceneState::IsMap40005()) ui->SetShown(true);
        if (targetSwitch) targetSwitch->gameObject()->SetActive(true);
        // The side panel and the movement pad stay away while the entry button bar is open.
        // OnMainHudToggle is the call that moves them independently of Expanded.
        if (!EntryButtonBar::IsShown) {
            if (sidePanel) sidePanel->Slide(true);
            SlideBottomLeftControl(true);
        }
        SetLatencyShown(true);
        if (entryRow) entryRow->Slide(true);
        return;
    }
    if (!Expanded) return;
    // The entry bar is closed first, while Expanded is still true, so the slides out that follow
    // come last and decide where the lower parts end up.
    if (EntryButtonBar::IsShown) EntryButtonBar::Instance()->Hide();
    Expanded = false;
    if (playerFrame) playerFrame->Slide(false);
    if (featureMenu) featureMenu->Slide(false);
    if (targetFrame) targetFrame->RefreshChecked(false);
    if (ui) ui->SetShown(false);
    if (sidePanel) sidePanel->Slide(false);
    SetLatencyShown(false);
    if (entryRow) entryRow->Slide(false);
    SlideBottomLeftControl(false);
    scene::ScrollingNotice::Reposition(false);
    if (targetSwitch) targetSwitch->gameObject()->SetActive(false);
    // The shared panel may not exist, so it is tested before it is folded up with the rest.
    if (auto* route = scene::PkModePanel::GetShared()) route->Collapse();
}

void Module82Controller::OnMainHudToggle(bool shown) {
    // Moves only the lower parts, namely the side panel, the movement pad and the entry row.
    // Expanded is left alone, so the upper frames stay where SetExpanded put them.
    bottomExpanded = shown;
    if (sidePanel) sidePanel->Slide(shown);
    SlideBottomLeftControl(shown);
    if (entryRow) entryRow->Slide(shown);
}

void Module82Controller::SlideBottomLeftControl(bool shown) {
    if (!bottomLeftControl) return;
    if (shown) {
        SlideTo(bottomLeftControl.get(), kBottomLeftShown, GameGlobals::SlideInTime);
        return;
    }
    // An x of 0 counts as no home recorded yet. Once recorded, the home is not read again, so a
    // slide out that begins during a slide in still ends at the same place: a home of (100, 100)
    // gives the goal (-100, -100).
    if (bottomLeftHome.x == 0) bottomLeftHome = bottomLeftControl->transform()->localPosition();
    SlideTo(bottomLeftControl.get(),
            Vector3(bottomLeftHome.x - kBottomLeftAway, bottomLeftHome.y - kBottomLeftAway, bottomLeftHome.z),
            GameGlobals::SlideOutTime);
}

// Static and without use of its arguments, so it reacts the same way whichever state the event
// reports. Asking IsRunning first keeps End from being called with no action under way.
void Module82Controller::OnBottomLeftPress(engine::GameObject*, bool) {
    scene::ActionProgressBar& bar = scene::ActionProgressBar::Instance();
    if (bar.IsRunning()) bar.End(false, false);
}

void Module82Controller::SetTopRightWidgetActive(bool active) {
    if (topRightWidget) topRightWidget->gameObject()->SetActive(active);
}

// Switches the tab panel's object directly, unlike SetUiRootActive, which goes through the panel's
// own SetActive.
void Module82Controller::SetUiActive(bool active) {
    if (ui) ui->gameObject()->SetActive(active);
}

void Module82Controller::SetUiTabs(const scene::TextItem& record) {
    if (!ui) return;
    // A record of kind 2 hides the whole tab panel, yet the tab set is still applied below, so the
    // panel already has the right pages when it is switched on again.
    ui->gameObject()->SetActive(record.kind != 2);
    // The tab set's first page shows; the quest tracker below the tab panel
    // gives way to a map's side panel, which stands where it does (its
    // buttons would be under the tracker), and to the party page.
    ui->ApplyTabSet(record);
}

void Module82Controller::ShowFixedWidget(bool shown) {
    // The object is a bare, named place under the root; the two tests make repeated calls harmless
    // and keep at most one of them alive.
    if (shown && !fixedWidget) {
        fixedWidget = UIFactory::AddChildAt(root.get(), -340, 115, 0);
        fixedWidget->SetName(n::kModule82FixedWidgetName);
    } else if (!shown && fixedWidget) {
        engine::Object::Destroy(fixedWidget.get());
        fixedWidget = {};
    }
}

// ---------------------------------------------------------------- announcements

void Module82Controller::ShowMatchCountdown() {
    // Acts on the kind of the current state: 1 counts down to the start, 2 to the end, and 3
    // announces the second phase. Other kinds, or no state, change nothing.
    const std::optional<Module33Record>& state = Module33State::Current;
    if (!state) return;
    // The announcements count down with the clock's seconds (the second
    // ticker), whatever the frame rate; a tick is registered once.
    const auto everySecond = [this](void (Module82Controller::*tick)()) {
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(shared_from_this(), tick));
    };
    if (state->kind == 1 || state->kind == 2) {
        // A new announcement replaces the one on the screen, so a change from kind 1 to kind 2
        // does not leave the start text behind.
        ClearMatchLabels();
        if (!matchLabel) matchLabel = AnnouncementLabel("Module82MatchLabel", 35, "", {0, 0, 0});
        // With less than a second to run there is nothing to count, so no text is set and no tick
        // is registered here.
        if (state->seconds < 1 || !matchLabel) return;
        const bool start = state->kind == 1;
        matchLabel->SetEffectColor(start ? engine::Color(1, 0.5f, 0, 1) : engine::Color(1, 0, 0, 1));
        matchLabel->SetText(WithSeconds(start ? kMatchStartTextId : kMatchEndTextId, state->seconds));
        matchLabel->transform()->SetLocalPosition(start ? Vector3(0, 325, -350) : Vector3(0, 130, -350));
        // Starts from the number already on the label. OnMatchTick writes before it lowers the
        // count, so the first tick shows this same number again.
        matchSeconds = state->seconds;
        everySecond(&Module82Controller::OnMatchTick);
        return;
    }
    if (state->kind != 3) return;
    // The label must be gone before the test for a missing one below, or a second announcement
    // would keep the old text and the old count.
    RemoveLabel(secondLabel);
    // The menu's entry of Module33's contest counts the second phase down.
    if (ui::IconCell* cell = featureMenu ? featureMenu->FindEntry(ui::IconCell::kCountdownCellName) : nullptr)
        cell->StartPrefixedCountdown(framework::TextTable::GetTextById(kSecondPhaseCellTextId), state->seconds);
    // Set for the whole second phase, on whichever map the player is; OnSecondTick clears it when
    // its count has run out.
    Module33State::SecondCountdownActive = true;
    // The large label and its tick belong to map 40005 only. Elsewhere the countdown on the menu
    // entry is the only one shown by this method.
    if (scene::SceneState::IsMap40005()) {
        if (!secondLabel && state->seconds >= 1) {
            secondLabel = AnnouncementLabel("Module82SecondLabel", 30, WithSeconds(kSecondPhaseTextId, state->seconds),
                                            {0, 150, -350});
            secondSeconds = state->seconds;
        }
        everySecond(&Module82Controller::OnSecondTick);
    }
    // The window is asked for only while the scene flag is set and at least one second is left, so
    // a state that arrives late does not open it.
    if (ui::EntityRegistry::sceneFlag && state->seconds >= 1) {
        framework::WindowOpenRequest request;
        request.windowName = n::kModule33WindowName;
        request.mode = 1;
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
    }
}

void Module82Controller::ClearMatchLabels() {
    RemoveLabel(matchLabel);
    // The second phase's label is removed only while the current state is of kind 3. A switch to
    // kind 1 or 2 therefore leaves it standing until its own tick ends it.
    if (secondLabel && Module33State::Current && Module33State::Current->kind == 3) RemoveLabel(secondLabel);
}

// Writes the count, then lowers it. From 3 the ticks write 3, 2 and 1, and the fourth finds 0,
// writes nothing, removes the label and unsubscribes.
void Module82Controller::OnMatchTick() {
    const std::optional<Module33Record>& state = Module33State::Current;
    // Without a current state the tick returns before the count is lowered, so the countdown
    // stands still and stays registered until a state is there again.
    if (!state) return;
    if ((state->kind == 1 || state->kind == 2) && matchLabel && matchSeconds >= 1)
        matchLabel->SetText(WithSeconds(state->kind == 1 ? kMatchStartTextId : kMatchEndTextId, matchSeconds));
    // The old value is compared and the count is lowered in any case, so it ends at -1 and not at
    // 0.
    if (matchSeconds-- >= 1) return;
    ClearMatchLabels();
    framework::SecondTicker::Unsubscribe(
        framework::SecondTickCallback(shared_from_this(), &Module82Controller::OnMatchTick));
}

// Unlike OnMatchTick it writes without testing the count. From 2 the ticks write 2 and 1; the
// third writes 0 and removes the label within the same call.
void Module82Controller::OnSecondTick() {
    if (secondLabel) secondLabel->SetText(WithSeconds(kSecondPhaseTextId, secondSeconds));
    if (secondSeconds-- >= 1) return;
    RemoveLabel(secondLabel);
    Module33State::SecondCountdownActive = false;
    framework::SecondTicker::Unsubscribe(
        framework::SecondTickCallback(shared_from_this(), &Module82Controller::OnSecondTick));
}

void Module82Controller::ShowShortNotice() {
    // A notice that is still up is kept as it is, so calling this again does not stack labels at
    // the same place.
    if (!shortNoticeLabel)
        shortNoticeLabel = AnnouncementLabel("Module82ShortNoticeLabel", 35,
                                             framework::TextTable::GetTextById(kShortNoticeTextId), {0, 325, -250});
    framework::SecondTicker::Subscribe(
        framework::SecondTickCallback(shared_from_this(), &Module82Controller::OnShortNoticeTick));
}

void Module82Controller::OnShortNoticeTick() {
    // The old value is tested, so a count of 5 lets five ticks pass and the sixth takes the label
    // down.
    if (shortNoticeTicks-- > 0) return;
    framework::SecondTicker::Unsubscribe(
        framework::SecondTickCallback(shared_from_this(), &Module82Controller::OnShortNoticeTick));
    RemoveLabel(shortNoticeLabel);
}

void Module82Controller::SetControlsLocked(bool locked) {
    // Deactivates the objects instead of sliding them, so Expanded and the slide positions are not
    // touched and the parts come back where they were.
    if (targetSwitch) targetSwitch->gameObject()->SetActive(!locked);
    if (sidePanel) sidePanel->gameObject()->SetActive(!locked);
    if (bottomLeftControl) bottomLeftControl->SetActive(!locked);
    // Locking twice keeps the one label, and unlocking without a label is harmless because
    // RemoveLabel tests the handle.
    if (locked && !lockedLabel)
        lockedLabel = AnnouncementLabel("Module82LockedLabel", 30, framework::TextTable::GetTextById(kLockedTextId),
                                        {0, 100, -250});
    if (!locked) RemoveLabel(lockedLabel);
}

// ---------------------------------------------------------------- forwarding

void Module82Controller::RefreshMenu(bool mapFlag) {
    if (featureMenu) featureMenu->Refresh(mapFlag);
}

void Module82Controller::RefreshMenuAll() {
    if (featureMenu) featureMenu->RefreshAll();
}

void Module82Controller::SetAutoButtonShown(bool shown) {
    // The menu's method takes the opposite sense, hidden instead of shown, hence the negation.
    if (featureMenu) featureMenu->SetAutoButtonHidden(!shown);
}

void Module82Controller::SetAutoState(const engine::Value& body) {
    // The message body can hold any type. A wrong one is logged and dropped, so the menu keeps its
    // last auto state instead of falling back to false.
    const bool* on = body.TryAs<bool>();
    if (!on) {
        engine::Debug::LogError("Module82Controller: the auto state needs a bool, not " + body.TypeName());
        return;
    }
    if (featureMenu) featureMenu->SetAutoState(*on);
}

void Module82Controller::ClearEntryMark(const std::string* name) {
    // A null name means there is nothing to clear; the pointer is followed only after this test.
    if (featureMenu && name) featureMenu->ClearEntryMark(*name);
}

void Module82Controller::SetScaledButtonShown(bool shown) {
    if (featureMenu) featureMenu->SetScaledButtonShown(shown);
}

void Module82Controller::SetFeatureDEntryShown(bool shown) {
    if (featureMenu) featureMenu->SetFeatureDEntryShown(shown, true);
}

void Module82Controller::ToggleEntry(const char* name, bool shown) {
    if (featureMenu) featureMenu->ToggleEntry(name, shown);
}

void Module82Controller::SetFlagListEntry(const engine::Value& body) {
    // Only a vector of int32_t is accepted; a list with another element type counts as a wrong
    // body and leaves the entry unchanged.
    const auto* values = body.TryAs<std::vector<int32_t>>();
    if (!values) {
        engine::Debug::LogError("Module82Controller: the flag list needs a list of int32, not " + body.TypeName());
        return;
    }
    if (featureMenu) featureMenu->SetFlagListEntry(*values);
}

void Module82Controller::OnMenuEntryMessage(const engine::Value& body) {
    if (featureMenu) featureMenu->OnEntryMessage(body);
}

void Module82Controller::RefreshGroupAnchors() {
    if (featureMenu) featureMenu->RefreshGroupAnchors();
}

void Module82Controller::SetDynamicEntries(const engine::Value& body) {
    const auto* ids = body.TryAs<std::vector<int32_t>>();
    // As with the flag list, a wrong type changes nothing, while an empty list is a valid body and
    // is passed on.
    if (!ids) {
        engine::Debug::LogError("Module82Controller: the dynamic entries need a list of int32, not " + body.TypeName());
        return;
    }
    if (featureMenu) featureMenu->SetDynamicEntryIds(*ids);
}

void Module82Controller::ApplyActivityStates(const engine::Value& body) {
    if (featureMenu) featureMenu->ApplyActivityStates(body);
}

void Module82Controller::ApplyLimitedEntryState(const engine::Value& body) {
    if (featureMenu) featureMenu->ApplyLimitedEntryState(body);
}

void Module82Controller::SetCountEntry(int32_t count) {
    if (featureMenu) featureMenu->SetCountEntry(count);
}

// The value only has to be an int; the entries follow their switches.
void Module82Controller::RefreshPairedEntries(int32_t) {
    if (featureMenu) featureMenu->RefreshPairedEntries();
}

void Module82Controller::AcknowledgePairedEntry() {
    if (featureMenu) featureMenu->AcknowledgePairedEntry();
}

void Module82Controller::SetPreviewBadge(bool shown) {
    if (featureMenu) featureMenu->SetPreviewBadge(shown);
}

void Module82Controller::SetFeatureFEntryShown(bool shown) {
    if (featureMenu) featureMenu->SetFeatureFEntryShown(shown);
}

void Module82Controller::RefreshFeatureEEntry() {
    if (featureMenu) featureMenu->RefreshFeatureEEntry();
}

void Module82Controller::SetFeatureEBadge(bool shown) {
    if (featureMenu) featureMenu->SetFeatureEBadge(shown);
}

void Module82Controller::HideGroupOneSpecialEntry() {
    if (featureMenu) featureMenu->HideGroupOneSpecialEntry();
}

void Module82Controller::RefreshMenuFeatureCBadge() {
    const Module06Data& data = Module06Data::Instance();
    // The badge follows the data only while the data is active; otherwise it keeps its last state.
    // FindDayToShow gives -1 when there is no day to show, which switches the badge off.
    if (featureMenu && data.active)
        featureMenu->SetBadge(names::kModule82Module06BadgeEntry, data.FindDayToShow(true) != -1);
}

void Module82Controller::RefreshModule05Badge() {
    if (featureMenu)
        featureMenu->SetBadge(names::kModule82Module05BadgeEntry, Module05Config::Instance().HasClaimable(-1));
}

void Module82Controller::RefreshStateFeatureBadge(bool flag) {
    // This call can only light the badge. With a false flag, or while the feature is closed, the
    // badge is left as it is and not cleared.
    if (featureMenu && flag && ui::GameGlobals::IsFeatureOpen(names::kModule82StateFeatureWindow, false))
        featureMenu->SetBadge(names::kModule82StateFeatureEntry, true);
}

void Module82Controller::ApplyModule99Entry(const engine::Value& body) {
    // Goes straight to the icon group's static function, so it does not depend on this controller
    // having a feature menu. The other entry calls for the same group work alike.
    Module82IconGroupOne::ApplyModule99Entry(body);
}

void Module82Controller::RefreshModule99Badge() { Module82IconGroupOne::RefreshModule99Badge(); }

void Module82Controller::ApplyModule86Entry(const engine::Value& body) {
    Module82IconGroupOne::ApplyModule86Entry(body);
}

void Module82Controller::ApplyModule15Entry(int32_t count) { Module82IconGroupOne::ApplyModule15Entry(count); }

void Module82Controller::SetMenuCounter(const engine::Value& body) {
    // Accepts the record by value or behind a shared pointer, const or not. With any other body
    // the pointer stays null and is passed on as null. It points into the body or to what the body
    // shares, so it is only good for the length of this call.
    const scene::TextItem* record = body.TryAs<scene::TextItem>();
    if (const auto* r = body.TryAs<std::shared_ptr<scene::TextItem>>()) record = r->get();
    if (const auto* r = body.TryAs<std::shared_ptr<const scene::TextItem>>()) record = r->get();
    if (featureMenu) featureMenu->SetCounterValue(record);
}

void Module82Controller::ShowMarkedCell(bool shown) {
    if (featureMenu) featureMenu->ShowMarkedCell(shown, false);
}

void Module82Controller::SelectNextTarget() {
    if (targetSwitch) targetSwitch->Cycle(nullptr);
}

// The loaded effect's copy under the root in place of the shown one; none
// when the bundle or the root is missing.
engine::Handle<engine::GameObject> Module82Controller::PlaceEffect(engine::Handle<engine::GameObject>& shown,
                                                                   framework::LoadParam& request, const char* asset,
                                                                   const char* objectName) {
    // The effect on show is removed before the new one is tried, so there are never two copies,
    // and a failed load leaves none. The handle is the caller's own field, changed through the
    // reference.
    if (shown) engine::Object::Destroy(shown.get());
    shown = {};
    if (request.bundle) shown = request.bundle->InstantiateGameObject(asset);
    // Comes after the copy is made, since making it needs the loaded bundle, and runs on failure
    // too, so each finished load is matched by one release.
    framework::ResourceLoader::Instance().Release(request.path);
    if (!shown || !root) {
        engine::Debug::LogError("Module82Controller: no effect " + std::string(asset));
        // Reached with a copy in hand when only the root is missing. Without this the copy would
        // stay in the scene with no parent.
        if (shown) engine::Object::Destroy(shown.get());
        shown = {};
        return shown;
    }
    ui::GameObjectUtil::RefreshShaders(shown->transform(), false);
    shown->SetName(objectName);
    // The false keeps the copy's local values instead of its world place; the scale and position
    // set next then count from the root.
    shown->transform()->SetParent(root->transform(), false);
    shown->transform()->SetLocalScale(Vector3(1, 1, 1));
    shown->transform()->SetLocalPosition(Vector3(0, 0, 0));
    return shown;
}

void Module82Controller::LoadEffectA() {
    // Effect A is loaded only while Module51's window exists; without it the request is dropped.
    if (!Module51Window::Instance()) return;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82EffectAssetA, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82Controller::OnEffectALoaded));
}

void Module82Controller::OnEffectALoaded(framework::LoadParam& request) {
    if (!PlaceEffect(effectA, request, n::kModule82EffectAssetA, n::kModule82EffectObjectA)) return;
    const framework::ChannelListener timer(shared_from_this(), &Module82Controller::OnEffectATimer);
    // Removing the timer before adding it keeps a single registration, and the wait starts anew
    // when the effect is loaded again before the old one has run out.
    ControllerMainChannel()->RemoveListener(timer);
    ControllerMainChannel()->AddListener(kEffectTicks, 0, timer);
}

void Module82Controller::OnEffectATimer() {
    if (effectA) engine::Object::Destroy(effectA.get());
    // The timer takes itself off after its first call, which makes it a one-time wait.
    ControllerMainChannel()->RemoveListener(
        framework::ChannelListener(shared_from_this(), &Module82Controller::OnEffectATimer));
}

void Module82Controller::LoadEffectB() {
    // Set before the load is asked for. If the loader answers within the call, OnEffectBLoaded
    // clears the flag at once; setting it afterwards would leave it standing with no load pending.
    effectBLoading = true;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82EffectAssetB, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82Controller::OnEffectBLoaded));
}

void Module82Controller::OnEffectBLoaded(framework::LoadParam& request) {
    // Cleared before the outcome is known, because the request is over either way and Destroy must
    // not withdraw it any more.
    effectBLoading = false;
    if (!PlaceEffect(effectB, request, n::kModule82EffectAssetB, n::kModule82EffectObjectB)) return;
    const framework::ChannelListener timer(shared_from_this(), &Module82Controller::OnEffectBTimer);
    // Same pattern as for effect A: one registration at a time, with the full wait counted from
    // the latest load.
    ControllerMainChannel()->RemoveListener(timer);
    ControllerMainChannel()->AddListener(kEffectTicks, 0, timer);
}

void Module82Controller::OnEffectBTimer() {
    if (effectB) engine::Object::Destroy(effectB.get());
    ControllerMainChannel()->RemoveListener(
        framework::ChannelListener(shared_from_this(), &Module82Controller::OnEffectBTimer));
}

void Module82Controller::ApplyPlayerRating(bool flag) {
    if (playerFrame) playerFrame->ApplyRating(flag);
}

void Module82Controller::ShowPlayerRating(bool visible) {
    if (playerFrame) playerFrame->ShowRatingVisible(visible);
}

void Module82Controller::UpdatePlayerHealth() {
    if (playerFrame) playerFrame->RefreshBarOne();
}

void Module82Controller::UpdatePlayerSecondBar(int32_t value) {
    if (playerFrame) playerFrame->RefreshBarTwo(value);
}

void Module82Controller::RefreshPlayerInfo() {
    // The frame is refreshed only if it was built, the player info in any case, as it is a
    // separate object with its own instance.
    if (playerFrame) playerFrame->Refresh();
    Module82PlayerInfo::Instance()->Refresh();
}

void Module82Controller::ShowPlayerEffect() {
    if (playerFrame) playerFrame->ShowEffect();
    // The first icon group is rebuilt along with the effect, and independently of whether the
    // player frame exists.
    if (featureMenu && featureMenu->groupOne) featureMenu->groupOne->RebuildEntries();
}

void Module82Controller::SetUiRootActive(bool active) {
    if (ui) ui->SetActive(active);
}

void Module82Controller::AddPendingEntry(const Module82Entry* entry) {
    if (entryRow && entry) entryRow->AddEntry(*entry);
}

void Module82Controller::AddPendingEntries(const std::vector<Module82Entry>* entries) {
    // A null list is ignored and an empty one adds nothing. Entries are added in the order of the
    // list, one call per entry.
    if (!entryRow || !entries) return;
    for (const Module82Entry& entry : *entries) entryRow->AddEntry(entry);
}

void Module82Controller::RemovePendingEntry(const std::string* name) {
    if (entryRow && name) entryRow->RemoveEntry(*name);
}

void Module82Controller::SetBottomInfo(const std::vector<OwnStatus>* statuses) {
    // Null leaves the shown statuses as they are, whereas an empty list is passed on as a list
    // with no statuses.
    if (bottomInfo && statuses) bottomInfo->SetStatuses(*statuses);
}

void Module82Controller::ShowEntryBar(int32_t depth) { EntryButtonBar::Instance()->Show(depth); }

void Module82Controller::HideEntryBar() { EntryButtonBar::Instance()->Hide(); }

void Module82Controller::SetLocalPlayerPair(int32_t first, int32_t second) {
    // With no local player the pair is dropped; it is not kept for a player that appears later.
    if (auto own = framework::DataManager::Instance().LocalPlayer) {
        own->PairFirst = first;
        own->PairSecond = second;
    }
}

// ---------------------------------------------------------------- target

void Module82Controller::OnTargetSelected(const std::shared_ptr<framework::EntityData>& entity) {
    // Sorts a new selection: a blocked frame or a missing one ends it, an actor with an
    // alternative frame goes to ShowAltTarget, and only a hostile one of the rest gets the
    // ordinary frame.
    if (scene::SceneState::TargetFrameBlocked) return;
    if (!targetFrame) return;
    // A player's record is an actor's too: its values are its entity's.
    const scene::ActorData* actor = scene::ActorValuesOf(entity.get());
    if (!actor) {
        engine::Debug::LogError("Module82Controller: a selected target that is no actor");
        return;
    }
    // Tested before the hidden flag, so a target of this sort shows its frame even while the rest
    // of the HUD is hidden.
    if (actor->altFrameKind != 0) {
        ShowAltTarget(entity);
        return;
    }
    if (hidden) return;
    // Clears the old selection first, which hides the alternative frame and resets the trackers,
    // so nothing of the former target remains beside the new one.
    ClearTarget();
    target = entity;
    // The entity is already recorded as the target here, so a friendly one is still selected; it
    // only gets no frame.
    if (!GameGlobals::IsHostile(*entity)) return;
    // The frame takes the entity first: it only shows an entity it knows.
    targetFrame->SetEntity(entity);
    targetFrame->Refresh(true);
    // An entity without a portrait (a placed NPC) leaves the frame's
    // contents as they were: the frame still shows the one before.
    const int64_t shown = targetFrame->gauge ? targetFrame->gauge->EntityId : 0;
    if (shown == entity->EntityId)
        engine::Debug::Log("main screen: the target frame shows " + std::to_string(entity->EntityId) + " (" +
                           entity->ExtraText.value_or("") + ")");
    else
        engine::Debug::Log("main screen: the target frame keeps " + std::to_string(shown) + " for " +
                           std::to_string(entity->EntityId) + " (" + entity->ExtraText.value_or("") +
                           "), which has no portrait");
}

void Module82Controller::UpdateTargetHealth(const std::shared_ptr<framework::EntityData>& entity) {
    // The entity is not compared with the recorded target, so whatever actor is passed in sets the
    // gauge. The caller has to pass the one on show.
    const scene::ActorData* actor = scene::ActorValuesOf(entity.get());
    if (!targetFrame || !actor) return;
    if (actor->altFrameKind != 0) {
        targetFrame->Refresh(false);
        if (altTargetFrame) altTargetFrame->SetHp(actor->hp);
        return;
    }
    if (altTargetFrame) altTargetFrame->SetVisible(false);
    // Only the showing is held back when the frame is blocked or on map 30102. The gauge is set
    // all the same, so it is up to date when the frame appears again.
    if (!scene::SceneState::TargetFrameBlocked && !scene::SceneState::IsMap30102()) targetFrame->Refresh(true);
    targetFrame->SetGauge(actor->hp, actor->maxHp);
    engine::Debug::Log("main screen: the target frame's " + std::to_string(entity->EntityId) + " at " +
                       std::to_string(GaugePercent(actor->hp, actor->maxHp)) + "%");
}

void Module82Controller::RefreshNotice(int32_t featureId) {
    // Sent before the table is read, so listeners hear of the change even for a feature that has
    // no record, where the method returns early below.
    framework::Send(framework::AppFacade::Instance(), Module13Shared::BadgesChanged);
    const framework::JsonValue* table = ui::FeatureBadgeConfig::Table();
    if (!table || !table->IsObject()) return;
    const framework::JsonValue* list = table->AsObject().Find(ui::globals_names::kFeatureBadgeListPath);
    // The table is keyed by the id as decimal text, so feature 12 is looked up as "12".
    const framework::JsonValue* record =
        list && list->IsObject() ? list->AsObject().Find(std::to_string(featureId)) : nullptr;
    if (!record || !record->IsObject()) return;
    const framework::JsonValue* nameNode = record->AsObject().Find(kBadgeNameKey);
    const framework::JsonValue* kindNode = record->AsObject().Find(kBadgeKindKey);
    const std::string name = nameNode && nameNode->IsString() ? nameNode->AsString() : std::string();
    // A missing kind, or one that is not an integer, becomes 0 and so takes the last branch, which
    // handles the features by name.
    const int64_t kind = kindNode && kindNode->IsInt() ? kindNode->AsInt() : 0;
    // Any state other than 0 lights a badge here; RefreshGroupTwoNotice is stricter and counts
    // only a state of 1.
    const bool on = ui::FeatureBadgeState::StateOf(featureId) != 0;
    if (kind == 2) {
        // The window shortcut bar's button of the window (Module53's keeps
        // its own badges).
        if (ui::WindowShortcutBar* bar = ui::WindowShortcutBar::current.get();
            bar && name != names::kModule53WindowName)
            if (ui::SpriteButton* button = bar->FindChildComponent(name))
                button->ShowBadge(on && GameGlobals::IsFeatureOpen(name, false));
        const framework::JsonValue* entryNode = record->AsObject().Find(kBadgeEntryKey);
        const std::string entry = entryNode && entryNode->IsString() ? entryNode->AsString() : std::string();
        if (!entry.empty()) EntryButtonBar::Instance()->RefreshEntryBadge(entry);
        // Module29's window shows its own marker for its tip.
        if (name == kBadgeFeatureA) framework::Send(framework::AppFacade::Instance(), Module29Note::Mark);
        const framework::JsonValue* extraNode = record->AsObject().Find(kBadgeExtraKey);
        // The page badge is passed on only for the bar entry of Module53, recognised by the prefix
        // joined to its id. It gets the raw state instead of the on flag, so values above 1 are
        // not lost.
        if (entry == std::string(EntryButtonBar::kEntryPrefix) + names::kModule82BarIdModule53 && extraNode &&
            extraNode->IsString())
            Module53PageHost::SetBadge(extraNode->AsString(), ui::FeatureBadgeState::StateOf(featureId));
    } else if (kind == 1) {
        if (featureMenu) featureMenu->SetBadge(name, on);
    } else {
        if (name == Module82FeatureMenu::kModule36Entry) Module36Window::SetBadgeFlag(on);
        if (name == kPlayerFrameBadgeFeature && playerFrame) playerFrame->ShowRatingMark(on);
        if (name == kModule03BadgeFeature) {
            if (Module03SidePanel* panel = Module03SidePanel::Current()) panel->SetBadge(on);
            Module03SidePanel::NewsFlag = on;
        }
        if (name == kBadgeFeatureB) framework::Send(framework::AppFacade::Instance(), Module82Note::BadgeNotifyB);
        if (name == kBadgeFeatureC) {
            Module84Data::HintFlag = on;
            framework::Send(framework::AppFacade::Instance(), Module84SharedNote::AttentionMarkersChanged);
            // The menu entry stands for two badges, so it stays lit while either is on. Turning
            // this one off must not hide the other.
            if (featureMenu)
                featureMenu->SetBadge(names::kModule84TableName,
                                      on || ui::FeatureBadgeState::StateOf(kModule84SecondBadgeId) != 0);
        }
        // Runs for every feature in this branch, since the group's badge sums up a range of ids
        // and may depend on the one that changed.
        RefreshGroupTwoNotice();
    }
    // Comes last because it sums up the entry bar's badges, and one of them may just have been
    // refreshed above.
    if (playerFrame) playerFrame->ShowRootMark(EntryButtonBar::Instance()->HasActiveBadge());
}

void Module82Controller::HideTargetFrame() {
    if (targetFrame) targetFrame->Refresh(false);
}

void Module82Controller::ClearTarget() {
    // Forgets the target and resets both trackers with 0, which stands for no target. The ordinary
    // frame is not hidden here; HideTargetFrame does that.
    target.reset();
    if (altTargetFrame) altTargetFrame->SetVisible(false);
    if (IModule43Tracker* tracker = engine::Service<IModule43Tracker>::Find()) tracker->SetTarget(0);
    if (Module03Tracker::Instance) Module03Tracker::Instance->Show(0);
}

void Module82Controller::RefreshGroupTwoNotice() {
    bool on = false;
    // Both ends of the range are included and the loop stops at the first lit id. The count test
    // comes before StateOf, so an id without a recorded state is passed over.
    for (int32_t id = kGroupTwoFirstBadgeId; id <= kGroupTwoLastBadgeId && !on; ++id)
        on = ui::FeatureBadgeState::States && ui::FeatureBadgeState::States->count(id) &&
             ui::FeatureBadgeState::StateOf(id) == 1;
    if (Module82IconGroupTwo::instance) Module82IconGroupTwo::SetNamedBadge(on);
}

void Module82Controller::ReleaseMenuSuppression() {
    // The menu is released before the note goes out, so a listener that acts on the note at once
    // finds it free.
    if (featureMenu) featureMenu->SetSuppressed(false);
    framework::Send(framework::AppFacade::Instance(), Module82Note::MenuReleased);
}

void Module82Controller::ShowAltTargetPopup(const net::Msg0373* record) {
    if (!altTargetFrame) {
        engine::Debug::LogError("main screen: the guide signal needs the alternative target frame");
        return;
    }
    altTargetFrame->ShowPopup(record);
}

void Module82Controller::ShowAltTarget(const std::shared_ptr<framework::EntityData>& entity) {
    // The ordinary frame is hidden even when there is no alternative one, so it does not go on
    // showing the former target.
    if (targetFrame) targetFrame->Refresh(false);
    if (!altTargetFrame) return;
    altTargetFrame->SetVisible(true);
    altTargetFrame->SetTarget(entity);
    // Module43's tracker follows the target on its map (a tracker not there
    // yet takes it when it starts).
    if (scene::SceneState::IsMap40004() && entity)
        if (IModule43Tracker* tracker = engine::Service<IModule43Tracker>::Find()) tracker->SetTarget(entity->EntityId);
}

}  // namespace features
