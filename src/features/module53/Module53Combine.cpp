// Module53's combining: the selection model (target, candidates, ten
// material slots), the combine window with its slots and candidate list,
// the target window and the result window.
#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0849.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

std::string Text(const char* key) { return framework::TextTable::GetText(key); }

// The static pointer keeps the table alive after this returns, so the raw pointer and the nodes
// read from it stay usable until a later call fetches a different table. The model's groups member
// is such a node, which is why Load looks it up afresh on each run with a target.
const framework::JsonValue* PanelTable() {
    static std::shared_ptr<const framework::JsonValue> keep;
    keep = framework::ConfigTables::Instance().Get(n::kModule53PanelTable);
    return keep.get();
}

// Turns id text into a number, or nullopt when the parser throws. The limits passed in are those
// of int32_t, so callers can cast a result to int32_t without losing anything, as Load and
// OnConfirmClick do.
std::optional<int64_t> IntOfText(const std::string& text) {
    try {
        return ConfigPath::ParseInteger(text, INT32_MIN, INT32_MAX);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A centred label of the panel set, with the label's shadow.
engine::Handle<uikit::UILabel> CentredLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                            int depth) {
    auto l = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    l->SetPivot(Pivot::Center);
    // Changing the pivot leaves the box where it was, so the position is written again afterwards
    // to bring the label's centre to x, y. Setting it before the pivot would leave the text off
    // centre.
    l->transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
    l->SetDepth(depth);
    return l;
}

// The combine window's fixed captions: centred, without the shadow.
engine::Handle<uikit::UILabel> Caption(engine::GameObject* parent, const std::string& text, int x, int y, int depth) {
    auto l = CentredLabel(parent, text, x, y, depth);
    l->SetEffectStyle(0);
    return l;
}

// The panel set's item cells show their state mark and display option 5;
// a cell without its count leaves the count label off.
engine::Handle<ui::ItemIconCell> ItemCell(engine::GameObject* parent, float x, float y, int32_t mode,
                                          bool countLabel = true) {
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(parent, x, y, 0);
    cell->SetSize(70, 70);
    cell->ShowStateMark(true);
    if (!countLabel) cell->ShowCountLabel(false);
    cell->SetShowMode(5);
    cell->SetContextKind(mode);
    return cell;
}

// A quality outside the table, negative or too high, gets the first colour, so an unknown quality
// still yields a usable code. This relies on the table having at least one entry.
std::string ColourCode(int32_t quality) {
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    return quality >= 0 && quality < int32_t(codes.size()) ? codes[size_t(quality)] : codes[0];
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Builds the titled rows of a row configuration under a scroll content.
template <class AddCell>
void BuildRows(engine::GameObject* content, const framework::JsonValue* rows, const framework::JsonValue* titles,
               AddCell addCell) {
    if (!rows || !rows->IsArray()) return;
    std::vector<size_t> counts;
    // An entry that is not an array counts as zero cells. It still gets a row with a title bar,
    // which keeps the row index in step with the titles, and the cell loop below then never reads
    // it as an array.
    for (const auto& row : rows->AsArray()) counts.push_back(row.IsArray() ? row.AsArray().size() : 0);
    const std::vector<float> tops = Module53RowLayout::RowTops(counts);
    for (size_t i = 0; i < counts.size(); ++i) {
        auto rowObject = UIFactory::AddChildAt(content, 0, tops[i], 0);
        rowObject->SetName(n::kModule53RowPrefix + std::to_string(i));
        // The title stays empty when the titles are missing or shorter than the rows, so the row
        // is built all the same.
        std::string title;
        if (titles && titles->IsArray() && i < titles->AsArray().size())
            title = ConfigPath::TextOf(titles->AsArray()[i]);
        auto label = UIFactory::CreateLabel(rowObject.get(), title, 0, 0, 100, 30, 20);
        label->SetPivot(Pivot::Center);
        label->transform()->SetLocalPosition(Vector3(0, 0, 0));
        label->SetDepth(5);
        SizedSprite(rowObject.get(), n::kModule53TitleBarSprite, 0, 0, 498, 37, 2);
        const auto& row = rows->AsArray()[i];
        for (size_t k = 0; k < counts[i]; ++k) {
            const engine::Vector2 at = Module53RowLayout::CellAt(k);
            auto cellObject = UIFactory::AddChildAt(rowObject.get(), at.x, at.y, 0);
            cellObject->SetName(n::kModule53CellPrefix + std::to_string(k));
            addCell(cellObject.get(), rowObject.get(), ConfigPath::TextOf(row.AsArray()[k]));
        }
    }
}
}  // namespace

// Returns the y of each row's title, going downwards from 0. A row takes 100 units per line of
// cells plus 54 for its title and spacing. Three rows whose Lines are 1, 2 and 1 start at 0, -154
// and -408; the last row's own height affects none of the results.
std::vector<float> Module53RowLayout::RowTops(const std::vector<size_t>& counts) {
    std::vector<float> tops;
    float y = 0;
    for (size_t c : counts) {
        tops.push_back(y);
        y -= 100.0f * float(Lines(c)) + 54.0f;
    }
    return tops;
}

// The caller fills the area from onBuilt and not straight after this call, since ClipRows needs
// the clipPanel of a built area. The handler is set here, together with size and position, before
// the area is handed back.
engine::Handle<ui::ScrollBox> Module53RowLayout::MakeScrollArea(engine::GameObject* content, int32_t depth,
                                                                uikit::UIObjectEventHandler onBuilt) {
    engine::Handle<ui::ScrollBox> area = UIFactory::CreatePartPlacer(content);
    area->colliderEnabled = true;
    area->SetPosition(0, 118, 0);
    area->SetSize(544, 444);
    area->onBuilt = std::move(onBuilt);
    area->SetDepth(depth);
    return area;
}

// Sets the visible region and returns the object under which the rows belong, so that they scroll
// and are clipped with the panel. Null means the area or its panel does not exist yet, and the
// caller must then build nothing.
engine::GameObject* Module53RowLayout::ClipRows(ui::ScrollBox* area) {
    if (!area || !area->clipPanel) return nullptr;
    area->clipPanel->SetBaseClipRegion(engine::Vector4(0, -153, 544, 346));
    return area->clipPanel->gameObject();
}

// ================================================================ model

Module53CombineModel& Module53CombineModel::Instance() {
    if (!instance_) {
        instance_ = std::make_unique<Module53CombineModel>();
        instance_->InitLists();
    }
    return *instance_;
}

// Takes ownership and destroys the model held before, together with its target, candidates and
// choices.
void Module53CombineModel::SetInstance(std::unique_ptr<Module53CombineModel> model) { instance_ = std::move(model); }

bool Module53CombineModel::Exists() { return instance_ != nullptr; }

void Module53CombineModel::InitLists() {
    candidates.clear();
    chosen.clear();
}

void Module53CombineModel::SetTarget(const std::string& id) {
    targetId = id;
    // The window's target item has to change before Load, because Load ends in a Refresh that
    // takes the name and colour from that item. In the other order the labels would still show the
    // previous target.
    if (auto* w = Module53CombineWindow::instance.get()) w->SetTargetItem();
    Load();
}

// Rebuilds what depends on the target: its tier, the number of locked slots and the candidates,
// and drops the choices made so far. With an empty target it returns before touching anything and
// without refreshing the window, so a caller that needs a redraw must ask for it.
void Module53CombineModel::Load() {
    if (targetId.empty()) return;
    const framework::JsonValue* table = PanelTable();
    const framework::JsonValue* node = ConfigPath::GetNode(table, n::kModule53CombineGroupsPath);
    groups = node && node->IsObject() ? node : nullptr;
    candidateIds.clear();
    candidates.clear();
    chosen.clear();
    const std::optional<int64_t> target = IntOfText(targetId);
    if (groups) {
        for (const auto& [key, list] : groups->AsObject()) {
            if (!list.IsArray()) continue;
            // Looks for the group that lists the target; the group's key, read as a number,
            // becomes the tier. The break leaves just the inner loop, so if several groups list
            // the target, the last one visited decides. If none does, the tier keeps its earlier
            // value.
            for (const auto& e : list.AsArray()) {
                if (ConfigPath::TextOf(e) != targetId) continue;
                if (auto t = IntOfText(key)) tier = int32_t(*t);
                break;
            }
        }
    }
    // The table gives the number of usable slots and the model stores the rest: a capacity of 6
    // makes lockedSlots 4. Clamping keeps the result within the ten slots, so a capacity of 12
    // locks none and a negative one locks all ten.
    lockedSlots =
        10 - std::clamp(ConfigPath::GetInt(table, n::kModule53CombineCapacityPrefix + std::to_string(tier)), 0, 10);
    // Candidates come from the target's own group and the groups above it, up to but not including
    // tierLimit. With tier 3 and tierLimit 6 these are groups 3, 4 and 5. Missing groups are
    // skipped, and the target itself is left out by comparing parsed numbers rather than text.
    for (int32_t g = tier; g < tierLimit && groups; ++g) {
        const framework::JsonValue* list = groups->Find(std::to_string(g));
        if (!list || !list->IsArray()) continue;
        for (const auto& e : list->AsArray()) {
            const std::string text = ConfigPath::TextOf(e);
            if (IntOfText(text) != target) candidateIds.push_back(text);
        }
    }
    for (const std::string& id : candidateIds) {
        Module53Item item = ItemCatalog::Instance().CreateItem(id);
        // Ids for which the catalog gives no item, or one with a count of zero, are dropped here.
        // Later code relies on this: AutoFill reads the front candidate without a null check.
        if (item && item->count != 0) candidates.push_back(item);
    }
    if (auto* w = Module53CombineWindow::instance.get()) w->Refresh();
}

// Moves one unit of the given id into the next slot. The candidate and the chosen entry point to
// the same item, so lowering the count changes both. With 3 units the count goes 3, 2, 1, and the
// third pick finds it below 2 and removes the candidate, leaving three chosen entries whose item
// has count 1.
void Module53CombineModel::Choose(const std::string& id) {
    if (int32_t(chosen.size()) >= OpenSlots()) {
        ShowNotice(Text(n::kModule53TextSlotsFull));
        return;
    }
    // One unit of the first candidate of that id only: an id listed in two
    // groups is two candidates holding the same owned units, and taking one
    // of each would use those units twice and could fill more slots than
    // are open.
    for (size_t i = 0; i < candidates.size(); ++i) {
        Module53Item item = candidates[i];
        if (!item || item->IdText != id) continue;
        if (item->count < 2)
            candidates.erase(candidates.begin() + long(i));
        else
            --item->count;
        chosen.push_back(item);
        break;
    }
    if (auto* w = Module53CombineWindow::instance.get()) w->Refresh();
}

// Undoes one Choose. If the id is still among the candidates its count goes up by one; otherwise
// the chosen item returns to the end of the list. After all 3 units of an id were taken, the first
// return puts the item back with its remaining count of 1, and the second raises it to 2.
void Module53CombineModel::TakeBack(int32_t index, const std::string& id) {
    // A click on a locked slot also arrives here, since the slot filters out just the empty
    // marker. Its index is at or beyond OpenSlots, so it ends at this check.
    if (index < 0 || index >= OpenSlots() || index >= int32_t(chosen.size())) return;
    bool found = false;
    for (auto& item : candidates) {
        if (!item || item->IdText != id) continue;
        ++item->count;
        found = true;
    }
    if (!found) candidates.push_back(chosen[size_t(index)]);
    // Later choices move up one slot, so the chosen list has no gaps and a slot's index stays
    // equal to its position in it.
    chosen.erase(chosen.begin() + index);
    // The id can be a reference into the clicked slot's own record, and this call rewrites that
    // record. Nothing may read id from here on.
    if (auto* w = Module53CombineWindow::instance.get()) w->Refresh();
}

// Starts over from the full candidate list and takes from its front until the open slots or the
// owned units run out. With counts of 3 and 2 and four open slots, the first id is chosen three
// times, which removes it from the front, and the second once. Choices made by hand before are
// discarded by Load.
void Module53CombineModel::AutoFill() {
    if (targetId.empty()) return;
    Load();
    const int32_t count = std::min(CountOwned(), OpenSlots());
    for (int32_t i = 0; i < count && !candidates.empty(); ++i) Choose(candidates.front()->IdText);
    if (auto* w = Module53CombineWindow::instance.get()) w->Refresh();
}

int32_t Module53CombineModel::CountOwned() const {
    // Summed in 64 bits and capped, so that large stacks cannot overflow the int32_t result that
    // AutoFill compares with the open slots.
    int64_t total = 0;
    for (const auto& item : candidates)
        if (item) total += item->count;
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

// Collects the texts of the requirements that are not yet met, for groups 3 to 9. A group counts
// as met when value7 reaches its first number and value6 its second; one of the two is not enough.
// Without loaded detail nothing counts as met, so there are seven entries.
void Module53CombineModel::BuildRequirementTexts() {
    requirementTexts.clear();
    const framework::JsonValue* table = PanelTable();
    // This copy of the shared pointer keeps the detail alive for the whole loop, even if
    // Module53Data replaces it.
    const std::shared_ptr<Module53Detail> member = Module53Data::detail;
    for (int32_t g = 3; g <= 9; ++g) {
        const std::string prefix = n::kModule53RequirementPrefix + std::to_string(g);
        const int32_t first = ConfigPath::GetInt(table, prefix + n::kModule53RequirementPairSuffix + ".0");
        const int32_t second = ConfigPath::GetInt(table, prefix + n::kModule53RequirementPairSuffix + ".1");
        if (member && member->value7 >= first && member->value6 >= second) continue;
        const framework::JsonValue* text = ConfigPath::GetNode(table, prefix + n::kModule53RequirementTextSuffix);
        // An unmet group whose text is missing or not a string still adds an entry, without a
        // value, so the list's length equals the number of unmet groups.
        requirementTexts.push_back(text && text->IsString() ? std::optional<std::string>(text->AsString())
                                                            : std::nullopt);
    }
}

// ================================================================ slot and candidate cells

void Module53CombineSlot::Build() {
    cell = ItemCell(gameObject(), 0, 0, 12, false);
    cell->tapEnabled = false;
    auto box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(100, 100, 1));
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module53CombineSlot::OnClick);
}

