/*
 * Shows a list of instance maps in a scrolling grid and opens a detail panel with tiers, enter and
 * sweep buttons under the chosen entry. Control starts in OnBuilt, which loads the atlas;
 * OnBundleLoaded then runs Build, and Build registers the mediator that turns notes into calls. A
 * records note fills the table and both lists, ReloadList hands rows to the grid, and OnUpdate
 * waits for the cells before OnListBuilt selects an entry. The selection travels as another note
 * to ShowEntry, which moves the cells and places the panel. The selected entry, cell and tier are
 * shared state that the buttons read later.
 */
#include "features/instance/InstanceWindow.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceSidePanel.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MainConnection.h"
#include "features/module01/Module01Data.h"
#include "features/module19/Module19Config.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg1086.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using scene::SceneState;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kShortcutGroup = 4;
// Equals the cell height of 152 that Build gives to SetupCells; ScrollToEnd computes with it, so
// the two must change together.
constexpr float kCellStep = 152;
// Where the detail panel is built and where PlaceDetail returns it whenever it is hidden.
constexpr float kParkX = -1104, kParkY = -133;
constexpr int32_t kSpecialMap = 20300, kModule51Map = 20001, kModule56Map = 1;
// Sent as the third number of a map enter request when the selected cell's action value is 0;
// otherwise that number is 0.
constexpr int32_t kEnterPriceMode = 100;
constexpr int32_t kBadgeFeature = 1058;

// Set by the constructor and again in Awake, so the latest window wins. Instance() casts it back
// and gives null when the handle holds no InstanceWindow.
engine::Handle<engine::Object> gInstance;

std::string Text(const char* key) { return TextTable::GetText(key); }

// Without a local player the level counts as 0, so level checks fail instead of reading a null
// pointer.
int32_t OwnRoleLevel() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

// Reads the leading digits and never throws: "21000" gives 21000, while empty text, text that
// starts with a letter or a number too large for 32 bits leaves 0.
int32_t ParseId(const std::string& text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The enter button's two styles, named by texts of the text table: the
// maps entered alone and the maps entered as a team, each with its normal
// and pressed face in the window's atlas.
void AddEnterStyles() {
    const struct {
        const char *styleKey, *normal, *pressed;
    } styles[] = {{n::kInstanceTextEnterStyle, n::kInstanceEnterSprite, n::kInstanceEnterPressedSprite},
                  {n::kInstanceTextTeamStyle, n::kInstanceTeamSprite, n::kInstanceTeamPressedSprite}};
    for (const auto& s : styles) {
        // The translated text itself is the style's name. ShowEntry passes the same two texts to
        // SetEnterStyle, so both places must use the same keys.
        const std::string style = Text(s.styleKey);
        // Three states share the normal face and two share the pressed one, so hovering or
        // disabling the button does not change its sprite.
        for (const char* part : {ui::LiteralTable::kNormal, ui::LiteralTable::kHover, ui::LiteralTable::kDisabled})
            ui::LiteralTable::Add(style, part, s.normal);
        for (const char* part : {ui::LiteralTable::kPressed, ui::LiteralTable::kSingle})
            ui::LiteralTable::Add(style, part, s.pressed);
    }
}

// The map a running guide leads to (its current value).
int32_t GuideMapId() { return GuideSession::targetItem ? ParseId(*GuideSession::targetItem) : 0; }

// The window sits 57 to the right of its holder's centre.
void PlaceHolder(engine::GameObject* window) {
    // The position is set, not added, so the calls from Build and OnListBuilt don't accumulate. A
    // window without a parent is left where it is.
    if (engine::Transform* holder = window->transform()->parent()) holder->SetLocalPosition(Vector3(57, 0, 0));
}

// The shortcut bar's highlight follows its target; a failing layout leaves
// the window usable.
void LayoutBar(ui::WindowShortcutBar* bar) {
    if (!bar) return;
    try {
        bar->Layout();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("instance window: shortcut bar: ") + e.what());
    }
}

// Only the presence of the key counts, not its value; a null node has no tier maps.
bool HasTierMaps(const JsonValue* node) { return node && node->Find(n::kInstanceKeyTierMaps) != nullptr; }

// Tiers are zero-based here: tier 2 reads the key prefix followed by "2".
int32_t TierMap(const JsonValue* node, int32_t tier) {
    return ConfigPath::GetInt(node, std::string(n::kInstanceKeyTierMap) + std::to_string(tier));
}

// The entry cell's row for an entry node: its id, name and kind, the
// remaining attempts as the raised value and the purchasable ones as the
// remaining value, its reward rows, and per tier that tier's name and
// rewards.
InstanceEntryRow EntryRow(const std::string& key) {
    // Looks the node up by key and copies what the cell needs into a new row, so a cell that
    // changes its row does not change the table. Such changes come back through SetSelectedRow.
    const JsonValue* node = InstanceTable::Node(key);
    framework::JsonObject row;
    row.Set(n::kInstanceEntryKeyId, key);
    // An unknown key still yields a row with its id, so RowKey and the comparison in OnUpdate keep
    // working.
    if (!node) return std::make_shared<JsonValue>(std::move(row));
    // The reward rows (item and count) as the strip's reward cells read
    // them; a bare item id is a row of that item.
    auto itemIds = [&](const std::string& listKey) -> std::optional<JsonValue> {
        // A missing or non-array list gives nullopt, and the caller then leaves the row's key
        // unset instead of storing an empty list.
        const JsonValue* list = node->Find(listKey);
        if (!list || !list->IsArray()) return std::nullopt;
        framework::JsonArray rows;
        for (const JsonValue& r : list->AsArray()) {
            if (r.IsObject()) {
                rows.push_back(r);
            } else {
                framework::JsonObject one;
                one.Set(n::kInstanceKeyItem, ConfigPath::TextOf(r));
                rows.emplace_back(std::move(one));
            }
        }
        return JsonValue(std::move(rows));
    };
    // An entry without a name shows its key as title.
    row.Set(n::kInstanceEntryKeyTitle, ConfigPath::GetString(node, n::kInstanceKeyName).value_or(key));
    if (const JsonValue* v = node->Find(n::kInstanceKeyRemaining)) row.Set(n::kInstanceEntryKeyRaised, *v);
    if (const JsonValue* v = node->Find(n::kInstanceKeyPurchasable)) row.Set(n::kInstanceEntryKeyRemaining, *v);
    if (const JsonValue* v = node->Find(n::kInstanceKeyKind)) row.Set(n::kInstanceEntryKeyKind, *v);
    if (auto ids = itemIds(n::kInstanceKeyRewards)) row.Set(n::kInstanceEntryKeyList, std::move(*ids));
    // The row's keys are zero-based while TierName counts from one: k = 0 writes the title with
    // suffix "0" from TierName(1).
    for (int32_t k = 0; k < 4; ++k) {
        const std::string tier = std::to_string(k);
        row.Set(n::kInstanceEntryKeyVariantTitle + tier, InstanceRules::TierName(k + 1));
        if (auto ids = itemIds(n::kInstanceKeyRewards + tier))
            row.Set(n::kInstanceEntryKeyVariantList + tier, std::move(*ids));
    }
    return std::make_shared<JsonValue>(std::move(row));
}

