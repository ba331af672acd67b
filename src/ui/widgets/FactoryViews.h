// The small components the UI factory adds for their callers to set up: a
// holder of one target object, the tween parameters' slot, two named views,
// a view of three ints, the one shared instance of a component type, the
// icon cell with its own scale setter and the cell list with a callback.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "ui/grid/ItemListView.h"
#include "ui/widgets/IconCell.h"

namespace ui {

// Keeps one target object; setting it raises the rebuild flag.
class TargetHolderWidget : public engine::MonoBehaviour {
public:
    engine::Value target;
    bool rebuild = false;
    void SetTarget(engine::Value value) {
        target = std::move(value);
        rebuild = true;
    }
};

// Added by the factory only; its callers fill it.
class TweenParams : public engine::MonoBehaviour {};

// A view under a named object holding one value.
class NamedValueView : public engine::MonoBehaviour {
public:
    engine::Value value;
};

// A view under a named object.
class NamedChildView : public engine::MonoBehaviour {};

// A value and three ints set together.
class IntTripleView : public engine::MonoBehaviour {
public:
    engine::Value value;
    int32_t first = 0, second = 0, third = 0;
    void SetInts(int32_t a, int32_t b, int32_t c) {
        first = a;
        second = b;
        third = c;
    }
};

// The component type TypeInstanceRegistry keeps one instance of.
class SharedInstanceView : public engine::MonoBehaviour {};

// One shared instance per component type: Find gives the registered object
// of a type or none; Use hands a found object on (it becomes the current
// one of its type again, and is counted).
class TypeInstanceRegistry {
public:
    template <class T>
    static engine::Handle<T> Find() {
        auto it = Instances().find(std::type_index(typeid(T)));
        if (it == Instances().end()) return {};
        return engine::Handle<T>(dynamic_cast<T*>(it->second.get()));
    }
    template <class T>
    static void Register(const engine::Handle<T>& instance) {
        Instances()[std::type_index(typeid(T))] = engine::Handle<engine::Component>(instance.get());
    }
    template <class T>
    static void Use(const engine::Handle<T>& instance) {
        Register(instance);
        ++uses;
    }
    static void Clear() {
        Instances().clear();
        uses = 0;
    }
    static inline int32_t uses = 0;

private:
    static std::map<std::type_index, engine::Handle<engine::Component>>& Instances() {
        static std::map<std::type_index, engine::Handle<engine::Component>> instances;
        return instances;
    }
};

// The icon cell of one window: its scale goes through its own setter.
class ScaledIconCell : public IconCell {
public:
    virtual void SetLocalScale(float x, float y, float z);
};

// A scrolling list of cells with a callback its owner hands it.
class CellScrollList : public ItemListView {
public:
    std::function<std::string(int32_t, const std::string&)> callback;
};

}  // namespace ui
