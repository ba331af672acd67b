/*
 * Fetches http, https and file addresses along two paths. Download::Start hands a shared Transfer
 * to one background Worker that drives libcurl's multi interface; ended transfers queue up until
 * Downloads::Pump, run from the engine's Input hook, moves each result into its Download.
 * PrepareFetch, Send and Wait do the same work on the calling thread, with a transfer set kept per
 * thread. Both paths share SetUpEasy, the body and header callbacks and Worker::Conclude. The
 * Registry and the Download objects take no lock and belong to the main thread.
 */
#include "engine/io/Download.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <utility>

#include <curl/curl.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/io/ServerWait.h"
#include "engine/render/Texture.h"

namespace engine {

namespace detail {

// One request as the transfer thread sees it. The worker writes the result
// fields; the main thread reads them only after the transfer came out of
// the completion queue (the queue's lock orders the two).
struct Transfer {
    // Must stay unchanged while the transfer runs: curl reads the POST body straight from
    // request.body.
    Download::Request request;
    std::string scheme;
    Download* owner = nullptr;  // main thread only; cleared when the request goes away

    // Atomic because Pump reads them for the progress display while the worker is still writing. A
    // total of 0 means the length is not known.
    std::atomic<int64_t> received{0};
    std::atomic<int64_t> total{0};
    // Set by the main thread and polled by the worker, which then takes the transfer off its set
    // and still passes it through the completion queue.
    std::atomic<bool> aborted{false};

    // Result (worker until completion).
    std::string error;
    // Stays 0 when no answer came, for example when the connection failed.
    int code = 0;
    std::map<std::string, std::string> headers;
    // Filled only when the request has neither a sink nor a file target.
    std::vector<uint8_t> body;

