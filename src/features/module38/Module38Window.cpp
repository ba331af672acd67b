/*
 * Shows a window with four pages of slots on one side and the bag on the other. The mediator hands
 * notifications to the two panels, and the slot panel reads the shared table in Module38State,
 * which outlives the window. Page cells number themselves as they start and report it; the fourth
 * report makes the slot panel register and fill its icons, while later pages are built as they are
 * reached. Slot unlocking runs from a progress reply, through an optional confirmation, to a
 * request and then to a query for the next slot. Close undoes the shared counters before the base
 * window closes.
 */
#include "features/module38/Module38Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module38/Module38Names.h"
#include "features/module38/Module38State.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::UIFactory;

constexpr int32_t kWidth = 974, kHeight = 535;
// Tied to the test in OnPageCellStarted, which waits for the fourth cell, and to the page counter
// that numbers the cells 1 to 4.
constexpr int32_t kPages = 4;
constexpr int32_t kCaptionText = 110430, kTitleText = 110469, kActionText = 100201;
constexpr int32_t kNoGuideItemText = 107559, kNoGuideIconText = 107560;
// A step of 90 between frames 78 wide leaves a gap of 12.
constexpr int32_t kIconSize = 70, kFrameSide = 78, kStep = 90;
constexpr int32_t kShortcutPage = 6;

// The slot unlock confirmation (the remaining time, the count, the extra
// value): the bag window's text.
constexpr const char* kUnlockFormatKey = "bag.unlock.confirm";

// The object names double as the lookup keys of the panel's frame and icon maps, so building and
// searching both go through these two helpers. Slot 23 gives SlotFrame23 and SlotIcon23.
std::string FrameName(int32_t k) { return n::kModule38FramePrefix + std::to_string(k); }
std::string IconName(int32_t k) { return n::kModule38IconPrefix + std::to_string(k); }
}  // namespace

// ---------------------------------------------------------------- page cell

void Module38PageCell::Start() {
    ListCell::Start();
    // The counter is shared by the cells of the panel: the first one reads 0 and becomes page 1,
    // the second reads 1 and becomes page 2.
    const int32_t old = Module38State::PageCounter++;
    pageNumber = Module38State::PageCounter;
    // With pagesAtCreation at 1, as Cleanup leaves it, only the first page builds here; the others
    // wait for EnsurePageBuilt.
    if (old < FeatureJumpDispatcher::Instance().pagesAtCreation) BuildSelf();
    // Sent even when the cell did not build itself, because the panel counts started cells, not
    // built ones.
    framework::Send(framework::AppFacade::Instance(), Module38PageNote::PageCellStarted);
}

// Creates the frames and icons of one page, numbered from 1, and appends them to the caller's
// lists in slot order. The built flag makes a second call do nothing, so no slot object is made
// twice.
void Module38PageCell::Build(int32_t page, std::vector<engine::Handle<Module38SlotFrame>>& outFrames,
                             std::vector<engine::Handle<Module38SlotIcon>>& outIcons) {
    if (built) return;
    built = true;
    ListCell::Build();
    engine::Handle<engine::GameObject> container = UIFactory::AddChildAt(gameObject(), -125, -10, 0);
    container->SetName(n::kModule38PagePrefix + std::to_string(page));
    // Slot numbers run on across the pages from 0. With 20 slots a page, page 3 starts at 3 * 20 -
    // 20 = 40. Refresh works with a literal 20, so kSlotsPerPage has to agree with it.
    const int32_t base = page * kSlotsPerPage - kSlotsPerPage;
    for (int32_t i = 0; i < kSlotsPerPage; ++i) {
        const int32_t c = i % kColumns, r = i / kColumns, number = base + i;
        // Rows go down, hence the negative y: the slot in column 2 of row 1 sits at (180, -90).
        const float x = float(c * kStep), y = float(-(r * kStep));
        auto fo = engine::GameObject::Create(FrameName(number));
        fo->SetLayer(container->layer());
        fo->transform()->SetParent(container->transform(), false);
        auto frame = fo->AddComponent<Module38SlotFrame>();
        frame->SetSize(kFrameSide, kFrameSide);
        frame->SetLockKind(kFrameKind);
        frame->SetState(1);
        frame->SetPosition(x, y, -1.5f);
        // A drag that starts on a slot pages the grid.
        fo->AddComponent<uikit::UIScrollDragForwarder>();
        outFrames.push_back(frame);
        auto io = engine::GameObject::Create(IconName(number));
        io->SetLayer(container->layer());
        io->transform()->SetParent(container->transform(), false);
        auto icon = io->AddComponent<Module38SlotIcon>();
        icon->SetCellText(n::kModule38IconLook);
        icon->SetSize(kIconSize, kIconSize);
        icon->SetPosition(x, y, -10);
        outIcons.push_back(icon);
        io->AddComponent<uikit::UIScrollDragForwarder>();
    }
}

