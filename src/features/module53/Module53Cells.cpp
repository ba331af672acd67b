// Module53's record cells: the model cell (picture, name, level, mark and
// model), the slot, row and pick cells built on it, and the grid row cell.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/PanelSetManager.h"
#include "features/module85/Module85ModelWindow.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/CellAddonComponent.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::ConfigPath;
using ui::UIFactory;

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// The returned pointer is borrowed from the record held in the value, so it lasts no longer than
// that record does. A value of another type and a value holding an empty record both give null,
// which lets the SetRecord methods below reject either with one test.
const net::Msg1031* RecordOf(const engine::Value& value) {
    if (const auto* r = value.TryAs<Module53Record>()) return r->get();
    return nullptr;
}

// Reuses a collider already on the object, so calling this again resizes the tap area and does not
// stack a second box. The centre sits at -1.3 in depth, off the object's own plane.
void AddCollider(engine::GameObject* go, float w, float h, float d) {
    auto box = go->GetComponent<engine::BoxCollider>();
    if (!box) box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(w, h, d));
    box->SetCenter(Vector3(0, 0, -1.3f));
}

std::string CellsText(const char* key) { return framework::TextTable::GetText(key); }

// Without a local player the level counts as 0, so a row that asks for a level above 0 stays
// locked until the player's data is there.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}
}  // namespace

// ================================================================ model cell

std::string Module53ModelCell::ModelNameOf(int32_t id) {
    // Ids below the boundary constant lose 100000 and the others are used as they stand: if 150001
    // lies below the boundary, it names model "50001". The subtraction is done in 64 bits so that
    // a very low id can't overflow.
    return std::to_string(id < n::kModule53FirstCurrentModel ? int64_t(id) - 100000 : int64_t(id));
}

// Each part is made only when its handle is still empty, so a second Build keeps the existing
// parts along with the text and sprites they show. The other methods test the handles themselves
// and may therefore run before this one.
void Module53ModelCell::Build() {
    if (!config) config = ConfigCache::Table4();
    if (!picture) {
        picture = UIFactory::CreateButton(gameObject(), n::kModule53EmptyPicture, 0, 0);
        picture->SetDimensions(100, 100);
        picture->gameObject()->SetName(n::kModule53PictureName);
        picture->SetDepth(1);
    }
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(gameObject(), "", -50, 0, 100, 30, 20);
        nameLabel->SetDepth(5);
        // A long name shrinks into the cell's width.
        nameLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
        nameLabel->SetAlignment(2);
        nameLabel->SetDimensions(100, 20);
        nameLabel->gameObject()->SetName(n::kModule53NameLabelName);
    }
    if (!levelLabel) {
        // The level label starts inactive. SetRecord changes its text without activating it, so
        // filling the cell does not by itself make the level visible.
        levelLabel = UIFactory::CreateLabel(gameObject(), "", -15, -20, 100, 30, 20);
        levelLabel->SetDepth(2);
        levelLabel->gameObject()->SetName(n::kModule53LevelLabelName);
        SetShown(levelLabel.get(), false);
    }
    if (!mark) {
        mark = UIFactory::CreateButton(gameObject(), n::kModule53MarkSprite, 26, 30);
        mark->SetDepth(2);
        SetShown(mark.get(), false);
    }
}

// A record id of 0 leaves the cell exactly as it was, old name and model included; a caller that
// wants an empty cell has to use Reset.
void Module53ModelCell::SetRecord(const net::Msg1031& record) {
    if (record.recordId == 0) return;
    if (nameLabel) {
        // Qualities count from 1 while the config keys count from 0, so quality 3 reads the key
        // that ends in 2. The text found there is put in front of the record's name, and a missing
        // text on either side counts as empty.
        const std::string quality = std::string(n::kModule53QualityKey) + std::to_string(record.quality - 1);
        nameLabel->SetText(
            ConfigPath::GetString(config, quality).value_or("") +
            ConfigPath::GetString(config, std::to_string(record.recordId) + n::kModule53PanelNameSuffix).value_or(""));
    }
    if (levelLabel) levelLabel->SetText(n::kModule53LevelPrefix + std::to_string(record.level));
    // Stored before the load is requested, because OnModelLoaded takes the asset name from this
    // member and builds the bundle path from it again.
    modelName = ModelNameOf(record.recordId);
    // With the switch off the cell still shows its texts and remembers the model name, but no
    // bundle is requested.
    if (loadModels)
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(modelName, n::kModule53StageFolderA),
            framework::LoadCallback(this, &Module53ModelCell::OnModelLoaded), {}, {}, {}, 2);
}