// Slots are reused on each refresh, so the overlay and the hint are reset before the new state is
// applied; otherwise a slot that was locked would keep its overlay under a new item. The id is
// either a real item id or one of two markers: empty shows the hint, locked shows the overlay.
void Module53CombineSlot::SetRecord(const Module53CombineSlotRecord& r) {
    record = r;
    // A closed slot shows the cell's own overlay.
    if (cell) cell->ShowLargeMark(false);
    ShowHint(false);
    if (r.id != n::kModule53EmptyMarker && r.id != n::kModule53LockedMarker) {
        item = ui::ItemUtil::GetItemData(r.id);
        if (item) item->count = r.count;
        if (cell) cell->SetOrClearData(item);
        return;
    }
    item = nullptr;
    if (cell) cell->SetOrClearData(nullptr);
    if (r.id == n::kModule53EmptyMarker) ShowHint(true);
    if (r.id == n::kModule53LockedMarker && cell) cell->ShowLargeMark(true);
}

// The hint label is created the first time it has to be shown and toggled afterwards. Hiding it
// before then does nothing, as SetShown ignores a null label.
void Module53CombineSlot::ShowHint(bool show) {
    if (show && !hintLabel) {
        hintLabel = UIFactory::CreateLabel(gameObject(), Text(n::kModule53TextSlotHint), 0, 0, 100, 30, 20);
        hintLabel->SetPivot(Pivot::Center);
        // The pivot keeps the box where it was; the hint is then centred on the slot.
        hintLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        hintLabel->SetDepth(5);
        return;
    }
    SetShown(hintLabel.get(), show);
}

