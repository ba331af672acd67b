/*
 * Checks a texture rectangle, turns it into a registered sprite, and derives the local box of the
 * quad from it. Create converts the fractional pivot to pixels, and bounds divides by
 * pixelsPerUnit, so Create's check that this is positive also guards that division.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivotPixels, float pixelsPerUnit,
               const Vector4& border)
    : Object(texture ? texture->name() : std::string()),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivotPixels),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

Handle<Sprite> Sprite::Create(const Handle<Texture2D>& texture, const Rect& rect, const Vector2& pivot,
                              float pixelsPerUnit, const Vector4& border) {
    std::shared_ptr<Texture2D> tex = Assets::Keep(texture);
    if (!tex) {
        Debug::LogError("Sprite.Create: no texture");
        return {};
    }
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > float(tex->width()) ||
        rect.yMax() > float(tex->height())) {
        Debug::LogError("Sprite.Create: the rectangle " + rect.ToString() + " is not inside the texture");
        return {};
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be positive");
        return {};
    }
    auto s = std::make_shared<Sprite>(std::move(tex), rect, Vector2(pivot.x * rect.width, pivot.y * rect.height),
                                      pixelsPerUnit, border);
    return Assets::Add(std::move(s));
}

Handle<Texture2D> Sprite::texture() const { return Handle<Texture2D>(texture_.get()); }

Bounds Sprite::bounds() const {
    Bounds b;
    // A 200 x 100 rect with its pivot at (100, 50) and 100 pixels per unit spans (-1, -0.5) to (1,
    // 0.5), flat in z.
    b.SetMinMax(Vector3(-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_, 0),
                Vector3((rect_.width - pivot_.x) / pixelsPerUnit_, (rect_.height - pivot_.y) / pixelsPerUnit_, 0));
    return b;
}

}  // namespace engine
