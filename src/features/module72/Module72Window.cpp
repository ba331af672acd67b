/*
 * Builds and drives the three-tab entry window. Selecting a tab sends a request notification, the
 * list comes back through the mediator to ShowList, and the grid's cells hand their entries to
 * views that draw them. The current tab key is static, so a list marks the tab that is current
 * when it arrives. Cells filled by the grid draw after a short delay, while a single row update is
 * matched by item id and drawn at once. OnBuilt registers the mediator, and Close takes it out
 * again along with the grid and the bundle.
 */
#include "features/module72/Module72Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module72/Module72.h"
#include "features/module72/Module72Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1028.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kFont = 20;
// The entry grid: the clip's height and a cell's; the cells of a column.
constexpr int32_t kGridClipHeight = 410, kCellHeight = 206, kCellsPerColumn = 2;
constexpr int32_t kLimitText = 110279, kNoLimitText = 110278;

engine::Handle<uikit::UILabel> EntryLabel(engine::GameObject* parent, const char* name, int x, int y) {
    auto l = UIFactory::CreateLabelC(parent, "", x, y, 100, 30, kFont);
    l->gameObject()->SetName(name);
    l->SetDepth(2);
    l->SetColor(engine::Color::white);
    return l;
}

}  // namespace

// The number is the key's place in kKeys plus one, so the second key gives 2. Reordering kKeys
// would change which number a tab requests.
std::optional<int32_t> Module72TabKeys::NumberOf(const std::string& key) {
    for (int32_t i = 0; i < 3; ++i)
        if (key == kKeys[i]) return i + 1;
    return std::nullopt;
}

// ================================================================ entry view and cell

void Module72EntryView::Build() {
    // The frame doubles as the mark that the view is built; a second run would create all the
    // widgets again.
    if (frame) return;
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    frame = UIFactory::CreateButton(go, n::kModule72FrameSprite, 133, -119);
    frame->SetDimensions(300, 196);
    frame->gameObject()->SetName(n::kModule72FrameName);
    // A press on the frame or the icon still drags the grid.
    frame->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    nameLabel = EntryLabel(go, n::kModule72NameLabelName, 130, -47);
    nameLabel->SetPivot(4);
    nameLabel->SetAlignment(2);
    auto iconObject = UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(n::kModule72IconName);
    icon = iconObject->AddComponent<ui::ItemIconCell>();
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetShowMode(3);
    icon->SetPosition(131, -99, -1);
    icon->ShowCountLabel(false);
    iconObject->AddComponent<uikit::UILegacyDragContents>();
    icon->SetContextKind(9);
    priceLabel = EntryLabel(go, n::kModule72PriceLabelName, 70, -140);
    priceLabel->SetPivot(0);
    priceLabel->transform()->SetLocalPosition(Vector3(70, -149, 0));
    priceLabel->SetDimensions(100, 18);
    priceIcon = UIFactory::CreateAtlasSprite(go, 143, -155, 0.01f, 3, 2);
    priceIcon->gameObject()->SetActive(false);
    limitLabel = EntryLabel(go, n::kModule72LimitLabelName, 74, -170);
    limitLabel->SetPivot(0);
    limitLabel->transform()->SetLocalPosition(Vector3(74, -181, 0));
    limitLabel->SetDimensions(100, 18);
}

