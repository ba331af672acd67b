/*
 * Builds and runs the bag: a paged grid of item slots and lock cells, four balance amounts, and
 * the action and batch buttons. Pages name their cells by position in the whole bag, the panel
 * collects them into maps by name, and Fill writes the catalog's items to the same positions.
 * Later pages are built when needed, one ahead of the page shown. The selection, the tip and the
 * requested page are shared through FeatureJumpDispatcher. A press on a slot is decided later, in
 * OnDelayedTap.
 */
#include "features/items/BagGrid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/items/PlayerLevels.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace bn = bag_names;
using framework::ItemData;
using framework::TextTable;

FeatureJumpDispatcher& Dispatcher() { return FeatureJumpDispatcher::Instance(); }

std::shared_ptr<framework::EventChannel> SharedChannel() { return framework::EventChannels::Get(bn::kSharedChannel); }

std::string BagPicture(const char* sprite) { return ui::ItemIconCell::PicturePath(sprite); }

// Replaces the first {0} and no later one; a format without the mark comes back unchanged. For
// example "Lv {0}" with "3" gives "Lv 3".
std::string Format1(const std::string& format, const std::string& value) {
    std::string out = format;
    const std::string mark = "{0}";
    if (auto at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), value);
    return out;
}

// These names are also the keys of the panel's cell maps, so building and lookup must both use
// these two helpers. The slot number starts at 0 and runs on across pages: the first cell of page
// 2 is 20.
std::string ItemCellName(int32_t slot) { return bn::kItemCellPrefix + std::to_string(slot); }
std::string LockCellName(int32_t slot) { return BagGridPanel::lockNamePrefix + std::to_string(slot); }

}  // namespace

// ---------------------------------------------------------------- SlotCellBase

void SlotCellBase::SetFirstLocked(bool first) {
    // The dispatcher remembers one lock cell, the one the tip belongs to. A cell that is told it
    // is not the first hides a shown tip, unless it is itself the remembered cell.
    FeatureJumpDispatcher& d = Dispatcher();
    if (first) {
        d.lockCell = engine::Handle<engine::Component>(this);
        return;
    }
    if (d.tipObject && d.lockCell.get() != this) d.tipObject->SetActive(false);
}

void SlotCellBase::ShowTip() {
    FeatureJumpDispatcher& d = Dispatcher();
    // The label is made once, under the cell that first shows it, and reused by later calls until
    // ClearTip destroys it.
    if (!d.tipObject) {
        auto label = ui::UIFactory::CreateLabel(gameObject(), TextTable::GetTextById(FeatureJumpDispatcher::tipText1),
                                                -60, 60, 200, 30, 20);
        label->gameObject()->SetName(bn::kTipName);
        label->SetDepth(cellDepth + 8);
        d.tipObject = label->gameObject();
    }
    d.tipObject->SetActive(true);
}

void SlotCellBase::HideTip() {
    FeatureJumpDispatcher& d = Dispatcher();
    if (d.tipObject) d.tipObject->SetActive(false);
}

// Drops the remembered lock cell together with the label, so the panel's ShowTip has nothing to
// show until SetLockCell marks a first locked cell again.
void SlotCellBase::ClearTip() {
    FeatureJumpDispatcher& d = Dispatcher();
    if (d.tipObject) engine::Object::Destroy(d.tipObject.get());
    d.tipObject = nullptr;
    d.lockCell = nullptr;
}

// ---------------------------------------------------------------- BagSlotCell

void BagSlotCell::Build() {
    // Both handlers are in place before the base class builds. BagLockCell changes its click
    // handler after this build and therefore also assigns it to the relay itself.
    pressHandler = uikit::UIBoolEventHandler::Callback(this, &BagSlotCell::OnPressEvent);
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &BagSlotCell::OnClickEvent);
    SlotCellBase::Build();
    // A press that the event camera turns into a drag (past its drag
    // threshold) scrolls the grid: it neither taps nor opens the item, also
    // where the grid cannot move further.
    uikit::UIEventRelay::Get(gameObject())->onDrag +=
        uikit::UIVectorEventHandler::Callback(this, &BagSlotCell::OnDragEvent);
    // Starts empty and hidden; SetData shows it for general items whose general3 is at least 1.
    bonusLabel = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    bonusLabel->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    bonusLabel->SetPivot(uikit::UIElementPivot::BottomRight);
    bonusLabel->transform()->SetLocalPosition(engine::Vector3(30, 13, 0));
    bonusLabel->SetDepth(cellDepth + 4);
    bonusLabel->gameObject()->SetName(bn::kBonusLabelName);
    bonusLabel->gameObject()->SetActive(false);
}

// The mask sprite is made when it is first needed and then kept, so hiding it on a cell that has
// none does nothing.
void BagSlotCell::ShowMask(bool show) {
    if (!show) {
        if (unusableMask) unusableMask->gameObject()->SetActive(false);
        return;
    }
    if (!unusableMask)
        unusableMask = ui::UIFactory::CreateSprite(gameObject(), BagPicture(bn::kMaskSprite), 0, 0, 0, 65, 65);
    unusableMask->gameObject()->SetActive(true);
    unusableMask->SetDimensions(65, 65);
    unusableMask->gameObject()->SetName(bn::kMaskName);
    unusableMask->SetDepth(4);
}

// Derives the cell's marks from the item: new mark, compare arrow, mask and bonus label. Cells are
// reused for different items, which is why the branches for a filled cell switch marks off as well
// as on.
void BagSlotCell::SetData(const ui::ItemRef& value) {
    SlotCellBase::SetData(value);
    if (newMark) newMark->gameObject()->SetActive(false);
    if (!value) {
        ShowMask(false);
        if (bonusLabel) {
            bonusLabel->gameObject()->SetActive(false);
            bonusLabel->SetText("");
        }
        return;
    }
    item = value;
    UpdateNewMark();
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(value.get());
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    int32_t kind = 0;
    // An id that KindOf rejects with an exception counts as kind 0, so the cell still shows the
    // item, with its count and without an arrow.
    try {
        kind = ui::ItemUtil::KindOf(value->IdText);
    } catch (const std::exception&) {
        kind = 0;
    }
    if (kind == 1) {
        ShowCountLabel(false);
        // Only a general item whose partExtra equals the player's Field6 is compared with the worn
        // one. Without a local player there is nothing to compare against.
        if (general && own && general->partExtra == own->Field6)
            StartCoroutine(StartCompare(value));
        else if (compareArrow)
            compareArrow->gameObject()->SetActive(false);
    } else {
        ShowCountLabel(true);
        if (compareArrow) compareArrow->gameObject()->SetActive(false);
    }
    bool mask = false;
    // Masks a general item without a marker when it asks for a higher level or another Field6 than
    // the player has. With general2 of 30 the mask is on at effective level 29; at level 30 the
    // partExtra test alone decides.
    if (general && !ui::ItemUtil::HasMarker(value->IdText) && own)
        mask = general->general2 > PlayerLevels::EffectiveLevel() || general->partExtra != own->Field6;
    ShowMask(mask);
    if (bonusLabel) {
        if (general && general->general3 >= 1) {
            bonusLabel->gameObject()->SetActive(true);
            bonusLabel->SetText(Format1(bn::kBonusFormat, std::to_string(general->general3)));
        } else {
            bonusLabel->gameObject()->SetActive(false);
            bonusLabel->SetText("");
        }
    }
}

