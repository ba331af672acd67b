// Asset bundles: the project's own container. A bundle is a ZIP archive
// holding "manifest.json" and the asset files it names:
//
//     {
//       "format": "vrtk-bundle", "version": 1,
//       "name": "sound/click",              // the bundle's name
//       "main": "click",                    // optional: the main asset
//       "assets": [
//         {"name": "click", "type": "audio", "file": "assets/click.wav"}
//       ]
//     }
//
// Types: "text" and "bytes" (TextAsset), "audio" (AudioClip, from WAV),
// "texture" (Texture2D, from PNG or JPEG),
// "model" (ModelAsset, from a glTF 2.0 binary file, see Model.h), "prefab" and "scene"
// (PrefabAsset: a JSON description that the code instantiating it reads;
// a later subsystem can register a maker that builds game objects instead). Assets are made when first asked for and then kept, one object
// per asset, until the bundle is unloaded.
//
// Loading checks the whole container up front (a readable archive, a
// well-formed manifest, every named file present, no name twice, sizes
// within bounds); a bad bundle loads as null with the reason.
//
// What the loaded bundles hold in memory has a budget (MemoryBudget): no
// asset file above the per-asset limit, and the archives together with
// what the assets made from them hold (a picture's decoded pixels, a
// sound's samples) no more than the total. Whatever would
// pass it is refused with a log line before its memory is taken: a bundle
// whose archive, or one of whose assets, does not fit does not load, and an
// asset that would pass the total is not made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

enum class AssetType { Text, Bytes, Texture, Audio, Prefab, Scene, Model };

// A name (of an asset, a file, a bundle) as messages and listings show it:
// control characters, quotes and backslashes escaped ("a\x0ab" for a line
// break), so that no name can forge or break a line.
std::string PrintableName(std::string_view name);

// The manifest's name of a type, and back.
const char* AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

// A text or binary file.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes);
    // The bytes as UTF-8 text (invalid sequences replaced).
    std::string text() const;
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// A prefab or scene description (JSON text).
class PrefabAsset final : public TextAsset {
public:
    PrefabAsset(std::string name, std::vector<uint8_t> bytes, AssetType kind);
    AssetType kind() const { return kind_; }

private:
    AssetType kind_;
};

class AssetBundle final : public Object {
public:
    // Null with the reason in `error` (and in the log) when the bytes are
    // no valid bundle.
    static Handle<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // The same, keeping the given bytes instead of a copy.
    static Handle<AssetBundle> LoadFromMemory(std::vector<uint8_t>&& bytes, std::string* error = nullptr);
    // Null with the reason for a file that cannot be read (a folder, a
    // missing file, a read error) as for bytes that are no bundle.
    static Handle<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Bundles loaded and not unloaded, in load order.
    static std::vector<Handle<AssetBundle>> GetAllLoadedAssetBundles();

    ~AssetBundle() override;

    // Asset names are matched exactly, else ignoring ASCII case.
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The asset's manifest type (none for an unknown name).
    std::optional<AssetType> TypeOf(std::string_view name) const;
    // What the manifest says of each asset, in manifest order.
    struct AssetInfo {
        std::string name;
        AssetType type;
        std::string file;   // entry in the archive
        uint64_t size = 0;  // bytes, uncompressed
    };
    std::vector<AssetInfo> GetAssetInfo() const;

    // Null when the bundle has no such asset, it is not of that type, or it
    // cannot be made (the reason goes to the log).
    Handle<Object> LoadAsset(std::string_view name);
    Handle<Object> LoadAsset(std::string_view name, AssetType type);
    template <class T>
    Handle<T> LoadAsset(std::string_view name) {
        return LoadAsset(name).As<T>();
    }
    // A new tree of game objects from the asset of that name: a model (glTF
    // binary) made into its objects, under `parent` when given. Null when
    // the bundle has no such asset or it is no model. (LoadAsset<GameObject>
    // finds nothing: a bundle holds models, not game objects.)
    Handle<GameObject> InstantiateGameObject(std::string_view name, Transform* parent = nullptr);
    // Every asset that can be made, in manifest order.
    std::vector<Handle<Object>> LoadAll();
    std::vector<Handle<Object>> LoadAll(AssetType type);
    // The manifest's main asset; null when it names none.
    Handle<Object> mainAsset();

