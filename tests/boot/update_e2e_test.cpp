// The start-up's resource update (the update flow, the resource updater and
// the resumable downloads, on engine frames) against the development
// resource server (in this program, with its fault paths): first start,
// second start, a changed list, resume after a drop, a 200 or 416 answer
// to a ranged request, wrong hashes and missing files, the updater's
// progress file, pausing, the player's word, folders in the way.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LoginTestSupport.h"
#include "UpdateTestSupport.h"
#include "boot/FileDownload.h"
#include "boot/MemoryDownload.h"
#include "boot/StartupInstaller.h"
#include "boot/StartupState.h"
#include "boot/login/LoginFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/LoginScene.h"
#include "boot/login/ServerSelect.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/IPhone.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "resources_server.h"
#include "ui/UIAssets.h"
#include "ui/window/UIRoots.h"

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

struct Refreshes final : ILocalPlayerRefresh, IMainUiRefresh {
    int players = 0;
    int marks = 0;
    void RefreshAfterUpdate() override { ++players; }
    void RefreshUpdateMark() override { ++marks; }
};

class Update : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("boot_update_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        local_ = base_ / "local";
        engine::test::Reset();
    }
    void TearDown() override {
        UpdateFlow::Instance().Reset();
        engine::test::Shutdown();
        LoginPanel::sharedAtlas = nullptr;
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        engine::Downloads::WaitAll(5);
        if (server_) server_->Stop();
        framework::ResourceLoader::Instance().Reset();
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
    void StopServer() {
        UpdateFlow::Instance().Reset();
        engine::test::Reset();
        server_->Stop();
        server_.reset();
    }
    // A fresh start (engine objects, flow and start-up state) on the served
    // tree behind `folder` (a fault path or "").
    UpdateFlow& Flow(const std::string& folder = "", int maxAttempts = 3) {
        engine::test::Reset();
        PointAt(session_, "127.0.0.1:" + std::to_string(server_->port()), folder);
        UpdateFlow& flow = UpdateFlow::Instance();
        flow.Reset();
        // Nothing shipped, and nothing used in place: the installer leaves
        // the download root to the update (its own tests are elsewhere).
        Ship(base_ / "app");
        StartupState::UseShippedInPlace = false;
        UpdateConfig c;
        c.downloadRoot = local_.string();
        c.maxAttempts = maxAttempts;
        c.firstRetryDelay = 0.01;
        c.maxRetryDelay = 0.05;
        flow.Configure(c);
        return flow;
    }
    // The tree published as version `version`, served, and installed by a
    // first start.
    void InstallFirst(Tree& tree, int64_t version = 1) {
        tree.Publish(version);
        Serve(tree.root());
        ASSERT_TRUE(Run()->done());
        ASSERT_TRUE(UpdateFlow::Instance().Complete());
    }
    // Flow() and the whole update to its end.
    engine::Handle<UpdateDriver> Run(const std::string& folder = "", int maxAttempts = 3, double seconds = 20) {
        Flow(folder, maxAttempts);
        auto driver = StartUpdate();
        EXPECT_TRUE(RunFrames(driver, seconds, [] {}));
        return driver;
    }
    std::vector<std::string> Requests(size_t from = 0) const {
        auto log = server_->RequestLog();
        return std::vector<std::string>(log.begin() + long(std::min(from, log.size())), log.end());
    }
    static size_t Count(const std::vector<std::string>& log, const std::string& part) {
        return size_t(std::count_if(log.begin(), log.end(),
                                    [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    EntryMap Recorded() const { return ParseLocalList(ReadFile(local_ / names::kLocalList)); }
    // The three core files served ("a", "b", "c") and installed by a first start.
    void InstallTheCoreFiles() {
        Tree tree(base_ / "server");
        tree.Put(names::kCoreFile1, "a");
        tree.Put(names::kCoreFile2, "b");
        tree.Put(names::kCoreFile3, "c");
        InstallFirst(tree);
    }
    void ExpectRecordedFilesMatch() {
        for (const auto& [path, e] : Recorded()) EXPECT_EQ(ContentHash(ReadFile(local_ / path)), e.Hash) << path;
    }
    // Every file of the tree is in the download root, byte for byte, and
    // every recorded entry matches its file.
    void ExpectInstalled(const Tree& tree) {
        for (const auto& [path, data] : tree.files()) EXPECT_EQ(ReadFile(local_ / path), data) << path;
        auto recorded = Recorded();
        EXPECT_EQ(recorded.size(), tree.files().size());
        ExpectRecordedFilesMatch();
    }

    Session session_;
    engine::ScopedService<framework::ISessionValues> sessionSlot_{&session_};
    RecordedBoxes boxes_;
    engine::ScopedService<framework::IMessageBox> boxSlot_{&boxes_};
    Refreshes refreshes_;
    engine::ScopedService<ILocalPlayerRefresh> playerSlot_{&refreshes_};
    engine::ScopedService<IMainUiRefresh> markSlot_{&refreshes_};
    std::unique_ptr<devserver::ResourcesServer> server_;
    fs::path base_, local_;
};

}  // namespace

TEST_F(Update, FirstStartInstallsEverythingInTheBackgroundAndTheSecondRequestsNoList) {
    Serve(DEVDATA_DIR);
    auto driver = Run();
    UpdateFlow& flow = UpdateFlow::Instance();
    ASSERT_TRUE(driver->done()) << driver->failure();
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_FALSE(flow.usedFastPath());
    // Everything the development list names, byte for byte, fetched by the
    // flow: on a first start the updater leaves every queued path to it.
    auto gz = ReadFile(fs::path(DEVDATA_DIR) / "res" / names::kRemoteList);
    auto remote = ParseRemoteList(
        engine::Gzip::DecompressText(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(gz.data()), gz.size())),
        0);
    ASSERT_GT(remote.entries.size(), 100u);
    EXPECT_EQ(flow.FinishedFiles(), int32_t(remote.entries.size()));
    EXPECT_EQ(driver->updater()->queueCount(), 0);
    EXPECT_EQ(driver->updater()->excludedCount(), int32_t(remote.entries.size()));
    EXPECT_TRUE(StartupState::ExcludedPaths.empty());  // emptied when the updater completed
    for (const auto& e : remote.entries)
        EXPECT_EQ(ReadFile(local_ / e.Path), ReadFile(fs::path(DEVDATA_DIR) / "res" / e.Path)) << e.Path;
    EXPECT_EQ(ReadFile(local_ / names::kMarker), "1");
    EXPECT_EQ(ReadFile(local_ / names::kUpdateStamp), "0");
    EXPECT_EQ(ReadFile(local_ / names::kVersionFile), "1\n");
    EXPECT_FALSE(fs::exists(local_ / names::kProgress));
    EXPECT_EQ(flow.GetProgressPercent(), 100.0f);
    EXPECT_EQ(flow.BytesDone(), 1);
    EXPECT_EQ(flow.BytesToGet(), 1);
    // The folders of the downloaded files are left out of the device's backups.
    for (const char* folder : {"config", "ui"})
        EXPECT_TRUE(engine::iPhone::HasNoBackupFlag((local_ / folder).string())) << folder;
    // The list was saved after every 50th file and at the end, not after each.
    EXPECT_EQ(flow.ListSaves(), int32_t(remote.entries.size()) / UpdateFlow::kSaveEvery + 1);
    EXPECT_EQ(Recorded().size(), remote.entries.size());
    EXPECT_EQ(framework::ResourceLoader::Instance().MaxDownloads(), UpdateFlow::kLoaderLimitDownloading);
    EXPECT_EQ(refreshes_.players, 1);
    EXPECT_EQ(refreshes_.marks, 1);

    const size_t before = server_->RequestLog().size();
    auto again = Run();
    ASSERT_TRUE(again->done());
    EXPECT_TRUE(flow.Complete());
    EXPECT_TRUE(flow.usedFastPath());
    EXPECT_TRUE(again->updater()->completed());
    auto second = Requests(before);
    EXPECT_EQ(Count(second, names::kRemoteList), 0u);
    EXPECT_EQ(second.size(), 1u);  // the version file only
    EXPECT_EQ(framework::ResourceLoader::Instance().MaxDownloads(), 2) << "lowered to two";
    EXPECT_EQ(refreshes_.players, 1);  // nothing was downloaded
    EXPECT_EQ(refreshes_.marks, 2);    // the main screen's mark is refreshed at every end
}

TEST_F(Update, AChangedListIsFetchedByTheUpdaterAndTheFlowsQueueIsRebuilt) {
    Tree tree(base_ / "server");
    for (int i = 0; i < 6; ++i)
        tree.Put("d" + std::to_string(i % 2) + "/f" + std::to_string(i) + ".bin", Pattern(500 + i, i));
    InstallFirst(tree);

    tree.Put("d1/f3.bin", Pattern(900, 99));
    tree.Put("new/extra.bin", Pattern(40, 7));
    tree.Publish(2);
    const size_t before = server_->RequestLog().size();
    // The slow answers leave time to look at the saved list while the files come.
    UpdateFlow& flow = Flow("/__fault/slow");
    auto driver = StartUpdate();
    bool looked = false;
    ASSERT_TRUE(RunFrames(driver, 20, [&] {
        if (looked || driver->updater()->queueCount() == 0) return;
        looked = true;
        // The changed file left the saved list before its bytes change.
        EXPECT_EQ(Recorded().count("d1/f3.bin"), 0u);
        EXPECT_EQ(Recorded().count("d0/f0.bin"), 1u);
    }));
    EXPECT_TRUE(looked);
    ASSERT_TRUE(driver->done()) << driver->failure();
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    auto log = Requests(before);
    EXPECT_EQ(Count(log, names::kRemoteList), 2u);  // the flow's and the updater's
    EXPECT_EQ(Count(log, ".bin"), 2u);
    EXPECT_EQ(Count(log, "/res/d1/f3.bin"), 1u);
    EXPECT_EQ(Count(log, "/res/new/extra.bin"), 1u);
    // The updater fetched both before the game; the flow's queue of the same
    // two was rebuilt to nothing.
    EXPECT_EQ(driver->updater()->queueCount(), 2);
    EXPECT_EQ(driver->updater()->filesDone(), 2);
    EXPECT_EQ(flow.QueueCount(), 0);
    EXPECT_EQ(flow.FinishedFiles(), 0);
    EXPECT_EQ(flow.BytesPresent(), int64_t(500 + 501 + 502 + 900 + 504 + 505 + 40));
    EXPECT_EQ(ReadFile(local_ / names::kVersionFile), "2\n");
    ExpectInstalled(tree);
    EXPECT_EQ(Recorded()["d1/f3.bin"].Version, 2);
    EXPECT_EQ(Recorded()["d0/f0.bin"].Version, 1);
}

TEST_F(Update, ADropResumesWithARangedRequest) {
    Tree tree(base_ / "server");
    tree.Put("big/file.bin", Pattern(10000, 3));
    // Its request is sent once the cut answer is in, then dropped for the resume.
    tree.Put("big/next.bin", Pattern(3000, 4));
    tree.Publish(1);
    Serve(tree.root());
    ASSERT_TRUE(Run("/__fault/dropat/4000")->done());
    UpdateFlow& flow = UpdateFlow::Instance();
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    auto log = Requests();
    const std::string path = "/__fault/dropat/4000/res/big/file.bin";
    EXPECT_EQ(Count(log, "GET " + path), 2u);
    EXPECT_EQ(Count(log, "GET " + path + " range=bytes=4000-"), 1u);
    ExpectInstalled(tree);
    EXPECT_FALSE(fs::exists(FileDownload::PartPath((local_ / "big/file.bin").string())));
    EXPECT_FALSE(fs::exists(FileDownload::ResumePath((local_ / "big/file.bin").string())));
}

// A group the list's first line names twice queues its files twice: a file
// whose path comes again right after it, or while it is still being put in
// place, is fetched only once the first copy is there.
TEST_F(Update, AFileQueuedTwiceIsFetchedAgainOnlyOnceTheFirstIsInPlace) {
    for (int files : {1, 2}) {
        SCOPED_TRACE(files);
        fs::remove_all(base_);
        Tree tree(base_ / "server");
        for (int i = 0; i < files; ++i) tree.Put("d/" + std::to_string(i) + ".bin", Pattern(2000 + i, i));
        std::string list = std::string(names::kDefaultGroup) + "," + names::kDefaultGroup + "\n";
        for (const auto& [path, data] : tree.files())
            list += path + "," + ContentHash(data) + "," + std::to_string(data.size()) + "," + names::kDefaultGroup +
                    ",1\n";
        auto gz = engine::Gzip::Compress(list);
        WriteFile(tree.File(names::kRemoteList), std::string(gz.begin(), gz.end()));
        WriteFile(tree.File(names::kVersionFile), std::string(names::kListVersionKey) + "=1\n" +
                                                      names::kClientVersionKey + "=" +
                                                      std::to_string(test::kClientVersion) + "\n");
        Serve(tree.root());
        ASSERT_TRUE(Run()->done());
        UpdateFlow& flow = UpdateFlow::Instance();
        ASSERT_TRUE(flow.Complete()) << flow.failure();
        // Every file in place: the count stays, the list itself is let go.
        EXPECT_EQ(flow.QueueCount(), 2 * files);
        EXPECT_TRUE(flow.Queue().empty());
        for (const auto& [path, data] : tree.files()) EXPECT_EQ(Count(Requests(), path), 2u) << path;
        ExpectInstalled(tree);
        EXPECT_FALSE(fs::exists(FileDownload::PartPath((local_ / "d/0.bin").string())));
        StopServer();
    }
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
        ASSERT_TRUE(Run(c.folder)->done());
        EXPECT_TRUE(UpdateFlow::Instance().Complete()) << UpdateFlow::Instance().failure();
        auto gets = Requests();
        gets.erase(std::remove_if(gets.begin(), gets.end(),
                                  [](const std::string& l) { return l.find("a/b.bin") == std::string::npos; }),
                   gets.end());
        ASSERT_EQ(gets.size(), c.requests);
        EXPECT_EQ(gets[0].find("range=bytes=4000-") != std::string::npos, c.rangedFirst) << gets[0];
        if (gets.size() > 1) EXPECT_EQ(gets[1].find("range="), std::string::npos) << gets[1];
        EXPECT_EQ(ReadFile(target), data);
        StopServer();
    }
}

// The listing of a folder for resume files: only "TARGET.part.resume"
// names a target; a missing folder has none.
TEST_F(Update, TheResumeFilesOfAFolderNameTheirTargets) {
    const fs::path folder = local_ / "f";
    for (const char* name : {"x.bin.part.resume", "y.bin.part", "z.bin.part.resume.old", ".part.resume", "w.bin"})
        WriteFile(folder / name, "1");
    std::set<std::string> found;
    FileDownload::FindResumable(folder.string(), &found);
    EXPECT_EQ(found, std::set<std::string>{(folder / "x.bin").string()});
    FileDownload::FindResumable((local_ / "missing").string(), &found);
    EXPECT_EQ(found.size(), 1u);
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
        auto driver = Run(c.folder, 3);
        UpdateFlow& flow = UpdateFlow::Instance();
        EXPECT_TRUE(driver->failed());
        EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Finished);
        EXPECT_FALSE(flow.Complete());
        EXPECT_EQ(flow.SkippedCount(), 1);
        EXPECT_EQ(Count(Requests(), "x/bad.bin"), 3u);  // tried three times
        EXPECT_FALSE(fs::exists(local_ / names::kMarker));
        EXPECT_FALSE(fs::exists(local_ / "x/bad.bin"));
        auto recorded = Recorded();
        EXPECT_EQ(recorded.count("x/bad.bin"), 0u);
        EXPECT_EQ(recorded.count("x/good.bin"), 1u);
        EXPECT_EQ(ReadFile(local_ / "x/good.bin"), tree.files().at("x/good.bin"));
        ASSERT_EQ(boxes_.messages.size(), 1u);  // the retry offer
        EXPECT_LT(flow.GetProgressPercent(), 100.0f);
        StopServer();
    }
}

