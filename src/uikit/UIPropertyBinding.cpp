/*
 * Reads a named member through reflection, converts the value to another member's type and writes
 * it there. UpdateTarget drives this: Get on one reference yields a Value, and Set on the other
 * runs it through Convert before the write. A reference looks its member up on first use and keeps
 * the pointer until its target or name changes, so such changes must go through the methods that
 * call Reset. Two-way bindings also keep lastValue, which tells which side has changed since the
 * last pass. The helpers at the top supply defaults for nulls and the text form of values.
 */
#include "uikit/UIPropertyBinding.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Text.h"

namespace uikit {

using engine::Value;

namespace {

// The types that cannot hold null (numbers, truth values and the engine's
// value structures), each with the value a null written to it leaves: the
// type's default.
template <class T>
Value DefaultOf() {
    return Value(T());
}
struct ValueType {
    const std::type_info* type;
    Value (*empty)();
};
// A type left out of this table counts as able to hold null, so IsClassType and NullFor change
// their answer for it once it is added here.
constexpr ValueType kValueTypes[] = {
    {&typeid(bool), DefaultOf<bool>},
    {&typeid(int32_t), DefaultOf<int32_t>},
    {&typeid(int64_t), DefaultOf<int64_t>},
    {&typeid(float), DefaultOf<float>},
    {&typeid(double), DefaultOf<double>},
    {&typeid(engine::Vector2), DefaultOf<engine::Vector2>},
    {&typeid(engine::Vector3), DefaultOf<engine::Vector3>},
    {&typeid(engine::Vector4), DefaultOf<engine::Vector4>},
    {&typeid(engine::Quaternion), DefaultOf<engine::Quaternion>},
    {&typeid(engine::Matrix4x4), DefaultOf<engine::Matrix4x4>},
    {&typeid(engine::Rect), DefaultOf<engine::Rect>},
    {&typeid(engine::Ray), DefaultOf<engine::Ray>},
    {&typeid(engine::Bounds), DefaultOf<engine::Bounds>},
    {&typeid(engine::Plane), DefaultOf<engine::Plane>},
    {&typeid(engine::Color), DefaultOf<engine::Color>},
    {&typeid(engine::Color32), DefaultOf<engine::Color32>},
};

const ValueType* FindValueType(const std::type_info& t) {
    for (const ValueType& v : kValueTypes)
        if (t == *v.type) return &v;
    return nullptr;
}

// A type that can hold null.
bool IsClassType(const std::type_info& t) { return t != typeid(void) && FindValueType(t) == nullptr; }

// What a null written to a member of type t stores: the default of a value
// type, an empty handle for a handle, null itself for anything else (a
// member that cannot take it refuses the write).
Value NullFor(const std::type_info& t) {
    if (const ValueType* v = FindValueType(t)) return v->empty();
    if (const engine::HandleType* h = engine::Reflection::FindHandleType(t); h != nullptr && h->make)
        return h->make(nullptr);
    return Value();
}

std::string FloatText(double v) {
    char buf[64];
    // Takes the fewest digits, from six up, that read back as the same number: 1234567 fails at
    // six as 1.23457e+06 and stops at seven. Seventeen digits are enough for a double; NaN equals
    // nothing, so it runs through the loop and keeps the last text.
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

// The text of an engine maths value held by v; none when v holds none of Ts.
template <class... Ts>
std::optional<std::string> MathsText(const Value& v) {
    std::optional<std::string> text;
    ((text || !v.Is<Ts>() ? void() : void(text = v.TryAs<Ts>()->ToString())), ...);
    return text;
}

std::string TextOf(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            return UIPropertyReference::kNullText;
        case Value::Kind::Bool:
            return v.As<bool>() ? "True" : "False";
        case Value::Kind::Int:
            return std::to_string(v.As<int32_t>());
        case Value::Kind::Long:
            return std::to_string(v.As<int64_t>());
        case Value::Kind::Float:
            return FloatText(v.As<float>());
        case Value::Kind::Double:
            return FloatText(v.As<double>());
        case Value::Kind::String:
            return v.As<std::string>();
        default:
            break;
    }
    if (std::optional<std::string> t =
            MathsText<engine::Vector2, engine::Vector3, engine::Vector4, engine::Quaternion, engine::Color,
                      engine::Color32, engine::Rect, engine::Bounds, engine::Ray, engine::Matrix4x4>(v))
        return *t;
    // A handle reads as the object it names, "name (Type)"; a dead or empty
    // one as null.
    if (const engine::HandleType* h = engine::Reflection::FindHandleType(v.Type()); h != nullptr && h->object)
        return h->object(v) != nullptr ? h->object(v)->ToString() : UIPropertyReference::kNullText;
    return v.TypeName();
}

}  // namespace

UIPropertyReference::UIPropertyReference(engine::Component* target, std::string name)
    : target_(target), name_(std::move(name)) {}

void UIPropertyReference::SetTarget(engine::Component* target) {
    target_ = target;
    Reset();
}

void UIPropertyReference::SetName(std::string name) {
    name_ = std::move(name);
    Reset();
}

void UIPropertyReference::Assign(engine::Component* target, std::string name) {
    target_ = target;
    name_ = std::move(name);
    Reset();
}

void UIPropertyReference::Clear() {
    target_ = nullptr;
    name_.clear();
    Reset();
}

// The cached pointers describe a member of the old target's type, so a change of target or name
// must drop them. The next GetPropertyType, Get or Set then looks the member up again.
void UIPropertyReference::Reset() {
    field_ = nullptr;
    property_ = nullptr;
}

bool UIPropertyReference::IsEnabled() const {
    engine::Component* t = target_.get();
    if (t == nullptr) return false;
    if (auto* mb = dynamic_cast<engine::MonoBehaviour*>(t)) return mb->enabled();
    return true;
}

bool UIPropertyReference::Cache() {
    Reset();
    engine::Component* t = target_.get();
    if (t == nullptr || name_.empty()) return false;
    const engine::TypeInfo* type = engine::Reflection::TypeOf(t);
    const engine::FieldInfo* f = type != nullptr ? type->FindField(name_) : nullptr;
    // At most one of the two pointers is set, which the readers rely on when they pick a member.
    // If the name is not found both stay null, and the next access searches again.
    if (f != nullptr) (f->isProperty ? property_ : field_) = f;
    return field_ != nullptr || property_ != nullptr;
}

const std::type_info& UIPropertyReference::GetPropertyType() {
    if (field_ == nullptr && property_ == nullptr && IsValid()) Cache();
    if (property_ != nullptr) return *property_->type;
    if (field_ != nullptr) return *field_->type;
    return typeid(void);
}

Value UIPropertyReference::Get() {
    if (field_ == nullptr && property_ == nullptr && IsValid()) Cache();
    const engine::FieldInfo* m = property_ != nullptr ? property_ : field_;
    // A null Value is the answer for a missing member, a dead target and a member without a getter
    // alike, so callers cannot tell these apart.
    if (m == nullptr || !target_ || !m->get) return Value();
    return engine::Reflection::Get(engine::Reflection::Bind(target_.get()), m->name);
}

bool UIPropertyReference::Set(const Value& value) {
    if (field_ == nullptr && property_ == nullptr && IsValid()) Cache();
    if (field_ == nullptr && property_ == nullptr) return false;
    engine::Instance inst = engine::Reflection::Bind(target_.get());
    const engine::FieldInfo* member = property_ != nullptr ? property_ : field_;
    // A null is written first: a number or value structure takes its default,
    // a handle goes empty; the conversion below then decides the answer. A
    // text member cannot hold null: it gets the null text from the conversion.
    if (value.IsNull() && *member->type != typeid(std::string)) {
        const engine::FieldInfo* m = member;
        try {
            if (!m->writable || !m->set) return false;
            // Given null, an int32 member gets 0 here, yet Convert below refuses the null and Set
            // returns false. A false result therefore does not prove that the member is unchanged.
            engine::Reflection::Set(inst, m->name, NullFor(*m->type));
        } catch (const std::exception&) {
            return false;
        }
    }
    Value v = value;
    if (Convert(v)) {
        // A null gets through Convert only for a type that can hold one; a handle member then
        // needs a typed empty handle instead of a bare null.
        if (v.IsNull()) v = NullFor(*member->type);
        if (field_ != nullptr) {
            engine::Reflection::Set(inst, field_->name, v);
            return true;
        }
        if (property_->writable && property_->set) {
            engine::Reflection::Set(inst, property_->name, v);
            return true;
        }
        // A read-only property ends here without the error log, which is kept for failed
        // conversions.
        return false;
    }
    if (engine::Application::isPlaying())
        engine::Debug::LogError("Unable to convert " + value.TypeName() + " to " +
                                engine::ShortTypeName(GetPropertyType()));
    return false;
}

bool UIPropertyReference::Convert(Value& value) {
    if (!target_) return false;
    const std::type_info& to = GetPropertyType();
    if (value.IsNull()) {
        if (!IsClassType(to)) return false;
        return Convert(value, to, to);
    }
    return Convert(value, value.Type(), to);
}

// Tries the cases in order: null to text, same type, handle to handle, the rest to text, then the
// number conversions. The value is replaced only when a case succeeds, so after false the caller
// still holds what it passed in.
bool UIPropertyReference::Convert(Value& value, const std::type_info& from, const std::type_info& to) {
    if (value.IsNull() && to == typeid(std::string)) {
        value = Value(std::string(kNullText));  // a C++ string has no null
        return true;
    }
    if (to == from || to == typeid(Value)) return true;
    // A handle member takes a handle of a subclass: the object the value
    // names is checked against the member's class and handed over as it.
    if (const engine::HandleType* toHandle = engine::Reflection::FindHandleType(to)) {
        if (const engine::HandleType* fromHandle = engine::Reflection::FindHandleType(from)) {
            Value made = toHandle->make(fromHandle->object(value));
            if (!made.IsNull()) {
                value = std::move(made);
                return true;
            }
        }
    }
    if (to == typeid(std::string)) {
        value = Value(TextOf(value));
        return true;
    }
    if (value.IsNull()) return false;
    if (to == typeid(int32_t)) {
        if (from == typeid(std::string)) {
            std::string_view s = engine::TrimSpace(value.As<std::string>());
            // from_chars accepts a minus but no plus sign, so a leading plus is removed first: "
            // +42 " gives 42.
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            int32_t out = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            // The whole text must be used up and fit in 32 bits: 4x and 3000000000 are both
            // refused.
            if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
            value = Value(out);
            return true;
        }
        if (from == typeid(float)) {
            // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
            value = Value(int32_t(engine::Mathf::RoundToInt(value.As<float>())));
            return true;
        }
        return false;
    }
    if (to == typeid(float)) {
        if (from == typeid(std::string)) {
            // Copied into a string because strtof needs a terminating zero, which a trimmed view
            // may lack.
            std::string s(engine::TrimSpace(value.As<std::string>()));
            if (s.empty()) return false;
            char* end = nullptr;
            // strtof sets errno on a range error but does not clear it on success, so an old
            // ERANGE would refuse a good number.
            errno = 0;
            float f = std::strtof(s.c_str(), &end);
            if (end != s.c_str() + s.size() || errno == ERANGE) return false;
            value = Value(f);
            return true;
        }
        return false;
    }
    return false;
}

// Judges by types alone, with no value to try: text to int32 and float to int32 give false here,
// though the overload with a value can convert them.
bool UIPropertyReference::Convert(const std::type_info& from, const std::type_info& to) {
    if (to == from || to == typeid(Value) || to == typeid(std::string)) return true;
    // A handle type accepts a handle of a registered subclass.
    const engine::HandleType* toHandle = engine::Reflection::FindHandleType(to);
    const engine::HandleType* fromHandle = engine::Reflection::FindHandleType(from);
    if (toHandle == nullptr || fromHandle == nullptr) return false;
    const engine::TypeInfo* toClass = engine::Reflection::FindType(*toHandle->element);
    const engine::TypeInfo* fromClass = engine::Reflection::FindType(*fromHandle->element);
    return toClass != nullptr && fromClass != nullptr && fromClass->IsSubclassOf(toClass);
}

bool UIPropertyReference::Convert(const Value& value, const std::type_info& to) {
    Value copy = value;
    return Convert(copy, value.IsNull() ? to : value.Type(), to);
}

// A null other equals a reference that is not valid. Otherwise target and name decide; the cached
// pointers are left out, so a reference that has been looked up equals one that has not.
bool UIPropertyReference::Equals(const UIPropertyReference* other) const {
    if (other == nullptr) return !IsValid();
    return target_ == other->target_ && name_ == other->name_;
}

int UIPropertyReference::GetHashCode() const {
    // Every reference shares one hash. Equal references thus hash alike, and the hash holds while
    // target or name changes, at the price that a hash table puts them all in one bucket.
    static const int hash = int(std::hash<std::string_view>()("UIPropertyReference"));
    return hash;
}

std::string UIPropertyReference::ToString(const engine::Component* comp, const std::string& property) {
    if (comp == nullptr) return {};
    std::string type = comp->GetTypeName();
    // Keeps what follows the last dot: type Game.Door with property open reads Door.open.
    if (size_t dot = type.rfind('.'); dot != std::string::npos && dot != 0) type = type.substr(dot + 1);
    if (!property.empty()) return type + "." + property;
    return type + ".[property]";
}

// --- binding ------------------------------------------------------------------

void UIPropertyBinding::Start() {
    // The first pass runs whatever the update mode; with OnStart the component then switches
    // itself off.
    UpdateTarget();
    if (update == UIBindingUpdate::OnStart) SetEnabled(false);
}

void UIPropertyBinding::Update() {
    if (update == UIBindingUpdate::OnUpdate) UpdateTarget();
}
void UIPropertyBinding::LateUpdate() {
    if (update == UIBindingUpdate::OnLateUpdate) UpdateTarget();
}
void UIPropertyBinding::FixedUpdate() {
    if (update == UIBindingUpdate::OnFixedUpdate) UpdateTarget();
}

void UIPropertyBinding::OnValidate() {
    if (source) source->Reset();
    if (target) target->Reset();
}

void UIPropertyBinding::UpdateTarget() {
    if (!source || !target || !source->IsValid() || !target->IsValid()) return;
    if (direction == UIBindingDirection::SourceToTarget) {
        target->Set(source->Get());
    } else if (direction == UIBindingDirection::TargetToSource) {
        source->Set(target->Get());
    } else if (source->GetPropertyType() == target->GetPropertyType()) {
        // Two-way binding needs equal types on both sides; with unequal ones nothing is copied.
        // The source is checked first and so wins when both sides changed: with lastValue 5,
        // source 7 and target 9, 7 goes to the target and 9 is lost. With the source still at 5, 9
        // goes to the source. A null lastValue, as on the first pass, also copies from the source.
        Value v = source->Get();
        if (lastValue.IsNull() || lastValue != v) {
            lastValue = v;
            target->Set(v);
        } else {
            v = target->Get();
            if (lastValue != v) {
                lastValue = v;
                source->Set(v);
            }
        }
    }
}

}  // namespace uikit
