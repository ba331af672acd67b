/*
 * Drives the ResourceLoader singleton through its queue, time-out, reference-count and unload
 * rules. In the fixture tests a factory hands out FakeDownload objects that stay unfinished until
 * the test calls Finish or sets a failure, and a Tick then delivers the outcome, so the order of
 * events is fixed by the test. Callers record what their callbacks receive, often into one shared
 * log, which makes the order between callers checkable. The loader outlives each test, so state is
 * reset on both sides of it. The last test uses the engine's own downloads on real files instead.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "FrameworkTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/io/Download.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"

using framework::LoadCallback;
using framework::LoadDownload;
using framework::LoadKind;
using framework::LoadParam;
using framework::LoadProgressCallback;
using framework::LoadRequest;
using framework::LoadStatusCallback;
using framework::ResourceLoader;
using framework::test::FakeDownload;

namespace {

// What one caller sees of its loads.
struct Caller {
    Caller(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    std::string name;
    // Not owned and may be null; several callers of one test point at the same vector so that
    // their events appear in one sequence.
    std::vector<std::string>* log;
    std::vector<engine::Value> userData;
    std::vector<std::string> texts;
    int failures = 0;
    std::vector<std::pair<float, int32_t>> progress;
    // The loader's stored entry as it was found during the completion; null when no caller asked
    // for the result to be kept.
    std::shared_ptr<LoadParam> last;
    bool throwOnComplete = false;

    // Runs inside the loader's completion step. The lookup by path finds a kept result already
    // here, so the loader has to store an entry before it calls the callbacks.
    void OnLoaded(LoadParam& p) {
        if (log) log->push_back(name + " loaded " + p.path);
        userData.push_back(p.userData);
        if (p.text) texts.push_back(*p.text);
        last = ResourceLoader::Instance().Loaded(p.path);
        // Thrown last, so the log and the other records are complete even for a caller that fails.
        if (throwOnComplete) throw std::runtime_error("caller failed");
    }
    void OnFailed(LoadRequest& r) {
        ++failures;
        if (log) log->push_back(name + " failed " + r.path());
    }
    void OnProgress(float f, int32_t bytes) { progress.emplace_back(f, bytes); }

    // Builds a fresh callback on each call, yet ReleasePath is given such a new one to find an
    // earlier registration. Callbacks therefore have to compare by object and method, not by
    // identity. They point at this Caller, which must stay alive and in place while a load is
    // pending.
    LoadCallback Done() { return LoadCallback(this, &Caller::OnLoaded); }
    LoadStatusCallback Failed() { return LoadStatusCallback(this, &Caller::OnFailed); }
    LoadProgressCallback Progress() { return LoadProgressCallback(this, &Caller::OnProgress); }
};

class Loader : public ::testing::Test {
protected:
    // Clears the engine before the loader and installs the fake factory last, so that nothing left
    // from an earlier test can start a download through it.
    void SetUp() override {
        engine::test::Reset();
        loader().Reset();
        LoadRequest::Timeout = 300;
        // Called when a download really starts, not when a load is queued, which is why the tests
        // read the start order from what is recorded here.
        loader().SetDownloadFactory([this](const std::string& address, int32_t threadPriority, int64_t maxBytes) {
            auto d = std::make_shared<FakeDownload>();
            started.push_back(address);
            // A second download of the same address replaces the first in this map, while the list
            // of started addresses keeps both.
            downloads[address] = d;
            caps[address] = maxBytes;
            // Checked for requests of any queue priority: the thread priority stays 2 even where a
            // test asks for list 1 or 3.
            EXPECT_EQ(threadPriority, 2);
            return d;
        });
    }
    // The factory captures this fixture, so it must leave the singleton before the fixture is
    // destroyed. The time-out is a static that one test changes, so it is put back too.
    void TearDown() override {
        loader().Reset();
        loader().SetDownloadFactory(nullptr);
        LoadRequest::Timeout = 300;
        engine::test::Reset();
    }
    static ResourceLoader& loader() { return ResourceLoader::Instance(); }
    // Throws std::out_of_range for an address whose download has not started, so a test that
    // finishes a request still waiting fails here.
    FakeDownload& dl(const std::string& address) { return *downloads.at(address); }

    std::vector<std::string> started;
    std::map<std::string, std::shared_ptr<FakeDownload>> downloads;
    std::map<std::string, int64_t> caps;  // the bound each download was started with
    std::vector<std::string> log;
};

TEST_F(Loader, EachKindStartsItsDownloadWithItsSizeBound) {
    // Room for all eleven cases at once. With the usual three, the later ones would wait in the
    // queue and have no recorded bound.
    loader().SetMaxDownloads(100);
    Caller c{"c", &log};
    // Each row is the kind, the bound asked for (0 takes the kind's own) and the bound expected.
    // An asked bound may also raise the limit: 300 << 20 is 314572800 bytes, while the check at
    // the end of this test holds a bundle's own bound to about 85 MiB.
    const std::vector<std::tuple<LoadKind, int64_t, int64_t>> cases = {
        {LoadKind::Bytes, 0, LoadRequest::kMaxFileBytes},
        {LoadKind::Text, 0, LoadRequest::kMaxFileBytes},
        {LoadKind::TrimmedText, 0, LoadRequest::kMaxFileBytes},
        {LoadKind::Texture, 0, LoadRequest::kMaxFileBytes},
        {LoadKind::Bundle, 0, LoadRequest::kMaxBundleBytes},
        {LoadKind::Atlas, 0, LoadRequest::kMaxBundleBytes},
        {LoadKind::MainAsset, 0, LoadRequest::kMaxBundleBytes},
        {LoadKind::AudioClip, 0, LoadRequest::kMaxBundleBytes},
        {LoadKind::BundleComponent, 0, LoadRequest::kMaxBundleBytes},
        // The caller's own bound (the size a resource list states) wins.
        {LoadKind::Bundle, 300 << 20, 300 << 20},
        {LoadKind::Bytes, 1000, 1000},
    };
    int n = 0;
    for (const auto& [kind, asked, expected] : cases) {
        // A path of its own for each case; a repeated one would join the request already running
        // and start no download with the new bound.
        const std::string path = "a/" + std::to_string(n++);
        loader().Load(kind, path, c.Done(), {}, false, {}, {}, 2, asked);
        EXPECT_EQ(caps.at(path), expected) << path;
    }
    EXPECT_LE(LoadRequest::kMaxFileBytes, int64_t(16) << 20);
    EXPECT_LE(LoadRequest::kMaxBundleBytes * 3, int64_t(256) << 20) << "three at once stay well below 512 MB";
}

TEST_F(Loader, EmptyPathRegistersNothing) {
    Caller c{"c", &log};
    // A null return does not always mean a refused load: a path that is already loaded returns
    // null as well, after calling the callback.
    EXPECT_EQ(loader().LoadText("", c.Done()), nullptr);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(loader().loading().empty());
    EXPECT_FALSE(loader().busy());
}

TEST_F(Loader, SharedDownloadCallsEveryCallerWithItsOwnUserData) {
    Caller a{"a", &log}, b{"b", &log};
    // The second load joins the running request, so both calls return the same object and one
    // download starts. User data belongs to the registration, not to the request, and completions
    // run in the order of registration.
    auto r1 = loader().LoadText("x", a.Done(), engine::Value(1));
    auto r2 = loader().LoadText("x", b.Done(), engine::Value(std::string("two")));
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(started, (std::vector<std::string>{"x"}));
    dl("x").Finish("hello");
    loader().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a loaded x", "b loaded x"}));
    ASSERT_EQ(a.userData.size(), 1u);
    EXPECT_EQ(a.userData[0], engine::Value(1));
    EXPECT_EQ(b.userData[0], engine::Value(std::string("two")));
    // Both kept: the result is stored with a count of 2.
    ASSERT_NE(loader().Loaded("x"), nullptr);
    EXPECT_EQ(loader().Loaded("x")->referenceCount, 2);
}

TEST_F(Loader, LoadedPathAnswersAtOnce) {
    Caller a{"a", &log}, b{"b", &log};
    // Kept by default, which is what leaves an entry for the second load to find.
    loader().LoadText("x", a.Done());
    dl("x").Finish("t");
    loader().Tick();
    log.clear();
    // The callback runs inside this call, without a Tick. The store is looked up by path alone, so
    // the texture load receives the text entry.
    EXPECT_EQ(loader().LoadTexture("x", b.Done(), engine::Value(5)), nullptr);  // another kind: the entry there
    EXPECT_EQ(log, (std::vector<std::string>{"b loaded x"}));
    EXPECT_EQ(b.texts, (std::vector<std::string>{"t"}));
    EXPECT_EQ(loader().Loaded("x")->referenceCount, 2);  // raised although this load does not keep
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Loader, AnAtlasIsCountedOnce) {
    Caller a{"a", &log}, b{"b", &log};
    // Other kinds add one count for each keeping caller. An atlas stays at 1 however often it is
    // asked for, both while it is loading and once it is stored.
    loader().LoadAtlas("ui/atlas", a.Done());
    loader().LoadAtlas("ui/atlas", b.Done());
    EXPECT_EQ(loader().loading().front()->keepCount(), 1);
    // The count is the point here, not the content: bytes that make no bundle still leave a stored
    // entry.
    dl("ui/atlas").Finish("not a bundle");
    loader().Tick();
    ASSERT_NE(loader().Loaded("ui/atlas"), nullptr);
    EXPECT_EQ(loader().Loaded("ui/atlas")->referenceCount, 1);
    loader().LoadAtlas("ui/atlas", a.Done());
    EXPECT_EQ(loader().Loaded("ui/atlas")->referenceCount, 1);
}

TEST_F(Loader, PrioritiesAreClampedAndServedHighestFirst) {
    Caller c{"c", &log};
    // Fills the three download slots, so that the requests below have to wait in their priority
    // lists.
    for (const char* p : {"run1", "run2", "run3"}) loader().LoadData(p, c.Done());
    ASSERT_EQ(loader().loading().size(), 3u);
    struct Case {
        const char* path;
        int priority;
        int list;
    };
    // Priorities are held to 1 to 3, so 0 goes to list 1 and 7 to list 3. Within a list the order
    // of arrival stands: p7 comes before p3 although both end up in list 3.
    for (const Case& q : {Case{"p0", 0, 1}, Case{"p7", 7, 3}, Case{"p2", 2, 2}, Case{"p1", 1, 1}, Case{"p3", 3, 3}}) {
        auto r = loader().LoadData(q.path, c.Done(), {}, {}, {}, q.priority);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->priority(), q.list) << q.path;
    }
    EXPECT_EQ(loader().PriorityList(3), (std::deque<std::string>{"p7", "p3"}));
    EXPECT_EQ(loader().PriorityList(1), (std::deque<std::string>{"p0", "p1"}));
    // Each finished download lets exactly one waiting request start, in the same tick.
    std::vector<std::string> expectOrder = {"p7", "p3", "p2", "p0", "p1"};
    std::vector<std::string> running = {"run1", "run2", "run3"};
    // Finishing run1 starts p7, run2 starts p3, run3 starts p2, then p7 itself finishes and starts
    // p0, and p3 starts p1. The oldest running download is the one finished each time, so the
    // slots stay at three throughout.
    for (const std::string& next : expectOrder) {
        dl(running.front()).Finish("x");
        running.erase(running.begin());
        loader().Tick();
        EXPECT_EQ(started.back(), next);
        running.push_back(next);
        EXPECT_EQ(loader().loading().size(), 3u);
    }
}

TEST_F(Loader, AtMostOneDownloadCompletesPerTick) {
    Caller c{"c", &log};
    loader().LoadData("a", c.Done());
    loader().LoadData("b", c.Done());
    // Both are finished before the first Tick, yet the second completion waits for the next one.
    // Which of the two comes first is left open.
    dl("a").Finish("1");
    dl("b").Finish("2");
    loader().Tick();
    EXPECT_EQ(log.size(), 1u);
    loader().Tick();
    EXPECT_EQ(log.size(), 2u);
    loader().Tick();
    EXPECT_FALSE(loader().busy());
}

// The start-up's pace: frames that completed a download, each counted once.
TEST_F(Loader, CountsTheFramesThatCompletedADownload) {
    Caller c{"c", &log};
    for (const char* a : {"a", "b", "c"}) loader().LoadData(a, c.Done());
    for (const char* a : {"a", "b", "c"}) dl(a).Finish("1");
    // Two Ticks in the same frame complete two downloads but add one to the count, since frames
    // are counted and not downloads.
    loader().Tick();
    loader().Tick();
    EXPECT_EQ(loader().CompletionFrames(), 1);
    // Moves the engine to a new frame, so the third completion is counted separately.
    engine::test::Step(1);
    loader().Tick();
    EXPECT_EQ(loader().CompletionFrames(), 2);
    // This frame completes nothing, so the count stays at 2.
    engine::test::Step(1);
    loader().Tick();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(loader().CompletionFrames(), 2);
}

TEST_F(Loader, RequeuedWithHigherPriorityMovesToTheEndOfThatList) {
    Caller c{"c", &log}, d{"d", &log};
    // Occupies the three slots, so the requests below stay queued and can be moved between lists.
    for (const char* p : {"r1", "r2", "r3"}) loader().LoadData(p, c.Done());
    loader().LoadData("a", c.Done(), {}, {}, {}, 2);
    loader().LoadData("b", c.Done(), {}, {}, {}, 3);
    loader().LoadData("x", c.Done(), {}, {}, {}, 1);
    loader().LoadData("x", d.Done(), {}, {}, {}, 1);  // equal: stays
    EXPECT_EQ(loader().PriorityList(1), (std::deque<std::string>{"x"}));
    loader().LoadData("a", d.Done(), {}, {}, {}, 1);  // lower: stays
    EXPECT_EQ(loader().PriorityList(2), (std::deque<std::string>{"a"}));
    loader().LoadData("x", d.Done(), {}, {}, {}, 3);  // higher: to the end of list 3
    EXPECT_EQ(loader().PriorityList(3), (std::deque<std::string>{"b", "x"}));
    EXPECT_TRUE(loader().PriorityList(1).empty());
    EXPECT_EQ(loader().queued().at("x")->priority(), 3);
    // One registration from c and two from d: the same callback registered twice is held twice,
    // not merged.
    EXPECT_EQ(loader().queued().at("x")->registrations().size(), 3u);
}

TEST_F(Loader, ResultsNobodyKeepsAreNotStored) {
    Caller c{"c", &log};
    // Trimmed text is not kept by default, so the callback is the only place its result is seen.
    loader().LoadTrimmedText("t", c.Done());
    dl("t").Finish(" \t text \r\n");
    loader().Tick();
    EXPECT_EQ(c.texts, (std::vector<std::string>{"text"}));
    EXPECT_EQ(loader().Loaded("t"), nullptr);
    // With nothing stored, the same path has to be downloaded again.
    loader().LoadTrimmedText("t", c.Done());
    EXPECT_EQ(started.size(), 2u);
}

// The time-out counts Ticks spent on a running download, not time. With a limit of 300, three
// hundred Ticks pass without failure and the 301st fails the request.
TEST_F(Loader, NeverFinishingDownloadTimesOutByChecks) {
    for (int timeout : {300, 100}) {
        SCOPED_TRACE(timeout);
        LoadRequest::Timeout = timeout;
        Caller first{"first", &log}, second{"second", &log};
        const std::string path = "slow" + std::to_string(timeout);
        auto r = loader().LoadData(path, first.Done(), {}, first.Failed());
        loader().LoadData(path, second.Done(), {}, second.Failed());
        // The log is shared by both rounds of the loop, so the first round's failures must go
        // before the second is compared.
        log.clear();
        for (int i = 0; i < timeout; ++i) loader().Tick();
        EXPECT_EQ(first.failures, 0);
        EXPECT_FALSE(r->timedOut());
        loader().Tick();
        EXPECT_EQ(r->checks(), timeout + 1);
        EXPECT_TRUE(r->timedOut());
        // Failure callbacks run from the last registered to the first, the reverse of completions.
        EXPECT_EQ(log, (std::vector<std::string>{"second failed " + path, "first failed " + path}));
        EXPECT_TRUE(dl(path).aborted);
        EXPECT_TRUE(loader().loading().empty());
        EXPECT_EQ(loader().Loaded(path), nullptr);
    }
}

TEST_F(Loader, ErrorsReachOnlyStatusCallbacksAndTheLogWithoutTheQuery) {
    engine::test::LogCapture capture;
    Caller c{"c", &log};
    loader().LoadText("http://host/role?token=secret", c.Done(), {}, c.Failed());
    // The next Tick sees this text as a failed download; the completion callback is then not
    // called.
    dl("http://host/role?token=secret").failure = "404 Not Found";
    loader().Tick();
    // The status callback still gets the full address, query included, because it identifies the
    // request; the query is dropped from the log text alone.
    EXPECT_EQ(log, (std::vector<std::string>{"c failed http://host/role?token=secret"}));
    EXPECT_TRUE(capture.Contains("404 Not Found"));
    EXPECT_FALSE(capture.Contains("secret"));
}

TEST_F(Loader, ProgressReachesEveryProgressCallback) {
    Caller a{"a", &log}, b{"b", &log};
    // A load may be made for its progress alone; the empty completion is passed over when the
    // download finishes.
    loader().LoadData("p", {}, {}, {}, a.Progress());  // no completion callback
    loader().LoadData("p", b.Done(), {}, b.Failed());
    // An unfinished download reports its current fraction and byte count on each Tick, so one Tick
    // gives one pair.
    dl("p").fraction = 0.25f;
    dl("p").received = 1000;
    loader().Tick();
    EXPECT_EQ(a.progress, (std::vector<std::pair<float, int32_t>>{{0.25f, 1000}}));
    dl("p").Finish("done");
    loader().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b loaded p"}));
}

TEST_F(Loader, FailingCallbacksAreLoggedAndTheNextOneRuns) {
    engine::test::LogCapture capture;
    Caller a{"a", &log}, b{"b", &log};
    a.throwOnComplete = true;
    loader().LoadData("f", a.Done());
    loader().LoadData("f", b.Done());
    dl("f").Finish("x");
    // The exception is caught around the single callback: it does not leave Tick, and b's
    // completion still runs after a's.
    EXPECT_NO_THROW(loader().Tick());
    EXPECT_EQ(log, (std::vector<std::string>{"a loaded f", "b loaded f"}));
    EXPECT_EQ(capture.Count(engine::LogType::Error, "caller failed"), 1);
}

TEST_F(Loader, CompletionWhoseObjectIsGoneIsSkipped) {
    // Through enable_shared_from_this a callback made from a plain pointer can notice that its
    // object has been destroyed. Caller has no such base and gets no such check.
    struct Tracked : std::enable_shared_from_this<Tracked> {
        int calls = 0;
        void OnLoaded(LoadParam&) { ++calls; }
    };
    auto gone = std::make_shared<Tracked>();
    Caller b{"b", &log};
    loader().LoadData("g", LoadCallback(gone.get(), &Tracked::OnLoaded));
    loader().LoadData("g", b.Done());
    gone.reset();
    dl("g").Finish("x");
    loader().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b loaded g"}));
    // Two loads asked to keep the result, but the one whose object is gone does not count.
    EXPECT_EQ(loader().Loaded("g")->referenceCount, 1);
}

TEST_F(Loader, ReleaseCountsDownThenUnloadsTheBundle) {
    engine::BundleWriter writer("sound/x");
    writer.Add("note", engine::AssetType::Text, {'h', 'i'});
    std::vector<uint8_t> bundleBytes = writer.Write();
    Caller a{"a", &log}, b{"b", &log};
    loader().LoadBundle("b.bundle", a.Done());
    loader().LoadBundle("b.bundle", b.Done());
    dl("b.bundle").Finish(bundleBytes);
    loader().Tick();
    // This shared pointer keeps the entry readable after the store has dropped it, which the
    // checks after the second release rely on.
    auto entry = loader().Loaded("b.bundle");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->bundle);
    EXPECT_EQ(entry->referenceCount, 2);
    loader().Release("b.bundle");
    EXPECT_EQ(entry->referenceCount, 1);
    EXPECT_FALSE(entry->bundle->unloaded());
    loader().Release("b.bundle");
    EXPECT_EQ(loader().Loaded("b.bundle"), nullptr);
    // Accepts either way of letting go: the entry's handle is empty, or it still refers to a
    // bundle marked as unloaded.
    EXPECT_TRUE(entry->bundle == nullptr || entry->bundle->unloaded());
    loader().Release("b.bundle");  // nothing left: ignored
}

TEST_F(Loader, ReleasePathCancelsOneRegistrationOfAWaitingRequest) {
    Caller c{"c", &log}, a{"a", &log}, b{"b", &log};
    for (const char* p : {"r1", "r2", "r3"}) loader().LoadData(p, c.Done());
    loader().LoadData("w", a.Done(), {}, {}, {}, 3);
    loader().LoadData("w", b.Done(), {}, {}, {}, 3);
    loader().LoadData("later", c.Done(), {}, {}, {}, 1);
    // Takes away a's registration and its keep count together, leaving b's. When b's goes as well,
    // the request leaves the queue.
    loader().ReleasePath("w", a.Done());
    ASSERT_EQ(loader().queued().count("w"), 1u);
    EXPECT_EQ(loader().queued().at("w")->registrations().size(), 1u);
    EXPECT_EQ(loader().queued().at("w")->keepCount(), 1);
    loader().ReleasePath("w", b.Done());
    EXPECT_EQ(loader().queued().count("w"), 0u);
    EXPECT_EQ(loader().PriorityList(3), (std::deque<std::string>{"w"}));  // the address stays listed
    // The cancelled address does not start; the next waiting one does.
    dl("r1").Finish("x");
    loader().Tick();
    EXPECT_EQ(started.back(), "later");
    EXPECT_EQ(downloads.count("w"), 0u);
}

TEST_F(Loader, CancellingRunningDownloadsLetsTheWaitingOnesStart) {
    Caller c{"c", &log};
    for (const char* p : {"r1", "r2", "r3", "q1", "q2"}) loader().LoadData(p, c.Done());
    // Each of these has one registration, so releasing it aborts the download and empties the slot
    // at once. The waiting q1 and q2 are started by the Ticks that follow.
    for (const char* p : {"r1", "r2", "r3"}) loader().ReleasePath(p, c.Done());
    EXPECT_TRUE(dl("r1").aborted);
    EXPECT_TRUE(loader().loading().empty());
    loader().Tick();
    loader().Tick();
    EXPECT_EQ(loader().loading().size(), 2u);
    EXPECT_TRUE(loader().queued().empty());
}

TEST_F(Loader, ACompletionThatLoadsMoreKeepsTheLimit) {
    struct Chain {
        // Loads from inside the loader's own completion step, when r1's slot may already count as
        // free.
        void OnLoaded(LoadParam&) { ResourceLoader::Instance().LoadData("extra", {}); }
    } chain;
    Caller c{"c", &log};
    loader().LoadData("r1", LoadCallback(&chain, &Chain::OnLoaded));
    for (const char* p : {"r2", "r3", "q1"}) loader().LoadData(p, c.Done());
    dl("r1").Finish("x");
    loader().Tick();
    // With r1 done, r2 and r3 still run and one slot is open for both q1 and "extra". Either may
    // take it; the other must wait, giving three running and one queued.
    EXPECT_LE(loader().loading().size(), 3u);
    EXPECT_EQ(loader().queued().size(), 1u);
}

TEST_F(Loader, UnloadAllExceptSharedKeepsTheUserInterfaceAtlases) {
    Caller c{"c", &log};
    // An address is kept when it has a folder named exactly "atlas". The "atlases" folder and a
    // picture elsewhere under "ui" do not qualify.
    const std::vector<std::string> paths = {"http://h/res/atlas/main.assetbundle",
                                            "http://h/res/sound/a",
                                            "file:///x/ui/atlas/icons",
                                            "file:///x/ui/picture",
                                            "file:///x/atlases/preview",
                                            "http://h/config/t"};
    for (const auto& p : paths) {
        loader().LoadData(p, c.Done());
        dl(p).Finish("x");
        while (loader().busy()) loader().Tick();
    }
    loader().UnloadAllExceptShared();
    std::vector<std::string> kept;
    for (const auto& p : paths)
        if (loader().Loaded(p)) kept.push_back(p);
    EXPECT_EQ(kept, (std::vector<std::string>{"http://h/res/atlas/main.assetbundle", "file:///x/ui/atlas/icons"}));
}

// Session values held in memory. A field that was never set reads as no text or as 0, so code
// under test cannot tell it from one set to that.
struct FakeSession final : framework::ISessionValues {
    std::map<int, std::optional<std::string>> texts;
    std::map<int, int32_t> ints;
    std::optional<std::string> GetText(int f) const override {
        auto it = texts.find(f);
        return it == texts.end() ? std::nullopt : it->second;
    }
    void SetText(int f, std::optional<std::string> v) override { texts[f] = std::move(v); }
    int32_t GetInt(int f) const override {
        auto it = ints.find(f);
        return it == ints.end() ? 0 : it->second;
    }
    void SetInt(int f, int32_t v) override { ints[f] = v; }
};

TEST_F(Loader, UnloadUnusedDependsOnTheReportedFreeMemory) {
    FakeSession session;
    // Declared after the session it points to, so it is destroyed first and the service never
    // refers to a dead object.
    engine::ScopedService<framework::ISessionValues> sessionSlot(&session);
    struct Case {
        int32_t freeMB;
        bool freed;
    };
    // The limit lies above 199 and not above 250. Values of 0 and -1 count as low memory, so they
    // free the clip too.
    for (const Case& c : {Case{150, true}, Case{250, false}, Case{-1, true}, Case{0, true}, Case{199, true}}) {
        SCOPED_TRACE(c.freeMB);
        framework::DeviceInfo::SetFreeMemoryMB(c.freeMB);
        auto clip = engine::AudioClip::Create("spare", 10, 1, 8000);  // held by nothing but the store
        ASSERT_TRUE(clip);
        loader().UnloadUnused();
        // The handle does not keep the clip alive; it turns false once the asset is unloaded.
        EXPECT_EQ(!clip, c.freed);
        // Removes the clip that survives the 250 round, so it does not stay for the next one.
        engine::Resources::UnloadUnusedAssets();
    }
}

// The main asset is the text and not the clip, so a load of the audio clip has to look for the
// audio entry, and a load of the main asset must not return it.
engine::BundleWriter AudioBundle() {
    auto clip = std::make_shared<engine::AudioClip>("beep", 100, 1, 8000);
    engine::BundleWriter writer("sound/beep");
    writer.Add("readme", engine::AssetType::Text, {'x'});
    writer.Add("beep", engine::AssetType::Audio, clip->ToWav());
    writer.SetMain("readme");
    return writer;
}

TEST_F(Loader, KindsMakeTheirResults) {
    const std::vector<uint8_t> bundle = AudioBundle().Write();
    auto image = std::make_shared<engine::Texture2D>(2, 2);
    const std::vector<uint8_t> png = image->EncodeToPNG();
    Caller c{"c", &log};

    loader().LoadAudioClip("clip", c.Done());
    dl("clip").Finish(bundle);
    loader().Tick();
    ASSERT_NE(c.last, nullptr);
    ASSERT_TRUE(c.last->audioClip);
    EXPECT_EQ(c.last->audioClip->samples(), 100);
    // Only the clip is handed on; the bundle it came from is not left in the entry.
    EXPECT_FALSE(c.last->bundle);

    loader().LoadMainAsset("main", c.Done());
    dl("main").Finish(bundle);
    loader().Tick();
    ASSERT_TRUE(c.last->mainAsset);
    EXPECT_EQ(c.last->mainAsset->name(), "readme");

    // A texture load does not keep its result by default, so the store lookup in Caller would give
    // null. This receiver takes the handle from the parameter itself.
    struct TextureCaller {
        engine::Handle<engine::Texture2D> texture;
        void OnLoaded(LoadParam& p) { texture = p.texture; }
    } tc;
    loader().LoadTexture("tex", LoadCallback(&tc, &TextureCaller::OnLoaded));
    dl("tex").Finish(png);
    loader().Tick();
    ASSERT_TRUE(tc.texture);
    EXPECT_EQ(tc.texture->width(), 2);

    loader().LoadBinary("bin", c.Done());
    dl("bin").Finish(std::vector<uint8_t>{0, 1, 2});
    loader().Tick();
    ASSERT_NE(c.last->bytes, nullptr);
    EXPECT_EQ(*c.last->bytes, (std::vector<uint8_t>{0, 1, 2}));
}

TEST_F(Loader, BytesThatAreNoBundleGiveAnEmptyResult) {
    engine::test::LogCapture capture;
    Caller c{"c", &log};
    loader().LoadAudioClip("junk", c.Done());
    dl("junk").Finish("this is not a zip");
    EXPECT_NO_THROW(loader().Tick());
    // Unusable content counts as a completed load, not a failed one: the completion runs and an
    // entry is stored, but its result is empty and the log has the message.
    ASSERT_NE(c.last, nullptr);
    EXPECT_FALSE(c.last->audioClip);
    EXPECT_TRUE(capture.Contains("could not be made into its result"));
}

// The engine's own downloads, from file:// addresses.
TEST(LoaderFiles, LoadsTextAndBundlesFromFileAddresses) {
    // Runs without the fixture, so it does the resetting itself, at the start and at the end.
    engine::test::Reset();
    auto& loader = ResourceLoader::Instance();
    loader.Reset();
    // With no factory set, the loader uses the engine's own downloads.
    loader.SetDownloadFactory(nullptr);
    // The process id keeps test programs that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("fw2_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "hello.txt") << "  hello file  \n"; }
    ASSERT_TRUE(AudioBundle().WriteFile(dir / "beep.bundle"));
    const std::string base = "file://" + dir.string() + "/";

    std::vector<std::string> log;
    Caller text{"text", &log}, clip{"clip", &log}, missing{"missing", &log};
    loader.LoadTrimmedText(base + "hello.txt", text.Done());
    loader.LoadAudioClip(base + "beep.bundle", clip.Done());
    loader.LoadData(base + "absent.bin", missing.Done(), {}, missing.Failed());
    // The limit on rounds turns a load that never ends into failed checks below instead of a hang.
    for (int i = 0; i < 2000 && loader.busy(); ++i) {
        // Each Tick counts towards a request's time-out, so waiting here first keeps the loop from
        // using up those checks while a file is still being read.
        engine::Downloads::WaitAll(0.05);
        engine::Downloads::Pump();
        loader.Tick();
    }
    EXPECT_EQ(text.texts, (std::vector<std::string>{"hello file"}));
    ASSERT_NE(clip.last, nullptr);
    EXPECT_TRUE(clip.last->audioClip);
    EXPECT_EQ(missing.failures, 1);
    // Drops the loaded results before the files they came from are deleted.
    loader.Reset();
    std::filesystem::remove_all(dir);
    engine::test::Reset();
}

}  // namespace
