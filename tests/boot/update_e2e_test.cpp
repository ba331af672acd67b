// The update flow and the resumable download against the development
// resource server (in this program, with its fault paths): first start,
// second start, a changed list, resume after a drop, a 200 or 416 answer
// to a ranged request, wrong hashes and missing files, the progress file,
// pausing.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "UpdateTestSupport.h"
#include "boot/FileDownload.h"
#include "boot/MemoryDownload.h"
#include "engine/core/Service.h"
#include "resources_server.h"

using namespace boot;
using namespace boot::test;

namespace {

struct RecordedBoxes final : framework::IMessageBox {
    std::vector<std::string> messages;
    std::vector<framework::MessageBoxRequest> requests;
    void Show(const framework::MessageBoxRequest& r) override {
        messages.push_back(r.message);
        requests.push_back(r);
    }
};

class Update : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("boot_update_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        local_ = base_ / "local";
    }
    void TearDown() override {
        UpdateFlow::Instance().Reset();
        engine::Downloads::WaitAll(5);
        if (server_) server_->Stop();
        fs::remove_all(base_);
    }

    void Serve(const fs::path& root) {
        devserver::ResourcesOptions o;
        o.root = root;
        o.testPaths = true;
        server_ = std::make_unique<devserver::ResourcesServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
    }
    // Configures a fresh flow on the served tree behind `folder` (a fault path or "").
    UpdateFlow& Flow(const std::string& folder = "", int maxAttempts = 3) {
        PointAt(session_, "127.0.0.1:" + std::to_string(server_->port()), folder);
        UpdateFlow& flow = UpdateFlow::Instance();
        flow.Reset();
        UpdateConfig c;
        c.downloadRoot = local_.string();
        c.maxAttempts = maxAttempts;
        c.firstRetryDelay = 0.01;
        flow.Configure(c);
        return flow;
    }
    std::vector<std::string> Requests(size_t from = 0) const {
        auto log = server_->RequestLog();
        return std::vector<std::string>(log.begin() + long(std::min(from, log.size())), log.end());
    }
    static size_t Count(const std::vector<std::string>& log, const std::string& part) {
        return size_t(std::count_if(log.begin(), log.end(),
                                    [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    void ExpectRecordedFilesMatch() {
        for (const auto& [path, e] : ParseLocalList(ReadFile(local_ / names::kLocalList)))
            EXPECT_EQ(ContentHash(ReadFile(local_ / path)), e.Hash) << path;
    }
    // Every file of the tree is in the download root, byte for byte, and
    // every recorded entry matches its file.
    void ExpectInstalled(const Tree& tree) {
        for (const auto& [path, data] : tree.files()) EXPECT_EQ(ReadFile(local_ / path), data) << path;
        auto recorded = ParseLocalList(ReadFile(local_ / names::kLocalList));
        EXPECT_EQ(recorded.size(), tree.files().size());
        for (const auto& [path, e] : recorded) EXPECT_EQ(ContentHash(ReadFile(local_ / path)), e.Hash) << path;
    }

    Session session_;
    engine::ScopedService<framework::ISessionValues> sessionSlot_{&session_};
    RecordedBoxes boxes_;
    engine::ScopedService<framework::IMessageBox> boxSlot_{&boxes_};
    std::unique_ptr<devserver::ResourcesServer> server_;
    fs::path base_, local_;
};

}  // namespace

TEST_F(Update, FirstStartInstallsEverythingAndTheSecondRequestsNoList) {
    Serve(DEVDATA_DIR);
    UpdateFlow& flow = Flow();
    ASSERT_TRUE(RunUpdate(flow));
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_FALSE(flow.usedFastPath());
    // Everything the development list names, byte for byte.
    auto gz = ReadFile(fs::path(DEVDATA_DIR) / "res" / names::kRemoteList);
    auto remote = ParseRemoteList(
        engine::Gzip::DecompressText(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(gz.data()), gz.size())),
        0);
    ASSERT_GT(remote.entries.size(), 5u);
    EXPECT_EQ(flow.FinishedFiles(), int32_t(remote.entries.size()));
    for (const auto& e : remote.entries)
        EXPECT_EQ(ReadFile(local_ / e.Path), ReadFile(fs::path(DEVDATA_DIR) / "res" / e.Path)) << e.Path;
    EXPECT_EQ(ReadFile(local_ / names::kMarker), "1");
    EXPECT_FALSE(fs::exists(local_ / names::kProgress));
    EXPECT_EQ(flow.GetProgressPercent(), 100.0f);

    const size_t before = server_->RequestLog().size();
    UpdateFlow& again = Flow();
    ASSERT_TRUE(RunUpdate(again));
    EXPECT_TRUE(again.Complete());
    EXPECT_TRUE(again.usedFastPath());
    auto second = Requests(before);
    EXPECT_EQ(Count(second, names::kRemoteList), 0u);
    EXPECT_EQ(second.size(), 1u);  // the version file only
}

TEST_F(Update, AChangedListDownloadsOnlyTheChangedFiles) {
    Tree tree(base_ / "server");
    for (int i = 0; i < 6; ++i)
        tree.Put("d" + std::to_string(i % 2) + "/f" + std::to_string(i) + ".bin", Pattern(500 + i, i));
    tree.Publish(1);
    Serve(tree.root());
    ASSERT_TRUE(RunUpdate(Flow()));
    ASSERT_TRUE(UpdateFlow::Instance().Complete());

    tree.Put("d1/f3.bin", Pattern(900, 99));
    tree.Put("new/extra.bin", Pattern(40, 7));
    tree.Publish(2);
    const size_t before = server_->RequestLog().size();
    UpdateFlow& flow = Flow();
    ASSERT_TRUE(RunUpdate(flow));
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    auto log = Requests(before);
    EXPECT_EQ(Count(log, names::kRemoteList), 1u);
    EXPECT_EQ(Count(log, ".bin"), 2u);
    EXPECT_EQ(Count(log, "/res/d1/f3.bin"), 1u);
    EXPECT_EQ(Count(log, "/res/new/extra.bin"), 1u);
    EXPECT_EQ(flow.QueueCount(), 2);
    EXPECT_EQ(flow.BytesPresent(), int64_t(500 + 502 + 504 + 501 + 505));
    ExpectInstalled(tree);
    EXPECT_EQ(ParseLocalList(ReadFile(local_ / names::kLocalList))["d1/f3.bin"].Version, 2);
}

TEST_F(Update, ADropResumesWithARangedRequest) {
    Tree tree(base_ / "server");
    tree.Put("big/file.bin", Pattern(10000, 3));
    tree.Publish(1);
    Serve(tree.root());
    UpdateFlow& flow = Flow("/__fault/dropat/4000");
    ASSERT_TRUE(RunUpdate(flow));
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    auto log = Requests();
    const std::string path = "/__fault/dropat/4000/res/big/file.bin";
    EXPECT_EQ(Count(log, "GET " + path), 2u);
    EXPECT_EQ(Count(log, "GET " + path + " range=bytes=4000-"), 1u);
    ExpectInstalled(tree);
    EXPECT_FALSE(fs::exists(FileDownload::PartPath((local_ / "big/file.bin").string())));
    EXPECT_FALSE(fs::exists(FileDownload::ResumePath((local_ / "big/file.bin").string())));
}

// A part file left by an earlier run, and the server's answer to its ranged request.
TEST_F(Update, ResumeAnswersOtherThanPartialContent) {
    struct Case {
        const char* name;
        const char* folder;
        std::string part;  // what the earlier run left
        size_t requests;   // GETs of the file
        bool rangedFirst;  // the first one was ranged
    };
    const std::string data = Pattern(10000, 5);
    const Case cases[] = {
        // 200 to a ranged request: the part file (here wrong bytes) is rewritten from its start.
        {"200 rewrites", "/__fault/norange", std::string(4000, 'x'), 1, true},
        // 416 below the full length: start over from empty.
        {"416 restarts", "/__fault/range416", data.substr(0, 4000), 2, true},
        // A resume marker for another hash: not resumed at all.
        {"stale marker", "", std::string(4000, 'y'), 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base_);
        Tree tree(base_ / "server");
        tree.Put("a/b.bin", data);
        tree.Publish(1);
        Serve(tree.root());
        const std::string target = (local_ / "a/b.bin").string();
        WriteFile(FileDownload::PartPath(target), c.part);
        std::string hash = std::string(c.name) == "stale marker" ? "0000" : ContentHash(data);
        WriteFile(FileDownload::ResumePath(target), "10000," + hash + "\n");
        UpdateFlow& flow = Flow(c.folder);
        ASSERT_TRUE(RunUpdate(flow));
        EXPECT_TRUE(flow.Complete()) << flow.failure();
        auto gets = Requests();
        gets.erase(std::remove_if(gets.begin(), gets.end(),
                                  [](const std::string& l) { return l.find("a/b.bin") == std::string::npos; }),
                   gets.end());
        ASSERT_EQ(gets.size(), c.requests);
        EXPECT_EQ(gets[0].find("range=bytes=4000-") != std::string::npos, c.rangedFirst) << gets[0];
        if (gets.size() > 1) EXPECT_EQ(gets[1].find("range="), std::string::npos) << gets[1];
        EXPECT_EQ(ReadFile(target), data);
        UpdateFlow::Instance().Reset();
        server_->Stop();
        server_.reset();
    }
}

TEST_F(Update, AFileThatKeepsFailingIsSkippedWithoutTheMarker) {
    struct Case {
        const char* folder;
        const char* why;
    } cases[] = {{"/__fault/badhash/bad.bin", "wrong hash"}, {"/__fault/404one/bad.bin", "404"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(base_);
        boxes_.messages.clear();
        Tree tree(base_ / "server");
        tree.Put("x/good.bin", Pattern(3000, 1));
        tree.Put("x/bad.bin", Pattern(3000, 2));
        tree.Publish(4);
        Serve(tree.root());
        UpdateFlow& flow = Flow(c.folder, 3);
        ASSERT_TRUE(RunUpdate(flow));
        EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Finished);
        EXPECT_FALSE(flow.Complete());
        EXPECT_EQ(flow.SkippedCount(), 1);
        EXPECT_EQ(Count(Requests(), "x/bad.bin"), 3u);  // tried three times
        EXPECT_FALSE(fs::exists(local_ / names::kMarker));
        EXPECT_FALSE(fs::exists(local_ / names::kVersionFile));
        EXPECT_FALSE(fs::exists(local_ / "x/bad.bin"));
        auto recorded = ParseLocalList(ReadFile(local_ / names::kLocalList));
        EXPECT_EQ(recorded.count("x/bad.bin"), 0u);
        EXPECT_EQ(recorded.count("x/good.bin"), 1u);
        EXPECT_EQ(ReadFile(local_ / "x/good.bin"), tree.files().at("x/good.bin"));
        EXPECT_EQ(boxes_.messages.size(), 1u);  // the retry offer
        EXPECT_LT(flow.GetProgressPercent(), 100.0f);
        UpdateFlow::Instance().Reset();
        server_->Stop();
        server_.reset();
    }
}

TEST_F(Update, TheProgressFileIsWrittenAfterTheFirstAndEveryTwentiethFile) {
    Tree tree(base_ / "server");
    for (int i = 0; i < 45; ++i) tree.Put("p/" + std::to_string(100 + i) + ".bin", Pattern(64, i));
    tree.Publish(9);
    Serve(tree.root());
    UpdateFlow& flow = Flow();
    std::map<int, std::string> headerAfter;  // finished files -> progress header then
    int seen = 0;
    ASSERT_TRUE(RunUpdate(flow, 20, [&] {
        if (flow.FinishedFiles() == seen) return;
        seen = flow.FinishedFiles();
        std::string text = ReadFile(local_ / names::kProgress);
        headerAfter[seen] = text.substr(0, text.find('\n'));
        if (seen == 20) {
            // The pending lines follow the header: the 25 files still to come.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26);
        }
    }));
    ASSERT_TRUE(flow.Complete());
    EXPECT_EQ(headerAfter[1], "9_1_45");
    EXPECT_EQ(headerAfter[2], "9_1_45");
    EXPECT_EQ(headerAfter[19], "9_1_45");
    EXPECT_EQ(headerAfter[20], "9_20_45");
    EXPECT_EQ(headerAfter[39], "9_20_45");
    EXPECT_EQ(headerAfter[40], "9_40_45");
    EXPECT_EQ(headerAfter[44], "9_40_45");
    EXPECT_FALSE(fs::exists(local_ / names::kProgress));  // gone after the last
}

TEST_F(Update, PausingCancelsTheRequestAndAStartNeverRunsAFileTwice) {
    Tree tree(base_ / "server");
    tree.Put("s/slow.bin", Pattern(30000, 8));
    tree.Publish(1);
    Serve(tree.root());
    UpdateFlow& flow = Flow("/__fault/slow");
    bool paused = false, resumed = false;
    int maxActive = 0;
    ASSERT_TRUE(RunUpdate(flow, 20, [&] {
        maxActive = std::max(maxActive, engine::Downloads::active());
        if (flow.Downloading() && flow.current()) {
            flow.StartDownloads();  // in flight: nothing
            flow.TryAdvance(true);
        }
        if (!paused && flow.current() && flow.current()->received() > 0) {
            paused = true;
            flow.ResetNotified();
            EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Paused);
            EXPECT_EQ(flow.current(), nullptr);
            flow.TryAdvance(false);  // the flow may start by itself: it resumes
            resumed = flow.Downloading();
        }
    }));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(resumed);
    EXPECT_LE(maxActive, 1);
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_EQ(Count(Requests(), "s/slow.bin"), 2u);
    ExpectInstalled(tree);
}

TEST_F(Update, WithoutAutoStartThePlayerConfirmsTheDownloads) {
    Tree tree(base_ / "server");
    tree.Put("a/one.bin", Pattern(3000, 1));
    tree.Put("a/two.bin", Pattern(2000, 2));
    tree.Publish(4);
    Serve(tree.root());
    UpdateFlow& flow = Flow();
    UpdateConfig c = flow.config();
    c.autoStart = false;
    flow.Configure(c);
    flow.Start();
    for (int i = 0; i < 500 && flow.phase() != UpdateFlow::Phase::Waiting; ++i) {
        engine::Downloads::Pump();
        flow.Tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(flow.phase(), UpdateFlow::Phase::Waiting);
    ASSERT_EQ(boxes_.requests.size(), 1u);
    const framework::MessageBoxRequest& box = boxes_.requests[0];
    EXPECT_NE(box.message.find("2 个文件"), std::string::npos) << box.message;
    EXPECT_EQ(box.kind, 2);
    EXPECT_TRUE(box.cancel);
    // Nothing is fetched before the answer; the confirm starts the downloads.
    EXPECT_EQ(Count(Requests(), "a/one.bin"), 0u);
    flow.TryAdvance(false);
    EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Waiting);
    EXPECT_EQ(flow.ProgressText(), "正在更新资源 0% (0/5 KB，文件 0/2)");
    box.confirm();
    EXPECT_TRUE(flow.Downloading());
    ASSERT_TRUE(RunUpdate(flow, 20));
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_EQ(flow.ProgressText(), "正在更新资源 100% (5/5 KB，文件 2/2)");
    ExpectInstalled(tree);
}

TEST_F(Update, AnUnreachableListFailsAfterItsRetriesAndOffersARetry) {
    Tree tree(base_ / "server");
    tree.Put("a/x.bin", "x");
    tree.Publish(1);
    fs::remove(tree.File(names::kRemoteList));
    Serve(tree.root());
    UpdateFlow& flow = Flow();
    ASSERT_TRUE(RunUpdate(flow, 30));
    EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Failed);
    EXPECT_EQ(Count(Requests(), names::kRemoteList), size_t(flow.config().listAttempts));
    EXPECT_EQ(boxes_.messages.size(), 1u);
    EXPECT_FALSE(fs::exists(local_ / names::kMarker));
}