// A null row or one without an id gives an empty string, which SetSelectedRow uses as its sign to
// ignore the row.
std::string RowKey(const InstanceEntryRow& row) {
    return row ? ConfigPath::GetString(row.get(), n::kInstanceEntryKeyId).value_or("") : std::string();
}

void OpenWindowByName(const char* name, int32_t mode = 0) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, mode, {}});
}

}  // namespace

// ---------------------------------------------------------------- mediator

Feature52MediatorC::Feature52MediatorC(InstanceWindow* window) : WindowMediator(NAME, window) {}

// This list and the branches of HandleNotification belong together: a new note needs an entry in
// both to have an effect.
std::vector<std::string> Feature52MediatorC::ListNotificationInterests() {
    return {SharedNote::CloseWindows.Name(), InstanceNote::Records.Name(), HubReplyNote::EntryRefused.Name(),
            InstanceNote::EntrySelected.Name()};
}

void Feature52MediatorC::HandleNotification(framework::INotification& notification) {
    InstanceWindow* window = View();
    if (!window) return;  // the window is gone: its mediator goes with it
    if (HubReplyNote::EntryRefused.Matches(notification)) {
        // A note without a body is ignored. The id goes to the cells that show this map.
        if (const int32_t* id = framework::BodyOf(HubReplyNote::EntryRefused, notification)) window->OnCellRefresh(*id);
    } else if (SharedNote::CloseWindows.Matches(notification)) {
        window->Close();
    } else if (InstanceNote::Records.Matches(notification)) {
        const auto* m = framework::BodyOf(InstanceNote::Records, notification);
        // The body is a holder that may itself be empty, hence the two checks. Null is passed on,
        // and OnRecords returns on it without touching the lists.
        window->OnRecords(m && *m ? m->get() : nullptr);
    } else if (InstanceNote::EntrySelected.Matches(notification)) {
        const InstanceEntryRow* row = framework::BodyOf(InstanceNote::EntrySelected, notification);
        // Only the key is taken from the row; ShowEntry looks the current node up again.
        if (row && *row) window->ShowEntry(RowKey(*row));
    }
}

// ---------------------------------------------------------------- proxy and command

InstanceProxy::InstanceProxy() : framework::Proxy(std::string(NAME)) { connection = MainConnectionAtStart(NAME); }

void InstanceCommand::Execute(framework::INotification&) {
    // Looks for its proxy and does nothing with it.
    (void)AppFacade::Instance().RetrieveProxy(InstanceProxy::NAME);
}

// ---------------------------------------------------------------- window

InstanceWindow* InstanceWindow::Instance() { return dynamic_cast<InstanceWindow*>(gInstance.get()); }