void Module53CombineSlot::OnClick(engine::GameObject*) {
    if (!record || record->id == n::kModule53EmptyMarker) return;
    Module53CombineModel::Instance().TakeBack(record->index, record->id);
}

void Module53CombineListCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53CombineListCell::OnClick);
    ListCell::Build();
    cell = ItemCell(gameObject(), -77, 0, 12);
    cell->SetColliderBox(0, 0, 0, 100, 100, 1);
    // The picture has its own collider over part of the row, so it needs the handler too; with the
    // row's handler alone, a tap on the picture would not choose the material.
    cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53CombineListCell::OnClick);
    // Drags on the picture scroll the list.
    cell->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    rowBackground = SizedSprite(gameObject(), n::kModule53ListRowSprite, 0, 0, 287, 92, 1);
    nameLabel = CentredLabel(gameObject(), "", 44, 15, 5);
    noteLabel = CentredLabel(gameObject(), "", 44, -15, 5);
}

// Fills a reused row from its record. The empty marker clears the item as well as the picture, and
// OnClick depends on that: without an item a tap chooses nothing.
void Module53CombineListCell::HookB(const engine::Value& data) {
    const auto* r = data.TryAs<Module53CombineListRecord>();
    if (!r) {
        record.reset();
        return;
    }
    record = *r;
    if (r->id == n::kModule53EmptyMarker) {
        item = nullptr;
        if (cell) cell->SetOrClearData(nullptr);
        if (nameLabel) nameLabel->SetText("");
        return;
    }
    item = ui::ItemUtil::GetItemData(r->id);
    if (item) item->count = r->count;
    if (cell) cell->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(item ? item->itemName : "");
    if (noteLabel) noteLabel->SetText(Text(n::kModule53TextMaterial));
}

