// The event camera's settings, camera list, raycast and delivery.
#include "uikit/input/UICamera.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIDebugOverlay.h"
#include "uikit/UIElement.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::GameObject;
using engine::Handle;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;

// Puts the shared state back to its start values. The lists and callbacks are emptied as well, so
// cameras that are still enabled are out of the list until their next OnEnable adds them again.
void UICamera::ResetStatics() {
    cameraList.Clear();
    cameraList.Release();
    screenResizeHandler.Clear();
    customInputHandler.Clear();
    tooltipsEnabled = true;
    lastPointerPosition = Vector2(0, 0);
    lastHit = RaycastHit{};
    currentEventCamera = nullptr;
    currentCamera = nullptr;
    currentScheme = UIControlScheme::Mouse;
    currentPointerId = -1;
    currentKey = 0;
    // A raw pointer that can point into touchPointers, so it must not outlive the clearing of that
    // map further down.
    currentPointer = nullptr;
    inputHasFocus = false;
    eventObserver = nullptr;
    fallThroughTarget = nullptr;
    selectedObject = nullptr;
    pendingSelection = nullptr;
    pendingScheme = UIControlScheme::Controller;
    for (UIPointerState& p : mousePointers) p = UIPointerState{};
    hoverTarget = nullptr;
    controllerPointer = UIPointerState{};
    nextAxisRepeatTime = 0.0f;
    touchPointers.clear();
    fingersReleasedByPause_.clear();
    lastScreenWidth = lastScreenHeight = 0;
    isDragging = false;
    hoveredObject = nullptr;
    hitList.Clear();
    plane2D = engine::Plane(Vector3(0, 0, -1), 0.0f);
    notifying = false;
}

// --- engine entry points -------------------------------------------------------------

void UICamera::Awake() {
    lastScreenWidth = engine::Screen::width();
    lastScreenHeight = engine::Screen::height();
    // The platform settings overwrite whatever the component was set up with; a platform not
    // listed keeps its own values.
    switch (int(engine::Application::platform())) {
        case 8:  // iPhone: no keyboard or controller either
            keyboardEnabled = false;
            controllerEnabled = false;
            [[fallthrough]];
        case 11:  // Android
        case 21:  // Windows Phone 8
            mouseEnabled = false;
            touchEnabled = true;
            break;
        case 9:   // PS3
        case 10:  // Xbox 360
            mouseEnabled = false;
            touchEnabled = false;
            keyboardEnabled = false;
            controllerEnabled = true;
            break;
        default:
            break;
    }
    Vector3 mouse = engine::Input::mousePosition();
    Vector2 at(mouse.x, mouse.y);
    // The three mouse buttons share one cursor, so all their records start from the same place
    // rather than from (0, 0).
    mousePointers[0].position = at;
    for (int b = 1; b < 3; ++b) {
        mousePointers[b].position = at;
        mousePointers[b].previousPosition = at;
    }
    lastPointerPosition = at;
}

// The sort has to follow the add: GetMainEventCamera, FindCameraForLayer and Raycast all take the
// first match in list order, so the order decides which camera wins.
void UICamera::OnEnable() {
    cameraList.Add(Handle<UICamera>(this));
    cameraList.Sort(&UICamera::CompareByDepth);
}

void UICamera::OnDisable() { cameraList.Remove(Handle<UICamera>(this)); }

// Only the main event camera passes its flag on, so a lower camera's setting does not replace it.
void UICamera::Start() {
    // The stand-in's cameras sort transparent geometry by render queue alone
    // and send no mouse events of their own, so there is no sort mode or
    // event mask to set here.
    if (IsMainEventCamera()) UIDebugOverlay::SetDebugRaycast(showDebugOverlay);
}

// --- cameras ---------------------------------------------------------------------------

engine::Camera* UICamera::GetCachedCamera() {
    // Looked up again whenever the handle is empty, so a camera added later, or one that replaces
    // a destroyed one, is picked up on the next call.
    if (!cachedCamera) cachedCamera = GetComponent<engine::Camera>();
    return cachedCamera.get();
}

// Computed afresh on each call, so the role passes to the next camera in the list as soon as the
// first is disabled or its object goes inactive. Null when no camera qualifies.
UICamera* UICamera::GetMainEventCamera() {
    for (const Handle<UICamera>& c : cameraList)
        if (UICamera* cam = c.get(); cam != nullptr && cam->enabled() && UITools::GetActive(cam->gameObject()))
            return cam;
    return nullptr;
}

bool UICamera::IsMainEventCamera() { return GetMainEventCamera() == this; }

engine::Camera* UICamera::GetMainCamera() {
    UICamera* main = GetMainEventCamera();
    return main != nullptr ? main->GetCachedCamera() : nullptr;
}

