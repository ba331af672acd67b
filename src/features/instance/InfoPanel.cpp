/*
 * Shows a board of ranked-style rows with titles, an own row, a coloured line, a countdown and a
 * fold toggle, shared by its users through one handle. Callers may fill it before its widgets
 * exist: the setters store their values and touch a widget if it is there, and Start then builds
 * the widgets, creates the grid and applies what was stored. Rows travel from SetSubLayout through
 * ReloadRows into the scroll grid, whose cells act on clicks and then tell the board. The layout
 * key decides whether new rows replace or extend those shown, so it must be set before the rows.
 * Hiding the board destroys it, and showing it through InfoPanelSwitch makes a new one.
 */
#include "features/instance/InfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceNames.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FoldToggle.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

// ---- row cell
constexpr int32_t kCellY = 8, kCellFirstX = -20, kCellNameX = 55, kCellScoreX = 125;
// ---- board
constexpr float kBackgroundX = 154, kBackgroundY = -172;
constexpr int32_t kBackgroundW = 250, kBackgroundH = 260;
// Titles and own values are indexed by column. The middle pair differs in x because the title's
// 108 is its left edge while the own value's 120 is its centre.
constexpr int32_t kTitleY = -104, kTitleX[3] = {42, 108, 190};
constexpr int32_t kOwnY = -284, kOwnX[3] = {45, 120, 190};
constexpr int32_t kColouredX = 50, kColouredY = -69;
constexpr int32_t kToggleX = 252, kToggleY = -62;
constexpr int32_t kCountdownX = 152, kCountdownY = -69;
// More rows than this fit the board without dragging.
constexpr size_t kRowsWithoutDrag = 4;
constexpr float kClipX = 90, kClipY = -46, kClipW = 350, kClipH = 130;
constexpr int32_t kGridX = 65, kGridY = -144, kScrollBarX = 271, kScrollBarY = -180;
constexpr int32_t kBadgePanelDepth = 4;

// A label of the board: one above the highest depth under its parent, named,
// at its place.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const char* name, int32_t x, int32_t y, int pivot) {
    auto label = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->gameObject()->SetName(name);
    // The pivot comes before the final place, so that x and y stand for the pivot point; the zeros
    // given at creation are a mere start.
    label->SetPivot(pivot);
    label->transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
    return label;
}

// Can be empty, so the callers test it before adding or removing a listener.
std::shared_ptr<framework::TimerChannel> MainTimer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

}  // namespace

// ---------------------------------------------------------------- row cell

void InfoRowCell::Build() {
    // Set before the base wires the click relay.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &InfoRowCell::OnClick);
    // Labels already present are kept, so a second Build does not stack another set on the cell.
    if (!firstLabel)
        firstLabel = Label(gameObject(), n::kInfoCellNumberName, kCellFirstX, kCellY, uikit::UIElementPivot::Left);
    if (!nameLabel)
        nameLabel = Label(gameObject(), n::kInfoCellNameName, kCellNameX, kCellY, uikit::UIElementPivot::Center);
    if (!scoreLabel)
        scoreLabel = Label(gameObject(), n::kInfoCellValueName, kCellScoreX, kCellY, uikit::UIElementPivot::Left);
    ListCell::Build();
    SetColliderCenter(-0.1f);
}

// The cell's own action comes first; the board, found among the parents, then updates dragging. A
// cell outside any InfoPanel just acts.
void InfoRowCell::OnClick(engine::GameObject*) {
    Act();
    if (auto board = GetComponentInParent<InfoPanel>()) board->OnEntryClicked(gameObject());
}

// Periodic actions and the running progress bar are ended before anything is checked, so even a
// click on a row without an entry, or on a map where rows do nothing, interrupts them.
void InfoRowCell::Act() {
    ui::PeriodicActionService::Instance().Stop();
    scene::ActionProgressBar::Instance().End(false, true);
    if (!entry) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t map = own ? own->MapId : 0;
    // On this map a row is located by name, so an entityId of 0 does not matter. The return stands
    // outside the service check: without a locator the click ends here and does not fall through
    // to targeting.
    if (map == kLocateMap) {
        if (auto* locator = engine::Service<IInfoRowLocator>::Get()) locator->Locate(entry->name);
        return;
    }
    // Rows without an entity (0) stand for no one in the scene.
    if ((map != kTargetMapA && map != kTargetMapB) || entry->entityId == 0) return;
    if (auto* targets = engine::Service<IInfoRowTargets>::Get()) targets->TargetEntity(entry->entityId);
}

