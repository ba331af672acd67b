/*
 * Runs a window in which the player trades held items for offered ones. A request goes out as a
 * note to the command, which calls the proxy to send the message; the reply comes back through the
 * proxy as a note, and the mediator hands it to the window. The window turns the list into entries
 * with the number of times each can be exchanged, shows them in a grid and shows the chosen one in
 * detail. The chosen cell is a static handle shared by cells and window, and must be emptied
 * before new rows are meant to select their own first cell.
 */
#include "features/module04/Module04.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/messages/MainConnection.h"
#include "features/module04/Module04Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0365.h"
#include "net/messages/Msg0366.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0368.h"
#include "net/messages/Msg1028.h"
#include "net/messages/Msg1029.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kShortcutGroup = 6;
// Row i of the tabs sits at kTabTop - kTabStep * i, so row 2 is at -80 - 140 = -220. A height of
// 60 in steps of 70 leaves a gap of 10.
constexpr int32_t kTabX = 105, kTabTop = -80, kTabStep = 70, kTabW = 155, kTabH = 60, kTabFont = 24;
constexpr int32_t kHiddenKind = 117;
constexpr int32_t kHintText = 107409, kCaptionText = 100504, kOneText = 107400, kMaxText = 107408;
constexpr int32_t kCostLeadText = 107407, kFilterText = 107405;
constexpr int32_t kIconSize = 70, kItemMode = 12;
constexpr float kDetailX = 440, kDetailY = -245;
// Cost icon places around the detail icon, by row. Three icons stand left
// and right of it and above the detail's caption (at y -195), not on it.
constexpr float kLayout4[4][2] = {{330, -190}, {550, -190}, {330, -300}, {550, -300}};
// Measured from the detail icon at (440, -245): two icons 110 to either side and the third 120
// above.
constexpr float kLayout3[3][2] = {{330, -245}, {550, -245}, {440, -125}};
constexpr float kLayout2[2][2] = {{330, -245}, {550, -245}};
// MaxTimes starts from this number, so it is also the count given to an offer that has no costs.
constexpr int32_t kNoCostLimit = 999999;
constexpr int32_t kExchangeMode = 2;
constexpr int32_t kEffectFrames = 125;
constexpr float kDefaultTabDelay = 0.15f;

std::shared_ptr<framework::EventChannel> SharedChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// A lookup that throws leaves the item null, and the icon cells are then given null instead of the
// error ending the whole list. value4 travels to the cell in the item's State.
std::shared_ptr<framework::ItemData> OfferedItem(int32_t itemId, int32_t value4) {
    std::shared_ptr<framework::ItemData> item;
    try {
        item = ui::ItemUtil::GetItemDataFor(std::to_string(itemId));
    } catch (const std::exception&) {}
    if (item) item->State = value4;
    return item;
}

// Falls back to the bare id, so that an item without a usable record still gets a readable label.
std::string ColoredName(int32_t itemId) {
    try {
        return ui::ItemUtil::ColoredNameById(std::to_string(itemId));
    } catch (const std::exception&) {
        return std::to_string(itemId);
    }
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module04Proxy::Module04Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module04Proxy");
    framework::OnReply(this, &Module04Proxy::OnListReply);
    // This reply is taken as a raw packet, unlike the list reply above, because OnExchangeReply
    // has to read the result code before it unpacks the payload.
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0368())),
                                       framework::MessageHandler(this, &Module04Proxy::OnExchangeReply));
}

void Module04Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module04Proxy::RequestList(int32_t kind) {
    net::Msg0365 m;
    m.kind = kind;
    SendOn(m);
}

void Module04Proxy::RequestExchange(const Module04Exchange& request) {
    net::Msg0367 m;
    m.kind = request.kind;
    m.itemId = request.itemId;
    m.times = request.times;
    m.mode = request.mode;
    SendOn(m);
}

void Module04Proxy::OnListReply(std::shared_ptr<const net::Msg0366> m) {
    // The message is passed on as a shared pointer, so it stays alive while the note is handled;
    // OnList copies what it needs.
    framework::Send(framework::AppFacade::Instance(), Module04Note::ListReady, std::move(m));
}

void Module04Proxy::OnExchangeReply(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A refused exchange ends here without a note, so the window keeps its counts and plays no
    // effect.
    if (!p || p->ResultCode() != 0) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0368>(p->Payload());
    if (!m) return;
    // Only the kind and the item come from the reply. Times and mode keep their defaults, so a
    // receiver must not read them as the result.
    framework::Send(framework::AppFacade::Instance(), Module04Note::Exchanged, Module04Exchange{m->kind, m->itemId});
}

