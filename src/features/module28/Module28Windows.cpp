/*
 * Runs the first collection's screens: a main window with pages of tiles, a preview of one entry
 * and a table of stats. The main window registers its mediator and asks for the list; OnFirstList
 * stores the reply in Module28State, sets the level and progress, rebuilds the pages and selects
 * an entry. Selecting writes the texts at once and loads the entry's prefab, which a load callback
 * then puts in place and replays on a timer. Tiles report clicks as notes through the facade and
 * share the shown and active entry ids with the window through Module28State. Closing gives back
 * the bundles that were loaded.
 */
#include "features/module28/Module28Windows.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/LinkLabel.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28State.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFormat.h"
#include "features/windows/PrefabReplay.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg1149.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

// ---- texts
constexpr int32_t kFlagText = 101006, kTimeText = 110752, kNotOwnedText = 110766;
constexpr int32_t kUseText = 110751, kInUseText = 110765, kStatsText = 110757, kPrevText = 110759, kNextText = 110760;
constexpr int32_t kNoLimitText = 110767, kNeedsText = 110755, kFirstPageText = 110763, kLastPageText = 110764;
constexpr int32_t kPreviewTitleText = 110768, kCloseText = 105702;
// kStatNameText is the first of seven consecutive ids: the stats window adds the row index, 0 to
// 6, which gives 110714 to 110720.
constexpr int32_t kStatsTitleText = 110762, kColumnAText = 110712, kColumnBText = 110713, kStatNameText = 110714;
// ---- tiles
constexpr int32_t kTileW = 140, kTileH = 190, kFrameW = 150, kFrameH = 200;
// The click box is a little larger than the 140 by 190 tile but smaller than the tile spacing of
// 149 by 203 in BuildTiles, so neighbouring boxes don't overlap.
constexpr float kTileColliderW = 146, kTileColliderH = 195;
// Two rows of three. BuildPages cuts the entries by this number and BuildTiles makes as many
// tiles; the column and row arithmetic there assumes three columns.
constexpr int32_t kTilesPerPage = 6;
constexpr float kFrameAlpha = 0.45f;
// ---- main window
constexpr int32_t kWindowsWidth = 974, kWindowsHeight = 535;
constexpr float kPrefabX = 321, kPrefabY = -263, kPrefabZ = -200;
constexpr float kSpringStrength = 15;
// ---- preview
constexpr float kPreviewX = -1912, kPreviewY = 76, kPreviewPrefabX = 47, kPreviewPrefabY = 74, kPreviewLowY = 19;
constexpr int32_t kPreviewLowEntry = 2002;
// ---- stats window
constexpr int32_t kStatsW = 422, kStatsH = 378, kStatsDepth = 3410;
const Color kGreen{0, 1, 0, 1};
const Color kBlack{0, 0, 0, 1};

std::string WindowsText(int32_t id) { return TextTable::GetTextById(id); }
std::string WindowsDec(int64_t v) { return std::to_string(v); }
framework::AppFacade& WindowsFacade() { return framework::AppFacade::Instance(); }

// The casts cut positions to whole units, which loses nothing for the whole numbers passed here.
engine::Handle<uikit::UILabel> WindowLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                           int32_t depth, int32_t fontSize = 20) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, fontSize);
    l->SetEffectStyle(0);
    l->SetDepth(depth);
    return l;
}

engine::Handle<uikit::UIAtlasSprite> Panel(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                           int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// The object name is more than a label: OnButtonClick tells the buttons apart by it, so buttons
// that share that handler need different names.
engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const std::string& text, const char* name, int x,
                                        int y, engine::Callback<void(engine::GameObject*)> onClick) {
    auto b = UIFactory::CreateWidget(parent, text, x, y, 125, 60, 24);
    b->SetSize(105, 58);
    b->gameObject()->SetName(name);
    b->onClick = onClick;
    return b;
}

// An existing box is resized rather than joined by a second one, so the call can be repeated on
// the same object.
void AddCollider(engine::GameObject* go, float w, float h, float cx, float cy) {
    auto box = go->GetComponent<engine::BoxCollider>();
    if (!box) box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(w, h, 0));
    box->SetCenter(Vector3(cx, cy, 0));
}

// The result is empty both without a list and for an id that isn't in it; callers then fall back
// to a bare record with just the id. With duplicate ids the first one wins.
std::optional<Module28Entry> EntryOf(const net::Msg0960* list, int32_t id) {
    if (!list) return std::nullopt;
    for (const auto& e : list->entries)
        if (e && e->entryId == id) return Module28Entry{e->entryId, e->secondsLeft, e->flag};
    return std::nullopt;
}

void ReleaseBundle(const std::string& path) { framework::ResourceLoader::Instance().Release(path); }

// The one atlas bundle behind the pictures of the tiles, the main window, the preview and the
// stats window; the three Close methods release it.
std::string AtlasPath() { return framework::AssetPaths::BundlePath(n::kModule28FirstSetKey, n::kModule28AtlasKind); }

