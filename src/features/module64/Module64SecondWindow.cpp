/*
 * Runs Module64's second window, a grid with a line for each rolled set and a column for each
 * attribute row, where the player locks rows, rerolls and applies one set. ShowItemInfo stores the
 * data and schedules RefreshView, which draws it and in turn schedules ResetLockCells and
 * RefreshLocks. Requests leave as Reroll and Apply notifications, while the active row count and
 * the lock flags live in Module64State. The object outlives Close, which destroys the lock cells
 * and column panels, and Show builds those again.
 */
#include "features/module64/Module64SecondWindow.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/items/StatKeys.h"
#include "features/module64/Module64.h"
#include "features/module64/Module64Names.h"
#include "features/module64/Module64Window.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

constexpr int32_t kApplyConfirmText = 100596;
constexpr int32_t kPanelDepth = 3410;
// ---- layout
constexpr float kBackX = 500, kBackY = -327;
constexpr int32_t kBackW = 935, kBackH = 470;
// Line r stands at -105 - 30 * r, so the first is at -105 and the eighth at -315. Bars and toggles
// both use this formula and stay level with each other.
constexpr float kBarX = 520, kLineY = -105, kLineStep = 30;
constexpr int32_t kBarW = 820, kBarH = 33;
// Column c stands at 205 + 210 * c: 205, 415, 625, 835. Headers, locks and titles have their own
// start but use the same step, so a new step moves whole columns. Panels 190 wide leave a gap of
// 20.
constexpr float kColumnX = 205, kColumnStep = 210, kColumnY = -245;
constexpr int32_t kColumnW = 190, kColumnH = 288;
constexpr float kHeaderX = 220, kHeaderY = -125;
constexpr int32_t kHeaderW = 140, kHeaderH = 33;
constexpr float kLockX = 135, kLockY = -72, kLockZ = -10;
constexpr int32_t kLockW = 31, kLockH = 30;
constexpr int kTitleX = 155, kTitleY = -65;
constexpr int kToggleX = 70;
constexpr int kValueY = -95;
constexpr float kProgressX = 200, kProgressY = -365;
constexpr int32_t kProgressW = 640, kProgressH = 30;
constexpr int kCostX = 500, kCostY = -400;
constexpr int kAutoBuyX = 60, kAutoBuyY = -490;
constexpr float kCostWidgetX = 65, kCostWidgetY = -455, kCostWidgetZ = -0.01f;
constexpr int kButtonY = -450, kButtonW = 125, kButtonH = 60;
constexpr int kRerollX = 325, kApplyX = 500, kCloseX = 675;
// The last two delays count from RefreshView, not from the data's arrival: the reset comes about
// 0.3 and the locks about 0.35 seconds after ShowItemInfo. RefreshLocks has to stay the later one,
// or the reset could undo the look it gives the cells.
constexpr float kRefreshDelay = 0.1f, kResetDelay = 0.2f, kLocksDelay = 0.25f;

std::string Key(const char* key) { return TextTable::GetText(key); }
// Callers choose where the count starts: panels and headers pass c and begin at 0, lock cells,
// titles and toggles pass the index plus 1. The first column thus has objColumnPanel0 but
// objLockCell1.
std::string Numbered(const char* name, int32_t number) {
    return TextTable::Concat({std::string(name), std::to_string(number)});
}

}  // namespace

engine::Handle<Module64SecondWindow> Module64SecondWindow::instance;

Module64SecondWindow* Module64SecondWindow::Instance() {
    // The object is created at the first call and then reused. With destroyOnClose off it survives
    // Close, which is why Show must restore the parts Close removed.
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule64SecondWindowName);
        instance = go->AddComponent<Module64SecondWindow>();
        instance->destroyOnClose = false;
    }
    return instance.get();
}

// Unlike Instance, this creates nothing: it gives null while the window does not exist or is
// closed.
Module64SecondWindow* Module64SecondWindow::OpenInstance() {
    return instance && instance->isOpen ? instance.get() : nullptr;
}

void Module64SecondWindow::OnBuilt() {
    config = ConfigPath::GetNode(Module62Data::GetTable(), n::kModule64ConfigNode);
    // A node of another kind is treated like a missing one, so config is either null or an object
    // from here on.
    if (config && !config->IsObject()) config = nullptr;
    columnPanels.clear();
    BuildWidgets();
}

