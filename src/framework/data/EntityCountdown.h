// The countdown label above a scene entity, run by the second ticker.
//
// The scene entity owns one EntityCountdown and gives it the label it made
// above itself; Start subscribes the countdown to SecondTicker. A countdown
// started at n shows n-1, n-2, ..., 1 in successive seconds (as mm:ss) and
// removes its label on the n-th second.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace framework {

// The label as the countdown uses it; the UI side implements it.
class ICountdownLabel {
public:
    virtual ~ICountdownLabel() = default;
    // False once the label's object has been destroyed elsewhere.
    virtual bool Exists() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Deactivates the label's object and destroys it at once.
    virtual void Destroy() = 0;
};

class EntityCountdown {
public:
    EntityCountdown() = default;
    EntityCountdown(const EntityCountdown&) = delete;
    EntityCountdown& operator=(const EntityCountdown&) = delete;
    // Leaves the second ticker (without touching the label).
    ~EntityCountdown();

    // Sets the seconds, keeps the label (when none is held yet) and
    // subscribes to the second ticker.
    void Start(int32_t seconds, std::unique_ptr<ICountdownLabel> label);
    // One second of the countdown.
    void Tick();
    // Ends the countdown and removes the label.
    void Stop();

    int32_t Seconds = 0;
    ICountdownLabel* Label() const { return label_.get(); }

private:
    bool LabelExists() const { return label_ && label_->Exists(); }
    std::unique_ptr<ICountdownLabel> label_;
};

}  // namespace framework
