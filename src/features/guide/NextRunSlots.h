// The scheduled take of a script's next record, shared by the guide and the
// story: a base of the owner, whose RunNext() it calls. A channel listener
// that schedules itself again while it fires loses the new schedule (its
// count runs out after the call), so a delay set while one of the two slots
// fires goes to the other; a delay set outside a take replaces the pending
// one. The listeners are bound to the owner, so a take
// due after the owner is gone is skipped.
//
//   class Runner : public std::enable_shared_from_this<Runner>, public NextRunSlots<Runner> {...};
//   ScheduleNext(ticks);   // RunNext() once, `ticks` from now
//   CancelNext();          // drops a pending take
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"

namespace features {

template <class Owner>
class NextRunSlots {
protected:
    void ScheduleNext(int32_t ticks) {
        if (firing_ == 1) {
            NextChannel()->AddListener(ticks, 1, framework::ChannelListener(Self(), &NextRunSlots::FireB));
            return;
        }
        // Set from outside a take: it replaces a take still pending in the
        // other slot, so that one record is taken, not two.
        if (firing_ == 0) NextChannel()->RemoveListener(framework::ChannelListener(Self(), &NextRunSlots::FireB));
        NextChannel()->AddListener(ticks, 1, framework::ChannelListener(Self(), &NextRunSlots::FireA));
    }

    void CancelNext() {
        NextChannel()->RemoveListener(framework::ChannelListener(Self(), &NextRunSlots::FireA));
        NextChannel()->RemoveListener(framework::ChannelListener(Self(), &NextRunSlots::FireB));
    }

private:
    static std::shared_ptr<framework::EventChannel> NextChannel() {
        return framework::EventChannels::Get(framework::kMainChannelName);
    }
    Owner* Self() { return static_cast<Owner*>(this); }

    void FireA() { Fire(1); }
    void FireB() { Fire(2); }
    void Fire(int32_t slot) {
        firing_ = slot;
        struct Reset {
            int32_t& f;
            ~Reset() { f = 0; }
        } reset{firing_};
        Self()->RunNext();
    }

    int32_t firing_ = 0;
};

}  // namespace features
