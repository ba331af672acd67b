/*
 * Shows the player's records as a sorted grid, lets several be ticked and sends the ticked ones as
 * a request against the current record. The upper panel draws the current record and turns its
 * clicks into notifications, which the mediator passes on as calls on the window, so panel and
 * window never call each other for a click. Records, the current one and the last choice live in
 * Module53RecordStore, shared with the rest of the module. Confirming fills Chosen and sends the
 * request; the records leave the list when the PickDone note arrives, which reads Chosen again.
 * Closing takes the mediator away, gives back the bundles and shows the object the store holds as
 * hidden.
 */
#include "features/module53/Module53PickWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/windows/WindowWidgets.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/SceneEntity.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

// ---- the window's layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535;
// kTopZ counts just for a window without a frame object; inside the frame the button stays at z 0.
constexpr float kCloseX = 803, kCloseY = -53, kTopZ = -2;
constexpr int32_t kCloseSize = 90;
constexpr float kListBackX = 410, kListBackY = -290, kDividerX = 405, kDividerY = -188;
constexpr int32_t kListBackW = 747, kListBackH = 433, kDividerW = 720, kDividerH = 2;
// Two cells of 360 need 720 of the 740 width, and the height of 306 shows three lines of 100 at a
// time.
constexpr float kClipX = 360, kClipY = -152, kClipW = 740, kClipH = 306;
constexpr int32_t kLayoutX = 45, kLayoutY = -195;
constexpr int32_t kCellH = 100, kCellW = 360, kPerLine = 2, kRows = 1, kCellOffsetY = -50;
constexpr float kCellOffsetX = 180;
// ---- the panel (parent: the panel object)
constexpr float kCardX = 100, kCardY = -120;
constexpr int32_t kDescX = 160, kDescY = -105, kDescW = 400, kDescH = 36;
constexpr int32_t kStatX = 160, kStatY = -140, kRemainX = 350, kRemainY = -140;
constexpr int32_t kButtonX = 700, kButtonY = -160, kButtonW = 104, kButtonH = 52, kButtonFont = 24;
constexpr int32_t kSelectAllX = 670, kSelectAllY = -100;
// ---- the cell (360 x 100)
constexpr float kFrameX = 180, kFrameY = -50, kIconX = 50, kIconY = -50;
constexpr int32_t kFrameW = 360, kFrameH = 100, kIconHit = 85;
constexpr int32_t kCellStatX = 110, kCellStatY = -35, kCellRemainY = -65, kToggleX = 335, kToggleY = -50;
constexpr int32_t kInUseW = 35, kInUseH = 52;
// ---- the model flight
constexpr float kModelScale = 10, kFlightTime = 3;
// Added to the position of the tapped cell's icon; the z of -100 starts the model in front of the
// list.
const Vector3 kFlightStart{45, -200, -100};

// Nothing is put between the id and the piece, so any separator has to be part of the piece
// constant.
std::string KindPath(const net::Msg1031& e, const char* piece) { return std::to_string(e.recordId) + piece; }

// A missing node and a node that is no array both give null, so callers may use AsArray on a
// result that is not null without checking its type.
const framework::JsonValue* KindList(const net::Msg1031& e, const char* piece) {
    const framework::JsonValue* node = ConfigPath::GetNode(ConfigCache::Table4(), KindPath(e, piece));
    return node && node->IsArray() ? node : nullptr;
}

// The list's entry for a level (entry level - 1); none for a level outside it.
std::optional<std::string> AtLevel(const framework::JsonValue* list, int32_t level) {
    // Levels count from 1 and children from 0: with five entries, level 3 reads child "2", while
    // levels 0 and 6 give none. The list must be an array or null, as KindList returns it.
    if (!list || level < 1 || size_t(level) > list->AsArray().size()) return std::nullopt;
    const framework::JsonValue* node = ConfigPath::GetChild(list, std::to_string(level - 1));
    if (!node) return std::nullopt;
    return ConfigPath::TextOf(*node);
}

// The length of the kind's level list is its highest level. A kind without a list gives 0, which
// makes Remaining return an empty text for level 0 and up.
int32_t TopLevel(const net::Msg1031& e) {
    const framework::JsonValue* list = KindList(e, n::kModule53PickLevels);
    return list ? int32_t(list->AsArray().size()) : 0;
}

// Blank places are records, not null, because a cell's Refresh returns early on null and would
// leave its old texts standing; a recordId of 0 is what marks a place as blank.
Module53Record EmptyEntry() { return std::make_shared<net::Msg1031>(); }

}  // namespace

