/*
 * Shows the entries of Module99Data in pages of four that slide sideways, with two actions for a
 * single entry and two for the whole list. OnInit builds the frame and the draggable strip, then
 * asks for the data; Refresh discards pages, dots and cells and builds them again from the shared
 * list. When a drag ends, PageAfterDrag chooses the page, a spring moves the strip and the dots
 * follow. The first action is posted at once, while the second compares the cost with the player's
 * balance and may go through a tip popup, under a key that cells and panel share.
 */
#include "features/module99/Module99ListPanel.h"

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

const engine::Color kWhite{1, 1, 1, 1};
constexpr int32_t kTextFirstAction = 110434, kTextSecondAction = 110435;
constexpr int32_t kTextTipToggle = 101300, kTextShortfallNotice = 102219;
// The first value of the own character's resource record.
int32_t OwnResource() {
    // Without a local player the balance counts as 0, so a cost of zero or more takes the
    // shortfall path.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->OwnBalances.value1 : 0;
}

}  // namespace

// ================================================================ entry cell

void Module99EntryCell::Build() {
    // Fill calls this directly, so the labels exist before texts are set and there is no need to
    // wait for a start. Widgets that are already there are kept.
    engine::GameObject* go = gameObject();
    if (!cellBackground) cellBackground = Sprite(go, n::kModule99CellSprite, 0, 20, 364, 200, 1);
    if (!iconSprite) iconSprite = Sprite(go, n::kModule99IconSprite, -90, 45, 70, 70, 2);
    // With the left pivot, x -45 is where the text begins, so the three lines align however long
    // they are. The dark flag chooses between the factory's two label kinds.
    auto label = [&](engine::Handle<uikit::UILabel>& l, float y, bool dark) {
        if (l) return;
        l = dark ? UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20)
                 : UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
        l->SetPivot(kPivotLeft);
        Place(l.get(), -45, y, 0);
        l->SetDepth(2);
    };
    label(nameLabel, 87, true);
    nameLabel->SetFontSize(24);
    nameLabel->SetEffectStyle(0);
    label(secondLabel, 55, false);
    secondLabel->SetColor(kWhite);
    label(detailLabel, 20, false);
    detailLabel->SetColor(kWhite);
    detailLabel->SetSpacingY(3);
    auto button = [&](engine::Handle<ui::SpriteButton>& b, int32_t x, int32_t textId,
                      void (Module99EntryCell::*handler)(engine::GameObject*)) {
        if (b) return;
        b = UIFactory::CreateWidget(go, Text(textId), x > 0 ? 85 : -85, -38, 104, 52, 20);
        // This is the final place, x -75 or 75 and z -1; it replaces the -85 or 85 passed at
        // creation.
        b->SetPosition(x, -38, -1);
        b->SetText(Text(textId));
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(2);
    };
    button(firstButton, -75, kTextFirstAction, &Module99EntryCell::OnFirstClicked);
    button(secondButton, 75, kTextSecondAction, &Module99EntryCell::OnSecondClicked);
    ListCell::Build();
}

// The cell shares the record with the list and doesn't copy it. A null record leaves the widgets
// without new texts, and the click handlers then return at once because entry is empty.
void Module99EntryCell::Fill(const std::shared_ptr<net::Msg1056>& record) {
    Build();
    entry = record;
    if (!entry) return;
    const framework::JsonValue* table = Module99Data::EntryTable();
    const std::string id = Dec(entry->entryId);
    // The config path is the entry id followed by a fixed suffix, so entry 7 is looked up under
    // "7" plus that suffix. A missing picture or name becomes an empty string.
    iconSprite->SetSpriteName(ui::ConfigPath::GetString(table, id + n::kModule99EntryIconSuffix).value_or(""));
    detailLabel->SetText(TextTable::GetText(n::kModule99TextDetailA) + Dec(entry->valueB) +
                         TextTable::GetText(n::kModule99TextDetailSeparator) +
                         TextTable::GetText(n::kModule99TextDetailB) + Dec(entry->valueC));
    secondLabel->SetText(TextTable::GetText(n::kModule99TextSecondValue) + Dec(entry->valueA));
    nameLabel->SetText(ui::ConfigPath::GetString(table, id + n::kModule99EntryNameSuffix).value_or(""));
}

void Module99EntryCell::OnFirstClicked(engine::GameObject*) {
    if (!entry) return;
    // Disabled before the note goes out, so a quick second click can't send the same action twice.
    // The next panel Refresh makes new cells, whose buttons are new as well.
    firstButton->SetEnabled(false);
    Post(Module99Note::SendEntryPair,
         BodyTable{{n::kModule99EntryIdKey, int32_t{entry->entryId}}, {n::kModule99ActionKey, int32_t{1}}});
}

