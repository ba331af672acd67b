// Module53's equipment page (ten member slots, the strip of owned
// equipment, three window buttons), its strip cell with the equip request
// (Msg0844), the catalogue window of every configured record and the member
// slot cells they draw through.
#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0844.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

// The size of the two pictures over the title bars (their own).
namespace n = names;
using engine::Vector3;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

std::string EquipText(const char* key) { return framework::TextTable::GetText(key); }

void OpenWindow(const char* name) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, 0, {}});
}

// Without the member page's slot cells a slot is drawn by a model cell.
class ModelCellSlots final : public IModule53MemberSlots {
public:
    // Yields null for a null component as well as for one of another class, so the methods below
    // do nothing when handed a cell they did not make.
    static Module53ModelCell* Of(engine::Component* c) { return dynamic_cast<Module53ModelCell*>(c); }
    // The flag is stored before Build is called, so Build can already read it. The page passes
    // true and the catalogue passes false.
    engine::Component* Add(engine::GameObject* go, bool loadModels) override {
        auto cell = go->AddComponent<Module53ModelCell>();
        cell->loadModels = loadModels;
        cell->Build();
        return cell.get();
    }
    void SetModelActive(engine::Component* c, bool active) override {
        if (auto* cell = Of(c)) cell->SetModelActive(active);
    }
    // The two integers are ignored here, so an entry looks the same as one given to StartFill. A
    // null entry leaves the cell as it was, which is why callers clear slots first.
    void SetLabelOnly(engine::Component* c, const Module53Record& entry, int32_t, int32_t) override {
        auto* cell = Of(c);
        if (!cell || !entry) return;
        cell->SetPicture(n::kModule53CellPicture);
        cell->SetRecord(*entry);
    }
    void ClearDisplay(engine::Component* c) override {
        if (auto* cell = Of(c)) cell->Reset();
    }
    void SetName(engine::Component* c, const std::string& text) override {
        if (auto* cell = Of(c)) cell->SetNameLabel(text);
    }
    void StartFill(engine::Component* c, const Module53Record& record) override {
        auto* cell = Of(c);
        if (!cell || !record) return;
        cell->SetPicture(n::kModule53CellPicture);
        cell->SetRecord(*record);
    }
    // The returned object is the one whose position decides a catalogue item's visibility. Null
    // means there is nothing to measure.
    engine::GameObject* GetModelObject(engine::Component* c) override {
        auto* cell = Of(c);
        return cell ? cell->GetPictureObject() : nullptr;
    }
};
}  // namespace

// The service is looked up on each call, so an implementation registered later takes over from the
// next call on. The fallback is built on first use and holds no state of its own; everything it
// draws lives in the cells.
IModule53MemberSlots& Module53MemberSlots() {
    static ModelCellSlots fallback;
    IModule53MemberSlots* installed = engine::Service<IModule53MemberSlots>::Find();
    return installed ? *installed : fallback;
}

// ================================================================ strip cell

const std::array<const char*, 7> Module53EquipListCell::kColours = {"000000", "ffffff", "41d7ff", "0066ff",
                                                                    "ff00ff", "ffa040", "ff0000"};

// The base Build runs first, then the icon cell is created and set up. Clicks go to this class's
// OnClick, which asks before equipping.
void Module53EquipListCell::Build() {
    ListCell::Build();
    cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    cell->SetSize(70, 70);
    cell->ShowStateMark(true);
    cell->SetShowMode(5);
    cell->SetContextKind(12);
    cell->SetColliderBox(0, 0, 0, 100, 100, 1);
    cell->tapEnabled = false;
    cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53EquipListCell::OnClick);
    // The picture takes the presses: its drags scroll the strip.
    cell->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    // With the row's own collider off, it cannot take presses meant for the picture's box.
    if (collider) collider->SetEnabled(false);
}

