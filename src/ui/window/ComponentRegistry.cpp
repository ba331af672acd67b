#include "ui/window/ComponentRegistry.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/window/RegisteredView.h"

namespace ui {

namespace {

std::unique_ptr<ComponentRegistry>& Live() {
    static std::unique_ptr<ComponentRegistry> live;
    return live;
}

}  // namespace

ComponentRegistry& ComponentRegistry::Instance() {
    if (!Live()) Live().reset(new ComponentRegistry());
    return *Live();
}

void ComponentRegistry::ResetInstance() { Live().reset(); }

ComponentRegistry::ComponentRegistry() { RegisterTypes(); }

void ComponentRegistry::RegisterTypes() {
    for (const std::string& cls : TableClasses()) AddEntry(cls, cls);
}

void ComponentRegistry::AddEntry(const std::string& name, const std::string& className) {
    if (!views_.emplace(name, Entry{className, {}}).second)
        throw std::invalid_argument("component registry: '" + name + "' is registered twice");
}

void ComponentRegistry::ReplaceEntry(const std::string& name, const std::string& className) {
    views_.erase(name);
    AddEntry(name, className);
}

RegisteredView* ComponentRegistry::Get(const std::string& name, bool create) {
    auto it = views_.find(name);
    if (it == views_.end()) throw std::out_of_range("component registry: no view is registered as '" + name + "'");
    Entry& e = it->second;
    // A view destroyed behind the registry's back counts as none.
    RegisteredView* view = dynamic_cast<RegisteredView*>(e.view.get());
    if (view == nullptr && create) {
        // Named after its entry from the start: a view its own class opens
        // (no window-open request names it) is shown, and taken off the
        // lists of open windows, under that name.
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
        engine::Handle<engine::Component> c = go->AddComponent(e.className);
        view = dynamic_cast<RegisteredView*>(c.get());
        if (view == nullptr) {
            engine::Debug::LogError("component registry: '" + e.className + "' is not a registered view class");
            engine::Object::DestroyImmediate(go.get());
            return nullptr;
        }
        e.view = engine::Handle<engine::Object>(view);
    }
    return view;
}

void ComponentRegistry::Release(const std::string& name) {
    auto it = views_.find(name);
    if (it == views_.end()) return;
    it->second.view = nullptr;
}

}  // namespace ui
