// The event camera: a component on a camera object that turns touches, the
// mouse, keys and controller axes into the kit's named notifications on the
// UI object under the pointer or on the selected object.
//
// Notifications go by the engine's send-message call (no receiver needed)
// to every component of the target that registered a method of that name,
// with these arguments: OnHover, OnPress, OnSelect, OnTooltip (bool);
// OnClick, OnDoubleClick, OnDragStart, OnDragEnd (none); OnDrag (Vector2,
// screen pixels); OnDragOver, OnDragOut, OnDrop (engine::GameObject*, the
// dragged object); OnScroll (float); OnKey (int key code). A copy goes to
// `eventObserver`. A notification sent from inside a handler is dropped
// (NotifyDirect is for the one that must not be).
//
// Every event camera joins the camera list while enabled (highest camera
// depth first). The first enabled one on an active object is the main
// event camera: only it processes input, once a frame in its Update; every
// camera of the list takes part in the raycast, in list order.
//
// Per frame (Update of the main event camera): the screen-size check, the
// touches (or, without touches, the mouse), the custom input callback, then
// cancel keys, the selected object's keys and controller axes, the scroll
// wheel and tooltips. Each pointer (a finger, a mouse button, the
// controller's submit keys) runs its own press / drag / click state machine
// (UIPointerState). A press on anything but the selected object asks for a
// deselection at the end of the frame; a release that counts as a click
// selects the pressed object at once.
//
// Touch records that lose their finger without an end phase (the finger
// left the window, the focus went, the camera did not run while the finger
// was lifted) are released without a click and removed at the next touch
// processing, so that a pressed object does not stay pressed.
//
// All state is static and shared by every event camera; main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "uikit/UIFastList.h"

namespace engine {
class Camera;
}

namespace uikit {

struct UIControlScheme {
    static constexpr int Mouse = 0;
    static constexpr int Touch = 1;
    static constexpr int Controller = 2;
};

struct UIRaycastMode {
    static constexpr int Physics3D = 0;     // the nearest 3D physics hit
    static constexpr int ElementDepth = 1;  // all 3D hits, ranked by UI element depth
    static constexpr int Physics2D = 2;     // the 2D collider where the ray crosses z = 0
};

struct UIClickMode {
    static constexpr int None = 0;             // a release sends no click
    static constexpr int Always = 1;           //
    static constexpr int WithinThreshold = 2;  // a click only while within the click threshold
};

struct UIHitEntry {
    int depth = 0;
    engine::RaycastHit hit;
};

// One pointer's record: a finger, a mouse button or the controller.
class UIPointerState {
public:
    engine::Vector2 position{0, 0};
    engine::Vector2 previousPosition{0, 0};
    engine::Vector2 delta{0, 0};       // movement since the last frame
    engine::Vector2 totalDelta{0, 0};  // movement since the press
    engine::Handle<engine::Camera> pressCamera;
    engine::Handle<engine::GameObject> previousTarget;
    engine::Handle<engine::GameObject> currentTarget;
    engine::Handle<engine::GameObject> pressedObject;
    engine::Handle<engine::GameObject> draggedObject;
    float lastClickTime = 0.0f;  // real time
    int clickMode = UIClickMode::Always;
    bool isNewPress = true;
    bool pressSent = false;
    bool dragStarted = false;
};

using UIScreenResizeCallback = engine::Multicast<void()>;
using UICustomInputCallback = engine::Multicast<void()>;

class UICamera : public engine::MonoBehaviour {
public:
    // The engine's axis names the camera reads by default.
    static constexpr const char* kScrollAxis = "Mouse ScrollWheel";
    static constexpr const char* kVerticalAxis = "Vertical";
    static constexpr const char* kHorizontalAxis = "Horizontal";
    static constexpr float kDoubleClickSeconds = 0.35f;
    static constexpr float kHoverRaycastInterval = 0.02f;
    static constexpr float kAxisRepeatSeconds = 0.25f;
    static constexpr float kAxisThreshold = 0.75f;
    static constexpr int kControllerPointerId = -100;

    // --- settings ---
    int raycastMode = UIRaycastMode::ElementDepth;
    int eventLayerMask = -1;  // and-ed with the camera's culling mask
    bool showDebugOverlay = false;
    bool mouseEnabled = true;
    bool touchEnabled = true;  // takes precedence over the mouse
    bool multiTouchEnabled = true;
    bool keyboardEnabled = true;
    bool controllerEnabled = true;
    bool tooltipStaysOnMove = true;
    float tooltipDelay = 1.0f;
    float mouseDragThreshold = 4.0f;
    float mouseClickThreshold = 10.0f;
    float touchDragThreshold = 40.0f;
    float touchClickThreshold = 40.0f;
    float raycastRange = -1.0f;  // > 0: the ray's length; else far minus near clip plane
    std::string scrollAxis = kScrollAxis;
    std::string verticalAxis = kVerticalAxis;
    std::string horizontalAxis = kHorizontalAxis;
    int submitKeyPrimary = 13;     // Return
    int submitKeySecondary = 330;  // JoystickButton0
    int cancelKeyPrimary = 27;     // Escape
    int cancelKeySecondary = 331;  // JoystickButton1
    engine::Handle<engine::GameObject> tooltipTarget;
    engine::Handle<engine::Camera> cachedCamera;
    float tooltipShowTime = 0.0f;
    float nextHoverRaycastTime = 0.0f;

