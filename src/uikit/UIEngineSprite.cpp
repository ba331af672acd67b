/*
 * Draws one engine sprite as a four-vertex quad and flips sprites over time. Setters take the
 * element out of its panel before changing what it draws with, and OnFill later builds the quad
 * from the drawing dimensions, texture rectangle and final alpha. The animation hands frames to a
 * SpriteRenderer directly, but to the element through nextSprite, which the element's own update
 * applies.
 */
#include "uikit/UIEngineSprite.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void UIEngineSprite::SetSprite(engine::Sprite* s) {
    if (sprite == s) return;
    RemoveFromPanel();
    sprite = s;
    // Drops a queued animation frame, so it cannot replace this sprite at the next update.
    nextSprite = nullptr;
    MarkAsChanged();
}

void UIEngineSprite::SetMaterial(engine::Material* m) {
    if (material == m) return;
    RemoveFromPanel();
    material = m;
    // The cached answer came from the old material's shader; -1 makes IsPremultipliedAlpha work it
    // out again.
    premultipliedState = -1;
    MarkAsChanged();
}

// A material's shader wins, then the element's own, then the default found by name. The default is
// also stored in shader, so later calls stop at the second test.
engine::Shader* UIEngineSprite::GetShader() const {
    if (engine::Material* m = material.get()) return m->shader().get();
    if (engine::Shader* s = shader.get()) return s;
    if (!defaultShader_) defaultShader_ = engine::Shader::Find(kDefaultShaderName);
    const_cast<UIEngineSprite*>(this)->shader = defaultShader_;
    return defaultShader_.get();
}

void UIEngineSprite::SetShader(engine::Shader* s) {
    if (shader == s) return;
    RemoveFromPanel();
    shader = s;
    // With a material set, GetShader ignores this shader, so the cached state still holds.
    if (!material) {
        premultipliedState = -1;
        MarkAsChanged();
    }
}

engine::Texture* UIEngineSprite::GetMainTexture() const {
    if (engine::Sprite* s = sprite.get()) return s->texture().get();
    if (engine::Material* m = material.get()) return m->mainTexture().get();
    return nullptr;
}

bool UIEngineSprite::IsPremultipliedAlpha() {
    if (premultipliedState != -1) return premultipliedState == 1;
    engine::Shader* s = GetShader();
    // A missing shader counts as not premultiplied, and that answer is cached too.
    premultipliedState = (s != nullptr && s->name().find(kPremultipliedMarker) != std::string::npos) ? 1 : 0;
    return premultipliedState == 1;
}

Vector4 UIEngineSprite::GetDrawingDimensions() {
    Vector2 o = GetPivotOffset();
    const float w = float(width), h = float(height);
    int texW = width, texH = height;
    if (engine::Sprite* s = sprite.get()) {
        texW = Mathf::RoundToInt(s->textureRect().width);
        texH = Mathf::RoundToInt(s->textureRect().height);
    }
    float x0 = -o.x * w, y0 = -o.y * h, x1 = w - o.x * w, y1 = h - o.y * h;
    // An odd texture size gives up one texel's width on the right or top: 25 texels drawn 100 wide
    // lose 4, leaving 96.
    if ((texW & 1) != 0) x1 -= w / float(texW);
    if ((texH & 1) != 0) y1 -= h / float(texH);
    const Vector4& d = drawRegion;
    auto frac = [](float v) { return Mathf::Clamp01(v); };
    // The region's fractions run between the trimmed edges: 0.25 on a quad from -50 to 50 puts the
    // left edge at -25.
    float l = d.x == 0.0f ? x0 : x0 + (x1 - x0) * frac(d.x);
    float b = d.y == 0.0f ? y0 : y0 + (y1 - y0) * frac(d.y);
    float r = d.z == 1.0f ? x1 : x0 + (x1 - x0) * frac(d.z);
    float t = d.w == 1.0f ? y1 : y0 + (y1 - y0) * frac(d.w);
    return Vector4(l, b, r, t);
}

