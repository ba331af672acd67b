// What Module44 installs: its image popup queue, which Module65's proxy
// adds to, its state on map 40001, which the walk-grid choice and the own
// character's leap read, and the hub bar's leave there, which takes the own
// character's event step off the shared channel.
#include <string>

#include "engine/core/Service.h"
#include "features/module44/Module44.h"
#include "features/module44/Module44Data.h"
#include "features/module65/Module65Records.h"
#include "features/requesthub/HubActionBar.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/autoplay/AutoPlayScene.h"

namespace features {

namespace {

// The automatic play's stop on the module's map ends its walk.
struct Flags final : ui::IModule44Flags {
    void ClearModule44Flags() override { Module44Data::walking = Module44Data::approaching = false; }
};

// Map 40001's walk-grid choice and the own character's leap there.
struct MapState final : scene::IModule44MapState {
    float WalkTargetX() const override { return Module44Data::walkTarget.x; }
    engine::Vector2 WalkTarget() const override { return Module44Data::walkTarget; }
    bool Walking() const override { return Module44Data::walking; }
    void EndWalk() override { Module44Data::EndWalk(); }
    void ClearApproaching() override { Module44Data::approaching = false; }
    void OnPointReached(float x, float y) override { Module44Data::OnPointReached(x, y); }
};

struct Popups final : IModule44Popups {
    void AddModule44Popup(const std::string& text) override { Module44Data::ShowImagePopup(text); }
};

// A confirmed leave of map 40001 ends the own character's event step; what
// else the bar asks goes to the neighbours installed before.
struct LeaveNeighbours final : IHubBarNeighbours {
    IHubBarNeighbours* inner = nullptr;
    IHubBarNeighbours& In() const {
        static IHubBarNeighbours none;
        return inner ? *inner : none;
    }
    void Module33Join(int32_t kind) override { In().Module33Join(kind); }
    void Module82SetHidden(bool hidden) override { In().Module82SetHidden(hidden); }
    void Module82SetExpanded(bool expanded) override { In().Module82SetExpanded(expanded); }
    void Module32Leave() override { In().Module32Leave(); }
    void RemoveLocalPlayerListener() override {
        In().RemoveLocalPlayerListener();
        Module44Data::StopLocalPlayerStep();
    }
    void SuspendModule01GoalPanel() override { In().SuspendModule01GoalPanel(); }
    void ResumeModule01GoalPanel() override { In().ResumeModule01GoalPanel(); }
};

}  // namespace

void InstallModule44Flags() {
    static Flags flags;
    if (!engine::Service<ui::IModule44Flags>::Installed()) engine::Service<ui::IModule44Flags>::Install(&flags);
}

void InstallModule44Services() {
    InstallModule44Flags();
    static MapState mapState;
    if (!engine::Service<scene::IModule44MapState>::Installed())
        engine::Service<scene::IModule44MapState>::Install(&mapState);
    static Popups popups;
    if (!engine::Service<IModule44Popups>::Installed()) engine::Service<IModule44Popups>::Install(&popups);
    static LeaveNeighbours leave;
    if (auto* installed = engine::Service<IHubBarNeighbours>::Find(); installed != &leave) leave.inner = installed;
    engine::Service<IHubBarNeighbours>::Install(&leave);
}

}  // namespace features