// Decides between paying and the shortfall offer, by the balance at the moment of the click. If
// the tip under this key has been answered before, the matching step runs directly; otherwise the
// popup asks first.
void Module99EntryCell::OnSecondClicked(engine::GameObject*) {
    if (!entry) return;
    secondButton->SetEnabled(false);
    const int32_t cost = entry->cost;
    const int32_t value = OwnResource();
    if (ui::KeyedTipPopup::Answered(n::kModule99TipKey)) {
        // The balance has to exceed the cost: a cost of 50 passes with 51 in hand, while exactly
        // 50 goes to the shortfall branch.
        if (cost < value)
            ConfirmSecond();
        else
            OnShortfall();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    // Nothing has been sent yet, and the player may leave the popup without confirming, so the
    // button has to work again.
    secondButton->SetEnabled(true);
    ui::TipCallback confirm;
    std::string text;
    // Text and callback are chosen together, so what the popup says matches what its confirmation
    // does. The balance isn't read again when the player confirms.
    if (cost < value) {
        text = TextTable::GetText(n::kModule99TextCellCost) + Dec(cost);
        confirm += engine::Callback<void()>(this, &Module99EntryCell::ConfirmSecond);
    } else {
        text = TextTable::GetText(n::kModule99TextCellShortfall);
        confirm += engine::Callback<void()>(this, &Module99EntryCell::OnShortfall);
    }
    ui::KeyedTipPopup::Show(n::kModule99TipKey, text, std::move(confirm), {}, Text(kTextTipToggle), "");
}

// Reached either straight from the click or later from the popup, hence its own check of entry.
// Action 2 is the paid one; OnFirstClicked sends 1 under the same key.
void Module99EntryCell::ConfirmSecond() {
    if (!entry) return;
    Post(Module99Note::SendEntryPair,
         BodyTable{{n::kModule99EntryIdKey, int32_t{entry->entryId}}, {n::kModule99ActionKey, int32_t{2}}});
}

void Module99EntryCell::OnShortfall() { OfferTopUpOr(kTextShortfallNotice); }

// Changes the shared list, not this cell: the first record with the id is erased and null records
// are passed over. The note is posted even if nothing matched, and the cells on screen stay as
// they are until the panel refreshes.
void Module99EntryCell::RemoveEntry(int32_t id) {
    auto& list = Module99Data::entries;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->entryId == id; });
    if (it != list.end()) list.erase(it);
    Post(Module99Note::EntryListChanged);
}

void Module99EntryCell::SetLocalPosition(int32_t x, int32_t y, int32_t z) { Place(this, float(x), float(y), float(z)); }

// ================================================================ list panel

void Module99ListPanel::OnInit() {
    engine::GameObject* go = gameObject();
    BuildTitle(go, titleBar, titleLabel, kTextListTitle, 497, -60);
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule99PanelSprite, 571, -304);
        background->SetDimensions(800, 430);
    }
    if (!hintLabel) {
        hintLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        hintLabel->SetPivot(kPivotCentre);
        Place(hintLabel.get(), 306, -542, 1);
        hintLabel->SetGradient(false);
        hintLabel->SetColor(kBlack);
        hintLabel->SetOverflowMethod(3);
        hintLabel->SetDimensions(340, 36);
    }
    // One key serves twice, as the object's name and as the lookup for the caption.
    auto button = [&](engine::Handle<ui::SpriteButton>& b, int32_t x, const char* key,
                      void (Module99ListPanel::*handler)(engine::GameObject*)) {
        if (b) return;
        b = UIFactory::CreateWidget(go, "", x, -550, 122, 52, 24);
        b->gameObject()->SetName(key);
        b->SetText(TextTable::GetText(key));
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(1);
    };
    button(allFirstButton, 628, n::kModule99TextAllFirst, &Module99ListPanel::OnAllFirstClicked);
    button(allSecondButton, 826, n::kModule99TextAllSecond, &Module99ListPanel::OnAllSecondClicked);
    // From here on nothing checks for an existing object, unlike the widgets above, so OnInit has
    // to run once per panel. The strip is what the player drags; it carries the clipping, and the
    // grid object inside it holds the pages.
    stripObject = UIFactory::AddChildAt(go, float(stripX), float(stripY), 0);
    dragPanel = stripObject->AddComponent<uikit::UILegacyDragPanel>();
    // Dragging works along x alone. The panel isn't told to hold its content in place because
    // OnDragFinished does the snapping to a page.
    dragPanel->axisScale = Vector3(1, 0, 0);
    dragPanel->keepInsidePanel = false;
    clipPanel = stripObject->GetComponent<uikit::UIRenderPanel>();
    if (!clipPanel) clipPanel = stripObject->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetClipping(3);
    // The region is centre x, centre y, width and height. Its width is one page, so the
    // neighbouring pages stay cut off until the strip moves.
    clipPanel->SetBaseClipRegion(engine::Vector4(float(clipX), float(clipY), float(pageWidth), float(clipHeight)));
    clipPanel->SetClipSoftness(0, 0);
    clipPanel->SetDepth(Module99Data::windowDepth + 1);
    gridObject = UIFactory::AddChildAt(stripObject.get(), 0, 0, 0);
    auto layout = gridObject->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = 300;
    layout->cellHeight = 180;
    dragPanel->dragFinished += engine::Callback<void()>(this, &Module99ListPanel::OnDragFinished);
    dotBar = UIFactory::AddChildAt(go, 0, 0, 0);
    // Posted last, when gridObject and dotBar exist; Refresh builds no pages without them.
    Post(Module99Note::RequestSummary);
}

