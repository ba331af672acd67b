/*
 * Loads a character model from a bundle in the development data folder and puts it before a fixed
 * camera. BuildModelScene creates the camera first, so a bundle or model that fails to load still
 * leaves a scene with a plain background and an error in the log. Once the model is instantiated,
 * Turntable turns it every frame and the animator's "speed" parameter sets it running.
 */
#include "ModelScene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"

namespace app {

namespace {

// Turns its game object about the vertical axis.
class Turntable : public engine::MonoBehaviour {
protected:
    // The angle is worked out from the time instead of being added up, so the frame rate does not
    // change the turning speed: 20 degrees at 0 s, 100 at 2 s, a full turn every 9 s.
    void Update() override { transform()->SetEulerAngles(engine::Vector3(0, 20.0f + 40.0f * engine::Time::time(), 0)); }
};

std::filesystem::path DevDataDir() {
    if (const char* dir = std::getenv("CLIENT_DEVDATA"); dir && *dir) return dir;
    return CLIENT_DEVDATA_DEFAULT;
}

}  // namespace

void BuildModelScene() {
    auto camGo = engine::GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(engine::Vector3(0, 1.3f, -4.5f));
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetFieldOfView(45);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0.15f, 0.16f, 0.22f, 1));

    const std::filesystem::path file = DevDataDir() / "res" / "model" / "character.iphone.assetbundle";
    std::string error;
    engine::Handle<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(file, &error);
    if (!bundle) {
        engine::Debug::LogError("model scene: " + file.string() + ": " + error);
        return;
    }
    engine::Handle<engine::ModelAsset> model = bundle->LoadAsset<engine::ModelAsset>("character");
    if (!model) {
        engine::Debug::LogError("model scene: the bundle has no model 'character'");
        return;
    }
    engine::Handle<engine::GameObject> character = model->Instantiate();
    character->AddComponent<Turntable>();
    // The model's controller goes from idle to run once "speed" is up.
    auto animator = character->GetComponent<engine::Animator>();
    // The turntable is already attached here, so a character without an animator still turns, only
    // without being set running.
    if (!animator) {
        engine::Debug::LogError("model scene: the character carries no animator controller");
        return;
    }
    animator->SetFloat("speed", 1);
    engine::Debug::Log("model scene: showing '" + model->name() + "' with " + std::to_string(model->clips().size()) +
                       " clips");
}

}  // namespace app
