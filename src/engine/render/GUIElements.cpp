/*
 * Both elements keep their asset alive through a shared pointer and give callers a handle made
 * from its raw pointer, while text colour passes through the material.
 */
#include "engine/render/GUIElements.h"

#include "engine/core/CloneContext.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

Handle<Texture> GUITexture::texture() const { return Handle<Texture>(texture_.get()); }

void GUITexture::SetTexture(const Handle<Texture>& texture) { texture_ = Assets::Keep(texture); }

std::shared_ptr<Component> GUITexture::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

Handle<Material> GUIText::material() {
    // Also reached from color(), so merely reading the colour of a fresh text creates and keeps a
    // material.
    if (!material_) material_ = Assets::Keep(Material::Create());
    return Handle<Material>(material_.get());
}

void GUIText::SetMaterial(const Handle<Material>& material) { material_ = Assets::Keep(material); }

Color GUIText::color() { return material()->color(); }

void GUIText::SetColor(const Color& c) { material()->SetColor(c); }

std::shared_ptr<Component> GUIText::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
