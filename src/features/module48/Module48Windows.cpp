/*
 * Draws the market: a main window with a search page and a page of posted entries, plus pop-ups
 * for buying, re-posting and posting. User input becomes notifications sent through the facade,
 * and replies come back into ShowResult, ShowPage and ApplyPriceInfo, which refill the grids and
 * labels. The search page, its category cells and their rows share static selection state, so the
 * chosen ids must be written before the notification that starts a search. The pop-ups have one
 * slot each: Instance creates or reuses the window, and Close clears the slot.
 */
#include "features/module48/Module48Windows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/JumpListWindow.h"
#include "features/module48/Module48.h"
#include "features/module48/Module48Names.h"
#include "features/module78/Module78Data.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/MemberDialog.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1015.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/input/UIEventRelay.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

constexpr int32_t kEmptyHintText = 100320, kBuyTitle = 100306, kRepostTitle = 100315, kPostTitle = 100321;
constexpr int32_t kInfoText = 100322, kOptionText = 100323, kBadPostText = 100324, kBuySecondText = 105801;
// The height one sub-category row takes. Expand steps its rows by its own literal 55, so both
// numbers must change together, or the cells below an open category no longer clear its rows.
constexpr float kRowHeight = 55;

// One slot for each window: the main one and the three pop-ups. Live reads a slot back as its
// type, and each Close empties its own, which is what lets the next Instance call of a pop-up
// build a fresh window.
engine::Handle<engine::Object> gWindow, gBuy, gRepost, gSecond;

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y) {
    return UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                            int32_t w, int32_t h, int32_t depth) {
    auto sprite = UIFactory::CreateButton(parent, name, x, y);
    sprite->SetDimensions(w, h);
    sprite->SetDepth(depth);
    return sprite;
}

// The module's bundle and a sprite of it.
std::string BundleFile() { return framework::AssetPaths::BundlePath(n::kModule48Table, n::kModule48BundleFolder); }

// Builds from the same table name and folder as BundleFile, so the bundle Close releases is the
// one these sprites are named in.
std::string SpritePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule48Table, name, n::kModule48BundleFolder);
}

// Unlike Sprite, this gives the full path inside the module's bundle. Whoever changes the picture
// later must also pass a SpritePath result to SetSpriteName, as SetSelected and the category
// cell's SetData do.
engine::Handle<ui::GameSprite> OwnSprite(engine::GameObject* parent, const std::string& name, int32_t w, int32_t h,
                                         float x, int32_t depth) {
    auto sprite = UIFactory::CreateSprite(parent, SpritePath(name), x, 0, 0, w, h);
    sprite->SetDepth(depth);
    return sprite;
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

std::string T(const char* key) { return TextTable::GetText(key); }

// The name of a price kind (the cost check's amount names), empty outside them.
std::string KindName(int32_t kind) {
    // The kind comes from the server and indexes an array, so both ends are checked; a negative or
    // too large kind gives an empty name instead of a read outside kNameKeys.
    if (kind < 0 || kind >= int32_t(std::size(scene::CostCheck::kNameKeys))) return "";
    return TextTable::GetText(scene::CostCheck::kNameKeys[kind]);
}

void SetKindSprite(uikit::UIAtlasSprite* sprite, int32_t kind, bool resize) {
    if (!sprite) return;
    // The kind number completes the sprite's name: kind 3 gives dev_kind_3.
    const std::string name = FormatIndexed(n::kModule48PriceKindSprite, {std::to_string(kind)});
    // When no shared atlas holds that name, the sprite keeps the atlas and name it had; only the
    // resize below still applies.
    if (uikit::UISpriteAtlas* atlas = UIFactory::SharedAtlasOf(name)) {
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(name);
    }
    if (resize) sprite->SetDimensions(25, 25);
}

// The entry's item: the catalogue's item of that id with the entry's count
// and the record attached.
Module48EntryItem ItemOf(const Module48Record& r) {
    Module48EntryItem entry;
    // A copy of its own, so the item's record stays valid after the caller's is gone. Both list
    // cells put their own record in its place afterwards.
    entry.record = std::make_shared<Module48Record>(r);
    entry.item = ui::ItemUtil::GetItemData(r.itemId);
    // An item the catalogue does not know still shows its entry, under its id.
    if (!entry.item) {
        entry.item = std::make_shared<framework::ItemData>();
        entry.item->IdText = r.itemId;
    }
    entry.item->count = r.count;
    entry.item->State = 0;
    entry.item->shopRecord = entry.record;
    // The plain ItemData made above for an unknown id fails this cast, so it gets no extras, even
    // when the entry has a detail.
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(entry.item.get()); general && r.detail)
        FeatureJumpDispatcher::FillItemExtras(*general, *r.detail.get());
    return entry;
}

engine::Handle<ui::ItemIconCell> IconCell(engine::GameObject* parent, float x, float y, int32_t size, float z = 0) {
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(parent, x, y, 0);
    cell->SetPosition(x, y, z);
    cell->SetSize(size, size);
    cell->SetDepth(3);
    return cell;
}

engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const std::string& caption, int x, int y, int w,
                                        int h, uikit::UIObjectEventHandler::Callback onClick) {
    // The factory stands the button at z -10.
    auto button = UIFactory::CreateWidget(parent, caption, x, y, 125, 60, 24);
    button->SetSize(w, h);
    button->SetDepth(2);
    button->onClick = std::move(onClick);
    return button;
}

engine::Handle<ui::DropDownSelector> Filter(engine::GameObject* parent, const char* optionsKey, const char* name, int x,
                                            int32_t depth, int32_t selected) {
    std::vector<engine::Value> options;
    if (const JsonValue* node = ConfigPath::GetNode(Module48Window::configTable, optionsKey); node && node->IsArray())
        for (const JsonValue& v : node->AsArray()) options.emplace_back(ConfigPath::TextOf(v));
    auto list = UIFactory::CreateDropDownSelector(parent, std::move(options), x, -392, 10);
    // OnFilterChanged tells the four selectors apart by this name, so it has to be one of the
    // names compared there.
    list->gameObject()->SetName(name);
    list->SetSize(75, 35);
    list->SetDepth(depth + 2);
    list->SetSelectedIndex(selected);
    return list;
}

template <class W>
W* Live(engine::Handle<engine::Object>& slot) {
    return dynamic_cast<W*>(slot.get());
}

template <class W>
W* Create(engine::Handle<engine::Object>& slot, const char* name) {
    // Reuses the window in the slot when there is one, so a second click refills the open pop-up
    // rather than stacking another over it.
    if (W* live = Live<W>(slot)) return live;
    auto go = engine::GameObject::Create(name);
    auto window = go->AddComponent<W>();
    slot = engine::Handle<engine::Object>(window.get());
    return window.get();
}

// A pop-up's background and title bar with its styled title, under the
// window's own object (x, y, width, height each).
struct PopupHead {
    engine::Handle<uikit::UIAtlasSprite> back, bar;
    engine::Handle<uikit::UILabel> title;
};

PopupHead BuildPopupHead(engine::GameObject* frame, const int (&back)[4], const int (&bar)[4], int32_t titleId,
                         int titleX) {
    PopupHead head;
    head.back = Sprite(frame, n::kModule48PopupBackground, back[0], back[1], back[2], back[3], 0);
    head.bar = Sprite(frame, n::kModule48HeaderSprite, bar[0], bar[1], bar[2], bar[3], 1);
    head.title =
        UIFactory::CreateLabelStyled(head.bar->gameObject(), TextTable::GetTextById(titleId), titleX, 0, 100, 30, 22);
    head.title->SetDepth(2);
    return head;
}

}  // namespace

