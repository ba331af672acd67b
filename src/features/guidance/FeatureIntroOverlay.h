// The dimmed full-screen layer that introduces a newly opened feature
// during a guide: a picture, the feature's icon, its name and an effect.
// A tap hides the picture and the name, blocks UI input and flies the
// overlay into the feature's entry button; on arrival the overlay destroys
// itself and either ends the guide or points it at the entry button.
//
// The guide's feature key is "<key>" or "<key>#abc": a flag character '1'
// at a marks an entry of the main screen's function panel (else the entry
// bar's), at b ends the guide on arrival, at c hides the name.
//
//   FeatureIntroOverlay::Instance()->Show();
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UICamera;
class UIEventRelay;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class TextureView;
}

namespace features {

// The main screen's function button of a feature (on Module82's primary
// panel), which the overlay flies into. Fallback (none installed): none,
// and the overlay flies to where it is.
class IFeatureIntroTargets {
public:
    static constexpr const char* kServiceName = "features::IFeatureIntroTargets";
    virtual ~IFeatureIntroTargets() = default;
    virtual engine::GameObject* LocateButton(const std::string& /*featureKey*/) { return nullptr; }
    // After the flight into the entry bar's entry: true ends the guide and
    // lets the bar hide again, false points the guide at that entry.
    virtual void GuideToBarEntry(bool endGuide) = 0;
};

// A feature key split into the key and its three flags.
struct FeatureIntroKey {
    std::string key;
    bool inModule82 = false;
    bool endGuide = false;
    bool noName = false;
    static FeatureIntroKey Parse(const std::string& text);
};

class FeatureIntroOverlay : public engine::MonoBehaviour {
public:
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kFlyingSlideTime = 0.1f;
    static constexpr float kRestingSlideTime = 0.5f;
    static constexpr int32_t kRenderQueue = 3490;
    static inline engine::Handle<FeatureIntroOverlay> instance;
    static inline bool shown = false;
    static const engine::Color kTint;

    static FeatureIntroOverlay* Instance();
    // Shows the overlay for the current guide.
    void Show();
    void ApplyFeature();
    void OnBackgroundClick(engine::GameObject*);
    void OnFlyComplete();
    void OnEffectLoaded(framework::LoadParam& asset);
    static void RegisterType();
    static void ResetForTests();

    float flyTime = kFlyTime;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UIRenderPanel> panel;
    int32_t depth = 0;
    engine::Handle<uikit::UIEventRelay> relay;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<ui::TextureView> icon;
    bool built = false;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UICamera> uiCamera;
    std::string featureKey;
    bool inModule82 = false;
    bool endGuide = false;
    bool noName = false;
    // The entry the overlay flies into (the guide points there on arrival).
    engine::Handle<engine::GameObject> flightTarget;

protected:
    void Start() override;
};

}  // namespace features
