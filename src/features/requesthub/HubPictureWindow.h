// A full-screen dark layer with one picture and two text links. A link
// opens its window and closes this one; a tap anywhere else on the layer
// closes it, and so does leaving the map (watched every 30 frames).
#pragma once

#include <cstdint>

#include "ui/window/WindowBase.h"

namespace ui {
class CellGroupView;
}

namespace features {

class HubPictureWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 1236, kHeight = 740;
    static constexpr int32_t kWatchFrames = 30;

    int32_t mapId = 0;
    engine::Handle<ui::CellGroupView> picture;

    void WatchMap();
    void OnBackgroundClicked(engine::GameObject*);
    void OnLinkPressed(engine::GameObject* object, bool pressed);
    void Close() override;

protected:
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void Build();
    bool closing_ = false;
};

}  // namespace features
