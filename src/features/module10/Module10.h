// Module10: the player picks one item from the server's candidates while
// trying them on a preview of the own character. Its proxy (the list
// request Msg0894, the list Msg0895, the choice Msg0896), its command (the
// three request notifications to the proxy), its mediator (list and items
// to the window) and the window with its preview view, its list view, the
// list cells and the single marker frame. The state lives in
// features/module10/Module10Data.h; names in features/names/FeatureNames.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "features/module10/Module10Data.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/WindowBase.h"

namespace net {
class MessageBase;
class Msg0895;
}  // namespace net

namespace framework {
class IConnection;
}

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {
class IconCell;
class ScrollGrid;
}  // namespace ui

namespace features {

class ModelPreview;

class Module10Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module10Proxy";

    Module10Proxy();
    // Msg0894 with the stored position; nothing while none is stored (-1).
    void RequestList();
    void SelectItem(const std::shared_ptr<framework::ItemData>& item);
    void SendChoice(int32_t itemId);
    void OnList(const net::Msg0895& m);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module10Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module10Proxy> proxy;
};

class Module10ListCell;

// The left view: the own character wearing the items, over two pictures.
class Module10PreviewView : public engine::MonoBehaviour {
public:
    static constexpr float kPreviewX = 230, kPreviewZ = -250;
    static constexpr float kPreviewY = -430, kPreviewYClass3 = -440;

    ~Module10PreviewView() override;
    void SetItems(const std::shared_ptr<Module10Items>& items);
    // The preview's height: class 3 stands 10 units lower.
    static float PreviewY(int32_t ownClass) { return ownClass == 3 ? kPreviewYClass3 : kPreviewY; }

    std::unique_ptr<ModelPreview> preview;
    engine::Handle<uikit::UIAtlasSprite> background, ground;

protected:
    void Start() override;
    void OnDestroy() override;
};

// The right view: the grid of candidates.
class Module10ListView : public engine::MonoBehaviour {
public:
    ~Module10ListView() override;
    void SetList(const std::vector<Module10Pair>& list);

    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UIAtlasSprite> background;

protected:
    void Start() override;
};

// The icon of a cell: a tap opens the item's detail window (kind 12).
class Module10ItemIcon : public ui::ItemIconCell {
public:
    void OnTap() override;
};

class Module10ListCell : public ui::ListCell {
public:
    static constexpr float kConfirmDelay = 0.3f;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& element) override;
    void SetData(const Module10Pair& value);
    void Select(engine::GameObject* = nullptr);
    void ShowInfo();
    void OnActionClick(engine::GameObject* = nullptr);
    void StartConfirm();
    // The second question's OK: the choice, then the window closes.
    void OnConfirmed();

    Module10Pair pair;
    engine::Handle<Module10ItemIcon> icon;
    engine::Handle<uikit::UILabel> nameLabel;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<uikit::UIAtlasSprite> frame, badge;
    engine::Handle<ui::IconCell> actionButton;

private:
    engine::IEnumerator ConfirmRoutine();
};

// The single frame that marks the cell tapped last.
class Module10Marker {
public:
    static Module10Marker& Instance();
    void Show(engine::GameObject* parent, bool visible, int32_t z);

    engine::Handle<uikit::UIAtlasSprite> frame;
};

class Module10Window : public ui::WindowBase {
public:
    static constexpr const char* kWindowName = "Module10Window";
    static constexpr int32_t kWidth = 974, kHeight = 535;

    // The open window, cleared when it goes.
    static Module10Window* Instance();

    void ShowList(const std::vector<Module10Pair>& list);
    void ShowItems(const std::shared_ptr<Module10Items>& items);
    void Close() override;

    engine::Handle<Module10PreviewView> previewView;
    engine::Handle<Module10ListView> listView;

protected:
    void Start() override;
    void OnBuilt() override;
    void OnDestroy() override;

private:
    engine::IEnumerator StartRoutine();
};

class Module10Mediator : public WindowMediator<Module10Window> {
public:
    static constexpr const char* NAME = "Module10Mediator";

    explicit Module10Mediator(Module10Window* window);
    Module10Window* GetWindow() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The command under its three notifications, the window's class and name
// and the proxy.
void RegisterModule10();
// Registers its test scenes (client --scene list names them).
void RegisterModule10Scenes();

}  // namespace features