void BagSlotCell::UpdateNewMark() {
    if (!item) return;
    // A sprite is created only for a new item on a cell that has no mark yet; an existing mark
    // just follows isNew.
    if (item->isNew && !newMark) {
        newMark = ui::UIFactory::CreateSprite(gameObject(), BagPicture(bn::kNewMarkSprite), -19, 20, 0, 1, 1);
        newMark->SetDepth(5);
    } else if (newMark) {
        newMark->gameObject()->SetActive(item->isNew);
    }
}

engine::IEnumerator BagSlotCell::StartCompare(ui::ItemRef compared) {
    // The rest runs at the end of the frame, when the cell may have been emptied, so its data is
    // checked again. The item is taken by value, which keeps it alive across the wait even if the
    // cell lets go of it.
    co_yield engine::WaitForEndOfFrame();
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(compared.get());
    if (!GetData() || !general || general->extraRecord) {
        if (compareArrow) compareArrow->gameObject()->SetActive(false);
        co_return;
    }
    if (!compareArrow) {
        compareArrow = ui::UIFactory::CreateButton(gameObject(), bn::kArrowUpSprite, 21, -20);
        compareArrow->SetDepth(3);
    } else {
        compareArrow->gameObject()->SetActive(true);
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The worn item is looked up by the part the compared item's configuration gives. With nothing
    // worn there, worn stays null and is scored as null.
    const int32_t part = ui::ItemUtil::ItemConfig(compared->IdText);
    const ItemData* worn = nullptr;
    if (own) {
        auto it = own->ItemsA.find(part);
        if (it != own->ItemsA.end()) worn = it->second.get();
    }
    const int32_t wornScore = int32_t(ScoreItem(worn));
    const int32_t itemScore = int32_t(ScoreItem(compared.get()));
    // Worn 100 against 120 here shows the up arrow, 120 against 100 the down arrow, and equal
    // scores hide it.
    if (wornScore > itemScore) {
        compareArrow->SetSpriteName(bn::kArrowDownSprite);
        compareArrow->transform()->SetEulerAngles(engine::Vector3(0, 0, 180));
    } else if (wornScore < itemScore) {
        // The arrow object is reused, so a turn of 180 degrees left by an earlier comparison has
        // to be taken back.
        compareArrow->transform()->SetEulerAngles(engine::Vector3(0, 0, 0));
        compareArrow->SetSpriteName(bn::kArrowUpSprite);
    } else {
        compareArrow->gameObject()->SetActive(false);
    }
}

// Hides the marks but keeps their objects, so the next SetData can show them again without
// creating new ones.
void BagSlotCell::Clear() {
    SlotCellBase::Clear();
    if (compareArrow) compareArrow->gameObject()->SetActive(false);
    if (unusableMask) unusableMask->gameObject()->SetActive(false);
    if (bonusLabel) bonusLabel->gameObject()->SetActive(false);
    if (newMark) newMark->gameObject()->SetActive(false);
}

// Unlike Clear, destroys the mask and the new mark. Their handles are emptied as well, because
// ShowMask and UpdateNewMark create a sprite only where the handle is empty.
void BagSlotCell::Release() {
    if (unusableMask) engine::Object::Destroy(unusableMask->gameObject());
    if (newMark) engine::Object::Destroy(newMark->gameObject());
    unusableMask = nullptr;
    newMark = nullptr;
    SlotCellBase::Release();
}

// Does not act on the item yet: it registers OnDelayedTap on the shared channel, which leaves time
// for OnClick to set its flag. The pressing flag keeps a second press from adding the listener
// twice.
void BagSlotCell::OnPress() {
    if (IsBusy() || IsEmpty() || pressing) return;
    pressing = true;
    SharedChannel()->AddListener(5, 1, framework::ChannelListener(this, &BagSlotCell::OnDelayedTap));
}

// Only notes the click; OnDelayedTap reads the flag to tell a finished tap from a press without a
// click.
void BagSlotCell::OnClick() {
    if (IsBusy() || IsEmpty()) return;
    clicked = true;
}

// Decides what the press leads to, by contextKind and by whether a click came in the meantime.
// Each way out calls ResetPress, without which the cell would ignore further presses.
void BagSlotCell::OnDelayedTap() {
    const ui::ItemRef shown = GetData();
    if (clicked && contextKind == 0) {
        clicked = false;
        const auto* equipment = dynamic_cast<const framework::EquipmentData*>(shown.get());
        // Equipment with equipNumber 1 has no jump to make and gets a notice instead.
        if (equipment && equipment->equipNumber == 1)
            ui::NoticeManager::Instance().Show(TextTable::GetText(bn::kNoUseNoticeKey));
        else
            Dispatcher().Jump(shown);
        ResetPress();
        return;
    }
    // In this context the item window opens before the new flag is looked at, so the item stays
    // marked as new.
    if (contextKind == 26) {
        OpenItemWindow();
        ResetPress();
        return;
    }
    if (contextKind == 29 && shown && shown->State == 2) {
        ui::NoticeManager::Instance().Show(TextTable::GetTextById(110448));
        ResetPress();
        return;
    }
    // Reached in the remaining contexts, and in context 0 when no click was noted. An empty cell
    // just ends the press.
    if (shown) {
        // The flag is cleared at once and not on an answer, so opening the same item again sends
        // no second request.
        if (shown->isNew) {
            framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0744, shown->Index);
            shown->isNew = false;
            if (newMark) newMark->gameObject()->SetActive(false);
        }
        OpenItemWindow();
    }
    ResetPress();
}

