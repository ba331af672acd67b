// The kit's on-screen debug log: the last 21 logged lines drawn in the
// top-left corner with the immediate-mode GUI, or, when nothing was logged
// and raycast debugging is on, the path of the UI object under the pointer.
// Outside play, logging goes to the engine log instead.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uikit {

class UIDebugOverlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "_UIDebugOverlay";
    static constexpr const char* kLogPrefix = "";
    static constexpr const char* kLogSeparator = ", ";
    static constexpr const char* kHoverPrefix = "Last Hit: ";

    static bool GetDebugRaycast();
    static void SetDebugRaycast(bool value);
    static void CreateInstance();
    static UIDebugOverlay* instance();
    static void LogString(std::string_view text);
    static void Log(std::initializer_list<std::string_view> values);
    static const std::vector<std::string>& lines();
    static void DrawBounds(const engine::Bounds& b);
    // Back to no lines, raycast debugging off and no overlay (tests).
    static void Reset();

    void OnGUI();
};

}  // namespace uikit
