// The kinds the map configuration places: models at fixed points with the
// record's scale and rotation, flat animated marker planes built in code,
// and characters that stand on the map without a per-frame tick; and the
// alternate actor that hangs two extra models on its body while a feature's
// state asks for them. None of the placed kinds ticks on the scene channel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"

namespace ui {
class ModelAnimator;
}

namespace scene {

class PlacedModelEntity : public SceneEntity {
public:
    bool TicksOnChannel() const override { return false; }
    PlacedObjectData* GetPlacedData() const { return dynamic_cast<PlacedObjectData*>(data.get()); }
    void OnModelLoaded(framework::LoadParam& bundle) override;
    void Destroy() override;
    // The rotation a clone is given in its own space.
    static engine::Vector3 CloneRotation(const PlacedObjectData& d);
};

// The same, made by a feature module for one scripted object: its model is
// placed at a fixed rotation, scale and world position whatever its record
// says. Only the first model-loaded callback places it.
class PlacedModelEntityB : public PlacedModelEntity {
public:
    static constexpr engine::Vector3 kRotation{33.8f, -30.0f, 178.7f};
    static constexpr engine::Vector3 kScale{1.0f, 1.0f, 0.3f};
    static constexpr engine::Vector3 kPosition{1010.0f, 620.0f, -689.8f};
    void OnModelLoaded(framework::LoadParam& bundle) override;
};

// A marker plane; its record is a PlacedMarkerData (rows, columns, frames
// per second).
class PlacedMarkerEntity : public SceneEntity {
public:
    static constexpr int32_t kLayer = 2;
    bool TicksOnChannel() const override { return false; }
    PlacedMarkerData* GetMarkerData() const { return dynamic_cast<PlacedMarkerData*>(data.get()); }
    void BuildMarker();
    void Show() override;
    // One frame of a sheet as the plane's scale (a plane is 10 units a side).
    static engine::Vector3 FrameScale(int32_t width, int32_t height, int32_t columns, int32_t rows);
};

// Scenery the own character can hide in for a moment.
class PlacedSceneryEntity : public SceneEntity {
public:
    static inline bool visible = true;
    bool busy = false;

    bool TicksOnChannel() const override { return false; }
    PlacedSceneryData* GetSceneryData() const { return dynamic_cast<PlacedSceneryData*>(data.get()); }
    void OnModelLoaded(framework::LoadParam& bundle) override;
    void Show() override {
        if (visible) SceneEntity::Show();
    }
    void OnInteract();
    void PostValue();
    void RevealOccupant();
    void RestorePlayer();
    void Destroy() override;
};

class PlacedActorEntity : public ActorEntity {
public:
    bool TicksOnChannel() const override { return false; }
    void Destroy() override;
};

// What the alternate actor asks of its feature module. Fallback: no state,
// no model name.
class IAltActorHost {
public:
    static constexpr const char* kServiceName = "scene::IAltActorHost";
    virtual ~IAltActorHost() = default;
    // Whether the module's data holds either of its current records.
    virtual bool ExtrasActive() const { return false; }
    virtual std::string FirstExtraModel() const { return ""; }
};

class ActorEntityAlt : public ActorEntity {
public:
    engine::Handle<engine::GameObject> firstExtra;
    engine::Handle<engine::GameObject> secondExtra;
    // The drivers of the two clones' animations, one each.
    std::unique_ptr<ui::ModelAnimator> firstExtraAnimator;
    std::unique_ptr<ui::ModelAnimator> secondExtraAnimator;

    ActorEntityAlt();
    ~ActorEntityAlt() override;
    void OnModelReady() override;
    void OnFirstExtraLoaded(framework::LoadParam& request);
    void OnSecondExtraLoaded(framework::LoadParam& request);
    void SetDimmed(bool flag) override;

private:
    void Hang(framework::LoadParam& request, const std::string& name, const char* point,
              engine::Handle<engine::GameObject>& slot, std::unique_ptr<ui::ModelAnimator>& animator);
};

}  // namespace scene