// A value of another type leaves the cell as it was. The entry is kept in the cell because Act
// needs its name and entity id when a click comes later.
void InfoRowCell::SetEntry(const engine::Value& item) {
    const InfoEntry* e = item.TryAs<InfoEntry>();
    if (!e) return;
    entry = *e;
    // Every label gets its text and colour each time: a reused cell keeps
    // nothing of the row it showed before.
    if (firstLabel) {
        firstLabel->SetText(std::to_string(e->firstNumber));
        firstLabel->SetColor(e->colours[0]);
    }
    if (nameLabel) {
        nameLabel->SetText(e->name);
        nameLabel->SetColor(e->colours[1]);
    }
    if (scoreLabel) {
        scoreLabel->SetText(e->scoreText);
        scoreLabel->SetColor(e->colours[2]);
    }
}

// ---------------------------------------------------------------- board

namespace {
// Set on construction, in Awake and by Instance; emptied by Close and OnDestroy. Making a second
// panel by hand moves the handle to the newer one.
engine::Handle<InfoPanel> gShared;
}  // namespace

InfoPanel::InfoPanel()
    : layoutKey(n::kInfoLayoutDefault),
      titleTexts{framework::TextTable::GetTextById(n::kInfoTitleTextA),
                 framework::TextTable::GetTextById(n::kInfoTitleTextB),
                 framework::TextTable::GetTextById(n::kInfoTitleTextC)} {
    // Every panel made is the shared one: the map panels' board too, so no
    // producer makes a second.
    gShared = engine::Handle<InfoPanel>(this);
}

// The engine knows the component from its Awake on.
void InfoPanel::Awake() { gShared = engine::Handle<InfoPanel>(this); }

// Looks without creating, for callers that want to hide or test the board and must not bring one
// into being.
InfoPanel* InfoPanel::Existing() { return gShared.get(); }

// Returns the shared panel or makes it at its home place. The result is null when there is no root
// to hang it under, so callers have to check it.
InfoPanel* InfoPanel::Instance() {
    if (InfoPanel* panel = Existing()) return panel;
    // Under the main screen's shared object (its own render panel); a scene
    // without the main screen puts it under the UI root.
    engine::GameObject* root = ui::GameObjectUtil::GetSlot18();
    if (!root) root = ui::UIRoots::UIRoot();
    if (!root) {
        engine::Debug::LogError("InfoPanel: no UI root for the panel");
        return nullptr;
    }
    const engine::Vector3 home = ui::HudScreenAnchors::At(ui::HudScreenAnchors::TopLeftAnchor.get(),
                                                          engine::Vector3(kHomeOffsetX, kHomeOffsetY, 0));
    gShared = UIFactory::AddChildComponent<InfoPanel>(root, home.x, home.y, 0);
    gShared->gameObject()->SetName(n::kInfoPanelObjectName);
    // The home coordinates lose their fraction: a panel placed at 12.7 remembers 12.
    gShared->homeX = int32_t(home.x);
    gShared->homeY = int32_t(home.y);
    gShared->homeZ = 0;
    return gShared.get();
}

// Hiding is a full Close of the shared panel, so its rows and texts are lost and the next panel
// starts from the defaults. Showing just activates the object this is called on.
void InfoPanel::Show(bool show) {
    if (show) {
        gameObject()->SetActive(true);
    } else if (InfoPanel* shared = Existing()) {
        shared->Close();
    }
}

void InfoPanel::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(engine::Vector3(x, y, z)); }

void InfoPanelSwitch::SetModule08PanelShown(bool show) {
    if (IModule08PanelSwitch* board = engine::Service<IModule08PanelSwitch>::Find()) board->SetModule08PanelShown(show);
}

// Showing creates the panel if need be; hiding goes through Existing, as Instance would build a
// panel just to close it.
void InfoPanelSwitch::SetInfoPanelShown(bool show) {
    if (show) {
        if (InfoPanel* panel = InfoPanel::Instance()) panel->Show(true);
    } else if (InfoPanel* panel = InfoPanel::Existing()) {
        panel->Show(false);
    }
}

