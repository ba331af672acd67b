/*
 * Turns component classes into live components, each on a new child object at the host's origin.
 * Build runs once and hands the waiting classes to Attach, the same path that later requests take
 * directly.
 */
#include "ui/window/ComponentHosts.h"

#include "engine/core/Log.h"
#include "ui/UIFactory.h"

namespace ui {

engine::Handle<engine::Component> ComponentHostView::Attach(const ComponentClass& type) {
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    go->SetName(type.name);
    engine::Handle<engine::Component> component = type.add(go.get());
    attached.push_back(component);
    return component;
}

void ComponentHostView::Build() {
    if (built) return;
    built = true;
    // built is already true and the list is moved out first, so a component that attaches another
    // one to this host while being added goes straight to Attach and does not alter the list being
    // walked.
    std::vector<ComponentClass> waiting = std::move(pending);
    pending.clear();
    for (const ComponentClass& type : waiting) Attach(type);
}

engine::Handle<engine::Component> PageHostView::Attach(const ComponentClass& type, int32_t index) {
    if (index < 0) {
        engine::Debug::LogWarning("page host " + gameObject()->name() + ": no page index " + std::to_string(index) +
                                  " for " + type.name);
        return nullptr;
    }
    // Grows to fit: index 3 with one page present makes four slots, with 1 and 2 empty.
    if (size_t(index) >= pages.size()) pages.resize(size_t(index) + 1);
    // Destroys the old page's whole child object, not just its component.
    if (pages[size_t(index)]) engine::Object::Destroy(pages[size_t(index)]->gameObject());
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    go->SetName(kPagePrefix + std::to_string(index) + "_" + type.name);
    pages[size_t(index)] = type.add(go.get());
    return pages[size_t(index)];
}

void PageHostView::Build() {
    if (built) return;
    built = true;
    std::vector<ComponentClass> waiting = std::move(pending);
    pending.clear();
    for (size_t i = 0; i < waiting.size(); ++i) Attach(waiting[i], int32_t(i));
}

}  // namespace ui
