#include "features/instance/InstanceShows.h"

#include "features/requesthub/HubNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"

namespace features {

namespace {

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

}  // namespace

ShowSequence::~ShowSequence() = default;

void ShowSequence::Begin() {
    if (running_) return;
    running_ = true;
    ticks_ = 0;
    self_ = shared_from_this();
    Main()->AddListener(1, 0, framework::ChannelListener(this, &ShowSequence::Tick));
}

void ShowSequence::Tick() {
    if (!running_) return;
    ++ticks_;
    if (ticks_ >= kSkipAfterTicks) skipShown_ = true;
    if (ticks_ >= length_) End();  // nothing of the show is touched after it
}

void ShowSequence::End() {
    if (!running_) return;
    running_ = false;
    skipShown_ = false;
    Main()->RemoveListener(framework::ChannelListener(this, &ShowSequence::Tick));
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10400915);
    // The last use of the show: it may go with its own handle.
    auto keep = std::move(self_);
}

}  // namespace features
