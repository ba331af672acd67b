/*
 * Builds the two tab pages of the player view and fills each from one server record. A page sends
 * its request the first time it is shown, or at the end of its build if it is shown earlier, and
 * its reply comes back through ShowDetail or Show. The information page hands its record on to the
 * equipment view, which turns it into item cells, a preview player and an effect. The extra page
 * loads its two models by callback, so names are noted before the objects exist. Close gives
 * pictures, models and bundles back.
 */
#include "features/module79/Module79Pages.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/config/LenientConfig.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/messages/MessageCopy.h"
#include "features/module78/Module78Data.h"
#include "features/module79/Module79Names.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0274.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg1012.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

std::string T(int32_t id) { return TextTable::GetTextById(id); }
// The arguments fill the indexed places of the text with this id, so their order in the braces
// must match the numbering in the text table.
std::string F(int32_t id, const std::vector<std::string>& args) { return FormatIndexedSafe(T(id), args); }
std::string D(int64_t v) { return std::to_string(v); }

// Pivot numbers count through a three by three grid row by row: 0 is the top left, 3 to 5 are the
// middle row.
constexpr int32_t kTopLeft = 0, kLeft = 3, kCentre = 4, kRight = 5;
constexpr int32_t kCellSize = 70;
// Levels from this value on are shown as two numbers, a tier and a level within it; see
// ShowDetail.
constexpr int32_t kLevelSplit = 1000;
// The stat-key pair a bonus record's index names: 0 the key of ids outside
// the list, 1 the key of listed ids.
const char* PairKey(int32_t index) {
    // An index other than 0 or 1 gives nullptr, which makes ItemOf pass over the bonus record.
    if (index == 0) return n::kStatB;
    if (index == 1) return n::kStatA;
    return nullptr;
}

// A label as the factory makes it at (x, y) (pivot left, box 100 x 30, font
// size 20, a black shadow); a pivot change keeps its rectangle where it is.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t pivot, int32_t depth) {
    // The coordinates are cut to whole units here. Since the label starts with the left pivot,
    // another pivot leaves its transform elsewhere: centre on a 100 wide box at x 0 puts it at x
    // 50. Callers that want the pivot itself at a point move the label afterwards.
    auto label = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    label->SetPivot(pivot);
    label->SetDepth(depth);
    return label;
}

// A label as Label, named and without an effect.
engine::Handle<uikit::UILabel> PlainLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                                          float x, float y, int32_t pivot, int32_t depth) {
    auto label = Label(parent, text, x, y, pivot, depth);
    label->gameObject()->SetName(name);
    label->SetEffectStyle(uikit::UILabel::Effect::None);
    return label;
}

// Sets the pivot point exactly and puts z back to 0, so it has to come after the last pivot
// change.
void MoveTo(uikit::UIElement* element, float x, float y) {
    element->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
}

std::string PicturePath(const char* bundle, const std::string& picture) {
    return framework::AssetPaths::BundlePathMapped(bundle, picture, n::kModule79PictureFolder);
}

// A picture of the entries' folder: the bundle of the name holds the folder's
// one picture.
std::string EntryPicturePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(name, n::kModule93IconPart, n::kModule93IconFolder);
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth) {
    // A width of 0 leaves the size as the factory made it, and the height is then ignored too.
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (w > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// ---- the information page's texts
constexpr int32_t kInfoTitle = 102806, kHeaderText = 110331, kLevelStart = 102800, kLevelText = 110325,
                  kTierLevelText = 110324, kGuildText = 110329, kNoGuildText = 105310, kClassText = 110328;
// ---- the extra page's texts
constexpr int32_t kExtraTitle = 100904, kExtraHeader = 110330, kNoneText = 102801, kValue7Caption = 100390,
                  kValue8Caption = 100391, kValue5Caption = 100660, kValue6Caption = 100392, kFirstAttrText = 104901,
                  kAttrTextBase = 104900;

// The own character's rating, as the character module keeps it (0 until one
// is known).
int32_t OwnRating() {
    // Each link may be missing: no local player, no state of that module, or no rating received
    // yet. All three give 0.
    framework::PlayerData* own = framework::DataManager::Instance().LocalPlayer.get();
    const Module78State* state = own ? own->Modules.Find<Module78State>() : nullptr;
    return state && state->Rating ? *state->Rating : 0;
}

// Kinds 1 and 2 have texts of their own; 3 and every unknown number share the last one.
int32_t ClassTextId(int32_t kind) {
    if (kind == 1) return 107026;
    if (kind == 2) return 107027;
    return 107028;
}

// An entry of the extra record's list: its record id and amount.
class PlayerExtraEntryCell : public ui::ListCell {
public:
    // Doubles as the built mark: Build returns at once when it is set, so OnBuild and a direct
    // Build call make one label between them.
    engine::Handle<uikit::UILabel> label;
    void OnBuild() override { Build(); }
    void Build() override {
        if (label) return;
        label = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 18);
        label->SetPivot(kCentre);
        MoveTo(label.get(), 0, 0);
    }
    // Fills the cell from one table made by EntryTables. Record id 12 with amount 3 reads "12x3".
    void HookB(const engine::Value& value) override {
        if (!label) return;
        // Points into the table held by value, so it must not be kept after this call.
        const std::shared_ptr<net::Msg1031>* entry = nullptr;
        if (const auto* table = value.TryAs<PlayerExtraPage::EntryTable>())
            if (auto it = table->find(n::kModule79EntryKey); it != table->end())
                entry = it->second.TryAs<std::shared_ptr<net::Msg1031>>();
        // A missing table, key or record clears the text, so a cell that is filled again doesn't
        // keep its former entry.
        label->SetText(entry && *entry ? D((*entry)->recordId) + n::kModule79EntryCountPrefix + D((*entry)->amount)
                                       : std::string());
    }
};

}  // namespace

// ---------------------------------------------------------------- equipment view

