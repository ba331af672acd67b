// Press effects: move, turn or scale a target transform while the object
// is hovered or pressed, and put it back at rest otherwise. Each reads the
// target's rest value once, at its start (or first handler call).
//
// The change to a new value goes through the kit's position, rotation and
// scale tweens (duration `duration`, eased in and out).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace uikit {

class UIPressEffect : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Transform> target;
    float duration = 0.2f;

    bool IsStarted() const { return started_; }

    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnSelect(bool selected);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Which { Rest, Hover, Pressed };
    virtual void ReadRest() = 0;
    // Moves the target towards the value for `which`.
    virtual void Animate(Which which) = 0;
    // Puts the target back to its rest value at once and stops its tween.
    virtual void Reset() = 0;

private:
    bool started_ = false;
};

class UIPressOffset : public UIPressEffect {
public:
    engine::Vector3 hoverOffset{0, 0, 0};
    engine::Vector3 pressedOffset{2, -2, 0};
    const engine::Vector3& GetRestPosition() const { return restPosition_; }

protected:
    void ReadRest() override;
    void Animate(Which which) override;
    void Reset() override;

private:
    engine::Vector3 restPosition_;
};

class UIPressRotation : public UIPressEffect {
public:
    engine::Vector3 hoverRotation{0, 0, 0};
    engine::Vector3 pressedRotation{0, 0, 0};

protected:
    void ReadRest() override;
    void Animate(Which which) override;
    void Reset() override;

private:
    engine::Quaternion restRotation_ = engine::Quaternion::identity;
};

class UIPressScale : public UIPressEffect {
public:
    engine::Vector3 hoverScale{1.1f, 1.1f, 1.1f};
    engine::Vector3 pressedScale{1.05f, 1.05f, 1.05f};

protected:
    void ReadRest() override;
    void Animate(Which which) override;
    void Reset() override;

private:
    engine::Vector3 restScale_{1, 1, 1};
};

}  // namespace uikit
