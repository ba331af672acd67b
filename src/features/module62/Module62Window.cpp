/*
 * Builds Module62's upgrade window and runs it, with the item on the left and its next level on
 * the right. ShowItem keeps the chosen item, writes the stat texts and asks for the item's state;
 * the reply goes through StoreReply into store, from which Refresh and ShowCosts draw. The action
 * buttons end in SendUpgradeBody, which starts a wait that the reply ends. After a result for the
 * shown item the state is queried again, so store is replaced by the server's values. Close ends
 * the timed calls and removes the mediator.
 */
#include "features/module62/Module62Window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemListPanel.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/module62/Module62Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

namespace {
// ---- the layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kLabelW = 100, kLabelH = 30, kFont = 20;
constexpr float kButtonZ = -10;
// ---- the display pieces of the stat lines
constexpr const char* kStatName = "：";
constexpr const char* kStatLine = "\n";
constexpr const char* kValueSuffix = "%";
constexpr const char* kValueSeparator = "-";
constexpr const char* kNextPrefix = " → ";
constexpr const char* kNextFirst = "";
constexpr const char* kNextSecond = "%";
// Text ids of the window.
constexpr int32_t kTextCurrentCaption = 100571, kTextNextCaption = 100572, kTextMaterialTip = 100574;
constexpr int32_t kTextProgressCaption = 100576, kTextMaxLevel = 100577, kTextOtherItem = 100580;
constexpr int32_t kTextCost = 100505, kTextBuyMissingTitle = 105494, kTextNoItem = 107655;
constexpr int32_t kLevelUpInterval = 110;

std::string Dec(int32_t v) { return std::to_string(v); }
std::string T(int32_t id) { return TextTable::GetTextById(id); }

// A negative depth leaves the label at the depth the factory gave it; the cost label is made that
// way.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y, int depth) {
    auto l = UIFactory::CreateLabel(parent, text, x, y, kLabelW, kLabelH, kFont);
    if (depth >= 0) l->SetDepth(depth);
    return l;
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The entries of a list (or object) node; 0 for none or another value.
int32_t EntryCount(const framework::JsonValue* node) {
    if (!node) return 0;
    if (const auto* a = node->TryArray()) return int32_t(a->size());
    if (const auto* o = node->TryObject()) return int32_t(o->size());
    return 0;
}

// An int of a bonus row; a level past the end of a stat's list reads as 0,
// like any other missing value inside a row.
int32_t RowInt(const framework::JsonValue* row, const std::string& path) {
    // Only the range error becomes 0; any other exception still leaves the function.
    try {
        return ConfigPath::GetInt(row, path);
    } catch (const ui::ConfigRangeError&) {
        return 0;
    }
}

}  // namespace

Module62Window::Module62Window() { Instance = engine::Handle<Module62Window>(this); }

// The mediator is registered before the base starts, so a reply to anything the start sets off
// already finds a listener.
void Module62Window::Start() {
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module62Mediator>(this));
    WindowBase::Start();
}

void Module62Window::OnBuilt() { Build(); }