// Ends the wait that OnPress began. The listener must go, or OnDelayedTap could run again for a
// press that is over, and pressing must be false before OnPress accepts the next one.
void BagSlotCell::ResetPress() {
    pressCount = 0;
    pressing = false;
    SharedChannel()->RemoveListener(framework::ChannelListener(this, &BagSlotCell::OnDelayedTap));
}

// ---------------------------------------------------------------- BagLockCell

void BagLockCell::Build() {
    // The build flags are set before the inherited Build so that they count there: a lock cell
    // goes without count label, state mark and frame.
    cellDepth = -2;
    buildCountLabel = false;
    buildStateMark = false;
    buildFrame = false;
    BagSlotCell::Build();
    SetDepth(-2);
    ButtonView::SetDepth(0);
    // The lock's own click handler replaces the slot's, and the press handler is taken out, so a
    // lock cell does not start the slot's delayed tap.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &BagLockCell::OnClick);
    if (relay) relay->onClick = clickHandler;
    relay->onPress = nullptr;
}

// A shown lock (2) going to 1 is only hidden and keeps its picture and depth. Other changes, also
// setting the same state again, go through ApplyState in full.
void BagLockCell::SetState(int32_t s) {
    if (s == 1 && state == 2) {
        gameObject()->SetActive(false);
        state = 1;
        return;
    }
    state = s;
    ApplyState();
}

void BagLockCell::ApplyState() {
    // Only state 2 is visible: it loads the lock picture and raises both depths to 6. State 1
    // hides the cell and goes back to the depths set in Build, state 0 hides it and leaves the
    // rest alone, and an unknown value changes nothing.
    switch (state) {
        case 2:
            gameObject()->SetActive(true);
            buildBackground = false;
            ButtonView::SetText(BagPicture(bn::kLockSprite));
            LoadIcon(BagPicture(bn::kLockSprite));
            SetDepth(6);
            ButtonView::SetDepth(6);
            break;
        case 1:
            gameObject()->SetActive(false);
            buildBackground = false;
            ButtonView::SetText(BagPicture(bn::kLockHiddenSprite));
            SetDepth(-2);
            ButtonView::SetDepth(0);
            break;
        case 0:
            gameObject()->SetActive(false);
            break;
        default:
            break;
    }
}

void BagLockCell::OnClick(engine::GameObject*) {
    // A hidden lock does not react. For lockKind 2, the kind BuildPage sets, the request carries
    // the bag position from itemKey, and the tip is cleared as soon as it is sent.
    if (state != 2) return;
    if (lockKind == 2) {
        BodyTable body{{keys::Kind, int32_t{2}}, {keys::Index, itemKey}, {keys::Ask, true}};
        framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0028, body);
        SlotCellBase::ClearTip();
        framework::SoundFacade::PlayClick();
        return;
    }
    // Here the context decides: 27 only shows a notice, 22 sends the position, and others do
    // nothing.
    if (lockKind == 5) {
        if (contextKind == 27)
            ui::NoticeManager::Instance().Show(TextTable::GetTextById(110037));
        else if (contextKind == 22)
            framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module38Send0680, itemKey);
    }
}

// ---------------------------------------------------------------- BagGridPage

void BagGridPage::OnCreated() {
    ListCell::Build();
    // Pages number themselves with a counter shared through the dispatcher: the first page reads 0
    // and becomes page 1. The panel's Build zeroes the counter before it makes the grid, and the
    // last page zeroes it again for the next grid.
    FeatureJumpDispatcher& d = Dispatcher();
    const int32_t n = d.pageCellsCreated;
    d.pageCellsCreated = n + 1;
    pageNumber = n + 1;
    // Only the first pagesAtCreation pages get their cells now; the others wait for
    // EnsurePageBuilt. The note goes out for each page, built or not.
    if (n < d.pagesAtCreation) BuildPage(pageNumber);
    framework::Send(framework::AppFacade::Instance(), item_names::OpenPanelNote);
    if (pageNumber == BagGridPanel::kPages) d.pageCellsCreated = 0;
}

void BagGridPage::BuildPage(int32_t page) {
    if (built) return;
    built = true;
    auto container = ui::UIFactory::AddChildAt(gameObject(), -125, -10, 0);
    container->SetName(bn::kPagePrefix + std::to_string(page));
    // Each position gets an item slot, and those from the capacity on get a lock cell at the same
    // place as well. With a capacity of 30, page 2 starts at position 20, so its lock cells begin
    // at i = 10.
    const int32_t capacity = ItemCatalog::Instance().GetCount();
    for (int32_t i = 0; i < slotCount; ++i) {
        const int32_t g = 20 * (page - 1) + i;
        // Columns run to the right and rows downwards, hence the negative y. With five columns, i
        // = 7 lands in column 2 of row 1, both counted from 0.
        const float x = float((i % pageColumns) * (FeatureJumpDispatcher::columnStepBase + 20));
        const float y = -float((i / pageColumns) * (FeatureJumpDispatcher::rowStepBase + 20));
        if (capacity <= g) {
            auto lockObject = engine::GameObject::Create(LockCellName(g));
            lockObject->transform()->SetParent(container->transform(), false);
            lockObject->SetLayer(container->layer());
            auto lock = lockObject->AddComponent<BagLockCell>();
            lock->SetSize(FeatureJumpDispatcher::lockCellSize, FeatureJumpDispatcher::lockCellSize);
            lock->lockKind = 2;
            // Starts hidden; Fill later decides whether this position shows its lock.
            lock->SetState(1);
            lock->SetPosition(x, y, -1.5f);
            lockObject->AddComponent<uikit::UILegacyDragContents>();
            lockCellList.push_back(lock);
        }
        auto slotObject = engine::GameObject::Create(ItemCellName(g));
        slotObject->transform()->SetParent(container->transform(), false);
        slotObject->SetLayer(container->layer());
        auto slot = slotObject->AddComponent<BagSlotCell>();
        slot->SetCellText(bn::kCellText);
        slot->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        slot->SetPosition(x, y, -10);
        slotCellList.push_back(slot);
        slotObject->AddComponent<uikit::UILegacyDragContents>();
    }
}

// The cells release their own objects before the lists drop them. The built flag stays set, so
// BuildPage does not fill a released page again.
void BagGridPage::Release() {
    for (auto& cell : slotCellList)
        if (cell) cell->Release();
    for (auto& cell : lockCellList)
        if (cell) cell->Release();
    slotCellList.clear();
    lockCellList.clear();
}

