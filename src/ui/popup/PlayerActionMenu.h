// A small strip of up to six image buttons with actions on another player
// (chat, and feature windows for that player), shown by the chat view for
// the player of a chat entry. It takes its own panel at the next window
// depth, a tap outside its buttons closes it, and after one action it
// closes and destroys itself.
//
// It follows the code-built sub-view protocol: the owner hands the player
// (SetTarget or the data hook) before the engine starts the component; the
// start runs the initialisation hook, which builds the strip; the close
// hook destroys it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "ui/popup/PlayerRef.h"

namespace uikit {
class UIAtlasSprite;
}

namespace ui {

class PlayerActionMenu : public engine::MonoBehaviour {
public:
    static constexpr int32_t kFirstTextId = 100455;

    PlayerActionMenu();

    void SetTarget(std::shared_ptr<PlayerRef> target, engine::GameObject* unused, int32_t direction);
    // The data hook: a PlayerRef (boxed as a shared pointer) is the target.
    virtual void SetData(const engine::Value& data);
    // The initialisation hook: the lists, the build, scale one.
    virtual void OnInit();
    // The close hook: the menu is destroyed.
    virtual void OnClose();
    void SetPosition(float x, float y, float z);
    void Build();
    void OnButtonClick(engine::GameObject* clicked);

    std::array<std::string, 10> texts;
    std::shared_ptr<PlayerRef> target;
    engine::Handle<uikit::UIAtlasSprite> background;
    std::vector<std::string> buttonNames;
    std::vector<std::string> buttonSprites;
    int32_t direction = 0;

protected:
    void Start() override { OnInit(); }
};

}  // namespace ui
