/*
 * Runs a window that has a list of tabs and one panel per tab, with a panel created the first time
 * its tab is shown. OnBuilt makes the list, registers the mediator and posts the request for the
 * tabs. RefreshTabList fills the list from Module99Data::tabNames and posts ShowTab for the
 * initial tab; a tapped cell posts the same note with its own name. ShowTab then hides the
 * existing panels and activates the chosen one. The On... methods pass news to a panel only if it
 * exists, and Close takes everything down in a fixed order.
 */
#include "features/module99/Module99Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99WindowKit.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// ---- the window
constexpr int32_t kWindowW = 974, kWindowH = 535, kWindowZOffset = -500;
// Added to the window's panel depth for the tab list: a window at depth 10 puts its list at 12.
constexpr int32_t kListDepthStep = 2;
constexpr float kRefreshDelay = 1.0f;
}  // namespace

// ================================================================ tab cell

void Module99TabCell::Build() {
    // Build runs from OnBuild and again from each SetData, so setting the handler must be
    // repeatable, and the widgets below are made only while their handles are empty.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module99TabCell::OnClick);
    engine::GameObject* go = gameObject();
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(go, "", 70, -32, 100, 30, 20);
        nameLabel->SetPivot(kPivotCentre);
        nameLabel->SetFontSize(24);
        nameLabel->SetEffectStyle(2);
        nameLabel->SetDepth(3);
    }
    // Clear empties this handle but keeps the label, so a cell that is filled again gets a new
    // frame here and reuses its label.
    if (!frameSprite) {
        frameSprite =
            UIFactory::CreateSprite(go,
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule99SpriteBundle, n::kModule99TabFramePicture, n::kModule99UiFolder),
                                    70, -32, 0, 123, 58);
        frameSprite->SetLocalPosition(70, -32, 0);
    }
    ListCell::Build();
}

void Module99TabCell::SetData(const engine::Value& data) {
    // Brings back the frame sprite that an earlier Clear destroyed; it also makes sure nameLabel
    // exists before its text is set.
    Build();
    const std::string* name = data.TryAs<std::string>();
    // A value that is not a string gives an empty name instead of failing.
    tabName = name ? *name : "";
    const framework::JsonValue* table = Module99Data::TabOrderTable();
    if (!table || !table->Find(tabName)) return;
    // The caption's path is the tab name followed by a suffix; a missing caption shows as empty
    // text.
    nameLabel->SetText(ui::ConfigPath::GetString(table, tabName + n::kModule99TabNameSuffix).value_or(""));
    // RefreshTabList posts ShowTab with the same GetInitialTab() value, so the marked cell and the
    // opened panel agree.
    if (tabName == Module99Data::GetInitialTab()) Module99Data::ShowSmallHighlight(gameObject(), true, 0);
}

void Module99TabCell::OnClick(engine::GameObject* clicked) {
    // Emptied before the post, so whoever handles ShowTab already finds no stored selection.
    Module99Data::selectedTab.clear();
    // Falls back to the cell's own object when the event names none.
    Module99Data::ShowSmallHighlight(clicked ? clicked : gameObject(), true, 0);
    Post(Module99Note::ShowTab, tabName);
}

// Destroys the frame only. The handle has to be emptied as well, because Build takes an empty
// handle as the sign to create the sprite again.
void Module99TabCell::Clear() {
    if (frameSprite) frameSprite->DestroySprite();
    frameSprite = {};
}

// ================================================================ window

Module99Window::Module99Window() = default;
Module99Window::~Module99Window() = default;

// Binds methods to text names. RefreshTabs starts its delayed call through the same name constant,
// so the registration and the Invoke must keep using one name.
void Module99Window::RegisterType() {
    engine::Class<Module99Window>(n::kModule99WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule99RefreshTabsMethod, &Module99Window::RefreshTabList);
    engine::Class<Module99FlyOut>(n::kModule99FlyOutType)
        .Base<engine::Component>()
        .Method(n::kModule99FlyDoneMethod, &Module99FlyOut::OnFlown);
}

// The order matters: the list exists before the mediator can pass anything on, and the tabs are
// requested last, when the mediator is already registered to hear the answer.
void Module99Window::OnBuilt() {
    BuildTabList();
    mediator = std::make_shared<Module99Mediator>(this);
    root = engine::Handle<engine::Transform>(transform());
    gameObject()->SetName(n::kModule99WindowName);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(kWindowW, kWindowH);
    Module99Data::windowDepth = GetPanelDepth() + 1;
    Post(Module99Note::RequestTabs);
}

void Module99Window::BuildTabList() {
    zOffset = kWindowZOffset;
    // An existing list is kept, so a repeated call changes nothing but zOffset.
    if (tabGrid) return;
    // The position is half the size: 67.5 of 135 across and 215 of 430 down, with y negative
    // downwards. The cells follow the same pattern, -36 and 67.5 being half of 72 and 135.
    tabGrid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule99TabGridName, 67.5f,
                                               -215, 135, 430);
    tabGrid->SetupCells<Module99TabCell>(72, 135, 1, 1, -36, 67.5f);
    tabGrid->SetLayout(26, -89, -2);
    tabGrid->SetScrollBarPosition(170, -285, -2);
    tabGrid->ResetList();
    tabGrid->SetDepth(GetPanelDepth() + kListDepthStep);
}

