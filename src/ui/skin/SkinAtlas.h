// The UI skin as a sprite atlas: a texture and its sprite list (an atlas
// description in a bundle: {"name", "texture", "sprites": [{"name", "x",
// "y", "width", "height", "border": [left, bottom, right, top], "padding":
// [left, bottom, right, top]}], rows counted from the top of the image;
// optional "pixelSize", and the older form's "legacySprites": [{"name",
// "outer": [x, y, width, height], "inner": [...], "rotated", "padding":
// [left, bottom, right, top] as fractions of the outer size}] with their
// "legacyCoordinates", 0 pixels or 1 texture coordinates). The
// development skin is drawn by
// tools/devdata from data/dev/src/res/ui/devskin/devskin.skin.json, the one
// table of its sprite names; the names the code uses are in SkinSprites.h.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class AssetBundle;
}
namespace uikit {
class UISpriteAtlas;
}

namespace ui {

class SkinAtlas {
public:
    static constexpr const char* kDevSkinBundle = "res/ui/devskin.iphone.assetbundle";
    static constexpr const char* kDevSkinAtlas = "devskin_atlas";
    // An atlas bundle's description is named after the bundle's file name
    // (up to its first dot) with this suffix.
    static constexpr const char* kAtlasSuffix = "_atlas";

    // The atlas described by the bundle's asset of that name; none (with the
    // reason in the log) when the description or its texture is missing or
    // does not read.
    static engine::Handle<uikit::UISpriteAtlas> FromBundle(engine::AssetBundle& bundle, const std::string& atlasName);
    // Loads the development skin from the resource sample folder and makes
    // it the shared atlas A; none when it is not there.
    // The atlas of a bundle loaded from that address ("…/ui/itematlas.
    // iphone.assetbundle" holds "itematlas_atlas"); none without one.
    static engine::Handle<uikit::UISpriteAtlas> FromAddress(engine::AssetBundle& bundle, const std::string& address);
    static engine::Handle<uikit::UISpriteAtlas> LoadDevSkin(const std::filesystem::path& sampleFolder);
};

}  // namespace ui