// ---------------------------------------------------------------- command

Module04Command::Module04Command() : proxy(framework::RetrieveProxy<Module04Proxy>()) {}

void Module04Command::Execute(framework::INotification& notification) {
    // The command may have been made before the proxy was registered, so a missing proxy is looked
    // up again. If there is still none, the request is dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module04Proxy>();
    if (!proxy) return;
    if (const int32_t* kind = framework::TryBodyOf(Module04Note::RequestList, notification))
        proxy->RequestList(*kind);
    else if (const Module04Exchange* request = framework::TryBodyOf(Module04Note::Exchange, notification))
        proxy->RequestExchange(*request);
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module04Mediator::ListNotificationInterests() {
    return {Module04Note::ListReady.Name(), Module04Note::Exchanged.Name(), Module04Note::EntrySelected.Name()};
}

// EntrySelected may arrive without a body, from a cell that holds no offer. It is therefore
// matched by name, and a missing body reaches ShowEntry as null, which clears the detail area.
void Module04Mediator::HandleNotification(framework::INotification& notification) {
    Module04Window* window = Window();
    if (!window) return;
    if (const auto* list = framework::TryBodyOf(Module04Note::ListReady, notification))
        window->OnList(list->get());
    else if (const Module04Exchange* result = framework::TryBodyOf(Module04Note::Exchanged, notification))
        window->OnExchanged(*result);
    else if (Module04Note::EntrySelected.Matches(notification))
        window->ShowEntry(framework::BodyOf(Module04Note::EntrySelected, notification));
}

// ---------------------------------------------------------------- cell

void Module04Cell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module04Cell::OnClick);
    ListCell::Build();
    costs.clear();
    background = UIFactory::CreateButton(gameObject(), n::kModule04CellSprite, 82.5f, 0);
    background->SetDimensions(275, 95);
    background->gameObject()->SetName(n::kModule04CellBackgroundName);
    background->SetDepth(0);
    iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    iconCell->gameObject()->SetName(n::kModule04CellIconName);
    iconCell->SetSize(kIconSize, kIconSize);
    // The number of possible exchanges is shown by the cell's own badge instead.
    iconCell->ShowCountLabel(false);
    iconCell->SetPosition(-5, 0, 0);
    iconCell->SetDepth(3);
    nameLabel = UIFactory::CreateLabel(gameObject(), "", 108, 0, 100, 30, 20);
    nameLabel->SetDepth(2);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    nameLabel->gameObject()->SetName(n::kModule04CellNameName);
    nameLabel->transform()->SetLocalPosition(Vector3(108, 0, 0));
    badge = UIFactory::CreateButton(gameObject(), n::kModule04BadgeSprite, 200, 20);
    badge->SetDepth(3);
    badge->SetDimensions(25, 25);
    badge->gameObject()->SetName(n::kModule04BadgeName);
    // Hidden until SetData gets an offer that can be exchanged at least once.
    badge->gameObject()->SetActive(false);
    badgeLabel = UIFactory::CreateLabel(badge->gameObject(), "", -1, -1, 100, 30, 20);
    badgeLabel->SetPivot(uikit::UIElementPivot::Center);
    badgeLabel->SetDepth(4);
    badgeLabel->transform()->SetLocalPosition(Vector3(-1, -1, 0));
    badgeLabel->gameObject()->SetName(n::kModule04BadgeLabelName);
}

// The grid reuses its cells, so this may run many times on one cell, and everything shown has to
// be set anew from the given row.
void Module04Cell::SetData(const engine::Value& item) {
    const Module04Entry* e = item.TryAs<Module04Entry>();
    // Only an offer is shown; anything else leaves the cell as it is.
    if (!e) {
        // Dropping the entry makes a later click send the note without a body.
        entry.reset();
        return;
    }
    entry = *e;
    // With nothing selected, the first cell to be filled selects itself and announces its offer.
    // That is how the detail area gets its content after a new list, a tab change or a filter
    // change.
    if (!Module04Window::SelectedCell) {
        Module04Window::SelectedCell = engine::Handle<Module04Cell>(this);
        SetSelected(true);
        framework::Send(framework::AppFacade::Instance(), Module04Note::EntrySelected, *entry);
    }
    // After Release the icon is gone, and the cell takes no more data for display.
    if (!iconCell) return;
    iconCell->SetContextKind(kItemMode);
    itemData = OfferedItem(e->itemId, e->value4);
    iconCell->SetOrClearData(itemData);
    nameLabel->SetText(ColoredName(e->itemId));
    costs = e->costs;
    // The text is written even for 0, but the badge is shown only from 1 upwards.
    badgeLabel->SetText(std::to_string(e->times));
    badge->gameObject()->SetActive(e->times > 0);
}

