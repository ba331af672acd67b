// Module53's record slot panel: six record slots, four record rows, the item
// description with its costs, the auto checkbox and four buttons; and its
// 3D side, the model stage and the result show after each action.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module53Notes;
using CB = uikit::UIObjectEventHandler::Callback;

std::string Text(const char* key) { return TextTable::GetText(key); }

// Hide releases bundles by path, so a load and its release must build the path with the same
// helper and the same name.
std::string FolderA(const std::string& name) {
    return framework::AssetPaths::BundlePath(name, n::kModule53StageFolderA);
}
std::string FolderB(const std::string& name) {
    return framework::AssetPaths::BundlePath(name, n::kModule53StageFolderB);
}

IModule53Cells* Cells() { return engine::Service<IModule53Cells>::Find(); }

// Gives null when no cell service is installed or when the handle is empty, so the result has to
// be tested before use. The panel then still keeps its records and only the drawing is skipped.
IModule53RecordCellView* CellOf(const engine::Handle<engine::GameObject>& go) {
    IModule53Cells* cells = Cells();
    return cells && go ? cells->RecordCellOf(go.get()) : nullptr;
}

// Accepts one to nine digits, so std::stoi can neither throw nor overflow: the largest value is
// 999999999. Empty text, "-5", "12a" and the ten digits of "1234567890" give 0.
int32_t ParseInt(const std::string& text) {
    const bool digits = !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::stoi(text) : 0;
}

// Takes the handle by reference and empties it, so later tests such as "if (resultModel)" see that
// the object is gone and a second call does nothing.
void DestroyObject(engine::Handle<engine::GameObject>& go) {
    if (go) engine::Object::Destroy(go.get());
    go = {};
}

// Passes an empty handle straight through, so a failed instantiation ends as an empty member
// handle that the callers test. Scale, position and angles are local values, written once the new
// parent is set.
engine::Handle<engine::GameObject> Place(const engine::Handle<engine::GameObject>& go, engine::Transform* parent,
                                         float scale, const Vector3& position, const Vector3& angles) {
    if (!go) return go;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(Vector3(scale, scale, scale));
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(angles);
    return go;
}
}  // namespace

// The order of the effect names matters: LoadEffect reads a configured index from 1 to 5 and takes
// entry index - 1, so index 1 plays the first name. The default item id stays in force when Awake
// finds none in the configuration.
Module53SlotPanel::Module53SlotPanel()
    : itemId(n::kModule53SlotItemDefault),
      modelAssetNames{n::kModule53ResultEffect1, n::kModule53ResultEffect2, n::kModule53ResultEffect3,
                      n::kModule53ResultEffect4, n::kModule53ResultEffect5} {}

std::string Module53SlotPanel::Description() {
    // An item the configuration does not know shows no description rather
    // than stopping the page's build.
    try {
        return ui::ItemUtil::BuildDescription(itemId, itemCount, descriptionLabel.get(), 2, 1);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module53: ") + e.what());
        return "";
    }
}

std::string Module53SlotPanel::GetTitle() const { return Text(n::kModule53TextSlotPanelTitle); }
std::string Module53SlotPanel::GetName() const { return n::kModule53SlotPanelPage; }

void Module53SlotPanel::Awake() {
    instance = engine::Handle<Module53SlotPanel>(this);
    gameObject()->SetName(GetName());
    transform()->SetLocalScale(Vector3(1, 1, 1));
    config = ConfigCache::Table4();
    itemId = ui::ConfigPath::GetString(config, n::kModule53SlotItemPath).value_or(itemId);
    // GetString serves as the test for presence. Count and amount keep the values they had before
    // unless something stands at their path, and only then is the number read.
    if (ui::ConfigPath::GetString(config, n::kModule53SlotCountPath))
        itemCount = ui::ConfigPath::GetInt(config, n::kModule53SlotCountPath);
    if (ui::ConfigPath::GetString(config, n::kModule53SlotAmountPath))
        amount = ui::ConfigPath::GetInt(config, n::kModule53SlotAmountPath);
}

// The widgets are built on the first show only, since Hide leaves "built" set and keeps them. The
// first request needs a current id, while the second is sent on each show.
void Module53SlotPanel::Show() {
    if (!built) Build();
    if (Module53Data::currentId != 0) framework::Send(framework::AppFacade::Instance(), N::RequestMsg0107);
    framework::Send(framework::AppFacade::Instance(), N::RequestCommand17);
}