// ---------------------------------------------------------------- texts

std::string Module53PickTexts::Description(const net::Msg1031& e) {
    const std::string format =
        ConfigPath::GetString(ConfigCache::Table4(), KindPath(e, n::kModule53PickFormat)).value_or("");
    const std::optional<std::string> a = AtLevel(KindList(e, n::kModule53PickArgsA), e.level);
    const framework::JsonValue* listB = KindList(e, n::kModule53PickArgsB);
    // The number of arguments follows the configuration: a kind without a second list fills one
    // place of the format. With a second list two arguments are passed, the second being empty
    // when the level lies outside that list.
    if (!listB || listB->AsArray().empty()) return framework::FormatIndexedSafe(format, {a.value_or("")});
    return framework::FormatIndexedSafe(format, {a.value_or(""), AtLevel(listB, e.level).value_or("")});
}

std::string Module53PickTexts::Stat(const net::Msg1031& e) {
    return TextTable::GetText(n::kModule53PickTextStat) + Module53Util::TotalAmount(e.recordId, e.level, e.amount);
}

std::string Module53PickTexts::Remaining(const net::Msg1031& e) {
    // At the highest level nothing is left to gain, so the label stays empty and the need is not
    // looked up.
    if (e.level >= TopLevel(e)) return "";
    // The level itself is the key here, not level - 1 as in AtLevel: a record of level 2 reads the
    // need under "2".
    const int32_t need =
        ConfigPath::GetInt(ConfigCache::Table4(), KindPath(e, n::kModule53PickNeed) + std::to_string(e.level));
    // With a need of 500 and an amount of 120 the text ends in 380. The need is widened first so
    // that the subtraction runs in 64 bits.
    return TextTable::GetText(n::kModule53PickTextRemaining) + std::to_string(int64_t(need) - e.amount);
}

// ---------------------------------------------------------------- panel

void Module53PickPanel::SetData(const std::shared_ptr<Module53Selection>& holder) {
    data = holder;
    // The fields are not filled here but by the invoked RefreshView, which also builds the widgets
    // on its first run. Until then card and labels are absent, so code that reaches into the panel
    // has to check for them.
    Invoke("RefreshView", 0);
}

void Module53PickPanel::Build() {
    // Guards against a second set of widgets, since the build is reached again through
    // RefreshView.
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    {
        auto cardObject = UIFactory::AddChildAt(go, 0, 0, 0);
        card = cardObject->AddComponent<Module53ModelCell>();
        card->transform()->SetLocalPosition(Vector3(kCardX, kCardY, 0));
        // Built at once instead of when the component starts, because RefreshView hands it a
        // record in the same call.
        card->Build();
    }
    descriptionLabel = UIFactory::CreateLabelC(go, "", kDescX, kDescY, 100, 30, 20);
    descriptionLabel->SetOverflowMethod(0);
    // Replaces the 100 x 30 given at creation, as the description is the one text here that needs
    // the wider box.
    descriptionLabel->SetDimensions(kDescW, kDescH);
    descriptionLabel->SetDepth(1);
    descriptionLabel->gameObject()->SetName(n::kModule53PickDescObject);
    statLabel = UIFactory::CreateLabelC(go, "", kStatX, kStatY, 100, 30, 20);
    statLabel->SetDepth(1);
    statLabel->gameObject()->SetName(n::kModule53PickStatObject);
    remainLabel = UIFactory::CreateLabelC(go, "", kRemainX, kRemainY, 100, 30, 20);
    remainLabel->SetDepth(1);
    remainLabel->gameObject()->SetName(n::kModule53PickRemainObject);
    button = UIFactory::CreateWidget(go, "", kButtonX, kButtonY, kButtonW, kButtonH, kButtonFont);
    button->SetDepth(1);
    button->onClick = uikit::UIObjectEventHandler::Callback(this, &Module53PickPanel::OnConfirmClick);
    button->gameObject()->SetName(n::kModule53PickButtonObject);
    button->SetText(TextTable::GetText(n::kModule53PickTextButton));
    selectAll =
        UIFactory::CreateGroupedToggle(go, TextTable::GetText(n::kModule53PickTextSelectAll), kSelectAllX, kSelectAllY);
    selectAll->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53PickPanel::OnSelectAllToggle);
}