void PlayerEquipView::Start() {
    // ShowPlayer may have built the view already, in which case this call does nothing and just
    // the scale is set.
    Build();
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

// Makes the fixed parts: for each slot a cell, a placeholder picture and a shade, then the
// backdrop of the model. The three lists are filled in slot order, so slot k is at position k - 1
// in each, which ShowPlayer relies on.
void PlayerEquipView::Build() {
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    // Slots count from 1 as in the server's rows, while positions and picture names count from 0:
    // slot 1 uses kSlotPositions[0] and the picture "m79_slot_0".
    for (int32_t k = 1; k <= kSlotCount; ++k) {
        const auto& [x, y] = kSlotPositions[static_cast<std::size_t>(k - 1)];
        auto cellObject = UIFactory::AddChildAt(go, 0, 0, 0);
        cellObject->SetName(n::kModule79CellPrefix + std::to_string(k));
        // The layer is taken from the view at this moment, so the view must be on its final layer
        // before it is built.
        cellObject->SetLayer(go->layer());
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(kCellSize, kCellSize);
        cell->SetPosition(x, y, 0);
        cell->SetDepth(5);
        cell->ShowCountLabel(false);
        cell->ShowStateMark(false);
        cell->SetContextKind(index);
        cell->SetBuildBackground(false);
        slotCells.push_back(cell);
        auto picture = UIFactory::CreateSprite(
            go, PicturePath(n::kModule79SlotBundle, n::kModule79SlotPicturePrefix + std::to_string(k - 1)), x, y, 0, 1,
            1);
        picture->gameObject()->SetName(n::kModule79SlotPictureName + std::to_string(k));
        picture->SetDepth(5);
        slotPictures.push_back(picture);
        auto shade =
            UIFactory::CreateSprite(go, PicturePath(n::kModule79ShadeBundle, n::kModule79ShadePicture), x, y, 0, 1, 1);
        shade->gameObject()->SetName(n::kModule79ShadeName);
        // One below the cell and the placeholder, which are both at 5, so the shade lies behind
        // them.
        shade->SetDepth(4);
        shades.push_back(shade);
    }
    background = Sprite(go, n::kModule79ModelBackSprite, 189, -170, 464, 465, 1);
    background->gameObject()->SetName(n::kModule79BackgroundName);
    // The size 0 skips SetDimensions in Sprite; MakePixelPerfect then takes the size from the
    // picture itself.
    decorationA = Sprite(go, n::kModule79DecorationASprite, 190, -267, 0, 0, 2);
    decorationA->MakePixelPerfect();
    decorationA->gameObject()->SetName(n::kModule79DecorationAName);
    decorationB = Sprite(go, n::kModule79DecorationBSprite, 148, 6, 70, 34, 2);
    decorationC = Sprite(go, n::kModule79DecorationCSprite, 191, 39, 200, 32, 2);
}

std::string PlayerEquipView::EffectName(int32_t level) {
    // Level 3 gives "m79_effect_3". The empty name for 0 and below is the sign for no effect that
    // ShowPlayer tests.
    return level >= 1 ? n::kModule79EffectPrefix + D(level) : std::string();
}

// Copies the look values of the record into the player data twice: into its numbered fields and
// into the PlayerLook read by the model. The look is filled from the fields, so the fields have to
// be set first.
void PlayerEquipView::ApplyLook(framework::PlayerData& p, const net::Msg0327& m) {
    // The seven look values, as the own character's record gives them.
    p.Field31 = m.lookA;
    p.Field32 = m.lookB;
    p.Field40 = m.lookC;
    // Whole division, so ten neighbouring values share a step: 30 to 39 all give 4, and 0 to 9
    // give 1.
    p.Field41Step = m.lookD / 10 + 1;
    // Used twice later: as the back part below and as the level from which ShowPlayer builds the
    // effect's name.
    p.Field42 = m.effectLevel;
    // What the model assembly reads, as the appear record gives it to a
    // player in the scene: ornaments, back part, piece and trail (the body
    // class is the caller's).
    scene::PlayerLook& look = scene::LookOf(p);
    look.ornamentA = p.Field40;
    look.ornamentB = p.Field41Step;
    look.backPartId = p.Field42;
    // Without a look record the piece keeps its default.
    if (m.lookRecord) look.piece = m.lookRecord->second;
    look.trailId = m.lookE;
    // The outfit and held item of the two tables.
    const struct {
        // One row per item: the item number, the table it goes to and its key there. Both tables
        // use the same two keys, so the A and B items don't replace each other.
        int32_t value;
        framework::ItemSlotTable* table;
        int32_t key;
    } items[] = {{m.lookItemA2, &p.ItemsA, scene::PlayerLook::kOutfitSlot},
                 {m.lookItemA11, &p.ItemsA, scene::PlayerLook::kHeldSlot},
                 {m.lookItemB2, &p.ItemsB, scene::PlayerLook::kOutfitSlot},
                 {m.lookItemB11, &p.ItemsB, scene::PlayerLook::kHeldSlot}};
    for (const auto& item : items) {
        // 0 means no item; the key then stays absent from the table instead of holding an empty
        // item.
        if (item.value == 0) continue;
        auto general = std::make_shared<framework::GeneralItemData>();
        general->Fill(D(item.value));
        (*item.table)[item.key] = general;
    }
}

// Builds a player that exists just for the model preview. It is a new object at each call and is
// marked as not in the scene, so neither the local player nor one in the scene is changed by it.
std::shared_ptr<framework::PlayerData> PlayerEquipView::PreviewOf(const net::Msg0327& m) {
    auto p = std::make_shared<framework::PlayerData>();
    p->Kind = ModelPreview::kPlayerKind;
    p->InScene = false;
    p->Field6 = m.playerClass;
    p->ModelName = framework::DataManager::kModelNamePrefix + D(m.modelNumber);
    p->Field13 = 1;
    p->KindText = std::string(n::kModule22PlayerKindText);
    p->ExtraText = std::string();
    ApplyLook(*p, m);
    // Set after ApplyLook, which leaves the body class alone; the same number also forms the model
    // name above.
    scene::LookOf(*p).bodyClass = m.modelNumber;
    return p;
}

// Turns equipment row i into an item with its state, extras and bonus record. The result is null
// when i is past the end, the row is empty or no item can be built from its id; ShowPlayer then
// passes over the row.
std::shared_ptr<framework::GeneralItemData> PlayerEquipView::ItemOf(const net::Msg0327& m, std::size_t i) {
    const net::Msg1014* row = i < m.items.size() ? m.items[i].get() : nullptr;
    if (!row) return nullptr;
    auto item = ui::ItemUtil::BuildItemData(D(row->itemId));
    if (!item) return nullptr;
    item->State = row->state;
    if (const net::Msg1015* r = row->details.get()) FeatureJumpDispatcher::FillItemExtras(*item, *r);
    // Depends on the part of the item, so it is read once the item is built and filled, and
    // compared with the key of each bonus record.
    const std::string statKey = StatKeys::KeyForId(ItemValues::Part(*item));
    // A bonus record belongs to the item when grade, stat key and level all agree. The loop runs
    // to the end, so with several matches the last one stays.
    for (std::size_t k = 0; k < m.bonusRecords.size(); ++k) {
        const net::Msg1090* a = m.bonusRecords[k].get();
        if (!a || a->setGrade != ItemValues::Grade(*item)) continue;
        const char* key = PairKey(a->statKeyIndex);
        if (!key || statKey != key || a->setLevel != ItemValues::Level(*item)) continue;
        item->StatRecord = CopyMessage(*a);
    }
    return item;
}

// Fills the cells from the rows, then makes the model and the effect. The preview comes before the
// rows because one of them still changes it, and the model comes after them because it is made
// from the finished preview.
void PlayerEquipView::ShowPlayer(const net::Msg0327& m) {
    Build();
    preview = PreviewOf(m);
    // Rows beyond the number of slots are left out, even if they name a valid slot.
    const std::size_t rows = std::min<std::size_t>(m.items.size(), kSlotCount);
    for (std::size_t i = 0; i < rows; ++i) {
        auto item = ItemOf(m, i);
        const net::Msg1014* row = m.items[i].get();
        if (!item || !row) continue;
        // Rows naming a slot or a part outside the twelve are not shown.
        if (row->index < 1 || row->index > kSlotCount) {
            engine::Debug::LogWarning("player view: an equipment row for slot " + D(row->index));
            continue;
        }
        // This tests the place of the row in the list, the eleventh, not the slot it names. Two
        // values of its item go to the preview's item under key 11, so the model is made with
        // them.
        if (i == 10) {
            if (auto it = preview->ItemsA.find(11); it != preview->ItemsA.end()) {
                // The table holds items by a base type; an entry of another kind has no such
                // fields and is left as it is.
                if (auto* look = dynamic_cast<framework::GeneralItemData*>(it->second.get())) {
                    look->general3 = item->general3;
                    look->general4 = item->general4;
                }
            }
        }
        // The cell is chosen by the slot the row names, but the placeholder below by the part of
        // the item. A row for slot 4 holding an item of part 5 fills cell 4 and hides placeholder
        // 5.
        if (auto& cell = slotCells[static_cast<std::size_t>(row->index - 1)]) cell->SetOrClearData(item);
        const int32_t part = ItemValues::Part(*item);
        if (part >= 1 && part <= kSlotCount) {
            if (auto& picture = slotPictures[static_cast<std::size_t>(part - 1)])
                picture->gameObject()->SetActive(false);
        }
    }
    // A second fill would otherwise leave the former model standing behind the new one.
    if (model) model->Destroy();
    model = std::make_unique<ModelPreview>(gameObject(), "", preview, nullptr, nullptr);
    // Class 3 stands at a height of its own; x and z are the same for all classes.
    model->Place(kModelX, m.playerClass == 3 ? kModelYClass3 : kModelY, kModelZ);
    if (effect) engine::Object::Destroy(effect->gameObject());
    effect = {};
    const std::string name = EffectName(preview->Field42);
    // An empty name means level 0 or below and makes no effect. The child is named after its
    // level, for example "Module79Effect_m79_effect_2", so that a child of that name already there
    // prevents a second one.
    if (!name.empty() && !transform()->Find(n::kModule79EffectChildPrefix + name)) {
        effect = UIFactory::CreateScaledChild(
            gameObject(), framework::AssetPaths::BundlePath(name, n::kModule79EffectFolder), 190, -260, -250);
        effect->gameObject()->SetName(n::kModule79EffectChildPrefix + name);
    }
}

// The last call on the view: built stays set while the cells are gone, so Build would not make
// them again. PlayerInfoPage::Close drops its handle right after it.
void PlayerEquipView::OnClose() {
    if (effect) engine::Object::Destroy(effect->gameObject());
    effect = {};
    // Each cell gives its loaded pictures back before it goes.
    for (auto& cell : slotCells)
        if (cell) {
            cell->Release();
            engine::Object::Destroy(cell->gameObject());
        }
    slotCells.clear();
    // The preview has to be told to destroy its model; it is done before the owner pointer is
    // reset, while it can still be reached.
    if (model) model->Destroy();
    model.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule79SlotBundle, n::kModule79PictureFolder));
}

