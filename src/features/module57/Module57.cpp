/*
 * Lets the player put two matching items into slots, choose properties, see the cost and send a
 * request, then plays an effect when the reply arrives. Item taps reach the window through the
 * mediator and fill the first slot, then the second; a change of slots reruns UpdateCost, which
 * also resets the property toggles. The action button checks items, properties and cost, may ask
 * for confirmation, and ends in Submit. From there the body travels as a notification to the
 * command, then to the proxy and the connection, and the reply returns as a Result notification.
 * The two chosen items are static and outlive a window, so Close has to empty them.
 */
#include "features/module57/Module57.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/messages/MainConnection.h"
#include "features/module57/Module57Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0668.h"
#include "net/messages/Msg0669.h"
#include "net/messages/Msg1112.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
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
using ui::ConfigPath;
using ui::UIFactory;

// ---- the window's layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kBackX = 350, kBackY = -335;
constexpr int32_t kBackW = 615, kBackH = 470;
// Slot i stands at kSlotX + kSlotStep * i, so the first is at x 200 and the second at x 500.
constexpr float kSlotX = 200, kSlotStep = 300, kSlotY = -140;
constexpr int32_t kSlotSize = 70, kSlotShowMode = 3, kSlotTapContext = 12;
constexpr float kRemoveX = 40, kRemoveY = 40, kRemoveZ = -10;
constexpr int32_t kRemoveSize = 40, kRemoveDepth = 10;
constexpr float kMarkX = 355, kMarkY = -190;
constexpr int32_t kMarkW = 105, kMarkH = 60;
constexpr float kPanelX = 680, kPanelY = -55;
constexpr int32_t kPanelPageSet = 3, kPanelFirstTab = 1;
constexpr int32_t kTitleText = 107671, kTitleX = 190, kTitleY = -235, kTitleFont = 22;
constexpr int32_t kToggleX = 300, kToggleY = -235, kToggleStep = 50, kToggleText = 107672;
constexpr int32_t kCostX = 355, kCostY = -385, kCostFont = 22;
constexpr int32_t kActionX = 350, kActionY = -440, kActionZ = -10, kActionW = 125, kActionH = 60, kActionFont = 24;
constexpr int32_t kCoverX = 85, kCoverY = -490, kCoverText = 100575;
constexpr float kCostWidgetX = 310, kCostWidgetY = -490, kCostWidgetZ = -0.01f;
constexpr int32_t kHelpText = 100582, kHelpX = 545, kHelpY = -490, kHelpDepth = 3;
constexpr int32_t kHelpTitle = 107406;
constexpr float kEffectX = 357, kEffectY = -240;
// ---- cost and notices
constexpr int32_t kCostKind = 3, kCostLevelFrom = n::kModule57CostLevelFrom, kCostLevelStep = n::kModule57CostLevelStep;
constexpr int32_t kCostPrefixText = 100505;
// In this order: a slot is still empty, the first item has none of the properties asked for, and
// no property toggle is on.
constexpr int32_t kNoticeMissing = 107675, kNoticeAbsent = 107682, kNoticeNoFlags = 107676;
constexpr int32_t kTipCancelText = 105494;
constexpr int32_t kEffectTicks = 110;

std::string TextId(int32_t id) { return TextTable::GetTextById(id); }
void Notice(int32_t id) { ui::NoticeManager::Instance().Show(TextId(id)); }

std::string SlotName(const char* format, size_t i) { return framework::FormatIndexedSafe(format, {std::to_string(i)}); }

// Index becomes the key and Container the class. An id text that does not yield a number gives no
// key at all, and Submit then sends nothing.
std::optional<Module57ItemKey> KeyOf(const framework::ItemData& item) {
    std::optional<int32_t> id = ItemIdNumber(item);
    if (!id) return std::nullopt;
    return Module57ItemKey{*id, item.Index, item.Container};
}

void FillRecord(net::Msg1112& r, const Module57ItemKey& key) {
    r.itemId = key.id;
    r.itemKey = key.key;
    r.itemClass = key.itemClass;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module57Proxy::Module57Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection is taken once here and kept, since SendRequest uses the same one for each
    // request.
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module57Proxy::OnReply);
}

