// The minimap at the top right of the main screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace ui {
class CellGroupView;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// The minimap at the top-right corner: the map's name, a picture of the map
// clipped to a 142 x 106 window that scrolls with the own character, and a
// marker per scene entity; a tap opens the map window. Refreshed every 0.1 s.
class MiniMapWidget : public engine::MonoBehaviour {
public:
    static constexpr const char* kClassName = "MiniMapWidget";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr const char* kMapWindow = "Module83Window";
    static constexpr float kClipWidth = 142, kClipHeight = 106;
    // The entity kinds that get a marker: the own character, characters of
    // the world, monsters and other players.
    static constexpr int32_t kSelfKind = 262, kNpcKind = 257, kMonsterKind = 261, kPlayerKind = 259;
    static inline MiniMapWidget* Instance = nullptr;

    // The holder's offset that keeps the point (in picture units from the
    // picture's centre) inside the window without leaving the picture.
    static engine::Vector2 ScrollOffset(engine::Vector2 point, engine::Vector2 picture);

    void Refresh();
    void RefreshMap();
    void UpdateMarkers();
    void OnButtonClick(engine::GameObject* clicked);
    // The marker sprite of an entity kind; none for a kind without marker.
    static const char* MarkerSprite(int32_t kind);
    // The marker position of a map point.
    engine::Vector3 MarkerPosition(engine::Vector2 mapPoint) const;

    engine::Handle<engine::GameObject> mapHolder;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UIAtlasSprite> frame;
    // The map's picture (by its download path; its size from its widget).
    engine::Handle<ui::CellGroupView> mapImage;
    std::map<std::string, engine::Handle<uikit::UIAtlasSprite>> markers;
    engine::Vector2 pictureSize{};
    engine::Vector2 scale{};
    std::string lastMapKey;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace features