void Module53SlotPanel::Build() {
    contentRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    frameRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0.1f);
    lastContentRoot = contentRoot->transform();
    slots.clear();
    rows.clear();
    // The factory gets whole-number coordinates and a standard size; the helper then sets the
    // exact position at z -10 and the real size. The click handler is a member function bound to
    // this page.
    auto button = [&](const char* key, float x, float y, int w, int h,
                      void (Module53SlotPanel::*click)(engine::GameObject*)) {
        auto b = UIFactory::CreateWidget(contentRoot.get(), Text(key), int(x), int(y), 125, 60, 24);
        b->transform()->SetLocalPosition(Vector3(x, y, -10));
        b->SetSize(w, h);
        b->onClick = CB(this, click);
        return b;
    };
    modelsButton = button(n::kModule53TextModelsButton, 470, -245, 104, 52, &Module53SlotPanel::OnModelsClicked);
    secondButton = button(n::kModule53TextSecondButton, 315, -233, 97, 50, &Module53SlotPanel::OnSecondClicked);
    // Replaces the position the helper has just set, including its z of -10, so this button ends
    // at (310, -237, -1).
    secondButton->transform()->SetLocalPosition(Vector3(310, -237, -1));
    secondButton->gameObject()->SetActive(false);
    actionButton = button(n::kModule53TextActionButton, 470, -363, 104, 52, &Module53SlotPanel::OnActionClicked);
    actionButton->gameObject()->SetName(n::kModule53SlotActionName);
    windowButton = button(n::kModule53TextWindowButton, 479, -363, 104, 44, &Module53SlotPanel::OnWindowClicked);
    windowButton->gameObject()->SetName(n::kModule53SlotWindowName);
    // This button lies almost on top of the action button, at x 479 against 470 and the same y, so
    // showing both at once would make them overlap.
    windowButton->gameObject()->SetActive(false);
    auto frame = [&](const char* sprite, float x, float y, int w, int h, int depth) {
        auto s = SizedSprite(frameRoot.get(), sprite, x, y, w, h, depth);
    };
    frame(n::kModule53FrameSprite, 385, -145, 315, 264, 1);
    frame(n::kModule53FrameSprite, 115, -202, 214, 378, 1);
    frame(n::kModule53InnerFrameSprite, 385, -118, 305, 199, 0);
    // The lines fall between the rows. BuildRows puts the rows at page heights -58, -152, -246 and
    // -340; the middle of the first two is -105, and the other two lines are within two units of
    // their middles. A change of the row step must move these too.
    for (float y : {-105.0f, -200.0f, -295.0f}) frame(n::kModule53SeparatorSprite, 115, y, 230, 2, 2);
    // Created empty because Description passes this label to the item text builder. The label
    // therefore has to exist before its own text can be made, which happens further down.
    descriptionLabel = UIFactory::CreateLabel(contentRoot.get(), "", 240, -291, 100, 30, 20);
    recordCostWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(contentRoot.get(), 300, -352, -0.01f);
    recordCostWidget->SetKind(3);
    recordCostWidget->gameObject()->SetActive(false);
    amountCostWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(contentRoot.get(), 410, -290, -0.01f);
    amountCostWidget->SetKind(0);
    amountCostWidget->SetObject(scene::CostCheck::Check(amount, 4, true));
    costNoteLabel = UIFactory::CreateLabel(
        contentRoot.get(), Text(n::kModule53TextSlotDescription) + n::kModule53SlotSeparator, 240, -352, 100, 30, 20);
    // The note and the record cost share one line at y -352 and are shown or hidden together by
    // ShowRecordCost.
    costNoteLabel->gameObject()->SetActive(false);
    autoToggle = UIFactory::CreateGroupedToggle(contentRoot.get(), Text(n::kModule53TextAutoToggle), 268, -319);
    autoToggle->gameObject()->SetName(n::kModule53SlotToggleName);
    autoToggle->SetPosition(268, -319, 0);
    autoToggle->gameObject()->SetActive(false);
    autoToggle->stateHandler = engine::Callback<void(bool)>(this, &Module53SlotPanel::OnAutoToggled);
    descriptionLabel->SetText(Text(n::kModule53TextSlotDescription) + n::kModule53SlotSeparator + Description());
    RefreshRecordCost();
    BuildRows();
    BuildSlots();
    linkLabel = gameObject()->AddComponent<Module53LinkLabel>();
    linkLabel->SetKind(2);
    linkLabel->SetPosition(280, -380, 0);
}

