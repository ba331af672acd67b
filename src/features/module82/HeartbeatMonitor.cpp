/*
 * Two timers drive a delay readout: one stamps the time and sends the clock request, the other
 * rebuilds the label text from the last measured delay and the server's clock. The reply comes
 * back through a service object that forwards it to the monitor whose Start ran last, where the
 * stamp turns into a delay. The label therefore picks up a new delay at its next refresh, not when
 * the reply arrives. Start also records the home position that both slide methods move from, so it
 * has to run before them.
 */
#include "features/module82/HeartbeatMonitor.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "framework/connection/NetworkSession.h"
#include "framework/mvc/Services.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/GameServices.h"
#include "ui/UIFactory.h"
#include "uikit/text/UILabel.h"

namespace features {

using ui::IMessageBoxState;
using ui::UIFactory;

namespace {

HeartbeatMonitor* g_instance = nullptr;

}  // namespace

HeartbeatMonitor* HeartbeatMonitor::Instance() { return g_instance; }

int64_t HeartbeatMonitor::NowTicks() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

int32_t HeartbeatMonitor::MillisecondsBetween(int64_t a, int64_t b) {
    // The smaller value is taken from the larger, so the argument order does not matter: 1,234,567
    // ticks apart gives 123 ms either way.
    const int64_t d = a > b ? a - b : b - a;
    return int32_t(d / 10000);
}

void HeartbeatMonitor::Start() {
    g_instance = this;
    gameObject()->SetName(kObjectName);
    const engine::Vector3 home = transform()->localPosition();
    homeX = home.x;
    homeY = home.y;
    homeZ = home.z;
    label = UIFactory::CreateLabelB(gameObject(), "", 0, 0, 150, 50, 20);
    if (label) label->SetFontSize(18);
    InvokeRepeating(kRefreshMethod, kRefreshSeconds, kRefreshSeconds);
    InvokeRepeating(kSendMethod, kRefreshSeconds, kSendSeconds);
}

void HeartbeatMonitor::OnDestroy() {
    // A monitor that started later may already own the pointer, and destroying the older one must
    // not clear it.
    if (g_instance == this) g_instance = nullptr;
}

void HeartbeatMonitor::SendHeartbeat() {
    if (auto* box = engine::Service<IMessageBoxState>::Find(); box && box->MessageBoxShown()) return;
    sentTicks = NowTicks();
    auto session = framework::ConnectionRegistry::Factory();
    if (!session) return;
    auto connection = session->GetConnection();
    if (!connection || !connection->IsConnected()) return;
    framework::StartupClock::SendClockRequest(*session);
}

void HeartbeatMonitor::OnHeartbeatReply() {
    // A clock message before the first heartbeat (the one after log-in)
    // measures nothing.
    if (sentTicks == 0) return;
    const int32_t d = MillisecondsBetween(NowTicks(), sentTicks);
    // The shown delay is the round trip less 70 ms and at least 20: 250 ms shows 180, 60 ms shows
    // 20.
    delayMs = std::max(d - 70, 20);
}

void HeartbeatMonitor::RefreshLabel() {
    const int64_t nowSeconds = NowTicks() / 10000000;
    // Taken once and then kept; while it is 0 the label shows the device's own clock.
    if (clockOffset == 0 && framework::SceneContext::ServerTime >= kKnownServerTime)
        clockOffset = nowSeconds - framework::SceneContext::ServerTime;
    // 300 still counts as good, 301 to 599 as middle, and 600 upwards as bad.
    const char* prefix = delayMs <= 300 ? kGoodPrefix : delayMs < 600 ? kMiddlePrefix : kBadPrefix;
    const std::string format = std::string(prefix) + framework::TextTable::GetTextById(kLabelTextId) + kFormatTail;
    const std::time_t server = std::time_t(nowSeconds - clockOffset);
    std::tm parts{};
    localtime_r(&server, &parts);
    char clock[16] = {};
    std::strftime(clock, sizeof clock, kTimeOfDayPattern, &parts);
    const std::string text = framework::FormatIndexedSafe(format, {std::to_string(delayMs), clock});
    if (label) label->SetText(text);
}

void HeartbeatMonitor::SetVisible(bool visible) {
    const float away = visible ? 0.0f : 300.0f;
    transform()->SetLocalPosition(engine::Vector3(homeX + away, homeY + away, homeZ + away));
}

void HeartbeatMonitor::SetShown(bool shown) {
    const engine::Vector3 home(homeX, homeY, homeZ);
    if (home.x * home.x + home.y * home.y + home.z * home.z < 1e-10f) return;
    transform()->SetLocalPosition(shown ? home : home - engine::Vector3(300, 300, 300));
}

namespace {

// The clock reply reaches the readout while one is on screen.
class Heartbeat final : public framework::IHeartbeatMonitor {
public:
    void OnHeartbeatReply() override {
        if (HeartbeatMonitor* view = HeartbeatMonitor::Instance()) view->OnHeartbeatReply();
    }
};

}  // namespace

void RegisterHeartbeatMonitorType() {
    engine::Class<HeartbeatMonitor>("HeartbeatMonitor")
        .Method(HeartbeatMonitor::kRefreshMethod, &HeartbeatMonitor::RefreshLabel)
        .Method(HeartbeatMonitor::kSendMethod, &HeartbeatMonitor::SendHeartbeat);
}

void InstallHeartbeatMonitorServices() {
    // Static, because the service keeps using this pointer after the function returns.
    static Heartbeat heartbeat;
    engine::Service<framework::IHeartbeatMonitor>::Install(&heartbeat);
}

}  // namespace features