// ---------------------------------------------------------------- entries

bool Module93EntryView::FirstMarker(int32_t id) {
    // Looks at the last five digits alone: 4012345 leaves 12345 and is in the band, 4023456 leaves
    // 23456 and is not. A negative id leaves no positive remainder and is outside too.
    const int32_t band = id % 100000;
    return band >= 10000 && band <= 19999;
}

// Builds one entry completely from its id and count; there is no later refill. The id picks the
// icon's bundle, the marker and the name in the configuration.
Module93EntryView::Module93EntryView(engine::GameObject* parent, int32_t id, int32_t count, float x, float y) {
    cell = UIFactory::AddChildAt(parent, x, y, 0);
    cell->SetName(n::kModule79EntryPrefix + D(id));
    icon = UIFactory::CreateSprite(cell.get(), EntryPicturePath(D(id)), 0, 0, 0, 74, 74);
    icon->SetDepth(2);
    frame = UIFactory::CreateSprite(cell.get(), EntryPicturePath(n::kModule79EntryFrame), 0, 0, 0, 88, 88);
    // The id's band decides between the two markers, which sit at the upper left of the icon at
    // depth 3, above the icon's 2.
    marker = UIFactory::CreateSprite(
        cell.get(), EntryPicturePath(FirstMarker(id) ? n::kModule79EntryMarkerA : n::kModule79EntryMarkerB), -27, 27, 0,
        1, 1);
    marker->SetDepth(3);
    plate = Sprite(cell.get(), n::kModule78PanelSprite, -1, -58, 90, 28, 1);
    // An id without a name in the table leaves the label empty; the entry is still shown.
    const std::optional<std::string> name =
        ui::ConfigPath::GetString(Module93Table::Get(), D(id) + n::kModule79EntryNameSuffix);
    nameLabel = Label(cell.get(), name.value_or(""), 0, 0, kCentre, 2);
    // The centre pivot has shifted the label's transform, so its place under the icon is set anew.
    MoveTo(nameLabel.get(), -2, -59);
    countLabel = Label(cell.get(), n::kModule79EntryCountPrefix + D(count), -17, -27, kLeft, 5);
    countLabel->SetColor(engine::Color(1, 0.92156863f, 0.015686275f, 1));
    countLabel->SetFontSize(18);
}

// Gives the three loaded pictures back and clears their handles, so a second call finds nothing to
// do. The cell object and its labels are not destroyed here.
void Module93EntryView::Release() {
    for (auto* picture : {&icon, &frame, &marker}) {
        if (*picture) (*picture)->DestroySprite();
        *picture = {};
    }
}

// ---------------------------------------------------------------- information page

std::string PlayerInfoPage::GetTitle() const { return T(kInfoTitle); }
std::string PlayerInfoPage::GetName() const { return n::kModule79InfoPageKey; }

// Build comes first but may be done already by ShowDetail; the page's own place is set here in
// both cases.
void PlayerInfoPage::Start() {
    gameObject()->SetName(n::kModule79InfoPageKey);
    Build();
    transform()->SetLocalPosition(engine::Vector3(91, -35, 0));
}

// The page can be shown before Start has built it. The wish is then kept in requestPending and
// Build sends the request when it is done.
void PlayerInfoPage::OnShow() {
    if (built)
        RequestDetail();
    else
        requestPending = true;
}

