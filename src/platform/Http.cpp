/*
 * Sends HTTP requests through libcurl, either from one background thread or directly on the
 * calling thread. An asynchronous request is queued under a mutex and the worker is woken; the
 * worker sets up a curl handle, drives it with the multi interface, settles the response and posts
 * the completion to the main thread. A synchronous request goes through the same setup and
 * settling but skips the queue, so it cannot be cancelled by id and is not counted as in flight.
 * Both paths share one cookie store and one default time-out.
 */
#include "platform/Http.h"

#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/io/ServerWait.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace platform {

namespace {

constexpr double kDefaultTimeout = 10.0;

// Held behind a pointer that is not deleted, so the detached worker can still read it while the
// process shuts down. Atomic because one thread may set it while Configure reads it on another.
std::atomic<double>& DefaultTimeoutValue() {
    static auto* v = new std::atomic<double>(kDefaultTimeout);
    return *v;
}

// Cookies are shared by every request of the session.
struct Share {
    CURLSH* handle = nullptr;
    // One mutex for each kind of shared data, indexed by the value curl passes to the callbacks.
    // The worker and synchronous callers can reach the cookies at the same time, and curl relies
    // on these callbacks for the locking.
    std::mutex locks[CURL_LOCK_DATA_LAST];

    Share() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_share_init();
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Share::Lock);
        curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Share::Unlock);
        curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
    }
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Share*>(user)->locks[data].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user) { static_cast<Share*>(user)->locks[data].unlock(); }
};

Share& SharedState() {
    static Share* s = new Share();
    return *s;
}

// Curl delivers a body in pieces, so they are appended. Returning a count other than size * n
// would make curl abort the transfer.
size_t WriteBody(char* data, size_t size, size_t n, void* user) {
    static_cast<HttpResponse*>(user)->body.append(data, size * n);
    return size * n;
}

// Called with one header line at a time, line ending included. "Set-Cookie: a=1" gives the pair
// "Set-Cookie" and "a=1"; the blank line that ends the headers has no colon and is skipped.
// Repeated names stay separate entries in order of arrival.
size_t WriteHeader(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<HttpResponse*>(user);
    std::string_view line(data, size * n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.substr(0, 5) == "HTTP/") {
        r->headers.clear();  // a new reply (after a redirect or a 100 Continue)
        return size * n;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return size * n;
    std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    r->headers.emplace_back(std::string(name), std::string(value));
    return size * n;
}

// One request with what curl needs while it runs. Curl keeps raw pointers into this object
// (response, body, error buffer), so it must neither move nor die before the easy handle is
// cleaned up; the worker therefore hands it on by unique_ptr.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    HttpClient::Completion done;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    bool cancelled = false;
};