// The loaded bundle's asset named by the user data, placed under the parent.
engine::Handle<engine::GameObject> PlaceInstance(framework::LoadParam& loaded, engine::Transform* parent,
                                                 const Vector3& position) {
    // The loads pass the bundle's name as user data, and the asset inside is looked up under that
    // same name. Other user data gives an empty handle.
    const std::string* name = loaded.userData.TryAs<std::string>();
    if (!name) return {};
    engine::Handle<engine::GameObject> made = scene::InstantiateAsset(loaded.bundle, *name);
    // On failure the callers get an empty handle and keep the instance they already show.
    if (!made) return {};
    made->SetActive(true);
    made->transform()->SetParent(parent, false);
    made->SetName(*name);
    // Scale and position are set after the parent, because both are relative to it.
    made->transform()->SetLocalScale(Vector3(1, 1, 1));
    made->transform()->SetLocalPosition(position);
    scene::GameObjectUtil::RefreshShaders(made->transform(), false);
    return made;
}

}  // namespace

// Splits seconds into days, hours and minutes, cutting off the rest: 100000 gives 1 day, 27 % 24 =
// 3 hours and 1666 % 60 = 46 minutes. Less than a minute gives three zeros.
std::string Module28TimeLeft(int64_t seconds) {
    return TextFormat(WindowsText(kTimeText), {WindowsDec(seconds / 86400), WindowsDec((seconds / 3600) % 24),
                                               WindowsDec((seconds / 60) % 60)});
}

// A path the table lacks, or a missing table, gives an empty text instead of an error.
std::string Module28Text(const std::string& path) {
    return ConfigPath::GetString(Module28State::Config(), path).value_or("");
}

// The name comes from the configuration: prefix, id and suffix form the path of the text that is
// appended to the bundle prefix.
std::string Module28PrefabBundle(const std::string& prefix, int32_t id) {
    return n::kModule28BundlePrefix + Module28Text(prefix + WindowsDec(id) + n::kModule28PrefabSuffix);
}

std::string Module28PrefabPath(const std::string& bundle) {
    return framework::AssetPaths::BundlePath(bundle, n::kModule28PrefabKind);
}

std::string Module28Picture(const std::string& sprite) {
    // The sprite path GameSprite loads: the atlas bundle's path, its separator, the sprite.
    return AtlasPath() + ui::GameSprite::kPathSeparator + sprite;
}

// ================================================================ tiles

bool Module28EntryView::MarkerShown() const {
    // True for an owned entry with neither a flag nor time left, which is the same case in which
    // SetData leaves the state text empty.
    return entry && Module28State::Owns(entry->entryId) && entry->secondsLeft == 0 && !entry->flag;
}

// May run before Build as well as after it. The entry and its text are stored either way, so Build
// can start from them, and the widgets are touched just when they exist.
void Module28EntryView::SetData(const Module28Entry& e) {
    entry = e;
    // The first matching case wins: not owned, then flagged, then time left. A flagged entry
    // therefore shows the flag text even when it has seconds left.
    const bool owned = Module28State::Owns(e.entryId);
    if (!owned)
        stateText = WindowsText(kNotOwnedText);
    else if (e.flag)
        stateText = std::string(n::kModule28ColourStart) + WindowsText(kFlagText) + n::kModule28ColourEnd;
    else if (e.secondsLeft != 0)
        stateText = std::string(n::kModule28ColourStartB) + Module28TimeLeft(e.secondsLeft) + n::kModule28ColourEnd;
    else
        stateText.clear();
    if (built) {
        if (marker) marker->gameObject()->SetActive(MarkerShown());
        if (stateLabel) stateLabel->SetText(stateText);
    }
    // The automatic click happens once per tile at most. A tile that doesn't match keeps the wish
    // pending and checks again at its next SetData.
    if (!autoSelectPending) return;
    // The tile of the shown entry qualifies; with no entry in use, so does the first tile to get
    // here while there is no selection frame yet.
    if (e.entryId == Module28State::ShownEntry || (Module28State::ActiveEntry == 0 && !SelectionFrame)) {
        OnClick(gameObject());
        autoSelectPending = false;
    }
}

void Module28EntryView::Build() {
    // Without an entry there is no id to take the name and picture from, so the call does nothing
    // and a later one can still build.
    if (built || !entry) return;
    built = true;
    engine::GameObject* go = gameObject();
    const int32_t id = entry->entryId;
    const bool owned = Module28State::Owns(id);
    const std::string name =
        Module28Text(TextFormat(n::kModule28TileNameFormat, {WindowsDec(id), n::kModule28TileNameKey}));
    nameLabel = UIFactory::CreateLabel(go, name, 2, 72, 100, 30, 20);
    nameLabel->SetEffectStyle(0);
    nameLabel->SetDepth(2);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    // The position is set again after the pivot, so that (2, 72) is where the label's centre lies.
    nameLabel->transform()->SetLocalPosition(Vector3(2, 72, 0));
    stateLabel = UIFactory::CreateLabel(go, stateText, 2, -61, 100, 30, 20);
    stateLabel->SetEffectStyle(0);
    stateLabel->SetPivot(uikit::UIElementPivot::Center);
    stateLabel->SetOverflowMethod(1);
    stateLabel->SetDimensions(118, 48);
    stateLabel->transform()->SetLocalPosition(Vector3(2, -61, 0));
    stateLabel->SetDepth(2);
    Panel(go, n::kModule28TileFrameSprite, 0, 0, kTileW, kTileH, 1);
    auto holder = UIFactory::CreateButton(go, n::kModule28PictureHolderSprite, 0, 13);
    holder->SetDepth(2);
    // The picture and the marker hang under the holder, so they share its offset of 13; their
    // depths of 3 and 4 put the marker over the picture and both over the holder.
    picture = UIFactory::CreateSprite(holder->gameObject(),
                                      Module28Picture(n::kModule28TilePicturePrefix + WindowsDec(id)), 0, 0, 0, 1, 1);
    picture->SetDepth(3);
    picture->SetGrey(!owned);
    marker =
        UIFactory::CreateSprite(holder->gameObject(), Module28Picture(n::kModule28OwnedMarkerPicture), 0, 0, 0, 1, 1);
    marker->SetDepth(4);
    marker->gameObject()->SetActive(MarkerShown());
    AddCollider(go, kTileColliderW, kTileColliderH, 0, 0);
    // The handler is added to the relay's list, not assigned. A second pass through Build would
    // make one click count twice, which the built flag prevents.
    uikit::UIEventRelay::Get(go)->onClick += uikit::UIObjectEventHandler::Callback(this, &Module28EntryView::OnClick);
}