// Creates the widgets, hides those that need a state reply and may pick a first item. Without a
// configuration table it stops after sizing and naming the window; the widget handles then stay
// empty, which is why ShowItem and Refresh test theirs.
void Module62Window::Build() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule62WindowName);
    const framework::JsonValue* table = Module62Data::GetTable();
    if (!table) return;
    config = ConfigPath::GetNode(table, n::kModule62ItemCount);
    // Bonus rows, value mode and extra materials are all looked up from this node; one that is not
    // an object is treated as missing.
    if (config && !config->IsObject()) config = nullptr;
    const framework::JsonValue* levels = ConfigPath::GetNode(table, n::kModule62MaxLevelList);
    // The highest level is the number of entries, whatever their values: ten entries give 10. It
    // is shared static state, and a missing list leaves its former value.
    if (levels && levels->IsArray()) Module62Data::MaxLevel = EntryCount(levels);
    engine::GameObject* c = contentRoot.get();

    // The background and the mark stand on the window itself, above the
    // content's header offset.
    backgroundSprite = UIFactory::CreateButton(gameObject(), n::kItemWindowBackSprite, 350, -335);
    backgroundSprite->SetDimensions(615, 470);
    backgroundSprite->SetDepth(0);
    mark = UIFactory::CreateButton(gameObject(), n::kItemWindowMarkSprite, 360, -185);
    mark->SetDimensions(105, 60);
    mark->SetDepth(1);
    currentCell = UIFactory::AddChildComponent<ui::ItemIconCell>(c, 190, -137, 0);
    currentCell->gameObject()->SetName("CurrentCell");
    currentCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    currentCell->SetShowMode(3);
    currentCell->ShowCountLabel(false);
    helpMark = UIFactory::CreateScaledChild(
        c, framework::AssetPaths::BundlePath(n::kModule62HelpEffect, n::kItemWindowEffectFolder), 605, -90, 0);
    // The rest is done only when the effect could be created. The box gives it a 50 by 50 tap
    // area, and the relay takes the tap to ShowHelp.
    if (helpMark) {
        engine::GameObject* h = helpMark->gameObject();
        h->SetName("HelpMark");
        auto collider = h->AddComponent<engine::BoxCollider>();
        collider->SetCenter(Vector3(0, 0, 0));
        collider->SetSize(Vector3(50, 50, 0));
        h->AddComponent<uikit::UILabel>()->SetDimensions(10, 10);
        uikit::UIEventRelay::Get(h)->onClick = uikit::UIObjectEventHandler::Callback(this, &Module62Window::ShowHelp);
    }
    Label(c, T(kTextCurrentCaption), 150, -190, 3)->gameObject()->SetName("CurrentCaption");
    currentStats = Label(c, "", 150, -210, 2);
    currentStats->SetSpacingY(5);
    currentStats->SetPivot(uikit::UIElementPivot::TopLeft);
    // Set again after the pivot change, so that this point is the top left corner and further stat
    // lines grow downwards from it.
    currentStats->transform()->SetLocalPosition(Vector3(150, -210, 0));
    currentStats->gameObject()->SetName("CurrentStats");
    nextCaption = Label(c, T(kTextNextCaption), 460, -190, 3);
    nextCaption->gameObject()->SetName("NextCaption");
    nextStats = Label(c, "", 460, -210, 2);
    nextStats->SetSpacingY(5);
    nextStats->SetPivot(uikit::UIElementPivot::TopLeft);
    nextStats->transform()->SetLocalPosition(Vector3(460, -210, 0));
    nextStats->SetAlignment(1);
    nextStats->gameObject()->SetName("NextStats");
    nextCell = UIFactory::AddChildComponent<ui::ItemIconCell>(c, 500, -137, 0);
    nextCell->gameObject()->SetName("NextCell");
    nextCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    nextCell->SetShowMode(2);
    nextCell->ShowCountLabel(false);
    progressCaption = Label(c, T(kTextProgressCaption), 80, -295, 3);
    progressCaption->SetFontSize(22);
    progressCaption->gameObject()->SetName("ProgressCaption");
    progressCaption->gameObject()->SetActive(false);
    progress = UIFactory::AddChildComponent<ui::ValueBar>(c, 170, -295, 0);
    // The bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kItemWindowProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kItemWindowProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    progress->spritePrefix = n::kItemWindowProgressStyle;
    progress->gameObject()->SetName("Progress");
    progress->SetSize(390, 25);
    progress->SetDepth(2);
    progress->SetMax(100);
    store.progress = 0;
    costLabel = Label(c, T(kTextCost), 355, -330, -1);
    costLabel->SetPivot(uikit::UIElementPivot::Center);
    costLabel->transform()->SetLocalPosition(Vector3(355, -330, 0));
    costLabel->gameObject()->SetName("CostLabel");
    extraToggle = UIFactory::CreateGroupedToggle(c, "", 315, -360);
    extraToggle->gameObject()->SetName("ExtraToggle");
    extraToggle->stateHandler = engine::Callback<void(bool)>(this, &Module62Window::UpdateActionButtons);
    currencyToggle = UIFactory::CreateGroupedToggle(c, TextTable::GetText(n::kModule62TextAutoToggle), 85, -490);
    currencyToggle->gameObject()->SetName("CurrencyToggle");
    currencyToggle->stateHandler = engine::Callback<void(bool)>(this, &Module62Window::OnUseCurrencyToggle);
    costWidgetA = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 360, -490, -0.01f);
    costWidgetA->SetKind(3);
    costWidgetA->SetDepth(1);
    costWidgetA->gameObject()->SetName("CostA");
    costWidgetB = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 310, -388, -0.01f);
    costWidgetB->SetKind(0);
    costWidgetB->SetDepth(1);
    costWidgetB->gameObject()->SetName("CostB");
    materialsTip = Label(c, T(kTextMaterialTip), 545, -490, 3);
    materialsTip->gameObject()->SetName(n::kItemWindowTipObject);
    auto tipCollider = materialsTip->gameObject()->AddComponent<engine::BoxCollider>();
    tipCollider->SetSize(Vector3(kLabelW, kLabelH, 0));
    uikit::UIEventRelay::Get(materialsTip->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module62Window::ShowMaterialTip);
    // Makes one action button; the three differ only in text, x position, object name and handler.
    auto button = [&](const char* textKey, int x, const char* name,
                      void (Module62Window::*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateWidget(c, TextTable::GetText(textKey), x, -440, 125, 60, 24);
        b->SetPosition(x, -440, int32_t(kButtonZ));
        b->SetSize(125, 60);
        b->SetDepth(2);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        return b;
    };
    upgradeButton = button(n::kModule62TextUpgrade, 205, "UpgradeButton", &Module62Window::OnUpgradeClick);
    secondButton = button(n::kModule62TextAlt, 520, "SecondButton", &Module62Window::OnAltClick);
    extraButton = button(n::kModule62TextExtra, 360, "ExtraButton", &Module62Window::OnExtraClick);
    {
        auto go = engine::GameObject::Create(n::kItemFeatureShortcutBarName);
        go->transform()->SetParent(c->transform(), false);
        go->SetLayer(c->layer());
        shortcutBar = go->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(n::kItemFeatureShortcutGroup, n::kModule62WindowName);
        shortcutBar->onBuilt = ui::WindowShortcutBar::GameDelegate(this, &Module62Window::OnShortcutGuide);
    }
    // The panel marks the items whose materials are held while this window is open.
    ItemListHosts::module62Open = [] { return bool(Module62Window::Instance); };
    itemList = ItemWindowHooks().OpenItemList(c, 680, -55, ItemWindowListMode::Module62, 1, 0);

    // These depend on the item-state reply and stay hidden until Refresh turns them on; the extra
    // toggle and its button also need an extra material for the item's level.
    for (engine::Component* w : std::initializer_list<engine::Component*>{
             progress.get(), costLabel.get(), extraToggle.get(), currencyToggle.get(), costWidgetA.get(),
             costWidgetB.get(), upgradeButton.get(), secondButton.get(), extraButton.get()})
        SetActive(w, false);

    // With a SelectedKey of -1 the window picks an item itself: the parts are tried in rising
    // order and the first worn one wins, so with parts 2 and 5 worn, part 2 is shown.
    if (ItemWindowHooks().SelectedKey() == -1) {
        for (int32_t part = 1; part <= 12; ++part) {
            if (ItemDataPtr worn = ItemWindowHooks().WornItem(part)) {
                ShowItem(worn);
                break;
            }
        }
    }
    // Runs GuideStep half a second later by its registered name; Close cancels the call if the
    // window goes first.
    Invoke(n::kModule62GuideStepMethod, 0.5f);
}

