#include "features/HubViewServices.h"

#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82MapPanels.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/MapCountdownLabel.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"

namespace features {

namespace {

// Where the bar sits on the screen's UI root: the lower right, clear of the
// map panels on the left.
constexpr float kBarX = 480, kBarY = -240;

struct HubMapViews final : IModule82HubViews {
    void ShowActionBar() override {
        if (HubActionBar::Instance) return;
        engine::GameObject* root = ui::UIRoots::UIRoot();
        if (!root) return;
        if (auto bar = ui::UIFactory::AddChildComponent<HubActionBar>(root, 0, 0, 0)) {
            bar->SetPosition(kBarX, kBarY, 0);
            HubActionBar::Instance = bar;
        }
    }
    void HideHubViews() override {
        if (HubActionBar::Instance) engine::Object::Destroy(HubActionBar::Instance->gameObject());
        HubActionBar::Instance = {};
        SetHubStatsPanelShown(false);
        if (MapCountdownLabel::Instance) engine::Object::Destroy(MapCountdownLabel::Instance->gameObject());
        MapCountdownLabel::Instance = {};
    }
};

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

bool HubMapPanelsExist() { return Module82MapPanels::instance != nullptr; }

void InstallHubViewServices() {
    static HubMapViews mapViews;
    if (!engine::Service<IModule82HubViews>::Installed()) engine::Service<IModule82HubViews>::Install(&mapViews);
    static IntroSceneNeighbours introNeighbours;
    if (!engine::Service<IIntroSceneHooks>::Installed()) engine::Service<IIntroSceneHooks>::Install(&introNeighbours);
}

}  // namespace features