std::string Module48PriceLine(const Module48Record& r, const char* separator) {
    // Two lines, unit price above total. For 5 pieces at 20 they end in 20 and 100; the total
    // comes from the 64-bit Total. The cells place one kind icon beside each line, so a third line
    // here would need new icon positions.
    return T(n::kModule48TextRowPrice) + separator + std::to_string(r.unitPrice) + n::kModule48Between +
           T(n::kModule48TextRowTotal) + separator + std::to_string(r.Total());
}

// ---------------------------------------------------------------- main window

Module48Window* Module48Window::Instance() { return Live<Module48Window>(gWindow); }

Module48Window::Module48Window() { gWindow = engine::Handle<engine::Object>(this); }

Module48Window::~Module48Window() = default;

void Module48Window::OnBuilt() {
    gWindow = engine::Handle<engine::Object>(this);
    JumpListWindow::module48Host = engine::Handle<ui::WindowBase>(this);
    Init(974, 535);
    gameObject()->SetName(n::kModule48Table);
    mediator = std::make_shared<Module48Mediator>(this);
    // Registered before BuildTabs, because the search page sends its first search at the end of
    // its Build, and the mediator should be listening by then.
    AppFacade::Instance().RegisterMediator(mediator);
    BuildTabs();
    framework::Send(AppFacade::Instance(), Module48Notes::WindowBuilt);
}

void Module48Window::BuildTabs() {
    const JsonValue* table = Module48Config::Table();
    // Without the table no page is added, so searchPage and postedPage stay empty and the
    // forwarding methods below do nothing.
    if (!table) {
        engine::Debug::LogWarning("Module48: no table; the window has no pages");
        return;
    }
    // Has to come before the pages: the filters, the category list, the cells and the rows all
    // read their data through configTable.
    configTable = table;
    tabs = UIFactory::CreateTabBar(gameObject());
    tabs->SetPosition(43, -105);
    tabs->SetUnderlineSize(930, 420);
    tabs->SetUnderlineEnabled(true);
    tabs->AddPage<Module48SearchPanel>();
    tabs->AddPage<Module48PostedPanel>();
    tabs->SetSelectedIndex(0);
}

void Module48Window::ShowSearchResult(const Module48ResultBody& body) {
    // A page puts its handle into the window when it is first shown. Until then, and after Close,
    // this and the forwarding methods that follow drop the call.
    if (searchPage) searchPage->ShowResult(body);
}
void Module48Window::RepeatSearch() {
    if (searchPage) searchPage->RepeatSearch();
}
void Module48Window::ToggleCategory(const Module48ToggleBody& body) {
    if (searchPage) searchPage->OnCategoryToggled(body);
}
void Module48Window::SearchFirstPage() {
    if (searchPage) searchPage->SearchFirstPage();
}
void Module48Window::ShowPostedPage(const Module48ResultBody& body) {
    if (postedPage) postedPage->ShowPage(body);
}
void Module48Window::RefreshPosted() {
    if (postedPage) postedPage->Refresh();
}

void Module48Window::Close() {
    // Emptied first, so that Instance already answers null while the rest of the closing runs.
    gWindow = {};
    // Only this window's own registration is withdrawn: if another main window has already taken
    // the host slot, its handle stays.
    if (JumpListWindow::module48Host.get() == this) JumpListWindow::module48Host = {};
    if (searchPage) searchPage->Release();
    searchPage = {};
    if (postedPage) postedPage->Release();
    postedPage = {};
    // Comes after the pages have released their grids, since the category cells and rows draw with
    // sprites of this bundle.
    framework::ResourceLoader::Instance().Release(BundleFile());
    AppFacade::Instance().RemoveMediator(Module48Mediator::NAME);
    mediator.reset();
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule48SideWindowName, -1, 2, {}});
    WindowBase::Close();
}

// ---------------------------------------------------------------- search page

const std::array<int32_t, 10> Module48SearchPanel::kFilterTable1 = {
    n::kModule48Filter1Value0, n::kModule48Filter1Value1, n::kModule48Filter1Value2, n::kModule48Filter1Value3,
    n::kModule48Filter1Value4, n::kModule48Filter1Value5, n::kModule48Filter1Value6, n::kModule48Filter1Value7,
    n::kModule48Filter1Value8, n::kModule48Filter1Value9};
// Option index to sent value. Here the two agree, but OnFilterChanged still looks the value up, so
// an index past the fifth option is refused.
const std::array<int32_t, 5> Module48SearchPanel::kFilterTable2 = {n::kModule48Filter2Value0, n::kModule48Filter2Value1,
                                                                   n::kModule48Filter2Value2, n::kModule48Filter2Value3,
                                                                   n::kModule48Filter2Value4};
// Here index and value differ: option 1 sends 3 and option 2 sends 1, so the index must not be
// sent in place of the value.
const std::array<int32_t, 3> Module48SearchPanel::kFilterTable4 = {n::kModule48Filter4Value0, n::kModule48Filter4Value1,
                                                                   n::kModule48Filter4Value2};

Module48SearchPanel::Module48SearchPanel() = default;
Module48SearchPanel::~Module48SearchPanel() = default;

std::string Module48SearchPanel::GetTitle() const { return T(n::kModule48TextSearchTab); }
std::string Module48SearchPanel::GetName() const { return n::kModule48SearchTabName; }

void Module48SearchPanel::OnShow() {
    // The widgets are built and the first search is sent on the first show only; a later return to
    // the tab keeps the list, page and filters as they were.
    if (!built) Build();
    if (Module48Window* window = Module48Window::Instance())
        window->searchPage = engine::Handle<Module48SearchPanel>(this);
}

void Module48SearchPanel::Build() {
    engine::GameObject* go = gameObject();
    auto header = Sprite(go, n::kModule48HeaderSprite, 545, -30, 710, 36, 1);
    auto headerLabel = Label(header->gameObject(), T(n::kModule48TextSearchHeader), -305, -2);
    headerLabel->SetFontSize(22);
    headerLabel->SetPivot(Pivot::Left);
    headerLabel->SetDepth(2);
    TextTable::BuildLabelBlock(headerLabel.get(), header->gameObject());
    emptyHint = UIFactory::CreateLabelStyled(go, TextTable::GetTextById(kEmptyHintText), 355, -185, 100, 30, 30);
    emptyHint->SetDepth(4);
    SetShown(emptyHint.get(), false);
    Sprite(go, n::kModule48PanelSprite, 93, -215, 190, 400, 2);
    categoryGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule48CategoryListName, -2,
                                                    -167, 188, 390);
    categoryGrid->SetupCells<Module48CategoryCell>(55, 180, 1, 1, 0, 0);
    categoryGrid->SetLayout(93, -50, 0);
    categoryGrid->SetScrollBarVisible(false);
    categoryGrid->SetDepth(ui::WindowManager::NextDepth());
    if (auto* list = categoryGrid->GetList())
        list->onReposition = uikit::UIGridLayout::GridRepositionHandler(this, &Module48SearchPanel::OnListRepositioned);
    entryGrid =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule48EntryListName, 323, -100, 724, 310);
    entryGrid->SetupCells<Module48SearchCell>(115, 710, 1, 1, 0, 325);
    entryGrid->Reload({});
    entryGrid->SetLayout(230, -103, 0);
    entryGrid->SetScrollBarVisible(false);
    entryGrid->loadNextEnabled = true;
    entryGrid->onLoadNext = framework::GameDelegate(this, &Module48SearchPanel::LoadMore);
    entryGrid->SetDepth(ui::WindowManager::NextDepth());
    const int32_t d = ui::WindowManager::NextDepth();
    const char* captions[4] = {n::kModule48TextFilter1, n::kModule48TextFilter2, n::kModule48TextFilter3,
                               n::kModule48TextFilter4};
    const char* options[4] = {n::kModule48FilterOptions1, n::kModule48FilterOptions2, n::kModule48FilterOptions3,
                              n::kModule48FilterOptions4};
    const char* listNames[4] = {n::kModule48Filter1Name, n::kModule48Filter2Name, n::kModule48Filter3Name,
                                n::kModule48Filter4Name};
    const int captionX[4] = {198, 345, 495, 645}, listX[4] = {276, 425, 575, 725};
    for (size_t i = 0; i < 4; ++i) {
        auto caption = Label(go, T(captions[i]), captionX[i], -392);
        caption->SetDepth(4);
        filters[i] = Filter(go, options[i], listNames[i], listX[i], d, filterValues[i]);
        // Attached after Filter has set the starting option, so that setting it does not run a
        // search for each selector.
        filters[i]->onChanged += uikit::UIObjectEventHandler::Callback(this, &Module48SearchPanel::OnFilterChanged);
        // Filter 3 has no value table and sends its option index, so the member takes the index
        // the selector really settled on.
        if (i == 2) filterValues[2] = filters[2]->GetSelectedIndex();
    }
    Button(go, T(n::kModule48TextSideButton), 855, -387, 115, 60,
           uikit::UIObjectEventHandler::Callback(this, &Module48SearchPanel::OpenSideWindow));
    Sprite(go, n::kModule48PanelSprite, 490, -395, 595, 45, 1);
    std::vector<engine::Value> categories;
    if (const JsonValue* list = ConfigPath::GetNode(Module48Window::configTable, n::kModule48Categories);
        list && list->IsArray())
        for (const JsonValue& v : list->AsArray()) categories.emplace_back(ConfigPath::TextOf(v));
    categoryGrid->Reload(std::move(categories));
    built = true;
    Search();
}