UICamera* UICamera::FindCameraForLayer(int layer) {
    // The layer is wrapped to 0..31 and shifted as unsigned, so layer 31 does not overflow a
    // signed int. Layer 5 gives 32; layer 33 wraps to 1 and gives 2. Only the culling mask is
    // compared with it, not eventLayerMask.
    const int bit = int(1u << unsigned(layer & 31));
    for (const Handle<UICamera>& c : cameraList) {
        UICamera* cam = c.get();
        if (cam == nullptr) continue;
        engine::Camera* engineCam = cam->GetCachedCamera();
        if (engineCam != nullptr && (engineCam->cullingMask() & bit) != 0) return cam;
    }
    return nullptr;
}

// Sorts in descending order: for depths 0 and 5 the result is 1, which puts the camera of depth 5
// first. Equal depths give 0.
int UICamera::CompareByDepth(const Handle<UICamera>& a, const Handle<UICamera>& b) {
    // Cameras without an engine camera (or gone) count as depth 0.
    auto depthOf = [](const Handle<UICamera>& h) {
        engine::Camera* cam = h ? h->GetCachedCamera() : nullptr;
        return cam != nullptr ? cam->depth() : 0.0f;
    };
    float da = depthOf(a), db = depthOf(b);
    if (da < db) return 1;
    if (da > db) return -1;
    return 0;
}

engine::Ray UICamera::GetCurrentRay() {
    if (currentCamera && currentPointer != nullptr)
        return currentCamera->ScreenPointToRay(Vector3(currentPointer->position.x, currentPointer->position.y, 0));
    // Without a camera or a pointer the ray has a zero direction, so a caller must be ready for a
    // ray that leads nowhere.
    engine::Ray none;
    none.origin = Vector3(0, 0, 0);
    none.direction = Vector3(0, 0, 0);
    return none;
}

// --- raycast -----------------------------------------------------------------------------

namespace {

GameObject* ObjectOf(const RaycastHit& hit) {
    engine::Collider* c = hit.collider.get();
    return c != nullptr ? c->gameObject() : nullptr;
}

// The element and rect tests of a hit: false drops it.
bool PassesElementTests(GameObject* go, const Vector3& point) {
    // An element on the object itself settles the matter, and parent rects are not looked at.
    // Without one, the rect found through the parents drops the hit when its final alpha is below
    // 0.001: 0.0005 is dropped, 0.01 passes.
    if (Handle<UIElement> e = go->GetComponent<UIElement>()) {
        if (!e->IsVisible()) return false;
        if (e->hitCheck && !e->hitCheck(point)) return false;
        return true;
    }
    Handle<UIAnchoredRect> rect = UITools::FindInParents<UIAnchoredRect>(go);
    return !(rect && rect->finalAlpha < 0.001f);
}

// One flag for all cameras: the first camera found without an engine camera is logged, and later
// raycasts stay quiet instead of repeating the error each time.
bool MissingCameraReported = false;

}  // namespace