// Each handle is tested first, since a slot object may already be gone when its cell is destroyed.
void Module38PageCell::OnDestroy() {
    for (auto& icon : icons)
        if (icon) icon->Release();
    for (auto& frame : frames)
        if (frame) frame->Release();
    icons.clear();
    frames.clear();
}

// ---------------------------------------------------------------- slot panel

int32_t Module38SlotPanel::GuidePage(int32_t index) { return index / 20 + (index % 20 >= 1 ? 1 : 0); }

// Builds the background, the clip panel and the paged grid. The setters may run earlier: SetDepth,
// SetRect and BuildTitle keep their values or a pending flag in fields, and this method applies
// them.
void Module38SlotPanel::Start() {
    engine::GameObject* go = gameObject();
    clipPanel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(go);
    clipPanel->gameObject()->SetName("SlotBackPanel");
    clipPanel->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    clipPanel->transform()->SetLocalScale(Vector3(1, 1, 1));
    background = SizedSprite(clipPanel->gameObject(), n::kModule38BackgroundSprite, rectX, rectY, int32_t(rectW),
                             int32_t(rectH), 0);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // Reuses a render panel that is already on the object, so that SetDepth has just one to keep
    // in step.
    ownPanel = go->GetComponent<uikit::UIRenderPanel>();
    if (!ownPanel) ownPanel = go->AddComponent<uikit::UIRenderPanel>();
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule38GridName, 51, -157, 446, 384);
    // Pages a page's height apart, as the bag panel beside it: 350 apart,
    // the next page's first row would show under the last one.
    grid->SetupCells<Module38PageCell>(448, 350, 1, 1, -145, 55.0f);
    grid->SetLayout(128, -2, -2);
    // Attached before Reload, so a page change raised while the cells are made is not missed.
    grid->pageChanged += engine::Callback<void(int32_t, bool)>(this, &Module38SlotPanel::OnPageChanged);
    grid->SetPaged(true);
    grid->SetDepth(depth + 1);
    grid->SetScrollBarVisible(false);
    // The page dots under the slots.
    grid->SetOffset(100, -338, 0, 30);
    // The values are empty; only their number matters, as it gives the grid one cell a page. The
    // cells take their contents from Module38State.
    std::vector<engine::Value> pages(kPages);
    grid->Reload(std::move(pages));
    // Runs again now that the panels exist, because an earlier call could only store the number.
    SetDepth(depth);
    if (titlePending) {
        titlePending = false;
        BuildTitle();
    }
}

// The background's panel takes the value itself, the slots and the grid one more, so the slots
// draw above it. A value of 12 gives 12 and 13. Before Start only the field is set.
void Module38SlotPanel::SetDepth(int32_t value) {
    depth = value;
    if (!clipPanel) return;
    clipPanel->SetDepth(value);
    if (ownPanel) ownPanel->SetDepth(value + 1);
    if (grid) grid->SetDepth(value + 1);
}

// Keeps the rectangle for Start when the background does not exist yet; otherwise moves and
// resizes it at once. Fractions of the size are cut off.
void Module38SlotPanel::SetRect(float x, float y, float w, float h) {
    rectX = x;
    rectY = y;
    rectW = w;
    rectH = h;
    if (!background) return;
    background->transform()->SetLocalPosition(Vector3(x, y, 0));
    background->SetDimensions(int32_t(w), int32_t(h));
}

void Module38SlotPanel::BuildTitle() {
    if (title) return;
    // The title hangs on the clip panel, which Start creates. Until then the wish is noted, and
    // Start calls back here.
    if (!clipPanel) {
        titlePending = true;
        return;
    }
    engine::GameObject* go = clipPanel->gameObject();
    auto strip = SizedSprite(go, n::kModule38TitleSprite, 185, 44, 216, 34, 1);
    title = UIFactory::CreateLabel(go, framework::TextTable::GetTextById(kTitleText), 134, 43, 100, 30, 20);
    title->SetFontSize(24);
    title->SetEffectStyle(0);
    title->SetDepth(2);
    // Moves the button from where CreateActionButton put it, so it applies only if the button was
    // created before the title is really built.
    if (actionButton) actionButton->SetPosition(341, -392, -10);
}