void PlayerInfoPage::RequestDetail() {
    // Going back and forth between the tabs shows the page many times, but the record is asked for
    // once.
    if (requested) return;
    requested = true;
    framework::Send(framework::AppFacade::Instance(), PlayerViewNote::DetailRequest);
}

// Makes all widgets with placeholder texts, on three roots: backRoot for the backdrop, content for
// the text lines and panel for what has to lie on its own render panel. ShowDetail later changes
// texts and doesn't make these again.
void PlayerInfoPage::Build() {
    if (built) return;
    engine::GameObject* go = gameObject();
    panel = UIFactory::AddChildAt(go, 0, 0, 0);
    // The depth is drawn from the window manager's running count, so the order in which panels ask
    // for it matters.
    panel->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
    panel->transform()->SetLocalPosition(engine::Vector3(0, -40, 0));
    backRoot = UIFactory::AddChildAt(go, 0, 0, 0.1f);
    backRoot->SetName(n::kModule79BackRootName);
    content = UIFactory::AddChildAt(go, -85, 172, 0);
    content->SetName(n::kModule79ContentName);
    Sprite(backRoot.get(), n::kModule78StripSprite, 406, -8, 974, 50, 0)->gameObject()->SetName(n::kModule79HeaderName);
    auto header = Label(panel.get(), n::kModule79Placeholder, 0, 0, kLeft, 1);
    header->SetFontSize(30);
    header->SetText(T(kHeaderText));
    header->SetFontStyle(1);
    header->SetEffectStyle(uikit::UILabel::Effect::None);
    header->SetPivot(kCentre);
    // Has to follow the pivot change, which moved the label's transform away from where it was
    // made.
    MoveTo(header.get(), 403, 30);
    Sprite(content.get(), n::kModule78PanelSprite, 532, -368, 40, 300, 3);
    Sprite(content.get(), n::kModule78DividerSprite, 752, -315, 380, 3, 2);
    banner = UIFactory::CreateSprite(backRoot.get(), PicturePath(n::kModule79PageBundle, n::kModule79BannerPicture),
                                     170, -110, 0, 209, 79);
    banner->gameObject()->SetName(n::kModule79BannerName);
    banner->SetDepth(1);
    frame = Sprite(backRoot.get(), n::kModule78PanelSprite, 648, -274, 460, 462, 0);
    frame->gameObject()->SetName(n::kModule79FrameName);
    plate = Sprite(content.get(), n::kModule78PanelSprite, 743, -366, 422, 284, 1);
    plate->gameObject()->SetName(n::kModule79PlateName);
    // Stands in until the reply arrives; ShowDetail replaces the whole text, not just the number.
    levelLabel = Label(content.get(), F(kLevelStart, {"99"}), 491, -265, kLeft, 1);
    levelLabel->gameObject()->SetName(n::kModule79LevelName);
    levelLabel->SetPivot(kTopLeft);
    MoveTo(levelLabel.get(), 563, -245);
    levelLabel->SetDepth(2);
    levelLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    spareLabel = Label(content.get(), n::kModule79Placeholder, 656, -87, kTopLeft, 1);
    spareLabel->gameObject()->SetName(n::kModule79SpareName);
    MoveTo(spareLabel.get(), 670, -66);
    nameLabel = PlainLabel(panel.get(), n::kModule79PlayerName, "", 175, -28, kCentre, 3);
    nameLabel->SetFontSize(24);
    // A table in place of eleven near equal calls: the member to set, the position and the first
    // text. A null text stands for the guild text, which is looked up at run time; an empty text
    // leaves the line blank until the reply.
    struct Line {
        engine::Handle<uikit::UILabel> PlayerInfoPage::*field;
        float x, y;
        const char* text;
    };
    const std::string placeholder = n::kModule79Placeholder, guildStart = T(110317);
    const Line lines[] = {{&PlayerInfoPage::lineA, 563, -388, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineB, 563, -343, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineC, 757, -343, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineD, 757, -435, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineE, 757, -388, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineF, 563, -479, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineG, 563, -434, n::kModule79Placeholder},
                          {&PlayerInfoPage::lineH, 563, -291, nullptr},
                          {&PlayerInfoPage::lineI, 757, -479, ""},
                          {&PlayerInfoPage::lineJ, 757, -291, ""},
                          {&PlayerInfoPage::lineK, 757, -255, ""}};
    // Runs along with the table, so the objects are named Module79LineA to Module79LineK in its
    // order. Moving a row changes the object names after it.
    char letter = 'A';
    // The label is made with the left pivot in a box 30 high and then changed to top left, so its
    // top edge is 15 above the y of the table: -388 becomes -373.
    for (const Line& line : lines)
        this->*line.field = PlainLabel(content.get(), n::kModule79LinePrefix + std::string(1, letter++),
                                       line.text ? line.text : guildStart, line.x, line.y, kTopLeft, 2);
    scoreLabel = PlainLabel(panel.get(), n::kModule79ScoreName, n::kModule79Placeholder, 173, -52, kTopLeft, 1);
    scoreLabel->SetFontStyle(1);
    scoreLabel->SetFontSize(22);
    scoreLabel->SetEffectColor(engine::Color(1, 0.5f, 0, 1));
    MoveTo(scoreLabel.get(), 169, -51);
    equipView = UIFactory::AddChildComponent<PlayerEquipView>(panel.get(), 0, 0, 0);
    equipView->gameObject()->SetName(n::kModule79EquipViewName);
    // The view copies its layer to the cells when it builds them, so it gets the panel's layer
    // here first.
    equipView->gameObject()->SetLayer(panel->layer());
    equipView->transform()->SetLocalPosition(engine::Vector3(-14, -66, 0));
    // Handed to each cell as its context kind while the view is built; a later change would not
    // reach the cells.
    equipView->index = 7;
    // Starts with the own character's rating; ShowDetail puts the shown player's rating in its
    // place.
    rating = UIFactory::CreateRatingView(panel.get(), OwnRating(), 44, 60, 825, -35);
    rating->gameObject()->SetName(n::kModule79RatingName);
    rating->SetDepth(3);
    // Set before the held request goes out, so that a reply handled during the send finds the page
    // built and doesn't build it twice.
    built = true;
    if (requestPending) {
        requestPending = false;
        RequestDetail();
    }
}

