/*
 * Adapts the static state of UICamera and the engine's input classes to the interfaces that lower
 * kit code calls through. EventCameras and TextInputHost hold no data, so their answers reflect
 * the moment of the call. A keyboard opened through TextInputHost comes back wrapped in a
 * FieldKeyboard, which shares ownership of the engine's keyboard. InstallInputServices must run
 * before anyone asks the two Service slots for these objects.
 */
#include "uikit/input/UIInputServices.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Camera.h"
#include "uikit/UIKitServices.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UITextInputHost.h"

namespace uikit {

namespace {

// A named function gives InstallInputServices the same target on every call, which its Contains
// test relies on.
void ForwardScreenResize() { ScreenResized().Invoke(); }

class EventCameras final : public IUIEventCameras {
public:
    std::vector<engine::Camera*> Cameras() override {
        std::vector<engine::Camera*> cameras;
        // Dead handles and event cameras without an engine camera are left out, so the result can
        // be shorter than cameraList but holds no null.
        for (const engine::Handle<UICamera>& c : UICamera::cameraList)
            if (UICamera* cam = c.get())
                if (engine::Camera* engineCam = cam->GetCachedCamera()) cameras.push_back(engineCam);
        return cameras;
    }
    void AddEventCamera(engine::GameObject& cameraObject) override {
        // The test keeps a second call for the same object from adding another UICamera.
        if (!cameraObject.GetComponent<UICamera>()) cameraObject.AddComponent<UICamera>();
    }
    engine::GameObject* HoveredObject() override { return UICamera::hoveredObject.get(); }
};

// The open on-screen keyboard, as the text input field sees it.
class FieldKeyboard final : public UIOnScreenKeyboard {
public:
    // The keyboard must not be null, since the other methods use it unchecked; OpenKeyboard tests
    // it first.
    explicit FieldKeyboard(std::shared_ptr<engine::TouchScreenKeyboard> keyboard) : keyboard_(std::move(keyboard)) {}
    std::string GetText() const override { return keyboard_->text(); }
    void SetText(const std::string& text) override { keyboard_->SetText(text); }
    bool IsDone() const override { return keyboard_->done(); }
    bool WasCanceled() const override { return keyboard_->wasCanceled(); }
    void Close() override { keyboard_->SetActive(false); }

private:
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard_;
};

class TextInputHost final : public IUITextInputHost {
public:
    engine::GameObject* SelectedObject() override { return UICamera::GetSelectedObject(); }
    void SetSelectedObject(engine::GameObject* go) override { UICamera::SetSelectedObject(go); }
    engine::Camera* CurrentCamera() override { return UICamera::currentCamera.get(); }
    std::shared_ptr<UIOnScreenKeyboard> OpenKeyboard(const UIKeyboardRequest& r) override {
        auto keyboard = engine::TouchScreenKeyboard::Open(r.text, r.keyboardType, r.autocorrection, r.multiline,
                                                          r.secure, false, r.placeholder);
        // Gives null when the engine opens no keyboard, so callers have to test the result.
        return keyboard ? std::make_shared<FieldKeyboard>(std::move(keyboard)) : nullptr;
    }
    std::string CompositionString() override { return engine::Input::compositionString(); }
    void SetComposition(bool on, const engine::Vector2& cursor) override {
        // Turning composition off returns the mode to Auto, and the cursor is then ignored.
        engine::Input::SetImeCompositionMode(on ? engine::IMECompositionMode::On : engine::IMECompositionMode::Auto);
        if (on) engine::Input::SetCompositionCursorPos(cursor);
    }
};

}  // namespace

void InstallInputServices() {
    // Lives as long as the program: the slot may be read until the end.
    static EventCameras cameras;
    engine::Service<IUIEventCameras>::Install(&cameras);
    static TextInputHost textInput;
    engine::Service<IUITextInputHost>::Install(&textInput);
    // The kit's screen anchors and stretches listen on its resize list.
    engine::Callback<void()> forward(&ForwardScreenResize);
    // Without the test, a repeated install would forward one resize twice.
    if (!UICamera::screenResizeHandler.Contains(forward)) UICamera::screenResizeHandler.Add(forward);
}

}  // namespace uikit
