// The waiting overlay that swallows every touch while it shows.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// A centred waiting text under a small dark square, with a collider far
// larger than the screen that swallows every touch. Whoever opens it
// removes its object; the next Instance builds a new one.
class WaitBlocker : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "WaitBlocker";
    static constexpr int32_t kTextId = 107536;
    static WaitBlocker* Instance();
    void Show() { gameObject()->SetActive(true); }

    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> square;

protected:
    void Start() override;
};

}  // namespace features
