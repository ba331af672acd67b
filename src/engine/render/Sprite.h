// Sprites: a rectangle of a texture with a pivot, drawn by a SpriteRenderer
// or shown by the UI kit's engine sprite element.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D;

class Sprite final : public Object {
public:
    // `rect` in texture pixels (origin bottom-left); `pivot` as a fraction of
    // the rect (0.5, 0.5 is its centre). A rect outside the texture is
    // refused with an error (empty handle).
    static Handle<Sprite> Create(const Handle<Texture2D>& texture, const Rect& rect,
                                 const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                 const Vector4& border = Vector4(0, 0, 0, 0));

    Handle<Texture2D> texture() const;
    // The sprite's rectangle in its texture, in pixels. Sprites are not
    // packed, so rect and textureRect are the same.
    const Rect& rect() const { return rect_; }
    const Rect& textureRect() const { return rect_; }
    // The pivot in pixels from the rect's bottom-left, as the original gives it.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top, in pixels.
    const Vector4& border() const { return border_; }
    // Local-space box of the drawn quad (world units: pixels / pixelsPerUnit).
    Bounds bounds() const;

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivotPixels, float pixelsPerUnit,
           const Vector4& border);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