// Copies the body into the wire message. The two item records are allocated only when the body
// holds the item, so an absent item is left out instead of being sent as zeros.
void Module57Proxy::SendRequest(const Module57SubmitBody& body) {
    net::Msg0668 m;
    m.propertyFlags = body.propertyFlags;
    m.coverShortfall = body.coverShortfall;
    if (body.firstItem) {
        m.firstItem = std::make_unique<net::Msg1112>();
        FillRecord(*m.firstItem, *body.firstItem);
    }
    if (body.secondItem) {
        m.secondItem = std::make_unique<net::Msg1112>();
        FillRecord(*m.secondItem, *body.secondItem);
    }
    SendOnMainConnection(connection_, m);
}

void Module57Proxy::OnReply(const net::Msg0669& m) {
    // Only the item id is passed on. The mediator hands it to OnResult, which compares it with the
    // second item.
    framework::Send(framework::AppFacade::Instance(), Module57Note::Result, int32_t{m.itemId});
}

// ---------------------------------------------------------------- command

void Module57Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and kept for later calls. While none can be retrieved
    // the notification is dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module57Proxy>();
    if (!proxy) return;
    if (!Module57Note::Submit.Matches(notification)) return;
    if (const Module57SubmitBody* body = framework::BodyOf(Module57Note::Submit, notification))
        proxy->SendRequest(*body);
}

// ---------------------------------------------------------------- window: build

void Module57Window::Start() {
    WindowBase::Start();
    // The mediator holds a raw pointer to this window, so Close must remove it by name before the
    // window goes away.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module57Mediator>(this));
}

void Module57Window::OnBuilt() {
    const framework::JsonValue* node = ConfigPath::GetNode(Module62Data::GetTable(), n::kModule57ConfigNode);
    // A node that is missing or is not an object leaves config null.
    config = node && node->IsObject() ? node : nullptr;
    // Build only appends to these three lists. Emptying them first keeps index 0 and 1 on the
    // current slots, and 0 to 2 on the current toggles.
    propertyToggles.clear();
    slotCells.clear();
    removeMarks.clear();
    Init(kWidth, kHeight);
    Build();
}