void Module72EntryView::Show(const engine::Value& data) {
    const Module92Entry* e = data.TryAs<Module92Entry>();
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    entryText = e->ItemId;
    // Until Build has made the widgets, the entry and its id are stored and nothing is drawn.
    if (!frame) return;
    // A price below 1 counts as no price: the text is emptied and the currency icon hidden. A
    // price of 50 with Kind 2 shows the caption, the separator and 50, with the sprite named by
    // the kind prefix followed by 2.
    if (e->Price < 1) {
        priceLabel->SetText("");
        priceIcon->gameObject()->SetActive(false);
    } else {
        priceLabel->SetText(TextTable::GetText(n::kModule72PriceKey) + n::kModule72PriceSeparator +
                            std::to_string(e->Price));
        priceIcon->SetSpriteName(std::string(ui::widgets::kKindIconPrefix) + std::to_string(e->Kind));
        priceIcon->gameObject()->SetActive(true);
    }
    // extra11 is the limit and extra10 the part already used: 5 and 3 show 2 after the caption. A
    // limit of 0 means there is none and picks the other text.
    limitLabel->SetText(e->extra11 != 0 ? TextTable::GetTextById(kLimitText) + std::to_string(e->extra11 - e->extra10)
                                        : TextTable::GetTextById(kNoLimitText));
    std::shared_ptr<framework::ItemData> item;
    // A lookup that throws is treated like a missing item. Price and limit are already drawn by
    // then, so such an entry still shows them, without icon and name.
    try {
        item = ui::ItemUtil::GetItemData(e->ItemId);
    } catch (const std::exception&) {}
    itemData = item;
    if (!item) {
        // A reused cell shows no icon or name of the entry it held before.
        if (icon) icon->SetOrClearData(nullptr);
        nameLabel->SetText("");
        return;
    }
    // The amount and a copy of the entry are put on the item before the icon receives it, so the
    // icon does not get an item that still lacks them.
    item->count = e->ItemCount;
    item->Extra = std::make_shared<Module92Entry>(*e);
    if (icon) {
        icon->SetOrClearData(item);
        // With an item, the icon changes from the mode 3 and context kind 9 set in Build to 2 and
        // 25.
        icon->SetShowMode(2);
        icon->SetContextKind(25);
        icon->ShowCountLabel(false);
    }
    nameLabel->SetText(item->itemName);
}

// Releases the icon and empties its handle; the labels and the frame stay. Show and RebuildIcon
// test the handle, so they can still be called afterwards.
void Module72EntryView::Clear() {
    if (icon) icon->Release();
    icon = {};
}

void Module72EntryView::RebuildIcon() {
    if (icon) icon->Rebuild();
}

void Module72EntryCell::Init() {
    ListCell::Build();
    // A repeated Init keeps the view it already has, so a cell does not end up with two views on
    // top of each other.
    if (!view) {
        auto go = UIFactory::AddChildAt(gameObject(), -4, 10, 0);
        go->SetName(n::kModule72ViewName);
        view = go->AddComponent<Module72EntryView>();
    }
    SetColliderCenter(-1);
}

// Refresh reads the stored entry when it fires, so a cell given two entries within the delay shows
// the second. Invoke finds Refresh by its name, which RegisterModule72Windows registers.
void Module72EntryCell::SetData(const engine::Value& data) {
    entry = data;
    Invoke(kRefreshMethod, 0.1f);
}

void Module72EntryCell::Refresh() {
    if (view) view->Show(entry);
}

// The entry is stored as well as drawn, so that a Refresh still pending from SetData draws this
// one and not the older one.
void Module72EntryCell::SetEntry(const Module92Entry& e) {
    entry = engine::Value(e);
    if (view) view->Show(entry);
}

void Module72EntryCell::HookC() {
    if (view) view->Clear();
    ListCell::HookC();
}

// ================================================================ window

engine::Handle<Module72Window> Module72Window::Instance;

Module72Window::Module72Window() = default;

void Module72Window::Awake() {
    if (!Instance) Instance = engine::Handle<Module72Window>(this);
}

Module72Window::~Module72Window() = default;

