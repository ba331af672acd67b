// Loads through the resource loader and the configuration tables from the
// built development sample: over HTTP from the development resource server
// (running inside this program, with its fault paths) and from file://.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../support/AllocationMeter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Testing.h"
#include "engine/io/Download.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "resources_server.h"

using framework::AssetPaths;
using framework::ConfigTables;
using framework::LoadCallback;
using framework::LoadParam;
using framework::LoadRequest;
using framework::LoadStatusCallback;
using framework::ResourceLoader;
using framework::TextTable;

// The sanitizer's quarantine keeps freed blocks resident (256 MB by
// default); a small one makes the peak below what the client itself holds.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }

namespace {

struct Session final : framework::ISessionValues {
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

struct Result {
    std::shared_ptr<LoadParam> param;
    bool failed = false;
    bool timedOut = false;
    void OnLoaded(LoadParam& p) { param = std::make_shared<LoadParam>(p); }
    void OnFailed(LoadRequest& r) {
        failed = true;
        timedOut = r.timedOut();
    }
    LoadCallback Done() { return LoadCallback(this, &Result::OnLoaded); }
    LoadStatusCallback Failed() { return LoadStatusCallback(this, &Result::OnFailed); }
    bool Over() const { return param || failed; }
};

class DevResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        devserver::ResourcesOptions o;
        o.root = DEVDATA_DIR;
        o.testPaths = true;
        server_ = new devserver::ResourcesServer(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
    }
    static void TearDownTestSuite() {
        server_->Stop();
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        engine::test::Reset();
        engine::Debug::SetEcho(false);
        engine::Service<framework::ISessionValues>::Install(&session_);
        session_.SetText(AssetPaths::kResourceServerField, "127.0.0.1:" + std::to_string(server_->port()));
        ResourceLoader::Instance().Reset();
        ResourceLoader::Instance().SetDownloadFactory(nullptr);
        ConfigTables::Instance().Reset();
        TextTable::ResetForTests();
        framework::BundleIndex::ResetForTests();
        framework::MessageHub::Clear();
        LoadRequest::Timeout = 300;
    }
    void TearDown() override {
        ResourceLoader::Instance().Reset();
        ConfigTables::Instance().Reset();
        TextTable::ResetForTests();
        framework::BundleIndex::ResetForTests();
        framework::MessageHub::Clear();
        engine::Service<framework::ISessionValues>::Uninstall(&session_);
        AssetPaths::UseRemote = false;
        engine::Application::SetPersistentDataPath("");
        LoadRequest::Timeout = 300;
        engine::Debug::SetEcho(true);
        engine::test::Reset();
    }
    // The frame's part of loading, until done or the time is up (a hang
    // guard: a loaded machine running the sanitizer build streams the
    // hostile bodies' hundreds of megabytes slowly); returns the frames run.
    static int Frames(const std::function<bool()>& done, double seconds = 120) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Downloads::Pump();
            ResourceLoader::Instance().Tick();
            ConfigTables::Instance().LoadNext();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    std::string Http(const std::string& path) { return server_->baseUrl() + path; }

