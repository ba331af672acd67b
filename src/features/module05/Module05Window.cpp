/*
 * Shows the task states of one page as rows with progress, reward and a claim button, and leads
 * the player from a task to the window or place where it is done. Start registers the mediator and
 * asks for the list; the states themselves live in Module05Config, from which ShowPage takes the
 * current page's and hands them to the grid as values. Each row copies its state in SetData and
 * answers clicks by sending a Module05Note with the task's id, so rows never call the window
 * directly. GoToTask closes this window before it starts the jump.
 */
#include "features/module05/Module05Window.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module05/Module05.h"
#include "features/module05/Module05Config.h"
#include "features/module05/Module05Names.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the window's layout
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kClipX = 2, kClipY = -178, kClipW = 956, kClipH = 482;
constexpr int32_t kListX = 500, kListY = -150, kListZ = -1;
constexpr int32_t kCellH = 130, kCellW = 915, kOffset = 2;
// Three rows of 130 take 390 of the clip height of 482, while a fourth makes 520, so dragging is
// enabled from four rows on.
constexpr size_t kDragFrom = 4;
constexpr float kBarX = -132, kBarY = -75;
// Page numbers are 1 to 4; with the base added they become 101 to 104, and the remainder by 100
// gives the page back.
constexpr int32_t kPageGroup = 5, kPageBase = 100, kPageCount = 4;
// ---- the row's layout (cell 930 x 120)
constexpr int32_t kRowW = 930, kRowH = 120;
constexpr int32_t kNameX = -370, kNameY = 40;
const Color kNameEffect{134 / 255.0f, 37 / 255.0f, 17 / 255.0f, 1};
constexpr float kFrameX = -370, kFrameY = -13, kIconX = -370, kIconY = -7;
constexpr int32_t kIconSize = 52, kFrameSize = 62;
constexpr int32_t kProgressX = -175;
constexpr int32_t kJumpText = 110450;
const Color kYellow{1, 0.9215686f, 0.01568628f, 1};
constexpr float kRewardX = 190;
constexpr int32_t kClaimX = 380, kClaimW = 125, kClaimH = 60, kClaimFont = 24;
// The new icon shows this task's picture until SetData sets the real one.
constexpr int32_t kIconTaskShownFirst = 12;
constexpr int32_t kRewardMode = 12;
// This task's progress text uses unit text kUnitA; the other counted tasks use kUnitB.
constexpr int32_t kTaskWithOwnUnit = 28, kUnitA = 102004, kUnitB = 102005;
const Color kGrey{0, 1, 1, 1};
const Color kFaint{1, 1, 1, 20 / 255.0f};
const Color kWhite{1, 1, 1, 1};

std::string Text(const char* key) { return TextTable::GetText(key); }

void OpenNamed(const std::string& window) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, 0, 0, {}});
}

bool Gate(const std::string& feature) { return ui::GameGlobals::IsFeatureOpen(feature, true); }

// Without a local player the level counts as 0, so level checks fail and the player gets the
// notice.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

void Notice(int32_t text) { ui::NoticeManager::Instance().Show(TextTable::GetTextById(text)); }

// A level-gated Module42 page: its first entry, else the notice.
void Module42Page(int32_t minLevel, int32_t entry, int32_t notice) {
    // The minimum itself is enough: with minLevel 30, level 29 gets the notice and level 30 opens
    // the page.
    if (OwnLevel() < minLevel) {
        Notice(notice);
        return;
    }
    // Set before the open request, which carries only the window's name and not the entry to show.
    Module42Window::SelectedId = entry;
    OpenNamed(n::kModule05Module42Window);
}

// The window name also serves as the feature gate in GoToTask. The targetId is used only on the
// AutoTravel path, and the window is opened only on the other one.
struct TravelRow {
    int32_t x, y, mapId, targetId;
    const char* window;
};
constexpr TravelRow kTravelA{1880, 5222, 10400, 801040022, n::kModule05Module94WindowA};
constexpr TravelRow kTravelB{2170, 4890, 10400, 801040012, n::kModule05Module94WindowB};