// Rebuilds the page from the current list and doesn't patch single cells, so it can be called
// after whatever change to the entries.
void Module99ListPanel::Refresh() {
    const size_t count = Module99Data::entries.size();
    // With an empty list both buttons are disabled and hidden. With entries they are switched on
    // again, which also undoes an earlier empty state.
    for (auto* b : {allFirstButton.get(), allSecondButton.get()}) {
        if (!b) continue;
        b->SetEnabled(count > 0);
        b->gameObject()->SetActive(count > 0);
    }
    if (hintLabel) {
        // One label plays two parts: a larger message within the page area when there are no
        // entries, and otherwise a small hint in the row of the buttons. Place, size and alignment
        // are therefore set in both branches.
        if (count == 0) {
            Place(hintLabel.get(), 480, -220, 0);
            hintLabel->SetFontSize(24);
            hintLabel->SetEffectStyle(0);
            hintLabel->SetAlignment(2);
            hintLabel->SetText(TextTable::GetText(n::kModule99TextEmpty));
        } else {
            Place(hintLabel.get(), 350, -549, 1);
            hintLabel->SetFontSize(18);
            hintLabel->SetEffectStyle(0);
            hintLabel->SetAlignment(1);
            hintLabel->SetText(TextTable::GetText(n::kModule99TextHint));
        }
    }
    // The old objects must go before the loop below, because it uses the size of pageDots to place
    // and number the new dots.
    for (auto* list : {&pageDots, &pages, &cells}) {
        for (auto& object : *list)
            if (object) engine::Object::Destroy(object.get());
        list->clear();
    }
    if (!gridObject || !dotBar) return;
    for (size_t i = 0; i < count; ++i) {
        // Entries 0, 4, 8 and so on open a new page, one page width further right: nine entries
        // make three pages, and entry 4 starts the second at x pageWidth.
        if (i % 4 == 0) {
            currentPage = UIFactory::AddChildAt(gridObject.get(), float((i / 4) * pageWidth), 0, 0);
            // The collider covers the page, so a drag can also start between the cells. It is
            // centred on the same point as the clip region.
            if (count >= 4) {
                auto box = currentPage->AddComponent<engine::BoxCollider>();
                box->SetSize(Vector3(float(pageWidth), 370, 0));
                box->SetCenter(Vector3(float(clipX), float(clipY), 0));
            }
            currentPage->AddComponent<uikit::UILegacyDragContents>()->dragPanel = dragPanel;
            pages.push_back(currentPage);
            // The position uses the number of dots before this one is added and the name the
            // number after it: the first dot is at x 560 with number 1, the second at 590 with
            // number 2.
            currentDot = UIFactory::AddChildAt(dotBar.get(), float(pageDots.size() * 30 + 560), -506, 0);
            currentDot->AddComponent<ui::TwoStateToggle>();
            pageDots.push_back(currentDot);
            currentDot->SetName(n::kModule99DotPrefix + Dec(int64_t(pageDots.size())));
        }
        engine::Handle<engine::GameObject> cellObject = UIFactory::AddChildAt(currentPage.get(), 0, 0, 0);
        auto cell = cellObject->AddComponent<Module99EntryCell>();
        cell->Fill(Module99Data::entries[i]);
        if (i % 4 == 0) cellObject->AddComponent<uikit::UILegacyDragContents>()->dragPanel = dragPanel;
        cellObject->SetName(n::kModule99EntryPrefix + Dec(int64_t(i)));
        // The remainder picks the place within the page: entry 6 is on the second page and takes
        // place 2, counted from zero.
        cell->SetLocalPosition(kCellSlots[i % 4][0], kCellSlots[i % 4][1], -1);
        cells.push_back(cellObject);
    }
    // Called after the loop because it walks through pageDots, which has to be complete.
    SetPageIndicator(0);
}

