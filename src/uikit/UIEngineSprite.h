// An element that shows one engine Sprite asset as a single quad, instead
// of a sprite of an atlas; and a component that flips through an array of
// engine sprites at a fixed frame rate on a SpriteRenderer or an engine
// sprite element on its object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "uikit/UIElement.h"

namespace engine {
class SpriteRenderer;
}

namespace uikit {

class UIEngineSprite : public UIElement {
public:
    static constexpr const char* kDefaultShaderName = "UI/Colored";
    static constexpr const char* kPremultipliedMarker = "Premultiplied";

    engine::Handle<engine::Sprite> sprite;
    engine::Handle<engine::Material> material;
    engine::Handle<engine::Shader> shader;
    engine::Handle<engine::Sprite> nextSprite;
    int premultipliedState = -1;

    engine::Sprite* GetSprite() const { return sprite.get(); }
    void SetSprite(engine::Sprite* s);
    engine::Material* GetMaterial() const override { return material.get(); }
    void SetMaterial(engine::Material* m) override;
    engine::Shader* GetShader() const override;
    void SetShader(engine::Shader* s) override;
    engine::Texture* GetMainTexture() const override;
    bool IsPremultipliedAlpha();
    engine::Vector4 GetDrawingDimensions() override;
    // x, y, width, height in texture coordinates.
    engine::Rect GetUVRect() const;
    void OnUpdate() override;
    void MakePixelPerfect() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;
    void OnFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                UIFastList<engine::Color32>& cols) override;

private:
    // The shader the getter found by name when none was set (the getter is
    // const, as all the element getters are).
    mutable engine::Handle<engine::Shader> defaultShader_;
};

class UIEngineSpriteAnimation : public engine::MonoBehaviour {
public:
    int framerate = 20;
    bool ignoreTimeScale = true;
    std::vector<engine::Handle<engine::Sprite>> frames;
    int frameIndex = 0;
    float nextSwitchTime = 0.0f;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<UIEngineSprite> engineSprite;

    void Start() override;
    void Update() override;

private:
    float Now() const;
};

}  // namespace uikit
