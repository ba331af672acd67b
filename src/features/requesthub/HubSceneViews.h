// The views the request hub's reply handlers feed that are built outside
// this folder, each behind a service the view's own code installs. None
// installed, or a view not alive, means the update is missed (a handler
// never creates a missing view); nothing is reported.
//
//   if (auto* v = HubSceneViews()) if (v->SpotTimerAlive()) v->SpotTimerSetData(m);
//
// To implement: derive, override what your views do, and install the object
// with engine::Service<IHubSceneViews>::Install (resp. IHubInstanceViews) in
// your module's install function. Every operation has a do-nothing
// default, so an implementation may cover only some of the views; the
// small interfaces of the other modules below have none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UISpriteAtlas;
}
namespace net {
class Msg0228;
class Msg0229;
class Msg0241;
class Msg0280;
class Msg0308;
class Msg0347;
class Msg0355;
class Msg0628;
class Msg0629;
class Msg0666;
class Msg0773;
class Msg0856;
class Msg0958;
}  // namespace net

namespace features {

// The request hub's scene views (the hub scene controller, the start
// overlay, the countdown ring, the action bar, the slot, spot-timer, stats,
// goal and target-list panels, the number banner and the entity
// attachments and number views). "Alive" is the view's single instance
// being a live object.
class IHubSceneViews {
public:
    static constexpr const char* kServiceName = "features::IHubSceneViews";
    virtual ~IHubSceneViews() = default;

    // The start countdown overlay: while it exists the hub cards hold still.
    virtual bool StartOverlayExists() { return false; }
    virtual void DestroyStartOverlay() {}

    // The countdown ring (CountdownWidget).
    virtual bool CountdownExists() { return false; }
    virtual void CountdownSetElapsed(int32_t) {}
    virtual void CountdownStopTick() {}
    // The ring's fill as a fraction of the remaining time.
    virtual void CountdownResetFill(float) {}
    // The ring's own atlas once loaded, or none (the panels that load the
    // same bundle take it when theirs is lost).
    virtual uikit::UISpriteAtlas* CountdownAtlas() { return nullptr; }

    // The action bar (HubActionBar): SetMode 1 suspends the hub cards, the
    // other modes resume them (the cards' Suspend and Resume are public).
    virtual bool ActionBarExists() { return false; }
    virtual void ActionBarSetMode(int32_t) {}

    // The scene controller (HubSceneController).
    virtual bool SceneControllerAlive() { return false; }
    virtual void SceneControllerApply(const net::Msg0228&) {}
    virtual void SceneControllerStep(int32_t) {}
    // (entity id, map id, seconds): the target label, caption and notice.
    virtual void SceneControllerSetTarget(int64_t, int32_t, int32_t) {}

    // The slot panel (HubSlotPanel).
    virtual bool SlotPanelAlive() { return false; }
    virtual void SlotPanelApply(const net::Msg0355&) {}
    virtual void SlotPanelRefresh(const net::Msg0228&) {}
    virtual void SlotPanelShowStage(const net::Msg0241&) {}
    virtual void SlotPanelShowProgress(const net::Msg0347&) {}
    virtual void SlotPanelDestroyEffect() {}

    // The spot timer panel (HubSpotTimerPanel); the message may be null.
    virtual bool SpotTimerAlive() { return false; }
    virtual void SpotTimerSetData(const std::shared_ptr<const net::Msg0958>&) {}

    // The stats panel (HubStatsPanel), shown by Module82's teardown hook.
    virtual bool StatsPanelAlive() { return false; }
    virtual void StatsPanelSetData(const net::Msg0773&) {}

    // The goal panel; the last Msg0856 is also kept in HubViewState.
    virtual bool GoalPanelAlive() { return false; }
    virtual void GoalPanelApply(const std::shared_ptr<const net::Msg0856>&) {}

    // The target list panel (HubTargetListPanel); its last list is kept in HubViewState.
    virtual bool TargetListAlive() { return false; }
    virtual void TargetListRefresh(const net::Msg0628&) {}
    virtual void TargetListShowReward(const net::Msg0629&) {}

    // The number banner (HubNumberBanner.Show: the value capped at 100, then the number).
    virtual void NumberBannerShow(int32_t, int32_t) {}

    // The entity attachment registry: a marker over the entity, or none.
    virtual void AttachmentAdd(int64_t) {}
    virtual void AttachmentRemove(int64_t) {}