// Builds two texts that go through the stats of the part: the values at the given level and those
// of the next one. A part without a bonus row gives two empty texts, which ShowItem takes as
// nothing to change.
std::pair<std::string, std::string> Module62Window::StatTexts(const framework::JsonValue* config, int32_t part,
                                                              int32_t level) {
    const framework::JsonValue* list = ConfigPath::GetNode(config, n::kModule62BonusList);
    const int32_t rows = EntryCount(list);
    int32_t found = -1;
    // The first row with the part ends the search. Its index is kept because the row's path is
    // built from it.
    for (int32_t i = 0; i < rows && found < 0; ++i)
        if (ConfigPath::GetInt(config, n::kModule62BonusItem + Dec(i) + n::kModule62BonusPart) == part) found = i;
    // Besides the missing row, this keeps part - 1 inside the range 0 to 11 for the index into
    // PartKeyLists below.
    if (found < 0 || part < 1 || part > 12) return {"", ""};
    const framework::JsonValue* row = ConfigPath::GetNode(config, n::kModule62BonusItem + Dec(found));
    const int32_t mode = ConfigPath::GetInt(config, n::kModule62ValueMode);
    const bool belowMax = level < Module62Data::MaxLevel;
    std::string current, next;
    for (const std::string& k : StatKeys::PartKeyLists()[size_t(part - 1)]) {
        const std::string base = k + n::kModule62PathSep;
        int32_t a = 0, b = 0, na = 0, nb = 0;
        // The lists start at level 1, so the values of level L are entry L - 1 and the coming ones
        // entry L: level 3 reads entries 2 and 3. Level 0 has no entry and shows 0.
        if (level != 0) {
            a = RowInt(row, base + Dec(level - 1) + n::kModule62SuffixA);
            b = RowInt(row, base + Dec(level - 1) + n::kModule62SuffixB);
        }
        if (belowMax) {
            na = RowInt(row, base + Dec(level) + n::kModule62SuffixA);
            nb = RowInt(row, base + Dec(level) + n::kModule62SuffixB);
        }
        std::string present, coming;
        // With a = 10 and b = 12, mode 1 shows 10, mode 2 shows 12% and mode 3 shows 10-12%. The
        // coming value has the same form with the arrow in front.
        switch (mode) {
            case 1:
                present = Dec(a);
                coming = kNextPrefix + Dec(na) + kNextFirst;
                break;
            case 2:
                present = Dec(b) + kValueSuffix;
                coming = kNextPrefix + Dec(nb) + kNextSecond;
                break;
            default:  // 3, and any other mode: both values
                present = Dec(a) + kValueSeparator + Dec(b) + kValueSuffix;
                coming = kNextPrefix + Dec(na) + kValueSeparator + Dec(nb) + kValueSuffix;
                break;
        }
        current += StatKeys::NameOf(k) + kStatName + present + kStatLine;
        next += belowMax ? StatKeys::NameOf(k) + kStatName + coming + kStatLine : T(kTextMaxLevel);
    }
    return {current, next};
}

