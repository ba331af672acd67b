// A row of Module03's side list: a tracked entry's place and time left.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// One row of the side list: a tracked entry's place and time left.
struct Module03Place {
    std::string Name;
    int32_t Seconds = 0;
    float X = 0, Y = 0;
    int32_t TargetMapId = 0;
    int32_t ConfigValue = 0;
};

class Module03PlaceCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, timeLabel;
    int32_t targetMapId = 0;
    std::array<float, 2> position{0, 0};
    int32_t seconds = 0;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void SetSeconds(int32_t value);
    void OnClick(engine::GameObject*);
    // The time text: hours, minutes and seconds, or the time-out text.
    static std::string TimeText(int32_t value);
};

}  // namespace features
