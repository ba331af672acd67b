/*
 * Runs the first Module64 window, where a worn item's rows are locked, rerolled and applied. Build
 * lays out the widgets and sends a query for the first eligible item; answers arrive in
 * ShowItemInfo, ShowRerollResult and ShowApplyResult, which refill the labels and the current and
 * pending row sets. Clicks pass through checks and confirmations before SendReroll or SendApply
 * sends a note with the item and its locked rows. Lock flags, the active row count and the
 * progress maximum live in Module64State, and the second window is fed from here while it is open.
 */
#include "features/module64/Module64Window.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module64/Module64Names.h"
#include "features/module64/Module64SecondWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

constexpr int32_t kCentre = 4;
constexpr int32_t kRerollText = 100533, kFreeRerollText = 100534, kAutoBuyText = 100575, kMaterialsText = 100574,
                  kHelpText = 100582, kSecondTitleText = 100595, kWindowApplyConfirmText = 100596, kCostText = 100661,
                  kHelpTitleText = 107406, kNoItemText = 107655;
// ---- layout
constexpr float kWindowBackX = 350, kWindowBackY = -335;
constexpr int32_t kWindowBackW = 615, kWindowBackH = 470;
constexpr float kPanelX = 680, kPanelY = -55;
constexpr float kItemCellX = 340, kItemCellY = -105;
constexpr int32_t kItemCellSize = 70;
constexpr float kMarkX = 340, kMarkY = -260;
constexpr int32_t kMarkW = 85, kMarkH = 60;
constexpr float kWindowProgressX = 170, kWindowProgressY = -335;
constexpr int32_t kWindowProgressW = 390, kWindowProgressH = 30;
constexpr int kWindowCostX = 355, kWindowCostY = -380;
constexpr int kWindowAutoBuyX = 175, kWindowAutoBuyY = -425;
constexpr float kWindowCostWidgetX = 410, kWindowCostWidgetY = -425, kWindowCostWidgetZ = -0.01f;
constexpr int kMaterialsTipX = 555, kHelpTipX = 65, kTipY = -490;
constexpr int kWindowButtonY = -475, kWindowRerollX = 220, kWindowApplyX = 355, kSecondX = 485, kWindowButtonW = 104,
              kWindowButtonH = 52;
constexpr float kCellGroupX = -10, kLeftGroupX = -365, kRightGroupX = 280;
constexpr float kWindowLockX = 95, kWindowLockY = -160, kLockStep = 32;
constexpr int32_t kLockSize = 30;
constexpr float kPendingX = 120, kCurrentX = 485, kLabelY = -160, kLabelStep = 33;
constexpr float kPendingBarX = 110, kCurrentBarX = 80;
constexpr int32_t kPendingBarW = 225, kCurrentBarW = 170, kWindowBarH = 28;
constexpr float kEffectX = 367, kEffectY = -335;
constexpr float kGuideDelay = 0.5f;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string WindowKey(const char* key) { return TextTable::GetText(key); }

// The tip text of a material; empty for an id that names no item.
std::string TipTextOf(const std::string& id) {
    // A null result and an exception both end in the empty string below, so a bad id only loses
    // its tip text.
    try {
        if (auto data = ui::ItemUtil::GetItemDataFor(id)) return data->description;
    } catch (const std::exception&) {}
    return {};
}

}  // namespace

// ---------------------------------------------------------------- shared helpers

void ShowModule64Row(uikit::UILabel* label, const Module64Row& row) {
    if (!label) return;
    // A quality the table has no colour for keeps the label white.
    if (row.quality >= 0 && row.quality <= 6) {
        const auto c = ui::ItemUtil::QualityColor(row.quality);
        // Channels run from 0 to 255 and the label takes 0 to 1, so 255 becomes 1.0 and 51 becomes
        // 0.2. Both branches set a colour because labels are reused and would otherwise keep that
        // of the row shown before.
        label->SetColor(float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, float(c.a) / 255.0f);
    } else {
        label->SetColor(engine::Color::white);
    }
    label->SetText(StatKeys::NameOfIndex(row.statIndex) + WindowKey(n::kModule64SepRowValue) +
                   std::to_string(row.value));
}