// Row i sits at 282 - 94 * i above a root at -340, so row 0 is at -58 and row 3 at -340. The cell
// has to be added before CellOf can find it and give it its index.
void Module53SlotPanel::BuildRows() {
    rowRoot = UIFactory::AddChildAt(contentRoot.get(), -17, -340, 0);
    rowRoot->SetName(n::kModule53SlotRowRootName);
    for (int32_t i = 0; i < 4; ++i) {
        auto go = UIFactory::AddChildAt(rowRoot.get(), 80, float(282 - 94 * i), 0);
        go->SetName(n::kModule53SlotCellPrefix + std::to_string(i));
        if (IModule53Cells* cells = Cells()) cells->AddRowCell(go.get());
        if (auto* cell = CellOf(go)) cell->SetIndex(i);
        // Stored even when there is no cell service, because the other methods use rows.count(i)
        // to tell a valid row number from an invalid one.
        rows[i] = go;
    }
}

void Module53SlotPanel::BuildSlots() {
    slotRoot = UIFactory::AddChildAt(contentRoot.get(), 290, -75, -1);
    slotRoot->SetName(n::kModule53SlotRootName);
    for (int32_t i = 0; i < 6; ++i) {
        // The table holds six x values followed by six y values, so slot 2 reads entries 2 and 8.
        auto go = UIFactory::AddChildAt(slotRoot.get(), float(slotPositions[size_t(i)]),
                                        float(slotPositions[size_t(i) + 6]), 0);
        go->SetName(n::kModule53SlotCellPrefix + std::to_string(i));
        if (IModule53Cells* cells = Cells()) cells->AddSlotCell(go.get());
        if (auto* cell = CellOf(go)) cell->SetIndex(i);
        slots[i] = go;
    }
    if (!Cells()) engine::Debug::LogWarning("Module53: no record cells; the slot panel shows no records");
    autoToggle->gameObject()->SetActive(true);
    // The toggle state lives in Module53Data and is shared with the upgrade page, so a choice made
    // on one page shows up on the other.
    autoToggle->SetState(Module53Data::optionToggleState);
    // Set last, once the slots and the toggle exist. Show relies on it to skip a second build.
    built = true;
}

// Keeps each id once, because Hide releases one bundle per entry and a duplicate would release the
// same bundle twice.
void Module53SlotPanel::Seen(int32_t id) {
    if (std::find(seenIds.begin(), seenIds.end(), id) == seenIds.end()) seenIds.push_back(id);
}

// The index must be one of the built slots: slots[index] would insert an empty handle for an
// unknown number, and later slots.count tests would then accept it. The callers here check first.
// The record is stored before the cell is looked up, so AllSlotsFilled counts it even without a
// view.
void Module53SlotPanel::SetSlot(int32_t index, const Module53Record& record) {
    slotRecords[index] = record;
    if (auto* cell = CellOf(slots[index])) cell->SetRecord(record);
}

// Only slots named in the list are written; a slot the list does not mention keeps its record,
// unlike in SetRowRecords. Null entries and unknown slot numbers are skipped, but the shared copy
// in Module53Current receives the list as it came.
void Module53SlotPanel::SetSlotRecords(const std::vector<Module53Record>& list) {
    Module53Util::RequestItemInfo(ParseInt(itemId), itemCount, amount);
    Module53Current::slotRecords = list;
    for (const auto& r : list) {
        if (!r || !slots.count(r->slot)) continue;
        SetSlot(r->slot, r);
        Seen(r->recordId);
    }
}

// The four rows are emptied first, so a row without an entry in the new list ends blank instead of
// showing an old record. If two entries name the same row, the later one stays.
void Module53SlotPanel::SetRowRecords(const std::vector<Module53Record>& list) {
    for (int32_t i = 0; i < 4; ++i) {
        rowRecords.erase(i);
        if (rows.count(i))
            if (auto* cell = CellOf(rows[i])) cell->Clear();
    }
    for (const auto& r : list) {
        if (!r || !rows.count(r->slot)) continue;
        rowRecords[r->slot] = r;
        if (auto* cell = CellOf(rows[r->slot])) cell->SetRecord(r);
        Seen(r->recordId);
    }
}