    // Worker only.
    CURL* easy = nullptr;
    // curl keeps the pointer and does not copy the list, so it is freed after the transfer is
    // over.
    curl_slist* headerList = nullptr;
    // The text after the status code, "Not Found" in "HTTP/1.1 404 Not Found"; empty when the
    // server sends none.
    std::string reason;
    // A callback that refuses data looks to curl like a failed write. This flag and sinkRefused
    // let Conclude tell the causes apart.
    bool tooLarge = false;
    std::FILE* file = nullptr;  // the ".part" file of a request with a file target
    bool fileFailed = false;
    bool sinkStarted = false;  // the sink has had this answer's first piece
    bool sinkRefused = false;
    // curl writes its message here during the transfer, so the Transfer must stay at one address
    // until then.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace detail

namespace {

using detail::Transfer;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for a negative value, which a plain char above 127
    // can be.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trim(std::string_view s) { return std::string(TrimSpace(s)); }

std::string SchemeOf(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    return Lower(url.substr(0, colon));
}

const char* DefaultReason(int code) {
    // Stands in when the status line carries no reason, as with HTTP/2. The caller passes only
    // codes from 400 up, so 418 gives "Client Error" and 599 "Server Error".
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 416:
            return "Requested Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return code < 500 ? "Client Error" : "Server Error";
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 tells PercentDecode that the character is no hex digit.
    return -1;
}

std::string PercentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        int hi = -1, lo = -1;
        // Both digits must lie inside the string. "a%2Fb" becomes "a/b", while a lone "%" at the
        // end or "%zz" is kept as it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            hi = HexValue(s[i + 1]);
            lo = HexValue(s[i + 2]);
        }
        if (hi >= 0 && lo >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string PercentEncode(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, not characters: a space becomes "%20", and a two-byte UTF-8 letter becomes
    // two escapes. The unsigned type keeps the shift and the table index from going negative.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The file a file:// address names: the path after the authority, without
// query and fragment, percent-decoded. Empty when the address is not usable.
std::string FilePathOf(std::string_view url, std::string& error) {
    // The caller has checked the scheme without regard to case, so the prefix is dropped by its
    // length and not compared again.
    std::string_view rest = url.substr(std::string_view("file://").size());
    size_t cut = rest.find_first_of("?#");
    if (cut != std::string_view::npos) rest = rest.substr(0, cut);
    // file://localhost/path and file:///path
    if (rest.substr(0, 9) == "localhost") rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') {
        error = "URL using bad/illegal format or missing URL";
        return {};
    }
    std::string path = PercentDecode(rest);
    // A decoded "%00" would end the name early in the system calls, which would then open a
    // different file from the one named.
    if (path.find('\0') != std::string::npos) {
        error = "URL using bad/illegal format or missing URL";
        return {};
    }
    return path;
}

std::string TooLarge(int64_t limit) { return "response larger than " + std::to_string(limit) + " bytes"; }

// Lies beside the target, so the final rename stays within one directory.
std::string PartPath(const Transfer& t) { return t.request.toFile + ".part"; }

// Opens the ".part" file of a request with a file target; false with the
// error set when it cannot be written.
bool OpenTarget(Transfer& t) {
    // Cheap to repeat: DownloadStore calls it for each piece, and only the first call opens the
    // file. Mode "wb" empties a part file left from before.
    if (t.request.toFile.empty() || t.file != nullptr) return true;
    t.file = std::fopen(PartPath(t).c_str(), "wb");
    if (t.file == nullptr) {
        t.error = "Couldn't write file " + t.request.toFile;
        return false;
    }
    return true;
}

// Closes the ".part" file: renamed to the target on success, removed otherwise.
void CloseTarget(Transfer& t) {
    if (t.file == nullptr) return;
    // fclose stands first so that the file is closed even after a failed write. It also flushes
    // the last buffered bytes, so a full disk may show up only here.
    bool ok = std::fclose(t.file) == 0 && !t.fileFailed;
    t.file = nullptr;
    if (ok && t.error.empty() && !t.aborted) {
        std::error_code ec;
        // The rename replaces an existing target in one step; a reader finds the old file or the
        // new one.
        std::filesystem::rename(PartPath(t), t.request.toFile, ec);
        if (!ec) return;
        t.error = "Couldn't write file " + t.request.toFile;
    } else if (!ok && t.error.empty()) {
        t.error = "Couldn't write file " + t.request.toFile;
    }
    std::error_code ec;
    // Reached after an error, an abort or a failed rename. The error code is ignored, as there is
    // nothing more to do if the removal fails.
    std::filesystem::remove(PartPath(t), ec);
}

// Takes one piece of the body: to the sink, into the target file or into memory.
bool DownloadStore(Transfer& t, const char* data, size_t len) {
    // A sink takes precedence over a file target; with a sink set, nothing is stored here.
    if (t.request.sink) {
        Download::BodyPiece piece;
        piece.code = t.code;
        // While curl runs, t.code is not filled in yet (Conclude does that), so the status is
        // asked from the handle. A file read has no handle and has set t.code already.
        if (t.easy != nullptr) {
            long code = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            piece.code = int(code);
        }
        piece.headers = &t.headers;
        piece.first = !t.sinkStarted;
        // Points into the buffer of curl or of the file reader, so the sink has to copy what it
        // wants to keep.
        piece.data = reinterpret_cast<const uint8_t*>(data);
        piece.size = len;
        t.sinkStarted = true;
        if (!t.request.sink(piece)) {
            t.sinkRefused = true;
            return false;
        }
    } else if (!t.request.toFile.empty()) {
        if (!OpenTarget(t)) return false;
        if (std::fwrite(data, 1, len, t.file) != len) {
            t.fileFailed = true;
            return false;
        }
    } else {
        // Growth by example: with a capacity of 16384, 20000 bytes needed, no announced length and
        // a bound of 30000, doubling gives 32768 and the bound cuts it to 30000.
        const size_t needed = t.body.size() + len;
        if (needed > t.body.capacity()) {
            // Room for the announced length at once; otherwise doubled, but
            // never past the bound (a body at the bound holds no spare half).
            size_t room = std::max(needed, t.body.capacity() * 2);
            if (t.total > 0 && t.request.maxBytes > 0)
                room = std::max(needed, size_t(t.total));  // checked against the bound
            if (t.request.maxBytes > 0) room = std::min(room, std::max(needed, size_t(t.request.maxBytes)));
            t.body.reserve(room);
        }
        t.body.insert(t.body.end(), data, data + len);
    }
    // A separate load and store is enough, since one thread does all the writing.
    t.received = t.received + int64_t(len);
    return true;
}

// Reads a local file but fills in the code, headers and total as an HTTP server would, so that
// callers need no second case. Runs on the worker for Download::Start and on the calling thread
// for a fetch.
void ReadFileTransfer(Transfer& t) {
    std::string path = FilePathOf(t.request.url, t.error);
    if (path.empty()) return;
    if (t.request.method == "POST") {
        t.error = "POST is not supported for file addresses";
        return;
    }
    std::error_code ec;
    // Checked on its own because opening a folder as a stream can succeed on Linux and fail only
    // when it is read.
    if (std::filesystem::is_directory(path, ec)) {
        t.error = "Couldn't open file " + path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        t.error = "Couldn't open file " + path;
        return;
    }
    in.seekg(0, std::ios::end);
    int64_t size = int64_t(in.tellg());
    if (size < 0) {
        t.error = "Couldn't read file " + path;
        return;
    }
    // Both ends are inclusive. For a file of 10 bytes, the range 2 to 5 gives a count of 4, code
    // 206 and "bytes 2-5/10"; an end of 50 is lowered to 9.
    int64_t first = 0, last = size - 1;
    if (t.request.rangeFirst >= 0) {
        first = t.request.rangeFirst;
        if (t.request.rangeLast >= 0) last = std::min(t.request.rangeLast, size - 1);
        if (first >= size || (t.request.rangeLast >= 0 && t.request.rangeLast < first)) {
            t.code = 416;
            t.error = "416 Requested Range Not Satisfiable";
            t.headers["content-range"] = "bytes */" + std::to_string(size);
            return;
        }
    }
    int64_t count = last - first + 1;
    // Refused before anything is read. HEAD is exempt, since it reports the length without taking
    // the body.
    if (t.request.maxBytes > 0 && count > t.request.maxBytes && t.request.method != "HEAD") {
        t.error = TooLarge(t.request.maxBytes);
        return;
    }
    t.total = count;
    t.code = t.request.rangeFirst >= 0 ? 206 : 200;
    t.headers["content-length"] = std::to_string(count);
    if (t.code == 206)
        t.headers["content-range"] =
            "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size);
    if (t.request.method == "HEAD") return;
    // The exact size is known and within the bound, so the body needs no regrowing.
    if (t.request.toFile.empty() && !t.request.sink) t.body.reserve(size_t(count));
    in.seekg(first);
    // At most 256 KiB at a time, so an abort is noticed between pieces: a file of 600 KiB is read
    // as 256, 256 and 88.
    std::vector<char> piece(size_t(std::min<int64_t>(count, 256 * 1024)));
    for (int64_t left = count; left > 0 && t.error.empty();) {
        size_t n = size_t(std::min<int64_t>(left, int64_t(piece.size())));
        if (t.aborted) return;
        if (!in.read(piece.data(), std::streamsize(n))) {
            t.error = "Couldn't read file " + path;
        } else if (!DownloadStore(t, piece.data(), n)) {
            // DownloadStore sets the error itself when the part file cannot be opened; for a
            // refusing sink or a failed write the text is chosen here.
            if (t.error.empty())
                t.error = t.sinkRefused ? Download::kSinkRefused : "Couldn't write file " + t.request.toFile;
        }
        left -= int64_t(n);
    }
    // A read that broke off reports no code and no partial body, though the code was set to 200 or
    // 206 above.
    if (!t.error.empty()) {
        t.body.clear();
        t.code = 0;
        return;
    }
    // With no bytes the loop never reaches DownloadStore, so the part file would not exist for
    // CloseTarget to rename.
    if (!t.request.toFile.empty() && count == 0) OpenTarget(t);  // an empty body still makes the file
}

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * n;
    // Counts the bytes before they are stored, which also covers answers that announce no length.
    // With a bound of 1000 and 900 received, a piece of 200 is refused.
    if (t->request.maxBytes > 0 && t->received + int64_t(len) > t->request.maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    // Returning less than `len` makes curl end the transfer with a write error.
    return DownloadStore(*t, data, len) ? len : 0;
}

// curl calls this once for each header line, including the status line and the blank line at the
// end, which has no colon and passes through.
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t len = size * n;
    std::string_view line(data, len);
    if (line.substr(0, 5) == "HTTP/") {
        // A new response (after a redirect or a 100 Continue): start over.
        t->headers.clear();
        t->body.clear();
        t->sinkStarted = false;
        if (t->file != nullptr) {
            // Flushed first, so that bytes still in the stream's buffer cannot land in the file
            // after it was cut to zero.
            std::fflush(t->file);
            if (::ftruncate(fileno(t->file), 0) != 0 || std::fseek(t->file, 0, SEEK_SET) != 0) t->fileFailed = true;
        }
        t->received = 0;
        t->total = 0;
        // Trimmed before the search, so that "HTTP/2 404 " has no second space and leaves the
        // reason empty. "HTTP/1.1 404 Not Found" gives "Not Found".
        std::string text = Trim(line);
        size_t sp1 = text.find(' ');
        size_t sp2 = sp1 == std::string::npos ? std::string::npos : text.find(' ', sp1 + 1);
        t->reason = sp2 == std::string::npos ? std::string() : Trim(std::string_view(text).substr(sp2 + 1));
        return len;
    }
    size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            try {
                // A value that is no number throws and leaves the total at 0, meaning unknown; the
                // bound is then kept by OnBody.
                t->total = std::stoll(value);
            } catch (...) {}
            // Refused before a byte of the body (curl's own check below
            // covers this too; here the reason is ours).
            if (t->request.maxBytes > 0 && t->total > t->request.maxBytes && t->request.method != "HEAD") {
                t->tooLarge = true;
                return 0;
            }
        }
        // Names are stored in lower case, so look-ups must use that too. A repeated header keeps
        // its last value.
        t->headers[name] = value;
    }
    return len;
}

// The options of one transfer on its easy handle.
void SetUpEasy(Transfer& t, CURL* easy) {
    // From here on curl holds pointers to this Transfer, its error buffer, header list and POST
    // body. It must neither move nor be freed before the handle is off the set.
    t.easy = easy;
    const Download::Request& r = t.request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Both lists are needed: the first covers the address itself, the second where a redirect
    // leads, so that a server cannot send the client on to a file address.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "vrtk-client");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    // A HEAD request reads no body: the length it reports is only told.
    if (r.maxBytes > 0 && r.method != "HEAD") curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxBytes));
    // Fractions count: 2.5 seconds become 2500 ms. Zero or less sets no limit on the whole
    // transfer.
    if (r.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(r.timeoutSeconds * 1000.0));
    // The range 100 to 199 becomes "100-199"; a negative end gives "100-", everything from there
    // on.
    if (r.rangeFirst >= 0) {
        std::string range = std::to_string(r.rangeFirst) + "-";
        if (r.rangeLast >= 0) range += std::to_string(r.rangeLast);
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());  // copied by curl
    }
    if (r.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
        // curl does not copy the body. An empty one is passed as "" because a null pointer would
        // make curl ask a read callback for the data.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
    } else if (r.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    }
    for (const auto& [name, value] : r.headers) {
        std::string line = name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // A header name with nothing after the colon removes it. Without this, curl may send "Expect:
    // 100-continue" before a larger POST and wait for the server's reply.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
}