// Fills the page from the detail record, once. The skill entries are added to a list and not
// replaced, so a second fill would lay a second row over the first; the shown flag prevents that.
void PlayerInfoPage::ShowDetail(const net::Msg0327& m) {
    if (shown) return;
    shown = true;
    // The reply may come before Start has run, and the labels used below must exist.
    Build();
    // The name format receives the colour code first and the name second.
    nameLabel->SetText(
        FormatIndexedSafe(TextTable::GetText(n::kModule79NameFormat), {n::kModule79NameColour, m.playerName}));
    lineA->SetText(F(110332, {D(m.valueA)}));
    // Lines B and C show a current value and its maximum, in this order.
    lineB->SetText(F(110318, {D(m.pairOneCurrent), D(m.pairOneMax)}));
    lineC->SetText(F(110319, {D(m.pairTwoCurrent), D(m.pairTwoMax)}));
    lineD->SetText(F(110322, {D(m.valueD)}));
    lineE->SetText(F(110320, {D(m.valueE)}));
    lineF->SetText(F(110323, {D(m.valueF)}));
    lineG->SetText(F(110321, {D(m.valueG)}));
    lineI->SetText(F(110326, {D(m.valueI)}));
    lineJ->SetText(F(110327, {D(m.valueJ)}));
    // Level 999 is shown as it is, 1000 as 1 and 0, 2015 as 2 and 15. The divisor is the same
    // number as kLevelSplit, so the two have to change together.
    levelLabel->SetText(m.level >= kLevelSplit ? F(kTierLevelText, {D(m.level / 1000), D(m.level % 1000)})
                                               : F(kLevelText, {D(m.level)}));
    lineK->SetText(F(kClassText, {T(ClassTextId(m.playerClass))}));
    if (rating) rating->SetValue(m.rating);
    // The guild id decides, not the name: with id 0 the text for no guild is shown whatever
    // guildName holds.
    lineH->SetText(F(kGuildText, {m.guildId != 0 ? m.guildName : T(kNoGuildText)}));
    scoreLabel->SetText(D(m.score));
    // The place follows from the index in the record, so an empty row leaves a gap and the entries
    // after it keep their positions.
    for (std::size_t i = 0; i < m.entries.size(); ++i) {
        const net::Msg1012* row = m.entries[i].get();
        if (!row) continue;
        entries.emplace_back(panel.get(), row->skillId, row->level, kEntryX + kEntryStep * float(i), kEntryY);
    }
    if (equipView) equipView->ShowPlayer(m);
}

// Takes the page apart from the inside out: first the view and the pictures that use the bundles,
// then the bundles. Releasing a bundle first would take it away from pictures still using it.
void PlayerInfoPage::Close() {
    if (equipView) equipView->OnClose();
    equipView = {};
    rating = {};
    if (banner) banner->DestroySprite();
    banner = {};
    frame = {};
    plate = {};
    // Each entry must give its pictures back before the list is cleared, since clearing the list
    // alone does not call Release.
    for (auto& entry : entries) entry.Release();
    entries.clear();
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule79PageBundle, n::kModule79PictureFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule79EntryFrame, n::kModule93IconFolder));
}

// ---------------------------------------------------------------- extra page

PlayerExtraPage::PlayerExtraPage()
    : gradePrefixes{n::kModule79GradePrefix0, n::kModule79GradePrefix1, n::kModule79GradePrefix2,
                    n::kModule79GradePrefix3, n::kModule79GradePrefix4, n::kModule79GradePrefix5} {}

// Defined here because ScrollGrid is a complete type at this point, which the owner pointer
// entryGrid needs to delete it.
PlayerExtraPage::~PlayerExtraPage() = default;

std::string PlayerExtraPage::GetTitle() const { return T(kExtraTitle); }
std::string PlayerExtraPage::GetName() const { return n::kModule79ExtraPageKey; }

void PlayerExtraPage::Start() {
    gameObject()->SetName(n::kModule79ExtraPageKey);
    Build();
    transform()->SetLocalPosition(engine::Vector3(101, -39, 0));
}

// As on the information page, a page shown too early sends its request at the end of Build.
void PlayerExtraPage::OnShow() {
    if (built)
        RequestExtra();
    else
        requestPending = true;
}

void PlayerExtraPage::RequestExtra() {
    if (requested) return;
    requested = true;
    framework::Send(framework::AppFacade::Instance(), PlayerViewNote::ExtraRequest);
}

// The value is spread evenly over the columns and the remainder goes to the leftmost ones. With v
// = 2 * kTierColumns + 1, the first column gets tier 3 and the others tier 2.
std::string PlayerExtraPage::TierSprite(int32_t v, int32_t column) {
    const int32_t tier = column < v % kTierColumns ? v / kTierColumns + 1 : v / kTierColumns;
    return n::kModule79TierSpritePrefix + D(tier);
}

// Looks for the highest grade whose threshold the value reaches. With four grades and thresholds
// 50, 100 and 200 for grades 1 to 3, the value 150 fails at 3 and gives 2. The length of the list
// sets the number of grades; the thresholds are keys of their own beside it.
int32_t PlayerExtraPage::GradeOf(const framework::JsonValue* gradeTable, int32_t value) {
    const framework::JsonValue* list = config::NodeAt(gradeTable, n::kModule79GradeListKey);
    const framework::JsonArray* grades = list ? list->TryArray() : nullptr;
    if (!grades) return -1;
    const int32_t count = static_cast<int32_t>(grades->size());
    for (int32_t g = count - 1; g >= 1; --g)
        if (value >= config::IntAt(gradeTable, n::kModule79GradeThresholdPrefix + D(g))) return g;
    // A value below the threshold of grade 1 gives -1 like a missing list; 0 is not a result.
    return -1;
}