void Module53SlotPanel::ShowRecordCost(bool show) {
    if (costNoteLabel) costNoteLabel->gameObject()->SetActive(show);
    if (recordCostWidget) recordCostWidget->gameObject()->SetActive(show);
}

// The busy flag decides what a record means. While an action is running it is taken as the result:
// it waits in currentRecord during the show, and FinishResult puts it into its slot. Otherwise it
// goes into its slot at once. A record for slot 3 that arrives during an action therefore appears
// in slot 3 only when the show ends.
void Module53SlotPanel::OnRecord(const Module53Record& record) {
    if (!record) return;
    if (descriptionLabel)
        descriptionLabel->SetText(Text(n::kModule53TextSlotDescription) + n::kModule53SlotSeparator + Description());
    if (amountCostWidget) amountCostWidget->SetObject(scene::CostCheck::Check(amount, 4, true));
    if (busy) {
        currentRecord = record;
        RefreshRecordCost();
        ShowRecordCost(autoToggle && autoToggle->GetState());
        PlayResult();
    } else if (slots.count(record->slot)) {
        SetSlot(record->slot, record);
        Seen(record->recordId);
    }
    if (autoToggle) autoToggle->SetState(Module53Data::optionToggleState);
}

// A null amount is allowed: the cost widget then keeps what it shows, and OnActionClicked asks for
// no confirmation.
void Module53SlotPanel::SetCostRecord(std::shared_ptr<int32_t> amountRecord) {
    costRecord = std::move(amountRecord);
    RefreshRecordCost();
}

// Rebuilds the shared store from this panel's slots, leaving out the current record's own slot.
// With records in slots 0, 2 and 5 and the current one in 2, the store ends with 0 and 5. A null
// current record leaves nothing out.
void Module53SlotPanel::OfferOthers(const Module53Record& current) {
    Module53RecordStore::records.clear();
    Module53RecordStore::bySlot.clear();
    for (const auto& [slot, record] : slotRecords)
        if (record && (!current || slot != current->slot)) Module53RecordStore::Put(record);
}

// The record has to go from the panel, from the shared store and from the cell, or they would
// disagree. The entry in slots stays, so the slot can be filled again.
void Module53SlotPanel::ClearSlot(int32_t index) {
    if (!slots.count(index)) return;
    slotRecords.erase(index);
    Module53RecordStore::Remove(index);
    if (auto* cell = CellOf(slots[index])) cell->Clear();
}

// Frees the button but leaves "busy" as it is, so a record that arrives afterwards is still played
// as a result. ResetBusy ends that wait as well.
void Module53SlotPanel::EnableAction() {
    if (actionButton) actionButton->SetEnabled(true);
    ready = true;
}

void Module53SlotPanel::ResetBusy() {
    busy = false;
    EnableAction();
}

void Module53SlotPanel::RefreshCosts() {
    if (amountCostWidget) amountCostWidget->SetObject(scene::CostCheck::Check(amount, 4, true));
    RefreshRecordCost();
}

void Module53SlotPanel::RefreshRecordCost() {
    if (costRecord && recordCostWidget) recordCostWidget->SetObject(scene::CostCheck::Check(*costRecord, 3, true));
}

// A slot counts as filled only if it was built and holds a non-null record, so before the page is
// built the answer is false.
bool Module53SlotPanel::AllSlotsFilled() const {
    for (int32_t i = 0; i < 6; ++i) {
        auto it = slotRecords.find(i);
        if (!slots.count(i) || it == slotRecords.end() || !it->second) return false;
    }
    return true;
}

void Module53SlotPanel::OnActionClicked(engine::GameObject*) {
    if (!ready) return;
    if (currentRecord && slots.count(currentRecord->slot)) Seen(currentRecord->recordId);
    // Tested before "busy" is set, so a refused click leaves no state to undo.
    if (AllSlotsFilled()) {
        ShowNotice(Text(n::kModule53TextSlotsFull));
        return;
    }
    // Set before anything is sent, because OnRecord uses it to recognise the reply as this
    // action's result.
    busy = true;
    if (autoToggle && autoToggle->GetState()) {
        SendAction();
        return;
    }
    if (costRecord && *costRecord >= 1) {
        // The button stays usable while the dialog is open, so closing the dialog without agreeing
        // does not lock it. SendAction clears the flag once the player agrees.
        ready = true;
        ShowModule53Confirm(
            framework::FormatIndexedSafe(Text(n::kModule53TextSlotConfirm), {std::to_string(*costRecord)}),
            framework::DialogCallback(this, &Module53SlotPanel::SendAction), Text(n::kModule53TextSlotConfirmTitle));
        return;
    }
    ready = false;
    if (actionButton) actionButton->SetEnabled(false);
    // Sent with 0 when the toggle is off and no cost of 1 or more is known. The toggle and the
    // confirmed dialog go through SendAction, which sends 1.
    framework::Send(framework::AppFacade::Instance(), N::PageSlotAction, 0);
}