// Stops the periodic actions, then takes one of two ways. With Field21 at 1 or more it sends a
// travel request and opens the row's window; otherwise, or without a local player, it hands the
// map, target and position to AutoTravel and opens no window.
void TravelToTarget(const TravelRow& row) {
    ui::PeriodicActionService::Instance().Stop();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (own && own->Field21 >= 1) {
        ui::TravelTarget target;
        target.x = row.x;
        target.y = row.y;
        target.mapId = row.mapId;
        framework::Send(framework::AppFacade::Instance(), ui::kModule83TravelRequest, target);
        OpenNamed(row.window);
        return;
    }
    framework::IndexPair request;
    request.First = row.mapId;
    request.Second = row.targetId;
    request.X = float(row.x);
    request.Y = float(row.y);
    request.Last = scene::LocalPlayer::kModeMapPoint;
    // Stored before GoTo is called, so the pending request is in place while GoTo runs.
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
}

}  // namespace

// ---------------------------------------------------------------- task cell

void Module05TaskCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    // Evaluated anew at each call, so the parts stack in the order they are created here. Moving a
    // block changes what covers what.
    auto depth = [&] { return uikit::UITools::NextWidgetDepth(go); };
    background = UIFactory::CreateButton(go, n::kModule05CellBackgroundSprite, 0, 0);
    background->SetDimensions(kRowW, kRowH);
    background->SetDepth(depth());
    nameLabel = UIFactory::CreateLabel(go, "", kNameX, kNameY, 100, 30, 20);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    // Set after the pivot, so that the point placed at kNameX, kNameY is the label's centre. The
    // progress label and the jump link follow the same order.
    nameLabel->transform()->SetLocalPosition(Vector3(kNameX, kNameY, 0));
    nameLabel->SetEffectStyle(2);
    nameLabel->SetEffectColor(kNameEffect);
    nameLabel->SetDepth(depth());
    iconFrame = UIFactory::CreateButton(go, n::kModule05IconFrameSprite, kFrameX, kFrameY);
    iconFrame->SetDimensions(kFrameSize, kFrameSize);
    iconFrame->SetDepth(depth());
    icon = UIFactory::CreateButton(go, Module05Config::IconName(kIconTaskShownFirst), kIconX, kIconY);
    icon->SetDimensions(kIconSize, kIconSize);
    icon->SetDepth(depth());
    progressLabel = UIFactory::CreateLabel(go, "", kProgressX, 0, 100, 30, 20);
    progressLabel->SetOverflowMethod(2);
    progressLabel->SetPivot(uikit::UIElementPivot::Center);
    progressLabel->transform()->SetLocalPosition(Vector3(kProgressX, 0, 0));
    progressLabel->SetDepth(depth());
    jumpLink = UIFactory::CreateLabel(go, TextTable::GetTextById(kJumpText), 0, 0, 100, 30, 20);
    jumpLink->SetPivot(uikit::UIElementPivot::Center);
    jumpLink->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // A label has no clickable area of its own; the handler added next depends on this collider.
    uikit::UITools::AddBoxCollider(jumpLink->gameObject());
    uikit::UIEventRelay::Get(jumpLink->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module05TaskCell::OnGoClicked);
    jumpLink->SetEffectStyle(2);
    jumpLink->SetColor(kWhite);
    jumpLink->SetGradient(true);
    jumpLink->SetGradientTop(kWhite);
    jumpLink->SetGradientBottom(kYellow);
    jumpLink->SetDepth(depth());
    rewardCell = UIFactory::AddChildComponent<ui::ItemIconCell>(go, kRewardX, 0, 0);
    rewardCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    rewardCell->SetContextKind(kRewardMode);
    rewardCell->SetDepth(depth());
    claimButton = UIFactory::CreateWidget(go, Text(n::kModule05TextClaim), kClaimX, 0, kClaimW, kClaimH, kClaimFont);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module05TaskCell::OnClaimClicked);
    claimButton->SetSize(kClaimW, kClaimH);
    claimButton->SetDepth(depth());
    claimButton->SetText(Text(n::kModule05TextClaim));
}