// Registered here already, so Instance() finds the window before Awake has run.
InstanceWindow::InstanceWindow() { gInstance = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void InstanceWindow::Awake() { gInstance = engine::Handle<engine::Object>(this); }
InstanceWindow::~InstanceWindow() = default;

void InstanceWindow::OnBuilt() {
    Init(kWidth, kHeight);
    // The window manager releases a closed window by its object's name.
    gameObject()->SetName(ui::shortcut::kHostP52);
    if (ui::GameGlobals::IsFeatureOpen(InstanceTabs::ListA(), false))
        ui::GameGlobals::SetFeatureOpen(InstanceTabs::ListB(), true);
    // The window builds once its own bundle has loaded (a bundle left from
    // an earlier opening is let go first).
    const std::string path = framework::AssetPaths::BundlePath(n::kInstanceWindowBundle, n::kInstanceWindowFolder);
    framework::ResourceLoader::Instance().Release(path);
    framework::ResourceLoader::Instance().LoadAtlas(
        path, framework::LoadCallback(this, &InstanceWindow::OnBundleLoaded), {}, {}, {}, 2);
}

void InstanceWindow::OnBundleLoaded(framework::LoadParam& loaded) {
    // A second load callback must not build the widgets twice or register another mediator.
    if (built) return;
    // Stored before the atlas is checked, so ReleaseBundle can let the bundle go even when the
    // window stays unbuilt.
    bundlePath = loaded.path;
    // A loaded object of another type becomes a null handle and ends in the error branch below.
    atlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    // Without its atlas (or the atlas's texture) the window stays unbuilt.
    if (!atlas || !atlas->GetTexture()) {
        engine::Debug::LogError("instance window: no atlas in " + loaded.path);
        return;
    }
    Build();
}

void InstanceWindow::ReleaseBundle() {
    // The texture is taken first: the loader may drop the atlas with its
    // last reference.
    engine::Handle<engine::Object> texture;
    if (atlas)
        if (engine::Texture* t = atlas->GetTexture()) texture = engine::Handle<engine::Object>(t);
    // The path is cleared right after its release, so a second call does not release the same
    // bundle again.
    if (!bundlePath.empty()) framework::ResourceLoader::Instance().Release(bundlePath);
    bundlePath.clear();
    atlas = {};
    // Unloaded only after the bundle is released and the atlas handle dropped, so this window no
    // longer holds the atlas that uses the texture.
    if (texture) engine::Resources::UnloadAsset(texture);
}

// After Close the atlas handle is already empty and nothing happens here. The texture is unloaded
// only when the object is destroyed while it still holds its atlas.
void InstanceWindow::OnDestroy() {
    engine::Handle<engine::Object> texture;
    if (atlas)
        if (engine::Texture* t = atlas->GetTexture()) texture = engine::Handle<engine::Object>(t);
    if (texture) engine::Resources::UnloadAsset(texture);
}

void InstanceWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    // Without a content root the build stops with built still false and no mediator registered.
    if (!root) return;
    PlaceHolder(gameObject());
    // The backdrop stands under the window's own object (the sprites' root),
    // not under the content root below its header.
    backdrop = UIFactory::CreateButton(gameObject(), n::kInstanceWindowBackSprite, 499, -329, nullptr, atlas.get());
    backdrop->gameObject()->SetName(n::kInstanceWindowBackName);
    backdrop->SetSize(944, 478);
    backdrop->SetDepth(-1);
    extraMarker = UIFactory::AddChildAt(root, 0, 0, 0);
    extraMarker->SetName("InstanceExtra");
    extraMarker->SetActive(false);
    // The list stands on the window's own object, as the backdrop does: its
    // clip lies on the backdrop, the header's height above the content root.
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, "InstanceList", 0, -154, 928, 460);
    grid->SetupCells<InstanceEntryCell>(152, 923, 1, 1, 0, 0.0f);
    grid->SetLayout(500, -177, -1);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(GetPanelDepth() + 1);
    listDepth = GetPanelDepth() + 1;
    // The relay sits on the grid's panel object and passes a chosen cell on to the window through
    // Instance().
    if (grid->PanelObject()) grid->PanelObject()->AddComponent<InstanceEntryRelay>();
    grid->EnableCulling(100, 20);
    // The detail panel becomes a child of the grid's panel, so it scrolls and clips with the
    // cells. Without such a panel it hangs on the content root.
    engine::GameObject* clip = grid->PanelObject() ? grid->PanelObject() : root;
    detailPanel = UIFactory::AddChildAt(clip, kParkX, kParkY, 0);
    detailPanel->SetName("InstanceDetail");
    infoStrip = UIFactory::CreateButton(detailPanel.get(), n::kInstanceWindowStripSprite, 0, -55, nullptr, atlas.get());
    infoStrip->SetSize(817, 127);
    // Under the tier tabs, which lie on it.
    infoStrip->SetDepth(-1);
    // The tier tabs draw from the window's atlas; each is labelled with its
    // tier's category text and tells the window when clicked.
    const float tabX[4] = {-307, -160, -13, 134};
    // The index k is the tier used throughout the window, while the category text counts from one:
    // tab 0 takes the text with suffix 1. The tabs stand 147 apart.
    for (int32_t k = 0; k < 4; ++k) {
        auto tab = UIFactory::AddChildComponent<StageStarIcon>(detailPanel.get(), tabX[k], -56, 0);
        tab->gameObject()->SetName(std::string(n::kInstanceTierTabPrefix) + std::to_string(k));
        tab->atlas = atlas;
        tab->categoryName = Text((std::string(n::kStageStarCategoryKey) + std::to_string(k + 1)).c_str());
        tab->clickCallback = uikit::UIObjectEventHandler::Callback(this, &InstanceWindow::OnTierClick);
        tierTabs[size_t(k)] = tab;
    }
    sweepButton = UIFactory::CreateWidget(detailPanel.get(), Text(n::kInstanceTextSweep), 302, -26, 119, 52, 24);
    sweepButton->onClick = uikit::UIObjectEventHandler::Callback(this, &InstanceWindow::OnSweep);
    enterButton = UIFactory::CreateWidget(detailPanel.get(), Text(n::kInstanceTextEnter), 302, -86, 119, 52, 24);
    enterButton->onClick = uikit::UIObjectEventHandler::Callback(this, &InstanceWindow::OnEnter);
    enterButton->gameObject()->SetName(n::kInstanceEnterButtonName);
    // Its look is one of two styles of the window's atlas, by the map's kind.
    AddEnterStyles();
    // Set together with the styles because their sprite names refer to this atlas.
    enterButton->atlas = atlas;
    for (auto* b : {sweepButton.get(), enterButton.get()}) {
        b->SetDepth(2);
        b->SetLabelEffect(0, 1, 1, 1, 1);
    }
    // Stays hidden until ShowEntry places it under a cell.
    detailPanel->SetActive(false);
    // A running guide leads to its map's entry.
    if (GuideSession::IsActive()) {
        // Set before any records arrive, so OnRecords passes the guide's map to BuildLists and
        // OnListBuilt selects it.
        pendingId = GuideMapId();
        SceneState::InstanceFlag = true;
    }
    // The shortcut bar: its five tabs switch the lists and the side panels.
    engine::Handle<engine::GameObject> bar = engine::GameObject::Create(ui::WindowShortcutBar::kObjectName);
    bar->SetLayer(root->layer());
    bar->transform()->SetParent(root->transform(), false);
    shortcutBar = bar->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetPosition(-132, -75, 0);
    // SetTarget may throw; catching it here lets the build reach the lines that set built and
    // register the mediator.
    try {
        shortcutBar->SetTarget(kShortcutGroup, InstanceTabs::ListA());
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("instance window: shortcut bar: ") + e.what());
    }
    LayoutBar(shortcutBar.get());
    built = true;
    framework::Send(AppFacade::Instance(), HubNote::Command10400918);
    // Registered last because the note handlers expect a built window: OnRecords uses the grid
    // without checking it. Close removes the mediator again.
    mediator = std::make_shared<Feature52MediatorC>(this);
    AppFacade::Instance().RegisterMediator(mediator);
}