// Reached directly with the toggle on, or later from the dialog. It sets "busy" itself because
// Hide or ResetBusy may have cleared the flag while the dialog was open.
void Module53SlotPanel::SendAction() {
    ready = false;
    if (actionButton) actionButton->SetEnabled(false);
    busy = true;
    framework::Send(framework::AppFacade::Instance(), N::PageSlotAction, 1);
}

void Module53SlotPanel::OnModelsClicked(engine::GameObject*) {
    Module53RecordStore::ShowModels = !Module53RecordStore::ShowModels;
    RefreshStage();
}

void Module53SlotPanel::OnSecondClicked(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), N::PageSlotOpen, 0);
}

void Module53SlotPanel::OnWindowClicked(engine::GameObject*) {
    if (ui::GameGlobals::IsFeatureOpen(n::kModule53SlotPanelPage, false)) {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule53SlotLinkedWindow, 0, 0, {}});
        return;
    }
    ShowNotice(Text(n::kModule53TextSlotClosed));
}

void Module53SlotPanel::OnAutoToggled(bool state) {
    Module53Data::optionToggleState = state;
    RefreshRecordCost();
    ShowRecordCost(state);
}

void Module53SlotPanel::Hide() {
    for (auto& go : spawned) DestroyObject(go);
    spawned.clear();
    if (frameRoot)
        for (int32_t i = 0; i < 4; ++i)
            if (rows.count(i))
                if (auto* cell = CellOf(rows[i])) cell->Clear();
    // Only the rows are emptied here. The slots keep their cells and records, so they still count
    // as filled on the next show.
    rowRecords.clear();
    // Hidden, the page waits for nothing: shown again, it may act again.
    if (actionButton) actionButton->SetEnabled(true);
    busy = false;
    ready = true;
    // The model handles tell which bundles were loaded, so the releases below must come before
    // DestroyModels empties those handles.
    auto& loader = framework::ResourceLoader::Instance();
    // Each bundle once, and only those this page asked for.
    if (stageModelA || stageModelB) {
        loader.Release(FolderA(n::kModule53StageA));
        loader.Release(FolderA(n::kModule53StageB));
    }
    if (pedestalModel) loader.Release(FolderA(n::kModule53Pedestal));
    if (effectModel && !effectAssetName.empty()) loader.Release(FolderA(effectAssetName));
    effectAssetName.clear();
    if (resultModel) loader.Release(FolderB(std::to_string(Module53Data::displayId)));
    DestroyModels();
    // The cells' record models, by the model name each cell loaded.
    for (int32_t id : seenIds) loader.Release(FolderA(Module53ModelCell::ModelNameOf(id)));
    // Without this, the next Hide would release the same cell models again.
    seenIds.clear();
    if (linkLabel) {
        linkLabel->Release();
        linkLabel = {};
    }
}

void Module53SlotPanel::OnDestroy() {
    // Cleared only if it still points here, since a newer page may already have taken the place.
    if (instance.get() == this) instance = {};
    // Removes a pending end-of-show callback, which would otherwise reach a destroyed page. The
    // listener is built anew from the same object and method, and that pair is how the channel
    // finds it.
    if (auto channel = framework::EventChannels::Get(n::kModule53TickChannel))
        channel->RemoveListener(framework::ChannelListener(this, &Module53SlotPanel::FinishResult));
    if (lastContentRoot && contentRoot && lastContentRoot == contentRoot->transform()) lastContentRoot = nullptr;
}

// ---------------------------------------------------------------- model stage

