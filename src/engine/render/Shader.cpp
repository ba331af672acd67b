/*
 * Keeps named shaders in one map and answers lookups, registrations and property queries. The
 * first Find or Register builds the map and fills it with the built-in shaders; later
 * registrations add to it or overwrite a description in place. A shader here is a name with a
 * ShaderDesc, from which HasProperty works out the property names.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>

namespace engine {

class ShaderRegistryAccess {
public:
    // Replaces the whole description, so settings the new one leaves at their defaults do not keep
    // old values.
    static void Set(Shader& s, const ShaderDesc& d) { s.desc_ = d; }
};

namespace {

struct Registry {
    // std::less<> lets Find look up a string_view without building a string. The map shares
    // ownership and never erases, so registered shaders stay alive.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;

    Registry() {
        ShaderDesc ui;  // alpha, queue 3000, no culling, depth tested but not written
        for (const char* base : {Shader::kDefaultUI, Shader::kPremultipliedUI}) {
            ShaderDesc d = ui;
            if (std::string(base) == Shader::kPremultipliedUI) d.blend = BlendMode::Premultiplied;
            Add(base, d);
            // Each clip depth is a shader of its own, found by its exact name ending in n; the
            // plain base name is the unclipped one.
            for (int n = 1; n <= Shader::kMaxClipLevels; ++n) {
                ShaderDesc c = d;
                c.clipLevels = n;
                Add(std::string(Shader::kClipPrefix) + base + Shader::kClipSeparator + std::to_string(n), c);
            }
            ShaderDesc legacy = d;
            legacy.clipLevels = 1;
            legacy.legacyClip = true;
            Add(std::string(base) + Shader::kLegacyClipSuffix, legacy);
        }
        ShaderDesc opaque;
        opaque.blend = BlendMode::Opaque;
        opaque.renderQueue = 2000;
        opaque.cull = CullMode::Back;
        opaque.depthWrite = true;
        Add("Unlit/Texture", opaque);
        Add("Unlit/Transparent", ui);
        ShaderDesc additive = ui;  // queue 3000, depth tested, not written
        additive.blend = BlendMode::Additive;
        Add("Unlit/Additive", additive);
        Add("Sprites/Default", ui);
        ShaderDesc greyUI = ui;
        greyUI.greyscale = true;
        Add(Shader::kGreyUI, greyUI);
        // Keeps queue 2000, back-face culling and depth writes from the opaque description.
        ShaderDesc greyModel = opaque;
        greyModel.blend = BlendMode::Alpha;  // cut-outs stay cut out
        greyModel.greyscale = true;
        Add(Shader::kGreyModel, greyModel);
        // Writes depth without testing it and leaves the colour alone, so depth-tested geometry
        // drawn later behind it is hidden.
        ShaderDesc depthMask;
        depthMask.colorWrite = false;
        depthMask.depthTest = false;
        depthMask.depthWrite = true;
        Add(Shader::kDepthMask, depthMask);
    }

    Shader* Add(std::string name, const ShaderDesc& desc) {
        auto it = byName.find(name);
        if (it != byName.end()) {
            ShaderRegistryAccess::Set(*it->second, desc);  // same object: handles stay valid
            return it->second.get();
        }
        auto s = std::make_shared<Shader>(name, desc);
        // Taken before s is moved into the map, which leaves s empty.
        Shader* raw = s.get();
        byName.emplace(std::move(name), std::move(s));
        return raw;
    }
};

Registry& R() {
    static Registry r;
    return r;
}

// Indexed by clip level from 0, so kMaxClipLevels must not exceed the four entries of each table.
const char* const kRangeNames[] = {"_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3"};
const char* const kArgsNames[] = {"_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3"};

}  // namespace

Shader::Shader(std::string name, const ShaderDesc& desc) : Object(std::move(name)), desc_(desc) {}

// An unknown name gives an empty handle.
Handle<Shader> Shader::Find(std::string_view name) {
    auto& r = R();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? Handle<Shader>() : Handle<Shader>(it->second.get());
}

Handle<Shader> Shader::Register(std::string name, const ShaderDesc& desc) {
    return Handle<Shader>(R().Add(std::move(name), desc));
}

const char* Shader::ClipRangeName(int level) {
    return level >= 0 && level < kMaxClipLevels ? kRangeNames[level] : nullptr;
}
const char* Shader::ClipArgsName(int level) {
    return level >= 0 && level < kMaxClipLevels ? kArgsNames[level] : nullptr;
}

bool Shader::HasProperty(std::string_view name) const {
    if (name == "_MainTex" || name == "_Color") return true;
    // Returns before the loop, so a legacy shader denies "_ClipRange0" although its clipLevels is
    // 1. Otherwise clipLevels = 2 accepts the range and args names ending in 0 and 1 only.
    if (desc_.legacyClip) return name == kClipSharpnessName;
    for (int i = 0; i < desc_.clipLevels; ++i)
        if (name == kRangeNames[i] || name == kArgsNames[i]) return true;
    return false;
}

}  // namespace engine
