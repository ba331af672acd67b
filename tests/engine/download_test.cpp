// Downloads of file:// addresses (the HTTP side is tested against the
// development resource server under tests/tools/).
#include "engine/io/Download.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

namespace {

using engine::Download;
using engine::Downloads;

std::string FileUrl(const std::filesystem::path& p) { return "file://" + p.string(); }

// Holds the request by value while waiting, because dropping the last pointer ends it. Returning
// it lets a test start and finish a download in one expression.
std::shared_ptr<Download> Finish(std::shared_ptr<Download> d) {
    EXPECT_TRUE(Downloads::WaitAll(10));
    return d;
}

TEST(FileDownload, CompletesOnlyInsidePump) {
    engine::test::TempDir dir;
    auto path = dir.Write("a.txt", "你好\nworld");
    auto d = Download::Get(FileUrl(path));
    EXPECT_FALSE(d->isDone());
    // The transfer thread is done long before this, but nothing shows until
    // the main thread pumps.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(d->isDone());
    EXPECT_EQ(d->progress(), 0.0f);
    // A transfer counts as active until it is pumped, even if its thread has finished.
    EXPECT_EQ(Downloads::active(), 1);
    Downloads::Pump();
    ASSERT_TRUE(d->isDone());
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->text(), "你好\nworld");
    // Counts bytes, not characters: two characters of three UTF-8 bytes each, the line break and
    // five letters make 12.
    EXPECT_EQ(d->bytesDownloaded(), 12);
    EXPECT_EQ(d->progress(), 1.0f);
    // A file has no status of its own; a full read reports the code of an HTTP success, so callers
    // can treat both kinds alike.
    EXPECT_EQ(d->responseCode(), 200);
    EXPECT_EQ(Downloads::active(), 0);
}