// Runs the transfers of Download::Start on one thread. Submit puts them into incoming_, Run moves
// them to running_, and Complete puts them into completed_, from where Pump takes them. The mutex
// guards both queues, stop_ and inFlight_; running_ needs no lock because the worker thread alone
// uses it until it has been joined.
class Worker {
public:
    Worker() {
        // curl counts these calls, so the matching cleanup in the destructor leaves the
        // initialisation made by PrepareFetch in force.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started in the body, when all members exist; Run uses the mutex at once, although it is
        // declared after thread_.
        thread_ = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // Ends the poll in Run early; otherwise the join could wait for its full timeout. This is
        // the one multi call that curl allows from another thread while the set is in use.
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& [easy, t] : running_) Cleanup(*t);
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Submit(std::shared_ptr<Transfer> t) {
        // Comes before the transfer is queued, so that the worker cannot reach the matching End
        // first. File reads are not counted on either side.
        if (t->scheme != "file") ServerWait::Begin();  // ended by Complete
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(t));
            ++inFlight_;
        }
        curl_multi_wakeup(multi_);
    }
    void Wake() { curl_multi_wakeup(multi_); }

    std::vector<std::shared_ptr<Transfer>> TakeCompleted() {
        std::lock_guard lock(mutex_);
        // Empties the queue under the lock, so the caller can deliver results without holding up
        // the worker.
        return std::exchange(completed_, {});
    }

    // Returns whether all transfers ended in time. Ended means queued in completed_: the Downloads
    // still show nothing until Pump has run.
    bool WaitIdle(std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(mutex_);
        return idle_.wait_until(lock, until, [this] { return inFlight_ == 0; });
    }

