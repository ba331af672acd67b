/*
 * Shows an upgrade window: the chosen piece on the left, the piece it would become on the right,
 * and the cost between them. UpgradeWindow holds the whole behaviour, and an UpgradeTwin record
 * supplies what differs between the two derived windows. A tapped item goes to OnItemChosen, which
 * fills both sides and has RefreshCost work out the price and UpgradeState; the button then sends
 * the request. When the result arrives, OnUpgradeDone shows a notice and an effect and schedules
 * ResetAfterUpgrade, which empties the window for the next choice. Close must cancel that reset.
 */
#include "features/module60/Module60Window.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/module60/Module60.h"
#include "features/module60/Module60Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

using config::IntAt;
using config::NodeAt;

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y, int depth) {
    auto label = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    label->SetDepth(depth);
    return label;
}

// Both the chosen and the resulting piece use this cell, so the two sides keep the same size and
// display mode.
engine::Handle<ItemSlotCell> SlotCell(engine::GameObject* parent, float x, float y) {
    auto cell = UIFactory::AddChildComponent<ItemSlotCell>(parent, x, y, 0);
    cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    cell->SetContextKind(12);
    cell->SetShowMode(3);
    cell->ShowCountLabel(false);
    return cell;
}

// Takes a plain Object so that handles of different widget types can be passed. A null pointer
// fails the cast and is skipped, which lets the reset run on a window whose widgets were not
// built.
void SetShown(engine::Object* component, bool on) {
    if (auto* c = dynamic_cast<engine::Component*>(component)) c->gameObject()->SetActive(on);
}

// The open window of each twin, set in OnBuilt and emptied in Forget. Instance casts the handle
// back to the derived type and gives null when no window is open.
engine::Handle<UpgradeWindow> gModule60, gModule61;

}  // namespace

// ---------------------------------------------------------------- twins

const UpgradeTwin Module60Window::kTwin{n::kModule60WindowName,
                                        n::kModule61WindowName,
                                        n::kModule60Node,
                                        ItemListMode::Module60,
                                        5,
                                        6,
                                        &Module60Note::Upgrade,
                                        true,
                                        n::kModule60UpgradeEffect,
                                        0};
// The last value is the player level the switch button demands; Module60's record has 0 there,
// which turns that test off.
const UpgradeTwin Module61Window::kTwin{n::kModule61WindowName,
                                        n::kModule60WindowName,
                                        n::kModule61Node,
                                        ItemListMode::Module61,
                                        4,
                                        5,
                                        &Module61Note::Upgrade,
                                        false,
                                        n::kModule61UpgradeEffect,
                                        n::kModule61SwitchLevel};

Module60Window::Module60Window() : UpgradeWindow(kTwin) {}
Module61Window::Module61Window() : UpgradeWindow(kTwin) {}

Module60Window* Module60Window::Instance() { return dynamic_cast<Module60Window*>(gModule60.get()); }
Module61Window* Module61Window::Instance() { return dynamic_cast<Module61Window*>(gModule61.get()); }

// The handle is set before the base builds, so Instance already finds the window during Build.
// Config is copied afterwards, because Build is what assigns config.
void Module60Window::OnBuilt() {
    gModule60 = engine::Handle<UpgradeWindow>(this);
    UpgradeWindow::OnBuilt();
    Config = config;
}
void Module61Window::OnBuilt() {
    gModule61 = engine::Handle<UpgradeWindow>(this);
    UpgradeWindow::OnBuilt();
    Config = config;
}

void Module60Window::RegisterMediator() {
    auto m = std::make_shared<Module60Mediator>(this);
    mediator = m;
    framework::AppFacade::Instance().RegisterMediator(m);
}
void Module61Window::RegisterMediator() {
    auto m = std::make_shared<Module61Mediator>(this);
    mediator = m;
    framework::AppFacade::Instance().RegisterMediator(m);
}