void Module57Window::Build() {
    engine::GameObject* front = contentRoot.get();
    // The panel asks for the slots' items while its mode is this window's.
    ItemListHosts::module57First = [] { return Module57Window::firstItem; };
    // Both lambdas read static members and capture no window, so they can still be called after a
    // window has closed; they then return empty items.
    ItemListHosts::module57Second = [] { return Module57Window::secondItem; };
    {
        auto go = engine::GameObject::Create(n::kItemFeatureShortcutBarName);
        go->transform()->SetParent(front->transform(), false);
        go->SetLayer(front->layer());
        shortcutBar = go->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(n::kItemFeatureShortcutGroup, n::kModule57WindowName);
    }
    // The background and the mark stand on the window itself (the back),
    // above the content's header offset, inside the frame.
    background = SizedSprite(gameObject(), n::kItemFeatureBackSprite, kBackX, kBackY, kBackW, kBackH, 0);
    background->gameObject()->SetName("Background");
    for (size_t i = 0; i < 2; ++i) {
        auto go = engine::GameObject::Create(SlotName(n::kModule57SlotFormat, i));
        go->transform()->SetParent(front->transform(), false);
        go->SetLayer(front->layer());
        go->transform()->SetLocalPosition(engine::Vector3(kSlotX + kSlotStep * float(i), kSlotY, 0));
        // The item list panel's slot cell: the item's upgrade level and grade effect.
        engine::Handle<ui::ItemIconCell> cell(go->AddComponent<ItemSlotCell>().get());
        cell->SetSize(kSlotSize, kSlotSize);
        // Above the window's background (depth 0), which an empty slot's
        // own background would otherwise tie with.
        cell->SetDepth(1);
        cell->SetShowMode(kSlotShowMode);
        cell->SetContextKind(kSlotTapContext);
        // The number on the cell is switched off because a slot stands for one chosen item, not
        // for a stack.
        cell->ShowCountLabel(false);
        // The cell's own tap: the item's detail window.
        cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module57Window::OnSlotTap);
        slotCells.push_back(cell);
        // The slot index is part of the name, and OnRemoveClick tells the two marks apart by name
        // alone, so the names must stay different.
        const std::string removeName = SlotName(n::kModule57RemoveFormat, i);
        auto remove =
            UIFactory::CreateIconCell(go.get(), removeName, n::kModule57RemoveSprite, n::kModule57RemoveSprite, "", 0,
                                      0, uikit::UIObjectEventHandler::Callback(this, &Module57Window::OnRemoveClick),
                                      n::kItemFeatureIconAtlas, true);
        if (remove) {
            remove->SetPosition(kRemoveX, kRemoveY, kRemoveZ);
            remove->SetSize(kRemoveSize, kRemoveSize);
            remove->SetDepth(kRemoveDepth);
            // Hidden until PlaceItem fills the slot.
            remove->gameObject()->SetActive(false);
        }
        // Added even when creation failed, so that index i means the same slot here and in
        // slotCells. Code that reads the list checks for an empty handle.
        removeMarks.push_back(remove);
    }
    mark = SizedSprite(gameObject(), n::kItemWindowMarkSprite, kMarkX, kMarkY, kMarkW, kMarkH, 1);
    mark->gameObject()->SetName(n::kItemWindowMarkSprite);
    itemPanel =
        ItemFeatureLinks().CreatePanel(front, kPanelX, kPanelY, kItemPanelModeModule57, kPanelPageSet, kPanelFirstTab);
    titleLabel = UIFactory::CreateLabel(front, TextId(kTitleText), 0, 0, 100, 30, 20);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(kTitleX, kTitleY, 0));
    titleLabel->gameObject()->SetName("TitleLabel");
    titleLabel->SetFontSize(kTitleFont);
    // The order of names, of kFlags and of the cases in HasProperty must agree, because the
    // toggle's index is the only link between them.
    const std::string toggleNames[3] = {std::to_string(kFlags[0]), std::to_string(kFlags[1]),
                                        n::kModule57PropertyFlag3Name};
    // Toggle k sits 50 units lower than the one before and takes the next text id: y -235, -285
    // and -335 with texts 107672, 107673 and 107674.
    for (int32_t k = 0; k < 3; ++k) {
        auto toggle = UIFactory::CreateGroupedToggle(front, "", 0, 0);
        toggle->SetPosition(kToggleX, kToggleY - kToggleStep * k, 0);
        toggle->gameObject()->SetName(toggleNames[k]);
        toggle->SetText(TextId(kToggleText + k));
        toggle->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module57Window::OnPropertyToggle);
        toggle->SetState(true);
        propertyToggles.push_back(toggle);
    }
    costLabel = UIFactory::CreateLabel(front, "", 0, 0, 100, 30, 20);
    costLabel->transform()->SetLocalPosition(engine::Vector3(kCostX, kCostY, 0));
    costLabel->gameObject()->SetName("CostLabel");
    costLabel->SetFontSize(kCostFont);
    costLabel->SetPivot(4);
    // Set again after the pivot change, so that the label ends at kCostX, kCostY whatever SetPivot
    // does to its transform.
    costLabel->transform()->SetLocalPosition(engine::Vector3(kCostX, kCostY, 0));
    actionButton = UIFactory::CreateWidget(front, "", 0, 0, kActionW, kActionH, kActionFont);
    actionButton->SetPosition(kActionX, kActionY, kActionZ);
    actionButton->SetSize(kActionW, kActionH);
    actionButton->SetDepth(2);
    actionButton->SetText(TextTable::GetText(n::kModule57TextButton));
    actionButton->gameObject()->SetName("Module57Button");
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module57Window::OnActionClick);
    coverToggle = UIFactory::CreateGroupedToggle(front, "", kCoverX, kCoverY);
    coverToggle->gameObject()->SetName("CoverShortfallToggle");
    coverToggle->SetText(TextId(kCoverText));
    // Uses the state handler, not the click handler as the property toggles do, so
    // OnCurrencyToggle is told of a state and not of a clicked object.
    coverToggle->stateHandler = engine::Callback<void(bool)>(this, &Module57Window::OnCurrencyToggle);
    costWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(front, kCostWidgetX, kCostWidgetY, kCostWidgetZ);
    // The same kind goes to CostCheck::Check and selects the currency name in the purchase popup.
    // All three must use one constant or the window would show one currency and name another.
    costWidget->SetKind(kCostKind);
    costWidget->SetDepth(1);
    helpLabel = UIFactory::CreateLabelWithCollider(
        front, TextId(kHelpText), kHelpX, kHelpY,
        uikit::UIObjectEventHandler::Callback(this, &Module57Window::OnHelpClick), 100, 30, 20);
    helpLabel->gameObject()->SetName("objTipHelp");
    helpLabel->SetDepth(kHelpDepth);
}