private:
    void Run() {
        for (;;) {
            std::deque<std::shared_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex_);
                if (stop_) return;
                // Swapped out so that Begin, which may read a whole file and takes the lock itself
                // through Complete, runs without the lock.
                fresh.swap(incoming_);
            }
            for (auto& t : fresh) Begin(std::move(t));

            int still = 0;
            curl_multi_perform(multi_, &still);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running_.find(msg->easy_handle);
                if (it == running_.end()) continue;
                // Keeps the transfer alive once its entry in running_ is gone.
                std::shared_ptr<Transfer> t = it->second;
                running_.erase(it);
                // Conclude comes first, since it still asks the handle for the status code. The
                // message is not valid after the handle leaves the set, so its result is also read
                // here.
                Conclude(*t, msg->data.result);
                curl_multi_remove_handle(multi_, t->easy);
                Cleanup(*t);
                Complete(std::move(t));
            }
            // Requests the game gave up on.
            for (auto it = running_.begin(); it != running_.end();) {
                if (it->second->aborted) {
                    std::shared_ptr<Transfer> t = it->second;
                    it = running_.erase(it);
                    curl_multi_remove_handle(multi_, t->easy);
                    Cleanup(*t);
                    Complete(std::move(t));
                } else {
                    ++it;
                }
            }
            // Sleeps until a socket is ready, Submit or Wake calls, or 200 ms have passed.
            curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
        }
    }

    void Begin(std::shared_ptr<Transfer> t) {
        // Given up while it waited in the queue. It still goes through Complete, which keeps
        // inFlight_ and the ServerWait calls balanced.
        if (t->aborted) {
            Complete(std::move(t));
            return;
        }
        if (t->scheme == "file") {
            // The file is read to its end right here, before Begin returns to the loop.
            ReadFileTransfer(*t);
            if (!t->request.toFile.empty()) CloseTarget(*t);
            Complete(std::move(t));
            return;
        }
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            t->error = "out of memory";
            Complete(std::move(t));
            return;
        }
        SetUpEasy(*t, easy);
        running_[easy] = t;
        curl_multi_add_handle(multi_, easy);
    }

public:
    // Turns curl's result into the code and error text. Public and static because
    // PendingFetch::Wait uses it as well; needs the easy handle still in place.
    static void Conclude(Transfer& t, CURLcode rc) {
        long code = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
        t.code = int(code);
        if (rc != CURLE_OK) {
            // Asked before curl's own message, which would describe a refusing sink merely as a
            // failed write.
            if (t.sinkRefused) {
                t.error = Download::kSinkRefused;
            } else if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
                t.error = TooLarge(t.request.maxBytes);
                // Swapping with an empty vector gives the memory back; clear() would keep the
                // capacity.
                std::vector<uint8_t>().swap(t.body);  // a part of an oversized answer is of no use
            } else if (t.errorBuffer[0] != '\0')
                t.error = t.errorBuffer;
            else
                t.error = curl_easy_strerror(rc);
            return;
        }
        // curl counts an answer of 404 as a success, so the error is made here: "404 Not Found",
        // from the server's reason or else the default. The body received with it is kept.
        if (t.code >= 400) {
            t.error = std::to_string(t.code) + " " + (t.reason.empty() ? DefaultReason(t.code) : t.reason);
        }
    }

    static void Cleanup(Transfer& t) {
        if (!t.request.toFile.empty()) {
            if (t.error.empty() && !t.aborted) OpenTarget(t);  // an empty body still makes the file
            // Needs the final error and abort state, as these decide between renaming and
            // removing; hence Conclude runs before Cleanup.
            CloseTarget(t);
        }
        if (t.easy != nullptr) curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        if (t.headerList != nullptr) curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }

private:
    void Complete(std::shared_ptr<Transfer> t) {
        if (t->scheme != "file") ServerWait::End();
        // The lock also publishes the worker's plain result fields to the main thread, which takes
        // it in TakeCompleted.
        std::lock_guard lock(mutex_);
        completed_.push_back(std::move(t));
        if (--inFlight_ == 0) idle_.notify_all();
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable idle_;
    bool stop_ = false;
    // Submitted and not yet completed, so it covers both incoming_ and running_.
    int inFlight_ = 0;
    std::deque<std::shared_ptr<Transfer>> incoming_;
    std::vector<std::shared_ptr<Transfer>> completed_;
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> running_;  // worker only
};

// Main-thread bookkeeping.
struct Registry {
    // Empty until the first request needs it, and again after Downloads::Shutdown.
    std::unique_ptr<Worker> worker;
    // Plain pointers that own nothing: Abort and ~Download must take theirs out through Forget, or
    // Pump would follow a dangling one.
    std::vector<Download*> active;  // started, not yet delivered
    bool hooked = false;
    ~Registry();
};

// A plain bool with no destructor, so it can still be read after the Registry is gone.
bool gRegistryGone = false;  // requests outliving the program's statics

Registry& Reg() {
    static Registry reg;
    return reg;
}

Registry::~Registry() {
    // Joins the thread while the Registry's other members still exist.
    worker.reset();
    gRegistryGone = true;
}

Worker& TheWorker() {
    Registry& reg = Reg();
    if (!reg.worker) reg.worker = std::make_unique<Worker>();
    // Remembered apart from the worker: a new worker after Shutdown must not add a second Pump to
    // each frame.
    if (!reg.hooked) {
        reg.hooked = true;
        Engine::AddHook(FrameHook::Input, [] { Downloads::Pump(); });
    }
    return *reg.worker;
}

void Forget(Download* d) {
    auto& a = Reg().active;
    a.erase(std::remove(a.begin(), a.end(), d), a.end());
}

std::string MultipartBoundary() {
    static std::mt19937_64 rng(std::random_device{}());
    char buf[40];
    // Eight letters and 16 hex digits make 24 characters, which fit the buffer with their end
    // mark.
    std::snprintf(buf, sizeof buf, "vrtkform%016llx", static_cast<unsigned long long>(rng()));
    return buf;
}

}  // namespace

// --- WWWForm ---------------------------------------------------------------

void WWWForm::AddField(std::string name, std::string value) { fields_.push_back({std::move(name), std::move(value)}); }
void WWWForm::AddField(std::string name, int value) { AddField(std::move(name), std::to_string(value)); }
void WWWForm::AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName, std::string mimeType) {
    // Built before `name` is moved away below.
    if (fileName.empty()) fileName = name + ".dat";
    if (mimeType.empty()) mimeType = "application/octet-stream";
    files_.push_back({std::move(name), std::move(fileName), std::move(mimeType), std::move(data)});
}

std::string WWWForm::EncodedFields() const {
    if (multipart()) return {};
    std::string out;
    for (const Field& f : fields_) {
        // Joins the pairs: a="x y" and b="1&2" give "a=x%20y&b=1%262". The escapes keep a "&"
        // inside a value from reading as a separator.
        if (!out.empty()) out += '&';
        out += PercentEncode(f.name);
        out += '=';
        out += PercentEncode(f.value);
    }
    return out;
}

// --- Download --------------------------------------------------------------

std::string Download::RedactUrl(std::string_view url) {
    std::string_view s = url;
    // Query and fragment go first, so that the search for "@" below does not look into them.
    size_t cut = s.find_first_of("?#");
    if (cut != std::string_view::npos) s = s.substr(0, cut);
    std::string out(s);
    size_t start = out.find("://");
    if (start != std::string::npos) {
        size_t authEnd = out.find('/', start + 3);
        size_t at = out.rfind('@', authEnd == std::string::npos ? out.size() : authEnd);
        if (at != std::string::npos && at > start) out.erase(start + 3, at - (start + 3) + 1);
    }
    return out;
}

std::shared_ptr<Download> Download::Start(Request request) {
    std::shared_ptr<Download> d(new Download());
    d->url_ = request.url;
    std::string scheme = SchemeOf(request.url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        // A refused address gives a Download that is already done, with its error set, and starts
        // no worker. Callers need not test for null.
        d->done_ = true;
        d->error_ = request.url.empty() ? "empty address" : "unsupported address";
        Debug::LogWarning("Download failed: " + RedactUrl(request.url) + ": " + d->error_);
        return d;
    }
    // Other methods, such as "PUT", are sent as GET.
    if (request.method != "GET" && request.method != "POST" && request.method != "HEAD") request.method = "GET";
    auto t = std::make_shared<Transfer>();
    t->request = std::move(request);
    t->scheme = scheme;
    t->owner = d.get();
    // The Download and the worker share the Transfer, so either can let go first.
    d->transfer_ = t;
    Worker& worker = TheWorker();
    Reg().active.push_back(d.get());
    worker.Submit(std::move(t));
    // The caller gets the only owning pointer. Dropping it before the end aborts the transfer
    // through ~Download.
    return d;
}

