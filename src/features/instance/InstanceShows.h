// The timed shows of the scene-instance feature, kept to their timing: a
// show counts main-channel ticks, offers its skip after 100 ticks, ends at
// its length, on a skip or on a failed load, and then tells the request
// hub (its sequence-end request). The stage prefabs, models, clips and the
// show camera they play are the engine's and are not played here.
#pragma once

#include <cstdint>
#include <memory>

namespace features {

class ShowSequence : public std::enable_shared_from_this<ShowSequence> {
public:
    static constexpr int32_t kSkipAfterTicks = 100;
    explicit ShowSequence(int32_t lengthTicks) : length_(lengthTicks) {}
    virtual ~ShowSequence();
    ShowSequence(const ShowSequence&) = delete;
    ShowSequence& operator=(const ShowSequence&) = delete;

    void Begin();
    void Skip() { End(); }
    void LoadFailed() { End(); }
    bool Running() const { return running_; }
    bool SkipShown() const { return skipShown_; }
    int32_t Ticks() const { return ticks_; }

private:
    void Tick();
    void End();

    int32_t length_;
    int32_t ticks_ = 0;
    bool running_ = false;
    bool skipShown_ = false;
    std::shared_ptr<ShowSequence> self_;  // alive while its listener runs
};

// The stage show: 750 ticks (nothing of the client starts it).
class StageShowSequence : public ShowSequence {
public:
    StageShowSequence() : ShowSequence(750) {}
};

// The model show of a map entry: 330 ticks.
class ModelShowSequence : public ShowSequence {
public:
    ModelShowSequence() : ShowSequence(330) {}
};

}  // namespace features