TEST(FileDownload, FrameLoopPumpsAndCoroutinesWaitOnIt) {
    engine::test::Reset();
    engine::test::TempDir dir;
    auto path = dir.Write("b.bin", engine::test::Bytes("bytes"));

    struct Fetcher : engine::MonoBehaviour {
        std::string url, got;
        // Frame numbers start at 0, so a negative value can stand for "not done yet" in the loop
        // below.
        int frameDone = -1;
        // Runs during a later step and not inside AddComponent, which leaves the test time to set
        // url first.
        void Start() override { StartCoroutine(Run()); }
        engine::IEnumerator Run() {
            auto d = Download::Get(url);
            co_yield d;
            got = d->text();
            frameDone = engine::Time::frameCount();
        }
    };
    auto go = engine::GameObject::Create("fetch");
    auto f = go->AddComponent<Fetcher>();
    f->url = FileUrl(path);
    // The transfer runs on real time, not on frames, so each step is followed by a short sleep.
    // The limit of 200 rounds makes a stuck download fail the test and not hang it.
    for (int i = 0; i < 200 && f->frameDone < 0; ++i) {
        engine::test::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(f->got, "bytes");
    EXPECT_GT(f->frameDone, 1);
}

TEST(FileDownload, QueryFragmentAndEscapesAreNotPartOfTheFile) {
    engine::test::TempDir dir;
    auto path = dir.Write("sub dir/ui.bundle", "payload");
    // Written out by hand with %20, which has to be decoded to find the directory "sub dir". The
    // localhost address further down carries the plain space, so both spellings must lead to the
    // same file.
    std::string base = "file://" + (dir.path() / "sub%20dir" / "ui.bundle").string();
    for (const std::string& url :
         {base, base + "?v=637000000000", base + "#asset", "file://localhost" + path.string()}) {
        auto d = Finish(Download::Get(url));
        EXPECT_EQ(d->error(), "") << url;
        EXPECT_EQ(d->text(), "payload") << url;
    }
}

TEST(FileDownload, RangedReads) {
    engine::test::TempDir dir;
    auto path = dir.Write("r.bin", "0123456789");
    // Both ends are inclusive and a last of -1 means to the end of the file. Of the ten bytes, 0
    // to 3 gives four, and 7 to 100 is cut to the last three. A first of 10 is already past the
    // end, and 5 to 4 is reversed, so both give 416.
    struct Case {
        int64_t first, last;
        std::string body;
        int code;
    };
    const std::vector<Case> cases = {
        {0, 3, "0123", 206},  {2, -1, "23456789", 206}, {9, 9, "9", 206},
        {7, 100, "789", 206}, {10, -1, "", 416},        {5, 4, "", 416},
    };
    for (const Case& c : cases) {
        auto d = Finish(Download::GetRange(FileUrl(path), c.first, c.last));
        EXPECT_EQ(d->responseCode(), c.code) << c.first << "-" << c.last;
        EXPECT_EQ(d->text(), c.body) << c.first << "-" << c.last;
        // A range that cannot be met is an error as well as a code, so a caller that only looks at
        // error() notices it.
        EXPECT_EQ(d->error().empty(), c.code == 206) << d->error();
    }
}

TEST(FileDownload, FailuresAreReportedAndLoggedWithoutTheirQuery) {
    engine::test::TempDir dir;
    engine::test::LogCapture log;
    struct Case {
        std::string url;
        const char* error;
    };
    const std::vector<Case> cases = {
        {FileUrl(dir.path() / "missing.txt") + "?token=SECRET1", "Couldn't open file"},
        {FileUrl(dir.path()) + "#SECRET2", "Couldn't open file"},
        {"file://relative/path?SECRET3", "bad/illegal format"},
        {"ftp://example.invalid/x?SECRET4", "unsupported address"},
        {"", "empty address"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the count of one warning belongs to this request alone.
        log.Clear();
        auto d = Finish(Download::Get(c.url));
        ASSERT_TRUE(d->isDone()) << c.url;
        EXPECT_NE(d->error().find(c.error), std::string::npos) << c.url << ": " << d->error();
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Download failed"), 1) << c.url;
        // Each address but the empty one carries the mark in its query or fragment, so finding it
        // in a captured line means the address was logged unredacted.
        for (const auto& line : log.lines()) EXPECT_EQ(line.message.find("SECRET"), std::string::npos) << line.message;
    }
    // The file exists, so the refusal can only come from the method, which the error has to name.
    auto post = Finish(Download::Post(FileUrl(dir.Write("p", "x")), std::vector<uint8_t>{1}));
    EXPECT_NE(post->error().find("POST"), std::string::npos);
}

TEST(FileDownload, AbortAndDropEndTheRequest) {
    engine::test::TempDir dir;
    auto path = dir.Write("c.txt", "c");
    auto d = Download::Get(FileUrl(path));
    // Takes effect at once, without a pump: the request is done and no longer counted when the
    // call returns.
    d->Abort();
    EXPECT_TRUE(d->isDone());
    EXPECT_EQ(d->error(), "aborted");
    EXPECT_EQ(Downloads::active(), 0);
    // Lets the transfer that was under way run out; its late result must not replace the "aborted"
    // state or fill in the bytes.
    EXPECT_TRUE(Downloads::WaitAll(10));
    EXPECT_EQ(d->error(), "aborted");  // what completed afterwards is not delivered
    EXPECT_TRUE(d->bytes().empty());

    // The caller's pointer is all that keeps a request going, so releasing it cancels the download
    // without a call to Abort.
    Download::Get(FileUrl(path)).reset();  // dropped at once
    EXPECT_EQ(Downloads::active(), 0);
    EXPECT_TRUE(Downloads::WaitAll(10));
}

// An owner kept in a static of its own, made before the downloads' bookkeeping,
// is destroyed after it at exit; aborting then must not touch what is gone.
TEST(FileDownloadDeathTest, AnOwnerOutlivingTheStaticsMayStillAbortAtExit) {
    // Downloads use threads, and a plain fork of a process with threads may deadlock. In this
    // style the child starts the binary afresh and runs this test from its beginning, so it makes
    // its own directory and file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::test::TempDir dir;
    const std::string url = FileUrl(dir.Write("late.txt", "late"));
    EXPECT_EXIT(
        {
            struct LateOwner {
                std::shared_ptr<Download> d;
                // Runs inside std::exit, which destroys statics in the reverse order of their
                // construction. The owner is constructed before Get is called, so whatever Get
                // sets up first is already gone here.
                ~LateOwner() {
                    if (d) d->Abort();
                }
            };
            static LateOwner owner;
            owner.d = Download::Get(url);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FileDownload, BundleAndTextureResults) {
    engine::test::TempDir dir;
    engine::BundleWriter w("ui/icons");
    ASSERT_TRUE(w.Add("note", engine::AssetType::Text, engine::test::Bytes("in a bundle")));
    auto bundlePath = dir.Write("icons.bundle", w.Write());
    engine::Texture2D tex(4, 4);
    auto pngPath = dir.Write("t.png", tex.EncodeToPNG());
    auto junkPath = dir.Write("junk.bin", "not a bundle, not an image");

    auto d = Finish(Download::Get(FileUrl(bundlePath)));
    engine::Handle<engine::AssetBundle> b = d->assetBundle();
    ASSERT_TRUE(b);
    // Later calls must give the same handle, since building a second bundle from the same bytes
    // would leave the caller with two to unload.
    EXPECT_EQ(d->assetBundle(), b);  // made once
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("note")->text(), "in a bundle");
    b->Unload(true);

    auto t = Finish(Download::Get(FileUrl(pngPath)));
    ASSERT_TRUE(t->texture());
    EXPECT_EQ(t->texture()->width(), 4);

    engine::test::LogCapture log;
    // The download itself succeeds; only turning the bytes into a bundle or a texture fails. Each
    // attempt logs one error, hence the two.
    auto j = Finish(Download::Get(FileUrl(junkPath)));
    EXPECT_FALSE(j->assetBundle());
    EXPECT_FALSE(j->texture());
    EXPECT_EQ(log.Count(engine::LogType::Error, "junk.bin"), 2);  // each names the address
    // Nothing pumps between this and the check, so the request is still unfinished however fast
    // its thread is.
    auto early = Download::Get(FileUrl(junkPath));
    EXPECT_FALSE(early->assetBundle());  // not finished yet
    Finish(early);
    engine::Assets::UnloadUnused();
}

TEST(DownloadUrl, RedactKeepsOnlyWhatLogsMayShow) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://h:8/a/b.gz?token=1&x=2", "http://h:8/a/b.gz"},
        {"https://user:pw@h/p#frag", "https://h/p"},
        {"file:///var/x.bundle?637", "file:///var/x.bundle"},
        {"http://h/p@q", "http://h/p@q"},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Download::RedactUrl(in), out) << in;
}

TEST(WWWFormTest, EncodesFields) {
    engine::WWWForm f;
    f.AddField("name", "木 瓜&=");
    f.AddField("n", 7);
    // Fields keep the order they were added in. Text is escaped byte by byte as UTF-8, so one
    // character becomes three escapes, and a space becomes %20, not a plus sign.
    EXPECT_EQ(f.EncodedFields(), "name=%E6%9C%A8%20%E7%93%9C%26%3D&n=7");
    EXPECT_FALSE(f.multipart());
    // One file is enough to switch the whole form to multipart. No file name is passed here, so a
    // default one is filled in.
    f.AddBinaryData("file", {1, 2});
    EXPECT_TRUE(f.multipart());
    EXPECT_EQ(f.files()[0].fileName, "file.dat");
}

}  // namespace