// ---------------------------------------------------------------- window: slots and candidates

bool Module57Window::IsMatch(const framework::ItemData* a, const framework::ItemData* b) {
    // The comparison a == b is by address: it keeps an item from matching itself, while two
    // separate items with equal values still match if part and part group agree.
    if (!a || !b || a == b) return false;
    return PartOf(*a) == PartOf(*b) && ItemValues::PartGroup(*a) == ItemValues::PartGroup(*b);
}

void Module57Window::ShowRemoveMark(size_t slot, bool shown) {
    // A slot index out of range or a mark that was never created is ignored, so callers need not
    // check.
    if (slot < removeMarks.size() && removeMarks[slot]) removeMarks[slot]->gameObject()->SetActive(shown);
}

void Module57Window::RefreshPanel() {
    if (itemPanel) ItemFeatureLinks().RefreshPanel(itemPanel.get());
}

// Fills the first free slot in order. The first item decides which candidates the panel offers;
// the second is then taken out of that offer. With both slots full a further tap changes nothing
// until one is removed.
void Module57Window::PlaceItem(const ItemFeatureItem& item) {
    // The cells do not exist before Build and are gone after Close. Without this check the static
    // items could be set with no slot to show them.
    if (slotCells.size() < 2) return;
    if (firstItem) {
        if (secondItem) return;
        slotCells[1]->SetOrClearData(item);
        ShowRemoveMark(1, true);
        secondItem = item;
        // Has to follow the assignment above, because RepostCandidates reads secondItem both to
        // pick the tab and to leave that item out.
        RepostCandidates(1);
    } else {
        firstItem = item;
        slotCells[0]->SetOrClearData(item);
        ShowRemoveMark(0, true);
        CollectCandidates(item);
    }
    if (costLabel) costLabel->gameObject()->SetActive(secondItem != nullptr);
    // Runs for the first item too, as this is also the way the property toggles are set to match
    // it.
    UpdateCost();
}

// The item's container decides where partners are sought: 1 searches the own items, 2 the catalog.
// For another container nothing is posted and the panel keeps its list.
void Module57Window::CollectCandidates(const ItemFeatureItem& item) {
    if (!item) return;
    if (item->Container == 1) {
        std::vector<ItemFeatureItem> list;
        for (const ItemFeatureItem& own : ItemFeatureLinks().OwnItems())
            if (IsMatch(item.get(), own.get())) list.push_back(own);
        PostCandidates(list, item);
    } else if (item->Container == 2) {
        std::vector<ItemFeatureItem> sorted;
        for (const auto& g : ItemCatalog::Instance().Rebuild()) sorted.push_back(g);
        PostCandidates(sorted, item);
    }
}

namespace {
// Tab and container go together: 1 fills the first tab, 2 the second, and another value is
// ignored.
void PostToTab(int32_t itemClass, const ItemFeatureEntries& list) {
    if (itemClass == 1)
        framework::Send(framework::AppFacade::Instance(), ItemListNote::FillFirstTab, list);
    else if (itemClass == 2)
        framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab, list);
}
}  // namespace