TEST_F(Update, TheUpdatersProgressFileIsWrittenAfterTheFirstAndEveryTwentiethFile) {
    Tree tree(base_ / "server");
    for (int i = 0; i < 45; ++i) tree.Put("p/" + std::to_string(100 + i) + ".bin", Pattern(64, i));
    InstallFirst(tree, 8);
    // Every file changes: the updater fetches them all before the game.
    for (int i = 0; i < 45; ++i) tree.Put("p/" + std::to_string(100 + i) + ".bin", Pattern(64, 1000 + i));
    tree.Publish(9);
    Flow();
    auto driver = StartUpdate();
    std::map<int, std::string> headerAfter;  // files done -> progress header then
    int seen = 0;
    ASSERT_TRUE(RunFrames(driver, 20, [&] {
        const int done = driver->updater()->filesDone();
        if (done == seen) return;
        seen = done;
        std::string text = ReadFile(local_ / names::kProgress);
        headerAfter[seen] = text.substr(0, text.find('\n'));
        if (seen == 20) {
            // The pending lines follow the header: the 25 files still to come.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26);
        }
    }));
    ASSERT_TRUE(driver->done());
    EXPECT_EQ(driver->updater()->filesDone(), 45);
    EXPECT_EQ(headerAfter[1], "9_1_45");
    EXPECT_EQ(headerAfter[2], "9_1_45");
    EXPECT_EQ(headerAfter[19], "9_1_45");
    EXPECT_EQ(headerAfter[20], "9_20_45");
    EXPECT_EQ(headerAfter[39], "9_20_45");
    EXPECT_EQ(headerAfter[40], "9_40_45");
    EXPECT_EQ(headerAfter[44], "9_40_45");
    EXPECT_FALSE(fs::exists(local_ / names::kProgress));  // gone after the last
    EXPECT_EQ(ReadFile(local_ / names::kVersionFile), "9\n");
    ExpectInstalled(tree);
}

