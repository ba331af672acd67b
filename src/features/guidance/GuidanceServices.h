// What the guide session answers for the layers below: the game globals' and
// the start-up's hooks, the next-feature hint's host on the main screen, the
// running guide for the dialogs and the scene (its step, marking a button,
// ending it), and the touch mask that its markers are shown with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/guidance/GuideSession.h"
#include "ui/popup/PopupServices.h"

namespace features {

class GuideSessionView final : public ui::IGuideSession {
public:
    bool IsCurrent(const std::string& key) const override;
    void Start(engine::GameObject* target, int32_t mode, float delay) override;
    void End() override;
};

// A marker of the guide is shown on the touch mask.
class GuideTouchMask final : public ITouchMask {
public:
    void Place(const std::shared_ptr<TouchRegion>& region, engine::GameObject* target, float delay) override;
};

void InstallGuidanceServices();

}  // namespace features