// Searches the scene on each call, so there is no flag that would have to be kept in step with the
// window's opening and closing.
bool Module85ModelWindowOpen() { return bool(engine::FindObjectOfType<Module85ModelWindow>()); }

void Module53ModelCell::OnModelLoaded(framework::LoadParam& loaded) {
    if (Module85ModelWindowOpen()) return;
    if (IsDestroyed()) return;
    const std::string path = framework::AssetPaths::BundlePath(modelName, n::kModule53StageFolderA);
    // The previous model is destroyed before the handle is overwritten; otherwise a cell that is
    // given a second record would keep the old model standing with nothing left to remove it by.
    if (model) engine::Object::Destroy(model.get());
    model = scene::InstantiateAsset(loaded.bundle, modelName);
    if (model) {
        // Parenting comes first, since the scale, rotation and position set below are relative to
        // the cell. They replace whatever transform the asset brought along, so models from
        // different bundles start from the same pose.
        model->transform()->SetParent(transform(), false);
        model->transform()->SetLocalScale(Vector3(1, 1, 1));
        model->transform()->SetLocalEulerAngles(Vector3(0, 180, 180));
        model->transform()->SetLocalPosition(Vector3(0, 0, 0));
        model->SetActive(true);
        scene::GameObjectUtil::RefreshShaders(model->transform(), false);
        // The model stands on its picture: drawn by the window's camera
        // over the picture, under the labels and the windows above.
        ui::ModelOverWidget::Attach(model.get(), picture.get());
    }
    framework::ResourceLoader::Instance().Release(path);
}

void Module53ModelCell::SetPicture(const std::string& sprite) {
    if (picture) picture->SetSpriteName(sprite);
}

engine::GameObject* Module53ModelCell::GetPictureObject() const { return picture ? picture->gameObject() : nullptr; }

// Reaches just the model that exists now. One that finishes loading later is activated by
// OnModelLoaded, whatever was passed here before.
void Module53ModelCell::SetModelActive(bool active) {
    if (model) model->SetActive(active);
}

void Module53ModelCell::SetMarkVisible(bool visible) { SetShown(mark.get(), visible); }

void Module53ModelCell::SetNameLabel(const std::string& text) {
    if (nameLabel) nameLabel->SetText(text);
}

// Destroys the model and forgets its handle and name together. Reset uses it, and so do the cells
// built on this one when they are destroyed or released.
void Module53ModelCell::ClearModel() {
    if (model) engine::Object::Destroy(model.get());
    model = {};
    modelName.clear();
}

// A missing name label is taken as the sign that Build has not run, in which case there is nothing
// to empty. Otherwise the cell returns to the look of an unused one: blank texts, empty picture,
// no model and no mark.
void Module53ModelCell::Reset() {
    if (!nameLabel) return;
    nameLabel->SetText("");
    if (levelLabel) levelLabel->SetText("");
    ClearModel();
    SetPicture(n::kModule53EmptyPicture);
    SetMarkVisible(false);
}

// ================================================================ record cells