// Adds up the cost of one reroll: the material of the item's own cost row and, when rows are
// locked, one lock material per locked row. Both go through the count lambda, which compares the
// need with the amount in ItemCatalog and returns that part of the text.
Module64Cost ComputeModule64Cost(const framework::JsonValue* config, const framework::GeneralItemData& item,
                                 size_t lockedCount, uikit::UILabel* label) {
    Module64Cost cost;
    cost.text = Text(kCostText) + WindowKey(n::kModule64SepStatName);
    auto count = [&](const std::string& id, int32_t need) {
        int32_t have = 0;
        if (auto row = ItemCatalog::Instance().GetRow(id)) have = row->amount;
        // A need of 5 with 3 in hand leaves a shortage of 2; at a price of 10 that adds 20 to
        // shortageCost, which sums over both materials. An id without a catalog row counts as 0 in
        // hand.
        const int32_t shortage = need <= have ? 0 : need - have;
        cost.materialsEnough = need <= have;
        cost.lastShortage = shortage;
        // An empty id leaves before the lookup, so it logs no warning.
        if (id.empty()) return std::string();
        // A material id that names no item (a cost row without one, an id
        // that is no number) adds no price and leaves its part of the text
        // out; the window still shows the rest.
        try {
            if (auto data = ui::ItemUtil::GetItemDataFor(id)) cost.shortageCost += data->price * shortage;
            return ui::ItemUtil::BuildDescription(id, need, label, 2, true);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Module64: ") + e.what());
            return std::string();
        }
    };
    // Cost rows are keyed by the distance from the minimum grade: with MinLevel 4, an item of
    // quality 6 reads the row for 2.
    const std::string rowKey =
        FormatIndexedSafe(n::kModule64CostRowFormat, {std::to_string(item.quality - Module64State::MinLevel)});
    const framework::JsonValue* row = ConfigPath::GetNode(config, rowKey);
    if (row && !row->IsObject()) row = nullptr;
    cost.materialId = ConfigPath::GetString(row, n::kModule64ItemIdKey).value_or("");
    const int32_t need = ConfigPath::GetInt(row, n::kModule64ItemCountKey);
    cost.text += count(cost.materialId, need) + WindowKey(n::kModule64SepCostItem);
    // Without locks the lock material id stays empty, and OnTipClick uses that to leave it out of
    // the tip.
    if (lockedCount > 0) {
        cost.lockMaterialId = ConfigPath::GetString(config, n::kModule64LockItemIdKey).value_or("");
        cost.text += count(cost.lockMaterialId, int32_t(lockedCount));
    }
    return cost;
}

// ---------------------------------------------------------------- window

void Module64Window::OnBuilt() {
    mediator = std::make_shared<Module64Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    pendingLabels.clear();
    currentLabels.clear();
    lockCells.clear();
    Build();
}