// Fills the row from one state. An item of another type leaves state null, and both click handlers
// then do nothing.
void Module05TaskCell::SetData(const engine::Value& item) {
    const Module05TaskState* s = item.TryAs<Module05TaskState>();
    // The row keeps its own copy, so it does not depend on the config's state list, which can be
    // replaced while the row is on screen.
    state = s ? std::make_shared<Module05TaskState>(*s) : nullptr;
    if (!state || !nameLabel) return;
    const Module05Task* task = Module05Config::Instance().TaskOf(state->id);
    // A state the configuration lacks shows its id and no reward.
    const std::string description = task ? task->description : "";
    nameLabel->SetText(task ? task->name : std::to_string(state->id));
    // Gives each link an object name of its own, such as Module05Go13 for task 13.
    if (jumpLink) jumpLink->gameObject()->SetName(n::kModule05GoLinkPrefix + std::to_string(state->id));
    Module05Config::SetTaskIcon(icon.get(), state->id);
    // Tasks 1 and 2 show the description alone, without a counter.
    if (state->id == 1 || state->id == 2) {
        progressLabel->SetText(framework::FormatIndexedSafe(Text(n::kModule05TextProgressA), {description}));
    } else {
        // The count is capped at the target: progress 9 of 4 reads 4 and 4 in the done colour,
        // while 2 of 5 reads 2 and 5 in the progress colour. Reaching the target exactly already
        // counts as done here.
        const bool short_ = state->progress < state->target;
        progressLabel->SetText(framework::FormatIndexedSafe(
            Text(n::kModule05TextProgressB),
            {description, short_ ? n::kModule05ProgressColour : n::kModule05DoneColour,
             std::to_string(std::min(state->progress, state->target)), std::to_string(state->target),
             TextTable::GetTextById(state->id == kTaskWithOwnUnit ? kUnitA : kUnitB)}));
    }
    if (task) {
        // The target picks the stage's reward: a state with target 5 looks up the key "5", so the
        // configuration's keys must be plain decimals without padding.
        auto it = task->rewards.find(std::to_string(state->target));
        if (it != task->rewards.end()) rewardCell->SetOrClearData(it->second);
    }
    // Must be set before ApplyButtonState, which reads it, as do the click handlers later.
    displayState = state->DisplayState();
    ApplyButtonState();
    // A finished task whose reward can still be claimed keeps the normal look; it fades only once
    // nothing is left to claim.
    SetDone(state->finished != 0 && state->claimable == 0);
}

// A task in progress shows the claim text on a disabled button. A done one shows the claimed text,
// also disabled.
void Module05TaskCell::ApplyButtonState() {
    if (!claimButton) return;
    claimButton->SetText(
        Text(displayState == Module05TaskState::kDone ? n::kModule05TextClaimed : n::kModule05TextClaim));
    claimButton->SetEnabled(displayState == Module05TaskState::kClaimable);
}

// Sets the colours for both cases, so a row that gets a new state loses the look of the previous
// one.
void Module05TaskCell::SetDone(bool done) {
    const Color look = done ? kGrey : kWhite;
    for (auto* part : {background.get(), icon.get(), iconFrame.get()})
        if (part) part->SetColor(look);
    if (progressLabel) progressLabel->SetColor(done ? kFaint : kWhite);
    if (rewardCell) rewardCell->SetHighlight(done);
}

void Module05TaskCell::OnGoClicked(engine::GameObject*) {
    if (state) framework::Send(framework::AppFacade::Instance(), Module05Note::GoTo, state->id);
}

void Module05TaskCell::OnClaimClicked(engine::GameObject*) {
    // The state is checked here as well as on the button, so a claim is sent only for a claimable
    // task whichever way this is called.
    if (state && displayState == Module05TaskState::kClaimable)
        framework::Send(framework::AppFacade::Instance(), Module05Note::Claim, state->id);
}

// One entry for a single action per row: it jumps while the task is in progress, claims when it is
// claimable and does nothing when it is done.
void Module05TaskCell::OnActionClicked(engine::GameObject* sender) {
    if (displayState == Module05TaskState::kInProgress)
        OnGoClicked(sender);
    else if (displayState == Module05TaskState::kClaimable)
        OnClaimClicked(sender);
}

// Lets go of the row's widgets. The reward cell and the claim button are each used once more
// first, so their handles have to be cleared after those calls.
void Module05TaskCell::HookC() {
    ListCell::HookC();
    background = iconFrame = icon = {};
    nameLabel = progressLabel = jumpLink = {};
    if (rewardCell) rewardCell->Release();
    if (claimButton) claimButton->LoadAtlas("");
    rewardCell = {};
    claimButton = {};
}

// ---------------------------------------------------------------- window

Module05Window::Module05Window() = default;
// Defined here, where ScrollGrid.h is included, because deleting the grid through its unique_ptr
// needs the complete type.
Module05Window::~Module05Window() = default;

// The lowest page with something to claim, returned with the base added: if only page 3 has a
// claimable task the result is 103. With nothing to claim it is 101.
int32_t Module05Window::FirstPage() {
    for (int32_t p = 1; p <= kPageCount; ++p)
        if (Module05Config::Instance().HasClaimable(p)) return kPageBase + p;
    return kPageBase + 1;
}