// Collects the active cells in list order. The position in the result is used as the list index by
// MoveCells, ApplyNewFlags and ShowEntry, which is why the sort by index matters.
std::vector<InstanceEntryCell*> InstanceWindow::Cells() const {
    std::vector<InstanceEntryCell*> out;
    if (!grid || !grid->RootObject()) return out;
    // The search asks for inactive cells too, and the activeSelf test then drops those switched
    // off themselves. Cells under a hidden grid root therefore still count.
    for (const auto& c : grid->RootObject()->GetComponentsInChildren<InstanceEntryCell>(true))
        if (c && c->gameObject()->activeSelf()) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->index < b->index; });
    for (InstanceEntryCell* cell : out) {
        // Names follow the index, so cell 3 gets the prefix plus "3". ShowEntry finds the clicked
        // cell by comparing this name with lastClickedName, and a reused cell would otherwise keep
        // its old number.
        const std::string name = std::string(n::kInstanceCellPrefix) + std::to_string(cell->index);
        if (cell->gameObject()->name() != name) cell->gameObject()->SetName(name);
    }
    return out;
}

int32_t InstanceWindow::RaiseStep() { return AttemptPurchaseWindow::lastCount; }

void InstanceWindow::SetSelectedRow(const InstanceEntryRow& row) {
    const std::string key = RowKey(row);
    if (key.empty()) return;
    selectedEntry = key;
    // Kept apart from selectedEntry, which later clicks overwrite.
    purchaseEntry = key;
    // Writes the row's numbers back to the table, so rows made later by EntryRow start from them.
    // In the row, raised holds the remaining attempts and remaining the purchasable ones.
    InstanceTable::StoreAttempts(key, row->Find(n::kInstanceEntryKeyRaised), row->Find(n::kInstanceEntryKeyRemaining));
}

int32_t InstanceWindow::OwnProgressValue() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Field17 : 0;
}

// The map id remembered for the next entry: a purchase starts from none.
void InstanceWindow::ClearPendingValue() { SceneState::SpecialMapId = 0; }

// Looked up on each call instead of being kept, so no node pointer is held across a merge of new
// records. Callers must handle null.
const JsonValue* InstanceWindow::SelectedNode() const { return InstanceTable::Node(selectedEntry); }

// ---- records (the data side)

void InstanceWindow::OnRecords(const net::Msg0478* m) {
    if (!m) return;
    SceneState::InstanceValue1 = m->instanceValue1;
    SceneState::InstanceValue2 = m->instanceValue2;
    // Must come before BuildLists, which works on the merged table.
    InstanceTable::Merge(*m);
    // A feature that opened the window on a map (the task board's jumps)
    // hands that map over as the entry to select.
    if (SceneMapStart::MapId != 0) {
        // Replaces a guide's map set in Build. If a guide is still active when the cells are
        // ready, OnListBuilt puts the guide's map back.
        pendingId = SceneMapStart::MapId;
        // Cleared once taken, so the next records don't select the same map again.
        SceneMapStart::MapId = 0;
    }
    InstanceTable::Lists lists = InstanceTable::BuildLists(OwnRoleLevel(), pendingId, Text(n::kInstanceTextKindA));
    listA = std::move(lists.a);
    listB = std::move(lists.b);
    newFlagsA = std::move(lists.newA);
    newFlagsB = std::move(lists.newB);
    // Only ever switches to the second list; the way back to the first goes through SwitchTab.
    if (lists.listBPending) listAMode = false;
    // With a side panel open the new lists are stored but not shown. SwitchTab loads them when the
    // player returns to a list tab.
    for (const auto& panel : sidePanels)
        if (panel && panel->gameObject()->activeInHierarchy()) return;
    newFlags[n::kInstanceNewFlagsA] = newFlagsA;
    newFlags[n::kInstanceNewFlagsB] = newFlagsB;
    std::string target = InstanceTabs::ListA();
    if (listAMode) {
        ReloadList(listA);
    } else {
        ReloadList(listB);
        target = InstanceTabs::ListB();
        // Maps 22000, 23000 and 24000 lead to side panels 1, 2 and 3: with k = 2, 21000 + 2000
        // matches 23000. Any other map keeps the second list as target.
        for (int32_t k = 1; k <= 3; ++k)
            if (pendingId == 21000 + 1000 * k) target = InstanceTabs::Panel(k);
    }
    try {
        if (shortcutBar) shortcutBar->SetTarget(kShortcutGroup, target);
    } catch (const std::exception&) {}
    // Only a side panel needs the full switch. For a list tab the reload above has already been
    // done, and SwitchTab would start a second one.
    if (InstanceTabs::PanelOf(target) != 0) SwitchTab(target);
    LayoutBar(shortcutBar.get());
    grid->ResetList();
}

void InstanceWindow::OnCellRefresh(int32_t mapId) {
    const std::string id = std::to_string(mapId);
    // Compares ids as text, so only a cell whose id is exactly this map is raised.
    for (InstanceEntryCell* cell : Cells())
        if (cell->RowId() == id) cell->Raise();
    // Run after Raise, so that the blinking follows the cell's state after the change.
    ScheduleBlinks();
}

void InstanceEntryRelay::OnEntryCellChosen(engine::GameObject* cellObject) {
    if (InstanceWindow* window = InstanceWindow::Instance()) window->OnEntryCellChosen(cellObject);
}

void InstanceWindow::OnEntryCellChosen(engine::GameObject* cellObject) {
    InstanceEntryCell* cell = cellObject ? cellObject->GetComponent<InstanceEntryCell>().get() : nullptr;
    if (!cell) return;
    selectedCell = engine::Handle<InstanceEntryCell>(cell);
    // A cell without a row id becomes the selected cell but leaves the selected entry unchanged.
    if (!cell->RowId().empty()) selectedEntry = cell->RowId();
}

// Can be called at any time: the IsInvoking checks keep a running blink from being restarted and
// cancel only one that is running.
void InstanceWindow::ScheduleBlinks() {
    for (InstanceEntryCell* cell : Cells()) {
        if (cell->WantsEffect()) {
            if (!cell->IsInvoking(n::kInstanceEntryBlinkMethod))
                cell->InvokeRepeating(n::kInstanceEntryBlinkMethod, 0, kBlinkRate);
        } else if (cell->IsInvoking(n::kInstanceEntryBlinkMethod)) {
            cell->CancelInvoke(n::kInstanceEntryBlinkMethod);
            // A blink can be cancelled in mid-colour, so the button is set back to plain white.
            if (cell->actionButton) cell->actionButton->SetColor(engine::Color(1, 1, 1, 1));
        }
    }
}