// Only announces the press; the panel neither sends the request itself nor waits for a result.
void Module38SlotPanel::OnActionButton(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module38Note::Request03);
}

void Module38SlotPanel::CreateActionButton() {
    if (actionButton) return;
    actionButton =
        UIFactory::CreateWidget(gameObject(), framework::TextTable::GetTextById(kActionText), 345, -395, 125, 60, 24);
    actionButton->SetLabelColor(1, 1, 1, 1);
    actionButton->SetSize(125, 60);
    actionButton->SetFontSize(28);
    actionButton->SetLabelEffect(0, 1, 1, 1, 1);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(&Module38SlotPanel::OnActionButton);
}

// Returns null for a slot whose page is not registered yet, so callers must test the result. It
// also changes lastIcon, to empty when nothing is found, and Cleanup releases whatever is held
// there.
Module38SlotIcon* Module38SlotPanel::GetIcon(const std::string& name) {
    auto it = icons.find(name);
    lastIcon = it == icons.end() ? engine::Handle<Module38SlotIcon>() : it->second;
    return lastIcon.get();
}

Module38SlotFrame* Module38SlotPanel::GetFrame(const std::string& name) {
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : it->second.get();
}

// Brings icons and frames in line with the slot table. A page of 1 or more limits the work to that
// page's 20 slots, while 0 starts at slot 0 and covers as many slots as there are registered
// icons. A context below 1 keeps the previous one.
void Module38SlotPanel::Refresh(int32_t context, int32_t page) {
    if (context >= 1) contextCode = context;
    // Before the first registration there is nothing to draw, but the context above is already
    // stored for the later call.
    if (icons.empty()) return;
    // Slots below the list's count are held, listed or not.
    const int32_t entries = Module38State::PositionCount();
    int32_t first = 0, end = int32_t(icons.size()), filledEnd = entries;
    if (page >= 1) {
        first = 20 * (page - 1);
        end = 20 * page;
        // With 45 held slots, page 3 covers 40 to 59 and is filled up to 45. Page 4 starts at 60;
        // 45 - 60 is clamped to 0, so none of its slots count as held.
        filledEnd = first + std::clamp(entries - first, 0, 20);
    }
    const int32_t limit = ItemConfigRoot::maxCapacity;
    for (int32_t k = first; k < end; ++k) {
        Module38SlotIcon* icon = GetIcon(IconName(k));
        const bool filled = k < filledEnd;
        if (filled) {
            auto it = Module38State::Slots.find(k);
            if (icon) {
                // A held slot without an item still shows its icon object, cleared of data; only
                // slots past the held ones are switched off.
                icon->SetOrClearData(it != Module38State::Slots.end() ? it->second : nullptr);
                icon->SetContextKind(contextCode);
                icon->gameObject()->SetActive(true);
            }
        } else if (icon) {
            icon->gameObject()->SetActive(false);
        }
        if (Module38SlotFrame* frame = GetFrame(FrameName(k))) {
            // GetFrame has just found this name, so the index operator cannot insert an empty
            // entry here.
            lastFrame = frames[FrameName(k)];
            // With 45 held slots and a limit of 60, slots 0 to 44 get state 1, slots 45 to 59
            // state 2 and slots from 60 on state 0.
            frame->SetState(filled ? 1 : k < limit ? 2 : 0);
            frame->SetItemKey(k);
            frame->SetContextKind(contextCode);
        }
    }
}

// Collects the slots of the built cells into the name maps. It may run again after each new page:
// emplace leaves names that are already present as they are and adds just the new ones.
void Module38SlotPanel::RegisterCells() {
    if (!grid || !grid->GetList()) return;
    for (const auto& cell : grid->GetList()->GetComponentsInChildren<Module38PageCell>()) {
        for (const auto& icon : cell->icons)
            if (icon) icons.emplace(icon->gameObject()->name(), icon);
        for (const auto& frame : cell->frames)
            if (frame) frames.emplace(frame->gameObject()->name(), frame);
    }
}

