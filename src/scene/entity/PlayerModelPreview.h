// A complete player character model inside a window: built from a player
// record outside the map's registry, placed under the window's object once
// assembled, then shown, animated, re-dressed and destroyed by the window.
//
//   preview.Build(parent, data, PreviewSlot(this, &View::OnReady), 0, -100, 0, 0, 180, 0, 120);
//   preview.PlayAction(7);       // waits for the weapon, then poses
//   preview.Destroy();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/data/EntityData.h"

namespace scene {

class PlayerEntity;

using PreviewSlot = engine::Callback<void()>;

class PlayerModelPreview {
public:
    ~PlayerModelPreview();

    std::shared_ptr<PlayerEntity> entity;
    std::shared_ptr<framework::PlayerData> data;
    engine::Handle<engine::GameObject> parent;
    engine::Vector3 position;
    engine::Vector3 rotation;
    float scale = 1;
    PreviewSlot ready;
    int32_t actionState = 0;
    bool built = false;
    std::shared_ptr<framework::PlayerData> displayData;

    void Build(engine::GameObject* parentObject, std::shared_ptr<framework::PlayerData> record, PreviewSlot onReady,
               float px, float py, float pz, float rx, float ry, float rz, float uniformScale);
    void OnModelReady();
    void SetDisplayData(std::shared_ptr<framework::PlayerData> record);
    void ApplyDisplayData();
    void Reattach();
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void SetAnimState(int32_t state);
    void SetAnimStateAlt(int32_t state) { SetAnimState(state); }
    void PlayAction(int32_t state);
    void WaitForWeapon();
    void RetryAction();
    void ApplyAction(int32_t state);
    engine::Handle<engine::GameObject> GetModelData() const;
    engine::Handle<engine::GameObject> GetWeaponObject() const;
    void Destroy();
};

}  // namespace scene
