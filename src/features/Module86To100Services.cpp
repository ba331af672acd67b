// What Modules 86-100 and the debug window ask of the scene and of other
// modules, connected here: Module95's gift window (the ranking board's
// model stage, Module20's purchase, Module75's request, the quantity
// window), Module98's window (the model viewer's models, the shared window
// table, the scene's tap area, the exchange amount), the target button and
// Module96's replies over the scene's entities, the phrase panel's map and
// screen points, the debug window's test buttons and Module92's event
// record on the count window.
#include "features/Module86To100Services.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugWindow.h"
#include "features/instance/InfoPanel.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/models/CharacterShowcase.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module100/Module100Names.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67Names.h"
#include "features/module75/Module75Data.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/module89/Module89Window.h"
#include "features/module92/Module92.h"
#include "features/module93/TargetCycleButton.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module95/Module95Scene.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/module98/Module98Data.h"
#include "features/notes/SharedNotes.h"
#include "features/settings/EntityDisplayFilter.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/entity/SceneEntity.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/services/ActionIndicator.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/WindowManager.h"
#include "uikit/input/UICamera.h"

namespace features {

namespace {

namespace n = names;
using framework::EntityKind;

const std::shared_ptr<framework::LocalPlayerData>& Own() { return framework::DataManager::Instance().LocalPlayer; }

int32_t OwnMapId() {
    const auto& own = Own();
    return own ? own->MapId : 0;
}

// An entity id's decimal text; none for any other text.
std::optional<int64_t> IdOfKey(const std::string& key) {
    if (key.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const int64_t id = std::stoll(key, &used);
        if (used != key.size()) return std::nullopt;
        return id;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::shared_ptr<scene::SceneEntity> SceneEntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
}

std::shared_ptr<scene::SceneEntity> SceneEntityOf(const std::string& key) {
    const std::optional<int64_t> id = IdOfKey(key);
    return id ? SceneEntityOf(*id) : nullptr;
}

void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

// ---------------------------------------------------------------- Module95

// The quantity window answers with a notification; this relay hands its
// count to the gift cell that asked, once.
class QuantityRelay final : public framework::Mediator {
public:
    static constexpr const char* NAME = n::kModule95QuantityRelayName;
    static constexpr framework::NotificationDef<BodyTable> Chosen{n::kModule95QuantityChosenNote};

    QuantityRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Chosen.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const BodyTable* table = framework::BodyOf(Chosen, notification);
        std::function<void(int32_t)> callback = std::exchange(pending, {});
        if (!table || !callback) return;
        auto it = table->find(ItemTableKeys::Count);
        const int32_t* count = it == table->end() ? nullptr : it->second.TryAs<int32_t>();
        if (count) callback(*count);
    }

    static inline std::function<void(int32_t)> pending;
};

class Module95Windows final : public IModule95Windows {
public:
    bool GiftViewExists() override { return Module89ModelStage::Current.get() != nullptr; }
    void ShowGiftView() override {
        if (Module89ModelStage* stage = Module89ModelStage::Current.get()) stage->SetVisible(true);
    }
    void Purchase(int32_t kind, int32_t count, int32_t itemId) override {
        framework::Send(framework::AppFacade::Instance(), Module20Note::SendMsg0189,
                        Module20Order{kind, itemId, count, {}});
    }
    void RequestModule75() override { framework::Send(framework::AppFacade::Instance(), Module75Note::QueryList1); }
    // The item menu's quantity dialog, limited to the count held; an item
    // the tables do not know opens nothing.
    void OpenQuantityWindow(const std::string& itemId, std::function<void(int32_t)> callback) override {
        std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemDataFor(itemId);
        if (!item) {
            engine::Debug::LogWarning("Module95: no item " + itemId + " to ask a quantity for");
            return;
        }
        const std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(itemId);
        item->count = row ? row->amount : 0;
        auto& facade = framework::AppFacade::Instance();
        if (!facade.HasMediator(QuantityRelay::NAME)) facade.RegisterMediator(std::make_shared<QuantityRelay>());
        QuantityRelay::pending = std::move(callback);
        Module09QuantityDialog::Instance()->Open(item, n::kModule95QuantityChosenNote, 0, false);
    }
};

// ---------------------------------------------------------------- Module98

void SetModelViewerModelsVisible(bool visible) {
    ModelViewerWindow* viewer = ModelViewerWindow::Instance();
    if (!viewer) return;
    for (const auto& model : viewer->shownObjects)
        if (model) model->SetActive(visible);
}

void SetTapAreaEnabled(bool enabled) {
    scene::MainScene* main = scene::MainScene::Current();
    if (!main || !main->tapArea) return;
    if (auto box = main->tapArea->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

bool WindowShown(const std::string& name) {
    for (const auto& window : ui::WindowManager::ShownWindows())
        if (window && window->name() == name) return true;
    return false;
}

class Module98Neighbours final : public IModule98Neighbours {
public:
    static constexpr int32_t kFirstWindowKey = 1033, kWindowKeys = 5;

    void WindowOpening() override {
        SetModelViewerModelsVisible(false);
        const auto table = framework::ConfigTables::Instance().Get(n::kModule98SharedWindowTable);
        if (table && table->IsObject()) {
            for (int32_t k = 0; k < kWindowKeys; ++k) {
                const std::string key = std::string(n::kModule98SharedWindowKeyPrefix) +
                                        std::to_string(kFirstWindowKey + k) + n::kModule98SharedWindowKeySuffix;
                const std::optional<std::string> name = ui::ConfigPath::GetString(table.get(), key);
                if (name && !name->empty() && WindowShown(*name)) OpenWindow(*name, 2);
            }
        }
        SetTapAreaEnabled(false);
    }
    void WindowClosing() override {
        SetModelViewerModelsVisible(true);
        SetTapAreaEnabled(true);
    }
    int64_t ExchangeAmount() override {
        const auto& own = Own();
        return own && own->Wallet ? own->Wallet->First : 0;
    }
};

// ---------------------------------------------------------------- target button

// The kinds the button's rules name: the first, fourth and sixth of the
// shared entity kinds (a near entity, the players the 20000-29999 maps do
// not let it target, the kind whose nearness makes a player need a route).
class TargetCycleScene final : public ITargetCycleScene {
public:
    std::vector<TargetCycleCandidate> Scan() override {
        scene::TargetSelector& selector = scene::TargetSelector::Instance();
        selector.Rebuild();
        std::vector<TargetCycleCandidate> out;
        for (const scene::TargetCandidate& c : selector.Candidates()) {
            TargetCycleCandidate candidate;
            candidate.EntityKey = std::to_string(c.entityId);
            candidate.Distance = c.distance;
            if (c.data) {
                candidate.Kind = c.data->kind;
                candidate.IsPlayer = c.data->isPlayer;
                candidate.Status = c.data->status;
            }
            out.push_back(std::move(candidate));
        }
        return out;
    }
    int32_t CurrentMapId() override { return OwnMapId(); }
    // The client runs in no special mode.
    std::string ModeText() override { return {}; }
    int32_t KindA() override { return EntityKind::Kind257; }
    int32_t KindD() override { return EntityKind::Kind259; }
    int32_t KindF() override { return EntityKind::Kind261; }
    bool Exists(const std::string& key) override { return SceneEntityOf(key) != nullptr; }
    bool IsHostile(const std::string& key) override {
        auto entity = SceneEntityOf(key);
        return entity && entity->data && ui::GameGlobals::IsHostile(*entity->data);
    }
    std::string SelectedId() override {
        const int64_t id = scene::SkillTargetState::selectedTargetId;
        return id == 0 ? std::string() : std::to_string(id);
    }
    void SetSelectedId(const std::string& key) override {
        scene::SkillTargetState::selectedTargetId = IdOfKey(key).value_or(0);
    }
    void SetTargeted(const std::string& key, bool on) override {
        if (auto entity = SceneEntityOf(key)) entity->SetSelected(on);
    }
    bool RouteTo(const std::string& key) override {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(SceneEntityOf(key));
        auto* host = engine::Service<scene::ITargetingHost>::Find();
        return actor && host && host->Navigate(*actor);
    }
};

// ---------------------------------------------------------------- Module96

class Module96Scene final : public IModule96Scene {
public:
    int64_t OwnId() override {
        const auto& own = Own();
        return own ? own->EntityId : 0;
    }
    bool SetEntityShown(int64_t id, bool shown, int64_t& recordId) override {
        recordId = 0;
        auto entity = SceneEntityOf(id);
        if (!entity) return false;
        if (entity->rootObject) entity->rootObject->SetActive(shown);
        if (entity->data) recordId = entity->data->EntityId;
        return true;
    }
    // The character is placed at the path's last cell at once.
    bool MoveEntity(int64_t id, const std::vector<std::pair<float, float>>& cells) override {
        auto entity = SceneEntityOf(id);
        if (!entity) return false;
        if (cells.empty()) return true;
        const auto [x, y] = cells.back();
        if (entity->data) {
            entity->data->MapX = int32_t(x);
            entity->data->MapY = int32_t(y);
        }
        entity->SetMapPosition(x, y);
        entity->PlaceAt(int32_t(x), int32_t(y));
        return true;
    }
    void PlayEffect(const std::string& name) override { scene::QueuedPrefabLoader::Enqueue(name); }
    std::string ItemName(int32_t itemId) override {
        auto item = ui::ItemUtil::GetItemDataFor(std::to_string(itemId));
        return item ? item->itemName : std::string();
    }
    void StartScene(std::shared_ptr<net::Msg0707> record) override {
        Module95Scene::Start(std::make_shared<Module95Scene>(), std::move(record));
    }
    void EndScene() override {
        if (auto running = Module95Scene::running) running->End();
    }
    void CloseAllWindows() override { ui::WindowManager::Close(); }
};

// ---------------------------------------------------------------- phrase panel

class PhraseScene final : public IPhraseScene {
public:
    static constexpr float kTowardsCamera = 100;

    int32_t CurrentMapId() override { return OwnMapId(); }
    float HudRootY() override {
        Module82Controller* controller = Module82Controller::Current();
        return controller && controller->root ? controller->root->transform()->localPosition().y : 0;
    }
    bool EntityUiPoint(int64_t id, engine::Vector3& out) override {
        auto entity = SceneEntityOf(id);
        if (!entity || !entity->rootObject) return false;
        const auto cameras = engine::Camera::allCameras();
        engine::Camera* uiCamera = uikit::UICamera::GetMainCamera();
        if (cameras.empty() || !cameras.front() || !uiCamera) return false;
        const engine::Vector3 p = entity->rootObject->transform()->localPosition();
        engine::Vector3 screen = cameras.front()->WorldToScreenPoint(engine::Vector3(p.x, 0, p.z - kTowardsCamera));
        screen.z = 0;
        out = uiCamera->ScreenToWorldPoint(screen);
        return true;
    }
};

// ---------------------------------------------------------------- debug window

class DebugTargets final : public IDebugCommandTargets {
public:
    static constexpr int32_t kTestEntries = 20;
    static constexpr int32_t kTestValueA = 212314, kTestValueB = 324234;

    void SpawnTestObject(int64_t id) override {
        const auto& own = Own();
        if (!own) {
            engine::Debug::LogWarning("debug: no local player to place a test object by");
            return;
        }
        auto data = std::make_shared<scene::PlacedObjectData>();
        data->EntityId = id;
        data->Kind = EntityKind::Kind2049;
        data->KindText = n::kDebugSpawnKindText;
        data->ModelName = n::kDebugSpawnModel;
        data->MapX = own->MapX;
        data->MapY = own->MapY;
        ui::EntityRegistry::CreatePlacedModel(data);
    }
    void Collect() override { engine::Resources::UnloadUnusedAssets(); }
    void WalkTo(int32_t x, int32_t y) override {
        if (scene::MainScene* main = scene::MainScene::Current()) main->WalkLocalPlayerTo(float(x), float(y));
    }
    void ShowIndicator(float x, float y) override { scene::ActionIndicator::Instance().ShowAt(true, x, y); }
    void SetFilterMode(int32_t mode) override { EntityDisplayFilter::Instance().Mode = mode; }
    void ShowTestList() override {
        Module66Data::InfoEntries.clear();
        for (int32_t i = 0; i < kTestEntries; ++i) {
            InfoEntry entry;
            entry.id = i;
            entry.firstNumber = i;
            entry.name = n::kDebugTestListText;
            entry.groupValue = kTestValueA;
            entry.thirdNumber = kTestValueB;
            Module66Data::InfoEntries.push_back(std::move(entry));
        }
        OpenWindow(n::kModule67WindowName, 0);
    }
    void OpenAll() override {
        ui::GameGlobals::OpenAllFlagB = true;
        ui::GameGlobals::OpenAll();
        if (!ui::GameGlobals::OpenAllFlagB) return;
        ui::GameGlobals::OpenAllFlagB = false;
        EntryButtonBar::Instance()->RefreshOpenStates();
        if (Module82Controller* controller = Module82Controller::Current())
            controller->RefreshMenu(controller->GetPrimary() ? controller->GetPrimary()->UpdateMapFlag() : true);
    }
};

// ---------------------------------------------------------------- Module92

// The event record goes to the count window when one is there, shown a
// moment later; without one nothing is shown.
class Module92EventHost final : public IModule92EventHost {
public:
    void ShowRecord(const std::shared_ptr<Module20Record>& record) override {
        Module20View* view = Module20Runner::Existing();
        if (!view || !record) return;
        Module20Item item = ui::ItemUtil::GetItemDataFor(std::to_string(record->itemId));
        if (!item) {
            engine::Debug::LogWarning("Module92: no item " + std::to_string(record->itemId) + " for the event record");
            return;
        }
        item->shopRecord = record;
        view->InvokeLater(item);
    }
};

// The character showcase's stage gets the own character: a holder of the
// name under the stage, the model built into it as it loads. The holder is
// the showcase's to destroy; the model goes with it.
struct ShowcaseScene final : IShowcaseScene {
    std::shared_ptr<scene::PlayerModelPreview> preview;
    engine::Handle<engine::GameObject> BuildModelUnder(const std::string& name, engine::GameObject* parent) override {
        engine::Handle<engine::GameObject> holder = IShowcaseScene::BuildModelUnder(name, parent);
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return holder;
        // A copy of the own character's record: the preview marks its record
        // as out of the scene, which the own character is not.
        preview = std::make_shared<scene::PlayerModelPreview>();
        preview->Build(holder.get(), std::make_shared<framework::PlayerData>(*own), {}, 0, 0, 0, 0, 0, 0, 1.0f);
        return holder;
    }
};

template <class I, class T>
void InstallOnce(T& service) {
    if (!engine::Service<I>::Installed()) engine::Service<I>::Install(&service);
}

}  // namespace

void InstallModule86To100Services() {
    static Module95Windows module95;
    static Module98Neighbours module98;
    static TargetCycleScene targetCycle;
    static Module96Scene module96;
    static PhraseScene phrase;
    static DebugTargets debugTargets;
    static Module92EventHost module92;
    // Kept to the end of the run: its preview's channels may be gone by then.
    static ShowcaseScene& showcase = *new ShowcaseScene;
    InstallOnce<IModule95Windows>(module95);
    InstallOnce<IModule98Neighbours>(module98);
    InstallOnce<ITargetCycleScene>(targetCycle);
    InstallOnce<IModule96Scene>(module96);
    InstallOnce<IPhraseScene>(phrase);
    InstallOnce<IDebugCommandTargets>(debugTargets);
    InstallOnce<IModule92EventHost>(module92);
    InstallOnce<IShowcaseScene>(showcase);
}

}  // namespace features