// Binds one strip record to the cell. Data of another type only drops the record, which is enough
// to make both OnClick and OnConfirmed return early.
void Module53EquipListCell::HookB(const engine::Value& data) {
    const auto* r = data.TryAs<Module53EquipListRecord>();
    if (!r) {
        record.reset();
        return;
    }
    record = *r;
    // A padding record is kept, not reset, so OnClick can recognise it by its marker id. The
    // picture is emptied and no item remains to equip.
    if (r->id == n::kModule53EmptyMarker) {
        item = nullptr;
        if (cell) cell->SetOrClearData(nullptr);
        return;
    }
    item = ui::ItemUtil::GetItemData(r->id);
    // The owned count goes into the item data before the cell receives it, because the cell draws
    // from that object.
    if (item) item->count = r->count;
    if (cell) cell->SetOrClearData(item);
    // The clamp keeps the index inside the seven colours: quality 9 uses entry 6, "ff0000", and
    // quality -1 uses entry 0, "000000". An unknown item also uses entry 0, with an empty name.
    const int32_t q = item ? std::clamp(item->quality, 0, 6) : 0;
    colouredName = std::string(n::kModule53ColourOpen) + kColours[size_t(q)] + n::kModule53ColourClose +
                   (item ? item->itemName : "") + n::kModule53ColourEndTag;
}

// Asks before equipping. The member's name fills the first placeholder and the coloured item name
// the second; only the first is escaped, because the colour codes in the second have to take
// effect. Without a member the name is empty and the dialog still opens.
void Module53EquipListCell::OnClick(engine::GameObject*) {
    if (!record || record->id == n::kModule53EmptyMarker) return;
    const std::shared_ptr<Module53Detail> member = Module53Data::detail;
    // The member's name is the player's: its colour codes are shown as typed.
    ShowModule53Confirm(
        framework::FormatIndexedSafe(EquipText(n::kModule53TextEquipAsk),
                                     {uikit::UITextLayout::EscapeSymbols(member ? member->name : ""), colouredName}),
        framework::DialogCallback(this, &Module53EquipListCell::OnConfirmed), EquipText(n::kModule53TextEquipTitle),
        true);
}

// Runs when the dialog is confirmed. The current member is read again, so the request carries the
// id of the record held at that moment, and nothing is sent if the record, the member or the item
// has gone by then.
void Module53EquipListCell::OnConfirmed() {
    const std::shared_ptr<Module53Detail> member = Module53Data::detail;
    if (!record || !member || !item) return;
    int64_t id = 0;
    try {
        // The limits passed to the parser make the later cast to int32_t lossless. An id that does
        // not parse ends the request silently.
        id = ConfigPath::ParseInteger(item->IdText, INT32_MIN, INT32_MAX);
    } catch (const std::exception&) {
        return;
    }
    auto m = std::make_shared<net::Msg0844>();
    m->value1 = member->id;
    m->value2 = int32_t(id);
    // The cell changes nothing on screen itself; it only hands the request to the facade.
    framework::Send(framework::AppFacade::Instance(), Module53Notes::RequestMsg0844, m);
}

engine::GameObject* Module53EquipListCell::GetCellObject() const { return cell ? cell->gameObject() : nullptr; }

// ================================================================ page

void Module53EquipPage::Awake() { instance = engine::Handle<Module53EquipPage>(this); }

// The shared handle is cleared only while it still points here, since a newer page may have
// replaced it in Awake. The guide session is likewise ended only if it is running under this
// page's name.
void Module53EquipPage::OnDestroy() {
    if (instance.get() == this) instance = {};
    if (strip) strip->Destroy();
    strip.reset();
    if (GuideSession::IsCurrent(std::string(n::kModule53PageEquip))) GuideSession::End();
}

std::string Module53EquipPage::GetTitle() const { return EquipText(n::kModule53TextEquipTitle); }
std::string Module53EquipPage::GetName() const { return n::kModule53PageEquip; }