void Module04Cell::SetSelected(bool selected) {
    if (background) background->SetSpriteName(selected ? n::kModule04CellSelectedSprite : n::kModule04CellSprite);
}

void Module04Cell::OnClick(engine::GameObject*) {
    // The previous cell may be this very one. It is switched off first and on again below, so
    // clicking the selected cell leaves it selected.
    if (Module04Cell* previous = Module04Window::SelectedCell.get()) previous->SetSelected(false);
    Module04Window::SelectedCell = engine::Handle<Module04Cell>(this);
    SetSelected(true);
    if (entry)
        framework::Send(framework::AppFacade::Instance(), Module04Note::EntrySelected, *entry);
    else
        framework::AppFacade::Instance().SendNotification(Module04Note::EntrySelected.Name());
}

// Emptying the handle makes a second call harmless to the icon and stops SetData at its icon
// check.
void Module04Cell::Release() {
    if (iconCell) iconCell->Release();
    iconCell = {};
}

// ---------------------------------------------------------------- window

int32_t Module04Window::AmountOf(int32_t itemId) {
    // If HeldAmount is set, it replaces the catalog as the source of all amounts in this window.
    // Otherwise an item the catalog cannot provide counts as 0.
    if (HeldAmount) return HeldAmount(itemId);
    ItemPtr item = ItemCatalog::Instance().CreateItem(std::to_string(itemId));
    return item ? item->count : 0;
}

Module04Window::Module04Window() = default;
Module04Window::~Module04Window() = default;

void Module04Window::Start() {
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module04Mediator>(this));
    // The configuration is read before WindowBase::Start, because Build makes its tabs from kinds
    // and configNode.
    const framework::JsonValue* node = ConfigPath::GetNode(Module62Data::GetTable(), n::kModule04ConfigPath);
    // The node is a plain pointer into the table of Module62Data, so that table must stay in place
    // while the window is open. A node that is not an object counts as absent.
    configNode = node && node->IsObject() ? node : nullptr;
    kinds.clear();
    if (const framework::JsonValue* list = ConfigPath::GetNode(configNode, n::kModule04KindsKey);
        list && list->IsArray())
        for (const framework::JsonValue& k : list->AsArray()) kinds.push_back(int32_t(k.AsInt()));
    // The start kind is stored under the index followed by the suffix, so index 0 reads the key
    // that begins with 0.
    currentKind =
        ConfigPath::GetInt(configNode, std::to_string(Module04Start::InitialTabIndex) + n::kModule04StartSuffix);
    WindowBase::Start();
    // An index outside the categories asks for nothing.
    const int32_t index = Module04Start::InitialTabIndex;
    if (index >= 0 && size_t(index) < kinds.size())
        framework::Send(framework::AppFacade::Instance(), Module04Note::RequestList, kinds[size_t(index)]);
}

void Module04Window::OnBuilt() {
    Init(kWidth, kHeight);
    Build();
}