// Creates the widgets and starts the first query. Without a table it returns early and the widget
// handles stay empty, so the other methods have to test a handle before using it.
void Module64Window::Build() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule64WindowName);
    const framework::JsonValue* table = Module62Data::GetTable();
    if (!table) {
        engine::Debug::Log("Module64Window: no Module62 table; the window stays empty");
        return;
    }
    config = ConfigPath::GetNode(table, n::kModule64ConfigNode);
    if (config && !config->IsObject()) config = nullptr;
    // Both values must be read before the bar's SetMax and the search through the worn items,
    // which use them further down.
    Module64State::MinLevel = ConfigPath::GetInt(config, n::kModule64MinLevelKey);
    Module64State::ProgressMax = ConfigPath::GetInt(config, n::kModule64ProgressMaxKey);
    engine::GameObject* content = contentRoot.get();
    // The frame layer draws above the content: backgrounds go under the
    // content, at their places on the frame (the content stands the header's
    // height below the frame's top).
    engine::GameObject* frame = content;
    // Y is negative downwards, so adding the header height raises a picture: a height of 50 would
    // turn -335 into -285.
    const float frameY = float(headerHeight);

    background = UIFactory::CreateButton(frame, n::kModule64WindowBackSprite, kWindowBackX, kWindowBackY + frameY);
    background->SetDimensions(kWindowBackW, kWindowBackH);
    background->SetDepth(0);
    // The worn items the module accepts; a tap asks for the item.
    ItemListPanel::mode = ItemListMode::Module64;
    // The mode is a static of the panel class, not a setting of this one panel, and is put in
    // place before the panel is made.
    itemPanel = UIFactory::AddChildComponent<ItemListPanel>(content, kPanelX, kPanelY, 0);
    itemPanel->pageSet = 1;
    itemCell = UIFactory::AddChildComponent<ui::ItemIconCell>(content, kItemCellX, kItemCellY, 0);
    itemCell->SetSize(kItemCellSize, kItemCellSize);
    itemCell->SetContextKind(12);
    itemCell->SetShowMode(3);
    itemCell->ShowCountLabel(false);
    mark = UIFactory::CreateButton(frame, n::kModule64MarkSprite, kMarkX, kMarkY + frameY);
    mark->SetDimensions(kMarkW, kMarkH);
    mark->SetDepth(1);
    progress = UIFactory::AddChildComponent<ui::ValueBar>(content, kWindowProgressX, kWindowProgressY, 0);
    // The bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kModule64ProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kModule64ProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    // The prefix ties the bar to the two table entries added just above under the same style name.
    progress->spritePrefix = n::kModule64ProgressStyle;
    progress->SetDepth(2);
    progress->SetSize(kWindowProgressW, kWindowProgressH);
    progress->SetMax(Module64State::ProgressMax);
    progress->SetValue(0);
    costLabel = UIFactory::CreateLabel(content, "", kWindowCostX, kWindowCostY, 100, 30, 20);
    costLabel->SetFontSize(22);
    costLabel->SetPivot(kCentre);
    // The position is set again after the pivot, so that the label's centre sits on the cost
    // point.
    costLabel->transform()->SetLocalPosition(engine::Vector3(kWindowCostX, kWindowCostY, 0));
    autoBuy = UIFactory::CreateGroupedToggle(content, Text(kAutoBuyText), kWindowAutoBuyX, kWindowAutoBuyY);
    autoBuy->stateHandler = engine::Callback<void(bool)>(this, &Module64Window::OnAutoBuyChanged);
    costWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(content, kWindowCostWidgetX, kWindowCostWidgetY,
                                                                 kWindowCostWidgetZ);
    costWidget->SetKind(3);
    costWidget->SetDepth(1);
    costWidget->SetFloats(1, 1, 1, 1);
    // Hidden until the auto-buy toggle is switched on; RefreshCost fills it even while it is
    // hidden.
    costWidget->gameObject()->SetActive(false);
    // Both tips share OnTipClick, which tells them apart by the object name given here.
    auto tip = [&](engine::Handle<uikit::UILabel>& field, int32_t text, const char* name, int x) {
        field = UIFactory::CreateLabelWithCollider(
            content, Text(text), x, kTipY, uikit::UIObjectEventHandler::Callback(this, &Module64Window::OnTipClick),
            100, 30, 20);
        field->gameObject()->SetName(name);
    };
    tip(materialsTip, kMaterialsText, n::kModule64TipMaterialsName, kMaterialsTipX);
    tip(helpTip, kHelpText, n::kModule64TipHelpName, kHelpTipX);
    auto button = [&](engine::Handle<ui::SpriteButton>& field, const std::string& caption, int x,
                      void (Module64Window::*onClick)(engine::GameObject*)) {
        field = UIFactory::CreateWidget(content, WindowKey(n::kModule64TextButtonInitial), 0, 0, 125, 60, 24);
        field->SetPosition(x, kWindowButtonY, -10);
        field->SetSize(kWindowButtonW, kWindowButtonH);
        field->SetDepth(1);
        field->SetText(caption);
        field->onClick = uikit::UIObjectEventHandler::Callback(this, onClick);
        // No item is loaded yet. ShowItemInfo later enables reroll for a nonzero item id, and
        // apply once it finds a filled rolled row.
        field->SetEnabled(false);
    };
    button(rerollButton, Text(kRerollText), kWindowRerollX, &Module64Window::OnRerollClick);
    button(applyButton, WindowKey(n::kModule64TextApplyButton), kWindowApplyX, &Module64Window::OnApplyClick);
    button(secondButton, WindowKey(n::kModule64TextSecondButton), kSecondX, &Module64Window::OnSecondClick);
    // A row's place is the group's offset plus its own: current rows stand at -365 + 485 = 120 on
    // the left, rolled rows at 280 + 120 = 400 on the right, and lock cells at -10 + 95 = 85.
    cellGroup = UIFactory::AddChildAt(content, kCellGroupX, 0, 0);
    leftGroup = UIFactory::AddChildAt(content, kLeftGroupX, 0, 0);
    rightGroup = UIFactory::AddChildAt(content, kRightGroupX, 0, 0);

    // Widgets for all MaxRows rows are made once, and ShowItemInfo hides those beyond the item's
    // active rows. Locks step by 32 and labels by 33, so the fifth lock stands at -288 and the
    // fifth label at -292.
    for (int32_t k = 0; k < Module64State::MaxRows; ++k) {
        engine::Handle<ui::IconCell> cell = UIFactory::CreateIconCell(
            cellGroup.get(), n::kModule64LockCellName + std::to_string(k + 1), n::kModule64LockSprite,
            n::kModule64LockFrameSprite, "", 0, 0,
            uikit::UIObjectEventHandler::Callback(this, &Module64Window::OnLockClick), n::kModule64Atlas, true);
        cell->pressHandler = uikit::UIBoolEventHandler::Callback(this, &Module64Window::OnLockPress);
        cell->SetPosition(kWindowLockX, kWindowLockY - kLockStep * float(k), -10);
        cell->SetSize(kLockSize, kLockSize);
        cell->toggleMode = true;
        cell->SetSelected(true);
        cell->SetDepth(1);
        lockCells.push_back(cell);
        // One flag per cell keeps LockFlags and lockCells in step by index. The list is static and
        // grows here, so Close has to clear it before the window is built again.
        Module64State::LockFlags.push_back(false);

        auto label = [&](engine::GameObject* group, float x, float barX, int32_t barW) {
            engine::Handle<uikit::UILabel> l =
                UIFactory::CreateLabel(group, "", int(x), int(kLabelY - kLabelStep * float(k)), 100, 30, 20);
            l->SetDepth(3);
            // The bar is a child of the label, so it is hidden along with it; its lower depth
            // keeps it behind the text.
            auto bar = UIFactory::CreateButton(l->gameObject(), n::kModule64RowBarSprite, barX, 0);
            bar->SetDimensions(barW, kWindowBarH);
            bar->SetDepth(1);
            return l;
        };
        pendingLabels.push_back(label(rightGroup.get(), kPendingX, kPendingBarX, kPendingBarW));
        currentLabels.push_back(label(leftGroup.get(), kCurrentX, kCurrentBarX, kCurrentBarW));
    }
    auto bar = engine::GameObject::Create("Module64ShortcutBar");
    bar->SetLayer(content->layer());
    bar->transform()->SetParent(content->transform(), false);
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(7, n::kModule64WindowName);
    // The first eligible worn item, by part.
    for (int32_t part = 1; part <= 12; ++part) {
        auto worn = WornItem(part);
        // The search stops at the first match, so at most one query is sent. With no match the
        // window stays without an item.
        if (!worn || !Module64State::IsEligible(*worn)) continue;
        firstPart = part;
        framework::Send(framework::AppFacade::Instance(), ItemListNote::Module64QueryItem, Module64QueryBody{0, worn});
        break;
    }
    // The method is called by name, so this text must match the one given to CancelInvoke in
    // Close.
    Invoke("GuideStep", kGuideDelay);
}

