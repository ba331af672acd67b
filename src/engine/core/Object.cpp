/*
 * Gives engine objects their ids and type names, and filters requests to destroy them or keep them
 * across scene loads. Destroy only queues an entry with a due time in the shared engine state,
 * while DestroyImmediate passes the object on within the call. Both refuse a Transform with a
 * logged error.
 */
#include "engine/core/Object.h"

#include <limits>
#include <typeinfo>

#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

// Ids start at 1, leaving 0 for empty handles; after the largest int the next is 1 again, avoiding
// signed overflow.
int NextInstanceId() {
    static int next = 0;
    if (next == std::numeric_limits<int>::max()) next = 0;
    return ++next;
}

}  // namespace

void ThrowMissingReference() {
    throw MissingReferenceException("The object has been destroyed but you are still trying to access it.");
}

Object::Object() : instanceId_(NextInstanceId()) {}
Object::Object(std::string name) : instanceId_(NextInstanceId()), name_(std::move(name)) {}
// The copy starts with both destroy flags false, even if the source's are set.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), instanceId_(NextInstanceId()), name_(other.name()) {}
Object::~Object() = default;

std::string Object::GetTypeName() const {
    // The registered name counts only for the exact dynamic type; otherwise the C++ name is used.
    if (const TypeInfo* t = Reflection::TypeOf(this); t && t->type() == typeid(*this)) return t->name();
    return ShortTypeName(typeid(*this));
}

std::string Object::ToString() const { return name() + " (" + GetTypeName() + ")"; }

void Object::Destroy(Object* obj, float t) {
    if (obj == nullptr || obj->destroyed_ || obj->destroying_) return;
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Debug::LogError("Can't destroy Transform component of '" + obj->name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    auto& s = detail::State();
    // Negative or NaN delays become 0: at time 10, t = 2.5 gives 12.5 and t = -1 gives 10.
    double delay = t > 0 ? double(t) : 0.0;
    // The weak reference keeps the queue from prolonging the object's life.
    s.destroys.push_back({obj->weak_from_this(), s.time + delay});
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Debug::LogError("Can't destroy Transform component of '" + obj->name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    detail::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (obj == nullptr || obj->destroyed_) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (go == nullptr) return;  // assets are not in any scene
    if (go->transform()->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    EngineAccess::dontDestroyOnLoad(go) = true;
}

}  // namespace engine