TEST_F(Update, AnInterruptedUpdaterResumesFromItsProgressFileOfTheSameVersionOnly) {
    Tree tree(base_ / "server");
    for (int i = 0; i < 4; ++i) tree.Put("r/" + std::to_string(i) + ".bin", Pattern(300, i));
    InstallFirst(tree);
    tree.Put("r/0.bin", Pattern(300, 50));
    tree.Put("r/1.bin", Pattern(300, 51));
    tree.Publish(2);
    const std::string line1 = "r/1.bin," + ContentHash(tree.files().at("r/1.bin")) + ",300,base,2";
    struct Case {
        const char* name;
        std::string progress;
        size_t listRequests;  // of the updater (the flow fetches its own)
        int files;
    } cases[] = {
        // The same version: only the pending line is fetched, without the list.
        {"same version", "2_1_2\n" + line1 + "\n", 0, 1},
        // An older version's progress: the list again, both changed files.
        {"older version", "1_1_2\n" + line1 + "\n", 1, 2},
    };
    const std::string keepList = ReadFile(local_ / names::kLocalList);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(local_ / names::kLocalList, keepList);
        WriteFile(local_ / names::kVersionFile, "1\n");
        WriteFile(local_ / names::kProgress, c.progress);
        const size_t before = server_->RequestLog().size();
        auto driver = Run();
        ASSERT_TRUE(driver->done()) << driver->failure();
        EXPECT_EQ(driver->updater()->resumed(), true);
        EXPECT_EQ(driver->updater()->filesDone(), c.files);
        EXPECT_EQ(Count(Requests(before), names::kRemoteList), 1 + c.listRequests);
        EXPECT_FALSE(fs::exists(local_ / names::kProgress));
    }
}

