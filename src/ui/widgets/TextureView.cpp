/*
 * Shows a single texture on one quad and swaps it when the path changes. Build creates the quad
 * and starts the first load; the answer comes back through OnTextureLoaded, which fits and shows
 * the picture, or OnTextureFailed, which tries a shipped copy or reports the failure. Size changes
 * wait for the next Update, and without a quad a load request does nothing.
 */
#include "ui/widgets/TextureView.h"

#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "uikit/UITools.h"
#include "uikit/panel/UITextureQuad.h"

namespace ui {

void TextureView::Build() {
    quad = uikit::UITools::CreateWidget<uikit::UITextureQuad>(gameObject());
    quad->gameObject()->SetName(kQuadName);
    quad->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    if (engine::Handle<engine::Shader> shader = engine::Shader::Find(kShaderName)) quad->SetShader(shader.get());
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Hidden before the load starts, because OnTextureLoaded makes the quad active and hiding it
    // afterwards could cover a picture that arrived at once.
    if (hiddenUntilLoaded) quad->gameObject()->SetActive(false);
    Load(textureName);
}

void TextureView::SetTextureName(const std::string& path) {
    if (path == textureName) return;
    textureName = path;
    Load(path);
}

void TextureView::Load(const std::string& path) {
    if (!quad || path.empty()) return;
    framework::ResourceLoader::Instance().LoadTexture(
        path, framework::LoadCallback(this, &TextureView::OnTextureLoaded), {},
        framework::LoadStatusCallback(this, &TextureView::OnTextureFailed), {}, 2);
}

void TextureView::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    sizeDirty = true;
}

void TextureView::ApplySize() {
    if (quad) {
        quad->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        quad->SetDimensions(width, height);
    }
    sizeDirty = false;
}

void TextureView::SetDepth(int32_t value) {
    depth = value;
    if (quad) quad->SetDepth(value);
}

void TextureView::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(engine::Vector3(x, y, z)); }

void TextureView::SetBlackTint(bool black) {
    if (quad) quad->SetColor(black ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}

// With the quad handle gone, a load that finishes later is ignored, and SetTextureName stores a
// path without loading it.
void TextureView::Clear() {
    quad = {};
    shownTexture = nullptr;
    textureName.clear();
}

void TextureView::OnTextureLoaded(framework::LoadParam& record) {
    if (!quad) return;
    engine::Texture2D* texture = record.texture.get();
    shownTexture = engine::Assets::Keep(record.texture);
    quad->SetMainTexture(texture);
    if (texture != nullptr) quad->gameObject()->SetActive(true);
    // A zero in either field takes both sizes from the texture: 0 x 50 with a 200 x 80 picture
    // becomes 200 x 80, and later pictures keep that size.
    if ((width == 0 || height == 0) && texture != nullptr) {
        width = texture->width();
        height = texture->height();
    }
    quad->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    quad->SetDimensions(width, height);
    // Build does not pass the depth on, so a value set before the quad existed reaches it here.
    quad->SetDepth(depth);
    if (onLoaded) onLoaded(record.path);
}

void TextureView::OnTextureFailed(framework::LoadRequest& request) {
    const std::string path = request.path();
    if (path.find(kDownloadMarker) == std::string::npos) {
        // A failure is reported only if its path is still the wanted one.
        if (onFailed && path == textureName) onFailed(path);
        return;
    }
    const std::size_t slash = path.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    // For data/picture/face.png the file name is face.png, so picture/face.png goes to
    // ShippedPath, and the result becomes the new texture name and is loaded.
    SetTextureName(framework::AssetPaths::ShippedPath(std::string(kShippedPrefix) + fileName));
}

}  // namespace ui