// Switches to the named tab. The WindowShown note goes out on every call, even when the tab does
// not change. A name that matches none of the four branches leaves all panels hidden, yet is still
// recorded as the current tab.
void Module99Window::ShowTab(const std::string& name) {
    Post(Module99Note::WindowShown, std::string(n::kModule99WindowName));
    // Showing the current tab again must not hide its panel, play the sound or raise switchCount.
    if (name == currentTab) {
        currentTab = name;
        return;
    }
    for (auto& panel : panels)
        if (panel) panel->gameObject()->SetActive(false);
    // The board tab is silent as the first or second switch. Opening on the board (count 0) makes
    // no sound; going on to the entry tab (count 1) plays it, and so does returning to the board
    // (count 2).
    if (!(name == n::kModule99BoardTab && (switchCount == 0 || switchCount == 1))) framework::SoundFacade::PlayFixed2();
    switchCount += 1;
    // Creates the panel on first use and afterwards only reactivates it, so a panel keeps its
    // state between visits. The template parameter P is taken from the handle passed in, which
    // decides the component that is added.
    auto add = [&]<class P>(engine::Handle<P>& member, const char* objectName) {
        if (!member) {
            engine::Handle<engine::GameObject> go = uikit::UITools::AddChild(gameObject());
            member = go->AddComponent<P>();
            go->SetName(objectName);
            member->SetPosition(0, 0, 0);
            go->transform()->SetLocalScale(Vector3(1, 1, 1));
            // Kept inactive until it is in the list; the activation below then serves new and
            // existing panels alike.
            go->SetActive(false);
            // Added once, at creation, so that the hiding loop above reaches this panel on later
            // switches.
            panels.push_back(engine::Handle<SubView>(member.get()));
        }
        member->gameObject()->SetActive(true);
    };
    if (name == n::kModule99BoardTab)
        add(boardPanel, n::kModule99BoardPanelName);
    else if (name == n::kModule99EntryTab)
        add(listPanel, n::kModule99ListPanelName);
    else if (name == n::kModule99ActivityTab)
        add(activityPanel, n::kModule99ActivityPanelName);
    else if (name == n::kModule99MilestonePage)
        add(milestonePanel, n::kModule99MilestonePanelName);
    currentTab = name;
}

// The delayed form goes through the registered method name and ends in the same RefreshTabList as
// the direct one.
void Module99Window::RefreshTabs(bool delayed) {
    if (delayed)
        Invoke(n::kModule99RefreshTabsMethod, kRefreshDelay);
    else
        RefreshTabList();
}

void Module99Window::RefreshTabList() {
    // Close resets tabGrid, so a refresh that comes after it stops here; an empty name list leaves
    // the present cells alone.
    if (Module99Data::tabNames.empty() || !tabGrid) return;
    std::vector<engine::Value> names;
    for (const std::string& name : Module99Data::tabNames) names.emplace_back(name);
    tabGrid->Reload(std::move(names));
    // Posted after the reload. If that tab is already open, ShowTab returns early and its panel is
    // left as it is.
    Post(Module99Note::ShowTab, Module99Data::GetInitialTab());
}

// Turns the reward records stored for the entry's id into items for the activity panel. Records
// that are null, or whose item can't be made, are skipped one by one and the rest keep their
// order.
void Module99Window::ShowActivityRewards(const Module99ActivityEntry& entry) {
    if (!activityPanel) return;
    // A lookup with find does not insert an empty entry for an unknown id, as operator[] would.
    auto it = Module99Data::activityRewards.find(entry.id);
    std::vector<std::shared_ptr<framework::ItemData>> items;
    if (it != Module99Data::activityRewards.end()) {
        for (const auto& record : it->second) {
            if (!record) continue;
            std::shared_ptr<framework::ItemData> item;
            try {
                item = ui::ItemUtil::GetItemDataFor(Dec(record->itemId));
            } catch (const std::exception&) {
                // One bad item id costs only its own row, not the whole list.
                continue;
            }
            if (!item) continue;
            item->Index = record->index;
            item->count = record->amount;
            item->State = record->state;
            items.push_back(item);
        }
    }
    // Called with an empty list too, so the panel still learns which entry was chosen.
    activityPanel->ShowRewards(items, entry);
}

void Module99Window::OnBoardState() {
    // Like the forwarders below, this drops the news while the panel has not been created; nothing
    // is kept here for later.
    if (boardPanel) boardPanel->Refresh(0);
}
void Module99Window::OnBoardSlotResult(int32_t result) {
    if (boardPanel) boardPanel->OnSlotResult(result);
}
void Module99Window::OnBoardCounter(int32_t count) {
    if (boardPanel) boardPanel->ShowCounter(count);
}
void Module99Window::OnEntryListChanged() {
    if (listPanel) listPanel->Refresh();
}
void Module99Window::OnMilestonesChanged() {
    if (milestonePanel) milestonePanel->Refresh();
}
void Module99Window::OnActivityList(const std::vector<Module99ActivityPtr>& list) {
    if (activityPanel) activityPanel->ShowActivities(list);
}

void Module99Window::Close() {
    if (tabGrid) tabGrid->Destroy();
    tabGrid.reset();
    // The mediator was built with a pointer to this window, so it is unregistered and released
    // before the window goes.
    AppFacade::Instance().RemoveMediator(Module99Mediator::NAME);
    mediator.reset();
    // Goes through the typed handles; a tab that was never opened has an empty one and is skipped.
    for (SubView* panel :
         std::initializer_list<SubView*>{boardPanel.get(), listPanel.get(), activityPanel.get(), milestonePanel.get()})
        if (panel) panel->OnClose();
    Module99Data::DestroyHighlights();
    auto& loader = framework::ResourceLoader::Instance();
    // The bundles are released before UnloadUnused, so that they can count as unused when it runs.
    for (const char* bundle : {n::kModule99SpriteBundle, n::kModule99SecondBundle, n::kModule99MilestoneTable})
        loader.Release(framework::AssetPaths::BundlePath(bundle, n::kModule99UiFolder));
    loader.UnloadUnused();
    // Comes last because the steps above still work on the window's own members.
    WindowBase::Close();
}

}  // namespace features