InfoPanel::~InfoPanel() = default;

// The order matters: Build makes the content object the grid hangs under, ApplyLayout arms the
// pulls on an existing list, and ReloadRows returns at once unless built_ is set. Together these
// replay whatever the setters stored before now.
void InfoPanel::Start() {
    Build();
    if (!list) CreateGrid();
    built_ = true;
    ApplyLayout();
    if (list) list->SetScrollBarVisible(gridVisible);
    ReloadRows();
}

void InfoPanel::OnDestroy() {
    // A newer panel may already hold the handle, and the end of an older one must not clear it.
    if (gShared.get() == this) gShared = {};
    // The timer holds a listener bound to this panel, so it has to go before the panel does. After
    // Close this finds nothing left to remove.
    StopCountdown();
    list.reset();
}

// Makes the parts that are missing and leaves the others. The board and its toggle get separate
// roots because Slide moves them by different distances.
void InfoPanel::Build() {
    if (!content) content = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    if (!toggleRoot) toggleRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    engine::GameObject* c = content.get();
    if (!background) {
        background =
            UIFactory::CreateSprite(c,
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kInfoBackgroundBundle, n::kInfoBackgroundPicture, n::kInfoBackgroundFolder),
                                    kBackgroundX, kBackgroundY, 0, kBackgroundW, kBackgroundH);
        background->SetDepth(0);
    }
    // In this order, so that each takes the next depth: the first two titles,
    // the coloured line, the third title, the own row, the countdown.
    const auto make = [c](engine::Handle<uikit::UILabel>& label, const char* name, int32_t x, int32_t y) {
        if (!label) label = Label(c, name, x, y, uikit::UIElementPivot::Left);
    };
    make(titles[0], n::kInfoTitleNameA, kTitleX[0], kTitleY);
    make(titles[1], n::kInfoTitleNameB, kTitleX[1], kTitleY);
    make(colouredLabel, n::kInfoColouredName, kColouredX, kColouredY);
    make(titles[2], n::kInfoTitleNameC, kTitleX[2], kTitleY);
    make(ownLabels[0], n::kInfoOwnNameA, kOwnX[0], kOwnY);
    if (!ownLabels[1]) {
        // The middle own value is centred, its pivot and alignment set before
        // its place.
        ownLabels[1] = UIFactory::CreateLabel(c, "", 0, 0, 100, 30, 20);
        ownLabels[1]->SetDepth(uikit::UITools::NextWidgetDepth(c));
        ownLabels[1]->gameObject()->SetName(n::kInfoOwnNameB);
        ownLabels[1]->SetPivot(uikit::UIElementPivot::Center);
        ownLabels[1]->SetAlignment(1);
        ownLabels[1]->transform()->SetLocalPosition(Vector3(float(kOwnX[1]), float(kOwnY), 0));
    }
    make(ownLabels[2], n::kInfoOwnNameC, kOwnX[2], kOwnY);
    make(countdownLabel, n::kInfoCountdownName, kCountdownX, kCountdownY);
    // Brings in texts stored before the labels existed: the defaults from the constructor or those
    // of SetTexts and SetSecondTexts.
    for (size_t i = 0; i < 3; ++i) {
        titles[i]->SetText(titleTexts[i]);
        ownLabels[i]->SetText(ownTexts[i]);
    }
    // A line set before the board was built shows now, white like every
    // label of the build.
    colouredLabel->SetText(colouredText);
    if (!toggle) {
        toggle = std::make_unique<ui::FoldToggle>(toggleRoot.get(), 1);
        toggle->SetPosition(kToggleX, kToggleY, -1);
        // The callback holds a handle, not a bare pointer, and does nothing once the panel is
        // gone.
        toggle->callback = [self = engine::Handle<InfoPanel>(this)](bool folded) {
            if (self) self->OnToggle(folded);
        };
        toggle->SetTargets({});
        toggle->SetDepth(1);
    }
}

// Needs content, so Build must have run. Start and SetSubLayout both test for a missing list
// first, which keeps the board to one grid.
void InfoPanel::CreateGrid() {
    list = std::make_unique<ui::ScrollGrid>(content.get(), ui::ScrollGrid::VERTICAL, n::kInfoGridName, kClipX, kClipY,
                                            kClipW, kClipH);
    list->SetLayout(kGridX, kGridY, 0);
    list->SetScrollBarPosition(kScrollBarX, kScrollBarY, 0);
    list->SetupCells<InfoRowCell>(27, 220, 1, 1, 10, 80);
    list->SetDepth(2);
}

