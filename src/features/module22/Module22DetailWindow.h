// Module22's detail window and its mediator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22PlayerBadge.h"
#include "features/module22/Module22SideCard.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0807;
}  // namespace net
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

// Declared ahead because the window below holds a pointer to its mediator, while the mediator's
// base template in turn takes the window class as its argument.
class Module22DetailMediator;

class Module22DetailWindow : public ui::WindowBase {
public:
    engine::Handle<ui::SpriteButton> confirmButton;
    engine::Handle<Module22PlayerBadge> leftBadge, rightBadge;
    engine::Handle<Module22SideCard> leftCard, rightCard;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> amountButtons;
    engine::Handle<ui::GameSprite> sideMarker, amountMarker;
    engine::Handle<engine::GameObject> sidesRoot;
    std::shared_ptr<Module22DetailMediator> mediator;
    // One message of the same type for each side. The forward declaration is enough to hold the
    // pointers; code that reads their fields must include the message header itself.
    std::shared_ptr<net::Msg0807> leftSide, rightSide;
    int64_t selectedId = 0;
    int32_t amount = 0;
    int32_t Value = 0;

    void Create();
    void ShowDetail(std::shared_ptr<net::Msg0807> d);
    void ShowFlags(const std::vector<int32_t>& v);
    // Stores the number and does nothing more: no label or marker is redrawn by this call.
    void SetValue(int32_t v) { Value = v; }
    // The click handlers share one signature that takes the clicked object, so one handler can be
    // bound to several buttons and tell them apart by that pointer.
    void OnSideClick(engine::GameObject* o);
    void OnAmountClick(engine::GameObject* o);
    void OnConfirmClick(engine::GameObject*);
    void SendChoice();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module22DetailMediator : public WindowMediator<Module22DetailWindow> {
public:
    static constexpr const char* NAME = names::kModule22DetailMediatorName;
    explicit Module22DetailMediator(Module22DetailWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

}  // namespace features