// Makes the whole layout with placeholders: frames and pictures under frameRoot, texts and tier
// sprites under contentRoot, and the scrolling list directly on the page. The small helpers below
// make a widget and name it in one step.
void PlayerExtraPage::Build() {
    if (built) return;
    engine::GameObject* go = gameObject();
    contentRoot = UIFactory::AddChildAt(go, 0, 0, 0);
    contentRoot->AddComponent<uikit::UIRenderPanel>();
    contentRoot->GetComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
    contentRoot->transform()->SetLocalPosition(engine::Vector3(0, -30.3f, 0));
    frameRoot = UIFactory::AddChildAt(go, 0, 0, 0);
    frameRoot->SetName(n::kModule79FrameRootName);
    frameRoot->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.1f));
    engine::GameObject* frame = frameRoot.get();
    engine::GameObject* content = contentRoot.get();
    // Widgets are numbered in the order they are made, as Module79Extra0, Module79Extra1 and so
    // on. A widget put in between moves all later names on by one.
    int32_t named = 0;
    auto name = [&named](uikit::UIElement* element) {
        element->gameObject()->SetName(n::kModule79ExtraPrefix + D(named++));
    };
    auto sprite = [&name](engine::GameObject* parent, const char* s, float x, float y, int32_t w, int32_t h,
                          int32_t depth) {
        auto made = Sprite(parent, s, x, y, w, h, depth);
        name(made.get());
        return made;
    };
    auto styled = [&name](engine::GameObject* parent, int32_t text, float x, float y, int32_t depth) {
        auto label = UIFactory::CreateLabelStyled(parent, T(text), int(x), int(y), 100, 30, 22);
        label->SetEffectStyle(uikit::UILabel::Effect::Outline);
        label->SetDepth(depth);
        name(label.get());
        return label;
    };
    auto picture = [&name](engine::GameObject* parent, const char* bundle, const char* p, float x, float y, int32_t w,
                           int32_t h) {
        auto made = UIFactory::CreateSprite(parent, PicturePath(bundle, p), x, y, 0, w, h);
        made->SetDepth(1);
        name(made.get());
        return made;
    };
    sprite(frame, n::kModule79SpriteA, 396, -4, 974, 50, 0);
    auto title = UIFactory::CreateLabel(content, n::kModule79Placeholder, 0, 0, 100, 30, 20);
    title->SetFontSize(30);
    title->SetText(T(kExtraHeader));
    title->SetFontStyle(1);
    title->SetEffectStyle(uikit::UILabel::Effect::None);
    title->SetPivot(kCentre);
    MoveTo(title.get(), 394, 24);
    styled(frame, 100387, 231, -62, 10);
    styled(frame, 100388, 701, -62, 10);
    sprite(frame, n::kModule79SpriteB, 398, -272, 940, 468, 0);
    sprite(frame, n::kModule79SpriteC, 265, -395, 305, 30, 2);
    sprite(frame, n::kModule79SpriteD, 259, -61, 504, 32, 1);
    sprite(frame, n::kModule79SpriteE, 71, -226, 274, 284, 1);
    sprite(frame, n::kModule79SpriteF, 71, -286, 262, 98, 2);
    // The next three sprites are its children, so their coordinates count from the middle frame of
    // the second model and not from the page.
    auto secondFrame = sprite(frame, n::kModule79SpriteE, 727, -232, 272, 282, 1);
    sprite(secondFrame->gameObject(), n::kModule79SpriteF, 0, -72, 262, 98, 2);
    sprite(secondFrame->gameObject(), n::kModule79SpriteD, -6, 171, 260, 32, 2);
    sprite(secondFrame->gameObject(), n::kModule79SpriteG, -6, 114, 205, 32, 2);
    // Parent of the two side pictures and the caption; moving the list frame takes them along.
    auto listFrame = sprite(frame, n::kModule79SpriteH, 259, -439, 650, 120, 1);
    pictureLeft =
        picture(listFrame->gameObject(), n::kModule79ExtraBundleA, n::kModule79ExtraPictureLeft, -292, 0, 62, 116);
    pictureRight =
        picture(listFrame->gameObject(), n::kModule79ExtraBundleA, n::kModule79ExtraPictureRight, 292, 0, 62, 116);
    styled(listFrame->gameObject(), 100389, -38, 42, 3);
    sprite(frame, n::kModule79SpriteH, 726, -439, 272, 120, 0);
    sprite(frame, n::kModule79SpriteI, 398, -101, 370, 30, 1);
    backPicture = picture(frame, n::kModule79ExtraBundleB, n::kModule79ExtraPictureBack, 401, -243, 375, 248);
    auto backText = Label(backPicture->gameObject(), T(110519), -39, 98, kLeft, 2);
    backText->SetEffectStyle(uikit::UILabel::Effect::None);
    name(backText.get());
    // Unlike Label alone, the given point is where the pivot ends up: the position is set again
    // after the pivot change, and keeps fractions.
    auto line = [&name, content](const std::string& text, float x, float y, int32_t pivot, int32_t depth) {
        auto label = Label(content, text, x, y, pivot, depth);
        label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        label->SetEffectStyle(uikit::UILabel::Effect::None);
        name(label.get());
        return label;
    };
    value7Label = line("", -50, -81, kLeft, 2);
    value8Label = line("", -50, -106, kLeft, 2);
    value5Label = line("", 195, -91, kRight, 2);
    value5Label->SetFontSize(30);
    value6Label = line(n::kModule79Placeholder, 20, -318, kLeft, 1);
    // One height for each tier row; the label stands in the place of the row's sprites when the
    // row is empty.
    const float noneY[] = {-247, -278, -311};
    for (std::size_t r = 0; r < noneLabels.size(); ++r) noneLabels[r] = line(T(kNoneText), 369, noneY[r], kLeft, 1);
    nameLabel = Label(content, T(kNoneText), 390, -72, kCentre, 1);
    nameLabel->transform()->SetLocalPosition(engine::Vector3(390, -72, 0));
    name(nameLabel.get());
    value9Label = line(n::kModule79Placeholder, 401, -151, kRight, 2);
    value10Label = line(n::kModule79Placeholder, 401, -182, kRight, 2);
    value11Label = line(n::kModule79Placeholder, 401, -216, kRight, 2);
    const float rowY[] = {-149, -182, -216};
    for (std::size_t k = 0; k < capLabels.size(); ++k)
        capLabels[k] = line(n::kModule79PlaceholderB, 450, rowY[k], kRight, 2);
    // From top to bottom the column reads 19, 21, 20, not in the order of the numbers; Show fills
    // the labels by name, so the places are decided here alone.
    value19Label = line(n::kModule79PlaceholderB, 530, -149, kRight, 2);
    value21Label = line(n::kModule79PlaceholderB, 530, -182, kRight, 2);
    value20Label = line(n::kModule79PlaceholderB, 530, -216, kRight, 2);
    // Hidden until Show knows which rows are empty.
    for (auto& label : noneLabels) label->gameObject()->SetActive(false);
    const float tierY[] = {-229, -261, -293};
    // One count runs through three rows of kTierColumns sprites: the quotient is the row, the
    // remainder the column.
    for (int32_t i = 0; i < 3 * kTierColumns; ++i) {
        const int32_t r = i / kTierColumns, c = i % kTierColumns;
        auto tier = UIFactory::CreateButton(content, n::kModule79TierPlaceholder, 0, 0);
        tier->SetDepth(2);
        tier->SetPivot(kTopLeft);
        tier->gameObject()->SetName(n::kModule79TierSpritePrefix + D(i));
        // Columns are 29 apart, so column 2 stands at 338 + 58 = 396. The position is set after
        // the pivot, as the sprite's top left corner.
        tier->transform()->SetLocalPosition(engine::Vector3(338 + 29.0f * float(c), tierY[r], -0.01f));
        // Added from left to right, so the position in the list is the column that Show passes to
        // TierSprite.
        tierRows[static_cast<std::size_t>(r)].push_back(tier);
    }
    entryGrid =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, n::kModule79EntryPrefix, 210, 0, 525, 90);
    entryGrid->SetupCells<PlayerExtraEntryCell>(100, 105, 1, 1, 0, 83);
    entryGrid->SetLayout(50, -453, 0);
    entryGrid->SetScrollBarVisible(false);
    // Asked for after the content panel's depth, so the list has a depth of its own in the window
    // manager's sequence.
    entryGrid->SetDepth(ui::WindowManager::NextDepth());
    entryGrid->EnableCulling(50, 40);
    const float attrX[] = {596, 739};
    const float attrY[] = {-366, -396, -424, -453};
    rowTextLabel = line("", 736, -89, kLeft, 1);
    linkedTextLabel = line("", 685, -90, kCentre, 1);
    // The eight labels fill two columns of four from top to bottom: label 5 goes to column 1, row
    // 1, at (739, -396).
    for (std::size_t k = 0; k < attrLabels.size(); ++k) attrLabels[k] = line("", attrX[k / 4], attrY[k % 4], kLeft, 1);
    // Empty names mean that no model has been asked for, so ShowModel loads the first named one
    // and does nothing for an empty one.
    modelAName.clear();
    modelBName.clear();
    built = true;
    if (requestPending) {
        requestPending = false;
        RequestExtra();
    }
}

