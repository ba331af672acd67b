/*
 * Holds the table of registered classes and answers look-ups, creation, calls and field access by
 * name. Registration fills the table; a look-up then finds a TypeInfo, walks its chain of bases
 * for the member, and moves the object pointer to the class that registered it before the stored
 * thunk runs. Everything shares one registry, created on first use, whose entries are never
 * removed, so TypeInfo pointers stay valid while it lives.
 */
#include "engine/core/Reflection.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct Registry {
    // Owned through pointers, so growth of the vector does not move the entries that the maps and
    // other TypeInfos point at.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // Dynamic type -> most derived registered class (null when none).
    std::unordered_map<std::type_index, const TypeInfo*> resolved;
    // Handle types of registered members.
    std::unordered_map<std::type_index, HandleType> handles;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

// Number of registered ancestors: 0 for a class without a base, 2 for C in a chain C, B, A. The
// bound of 64 ends the walk even if the chain loops.
int Depth(const TypeInfo* t) {
    int d = 0;
    for (const TypeInfo* b = t->base(); b != nullptr && d < 64; b = b->base()) ++d;
    return d;
}

}  // namespace

// --- TypeInfo --------------------------------------------------------------

const TypeInfo* TypeInfo::base() const {
    if (baseType_ == nullptr) return nullptr;
    // Resolved on demand, so a base may be registered after its subclass. Only a hit is
    // remembered; a base still unregistered is looked for again next time.
    if (baseCache_ == nullptr) baseCache_ = Reflection::FindType(*baseType_);
    return baseCache_;
}

bool TypeInfo::IsSubclassOf(const TypeInfo* other) const {
    if (other == nullptr) return false;
    int guard = 0;
    for (const TypeInfo* t = this; t != nullptr && guard < 64; t = t->base(), ++guard) {
        if (t == other) return true;
    }
    return false;
}