// Both ends are inclusive: "200001101" and "200001205" pass, "200001206" does not. Text that is
// not a number counts as out of range instead of throwing to the caller.
bool Module53EquipPage::InRange(const std::string& id) {
    try {
        const int64_t v = ConfigPath::ParseInteger(id, INT32_MIN, INT32_MAX);
        return v >= 200001101 && v <= 200001205;
    } catch (const std::exception&) {
        return false;
    }
}

// Gathers the items the strip offers. An item must be non-null, be EquipmentData and have an id
// inside the range; a missing table gives an empty list.
std::vector<Module53Item> Module53EquipPage::CollectEquipment() {
    std::vector<Module53Item> out;
    const auto tab = ItemCatalog::Instance().SelectId(0);
    if (!tab) return out;
    for (const auto& [key, item] : *tab)
        if (item && dynamic_cast<framework::EquipmentData*>(item.get()) && InRange(item->IdText)) out.push_back(item);
    // Highest quality comes first, and the stable sort keeps equal qualities in table order.
    // Qualities 2, 5, 2, 3 become 5, 3, 2, 2, with the earlier 2 still ahead of the later one.
    std::stable_sort(out.begin(), out.end(),
                     [](const Module53Item& a, const Module53Item& b) { return a->quality > b->quality; });
    return out;
}

// Creates the widgets once. A later call creates nothing and only asks for the member's record
// again, provided a member is selected (id not 0).
void Module53EquipPage::Build() {
    if (built) {
        // The member's record again; its arrival refreshes the page.
        if (Module53Data::currentId != 0)
            framework::Send(framework::AppFacade::Instance(), Module53Notes::RequestMsg0098);
        return;
    }
    engine::GameObject* page = gameObject();
    page->SetName(n::kModule53PageEquip);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    gridRoot = UIFactory::AddChildAt(page, 99, -102, 0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            // Columns are 122 apart and rows 88 apart, going down. Row 1, column 2 is slot 7 at
            // (244, -88).
            auto go = UIFactory::AddChildAt(gridRoot.get(), float(122 * c), float(-88 * r), 0);
            go->SetName(n::kModule53EquipSlotPrefix + std::to_string(5 * r + c));
            // Cells are pushed row by row, so the index in slotCells equals 5 * r + c. FillSlots
            // and PlayEquipEffect rely on this to match entry i with slot i.
            slotCells.push_back(engine::Handle<engine::Component>(Module53MemberSlots().Add(go.get(), true)));
        }
    strip = std::make_unique<ui::ScrollGrid>(page, ui::ScrollGrid::HORIZONTAL, n::kModule53EquipStripName, 270, 0, 630,
                                             100);
    strip->SetupCells<Module53EquipListCell>(100, 90, 1, 1, 0, 0);
    strip->SetLayout(70, -322, 0);
    strip->SetScrollBarVisible(false);
    strip->SetDepth(ui::WindowManager::NextDepth());
    buttonA = UIFactory::CreateWidget(page, EquipText(n::kModule53TextWindowA), 449, -394, 125, 52, 24);
    buttonA->onClick = uikit::UIObjectEventHandler::Callback(this, &Module53EquipPage::OpenWindowA);
    buttonA->gameObject()->SetName(n::kModule53ChoiceButton);
    buttonB = UIFactory::CreateWidget(page, EquipText(n::kModule53TextWindowB), 599, -394, 125, 52, 24);
    buttonB->gameObject()->SetName(n::kModule53CombineButtonName);
    buttonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module53EquipPage::OpenWindowB);
    buttonB->gameObject()->SetName(n::kModule53CombineButton);
    buttonC = UIFactory::CreateWidget(page, EquipText(n::kModule53TextWindowC), 91, -394, 125, 52, 24);
    buttonC->onClick = uikit::UIObjectEventHandler::Callback(this, &Module53EquipPage::OpenWindowC);
    buttonC->gameObject()->SetName(n::kModule53CatalogButton);
    // The pictures over the two title bars, at their own size.
    for (const auto& [picture, y] :
         {std::pair{n::kModule53EquipTitlePictureA, -258}, {n::kModule53EquipTitlePictureB, -38}}) {
        auto sprite = UIFactory::CreateSprite(
            page,
            framework::AssetPaths::BundlePathMapped(n::kModule53PictureFolder, picture, n::kModule53PictureMapping),
            340, y, 0, 1, 1);
        sprite->SetDepth(4);
    }
    const engine::Handle<uikit::UIAtlasSprite> frames[] = {
        SizedSprite(page, n::kModule53PanelSprite, 341, -333, 683, 180, 0),
        SizedSprite(page, n::kModule53InnerSprite, 340, -322, 640, 87, 1),
        SizedSprite(page, n::kModule53PanelSprite, 342, -125, 685, 231, 0),
        SizedSprite(page, n::kModule53TitleBarSprite, 340, -259, 300, 36, 2),
        SizedSprite(page, n::kModule53TitleBarSprite, 340, -38, 300, 38, 2)};
    // Frames are named by their position in the array, so reordering the array changes which
    // object gets which name.
    for (size_t i = 0; i < std::size(frames); ++i)
        if (frames[i]) frames[i]->gameObject()->SetName(n::kModule53FramePrefix + std::to_string(i));
    // Build puts no member data into the widgets; the first fill comes from this call 0.1 seconds
    // later.
    Invoke(n::kModule53EquipAfterBuild, 0.1f);
    // Set last, once the widgets exist, so that later calls take the short branch at the top.
    built = true;
}

