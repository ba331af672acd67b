#include "framework/channels/EventChannel.h"

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"

namespace framework {

// ------------------------------------------------------------- EventChannel

void EventChannel::AddListener(int32_t interval, int32_t count, ChannelListener callback, ActionCallback onDone,
                               int32_t rate) {
    auto it = callbacks_.find(callback);
    if (it == callbacks_.end()) {
        ChannelListenerEntry e;
        e.Interval = interval;
        e.Count = count;
        e.Callback = callback;
        e.OnDone = std::move(onDone);
        e.Rate = rate;
        e.Serial = nextSerial_++;
        entries_.push_back(std::move(e));
        callbacks_.emplace(std::move(callback), true);
        return;
    }
    if (it->second) {
        for (auto& e : entries_) {
            if (e.Callback == callback) {
                e.Interval = interval;
                e.Count = count;
            }
        }
        return;
    }
    // Removed but its entry not yet dropped: that entry becomes the new
    // registration, so the callback never has two entries that both fire.
    for (auto& e : entries_) {
        if (e.Callback == callback) {
            e.Interval = interval;
            e.Count = count;
            e.OnDone = onDone;
            e.Rate = rate;
            e.LastTick = 0;
            // A new registration: a walk that is firing it now leaves its
            // count alone.
            e.Serial = nextSerial_++;
        }
    }
    it->second = true;
}

bool EventChannel::HasListener(const ChannelListener& callback) const {
    auto it = callbacks_.find(callback);
    return it != callbacks_.end() && it->second;
}

bool EventChannel::RemoveListener(const ChannelListener& callback) {
    auto it = callbacks_.find(callback);
    if (it == callbacks_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void EventChannel::Clear() {
    callbacks_.clear();
    entries_.clear();
    ++clears_;
}

void EventChannel::Tick() {
    if (entries_.empty()) return;
    const int32_t now = ++tickCount_;
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_.empty()) return;
        // A callback that cleared the channel and added new entries can
        // leave this position past the end; those entries wait.
        if (i >= entries_.size()) continue;
        ChannelListenerEntry& e = entries_[i];
        auto live = callbacks_.find(e.Callback);
        const bool isLive = live != callbacks_.end() && live->second;
        if (!isLive || !e.Callback.IsAlive()) {
            // Removed (or its target is gone): dropped without firing.
            if (live != callbacks_.end()) callbacks_.erase(live);
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
            continue;
        }
        // The callback may add entries (the vector can move) or clear the
        // channel: keep what is needed and find the entry again afterwards.
        const uint64_t serial = e.Serial;
        if (e.LastTick == 0) e.LastTick = now;
        if (now - e.LastTick < e.Interval) continue;
        e.LastTick = now;
        ChannelListener callback = e.Callback;
        const int32_t countBefore = e.Count;
        const uint64_t clearsBefore = clears_;
        ActionCallback lastOnDone = countBefore == 1 ? e.OnDone : ActionCallback();
        callback();
        if (clears_ != clearsBefore) {
            // The callback cleared the channel: its entry is gone, but a last
            // counted firing still ends the registration and runs its done
            // callback.
            if (countBefore == 1) {
                callbacks_.erase(callback);
                if (lastOnDone && lastOnDone.IsAlive()) lastOnDone();
            }
            continue;
        }
        if (i >= entries_.size() || entries_[i].Serial != serial) continue;
        ChannelListenerEntry& fired = entries_[i];
        if (fired.Count >= 1) {
            --fired.Count;
            if (fired.Count == 0) {
                ActionCallback onDone = std::move(fired.OnDone);
                callbacks_.erase(fired.Callback);
                entries_.erase(entries_.begin() + std::ptrdiff_t(i));
                if (onDone && onDone.IsAlive()) onDone();
            }
        }
    }
}

// ------------------------------------------------------------- TimerChannel

void TimerChannel::Add(int32_t interval, int32_t count, ChannelListener callback, ChannelListener onDone) {
    if (!callback) throw std::invalid_argument("TimerChannel::Add needs a callback");
    if (IndexOf(callback) >= 0) return;
    TimerEntry e;
    e.Interval = interval;
    e.Count = count;
    e.Callback = std::move(callback);
    e.OnDone = std::move(onDone);
    e.Serial = nextSerial_++;
    entries_.push_back(std::move(e));
    ++entryCount_;
}

int32_t TimerChannel::IndexOf(const ChannelListener& callback) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].Callback == callback) return int32_t(i);
    return -1;
}

