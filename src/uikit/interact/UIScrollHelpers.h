// Small components on the items of a scroll area or on their holder: the
// drag forwarder passes an item's press, drag and wheel input to the scroll
// area above it; child centering springs the list so that the child nearest
// the window's centre (looking ahead along the momentum) sits there after
// every drag, with optional paging; click centering centres the list on a
// clicked item.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UIScrollArea.h"

namespace uikit {

class UIScrollArea;

class UIScrollDragForwarder : public engine::MonoBehaviour {
public:
    engine::Handle<UIScrollArea> scrollArea;
    // Older stored field, moved into scrollArea.
    engine::Handle<UIScrollArea> legacyArea;

    void FindScrollArea();
    bool IsAutoFind() const { return autoFind_; }

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    void OnScroll(float delta);

    void OnEnable() override;
    void Start() override;

private:
    engine::Handle<UIScrollArea> lastFoundArea_;
    bool autoFind_ = false;
    bool started_ = false;
};

class UIChildCentering : public engine::MonoBehaviour {
public:
    using PanelSpringFinishedHandler = UIPanelSpring::PanelSpringFinishedHandler;

    float springStrength = 8.0f;
    // Drag distance that turns a small drag into a page step; 0: no paging.
    float pageThreshold = 0.0f;
    PanelSpringFinishedHandler centeringFinished;
    engine::Handle<UIScrollArea> scrollArea;

    engine::GameObject* GetCenteredObject() const { return centeredObject_.get(); }

    void HandleDragEnded();
    void OnValidate();
    void Recenter();
    void CenterOn(engine::Transform* target);
    void CenterOn(engine::Transform* target, const engine::Vector3& panelCenter);

    void OnEnable() override { Recenter(); }

private:
    engine::Handle<engine::GameObject> centeredObject_;
};

class UILegacyDragPanel;

// Centring for the legacy drag panel: after each centring it sends a named
// message (with its own object as argument) to a target.
class UIChildCenteringMessenger : public engine::MonoBehaviour {
public:
    using PanelSpringFinishedHandler = UIPanelSpring::PanelSpringFinishedHandler;

    PanelSpringFinishedHandler centeringCallback;
    float springStrength = 8.0f;
    // A horizontal swipe of more than 5 units pages one child.
    bool pageOnSwipe = false;
    engine::Handle<engine::GameObject> messageTarget;
    std::string messageName;
    bool includeChildren = false;
    engine::Handle<UILegacyDragPanel> dragPanel;

    engine::GameObject* GetCenteredObject() const { return centeredObject_.get(); }
    bool IsSendPending() const { return sendPending_; }

    void HandleDragEnded();
    void Recenter();
    void Send();

    void OnEnable() override { Recenter(); }

private:
    engine::Handle<engine::GameObject> centeredObject_;
    bool sendPending_ = false;
};

class UIClickCentering : public engine::MonoBehaviour {
public:
    void OnClick();
};

}  // namespace uikit
