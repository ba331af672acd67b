// Resources::Load: assets from the resources folder that ships with the
// program (data/resources/ of the source tree unless the program sets
// another root). A path is relative to that root, with '/' separators, and
// names a file with or without its extension ("ui/atlas" finds
// "ui/atlas.prefab"); it can never leave the root (absolute paths, ".."
// and links leading outside are refused with an error in the log).
//
// The asset type follows the file's extension: .txt .json .xml .csv .html
// .md are text, .bytes and anything else bytes (both TextAsset), .wav audio
// (AudioClip), .png .jpg .jpeg textures (Texture2D), .prefab / .scene
// descriptions (PrefabAsset), .mat materials (Material: the JSON object
// {"shader": name, "renderQueue": n, "color": [r, g, b, a]}, each field
// optional). An upper area can add a file type of its own
// (RegisterFileType): its files become the objects its maker gives. Loading
// the same path again gives the same object while it lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // A file type made by an upper area (the UI kit's fonts from their
    // descriptions): files of that extension (with its dot, any case) are
    // handed to `make` with the file's name without extension and its
    // bytes; the object it gives (none on a fault, which it logs) is what
    // Load returns, and its maker keeps it alive. Registering an extension
    // again replaces its maker.
    using FileMaker = std::function<Handle<Object>(const std::string& name, const std::vector<uint8_t>& bytes)>;
    static void RegisterFileType(const std::string& extension, FileMaker make);

    // The asset type a file name stands for.
    static AssetType TypeOfFile(std::string_view fileName);

    // Frees every asset nothing holds any more (see Assets.h); returns how many.
    static int UnloadUnusedAssets();
    // Destroys one loaded asset.
    static void UnloadAsset(const Handle<Object>& asset);
};

}  // namespace engine