void Module53OpenRecordDetail(int32_t kind, const Module53Record& record) {
    auto selection = std::make_shared<Module53Selection>();
    selection->kind = kind;
    selection->record = record;
    // Kinds 1 (slot) and 2 (row) are also remembered in Module53Current, each in its own place, so
    // opening one does not replace the other. Kind 3, from the pick cell, travels in the panel
    // entry alone. The entry and the remembered selection share one object, so a change through
    // either is seen by both.
    if (kind == 1) Module53Current::slotSelection = selection;
    if (kind == 2) Module53Current::rowSelection = selection;
    auto entry = std::make_shared<PanelSetEntry>();
    entry->kind = n::kModule53PanelSetKind;
    entry->extra = selection;
    ShowInPanelSet(entry);
}

// The model cell lives on a child object, while the collider and the click relay go on the slot's
// own object. Taps are therefore answered by the slot and not by the model cell.
void Module53SlotCell::Build() {
    auto child = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    child->SetName(n::kModule53ModelChildName);
    modelCell = child->AddComponent<Module53ModelCell>();
    modelCell->Build();
    AddCollider(gameObject(), 88, 88, 1);
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module53SlotCell::OnClick);
}

void Module53SlotCell::SetRecord(const engine::Value& value) {
    const net::Msg1031* r = RecordOf(value);
    if (!r) return;
    // The record is kept even when the slot has not been built yet; the display below is skipped
    // in that case, but OnClick can already use the record.
    record = value.As<Module53Record>();
    marked = r->value != 0;
    if (!modelCell) return;
    modelCell->SetMarkVisible(marked);
    modelCell->SetPicture(n::kModule53CellPicture);
    modelCell->SetRecord(*r);
}

// The collider and click handler stay in place, so a cleared slot still takes taps; OnClick then
// plays its sound and stops at the empty record.
void Module53SlotCell::Clear() {
    marked = false;
    record.reset();
    if (modelCell) modelCell->Reset();
}

void Module53SlotCell::OnDestroy() {
    if (modelCell) modelCell->ClearModel();
}

void Module53SlotCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    if (!record) return;
    // A tap has two meanings. With ShowModels off it opens the record's details, and with it on it
    // toggles the slot's mark.
    if (!Module53RecordStore::ShowModels) {
        Module53OpenRecordDetail(1, record);
        return;
    }
    // The note goes out before the stored records are flipped, so a handler that runs inside Send
    // still reads the old value. Any value other than 0 counts as marked: 0 becomes 1, while 1 or
    // 3 becomes 0. The cell's own marked flag and its mark sprite are not touched here.
    framework::Send(framework::AppFacade::Instance(), Module53PanelNotes::SlotToggle, index);
    for (auto& r : Module53Current::slotRecords)
        if (r && r->slot == index) r->value = r->value == 0 ? 1 : 0;
}

void Module53RowCell::Start() {
    // The config has to be there before the rest of Start, because SetRecord and RefreshLock both
    // read it.
    config = ConfigCache::Table4();
    Build();
    // A record handed over before the build (the page shown and filled in
    // one frame) shows now.
    if (record) SetRecord(engine::Value(record));
}

void Module53RowCell::Build() {
    auto child = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    child->SetName(n::kModule53ModelChildName);
    modelCell = child->AddComponent<Module53ModelCell>();
    modelCell->Build();
    infoRoot = UIFactory::AddChildAt(gameObject(), 0, 28, 0);
    infoRoot->SetName(n::kModule53InfoRootName);
    lockLabel = UIFactory::CreateLabel(infoRoot.get(), CellsText(n::kModule53TextLock), 44, -5, 100, 30, 20);
    lockLabel->SetDepth(1);
    lockLabel->gameObject()->SetName(n::kModule53RowLockLabelName);
    lockLabel->transform()->SetLocalPosition(Vector3(44, -4.6f, 0));
    SetShown(lockLabel.get(), false);
    totalLabel = UIFactory::CreateLabelC(infoRoot.get(), "", 42, -16, 100, 30, 20);
    totalLabel->SetDepth(1);
    totalLabel->gameObject()->SetName(n::kModule53RowTotalLabelName);
    totalLabel->SetMaxLineCount(1);
    totalLabel->transform()->SetLocalPosition(Vector3(42, -16.4f, -1));
    remainLabel = UIFactory::CreateLabel(infoRoot.get(), "", 42, -50, 100, 30, 20);
    remainLabel->SetDepth(1);
    remainLabel->gameObject()->SetName(n::kModule53RowRemainLabelName);
    remainLabel->SetMaxLineCount(1);
    remainLabel->transform()->SetLocalPosition(Vector3(42, -50, -1));
    AddCollider(gameObject(), 90, 77, 0);
    gameObject()->AddComponent<ui::CellAddonComponent>();
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module53RowCell::OnClick);
    lockIcon = SizedSprite(gameObject(), n::kModule53PanelLockSprite, 0, 0, 61, 61, 3);
    SetShown(lockIcon.get(), false);
    // RefreshLock reads the row's index, so the short delay lets a page that assigns the index
    // just after building the row still get the right level. The method is looked up by this
    // string and has to be renamed together with it.
    Invoke("RefreshLock", 0.1f);
}

