// Lights: a colour and an intensity on a game object. The software
// rasteriser does not light anything; lights hold their values for the code
// that reads and animates them.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CloneContext;

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
public:
    Light() = default;
    Light(const Light& other) = default;

    LightType type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float range() const { return range_; }
    void SetRange(float r) { range_ = r; }

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color(1, 1, 1, 1);
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace engine