// Builds a page on first need, then registers its slots and fills them, in that order, since
// Refresh finds them only through the maps. A page out of range or already built is left alone, so
// callers may ask for page + 1 on the last page.
void Module38SlotPanel::EnsurePageBuilt(int32_t page) {
    if (!grid || !grid->GetList()) return;
    auto cells = grid->GetList()->GetComponentsInChildren<Module38PageCell>();
    if (page < 1 || int32_t(cells.size()) < page) return;
    Module38PageCell* cell = nullptr;
    // Looks for the cell by its own number, not by its place in the list.
    for (const auto& c : cells)
        if (c->pageNumber == page) cell = c.get();
    if (!cell || cell->IsBuilt()) return;
    cell->BuildSelf();
    RegisterCells();
    Refresh(contextCode, page);
}

void Module38SlotPanel::OnPageChanged(int32_t page, bool settled) {
    if (settled) {
        currentPage = page;
        // While firstPageCall is set, a settled call for page 1 does no work, because that page is
        // filled by OnPageCellStarted. A first call for a later page is still handled.
        if (!(firstPageCall && page <= 1)) {
            EnsurePageBuilt(page);
            // Building one page ahead has the next slots ready before the user drags to them.
            EnsurePageBuilt(page + 1);
            // Needed even after EnsurePageBuilt, which returns without a refresh when the page was
            // built earlier; the table may have changed since.
            Refresh(contextCode, currentPage);
        }
        firstPageCall = false;
    }
    // Comes last so that icons built just above receive their check boxes too.
    ApplyBatchMarks();
}

// Counts the cell reports and continues from the fourth on, when previous is 3. From then on the
// cells exist with their numbers, so slots can be registered and pages looked up.
void Module38SlotPanel::OnPageCellStarted() {
    const int32_t previous = cellStarts++;
    if (previous < 3) return;
    RegisterCells();
    Refresh(contextCode, 1);
    // Must precede the test of requestedPage, because it may set that page for a guide item beyond
    // the first page.
    CheckGuideItem();
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    // -1 stands for no requested page; the panel then stays where it is and schedules a delayed
    // step.
    if (d.requestedPage == -1) {
        Invoke(kSecondPageMethod, 0.8f);
        return;
    }
    currentPage = d.requestedPage;
    EnsurePageBuilt(currentPage);
    // Straight to the page: its next page is built with the step below.
    if (grid) grid->ScrollToPage(currentPage, false);
    Invoke(kAfterTargetMethod, 1.5f);
}

// Builds the page after the target, then clears the request, so that the next panel does not jump
// to the same page.
void Module38SlotPanel::BuildAfterTarget() {
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    EnsurePageBuilt(currentPage + 1);
    d.requestedPage = -1;
}

void Module38SlotPanel::CheckGuideItem() {
    const std::optional<std::string>& text = GuideSession::targetItem;
    if (!text || text->empty()) return;
    ItemPtr item = ItemCatalog::Instance().CreateItem(*text);
    if (!item) {
        GuideSession::targetItem.reset();
        engine::Debug::Log(framework::TextTable::GetTextById(kNoGuideItemText));
        return;
    }
    const int32_t index = item->Index;
    if (index < 20) {
        PointAtGuideItem();
        return;
    }
    FeatureJumpDispatcher::Instance().requestedPage = GuidePage(index);
    Invoke(kPointMethod, 1.4f);
}

void Module38SlotPanel::PointAtGuideItem() {
    // Copied before the reset below, which would otherwise empty the text. The target is cleared
    // whether or not an icon is found, so it is tried once.
    const std::string text = GuideSession::targetItem.value_or("");
    Module38SlotIcon* icon = FindIconByItemText(text);
    GuideSession::targetItem.reset();
    if (!icon) {
        engine::Debug::Log(framework::TextTable::GetTextById(kNoGuideIconText));
        return;
    }
    const engine::Vector3 p = icon->transform()->localPosition();
    // Shifts the icon by 90 along z, leaving x and y alone, before the guide starts on it.
    icon->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, p.z - 90));
    GuideSession::Start(icon->gameObject(), nullptr, 1, 0.01f);
}