// ---------------------------------------------------------------- BagGridPanel

void BagGridPanel::RegisterType() {
    // The static flag lets the registration run once. The delayed calls made with Invoke refer to
    // methods by the names given here, so a method that is to be invoked later has to be
    // registered.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<BagSlotCell>("BagSlotCell").Base<ui::ProgressItemCell>();
    engine::Class<BagLockCell>("BagLockCell").Base<BagSlotCell>();
    engine::Class<BagGridPage>("BagGridPage").Base<ui::ListCell>();
    engine::Class<BagGridPanel>("BagGridPanel")
        .Base<engine::MonoBehaviour>()
        .Method(kArmMethod, &BagGridPanel::ArmActionButton)
        .Method(kSecondPageMethod, &BagGridPanel::BuildSecondPage)
        .Method(kNextRequestedMethod, &BagGridPanel::BuildNextRequestedPage)
        .Method(kMarkGuideMethod, &BagGridPanel::MarkGuideItem)
        .Method(kShowTipMethod, &BagGridPanel::ShowTip);
}

BagGridPanel::~BagGridPanel() = default;

void BagGridPanel::SetupGrid() { pageSize = 20; }

// Before Build there is no back panel, so the value is only kept; Build applies it at its end. The
// front panel and the grid sit one step above the back panel.
void BagGridPanel::SetDepth(int32_t d) {
    depth = d;
    if (!backPanel) return;
    backPanel->SetDepth(d);
    if (frontPanel) frontPanel->SetDepth(d + 1);
    if (grid) grid->SetDepth(d + 1);
}

void BagGridPanel::Build() {
    backPanel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(gameObject());
    backPanel->gameObject()->SetName("BagBackPanel");
    backPanel->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.1f));
    backPanel->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    frame = ui::UIFactory::CreateButton(backPanel->gameObject(), "dev_window_frame", frameRect[0], frameRect[1]);
    frame->SetDimensions(int32_t(frameRect[2]), int32_t(frameRect[3]));
    frame->SetDepth(0);
    amountsRoot = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // The boxes form a two by two block; the last one, r = 1 and c = 1, sits at x = 190
            // and y = -415.
            auto box = ui::UIFactory::CreateButton(amountsRoot.get(), "dev_list_row", float(27 + 163 * c),
                                                   float(-375 - 40 * r));
            box->SetDimensions(150, 30);
            box->gameObject()->SetName("AmountBox" + std::to_string(r) + "_" + std::to_string(c));
        }
    }
    struct Icon {
        const char* sprite;
        float x, y;
        int w, h;
    };
    // Each amount shows the icon of its currency kind, the one a price in
    // that kind shows (the first amount is kind 3, the fourth kind 0).
    const Icon icons[] = {{"dev_kind_3", -30, -373, 26, 26},
                          {"dev_kind_2", 132, -373, 26, 26},
                          {"dev_kind_1", -30, -415, 26, 26},
                          {"dev_kind_0", 132, -415, 26, 26}};
    for (const Icon& icon : icons) {
        auto sprite = ui::UIFactory::CreateButton(amountsRoot.get(), icon.sprite, icon.x, icon.y);
        sprite->gameObject()->SetName(icon.sprite);
        sprite->SetDimensions(icon.w, icon.h);
        sprite->SetDepth(1);
    }
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Cells of an earlier build must leave the maps: Collect does not replace an entry whose name
    // is already there, so the new cells would not be taken in.
    markedKeys.clear();
    progressRecords.clear();
    slotCells.clear();
    lockCells.clear();
    frontPanel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    if (!grid) {
        Dispatcher().pageCellsCreated = 0;
        // Pages side by side, a page width apart, one at a time: a sideways
        // drag snaps to the next page or back, and each page change builds
        // the page after it. The grid does not move up or down.
        grid =
            std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::HORIZONTAL, "BagGrid", 51, -157, 446, 384);
        grid->SetPaged(true);
        grid->SetupCells<BagGridPage>(350, 448, 1, 1, -145, 55);
        grid->SetLayout(128, -2, -2);
        grid->pageChanged += engine::Callback<void(int32_t, bool)>(this, &BagGridPanel::OnPageChanged);
        grid->SetOffset(76, -338, 0, 30);
        grid->SetDepth(0);
        grid->SetScrollBarVisible(false);
        uikit::DragPanelNotifyHandler onDrag;
        onDrag += engine::Callback<void()>(this, &BagGridPanel::OnGridDrag);
        grid->SetDragNotify(onDrag);
    }
    // The values are empty on purpose: their number gives the count of pages, and the cells take
    // their items from the catalog in Fill.
    grid->Reload(std::vector<engine::Value>(kPages));
    const float labelPos[4][2] = {{95, -365}, {259, -365}, {95, -405}, {259, -405}};
    for (int i = 0; i < 4; ++i) {
        amountLabels[i] = ui::UIFactory::CreateLabel(amountsRoot.get(), "", 0, 0, 100, 30, 20);
        amountLabels[i]->gameObject()->SetName("Amount" + std::to_string(i + 1));
        amountLabels[i]->SetPivot(uikit::UIElementPivot::TopRight);
        amountLabels[i]->SetEffectStyle(0);
        amountLabels[i]->transform()->SetLocalPosition(engine::Vector3(labelPos[i][0], labelPos[i][1], 0));
    }
    // A depth or title asked for before the panels existed takes effect now.
    SetDepth(depth);
    if (titlePending) {
        titlePending = false;
        AddTitle();
    }
}

// The order is that of the grid's list, and EnsurePageBuilt relies on it when it takes page p from
// index p - 1.
std::vector<BagGridPage*> BagGridPanel::Pages() const {
    std::vector<BagGridPage*> pages;
    if (!grid || !grid->GetList()) return pages;
    for (const auto& cell : grid->GetList()->cells)
        if (auto* page = dynamic_cast<BagGridPage*>(cell.get())) pages.push_back(page);
    return pages;
}

// A name already in a map keeps its cell, so collecting a page twice changes nothing. A page that
// is not built yet adds nothing.
void BagGridPanel::Collect(BagGridPage& page) {
    for (auto& cell : page.slotCellList)
        if (cell) slotCells.emplace(cell->gameObject()->name(), cell);
    for (auto& cell : page.lockCellList)
        if (cell) lockCells.emplace(cell->gameObject()->name(), cell);
}