// Reads item without a test, so callers must hold one. Container and Index are the pair
// OnUpgradeResult compares with a reply to see whether it concerns the shown item.
Module62ItemKey Module62Window::KeyOf() const { return {item->IdText, item->Container, item->Index}; }

// Makes an item the current one and asks for its state. Only the stat texts change at once; cells,
// progress and costs follow when the reply arrives. Null, or an item that is no GeneralItemData,
// clears the choice, and the action buttons then do nothing.
void Module62Window::ShowItem(const ItemDataPtr& chosen) {
    auto general = std::dynamic_pointer_cast<framework::GeneralItemData>(chosen);
    if (!general) {
        item.reset();
        return;
    }
    item = general;
    // No bonus row for the item's part: both lists keep what they showed.
    const auto [current, next] = StatTexts(config, item->part, ItemValues::UpgradeLevel(*item));
    if (!current.empty() || !next.empty()) {
        if (currentStats) currentStats->SetText(current);
        if (nextStats) nextStats->SetText(next);
    }
    framework::Send(framework::AppFacade::Instance(), Module62Note::QueryItem, KeyOf());
}

// A cost the reply left out becomes 0, and a shortfall cost of 0 later means there is nothing to
// offer for purchase. The material list keeps its absence, because ShowCosts must tell no list
// from a list.
void Module62Window::StoreReply(const Module62ItemState& body) {
    store.progress = body.progress;
    store.costA = body.costA.value_or(0);
    store.costB = body.costB.value_or(0);
    store.materials = body.materials;
    store.extraValue = body.extraValue.value_or(0);
    store.shortfallCost = body.shortfallCost.value_or(0);
    Refresh();
}

