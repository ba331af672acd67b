// A single orange label beside the screen's top-right anchor that counts
// whole seconds down while the player stays on one of the given maps;
// Module82's timed entry makes it and keeps it in Instance(). It removes
// itself once the count has passed 0 or the player is on another map.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace uikit {
class UILabel;
}

namespace features {

class MapCountdownLabel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTickMethod = "Tick";

    // The live label, or none; set by its maker.
    static engine::Handle<MapCountdownLabel> Instance;

    engine::Handle<uikit::UILabel> label;
    std::vector<int32_t> maps;
    int32_t count = 0;

    void SetData(int32_t seconds, const std::vector<int32_t>& mapIds);
    void Build();
    void Tick();

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

}  // namespace features