    // Frees the bundle. With true, every asset made from it is destroyed as
    // well (its handles read null); with false, those assets stay.
    // Unloading twice does nothing.
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }

    // Makes the object of one asset type from its file. A later subsystem
    // (textures, prefab instancing) registers its own maker; null with
    // `error` set when the file is not usable.
    struct AssetFile {
        std::string name;
        std::string file;
        AssetType type;
        std::span<const uint8_t> bytes;
        // The vector behind `bytes`: a maker that keeps the bytes as they are
        // takes them (TakeBytes) rather than copying them.
        std::vector<uint8_t>* owned = nullptr;
        std::vector<uint8_t> TakeBytes() const {
            return owned != nullptr ? std::move(*owned) : std::vector<uint8_t>(bytes.begin(), bytes.end());
        }
    };
    using Maker = std::function<std::shared_ptr<Object>(const AssetFile& file, std::string& error)>;
    static void RegisterMaker(AssetType type, Maker maker);

    // Limits of what a bundle may hold.
    static constexpr size_t kMaxManifestBytes = size_t(1) << 20;
    static constexpr size_t kMaxAssetBytes = size_t(64) << 20;
    static constexpr size_t kMaxAssets = 10000;
    // The default total of the budget: with the program's own memory (about
    // 260 MB resident at its peak, its libraries and the renderer's included)
    // and a picture's decoding at the budget's edge (its pixels twice more
    // for a moment), the client stays under 512 MB.
    static constexpr size_t kMaxHeldBytes = size_t(160) << 20;

    // The memory budget of all loaded bundles: `perAsset` bytes for one
    // asset's file, `total` bytes for the archives (read into memory to
    // open them) and what the assets made from them hold, counted while the
    // asset lives and its bundle is loaded (an asset that outlives an
    // Unload(false) counts no more): an asset's file, and for a picture its
    // decoded pixels in both of the texture's copies (from the image's
    // header, before it is decoded), for a sound its decoded samples. Assets
    // that name one file with one type share one object and count once.
    struct MemoryBudget {
        uint64_t perAsset = kMaxAssetBytes;
        uint64_t total = kMaxHeldBytes;
    };
    static MemoryBudget GetMemoryBudget();
    // For tools and tests; applies to what is loaded and made from then on.
    static void SetMemoryBudget(MemoryBudget budget);
    // What the loaded bundles hold now, as the budget counts it.
    static uint64_t HeldBytes();

    struct Impl;
    explicit AssetBundle(std::unique_ptr<Impl> impl);

private:
    long FindIndex(std::string_view name) const;
    Handle<Object> Make(size_t index);
    // Whether `bytes` more fit the budget; logs the first refusal of the bundle.
    bool Fits(uint64_t bytes, const std::string& assetName);

    std::unique_ptr<Impl> impl_;
    bool unloaded_ = false;
};

// Writes bundles (the bundle tool and tests use it).
class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName = {});
    // `file` is the entry name in the archive (default "assets/" + name).
    // Refused (false, with `error`) for an empty or repeated name, an entry
    // name that is absolute or contains "..", or a reserved name.
    bool Add(std::string name, AssetType type, std::vector<uint8_t> bytes, std::string file = {},
             std::string* error = nullptr);
    void SetMain(std::string name) { main_ = std::move(name); }
    // The ZIP bytes; empty with `error` set on failure.
    std::vector<uint8_t> Write(std::string* error = nullptr) const;
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    struct Item {
        std::string name, file;
        AssetType type;
        std::vector<uint8_t> bytes;
    };
    std::string bundleName_, main_;
    std::vector<Item> items_;
};

}  // namespace engine
