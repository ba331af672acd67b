// What Module95, Module96 and the debug window ask of the scene and of
// other modules, connected here: Module95's gift window (the ranking
// board's model stage, Module20's purchase, Module75's request, the
// quantity window), Module96's replies over the scene's entities, the
// phrase panel's map and screen points and the debug window's test
// buttons.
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

// Returns a reference to the data manager's own pointer, not a copy. It can be null, so the
// callers below test it before they read from it.
const std::shared_ptr<framework::LocalPlayerData>& Own() { return framework::DataManager::Instance().LocalPlayer; }

// Gives 0 while there is no local player, so a caller cannot tell that case from a map whose id is
// 0.
int32_t OwnMapId() {
    const auto& own = Own();
    return own ? own->MapId : 0;
}

// Null has two meanings here: the registry has nothing under the id, or what it has is not a
// SceneEntity and the cast fails. Callers treat both as "no such entity".
std::shared_ptr<scene::SceneEntity> SceneEntityOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
}

// Only sends the open request as a notification. Nothing comes back, so a caller does not learn
// whether a window really opened.
void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

// ---------------------------------------------------------------- Module95

// The quantity window answers with a notification; this relay hands its
// count to the gift cell that asked, once.
class QuantityRelay final : public framework::Mediator {
public:
    // The registration and the HasMediator test in OpenQuantityWindow both use this name. They
    // must agree, or the test would not find the relay that is already registered.
    static constexpr const char* NAME = n::kModule95QuantityRelayName;
    // The same note name is handed to the quantity dialog when it is opened. If the two differed,
    // the dialog's answer would never reach this relay.
    static constexpr framework::NotificationDef<BodyTable> Chosen{n::kModule95QuantityChosenNote};

    QuantityRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Chosen.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const BodyTable* table = framework::BodyOf(Chosen, notification);
        // The callback is taken out of the slot before anything is checked or called. An answer
        // without a usable body therefore still uses up the question, and a callback that asks for
        // another quantity can fill the slot again without having it cleared afterwards.
        std::function<void(int32_t)> callback = std::exchange(pending, {});
        if (!table || !callback) return;
        auto it = table->find(ItemTableKeys::Count);
        // A missing count and a count stored as another type both end as null. The callback is
        // then dropped without being called, so the asker hears nothing.
        const int32_t* count = it == table->end() ? nullptr : it->second.TryAs<int32_t>();
        if (count) callback(*count);
    }

    // One slot for the whole program: a second question asked before the first is answered
    // replaces the first callback, which is then never called.
    static inline std::function<void(int32_t)> pending;
};