void Module64SecondWindow::Show() {
    WindowBase::Show();
    // Each show lifts the window's panel to its own depth, above the main
    // window (the window manager gives every opened panel the next depth).
    ApplyPanelDepth(kPanelDepth);
    // Reads back the panel depth applied just above, so it has to come after that call.
    SetDepth(GetPanelDepth() + 2);
    // Close destroyed the lock cells and column panels; the object stayed.
    if (contentRoot && lockCells.empty()) BuildLockCells();
}

// Runs from BuildWidgets for the first build and from Show after a Close. It makes just the parts
// that Close destroys; anything else built here would be doubled at the next opening.
void Module64SecondWindow::BuildLockCells() {
    engine::GameObject* content = contentRoot.get();
    // The frame layer draws above the content: backgrounds go under the
    // content, at their places on the frame (the content stands the
    // header's height below the frame's top).
    engine::GameObject* frame = content;
    const float frameY = float(headerHeight);
    // Both lists start empty so that index c means column c in each. RefreshLocks and OnLockClick
    // rely on this when they pair a cell with its panel.
    columnPanels.clear();
    lockCells.clear();
    for (int32_t c = 0; c < kColumns; ++c) {
        auto panel = UIFactory::CreateButton(frame, n::kModule64ResultBackSprite, kColumnX + kColumnStep * float(c),
                                             kColumnY + frameY);
        panel->SetDimensions(kColumnW, kColumnH);
        panel->SetDepth(1);
        panel->gameObject()->SetName(Numbered(n::kModule64ColumnPanelName, c));
        columnPanels.push_back(panel);
    }
    for (int32_t c = 0; c < kColumns; ++c) {
        engine::Handle<ui::IconCell> cell = UIFactory::CreateIconCell(
            content, Numbered(n::kModule64LockCellName, c + 1), n::kModule64LockSprite, n::kModule64LockFrameSprite, "",
            0, 0, uikit::UIObjectEventHandler::Callback(this, &Module64SecondWindow::OnLockClick), n::kModule64Atlas,
            true);
        cell->SetPosition(kLockX + kColumnStep * float(c), kLockY, kLockZ);
        cell->SetSize(kLockW, kLockH);
        cell->SetDepth(2);
        cell->toggleMode = true;
        cell->pressHandler = uikit::UIBoolEventHandler::Callback(this, &Module64SecondWindow::OnLockPress);
        lockCells.push_back(cell);
    }
}