void Module48SearchPanel::Search() {
    // Positional: the order has to follow Module48SearchBody, which is category, sub-category,
    // page, then filters 1 to 4. All of them are int32_t, so a swapped pair would compile without
    // complaint.
    Module48SearchBody body{categoryId,      subCategoryId,   page,           filterValues[0],
                            filterValues[1], filterValues[2], filterValues[3]};
    // Kept whole, so RepeatSearch can send the same question even if the members have changed
    // since.
    lastQuery = body;
    framework::Send(AppFacade::Instance(), Module48Notes::Search, body);
}

void Module48SearchPanel::SearchFirstPage() {
    // A new choice of category or filter starts a new list, so the page of the old one must not
    // carry over.
    page = 1;
    Search();
}

void Module48SearchPanel::RepeatSearch() {
    if (lastQuery) framework::Send(AppFacade::Instance(), Module48Notes::Search, *lastQuery);
}

void Module48SearchPanel::LoadMore() {
    if (page <= pageCount) {
        // Raised before Search, which reads the page from the member; ShowResult later overwrites
        // it with the page the server answered for.
        page += 1;
        Search();
    } else {
        ShowNotice(T(n::kModule48TextNoMorePages));
    }
}

void Module48SearchPanel::ShowResult(const Module48ResultBody& body) {
    pageCount = body.pageCount;
    // The reply's page number wins over the one asked for, and decides below between adding and
    // replacing.
    page = body.replyPage;
    std::vector<engine::Value> values;
    for (const Module48Record& r : body.entries) values.emplace_back(r);
    // With pageCount 3, replies for pages 2 and 3 are added to the end of the list, while a reply
    // for page 1 replaces it. An added page without entries changes nothing, and the empty hint is
    // left alone, since the earlier rows are still there.
    if (pageCount >= page && page != 1) {
        if (!body.entries.empty()) {
            shown.insert(shown.end(), body.entries.begin(), body.entries.end());
            if (entryGrid) entryGrid->AppendPage(values);
        }
        return;
    }
    shown = body.entries;
    if (entryGrid) {
        entryGrid->Reload({});
        entryGrid->Reload(std::move(values));
    }
    SetShown(emptyHint.get(), body.entries.empty());
    // Dragging is needed only when the rows overflow: the grid is 310 high and a cell 115, so two
    // cells take 230 and fit, while three take 345.
    if (!body.entries.empty() && entryGrid) entryGrid->EnableDragArea(body.entries.size() > 2);
}

void Module48SearchPanel::OnCategoryToggled(const Module48ToggleBody& body) {
    // Before the first layout the cells have no final places, so moving them would be lost.
    if (!listReady) return;
    const bool expanded = body.expanded != 0;
    // Opening a category also searches it from page 1; SetExpanded has already written categoryId
    // and cleared subCategoryId. Folding sends no search, so the results of the last one stay.
    if (expanded) {
        page = 1;
        Search();
    }
    if (!categoryGrid || !categoryGrid->GetList()) return;
    auto cells = categoryGrid->GetList()->GetComponentsInChildren<Module48CategoryCell>();
    auto* selected = dynamic_cast<Module48CategoryCell*>(selectedCategory.get());
    size_t index = 0;
    // The open cell is found by object name, which SetData sets to the category key. Only the
    // cells after it move.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (selected && cells[i]->gameObject()->name() == selected->gameObject()->name()) {
            index = i;
            break;
        }
    }
    // The height of the opened rows: 3 children give 55 x 3 = 165. Opening lowers the cells below
    // by 165 and folding raises them by the same amount, so the count in the body must be the same
    // both times.
    toggleOffset = kRowHeight * float(body.count);
    for (size_t i = index + 1; i < cells.size(); ++i) {
        engine::Transform* tr = cells[i]->transform();
        const float y = tr->localPosition().y;
        tr->SetLocalPosition(Vector3(tr->localPosition().x, expanded ? y - toggleOffset : y + toggleOffset, 0));
        // A fold forgets the category once a cell below it has moved back.
        if (!expanded) selectedCategory = {};
    }
}

void Module48SearchPanel::OnFilterChanged(engine::GameObject* list) {
    if (!list) return;
    const std::string& name = list->name();
    auto index = [&](size_t i) { return filters[i] ? filters[i]->GetSelectedIndex() : -1; };
    // -1 stands for a missing selector; it and any index past the table give no value, which stops
    // the search further down.
    auto pick = [](const auto& table, int32_t i) -> std::optional<int32_t> {
        if (i < 0 || size_t(i) >= table.size()) return std::nullopt;
        return table[size_t(i)];
    };
    std::optional<int32_t> value;
    // 4 means that no selector's name matched. In that case no filter changes, but page 1 is still
    // searched.
    size_t slot = 4;
    if (name == n::kModule48Filter1Name) {
        slot = 0;
        value = pick(kFilterTable1, index(0));
    } else if (name == n::kModule48Filter2Name) {
        slot = 1;
        value = pick(kFilterTable2, index(1));
    } else if (name == n::kModule48Filter3Name) {
        slot = 2;
        value = index(2);
    } else if (name == n::kModule48Filter4Name) {
        slot = 3;
        value = pick(kFilterTable4, index(3));
    }
    if (slot < 4) {
        if (!value) {
            engine::Debug::LogWarning("Module48: filter option outside its table; no search");
            return;
        }
        // Option 3 of filter 1 stores 30, option 1 of filter 4 stores 3. A refused option leaves
        // the old value in place, since the return above comes first.
        filterValues[slot] = *value;
    }
    page = 1;
    Search();
}