void Module53EquipPage::AfterBuild() { Refresh(); }

// Clears what the slots display but keeps the cells, so they can be filled again without being
// rebuilt.
void Module53EquipPage::ResetSlots() {
    for (auto& c : slotCells)
        if (c) Module53MemberSlots().ClearDisplay(c.get());
}

// Redraws the page from the current member record. The slots are cleared before the member is
// tested, so with no member they stay empty, while the strip keeps its last content. The member
// and the equipment list must be set before the two fill calls, which read them.
void Module53EquipPage::Refresh() {
    ++refreshes;
    ResetSlots();
    member = Module53Data::detail;
    if (!member) return;
    equipment = CollectEquipment();
    FillStrip();
    FillSlots();
    // Springs the panel back towards its starting offset, so a strip that was scrolled does not
    // stay there after the refresh.
    if (strip && strip->PanelObject()) uikit::UIPanelSpring::Begin(strip->PanelObject(), Vector3(1, 1, 0), 15);
}

// Turns the equipment list into strip records and pads it with empty markers to at least seven, so
// a short list still shows a full row of cells.
void Module53EquipPage::FillStrip() {
    stripRecords.clear();
    for (const auto& e : equipment) stripRecords.push_back({e->IdText, e->count});
    while (stripRecords.size() < 7) stripRecords.push_back({n::kModule53EmptyMarker, 0});
    // Decided from the real equipment, not from the padded list: 3 items give 3 records plus 4
    // markers and no dragging, while 9 items give 9 records and dragging.
    stripDraggable = equipment.size() > 7;
    if (!strip) return;
    // The list takes its own values by move; stripRecords stays behind as the page's copy.
    std::vector<engine::Value> values(stripRecords.begin(), stripRecords.end());
    strip->EnableDragArea(stripDraggable);
    strip->Reload(std::move(values));
}

// Shows seven empty cells with dragging off, the same picture FillStrip gives for an empty
// equipment list.
void Module53EquipPage::ClearStrip() {
    stripRecords.assign(7, {n::kModule53EmptyMarker, 0});
    stripDraggable = false;
    if (!strip) return;
    std::vector<engine::Value> values(stripRecords.begin(), stripRecords.end());
    strip->EnableDragArea(false);
    strip->Reload(std::move(values));
}

// No slot cells means the page has not been built yet, so there is nothing to clear. The stored
// member and equipment are left alone; the next Refresh replaces them if a member is present.
void Module53EquipPage::Clear() {
    if (slotCells.empty()) return;
    ResetSlots();
    ClearStrip();
}

