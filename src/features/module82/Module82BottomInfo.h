// The row of the own character's statuses above the bottom anchor of the
// main screen, with the texts it formats.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module82/Module82Names.h"
#include "scene/SceneNames.h"

namespace ui {
class CellGroupView;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// One status of the own character: its id, values, end time (-1 for none)
// and, on the countdown map, its remaining seconds.
struct OwnStatus {
    int32_t id = 0;
    std::vector<int32_t> values;
    int64_t endTime = -1;
    bool counting = false;
    int32_t remainingSeconds = 0;
    bool operator==(const OwnStatus&) const = default;
};

// "{0}" of the text becomes the value; "{{" and "}}" become single braces.
std::string FormatOnce(const std::string& text, int32_t value);
// "mm:ss" of whole seconds (hours fold into the minutes).
std::string ClockText(int32_t seconds);

// The row of the own character's statuses above the bottom-centre anchor:
// a 40 x 40 icon per status 45 units apart; a tap shows its description.
// On map 40007 the statuses with a countdown entry count their seconds.
class Module82BottomInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kStatusTable = scene::names::kStatusTable;
    static constexpr const char* kIconKeySuffix = names::kModule82StatusIconKeySuffix;
    static constexpr const char* kTextKeySuffix = names::kModule82StatusTextKeySuffix;
    static constexpr const char* kCountdownKeySuffix = names::kModule82StatusCountdownKeySuffix;
    static constexpr const char* kTickMethod = "TickCountdowns";
    static constexpr int32_t kCountdownMap = 40007;
    static constexpr int32_t kSlotStep = 45, kCellSize = 40;
    static inline Module82BottomInfo* instance = nullptr;

    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void SetStatuses(const std::vector<OwnStatus>& list);
    bool HasStatus(int32_t id) const;
    const OwnStatus* FindStatus(int32_t id) const;
    void OnStatusClick(engine::GameObject* clicked);
    // The description of a status with its values and, for a timed one, its end.
    std::string Description(const OwnStatus& status) const;
    void TickCountdowns();

    std::map<int32_t, engine::Handle<ui::CellGroupView>> cells;
    std::map<int32_t, engine::Handle<uikit::UILabel>> countdownLabels;
    std::vector<OwnStatus> statuses;
    bool ticking = false;
};

}  // namespace features