void Module48SearchPanel::OpenSideWindow(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule48SideWindowName, 0, 0, {}});
    // The window is looked up only after the open request. When the registry does not have it, the
    // layout values and the mode are simply not set.
    auto* side =
        dynamic_cast<JumpListWindow*>(ui::ComponentRegistry::Instance().Get(n::kModule48SideWindowName, false));
    if (!side) return;
    side->layoutValueA = -0.44f;
    side->layoutValueB = 1.5f;
    side->SetMode(1);
}

void Module48SearchPanel::OnListRepositioned() {
    // Set before SetExpanded, which announces a toggle, because OnCategoryToggled ignores toggles
    // while listReady is false.
    listReady = true;
    // A new layout puts the cells back in an even column, so a category that was open is opened
    // again to move the cells below it.
    if (auto* cell = dynamic_cast<Module48CategoryCell*>(selectedCategory.get())) cell->SetExpanded(true);
}

void Module48SearchPanel::ResetStatics() {
    // These are statics shared with the cells and rows, and they outlive the window. Left as they
    // were, the next window would start in the old category and treat its list as laid out.
    categoryId = subCategoryId = 0;
    listReady = false;
    selectedRow = {};
    selectedCategory = {};
}

void Module48SearchPanel::Release() {
    ResetStatics();
    if (emptyHint) emptyHint->SetText("");
    if (categoryGrid) categoryGrid->Destroy();
    if (entryGrid) entryGrid->Destroy();
    categoryGrid.reset();
    entryGrid.reset();
}

// ---------------------------------------------------------------- category cell, row

void Module48CategoryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module48CategoryCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = OwnSprite(go, n::kModule48CategorySprite, 180, 50, 0, 0);
    icon = OwnSprite(go, n::kModule48IconFrameSprite, 70, 35, 15, 1);
    arrow = Sprite(go, n::kModule48FoldedArrow, -60, 0, 35, 35, 2);
    // The rows hang from this node, one row height below the cell's centre, so that the first one
    // stands at y 0 directly under the category.
    childRoot = UIFactory::AddChildAt(go, 0, -55, 0);
    childRoot->SetName(n::kModule48ChildRootName);
}

void Module48CategoryCell::SetData(const engine::Value& data) {
    const std::string* key = data.TryAs<std::string>();
    categoryKey = key ? *key : "";
    gameObject()->SetName(categoryKey);
    node = ConfigPath::GetNode(Module48Window::configTable, categoryKey);
    // Only an object can hold children and an icon; any other node counts as none.
    if (node && !node->IsObject()) node = nullptr;
    children.clear();
    if (const JsonValue* list = ConfigPath::GetNode(node, n::kModule48Children); list && list->IsArray())
        for (const JsonValue& v : list->AsArray()) children.push_back(ConfigPath::TextOf(v));
    if (auto sprite = ConfigPath::GetString(node, n::kModule48Icon); sprite && icon)
        icon->SetSpriteName(SpritePath(*sprite));
}

void Module48CategoryCell::HookC() {
    if (background) background->DestroySprite();
    if (icon) icon->DestroySprite();
    background = icon = {};
    arrow = {};
    DestroyRows();
}

void Module48CategoryCell::OnClick(engine::GameObject*) {
    // A click before the first layout is ignored as a whole; expanded must not flip when
    // OnCategoryToggled would refuse to move the cells.
    if (!Module48SearchPanel::listReady) return;
    expanded = !expanded;
    // Written before SetExpanded, because OnCategoryToggled uses it to find which cells lie below
    // this one.
    Module48SearchPanel::selectedCategory = engine::Handle<engine::Object>(this);
    SetExpanded(expanded);
}

void Module48CategoryCell::SetExpanded(bool e) {
    // The search needs the category as a number, so a key that is none stops here: nothing is
    // announced, no id changes and no row is built.
    const std::optional<int32_t> id = Module48ParseId(categoryKey);
    if (!id) {
        engine::Debug::LogWarning("Module48: the category key '" + categoryKey + "' is no number");
        return;
    }
    Module48ToggleBody body{e ? 1 : 0, int32_t(children.size())};
    expanded = e;
    // Both ids are written before the notification, as an opening starts a search that reads them.
    // The sub-category goes back to 0, so that a choice made under another category is not sent
    // with this one.
    Module48SearchPanel::categoryId = *id;
    Module48SearchPanel::subCategoryId = 0;
    framework::Send(AppFacade::Instance(), Module48Notes::CategoryToggled, body);
    if (arrow) arrow->SetSpriteName(e ? n::kModule48UnfoldedArrow : n::kModule48FoldedArrow);
    if (e) {
        Expand();
    } else {
        DestroyRows();
    }
}

void Module48CategoryCell::Expand() {
    // OnListRepositioned can expand a category that is already open; clearing first keeps the rows
    // from being there twice.
    DestroyRows();
    const std::optional<int32_t> id = Module48ParseId(categoryKey);
    float y = 0;
    for (const std::string& key : children) {
        auto row = UIFactory::AddChildComponent<Module48SubCategoryRow>(childRoot.get(), 0, y, 0);
        row->gameObject()->SetName(key);
        // Init comes before Build, which makes the label from captionText. The object's name is
        // set as well, because OnClick reads the sub-category from it.
        row->Init(id.value_or(0), key);
        row->Build();
        rows.push_back(row);
        // Rows go downwards: 0, -55 and -110 for the first three. The step is the row height
        // OnCategoryToggled multiplies with.
        y -= 55;
    }
}

void Module48CategoryCell::DestroyRows() {
    for (auto& row : rows)
        if (row) row->DestroyRow();
    rows.clear();
}

void Module48SubCategoryRow::Build() {
    // The background doubles as the mark that the row is built, so a second call adds no second
    // collider or label.
    if (background) return;
    engine::GameObject* go = gameObject();
    background = OwnSprite(go, n::kModule48RowSprite, 180, 50, 0, 0);
    caption = Label(go, captionText, 0, 0);
    caption->SetFontSize(22);
    caption->SetPivot(Pivot::Center);
    caption->transform()->SetLocalPosition(Vector3(0, 0, 0));
    caption->SetDepth(1);
    auto collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(180, 50, 0));
    uikit::UIEventRelay::Get(go)->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module48SubCategoryRow::OnClick);
}

void Module48SubCategoryRow::Init(int32_t parent, const std::string& key) {
    parentId = parent;
    // For the key 10203 the path is 10203.name. A missing name leaves the caption empty.
    captionText = ConfigPath::GetString(Module48Window::configTable, key + n::kModule48NameSuffix).value_or("");
    if (caption) caption->SetText(captionText);
}

void Module48SubCategoryRow::OnClick(engine::GameObject*) {
    // The sub-category id: characters 2 and 3 of the row's name.
    const std::string& name = gameObject()->name();
    // A row named 10203 gives the text 02 and so the number 2. Names under three characters are
    // refused before substr is used, since they could not hold both digits.
    const std::optional<int32_t> sub = name.size() >= 3 ? Module48ParseId(name.substr(1, 2)) : std::nullopt;
    if (!sub) {
        engine::Debug::LogWarning("Module48: the sub-category '" + name + "' has no number");
        return;
    }
    // Unmarked before the new row is marked. When the same row is clicked twice both calls hit it,
    // and this order leaves it selected.
    if (auto* previous = dynamic_cast<Module48SubCategoryRow*>(Module48SearchPanel::selectedRow.get()))
        previous->SetSelected(false);
    SetSelected(true);
    Module48SearchPanel::selectedRow = engine::Handle<engine::Object>(this);
    // The parent's id is written again because another category may have been opened since these
    // rows were built.
    Module48SearchPanel::categoryId = parentId;
    Module48SearchPanel::subCategoryId = *sub;
    framework::Send(AppFacade::Instance(), Module48Notes::SubCategoryChosen);
}