void Module60Window::Forget() {
    framework::AppFacade::Instance().RemoveMediator(Module60Mediator::NAME);
    // The handle is emptied only if it still points to this window; another instance that has
    // taken its place stays registered.
    if (gModule60.get() == this) gModule60 = {};
    Config = nullptr;
}
void Module61Window::Forget() {
    framework::AppFacade::Instance().RemoveMediator(Module61Mediator::NAME);
    if (gModule61.get() == this) gModule61 = {};
    Config = nullptr;
}

// ---------------------------------------------------------------- the window

UpgradeWindow::UpgradeWindow(const UpgradeTwin& twin) : twin_(twin) {}
UpgradeWindow::~UpgradeWindow() = default;

// Tells whether a piece may be upgraded: its level must lie between the node's minimum and 100,
// both included, and its grade from the node's minimum up to but not including gradeLimit. With a
// gradeLimit of 6, for example, grade 5 passes and grade 6 does not.
bool UpgradeWindow::CanUpgrade(const UpgradeTwin& twin, const framework::ItemData& item) {
    const framework::JsonValue* node = NodeAt(Module62Data::GetTable(), twin.node);
    const int32_t level = ItemValues::Level(item), grade = ItemValues::Grade(item);
    return level >= IntAt(node, n::kUpgradeMinLevel) && level <= 100 && grade >= IntAt(node, n::kUpgradeMinGrade) &&
           grade < twin.gradeLimit;
}

bool UpgradeWindow::CanUpgrade(const framework::ItemData& item) const { return CanUpgrade(twin_, item); }

// Picks the list tab to start on: 0 as soon as one of the player's ItemsA pieces, keyed by parts 1
// to 12, can be upgraded, else 1. Without a local player it is 1 as well.
int32_t UpgradeWindow::InitialTab() const {
    if (const auto& own = framework::DataManager::Instance().LocalPlayer)
        for (int32_t part = 1; part <= 12; ++part) {
            auto it = own->ItemsA.find(part);
            if (it != own->ItemsA.end() && it->second && CanUpgrade(*it->second)) return 0;
        }
    return 1;
}

void UpgradeWindow::OnBuilt() {
    // The mediator is registered after the widgets exist, so a notification cannot reach a
    // half-built window. RegisterMediator is virtual and registers the derived twin's own
    // mediator.
    Build();
    RegisterMediator();
}

