/*
 * Builds and runs the frame that shows tracked entries of kind 3 or 4 beside three panels borrowed
 * from other features. Start calls Build, which picks the kind from the map, borrows the panels
 * and fills the list; the mode buttons follow later, when the scroller reports that its content
 * exists. From then on SetMode decides which part is visible, RefreshFromTracked brings in new
 * tracked data and a timer counts the rows down. The selected kind and the news flag are static,
 * so they outlive a single panel. Borrowed objects hang under the frame, so GiveBack has to run
 * before the panel is destroyed.
 */
#include "features/module03/Module03SidePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MainConnection.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03PlaceCell.h"
#include "features/module03/Module03WindowKit.h"
#include "features/module65/Module65Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0519.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0724.h"
#include "net/messages/Msg1089.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

// ---------------------------------------------------------------- side panel

constexpr int32_t kKindMapA = 40103, kKindMapB = 40113, kKindMapC = n::kModule03SideMapId;
// The go button's fixed place and the timer value of its wait for idle.
constexpr int32_t kFixedPlaceMap = 10400, kIdleWaitValue = 6;
constexpr float kFixedPlaceX = 9275, kFixedPlaceY = 811;
// Indexed by mode, not by place: from left to right the strip reads modes 0, 2, 1, 3, spaced 76
// apart, which is the width of a button. Nudge repeats these numbers, so change both together.
constexpr float kModeX[4] = {-76, 76, 0, 152};
constexpr float kDimmed = 100.0f / 255.0f, kUnselected = 0.39f;
// The list can be dragged from seven entries up; with exactly six the test is still false.
constexpr size_t kDragAbove = 6;

// Kind k lies at index k + 1, so kind 3 reads list 4 and kind -1 reads list 0. A kind outside the
// lists gives null. The pointer leads into the shared data itself, so callers copy the list before
// keeping it.
std::vector<Module03Entry>* TrackedOfKind(int32_t kind) {
    auto& lists = Module03Data::Instance().TrackedByKind();
    const int32_t index = kind + 1;
    if (index < 0 || index >= int32_t(lists.size())) return nullptr;
    return &lists[size_t(index)];
}
}  // namespace

Module03SidePanel::Module03SidePanel() = default;

// Defined here and not in the header because the unique_ptr to ScrollGrid needs the complete type
// to delete it, and the header only declares that class.
Module03SidePanel::~Module03SidePanel() = default;

// The map wins over the remembered kind: 40113 with 4 remembered still gives 3. The result can be
// a kind without a frame, so callers test for 3 or 4 themselves.
int32_t Module03SidePanel::KindForMap(int32_t mapId, int32_t remembered) {
    if (mapId == kKindMapA || mapId == kKindMapB) return 3;
    if (mapId == kKindMapC) return 4;
    return remembered;
}

// Makes the same choice as Build, from the same preference and default, so the answer matches what
// Build would do on that map. With nothing remembered the kind is 0, which has no frame.
bool Module03SidePanel::HasFrameOn(int32_t mapId) {
    const int32_t kind = KindForMap(mapId, engine::PlayerPrefs::GetInt(n::kModule03PrefSelectedKind, 0));
    return kind == 3 || kind == 4;
}

// Current from the moment it is added, so that a second overlay switch
// before the first frame adds no second panel.
void Module03SidePanel::Awake() { current_ = engine::Handle<engine::Object>(this); }

void Module03SidePanel::Start() {
    Build();
    current_ = engine::Handle<engine::Object>(this);
    // The flag keeps a second Start from adding the listener twice, which would take two seconds
    // off the rows at every step. Teardown clears it along with the listener.
    if (!ticking) {
        ticking = true;
        MainTimer()->Add(1, 0, framework::ChannelListener(this, &Module03SidePanel::Tick));
    }
}

