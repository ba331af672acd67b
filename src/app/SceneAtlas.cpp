/*
 * Makes a 4 x 4 white texture in memory, wraps it in a material and gives a new atlas object one
 * sprite record over it, so that scenes can draw boxes without loading an image.
 */
#include "SceneAtlas.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "uikit/UISpriteAtlas.h"

namespace app {

engine::Handle<uikit::UISpriteAtlas> PlainSceneAtlas(const std::string& objectName) {
    engine::Handle<engine::Texture2D> tex =
        engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false, kPlainSprite);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, engine::Color(1, 1, 1, 1));
    tex->Apply();
    engine::Handle<engine::Material> mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetMainTexture(tex);
    engine::Handle<uikit::UISpriteAtlas> atlas =
        engine::GameObject::Create(objectName)->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    auto r = std::make_shared<uikit::UISpriteRecord>();
    r->name = kPlainSprite;
    // The rect covers the whole texture in pixels, so it must change with the size passed to
    // Create and the loops' bounds.
    r->SetRect(0, 0, 4, 4);
    atlas->sprites.push_back(std::move(r));
    return atlas;
}

}  // namespace app