void Module62Window::Refresh() {
    // A reply can arrive after the choice was cleared, or when Build stopped early; there is
    // nothing to draw then.
    if (!item || !upgradeButton) return;
    upgradeButton->SetEnabled(true);
    currentCell->SetOrClearData(nullptr);
    nextCell->SetOrClearData(nullptr);
    const int32_t level = ItemValues::UpgradeLevel(*item);
    const bool belowMax = level < Module62Data::MaxLevel;
    if (belowMax) {
        for (engine::Component* w : std::initializer_list<engine::Component*>{
                 progress.get(), costLabel.get(), currencyToggle.get(), costWidgetB.get(), upgradeButton.get(),
                 secondButton.get(), nextCell.get(), progressCaption.get()})
            SetActive(w, true);
        // The toggle and the buy question share one remembered answer, so an answer kept there
        // sets the toggle here. Without an entry the toggle keeps its state.
        const auto remembered = ui::KeyedTipPopup::answers.find(n::kTipModule62UseCurrency);
        if (remembered != ui::KeyedTipPopup::answers.end()) currencyToggle->SetState(remembered->second);
        SetActive(costWidgetA.get(), currencyToggle->GetState());
        progress->SetValue(store.progress);
        progress->SetText(Dec(store.progress) + kValueSuffix);
        ShowCosts();
    } else {
        for (engine::Component* w : std::initializer_list<engine::Component*>{
                 progress.get(), costLabel.get(), currencyToggle.get(), extraToggle.get(), costWidgetA.get(),
                 costWidgetB.get(), upgradeButton.get(), secondButton.get(), extraButton.get(), progressCaption.get()})
            SetActive(w, false);
    }
    currentCell->SetContextKind(12);
    currentCell->SetOrClearData(item);
    // The preview is an object of its own, so raising its level leaves the chosen item untouched.
    // It is filled from the id and then takes over the item's own attributes. An item at level 1
    // is previewed at 2, one at the highest level at that same level.
    auto preview = std::make_shared<framework::GeneralItemData>();
    preview->Fill(item->IdText);
    preview->general3 = belowMax ? level + 1 : Module62Data::MaxLevel;
    preview->attributeLists = item->attributeLists;
    preview->extraListA = item->extraListA;
    preview->extraListB = item->extraListB;
    preview->attributeList = item->attributeList;
    preview->general4 = item->general4;
    preview->State = item->State;
    nextCell->SetContextKind(12);
    nextCell->SetOrClearData(preview);
}

// Writes the material line, the extra material and the two costs, and sets materialsEnough, by
// which OnUpgradeClick decides. Without a list in store the label is emptied and the rest is
// skipped, the cost widgets included.
void Module62Window::ShowCosts() {
    costLabel->SetText("");
    if (!store.materials) return;
    materialsEnough = true;
    std::string text = T(kTextCost);
    for (const Module62Material& m : *store.materials) {
        // Overwritten by each material in turn, so ShowMaterialTip describes the last one in the
        // list.
        tipItemId = m.itemId;
        // A material whose text cannot be built is logged and left out of the line; the others
        // still appear, and its count is still tested below.
        try {
            text += ui::ItemUtil::BuildDescription(m.itemId, m.count, costLabel.get(), 2, true);
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("Module62: material ") + m.itemId + ": " + e.what());
        }
        if (!ui::ItemUtil::HasAtLeast(m.itemId, m.count)) materialsEnough = false;
    }
    costLabel->SetText(text);
    extraEnough = true;
    const int32_t level = item ? ItemValues::UpgradeLevel(*item) : 0;
    // The key is the item's present level, so level 1 reads "extra.1". A missing or empty node
    // means this level has no extra material.
    const framework::JsonValue* node = ConfigPath::GetNode(config, n::kModule62ExtraPrefix + Dec(level));
    hasExtra = EntryCount(node) > 0;
    SetActive(extraToggle.get(), hasExtra);
    // hasExtra must be set before this call, which reads it: a toggle left on from another item
    // then does not bring up the extra button for an item without an extra.
    UpdateActionButtons(extraToggle->GetState());
    if (hasExtra) {
        extraItemId = Dec(ConfigPath::GetInt(node, n::kModule62ExtraItemId));
        const int32_t count = ConfigPath::GetInt(node, n::kModule62ExtraCount);
        std::string caption;
        try {
            caption = ui::ItemUtil::BuildDescription(extraItemId, count, extraToggle->label.get(), 2, true);
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("Module62: extra material ") + extraItemId + ": " + e.what());
        }
        extraToggle->SetText(caption);
        if (!ui::ItemUtil::HasAtLeast(extraItemId, count)) extraEnough = false;
    }
    costWidgetA->SetObject(scene::CostCheck::Check(store.costA, 3, true));
    costWidgetB->SetObject(scene::CostCheck::Check(store.costB, 4, true));
}

// Shows either the upgrade and second buttons or the extra button in their place. It is the extra
// toggle's handler, and ShowCosts calls it when the item or its level may have changed.
void Module62Window::UpdateActionButtons(bool state) {
    const bool extra = state && hasExtra;
    SetActive(upgradeButton.get(), !extra);
    SetActive(secondButton.get(), !extra);
    SetActive(extraButton.get(), extra);
}

