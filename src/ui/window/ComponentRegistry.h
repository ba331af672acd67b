// The registry of the code-built views by registry name. Each entry holds
// the view's class (its registered class name) until the view is first asked
// for with creation allowed: then a new game object gets a component of the
// class, and the entry keeps that view until it is released.
//
//   RegisteredView* v = ComponentRegistry::Instance().Get("Module65Window", true);
//
// The classes are registered by the areas that build them (in their
// RegisterTypes()); a row whose class is not registered yet gives no view
// and one error line. A name outside the table throws std::out_of_range.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace ui {

class RegisteredView;

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    // Forgets the live instance; the next Instance() builds a fresh one.
    static void ResetInstance();

    // The view of the name; with create set, made when there is none.
    RegisteredView* Get(const std::string& name, bool create);
    // The entry goes back to its class, so the next Get with create builds a
    // new view. Neither hides nor destroys the view. Unknown names are ignored.
    void Release(const std::string& name);
    bool Contains(const std::string& name) const { return views_.count(name) > 0; }
    std::size_t size() const { return views_.size(); }

    // One more entry (test scenes and tests); a name already present throws
    // std::invalid_argument.
    void AddEntry(const std::string& name, const std::string& className);
    // Another class under a registered name (a test's stand-in); the view
    // made under the old class is forgotten.
    void ReplaceEntry(const std::string& name, const std::string& className);

    // The table's view classes in order; each is also its registry name.
    static const std::vector<std::string>& TableClasses();

private:
    ComponentRegistry();
    void RegisterTypes();

    struct Entry {
        std::string className;
        engine::Handle<engine::Object> view;  // the RegisteredView while one exists
    };
    std::unordered_map<std::string, Entry> views_;
};

}  // namespace ui
