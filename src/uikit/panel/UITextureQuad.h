// An element that draws one whole texture, or a sub-rectangle of it in
// texture coordinates, as a single quad: loaded images, render targets,
// large backgrounds. Its own material, texture and shader decide which draw
// call it joins.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "uikit/UIElement.h"

namespace uikit {

class UITextureQuad : public UIElement {
public:
    static constexpr const char* kDefaultShaderName = "UI/Colored";
    static constexpr const char* kPremultipliedMarker = "Premultiplied";

    engine::Rect uvRect = engine::Rect(0, 0, 1, 1);
    engine::Handle<engine::Texture> mainTexture;
    engine::Handle<engine::Material> material;
    engine::Handle<engine::Shader> shader;
    int premultipliedState = -1;
    // The texture and material set through their setters, held: a handle is
    // weak, and a loaded picture that nothing else holds would go with the
    // next sweep of unused assets (a window closing, a map change) while the
    // quad still shows it, leaving a blank white quad.
    std::shared_ptr<engine::Texture> textureKeep;
    std::shared_ptr<engine::Material> materialKeep;

    engine::Texture* GetMainTexture() const override { return mainTexture.get(); }
    void SetMainTexture(engine::Texture* texture) override;
    engine::Material* GetMaterial() const override { return material.get(); }
    void SetMaterial(engine::Material* m) override;
    engine::Shader* GetShader() const override;
    void SetShader(engine::Shader* s) override;
    bool GetPremultipliedAlpha();
    const engine::Rect& GetUVRect() const { return uvRect; }
    void SetUVRect(const engine::Rect& r);
    engine::Vector4 GetDrawingDimensions() override;
    void MakePixelPerfect() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;
    void OnFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                UIFastList<engine::Color32>& cols) override;
};

}  // namespace uikit