engine::Rect UIEngineSprite::GetUVRect() const {
    engine::Texture* tex = GetMainTexture();
    engine::Sprite* s = sprite.get();
    if (tex == nullptr || s == nullptr) return engine::Rect(0, 0, 1, 1);
    const engine::Rect& r = s->textureRect();
    const float w = float(tex->width()), h = float(tex->height());
    return engine::Rect::MinMaxRect(r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h);
}

void UIEngineSprite::OnUpdate() {
    if (nextSprite) {
        // SetSprite clears nextSprite itself; the line below covers a frame equal to the current
        // sprite.
        if (nextSprite != sprite) SetSprite(nextSprite.get());
        nextSprite = nullptr;
    }
    UIElement::OnUpdate();
}

void UIEngineSprite::MakePixelPerfect() {
    if (engine::Sprite* s = sprite.get()) {
        int w = Mathf::RoundToInt(s->textureRect().width), h = Mathf::RoundToInt(s->textureRect().height);
        // Odd sizes go up to even, 33 to 34; GetDrawingDimensions then takes about one unit back
        // off.
        w += w & 1;
        h += h & 1;
        SetWidth(w);
        SetHeight(h);
    }
    UIElement::MakePixelPerfect();
}

void UIEngineSprite::OnFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<engine::Color32>& cols) {
    engine::Color c = color;
    c.a = finalAlpha;
    // Premultiplying needs the final alpha, so it follows that assignment and precedes the
    // conversion to Color32.
    if (IsPremultipliedAlpha()) c = UITools::ApplyPMA(c);
    engine::Color32 c32(c);
    Vector4 d = GetDrawingDimensions();
    engine::Rect u = GetUVRect();
    // Corners run bottom left, top left, top right, bottom right; the texture coordinates must
    // keep this order.
    verts.Add(Vector3(d.x, d.y, 0));
    verts.Add(Vector3(d.x, d.w, 0));
    verts.Add(Vector3(d.z, d.w, 0));
    verts.Add(Vector3(d.z, d.y, 0));
    uvs.Add(Vector2(u.xMin(), u.yMin()));
    uvs.Add(Vector2(u.xMin(), u.yMax()));
    uvs.Add(Vector2(u.xMax(), u.yMax()));
    uvs.Add(Vector2(u.xMax(), u.yMin()));
    for (int i = 0; i < 4; ++i) cols.Add(c32);
}

// --- frame animation ----------------------------------------------------------

float UIEngineSpriteAnimation::Now() const { return ignoreTimeScale ? UIRealClock::GetTime() : engine::Time::time(); }

void UIEngineSpriteAnimation::Start() {
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    engineSprite = gameObject()->GetComponent<UIEngineSprite>();
    if (framerate > 0) nextSwitchTime = Now() + 1.0f / float(framerate);
}

// Advances at most one frame per call, without catching up after a delay. A negative framerate
// plays backwards and zero stops.
void UIEngineSpriteAnimation::Update() {
    if (framerate == 0 || frames.empty()) return;
    const float now = Now();
    if (!(nextSwitchTime < now)) return;
    const int count = int(frames.size());
    frameIndex = UIMathUtil::RepeatIndex(framerate > 0 ? frameIndex + 1 : frameIndex - 1, count);
    // Counts from now, not from the missed time; a framerate of 20 waits 0.05 seconds.
    nextSwitchTime = now + std::fabs(1.0f / float(framerate));
    if (engine::SpriteRenderer* r = spriteRenderer.get())
        r->SetSprite(frames[size_t(frameIndex)]);
    else if (UIEngineSprite* s = engineSprite.get())
        s->nextSprite = frames[size_t(frameIndex)];
}

std::shared_ptr<engine::Component> UIEngineSprite::Clone(engine::CloneContext& ctx) const {
    return CloneAs(*this, ctx);
}

}  // namespace uikit
