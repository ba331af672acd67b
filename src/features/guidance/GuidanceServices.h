// What the guide session answers for the layers below: the game globals' and
// the start-up's hooks, the next-feature hint's host on the main screen, the
// running guide for the dialogs and the scene (its step, marking a button,
// ending it, the action indicator's quest step), the touch mask that its
// markers are shown with and its hooks, and the feature switches it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/guidance/GuideSession.h"
#include "features/windows/TouchMask.h"
#include "framework/mvc/Services.h"
#include "ui/popup/PopupServices.h"

namespace features {

class GuideSessionView final : public ui::IGuideSession {
public:
    bool IsCurrent(const std::string& key) const override;
    void Start(engine::GameObject* target, int32_t mode, float delay) override;
    void End() override;
    bool AtTravelStep() const override;
    void ClearStepKey() override;
    bool TouchMaskClosed() const override;
    bool TouchMaskShown() const override;
    void CloseTouchMask() override;
    void MarkContinuing(engine::GameObject* target, int32_t kind, float delay) override;
    void StartEntryGuide(const std::string& item, const std::string& entry, const std::optional<std::string>& name,
                         bool fromFirstStep) override;
};

// A marker of the guide is shown on the touch mask.
class GuideTouchMask final : public ITouchMask {
public:
    void Place(const std::shared_ptr<TouchRegion>& region, engine::GameObject* target, float delay) override;
};

// The touch mask's hooks: the screen-wide touch blocker closes before a
// delayed mask shows, each shown marker clears the overlays that would
// cover it, and the scene's ground tap area is off while the mask forwards
// a tap (so the tap reaches what lies under the hole, not the ground).
class GuideMaskHooks final : public ITouchMaskHooks {
public:
    void CloseTouchBlocker() override;
    void ClearScreenForGuide() override;
    void SetScreenColliderEnabled(bool enabled) override;
};

// The feature switches of the feature code, in the place of the game
// globals' own (whose two switches they answer as those do: the code
// dialog's window switch and the open features): the guide's touch mask's
// shown flag and its level gate. The feature modules' links go over them.
class GuideSwitches final : public framework::IFeatureSwitches {
public:
    bool DialogWindowEnabled() const override;
    void ClearRequestPending() override;
    bool TouchMaskShown() const override;
    bool DimOverlayShown() const override;
    int32_t GuideLevelThreshold() const override;
    void SetFeatureOpen(const std::string& name, bool open) override;
    void SetFeatureFlag(bool flag) override;
    void SetFeatureIndex(int32_t index) override;
};

void InstallGuidanceServices();

}  // namespace features
