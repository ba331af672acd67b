// Materials: a shader plus named properties (colours, floats, vectors,
// textures with offset and scale) and a render queue.
//
// A material is an asset (Assets.h): Create puts it in the store; a renderer
// that uses it holds it strongly. Its textures are held strongly as well.
// Reading a property that was never set gives its default: the shader's
// declared default (_Color white, _MainTex none with offset 0 and scale 1),
// otherwise zero / none.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class RenderTexture;
class Shader;
class Texture;
class Texture2D;

class Material final : public Object {
public:
    // A new material in the asset store on `shader` (the default UI shader
    // when none is given).
    static Handle<Material> Create(const Handle<Shader>& shader = nullptr);
    // A copy of `source` (shader, queue, every property), named alike.
    static Handle<Material> Create(const Material& source);

    explicit Material(const Handle<Shader>& shader);
    Material(const Material& other);

    const Handle<Shader>& shader() const { return shader_; }
    // Keeps the properties; an explicitly set render queue stays.
    void SetShader(const Handle<Shader>& shader);

    // The shader's default queue until one is set; -1 goes back to it.
    int renderQueue() const;
    void SetRenderQueue(int queue);

    // "_MainTex" and "_Color".
    Handle<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Handle<Texture>& texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }

    // Declared by the shader or set on this material.
    bool HasProperty(std::string_view name) const;

    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, const Handle<Texture>& texture);
    Handle<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;

    // Copies every property of `other` (not its shader or render queue).
    void CopyPropertiesFromMaterial(const Material& other);

    int hideFlags() const { return hideFlags_; }
    void SetHideFlags(int flags) { hideFlags_ = flags; }

    // What a draw reads of the material every frame, as the getters above
    // give it, looked up once after each change of a property or of the
    // shader rather than by name at every draw.
    static constexpr int kDrawClipLevels = 4;
    struct DrawValues {
        bool hasCull = false;  // HasProperty("_Cull")
        int cull = 0;          // GetInt("_Cull")
        Color color;
        Handle<Texture> mainTexture;
        // The main texture as each kind a draw takes (or none), to be used
        // only while mainTexture is alive.
        const Texture2D* mainTexture2D = nullptr;
        const RenderTexture* mainRenderTexture = nullptr;
        Vector2 mainTextureOffset, mainTextureScale;
        Vector4 clipSharpness;  // the legacy soft clip's "_ClipSharpness"
        Vector4 clipRange[kDrawClipLevels], clipArgs[kDrawClipLevels];
    };
    const DrawValues& drawValues() const {
        if (drawValuesStale_) RefreshDrawValues();
        return drawValues_;
    }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Handle<Texture> handle;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Handle<Shader> shader_;  // shaders live for the whole run
    int renderQueue_ = -1;
    int hideFlags_ = 0;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    void RefreshDrawValues() const;
    mutable bool drawValuesStale_ = true;
    mutable DrawValues drawValues_;
};

}  // namespace engine
