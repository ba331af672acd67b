// The selected target's health in the main screen's target frame: portrait,
// name and level, a bar of up to five stacked layers for large health pools
// (the layer under the current one shows behind it), the numbers and a
// layer counter.
//
//   bar->SetTarget(actorData);   // name, level, layers by the maximum
//   bar->SetHealth(hp);          // layer, fill and clip of the current value
//
// The layer arithmetic is HealthLayers, kept apart so that it can be read
// without widgets. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace scene {

class ActorData;

// Two numbers as one notification body: the server's pair of the own
// character (Msg0419), which the main screen keeps.
struct IntPairArgs {
    int32_t first = 0;
    int32_t second = 0;
};

// The layers of a health maximum and what a health value shows of them.
struct HealthLayers {
    int32_t count = 1;
    int32_t layerHealth = 0;

    // 5 layers from 200001 on, one up to 50000, else one per 50000 begun.
    static HealthLayers ForMaximum(int32_t maximum);

    struct View {
        bool frontActive = false;
        // The current layer (1 to 5), 0 for no health.
        int32_t layer = 0;
        bool backActive = false;
        int32_t backLayer = 0;
        float fill = 0;
        // The front clip panel's base clip region (x, y, width, height).
        engine::Vector4 clip;
    };
    // A maximum of 0 has layers of no health: any health fills the first.
    View ForHealth(int32_t health) const;
};

class TargetHealthBar : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> portrait;
    engine::Handle<uikit::UIAtlasSprite> backBar;
    engine::Handle<uikit::UIAtlasSprite> frontBar;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<uikit::UIAtlasSprite> crossSprite;
    engine::Handle<uikit::UIAtlasSprite> layerSprite;
    engine::Handle<uikit::UIRenderPanel> frontClipPanel;
    HealthLayers layers;
    int32_t maximum = 0;
    std::shared_ptr<ActorData> data;
    float layerFill = 0;

    void Start() override { Build(); }
    // Builds the widgets still missing.
    void Build();
    void SetTarget(std::shared_ptr<ActorData> target);
    // Also keeps in step with the selection: the selected target's record
    // is asked for when another is shown, and the nearest monster is
    // selected when the shown one has left the scene.
    void SetHealth(int32_t health);

private:
    void ShowHealth(int32_t health);
};

}  // namespace scene