void Module48SubCategoryRow::SetSelected(bool selected) {
    if (background)
        background->SetSpriteName(SpritePath(selected ? n::kModule48RowSelectedSprite : n::kModule48RowSprite));
}

void Module48SubCategoryRow::DestroyRow() {
    if (background) {
        background->DestroySprite();
        background = {};
    }
    if (caption) engine::Object::Destroy(caption->gameObject());
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- search cell

void Module48SearchCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = Sprite(go, n::kModule48EntrySprite, 326, 0, 710, 104, -1);
    icon = IconCell(go, 35, 0, FeatureJumpDispatcher::slotCellWidth, -1);
    icon->SetBuildBackground(true);
    nameLabel = Label(go, "", 170, 0);
    nameLabel->SetFontSize(22);
    nameLabel->SetPivot(Pivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(170, 0, 0));
    valueLabel = Label(go, "", 300, 0);
    valueLabel->SetFontSize(22);
    valueLabel->SetPivot(Pivot::Center);
    valueLabel->transform()->SetLocalPosition(Vector3(300, 0, 0));
    priceLabel = Label(go, "", 360, -5);
    priceLabel->SetFontSize(22);
    priceLabel->SetSpacingY(5);
    priceLabel->SetMultiLine(true);
    // Two icons of the same price kind: the upper one for the unit price line, the lower one for
    // the total line.
    kindA = UIFactory::CreateAtlasSprite(go, 420, 15, -0.01f, 1, 3);
    kindB = UIFactory::CreateAtlasSprite(go, 420, -15, -0.01f, 1, 3);
    buyButton = Button(go, T(n::kModule48TextBuyRow), 585, 0, 95, 40,
                       uikit::UIObjectEventHandler::Callback(this, &Module48SearchCell::OnBuyClick));
    buyButton->SetDepth(3);
}

void Module48SearchCell::SetData(const engine::Value& data) {
    const Module48Record* r = data.TryAs<Module48Record>();
    if (!r) {
        // Without a record OnBuyClick does nothing, so a cell given other data cannot offer its
        // former entry.
        record.reset();
        return;
    }
    record = std::make_shared<Module48Record>(*r);
    if (!priceLabel) return;
    priceLabel->SetText(Module48PriceLine(*r, n::kModule48SeparatorA));
    SetKindSprite(kindA.get(), r->priceKind, true);
    SetKindSprite(kindB.get(), r->priceKind, true);
    Module48EntryItem entry = ItemOf(*r);
    // ItemOf attached a copy of its own. Pointing both at the cell's record leaves one record for
    // the cell, its icon's item and the buy window.
    entry.record = record;
    entry.item->shopRecord = record;
    item = entry.item;
    icon->SetContextKind(2);
    icon->SetOrClearData(item);
    nameLabel->SetText(ui::ItemUtil::ColoredNameById(r->itemId));
    valueLabel->SetText(Module78Helper::FormatThousands(item->number1));
}

void Module48SearchCell::HookC() {
    kindA = kindB = {};
    if (icon) icon->Release();
    background = {};
    if (buyButton) buyButton->LoadAtlas("");
    buyButton = {};
}

void Module48SearchCell::OnBuyClick(engine::GameObject*) {
    if (!record || !item) return;
    // The buy window gets shared pointers, so its record stays whole if this cell is refilled
    // while the window is open: SetData makes a new record instead of changing the old one.
    Module48BuyWindow::Instance()->Open(Module48EntryItem{item, record});
}

// ---------------------------------------------------------------- posted page

Module48PostedPanel::Module48PostedPanel() = default;
Module48PostedPanel::~Module48PostedPanel() = default;

std::string Module48PostedPanel::GetTitle() const { return T(n::kModule48TextPostedTab); }
std::string Module48PostedPanel::GetName() const { return n::kModule48PostedTabName; }

void Module48PostedPanel::OnShow() {
    if (!built) Build();
    if (Module48Window* window = Module48Window::Instance())
        window->postedPage = engine::Handle<Module48PostedPanel>(this);
    // Runs after the page has put its handle in the window, so the reply finds it through
    // ShowPostedPage. Unlike the search page, this one asks for page 1 again on each show.
    Refresh();
}

void Module48PostedPanel::Build() {
    engine::GameObject* go = gameObject();
    auto header = Sprite(go, n::kModule48HeaderSprite, 455, -30, 900, 36, 1);
    auto headerLabel = Label(header->gameObject(), T(n::kModule48TextPostedHeader), -390, -2);
    headerLabel->SetFontSize(22);
    headerLabel->SetPivot(Pivot::Left);
    headerLabel->SetDepth(2);
    TextTable::BuildLabelBlock(headerLabel.get(), header->gameObject());
    emptyHint = UIFactory::CreateLabelStyled(go, T(n::kModule48TextPostedEmpty), 295, -230, 437, 30, 26);
    emptyHint->SetDepth(3);
    SetShown(emptyHint.get(), false);
    grid =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule48PostedListName, 349, -115, 904, 342);
    grid->SetupCells<Module48PostedCell>(112, 890, 1, 1, 0, 353);
    grid->SetLayout(105, -110, 0);
    grid->SetPaged(false);
    grid->SetScrollBarVisible(false);
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module48PostedPanel::LoadMore);
    grid->SetDepth(ui::WindowManager::NextDepth());
    built = true;
}

void Module48PostedPanel::Refresh() {
    // Here page is the next page to ask for, and the replies move it on; in the search page it is
    // the page last asked for or answered.
    page = 1;
    framework::Send(AppFacade::Instance(), Module48Notes::PostedPage, 1);
}

void Module48PostedPanel::LoadMore() {
    if (page <= pageCount) {
        // With 3 pages in all, page is 2 after the first reply and LoadMore asks for 2; once page
        // 3 has been added it is 4, which is past the end, and the notice comes instead. page is
        // not raised here, so asking twice before the reply requests the same page.
        framework::Send(AppFacade::Instance(), Module48Notes::PostedPage, page);
    } else {
        ShowNotice(T(n::kModule48TextNoMorePages));
    }
}

void Module48PostedPanel::ShowPage(const Module48ResultBody& body) {
    pageCount = body.pageCount;
    page = body.replyPage;
    if (pageCount < page || page == 1) {
        shown = body.entries;
        std::vector<engine::Value> values;
        for (const Module48Record& r : body.entries) values.emplace_back(r);
        if (grid) {
            grid->Reload({});
            grid->Reload(std::move(values));
        }
        SetShown(emptyHint.get(), body.entries.empty());
        if (!body.entries.empty() && grid) grid->EnableDragArea(body.entries.size() > 2);
        page += 1;
        return;
    }
    AppendPage(body.entries);
}

void Module48PostedPanel::AppendPage(const std::vector<Module48Record>& list) {
    if (list.empty()) return;
    page += 1;
    shown.insert(shown.end(), list.begin(), list.end());
    std::vector<engine::Value> values;
    for (const Module48Record& r : list) values.emplace_back(r);
    if (grid) grid->AppendPage(values);
}

void Module48PostedPanel::Release() {
    if (grid) grid->Destroy();
    grid.reset();
}