void Module03SidePanel::Build() {
    places.clear();
    // A map text that does not begin with a number gives 0, which matches none of the map
    // constants, so the remembered kind applies.
    const int32_t mapId = std::atoi(framework::SceneMath::MapIdText.c_str());
    // Written to the shared data, not to a member: RefreshFromTracked reads it back later to pick
    // the list.
    Module03Data::SelectedKind = KindForMap(mapId, engine::PlayerPrefs::GetInt(n::kModule03PrefSelectedKind, 0));
    // The go button hangs under the main screen's root (the holder itself
    // sits under a screen corner's anchor); without a main screen, under the
    // holder's parent.
    if ((mapId == kKindMapA || mapId == kKindMapB) && !goButton) {
        engine::Transform* holder = gameObject()->transform()->parent();
        engine::GameObject* uiRoot = ui::GameObjectUtil::GetSlot18();
        if (!uiRoot) uiRoot = holder ? holder->gameObject() : gameObject();
        // This button is not a child of root, so hiding or sliding the frame leaves it alone, and
        // Teardown has to destroy it by itself.
        goButton =
            UIFactory::CreateButton(uiRoot, n::kModule03SideGoSprite, -44, -164,
                                    uikit::UIObjectEventHandler::Callback(this, &Module03SidePanel::GoToFixedPlace));
        goButton->SetDepth(7);
    }
    // The frame's objects draw on the layer of the object that holds the
    // panel (the UI layer): a new object starts on the default one.
    root = engine::GameObject::Create(n::kModule03SideRootName);
    root->SetLayer(gameObject()->layer());
    root->transform()->SetParent(gameObject()->transform(), false);
    root->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // Without a list (a kind other than 3 or 4) the panel has no frame to
    // hold the other features' panels: it takes nothing in, so they stay
    // where they are shown (the menu stays too, see the map panels).
    if (Module03Data::SelectedKind != 3 && Module03Data::SelectedKind != 4) return;
    // The other features' panels this frame takes in are theirs to build.
    AdoptPanel1(true);
    AdoptPanel2(true);
    AdoptObject3(true);
    background = UIFactory::CreateButton(root.get(), n::kModule03SideBackSprite, -5, 0);
    background->gameObject()->transform()->SetLocalPosition(Vector3(39, -25, 0));
    background->SetDepth(-10);
    background->SetDimensions(276, 224);
    scroller = UIFactory::CreatePartPlacer(root.get());
    scroller->SetSize(228, 100);
    scroller->SetPosition(20, 103, 0);
    scroller->colliderEnabled = true;
    // The mode buttons wait for this callback because they are placed on the scroller's clip
    // object, which exists only once the content is built.
    scroller->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module03SidePanel::OnScrollerBuilt);
    scroller->SetDepth(scroller->depth);
    arrow = UIFactory::CreateButton(gameObject(), n::kModule03SideArrowOpenSprite, -320, 85,
                                    uikit::UIObjectEventHandler::Callback(this, &Module03SidePanel::ToggleSlide));
    arrow->SetDimensions(60, 60);
    arrow->SetDepth(3);
    // The frame starts in the out position, which matches the open arrow sprite chosen above;
    // ToggleSlide tells the two states apart by this x.
    root->transform()->SetLocalPosition(Vector3(kOutX, kFrameY, 0));
    list = std::make_unique<ui::ScrollGrid>(root.get(), ui::ScrollGrid::VERTICAL, n::kModule03SideListName, 0, -80, 291,
                                            190);
    list->SetupCells<Module03PlaceCell>(31, 74, 1, 1, 0, 83);
    list->SetLayout(51, 56, -1);
    list->SetScrollBarPosition(179, -259, -1);
    list->SetDepth(2);
    list->SetPaged(false);
    list->SetScrollBarVisible(false);
    // A copy, so later changes to the tracked lists reach the panel only through
    // RefreshFromTracked.
    if (auto* tracked = TrackedOfKind(Module03Data::SelectedKind)) shownEntries = *tracked;
    Reload();
}

void Module03SidePanel::OnScrollerBuilt(engine::GameObject*) {
    if (!scroller || !scroller->clipPanel) return;
    scroller->clipPanel->SetBaseClipRegion(engine::Vector4(0, 0, 230, 100));
    // Zero on y and z limits the drag to sideways movement.
    if (scroller->dragPanel) scroller->dragPanel->axisScale = Vector3(1, 0, 0);
    if (scroller->dragCollider) scroller->dragCollider->SetEnabled(false);
    BuildModeButtons();
    // The badge hangs on mode button 1, which exists only from here on; a news flag set earlier
    // becomes visible now.
    RefreshBadge();
}