// Does nothing outside selection mode. Inside it, icons with an item show a check box, ticked when
// the item's index is in the dispatcher's selection; empty ones hide theirs.
void Module38SlotPanel::ApplyBatchMarks() {
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    if (!d.selectionMode) return;
    for (auto& [name, icon] : icons) {
        if (!icon) continue;
        const auto item = icon->GetData();
        if (item && !icon->IsEmpty())
            icon->ShowCheckBox(true, d.selection.count(item->Index) > 0);
        else
            icon->ShowCheckBox(false, false);
    }
}

// Searches by the index of the item shown, not by object name, so an empty slot is never found.
// The result replaces lastIcon, which becomes empty when there is no match.
Module38SlotIcon* Module38SlotPanel::FindIcon(int32_t slotNumber) {
    lastIcon = {};
    for (auto& [name, icon] : icons)
        if (icon && icon->GetData() && icon->GetData()->Index == slotNumber) lastIcon = icon;
    return lastIcon.get();
}

Module38SlotIcon* Module38SlotPanel::FindIconByItemText(const std::string& text) {
    for (auto& [name, icon] : icons)
        if (icon && icon->GetData() && icon->GetData()->IdText == text) return icon.get();
    return nullptr;
}

// Applies one change set to the shared table first and to the visible icons second. Single icons
// are updated in place; a full Refresh follows only when an icon ran out or an added item has no
// icon.
void Module38SlotPanel::ApplyChanges(const ItemChangeSet* set) {
    if (!set) return;
    bool refresh = false;
    // The item module tags its additions; anything else takes counts off.
    if (set->tag != ItemChangeTags::Added) {
        for (const auto& entry : set->entries) {
            if (!entry) continue;
            auto it = Module38State::Slots.find(entry->index);
            // A reduction for a slot that holds no item changes nothing.
            if (it == Module38State::Slots.end() || !it->second) continue;
            it->second->count -= entry->amount;
            const int32_t left = it->second->count;
            // Taking 5 from a count of 5 leaves 0 and empties the entry. Its key stays in the map,
            // so PositionCount still counts the slot as held.
            if (left <= 0) it->second = nullptr;
            if (Module38SlotIcon* icon = GetIcon(IconName(entry->index))) {
                // Other listeners of the set read the item's id text.
                if (entry->id.empty() && icon->GetData()) entry->id = icon->GetData()->IdText;
                icon->SetCount(icon->GetCount() - entry->amount);
                if (icon->GetCount() < 1) refresh = true;
            }
        }
    } else {
        for (const auto& entry : set->entries) {
            if (!entry || entry->container != 5) continue;
            // The catalogue makes the item of its kind, with its state and details.
            ItemRef ref;
            ref.index = entry->index;
            ref.entry = entry;
            std::shared_ptr<framework::ItemData> item = ItemCatalog::Instance().CreateFromRef(ref);
            if (!item) continue;
            // Stored before the icon is looked up: a slot on a page not built yet has no icon, and
            // that page reads the item from here once it is built.
            Module38State::Slots[entry->index] = item;
            if (Module38SlotIcon* icon = GetIcon(IconName(entry->index)))
                icon->SetOrClearData(item);
            else
                refresh = true;
        }
    }
    if (refresh) Refresh(contextCode, 0);
}

// Takes the panel down and resets what it shares with other panels. The slot table itself is kept
// for the next opening.
void Module38SlotPanel::Cleanup() {
    CancelInvoke(kSecondPageMethod);
    CancelInvoke(kAfterTargetMethod);
    // A jump that was not finished must not carry over to the next panel.
    FeatureJumpDispatcher::Instance().requestedPage = -1;
    background = {};
    if (lastIcon) lastIcon->Release();
    if (lastFrame) lastFrame->Release();
    lastIcon = {};
    lastFrame = {};
    actionButton = {};
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    icons.clear();
    frames.clear();
    cellStarts = 0;
    // Without this the next panel's cells would be numbered from 5, so EnsurePageBuilt would not
    // find pages 1 to 4 and no cell would build itself with pagesAtCreation at 1.
    Module38State::PageCounter = 0;
    FeatureJumpDispatcher::Instance().pagesAtCreation = 1;
}

// ---------------------------------------------------------------- mediator

