// What Module65 installs: its part of the server-time sync, its single
// windows (the swipe contest and the event panel), the list windows and the
// map event's overlay for its proxy and window, the list window's ranking
// views, its overlay at Module83's second overlay point, and its heads-up
// page's effect model that covering windows and popups hide, and the list
// of timed entities whose countdown shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/messages/MessageCopy.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65EventPanel.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65Pages.h"
#include "features/module65/Module65Records.h"
#include "features/module65/Module65Swipe.h"
#include "features/module65/Module65Window.h"
#include "features/module83/Module83.h"
#include "features/windows/TextPopup.h"
#include "features/world/MapOverlay.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0615.h"
#include "scene/entity/SceneEntity.h"

namespace features {

namespace {

// Module65's proxy reaches its single windows through these.
struct SingleWindows final : IModule65SingleWindows {
    bool SwipeIsOpen() const override { return Module65SwipeWindow::Instance() != nullptr; }
    void SwipeOpen() override { Module65SwipeWindow::Open(); }
    void SwipeShowScores(int32_t a, int32_t b, int32_t c) override { Module65SwipeWindow::ShowScores(a, b, c); }
    void SwipeShowEntries(const std::vector<Module69Entry>& entries) override {
        Module65SwipeWindow::ShowEntries(entries);
    }
    void SwipeStartCountdown(int32_t seconds) override { Module65SwipeWindow::StartCountdown(seconds); }
    void SwipeStartSwiping() override { Module65SwipeWindow::StartSwiping(); }
    void SwipeShowResult() override { Module65SwipeWindow::ShowResult(); }
    void SwipeCloseLater() override { Module65SwipeWindow::CloseLater(); }
    void UpdateEventPanel(const net::Msg0615& message) override {
        if (Module65EventPanel::Instance()) Module65EventPanel::Update(CopyMessage(message));
    }
};

// The proxy's and the window's view of the list windows.
struct ListWindows final : IModule65ListWindows {
    bool EntryWindowIsOpen() const override { return Module65EntryWindowIsOpen(); }
    void ShowListWindow() override { Module65ShowListWindow(); }
};

// The map event opens the map overlay with its data.
struct MapEventOverlay final : IModule65MapOverlay {
    void ShowMapOverlay(int32_t seconds, const std::string& first, const std::string& second, int32_t kind) override {
        if (MapOverlay* overlay = MapOverlay::Open()) overlay->SetData(seconds, first, second, kind);
    }
};

// The arrival at Module83's second overlay point shows the overlay.
struct ArrivalOverlay final : IModule65ArrivalOverlay {
    void ShowOverlay() override {
        if (Module65Overlay* overlay = Module65Overlay::Open()) overlay->SetTexts();
    }
};

}  // namespace

namespace {
// The heads-up page that built itself last, while it exists.
struct HudPage final : IModule65Hud {
    void SetVisible(bool visible) override { Module65Hud::SetCurrentVisible(visible); }
};
struct CountdownList final : scene::ICountdownEntities {
    void Add(const std::shared_ptr<scene::SceneEntity>& entity) override { Module65Data::AddCountdownEntity(entity); }
};
// A scene entity in the store's label list, held weakly: an entity that
// leaves the map drops out instead of living on in the list.
struct LabelledEntity final : IModule65Entity {
    explicit LabelledEntity(const std::shared_ptr<scene::SceneEntity>& e) : entity(e) {}
    void Refresh() override {
        if (auto e = entity.lock()) e->RefreshLabelOffset();
    }
    std::weak_ptr<scene::SceneEntity> entity;
};
struct LabelledList final : scene::ILabelledEntities {
    void Add(const std::shared_ptr<scene::SceneEntity>& entity) override {
        if (!entity) return;
        if (auto& listed = Module65Data::LabelledEntities) {
            std::erase_if(*listed, [](const std::shared_ptr<IModule65Entity>& e) {
                auto* labelled = dynamic_cast<LabelledEntity*>(e.get());
                return labelled && labelled->entity.expired();
            });
            for (const auto& e : *listed)
                if (auto* labelled = dynamic_cast<LabelledEntity*>(e.get());
                    labelled && labelled->entity.lock() == entity)
                    return;
        }
        Module65Data::AddLabelledEntity(std::make_shared<LabelledEntity>(entity));
    }
};
}  // namespace

// Jump 8400 asks the flag of the own character's state.
struct Module65JumpTargetImpl final : IModule65JumpTarget {
    bool OwnFlag() override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own && Module65StateOf(*own).GetFlag();
    }
};

IModule65JumpTarget& Module65JumpTarget() {
    static Module65JumpTargetImpl jumpTarget;
    return jumpTarget;
}

IModule65Hud& Module65HudService() {
    static HudPage hud;
    return hud;
}

void InstallModule65Services() {
    engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener());
    static SingleWindows single;
    engine::Service<IModule65SingleWindows>::Install(&single);
    static MapEventOverlay mapOverlay;
    engine::Service<IModule65MapOverlay>::Install(&mapOverlay);
    static ListWindows listWindows;
    if (!engine::Service<IModule65ListWindows>::Installed())
        engine::Service<IModule65ListWindows>::Install(&listWindows);
    static ArrivalOverlay arrivalOverlay;
    if (!engine::Service<IModule65ArrivalOverlay>::Installed())
        engine::Service<IModule65ArrivalOverlay>::Install(&arrivalOverlay);
    engine::Service<IModule65Hud>::Install(&Module65HudService());
    if (!engine::Service<IModule65JumpTarget>::Installed())
        engine::Service<IModule65JumpTarget>::Install(&Module65JumpTarget());
    static CountdownList countdowns;
    engine::Service<scene::ICountdownEntities>::Install(&countdowns);
    static LabelledList labelled;
    engine::Service<scene::ILabelledEntities>::Install(&labelled);
    // The popup list takes the ranking lists while the own flag is set.
    InstallModule65ListServices();
}

}  // namespace features
