// The developer's overlay of the device's values (model, system, memory,
// network), opened by a developer command: one object under the UI root at
// (-345, 322, 0), made on first use and shown again after. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

class DeviceInfoOverlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "DeviceInfoOverlay";
    static constexpr int32_t kDepth = 200;
    static constexpr int32_t kFontSize = 18;

    static void RegisterType();
    // The overlay, made on first use; none without a UI root.
    static DeviceInfoOverlay* Instance();
    // Active, its panel at kDepth, the values read anew.
    void Show();
    // The lines the overlay shows for the device's current values.
    static std::string Text();

    static inline engine::Handle<DeviceInfoOverlay> instance;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UILabel> label;
    bool shown = false;
};

}  // namespace features