void UpgradeWindow::Build() {
    Init(974, 535);
    gameObject()->SetName(twin_.windowName);
    const framework::JsonValue* table = Module62Data::GetTable();
    // Leaving here keeps every widget handle below empty, which is why the later methods test a
    // handle before they use it.
    if (!table) return;  // no settings: the frame alone
    config = NodeAt(table, twin_.node);
    // A node of the wrong kind is treated like a missing one, so later lookups start from an
    // object or from null.
    if (config && !config->IsObject()) config = nullptr;
    engine::GameObject* frame = gameObject();
    engine::GameObject* c = contentRoot ? contentRoot.get() : gameObject();

    background = UIFactory::CreateButton(frame, n::kItemWindowBackSprite, 350, -335);
    background->SetDimensions(615, 470);
    background->SetDepth(0);
    mark = UIFactory::CreateButton(frame, n::kItemWindowMarkSprite, 360, -185);
    mark->SetDimensions(105, 60);
    mark->SetDepth(1);
    leftCell = SlotCell(c, 190, -137);
    Label(c, TextTable::GetTextById(n::kUpgradeLeftHeaderId), 150, -190, 3);
    leftText = Label(c, "", 150, -210, 2);
    leftText->SetPivot(0);
    // The position is set again after the pivot, so the label's new anchor point ends up exactly
    // at these coordinates. The right and material labels do the same.
    leftText->transform()->SetLocalPosition(engine::Vector3(150, -210, 0));
    leftText->SetSpacingY(5);
    Label(c, TextTable::GetTextById(n::kUpgradeRightHeaderId), 460, -190, 3);
    rightText = Label(c, "", 460, -210, 2);
    rightText->SetPivot(0);
    rightText->transform()->SetLocalPosition(engine::Vector3(460, -210, 0));
    rightText->SetSpacingY(5);
    rightText->SetAlignment(1);
    rightCell = SlotCell(c, 500, -137);
    materialText = Label(c, "", 355, -330, 3);
    materialText->SetPivot(4);
    materialText->transform()->SetLocalPosition(engine::Vector3(355, -330, 0));
    materialText->SetFontSize(22);
    // The cost widgets and the upgrade button start hidden, since they mean nothing until a piece
    // is chosen; OnItemChosen and RefreshCost show them.
    materialText->gameObject()->SetActive(false);
    tipLabel = UIFactory::CreateLabelWithCollider(
        c, TextTable::GetTextById(n::kUpgradeTipLabelId), 550, -490,
        uikit::UIObjectEventHandler::Callback(this, &UpgradeWindow::OnMaterialTip), 100, 30, 20);
    tipLabel->SetDepth(3);
    tipLabel->gameObject()->SetActive(false);
    moneyCost = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 286, -365, -0.01f);
    moneyCost->SetKind(0);
    moneyCost->SetDepth(1);
    moneyCost->gameObject()->SetActive(false);
    const bool sixty = twin_.mode == ItemListMode::Module60;
    upgradeButton = UIFactory::CreateWidget(c, n::kUpgradeButtonPlaceholder, 355, -430, 125, 60, 24);
    upgradeButton->SetPosition(355, -430, -10);
    upgradeButton->SetSize(125, 60);
    upgradeButton->SetDepth(2);
    upgradeButton->SetText(sixty ? std::string(n::kModule60UpgradeButton)
                                 : TextTable::GetText(n::kModule61UpgradeButtonText));
    upgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &UpgradeWindow::OnUpgradeClick);
    upgradeButton->gameObject()->SetActive(false);
    switchButton = UIFactory::CreateWidget(c, n::kUpgradeButtonPlaceholder, 542, -430, 125, 60, 24);
    switchButton->SetPosition(542, -430, -10);
    switchButton->SetSize(125, 60);
    switchButton->SetDepth(2);
    switchButton->gameObject()->SetName(n::kUpgradeSwitchName);
    switchButton->SetText(sixty ? n::kModule60SwitchButton : n::kModule61SwitchButton);
    switchButton->onClick = uikit::UIObjectEventHandler::Callback(this, &UpgradeWindow::OnSwitchClick);
    coverToggle = UIFactory::CreateGroupedToggle(c, TextTable::GetText(n::kCoverShortfallText), 85, -490);
    coverToggle->stateHandler = engine::Callback<void(bool)>(this, &UpgradeWindow::OnCoverToggle);
    exchangeCost = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 380, -490, -0.01f);
    exchangeCost->SetKind(3);
    exchangeCost->SetDepth(1);
    exchangeCost->gameObject()->SetActive(false);
    shortcutBar = UIFactory::AddChildComponent<ui::WindowShortcutBar>(c, 0, 0, 0);
    shortcutBar->SetTarget(7, n::kModule61WindowName);
    // The mode is static and so shared by the item list panels. It is set before this panel is
    // created, so that the panel starts with this twin's mode and not the one left by another
    // window.
    ItemListPanel::mode = twin_.mode;
    listPanel = UIFactory::AddChildComponent<ItemListPanel>(c, 680, -55, 0);
    listPanel->pageSet = 3;
    listPanel->currentTab = InitialTab();
    if (twin_.extraLabel) {
        extraLabel = UIFactory::CreateLabelStyled(c, n::kModule60ExtraLabel, 85, -75, 100, 30, 20);
        extraLabel->SetDepth(3);
    }
}

