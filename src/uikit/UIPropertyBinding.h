// Keeps a field or property of one component equal to one of another,
// found by name in the reflection table. A reference names one side (a
// component and a member name), reads and writes it, and converts values
// between a few common types (to text; text to int32 and float; float to
// int32, rounding halves to even).
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine {
struct FieldInfo;
}

namespace uikit {

class UIPropertyReference {
public:
    // What a null value becomes when converted to text.
    static constexpr const char* kNullText = "null";

    UIPropertyReference() = default;
    UIPropertyReference(engine::Component* target, std::string name);

    engine::Component* GetTarget() const { return target_.get(); }
    void SetTarget(engine::Component* target);
    const std::string& GetName() const { return name_; }
    void SetName(std::string name);
    void Assign(engine::Component* target, std::string name);
    void Clear();
    void Reset();

    bool IsValid() const { return target_ && !name_.empty(); }
    bool IsEnabled() const;
    bool Cache();
    const std::type_info& GetPropertyType();
    engine::Value Get();
    bool Set(const engine::Value& value);
    bool Convert(engine::Value& value);
    static bool Convert(engine::Value& value, const std::type_info& from, const std::type_info& to);
    static bool Convert(const std::type_info& from, const std::type_info& to);
    static bool Convert(const engine::Value& value, const std::type_info& to);

    bool Equals(const UIPropertyReference* other) const;
    int GetHashCode() const;
    std::string ToString() const { return ToString(target_.get(), name_); }
    static std::string ToString(const engine::Component* comp, const std::string& property);

private:
    engine::Handle<engine::Component> target_;
    std::string name_;
    const engine::FieldInfo* field_ = nullptr;
    const engine::FieldInfo* property_ = nullptr;
};

struct UIBindingDirection {
    static constexpr int SourceToTarget = 0, TargetToSource = 1, BothWays = 2;
};
struct UIBindingUpdate {
    static constexpr int OnStart = 0, OnUpdate = 1, OnLateUpdate = 2, OnFixedUpdate = 3;
};

class UIPropertyBinding : public engine::MonoBehaviour {
public:
    std::shared_ptr<UIPropertyReference> source;
    std::shared_ptr<UIPropertyReference> target;
    int direction = UIBindingDirection::SourceToTarget;
    int update = UIBindingUpdate::OnUpdate;
    engine::Value lastValue;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnValidate();
    void UpdateTarget();
};

}  // namespace uikit