void Module53CombineListCell::OnClick(engine::GameObject*) {
    if (item) Module53CombineModel::Instance().Choose(item->IdText);
}

// ================================================================ combine window

Module53CombineWindow::Module53CombineWindow() { instance = engine::Handle<Module53CombineWindow>(this); }

Module53CombineWindow::~Module53CombineWindow() = default;

// The base layout runs first so that the position set here is the one that stands. For a width of
// 974 the x is 20 - 487 = -467.
void Module53CombineWindow::Layout() {
    ui::WindowBase::Layout();
    // Opened over Module53's window, a frame of the same size that stands
    // where the feature windows stand: this one stands there too, so that it
    // covers that window whole and its close button lies over that one's.
    SetPosition(float(20 - width / 2), float(height / 2 + 45), -10);
}

void Module53CombineWindow::OnBuilt() {
    instance = engine::Handle<Module53CombineWindow>(this);
    Init(974, 535);
    SetBackgroundSprite(n::kModule53BackgroundSprite);
    // The equip page's models are hidden while this window is open; Close shows them again, so the
    // two calls belong together.
    if (auto* page = Module53EquipPage::instance.get()) page->SetModelsVisible(false);
    engine::GameObject* w = gameObject();
    // The three panel frames are borders only: the target cell and the ten
    // slots (depths 0-2) lie beneath them and show through.
    const engine::Handle<uikit::UIAtlasSprite> frames[] = {
        SizedSprite(w, n::kModule53PopupFrameSprite, 329, -202, 610, 272, 1),
        SizedSprite(w, n::kModule53PopupFrameSprite, 329, -460, 610, 234, 1),
        SizedSprite(w, n::kModule53PopupFrameSprite, 807, -321, 329, 508, 1),
        SizedSprite(w, n::kModule53InnerSprite, 807, -325, 309, 411, 2),
        SizedSprite(w, n::kModule53TitleBarSprite, 807, -95, 309, 38, 3),
        SizedSprite(w, n::kModule53TitleBarSprite, 328, -372, 331, 40, 3)};
    for (size_t i = 0; i < std::size(frames); ++i)
        if (frames[i]) frames[i]->gameObject()->SetName(n::kModule53FramePrefix + std::to_string(i));
    nameLabel = UIFactory::CreateLabel(w, "", 334, -236, 100, 30, 20);
    nameLabel->SetPivot(Pivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(334, -236, 0));
    tierLabel = UIFactory::CreateLabel(w, "", 411, -290, 100, 30, 20);
    tierLabel->SetDepth(4);
    targetCell = ItemCell(w, 334, -170, 12);
    targetCell->SetColliderBox(0, 0, 0, 100, 100, 1);
    // The cell's own tap is off and a click opens the target window instead, which also works
    // while the cell is still empty.
    targetCell->tapEnabled = false;
    targetCell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53CombineWindow::OpenTargetWindow);
    targetCell->gameObject()->SetName(n::kModule53CombineTargetCell);
    confirmButton = UIFactory::CreateWidget(w, Text(n::kModule53TextConfirmCombine), 331, -289, 125, 60, 24);
    confirmButton->SetDepth(5);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module53CombineWindow::OnConfirmClick);
    Caption(w, Text(n::kModule53TextCombineCaption1), 332, -371, 4);
    Caption(w, Text(n::kModule53TextCombineCaption2), 809, -94, 4);
    Caption(w, Text(n::kModule53TextCombineCaption3), 338, -103, 4);
    auto autoButton = UIFactory::CreateIconCell(
        w, n::kModule53AutoFillButtonName, n::kModule53ButtonSprite, n::kModule53StartPressedSprite, "", 916, -552,
        uikit::UIObjectEventHandler::Callback(this, &Module53CombineWindow::AutoFill), ui::widgets::kSharedAtlasKey,
        true);
    autoButton->SetText(Text(n::kModule53TextAutoFill), true);
    autoButton->SetSize(90, 35);
    autoButton->SetPartPosition(0, 0, 0);
    autoButton->SetPartColor(1, 1, 1, 1);
    autoButton->SetDepth(3);
    // The help mark, a picture of the module's own at its own size.
    auto help =
        UIFactory::CreateSprite(w,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule53PictureFolder, n::kModule53HelpPicture, n::kModule53PictureMapping),
                                86, -300, 0, 1, 1);
    help->SetDepth(4);
    auto box = help->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(100, 100, 1));
    uikit::UIEventRelay::Get(help->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module53CombineWindow::ShowHelp);
    list =
        std::make_unique<ui::ScrollGrid>(w, ui::ScrollGrid::VERTICAL, n::kModule53CombineListName, 0, -150, 300, 400);
    list->SetupCells<Module53CombineListCell>(100, 300, 1, 1, 0, 0);
    list->SetLayout(806, -174, 0);
    list->SetScrollBarVisible(false);
    list->SetDepth(ui::WindowManager::NextDepth());
    slotRoot = UIFactory::AddChildAt(w, 328, -440, 0);
    // Slots are created row by row, so their place in the vector equals 5 * r + c, and Refresh
    // uses that number as the index into the chosen list. Slot 7 is r = 1, c = 2 and stands at x =
    // 0, y = -86. Changing the loop order would attach choices to the wrong places.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            auto slot = UIFactory::AddChildComponent<Module53CombineSlot>(slotRoot.get(), float(-200 + 100 * c),
                                                                          float(-86 * r), 0);
            slot->gameObject()->SetName(n::kModule53SlotPrefix + std::to_string(5 * r + c));
            slot->Build();
            slots.push_back(slot);
        }
    // The target item comes first because Load's refresh reads it. The explicit Refresh is needed
    // for a window opened without a target: Load then returns early, and the slots would otherwise
    // get no hint or overlay.
    SetTargetItem();
    Module53CombineModel::Instance().Load();
    Refresh();
}