TEST_F(Update, TheShippedStartupArchiveIsInstalledAndNotDownloaded) {
    Serve(DEVDATA_DIR);
    UpdateFlow& flow = Flow();
    UpdateConfig c = flow.config();
    c.shippedArchive = (fs::path(DEVDATA_DIR) / "res" / names::kStartupArchive).string();
    c.shippedVersion = 1;
    flow.Configure(c);
    ASSERT_TRUE(RunUpdate(flow));
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    auto log = Requests();
    EXPECT_EQ(Count(log, "/res/config/"), 0u);  // the archive's files came from the archive
    EXPECT_GT(Count(log, ".assetbundle"), 0u);
    EXPECT_EQ(ReadFile(local_ / names::kCoreFile1), ReadFile(fs::path(DEVDATA_DIR) / "res" / names::kCoreFile1));
    EXPECT_EQ(flow.shipped().count(names::kCoreFile1), 1u);
    ExpectRecordedFilesMatch();
}

TEST_F(Update, MemoryDownloadResumesWithTheSameObject) {
    Tree tree(base_ / "server");
    const std::string data = Pattern(10000, 11);
    tree.Put("m/list.bin", data);
    tree.Publish(1);
    Serve(tree.root());
    const std::string base = "http://127.0.0.1:" + std::to_string(server_->port());
    auto wait = [](MemoryDownload& d) {
        for (int i = 0; i < 5000 && d.Poll() == MemoryDownload::State::Running; ++i) {
            engine::Downloads::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return d.state();
    };
    MemoryDownload d;
    d.Download(base + "/__fault/dropat/4000/res/m/list.bin");
    EXPECT_EQ(wait(d), MemoryDownload::State::Failed);
    EXPECT_EQ(d.requestedFrom(), 0);
    EXPECT_EQ(d.bytes().size(), 4000u);
    d.Retry();
    EXPECT_EQ(d.requestedFrom(), 4000);
    ASSERT_EQ(wait(d), MemoryDownload::State::Done) << d.error();
    EXPECT_EQ(d.text(), data);
    EXPECT_EQ(Count(Requests(), "range=bytes=4000-"), 1u);

    MemoryDownload missing;
    missing.Download(base + "/__fault/404/res/m/list.bin");
    EXPECT_EQ(wait(missing), MemoryDownload::State::Failed);
    EXPECT_NE(missing.error().find("404"), std::string::npos);
}

TEST_F(Update, AFileThatCannotBeWrittenIsAFailureAndNotRecorded) {
    Tree tree(base_ / "server");
    tree.Put("w/ok.bin", Pattern(100, 1));
    tree.Put("w/blocked.bin", Pattern(100, 2));
    tree.Publish(1);
    Serve(tree.root());
    fs::create_directories(local_ / "w/blocked.bin/inside");  // the rename into place cannot succeed
    UpdateFlow& flow = Flow("", 2);
    ASSERT_TRUE(RunUpdate(flow));
    EXPECT_FALSE(flow.Complete());
    EXPECT_EQ(flow.SkippedCount(), 1);
    auto recorded = ParseLocalList(ReadFile(local_ / names::kLocalList));
    EXPECT_EQ(recorded.count("w/blocked.bin"), 0u);
    EXPECT_EQ(recorded.count("w/ok.bin"), 1u);
    EXPECT_FALSE(fs::exists(local_ / names::kMarker));
}