void Module57Window::PostCandidates(const std::vector<ItemFeatureItem>& list, const ItemFeatureItem& item) {
    // The complete list of matches is stored, with the second item still in it, so that removing
    // that item later can bring it back without a new search.
    candidates = ItemFeatureEntries{};
    const int32_t mode = ItemFeatureLinks().PanelMode();
    for (const ItemFeatureItem& e : list)
        if (IsMatch(item.get(), e.get())) candidates->push_back(ItemFeatureEntry{e, mode});
    // The item is dereferenced without a check; CollectCandidates has already returned for an
    // empty one.
    PostToTab(item->Container, *candidates);
}

// Posts the stored candidates again. Mode 1 leaves out the second item, and another value, such as
// the 2 used on removal, posts them all. With candidates A, B and C and B in the second slot, mode
// 1 posts A and C.
void Module57Window::RepostCandidates(int32_t mode) {
    if (!candidates || !secondItem) return;
    ItemFeatureEntries list;
    for (const ItemFeatureEntry& e : *candidates)
        if (mode != 1 || e.Item != secondItem) list.push_back(e);
    PostToTab(secondItem->Container, list);
}

// Takes over a copy of the list the panel reports. A null list clears the stored one, after which
// RepostCandidates does nothing until new candidates are set.
void Module57Window::SetCandidates(const ItemFeatureEntries* list) {
    if (list)
        candidates = *list;
    else
        candidates.reset();
}

void Module57Window::OnSlotTap(engine::GameObject* clicked) {
    // The handler receives only the clicked object, so the owning cell is found by comparing game
    // objects.
    for (auto& cell : slotCells)
        if (cell && clicked == cell->gameObject()) cell->HandleTap();
}

// Removing the first item also empties the second slot, since the second was chosen to match the
// first. Removing the second keeps the first and offers the full candidate list again.
void Module57Window::OnRemoveClick(engine::GameObject* clicked) {
    for (size_t i = 0; i < removeMarks.size() && i < slotCells.size(); ++i) {
        if (clicked && removeMarks[i] && clicked->name() == removeMarks[i]->gameObject()->name()) {
            if (i == 0) {
                slotCells[0]->SetOrClearData(nullptr);
                firstItem.reset();
                slotCells[1]->SetOrClearData(nullptr);
                secondItem.reset();
                RefreshPanel();
            } else {
                // Must run before secondItem is reset: the repost returns early without it and
                // takes the tab from its container.
                RepostCandidates(2);
                slotCells[1]->SetOrClearData(nullptr);
                secondItem.reset();
            }
        }
        // Runs for both slots on each click. When the first slot is cleared, this step in the next
        // pass finds the second cell empty and hides its mark as well.
        ShowRemoveMark(i, slotCells[i]->GetData() != nullptr);
    }
    UpdateCost();
}

void Module57Window::OnResult(int32_t id) {
    // The cells are reloaded only if the reply names the item now in the second slot. The player
    // may have changed the slots in the meantime; the effect below plays either way.
    if (secondItem && secondItem->IdText == std::to_string(id)) {
        RefreshPanel();
        for (auto& cell : slotCells) {
            ui::ItemRef shown = cell ? cell->GetData() : nullptr;
            if (!shown) continue;
            // Container 1 is looked up among the worn items and the rest in the catalog, both by
            // Index, so that the cell shows the item's current data and not the object it was
            // filled with.
            ui::ItemRef fresh = shown->Container == 1 ? ItemFeatureLinks().WornItem(shown->Index)
                                                      : ItemCatalog::Instance().GetById(shown->Index);
            cell->SetOrClearData(fresh);
        }
    }
    // A reply that comes while the last effect is still showing would otherwise overwrite the
    // handle and leave the old object on screen.
    DestroyEffect();
    doneEffect = UIFactory::CreateScaledChild(
        contentRoot.get(), framework::AssetPaths::BundlePath(n::kModule57DoneEffect, n::kItemFeatureEffectFolder),
        kEffectX, kEffectY, 0);
    if (auto channel = framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName))
        channel->AddListener(kEffectTicks, 1, framework::ChannelListener(this, &Module57Window::DestroyEffect));
}

void Module57Window::DestroyEffect() {
    if (doneEffect) engine::Object::Destroy(doneEffect->gameObject());
    // Clearing the handle makes a repeated call do nothing. That matters because OnResult, the
    // channel listener and Close can each call this.
    doneEffect = {};
}