void Module04Window::Build() {
    engine::GameObject* content = contentRoot.get();
    shortcutBar = UIFactory::AddChildComponent<ui::WindowShortcutBar>(content, 0, 0, 0);
    shortcutBar->SetTarget(kShortcutGroup, Module04Start::kWindowName);
    // Makes one backing picture; the depth decides the stacking, with the two inner panels at 1
    // above the back at 0.
    auto panel = [&](const char* sprite, float x, float y, int32_t w, int32_t h, int32_t depth, const char* name) {
        auto s = UIFactory::CreateButton(content, sprite, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        s->gameObject()->SetName(name);
        return s;
    };
    backPanel = panel(n::kModule04BackSprite, 583, -280, 780, 470, 0, n::kModule04BackName);
    leftPanel = panel(n::kModule04PanelSprite, 435, -280, 455, 450, 1, n::kModule04LeftName);
    rightPanel = panel(n::kModule04PanelSprite, 820, -280, 290, 450, 1, n::kModule04RightName);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int32_t kind = kinds[i];
        if (kind == kHiddenKind && !Module04Start::Kind117Shown) continue;  // its row stays empty
        // The kind as text becomes the tab object's name. OnTab and SelectDefaultTab turn that
        // name back into a number and UpdateTabBadges compares it, so it must stay a plain
        // integer.
        auto tab = UIFactory::CreateIconCell(content, std::to_string(kind), n::kModule04TabSprite,
                                             n::kModule04TabSelectedSprite, "", kTabX, kTabTop - kTabStep * int32_t(i),
                                             uikit::UIObjectEventHandler::Callback(this, &Module04Window::OnTab),
                                             ui::widgets::kSharedAtlasKey, false);
        tab->labelFontSize = kTabFont;
        tab->SetText(ConfigPath::GetString(configNode, std::to_string(kind) + n::kModule04CaptionSuffix).value_or(""),
                     true);
        tab->SetSize(kTabW, kTabH);
        tab->SetDepth(5);
        tab->SetPartColor(1, 1, 1, 1);
        tab->SetPartPosition(-1, -1, 0);
        tabs.push_back(tab);
    }
    hintLabel = UIFactory::CreateLabel(content, TextTable::GetTextById(kHintText), 80, -510, 100, 30, 20);
    hintLabel->SetPivot(uikit::UIElementPivot::Center);
    hintLabel->SetEffectStyle(2);
    // The position is given again after the pivot is set, so the label ends at this point whatever
    // the pivot change did to it.
    hintLabel->transform()->SetLocalPosition(Vector3(80, -510, 0));
    hintLabel->SetDepth(3);
    // Four is the largest layout. The icons are made once here, and ShowEntry later moves, shows
    // or hides them for each offer.
    for (int32_t i = 0; i < 4; ++i) {
        auto icon = UIFactory::AddChildComponent<ui::ItemIconCell>(content, kLayout4[i][0], kLayout4[i][1], 0);
        icon->gameObject()->SetName(n::kModule04CostIconPrefix + std::to_string(i));
        icon->SetSize(kIconSize, kIconSize);
        icon->SetDepth(4);
        // The requirement label takes the count's corner: the count is off.
        icon->ShowCountLabel(false);
        icon->SetContextKind(kItemMode);
        costIcons.push_back(icon);
    }
    detailPicture =
        UIFactory::CreateSprite(content,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule04TextureFolder, n::kModule04DetailPicture, n::kModule04UiFolder),
                                kDetailX, -235, 0, 300, 300);
    detailPicture->SetDepth(2);
    detailCaption = UIFactory::CreateLabel(content, TextTable::GetTextById(kCaptionText), 415, -195, 100, 30, 20);
    detailCaption->SetDepth(3);
    detailCaption->SetFontSize(24);
    detailIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(content, kDetailX, kDetailY, 0);
    detailIcon->SetSize(kIconSize, kIconSize);
    detailIcon->ShowCountLabel(false);
    detailIcon->SetDepth(4);
    detailIcon->SetContextKind(kItemMode);
    // CreateLabel takes whole numbers, so the exact position is set afterwards from the
    // untruncated values.
    auto centred = [&](float x, float y) {
        auto l = UIFactory::CreateLabel(content, "", int32_t(x), int32_t(y), 100, 30, 22);
        l->SetDepth(3);
        l->SetPivot(uikit::UIElementPivot::Center);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        return l;
    };
    nameLabel = centred(kDetailX, -305);
    costLabel = centred(kDetailX, -412);
    exchangeOneButton = UIFactory::CreateWidget(content, TextTable::GetTextById(kOneText), 340, -465, 120, 60, 24);
    exchangeOneButton->SetDepth(3);
    exchangeOneButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module04Window::OnExchangeButton);
    exchangeMaxButton = UIFactory::CreateWidget(content, TextTable::GetTextById(kMaxText), 555, -465, 120, 60, 24);
    exchangeMaxButton->SetDepth(3);
    // Both buttons call OnExchangeButton, which knows this one only by its object name. Without
    // the name it would ask for a single exchange.
    exchangeMaxButton->gameObject()->SetName(n::kModule04MaxButtonName);
    exchangeMaxButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module04Window::OnExchangeButton);
    offerGrid =
        std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::VERTICAL, n::kModule04GridName, 81, -153, 280, 404);
    offerGrid->SetupCells<Module04Cell>(100, 275, 1, 1, 0, 83);
    offerGrid->SetLayout(737, -108, 0);
    offerGrid->SetScrollBarVisible(false);
    // Keeps the grid above the window's own panel.
    offerGrid->SetDepth(GetPanelDepth() + 1);
    filterToggle = UIFactory::CreateGroupedToggle(content, TextTable::GetTextById(kFilterText), 695, -480);
    filterToggle->stateHandler = engine::Callback<void(bool)>(this, &Module04Window::OnFilter);
    // Comes last because it needs the finished tabs to set their badges.
    UpdateTabBadges();
}