void Module03SidePanel::BuildModeButtons() {
    static constexpr const char* kSprites[4] = {n::kModule03SideModeSprite0, n::kModule03SideModeSprite1,
                                                n::kModule03SideModeSprite2, n::kModule03SideModeSprite3};
    engine::GameObject* content = scroller->clipPanel->gameObject();
    for (int32_t m = 0; m < 4; ++m) {
        auto b =
            UIFactory::CreateButton(content, kSprites[m], kModeX[m], 0, [this, m](engine::GameObject*) { SetMode(m); });
        b->SetDimensions(76, 34);
        b->SetDepth(5);
        b->SetAlpha(m == 0 ? 1.0f : kDimmed);
        // A drag that starts on a button moves the strip.
        auto forward = b->gameObject()->AddComponent<uikit::UILegacyDragContents>();
        forward->dragPanel = scroller->dragPanel;
        modeButtons[size_t(m)] = b;
    }
    // Mode 0 is the starting mode and shows the list alone, so the borrowed panels stay hidden
    // until their button is pressed.
    for (size_t slot = 0; slot < adopted.size(); ++slot) ShowAdopted(slot, false);
}

void Module03SidePanel::Adopt(size_t slot, engine::GameObject* object, bool adopt, const engine::Vector3& at) {
    Adopted& a = adopted[slot];
    if (adopt) {
        // Without an object or a frame the slot stays empty, so giving back later does nothing for
        // it. This is also why Build creates root before it borrows.
        if (!object || !root) return;
        engine::Transform* from = object->transform()->parent();
        a.object = engine::Handle<engine::GameObject>(object);
        a.parent = from ? engine::Handle<engine::GameObject>(from->gameObject()) : engine::Handle<engine::GameObject>();
        // The old parent and local position are noted before SetParent changes them; they are what
        // the way back restores.
        a.position = object->transform()->localPosition();
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetLocalPosition(at);
        return;
    }
    // Back where it was; an object whose old parent went stays loose.
    if (!a.object) return;
    a.object->transform()->SetParent(a.parent ? a.parent->transform() : nullptr, false);
    a.object->transform()->SetLocalPosition(a.position);
    // An emptied slot makes a second give-back harmless, as the handle test above then returns
    // early.
    a = Adopted{};
}

void Module03SidePanel::ShowAdopted(size_t slot, bool show) {
    if (adopted[slot].object) adopted[slot].object->SetActive(show);
}

namespace {

// Looked up on every call and null when no such service is registered; the callers then pass a
// null object, and Adopt takes nothing in.
IModule03AdoptedPanels* AdoptedPanels() { return engine::Service<IModule03AdoptedPanels>::Find(); }

}  // namespace

// On the way back the object passed is null on purpose: Adopt works from what its slot recorded.
// Slots 0, 1 and 2 belong to modes 1, 2 and 3.
void Module03SidePanel::AdoptPanel1(bool adopt) {
    IModule03AdoptedPanels* panels = AdoptedPanels();
    Adopt(0, adopt && panels ? panels->Panel1() : nullptr, adopt, Vector3(-86, 50, 0));
}

void Module03SidePanel::AdoptPanel2(bool adopt) {
    IModule03AdoptedPanels* panels = AdoptedPanels();
    Adopt(1, adopt && panels ? panels->Panel2() : nullptr, adopt, Vector3(-86, 50, 0));
}

void Module03SidePanel::AdoptObject3(bool adopt) {
    IModule03AdoptedPanels* panels = AdoptedPanels();
    Adopt(2, adopt && panels ? panels->Object3() : nullptr, adopt, Vector3(0, 42, 0));
}

void Module03SidePanel::GiveBack() {
    // The handle is copied first because AdoptPanel2(false) empties the slot, and the panel still
    // has to be hidden after it has gone back.
    engine::Handle<engine::GameObject> panel2 = adopted[1].object;
    AdoptPanel1(false);
    AdoptPanel2(false);
    AdoptObject3(false);
    if (panel2) panel2->SetActive(false);
    Teardown();
}

// The order matters: objects still under the frame would be destroyed together with the panel.
void Module03SidePanel::GiveBackAndRemove() {
    GiveBack();
    engine::Object::Destroy(gameObject());
}