int32_t InstanceWindow::FreeBagSlots() {
    ItemCatalog& bag = ItemCatalog::Instance();
    // Slots in total minus entries held, never below 0: 40 slots with 42 entries count as 0 free.
    return std::max(0, bag.GetCount() - bag.CountEntries());
}

int32_t InstanceWindow::UnlockedTier() const { return InstanceRules::UnlockedTier(OwnRoleLevel(), SelectedNode()); }

// Runs the checks, then chooses a route by map id: the special maps first, then entries with tier
// maps, then a plain enter request. The order matters, because a special id must not reach the
// general branches.
void InstanceWindow::OnEnter(engine::GameObject*) {
    const JsonValue* e = SelectedNode();
    if (!e) return;
    const int32_t id = ConfigPath::GetInt(e, n::kInstanceKeyMapId);
    const int32_t tier = selectedTier;
    // An action value of 0 on the selected cell selects the price mode; without a selected cell
    // the mode is 0.
    const int32_t mode = selectedCell && selectedCell->GetActionValue() == 0 ? kEnterPriceMode : 0;
    const int32_t remaining = ConfigPath::GetInt(e, n::kInstanceKeyRemaining);
    if (remaining == 0) ShowNotice(Text(n::kInstanceTextNoAttempts));
    const int32_t needed = ConfigPath::GetInt(e, n::kInstanceKeyBagSlots);
    // Too few free slots end the call: with 5 needed and 3 free, the notice names 5 and no request
    // is sent.
    if (FreeBagSlots() < needed) {
        ShowNotice(Text(n::kInstanceTextBagSlots) + std::to_string(needed));
        return;
    }
    Module01Data& stage = Module01Data::Instance();
    // In a team the remembered map is the leader's to choose.
    if (auto own = framework::DataManager::Instance().LocalPlayer; own && own->TeamActive) stage.StageMapId.clear();
    if (id == kModule56Map) {
        framework::Send(AppFacade::Instance(), Module56Shared::Open);
    } else if (id == kSpecialMap) {
        OpenWindowByName(n::kInstanceSpecialWindow);
    } else if (id == kModule51Map) {
        // Module51's game info request; its reply closes this window.
        framework::Send(AppFacade::Instance(), Module51Shared::RequestInfo);
    } else if (HasTierMaps(e)) {
        // The sweep button's visibility decides the route. While it is hidden the tier maps open
        // the scene instance window; while it is shown the tier's map is requested directly.
        if (!sweepButton || !sweepButton->gameObject()->activeSelf()) {
            SceneInstanceWindow::TargetMapId = id;
            SceneInstanceWindow::TargetLevel = tier;
            const std::string& remembered = stage.StageMapId;
            if (!remembered.empty()) {
                // The remembered map replaces both target values set above. For "20160" the fourth
                // character is '6', so the level becomes 2; a '3' would give -1 and is clamped to
                // 0, and an id under four characters gives 0.
                SceneInstanceWindow::TargetMapId = ParseId(remembered);
                // The fourth digit of the remembered map id is the tier + 4.
                SceneInstanceWindow::TargetLevel =
                    remembered.size() >= 4 ? std::clamp(remembered[3] - '0' - 4, 0, 3) : 0;
                // This branch runs on to the click sound and the closing test below, while the two
                // branches after it return.
                OpenWindowByName(SceneInstanceWindow::kWindowName);
            } else if (tier <= UnlockedTier()) {
                // Set before the window opens, and only when no map is remembered.
                InstanceEnterTarget::entry = selectedEntry;
                OpenWindowByName(SceneInstanceWindow::kWindowName);
                return;
            } else {
                ShowNotice(Text(n::kInstanceTextLocked));
                return;
            }
        } else if (InstanceRules::TierLevel(e, tier + 1) > OwnRoleLevel()) {
            ShowNotice(Text(n::kInstanceTextLevel));
            // Keeps the window open for this click only; the last line of the method sets it back
            // to true.
            closeAfterEnter = false;
        } else {
            // TierMap takes the zero-based tier, whereas TierLevel above takes it plus one.
            framework::Send(AppFacade::Instance(), Module19Notes::MapEnter,
                            std::vector<int32_t>{TierMap(e, tier), 0, mode});
        }
    } else {
        framework::Send(AppFacade::Instance(), Module19Notes::MapEnter, std::vector<int32_t>{id, 0, mode});
    }
    framework::SoundFacade::PlayClick();
    // With no attempts left the window stays open, so the player can still act on the entry.
    if (remaining != 0 && closeAfterEnter) Close();
    closeAfterEnter = true;
}

// Checks attempts, bag space, the map's record and the player's standing in that order, each with
// its own notice. Nothing is swept here: the work starts in OnSweepConfirmed.
void InstanceWindow::OnSweep(engine::GameObject*) {
    const JsonValue* e = SelectedNode();
    if (!e) return;
    if (ConfigPath::GetInt(e, n::kInstanceKeyRemaining) == 0) {
        ShowNotice(Text(n::kInstanceTextNoAttempts));
        return;
    }
    const int32_t id = ConfigPath::GetInt(e, n::kInstanceKeyMapId);
    const JsonValue* r = InstanceTable::Record(e, InstanceRules::SweepRecordId(id, selectedTier));
    if (FreeBagSlots() < 2) {
        ShowNotice(Text(n::kInstanceTextSweepBag));
        return;
    }
    // A missing record counts as not sweepable.
    if (r && InstanceTable::RecordField(r, 3) >= 3 && InstanceTable::RecordField(r, 4) != 0) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        const int32_t second = own ? own->Field17 : 0;
        // Either condition is enough to pass: a value of 101 passes at any level, and level 1045
        // passes with any value. A value of 100 at level 1044 is stopped.
        if (second <= 100 && OwnRoleLevel() < 1045) {
            ShowNotice(Text(n::kInstanceTextSweepVip));
            return;
        }
        // The captions are static members of the dialog, so they are set before Show rather than
        // relied on from an earlier use.
        ui::ConfirmDialog::firstCaption = Text(n::kInstanceTextConfirm);
        ui::ConfirmDialog::secondCaption = Text(n::kInstanceTextCancel);
        ui::ConfirmDialog::showSecondButton = true;
        ui::DialogCallback ok;
        ok += engine::Callback<void()>(this, &InstanceWindow::OnSweepConfirmed);
        const std::string text = Text(n::kInstanceTextSweepPrompt) +
                                 ConfigPath::GetString(e, n::kInstanceKeyName).value_or("") +
                                 InstanceRules::TierName(selectedTier + 1) + Text(n::kInstanceTextSweepSuffix);
        if (auto* dialog = ui::ConfirmDialog::Instance())
            dialog->Show(text, std::move(ok), "", {}, 0, false, 24, 400, 250);
        return;
    }
    // Reached when the record is missing, its field 3 is below 3 or its field 4 is 0.
    ShowNotice(Text(n::kInstanceTextSweepRecord));
}

