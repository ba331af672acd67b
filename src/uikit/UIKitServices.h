// Where this layer of the kit (elements, panels, draw calls) calls into the
// layers built on top of it: the input layer (the event cameras), the text
// layer (labels, fonts, the text engine's colour codes) and the interaction
// layer (scroll areas, position springs). Each offers one interface below,
// held in its slot of engine::Service (engine/core/Service.h) and installed
// by that layer when it starts. Without one, the first call logs one line
// naming it and the caller does what it would do without such a component
// (the fallback beside each interface).
//
// Everything here runs on the main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace uikit {

class UIElement;
class UISpriteAtlas;

// The event cameras of the input layer. Fallback: no event cameras (the
// camera look-up goes on with the main camera and the others), no event
// camera on a new UI camera, nothing hovered.
class IUIEventCameras {
public:
    static constexpr const char* kServiceName = "uikit::IUIEventCameras";
    virtual ~IUIEventCameras() = default;
    // The cameras of all event cameras, in the order of the event cameras'
    // list (UITools::FindCameraForLayer looks there first).
    virtual std::vector<engine::Camera*> Cameras() = 0;
    // Puts an event camera component on the object of a new UI camera
    // (UITools::CreateUI).
    virtual void AddEventCamera(engine::GameObject& cameraObject) = 0;
    // The UI object under the pointer, or null (the debug overlay's
    // hovered-object line).
    virtual engine::GameObject* HoveredObject() = 0;
};

// The text layer. Fallback: fonts and labels are not refreshed, the tooltip's
// label keeps its text and prints as 0 x 0, colour codes are six hexadecimal
// digits, texts keep their symbols.
class IUIText {
public:
    static constexpr const char* kServiceName = "uikit::IUIText";
    virtual ~IUIText() = default;
    // Refreshes the fonts and labels that draw from an atlas related to this
    // one (UISpriteAtlas::MarkAsChanged, after the sprites).
    virtual void RefreshFontsAndLabels(UISpriteAtlas& atlas) = 0;
    // The label's text setter and printed size (the tooltip box's label).
    virtual void SetLabelText(UIElement& label, const std::string& text) = 0;
    virtual engine::Vector2 LabelPrintedSize(UIElement& label) = 0;
    // The text engine's colour-code parser and symbol stripper.
    virtual engine::Color ParseColor(const std::string& text, int offset) = 0;
    virtual std::string StripSymbols(const std::string& text) = 0;
};

// The interaction layer. Fallback: no scroll area hears of its panel, and a
// constrained target moves at once.
class IUIInteraction {
public:
    static constexpr const char* kServiceName = "uikit::IUIInteraction";
    virtual ~IUIInteraction() = default;
    // A scroll area on this object hears that its panel was moved by a panel
    // spring, or that the panel's clip region changed.
    virtual void ScrollAreaPanelMoved(engine::GameObject& panelObject) = 0;
    virtual void ScrollAreaClipRegionChanged(engine::GameObject& panelObject) = 0;
    // Starts a position spring on the target (local position, real time, not
    // world space), or stops the one it has.
    virtual void BeginPositionSpring(engine::Transform& target, const engine::Vector3& localPosition,
                                     float strength) = 0;
    // The same spring towards a world position (world space, real time).
    virtual void BeginWorldPositionSpring(engine::Transform& target, const engine::Vector3& worldPosition,
                                          float strength) = 0;
    virtual void StopPositionSpring(engine::Transform& target) = 0;
};

// The screen-resize notification: the input layer's event camera invokes it
// when the screen size changes; screen anchors and stretches add themselves
// for their whole life.
engine::Multicast<void()>& ScreenResized();

}  // namespace uikit