void Module28EntryView::OnClick(engine::GameObject*) {
    // Once a frame exists, a click reports the entry and moves the frame. The click that finds no
    // frame just creates it and sends no note.
    if (SelectionFrame) {
        if (entry) framework::Send(WindowsFacade(), Module28Note::SelectEntry, entry->entryId);
    } else {
        auto frame = UIFactory::CreateButton(gameObject(), n::kModule28SelectionSprite, 0, 0);
        frame->SetDimensions(kFrameW, kFrameH);
        frame->SetDepth(3);
        // The skin's selection sprite is filled: the tile shows through it.
        frame->SetAlpha(kFrameAlpha);
        SelectionFrame = frame;
    }
    // The frame is moved from tile to tile, not made anew: it is hung under the clicked tile and
    // centred on it.
    SelectionFrame->transform()->SetParent(transform(), false);
    SelectionFrame->transform()->SetLocalPosition(Vector3(0, 0, 0));
}

// Destroys the sprites' objects and empties the handles, so a second call finds nothing to do.
void Module28EntryView::ReleaseSprites() {
    for (auto* sprite : {&picture, &marker}) {
        if (*sprite) engine::Object::Destroy((*sprite)->gameObject());
        *sprite = {};
    }
}

void Module28EntryPageCell::BuildTiles() {
    for (int32_t i = 0; i < kTilesPerPage; ++i) {
        // Columns lie at x = -147, 2 and 151, rows at y = 105 and -98. Tile 4 has i % 3 = 1 and i
        // / 3 = 1, so it goes to (2, -98).
        auto tile = UIFactory::AddChildComponent<Module28EntryView>(gameObject(), float(149 * (i % 3) - 147),
                                                                    float(105 - 203 * (i / 3)), 0);
        tile->gameObject()->SetName(n::kModule28TilePrefix + WindowsDec(i));
        tiles.push_back(tile);
    }
    built = true;
}

void Module28EntryPageCell::Refresh(const engine::Value& data) {
    ListCell::HookB(data);
    const auto* page = data.TryAs<Module28Page>();
    // The grid must be loaded with Module28Page values, as BuildPages does; other data is a
    // programming error and throws.
    if (!page) throw std::invalid_argument("Module28 page cell: the data is no page of entries");
    if (!built) BuildTiles();
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        // A short page hides the tiles it has no entry for: with four entries, tiles 4 and 5 go
        // inactive. They stay in the list and come back when a fuller page is shown.
        const bool shown = i < page->size();
        tiles[i]->gameObject()->SetActive(shown);
        if (shown) tiles[i]->SetData((*page)[i]);
    }
}

// ================================================================ main window

Module28MainWindow::Module28MainWindow() = default;
// Defined here, where ScrollGrid is a complete type, because the unique_ptr that holds the grid
// must be able to delete it.
Module28MainWindow::~Module28MainWindow() = default;

void Module28MainWindow::Start() {
    WindowBase::Start();
    // The mediator goes in before the request is sent, so that it is there to receive the note and
    // what follows from it.
    WindowsFacade().RegisterMediator(std::make_shared<Module28Mediator>(this));
    framework::Send(WindowsFacade(), Module28Note::RequestFirst);
}

void Module28MainWindow::OnBuilt() { Build(); }