void TimerChannel::RemoveAt(std::size_t index) {
    entries_.erase(entries_.begin() + std::ptrdiff_t(index));
    --entryCount_;
    if (walkPos_ >= 0 && std::ptrdiff_t(index) < walkPos_) --walkPos_;
}

void TimerChannel::Remove(const ChannelListener& callback) {
    int32_t i = IndexOf(callback);
    if (i >= 0) RemoveAt(std::size_t(i));
}

void TimerChannel::Clear() {
    entries_.clear();
    entryCount_ = 0;
}

void TimerChannel::Tick() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - lastFireTime_ > 1.0f) {
        lastFireTime_ = engine::Time::realtimeSinceStartup();
        Fire();
    }
}

void TimerChannel::Fire() {
    if (entries_.empty()) return;
    const int32_t now = ++fireCount_;
    struct WalkScope {
        explicit WalkScope(std::ptrdiff_t& pos) : pos_(pos), saved_(pos) {}
        ~WalkScope() { pos_ = saved_; }
        std::ptrdiff_t& pos_;
        std::ptrdiff_t saved_;
    } scope(walkPos_);
    for (walkPos_ = std::ptrdiff_t(entries_.size()) - 1; walkPos_ >= 0; --walkPos_) {
        if (entries_.empty()) return;
        if (std::size_t(walkPos_) >= entries_.size()) continue;
        TimerEntry& e = entries_[std::size_t(walkPos_)];
        if (!e.Callback.IsAlive()) {
            RemoveAt(std::size_t(walkPos_));
            continue;
        }
        const uint64_t serial = e.Serial;
        if (e.LastFire == 0) e.LastFire = now - 1;
        if (now - e.LastFire < e.Interval) continue;
        e.LastFire = now;
        ChannelListener callback = e.Callback;
        const int32_t countBefore = e.Count;
        ChannelListener lastOnDone = countBefore == 1 ? e.OnDone : ChannelListener();
        callback();
        // The callback may have removed entries (the walk position follows)
        // or this one.
        if (walkPos_ < 0 || std::size_t(walkPos_) >= entries_.size() ||
            entries_[std::size_t(walkPos_)].Serial != serial) {
            // Its own entry went (removed or the channel cleared): a last
            // counted callback still removes the callback and runs the done
            // callback.
            if (countBefore == 1) {
                Remove(callback);
                if (lastOnDone && lastOnDone.IsAlive()) lastOnDone();
            }
            continue;
        }
        TimerEntry& fired = entries_[std::size_t(walkPos_)];
        if (fired.Count >= 1) {
            --fired.Count;
            if (fired.Count == 0) {
                ChannelListener onDone = fired.OnDone;
                Remove(fired.Callback);
                if (onDone && onDone.IsAlive()) onDone();
            }
        }
    }
}

// ------------------------------------------------------------ EventChannels

namespace {

// Channels are looked up by name all over the game, every frame: the look-up
// takes the name as it comes, without making a string of it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<EventChannel>, NameHash, std::equal_to<>> channels;
    std::unordered_map<std::string, std::shared_ptr<TimerChannel>, NameHash, std::equal_to<>> timers;
    std::vector<std::shared_ptr<TickedChannel>> tickList;
    int tickedFrame = -1;  // the frame of TickFrame's last tick
};

// Never destroyed: objects of static storage (a scene's kept panels, the
// entity table) leave their channels from their destructors at exit, which
// may run after this function's static would have gone.
Registry& Channels() {
    static Registry& r = *new Registry;
    return r;
}

}  // namespace

std::shared_ptr<EventChannel> EventChannels::Get(std::string_view name) {
    auto& r = Channels();
    auto it = r.channels.find(name);
    if (it != r.channels.end()) return it->second;
    auto channel = std::make_shared<EventChannel>();
    r.channels.emplace(std::string(name), channel);
    r.tickList.push_back(channel);
    return channel;
}