TEST_F(Update, AFileTheUpdaterGivesUpKeepsTheOldVersionAndItsProgressForTheNextStart) {
    Tree tree(base_ / "server");
    tree.Put("g/ok.bin", Pattern(200, 1));
    tree.Put("g/bad.bin", Pattern(200, 2));
    InstallFirst(tree);
    tree.Put("g/ok.bin", Pattern(200, 11));
    tree.Put("g/bad.bin", Pattern(200, 12));
    tree.Publish(2);
    // Ten attempts by the updater, then the flow's three: the start goes on
    // without the file, and no new version is claimed.
    auto driver = Run("/__fault/404one/bad.bin", 3, 30);
    EXPECT_TRUE(driver->updater()->completed());
    EXPECT_EQ(driver->updater()->givenUp(), 1);
    EXPECT_EQ(Count(Requests(), "/g/bad.bin"), size_t(updater::kEntryAttempts) + 3 + 1);
    EXPECT_EQ(ReadFile(local_ / names::kVersionFile), "1\n");
    EXPECT_NE(ReadFile(local_ / names::kProgress).find("g/bad.bin"), std::string::npos);
    EXPECT_EQ(Recorded().count("g/bad.bin"), 0u);
    EXPECT_EQ(ReadFile(local_ / "g/ok.bin"), tree.files().at("g/ok.bin"));
    // The next start fetches the rest from the progress file.
    auto next = Run();
    ASSERT_TRUE(next->done()) << next->failure();
    EXPECT_EQ(next->updater()->filesDone(), 1);
    EXPECT_EQ(ReadFile(local_ / names::kVersionFile), "2\n");
    EXPECT_FALSE(fs::exists(local_ / names::kProgress));
    ExpectInstalled(tree);
}

TEST_F(Update, PausingCancelsTheTransferAndAStartNeverRunsAFileTwice) {
    Tree tree(base_ / "server");
    tree.Put("s/slow.bin", Pattern(30000, 8));
    tree.Publish(1);
    Serve(tree.root());
    UpdateFlow& flow = Flow("/__fault/slow");
    auto driver = StartUpdate();
    bool paused = false, resumed = false;
    ASSERT_TRUE(RunFrames(driver, 20, [&] {
        if (!flow.Downloading()) return;
        flow.StartDownloads();  // running: nothing
        flow.TryAdvance(true);
        // Paused in the first frame after the server has the request: the
        // slow file takes 0.6 s from there, which a fixed count of frames
        // on a busy machine may already exceed.
        if (!paused && Count(Requests(), "s/slow.bin") == 1) {
            paused = true;
            flow.ResetNotified();
            EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Paused);
            StartupState::StartupMusic = true;  // as when the start-up music paused them
            flow.TryAdvance(false);             // the fixed network word: it resumes
            resumed = flow.Downloading();
            EXPECT_FALSE(StartupState::StartupMusic) << "the resumed downloads end the start-up music's wait";
        }
    }));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(resumed);
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_EQ(Count(Requests(), "s/slow.bin"), 2u);
    ExpectInstalled(tree);
}

TEST_F(Update, WithoutTheFixedNetworkWordTheDownloadsWaitForThePlayer) {
    Tree tree(base_ / "server");
    tree.Put("a/one.bin", Pattern(3000, 1));
    tree.Put("a/two.bin", Pattern(2000, 2));
    tree.Publish(4);
    Serve(tree.root());
    UpdateFlow& flow = Flow();
    session_.SetText(framework::DeviceInfo::kNetworkStateField, std::string("3g"));
    auto driver = StartUpdate();
    ASSERT_TRUE(RunFrames(driver, 20, [] {}));
    // The updater left both to the flow, which waits: the start-up goes on.
    ASSERT_TRUE(driver->done());
    EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Waiting);
    EXPECT_FALSE(flow.Armed());
    EXPECT_TRUE(boxes_.requests.empty());
    EXPECT_EQ(Count(Requests(), "a/one.bin"), 0u);
    EXPECT_EQ(flow.ProgressText(), "正在更新资源 0% (0/5 KB)");
    // Nothing present yet: done from 0 of every listed byte.
    EXPECT_EQ(flow.BytesPresent(), 0);
    EXPECT_EQ(flow.BytesDone(), 0);
    EXPECT_EQ(flow.BytesToGet(), 5000);
    EXPECT_EQ(flow.GetRemainingKB(), 4);
    // A forced advance without the player's word does nothing; with the
    // word, an unforced one still waits; a forced one starts.
    flow.TryAdvance(true);
    EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Waiting);
    StartupState::FrontEndReady = true;
    StartupState::DownloadConfirmed = true;
    flow.TryAdvance(false);
    EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Waiting);
    flow.TryAdvance(true);
    EXPECT_TRUE(flow.Downloading());
    for (int i = 0; i < 5000 && !flow.Finished(); ++i) {
        engine::Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_EQ(flow.ProgressText(), "正在更新资源 100% (5/5 KB)");
    EXPECT_EQ(flow.GetRemainingKB(), 0);
    ExpectInstalled(tree);
}