void InstanceWindow::OnSweepConfirmed() {
    // The entry and tier are read when the player confirms, not when the dialog opened.
    const JsonValue* e = SelectedNode();
    if (!e) return;
    // An entry with tier maps uses the selected tier's own map, any other its single map id.
    InstanceSweepTarget::mapId =
        HasTierMaps(e) ? TierMap(e, selectedTier) : ConfigPath::GetInt(e, n::kInstanceKeyMapId);
    // The sweep window is the request hub's map result window: it asks for
    // the map's sweep result when it shows.
    MapResultWindow::CurrentMapId = InstanceSweepTarget::mapId;
    // Opened after both map ids are set, because the window reads its map when it shows.
    OpenWindowByName(n::kInstanceSweepWindow);
    framework::SoundFacade::PlayClick();
    Close();
}

void InstanceWindow::SetNameButton(const std::string& name) {
    // Only the entry whose name equals one particular text gets this button. It is created on
    // first need and afterwards just shown or hidden.
    if (name == Text(n::kInstanceTextNameButton) && !name.empty()) {
        if (!nameButton) {
            nameButton =
                UIFactory::CreateWidget(detailPanel.get(), Text(n::kInstanceTextNameCaption), 522, -95, 104, 52, 24);
            nameButton->onClick = uikit::UIObjectEventHandler::Callback(this, &InstanceWindow::OpenTextWindow);
        }
        nameButton->gameObject()->SetActive(true);
    } else if (nameButton) {
        nameButton->gameObject()->SetActive(false);
    }
}

void InstanceWindow::OpenTextWindow(engine::GameObject*) { OpenWindowByName(n::kInstanceTextWindow, 1); }

// ---- selection and the accordion

void InstanceWindow::ReloadList(const std::vector<std::string>& keys) {
    if (!grid) return;
    // Each cell gets a row made from its entry node; what it changes comes
    // back through SetSelectedRow.
    std::vector<engine::Value> values;
    for (const auto& k : keys) values.emplace_back(EntryRow(k));
    // Arms OnUpdate. A negative count means nothing is awaited; an empty list sets 0, so
    // OnListBuilt still runs once no cells remain.
    awaitedCells = int32_t(keys.size());
    awaitedKeys = keys;
    grid->Reload(std::move(values));
}

// The grid builds its cells over frames: the list counts as built once
// every cell has shown its entry.
void InstanceWindow::OnUpdate() {
    if (awaitedCells < 0) return;
    const std::vector<InstanceEntryCell*> cells = Cells();
    // Too many cells also means waiting: cells of a longer previous list may still be active.
    if (int32_t(cells.size()) != awaitedCells) return;
    // Each cell shows the new list's row (a reused cell may still show an old one).
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i]->row || i >= awaitedKeys.size() || cells[i]->RowId() != awaitedKeys[i]) return;
    std::string ids;
    for (const std::string& k : awaitedKeys) ids += (ids.empty() ? "" : ", ") + k;
    engine::Debug::Log("instance window: listing " + std::to_string(awaitedKeys.size()) + " entries (" + ids + ")");
    awaitedKeys.clear();
    // Disarmed before the call, so OnListBuilt runs once per ReloadList and not on every frame.
    awaitedCells = -1;
    OnListBuilt(nullptr);
}

void InstanceWindow::OnListBuilt(engine::GameObject*) {
    ScheduleBlinks();
    PlaceHolder(gameObject());
    if (pendingId != InstanceRules::kNoPending) {
        // A running guide marks the enter button of its map's entry.
        if (GuideSession::IsActive()) {
            pendingId = GuideMapId();
            GuideSession::Start(enterButton ? enterButton->gameObject() : nullptr, nullptr, 1, 0.7f);
        }
        // Opens the pending entry's details after a short delay, whereas the branch below only
        // marks the first cell. Clearing pendingId afterwards keeps later reloads from jumping
        // again.
        SelectById(pendingId);
        pendingId = InstanceRules::kNoPending;
    } else {
        SelectById(InstanceRules::kNoPending);
    }
    // Returns the list to its top. A detail panel placed later may start its own spring from
    // there.
    Spring(0);
    ApplyNewFlags();
}

void InstanceWindow::Spring(float y) {
    if (!grid || !grid->PanelObject()) return;
    // Only y is animated; x and z keep their present values.
    const Vector3 p = grid->PanelObject()->transform()->localPosition();
    uikit::UIPanelSpring::Begin(grid->PanelObject(), Vector3(p.x, y, p.z), 15);
}

