// One sprite of a downloadable atlas shown as a partly filled bar. Every
// setting is stored first and applied once the sprite exists, so a bar can
// be set up before its atlas has loaded.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UILegacyFilledSprite;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

class FillBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kFillSpriteName = "Fill";
    static constexpr const char* kFillShaderName = "UI/Colored";

    virtual void Build();
    virtual void Reload();
    virtual void ApplySize();
    virtual void LoadFromPath(const std::string& path);
    void SetSpriteName(const std::string& path);
    void SetAtlasSprite(uikit::UISpriteAtlas* atlas, const std::string& name);
    void SetPivot(int32_t value);
    void SetSize(int32_t w, int32_t h);
    void SetDepth(int32_t value);
    void SetPosition(float x, float y, float z);
    void SetGrey(bool grey);
    void OnAtlasLoaded(framework::LoadParam& asset);
    void ApplyAtlas(uikit::UISpriteAtlas* atlas, const std::string& name);
    void SetFillAmount(float value);
    void SetFillDirection(int32_t value);
    void SetInvertFill(bool value);
    void Hide();
    void SetColor(float r, float g, float b, float a);
    void DestroyBar();

    engine::Handle<uikit::UILegacyFilledSprite> sprite;
    bool dirty = false;
    int32_t width = 1, height = 1;
    std::string spritePath;
    int32_t depth = 0;
    engine::Handle<uikit::UISpriteAtlas> loadedAtlas;
    std::string loadedName;
    int32_t pivot = 4;
    float spriteWidth = 0, spriteHeight = 0;
    float fillAmount = 1.0f;
    int32_t fillDirection = 0;
    bool invertFill = false;
    bool centerOnPivot = false;
    engine::Vector3 position{0, 0, 0};

protected:
    void Start() override { Build(); }
    void Update() override {
        if (dirty) ApplySize();
    }
};

}  // namespace ui
