// Module24's kind-6 window and its mediator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module24/Module24Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg1108;
}  // namespace net
namespace ui {
class IconCell;
class ScrollGrid;
class TextureView;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module24Kind6Window;

// Keeps no state of its own: it passes the record to the window and sends the kind-6 request.
class Module24Kind6Mediator : public WindowMediator<Module24Kind6Window> {
public:
    // Registration and removal both go by this name, so Close must use the same constant.
    static constexpr const char* NAME = names::kModule24Kind6MediatorName;
    explicit Module24Kind6Mediator(Module24Kind6Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module24Kind6Window : public ui::WindowBase {
public:
    engine::Handle<ui::IconCell> closeIcon, actionButton;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> descriptionLabel, valueLabel, countdownLabel;
    std::unique_ptr<ui::ScrollGrid> rewardGrid;
    // The value the next Tick will show, already one less than the text on screen. Below zero the
    // countdown is over.
    int32_t remaining = 0;
    // Null until a detail note arrives. It keeps the tasks and rewards that Refresh reads alive.
    std::shared_ptr<net::Msg1108> record;

    Module24Kind6Window();
    ~Module24Kind6Window() override;
    void BuildWindow();
    // Does nothing until there are both a record and built widgets.
    void Refresh();
    void Tick();
    void OnAction(engine::GameObject* clicked);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
