// Where this layer of the kit (elements, panels, draw calls) calls into the
// layers built on top of it: the text and input layer (labels, fonts, the
// text engine's colour codes, the event camera) and the interaction layer
// (scroll areas, position springs). Those layers fill these slots when they
// start; an empty slot means "that layer is not there", and the caller then
// does what it would do without such a component.
//
// Everything here runs on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace uikit {

class UIElement;
class UISpriteAtlas;

struct UIKitLinks {
    // --- event camera ---
    // The cameras of all event cameras, in the order of the event cameras'
    // list (UITools::FindCameraForLayer looks there first).
    std::function<std::vector<engine::Camera*>()> eventCameras;
    // Puts an event camera component on the object of a new UI camera
    // (UITools::CreateUI).
    std::function<void(engine::GameObject& cameraObject)> addEventCamera;
    // The UI object under the pointer, or null (the debug overlay's
    // hovered-object line).
    std::function<engine::GameObject*()> hoveredObject;
    // The event camera's screen-resize notification: the event camera
    // invokes it when the screen size changes; screen anchors and stretches
    // add themselves for their whole life.
    engine::Multicast<void()> screenResized;

    // --- text ---
    // Refreshes the fonts and labels that draw from an atlas related to this
    // one (UISpriteAtlas::MarkAsChanged, after the sprites).
    std::function<void(UISpriteAtlas& atlas)> refreshFontsAndLabels;
    // The label's text setter and printed size (the tooltip box's label).
    std::function<void(UIElement& label, const std::string& text)> setLabelText;
    std::function<engine::Vector2(UIElement& label)> labelPrintedSize;
    // The text engine's colour-code parser and symbol stripper.
    std::function<engine::Color(const std::string& text, int offset)> parseColor;
    std::function<std::string(const std::string& text)> stripSymbols;

    // --- interaction ---
    // A scroll area on this object hears that its panel was moved by a panel
    // spring, or that the panel's clip region changed.
    std::function<void(engine::GameObject& panelObject)> scrollAreaPanelMoved;
    std::function<void(engine::GameObject& panelObject)> scrollAreaClipRegionChanged;
    // Starts a position spring on the target (local position, strength 13,
    // real time, not world space), or stops the one it has.
    std::function<void(engine::Transform& target, const engine::Vector3& localPosition, float strength)>
        beginPositionSpring;
    std::function<void(engine::Transform& target)> stopPositionSpring;
};

UIKitLinks& Links();

}  // namespace uikit
