// One address into memory, resumable with the same object: every request
// asks for the bytes from the length already received on (a ranged
// request, from byte 0 on the first), so Retry(), and a Download or Begin
// of the same object, continue where the last attempt stopped. A 206
// answer must start at that length and is appended; a 200 answer replaces
// what was there (the whole body came again); a body shorter than its
// announced length, or any other status, is a failure that keeps the bytes.
// Results are taken in on the main thread by Poll(), after the engine's
// Downloads::Pump delivered the transfer's completion; Poll() then runs the
// done delegate (with the bytes, which GetBytes() also gives inside it) or
// the failed one, once, on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {
class Download;
}

namespace boot {

// The body, once complete.
using MemoryDownloadDone = engine::Callback<void(const std::vector<uint8_t>&)>;
using MemoryDownloadFailed = engine::Callback<void()>;

class MemoryDownload {
public:
    enum class State { Idle, Running, Done, Failed };

    explicit MemoryDownload(int64_t maxBytes = int64_t(64) << 20) : maxBytes_(maxBytes) {}
    ~MemoryDownload();

    // Stores the delegates (they run from Poll()) and begins the address,
    // keeping what this object received so far.
    void Download(const std::string& url, MemoryDownloadDone done = nullptr, MemoryDownloadFailed failed = nullptr);
    // Requests the address from the bytes received on.
    void Begin(const std::string& url);
    // The stored address again, resuming after the bytes received.
    void Retry();
    // Ends the running request (CloseResponse); the bytes stay.
    void Cancel();
    void CloseResponse() { Cancel(); }
    // Main thread: takes a completed answer in.
    State Poll();

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    int64_t received() const;
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> GetBytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    int64_t requestedFrom() const { return from_; }

private:
    State Take();

    int64_t maxBytes_;
    MemoryDownloadDone done_;
    MemoryDownloadFailed failed_;
    std::string url_;
    std::vector<uint8_t> bytes_;
    std::shared_ptr<engine::Download> download_;
    State state_ = State::Idle;
    std::string error_;
    int64_t from_ = 0;
};

}  // namespace boot
