// Downloads: the engine's request for http://, https:// and file://
// addresses (GET, form POST, ranged GET).
//
//     auto dl = engine::Download::Get(url);
//     co_yield dl;                       // in a coroutine: until dl->isDone()
//     if (dl->error().empty()) Use(dl->bytes());
//
// Transfers run on the engine's download thread (libcurl's multi interface
// for http and https, plain file reads for file://). Everything the game
// reads of a request changes only inside Downloads::Pump(), which the frame
// loop runs once per frame (it registers itself as the frame's input hook on
// the first request): progress is copied there and completions arrive there,
// through one queue, on the main thread. Tests without frames call
// Downloads::Pump() themselves.
//
// error() is empty while the request runs and after a success; otherwise it
// holds the reason ("404 Not Found", "Couldn't connect to server", ...). A
// failed request is logged once, its address without query string and
// fragment (they can carry tokens). Dropping the last reference to a
// request, or Abort(), ends its transfer.
//
// Every request has a size bound (Request::maxBytes, kDefaultMaxBytes
// unless the caller says otherwise): a larger response fails with "response
// larger than N bytes" and is never held whole. A request with a file
// target streams its body to that file instead of to memory, one with a
// sink hands it to the sink piece by piece.
//
// Download::Fetch is the blocking form for a service's own worker thread:
// the same transfer, run on the calling thread (its connection kept for
// that thread's next fetch), its result returned instead of going through
// Pump. Download::PrepareFetch is the same in steps (set up, sent, waited
// for), so that a worker can send its next request the moment an answer
// is in and look at that answer while the next one travels.
//
// Results: bytes(), text() (UTF-8, invalid sequences replaced), texture()
// (the bytes decoded as PNG or JPEG) and assetBundle() (the bytes read as
// the project's bundle container); the last two are made on first use and
// the same object comes back afterwards.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AssetBundle;
class Texture2D;

namespace detail {
struct Transfer;
}

// Fields of a form POST. Text fields only: sent as
// application/x-www-form-urlencoded; with binary data: multipart/form-data.
class WWWForm {
public:
    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);
    void AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName = {},
                       std::string mimeType = {});

    bool multipart() const { return !files_.empty(); }
    // The urlencoded body ("a=1&b=x%20y"); empty for a multipart form.
    std::string EncodedFields() const;

    struct Field {
        std::string name, value;
    };
    struct File {
        std::string name, fileName, mimeType;
        std::vector<uint8_t> data;
    };
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<File>& files() const { return files_; }

private:
    std::vector<Field> fields_;
    std::vector<File> files_;
};

class Download {
public:
    // One piece of an answer's body, as a request with a sink gets it.
    struct BodyPiece {
        int code = 0;                                                 // the answer's status
        const std::map<std::string, std::string>* headers = nullptr;  // names in lower case
        bool first = false;                                           // the first piece of this answer
        const uint8_t* data = nullptr;
        size_t size = 0;
    };
    using BodySink = std::function<bool(const BodyPiece&)>;

    struct Request {
        std::string url;
        std::string method = "GET";  // GET, POST or HEAD
        std::vector<uint8_t> body;   // POST body (a form fills it through Post)
        std::map<std::string, std::string> headers;
        // Ranged GET: bytes first..last (last < 0: to the end). first < 0: whole file.
        int64_t rangeFirst = -1;
        int64_t rangeLast = -1;
        // Whole-request limit in seconds; 0 = none (callers that poll keep
        // their own time-out and Abort).
        double timeoutSeconds = 0;
        // The response may not be larger (protects memory); 0 = no limit.
        // An announced length over it fails before the body is read; a body
        // that grows past it is stopped there.
        int64_t maxBytes = kDefaultMaxBytes;
        // When set, the body is written to this file (through "FILE.part",
        // renamed on success, removed on failure) instead of being held in
        // memory: bytes() stays empty.
        std::string toFile;
        // When set, the body goes to the sink piece by piece as it arrives,
        // on the thread that runs the transfer, instead of being held (the
        // result's bytes stay empty). An answer's first piece comes with
        // `first` set (an answer after a redirect starts again so); an
        // empty body brings no piece. A sink that returns false ends the
        // transfer with the error kSinkRefused.
        BodySink sink;
    };
    static constexpr const char* kSinkRefused = "the body could not be taken";
    // The bound of a request that names none of its own.
    static constexpr int64_t kDefaultMaxBytes = int64_t(64) << 20;

    static std::shared_ptr<Download> Start(Request request);
    static std::shared_ptr<Download> Get(std::string url);
    static std::shared_ptr<Download> GetRange(std::string url, int64_t first, int64_t last = -1);
    static std::shared_ptr<Download> Post(std::string url, const WWWForm& form);
    static std::shared_ptr<Download> Post(std::string url, std::vector<uint8_t> body,
                                          std::map<std::string, std::string> headers = {});