void Module53PickPanel::RefreshView() {
    if (!built) Build();
    // Without a holder or a record the panel keeps what it showed before; it is not blanked.
    if (!data || !data->record) return;
    const net::Msg1031& e = *data->record;
    if (card) {
        card->SetRecord(e);
        // The card's marker sprite, when the card has one; its picture stays.
        if (card->mark) card->mark->SetSpriteName(n::kModule53PickCardMarkSprite);
    }
    if (descriptionLabel) descriptionLabel->SetText(Module53PickTexts::Description(e));
    if (statLabel) statLabel->SetText(Module53PickTexts::Stat(e));
    if (remainLabel) remainLabel->SetText(Module53PickTexts::Remaining(e));
}

void Module53PickPanel::OnSelectAllToggle(engine::GameObject*) {
    // Sends the state the toggle reports at this moment, or false when there is no toggle. The
    // window then sets the cells' toggles to that state, so it overwrites single choices made
    // before.
    framework::Send(framework::AppFacade::Instance(), Module53PickNotes::SelectAll,
                    bool(selectAll && selectAll->GetState()));
}

void Module53PickPanel::OnConfirmClick(engine::GameObject*) {
    // Carries no body: the window reads the choice from its own cells when the note arrives.
    framework::Send(framework::AppFacade::Instance(), Module53PickNotes::Confirm);
}

// ---------------------------------------------------------------- cell

void Module53PickListCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    // Each part is made only when its handle is empty, so a repeated build fills gaps and
    // duplicates nothing.
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule53PickFrameSprite, kFrameX, kFrameY);
        background->SetDimensions(kFrameW, kFrameH);
    }
    if (!icon) {
        // The icon is the panel set's record cell, built when it starts.
        auto iconObject = UIFactory::AddChildAt(go, 0, 0, 0);
        icon = iconObject->AddComponent<Module53PickCell>();
        icon->transform()->SetLocalPosition(Vector3(kIconX, kIconY, 0));
        // The icon gets its own hit area of 85 x 85, apart from the 360 x 100 background button
        // behind it.
        iconObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kIconHit, kIconHit, 0));
    }
    if (!statLabel) statLabel = UIFactory::CreateLabelC(go, "", kCellStatX, kCellStatY, 100, 30, 20);
    if (!remainLabel) remainLabel = UIFactory::CreateLabel(go, "", kCellStatX, kCellRemainY, 100, 30, 20);
    if (!toggle) {
        toggle = UIFactory::CreateGroupedToggle(go, "", kToggleX, kToggleY);
        // Toggle and in-use mark share the spot at 335, -50. Both start hidden, and Refresh shows
        // one of them once the cell has a real record.
        toggle->gameObject()->SetActive(false);
    }
    if (!inUseMark) {
        inUseMark =
            UIFactory::CreateSprite(go,
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule53PickAtlas, n::kModule53PickInUseSprite, n::kModule53AtlasFolder),
                                    kToggleX, kToggleY, 0, kInUseW, kInUseH);
        inUseMark->SetDepth(1);
        inUseMark->gameObject()->SetActive(false);
    }
}

void Module53PickListCell::Refresh(const engine::Value& data) {
    const Module53Record* record = data.TryAs<Module53Record>();
    // A value of another type leaves the entry null. The cell then keeps its look, but Confirm
    // passes over it because it has no entry.
    entry = record ? *record : nullptr;
    if (!entry) return;
    // A blank place hides both toggle and mark, so it cannot be ticked and does not look in use.
    if (entry->recordId == 0) {
        if (statLabel) statLabel->SetText("");
        if (remainLabel) remainLabel->SetText("");
        if (toggle) toggle->gameObject()->SetActive(false);
        if (inUseMark) inUseMark->gameObject()->SetActive(false);
        if (icon) icon->RefreshLevel();
        return;
    }
    if (icon) icon->SetRecord(engine::Value(entry));
    if (statLabel) statLabel->SetText(Module53PickTexts::Stat(*entry));
    if (remainLabel) remainLabel->SetText(Module53PickTexts::Remaining(*entry));
    // A record whose value is 1 is in use. Its toggle is hidden, and Confirm ignores hidden
    // toggles, so select-all cannot put it into the request.
    const bool inUse = entry->value == 1;
    if (inUseMark) inUseMark->gameObject()->SetActive(inUse);
    if (toggle) toggle->gameObject()->SetActive(!inUse);
}

void Module53PickListCell::Release() {
    if (icon) icon->Release();
    if (inUseMark) inUseMark->DestroySprite();
    // Emptying the handle lets a later Build create the mark again instead of using the destroyed
    // sprite.
    inUseMark = {};
    ui::ListCell::HookC();
}