// Keeps no state of its own. The only thing that outlives a call is the callback waiting in
// QuantityRelay.
class Module95Windows final : public IModule95Windows {
public:
    // True as soon as the stage object exists, whether or not it is visible at the moment.
    bool GiftViewExists() override { return Module89ModelStage::Current.get() != nullptr; }
    void ShowGiftView() override {
        if (Module89ModelStage* stage = Module89ModelStage::Current.get()) stage->SetVisible(true);
    }
    void Purchase(int32_t kind, int32_t count, int32_t itemId) override {
        // The order takes the item id before the count, the reverse of this method's parameters.
        // All three are int32_t, so a swap would compile without complaint and buy the wrong
        // thing.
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
        // The catalogue's amount is written into the item because the item is all the dialog
        // receives. A row with amount 7 gives 7; an item without a row gives 0.
        item->count = row ? row->amount : 0;
        auto& facade = framework::AppFacade::Instance();
        // The relay is registered at the first question and stays registered; later questions find
        // it by name and reuse it.
        if (!facade.HasMediator(QuantityRelay::NAME)) facade.RegisterMediator(std::make_shared<QuantityRelay>());
        // Stored before the dialog opens, so an answer can never arrive ahead of its callback. The
        // early return for an unknown item comes before this line and leaves an earlier question's
        // callback untouched.
        QuantityRelay::pending = std::move(callback);
        Module09QuantityDialog::Instance()->Open(item, n::kModule95QuantityChosenNote, 0, false);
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
        // Cleared first, so that after a false result, or for an entity without data, the caller
        // reads 0 and not a leftover id.
        recordId = 0;
        auto entity = SceneEntityOf(id);
        if (!entity) return false;
        // A true result means the entity was found, not that something changed on screen: without
        // a root object there is nothing to switch, and the call still succeeds.
        if (entity->rootObject) entity->rootObject->SetActive(shown);
        if (entity->data) recordId = entity->data->EntityId;
        return true;
    }
    // The character is placed at the path's last cell at once.
    bool MoveEntity(int64_t id, const std::vector<std::pair<float, float>>& cells) override {
        auto entity = SceneEntityOf(id);
        if (!entity) return false;
        // An empty path is a success that moves nothing; false is kept for an unknown entity.
        if (cells.empty()) return true;
        const auto [x, y] = cells.back();
        if (entity->data) {
            // The record, the map position and the placement are all updated, so they agree on
            // where the character is. The record and PlaceAt take whole cells, cut towards zero,
            // while SetMapPosition keeps the fraction: a last cell of (5.7, 8.2) gives 5 and 8 in
            // the record and 5.7 and 8.2 there.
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
        // An item that is not found yields an empty name, so the caller needs no null test.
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
    // The root's height relative to its parent, or 0 when the controller or its root does not
    // exist.
    float HudRootY() override {
        Module82Controller* controller = Module82Controller::Current();
        return controller && controller->root ? controller->root->transform()->localPosition().y : 0;
    }
    // Carries a point from the scene into the UI's world by way of the screen: the scene camera
    // projects it, the UI camera turns the pixel back into a position. `out` is written only when
    // the result is true.
    bool EntityUiPoint(int64_t id, engine::Vector3& out) override {
        auto entity = SceneEntityOf(id);
        if (!entity || !entity->rootObject) return false;
        const auto cameras = engine::Camera::allCameras();
        engine::Camera* uiCamera = uikit::UICamera::GetMainCamera();
        // The first camera in the list is taken as the one showing the scene. Both cameras are
        // needed, one for each half of the conversion.
        if (cameras.empty() || !cameras.front() || !uiCamera) return false;
        const engine::Vector3 p = entity->rootObject->transform()->localPosition();
        // The entity's own height is replaced by 0 and its z lowered by 100, so an entity at (40,
        // 12, 250) is projected from (40, 0, 150).
        engine::Vector3 screen = cameras.front()->WorldToScreenPoint(engine::Vector3(p.x, 0, p.z - kTowardsCamera));
        // The depth was measured from the scene camera and means nothing to the UI camera, so it
        // is dropped before the way back.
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
        // The test object stands on the player's own cell, so without a player there is no place
        // for it.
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
        // Replaces whatever the shared list held. Without the clear, a second press would show 40
        // rows instead of 20.
        Module66Data::InfoEntries.clear();
        // The rows carry ids 0 to 19, repeated in firstNumber; name and the other two numbers are
        // the same in each row.
        for (int32_t i = 0; i < kTestEntries; ++i) {
            InfoEntry entry;
            entry.id = i;
            entry.firstNumber = i;
            entry.name = n::kDebugTestListText;
            entry.groupValue = kTestValueA;
            entry.thirdNumber = kTestValueB;
            Module66Data::InfoEntries.push_back(std::move(entry));
        }
        // Opened last, when the list is already filled.
        OpenWindow(n::kModule67WindowName, 0);
    }
    void OpenAll() override {
        // The flag is raised before the call and looked at again after it. If it was lowered in
        // the meantime, nothing more is done here; if it is still up, this method lowers it and
        // refreshes the entry buttons and the menu itself.
        ui::GameGlobals::OpenAllFlagB = true;
        ui::GameGlobals::OpenAll();
        if (!ui::GameGlobals::OpenAllFlagB) return;
        ui::GameGlobals::OpenAllFlagB = false;
        EntryButtonBar::Instance()->RefreshOpenStates();
        if (Module82Controller* controller = Module82Controller::Current())
            controller->RefreshMenu(controller->GetPrimary() ? controller->GetPrimary()->UpdateMapFlag() : true);
    }
};

// The interface is named by the caller and the service's type is deduced. Whatever was installed
// first stays, so a second installation changes nothing. Only the address is passed on, so the
// service must outlive its use.
template <class I, class T>
void InstallOnce(T& service) {
    if (!engine::Service<I>::Installed()) engine::Service<I>::Install(&service);
}

}  // namespace

void InstallModule86To100Services() {
    // Static, because their addresses are handed out below: they are built at the first call and
    // last until the program ends.
    static Module95Windows module95;
    static Module96Scene module96;
    static PhraseScene phrase;
    static DebugTargets debugTargets;
    InstallOnce<IModule95Windows>(module95);
    InstallOnce<IModule96Scene>(module96);
    InstallOnce<IPhraseScene>(phrase);
    InstallOnce<IDebugCommandTargets>(debugTargets);
}

}  // namespace features