Module38Mediator::Module38Mediator(Module38Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module38Mediator::ListNotificationInterests() {
    namespace items = item_names;
    return {Module38Note::Msg0677Received.Name(),     items::OpenPanelNote.Name(),    items::CatalogChangeNote.Name(),
            Module38PageNote::PageCellStarted.Name(), items::NoticeSharedNote.Name(), items::RefreshAllNote.Name(),
            Module38Note::SlotsChanged.Name(),        items::SlotInfoReply.Name(),    items::SlotCountReply.Name(),
            items::ItemChangeKind5or6.Name()};
}

// Routes each notification to the panel or window method that handles it. Notes for the bag and
// the unlock progress come before the test for the slot panel, so they still work without it.
void Module38Mediator::HandleNotification(framework::INotification& notification) {
    namespace items = item_names;
    // Answered before the window is looked up, as it only writes a log line.
    if (Module38Note::Msg0677Received.Matches(notification)) {
        engine::Debug::Log("Module38: slot list received");
        return;
    }
    Module38Window* window = Window();
    if (!window) return;
    BagGridPanel* bag = window->bagPanel.get();
    Module38SlotPanel* slots = window->slotPanel.get();
    if (items::OpenPanelNote.Matches(notification)) {
        if (bag) bag->Open();
    } else if (items::CatalogChangeNote.Matches(notification)) {
        if (bag) bag->FillForItem(framework::BodyOf(items::CatalogChangeNote, notification));
    } else if (items::RefreshAllNote.Matches(notification)) {
        if (bag) bag->Fill(Module38Window::kBagContext, bag->currentPage, 0);
    } else if (items::SlotInfoReply.Matches(notification)) {
        window->OnSlotProgress(framework::BodyOf(items::SlotInfoReply, notification));
    } else if (items::SlotCountReply.Matches(notification)) {
        window->OnSlotProgressDone();
    } else if (!slots) {
        return;
    } else if (Module38PageNote::PageCellStarted.Matches(notification)) {
        slots->OnPageCellStarted();
    } else if (Module38Note::SlotsChanged.Matches(notification)) {
        // Redraws the current page only; other pages are refreshed when the grid settles on them.
        slots->Refresh(Module38Window::kSlotContext, slots->currentPage);
    } else if (items::ItemChangeKind5or6.Matches(notification)) {
        slots->ApplyChanges(framework::BodyOf(items::ItemChangeKind5or6, notification));
    }
}

// ---------------------------------------------------------------- window

void Module38Window::OnBuilt() {
    Init(kWidth, kHeight);
    engine::GameObject* root = contentRoot.get();
    // A window opened by a scene interaction gets no shortcut bar. The flag is still set here
    // because EndSceneStep clears it on closing.
    if (!Module38State::OpenedFromScene) {
        shortcutBar = engine::GameObject::Create("ShortcutBar");
        // On the window's layer, where the UI camera takes its entries' presses.
        shortcutBar->SetLayer(root->layer());
        shortcutBar->transform()->SetParent(root->transform(), false);
        shortcutBar->transform()->SetLocalPosition(Vector3(-127, -7, 0));
        shortcutBar->AddComponent<ui::WindowShortcutBar>()->SetTarget(kShortcutPage, n::kModule38WindowName);
    }
    caption = UIFactory::CreateLabel(root, framework::TextTable::GetTextById(kCaptionText), 44, -495, 100, 30, 20);
    caption->SetFontSize(24);
    caption->SetEffectStyle(0);
    slotPanel = UIFactory::AddChildComponent<Module38SlotPanel>(root, 83, -103, 0);
    slotPanel->gameObject()->SetName("SlotPanel");
    slotPanel->SetDepth(GetPanelDepth() + 2);
    // No icons are registered yet, so this call just stores the context that later refreshes use.
    slotPanel->Refresh(kSlotContext, 0);
    // Precedes BuildTitle, which also places this button.
    slotPanel->CreateActionButton();
    slotPanel->SetRect(180, -144, 460, 417);
    slotPanel->BuildTitle();
    bagPanel = UIFactory::AddChildComponent<BagGridPanel>(root, 552, -103, 0);
    bagPanel->gameObject()->SetName("BagPanel");
    bagPanel->layoutValueA = -2.0f;
    bagPanel->layoutValueB = 1.3f;
    bagPanel->SetDepth(GetPanelDepth() + 2);
    bagPanel->Fill(kBagContext, 0, 0);
    bagPanel->CreateButton(0, false);
    bagPanel->SetFrameRect(180, -144, 460, 417);
    bagPanel->AddTitle();
    if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current()) {
        cooldowns->AddListener(this);
        // Remembers that a listener was really added, so LeaveCooldowns does nothing if no list
        // existed at this point.
        listening_ = true;
    }
    mediator = std::make_shared<Module38Mediator>(this);
    // The reports of the page cells reach the slot panel only through this mediator, so it has to
    // be registered before those cells start.
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module38Window::OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) {
    if (!bagPanel) return;
    // While the bag is filtered by kind, the unlock progress is not passed on; other keys still
    // are.
    if (bagPanel->GetKindFilter() != 0 && key == ItemConfigRoot::unlockProgressKey) return;
    bagPanel->SetProgress(key, percent, remaining, total);
}