// Leads through reroll and then apply while a guide session is active. The counter lives in
// GuideSession: step 0 points at the reroll button and its callback comes back here, step 1 points
// at the apply button and its callback ends the session. Later steps do nothing.
void Module64Window::GuideStep() {
    if (!GuideSession::IsActive()) return;
    // ShowItemInfo fills the item, so if none has been loaded by the time this runs, the guide
    // ends with a notice.
    if (!item) {
        ShowNotice(Text(kNoItemText));
        GuideSession::End();
        return;
    }
    const int32_t step = GuideSession::step++;
    if (step == 0 && rerollButton) {
        // The callback can run after the window is gone, so it holds a handle and tests it instead
        // of capturing this.
        engine::Handle<Module64Window> self(this);
        GuideSession::Start(
            rerollButton->gameObject(),
            [self] {
                if (self) self->GuideStep();
            },
            1, 0.01f);
    } else if (step == 1 && applyButton) {
        GuideSession::Start(
            applyButton->gameObject(), [] { GuideSession::End(); }, 1, 0.5f);
    }
}

void Module64Window::Close() {
    if (!lockCells.empty()) {
        for (auto& cell : lockCells)
            if (cell) cell->DestroyCell();
        lockCells.clear();
    }
    // The flags are static and outlive the window; left in place, the next Build would append five
    // more behind them and start with the old locks.
    Module64State::LockFlags.clear();
    if (itemPanel) itemPanel->OnClose();
    // The lock cells take their sprites from this atlas, so they are destroyed before its bundle
    // is released.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule64Atlas, n::kModule64AtlasFolder));
    // Otherwise a window closed within its first half second would still have a GuideStep call
    // waiting.
    CancelInvoke("GuideStep");
    if (Module64SecondWindow* second = Module64SecondWindow::OpenInstance()) second->Close();
    framework::AppFacade::Instance().RemoveMediator(Module64Mediator::NAME);
    mediator.reset();
    if (effect) {
        engine::Object::Destroy(effect->gameObject());
        effect = {};
    }
    WindowBase::Close();
}

