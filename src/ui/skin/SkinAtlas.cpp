/*
 * Builds a sprite atlas object from a JSON description and a texture held in an asset bundle.
 * FromBundle does the work: it reads the description, loads the texture it names, wraps that in a
 * material and copies the sprite rows into records. FromAddress and LoadDevSkin are two ways into
 * it, one deriving the atlas name from an address, the other opening a bundle file. A missing
 * description or texture returns an empty handle, while a row without a name is skipped and a
 * missing number gets a default.
 */
#include "ui/skin/SkinAtlas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "framework/resources/Json.h"
#include "ui/UIAssets.h"
#include "uikit/UISpriteAtlas.h"

namespace ui {

namespace {

// A missing key or a value not stored as an integer gives 0, so 12.5 counts as 0 rather than 12.
int IntOf(const framework::JsonValue& row, const char* key) {
    const framework::JsonValue* v = row.Find(key);
    return v != nullptr && v->IsInt() ? engine::CheckedInt<int>(v->AsInt(), "skin atlas", key) : 0;
}

// A number written as an integer or with a fraction; `fallback` for
// anything else and for a value that is not finite.
float NumberOf(const framework::JsonValue* v, float fallback) {
    if (v == nullptr) return fallback;
    if (v->IsInt()) return float(v->AsInt());
    if (v->IsDouble() && std::isfinite(v->AsDouble())) return float(v->AsDouble());
    return fallback;
}

// The four whole numbers of a row's array under key (left, bottom, right,
// top for borders and paddings); false when the row has no such array.
bool FourInts(const framework::JsonValue& row, const char* key, int (&out)[4]) {
    const framework::JsonValue* b = row.Find(key);
    // On false the output is untouched, so callers must test the result before reading it.
    if (b == nullptr || !b->IsArray() || b->AsArray().size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const framework::JsonValue& v = b->AsArray()[i];
        // A wrong element becomes 0 without rejecting the array: [4, "a", 4, 4] gives 4, 0, 4, 4.
        out[i] = v.IsInt() ? engine::CheckedInt<int>(v.AsInt(), "skin atlas", key) : 0;
    }
    return true;
}

// A rectangle written [x, y, width, height].
bool RectOf(const framework::JsonValue& row, const char* key, engine::Rect& out) {
    const framework::JsonValue* r = row.Find(key);
    // When this fails, out keeps what it held, which lets FromBundle ignore the result and stay
    // with the record's own default.
    if (r == nullptr || !r->IsArray() || r->AsArray().size() != 4) return false;
    const auto& v = r->AsArray();
    out = engine::Rect(NumberOf(&v[0], 0), NumberOf(&v[1], 0), NumberOf(&v[2], 0), NumberOf(&v[3], 0));
    return true;
}

}  // namespace

engine::Handle<uikit::UISpriteAtlas> SkinAtlas::FromBundle(engine::AssetBundle& bundle, const std::string& atlasName) {
    engine::Handle<engine::PrefabAsset> desc = bundle.LoadAsset<engine::PrefabAsset>(atlasName);
    if (!desc) {
        engine::Debug::LogError("skin: no atlas description '" + atlasName + "' in the bundle");
        return {};
    }
    framework::JsonValue root;
    try {
        root = framework::Json::Deserialize(desc->text());
    } catch (const framework::JsonError& e) {
        engine::Debug::LogError("skin: the atlas description '" + atlasName + "' does not read: " + e.what());
        return {};
    }
    // A root that is not an object leaves both pointers null, so the single check below covers it
    // too.
    const framework::JsonValue* texName = root.IsObject() ? root.Find("texture") : nullptr;
    const framework::JsonValue* sprites = root.IsObject() ? root.Find("sprites") : nullptr;
    if (texName == nullptr || !texName->IsString() || sprites == nullptr || !sprites->IsArray()) {
        engine::Debug::LogError("skin: the atlas description '" + atlasName + "' lacks its texture or sprites");
        return {};
    }
    engine::Handle<engine::Texture2D> tex = bundle.LoadAsset<engine::Texture2D>(texName->AsString());
    if (!tex) {
        engine::Debug::LogError("skin: no texture '" + texName->AsString() + "' in the bundle");
        return {};
    }
    // Point filtering blends no neighbouring texels, and clamping keeps the opposite edge from
    // wrapping in at the borders.
    tex->SetFilterMode(engine::FilterMode::Point);
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    engine::Handle<engine::Material> mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetName(atlasName);
    mat->SetMainTexture(tex);
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(atlasName);
    // Without this a scene change would destroy the atlas object while windows may still refer to
    // it.
    engine::Object::DontDestroyOnLoad(go);
    engine::Handle<uikit::UISpriteAtlas> atlas = go->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    for (const framework::JsonValue& row : sprites->AsArray()) {
        const framework::JsonValue* name = row.IsObject() ? row.Find("name") : nullptr;
        // A row without a string name is passed over; the rows after it still load.
        if (name == nullptr || !name->IsString()) continue;
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = name->AsString();
        r->SetRect(IntOf(row, "x"), IntOf(row, "y"), IntOf(row, "width"), IntOf(row, "height"));
        int four[4];
        // The array is shared by both reads and has no initial value, so it is read only after
        // FourInts returned true.
        if (FourInts(row, "border", four)) r->SetBorder(four[0], four[1], four[2], four[3]);
        if (FourInts(row, "padding", four)) r->SetPadding(four[0], four[1], four[2], four[3]);
        atlas->sprites.push_back(std::move(r));
    }
    // Stored as the atlas keeps it, within the range its setter allows.
    atlas->pixelSize = engine::Mathf::Clamp(NumberOf(root.Find("pixelSize"), 1.0f), 0.25f, 4.0f);
    // Records of the older form, converted by the atlas on first use.
    atlas->legacyCoordinates = IntOf(root, "legacyCoordinates");
    if (const framework::JsonValue* legacy = root.Find("legacySprites"); legacy != nullptr && legacy->IsArray())
        for (const framework::JsonValue& row : legacy->AsArray()) {
            const framework::JsonValue* name = row.IsObject() ? row.Find("name") : nullptr;
            if (name == nullptr || !name->IsString()) continue;
            uikit::UILegacySpriteRecord r;
            r.name = name->AsString();
            RectOf(row, "outer", r.outer);
            RectOf(row, "inner", r.inner);
            if (const framework::JsonValue* rotated = row.Find("rotated"); rotated != nullptr && rotated->IsBool())
                r.rotated = rotated->AsBool();
            if (const framework::JsonValue* p = row.Find("padding");
                p != nullptr && p->IsArray() && p->AsArray().size() == 4) {
                const auto& v = p->AsArray();
                // The array order is left, bottom, right, top: [1, 2, 3, 4] gives a bottom of 2
                // and a top of 4.
                r.paddingLeft = NumberOf(&v[0], 0);
                r.paddingBottom = NumberOf(&v[1], 0);
                r.paddingRight = NumberOf(&v[2], 0);
                r.paddingTop = NumberOf(&v[3], 0);
            }
            atlas->legacySprites.push_back(std::move(r));
        }
    return atlas;
}

engine::Handle<uikit::UISpriteAtlas> SkinAtlas::FromAddress(engine::AssetBundle& bundle, const std::string& address) {
    // For skins/blue.v2.png?a/b this cuts the query first, so its slash is not taken for a folder;
    // then the folder goes, and the name up to the first dot, blue, gets the suffix.
    std::string file = address.substr(0, address.find_first_of("?#"));
    if (const size_t slash = file.find_last_of('/'); slash != std::string::npos) file.erase(0, slash + 1);
    const std::string name = file.substr(0, file.find('.')) + kAtlasSuffix;
    // An address ending in a slash leaves an empty file name. That and an atlas the bundle lacks
    // return without a log line here, unlike the failures in FromBundle.
    if (file.empty() || !bundle.Contains(name)) return {};
    return FromBundle(bundle, name);
}

engine::Handle<uikit::UISpriteAtlas> SkinAtlas::LoadDevSkin(const std::filesystem::path& sampleFolder) {
    std::string error;
    engine::Handle<engine::AssetBundle> bundle =
        engine::AssetBundle::LoadFromFile(sampleFolder / kDevSkinBundle, &error);
    if (!bundle) return {};
    engine::Handle<uikit::UISpriteAtlas> atlas = FromBundle(*bundle, kDevSkinAtlas);
    // The shared atlas is set just when loading worked, so a failed load leaves the earlier one in
    // place.
    if (atlas) UIAssets::SetAtlasA(atlas.get());
    return atlas;
}

}  // namespace ui