void Module62Window::OnUseCurrencyToggle(bool state) {
    // Kept with the popup's shared answers and not in the window, so the choice outlives the
    // window and Refresh finds it again.
    ui::KeyedTipPopup::answers[n::kTipModule62UseCurrency] = state;
    SetActive(costWidgetA.get(), state);
}

// True from a send until its reply, but for less than kReplyWaitSeconds, so a reply that never
// comes does not block the buttons for good. That also covers a request the proxy drops because of
// an unreadable item id.
bool Module62Window::WaitingForReply() const {
    return waitingSince_ && engine::Time::realtimeSinceStartup() - *waitingSince_ < kReplyWaitSeconds;
}

void Module62Window::OnUpgradeClick(engine::GameObject*) {
    if (!item || WaitingForReply()) return;
    const int32_t shortfall = store.shortfallCost;
    const bool toggle = currencyToggle && currencyToggle->GetState();
    // With the currency toggle on, missing materials do not hold the request back. payShortfall is
    // cleared so that a purchase offered on an earlier click does not count for this one.
    if (toggle || materialsEnough) {
        payShortfall = false;
        SendUpgrade();
        return;
    }
    if (shortfall == 0) return;
    if (ui::KeyedTipPopup::Answered(n::kTipModule62UseCurrency)) return;
    // Set before the question opens, because SendUpgrade runs as its confirmation and reads the
    // flag to send useCurrency 1 although the toggle is off.
    payShortfall = true;
    ui::KeyedTipPopup::SetVisible(false);
    const std::string text = FormatIndexedSafe(TextTable::GetText(n::kModule62TextBuyMissing),
                                               {Dec(shortfall), TextTable::GetText(scene::CostCheck::kNameKeys[3])});
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module62Window::SendUpgrade);
    ui::KeyedTipPopup::Show(n::kTipModule62UseCurrency, text, confirm, {},
                            TextTable::GetText(n::kModule62TextBuyMissingButton), T(kTextBuyMissingTitle));
}