// Fills the page from the second record and may run again, since each text and sprite is set anew.
// The order matters: values that need no configuration come first, then grade, list and tiers,
// then the attributes and last the models, so a missing table leaves as much as possible filled.
void PlayerExtraPage::Show(const net::Msg0274& r) {
    Build();
    value7Label->SetText(T(kValue7Caption) + D(r.value7));
    value8Label->SetText(T(kValue8Caption) + D(r.value8));
    value5Label->SetText(D(r.value5) + T(kValue5Caption));
    value6Label->SetText(T(kValue6Caption) + D(r.value6));
    const framework::JsonValue* gradeTable = ConfigCache::Table2();
    // Without a grade list, a record row or eight attributes the fill ends
    // where it stands: the models stay as they were.
    const framework::JsonValue* gradeList = config::NodeAt(gradeTable, n::kModule79GradeListKey);
    if (!gradeList || !gradeList->TryArray()) {
        engine::Debug::LogWarning("PlayerExtraPage: no grade list");
        return;
    }
    const int32_t grade = GradeOf(gradeTable, r.value7);
    // The check keeps the index inside gradePrefixes. Without a grade the name label is not
    // touched and keeps its former text.
    if (grade >= 1 && grade < static_cast<int32_t>(kGradeCount))
        nameLabel->SetText(gradePrefixes[static_cast<std::size_t>(grade)] + r.recordName);
    if (entryGrid) entryGrid->Reload(EntryTables(r));
    const int32_t values[] = {r.tierRow1, r.tierRow2, r.tierRow3};
    // Each row value sets the sprites' pictures by column, and TierShown decides which of them are
    // visible.
    for (std::size_t row = 0; row < tierRows.size(); ++row) {
        for (int32_t c = 0; c < kTierColumns && static_cast<std::size_t>(c) < tierRows[row].size(); ++c) {
            uikit::UIAtlasSprite* sprite = tierRows[row][static_cast<std::size_t>(c)].get();
            if (!sprite) continue;
            sprite->SetSpriteName(TierSprite(values[row], c));
            sprite->gameObject()->SetActive(TierShown(values[row], c));
        }
        // A value of 0 or below shows the text for none.
        if (noneLabels[row]) noneLabels[row]->gameObject()->SetActive(values[row] < 1);
    }
    value9Label->SetText(D(r.value9));
    value10Label->SetText(D(r.value10));
    value11Label->SetText(D(r.value11));
    const char* capSuffixes[] = {n::kModule79CapSuffix1, n::kModule79CapSuffix2, n::kModule79CapSuffix3};
    // The caps are found by value 8 and a suffix: for value8 = 4 the keys are "4.cap1", "4.cap2"
    // and "4.cap3".
    for (std::size_t k = 0; k < capLabels.size(); ++k)
        capLabels[k]->SetText(D(config::IntAt(gradeTable, D(r.value8) + capSuffixes[k])));
    value19Label->SetText(D(r.value19));
    value21Label->SetText(D(r.value21));
    value20Label->SetText(D(r.value20));
    const framework::JsonValue* recordTable = ConfigCache::Table1();
    const framework::JsonValue* row = config::NodeAt(recordTable, D(r.rowKey));
    // A row that is not an object counts as missing: its text becomes empty and the attribute
    // check below ends the fill.
    if (row && !row->IsObject()) row = nullptr;
    rowTextLabel->SetText(ui::ConfigPath::GetString(row, n::kModule79RowTextKey).value_or(""));
    // Comes from the same table as the row but under the second model's number, so it doesn't
    // depend on the row being found.
    linkedTextLabel->SetText(
        ui::ConfigPath::GetString(recordTable, D(r.secondModel) + n::kModule79LinkedTextSuffix).value_or(""));
    const framework::JsonValue* attrs = config::NodeAt(row, n::kModule79AttrListKey);
    const framework::JsonArray* attributes = attrs ? attrs->TryArray() : nullptr;
    // Checked before the first label is set, so the eight labels change together or not at all.
    // Attributes past the eighth are ignored.
    if (!attributes || attributes->size() < attrLabels.size()) {
        engine::Debug::LogWarning("PlayerExtraPage: row " + D(r.rowKey) + " has no list of eight attributes");
        return;
    }
    attrLabels[0]->SetText(T(kFirstAttrText) + ui::ConfigPath::TextOf((*attributes)[0]) + n::kModule79UnitSuffix);
    // The text ids go on from the first one: k = 1 gives 104902 and k = 7 gives 104908. The unit
    // sign belongs to the first attribute alone.
    for (std::size_t k = 1; k < attrLabels.size(); ++k)
        attrLabels[k]->SetText(T(kAttrTextBase + int32_t(k) + 1) + ui::ConfigPath::TextOf((*attributes)[k]));
    // The first model's name is looked up by key in the configuration, while the second model's
    // number is itself the name of its bundle.
    const std::string modelAWanted =
        ui::ConfigPath::GetString(ConfigCache::Table5(), D(r.modelKey) + n::kModule79ModelKeySuffix).value_or("");
    ShowModel(modelAWanted, modelAName, modelA, &PlayerExtraPage::OnModelALoaded);
    ShowModel(D(r.secondModel), modelBName, modelB, &PlayerExtraPage::OnModelBLoaded);
}

// Makes one table per entry for the list's cells. An empty entry still gets a table with an empty
// value, so the cell stays blank and the indexes of the others don't shift. Value 5 of the record
// is the same in all of them.
std::vector<engine::Value> PlayerExtraPage::EntryTables(const net::Msg0274& r) {
    std::vector<engine::Value> list;
    for (std::size_t k = 0; k < r.entries.size(); ++k) {
        const net::Msg1031* e = r.entries[k].get();
        list.emplace_back(EntryTable{{n::kModule79EntryKey, e ? engine::Value(CopyMessage(*e)) : engine::Value()},
                                     {n::kModule79EntryValueKey, engine::Value(r.value5)},
                                     {n::kModule79EntryIndexKey, engine::Value(int32_t(k))}});
    }
    return list;
}