void Module48PostedCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    kindA = UIFactory::CreateAtlasSprite(go, 395, 13, -0.01f, 1, 3);
    kindB = UIFactory::CreateAtlasSprite(go, 395, -16, -0.01f, 1, 3);
    priceLabel = Label(go, "", 335, -8);
    priceLabel->SetPivot(Pivot::Left);
    priceLabel->SetSpacingY(10);
    priceLabel->SetMultiLine(true);
    nameLabel = Label(go, "", 130, 0);
    nameLabel->SetPivot(Pivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(130, 0, 0));
    nameLabel->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    nameLabel->SetEffectDistance(FeatureJumpDispatcher::labelEffectOffset);
    nameLabel->SetEffectColor(FeatureJumpDispatcher::labelEffectColor);
    icon = IconCell(go, -22, 0, FeatureJumpDispatcher::slotCellWidth, -1);
    icon->SetBuildBackground(true);
    timeLabel = Label(go, "", 555, 0);
    timeLabel->SetPivot(Pivot::Center);
    timeLabel->transform()->SetLocalPosition(Vector3(555, 0, 0));
    // Hidden until SetData knows whether the entry is still running; the two buttons below also
    // wait for it.
    SetShown(timeLabel.get(), false);
    valueLabel = Label(go, "", 260, 0);
    valueLabel->SetPivot(Pivot::Center);
    valueLabel->transform()->SetLocalPosition(Vector3(260, 0, 0));
    withdrawButton = Button(go, T(n::kModule48TextWithdraw), 700, 0, 95, 40,
                            uikit::UIObjectEventHandler::Callback(this, &Module48PostedCell::OnWithdrawClick));
    withdrawButton->SetDepth(1);
    SetShown(withdrawButton.get(), false);
    repostButton = Button(go, T(n::kModule48TextRepost), 560, 0, 95, 40,
                          uikit::UIObjectEventHandler::Callback(this, &Module48PostedCell::OnRepostClick));
    repostButton->SetDepth(1);
    SetShown(repostButton.get(), false);
    background = Sprite(go, n::kModule48EntrySprite, 350, 0, 890, 104, -1);
}

void Module48PostedCell::SetData(const engine::Value& data) {
    const Module48Record* r = data.TryAs<Module48Record>();
    if (!r) {
        record.reset();
        return;
    }
    record = std::make_shared<Module48Record>(*r);
    if (!priceLabel) return;
    SetShown(withdrawButton.get(), true);
    // Below 1 second the entry has run out. With 3600 left the time is shown and re-posting is
    // hidden; with 0 it is the other way round. The label at x 555 and the button at 560 share one
    // place, so they must not show together.
    const bool runOut = r->remainingTime < 1;
    SetShown(repostButton.get(), runOut);
    SetShown(timeLabel.get(), !runOut);
    if (!runOut) timeLabel->SetText(framework::DateTimeText::Instance().FormatDurationHours(r->remainingTime, true));
    priceLabel->SetText(Module48PriceLine(*r, n::kModule48SeparatorB));
    SetKindSprite(kindA.get(), r->priceKind, false);
    SetKindSprite(kindB.get(), r->priceKind, false);
    Module48EntryItem entry = ItemOf(*r);
    entry.record = record;
    entry.item->shopRecord = record;
    item = entry.item;
    icon->SetContextKind(3);
    icon->SetOrClearData(item);
    nameLabel->SetText(ui::ItemUtil::ColoredNameById(r->itemId));
    valueLabel->SetText(Module78Helper::FormatThousands(item->number1));
}

void Module48PostedCell::HookC() {
    ListCell::HookC();
    kindA = {};
    kindB = {};
    if (icon) icon->Release();
    background = {};
}

void Module48PostedCell::OnWithdrawClick(engine::GameObject*) {
    // The withdrawal needs the entry id only, and its notification is declared with the item
    // detail requests, not in Module48Notes.
    if (record) framework::Send(AppFacade::Instance(), ItemDetailRequests::Module48Withdraw, record->entryId);
}

void Module48PostedCell::OnRepostClick(engine::GameObject*) {
    if (!record || !item) return;
    Module48RepostWindow::Instance()->Open(Module48EntryItem{item, record});
}

// ---------------------------------------------------------------- buy window

Module48BuyWindow* Module48BuyWindow::Instance() { return Create<Module48BuyWindow>(gBuy, n::kModule48BuyWindowName); }
bool Module48BuyWindow::Exists() { return Live<Module48BuyWindow>(gBuy) != nullptr; }
Module48BuyWindow::Module48BuyWindow() = default;
Module48BuyWindow::~Module48BuyWindow() = default;

void Module48BuyWindow::OnBuilt() {
    Init(355, 360);
    SetBackgroundSprite(n::kModule48PopupFrame);
    // The background, divider and title bar stay under the window's own
    // object: the frame object's panel draws above the window's, and the
    // background there would cover every part of the window.
    engine::GameObject* frame = gameObject();
    engine::GameObject* content = contentRoot.get();
    const PopupHead head = BuildPopupHead(frame, {176, -178, 322, 306}, {172, -50, 296, 36}, kBuyTitle, -25);
    popupBack = head.back;
    popupBar = head.bar;
    popupTitle = head.title;
    divider = Sprite(popupBack->gameObject(), n::kModule48DividerSprite, 0, 10, 280, 2, 1);
    icon = IconCell(content, 75, -70, FeatureJumpDispatcher::slotCellWidth);
    icon->SetShowMode(3);
    icon->ShowCountLabel(false);
    nameLabel = Label(content, "", 125, -53);
    countCaption = Label(content, T(n::kModule48TextCount), 50, -140);
    stepper = ui::UIFactory::CreateNumberLabelView(
        content, ui::NumberLabelView::kObjectName, 155, 25, 110, -138,
        ui::NumberLabelView::GameDelegate(this, &Module48BuyWindow::OnCountChanged));
    kindA = UIFactory::CreateAtlasSprite(frame, 115, -228, -0.01f, 1, 3);
    kindB = UIFactory::CreateAtlasSprite(frame, 115, -258, -0.01f, 1, 3);
    priceCaption = Label(content, T(n::kModule48TextPrice), 50, -180);
    totalCaption = Label(content, T(n::kModule48TextTotal), 50, -210);
    buyButton = Button(content, T(n::kModule48TextBuyButton), 175, -250, 100, 50,
                       uikit::UIObjectEventHandler::Callback(this, &Module48BuyWindow::OnBuyClick));
}

void Module48BuyWindow::Open(const Module48EntryItem& entry) {
    Show();
    shown = entry;
    // Refresh is called by its name after 0.1 seconds, so the string has to follow if the method
    // is renamed.
    Invoke("Refresh", 0.1f);
}

void Module48BuyWindow::Refresh() {
    if (!shown.record || !nameLabel) return;
    const Module48Record& r = *shown.record;
    icon->SetOrClearData(shown.item);
    nameLabel->SetText(ui::ItemUtil::ColoredNameById(r.itemId));
    countCaption->SetText(T(n::kModule48TextCount));
    // The stepper starts at the entry's full count, which is the count Total uses, so number and
    // total agree from the start.
    stepper->SetValue(r.count);
    stepper->SetInt(r.count);
    SetKindSprite(kindA.get(), r.priceKind, true);
    SetKindSprite(kindB.get(), r.priceKind, true);
    priceCaption->SetText(T(n::kModule48TextPrice) + n::kModule48SeparatorC + std::to_string(r.unitPrice));
    totalCaption->SetText(T(n::kModule48TextTotal) + n::kModule48SeparatorC + std::to_string(r.Total()));
}

void Module48BuyWindow::OnCountChanged() {
    if (!shown.record || !stepper) return;
    // Widened before multiplying: 2,000 pieces at 2,000,000 make 4,000,000,000, which is more than
    // a signed 32-bit number can hold.
    totalCaption->SetText(T(n::kModule48TextTotal) + n::kModule48SeparatorC +
                          std::to_string(int64_t(shown.record->unitPrice) * stepper->GetValue()));
}