// The nearest class wins, so a subclass entry hides a base's entry of the same name, and among
// equal names in one class the first registered wins. The result points into that class's vector,
// so adding another method to the class can invalidate it.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    int guard = 0;
    for (const TypeInfo* t = this; t != nullptr && guard < 64; t = t->base(), ++guard) {
        for (const MethodInfo& m : t->methods_) {
            if (m.name == name) return &m;
        }
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    int guard = 0;
    for (const TypeInfo* t = this; t != nullptr && guard < 64; t = t->base(), ++guard) {
        for (const FieldInfo& f : t->fields_) {
            if (f.name == name) return &f;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t != nullptr && chain.size() < 64; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain was collected from this class upwards; walking it backwards puts the root's fields
    // first. A name registered in both base and subclass appears twice.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& f : (*it)->fields_) out.push_back(&f);
    }
    return out;
}

// Climbs one registered base at a time, because a void pointer carries no type and a base part may
// lie at another address than the whole object. The ancestor test comes before the cast, so asking
// for the class itself returns self unchanged.
void* TypeInfo::Upcast(void* self, const TypeInfo* ancestor) const {
    const TypeInfo* t = this;
    int guard = 0;
    while (t != nullptr && self != nullptr && guard++ < 64) {
        if (t == ancestor) return self;
        if (t->toBase_ == nullptr) return nullptr;
        // The cast belongs to the class t stands for now, so it must run before t moves to the
        // base.
        self = t->toBase_(self);
        t = t->base();
    }
    return nullptr;
}

std::shared_ptr<void> TypeInfo::CreateRaw() const { return factory_ ? factory_() : nullptr; }

// --- Reflection ------------------------------------------------------------

void Reflection::RegisterHandleType(const std::type_info& handle, const HandleType& info) {
    // emplace keeps an existing entry, so the several members that share one handle type may each
    // register it.
    Reg().handles.emplace(std::type_index(handle), info);
}

const HandleType* Reflection::FindHandleType(const std::type_info& handle) {
    const Registry& r = Reg();
    auto it = r.handles.find(std::type_index(handle));
    return it != r.handles.end() ? &it->second : nullptr;
}

TypeInfo* Reflection::Register(const std::type_info& type, std::string name) {
    Registry& r = Reg();
    // A new class may be a closer match for a dynamic type resolved earlier, so the remembered
    // answers are dropped.
    r.resolved.clear();
    auto byType = r.byType.find(std::type_index(type));
    // Registering a type again returns its existing entry under its first name, even when the new
    // name differs.
    if (byType != r.byType.end()) {
        TypeInfo* t = byType->second;
        if (t->name_ != name) {
            Debug::LogError("Reflection: " + ShortTypeName(type) + " is registered as '" + t->name_ + "', not as '" +
                            name + "'");
        }
        return t;
    }
    if (r.byName.count(name) != 0) {
        // Two classes under one name: the first keeps the name, the second is
        // reachable by its C++ type only.
        Debug::LogError("Reflection: the class name '" + name + "' is already taken by " +
                        ShortTypeName(r.byName[name]->type()));
        auto t = std::make_unique<TypeInfo>();
        t->name_ = std::move(name);
        t->type_ = &type;
        TypeInfo* raw = t.get();
        r.types.push_back(std::move(t));
        r.byType[std::type_index(type)] = raw;
        return raw;
    }
    auto t = std::make_unique<TypeInfo>();
    t->name_ = name;
    t->type_ = &type;
    TypeInfo* raw = t.get();
    r.types.push_back(std::move(t));
    r.byName.emplace(std::move(name), raw);
    r.byType[std::type_index(type)] = raw;
    return raw;
}

const TypeInfo* Reflection::FindType(std::string_view name) {
    Registry& r = Reg();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* Reflection::FindType(const std::type_info& type) {
    Registry& r = Reg();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

// An exact match is answered from the table. Otherwise the closest registered ancestor is searched
// for once and remembered, including the answer that there is none.
const TypeInfo* Reflection::TypeOf(const Object* obj) {
    if (obj == nullptr) return nullptr;
    Registry& r = Reg();
    std::type_index dyn(typeid(*obj));
    if (auto it = r.byType.find(dyn); it != r.byType.end()) return it->second;
    if (auto it = r.resolved.find(dyn); it != r.resolved.end()) return it->second;
    // An unregistered subclass: the deepest registered class it derives from.
    const TypeInfo* best = nullptr;
    int bestDepth = -1;
    Object* o = const_cast<Object*>(obj);
    for (auto& t : r.types) {
        // fromObject_ is a dynamic_cast, so null means the object is not of that class; classes
        // outside the Object hierarchy have no such function.
        if (t->fromObject_ == nullptr || t->fromObject_(o) == nullptr) continue;
        int d = Depth(t.get());
        // Strictly greater, so of two matches at equal depth the one registered first is kept.
        if (d > bestDepth) {
            best = t.get();
            bestDepth = d;
        }
    }
    r.resolved[dyn] = best;
    return best;
}

Instance Reflection::Bind(Object* obj) {
    if (obj == nullptr) return {};
    const TypeInfo* t = TypeOf(obj);
    if (t == nullptr) return {};
    // The thunks expect a pointer to the registered class, not to its Object part, hence the
    // conversion.
    return {t, t->FromObject(obj)};
}

std::shared_ptr<void> Reflection::CreateAs(std::string_view className, const std::type_info& root) {
    const TypeInfo* t = FindType(className);
    if (t == nullptr || !t->CanCreate()) return nullptr;
    const TypeInfo* rootInfo = FindType(root);
    if (rootInfo == nullptr || !t->IsSubclassOf(rootInfo)) return nullptr;
    std::shared_ptr<void> p = t->CreateRaw();
    void* up = t->Upcast(p.get(), rootInfo);
    if (up == nullptr) return nullptr;
    // Shares ownership with p but points at the root part: releasing the last reference destroys
    // the whole object as the class it was made as. The cast pointer is taken beforehand, since
    // the move empties p.
    return std::shared_ptr<void>(std::move(p), up);
}

std::shared_ptr<Object> Reflection::CreateObject(std::string_view className) {
    const TypeInfo* t = FindType(className);
    if (t == nullptr || !t->CanCreate() || !t->IsObject()) return nullptr;
    std::shared_ptr<void> p = t->CreateRaw();
    Object* obj = t->ToObject(p.get());
    return std::shared_ptr<Object>(std::move(p), obj);
}

namespace {

// Finds the method and sets self to the object as seen by the class that registered it, which the
// thunk casts back from. A method inherited from a base therefore gets the base part, not
// target.self.
const MethodInfo& RequireMethod(const Instance& target, std::string_view method, void*& self) {
    if (!target) throw MissingMemberException("call of '" + std::string(method) + "' on an unregistered object");
    const MethodInfo* m = target.type->FindMethod(method);
    if (m == nullptr) {
        throw MissingMemberException(target.type->name() + " has no method '" + std::string(method) + "'");
    }
    self = target.type->Upcast(target.self, m->owner);
    return *m;
}

const FieldInfo& RequireField(const Instance& target, std::string_view field, void*& self) {
    if (!target) throw MissingMemberException("access to '" + std::string(field) + "' on an unregistered object");
    const FieldInfo* f = target.type->FindField(field);
    if (f == nullptr) throw MissingMemberException(target.type->name() + " has no field '" + std::string(field) + "'");
    self = target.type->Upcast(target.self, f->owner);
    return *f;
}

}  // namespace

Value Reflection::Call(const Instance& target, std::string_view method) {
    void* self = nullptr;
    const MethodInfo& m = RequireMethod(target, method, self);
    // A coroutine entry fills only start and leaves call empty, so it has to be turned away before
    // the call below.
    if (m.isCoroutine) throw MissingMemberException(m.name + " is a coroutine; start it with StartCoroutine");
    // Passes no argument: a method that takes parameters ends in ThrowMissingArgument, which
    // raises std::invalid_argument rather than MissingMemberException.
    return m.call(self, nullptr);
}

Value Reflection::Call(const Instance& target, std::string_view method, const Value& arg) {
    void* self = nullptr;
    const MethodInfo& m = RequireMethod(target, method, self);
    if (m.isCoroutine) throw MissingMemberException(m.name + " is a coroutine; start it with StartCoroutine");
    if (m.parameterCount > 1)
        throw MissingMemberException(m.name + " takes " + std::to_string(m.parameterCount) + " parameters, not 1");
    // A method without parameters is still called, and the argument is ignored.
    return m.call(self, m.parameterCount == 0 ? nullptr : &arg);
}

Value Reflection::Call(const Instance& target, std::string_view method, std::span<const Value> args) {
    void* self = nullptr;
    const MethodInfo& m = RequireMethod(target, method, self);
    if (m.isCoroutine) throw MissingMemberException(m.name + " is a coroutine; start it with StartCoroutine");
    // Only too few values are refused. Extra ones are ignored: a method of two parameters given
    // three values reads the first two.
    if (args.size() < std::size_t(m.parameterCount))
        throw MissingMemberException(m.name + " takes " + std::to_string(m.parameterCount) + " parameters, not " +
                                     std::to_string(args.size()));
    return m.call(self, m.parameterCount == 0 ? nullptr : args.data());
}

Value Reflection::Get(const Instance& target, std::string_view field) {
    void* self = nullptr;
    const FieldInfo& f = RequireField(target, field, self);
    return f.get(self);
}

void Reflection::Set(const Instance& target, std::string_view field, const Value& value) {
    void* self = nullptr;
    const FieldInfo& f = RequireField(target, field, self);
    // A property registered without a setter has an empty set function, which is what marks it
    // read-only here.
    if (!f.set) throw MissingMemberException(target.type->name() + "." + f.name + " is read-only");
    f.set(self, value);
}

namespace detail {

// Reached from the method thunks when a method with parameters receives a null argument pointer.
void ThrowMissingArgument(const std::string& method) {
    throw std::invalid_argument("Calling function " + method + " with no parameters but the function requires 1.");
}

}  // namespace detail

}  // namespace engine