void Module53CombineWindow::SetTargetItem() {
    const std::string& id = Module53CombineModel::Instance().targetId;
    targetItem = id.empty() ? nullptr : ui::ItemUtil::GetItemData(id);
    if (targetCell) targetCell->SetOrClearData(targetItem);
}

// Redraws labels, list and slots from the model, without changing the model. Without a target item
// the name and tier labels keep their text, while the list and slots are still brought up to date.
void Module53CombineWindow::Refresh() {
    Module53CombineModel& model = Module53CombineModel::Instance();
    if (targetItem) {
        if (nameLabel) nameLabel->SetText(ui::ItemUtil::Colored(targetItem->itemName, ColourCode(targetItem->quality)));
        const framework::JsonValue* table = PanelTable();
        const std::string t = std::to_string(model.tier);
        if (tierLabel)
            tierLabel->SetText(
                Text(n::kModule53TextTier) +
                ConfigPath::GetString(table, std::string(n::kModule53CombineDisplayA) + "." + t).value_or("") + " " +
                ConfigPath::GetString(table, std::string(n::kModule53CombineDisplayB) + "." + t).value_or(""));
    }
    listRecords.clear();
    std::vector<engine::Value> values;
    for (const auto& c : model.candidates) {
        if (!c) continue;
        listRecords.push_back({c->IdText, c->count});
        values.emplace_back(listRecords.back());
    }
    // Dragging is enabled from the fifth candidate on. The list is 400 high and its cells 100, so
    // four fit without scrolling.
    listDraggable = model.candidates.size() > 4;
    if (list) {
        list->EnableDragArea(listDraggable);
        list->Reload(std::move(values));
    }
    for (auto& s : slots)
        if (s) s->SetRecord({n::kModule53EmptyMarker, 0, 0});
    // Chosen items fill the slots from the front, open slots after them stay empty, and the rest
    // are locked. With 6 open and 2 chosen, slots 0 and 1 show items, 2 to 5 the hint and 6 to 9
    // the overlay. The item's count shared with the candidate does not show, since slot cells have
    // their count label off.
    const int32_t open = model.OpenSlots();
    for (int32_t i = 0; i < 10 && i < int32_t(slots.size()); ++i) {
        Module53CombineSlotRecord r{n::kModule53EmptyMarker, 0, i};
        if (i < int32_t(model.chosen.size()) && i < open && model.chosen[size_t(i)])
            r = {model.chosen[size_t(i)]->IdText, model.chosen[size_t(i)]->count, i};
        else if (i >= open)
            r.id = n::kModule53LockedMarker;
        if (slots[size_t(i)]) slots[size_t(i)]->SetRecord(r);
    }
    // Springs the list panel to the same position on each refresh, including the one after a
    // single pick, so the player's scroll offset is not kept.
    if (list && list->PanelObject()) uikit::UIPanelSpring::Begin(list->PanelObject(), Vector3(1, 1, 0), 15);
}