// Builds one column of stat lines. The values come from shown, but tested decides which lines
// appear. OnItemChosen passes the chosen piece as tested for both columns, so line n on the left
// and line n on the right are the same stat, even if the next tier gains one.
std::string UpgradeWindow::StatLines(const framework::ItemData& shown, const framework::ItemData& tested, bool right) {
    const ItemStatRow s = ItemValues::Stats(shown.IdText), t = ItemValues::Stats(tested.IdText);
    const std::string prefix = right ? n::kUpgradeRightPrefix : n::kUpgradeLeftPrefix;
    const std::string end = right ? n::kUpgradeRightLineEnd : n::kUpgradeLeftLineEnd;
    std::string text;
    const auto line = [&](const char* key, int32_t test, const std::string& value) {
        // A stat below 1 on the tested piece gives no line. On the right, a value of 120 becomes
        // the stat's name, then "：[00ff00]120[-]" and a line break: the prefix opens the green
        // colour and the line end closes it.
        if (test >= 1) text += StatKeys::NameOf(key) + prefix + value + end;
    };
    line(n::kStatA, t.statA, std::to_string(s.statA));
    line(n::kStatB, t.statB, std::to_string(s.statB));
    line(n::kStatC, t.statC, std::to_string(s.statC));
    line(n::kStatF, t.statF, std::to_string(s.statF));
    line(n::kStatG, t.statG, std::to_string(s.statG));
    line(n::kStatD, t.statD, std::to_string(s.statD));
    line(n::kStatE, t.statE, std::to_string(s.statE));
    // The paired stats are printed as a range and tested by their first value alone: statA1 of 30
    // and statA2 of 45 give "30-45". They reuse the names of stats A and B.
    line(n::kStatA, t.statA1, std::to_string(s.statA1) + n::kUpgradeRangeSep + std::to_string(s.statA2));
    line(n::kStatB, t.statB1, std::to_string(s.statB1) + n::kUpgradeRangeSep + std::to_string(s.statB2));
    return text;
}

void UpgradeWindow::OnItemChosen(const ui::ItemRef& body) {
    // Another kind of item (picked in another window) leaves this one as it is.
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(body);
    if (!item) return;
    // A piece that does not qualify brings up a notice and leaves the earlier choice, its texts
    // and its cost in place.
    if (!CanUpgrade(*item)) {
        ShowNotice(TextTable::GetText(n::kUpgradeNotEligibleText));
        return;
    }
    if (!upgradeButton) return;  // built without settings
    upgradeButton->gameObject()->SetActive(true);
    tipLabel->gameObject()->SetActive(true);
    selected = item;
    // The next tier's id is the chosen id plus 100, so 50123 leads to 50223. The sum is made in 64
    // bits so that an id near the int32 limit cannot overflow. If no general item is found for it,
    // next stays null and the right side is emptied.
    next = std::dynamic_pointer_cast<framework::GeneralItemData>(
        ui::ItemUtil::GetItemData(std::to_string(int64_t(ItemValues::IdOf(*item)) + 100)));
    leftText->SetText(StatLines(*item, *item, false));
    rightText->SetText(next ? StatLines(*next, *item, true) : std::string());
    leftCell->gameObject()->SetActive(true);
    // Must come after selected is set, which it reads, and before next->State is filled below,
    // because it computes the UpgradeState copied there.
    RefreshCost();
    leftCell->SetOrClearData(selected);
    if (next) {
        // The looked-up item knows only its id, so the chosen piece's own values are carried over
        // before the right cell is given the item to show.
        next->general3 = item->general3;
        next->general4 = item->general4;
        next->State = UpgradeState;
        next->attributeLists = item->attributeLists;
        next->extraListA = item->extraListA;
        next->extraListB = item->extraListB;
        next->attributeList = item->attributeList;
    }
    rightCell->SetOrClearData(next);
}

