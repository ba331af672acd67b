// Module77, a reward of two entries: its command turns the two claim
// notifications and the info request into requests, its proxy keeps the
// entries of each Msg0597 in Module77Data and announces the claimable
// count, its window shows the two entries with their actions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "features/module77/Module77Data.h"
#include "features/module77/Module77Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0597;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui

namespace features {

class Module77Window;

class Module77Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule77ProxyName;

    Module77Proxy();
    void OnRegister() override;

    void SendMsg0595(int32_t index);
    void SendMsg0596(int32_t index);
    void RequestInfo();
    void OnReplyA(const framework::NetPacket& packet);
    void OnReplyB(const framework::NetPacket& packet);
    void OnMsg0597(const net::Msg0597& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module77Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module77Proxy> proxy;
};

class Module77Mediator : public WindowMediator<Module77Window> {
public:
    static constexpr const char* NAME = names::kModule77MediatorName;
    explicit Module77Mediator(Module77Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module77Cell : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPlaceholderTotal = 30;

    int32_t baseDepth = 0;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UILabel> totalLabel, remainingLabel;
    engine::Handle<ui::SpriteButton> button;
    int32_t index = 0;
    Module77Entry entry{2, 0, kPlaceholderTotal, 0};

    void Build();
    void SetEntry(const Module77Entry& e);
    void SetState(int32_t state);
    void SetIndex(int32_t i);
    int32_t GetIndex() const { return index; }
    void OnClick(engine::GameObject* sender);
    void RequestA();
    void Clear();
};

class Module77Panel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> background, lowerArea;
    engine::Handle<ui::GameSprite> header, bar;
    engine::Handle<uikit::UILabel> title, information;
    std::vector<engine::Handle<Module77Cell>> cells;

    void Build();
    void Refresh();
    void ClearCells();
    void Clear();
};

class Module77Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 518, kHeight = 541;
    engine::Handle<Module77Panel> panel;
    std::shared_ptr<Module77Mediator> mediator;

    void Build();
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule77();
// Installs its popup (IModule77Popup) unless a popup is installed already.
void InstallModule77Services();
// Registers its test scenes (client --scene list names them).
void RegisterModule77Scenes();

}  // namespace features
