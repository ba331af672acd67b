// Dresses a character model from resources that ship with the game: a base
// model, up to two part objects on named anchors, a body material, and the
// body's skinned mesh replaced by the merged skinned meshes of an outfit
// prefab bound to the base model's own bones. Each part comes from a small
// list of choices (an empty text leaves the part empty). All operations
// and the state are static; nothing else in the client starts them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace scene {

class ModelDresser : public engine::MonoBehaviour {
public:
    static constexpr const char* kBaseModel = "dresser/base";
    static constexpr const char* kBodyName = "body";
    static constexpr const char* kCombinedMaterial = "dresser/combined";
    static constexpr std::array<const char*, 4> kPartNames = {"weapon", "wing", "skin", "outfit"};
    static constexpr std::array<const char*, 2> kAnchorNames = {"weapon_point", "wing_point"};

    static inline std::array<std::string, 3> choices1 = {"", "dresser/weapon_a", "dresser/weapon_b"};
    static inline int32_t index1 = 0;
    static inline std::array<std::string, 4> choices2 = {"", "dresser/wing_a", "dresser/wing_b", "dresser/wing_c"};
    static inline int32_t index2 = 0;
    static inline std::array<std::string, 2> choices3 = {"dresser/skin_a", "dresser/skin_b"};
    static inline int32_t index3 = 0;
    static inline std::array<std::string, 2> choices4 = {"", "dresser/outfit"};
    static inline int32_t index4 = 0;

    static inline engine::Handle<engine::GameObject> model;
    static inline engine::Handle<engine::GameObject> workObject;
    static inline engine::Handle<engine::GameObject> lastPart;
    static inline engine::Handle<engine::Material> material;
    // The inactive copy of the outfit model the last combine read.
    static inline engine::Handle<engine::GameObject> outfitCopy;
    // Per outfit renderer, the names of its bones in bone order.
    static inline std::vector<std::pair<engine::Handle<engine::SkinnedMeshRenderer>, std::vector<std::string>>>
        boneNames;

    // The choices at their indexes, taken once when first needed.
    static const std::array<std::string, 4>& Selection();
    // Takes the selection again (tests).
    static void ResetSelection();

    static engine::Handle<engine::GameObject> CreateModel();
    static void ApplySelection();
    static void ApplyPart(const std::string& path, const std::string& partName);
    static void RemovePart(const std::string& name);
    static void CollectBoneNames();
    // False (with a log line) when the model, its body or the outfit is missing.
    static bool Combine();
    static engine::Handle<engine::SkinnedMeshRenderer> ApplyCombinedMaterial(
        const engine::Handle<engine::SkinnedMeshRenderer>& renderer);

private:
    static const std::string& Outfit() { return choices4[std::size_t(index4)]; }
};

}  // namespace scene