// rows holds the latest batch alone. With the append key and 10 rows shown, a batch of 10 gives
// the grid 20 while rows still has 10; counts of what is shown must come from the list.
void InfoPanel::ReloadRows() {
    if (!list || !built_) return;
    std::vector<engine::Value> items;
    for (const InfoEntry& e : rows) items.emplace_back(e);
    // The first append batch finds an empty list and falls through to Reload below.
    if (layoutKey == n::kInfoLayoutAppend && list->GetList() && !list->GetList()->items.empty()) {
        // A pulled-in page goes below the rows shown.
        list->AppendPage(items);
        return;
    }
    // Another key only keeps the rows.
    if (layoutKey != n::kInfoLayoutDefault && !layoutKey.empty() && layoutKey != n::kInfoLayoutAppend &&
        layoutKey != n::kInfoLayoutPaged)
        return;
    // Reached with the default, empty or paged key, and by the first batch of the append key: the
    // batch replaces what was shown.
    list->Reload(std::move(items));
}

// Changes how the next batch is treated but reloads nothing itself. Call it before SetSubLayout,
// which reads the key as it loads.
void InfoPanel::SetLayout(const std::string& key) {
    layoutKey = key;
    if (built_) ApplyLayout();
}

void InfoPanel::ApplyLayout() {
    if (list) {
        // A later key never takes back the pulls an earlier one armed.
        auto& facade = framework::AppFacade::Instance();
        // Append and paged both ask for the next page by sending 1; paged alone also asks for the
        // previous one by sending -1. The answer has to come back through SetSubLayout.
        if (layoutKey == n::kInfoLayoutAppend || layoutKey == n::kInfoLayoutPaged) {
            list->loadNextEnabled = true;
            list->onLoadNext = [&facade] { framework::Send(facade, HubNote::Map30201, 1); };
        }
        if (layoutKey == n::kInfoLayoutPaged) {
            list->loadPreviousEnabled = true;
            list->onLoadPrevious = [&facade] { framework::Send(facade, HubNote::Map30201, -1); };
        }
    }
    // The badge and its number belong to these two maps. Elsewhere the method ends here, leaving a
    // badge made earlier untouched.
    if (!scene::SceneState::IsMap40001() && !scene::SceneState::IsMap40003()) return;
    if (!mapBadge) {
        mapBadge = UIFactory::CreateButton(gameObject(), n::kInfoBadgeSpriteA, 915, 15);
        mapBadge->gameObject()->SetName(n::kInfoBadgeName);
        mapBadge->SetDimensions(145, 45);
        // Its own panel, so that it draws above the board's.
        mapBadge->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(kBadgePanelDepth);
        // x and y are those of creation; the z of -400 is new, and the number at -450 is set apart
        // from the badge in the same direction.
        mapBadge->transform()->SetLocalPosition(Vector3(915, 15, -400));
    }
    if (scene::SceneState::IsMap40001()) mapBadge->SetSpriteName(n::kInfoBadgeSpriteB);
    if (!mapNumber) {
        mapNumber = UIFactory::AddChildComponent<ui::SpriteNumber>(gameObject(), 0, 0, 0);
        mapNumber->prefix = n::kInfoNumberPrefix;
        mapNumber->gameObject()->SetName(n::kInfoNumberName);
        mapNumber->SetPosition(885, 15, -450);
    }
    // Read again on each pass that gets here, so applying the layout once more picks up a changed
    // MapNumberValue.
    mapNumber->SetNumber(MapNumberValue, "");
}

// Takes over the batch and drops the previous one. Before Start the rows are merely stored; after
// it, a missing grid is made first.
void InfoPanel::SetSubLayout(std::vector<InfoEntry> entries) {
    rows = std::move(entries);
    if (built_ && !list) CreateGrid();
    ReloadRows();
}

// Labels not built yet are skipped; Build writes the stored texts into them later.
void InfoPanel::SetTexts(const std::string& a, const std::string& b, const std::string& c) {
    titleTexts = {a, b, c};
    for (size_t i = 0; i < 3; ++i)
        if (titles[i]) titles[i]->SetText(titleTexts[i]);
}

