// Game objects: a name, a tag, a layer, an active switch, one Transform and
// an ordered list of components. Children hang off the Transform.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject final : public Object {
public:
    // A new, active game object at the root of the active scene, with its
    // Transform. The engine owns it; keep the handle.
    static Handle<GameObject> Create(std::string name = "New Game Object");

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    // Renamed, it tells the transforms above it (Transform::treeChanges).
    void SetName(std::string name) override;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // 0..31; anything else is refused with an error.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Activation cascades: every game object below whose active-in-hierarchy
    // state changes gets Awake (first time) / OnEnable or OnDisable on its
    // behaviours, parents before children; deactivation stops coroutines.
    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Awake and OnEnable run inside this call when the game object is active
    // in the hierarchy (OnEnable only if the component is enabled); Start
    // runs later, before the component's first Update.
    template <class T>
    Handle<T> AddComponent();
    // By registered class name (Reflection.h); empty with an error when the
    // name is unknown or not a component.
    Handle<Component> AddComponent(std::string_view className);

    template <class T>
    Handle<T> GetComponent() const;
    // By registered class name (the class or a registered subclass).
    Handle<Component> GetComponent(std::string_view className) const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Handle<T> GetComponentInParent() const;
    template <class T>
    std::vector<Handle<T>> GetComponents() const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;
    int componentCount() const { return int(components_.size()); }
    // Whether one of this object's live components passes the test that
    // detail::RegisterComponentMark answered `mark` for; kept as components
    // come and go, so that a per-frame search can skip the objects without.
    bool HasComponentMark(int mark) const { return mark >= 0 && mark < 32 && (marks_ >> mark & 1u) != 0; }

    // Calls `method` on every component of this game object that declares
    // it (disabled ones too). A handler without parameters is called even
    // when an argument is passed. Inactive game objects receive nothing.
    // With RequireReceiver, no receiver at all is an error in the log.
    void SendMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view method, const Value& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This game object and every active one below it.
    void BroadcastMessage(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view method, const Value& arg,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This game object and each of its ancestors.
    void SendMessageUpwards(std::string_view method, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view method, const Value& arg,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // An active game object by name anywhere in the loaded scenes, or by path
    // "a/b/c" (the first name anywhere, the rest children below it; a leading
    // '/' makes the first name a root). Empty when nothing matches.
    static Handle<GameObject> Find(std::string_view nameOrPath);

private:
    friend struct EngineAccess;
    explicit GameObject(std::string name);
    // `steps`: the per-frame steps a behaviour's class declares (all of them
    // when its class is not known here).
    Component* AddComponentShared(std::shared_ptr<Component> component, uint8_t steps = detail::kAllSteps);
    void AddComponentFailed(const char* why) const;
    // The marks after `c` joined the list, and after one left it.
    void MarkAdded(const Component* c);
    void RecountMarks();

    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    int sceneIndex_ = 0;        // the scene it belongs to (see Scene.h)
    size_t registryIndex_ = 0;  // position in the engine's list
    uint32_t marks_ = 0;        // see HasComponentMark
};

namespace detail {
// A number (0..31) for a component test that every game object keeps the
// answer of (see HasComponentMark); the same test gets the same number.
// The objects that exist already are looked through once. A test must
// depend only on the component's class.
int RegisterComponentMark(ComponentTest test);
std::vector<Component*> FindAllComponents(ComponentTest test, bool includeInactive);
std::vector<GameObject*> AllGameObjects(bool includeInactive);
}  // namespace detail

// Every component of type T (or every GameObject) in the loaded scenes, in
// creation order; only those on active game objects unless includeInactive.
template <class T>
std::vector<Handle<T>> FindObjectsOfType(bool includeInactive = false) {
    if constexpr (std::is_same_v<T, GameObject>) {
        std::vector<Handle<GameObject>> out;
        for (GameObject* go : detail::AllGameObjects(includeInactive)) out.emplace_back(go);
        return out;
    } else {
        return detail::ToHandles<T>(detail::FindAllComponents(&detail::IsA<T>, includeInactive));
    }
}
template <class T>
Handle<T> FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? Handle<T>() : all.front();
}

// --- templates -------------------------------------------------------------

template <class T>
Handle<T> GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a component class");
    if constexpr (std::is_same_v<T, Transform>) {
        AddComponentFailed("a game object has exactly one Transform");
        return Handle<T>();
    } else {
        uint8_t steps = detail::kAllSteps;
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) steps = detail::DeclaredSteps<T>();
        return Handle<T>(static_cast<T*>(AddComponentShared(std::make_shared<T>(), steps)));
    }
}
template <class T>
Handle<T> GameObject::GetComponent() const {
    return Handle<T>(static_cast<T*>(detail::FindComponent(this, &detail::IsA<T>)));
}
template <class T>
Handle<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    return Handle<T>(static_cast<T*>(detail::FindComponentInChildren(this, &detail::IsA<T>, includeInactive)));
}
template <class T>
Handle<T> GameObject::GetComponentInParent() const {
    return Handle<T>(static_cast<T*>(detail::FindComponentInParent(this, &detail::IsA<T>)));
}
template <class T>
std::vector<Handle<T>> GameObject::GetComponents() const {
    return detail::ToHandles<T>(detail::FindComponents(this, &detail::IsA<T>));
}
template <class T>
std::vector<Handle<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    return detail::ToHandles<T>(detail::FindComponentsInChildren(this, &detail::IsA<T>, includeInactive));
}

}  // namespace engine
