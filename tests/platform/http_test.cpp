// The HTTP request client against a scripted local server.
#include <gtest/gtest.h>
#include <zlib.h>

#include "PlatformTestSupport.h"

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::MainThread;

namespace {

// Turns the asynchronous Send into a plain call for the tests: it pumps the main thread until the
// callback has stored a copy of the reply, for at most `wait` seconds. The callback holds this
// function's locals by reference, so it has to run before the function returns.
HttpResponse SendAndWait(HttpRequest r, double wait = 10) {
    HttpResponse got;
    bool done = false;
    HttpClient::Send(std::move(r), [&](const HttpResponse& reply) {
        EXPECT_TRUE(MainThread::IsMainThread());
        got = reply;
        done = true;
    });
    EXPECT_TRUE(MainThread::RunUntil([&] { return done; }, wait));
    return got;
}

std::string Gzip(const std::string& text) {
    z_stream z{};
    // Window bits of 31 are 15 for the largest window plus 16, which makes zlib write a gzip
    // header and trailer instead of its own wrapper. The server can then truthfully label the body
    // as gzip.
    deflateInit2(&z, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // Short text can grow when packed, since the gzip wrapper alone takes 18 bytes. The 64 spare
    // bytes let the single deflate call below finish: the 13 characters used in the redirect test
    // get 77 bytes.
    std::string out(text.size() + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer to the bytes really written; total_out has to be read before deflateEnd.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace

TEST(Http, FormPostEncodesEveryFieldAndCompletesOnTheMainThread) {
    platform::test::Sandbox sandbox;
    platform::test::Server server([](const platform::test::Request& r) {
        platform::test::Reply reply;
        // The body is echoed as it arrived and the method goes back in a header, so the checks
        // below see what was sent over the wire.
        reply.body = r.body;
        reply.headers.push_back("X-Method: " + r.method);
        return reply;
    });
    auto reply =
        SendAndWait(HttpRequest::FormPost(server.url("/f"), {{"user name", "a&b=c"}, {"pw", "中+/"}, {"e", ""}}));
    ASSERT_FALSE(reply.failed()) << reply.error;
    EXPECT_EQ(reply.status, 200);
    // A space becomes %20 and not a plus sign, the & and = inside a value become %26 and %3D so
    // they can't split the field, and 中 becomes its three UTF-8 bytes E4 B8 AD. The fields keep
    // their order, and an empty value still leaves its name and the equals sign.
    EXPECT_EQ(reply.body, "user%20name=a%26b%3Dc&pw=%E4%B8%AD%2B%2F&e=");
    EXPECT_EQ(reply.header("x-method"), "POST");
    EXPECT_NE(server.received().at(0).headers["content-type"].find("application/x-www-form-urlencoded"),
              std::string::npos);
}

TEST(Http, AnEmptyFormPostsAnEmptyBody) {
    platform::test::Sandbox sandbox;
    platform::test::Server server([](const platform::test::Request& r) {
        platform::test::Reply reply;
        // The brackets tell an empty form from a lost reply: a failed request would also give an
        // empty body, but not "[]".
        reply.body = "[" + r.body + "]";
        return reply;
    });
    auto reply = SendAndWait(HttpRequest::FormPost(server.url("/e"), {}));
    EXPECT_EQ(reply.body, "[]");
    EXPECT_EQ(server.received().at(0).method, "POST");
}

TEST(Http, AnErrorStatusWithABodyIsAReplyNotAFailure) {
    platform::test::Sandbox sandbox;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply reply;
        reply.status = 500;
        reply.body = "{\"error\":\"server_error\"}";
        return reply;
    });
    auto reply = SendAndWait(HttpRequest::Get(server.url("/x")));
    // failed() is about getting a reply at all, so a caller has to look at the status as well to
    // notice a 500.
    EXPECT_FALSE(reply.failed());
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "{\"error\":\"server_error\"}");
}

TEST(Http, FollowsRedirectsAcceptsGzipAndKeepsCookiesForTheSession) {
    platform::test::Sandbox sandbox;
    platform::test::Server server([](const platform::test::Request& r) {
        platform::test::Reply reply;
        // Three steps by target: /start redirects, /set hands out a cookie with a packed body, and
        // any other target answers with the Cookie header it was sent.
        if (r.target == "/start") {
            reply.status = 302;
            reply.headers = {"Location: /set"};
        } else if (r.target == "/set") {
            reply.headers = {"Set-Cookie: session=abc; Path=/", "Content-Encoding: gzip"};
            reply.body = Gzip("unpacked text");
        } else {
            auto c = r.headers.find("cookie");
            reply.body = c == r.headers.end() ? "no cookie" : c->second;
        }
        return reply;
    });
    auto first = SendAndWait(HttpRequest::Get(server.url("/start")));
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, "unpacked text");
    // Request 0 was /start, so request 1 shows that the client followed the Location header by
    // itself and resolved its relative path against the same server.
    EXPECT_EQ(server.received().at(1).target, "/set");
    auto second = SendAndWait(HttpRequest::Get(server.url("/check")));
    // The cookie was set during the first call and comes back in a separate one. Only the name and
    // value are returned; the Path attribute stays with the client.
    EXPECT_EQ(second.body, "session=abc");
}