// Works out the cost of the chosen piece from the settings rows and sets UpgradeState, MaterialId
// and the cost widgets. The first row whose level equals the piece's level is used. If none
// matches, money stays 0 and the text is just the heading.
void UpgradeWindow::RefreshCost() {
    // Build creates materialText and the two cost widgets in one run, so this single test covers
    // them all.
    if (!selected || !materialText) return;
    materialText->SetText("");
    materialText->gameObject()->SetActive(true);
    moneyCost->gameObject()->SetActive(true);
    const framework::JsonValue* rows = NodeAt(config, n::kModule62UpgradeRows);
    // The state begins at 2 and keeps that value when no row matches the level, unless the test
    // for 4 below replaces it.
    UpgradeState = 2;
    std::string text = TextTable::GetTextById(n::kUpgradeMaterialTextId);
    int32_t money = 0;
    // Rows that are missing or not an array count as zero rows, so the loop is skipped.
    const size_t count = rows && rows->IsArray() ? rows->AsArray().size() : 0;
    // The part of the path that selects the price within a row: grade step, separator, part step.
    // With a gradeBase of 5, a grade 5 piece of part 3 gives 0 and 2, and in row 1 the money is
    // then read from "1.money.0", the separator and "2". Parts count from 1 but the path from 0,
    // hence the minus one.
    const std::string step = std::to_string(ItemValues::Grade(*selected) - twin_.gradeBase) + n::kUpgradePathSep +
                             std::to_string(ItemValues::Part(*selected) - 1);
    for (size_t i = 0; i < count; ++i) {
        const std::string row = std::to_string(i);
        if (IntAt(rows, row + n::kUpgradeRowLevel) != ItemValues::Level(*selected)) continue;
        const framework::JsonValue* material = NodeAt(rows, row + n::kUpgradeRowMaterial + step);
        if (material && !material->IsObject()) material = nullptr;
        // Kept in a field because OnMaterialTip later looks up the description of this same
        // material.
        MaterialId = std::to_string(IntAt(material, n::kUpgradeItemId));
        text += ui::ItemUtil::BuildDescription(MaterialId, IntAt(material, n::kUpgradeItemCount), materialText.get(), 2,
                                               true);
        money = IntAt(rows, row + n::kUpgradeRowMoney + step);
        moneyCost->SetObject(scene::CostCheck::Check(money, 4, true));
        // State 0 means the material was found; otherwise the piece's own RowValue4 is the state.
        // A piece with RowValue4 of 2 thus gets 0 with the material and 2 without it.
        UpgradeState = ui::ItemUtil::HasAny(MaterialId) ? 0 : ItemValues::RowValue4(*selected);
        break;
    }
    materialText->SetText(text);
    // A RowValue4 of 4 overrides what the row gave, so such a piece has state 4 even when the
    // material is there.
    if (ItemValues::RowValue4(*selected) == 4) UpgradeState = 4;
    // Updated even while hidden, so that the toggle merely has to show the widget and the amount
    // is already current.
    exchangeCost->SetObject(scene::CostCheck::Check(ItemCatalog::Instance().CheckAmount(money), 3, true));
}

void UpgradeWindow::OnUpgradeClick(engine::GameObject*) {
    if (!selected) return;
    // Confirmation is asked only when RowValue4 is 2 and the state is 0, that is, when the
    // material was found. Every other combination sends at once.
    if (ItemValues::RowValue4(*selected) == 2 && UpgradeState == 0) {
        ui::DialogCallback ok;
        ok += engine::Callback<void()>(this, &UpgradeWindow::SendUpgrade);
        ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kUpgradeConfirmText), std::move(ok), "", {}, 0, false,
                                            24, 400, 250);
        return;
    }
    SendUpgrade();
}

// Called directly or from the dialog's confirm button. The choice is tested again because it may
// have been cleared while the dialog was open.
void UpgradeWindow::SendUpgrade() {
    if (!selected) return;
    const bool cover = coverToggle && coverToggle->GetState();
    // twin_.request points to the derived window's own Upgrade notification, so the matching
    // command and proxy pick it up. The id travels as text and is parsed by the proxy's Fill.
    framework::Send(framework::AppFacade::Instance(), *twin_.request,
                    UpgradeRequestBody{selected->IdText, ItemValues::RowValue3(*selected),
                                       ItemValues::RowValue2(*selected), cover ? 1 : 0});
}

