/*
 * Turns a resource path into a loaded object in two steps: Locate() finds the file under the root,
 * then LoadFile() reads it and builds an object chosen by extension. Built-in objects are handed
 * to Assets, while the cache here keeps only handles by file path. A handle whose object is gone
 * tests false, so a cached entry is checked before use and a dead one leads to a fresh read. The
 * state has no lock of its own, so calls must not overlap across threads.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#ifndef CLIENT_RESOURCES_DIR
#define CLIENT_RESOURCES_DIR "data/resources"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

struct ResourcesState {
    fs::path root = CLIENT_RESOURCES_DIR;
    std::map<std::string, Handle<Object>, std::less<>> cache;         // by resolved file
    std::map<std::string, Resources::FileMaker, std::less<>> makers;  // by lower-case extension
};

ResourcesState& R() {
    static ResourcesState s;
    return s;
}

std::string LowerExtension(const fs::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Text and bytes count as one kind because LoadFile() makes a TextAsset of both; a request for
// Text thus also accepts a file with an unknown extension such as data.bin.
bool Matches(AssetType want, AssetType have) {
    bool wantText = want == AssetType::Text || want == AssetType::Bytes;
    bool haveText = have == AssetType::Text || have == AssetType::Bytes;
    return want == have || (wantText && haveText);
}

// The file a resource path names: the exact file, else the first (sorted)
// file in its folder whose name without extension is the last part.
std::optional<fs::path> Locate(std::string_view path, std::optional<AssetType> type) {
    const fs::path& root = R().root;
    std::string error;
    if (path.empty()) return std::nullopt;
    auto exact = Files::Resolve(root, path, &error);
    if (!exact) {
        Debug::LogError("Resources.Load: refused '" + std::string(path) + "': " + error);
        return std::nullopt;
    }
    std::error_code ec;
    // An exact file of the wrong type does not end the search; the folder is still searched by
    // stem. Asking for ui/icon as a Texture skips icon.json (Text) and returns icon.png, while
    // without a type the sorted list gives icon.json.
    if (fs::is_regular_file(*exact, ec) && (!type || Matches(*type, Resources::TypeOfFile(exact->filename().string()))))
        return exact;
    std::string_view dir, stem = path;
    size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        dir = path.substr(0, slash);
        stem = path.substr(slash + 1);
    }
    if (stem.empty()) return std::nullopt;
    auto names = Files::List(root, dir);
    if (!names) return std::nullopt;
    for (const std::string& name : *names) {
        fs::path p(name);
        // stem() drops just the last extension, so a.b.json answers to a.b and not to a; the
        // comparison is case-sensitive.
        if (!p.has_extension() || p.stem().string() != stem) continue;
        if (type && !Matches(*type, Resources::TypeOfFile(name))) continue;
        std::string rel = dir.empty() ? name : std::string(dir) + "/" + name;
        auto full = Files::Resolve(root, rel, &error);  // the entry itself may be a link leading out
        if (full && fs::is_regular_file(*full, ec)) return full;
    }
    return std::nullopt;
}

// A material description: {"shader": name, "renderQueue": n,
// "color": [r, g, b, a]}, every field optional (the default UI shader, the
// shader's queue, white).
std::shared_ptr<Object> MaterialFromJson(const std::string& name, const std::vector<uint8_t>& bytes,
                                         std::string* error) {
    // With exceptions off, unparsable bytes give a discarded value, which is not an object and so
    // fails the same test.
    const nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!j.is_object()) {
        *error = "not a material description (a JSON object)";
        return nullptr;
    }
    Handle<Shader> shader;
    if (auto it = j.find("shader"); it != j.end()) {
        if (!it->is_string() || !(shader = Shader::Find(it->get<std::string>()))) {
            *error = "no shader " + it->dump();
            return nullptr;
        }
    }
    auto material = std::make_shared<Material>(shader);
    material->SetName(name);
    // A queue that is not an integer is ignored, unlike a bad shader or colour, which fails the
    // whole material.
    if (auto it = j.find("renderQueue"); it != j.end() && it->is_number_integer())
        material->SetRenderQueue(it->get<int>());
    if (auto it = j.find("color"); it != j.end()) {
        if (!it->is_array() || it->size() != 4 ||
            !std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number(); })) {
            *error = "the colour is not four numbers";
            return nullptr;
        }
        material->SetColor(
            Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()));
    }
    return material;
}

Handle<Object> LoadFile(const fs::path& file) {
    std::string key = file.string();
    auto& cache = R().cache;
    auto it = cache.find(key);
    if (it != cache.end() && it->second) return it->second;

    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the buffer directly and leave the stream's state alone, so what shows
    // here is a file that failed to open.
    if (!in && !in.eof()) {
        Debug::LogError("Resources.Load: cannot read " + key);
        return {};
    }
    std::string name = file.stem().string();
    // Registered makers come before the built-in types and can replace them, even for .mat or
    // .png. Their result is cached without Assets::Adopt(), so the maker has to see to the
    // object's ownership.
    if (auto maker = R().makers.find(LowerExtension(file)); maker != R().makers.end()) {
        Handle<Object> made = maker->second(name, bytes);
        if (!made) {
            Debug::LogError("Resources.Load: " + key + ": nothing made of it");
            return {};
        }
        cache[key] = made;
        return made;
    }
    AssetType type = Resources::TypeOfFile(file.filename().string());
    std::shared_ptr<Object> obj;
    std::string error;
    // TypeOfFile() reports .mat as Bytes, so it has to be caught before the switch or it would
    // become a TextAsset.
    if (LowerExtension(file) == ".mat")
        obj = MaterialFromJson(name, bytes, &error);
    else
        switch (type) {
            case AssetType::Text:
            case AssetType::Bytes:
                obj = std::make_shared<TextAsset>(name, std::move(bytes));
                break;
            case AssetType::Audio:
                obj = AudioClip::FromWav(bytes, name, &error);
                break;
            case AssetType::Prefab:
            case AssetType::Scene:
                obj = std::make_shared<PrefabAsset>(name, std::move(bytes), type);
                break;
            case AssetType::Texture:
                obj = Texture2D::FromImageBytes(bytes, name, &error);
                break;
            case AssetType::Model:
                obj = ModelAsset::FromGlb(bytes, name, &error);
                break;
        }
    if (!obj) {
        Debug::LogError("Resources.Load: " + key + ": " + error);
        return {};
    }
    // The handle is taken first because the move leaves obj null.
    Handle<Object> h(obj.get());
    Assets::Adopt(std::move(obj));
    cache[key] = h;
    return h;
}

}  // namespace

fs::path Resources::root() { return R().root; }
// Drops the cached handles but destroys no object itself, so the next load reads its file anew;
// registered makers stay.
void Resources::SetRoot(fs::path root) {
    R().root = std::move(root);
    R().cache.clear();
}

// The extension needs its leading dot, as LoadFile() looks up what path::extension() gives: ".PNG"
// is stored as ".png", but "png" would not match. Registering again replaces the earlier maker;
// files already cached keep their object.
void Resources::RegisterFileType(const std::string& extension, FileMaker make) {
    std::string ext = extension;
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    R().makers[ext] = std::move(make);
}

AssetType Resources::TypeOfFile(std::string_view fileName) {
    std::string ext = LowerExtension(fs::path(fileName));
    if (ext == ".txt" || ext == ".json" || ext == ".xml" || ext == ".csv" || ext == ".html" || ext == ".htm" ||
        ext == ".md" || ext == ".yaml")
        return AssetType::Text;
    if (ext == ".wav") return AssetType::Audio;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return AssetType::Texture;
    if (ext == ".prefab") return AssetType::Prefab;
    if (ext == ".scene") return AssetType::Scene;
    if (ext == ".glb") return AssetType::Model;
    return AssetType::Bytes;
}

Handle<Object> Resources::Load(std::string_view path) {
    auto file = Locate(path, std::nullopt);
    return file ? LoadFile(*file) : Handle<Object>();
}

Handle<Object> Resources::Load(std::string_view path, AssetType type) {
    auto file = Locate(path, type);
    return file ? LoadFile(*file) : Handle<Object>();
}

int Resources::UnloadUnusedAssets() {
    int n = Assets::UnloadUnused();
    auto& cache = R().cache;
    // Runs after the unload so that handles emptied by it are dropped too; the returned count is
    // that of Assets, not of erased entries.
    for (auto it = cache.begin(); it != cache.end();) it = it->second ? std::next(it) : cache.erase(it);
    return n;
}

// No cache entry is erased here; LoadFile() and UnloadUnusedAssets() both test a handle before
// keeping it.
void Resources::UnloadAsset(const Handle<Object>& asset) { Assets::Destroy(asset.get()); }

}  // namespace engine
