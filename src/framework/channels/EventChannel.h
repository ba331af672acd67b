// Event channels, timer channels and the second ticker: the game's periodic
// work that is not tied to one component, driven from the frame.
//
//   auto main = EventChannels::Get("main");
//   main->AddListener(30, 0, ChannelListener(this, &View::Refresh));   // every 30 ticks
//   main->AddListener(90, 1, ChannelListener(this, &View::Close));     // once, 90 ticks from now
//   EventChannels::GetTimer("main")->Add(5, 0, ChannelListener(this, &View::Poll));  // every 5 s
//   SecondTicker::Subscribe(SecondTickCallback(this, &View::Countdown));
//   ...
//   main->RemoveListener(ChannelListener(this, &View::Refresh));       // an equal new callback
//
// An event channel ticks once per EventChannels::TickAll (once a frame). A
// listener with interval k > 0 fires first k ticks after the tick that first
// sees it, then every k ticks; interval <= 0 fires every tick, the first one
// included. Count >= 1 counts firings down, the entry leaving the channel (and
// its done callback running) after the last; count <= 0 repeats without end.
// RemoveListener only takes the callback out of the live set; the next tick
// drops the entry without firing it.
//
// A timer channel fires on the first frame after more than one second of
// engine real time since its last firing (since start-up for the first). An
// entry with interval <= 1 runs at every firing from the first after it was
// added; with interval k at the k-th firing after it was added (one firing
// later when it was added before the channel ever fired), then every k.
//
// The second ticker runs its callbacks once each time the local wall clock's
// second changes, as seen by SecondTicker::Check.
//
// Nothing here catches exceptions: a failing callback ends the walk and the
// exception reaches the frame update that ticked the channels. A callback
// whose target object has been destroyed is dropped without being called.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"

namespace framework {

using ChannelListener = engine::Callback<void()>;
using ActionCallback = engine::Callback<void()>;
using SecondTickCallback = engine::Callback<void()>;

// What the registry ticks: event channels and timer channels alike.
class TickedChannel {
public:
    virtual ~TickedChannel() = default;
    virtual void Tick() = 0;
};

// One listener of an event channel.
struct ChannelListenerEntry {
    int32_t Interval = 0;
    int32_t Count = 0;
    ChannelListener Callback;
    ActionCallback OnDone;
    int32_t LastTick = 0;  // the channel's tick count at the last firing; 0 = not seen yet
    int32_t Rate = -1;     // stored as given; it does not change the timing
    uint64_t Serial = 0;   // identity of the registration while a walk runs
};

class EventChannel final : public TickedChannel {
public:
    // Ticks used for one second when an interval is given in seconds.
    static constexpr int32_t TicksPerSecond = 30;
    // The nominal frame rate, used as a multiplier.
    static constexpr int32_t FrameRate = 30;

    // A callback that is live keeps its entry: interval and count are
    // replaced, its done callback and last firing stay. Otherwise the
    // callback gets an entry (interval, count, onDone, last firing unset).
    // `rate` does not change the timing; callers pass -1 (a few 1).
    void AddListener(int32_t interval, int32_t count, ChannelListener callback, ActionCallback onDone = nullptr,
                     int32_t rate = -1);
    bool HasListener(const ChannelListener& callback) const;
    // True when the callback was live; its entry goes at the next tick.
    bool RemoveListener(const ChannelListener& callback);
    // Empties the live set and the entries; the tick count stays.
    void Clear();
    void Tick() override;

    int32_t TickCount() const { return tickCount_; }
    const std::vector<ChannelListenerEntry>& Entries() const { return entries_; }

private:
    // Callback -> live. An entry whose callback was removed keeps its key
    // with false until the walk drops the entry, so that adding the
    // callback again revives that entry instead of making a second one.
    std::unordered_map<ChannelListener, bool> callbacks_;
    std::vector<ChannelListenerEntry> entries_;
    int32_t tickCount_ = 0;
    uint64_t nextSerial_ = 1;
    uint64_t clears_ = 0;  // Clear calls, so a walk sees a callback that cleared
};

// One entry of a timer channel.
struct TimerEntry {
    int32_t Interval = 0;
    int32_t Count = 0;
    ChannelListener Callback;
    ChannelListener OnDone;
    int32_t LastFire = 0;  // the channel's firing count at the last callback; 0 = not seen yet
    uint64_t Serial = 0;
};

class TimerChannel final : public TickedChannel {
public:
    // An entry with an equal callback already listed changes nothing.
    // Throws std::invalid_argument for an empty callback.
    void Add(int32_t interval, int32_t count, ChannelListener callback, ChannelListener onDone = nullptr);
    // Takes the entry out at once.
    void Remove(const ChannelListener& callback);
    int32_t IndexOf(const ChannelListener& callback) const;
    // Empties the entries; the firing count and time stay.
    void Clear();
    // The once-a-second check against engine real time.
    void Tick() override;
    // One firing.
    void Fire();

    int32_t EntryCount() const { return entryCount_; }
    int32_t FireCount() const { return fireCount_; }
    float LastFireTime() const { return lastFireTime_; }
    const std::vector<TimerEntry>& Entries() const { return entries_; }

private:
    void RemoveAt(std::size_t index);

    std::vector<TimerEntry> entries_;
    int32_t entryCount_ = 0;
    int32_t fireCount_ = 0;
    float lastFireTime_ = 0;
    uint64_t nextSerial_ = 1;
    // Position of the running walk (-1: none), moved down when an entry
    // below it is removed so the walk meets no entry twice.
    std::ptrdiff_t walkPos_ = -1;
};

// The class-wide registry of channels by name.
class EventChannels {
public:
    // The channel of the name, made (and appended to the tick list) on first use.
    static std::shared_ptr<EventChannel> Get(std::string_view name);
    static std::shared_ptr<TimerChannel> GetTimer(std::string_view name);
    // One tick of every channel, in order of creation. Channels made during
    // the walk are first ticked by the next call.
    static void TickAll();
    // TickAll once a frame: the components that drive the channels call it
    // from their Update, and several of them can be alive in one frame.
    static void TickFrame();
    // Forgets every channel (holders keep theirs, no longer ticked).
    static void ClearAll();
    static std::size_t TickListSize();
};

class SecondTicker {
public:
    struct Entry {
        SecondTickCallback Callback;
        bool Removed = false;
    };

    // Adds the callback unless an equal one is subscribed; a callback whose
    // entry was unsubscribed but not yet purged is subscribed again.
    static void Subscribe(SecondTickCallback callback);
    // Marks the callback's entry; it never runs again and leaves the active
    // list at the next change of the second.
    static void Unsubscribe(const SecondTickCallback& callback);
    // Runs the callbacks when the local clock's second has changed since the
    // last check; each change also advances SceneContext::ServerTime by one.
    static void Check();
    // Drops every entry and releases all sounds. The last second stays.
    static void Reset();

    static int32_t LastSecond();
    static std::size_t ActiveCount();
    static std::size_t RemovalQueueSize();
};

}  // namespace framework