// Writes the catalog's items into the cells of one page, or for a page below 1 into the whole
// range of collected slots. Items take the positions from 0 to the table size, and the positions
// behind them become hidden slots with or without a lock. Without collected cells it stops early,
// keeping just the mode and the filter.
void BagGridPanel::Fill(int32_t fillMode, int32_t page, int32_t filter) {
    if (fillMode > 0) mode = fillMode;
    kindFilter = filter;
    if (slotCells.empty()) return;
    std::optional<ItemTable> table = ItemCatalog::Instance().SelectId(0);
    if (!table) return;
    const int32_t n = int32_t(table->size());
    const int32_t cellCount = int32_t(slotCells.size());
    int32_t first = 0, itemsEnd = n, slotsEnd = cellCount;
    // For page 2 and 27 items, first is 20, itemsEnd is 20 + 7 = 27 and slotsEnd is 40. For page
    // 3, n - first is -13 and is raised to 0, so itemsEnd stays at 40 and the page shows no item.
    if (page >= 1) {
        ResetLockCells(page);
        first = 20 * (page - 1);
        slotsEnd = 20 * page;
        itemsEnd = first + std::min(20, std::max(0, n - first));
    }
    for (int32_t g = first; g < itemsEnd; ++g) {
        // A position missing from the table gets a null item, which empties its slot but leaves it
        // visible.
        auto it = table->find(g);
        SetCellItem(ItemCellName(g), it == table->end() ? nullptr : it->second, fillMode);
        SetLockCell(g, 1, g, false);
    }
    const int32_t capacity = ItemCatalog::Instance().GetCount();
    for (int32_t g = itemsEnd; g < slotsEnd; ++g) {
        SetCellVisible(ItemCellName(g), false);
        // A kind filter hides the locks. Without one, positions below maxCapacity go to state 2
        // and those beyond it to 0. Positions that have no lock cell are skipped by SetLockCell,
        // and the position equal to the capacity becomes the first locked one.
        const int32_t state = kindFilter != 0 ? 1 : (g <= ItemConfigRoot::maxCapacity - 1 ? 2 : 0);
        SetLockCell(g, state, g, g == capacity);
    }
    ShowOwnerText();
    AutoMark();
}

namespace {

// A copy of the item of its own class, so that a derived count never
// reaches the catalog's object.
ui::ItemRef CopyOfItem(const framework::ItemData& item) {
    // A copy through the base class would cut off the derived fields, and SetData could then no
    // longer read the level or the bonus.
    if (const auto* general = dynamic_cast<const framework::GeneralItemData*>(&item))
        return std::make_shared<framework::GeneralItemData>(*general);
    if (const auto* equipment = dynamic_cast<const framework::EquipmentData*>(&item))
        return std::make_shared<framework::EquipmentData>(*equipment);
    return std::make_shared<framework::ItemData>(item);
}

}  // namespace

void BagGridPanel::SetCellItem(const std::string& name, const ui::ItemRef& source, int32_t cellMode) {
    BagSlotCell* cell = FindSlotCell(name);
    if (cell == nullptr) return;
    ui::ItemRef item = source;
    if (item) {
        // heldBack gives, by item index, an amount that must not be shown. With a count of 10 and
        // 4 held back the cell shows a copy with 6; with 10 held back nothing is left and the cell
        // is emptied.
        auto held = heldBack.find(item->Index);
        if (held != heldBack.end() && held->second > 0) {
            const int32_t left = item->count - held->second;
            if (left < 1) {
                item = nullptr;
            } else {
                item = CopyOfItem(*source);
                item->count = left;
            }
        }
    }
    // The data goes in first, because DecorateCell looks up the progress by the item the cell
    // holds. The context set next is what OnDelayedTap goes by.
    cell->SetOrClearData(item);
    cell->contextKind = cellMode;
    if (item) DecorateCell(*cell);
    cell->gameObject()->SetActive(true);
}

void BagGridPanel::SetCellVisible(const std::string& name, bool visible) {
    auto it = slotCells.find(name);
    if (it != slotCells.end() && it->second) it->second->gameObject()->SetActive(visible);
}

void BagGridPanel::SetLockCell(int32_t slot, int32_t state, int32_t number, bool first) {
    auto it = lockCells.find(LockCellName(slot));
    // Positions within the capacity at the time their page was built have no lock cell, so a miss
    // is normal here.
    if (it == lockCells.end() || !it->second) return;
    lastLockCell = it->second;
    BagLockCell& cell = *it->second;
    cell.SetState(state);
    cell.itemKey = number;
    cell.contextKind = mode;
    // For the first locked cell this stores it as the tip's cell; for others it may hide a tip
    // that is showing.
    cell.SetFirstLocked(first);
    if (first) Dispatcher().lockCell = it->second;
}

void BagGridPanel::ResetLockCells(int32_t page) {
    if (page < 1) {
        for (auto& [name, cell] : lockCells)
            if (cell) cell->SetOrClearData(nullptr);
        return;
    }
    // The lock cells are named by their positions (from the capacity on), so
    // a position is looked up by name whatever their number.
    for (int32_t g = 20 * (currentPage - 1); g < 20 * currentPage; ++g) {
        auto it = lockCells.find(LockCellName(g));
        if (it != lockCells.end() && it->second) it->second->SetOrClearData(nullptr);
    }
}

// Like the two searches below, it also leaves its result in lastSlotCell, which is empty after a
// miss. Reset releases that cell, so a lookup does more than return a value.
BagSlotCell* BagGridPanel::FindSlotCell(const std::string& name) {
    auto it = slotCells.find(name);
    lastSlotCell = it == slotCells.end() ? nullptr : it->second;
    return lastSlotCell.get();
}

BagSlotCell* BagGridPanel::FindCellByItemKey(int32_t key) {
    lastSlotCell = nullptr;
    for (auto& [name, cell] : slotCells) {
        if (cell && cell->GetData() && cell->GetData()->Index == key) {
            lastSlotCell = cell;
            break;
        }
    }
    return lastSlotCell.get();
}

// Several cells may hold the same id; the first one met in the map is taken.
BagSlotCell* BagGridPanel::FindCellByItemId(const std::string& id) {
    lastSlotCell = nullptr;
    for (auto& [name, cell] : slotCells) {
        if (cell && cell->GetData() && cell->GetData()->IdText == id) {
            lastSlotCell = cell;
            break;
        }
    }
    return lastSlotCell.get();
}