void Module64Window::ShowProgress(int32_t p) {
    if (progress) {
        progress->SetValue(p);
        progress->SetText(std::to_string(p) + WindowKey(n::kModule64SepRatio) +
                          std::to_string(Module64State::ProgressMax));
    }
    // Reaching the maximum counts as full: with 10000, a progress of 9999 is not full and 10000
    // is. OnRerollClick and SendReroll read this flag later.
    progressFull = Module64State::ProgressMax <= p;
    // The old effect goes on every call, so repeated full results do not stack effects and a drop
    // below the maximum leaves none behind.
    if (effect) {
        engine::Object::Destroy(effect->gameObject());
        effect = {};
    }
    if (!progressFull) {
        if (secondButton) secondButton->SetEnabled(true);
        if (rerollButton) rerollButton->SetText(Text(kRerollText));
    } else {
        if (secondButton) secondButton->SetEnabled(false);
        if (rerollButton) rerollButton->SetText(Text(kFreeRerollText));
        effect = UIFactory::CreateScaledChild(
            contentRoot.get(), framework::AssetPaths::BundlePath(n::kModule64ProgressEffect, n::kModule64EffectFolder),
            kEffectX, kEffectY, 0);
    }
}

// Loads an item answer: finds the worn item, resets buttons and rows, then fills both columns. The
// rolled rows come from the item's second attribute list. The current rows come from its first
// list in mode 1, otherwise from the body when it carries exactly one set.
void Module64Window::ShowItemInfo(const Module64ItemInfoBody& body) {
    const int32_t part = ui::ItemUtil::ItemConfig(std::to_string(body.itemId));
    if (auto worn = WornItem(part)) item = worn;
    if (itemCell) itemCell->SetOrClearData(item);
    if (!item) return;  // no worn item of that part: nothing to show
    if (rerollButton) rerollButton->SetEnabled(body.itemId != 0);
    if (secondButton) secondButton->SetEnabled(body.itemId != 0);
    if (applyButton) applyButton->SetEnabled(false);
    if (progress) progress->SetMax(Module64State::ProgressMax);
    // This has to follow the button switches above, because a full bar turns the second button off
    // again.
    ShowProgress(body.progress);
    currentSet.reset();
    pendingSet.reset();
    // Kept in the shared state because the lock limit and the apply check read it too. Quality 5
    // gives 4 active rows, quality 3 gives 2.
    Module64State::ActiveRows = Module64State::ActiveRowsFor(item->quality);
    const int32_t active = Module64State::ActiveRows;
    for (size_t i = 0; i < size_t(Module64State::MaxRows); ++i) {
        const bool shown = int32_t(i) < active;
        if (i < lockCells.size() && lockCells[i]) {
            lockCells[i]->gameObject()->SetActive(shown);
            lockCells[i]->SetSelected(false);
        }
        for (auto* labels : {&pendingLabels, &currentLabels})
            if (i < labels->size() && (*labels)[i]) {
                (*labels)[i]->gameObject()->SetActive(shown);
                (*labels)[i]->SetText("");
            }
        // Mode 0 starts the item without locks; other modes keep the flags and lockedRows as they
        // were.
        if (body.mode == 0) {
            lockedRows.clear();
            if (i < Module64State::LockFlags.size()) Module64State::LockFlags[i] = false;
        }
    }
    // Only a single set is read as the current rows; the second window gets the whole list below.
    // A row with quality or value 0 stays blank.
    if (body.rows.size() == 1) {
        currentSet = body.rows[0];
        for (size_t i = 0; i < currentSet->size() && int32_t(i) < active && i < currentLabels.size(); ++i) {
            const Module64Row& r = (*currentSet)[i];
            if (r.quality != 0 && r.value != 0) ShowModule64Row(currentLabels[i].get(), r);
        }
    }
    const auto& current = item->attributeLists.first;
    if (body.mode == 1) {
        currentSet = Module64Set{};
        for (size_t i = 0; i < current.size() && int32_t(i) < active; ++i) {
            // A row without an amount still goes into the set, so that an index in currentSet
            // remains the row's index when OnApplyClick compares it with LockFlags.
            currentSet->push_back(RowOf(current[i], true));
            if (Amount(current[i]) > 0 && i < currentLabels.size())
                ShowModule64Row(currentLabels[i].get(), currentSet->back());
        }
    }
    if (Module64SecondWindow* second = Module64SecondWindow::OpenInstance())
        second->ShowItemInfo(Module64SecondBody{item, std::nullopt, body.rows, body.progress});
    // The first row's amount stands for the whole list: if it is 0 or the list is empty, the
    // active lock cells just get their normal look.
    const bool inForce = !current.empty() && Amount(current[0]) != 0;
    for (int32_t i = 0; i < active; ++i) {
        if (inForce)
            framework::Send(framework::AppFacade::Instance(), Module64Note::LocksChanged);
        else if (size_t(i) < lockCells.size() && lockCells[size_t(i)])
            lockCells[size_t(i)]->ApplyNormalLook();
    }
    // From here on the set exists but may be empty, which HasValuablePending treats as nothing to
    // lose.
    pendingSet = Module64Set{};
    const auto& pending = item->attributeLists.second;
    for (size_t i = 0; i < pending.size(); ++i) {
        const auto& e = pending[i];
        if (Quality(e) == 0 || Amount(e) == 0) continue;
        // One filled row is enough to allow applying; with only empty entries the button stays off
        // from above.
        if (applyButton) applyButton->SetEnabled(true);
        pendingSet->push_back(RowOf(e, false));
        if (i < pendingLabels.size()) ShowModule64Row(pendingLabels[i].get(), pendingSet->back());
    }
    // The cost depends on the number of lockedRows, so it comes after the loop that may clear
    // them.
    RefreshCost();
}

