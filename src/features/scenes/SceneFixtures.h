// What the feature modules' test scenes share: the frame's ticking, the
// development skin, texts and tables on the design screen, a window opened
// by its registry name, and the own character or item records several
// scenes start from. A scene's builder calls Prepare first, then opens its
// window and sets the reply its server would send:
//
//   Prepare({n::kModule02ConfigTable});
//   Open(features::kModule02WindowName);
//   FeatureSceneTicker::reply = [] { framework::Send(...); };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"

namespace framework {
class GeneralItemData;
class LocalPlayerData;
}  // namespace framework

namespace net {
class Msg0041;
}

namespace features::scenes {

// Ticks the event channels once a frame, as the game's main loop does, and
// runs the scene's reply (what the server's answer would do) on frame 3.
class FeatureSceneTicker : public engine::MonoBehaviour {
public:
    static inline std::function<void()> reply;
    // Scenes with once-a-second countdowns check the clock every 20 frames,
    // as the main scene does.
    static inline bool tickSeconds = false;

protected:
    void Update() override;

private:
    int frames_ = 0;
};

// Registers the scenes' classes by name (call it with the other classes).
void RegisterSceneTypes();

// The skin, the texts, the tables named and the feature-badge table; the UI
// root on the design height.
void Prepare(const std::vector<std::string>& tables);

// Opens the window registered under that name (a warning when none is).
void Open(const char* windowName);

// The development data as the persistent data folder on the phone
// platform, where scenes that load bundles find them.
void UseDevBundles();

// A new own character of that level.
void OwnLevel(int32_t level);

// The own character's balances as the server sends them: the balances
// message broadcast on the message hub as the connection delivers it, so
// that the item module's proxy copies it into the own character's record
// and announces the change. When nothing hears the message yet, the proxy
// is registered first from the start-up table, as entering the game does.
void ServerSendsBalances(net::Msg0041& balances);

// A new own character to whom the server sent that much of value1 (the
// amount cost kind 3 pays) and nothing of the other balances.
std::shared_ptr<framework::LocalPlayerData> OwnWithBalance(int32_t value1);

// An item of the bag (container 1) as an item window gets it chosen: the
// id, key, part and upgrade level given, at level 10, with the item table's
// name, icon and grade where the loaded table knows the id.
std::shared_ptr<framework::GeneralItemData> ItemWindowSceneItem(const std::string& id, int32_t key, int32_t part,
                                                                int32_t upgrade);

// Registers the module's proxy as the session's start-up registration does
// (the module's command finds it there), when none is registered yet.
template <class Proxy>
void UseProxy() {
    if (!framework::RetrieveProxy<Proxy>()) framework::AppFacade::Instance().RegisterProxy(std::make_shared<Proxy>());
}

}  // namespace features::scenes
