// The target frame of the main screen: the portrait, level, name and health
// gauge of the entity the own character has selected.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "scene/entity/BarPairWidget.h"
#include "uikit/input/UIEventRelay.h"

namespace framework {
class EntityData;
}  // namespace framework
namespace ui {
class CellGroupView;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// The whole percentage of value / maximum limited to 1..100 (a maximum of
// 0 counts as full for a positive value and as 1 for none).
int32_t GaugePercent(int64_t value, int64_t maximum);

class Module82Item : public engine::MonoBehaviour {
public:
    // The portrait's tap runs the handler given, else OnPortraitClick.
    void Build(uikit::UIObjectEventHandler::Callback onPortraitClick = nullptr);
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void Refresh(bool shown);
    // Refresh unless the map leaves the frame alone, or a scene that blocks
    // feature jumps asks to show it.
    void RefreshChecked(bool shown);
    void SetEntity(const std::shared_ptr<framework::EntityData>& entity);
    void SetGauge(int64_t value, int64_t maximum);
    // A player shown: its action popup beside the portrait.
    void OnPortraitClick(engine::GameObject* clicked);
    // A tap on the frame: the player menu of another player (not on map
    // 40005 nor the 600 band).
    void OnClick(engine::GameObject* clicked);
    static constexpr int32_t kPlayerKind = 259;
    // Shows the portrait picture of that name; one whose load failed (its
    // file not downloaded yet) is asked for again.
    void ShowPortrait(const std::string& name);

    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<uikit::UIAtlasSprite> portraitFrame;
    engine::Handle<uikit::UILabel> levelLabel, nameLabel, percentLabel;
    // The two-bar gauge (its first bar the health, the second full); it
    // keeps the id of the entity it shows.
    engine::Handle<scene::BarPairWidget> gauge;
    int32_t syncs = 0;  // how often the gauge took a new entity
    std::shared_ptr<framework::EntityData> data;
    int32_t x = 0, y = 0, z = 0;
};

}  // namespace features