    // --- shared state ---
    static inline UIFastList<engine::Handle<UICamera>> cameraList;
    static inline UIScreenResizeCallback screenResizeHandler;
    static inline UICustomInputCallback customInputHandler;
    static inline bool tooltipsEnabled = true;
    static inline engine::Vector2 lastPointerPosition{0, 0};
    static inline engine::RaycastHit lastHit;
    static inline engine::Handle<UICamera> currentEventCamera;
    static inline engine::Handle<engine::Camera> currentCamera;
    static inline int currentScheme = UIControlScheme::Mouse;
    static inline int currentPointerId = -1;
    static inline int currentKey = 0;
    static inline UIPointerState* currentPointer = nullptr;
    static inline bool inputHasFocus = false;
    static inline engine::Handle<engine::GameObject> eventObserver;
    static inline engine::Handle<engine::GameObject> fallThroughTarget;
    static inline engine::Handle<engine::GameObject> selectedObject;
    static inline engine::Handle<engine::GameObject> pendingSelection;
    static inline int pendingScheme = UIControlScheme::Controller;
    static inline UIPointerState mousePointers[3];
    static inline engine::Handle<engine::GameObject> hoverTarget;
    static inline UIPointerState controllerPointer;
    static inline float nextAxisRepeatTime = 0.0f;
    static inline std::map<int, UIPointerState> touchPointers;
    static inline int lastScreenWidth = 0;
    static inline int lastScreenHeight = 0;
    static inline bool isDragging = false;
    static inline engine::Handle<engine::GameObject> hoveredObject;
    static inline UIFastList<UIHitEntry> hitList;
    static inline const engine::RaycastHit emptyHit{};
    static inline engine::Plane plane2D{engine::Vector3(0, 0, -1), 0.0f};
    static inline bool notifying = false;

    // Everything above back to its start (tests).
    static void ResetStatics();

    // --- engine entry points ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused);

    // --- cameras ---
    engine::Camera* GetCachedCamera();
    static UICamera* GetMainEventCamera();
    bool IsMainEventCamera();
    static engine::Camera* GetMainCamera();
    static UICamera* FindCameraForLayer(int layer);
    static int CompareByDepth(const engine::Handle<UICamera>& a, const engine::Handle<UICamera>& b);
    static engine::Ray GetCurrentRay();

    // --- raycast ---
    static bool Raycast(const engine::Vector3& screenPoint, engine::RaycastHit& hit);
    static int CompareHitDepth(const UIHitEntry& a, const UIHitEntry& b);
    static bool IsHitEntryVisible(const UIHitEntry& entry);
    static bool IsHitVisible(const engine::RaycastHit& hit);

    // --- delivery ---
    // A null `arg` sends the notification without an argument.
    static void Notify(engine::GameObject* target, std::string_view name, const engine::Value& arg = {});
    static void Notify(const engine::Handle<engine::GameObject>& target, std::string_view name,
                       const engine::Value& arg = {}) {
        Notify(target.get(), name, arg);
    }
    // As Notify, but delivered even from inside another notification's
    // handler (which Notify drops): for a handler that must tell another
    // object at once, as a drag that hands the gesture to a copy tells the
    // original it is no longer pressed.
    static void NotifyDirect(engine::GameObject* target, std::string_view name, const engine::Value& arg = {});

    // --- pointers ---
    void ProcessTouches();
    void ProcessMouse();
    void ProcessMouseAsTouch();
    void ProcessTouch(bool pressed, bool released);
    // Id 0 or more: the touch record (made when missing); -1, -2, -3: the
    // mouse buttons. Another id logs an error and gives null.
    static UIPointerState* GetPointer(int id);
    static UIPointerState* GetMousePointer(int button);
    static void RemovePointer(int id);
    static bool IsPressed(const engine::GameObject* go);
    static int CountPressedPointers();
    static int CountDraggingPointers();
    static bool IsHighlighted(const engine::GameObject* go);

    // --- keys, selection, tooltips ---
    static engine::GameObject* GetSelectedObject() { return selectedObject.get(); }
    static void SetSelectedObject(engine::GameObject* go);
    static void RequestSelection(engine::GameObject* go, int scheme);
    engine::IEnumerator StartSelectionChange();
    void ProcessKeys();
    static int GetKeyDirection(int up, int down);
    static int GetKeyDirection(int up, int upAlt, int down, int downAlt);
    static int GetAxisDirection(const std::string& axis);
    void ShowTooltip(bool show);

private:
    // The fingers a pause let go of while they were still down: they are not
    // taken up again (as a new press, and a click on their lifting) until
    // they end.
    static inline std::vector<int> fingersReleasedByPause_;

    void ProcessOthers();
    static void HitTest(const engine::Vector2& position);
    void ReleaseLostTouches(const std::vector<int>& liveIds);
    static void Deliver(engine::GameObject* target, std::string_view name, const engine::Value& arg);
};

}  // namespace uikit
