/*
 * Drives the shared count-down from the main timer channel and hands each new count to the live
 * panel, which passes it on to its cells.
 */
#include "features/requesthub/CooldownCounter.h"

#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"

namespace features {

namespace {

std::shared_ptr<framework::TimerChannel> Timer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

}  // namespace

CooldownCounter& CooldownCounter::Instance() {
    static CooldownCounter counter;
    return counter;
}

void CooldownCounter::Start() {
    count = kStart;
    auto timer = Timer();
    // Removing first keeps a restart from leaving two registrations, which would count twice a
    // second.
    timer->Remove(framework::ChannelListener(this, &CooldownCounter::Tick));
    timer->Add(1, 0, framework::ChannelListener(this, &CooldownCounter::Tick));
}

void CooldownCounter::Stop() {
    count = kStart;
    Timer()->Remove(framework::ChannelListener(this, &CooldownCounter::Tick));
}

bool CooldownCounter::Ticking() const {
    return Timer()->IndexOf(framework::ChannelListener(const_cast<CooldownCounter*>(this), &CooldownCounter::Tick)) >=
           0;
}

void InstanceListPanel::ApplyCooldown(int32_t value) {
    for (InstanceListCell* cell : CooldownCells())
        if (cell) cell->ApplyCooldown(value);
}

// The first tick sends 14 and the 25th sends -10. Sending comes before Stop, whose reset to 15 is
// not sent to the cells.
void CooldownCounter::Tick() {
    count -= 1;
    if (InstanceListPanel::Instance) InstanceListPanel::Instance->ApplyCooldown(count);
    if (count <= kLast) Stop();
}

}  // namespace features