void Module28MainWindow::Build() {
    Init(kWindowsWidth, kWindowsHeight);
    config_ = Module28State::Config();
    // The widgets go under the content root, or under the window's own object when there is no
    // root.
    engine::GameObject* c = contentRoot ? contentRoot.get() : gameObject();
    // One handler serves the three buttons and the stats link; the name of the clicked object
    // decides what happens.
    auto click = engine::Callback<void(engine::GameObject*)>(this, &Module28MainWindow::OnButtonClick);
    Panel(c, n::kModule28PanelSprite, 263, -222, 462, 346, 0);
    Panel(c, n::kModule28PanelSprite, 735, -256, 466, 414, 0);
    mainPicture = UIFactory::CreateSprite(c, Module28Picture(n::kModule28MainPicture), 263, -266, 0, 1, 1);
    mainPicture->SetDepth(1);
    Panel(c, n::kModule28BarSprite, 263, -75, 370, 33, 1);
    nameLabel = UIFactory::CreateLabel(c, "", 261, -76, 100, 30, 20);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(261, -76, 0));
    nameLabel->SetDepth(2);
    detailLabel = UIFactory::CreateLabel(c, "", 51, -439, 100, 30, 20);
    detailLabel->SetSpacingY(10);
    AddCollider(detailLabel->gameObject(), 105, 35, 123, -10);
    detailLabel->gameObject()->AddComponent<LinkLabel>();
    levelLabel = UIFactory::CreateLabel(c, "", 25, -489, 56, 24, 24);
    levelLabel->SetColor(kBlack);
    levelLabel->SetOverflowMethod(0);
    auto link = UIFactory::CreateLabel(c, WindowsText(kStatsText), 52, -517, 100, 30, 20);
    link->SetColor(Color(247 / 255.0f, 236 / 255.0f, 119 / 255.0f, 1));
    link->SetEffectStyle(2);
    link->gameObject()->SetName(n::kModule28StatsLinkName);
    AddCollider(link->gameObject(), 100, 30, 30, 0);
    uikit::UIEventRelay::Get(link->gameObject())->onClick += click;
    auto caption =
        UIFactory::CreateLabel(c, TextTable::GetText(n::kModule28TextProgressCaption), 270, -517, 100, 30, 20);
    caption->SetColor(kBlack);
    topLevelLabel = UIFactory::CreateLabel(c, TextTable::GetText(n::kModule28TextTopLevel), 120, -486, 100, 30, 20);
    topLevelLabel->SetDepth(1);
    // Hidden until OnFirstList meets a level with no cost in the table; it then takes the progress
    // bar's place.
    topLevelLabel->gameObject()->SetActive(false);
    useButton = Button(c, WindowsText(kUseText), n::kModule28UseButtonName, 439, -432, click);
    prevButton = Button(c, WindowsText(kPrevText), n::kModule28PrevButtonName, 626, -498, click);
    nextButton = Button(c, WindowsText(kNextText), n::kModule28NextButtonName, 851, -498, click);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(c, 93, -486, 0);
    progressBar->SetSize(390, 25);
    progressBar->SetDepth(2);
    progressBar->SetText("");
    grid =
        std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::HORIZONTAL, n::kModule28GridName, -3, 1, kPageWidth, 406);
    grid->SetLayout(737, -260, -1);
    grid->SetupCells<Module28EntryPageCell>(398, 450, 1, 1, 0, 0);
    // One above the window's own panel, so that the tiles are drawn over its background.
    grid->SetDepth(GetPanelDepth() + 1);
    grid->SetScrollBarVisible(false);
    grid->SetListFlag(true);
    // The grid runs outside page mode: its page callback never fires, so
    // the window hears the end of every drag from the grid's drag panel.
    if (uikit::UILegacyDragPanel* drag = grid->DragPanel())
        drag->dragFinished.Add(
            uikit::DragPanelFinishedHandler::CallbackType(this, &Module28MainWindow::OnGridDragEnded));
}

void Module28MainWindow::OnFirstList(const std::shared_ptr<net::Msg0960>& m) {
    if (!m) return;
    // Stored before anything else is worked out: Owns, BuildPages and ShowEntry read the list from
    // here and not from the parameter.
    Module28State::LastList = m;
    if (levelLabel) levelLabel->SetText(n::kModule28LevelPrefix + WindowsDec(m->level));
    Module28State::ActiveEntry = m->inUseId;
    const framework::JsonValue* costs = ConfigPath::GetNode(config_, n::kModule28LevelCostKey);
    const framework::JsonArray* list = costs ? costs->TryArray() : nullptr;
    // The cost list is indexed by the current level. With ten costs, levels 0 to 9 show progress,
    // while level 10 has no next step and shows the top-level label instead of the bar.
    if (list && m->level >= 0 && size_t(m->level) < list->size()) {
        const int64_t need = (*list)[size_t(m->level)].AsInt();
        progressBar->SetMax(need);
        progressBar->SetValue(m->progress);
        progressBar->SetText(WindowsDec(m->progress) + n::kModule28ProgressSeparator + WindowsDec(need));
    } else {
        progressBar->gameObject()->SetActive(false);
        topLevelLabel->gameObject()->SetActive(true);
    }
    BuildPages();
    const framework::JsonValue* entryList = ConfigPath::GetNode(config_, n::kModule28EntryListKey);
    const framework::JsonArray* ids = entryList ? entryList->TryArray() : nullptr;
    int32_t selection = 0;
    // The entry in use is selected only if the configuration lists its id as an integer; an id of
    // 0 or one the table doesn't know falls through to the other choices.
    const bool listed = ids && std::any_of(ids->begin(), ids->end(), [&](const framework::JsonValue& v) {
                            return v.IsInt() && v.AsInt() == int64_t(m->inUseId);
                        });
    if (listed) {
        Module28State::ActiveEntry = m->inUseId;
        selection = m->inUseId;
    } else {
        // Without a listed entry in use, the first entry of the reply is taken. If the reply has
        // none either, the first configured id is used further down.
        for (const auto& e : m->entries)
            if (e && Module28State::Owns(e->entryId)) {
                selection = e->entryId;
                break;
            }
    }
    // An entry the server asked to preview overrides the other choices. The id is cleared once
    // used, so the next list doesn't open the preview again.
    if (Module28State::PendingId != 0) {
        Module28PreviewView* preview = Module28PreviewView::Instance();
        // Set before Show, because the preview reads entryId when it fills its texts and picks its
        // prefab.
        preview->entryId = Module28State::PendingId;
        preview->Show();
        selection = Module28State::PendingId;
        Module28State::PendingId = 0;
    } else if (selection == 0 && ids && !ids->empty() && (*ids)[0].IsInt()) {
        selection = int32_t((*ids)[0].AsInt());
    }
    Select(selection);
}

