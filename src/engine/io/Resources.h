// Resources::Load: assets from the resources folder that ships with the
// program (data/resources/ of the source tree unless the program sets
// another root). A path is relative to that root, with '/' separators, and
// names a file with or without its extension ("ui/atlas" finds
// "ui/atlas.prefab"); it can never leave the root (absolute paths, ".."
// and links leading outside are refused with an error in the log).
//
// The asset type follows the file's extension: .txt .json .xml .csv .html
// .md are text, .bytes and anything else bytes (both TextAsset), .wav audio
// (AudioClip), .png .jpg .jpeg textures (Texture2D), .prefab / .scene descriptions
// (PrefabAsset). Loading the same path again gives the same object while
// it lives.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/io/AssetBundle.h"

namespace engine {

class Resources {
public:
    static std::filesystem::path root();
    static void SetRoot(std::filesystem::path root);

    // Null when nothing of that name (and type) is there.
    static Handle<Object> Load(std::string_view path);
    static Handle<Object> Load(std::string_view path, AssetType type);
    template <class T>
    static Handle<T> Load(std::string_view path) {
        return Load(path).As<T>();
    }

    // The asset type a file name stands for.
    static AssetType TypeOfFile(std::string_view fileName);

    // Frees every asset nothing holds any more (see Assets.h); returns how many.
    static int UnloadUnusedAssets();
    // Destroys one loaded asset.
    static void UnloadAsset(const Handle<Object>& asset);
};

}  // namespace engine
