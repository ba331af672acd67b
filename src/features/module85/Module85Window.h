// Module85's track window and its panel: the shown stage's model (turned by
// dragging), its name and description, eight stat rows, nine step markers,
// the cost of the next step with the currency toggle, and the buttons that
// advance a step, start or stop the track and put the shown model to use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "features/module85/Module85Data.h"
#include "features/module85/Module85Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0096;
class Msg0605;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class IconCell;
class RebuildWidget;
class SpriteButton;
}  // namespace ui

namespace features {

class Module85Window;

class Module85Panel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTopLevel = 108;
    static constexpr int32_t kMarkerCount = 9, kStatRows = 8;
    static constexpr float kTurnStep = 5;
    static constexpr const char* kTimerMethod = "OnTimer";
    static constexpr const char* kUnlockMethod = "ShowUnlockedModel";
    static constexpr const char* kEffectStep2Method = "EffectStep2";
    static constexpr const char* kEffectStep3Method = "EffectStep3";
    static constexpr const char* kHideGlowMethod = "HideGlow";

    int32_t itemId = -1, itemCount = 0;
    engine::Handle<ui::IconCell> nextArrow, prevArrow;
    engine::Handle<ui::SpriteButton> activateButton, autoButton, advanceButton;
    static constexpr int32_t kMarkerTipText = 110344;
    engine::Handle<uikit::UILabel> descLabel, costLabel, stageLabel, unlockLabel, levelLabel, currencyLabel, hintLabel;
    engine::Handle<uikit::UILabel> powerCaption, powerValue;
    engine::Handle<ui::GroupedToggle> currencyToggle;
    engine::Handle<ui::RebuildWidget> priceWidget, costWidget;
    engine::Handle<engine::GameObject> contentRoot, modelRoot;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> markers;
    std::vector<engine::Handle<uikit::UILabel>> statNameLabels, statValueLabels;
    // The captions of the eight stat rows.
    std::vector<std::string> statTitles;
    engine::Handle<engine::GameObject> model;
    Module85Progress progress;
    int32_t shownModelId = 0, bestModelId = 0, activeModelId = 0;
    std::vector<int32_t> modelIds, modelLevels;
    int32_t litMarkers = 0;
    std::shared_ptr<net::Msg0605> priceRecord;
    int32_t maxIndex = 12;
    bool canAdvance = true;
    bool itemRead = false;
    bool opened = false;
    int32_t newUnlockLevel = 0;
    std::vector<std::string> modelPaths;
    // The effects attached to the model and the bundles they came from.
    std::vector<engine::Handle<engine::GameObject>> effectObjects;
    std::vector<std::string> effectPaths;
    // The panel's own effects: the spark over the markers, the level-up
    // effect that flies from it to the level name, the stage effect, the
    // advance button's glow and two marker glows.
    engine::Handle<engine::GameObject> markerEffect, levelEffect, stageEffect, buttonGlow, glowA, glowB;
    bool pendingEffect = false;
    bool effectRunning = false;
    int32_t effectX = 0;
    bool dragging = false;
    engine::Handle<engine::GameObject> dragTarget;
    engine::Touch lastTouch;
    float lastDeltaX = 0;

    void Setup();
    void Open();
    // A running guide points at the start button.
    void PointGuide();
    void OnMarkerClick(engine::GameObject*);
    // Opens the collection when its switch is on, else tells it is shut.
    void OpenLinkedWindow();
    int32_t GetKind() const { return 1; }
    std::string GetTitle() const;
    std::string GetBundleSuffix() const;
    void Teardown();
    void ShowProgress(const Module85Progress& p);
    void ShowRunning();
    void ShowStopped();
    void OnModelUsed();
    void OnStepResult(const net::Msg0096& m);
    void RefreshCost();
    // How many of the level's item the player holds.
    int64_t OwnedCount() const;
    void RefreshPrice();
    void SetPriceRecord(const std::shared_ptr<net::Msg0605>& record);
    void OnCurrencyToggle(bool on);
    void OnArrowClick(engine::GameObject* clicked);
    void ShowModelAt(int32_t index);
    void OnActivateClick(engine::GameObject*);
    void OnAutoClick(engine::GameObject*);
    void OnAdvanceClick(engine::GameObject*);
    void ConfirmCurrencyStep();
    void RefreshModelInfo();
    void ShowUnlockedModel();
    void OnTimer();
    void LoadModel(int32_t id);
    void OnModelLoaded(framework::LoadParam& asset);
    // The shown model's configured dress: within the three levels of its
    // first effect the switched parts and animators go off and no effect is
    // attached; otherwise they go on and each listed effect is loaded onto
    // its anchor.
    void AttachEffects();
    // Puts the loaded model under the panel at its configured place (or a
    // fixed one), greyed with the use button off while it is locked.
    void PlaceModel();
    void GreyOut(bool enable);
    void SetParts(bool on);
    void SetAnimators(bool on);
    void OnEffectLoaded(framework::LoadParam& asset);
    void ReleaseEffectPaths();
    void LoadPanelEffects();
    void OnLevelEffectLoaded(framework::LoadParam& asset);
    void OnStageEffectLoaded(framework::LoadParam& asset);
    void OnButtonGlowLoaded(framework::LoadParam& asset);
    void OnMarkerEffectLoaded(framework::LoadParam& asset);
    void OnGlowsLoaded(framework::LoadParam& asset);
    // The step effect: the spark at the lit marker (at 85 for none or all
    // nine), a second later the level effect flying to the level name, then
    // the stage effect and the level name's pop.
    void StartLevelEffect(bool newStage);
    void EffectStep2();
    void EffectStep3();
    void OnLevelTweenDone();
    void OnEffectTick();
    void StopEffects();
    void HideGlow();
    // The first level of the three that show the model's first effect.
    static int32_t FirstEffectLevel(int32_t modelId);
    void Pick();
    void Turn(float axis);
    void OnTouch(const engine::Touch& touch);
    void Update() override;

    // The position of a model id in the track, -1 when it is not there.
    int32_t IndexOf(int32_t modelId) const;
    // The highest model the level has unlocked (0 when none).
    int32_t BestModelFor(int32_t level) const;
    bool StartedCaption() const;

private:
    std::string Row(int32_t level, const char* key) const;
    void ScheduleUnlock();
};

class Module85Mediator : public WindowMediator<Module85Window> {
public:
    static constexpr const char* NAME = names::kModule85MediatorName;
    explicit Module85Mediator(Module85Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module85Window : public ui::WindowBase {
public:
    static inline engine::Handle<Module85Window> Instance;
    std::shared_ptr<Module85Mediator> mediator;
    engine::Handle<Module85Panel> panel;

    void BuildContent();
    void ShowPriceResult(const std::shared_ptr<net::Msg0605>& m);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