std::shared_ptr<Download> Download::Get(std::string url) {
    Request r;
    r.url = std::move(url);
    return Start(std::move(r));
}

std::shared_ptr<Download> Download::GetRange(std::string url, int64_t first, int64_t last) {
    Request r;
    r.url = std::move(url);
    // A negative start becomes 0 because a negative rangeFirst in a Request means no range at all.
    // A negative `last` is kept and means up to the end.
    r.rangeFirst = first < 0 ? 0 : first;
    r.rangeLast = last;
    return Start(std::move(r));
}

std::shared_ptr<Download> Download::Post(std::string url, const WWWForm& form) {
    Request r;
    r.url = std::move(url);
    r.method = "POST";
    if (!form.multipart()) {
        std::string body = form.EncodedFields();
        r.body.assign(body.begin(), body.end());
        r.headers["Content-Type"] = "application/x-www-form-urlencoded";
    } else {
        // One boundary serves the whole body and the header. Each part opens with "--" and the
        // boundary, and the last line adds a closing "--", by which the receiver knows the form is
        // complete.
        std::string boundary = MultipartBoundary();
        std::string body;
        for (const auto& f : form.fields()) {
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + f.name + "\"\r\n\r\n" + f.value +
                    "\r\n";
        }
        for (const auto& f : form.files()) {
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + f.name + "\"; filename=\"" +
                    f.fileName + "\"\r\nContent-Type: " + f.mimeType + "\r\n\r\n";
            // Appended by range, so zero bytes in the data are kept.
            body.append(f.data.begin(), f.data.end());
            body += "\r\n";
        }
        body += "--" + boundary + "--\r\n";
        r.body.assign(body.begin(), body.end());
        r.headers["Content-Type"] = "multipart/form-data; boundary=" + boundary;
    }
    return Start(std::move(r));
}

std::shared_ptr<Download> Download::Post(std::string url, std::vector<uint8_t> body,
                                         std::map<std::string, std::string> headers) {
    Request r;
    r.url = std::move(url);
    r.method = "POST";
    r.body = std::move(body);
    // Sets no Content-Type here; unless `headers` has one, curl sends its default for a POST,
    // "application/x-www-form-urlencoded".
    r.headers = std::move(headers);
    return Start(std::move(r));
}

namespace {

// A thread's blocking fetches: one transfer set (its connections stay open
// for the thread's next fetch) and the handles not in use, kept for the
// next ones. A transfer that ends while the thread waits for another one
// is noted here until its own Wait comes.
struct ThreadFetches {
    CURLM* multi = nullptr;
    std::vector<CURL*> idle;
    // Needed because curl reports each ended transfer once, to whichever call reads the message,
    // and that may be the Wait of another fetch.
    std::unordered_map<CURL*, CURLcode> ended;
    // Notes the transfers the set reports ended.
    void NoteEnded() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) ended[msg->easy_handle] = msg->data.result;
    }
    ~ThreadFetches() {
        // The handles here are off the set already, so they can be freed before the set itself.
        for (CURL* easy : idle) curl_easy_cleanup(easy);
        if (multi != nullptr) curl_multi_cleanup(multi);
    }
};

ThreadFetches& Fetches() {
    // One per thread and without a lock, so a PendingFetch has to be prepared, sent, waited for
    // and destroyed on the same thread.
    thread_local ThreadFetches fetches;
    return fetches;
}

int OnFetchProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* cancel = static_cast<const std::atomic<bool>*>(user);
    // A result other than zero makes curl abort the transfer. Without a flag it runs to its end.
    return cancel != nullptr && *cancel ? 1 : 0;
}

// How long a wait for the transfer set sleeps at most: a set cancel flag
// is seen within it.
constexpr int kFetchPollMs = 100;

}  // namespace

Download::PendingFetch::PendingFetch() = default;

Download::PendingFetch::~PendingFetch() {
    // Nothing to give back for a file address, for a refused request, or after Wait, which has
    // taken the Transfer out.
    if (!transfer_ || transfer_->easy == nullptr) return;
    ThreadFetches& f = Fetches();
    CURL* easy = transfer_->easy;
    // Sent but not waited for: the transfer is dropped and the ServerWait begun in Send is ended.
    if (attached_) {
        curl_multi_remove_handle(f.multi, easy);
        ServerWait::End();
    }
    // The handle will be used again, and a result left under its address would make the next fetch
    // look finished at once.
    f.ended.erase(easy);
    f.idle.push_back(easy);
    if (transfer_->headerList != nullptr) curl_slist_free_all(transfer_->headerList);
}