// Pages count from 1, so page 1 is index 0 of the group. If the group is absent or too short, the
// result is the number as text, such as "103", which OnPageButton can turn back into a page.
std::string Module05Window::PageEntry(int32_t page) {
    // The bar's page group names its entries by window; the page is the
    // entry's place in the group.
    if (!ui::WindowShortcutBar::groups) ui::WindowShortcutBar::BuildTable();
    const auto& groups = *ui::WindowShortcutBar::groups;
    if (kPageGroup < int32_t(groups.size()) && page >= 1 && page <= int32_t(groups[kPageGroup].size()))
        return groups[kPageGroup][size_t(page - 1)].second;
    return std::to_string(kPageBase + page);
}

void Module05Window::Start() {
    WindowBase::Start();
    // Registered before the list is requested, so that the mediator is there when the answer
    // arrives. It holds a plain pointer to this window, which is why Close removes it.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module05Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module05Note::RequestList);
}

void Module05Window::OnBuilt() { Build(); }

// Creates the grid and the page bar but no rows; those come with ShowPage.
void Module05Window::Build() {
    Init(kWidth, kHeight);
    scrollGrid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule05GridName, kClipX,
                                                  kClipY, kClipW, kClipH);
    scrollGrid->SetLayout(kListX, kListY, kListZ);
    scrollGrid->SetupCells<Module05TaskCell>(kCellH, kCellW, 1, 1, 0, kOffset);
    scrollGrid->SetScrollBarVisible(false);
    scrollGrid->SetDepth(GetPanelDepth() + 1);
    // Chosen from the states the config holds at this moment. ShowPage does not choose again, so a
    // later list leaves the player on the same page.
    currentPage = FirstPage() % kPageBase;
    pageBar = UIFactory::AddChildComponent<ui::WindowShortcutBar>(contentRoot.get(), kBarX, kBarY, 0);
    pageBar->SetTarget(kPageGroup, PageEntry(currentPage));
    pageBar->Layout();
    Module05Config::Instance();
}

// Turns a bar entry into a page, first by comparing it with the name of each page, then by reading
// it as a number. An entry that is neither leaves the bar and the rows unchanged.
void Module05Window::OnPageButton(const std::string& entry) {
    int32_t page = 0;
    for (int32_t p = 1; p <= kPageCount; ++p)
        if (PageEntry(p) == entry) page = p;
    if (page == 0) {
        try {
            // Reads the fallback form: "103" gives 3. The call throws for text that is no number
            // or is out of range, and both end in the catch below.
            page = std::stoi(entry) % kPageBase;
        } catch (const std::exception&) {
            return;  // not a page of this bar
        }
    }
    if (pageBar) {
        pageBar->SetTarget(kPageGroup, entry);
        pageBar->Layout();
    }
    // Must precede ShowPage, which takes its rows from currentPage.
    currentPage = page;
    ShowPage();
}

// Rebuilds the rows of the current page and refreshes the badges. It reads the config afresh, so
// it has to run again after the states change.
void Module05Window::ShowPage() {
    const Module05Config& config = Module05Config::Instance();
    if (scrollGrid) {
        std::vector<engine::Value> rows;
        for (const Module05TaskState& s : config.GetStatesOfPage(currentPage)) rows.emplace_back(s);
        // Taken before the move into Reload, after which rows can no longer be relied on for its
        // size.
        const size_t count = rows.size();
        scrollGrid->Reload(std::move(rows));
        scrollGrid->EnableDragArea(count >= kDragFrom);
        if (engine::GameObject* content = scrollGrid->ContentObject())
            content->transform()->SetLocalPosition(Vector3(1, 1, 0));
        scrollGrid->SetClipRect(kClipX, kClipY, kClipW, kClipH);
    }
    if (!pageBar) return;
    // Covers all four pages and not just the open one, so the badges point to claims elsewhere. A
    // page without a button in the bar is skipped.
    for (int32_t p = 1; p <= kPageCount; ++p)
        if (ui::SpriteButton* b = pageBar->FindChildComponent(PageEntry(p))) b->ShowBadge(config.HasClaimable(p));
}

void Module05Window::OpenModule03Page(int32_t tab) {
    // The tab is passed through this static, so it has to be set before the window is opened.
    Module03Start::StartTab = tab;
    OpenNamed(Module03Start::kWindowName);
}