void BagGridPanel::ClearAllCells() {
    for (auto& [name, cell] : slotCells)
        if (cell && cell->GetData()) cell->SetOrClearData(nullptr);
}

void BagGridPanel::Open() {
    // The first kPages - 1 calls are only counted. If kPages were 5, the fifth call would be the
    // first to go on, since old is then 4.
    const int32_t old = pageNotices++;
    if (old < kPages - 1) return;
    // The order matters: Fill does nothing without collected cells, and LocateGuideItem searches
    // the filled cells and may set the requestedPage that is read next.
    for (BagGridPage* page : Pages()) Collect(*page);
    Fill(mode, 1, 0);
    LocateGuideItem();
    FeatureJumpDispatcher& d = Dispatcher();
    // A value of -1 means no page was asked for. A requested page is built before the scroll so
    // that it arrives with its items, and the page after it follows 0.8 seconds later.
    if (d.requestedPage != -1) {
        currentPage = d.requestedPage;
        EnsurePageBuilt(currentPage);
        if (grid) grid->ScrollToPage(currentPage, true);
        Invoke(kShowTipMethod, 1.5f);
        Invoke(kNextRequestedMethod, 0.8f);
    } else {
        Invoke(kSecondPageMethod, 0.8f);
    }
}

void BagGridPanel::EnsurePageBuilt(int32_t p) {
    std::vector<BagGridPage*> pages = Pages();
    // Page numbers outside the grid are ignored, so callers can ask for p + 1 on the last page
    // too.
    if (p < 1 || int32_t(pages.size()) < p) return;
    BagGridPage* page = pages[std::size_t(p - 1)];
    if (page->IsBuilt()) return;
    // Building, collecting and filling go in this order, since Fill reaches the cells only through
    // the maps that Collect extends.
    page->BuildPage(page->pageNumber);
    Collect(*page);
    Fill(mode, p, 0);
}

void BagGridPanel::BuildNextRequestedPage() {
    // The page number is read before it is set back to -1, the value that Open takes as no
    // request.
    EnsurePageBuilt(Dispatcher().requestedPage + 1);
    Dispatcher().requestedPage = -1;
}

void BagGridPanel::OnPageChanged(int32_t p, bool settled) {
    // A change that has not settled builds and fills nothing and only passes on to OnPageShown.
    // Settling on page 2 builds it if needed, prepares page 3 and then fills page 2 again from the
    // catalog.
    if (settled) {
        currentPage = p;
        // The first settled report for page 1 is skipped, as Open fills that page itself; later
        // returns to page 1 do refill it.
        if (p > 1 || !firstPageChange) {
            EnsurePageBuilt(p);
            EnsurePageBuilt(p + 1);
            Fill(mode, p, 0);
        }
        firstPageChange = false;
    }
    OnPageShown(p);
}

void BagGridPanel::AddTitle() {
    // Without a back panel the title has no parent yet, so the wish is noted and Build calls this
    // method again.
    if (!backPanel) {
        titlePending = true;
        return;
    }
    auto title =
        ui::UIFactory::CreateLabel(backPanel->gameObject(), TextTable::GetTextById(110413), 134, 43, 100, 30, 20);
    title->SetFontSize(24);
    title->SetEffectStyle(0);
    auto bar = ui::UIFactory::CreateButton(backPanel->gameObject(), "dev_title_bar", 180, 44);
    bar->SetDimensions(216, 34);
    if (actionButton) actionButton->SetPosition(348, -390, 0);
    if (amountsRoot) amountsRoot->transform()->SetLocalPosition(engine::Vector3(0, 4, 0));
}

void BagGridPanel::SetFrameRect(float x, float y, float w, float h) {
    frameRect[0] = x;
    frameRect[1] = y;
    frameRect[2] = w;
    frameRect[3] = h;
    // Before Build the rectangle is only stored, and the frame is then created from it.
    if (!frame) return;
    frame->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    frame->SetDimensions(int32_t(w), int32_t(h));
}

void BagGridPanel::CreateButton(int32_t kind, bool remove) {
    // Removing concerns the batch button alone, whatever kind says. For creating, kind 0 means the
    // action button and others the batch button, and a button that already exists is kept.
    if (remove) {
        if (batchButton) engine::Object::Destroy(batchButton->gameObject());
        batchButton = nullptr;
        return;
    }
    if (kind == 0) {
        if (actionButton) return;
        actionButton =
            ui::UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(100201), 345, -395, 125, 60, 24);
        actionButton->SetDepth(24);
        actionButton->gameObject()->SetName("BagActionButton");
        actionButton->SetSize(125, 60);
        actionButton->SetFontSize(28);
        actionButton->SetLabelEffect(0, 1, 1, 1, 1);
        actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &BagGridPanel::OnActionButton);
        // OnActionButton ignores clicks until actionArmed is set, and the arming method is invoked
        // half a second after the button appears.
        Invoke(kArmMethod, 0.5f);
        return;
    }
    if (batchButton) return;
    batchButton = ui::UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(100223), 350, -400, 125, 60, 24);
    batchButton->SetDepth(24);
    batchButton->gameObject()->SetName("BagBatchButton");
    batchButton->onClick = uikit::UIObjectEventHandler::Callback(this, &BagGridPanel::OnBatchButton);
}

void BagGridPanel::ShowOwnerText() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    const framework::OwnBalances& b = own->OwnBalances;
    // The order matches the icons made in Build, row by row: value1 stands beside the kind 3 icon
    // and value4 beside the kind 0 icon. Without a local player the labels keep their last text.
    const int32_t values[4] = {b.value1, b.value2, b.value3, b.value4};
    for (int i = 0; i < 4; ++i)
        if (amountLabels[i]) amountLabels[i]->SetText(std::to_string(values[i]));
}

void BagGridPanel::Reset() {
    CancelInvoke(kShowTipMethod);
    CancelInvoke(kSecondPageMethod);
    frame = nullptr;
    if (lastSlotCell) lastSlotCell->Release();
    if (lastLockCell) lastLockCell->Release();
    actionButton = nullptr;
    // The page cells' release hooks run before the grid goes.
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    // With the count back at 0, Open waits for kPages calls again. With pagesAtCreation at 1, the
    // next grid fills only its first page with cells on creation.
    pageNotices = 0;
    Dispatcher().pagesAtCreation = 1;
    Dispatcher().requestedPage = -1;
}

// ---- batch button, marks