void Module72Window::OnBuilt() {
    // The widgets are made before the mediator is registered, so a notification it passes on finds
    // them. The request for the first tab has already gone out by then, from SelectTab at the end
    // of BuildLayout.
    BuildLayout();
    mediator = std::make_shared<Module72Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module72Window::MakeShortcutBar() {
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    shortcutBar = UIFactory::AddChildComponent<ui::WindowShortcutBar>(root, 0, 0, 0);
    shortcutBar->gameObject()->SetName(n::kModule72ShortcutBarName);
    shortcutBar->SetPosition(kBarTabX, kBarTabY, 0);
    shortcutBar->SetTarget(kShortcutGroup, CurrentTabKey);
}

// Widgets are made only where their handle is empty, so a repeated call keeps what stands. It ends
// by requesting the current tab and drawing the amounts again.
void Module72Window::BuildLayout() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule72WindowName);
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    if (!amountIcon1) {
        amountIcon1 = UIFactory::CreateAtlasSprite(root, kAmountIcon1X, kAmountIconY, kAmountIconZ, 3, 0);
        amountIcon1->SetDepth(2);
    }
    if (!amountIcon2) amountIcon2 = UIFactory::CreateAtlasSprite(root, kAmountIcon2X, kAmountIconY, kAmountIconZ, 2, 2);
    if (!amountLabel1) {
        amountLabel1 = UIFactory::CreateLabel(root, "", kAmountLabel1X, kAmountLabelY, 100, 30, kFont);
        amountLabel1->gameObject()->SetName(n::kModule72AmountLabel1Name);
        amountLabel1->SetPivot(3);
    }
    if (!amountLabel2) {
        amountLabel2 = UIFactory::CreateLabel(root, "", kAmountLabel2X, kAmountLabelY, 100, 30, kFont);
        amountLabel2->gameObject()->SetName(n::kModule72AmountLabel2Name);
        amountLabel2->SetPivot(3);
    }
    if (!linkButton) {
        linkButton = UIFactory::CreateWidget(root, n::kModule72LinkCaption, kLinkX, kLinkY, kLinkW, kLinkH, 24);
        linkButton->SetText(TextTable::GetText(n::kModule72LinkCaptionKey));
        linkButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module72Window::OnLinkClick);
    }
    // The two bars hang on the window object itself, while the widgets above hang on contentRoot
    // when there is one.
    auto bar = [&](float x) {
        auto b = UIFactory::CreateButton(gameObject(), n::kModule72BarSprite, x, kBarY);
        b->SetDimensions(kBarW, kBarH);
        b->SetDepth(1);
        return b;
    };
    if (!barLeft) barLeft = bar(kBarLeftX);
    if (!barRight) barRight = bar(kBarRightX);
    if (!shortcutBar) MakeShortcutBar();
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::HORIZONTAL, n::kModule72GridName, 442, -214, 954,
                                                kGridClipHeight);
        grid->SetScrollBarPosition(kGridX, kGridY, kGridZ);
        // The grid scrolls sideways and fills its columns from the top: a
        // column holds the cells the clip's height shows (two of 206), so
        // that no entry lies below the clip where no drag can bring it.
        grid->SetupCells<Module72EntryCell>(kCellHeight, 310, kCellsPerColumn, 1, -112, 102.0f);
        grid->SetLayout(61, -10, -1);
        grid->SetDepth(GetPanelDepth() + 1);
        grid->ResetList();
    }
    SelectTab(CurrentTabKey);
    ShowAmounts();
}

void Module72Window::Layout() {
    // The base layout runs first, so that this window's own position and offset are the ones that
    // remain.
    WindowBase::Layout();
    SetPosition(kPositionX, kPositionY, kPositionZ);
    transform()->SetLocalPosition(Vector3(kLocalX, kLocalY, kLocalZ));
    zOffset = -610;
}

void Module72Window::SelectTab(const std::string& key) {
    // The key is stored before the request goes out, since ShowList marks the tab strip from it.
    CurrentTabKey = key;
    // One of the three known keys sends its number; any other key still becomes current but sends
    // the notification without a number.
    if (std::optional<int32_t> number = Module72TabKeys::NumberOf(key))
        framework::Send(framework::AppFacade::Instance(), Module72Note::RequestTab, *number);
    else
        framework::AppFacade::Instance().SendNotification(Module72Note::RequestTab.Name());
}