// Takes a reroll answer. The body is stored before the item check, since ShowApplyResult later
// reads the progress from it; an answer for an item other than the one shown changes nothing else
// but the cost.
void Module64Window::ShowRerollResult(const Module64RerollResultBody& body) {
    rerollBody = body;
    if (!item || item->IdText != std::to_string(body.itemId)) {
        RefreshCost();
        return;
    }
    ShowProgress(body.progress);
    // A single set becomes the pending one. Several sets leave pendingSet alone and go only to the
    // second window.
    if (body.rows.size() == 1) {
        if (applyButton) applyButton->SetEnabled(true);
        pendingSet = body.rows[0];
        for (size_t i = 0; i < pendingSet->size() && i < pendingLabels.size(); ++i) {
            const Module64Row& r = (*pendingSet)[i];
            if (r.quality != 0 && r.value != 0) ShowModule64Row(pendingLabels[i].get(), r);
        }
    }
    if (Module64SecondWindow* second = Module64SecondWindow::OpenInstance())
        second->ShowItemInfo(Module64SecondBody{item, std::nullopt, body.rows, body.progress});
    RefreshCost();
}

// Puts the applied rows in the current column and clears the rolled one. An answer without rows
// drops the current set and stops before the item's data is touched.
void Module64Window::ShowApplyResult(const Module64ApplyResultBody& body) {
    if (!item || item->IdText != std::to_string(body.itemId)) return;
    if (applyButton) applyButton->SetEnabled(false);
    for (auto& label : pendingLabels)
        if (label) label->SetText("");
    if (!body.rows) {
        currentSet.reset();
        return;
    }
    currentSet = *body.rows;
    for (size_t i = 0; i < currentSet->size() && i < currentLabels.size(); ++i)
        ShowModule64Row(currentLabels[i].get(), (*currentSet)[i]);
    // The item was taken from the local player's worn items, so this writes to the shared object.
    // It comes before the panel's Refresh and the second window's update, which would otherwise
    // run with the old rows on the item.
    item->attributeLists.first = EntriesOf(*currentSet);
    if (itemPanel) itemPanel->Refresh();
    // This call hands over applied rows and no rolled sets. The progress is that of the last
    // reroll answer, or 0 before the first one.
    if (Module64SecondWindow* second = Module64SecondWindow::OpenInstance())
        second->ShowItemInfo(Module64SecondBody{item, currentSet, std::nullopt, rerollBody ? rerollBody->progress : 0});
    pendingSet.reset();
    framework::Send(framework::AppFacade::Instance(), Module64Note::LocksChanged);
}

// Brings the cells in line with the shared flags and rebuilds lockedRows, which counts rows from
// 1: the flags true, false, true give 1 and 3.
void Module64Window::RefreshLocks() {
    lockedRows.clear();
    for (size_t i = 0; i < lockCells.size(); ++i) {
        if (!lockCells[i]) continue;
        lockCells[i]->SetSelected(Module64State::Locked(i));
        if (lockCells[i]->IsSelected()) lockedRows.push_back(int32_t(i) + 1);
    }
}

