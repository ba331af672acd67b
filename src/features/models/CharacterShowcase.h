// The character showcase a scene carries: when it starts it hides two parts
// of the main interface, waits for the scene's stage object, builds the own
// character there with three extra model parts (a set by the character's
// kind) and offers a skip button; after Timeout seconds, or on skip, all it
// made goes and the interface comes back. With Mode set to the preview text
// it instead builds a preview model of the own character and hangs it on a
// target object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace framework {
class LoadParam;
}
namespace scene {
class PlayerModelPreview;
}
namespace ui {
class SpriteButton;
}

namespace features {

// What the showcase asks of the scene. The default builds an empty holder
// of the name under the stage (no character model).
class IShowcaseScene {
public:
    static constexpr const char* kServiceName = "features::IShowcaseScene";
    virtual ~IShowcaseScene() = default;
    // The own character's model built under the parent, held by an object of the name.
    virtual engine::Handle<engine::GameObject> BuildModelUnder(const std::string& name, engine::GameObject* parent);
};

class CharacterShowcase : public engine::MonoBehaviour {
public:
    static constexpr const char* kClassName = "CharacterShowcase";
    static constexpr const char* kBuildModel = "BuildModel";
    static constexpr const char* kAttachModel = "AttachModel";
    static constexpr const char* kLoadParts = "LoadParts";
    static constexpr const char* kCleanup = "Cleanup";
    static constexpr const char* kTickLoader = "TickLoader";
    static constexpr int32_t kPreviewValue = 50000;
    static void RegisterType();

    static inline float Timeout = 10.0f;
    static inline std::string Mode;
    static void StaticInit() {
        Timeout = 10.0f;
        Mode.clear();
    }

    engine::Handle<engine::Behaviour> switchedComponent;
    engine::Handle<ui::SpriteButton> skipButton;
    std::shared_ptr<scene::PlayerModelPreview> preview;
    // Null until the parts branch has found its stage, and again after Cleanup.
    std::unique_ptr<std::vector<engine::Handle<engine::GameObject>>> parts;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::GameObject> rememberedObject;

    void Start() override;
    void BuildModel();
    void OnModelReady();
    void AttachModel();
    void LoadParts();
    void OnPartLoaded(framework::LoadParam& asset);
    void OnSkipClick(engine::GameObject*);
    void Cleanup();
    void TickLoader();
    // The part names of the kind: the first set for kind 1, the second for any other.
    static std::vector<std::string> PartNames(int32_t kind);
    // The file name of a path: between its last separator and its last dot
    // (or the platform's bundle extension).
    static std::string NameOfPath(const std::string& path);

private:
    static int32_t Kind();
    static void SetScale(engine::GameObject* go, float s);
};

}  // namespace features