void Module64SecondWindow::BuildWidgets() {
    // Init comes first, because contentRoot and headerHeight are read right after it.
    Init(kStandardWidth, kStandardHeight);
    engine::GameObject* content = contentRoot.get();
    // The frame layer draws above the content: backgrounds go under the
    // content, at their places on the frame (a header's height above the
    // content's).
    engine::GameObject* frame = content;
    const float frameY = float(headerHeight);
    background = UIFactory::CreateButton(frame, n::kModule64ResultBackSprite, kBackX, kBackY + frameY);
    background->SetDimensions(kBackW, kBackH);
    background->SetDepth(0);
    background->gameObject()->SetName("objBackground");
    for (int32_t r = 0; r < kLines; ++r) {
        auto bar =
            UIFactory::CreateButton(content, n::kModule64CellSelectedSprite, kBarX, kLineY - kLineStep * float(r));
        bar->SetDimensions(kBarW, kBarH);
        bar->SetDepth(2);
        bar->gameObject()->SetName(n::kModule64LineBarName);
        // Bars start hidden; OnLineToggle shows the one whose line is chosen.
        bar->gameObject()->SetActive(false);
        lineBars.push_back(bar);
    }
    BuildLockCells();
    for (int32_t c = 0; c < kColumns; ++c) {
        auto header = UIFactory::CreateButton(frame, n::kModule64RowBarSprite, kHeaderX + kColumnStep * float(c),
                                              kHeaderY + frameY);
        header->SetDimensions(kHeaderW, kHeaderH);
        header->SetDepth(2);
        header->gameObject()->SetName(Numbered(n::kModule64ColumnHeaderName, c));
        columnHeaders.push_back(header);
    }
    for (int32_t c = 0; c < kColumns; ++c) {
        const int x = kTitleX + int(kColumnStep) * c;
        auto title = UIFactory::CreateLabel(content, "", x, kTitleY, 100, 30, 20);
        title->SetPivot(0);
        // Placed after the pivot is set, so that x and y hold for the new pivot whatever SetPivot
        // did to the position.
        title->transform()->SetLocalPosition(engine::Vector3(float(x), float(kTitleY), 0));
        title->SetDepth(3);
        title->gameObject()->SetName(Numbered(n::kModule64InfoLabelName, c + 1));
        columnTitles.push_back(title);
    }
    for (int32_t r = 0; r < kLines; ++r) {
        auto toggle = UIFactory::CreateGroupedToggle(content, "", kToggleX, int(kLineY - kLineStep * float(r)));
        toggle->gameObject()->SetName(Numbered(n::kModule64LineToggleName, r + 1));
        // The callback drops the toggle it is given, since OnLineToggle reads the state of all
        // lines anyway.
        toggle->toggleCallback +=
            engine::Callback<void(ui::GroupedToggle*, bool)>([this](ui::GroupedToggle*, bool on) { OnLineToggle(on); });
        toggle->SetText("");
        toggle->SetGroupName(n::kModule64SetsGroup);
        lineToggles.push_back(toggle);
        std::vector<engine::Handle<uikit::UILabel>> line;
        for (int32_t c = 0; c < kColumns; ++c) {
            // Values stand 10 above their line's toggle and bar: for r = 2 that is -155 against
            // -165.
            const int x = kTitleX + int(kColumnStep) * c, y = int(float(kValueY) - kLineStep * float(r));
            auto label = UIFactory::CreateLabel(content, "", x, y, 100, 30, 20);
            label->SetPivot(0);
            label->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
            label->SetDepth(2);
            // The joining text comes from the text table, so the full object name depends on the
            // loaded texts. Code that looks a label up by name must build it the same way.
            label->gameObject()->SetName(
                TextTable::Concat({std::string(n::kModule64LineValueName), std::to_string(r + 1),
                                   Key(n::kModule64SepJoin), std::to_string(c + 1)}));
            line.push_back(label);
        }
        lineLabels.push_back(std::move(line));
    }
    progress = UIFactory::AddChildComponent<ui::ValueBar>(content, kProgressX, kProgressY, 0);
    // The bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kModule64ProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kModule64ProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    // The prefix must be the style name under which the two entries above were added, as the bar
    // finds its pictures through it.
    progress->spritePrefix = n::kModule64ProgressStyle;
    progress->SetSize(kProgressW, kProgressH);
    progress->SetDepth(2);
    progress->gameObject()->SetName("objProgress");
    costLabel = UIFactory::CreateLabel(content, "", kCostX, kCostY, 100, 30, 20);
    costLabel->SetPivot(4);
    costLabel->transform()->SetLocalPosition(engine::Vector3(kCostX, kCostY, 0));
    costLabel->SetFontSize(22);
    costLabel->gameObject()->SetName("objCostLabel");
    autoBuy = UIFactory::CreateGroupedToggle(content, Key(n::kModule64TextAutoBuy), kAutoBuyX, kAutoBuyY);
    autoBuy->gameObject()->SetName("objCoverShortfallToggle");
    autoBuy->stateHandler = engine::Callback<void(bool)>(this, &Module64SecondWindow::OnAutoBuyChanged);
    costWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(content, kCostWidgetX, kCostWidgetY, kCostWidgetZ);
    costWidget->SetKind(3);
    costWidget->SetDepth(1);
    // Hidden until OnAutoBuyChanged shows it for a toggle that is switched on.
    costWidget->gameObject()->SetActive(false);
    // Fills the member handle passed by reference. Each button is created with the same starting
    // caption and then gets its own place, size, caption and click method.
    auto button = [&](engine::Handle<ui::SpriteButton>& field, const std::string& caption, const char* name, int x,
                      void (Module64SecondWindow::*onClick)(engine::GameObject*)) {
        field = UIFactory::CreateWidget(content, Key(n::kModule64TextButtonInitial), 0, 0, kButtonW, kButtonH, 24);
        field->SetPosition(x, kButtonY, -10);
        field->SetSize(kButtonW, kButtonH);
        field->SetText(caption);
        field->gameObject()->SetName(name);
        field->onClick = uikit::UIObjectEventHandler::Callback(this, onClick);
    };
    button(rerollButton, Key(n::kModule64TextSecondButton), "objRerollButton", kRerollX,
           &Module64SecondWindow::OnRerollClick);
    button(applyButton, Key(n::kModule64TextApplyButton), "objApplyButton", kApplyX,
           &Module64SecondWindow::OnApplyClick);
    button(closeButton, Key(n::kModule64TextCloseButton), "objCloseButton", kCloseX,
           &Module64SecondWindow::OnCloseClick);
}