    void ExpectTheSampleTables() {
        EXPECT_TRUE(ConfigTables::Instance().Loaded());
        EXPECT_EQ(TextTable::GetText("101210"), "\xE7\xA1\xAE\xE5\xAE\x9A");  // 确定
        EXPECT_EQ(framework::BundleIndex::Get("icon_1001"), "icons");
        ASSERT_TRUE(ConfigTables::Instance().ErrorCodesText().has_value());
        auto sound = ConfigTables::Instance().Get("sound");
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->IsObject());
        EXPECT_EQ(sound->Find("click")->Find("clip")->AsString(), "ui_click");
        auto items = ConfigTables::Instance().Get("item");
        ASSERT_NE(items, nullptr);
        ASSERT_TRUE(items->IsObject());
        EXPECT_GT(items->AsObject().size(), 1000u);
        auto map = ConfigTables::Instance().Get("map");
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->Find("1001")->Find("name")->AsString(), "\xE6\x96\xB0\xE6\x89\x8B\xE6\x9D\x91");  // 新手村
        ExpectTheDateTexts();
    }

    // The text table has every unit word and pattern the date texts use.
    static void ExpectTheDateTexts() {
        for (int32_t id : {23, 24, 25, 26, 27, 28, 29, 30, 31, 35, 37}) {
            SCOPED_TRACE(id);
            EXPECT_NE(TextTable::GetTextById(id), std::to_string(id));
        }
        const auto& d = framework::DateTimeText::Instance();
        EXPECT_EQ(d.FormatDuration(90061, true), "1天1小时1分钟1秒");
        EXPECT_EQ(d.FormatLargestUnit(7199), "1小时");
        EXPECT_EQ(d.FormatAge(2 * 86400), "2天前");
        EXPECT_EQ(d.FormatAge(5 * 3600), "5小时前");
        EXPECT_EQ(d.FormatAge(60), "刚刚");
        EXPECT_EQ(d.FormatAge(691200), "很久以前");
        // 2015-04-13 09:05:03 UTC, shown at a constant eight hours east.
        engine::Clock::SetTimeZoneOffsetMinutes(480);
        const int64_t stamp = 1428915903;
        EXPECT_EQ(d.FromEpoch(stamp), "2015-04-13 17:05:03");
        EXPECT_EQ(d.FromEpochB(stamp), "2015-04-13 17:05:03");
        EXPECT_EQ(d.FromEpochC(stamp), "4月13日 17:05");
        engine::Clock::UseSystemTimeZone();
    }

    static devserver::ResourcesServer* server_;
    Session session_;
};
devserver::ResourcesServer* DevResources::server_ = nullptr;

struct Broadcasts {
    int loaded = 0;
    void OnLoaded(const engine::Value&) { ++loaded; }
};

TEST_F(DevResources, StartUpTablesOverHttp) {
    AssetPaths::UseRemote = true;
    Broadcasts hub;
    framework::MessageHub::AddListener(ConfigTables::kLoadedNotification,
                                       framework::MessageHandler(&hub, &Broadcasts::OnLoaded));
    std::vector<int32_t> percents;
    ConfigTables::Instance().SetProgressHook([&](const std::string&, int32_t p) { percents.push_back(p); });
    ConfigTables::Instance().LoadAll();
    EXPECT_EQ(ResourceLoader::Instance().loading().front()->path().rfind(server_->baseUrl() + "/res/config/", 0), 0u);
    Frames([] { return ConfigTables::Instance().Loaded(); });
    ExpectTheSampleTables();
    EXPECT_EQ(hub.loaded, 1);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(ResourceLoader::Instance().loaded().empty());
}

TEST_F(DevResources, StartUpTablesFromFiles) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    ConfigTables::Instance().LoadAll();
    EXPECT_EQ(ResourceLoader::Instance().loading().front()->path().rfind("file://", 0), 0u);
    Frames([] { return ConfigTables::Instance().Loaded(); });
    ExpectTheSampleTables();
}

TEST_F(DevResources, ASoundBundleOverHttpAndFromFile) {
    for (bool remote : {true, false}) {
        SCOPED_TRACE(remote ? "http" : "file");
        AssetPaths::UseRemote = remote;
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        ResourceLoader::Instance().Reset();
        Result r;
        const std::string path = AssetPaths::SoundPath("ui_click");
        ResourceLoader::Instance().LoadAudioClip(path, r.Done(), {}, r.Failed());
        Frames([&] { return r.Over(); });
        ASSERT_TRUE(r.param) << path;
        ASSERT_TRUE(r.param->audioClip);
        EXPECT_GT(r.param->audioClip->samples(), 0);
        EXPECT_NE(ResourceLoader::Instance().Loaded(path), nullptr);
    }
}