std::optional<std::string> Module48BuyWindow::ConfirmText(int32_t count) const {
    const Module48Record& r = *shown.record;
    // The text needs the name of the price kind, so a kind outside the name table gives no text,
    // and OnBuyClick then neither asks nor sends.
    if (r.priceKind < 0 || r.priceKind >= int32_t(std::size(scene::CostCheck::kNameKeys))) return std::nullopt;
    // The arguments go by position: amount, kind name, an empty third, item name, count. 3 pieces
    // at 150 give 450 and 3. Dropping the empty one would shift the last two.
    return FormatIndexed(T(n::kModule48TextBuyConfirm),
                         {std::to_string(int64_t(count) * r.unitPrice), KindName(r.priceKind), "",
                          ui::ItemUtil::ColoredNameById(r.itemId), std::to_string(count)});
}

void Module48BuyWindow::OnBuyClick(engine::GameObject*) {
    if (!shown.record || !stepper) return;
    const std::optional<std::string> text = ConfirmText(stepper->GetValue());
    if (!text) {
        engine::Debug::LogWarning("Module48: entry " + std::to_string(shown.record->entryId) + " has no price kind " +
                                  std::to_string(shown.record->priceKind));
        return;
    }
    // This only asks. The Buy request leaves from OnConfirm, the callback given to the dialog
    // here.
    ui::ConfirmDialog::Instance()->Show(*text, Dialog(this, &Module48BuyWindow::OnConfirm),
                                        TextTable::GetTextById(kBuySecondText), {}, 0, false, 24, 400, 250);
}

void Module48BuyWindow::OnConfirm() {
    if (!shown.record || !stepper) return;
    framework::Send(AppFacade::Instance(), Module48Notes::Buy,
                    Module48BuyBody{shown.record->entryId, shown.record->itemId, stepper->GetValue()});
    Close();
}

void Module48BuyWindow::Close() {
    WindowBase::Close();
    if (icon) icon->Release();
    if (popupTitle) popupTitle->SetText("");
    popupTitle = {};
    popupBar = {};
    popupBack = {};
    divider = {};
    // With the slot empty, Exists is false and the next Instance call builds a new window.
    gBuy = {};
}

// ---------------------------------------------------------------- re-post window

Module48RepostWindow* Module48RepostWindow::Instance() {
    return Create<Module48RepostWindow>(gRepost, n::kModule48RepostWindowName);
}
bool Module48RepostWindow::Exists() { return Live<Module48RepostWindow>(gRepost) != nullptr; }
Module48RepostWindow::Module48RepostWindow() = default;
Module48RepostWindow::~Module48RepostWindow() = default;

void Module48RepostWindow::OnBuilt() {
    Init(340, 410);
    SetBackgroundSprite(n::kModule48PopupFrame);
    // The background, divider and title bar stay under the window's own
    // object: the frame object's panel draws above the window's, and the
    // background there would cover every part of the window.
    engine::GameObject* frame = gameObject();
    engine::GameObject* content = contentRoot.get();
    const PopupHead head = BuildPopupHead(frame, {173, -205, 300, 380}, {172, -35, 286, 36}, kRepostTitle, -25);
    popupBack = head.back;
    popupBar = head.bar;
    popupTitle = head.title;
    divider = Sprite(popupBack->gameObject(), n::kModule48DividerSprite, 0, 67, 282, 2, 1);
    icon = IconCell(content, 75, -50, 65);
    icon->SetBuildBackground(true);
    icon->ShowCountLabel(false);
    nameLabel = Label(content, "", 117, -45);
    kind1 = UIFactory::CreateGroupedToggle(content, KindName(1), 100, -110);
    // The group name ties the two price kinds together. The option toggle further down is given
    // none, as it has to be free of their choice.
    kind1->SetGroupName(n::kModule48RepostWindowName);
    kind3 = UIFactory::CreateGroupedToggle(content, KindName(3), 185, -110);
    kind3->SetGroupName(n::kModule48RepostWindowName);
    countCaption = Label(content, T(n::kModule48TextCount), 40, -145);
    priceCaption = Label(content, T(n::kModule48TextPrice), 40, -185);
    // Only the price can be edited; the count is a plain label, and Module48RepostBody has no
    // field for one.
    priceInput = ui::UIFactory::CreateNumberLabelView(
        content, ui::NumberLabelView::kObjectName, 130, 30, 95, -185,
        ui::NumberLabelView::GameDelegate(this, &Module48RepostWindow::OnPriceChanged));
    totalCaption = Label(content, T(n::kModule48TextTotal), 40, -220);
    option = UIFactory::CreateGroupedToggle(content, "", 55, -317);
    Button(content, T(n::kModule48TextConfirm), 90, -265, 85, 40,
           uikit::UIObjectEventHandler::Callback(this, &Module48RepostWindow::OnConfirm));
    Button(content, T(n::kModule48TextCancel), 255, -265, 85, 40,
           uikit::UIObjectEventHandler::Callback(this, &Module48RepostWindow::OnCancel));
}

void Module48RepostWindow::Open(const Module48EntryItem& entry) {
    Show();
    shown = entry;
    Invoke("Refresh", 0.1f);
}

void Module48RepostWindow::Refresh() {
    if (!shown.record || !nameLabel) return;
    const Module48Record& r = *shown.record;
    kind1->SetState(true);
    icon->SetOrClearData(shown.item);
    nameLabel->SetText(ui::ItemUtil::ColoredNameById(r.itemId));
    kind1->SetState(r.priceKind == 1);
    kind3->SetState(r.priceKind == 3);
    option->SetText(FormatIndexed(T(n::kModule48TextOptionFormat), {"20", T(n::kModule48TextOptionUnit)}));
    countCaption->SetText(T(n::kModule48TextCount) + std::to_string(r.count));
    priceInput->SetValue(r.unitPrice);
    totalCaption->SetText(T(n::kModule48TextTotal) + std::to_string(r.Total()));
}

void Module48RepostWindow::OnPriceChanged() {
    if (!shown.record || !priceInput) return;
    // Uses the entry's fixed count: 5 pieces at a new price of 30 show 150. One factor is 64-bit
    // before the product is formed.
    totalCaption->SetText(T(n::kModule48TextTotal) +
                          std::to_string(int64_t(shown.record->count) * priceInput->GetValue()));
}

void Module48RepostWindow::OnConfirm(engine::GameObject*) {
    if (!shown.record || !priceInput) return;
    framework::Send(AppFacade::Instance(), Module48Notes::Repost,
                    Module48RepostBody{shown.record->entryId, kind1->GetState() ? 1 : 3, priceInput->GetValue(),
                                       option->GetState() ? 1 : 0});
    Close();
}

void Module48RepostWindow::OnCancel(engine::GameObject*) { Close(); }

void Module48RepostWindow::Close() {
    if (popupTitle) popupTitle->SetText("");
    popupTitle = {};
    popupBar = {};
    popupBack = {};
    divider = {};
    if (icon) icon->Release();
    icon = {};
    WindowBase::Close();
    gRepost = {};
}

// ---------------------------------------------------------------- posting window

Module48SecondWindow* Module48SecondWindow::Instance() {
    return Create<Module48SecondWindow>(gSecond, n::kModule48SecondWindowName);
}
bool Module48SecondWindow::Exists() { return Live<Module48SecondWindow>(gSecond) != nullptr; }
Module48SecondWindow::Module48SecondWindow() = default;
Module48SecondWindow::~Module48SecondWindow() = default;