void Module57Window::OnHelpClick(engine::GameObject*) {
    // Without a help entry in the config the popup still opens, with an empty text.
    ui::PositionedPopup::Instance()->Show(ConfigPath::GetString(config, n::kItemFeatureHelpKey).value_or(""),
                                          TextId(kHelpTitle), 425, 300, 20, 0, 0, true);
}

// ---------------------------------------------------------------- window: properties, cost, request

bool Module57Window::HasProperty(const framework::ItemData& item, int32_t k) {
    // Case k belongs to toggle k and to kFlags[k]. An index outside 0 to 2 counts as a property
    // the item lacks.
    switch (k) {
        case 0:
            return ItemValues::UpgradeLevel(item) > 0;
        case 1:
            return HasAttributeFlag(item);
        case 2:
            return ItemValues::RangeBias(item) > 0;
        default:
            return false;
    }
}

// Works out the price from the second item alone: its quality and level choose the number of cost
// items. Then it refreshes the label, the currency widget and, through UpdateProperties, the
// toggles. With no second item the cost is 0 and the label is hidden.
void Module57Window::UpdateCost() {
    if (secondItem) {
        costItemId = ConfigPath::GetString(config, n::kModule57CostItemKey).value_or("");
        int32_t count = 0;
        if (secondItem->level >= kCostLevelFrom) {
            // The key joins quality and level step, with whole-number division. A level equal to
            // kCostLevelFrom gives step 0, and step 1 begins kCostLevelStep levels higher. Below
            // kCostLevelFrom no key is read and the count stays 0.
            const std::string key = n::kModule57CostCountPrefix + std::to_string(secondItem->quality) +
                                    n::kModule62PathSep +
                                    std::to_string((secondItem->level - kCostLevelFrom) / kCostLevelStep);
            count = ConfigPath::GetInt(config, key);
        }
        ItemPtr costItem = ItemCatalog::Instance().CreateItem(costItemId);
        const int32_t held = costItem ? costItem->count : 0;
        // With 3 cost items needed, 1 held and a price of 20, costItemsEnough is false and
        // currencyCost is 60. An item the catalog cannot create counts as 0 held at price 0.
        costItemsEnough = held >= count;
        currencyCost = (costItem ? costItem->price : 0) * count;
        if (costLabel) {
            std::string description;
            try {
                description = ui::ItemUtil::BuildDescription(costItemId, count, costLabel.get(), 2, 1);
            } catch (const std::invalid_argument& e) {
                engine::Debug::LogWarning(std::string("Module57: ") + e.what());  // a cost item the catalog lacks
            }
            // If the description could not be built, the label shows the prefix alone.
            costLabel->SetText(TextId(kCostPrefixText) + description);
        }
    } else {
        currencyCost = 0;
    }
    if (costLabel) costLabel->gameObject()->SetActive(secondItem != nullptr);
    if (costWidget) {
        try {
            costWidget->SetObject(scene::CostCheck::Check(currencyCost, kCostKind, false));
        } catch (const scene::NoOwnCharacter&) {
            costWidget->SetObject("");  // before the own character arrived
        }
    }
    UpdateProperties();
}

void Module57Window::UpdateProperties() {
    // With an empty first slot the toggles keep their last state.
    if (!firstItem) return;
    // Each toggle is set to whether the first item has that property, so choices made by hand are
    // lost whenever a slot changes.
    for (size_t k = 0; k < propertyToggles.size(); ++k)
        if (propertyToggles[k]) propertyToggles[k]->SetState(HasProperty(*firstItem, int32_t(k)));
    // True even for an item with none of the properties. All toggles are then off, and Submit
    // stops at its own check for zero flags.
    propertiesPresent = true;
}

int32_t Module57Window::CountPropertiesOn() const {
    int32_t on = 0;
    for (const auto& t : propertyToggles)
        if (t && t->GetState()) ++on;
    return on;
}