std::string BagGridPanel::BatchCaption() const { return batchButton ? batchButton->GetText() : std::string(); }

void BagGridPanel::SetEntry(int32_t state) {
    if (!batchButton) return;
    // State 0 gives the caption on which a click leaves the selection, -1 leaves it right away,
    // and other values give the caption on which a click sends the selection request.
    if (state == 0) {
        batchButton->SetText(TextTable::GetTextById(100204));
    } else if (state == -1) {
        batchButton->SetText(TextTable::GetTextById(100223));
        Dispatcher().selectionMode = false;
        // Leaving the selection forgets what was picked: the boxes come back
        // unticked, and a later sale must not take items no box shows ticked.
        Dispatcher().selection.clear();
        ShowAllMarks(false);
        MarkUncheckable(false);
    } else {
        batchButton->SetText(TextTable::GetTextById(100203));
    }
}

void BagGridPanel::OnBatchButton(engine::GameObject*) {
    if (!batchButton) return;
    // The caption is the button's state: 100223 starts the selection, 100204 leaves it and 100203
    // sends the request. The three texts therefore have to differ from each other in the text
    // table.
    if (BatchCaption() == TextTable::GetTextById(100223)) {
        batchButton->SetText(TextTable::GetTextById(100204));
        Dispatcher().selectionMode = true;
        ShowAllMarks(true);
        MarkUncheckable(true);
    } else if (BatchCaption() == TextTable::GetTextById(100204)) {
        SetEntry(-1);
        MarkUncheckable(false);
    }
    if (BatchCaption() == TextTable::GetTextById(100203))
        framework::Send(framework::AppFacade::Instance(), item_names::RequestSelection);
}

void BagGridPanel::OnActionButton(engine::GameObject*) {
    if (!actionArmed) return;
    markedKeys.clear();
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0030, int32_t{2});
}

void BagGridPanel::ShowAllMarks(bool show) {
    // Boxes come up unticked, and an empty cell loses its box even when show is true.
    for (auto& [name, cell] : slotCells) {
        if (!cell) continue;
        if (cell->GetData() && !cell->IsEmpty())
            cell->ShowCheckBox(show, false);
        else
            cell->ShowCheckBox(false, false);
    }
}

void BagGridPanel::MarkUncheckable(bool mark) {
    for (auto& [name, cell] : slotCells) {
        if (!cell || cell->IsEmpty() || !cell->GetData()) continue;
        // An item with price 0 takes the given mark, while an item with a price is unmarked either
        // way. A call with false therefore clears the marks of the filled cells.
        SetMarked(cell->GetItemKey(), cell->GetData()->price == 0 ? mark : false);
    }
}

void BagGridPanel::SetMarked(int32_t key, bool mark) {
    // The search is made for its effect on lastSlotCell; the key is marked or unmarked whether or
    // not a cell shows it.
    FindCellByItemKey(key);
    if (mark)
        markedKeys.insert(key);
    else
        markedKeys.erase(key);
}

bool BagGridPanel::WarnIfMarked() {
    if (MarkedCount() < 1) return false;
    ui::NoticeManager::Instance().Show(TextTable::GetText(bag_names::kMarkedNoticeKey));
    return true;
}

// Runs at the end of each completed Fill. In modes other than 11 and 1 the marks stay as they
// were.
void BagGridPanel::AutoMark() {
    if (mode == 11)
        MarkForMode11();
    else if (mode == 1)
        MarkForMode1();
}

void BagGridPanel::MarkForMode11() {
    for (auto& [name, cell] : slotCells) {
        if (!cell || cell->IsEmpty() || !cell->GetData()) continue;
        // In this mode State 2 alone decides, and items in other states lose a mark they had.
        if (cell->GetData()->State == 2) {
            cell->EnsureFillSprite();
            SetMarked(cell->GetItemKey(), true);
        } else {
            SetMarked(cell->GetItemKey(), false);
        }
    }
}

void BagGridPanel::MarkForMode1() {
    for (auto& [name, cell] : slotCells) {
        if (!cell || cell->IsEmpty() || !cell->GetData()) continue;
        const ItemData& k = *cell->GetData();
        // An item stays unmarked only if its State is not 2 and its number2 is not 0. So State 1
        // with number2 of 5 is unmarked, while State 1 with number2 of 0 is marked.
        if (k.State != 2 && k.number2 != 0) {
            SetMarked(cell->GetItemKey(), false);
        } else {
            cell->EnsureFillSprite();
            SetMarked(cell->GetItemKey(), true);
        }
    }
}

void BagGridPanel::OnPageShown(int32_t p) {
    std::optional<ItemTable> table = ItemCatalog::Instance().SelectId(0);
    const int32_t n = table ? int32_t(table->size()) : 0;
    // This is the page of the first position after the items: 27 items give page 2, and 40 give
    // page 3, which position 40 begins. Only there is the tip shown, after a second; other pages
    // hide it.
    if (p == n / 20 + 1)
        Invoke(kShowTipMethod, 1.0f);
    else
        HideTip();
    FeatureJumpDispatcher& d = Dispatcher();
    if (!d.selectionMode) return;
    // Pages may have been built or refilled since the selection began, so the boxes are set again.
    // The ticks come from the dispatcher's selection, which keeps earlier picks across page
    // changes.
    MarkUncheckable(true);
    for (auto& [name, cell] : slotCells) {
        if (!cell) continue;
        if (cell->GetData() && !cell->IsEmpty())
            cell->ShowCheckBox(true, d.selection.count(cell->GetItemKey()) > 0);
        else
            cell->ShowCheckBox(false, false);
    }
}

// ---- change sets, progress