// Slots fall into three groups: filled, unlocked but empty, and locked. With 3 entries and value24
// at 6, slots 0 to 2 show entries, 3 to 5 are blank, and 6 to 9 show requirement texts 0 to 3.
void Module53EquipPage::FillSlots() {
    if (!member) return;
    ResetSlots();
    IModule53MemberSlots& slots = Module53MemberSlots();
    // Entries beyond the ten slots are not drawn, and the bound keeps both indexes valid.
    const size_t shown = std::min(member->entries.size(), slotCells.size());
    for (size_t i = 0; i < shown; ++i)
        if (slotCells[i]) slots.SetLabelOnly(slotCells[i].get(), member->entries[i], member->value5, int32_t(i));
    const int32_t unlocked = member->value24;
    for (int32_t i = int32_t(shown); i < unlocked && i < int32_t(slotCells.size()); ++i)
        if (slotCells[size_t(i)]) slots.ClearDisplay(slotCells[size_t(i)].get());
    configTable = framework::ConfigTables::Instance().Get(n::kModule53PanelTable).get();
    Module53CombineModel& model = Module53CombineModel::Instance();
    // The texts have to be built before the loop below reads them.
    model.BuildRequirementTexts();
    // With ten or more unlocked, no slot is left to carry a requirement text.
    if (unlocked >= 10) return;
    size_t j = 0;
    // The text index starts at 0 on the first locked slot, not at the slot's own number. A
    // negative unlocked count is treated as 0, the loop stops when either slots or texts run out,
    // and a missing text shows as an empty name.
    for (int32_t i = std::max(unlocked, 0); i < int32_t(slotCells.size()) && j < model.requirementTexts.size();
         ++i, ++j)
        if (slotCells[size_t(i)]) slots.SetName(slotCells[size_t(i)].get(), model.requirementTexts[j].value_or(""));
}

// Finds the first entry with this record id and remembers its slot, then starts loading the
// effect. The slot is kept in a field because the effect is attached only in OnEffectLoaded. Null
// entries are skipped.
void Module53EquipPage::PlayEquipEffect(int32_t id) {
    if (member)
        for (size_t i = 0; i < member->entries.size(); ++i)
            if (member->entries[i] && member->entries[i]->recordId == id) {
                effectSlot = int32_t(i);
                break;
            }
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule53EquipEffect, n::kModule53EffectFolder),
        framework::LoadCallback(this, &Module53EquipPage::OnEffectLoaded), {}, {}, {}, 2);
}

