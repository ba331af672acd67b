// The screen-space GUI elements of the original engine: GUITexture (a
// picture tinted by a colour) and GUIText (a text whose colour lives in its
// material). Their position is the game object's viewport position (x and y
// in 0..1, z the depth). They hold their values for the code that sets and
// animates them (fades, colour tweens); the rasteriser does not draw them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CloneContext;
class Material;
class Texture;

class GUITexture final : public Behaviour {
public:
    GUITexture() = default;
    GUITexture(const GUITexture& other) = default;

    // Held strongly, as a reference set in an editor.
    Handle<Texture> texture() const;
    void SetTexture(const Handle<Texture>& texture);
    // (0.5, 0.5, 0.5, 0.5) at first, the original's neutral tint.
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    std::shared_ptr<Texture> texture_;
    Color color_ = Color(0.5f, 0.5f, 0.5f, 0.5f);
};

class GUIText final : public Behaviour {
public:
    GUIText() = default;
    GUIText(const GUIText& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The text's own material, made on first use (its "_Color" is the
    // text's colour).
    Handle<Material> material();
    void SetMaterial(const Handle<Material>& material);
    // The colour of the material.
    Color color();
    void SetColor(const Color& c);

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    std::string text_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
