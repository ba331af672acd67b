// The model viewer: the own class's 3D model and a backdrop inside a
// window, turned by dragging the model, six item cells of the server's
// state, an action button the server marks as available and a button to
// Module21's window. Its proxy (two body-less requests, four replies), its
// command and mediator, and the window with its 3D part.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics.h"
#include "features/items/ItemRecords.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class LoadParam;
}  // namespace framework
namespace net {
class Msg0507;
class Msg0508;
}  // namespace net
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class ScalableView;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}

namespace features {

// One record of the state reply: a value, the item id, its count and state.
struct ModelViewerEntry {
    int32_t value = 0;
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t state = 0;
    bool operator==(const ModelViewerEntry&) const = default;
};
using ModelViewerEntries = std::vector<ModelViewerEntry>;

struct ModelViewerNote {
    static constexpr framework::NotificationDef<> RequestState{"ModelViewerNote.RequestState"};
    static constexpr framework::NotificationDef<> RequestAction{"ModelViewerNote.RequestAction"};
    // The state table: the featured record, the action flag and the entries.
    static constexpr framework::NotificationDef<BodyTable> StateReceived{"ModelViewerNote.StateReceived"};
    static constexpr framework::NotificationDef<> ActionDone{"ModelViewerNote.ActionDone"};
    static constexpr framework::NotificationDef<int32_t> FeatureChanged{"ModelViewerNote.FeatureChanged"};
    static constexpr framework::NotificationDef<> Acknowledged{"ModelViewerNote.Acknowledged"};
};

class ModelViewerProxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModelViewerProxyName;

    ModelViewerProxy();
    void RequestState() { SendCommand(names::kModelViewerStateCommand); }
    void RequestAction() { SendCommand(names::kModelViewerActionCommand); }

    void OnState(const net::Msg0508& m);
    void OnActionDone(const engine::Value& packet);
    void OnFeatureSwitch(const net::Msg0507& m);
    void OnAcknowledge(const engine::Value& packet);

private:
    void SendCommand(int32_t commandId);
    std::shared_ptr<framework::IConnection> connection_;
};

class ModelViewerCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class ModelViewerWindow;

class ModelViewerMediator : public WindowMediator<ModelViewerWindow> {
public:
    static constexpr const char* NAME = names::kModelViewerMediatorName;

    explicit ModelViewerMediator(ModelViewerWindow* window);
    ModelViewerWindow* GetWindow() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class ModelViewerWindow : public ui::WindowBase {
public:
    static constexpr int32_t kStep = 5;
    static constexpr float kPickDistance = 100.0f;

    // The open window; null once it is gone.
    static ModelViewerWindow* Instance();
    // One drag step of the angle: +5 up to 360 then 0, -5 down to 0 then 360.
    static int32_t TurnAngle(int32_t angle, int32_t step);

    std::shared_ptr<framework::Mediator> mediator;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<ui::IconCell> jumpButton, actionButton, closeButton;
    engine::Handle<uikit::UIAtlasSprite> pictureGround;
    bool actionHighlighted = false;
    BodyTable state;
    engine::Handle<engine::GameObject> holder, model, backdropHolder, backdrop;
    std::vector<engine::Handle<ui::ItemIconCell>> itemCells;
    engine::Handle<engine::GameObject> gridRoot;
    ModelViewerEntries entries;
    std::array<std::string, 3> attachmentNames, hiddenPartNames, modelNames;
    std::string attachmentName;
    std::vector<engine::Handle<engine::GameObject>> shownObjects;
    // The cells' highlight effects of the last state (replaced by the next).
    std::vector<engine::Handle<engine::GameObject>> highlights;
    engine::RaycastHit lastHit;
    bool dragging = false;
    float lastDelta = 0;
    int32_t angle = 0;
    engine::Touch lastTouch;
    std::string featuredItemId;
    int32_t featuredValue = 0;

    ModelViewerWindow();
    ~ModelViewerWindow() override;
    void Build();
    void ShowState(const BodyTable& table);
    void OnActionDone();
    void RequestState();
    void OnCloseClick(engine::GameObject*);
    void OnActionClick(engine::GameObject*);
    void OnJumpClick(engine::GameObject*);
    void Close() override;

    void OnModelLoaded(framework::LoadParam& asset);
    void OnSceneLoaded(framework::LoadParam& asset);
    void LoadAttachment();
    void OnAttachmentLoaded(framework::LoadParam& asset);
    void Tick();
    void PickModel();
    // The pick's decision on a hit (a miss keeps the dragging state).
    void OnPick(const engine::RaycastHit* hit);
    // One touch and one mouse step of the drag.
    void OnTouch(const engine::Touch& touch);
    void OnMouse(bool pressed, bool held, float axis);
    void OnModelClick(engine::GameObject*);
    void SetModelsActive(bool active);
    static int32_t OwnClass();

protected:
    void Start() override;
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void ApplyAngle();
};

// The command under its two names, the proxy, the window.
void RegisterModelViewer();
// Module98's window's hooks on the viewer's models and the scene.
void InstallModelViewerServices();
// Registers its test scenes (client --scene list names them).
void RegisterModelViewerScenes();

}  // namespace features