TEST(Http, AServerSlowerThanTheTimeOutGivesAFailureNotAReply) {
    platform::test::Sandbox sandbox;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply reply;
        reply.delayMs = 1500;
        reply.body = "late";
        return reply;
    });
    // 0.3 seconds runs out well before the server's delay of 1.5 seconds, and the helper's own
    // wait of 10 seconds is long enough to see the failure delivered.
    HttpClient::SetDefaultTimeout(0.3);
    auto reply = SendAndWait(HttpRequest::Get(server.url("/slow")));
    EXPECT_TRUE(reply.failed());
    EXPECT_TRUE(reply.timedOut);
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(reply.status, 0);
}

TEST(Http, TheDefaultTimeOutIsTenSeconds) {
    EXPECT_EQ(HttpClient::DefaultTimeout(), 10.0);
    HttpClient::SetDefaultTimeout(2);
    EXPECT_EQ(HttpClient::DefaultTimeout(), 2.0);
    // Zero does not mean an endless or immediate time-out: it brings back the built-in 10 seconds.
    HttpClient::SetDefaultTimeout(0);
    EXPECT_EQ(HttpClient::DefaultTimeout(), 10.0);
}

TEST(Http, FailuresAreLoggedWithoutQueryStringOrBody) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply reply;
        reply.drop = true;
        return reply;
    });
    // One marker sits in the query string and one in the form body, so each way of leaking into
    // the log is checked separately.
    HttpRequest r = HttpRequest::FormPost(server.url("/p?access_token=QUERYSECRET"), {{"password", "BODYSECRET"}});
    auto reply = SendAndWait(std::move(r));
    EXPECT_TRUE(reply.failed());
    // The path must still be in the message, so that a failure can be traced to its request.
    EXPECT_TRUE(log.Contains("/p failed")) << log.LineWith("failed");
    EXPECT_FALSE(log.Contains("QUERYSECRET"));
    EXPECT_FALSE(log.Contains("BODYSECRET"));
}

TEST(Http, ACancelledRequestReportsCancelledOnce) {
    platform::test::Sandbox sandbox;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply reply;
        reply.delayMs = 3000;
        return reply;
    });
    int calls = 0;
    std::string error;
    uint64_t id = HttpClient::Send(HttpRequest::Get(server.url("/c")), [&](const HttpResponse& r) {
        ++calls;
        error = r.error;
    });
    // Cancelled while the server still holds its reply back for 3 seconds. The callback is not
    // skipped: it runs during the pumping below, with the error set.
    HttpClient::Cancel(id);
    ASSERT_TRUE(MainThread::RunUntil([&] { return calls > 0; }, 5));
    // Pumps a little longer after the first report, because a second one could only show up here.
    MainThread::RunFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "cancelled");
}

TEST(Http, OnlyHttpAndHttpsAreFetched) {
    platform::test::Sandbox sandbox;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        auto reply = SendAndWait(HttpRequest::Get(url));
        EXPECT_TRUE(reply.failed()) << url;
        EXPECT_TRUE(reply.body.empty()) << url;
    }
}

TEST(Http, RedactUrlKeepsSchemeHostPortAndPathOnly) {
    // User info, query and fragment go, while the port stays. In the last case the # comes before
    // the ?, so the cut has to be at whichever comes first.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h:8/a/b?token=x#f", "http://h:8/a/b"},
        {"https://user:pw@h/p", "https://h/p"},
        {"http://h?x", "http://h"},
        {"http://h/p#frag?x", "http://h/p"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(HttpClient::RedactUrl(in), out) << in;
}
