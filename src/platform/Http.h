// The HTTP request client: asynchronous GET and form POST on a worker
// thread (libcurl), completions handed to the main thread.
//
// Defaults in force for every request: a 10-second time-out for the whole
// exchange (settable), redirects followed (http and https only), compressed
// replies accepted, cookies kept for the session. A POST uses a connection
// of its own, so it is never sent twice behind the caller's back. A reply with any status
// is a reply; only transport trouble (no connection, time-out, cancel,
// dropped connection) is a failure. Failures are logged without the URL's
// query string and without the request body.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    // A form POST: the fields in this order, URL-encoded as the body.
    bool form = false;
    FormFields formFields;
    // Any other body (sent as is) and its content type.
    std::string body;
    std::string contentType;
    double timeoutSeconds = 0;  // 0: the client's default

    static HttpRequest Get(std::string url);
    static HttpRequest FormPost(std::string url, FormFields fields);
};

struct HttpResponse {
    int status = 0;  // 0 when there was no reply
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // of the last reply (after redirects)
    std::string error;                                         // empty: a reply arrived
    bool timedOut = false;
    bool failed() const { return !error.empty(); }
    // The first header of that name (any case), or empty.
    std::string header(std::string_view name) const;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    // Starts the request and returns at once; `done` runs once on the main
    // thread. The id cancels it.
    static uint64_t Send(HttpRequest request, Completion done);
    // Cancels a running request: its completion gets the error "cancelled".
    static void Cancel(uint64_t id);
    // Blocks the calling thread (never the main thread's pump) until done.
    static HttpResponse SendSynchronous(const HttpRequest& request);

    static void SetDefaultTimeout(double seconds);  // <= 0: back to 10 s
    static double DefaultTimeout();
    // Requests started and not yet completed.
    static int InFlight();

    // scheme://host[:port]/path of a URL, without user info, query or fragment.
    static std::string RedactUrl(std::string_view url);
    // Percent-encoding of everything but unreserved characters (RFC 3986).
    static std::string PercentEncode(std::string_view text);
    // "k1=v1&k2=v2", keys and values percent-encoded.
    static std::string FormEncode(const FormFields& fields);
};

}  // namespace platform
