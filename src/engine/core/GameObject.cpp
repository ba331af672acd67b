/*
 * Runs the life of game objects: creating them, adding and finding components, switching trees on
 * and off, destroying them, delivering calls by name and copying them. New objects enter a shared
 * registry, and behaviours are also listed there by the steps they take part in. Activation
 * settles the flags of a whole subtree and then runs callbacks. Destruction runs callbacks, flags
 * objects as destroyed and moves them to a graveyard, which CompactLists frees later while closing
 * the gaps. Each object also carries a bitmask of the registered tests its components pass, which
 * has to be kept in step when components come and go.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/CloneContext.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/io/Assets.h"
#include "engine/scene/Transform.h"

namespace engine {

// --- creation ----------------------------------------------------------------

std::shared_ptr<GameObject> EngineAccess::NewGameObject(std::string name) {
    auto& s = detail::State();
    std::shared_ptr<GameObject> go(new GameObject(std::move(name)));
    auto t = std::make_shared<Transform>();
    t->gameObject_ = go.get();
    go->transform_ = t.get();
    // Has to come before the move below, which leaves t empty.
    go->MarkAdded(t.get());
    go->components_.push_back(std::move(t));
    // The slot that the push below fills. DestroyGameObjectNow uses it to reach the registry entry
    // without a search, and CompactLists rewrites it when entries move down.
    go->registryIndex_ = s.objects.size();
    s.objects.push_back(go);
    return go;
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

Handle<GameObject> GameObject::Create(std::string name) {
    return Handle<GameObject>(EngineAccess::NewGameObject(std::move(name)));
}

void GameObject::SetName(std::string name) {
    Object::SetName(std::move(name));
    if (transform_ != nullptr) transform_->TreeChanged();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    // Setting the same value again runs no callbacks. activeSelf_ is only this object's own
    // switch; RefreshActive combines it with the state of the parents.
    if (activeSelf_ == value || IsDestroyed()) return;
    activeSelf_ = value;
    detail::RefreshActive(this);
}

void GameObject::AddComponentFailed(const char* why) const {
    Debug::LogError("AddComponent on '" + name() + "' failed: " + why);
}

namespace {
// Slot i owns bit i of an object's marks, so 32 slots fill a uint32_t exactly. Slots are not given
// back, which keeps the meaning of a bit fixed.
struct MarkTests {
    detail::ComponentTest tests[32] = {};
    int count = 0;
};
MarkTests& Marks() {
    static MarkTests m;
    return m;
}
// One bit per passing test: a component that passes tests 0 and 3 gives 1 + 8 = 9.
uint32_t MarksOf(const Component* c) {
    const MarkTests& m = Marks();
    uint32_t bits = 0;
    for (int i = 0; i < m.count; ++i)
        if (m.tests[i](c)) bits |= 1u << i;
    return bits;
}
}  // namespace

// Or-ing can only set bits, which is enough for an addition. A removal needs RecountMarks, since
// another component may still pass the same test.
void GameObject::MarkAdded(const Component* c) { marks_ |= MarksOf(c); }

void GameObject::RecountMarks() {
    marks_ = 0;
    for (auto& c : components_)
        if (!c->IsDestroyed()) marks_ |= MarksOf(c.get());
}

// Returns the bit index of a test, and the same index if it was registered before. A null test or
// a 33rd distinct one gives -1, which a caller must not use as a shift count.
int detail::RegisterComponentMark(ComponentTest test) {
    MarkTests& m = Marks();
    for (int i = 0; i < m.count; ++i)
        if (m.tests[i] == test) return i;
    if (test == nullptr || m.count == 32) {
        Debug::LogError("RegisterComponentMark: no room for another component mark");
        return -1;
    }
    m.tests[m.count] = test;
    const uint32_t bit = 1u << m.count;
    // Components added earlier were marked without this test, so their objects get the bit here;
    // later ones get it through MarksOf.
    for (auto& go : State().objects) {
        if (!go) continue;
        for (auto& c : EngineAccess::components(go.get()))
            if (!c->IsDestroyed() && test(c.get())) EngineAccess::marks(go.get()) |= bit;
    }
    // The old count is the index: with two tests registered, the third returns 2 and owns bit
    // value 4.
    return m.count++;
}

namespace detail {

// The step lists hold raw pointers, while behaviours and startQueue share ownership. A destroyed
// behaviour must therefore leave the step lists before its owners let go of it, an order
// CompactLists keeps.
void AddBehaviour(std::shared_ptr<MonoBehaviour> mb, uint8_t steps) {
    auto& s = State();
    EngineAccess::Of(mb.get()).steps = steps;
    if (steps & kFixedStep) s.fixedSteppers.push_back(mb.get());
    if (steps & kUpdateStep) s.updaters.push_back(mb.get());
    if (steps & kLateStep) s.lateSteppers.push_back(mb.get());
    s.behaviours.push_back(mb);
    s.startQueue.push_back(std::move(mb));
}

}  // namespace detail

// Takes a non-null component and returns null if the object refuses it. The back link to this
// object is set before any callback, because ActivateBehaviour asks the behaviour for its game
// object.
Component* GameObject::AddComponentShared(std::shared_ptr<Component> component, uint8_t steps) {
    // The destroying flag is up while OnDisable and OnDestroy run, so those callbacks cannot add
    // to an object being torn down.
    if (IsDestroyed() || EngineAccess::destroying(this)) {
        AddComponentFailed("the game object is destroyed");
        return nullptr;
    }
    Component* c = component.get();
    EngineAccess::gameObject(c) = this;
    components_.push_back(component);
    MarkAdded(c);
    ++detail::State().hierarchyChanges;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        // This shared_ptr shares the ownership count of component but points at its MonoBehaviour
        // part, so no second owner count arises for the same object.
        detail::AddBehaviour(std::shared_ptr<MonoBehaviour>(component, mb), steps);
        // Awake and OnEnable thus run before the caller gets the component back. On an inactive
        // object they wait until RefreshActive turns it on.
        if (activeInHierarchy_) detail::ActivateBehaviour(mb);
    }
    return c;
}

Handle<Component> GameObject::AddComponent(std::string_view className) {
    const TypeInfo* t = Reflection::FindType(className);
    if (t == nullptr) {
        AddComponentFailed(("no class is registered as '" + std::string(className) + "'").c_str());
        return Handle<Component>();
    }
    if (t->type() == typeid(Transform)) {
        AddComponentFailed("a game object has exactly one Transform");
        return Handle<Component>();
    }
    // A class can be registered and still give nothing here, hence a second failure message apart
    // from the unknown name above.
    std::shared_ptr<Component> c = Reflection::Create<Component>(className);
    if (!c) {
        AddComponentFailed(("'" + std::string(className) + "' is not a component class that can be created").c_str());
        return Handle<Component>();
    }
    return Handle<Component>(AddComponentShared(std::move(c)));
}

Handle<Component> GameObject::GetComponent(std::string_view className) const {
    const TypeInfo* wanted = Reflection::FindType(className);
    if (wanted == nullptr) return Handle<Component>();
    for (auto& c : components_) {
        if (c->IsDestroyed()) continue;
        const TypeInfo* t = Reflection::TypeOf(c.get());
        // Base classes can be asked for too; the first live match in the order of adding wins. A
        // component without type information is passed over.
        if (t != nullptr && t->IsSubclassOf(wanted)) return Handle<Component>(c.get());
    }
    return Handle<Component>();
}

// --- look-ups ----------------------------------------------------------------

namespace detail {

// Lists parents before children: A with children B and D, where B has child C, gives A, B, C, D.
// DestroyGameObjectNow relies on this for its callback order.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : EngineAccess::children(go->transform())) CollectSubtree(child->gameObject(), out);
}

Component* FindComponent(const GameObject* go, ComponentTest test) {
    if (go == nullptr) return nullptr;
    for (auto& c : EngineAccess::components(go)) {
        // Components of a destroyed game object stay in its list with only their flag set, so
        // being listed does not mean being live.
        if (!c->IsDestroyed() && test(c.get())) return c.get();
    }
    return nullptr;
}

namespace {
// Searches depth first, the object before its children. An inactive object ends its whole branch,
// since nothing below it can be active in the hierarchy.
Component* FindInChildren(const GameObject* go, ComponentTest test, bool includeInactive) {
    if (!includeInactive && !go->activeInHierarchy()) return nullptr;
    if (Component* c = FindComponent(go, test)) return c;
    for (Transform* child : EngineAccess::children(go->transform())) {
        if (Component* c = FindInChildren(child->gameObject(), test, includeInactive)) return c;
    }
    return nullptr;
}
void CollectInChildren(const GameObject* go, ComponentTest test, bool includeInactive, std::vector<Component*>& out) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : EngineAccess::components(go)) {
        if (!c->IsDestroyed() && test(c.get())) out.push_back(c.get());
    }
    for (Transform* child : EngineAccess::children(go->transform())) {
        CollectInChildren(child->gameObject(), test, includeInactive, out);
    }
}
}  // namespace

Component* FindComponentInChildren(const GameObject* go, ComponentTest test, bool includeInactive) {
    return go == nullptr ? nullptr : FindInChildren(go, test, includeInactive);
}

Component* FindComponentInParent(const GameObject* go, ComponentTest test) {
    for (const Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        // Skips an inactive object but keeps climbing, because its ancestors may still be active.
        // The search starts at go itself.
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (Component* c = FindComponent(t->gameObject(), test)) return c;
    }
    return nullptr;
}

std::vector<Component*> FindComponents(const GameObject* go, ComponentTest test) {
    std::vector<Component*> out;
    if (go == nullptr) return out;
    for (auto& c : EngineAccess::components(go)) {
        if (!c->IsDestroyed() && test(c.get())) out.push_back(c.get());
    }
    return out;
}

std::vector<Component*> FindComponentsInChildren(const GameObject* go, ComponentTest test, bool includeInactive) {
    std::vector<Component*> out;
    if (go != nullptr) CollectInChildren(go, test, includeInactive, out);
    return out;
}

std::vector<Component*> FindAllComponents(ComponentTest test, bool includeInactive) {
    std::vector<Component*> out;
    for (auto& go : State().objects) {
        // Destroyed objects leave null slots in the registry until CompactLists runs, so loops
        // over it have to test for null first.
        if (!go || go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (auto& c : EngineAccess::components(go.get())) {
            if (!c->IsDestroyed() && test(c.get())) out.push_back(c.get());
        }
    }
    return out;
}

std::vector<GameObject*> AllGameObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    for (auto& go : State().objects) {
        if (!go || go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        out.push_back(go.get());
    }
    return out;
}

}  // namespace detail

// Splits off the first name and leaves the rest to Transform::Find: "/Body/Arm/Hand" is rooted,
// with first "Body" and rest "Arm/Hand". Only active objects are found. Without a leading slash
// the first name may match at any depth.
Handle<GameObject> GameObject::Find(std::string_view path) {
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto& go : detail::State().objects) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
        if (rooted && go->transform()->parent() != nullptr) continue;
        if (go->name() != first) continue;
        // A trailing slash also leaves rest empty, so "Arm/" finds the same object as "Arm".
        if (rest.empty()) return Handle<GameObject>(go.get());
        Transform* t = go->transform()->Find(rest);
        // When the rest of the path fails below this object, the loop goes on to the next one with
        // the same first name.
        if (t != nullptr && t->gameObject()->activeInHierarchy()) return Handle<GameObject>(t->gameObject());
    }
    return Handle<GameObject>();
}

// --- activation and destruction --------------------------------------------

namespace detail {

namespace {
// A copy of the list that shares ownership: callbacks may add or remove components without
// upsetting the loop, and a removed one stays alive until the loop is done with it.
std::vector<std::shared_ptr<Component>> Snapshot(GameObject* go) { return EngineAccess::components(go); }
}  // namespace

// Runs Awake at most once per behaviour, then OnEnable if it is due. The awoken flag goes up
// before the call, so that an Awake which leads back here does not run again.
void ActivateBehaviour(MonoBehaviour* mb) {
    auto& st = EngineAccess::Of(mb);
    if (!st.awoken) {
        st.awoken = true;
        EngineAccess::Awake(mb);
    }
    // Awake may have destroyed or disabled the behaviour or switched its object off, so everything
    // is read afresh from here on.
    if (mb->IsDestroyed() || EngineAccess::destroying(mb)) return;
    GameObject* go = mb->gameObject();
    if (mb->enabled() && go->activeInHierarchy() && !EngineAccess::enabledNotified(mb)) {
        EngineAccess::enabledNotified(mb) = true;
        EngineAccess::OnEnable(mb);
    }
}

// OnDisable runs only for a behaviour that was told OnEnable. Clearing the flag first keeps a
// nested call from running it twice.
void DeactivateBehaviour(MonoBehaviour* mb) {
    if (EngineAccess::enabledNotified(mb)) {
        EngineAccess::enabledNotified(mb) = false;
        EngineAccess::OnDisable(mb);
    }
}

void RefreshActive(GameObject* root) {
    ++State().hierarchyChanges;
    // First every flag, then the callbacks, parents before children, so a
    // callback sees the whole tree in its new state.
    std::vector<std::pair<GameObject*, bool>> changed;
    // Stops where the state does not change, since the objects below depend only on that state and
    // their own switches. If a parent goes off and a child was already off by its own switch, the
    // child's branch is left alone. The lambda gets itself as self because it cannot name itself.
    auto visit = [&](auto& self, GameObject* go) -> void {
        Transform* parent = go->transform()->parent();
        bool now = EngineAccess::activeSelf(go) && (parent == nullptr || parent->gameObject()->activeInHierarchy());
        if (now == go->activeInHierarchy()) return;
        EngineAccess::activeInHierarchy(go) = now;
        changed.emplace_back(go, now);
        for (Transform* child : EngineAccess::children(go->transform())) self(self, child->gameObject());
    };
    visit(visit, root);
    for (auto& [go, active] : changed) {
        // An earlier callback may have destroyed this object or flipped it again. In the latter
        // case the nested RefreshActive has already handled the newer state, and going on would
        // announce the old one.
        if (go->IsDestroyed() || EngineAccess::destroying(go) || go->activeInHierarchy() != active) continue;
        for (auto& c : Snapshot(go)) {
            auto* mb = dynamic_cast<MonoBehaviour*>(c.get());
            if (mb == nullptr || mb->IsDestroyed() || EngineAccess::destroying(mb)) continue;
            if (go->activeInHierarchy() != active) break;
            if (active) {
                ActivateBehaviour(mb);
            } else {
                DeactivateBehaviour(mb);
                // Routines stop here because the object went inactive; DeactivateBehaviour on its
                // own leaves them running.
                StopAllRoutines(mb);
            }
        }
    }
}

namespace {

// Keeps the object allocated until CompactLists, so raw pointers still held further up the call
// stack do not dangle as soon as it is destroyed.
void Bury(std::shared_ptr<Object> obj) { State().graveyard.push_back(std::move(obj)); }

void FinishBehaviour(MonoBehaviour* mb) {
    StopAllRoutines(mb);
    CancelInvokes(mb);
}

void DestroyComponentNow(Component* c) {
    State().destroyedSinceCompact = true;
    ++State().hierarchyChanges;
    GameObject* go = c->gameObject();
    // Raised before the callbacks, so a DestroyNow on the same component from OnDisable or
    // OnDestroy returns at once. The destroyed flag follows only after them, so they still see a
    // live component.
    EngineAccess::destroying(c) = true;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        DeactivateBehaviour(mb);
        // A behaviour that never became active has had no Awake and gets no OnDestroy either.
        if (EngineAccess::Of(mb).awoken) EngineAccess::OnDestroy(mb);
        FinishBehaviour(mb);
    }
    EngineAccess::destroyed(c) = true;
    if (go != nullptr) {
        auto& list = EngineAccess::components(go);
        // Looked up only now, as the callbacks may have changed the list. Bury takes its own
        // reference before erase drops the one in the list.
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            Bury(*it);
            list.erase(it);
        }
        EngineAccess::RecountMarks(go);
    }
}

void DestroyGameObjectNow(GameObject* root) {
    auto& s = State();
    s.destroyedSinceCompact = true;
    ++s.hierarchyChanges;
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    // The whole tree is flagged before the first callback, so that destroying any member from a
    // callback does nothing and adding components to it is refused.
    for (GameObject* go : tree) {
        EngineAccess::destroying(go) = true;
        for (auto& c : EngineAccess::components(go)) EngineAccess::destroying(c.get()) = true;
    }
    // OnDisable everywhere first, then OnDestroy, each parents first.
    for (GameObject* go : tree) {
        if (!go->activeInHierarchy()) continue;
        for (auto& c : Snapshot(go)) {
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) DeactivateBehaviour(mb);
        }
    }
    for (GameObject* go : tree) {
        for (auto& c : Snapshot(go)) {
            auto* mb = dynamic_cast<MonoBehaviour*>(c.get());
            if (mb != nullptr && EngineAccess::Of(mb).awoken && !mb->IsDestroyed()) EngineAccess::OnDestroy(mb);
        }
    }
    // Whatever the callbacks hung below it goes too.
    tree.clear();
    CollectSubtree(root, tree);
    Transform* rt = root->transform();
    // Only the root is cut from its parent; the links inside the tree stay as they are.
    if (Transform* parent = rt->parent()) {
        parent->TreeChanged();
        auto& siblings = EngineAccess::children(parent);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), rt), siblings.end());
        EngineAccess::parent(rt) = nullptr;
    }
    for (GameObject* go : tree) {
        EngineAccess::destroying(go) = true;
        for (auto& c : EngineAccess::components(go)) {
            EngineAccess::destroying(c.get()) = true;
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) FinishBehaviour(mb);
            EngineAccess::destroyed(c.get()) = true;
        }
        EngineAccess::marks(go) = 0;  // none of its components is live now
        EngineAccess::destroyed(go) = true;
        size_t index = EngineAccess::registryIndex(go);
        // The slot turns into a null gap rather than being erased, which would shift the later
        // objects and make their registryIndex wrong.
        if (index < s.objects.size() && s.objects[index].get() == go) {
            Bury(std::move(s.objects[index]));
            s.objects[index] = nullptr;
        }
    }
}

}  // namespace

void DestroyNow(Object* obj) {
    if (obj == nullptr || obj->IsDestroyed() || EngineAccess::destroying(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // A Transform goes only together with its game object, so a request for it alone is
        // ignored without a message.
        if (dynamic_cast<Transform*>(c) != nullptr) return;
        DestroyComponentNow(c);
    } else {
        // Other objects have no callbacks to run, so the flags are all that changes here.
        EngineAccess::destroying(obj) = true;
        EngineAccess::destroyed(obj) = true;
    }
}

void ProcessDestroys() {
    auto& s = State();
    std::vector<DestroyRequest> later;
    // Requests made by the callbacks below are handled in this same pass.
    for (size_t i = 0; i < s.destroys.size(); ++i) {
        // Copied, not referenced: callbacks may append to destroys and move its storage. That is
        // also why the loop uses an index and reads the size each time.
        DestroyRequest req = s.destroys[i];
        // A request due at 5.0 waits while the time is 4.9 and is carried out once it reaches 5.0.
        if (req.due > s.time) {
            later.push_back(std::move(req));
            continue;
        }
        // The request does not keep its target alive; one that has already been freed is simply
        // dropped.
        if (std::shared_ptr<Object> obj = req.target.lock()) {
            DestroyNow(obj.get());
            // An asset destroyed this way also leaves the asset store, as
            // one destroyed at once does.
            if (dynamic_cast<GameObject*>(obj.get()) == nullptr && dynamic_cast<Component*>(obj.get()) == nullptr)
                Assets::Destroy(obj.get());
        }
    }
    s.destroys = std::move(later);
}

void CompactLists() {
    auto& s = State();
    if (!s.startQueue.empty())
        std::erase_if(s.startQueue, [](auto& b) { return b->IsDestroyed() || EngineAccess::started(b.get()); });
    // Reads and clears the bits in one go. They name the step lists that some behaviour has left,
    // so the others need no scan.
    if (const uint8_t left = std::exchange(s.stepsLeftSinceCompact, uint8_t(0))) {
        const std::pair<std::vector<MonoBehaviour*>*, uint8_t> lists[] = {
            {&s.fixedSteppers, kFixedStep}, {&s.updaters, kUpdateStep}, {&s.lateSteppers, kLateStep}};
        for (const auto& entry : lists) {
            const uint8_t step = entry.second;
            if (left & step)
                std::erase_if(*entry.first,
                              [step](MonoBehaviour* b) { return (EngineAccess::leftSteps(b) & step) != 0; });
        }
    }
    if (!s.destroyedSinceCompact && s.graveyard.empty()) return;
    s.destroyedSinceCompact = false;
    // The objects before the first gap keep their places (and their indices).
    size_t out = size_t(std::find(s.objects.begin(), s.objects.end(), nullptr) - s.objects.begin());
    // Slides live objects down in order: [A, null, B, null, C] starts with out = 1, puts B at 1
    // and C at 2, and ends with size 3.
    for (size_t i = out; i < s.objects.size(); ++i) {
        if (!s.objects[i]) continue;
        EngineAccess::registryIndex(s.objects[i].get()) = out;
        if (out != i) s.objects[out] = std::move(s.objects[i]);
        ++out;
    }
    s.objects.resize(out);
    // The raw pointers go before the owning lists and the graveyard let go, as IsDestroyed must
    // still be callable on each behaviour.
    for (auto* list : {&s.fixedSteppers, &s.updaters, &s.lateSteppers})
        std::erase_if(*list, [](MonoBehaviour* b) { return b->IsDestroyed(); });
    std::erase_if(s.behaviours, [](auto& b) { return b->IsDestroyed(); });
    // Freeing may run destructors that touch the engine; take the list first.
    auto dead = std::move(s.graveyard);
    // A moved-from vector is valid but not promised to be empty. Whatever the destructors bury
    // from here on waits for the next call.
    s.graveyard.clear();
    dead.clear();
}

}  // namespace detail

// --- calls by name -------------------------------------------------------------

namespace {

// Calls the method on each live component that has it, not just the first. Finding it counts as
// received even if CallByName then reports wrong parameters, so no second error about a missing
// receiver follows.
bool Deliver(GameObject* go, std::string_view method, const Value* arg) {
    if (go == nullptr || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    bool received = false;
    auto snapshot = EngineAccess::components(go);
    for (auto& c : snapshot) {
        if (c->IsDestroyed()) continue;
        const TypeInfo* t = Reflection::TypeOf(c.get());
        const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
        if (m == nullptr) continue;
        received = true;
        detail::CallByName(c.get(), *m, arg);
    }
    return received;
}

bool DeliverDown(GameObject* go, std::string_view method, const Value* arg) {
    if (go == nullptr || !go->activeInHierarchy()) return false;
    bool received = Deliver(go, method, arg);
    // Children as they are now; a handler may change the list.
    std::vector<Handle<Transform>> children;
    for (Transform* child : EngineAccess::children(go->transform())) children.emplace_back(child);
    for (auto& child : children) {
        // A child destroyed by an earlier handler yields null from its handle and is passed over.
        if (Transform* t = child.get()) received |= DeliverDown(t->gameObject(), method, arg);
    }
    return received;
}

bool DeliverUp(GameObject* go, std::string_view method, const Value* arg) {
    bool received = false;
    Handle<GameObject> current(go);
    while (GameObject* g = current.get()) {
        received |= Deliver(g, method, arg);
        // The handler may have destroyed g, and then there is no parent to climb to. An object
        // that is merely inactive receives nothing, but the walk goes on above it.
        if (!current) break;
        Transform* parent = g->transform()->parent();
        current = parent ? Handle<GameObject>(parent->gameObject()) : Handle<GameObject>();
    }
    return received;
}

void NoReceiver(std::string_view method, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver) {
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver!");
    }
}

}  // namespace

void GameObject::SendMessage(std::string_view method, SendMessageOptions options) {
    if (!Deliver(this, method, nullptr)) NoReceiver(method, options);
}
void GameObject::SendMessage(std::string_view method, const Value& arg, SendMessageOptions options) {
    if (!Deliver(this, method, &arg)) NoReceiver(method, options);
}
void GameObject::BroadcastMessage(std::string_view method, SendMessageOptions options) {
    if (!DeliverDown(this, method, nullptr)) NoReceiver(method, options);
}
void GameObject::BroadcastMessage(std::string_view method, const Value& arg, SendMessageOptions options) {
    if (!DeliverDown(this, method, &arg)) NoReceiver(method, options);
}
void GameObject::SendMessageUpwards(std::string_view method, SendMessageOptions options) {
    if (!DeliverUp(this, method, nullptr)) NoReceiver(method, options);
}
void GameObject::SendMessageUpwards(std::string_view method, const Value& arg, SendMessageOptions options) {
    if (!DeliverUp(this, method, &arg)) NoReceiver(method, options);
}

namespace detail {

// The result tells whether the method belongs to this object, not whether it ran: a wrong
// parameter count logs an error and still gives true.
bool CallByName(Object* obj, const MethodInfo& m, const Value* arg) {
    Instance inst = Reflection::Bind(obj);
    if (!inst) return false;
    // The method may be declared in a base class, so the pointer is first adjusted to that base
    // part of the object.
    void* self = inst.type->Upcast(inst.self, m.owner);
    if (self == nullptr) return false;
    if (m.parameterCount == 1 && arg == nullptr) {
        Debug::LogError("Failed to call function " + m.name + " of class " + obj->GetTypeName() +
                        ". Calling function " + m.name + " with no parameters but the function requires 1.");
        return true;
    }
    if (m.parameterCount > 1) {
        Debug::LogError("Failed to call function " + m.name + " of class " + obj->GetTypeName() +
                        ". Calling function " + m.name + " with 1 parameter but the function requires " +
                        std::to_string(m.parameterCount) + ".");
        return true;
    }
    // A method without parameters can be reached by a message that carries an argument; the
    // argument is dropped.
    const Value* a = m.parameterCount == 0 ? nullptr : arg;
    if (m.isCoroutine) {
        auto* mb = dynamic_cast<MonoBehaviour*>(obj);
        if (mb == nullptr) return true;
        Isolated(obj, m.name, [&] { StartRoutine(mb, m.start(self, a), m.name); });
    } else {
        Isolated(obj, m.name, [&] { m.call(self, a); });
    }
    return true;
}

}  // namespace detail

// --- Instantiate ---------------------------------------------------------------

struct CloneAccess {
    // Maps the instance ID of each source object to its copy.
    static std::unordered_map<int, Object*>& copies(CloneContext& ctx) { return ctx.copies_; }
    static std::vector<std::function<void()>>& fixups(CloneContext& ctx) { return ctx.fixups_; }
};

namespace {

// Copies only objects and transforms, so that each object in the tree has its counterpart before
// any component is cloned. The root "Lamp" becomes "Lamp(Clone)"; children keep their names.
GameObject* CopyTree(GameObject* src, Transform* copyParent, CloneContext& ctx,
                     std::vector<std::pair<GameObject*, GameObject*>>& pairs, bool isRoot) {
    std::shared_ptr<GameObject> copy = EngineAccess::NewGameObject(isRoot ? src->name() + "(Clone)" : src->name());
    GameObject* c = copy.get();
    c->SetTag(src->tag());
    c->SetLayer(src->layer());
    EngineAccess::activeSelf(c) = src->activeSelf();
    EngineAccess::activeInHierarchy(c) = false;  // activated once the tree is complete
    Transform* st = src->transform();
    Transform* ct = c->transform();
    ct->SetLocalPosition(st->localPosition());
    ct->SetLocalRotation(st->localRotation());
    ct->SetLocalScale(st->localScale());
    if (copyParent != nullptr) {
        // Linked directly instead of through SetParent, so the local values just copied stay
        // untouched.
        EngineAccess::parent(ct) = copyParent;
        EngineAccess::children(copyParent).push_back(ct);
    }
    CloneAccess::copies(ctx)[src->GetInstanceID()] = c;
    CloneAccess::copies(ctx)[st->GetInstanceID()] = ct;
    pairs.emplace_back(src, c);
    for (Transform* child : EngineAccess::children(st)) CopyTree(child->gameObject(), ct, ctx, pairs, false);
    return c;
}

}  // namespace

// Given a component, copies the whole game object it sits on, children included, and returns the
// counterpart of that component.
Object* Object::InstantiateObject(Object* original, Transform* parent, bool hasParent, bool worldPositionStays) {
    if (original == nullptr || original->IsDestroyed()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* srcRoot = dynamic_cast<GameObject*>(original);
    if (srcRoot == nullptr) {
        if (auto* comp = dynamic_cast<Component*>(original)) srcRoot = comp->gameObject();
    }
    if (srcRoot == nullptr) {
        Debug::LogError("Instantiate copies game objects and components; " + original->GetTypeName() +
                        " cannot be copied");
        return nullptr;
    }
    CloneContext ctx;
    std::vector<std::pair<GameObject*, GameObject*>> pairs;
    GameObject* copyRoot = CopyTree(srcRoot, nullptr, ctx, pairs, true);
    for (auto& [src, copy] : pairs) {
        for (auto& c : std::vector<std::shared_ptr<Component>>(EngineAccess::components(src))) {
            // CopyTree has already made and filled the Transform of each copy.
            if (c->IsDestroyed() || dynamic_cast<Transform*>(c.get()) != nullptr) continue;
            std::shared_ptr<Component> cc;
            detail::Isolated(c.get(), "Clone", [&] { cc = c->Clone(ctx); });
            if (!cc) {
                Debug::LogWarning("Instantiate: " + c->GetTypeName() + " on '" + src->name() +
                                  "' has no Clone and is left out of the copy");
                continue;
            }
            CloneAccess::copies(ctx)[c->GetInstanceID()] = cc.get();
            // Attached by hand rather than through AddComponentShared, which could call Awake
            // before the rest of the tree is there.
            EngineAccess::gameObject(cc.get()) = copy;
            EngineAccess::components(copy).push_back(cc);
            EngineAccess::MarkAdded(copy, cc.get());
            if (auto* mb = dynamic_cast<MonoBehaviour*>(cc.get())) {
                // A copy of the same class declares the same steps.
                uint8_t steps = detail::kAllSteps;
                auto* from = dynamic_cast<MonoBehaviour*>(c.get());
                // If Clone returned an object of another class, the source's steps may not fit it,
                // so it keeps all of them.
                if (from != nullptr && typeid(*from) == typeid(*mb)) steps = EngineAccess::Of(from).steps;
                detail::AddBehaviour(std::shared_ptr<MonoBehaviour>(cc, mb), steps);
            }
        }
    }
    // Runs once all copies exist, so a fixup can point to any of them, and before activation, so
    // Awake sees the finished references.
    for (auto& fix : CloneAccess::fixups(ctx)) fix();

    Transform* st = srcRoot->transform();
    Transform* ct = copyRoot->transform();
    // The copy has no parent yet, so its local pose is its world pose. A source at (1,0,0) under
    // an unrotated, unscaled parent at (5,0,0) puts it at (6,0,0). With a parent and
    // worldPositionStays false, the copied local values stand.
    if (!hasParent || parent == nullptr || worldPositionStays) {
        ct->SetLocalPosition(st->position());
        ct->SetLocalRotation(st->rotation());
    }
    if (hasParent && parent != nullptr) ct->SetParent(parent, worldPositionStays);
    // CopyTree left each copy marked inactive, so an active root counts as a change here and wakes
    // the tree, parents first.
    detail::RefreshActive(copyRoot);

    if (original == srcRoot) return copyRoot;
    // A component that had no Clone is not in the map, and the lookup then gives null although the
    // tree was copied.
    return CloneAccess::copies(ctx)[original->GetInstanceID()];
}

}  // namespace engine