// The required level is read under the row's index. With a requirement of 30, a player of level 30
// gets an open row and one of level 29 a locked one.
void Module53RowCell::RefreshLock() {
    const int32_t required =
        ConfigPath::GetInt(config, n::kModule53RowLevelKey + std::string(".") + std::to_string(index));
    if (OwnLevel() >= required) {
        locked = false;
        // Just the icon is hidden for an open row. The lock label is left alone because SetRecord
        // uses the same label for its "full" text, which this delayed call would otherwise wipe
        // out.
        SetShown(lockIcon.get(), false);
        return;
    }
    locked = true;
    if (lockLabel) {
        SetShown(lockLabel.get(), true);
        lockLabel->SetText(n::kModule53LockPrefix + std::to_string(required) + CellsText(n::kModule53TextLock));
    }
    SetShown(lockIcon.get(), true);
}

void Module53RowCell::SetRecord(const engine::Value& value) {
    const net::Msg1031* r = RecordOf(value);
    if (!r) return;
    record = value.As<Module53Record>();
    if (modelCell) {
        modelCell->SetPicture(n::kModule53CellPicture);
        modelCell->SetRecord(*r);
    }
    SetShown(lockLabel.get(), false);
    const std::string id = std::to_string(r->recordId);
    const framework::JsonValue* levels = ConfigPath::GetNode(config, id + n::kModule53LevelListSuffix);
    const size_t count = levels && levels->IsArray() ? levels->AsArray().size() : 0;
    // A level equal to the length of the record's level list means there is nothing further to
    // reach, and the row shows the "full" text in place of the amounts. With 10 entries, level 4
    // takes this branch and level 10 skips it. A missing list has length 0, so then just level 0
    // counts as full.
    if (size_t(r->level) != count) {
        const int32_t needed =
            ConfigPath::GetInt(config, id + n::kModule53RecordStoreSeparator + std::to_string(r->level));
        SetShown(remainLabel.get(), true);
        SetShown(totalLabel.get(), true);
        // What is still needed is the configured amount for the current level less the amount
        // held: 500 needed and 120 held shows 380. The difference is taken in 64 bits so it can't
        // overflow.
        if (remainLabel)
            remainLabel->SetText(CellsText(n::kModule53TextRemain) + std::to_string(int64_t(needed) - r->amount));
        if (totalLabel)
            totalLabel->SetText(CellsText(n::kModule53TextTotal) +
                                Module53Util::TotalAmount(r->recordId, r->level, r->amount));
        return;
    }
    SetShown(totalLabel.get(), false);
    SetShown(remainLabel.get(), false);
    if (lockLabel) {
        SetShown(lockLabel.get(), true);
        lockLabel->SetText(CellsText(n::kModule53TextFull));
    }
}

