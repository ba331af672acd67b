// A player character shown as a turnable 3D model inside a window: built
// through the scene's PlayerModelPreview under an object of its own, with a
// trigger box over it as its touch area; a drag across that area (touch or
// mouse button 0) turns the model 5 degrees per event about its vertical
// axis. A plain object fed by the main event channel: its owner calls
// Destroy when the window closes.
//
//   preview = std::make_unique<ModelPreview>(window, "", nullptr, nullptr, nullptr);  // the own character
//   preview->Place(260, -120, -150);
//   preview->SetScale(0.8f, 0.8f, 0.8f);
//   preview->RotateBy(30);
//   ...
//   preview->Destroy();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics.h"
#include "framework/data/EntityData.h"
#include "scene/entity/PlayerModelPreview.h"

namespace net {
class Msg1029;
}

namespace features {

class ModelPreview {
public:
    using Items = std::map<int32_t, std::shared_ptr<framework::ItemData>>;

    static constexpr int32_t kStartAngle = 170;
    static constexpr int32_t kDragStep = 5;
    static constexpr float kHitDistance = 100.0f;
    static constexpr float kModelScale = 1.5f;
    // The entity kind the shown look carries.
    static constexpr int32_t kPlayerKind = framework::EntityKind::Kind259;

    // name and extra are not read (callers pass "" and null). Without data
    // the own character is shown.
    ModelPreview(engine::GameObject* parent, const std::string& name, std::shared_ptr<framework::PlayerData> data,
                 const void* extra, scene::PreviewSlot onBuilt);
    ~ModelPreview();
    ModelPreview(const ModelPreview&) = delete;
    ModelPreview& operator=(const ModelPreview&) = delete;

    void Place(float x, float y, float z);
    void Refresh();
    void CopyAppearance(const framework::PlayerData& source);
    void ShowOwnWithItem(const Items& items);
    void ShowOwnWithPairValue(const net::Msg1029& value);
    void ShowOwnWithExtraLook(int32_t value);
    void RotateBy(int32_t degrees);
    engine::Handle<engine::GameObject> GetModel() const;
    scene::PlayerModelPreview& GetHolder() { return *holder; }
    void SetScale(float x, float y, float z);
    void SetModelScale(float x, float y, float z);
    void SetColliderCenter(float x, float y, float z);
    void SetColliderSize(float w, float h);
    void SetVisible(bool visible);
    void Destroy();

    // The per-frame handling (the main event channel's listener) and its
    // parts: the raycast at the mouse position, the decision on a hit, and
    // one touch / mouse step.
    void Update();
    void HitTest();
    void OnHit(const engine::RaycastHit& hit);
    void OnTouch(const engine::Touch& touch);
    void OnMouse(bool pressed, bool held, float axis);

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::BoxCollider> touchArea;
    int32_t angle = kStartAngle;
    std::unique_ptr<scene::PlayerModelPreview> holder;
    std::shared_ptr<framework::PlayerData> data;
    engine::RaycastHit lastHit;
    bool dragging = false;
    float lastDeltaX = 0;
    engine::Touch lastTouch;

private:
    void WriteOwnBase();
    void ApplyAngle();
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace features