void BagGridPanel::FillForItem(const ItemChangeSet* set) {
    // Applies a change to the visible cells and refills the grid only when positions shift. An
    // added item that already has a cell is updated in place, and a removal lowers the count in
    // its cell. An added item without a cell, or one that has run out, can lead to the full Fill
    // at the end.
    if (set == nullptr) return;
    const int32_t f = kindFilter;
    bool classMatch = false, refresh = false;
    auto kindClass = [](const std::string& id) {
        try {
            return ui::ItemUtil::KindClass(id);
        } catch (const std::exception&) {
            return 0;
        }
    };
    if (set->tag == ItemChangeTags::Added) {
        for (const auto& entry : set->entries) {
            if (!entry || entry->container != ItemCatalog::kBagContainer) continue;
            ItemPtr item = ItemCatalog::Instance().GetById(entry->index);
            if (!item) continue;
            if (BagSlotCell* cell = FindCellByItemKey(entry->index)) {
                cell->SetOrClearData(item);
            } else {
                classMatch |= kindClass(entry->id) == kindFilter;
                if (f == 0 || classMatch) refresh = true;
            }
        }
    } else {
        for (const auto& entry : set->entries) {
            if (!entry) continue;
            BagSlotCell* cell = FindCellByItemKey(entry->index);
            // A removal entry may come without an id; the cell that still shows the item supplies
            // it. The id is written into the entry itself, so later readers of the set see it too.
            if (cell && entry->id.empty() && cell->GetData()) entry->id = cell->GetData()->IdText;
            if (!entry->id.empty()) {
                classMatch |= kindClass(entry->id) == kindFilter;
                const bool exhausted = ReduceCount(entry->index, entry->amount);
                refresh |= ((f == 0) || classMatch) && exhausted;
            }
        }
    }
    if (refresh) Fill(mode, 0, 0);
}

bool BagGridPanel::ReduceCount(int32_t key, int32_t amount) {
    BagSlotCell* cell = FindCellByItemKey(key);
    if (cell == nullptr) return false;
    cell->SetCount(cell->GetCount() - amount);
    // True means the item is used up: a count of 5 reduced by 5 leaves 0. A key without a cell
    // gives false and so asks for no refill.
    return cell->GetCount() < 1;
}

void BagGridPanel::SetProgress(const std::string& id, int32_t percent, int32_t current, int32_t total) {
    // The unlock key belongs to the lock cell at the capacity, the first locked position. Other
    // ids go to the slots that hold such an item, which may be several.
    if (id == ItemConfigRoot::unlockProgressKey && !lockCells.empty()) {
        auto it = lockCells.find(LockCellName(ItemCatalog::Instance().GetCount()));
        if (it != lockCells.end() && it->second) it->second->ShowProgress(percent, current, total);
    } else {
        for (auto& [name, cell] : slotCells)
            if (cell && cell->GetData() && cell->GetData()->IdText == id) cell->ShowProgress(percent, current, total);
    }
    // The unsigned cast tests both ends at once: 0 to 99 is kept as running progress, while 100
    // and negative values, where -1 becomes 4294967295, remove the record.
    if (static_cast<uint32_t>(percent) <= 99u) {
        lastRecord = SceneRecordA{id, current, total, percent};
        progressRecords[id] = *lastRecord;
    } else {
        progressRecords.erase(id);
    }
}

// Gives a newly filled cell the progress of its item back. Running progress is kept by item id in
// progressRecords, so it follows an item that moves to another cell.
void BagGridPanel::DecorateCell(BagSlotCell& cell) {
    if (!cell.GetData()) return;
    auto it = progressRecords.find(cell.GetData()->IdText);
    if (it == progressRecords.end()) {
        lastRecord.reset();
        return;
    }
    lastRecord = it->second;
    if (it->second.id == cell.GetData()->IdText)
        cell.ShowProgress(it->second.percent, it->second.current, it->second.total);
}

std::vector<std::string> BagGridPanel::GetProgressKeys() const {
    std::vector<std::string> keys;
    for (const auto& [id, record] : progressRecords) keys.push_back(id);
    return keys;
}

void BagGridPanel::SetLockTimer(int32_t slot, int32_t a, int32_t b) {
    for (auto& [name, cell] : lockCells) {
        if (!cell) continue;
        lastLockCell = cell;
        // Matches by itemKey, which SetLockCell writes, so a timer finds its lock only once Fill
        // has numbered the cells.
        if (cell->itemKey == slot) {
            cell->SetTimerA(a);
            cell->SetTimerB(b);
            return;
        }
    }
}

void BagGridPanel::ShowTip() {
    FeatureJumpDispatcher& d = Dispatcher();
    d.tipShown = true;
    // The dispatcher keeps the cell as a plain component, hence the cast; with no lock cell
    // remembered, no tip appears.
    if (auto* cell = dynamic_cast<SlotCellBase*>(d.lockCell.get())) cell->ShowTip();
}

void BagGridPanel::HideTip() {
    FeatureJumpDispatcher& d = Dispatcher();
    if (auto* cell = dynamic_cast<SlotCellBase*>(d.lockCell.get())) cell->HideTip();
    d.tipShown = false;
}

void BagGridPanel::OnGridDrag() {
    HideTip();
    // A press still waiting for its delayed tap is called off, so that a swipe begun on an item
    // does not open it.
    for (const auto& [name, cell] : slotCells)
        if (cell) cell->CancelPress();
}

// ---- guide hook

void BagGridPanel::LocateGuideItem() {
    const std::optional<std::string>& t = GuideSession::targetItem;
    // Without a target there is nothing to do. A target for which the catalog gives no item ends
    // the guide, since there would be no cell to point at.
    if (!t || t->empty()) return;
    ItemPtr item = ItemCatalog::Instance().CreateItem(*t);
    if (!item) {
        GuideSession::End();
        engine::Debug::Log(TextTable::GetTextById(100320));
        return;
    }
    const int32_t k = item->Index;
    // The item's index is taken as its position, so one below the page size lies on page 1, which
    // Open has just filled, and can be marked at once.
    if (k < pageSize) {
        MarkGuideItem();
        return;
    }
    // Divides and rounds up: index 25 gives 26 / 20 = 1 plus 1 for the rest, page 2, and index 39
    // gives 40 / 20 = 2 without a rest, also page 2. Open reads this page right after and scrolls
    // there, and the marking waits 1.4 seconds for it.
    Dispatcher().requestedPage = (k + 1) / 20 + ((k + 1) % 20 > 0 ? 1 : 0);
    Invoke(kMarkGuideMethod, 1.4f);
}

void BagGridPanel::MarkGuideItem() {
    const std::string t = GuideSession::targetItem.value_or("");
    BagSlotCell* cell = FindCellByItemId(t);
    // The item can be gone or its page not filled by the time a delayed call arrives; the guide
    // then ends too.
    if (cell == nullptr) {
        GuideSession::End();
        engine::Debug::Log(TextTable::GetTextById(100320));
        return;
    }
    engine::Vector3 p = cell->transform()->localPosition();
    // The shift counts from the cell's present position, so marking the same cell twice moves it
    // by 180 in all.
    cell->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, p.z - 90));
    GuideSession::Start(cell->gameObject(), nullptr, 1, 0.01f);
}

}  // namespace features