std::shared_ptr<TimerChannel> EventChannels::GetTimer(std::string_view name) {
    auto& r = Channels();
    auto it = r.timers.find(name);
    if (it != r.timers.end()) return it->second;
    auto channel = std::make_shared<TimerChannel>();
    r.timers.emplace(std::string(name), channel);
    r.tickList.push_back(channel);
    return channel;
}

void EventChannels::TickAll() {
    auto& list = Channels().tickList;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A callback may clear the registry during the walk.
        if (i >= list.size()) break;
        std::shared_ptr<TickedChannel> channel = list[i];
        channel->Tick();
    }
}

void EventChannels::TickFrame() {
    auto& r = Channels();
    const int frame = engine::Time::frameCount();
    if (r.tickedFrame == frame) return;
    r.tickedFrame = frame;
    TickAll();
}

void EventChannels::ClearAll() {
    auto& r = Channels();
    r.channels.clear();
    r.timers.clear();
    r.tickList.clear();
    r.tickedFrame = -1;
}

std::size_t EventChannels::TickListSize() { return Channels().tickList.size(); }

// ------------------------------------------------------------- SecondTicker

namespace {

struct TickerState {
    int32_t lastSecond = 0;
    std::vector<std::shared_ptr<SecondTicker::Entry>> active;
    std::vector<std::shared_ptr<SecondTicker::Entry>> removalQueue;
};

// Never destroyed, as the channels: a countdown owned by an entity of the
// static entity table unsubscribes when the table goes at exit.
TickerState& Ticker() {
    static TickerState& s = *new TickerState;
    return s;
}

}  // namespace

void SecondTicker::Subscribe(SecondTickCallback callback) {
    auto& s = Ticker();
    for (auto& e : s.active) {
        if (e->Callback == callback) {
            if (e->Removed) {
                // Unsubscribed but not purged yet: take it back.
                e->Removed = false;
                for (std::size_t i = 0; i < s.removalQueue.size(); ++i) {
                    if (s.removalQueue[i] == e) {
                        s.removalQueue.erase(s.removalQueue.begin() + std::ptrdiff_t(i));
                        break;
                    }
                }
            }
            return;
        }
    }
    auto e = std::make_shared<Entry>();
    e->Callback = std::move(callback);
    s.active.push_back(std::move(e));
}

void SecondTicker::Unsubscribe(const SecondTickCallback& callback) {
    auto& s = Ticker();
    for (auto& e : s.active) {
        if (e->Callback == callback) {
            e->Removed = true;
            for (auto& q : s.removalQueue)
                if (q == e) return;
            s.removalQueue.push_back(e);
            return;
        }
    }
}

void SecondTicker::Check() {
    auto& s = Ticker();
    const int32_t second = engine::Clock::LocalNow().second;
    if (second == s.lastSecond) return;
    SceneContext::ServerTime += 1;
    s.lastSecond = second;
    const std::size_t n = s.active.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A callback may reset the ticker during the walk.
        if (i >= s.active.size()) break;
        std::shared_ptr<Entry> e = s.active[i];
        if (e->Removed || !e->Callback) continue;
        if (!e->Callback.IsAlive()) {
            // Its object is gone: it leaves with the purge below.
            e->Removed = true;
            s.removalQueue.push_back(e);
            continue;
        }
        e->Callback();
    }
    for (auto& q : s.removalQueue) {
        for (std::size_t i = 0; i < s.active.size(); ++i) {
            if (s.active[i] == q) {
                s.active.erase(s.active.begin() + std::ptrdiff_t(i));
                break;
            }
        }
    }
    s.removalQueue.clear();
}

void SecondTicker::Reset() {
    auto& s = Ticker();
    s.active.clear();
    s.removalQueue.clear();
    SoundFacade::ReleaseAll(true);
}

int32_t SecondTicker::LastSecond() { return Ticker().lastSecond; }
std::size_t SecondTicker::ActiveCount() { return Ticker().active.size(); }
std::size_t SecondTicker::RemovalQueueSize() { return Ticker().removalQueue.size(); }

}  // namespace framework