// Shared by both models: the references pick the name and handle to work on, the member pointer
// the callback. The former model stays visible until the new bundle arrives, when PlaceModel
// replaces it.
void PlayerExtraPage::ShowModel(const std::string& name, std::string& shownName,
                                engine::Handle<engine::GameObject>& model,
                                void (PlayerExtraPage::*onLoaded)(framework::LoadParam&)) {
    if (name == shownName) {
        // The same model again is not loaded anew, its animation is set back instead. The handle
        // is empty while the first load is still running, and then there is nothing to set.
        if (model)
            if (auto animator = model->GetComponent<engine::Animator>())
                animator->SetInteger(n::kModule79AnimationParameter, 0);
        return;
    }
    // Noted before the load starts, so that a repeated call with the same name during the load
    // doesn't start a second one; the callback also reads the name from here.
    shownName = name;
    framework::ResourceLoader::Instance().LoadBundle(framework::AssetPaths::BundlePath(name, n::kModule79ModelFolder),
                                                     framework::LoadCallback(this, onLoaded), {}, {}, {}, 2);
}

void PlayerExtraPage::PlaceModel(framework::LoadParam& asset, const std::string& name,
                                 engine::Handle<engine::GameObject>& model, engine::Vector3 position, float yaw) {
    // The old model goes even if the new one cannot be made, so the page never shows a model that
    // doesn't belong to the name.
    if (model) engine::Object::Destroy(model.get());
    model = {};
    // The load can end after the page's object is gone or without a bundle; both leave the handle
    // empty and lead to the warning.
    if (gameObject() && asset.bundle) model = scene::InstantiateAsset(asset.bundle, name);
    if (model) {
        // Parented with false, so the local values are kept as they are and then set below
        // relative to the page.
        model->transform()->SetParent(transform(), false);
        model->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        model->transform()->SetLocalPosition(position);
        model->transform()->SetEulerAngles(engine::Vector3(0, yaw, 0));
    } else {
        engine::Debug::LogWarning("PlayerExtraPage: the bundle " + asset.path + " holds no model " + name);
    }
    // Given back on both paths, after the instance has been made from it.
    framework::ResourceLoader::Instance().Release(asset.path);
}

void PlayerExtraPage::OnModelALoaded(framework::LoadParam& asset) {
    PlaceModel(asset, modelAName, modelA, engine::Vector3(69, -315, -100), 130);
}

// The model is placed first because the attachments hang on it. They are loaded one by one, each
// with its own name as user data, by which the shared callback tells them apart.
void PlayerExtraPage::OnModelBLoaded(framework::LoadParam& asset) {
    PlaceModel(asset, modelBName, modelB, engine::Vector3(727, -326, -300), -150);
    for (const std::string& name : AttachmentsOf(modelBName))
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(name, n::kModule79AttachmentFolder),
            framework::LoadCallback(this, &PlayerExtraPage::OnAttachmentLoaded), engine::Value(name), {}, {}, 2);
}

// Three second models have attachments, the third of them two; all other names give an empty list
// and start no load.
std::vector<std::string> PlayerExtraPage::AttachmentsOf(const std::string& modelName) {
    if (modelName == n::kModule79SpecialModelA) return {n::kModule79Attachment1};
    if (modelName == n::kModule79SpecialModelB) return {n::kModule79Attachment2};
    if (modelName == n::kModule79SpecialModelC) return {n::kModule79Attachment3, n::kModule79Attachment4};
    return {};
}

// The attachment's field and point by its name; the bundles stay loaded.
void PlayerExtraPage::OnAttachmentLoaded(framework::LoadParam& asset) {
    const std::string* name = asset.userData.TryAs<std::string>();
    if (!name) return;
    // The name decides both the field that holds the attachment and the point it hangs on. The
    // first field serves three names because no model has more than one of them; the third model's
    // second attachment uses the other field.
    engine::Handle<engine::GameObject>* field = nullptr;
    const char* point = nullptr;  // none: the model's own transform
    if (*name == n::kModule79Attachment1) {
        field = &attachment1;
    } else if (*name == n::kModule79Attachment2 || *name == n::kModule79Attachment3) {
        field = &attachment1;
        point = n::kModule79AttachPoint2;
    } else if (*name == n::kModule79Attachment4) {
        field = &attachment2;
        point = n::kModule79AttachPoint1;
    } else {
        return;
    }
    *field = asset.bundle ? scene::InstantiateAsset(asset.bundle, *name) : engine::Handle<engine::GameObject>{};
    // Nothing is attached when the bundle held no such object or the second model could not be
    // made.
    if (!modelB || !*field) return;
    // The point is looked up by name in the model; a model without it gets no parent for the
    // attachment and the step ends here.
    engine::Transform* parent = point ? modelB->transform()->Find(point) : modelB->transform();
    if (!parent) return;
    engine::GameObject& attached = *field->get();
    attached.transform()->SetParent(parent, false);
    // Scale, position and rotation are set to neutral, so the attachment sits exactly on its point
    // and follows it.
    attached.transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    attached.transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    attached.transform()->SetLocalRotation(engine::Quaternion::identity);
    attached.AddComponent<AttachmentSettings>()->firstSetting = 0.003125f;
    scene::GameObjectUtil::RefreshShaders(attached.transform(), false);
}

// Frees what the page made or loaded: tier sprites, models, list and pictures, and after them the
// bundles the pictures came from.
void PlayerExtraPage::Close() {
    for (auto& row : tierRows) ui::GameObjectUtil::DestroyAllObjects(&row);
    // Attachments hung on the second model are its children and go with it.
    for (auto* model : {&modelA, &modelB}) {
        if (*model) engine::Object::Destroy(model->get());
        *model = {};
    }
    // The list is told to destroy its objects before its owner pointer is reset.
    if (entryGrid) entryGrid->Destroy();
    entryGrid.reset();
    for (auto* picture : {&backPicture, &pictureLeft, &pictureRight}) {
        if (*picture) (*picture)->DestroySprite();
        *picture = {};
    }
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule79ExtraBundleA, n::kModule79PictureFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule79ExtraBundleB, n::kModule79PictureFolder));
    // A model whose load is still pending is let go as well.
    if (!modelBName.empty()) loader.Release(framework::AssetPaths::BundlePath(modelBName, n::kModule79ModelFolder));
    // An empty name means that this model was never asked for, so there is no bundle to release.
    if (!modelAName.empty()) loader.Release(framework::AssetPaths::BundlePath(modelAName, n::kModule79ModelFolder));
}

// Covers a page that is destroyed without Close. After Close the pointer is empty and this does
// nothing.
void PlayerExtraPage::OnDestroy() {
    if (entryGrid) entryGrid->Destroy();
    entryGrid.reset();
}

}  // namespace features