void Module04Window::OnTab(engine::GameObject* tab) {
    ui::IconCell* cell = tab ? tab->GetComponent<ui::IconCell>().get() : nullptr;
    // Tapping the tab that is already shown must not ask for its list again.
    if (!cell || cell == currentTab.get()) return;
    // Emptied before the request, so that the first cell of the new list selects itself.
    SelectedCell = {};
    if (currentTab) currentTab->ShowStateB();
    cell->ShowStateA();
    currentTab = engine::Handle<ui::IconCell>(cell);
    currentKind = std::stoi(tab->name());
    // The old rows stay on screen until the reply arrives, when OnList clears and refills them.
    framework::Send(framework::AppFacade::Instance(), Module04Note::RequestList, currentKind);
}

// Only marks the start tab as chosen and asks for no list, since Start has already done so. OnList
// schedules it after each list; once a tab is current it returns at once.
void Module04Window::SelectDefaultTab() {
    if (currentTab) return;
    const int32_t index = Module04Start::InitialTabIndex;
    if (index < 0 || size_t(index) >= tabs.size() || !tabs[size_t(index)]) return;
    currentTab = tabs[size_t(index)];
    currentKind = std::stoi(currentTab->gameObject()->name());
    currentTab->ShowStateA();
}

// Judges the offers by the configuration and not by the list last received, so tabs that were
// never opened get their badge too. Each offer contributes the one cost pair found under its key
// plus the suffix, with the item under "0" and the needed amount under "1".
void Module04Window::UpdateTabBadges() {
    badgeKinds.clear();
    for (int32_t kind : kinds) {
        std::vector<Module04Cost> costs;
        const framework::JsonValue* offers = ConfigPath::GetNode(configNode, std::to_string(kind));
        if (offers && offers->IsObject())
            for (const auto& [key, value] : offers->AsObject()) {
                (void)value;
                // This key sits among the offers of a kind but is not one of them.
                if (key == n::kModule04NonOfferKey) continue;
                const framework::JsonValue* cost = ConfigPath::GetNode(offers, key + n::kModule04CostSuffix);
                costs.push_back(Module04Cost{ConfigPath::GetInt(cost, "0"), ConfigPath::GetInt(cost, "1")});
            }
        if (AnyAffordable(costs)) badgeKinds.push_back(std::to_string(kind));
    }
    // Each tab is set to on or off, so a badge whose offers are no longer affordable disappears.
    for (auto& tab : tabs)
        if (tab)
            tab->ShowBadge(std::find(badgeKinds.begin(), badgeKinds.end(), tab->gameObject()->name()) !=
                           badgeKinds.end());
}

// One covered cost is enough here, whereas MaxTimes needs them all. Holding 7 with 3 needed gives
// 7 / 3 = 2 and counts; holding 2 gives 0 and does not. A needed amount of 0 is skipped, which
// also avoids dividing by zero.
bool Module04Window::AnyAffordable(const std::vector<Module04Cost>& costs) {
    for (const Module04Cost& c : costs)
        if (c.needed != 0 && AmountOf(c.itemId) / c.needed >= 1) return true;
    return false;
}

// The scarcest cost sets the limit. With 10 held of 3 needed and 4 held of 2 needed, the results
// are 3 and 2, so 2 exchanges are possible. A cost with a needed amount of 0 makes the result 0,
// and an empty list leaves kNoCostLimit.
int32_t Module04Window::MaxTimes(const std::vector<Module04Cost>& costs) {
    int32_t times = kNoCostLimit;
    for (const Module04Cost& c : costs) times = std::min(times, c.needed != 0 ? AmountOf(c.itemId) / c.needed : 0);
    return times;
}

// Also renews the counts in entries on the way. The returned reference is the member list, which
// the next call rebuilds, so it should be used at once.
const std::vector<Module04Entry>& Module04Window::Filtered() {
    filteredEntries.clear();
    for (Module04Entry& e : entries) {
        e.times = MaxTimes(e.costs);
        if (e.times >= 1) filteredEntries.push_back(e);
    }
    RefreshSelected();
    return filteredEntries;
}

// The shown offer is the list's: its count follows the list's counts, so
// that an exchange of all after an exchange asks for what is left.
void Module04Window::RefreshSelected() {
    // Works on the copy held in selectedEntry and must run after the counts in entries are
    // renewed. If no entry matches, the copy keeps its old count.
    if (!selectedEntry) return;
    for (const Module04Entry& e : entries)
        if (SameOffer(e, *selectedEntry)) {
            selectedEntry->times = e.times;
            return;
        }
}

