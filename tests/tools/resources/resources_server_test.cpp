// The development resource server, and the engine's downloads over HTTP
// against it.
#include "resources_server.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "EngineTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Download.h"
#include "engine/io/Gzip.h"

namespace {

using devserver::ResourcesOptions;
using devserver::ResourcesServer;
using engine::Download;
using engine::Downloads;

// The character at offset i is i % 10, so a body shows which bytes of the file arrived: offsets 95
// to 99 read "56789". An n of zero gives an empty string.
std::string Digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char('0' + i % 10);
    return s;
}

// Pumps until the request is done (or the time is up).
bool PumpUntilDone(const std::shared_ptr<Download>& d, double seconds = 10) {
    // The steady clock keeps a change of the wall clock from moving the deadline. The seconds
    // become whole milliseconds, so 0.3 gives 300.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (!d->isDone() && std::chrono::steady_clock::now() < until) {
        Downloads::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks the request again instead of reporting that the loop ran out of time, so one that the
    // last pump finished still counts as done.
    return d->isDone();
}

// One request and its whole answer over a plain socket (the server closes
// because the request asks it to).
std::string Raw(int port, const std::string& request) {
    // Sends the request byte for byte, so a test can use targets, versions and headers that an
    // HTTP client might tidy up or refuse. The result is the status line, headers and body in one
    // string.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        // This text holds no status line, so a caller that looks for one fails and can print the
        // reason.
        return "connect failed";
    }
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string out;
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // The 5 seconds bound each silence, not the whole exchange. When a server leaves the
        // connection open, what has come in so far is returned after that wait.
        if (::poll(&p, 1, 5000) <= 0) break;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // Zero is the server's orderly close, the usual end here, and a negative count is a socket
        // error. Either way the bytes collected so far are returned.
        if (n <= 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

// Gives each test its own folders and a running server. Tests reach the server through Get and
// base, or through its port when they need a plain socket.
struct ServerTest : ::testing::Test {
    void SetUp() override {
        // The file on disk is already compressed. The test that fetches it unpacks the body
        // itself, which shows that the stored bytes are what comes back.
        root.Write("config/texts.txt.gz", engine::Gzip::Compress(std::string_view("1=你好\n")));
        root.Write("files/digits.txt", Digits(100));
        root.Write("files/big.bin", std::vector<uint8_t>(40 * 1024, 'b'));
        root.Write("sub dir/space.txt", "spaced");
        outside.Write("secret.txt", "outside the root");
        // The link lies inside the root but leads to the other folder. A request through it has a
        // path without any "..", so checking the text of the path alone would not stop it.
        std::filesystem::create_directory_symlink(outside.path(), root.path() / "link");
        ResourcesOptions o;
        o.root = root.path();
        o.testPaths = true;
        server = std::make_unique<ResourcesServer>(o);
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown. The
        // server object exists by then, so the Stop there has something to act on.
        ASSERT_TRUE(server->Start(&error)) << error;
        // Read only after Start has succeeded, since the address includes the port the server
        // listens on.
        base = server->baseUrl();
    }
    void TearDown() override {
        // Transfers end first, so none is still running against the server when it stops. One test
        // stops the server itself, so the Stop below must also cope with a second call.
        Downloads::Shutdown();
        server->Stop();
    }
    // Uses EXPECT because the ASSERT macros only work in functions returning void. A request that
    // ran out of time is still returned, and the caller's own checks then judge it.
    std::shared_ptr<Download> Get(const std::string& path) {
        auto d = Download::Get(base + path);
        EXPECT_TRUE(PumpUntilDone(d)) << path;
        return d;
    }
    // Members are destroyed in reverse order, so the server object goes before the folders it
    // serves from.
    engine::test::TempDir root, outside;
    std::unique_ptr<ResourcesServer> server;
    std::string base;
};

TEST_F(ServerTest, ServesFilesWithLengthAndIgnoresTheQuery) {
    for (std::string path : {"/files/digits.txt", "/files/digits.txt?v=63800000000", "/files/digits.txt#x"}) {
        auto d = Get(path);
        EXPECT_EQ(d->error(), "") << path;
        EXPECT_EQ(d->responseCode(), 200);
        EXPECT_EQ(d->text(), Digits(100));
        // The client keeps header names in lower case, while the server writes "Content-Length". A
        // missing header makes at() throw, which fails the test.
        EXPECT_EQ(d->responseHeaders().at("content-length"), "100");
        EXPECT_EQ(d->progress(), 1.0f);
    }
    auto spaced = Get("/sub%20dir/space.txt");
    EXPECT_EQ(spaced->text(), "spaced");
    auto gz = Get("/config/texts.txt.gz");
    EXPECT_EQ(engine::Gzip::DecompressText(gz->bytes()), "1=你好\n");
}

TEST_F(ServerTest, CompletionsArriveOnlyThroughPump) {
    auto d = Download::Get(base + "/files/digits.txt");
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // This loop must not pump. It waits on the server's own request count, so the answer can
    // arrive while the download has had no chance to show it.
    while (server->requests() < 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the answer is long in by now
    EXPECT_FALSE(d->isDone());
    EXPECT_TRUE(d->bytes().empty());
    EXPECT_TRUE(PumpUntilDone(d));
    EXPECT_EQ(d->text(), Digits(100));
}

// Both ends of a range are inclusive, and a last of -1 leaves it open: 95 and -1 on 100 bytes give
// bytes 95 to 99, five characters. An end past the file is cut back, so 98 to 500 gives 98 and 99.
// A start at 100 lies past the last byte, hence 416.
TEST_F(ServerTest, RangedGets) {
    struct Case {
        int64_t first, last;
        std::string header;  // raw Range header instead of first/last
        int code;
        std::string body, contentRange;
    };
    const std::vector<Case> cases = {
        {0, 9, "", 206, "0123456789", "bytes 0-9/100"},  {95, -1, "", 206, "56789", "bytes 95-99/100"},
        {98, 500, "", 206, "89", "bytes 98-99/100"},     {-1, -1, "bytes=-3", 206, "789", "bytes 97-99/100"},
        {-1, -1, "bytes=0-1,5-6", 200, Digits(100), ""},  // several ranges: the whole file
        {-1, -1, "bytes=x-y", 200, Digits(100), ""},      // unusable: ignored
        {100, -1, "", 416, "", "bytes */100"},
    };
    for (const Case& c : cases) {
        Download::Request r;
        r.url = base + "/files/digits.txt";
        r.rangeFirst = c.first;
        r.rangeLast = c.last;
        // Set only when the case has a header of its own. Those cases keep both numbers at -1, so
        // the request carries no second range.
        if (!c.header.empty()) r.headers["Range"] = c.header;
        auto d = Download::Start(r);
        ASSERT_TRUE(PumpUntilDone(d));
        std::string label = std::to_string(c.first) + "-" + std::to_string(c.last) + " " + c.header;
        EXPECT_EQ(d->responseCode(), c.code) << label;
        EXPECT_EQ(d->text(), c.body) << label;
        auto it = d->responseHeaders().find("content-range");
        // A missing header reads as an empty string, which is what the cases answered with the
        // whole file expect.
        EXPECT_EQ(it == d->responseHeaders().end() ? "" : it->second, c.contentRange) << label;
        EXPECT_EQ(d->error(), c.code == 416 ? "416 Range Not Satisfiable" : "") << label;
    }
}

TEST_F(ServerTest, ErrorTexts) {
    // A port that nobody listens on.
    ResourcesOptions o;
    o.root = root.path();
    // Starting a server and stopping it again yields a port that was free a moment ago. Its
    // address has to be taken before the Stop.
    auto closed = std::make_unique<ResourcesServer>(o);
    ASSERT_TRUE(closed->Start(nullptr));
    std::string closedBase = closed->baseUrl();
    closed->Stop();

    struct Case {
        std::string url;
        std::string error;  // contained in the error text
        int code;
    };
    // The dropped transfer has code 200 and still an error: the status line came before the
    // connection was cut, so the code alone does not prove success. With no connection there is no
    // status, hence 0. "onnect" leaves out the first letter so that either case of it matches.
    const std::vector<Case> cases = {
        {base + "/files/nothing.txt", "404 Not Found", 404},
        {base + "/__fault/404/files/digits.txt", "404 Not Found", 404},
        {base + "/__fault/status/503", "503 Service Unavailable", 503},
        {base + "/__fault/status/500", "500 Internal Server Error", 500},
        {base + "/__fault/drop/files/big.bin", "transfer closed", 200},
        {closedBase + "/files/digits.txt", "onnect", 0},
    };
    for (const Case& c : cases) {
        auto d = Download::Get(c.url);
        ASSERT_TRUE(PumpUntilDone(d)) << c.url;
        EXPECT_NE(d->error().find(c.error), std::string::npos) << c.url << ": " << d->error();
        EXPECT_EQ(d->responseCode(), c.code) << c.url;
    }
}

TEST_F(ServerTest, FailureLogsCarryNoQueryString) {
    // Must exist before the request starts, or the warning would be logged before anything
    // captures it.
    engine::test::LogCapture log;
    auto d = Get("/__fault/404/config/texts.txt.gz?token=SECRET&user=42");
    EXPECT_EQ(d->error(), "404 Not Found");
    // The request keeps its full address for the caller, and only the logged form leaves the query
    // out. Every captured line is searched below, not just the warning that was counted.
    EXPECT_EQ(d->url(), base + "/__fault/404/config/texts.txt.gz?token=SECRET&user=42");
    ASSERT_EQ(log.Count(engine::LogType::Warning, "/__fault/404/config/texts.txt.gz: 404 Not Found"), 1);
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find("SECRET"), std::string::npos) << line.message;
}

TEST_F(ServerTest, ARequestThatNeverFinishesTimesOutOrIsAborted) {
    Download::Request r;
    r.url = base + "/__fault/hang/files/digits.txt";
    // The timeout is far below the 10 seconds that PumpUntilDone allows, so the request has to end
    // by its own limit. The check for less than 5 seconds confirms that.
    r.timeoutSeconds = 0.3;
    auto timed = Download::Start(r);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntilDone(timed, 10));
    EXPECT_NE(timed->error().find("timed out"), std::string::npos) << timed->error();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    auto hung = Download::Get(base + "/__fault/hang/x");
    // At least 100 ms of pumping, which shows that the request really hangs before it is aborted.
    for (int i = 0; i < 50; ++i) {
        Downloads::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(hung->isDone());
    hung->Abort();
    // No pump runs between the Abort and this check: the request must be done, with its error set,
    // as soon as Abort returns.
    EXPECT_TRUE(hung->isDone());
    EXPECT_EQ(hung->error(), "aborted");
    EXPECT_EQ(Downloads::active(), 0);
    // The server and the transfer thread carry on.
    EXPECT_EQ(Get("/files/digits.txt")->error(), "");
    // A request left hanging does not keep the server from stopping.
    auto left = Download::Get(base + "/__fault/hang/y");
    // Gives the request time to reach the server. Stopped earlier, the server might never have had
    // it hanging.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server->Stop();
    EXPECT_TRUE(PumpUntilDone(left, 10));
    // Only the presence of an error is checked, because its text depends on how the connection
    // ended.
    EXPECT_NE(left->error(), "");
}

// Waits until the server has read `n` requests (the bound only ends a run
// that hangs).
bool ServerHas(const ResourcesServer& server, int n) {
    // Does not pump. The callers wait for prepared fetches, which must get to the server without
    // Downloads::Pump.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.requests() < n && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server.requests() >= n;
}

Download::Request RequestFor(std::string url) {
    Download::Request r;
    r.url = std::move(url);
    return r;
}

// PrepareFetch sets a transfer up, Send starts it, and Wait blocks until it ends and hands over
// the result. Nothing in this test pumps, so these fetches do not depend on the completions that
// Pump delivers.
TEST_F(ServerTest, AFetchInStepsIsOutAtSendAndEndsAtWait) {
    // Both set up at once; the second is sent once the first has ended.
    auto first = Download::PrepareFetch(RequestFor(base + "/files/digits.txt"));
    auto second = Download::PrepareFetch(RequestFor(base + "/files/big.bin"));
    EXPECT_FALSE(first->sent());
    first->Send();
    EXPECT_TRUE(first->sent());
    ASSERT_TRUE(ServerHas(*server, 1));  // out before anyone waits for it
    Download::Result a = first->Wait();
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.responseCode, 200);
    EXPECT_EQ(std::string(a.bytes.begin(), a.bytes.end()), Digits(100));
    EXPECT_EQ(server->requests(), 1);  // the second waits for its Send
    second->Send();
    ASSERT_TRUE(ServerHas(*server, 2));
    Download::Result b = second->Wait();
    EXPECT_EQ(b.error, "");
    EXPECT_EQ(b.bytes, std::vector<uint8_t>(40 * 1024, 'b'));
    // A handle used before, on the kept connection; a second Wait has
    // nothing left.
    auto ranged = RequestFor(base + "/files/digits.txt");
    // The last byte is left at its default, which leaves the range open: from 95 to the end of the
    // 100 bytes.
    ranged.rangeFirst = 95;
    auto third = Download::PrepareFetch(ranged);
    third->Send();
    ASSERT_TRUE(ServerHas(*server, 3));
    Download::Result c = third->Wait();
    EXPECT_EQ(c.responseCode, 206);
    EXPECT_EQ(std::string(c.bytes.begin(), c.bytes.end()), "56789");
    // The first Wait took the result, so a second one must return an error, neither blocking nor
    // giving the bytes again.
    EXPECT_NE(third->Wait().error, "");
    // The address is refused without a Send, and the refusal comes out of Wait like any other
    // failure.
    EXPECT_EQ(Download::PrepareFetch(RequestFor("ftp://127.0.0.1/x"))->Wait().error, "unsupported address");
}

