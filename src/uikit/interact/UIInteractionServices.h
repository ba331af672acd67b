// The interaction layer's side of the kit's interaction service
// (UIKitServices.h): a panel moved by its spring refreshes the scroll bars
// of the scroll area on its object, a changed clip region re-places the
// area's content. The position-spring calls are answered as the kit does
// without a spring: the target moves at once.
#pragma once

#include "uikit/UIKitServices.h"

namespace uikit {

// What the interaction layer offers the kit below it: scroll areas hear of
// their panels, and constrained targets move by position springs.
class UIScrollAreaInteraction : public IUIInteraction {
public:
    void ScrollAreaPanelMoved(engine::GameObject& panelObject) override;
    void ScrollAreaClipRegionChanged(engine::GameObject& panelObject) override;
    void BeginPositionSpring(engine::Transform& target, const engine::Vector3& localPosition, float strength) override;
    void BeginWorldPositionSpring(engine::Transform& target, const engine::Vector3& worldPosition,
                                  float strength) override;
    void StopPositionSpring(engine::Transform& target) override;
};

// Installs the interaction service (the program keeps it to its end).
void InstallInteractionServices();

// The interaction components in the reflection table (called by
// RegisterTypes()).
void RegisterInteractionTypes();

}  // namespace uikit
