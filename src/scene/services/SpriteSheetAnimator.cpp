/*
 * Plays a sprite sheet by shifting a material's texture offset: Start scales the texture to one
 * cell, and Update moves on a column whenever a frame's time has passed. With 4 columns and 2 rows
 * the scale is 0.25 by 0.5, and column 3 of row 1 has offset 0.75, 0.5.
 */
#include "scene/services/SpriteSheetAnimator.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace scene {

// An assigned material wins over the renderer's; with neither the handle is empty, which both
// callers check.
engine::Handle<engine::Material> SpriteSheetAnimator::Target() {
    if (material) return material;
    auto renderer = gameObject()->GetComponent<engine::Renderer>();
    return renderer ? renderer->material() : engine::Handle<engine::Material>();
}

void SpriteSheetAnimator::Start() {
    auto m = Target();
    if (!m || columns <= 0 || rows <= 0) return;
    m->SetTextureScale(kTextureProperty, engine::Vector2(1.0f / float(columns), 1.0f / float(rows)));
    m->SetTextureOffset(kTextureProperty, engine::Vector2(0, 0));
}

void SpriteSheetAnimator::Update() {
    if (finished || framesPerSecond <= 0 || columns <= 0 || rows <= 0) return;
    if (lastStepTime + 1.0f / float(framesPerSecond) <= time) {
        ++currentColumn;
        if (currentColumn >= columns) {
            currentColumn = 0;
            // Returning before the offset is set leaves the last column's picture showing.
            if (!loop) {
                finished = true;
                return;
            }
            if (advanceRows) currentRow = currentRow + 1 >= rows ? 0 : currentRow + 1;
        }
        if (auto m = Target())
            m->SetTextureOffset(kTextureProperty, engine::Vector2(float(currentColumn) / float(columns),
                                                                  float(currentRow) / float(rows)));
        lastStepTime = time;
    } else {
        time += engine::Time::deltaTime();
    }
}

}  // namespace scene