// Turns shownEntries into places and grid rows, and scrolls back to the start through ResetList.
// The places are filled even when there is no grid.
void Module03SidePanel::Reload() {
    places.clear();
    std::vector<engine::Value> rows;
    for (const Module03Entry& e : shownEntries) {
        // A tracked entry without a place has nowhere to walk to: no row.
        if (!e.Position) continue;
        places.push_back(Module03Place{e.Name, e.Seconds, float((*e.Position)[0]), float((*e.Position)[1]),
                                       e.TargetMapId, e.ConfigValue});
        rows.emplace_back(places.back());
    }
    if (!list) return;
    list->Reload(std::move(rows));
    list->ResetList();
    dragEnabled = shownEntries.size() > kDragAbove;
    list->EnableDragArea(dragEnabled);
}

// Only an Id found in both lists with a different EndFlag counts. If entry 10 goes from flag 1 to
// 2 the answer is true; a changed Seconds value, or an Id in just one list, leaves it false.
bool Module03SidePanel::HasChangedEntries() const {
    for (const Module03Entry& a : shownEntries)
        for (const Module03Entry& b : previousEntries)
            if (a.Id == b.Id && a.EndFlag != b.EndFlag) return true;
    return false;
}

void Module03SidePanel::RefreshFromTracked() {
    if (Module03Data::SelectedKind != 3 && Module03Data::SelectedKind != 4) return;
    auto* tracked = TrackedOfKind(Module03Data::SelectedKind);
    shownEntries = tracked ? *tracked : std::vector<Module03Entry>{};
    // With no previous entries the flag keeps its value, which is true at first, so the first
    // refresh loads the rows. If the next one brings the same flags, the rows stay as they are and
    // their countdowns run on undisturbed.
    if (!previousEntries.empty()) rebuild = HasChangedEntries();
    previousEntries = shownEntries;
    if (rebuild) Reload();
    dragEnabled = shownEntries.size() > kDragAbove;
    if (list) list->EnableDragArea(dragEnabled);
}

void Module03SidePanel::SetBadge(bool shown) {
    NewsFlag = shown;
    RefreshBadge();
}

// Can be called at any time and repeatedly: it removes the badge when the flag is off, and adds
// one only if none exists and mode button 1 is there.
void Module03SidePanel::RefreshBadge() {
    if (!NewsFlag) {
        if (newsBadge) engine::Object::Destroy(newsBadge->gameObject());
        newsBadge = {};
        return;
    }
    if (newsBadge || !background || !modeButtons[1]) return;
    engine::Transform* t = modeButtons[1]->gameObject()->transform();
    engine::Transform* strip = t->parent();
    newsBadge = UIFactory::CreateButton(strip ? strip->gameObject() : root.get(), n::kModule03DotSprite, 0, 0);
    newsBadge->gameObject()->SetName(n::kModule03SideBadgeName);
    // Placed beside the button under the same parent, so it moves with the strip. With the button
    // at 76, 0 the badge sits at 102, 6.
    newsBadge->gameObject()->transform()->SetLocalPosition(t->localPosition() + Vector3(26, 6, 0));
    newsBadge->SetDepth(7);
    newsBadge->SetDimensions(15, 15);
}

// Mode 0 shows the list with its background, and mode m above 0 shows borrowed slot m - 1, so mode
// 2 shows slot 1. The handles are tested because parts may not be built yet.
void Module03SidePanel::SetMode(int32_t m) {
    mode = m;
    if (background) background->gameObject()->SetActive(m == 0);
    if (list) list->SetRootActive(m == 0);
    for (int32_t i = 0; i < 4; ++i)
        if (modeButtons[size_t(i)]) modeButtons[size_t(i)]->SetAlpha(i == m ? 1.0f : kUnselected);
    ShowAdopted(0, m == 1);
    ShowAdopted(1, m == 2);
    ShowAdopted(2, m == 3);
}

void Module03SidePanel::ToggleSlide(engine::GameObject*) {
    if (!root || !arrow) return;
    engine::Transform* arrowAt = arrow->gameObject()->transform();
    // No flag records the state: the frame counts as away only when x is exactly kAwayX. A click
    // during the 0.1 second slide finds some x in between and therefore sends the frame away.
    if (root->transform()->localPosition().x == kAwayX) {
        auto* tween = uikit::UIPositionTween::Begin(root.get(), 0.1f, Vector3(kOutX, kFrameY, 0));
        tween->method = uikit::UITweenEasing::EaseIn;
        // The strip springs back only after the frame has arrived, to the position noted when it
        // last slid away.
        tween->SetOnFinished(uikit::EventCallback([this] { SnapBack(); }, "SnapBack"));
        arrow->SetSpriteName(n::kModule03SideArrowOpenSprite);
        arrowAt->SetLocalPosition(Vector3(-320, 85, 0));
    } else {
        arrow->SetSpriteName(n::kModule03SideArrowClosedSprite);
        auto* tween = uikit::UIPositionTween::Begin(root.get(), 0.1f, Vector3(kAwayX, kFrameY, 0));
        tween->method = uikit::UITweenEasing::EaseIn;
        arrowAt->SetLocalPosition(Vector3(-538, 85, 0));
        if (scroller && scroller->clipPanel) restPosition = scroller->clipPanel->transform()->localPosition();
    }
}