// Goes through the cameras in list order and stops at the first that yields a hit. Besides `hit`
// it sets hoveredObject, but only on success: after a miss hoveredObject keeps its earlier value,
// so callers must go by the return value.
bool UICamera::Raycast(const Vector3& screenPoint, RaycastHit& hit) {
    for (const Handle<UICamera>& h : cameraList) {
        UICamera* cam = h.get();
        if (cam == nullptr || !cam->enabled() || !UITools::GetActive(cam->gameObject())) continue;
        engine::Camera* engineCam = cam->GetCachedCamera();
        if (engineCam == nullptr) {
            // An event camera always sits on a camera; one that does not is
            // passed over rather than followed into a null camera.
            if (!MissingCameraReported) {
                MissingCameraReported = true;
                engine::Debug::LogError("UICamera: the event camera on '" + cam->gameObject()->name() +
                                        "' has no camera; it is left out of the raycast");
            }
            continue;
        }
        // Set before the viewport tests, so after a miss it holds the last camera tried, and after
        // a hit the one that found it. GetCurrentRay builds its ray from this camera.
        currentCamera = engineCam;
        Vector3 vp = engineCam->ScreenToViewportPoint(screenPoint);
        // NaN fails every comparison, so the range test on the next line would let it through.
        if (std::isnan(vp.x) || std::isnan(vp.y)) continue;
        if (vp.x < 0.0f || vp.x > 1.0f || vp.y < 0.0f || vp.y > 1.0f) continue;
        engine::Ray ray = engineCam->ScreenPointToRay(screenPoint);
        // A layer must be both drawn by the camera and enabled for events; the default of -1
        // leaves the culling mask as it is.
        const int mask = engineCam->cullingMask() & cam->eventLayerMask;
        // With no range set, near 0.3 and far 1000 give a ray of 999.7.
        const float dist =
            cam->raycastRange > 0.0f ? cam->raycastRange : engineCam->farClipPlane() - engineCam->nearClipPlane();

        if (cam->raycastMode == UIRaycastMode::Physics2D) {
            float enter = 0.0f;
            if (plane2D.Raycast(ray, enter)) {
                Vector3 p = ray.GetPoint(enter);
                Handle<engine::Collider2D> c = engine::Physics2D::OverlapPoint(Vector2(p.x, p.y), mask);
                if (c) {
                    // In this mode `hit` does not describe the collider that was found: it is a
                    // copy of lastHit whose point is the viewport position (0..1), not a world
                    // position. The object found is in hoveredObject.
                    hit = lastHit;
                    hit.point = vp;
                    hoveredObject = c->gameObject();
                    return true;
                }
            }
            continue;
        }
        // Takes the nearest hit as it comes: element visibility, hitCheck and panel clipping are
        // not consulted in this mode.
        if (cam->raycastMode == UIRaycastMode::Physics3D) {
            if (engine::Physics::Raycast(ray, hit, dist, mask)) {
                hoveredObject = ObjectOf(hit);
                return true;
            }
            continue;
        }
        if (cam->raycastMode != UIRaycastMode::ElementDepth) continue;

        std::vector<RaycastHit> hits = engine::Physics::RaycastAll(ray, dist, mask);
        // Ranking is needed only for two or more hits. hitList is a shared scratch list, so each
        // way out of this block has to clear it, or old entries would be ranked in the next
        // raycast.
        if (hits.size() > 1) {
            for (const RaycastHit& candidate : hits) {
                GameObject* go = ObjectOf(candidate);
                if (go == nullptr || !PassesElementTests(go, candidate.point)) continue;
                int depth = UITools::RaycastDepth(go);
                // This largest depth marks a hit that cannot be ranked; kept, it would sort in
                // front of everything else.
                if (depth == std::numeric_limits<int>::max()) continue;
                hitList.Add(UIHitEntry{depth, candidate});
            }
            hitList.Sort(&UICamera::CompareHitDepth);
            // The first entry that its panel does not clip wins. With depths 7, 5 and 2, where 7
            // is clipped, the entry of depth 5 is taken.
            for (int i = 0; i < hitList.size; ++i) {
                const UIHitEntry* entry = &hitList.buffer[size_t(i)];
                if (!IsHitEntryVisible(*entry)) continue;
                // A container without elements of its own takes the depth of
                // its lowest one, so it ties with what lies inside it (a
                // scroll area's drag collider and its rows): the element
                // inside is in front.
                for (int j = i + 1; j < hitList.size && hitList.buffer[size_t(j)].depth == entry->depth; ++j) {
                    const UIHitEntry& inner = hitList.buffer[size_t(j)];
                    GameObject* outer = ObjectOf(entry->hit);
                    GameObject* within = ObjectOf(inner.hit);
                    if (outer && within && within != outer && within->transform()->IsChildOf(outer->transform()) &&
                        IsHitEntryVisible(inner))
                        entry = &inner;
                }
                // `entry` points into hitList's buffer, so the hit and its object are taken out
                // before the list is cleared.
                hit = entry->hit;
                hoveredObject = ObjectOf(entry->hit);
                hitList.Clear();
                return true;
            }
            hitList.Clear();
            continue;
        }
        // A single hit has nothing to be ranked against, so its depth is not read; the element and
        // panel tests still apply. With no hits, the search goes on to the next camera.
        if (hits.size() == 1) {
            GameObject* go = ObjectOf(hits[0]);
            if (go == nullptr || !PassesElementTests(go, hits[0].point)) continue;
            if (IsHitVisible(hits[0])) {
                hit = hits[0];
                hoveredObject = go;
                return true;
            }
        }
    }
    // Overwrites anything left in `hit`, so a miss does not hand back a stale collider.
    hit = emptyHit;
    return false;
}

// Highest depth first: 3 against 9 gives 1. Ties give 0, and Raycast settles those by parentage.
int UICamera::CompareHitDepth(const UIHitEntry& a, const UIHitEntry& b) {
    if (a.depth < b.depth) return 1;
    if (a.depth > b.depth) return -1;
    return 0;
}

bool UICamera::IsHitEntryVisible(const UIHitEntry& entry) { return IsHitVisible(entry.hit); }

bool UICamera::IsHitVisible(const RaycastHit& hit) {
    Handle<UIRenderPanel> panel = UITools::FindInParents<UIRenderPanel>(ObjectOf(hit));
    // A hit that belongs to no panel has nothing to clip it and counts as visible.
    return !panel || panel->IsVisible(hit.point);
}

// --- delivery ----------------------------------------------------------------------------