// Turns the configured entries, owned or not, into pages of six for the grid. Fourteen ids give
// pages of 6, 6 and 2, and a pageCount of 3.
void Module28MainWindow::BuildPages() {
    std::vector<engine::Value> pages;
    Module28Page page;
    const framework::JsonValue* set = ConfigPath::GetNode(config_, n::kModule28FirstSetKey);
    if (const framework::JsonObject* keys = set ? set->TryObject() : nullptr) {
        for (const auto& [key, value] : *keys) {
            Module28Entry record;
            try {
                // The keys are entry ids as text; stoi throws on a key that doesn't start with a
                // number or doesn't fit an int, and that key is left out.
                record.entryId = std::stoi(key);
            } catch (const std::exception&) {
                continue;  // not an entry id
            }
            // An owned entry brings its remaining time and flag from the server's list; for the
            // others the record holds just the id and its defaults.
            if (auto owned = EntryOf(Module28State::LastList.get(), record.entryId)) record = *owned;
            page.push_back(record);
            if (page.size() == size_t(kTilesPerPage)) {
                pages.emplace_back(page);
                page.clear();
            }
        }
    }
    // The last page may be short; an empty one is not added, so a count that divides by six leaves
    // no blank page at the end.
    if (!page.empty()) pages.emplace_back(page);
    pageCount = int32_t(pages.size());
    if (grid) grid->Reload(std::move(pages));
    // Comes after pageCount is set, since the next button depends on it.
    UpdatePageButtons();
}

void Module28MainWindow::Select(int32_t id) {
    if (shownInstance && shownInstance->name() == WindowsDec(id)) return;
    // The texts change at once, without waiting for the prefab to load.
    ShowEntry(id);
    Module28State::ShownEntry = id;
    const std::string name = Module28PrefabBundle(n::kModule28FirstPrefix, id);
    const std::string path = Module28PrefabPath(name);
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, &Module28MainWindow::OnPrefabLoaded), engine::Value(name), {}, {}, 2);
    // The path is noted for each request, repeats included, so that Close releases a bundle as
    // many times as it was asked for.
    loadedPaths.push_back(path);
}

void Module28MainWindow::ShowEntry(int32_t id) {
    const std::string prefix = n::kModule28FirstPrefix + WindowsDec(id);
    if (nameLabel) nameLabel->SetText(Module28Text(prefix + n::kModule28NameSuffix));
    // ActiveEntry is the entry in use, which can differ from the one shown; the button's text
    // tells the two cases apart.
    if (useButton) useButton->SetText(WindowsText(Module28State::ActiveEntry == id ? kInUseText : kUseText));
    const Module28Entry e = EntryOf(Module28State::LastList.get(), id).value_or(Module28Entry{id, 0, false});
    // Stays empty for an owned entry that carries the flag; the other cases give not owned, no
    // limit or the time left.
    std::string status;
    if (!Module28State::Owns(id))
        status = WindowsText(kNotOwnedText);
    else if (!e.flag)
        status = e.secondsLeft == 0 ? WindowsText(kNoLimitText) : Module28TimeLeft(e.secondsLeft);
    // The needed item depends on the last digit of the id alone: 2003 looks up the prefix followed
    // by 3. If no item is found, its name is left blank.
    auto item = ui::ItemUtil::GetItemDataFor(n::kModule28RequiredItemPrefix + WindowsDec(id % 10));
    if (detailLabel)
        detailLabel->SetText(std::string(n::kModule28StatusPrefix) + status + n::kModule28LineSeparator +
                             WindowsText(kNeedsText) + (item ? item->itemName : ""));
}

void Module28MainWindow::OnPrefabLoaded(framework::LoadParam& loaded) {
    // The load may finish after the window's object is gone, and then there is nothing to hang the
    // prefab under.
    if (!gameObject()) return;
    engine::Handle<engine::GameObject> made = PlaceInstance(loaded, transform(), Vector3(kPrefabX, kPrefabY, kPrefabZ));
    if (!made) return;
    // The prefab stands in the detail area: on the window's layer, which the
    // window's camera draws, drawn right after the area's picture, so the
    // window's later widgets and any window opened over it still cover it.
    if (mainPicture) ui::ModelOverWidget::Attach(made.get(), mainPicture.get());
    // The old instance goes only once the new one stands, so a failed load leaves the previous
    // entry's prefab in view.
    if (shownInstance) engine::Object::Destroy(shownInstance);
    shownInstance = made;
    instances.push_back(made);
    // Stops the timer of the previous prefab first. Otherwise the timers would add up and the new
    // one would be restarted at odd moments, without its full interval.
    CancelInvoke(n::kModule28ReplayMethod);
    InvokeRepeating(n::kModule28ReplayMethod, kModule28ReplaySeconds, kModule28ReplaySeconds);
}

