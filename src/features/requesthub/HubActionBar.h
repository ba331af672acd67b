// The request hub's scene buttons on its special maps: a leave button, two
// mode buttons (the first with a small effect), three buttons of Module33's
// event and a half-transparent full-screen mask. The mode decides which
// buttons show, where the leave button sits and whether the hub's timed
// cards run: mode 1 holds them behind the mask, the other modes let them
// run again. Leaving asks first; the dialog's OK asks the server to let
// the player go and brings the main screen back.
//
//   auto bar = ui::UIFactory::AddChildComponent<HubActionBar>(parent, 0, 0, 0);
//   bar->SetMode(1);   // stored; applied once the bar has started
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
}

namespace features {

// The scene-instance tick panel, held and let run with the bar's cards.
// None installed: nothing is held.
class IInstanceTickPanel {
public:
    static constexpr const char* kServiceName = "features::IInstanceTickPanel";
    virtual ~IInstanceTickPanel() = default;
    virtual void SuspendInstanceTickPanel() = 0;
    virtual void ResumeInstanceTickPanel() = 0;
    // The scene run of the map entered starts: the panel's guide check runs.
    virtual void StartInstanceTickPanelRun() = 0;
};

// What the bar asks of other modules and views otherwise. Nothing
// installed: the calls do nothing (Module33's requests, Module82's main
// screen, Module32's leave, Module01's goal panel).
class IHubBarNeighbours {
public:
    static constexpr const char* kServiceName = "features::IHubBarNeighbours";
    virtual ~IHubBarNeighbours() = default;

    // Module33's join request with id 0 and the kind (1 or 2).
    virtual void Module33Join(int32_t) {}
    // Module82's main screen: shown or hidden, slid in or out.
    virtual void Module82SetHidden(bool) {}
    virtual void Module82SetExpanded(bool) {}
    virtual void Module32Leave() {}
    // Map 40001: the local player's listener leaves the main event channel.
    virtual void RemoveLocalPlayerListener() {}
    // Module01's goal panel held or let run.
    virtual void SuspendModule01GoalPanel() {}
    virtual void ResumeModule01GoalPanel() {}
};

// The installed neighbours, or one that does nothing.
IHubBarNeighbours& HubBarNeighbours();

class HubActionBar : public engine::MonoBehaviour {
public:
    // Run once by a confirmed leave on maps 21101-21107 and 23000-23041
    // (the hub's entry record sets it to end its drop-item wait).
    using HubLeaveCallback = engine::Callback<void()>;

    // Posted to Module82 after a confirmed leave on map 40005 (no body).
    static constexpr framework::NotificationDef<> Module82LeaveNote{"HubActionBar.Module82Leave"};

    // The horizontal step between the bar's buttons.
    static constexpr float kStep = 70;
    static constexpr float kEffectX = -70, kButtonY = -26;
    static constexpr float kMaskAlpha = 0.5f;
    static constexpr int32_t kMaskDepth = 100, kModeOneAboveMask = 101;
    static constexpr float kParticleStartSize = 0.25f;
    static constexpr int32_t kDialogOptionValue = 24, kDialogWidth = 400, kDialogHeight = 250;

    // The last bar made (never cleared; a new bar replaces it).
    static inline engine::Handle<HubActionBar> Instance;

    engine::Handle<engine::GameObject> effect;
    engine::Handle<uikit::UIAtlasSprite> modeOneButton, modeTwoButton, leaveButton, requestTwoButton, windowButton,
        requestButton, mask;
    int32_t mode = 2;
    HubLeaveCallback leaveCallback;

    HubActionBar();

    void Build();
    void SetMode(int32_t mode);
    void SetPosition(float x, float y, float z);
    void OnEffectLoaded(framework::LoadParam& loaded);

    void OnModeOneClicked(engine::GameObject*);
    void OnModeTwoClicked(engine::GameObject*);
    void OnModule33RequestClicked(engine::GameObject*);
    void OnModule33RequestTwoClicked(engine::GameObject*);
    void OnModule33WindowClicked(engine::GameObject*);
    void OnLeaveClicked(engine::GameObject*);
    void ConfirmLeave();
    // Closes the shown windows for a guide step, names the guide and marks
    // the leave button (brought in front, at z -10) as the guide's target.
    void Close();
    // The last entry of the own character in Module33's list is in state 4.
    static bool IsOwnModule33EntryInState4();
    // The leave dialog's text on the current map.
    static std::string LeaveText();
    static std::string EffectBundlePath();

protected:
    void Start() override {
        Instance = engine::Handle<HubActionBar>(this);
        Build();
    }

private:
    void SuspendPanels();
    void ResumePanels();
};

}  // namespace features