// A null list empties the grid just as an empty list does. The tab strip is pointed at the current
// tab last, even if there is no grid.
void Module72Window::ShowList(const std::vector<Module92Entry>* list) {
    if (!shortcutBar) MakeShortcutBar();
    if (grid) {
        grid->Reload({});
        std::vector<engine::Value> rows;
        if (list)
            for (const Module92Entry& e : *list) rows.emplace_back(e);
        grid->Reload(std::move(rows));
    }
    shortcutBar->SetTarget(kShortcutGroup, CurrentTabKey);
}

void Module72Window::ShowAmounts() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player both amounts show 0.
    int32_t first = 0, second = 0;
    if (own) {
        const framework::OwnBalances& b = own->OwnBalances;
        first = b.value1;
        second = b.value2;
    }
    if (amountLabel1) amountLabel1->SetText(std::to_string(first));
    if (amountLabel2) amountLabel2->SetText(std::to_string(second));
}

// Turns the row into an entry and redraws the cells whose view holds the same item id. The loop
// goes on after a match, so several cells with that id are all updated; an id that no cell holds
// changes nothing.
void Module72Window::UpdateRow(const Module72RowUpdate* update) {
    if (!update || !update->Row || !grid || !grid->GetList()) return;
    const Module92Entry e = Module72EntryOf(*update->Row, update->Kind);
    for (const auto& cell : grid->GetList()->cells) {
        auto* c = dynamic_cast<Module72EntryCell*>(cell.get());
        if (c && c->view && c->view->entryText == e.ItemId) c->SetEntry(e);
    }
}

void Module72Window::OnLinkClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    if (Module21PayEntry::Enabled())
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule21PayWindowName, 0, 0, {}});
    else
        ShowNotice(TextTable::GetText(n::kModule72LinkRefusedKey));
}

void Module72Window::StartCountdown(int32_t seconds) {
    if (seconds < 1) return;
    InvokeRepeating(kTickMethod, 1.0f, 1.0f);
}

void Module72Window::Tick() {
    // The seconds do not go below 0. From 2, the first tick leaves 1, the second 0, and the third
    // cancels the repetition.
    if (CountdownStore::Seconds > 0)
        --CountdownStore::Seconds;
    else
        CancelInvoke();
}

void Module72Window::StopCountdown() { CancelInvoke(); }

void Module72Window::Close() {
    // Module71's model is shown again on every call, whereas the teardown below runs only for an
    // open window.
    if (auto* neighbours = engine::Service<IModule72Neighbours>::Find()) neighbours->ShowModule71Model();
    if (!isOpen) return;
    // The key is static and outlives the window; without this reset the next window would start on
    // the tab last used.
    CurrentTabKey = Module72TabKeys::kKeys[0];
    if (grid) grid->Destroy();
    grid.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule72Bundle, n::kModule72Folder));
    // The mediator was made with a pointer to this window, so it leaves the facade before the
    // window goes.
    framework::AppFacade::Instance().RemoveMediator(Module72Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
    // A second window did not become the instance in Awake, so its closing has to leave the handle
    // of the first alone.
    if (Instance.get() == this) Instance = {};
}

// Invoke and InvokeRepeating take methods by name, so Tick and Refresh have to be registered here
// under the names those calls use.
void RegisterModule72Windows() {
    engine::Class<Module72Window>(n::kModule72WindowName)
        .Base<ui::WindowBase>()
        .Method(Module72Window::kTickMethod, &Module72Window::Tick);
    engine::Class<Module72EntryCell>("Module72EntryCell")
        .Base<ui::ListCell>()
        .Method(Module72EntryCell::kRefreshMethod, &Module72EntryCell::Refresh);
    engine::Class<Module72EntryView>(n::kModule72ViewName).Base<engine::MonoBehaviour>();
}

}  // namespace features
