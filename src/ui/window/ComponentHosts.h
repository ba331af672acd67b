// Views that take component classes before they are built. A class given
// before the build waits in the pending list and is attached, in order,
// when the view builds (when it starts, or on an explicit Build); after the
// build it is attached at once. Each attached component sits on a child
// object of its own, named after the class.
//
//   auto host = go->AddComponent<PageHostView>();
//   host->AttachPage<SummaryPage>(0);   // before the build: waits
//   host->AttachPage<DetailPage>(1);
//   ...                                 // Start: pages 0 and 1 attached
//
// ComponentHostView attaches components by class; PageHostView attaches
// pages by class and page index (the pending list's order stands for the
// index of a page attached before the build).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

namespace ui {

// A component class: its name and how to add it to an object.
struct ComponentClass {
    std::string name;
    std::function<engine::Handle<engine::Component>(engine::GameObject*)> add;

    template <class T>
    static ComponentClass Of() {
        return {engine::ShortTypeName(typeid(T)),
                [](engine::GameObject* go) -> engine::Handle<engine::Component> { return go->AddComponent<T>(); }};
    }
};

class ComponentHostView : public engine::MonoBehaviour {
public:
    bool built = false;
    std::vector<ComponentClass> pending;
    std::vector<engine::Handle<engine::Component>> attached;

    // The component when the view is built; none while it waits.
    template <class T>
    engine::Handle<T> AttachComponent() {
        if (built) return Attach(ComponentClass::Of<T>()).template As<T>();
        pending.push_back(ComponentClass::Of<T>());
        return nullptr;
    }
    // Attaches at once, on a new child object named after the class.
    engine::Handle<engine::Component> Attach(const ComponentClass& type);
    // Attaches the pending classes in order; once.
    void Build();

protected:
    void Start() override { Build(); }
};

class PageHostView : public engine::MonoBehaviour {
public:
    static constexpr const char* kPagePrefix = "Page";

    bool built = false;
    std::vector<ComponentClass> pending;
    // The pages by index (none where no page was attached).
    std::vector<engine::Handle<engine::Component>> pages;

    template <class T>
    engine::Handle<T> AttachPage(int32_t index) {
        if (built) return Attach(ComponentClass::Of<T>(), index).template As<T>();
        pending.push_back(ComponentClass::Of<T>());
        return nullptr;
    }
    // Attaches at once as page `index` (a negative index is refused and
    // logged); a page already there is replaced.
    engine::Handle<engine::Component> Attach(const ComponentClass& type, int32_t index);
    void Build();

protected:
    void Start() override { Build(); }
};

}  // namespace ui