// Sets propertiesPresent from the toggles that are on and stops at the first whose property the
// first item has, so one is enough. If all toggles are off the old value stays. The caller must
// have made sure that firstItem is set.
void Module57Window::RecheckProperties() {
    for (size_t k = 0; k < propertyToggles.size(); ++k) {
        if (!propertyToggles[k] || !propertyToggles[k]->GetState()) continue;
        propertiesPresent = HasProperty(*firstItem, int32_t(k));
        if (propertiesPresent) return;
    }
}

void Module57Window::OnPropertyToggle(engine::GameObject* clicked) {
    // RecheckProperties and HasProperty below dereference firstItem, so this has to come first.
    if (!firstItem) return;
    if (CountPropertiesOn() != 1) {
        RecheckProperties();
        return;
    }
    ui::GroupedToggle* toggle = clicked ? clicked->GetComponent<ui::GroupedToggle>().get() : nullptr;
    if (!toggle || !toggle->GetState()) return;
    for (size_t k = 0; k < propertyToggles.size(); ++k)
        if (propertyToggles[k].get() == toggle && !HasProperty(*firstItem, int32_t(k))) propertiesPresent = false;
}

void Module57Window::OnCurrencyToggle(bool) {
    // The state is read from the toggle itself, and the argument goes unused.
    const bool on = coverToggle && coverToggle->GetState();
    // Stored under the key that the purchase popup uses, so the toggle and the popup's remembered
    // answer share one value.
    ui::KeyedTipPopup::answers[n::kModule57TipCoverShortfall] = on;
    if (costWidget) costWidget->gameObject()->SetActive(on);
}

void Module57Window::OnActionClick(engine::GameObject*) {
    if (!firstItem || !secondItem) {
        Notice(kNoticeMissing);
        return;
    }
    if (!propertiesPresent) {
        Notice(kNoticeAbsent);
        return;
    }
    const bool coverOn = coverToggle && coverToggle->GetState();
    // Currency may stand in for missing cost items, so either condition alone lets the request go
    // ahead without the purchase popup.
    if (coverOn || costItemsEnough) {
        const int32_t firstLevel = ItemValues::UpgradeLevel(*firstItem);
        const bool toggle0 = !propertyToggles.empty() && propertyToggles[0] && propertyToggles[0]->GetState();
        // Drops an acceptance left from an earlier purchase popup; otherwise Submit would report
        // it for this request too.
        coverAccepted = false;
        // Asks first only if the upgrade level is among the chosen properties and the first item's
        // level is the lower one. Levels 3 and 5 bring up the dialog, while 5 and 5 or 7 and 5 go
        // straight to Submit.
        if (firstLevel >= 0 && firstLevel < ItemValues::UpgradeLevel(*secondItem) && toggle0) {
            framework::ConfirmDialogRequest dialog;
            dialog.message = TextTable::GetText(n::kModule57TextConfirm);
            dialog.first = framework::DialogCallback(this, &Module57Window::Submit);
            dialog.option = 24;
            dialog.width = 400;
            dialog.height = 250;
            framework::services::ShowConfirmDialog(dialog);
        } else {
            Submit();
        }
        return;
    }
    auto kept = ui::KeyedTipPopup::answers.find(n::kModule57TipCoverShortfall);
    if (kept != ui::KeyedTipPopup::answers.end() && kept->second) return;
    // Set before the popup opens because its confirm callback is Submit itself, which reads this
    // flag. If the player cancels, the flag stays set, but a later press writes it anew before it
    // leads to Submit.
    coverAccepted = true;
    ui::KeyedTipPopup::SetVisible(false);
    const std::string text = framework::FormatIndexedSafe(
        TextTable::GetText(n::kItemFeatureTextBuyMissing),
        {std::to_string(currencyCost), TextTable::GetText(scene::CostCheck::kNameKeys[kCostKind])});
    ui::TipCallback confirm;
    confirm.Add(ui::TipCallback::CallbackType(this, &Module57Window::Submit));
    ui::KeyedTipPopup::Show(n::kModule57TipCoverShortfall, text, confirm, {},
                            TextTable::GetText(n::kItemFeatureTextBuyMissingButton), TextId(kTipCancelText));
}