// Item and body are replaced even when the method returns early, so later clicks already act on
// the new item. Without a progress value the old one stays and no redraw is scheduled.
void Module64SecondWindow::ShowItemInfo(const Module64SecondBody& value) {
    body = value;
    item = value.item;
    if (!value.progress) return;
    progressValue = *value.progress;
    if (!item) return;
    // This count is shared state: RefreshView, ResetLockCells and OnApplyClick all read it, so it
    // is set before the redraw is scheduled.
    Module64State::ActiveRows = Module64State::ActiveRowsFor(item->quality);
    // A closed window keeps the data but schedules nothing, since its cells and panels are gone.
    if (isOpen) Invoke("RefreshView", kRefreshDelay);
}

void Module64SecondWindow::RefreshView() {
    // The window has four columns and eight lines: rows and sets beyond
    // them are not shown.
    const int32_t active = std::min(Module64State::ActiveRows, int32_t(kColumns));
    // Columns from the active count on are hidden: with 3 active rows, indexes 0 to 2 show and 3
    // does not. The size checks matter because Close empties two of these lists.
    for (size_t c = 0; c < size_t(kColumns); ++c) {
        const bool on = int32_t(c) < active;
        if (c < lockCells.size() && lockCells[c]) lockCells[c]->gameObject()->SetActive(on);
        if (c < columnTitles.size() && columnTitles[c]) columnTitles[c]->gameObject()->SetActive(on);
        if (c < columnPanels.size() && columnPanels[c]) columnPanels[c]->gameObject()->SetActive(on);
        if (c < columnHeaders.size() && columnHeaders[c]) columnHeaders[c]->gameObject()->SetActive(on);
    }
    if (item) {
        const auto& current = item->attributeLists.first;
        for (size_t c = 0; c < current.size() && int32_t(c) < active && c < columnTitles.size(); ++c) {
            if (!columnTitles[c]) continue;
            columnTitles[c]->SetText("");
            // An amount below 1 means there is nothing to show, so the title stays empty.
            if (Amount(current[c]) >= 1) ShowModule64Row(columnTitles[c].get(), RowOf(current[c], true));
        }
    }
    // A choice made earlier belongs to the old sets; it is cleared so that it cannot be applied to
    // a new set on the same line.
    ClearLineToggles();
    // Every label is emptied first, because the new data may have fewer sets or rows than the
    // last.
    for (auto& line : lineLabels)
        for (auto& label : line)
            if (label) label->SetText("");
    // Set r goes to line r and row c to column c. SendApply depends on this, as it sends the
    // line's index as the set's index.
    if (body && body->rowSets) {
        const auto& sets = *body->rowSets;
        for (size_t r = 0; r < sets.size() && r < lineLabels.size(); ++r)
            for (size_t c = 0; c < sets[r].size() && int32_t(c) < active && c < lineLabels[r].size(); ++c)
                ShowModule64Row(lineLabels[r][c].get(), sets[r][c]);
    }
    Invoke("ResetLockCells", kResetDelay);
    Invoke("RefreshLocks", kLocksDelay);
    // Without a remembered answer auto-buy starts switched off.
    if (autoBuy && !ui::KeyedTipPopup::answers.contains(n::kModule64TipSecondAutoBuy)) autoBuy->SetState(false);
    if (progress) {
        progress->SetMax(Module64State::ProgressMax);
        progress->SetValue(progressValue);
        progress->SetText(std::to_string(progressValue) + Key(n::kModule64SepRatio) +
                          std::to_string(Module64State::ProgressMax));
        progress->gameObject()->SetActive(true);
    }
    // Full progress blocks the reroll: 99 of 100 leaves the button enabled, while 100 shows the
    // notice and disables it.
    if (progressValue < Module64State::ProgressMax) {
        if (rerollButton) rerollButton->SetEnabled(true);
    } else {
        ShowNotice(Key(n::kModule64TextSecondProgressFull));
        if (rerollButton) rerollButton->SetEnabled(false);
    }
    // Prices the locks known so far; RefreshLocks does it again once it has rebuilt lockedRows.
    RefreshCost();
}

