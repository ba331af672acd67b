// The main screen's network readout (the heartbeat monitor): every 2.5
// seconds it sends the body-less heartbeat request (the clock request,
// 10999999) on the game session's connection, measures the time until the
// clock reply comes back, and shows the delay in milliseconds, coloured by
// three bands, with the server's time of day. The start-up behaviour's
// heartbeat reply handler (through framework::IHeartbeatMonitor) calls
// OnHeartbeatReply after it has stored the server time.
//
// No heartbeat is sent while a modal message box is up; a reply that never
// comes leaves the last delay shown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uikit {
class UILabel;
}

namespace features {

class HeartbeatMonitor : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "HeartbeatMonitor";
    static constexpr const char* kRefreshMethod = "RefreshLabel";
    static constexpr const char* kSendMethod = "SendHeartbeat";
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr float kSendSeconds = 2.5f;
    static constexpr int32_t kLabelTextId = 110338;
    static constexpr const char* kGoodPrefix = "[00ff00]";
    static constexpr const char* kMiddlePrefix = "[ffff00]";
    static constexpr const char* kBadPrefix = "[ff0000]";
    // {0}: the delay; {1}: the server's time of day, on the second of the
    // label's two lines (the label's 150 units hold the delay's line, not
    // both).
    static constexpr const char* kFormatTail = " {0}ms\n{1}";
    static constexpr const char* kTimeOfDayPattern = "%H:%M:%S";
    // A server time below this is not known yet.
    static constexpr int32_t kKnownServerTime = 10001;

    // The monitor that ran Start last; none before.
    static HeartbeatMonitor* Instance();

    void RefreshLabel();
    void SendHeartbeat();
    void OnHeartbeatReply();
    // Moves the readout to its home position, or 300 units off it each way.
    void SetVisible(bool visible);
    // The main screen's slide: home when shown, home - (300, 300, 300) when
    // not; nothing while home is the origin (not started yet).
    void SetShown(bool shown);
    // |a - b| in whole milliseconds (ticks are 100 ns).
    static int32_t MillisecondsBetween(int64_t ticksA, int64_t ticksB);
    // The local time in 100-ns ticks since 1970, and in whole seconds.
    static int64_t NowTicks();

    engine::Handle<uikit::UILabel> label;
    float homeX = 0, homeY = 0, homeZ = 0;
    int64_t clockOffset = 0;  // local Unix seconds - server Unix seconds; 0 until known
    int64_t sentTicks = 0;    // when the last heartbeat went out; 0 before the first
    int32_t delayMs = 0;

protected:
    void Start() override;
    void OnDestroy() override;
};

// The readout's class by name, with its two timed methods.
void RegisterHeartbeatMonitorType();
// The clock reply's path to the readout on screen (framework::IHeartbeatMonitor).
void InstallHeartbeatMonitorServices();

}  // namespace features
