/*
 * Counts keyed waiting times from elapsed up to total and tells the listeners about each change.
 * Set stores a record and subscribes Tick to the once-a-second ticker; Tick advances the records
 * by `step` and unsubscribes once none are left. Remove does not unsubscribe itself, it leaves
 * that to the next Tick. Listeners are plain pointers that are not owned, so each must be removed
 * before it is destroyed.
 */
#include "scene/services/CooldownTracker.h"

#include <algorithm>

#include "engine/core/OutsideNumbers.h"
#include "framework/channels/EventChannel.h"

namespace scene {

namespace {

int32_t Percent(int32_t elapsed, int32_t total) {
    // 5 of 15 gives 33.3 before the conversion. The total must not be 0; Set sees to that by
    // storing 15 for totals below 1.
    return engine::CheckedInt<int32_t>(float(elapsed) / float(total) * 100.0f, "cooldown", "percent");
}

}  // namespace

SceneStartupListA::~SceneStartupListA() {
    // The once-a-second list must not call a tracker that is gone.
    if (ticking_) StopTicking();
    // Another tracker may have been made current since, and its entry must survive this one's end.
    if (current_ == this) current_ = nullptr;
}

void SceneStartupListA::Set(const std::string& key, int32_t remaining, int32_t, int32_t total) {
    auto found = records_.find(key);
    SceneRecordA record = found != records_.end() ? found->second : SceneRecordA{key};
    const int32_t length = total < 1 ? kDefaultSeconds : total;
    // An existing record takes the new length even if the call is then turned down: total 10 with
    // remaining 12 sets its length to 10 and returns without telling the listeners.
    if (found != records_.end()) found->second.total = length;
    record.total = length;
    if (length < remaining) return;
    // A server's remaining time far below 0 would overflow the difference.
    record.elapsed = engine::CheckedInt<int32_t>(int64_t(length) - remaining, "cooldown", "elapsed");
    // The cap matters for a negative remaining time: -3 of 15 gives elapsed 18 and 120 percent,
    // stored as 100.
    record.percent = std::min(100, Percent(record.elapsed, length));
    records_[key] = record;
    Notify(key, record.percent, remaining, total);
    if (!ticking_) StartTicking();
}

const SceneRecordA* SceneStartupListA::Find(const std::string& key) const {
    auto it = records_.find(key);
    return it == records_.end() ? nullptr : &it->second;
}

void SceneStartupListA::Remove(const std::string& key) {
    // Listeners hear 100 percent even for a key without a record, and the record still exists
    // while they are told.
    Notify(key, 100, 0, 0);
    records_.erase(key);
}

void SceneStartupListA::RemoveKeys(const std::vector<std::string>* keys) {
    if (keys == nullptr) return;
    // Remove erases from records_, which would break a loop running over it, so the keys are
    // gathered first. Keys without a record are left out and cause no notice.
    std::vector<std::string> matching;
    for (const auto& [key, record] : records_)
        if (std::find(keys->begin(), keys->end(), key) != keys->end()) matching.push_back(key);
    for (const std::string& key : matching) Remove(key);
}

void SceneStartupListA::RemoveListener(CooldownListener* listener) {
    // Only the first match goes. AddListener does not check for duplicates, so a listener added
    // twice needs two removals.
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) listeners_.erase(it);
}

void SceneStartupListA::Notify(const std::string& key, int32_t percent, int32_t remaining, int32_t total) {
    // A copy: a listener may add or remove listeners while it is told.
    const std::vector<CooldownListener*> listeners = listeners_;
    // A listener removed during this loop is still called in the same round and must stay alive
    // until Notify returns.
    for (CooldownListener* l : listeners) l->OnCooldown(key, percent, remaining, total);
}

void SceneStartupListA::Tick() {
    std::string finished;
    bool anyFinished = false;
    // Keys first: a listener may change the records while it is told.
    std::vector<std::string> keys;
    for (const auto& entry : records_) keys.push_back(entry.first);
    for (const std::string& key : keys) {
        auto it = records_.find(key);
        // A listener told about an earlier key may have removed this one.
        if (it == records_.end()) continue;
        SceneRecordA& r = it->second;
        r.elapsed += step;
        int32_t percent = Percent(r.elapsed, r.total);
        int32_t remaining = 0;
        if (percent < 100) {
            r.percent = percent;
            remaining = r.total - r.elapsed;
            if (remaining <= 0) {
                remaining = 0;
                finished = key;
                anyFinished = true;
            }
        } else {
            percent = 100;
            finished = key;
            anyFinished = true;
        }
        // Read before Notify, because a listener may erase the record and leave `r` dangling.
        const int32_t total = r.total;
        Notify(key, percent, remaining, total);
    }
    if (anyFinished) records_.erase(finished);
    if (records_.empty()) StopTicking();
}

void SceneStartupListA::StartTicking() {
    // StopTicking unsubscribes with the same object and method pair, so the two must be changed
    // together.
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &SceneStartupListA::Tick));
    ticking_ = true;
}

void SceneStartupListA::StopTicking() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &SceneStartupListA::Tick));
    ticking_ = false;
}

}  // namespace scene