void Module64SecondWindow::ResetLockCells() {
    // The first row alone decides for the whole item: with no item, no rows or an amount of 0
    // there, the active cells go back to their normal look.
    const bool inForce = item && !item->attributeLists.first.empty() && Amount(item->attributeLists.first[0]) != 0;
    for (size_t c = 0; int32_t(c) < Module64State::ActiveRows && c < lockCells.size(); ++c)
        if (!inForce && lockCells[c]) lockCells[c]->ApplyNormalLook();
}

// Rebuilds lockedRows from the shared flags, so locks set elsewhere show up here as well.
void Module64SecondWindow::RefreshLocks() {
    lockedRows.clear();
    for (size_t c = 0; c < lockCells.size(); ++c) {
        if (!lockCells[c]) continue;
        lockCells[c]->SetSelected(Module64State::Locked(c));
        const bool locked = lockCells[c]->IsSelected();
        // Row numbers count from 1: cells 0 and 2 selected give {1, 3}.
        if (locked) lockedRows.push_back(int32_t(c) + 1);
        if (c < columnPanels.size() && columnPanels[c])
            columnPanels[c]->SetSpriteName(locked ? n::kModule64CellMarkerSprite : n::kModule64ResultBackSprite);
    }
    // The price depends on the number of locked rows, so it is computed after the list is
    // complete.
    RefreshCost();
}

// Ignores its argument and compares each bar with its own toggle, which also hides the bar of the
// line chosen before.
void Module64SecondWindow::OnLineToggle(bool) {
    for (size_t r = 0; r < lineBars.size() && r < lineToggles.size(); ++r)
        if (lineBars[r]) lineBars[r]->gameObject()->SetActive(lineToggles[r] && lineToggles[r]->GetState());
}

// Afterwards no set is chosen, and SendApply answers with a notice until the player picks a line.
void Module64SecondWindow::ClearLineToggles() {
    for (auto& toggle : lineToggles)
        if (toggle) toggle->SetState(false);
}

void Module64SecondWindow::OnLockClick(engine::GameObject* clicked) {
    ApplyModule64LockTap(clicked, lockCells, lockedRows);
    // Panels take their picture from the cells' state after the tap, not from the tap itself, so a
    // tap that changed nothing leaves them as they were.
    for (size_t c = 0; c < lockCells.size() && c < columnPanels.size(); ++c) {
        const bool locked = lockCells[c] && lockCells[c]->IsSelected();
        if (columnPanels[c])
            columnPanels[c]->SetSpriteName(locked ? n::kModule64CellMarkerSprite : n::kModule64ResultBackSprite);
    }
    RefreshCost();
    // Sent last, when this window is up to date; the mediator then has the first window redraw its
    // locks.
    framework::Send(framework::AppFacade::Instance(), Module64Note::LocksChanged);
}

void Module64SecondWindow::OnLockPress(engine::GameObject* pressed, bool) { KeepModule64LockState(pressed); }

void Module64SecondWindow::RefreshCost() {
    if (!item) return;
    // The number of locked rows goes into the price, so each change to lockedRows must be followed
    // by this method. BeforeReroll decides by the fields stored below and does not compute them
    // again.
    const Module64Cost cost = ComputeModule64Cost(config, *item, lockedRows.size(), costLabel.get());
    if (costLabel) costLabel->SetText(cost.text);
    shortageCost = cost.shortageCost;
    materialsEnough = cost.materialsEnough;
    lastShortage = cost.lastShortage;
    // The 3 is the same number given to SetKind and used as the index into kNameKeys; the three
    // have to agree.
    if (costWidget) costWidget->SetObject(scene::CostCheck::Check(shortageCost, 3, true));
}

void Module64SecondWindow::OnAutoBuyChanged(bool on) {
    // Stored under the key the buy-missing tip uses, so the toggle and the tip share one
    // remembered answer.
    ui::KeyedTipPopup::answers[n::kModule64TipSecondAutoBuy] = on;
    if (costWidget) costWidget->gameObject()->SetActive(on);
}

void Module64SecondWindow::OnRerollClick(engine::GameObject*) { BeforeReroll(); }