void InstanceWindow::SelectById(int32_t id) {
    // The tab badges are refreshed at the first selection after the flag was set, not at each one.
    if (badgesPending) {
        RefreshBadges();
        badgesPending = false;
    }
    const std::vector<InstanceEntryCell*> cells = Cells();
    if (id == InstanceRules::kNoPending) {
        // An empty list (everything filtered out) selects nothing.
        if (cells.empty()) return;
        selectedCell = engine::Handle<InstanceEntryCell>(cells.front());
        cells.front()->SetSelected(true, 0);
        return;
    }
    // The loop has no break, so the last matching cell wins, both for the index and for the
    // selected entry.
    int32_t found = -1;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (InstanceRules::SameHundred(ParseId(cells[i]->RowId()), id)) {
            found = int32_t(i);
            selectedEntry = cells[i]->RowId();
        }
    }
    PlaceDetail(nullptr, false);
    // Stands in for a click, since ShowEntry looks for the cell of this name. Without a match the
    // name ends in "-1" and ShowEntry falls back to the first cell.
    InstanceEntryCell::lastClickedName = std::string(n::kInstanceCellPrefix) + std::to_string(found);
    // Leaves a tenth of a second before ShowSelected sends the note that comes back through the
    // mediator to ShowEntry.
    Invoke(n::kInstanceShowSelectedMethod, 0.1f);
}

void InstanceWindow::ShowSelected() {
    framework::Send(AppFacade::Instance(), InstanceNote::EntrySelected, EntryRow(selectedEntry));
}

void InstanceWindow::SetEnterStyle(const std::string& style) {
    enterButton->spriteName = style;
    enterButton->atlas = atlas;
    // Once built, the button shows the style at once; before, it builds on it.
    if (uikit::UILegacySlicedSprite* face = enterButton->GetBackground()) {
        face->SetAtlas(atlas.get());
        enterButton->ApplyStateSprites();
    }
}

void InstanceWindow::MoveCells(const std::vector<InstanceEntryCell*>& cells, int32_t from, int32_t to, float dy) {
    // Both ends are inclusive and clamped to the list. A start after the end, as for the last cell
    // with from = sel + 1, moves nothing.
    for (int32_t i = std::max(0, from); i <= to && i < int32_t(cells.size()); ++i) {
        engine::Transform* t = cells[size_t(i)]->transform();
        Vector3 p = t->localPosition();
        p.y += dy;
        t->SetLocalPosition(p);
    }
}

void InstanceWindow::ShowEntry(const std::string& entry) {
    selectedEntry = entry;
    // Reset first, so a tier chosen for the previous entry does not carry over.
    selectedTier = 0;
    const JsonValue* e = SelectedNode();
    const bool hasTiers = HasTierMaps(e);
    for (auto& tab : tierTabs)
        if (tab) tab->gameObject()->SetActive(hasTiers);
    if (extraMarker) extraMarker->SetActive(e && e->Find(n::kInstanceKeyExtra));
    SetNameButton(ConfigPath::GetString(e, n::kInstanceKeyName).value_or(""));
    const int32_t id = ConfigPath::GetInt(e, n::kInstanceKeyMapId);
    const bool sweepKind =
        ConfigPath::GetString(e, n::kInstanceKeyKind).value_or("") == Text(n::kInstanceTextKindSweep);
    // Shown only above map 20001, and 20001 itself is excluded. OnEnter reads this visibility to
    // choose its route, so changing the condition also changes how the map is entered.
    if (sweepButton) sweepButton->gameObject()->SetActive(sweepKind && id > 20001);
    if (enterButton) SetEnterStyle(Text(sweepKind ? n::kInstanceTextEnterStyle : n::kInstanceTextTeamStyle));
    int32_t tier = 0;
    if (hasTiers) {
        // All four tabs get their record and required level before one is clicked below. A tier
        // without a record passes null.
        for (int32_t k = 0; k < 4; ++k) {
            const std::unique_ptr<net::Msg1086> record =
                InstanceTable::RecordMessage(InstanceTable::Record(e, InstanceRules::TierRecordId(id, k)));
            tierTabs[size_t(k)]->SetRecord(record.get());
            tierTabs[size_t(k)]->SetRequirement(InstanceRules::TierLevel(e, k + 1));
        }
        tierTabs[0]->OnClicked();
        tier = UnlockedTier();
        // UnlockedTier is used directly as an index, so it must stay within 0 to 3.
        tierTabs[size_t(tier)]->OnClicked();
    }
    const std::vector<InstanceEntryCell*> cells = Cells();
    if (cells.empty()) return;
    int32_t sel = -1;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Only the first cell with the clicked name matches; each other cell is deselected in the
        // same pass.
        const bool match = cells[i]->gameObject()->name() == InstanceEntryCell::lastClickedName && sel < 0;
        cells[i]->SetSelected(match, 0);
        if (match) sel = int32_t(i);
    }
    if (sel < 0) sel = 0;
    InstanceEntryCell* cell = cells[size_t(sel)];
    const float h = kExpandHeight;
    const int32_t last = int32_t(cells.size()) - 1;
    // Choosing the open cell again closes it: with cell 1 open of five, cells 2 to 4 move back up
    // by the panel's height.
    if (expanded && selectedCell.get() == cell) {
        MoveCells(cells, sel + 1, last, h);
        expanded = false;
        PlaceDetail(nullptr, false);
        ScrollToEnd(sel);
    } else if (expanded) {
        // Moving the gap shifts only the cells between the old and new positions. From 1 to 3,
        // cells 2 and 3 go up; from 3 to 1, the same two go down. Cells beyond both already stand
        // right.
        if (sel > expandedIndex)
            MoveCells(cells, expandedIndex + 1, sel, h);
        else
            MoveCells(cells, sel + 1, expandedIndex, -h);
        PlaceDetail(cell, true);
        expanded = true;
    } else {
        // Opening from the closed state pushes the cells after the chosen one down to make room.
        MoveCells(cells, sel + 1, last, -h);
        PlaceDetail(cell, true);
        expanded = true;
    }
    for (const auto& panel : sidePanels)
        if (panel && panel->gameObject()->activeInHierarchy()) return;
    std::vector<bool>& flags = listAMode ? newFlagsA : newFlagsB;
    // Showing an entry ends its new mark. The list's own flags are changed for RefreshBadges and
    // then copied to newFlags, which ApplyNewFlags reads.
    if (sel < int32_t(flags.size())) flags[size_t(sel)] = false;
    newFlags[listAMode ? n::kInstanceNewFlagsA : n::kInstanceNewFlagsB] = flags;
    ApplyNewFlags();
    selectedCell = engine::Handle<InstanceEntryCell>(cell);
    // Updated only after the cells have moved, because the shift above needs the previously open
    // index.
    expandedIndex = sel;
    framework::SoundFacade::PlayClick();
    cell->SetSelected(true, selectedTier);
}