    // What an ended transfer brought: the values a Download holds once done.
    struct Result {
        std::string error;  // empty: no error
        int responseCode = 0;
        std::map<std::string, std::string> headers;  // names in lower case
        std::vector<uint8_t> bytes;
    };
    // Runs the request on the calling thread and returns once it has
    // ended. For a worker thread of a service, never the main thread (its
    // frame would wait). Setting *cancel ends the transfer early with the
    // error "aborted". A file target is not written (the body is returned).
    // Not counted in Downloads::active; nothing of it is logged (the
    // caller's thread decides).
    static Result Fetch(Request request, const std::atomic<bool>* cancel = nullptr);

    // A blocking fetch in steps, all on one worker thread: PrepareFetch sets
    // the request up on a handle of that thread (nothing is sent yet), Send
    // sends it (on the thread's kept connection; it returns without waiting
    // for the answer) and Wait runs the transfer to its end and returns
    // what Fetch would have (Wait sends first when Send was not called).
    // Dropping a fetch before Wait ends its transfer. Every fetch sent and
    // not yet waited for runs at the same time as the others: a caller that
    // wants one transfer at a time sends the next once Wait returned.
    class PendingFetch;
    static std::unique_ptr<PendingFetch> PrepareFetch(Request request, const std::atomic<bool>* cancel = nullptr);

    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // 0..1; 1 once done. Without a known length it stays 0 until done.
    float progress() const { return progress_; }
    int64_t bytesDownloaded() const { return received_; }
    // Empty: no error (yet).
    const std::string& error() const { return error_; }
    // HTTP status (200, 206, 404, ...); 200 for a file read, 0 when none came.
    int responseCode() const { return responseCode_; }
    // Header names in lower case; the last value of a repeated header wins.
    const std::map<std::string, std::string>& responseHeaders() const { return headers_; }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Moves the bytes out (bytes() and text() are empty afterwards).
    std::vector<uint8_t> TakeBytes() { return std::exchange(bytes_, {}); }
    std::string text() const;
    // Null (and an error in the log) before completion, after a failure and
    // when the bytes are no bundle.
    Handle<AssetBundle> assetBundle();
    // Null (and an error in the log) before completion, after a failure and
    // when the bytes are no PNG or JPEG image. The texture is an asset (see
    // Assets.h).
    Handle<Texture2D> texture();

    // The engine's download thread priority (0 low .. 3 high); recorded, the
    // transfer thread treats all requests alike.
    int threadPriority() const { return threadPriority_; }
    void SetThreadPriority(int priority) { threadPriority_ = priority; }

    // Ends the transfer now: done, with the error "aborted" (unless it had
    // already completed). Nothing arrives for it afterwards.
    void Abort();
    void Dispose() { Abort(); }

    // The address without user name/password, query string and fragment:
    // what logs may show.
    static std::string RedactUrl(std::string_view url);

private:
    friend class Downloads;
    Download() = default;
    void Finish();

    std::shared_ptr<detail::Transfer> transfer_;
    std::string url_;
    bool done_ = false;
    float progress_ = 0;
    int64_t received_ = 0;
    std::string error_;
    int responseCode_ = 0;
    std::map<std::string, std::string> headers_;
    std::vector<uint8_t> bytes_;
    Handle<AssetBundle> bundle_;
    bool bundleTried_ = false;
    Handle<Texture2D> texture_;
    bool textureTried_ = false;
    int threadPriority_ = 2;
};

class Download::PendingFetch {
public:
    ~PendingFetch();
    PendingFetch(const PendingFetch&) = delete;
    PendingFetch& operator=(const PendingFetch&) = delete;

    void Send();
    Result Wait();
    bool sent() const { return sent_; }

private:
    friend class Download;
    PendingFetch();

    std::unique_ptr<detail::Transfer> transfer_;
    const std::atomic<bool>* cancel_ = nullptr;
    std::optional<Result> ready_;  // known before any transfer (a refused address)
    bool sent_ = false;
    bool attached_ = false;  // the handle is in the thread's transfer set
};

class Downloads {
public:
    // Main thread, once per frame: copies progress and delivers completions.
    static void Pump();
    // Requests started and not yet delivered.
    static int active();
    // Blocks until every running request has completed on the transfer
    // thread (or the time has passed), then pumps; for tests and tools.
    static bool WaitAll(double seconds);
    // Aborts everything and stops the transfer thread (it restarts on the
    // next request). Runs at exit by itself.
    static void Shutdown();
    // Set by the tests' frames (engine::test::Reset): while only file://
    // requests run, a pump first waits for them, so a local file arrives in
    // the frame after its request however busy the machine is (the frames
    // run as fast as they can and would otherwise count out a file read).
    static inline bool LocalFilesWithinFrame = false;
};

}  // namespace engine