// Called by name from InvokeRepeating, so it must stay registered under kModule28ReplayMethod in
// RegisterModule28Windows.
void Module28MainWindow::Replay() {
    if (shownInstance) PrefabReplay::Restart(shownInstance.get());
}

void Module28MainWindow::OnFirstChoice(int32_t id) {
    // Choosing another entry leaves the shown one as it is, but the use button's text depends on
    // ActiveEntry, so the shown entry's texts are written again. An id of 0 means that none is in
    // use.
    Module28State::ActiveEntry = id;
    ShowEntry(Module28State::ShownEntry);
}

void Module28MainWindow::OnButtonClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule28UseButtonName) {
        const int32_t shown = Module28State::ShownEntry;
        // Pressing the button on the entry already in use sends 0, which asks for none.
        // ActiveEntry is not changed here but in OnFirstChoice and OnFirstList.
        framework::Send(WindowsFacade(), Module28Note::ChooseFirst, shown == Module28State::ActiveEntry ? 0 : shown);
    } else if (name == n::kModule28PrevButtonName) {
        GoToPage(currentPage - 1);
    } else if (name == n::kModule28NextButtonName) {
        GoToPage(currentPage + 1);
    } else if (name == n::kModule28StatsLinkName) {
        Module28StatsWindow* stats = Module28StatsWindow::Instance();
        // The level must be set before Show, because the stats window fills its rows just once and
        // reads the level then. Before a list has come it is 0.
        stats->level = Module28State::LastList ? Module28State::LastList->level : 0;
        stats->Show();
    }
    UpdatePageButtons();
}

void Module28MainWindow::GoToPage(int32_t page) {
    if (page < 0)
        ui::NoticeManager::Instance().Show(WindowsText(kFirstPageText));
    else if (page >= pageCount)
        ui::NoticeManager::Instance().Show(WindowsText(kLastPageText));
    // A page out of range gives a notice and is then pulled back to the nearest end. The inner max
    // keeps the upper bound at 0 when there are no pages; clamp must not get an upper bound below
    // its lower one.
    currentPage = std::clamp(page, 0, std::max(pageCount - 1, 0));
    // The panel springs to minus the page number times the page width, so page 2 rests two widths
    // to the left. This also runs when the page hasn't changed, which OnGridMoved relies on.
    if (grid && grid->PanelObject())
        uikit::UIPanelSpring::Begin(grid->PanelObject(), Vector3(-float(currentPage * kPageWidth), 0, -1),
                                    kSpringStrength);
}

void Module28MainWindow::OnGridDragEnded() { OnGridMoved(grid ? grid->GetPage() : 0); }

void Module28MainWindow::OnGridMoved(int32_t index) {
    engine::Debug::Log(n::kModule28GridLogPrefix + WindowsDec(index));
    // A drag doesn't turn the page: the index is logged, and the grid springs back to the page the
    // buttons last chose.
    GoToPage(currentPage);
}

// Both buttons are off when there are no pages, since 0 is neither above 0 nor below -1; with one
// page the result is the same.
void Module28MainWindow::UpdatePageButtons() {
    if (prevButton) prevButton->SetEnabled(currentPage > 0);
    if (nextButton) nextButton->SetEnabled(currentPage < pageCount - 1);
}

void Module28MainWindow::Close() {
    // Sent while the mediator is still registered; it is removed on the next line.
    framework::Send(WindowsFacade(), Module28Note::ViewClosed);
    WindowsFacade().RemoveMediator(Module28Mediator::NAME);
    for (const std::string& path : loadedPaths) ReleaseBundle(path);
    loadedPaths.clear();
    // Uses the stored handle and not Instance(), which would create a preview just to close it.
    if (Module28PreviewView::instance) Module28PreviewView::instance->Close();
    // The grid and its tiles go before the atlas bundle that their pictures come from is released.
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    ReleaseBundle(AtlasPath());
    // Comes after the releases above, so that what they let go can be unloaded in the same pass.
    framework::ResourceLoader::Instance().UnloadUnused();
    WindowBase::Close();
}

// ================================================================ preview

Module28PreviewView* Module28PreviewView::Instance() {
    // The view is created on first use and again whenever the handle is empty, so callers can use
    // the result without a null check.
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule28PreviewName);
        UIFactory::PlaceUnderFifthCached(go.get());
        instance = go->AddComponent<Module28PreviewView>();
    }
    return instance.get();
}

void Module28PreviewView::Open(int32_t id) {
    // Set before Show for the same reason as in OnFirstList: Refresh works from entryId.
    entryId = id;
    Show();
}

void Module28PreviewView::Start() {
    // The labels must exist before Refresh, which skips those that don't and would leave the texts
    // unset.
    Build();
    Refresh();
    zOffset = -500;
}