// Keeps the results for later clicks: BeforeReroll reads materialsEnough and shortageCost, and
// OnTipClick reads the two material ids. It has to run again whenever the item or the number of
// locked rows changes.
void Module64Window::RefreshCost() {
    if (!item) return;
    Module64Cost cost = ComputeModule64Cost(config, *item, lockedRows.size(), costLabel.get());
    if (costLabel) costLabel->SetText(cost.text);
    shortageCost = cost.shortageCost;
    materialsEnough = cost.materialsEnough;
    lastShortage = cost.lastShortage;
    materialIdText = cost.materialId;
    lockMaterialIdText = cost.lockMaterialId;
    if (costWidget) costWidget->SetObject(scene::CostCheck::Check(shortageCost, 3, true));
}

// A full bar sends at once, with neither the question about valuable rows nor the material check.
// Otherwise a valuable pending row is asked about first, and BeforeReroll then looks at the
// materials.
void Module64Window::OnRerollClick(engine::GameObject*) {
    const float now = engine::Time::realtimeSinceStartup();
    // A click dropped here does not move LastClickTime, so rapid clicking does not lengthen the
    // wait.
    if (now - ui::GameGlobals::LastClickTime <= float(kDebounceMs) / 1000.0f) return;
    ui::GameGlobals::LastClickTime = now;
    if (progressFull) {
        SendReroll();
    } else if (HasValuablePending()) {
        ui::DialogCallback confirm;
        confirm += engine::Callback<void()>(this, &Module64Window::BeforeReroll);
        ui::ConfirmDialog::Instance()->Show(WindowKey(n::kModule64TextRerollConfirm), confirm, Text(kSecondTitleText),
                                            {}, 0, false, 24, 400, 250);
    } else {
        BeforeReroll();
    }
}

// Looks for a pending row of quality 4 or more whose value differs from the current row at the
// same index. A pending 120 of quality 5 counts against a current 90, but not against another 120.
// Without a current set, quality alone decides among the active rows.
bool Module64Window::HasValuablePending() const {
    if (!pendingSet) return false;
    if (!currentSet) {
        for (size_t i = 0; i < pendingSet->size() && int32_t(i) < Module64State::ActiveRows; ++i)
            if ((*pendingSet)[i].quality >= 4) return true;
        return false;
    }
    for (size_t i = 0; i < currentSet->size() && i < pendingSet->size(); ++i) {
        const Module64Row& p = (*pendingSet)[i];
        if (p.quality >= 4 && p.value != (*currentSet)[i].value) return true;
    }
    return false;
}

void Module64Window::BeforeReroll() {
    if ((autoBuy && autoBuy->GetState()) || materialsEnough) {
        // Cleared so that a purchase agreed to for an earlier reroll does not carry over.
        buyMissing = false;
        SendReroll();
        return;
    }
    if (ui::KeyedTipPopup::Answered(n::kModule64TipAutoBuy)) return;
    // Set before the popup because SendReroll runs later as its callback and reads the flag then.
    buyMissing = true;
    const std::string text =
        FormatIndexedSafe(WindowKey(n::kModule64TextBuyMissingFormat),
                          {std::to_string(shortageCost), WindowKey(scene::CostCheck::kNameKeys[3])});
    ui::KeyedTipPopup::SetVisible(false);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module64Window::SendReroll);
    ui::KeyedTipPopup::Show(n::kModule64TipAutoBuy, text, confirm, {}, WindowKey(n::kModule64TextBuyMissingButton), "");
}

void Module64Window::SendReroll() {
    if (!item) return;
    Module64RerollBody body;
    body.itemId = Module64ItemId(*item);
    body.itemA = item->Container;
    body.itemB = item->Index;
    body.progressFull = progressFull ? 1 : 0;
    body.mode = 0;
    // The whole or-expression is the condition, so either the toggle or buyMissing gives 1.
    body.autoBuy = (autoBuy && autoBuy->GetState()) || buyMissing ? 1 : 0;
    body.lockedRows = lockedRows;
    framework::Send(framework::AppFacade::Instance(), Module64Note::Reroll, std::move(body));
}

