// A flip-book animation on a material: the texture is a grid of frames
// (columns x rows) and the material shows one cell at a time, stepped at a
// fixed frame rate. Prefabs bring their own values; the placed marker
// entity sets rows, columns and frames per second from its record.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Material;
}

namespace scene {

class SpriteSheetAnimator : public engine::MonoBehaviour {
public:
    static constexpr const char* kTextureProperty = "_MainTex";

    int32_t rows = 3;
    int32_t columns = 4;
    int32_t framesPerSecond = 3;
    bool loop = true;
    bool advanceRows = false;
    float time = 0;
    float lastStepTime = 0;
    int32_t currentRow = 0;
    int32_t currentColumn = 0;
    bool finished = false;
    // None: the renderer's material.
    engine::Handle<engine::Material> material;

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Material> Target();
};

}  // namespace scene
