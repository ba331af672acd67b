/*
 * Counts Seconds down on each second tick and writes the rest to the label; Start subscribes, and
 * Stop unsubscribes and destroys the label.
 */
#include "framework/data/EntityCountdown.h"

#include "framework/channels/EventChannel.h"
#include "framework/text/DateTimeText.h"

namespace framework {

EntityCountdown::~EntityCountdown() { SecondTicker::Unsubscribe(SecondTickCallback(this, &EntityCountdown::Tick)); }

void EntityCountdown::Start(int32_t seconds, std::unique_ptr<ICountdownLabel> label) {
    Seconds = seconds;
    // A label that still exists is kept; one whose object is gone is replaced.
    if (!LabelExists()) label_ = std::move(label);
    SecondTicker::Subscribe(SecondTickCallback(this, &EntityCountdown::Tick));
}

void EntityCountdown::Tick() {
    const int32_t before = Seconds;
    Seconds = before - 1;
    // Tests the value before the decrement, so a start at 1 ends on the first tick.
    if (before < 2 && LabelExists()) {
        Stop();
        return;
    }
    // Without its label the countdown stays subscribed and only counts.
    if (LabelExists()) label_->SetText(DateTimeText::Instance().FormatMinSec(Seconds));
}

void EntityCountdown::Stop() {
    if (!LabelExists()) return;
    SecondTicker::Unsubscribe(SecondTickCallback(this, &EntityCountdown::Tick));
    label_->Destroy();
    label_.reset();
}

}  // namespace framework