void Module48SecondWindow::OnBuilt() {
    Init(355, 490);
    // The background, divider and title bar stay under the window's own
    // object: the frame object's panel draws above the window's, and the
    // background there would cover every part of the window.
    engine::GameObject* frame = gameObject();
    engine::GameObject* content = contentRoot.get();
    const PopupHead head = BuildPopupHead(frame, {171, -230, 320, 440}, {171, -35, 295, 36}, kPostTitle, -44);
    popupBack = head.back;
    popupBar = head.bar;
    popupTitle = head.title;
    icon = IconCell(content, 80, -50, 68);
    icon->SetBuildBackground(true);
    icon->SetShowMode(2);
    icon->ShowCountLabel(false);
    nameLabel = Label(content, "", 125, -50);
    nameLabel->SetDepth(1);
    divider = Sprite(content, n::kModule48DividerSprite, 173, -100, 300, 2, 1);
    kind1 = UIFactory::CreateGroupedToggle(content, KindName(1), 90, -125);
    kind1->SetGroupName(n::kModule48SecondWindowName);
    // The handler is in place before the price field and the item exist, so OnKind1 and OnKind3
    // test for both before they touch anything.
    kind1->stateHandler = engine::Callback<void(bool)>(this, &Module48SecondWindow::OnKind1);
    kind3 = UIFactory::CreateGroupedToggle(content, KindName(3), 200, -125);
    kind3->SetGroupName(n::kModule48SecondWindowName);
    kind3->stateHandler = engine::Callback<void(bool)>(this, &Module48SecondWindow::OnKind3);
    countCaption = Label(content, T(n::kModule48TextCount), 50, -165);
    stepper = ui::UIFactory::CreateNumberLabelView(
        content, ui::NumberLabelView::kObjectName, 160, 30, 100, -165,
        ui::NumberLabelView::GameDelegate(this, &Module48SecondWindow::OnValuesChanged));
    priceCaption = Label(content, T(n::kModule48TextPrice), 50, -200);
    priceInput = ui::UIFactory::CreateNumberLabelView(
        content, ui::NumberLabelView::kObjectName, 160, 30, 100, -200,
        ui::NumberLabelView::GameDelegate(this, &Module48SecondWindow::OnValuesChanged));
    totalCaption = Label(content, T(n::kModule48TextTotal), 50, -230);
    option = UIFactory::CreateGroupedToggle(content, "", 60, -265);
    Button(content, T(n::kModule48TextConfirm), 87, -315, 104, 52,
           uikit::UIObjectEventHandler::Callback(this, &Module48SecondWindow::OnConfirm));
    Button(content, T(n::kModule48TextCancel), 255, -315, 104, 52,
           uikit::UIObjectEventHandler::Callback(this, &Module48SecondWindow::OnCancel));
    infoLabel = UIFactory::CreateLabelC(content, "", 60, -370, 100, 30, 20);
    infoLabel->SetAlignment(2);
    infoLabel->SetDepth(5);
    // This pop-up has a mediator of its own, which stays registered as long as the window is open:
    // added here, removed in Close.
    mediator = std::make_shared<Module48SecondMediator>(this);
    gameObject()->SetName(n::kModule48SecondWindowName);
    AppFacade::Instance().RegisterMediator(mediator);
}

void Module48SecondWindow::Open(const std::shared_ptr<framework::ItemData>& posted) {
    Show();
    // Stored before the query goes out, since Refresh needs the item as soon as the prices come
    // back. Refresh is not called here: the window fills in when ApplyPriceInfo has the default
    // prices.
    item = posted;
    framework::Send(AppFacade::Instance(), Module48Notes::PriceQuery,
                    Module48PriceQueryBody{posted ? posted->IdText : std::string()});
}

void Module48SecondWindow::ApplyPriceInfo(const Module48PriceInfoBody& body) {
    // Both defaults are kept, so that switching the price kind needs no further query.
    defaultPrice1 = body.priceKind1Default;
    defaultPrice3 = body.priceKind3Default;
    infoValue = body.infoValue;
    Refresh();
}

void Module48SecondWindow::Refresh() {
    if (!item || !nameLabel) return;
    kind1->SetState(true);
    icon->SetOrClearData(item);
    nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    // Made once and kept, so a second price reply does not lay another icon over it.
    if (!checkIcon) checkIcon = Sprite(option->gameObject(), n::kModule48CheckIconSprite, 58, 0, 24, 24, 2);
    option->SetText(std::string(n::kModule48OptionPrefix) + TextTable::GetTextById(kOptionText));
    stepper->SetValue(item->count);
    stepper->SetInt(item->count);
    priceCaption->SetText(T(n::kModule48TextPrice));
    // The price follows the toggle's state: with kind 1 on, a default of 20 and 5 pieces, the
    // total reads 100.
    const int32_t price = kind1->GetState() ? defaultPrice1 : defaultPrice3;
    priceInput->SetValue(price);
    totalCaption->SetText(T(n::kModule48TextTotal) + std::to_string(int64_t(item->count) * price));
    infoLabel->SetText(TextTable::GetTextById(kInfoText) + std::to_string(infoValue));
}

void Module48SecondWindow::OnKind1(bool) {
    if (!item || !priceInput) return;
    priceInput->SetValue(defaultPrice1);
    totalCaption->SetText(T(n::kModule48TextTotal) + std::to_string(int64_t(item->count) * defaultPrice1));
}

void Module48SecondWindow::OnKind3(bool) {
    if (!item || !priceInput) return;
    priceInput->SetValue(defaultPrice3);
    totalCaption->SetText(T(n::kModule48TextTotal) + std::to_string(int64_t(item->count) * defaultPrice3));
}

void Module48SecondWindow::OnValuesChanged() {
    if (!item || !stepper || !priceInput) return;
    // The count cannot exceed what the player holds now; an item the
    // catalogue no longer makes leaves the window as it is.
    auto fresh = ItemCatalog::Instance().CreateItem(item->IdText);
    if (!fresh) {
        engine::Debug::LogWarning("Module48: no item " + item->IdText + " to count");
        return;
    }
    // Holding 7, a typed 12 goes back to 7, and at a price of 30 the total becomes 210. The total
    // is made after the clamp, so it matches the count that would be sent.
    if (stepper->GetValue() > fresh->count) stepper->SetValue(fresh->count);
    totalCaption->SetText(T(n::kModule48TextTotal) +
                          std::to_string(int64_t(priceInput->GetValue()) * stepper->GetValue()));
}

void Module48SecondWindow::OnConfirm(engine::GameObject*) {
    if (!item || !stepper || !priceInput) return;
    // The least price is 2 and the least count 1. A price of 1 or a count of 0 brings the notice,
    // and the window stays open with its values.
    if (priceInput->GetValue() >= 2 && stepper->GetValue() > 0) {
        // Positional: first the post id, which is 0 here, then price kind, unit price, the item's
        // Index, count and the option as 1 or 0. The item goes by Index here, not by its id text.
        framework::Send(AppFacade::Instance(), Module48Notes::Post,
                        Module48PostBody{0, kind1->GetState() ? 1 : 3, priceInput->GetValue(), item->Index,
                                         stepper->GetValue(), option->GetState() ? 1 : 0});
        Close();
        return;
    }
    ShowNotice(TextTable::GetTextById(kBadPostText));
}

void Module48SecondWindow::OnCancel(engine::GameObject*) { Close(); }

void Module48SecondWindow::Close() {
    WindowBase::Close();
    if (popupTitle) popupTitle->SetText("");
    popupTitle = {};
    popupBack = {};
    popupBar = {};
    divider = {};
    if (icon) icon->Release();
    icon = {};
    priceInput = {};
    stepper = {};
    gSecond = {};
    // Removed by name, so it must happen before another window of this kind registers its mediator
    // under the same name.
    AppFacade::Instance().RemoveMediator(Module48SecondMediator::NAME);
    mediator.reset();
}

}  // namespace features