void Module62Window::OnAltClick(engine::GameObject*) {
    if (!item || WaitingForReply()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // The half second is counted from a click time kept in GameGlobals, not in this window, so a
    // click noted there by other code holds this one back as well.
    if (now - ui::GameGlobals::LastClickTime <= 0.5f) return;
    ui::GameGlobals::LastClickTime = now;
    SendAltUpgrade();
}

void Module62Window::OnExtraClick(engine::GameObject*) {
    if (!item || WaitingForReply()) return;
    SendUpgradeBody(currencyToggle->GetState() ? 1 : 0, 0, 1);
}

void Module62Window::SendUpgrade() {
    // Tested again because this also runs as the confirmation of the question, by which time the
    // choice may be cleared or another request under way.
    if (!item || WaitingForReply()) return;
    const bool toggle = currencyToggle && currencyToggle->GetState();
    SendUpgradeBody(toggle || payShortfall ? 1 : 0, 0, 0);
}

void Module62Window::SendAltUpgrade() { SendUpgradeBody(currencyToggle->GetState() ? 1 : 0, 1, 0); }

// All three kinds of upgrade end here. The pair variantA, variantB is 0, 0 for the upgrade button,
// 1, 0 for the second and 0, 1 for the extra button.
void Module62Window::SendUpgradeBody(int32_t useCurrency, int32_t variantA, int32_t variantB) {
    if (!item) return;
    // The wait starts before the notification goes out; set afterwards, it could restart a wait
    // whose answer already came in during the send.
    waitingSince_ = engine::Time::realtimeSinceStartup();
    ++upgradesSent;
    framework::Send(framework::AppFacade::Instance(), Module62Note::Upgrade,
                    Module62UpgradeBody{KeyOf(), useCurrency, variantA, variantB});
}

void Module62Window::OnUpgradeResult(const Module62UpgradeResult& body) {
    // Any reply ends the wait, whichever item it is about, so this stands before the tests that
    // may return.
    waitingSince_.reset();
    if (!item) return;
    // The player may have chosen another item since the send. Progress of the former one must not
    // be added to store, so only a notice is shown.
    if (body.rowValue3 != item->Container || body.itemB != item->Index) {
        ui::NoticeManager::Instance().Show(T(kTextOtherItem));
        return;
    }
    // The reply carries the progress gained, not the new total: 35 in store and 20 gained give 55.
    // A level-up starts again at 0.
    store.progress += body.progress;
    if (body.levelUp == 1) {
        store.progress = 0;
        // Raised before ShowItem, which takes the stat texts from the item's level.
        item->general3 += 1;
        ShowItem(item);
        // Effects of an earlier level-up may still be there; removing them first leaves just the
        // new ones in the list.
        DestroyEffects();
        engine::GameObject* c = contentRoot.get();
        auto effect = [&](const char* name, float x, float y) {
            auto e = UIFactory::CreateScaledChild(
                c, framework::AssetPaths::BundlePath(name, n::kItemWindowEffectFolder), x, y, 0);
            levelUpEffects.push_back(e);
            return e;
        };
        if (auto a = effect(n::kModule62LevelUpA, 350, -295)) a->transform()->SetLocalScale(Vector3(1, 0.8f, 1));
        effect(n::kModule62LevelUpB, 500, -137);
        effect(n::kModule62LevelUpC, 357, -240);
        // A single call that clears the effects after kLevelUpInterval. Close removes the listener
        // in case the window goes first.
        framework::EventChannels::Get(n::kDefaultChannelName)
            ->AddListener(kLevelUpInterval, 1, framework::ChannelListener(this, &Module62Window::DestroyEffects),
                          nullptr, -1);
    }
    // store now holds only a locally added value, so the state is asked for again; the reply
    // replaces progress and costs and redraws the window.
    framework::Send(framework::AppFacade::Instance(), Module62Note::QueryItem, KeyOf());
    ItemWindowHooks().RefreshItemList(itemList.get());
}

// Points the guide at the upgrade button, but only while the guide is at this window. Without an
// item there is nothing to upgrade, so a notice is shown and the guide ends.
void Module62Window::GuideStep() {
    if (!GuideSession::IsCurrent(std::string(n::kModule62WindowName))) return;
    if (!item) {
        ui::NoticeManager::Instance().Show(T(kTextNoItem));
        GuideSession::End();
        return;
    }
    if (upgradeButton)
        GuideSession::Start(
            upgradeButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

void Module62Window::ShowHelp(engine::GameObject*) {
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(TextTable::GetText(n::kModule62TextHelp), "", 450, 250, 22, -330, 120, true);
}

void Module62Window::ShowMaterialTip(engine::GameObject*) {
    // Empty until ShowCosts has gone through at least one material.
    if (tipItemId.empty()) return;
    auto tip = ui::ItemUtil::GetItemDataFor(tipItemId);
    if (!tip) return;
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(tip->description, "", 170, 150, 22, 20, -40, true);
}

// Called by the timed listener, before a new level-up's effects and from Close. Clearing the list
// makes a repeated call do nothing, and an effect that was not created is skipped.
void Module62Window::DestroyEffects() {
    for (auto& e : levelUpEffects)
        if (e) engine::Object::Destroy(e->gameObject());
    levelUpEffects.clear();
}

void Module62Window::OnShortcutGuide() {
    // GuideStep serves the guide when it is at this window; here it is on its way to another one,
    // so the shortcut named by guideName is pointed out instead.
    if (!GuideSession::IsActive() || GuideSession::IsCurrent(std::string(n::kModule62WindowName)) || !shortcutBar)
        return;
    if (ui::SpriteButton* child = shortcutBar->FindChildComponent(GuideSession::guideName.value_or("")))
        GuideSession::Start(child->gameObject(), nullptr, 1, 0.01f);
}

void Module62Window::Close() {
    // A second call returns here, so the teardown below runs once for an open window.
    if (!IsOpen()) return;
    if (itemList) ItemWindowHooks().CloseItemList(itemList.get());
    itemList = {};
    if (helpMark) engine::Object::Destroy(helpMark->gameObject());
    helpMark = {};
    if (currentCell) currentCell->Release();
    currentCell = {};
    if (nextCell) nextCell->Release();
    nextCell = {};
    if (nextCaption) nextCaption->SetText("");
    nextCaption = {};
    DestroyEffects();
    // The listener and the delayed GuideStep would both call into this window, so they are taken
    // back before the base closes it. The listener is built from the same object and method as in
    // OnUpgradeResult, which is how the channel can recognise it.
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module62Window::DestroyEffects));
    CancelInvoke(n::kModule62GuideStepMethod);
    // The mediator holds this window, so it is removed before the base closes it and later
    // notifications no longer lead here.
    framework::AppFacade::Instance().RemoveMediator(Module62Mediator::NAME);
    WindowBase::Close();
}

}  // namespace features
