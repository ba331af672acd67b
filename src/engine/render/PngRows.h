#pragma once
// The PNG reader for the images the game ships most: 8 bits a sample, RGB
// or RGBA, not interlaced. It inflates the image data a row at a time into
// the decoded pixels, so decoding holds the pixels and two rows, where the
// general reader holds the whole inflated stream beside the pixels (twice
// the image at its peak: a 1024-pixel atlas costs 8 MiB instead of 4).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::image {

enum class PngRows {
    Decoded,     // `pixels` holds the image, top row first
    NotHandled,  // another kind of PNG, or anything unusual: the general reader decides
};

// `width` and `height` are the header's, checked by the caller; `pixels`
// is resized to them. `hasAlpha` tells RGBA from RGB.
PngRows DecodePngRows(std::span<const uint8_t> bytes, int width, int height, std::vector<Color32>& pixels,
                      bool& hasAlpha);

}  // namespace engine::image
