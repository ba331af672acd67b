// The input layer's one place of wiring: its classes in the reflection table
// (so that notifications and calls by name reach them) and its slots in the
// kit's links.
#include "uikit/input/UIInputLinks.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "uikit/UIKitLinks.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {

namespace {

// Registration happens when this namespace-scope object is initialised, not in InstallInputLinks.
// The strings are what lookups by name use, so a renamed member must keep its string or everything
// that refers to the old one stops finding it. OnApplicationPause is the one method listed.
const engine::ClassRegistrar kCameraClass = engine::Class<UICamera>("UICamera")
                                                .Base<engine::MonoBehaviour>()
                                                .Method("OnApplicationPause", &UICamera::OnApplicationPause)
                                                .Field("raycastMode", &UICamera::raycastMode)
                                                .Field("eventLayerMask", &UICamera::eventLayerMask)
                                                .Field("showDebugOverlay", &UICamera::showDebugOverlay)
                                                .Field("mouseEnabled", &UICamera::mouseEnabled)
                                                .Field("touchEnabled", &UICamera::touchEnabled)
                                                .Field("multiTouchEnabled", &UICamera::multiTouchEnabled)
                                                .Field("keyboardEnabled", &UICamera::keyboardEnabled)
                                                .Field("controllerEnabled", &UICamera::controllerEnabled)
                                                .Field("tooltipStaysOnMove", &UICamera::tooltipStaysOnMove)
                                                .Field("tooltipDelay", &UICamera::tooltipDelay)
                                                .Field("mouseDragThreshold", &UICamera::mouseDragThreshold)
                                                .Field("mouseClickThreshold", &UICamera::mouseClickThreshold)
                                                .Field("touchDragThreshold", &UICamera::touchDragThreshold)
                                                .Field("touchClickThreshold", &UICamera::touchClickThreshold)
                                                .Field("raycastRange", &UICamera::raycastRange)
                                                .Field("scrollAxis", &UICamera::scrollAxis)
                                                .Field("verticalAxis", &UICamera::verticalAxis)
                                                .Field("horizontalAxis", &UICamera::horizontalAxis)
                                                .Field("submitKeyPrimary", &UICamera::submitKeyPrimary)
                                                .Field("submitKeySecondary", &UICamera::submitKeySecondary)
                                                .Field("cancelKeyPrimary", &UICamera::cancelKeyPrimary)
                                                .Field("cancelKeySecondary", &UICamera::cancelKeySecondary);

// The method names must match the strings UICamera passes to Notify, letter for letter.
// Notifications without an entry here, such as OnTooltip, OnDragStart, OnDragOver, OnDragOut and
// OnDragEnd, have no handler on the relay and so no callback field.
const engine::ClassRegistrar kRelayClass = engine::Class<UIEventRelay>("UIEventRelay")
                                               .Base<engine::MonoBehaviour>()
                                               .Method("OnSubmit", &UIEventRelay::OnSubmit)
                                               .Method("OnClick", &UIEventRelay::OnClick)
                                               .Method("OnDoubleClick", &UIEventRelay::OnDoubleClick)
                                               .Method("OnHover", &UIEventRelay::OnHover)
                                               .Method("OnPress", &UIEventRelay::OnPress)
                                               .Method("OnSelect", &UIEventRelay::OnSelect)
                                               .Method("OnScroll", &UIEventRelay::OnScroll)
                                               .Method("OnDrag", &UIEventRelay::OnDrag)
                                               .Method("OnDrop", &UIEventRelay::OnDrop)
                                               .Method("OnKey", &UIEventRelay::OnKey);

// A named function gives the same address each time, which lets the Contains test below recognise
// a callback built in an earlier call. The links are fetched at the moment of the resize, so
// listeners added after installation are reached too.
void ForwardScreenResize() { Links().screenResized.Invoke(); }

}  // namespace

// Can be called again without harm: the three links are plain assignments that replace their
// earlier value, and the resize handler is added only if it is not there yet.
void InstallInputLinks() {
    UIKitLinks& links = Links();
    // Builds a new list on each call, in the order of cameraList. Entries whose handle is empty or
    // which have no cached engine camera are left out, so the caller gets no null pointers.
    links.eventCameras = [] {
        std::vector<engine::Camera*> cameras;
        for (const engine::Handle<UICamera>& c : UICamera::cameraList)
            if (UICamera* cam = c.get())
                if (engine::Camera* engineCam = cam->GetCachedCamera()) cameras.push_back(engineCam);
        return cameras;
    };
    // An object that already has an event camera is left as it is, so its settings survive and it
    // does not get a second one.
    links.addEventCamera = [](engine::GameObject& cameraObject) {
        if (!cameraObject.GetComponent<UICamera>()) cameraObject.AddComponent<UICamera>();
    };
    // Reads the static at the time of the call, so the answer is the result of the latest hit
    // test, and null when that found no object.
    links.hoveredObject = [] { return UICamera::hoveredObject.get(); };
    // The kit's screen anchors and stretches listen on the links' list.
    engine::Callback<void()> forward(&ForwardScreenResize);
    // Without this test a second installation would forward each resize twice, and the anchors and
    // stretches would do their work twice.
    if (!UICamera::screenResizeHandler.Contains(forward)) UICamera::screenResizeHandler.Add(forward);
}

}  // namespace uikit