// Sends the combine request once the checks pass. The slots are checked before the target, so a
// player who has neither filled the slots nor picked a target sees the notice about filling them;
// a missing target or a request already sent ends silently.
void Module53CombineWindow::OnConfirmClick(engine::GameObject*) {
    if (ItemCatalog::Instance().CheckFull()) return;
    Module53CombineModel& model = Module53CombineModel::Instance();
    if (!model.IsFull()) {
        ShowNotice(Text(n::kModule53TextFillAll));
        return;
    }
    if (model.targetId.empty() || !sendAllowed) return;
    const std::optional<int64_t> target = IntOfText(model.targetId);
    if (!target) return;
    auto m = std::make_shared<net::Msg0849>();
    m->value1 = int32_t(*target);
    // The message carries one id per filled slot and no counts, so a material chosen three times
    // appears three times. A single id that is not a number abandons the whole request, since a
    // shorter list would not match the slots on screen.
    for (const auto& item : model.chosen) {
        const std::optional<int64_t> id = item ? IntOfText(item->IdText) : std::nullopt;
        if (!id) return;
        m->values.push_back(int32_t(*id));
    }
    // Cleared before the message goes out, so a second click cannot send the same materials again
    // until the flag is set once more. It is cleared after the ids were read, so a request given
    // up above leaves the button working.
    sendAllowed = false;
    framework::Send(framework::AppFacade::Instance(), Module53Notes::RequestMsg0849, m);
}

