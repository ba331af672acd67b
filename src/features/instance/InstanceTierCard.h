// The tier cards of the instance window's side panels.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace ui {
class TextureView;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// A tier card of a side panel: the tier's picture, its name in the tier's
// colour and the level it needs; darkened once its picture has arrived while
// the own level is below the tier's. The panel adds it and sets tierIndex
// (1-4) before it starts. One class per panel: A (maps 22000-22030, with the
// cleared stamp and the cost line), B (23000-23030) and C (24000-24030).
class InstanceTierCard : public engine::MonoBehaviour {
public:
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, costLabel;
    engine::Handle<engine::GameObject> stamp;
    int32_t tierIndex = 1;

    // The panel (1-3) and the tier's map id.
    virtual int32_t PanelKind() const = 0;
    int32_t TierMap() const { return 21000 + 1000 * PanelKind() + 10 * (tierIndex - 1); }
    // The panel's node of the instance table (null without one).
    const framework::JsonValue* Node() const;
    std::string PictureName() const;
    void Build();
    void OnPictureLoaded(const std::string& path);

protected:
    void Start() override { Build(); }
};

class InstanceTierCardA : public InstanceTierCard {
public:
    int32_t PanelKind() const override { return 1; }
};
class InstanceTierCardB : public InstanceTierCard {
public:
    int32_t PanelKind() const override { return 2; }
};
class InstanceTierCardC : public InstanceTierCard {
public:
    int32_t PanelKind() const override { return 3; }
};

}  // namespace features