// Returns the page to snap to, or -1 if the pointer moved less than 20. For a drag to the left,
// take a strip 1.2 page widths left of stripX: q is -1.2, its ceiling -1, so m is 1 and the result
// is page 2.
int32_t Module99ListPanel::PageAfterDrag(float d, float stripLocalX, float clipRegionX, int32_t dotCount) {
    if (std::fabs(d) < 20) return -1;
    const double q = (double(stripLocalX) - stripX) / pageWidth;
    const int32_t m = std::abs(int32_t(std::ceil(q)));
    int32_t page = d < 0 ? m + 1 : m - 1;
    // The result is kept within the existing dots: with three of them, page 3 becomes 2, and with
    // none it becomes 0. A clip region whose x is zero or less always gives the first page.
    if (page < 0) page = 0;
    if (clipRegionX <= 0) page = 0;
    if (page >= dotCount) page = std::max(dotCount - 1, 0);
    return page;
}

void Module99ListPanel::OnDragFinished() {
    if (!stripObject || !clipPanel) return;
    // totalDelta covers the whole drag and not just the last frame. Without a current pointer the
    // distance is 0, which falls below the threshold, so nothing moves.
    const float d = uikit::UICamera::currentPointer ? uikit::UICamera::currentPointer->totalDelta.x : 0.0f;
    const int32_t page = PageAfterDrag(d, stripObject->transform()->localPosition().x, clipPanel->GetBaseClipRegion().x,
                                       int32_t(pageDots.size()));
    if (page < 0) return;
    // Pages lie to the right, so the strip goes left by one page width per page: page 2 means
    // stripX - 2 * pageWidth. The dots change at once and don't wait for the spring to arrive.
    uikit::UIPanelSpring::Begin(stripObject.get(), Vector3(float(stripX - pageWidth * page), float(stripY), 0), 13);
    SetPageIndicator(page);
}

// Up to four entries fit on one page and need no dots. From five on the bar is shown, and the dot
// whose index equals page gets state 1 while the others get 0.
void Module99ListPanel::SetPageIndicator(int32_t page) {
    if (!dotBar) return;
    if (Module99Data::entries.size() <= 4) {
        dotBar->SetActive(false);
        return;
    }
    dotBar->SetActive(true);
    for (size_t j = 0; j < pageDots.size(); ++j)
        if (auto toggle = pageDots[j] ? pageDots[j]->GetComponent<ui::TwoStateToggle>() : nullptr)
            toggle->SetState(int32_t(j) == page ? 1 : 0);
}

// The body is just the action number, the same 1 that a cell sends for its first action, with no
// entry id beside it.
void Module99ListPanel::OnAllFirstClicked(engine::GameObject*) { Post(Module99Note::SendEntryId, int32_t{1}); }

// The same decision as in a cell, made for the sum of the costs: entries of 30 and 50 total 80,
// which a balance of 100 covers and one of 60 doesn't. Null records add nothing.
void Module99ListPanel::OnAllSecondClicked(engine::GameObject*) {
    int32_t total = 0;
    for (const auto& e : Module99Data::entries)
        if (e) total += e->cost;
    const int32_t value = OwnResource();
    // This is the key the cells use for their own tip, so the popup's question isn't kept
    // separately for the whole list.
    if (ui::KeyedTipPopup::answers.contains(n::kModule99TipKey)) {
        if (total < value)
            ConfirmAllSecond();
        else
            OnShortfall();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    std::string text;
    if (total < value) {
        text = TextTable::GetText(n::kModule99TextCost) + Dec(total);
        confirm += engine::Callback<void()>(this, &Module99ListPanel::ConfirmAllSecond);
    } else {
        text = TextTable::GetText(n::kModule99TextShortfall);
        confirm += engine::Callback<void()>(this, &Module99ListPanel::OnShortfall);
    }
    ui::KeyedTipPopup::Show(n::kModule99TipKey, text, std::move(confirm), {}, Text(kTextTipToggle), "");
}

// Sends action 2 for the whole list, as ConfirmSecond does for one entry.
void Module99ListPanel::ConfirmAllSecond() { Post(Module99Note::SendEntryId, int32_t{2}); }

void Module99ListPanel::OnShortfall() { OfferTopUpOr(kTextShortfallNotice); }

// Drops the cells before the base class closes the page. Pages and dots stay in their lists, and
// the next Refresh destroys them before it builds new ones.
void Module99ListPanel::OnClose() {
    for (auto& object : cells)
        if (object) engine::Object::Destroy(object.get());
    cells.clear();
    SubView::OnClose();
}

}  // namespace features
