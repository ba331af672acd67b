/*
 * Sets up a camera and three player entities, then keeps them running through a driver component.
 * BuildPlayerScene sets the data path and platform first, gives each entity its record, and then
 * subscribes and loads it. From then on the driver ticks the loader and the channels in its Update
 * and sends the players on foot along their paths. The driver's list shares ownership of the
 * entities until OnDestroy tears them down.
 */
#include "PlayerScene.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/player/DevPlayerRecord.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"

namespace app {

namespace {

std::filesystem::path DevDataDir() {
    // An unset variable and an empty one both fall through to the compiled-in default.
    if (const char* dir = std::getenv("CLIENT_DEVDATA"); dir && *dir) return dir;
    return CLIENT_DEVDATA_DEFAULT;
}

std::shared_ptr<framework::PlayerData> Record(int64_t id, int32_t bodyClass, int32_t x, int32_t y, bool mounted,
                                              const char* name, const char* outfitText) {
    return scene::MakeDevPlayerRecord(
        {id, bodyClass, x, y, name, outfitText, /*groupId=*/1, /*groupName=*/"青龙", mounted});
}

// Ticks the loader and the channels once a frame (the main scene's frame
// does this once it runs) and walks the players on foot back and forth.
class PlayerSceneDriver : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<scene::PlayerEntity>> players;

protected:
    void Update() override {
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickFrame();
        // Index 0 is skipped: it is the mounted player, so the order of the push_back calls below
        // matters.
        for (std::size_t i = 1; i < players.size(); ++i) {
            auto& p = players[i];
            if (!p->modelObject || p->IsMoving()) continue;
            // The turning points are y 180 and 420: a player standing at 420 is sent to 180, and
            // from there (180 < 300) back to 420.
            const float y = p->GetPosition().y < 300 ? 420.0f : 180.0f;
            p->FollowPath({p->GetPosition(), engine::Vector2(p->GetPosition().x, y)});
            p->PlayRunState();
        }
    }
    void OnDestroy() override {
        for (auto& p : players) p->Destroy();
        players.clear();
    }
};

}  // namespace

void BuildPlayerScene() {
    engine::Application::SetPersistentDataPath(DevDataDir().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);

    auto camGo = engine::GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetRotation(engine::Quaternion::Normalize(engine::Quaternion(0.9f, 0, 0, -0.3f)));
    // The rotation must be set first, because forward() depends on it. Backing off 800 units keeps
    // (300, -170, 330) on the view axis, between the clip planes at 1 and 3000.
    camGo->transform()->SetPosition(engine::Vector3(300, -170, 330) - camGo->transform()->forward() * 800.0f);
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(230);
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(3000);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0.16f, 0.18f, 0.24f, 1));

    auto driverGo = engine::GameObject::Create("PlayerScene");
    auto driver = driverGo->AddComponent<PlayerSceneDriver>();
    driver->players.push_back(std::make_shared<scene::PlayerEntity>());
    driver->players.back()->SetEntityData(Record(9001, 1, 300, 300, true, "云中客", "cloth_red"));
    driver->players.push_back(std::make_shared<scene::PlayerEntity>());
    driver->players.back()->SetEntityData(Record(9002, 2, 120, 420, false, "风行者", "cloth_body"));
    driver->players.push_back(std::make_shared<scene::PlayerEntity>());
    driver->players.back()->SetEntityData(Record(9003, 3, 480, 180, false, "青衫客", "cloth_red"));
    for (auto& p : driver->players) {
        p->Subscribe();
        p->Load();
    }
    engine::Debug::Log("player scene: three players from " + DevDataDir().string());
}

}  // namespace app