void Module03SidePanel::SnapBack() {
    if (scroller && scroller->clipPanel)
        uikit::UIPanelSpring::Begin(scroller->clipPanel->gameObject(), restPosition, 100);
}

// Does nothing, and does not count, until the buttons exist. The first counted call puts them at
// their built places, the second one pixel to the right (-76 becomes -75), and so on in turn.
void Module03SidePanel::Nudge() {
    if (!modeButtons[0]) return;
    ++nudgeCount;
    const bool odd = nudgeCount % 2 == 1;
    // Modes 0, 3, 1, 2 in that order along the strip.
    const float at[4] = {odd ? -76.f : -75.f, odd ? 76.f : 77.f, odd ? 0.f : 1.f, odd ? 152.f : 153.f};
    for (size_t i = 0; i < 4; ++i) modeButtons[i]->gameObject()->transform()->SetLocalPosition(Vector3(at[i], 0, 0));
}

// The countdown lives in the cells alone; shownEntries and places keep the seconds they were
// given, so a Reload starts again from those.
void Module03SidePanel::Tick() {
    // Without a list (a kind other than 3 or 4) there is nothing to count.
    if (!list || !list->ContentObject()) return;
    for (auto& cell : list->ContentObject()->GetComponentsInChildren<Module03PlaceCell>())
        if (cell) cell->SetSeconds(cell->seconds - 1);
}

void Module03SidePanel::GoToFixedPlace(engine::GameObject*) {
    if (framework::SceneContext::PeriodicActionRunning) {
        ui::PeriodicActionService::Instance().Stop();
        // Travel has to wait because the character may still be busy after Stop; the listener
        // checks again at each timer step.
        MainTimer()->Add(1, kIdleWaitValue, framework::ChannelListener(this, &Module03SidePanel::WaitIdleThenTravel));
        return;
    }
    TravelToFixedPlace();
}

void Module03SidePanel::WaitIdleThenTravel() {
    auto* scene = engine::Service<ui::IAutoPlayScene>::Find();
    // Any state but 0 means wait for the next step. Without a scene service there is nothing to
    // wait for, and travel starts at once.
    if (scene && scene->LocalModelState() != 0) return;
    // Removed before travelling, so one press leads to a single trip.
    MainTimer()->Remove(framework::ChannelListener(this, &Module03SidePanel::WaitIdleThenTravel));
    TravelToFixedPlace();
}

void Module03SidePanel::TravelToFixedPlace() {
    framework::IndexPair target;
    target.First = kFixedPlaceMap;
    target.X = kFixedPlaceX;
    target.Y = kFixedPlaceY;
    target.Last = scene::LocalPlayer::kModeMapPoint;
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
}

// Runs twice when GiveBack comes before OnDestroy, so each step must bear repetition: handles are
// tested and then emptied, and the listeners are removed whether or not they were added. Both
// listeners point at this object and must not outlive it.
void Module03SidePanel::Teardown() {
    if (list) list->Destroy();
    list.reset();
    if (goButton) engine::Object::Destroy(goButton->gameObject());
    goButton = {};
    MainTimer()->Remove(framework::ChannelListener(this, &Module03SidePanel::Tick));
    MainTimer()->Remove(framework::ChannelListener(this, &Module03SidePanel::WaitIdleThenTravel));
    ticking = false;
}

void Module03SidePanel::OnDestroy() {
    Teardown();
    // The tracked lists are shared data, so they are emptied for everyone who reads them, not just
    // for this panel.
    Module03Data::Instance().ClearTrackLists();
    // Cleared only while it still names this panel; if a newer one has registered itself, Current
    // keeps returning that one.
    if (current_.get() == this) current_ = {};
}

}  // namespace features
