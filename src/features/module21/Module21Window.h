// Module21's main window: the server's model with attachments by the
// Module21 level, eight slots of the item store (container 7) in two
// columns, and seven stat values of the state. Its mediator routes the state
// and store changes to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module21/Module21Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0862;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module21Window : public ui::WindowBase {
public:
    static inline engine::Handle<Module21Window> Instance;

    std::string modelIdText;
    engine::Handle<engine::GameObject> model, holder;
    engine::Handle<uikit::UILabel> titleLabel, statsLabel;
    std::vector<engine::Handle<ui::ItemIconCell>> slotCells;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> placeholders;
    // Every frame and placeholder picture of the slots, cleaned up on close.
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<ui::SpriteButton> secondButton;
    engine::Handle<ui::IconCell> viewButton;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    std::vector<std::string> bundlePaths;
    int32_t modelId = 0;
    bool partVisible = true;
    std::vector<engine::Handle<engine::GameObject>> attachments;

    // The model's stage for the level: 0, 1 from 9k - 5, 2 from 9k - 2
    // (k the model id less 600000000).
    static int32_t StageOf(int32_t modelId, int32_t level);
    // The seven stat lines.
    static std::string StatsText(const std::vector<int32_t>& values);

    void ShowState(const net::Msg0862* state);
    void ShowItems();
    void OnModelLoaded(framework::LoadParam& asset);
    void OnAttachmentLoaded(framework::LoadParam& asset);
    void OnButton(engine::GameObject* sender);
    void OpenItemSource(engine::GameObject*);
    // Shows or hides the model's holder (the combine window hides it while
    // it covers this window); nothing while no model has come.
    void SetPartVisible(bool visible);
    static void ShowHelp(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void ApplyLevel();
    // The large models' attachments: each entry of the stage-1 list as a
    // scaled child of its mount; a missing mount ends the list.
    void AttachFixed();
    void ApplyPlacement();
    void ForEachChildPath(const char* key, bool on, bool animators);
};

class Module21Mediator : public WindowMediator<Module21Window> {
public:
    static constexpr const char* NAME = names::kModule21MediatorName;
    explicit Module21Mediator(Module21Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

}  // namespace features