void Module53EquipPage::OnEffectLoaded(framework::LoadParam& loaded) {
    // The page may have been destroyed while the bundle was loading.
    if (IsDestroyed()) return;
    // Only one effect exists at a time: an earlier one is destroyed before its handle is
    // overwritten.
    if (effect) engine::Object::Destroy(effect.get());
    effect = scene::InstantiateAsset(loaded.bundle, n::kModule53EquipEffect);
    if (effect && effectSlot >= 0 && effectSlot < int32_t(slotCells.size()) && slotCells[size_t(effectSlot)]) {
        // The effect is parented without keeping its world position, then given unit scale, no
        // rotation and zero offset, so it sits exactly on the slot's origin.
        effect->transform()->SetParent(slotCells[size_t(effectSlot)]->transform(), false);
        effect->transform()->SetLocalScale(Vector3(1, 1, 1));
        effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
        effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    // Gives back the bundle requested in PlayEquipEffect, so the path must be built from the same
    // two names in both places.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule53EquipEffect, n::kModule53EffectFolder));
}

// The catalogue window hides the slot models through this when it is built and shows them again
// when it closes.
void Module53EquipPage::SetModelsVisible(bool visible) {
    for (auto& c : slotCells)
        if (c) Module53MemberSlots().SetModelActive(c.get(), visible);
}

void Module53EquipPage::RemoveEffect() {
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
}

// Advances the guide by one step per call: first the choice button, then the first strip cell. The
// step moves on even if its target does not exist, and from step 2 onwards a call does nothing.
void Module53EquipPage::StepGuide() {
    if (guideStep == 0) {
        if (buttonA) GuideSession::Start(buttonA->gameObject(), nullptr, 1, 0.01f);
        guideStep = 1;
    } else if (guideStep == 1) {
        engine::GameObject* first = nullptr;
        // Takes the first live cell found below the list. Its picture is the target because that
        // is the object that receives the click.
        if (strip && strip->GetList())
            for (const auto& c : strip->GetList()->GetComponentsInChildren<Module53EquipListCell>())
                if (c) {
                    first = c->GetCellObject();
                    break;
                }
        if (first) GuideSession::Start(first, nullptr, 1, 0.01f);
        guideStep = 2;
        GuideSession::guideName = std::string(n::kModule53EquipGuideStep);
    }
}

void Module53EquipPage::OpenWindowA(engine::GameObject*) { OpenWindow(n::kModule53ChoiceWindow); }
void Module53EquipPage::OpenWindowB(engine::GameObject*) { OpenWindow(n::kModule53CombineWindow); }
void Module53EquipPage::OpenWindowC(engine::GameObject*) { OpenWindow(n::kModule53CatalogWindow); }

// ================================================================ catalogue

Module53CatalogWindow::Module53CatalogWindow() { instance = engine::Handle<Module53CatalogWindow>(this); }

// The shared handle is set again here because Close clears it. The item handles are emptied before
// the rows add new ones through SetId.
void Module53CatalogWindow::OnBuilt() {
    instance = engine::Handle<Module53CatalogWindow>(this);
    items.clear();
    SetBackgroundSprite(n::kModule53BackgroundSprite);
    Init(544, 444);
    // An x of 272 is half the window width of 544, so children placed at x 0 are centred
    // horizontally.
    content = UIFactory::AddChildAt(gameObject(), 272, -211, 0);
    SizedSprite(content.get(), n::kModule53PanelSprite, 0, -33, 519, 370, 1);
    SizedSprite(content.get(), n::kModule53InnerSprite, 0, -33, 498, 356, 2);
    SizedSprite(content.get(), n::kModule53TitleBarSprite, 0, 180, 498, 37, 3);
    title = UIFactory::CreateLabel(content.get(), EquipText(n::kModule53TextCatalogTitle), 0, 179, 100, 30, 20);
    title->SetPivot(Pivot::Center);
    title->transform()->SetLocalPosition(Vector3(0, 179, 0));
    title->SetDepth(4);
    // The rows are not made here; FillRows creates them when the scroll area calls this handler.
    scrollArea = Module53RowLayout::MakeScrollArea(
        content.get(), GetPanelDepth() + 2,
        uikit::UIObjectEventHandler::Callback(this, &Module53CatalogWindow::FillRows));
    // The page's slot models stay hidden while the catalogue is open, and Close brings them back.
    if (auto* page = Module53EquipPage::instance.get()) page->SetModelsVisible(false);
}

// Creates one row for each element of the configured array, with its title taken from a parallel
// array by the same index. Without a rows object or a rows array the window keeps its frame and
// shows no rows.
void Module53CatalogWindow::FillRows(engine::GameObject*) {
    engine::GameObject* rowsObject = Module53RowLayout::ClipRows(scrollArea.get());
    if (!rowsObject) return;
    // The container's own collider is switched off; each row adds its own for dragging.
    if (auto box = rowsObject->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    const auto table = framework::ConfigTables::Instance().Get(n::kModule53PanelTable);
    const framework::JsonValue* rows = ConfigPath::GetNode(table.get(), n::kModule53CatalogRowsPath);
    const framework::JsonValue* titles = ConfigPath::GetNode(table.get(), n::kModule53CatalogTitlesPath);
    if (!rows || !rows->IsArray()) return;
    std::vector<size_t> counts;
    // An element that is not an array counts as 0 cells instead of being skipped, so the indexes
    // of counts, rows and titles stay aligned.
    for (const auto& row : rows->AsArray()) counts.push_back(row.IsArray() ? row.AsArray().size() : 0);
    // A row's position depends on how many cells the rows hold, so all the counts are gathered
    // before the first row is placed.
    const std::vector<float> tops = Module53RowLayout::RowTops(counts);
    for (size_t i = 0; i < counts.size(); ++i) {
        auto row = UIFactory::AddChildComponent<Module53CatalogRow>(rowsObject, 0, tops[i], 0);
        row->gameObject()->SetName(n::kModule53RowPrefix + std::to_string(i));
        std::string text;
        // A row without a matching title is still created, with an empty label.
        if (titles && titles->IsArray() && i < titles->AsArray().size())
            text = ConfigPath::TextOf(titles->AsArray()[i]);
        // The row receives a pointer into the table. That holds because Build reads it only during
        // the call, while the local table reference is alive.
        row->Build(&rows->AsArray()[i], text);
    }
}

// Builds the title and the cells, then the collider and relay that let drags on the row scroll the
// list. A null or non-array row gives a title with no cells.
void Module53CatalogRow::Build(const framework::JsonValue* row, const std::string& title) {
    titleLabel = UIFactory::CreateLabel(gameObject(), title, 0, 0, 100, 30, 20);
    titleLabel->SetPivot(Pivot::Center);
    titleLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    titleLabel->SetDepth(5);
    titleBar = SizedSprite(gameObject(), n::kModule53TitleBarSprite, 0, 0, 498, 37, 2);
    const size_t count = row && row->IsArray() ? row->AsArray().size() : 0;
    for (size_t k = 0; k < count; ++k) {
        const engine::Vector2 at = Module53RowLayout::CellAt(k);
        auto item = UIFactory::AddChildComponent<Module53CatalogItem>(gameObject(), at.x, at.y, 0);
        item->gameObject()->SetName(n::kModule53CellPrefix + std::to_string(k));
        // Must come before SetId, which draws into the member cell that Build creates.
        item->Build();
        item->SetId(ConfigPath::TextOf(row->AsArray()[k]));
    }
    dragCollider = gameObject()->AddComponent<engine::BoxCollider>();
    dragCollider->SetSize(Vector3(500, 500, 0));
    dragCollider->SetCenter(Vector3(0, 0, 10));
    dragCollider->SetTrigger(true);
    // Stays off until OnDelay switches it on.
    dragCollider->SetEnabled(false);
    // Drags on the row scroll the rows.
    auto relay = gameObject()->AddComponent<uikit::UILegacyDragContents>();
    // The parent is the rows object from FillRows, and its drag panel is the one to move. Putting
    // another object between them would leave the relay without a panel.
    if (engine::Transform* up = transform()->parent())
        relay->dragPanel = up->gameObject()->GetComponent<uikit::UILegacyDragPanel>();
    // The drag collider comes on 30 ticks later.
    if (auto channel = framework::EventChannels::Get(n::kModule53ResultChannel))
        channel->AddListener(30, 1, framework::ChannelListener(this, &Module53CatalogRow::OnDelay));
}

// Removes its own listener first, so the delayed step runs once per row.
void Module53CatalogRow::OnDelay() {
    if (auto channel = framework::EventChannels::Get(n::kModule53ResultChannel))
        channel->RemoveListener(framework::ChannelListener(this, &Module53CatalogRow::OnDelay));
    if (dragCollider) dragCollider->SetEnabled(true);
}

// A row can be destroyed before its delay has passed; without this the channel would still hold a
// listener to it.
void Module53CatalogRow::OnDestroy() {
    if (auto channel = framework::EventChannels::Get(n::kModule53ResultChannel))
        channel->RemoveListener(framework::ChannelListener(this, &Module53CatalogRow::OnDelay));
}

void Module53CatalogItem::Build() {
    memberCell = engine::Handle<engine::Component>(Module53MemberSlots().Add(gameObject(), false));
    // The item sits under its row, and the row under the rows object, so the drag panel is two
    // levels up. This is the same panel the row's relay uses.
    engine::Transform* up = transform()->parent() ? transform()->parent()->parent() : nullptr;
    if (up) dragPanel = up->gameObject()->GetComponent<uikit::UILegacyDragPanel>();
    // Drags on the member cell scroll the rows.
    engine::GameObject* cellObject = memberCell ? memberCell->gameObject() : gameObject();
    // The relay goes on the object that carries the member cell, which may be a child of the item
    // or the item itself, depending on what Add returned.
    cellObject->AddComponent<uikit::UILegacyDragContents>()->dragPanel = dragPanel;
}

// Draws a catalogue entry from a record made up locally with just an id and a quality, since no
// member data is involved. An id that is not a number is logged and leaves recordId at its
// default; the item is still filled and listed.
void Module53CatalogItem::SetId(const std::string& id) {
    auto record = std::make_shared<net::Msg1031>();
    try {
        record->recordId = int32_t(ConfigPath::ParseInteger(id, INT32_MIN, INT32_MAX));
    } catch (const std::exception&) {
        engine::Debug::LogWarning("Module53: a catalogue id that is not a number: " + id);
    }
    record->quality = ConfigPath::GetInt(ConfigCache::Table4(), id + n::kModule53QualitySuffix);
    if (memberCell) Module53MemberSlots().StartFill(memberCell.get(), record);
    // Joining the window's list is what lets the static visibility calls reach this item. With no
    // window instance it is drawn but not listed.
    if (auto* w = Module53CatalogWindow::instance.get()) w->items.push_back(engine::Handle<Module53CatalogItem>(this));
}

// Compares how far the panel has been moved with how far down the picture lies. With the panel at
// y 300, the picture at 0, its parent at -120 and the next parent at -400, a is 300 and b is 0 +
// 120 + 400 = 520. Visible decides from these two numbers.
void Module53CatalogItem::UpdateVisibility() {
    if (!dragPanel || !memberCell) return;
    engine::GameObject* picture = Module53MemberSlots().GetModelObject(memberCell.get());
    if (!picture) return;
    engine::Transform* t = picture->transform();
    engine::Transform* p = t->parent();
    engine::Transform* g = p ? p->parent() : nullptr;
    const int32_t a = int32_t(dragPanel->transform()->localPosition().y);
    // Rows and cells are placed at negative y, so the absolute values turn their offsets into a
    // depth that can be compared with the panel's y. Both results are cut to whole numbers.
    const int32_t b = int32_t(t->localPosition().y + std::abs(p ? p->localPosition().y : 0.0f) +
                              std::abs(g ? g->localPosition().y : 0.0f));
    SetModelActive(Visible(a, b));
}

void Module53CatalogItem::SetModelActive(bool active) {
    if (memberCell) Module53MemberSlots().SetModelActive(memberCell.get(), active);
}

// Works on the shared window instance, so callers need no pointer to it, and does nothing when
// none is open. Handles of destroyed items are skipped.
void Module53CatalogWindow::UpdateVisibility() {
    if (!instance) return;
    for (auto& item : instance->items)
        if (item) item->UpdateVisibility();
}

// Applies one state to every live item without looking at the scroll position; UpdateVisibility is
// the call that decides per item.
void Module53CatalogWindow::SetModelsActive(bool active) {
    if (!instance) return;
    for (auto& item : instance->items)
        if (item) item->SetModelActive(active);
}

// Shows the page's models again, then closes the base window. The handle is compared with this
// afterwards, so the object must outlive the base call, and an instance set by a newer window is
// left in place.
void Module53CatalogWindow::Close() {
    if (auto* page = Module53EquipPage::instance.get()) page->SetModelsVisible(true);
    WindowBase::Close();
    if (instance.get() == this) instance = {};
}

}  // namespace features