void Configure(Transfer& t) {
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Keeps curl from using signals for time-outs, which do not work well in a process with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // By curl's default a POST answered with 301, 302 or 303 continues as a GET, while 307 and 308
    // repeat the POST.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl supports
    curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");       // cookie engine on, nothing read from disk
    curl_easy_setopt(e, CURLOPT_SHARE, SharedState().handle);
    // Read when the request is configured, not when it was queued, so a changed default also
    // reaches requests the worker has not picked up yet. 2.5 seconds becomes 2500 ms, and the same
    // limit applies to connecting and to the whole exchange.
    double timeout = r.timeoutSeconds > 0 ? r.timeoutSeconds : HttpClient::DefaultTimeout();
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(timeout * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(timeout * 1000));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t.response);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t.response);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "vrtk-client-native/1.0");
    // A header name without a value removes curl's own Expect header, so a larger POST does not
    // pause for a 100 Continue before sending its body.
    t.headers = curl_slist_append(t.headers, "Expect:");
    if (r.method == "POST") {
        if (r.form) {
            t.body = HttpClient::FormEncode(r.formFields);
            t.headers = curl_slist_append(t.headers, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
        } else {
            t.body = r.body;
            std::string type =
                "Content-Type: " +
                (r.contentType.empty() ? std::string("application/x-www-form-urlencoded") : r.contentType);
            t.headers = curl_slist_append(t.headers, type.c_str());
        }
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // A POST goes out on a connection of its own: on a reused connection
        // that the server had closed, the library would send it a second
        // time by itself, and a form post must be sent exactly as often as
        // the caller asks.
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        // Curl does not copy these bytes, so they must stay in t.body until the transfer ends. The
        // explicit size lets a body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
    } else {
        // A method other than "POST" lands here, and its body and form fields are ignored.
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Set once the list is complete. Curl keeps the pointer, so the list is freed after the
    // handle.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

// Settles the response; returns the failure's log line (empty when it
// succeeded), which the main thread writes: the log is not for workers.
std::string Finish(Transfer& t, CURLcode code) {
    // Checked first, so a cancel wins over the code that came with it and is not reported as a
    // time-out.
    if (t.cancelled) {
        t.response.error = "cancelled";
    } else if (code != CURLE_OK) {
        t.response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // The buffer holds curl's detailed text but can be empty; then the general text for the
        // code is used.
        t.response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = int(status);
    }
    // A 404 reply does not get here: it has status 404 and an empty error. After a failure the
    // partial body is dropped, so it cannot pass for a reply.
    if (t.response.failed()) {
        t.response.status = 0;
        t.response.body.clear();
        return "HTTP " + t.request.method + " " + HttpClient::RedactUrl(t.request.url) + " failed: " + t.response.error;
    }
    return {};
}

class Worker {
public:
    Worker() : multi_(curl_multi_init()) {
        SharedState();
        // Started in the constructor's body, when the members declared after thread_ are
        // initialized too, since Run uses them at once.
        thread_ = std::thread([this] { Run(); });
        thread_.detach();  // lives as long as the process
    }

    uint64_t Add(HttpRequest request, HttpClient::Completion done) {
        auto t = std::make_unique<Transfer>();
        uint64_t id = ++nextId_;
        t->id = id;
        t->request = std::move(request);
        t->done = std::move(done);
        // Counted before the transfer is queued; otherwise the worker could finish it and call End
        // ahead of Begin.
        engine::ServerWait::Begin();  // ended by Complete
        {
            std::lock_guard<std::mutex> lock(mutex_);
            incoming_.push_back(std::move(t));
            ++inFlight_;
        }
        // Ends a poll in progress or makes the next one return at once, so a request queued just
        // before the worker goes to sleep is not left waiting.
        curl_multi_wakeup(multi_);
        return id;
    }

    void Cancel(uint64_t id) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            cancels_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    int InFlight() {
        std::lock_guard<std::mutex> lock(mutex_);
        return inFlight_;
    }

private:
    void Complete(std::unique_ptr<Transfer> t, CURLcode code) {
        engine::ServerWait::End();
        // Must come before the cleanup below, because it reads the status from the easy handle.
        std::string failure = Finish(*t, code);
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        t->easy = nullptr;
        t->headers = nullptr;
        auto done = std::move(t->done);
        auto response = std::make_shared<HttpResponse>(std::move(t->response));
        // Copies of the posted task share one response through the pointer. The captured worker is
        // still there when the task runs, since W never deletes it.
        MainThread::Post([this, done = std::move(done), response, failure = std::move(failure)] {
            if (!failure.empty()) NSLog(failure);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Lowered before the callback, so a completion that asks InFlight no longer finds
                // its own request in the count.
                --inFlight_;
            }
            if (done) done(*response);
        });
    }

    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> incoming;
            std::vector<uint64_t> cancels;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                incoming.swap(incoming_);
                cancels.swap(cancels_);
            }
            for (auto& t : incoming) {
                t->easy = curl_easy_init();
                Configure(*t);
                curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
                curl_multi_add_handle(multi_, t->easy);
                running_[t->id] = std::move(t);
            }
            // Handled after the incoming requests, so one that was sent and cancelled before the
            // worker woke is already in running_. An id that has finished or is unknown is
            // ignored.
            for (uint64_t id : cancels) {
                auto it = running_.find(id);
                if (it == running_.end()) continue;
                auto t = std::move(it->second);
                running_.erase(it);
                t->cancelled = true;
                Complete(std::move(t), CURLE_ABORTED_BY_CALLBACK);
            }
            int still = 0;
            curl_multi_perform(multi_, &still);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                // Copied now, because removing the handle in Complete makes msg invalid.
                CURLcode code = msg->data.result;
                auto it = running_.find(raw->id);
                if (it == running_.end()) continue;
                auto t = std::move(it->second);
                running_.erase(it);
                Complete(std::move(t), code);
            }
            // Waits for socket activity, a wakeup or one of curl's own timers, at most a second.
            // It also waits when there are no transfers, so an idle worker does not spin.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    CURLM* multi_;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    std::vector<uint64_t> cancels_;
    std::map<uint64_t, std::unique_ptr<Transfer>> running_;  // worker thread only
    std::atomic<uint64_t> nextId_{0};
    int inFlight_ = 0;
};

Worker& W() {
    static Worker* w = new Worker();
    return *w;
}

// Takes an unsigned char because isalnum is undefined for negative values, which bytes above 127
// would give as a signed char.
bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::FormPost(std::string url, FormFields fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.form = true;
    r.formFields = std::move(fields);
    return r;
}

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [k, v] : headers) {
        if (k.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < k.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(k[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return v;
    }
    return {};
}

uint64_t HttpClient::Send(HttpRequest request, Completion done) { return W().Add(std::move(request), std::move(done)); }

void HttpClient::Cancel(uint64_t id) { W().Cancel(id); }

HttpResponse HttpClient::SendSynchronous(const HttpRequest& request) {
    Transfer t;
    t.request = request;
    t.easy = curl_easy_init();
    Configure(t);
    CURLcode code;
    {
        // Covers just the blocking call, so the wait has ended before the response is settled.
        engine::ServerWait::Scope waiting;
        code = curl_easy_perform(t.easy);
    }
    Finish(t, code);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
    // The explicit move is needed: a plain return would copy a member of a local object.
    return std::move(t.response);
}

void HttpClient::SetDefaultTimeout(double seconds) { DefaultTimeoutValue() = seconds > 0 ? seconds : kDefaultTimeout; }
double HttpClient::DefaultTimeout() { return DefaultTimeoutValue(); }
int HttpClient::InFlight() { return W().InFlight(); }

std::string HttpClient::RedactUrl(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    std::string_view base = url.substr(0, cut);
    size_t scheme = base.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t pathStart = base.find('/', hostStart);
    std::string_view authority =
        base.substr(hostStart, pathStart == std::string_view::npos ? std::string_view::npos : pathStart - hostStart);
    size_t at = authority.rfind('@');
    std::string out(base.substr(0, hostStart));
    out += at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (pathStart != std::string_view::npos) out += base.substr(pathStart);
    return out;
}

// Works on bytes, not characters: a space becomes %20 (not +), and the byte 0xC3 gives hex[12] and
// hex[3], so %C3.
std::string HttpClient::PercentEncode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::FormEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [k, v] : fields) {
        // After the first field the text holds at least its "=", so the separator is right even
        // when that key and value were empty.
        if (!out.empty()) out += '&';
        out += PercentEncode(k);
        out += '=';
        out += PercentEncode(v);
    }
    return out;
}

}  // namespace platform