void UpgradeWindow::OnUpgradeDone(int32_t newItemId) {
    next = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(std::to_string(newItemId)));
    const std::string prefix = twin_.mode == ItemListMode::Module60 ? std::string(n::kModule60DonePrefix)
                                                                    : TextTable::GetText(n::kModule61UpgradeDoneText);
    // If the new id is not found as a general item, the notice shows the bare number in place of a
    // name.
    ShowNotice(prefix + (next ? next->itemName : std::to_string(newItemId)));
    // An effect left from an earlier upgrade is destroyed first; assigning the new one over it
    // would lose the handle needed to remove it.
    ClearEffect();
    engine::GameObject* c = contentRoot ? contentRoot.get() : gameObject();
    effect = UIFactory::CreateScaledChild(c, framework::AssetPaths::BundlePath(twin_.effect, n::kItemEffectFolder), 345,
                                          -140, 0);
    if (effect) effect->SetLocalScale(0.9f, 1, 1);
    // The window keeps showing the upgraded piece while the effect plays and is emptied after 65
    // channel ticks.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(n::kUpgradeResetTicks, 1, framework::ChannelListener(this, &UpgradeWindow::ResetAfterUpgrade));
}

// Returns the window to its state before a choice. It runs from the channel some ticks after the
// upgrade, so it tests each handle instead of relying on a complete window.
void UpgradeWindow::ResetAfterUpgrade() {
    if (leftCell) leftCell->SetOrClearData(nullptr);
    if (rightCell) rightCell->SetOrClearData(nullptr);
    // Must be null before RefreshCost runs below, which would otherwise show the cost widgets
    // again for the old piece.
    selected = nullptr;
    SetShown(materialText.get(), false);
    SetShown(tipLabel.get(), false);
    SetShown(moneyCost.get(), false);
    SetShown(upgradeButton.get(), false);
    if (leftText) leftText->SetText("");
    if (rightText) rightText->SetText("");
    // The selected cell is shared by the list pages. It is unmarked before the handle is emptied,
    // since afterwards it could no longer be reached, and both happen before the list is
    // refreshed.
    if (ItemListPage::selectedCell) ItemListPage::selectedCell->SetSelected(false);
    ItemListPage::selectedCell = {};
    RefreshCost();
    if (listPanel) listPanel->Refresh();
    ClearEffect();
}

// Destroys the effect's whole game object, not just the component, and empties the handle, so a
// second call does nothing.
void UpgradeWindow::ClearEffect() {
    if (effect) engine::Object::Destroy(effect->gameObject());
    effect = {};
}

void UpgradeWindow::OnCoverToggle(bool) {
    // The state is read from the toggle itself, the same source SendUpgrade uses, so the visible
    // exchange cost and the request agree.
    if (exchangeCost && coverToggle) exchangeCost->gameObject()->SetActive(coverToggle->GetState());
}

void UpgradeWindow::OnMaterialTip(engine::GameObject*) {
    // MaterialId is whatever RefreshCost stored last; if no item belongs to it, no popup opens.
    ItemPtr item = ui::ItemUtil::GetItemDataFor(MaterialId);
    if (!item) return;
    ui::PositionedPopup::Instance()->Show(item->description, "", 170, 150, 22, 20, -40, true);
}

void UpgradeWindow::OnSwitchClick(engine::GameObject*) {
    if (twin_.switchLevel > 0) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // With a switchLevel of 1050, level 1049 gets the notice and 1050 goes on. A missing local
        // player is refused like one whose level is too low.
        if (!own || own->Level < twin_.switchLevel) {
            ShowNotice(n::kModule61SwitchLocked);
            return;
        }
    }
    // The twin is requested first with 0, then this window's own name goes out with -1.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{twin_.twinWindowName, 0, 0, {}});
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{twin_.windowName, -1, 0, {}});
}

void UpgradeWindow::Close() {
    // The panel is told about the closing while its handle is still held; only then is the handle
    // dropped.
    if (listPanel) listPanel->OnClose();
    listPanel = {};
    ClearEffect();
    // Cancels a reset that is still waiting, so the channel does not call into a closed window. It
    // must name the same object and method as the registration in OnUpgradeDone.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &UpgradeWindow::ResetAfterUpgrade));
    framework::ResourceLoader::Instance().UnloadUnused();
    // Forget takes the mediator out of the facade before the window's own reference is released,
    // and the base class closes the window last, after everything that still needs it.
    Forget();
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
