/*
 * The setters compare first and mark the element as changed only for a real difference; OnFill
 * then builds the quad from GetDrawingDimensions, uvRect and the final colour. Texture and
 * material also decide the draw call, so their setters leave the panel before the swap. The
 * premultiplied state is a cache that a new material invalidates.
 */
#include "uikit/panel/UITextureQuad.h"

#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "uikit/UITools.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void UITextureQuad::SetMainTexture(engine::Texture* texture) {
    if (mainTexture == texture) return;
    // Must come before the assignment, while the element still has the texture it was batched
    // with.
    RemoveFromPanel();
    mainTexture = texture;
    textureKeep = engine::Assets::Keep(mainTexture);
    MarkAsChanged();
}

void UITextureQuad::SetMaterial(engine::Material* m) {
    if (material == m) return;
    RemoveFromPanel();
    material = m;
    materialKeep = engine::Assets::Keep(material);
    premultipliedState = -1;
    MarkAsChanged();
}

engine::Shader* UITextureQuad::GetShader() const {
    if (engine::Material* m = material.get()) return m->shader().get();
    // The default shader is looked up on first need and cached, hence the cast in a const method.
    if (!shader) const_cast<UITextureQuad*>(this)->shader = engine::Shader::Find(kDefaultShaderName);
    return shader.get();
}

void UITextureQuad::SetShader(engine::Shader* s) {
    if (shader == s) return;
    shader = s;
    // While a material is set, GetShader answers with the material's shader, so the new value is
    // stored but nothing visible changes.
    if (!material) {
        premultipliedState = -1;
        MarkAsChanged();
    }
}

bool UITextureQuad::GetPremultipliedAlpha() {
    // -1 means not determined yet; the name search runs once and its answer is kept as 0 or 1.
    if (premultipliedState == -1) {
        engine::Material* m = GetMaterial();
        engine::Shader* s = m != nullptr ? m->shader().get() : nullptr;
        premultipliedState = (s != nullptr && s->name().find(kPremultipliedMarker) != std::string::npos) ? 1 : 0;
    }
    return premultipliedState == 1;
}

void UITextureQuad::SetUVRect(const engine::Rect& r) {
    if (uvRect == r) return;
    uvRect = r;
    MarkAsChanged();
}

Vector4 UITextureQuad::GetDrawingDimensions() {
    Vector2 o = GetPivotOffset();
    const float w = float(width), h = float(height);
    int tw = width, th = height;
    if (engine::Texture* tex = GetMainTexture()) {
        tw = tex->width();
        th = tex->height();
    }
    float x0 = -o.x * w, y0 = -o.y * h, x1 = w - o.x * w, y1 = h - o.y * h;
    // An odd texture loses one texel's worth of the quad, which offsets the rounding up in
    // MakePixelPerfect: a texture 101 wide on an element 102 wide is drawn about 101 units wide.
    // An odd tw can't be 0, so the division is defined.
    if ((tw & 1) != 0) x1 -= w / float(tw);
    if ((th & 1) != 0) y1 -= h / float(th);
    const Vector4& d = drawRegion;
    // Both edges interpolate between the original bounds. For 0..100 with a region of 0.25 to 0.75
    // they become 25 and 75; using the already moved x0 would put the right edge at 81.25.
    const float bx0 = x0, bx1 = x1, by0 = y0, by1 = y1;
    if (d.x != 0.0f) x0 = Mathf::Lerp(bx0, bx1, d.x);
    if (d.y != 0.0f) y0 = Mathf::Lerp(by0, by1, d.y);
    if (d.z != 1.0f) x1 = Mathf::Lerp(bx0, bx1, d.z);
    if (d.w != 1.0f) y1 = Mathf::Lerp(by0, by1, d.w);
    return Vector4(x0, y0, x1, y1);
}

void UITextureQuad::MakePixelPerfect() {
    if (engine::Texture* tex = GetMainTexture()) {
        int w = tex->width(), h = tex->height();
        // Rounds odd sizes up to even: 101 becomes 102, 100 stays.
        w += w & 1;
        h += h & 1;
        SetWidth(w);
        SetHeight(h);
    }
    UIElement::MakePixelPerfect();
}

void UITextureQuad::OnFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<engine::Color32>& cols) {
    engine::Color c = color;
    c.a = finalAlpha;
    if (GetPremultipliedAlpha()) c = UITools::ApplyPMA(c);
    engine::Color32 c32(c);
    Vector4 d = GetDrawingDimensions();
    // Corners run bottom-left, top-left, top-right, bottom-right; the texture coordinates below
    // must follow the same order.
    verts.Add(Vector3(d.x, d.y, 0));
    verts.Add(Vector3(d.x, d.w, 0));
    verts.Add(Vector3(d.z, d.w, 0));
    verts.Add(Vector3(d.z, d.y, 0));
    uvs.Add(Vector2(uvRect.x, uvRect.y));
    uvs.Add(Vector2(uvRect.x, uvRect.y + uvRect.height));
    uvs.Add(Vector2(uvRect.x + uvRect.width, uvRect.y + uvRect.height));
    uvs.Add(Vector2(uvRect.x + uvRect.width, uvRect.y));
    for (int i = 0; i < 4; ++i) cols.Add(c32);
}

std::shared_ptr<engine::Component> UITextureQuad::Clone(engine::CloneContext& ctx) const { return CloneAs(*this, ctx); }

}  // namespace uikit
