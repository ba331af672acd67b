// Shows one whole texture loaded by path through the resource loader (a
// picture, a portrait, a banner). Setting another path loads and shows the
// new picture; a downloaded picture that fails to load falls back once to
// the copy shipped with the application. onLoaded hears each picture that
// has been put in place, onFailed each one that did not load (and has no
// shipped copy to try).
//
// The view holds the texture it draws: the loader's copy may be let go as
// soon as the picture is in place (onLoaded), and the picture stays until
// the view shows another one, is cleared or goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {
class Texture2D;
}
namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace uikit {
class UITextureQuad;
}

namespace ui {

class TextureView : public engine::MonoBehaviour {
public:
    using TextureViewCallback = engine::Callback<void(const std::string&)>;

    static constexpr const char* kQuadName = "Texture";
    static constexpr const char* kShaderName = "UI/Colored";
    // Paths of downloaded pictures hold this folder; their shipped copies
    // are the file name under kShippedPrefix.
    static constexpr const char* kDownloadMarker = "/picture/";
    static constexpr const char* kShippedPrefix = "picture/";

    virtual void Build();
    virtual void ApplySize();
    virtual void Load(const std::string& path);

    void SetTextureName(const std::string& path);
    const std::string& GetTextureName() const { return textureName; }
    void SetSize(int32_t w, int32_t h);
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    void SetDepth(int32_t value);
    int32_t GetDepth() const { return depth; }
    void SetPosition(float x, float y, float z);
    void SetBlackTint(bool black);
    // Forgets the element and the path; the view then shows nothing new.
    void Clear();

    void OnTextureLoaded(framework::LoadParam& record);
    void OnTextureFailed(framework::LoadRequest& request);

    engine::Handle<uikit::UITextureQuad> quad;
    bool sizeDirty = false;
    int32_t width = 1;
    int32_t height = 1;
    std::string textureName;
    int32_t depth = 0;
    TextureViewCallback onLoaded;
    // A screen-filling view set this before Build: until its first picture
    // is in place it draws nothing, instead of a plain white rectangle.
    bool hiddenUntilLoaded = false;
    TextureViewCallback onFailed;
    // The texture drawn, kept alive for as long as it is drawn.
    std::shared_ptr<engine::Texture2D> shownTexture;

protected:
    void Start() override { Build(); }
    void Update() override {
        if (sizeDirty) ApplySize();
    }
    void OnDestroy() override { shownTexture = nullptr; }
};

}  // namespace ui