TEST_F(Update, WithoutTheFixedNetworkWordTheUpdaterAsksBeforeItDownloads) {
    Tree tree(base_ / "server");
    tree.Put("c/one.bin", Pattern(1000, 1));
    InstallFirst(tree);
    tree.Put("c/one.bin", Pattern(1000, 2));
    tree.Publish(2);
    Flow();
    session_.SetText(framework::DeviceInfo::kNetworkStateField, std::string("3g"));
    auto driver = StartUpdate();
    for (int i = 0; i < 3000 && boxes_.requests.empty(); ++i) {
        engine::Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(boxes_.requests.size(), 1u);
    const framework::MessageBoxRequest& box = boxes_.requests[0];
    EXPECT_EQ(box.message, updater::kConfirmText);
    EXPECT_EQ(box.kind, 2);
    EXPECT_EQ(box.option1, 2);
    EXPECT_TRUE(box.cancel);
    EXPECT_EQ(Count(Requests(), "/res/c/one.bin"), 1u);  // the first start's only
    EXPECT_FALSE(driver->updater()->completed());
    box.confirm();
    ASSERT_TRUE(RunFrames(driver, 20, [] {}));
    EXPECT_EQ(driver->updater()->filesDone(), 1);
    EXPECT_EQ(ReadFile(local_ / "c/one.bin"), tree.files().at("c/one.bin"));
}

// What the player sees when the resource server does not answer as it should.
TEST_F(Update, UnreachableFilesOfTheStartEndInABoxThatTriesAgain) {
    struct Case {
        const char* name;
        const char* missing;
        std::string box;
        bool versionBox;  // the installer asks again for the version file; the updater for the list
    } cases[] = {
        {"version file", names::kVersionFile, framework::BuiltinText::Get(installer::kRetryKey), true},
        {"remote list", names::kRemoteList, updater::kConnectionErrorText, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base_);
        boxes_.requests.clear();
        boxes_.messages.clear();
        Tree tree(base_ / "server");
        tree.Put("a/x.bin", "x");
        tree.Publish(1);
        fs::remove(tree.File(c.missing));
        Serve(tree.root());
        UpdateFlow& flow = Flow();
        auto driver = StartUpdate();
        for (int i = 0; i < 20000 && boxes_.requests.empty(); ++i) {
            engine::Engine::Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_EQ(boxes_.messages.size(), 1u);
        EXPECT_EQ(boxes_.messages[0], c.box);
        EXPECT_FALSE(driver->failed());
        EXPECT_FALSE(fs::exists(local_ / names::kMarker));
        if (c.versionBox) {
            // Six loads, then the box; the flow has not started.
            EXPECT_EQ(Count(Requests(), names::kVersionFile), size_t(installer::kVersionAttempts));
            EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Idle);
        } else {
            EXPECT_EQ(driver->updater()->remoteRetries(), 0);
            EXPECT_GE(Count(Requests(), names::kRemoteList), size_t(updater::kRemoteRetries));
            EXPECT_EQ(flow.phase(), UpdateFlow::Phase::LoadingLists);
        }
        // Its button asks again.
        boxes_.requests[0].confirm();
        if (c.versionBox) {
            ASSERT_NE(StartupState::Installer, nullptr);
            EXPECT_EQ(StartupState::Installer->VersionFailures, 0);
            for (int i = 0; i < 200 && Count(Requests(), names::kVersionFile) <= size_t(installer::kVersionAttempts);
                 ++i) {
                engine::Engine::Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_GT(Count(Requests(), names::kVersionFile), size_t(installer::kVersionAttempts));
        } else
            EXPECT_EQ(driver->updater()->downloader()->state(), MemoryDownload::State::Running);
        StopServer();
    }
}

TEST_F(Update, ShippedFilesAreUsedInPlaceOrCopiedAndNotDownloaded) {
    Serve(DEVDATA_DIR);
    const fs::path res = fs::path(DEVDATA_DIR) / "res";
    for (bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "copied");
        fs::remove_all(local_);
        const size_t from = Requests().size();
        UpdateFlow& flow = Flow();
        // The configuration files ship with the application.
        std::string list;
        for (const auto& f : fs::directory_iterator(res / "config")) {
            if (!f.is_regular_file()) continue;
            const std::string path = "config/" + f.path().filename().string(), data = ReadFile(f.path());
            WriteFile(base_ / "app" / "Raw" / path, data);
            list += path + "," + ContentHash(data) + "," + std::to_string(data.size()) + "\n";
        }
        Ship(base_ / "app", 1, list);
        StartupState::UseShippedInPlace = inPlace;
        auto driver = StartUpdate();
        ASSERT_TRUE(RunFrames(driver, 30, [] {}));
        ASSERT_TRUE(flow.Complete()) << flow.failure();
        auto log = Requests(from);
        EXPECT_EQ(Count(log, "/res/config/"), 0u);  // the shipped files came with the application
        EXPECT_GT(Count(log, ".assetbundle"), 0u);
        EXPECT_TRUE(StartupState::FindShipped(names::kCoreFile1).has_value());
        EXPECT_EQ(fs::exists(local_ / names::kCoreFile1), !inPlace);
        if (!inPlace) EXPECT_EQ(ReadFile(local_ / names::kCoreFile1), ReadFile(res / names::kCoreFile1));
        ExpectRecordedFilesMatch();
    }
}

// The installer may have placed its files before the server's list arrives:
// the queue made from that list leaves them out as well.
TEST_F(Update, FilesShippedBeforeTheListArrivesAreNotQueued) {
    Tree tree(base_ / "server");
    tree.Put("s/shipped.bin", "shipped");
    tree.Put("s/other.bin", "other");
    tree.Publish(1);
    Serve(tree.root());
    UpdateFlow& flow = Flow();
    StartupState::SetShipped(ResourceListEntry{"s/shipped.bin", ContentHash("shipped"), 7, "", 0, 0, 1});
    // The flow on its own: no updater rebuilds its queue afterwards.
    StartupState::FrontEndReady = StartupState::DownloadConfirmed = true;
    flow.Start();
    for (int i = 0; i < 5000 && !flow.Finished(); ++i) {
        engine::Engine::Step();
        flow.Tick(double(i) / 1000);
        if (flow.phase() == UpdateFlow::Phase::Waiting) flow.TryAdvance(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(flow.Complete()) << flow.failure();
    EXPECT_EQ(Count(Requests(), "s/shipped.bin"), 0u);
    EXPECT_EQ(Count(Requests(), "s/other.bin"), 1u);
}

TEST_F(Update, MemoryDownloadResumesWithTheSameObjectAndCallsItsDelegatesOnce) {
    Tree tree(base_ / "server");
    const std::string data = Pattern(10000, 11);
    tree.Put("m/list.bin", data);
    tree.Put("m/empty.bin", "");
    tree.Publish(1);
    Serve(tree.root());
    const std::string base = "http://127.0.0.1:" + std::to_string(server_->port());
    struct Calls {
        int done = 0, failed = 0;
        size_t bytes = 0;
        void Done(const std::vector<uint8_t>& b) {
            ++done;
            bytes = b.size();
        }
        void Failed() { ++failed; }
    } calls;
    auto wait = [](MemoryDownload& d) {
        for (int i = 0; i < 5000 && d.Poll() == MemoryDownload::State::Running; ++i) {
            engine::Downloads::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return d.state();
    };
    MemoryDownload d;
    d.Download(base + "/__fault/dropat/4000/res/m/list.bin", MemoryDownloadDone(&calls, &Calls::Done),
               MemoryDownloadFailed(&calls, &Calls::Failed));
    EXPECT_EQ(wait(d), MemoryDownload::State::Failed);
    EXPECT_EQ(calls.failed, 1);
    EXPECT_EQ(d.requestedFrom(), 0);
    EXPECT_EQ(d.bytes().size(), 4000u);
    d.Retry();
    EXPECT_EQ(d.requestedFrom(), 4000);
    ASSERT_EQ(wait(d), MemoryDownload::State::Done) << d.error();
    d.Poll();  // delivered once
    EXPECT_EQ(calls.done, 1);
    EXPECT_EQ(calls.failed, 1);
    EXPECT_EQ(calls.bytes, data.size());
    EXPECT_EQ(d.text(), data);
    // Every request names its range, the first one from byte 0.
    EXPECT_EQ(Count(Requests(), "range=bytes=0-"), 1u);
    EXPECT_EQ(Count(Requests(), "range=bytes=4000-"), 1u);

    // A new Download of the same object (another address, as a fresh cache
    // suffix gives) goes on after the bytes it has.
    MemoryDownload again;
    again.Download(base + "/__fault/dropat/6000/res/m/list.bin");
    EXPECT_EQ(wait(again), MemoryDownload::State::Failed);
    again.Download(base + "/res/m/list.bin?v=2", MemoryDownloadDone(&calls, &Calls::Done));
    EXPECT_EQ(again.requestedFrom(), 6000);
    ASSERT_EQ(wait(again), MemoryDownload::State::Done) << again.error();
    EXPECT_EQ(again.text(), data);

    MemoryDownload missing;
    missing.Download(base + "/__fault/404/res/m/list.bin");
    EXPECT_EQ(wait(missing), MemoryDownload::State::Failed);
    EXPECT_NE(missing.error().find("404"), std::string::npos);

    // An empty body: nothing after byte 0 (416) is the whole of it.
    MemoryDownload empty;
    empty.Download(base + "/res/m/empty.bin");
    ASSERT_EQ(wait(empty), MemoryDownload::State::Done) << empty.error();
    EXPECT_TRUE(empty.bytes().empty());
}

// The list's entry for a file of this content.
static ResourceListEntry ListEntryOf(const std::string& path, const std::string& data) {
    ResourceListEntry e;
    e.Path = path;
    e.Hash = ContentHash(data);
    e.Size = int64_t(data.size());
    return e;
}

// The body goes to the part file as it comes: a transfer cut off before its
// end (a process stopped in the middle of a file) leaves what came, with
// the resume file, and the next attempt asks only for the rest.
TEST_F(Update, ABodyIsWrittenAsItComesAndAnAttemptCutOffKeepsIt) {
    Tree tree(base_ / "server");
    const std::string data = Pattern(40000, 5);
    tree.Put("s/big.bin", data);
    tree.Publish(1);
    Serve(tree.root());
    Flow();
    const ResourceListEntry e = ListEntryOf("s/big.bin", data);
    const std::string target = (local_ / e.Path).string();
    const std::string part = FileDownload::PartPath(target);
    const std::string base = "http://127.0.0.1:" + std::to_string(server_->port());
    std::atomic<bool> cancel{false};
    FileDownload::State cut = FileDownload::State::Idle;
    // The slow answer brings 1024 bytes every 20 ms.
    std::thread worker([&] {
        FileDownload first(target, e);
        cut = first.Run(base + "/__fault/slow/res/" + e.Path, &cancel);
    });
    std::error_code ec;
    int64_t seen = 0;
    for (int i = 0; i < 4000 && seen < 4096; ++i) {
        seen = fs::exists(part, ec) ? int64_t(fs::file_size(part, ec)) : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    cancel = true;
    worker.join();
    EXPECT_GE(seen, 4096);  // on the disk while the answer still came
    EXPECT_EQ(cut, FileDownload::State::Failed);
    const int64_t kept = int64_t(fs::file_size(part));
    EXPECT_GE(kept, seen);
    EXPECT_LT(kept, e.Size);
    EXPECT_EQ(ReadFile(part), data.substr(0, size_t(kept)));
    EXPECT_EQ(ReadFile(FileDownload::ResumePath(target)), std::to_string(e.Size) + "," + e.Hash + "\n");
    EXPECT_FALSE(fs::exists(target));

    FileDownload second(target, e);
    ASSERT_EQ(second.Run(base + "/res/" + e.Path), FileDownload::State::Done) << second.error();
    EXPECT_EQ(second.requestedFrom(), kept);
    ASSERT_TRUE(second.Commit()) << second.error();
    EXPECT_EQ(ReadFile(target), data);
    EXPECT_FALSE(fs::exists(part));
    EXPECT_FALSE(fs::exists(FileDownload::ResumePath(target)));
    EXPECT_EQ(Count(Requests(), "range=bytes=" + std::to_string(kept) + "-"), 1u);
}

// A body that comes whole in one piece and matches the list is written
// without a resume file (nothing could resume it), by Commit as it puts the
// file in place; one that comes in pieces is on the disk as it comes, with
// its resume file from its first piece until it is put in place.
TEST_F(Update, OnlyABodyInPiecesHasAResumeFileBesideIt) {
    struct Case {
        const char* name;
        const char* folder;
        size_t size;
        bool part;    // the part file holds the checked body before Commit
        bool resume;  // a resume file beside it
    };
    const Case cases[] = {
        {"one piece", "", 500, false, false},
        // The slow answer brings 1024 bytes every 20 ms.
        {"in pieces", "/__fault/slow", 5000, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base_);
        Tree tree(base_ / "server");
        const std::string data = Pattern(c.size, 7);
        tree.Put("p/file.bin", data);
        tree.Publish(1);
        Serve(tree.root());
        Flow();
        const ResourceListEntry e = ListEntryOf("p/file.bin", data);
        const std::string target = (local_ / e.Path).string();
        const std::string base = "http://127.0.0.1:" + std::to_string(server_->port());
        FileDownload file(target, e);
        ASSERT_EQ(file.Run(base + c.folder + "/res/" + e.Path), FileDownload::State::Done) << file.error();
        if (c.part)
            EXPECT_EQ(ReadFile(FileDownload::PartPath(target)), data);
        else
            EXPECT_FALSE(fs::exists(FileDownload::PartPath(target)));
        EXPECT_EQ(fs::exists(FileDownload::ResumePath(target)), c.resume);
        ASSERT_TRUE(file.Commit()) << file.error();
        EXPECT_EQ(ReadFile(target), data);
        EXPECT_FALSE(fs::exists(FileDownload::PartPath(target)));
        EXPECT_FALSE(fs::exists(FileDownload::ResumePath(target)));
        StopServer();
    }
}

TEST_F(Update, AUrlRequesterAsksForItsAddressOnce) {
    Tree tree(base_ / "server");
    tree.Put("u/ping.txt", "pong");
    tree.Publish(1);
    Serve(tree.root());
    RegisterUpdaterTypes();
    auto requester = engine::GameObject::Create("requester")->AddComponent<UrlRequester>();
    requester->StartCoroutine("Request",
                              engine::Value("http://127.0.0.1:" + std::to_string(server_->port()) + "/res/u/ping.txt"));
    for (int i = 0; i < 5000 && !(requester->request() && requester->request()->isDone()); ++i) {
        engine::Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(requester->request() && requester->request()->isDone());
    EXPECT_EQ(requester->request()->threadPriority(), 3);
    EXPECT_EQ(Count(Requests(), "GET /res/u/ping.txt"), 1u);
}

// With the game's files addressed on the resource server (what --resources
// sets), a complete run writes the completion marker as any other: the
// next start fetches no list, compares nothing and finishes at once, with
// the shipped files installed.
TEST_F(Update, ACompleteRunFromTheResourceServerLetsTheNextStartSkipTheLists) {
    Tree tree(base_ / "server");
    tree.Put(names::kCoreFile1, "a");
    tree.Put(names::kCoreFile2, "b");
    tree.Put(names::kCoreFile3, "c");
    tree.Put("r/one.bin", Pattern(300, 5));
    tree.Publish(1);
    Serve(tree.root());
    framework::AssetPaths::UseRemote = true;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const size_t before = server_->RequestLog().size();
        ASSERT_TRUE(Run()->done());
        UpdateFlow& flow = UpdateFlow::Instance();
        EXPECT_TRUE(flow.Complete());
        EXPECT_EQ(flow.usedFastPath(), run == 1);
        // The flow's and the updater's list on the first start, none on the second.
        EXPECT_EQ(Count(Requests(before), names::kRemoteList), run == 0 ? 2u : 0u);
        EXPECT_EQ(Count(Requests(before), "r/one.bin") > 0, run == 0);
        if (run == 1) EXPECT_EQ(flow.QueueCount(), -1);
        EXPECT_EQ(flow.GetProgressPercent(), 100.0f);
        EXPECT_EQ(ReadFile(local_ / names::kMarker), "1");
    }
    framework::AssetPaths::UseRemote = false;
}

TEST_F(Update, TheRemoteListsNameFollowsThePlatform) {
    Tree tree(base_ / "server");
    tree.Put("p/one.bin", Pattern(100, 1));
    tree.Publish(1);
    Serve(tree.root());
    using engine::RuntimePlatform;
    const struct {
        RuntimePlatform platform;
        const char* list;
        const char* other;
    } cases[] = {{RuntimePlatform::IPhonePlayer, names::kRemoteList, names::kRemoteListOther},
                 {RuntimePlatform::OSXEditor, names::kRemoteList, names::kRemoteListOther},
                 {RuntimePlatform::LinuxPlayer, names::kRemoteListOther, names::kRemoteList},
                 {RuntimePlatform::WindowsEditor, names::kRemoteListOther, names::kRemoteList}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.platform));
        fs::remove_all(local_);
        const size_t before = server_->RequestLog().size();
        engine::Application::SetPlatform(c.platform);
        auto driver = Run();
        engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
        ASSERT_TRUE(driver->done());
        // The flow's and the updater's.
        EXPECT_EQ(Count(Requests(before), c.list), 2u);
        EXPECT_EQ(Count(Requests(before), c.other), 0u);
        EXPECT_EQ(ReadFile(local_ / "p/one.bin"), Pattern(100, 1));
    }
}

TEST_F(Update, AFileThatCannotBeWrittenIsAFailureAndNotRecorded) {
    Tree tree(base_ / "server");
    tree.Put("w/ok.bin", Pattern(100, 1));
    tree.Put("w/sub/blocked.bin", Pattern(100, 2));
    tree.Publish(1);
    Serve(tree.root());
    WriteFile(local_ / "w/sub", "a file where the folder belongs");  // its folder cannot be made
    auto driver = Run("", 2);
    UpdateFlow& flow = UpdateFlow::Instance();
    EXPECT_FALSE(flow.Complete());
    EXPECT_EQ(flow.SkippedCount(), 1);
    auto recorded = Recorded();
    EXPECT_EQ(recorded.count("w/sub/blocked.bin"), 0u);
    EXPECT_EQ(recorded.count("w/ok.bin"), 1u);
    EXPECT_EQ(ReadFile(local_ / "w/sub"), "a file where the folder belongs");
    EXPECT_FALSE(fs::exists(local_ / names::kMarker));
}

// A folder where a kept file belongs (a downloaded core file, the marker,
// the local list) is set aside like an unreadable file, and the start goes on.
TEST_F(Update, AFolderInPlaceOfAKeptFileIsSetAsideAndTheStartGoesOn) {
    const char* cases[] = {names::kCoreFile2, names::kCoreFile1, names::kMarker, names::kLocalList};
    for (const char* kept : cases) {
        SCOPED_TRACE(kept);
        fs::remove_all(base_);
        Tree tree(base_ / "server");
        tree.Put(names::kCoreFile1, Pattern(700, 1));
        tree.Put(names::kCoreFile2, Pattern(800, 2));
        tree.Put(names::kCoreFile3, Pattern(900, 3));
        tree.Put("ui/other.bin", Pattern(100, 4));
        tree.Publish(3);
        Serve(tree.root());
        WriteFile(local_ / kept / "left/inside.txt", "kept aside");
        auto driver = Run();
        ASSERT_TRUE(driver->done()) << driver->failure();
        ASSERT_TRUE(UpdateFlow::Instance().Complete()) << UpdateFlow::Instance().failure();
        EXPECT_TRUE(fs::is_regular_file(local_ / kept));
        // What the folder held is still there, under its new name.
        int aside = 0;
        for (const auto& e : fs::directory_iterator((local_ / kept).parent_path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind(fs::path(kept).filename().string() + ".unreadable-", 0) != 0) continue;
            ++aside;
            EXPECT_EQ(ReadFile(e.path() / "left/inside.txt"), "kept aside");
        }
        EXPECT_EQ(aside, 1);
        ExpectInstalled(tree);
        EXPECT_EQ(ReadFile(local_ / names::kMarker), "1");
        // The next start finds everything in place.
        ASSERT_TRUE(Run()->done());
        EXPECT_TRUE(UpdateFlow::Instance().usedFastPath());
        StopServer();
    }
}

TEST_F(Update, WithMoreThanFiftyFilesTheListIsSavedEveryFiftiethAndAtTheEnd) {
    struct Case {
        int files;
        int saves;
    } cases[] = {{49, 1}, {50, 2}, {120, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        fs::remove_all(base_);
        Tree tree(base_ / "server");
        for (int i = 0; i < c.files; ++i) tree.Put("n/" + std::to_string(i) + ".bin", Pattern(32, i));
        tree.Publish(1);
        Serve(tree.root());
        ASSERT_TRUE(Run()->done());
        EXPECT_EQ(UpdateFlow::Instance().FinishedFiles(), c.files);
        EXPECT_EQ(UpdateFlow::Instance().ListSaves(), c.saves);
        ExpectInstalled(tree);
        StopServer();
    }
}

// On the server window, downloads that wait for the player's word bring the
// question whether to update now; its first button starts them.
TEST_F(Update, TheServerWindowAsksWhetherToUpdateNowWhileTheDownloadsWait) {
    SetUpLoginUi();
    Tree tree(base_ / "server");
    tree.Put("q/one.bin", Pattern(1500, 1));
    tree.Publish(1);
    Serve(tree.root());
    struct Case {
        const char* network;
        bool asked;
    } cases[] = {{"3g", true}, {framework::DeviceInfo::kDefaultNetworkState, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        fs::remove_all(local_);
        boxes_.requests.clear();
        UpdateFlow& flow = Flow();
        session_.SetText(framework::DeviceInfo::kNetworkStateField, std::string(c.network));
        auto driver = StartUpdate();
        ASSERT_TRUE(RunFrames(driver, 20, [] {}));
        ASSERT_TRUE(driver->done());
        LoginPanel::sharedAtlas = nullptr;
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        auto scene = BuildLoginScene(DEVDATA_DIR, true);
        engine::Engine::Step();
        LoginSwitcher::ShowServerSelect();
        auto* window = scene.serverWindowObject->GetComponent<ServerSelectWindow>().get();
        for (int i = 0; i < 2000 && !window->IsBuilt(); ++i) {
            engine::Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(window->IsBuilt());
        EXPECT_TRUE(StartupState::FrontEndReady);
        ASSERT_EQ(boxes_.requests.size(), c.asked ? 1u : 0u);
        if (!c.asked) {
            EXPECT_TRUE(flow.Complete());
            continue;
        }
        const framework::MessageBoxRequest box = boxes_.requests[0];
        EXPECT_EQ(box.message, login::texts::kUpdateQuestion);
        EXPECT_EQ(box.kind, 2);
        // Not now: nothing starts.
        box.cancel();
        EXPECT_FALSE(StartupState::DownloadConfirmed);
        EXPECT_EQ(flow.phase(), UpdateFlow::Phase::Waiting);
        // Now: the player's word, and the downloads run.
        box.confirm();
        EXPECT_TRUE(StartupState::DownloadConfirmed);
        EXPECT_TRUE(flow.Downloading());
        for (int i = 0; i < 5000 && !flow.Finished(); ++i) {
            engine::Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(flow.Complete()) << flow.failure();
        ExpectInstalled(tree);
    }
}

// The updater's list pass: which lines of a list it queues.
TEST_F(Update, TheUpdatersListPassQueuesOnlyChangedFilesItMayFetch) {
    Tree tree(base_ / "server");
    tree.Put("l/x.bin", "x");
    tree.Publish(1);
    Serve(tree.root());
    Flow();
    session_.SetText(framework::DeviceInfo::kNetworkStateField, std::string("3g"));  // the box stops the pass
    StartupState::ListVersion = 3;
    StartupState::SetDownloaded(ResourceListEntry{"l/current.bin", "h1", 10, "", 0, 0, 1});
    StartupState::SetShipped(ResourceListEntry{"l/shipped.bin", "h2", 10, "", 0, 0, 1});
    StartupState::ExcludedPaths["l/background.bin"] = ResourceListEntry{};
    RegisterUpdaterTypes();
    auto go = engine::GameObject::Create("updater");
    auto updater = go->AddComponent<ResourceUpdater>();
    updater->atlasBundle = "";
    engine::Engine::Step();
    const std::vector<std::string> lines = {
        "base",                         // the group order line: no hash
        "l/three.bin,h3,30",            // three fields
        "l/nohash.bin,,30,base",        // an empty hash
        "l/empty.bin,h4,0,base",        // size 0
        "l/nosize.bin,h5,,base",        // no size
        "l/current.bin,h1,99,base",     // the recorded hash
        "l/shipped.bin,h2,10,base",     // the shipped hash
        "l/background.bin,h6,40,base",  // left to the update flow
        "l\\new.bin,h7,50,base,3",      // queued (its path cleaned)
        "l/current.bin,h8,60,base",     // another hash than the recorded: queued
    };
    // Before the update flow allows it, the pass waits.
    updater->ProcessList(lines);
    EXPECT_TRUE(updater->deferred());
    EXPECT_EQ(updater->queueCount(), 0);
    StartupState::ListPassStarted = true;
    updater->ResumeDeferred();
    EXPECT_FALSE(updater->deferred());
    auto queued = updater->QueuedEntries();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].Path, "l/new.bin");
    EXPECT_EQ(queued[0].Version, 3);
    EXPECT_EQ(queued[1].Path, "l/current.bin");
    EXPECT_EQ(updater->totalBytes(), 110);
    EXPECT_EQ(updater->excludedCount(), 1);
    ASSERT_EQ(boxes_.requests.size(), 1u);  // the player is asked first
    // The replaced file left the saved list before its bytes change.
    EXPECT_FALSE(StartupState::FindDownloaded("l/current.bin"));
}

// An installed configuration table damaged on disk (other bytes of the
// same size, or cut short) makes the start read the lists and fetch it again.
TEST_F(Update, AnInstalledConfigurationTableThatNoLongerMatchesItsEntryIsFetchedAgain) {
    InstallTheCoreFiles();
    for (const char* damaged : {"x", ""}) {
        SCOPED_TRACE(damaged);
        WriteFile(local_ / names::kCoreFile2, damaged);
        const size_t before = server_->RequestLog().size();
        ASSERT_TRUE(Run()->done());
        UpdateFlow& flow = UpdateFlow::Instance();
        EXPECT_FALSE(flow.usedFastPath());
        EXPECT_EQ(Count(Requests(before), names::kRemoteList), 1u);
        EXPECT_EQ(Count(Requests(before), names::kCoreFile2), 1u);
        EXPECT_TRUE(flow.Complete());
        EXPECT_EQ(ReadFile(local_ / names::kCoreFile2), "b");
    }
    // Whole again: the next start skips the lists.
    ASSERT_TRUE(Run()->done());
    EXPECT_TRUE(UpdateFlow::Instance().usedFastPath());
}

// The completion marker lets a start skip the lists only when it says "1"
// exactly; without it an empty queue writes it again.
TEST_F(Update, OnlyTheMarkerOneWithTheCoreFilesSkipsTheLists) {
    InstallTheCoreFiles();
    struct Case {
        const char* marker;  // nullptr: none
        bool fastPath;
    } cases[] = {{"1", true}, {"1 ", false}, {"0", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker ? c.marker : "no marker");
        if (c.marker)
            WriteFile(local_ / names::kMarker, c.marker);
        else
            fs::remove(local_ / names::kMarker);
        const size_t before = server_->RequestLog().size();
        ASSERT_TRUE(Run()->done());
        UpdateFlow& flow = UpdateFlow::Instance();
        EXPECT_EQ(flow.usedFastPath(), c.fastPath);
        EXPECT_EQ(Count(Requests(before), names::kRemoteList), c.fastPath ? 0u : 1u);
        EXPECT_TRUE(flow.Complete());
        EXPECT_EQ(flow.QueueCount(), c.fastPath ? -1 : 0);
        EXPECT_EQ(flow.GetProgressPercent(), 100.0f);
        EXPECT_EQ(ReadFile(local_ / names::kMarker), "1");
    }
}