TEST_F(ServerTest, AFetchDroppedOrCancelledEndsItsTransfer) {
    auto dropped = Download::PrepareFetch(RequestFor(base + "/__fault/hang/x"));
    dropped->Send();
    ASSERT_TRUE(ServerHas(*server, 1));
    dropped.reset();  // does not wait for the answer that never comes
    // The fetch is given the address of this flag, so the flag is declared first and outlives it.
    std::atomic<bool> cancel{false};
    auto cancelled = Download::PrepareFetch(RequestFor(base + "/__fault/hang/y"), &cancel);
    cancelled->Send();
    ASSERT_TRUE(ServerHas(*server, 2));
    // The delay lets the main thread get into Wait, so the flag changes while Wait is blocking.
    // The server never answers this request, so only the flag can end it as "aborted".
    std::thread stop([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    EXPECT_EQ(cancelled->Wait().error, "aborted");
    // A std::thread destroyed while still joinable ends the program. The check above is therefore
    // an EXPECT, which lets the test reach this line even when it fails.
    stop.join();
    // The thread's next fetch goes through.
    Download::Result after = Download::Fetch(RequestFor(base + "/files/digits.txt"));
    EXPECT_EQ(after.error, "");
    EXPECT_EQ(after.bytes.size(), 100u);
}

TEST_F(ServerTest, ProgressIsReportedWhileBytesArrive) {
    auto d = Download::Get(base + "/__fault/slow/files/big.bin");  // 40 pieces, 20 ms apart
    float lastProgress = 0;
    int64_t lastBytes = 0;
    // The pieces take about 800 ms in all and the loop looks every 5 ms or so, which leaves many
    // chances to see a value between 0.1 and 0.9. Progress that jumped from 0 to 1 would leave
    // this false.
    bool sawMiddle = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!d->isDone() && std::chrono::steady_clock::now() < until) {
        Downloads::Pump();
        // Neither the fraction nor the byte count may go back from one pump to the next. Equal
        // values are fine, since a pump may find nothing new.
        EXPECT_GE(d->progress(), lastProgress);
        EXPECT_GE(d->bytesDownloaded(), lastBytes);
        lastProgress = d->progress();
        lastBytes = d->bytesDownloaded();
        if (!d->isDone() && lastProgress > 0.1f && lastProgress < 0.9f) sawMiddle = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(d->isDone());
    EXPECT_TRUE(sawMiddle);
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->bytesDownloaded(), 40 * 1024);
    EXPECT_EQ(d->progress(), 1.0f);
}

// The echo path returns the body it received, with the method and content type in x-echo headers,
// so the test sees what went over the wire. In a plain form each UTF-8 byte of the name is
// percent-encoded: two characters of three bytes become six escapes.
TEST_F(ServerTest, FormPostsReachTheServer) {
    engine::WWWForm form;
    form.AddField("user", "木瓜");
    form.AddField("n", 3);
    auto d = Download::Post(base + "/__echo", form);
    ASSERT_TRUE(PumpUntilDone(d));
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->responseHeaders().at("x-echo-method"), "POST");
    EXPECT_EQ(d->responseHeaders().at("x-echo-content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(d->text(), "user=%E6%9C%A8%E7%93%9C&n=3");

    engine::WWWForm multi;
    multi.AddField("kind", "voice");
    multi.AddBinaryData("clip", {0, 1, 2, 3}, "v.amr", "audio/amr");
    auto m = Download::Post(base + "/__echo", multi);
    ASSERT_TRUE(PumpUntilDone(m));
    std::string type = m->responseHeaders().at("x-echo-content-type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    // The check above fixed the start of the header, so the first '=' is the one right before the
    // boundary.
    std::string boundary = type.substr(type.find('=') + 1);
    std::string body = m->text();
    EXPECT_NE(body.find("--" + boundary + "\r\nContent-Disposition: form-data; name=\"kind\"\r\n\r\nvoice\r\n"),
              std::string::npos);
    // The explicit length of 4 is needed because the data begins with a zero byte. Built from the
    // literal alone, the string would be empty.
    EXPECT_NE(body.find("filename=\"v.amr\"\r\nContent-Type: audio/amr\r\n\r\n" + std::string("\0\1\2\3", 4)),
              std::string::npos);
    // Two hyphens after the boundary mark the end of a multipart body. Without them the last part
    // would not be closed.
    EXPECT_NE(body.find("--" + boundary + "--"), std::string::npos);

    auto raw =
        Download::Post(base + "/__echo", engine::test::Bytes("{\"a\":1}"), {{"Content-Type", "application/json"}});
    ASSERT_TRUE(PumpUntilDone(raw));
    EXPECT_EQ(raw->text(), "{\"a\":1}");
    EXPECT_EQ(raw->responseHeaders().at("x-echo-content-type"), "application/json");
    // Files cannot be posted to.
    auto refused = Download::Post(base + "/files/digits.txt", engine::test::Bytes("x"));
    ASSERT_TRUE(PumpUntilDone(refused));
    EXPECT_EQ(refused->error(), "405 Method Not Allowed");
}

TEST_F(ServerTest, ManyDownloadsAtOnce) {
    std::vector<std::shared_ptr<Download>> all;
    // Even entries ask for the 40 KiB file and odd ones for the 100 bytes. The loop below uses the
    // same parity, so an answer handed to the wrong request shows up in its size.
    for (int i = 0; i < 30; ++i) all.push_back(Download::Get(base + (i % 2 ? "/files/digits.txt" : "/files/big.bin")));
    EXPECT_TRUE(Downloads::WaitAll(20));
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(all[i]->isDone()) << i;
        EXPECT_EQ(all[i]->error(), "") << i;
        EXPECT_EQ(all[i]->bytes().size(), i % 2 ? 100u : 40u * 1024) << i;
    }
}

TEST_F(ServerTest, SizeBoundsStopOversizedAnswersEarly) {
    struct Case {
        std::string path;
        int64_t maxBytes;
        bool ok;
    };
    // The bound is inclusive: 40960 bytes pass with a bound of 40960 and fail with 40959. The
    // endless answer announces no length, so it can only be stopped by counting what arrives.
    const std::vector<Case> cases = {
        {"/files/big.bin", 40 * 1024, true},       // exactly the bound
        {"/files/big.bin", 40 * 1024 - 1, false},  // refused on its length
        {"/__fault/huge/", 1 << 20, false},        // 2 GiB announced
        {"/__fault/endless/", 1 << 20, false},     // no length: stopped as it grows
        {"/__fault/slow/files/big.bin", 10 * 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " bound " + std::to_string(c.maxBytes));
        engine::test::LogCapture log;
        Download::Request r;
        r.url = base + c.path;
        r.maxBytes = c.maxBytes;
        auto d = Download::Start(r);
        ASSERT_TRUE(PumpUntilDone(d));
        if (c.ok) {
            EXPECT_EQ(d->error(), "");
            // Holds because the one accepted case has a bound equal to the size of its file.
            EXPECT_EQ(int64_t(d->bytes().size()), c.maxBytes);
        } else {
            EXPECT_EQ(d->error(), "response larger than " + std::to_string(c.maxBytes) + " bytes");
            // A refused answer leaves no partial body behind, and the byte count never passes the
            // bound, even where the server would go on sending.
            EXPECT_TRUE(d->bytes().empty());
            EXPECT_LE(d->bytesDownloaded(), c.maxBytes);
            EXPECT_TRUE(log.Contains("response larger than"));
        }
    }
    // A HEAD request only learns the length: no bound applies.
    Download::Request head;
    head.url = base + "/files/big.bin";
    head.method = "HEAD";
    // Far below the 40960 bytes the answer announces, so applying the bound to the announced
    // length would fail this request.
    head.maxBytes = 10;
    auto h = Download::Start(head);
    ASSERT_TRUE(PumpUntilDone(h));
    EXPECT_EQ(h->error(), "");
    EXPECT_EQ(h->responseHeaders().at("content-length"), "40960");
    EXPECT_EQ(Download::Request{}.maxBytes, Download::kDefaultMaxBytes);
    EXPECT_LE(Download::kDefaultMaxBytes, int64_t(64) << 20);
}

// With a target file the body goes to disk and bytes() stays empty. The file may exist only after
// a complete success: an error status, a passed bound or a cut connection leaves neither the
// target nor its ".part" file.
TEST_F(ServerTest, AFileTargetTakesTheBodyInsteadOfMemory) {
    engine::test::TempDir out;
    struct Case {
        std::string path;
        int64_t maxBytes;
        size_t expected;  // bytes in the file; npos: no file
    };
    // A bound of 0 does not mean that no bytes are allowed, as the first case brings 40960 with
    // it.
    const std::vector<Case> cases = {
        {"/files/big.bin", 0, 40 * 1024},
        {"/__fault/slow/files/digits.txt", 0, 100},
        {"/files/empty-does-not-exist", 0, std::string::npos},  // 404
        {"/__fault/endless/", 256 * 1024, std::string::npos},   // over the bound
        {"/__fault/drop/files/big.bin", 0, std::string::npos},  // cut off
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new name for each case, so a file left by an earlier one cannot decide the result of
        // the next.
        const auto target = out.path() / ("f" + std::to_string(n++));
        Download::Request r;
        r.url = base + c.path;
        r.maxBytes = c.maxBytes;
        r.toFile = target.string();
        auto d = Download::Start(r);
        ASSERT_TRUE(PumpUntilDone(d));
        EXPECT_TRUE(d->bytes().empty());
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
        if (c.expected == std::string::npos) {
            EXPECT_NE(d->error(), "");
            EXPECT_FALSE(std::filesystem::exists(target));
        } else {
            EXPECT_EQ(d->error(), "");
            ASSERT_TRUE(std::filesystem::exists(target));
            EXPECT_EQ(std::filesystem::file_size(target), c.expected);
            // The count covers bytes written to the file, although none of them are held in
            // memory.
            EXPECT_EQ(d->bytesDownloaded(), int64_t(c.expected));
        }
    }
    // A file:// source streams the same way.
    const auto copy = out.path() / "copy.bin";
    Download::Request r;
    r.url = "file://" + (root.path() / "files/big.bin").string();
    r.toFile = copy.string();
    auto d = Download::Start(r);
    ASSERT_TRUE(PumpUntilDone(d));
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(std::filesystem::file_size(copy), 40u * 1024);
}

TEST_F(ServerTest, ConnectionsBeyondTheCapAreTurnedAway) {
    std::vector<int> fds;
    // These connections send nothing. Each takes up a place merely by being open.
    for (int i = 0; i < ResourcesServer::kMaxConnections; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(server->port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        fds.push_back(fd);
    }
    // The accept loop takes them in its own time; one more past the cap is
    // answered 503 and closed, not given a thread.
    std::string answer;
    // connect succeeds once the system has queued the connection, which can be before the server
    // accepts it. The cap may therefore not be reached on the first try, hence the repeats.
    for (int tries = 0; tries < 50 && answer.find("503") == std::string::npos; ++tries) {
        answer = Raw(server->port(), "GET /files/digits.txt HTTP/1.1\r\nConnection: close\r\n\r\n");
        if (answer.find("503") == std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_NE(answer.find("HTTP/1.1 503"), std::string::npos) << answer;
    for (int fd : fds) ::close(fd);
    // Once they are gone the server serves again.
    std::string again;
    // The server notices the closed sockets some time after the close, so an early try may still
    // be turned away.
    for (int tries = 0; tries < 100 && again.find("200 OK") == std::string::npos; ++tries) {
        again = Raw(server->port(), "GET /files/digits.txt HTTP/1.1\r\nConnection: close\r\n\r\n");
        if (again.find("200 OK") == std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(again.find("200 OK"), std::string::npos) << again;
}

TEST_F(ServerTest, BundlesOverHttp) {
    engine::BundleWriter w("ui/common");
    ASSERT_TRUE(w.Add("hello", engine::AssetType::Text, engine::test::Bytes("served")));
    // Written while the server is already running, so files added after Start have to be found
    // too.
    root.Write("ui/common.bundle", w.Write());
    auto d = Get("/ui/common.bundle?637");
    auto b = d->assetBundle();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("hello")->text(), "served");
    b->Unload(true);
}

// Uses plain sockets so that the ".." parts reach the server as written. The escapes %2e and %2f
// stand for '.' and '/', so they must be judged after decoding. A bad escape or a zero byte is a
// malformed request and gets 400, while a path that leads out of the root, or names a folder, gets
// 404 like a missing file.
TEST_F(ServerTest, PathsStayInsideTheRoot) {
    const int port = server->port();
    struct Case {
        std::string target;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"/files/digits.txt", "HTTP/1.1 200 OK"},
        {"/../secret.txt", "HTTP/1.1 404"},
        {"/files/../../secret.txt", "HTTP/1.1 404"},
        {"/%2e%2e/secret.txt", "HTTP/1.1 404"},
        {"/files/..%2f..%2fsecret.txt", "HTTP/1.1 404"},
        {"/link/secret.txt", "HTTP/1.1 404"},
        {"/files/%00digits.txt", "HTTP/1.1 400"},
        {"/files/%zz", "HTTP/1.1 400"},
        {"/files", "HTTP/1.1 404"},
        {"relative", "HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        std::string answer = Raw(port, "GET " + c.target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        // rfind with position 0 matches only at the very start, so the answer must begin with this
        // status.
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << c.target << ": " << answer.substr(0, 40);
        // This is the content of secret.txt, which must not appear whatever the status says.
        EXPECT_EQ(answer.find("outside the root"), std::string::npos) << c.target;
        EXPECT_NE(answer.find("Content-Length: "), std::string::npos) << c.target;
    }
}

TEST_F(ServerTest, SpeaksPlainHttp) {
    const int port = server->port();
    std::string head = Raw(port, "HEAD /files/digits.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_NE(head.find("Content-Length: 100\r\n"), std::string::npos);
    // The answer ends with the blank line that closes the headers, even though they announce 100
    // bytes.
    EXPECT_EQ(head.substr(head.size() - 4), "\r\n\r\n");  // no body
    // Two requests on one connection, then the second asks to close.
    std::string two = Raw(port,
                          "GET /files/digits.txt HTTP/1.1\r\nHost: x\r\nRange: bytes=0-1\r\n\r\n"
                          "GET /files/digits.txt HTTP/1.1\r\nHost: x\r\nRange: bytes=2-3\r\nConnection: close\r\n\r\n");
    // The body "01" is followed directly by the next status line. Both answers came over one
    // connection, in order, and the first was exactly as long as announced.
    EXPECT_NE(two.find("\r\n\r\n01HTTP/1.1 206"), std::string::npos) << two;
    EXPECT_EQ(two.substr(two.size() - 2), "23");
    EXPECT_EQ(Raw(port, "BROKEN\r\n\r\n").rfind("HTTP/1.1 400", 0), 0u);
    EXPECT_EQ(Raw(port, "GET / HTTP/2.0\r\n\r\n").rfind("HTTP/1.1 400", 0), 0u);
    EXPECT_EQ(Raw(port, "GET /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n").rfind("HTTP/1.1 501", 0), 0u);
    // The long line has no colon, so it is no valid header either. The expected 431 means that the
    // size is judged before the form.
    EXPECT_EQ(Raw(port, "GET /x HTTP/1.1\r\n" + std::string(20000, 'a') + "\r\n\r\n").rfind("HTTP/1.1 431", 0), 0u);
}

TEST(ResourcesServerOptions, ListensOnLoopbackOnly) {
    engine::test::TempDir root;
    // Covers the addresses that mean every interface, in IPv4 and IPv6, private network addresses
    // and a host name. Start must fail for each one and name the rule in its error.
    for (std::string host : {"0.0.0.0", "10.1.2.3", "192.168.0.1", "example.com", "::"}) {
        ResourcesOptions o;
        o.root = root.path();
        o.host = host;
        ResourcesServer s(o);
        std::string error;
        EXPECT_FALSE(s.Start(&error)) << host;
        EXPECT_NE(error.find("loopback only"), std::string::npos) << host;
    }
    ResourcesOptions missing;
    missing.root = root.path() / "none";
    ResourcesServer s(missing);
    std::string error;
    EXPECT_FALSE(s.Start(&error));
    EXPECT_NE(error.find("not a folder"), std::string::npos);
}

TEST(ResourcesServerOptions, ServesOnIpv6Loopback) {
    engine::test::TempDir root;
    root.Write("a.txt", "six");
    ResourcesOptions o;
    o.root = root.path();
    o.host = "::1";
    ResourcesServer s(o);
    std::string error;
    if (!s.Start(&error)) GTEST_SKIP() << "no IPv6 loopback here: " << error;
    auto d = Download::Get(s.baseUrl() + "/a.txt");
    ASSERT_TRUE(PumpUntilDone(d));
    EXPECT_EQ(d->text(), "six");
    // In a URL an IPv6 address stands in brackets, which keep its colons apart from the one before
    // the port.
    EXPECT_EQ(s.baseUrl().rfind("http://[::1]:", 0), 0u);
    // This test has no fixture to do it. Transfers are shut down here, before the local server is
    // destroyed at the end of the scope.
    Downloads::Shutdown();
}

}  // namespace