// ---------------------------------------------------------------- order

bool Module53PickOrder::Before(const Module53Record& a, const Module53Record& b) {
    // A null entry has no rank against anything; ListedEntries puts no null into the list it
    // sorts.
    if (!a || !b) return false;
    // Quality outweighs level: quality 4 at level 1 comes before quality 3 at level 9. Level
    // decides only between equal qualities.
    if (a->quality != b->quality) return a->quality > b->quality;
    return a->level > b->level;
}

// ---------------------------------------------------------------- window

Module53PickWindow::Module53PickWindow()
    : modelNames{n::kModule53PickModel1, n::kModule53PickModel2, n::kModule53PickModel3, n::kModule53PickModel4,
                 n::kModule53PickModel5} {}

Module53PickWindow::~Module53PickWindow() = default;

void Module53PickWindow::Start() {
    // Cleared ahead of the base start, so that kinds noted by a build which that start sets off
    // are kept for Close.
    SeenKinds.clear();
    WindowBase::Start();
    // From here on notes reach the window; Close has to remove the mediator again, by its NAME.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module53PickMediator>(this));
}

void Module53PickWindow::OnBuilt() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule53PickWindowName);
    Build();
}

std::vector<Module53Record> Module53PickWindow::ListedEntries(bool noteKinds) {
    std::vector<Module53Record> list;
    const auto& records = Module53RecordStore::records;
    // The list always has kListSize entries: gaps and places past the end of the store become
    // blanks, and records beyond that size are not shown. With three records in the store, the
    // other places are blank.
    for (size_t i = 0; i < kListSize; ++i) {
        if (i < records.size() && records[i]) {
            list.push_back(records[i]);
            // Notes each kind once, so that Close releases its bundle path once.
            if (noteKinds && std::find(SeenKinds.begin(), SeenKinds.end(), records[i]->recordId) == SeenKinds.end())
                SeenKinds.push_back(records[i]->recordId);
        } else {
            list.push_back(EmptyEntry());
        }
    }
    // Sorts the local copy and leaves the store's order alone. The stable sort keeps records of
    // equal quality and level in store order, so they do not jump about between reloads.
    std::stable_sort(list.begin(), list.end(), Module53PickOrder::Before);
    return list;
}

void Module53PickWindow::Build() {
    if (closeButton) closeButton->gameObject()->SetActive(false);
    // The window has a closeButton of its own that hides the base class's member of the same name;
    // the base's button is switched off so that two do not show.
    if (WindowBase::closeButton) WindowBase::closeButton->gameObject()->SetActive(false);
    closeButton =
        UIFactory::CreateButton(gameObject(), n::kModule53PickCloseSprite, 0, 0,
                                uikit::UIObjectEventHandler::Callback(this, &Module53PickWindow::OnCloseClick));
    // On the window's top layer, which stands in front of the window.
    if (frameObject) closeButton->transform()->SetParent(frameObject->transform(), false);
    // Under the frame the parent already stands in front, so z is 0; placed directly on the
    // window, the button has to be moved forward itself.
    closeButton->transform()->SetLocalPosition(Vector3(kCloseX, kCloseY, frameObject ? 0 : kTopZ));
    closeButton->transform()->SetLocalScale(Vector3(1, 1, 1));
    closeButton->SetDimensions(kCloseSize, kCloseSize);
    closeButton->SetDepth(2);
    {
        auto go = engine::GameObject::Create(n::kModule53PickPanelObject);
        go->transform()->SetParent(transform(), false);
        go->SetLayer(gameObject()->layer());
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        panel = go->AddComponent<Module53PickPanel>();
        panel->SetData(Module53RecordStore::Current);
    }
    // The list's background and divider stand on the window object, as the grid does.
    engine::GameObject* parent = gameObject();
    // Tests the background alone, which also stands for the divider, as the two are made together.
    if (!listBackground) {
        listBackground = UIFactory::CreateButton(parent, n::kModule53PickCellBackSprite, kListBackX, kListBackY);
        listBackground->SetDimensions(kListBackW, kListBackH);
        auto divider = UIFactory::CreateButton(parent, n::kModule53PickDividerSprite, kDividerX, kDividerY);
        divider->SetDimensions(kDividerW, kDividerH);
        divider->SetDepth(1);
    }
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule53PickGridName,
                                                kClipX, kClipY, kClipW, kClipH);
        grid->SetLayout(kLayoutX, kLayoutY, 0);
        // One above the window's own panel depth, so that the grid draws over the background and
        // the divider.
        grid->SetDepth(GetPanelDepth() + 1);
        grid->SetupCells<Module53PickListCell>(kCellH, kCellW, kPerLine, kRows, kCellOffsetY, kCellOffsetX);
        grid->SetScrollBarPosition(765, -345, 0);
    }
    std::vector<engine::Value> values;
    // The one place that notes kinds, which Close later uses for its releases.
    for (const Module53Record& e : ListedEntries(true)) values.emplace_back(e);
    grid->Reload(std::move(values));
}

