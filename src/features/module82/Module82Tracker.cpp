/*
 * Keeps a portrait and three map-dependent buttons in step with one tracked entity id, held in a
 * static field. Show turns the selected id into a tracked id through Module03Data, and ShowEntity
 * resolves that to an entity or falls back to Hide. A click resolves the id again, makes the
 * entity the current selection and asks navigation to go there. The overlay service at the end
 * creates the marker on the first show, reuses it afterwards and dismisses it on request.
 */
#include "features/module82/Module82Tracker.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module03/Module03Data.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Item.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/EntityTable.h"
#include "framework/data/SceneMath.h"
#include "framework/sound/SoundFacade.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

using ui::UIFactory;

// Both ends of the range count: 21107 gives 0, while 21108 gives 2. Map 0, passed when there is no
// local player, also gives 2.
int32_t Module03Tracker::ModeForMap(int32_t mapId) {
    if (mapId == 40101) return 1;
    if (mapId >= 21101 && mapId <= 21107) return 0;
    return 2;
}

void Module03Tracker::Awake() {
    Instance = this;
    Build();
}

void Module03Tracker::OnDestroy() {
    // The id is static and would outlive the component, so it is cleared here.
    TrackedEntityId = 0;
    Module03Data::Instance().ClearTrackLists();
    // The portrait hangs under the HUD root, not under this object, so it has to be destroyed
    // explicitly.
    if (portrait) engine::Object::Destroy(portrait->gameObject());
    portrait = {};
    // The comparison keeps a newer marker registered if it has already replaced this one.
    if (Instance == this) Instance = nullptr;
}

void Module03Tracker::Build() {
    gameObject()->SetName(kObjectName);
    Module82Controller* hud = Module82Controller::Current();
    engine::GameObject* root = hud && hud->root ? hud->root.get() : ui::UIRoots::UIRoot();
    auto object = UIFactory::AddChildAt(root, 0, 0, 0);
    portrait = object->AddComponent<Module82Item>();
    portrait->Build();
    portrait->SetCoordinates(-414, -50, 0);
    object->AddComponent<uikit::UIRenderPanel>()->SetDepth(1);
    uikit::UIEventRelay::Get(object.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module03Tracker::OnClick);
    portrait->Refresh(false);
    buttonA = UIFactory::CreateButton(root, names::kModule82MarkSprite, -347, -40);
    buttonB = UIFactory::CreateButton(root, names::kModule82SecondMarkSprite, -348, -40);
    buttonC = UIFactory::CreateButton(root, names::kModule82PanelSprite, -315, -40);
    if (buttonA) buttonA->SetDepth(-1);
    if (buttonB) buttonB->SetDepth(-1);
    if (buttonC) buttonC->SetDepth(-2);
    SetMode(0);
}

void Module03Tracker::SetMode(int32_t mode) {
    // Modes are applied only when all three buttons exist; otherwise, or for a mode outside 0 to
    // 2, their visibility stays as it was.
    if (!buttonA || !buttonB || !buttonC) return;
    if (mode < 0 || mode > 2) return;
    // Mode 1 shows A and C, mode 2 shows B and C, mode 0 shows none.
    buttonA->gameObject()->SetActive(mode == 1);
    buttonB->gameObject()->SetActive(mode == 2);
    buttonC->gameObject()->SetActive(mode != 0);
}

void Module03Tracker::Show(int64_t selectedId) {
    if (selectedId == 0) {
        Hide();
        return;
    }
    // A lookup that yields 0 needs no check here, because ShowEntity treats it as nothing to show
    // and hides.
    TrackedEntityId = Module03Data::Instance().FindTrackedEntity(selectedId);
    ShowEntity();
}

void Module03Tracker::Hide() {
    TrackedEntityId = 0;
    if (!portrait) return;
    portrait->Refresh(false);
    SetMode(0);
}

// The buttons are children of the root, so they are destroyed one by one. Destroying the own
// object then leads to OnDestroy, which removes the portrait and clears the track lists.
void Module03Tracker::Dismiss() {
    Hide();
    for (auto* button : {&buttonA, &buttonC, &buttonB})
        if (*button) engine::Object::Destroy((*button)->gameObject());
    engine::Object::Destroy(gameObject());
}

void Module03Tracker::ShowEntity() {
    framework::EntityPtr entity = TrackedEntityId != 0 ? ui::EntityRegistry::GetByKey(TrackedEntityId) : nullptr;
    if (!entity || !entity->GetData() || !portrait) {
        Hide();
        return;
    }
    portrait->Refresh(true);
    // The aliasing constructor points at the entity's data but shares ownership of the entity, so
    // the data's owner lives as long as the portrait holds this pointer.
    portrait->SetEntity(std::shared_ptr<framework::EntityData>(entity, entity->GetData()));
    auto own = framework::DataManager::Instance().LocalPlayer;
    SetMode(ModeForMap(own ? own->MapId : 0));
}

void Module03Tracker::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    auto own = framework::DataManager::Instance().LocalPlayer;
    // The click sound has already played; with no tracked id, or with the own character tracked,
    // nothing else happens.
    if (TrackedEntityId == 0 || (own && own->EntityId == TrackedEntityId)) return;
    framework::EntityPtr tracked = ui::EntityRegistry::GetByKey(TrackedEntityId);
    if (!tracked) return;
    scene::TargetSelection::selectedId = TrackedEntityId;
    // The own character takes the entity as its target (its mark, the
    // host's selection), then walks to it.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance())
        if (auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(tracked)) player->SetTarget(entity);
    // Navigation works from the id alone, so it still runs when there is no player or the entity
    // is not a SceneEntity.
    if (ui::IEntityNavigation* navigation = ui::popup::EntityNavigation())
        navigation->GoToEntity(TrackedEntityId);
    else
        engine::Debug::Log("Module03Tracker: no navigation to the tracked entity");
}

namespace {

class HudModule03Overlay final : public IModule03Overlay {
public:
    // The map panels show Module03's side panel (once) and take it down,
    // except on the two maps where it stays.
    void SetOverlayMode(bool on) override {
        Module82MapPanels* panels = Module82MapPanels::instance;
        if (!panels) {
            engine::Debug::Log("main screen: no map panels for Module03's overlay mode");
            return;
        }
        panels->Toggle(Module82MapPanels::Module03Panel, on);
    }
    void ShowTracker(bool show) override {
        if (!show) {
            if (Module03Tracker::Instance) Module03Tracker::Instance->Dismiss();
            return;
        }
        // Created once; later calls only pass the current selection to the existing marker. Awake
        // sets Instance, which is why it is read again below.
        if (!Module03Tracker::Instance) {
            engine::GameObject* parent = ui::GameObjectUtil::GetSlot18();
            if (!parent) parent = ui::UIRoots::UIRoot();
            UIFactory::AddChildComponent<Module03Tracker>(parent, 0, -18, 0);
        }
        if (Module03Tracker::Instance) Module03Tracker::Instance->Show(scene::TargetSelection::selectedId);
    }
};

}  // namespace

void InstallModule03Overlay() {
    static HudModule03Overlay overlay;
    // An overlay that is already installed is kept.
    if (!engine::Service<IModule03Overlay>::Installed()) engine::Service<IModule03Overlay>::Install(&overlay);
}

}  // namespace features