std::unique_ptr<Download::PendingFetch> Download::PrepareFetch(Request request, const std::atomic<bool>* cancel) {
    std::unique_ptr<PendingFetch> p(new PendingFetch());
    p->cancel_ = cancel;
    const std::string scheme = SchemeOf(request.url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        // Stored as a ready result, so that the error comes out of Wait like that of any other
        // fetch.
        p->ready_.emplace();
        p->ready_->error = request.url.empty() ? "empty address" : "unsupported address";
        return p;
    }
    if (request.method != "GET" && request.method != "POST" && request.method != "HEAD") request.method = "GET";
    request.toFile.clear();  // the body comes back in the result
    p->transfer_ = std::make_unique<Transfer>();
    Transfer& t = *p->transfer_;
    t.scheme = scheme;
    t.request = std::move(request);
    // A file needs no handle; Wait reads it, and Send does nothing for it.
    if (scheme == "file") return p;
    {
        // Once per process, before the first handle (not thread-safe itself).
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    ThreadFetches& f = Fetches();
    if (f.multi == nullptr) f.multi = curl_multi_init();
    CURL* easy = nullptr;
    if (!f.idle.empty()) {
        easy = f.idle.back();
        f.idle.pop_back();
        // Clears the options of the previous fetch, whose pointers lead to a Transfer that is
        // gone.
        curl_easy_reset(easy);
    } else {
        easy = curl_easy_init();
    }
    if (f.multi == nullptr || easy == nullptr) {
        if (easy != nullptr) f.idle.push_back(easy);
        p->transfer_.reset();
        p->ready_.emplace();
        p->ready_->error = "out of memory";
        return p;
    }
    SetUpEasy(t, easy);
    // curl calls the progress function only with this switched off. `cancel` is kept as a pointer,
    // so the flag must live as long as the fetch.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnFetchProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, cancel);
    return p;
}

void Download::PendingFetch::Send() {
    // Lets the caller send early and do other work; Wait calls Send again, which then has no
    // effect.
    if (sent_) return;
    sent_ = true;
    if (!transfer_ || transfer_->easy == nullptr) return;
    ThreadFetches& f = Fetches();
    // On failure attached_ stays false, and Wait reports the error.
    if (curl_multi_add_handle(f.multi, transfer_->easy) != CURLM_OK) return;
    attached_ = true;
    ServerWait::Begin();  // ended where the transfer is taken off the set
    // Runs the transfer until the request is written (on a kept connection
    // at once; a new one is connected first) or the transfer has ended.
    CURL* easy = transfer_->easy;
    for (;;) {
        int running = 0;
        // Also moves this thread's other fetches along; NoteEnded keeps the results of those that
        // finish.
        curl_multi_perform(f.multi, &running);
        f.NoteEnded();
        long written = 0;
        if (f.ended.count(easy) || (cancel_ != nullptr && *cancel_)) return;
        // More than zero bytes of request written means the server has it; the answer is left for
        // Wait.
        if (curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &written) != CURLE_OK || written > 0) return;
        curl_multi_poll(f.multi, nullptr, 0, kFetchPollMs, nullptr);
    }
}