void InstanceWindow::PlaceDetail(InstanceEntryCell* cell, bool show) {
    if (!detailPanel) return;
    if (!show || !cell) {
        detailPanel->SetActive(false);
        // Parked as well as hidden, so it does not keep the place of the last cell.
        detailPanel->transform()->SetLocalPosition(Vector3(kParkX, kParkY, 0));
        return;
    }
    detailPanel->SetActive(true);
    const Vector3 p = cell->transform()->localPosition();
    // Placed beside the cell under the same parent, so the cell's local position can be used
    // directly for the panel's.
    detailPanel->transform()->SetParent(cell->transform()->parent(), false);
    detailPanel->transform()->SetLocalPosition(Vector3(p.x, p.y - 87, 0));
    detailPanel->SetLayer(cell->gameObject()->layer());
    if (grid && grid->PanelObject()) {
        const float panelY = grid->PanelObject()->transform()->localPosition().y;
        // For a cell at y = -304 the target is -259 + 391 = 132, and a list standing at 0 springs
        // there. For a cell at 0 it is -172, and the list stays: it only ever scrolls further down
        // the list.
        const float target = -259 - (p.y - 87);
        if (panelY < target) Spring(target);
    }
}

void InstanceWindow::ScrollToEnd(int32_t index) {
    const int32_t count = int32_t(Cells().size());
    // Only the last two cells need this, since closing the panel shortens the list under them.
    // Five cells give 152 * 5 - 456 = 304, and three give 0.
    if (count >= 3 && (index == count - 1 || index == count - 2)) Spring(kCellStep * float(count) - 456);
}

void InstanceWindow::ApplyNewFlags() {
    const std::vector<bool>& flags = newFlags[listAMode ? n::kInstanceNewFlagsA : n::kInstanceNewFlagsB];
    const std::vector<InstanceEntryCell*> cells = Cells();
    // Stops at the shorter of the two, so cells without a flag keep their present badge.
    for (size_t i = 0; i < cells.size() && i < flags.size(); ++i) cells[i]->ShowBadge(flags[i]);
}

void InstanceWindow::RefreshBadges() {
    anyNewA = std::find(newFlagsA.begin(), newFlagsA.end(), true) != newFlagsA.end();
    anyNewB = std::find(newFlagsB.begin(), newFlagsB.end(), true) != newFlagsB.end();
    if (!shortcutBar) return;
    if (auto* a = shortcutBar->FindChildComponent(InstanceTabs::ListA())) a->ShowBadge(anyNewA);
    if (auto* b = shortcutBar->FindChildComponent(InstanceTabs::ListB())) b->ShowBadge(anyNewB);
    if (ui::GameGlobals::Switch21)
        if (auto* p = shortcutBar->FindChildComponent(InstanceTabs::Panel(1)))
            p->ShowBadge(InstanceFeatureIds::active.count(kBadgeFeature) > 0);
}

void InstanceWindow::ResetCells() {
    for (InstanceEntryCell* cell : Cells()) {
        cell->StopEffect();
        cell->SetSelected(false, 0);
    }
}

void InstanceWindow::OnTierClick(engine::GameObject* tab) {
    // Finds the tier by the clicked object; an object that is no tab leaves the tier unchanged.
    for (size_t k = 0; k < tierTabs.size(); ++k)
        if (tierTabs[k] && tierTabs[k]->gameObject() == tab) selectedTier = int32_t(k);
    if (selectedCell) selectedCell->SetSelected(true, selectedTier);
    framework::SoundFacade::PlayClick();
}

void InstanceWindow::SwitchTab(const std::string& name) {
    // 0 stands for one of the two lists, 1 to 3 for a side panel; the slot in sidePanels is the
    // number minus one.
    const int32_t panel = InstanceTabs::PanelOf(name);
    const bool showList = panel == 0;
    if (grid && grid->RootObject()) grid->RootObject()->SetActive(showList);
    if (backdrop) backdrop->gameObject()->SetActive(showList);
    for (int32_t k = 1; k <= 3; ++k)
        if (sidePanels[size_t(k - 1)]) sidePanels[size_t(k - 1)]->gameObject()->SetActive(k == panel);
    if (panel != 0) {
        if (panel == 1) {
            // Removed from the set as well as hidden, or the next RefreshBadges would show the
            // badge again.
            InstanceFeatureIds::active.erase(kBadgeFeature);
            if (shortcutBar)
                if (auto* b = shortcutBar->FindChildComponent(InstanceTabs::Panel(1))) b->ShowBadge(false);
        }
        // Each side panel is created on its first opening and then kept; later switches only show
        // or hide it.
        auto& slot = sidePanels[size_t(panel - 1)];
        if (!slot) {
            // On the window's object, where the list and its backdrop stand.
            slot = UIFactory::AddChildComponent<InstanceSidePanel>(gameObject(), 499, -291, 0);
            slot->kind = panel;
        }
    } else {
        PlaceDetail(nullptr, false);
        // The next ShowEntry must take its opening branch, as the reloaded cells have no gap that
        // could be closed or moved.
        expanded = false;
        expandedIndex = 0;
        // Set before the reload, because the choice of list below and the flags applied once the
        // cells are ready depend on it.
        listAMode = name == InstanceTabs::ListA();
        if (shortcutBar)
            if (auto* b = shortcutBar->FindChildComponent(name)) b->ShowBadge(false);
        ResetCells();
        ReloadList(listAMode ? listA : listB);
    }
    try {
        if (shortcutBar) shortcutBar->SetTarget(kShortcutGroup, name);
    } catch (const std::exception&) {}
    LayoutBar(shortcutBar.get());
}

void InstanceWindow::Close() {
    // Must run while the grid still exists, since Cells() returns nothing afterwards.
    ResetCells();
    ReleaseBundle();
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    pendingId = InstanceRules::kNoPending;
    // Removed by name, so notes sent after closing no longer reach this window, whose grid is
    // gone.
    AppFacade::Instance().RemoveMediator(Feature52MediatorC::NAME);
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