void InfoPanel::SetSecondTexts(const std::string& a, const std::string& b, const std::string& c) {
    ownTexts = {a, b, c};
    for (size_t i = 0; i < 3; ++i)
        if (ownLabels[i]) ownLabels[i]->SetText(ownTexts[i]);
}

void InfoPanel::SetColoredText(const std::string& text, const engine::Color& colour) {
    colouredText = text;
    colouredColour = colour;
    if (!colouredLabel) return;
    colouredLabel->SetText(text);
    colouredLabel->SetColor(colour);
}

// The choice is remembered, since Start applies it once the list exists.
void InfoPanel::SetGridVisible(bool visible) {
    gridVisible = visible;
    if (list) list->SetScrollBarVisible(visible);
}

// The listener is added once; calling again while it runs just resets the seconds, so the ticks do
// not double. The label is left alone until the first tick: a start at 90 first shows 89 seconds.
void InfoPanel::StartCountdown(int32_t seconds) {
    if (!countdownRunning) {
        if (auto timer = MainTimer()) timer->Add(1, 0, framework::ChannelListener(this, &InfoPanel::OnCountdownTick));
        countdownRunning = true;
    }
    countdownSeconds = seconds;
}

// From 3 the ticks show 2, then 1, and the third tick stops the timer and shows the end text. A
// start at 0 or below ends on the first tick.
void InfoPanel::OnCountdownTick() {
    countdownSeconds -= 1;
    if (countdownSeconds > 0) {
        if (countdownLabel) countdownLabel->SetText(framework::DateTimeText::Instance().FormatMinSec(countdownSeconds));
        return;
    }
    StopCountdown();
    if (countdownLabel) countdownLabel->SetText(framework::TextTable::GetTextById(n::kInfoCountdownEndText));
}

// May be called when nothing runs. The listener is built from the same object and method as in
// StartCountdown, so that the timer can match the one to remove.
void InfoPanel::StopCountdown() {
    if (countdownRunning)
        if (auto timer = MainTimer()) timer->Remove(framework::ChannelListener(this, &InfoPanel::OnCountdownTick));
    countdownRunning = false;
}

void InfoPanel::OnToggle(bool folded) { Slide(!folded); }

// Unfolding brings both roots back to x 0 in SlideInTime. Folding moves the content by -300 but
// the toggle by -195, so the toggle ends at 252 - 195 = 57 and not at -48. With a SlideOutTime of
// 1.5 the content takes 1.5 seconds and the toggle 0.5.
void InfoPanel::Slide(bool moveIn) {
    const float showTime = ui::GameGlobals::SlideInTime, hideTime = ui::GameGlobals::SlideOutTime;
    auto move = [](const engine::Handle<engine::GameObject>& target, float x, float seconds) {
        if (!target) return;
        tween::TweenEngine::StartMove(target, tween::TweenEngine::BuildArgs({"position", Vector3(x, 0, 0), "duration",
                                                                             std::max(0.0f, seconds), "local", true}));
    };
    move(content, moveIn ? 0.0f : -300.0f, moveIn ? showTime : hideTime);
    // The toggle leaves a second early; a slide-out time under a second
    // moves it at once rather than with a negative time.
    move(toggleRoot, moveIn ? 0.0f : -195.0f, moveIn ? showTime : hideTime - 1.0f);
}

// Dragging is decided anew at each row click from the rows in the list, appended pages included: 4
// rows switch it off, 5 switch it on.
void InfoPanel::OnEntryClicked(engine::GameObject*) {
    if (!list || !list->GetList()) return;
    list->EnableDragArea(list->GetList()->items.size() > kRowsWithoutDrag);
}

// The grid and the timer listener go while the panel still stands. The handle is emptied before
// the object is destroyed, so that Instance builds a new panel instead of returning this one, and
// no member is used after Destroy. Unused resources are unloaded last, when the board has given up
// its own.
void InfoPanel::Close() {
    if (list) list->Destroy();
    list.reset();
    SharedValue = 0;
    MapNumberValue = 0;
    StopCountdown();
    if (gShared.get() == this) gShared = {};
    engine::Object::Destroy(gameObject());
    framework::ResourceLoader::Instance().UnloadUnused();
}

}  // namespace features