// Leaves out times, because the count changes with what the player holds while the offer stays the
// same. The costs have to match in order as well.
bool Module04Window::SameOffer(const Module04Entry& a, const Module04Entry& b) {
    if (a.kind != b.kind || a.itemId != b.itemId || a.value4 != b.value4 || a.costs.size() != b.costs.size())
        return false;
    for (size_t i = 0; i < a.costs.size(); ++i)
        if (a.costs[i].itemId != b.costs[i].itemId || a.costs[i].needed != b.costs[i].needed) return false;
    return true;
}

// The rows are put into values for the grid, and each cell copies its entry out of them. Later
// changes to entries therefore reach the cells only through a reload or SetData.
void Module04Window::ReloadGrid(const std::vector<Module04Entry>& list) {
    if (!offerGrid) return;
    std::vector<engine::Value> rows;
    for (const Module04Entry& e : list) rows.emplace_back(e);
    offerGrid->Reload(std::move(rows));
}

void Module04Window::OnList(const net::Msg0366* list) {
    Invoke("SelectDefaultTab", kDefaultTabDelay);
    entries.clear();
    // The detail area is cleared before the rows are filled, because a cell that selects itself
    // during the reload sends its offer there.
    ShowEntry(nullptr);
    // The old rows go even if no list came, in which case the window stays empty.
    ReloadGrid({});
    if (!list) return;
    for (const auto& offer : list->entries) {
        if (!offer) continue;
        Module04Entry e;
        e.itemId = offer->itemId;
        e.value4 = offer->value4;
        e.kind = list->kind;
        // In a cost pair the first value is the item and the second the amount needed for one
        // exchange.
        for (const auto& cost : offer->costs)
            if (cost) e.costs.push_back(Module04Cost{cost->first, cost->second});
        // Counted before the reload, since the cells show this number in their badge.
        e.times = MaxTimes(e.costs);
        entries.push_back(std::move(e));
    }
    ReloadGrid(filterToggle && filterToggle->GetState() ? Filtered() : entries);
    // The guide's exchange step points at the one-exchange button.
    if (GuideSession::IsCurrent(std::string(Module04Start::kWindowName)) && exchangeOneButton)
        GuideSession::Start(
            exchangeOneButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

void Module04Window::OnFilter(bool on) {
    // The selection belongs to the old rows. Emptying it lets the first of the new rows become the
    // selected one.
    SelectedCell = {};
    ReloadGrid({});
    ReloadGrid(on ? Filtered() : entries);
}

std::vector<engine::Handle<ui::ItemIconCell>> Module04Window::ShownCostIcons() const {
    // Goes by the active flag, which PlaceCostIcon sets and ShowEntry clears, so icons left over
    // from a larger layout are not returned.
    std::vector<engine::Handle<ui::ItemIconCell>> shown;
    for (const auto& icon : costIcons)
        if (icon && icon->gameObject()->activeSelf()) shown.push_back(icon);
    return shown;
}

// Neither index is checked: icon must be below the number of cost icons and row below the number
// of rows in the given layout.
void Module04Window::PlaceCostIcon(size_t icon, const float (*layout)[2], size_t row, int32_t itemId, int32_t amount,
                                   int32_t needed) {
    ui::ItemIconCell* cell = costIcons[icon].get();
    if (!cell) return;
    cell->SetPosition(layout[row][0], layout[row][1], 0);
    // The cost as the player holds it (the catalog's item with its amount).
    cell->SetOrClearData(ItemCatalog::Instance().CreateItem(std::to_string(itemId)));
    cell->ShowRequirement(amount, needed);
    cell->gameObject()->SetActive(true);
}

void Module04Window::ShowEntry(const Module04Entry* entry) {
    if (!entry) {
        // Clears the pictures and texts only; the icons keep their places.
        for (auto& icon : costIcons)
            if (icon) icon->SetOrClearData(nullptr);
        if (detailIcon) detailIcon->SetOrClearData(nullptr);
        if (costLabel) costLabel->SetText("");
        if (nameLabel) nameLabel->SetText("");
        return;
    }
    // All icons are hidden first, so an offer with three icons after one with four does not keep
    // the fourth.
    for (auto& icon : costIcons)
        if (icon) icon->gameObject()->SetActive(false);
    // Copied, because the pointer belongs to the note and does not outlast it. The exchange
    // buttons work from this copy.
    selectedEntry = *entry;
    if (detailIcon) detailIcon->SetOrClearData(OfferedItem(entry->itemId, entry->value4));
    if (nameLabel) nameLabel->SetText(ColoredName(entry->itemId));
    // The lead text, then each cost.
    std::string costText = TextTable::GetTextById(kCostLeadText);
    const size_t count = entry->costs.size();
    for (size_t i = 0; i < count; ++i) {
        const Module04Cost& c = entry->costs[i];
        const int32_t amount = AmountOf(c.itemId);
        // With four or three costs each one has its own icon, placed by its position in the list.
        // The effect name is noted alongside, so that OnExchanged can play the effect that fits
        // the layout.
        if (count == 4) {
            PlaceCostIcon(i, kLayout4, i, c.itemId, amount, c.needed);
            effectName = n::kModule04EffectFour;
        } else if (count == 3) {
            PlaceCostIcon(i, kLayout3, i, c.itemId, amount, c.needed);
            effectName = n::kModule04EffectThree;
        } else if (count == 1) {
            // One cost split over several icons: three for a multiple of 3,
            // else four for a multiple of 4, else two for 2.
            int32_t icons = 0;
            const float(*layout)[2] = nullptr;
            // The test for 3 comes first, so 12 is shown as three icons of 4 and not as four of 3.
            // 8 gives four icons of 2.
            if (c.needed > 0 && c.needed % 3 == 0) {
                icons = 3, layout = kLayout3, effectName = n::kModule04EffectThree;
            } else if (c.needed > 0 && c.needed % 4 == 0) {
                icons = 4, layout = kLayout4, effectName = n::kModule04EffectFour;
            } else if (c.needed == 2) {
                icons = 2, layout = kLayout2, effectName = n::kModule04EffectTwo;
            }
            int32_t remaining = amount;
            // Divides without remainder, as each case above has made sure of. With no case chosen,
            // icons is 0, the loop does not run and the null layout is not read.
            const int32_t part = icons > 0 ? c.needed / icons : 0;
            for (int32_t k = 0; k < icons && k < c.needed; ++k) {
                // The held amount is dealt out icon by icon. With 6 needed and 5 held, each of
                // three icons asks for 2: the first two are covered and show 5 against 2, leaving
                // 5 - 2 - 2 = 1, so the third shows 1 against 2 and reveals the shortage.
                if (remaining < part) {
                    PlaceCostIcon(size_t(k), layout, size_t(k), c.itemId, remaining, part);
                } else {
                    PlaceCostIcon(size_t(k), layout, size_t(k), c.itemId, amount, part);
                    remaining -= part;
                }
            }
        }
        costText += TextTable::Concat({ColoredName(c.itemId), TextTable::GetText(n::kModule04TextCostA),
                                       std::to_string(c.needed), TextTable::GetText(n::kModule04TextCostB)});
        // Added once, after the second cost, so with three or four costs it stands in the middle
        // of the text.
        if (i == 1) costText += TextTable::GetText(n::kModule04TextCostC);
    }
    if (costLabel) costLabel->SetText(costText);
}

void Module04Window::OnExchangeButton(engine::GameObject* button) {
    if (!selectedEntry) return;
    Module04Exchange request{selectedEntry->kind, selectedEntry->itemId, 1, kExchangeMode};
    // Uses the count kept current by RefreshSelected, which after an exchange is what the
    // remaining items allow.
    if (button && button->name() == n::kModule04MaxButtonName) request.times = selectedEntry->times;
    // A count of 0 is raised to 1, so the request goes out even when the costs are not covered,
    // and the reply's result code decides.
    if (request.times <= 0) request.times = 1;
    framework::Send(framework::AppFacade::Instance(), Module04Note::Exchange, request);
}

void Module04Window::OnExchanged(const Module04Exchange& result) {
    // The player may have changed tabs while the request was under way. The rows are renewed only
    // if the answer is for the kind now shown.
    if (result.kind == currentKind) {
        if (filterToggle && filterToggle->GetState()) {
            // With the filter on, an offer may have dropped to 0 and has to leave the grid, so the
            // rows are built anew.
            ReloadGrid(Filtered());
            if (filteredEntries.empty()) ShowEntry(nullptr);
        } else if (offerGrid && offerGrid->GetList()) {
            // Without the filter the set of rows stays the same. The counts are renewed first,
            // then the selected copy, then the cells on screen.
            for (Module04Entry& e : entries) e.times = MaxTimes(e.costs);
            RefreshSelected();
            // Each shown cell takes its offer again (the grid reuses its
            // cells, so a cell finds its offer by what it offers).
            for (const auto& cell : offerGrid->GetList()->GetComponentsInChildren<Module04Cell>())
                if (cell->entry)
                    for (const Module04Entry& e : entries)
                        if (SameOffer(e, *cell->entry)) {
                            cell->SetData(engine::Value(e));
                            break;
                        }
        }
    }
    // Done for every kind, since the items just spent may also be a cost on other tabs.
    UpdateTabBadges();
    // Removes an effect still playing from an earlier exchange, so that two do not overlap.
    DestroyEffects();
    // Stays empty until an offer with one of the known icon layouts has been shown.
    if (effectName.empty()) return;
    const std::string path = framework::AssetPaths::BundlePath(effectName, n::kModule04EffectFolder);
    effectA = UIFactory::CreateScaledChild(contentRoot.get(), path, 445, -235, 0);
    // Each effect needs its own place and scale to line up with its icon layout; the position
    // given at creation is only a starting value.
    if (effectName == n::kModule04EffectTwo) {
        effectA->transform()->SetLocalPosition(Vector3(440, -247, 0));
        effectA->transform()->SetLocalScale(Vector3(1.1f, 1, 1));
    } else if (effectName == n::kModule04EffectThree) {
        effectA->transform()->SetLocalPosition(Vector3(442, -238, 0));
        effectA->transform()->SetLocalScale(Vector3(0.92f, 0.97f, 1));
    } else {
        effectA->transform()->SetLocalPosition(Vector3(445, -247, 0));
    }
    effectB = UIFactory::CreateScaledChild(
        contentRoot.get(), framework::AssetPaths::BundlePath(n::kModule04EffectSecond, n::kModule04EffectFolder), 440,
        -240, 0);
    // Fires once after the given count and then removes both effects. Close takes the listener off
    // again if the window goes earlier.
    SharedChannel()->AddListener(kEffectFrames, 1, framework::ChannelListener(this, &Module04Window::DestroyEffects),
                                 nullptr, -1);
}

// Runs from the channel, before a new effect and on closing. The emptied handles make repeated
// calls do nothing.
void Module04Window::DestroyEffects() {
    if (effectA) engine::Object::Destroy(effectA->gameObject());
    if (effectB) engine::Object::Destroy(effectB->gameObject());
    effectA = {};
    effectB = {};
}

void Module04Window::Close() {
    // A requested start tab holds for one opening only; the next one begins at the first tab.
    Module04Start::InitialTabIndex = 0;
    for (auto& tab : tabs)
        if (tab) tab->DestroyCell();
    tabs.clear();
    currentTab = {};
    if (detailIcon) detailIcon->Release();
    detailIcon = {};
    if (detailPicture) detailPicture->DestroySprite();
    detailPicture = {};
    if (offerGrid) {
        offerGrid->Destroy();
        offerGrid.reset();
    }
    if (SelectedCell) SelectedCell->Release();
    // The handle is static and outlives the window, so it is emptied to let the first cell of the
    // next opening select itself.
    SelectedCell = {};
    for (auto& icon : costIcons)
        if (icon) icon->Release();
    costIcons.clear();
    // The listener refers to this window and must not fire after it is gone. As the channel will
    // no longer clear the effects, they are destroyed directly afterwards.
    SharedChannel()->RemoveListener(framework::ChannelListener(this, &Module04Window::DestroyEffects));
    DestroyEffects();
    WindowBase::Close();
    // Comes after the detail picture and the other widgets are gone, since the picture was loaded
    // from this bundle.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule04TextureFolder, n::kModule04UiFolder));
    framework::AppFacade::Instance().RemoveMediator(Module04Mediator::NAME);
}

// ---------------------------------------------------------------- registration

void RegisterModule04() {
    // Both notes run the same command, which tells them apart by their body. Another request needs
    // its name here and a branch in Execute.
    framework::AppFacade::SetCommandEntry<Module04Command>(
        framework::CommandSlot::Module04Command, {Module04Note::RequestList.Name(), Module04Note::Exchange.Name()});
    framework::AppFacade::SetProxyEntry<Module04Proxy>(framework::ProxySlot::Module04Proxy);
    framework::WindowNames::Provide(Module04Start::kWindowName, "Module04");
    // OnList calls SelectDefaultTab through Invoke with its name as text, so the method has to be
    // registered under exactly that string. Renaming it means changing both places, as the
    // compiler does not connect them.
    engine::Class<Module04Window>(Module04Start::kWindowName)
        .Base<ui::WindowBase>()
        .Method("SelectDefaultTab", &Module04Window::SelectDefaultTab);
}

}  // namespace features