// Called from both Close and OnDestroy. The flag makes the second call harmless, and the list is
// fetched again because it may be gone by then.
void Module38Window::LeaveCooldowns() {
    if (!listening_) return;
    listening_ = false;
    if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current()) cooldowns->RemoveListener(this);
}

void Module38Window::OnDestroy() {
    LeaveCooldowns();
    WindowBase::OnDestroy();
}

// Handles the answer about a locked slot: updates its timer and, if the answer asks for it, goes
// on to the confirmation. A body without an index is ignored.
void Module38Window::OnSlotProgress(const BodyTable* body) {
    if (!body || !body->contains(keys::Index)) return;
    try {
        // Kept in a member because ConfirmSlot may run much later, from the dialog, when the body
        // is no longer at hand.
        pendingSlot = BodyInt(*body, keys::Index);
        const int32_t count = BodyInt(*body, keys::Value2);
        if (bagPanel) bagPanel->SetLockTimer(pendingSlot, count, 3);
        // Indices start at 0, so the one equal to the catalogue's count is the next slot to open;
        // only that slot drives the shared unlock progress.
        if (pendingSlot == ItemCatalog::Instance().GetCount())
            if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current())
                cooldowns->Set(ItemConfigRoot::unlockProgressKey, BodyInt(*body, keys::Remaining), 1,
                               BodyInt(*body, keys::Total));
        if (!BodyValue<bool>(*body, keys::Ask)) return;
        const int32_t remaining = BodyInt(*body, keys::Remaining);
        // With no time left there is nothing to confirm, so the request goes out without a dialog.
        if (remaining < 1) {
            ConfirmSlot();
            return;
        }
        const std::string text =
            FormatIndexedSafe(framework::TextTable::GetText(kUnlockFormatKey),
                              {framework::DateTimeText::Instance().FormatHourMinSec(remaining), std::to_string(count),
                               std::to_string(BodyInt(*body, keys::Value5))});
        ui::ConfirmDialog::Instance()->Show(text, Dialog(this, &Module38Window::ConfirmSlot), "", {}, 0, false, 24, 400,
                                            250);
    } catch (const std::exception& e) {
        // An exception while the fields are read ends up here as a warning; a timer set before it
        // stays set.
        engine::Debug::LogWarning(std::string("Module38 slot progress: ") + e.what());
    }
}

void Module38Window::ConfirmSlot() {
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0029,
                    BodyTable{{keys::Kind, int32_t{2}}, {keys::Index, pendingSlot}});
}

// Refills the bag, drops the finished unlock progress and asks about the next slot, unless the
// capacity is reached. With 30 open slots the query is for index 30. It carries Ask as false; an
// answer with that value updates the timer and stops before the dialog.
void Module38Window::OnSlotProgressDone() {
    if (bagPanel) bagPanel->Fill(0, bagPanel->currentPage, 0);
    if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current())
        cooldowns->Remove(ItemConfigRoot::unlockProgressKey);
    const int32_t count = ItemCatalog::Instance().GetCount();
    if (count >= ItemConfigRoot::maxCapacity) return;
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0028,
                    BodyTable{{keys::Kind, int32_t{2}}, {keys::Index, count}, {keys::Ask, false}});
}

// Each panel cleans up while its handle is still valid, and the handle is then emptied, so a
// notification arriving before the mediator is removed finds no panel to work on.
void Module38Window::Close() {
    if (slotPanel) {
        slotPanel->Cleanup();
        slotPanel = {};
    }
    if (bagPanel) {
        bagPanel->Reset();
        bagPanel = {};
    }
    LeaveCooldowns();
    // Only has an effect if a scene interaction opened the window; it also clears that flag, so
    // the next normal opening gets its shortcut bar.
    Module38State::EndSceneStep(n::kModule38WindowName);
    framework::AppFacade::Instance().RemoveMediator(Module38Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
