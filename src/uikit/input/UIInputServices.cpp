#include "uikit/input/UIInputServices.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "uikit/UIKitServices.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {

namespace {

void ForwardScreenResize() { ScreenResized().Invoke(); }

class EventCameras final : public IUIEventCameras {
public:
    std::vector<engine::Camera*> Cameras() override {
        std::vector<engine::Camera*> cameras;
        for (const engine::Handle<UICamera>& c : UICamera::cameraList)
            if (UICamera* cam = c.get())
                if (engine::Camera* engineCam = cam->GetCachedCamera()) cameras.push_back(engineCam);
        return cameras;
    }
    void AddEventCamera(engine::GameObject& cameraObject) override {
        if (!cameraObject.GetComponent<UICamera>()) cameraObject.AddComponent<UICamera>();
    }
    engine::GameObject* HoveredObject() override { return UICamera::hoveredObject.get(); }
};

}  // namespace

void InstallInputServices() {
    // Lives as long as the program: the slot may be read until the end.
    static EventCameras cameras;
    engine::Service<IUIEventCameras>::Install(&cameras);
    // The kit's screen anchors and stretches listen on its resize list.
    engine::Callback<void()> forward(&ForwardScreenResize);
    if (!UICamera::screenResizeHandler.Contains(forward)) UICamera::screenResizeHandler.Add(forward);
}

}  // namespace uikit