void Module64SecondWindow::BeforeReroll() {
    if ((autoBuy && autoBuy->GetState()) || materialsEnough) {
        // Clears what an earlier tip left set; otherwise this request would still carry autoBuy 1.
        buyMissing = false;
        SendReroll();
        return;
    }
    if (ui::KeyedTipPopup::Answered(n::kModule64TipSecondAutoBuy)) return;
    // Set before the tip opens, because its confirm callback calls SendReroll directly and that
    // method reads the flag.
    buyMissing = true;
    ui::KeyedTipPopup::SetVisible(true);
    const std::string text = FormatIndexedSafe(Key(n::kModule64TextBuyMissingFormat),
                                               {std::to_string(shortageCost), Key(scene::CostCheck::kNameKeys[3])});
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module64SecondWindow::SendReroll);
    ui::KeyedTipPopup::Show(n::kModule64TipSecondAutoBuy, text, confirm, {}, Key(n::kModule64TextBuyMissingButton), "");
}

void Module64SecondWindow::SendReroll() {
    if (!item) return;
    Module64RerollBody request;
    request.itemId = Module64ItemId(*item);
    request.itemA = item->Container;
    request.itemB = item->Index;
    request.progressFull = 0;
    request.mode = 1;
    // The conditional covers the whole expression: the result is 1 when the toggle is on or the
    // player confirmed the tip, and 0 otherwise.
    request.autoBuy = (autoBuy && autoBuy->GetState()) || buyMissing ? 1 : 0;
    request.lockedRows = lockedRows;
    framework::Send(framework::AppFacade::Instance(), Module64Note::Reroll, std::move(request));
    // The toggle takes over the remembered answer after the request has gone out, so it affects
    // the next reroll and not this one.
    auto answer = ui::KeyedTipPopup::answers.find(n::kModule64TipSecondAutoBuy);
    if (autoBuy && answer != ui::KeyedTipPopup::answers.end()) autoBuy->SetState(answer->second);
}

// Asks first when applying would replace a valuable row. A row counts when it is not locked and
// its quality is 4 or more: with qualities 5 (locked), 3 and 4, the third one triggers the
// question.
void Module64SecondWindow::OnApplyClick(engine::GameObject*) {
    if (item) {
        const auto& current = item->attributeLists.first;
        for (size_t c = 0; int32_t(c) < Module64State::ActiveRows; ++c) {
            // ActiveRows can exceed both lists, so this check must come before either is indexed.
            if (c >= Module64State::LockFlags.size() || c >= current.size()) continue;
            if (Module64State::LockFlags[c] || Quality(current[c]) < 4) continue;
            ui::DialogCallback confirm;
            confirm += engine::Callback<void()>(this, &Module64SecondWindow::SendApply);
            ui::ConfirmDialog::Instance()->Show(TextTable::GetTextById(kApplyConfirmText), confirm, "", {}, 0, false,
                                                24, 400, 250);
            // One such row is enough. From here the request goes out through the dialog's confirm
            // callback, not through the call at the end.
            return;
        }
    }
    SendApply();
}

void Module64SecondWindow::SendApply() {
    if (!item) return;
    Module64ApplyBody request;
    request.itemId = Module64ItemId(*item);
    request.applyItemB = item->Index;
    request.itemA = item->Container;
    request.mode = 1;
    request.lockedRows = lockedRows;
    for (size_t r = 0; r < lineToggles.size(); ++r) {
        if (!lineToggles[r] || !lineToggles[r]->GetState()) continue;
        // Counted from 0, so the third line sends 2, while lockedRows in the same request counts
        // from 1. The loop ends at the first toggle that is on.
        request.itemB = int32_t(r);
        framework::Send(framework::AppFacade::Instance(), Module64Note::Apply, std::move(request));
        return;
    }
    // Reached when no line is chosen; nothing is sent.
    ShowNotice(Key(n::kModule64TextChooseSet));
}

void Module64SecondWindow::OnCloseClick(engine::GameObject*) { Close(); }

void Module64SecondWindow::Close() {
    for (auto& cell : lockCells)
        if (cell) cell->DestroyCell();
    // The empty list is what Show tests to know that the cells must be built again.
    lockCells.clear();
    ui::GameObjectUtil::DestroyAllObjects(&columnPanels);
    // Calls still waiting would otherwise run on a closed window whose cells and panels are gone.
    CancelInvoke("RefreshView");
    CancelInvoke("ResetLockCells");
    CancelInvoke("RefreshLocks");
    // The lock cells were created with this atlas, so they are destroyed before it is released.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule64Atlas, n::kModule64AtlasFolder));
    WindowBase::Close();
}

}  // namespace features