void Module53SlotPanel::RefreshStage() {
    const bool on = Module53RecordStore::ShowModels;
    auto& loader = framework::ResourceLoader::Instance();
    if (!on) {
        if (stageModelA) stageModelA->SetActive(false);
        if (stageModelB) stageModelB->SetActive(false);
        for (engine::GameObject* go : {slotRoot.get(), modelsButton ? modelsButton->gameObject() : nullptr}) {
            if (!go) continue;
            if (auto panel = go->GetComponent<uikit::UIRenderPanel>()) engine::Object::Destroy(panel.get());
            if (contentRoot) go->transform()->SetParent(contentRoot->transform(), true);
        }
    } else {
        // Model A stands for both: if it exists the pair is only shown again, otherwise both are
        // loaded.
        if (stageModelA) {
            stageModelA->SetActive(true);
            if (stageModelB) stageModelB->SetActive(true);
        } else {
            loader.LoadBundle(FolderA(n::kModule53StageA),
                              framework::LoadCallback(this, &Module53SlotPanel::OnStageALoaded), {},
                              framework::LoadStatusCallback(this, &Module53SlotPanel::OnStageLoadFailed), {}, 2);
            loader.LoadBundle(FolderA(n::kModule53StageB),
                              framework::LoadCallback(this, &Module53SlotPanel::OnStageBLoaded), {},
                              framework::LoadStatusCallback(this, &Module53SlotPanel::OnStageLoadFailed), {}, 2);
        }
        engine::GameObject* layer = Module53Window::modelLayer.get();
        const int32_t depth = Module53Window::modelLayerDepth;
        int32_t extra = 2;
        for (engine::GameObject* go : {slotRoot.get(), modelsButton ? modelsButton->gameObject() : nullptr}) {
            if (!go) continue;
            if (layer) go->transform()->SetParent(layer->transform(), true);
            auto panel = go->GetComponent<uikit::UIRenderPanel>();
            if (!panel) panel = go->AddComponent<uikit::UIRenderPanel>();
            // The slots come first with depth + 2 and the button follows with depth + 3, so with a
            // layer depth of 10 they get 12 and 13 and the button stays above the slots.
            panel->SetDepth(depth + extra);
            extra = 3;
        }
    }
    if (Module53Window::modelLayer) Module53Window::modelLayer->SetActive(on);
}