void Module57Window::Submit() {
    // Checked again because Submit also runs as a dialog callback, and the slots may have been
    // emptied while the dialog was open.
    if (!firstItem || !secondItem) return;
    // Rebuilt from zero on each call, since the loop adds one flag value for each toggle that is
    // on. The third toggle alone gives 4.
    propertyFlags = 0;
    for (size_t k = 0; k < propertyToggles.size() && k < 3; ++k)
        if (propertyToggles[k] && propertyToggles[k]->GetState()) propertyFlags += kFlags[k];
    if (propertyFlags == 0) {
        Notice(kNoticeNoFlags);
        return;
    }
    Module57SubmitBody body;
    body.firstItem = KeyOf(*firstItem);
    body.secondItem = KeyOf(*secondItem);
    if (!body.firstItem || !body.secondItem) {
        engine::Debug::LogWarning("Module57: an item id that is no number; nothing sent");
        return;
    }
    body.propertyFlags = propertyFlags;
    // The conditional applies to the whole expression: 1 if the toggle is on or the purchase popup
    // was confirmed, else 0.
    body.coverShortfall = (coverToggle && coverToggle->GetState()) || coverAccepted ? 1 : 0;
    framework::Send(framework::AppFacade::Instance(), Module57Note::Submit, body);
}

void Module57Window::Close() {
    // The cells and marks are released through their handles before the lists are emptied, as the
    // lists are what this window uses to reach them.
    for (auto& cell : slotCells)
        if (cell) cell->Release();
    slotCells.clear();
    for (auto& m : removeMarks)
        if (m) m->DestroyCell();
    removeMarks.clear();
    DestroyEffect();
    // Takes back the listener OnResult may have added, built from the same object and method. A
    // pending call would otherwise reach a window that has closed.
    if (auto channel = framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName))
        channel->RemoveListener(framework::ChannelListener(this, &Module57Window::DestroyEffect));
    // A new window would otherwise start with items set but empty cells, and PlaceItem would treat
    // the first slot as taken.
    firstItem.reset();
    secondItem.reset();
    if (itemPanel) ItemFeatureLinks().ClosePanel(itemPanel.get());
    itemPanel = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kItemFeatureAtlas, n::kItemFeatureAtlasFolder));
    // From here on notifications no longer reach this window. It precedes the base class's Close
    // so that none arrives during or after it.
    framework::AppFacade::Instance().RemoveMediator(Module57Mediator::NAME);
    WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

Module57Mediator::Module57Mediator(Module57Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module57Mediator::ListNotificationInterests() {
    // Must name each notification that HandleNotification has a branch for; one left out here
    // would not be delivered.
    return {Module57Note::Result.Name(), ui::ItemIconCell::ItemTapped.Name(), ItemListNote::Changed.Name()};
}

void Module57Mediator::HandleNotification(framework::INotification& notification) {
    Module57Window* window = Window();
    if (!window) return;
    if (Module57Note::Result.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module57Note::Result, notification)) window->OnResult(*id);
    } else if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const ItemFeatureItem* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification);
        // Only a tapped item that is a GeneralItemData goes into a slot; other kinds of item are
        // ignored.
        if (item && std::dynamic_pointer_cast<framework::GeneralItemData>(*item)) window->PlaceItem(*item);
    } else if (ItemListNote::Changed.Matches(notification)) {
        // The body is passed on even when null, which SetCandidates takes as an order to clear the
        // list.
        window->SetCandidates(framework::BodyOf(ItemListNote::Changed, notification));
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule57() {
    // Ties the Submit notification to the command. The window knows neither command nor proxy, so
    // without this entry its request would go nowhere.
    framework::AppFacade::SetCommandEntry<Module57Command>(framework::CommandSlot::Module57Command,
                                                           {Module57Note::Submit.Name()});
    framework::AppFacade::SetProxyEntry<Module57Proxy>(framework::ProxySlot::Module57Proxy);
    framework::WindowNames::Provide(n::kModule57WindowName, "Module57");
    // Uses the same name constant as the entry above and as the shortcut bar's target in Build, so
    // the three have to change together.
    engine::Class<Module57Window>(n::kModule57WindowName).Base<ui::WindowBase>();
}

}  // namespace features