// The ticks live in the cells' toggles, not in the records, so select-all and Confirm both work
// through this list. The pointers belong to the grid and must not be kept across a reload or
// Close.
std::vector<Module53PickListCell*> Module53PickWindow::Cells() const {
    std::vector<Module53PickListCell*> out;
    if (!grid || !grid->GetList()) return out;
    for (const auto& cell : grid->GetList()->cells)
        if (auto* c = dynamic_cast<Module53PickListCell*>(cell.get())) out.push_back(c);
    return out;
}

void Module53PickWindow::SetAllToggles(bool state) {
    for (Module53PickListCell* cell : Cells())
        if (cell->toggle) cell->toggle->SetState(state);
}

void Module53PickWindow::Confirm() {
    // Emptied first, so that RemoveChosen finds the records of the latest confirmation and none
    // from an earlier one.
    Module53RecordStore::Chosen.clear();
    std::vector<int32_t> ids;
    for (Module53PickListCell* cell : Cells()) {
        if (!cell->toggle || !cell->toggle->gameObject()->activeSelf() || !cell->toggle->GetState()) continue;
        // Checks the record as well as the toggle: it must be real and have a value of 0, whatever
        // the cell shows.
        if (!cell->entry || cell->entry->value != 0 || cell->entry->recordId == 0) continue;
        // The request names records by their slot; recordId is the kind used in configuration
        // paths, and several records may share it.
        ids.push_back(cell->entry->slot);
        Module53RecordStore::Chosen.push_back(cell->entry);
        const int32_t model = cell->entry->quality;
        // Quality picks the model, counted from 1: quality 3 flies the third name. Outside 1 to 5
        // just the flight is skipped, as the record is already in the request.
        if (model < 1 || size_t(model) > modelNames.size()) continue;  // no model to fly
        modelName = modelNames[size_t(model - 1)];
        engine::GameObject* from = cell->icon ? cell->icon->gameObject() : nullptr;
        // The icon's object travels with the load as a handle, so each finished load knows which
        // cell its model starts from. Several loads can be under way at once.
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(modelName, n::kModule53PickRecordFolder),
            framework::LoadCallback(this, &Module53PickWindow::OnModelLoaded),
            engine::Value(engine::Handle<engine::GameObject>(from)), {}, {}, 2);
    }
    // With nothing chosen the player gets a notice and no request goes out.
    if (ids.empty()) {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule53PickTextNothingChosen));
        return;
    }
    Module53PickRequestBody body;
    body.targetId = Module53Data::currentId;
    const auto& held = Module53RecordStore::Current;
    // Also a slot, like the chosen ids; 0 stands for no current record.
    body.currentRecordId = held && held->record ? held->record->slot : 0;
    body.chosenRecordIds = std::move(ids);
    framework::Send(framework::AppFacade::Instance(), Module53PickNotes::PickRequest, body);
}

void Module53PickWindow::OnModelLoaded(framework::LoadParam& loaded) {
    const auto* from = loaded.userData.TryAs<engine::Handle<engine::GameObject>>();
    // The load can finish after the window or the cell's icon is gone, and then nothing is
    // created.
    if (IsDestroyed() || !from || !*from) return;
    // The bundle's path names the model it was loaded for.
    std::string name;
    // The modelName member holds just the last model asked for, so with several loads running the
    // name has to be found from the path that was loaded.
    for (const std::string& m : modelNames)
        if (loaded.path == framework::AssetPaths::BundlePath(m, n::kModule53PickRecordFolder)) name = m;
    if (name.empty()) return;
    engine::Handle<engine::GameObject> model = scene::InstantiateAsset(loaded.bundle, name);
    if (!model) return;
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalScale(Vector3(kModelScale, kModelScale, kModelScale));
    model->SetName(n::kModule53PickFlyingModel);
    engine::Transform* icon = (*from)->transform();
    // Turns the icon's place into window coordinates roughly, by adding its parent's position and
    // the offset; ancestors further up do not count. An icon at 50, -50, 0 in a cell at 0, -100, 0
    // starts the model at 95, -350, -100.
    const Vector3 start =
        icon->localPosition() + (icon->parent() ? icon->parent()->localPosition() : Vector3()) + kFlightStart;
    model->transform()->SetLocalPosition(start);
    // The card's position is relative to the panel and is used unchanged as a window position,
    // which fits as long as the panel stands at the window's origin. Moving the panel means adding
    // its offset here.
    const Vector3 target = panel && panel->card ? panel->card->transform()->localPosition() : Vector3();
    tween::TweenEngine::StartMove(
        model, tween::TweenEngine::BuildArgs(
                   {"position", target, "duration", kFlightTime, "local", true, "onend", std::string("OnTweenDone")}));
}