void Module53SlotPanel::OnStageALoaded(framework::LoadParam& loaded) {
    // Switching the stage off and on before the first load returns starts a second one, so an
    // earlier copy may already stand here.
    DestroyObject(stageModelA);
    stageModelA = Place(scene::InstantiateAsset(loaded.bundle, n::kModule53StageA), transform(), 1,
                        Vector3(138, -170, -20), Vector3(0, 0, 0));
    if (stageModelA) {
        scene::GameObjectUtil::RefreshShaders(stageModelA->transform(), false);
        // The player may have switched the models off while the bundle was loading, so the flag is
        // read again on arrival.
        if (!Module53RecordStore::ShowModels) stageModelA->SetActive(false);
    }
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53SlotPanel::OnStageBLoaded(framework::LoadParam& loaded) {
    DestroyObject(stageModelB);
    stageModelB = Place(scene::InstantiateAsset(loaded.bundle, n::kModule53StageB), transform(), 1,
                        Vector3(140, -166, -10), Vector3(0, 0, 0));
    if (stageModelB) {
        scene::GameObjectUtil::RefreshShaders(stageModelB->transform(), false);
        if (!Module53RecordStore::ShowModels) stageModelB->SetActive(false);
    }
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// The stage is shown as a pair, so a failure of either bundle hides whichever model is already
// there.
void Module53SlotPanel::OnStageLoadFailed(framework::LoadRequest&) {
    if (stageModelB) stageModelB->SetActive(false);
    if (stageModelA) stageModelA->SetActive(false);
}

void Module53SlotPanel::PlayResult() {
    framework::SoundFacade::Play(n::kModule53ResultSound, false);
    // The same id is not enough to replay: Hide destroys the model but leaves resultModelId, so
    // the handle is tested too. Otherwise the model would not be loaded again after the page was
    // hidden.
    if (resultModelId == Module53Data::displayId && resultModel) {
        if (pedestalModel) pedestalModel->SetActive(true);
        resultModel->SetActive(true);
        if (auto animation = resultModel->GetComponent<engine::Animation>()) animation->Play(n::kModule53ResultClip);
        LoadEffect();
        return;
    }
    resultModelId = Module53Data::displayId;
    if (resultModelId == 0) Module53Data::displayId = n::kModule53DefaultDisplayId;
    auto& loader = framework::ResourceLoader::Instance();
    loader.LoadBundle(FolderB(std::to_string(Module53Data::displayId)),
                      framework::LoadCallback(this, &Module53SlotPanel::OnResultModelLoaded), {}, {}, {}, 2);
    loader.LoadBundle(FolderA(n::kModule53Pedestal),
                      framework::LoadCallback(this, &Module53SlotPanel::OnPedestalLoaded), {}, {}, {}, 2);
}

void Module53SlotPanel::OnResultModelLoaded(framework::LoadParam& loaded) {
    DestroyObject(resultModel);
    resultModel = Place(scene::InstantiateAsset(loaded.bundle, std::to_string(Module53Data::displayId)), transform(),
                        120, Vector3(186, -230, -80), Vector3(30, 177, 0));
    if (resultModel)
        if (auto animation = resultModel->GetComponent<engine::Animation>()) animation->Play(n::kModule53ResultClip);
    // Called even when no model could be placed, so the show still goes on to FinishResult and the
    // action button comes back.
    LoadEffect();
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53SlotPanel::OnPedestalLoaded(framework::LoadParam& loaded) {
    DestroyObject(pedestalModel);
    pedestalModel = Place(scene::InstantiateAsset(loaded.bundle, n::kModule53Pedestal), transform(), 1,
                          Vector3(186, -250, -180), Vector3(22, 23, 16));
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53SlotPanel::LoadEffect() {
    if (!currentRecord) {
        FinishResult();
        return;
    }
    // The effect number is found under the record's id followed by the suffix. A 3 there loads
    // modelAssetNames[2].
    const int32_t index = ui::ConfigPath::GetInt(ConfigCache::Table4(),
                                                 std::to_string(currentRecord->recordId) + n::kModule53EffectKeySuffix);
    // An index outside 1-5 has no effect: the show ends at once.
    if (index < 1 || index > int32_t(modelAssetNames.size())) {
        FinishResult();
        return;
    }
    effectAssetName = modelAssetNames[size_t(index - 1)];
    framework::ResourceLoader::Instance().LoadBundle(
        FolderA(effectAssetName), framework::LoadCallback(this, &Module53SlotPanel::OnEffectLoaded), {},
        framework::LoadStatusCallback(this, &Module53SlotPanel::OnEffectStatus), {}, 2);
}

void Module53SlotPanel::OnEffectLoaded(framework::LoadParam& loaded) {
    DestroyObject(effectModel);
    effectModel = Place(scene::InstantiateAsset(loaded.bundle, effectAssetName), transform(), 10,
                        Vector3(168, -188, -20), Vector3(50, 120, 0));
    if (effectModel) {
        scene::GameObjectUtil::RefreshShaders(effectModel->transform(), false);
        tween::TweenEngine::StartMove(
            effectModel,
            tween::TweenEngine::BuildArgs({n::kModule53TweenPosition, Vector3(384, -121, -1), n::kModule53TweenTime,
                                           int32_t(2), n::kModule53TweenLocal, true}));
    }
    // The channel normally ends the show later. Without a channel it ends right here, because
    // otherwise "busy" would stay set and the button disabled.
    if (auto channel = framework::EventChannels::Get(n::kModule53TickChannel))
        channel->AddListener(30, 1, framework::ChannelListener(this, &Module53SlotPanel::FinishResult));
    else
        FinishResult();
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53SlotPanel::OnEffectStatus(framework::LoadRequest&) { FinishResult(); }

// Ends the show. The pedestal and the result model are only hidden, so PlayResult can reuse them,
// while the effect is destroyed. The waiting record goes into its slot now.
void Module53SlotPanel::FinishResult() {
    if (pedestalModel) pedestalModel->SetActive(false);
    if (resultModel) resultModel->SetActive(false);
    busy = false;
    DestroyObject(effectModel);
    if (currentRecord && slots.count(currentRecord->slot)) {
        Module53Util::RequestItemInfo(ParseInt(itemId), itemCount, amount);
        SetSlot(currentRecord->slot, currentRecord);
        Seen(currentRecord->recordId);
    }
    // Only a run that still holds a record frees the button. A second call finds currentRecord
    // empty and changes nothing more than visibility and "busy".
    if (currentRecord) {
        currentRecord.reset();
        if (actionButton) actionButton->SetEnabled(true);
        ready = true;
    }
}

void Module53SlotPanel::DestroyModels() {
    for (auto* go : {&pedestalModel, &resultModel, &effectModel, &stageModelA, &stageModelB}) DestroyObject(*go);
}

}  // namespace features