void Module28PreviewView::Build() {
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    picture = UIFactory::CreateSprite(go, Module28Picture(n::kModule28PreviewPicture), 0, 0, 0, 1, 1);
    titleLabel = WindowLabel(go, WindowsText(kPreviewTitleText), -76, -136, 1, 24);
    closeButton = UIFactory::CreateWidget(go, WindowsText(kCloseText), -5, -180, 122, 58, 24);
    closeButton->SetSize(122, 58);
    closeButton->SetDepth(1);
    closeButton->transform()->SetLocalPosition(Vector3(-5, -180, -10));
    // The click area is far larger than the 122 by 58 button, so a click well outside it closes
    // the preview too.
    closeButton->SetColliderSize(10000, 1000);
    closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module28PreviewView::OnCloseClick);
    auto cameraObject = UIFactory::AddChildAt(go, 0, 0, -1000);
    cameraObject->SetName(n::kModule28PreviewCameraName);
    camera = cameraObject->AddComponent<engine::Camera>();
    // Clears depth but not colour, so what was drawn before this camera stays visible behind the
    // preview.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    // A mask of 1 has just the lowest bit set, so this camera draws layer 0 and nothing else.
    camera->SetCullingMask(1);
    camera->SetOrthographic(true);
    camera->SetDepth(1.0f);
    camera->SetOrthographicSize(1.0f);
    transform()->SetLocalPosition(Vector3(kPreviewX, kPreviewY, 0));
    nameLabel = WindowLabel(go, "", 2, 181, 2, 24);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(2, 181, 0));
}

void Module28PreviewView::Refresh() {
    const std::string name = Module28Text(n::kModule28FirstPrefix + WindowsDec(entryId) + n::kModule28NameSuffix);
    // The title text holds the slots of the name and its colour; it is
    // filled from the text itself, so that a later entry replaces the name.
    if (titleLabel)
        titleLabel->SetText(TextFormat(WindowsText(kPreviewTitleText),
                                       {n::kModule28ValueColourOpen, name, n::kModule28ValueColourClose}));
    if (nameLabel) nameLabel->SetText(name);
    LoadPrefab();
}

void Module28PreviewView::LoadPrefab() {
    UIFactory::AddChildAt(gameObject(), -282, 269, 0);
    const std::string name = Module28PrefabBundle(n::kModule28FirstPrefix, entryId);
    const std::string path = Module28PrefabPath(name);
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, &Module28PreviewView::OnPrefabLoaded), engine::Value(name), {}, {}, 2);
    // Kept apart from the main window's list: the view releases in its own Close what it asked for
    // itself.
    loadedPaths.push_back(path);
}

void Module28PreviewView::OnPrefabLoaded(framework::LoadParam& loaded) {
    if (!gameObject()) return;
    // Entry 2002 is placed at y = 19 instead of 74, which is 55 units lower than the others.
    const float y = entryId == kPreviewLowEntry ? kPreviewLowY : kPreviewPrefabY;
    engine::Handle<engine::GameObject> made = PlaceInstance(loaded, transform(), Vector3(kPreviewPrefabX, y, -200));
    if (!made) return;
    // As in the main window, the old prefab is replaced only after the new one was made, and the
    // replay timer starts afresh for it.
    if (prefabInstance) engine::Object::Destroy(prefabInstance);
    prefabInstance = made;
    CancelInvoke(n::kModule28ReplayMethod);
    InvokeRepeating(n::kModule28ReplayMethod, kModule28ReplaySeconds, kModule28ReplaySeconds);
}

void Module28PreviewView::Replay() {
    if (prefabInstance) PrefabReplay::Restart(prefabInstance.get());
}

void Module28PreviewView::Close() {
    // The picture is destroyed before the atlas bundle it was drawn from is released, and the
    // emptied handle keeps a second Close from destroying it again.
    if (picture) {
        picture->DestroySprite();
        picture = {};
    }
    // The prefab bundles this view asked for go with it.
    for (const std::string& path : loadedPaths) ReleaseBundle(path);
    loadedPaths.clear();
    ReleaseBundle(AtlasPath());
    framework::ResourceLoader::Instance().UnloadUnused();
    RegisteredView::Close();
}

// ================================================================ stats window

Module28StatsWindow* Module28StatsWindow::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule28StatsWindowName);
        UIFactory::PlaceUnderFifthCached(go.get());
        instance = go->AddComponent<Module28StatsWindow>();
    }
    return instance.get();
}

const std::vector<std::string>& Module28StatsWindow::StatKeys() {
    // The collection's stats C, A, B, F, D, E, G (see Module28UpgradePanel).
    static const std::vector<std::string> keys{n::kStatB, n::kStatC, n::kStatD, n::kStatE,
                                               n::kStatG, n::kStatH, n::kStatF};
    // The order matters: row i pairs key i with name text kStatNameText + i, so the keys and the
    // texts must stay in step.
    return keys;
}

void Module28StatsWindow::Open(int32_t value) {
    level = value;
    Show();
}

void Module28StatsWindow::Start() {
    WindowBase::Start();
    // Needs the labels that OnBuilt makes, because Fill adds the values to them and stops at the
    // number of name labels present.
    Fill();
    zOffset = -600;
    ApplyPanelDepth(kStatsDepth);
}