void Module05Window::GoToTask(int32_t id) {
    // Runs first for every id, even when a gate or level check then refuses the jump. It destroys
    // the grid and removes the mediator, so the code below uses no members of the window; keep it
    // that way.
    Close();
    static constexpr std::array<int32_t, 7> kMaps{20400, 20500, 20600, 20700, 20800, 20100, 20200};
    // Runs parallel to kMaps, both indexed by id - 17. Task 19 is index 2: map 20600 behind the
    // gate for map 18, which it shares with task 18. Tasks 20 and 21 share a gate too. A new map
    // needs an entry in both arrays and a case label.
    static constexpr std::array<const char*, 7> kMapGates{
        n::kModule05MapGate17, n::kModule05MapGate18, n::kModule05MapGate18, n::kModule05MapGate20,
        n::kModule05MapGate20, n::kModule05MapGate22, n::kModule05MapGate23};
    static constexpr std::array<const char*, 3> kModule53Gates{n::kModule05Module53Gate6, n::kModule05Module53Gate7,
                                                               n::kModule05Module53Gate8};
    auto gated = [](const char* window) {
        if (Gate(window)) OpenNamed(window);
    };
    switch (id) {
        case 2:
            OpenNamed(n::kPrivilegesWindowName);
            break;
        case 3:
            gated(n::kModule05Module62Window);
            break;
        case 4:
            gated(n::kModule05Module59Window);
            break;
        case 5:
            gated(n::kModule05Module64Window);
            break;
        case 6:
        case 7:
        case 8:
            // Tasks 6, 7 and 8 use gates 0, 1 and 2 and open sub-pages 1, 2 and 3. The sub-page is
            // set only once the gate is passed, and before the window opens.
            if (!Gate(kModule53Gates[size_t(id - 6)])) break;
            FeatureJumpDispatcher::subPage = id - 5;
            OpenNamed(n::kModule05Module53Window);
            break;
        case 9:
            gated(n::kModule05Module85Window);
            break;
        case 10:
            gated(n::kModule05Module36Window);
            break;
        case 11:
            OpenNamed(n::kModule05Module20Window);
            break;
        case 12:
            gated(n::kModule05Module46Window);
            break;
        case 13:
        case 14:
            if (OwnLevel() >= 32)
                OpenNamed(n::kModule05Module91Window);
            else
                Notice(102130);
            break;
        case 15:
            // The gate applies to both ways of travelling, including the one that does not open
            // this window.
            if (Gate(kTravelA.window)) TravelToTarget(kTravelA);
            break;
        case 16:
            if (Gate(kTravelB.window)) TravelToTarget(kTravelB);
            break;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
            if (!Gate(kMapGates[size_t(id - 17)])) break;
            // Written before the open request, since the window learns its map from this static.
            SceneMapStart::MapId = kMaps[size_t(id - 17)];
            OpenNamed(SceneMapStart::kWindowName);
            break;
        case 24:
            gated(n::kModule05RequestHubWindow);
            break;
        case 25:
            Module42Page(30, 100000002, 102125);
            break;
        case 26:
            Module42Page(30, 100000030, 102136);
            break;
        case 27:
            Module42Page(30, 100000031, 102137);
            break;
        case 28:
            // Unlike Gate, this passes false and shows its own notice on refusal. When the feature
            // is open it sends a request through Module65Data instead of opening a window from
            // here.
            if (ui::GameGlobals::IsFeatureOpen(n::kModule65WindowName, false))
                Module65Data::RequestOutsideMap();
            else
                Notice(102112);
            break;
        case 29:
            Module42Page(25, 100000006, 102123);
            break;
        case 30:
            Module42Page(25, 100000004, 102126);
            break;
        // The tabs do not follow the ids: task 32 opens tab 3 and task 33 tab 2, so the tab cannot
        // be computed from the id.
        case 31:
            OpenModule03Page(1);
            break;
        case 32:
            OpenModule03Page(3);
            break;
        case 33:
            OpenModule03Page(2);
            break;
        case 34:
            OpenModule03Page(4);
            break;
        case 35:
            Module42Page(25, 100000005, 102122);
            break;
        default:
            break;  // 1 and unknown ids: closing is all
    }
}

// The mediator goes first, as it points at this window. The grid is destroyed before the base
// class closes, and the check covers a close before Build has made one.
void Module05Window::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module05Mediator::NAME);
    framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(n::kModule05FeatureName, "ui"));
    if (scrollGrid) {
        scrollGrid->Destroy();
        scrollGrid.reset();
    }
    WindowBase::Close();
}

}  // namespace features
