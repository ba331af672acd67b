/*
 * Exercises three kinds of repeating callback: event channels counted in ticks, timer channels
 * fired by real time, and a ticker that runs once per change of the wall-clock second, with an
 * entity countdown built on it. Probes record the tick or firing in which they were called, and
 * the tests compare these numbers with the expected ones. The channel registry and the ticker are
 * static, so the fixtures reset them around each test. Much of the coverage concerns callbacks
 * that add, remove or clear entries while the walk that called them is still running.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Testing.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityCountdown.h"
#include "framework/mvc/Services.h"

using framework::ActionCallback;
using framework::ChannelListener;
using framework::EntityCountdown;
using framework::EventChannel;
using framework::EventChannels;
using framework::SecondTickCallback;
using framework::SecondTicker;
using framework::TimerChannel;

namespace {

// A listener object: its callbacks note the tick (or firing) they ran in.
struct Probe {
    // Points to a growing list whose last element is the current number. Without a clock the probe
    // records 0, which is enough for tests that just count calls.
    std::vector<int>* clock = nullptr;  // the current tick number, kept by the test
    std::vector<int> fired, done;
    // Runs after the firing has been recorded, so a test can change the channel from inside the
    // callback and still see that the call took place.
    std::function<void()> onFire;
    void Fire() {
        fired.push_back(clock ? clock->back() : 0);
        if (onFire) onFire();
    }
    void Done() { done.push_back(clock ? clock->back() : 0); }
    // Builds a new listener on each call. Lookups and removals work with such a copy because
    // listeners for the same object and method compare equal.
    ChannelListener Listener() { return ChannelListener(this, &Probe::Fire); }
    ActionCallback OnDone() { return ActionCallback(this, &Probe::Done); }
};

class Channels : public ::testing::Test {
protected:
    void SetUp() override {
        driver_ = &engine::test::Reset();
        // The ticker goes first because resetting it creates a channel; clearing the registry
        // afterwards removes that one too. In the other order a test would start with a channel it
        // did not make.
        SecondTicker::Reset();  // (its sound release makes the sound timer channel)
        EventChannels::ClearAll();
        ticks_ = {0};
    }
    void TearDown() override {
        SecondTicker::Reset();
        EventChannels::ClearAll();
    }
    // One TickAll, numbered from 1.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The number is pushed before the walk, so callbacks see the tick they run in; the
            // first one is 1.
            ticks_.push_back(ticks_.back() + 1);
            EventChannels::TickAll();
        }
    }
    engine::FixedStepDriver* driver_ = nullptr;
    std::vector<int> ticks_;
};

// An entry starts counting at the first tick that sees it, and fires when the interval has passed
// since then. With interval 5 and count 3 it is seen at 1, fires at 6, 11 and 16, and its done
// callback runs in tick 16. Interval 0 or less fires from the first tick on, and a count of 0 or
// less never ends.
TEST_F(Channels, EventListenerTimingByIntervalAndCount) {
    struct Case {
        const char* name;
        int interval, count;
        std::vector<int> fired;  // in the first 20 ticks
        std::vector<int> done;
    };
    const std::vector<Case> cases = {
        {"every tick", 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}},
        {"negative interval is every tick",
         -4,
         -1,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {}},
        {"once, at once", 0, 1, {1}, {1}},
        {"once after one tick", 1, 1, {2}, {2}},
        {"every 5 ticks, 3 times", 5, 3, {6, 11, 16}, {16}},
        {"every 7 without end (count 0)", 7, 0, {8, 15}, {}},
        {"every 7 without end (count -1)", 7, -1, {8, 15}, {}},
        {"interval 30 not yet", 30, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventChannels::ClearAll();
        ticks_ = {0};
        Probe p;
        p.clock = &ticks_;
        EventChannels::Get(c.name)->AddListener(c.interval, c.count, p.Listener(), p.OnDone());
        Tick(20);
        EXPECT_EQ(p.fired, c.fired);
        EXPECT_EQ(p.done, c.done);
        // A listener whose done callback has run must be gone, and one without an end must still
        // be listed.
        EXPECT_EQ(EventChannels::Get(c.name)->HasListener(p.Listener()), c.done.empty());
    }
}

TEST_F(Channels, IntervalThirtyFiresThirtyTicksAfterTheFirstTickThatSeesIt) {
    Probe other, p;
    p.clock = &ticks_;
    auto ch = EventChannels::Get("main");
    // A second listener keeps the channel counting, since an empty channel does not advance its
    // count.
    ch->AddListener(1, 0, other.Listener());
    Tick(10);  // the channel counts 10
    // Added after tick 10, so it is first seen at 11 and fires at 41 and 71. The next firing would
    // be at 101, beyond the 80 ticks run here.
    ch->AddListener(30, 0, p.Listener());
    Tick(70);
    EXPECT_EQ(p.fired, (std::vector<int>{41, 71}));
}

TEST_F(Channels, DoneRunsAfterTheEntryHasLeft) {
    Probe p;
    auto ch = EventChannels::Get("main");
    // Both start values are the opposite of what is expected, so a done callback that never ran
    // would fail the checks.
    bool seenLive = true;
    size_t entriesAtDone = 99;
    // Looks at the channel from inside the done callback, to show that the finished entry is
    // already out by then. A done callback may therefore add the same listener again as a new one.
    struct Checker {
        std::shared_ptr<EventChannel> ch;
        Probe* p;
        bool* seenLive;
        size_t* entries;
        void Done() {
            *seenLive = ch->HasListener(p->Listener());
            *entries = ch->Entries().size();
        }
    } checker{ch, &p, &seenLive, &entriesAtDone};
    ch->AddListener(0, 1, p.Listener(), ActionCallback(&checker, &Checker::Done));
    Tick();
    EXPECT_EQ(p.fired.size(), 1u);
    EXPECT_FALSE(seenLive);
    EXPECT_EQ(entriesAtDone, 0u);
}

TEST_F(Channels, AddingALiveCallbackAgainChangesItsEntryOnly) {
    Probe p;
    p.clock = &ticks_;
    auto ch = EventChannels::Get("main");
    ch->AddListener(5, 0, p.Listener());
    Tick(3);  // seen at tick 1
    // Adding a listed callback replaces its interval and count but keeps LastTick at 1. The next
    // firing is thus 1 + 10 = 11, then 21 and 31, where the count of 3 is used up.
    ch->AddListener(10, 3, p.Listener());
    ASSERT_EQ(ch->Entries().size(), 1u);
    EXPECT_EQ(ch->Entries()[0].LastTick, 1);
    Tick(40);
    EXPECT_EQ(p.fired, (std::vector<int>{11, 21, 31}));
    EXPECT_FALSE(ch->HasListener(p.Listener()));
}

TEST_F(Channels, RemovedListenerIsDroppedWithoutFiring) {
    Probe low, high;
    auto ch = EventChannels::Get("main");
    ch->AddListener(0, 0, low.Listener());
    ch->AddListener(0, 0, high.Listener());  // visited first: the walk runs from the last entry
    // The removal happens inside the walk, before the lower entry's turn comes. That entry must
    // then be skipped in the same tick, not just from the next one on.
    high.onFire = [&] { ch->RemoveListener(low.Listener()); };
    Tick();
    EXPECT_TRUE(low.fired.empty());
    EXPECT_EQ(high.fired.size(), 1u);
    EXPECT_EQ(ch->Entries().size(), 1u);
    // The result tells whether a live registration was found: false for one already removed, and
    // false for one never added.
    EXPECT_FALSE(ch->RemoveListener(low.Listener()));
    Probe never;
    EXPECT_FALSE(ch->RemoveListener(never.Listener()));
}

TEST_F(Channels, RemovingAndAddingAgainBeforeTheTickKeepsOneRegistration) {
    Probe p;
    p.clock = &ticks_;
    auto ch = EventChannels::Get("main");
    ch->AddListener(2, 0, p.Listener());
    Tick(2);
    ch->RemoveListener(p.Listener());
    // Removing in between makes this a new registration, unlike adding over a live one. Had the
    // old LastTick of 1 been kept, the listener would have fired at 3 as well.
    ch->AddListener(2, 0, p.Listener());
    Tick(6);
    // Fresh from tick 3: fires at 5, 7 - once each time.
    EXPECT_EQ(p.fired, (std::vector<int>{5, 7}));
    EXPECT_EQ(ch->Entries().size(), 1u);
}

TEST_F(Channels, ReRegisteringItselfFromItsOwnCallbackStarts) {
    Probe p;
    p.clock = &ticks_;
    auto ch = EventChannels::Get("main");
    int restarts = 0;
    // Restarts itself from its own last firing. The new entry must survive the end of the old one:
    // it is first seen at tick 2 and fires at 2 + 3 = 5. The counter limits this to the first
    // call, or it would restart forever.
    p.onFire = [&] {
        if (restarts++ == 0) {
            ch->RemoveListener(p.Listener());
            ch->AddListener(3, 1, p.Listener());
        }
    };
    ch->AddListener(0, 1, p.Listener());
    Tick(10);
    EXPECT_EQ(p.fired, (std::vector<int>{1, 5}));
}

TEST_F(Channels, AnIdleChannelDoesNotCount) {
    Probe p;
    auto ch = EventChannels::Get("main");
    ch->AddListener(0, 2, p.Listener());
    Tick(5);
    // The listener used ticks 1 and 2, and ticks 3 to 5 found nothing to do, so the count stays at
    // 2.
    EXPECT_EQ(ch->TickCount(), 2);  // the third tick found the channel empty
    ch->AddListener(0, 1, p.Listener());
    Tick();
    EXPECT_EQ(ch->TickCount(), 3);
    // Clear empties the channel but does not set its count back, so it still reads 3 afterwards.
    ch->Clear();
    Tick();
    EXPECT_EQ(ch->TickCount(), 3);
}

TEST_F(Channels, ListenersWhoseObjectIsGoneAreDropped) {
    // Sharing from this is what lets a listener notice that its object is gone. A plain object
    // such as Probe gives no such sign and has to outlive its registrations.
    struct Tracked : std::enable_shared_from_this<Tracked> {
        int n = 0;
        void Fire() { ++n; }
    };
    auto tracked = std::make_shared<Tracked>();
    Probe survivor;
    auto ch = EventChannels::Get("main");
    auto timer = EventChannels::GetTimer("main");
    ch->AddListener(0, 0, ChannelListener(tracked.get(), &Tracked::Fire));
    ch->AddListener(0, 0, survivor.Listener());
    timer->Add(1, 0, ChannelListener(tracked.get(), &Tracked::Fire));
    Tick();
    // The timer has not fired yet, because no real time has passed; the one call came from the
    // event channel.
    EXPECT_EQ(tracked->n, 1);
    tracked.reset();
    // More than a second has to pass, or the timer would not walk its entries and the dead one
    // would stay listed.
    driver_->AdvanceRealtime(1.5);
    EXPECT_NO_THROW(Tick(2));
    EXPECT_EQ(survivor.fired.size(), 3u);
    EXPECT_EQ(ch->Entries().size(), 1u);
    EXPECT_EQ(timer->EntryCount(), 0);
}

TEST_F(Channels, ExceptionsLeaveTheTickAndLaterChannelsWait) {
    Probe later;
    int calls = 0;
    EventChannels::Get("first")->AddListener(0, 1, ChannelListener([&] {
                                                 if (calls++ == 0) throw std::runtime_error("boom");
                                             }));
    // Created after "first" and so walked after it; the exception therefore keeps it from being
    // reached in that tick.
    EventChannels::Get("second")->AddListener(0, 0, later.Listener());
    EXPECT_THROW(EventChannels::TickAll(), std::runtime_error);
    EXPECT_TRUE(later.fired.empty());
    // The failed listener had not been counted down: it runs again, then ends.
    EventChannels::TickAll();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(later.fired.size(), 1u);
    EXPECT_TRUE(EventChannels::Get("first")->Entries().empty());
}

TEST_F(Channels, TickAllWalksInCreationOrderAndNewChannelsWait) {
    std::vector<std::string> order;
    struct Named {
        std::vector<std::string>* order;
        std::string name;
        void Fire() { order->push_back(name); }
    };
    Named a{&order, "a"}, t{&order, "t"}, b{&order, "b"}, late{&order, "late"};
    EventChannels::Get("a")->AddListener(0, 0, ChannelListener(&a, &Named::Fire));
    EventChannels::GetTimer("t")->Add(1, 0, ChannelListener(&t, &Named::Fire));
    bool made = false;
    // Makes a new channel while TickAll is walking. The flag lets this happen once, as the maker
    // itself stays registered for later ticks.
    struct Maker {
        bool* made;
        Named* late;
        void Fire() {
            if (*made) return;
            *made = true;
            EventChannels::Get("late")->AddListener(0, 0, ChannelListener(late, &Named::Fire));
        }
    } maker{&made, &late};
    EventChannels::Get("b")->AddListener(0, 0, ChannelListener(&b, &Named::Fire));
    EventChannels::Get("b")->AddListener(0, 0, ChannelListener(&maker, &Maker::Fire));
    EXPECT_NE(EventChannels::Get("a"), nullptr);
    EXPECT_EQ(EventChannels::Get("a"), EventChannels::Get("a"));
    // Event channels and timer channels have separate names, so one "t" of each kind can exist.
    // Asking for the event channel "t" creates it, which is why it counts in the list size at the
    // end.
    EXPECT_NE(static_cast<void*>(EventChannels::Get("t").get()),
              static_cast<void*>(EventChannels::GetTimer("t").get()));
    // Lets the timer "t" fire in the first walk. No time passes before the second walk, so "t" is
    // missing from the second result.
    driver_->AdvanceRealtime(1.5);
    EventChannels::TickAll();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "t", "b"}));
    order.clear();
    EventChannels::TickAll();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_EQ(EventChannels::TickListSize(), 5u);  // a, t, b, late and the event channel "t"
}

TEST_F(Channels, ClearAllForgetsChannelsButHoldersKeepTheirs) {
    Probe p;
    auto old = EventChannels::Get("main");
    old->AddListener(0, 0, p.Listener());
    EventChannels::ClearAll();
    auto fresh = EventChannels::Get("main");
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->Entries().empty());
    // The old channel keeps its entries as long as someone holds it, but TickAll no longer reaches
    // it, so the listener stays registered and is not called.
    EXPECT_TRUE(old->HasListener(p.Listener()));
    Tick();
    EXPECT_TRUE(p.fired.empty());
}

TEST_F(Channels, ACallbackMayClearTheRegistryDuringTheWalk) {
    Probe p;
    // Clears its own channel and then the whole registry while both are being walked. The walk has
    // to stop cleanly: "b" was due next and must not run.
    EventChannels::Get("a")->AddListener(0, 0, ChannelListener([] {
                                             EventChannels::Get("a")->Clear();
                                             EventChannels::ClearAll();
                                         }));
    EventChannels::Get("b")->AddListener(0, 0, p.Listener());
    EXPECT_NO_THROW(Tick());
    EXPECT_TRUE(p.fired.empty());
    EXPECT_EQ(EventChannels::TickListSize(), 0u);
}

TEST_F(Channels, TimerFiresOnlyAfterMoreThanASecondOfRealTime) {
    Probe p;
    auto timer = EventChannels::GetTimer("main");
    timer->Add(1, 0, p.Listener());
    // The limit is strict: 1.0 does not fire and 1.01 does.
    driver_->AdvanceRealtime(1.0);
    Tick();
    EXPECT_TRUE(p.fired.empty()) << "exactly one second is not enough";
    driver_->AdvanceRealtime(0.01);
    Tick();
    EXPECT_EQ(p.fired.size(), 1u);
    // Time is measured from the last firing. After 0.99 seconds nothing happens, and another 0.02
    // brings the total to 1.01, enough for the second firing.
    driver_->AdvanceRealtime(0.99);
    Tick();
    EXPECT_EQ(p.fired.size(), 1u) << "never twice in one second";
    driver_->AdvanceRealtime(0.02);
    Tick();
    EXPECT_EQ(p.fired.size(), 2u);
    EXPECT_EQ(timer->FireCount(), 2);
}

// Timer intervals count firings of the channel. An entry added after 4 firings with interval 2
// runs at 6, 8 and so on. Added before the first firing, it counts from firing 1 and so first runs
// at 3, not 2. Interval 1 is the exception, as it runs from the very first firing.
TEST_F(Channels, TimerEntryTimingInFirings) {
    struct Case {
        const char* name;
        int firingsBefore;  // channel firings (with another entry present) before the entry is added
        int interval, count;
        std::vector<int> fired;  // numbers of the channel's firings, up to 12
        std::vector<int> done;
    };
    const std::vector<Case> cases = {
        {"interval 1 from the first firing", 0, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
        {"interval 0 counts as 1", 3, 0, -1, {4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
        {"interval 5 added between firings", 4, 5, 0, {9}, {}},
        {"interval 2 added before the first firing", 0, 2, 0, {3, 5, 7, 9, 11}, {}},
        {"interval 2 added later", 4, 2, 0, {6, 8, 10, 12}, {}},
        {"once", 2, 3, 1, {5}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A channel outside the registry, driven by calling Fire directly, so no real time is
        // needed and the firings can be numbered.
        TimerChannel timer;
        // The keep entry stays listed throughout, so the channel has something to fire before the
        // entry under test is added.
        Probe keep, p;
        std::vector<int> firing = {0};
        p.clock = &firing;
        struct OnDone {
            Probe* p;
            void Run() { p->Done(); }
        } onDone{&p};
        timer.Add(1, 0, keep.Listener());
        for (int i = 0; i < c.firingsBefore; ++i) {
            firing.push_back(firing.back() + 1);
            timer.Fire();
        }
        timer.Add(c.interval, c.count, p.Listener(), ChannelListener(&onDone, &OnDone::Run));
        while (firing.back() < 12) {
            firing.push_back(firing.back() + 1);
            timer.Fire();
        }
        EXPECT_EQ(p.fired, c.fired);
        EXPECT_EQ(p.done, c.done);
        EXPECT_EQ(timer.EntryCount(), int(timer.Entries().size()));
    }
}

// A last counted firing ends its registration and runs its done callback even
// when the callback itself took the entry away; an earlier firing does not.
TEST_F(Channels, ALastFiringThatTookItsOwnEntryAwayStillRunsDone) {
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        Probe p;
        auto ch = EventChannels::Get("main");
        // Takes the entry away while it is being fired. With count 1 this was the last firing, so
        // done still runs; with count 2 one firing was outstanding, the registration was simply
        // cancelled, and done does not run.
        p.onFire = [&] { ch->Clear(); };
        ch->AddListener(0, count, p.Listener(), p.OnDone());
        Tick();
        EXPECT_EQ(p.fired.size(), 1u);
        EXPECT_EQ(p.done.size(), count == 1 ? 1u : 0u) << "event channel cleared by its callback";
        EXPECT_FALSE(ch->HasListener(p.Listener()));

        TimerChannel timer;
        Probe q, other;
        struct OnDone {
            Probe* p;
            void Run() { p->Done(); }
        } onDone{&q};
        // Added before q and therefore visited after it, so this entry shows that the removal
        // inside the walk costs no neighbour its turn.
        timer.Add(1, 0, other.Listener());
        q.onFire = [&] { timer.Remove(q.Listener()); };
        timer.Add(1, count, q.Listener(), ChannelListener(&onDone, &OnDone::Run));
        timer.Fire();
        EXPECT_EQ(q.fired.size(), 1u);
        EXPECT_EQ(q.done.size(), count == 1 ? 1u : 0u) << "timer entry removed by its callback";
        EXPECT_EQ(timer.IndexOf(q.Listener()), -1);
        EXPECT_EQ(timer.EntryCount(), 1);
        EXPECT_EQ(other.fired.size(), 1u);
        // A second firing shows that the removed entry is really gone, and that the other one
        // carries on.
        timer.Fire();
        EXPECT_EQ(q.fired.size(), 1u);
        EXPECT_EQ(other.fired.size(), 2u);
    }
}

TEST_F(Channels, TimerAddOfAListedCallbackChangesNothing) {
    TimerChannel timer;
    Probe p;
    timer.Add(3, 0, p.Listener());
    // Unlike an event channel, a timer ignores a second Add of a listed callback: the interval
    // stays 3 and the count 0. To change either, remove the entry first.
    timer.Add(1, 5, p.Listener());
    ASSERT_EQ(timer.EntryCount(), 1);
    EXPECT_EQ(timer.Entries()[0].Interval, 3);
    EXPECT_EQ(timer.Entries()[0].Count, 0);
    EXPECT_EQ(timer.IndexOf(p.Listener()), 0);
    timer.Remove(p.Listener());
    EXPECT_EQ(timer.IndexOf(p.Listener()), -1);
    EXPECT_EQ(timer.EntryCount(), 0);
    timer.Remove(p.Listener());  // harmless
    // An empty listener is refused when it is added, instead of failing later inside a firing.
    EXPECT_THROW(timer.Add(1, 0, ChannelListener()), std::invalid_argument);
}

TEST_F(Channels, TimerWalkMeetsNoEntryTwiceWhenALowerOneIsRemoved) {
    TimerChannel timer;
    Probe a, b, c;
    timer.Add(1, 0, a.Listener());
    timer.Add(1, 0, b.Listener());
    timer.Add(1, 0, c.Listener());
    // With a, b, c listed, c runs at index 2 and removes a, which shifts the list to b, c. The
    // next index, 1, now holds c again, so the walk has to recognise it and go on to b without
    // calling c twice.
    c.onFire = [&] { timer.Remove(a.Listener()); };  // c is visited first
    timer.Fire();
    EXPECT_EQ(c.fired.size(), 1u);
    EXPECT_EQ(b.fired.size(), 1u);
    EXPECT_TRUE(a.fired.empty());
    EXPECT_EQ(timer.EntryCount(), 2);
}

class Ticker : public Channels {
protected:
    void SetUp() override {
        Channels::SetUp();
        // 480 minutes is UTC+8. Fixing the zone and the clock makes these tests independent of the
        // machine they run on.
        engine::Clock::SetTimeZoneOffsetMinutes(480);
        now_ = 1500000000000LL;  // a whole second
        engine::Clock::SetNow(now_);
        // Takes the jump to the fixed time before any test subscribes, so it is not seen as a
        // change of second. ServerTime is set after this call because a Check that sees a new
        // second raises it.
        SecondTicker::Check();  // settle on the current second
        framework::SceneContext::ServerTime = 100;
    }
    void TearDown() override {
        // The clock and time zone overrides are global, so they are undone here or later tests
        // would run on the frozen time.
        engine::Clock::UseSystemClock();
        engine::Clock::UseSystemTimeZone();
        Channels::TearDown();
    }
    void Advance(int64_t ms) {
        now_ += ms;
        engine::Clock::SetNow(now_);
    }
    int64_t now_ = 0;
};

TEST_F(Ticker, RunsOncePerChangeOfTheSecond) {
    Probe p;
    SecondTicker::Subscribe(SecondTickCallback(&p, &Probe::Fire));
    SecondTicker::Subscribe(SecondTickCallback(&p, &Probe::Fire));  // once only
    SecondTicker::Check();
    EXPECT_TRUE(p.fired.empty());
    // 400 ms stays within the same second; the following 600 ms complete it, and the second Check
    // in that same second does nothing.
    Advance(400);
    SecondTicker::Check();
    EXPECT_TRUE(p.fired.empty());
    Advance(600);
    SecondTicker::Check();
    SecondTicker::Check();
    EXPECT_EQ(p.fired.size(), 1u);
    Advance(5000);  // a jump counts once
    SecondTicker::Check();
    EXPECT_EQ(p.fired.size(), 2u);
    // Two changes were seen, so 100 became 102, although six seconds had passed. ServerTime rises
    // by one per change noticed, not by the time elapsed.
    EXPECT_EQ(framework::SceneContext::ServerTime, 102);
}

TEST_F(Ticker, UnsubscribedInsideACallbackItLeavesAtTheEndOfThatCheck) {
    Probe p, q;
    // Unsubscribing puts the callback in a queue instead of erasing it during the walk, so q still
    // gets its turn. The queue is emptied at the end of the same Check.
    p.onFire = [&] { SecondTicker::Unsubscribe(SecondTickCallback(&p, &Probe::Fire)); };
    SecondTicker::Subscribe(SecondTickCallback(&p, &Probe::Fire));
    SecondTicker::Subscribe(SecondTickCallback(&q, &Probe::Fire));
    Advance(1000);
    SecondTicker::Check();
    EXPECT_EQ(p.fired.size(), 1u);
    EXPECT_EQ(SecondTicker::ActiveCount(), 1u);
    EXPECT_EQ(SecondTicker::RemovalQueueSize(), 0u);
    Advance(1000);
    SecondTicker::Check();
    EXPECT_EQ(p.fired.size(), 1u);
    EXPECT_EQ(q.fired.size(), 2u);
}

TEST_F(Ticker, SubscribingAgainBeforeThePurgeKeepsTheSubscription) {
    Probe p;
    SecondTicker::Subscribe(SecondTickCallback(&p, &Probe::Fire));
    SecondTicker::Unsubscribe(SecondTickCallback(&p, &Probe::Fire));
    // A repeated request is not queued twice.
    SecondTicker::Unsubscribe(SecondTickCallback(&p, &Probe::Fire));
    EXPECT_EQ(SecondTicker::RemovalQueueSize(), 1u);
    // Has to cancel the queued removal. Otherwise the next Check would purge the subscription that
    // was just renewed, and the probe would fire once instead of twice.
    SecondTicker::Subscribe(SecondTickCallback(&p, &Probe::Fire));
    Advance(1000);
    SecondTicker::Check();
    Advance(1000);
    SecondTicker::Check();
    EXPECT_EQ(p.fired.size(), 2u);
}

TEST_F(Ticker, ResetDropsEverythingButTheLastSecond) {
    Probe p;
    SecondTicker::Subscribe(SecondTickCallback(&p, &Probe::Fire));
    Advance(1000);
    SecondTicker::Check();
    const int32_t last = SecondTicker::LastSecond();
    SecondTicker::Reset();
    EXPECT_EQ(SecondTicker::ActiveCount(), 0u);
    // The last second is kept, so resetting does not by itself make the following Check see a new
    // second.
    EXPECT_EQ(SecondTicker::LastSecond(), last);
    Advance(1000);
    SecondTicker::Check();
    EXPECT_EQ(p.fired.size(), 1u);
}

// Reports through pointers to the test's own variables, because the countdown owns the label and
// may free it before the test looks at the results.
struct FakeLabel : framework::ICountdownLabel {
    std::vector<std::string>* texts;
    bool* destroyed;
    bool exists = true;
    FakeLabel(std::vector<std::string>* t, bool* d) : texts(t), destroyed(d) {}
    bool Exists() const override { return exists; }
    void SetText(const std::string& text) override { texts->push_back(text); }
    void Destroy() override { *destroyed = true; }
};

TEST_F(Ticker, CountdownFromThreeShowsTwoThenOneThenDisappears) {
    std::vector<std::string> texts;
    bool destroyed = false;
    EntityCountdown countdown;
    countdown.Start(3, std::make_unique<FakeLabel>(&texts, &destroyed));
    // Four seconds for a countdown of 3: the first two show 2 and 1, the third reaches zero and
    // destroys the label without writing "00:00", and the fourth finds nothing subscribed.
    for (int i = 0; i < 4; ++i) {
        Advance(1000);
        SecondTicker::Check();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00:02", "00:01"}));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(countdown.Label(), nullptr);
    EXPECT_EQ(SecondTicker::ActiveCount(), 0u);
}

TEST_F(Ticker, ACountdownWhoseLabelWentKeepsCountingAndShowsNothing) {
    std::vector<std::string> texts;
    bool destroyed = false;
    EntityCountdown countdown;
    auto label = std::make_unique<FakeLabel>(&texts, &destroyed);
    // Taken before ownership moves to the countdown; it may be used just as long as the countdown
    // still holds the label.
    FakeLabel* raw = label.get();
    countdown.Start(3, std::move(label));
    raw->exists = false;
    for (int i = 0; i < 4; ++i) {
        Advance(1000);
        SecondTicker::Check();
    }
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(destroyed);
    // 3 minus 4 checks is -1. With the label gone the countdown does not end at zero; it stays
    // subscribed and goes on counting down.
    EXPECT_EQ(countdown.Seconds, -1);
    EXPECT_EQ(SecondTicker::ActiveCount(), 1u);
}

TEST_F(Ticker, ACountdownGoneWithItsEntityNeverRuns) {
    std::vector<std::string> texts;
    bool destroyed = false;
    {
        // The inner scope ends the countdown while its subscription is still fresh. The next Check
        // must neither call the destroyed object nor keep its entry.
        EntityCountdown countdown;
        countdown.Start(5, std::make_unique<FakeLabel>(&texts, &destroyed));
    }
    Advance(1000);
    EXPECT_NO_THROW(SecondTicker::Check());
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(SecondTicker::ActiveCount(), 0u);
}

}  // namespace

// Several components drive the channels from their Update: one tick a frame
// whatever their number.
TEST_F(Channels, TickFrameTicksOnceAFrame) {
    Probe p;
    p.clock = &ticks_;
    EventChannels::Get("main")->AddListener(0, 0, p.Listener());
    for (int frame = 0; frame < 3; ++frame) {
        // Four callers in one frame stand for several driving components; the first call ticks and
        // the others do nothing until Step moves to the next frame.
        for (int caller = 0; caller < 4; ++caller) EventChannels::TickFrame();
        engine::test::Step(1);
    }
    EXPECT_EQ(p.fired.size(), 3u);
    // After the registry is cleared the same frame ticks again.
    EventChannels::ClearAll();
    Probe q;
    EventChannels::Get("main")->AddListener(0, 0, q.Listener());
    // No Step has been made since the last loop, so this works just because ClearAll also forgets
    // which frame was ticked. The second call is again held back.
    EventChannels::TickFrame();
    EventChannels::TickFrame();
    EXPECT_EQ(q.fired.size(), 1u);
}
