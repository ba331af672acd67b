/*
 * Keeps a material's properties in four maps by name, one per kind of value, and answers reads of
 * unset names with defaults. Draws don't search the maps: they read a snapshot, DrawValues, which
 * RefreshDrawValues rebuilds through the ordinary getters. Setters that can change the snapshot
 * mark it stale, and the next drawValues() call rebuilds it, so many changes between two draws
 * cost one rebuild. A new setter that affects drawing must set the same flag.
 */
#include "engine/render/Material.h"

#include <bit>
#include <cstdint>

#include "engine/io/Assets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

Material::Material(const Handle<Shader>& shader) : Object(""), shader_(shader) {
    if (!shader_) shader_ = Shader::Find(Shader::kDefaultUI);
}

// The members are listed by hand, so a new one must be added here too. The draw values are left
// out on purpose: the copy starts out stale and builds its own on first use.
Material::Material(const Material& other)
    : Object(other),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      hideFlags_(other.hideFlags_),
      colors_(other.colors_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_) {}

Handle<Material> Material::Create(const Handle<Shader>& shader) {
    return Assets::Add(std::make_shared<Material>(shader));
}

Handle<Material> Material::Create(const Material& source) { return Assets::Add(std::make_shared<Material>(source)); }

void Material::SetShader(const Handle<Shader>& shader) {
    shader_ = shader;
    drawValuesStale_ = true;
}

int Material::renderQueue() const {
    // An own queue of 0 counts as set; only a negative value falls through to the shader's, or to
    // 3000 without a shader.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 3000;
}

// Every negative value is stored as -1, meaning not set.
void Material::SetRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }

bool Material::HasProperty(std::string_view name) const {
    if (shader_ && shader_->HasProperty(name)) return true;
    // A texture slot made only by setting an offset or scale counts as well, even with no texture
    // in it.
    return colors_.count(name) || floats_.count(name) || vectors_.count(name) || textures_.count(name);
}

void Material::SetColor(std::string_view name, const Color& value) {
    auto it = colors_.find(name);
    if (it != colors_.end()) {
        // The very same colour again (tints set every step) leaves the
        // draw values as they are.
        const Color& c = it->second;
        // Compares bits, not values: a NaN equals itself and so causes no endless refreshing,
        // while 0 and -0 count as different.
        auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
        if (same(c.r, value.r) && same(c.g, value.g) && same(c.b, value.b) && same(c.a, value.a)) return;
        it->second = value;
    } else {
        colors_.emplace(std::string(name), value);
    }
    drawValuesStale_ = true;
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    if (it != colors_.end()) return it->second;
    if (name == "_Color") return Color::white;
    auto v = vectors_.find(name);  // colours and vectors share their storage in shaders
    return v != vectors_.end() ? Color(v->second) : Color(0, 0, 0, 0);
}

void Material::SetFloat(std::string_view name, float value) {
    drawValuesStale_ = true;
    auto it = floats_.find(name);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    drawValuesStale_ = true;
    auto it = vectors_.find(name);
    if (it != vectors_.end())
        it->second = value;
    else
        vectors_.emplace(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    if (it != vectors_.end()) return it->second;
    // A colour stored under the name is readable as a vector too, before the defaults apply.
    auto c = colors_.find(name);
    if (c != colors_.end()) return Vector4(c->second);
    if (name == "_Color") return Vector4(1, 1, 1, 1);
    return Vector4(0, 0, 0, 0);
}

void Material::SetTexture(std::string_view name, const Handle<Texture>& texture) {
    drawValuesStale_ = true;
    auto it = textures_.find(name);
    // A new slot starts with offset 0 and scale 1, so texture, offset and scale can be set in any
    // order.
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    // The shared pointer keeps the texture alive as long as the slot holds it; the handle is what
    // GetTexture gives back.
    it->second.texture = Assets::Keep(texture);
    it->second.handle = texture;
}

Handle<Texture> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.handle : Handle<Texture>();
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    drawValuesStale_ = true;
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.offset : Vector2(0, 0);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    drawValuesStale_ = true;
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.scale : Vector2(1, 1);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Copying from itself changes nothing, so the draw values stay valid.
    if (&other == this) return;
    drawValuesStale_ = true;
    // Each map is replaced whole, so properties that only this material had are gone afterwards.
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
}

// Material.h only forward-declares Shader and repeats the number to size its arrays; this stops
// the build if the two drift apart.
static_assert(Material::kDrawClipLevels == Shader::kMaxClipLevels);

// Const because it runs from the const drawValues(); it writes only mutable members.
void Material::RefreshDrawValues() const {
    DrawValues& v = drawValues_;
    v.hasCull = HasProperty("_Cull");
    v.cull = GetInt("_Cull");
    v.color = color();
    v.mainTexture = mainTexture();
    // The casts give null for a missing texture or one of another kind. These raw pointers own
    // nothing, so mainTexture is stored beside them to tell whether they still hold.
    v.mainTexture2D = dynamic_cast<const Texture2D*>(v.mainTexture.get());
    v.mainRenderTexture = dynamic_cast<const RenderTexture*>(v.mainTexture.get());
    v.mainTextureOffset = mainTextureOffset();
    v.mainTextureScale = mainTextureScale();
    v.clipSharpness = GetVector(Shader::kClipSharpnessName);
    for (int i = 0; i < kDrawClipLevels; ++i) {
        v.clipRange[i] = GetVector(Shader::ClipRangeName(i));
        v.clipArgs[i] = GetVector(Shader::ClipArgsName(i));
    }
    // Cleared last, once every value has been read.
    drawValuesStale_ = false;
}

}  // namespace engine