// Asks first when an unlocked current row has quality 4 or more; one such row is enough. Qualities
// 2, 5 and 3 with the second row locked go straight to SendApply, while unlocking that row brings
// up the dialog.
void Module64Window::OnApplyClick(engine::GameObject*) {
    if (currentSet) {
        for (size_t i = 0; int32_t(i) < Module64State::ActiveRows; ++i) {
            // ActiveRows can be larger than either list, so indexes past their ends are skipped.
            if (i >= currentSet->size() || i >= Module64State::LockFlags.size()) continue;
            if (Module64State::LockFlags[i] || (*currentSet)[i].quality < 4) continue;
            ui::DialogCallback confirm;
            confirm += engine::Callback<void()>(this, &Module64Window::SendApply);
            ui::ConfirmDialog::Instance()->Show(Text(kWindowApplyConfirmText), confirm, "", {}, 0, false, 24, 400, 250);
            return;
        }
    }
    SendApply();
}

void Module64Window::SendApply() {
    if (!item) return;
    Module64ApplyBody body;
    body.itemId = Module64ItemId(*item);
    body.applyItemB = item->Index;
    body.itemA = item->Container;
    body.mode = 0;
    body.lockedRows = lockedRows;
    framework::Send(framework::AppFacade::Instance(), Module64Note::Apply, std::move(body));
}

void Module64Window::OnSecondClick(engine::GameObject*) {
    // Opened before the query because ShowItemInfo reaches the second window only when
    // OpenInstance finds it open.
    Module64SecondWindow::Instance()->Show();
    framework::Send(framework::AppFacade::Instance(), ItemListNote::Module64QueryItem, Module64QueryBody{1, item});
}

void ApplyModule64LockTap(engine::GameObject* clicked, const std::vector<engine::Handle<ui::IconCell>>& cells,
                          std::vector<int32_t>& lockedRows) {
    // At least one active row has to stay unlocked: 4 active rows allow 3 locks, and 1 allows
    // none.
    const int32_t limit = Module64State::ActiveRows - 1;
    ui::IconCell* tapped = clicked ? clicked->GetComponent<ui::IconCell>().get() : nullptr;
    // The list still holds the locks from before this tap. At the limit the tapped cell ends up
    // unselected either way, and the notice appears only if it reads as selected, so releasing a
    // lock stays silent.
    if (int32_t(lockedRows.size()) >= limit && tapped) {
        if (tapped->IsSelected())
            ShowNotice(FormatIndexedSafe(WindowKey(n::kModule64TextLockLimit), {std::to_string(limit)}));
        tapped->SetSelected(false);
    }
    // Rebuilt from the cells, so the list and the shared flags both follow what is selected after
    // the limit was applied.
    lockedRows.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool locked = cells[i] && cells[i]->IsSelected();
        // The shared flags hold one flag per row of the first window.
        if (i < Module64State::LockFlags.size()) Module64State::LockFlags[i] = locked;
        if (locked) lockedRows.push_back(int32_t(i) + 1);
    }
}

void KeepModule64LockState(engine::GameObject* pressed) {
    ui::IconCell* cell = pressed ? pressed->GetComponent<ui::IconCell>().get() : nullptr;
    // Writes the selection back unchanged, so a press by itself neither locks nor unlocks.
    if (cell) cell->SetSelected(cell->IsSelected());
}

void Module64Window::OnLockClick(engine::GameObject* clicked) {
    // This rebuilds lockedRows, which RefreshCost then counts; the note goes out once both are up
    // to date.
    ApplyModule64LockTap(clicked, lockCells, lockedRows);
    RefreshCost();
    framework::Send(framework::AppFacade::Instance(), Module64Note::LocksChanged);
}

void Module64Window::OnLockPress(engine::GameObject* pressed, bool) { KeepModule64LockState(pressed); }

void Module64Window::OnAutoBuyChanged(bool on) {
    // Stored under the key that BeforeReroll passes to the popup, so the toggle and the popup
    // share one answer.
    ui::KeyedTipPopup::answers[n::kModule64TipAutoBuy] = on;
    if (costWidget) costWidget->gameObject()->SetActive(on);
}

void Module64Window::OnTipClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule64TipMaterialsName) {
        std::string text = TipTextOf(materialIdText);
        // The lock material is described only if the last cost included one.
        if (!lockMaterialIdText.empty()) text += WindowKey(n::kModule64SepStatLine) + TipTextOf(lockMaterialIdText);
        ui::PositionedPopup::Instance()->Show(text, "", 190, 160, 22, 20, -40, true);
    } else if (name == n::kModule64TipHelpName) {
        ui::PositionedPopup::Instance()->Show(ConfigPath::GetString(config, n::kModule64HelpTextKey).value_or(""),
                                              Text(kHelpTitleText), 380, 300, 20, 0, 0, true);
    }
}

}  // namespace features
