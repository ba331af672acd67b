// The other target frame of the main screen, with the target's status
// icons.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module82/Module82Names.h"
#include "framework/resources/Json.h"
#include "scene/SceneNames.h"
#include "scene/entity/TargetHealthBar.h"

namespace framework {
class EntityData;
}  // namespace framework
namespace net {
class Msg0373;
}  // namespace net
namespace ui {
class CellGroupView;
}  // namespace ui

namespace features {

// The target frame shown instead of the target frame for entities flagged
// for it: a portrait and a row of the target's status icons (40 x 40, slot
// i at (50 i - 97, -61)) that tell their status's text when tapped. Every
// change of the status registry refreshes the icons.
class Module82AltTargetFrame : public engine::MonoBehaviour {
public:
    static constexpr const char* kRootName = "Module82AltFrame";
    // The child that carries the target's health bar.
    static constexpr const char* kModelHolderName = "Module82AltFrameModel";
    static constexpr const char* kContainerName = "Module82AltFrameStatuses";
    static constexpr const char* kCellPrefix = "Module82AltStatus_";
    static constexpr const char* kStatusTable = scene::names::kStatusTable;
    static constexpr const char* kIconKeySuffix = names::kModule82StatusIconKeySuffix;
    static constexpr const char* kTextKeySuffix = names::kModule82StatusTextKeySuffix;
    static constexpr const char* kIconPathPrefix = names::kModule82StatusIconPathPrefix;
    static inline Module82AltTargetFrame* current = nullptr;

    static engine::Vector3 SlotPosition(int32_t slot) { return engine::Vector3(float(50 * slot - 97), -61, 0); }

    void Build();
    void SetTarget(const std::shared_ptr<framework::EntityData>& data);
    // The target's hit points: the frame shows itself; 0 or less hides it.
    void SetHp(int32_t hp);
    void SetVisible(bool visible);
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void RefreshStatuses();
    void OnStatusClick(engine::GameObject* clicked);
    // The request hub's guide signal: without a record the target notice
    // shows and the guide overlay and the hub's countdown close; with one
    // the countdown starts (kind 3; the signal's seconds on the countdown
    // maps, none elsewhere).
    static constexpr int32_t kNoticeY = 150;
    static constexpr int32_t kSignalKind = 3;
    void ShowPopup(const net::Msg0373* record);

    std::shared_ptr<framework::EntityData> target;
    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<engine::GameObject> modelHolder;
    engine::Handle<scene::TargetHealthBar> healthBar;
    engine::Handle<engine::GameObject> container;
    std::map<int32_t, engine::Handle<ui::CellGroupView>> cells;
    int32_t hp = 0;

protected:
    void OnDestroy() override;

private:
    ui::CellGroupView* CreateStatusCell(int32_t statusId, int32_t slot);
    const framework::JsonValue* StatusTable() const;
};

}  // namespace features