void UICamera::Deliver(GameObject* target, std::string_view name, const engine::Value& arg) {
    // An inactive target ends the delivery here, so the observer gets no copy either.
    if (!UITools::GetActive(target)) return;
    if (arg.IsNull())
        target->SendMessage(name, engine::SendMessageOptions::DontRequireReceiver);
    else
        target->SendMessage(name, arg, engine::SendMessageOptions::DontRequireReceiver);
    // Read after the target's handlers have run, so an observer set or cleared by them already
    // counts. The comparison with the target keeps an observer that is itself the target from
    // being told twice.
    GameObject* observer = eventObserver.get();
    if (observer != nullptr && observer != target && UITools::GetActive(observer)) {
        if (arg.IsNull())
            observer->SendMessage(name, engine::SendMessageOptions::DontRequireReceiver);
        else
            observer->SendMessage(name, arg, engine::SendMessageOptions::DontRequireReceiver);
    }
}

void UICamera::Notify(GameObject* target, std::string_view name, const engine::Value& arg) {
    // A nested notification is lost, not queued for later.
    if (notifying) return;
    notifying = true;
    try {
        Deliver(target, name, arg);
    } catch (...) {
        // Without this reset, a handler that throws would leave the flag set and every later
        // Notify would be dropped.
        notifying = false;
        throw;
    }
    notifying = false;
}

void UICamera::NotifyDirect(GameObject* target, std::string_view name, const engine::Value& arg) {
    // The former value is put back rather than false: inside an outer Notify, clearing the flag
    // would let the rest of the outer handler send notifications that should be dropped. While
    // this delivery runs, a plain Notify from its handlers is dropped too.
    bool was = notifying;
    notifying = true;
    try {
        Deliver(target, name, arg);
    } catch (...) {
        notifying = was;
        throw;
    }
    notifying = was;
}

// --- pointer records -------------------------------------------------------------------

UIPointerState* UICamera::GetPointer(int id) {
    // Map entries stay where they are when others are added, so the pointer holds until
    // RemovePointer or a clear takes this record away.
    if (id >= 0) return &touchPointers[id];  // made with the record's defaults when missing
    // Maps -1 to record 0, -2 to 1 and -3 to 2. Lower ids, kControllerPointerId among them, end in
    // the error below.
    if (id >= -3) return &mousePointers[-1 - id];
    engine::Debug::LogError("UICamera.GetPointer: " + std::to_string(id) + " is not a touch or mouse pointer id");
    return nullptr;
}

// Takes a button index, not a pointer id: button 1 is the record that GetPointer gives for -2.
UIPointerState* UICamera::GetMousePointer(int button) {
    if (button >= 0 && button < 3) return &mousePointers[button];
    engine::Debug::LogError("UICamera.GetMousePointer: there is no mouse button " + std::to_string(button));
    return nullptr;
}

void UICamera::RemovePointer(int id) {
    auto it = touchPointers.find(id);
    if (it == touchPointers.end()) return;
    // Must come before the erase, which destroys the record and would leave currentPointer
    // dangling.
    if (currentPointer == &it->second) currentPointer = nullptr;
    touchPointers.erase(it);
}

bool UICamera::IsPressed(const GameObject* go) {
    // Pointers that press nothing hold empty handles, which would match a null object and report
    // it as pressed.
    if (go == nullptr) return false;
    for (const UIPointerState& p : mousePointers)
        if (p.pressedObject == go) return true;
    for (const auto& [id, p] : touchPointers)
        if (p.pressedObject == go) return true;
    return controllerPointer.pressedObject == go;
}

// Counts pointers, not objects: two fingers on one button give 2. A pointer whose pressed object
// has been destroyed no longer counts.
int UICamera::CountPressedPointers() {
    int n = 0;
    for (const auto& [id, p] : touchPointers) n += p.pressedObject ? 1 : 0;
    for (const UIPointerState& p : mousePointers) n += p.pressedObject ? 1 : 0;
    n += controllerPointer.pressedObject ? 1 : 0;
    return n;
}

int UICamera::CountDraggingPointers() {
    int n = 0;
    for (const auto& [id, p] : touchPointers) n += p.draggedObject ? 1 : 0;
    for (const UIPointerState& p : mousePointers) n += p.draggedObject ? 1 : 0;
    n += controllerPointer.draggedObject ? 1 : 0;
    return n;
}

// The hovered object counts under the mouse and the selected one under the controller; with touch
// nothing is highlighted. The null tests keep an empty handle from matching a null object.
bool UICamera::IsHighlighted(const GameObject* go) {
    if (currentScheme == UIControlScheme::Mouse) return go != nullptr && hoveredObject == go;
    if (currentScheme == UIControlScheme::Controller) return go != nullptr && selectedObject == go;
    return false;
}

}  // namespace uikit
