// The title screen's sizing and its start report: the UI scale for the
// screen, the background that keeps the 1140 : 640 picture at the full
// virtual height, and the report sent once per start (at most one in five
// seconds) when the start signs in through the SDK.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

class StartScreen {
public:
    static constexpr int32_t kBackgroundWidth = 1140;
    static constexpr int32_t kDesignHeight = 640;
    static constexpr int32_t kDesignWidthNarrow = 960;
    static constexpr float kStartInterval = 5.0f;
    // The report's address: the account server's address from the session,
    // then these fields.
    static constexpr const char* kReportPath = "/client/start?device=";
    static constexpr const char* kReportChannel = "&channel=";
    static constexpr const char* kReportPlatform = "&platform=";
    static constexpr const char* kReportExtra = "&extra=";

    struct Size {
        int32_t width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };

    // Height / 640 on screens at least 3 : 2 wide, else width / 960.
    static float UiScale(int32_t screenWidth, int32_t screenHeight);
    // The background's size in UI units (single precision, truncated).
    static Size BackgroundSize(int32_t screenWidth, int32_t screenHeight);

    // The start report's address. Every value is percent-encoded; the
    // report carries no session token.
    static std::string StartReportAddress(const std::string& accountServer, const std::string& deviceId,
                                          const std::string& channel, int32_t platform, const std::string& extra);
    static std::string PercentEncode(const std::string& text);

    // The start gate: true when a sign-in may start now (none within the
    // last five seconds of real time), and then records the time. The first
    // start always passes, however soon after the program started.
    bool TryStart(float now);
    std::optional<float> lastLoginTime;
};

}  // namespace ui