// Undoes what a full record did, blanking the two amount labels but making them active again. The
// lock label has to be hidden before RefreshLock runs, since that call shows it again when the row
// is locked.
void Module53RowCell::Clear() {
    locked = false;
    record.reset();
    for (auto* l : {&totalLabel, &remainLabel}) {
        if (!*l) continue;
        (*l)->SetText("");
        SetShown(l->get(), true);
    }
    SetShown(lockLabel.get(), false);
    if (modelCell) modelCell->Reset();
    RefreshLock();
}

void Module53RowCell::OnDestroy() {
    if (modelCell) modelCell->ClearModel();
}

void Module53RowCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    // A locked or empty row has no record to open unless one was set, so the tap ends with the
    // sound; the locked flag itself is not consulted.
    if (record) Module53OpenRecordDetail(2, record);
}

void Module53PickCell::Start() {
    config = ConfigCache::Table4();
    if (!built) Build();
}

// May be called by the owner ahead of Start; the built flag, set at the very end, keeps the second
// call from adding another model cell. Here the model cell sits on the pick cell's own object and
// not on a child.
void Module53PickCell::Build() {
    if (built) return;
    modelCell = gameObject()->AddComponent<Module53ModelCell>();
    modelCell->Build();
    gameObject()->AddComponent<ui::CellAddonComponent>();
    AddCollider(gameObject(), 80, 80, 1);
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module53PickCell::OnClick);
    lockIcon = SizedSprite(gameObject(), n::kModule53PanelLockSprite, 0, 0, 61, 61, 3);
    SetShown(lockIcon.get(), false);
    built = true;
}

void Module53PickCell::SetRecord(const engine::Value& value) {
    if (!RecordOf(value)) return;
    record = value.As<Module53Record>();
    cleared = 0;
    // The record is stored at once but drawn a tenth of a second later. Fill reads the member when
    // it runs, so after two quick calls the later record is drawn, and if RefreshLevel empties the
    // cell in between, Fill finds no record and does nothing.
    Invoke("Fill", 0.1f);
}

void Module53PickCell::Fill() {
    if (!modelCell || !record) return;
    modelCell->SetPicture(n::kModule53CellPicture);
    SetShown(lockIcon.get(), false);
    modelCell->SetRecord(*record);
}

void Module53PickCell::RefreshLevel() {
    cleared = 0;
    record.reset();
    if (modelCell) modelCell->Reset();
    // A cell without an index has no level requirement to look up and stays as the plain empty
    // cell left by the Reset above.
    if (index == kNoIndex) return;
    const int32_t required =
        ConfigPath::GetInt(config, n::kModule53RowLevelKey + std::string(".") + std::to_string(index));
    if (level > required) return;
    SetShown(lockIcon.get(), true);
    if (modelCell) modelCell->SetPicture(n::kModule53EmptyPicture);
}

void Module53PickCell::Release() {
    if (modelCell) modelCell->ClearModel();
}

void Module53PickCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    if (record) Module53OpenRecordDetail(3, record);
}

// ================================================================ grid row cell

void Module53GridRowCell::Build() {
    ListCell::Build();
    subCells.clear();
    gridRoot = UIFactory::AddChildAt(gameObject(), -199, 53, 0);
    gridRoot->SetName(n::kModule53GridRootName);
    // Two rows of five, numbered row by row so that a cell's name matches its place in subCells:
    // row 1, column 3 is cell 8, at x 300 and y -100 from the grid root.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            auto go = UIFactory::AddChildAt(gridRoot.get(), float(100 * c), float(-100 * r), 0);
            go->SetName(n::kModule53GridCellPrefix + std::to_string(5 * r + c));
            subCells.push_back(go->AddComponent<Module53ModelCell>());
        }
    // With the row's own collider off, it can't catch taps meant for what lies inside the row.
    if (collider) collider->SetEnabled(false);
}

// Shares the caller's list and does not copy it, so later changes to that list show up here. Data
// of another type leaves the row with no list.
void Module53GridRowCell::HookB(const engine::Value& data) {
    const auto* list = data.TryAs<std::shared_ptr<std::vector<Module53Record>>>();
    rowData = list ? *list : nullptr;
}

}  // namespace features