void Module28StatsWindow::OnBuilt() {
    Init(kStatsW, kStatsH);
    SetBackgroundSprite(n::kModule28FrameSprite);
    engine::GameObject* c = contentRoot ? contentRoot.get() : gameObject();
    Panel(c, n::kModule28PanelSprite, 210, -140, 395, 350, 0);
    Panel(c, n::kModule28PanelSprite, 210, -159, 374, 298, 1);
    auto header = Panel(c, n::kModule28BarSprite, 210, 13, 392, 33, 1);
    WindowLabel(header->gameObject(), WindowsText(kStatsTitleText), -38, 0, 2);
    WindowLabel(c, WindowsText(kColumnAText), 117, -29, 2);
    WindowLabel(c, WindowsText(kColumnBText), 282, -29, 2);
    Panel(c, n::kModule28LineSprite, 209, -44, 350, 3, 2);
    for (int32_t i = 0; i < int32_t(StatKeys().size()); ++i) {
        // Rows start at -63 and step down by 37, so the seventh lies at -63 - 222 = -285.
        const float y = -63.0f - 37.0f * float(i);
        auto row = UIFactory::CreateSprite(c, Module28Picture(n::kModule28StatRowPicture), 222, y, 0, 1, 1);
        row->SetDepth(2);
        pictures.push_back(row);
        nameLabels.push_back(WindowLabel(c, WindowsText(kStatNameText + i), 37, y, 2));
        auto next = WindowLabel(c, "", 284, y, 2);
        // Green marks the column with the next level's values; the current values are appended to
        // the name labels on the left.
        next->SetColor(kGreen);
        nextLabels.push_back(next);
    }
    topLevelLabel = WindowLabel(c, TextTable::GetText(n::kModule28TextStatsTopLevel), 260, -150, 4);
    topLevelLabel->gameObject()->SetActive(false);
}

void Module28StatsWindow::Fill() {
    // The values are appended to the labels' existing text, so a second run would write them
    // twice.
    if (filled) return;
    filled = true;
    const framework::JsonValue* node = ConfigPath::GetNode(Module28State::Config(), n::kModule28LevelStatsKey);
    // Gives null when the table, the stat or its list is missing; such a row keeps its name and
    // gets no value.
    auto values = [&](size_t row) -> const framework::JsonArray* {
        const framework::JsonValue* list = node ? node->Find(StatKeys()[row]) : nullptr;
        return list ? list->TryArray() : nullptr;
    };
    const framework::JsonArray* first = values(0);
    // The highest level index, taken from the first stat's list and used for all rows. The cast to
    // a signed type comes before the subtraction, so an empty or missing list gives -1 and not a
    // huge number.
    const int64_t last = (first ? int64_t(first->size()) : 0) - 1;
    bool top = false;
    for (size_t row = 0; row < StatKeys().size() && row < nameLabels.size(); ++row) {
        const framework::JsonArray* list = values(row);
        // A level outside a row's configured values leaves the row without one.
        auto at = [&](int64_t index) -> const framework::JsonValue* {
            return list && index >= 0 && index < int64_t(list->size()) ? &(*list)[size_t(index)] : nullptr;
        };
        if (const framework::JsonValue* v = at(level))
            nameLabels[row]->SetText(nameLabels[row]->GetText() + ConfigPath::TextOf(*v));
        // With eleven values last is 10: level 9 still shows the value at index 10, while level 10
        // leaves the column empty and brings up the top-level label.
        if (level < last) {
            // The level is widened before 1 is added, so the sum can't overflow, and the index is
            // checked against this row's own list, which may be shorter than the first.
            if (const framework::JsonValue* v = at(int64_t(level) + 1))
                nextLabels[row]->SetText(nextLabels[row]->GetText() + ConfigPath::TextOf(*v));
        } else {
            top = true;
        }
    }
    if (top && topLevelLabel) topLevelLabel->gameObject()->SetActive(true);
}

void Module28StatsWindow::Close() {
    // The row pictures go before the atlas bundle is released, in the same order as in the
    // preview.
    for (auto& p : pictures)
        if (p) p->DestroySprite();
    pictures.clear();
    ReleaseBundle(AtlasPath());
    framework::ResourceLoader::Instance().UnloadUnused();
    WindowBase::Close();
}

// ================================================================ registration

void RegisterModule28Windows() {
    // Must run before these windows are used: InvokeRepeating finds Replay by its registered name,
    // which is why the main window and the preview list that method and the other classes list
    // none.
    engine::Class<Module28MainWindow>(n::kModule28WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule28ReplayMethod, &Module28MainWindow::Replay);
    engine::Class<Module28EntryView>("Module28EntryView").Base<engine::MonoBehaviour>();
    engine::Class<Module28EntryPageCell>("Module28EntryPageCell").Base<ui::ListCell>();
    engine::Class<Module28PreviewView>(n::kModule28PreviewName)
        .Base<ui::RegisteredView>()
        .Method(n::kModule28ReplayMethod, &Module28PreviewView::Replay);
    engine::Class<Module28StatsWindow>(n::kModule28StatsWindowName).Base<ui::WindowBase>();
}

}  // namespace features