Download::Result Download::PendingFetch::Wait() {
    Send();
    Result result;
    if (ready_) {
        result = std::move(*ready_);
        // Emptied, so that a second Wait falls through to "fetched already".
        ready_.reset();
        return result;
    }
    if (!transfer_) {
        result.error = "fetched already";
        return result;
    }
    Transfer& t = *transfer_;
    if (t.scheme == "file") {
        // Reads the file in one go; the cancel flag is looked at once it is done.
        ReadFileTransfer(t);
    } else if (!attached_) {
        t.error = "out of memory";
    } else {
        ThreadFetches& f = Fetches();
        CURL* easy = t.easy;
        CURLcode rc = CURLE_OK;
        for (;;) {
            // Asked before polling, since the transfer may have ended during Send or during the
            // Wait of another fetch.
            f.NoteEnded();
            if (auto it = f.ended.find(easy); it != f.ended.end()) {
                rc = it->second;
                f.ended.erase(it);
                break;
            }
            if (cancel_ != nullptr && *cancel_) {
                rc = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            curl_multi_poll(f.multi, nullptr, 0, kFetchPollMs, nullptr);
            int running = 0;
            curl_multi_perform(f.multi, &running);
        }
        // Must run before the handle is handed back, as it reads the status code from it.
        Worker::Conclude(t, rc);
        curl_multi_remove_handle(f.multi, easy);
        attached_ = false;
        ServerWait::End();
        f.idle.push_back(easy);
        t.easy = nullptr;
        if (t.headerList != nullptr) curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
    // Taken out of the member, so that the destructor has nothing left to release and a later Wait
    // finds no transfer.
    std::unique_ptr<Transfer> done = std::move(transfer_);
    // A set flag wins even over a transfer that had finished: the caller gets "aborted" and no
    // data.
    if (cancel_ != nullptr && *cancel_) {
        result.error = "aborted";
        return result;
    }
    result.error = std::move(done->error);
    result.responseCode = done->code;
    result.headers = std::move(done->headers);
    result.bytes = std::move(done->body);
    return result;
}

Download::Result Download::Fetch(Request request, const std::atomic<bool>* cancel) {
    // The temporary PendingFetch lives until Wait has returned its result.
    return PrepareFetch(std::move(request), cancel)->Wait();
}

Download::~Download() {
    // After the program's statics are gone there is no registry to leave and no worker to wake.
    if (transfer_ && !gRegistryGone) {
        // Tells Pump to skip the result. The worker may still hold the Transfer, but it does not
        // touch this pointer.
        transfer_->owner = nullptr;
        if (!done_) {
            transfer_->aborted = true;
            Forget(this);
            if (Reg().worker) Reg().worker->Wake();
        }
    }
}

void Download::Abort() {
    if (done_) return;
    // Takes effect at once for the caller, with no log line. The worker lets go later, and Pump
    // drops what it hands back because the owner is cleared.
    done_ = true;
    error_ = "aborted";
    if (transfer_) {
        transfer_->owner = nullptr;
        transfer_->aborted = true;
    }
    if (gRegistryGone) return;  // aborted by an owner that outlives the statics: no worker is left
    if (transfer_ && Reg().worker) Reg().worker->Wake();
    Forget(this);
}

void Download::Finish() {
    // Runs from Pump, after the transfer came out of the queue, so the worker has finished with
    // these fields.
    Transfer& t = *transfer_;
    done_ = true;
    error_ = std::move(t.error);
    responseCode_ = t.code;
    headers_ = std::move(t.headers);
    bytes_ = std::move(t.body);
    // With a file target no bytes are held here, so the count comes from the transfer.
    received_ = t.request.toFile.empty() ? int64_t(bytes_.size()) : int64_t(t.received);
    // Set for a failed download too: 1 says that it is over, and error_ whether it worked.
    progress_ = 1.0f;
    t.owner = nullptr;
    if (!error_.empty()) Debug::LogWarning("Download failed: " + RedactUrl(url_) + ": " + error_);
}

std::string Download::text() const {
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
}

Handle<AssetBundle> Download::assetBundle() {
    // One attempt is made and its outcome kept, a failure included. Asking before the download is
    // done does not use it up.
    if (bundleTried_) return bundle_;
    if (!done_) {
        Debug::LogError("Download.assetBundle: the download of " + RedactUrl(url_) + " has not finished");
        return {};
    }
    bundleTried_ = true;
    if (!error_.empty()) {
        Debug::LogError("Download.assetBundle: the download of " + RedactUrl(url_) + " failed: " + error_);
        return {};
    }
    std::string why;
    // Passes the bytes as a view, not by move, so text() and the raw bytes stay available
    // afterwards.
    bundle_ = AssetBundle::LoadFromMemory(bytes_, &why);
    if (!bundle_) Debug::LogError("Download.assetBundle: " + RedactUrl(url_) + ": " + why);
    return bundle_;
}

Handle<Texture2D> Download::texture() {
    if (textureTried_) return texture_;
    if (!done_) {
        Debug::LogError("Download.texture: the download of " + RedactUrl(url_) + " has not finished");
        return {};
    }
    textureTried_ = true;
    if (!error_.empty()) {
        Debug::LogError("Download.texture: the download of " + RedactUrl(url_) + " failed: " + error_);
        return {};
    }
    std::string why;
    std::shared_ptr<Texture2D> tex = Texture2D::FromImageBytes(bytes_, {}, &why);
    if (!tex) {
        Debug::LogError("Download.texture: " + RedactUrl(url_) + ": " + why);
        return {};
    }
    // The asset store becomes the owner and this keeps a weak handle. Once the store drops the
    // texture the handle reads null, and later calls do not make it again.
    texture_ = Assets::Add(std::move(tex));
    return texture_;
}

// --- Downloads ---------------------------------------------------------------

void Downloads::Pump() {
    Registry& reg = Reg();
    if (!reg.worker) return;
    // With the flag set and nothing but file addresses active, waits for the reads, at most 60
    // seconds, so that they are delivered in this same call.
    if (LocalFilesWithinFrame && !reg.active.empty() &&
        std::all_of(reg.active.begin(), reg.active.end(),
                    [](const Download* d) { return d->url_.rfind("file://", 0) == 0; }))
        reg.worker->WaitIdle(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    for (auto& t : reg.worker->TakeCompleted()) {
        Download* d = t->owner;
        if (d == nullptr || d->done_) continue;  // given up on
        // Taken off the list before Finish, so that the progress loop below sees unfinished
        // downloads only.
        Forget(d);
        d->Finish();
    }
    for (Download* d : reg.active) {
        const Transfer& t = *d->transfer_;
        d->received_ = t.received;
        int64_t total = t.total;
        // 50 of 200 bytes give 0.25. With an unknown length the progress stays 0 until the end.
        d->progress_ = total > 0 ? std::min(1.0f, float(double(d->received_) / double(total))) : 0.0f;
        if (d->progress_ >= 1.0f) d->progress_ = 0.999f;  // 1 means done
    }
}

int Downloads::active() { return int(Reg().active.size()); }

bool Downloads::WaitAll(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                        std::chrono::duration<double>(seconds));
    Registry& reg = Reg();
    // The result is not needed: after Pump the active list shows whether anything is left, and
    // what did finish in time is delivered either way.
    if (reg.worker) reg.worker->WaitIdle(until);
    Pump();
    return reg.active.empty();
}

void Downloads::Shutdown() {
    Registry& reg = Reg();
    // A copy, because Abort takes each download out of reg.active during the loop.
    std::vector<Download*> active = reg.active;
    for (Download* d : active) d->Abort();
    // Stops and joins the thread after the aborts, so the transfers still running are marked as
    // given up. A later Start makes a new worker.
    reg.worker.reset();
}

}  // namespace engine