TEST_F(DevResources, ServerFaultsReachTheStatusCallbacks) {
    struct Case {
        const char* name;
        std::string path;
        bool timedOut;
    };
    const std::vector<Case> cases = {
        {"not found", "/__fault/404/res/config/list.gz", false},
        {"dropped half way", "/__fault/drop/res/config/item.json.gz", false},
        {"never answers", "/__fault/hang/res/config/list.gz", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The time-out counts checks (frames), not seconds, and a frame here
        // is a millisecond: a busy machine can take many of them to answer.
        // Only the request that never gets an answer may time out; for the
        // others the limit is out of reach, so that what ends them is the
        // server's fault itself, however long it takes to arrive.
        LoadRequest::Timeout = c.timedOut ? 40 : 1000000000;
        Result r;
        ResourceLoader::Instance().LoadData(Http(c.path), r.Done(), {}, r.Failed());
        Frames([&] { return r.Over(); });
        EXPECT_TRUE(r.failed);
        EXPECT_FALSE(r.param);
        EXPECT_EQ(r.timedOut, c.timedOut);
        EXPECT_TRUE(ResourceLoader::Instance().loading().empty());
    }
}

TEST_F(DevResources, ASlowFileArrivesWithProgress) {
    LoadRequest::Timeout = 1000000;  // frames here are a millisecond, not a thirtieth of a second
    Result r;
    std::vector<float> progress;
    struct Progress {
        std::vector<float>* seen;
        void On(float p, int32_t) { seen->push_back(p); }
    } watcher{&progress};
    ResourceLoader::Instance().LoadData(Http("/__fault/slow/res/config/item.json.gz"), r.Done(), {}, r.Failed(),
                                        framework::LoadProgressCallback(&watcher, &Progress::On));
    Frames([&] { return r.Over(); });
    ASSERT_TRUE(r.param);
    ASSERT_NE(r.param->bytes, nullptr);
    EXPECT_FALSE(r.param->bytes->empty());
    EXPECT_FALSE(progress.empty());
    // The same bytes the plain path serves: it inflates.
    EXPECT_NO_THROW(ConfigTables::Decompress(*r.param->bytes));
}

// What the loader (and the in-process server) allocate, not the process's
// resident size, which other tests of this program and the sanitizers'
// own memory change.
TEST_F(DevResources, AHostileServerCannotMakeTheLoaderHoldGigabytes) {
    support::PeakMeter meter;
    LoadRequest::Timeout = 1000000;
    struct Case {
        framework::LoadKind kind;
        std::string path;  // on the server
        int64_t maxBytes;  // asked of the loader; 0: the kind's own
        int64_t expectedCap;
    };
    const std::vector<Case> cases = {
        // 2 GiB announced: refused on the length, before the body.
        {framework::LoadKind::Bytes, "/__fault/huge/", 0, LoadRequest::kMaxFileBytes},
        {framework::LoadKind::Bundle, "/__fault/huge/", 0, LoadRequest::kMaxBundleBytes},
        {framework::LoadKind::Text, "/__fault/huge/", 4 << 20, 4 << 20},
        // No length at all: stopped where the body passes the bound.
        {framework::LoadKind::Bytes, "/__fault/endless/", 0, LoadRequest::kMaxFileBytes},
        {framework::LoadKind::Texture, "/__fault/endless/", 0, LoadRequest::kMaxFileBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " kind " + std::to_string(int(c.kind)));
        engine::test::LogCapture log;
        Result r;
        ResourceLoader::Instance().Load(c.kind, Http(c.path), r.Done(), {}, false, r.Failed(), {}, 2, c.maxBytes);
        Frames([&] { return r.Over(); });
        EXPECT_TRUE(r.failed);
        EXPECT_FALSE(r.param);
        EXPECT_TRUE(log.Contains("response larger than " + std::to_string(c.expectedCap) + " bytes"));
        ResourceLoader::Instance().Reset();
    }
    // Three at once, as the loader runs them.
    std::vector<Result> three(3);
    for (int i = 0; i < 3; ++i)
        ResourceLoader::Instance().LoadBundle(Http("/__fault/endless/" + std::to_string(i)), three[size_t(i)].Done(),
                                              {}, three[size_t(i)].Failed());
    Frames([&] { return three[0].Over() && three[1].Over() && three[2].Over(); });
    for (const Result& r : three) EXPECT_TRUE(r.failed);
    EXPECT_LT(meter.Peak(), std::size_t(512) << 20);
}

}  // namespace