void Module53PickWindow::RemoveChosen() {
    auto& records = Module53RecordStore::records;
    // Compares shared pointers, not contents: a record is removed only if the store still holds
    // the very object that Confirm put into Chosen.
    for (const Module53Record& chosen : Module53RecordStore::Chosen)
        records.erase(std::remove(records.begin(), records.end(), chosen), records.end());
    std::vector<engine::Value> values;
    for (const Module53Record& e : ListedEntries(false)) values.emplace_back(e);
    if (grid) grid->Reload(std::move(values));
    // Refresh does not touch a toggle's state, so without this a cell that was ticked would keep
    // its tick for the record that moves into it.
    SetAllToggles(false);
}

void Module53PickWindow::RefreshCurrent() {
    if (panel) panel->SetData(Module53RecordStore::Current);
}

void Module53PickWindow::OnCloseClick(engine::GameObject*) { Close(); }

void Module53PickWindow::Close() {
    if (closeButton) engine::Object::Destroy(closeButton->gameObject());
    closeButton = {};
    if (Module53RecordStore::HiddenObject) Module53RecordStore::HiddenObject->SetActive(true);
    // Taken out before the grid and the window go, so that no note reaches a window that is half
    // torn down.
    framework::AppFacade::Instance().RemoveMediator(Module53PickMediator::NAME);
    if (grid) grid->Destroy();
    grid.reset();
    WindowBase::Close();
    // Name and folder must match those Confirm loads with, or the release would not meet the same
    // bundle.
    for (const std::string& m : modelNames)
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(m, n::kModule53PickRecordFolder));
    for (int32_t kind : SeenKinds)
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(std::to_string(kind), n::kModule53PickRecordFolder));
    // A second Close then finds no kinds to release again.
    SeenKinds.clear();
}

// ---------------------------------------------------------------- mediator

Module53PickMediator::Module53PickMediator(Module53PickWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module53PickMediator::ListNotificationInterests() {
    // Notes arrive only for names given here, so a new one needs both an entry in this list and a
    // branch in HandleNotification.
    return {Module53PickNotes::SelectAll.Name(), Module53PickNotes::Confirm.Name(), Module53PickNotes::PickDone.Name(),
            Module53PickNotes::CurrentChanged.Name()};
}

void Module53PickMediator::HandleNotification(framework::INotification& notification) {
    Module53PickWindow* window = Window();
    if (!window) return;
    if (Module53PickNotes::SelectAll.Matches(notification)) {
        // A select-all note without a bool body changes nothing.
        if (const bool* state = framework::BodyOf(Module53PickNotes::SelectAll, notification))
            window->SetAllToggles(*state);
    } else if (Module53PickNotes::Confirm.Matches(notification))
        window->Confirm();
    else if (Module53PickNotes::PickDone.Matches(notification))
        window->RemoveChosen();
    else if (Module53PickNotes::CurrentChanged.Matches(notification))
        window->RefreshCurrent();
}

// ---------------------------------------------------------------- registration

void RegisterModule53PickWindow() {
    framework::WindowNames::Provide(n::kModule53PickWindowName, "Module53");
    engine::Class<Module53PickWindow>(n::kModule53PickWindowName).Base<ui::WindowBase>();
    // The panel's SetData invokes RefreshView by this text, so the name must change in both places
    // together. The click handlers are bound by member pointer and need no entry.
    engine::Class<Module53PickPanel>("Module53PickPanel")
        .Base<engine::MonoBehaviour>()
        .Method("RefreshView", &Module53PickPanel::RefreshView);
    engine::Class<Module53PickListCell>("Module53PickListCell").Base<ui::ListCell>();
}

}  // namespace features