    // The number view over an entity (the view of a HubViewHandle): made,
    // alive, given its number, destroyed.
    virtual void NumberViewSetUp(int64_t) {}
    virtual bool NumberViewAlive(int64_t) { return false; }
    virtual void NumberViewShow(int64_t, int32_t) {}
    virtual void NumberViewDestroy(int64_t) {}

    // The hub's badge.
    virtual bool BadgeExists() { return false; }
    virtual void AddBadge() {}

    // The hub result window's next-stage step: the progress view hidden,
    // the counter view greyed and the next stage's scene view placed.
    virtual void ResultLeftForNextStage() {}
};

// The scene-instance views: the instance tick and progress panels, the
// instance timer panel, the attempt window (fed by Msg0500 through
// HubViewState's info values) and the enter window (fed by Msg0310).
class IHubInstanceViews {
public:
    static constexpr const char* kServiceName = "features::IHubInstanceViews";
    virtual ~IHubInstanceViews() = default;

    // The instance tick panel: its goals and its wave line's two numbers
    // (the hub has stored the wave value).
    virtual bool TickPanelAlive() { return false; }
    virtual void TickPanelShowGoals(const net::Msg0229&) {}
    virtual void TickPanelShowWave(int32_t /*wave*/, int32_t /*waves*/) {}
    // The instance progress panel.
    virtual bool ProgressPanelAlive() { return false; }
    virtual void ProgressPanelApply(const net::Msg0229&) {}
    // The instance panels that redraw from the full record and its stage update.
    virtual void ApplyRecord(const net::Msg0228&) {}
    virtual void ApplyStageUpdate(const net::Msg0241&) {}

    // The attempt window: redraws from HubViewState::Info when it exists.
    virtual void AttemptWindowRefresh() {}
    // The enter window: whether it exists, and the selection of an entry
    // id (HubViewState::EntryDigit already set).
    virtual bool EnterWindowExists() { return false; }
    virtual void EnterWindowApplySelection(int32_t) {}

    // The scene-instance view a map entry shows: the model show started.
    virtual void ShowSceneInstanceView() {}
};

// Module82's teardown hook, its map panels holding the hub's stats panel:
// whether it exists, and the stats panel shown or hidden.
class IHubMapPanels {
public:
    static constexpr const char* kServiceName = "features::IHubMapPanels";
    virtual ~IHubMapPanels() = default;
    virtual bool Module82TeardownExists() = 0;
    virtual void Module82SetHubPanelShown(bool shown, int32_t kind) = 0;
};

// Module82's side panel: the screen object that the carried-item card's
// slot sits on (none while there is no side panel).
class IHubItemSlotParent {
public:
    static constexpr const char* kServiceName = "features::IHubItemSlotParent";
    virtual ~IHubItemSlotParent() = default;
    virtual engine::GameObject* ItemSlotParent() = 0;
};

// Module71's rank board: whether it is there, and the record it takes.
class IHubModule71Board {
public:
    static constexpr const char* kServiceName = "features::IHubModule71Board";
    virtual ~IHubModule71Board() = default;
    virtual bool Module71ViewAlive() = 0;
    virtual void Module71Apply(const net::Msg0666& m) = 0;
};

// The running guide: the server's acknowledgement, a stage step and the
// story stage prompt of a guide kind.
class IHubGuideReplies {
public:
    static constexpr const char* kServiceName = "features::IHubGuideReplies";
    virtual ~IHubGuideReplies() = default;
    virtual void GuideServerAck() = 0;
    virtual void GuideApplyStep(int32_t step) = 0;
    virtual void GuideStoryStage(int32_t kind) = 0;
};

// Module97's party: the entry popup (kind, id, text, two values) for a
// Msg0308, and the own character's party state (in a party, its leader).
class IHubPartyState {
public:
    static constexpr const char* kServiceName = "features::IHubPartyState";
    virtual ~IHubPartyState() = default;
    virtual void Module97ShowEntry(const net::Msg0308& m) = 0;
    virtual bool PartyMember() = 0;
    virtual bool PartyLeader() = 0;
};

inline IHubSceneViews* HubSceneViews() { return engine::Service<IHubSceneViews>::Find(); }
inline IHubInstanceViews* HubInstanceViews() { return engine::Service<IHubInstanceViews>::Find(); }

}  // namespace features
