// The kit's property tweens: each animates one property of its own object
// between `from` and `to` (UITweenBase.h runs the factor). The target is
// looked up on first use and kept; a destroyed one is looked up again.
//
//   UIAlphaTween::Begin(window, 0.15f, 0.0f);
//   UIScaleTween::Begin(icon, 0.2f, Vector3(1.2f, 1.2f, 1));
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "uikit/tween/UITweenBase.h"

namespace uikit {

class UIAnchoredRect;
class UIElement;
class UITableLayout;

// The alpha of an element or a panel on the object, else of the first rect
// in its children. Without any rect, reads give 1, writes do nothing and the
// first look-up logs one warning.
class UIAlphaTween : public UITweenBase {
public:
    float from = 1.0f;
    float to = 1.0f;

    UIAnchoredRect* GetCachedRect();
    float GetValue();
    void SetValue(float v);
    // Older names of the value.
    float alpha() { return GetValue(); }
    void SetAlpha(float v) { SetValue(v); }
    static UIAlphaTween* Begin(engine::GameObject* go, float duration, float alpha);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<UIAnchoredRect> rect_;
    bool warned_ = false;
};

// The colour of an element, a renderer's material and a light on the object
// (the first element in its children when it has none of the three).
class UIColorTween : public UITweenBase {
public:
    engine::Color from = engine::Color::white;
    engine::Color to = engine::Color::white;

    engine::Color GetValue();
    void SetValue(const engine::Color& c);
    // Older names of the value.
    engine::Color color() { return GetValue(); }
    void SetColor(const engine::Color& c) { SetValue(c); }
    static UIColorTween* Begin(engine::GameObject* go, float duration, const engine::Color& color);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }
    void AssumeFrom() override { SetValue(from); }
    void AssumeTo() override { SetValue(to); }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    void Cache();
    bool cached_ = false;
    engine::Handle<UIElement> element_;
    engine::Handle<engine::Material> material_;
    engine::Handle<engine::Light> light_;
};

// A camera's field of view or orthographic size.
class UIFovTween : public UITweenBase {
public:
    float from = 45.0f;
    float to = 45.0f;
    engine::Camera* GetCachedCamera();
    float GetValue();
    void SetValue(float v);
    // Older names of the value.
    float fov() { return GetValue(); }
    void SetFov(float v) { SetValue(v); }
    static UIFovTween* Begin(engine::GameObject* go, float duration, float fieldOfView);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }
    void AssumeFrom() override { SetValue(from); }
    void AssumeTo() override { SetValue(to); }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<engine::Camera> camera_;
};

class UIOrthoSizeTween : public UITweenBase {
public:
    float from = 1.0f;
    float to = 1.0f;
    engine::Camera* GetCachedCamera();
    float GetValue();
    void SetValue(float v);
    // Older names of the value.
    float orthoSize() { return GetValue(); }
    void SetOrthoSize(float v) { SetValue(v); }
    static UIOrthoSizeTween* Begin(engine::GameObject* go, float duration, float size);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<engine::Camera> camera_;
};

// An element's width or height, in whole units (halves to even); with
// updateTable the table above re-lays itself out after each step.
class UISizeTween : public UITweenBase {
public:
    int from = 100;
    int to = 100;
    bool updateTable = false;

    UIElement* GetCachedElement();
    int GetValue();
    void SetValue(int v);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }
    void AssumeFrom() override { SetValue(from); }
    void AssumeTo() override { SetValue(to); }

protected:
    explicit UISizeTween(bool width) : width_(width) {}
    void OnUpdate(float factor, bool finished) override;

private:
    bool width_;
    engine::Handle<UIElement> element_;
    engine::Handle<UITableLayout> table_;
};

class UIWidthTween : public UISizeTween {
public:
    UIWidthTween() : UISizeTween(true) {}
    // Older names of the value.
    int width() { return GetValue(); }
    void SetWidth(int v) { SetValue(v); }
    static UIWidthTween* Begin(UIElement* element, float duration, int width);
};

class UIHeightTween : public UISizeTween {
public:
    UIHeightTween() : UISizeTween(false) {}
    // Older names of the value.
    int height() { return GetValue(); }
    void SetHeight(int v) { SetValue(v); }
    static UIHeightTween* Begin(UIElement* element, float duration, int height);
};

// A transform's position; an anchored rect in local space moves by whole
// units with its anchors.
class UIPositionTween : public UITweenBase {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    bool worldSpace = false;

    engine::Transform* GetCachedTransform();
    engine::Vector3 GetValue();
    void SetValue(const engine::Vector3& v);
    // Older names of the value.
    engine::Vector3 position() { return GetValue(); }
    void SetPosition(const engine::Vector3& v) { SetValue(v); }
    static UIPositionTween* Begin(engine::GameObject* go, float duration, const engine::Vector3& position);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }
    void AssumeFrom() override { SetValue(from); }
    void AssumeTo() override { SetValue(to); }
    void Awake() override;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<UIAnchoredRect> rect_;
};

// A transform's local rotation; from and to are Euler angles, interpolated
// per axis (350 to 10 degrees turns through 340, not 20).
class UIRotationTween : public UITweenBase {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    engine::Quaternion GetValue();
    void SetValue(const engine::Quaternion& q);
    // Older names of the value.
    engine::Quaternion rotation() { return GetValue(); }
    void SetRotation(const engine::Quaternion& q) { SetValue(q); }
    static UIRotationTween* Begin(engine::GameObject* go, float duration, const engine::Quaternion& rotation);
    void CaptureFrom() override { from = GetValue().eulerAngles(); }
    void CaptureTo() override { to = GetValue().eulerAngles(); }
    void AssumeFrom() override { SetValue(engine::Quaternion::Euler(from)); }
    void AssumeTo() override { SetValue(engine::Quaternion::Euler(to)); }

protected:
    void OnUpdate(float factor, bool finished) override;
};

class UIScaleTween : public UITweenBase {
public:
    engine::Vector3 from{1, 1, 1};
    engine::Vector3 to{1, 1, 1};
    bool updateTable = false;

    engine::Vector3 GetValue();
    void SetValue(const engine::Vector3& v);
    // Older names of the value.
    engine::Vector3 scale() { return GetValue(); }
    void SetScale(const engine::Vector3& v) { SetValue(v); }
    static UIScaleTween* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }
    void AssumeFrom() override { SetValue(from); }
    void AssumeTo() override { SetValue(to); }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<UITableLayout> table_;
};

// An audio source's volume; the source plays only while loud enough. Without
// a source: an error each look-up, the tween disables itself.
class UIVolumeTween : public UITweenBase {
public:
    float from = 1.0f;
    float to = 1.0f;

    engine::AudioSource* GetAudioSource();
    float GetValue();
    void SetValue(float v);
    // Older names of the value.
    float volume() { return GetValue(); }
    void SetVolume(float v) { SetValue(v); }
    static UIVolumeTween* Begin(engine::GameObject* go, float duration, float volume);
    void CaptureFrom() override { from = GetValue(); }
    void CaptureTo() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<engine::AudioSource> source_;
};

// The whole pose of its own transform, between two other transforms (or
// from where it was at its first step).
class UITransformTween : public UITweenBase {
public:
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    bool parentWhenFinished = false;

    static UITransformTween* Begin(engine::GameObject* go, float duration, engine::Transform* to);
    static UITransformTween* Begin(engine::GameObject* go, float duration, engine::Transform* from,
                                   engine::Transform* to);

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    engine::Handle<engine::Transform> cached_;
    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
    engine::Vector3 startScale_;
};

}  // namespace uikit
