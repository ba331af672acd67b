#include "features/HubViewServices.h"

#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/module82/Module82Controller.h"
#include "features/requesthub/AnimatedModelView.h"

namespace features {

namespace {

// The intro scene's neighbours: the guide session's scene flag (the one the
// character showcase keeps too) and the main screen's skip anchor. No guide
// host view exists in this client, so its refresh stays a no-op.
struct IntroSceneNeighbours final : IIntroSceneHooks {
    void SetGuideSceneFlag(bool on) override { GuideSession::ShowcaseFlag = on; }
    engine::Vector2 SkipAnchorPosition() override {
        engine::GameObject* anchor = Module82Controller::AnchorObject();
        if (!anchor) return engine::Vector2(0, 0);
        const engine::Vector3 p = anchor->transform()->localPosition();
        return engine::Vector2(p.x, p.y);
    }
};

}  // namespace

void InstallHubViewServices() {
    static IntroSceneNeighbours introNeighbours;
    if (!engine::Service<IIntroSceneHooks>::Installed()) engine::Service<IIntroSceneHooks>::Install(&introNeighbours);
}

}  // namespace features
