#include "ui/skin/SkinAtlas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

int IntOf(const framework::JsonValue& row, const char* key) {
    const framework::JsonValue* v = row.Find(key);
    return v != nullptr && v->IsInt() ? engine::CheckedInt<int>(v->AsInt(), "skin atlas", key) : 0;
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
    tex->SetFilterMode(engine::FilterMode::Point);
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    engine::Handle<engine::Material> mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetName(atlasName);
    mat->SetMainTexture(tex);
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(atlasName);
    engine::Object::DontDestroyOnLoad(go);
    engine::Handle<uikit::UISpriteAtlas> atlas = go->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    for (const framework::JsonValue& row : sprites->AsArray()) {
        const framework::JsonValue* name = row.IsObject() ? row.Find("name") : nullptr;
        if (name == nullptr || !name->IsString()) continue;
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = name->AsString();
        r->SetRect(IntOf(row, "x"), IntOf(row, "y"), IntOf(row, "width"), IntOf(row, "height"));
        if (const framework::JsonValue* b = row.Find("border");
            b != nullptr && b->IsArray() && b->AsArray().size() == 4) {
            const auto& v = b->AsArray();
            auto at = [&](int i) {
                return v[std::size_t(i)].IsInt()
                           ? engine::CheckedInt<int>(v[std::size_t(i)].AsInt(), "skin atlas", "border")
                           : 0;
            };
            r->SetBorder(at(0), at(1), at(2), at(3));
        }
        atlas->sprites.push_back(std::move(r));
    }
    return atlas;
}

engine::Handle<uikit::UISpriteAtlas> SkinAtlas::FromAddress(engine::AssetBundle& bundle, const std::string& address) {
    std::string file = address.substr(0, address.find_first_of("?#"));
    if (const size_t slash = file.find_last_of('/'); slash != std::string::npos) file.erase(0, slash + 1);
    const std::string name = file.substr(0, file.find('.')) + kAtlasSuffix;
    if (file.empty() || !bundle.Contains(name)) return {};
    return FromBundle(bundle, name);
}

engine::Handle<uikit::UISpriteAtlas> SkinAtlas::LoadDevSkin(const std::filesystem::path& sampleFolder) {
    std::string error;
    engine::Handle<engine::AssetBundle> bundle =
        engine::AssetBundle::LoadFromFile(sampleFolder / kDevSkinBundle, &error);
    if (!bundle) return {};
    engine::Handle<uikit::UISpriteAtlas> atlas = FromBundle(*bundle, kDevSkinAtlas);
    if (atlas) UIAssets::SetAtlasA(atlas.get());
    return atlas;
}

}  // namespace ui
