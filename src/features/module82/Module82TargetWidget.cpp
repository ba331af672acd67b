// Module43's tracker panel shows its target in the main screen's target
// widget.
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "features/module43/Module43EntryCell.h"
#include "features/module82/Module82Item.h"
#include "features/module82/Module82Notes.h"
#include "framework/mvc/AppFacade.h"
#include "scene/entity/ActorEntity.h"
#include "scene/main/MainSceneHost.h"
#include "ui/UIFactory.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

// Stateless adapter: the widget object handed back by Create carries all the state, and the other
// calls find its Module82Item again by component lookup.
struct TargetWidget final : IModule43TargetWidget {
    engine::Handle<engine::GameObject> Create(engine::GameObject* parent, int32_t x, int32_t y, int32_t z) override {
        auto object = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
        auto item = object->AddComponent<Module82Item>();
        item->Build();
        item->SetCoordinates(x, y, z);
        object->AddComponent<uikit::UIRenderPanel>()->SetDepth(1);
        // Comes after Build and SetCoordinates, so the finished item starts in the false state
        // until Show passes true.
        item->Refresh(false);
        return object;
    }
    void Show(engine::GameObject* widget, bool shown) override {
        // A null widget, or one without the item component, yields an empty handle and the call
        // does nothing.
        if (auto item = widget ? widget->GetComponent<Module82Item>() : engine::Handle<Module82Item>())
            item->Refresh(shown);
    }
    void SetEntity(engine::GameObject* widget, const std::shared_ptr<framework::EntityData>& entity) override {
        if (auto item = widget ? widget->GetComponent<Module82Item>() : engine::Handle<Module82Item>())
            item->SetEntity(entity);
    }
};

}  // namespace

void InstallModule43TargetWidget() {
    // Install receives a raw pointer, so the object is a function static that outlives this call.
    static TargetWidget widget;
    engine::Service<IModule43TargetWidget>::Install(&widget);
}

}  // namespace features