void Module53CombineWindow::OpenTargetWindow(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule53CombineTargetWindow, 0, 0, {}});
}

void Module53CombineWindow::AutoFill(engine::GameObject*) { Module53CombineModel::Instance().AutoFill(); }

void Module53CombineWindow::ShowHelp(engine::GameObject*) {
    if (auto* popup = ui::PositionedPopup::Instance())
        popup->Show(framework::TextTable::GetTextById(110801), framework::TextTable::GetTextById(110800), 425, 300, 20,
                    0, 0, true);
}

// Plays the effect on each slot that holds a choice, after destroying those of an earlier run so
// that they do not pile up. It counts the chosen list, so it has to run before a Load or SetTarget
// empties that list. The slot number travels with the load as its user data.
void Module53CombineWindow::PlayEffects() {
    for (auto& e : effects)
        if (e) engine::Object::Destroy(e.get());
    const size_t count = Module53CombineModel::Instance().chosen.size();
    for (size_t i = 0; i < count; ++i)
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule53SlotEffect, n::kModule53EffectFolder),
            framework::LoadCallback(this, &Module53CombineWindow::OnEffectLoaded), engine::Value(int32_t(i)), {}, {},
            2);
}

void Module53CombineWindow::OnEffectLoaded(framework::LoadParam& loaded) {
    if (IsDestroyed()) return;
    const auto* index = loaded.userData.TryAs<int32_t>();
    lastEffect = scene::InstantiateAsset(loaded.bundle, n::kModule53SlotEffect);
    // The slot number is checked again on arrival, because the load can finish later than the
    // request. An effect without a valid slot is destroyed at once, so it does not remain in the
    // scene without a parent.
    if (!lastEffect || !index || *index < 0 || *index >= int32_t(slots.size()) || !slots[size_t(*index)]) {
        if (lastEffect) engine::Object::Destroy(lastEffect.get());
        lastEffect = {};
    } else {
        // The effect takes the slot as its parent without keeping its world position, and its
        // local scale, rotation and position are then reset, so it sits on the slot's centre
        // whatever transform the asset was saved with.
        lastEffect->transform()->SetParent(slots[size_t(*index)]->transform(), false);
        lastEffect->transform()->SetLocalScale(Vector3(1, 1, 1));
        lastEffect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
        lastEffect->transform()->SetLocalPosition(Vector3(0, 0, 0));
        effects.push_back(lastEffect);
    }
    // Every load of the effect holds the bundle once; each gives its hold back.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule53SlotEffect, n::kModule53EffectFolder));
}

void Module53CombineWindow::Close() {
    if (auto* page = Module53EquipPage::instance.get()) {
        page->Refresh();
        page->SetModelsVisible(true);
    }
    WindowBase::Close();
    // The handle is cleared just when it still points to this window, so closing an old window
    // does not cut off a newer one that has registered itself since.
    if (instance.get() == this) instance = {};
    // The selection lives as long as the window: target, candidates and choices go with the model,
    // and the next Instance call starts with a new one.
    Module53CombineModel::SetInstance(nullptr);
}

// ================================================================ target window

Module53CombineTargetWindow::Module53CombineTargetWindow() {
    instance = engine::Handle<Module53CombineTargetWindow>(this);
}

void Module53CombineTargetWindow::OnBuilt() {
    instance = engine::Handle<Module53CombineTargetWindow>(this);
    SetBackgroundSprite(n::kModule53BackgroundSprite);
    Init(544, 444);
    content = UIFactory::AddChildAt(gameObject(), 272, -211, 0);
    SizedSprite(content.get(), n::kModule53PanelSprite, 0, -33, 519, 370, 1);
    SizedSprite(content.get(), n::kModule53InnerSprite, 0, -33, 498, 356, 2);
    SizedSprite(content.get(), n::kModule53TitleBarSprite, 0, 180, 498, 37, 3);
    CentredLabel(content.get(), Text(n::kModule53TextTargetTitle), 0, 179, 4);
    // The rows are not built here but in FillRows, which the area calls once its clip panel
    // exists.
    scrollArea = Module53RowLayout::MakeScrollArea(
        content.get(), GetPanelDepth() + 2,
        uikit::UIObjectEventHandler::Callback(this, &Module53CombineTargetWindow::FillRows));
}

