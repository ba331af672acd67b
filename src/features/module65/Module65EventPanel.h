// Module65's event panel beside the map's HUD: the remaining time of the
// running event, three value lines, a text line and a button that opens
// the event's window, filled from the last event-state reply.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace net {
class Msg0615;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class Module65EventPanel : public engine::MonoBehaviour {
public:
    static Module65EventPanel* Instance();
    // The reply to the panel there is (dropped without one).
    static void Update(std::shared_ptr<net::Msg0615> record);
    static void DestroyInstance();

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> timeLabel, lineA, lineB, lineC, lineD;
    engine::Handle<ui::SpriteButton> openButton;
    std::shared_ptr<net::Msg0615> record;
    bool firstShow = true;

    Module65EventPanel();
    void Refresh(std::shared_ptr<net::Msg0615> value);
    void OnOpenClicked(engine::GameObject*);
    // Once a second: the time shown, then one second less, down to 0.
    void Tick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

void RegisterModule65EventPanel();

}  // namespace features
