// The small in-scene panel shown while the player is inside a Module01
// stage map: a countdown of the stage time, the stage's rewards, a progress
// count and a status line. The game-wide UI adds it and destroys its object;
// the request hub feeds it the stage's replies and starts and stops its
// countdown. Replies that come before the labels exist are kept and shown
// when the panel is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace net {
class Msg0228;
class Msg0229;
class Msg0241;
class Msg0347;
class Msg1050;
}  // namespace net

namespace framework {
class LoadParam;
}
namespace uikit {
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

// What the panel needs of the request hub's views; none installed: no timed
// view, no countdown bar.
class IModule01HudHooks {
public:
    static constexpr const char* kServiceName = "features::IModule01HudHooks";
    virtual ~IModule01HudHooks() = default;
    virtual bool HubTimedViewShown() { return false; }
    virtual void ResetCountdownFill(float) {}
};

class Module01StageHud : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module01StageHud> Instance;

    engine::Handle<uikit::UILabel> TimeLabel, RewardLabel, ProgressLabel, StatusLabel;
    int32_t RemainingSeconds = 0;
    int32_t TotalSeconds = 1;
    int32_t StageState = 0;
    int32_t ProgressDone = 0;
    int32_t ProgressTotal = 0;
    std::string PendingStatus;
    std::string RewardText;
    // The panel's atlas, once its bundle has loaded.
    engine::Handle<uikit::UISpriteAtlas> Assets;

    Module01StageHud();
    // Registers the panel under its class name, by which the map panels add it.
    static void RegisterType();

    void OnStageStart(const net::Msg0228& m);
    void OnStatus(const net::Msg0347& m);
    void OnProgress(const net::Msg0241& m);
    void OnRewards(const net::Msg0229& m);
    void StartCountdown();
    void StopCountdown();
    // Held by the hub's action bar behind its mask, and let run again: the
    // once-a-second tick leaves the ticker and comes back.
    void Suspend();
    void Resume();
    void Tick();
    // The panel's bundle path (the atlas folder's, its query cut off).
    static std::string BundlePath();
    // The bundle's load: keeps its atlas and builds.
    void OnAssetsLoaded(framework::LoadParam& loaded);
    // Builds the backgrounds from Assets and the labels.
    void Build();

protected:
    void Awake() override;
    // Loads the panel's bundle; the panel builds once it is there.
    void Start() override;
    void OnDestroy() override;

private:
    void BuildRewards(const std::vector<const net::Msg1050*>& rewards);
    std::string StatusText(int32_t value) const;
    std::string ProgressText() const;
};

}  // namespace features