// Builds one row per configured group of targets. The list of cells is emptied first, because
// OnCellTap searches it and must not find cells of an earlier fill.
void Module53CombineTargetWindow::FillRows(engine::GameObject*) {
    engine::GameObject* rowsObject = Module53RowLayout::ClipRows(scrollArea.get());
    if (!rowsObject) return;
    const framework::JsonValue* table = PanelTable();
    cells.clear();
    BuildRows(rowsObject, ConfigPath::GetNode(table, n::kModule53TargetRowsPath),
              ConfigPath::GetNode(table, n::kModule53TargetTitlesPath),
              [&](engine::GameObject* go, engine::GameObject*, const std::string& id) {
                  auto cell = ItemCell(go, 0, 0, 31, false);
                  // A tap opens the item's view, whose pick makes it the
                  // combine target and closes this window.
                  cell->clickHandler =
                      uikit::UIObjectEventHandler::Callback(this, &Module53CombineTargetWindow::OnCellTap);
                  cell->SetOrClearData(ui::ItemUtil::GetItemData(id));
                  // Drags on the items scroll the rows.
                  cell->gameObject()->AddComponent<uikit::UILegacyDragContents>()->dragPanel = scrollArea->dragPanel;
                  cells.push_back(cell);
              });
}

// The click handler receives the clicked object and not the cell, so the cell is found by
// comparing objects and then runs its normal tap. Cells must therefore be entered in the list when
// they are built, or their taps do nothing.
void Module53CombineTargetWindow::OnCellTap(engine::GameObject* clicked) {
    for (const auto& cell : cells)
        if (cell && cell->gameObject() == clicked) cell->HandleTap();
}

void Module53CombineTargetWindow::Close() {
    WindowBase::Close();
    if (instance.get() == this) instance = {};
}

// ================================================================ result window

Module53CombineResultWindow* Module53CombineResultWindow::Open() {
    if (instance) return instance.get();
    auto go = engine::GameObject::Create(n::kModule53ResultObjectName);
    instance = go->AddComponent<Module53CombineResultWindow>();
    return instance.get();
}

void Module53CombineResultWindow::OnBuilt() {
    Init(400, 300);
    content = UIFactory::AddChildAt(gameObject(), 200, -150, 0);
    content->SetName(n::kModule53ResultObjectName);
    title = UIFactory::CreateLabel(content.get(), "", 0, 98, 100, 30, 20);
    title->SetPivot(Pivot::Center);
    title->transform()->SetLocalPosition(Vector3(0, 98, 0));
    title->SetFontSize(34);
    title->SetEffectStyle(0);
    title->SetColor(0, 0, 0, 1);
    nameLabel = UIFactory::CreateLabel(content.get(), "", 0, -42, 100, 30, 20);
    nameLabel->SetPivot(Pivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(0, -42, 0));
    nameLabel->SetEffectStyle(0);
    nameLabel->SetColor(0, 0, 0, 1);
    itemCell = ItemCell(content.get(), 0, 19, 12, false);
    itemCell->tapEnabled = false;
    closeButtonB = UIFactory::CreateWidget(content.get(), Text(n::kModule53TextClose), 0, -97, 125, 60, 24);
    closeButtonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module53CombineResultWindow::OnCloseClick);
    // Runs last, since Fill writes into the title, name and item cell created above and skips
    // those that do not exist.
    Fill();
}

// Shows whatever resultId holds at this moment, so a changed id needs another call. If the lookup
// finds no item, the cell is cleared and the title is formatted with an empty name.
void Module53CombineResultWindow::Fill() {
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule53CombineResultEffect, n::kModule53EffectFolder),
        framework::LoadCallback(this, &Module53CombineResultWindow::OnEffectLoaded), {}, {}, {}, 2);
    Module53Item item = ui::ItemUtil::GetItemData(std::to_string(resultId));
    if (itemCell) itemCell->SetOrClearData(item);
    const std::string name = item ? item->itemName : "";
    if (title) title->SetText(framework::FormatIndexedSafe(Text(n::kModule53TextResultTitle), {name}));
    if (nameLabel) nameLabel->SetText(name);
}

void Module53CombineResultWindow::OnEffectLoaded(framework::LoadParam& loaded) {
    if (IsDestroyed()) return;
    // Fill can run more than once and starts a load each time, so the effect of the previous run
    // is removed before the new one takes its place.
    if (effect) engine::Object::Destroy(effect.get());
    effect = scene::InstantiateAsset(loaded.bundle, n::kModule53CombineResultEffect);
    if (effect && itemCell) {
        effect->transform()->SetParent(itemCell->transform(), false);
        effect->transform()->SetLocalScale(Vector3(1, 1, 1));
        effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
        effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    // Released under the path it was loaded with.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule53CombineResultEffect, n::kModule53EffectFolder));
}

void Module53CombineResultWindow::Close() {
    if (instance.get() == this) instance = {};
    // Resetting the id keeps a later fill from showing the previous result's item.
    resultId = 0;
    WindowBase::Close();
}

}  // namespace features
