// The shared UI assets of the start-up, loaded from asset bundles.
//
// UIAssetLoader fills the shared font and four atlases (slot 8, A, B, C) of
// ui::UIAssets, one bundle at a time, in the order of `names`: each run of
// its coroutine loads one name, stores its asset and unloads the bundle
// (the asset stays), then starts the run of the next name. A name whose
// asset is already there costs no request. A bundle that does not load, or
// a font bundle without its font, ends the sequence (logged); an atlas
// bundle without its atlas leaves the slot empty and the sequence goes on.
// Right after the font is stored its glyphs for the warm-up characters are
// rendered (size 28, normal style).
//
// The atlas the start-up boxes are drawn with (slot 7) is the resource
// updater's to load (ResourceUpdater::LoadUiAtlasBundle).
//
// Atlases are bundles whose atlas description is the asset named after the
// bundle plus kAtlasSuffix; a font bundle holds the font description (a
// text asset named after the bundle): {"size": N, "style": S}, drawn with
// the engine's dynamic font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AssetBundle;
class Object;
}  // namespace engine
namespace uikit {
class UIFont;
class UISpriteAtlas;
}  // namespace uikit

namespace boot {

namespace uiassets {
inline constexpr const char* kBundleFolder = "ui";
inline constexpr const char* kFontBundle = "uifont";
inline constexpr const char* kSlot8Bundle = "common";
inline constexpr const char* kAtlasABundle = "devskin";
inline constexpr const char* kAtlasBBundle = "atlas_b";
inline constexpr const char* kAtlasCBundle = "atlas_c";
inline constexpr const char* kAtlasSuffix = "_atlas";
// The built-in text whose characters warm the font up.
inline constexpr const char* kWarmUpKey = "font.warmup";
inline constexpr int32_t kWarmUpSize = 28;
// The start-up boxes' atlas (slot 7): the bundle and its two sub-folders
// (on the server and in the download root, and in the shipped data). A
// small atlas of its own, holding only the sprites the boxes draw: it is
// kept for the whole game.
inline constexpr const char* kBoxAtlasBundle = "boxskin";
inline constexpr const char* kBoxAtlasFolder = "/ui/";
inline constexpr const char* kBoxAtlasShippedFolder = "/res/ui/";
}  // namespace uiassets

// A sprite atlas made from a bundle's atlas description; none when missing.
engine::Handle<uikit::UISpriteAtlas> AtlasFromBundle(engine::AssetBundle& bundle, const std::string& bundleName);
// A font made from a bundle's font description; none when missing.
engine::Handle<uikit::UIFont> FontFromBundle(engine::AssetBundle& bundle, const std::string& bundleName);

class UIAssetLoader : public engine::MonoBehaviour {
public:
    UIAssetLoader();

    // The asset held now in the slot of a bundle name; null for another name.
    static engine::Object* GetLoadedAsset(const std::string& name);
    // The address of a bundle: the located path in the UI bundle folder;
    // with the mapping switch (AssetPaths::UseRemote) its mapped form, with
    // every AssetPaths::MappedPattern taken out.
    static std::string BundleAddress(const std::string& name);

    std::string warmUp;
    std::vector<std::string> names;
    // Set: the bundles are taken from this folder address instead.
    std::string baseUrl;
    // Runs (requests) made, and whether the sequence ended early.
    int32_t requests = 0;
    bool stopped = false;
    bool done() const { return names.empty() || stopped; }

    engine::IEnumerator LoadFromBundle(std::string name);

protected:
    void Start() override;
};

}  // namespace boot
